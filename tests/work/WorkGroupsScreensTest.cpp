/*
 * Drives the work tab in a real window and compares the group rows by their accessible names. A
 * test opens the hospital project, chooses the tab, then filters or changes tasks and reads the
 * rows again. The window catches up with its data after a delay, so rows are awaited before they
 * are judged. Expected labels come from the app's resources, as the tests run in the language of
 * the desktop.
 */
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "Themes/Theme.h"
#include "ViewModels/Shared/ProjectRecords.h"
#include "Views/Shell/Page.h"
#include "WorkScreens.h"
#include "support/Culture.h"

#include <map>

namespace Vontarel::Testing {
namespace {

using Themes::Theme;
namespace MessageIds = Messaging::MessageIds;

const QString Handover = QStringLiteral("Hand the plant room over");

/// The work tabs in the real window, on the hospital's demo project.
class WorkGroupsScreens : public WorkScreens
{
protected:
    /// The group rows on show, top to bottom, by their accessible names: category and association.
    QStringList Rows() { return ShownRows("WorkGroupRow"); }

    // Selecting the old text first makes typing replace it. An empty text types nothing, so
    // Backspace has to delete the selection.
    void Search(const QString& text)
    {
        Ui().Tap(Ui().Get(AppResources::PlaceholderFilterWork()));
        Ui().Press(Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            Ui().Press(Qt::Key_Backspace);
        else
            Ui().Type(text);
    }
};

// The share is written as the user's language writes numbers, in its digits, decimal mark and percent sign.
TEST_F(WorkGroupsScreens, InTheUsersLanguageAGroupShowsItsCompletedShareAndFollowsATaskCompletedOnItsPage)
{
    // Each language has the text for a quarter and for the whole. The Arabic texts end in U+061C,
    // an invisible direction mark, written as an escape so that it can be seen here.
    const std::map<QString, std::pair<QString, QString>> shares = {
        {"en_US", {"25.00%", "100.00%"}},
        {"de_DE", {"25,00%", "100,00%"}},
        {"fr_FR", {"25,00%", "100,00%"}},
        {"tr_TR", {"25,00%", "100,00%"}},
        {"he_IL", {"25.00%", "100.00%"}},
        {"fa_IR", {"۲۵٫۰۰٪", "۱۰۰٫۰۰٪"}},
        {"ar_EG", {"٢٥٫٠٠٪\u061C", "١٠٠٫٠٠٪\u061C"}},
    };
    const QString language = DesktopLanguage();
    // A language without an entry fails here with its name, before at() would throw.
    ASSERT_TRUE(shares.contains(language)) << language.toStdString();
    const auto& [quarterShare, wholeShare] = shares.at(language);
    OpenHospital();
    ChooseTab(AppResources::TitleWork());
    ASSERT_TRUE(Ui().WaitUntil([&] { return !Rows().isEmpty(); }));
    // The project's own groups come first.
    EXPECT_TRUE(Rows().first().endsWith(AppResources::EntityProject())) << Rows().join(", ").toStdString();
    Ui().Get(AppResources::ButtonAddTask());

    // One hour complete and three not started make 1 / (1 + 3) = 25.00%. Counting tasks instead of
    // hours would give 50%.
    AddProjectTask(Handover, 1, TaskStatus::Complete);
    const auto open = AddProjectTask(Handover, 3, TaskStatus::NotStarted);
    const QString handover = "Handover " + AppResources::EntityProject();
    Search("handover");
    ASSERT_TRUE(Ui().WaitUntil([&] { return Rows() == QStringList({handover}); })) << Rows().join(", ").toStdString();
    auto* quarter = &Share(handover, quarterShare);
    // An unfinished group has dark text on its colour; a finished one changes both, to white on
    // the colour for closed.
    EXPECT_EQ(Background(*quarter), Theme::ColorAwaitingVerification());
    EXPECT_EQ(quarter->property("color").value<QColor>(), QColor(Qt::black));
    Ui().Settle();
    Ui().Screenshot("work-groups-quarter-" + language);
    ExpectSound(Ui(), "work groups, filtered");

    // The task's page saves the status on the shared record and announces it.
    open->TaskStatus = TaskStatus::Complete;
    // The save comes before the message, the order in which the task's page does it, so listeners
    // hear of a status that is already stored.
    ASSERT_TRUE(Await(app->Context().Facade().Tasks().UpdateAsync(open, false)));
    app->Context().Hub().Send<Messaging::EntityUpdatedMessage, std::shared_ptr<Models::Task>>(MessageIds::TaskUpdated,
                                                                                              open);
    // Looked up again by its new text: all 4 of 4 hours are done now.
    auto& whole = Share(handover, wholeShare);
    EXPECT_EQ(Background(whole), Theme::ColorClosed());
    EXPECT_EQ(whole.property("color").value<QColor>(), QColor(Qt::white));
    Ui().Settle();
    Ui().Screenshot("work-groups-whole-" + language);
    EXPECT_TRUE(device.Log().contains("User filtered to handover on Project "));

    // Clearing the filter must bring the other groups back.
    Search("");
    ASSERT_TRUE(Ui().WaitUntil([&] { return Rows().size() > 1; }));
    Ui().Screenshot("work-groups-project");
    Ui().Resize({800, 600});
    Ui().Settle();
    Ui().Screenshot("work-groups-project-800");
}

TEST_F(WorkGroupsScreens, ASystemsWorkTabGroupsItsOwnTasks)
{
    OpenHospital();
    const auto records = Records();
    std::shared_ptr<Models::System> chiller;
    // The loop does not stop at a match, so the last fitting task decides. A task without a known
    // system is skipped.
    for (const auto& task : *records->Project()->Worklist)
        if (const auto system = records->FindSystem(task->SystemId); system && system->SystemName.startsWith("CH-1"))
            chiller = system;
    ASSERT_TRUE(chiller);
    // Builds the expected names from the system's tasks: one per pair of category and association,
    // in the order in which each first appears. The rows must match that order too.
    QStringList expected;
    for (const auto& task : *chiller->Tasks) {
        const QString name = task->TaskCategory + " " + task->AssociatedWith;
        if (!expected.contains(name))
            expected.append(name);
    }
    // With a single group the test would not show that tasks are grouped at all.
    ASSERT_GE(expected.size(), 2);

    Views::Shell::Navigator().Push(
        App::Pages::SystemTab, {{"project", QVariant::fromValue(records)}, {"system", QVariant::fromValue(chiller)}});
    ChooseTab(AppResources::TitleWork());
    Ui().Resize({800, 600});
    EXPECT_TRUE(Ui().WaitUntil([&] { return Rows() == expected; })) << Rows().join(", ").toStdString();
    Ui().Settle();
    Ui().Screenshot("work-groups-system-800");
    ExpectSound(Ui(), "system work groups");

    // Capitals must find "Functional Test". The final T matters, because "functional" alone also
    // occurs in "Pre-Functional".
    Search("FUNCTIONAL T");
    EXPECT_TRUE(Ui().WaitUntil([&] {
        const QStringList rows = Rows();
        // all_of is true for an empty list, so the rows must be checked for being there first.
        return !rows.isEmpty() && std::all_of(rows.begin(), rows.end(), [](const QString& row) {
            return row.startsWith("Functional Test");
        });
    })) << Rows().join(", ").toStdString();
}

TEST_F(WorkGroupsScreens, APrivilegedGuestHasNoAddButton)
{
    OpenHospital(QStringLiteral("priya.nair@kesslerelectric.example"));
    ChooseTab(AppResources::TitleWork());
    // Without this wait the button could be missing merely because the tab is not filled yet.
    ASSERT_TRUE(Ui().WaitUntil([&] { return !Rows().isEmpty(); }));
    EXPECT_EQ(Ui().Find(AppResources::ButtonAddTask()), nullptr);
}

// Turkish lower-cases "I" to a dotless "ı": a category with both a capital I and a small i is found typed in small
// letters, in capitals and as it is written.
TEST_F(WorkGroupsScreens, InTheUsersLanguageTheSearchFindsACategoryWhateverTheCaseOfItsLetters)
{
    OpenHospital();
    ChooseTab(AppResources::TitleWork());
    // Turkish rules turn "INSPECTION" into "ınspectıon" but "Inspection" into "ınspection", so
    // comparing the two lower-cased that way would find nothing.
    AddProjectTask("Inspect the plant room's fire stopping", 2, TaskStatus::NotStarted, "Inspection");
    const QStringList inspection{"Inspection " + AppResources::EntityProject()};
    // The three spellings must each leave exactly the one inspection group.
    ExpectSearches(AppResources::PlaceholderFilterWork(), [&] { return Rows(); },
                   {{"inspection", inspection}, {"Inspection", inspection}, {"INSPECTION", inspection}});
}

} // namespace
} // namespace Vontarel::Testing
