/*
 * Checks the list of files kept for an issue, a task, a note or a project: which parents it
 * accepts, what it shows, who may add, and how it follows changes. Lists come from the fixture's
 * List() or straight from the constructor with a prepared parent. Additions and deletions arrive
 * as messages over the context's hub, so a list has to exist before a message is sent. The checks
 * then read names in order, recorded dialogs and the files left on disk.
 */
#include "FilesFixture.h"
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "Resx/AppResources.h"
#include "support/Printers.h"

#include <QFile>

namespace Vontarel::Testing {
namespace {

using Converters::ParentEntityType;
using Messaging::EntityAddedMessage;
using Messaging::EntityDeletedMessage;
using Resx::AppResources;
using ViewModels::FileListItemViewModel;
using ViewModels::FileListViewModel;
namespace MessageIds = Messaging::MessageIds;

class FileListTest : public FilesTest
{
protected:
    void AddFile(std::shared_ptr<Models::File> file)
    {
        context->Hub().Send<EntityAddedMessage, std::shared_ptr<Models::File>>(MessageIds::FileAdded, file);
    }
    /// A file of the filter issue, as another screen or the synchronisation pass announces it.
    std::shared_ptr<Models::File> IssueFile(int id, const QString& name)
    {
        auto file = std::make_shared<Models::File>();
        file->Id = id;
        file->FileName = name;
        file->FilePath = "blobs/" + name;
        // With only the issue's id set, the file counts as the issue's own; a test that wants a
        // note's file or a low-resolution copy changes the record before AddFile.
        file->IssueId = FilterIssue()->Id;
        return file;
    }
};

TEST_F(FileListTest, RefusesAMissingParentOrAKindWithoutFiles)
{
    struct Case
    {
        ParentEntityType Kind;
        bool WithRecords;
        QString Parameter; ///< empty for the unsupported kinds
        QString Message;
    };
    const Case cases[] = {
        {ParentEntityType::Issue, true, "issue", "Issue may not be null if type is issue."},
        {ParentEntityType::Task, true, "task", "Task may not be null if type is task."},
        {ParentEntityType::Note, true, "note", "Note may not be null if type is note."},
        {ParentEntityType::Project, false, "project", "Project may not be null if type is project."},
        {ParentEntityType::SubSystem, true, "",
         "Unsupported ParentEntityType passed to FileListViewModel constructor."},
        {ParentEntityType::System, true, "", "Unsupported ParentEntityType passed to FileListViewModel constructor."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Message.toStdString());
        // Every other parent is there: only the one of the kind counts.
        ViewModels::FileParent parent{test.Kind, FilterIssue(), PrestartTask(), DeliveryNote()};
        // Takes away just the parent that the kind asks for. A project has no field here: it comes
        // from the records, so its case passes null records instead.
        if (test.Kind == ParentEntityType::Issue)
            parent.Issue = nullptr;
        if (test.Kind == ParentEntityType::Task)
            parent.Task = nullptr;
        if (test.Kind == ParentEntityType::Note)
            parent.Note = nullptr;
        try {
            FileListViewModel list(Screen(), test.WithRecords ? records : nullptr, parent);
            ADD_FAILURE() << "made a list";
        } catch (const ArgumentError& error) {
            EXPECT_EQ(error.Parameter(), test.Parameter);
            EXPECT_EQ(error.Message(), test.Message);
        } catch (const Error& error) {
            // A case that names a parameter must not end here: the plain Error is for SubSystem
            // and System, whose parents are not what is wrong.
            EXPECT_TRUE(test.Parameter.isEmpty());
            EXPECT_EQ(error.Message(), test.Message);
        }
    }
}

TEST_F(FileListTest, NamesItsParentAndListsEachFileOnceWithoutLowResolutionCopies)
{
    struct Case
    {
        ParentEntityType Kind;
        QString Title;
        QString Photo;
    };
    const Case cases[] = {
        {ParentEntityType::Issue, "Issue Files", "ahu1-filter-bank.jpg"},
        {ParentEntityType::Task, "Work Files", "ch1-nameplate.jpg"},
        {ParentEntityType::Note, "Note Files", "filter-delivery-note.jpg"},
        {ParentEntityType::Project, "Project Files", "plant-room-overview.jpg"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Title.toStdString());
        const auto list = List(test.Kind);
        EXPECT_EQ(list->Title(), test.Title);
        EXPECT_EQ(list->ParentType(), test.Kind);
        // One exact name covers both promises: a file listed twice or a low-resolution copy let
        // through would make the list longer than one.
        EXPECT_EQ(Names(*list), QStringList{test.Photo});
        const auto row = list->Items()->At(0);
        EXPECT_TRUE(row->IsImage());
        EXPECT_FALSE(row->IsNew());
        EXPECT_FALSE(row->File()->IsLowResVersion);
    }
    EXPECT_EQ(List(ParentEntityType::Issue)->ParentId(), FilterIssue()->Id);
    EXPECT_EQ(List(ParentEntityType::Note)->ParentId(), DeliveryNote()->Id);
}

TEST_F(FileListTest, OffersAttachingByRoleAndShowsGuestsNoButtons)
{
    // The issues were entered by Sam, the filter issue's note by Lee, a guest. Own: the issue as if the user had
    // entered it.
    struct Case
    {
        QString Email;
        ParentEntityType Kind;
        bool Own;
        bool CanAdd;
        bool Buttons;
    };
    const QString sam = "sam.okafor@northbridge.example";
    const QString lee = "lee.brennan@ardentcontrols.example";
    const QString kim = "kim.tanaka@ardentcontrols.example";
    const QString priya = "priya.nair@kesslerelectric.example";
    // Lee may add to the note, the task and the project but not to the issue, even with Own set;
    // Priya may add to the issue only with Own set. The buttons show for Sam alone, so CanAdd can
    // be true while Buttons is false.
    const Case cases[] = {
        {sam, ParentEntityType::Issue, false, true, true},   {sam, ParentEntityType::Note, false, true, true},
        {sam, ParentEntityType::Task, false, true, true},    {lee, ParentEntityType::Issue, false, false, false},
        {lee, ParentEntityType::Note, false, true, false},   {kim, ParentEntityType::Note, false, false, false},
        {lee, ParentEntityType::Task, false, true, false},   {lee, ParentEntityType::Project, false, true, false},
        {lee, ParentEntityType::Issue, true, false, false},  {priya, ParentEntityType::Issue, false, false, false},
        {priya, ParentEntityType::Issue, true, true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE((test.Email + " " + QString::number(int(test.Kind)) + (test.Own ? " own" : "")).toStdString());
        // Must come before EnteredById is written below, which takes the id of whoever is signed
        // in at that moment.
        SignIn(test.Email);
        auto parent = Parent(test.Kind);
        if (test.Own) {
            // Works on a copy, because the pointer leads to the project's own issue and a changed
            // owner there would carry over into later cases.
            parent.Issue = std::make_shared<Models::Issue>(*parent.Issue);
            parent.Issue->EnteredById = context->SignIn().GetUserInfo()->Id;
        }
        FileListViewModel list(Screen(), records, parent);
        EXPECT_EQ(list.CanAddFile(), test.CanAdd);
        EXPECT_EQ(list.AddButtonsVisible(), test.Buttons);
    }
}

TEST_F(FileListTest, ListsAnAnnouncedFileOnceAndFollowsItsUploadBySynchronisation)
{
    const auto list = List(ParentEntityType::Issue);
    const auto other = List(ParentEntityType::Task);
    const auto ofTheNote = List(ParentEntityType::Note);

    // Queued offline: the record names its local copy under a temporary id.
    const auto queued = IssueFile(-7, "pump.jpg");
    queued->FilePath = Folder() + "/pump.jpg";
    AddFile(queued);
    AddFile(queued);
    auto copy = std::make_shared<Models::File>(*queued);
    AddFile(copy); // the same file in another object
    auto lowRes = IssueFile(-8, "pump_v2.jpg");
    lowRes->IsLowResVersion = true;
    AddFile(lowRes);
    auto ofNote = IssueFile(-9, "delivery.jpg");
    // IssueId stays set too, yet the note decides: the file shows under the note and not under the
    // issue.
    ofNote->NoteId = DeliveryNote()->Id;
    AddFile(ofNote);
    // Five announcements have gone out, three of them for id -7, and this list has gained one row.
    // No events are processed in between, so a new row has to be there as soon as the message is
    // sent.
    EXPECT_EQ(Names(*list), (QStringList{"ahu1-filter-bank.jpg", "pump.jpg"}));
    EXPECT_EQ(Names(*other), QStringList{"ch1-nameplate.jpg"});
    EXPECT_EQ(Names(*ofTheNote), (QStringList{"filter-delivery-note.jpg", "delivery.jpg"}));
    // Compares pointers, not ids: the record announced first sits in the issue's own Files, and
    // sending it again did not add it twice.
    EXPECT_EQ(std::ranges::count(*FilterIssue()->Files, queued), 1);

    // The pass uploads it: the queued record goes, and the server's comes in its place in the same turn.
    context->Hub().Send<EntityDeletedMessage, int>(MessageIds::FileDeleted, -7);
    auto uploaded = IssueFile(90, "pump.jpg");
    uploaded->FilePath = "issue12/pump.jpg";
    AddFile(uploaded);
    QCoreApplication::processEvents();
    ASSERT_EQ(Names(*list), (QStringList{"ahu1-filter-bank.jpg", "pump.jpg"}));
    // Both records are called pump.jpg, so only the path shows that the row now stands for id 90
    // and no longer for -7.
    EXPECT_EQ(list->Items()->At(1)->Path(), "issue12/pump.jpg");
    EXPECT_EQ(list->Items()->data(list->Items()->index(1), ViewModels::FileItems::PathRole), "issue12/pump.jpg");

    // A file that is deleted for good leaves the list.
    context->Hub().Send<EntityDeletedMessage, int>(MessageIds::FileDeleted, 90);
    // Waits instead of checking at once, which allows the row to leave in a later turn of the
    // event loop.
    EXPECT_TRUE(WaitUntil([&] { return list->Items()->rowCount() == 1; }));
}

TEST_F(FileListTest, RemovesANewFileWithItsCopyAndRefusesAHeldOne)
{
    const auto list = List(ParentEntityType::Issue);
    const auto held = list->Items()->At(0);
    // This row comes from the project's records, unlike those built below from a name and a path,
    // so it is refused and stays.
    Await(list->RemoveAsync(held));
    EXPECT_EQ(dialogs.Messages, QStringList{AppResources::LabelDeleteNotSupported()});
    EXPECT_EQ(list->Items()->rowCount(), 1);

    QDir().mkpath(Folder());
    const QString copy = Folder() + "/valve.jpg";
    QFile(copy).open(QIODevice::WriteOnly);
    // Has to outlive the checks on disk: its destructor deletes the directory, and the file
    // outside would vanish with it.
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("valve.jpg");
    QFile(outside).open(QIODevice::WriteOnly);
    // A path that merely starts with the folder's, and leaves it again by "..".
    const QString beside = Folder() + "/../valve.jpg";
    QFile(beside).open(QIODevice::WriteOnly);
    const auto ours = std::make_shared<FileListItemViewModel>("valve.jpg", copy);
    const auto foreign = std::make_shared<FileListItemViewModel>("valve.jpg", beside);
    const auto stray = std::make_shared<FileListItemViewModel>("valve.jpg", outside);
    for (const auto& row : {ours, foreign, stray})
        list->Items()->Append(row);
    for (const auto& row : {ours, foreign, stray})
        Await(list->RemoveAsync(row));
    // The three new rows leave wherever their files lie, but only the copy within the data folder
    // is deleted.
    EXPECT_EQ(Names(*list), QStringList{"ahu1-filter-bank.jpg"});
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_TRUE(QFile::exists(beside));
    // A copy that is already gone is no trouble either.
    list->Items()->Append(ours);
    Await(list->RemoveAsync(ours));
    EXPECT_EQ(list->Items()->rowCount(), 1);
    // Still the one refusal from the start: the four removals after it, the last with its copy
    // already gone, raised no message.
    EXPECT_EQ(dialogs.Messages.size(), 1);
}

} // namespace
} // namespace Vontarel::Testing
