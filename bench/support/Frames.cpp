/*
 * Measures the time from an input to the frame that follows it in a Qt Quick window. ActionToFrame
 * times one action, KeystrokeToFrame averages it over typing and deleting a text, and
 * TypingToFrame takes the median of several such rounds.
 */
#include "support/Frames.h"

#include "support/Benchmark.h"

#include <QCoreApplication>
#include <QTest>

#include <chrono>
#include <stdexcept>

namespace Vontarel::Bench {

double ActionToFrame(QQuickWindow& window, const std::function<void()>& action)
{
    using Clock = std::chrono::steady_clock;
    bool swapped = false;
    Clock::time_point shown;
    const auto connection = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&] {
            // Later swaps must not move the time of the first.
            if (!swapped)
                shown = Clock::now();
            swapped = true;
        },
        Qt::DirectConnection);
    const auto started = Clock::now();
    action();
    const auto limit = started + std::chrono::seconds(30);
    // Short slices of at most 5 ms keep the deadline checked while events are handled.
    while (!swapped && Clock::now() < limit)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QObject::disconnect(connection);
    if (!swapped)
        throw std::runtime_error("No frame followed.");
    return std::chrono::duration<double, std::milli>(shown - started).count();
}

// `typed` needs at least one letter, and Latin-1 letters throughout. "abc" makes three letters and
// three backspaces, so the total is divided by six.
double KeystrokeToFrame(QQuickWindow& window, const QString& typed)
{
    double total = 0;
    for (const QChar letter : typed)
        total += ActionToFrame(window, [&] { QTest::keyClick(&window, letter.toLatin1()); });
    for (qsizetype left = typed.size(); left > 0; --left)
        total += ActionToFrame(window, [&] { QTest::keyClick(&window, Qt::Key_Backspace); });
    return total / double(2 * typed.size());
}

double TypingToFrame(QQuickWindow& window, const QString& typed)
{
    std::vector<double> rounds;
    for (int round = 0; round < Rounds; ++round)
        rounds.push_back(KeystrokeToFrame(window, typed));
    return Median(rounds);
}

} // namespace Vontarel::Bench
