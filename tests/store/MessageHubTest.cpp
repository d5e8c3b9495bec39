// The message hub: matching by name, sender and argument, the end of a subscription, and the UI thread.

#include "Messaging/MessageHub.h"

#include "Messaging/Messages.h"
#include "support/Await.h"

#include <gtest/gtest.h>

#include <QThread>

namespace Vontarel::Testing {
namespace {

using namespace Messaging;

// Empty type that serves only as a template argument: a sender that differs from
// UnsyncedChangeMessage in nothing but its type.
struct OtherSender
{};

TEST(MessageHubTest, DeliversOnlyWhatMatchesNameSenderAndArgument)
{
    MessageHub hub;
    QObject subscriber;
    QList<int> received;
    hub.Subscribe<UnsyncedChangeMessage, int>(&subscriber, "Count", [&](int value) { received.append(value); });

    // This send alone agrees with the subscription in everything. The four after it change the
    // sender, the argument type, the name, and whether there is an argument at all, so the list
    // must stay at {1}.
    hub.Send<UnsyncedChangeMessage, int>("Count", 1);
    hub.Send<OtherSender, int>("Count", 2);
    hub.Send<UnsyncedChangeMessage, QString>("Count", "3");
    hub.Send<UnsyncedChangeMessage, int>("Other", 4);
    hub.Send<UnsyncedChangeMessage>("Count");
    EXPECT_EQ(received, QList<int>{1});
}

TEST(MessageHubTest, ASubscriptionEndsWithItsSubscriber)
{
    MessageHub hub;
    int received = 0;
    {
        QObject subscriber;
        hub.Subscribe<UnsyncedChangeMessage>(&subscriber, "Tick", [&] { ++received; });
        hub.Send<UnsyncedChangeMessage>("Tick");
    }
    // The subscriber died with the block above, so this send must leave the count at 1.
    hub.Send<UnsyncedChangeMessage>("Tick");
    QObject stays;
    hub.Subscribe<UnsyncedChangeMessage>(&stays, "Tick", [&] { ++received; });
    // Here the subscriber outlives its subscription, so the explicit call must end it.
    hub.Unsubscribe(&stays, "Tick");
    hub.Send<UnsyncedChangeMessage>("Tick");
    EXPECT_EQ(received, 1);
}

TEST(MessageHubTest, DeliversOnItsOwnThreadWhatAnotherThreadSends)
{
    MessageHub hub;
    QObject subscriber;
    QThread* deliveredOn = nullptr;
    hub.Subscribe<UnsyncedChangeMessage, int>(&subscriber, "Count",
                                              [&](int) { deliveredOn = QThread::currentThread(); });
    std::thread sender([&] { hub.Send<UnsyncedChangeMessage, int>("Count", 5); });
    sender.join();
    // The send has returned by now, yet nothing may have been delivered: a value here would mean
    // that the callback ran on the sending thread.
    EXPECT_EQ(deliveredOn, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return deliveredOn != nullptr; }));
    EXPECT_EQ(deliveredOn, QThread::currentThread());
}

TEST(MessageHubTest, AFailingSubscriberDoesNotKeepTheMessageFromTheOthers)
{
    MessageHub hub;
    QObject first;
    QObject second;
    int received = 0;
    // The failing subscriber is registered first, so the second one's count shows that delivery
    // went on after the exception, which must still reach the sender.
    hub.Subscribe<UnsyncedChangeMessage>(&first, "Tick", [] { throw Error("A page failed."); });
    hub.Subscribe<UnsyncedChangeMessage>(&second, "Tick", [&] { ++received; });
    EXPECT_THROW(hub.Send<UnsyncedChangeMessage>("Tick"), Error);
    EXPECT_EQ(received, 1);
}

} // namespace
} // namespace Vontarel::Testing
