// The platform layer: window shapes, speed buttons, the error box, help files.

#include "application.h"
#include "help_file.h"
#include "phone_fixture.h"
#include "pictures.h"
#include "regions.h"
#include "save_file_dialog.h"
#include "speed_button.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QMouseEvent>
#include <QTest>
#include <stdexcept>

using namespace keyspell;
using namespace keyspell::testing;

// Checks window shapes, button pictures, event routing, error reporting, help parsing and the save
// dialog, mostly against worked-out pixels, points and texts. Qt Test runs the private slots one
// after another, and each builds its own objects, so no state passes between them and their order
// does not matter. The shape tests reuse one rounded rectangle, first pinning its edges and then
// deriving the slit and frame coordinates from it. The click tests put a button on a small parent
// widget that counts or records the events the button leaves unhandled.
class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void roundRectRegionCornersAndEdges();
    void roundRectRegionIsSymmetric();
    void openShapeHasAOnePixelSlit();
    void frameIsTwoPixelsWide();
    void speedButtonSplitsTwoImagePictures();
    void speedButtonKeepsImageCountForOddWidths();
    void applicationShowsEscapedExceptions();
    void helpFileHasEveryTopic();
    void malformedTopicLinesAreRefused();
    void saveDialogRefusesAMissingFolder();
    void disabledSpeedButtonPassesRightClicksOn();
    void disabledSpeedButtonPassesMiddleClicksAndMovesOn();
    void flatCaptionTooLongIsNarrowedToFit();
};

void PlatformTest::roundRectRegionCornersAndEdges()
{
    // The arguments are left, top, right and bottom, then the width and height of the corner
    // ellipse. Right and bottom are exclusive: columns run from 2 to 170, so the width is 171 - 2
    // = 169, and rows run from 2 to 431.
    const QRegion region = roundRectRegion(2, 2, 171, 432, 32, 32);
    QCOMPARE(region.boundingRect(), QRect(2, 2, 169, 430)); // right and bottom edges excluded
    struct Point {
        int x, y;
        bool in;
    };
    // The arc takes 12 pixels off each end of an edge. On the top row the first column inside is 2
    // + 12 = 14 and the last is 170 - 12 = 158, so 13 and 159 lie outside.
    const Point points[] = {
        {2, 2, false},  {170, 2, false},  {2, 431, false},  {170, 431, false}, // corners cut
        {86, 2, true},  {86, 431, true},  {2, 216, true},   {170, 216, true},  // edge middles
        {86, 1, false}, {86, 432, false}, {1, 216, false},  {171, 216, false}, // just outside
        {14, 2, true},  {13, 2, false},   {2, 14, true},    {2, 13, false},    // where the arc meets the edges
        {158, 2, true}, {159, 2, false},  {158, 431, true}, {159, 431, false},
        {7, 7, true},   {6, 6, false}, // the diagonal of a corner
    };
    for (const Point &p : points)
        QVERIFY2(region.contains(QPoint(p.x, p.y)) == p.in, qPrintable(QStringLiteral("%1,%2").arg(p.x).arg(p.y)));
    QCOMPARE(roundRectRegion(0, 0, 10, 5, 1, 1), QRegion(0, 0, 10, 5)); // too small an ellipse: a rectangle
}

void PlatformTest::roundRectRegionIsSymmetric()
{
    const QRegion region = roundRectRegion(0, 0, 60, 40, 32, 20);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            const bool in = region.contains(QPoint(x, y));
            // Columns run from 0 to 59, so column x mirrors to 59 - x; rows run from 0 to 39 and
            // mirror to 39 - y. The ellipse is wider than it is high here, so the mirroring is
            // also checked for unequal radii.
            QCOMPARE(region.contains(QPoint(59 - x, y)), in);
            QCOMPARE(region.contains(QPoint(x, 39 - y)), in);
        }
}

void PlatformTest::openShapeHasAOnePixelSlit()
{
    const QRegion closed = roundRectRegion(2, 2, 171, 432, 32, 32);
    // The closed shape fills columns 2 to 170. Moved right by 170, its copy fills 172 to 340,
    // which leaves column 171 as the slit between the two halves.
    const QRegion open = closed + closed.translated(170, 0);
    // The rows tested run from 20 to 370 and so keep clear of the rounded corners, where the gap
    // between the halves is wider than one pixel.
    for (int y = 20; y < 400; y += 50) {
        QVERIFY(open.contains(QPoint(170, y)));
        QVERIFY(!open.contains(QPoint(171, y)));
        QVERIFY(open.contains(QPoint(172, y)));
        QVERIFY(open.contains(QPoint(340, y)));
        QVERIFY(!open.contains(QPoint(341, y)));
    }
}

void PlatformTest::frameIsTwoPixelsWide()
{
    const QRegion closed = roundRectRegion(2, 2, 171, 432, 32, 32);
    // A frame 2 pixels thick on a shape spanning columns 2 to 170 covers 2, 3, 169 and 170, and is
    // hollow from 4 to 168. The last check below makes sure that the frame adds nothing outside
    // the shape.
    const QRegion frame = frameOf(closed, 2, 2);
    for (int x : {2, 3, 169, 170})
        QVERIFY(frame.contains(QPoint(x, 216)));
    for (int x : {4, 168})
        QVERIFY(!frame.contains(QPoint(x, 216)));
    for (int y : {2, 3, 430, 431})
        QVERIFY(frame.contains(QPoint(86, y)));
    QVERIFY(!frame.contains(QPoint(86, 4)));
    QVERIFY(frame.subtracted(closed).isEmpty());
}

void PlatformTest::speedButtonSplitsTwoImagePictures()
{
    SpeedButton button;
    // No image count is set beforehand: the button works out two images from a picture twice as
    // wide as it is high.
    button.setGlyph(keyspellPicture(QStringLiteral("lamp"))); // 32 x 16: two images
    QCOMPARE(button.numGlyphs(), 2);
    QImage lit = button.currentImage();
    QCOMPARE(lit.size(), QSize(16, 16));
    QCOMPARE(qAlpha(lit.pixel(0, 15)), 0); // the lower-left colour never shows
    bool hasLime = false;
    // qRgb gives a fully opaque colour, so a transparent pixel cannot count as a match, here or in
    // the disabled picture below.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            hasLime = hasLime || lit.pixel(x, y) == qRgb(0, 255, 0);
    QVERIFY(hasLime);
    button.setEnabled(false);
    // The image has to be fetched again after the state changes, since currentImage returns a
    // separate QImage for the state at the time of the call.
    const QImage unlit = button.currentImage();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            QVERIFY(unlit.pixel(x, y) != qRgb(0, 255, 0));
}

void PlatformTest::speedButtonKeepsImageCountForOddWidths()
{
    SpeedButton key;
    // The count is set before the picture because 24 is not a whole multiple of the height 16. It
    // must survive setGlyph, so that the picture splits into two images of 24 / 2 = 12 columns.
    key.setNumGlyphs(2);
    key.setGlyph(keyspellPicture(QStringLiteral("key2"))); // 24 x 16
    QCOMPARE(key.numGlyphs(), 2);
    const QImage enabled = key.currentImage();
    QCOMPARE(enabled.width(), 12);
    key.setEnabled(false);
    const QImage disabled = key.currentImage();
    bool red = false, grey = false;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 12; ++x) {
            red = red || enabled.pixel(x, y) == qRgb(255, 0, 0);
            grey = grey || disabled.pixel(x, y) == qRgb(128, 128, 128);
            // The disabled image must contain no red at all, while a single grey pixel is enough
            // to show that the second image was chosen.
            QVERIFY(disabled.pixel(x, y) != qRgb(255, 0, 0));
        }
    QVERIFY(red);
    QVERIFY(grey);
    SpeedButton beeps;
    beeps.setGlyph(keyspellPicture(QStringLiteral("beeps1"))); // 16 x 16: one image
    QCOMPARE(beeps.numGlyphs(), 1);
}

void PlatformTest::applicationShowsEscapedExceptions()
{
    PhoneFixture fixture;
    // An exception thrown by an event handler reaches the error box, and the program goes on.
    class Thrower : public QObject {
    public:
        bool event(QEvent *e) override
        {
            // Just this event type throws; other events keep the ordinary QObject handling.
            if (e->type() == QEvent::User)
                throw std::runtime_error("Read beyond end of file");
            return QObject::event(e);
        }
    } thrower;
    QEvent event(QEvent::User);
    // sendEvent delivers at once, so the error box has been recorded by the time it returns. If
    // the exception got past the application, the test would end here.
    QCoreApplication::sendEvent(&thrower, &event);
    // The thrown text has no full stop and the box shows one, whereas a text that already ends in
    // one, such as "Done.", is left as it is.
    QCOMPARE(fixture.dialogs().errors, QStringList{QStringLiteral("Read beyond end of file.")});
    QCOMPARE(fixture.dialogs().errorTitles, QStringList{QStringLiteral("Keyspell/32")});
    QCOMPARE(withFullStop(QStringLiteral("Done.")), QStringLiteral("Done."));
}

void PlatformTest::helpFileHasEveryTopic()
{
    HelpFile file;
    QString error;
    QVERIFY2(file.load(KEYSPELL_SOURCE_DIR "/resources/help/KEYSPELL.HLP", &error), qPrintable(error));
    // Contexts 0 to 13 make fourteen topics, and the title and the body must both have text.
    for (int context = 0; context <= 13; ++context) {
        QVERIFY2(file.hasTopic(context), qPrintable(QString::number(context)));
        QVERIFY(!file.topic(context).title.isEmpty());
        QVERIFY(!file.topic(context).markdown.isEmpty());
    }
    HelpFile missing;
    // A failed load returns false and names the path in the error text.
    QVERIFY(!missing.load("/nonexistent/KEYSPELL.HLP", &error));
    QVERIFY(error.contains(QStringLiteral("/nonexistent/KEYSPELL.HLP")));
}

void PlatformTest::malformedTopicLinesAreRefused()
{
    HelpFile file;
    file.parse(QStringLiteral("@topic 0 Contents\nWelcome.\n@topic 4294967296 Extra\nlost\n@topic\n"
                              "@topic -1 Minus\n@topic 7 Seven\nAll real words.\n@topics are words\n"),
               QStringLiteral("KEYSPELL.HLP"));
    QCOMPARE(file.contexts(), (QList<int>{0, 7}));
    QCOMPARE(file.topic(0).markdown, QStringLiteral("Welcome.")); // not replaced by the 2^32 line
    // "@topics" merely begins with the keyword, so it stays body text. The line end after the last
    // line is dropped.
    QCOMPARE(file.topic(7).markdown, QStringLiteral("All real words.\n@topics are words"));
    QCOMPARE(file.problems().size(), 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(file.problems()[i].startsWith(QStringLiteral("KEYSPELL.HLP line %1: ").arg(QList<int>{3, 5, 6}[i])),
                 qPrintable(file.problems()[i]));
}

void PlatformTest::saveDialogRefusesAMissingFolder()
{
    QTemporaryDir dir;
    SaveFileDialog dialog(nullptr, QStringLiteral("Save"), dir.path(), QStringLiteral("Text files (*.TXT)"));
    // Qt's own widgets are needed here: a native dialog would have no line edit for findChild to
    // reach.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // A name in a folder that does not exist: a warning, and the dialog stays open.
    QString warning;
    // This must be queued before accept, because the warning box blocks inside accept and runs its
    // own event loop. The timer fires in that loop, reads the text and closes the box.
    QTimer::singleShot(0, &dialog, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            warning = box->text();
            box->accept();
        }
    });
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(QStringLiteral("missing/list.TXT")); // typed as a user would
    dialog.accept();
    QCOMPARE(warning, SaveFileDialog::missingFolderMessage(dir.filePath(QStringLiteral("missing"))));
    QVERIFY(dialog.isVisible());
    // Rejected is also the value before a dialog finishes, so together with the visibility check
    // it shows that accept did not go through.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    // A new file in a folder that exists is taken.
    name->setText(QStringLiteral("list.TXT"));
    dialog.accept();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.selectedFiles(), QStringList{dir.filePath(QStringLiteral("list.TXT"))});
}

namespace {

// Stands in for the window behind a button. Qt offers an unaccepted context menu event to the
// parent widget, so the count rises when the button lets one through.
class MenuCounter : public QWidget {
public:
    int menus = 0;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override
    {
        ++menus;
        event->accept();
    }
};

} // namespace

void PlatformTest::disabledSpeedButtonPassesRightClicksOn()
{
    MenuCounter parent;
    auto *button = new SpeedButton(&parent);
    button->setGeometry(0, 0, 20, 20);
    for (const bool enabled : {true, false}) {
        button->setEnabled(enabled);
        // Built anew for each round, since the event object carries its accepted state with it.
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
        QApplication::sendEvent(button, &rightClick);
    }
    // One from the enabled round and one from the disabled round.
    QCOMPARE(parent.menus, 2);
}

// Records the mouse events a widget's children leave to it.
class MouseRecorder : public QWidget {
public:
    // Kept in order of arrival, so a test can compare the whole sequence.
    QList<QEvent::Type> seen;

protected:
    void mousePressEvent(QMouseEvent *event) override { record(event); }
    void mouseReleaseEvent(QMouseEvent *event) override { record(event); }
    void mouseMoveEvent(QMouseEvent *event) override { record(event); }

private:
    void record(QMouseEvent *event)
    {
        seen << event->type();
        // Accepting ends the event's way up through the parents.
        event->accept();
    }
};

void PlatformTest::disabledSpeedButtonPassesMiddleClicksAndMovesOn()
{
    // A disabled button keeps its left clicks from falling through it, but a
    // middle click (which pastes into the phone) and the mouse's moves (which
    // the hints box follows) go on to the window, as from an enabled button.
    MouseRecorder parent;
    parent.resize(40, 40);
    auto *button = new SpeedButton(&parent);
    button->setGeometry(0, 0, 20, 20);
    parent.setMouseTracking(true); // as the phone and its controls report the mouse
    // Qt drops a move with no button held at a widget without mouse tracking, so both the button
    // and its parent need it for the move to arrive.
    button->setMouseTracking(true);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    const QList<QEvent::Type> passed{QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseMove};
    for (const bool enabled : {true, false}) {
        button->setEnabled(enabled);
        parent.seen.clear();
        QTest::mousePress(button, Qt::MiddleButton, {}, QPoint(5, 5));
        QTest::mouseRelease(button, Qt::MiddleButton, {}, QPoint(5, 5));
        QMouseEvent move(QEvent::MouseMove, QPointF(6, 6), QPointF(6, 6), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(button, &move);
        QVERIFY2(parent.seen == passed, enabled ? "enabled" : "disabled");
        // Emptied again so that the left click is judged without the middle click's events.
        parent.seen.clear();
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(parent.seen.isEmpty()); // the button's own, enabled or not
    }
}

void PlatformTest::flatCaptionTooLongIsNarrowedToFit()
{
    // A translated mode name longer than its button ends at the button's
    // edge, narrowed, instead of being cut off.
    QWidget parent;
    SpeedButton button(&parent);
    button.setFlat(true);
    button.setGlyphLayout(SpeedButton::GlyphLayout::Left);
    button.setCaptionColor(Qt::black);
    button.setText(QStringLiteral("WWWWWWWWWWWWWWWW"));
    button.setGeometry(0, 0, 60, 20);
    QPalette palette = button.palette();
    // With a white background, the black caption is the one dark thing expected in the picture, so
    // dark pixels can be taken as letters.
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Button, Qt::white);
    button.setPalette(palette);
    button.setAutoFillBackground(true);
    QImage image(button.size(), QImage::Format_RGB32);
    // A new QImage of a given size starts with undefined pixels.
    image.fill(Qt::white);
    button.render(&image);
    const auto inkIn = [&image](int x) {
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
        return false;
    };
    // In a picture 60 columns wide, column 59 must stay clear, while one of 56 to 58 must hold
    // ink. The first check catches a caption cut at the edge, the second one that stops well short
    // of it.
    QVERIFY(!inkIn(image.width() - 1));
    QVERIFY(inkIn(image.width() - 4) || inkIn(image.width() - 3) || inkIn(image.width() - 2));
}

KEYSPELL_WINDOW_TEST(PlatformTest);
#include "platform_test.moc"
