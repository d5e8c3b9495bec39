/*
 * Converts dates by way of a single count of 100 ns ticks since year 1. Normalize parses text into
 * ticks and Now derives them from the system clock; both leave the writing to FromTicks, so all
 * dates come out in one form.
 */
#include "WireDate.h"

#include <QDateTime>
#include <QRegularExpression>

namespace Vontarel::DevServer::WireDate {

namespace {

constexpr qint64 TicksPerSecond = 10'000'000;
constexpr qint64 TicksPerDay = TicksPerSecond * 86'400;

// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
const qint64 EpochDays = QDate(1, 1, 1).daysTo(QDate(1970, 1, 1));

// `fraction` is in ticks, from 0 to 9,999,999. Milliseconds in `time` are dropped by the division.
qint64 ToTicks(const QDate& date, const QTime& time, qint64 fraction)
{
    return QDate(1, 1, 1).daysTo(date) * TicksPerDay + qint64(time.msecsSinceStartOfDay() / 1000) * TicksPerSecond
           + fraction;
}

} // namespace

// Needs ticks of 0 or more, as the remainders of a negative count would be negative too.
QString FromTicks(qint64 ticks)
{
    const QDate date = QDate(1, 1, 1).addDays(ticks / TicksPerDay);
    const QTime time = QTime(0, 0).addSecs(int((ticks % TicksPerDay) / TicksPerSecond));
    QString text = date.toString(Qt::ISODate) + 'T' + time.toString("HH:mm:ss");
    if (const qint64 fraction = ticks % TicksPerSecond) {
        // Padding on the left keeps the leading zeros: 1,200 ticks become "0001200" and then
        // ".00012". A whole second gets no point at all.
        QString digits = QString::number(fraction).rightJustified(7, '0');
        while (digits.endsWith('0'))
            digits.chop(1);
        text += '.' + digits;
    }
    return text;
}

std::optional<QString> Normalize(const QString& text)
{
    static const QRegularExpression pattern(
        R"(^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:\.(\d{1,7})\d*)?)?)?(Z|[+-]\d{2}:?\d{2})?$)");
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    // Groups that did not take part in the match read as 0, so a date alone means midnight. The
    // pattern checks only digits; isValid refuses values such as month 13.
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt());
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // Padding on the right turns digits into ticks: "25" becomes 2,500,000, a quarter of a second.
    // Digits after the seventh are cut off, not rounded.
    const qint64 fraction = match.captured(7).leftJustified(7, '0').toLongLong();
    qint64 ticks = ToTicks(date, time, fraction);
    const QString zone = match.captured(8);
    // "Z" is one character long and needs no shift. For "+02:00" the offset is 7,200 seconds and
    // is subtracted, so 14:05 becomes 12:05; a negative zone adds instead.
    if (zone.size() > 1) {
        const QString digits = QString(zone.mid(1)).remove(':');
        const qint64 offset = digits.left(2).toInt() * 3600 + digits.mid(2).toInt() * 60;
        ticks -= (zone[0] == '-' ? -offset : offset) * TicksPerSecond;
    }
    // A zone can push the first hours of year 1 below zero, which this form cannot express.
    if (ticks < 0)
        return std::nullopt;
    return FromTicks(ticks);
}

qint64 EpochSeconds()
{
    return QDateTime::currentSecsSinceEpoch();
}

QString Now()
{
    const qint64 msecs = QDateTime::currentMSecsSinceEpoch();
    // A millisecond is 10,000 ticks; EpochDays moves the start from 1970 to year 1.
    return FromTicks(EpochDays * TicksPerDay + msecs * 10'000);
}

} // namespace Vontarel::DevServer::WireDate
