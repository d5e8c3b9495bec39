// The new-issue form in the real window, opened for a system of the demo hospital as the system's issue list
// opens it, and used as a person would: picking, typing, attaching two pictures from the picker, saving.

#include "Controls/Popups/PopupStack.h"
#include "Converters/RoleConverters.h"
#include "Core/Text.h"
#include "FormScreens.h"
#include "ViewModels/Issues/AddIssueViewModel.h"
#include "ViewModels/Issues/IssueListViewModel.h"
#include "ViewModels/Shared/ProjectRecords.h"
#include "Views/Shell/Page.h"
#include "Views/Shell/WindowScreen.h"

#include <QDir>
#include <QFile>

namespace Vontarel::Testing {
namespace {

const QString Chiller = QStringLiteral("CH-1 Chiller");
constexpr const char* FormPage = "Vontarel::Views::Issues::AddIssuePage";

class AddIssueScreens : public FormScreensTest
{
protected:
    std::shared_ptr<Models::System> TheChiller()
    {
        for (const auto& issue : *Records()->Project()->Issues)
            if (const auto system = Records()->FindSystem(issue->SystemId); system && system->SystemName == Chiller)
                return system;
        throw Error("The chiller is missing.");
    }

    /// Opens the form as the chiller's issue list does, and waits for it.
    ViewModels::AddIssueViewModel& OpenForm()
    {
        Views::Shell::Navigator().Push(App::Pages::AddIssue, {{"project", QVariant::fromValue(Records())},
                                                              {"parentType", int(Converters::ParentEntityType::System)},
                                                              {"system", QVariant::fromValue(TheChiller())}});
        Ui().Get(AppResources::ButtonSelectFile());
        const auto pages = Ui().FindAll([](QQuickItem& item) { return item.inherits(FormPage); });
        if (pages.size() != 1)
            throw Error("The form is not open once.");
        return *pages.first()->property("viewModel").value<ViewModels::AddIssueViewModel*>();
    }

    int Forms() { return Open(FormPage); }

    /// Fills in every field that a new issue needs, as a user does.
    void FillIn()
    {
        Choose(AppResources::LabelPriority(), "High");
        Choose(AppResources::LabelCategory(), "Installation");
        Ui().Tap(Reveal(AppResources::LabelDescription()));
        Ui().Type("Condenser water strainer blocked.");
        Choose(AppResources::LabelInitialStatus(), "Awaiting Verification");
        Choose(AppResources::LabelAssignedTo(), "kim.tanaka@ardentcontrols.example");
    }
};

TEST_F(AddIssueScreens, AFilledFormWithTwoPicturesCreatesOneIssueOnTheSystemAndCloses)
{
    const QString pictures = PictureFolder();
    const QByteArray large = NoisyJpeg({2000, 1500});
    ASSERT_GT(large.size(), 500'000);
    QFile strainer(pictures + "/strainer.jpg");
    ASSERT_TRUE(strainer.open(QIODevice::WriteOnly) && strainer.write(large) == large.size());
    strainer.close();
    QFile tag(pictures + "/tag.jpg");
    ASSERT_TRUE(tag.open(QIODevice::WriteOnly) && tag.write(NoisyJpeg({300, 200})) > 0);
    tag.close();

    OpenHospital();
    const auto system = TheChiller();
    const int before = int(system->Issues->size());
    auto& form = OpenForm();
    EXPECT_EQ(EntryText(AppResources::LabelEstimatedHours()), "0.5");
    Screenshots("add-issue-empty", AppResources::LabelPriority());

    // Saved empty, the form says what is missing first and stays.
    Ui().Tap(Control(AppResources::ButtonAddIssue()));
    app->Dismiss(AppResources::ErrorDescriptionRequired());
    EXPECT_EQ(Forms(), 1);

    FillIn();
    // An emptied hours entry is refused, never saved as the hours it held.
    Retype(AppResources::LabelEstimatedHours(), "");
    Ui().Tap(Control(AppResources::ButtonAddIssue()));
    ASSERT_TRUE(Ui().WaitUntil([&] { return app->Shows(AppResources::ErrorHoursRequired()); }));
    Ui().Settle();
    Ui().Screenshot("add-issue-no-hours");
    app->Dismiss(AppResources::ErrorHoursRequired());
    EXPECT_EQ(Forms(), 1);
    Retype(AppResources::LabelEstimatedHours(), "2.5");
    Ui().Tap(Reveal(Control(AppResources::ButtonSelectFile())));
    Pick("strainer.jpg");
    Ui().Get("strainer.jpg");
    Ui().Tap(Reveal(Control(AppResources::ButtonSelectFile())));
    Pick("tag.jpg");
    Ui().Get("tag.jpg");
    EXPECT_EQ(form.Priority(), "High");
    EXPECT_EQ(form.Category(), "Installation");
    EXPECT_EQ(form.Description(), "Condenser water strainer blocked.");
    EXPECT_EQ(form.Status(), "Awaiting Verification");
    EXPECT_EQ(form.AssignedTo(), "kim.tanaka@ardentcontrols.example");
    EXPECT_EQ(form.Hours(), 2.5);
    EXPECT_EQ(form.Attachments()->Rows().size(), 2);
    Screenshots("add-issue-filled", AppResources::LabelPriority());

    // A double tap: the second lands on the busy dialog or on a form that is saving already.
    server.ClearRequests();
    auto& save = Control(AppResources::ButtonAddIssue());
    Ui().Tap(save);
    Ui().Tap(save);
    ASSERT_TRUE(Ui().WaitUntil([&] { return Forms() == 0 && app->Shell().Popups().IsEmpty(); }));
    ASSERT_EQ(int(system->Issues->size()), before + 1);
    const auto issue = system->Issues->last();
    EXPECT_EQ(issue->IssueDescription, "Condenser water strainer blocked.");
    EXPECT_EQ(issue->IssueOwnerStatus, IssueStatusEnum::AwaitingVerification);
    EXPECT_TRUE(issue->IssueIdentifier.startsWith("SAH-"));
    EXPECT_EQ(Records()->Project()->Issues->count(issue), 1);
    ASSERT_TRUE(issue->Files);
    EXPECT_EQ(issue->Files->size(), 2);
    const auto sent = [&](const QString& route) {
        int count = 0;
        for (const auto request : server.Requests())
            count += request.toObject()["path"].toString().contains(route) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(sent("/api/issues/AddToSystem/"), 1);
    EXPECT_EQ(sent("/api/files/AddToIssue/"), 3) << "the large picture's copy, it, and the small one";
}

// While the issue is created the busy dialog keeps the keyboard: neither Back nor Escape closes it or the form
// beneath, and the form closes once the server has answered.
TEST_F(AddIssueScreens, WhileTheIssueIsCreatedBackAndEscapeLeaveTheBusyDialogAndTheForm)
{
    OpenHospital();
    OpenForm();
    FillIn();
    server.AddFault({"POST", "/api/issues/AddToSystem/**", Fault::Hang});
    Ui().Tap(Control(AppResources::ButtonAddIssue()));
    ASSERT_TRUE(Ui().WaitUntil([&] { return server.Hanging() == 1; }));
    const QString waiting = Format(AppResources::LabelCreatingEntity(), AppResources::EntityIssue());
    ASSERT_TRUE(Ui().WaitUntil([&] { return app->Shows(AppResources::TitlePleaseWait()) && Ui().Find(waiting); }));
    for (const auto key : {QKeyCombination(Qt::AltModifier, Qt::Key_Left), QKeyCombination(Qt::Key_Escape)}) {
        Ui().Press(key.key(), key.keyboardModifiers());
        Ui().Settle();
        EXPECT_EQ(Forms(), 1) << key.toCombined();
        EXPECT_TRUE(app->Shows(AppResources::TitlePleaseWait()) && Ui().Find(waiting)) << key.toCombined();
    }
    EXPECT_EQ(Ui().TabRound(*app->Shell().Popups().Top()).Outside, QStringList());
    server.Release();
    EXPECT_TRUE(Ui().WaitUntil([&] { return Forms() == 0 && app->Shell().Popups().IsEmpty(); }));
}

TEST_F(AddIssueScreens, AnIssueRaisedOfflineWithAPhotoKeepsOneRowThroughTheSyncAndARestartAndSavesUnderTheServersId)
{
    const QString pictures = PictureFolder();
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    ASSERT_TRUE(photo.save(pictures + "/valve.jpg", "JPEG", 90));
    const QString alex = QStringLiteral("alex.morgan@northbridge.example");
    const QString description = QStringLiteral("Isolation valve seized on the return.");
    const auto showIssues = [&] {
        Ui().Tap(Ui().Get(AppResources::TitleIssues()));
        Ui().Get(AppResources::PlaceholderFilterIssues());
    };
    // The project's list, row by row: the rows below the fold have no delegate to find.
    const auto rows = [&](const QString& identifier) {
        int count = 0;
        for (auto* page :
             Ui().FindAll([](QQuickItem& item) { return item.inherits("Vontarel::Views::Issues::IssueListPage"); }))
            if (auto* list = page->property("viewModel").value<ViewModels::IssueListViewModel*>())
                for (const QObject* row : list->Items()->Items())
                    count += row->property("issueIdentifier").toString() == identifier ? 1 : 0;
        return count;
    };
    const auto raised = [&]() -> std::shared_ptr<Models::Issue> {
        for (const auto& issue : *Records()->Project()->Issues)
            if (issue->IssueDescription == description)
                return issue;
        return nullptr;
    };

    OpenHospital(alex);
    const QString prefix = Records()->Project()->IssuePrefix;
    showIssues();
    server.SetOffline(true);
    Ui().Tap(Control(AppResources::ButtonAddIssue()));
    Ui().Get(AppResources::ButtonSelectFile());
    Choose(AppResources::LabelPriority(), "High");
    Ui().Tap(Reveal(AppResources::LabelDescription()));
    Ui().Type(description);
    Choose(AppResources::LabelInitialStatus(), "Open");
    Choose(AppResources::LabelAssignedTo(), alex);
    Ui().Tap(Reveal(Control(AppResources::ButtonSelectFile())));
    Pick("valve.jpg");
    Ui().Get("valve.jpg");
    Ui().Tap(Control(AppResources::ButtonAddIssue()));
    // The store asks whether to go on telling that the device is offline; the form waits under the question.
    Ui().Tap(Control(AppResources::ButtonNo()));
    ASSERT_TRUE(Ui().WaitUntil([&] { return Forms() == 0 && app->Shell().Popups().IsEmpty(); }));
    // Until the server numbers it, the issue goes by the project's prefix.
    ASSERT_TRUE(Ui().WaitUntil([&] { return rows(prefix) == 1; }));

    server.SetOffline(false);
    ASSERT_TRUE(Await(app->Context().Store().SyncChangesWithServerAsync()));
    const auto synced = raised();
    ASSERT_TRUE(synced);
    ASSERT_GT(synced->Id, 0);
    const QString identifier = synced->IssueIdentifier;
    EXPECT_NE(identifier, prefix);
    EXPECT_TRUE(Ui().WaitUntil([&] { return rows(identifier) == 1 && rows(prefix) == 0; }));
    ASSERT_TRUE(synced->Files);
    EXPECT_EQ(synced->Files->size(), 1);

    // On the stored copy after a restart: one row, and a save goes to the server's id.
    Restart();
    app->WaitForProjectList();
    app->OpenProject(Hospital);
    showIssues();
    ASSERT_TRUE(Ui().WaitUntil([&] { return rows(identifier) == 1; }));
    EXPECT_EQ(rows(prefix), 0);
    const auto stored = raised();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Id, synced->Id);
    ASSERT_TRUE(stored->Files);
    EXPECT_EQ(stored->Files->size(), 1);
    // It stands last, below the fold: the search brings it up.
    Ui().Tap(Ui().Get(AppResources::PlaceholderFilterIssues()));
    Ui().Type(identifier);
    app->Tap(identifier);
    server.ClearRequests();
    auto& popups = app->Shell().Popups();
    QQuickItem* respondent = nullptr;
    ASSERT_TRUE(Ui().WaitUntil([&] {
        const auto found = Ui().FindAll(
            [](QQuickItem& item) { return item.objectName() == "RespondentStatus" && UiDriver::IsShown(item); });
        respondent = found.value(0);
        return respondent != nullptr;
    }));
    Ui().Tap(*respondent);
    ASSERT_TRUE(Ui().WaitUntil(
        [&] { return popups.Top() && popups.Top()->CurrentState() == Controls::PopupPage::State::Open; }));
    auto* editor = popups.Top();
    Ui().Tap(Ui().Get(editor->property("fieldName").toString(), editor));
    Ui().Tap(Ui().Get("NA"));
    Ui().Tap(Ui().Get(AppResources::ButtonSave(), editor));
    const QString route = QString("api/issues/%1").arg(stored->Id);
    EXPECT_TRUE(Ui().WaitUntil([&] {
        for (const auto request : server.Requests())
            if (request.toObject()["method"].toString() == "PUT"
                && request.toObject()["path"].toString().endsWith(route))
                return true;
        return false;
    })) << "no save to "
        << route.toStdString();
    // The stamps show once the save has ended; the app is not left with it under way.
    EXPECT_TRUE(Ui().WaitUntil([&] {
        const auto found = Ui().FindAll([](QQuickItem& item) { return item.objectName() == "LastRespondentEditBy"; });
        return !found.isEmpty() && found.first()->property("value").toString() == alex;
    }));
}

TEST_F(AddIssueScreens, TheHoursEntryHoldsOnlyANumberAndTheDueDateOpensItsEditor)
{
    OpenHospital();
    auto& form = OpenForm();
    const QString hours = AppResources::LabelEstimatedHours();
    Retype(hours, ".");
    EXPECT_EQ(EntryText(hours), "0.");
    EXPECT_EQ(form.Hours(), 0);
    Retype(hours, "1.5");
    EXPECT_EQ(form.Hours(), 1.5);
    // What is no number stays as typed, no keystroke dropped, and holds no hours rather than a number never typed.
    Retype(hours, "1.5x-");
    EXPECT_EQ(EntryText(hours), "1.5x-");
    EXPECT_FALSE(form.Hours());
    Retype(hours, "");
    EXPECT_EQ(EntryText(hours), "");
    EXPECT_FALSE(form.Hours()) << "an emptied entry holds no hours";

    auto& popups = app->Shell().Popups();
    Ui().Tap(Reveal(Control(AppResources::LabelDueDate())));
    ASSERT_TRUE(Ui().WaitUntil(
        [&] { return popups.Top() && popups.Top()->CurrentState() == Controls::PopupPage::State::Open; }));
    Ui().Screenshot("add-issue-due-date");
    Ui().Tap(Ui().Get(AppResources::ButtonCancel(), popups.Top()));
    ASSERT_TRUE(Ui().WaitUntil([&] { return popups.IsEmpty(); }));

    Ui().Tap(Control(AppResources::ButtonCancel()));
    ASSERT_TRUE(Ui().WaitUntil([&] { return Forms() == 0; }));
}

// In a small window the fields after the description lie below the form's edge: Tab from the description goes on
// to each of them, scrolled into view, and Shift+Tab comes back; no tab character is typed into the text.
TEST_F(AddIssueScreens, TabFromTheDescriptionReachesEachFieldAfterItScrolledIntoView)
{
    OpenHospital();
    auto& form = OpenForm();
    Ui().Resize({800, 600});
    Ui().Tap(Reveal(AppResources::LabelDescription()));
    Ui().Type("Leak at the flange");
    QQuickItem* scroll = nullptr;
    for (QQuickItem* each = Ui().Window().activeFocusItem(); each; each = each->parentItem())
        if (each->inherits("QQuickFlickable"))
            scroll = each;
    ASSERT_TRUE(scroll);
    const auto place
        = [&](QQuickItem& item) { return item.mapRectToItem(scroll, {0, 0, item.width(), item.height()}); };
    const auto focusedName = [&] {
        const QQuickItem* item = Ui().Window().activeFocusItem();
        return item ? UiDriver::AccessibleName(*item) : QString();
    };
    ASSERT_GT(place(Ui().Get(AppResources::LabelEstimatedHours())).top(), scroll->height()) << "hidden at the start";

    const QStringList after{AppResources::LabelInitialStatus(), AppResources::LabelAssignedTo(),
                            AppResources::LabelDueDate(), AppResources::LabelEstimatedHours()};
    for (const QString& field : after) {
        Ui().Press(Qt::Key_Tab);
        Ui().Settle();
        ASSERT_EQ(focusedName(), field);
        const QRectF box = place(*Ui().Window().activeFocusItem());
        EXPECT_GE(box.top(), 0) << field.toStdString();
        EXPECT_LE(box.bottom(), scroll->height()) << field.toStdString();
    }
    Ui().Screenshot("add-issue-tab-to-hours");
    for (qsizetype back = after.size() - 2; back >= 0; --back) {
        Ui().Press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(focusedName(), after[back]);
    }
    Ui().Press(Qt::Key_Tab, Qt::ShiftModifier);
    Ui().Settle();
    EXPECT_EQ(focusedName(), AppResources::LabelDescription());
    EXPECT_GE(place(*Ui().Window().activeFocusItem()).top(), 0);
    EXPECT_EQ(form.Description(), "Leak at the flange");
    Ui().Resize({1280, 800});
}

// A point is a decimal point in every language; where the desktop's language writes a decimal comma, "2,5" typed
// key by key is two and a half hours too, on the wire and in the device's row, never 25.
TEST_F(AddIssueScreens, InTheUsersLanguageHoursTypedWithItsDecimalMarkAreSavedAsThatNumber)
{
    OpenHospital();
    const QString description = QStringLiteral("Expansion vessel pressure low.");
    auto& form = OpenForm();
    Choose(AppResources::LabelPriority(), "High");
    Ui().Tap(Reveal(AppResources::LabelDescription()));
    Ui().Type(description);
    Choose(AppResources::LabelInitialStatus(), "Open");
    Choose(AppResources::LabelAssignedTo(), "kim.tanaka@ardentcontrols.example");
    ExpectHoursTypedInTheUsersDecimalMark(form, {FormPage, AppResources::ButtonAddIssue(),
                                                 AppResources::ErrorHoursRequired(), "/api/issues/AddToSystem/",
                                                 "Issues", "IssueDescription = '" + description + "'"});
}

} // namespace
} // namespace Vontarel::Testing
