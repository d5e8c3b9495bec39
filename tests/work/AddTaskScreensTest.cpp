// The new-task form in the real window, opened from the hospital's Work tab and used as a person would: picking,
// typing, attaching two pictures from the picker, saving, and seeing the new work's group on the tab.

#include "Controls/Popups/PopupStack.h"
#include "FormScreens.h"
#include "ViewModels/Shared/ProjectRecords.h"
#include "ViewModels/Work/AddTaskViewModel.h"
#include "ViewModels/Work/WorkViewModel.h"

#include <QFile>

namespace Vontarel::Testing {
namespace {

constexpr const char* FormPage = "Vontarel::Views::Work::AddTaskPage";

class AddTaskScreens : public FormScreensTest
{
protected:
    /// Taps Add Work on the project's Work tab, and waits for the form.
    ViewModels::AddTaskViewModel& OpenForm()
    {
        ChooseTab(AppResources::TitleWork());
        Ui().Tap(Control(AppResources::ButtonAddTask()));
        Ui().Get(AppResources::ButtonSelectFile());
        const auto pages = Ui().FindAll([](QQuickItem& item) { return item.inherits(FormPage); });
        if (pages.size() != 1)
            throw Error("The form is not open once.");
        return *pages.first()->property("viewModel").value<ViewModels::AddTaskViewModel*>();
    }

    int Forms() { return Open(FormPage); }

    /// Closes the message, and waits until it has gone: until then it takes the taps meant for the form.
    void Dismiss(const QString& message)
    {
        app->Dismiss(message);
        if (!Ui().WaitUntil([&] { return app->Shell().Popups().IsEmpty(); }))
            throw Error("The message " + message + " stays.");
    }

    /// The Work tab's group rows on show, by their accessible names: category and association.
    QStringList Groups() { return ShownRows("WorkGroupRow"); }

    /// How many times the Work tabs open in the window hold the task, over all their groups.
    int Counted(const std::shared_ptr<Models::Task>& task)
    {
        int count = 0;
        for (auto* page :
             Ui().FindAll([](QQuickItem& item) { return item.inherits("Vontarel::Views::Work::WorkItemsPage"); }))
            if (auto* tab = page->property("viewModel").value<ViewModels::WorkViewModel*>())
                for (const auto* group : tab->Groups())
                    count += int(group->Tasks().count(task));
        return count;
    }

    void WritePicture(const QString& name, const QByteArray& content)
    {
        QFile file(PictureFolder() + "/" + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            throw Error("Cannot write " + name);
    }
};

TEST_F(AddTaskScreens, AFilledFormWithTwoPicturesAddsOneTaskThatTheWorkTabGroupsAndCloses)
{
    const QByteArray large = NoisyJpeg({2000, 1500});
    ASSERT_GT(large.size(), 500'000);
    WritePicture("riser.jpg", large);
    WritePicture("label.jpg", NoisyJpeg({300, 200}));

    OpenHospital();
    const auto project = Records()->Project();
    const int before = int(project->Worklist->size());
    auto& form = OpenForm();
    EXPECT_EQ(EntryText(AppResources::LabelEstimatedHours()), "1.5");
    Screenshots("add-task-empty", AppResources::LabelDescription());

    // Saved empty, the form says what is missing first and stays.
    Ui().Tap(Control(AppResources::ButtonAddTask()));
    Dismiss(AppResources::ErrorDescriptionRequired());
    EXPECT_EQ(Forms(), 1);

    Ui().Tap(Reveal(AppResources::LabelDescription()));
    Ui().Type("Flush and balance the heating riser.");
    Choose(AppResources::LabelCategory(), "Documentation");
    Ui().Tap(Reveal(AppResources::LabelNewCategory()));
    Ui().Type("Handover");
    Choose(AppResources::LabelInitialStatus(), "Complete");
    Choose(AppResources::LabelAssignedTo(), "kim.tanaka@ardentcontrols.example");

    // An emptied hours entry is refused, never saved as the hours it held.
    Retype(AppResources::LabelEstimatedHours(), "");
    Ui().Tap(Control(AppResources::ButtonAddTask()));
    Dismiss(AppResources::ErrorHoursMinimumError());
    EXPECT_EQ(Forms(), 1);
    // What is no number stays as typed, no keystroke dropped, and is refused whole rather than read as 45.
    Retype(AppResources::LabelEstimatedHours(), "4x,5");
    EXPECT_EQ(EntryText(AppResources::LabelEstimatedHours()), "4x,5");
    EXPECT_FALSE(form.Hours());
    Ui().Tap(Control(AppResources::ButtonAddTask()));
    Dismiss(AppResources::ErrorHoursMinimumError());
    EXPECT_EQ(Forms(), 1);
    Retype(AppResources::LabelEstimatedHours(), "4.5");

    Ui().Tap(Reveal(Control(AppResources::ButtonSelectFile())));
    Pick("riser.jpg");
    Ui().Get("riser.jpg");
    Ui().Tap(Reveal(Control(AppResources::ButtonSelectFile())));
    Pick("label.jpg");
    Ui().Get("label.jpg");
    EXPECT_EQ(form.Description(), "Flush and balance the heating riser.");
    EXPECT_EQ(form.Category(), "Documentation");
    EXPECT_EQ(form.NewCategory(), "Handover");
    EXPECT_EQ(form.Status(), "Complete");
    EXPECT_EQ(form.AssignedTo(), "kim.tanaka@ardentcontrols.example");
    EXPECT_EQ(form.Hours(), 4.5);
    EXPECT_EQ(form.Attachments()->Rows().size(), 2);
    Screenshots("add-task-filled", AppResources::LabelDescription());

    // A double tap: the second lands on the busy dialog or on a form that is saving already.
    server.ClearRequests();
    auto& save = Control(AppResources::ButtonAddTask());
    Ui().Tap(save);
    Ui().Tap(save);
    ASSERT_TRUE(Ui().WaitUntil([&] { return Forms() == 0 && app->Shell().Popups().IsEmpty(); }));
    ASSERT_EQ(int(project->Worklist->size()), before + 1);
    const auto task = project->Worklist->last();
    EXPECT_EQ(task->TaskDescription, "Flush and balance the heating riser.");
    EXPECT_EQ(task->TaskCategory, "Handover");
    EXPECT_EQ(task->TaskStatus, TaskStatus::Complete);
    EXPECT_EQ(task->Hours, 4.5);
    ASSERT_TRUE(task->Files);
    EXPECT_EQ(task->Files->size(), 2);
    const auto sent = [&](const QString& route) {
        int count = 0;
        for (const auto request : server.Requests())
            count += request.toObject()["path"].toString().contains(route) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(sent("/api/tasks/AddToProject/"), 1);
    EXPECT_EQ(sent("/api/files/AddToTask/"), 3) << "the large picture's copy, it, and the small one";

    // Back on the Work tab the new work stands in a group of its own, complete; the search brings it up from the
    // end of the list.
    const QString handover = "Handover " + AppResources::EntityProject();
    Ui().Tap(Ui().Get(AppResources::PlaceholderFilterWork()));
    Ui().Type("handover");
    ASSERT_TRUE(Ui().WaitUntil([&] { return Groups().count(handover) == 1; })) << Groups().join(", ").toStdString();
    Ui().Get(AppResources::TaskStatusComplete() + " 100.00%", &Ui().Get(handover));
    Ui().Settle();
    Ui().Screenshot("add-task-work-tab");
    EXPECT_TRUE(device.Log().contains(QString("Save new task clicked on Project %1.").arg(project->Id)));
}

TEST_F(AddTaskScreens, WorkAddedOfflineWithAPhotoIsOneRowThroughTheSyncUnderTheServersIdWithItsPhoto)
{
    WritePicture("coil.jpg", NoisyJpeg({400, 300}));
    const QString description = QStringLiteral("Clean the heating coil before the season.");
    OpenHospital();
    const auto project = Records()->Project();
    const int before = int(project->Worklist->size());
    OpenForm();
    server.SetOffline(true);
    Ui().Tap(Reveal(AppResources::LabelDescription()));
    Ui().Type(description);
    Ui().Tap(Reveal(AppResources::LabelNewCategory()));
    Ui().Type("Seasonal");
    Choose(AppResources::LabelInitialStatus(), "Not Started");
    Choose(AppResources::LabelAssignedTo(), "alex.morgan@northbridge.example");
    Ui().Tap(Reveal(Control(AppResources::ButtonSelectFile())));
    Pick("coil.jpg");
    Ui().Get("coil.jpg");
    Ui().Tap(Control(AppResources::ButtonAddTask()));
    // The store asks whether to go on telling that the device is offline; the form waits under the question.
    Ui().Tap(Control(AppResources::ButtonNo()));
    ASSERT_TRUE(Ui().WaitUntil([&] { return Forms() == 0 && app->Shell().Popups().IsEmpty(); }));

    ASSERT_EQ(int(project->Worklist->size()), before + 1);
    const auto task = project->Worklist->last();
    EXPECT_EQ(task->TaskDescription, description);
    const int temporary = task->Id;
    const QString seasonal = "Seasonal " + AppResources::EntityProject();
    Ui().Tap(Ui().Get(AppResources::PlaceholderFilterWork()));
    Ui().Type("seasonal");
    ASSERT_TRUE(Ui().WaitUntil([&] { return Groups() == QStringList(seasonal); })) << Groups().join(", ").toStdString();
    EXPECT_EQ(Counted(task), 1);

    server.SetOffline(false);
    ASSERT_TRUE(Await(app->Context().Store().SyncChangesWithServerAsync()));
    Ui().Settle();
    EXPECT_NE(task->Id, temporary);
    EXPECT_EQ(Records()->FindTask(task->Id), task);
    EXPECT_EQ(int(project->Worklist->size()), before + 1);
    EXPECT_EQ(project->Worklist->count(task), 1);
    EXPECT_TRUE(Ui().WaitUntil([&] { return Groups() == QStringList(seasonal); })) << Groups().join(", ").toStdString();
    EXPECT_EQ(Counted(task), 1) << "the work tab counts it once";
    ASSERT_TRUE(task->Files);
    ASSERT_EQ(task->Files->size(), 1);
    EXPECT_EQ(task->Files->first()->FileName, "coil.jpg");
    EXPECT_EQ(task->Files->first()->TaskId, task->Id);
    Ui().Screenshot("add-task-offline-synced");

    // The server has the one task, with its photo.
    int created = 0, photos = 0;
    for (const auto request : server.Requests()) {
        const QString path = request.toObject()["path"].toString();
        created += path.contains("/api/tasks/AddToProject/") ? 1 : 0;
        photos += path.contains(QString("/api/files/AddToTask/%1").arg(task->Id)) ? 1 : 0;
    }
    EXPECT_EQ(created, 1);
    EXPECT_EQ(photos, 1);
}

TEST_F(AddTaskScreens, CancelClosesTheFormAndAddsNothing)
{
    WritePicture("valve.jpg", NoisyJpeg({300, 200}));
    OpenHospital();
    const int before = int(Records()->Project()->Worklist->size());
    OpenForm();
    Ui().Tap(Reveal(AppResources::LabelDescription()));
    Ui().Type("Never saved.");
    Ui().Tap(Reveal(Control(AppResources::ButtonSelectFile())));
    Pick("valve.jpg");
    Ui().Get("valve.jpg");
    server.ClearRequests();
    Ui().Tap(Control(AppResources::ButtonCancel()));
    ASSERT_TRUE(Ui().WaitUntil([&] { return Forms() == 0; }));
    EXPECT_EQ(int(Records()->Project()->Worklist->size()), before);
    EXPECT_TRUE(server.Requests().isEmpty());
}

// A point is a decimal point in every language; where the desktop's language writes a decimal comma, "2,5" typed
// key by key is two and a half hours too, on the wire and in the device's row, never 25.
TEST_F(AddTaskScreens, InTheUsersLanguageHoursTypedWithItsDecimalMarkAreSavedAsThatNumber)
{
    OpenHospital();
    const QString description = QStringLiteral("Bleed the radiators on level 2.");
    auto& form = OpenForm();
    Ui().Tap(Reveal(AppResources::LabelDescription()));
    Ui().Type(description);
    Choose(AppResources::LabelCategory(), "Documentation");
    Choose(AppResources::LabelInitialStatus(), "Complete");
    Choose(AppResources::LabelAssignedTo(), "kim.tanaka@ardentcontrols.example");
    ExpectHoursTypedInTheUsersDecimalMark(form, {FormPage, AppResources::ButtonAddTask(),
                                                 AppResources::ErrorHoursMinimumError(), "/api/tasks/AddToProject/",
                                                 "Tasks", "TaskDescription = '" + description + "'"});
}

} // namespace
} // namespace Vontarel::Testing
