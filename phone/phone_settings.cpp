#include "phone_settings.h"

#include "application.h"
#include "error_text.h"

#include "file_paths.h"
#include "file_replace.h"
#include "folders.h"
#include "inout_error.h"
#include "ini_text.h"
#include "settings_values.h"
#include "small_file.h"

#include <QCoreApplication>

namespace keyspell {

namespace {

std::optional<int> readInteger(const IniText &ini, const char *section, const char *key)
{
    const std::optional<std::string> value = ini.value(section, key);
    if (!value)
        return std::nullopt;
    return parseSettingsInteger(*value);
}

// A settings file is a few lines; anything larger is not ours.
constexpr size_t MaxSettingsBytes = 1 << 20;

} // namespace

PhoneSettings PhoneSettings::read(const std::string &path)
{
    IniText ini;
    PhoneSettings settings;
    try {
        if (!path.empty()) {
            settings.restoredCutShortWrite = recoverInterruptedWrite(path);
            ini = IniText(readSmallFile(path, MaxSettingsBytes).value_or(std::string()));
        }
    } catch (const InOutError &) {
    }
    settings.left = readInteger(ini, "Position", "Left");
    settings.top = readInteger(ini, "Position", "Top");
    settings.tonesOn = readInteger(ini, "Settings", "Beeps").value_or(0) == 1;
    const std::optional<std::string> keypad = ini.value("Settings", "Keypad");
    if (keypad && QString::fromStdString(*keypad).compare(QLatin1String("Modern"), Qt::CaseInsensitive) == 0)
        settings.keypad = KeypadKind::Modern;
    settings.keepAreaCode = readInteger(ini, "Settings", "KeepAreaCode").value_or(0) == 1;
    const std::optional<std::string> rank = ini.value("Settings", "Rank");
    settings.rankCommon = rank &&
                          QString::fromStdString(*rank).compare(QLatin1String("Common"), Qt::CaseInsensitive) == 0;
    settings.language = ini.value("Settings", "Language").value_or(std::string());
    return settings;
}

void PhoneSettings::write(const std::string &path, const PhoneSettings &atStart) const
{
    if (path.empty())
        throw ShownError(QCoreApplication::translate(
            "keyspell::PhoneSettings", "The settings cannot be saved: no home folder is known (HOME is not set)"));
    const auto unableToWrite = [&path](const InOutError &e) {
        return ShownError(QCoreApplication::translate("keyspell::PhoneSettings", "Unable to write to %1: %2")
                              .arg(displayPath(path), errorText(e.error())));
    };
    // Only a regular file (or a symlink to one) is replaced: a FIFO or a device is
    // left alone. A missing folder is made, the user's own, as the desktop's
    // rules for settings want it.
    try {
        makeFolders(folderOfPath(path), 0700);
        replacementTarget(path);
    } catch (const InOutError &e) {
        throw unableToWrite(e);
    }
    // An existing file that cannot be read is not replaced by one that lost
    // its other lines, nor one whose last write was cut short.
    IniText ini;
    try {
        recoverInterruptedWrite(path);
        ini = IniText(readSmallFile(path, MaxSettingsBytes).value_or(std::string()));
    } catch (const InOutError &e) {
        throw ShownError(QCoreApplication::translate("keyspell::PhoneSettings", "Unable to read %1: %2")
                             .arg(displayPath(path), errorText(e.error())));
    }
    ini.setValue("Position", "Left", std::to_string(left.value_or(0)));
    ini.setValue("Position", "Top", std::to_string(top.value_or(0)));
    ini.setValue("Settings", "Beeps", tonesOn ? "1" : "0");
    if (keypad != atStart.keypad)
        ini.setValue("Settings", "Keypad", keypad == KeypadKind::Modern ? "Modern" : "Classic");
    if (keepAreaCode != atStart.keepAreaCode)
        ini.setValue("Settings", "KeepAreaCode", keepAreaCode ? "1" : "0");
    if (rankCommon != atStart.rankCommon)
        ini.setValue("Settings", "Rank", rankCommon ? "Common" : "Length");
    if (language != atStart.language)
        ini.setValue("Settings", "Language", language);

    // Written whole and synced before it replaces the old file, or not at all.
    try {
        replaceFile(path, ini.bytes().data(), ini.bytes().size());
    } catch (const InOutError &e) {
        throw unableToWrite(e);
    }
}

} // namespace keyspell
