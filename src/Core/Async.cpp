#include "Core/Async.h"

#include "Core/Errors.h"

namespace Vontarel {
namespace {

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

void SafeFireAndForget(Async<> task, std::function<void(const std::exception&)> onException)
{
    Observe(std::move(task), std::move(onException));
}

} // namespace Vontarel
