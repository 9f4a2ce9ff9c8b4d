// Number entry: the keypad, Clear and Delete, typing, and the key tones.

#include "phone.h"

#include "application.h"
#include "draw_grid.h"
#include "key_tones.h"
#include "keyletters.h"
#include "speed_button.h"
#include "tone_player.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>

namespace keyspell {

namespace {

constexpr char16_t CtrlB = 2;
constexpr char16_t Backspace = 8;
constexpr char16_t Enter = 13;
constexpr char16_t Escape = 27;

// The character a key press types, or a null character when it types none.
QChar typedCharacter(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return {};
    switch (event->key()) {
    case Qt::Key_Backspace: return QChar(Backspace);
    case Qt::Key_Escape: return QChar(Escape);
    case Qt::Key_Return:
    case Qt::Key_Enter: return QChar(Enter);
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return {}; // moves the focus, types nothing
    default: break;
    }
    if (modifiers & Qt::ControlModifier) {
        if (event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
            return QChar(static_cast<char16_t>(event->key() - Qt::Key_A + 1));
        return {};
    }
    const QString text = event->text();
    return text.size() == 1 ? text.at(0) : QChar();
}

} // namespace

QString TKeysForm::number() const { return edPhone->text(); }

void TKeysForm::playKeyTone(int tone)
{
    if (BeepsOn && services_.tones)
        services_.tones->play(tone);
}

void TKeysForm::btnShareClick(SpeedButton *sender)
{
    const int digit = sender->tag();
    if (number().size() >= edPhone->maxLength())
        return;
    edPhone->setText(number() + QChar(u'0' + digit));
    playKeyTone(FirstTone + digit);
}

void TKeysForm::sbClearClick() { edPhone->setText(QString()); }

void TKeysForm::sbDeleteClick()
{
    if (!number().isEmpty())
        edPhone->setText(number().chopped(1));
}

void TKeysForm::edPhoneChange()
{
    const QString text = number();
    bool valid = !text.isEmpty() && text.size() <= 10;
    for (const QChar ch : text)
        valid = valid && ch >= u'0' && ch <= u'9';
    sbAllReal->setEnabled(valid);
    sbSomeReal->setEnabled(valid);
    sbJustLetters->setEnabled(valid);
    lbSelected->clear();
}

void TKeysForm::sbBeepsClick()
{
    BeepsOn = !BeepsOn;
    loadBeepsPicture();
}

void TKeysForm::loadBeepsPicture()
{
    sbBeeps->setGlyph(QImage(BeepsOn ? QStringLiteral(":/pictures/beeps2") : QStringLiteral(":/pictures/beeps1")));
}

bool TKeysForm::formKeyPress(QChar &ch)
{
    if (ch == QChar(CtrlB)) {
        sbBeepsClick();
    } else if (ch == u'#') {
        closeLists();
    } else if (ch == u'*') {
        exit();
    } else if (!ListsOpen) {
        // Only the keypad's own letters dial: other letters whose capitals are
        // I or S (dotless i, long s) are left alone.
        const QChar upper = ch.unicode() < 128 ? ch.toUpper() : ch;
        if (upper == QChar(Backspace)) {
            sbDeleteClick();
        } else if (upper == QChar(Escape)) {
            sbClearClick();
        } else if (upper >= u'0' && upper <= u'9') {
            btnShareClick(KeyButtons[upper.unicode() - u'0']);
        } else if (upper.unicode() < 128 && digitOfLetter(static_cast<char>(upper.unicode())) >= 0) {
            btnShareClick(KeyButtons[digitOfLetter(static_cast<char>(upper.unicode()))]);
        } else {
            return false; // Q, Z, Enter, punctuation: on to the focused control
        }
    } else if (ch == QChar(Escape)) {
        closeLists();
    } else if (ch == QChar(Enter) && dgOnly->hasFocus()) {
        return false; // the grid adds its row
    }
    ch = QChar();
    return true;
}

bool TKeysForm::handleKeyPreview(QObject *target, QKeyEvent *event)
{
    // A key goes to the focused control (or the window when none has the focus)
    // and then, unhandled, to its parents: the window previews it once, first.
    QWidget *focus = QApplication::focusWidget();
    if (target != (focus && focus->window() == this ? focus : static_cast<QWidget *>(this)))
        return false;

    // A key whose handler fails has been handled all the same: it goes no
    // further, or its action would run a second time.
    bool swallowed = false;
    try {
        if (formKeyDown(event->key(), event->modifiers()))
            return true;
        QChar ch = typedCharacter(event);
        if (!ch.isNull())
            swallowed = formKeyPress(ch);
    } catch (const std::exception &error) {
        Application::instance()->showException(error);
        return true;
    }
    return swallowed;
}

} // namespace keyspell
