#include "FirstFrame.h"

#include <QCoreApplication>
#include <QFile>

#include <chrono>
#include <cstdio>

namespace Vontarel::Bench::Startup {
namespace {

/// A size from /proc/self/status, such as "VmHWM", in KiB. Unlike getrusage, the peak there is this program's
/// own: Linux carries the parent's peak over the exec into getrusage.
long long Status(const QByteArray& all, const QByteArray& field)
{
    for (const QByteArray& line : all.split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').at(0).toLongLong();
    }
    return -1;
}

} // namespace

void ReportFirstFrame(QQuickWindow& window, std::function<bool()> shows)
{
    // The software renderer swaps on the GUI thread, so `shows` may look at the items, and the figures are taken
    // right after the swap.
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [shows = std::move(shows), done = false]() mutable {
            if (done || !shows())
                return;
            done = true;
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            QFile file(QStringLiteral("/proc/self/status"));
            const QByteArray status = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            std::printf("%lld %lld %lld\n",
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                        Status(status, "VmHWM"), Status(status, "VmRSS"));
            std::fflush(stdout);
            QCoreApplication::exit(0);
        },
        Qt::DirectConnection);
}

} // namespace Vontarel::Bench::Startup
