#pragma once

#include <QString>

#include <optional>

/// Dates as a .NET server writes them: "2026-03-03T14:05:00", or with up to seven fraction digits, never a zone.
/// A date that arrives with a zone is turned into UTC first; one without is taken as it stands.
namespace Vontarel::DevServer::WireDate {

/// The server's form of `text`, or none when it is not an ISO 8601 date-time.
std::optional<QString> Normalize(const QString& text);

/// The server's form of a moment given in 100 ns ticks since 0001-01-01.
QString FromTicks(qint64 ticks);

/// The current UTC time in the server's form.
QString Now();

/// Seconds since 1970, the clock of tokens and signatures.
qint64 EpochSeconds();

/// The value every non-nullable date starts with.
inline const QString Minimum = QStringLiteral("0001-01-01T00:00:00");

} // namespace Vontarel::DevServer::WireDate
