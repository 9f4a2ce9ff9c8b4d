// What the phone's start is measured against: a plain Qt program showing a
// window of the phone's size with one label, ended the moment the window has
// been painted for the first time, as bench/phone_start.cpp ends.

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstdlib>

namespace {

class PlainWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent *event) override
    {
        QWidget::paintEvent(event);
        // After this paint reaches the screen.
        QTimer::singleShot(0, [] { std::_Exit(0); });
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    PlainWindow window;
    window.resize(389, 471);
    QLabel label(QStringLiteral("Keyspell/32"), &window);
    label.move(20, 20);
    window.show();
    return app.exec();
}
