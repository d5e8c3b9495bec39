#include "ViewModels/Shared/ProjectRecords.h"

#include "Client/TemporaryIds.h"
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "ViewModels/Shared/OwnValues.h"

#include <QSet>
#include <QThread>
#include <QTimer>

namespace Vontarel::ViewModels {

using namespace Models;
using namespace Messaging;

/// Brings our copy of a record up to one that was announced. What the pass read of it is the base: a value a screen
/// wrote since then is newer than the pass's, and stays.
template <typename Record>
void TakeOver(Record& ours, const Record& incoming, const Record* base)
{
    if (!base) {
        CopyOwnValues(ours, incoming);
        return;
    }
    // Our copy may still name a record, such as a photo's low-resolution copy, by the temporary id that the store
    // has replaced since: the pass read the replacement, and that is no change of ours.
    ForEachField<Record>([&](const auto& field) {
        if constexpr (std::is_same_v<typename std::decay_t<decltype(field)>::MemberType, int>)
            if (Client::IsTemporaryId(ours.*field.Pointer) && !Client::IsTemporaryId(base->*field.Pointer))
                ours.*field.Pointer = base->*field.Pointer;
    });
    MergeOwnValues(ours, *base, incoming);
}

/// Where the records of one kind hang in the open project, and how they follow the announcements.
template <typename Record>
class Listing
{
public:
    using Ptr = std::shared_ptr<Record>;
    using Lists = QList<ChildList<Record>*>;

    /// The lists a record with these link ids belongs in.
    std::function<Lists(const Record&)> Places;
    std::function<void(const Ptr&)> Added, Changed, Removed;
    /// After a record took the server's id in place of `oldId`: what hangs under it follows.
    std::function<void(Record&, int oldId)> Renamed = [](Record&, int) {};
    /// Whether a record that changed its id is announced as changed, keeping its place in every list, rather
    /// than as removed and added anew. Its removal alone is then announced once the turn is over.
    bool RenameIsChange = false;

    /// Takes note of a record that already stands in `list`.
    void Known(const Ptr& record, ChildList<Record>* list)
    {
        auto& placed = _placed[record.get()];
        if (!placed.contains(list))
            placed.append(list);
        _byId.insert(record->Id, record);
    }

    /// Takes note of what a record brought along in one of its child lists: an entry that is a copy of a record
    /// already known gives way to that record, so that every list holds the one shared object.
    void Adopt(ChildList<Record>& list)
    {
        if (!list)
            return;
        for (auto& entry : *list) {
            if (!entry)
                continue;
            if (const auto ours = Find(entry->Id); ours && ours != entry) {
                CopyOwnValues(*ours, *entry);
                entry = ours;
            }
            Known(entry, &list);
        }
        // A record listed twice, by itself or by a copy, stands there once.
        QSet<const Record*> seen;
        list->removeIf([&seen](const Ptr& entry) {
            if (!entry)
                return false;
            const bool again = seen.contains(entry.get());
            seen.insert(entry.get());
            return again;
        });
    }

    void Place(const Ptr& record)
    {
        auto& placed = _placed[record.get()];
        for (auto* list : Places(*record)) {
            if (placed.contains(list))
                continue;
            if (!*list)
                list->emplace();
            (*list)->append(record);
            placed.append(list);
        }
        _byId.insert(record->Id, record);
    }

    Ptr Find(int id) const { return _byId.value(id); }

    /// Every list a known record stands in.
    QSet<ChildList<Record>*> AllLists() const
    {
        QSet<ChildList<Record>*> lists;
        for (const auto& placed : _placed)
            for (auto* list : placed)
                lists.insert(list);
        return lists;
    }

    /// `base` is what the synchronisation pass read of the record, none when a screen tells of it.
    void OnAdded(const Ptr& incoming, QObject* owner, const Record* base = nullptr)
    {
        if (!incoming)
            return;
        if (auto old = std::exchange(_replaced, nullptr)) {
            const int oldId = old->Id;
            TakeOver(*old, *incoming, base);
            Renamed(*old, oldId);
            if (RenameIsChange) {
                _leaving.removeOne(old);
                _byId.insert(old->Id, old);
                Rehome(old);
                Changed(old);
                return;
            }
            Place(old);
            Added(old);
            return;
        }
        // The pass may create a record before the screen that made it has told of it, as a form does once it has
        // stamped the parent and sent the attachments: the screen's copy then stands here under the server's id.
        if (const auto made = base ? nullptr : _createdUntold.take(incoming->Id); made && made != incoming) {
            CopyOwnValues(*incoming, *made);
            Rehome(made);
            Changed(made);
            return;
        }
        if (base && !Find(incoming->Id) && base->Id != incoming->Id)
            _createdUntold.insert(base->Id, incoming);
        if (auto ours = Find(incoming->Id)) {
            if (ours != incoming)
                TakeOver(*ours, *incoming, base);
            Rehome(ours);
            Changed(ours);
            return;
        }
        Place(incoming);
        Added(incoming);
        Q_UNUSED(owner);
    }

    void OnUpdated(const Ptr& incoming, const Record* base = nullptr)
    {
        const auto ours = incoming ? Find(incoming->Id) : nullptr;
        if (!ours)
            return;
        if (ours != incoming)
            TakeOver(*ours, *incoming, base);
        Rehome(ours);
        Changed(ours);
    }

    void OnDeleted(int id, QObject* owner)
    {
        const auto ours = Find(id);
        if (!ours)
            return;
        // An addition in the same turn is this record again, under the server's id.
        _replaced = ours;
        if (RenameIsChange) {
            _byId.remove(id);
            _leaving.append(ours);
            QTimer::singleShot(0, owner, [this, ours] {
                if (_replaced == ours)
                    _replaced = nullptr;
                if (!_leaving.removeOne(ours))
                    return;
                Unplace(ours);
                Removed(ours);
            });
            return;
        }
        Unplace(ours);
        QTimer::singleShot(0, owner, [this] { _replaced = nullptr; });
        Removed(ours);
    }

private:
    void Unplace(const Ptr& record)
    {
        for (auto* list : _placed.take(record.get()))
            if (*list)
                (*list)->removeAll(record);
        if (_byId.value(record->Id) == record)
            _byId.remove(record->Id);
    }

    void Rehome(const Ptr& record)
    {
        const auto wanted = Places(*record);
        const auto placed = _placed.value(record.get());
        if (QSet(wanted.begin(), wanted.end()) == QSet(placed.begin(), placed.end()))
            return;
        Unplace(record);
        Place(record);
    }

    QHash<const Record*, Lists> _placed;
    QHash<int, Ptr> _byId;
    /// Created by the pass before any screen told of them, by their temporary ids.
    QHash<int, Ptr> _createdUntold;
    Ptr _replaced;
    /// Deleted this turn, and not back under a new id: removed from the lists once the turn is over.
    QList<Ptr> _leaving;
};

namespace {

template <typename Record>
QList<std::shared_ptr<Record>> Items(const ChildList<Record>& list)
{
    return list ? *list : QList<std::shared_ptr<Record>>();
}

/// Every system of the tree, each group visited once however the tree links back on itself.
void CollectSystems(const ChildList<SystemGroup>& groups, QSet<const SystemGroup*>& seen,
                    QList<std::shared_ptr<System>>& systems)
{
    for (const auto& group : Items(groups)) {
        if (!group || seen.contains(group.get()))
            continue;
        seen.insert(group.get());
        CollectSystems(group->Children, seen, systems);
        for (const auto& system : Items(group->Systems))
            if (system)
                systems.append(system);
    }
}

} // namespace

ProjectRecords::ProjectRecords(std::shared_ptr<Models::Project> project)
    : _project(std::move(project))
    , _tasks(std::make_unique<Listing<Task>>())
    , _issues(std::make_unique<Listing<Issue>>())
    , _notes(std::make_unique<Listing<Note>>())
    , _files(std::make_unique<Listing<File>>())
{
    IndexTree();
}

ProjectRecords::ProjectRecords(std::shared_ptr<Models::Project> project, MessageHub& hub, QObject* parent)
    : ProjectRecords(std::move(project))
{
    setParent(parent);
    Subscribe(hub);
}

Async<std::shared_ptr<ProjectRecords>> ProjectRecords::OpenAsync(std::shared_ptr<Models::Project> project,
                                                                 QPointer<MessageHub> hub)
{
    QThread* const screens = QThread::currentThread();
    auto records = co_await RunOnWorker([project, screens] {
        std::shared_ptr<ProjectRecords> made(new ProjectRecords(project));
        made->moveToThread(screens);
        return made;
    });
    if (hub)
        records->Subscribe(*hub);
    co_return records;
}

ProjectRecords::~ProjectRecords() = default;

void ProjectRecords::IndexTree()
{
    // An absent list is an empty one: the screens add to them.
    if (!_project->Worklist)
        _project->Worklist.emplace();
    if (!_project->Issues)
        _project->Issues.emplace();
    if (!_project->IssuePriorities)
        _project->IssuePriorities.emplace();
    if (!_project->IssueCategories)
        _project->IssueCategories.emplace();

    QSet<const SystemGroup*> seen;
    QList<std::shared_ptr<System>> systems;
    CollectSystems(_project->Systems, seen, systems);
    for (const auto& system : systems) {
        _systems[system->Id].append(system);
        system->Tasks.emplace();
        system->Issues.emplace();
        for (const auto& subSystem : Items(system->SubSystems)) {
            if (!subSystem)
                continue;
            _subSystems[subSystem->Id].append(subSystem);
            subSystem->Tasks.emplace();
            subSystem->Issues.emplace();
        }
    }

    _tasks->Places = [this](const Task& task) {
        Listing<Task>::Lists lists{&_project->Worklist};
        for (const auto& system : _systems.value(task.SystemId))
            lists.append(&system->Tasks);
        for (const auto& subSystem : _subSystems.value(task.SubSystemId))
            lists.append(&subSystem->Tasks);
        return lists;
    };
    _issues->Places = [this](const Issue& issue) {
        Listing<Issue>::Lists lists{&_project->Issues};
        for (const auto& system : _systems.value(issue.SystemId))
            lists.append(&system->Issues);
        for (const auto& subSystem : _subSystems.value(issue.SubSystemId))
            lists.append(&subSystem->Issues);
        if (const auto task = _tasks->Find(issue.TaskId))
            lists.append(&task->Issues);
        return lists;
    };
    _notes->Places = [this](const Note& note) {
        Listing<Note>::Lists lists;
        if (note.IssueId != 0)
            if (const auto issue = _issues->Find(note.IssueId))
                lists.append(&issue->Notes);
        if (note.TaskId != 0)
            if (const auto task = _tasks->Find(note.TaskId))
                lists.append(&task->Notes);
        for (const auto& system : _systems.value(note.SystemId))
            lists.append(&system->Notes);
        for (const auto& subSystem : _subSystems.value(note.SubSystemId))
            lists.append(&subSystem->Notes);
        // The project's own notes are those of no other parent.
        if (note.IssueId == 0 && note.TaskId == 0 && note.SystemId == 0 && note.SubSystemId == 0
            && note.ProjectId == _project->Id)
            lists.append(&_project->Notes);
        return lists;
    };
    _files->Places = [this](const File& file) {
        Listing<File>::Lists lists;
        if (file.NoteId != 0)
            if (const auto note = _notes->Find(file.NoteId))
                lists.append(&note->Files);
        if (file.NoteId == 0 && file.IssueId == 0 && file.TaskId == 0 && file.SystemId == 0 && file.SubSystemId == 0
            && file.ProjectId == _project->Id)
            lists.append(&_project->Files);
        for (const auto& system : _systems.value(file.SystemId))
            lists.append(&system->Files);
        for (const auto& subSystem : _subSystems.value(file.SubSystemId))
            lists.append(&subSystem->Files);
        if (const auto task = _tasks->Find(file.TaskId))
            lists.append(&task->Files);
        if (const auto issue = _issues->Find(file.IssueId))
            lists.append(&issue->Files);
        return lists;
    };

    for (const auto& task : Items(_project->Worklist)) {
        task->Issues.emplace();
        _tasks->Known(task, &_project->Worklist);
        _tasks->Place(task);
    }
    for (const auto& issue : Items(_project->Issues)) {
        _issues->Known(issue, &_project->Issues);
        _issues->Place(issue);
    }
    const auto knowNotes = [this](ChildList<Note>& notes) {
        for (const auto& note : Items(notes))
            if (note)
                _notes->Known(note, &notes);
    };
    knowNotes(_project->Notes);
    for (const auto& system : systems) {
        knowNotes(system->Notes);
        for (const auto& subSystem : Items(system->SubSystems))
            if (subSystem)
                knowNotes(subSystem->Notes);
    }
    for (const auto& task : Items(_project->Worklist))
        knowNotes(task->Notes);
    for (const auto& issue : Items(_project->Issues))
        knowNotes(issue->Notes);

    const auto knowFiles = [this](ChildList<File>& files) {
        for (const auto& file : Items(files))
            if (file)
                _files->Known(file, &files);
    };
    for (const auto& system : systems) {
        knowFiles(system->Files);
        for (const auto& subSystem : Items(system->SubSystems))
            if (subSystem)
                knowFiles(subSystem->Files);
    }
    for (const auto& task : Items(_project->Worklist))
        knowFiles(task->Files);
    for (const auto& issue : Items(_project->Issues))
        knowFiles(issue->Files);
    knowFiles(_project->Files);
    for (const auto& list : _notes->AllLists())
        for (const auto& note : Items(*list))
            if (note)
                knowFiles(note->Files);

    _tasks->Renamed = [](Task& task, int) {
        for (const auto& issue : Items(task.Issues))
            issue->TaskId = task.Id;
        for (const auto& note : Items(task.Notes))
            note->TaskId = task.Id;
        for (const auto& file : Items(task.Files))
            file->TaskId = task.Id;
    };
    _notes->Renamed = [](Note& note, int) {
        for (const auto& file : Items(note.Files))
            file->NoteId = note.Id;
    };
    _issues->Renamed = [](Issue& issue, int) {
        for (const auto& note : Items(issue.Notes))
            note->IssueId = issue.Id;
        for (const auto& file : Items(issue.Files))
            file->IssueId = issue.Id;
    };
}

template <typename Record>
void ProjectRecords::Follow(MessageHub& hub, Listing<Record>& listing, const QString& added, const QString& updated,
                            const QString& deleted)
{
    using Ptr = std::shared_ptr<Record>;
    hub.Subscribe<EntityAddedMessage, Ptr>(this, added,
                                           [this, &listing](const Ptr& record) { listing.OnAdded(record, this); });
    hub.Subscribe<EntityAddedMessage, Synced<Record>>(this, added, [this, &listing](const Synced<Record>& synced) {
        listing.OnAdded(synced.Now, this, synced.Sent.get());
    });
    if (!updated.isEmpty()) {
        hub.Subscribe<EntityUpdatedMessage, Ptr>(this, updated,
                                                 [&listing](const Ptr& record) { listing.OnUpdated(record); });
        hub.Subscribe<EntityUpdatedMessage, Synced<Record>>(this, updated, [&listing](const Synced<Record>& synced) {
            listing.OnUpdated(synced.Now, synced.Sent.get());
        });
    }
    hub.Subscribe<EntityDeletedMessage, int>(this, deleted,
                                             [this, &listing](const int& id) { listing.OnDeleted(id, this); });
}

void ProjectRecords::Subscribe(MessageHub& hub)
{
    // A work group, a work list and an open task carry on with a task that received its server id, with its
    // notes, files and tables.
    _tasks->RenameIsChange = true;
    _tasks->Added = [this](const auto& task) {
        _files->Adopt(task->Files);
        emit taskAdded(task);
    };
    _tasks->Changed = [this](const auto& task) { emit taskChanged(task); };
    _tasks->Removed = [this](const auto& task) { emit taskRemoved(task); };
    // A list, a search and an open page carry on with an issue that received its server id: it is one issue.
    _issues->RenameIsChange = true;
    _issues->Added = [this](const auto& issue) {
        _files->Adopt(issue->Files);
        emit issueAdded(issue);
    };
    _issues->Changed = [this](const auto& issue) { emit issueChanged(issue); };
    _issues->Removed = [this](const auto& issue) { emit issueRemoved(issue); };
    _notes->RenameIsChange = true;
    _notes->Added = [this](const auto& note) {
        _files->Adopt(note->Files);
        emit noteAdded(note);
    };
    _notes->Changed = [this](const auto& note) { emit noteChanged(note); };
    _notes->Removed = [this](const auto& note) { emit noteRemoved(note); };
    // A note shows whether it has files: it changes with them.
    const auto noteOf = [this](const File& file) { return file.NoteId != 0 ? _notes->Find(file.NoteId) : nullptr; };
    _files->RenameIsChange = true;
    _files->Added = [this, noteOf](const auto& file) {
        emit fileAdded(file);
        if (const auto note = noteOf(*file))
            emit noteChanged(note);
    };
    _files->Changed = [this](const auto& file) { emit fileChanged(file); };
    _files->Removed = [this, noteOf](const auto& file) {
        emit fileRemoved(file);
        if (const auto note = noteOf(*file))
            emit noteChanged(note);
    };

    Follow(hub, *_tasks, MessageIds::TaskAdded, MessageIds::TaskUpdated, MessageIds::TaskDeleted);
    Follow(hub, *_issues, MessageIds::IssueAdded, MessageIds::IssueUpdated, MessageIds::IssueDeleted);
    Follow(hub, *_notes, MessageIds::NoteAdded, MessageIds::NoteUpdated, MessageIds::NoteDeleted);
    Follow(hub, *_files, MessageIds::FileAdded, QString(), MessageIds::FileDeleted);

    FollowTree(hub, _systems, MessageIds::SystemUpdated, &ProjectRecords::systemChanged);
    FollowTree(hub, _subSystems, MessageIds::SubSystemUpdated, &ProjectRecords::subSystemChanged);
}

template <typename Record>
void ProjectRecords::FollowTree(MessageHub& hub, const QHash<int, QList<std::shared_ptr<Record>>>& byId,
                                const QString& updated, void (ProjectRecords::*changed)(std::shared_ptr<Record>))
{
    const auto follow = [this, &byId, changed](const std::shared_ptr<Record>& incoming, const Record* base) {
        if (!incoming)
            return;
        for (const auto& ours : byId.value(incoming->Id)) {
            if (ours != incoming) {
                TakeOver(*ours, *incoming, base);
            }
            emit(this->*changed)(ours);
        }
    };
    hub.Subscribe<EntityUpdatedMessage, std::shared_ptr<Record>>(
        this, updated, [follow](const std::shared_ptr<Record>& incoming) { follow(incoming, nullptr); });
    hub.Subscribe<EntityUpdatedMessage, Synced<Record>>(
        this, updated, [follow](const Synced<Record>& synced) { follow(synced.Now, synced.Sent.get()); });
}

std::shared_ptr<System> ProjectRecords::FindSystem(int id) const
{
    return _systems.value(id).value(0);
}

std::shared_ptr<SubSystem> ProjectRecords::FindSubSystem(int id) const
{
    return _subSystems.value(id).value(0);
}

std::shared_ptr<Task> ProjectRecords::FindTask(int id) const
{
    return _tasks->Find(id);
}

std::shared_ptr<Issue> ProjectRecords::FindIssue(int id) const
{
    return _issues->Find(id);
}

std::shared_ptr<Note> ProjectRecords::FindNote(int id) const
{
    return _notes->Find(id);
}

} // namespace Vontarel::ViewModels
