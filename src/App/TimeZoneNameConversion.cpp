#include "App/TimeZoneNameConversion.h"

#include <QHash>
#include <QRegularExpression>

namespace Vontarel::App::TimeZoneNameConversion {
namespace {

// The names that servers send and Qt's table of Windows ids does not hold.
const QHash<QString, QByteArray>& OwnRows()
{
    static const QHash<QString, QByteArray> rows{
        {"Cabo Verde Standard Time", "Atlantic/Cape_Verde"},
        {"Jerusalem Standard Time", "Asia/Jerusalem"},
        {"Kamchatka Standard Time", "Asia/Kamchatka"},
        {"Malay Peninsula Standard Time", "Asia/Singapore"},
        {"Mid-Atlantic Standard Time", "Etc/GMT+2"},
        {"Novosibirsk Standard Time", "Asia/Novosibirsk"},
        {"Russia TZ 1 Standard Time", "Europe/Kaliningrad"},
        {"Russia TZ 2 Standard Time", "Europe/Moscow"},
        {"Russia TZ 3 Standard Time", "Europe/Samara"},
        {"Russia TZ 4 Standard Time", "Asia/Yekaterinburg"},
        {"Russia TZ 6 Standard Time", "Asia/Krasnoyarsk"},
        {"Russia TZ 7 Standard Time", "Asia/Irkutsk"},
        {"Russia TZ 8 Standard Time", "Asia/Yakutsk"},
        {"Russia TZ 9 Standard Time", "Asia/Vladivostok"},
        {"Russia TZ 10 Standard Time", "Asia/Srednekolymsk"},
        {"Russia TZ 11 Standard Time", "Asia/Kamchatka"},
        {"Turks and Caicos Standard Time", "America/Grand_Turk"},
        {"West Bank Gaza Standard Time", "Asia/Hebron"},
    };
    return rows;
}

QString UsualSpelling(QString name)
{
    static const QRegularExpression pointWithoutBlank(R"(\.(?=\S))");
    static const QRegularExpression parenthesisWithoutBlank(R"((?<=\S)\()");
    return name.replace(pointWithoutBlank, ". ").replace(parenthesisWithoutBlank, " (");
}

} // namespace

QByteArray WPFtoIANA(const QString& name)
{
    const QString usual = UsualSpelling(name.trimmed());
    if (usual.isEmpty())
        return {};
    const QByteArray id = QTimeZone::windowsIdToDefaultIanaId(usual.toUtf8());
    return id.isEmpty() ? OwnRows().value(usual) : id;
}

QTimeZone GetTimeZoneInfo(const QString& WPFTimeZoneName)
{
    const QByteArray id = WPFtoIANA(WPFTimeZoneName);
    if (!id.isEmpty()) {
        QTimeZone zone(id);
        if (zone.isValid())
            return zone;
    }
    return QTimeZone::systemTimeZone();
}

} // namespace Vontarel::App::TimeZoneNameConversion
