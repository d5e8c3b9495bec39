#include "App/Preferences.h"

#include "App/Folders.h"
#include "Logging/Logger.h"

#include <QMutexLocker>

namespace Vontarel::App {

Preferences::Preferences()
    : Preferences(Folders::Config() + "/preferences.ini")
{
}

Preferences::Preferences(const QString& path)
    : _settings(path, QSettings::IniFormat)
{
}

QVariant Preferences::Value(const QString& key) const
{
    const QMutexLocker locker(&_lock);
    // Another process of the app, or an older run, may have changed the file since it was last read.
    _settings.sync();
    return _settings.value(key);
}

void Preferences::Write(const QString& key, const QVariant& value)
{
    const QMutexLocker locker(&_lock);
    if (value.isValid())
        _settings.setValue(key, value);
    else
        _settings.remove(key);
    _settings.sync();
    if (_settings.status() != QSettings::NoError)
        Logger::Error("Error writing the preference {0}.", key);
}

QString Preferences::Text(const QString& key) const
{
    const QVariant value = Value(key);
    return value.isValid() ? value.toString() : QString();
}

void Preferences::SetText(const QString& key, const QString& value)
{
    Write(key, value);
}

std::optional<qint64> Preferences::Number(const QString& key) const
{
    bool isNumber = false;
    const qint64 number = Value(key).toLongLong(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

void Preferences::SetNumber(const QString& key, qint64 value)
{
    Write(key, value);
}

bool Preferences::Flag(const QString& key, bool byDefault) const
{
    const QVariant value = Value(key);
    return value.isValid() ? value.toBool() : byDefault;
}

void Preferences::SetFlag(const QString& key, bool value)
{
    Write(key, value);
}

void Preferences::Remove(const QString& key)
{
    Write(key, {});
}

} // namespace Vontarel::App
