/*
 * Finds the longest stall of an event loop from the gaps between the ticks of a one-millisecond
 * timer.
 */
#include "support/LoopWatch.h"

#include <algorithm>

namespace Vontarel::Bench {

LoopWatch::LoopWatch()
{
    _beat.setTimerType(Qt::PreciseTimer);
    _beat.setInterval(1);
    QObject::connect(&_beat, &QTimer::timeout, [this] {
        const qint64 now = _clock.nsecsElapsed();
        _longest = std::max(_longest, now - _last);
        _last = now;
    });
}

void LoopWatch::Start()
{
    _last = 0;
    _longest = 0;
    _clock.start();
    _beat.start();
}

double LoopWatch::Elapsed() const
{
    return double(_clock.nsecsElapsed()) / 1e6;
}

double LoopWatch::Stop(double end)
{
    const qint64 until = end < 0 ? _clock.nsecsElapsed() : qint64(end * 1e6);
    _beat.stop();
    // The gap still open counts too: a last tick at 2 ms and an end at 50 give 48.
    return double(std::max(_longest, until - _last)) / 1e6;
}

} // namespace Vontarel::Bench
