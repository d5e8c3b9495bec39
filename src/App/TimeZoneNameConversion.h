#pragma once

#include <QByteArray>
#include <QString>
#include <QTimeZone>

/// A project names its time zone the Windows way ("Eastern Standard Time"), as the server's users picked it from
/// a Windows list. The device knows zones by their IANA identifiers, so the name is translated through Qt's table
/// of Windows zones, plus our own rows for the names that the server uses and that table lacks: older ids and the
/// display names that some servers send in place of ids ("Russia TZ 6 Standard Time" for Krasnoyarsk). Names
/// written without the blank after an abbreviation point or before a parenthesis ("E.Europe Standard Time",
/// "Central Standard Time(Mexico)") are read as the usual spelling.
namespace Vontarel::App::TimeZoneNameConversion {

/// The zone of the Windows name; the device's own zone for a name that is absent or unknown.
QTimeZone GetTimeZoneInfo(const QString& WPFTimeZoneName);

/// The IANA identifier of the Windows name; empty when the name is unknown.
QByteArray WPFtoIANA(const QString& name);

} // namespace Vontarel::App::TimeZoneNameConversion
