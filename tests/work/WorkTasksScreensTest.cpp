/*
 * Drives the real window over the hospital's demo project and checks what follows in three places:
 * the items on show, the requests the test server recorded, and the messages sent through the hub.
 * Each test opens the demo, reaches a task by tapping rows or by pushing its page on the
 * navigator, then acts on its details. The window follows a tap with some delay, so results are
 * polled with WaitUntil rather than read once. Where saves are counted, the recorded requests are
 * cleared first, so that only what the test itself causes is seen.
 */
#include "Controls/Popups/PopupStack.h"
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "Themes/Theme.h"
#include "ViewModels/Shared/ProjectRecords.h"
#include "Views/Shell/Page.h"
#include "Views/Shell/WindowScreen.h"
#include "WorkScreens.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace Vontarel::Testing {
namespace {

using Themes::Theme;
namespace MessageIds = Messaging::MessageIds;

// The description serves twice: TaskNamed compares it whole with the worklist, and the row on
// screen is found by the same text.
const QString Prestart = QStringLiteral("Pre-start checks before first run");

/// A group's tasks and one task's tabs in the real window, on the hospital's demo project.
class WorkTasksScreens : public WorkScreens
{
protected:
    // Read afresh from the window on each call, so a condition given to WaitUntil sees the rows
    // change.
    QStringList Groups() { return ShownRows("WorkGroupRow"); }
    QStringList Tasks() { return ShownRows("WorkListRow"); }

    /// The status of the task's details shows these words.
    bool ShowsStatus(const QString& words) { return Ui().Find(AppResources::LabelStatus() + " " + words) != nullptr; }

    // Null while no such item is found. It is looked up by the label alone, where ShowsStatus asks
    // for the label followed by the status words.
    QQuickItem* StatusButton() { return Ui().Find(AppResources::LabelStatus()); }

    // Waits for the topmost popup to be fully open, as it is on the stack already while its state
    // is still Opening. Throws instead of returning null; the reference is good only as long as
    // that popup lives.
    Controls::PopupPage& OpenEditor()
    {
        auto& popups = app->Shell().Popups();
        if (!Ui().WaitUntil(
                [&] { return popups.Top() && popups.Top()->CurrentState() == Controls::PopupPage::State::Open; }))
            throw Error("No editor opens.");
        return *popups.Top();
    }

    // The JSON bodies of the recorded PUT requests whose path ends with `part`, in the order the
    // server lists them. Matching the end keeps ids apart: "UpdateTask/1" does not match a path
    // ending in "UpdateTask/12". A body that is no JSON object still counts, as an empty one.
    QList<QJsonObject> Puts(const QString& part) const
    {
        QList<QJsonObject> bodies;
        for (const auto& request : server.Requests()) {
            const auto object = request.toObject();
            if (object["method"] == "PUT" && object["path"].toString().endsWith(part))
                bodies.append(QJsonDocument::fromJson(object["body"].toString().toUtf8()).object());
        }
        return bodies;
    }

    // The first task of the worklist with exactly this description. With `withTables`, namesakes
    // whose table list is null or empty are passed over, so the caller may read the first table
    // without checking.
    std::shared_ptr<Models::Task> TaskNamed(const QString& description, bool withTables)
    {
        for (const auto& task : *Records()->Project()->Worklist)
            if (task->TaskDescription == description && (!withTables || (task->Tables && !task->Tables->isEmpty())))
                return task;
        throw Error("No task " + description);
    }

    /// Opens the task's tabs as a tapped row of the list does, and waits for its details.
    void OpenTask(const std::shared_ptr<Models::Task>& task, const QString& title)
    {
        // The variants carry shared pointers, so the page is given the very task the test holds,
        // and the test can read a saved status from its own pointer.
        Views::Shell::Navigator().Push(
            App::Pages::TaskTab,
            {{"project", QVariant::fromValue(Records())}, {"task", QVariant::fromValue(task)}, {"title", title}});
        Ui().Get(AppResources::LabelMarkedCompletedBy());
        Ui().Settle();
    }

    /// The title of the navigation bar on show.
    QString Header()
    {
        // The class is matched by its full name with namespaces, as the meta-object knows it. With
        // no bar, or more than one on show, the result is empty, so a comparison fails rather than
        // reading an arbitrary bar.
        const auto bars
            = Ui().FindAll([](QQuickItem& item) { return item.inherits("Vontarel::Views::Shell::NavigationBar"); });
        return bars.size() == 1 ? bars.first()->property("navBarTitle").toString() : QString();
    }
};

// Follows one task from the group list to its details and back. The share is weighted by hours:
// with 1 hour complete and 3 not started it is 1 / (1 + 3) = 25.00%, where counting tasks would
// give 50%. Completing the second task makes it 4 / 4 = 100.00%.
TEST_F(WorkTasksScreens, CompletingATaskOnItsDetailsSavesItTwiceAndTheGroupAndTheListFollow)
{
    OpenHospital();
    const int projectId = Records()->Project()->Id;
    ChooseTab(AppResources::TitleWork());
    // The groups must be on show before the tasks are added, so that the new group has to arrive
    // through the announcements.
    ASSERT_TRUE(Ui().WaitUntil([&] { return !Groups().isEmpty(); }));
    AddProjectTask("Hand the plant room over", 1, TaskStatus::Complete);
    // The line break is deliberate: the list has to show this description on one line, with a
    // space in its place.
    const auto open = AddProjectTask("Train the estates team\non the new controls", 3, TaskStatus::NotStarted);
    const QString handover = "Handover " + AppResources::EntityProject();
    Ui().Tap(Ui().Get(AppResources::PlaceholderFilterWork()));
    Ui().Type("handover");
    ASSERT_TRUE(Ui().WaitUntil([&] { return Groups() == QStringList{handover}; })) << Groups().join(", ").toStdString();
    EXPECT_EQ(Background(Share(handover, "25.00%")), Theme::ColorAwaitingVerification());

    // The group's tasks, by position, the description on one line.
    Ui().Tap(Ui().Get(handover));
    // The same description as saved above, with the break turned into a space; the row is found by
    // this text from here on.
    const QString training = "Train the estates team on the new controls";
    ASSERT_TRUE(Ui().WaitUntil([&] { return Tasks().size() == 2; })) << Tasks().join(", ").toStdString();
    EXPECT_TRUE(Tasks().contains(training)) << Tasks().join(", ").toStdString();
    EXPECT_EQ(Header(), AppResources::TitleProject());
    Ui().Get(AppResources::LabelStatus() + " " + AppResources::TaskStatusNotStarted(), &Ui().Get(training));
    Ui().Settle();
    Ui().Screenshot("work-list-1280");
    ExpectSound(Ui(), "work list");

    Ui().Tap(Ui().Get(training));
    Ui().Get(AppResources::LabelMarkedCompletedBy());
    EXPECT_TRUE(device.Log().contains(QString("Task selected: %1 on Project %2.").arg(open->Id).arg(projectId)))
        << "the tap is logged";
    EXPECT_EQ(Header(), AppResources::TitleProject());
    // Drops what was recorded while adding the tasks and opening the page, so that the count of
    // PUTs below starts at zero.
    server.ClearRequests();

    ASSERT_TRUE(StatusButton());
    Ui().Tap(*StatusButton());
    auto& editor = OpenEditor();
    EXPECT_EQ(editor.property("items").toStringList(), (QStringList{"Complete", "In Progress", "Not Started"}));
    // Index 2 is "Not Started", the status the task was added with, so the editor opens on the
    // current value.
    EXPECT_EQ(editor.property("selectedIndex").toInt(), 2);
    // Three taps: the field opens the choices, "Complete" picks one, and only Save sends it. The
    // field and the button are looked up inside the editor, so that items of the page beneath are
    // not taken for them.
    Ui().Tap(Ui().Get(editor.property("fieldName").toString(), &editor));
    Ui().Tap(Ui().Get("Complete"));
    Ui().Tap(Ui().Get(AppResources::ButtonSave(), &editor));
    const QString route = QString("UpdateTask/%1").arg(open->Id);
    // One save is expected to send two PUTs to the same route. This has to be an ASSERT, since the
    // next line reads the second body by index.
    ASSERT_TRUE(Ui().WaitUntil([&] { return Puts(route).size() == 2; })) << Puts(route).size();
    EXPECT_EQ(Puts(route)[1]["LastEditByEmail"].toString(), "alex.morgan@northbridge.example");
    EXPECT_TRUE(Ui().WaitUntil([&] { return ShowsStatus(AppResources::TaskStatusComplete()); }));
    EXPECT_TRUE(Ui().WaitUntil([&] { return app->Shell().Popups().IsEmpty(); }));

    // Back on the list and the groups, both show what the details saved.
    app->Tap(AppResources::ButtonBack());
    ASSERT_TRUE(Ui().WaitUntil([&] { return Tasks().size() == 2; }));
    Ui().Get(AppResources::LabelStatus() + " " + AppResources::TaskStatusComplete(), &Ui().Get(training));
    app->Tap(AppResources::ButtonBack());
    // The group row is looked up anew after going back. All 4 hours are now complete, so both the
    // text and the colour change.
    auto& whole = Share(handover, "100.00%");
    EXPECT_EQ(Background(whole), Theme::ColorClosed());
    EXPECT_EQ(whole.property("color").value<QColor>(), QColor(Qt::white));
}

// Reaches the list through a system's page instead of the project's, then looks for the icons of a
// task that has a table, files and notes.
TEST_F(WorkTasksScreens, ASystemsListShowsTheIconsOfWhatEachTaskHas)
{
    OpenHospital();
    const auto records = Records();
    const auto prestart = TaskNamed(Prestart, true);
    const auto chiller = records->FindSystem(prestart->SystemId);
    ASSERT_TRUE(chiller);
    Views::Shell::Navigator().Push(
        App::Pages::SystemTab, {{"project", QVariant::fromValue(records)}, {"system", QVariant::fromValue(chiller)}});
    ChooseTab(AppResources::TitleWork());
    // A group row is named by category and what the task belongs to, in the same form as the
    // "Handover" group of the test above.
    const QString group = prestart->TaskCategory + " " + prestart->AssociatedWith;
    Ui().Tap(Ui().Get(group));
    ASSERT_TRUE(Ui().WaitUntil([&] { return Tasks().contains(Prestart); })) << Tasks().join(", ").toStdString();
    // The icons are searched for within this row only, so those of other tasks cannot satisfy the
    // check.
    auto& row = Ui().Get(Prestart);
    for (const QString& icon : {AppResources::EntityTable(), AppResources::LabelFiles(), AppResources::LabelNotes()})
        EXPECT_TRUE(Ui().Find(icon, &row)) << icon.toStdString();
    for (const QSize size : {QSize(1280, 800), QSize(800, 600)}) {
        Ui().Resize(size);
        Ui().Settle();
        Ui().Screenshot(QStringLiteral("work-list-system-%1x%2").arg(size.width()).arg(size.height()));
        ExpectSound(Ui(), "system work list");
    }
}

// Taps Save before the editor has finished opening. The test waits nowhere between the tap on the
// status and the tap on Save, and so cannot use OpenEditor, which returns only once the popup is
// open.
TEST_F(WorkTasksScreens, ASaveTappedWhileTheStatusEditorIsStillOpeningIsKept)
{
    OpenHospital();
    const auto task = TaskNamed("Review operation and maintenance manuals", false);
    ASSERT_EQ(task->TaskStatus, TaskStatus::InProgress);
    OpenTask(task, AppResources::TitleProject());
    server.ClearRequests();

    // The save has ended once the task is announced.
    QObject subscriber;
    // Counts only announcements that carry this very task object, as shared pointers compare by
    // address; a copy or another task adds nothing.
    int announced = 0;
    app->Context().Hub().Subscribe<Messaging::EntityUpdatedMessage, std::shared_ptr<Models::Task>>(
        &subscriber, MessageIds::TaskUpdated,
        [&](const std::shared_ptr<Models::Task>& updated) { announced += updated == task ? 1 : 0; });
    auto& popups = app->Shell().Popups();
    Ui().Tap(*StatusButton());
    // Checked at once, without waiting: the popup must be on the stack as soon as the tap returns.
    ASSERT_TRUE(popups.Top());
    auto& editor = *popups.Top();
    const int complete = editor.property("items").toStringList().indexOf("Complete");
    // Calls the editor's own "pick" by name instead of tapping through the choices, which could
    // take long enough for the opening to end.
    ASSERT_TRUE(QMetaObject::invokeMethod(&editor, "pick", Q_ARG(int, complete)));
    auto& save = Ui().Get(AppResources::ButtonSave(), &editor);
    // If the popup is already open, the rest would pass without testing the early tap, so the test
    // stops here.
    ASSERT_EQ(editor.CurrentState(), Controls::PopupPage::State::Opening) << "the window was too slow to test this";
    Ui().Tap(save);
    const QString route = QString("UpdateTask/%1").arg(task->Id);
    // Waiting for the announcement first lets the two PUTs and the status be checked without
    // polling, because the save is over by then.
    EXPECT_TRUE(Ui().WaitUntil([&] { return announced == 1; }));
    EXPECT_EQ(Puts(route).size(), 2);
    EXPECT_EQ(task->TaskStatus, TaskStatus::Complete);
    EXPECT_TRUE(Ui().WaitUntil([&] { return popups.IsEmpty(); }));
}

// Opens the details with the title "CH-1", which has to appear both in the navigation bar and as
// the first tab.
TEST_F(WorkTasksScreens, TheDetailsShowTheTaskWithItsTableAndFitALargeAndASmallWindow)
{
    OpenHospital("sam.okafor@northbridge.example");
    const auto task = TaskNamed(Prestart, true);
    OpenTask(task, "CH-1");
    EXPECT_EQ(Header(), "CH-1");
    const auto pages
        = Ui().FindAll([](QQuickItem& item) { return item.inherits("Vontarel::Views::Work::SingleWorkTabbedPage"); });
    // Exactly one such page may exist, or first() below could read the tabs of a different one.
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages.first()->property("tabTitles").toStringList(),
              (QStringList{"CH-1", AppResources::TitleWorkNotes(),
                           Format(AppResources::TitleFileListPage(), AppResources::EntityTask())}));
    // The table's block shows its description.
    Ui().Get(task->Tables->first()->TableDescription);
    Ui().Get(AppResources::ButtonAddIssue());
    EXPECT_TRUE(ShowsStatus(AppResources::TaskStatusInProgress()));

    // The same page is resized from large to small without being reopened, so the layout has to
    // adapt while on show; Settle comes before each picture and check.
    for (const QSize size : {QSize(1280, 800), QSize(800, 600)}) {
        SCOPED_TRACE(size.width());
        Ui().Resize(size);
        Ui().Settle();
        Ui().Screenshot(QStringLiteral("work-details-%1x%2").arg(size.width()).arg(size.height()));
        ExpectSound(Ui(), QStringLiteral("task details at %1 by %2").arg(size.width()).arg(size.height()));
    }

    // Comes last because the tap leads away from the details measured above.
    Ui().Tap(Ui().Get(AppResources::ButtonAddNote()));
    Ui().Get(AppResources::TitleAddNote());
}

// For this user the Add Issue button is absent altogether, while the status button is still there
// but disabled. Adding a note stays possible.
TEST_F(WorkTasksScreens, AGuestSeesNoAddIssueAndNoStatusEditorOnAnotherCompanysTask)
{
    OpenHospital("kim.tanaka@ardentcontrols.example");
    const auto task = TaskNamed(Prestart, true);
    OpenTask(task, "CH-1");
    EXPECT_EQ(Ui().Find(AppResources::ButtonAddIssue()), nullptr);
    Ui().Get(AppResources::ButtonAddNote());
    ASSERT_TRUE(StatusButton());
    EXPECT_FALSE(StatusButton()->isEnabled());
    // The tap checks that the disabled button really opens nothing, beyond what its property says.
    Ui().Tap(*StatusButton());
    EXPECT_TRUE(app->Shell().Popups().IsEmpty());
    Ui().Resize({800, 600});
    Ui().Settle();
    Ui().Screenshot("work-details-guest-800x600");
}

} // namespace
} // namespace Vontarel::Testing
