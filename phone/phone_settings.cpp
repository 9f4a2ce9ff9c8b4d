// The settings file: where the phone stood and whether tones were on. It is the
// user's file: only the three values change, every other byte stays as it was.

#include "phone.h"

#include "file_replace.h"
#include "inout_error.h"
#include "ini_text.h"
#include "settings_values.h"
#include "small_file.h"
#include "window_placement.h"

#include <QDir>
#include <QFileInfo>

namespace keyspell {

namespace {

std::optional<int> ReadInteger(const IniText &ini, const char *section, const char *key)
{
    const std::optional<std::string> value = ini.value(section, key);
    if (!value)
        return std::nullopt;
    return ParseSettingsInteger(QString::fromStdString(*value));
}

// A settings file is a few lines; anything larger is not ours.
constexpr size_t MaxSettingsBytes = 1 << 20;

} // namespace

QString TKeysForm::settingsPath() const { return services_.files.settingsPath; }

void TKeysForm::ReadSettings()
{
    // A missing or unreadable file simply gives the defaults.
    IniText ini;
    try {
        ini = IniText(ReadSmallFile(settingsPath().toStdString(), MaxSettingsBytes).value_or(std::string()));
    } catch (const EInOutError &) {
    }
    move(PlaceWindow(ReadInteger(ini, "Position", "Left"), ReadInteger(ini, "Position", "Top"),
                     QSize(FormWidth, FormHeight), DesktopScreens()));
    BeepsOn = ReadInteger(ini, "Settings", "Beeps").value_or(0) == 1;
}

void TKeysForm::WriteSettings()
{
    const std::string path = settingsPath().toStdString();
    const auto unableToWrite = [&path](const EInOutError &e) {
        return EInOutError("Unable to write to " + path + ": " + e.what());
    };
    // Only a regular file (or a symlink to one) is replaced: a FIFO or a device is left alone.
    try {
        ReplacementTarget(path);
    } catch (const EInOutError &e) {
        throw unableToWrite(e);
    }
    // An existing file that cannot be read is not replaced by one that lost its other lines.
    IniText ini;
    try {
        ini = IniText(ReadSmallFile(path, MaxSettingsBytes).value_or(std::string()));
    } catch (const EInOutError &e) {
        throw EInOutError("Unable to read " + path + ": " + e.what());
    }
    ini.setValue("Position", "Left", std::to_string(x()));
    ini.setValue("Position", "Top", std::to_string(y()));
    ini.setValue("Settings", "Beeps", BeepsOn ? "1" : "0");

    // Written whole and synced before it replaces the old file, or not at all.
    try {
        QDir().mkpath(QFileInfo(settingsPath()).path());
        ReplaceFile(path, ini.bytes().data(), ini.bytes().size());
    } catch (const EInOutError &e) {
        throw unableToWrite(e);
    }
}

} // namespace keyspell
