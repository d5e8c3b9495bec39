#pragma once

// An event of a control: any number of subscribers, called in the order they subscribed. A subscription ends
// with its subscriber object. A subscriber that throws is logged and the others still run, so one faulty
// handler neither strands a dialog nor keeps the rest from hearing the answer.

#include "Logging/Logger.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

namespace Vontarel::Controls {

template <typename... Args>
class Event
{
public:
    using Handler = std::function<void(const Args&...)>;

    /// `name` says in the log whose subscriber failed: "SaveClicked of EditDialog".
    explicit Event(QString name)
        : _name(std::move(name))
    {
    }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// `handler` runs on each Raise while `subscriber` lives.
    void Subscribe(const QObject* subscriber, Handler handler)
    {
        _subscriptions.push_back({QPointer<const QObject>(subscriber), std::move(handler)});
    }

    bool HasSubscribers() const
    {
        return std::ranges::any_of(_subscriptions,
                                   [](const auto& subscription) { return !subscription.Subscriber.isNull(); });
    }

    void Raise(const Args&... args)
    {
        // A handler may subscribe again, or end the owner of this event: work on a copy.
        const auto subscriptions = _subscriptions;
        for (const auto& subscription : subscriptions) {
            if (subscription.Subscriber.isNull())
                continue;
            try {
                subscription.Call(args...);
            } catch (const std::exception& failure) {
                Logger::Error(failure, "A subscriber of {0} failed.", _name);
            }
        }
    }

private:
    struct Subscription
    {
        QPointer<const QObject> Subscriber;
        Handler Call;
    };

    QString _name;
    std::vector<Subscription> _subscriptions;
};

} // namespace Vontarel::Controls
