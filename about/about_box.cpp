#include "about_box.h"

#include "pictures.h"
#include "regions.h"
#include "speed_button.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>

namespace keyspell {

namespace {

const char BuiltInCopyright[] = "Copyright (C) 2026 The Keyspell/32 developers";

// Only the top-left corner and the height of `place` count; its width is ignored, so a longer
// translation widens the label. The minimum height is set before adjustSize(), which then cannot
// shrink the label below it. The parent owns the label.
QLabel *makeLabel(QWidget *parent, const char *name, const QRect &place, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(place.topLeft());
    label->setMinimumHeight(place.height());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->adjustSize(); // labels size themselves to their text
    return label;
}

} // namespace

QString AboutBox::versionLine(const VersionRecord &version)
{
    if (version.fileVersion && version.fileVersion->size() >= 7)
        return tr("Keyspell/32, version %1").arg(*version.fileVersion);
    return QStringLiteral("Keyspell/32");
}

QString AboutBox::copyrightLine(const VersionRecord &version)
{
    const QString line = version.legalCopyright && version.legalCopyright->size() >= 9
                             ? *version.legalCopyright
                             : QString::fromLatin1(BuiltInCopyright);
    // The program's own line is said in the user's language; any other stays as written.
    static const QRegularExpression ours(
        QStringLiteral("^Copyright \\(C\\) ([0-9]{4}(?:-[0-9]{4})?) The Keyspell/32 developers$"));
    // For the built-in line captured(1) is "2026", the one part carried over into the translation.
    const QRegularExpressionMatch match = ours.match(line);
    return match.hasMatch() ? tr("Copyright (C) %1 The Keyspell/32 developers").arg(match.captured(1)) : line;
}

AboutBox::AboutBox(QWidget *phone, const VersionRecord &version) : QDialog(phone)
{
    setObjectName(QStringLiteral("aboutBox"));
    // Frameless, the title shows nowhere, but screen readers name the box by it.
    setWindowTitle(tr("About Keyspell/32"));
    setFixedSize(BoxWidth, BoxHeight);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    setFont(font);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColor(0, 255, 0));
    setPalette(p);

    // 1. At the phone's top-left, pulled in from the screen's right edge.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : BoxWidth;
    int left = phone ? phone->x() : 0;
    // A phone at x 1600 on a screen 1920 wide would put the right edge at 2012, so the box moves
    // to 1508.
    if (left + BoxWidth > screenWidth)
        left = screenWidth - BoxWidth;
    move(left, phone ? phone->y() : 0);

    // 2. No frame; the icon at its own size.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Whatever paintEvent leaves unpainted stays see-through, so no background shows around the
    // rounded shape.
    setAttribute(Qt::WA_TranslucentBackground);
    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("iconLabel"));
    icon->setGeometry(16, 16, 32, 32);
    icon->setPixmap(QPixmap::fromImage(keyspellPicture(QStringLiteral("icon32"))));
    icon->setAccessibleName(tr("Keyspell/32 icon"));

    // 3. The shape: one copy for the window, one kept for painting.
    shape_ = roundRectRegion(2, 2, 402, 155, 32, 32);
    setMask(QRegion(shape_));

    // 4. Version and copyright from the version record.
    makeLabel(this, "versionLabel", QRect(56, 16, 145, 16), versionLine(version));
    makeLabel(this, "copyrightLabel", QRect(56, 36, 160, 16), copyrightLine(version));
    makeLabel(this, "creditLabel1", QRect(56, 56, 165, 16), tr("Turns phone numbers into words."));
    makeLabel(this, "creditLabel2", QRect(56, 108, 262, 16), tr("Written in C++ with Qt for Linux desktops."));
    makeLabel(this, "creditLabel3", QRect(56, 128, 100, 16), tr("Have fun spelling!"));

    auto *ok = new SpeedButton(this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setGeometry(352, 16, 32, 32);
    ok->setFlat(true);
    ok->setText(tr("OK"));
    QFont okFont(QStringLiteral("Arial"));
    okFont.setPixelSize(16);
    okFont.setBold(true);
    ok->setFont(okFont);
    ok->setCaptionColor(QColor(0, 255, 0));
    connect(ok, &QAbstractButton::clicked, this, &QDialog::accept);

    setFocusPolicy(Qt::StrongFocus);
}

// The black goes down first and the edge over it; in the other order the fill would cover the
// edge. The clip keeps both inside the shape.
void AboutBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setClipRegion(shape_);
    fillRegion(painter, shape_, Qt::black);
    frameRegion(painter, shape_, QColor(192, 192, 192), 2, 2);
}

// QDialog answers Enter by clicking a default QPushButton; calling accept() here makes both Enter
// keys work without one.
void AboutBox::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: accept(); break;
    case Qt::Key_Escape: reject(); break;
    default: QDialog::keyPressEvent(event); break;
    }
}

} // namespace keyspell
