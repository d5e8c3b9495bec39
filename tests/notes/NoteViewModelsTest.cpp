/*
 * Tests the view models of the note list, the note's tabs and its details against the open demo
 * project, without a window. Most changes are sent as messages on the context's hub; the shared
 * project records take them up, and the tests read the outcome from the list's item model through
 * its roles. List and details work on the same Note objects, so an edit made through one shows in
 * the other. The dialogs and navigator members are given answers beforehand and keep what the view
 * models asked of them.
 */
#include "Client/CompaniesClient.h"
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "ProjectsFixture.h"
#include "Resx/AppResources.h"
#include "ViewModels/Notes/NoteDetailsViewModel.h"
#include "ViewModels/Notes/NoteListViewModel.h"
#include "ViewModels/Notes/NoteTabViewModel.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QFile>

namespace Vontarel::Testing {
namespace {

using namespace Models;
using Converters::ParentEntityType;
using Messaging::EntityAddedMessage;
using Messaging::EntityDeletedMessage;
using Messaging::EntityUpdatedMessage;
using ViewModels::EditOutcome;
using ViewModels::NoteDetailsViewModel;
using ViewModels::NoteItems;
using ViewModels::NoteListViewModel;
using ViewModels::NoteTabViewModel;
namespace MessageIds = Messaging::MessageIds;

// Opens the demo project for one user. The email decides what that user may do, and
// GuestNoteRightsTest passes others through the constructor.
class NoteViewModelsTest : public ProjectsTest
{
protected:
    explicit NoteViewModelsTest(const QString& email = "sam.okafor@northbridge.example")
        : ProjectsTest(email)
    {
        // Opening in the constructor means that the records are there for the test body and for
        // the constructor of a derived fixture.
        Open();
    }

    /// The demo issue whose note, by Lee, has a photo.
    std::shared_ptr<Issue> FilterIssue() const { return IssueWithNoteBy("lee.brennan@ardentcontrols.example"); }

    // Returns the first issue with a note by that author. Without one it records a failure and
    // returns null, so callers that can go on must check the result.
    std::shared_ptr<Issue> IssueWithNoteBy(const QString& author) const
    {
        for (const auto& issue : *records->Project()->Issues)
            for (const auto& note : issue->Notes.value_or(QList<std::shared_ptr<Note>>()))
                if (note->EnteredByEmail == author)
                    return issue;
        // The fatal assertions of GoogleTest need a function that returns void, so this one
        // records the failure and leaves stopping to the caller.
        ADD_FAILURE() << "no issue has a note by " << author.toStdString();
        return nullptr;
    }

    // Searches the issue that IssueWithNoteBy chose, so for one author both helpers speak of the
    // same issue. The result is the shared record itself, not a copy.
    std::shared_ptr<Note> NoteBy(const QString& author) const
    {
        const auto issue = IssueWithNoteBy(author);
        // A missing issue is replaced by an empty list, which leads to the null result. The
        // failure has been recorded by then.
        for (const auto& note :
             issue ? issue->Notes.value_or(QList<std::shared_ptr<Note>>()) : QList<std::shared_ptr<Note>>())
            if (note->EnteredByEmail == author)
                return note;
        return nullptr;
    }

    // Builds a note that nothing knows yet. The id stays 0 for a note that the store will number,
    // and tests that announce a note directly pass one of their own.
    std::shared_ptr<Note> NewNote(const std::shared_ptr<Issue>& issue, const QString& text, int id = 0)
    {
        auto note = std::make_shared<Note>();
        note->Id = id;
        note->IssueId = issue->Id;
        note->NoteText = text;
        return note;
    }

    // Tells the hub about the note without going through the store or the server, so neither of
    // them knows a note that was only announced.
    void Announce(const std::shared_ptr<Note>& note)
    {
        context->Hub().Send<EntityAddedMessage, std::shared_ptr<Note>>(MessageIds::NoteAdded, note);
    }

    // Reads the rows as a view would, so the texts come in their one-line form and in row order.
    static QStringList Texts(const NoteItems& items)
    {
        QStringList texts;
        for (int row = 0; row < items.rowCount(); ++row)
            texts.append(items.data(items.index(row), NoteItems::TextRole).toString());
        return texts;
    }
};

TEST_F(NoteViewModelsTest, ConstructorsCheckTheParentOfTheirTypeAndRefuseOtherTypes)
{
    const auto issue = FilterIssue();
    const auto note = issue->Notes->first();
    // The class name takes the place of %1, since each view model names itself in the message.
    const QString unsupported = "Unsupported ParentEntityType passed to %1 constructor.";
    // Each case holds a label, the construction to try, the argument that is to blame and the
    // message. The argument is empty where the parent type itself is refused. With the Task type
    // an issue is passed along, to show that it does not make up for the missing task.
    const std::vector<Refusal> cases{
        {"list, issue missing",
         [&] { NoteListViewModel(Screen(), records, ParentEntityType::Issue, nullptr, nullptr); }, "issue",
         "Issue may not be null if type is issue."},
        {"list, task missing", [&] { NoteListViewModel(Screen(), records, ParentEntityType::Task, issue, nullptr); },
         "task", "Task may not be null if type is task."},
        {"list, note parent", [&] { NoteListViewModel(Screen(), records, ParentEntityType::Note, issue, nullptr); }, "",
         unsupported.arg("NoteListViewModel")},
        {"list, system parent",
         [&] { NoteListViewModel(Screen(), records, ParentEntityType::System, nullptr, nullptr); }, "",
         unsupported.arg("NoteListViewModel")},
        {"tab, sub-system parent",
         [&] { NoteTabViewModel(Screen(), records, note, ParentEntityType::SubSystem, issue, nullptr); }, "",
         unsupported.arg("NoteTabViewModel")},
        {"details, task missing",
         [&] { NoteDetailsViewModel(Screen(), records, note, ParentEntityType::Task, issue, nullptr); }, "task",
         "Task may not be null if type is task."},
        {"details, note parent",
         [&] { NoteDetailsViewModel(Screen(), records, note, ParentEntityType::Note, issue, nullptr); }, "",
         unsupported.arg("NoteDetailsViewModel")},
    };
    ExpectRefused(cases);

    // What is accepted: an issue list without a task, a tab without any parent, each with the texts of its kind.
    NoteListViewModel list(Screen(), records, ParentEntityType::Issue, issue, nullptr);
    EXPECT_EQ(list.Title(), "Issue Notes");
    EXPECT_EQ(list.ParentId(), issue->Id);
    // A project list needs neither an issue nor a task, as its parent is the project of the
    // records.
    EXPECT_EQ(NoteListViewModel(Screen(), records, ParentEntityType::Project, nullptr, nullptr).Title(),
              "Project Notes");
    NoteTabViewModel tab(Screen(), records, note, ParentEntityType::Task, nullptr, nullptr);
    EXPECT_EQ(tab.NavBarTitle(), "Note");
    NoteDetailsViewModel details(Screen(), records, note, ParentEntityType::Issue, issue, nullptr);
    EXPECT_EQ(details.Title(), "Note Details");
    // Only the parent that belongs to the given type is filled in.
    EXPECT_EQ(details.Parent().Project, nullptr);
    EXPECT_EQ(details.Parent().Issue, issue);
}

TEST_F(NoteViewModelsTest, RowsShowTheNoteOnOneLineInTheProjectsZone)
{
    // The zone is set on the project record and on the context alike, and before the list is
    // built.
    records->Project()->ProjectTimeZone = "Eastern Standard Time";
    context->Project().SetProjectTimeZone("Eastern Standard Time");
    const auto issue = FilterIssue();
    // Holds the three kinds of line break. Each becomes one space, and the pair \r\n counts as a
    // single break, which gives "Four words in lines".
    auto note = NewNote(issue, "Four\r\nwords\rin\nlines", 990101);
    note->EnteredByEmail = "sam.okafor@northbridge.example";
    // The zone observes daylight saving in July and is then four hours behind UTC, so 16:05:09
    // becomes 12:05:09 PM. With the winter offset of five hours it would read 11:05:09 AM.
    note->EnteredDate = DateTime::FromQDateTime(QDateTime(QDate(2024, 7, 1), QTime(16, 5, 9), QTimeZone::utc()));
    Announce(note);
    auto blank = NewNote(issue, " \r\n ", 990102);
    Announce(blank);

    NoteListViewModel list(Screen(), records, ParentEntityType::Issue, issue, nullptr);
    const auto& items = *list.Items();
    // IndexOf gives -1 for a note that is not listed, hence the check before the row is used.
    const auto row = items.IndexOf(*note);
    ASSERT_GE(row, 0);
    const auto at = [&](int role) { return items.data(items.index(row), role); };
    EXPECT_EQ(at(NoteItems::TextRole).toString(), "Four words in lines");
    EXPECT_EQ(at(NoteItems::EnteredByRole).toString(), "sam.okafor@northbridge.example");
    EXPECT_EQ(at(NoteItems::EnteredDateRole).toString(), "Jul 1, 2024 12:05:09 PM");
    EXPECT_EQ(at(NoteItems::LastEditRole).toString(), "");
    EXPECT_FALSE(at(NoteItems::HasFilesRole).toBool());
    // A text of nothing but white space is passed on unchanged, line break included.
    EXPECT_EQ(items.data(items.index(items.IndexOf(*blank)), NoteItems::TextRole).toString(), " \r\n ");

    // The details keep the text as written.
    NoteDetailsViewModel details(Screen(), records, note, ParentEntityType::Issue, issue, nullptr);
    EXPECT_EQ(details.Text(), "Four\r\nwords\rin\nlines");
}

TEST_F(NoteViewModelsTest, TheListFollowsAddedUpdatedAndDeletedNotesOfItsParentOnly)
{
    const auto issue = FilterIssue();
    NoteListViewModel list(Screen(), records, ParentEntityType::Issue, issue, nullptr);
    // Checks the model's signals and indexes at every change and aborts the run on the first
    // inconsistency, so a wrong insertion or removal fails even where the row counts below would
    // match.
    QAbstractItemModelTester tester(list.Items(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const auto& items = *list.Items();
    const int before = items.rowCount();
    ASSERT_GE(before, 1);
    const auto photoNote = NoteBy("lee.brennan@ardentcontrols.example");
    // The row number stays valid through the test, because new notes are appended below it.
    const int photoRow = items.IndexOf(*photoNote);
    ASSERT_GE(photoRow, 0);
    ASSERT_TRUE(items.data(items.index(photoRow), NoteItems::HasFilesRole).toBool());

    // A note of this issue is appended once, however often it is announced; one of another issue is not shown.
    const auto added = NewNote(issue, "Bags arrived", 990201);
    Announce(added);
    // The copy is another object with the same id, which shows that notes are told apart by id and
    // not by address.
    Announce(std::make_shared<Note>(*added));
    Announce(added);
    // Ends as the last issue that is not this one, so the demo project must have at least two.
    std::shared_ptr<Issue> other;
    for (const auto& candidate : *records->Project()->Issues)
        if (candidate != issue)
            other = candidate;
    Announce(NewNote(other, "Elsewhere", 990202));
    EXPECT_EQ(items.rowCount(), before + 1);
    EXPECT_EQ(Texts(items).last(), "Bags arrived");

    // An update without child lists changes the text, and the row keeps its files glyph.
    auto copy = std::make_shared<Note>(*photoNote);
    // An absent list means that the update says nothing about files. The text is changed on a copy
    // because writing to the shared record would alter the row's data even if the message were
    // ignored.
    copy->Files.reset();
    copy->NoteText = "Bags ordered again";
    context->Hub().Send<EntityUpdatedMessage, std::shared_ptr<Note>>(MessageIds::NoteUpdated, copy);
    EXPECT_EQ(items.data(items.index(photoRow), NoteItems::TextRole).toString(), "Bags ordered again");
    EXPECT_TRUE(items.data(items.index(photoRow), NoteItems::HasFilesRole).toBool());

    // A file added to the new note gives its row the glyph.
    auto file = std::make_shared<File>();
    file->Id = 990203;
    file->FileName = "bags.jpg";
    file->FilePath = "note990201/bags.jpg";
    file->NoteId = added->Id;
    context->Hub().Send<EntityAddedMessage, std::shared_ptr<File>>(MessageIds::FileAdded, file);
    EXPECT_TRUE(items.data(items.index(items.IndexOf(*added)), NoteItems::HasFilesRole).toBool());

    // A deleted note's row goes.
    context->Hub().Send<EntityDeletedMessage, int>(MessageIds::NoteDeleted, added->Id);
    // The removal waits until the current turn is over, so the event loop has to run before the
    // rows are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(items.rowCount(), before);
    // The local pointer keeps the note alive, so it can still be looked up after its row has gone.
    EXPECT_EQ(items.IndexOf(*added), -1);
}

TEST_F(NoteViewModelsTest, AnOfflineNoteKeepsItsOneRowAndItsGlyphThroughTheSync)
{
    const auto issue = FilterIssue();
    NoteListViewModel list(Screen(), records, ParentEntityType::Issue, issue, nullptr);
    QAbstractItemModelTester tester(list.Items(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const auto& items = *list.Items();

    server.SetOffline(true);
    auto note = NewNote(issue, "Written offline");
    // The store's result replaces the local pointer, as it is the record that carries the
    // temporary id. The file below needs that id, so the note has to be stored first.
    note = Await(context->Store().AddNoteAsync(note, true));
    const QString path = home.filePath("offline.jpg");
    QFile local(path);
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    local.write(QByteArray(1000, 'j'));
    local.close();
    auto file = std::make_shared<File>();
    file->FileName = "offline.jpg";
    file->FilePath = path;
    file->NoteId = note->Id;
    file = Await(context->Store().AddFileAsync(file, true));
    // The file is attached before the note is announced, so the row arrives with its glyph.
    note->Files.emplace({file});
    Announce(note);
    const int rows = items.rowCount();
    const int row = items.IndexOf(*note);
    ASSERT_EQ(row, rows - 1);
    const int temporary = note->Id;

    server.SetOffline(false);
    ASSERT_TRUE(Await(context->Store().SyncChangesWithServerAsync()));
    // Delivers what the synchronisation left in the event queue before the list is compared.
    QCoreApplication::processEvents();
    EXPECT_NE(note->Id, temporary);
    EXPECT_EQ(items.rowCount(), rows);
    // Compares pointers: the row must hold the very object from before, though its id has changed.
    EXPECT_EQ(items.At(row)->Note(), note);
    EXPECT_EQ(Texts(items).count("Written offline"), 1);
    EXPECT_TRUE(items.data(items.index(row), NoteItems::HasFilesRole).toBool());
    EXPECT_FALSE(file->FilePath.startsWith(home.path()));

    // Opening the row hands the tabs the very record.
    list.open(row);
    ASSERT_EQ(navigator.Pages.size(), 1);
    EXPECT_EQ(navigator.Pages.last().Page, App::Pages::NoteTab);
    // Pointers again, so a page handed an equal copy would fail here.
    EXPECT_EQ(navigator.Pages.last().Inputs["note"].value<std::shared_ptr<Note>>(), note);
    EXPECT_EQ(navigator.Pages.last().Inputs["issue"].value<std::shared_ptr<Issue>>(), issue);
    list.addNote();
    EXPECT_EQ(navigator.Pages.last().Page, App::Pages::AddNote);
    // The parent type travels as a plain int and has to be cast back by the page that receives it.
    EXPECT_EQ(navigator.Pages.last().Inputs["parentType"].toInt(), int(ParentEntityType::Issue));
}

TEST_F(NoteViewModelsTest, AnEditedTextIsSavedAnnouncedAndShownByTheRow)
{
    const auto issue = FilterIssue();
    const auto note = NoteBy("lee.brennan@ardentcontrols.example");
    NoteListViewModel list(Screen(), records, ParentEntityType::Issue, issue, nullptr);
    NoteDetailsViewModel details(Screen(), records, note, ParentEntityType::Issue, issue, nullptr);
    EXPECT_TRUE(details.CanEdit());

    server.ClearRequests();
    // The answer must be waiting before the edit starts, because EditAsync asks for it while it
    // runs.
    dialogs.Answer(QString("Bags delivered\nand fitted"));
    EXPECT_EQ(Await(details.EditAsync("NoteText")), EditOutcome::Saved);
    EXPECT_EQ(note->NoteText, "Bags delivered\nand fitted");
    EXPECT_EQ(details.LastEditBy(), "sam.okafor@northbridge.example");
    EXPECT_FALSE(details.LastEdit().isEmpty());
    // One save sends exactly one request, addressed to this note.
    EXPECT_EQ(Requests("PUT", QString("api/notes/%1").arg(note->Id)).size(), 1);
    const auto& items = *list.Items();
    EXPECT_EQ(items.data(items.index(items.IndexOf(*note)), NoteItems::TextRole).toString(),
              "Bags delivered and fitted");

    // The same text again sends nothing.
    server.ClearRequests();
    // Compared with the stored text, line break included, and found equal before anything is sent.
    EXPECT_EQ(Await(details.SetTextAsync("Bags delivered\nand fitted")), EditOutcome::Unchanged);
    EXPECT_TRUE(Requests("PUT", "").isEmpty());
}

TEST_F(NoteViewModelsTest, ARefusedSavePutsTheTextBack)
{
    const auto issue = FilterIssue();
    // A note that neither the server nor the store knows: nobody keeps its change.
    const auto note = NewNote(issue, "Unknown everywhere", 990301);
    Announce(note);
    NoteDetailsViewModel details(Screen(), records, note, ParentEntityType::Issue, issue, nullptr);
    EXPECT_EQ(Await(details.SetTextAsync("Changed")), EditOutcome::Restored);
    EXPECT_EQ(note->NoteText, "Unknown everywhere");
    // Not only the text but also the edit stamp goes back, here to none at all. Otherwise the note
    // would claim an edit that nobody kept.
    EXPECT_FALSE(note->LastEdit);
    // The user is told exactly once.
    EXPECT_EQ(dialogs.Messages, QStringList{Resx::AppResources::ErrorChangeNotSaved()});
}

// The parameters are the user signed in, the author of the note and whether that user may edit it.
// WithParamInterface is added here because the base fixture takes no parameters.
class GuestNoteRightsTest : public NoteViewModelsTest,
                            public testing::WithParamInterface<std::tuple<const char*, const char*, bool>>
{
protected:
    // GoogleTest sets the parameter before it creates the fixture, so GetParam can already be used
    // to choose the user.
    GuestNoteRightsTest()
        : NoteViewModelsTest(std::get<0>(GetParam()))
    {
        // Runs after the base constructor has opened the project, and before the test body creates
        // the view model that judges the rights.
        StoreCompanies();
    }
};

TEST_P(GuestNoteRightsTest, AGuestEditsTheirOwnNotesAndTheirColleaguesWhereTheCompanyShares)
{
    const auto [user, author, may] = GetParam();
    const auto note = NoteBy(author);
    ASSERT_TRUE(note);
    NoteDetailsViewModel details(Screen(), records, note, ParentEntityType::Issue, IssueWithNoteBy(author), nullptr);
    EXPECT_EQ(details.CanEdit(), may);
    if (!may) {
        // An answer lies ready, so the text would change if the editor opened. The empty list of
        // editors shows that the refusal comes before the user is asked anything.
        dialogs.Answer(QString("Guest text"));
        EXPECT_EQ(Await(details.EditAsync("NoteText")), EditOutcome::Unchanged);
        EXPECT_TRUE(dialogs.Editors.isEmpty());
    }
}

// The first row is the default user of the tests above, who may edit a guest's note. The second is
// a guest's own note. The other three set guests against notes by others: allowed where the author
// belongs to the same company, refused where the company differs.
INSTANTIATE_TEST_SUITE_P(
    Roles, GuestNoteRightsTest,
    testing::Values(std::tuple{"sam.okafor@northbridge.example", "lee.brennan@ardentcontrols.example", true},
                    std::tuple{"priya.nair@kesslerelectric.example", "priya.nair@kesslerelectric.example", true},
                    std::tuple{"priya.nair@kesslerelectric.example", "lee.brennan@ardentcontrols.example", false},
                    std::tuple{"kim.tanaka@ardentcontrols.example", "lee.brennan@ardentcontrols.example", true},
                    std::tuple{"kim.tanaka@ardentcontrols.example", "priya.nair@kesslerelectric.example", false}));

} // namespace
} // namespace Vontarel::Testing
