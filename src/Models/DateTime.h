#pragma once

#include <QDateTime>
#include <QString>

#include <compare>
#include <optional>

namespace Vontarel::Models {

/// A moment in UTC, counted in ticks of 100 ns from 0001-01-01 00:00:00, as the server counts it and the database
/// stores it. QDateTime keeps only milliseconds and reads a text without a zone as local time; neither may happen
/// to a date that travels back to the server.
class DateTime
{
public:
    static constexpr qint64 TicksPerSecond = 10'000'000;
    static constexpr qint64 TicksPerDay = TicksPerSecond * 86'400;

    /// 0001-01-01 00:00:00: what the server sends for a date it never set.
    constexpr DateTime() = default;

    static constexpr DateTime FromTicks(qint64 ticks) { return DateTime(ticks); }
    /// Now, from the clock in use: the system's, unless a test put another in its place.
    static DateTime UtcNow();

    using Clock = DateTime (*)();
    /// Puts `clock` in the place of the one UtcNow reads, and gives the one it replaced. Tests use it where two
    /// readings of the system's clock may fall on one tick; nothing else does.
    static Clock SetClock(Clock clock);

    /// The same moment; an invalid QDateTime gives the default.
    static DateTime FromQDateTime(const QDateTime& moment);

    /// Reads ISO 8601 as the server writes it: up to seven fraction digits, and a text without a zone counts as
    /// UTC. None when the text is not such a date.
    static std::optional<DateTime> Parse(QStringView text);

    constexpr qint64 Ticks() const { return _ticks; }
    /// In UTC, to the millisecond.
    QDateTime ToQDateTime() const;
    /// "2026-03-03T14:05:00.1234567Z", without trailing fraction zeros: what Parse reads back to the same tick.
    QString ToString() const;

    constexpr auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(qint64 ticks)
        : _ticks(ticks)
    {
    }

    qint64 _ticks = 0;
};

} // namespace Vontarel::Models
