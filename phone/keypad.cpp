#include "keypad.h"

#include "spoken_notice.h"
#include "visible_text.h"

#include "application.h"
#include "error_text.h"
#include "hints_box.h"
#include "key_tones.h"
#include "keyletters.h"
#include "latin_letters.h"
#include "number_in_text.h"
#include "phone_style.h"
#include "pictures.h"
#include "speed_button.h"
#include "sunken_line_edit.h"
#include "tone_player.h"

#include <QAction>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QUrl>
#include <stdexcept>

namespace keyspell {

namespace {

const char *const DigitHintClosed = QT_TRANSLATE_NOOP("keyspell::Keypad",
                                                      "Type letters, type numbers, or press buttons");
const char *const DigitHintOpen = QT_TRANSLATE_NOOP("keyspell::Keypad", "Press # to enter a new number");

// How the user turns keep area code on, named when a number has too much to spell.

// The number's font size while it fits the box.
constexpr int NumberPixels = 19;

// The help contexts of the keys and buttons ("What's This?"): all ten digit keys share one.
enum KeyContext {
    TonesContext = 1,
    ClearContext = 2,
    DeleteContext = 3,
    DigitKeysContext = 4,
    StarContext = 5,
    PoundContext = 6,
    AllRealContext = 7, // the three modes in MakeMode's order
};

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
    // Told to screen readers only: over the box the hints box shows the window's hint.
    numberBox_->setAccessibleDescription(tr("Type a phone number - letters will be converted to digits"));
    connect(numberBox_, &QLineEdit::textChanged, this, [this] { runGuarded([this] { numberEdited(); }); });

    tonesButton_ = flatButton(window, "tonesButton", QRect(16, 61, 19, 19), TonesContext, QString(),
                              tr("Press button (or Ctrl+B) to turn beep tones on/off."));
    clearButton_ = flatButton(window, "clearButton", QRect(43, 61, 51, 19), ClearContext, tr("Clear"),
                              tr("Clear the phone number (or press Esc)"));
    deleteButton_ = flatButton(window, "deleteButton", QRect(102, 61, 53, 19), DeleteContext, tr("Delete"),
                               tr("Delete the last digit (or press Backspace)"));
    tonesButton_->setAccessibleName(tr("Tones on/off"));

    createKeys(window);

    const struct {
        const char *name;
        int top;
        const char *caption, *hint;
    } modes[] = {
        //: The captions may mark a letter of their own with & for a second Alt key beside
        //: Alt+A, Alt+S and Alt+J (not A, S or J, nor another mode's).
        {"allRealButton", 282, QT_TR_NOOP("All real words"), QT_TR_NOOP("Create keyspells that use only real words")},
        {"someRealButton", 304, QT_TR_NOOP("Some real words"),
         QT_TR_NOOP("Create keyspells with at least one real word")},
        {"justLettersButton", 326, QT_TR_NOOP("Just letters"),
         QT_TR_NOOP("Create keyspells from all combinations of letters")},
    };
    const QImage lamp = keyspellPicture(QStringLiteral("lamp")); // one lamp picture for the three
    for (int i = 0; i < 3; ++i) {
        SpeedButton *button = flatButton(window, modes[i].name, QRect(16, modes[i].top, 139, 21), AllRealContext + i,
                                         tr(modes[i].caption), tr(modes[i].hint));
        button->setGlyphLayout(SpeedButton::GlyphLayout::Left);
        button->setMargin(6);
        button->setSpacing(6);
        button->setEnabled(false);
        button->setGlyph(lamp);
        modeButtons_[static_cast<size_t>(i)] = button;
    }
    showTonesPicture();
    createActions();
}

template <class Handler>
QAction *Keypad::keyAction(SpeedButton *button, const char *name, const QKeySequence &key, Handler handler,
                           bool windowShortcut)
{
    QWidget *window = numberBox_->window();
    auto *action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    if (windowShortcut)
        window->addAction(action); // Qt::WindowShortcut: from wherever the focus is in the window
    button->setDefaultAction(action);
    connect(action, &QAction::triggered, this, [handler] { runGuarded(handler); });
    return action;
}

void Keypad::createActions()
{
    keyAction(tonesButton_, "tonesAction", QKeySequence(Qt::CTRL | Qt::Key_B), [this] { toggleTones(); });
    keyAction(clearButton_, "clearAction", QKeySequence(Qt::Key_Escape), [this] { escape(); });
    keyAction(deleteButton_, "deleteAction", QKeySequence(Qt::Key_Backspace), [this] {
        if (!listsOpen_)
            deleteLastDigit();
    });
    keyAction(poundKey_, "poundAction", QKeySequence(Qt::Key_NumberSign), [this] { emit closeListsRequested(); });
    keyAction(starKey_, "starAction", QKeySequence(Qt::Key_Asterisk), [this] { emit exitRequested(); });
    const struct {
        const char *name;
        Qt::Key key;
    } modes[] = {{"allRealAction", Qt::Key_A}, {"someRealAction", Qt::Key_S}, {"justLettersAction", Qt::Key_J}};
    QList<QKeySequence> modeKeys;
    for (const auto &mode : modes)
        modeKeys << QKeySequence(Qt::ALT | mode.key);
    for (size_t i = 0; i < modeButtons_.size(); ++i) {
        const auto mode = static_cast<MakeMode>(i);
        // Alt+A, Alt+S and Alt+J make keyspells whether or not their buttons
        // are enabled, in every language; a translated caption's own Alt
        // letter does too, unless another mode has it.
        QAction *action = keyAction(modeButtons_[i], modes[i].name, modeKeys[static_cast<int>(i)],
                                    [this, mode] { emit makeRequested(mode); });
        const QKeySequence own = QKeySequence::mnemonic(modeButtons_[i]->text());
        if (!own.isEmpty() && !modeKeys.contains(own)) {
            modeKeys << own;
            action->setShortcuts({action->shortcut(), own});
        }
        // The hint tells the keys.
        QStringList keys;
        for (const QKeySequence &key : action->shortcuts())
            keys << key.toString(QKeySequence::NativeText);
        const QString keysText = keys.size() == 1 ? keys.front() : tr("%1 or %2").arg(keys[0], keys[1]);
        setHint(modeButtons_[i],
                tr("%1 (%2)", "a mode button's hint and its keys").arg(hintOf(modeButtons_[i]), keysText));
    }
    for (int digit = 0; digit <= 9; ++digit)
        keyAction(
            digitKeys_[static_cast<size_t>(digit)], qPrintable(QStringLiteral("digit%1Action").arg(digit)),
            QKeySequence(Qt::Key_0 + digit), [this, digit] { dial(digit); }, false);
}

void Keypad::escape()
{
    if (listsOpen_)
        emit closeListsRequested(); // PhoneWindow::closeLists
    else
        clearNumber();
}

SpeedButton *Keypad::flatButton(QWidget *window, const char *name, const QRect &place, int helpContext,
                                const QString &caption, const QString &hint)
{
    auto *button = new SpeedButton(window);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setFlat(true);
    button->setHelpContext(helpContext);
    button->setText(caption);
    button->setFont(arialPixels(12));
    button->setCaptionColor(PhoneColors::Lime);
    button->setAccessibleName(withoutMnemonic(caption));
    setHint(button, hint);
    return button;
}

void Keypad::createKeys(QWidget *window)
{
    const struct {
        const char *name;
        int left, top, digit; // -1: the star and the pound key
        const char *caption, *picture;
    } keys[] = {
        {"key1", 16, 89, 1, " ", "key1"},     {"key2", 65, 89, 2, "ABC", "key2"},
        {"key3", 114, 89, 3, "DEF", "key3"},  {"key4", 16, 138, 4, "GHI", "key4"},
        {"key5", 65, 138, 5, "JKL", "key5"},  {"key6", 114, 138, 6, "MNO", "key6"},
        {"key7", 16, 187, 7, "PRS", "key7"},  {"key8", 65, 187, 8, "TUV", "key8"},
        {"key9", 114, 187, 9, "WXY", "key9"}, {"starKey", 16, 236, -1, QT_TR_NOOP("exit"), "star"},
        {"key0", 65, 236, 0, " ", "key0"},    {"poundKey", 114, 236, -1, QT_TR_NOOP("close"), "pound"},
    };
    for (const auto &key : keys) {
        auto *button = new SpeedButton(window);
        button->setObjectName(QString::fromLatin1(key.name));
        button->setGeometry(key.left, key.top, 41, 41);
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
            button->setHelpContext(StarContext);
            button->setAccessibleName(tr("* Exit"));
            setHint(button, tr("Exit KeySpell"));
        } else if (name == QLatin1String("poundKey")) {
            poundKey_ = button;
            button->setHelpContext(PoundContext);
            button->setEnabled(false);
            button->setAccessibleName(tr("# Close"));
            setHint(button, tr("Close the keyspell lists and enter a new number"));
        } else {
            const int digit = key.digit;
            button->setHelpContext(DigitKeysContext);
            digitKeys_[static_cast<size_t>(digit)] = button;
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

void Keypad::dial(int digit, bool echoed)
{
    if (digitCount() >= MaxNumberDigits) {
        refuseKey(tr("The number is full at %1 digits: %2 is not added.").arg(MaxNumberDigits).arg(digit));
        return;
    }
    numberBox_->setText(number() + QChar(u'0' + digit));
    if (!echoed)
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
    updateLamps();
    fitNumber();
    emit numberChanged();
}

void Keypad::updateLamps()
{
    // The lamps light for a number that can be spelt: not for a + alone, a
    // country code alone, or more than ten digits left to spell.
    WrittenNumber written;
    Error error;
    const bool spellable = !number().isEmpty() && readWrittenNumber(number().toStdString(), reading(), written, error);
    for (SpeedButton *button : modeButtons_)
        button->setEnabled(spellable);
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

void Keypad::toggleTones()
{
    setTonesOn(!tonesOn_);
    emit tonesSwitched(tonesOn_);
}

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
    listsOpen_ = open;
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

bool Keypad::typeKey(const QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const int key = event->key();
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Plus) {
        if (listsOpen_)
            return true; // locked: used up, dialling nothing
        if (key == Qt::Key_Plus)
            typePlus();
        else
            dial(key - Qt::Key_0, true); // screen readers say the typed digit themselves
        return true;
    }
    // A letter by its key, or by its text where the layout names the key by
    // its text alone (as for É).
    const bool letterKey = key >= Qt::Key_A && key <= Qt::Key_Z;
    const QString text = event->text();
    if (!letterKey && text.size() != 1)
        return false;
    if (listsOpen_)
        return letterKey; // a letter key is used up while locked; other text goes on
    // Q and Z on the classic keypad, punctuation, Enter, Tab: on to the focused control.
    return dialLetter(letterKey ? QChar(u'A' + (key - Qt::Key_A)) : text.at(0));
}

bool Keypad::dialLetter(QChar ch)
{
    // A plain letter dials its key; an accented one its base letters' keys
    // (É is 3, ß is 77), as the dictionary builder folds words.
    const std::string folded = ch.unicode() < 128    ? std::string(1, static_cast<char>(ch.toUpper().unicode()))
                               : ch.unicode() < 0xC0 ? std::string()
                                                     : foldAccentedLetter(QString(ch).toStdString());
    if (folded.empty())
        return false;
    std::vector<int> digits;
    for (const char letter : folded) {
        const int digit = digitOfLetter(letter, kind_);
        if (digit < 0)
            return false; // Q and Z on the classic keypad, Ž as Z, or no letter
        digits.push_back(digit);
    }
    for (const int digit : digits)
        dial(digit);
    return true;
}

NumberReading Keypad::reading() const
{
    NumberReading how;
    how.region = region_;
    how.keepAreaCode = keepAreaCode_;
    how.keypad = kind_;
    return how;
}

WrittenNumber Keypad::writtenNumber() const
{
    WrittenNumber written;
    if (number().isEmpty())
        return written; // no keyspells, and no error either
    Error error;
    if (!readWrittenNumber(number().toStdString(), reading(), written, error))
        throw ShownError(tr("Cannot spell %1: %2").arg(number(), errorText(error)));
    return written;
}

WrittenNumber Keypad::writtenNumberKeepingAreaCode() const
{
    WrittenNumber written;
    NumberReading how = reading();
    how.keepAreaCode = true;
    Error error;
    if (number().isEmpty() || !readWrittenNumber(number().toStdString(), how, written, error))
        return WrittenNumber();
    return written;
}

void Keypad::paste(const QString &text) { enter(text, tr("Cannot paste \"%1\": %2")); }

void Keypad::enterGivenNumber(const QString &text)
{
    // A tel: link may come percent-encoded (tel:%2B1...), as a URL.
    const bool link = text.startsWith(QStringLiteral("tel:"), Qt::CaseInsensitive);
    enter(link ? QUrl::fromPercentEncoding(text.toUtf8()) : text, tr("Cannot enter \"%1\": %2"));
}

void Keypad::enter(const QString &text, const QString &refusal)
{
    // Only the start of a long text is read: one character more than is read
    // tells the reader there was more.
    const QString pasted = QStringView(text).left(static_cast<qsizetype>(MaxPastedBytes) + 1).trimmed().toString();
    WrittenNumber written;
    Error error;
    NumberReading how = reading();
    how.spelling = false; // too much to spell is told when the keyspells are made
    if (!findNumberInText(pasted.toStdString(), how, written, error))
        throw ShownError(refusal.arg(visibleText(pasted.left(40)), errorText(error)));
    const std::string digits = written.digits();
    // A number too long is never cut: the user is told, and the number stays.
    const int total = digitCount() + static_cast<int>(digits.size());
    if (total > MaxNumberDigits)
        throw ShownError(tr("With the pasted %1 digits the number would have %2; a phone number has at most %3.")
                             .arg(digits.size())
                             .arg(total)
                             .arg(MaxNumberDigits));
    if (written.international && !number().isEmpty())
        throw ShownError(tr("The pasted number starts with its country code (+%1); press Clear first to dial it.")
                             .arg(QString::fromStdString(written.kept.front())));
    if (written.international)
        typePlus();
    for (const char digit : digits)
        dial(digit - '0');
}

int Keypad::keyContextAt(const QPoint &windowPoint) const
{
    // The keys in the order their contexts are looked for: the digits, then the others.
    for (SpeedButton *key : digitKeys_)
        if (key->geometry().contains(windowPoint))
            return key->helpContext();
    for (SpeedButton *key : {clearButton_, deleteButton_, starKey_, poundKey_, modeButtons_[0], modeButtons_[1],
                             modeButtons_[2], tonesButton_})
        if (key->geometry().contains(windowPoint))
            return key->helpContext();
    return 0;
}

} // namespace keyspell
