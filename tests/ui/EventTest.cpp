/*
 * Checks two plain services without a window: the event that dialogs report through, and the
 * theme's tokens as QML reads them. The event must reach its subscribers in order, get past one
 * that throws and drop one whose context object is gone.
 */
#include "Controls/Event.h"

#include "Themes/Theme.h"
#include "support/Printers.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

#include <QMetaProperty>

#include <memory>

namespace Vontarel::Testing {

TEST(Event, CallsEverySubscriberInOrderAndLogsTheOneThatThrows)
{
    const TestLog log;
    Controls::Event<int> saved("SaveClicked of EditDialog");
    QObject first;
    QObject second;
    auto third = std::make_unique<QObject>();
    QStringList calls;
    saved.Subscribe(&first, [&](int value) { calls << QString("first %1").arg(value); });
    // Sits between the other two, so "third 7" proves that the call goes on after the exception.
    saved.Subscribe(&second, [](int) { throw Error("No such task."); });
    saved.Subscribe(third.get(), [&](int value) { calls << QString("third %1").arg(value); });

    saved.Raise(7);
    // Destroying the context object ends its subscription, so raising 8 reaches "first" alone
    // among the recording ones.
    third.reset();
    saved.Raise(8);

    EXPECT_THAT(calls, testing::ElementsAre("first 7", "third 7", "first 8"));
    EXPECT_TRUE(log.Contains("A subscriber of SaveClicked of EditDialog failed. Vontarel::Error: No such task."));
    EXPECT_TRUE(saved.HasSubscribers());
}

TEST(Theme, GivesEveryTokenToQmlByItsName)
{
    Themes::Theme theme;
    const QMetaObject& meta = Themes::Theme::staticMetaObject;
    EXPECT_EQ(meta.property(meta.indexOfProperty("colorInformationOnly")).read(&theme).value<QColor>(),
              QColor(0x19, 0x97, 0xC6));
    EXPECT_EQ(Themes::Theme::DialogsShimBackgroundColor(), QColor(0, 0, 0, 0xCC));
    EXPECT_EQ(Themes::Theme::OverImageHighlightedColor(), Themes::Theme::AccentColor());
    EXPECT_EQ(Themes::Theme::TapSize(), 44);
    // Starts behind the properties inherited from the base class. QML property names must begin
    // with a lower-case letter.
    for (int index = meta.propertyOffset(); index < meta.propertyCount(); ++index)
        EXPECT_TRUE(QChar(meta.property(index).name()[0]).isLower()) << meta.property(index).name();
}

} // namespace Vontarel::Testing
