#include "keypad.h"

#include "spoken_notice.h"
#include "visible_text.h"

#include "application.h"
#include "hints_box.h"
#include "key_tones.h"
#include "keyletters.h"
#include "number_in_text.h"
#include "phone_style.h"
#include "pictures.h"
#include "speed_button.h"
#include "sunken_line_edit.h"
#include "tone_player.h"

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <stdexcept>

namespace keyspell {

namespace {

constexpr char16_t CtrlB = 2;
constexpr char16_t Backspace = 8;
constexpr char16_t Enter = 13;
constexpr char16_t Escape = 27;

const char *const DigitHintClosed = QT_TRANSLATE_NOOP("keyspell::Keypad", "Type letters, type numbers, or press buttons");
const char *const DigitHintOpen = QT_TRANSLATE_NOOP("keyspell::Keypad", "Press # to enter a new number");

// How the user turns keep area code on, named when a number has too much to spell.
const char *const KeepAreaCodeItem = QT_TRANSLATE_NOOP("keyspell::Keypad", "Keep area code (right-click the phone)");

// The number's font size while it fits the box.
constexpr int NumberPixels = 19;

// Help contexts of the keys that share one: all ten digit keys.
constexpr int DigitKeysContext = 4;

} // namespace

Keypad::Keypad(QWidget *window, TonePlayer *tones) : QObject(window), tones_(tones)
{
    numberBox_ = new SunkenLineEdit(window);
    // The number box never has the focus: what is dialled is told to screen readers.
    notice_ = new SpokenNotice(window);
    numberBox_->setObjectName(QStringLiteral("numberBox"));
    numberBox_->setGeometry(16, 28, 139, 30);
    numberBox_->setFont(arialPixels(NumberPixels));
    numberBox_->setMaxLength(MaxNumberDigits + 1); // and a leading +
    numberBox_->setReadOnly(true);
    numberBox_->setEnabled(false); // shows the number; keys and typing change it
    numberBox_->setFocusPolicy(Qt::NoFocus);
    numberBox_->setContextMenuPolicy(Qt::NoContextMenu);
    numberBox_->setAccessibleName(tr("Phone number"));
    setColors(numberBox_, PhoneColors::Lime, PhoneColors::Grey);
    setHint(numberBox_, tr("Type a phone number - letters will be converted to digits"));
    connect(numberBox_, &QLineEdit::textChanged, this, [this] { runGuarded([this] { numberEdited(); }); });

    tonesButton_ = flatButton(window, "tonesButton", QRect(16, 61, 19, 19), 1, QString(),
                              tr("Press button (or Ctrl+B) to turn beep tones on/off."));
    clearButton_ = flatButton(window, "clearButton", QRect(43, 61, 51, 19), 2, tr("Clear"),
                              tr("Clear the phone number (or press Esc)"));
    deleteButton_ = flatButton(window, "deleteButton", QRect(102, 61, 53, 19), 3, tr("Delete"),
                               tr("Delete the last digit (or press Backspace)"));
    tonesButton_->setAccessibleName(tr("Tones on/off"));
    connect(tonesButton_, &QAbstractButton::clicked, this, [this] { runGuarded([this] { toggleTones(); }); });
    connect(clearButton_, &QAbstractButton::clicked, this, [this] { runGuarded([this] { clearNumber(); }); });
    connect(deleteButton_, &QAbstractButton::clicked, this, [this] { runGuarded([this] { deleteLastDigit(); }); });

    createKeys(window);

    const struct {
        const char *name;
        int top, tag;
        const char *caption, *hint;
    } modes[] = {
        {"allRealButton", 282, 7, QT_TR_NOOP("All real words"), QT_TR_NOOP("Create keyspells that use only real words")},
        {"someRealButton", 304, 8, QT_TR_NOOP("Some real words"),
         QT_TR_NOOP("Create keyspells with at least one real word")},
        {"justLettersButton", 326, 9, QT_TR_NOOP("Just letters"),
         QT_TR_NOOP("Create keyspells from all combinations of letters")},
    };
    const QImage lamp = keyspellPicture(QStringLiteral("lamp")); // one lamp picture for the three
    for (int i = 0; i < 3; ++i) {
        SpeedButton *button = flatButton(window, modes[i].name, QRect(16, modes[i].top, 139, 21), modes[i].tag,
                                         tr(modes[i].caption), tr(modes[i].hint));
        button->setGlyphLayout(SpeedButton::GlyphLayout::Left);
        button->setMargin(6);
        button->setSpacing(6);
        button->setEnabled(false);
        button->setGlyph(lamp);
        const auto mode = static_cast<MakeMode>(i);
        connect(button, &QAbstractButton::clicked, this, [this, mode] { emit makeRequested(mode); });
        modeButtons_[static_cast<size_t>(i)] = button;
    }
    showTonesPicture();
    tellKeyBindings();
}

SpeedButton *Keypad::flatButton(QWidget *window, const char *name, const QRect &place, int tag,
                                const QString &caption, const QString &hint)
{
    auto *button = new SpeedButton(window);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setFlat(true);
    button->setTag(tag);
    button->setText(caption);
    button->setFont(arialPixels(12));
    button->setCaptionColor(PhoneColors::Lime);
    button->setAccessibleName(caption);
    setHint(button, hint);
    return button;
}

void Keypad::createKeys(QWidget *window)
{
    const struct {
        const char *name;
        int left, top, tag;
        const char *caption, *picture;
    } keys[] = {
        {"key1", 16, 89, 1, " ", "key1"},      {"key2", 65, 89, 2, "ABC", "key2"},
        {"key3", 114, 89, 3, "DEF", "key3"},   {"key4", 16, 138, 4, "GHI", "key4"},
        {"key5", 65, 138, 5, "JKL", "key5"},   {"key6", 114, 138, 6, "MNO", "key6"},
        {"key7", 16, 187, 7, "PRS", "key7"},   {"key8", 65, 187, 8, "TUV", "key8"},
        {"key9", 114, 187, 9, "WXY", "key9"},  {"starKey", 16, 236, 5, QT_TR_NOOP("exit"), "star"},
        {"key0", 65, 236, 0, " ", "key0"},     {"poundKey", 114, 236, 6, QT_TR_NOOP("close"), "pound"},
    };
    for (const auto &key : keys) {
        auto *button = new SpeedButton(window);
        button->setObjectName(QString::fromLatin1(key.name));
        button->setGeometry(key.left, key.top, 41, 41);
        button->setTag(key.tag);
        button->setText(tr(key.caption));
        button->setFont(arialPixels(13));
        button->setCaptionColor(Qt::black);
        button->setGlyphLayout(SpeedButton::GlyphLayout::Top);
        button->setSpacing(0);
        button->setNumGlyphs(2);
        button->setGlyph(keyspellPicture(QString::fromLatin1(key.picture)));
        const QString name = button->objectName();
        if (name == QLatin1String("starKey")) {
            starKey_ = button;
            button->setAccessibleName(tr("* Exit"));
            setHint(button, tr("Exit KeySpell"));
            connect(button, &QAbstractButton::clicked, this, &Keypad::exitRequested);
        } else if (name == QLatin1String("poundKey")) {
            poundKey_ = button;
            button->setEnabled(false);
            button->setAccessibleName(tr("# Close"));
            setHint(button, tr("Close the keyspell lists and enter a new number"));
            connect(button, &QAbstractButton::clicked, this, &Keypad::closeListsRequested);
        } else {
            const int digit = key.tag;
            digitKeys_[static_cast<size_t>(digit)] = button;
            connect(button, &QAbstractButton::clicked, this, [this, digit] { runGuarded([this, digit] { dial(digit); }); });
        }
    }
    showKeyLetters();
    setDigitHints(tr(DigitHintClosed));
}

void Keypad::setKind(KeypadKind kind)
{
    kind_ = kind;
    showKeyLetters();
}

void Keypad::showKeyLetters()
{
    for (int digit = 0; digit <= 9; ++digit) {
        SpeedButton *key = digitKeys_[static_cast<size_t>(digit)];
        QString letters;
        for (int choice = 0; digit >= 2 && choice < lettersOnKey(digit, kind_); ++choice)
            letters += QLatin1Char(keyLetter(digit, choice, kind_));
        // 0 and 1 show a blank caption, as their pictures need one.
        key->setText(letters.isEmpty() ? QStringLiteral(" ") : letters);
        key->setAccessibleName(letters.isEmpty() ? QString::number(digit)
                                                 : QStringLiteral("%1 %2").arg(digit).arg(letters));
    }
}

QString Keypad::number() const { return numberBox_->text(); }

void Keypad::playTone(int tone)
{
    if (tonesOn_ && tones_)
        tones_->play(tone);
}

int Keypad::digitCount() const { return static_cast<int>(number().size()) - (number().startsWith(u'+') ? 1 : 0); }

void Keypad::dial(int digit)
{
    if (digitCount() >= MaxNumberDigits) {
        refuseKey(tr("The number is full at %1 digits: %2 is not added.").arg(MaxNumberDigits).arg(digit));
        return;
    }
    numberBox_->setText(number() + QChar(u'0' + digit));
    notice_->tell(QString::number(digit));
    playTone(FirstTone + digit);
}

void Keypad::typePlus()
{
    if (!number().isEmpty()) {
        refuseKey(tr("A + goes before the country code, at the start of the number."));
        return;
    }
    numberBox_->setText(QStringLiteral("+"));
    notice_->tell(QStringLiteral("+"));
}

void Keypad::refuseKey(const QString &why)
{
    notice_->tell(why);
    emit keyRefused(why);
}

void Keypad::refuseMakeWithoutNumber() { refuseKey(tr("Dial or type a number first.")); }

void Keypad::clearNumber()
{
    numberBox_->setText(QString());
    notice_->tell(tr("Number cleared"));
}

void Keypad::deleteLastDigit()
{
    if (number().isEmpty())
        return;
    numberBox_->setText(number().chopped(1));
    notice_->tell(number().isEmpty() ? tr("Number cleared") : number());
}

void Keypad::numberEdited()
{
    const QString text = number();
    const QString digits = text.startsWith(u'+') ? text.mid(1) : text;
    bool valid = !digits.isEmpty() && digits.size() <= MaxNumberDigits;
    for (const QChar ch : digits)
        valid = valid && ch >= u'0' && ch <= u'9';
    for (SpeedButton *button : modeButtons_)
        button->setEnabled(valid);
    fitNumber();
    emit numberChanged();
}

void Keypad::fitNumber()
{
    // Eleven digits or more take a smaller font, so the whole number shows.
    const int room = numberBox_->width() - 8; // the frame and the text margins
    int pixels = NumberPixels;
    while (pixels > 11 && QFontMetrics(arialPixels(pixels)).horizontalAdvance(number()) > room)
        --pixels;
    if (numberBox_->font().pixelSize() != pixels)
        numberBox_->setFont(arialPixels(pixels));
}

void Keypad::setTonesOn(bool on)
{
    tonesOn_ = on;
    showTonesPicture();
}

void Keypad::toggleTones() { setTonesOn(!tonesOn_); }

void Keypad::showTonesPicture()
{
    tonesButton_->setGlyph(keyspellPicture(tonesOn_ ? QStringLiteral("beeps2") : QStringLiteral("beeps1")));
}

void Keypad::setDigitHints(const QString &hint)
{
    for (SpeedButton *key : digitKeys_)
        setHint(key, hint);
}

void Keypad::setListsOpen(bool open)
{
    QWidget *window = numberBox_->window();
    window->setUpdatesEnabled(false);
    for (SpeedButton *key : digitKeys_)
        key->setEnabled(!open);
    clearButton_->setEnabled(!open);
    deleteButton_->setEnabled(!open);
    setDigitHints(tr(open ? DigitHintOpen : DigitHintClosed));
    window->setUpdatesEnabled(true);
    poundKey_->setEnabled(open);
    setColors(numberBox_, open ? PhoneColors::Green : PhoneColors::Lime, PhoneColors::Grey);
}

bool Keypad::typeCharacter(QChar ch, bool listsOpen, bool gridHasFocus)
{
    if (ch == QChar(CtrlB)) {
        toggleTones();
    } else if (ch == u'#') {
        emit closeListsRequested(); // PhoneWindow::closeLists
    } else if (ch == u'*') {
        emit exitRequested(); // PhoneWindow::exit
    } else if (!listsOpen) {
        // Only the keypad's own letters dial: other letters whose capitals are
        // I or S (dotless i, long s) are left alone.
        const QChar upper = ch.unicode() < 128 ? ch.toUpper() : ch;
        const int letterDigit = upper.unicode() < 128 ? digitOfLetter(static_cast<char>(upper.unicode()), kind_) : -1;
        if (upper == QChar(Backspace))
            deleteLastDigit();
        else if (upper == QChar(Escape))
            clearNumber();
        else if (upper >= u'0' && upper <= u'9')
            dial(upper.unicode() - u'0');
        else if (letterDigit >= 0)
            dial(letterDigit);
        else if (upper == u'+')
            typePlus();
        else
            return false; // Q and Z on the classic keypad, Enter, punctuation: on to the focused control
    } else if (ch == QChar(Escape)) {
        emit closeListsRequested();
    } else if (ch == QChar(Enter) && gridHasFocus) {
        return false; // the possible list adds its row
    }
    return true;
}

NumberReading Keypad::reading() const
{
    NumberReading how;
    how.region = region_;
    how.keepAreaCode = keepAreaCode_;
    how.keypad = kind_;
    how.keepAreaCodeName = tr(KeepAreaCodeItem).toStdString();
    return how;
}

WrittenNumber Keypad::writtenNumber() const
{
    WrittenNumber written;
    if (number().isEmpty())
        return written; // no keyspells, and no error either
    std::string error;
    if (!readWrittenNumber(number().toStdString(), reading(), written, error))
        throw std::runtime_error(tr("Cannot spell %1: %2").arg(number(), QString::fromStdString(error)).toStdString());
    return written;
}

void Keypad::paste(const QString &text)
{
    const QString pasted = text.trimmed();
    WrittenNumber written;
    std::string error;
    NumberReading how = reading();
    how.spelling = false; // too much to spell is told when the keyspells are made
    if (!findNumberInText(pasted.toStdString(), how, written, error))
        throw std::runtime_error(tr("Cannot paste \"%1\": %2")
                                     .arg(visibleText(pasted.left(40)), QString::fromStdString(error)).toStdString());
    const std::string digits = written.digits();
    // A number too long is never cut: the user is told, and the number stays.
    const int total = digitCount() + static_cast<int>(digits.size());
    if (total > MaxNumberDigits)
        throw std::runtime_error(tr("With the pasted %1 digits the number would have %2; a phone number has "
                                    "at most %3.")
                                     .arg(digits.size()).arg(total).arg(MaxNumberDigits).toStdString());
    if (written.international && !number().isEmpty())
        throw std::runtime_error(tr("The pasted number starts with its country code (+%1); press Clear "
                                    "first to dial it.")
                                     .arg(QString::fromStdString(written.kept.front()))
                                     .toStdString());
    if (written.international)
        typePlus();
    for (const char digit : digits)
        dial(digit - '0');
}

int Keypad::keyContextAt(const QPoint &windowPoint) const
{
    // The keys in the order their contexts are looked for: the digits, then the others by tag.
    for (SpeedButton *key : digitKeys_)
        if (key->geometry().contains(windowPoint))
            return DigitKeysContext;
    for (SpeedButton *key : {clearButton_, deleteButton_, starKey_, poundKey_, modeButtons_[0], modeButtons_[1],
                             modeButtons_[2], tonesButton_})
        if (key->geometry().contains(windowPoint))
            return key->tag();
    return 0;
}

// Screen readers tell each key's keyboard twin; the keys themselves are
// handled in typeCharacter and PhoneWindow::previewKey.
void Keypad::tellKeyBindings()
{
    for (int digit = 0; digit <= 9; ++digit)
        digitKeys_[static_cast<size_t>(digit)]->setKeyBinding(QKeySequence(Qt::Key_0 + digit));
    starKey_->setKeyBinding(QKeySequence(Qt::Key_Asterisk));
    poundKey_->setKeyBinding(QKeySequence(Qt::Key_NumberSign));
    clearButton_->setKeyBinding(QKeySequence(Qt::Key_Escape));
    deleteButton_->setKeyBinding(QKeySequence(Qt::Key_Backspace));
    tonesButton_->setKeyBinding(QKeySequence(Qt::CTRL | Qt::Key_B));
    const Qt::Key modeKeys[] = {Qt::Key_A, Qt::Key_S, Qt::Key_J}; // in MakeMode's order
    for (size_t i = 0; i < modeButtons_.size(); ++i)
        modeButtons_[i]->setKeyBinding(QKeySequence(Qt::ALT | modeKeys[i]));
}

} // namespace keyspell
