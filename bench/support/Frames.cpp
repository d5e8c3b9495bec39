#include "support/Frames.h"

#include <QCoreApplication>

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
            if (!swapped)
                shown = Clock::now();
            swapped = true;
        },
        Qt::DirectConnection);
    const auto started = Clock::now();
    action();
    const auto limit = started + std::chrono::seconds(30);
    while (!swapped && Clock::now() < limit)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QObject::disconnect(connection);
    if (!swapped)
        throw std::runtime_error("No frame followed.");
    return std::chrono::duration<double, std::milli>(shown - started).count();
}

} // namespace Vontarel::Bench
