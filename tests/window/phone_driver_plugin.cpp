// A Qt plugin that drives the real, installed phone as a user would, for the
// installation test: it dials 2255 (or the digits of KEYSPELL_DRIVER_NUMBER),
// makes its real-word keyspells, saves the possible list where
// KEYSPELL_DRIVER_SAVE says (when it is set; an existing file is replaced),
// and leaves with "*".
// Loaded with QT_QPA_GENERIC_PLUGINS=keyspelldriver; every error box the
// phone shows is printed as "error box: ..." and closed.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QGenericPlugin>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <cstdio>

namespace {

class PhoneDriver : public QObject {
public:
    PhoneDriver()
    {
        auto *tick = new QTimer(this);
        connect(tick, &QTimer::timeout, this, &PhoneDriver::step);
        tick->start(50);
    }

private:
    QWidget *phone() const
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String("phoneWindow") && window->isVisible())
                return window;
        return nullptr;
    }

    // Posted, not sent: an error box a key shows then waits outside this
    // timer's call, where the timer can answer it.
    void press(QWidget *phone, int key, Qt::KeyboardModifiers modifiers, const QString &text)
    {
        QWidget *focus = QApplication::focusWidget();
        QWidget *target = focus && focus->window() == phone ? focus : phone;
        QApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
        QApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
    }

    void step()
    {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            // The save dialog's question whether to replace the file is answered Yes.
            if (QAbstractButton *yes = box->button(QMessageBox::Yes);
                yes && qobject_cast<QFileDialog *>(box->parent())) {
                yes->click();
                return;
            }
            std::fprintf(stderr, "error box: %s\n", qPrintable(box->text()));
            box->reject();
            return;
        }
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            // Accepted outside this timer's call, where a question it asks can be answered.
            if (dialog == answered_)
                return;
            answered_ = dialog;
            std::printf("save dialog starts in %s\n", qPrintable(dialog->directory().absolutePath()));
            std::fflush(stdout);
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                ->setText(QString::fromLocal8Bit(qgetenv("KEYSPELL_DRIVER_SAVE")));
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            return;
        }
        QWidget *window = phone();
        if (!window)
            return;
        QApplication::setActiveWindow(window);
        switch (stage_++) {
        case 0: {
            const QByteArray number = qEnvironmentVariable("KEYSPELL_DRIVER_NUMBER", QStringLiteral("2255")).toLatin1();
            for (const char digit : number)
                press(window, Qt::Key_0 + (digit - '0'), Qt::NoModifier, QString(QLatin1Char(digit)));
            break;
        }
        case 1: press(window, Qt::Key_A, Qt::AltModifier, QStringLiteral("a")); break;
        case 2:
            // "Save list" of the possible list; the dialog is answered above, by
            // this timer, so it must not wait inside this call.
            if (qEnvironmentVariableIsSet("KEYSPELL_DRIVER_SAVE"))
                QMetaObject::invokeMethod(window->findChild<QAction *>(QStringLiteral("savePossible")), "trigger",
                                          Qt::QueuedConnection);
            break;
        case 3: press(window, Qt::Key_Asterisk, Qt::NoModifier, QStringLiteral("*")); break;
        default: break;
        }
    }

    int stage_ = 0;
    QPointer<QFileDialog> answered_;
};

} // namespace

class PhoneDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "phone_driver.json")
public:
    QObject *create(const QString &, const QString &) override { return new PhoneDriver; }
};

#include "phone_driver_plugin.moc"
