#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <typeindex>

/// A typed publish and subscribe hub, living on the UI thread. A message is matched by its name, the kind of its
/// sender and the type of its argument, and delivered on the hub's thread: at once when it is sent there, or as
/// soon as that thread's event loop runs when another thread sends it. A subscription ends with its subscriber.
namespace Vontarel::Messaging {

/// The type of a message that carries no argument.
struct NoArgument
{};

class MessageHub : public QObject
{
    Q_OBJECT

public:
    explicit MessageHub(QObject* parent = nullptr);

    /// Calls `handler` with the argument of every `message` from a `Sender` until `subscriber` is destroyed or
    /// unsubscribes. The handler runs on the hub's thread.
    template <typename Sender, typename Argument>
    void Subscribe(QObject* subscriber, const QString& message, std::function<void(const Argument&)> handler)
    {
        Add(subscriber, message, typeid(Sender), typeid(Argument),
            [handler = std::move(handler)](const void* argument) { handler(*static_cast<const Argument*>(argument)); });
    }

    template <typename Sender>
    void Subscribe(QObject* subscriber, const QString& message, std::function<void()> handler)
    {
        Add(subscriber, message, typeid(Sender), typeid(NoArgument),
            [handler = std::move(handler)](const void*) { handler(); });
    }

    void Unsubscribe(QObject* subscriber, const QString& message);

    /// Delivers to every matching subscriber, each once. When a handler fails, the others still run, and then the
    /// first failure is thrown to the sender, if it sent on the hub's thread (else it is logged).
    template <typename Sender, typename Argument>
    void Send(const QString& message, Argument argument)
    {
        Post(message, typeid(Sender), typeid(Argument), std::make_shared<Argument>(std::move(argument)));
    }

    template <typename Sender>
    void Send(const QString& message)
    {
        Post(message, typeid(Sender), typeid(NoArgument), std::make_shared<NoArgument>());
    }

private:
    struct Subscription
    {
        QPointer<QObject> Subscriber;
        QString Message;
        std::type_index Sender;
        std::type_index Argument;
        std::function<void(const void*)> Handler;
    };

    void Add(QObject* subscriber, const QString& message, std::type_index sender, std::type_index argument,
             std::function<void(const void*)> handler);
    void Post(const QString& message, std::type_index sender, std::type_index argument,
              std::shared_ptr<const void> value);
    void Deliver(const QString& message, std::type_index sender, std::type_index argument, const void* value);

    QList<std::shared_ptr<Subscription>> _subscriptions;
};

} // namespace Vontarel::Messaging
