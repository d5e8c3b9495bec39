/*
 * Checks that the page titles of a system tab and a sub-system tab change only when a message
 * concerns the record each page shows, and that each change is signalled once. Both tabs stay
 * alive for the whole test, with a signal spy on each counting title changes. A saved edit renames
 * the system first, then a table of announcements goes through the message hub. Titles and counts
 * carry over from one case to the next, so the order of the cases matters.
 */
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "ProjectsFixture.h"
#include "ViewModels/Systems/SubSystemTabViewModel.h"
#include "ViewModels/Systems/SystemDetailsViewModel.h"
#include "ViewModels/Systems/SystemTabViewModel.h"

#include <QSignalSpy>

namespace Vontarel::Testing {
namespace {

using Messaging::EntityUpdatedMessage;
namespace MessageIds = Messaging::MessageIds;

class TabViewModelsTest : public ProjectsTest
{
protected:
    TabViewModelsTest() { Open(); }

    /// The systems of the demo project that have sub-systems, in the project's order.
    QList<std::shared_ptr<Models::System>> SystemsWithSubSystems() const
    {
        // Several tasks may name the same system. The contains() check compares pointers, so a
        // system object is listed once, at its first task.
        QList<std::shared_ptr<Models::System>> found;
        for (const auto& task : *records->Project()->Worklist)
            if (auto system = records->FindSystem(task->SystemId);
                system && system->SubSystems && !system->SubSystems->isEmpty() && !found.contains(system))
                found.append(system);
        return found;
    }

    template <typename Record>
    void Announce(const QString& message, const std::shared_ptr<Record>& record)
    {
        // The template arguments are spelled out so that the message carries a
        // std::shared_ptr<Record>, matching the type of the record passed in.
        context->Hub().Send<EntityUpdatedMessage, std::shared_ptr<Record>>(message, record);
    }
};

TEST_F(TabViewModelsTest, TheHeaderFollowsOnlyMessagesAboutItsOwnRecordWithOneChangeEach)
{
    const auto systems = SystemsWithSubSystems();
    // An assertion that ends the test, because systems[1] below would be out of range with fewer
    // than two.
    ASSERT_GE(systems.size(), 2);
    const auto shown = systems[0];
    const auto other = systems[1];
    const auto subSystem = shown->SubSystems->first();
    const auto otherSubSystem = other->SubSystems->first();

    ViewModels::SystemTabViewModel systemTab(Screen(), records, shown);
    ViewModels::SubSystemTabViewModel subSystemTab(Screen(), records, subSystem);
    EXPECT_EQ(systemTab.NavBarTitle(), shown->SystemName);
    EXPECT_EQ(subSystemTab.NavBarTitle(), subSystem->SubItemName);
    QSignalSpy systemTitles(&systemTab, &App::BaseViewModel::NavBarTitleChanged);
    QSignalSpy subSystemTitles(&subSystemTab, &App::BaseViewModel::NavBarTitleChanged);

    // A rename saved on the Overview tab retitles the page at once, with one change.
    ViewModels::SystemDetailsViewModel details(Screen(), records, shown);
    // The answer has to be in place before EditAsync runs, since the test then waits for the edit
    // to finish.
    dialogs.Answer(QString("Renamed on site"));
    ASSERT_EQ(Await(details.EditAsync("Name")), ViewModels::EditOutcome::Saved);
    EXPECT_EQ(systemTab.NavBarTitle(), "Renamed on site");
    EXPECT_EQ(systemTitles.size(), 1);

    // Copies, as the synchronisation pass announces them: each page follows its own record and no other.
    struct Case
    {
        const char* What;
        std::function<void()> Send;
        QString SystemTitle;
        QString SubSystemTitle;
    };
    const auto renamedSystem = [](const std::shared_ptr<Models::System>& system, const QString& name) {
        // Renaming a copy leaves the record held by the test as it was, so a new title can come
        // only from the message.
        auto copy = std::make_shared<Models::System>(*system);
        copy->SystemName = name;
        return copy;
    };
    const auto renamedSubSystem = [](const std::shared_ptr<Models::SubSystem>& record, const QString& name) {
        auto copy = std::make_shared<Models::SubSystem>(*record);
        copy->SubItemName = name;
        return copy;
    };
    // The lambdas run later, in the loop, but the expected titles are read now, before any message
    // is sent.
    const QList<Case> cases{
        {"another system", [&] { Announce(MessageIds::SystemUpdated, renamedSystem(other, "Elsewhere")); },
         "Renamed on site", subSystem->SubItemName},
        {"its own system, name unchanged", [&] { Announce(MessageIds::SystemUpdated, shown); }, "Renamed on site",
         subSystem->SubItemName},
        {"its own system from the server",
         [&] { Announce(MessageIds::SystemUpdated, renamedSystem(shown, "From the server")); }, "From the server",
         subSystem->SubItemName},
        {"another sub-system",
         [&] { Announce(MessageIds::SubSystemUpdated, renamedSubSystem(otherSubSystem, "Elsewhere")); },
         "From the server", subSystem->SubItemName},
        {"its own sub-system", [&] { Announce(MessageIds::SubSystemUpdated, renamedSubSystem(subSystem, "Coil")); },
         "From the server", "Coil"},
    };
    int systemChanges = int(systemTitles.size());
    // Starting from zero also catches a sub-system title change wrongly caused by the rename
    // above.
    int subSystemChanges = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.What);
        const QString systemBefore = systemTab.NavBarTitle();
        const QString subSystemBefore = subSystemTab.NavBarTitle();
        each.Send();
        EXPECT_EQ(systemTab.NavBarTitle(), each.SystemTitle);
        EXPECT_EQ(subSystemTab.NavBarTitle(), each.SubSystemTitle);
        // The comparison adds 1 or 0. "From the server" replacing "Renamed on site" takes the
        // system count from 1 to 2; the unchanged name before it adds nothing, so a needless
        // signal fails the check below.
        systemChanges += systemBefore != each.SystemTitle;
        subSystemChanges += subSystemBefore != each.SubSystemTitle;
        EXPECT_EQ(systemTitles.size(), systemChanges);
        EXPECT_EQ(subSystemTitles.size(), subSystemChanges);
    }
}

} // namespace
} // namespace Vontarel::Testing
