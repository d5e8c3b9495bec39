#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace Vontarel::Bench {

/// How long this thread's event loop is kept from turning: a timer fires as often as the loop lets it, and the
/// longest gap between two firings, or between the last one and the end, is the longest block.
class LoopWatch
{
public:
    LoopWatch();

    void Start();
    /// Milliseconds since Start.
    double Elapsed() const;
    /// The longest block in milliseconds, up to `end` (milliseconds since Start; now when negative).
    double Stop(double end = -1);

private:
    QElapsedTimer _clock;
    QTimer _beat;
    qint64 _last = 0;
    qint64 _longest = 0;
};

} // namespace Vontarel::Bench
