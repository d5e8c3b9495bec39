#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "ProjectsFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>

namespace Vontarel::Testing {
namespace {

using namespace Models;
using Messaging::EntityAddedMessage;
using Messaging::EntityDeletedMessage;
using Messaging::EntityUpdatedMessage;
namespace MessageIds = Messaging::MessageIds;

template <typename Record>
int WithId(const ChildList<Record>& list, int id)
{
    return list ? int(std::count_if(list->begin(), list->end(), [id](const auto& entry) { return entry->Id == id; }))
                : 0;
}

/// The open project's notes and their files, as the screens and the synchronisation pass change them.
class NoteRecordsTest : public ProjectsTest
{
protected:
    NoteRecordsTest() { Open(); }

    /// The demo issue that has a note.
    std::shared_ptr<Issue> IssueWithNotes() const
    {
        for (const auto& issue : *records->Project()->Issues)
            if (issue->Notes && !issue->Notes->isEmpty())
                return issue;
        ADD_FAILURE() << "the demo project has no issue with notes";
        return nullptr;
    }

    /// A note written on the device and announced as the new-note form does.
    std::shared_ptr<Note> AddNote(const std::shared_ptr<Issue>& issue, const QString& text)
    {
        auto note = std::make_shared<Note>();
        note->IssueId = issue->Id;
        note->NoteText = text;
        note = Await(context->Store().AddNoteAsync(note, true));
        return note;
    }

    /// A photo queued under the note, as the form's upload does offline.
    std::shared_ptr<File> AddFile(const std::shared_ptr<Note>& note, const QString& name)
    {
        const QString path = home.filePath(name);
        QFile local(path);
        EXPECT_TRUE(local.open(QIODevice::WriteOnly));
        local.write(QByteArray(2000, 'x'));
        local.close();
        auto file = std::make_shared<File>();
        file->FileName = name;
        file->FilePath = path;
        file->NoteId = note->Id;
        return Await(context->Store().AddFileAsync(file, true));
    }
};

TEST_F(NoteRecordsTest, AnOfflineNoteWithItsPhotoStaysOneRecordThroughTheSync)
{
    const auto issue = IssueWithNotes();
    ASSERT_TRUE(issue);
    const auto before = issue->Notes->size();
    server.SetOffline(true);
    auto note = AddNote(issue, "Valve replaced");
    const auto photo = AddFile(note, "valve.jpg");
    note->Files.emplace({photo});
    context->Hub().Send<EntityAddedMessage, std::shared_ptr<Note>>(MessageIds::NoteAdded, note);
    const int temporaryNote = note->Id;
    const int temporaryFile = photo->Id;
    ASSERT_EQ(Occurrences(issue->Notes, note), 1);
    ASSERT_EQ(records->FindNote(temporaryNote), note);

    QSignalSpy noteAdded(records.get(), &ViewModels::ProjectRecords::noteAdded);
    QSignalSpy noteChanged(records.get(), &ViewModels::ProjectRecords::noteChanged);
    QSignalSpy noteRemoved(records.get(), &ViewModels::ProjectRecords::noteRemoved);
    QSignalSpy fileChanged(records.get(), &ViewModels::ProjectRecords::fileChanged);
    QSignalSpy fileRemoved(records.get(), &ViewModels::ProjectRecords::fileRemoved);
    server.SetOffline(false);
    ASSERT_TRUE(Await(context->Store().SyncChangesWithServerAsync()));
    QCoreApplication::processEvents();

    // The same objects, under the server's ids, each listed once where it was.
    EXPECT_NE(note->Id, temporaryNote);
    EXPECT_NE(photo->Id, temporaryFile);
    EXPECT_EQ(records->FindNote(note->Id), note);
    EXPECT_EQ(records->FindNote(temporaryNote), nullptr);
    EXPECT_EQ(Occurrences(issue->Notes, note), 1);
    EXPECT_EQ(WithId(issue->Notes, note->Id), 1);
    EXPECT_EQ(issue->Notes->size(), before + 1);
    EXPECT_EQ(note->NoteText, "Valve replaced");
    ASSERT_TRUE(note->Files);
    EXPECT_EQ(note->Files->size(), 1);
    EXPECT_EQ(Occurrences(note->Files, photo), 1);
    EXPECT_EQ(photo->NoteId, note->Id);
    // The row now names the blob, not the local copy that the pass removed.
    EXPECT_FALSE(photo->FilePath.startsWith(home.path())) << photo->FilePath.toStdString();
    EXPECT_FALSE(QFile::exists(home.filePath("valve.jpg")));

    EXPECT_EQ(noteAdded.size(), 0);
    EXPECT_EQ(noteRemoved.size(), 0);
    EXPECT_GE(noteChanged.size(), 1);
    EXPECT_EQ(fileRemoved.size(), 0);
    EXPECT_EQ(fileChanged.size(), 1);
}

TEST_F(NoteRecordsTest, FilesAndUpdatesReachTheNoteAndADeletionRemovesIt)
{
    const auto issue = IssueWithNotes();
    ASSERT_TRUE(issue);
    const auto note = issue->Notes->first();
    const auto filesBefore = note->Files ? note->Files->size() : 0;
    QSignalSpy noteChanged(records.get(), &ViewModels::ProjectRecords::noteChanged);
    QSignalSpy noteRemoved(records.get(), &ViewModels::ProjectRecords::noteRemoved);

    // A file added on the note's files tab enters the note's own list, and the note shows that it changed.
    auto file = std::make_shared<File>();
    file->Id = 990001;
    file->FileName = "gauge.jpg";
    file->FilePath = "note1/gauge.jpg";
    file->NoteId = note->Id;
    context->Hub().Send<EntityAddedMessage, std::shared_ptr<File>>(MessageIds::FileAdded, file);
    ASSERT_TRUE(note->Files);
    EXPECT_EQ(note->Files->size(), filesBefore + 1);
    EXPECT_EQ(Occurrences(note->Files, file), 1);
    EXPECT_EQ(noteChanged.size(), 1);

    // An update that carries no child lists leaves the note's files alone.
    auto copy = std::make_shared<Note>(*note);
    copy->Files.reset();
    copy->NoteText = "Bags delivered.";
    context->Hub().Send<EntityUpdatedMessage, std::shared_ptr<Note>>(MessageIds::NoteUpdated, copy);
    EXPECT_EQ(note->NoteText, "Bags delivered.");
    ASSERT_TRUE(note->Files);
    EXPECT_EQ(note->Files->size(), filesBefore + 1);
    EXPECT_EQ(noteChanged.size(), 2);

    // A deletion on its own takes the note out of its issue once the turn is over.
    const auto notesBefore = issue->Notes->size();
    context->Hub().Send<EntityDeletedMessage, int>(MessageIds::NoteDeleted, note->Id);
    QCoreApplication::processEvents();
    EXPECT_EQ(Occurrences(issue->Notes, note), 0);
    EXPECT_EQ(issue->Notes->size(), notesBefore - 1);
    EXPECT_EQ(records->FindNote(note->Id), nullptr);
    EXPECT_EQ(noteRemoved.size(), 1);
}

TEST_F(NoteRecordsTest, ANoteAnnouncedWithCopiesOfKnownFilesHoldsTheSharedRecords)
{
    const auto issue = IssueWithNotes();
    ASSERT_TRUE(issue);
    auto file = std::make_shared<File>();
    file->Id = 990002;
    file->FileName = "meter.jpg";
    file->FilePath = "note/meter.jpg";
    file->NoteId = 990003;
    context->Hub().Send<EntityAddedMessage, std::shared_ptr<File>>(MessageIds::FileAdded, file);

    auto note = std::make_shared<Note>();
    note->Id = 990003;
    note->IssueId = issue->Id;
    note->NoteText = "Meter read";
    note->Files.emplace({std::make_shared<File>(*file), std::make_shared<File>(*file)});
    context->Hub().Send<EntityAddedMessage, std::shared_ptr<Note>>(MessageIds::NoteAdded, note);
    ASSERT_TRUE(note->Files);
    EXPECT_EQ(note->Files->size(), 1);
    EXPECT_EQ(Occurrences(note->Files, file), 1);

    // The same note announced again is not listed twice.
    context->Hub().Send<EntityAddedMessage, std::shared_ptr<Note>>(MessageIds::NoteAdded,
                                                                   std::make_shared<Note>(*note));
    EXPECT_EQ(WithId(issue->Notes, note->Id), 1);
    EXPECT_EQ(records->FindNote(note->Id), note);
}

} // namespace
} // namespace Vontarel::Testing
