// The settings file: where the phone stood and whether tones were on. It is the
// user's file: only the three values change, every other byte stays as it was.

#include "phone.h"

#include "inout_error.h"
#include "ini_text.h"
#include "settings_values.h"
#include "window_placement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace keyspell {

namespace {

std::optional<int> ReadInteger(const IniText &ini, const char *section, const char *key)
{
    const std::optional<std::string> value = ini.value(section, key);
    if (!value)
        return std::nullopt;
    return ParseSettingsInteger(QString::fromStdString(*value));
}

} // namespace

QString TKeysForm::settingsPath() const { return services_.files.settingsPath; }

void TKeysForm::ReadSettings()
{
    // A missing or unreadable file simply gives the defaults.
    QFile file(settingsPath());
    const IniText ini(file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string());

    move(PlaceWindow(ReadInteger(ini, "Position", "Left"), ReadInteger(ini, "Position", "Top"),
                     QSize(FormWidth, FormHeight), DesktopScreens()));
    BeepsOn = ReadInteger(ini, "Settings", "Beeps").value_or(0) == 1;
}

void TKeysForm::WriteSettings()
{
    const QString path = settingsPath();
    const auto unable = [&path] { return EInOutError(QStringLiteral("Unable to write to %1").arg(path).toStdString()); };

    QFile old(path);
    IniText ini;
    if (old.exists()) {
        // An existing file that cannot be read is not replaced by a blank one.
        if (!old.open(QIODevice::ReadOnly))
            throw unable();
        ini = IniText(old.readAll().toStdString());
        old.close();
    }
    ini.setValue("Position", "Left", std::to_string(x()));
    ini.setValue("Position", "Top", std::to_string(y()));
    ini.setValue("Settings", "Beeps", BeepsOn ? "1" : "0");

    // Written whole through a temporary file and renamed, or not at all.
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw unable();
    const std::string &bytes = ini.bytes();
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.commit())
        throw unable();
}

} // namespace keyspell
