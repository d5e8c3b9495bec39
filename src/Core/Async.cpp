#include "Core/Async.h"

#include "Core/Errors.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <atomic>

namespace Vontarel {
namespace {

std::atomic<int> waiting{0};
std::atomic<int> behind{0};

Async<> Observe(Async<> task, std::function<void(const std::exception&)> onException)
{
    try {
        co_await task;
    } catch (const std::exception& error) {
        if (onException)
            onException(error);
        else
            qCritical().noquote() << "Unhandled failure of a task." << Describe(error);
    }
}

} // namespace

Outstanding::Hold::Hold(Mover mover)
    : _mover(mover)
{
    if (_mover == Mover::Others)
        ++behind;
    ++waiting;
}

Outstanding::Hold::~Hold()
{
    --waiting;
    if (_mover == Mover::Others)
        --behind;
}

int Outstanding::Count()
{
    return waiting.load();
}

int Outstanding::Behind()
{
    return behind.load();
}

bool Outstanding::Drain(std::chrono::milliseconds patience)
{
    const QDeadlineTimer deadline(patience);
    // What is posted already may start a wait of its own: a dialog's answer on its way to its caller, say.
    QCoreApplication::processEvents();
    if (waiting.load() == 0)
        return true;
    // A worker's end arrives as a posted event, a network answer on its socket: only a running loop takes them.
    QEventLoop loop;
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (waiting.load() == 0 || deadline.hasExpired())
            loop.quit();
    });
    look.start();
    loop.exec();
    return waiting.load() == 0;
}

void SafeFireAndForget(Async<> task, std::function<void(const std::exception&)> onException)
{
    Observe(std::move(task), std::move(onException));
}

} // namespace Vontarel
