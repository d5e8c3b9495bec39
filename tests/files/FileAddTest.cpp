/*
 * Adds files to issues, tasks and notes through the file list's view model and checks every trace
 * an add leaves: the row, the messages to other screens, the parent's last-edit stamp, the dialogs
 * and the local copy. Most tests stage a small photo, build a list for one parent, await the add
 * and compare. The recorded announcements and dialogs pile up within a test, so loops over cases
 * clear them first. The failing cases refuse changes to a table, expire tokens, go offline or drop
 * the list halfway.
 */
#include "../store/FaultyFiles.h"
#include "App/Folders.h"
#include "Attachments/LocalCopies.h"
#include "FilesFixture.h"
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "Resx/AppResources.h"
#include "support/DeviceFile.h"
#include "support/Printers.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace Vontarel::Testing {
namespace {

using Converters::ParentEntityType;
using Messaging::EntityAddedMessage;
using Messaging::EntityUpdatedMessage;
using Resx::AppResources;
using ViewModels::FileListViewModel;
namespace MessageIds = Messaging::MessageIds;

/// What the other screens are told.
struct Announcements : QObject
{
    // Issues and tasks are recorded apart, so a test can tell that adding to a task announced the
    // task and no issue.
    explicit Announcements(Messaging::MessageHub& hub)
    {
        hub.Subscribe<EntityAddedMessage, std::shared_ptr<Models::File>>(
            this, MessageIds::FileAdded, [this](const auto& file) { Files.append(file); });
        hub.Subscribe<EntityUpdatedMessage, std::shared_ptr<Models::Issue>>(
            this, MessageIds::IssueUpdated, [this](const auto& issue) { Issues.append(issue); });
        hub.Subscribe<EntityUpdatedMessage, std::shared_ptr<Models::Task>>(
            this, MessageIds::TaskUpdated, [this](const auto& task) { Tasks.append(task); });
    }
    // Holds the announced objects themselves in order of arrival. Comparing with a list of one
    // therefore checks both that the message came once and that it carried the very object the
    // screen holds.
    QList<std::shared_ptr<Models::File>> Files;
    QList<std::shared_ptr<Models::Issue>> Issues;
    QList<std::shared_ptr<Models::Task>> Tasks;
};

class FileAddTest : public FilesTest
{
protected:
    /// A small photo copied into the data folder, as the camera or the picker leaves it.
    Attachments::LocalCopy Staged(const QString& name = "valve.jpg")
    {
        // A real JPEG and not filler bytes, because the offline test later decodes the picture it
        // gets back from the server.
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG");
        // The data folder may not exist yet; when it does, this changes nothing.
        QDir().mkpath(Folder());
        return Await(Attachments::WriteCopyAsync(Folder(), name, data));
    }

    /// Puts a photo at `taken`, outside the data folder, as the camera leaves one; its bytes, as the picker reads
    /// them.
    QByteArray TakenPhoto(const QString& taken)
    {
        const QString name = QFileInfo(taken).fileName();
        // The copy is not made if `taken` already exists, so callers pass a path in a fresh
        // temporary folder.
        QFile::copy(Staged(name).Path, taken);
        // Removes the staged original, so that a file of this name found in the data folder later
        // was put there by the code under test.
        QFile::remove(Folder() + "/" + name);
        QFile photo(taken);
        photo.open(QIODevice::ReadOnly);
        return photo.readAll();
    }

    static int Count(const Models::ChildList<Models::File>& files, const std::shared_ptr<Models::File>& file)
    {
        // A parent without a list of files counts as 0. The objects are compared, not their
        // contents, so a second File with the same name would not be counted.
        return files ? int(std::ranges::count(*files, file)) : 0;
    }

    // Subscribes while the fixture is being built, before the body of a test runs, so the first
    // add is already heard. It needs the context to exist by then.
    Announcements told{context->Hub()};
};

TEST_F(FileAddTest, ListsTheUploadOnceAndStampsItsParent)
{
    // The filter issue is assigned to a company other than Sam's, the isolator issue to Sam himself.
    struct Case
    {
        QString Name;
        ViewModels::FileParent Parent;
        std::shared_ptr<Models::Issue> Stamped; ///< none for a task
        // Whether the stamp is expected in the issue's respondent fields, as for Sam's own
        // company, or in its owner fields.
        bool Respondent;
    };
    // A note takes the file into its own list, but the stamp goes to the issue it belongs to,
    // which is why the last case expects the filter issue.
    const Case cases[] = {
        {"an issue of another company", Parent(ParentEntityType::Issue), FilterIssue(), false},
        {"an issue of Sam's company",
         {ParentEntityType::Issue, IsolatorIssue(), nullptr, nullptr},
         IsolatorIssue(),
         true},
        {"a task", Parent(ParentEntityType::Task), nullptr, false},
        {"a note of an issue", Parent(ParentEntityType::Note), FilterIssue(), false},
    };
    const auto user = context->SignIn().GetUserInfo();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name.toStdString());
        told.Files.clear();
        told.Issues.clear();
        told.Tasks.clear();
        FileListViewModel list(Screen(), records, test.Parent);
        // The parents may have files already, so the checks count from here. With one photo
        // listed, `before` is 1, the count must become 2, and the new row is the one at index 1.
        const int before = list.Items()->rowCount();

        Await(list.AddAsync(Staged()));
        ASSERT_EQ(list.Items()->rowCount(), before + 1);
        const auto row = list.Items()->At(before);
        ASSERT_TRUE(row->File());
        EXPECT_GT(row->File()->Id, 0);
        EXPECT_EQ(row->Name(), "valve.jpg");
        EXPECT_FALSE(row->IsNew());
        // One message, carrying the same object as the row: a second announcement or a copy of the
        // file would fail here.
        EXPECT_EQ(told.Files, QList{row->File()});
        EXPECT_TRUE(dialogs.Messages.isEmpty());
        EXPECT_EQ(dialogs.BusyOpen, 0);
        // The server holds it, so the local copy is gone.
        EXPECT_FALSE(QFile::exists(Folder() + "/valve.jpg"));

        if (test.Stamped) {
            // Exactly one update of the issue, although both the file and the stamp changed it.
            EXPECT_EQ(told.Issues, QList{test.Stamped});
            const auto& issue = *test.Stamped;
            EXPECT_EQ(test.Respondent ? issue.LastRespondentEditById : issue.LastOwnerEditById, user->Id);
            EXPECT_EQ(test.Respondent ? issue.LastRespondentEditByEmail : issue.LastOwnerEditByEmail, user->Email);
            EXPECT_TRUE(told.Tasks.isEmpty());
        } else {
            EXPECT_EQ(told.Tasks, QList{test.Parent.Task});
            EXPECT_EQ(test.Parent.Task->LastEditById, user->Id);
            EXPECT_TRUE(test.Parent.Task->LastEdit.has_value());
            EXPECT_TRUE(told.Issues.isEmpty());
        }
        // Exactly 1 catches a file that never reached its parent as well as one that was added
        // twice.
        if (test.Parent.Kind == ParentEntityType::Issue)
            EXPECT_EQ(Count(test.Parent.Issue->Files, row->File()), 1);
        if (test.Parent.Kind == ParentEntityType::Task)
            EXPECT_EQ(Count(test.Parent.Task->Files, row->File()), 1);
        if (test.Parent.Kind == ParentEntityType::Note)
            EXPECT_EQ(Count(test.Parent.Note->Files, row->File()), 1);
    }
}

// The file is kept, but its parent's stamp neither reaches the server nor the device: the screen must not show a last
// edit that nobody holds.
TEST_F(FileAddTest, AParentsStampThatNothingKeptComesOffAgain)
{
    struct Case
    {
        QString Name;
        ViewModels::FileParent Parent;
        // The device's table that refuses changes during the add. For a note it is the issues'
        // table, since that is where the stamp is kept.
        QString Table;
    };
    const Case cases[] = {
        {"an issue", Parent(ParentEntityType::Issue), "Issues"},
        {"a task", Parent(ParentEntityType::Task), "Tasks"},
        {"a note of an issue", Parent(ParentEntityType::Note), "Issues"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name.toStdString());
        // Serves the issue and the note alike, as both stamp the filter issue. For a task it stays
        // null, and the checks at the end of the loop take the other branch.
        const auto issue = test.Parent.Kind == ParentEntityType::Task ? nullptr : FilterIssue();
        const auto task = test.Parent.Task;
        // The values are copied now because the add works on the same shared objects; read
        // afterwards, they would only be compared with themselves. A parent never stamped gives an
        // empty value, which must then still be empty.
        const auto ownerEdit = issue ? issue->LastOwnerEdit : std::nullopt;
        const QString ownerEditBy = issue ? issue->LastOwnerEditById : QString();
        const auto taskEdit = task ? task->LastEdit : std::nullopt;
        const QString taskEditBy = task ? task->LastEditById : QString();
        FileListViewModel list(Screen(), records, test.Parent);
        const int before = list.Items()->rowCount();
        // Leaves only the requests of this case for the check of the PUTs below.
        server.ClearRequests();

        // The refusal covers the add alone. It is lifted right after, since the next case needs
        // its tables writable: the first and the last case use the same one.
        DeviceFile::RefuseChanges(App::Folders::Data(), test.Table, true);
        Await(list.AddAsync(Staged()));
        DeviceFile::RefuseChanges(App::Folders::Data(), test.Table, false);

        EXPECT_EQ(list.Items()->rowCount(), before + 1) << "the file itself is kept";
        // All PUTs are fetched and then told apart by path, because the upload of a file's content
        // is a PUT as well and is expected here.
        const QJsonArray puts = Requests("PUT", "");
        EXPECT_TRUE(std::ranges::none_of(puts, [&](const QJsonValue& put) {
            return put["path"].toString().contains(test.Parent.Kind == ParentEntityType::Task ? "UpdateTask/"
                                                                                              : "UpdateIssue/");
        })) << "a stamp that the device cannot keep is not sent";
        if (issue) {
            EXPECT_EQ(issue->LastOwnerEdit, ownerEdit);
            EXPECT_EQ(issue->LastOwnerEditById, ownerEditBy);
        } else {
            EXPECT_EQ(task->LastEdit, taskEdit);
            EXPECT_EQ(task->LastEditById, taskEditBy);
        }
    }
}

// Presses one of the two buttons per case and compares the whole list of names afterwards. The
// cases share one list and build on each other, so their order matters.
TEST_F(FileAddTest, AttachesWhatTheCameraOrThePickerGivesAndTellsWhatFailed)
{
    QTemporaryDir camera;
    const QString taken = camera.filePath("IMG_7.jpg");
    // The same bytes serve the picker cases below; the file at `taken` stays in place for the
    // camera case.
    const QByteArray data = TakenPhoto(taken);

    enum class Button { TakePicture, SelectFile };
    struct Case
    {
        QString Name;
        Button Pressed;
        std::function<void()> Choose; ///< queues what the device gives; nothing: the user cancels
        QString Added;                ///< the row's name, or none
        QString Message;
    };
    // The last case needs the second one, which put plan.jpg in the list. From the photo that was
    // there, the names grow by IMG_7.jpg and then by plan.jpg, and stay at three through the
    // cancelled, failing and duplicate cases.
    const Case cases[] = {
        {"a photo", Button::TakePicture, [&] { devices.Photos.push_back(App::CapturedPhoto{taken}); }, "IMG_7.jpg", ""},
        {"a picked picture", Button::SelectFile, [&] { devices.Picks.push_back(App::SelectedImage{data, "plan.jpg"}); },
         "plan.jpg", ""},
        {"a cancelled camera", Button::TakePicture, [] {}, "", ""},
        {"a cancelled picker", Button::SelectFile, [] {}, "", ""},
        {"a failing camera", Button::TakePicture, [&] { devices.Photos.push_back(Error("No camera.")); }, "",
         AppResources::LabelErrorPickingFile()},
        {"a name already listed", Button::SelectFile,
         [&] { devices.Picks.push_back(App::SelectedImage{data, "plan.jpg"}); }, "",
         Format(AppResources::LabelFileExists(), "plan.jpg")},
    };
    const auto list = List(ParentEntityType::Issue);
    QStringList names = Names(*list);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name.toStdString());
        dialogs.Messages.clear();
        told.Files.clear();
        // Must come before the button is pressed, since the add takes what is queued by then. The
        // cancelled cases queue nothing.
        test.Choose();
        Await(test.Pressed == Button::TakePicture ? list->TakePictureAsync() : list->SelectFileAsync());
        // The expectation is carried along from case to case, so a row wrongly added or lost shows
        // in every later case too.
        if (!test.Added.isEmpty())
            names.append(test.Added);
        EXPECT_EQ(Names(*list), names);
        // Only a file that was really added is announced; a cancel, a failure and a duplicate stay
        // silent to the other screens.
        EXPECT_EQ(told.Files.size(), test.Added.isEmpty() ? 0 : 1);
        EXPECT_EQ(dialogs.Messages, test.Message.isEmpty() ? QStringList() : QStringList{test.Message});
        EXPECT_EQ(dialogs.BusyOpen, 0);
    }
    // The camera's own file stays where the camera put it.
    EXPECT_TRUE(QFile::exists(taken));
}

// A page that goes while its photo or picture is being copied gets nothing: the copy leaves the folder, where no
// list would ever hold it, and the user is told.
TEST_F(FileAddTest, APictureCopiedForAPageThatWentLeavesNoCopyAndIsTold)
{
    QTemporaryDir camera;
    const QString taken = camera.filePath("IMG_8.jpg");
    const QByteArray data = TakenPhoto(taken);

    // Both are queued up front, as each round uses up one: the camera its photo, the picker its
    // picture.
    devices.Photos.push_back(App::CapturedPhoto{taken});
    devices.Picks.push_back(App::SelectedImage{data, "IMG_8.jpg"});
    for (const bool camera : {true, false}) {
        SCOPED_TRACE(camera ? "the camera" : "the picker");
        dialogs.Messages.clear();
        auto list = List(ParentEntityType::Issue);
        // Started but not awaited, so that the list can be dropped while the copying is still
        // under way. Awaiting here would finish the add before the page goes.
        Async<> adding = camera ? list->TakePictureAsync() : list->SelectFileAsync();
        list.reset();
        Await(std::move(adding));
        EXPECT_EQ(dialogs.Messages, QStringList{AppResources::LabelPictureNotAdded()});
        // The pattern also catches a copy that was given a longer name than the original.
        EXPECT_EQ(QDir(Folder()).entryList({"IMG_8*"}), QStringList());
        EXPECT_TRUE(told.Files.isEmpty());
    }
}

// Differs from the test above in when the page goes: here the copy is complete before the add
// begins, so there is nothing to take back and the upload runs to its end.
TEST_F(FileAddTest, AnUploadOutlivesItsPageAndIsStillAnnounced)
{
    auto list = List(ParentEntityType::Task);
    // Held here because the list, the other way to the task, is gone by the time of the checks.
    const auto task = PrestartTask();
    Async<> adding = list->AddAsync(Staged());
    list.reset();
    Await(std::move(adding));
    ASSERT_EQ(told.Files.size(), 1);
    EXPECT_EQ(Count(task->Files, told.Files.first()), 1);
    EXPECT_EQ(told.Tasks, QList{task});
    EXPECT_EQ(dialogs.BusyOpen, 0);
}

TEST_F(FileAddTest, TellsTheUserOfAFileThatWentNowhereAndListsNothing)
{
    const auto list = List(ParentEntityType::Issue);
    auto copy = Staged();
    // The copy still names its path, but no file is there any more, so the add fails on reading
    // it.
    QFile::remove(copy.Path);
    Await(list->AddAsync(copy));
    EXPECT_EQ(dialogs.Messages, QStringList{AppResources::LabelAddingFile()});
    // Only the photo that the issue had from the start; the failed file must not leave a row
    // behind.
    EXPECT_EQ(Names(*list), QStringList{"ahu1-filter-bank.jpg"});
    EXPECT_TRUE(told.Files.isEmpty());
    EXPECT_EQ(dialogs.BusyOpen, 0);
}

// Offline on a full store the file can be kept nowhere: the user reads that the device's storage is full, not that
// the connection failed, and the list shows nothing new.
TEST_F(FileAddTest, AFileThatAFullStoreCannotKeepSaysTheStorageIsFull)
{
    // The order counts: the faulty files are installed first, then everything is restarted, and
    // only then is the list built on the restarted context.
    FaultyFiles::Install();
    Restart();
    const auto list = List(ParentEntityType::Issue);
    // Staged while there is still room. With the store already full, writing the copy itself would
    // fail, and the add would not be what is tested.
    const auto copy = Staged();
    server.SetOffline(true);
    FaultyFiles::SetFull(true);
    Await(list->AddAsync(copy));
    // Lifted before the checks, so that nothing after the add runs into the full store.
    FaultyFiles::SetFull(false);
    EXPECT_EQ(dialogs.Messages, QStringList{AppResources::StorageFullMessage()});
    EXPECT_EQ(Names(*list), QStringList{"ahu1-filter-bank.jpg"});
    EXPECT_TRUE(told.Files.isEmpty());
}

TEST_F(FileAddTest, ARefusedSignInKeepsTheQueuedFileListedAndPromptsOnce)
{
    const auto list = List(ParentEntityType::Task);
    // Done after the list is built, so the add is the first to meet the refusal.
    server.ExpireTokens();
    Await(list->AddAsync(Staged()));
    EXPECT_EQ(Names(*list), (QStringList{"ch1-nameplate.jpg", "valve.jpg"}));
    EXPECT_EQ(told.Files.size(), 1);
    // However many requests of the add are refused, the user gets one message and, below, one
    // login page.
    EXPECT_EQ(dialogs.Messages, QStringList{AppResources::LabelNotAuthorized()});
    EXPECT_EQ(navigator.Count(App::Pages::Login), 1);
    EXPECT_EQ(dialogs.BusyOpen, 0);
}

// Runs its test once for each kind of parent listed at the instantiation below.
class FileAddSignedOutTest : public FileAddTest, public testing::WithParamInterface<ParentEntityType>
{};

// The user is signed out while the file is on its way: the server takes the file, and its parent's stamp finds nobody
// to stamp with. The parent stays as it was, no stamp is sent, and the user is told once, as of any refused sign-in.
TEST_P(FileAddSignedOutTest, AStampThatFindsNobodySignedInLeavesTheParentAndIsReportedOnce)
{
    const ParentEntityType kind = GetParam();
    const ViewModels::FileParent parent = Parent(kind);
    // Copies the whole issue, not the pointer: the add changes the shared object in place, so only
    // a copy can show what it was before. The task below is treated the same way.
    const std::optional<Models::Issue> issue = parent.Issue ? std::optional(*parent.Issue) : std::nullopt;
    const std::optional<Models::Task> task = parent.Task ? std::optional(*parent.Task) : std::nullopt;
    const auto list = List(kind);
    // Holds back the request that ties the uploaded file to its parent, which opens a gap between
    // the file's arrival and its stamp.
    server.AddFault(
        {"POST", kind == ParentEntityType::Issue ? "/api/files/AddToIssue/*" : "/api/files/AddToTask/*", Fault::Hang});
    server.ClearRequests();
    auto adding = list->AddAsync(Staged());
    // Signing out any earlier would make the upload itself be refused, and the stamp would never
    // be reached.
    ASSERT_TRUE(WaitUntil([&] { return server.Hanging() == 1; }));
    Await(context->SignIn().ClearAuthInfo());
    // The held request now gets its answer, and the add goes on to the stamp with nobody signed
    // in.
    server.Release();
    Await(std::move(adding));

    EXPECT_TRUE(Names(*list).contains("valve.jpg"));
    EXPECT_EQ(told.Files.size(), 1);
    EXPECT_TRUE(Requests("PUT", kind == ParentEntityType::Issue ? "UpdateIssue/" : "UpdateTask/").isEmpty());
    if (issue) {
        EXPECT_EQ(parent.Issue->LastOwnerEdit, issue->LastOwnerEdit);
        EXPECT_EQ(parent.Issue->LastOwnerEditById, issue->LastOwnerEditById);
        // The respondent's field is checked along with the owner's, because which of them a stamp
        // fills depends on the company of the user.
        EXPECT_EQ(parent.Issue->LastRespondentEditById, issue->LastRespondentEditById);
    }
    if (task) {
        EXPECT_EQ(parent.Task->LastEdit, task->LastEdit);
        EXPECT_EQ(parent.Task->LastEditById, task->LastEditById);
    }
    EXPECT_EQ(dialogs.Messages, QStringList{AppResources::LabelNotAuthorized()});
    EXPECT_EQ(navigator.Count(App::Pages::Login), 1);
    EXPECT_EQ(dialogs.BusyOpen, 0);
}

INSTANTIATE_TEST_SUITE_P(Parents, FileAddSignedOutTest,
                         testing::Values(ParentEntityType::Issue, ParentEntityType::Task), [](const auto& info) {
                             // Names the two runs Issue and Task in the test output instead of by
                             // number.
                             return info.param == ParentEntityType::Issue ? std::string("Issue") : std::string("Task");
                         });

TEST_F(FileAddTest, AFileAddedOfflineFollowsTheSynchronisationAndThenOpens)
{
    const auto list = List(ParentEntityType::Issue);
    server.SetOffline(true);
    Await(list->AddAsync(Staged()));
    ASSERT_EQ(Names(*list), (QStringList{"ahu1-filter-bank.jpg", "valve.jpg"}));
    // Kept to compare after the synchronisation, where the same row must live on with a new path.
    const auto row = list->Items()->At(1);
    EXPECT_TRUE(dialogs.Messages.isEmpty());
    EXPECT_EQ(row->Path(), Folder() + "/valve.jpg");
    // Queued is held: it cannot be taken back.
    Await(list->RemoveAsync(row));
    EXPECT_EQ(dialogs.Messages, QStringList{AppResources::LabelDeleteNotSupported()});
    dialogs.Messages.clear();

    server.SetOffline(false);
    ASSERT_TRUE(Await(context->Store().SyncChangesWithServerAsync()));
    // Delivers events still waiting in the queue, so that the list is up to date before it is
    // checked.
    QCoreApplication::processEvents();
    ASSERT_EQ(Names(*list), (QStringList{"ahu1-filter-bank.jpg", "valve.jpg"}));
    // The row itself is compared: one replaced by a new row of the same name would lose what the
    // screen holds on to.
    EXPECT_EQ(list->Items()->At(1), row);
    // Until now the path led to the local copy; from here it is the server's, and viewing has to
    // download the picture.
    EXPECT_FALSE(row->Path().startsWith(Folder())) << row->Path().toStdString();
    EXPECT_TRUE(row->IsImage());
    EXPECT_FALSE(QFile::exists(Folder() + "/valve.jpg"));

    Await(list->ViewAsync(row));
    // What is shown is the downloaded file in the cache, whose name is worked out from the
    // server's path. Decoding it below proves that the content made the trip both ways.
    ASSERT_EQ(dialogs.Pictures, QStringList{FileListViewModel::CachePath(Folder(), row->Path())});
    EXPECT_FALSE(QImage(dialogs.Pictures.first()).isNull());
    EXPECT_TRUE(dialogs.Messages.isEmpty());
}

} // namespace
} // namespace Vontarel::Testing
