// The settings file: where the phone stood and whether tones were on.

#include "phone.h"

#include "inout_error.h"
#include "settings_values.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

namespace keyspell {

namespace {

std::optional<int> ReadInteger(const QSettings &settings, const QString &key)
{
    // A value with a comma reads as a list: no integer.
    const QVariant value = settings.value(key);
    if (!value.isValid() || value.userType() == QMetaType::QStringList)
        return std::nullopt;
    return ParseSettingsInteger(value.toString());
}

} // namespace

QString TKeysForm::settingsPath() const { return services_.programDir + QStringLiteral("/KEYSPELL.INI"); }

void TKeysForm::ReadSettings()
{
    // A missing or unreadable file simply gives the defaults.
    const QSettings settings(settingsPath(), QSettings::IniFormat);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize(FormWidth, FormHeight);

    int left = ReadInteger(settings, QStringLiteral("Position/Left")).value_or((screenSize.width() - FormWidth) / 2);
    int top = ReadInteger(settings, QStringLiteral("Position/Top")).value_or((screenSize.height() - FormHeight) / 2);
    if (left < 0)
        left = 0;
    if (top < 0)
        top = 0;
    if (left + FormWidth > screenSize.width())
        left = screenSize.width() - FormWidth;
    if (top + FormHeight > screenSize.height())
        top = screenSize.height() - FormHeight;
    move(left, top);

    BeepsOn = ReadInteger(settings, QStringLiteral("Settings/Beeps")).value_or(0) == 1;
}

void TKeysForm::WriteSettings()
{
    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Position/Left"), x());
    settings.setValue(QStringLiteral("Position/Top"), y());
    settings.setValue(QStringLiteral("Settings/Beeps"), BeepsOn ? 1 : 0);
    // Written whole through a temporary file, or not at all.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw EInOutError(QStringLiteral("Unable to write to %1").arg(settingsPath()).toStdString());
}

} // namespace keyspell
