#include "Client/TasksClient.h"
#include "Controls/Popups/PopupStack.h"
#include "ScreensFixture.h"
#include "ViewModels/Shared/ProjectRecords.h"
#include "Views/Shell/PageStack.h"
#include "Views/Shell/WindowScreen.h"

#include <algorithm>
#include <utility>

namespace Vontarel::Testing {
namespace {

const QString Hospital = QStringLiteral("St Aldhelm Hospital \u2013 Plant Room Upgrade");
const QString Harbour = QStringLiteral("Harbour Point Office Fit-Out, Levels 3\u20135");
const QString School = QStringLiteral("Riverside Primary School \u2013 Controls Retrofit");

class ProjectListScreen : public ScreensTest
{
protected:
    /// Opens the hospital and edits a task's description offline, then starts the app again: the project list
    /// shows the hospital alone, with its sync button.
    void KeepAChangeWaiting()
    {
        app->Tap(Hospital);
        app->Ui().Get(AppResources::TitleWork());
        const auto project = Await(app->Context().Store().GetProjectAsync(app->Context().Project().ProjectId()));
        ASSERT_TRUE(project && project->Worklist && !project->Worklist->isEmpty());
        server.SetOffline(true);
        auto task = std::make_shared<Models::Task>(*project->Worklist->first());
        task->TaskDescription += " (checked)";
        EXPECT_TRUE(Await(app->Context().Facade().Tasks().UpdateAsync(task, false)));
        app->Tap(AppResources::ButtonNo());
        server.SetOffline(false);
        Restart();
        app->WaitForProjectList();
    }

    /// The left and right edges, in the window, of the columns in which the project's row writes its texts and
    /// its badge's glyph; the sync button's number is not one of them.
    QList<std::pair<qreal, qreal>> TextColumns(const QString& project)
    {
        auto& row = app->Ui().Get(project);
        const auto texts = app->Ui().FindAll(
            [&](QQuickItem& item) {
                if (!item.inherits("QQuickText") || item.property("text").toString().isEmpty())
                    return false;
                for (auto* above = item.parentItem(); above && above != &row; above = above->parentItem())
                    if (above->inherits("QQuickAbstractButton"))
                        return false;
                return true;
            },
            &row);
        QList<std::pair<qreal, qreal>> columns;
        for (auto* text : texts) {
            const QRectF box = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
            if (!columns.contains(std::pair(box.left(), box.right())))
                columns.append({box.left(), box.right()});
        }
        std::sort(columns.begin(), columns.end());
        return columns;
    }
};

TEST_F(ProjectListScreen, ListsTheProjectsFiltersThemAndOpensOneOnItsTabs)
{
    Start();
    SignIn();
    for (const QString& name : {Hospital, Harbour, School})
        app->Ui().Get(name);
    app->Ui().Screenshot("project-list");

    app->Enter(AppResources::PlaceholderFilterProjects(), "HARBOUR");
    ASSERT_TRUE(app->Ui().WaitUntil([&] { return !app->Ui().Find(Hospital); }));
    EXPECT_TRUE(app->Ui().Find(Harbour));
    EXPECT_FALSE(app->Ui().Find(School));
    app->Ui().Press(Qt::Key_A, Qt::ControlModifier);
    app->Ui().Press(Qt::Key_Backspace);
    app->Ui().Get(School);
    // The bar's own button empties it too.
    app->Ui().Type("riverside");
    ASSERT_TRUE(app->Ui().WaitUntil([&] { return !app->Ui().Find(Hospital); }));
    app->Tap(AppResources::ButtonClearSearch());
    app->Ui().Get(Hospital);
    EXPECT_FALSE(app->Ui().Find(AppResources::ButtonClearSearch()));

    app->Tap(Hospital);
    app->Ui().Get(AppResources::TitleSystems());
    EXPECT_TRUE(app->Ui().Find(AppResources::TitleWork()));
    EXPECT_TRUE(app->Ui().Find(AppResources::TitleIssues()));
    // The download's busy dialog has closed itself; the header names the project, which is the open one now.
    ASSERT_TRUE(app->Ui().WaitUntil([&] { return app->Shell().Popups().IsEmpty(); }));
    EXPECT_FALSE(app->Ui().FindAll(Hospital).isEmpty());
    const auto stored = Await(app->Context().Store().GetLocalProjectListAsync(false));
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first()->Name, Hospital);
    EXPECT_EQ(app->Context().Project().ProjectId(), stored.first()->Id);
    app->Ui().Screenshot("project-tabs");

    app->Tap(AppResources::ButtonBack());
    app->Ui().Get(Harbour);
}

// Return opens the framed row of each list, as Space and a tap do: a project, a group and a system of the tree, an
// issue and its note, a work group and its task.
TEST_F(ProjectListScreen, ReturnOpensTheFramedRowOfEachList)
{
    Start();
    SignIn();
    const auto focusedName = [&] {
        const QQuickItem* item = Ui().Window().activeFocusItem();
        return item ? UiDriver::AccessibleName(*item) : QString();
    };
    const auto open = [&](const QString& row) {
        for (int tab = 0; tab < 60 && focusedName() != row; ++tab)
            Ui().Press(Qt::Key_Tab);
        ASSERT_EQ(focusedName(), row);
        ASSERT_TRUE(Ui().Window().activeFocusItem()->property("visualFocus").toBool());
        Ui().Press(Qt::Key_Return);
    };
    const auto rows = [&](const QString& type) {
        QStringList shown;
        EXPECT_TRUE(Ui().WaitUntil([&] { return !(shown = ShownRows(type)).isEmpty(); })) << type.toStdString();
        return shown;
    };
    const auto back = [&] { app->Tap(AppResources::ButtonBack()); };

    open(Hospital);
    Ui().Get(AppResources::TitleSystems());
    ASSERT_TRUE(Ui().WaitUntil([&] { return app->Shell().Popups().IsEmpty(); }));
    open("Chilled Water");
    Ui().Get("CH-1 Chiller");
    open("CH-1 Chiller");
    Ui().Get(AppResources::TitleOverview());
    back();

    ChooseTab(AppResources::TitleIssues());
    QString answered;
    for (const auto& issue : *Records()->Project()->Issues)
        if (issue->Notes && !issue->Notes->isEmpty() && answered.isEmpty())
            answered = issue->IssueIdentifier;
    ASSERT_TRUE(rows("IssueRow").contains(answered));
    open(answered);
    Ui().Get(AppResources::TitleIssueDetails());
    ChooseTab(AppResources::TitleIssueNotes());
    open(rows("NoteRow").first());
    Ui().Get(AppResources::TitleNoteDetails());
    back();
    back();

    ChooseTab(AppResources::TitleWork());
    open(rows("WorkGroupRow").first());
    open(rows("WorkListRow").first());
    Ui().Get(AppResources::TitleWorkNotes());
    Ui().Screenshot("task-opened-by-return");
}

TEST_F(ProjectListScreen, WithTheServerDownAndNothingStoredATapShowsTheDownloadErrorAndTheListStays)
{
    Start();
    SignIn();
    app->Ui().Get(Harbour);
    server.SetOffline(true);
    app->Tap(Harbour);
    const QString error = Format(AppResources::LabelTextDownloadingProjectError(), Harbour);
    ASSERT_TRUE(app->Ui().WaitUntil([&] { return app->Shows(error); }));
    app->Ui().Screenshot("project-download-error");
    app->Dismiss(error);
    // The busy dialog went with the download; the list is still the page on show.
    EXPECT_TRUE(app->Ui().WaitUntil([&] { return app->Shell().Popups().IsEmpty(); }));
    EXPECT_FALSE(app->Ui().Find(AppResources::TitleSystems()));
    EXPECT_TRUE(device.Log().contains("Error downloading project " + Harbour));

    server.SetOffline(false);
    app->Tap(Harbour);
    app->Ui().Get(AppResources::TitleSystems());
}

TEST_F(ProjectListScreen, APageThatDoesNotLoadOpensNothingAndTheAppCarriesOn)
{
    Start();
    SignIn();
    auto& stack = dynamic_cast<Views::Shell::PageStack&>(Views::Shell::Navigator());
    const auto before = stack.Pages();
    EXPECT_EQ(stack.Push(QStringLiteral("Shell/NoSuchPage")), 0U);
    EXPECT_EQ(stack.Pages(), before);
    EXPECT_TRUE(device.Log().contains("The page Shell/NoSuchPage could not be opened."));
    app->Tap(Hospital);
    app->Ui().Get(AppResources::TitleSystems());
}

TEST_F(ProjectListScreen, ARefusedSignInShowsOneNoticeThenTheLoginPage)
{
    Start();
    SignIn();
    server.ExpireTokens();
    app->Tap(AppResources::TitleMainMenu());
    app->Tap(AppResources::MenuItemLoadProjects());
    app->Dismiss(AppResources::LabelNotAuthorized());
    app->Ui().Get(AppResources::ButtonLogin());
    // The busy dialog went by itself; the notice was the only other popup.
    EXPECT_TRUE(app->Ui().WaitUntil([&] { return app->Shell().Popups().IsEmpty(); }));
}

TEST_F(ProjectListScreen, ARowsColumnsStandWhereTheyStoodOnceItsSyncButtonShows)
{
    const QList<QSize> sizes{{1280, 800}, {1024, 768}};
    Start();
    SignIn();
    QList<QList<std::pair<qreal, qreal>>> without;
    for (const QSize size : sizes) {
        app->Ui().Resize(size);
        without.append(TextColumns(Hospital));
        // The badge's glyph, the name and counts, then the status and date.
        EXPECT_EQ(without.last().size(), 3);
        app->Ui().Screenshot(QStringLiteral("project-list-%1x%2").arg(size.width()).arg(size.height()));
    }

    KeepAChangeWaiting();
    for (qsizetype at = 0; at < sizes.size(); ++at) {
        const QSize size = sizes[at];
        SCOPED_TRACE(size.width());
        app->Ui().Resize(size);
        auto& row = app->Ui().Get(Hospital);
        auto& sync = app->Ui().Get("1 " + AppResources::LabelUnsyncedChange(), &row);
        EXPECT_EQ(TextColumns(Hospital), without[at]);
        // The button keeps to its own column, right of the status and date and inside the row.
        const QRectF button = sync.mapRectToScene(sync.boundingRect());
        EXPECT_GE(button.left(), without[at].last().second);
        EXPECT_LE(button.right(), row.mapRectToScene(row.boundingRect()).right());
        EXPECT_GE(std::min(button.width(), button.height()), 44);
        app->Ui().Screenshot(QStringLiteral("project-list-unsynced-%1x%2").arg(size.width()).arg(size.height()));
    }
}

TEST_F(ProjectListScreen, WhileAChangeWaitsOnlyItsProjectIsListedAndItsButtonSendsIt)
{
    Start();
    SignIn();
    KeepAChangeWaiting();
    const QString button = "1 " + AppResources::LabelUnsyncedChange();
    // The row's red button, not the header's badge of the same name.
    auto& sync = app->Ui().Get(button, &app->Ui().Get(Hospital));
    EXPECT_FALSE(app->Ui().Find(Harbour));
    app->Ui().Screenshot("project-list-unsynced");

    // Return on the framed button inside the row does not open the project beneath it.
    for (int tab = 0; tab < 20 && app->Ui().Window().activeFocusItem() != &sync; ++tab)
        app->Ui().Press(Qt::Key_Tab);
    ASSERT_EQ(app->Ui().Window().activeFocusItem(), &sync);
    app->Ui().Press(Qt::Key_Return);
    app->Ui().Settle();
    EXPECT_FALSE(app->Ui().Find(AppResources::TitleSystems()));

    server.ClearRequests();
    app->Ui().Tap(sync);
    app->Dismiss(AppResources::LabelAllChangesSynced());
    // Closing the message loads the list again, from the server now that nothing waits.
    app->Ui().Get(Harbour);
    EXPECT_FALSE(app->Ui().Find(button));
    const auto sent = server.Requests();
    const auto put = std::find_if(sent.begin(), sent.end(), [](const QJsonValue& request) {
        return request["method"] == "PUT" && request["body"].toString().contains("(checked)");
    });
    EXPECT_NE(put, sent.end());
}

// Turkish lower-cases "I" to a dotless "ı": a letter typed in capitals still finds its name in small letters.
TEST_F(ProjectListScreen, InTheUsersLanguageTheSearchFindsANameWhateverTheCaseOfItsLetters)
{
    Start();
    SignIn();
    ExpectSearches(AppResources::PlaceholderFilterProjects(), [&] { return ShownRows("ProjectRow"); },
                   {{"fit-out", {Harbour}}, {"FIT-OUT", {Harbour}}, {"HOSPITAL", {Hospital}}});
    for (const QString& name : {Hospital, Harbour, School})
        app->Ui().Get(name);
}

} // namespace
} // namespace Vontarel::Testing
