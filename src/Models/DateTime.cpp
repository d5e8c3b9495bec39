// Calendar arithmetic on ticks, and the ISO 8601 text of a moment.
//
// The proleptic Gregorian calendar from year 1 to 9999 is the range the server's dates take; a text outside it is
// not a date. The day counts use the civil-from-days algorithm, so no table and no time-zone database is involved.

#include "Models/DateTime.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace Vontarel::Models {
namespace {

constexpr qint64 TicksPerMillisecond = 10'000;
constexpr qint64 TicksPerMinute = DateTime::TicksPerSecond * 60;
constexpr int FractionDigits = 7;
// 1970-01-01, where Qt and the system clock count from.
constexpr qint64 UnixEpochTicks = 621'355'968'000'000'000;
// 9999-12-31 23:59:59.9999999.
constexpr qint64 MaxTicks = 3'155'378'975'999'999'999;

struct CivilDate
{
    int Year;
    int Month;
    int Day;
};

// Days from 0001-01-01 to the date.
constexpr qint64 DaysFromCivil(CivilDate date)
{
    const int year = date.Year - (date.Month <= 2 ? 1 : 0);
    const int era = year / 400;
    const int yearOfEra = year - era * 400;
    const int dayOfYear = (153 * (date.Month + (date.Month > 2 ? -3 : 9)) + 2) / 5 + date.Day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // The algorithm counts from 0000-03-01, which lies 306 days before 0001-01-01.
    return qint64(era) * 146'097 + dayOfEra - 306;
}

constexpr CivilDate CivilFromDays(qint64 days)
{
    days += 306;
    const qint64 era = days / 146'097;
    const int dayOfEra = int(days - era * 146'097);
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const int month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    return {int(era * 400 + yearOfEra + (month <= 2 ? 1 : 0)), month, day};
}

static_assert(DaysFromCivil({1970, 1, 1}) * DateTime::TicksPerDay == UnixEpochTicks);
static_assert(DaysFromCivil({10000, 1, 1}) * DateTime::TicksPerDay == MaxTicks + 1);

constexpr bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

constexpr int DaysInMonth(int year, int month)
{
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

/// Reads the text left to right; each step fails softly, so that Parse can give none.
class Scanner
{
public:
    explicit Scanner(QStringView text)
        : _text(text)
    {
    }

    bool AtEnd() const { return _at == _text.size(); }
    bool Next(char16_t c) const { return !AtEnd() && _text[_at] == c; }

    bool Skip(char16_t c)
    {
        if (!Next(c))
            return false;
        ++_at;
        return true;
    }

    /// Exactly `count` decimal digits.
    std::optional<int> Digits(int count)
    {
        if (_at + count > _text.size())
            return std::nullopt;
        int value = 0;
        for (int i = 0; i < count; ++i) {
            const char16_t c = _text[_at + i].unicode();
            if (c < u'0' || c > u'9')
                return std::nullopt;
            value = value * 10 + (c - u'0');
        }
        _at += count;
        return value;
    }

    /// One or more digits of a fraction of a second, as ticks. Digits beyond the tick are dropped.
    std::optional<qint64> Fraction()
    {
        qint64 ticks = 0;
        int digits = 0;
        while (!AtEnd() && _text[_at] >= u'0' && _text[_at] <= u'9') {
            if (digits < FractionDigits) {
                ticks = ticks * 10 + (_text[_at].unicode() - u'0');
                ++digits;
            }
            ++_at;
        }
        if (digits == 0)
            return std::nullopt;
        for (; digits < FractionDigits; ++digits)
            ticks *= 10;
        return ticks;
    }

private:
    QStringView _text;
    qsizetype _at = 0;
};

/// "Z", "+HH:MM", "+HHMM", "+HH" or nothing, as ticks to add to the local time to reach UTC.
std::optional<qint64> ZoneCorrection(Scanner& scanner)
{
    if (scanner.AtEnd())
        return 0;
    if (scanner.Skip(u'Z') || scanner.Skip(u'z'))
        return scanner.AtEnd() ? std::optional<qint64>(0) : std::nullopt;
    const bool east = scanner.Next(u'+');
    if (!scanner.Skip(u'+') && !scanner.Skip(u'-'))
        return std::nullopt;
    const auto hours = scanner.Digits(2);
    std::optional<int> minutes = 0;
    if (scanner.Skip(u':') || !scanner.AtEnd())
        minutes = scanner.Digits(2);
    if (!hours || !minutes || *hours > 14 || *minutes > 59 || !scanner.AtEnd())
        return std::nullopt;
    const qint64 offset = (*hours * 60 + *minutes) * TicksPerMinute;
    return east ? -offset : offset;
}

void AppendNumber(QString& text, qint64 value, int width)
{
    text += QString::number(value).rightJustified(width, u'0');
}

DateTime SystemNow()
{
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<duration<qint64, std::ratio<1, DateTime::TicksPerSecond>>>(
        system_clock::now().time_since_epoch());
    return DateTime::FromTicks(UnixEpochTicks + sinceEpoch.count());
}

// Any thread may read the clock.
std::atomic<DateTime::Clock> clockInUse{&SystemNow};

} // namespace

DateTime DateTime::UtcNow()
{
    return clockInUse.load()();
}

DateTime::Clock DateTime::SetClock(Clock replacement)
{
    return clockInUse.exchange(replacement);
}

DateTime DateTime::FromQDateTime(const QDateTime& moment)
{
    if (!moment.isValid())
        return {};
    // Qt's range is far wider than the calendar's; a moment beyond it stays at its edge.
    constexpr qint64 lowest = -UnixEpochTicks / TicksPerMillisecond;
    constexpr qint64 highest = (MaxTicks - UnixEpochTicks) / TicksPerMillisecond;
    const qint64 milliseconds = std::clamp(moment.toMSecsSinceEpoch(), lowest, highest);
    return FromTicks(UnixEpochTicks + milliseconds * TicksPerMillisecond);
}

std::optional<DateTime> DateTime::Parse(QStringView text)
{
    Scanner scanner(text);
    const auto year = scanner.Digits(4);
    const bool dateSeparators = scanner.Skip(u'-');
    const auto month = scanner.Digits(2);
    if (!dateSeparators || !scanner.Skip(u'-'))
        return std::nullopt;
    const auto day = scanner.Digits(2);
    if (!year || !month || !day || *year < 1 || *month < 1 || *month > 12 || *day < 1
        || *day > DaysInMonth(*year, *month))
        return std::nullopt;

    qint64 timeOfDay = 0;
    if (scanner.Skip(u'T') || scanner.Skip(u't') || scanner.Skip(u' ')) {
        const auto hour = scanner.Digits(2);
        const bool timeSeparator = scanner.Skip(u':');
        const auto minute = scanner.Digits(2);
        std::optional<int> second = 0;
        std::optional<qint64> fraction = 0;
        if (scanner.Skip(u':')) {
            second = scanner.Digits(2);
            if (scanner.Skip(u'.') || scanner.Skip(u','))
                fraction = scanner.Fraction();
        }
        if (!hour || !timeSeparator || !minute || !second || !fraction || *hour > 23 || *minute > 59 || *second > 59)
            return std::nullopt;
        timeOfDay = ((*hour * 60 + *minute) * 60 + *second) * TicksPerSecond + *fraction;
    }

    const auto correction = ZoneCorrection(scanner);
    if (!correction)
        return std::nullopt;
    const qint64 ticks = DaysFromCivil({*year, *month, *day}) * TicksPerDay + timeOfDay + *correction;
    if (ticks < 0 || ticks > MaxTicks)
        return std::nullopt;
    return FromTicks(ticks);
}

QDateTime DateTime::ToQDateTime() const
{
    // Before 1970 the difference is negative, and the millisecond is the one at or before the tick.
    const qint64 sinceEpoch = _ticks - UnixEpochTicks;
    const qint64 milliseconds = sinceEpoch / TicksPerMillisecond - (sinceEpoch % TicksPerMillisecond < 0 ? 1 : 0);
    return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC);
}

QString DateTime::ToString() const
{
    const CivilDate date = CivilFromDays(_ticks / TicksPerDay);
    const qint64 timeOfDay = _ticks % TicksPerDay;
    const qint64 seconds = timeOfDay / TicksPerSecond;
    qint64 fraction = timeOfDay % TicksPerSecond;

    QString text;
    text.reserve(28);
    AppendNumber(text, date.Year, 4);
    text += u'-';
    AppendNumber(text, date.Month, 2);
    text += u'-';
    AppendNumber(text, date.Day, 2);
    text += u'T';
    AppendNumber(text, seconds / 3600, 2);
    text += u':';
    AppendNumber(text, seconds / 60 % 60, 2);
    text += u':';
    AppendNumber(text, seconds % 60, 2);
    if (fraction != 0) {
        int digits = FractionDigits;
        for (; fraction % 10 == 0; fraction /= 10)
            --digits;
        text += u'.';
        AppendNumber(text, fraction, digits);
    }
    text += u'Z';
    return text;
}

} // namespace Vontarel::Models
