#include "Messaging/MessageHub.h"

#include "Logging/Logger.h"

#include <QThread>

namespace Vontarel::Messaging {

MessageHub::MessageHub(QObject* parent)
    : QObject(parent)
{
}

void MessageHub::Add(QObject* subscriber, const QString& message, std::type_index sender, std::type_index argument,
                     std::function<void(const void*)> handler)
{
    Q_ASSERT(QThread::currentThread() == thread());
    _subscriptions.append(
        std::make_shared<Subscription>(Subscription{subscriber, message, sender, argument, std::move(handler)}));
    // The hub is the context: should it die first, the connection goes with it.
    connect(subscriber, &QObject::destroyed, this, [this, subscriber] {
        _subscriptions.removeIf(
            [subscriber](const auto& entry) { return entry->Subscriber.isNull() || entry->Subscriber == subscriber; });
    });
}

void MessageHub::Unsubscribe(QObject* subscriber, const QString& message)
{
    _subscriptions.removeIf(
        [&](const auto& entry) { return entry->Subscriber == subscriber && entry->Message == message; });
}

void MessageHub::Post(const QString& message, std::type_index sender, std::type_index argument,
                      std::shared_ptr<const void> value)
{
    if (QThread::currentThread() == thread()) {
        Deliver(message, sender, argument, value.get());
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this, message, sender, argument, value] {
            try {
                Deliver(message, sender, argument, value.get());
            } catch (const std::exception& error) {
                Logger::Error(error, "A subscriber of {0} failed.", message);
            }
        },
        Qt::QueuedConnection);
}

void MessageHub::Deliver(const QString& message, std::type_index sender, std::type_index argument, const void* value)
{
    // A handler may subscribe or unsubscribe: walk a copy, and skip those gone meanwhile.
    const auto subscriptions = _subscriptions;
    std::exception_ptr failure;
    for (const auto& entry : subscriptions) {
        if (entry->Message != message || entry->Sender != sender || entry->Argument != argument)
            continue;
        if (entry->Subscriber.isNull() || !_subscriptions.contains(entry))
            continue;
        try {
            entry->Handler(value);
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace Vontarel::Messaging
