#include "ScheduleRun.h"

#include "Client/FilesClient.h"
#include "Client/IssuesClient.h"
#include "Client/NotesClient.h"
#include "Client/ProjectsClient.h"
#include "Client/SystemsClient.h"
#include "Client/TasksClient.h"
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "Models/Json.h"
#include "store/FaultyFiles.h"
#include "store/OnlineFixture.h"
#include "support/Await.h"
#include "support/DeviceFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <sqlite3.h>

namespace Vontarel::Testing {

using namespace Models;
using namespace Messaging;
using namespace std::chrono_literals;

namespace {

/// A screen's save: what it was for, and whether the device kept it.
Async<> Save(Async<bool> save, std::shared_ptr<QStringList> failures, QString what)
{
    try {
        if (!co_await std::move(save))
            failures->append(what + ": the device did not keep it");
    } catch (const Client::ApiNotAuthorizedException& refused) {
        // The change waits for the next sign-in.
        if (refused.StoredNothing())
            failures->append(what + ": refused before the device kept it");
    } catch (const std::exception& error) {
        failures->append(what + ": " + QString::fromLocal8Bit(error.what()));
    }
}

/// A create as the forms take it: a refused sign-in still gives the record that the device queued.
template <typename Record>
Async<std::shared_ptr<Record>> Created(Async<std::shared_ptr<Record>> create)
{
    try {
        co_return co_await std::move(create);
    } catch (const Client::ApiNotAuthorizedException& refused) {
        if (refused.StoredNothing())
            throw;
        co_return refused.template StoredRecord<Record>();
    }
}

Async<bool> Kept(Async<bool> save)
{
    try {
        co_return co_await std::move(save);
    } catch (const Client::ApiNotAuthorizedException& refused) {
        if (refused.StoredNothing())
            throw;
        co_return true;
    }
}

void Failed(const std::shared_ptr<QStringList>& failures, const QString& what, const std::exception* error = nullptr)
{
    failures->append(what + (error ? ": " + QString::fromLocal8Bit(error->what()) : QString()));
}

/// A task's status and then its stamp, the stamp sent once the status is kept: one change of two writes, which the
/// end of a session waits for whole.
Async<> SaveStatus(Client::VontarelClient* client, std::shared_ptr<Task> task,
                   std::shared_ptr<ScheduleRun::Stamp> stamp, std::shared_ptr<QStringList> failures, QString what)
{
    // Nothing holds the two writes together here, as the pages' own count of a change does: the stamp begins in
    // the turn the status ends, and it is the wait of a log-out or a download, looking again as it wakes, that
    // must see it begin.
    const auto ended = qScopeGuard([stamp] { stamp->Ended = true; });
    try {
        if (!co_await Kept(client->Tasks().UpdateAsync(task, false))) {
            Failed(failures, what + ": the device did not keep it");
            co_return;
        }
        // The page stamps whoever is signed in once the status is kept.
        const auto user = client->CurrentUser();
        task->LastEdit = DateTime::UtcNow();
        task->LastEditById = user ? user->Id : QString();
        task->LastEditByEmail = user ? user->Email : QString();
        if (!co_await Kept(client->Tasks().UpdateAsync(task, false)))
            Failed(failures, what + ": the device did not keep its stamp");
        // The write puts its own time on the task, as its request and the device's row carry it.
        stamp->LastEdit = QJsonDocument::fromJson(Json::Write(*task)).object()["LastEdit"];
    } catch (const std::exception& error) {
        Failed(failures, what, &error);
    }
}

// The forms, as they save: the record, then what they stamp or attach, then the announcement that hangs it in
// the project's lists. Everything is held by value: a restart waits for them, but nothing else does.

Async<> CreateTask(Client::VontarelClient* client, MessageHub* hub, std::shared_ptr<Task> task, int systemId,
                   std::shared_ptr<bool> done, std::shared_ptr<QStringList> failures)
{
    try {
        const auto created = co_await Created(client->Tasks().AddToSystemAsync(task, systemId, false));
        if (!created) {
            Failed(failures, "task " + task->TaskDescription + " was not kept");
            co_return;
        }
        task->Id = created->Id;
        hub->Send<EntityAddedMessage, std::shared_ptr<Task>>(MessageIds::TaskAdded, task);
        *done = true;
    } catch (const std::exception& error) {
        Failed(failures, "task " + task->TaskDescription, &error);
    }
}

Async<> CreateIssue(Client::VontarelClient* client, MessageHub* hub, std::shared_ptr<Issue> issue,
                    std::shared_ptr<Task> parent, std::shared_ptr<bool> done, std::shared_ptr<QStringList> failures)
{
    try {
        // The nearest parent of the task, as the form names it.
        std::optional<int> subSystemId, projectId, systemId;
        if (parent->SubSystemId != 0)
            subSystemId = parent->SubSystemId;
        else if (parent->ProjectId != 0)
            projectId = parent->ProjectId;
        else
            systemId = parent->SystemId;
        const auto created = co_await Created(
            client->Issues().AddToTaskAsync(issue, parent->Id, false, subSystemId, projectId, systemId));
        if (!created) {
            Failed(failures, "issue " + issue->IssueDescription + " was not kept");
            co_return;
        }
        issue->Id = created->Id;
        hub->Send<EntityAddedMessage, std::shared_ptr<Issue>>(MessageIds::IssueAdded, issue);
        *done = true;
    } catch (const std::exception& error) {
        Failed(failures, "issue " + issue->IssueDescription, &error);
    }
}

Async<std::shared_ptr<File>> Attach(Client::VontarelClient* client, std::shared_ptr<File> file, int noteId,
                                    int companyId)
{
    co_return co_await Created(client->Files().AddToNoteAsync(file, noteId, false, companyId));
}

Async<> CreateNote(Client::VontarelClient* client, MessageHub* hub, std::shared_ptr<Note> note,
                   std::shared_ptr<Issue> parent, std::shared_ptr<ApplicationUser> user, QString photoFolder,
                   int companyId, std::shared_ptr<bool> done, std::shared_ptr<QStringList> failures)
{
    // The note, the issue's stamp and the photo are one save, as the form makes them.
    const Client::WriteOrder::Running running = client->Writes().Begin();
    try {
        note->IssueId = parent->Id;
        const auto created = co_await Created(client->Notes().AddToIssueAsync(note, false));
        if (!created) {
            Failed(failures, "note " + note->NoteText + " was not kept");
            co_return;
        }
        note->Id = created->Id;

        // A note on an issue is the owner's latest edit of it.
        parent->LastOwnerEdit = DateTime::UtcNow();
        parent->LastOwnerEditById = user->Id;
        parent->LastOwnerEditByEmail = user->Email;
        if (!co_await Kept(client->Issues().UpdateAsync(parent, false)))
            Failed(failures, "the stamp of issue " + parent->IssueDescription + " was not kept");
        hub->Send<EntityUpdatedMessage, std::shared_ptr<Issue>>(MessageIds::IssueUpdated, parent);

        hub->Send<CompoundCreateMessage>(MessageIds::CompoundCreateStart);
        QList<std::shared_ptr<File>> files;
        auto copy = std::make_shared<File>();
        copy->FileName = note->NoteText + "_v2.jpg";
        copy->FilePath = photoFolder + "/" + copy->FileName;
        copy->IsLowResVersion = true;
        if (const auto kept = co_await Attach(client, copy, note->Id, companyId)) {
            files.append(kept);
            auto photo = std::make_shared<File>();
            photo->FileName = note->NoteText + ".jpg";
            photo->FilePath = photoFolder + "/" + photo->FileName;
            photo->HasLowResVersion = true;
            photo->LowResVersionId = kept->Id;
            if (const auto keptPhoto = co_await Attach(client, photo, note->Id, companyId))
                files.append(keptPhoto);
        }
        hub->Send<CompoundCreateMessage>(MessageIds::CompoundCreateEnd);
        if (files.size() != 2)
            Failed(failures, "a file of note " + note->NoteText + " was not kept");
        note->Files = files;
        hub->Send<EntityAddedMessage, std::shared_ptr<Note>>(MessageIds::NoteAdded, note);
        *done = true;
    } catch (const std::exception& error) {
        Failed(failures, "note " + note->NoteText, &error);
    }
}

/// The records of a project's JSON by kind and id, each once, whichever lists hold it.
using Index = ScheduleRun::Index;

QString KindOf(const QString& list, const QJsonObject& record)
{
    if (list == "Worklist" || list == "Tasks")
        return "task";
    if (list == "Issues")
        return "issue";
    if (list == "Notes")
        return "note";
    if (list == "Files")
        return "file";
    if (list == "SubSystems")
        return "subsystem";
    if (list == "Systems")
        return record.contains("SystemGroupName") ? "group" : "system";
    return {};
}

void IndexRecords(const QJsonValue& value, const QString& list, Index& index)
{
    if (value.isArray()) {
        for (const auto element : value.toArray())
            IndexRecords(element, list, index);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject record = value.toObject();
    const QString kind = KindOf(list, record);
    if (!kind.isEmpty() && !index[kind].contains(record["Id"].toInt()))
        index[kind].insert(record["Id"].toInt(), record);
    for (auto it = record.begin(); it != record.end(); ++it)
        if (it->isArray())
            IndexRecords(*it, it.key(), index);
}

/// The project without the records named, wherever a list holds them.
QJsonValue Without(const QJsonValue& value, const QString& list, const QHash<QString, QSet<int>>& dropped)
{
    if (value.isArray()) {
        QJsonArray kept;
        for (const auto element : value.toArray()) {
            const QJsonObject record = element.toObject();
            if (element.isObject() && dropped.value(KindOf(list, record)).contains(record["Id"].toInt()))
                continue;
            kept.append(Without(element, list, dropped));
        }
        return kept;
    }
    if (!value.isObject())
        return value;
    QJsonObject record = value.toObject();
    for (auto it = record.begin(); it != record.end(); ++it)
        if (it->isArray())
            *it = Without(*it, it.key(), dropped);
    return record;
}

/// A project as both sides must hold it: the place that the server writes into a record made online is not
/// handed back to the device, so it is left out.
QJsonObject ComparableJson(const Project& project)
{
    std::function<QJsonValue(const QJsonValue&)> strip = [&](const QJsonValue& value) -> QJsonValue {
        if (value.isArray()) {
            QJsonArray out;
            for (const auto element : value.toArray())
                out.append(strip(element));
            return out;
        }
        if (!value.isObject())
            return value;
        QJsonObject record = value.toObject();
        for (auto it = record.begin(); it != record.end(); ++it)
            *it = it.key() == "AssociatedWith" ? QJsonValue() : strip(*it);
        return record;
    };
    return strip(QJsonDocument::fromJson(OnlineTest::Comparable(project)).object()).toObject();
}

} // namespace

ScheduleRun::ScheduleRun(DevServer& server, const Account& account, int seed, int run)
    : _server(server)
    , _account(account)
    , _seed(seed)
    , _tag(QString("s%1.%2").arg(seed).arg(run))
    , _random(quint32(seed) * 7919u + 1u)
{
    // Before the store opens its file: the disk can then fill under it.
    FaultyFiles::Install();
    _host.Project = account.ProjectId;
    _hub.Subscribe<UnsyncedChangeMessage, int>(&_badgeListener, MessageIds::UnsyncedCountChanged,
                                               [this](const int& count) { _badge = count; });
}

ScheduleRun::~ScheduleRun()
{
    // A run that broke off may leave saves waiting for held answers: let them end before what they hold goes.
    _server.SetOffline(false);
    _server.ClearFaults();
    _server.Release();
    (void)WaitUntil([&] { return std::ranges::all_of(_saves, [](const auto& save) { return save.isReady(); }); }, 30s);
    Close();
}

void ScheduleRun::Fail(const QString& what)
{
    _failures->append(what);
}

void ScheduleRun::Tell(const QString& what)
{
    _trace.append(QString("%1 ms: %2").arg(_clock.elapsed(), 5).arg(what));
}

void ScheduleRun::Open()
{
    _store = std::make_unique<Store::LocalService>(_host, _hub, _folder.path());
    _client = std::make_unique<Client::VontarelClient>(_account.Config, *_store);
    // The device keeps its sign-in across a restart.
    _client->SetToken(_token);
    _client->SetCurrentUser(_user);
    _host.Token = _token ? _token->AccessToken : QString();
    _host.User = _user;
    _host.Client = _client.get();
    // The pages that show the count read it as they open, and then follow what the store announces.
    _badge = _store->GetUnsyncedChangeCount();
}

void ScheduleRun::Close()
{
    if (_client)
        _client->Close();
    (void)Outstanding::Drain(30s);
    _records.reset();
    _host.Client = nullptr;
    _client.reset();
    _store.reset();
}

void ScheduleRun::Restart()
{
    // The device closes once what it sent has been answered: a request still on the wire when it closes could land
    // after anything it sends later, and no device can order that.
    if (!ReleaseAll())
        return;
    // A store cannot open on a file that refuses to remove what the last run left on the wire: that is not what
    // the check looks for, so the disk works again first.
    FailDisk(0);
    Close();
    Open();
    _records = std::make_shared<ViewModels::ProjectRecords>(Await(_store->GetProjectAsync(_account.ProjectId)), _hub);
    Reopen();
}

void ScheduleRun::Reopen()
{
    for (auto& made : _madeTasks)
        if (*made.Done && !(made.Item = _records->FindTask(made.Item->Id)))
            Fail("task " + made.Name + " is gone from the device");
    for (auto& made : _madeIssues)
        if (*made.Done && !(made.Item = _records->FindIssue(made.Item->Id)))
            Fail("issue " + made.Name + " is gone from the device");
    for (auto& made : _madeNotes)
        if (*made.Done && !(made.Item = _records->FindNote(made.Item->Id)))
            Fail("note " + made.Name + " is gone from the device");
}

bool ScheduleRun::Working()
{
    if (_ending)
        return false;
    if (_signingIn)
        (void)Await(SignInAsync(*_signingIn));
    return !_signingIn;
}

Async<bool> ScheduleRun::SignInAsync(int who)
{
    const QString email = _account.Emails[who];
    Client::VontarelClient* client = _client.get();
    try {
        co_await client->Login({email, _account.Password});
        const auto user = co_await client->Users().GetUserInfoAsync();
        if (!user)
            throw Error("The server knows no such user.");
        _token = client->GetToken();
        _user = user;
        _who = who;
        _signingIn.reset();
        _tokenUsers.insert(_token->AccessToken, user->Id);
        client->SetCurrentUser(user);
        _host.Token = _token->AccessToken;
        _host.User = user;
        Tell("  signed in as " + email);
        co_return true;
    } catch (const std::exception& error) {
        // The login page stays until the server can be reached.
        SignOut();
        _signingIn = who;
        Tell(QString("  the sign-in of %1 failed: %2").arg(email, QString::fromLocal8Bit(error.what())));
        co_return false;
    }
}

void ScheduleRun::SignOut()
{
    _client->SetToken(nullptr);
    _client->SetCurrentUser(nullptr);
    _host.Token.clear();
    _host.User.reset();
    _token.reset();
    _user.reset();
}

Async<> ScheduleRun::SignInAgainAsync()
{
    _ending = true;
    const auto ended = qScopeGuard([this] { _ending = false; });
    (void)co_await SignInAsync(_who);
}

Async<> ScheduleRun::LogOutAsync()
{
    _ending = true;
    const auto ended = qScopeGuard([this] { _ending = false; });
    Tell(QString("  %1 writes run, %2 requests are held").arg(_client->Writes().RunningCount()).arg(_server.Hanging()));
    if (!co_await _client->SettleAsync(Client::LongestWrite)) {
        Tell("  the log-out is refused: a change waits, or no count could be read");
        _refusedForOutlived += InFile().Lines > 0 ? 1 : 0;
        _refusedUnread += _diskFault == DiskFault::Counts ? 1 : 0;
        co_return;
    }
    CheckNothingWaits("a log-out");
    co_await CheckServerHoldsAllAsync("at a log-out");
    SignOut();
    Tell("  logged out");
    co_await SignInAsync(int((_who + 1) % _account.Emails.size()));
}

Async<> ScheduleRun::DownloadAsync(bool another)
{
    _ending = true;
    const auto ended = qScopeGuard([this] { _ending = _storing = false; });
    if (!co_await _client->SettleAsync(Client::LongestWrite)) {
        Tell("  the download is refused: a change waits, or no count could be read");
        _refusedForOutlived += InFile().Lines > 0 ? 1 : 0;
        _refusedUnread += _diskFault == DiskFault::Counts ? 1 : 0;
        co_return;
    }
    CheckNothingWaits("a download");
    co_await CheckServerHoldsAllAsync("before a download");
    _storing = true;
    auto& projects = _client->Projects();
    // Both are asked for first: with the server out of reach the stored copy stays, as the list then opens it.
    const auto other = another ? co_await projects.GetProjectAsync(_account.OtherProjectId) : nullptr;
    const auto project = co_await projects.GetProjectAsync(_account.ProjectId);
    if (!project || (another && !other)) {
        Tell("  the server is out of reach: the stored copy stays");
        co_return;
    }
    // A pass that the tick started while the download waited for the writes may still run: the store then refuses
    // to replace the project under it, and the project list reports that for the user to tap again.
    if (_store->IsSyncing()) {
        Tell("  a pass runs: the store refuses the download, and the user taps again");
        co_return;
    }
    try {
        if (other) {
            co_await projects.StoreForLocalUseAsync(other);
            Tell("  stored another project");
        }
        co_await projects.StoreForLocalUseAsync(project);
    } catch (const std::exception& error) {
        Fail(QString("a download after the writes had ended failed: ") + error.what());
        _broken = true;
        co_return;
    }
    Tell("  stored this project anew");
    _downloaded = true;
    _records = std::make_shared<ViewModels::ProjectRecords>(co_await _store->GetProjectAsync(_account.ProjectId), _hub);
    Reopen();
}

void ScheduleRun::Settle()
{
    if (!Testing::Settle(_server))
        Fail("the device never came to rest");
}

bool ScheduleRun::ReleaseAll()
{
    // A request may reach its hold only after the device seemed at rest: go on letting them through, in random
    // order, until nothing waits at all.
    const QDeadlineTimer deadline(60s);
    while (!deadline.hasExpired()) {
        const QList<HeldRequest> held = _server.Held();
        if (!held.isEmpty()) {
            const HeldRequest& chosen = held[int(_random.bounded(int(held.size())))];
            Tell(QString("  release %1 %2").arg(chosen.Method, chosen.Path));
            ChangeServer({.What = ServerChange::Release, .Held = chosen});
            Settle();
            continue;
        }
        const bool saved = std::ranges::all_of(_saves, [](const auto& save) { return save.isReady(); });
        if (saved && Outstanding::Count() == 0)
            return true;
        (void)WaitUntil([&] { return Outstanding::Count() == 0 || _server.Hanging() > 0; }, 1s);
    }
    Fail("a save never ended");
    _broken = true;
    return false;
}

void ScheduleRun::ChangeServer(ServerChange change)
{
    change.Before = _server.Requests().size();
    switch (change.What) {
    case ServerChange::Offline:
    case ServerChange::Online:
        _offline = change.What == ServerChange::Offline;
        _server.SetOffline(_offline);
        break;
    case ServerChange::AddFault:
        // Every write but the activity stamps; a file's also asks for its signed address under its route.
        _server.AddFault({"", "/api/" + change.Route + "/**", change.Fault, 500, 1, 1});
        break;
    case ServerChange::ClearFaults:
        _server.ClearFaults();
        break;
    case ServerChange::Release:
        for (const HeldRequest& other : _server.Held())
            if (other.Id < change.Held.Id && other.Method == change.Held.Method && other.Path == change.Held.Path)
                ++change.Older;
        _server.Release(change.Held.Id);
        break;
    case ServerChange::ExpireTokens:
        change.Tokens = QSet<QString>(_tokenUsers.keyBegin(), _tokenUsers.keyEnd());
        _server.ExpireTokens();
        break;
    }
    change.After = _server.Requests().size();
    _serverChanges.append(change);
}

void ScheduleRun::Write(const QString& kind, int id, const QString& name, const QString& field, QJsonValue value)
{
    const Written change{kind, id, name, field, value, _user->Id};
    _changes.append(change);
    for (Written& written : _written)
        if (written.Kind == kind && written.Id == id && written.Name == name && written.Field == field) {
            written = change;
            return;
        }
    _written.append(change);
}

QList<std::shared_ptr<Task>> ScheduleRun::Tasks() const
{
    QList<std::shared_ptr<Task>> tasks;
    for (const int id : _tasks)
        if (auto task = _records->FindTask(id))
            tasks.append(task);
    for (const auto& made : _madeTasks)
        if (*made.Done)
            tasks.append(made.Item);
    return tasks;
}

QList<std::shared_ptr<Issue>> ScheduleRun::Issues(bool made) const
{
    QList<std::shared_ptr<Issue>> issues;
    for (const int id : _issues)
        if (auto issue = _records->FindIssue(id))
            issues.append(issue);
    if (made)
        for (const auto& made : _madeIssues)
            if (*made.Done)
                issues.append(made.Item);
    return issues;
}

void ScheduleRun::Apply(const Step& step)
{
    const QString value = QString("s%1 v%2").arg(_seed).arg(step.Value);
    const auto pick = [&](const auto& list) { return list.isEmpty() ? nullptr : list[step.Which % list.size()]; };
    // A tap needs a page: while a busy dialog covers them, or the login page shows, it does nothing.
    const bool tap = step.Kind <= Op::CreateNote || step.Kind == Op::LogOut || step.Kind == Op::Download
                     || step.Kind == Op::Refuse;
    if (tap && !Working()) {
        Tell("no page takes it: " + Describe(step));
        Settle();
        return;
    }
    // A full file refuses a screen's save, and the page puts back what was there before, which the check does not
    // follow: while it is full, nobody taps.
    if (tap && _diskFault == DiskFault::Full) {
        Tell("the device's file is full, and nobody taps: " + Describe(step));
        Settle();
        return;
    }
    switch (step.Kind) {
    case Op::EditSystem: {
        const int id = _systems[step.Which % _systems.size()];
        const auto system = _records->FindSystem(id);
        system->SystemName = value;
        Write("system", id, {}, "SystemName", value);
        Tell(QString("system %1: name \"%2\"").arg(id).arg(value));
        _saves.push_back(Save(_client->Systems().UpdateAsync(system, false), _failures, "system " + value));
        break;
    }
    case Op::EditTask:
    case Op::EditTaskStamped: {
        const auto task = pick(Tasks());
        const auto status = TaskStatus(step.Value % 3);
        task->TaskStatus = status;
        const bool made = task->TaskDescription.startsWith(_tag + " ");
        const int id = made ? 0 : task->Id;
        const QString name = made ? task->TaskDescription : QString();
        Write("task", id, name, "TaskStatus", int(status));
        // The client stamps an edit with its user unless it completes the task, and then stamps the completion; the
        // page's stamp names the user whatever the status.
        if (step.Kind == Op::EditTaskStamped || status != TaskStatus::Complete)
            Write("task", id, name, "LastEditById", _user->Id);
        Tell(QString("task %1 (%2): status %3%4")
                 .arg(task->Id)
                 .arg(task->TaskDescription.simplified().left(40))
                 .arg(int(status))
                 .arg(QString(step.Kind == Op::EditTaskStamped ? ", then its stamp" : "")));
        if (step.Kind == Op::EditTask) {
            _saves.push_back(Save(_client->Tasks().UpdateAsync(task, false), _failures, "task status " + value));
            break;
        }
        const auto stamp = std::make_shared<Stamp>();
        _stamps.append({{"task", id, name, "LastEdit", {}, _user->Id}, stamp});
        _saves.push_back(SaveStatus(_client.get(), task, stamp, _failures, "task status and stamp " + value));
        break;
    }
    case Op::EditIssue: {
        const auto issue = pick(Issues(false));
        issue->IssueDescription = value;
        Write("issue", issue->Id, {}, "IssueDescription", value);
        Tell(QString("issue %1: description \"%2\"").arg(issue->Id).arg(value));
        _saves.push_back(Save(_client->Issues().UpdateAsync(issue, false), _failures, "issue description " + value));
        break;
    }
    case Op::EditPriority: {
        const auto issue = pick(Issues(true));
        issue->Priority = value;
        const bool made = issue->IssueDescription.startsWith(_tag + " ");
        Write("issue", made ? 0 : issue->Id, made ? issue->IssueDescription : QString(), "Priority", value);
        Tell(QString("issue %1 (%2): priority \"%3\"")
                 .arg(issue->Id)
                 .arg(issue->IssueDescription.simplified().left(40), value));
        _saves.push_back(Save(_client->Issues().UpdateAsync(issue, false), _failures, "issue priority " + value));
        break;
    }
    case Op::EditNote: {
        const int id = _notes[step.Which % _notes.size()];
        const auto note = _records->FindNote(id);
        note->NoteText = value;
        Write("note", id, {}, "NoteText", value);
        Tell(QString("note %1: text \"%2\"").arg(id).arg(value));
        _saves.push_back(Save(_client->Notes().UpdateAsync(note, false), _failures, "note " + value));
        break;
    }
    case Op::CreateTask: {
        auto task = std::make_shared<Task>();
        task->TaskDescription = QString("%1 task %2").arg(_tag).arg(++_made);
        _madeTasks.append({task->TaskDescription, task});
        Write("task", 0, task->TaskDescription, "TaskStatus", 0);
        Tell(QString("create task \"%1\" under system %2")
                 .arg(task->TaskDescription)
                 .arg(_systems[step.Which % _systems.size()]));
        _saves.push_back(CreateTask(_client.get(), &_hub, task, _systems[step.Which % _systems.size()],
                                    _madeTasks.last().Done, _failures));
        break;
    }
    case Op::CreateIssue: {
        const auto parent = pick(Tasks());
        auto issue = std::make_shared<Issue>();
        issue->IssueDescription = QString("%1 issue %2").arg(_tag).arg(++_made);
        issue->Priority = "first";
        issue->IssueIdentifier = _records->Project()->IssuePrefix;
        issue->EnteredById = _user->Id;
        issue->EnteredByEmail = _user->Email;
        issue->EnteredDate = DateTime::UtcNow();
        _madeIssues.append({issue->IssueDescription, issue});
        Write("issue", 0, issue->IssueDescription, "Priority", issue->Priority);
        Tell(QString("create issue \"%1\" under task %2 (%3)")
                 .arg(issue->IssueDescription)
                 .arg(parent->Id)
                 .arg(parent->TaskDescription.simplified().left(40)));
        _saves.push_back(CreateIssue(_client.get(), &_hub, issue, parent, _madeIssues.last().Done, _failures));
        break;
    }
    case Op::CreateNote: {
        const auto parent = pick(Issues(true));
        auto note = std::make_shared<Note>();
        note->NoteText = QString("%1 note %2").arg(_tag).arg(++_made);
        for (const char* suffix : {"_v2.jpg", ".jpg"}) {
            QFile photo(_photos.filePath(note->NoteText + suffix));
            if (!photo.open(QIODevice::WriteOnly) || photo.write(QByteArray(20'000, char(_made))) != 20'000)
                throw Error("Cannot write a photo.");
        }
        _madeNotes.append({note->NoteText, note});
        Tell(QString("create note \"%1\" with a photo under issue %2 (%3)")
                 .arg(note->NoteText)
                 .arg(parent->Id)
                 .arg(parent->IssueDescription.simplified().left(40)));
        _saves.push_back(CreateNote(_client.get(), &_hub, note, parent, _user, _photos.path(),
                                    _records->Project()->CompanyModelId, _madeNotes.last().Done, _failures));
        break;
    }
    case Op::Offline:
        Tell("offline");
        // The disk fails only while the device reaches the server (see FailDisk below).
        FailDisk(0);
        ChangeServer({ServerChange::Offline});
        break;
    case Op::Online:
        Tell("online");
        ChangeServer({ServerChange::Online});
        break;
    case Op::Hold:
    case Op::Fail:
    case Op::Drop:
    case Op::Lose: {
        const QString route = FaultRoutes[step.Which % FaultRoutes.size()];
        const Fault fault = step.Kind == Op::Hold   ? Fault::Hang
                            : step.Kind == Op::Fail ? Fault::Status
                            : step.Kind == Op::Drop ? Fault::Drop
                                                    : Fault::LoseAnswer;
        if (fault == Fault::LoseAnswer)
            ++_lostAnswers[route];
        ChangeServer({.What = ServerChange::AddFault, .Route = route, .Fault = fault});
        Tell(Describe(step));
        break;
    }
    case Op::Release: {
        const QList<HeldRequest> held = _server.Held();
        if (held.isEmpty()) {
            Tell("release: nothing is held");
        } else {
            const HeldRequest& chosen = held[step.Which % held.size()];
            Tell(QString("release %1 %2 (of %3 held)").arg(chosen.Method, chosen.Path).arg(held.size()));
            ChangeServer({.What = ServerChange::Release, .Held = chosen});
        }
        break;
    }
    case Op::Tick:
        // A pass that starts while a download stores, between the other project and this one, leaves the device
        // holding the other: that is not what the check looks for, so it is left out. While the download waits
        // for the writes in flight the tick comes as at any time.
        if (_storing) {
            Tell("tick: a download stores, and the pass waits for the next tick");
            break;
        }
        Tell(_ending ? "tick, while a session's end waits for the writes" : "tick");
        _hub.Send<UnsyncedChangeMessage>(MessageIds::SyncChanges);
        break;
    case Op::Restart:
        Tell("restart");
        Restart();
        break;
    case Op::LogOut:
        Tell("log out");
        _saves.push_back(LogOutAsync());
        break;
    case Op::Download:
        Tell(Describe(step));
        _saves.push_back(DownloadAsync(step.Value % 2 == 0));
        break;
    case Op::Refuse:
        Tell("the server refuses the sign-in");
        // What meets the refusal is queued without being sent, as offline.
        FailDisk(0);
        ChangeServer({ServerChange::ExpireTokens});
        // What meets the refusal waits on the device; the same user signs in again on the login page.
        Settle();
        _saves.push_back(SignInAgainAsync());
        break;
    case Op::FailDisk:
        // An edit that the device queues without sending it, offline or refused, removes its row's line as well,
        // and a failing disk then keeps nothing of it: the page puts back the value before it, which the check does
        // not follow. So the disk fails only while the device reaches the server and every edit leaves first.
        if (_offline) {
            Tell("the disk would fail, but the device is offline");
            break;
        }
        Tell(Describe(step));
        FailDisk(DiskFailingSteps(step) + 1, DiskFault::Ends);
        break;
    case Op::FailCounts:
        Tell(Describe(step));
        FailDisk(DiskFailingSteps(step) + 1, DiskFault::Counts);
        break;
    case Op::FillDisk:
        // The same for a screen's write still in flight, whose end could meet the full file.
        if (_ending || _client->Writes().RunningCount() != 0) {
            Tell("the device's file would fill, but a screen's write is in flight");
            break;
        }
        Tell(Describe(step));
        FailDisk(DiskFailingSteps(step) + 1, DiskFault::Full);
        break;
    }
    Settle();
}

void ScheduleRun::Finish()
{
    Tell("end: online, no faults, everything released, a last pass");
    ChangeServer({ServerChange::Online});
    ChangeServer({ServerChange::ClearFaults});
    FailDisk(0);
    if (!ReleaseAll())
        return;
    if (_signingIn && !Await(SignInAsync(*_signingIn))) {
        Fail("nobody could sign in at the end");
        return;
    }
    for (int pass = 0; pass < 3; ++pass) {
        try {
            Await(_store->SyncChangesWithServerAsync());
        } catch (const std::exception& error) {
            Fail("the last pass failed: " + QString::fromLocal8Bit(error.what()));
        }
        if (InFile().Records == 0 && Marked() == 0)
            break;
    }
}

int ScheduleRun::Marked() const
{
    sqlite3* database = nullptr;
    const QString file = QDir(_folder.path()).filePath(Store::LocalService::DatabaseFilename);
    sqlite3_open_v2(file.toUtf8().constData(), &database, SQLITE_OPEN_READONLY, nullptr);
    QString sql = "SELECT 0";
    for (const char* table :
         {"Tasks", "Issues", "Notes", "Files", "Systems", "SubSystems", "Tables", "TableCells", "SystemProperties"})
        sql += QString(" + (SELECT COUNT(*) FROM \"%1\" WHERE \"IsNew\" = 1 OR \"IsChanged\" = 1)").arg(table);
    sqlite3_stmt* statement = nullptr;
    int marked = -1;
    if (sqlite3_prepare_v2(database, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW)
        marked = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return marked;
}

ScheduleRun::Waiting ScheduleRun::InFile()
{
    // Each record once, whether it is marked, has a line left on the wire, or both: a photo's small copy goes with
    // its photo.
    QString rows;
    for (const char* table :
         {"Tasks", "Issues", "Notes", "Systems", "SubSystems", "Tables", "TableCells", "SystemProperties", "Files"})
        rows += QString("SELECT '%1', \"LocalId\" FROM \"%1\" WHERE (\"IsNew\" = 1 OR \"IsChanged\" = 1)%2 UNION ")
                    .arg(table, QString(table) == "Files" ? " AND \"IsLowResVersion\" = 0" : "");
    const QString sql = QString("SELECT (SELECT COUNT(*) FROM (%1 SELECT \"RowTable\", \"RowId\" FROM "
                                "\"WritesOnTheWire\")), (SELECT COUNT(*) FROM (%2)), "
                                "(SELECT COUNT(*) FROM \"WritesOnTheWire\")")
                            .arg(rows, rows.chopped(int(QString(" UNION ").size())));
    sqlite3* database = nullptr;
    const QString file = QDir(_folder.path()).filePath(Store::LocalService::DatabaseFilename);
    sqlite3_open_v2(file.toUtf8().constData(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_busy_timeout(database, 10'000);
    sqlite3_stmt* statement = nullptr;
    Waiting waiting{-1, -1, -1};
    if (sqlite3_prepare_v2(database, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW)
        waiting
            = {sqlite3_column_int(statement, 0), sqlite3_column_int(statement, 1), sqlite3_column_int(statement, 2)};
    else
        Tell(QString("  the file cannot be read: ") + sqlite3_errmsg(database));
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return waiting;
}

void ScheduleRun::FailDisk(int steps, DiskFault fault)
{
    _diskFailing = steps;
    const DiskFault now = steps > 0 ? fault : DiskFault::None;
    if (now == _diskFault)
        return;
    // A disk fails in one way at a time.
    if (_diskFault == DiskFault::Full)
        FillStore(*_store, false);
    QString sql;
    if (_diskFault == DiskFault::Ends)
        sql += DeviceFile::EndsFailing(false);
    if (_diskFault == DiskFault::Counts)
        sql += DeviceFile::SumsFailing(false) + ';';
    // As a failing disk does to the transaction that ends a write, whose line's removal aborts it whole, or to the
    // reads that add up what waits.
    if (now == DiskFault::Ends)
        sql += DeviceFile::EndsFailing(true);
    if (now == DiskFault::Counts)
        sql += DeviceFile::SumsFailing(true);
    // Through the store's own connection, between two of its transactions: a second connection that held the
    // file's write lock just as the store's worker began a transaction would fail that write as busy, which no
    // device's file does, with one connection to it.
    if (!sql.isEmpty())
        (void)Await(_store->Commit([sql = sql.toUtf8()](Store::Connection& connection) {
            connection.Execute(sql.constData());
            return true;
        }));
    if (now == DiskFault::Full)
        FillStore(*_store, true);
    _diskFault = now;
    if (now == DiskFault::None)
        Tell("  the disk works again");
}

void ScheduleRun::CheckCounts(const QString& when)
{
    // Only where nothing is in flight: a write or a pass between its transactions may hold what is not yet told.
    if (_ending || _store->IsSyncing() || _client->Writes().RunningCount() != 0 || Outstanding::Count() != 0)
        return;
    // Nor while the count cannot be read: the guards must refuse then, and the badge may be told a guess, which the
    // first count read afterwards puts right.
    if (_diskFault == DiskFault::Counts)
        return;
    const Waiting waiting = InFile();
    _outlived = _outlived || waiting.Lines > 0;
    const int project = _store->GetPendingSyncCount(_account.ProjectId);
    const int device = _store->GetUnsyncedChangeCount();
    if (project != waiting.Records || device != waiting.Records || _badge != waiting.Records)
        Fail(QString("%1: the project counts %2 waiting changes, the device %3 and the badge %4, but %5 records "
                     "wait in the file (%6 rows marked, %7 lines left on the wire)")
                 .arg(when)
                 .arg(project)
                 .arg(device)
                 .arg(_badge)
                 .arg(waiting.Records)
                 .arg(waiting.Marked)
                 .arg(waiting.Lines));
}

void ScheduleRun::CheckNothingWaits(const QString& what)
{
    if (const Waiting waiting = InFile(); waiting.Records != 0)
        Fail(QString("%1 went through while %2 records waited in the file (%3 rows marked, %4 lines left on the "
                     "wire)")
                 .arg(what)
                 .arg(waiting.Records)
                 .arg(waiting.Marked)
                 .arg(waiting.Lines));
}

void ScheduleRun::CheckRequests()
{
    const QJsonArray requests = _server.Requests();
    for (qsizetype i = 0; i < requests.size(); ++i) {
        const QJsonObject request = requests[i].toObject();
        if (!request["path"].toString().startsWith("/api/"))
            continue;
        if (const QString found = OnlineTest::Unsendable(request, {_photos.path(), _folder.path()}); !found.isEmpty())
            Fail(QString("request %1, %2 %3: %4")
                     .arg(i + 1)
                     .arg(request["method"].toString(), request["path"].toString(), found));
    }
}

namespace {

QList<QJsonObject> Named(const ScheduleRun::Index& index, const QString& kind, const QString& field,
                         const QString& name)
{
    QList<QJsonObject> found;
    for (const QJsonObject& record : index.value(kind))
        if (record[field].toString() == name)
            found.append(record);
    return found;
}

/// The field by which a record made here is known.
const QHash<QString, QString> NameFields{
    {"task", "TaskDescription"}, {"issue", "IssueDescription"}, {"note", "NoteText"}, {"file", "FileName"}};

QString AsText(const QJsonValue& value)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
}

} // namespace

QHash<QString, QSet<int>> ScheduleRun::Duplicates(const Index& server, const Index& device, const QString& prefix,
                                                  bool report)
{
    // Each record made here once on each side, and on the server once more for each answer lost on its route,
    // since each may have been the answer to its create; a download of the project anew brings those copies to the
    // device as well. The copies other than the device's own are left out of the comparison.
    QHash<QString, QSet<int>> extra;
    const auto once = [&](const QString& kind, const QString& route, const QString& name, int own) {
        const auto there = Named(server, kind, NameFields[kind], name);
        const auto here = Named(device, kind, NameFields[kind], name);
        const qsizetype allowed = 1 + _lostAnswers.value(route);
        if (report && (here.isEmpty() || here.size() > (_downloaded ? allowed : 1)))
            Fail(QString("%1%2 %3 stands %4 times on the device").arg(prefix, kind, name).arg(here.size()));
        if (report && (there.isEmpty() || there.size() > allowed))
            Fail(QString("%1%2 %3 stands %4 times on the server").arg(prefix, kind, name).arg(there.size()));
        if (here.size() == 1)
            own = here[0]["Id"].toInt();
        for (const QJsonObject& record : there)
            if (there.size() > 1 && record["Id"].toInt() != own)
                extra[kind].insert(record["Id"].toInt());
        return there.isEmpty() ? QJsonObject() : there.first();
    };
    for (const auto& made : _madeTasks)
        once("task", "tasks", made.Name, made.Item->Id);
    for (const auto& made : _madeIssues) {
        const QJsonObject issue = once("issue", "issues", made.Name, made.Item->Id);
        // The device shows the project's prefix until the server numbers the issue.
        const QString identifier = issue["IssueIdentifier"].toString();
        if (report && !issue.isEmpty() && (identifier.isEmpty() || identifier == _records->Project()->IssuePrefix))
            Fail("issue " + made.Name + " has lost the identifier the server gave it: \"" + identifier + "\"");
    }
    for (const auto& made : _madeNotes) {
        once("note", "notes", made.Name, made.Item->Id);
        once("file", "files", made.Name + ".jpg", 0);
        once("file", "files", made.Name + "_v2.jpg", 0);
    }
    return extra;
}

void ScheduleRun::Compare(const Index& index, const QHash<QString, QSet<int>>& extra, const QString& side)
{
    for (const Written& written : _written) {
        QJsonObject record;
        if (written.Id != 0) {
            record = index.value(written.Kind).value(written.Id);
        } else {
            const auto found = Named(index, written.Kind, NameFields[written.Kind], written.Name);
            for (const auto& candidate : found)
                if (found.size() == 1 || !extra.value(written.Kind).contains(candidate["Id"].toInt()))
                    record = candidate;
        }
        const QString name = written.Id != 0 ? QString::number(written.Id) : written.Name;
        if (record.isEmpty())
            Fail(QString("the %1 holds no %2 %3").arg(side, written.Kind, name));
        else if (record[written.Field] != written.Value)
            Fail(QString("the %1 holds %2 %3 of %4 %5, the user last wrote %6")
                     .arg(side, written.Field, AsText(record[written.Field]), written.Kind, name,
                          AsText(written.Value)));
    }
}

Async<> ScheduleRun::CheckServerHoldsAllAsync(QString when)
{
    std::shared_ptr<Project> onServer;
    for (const auto value : _server.State()["Projects"].toArray())
        if (value.toObject()["Id"].toInt() == _account.ProjectId)
            onServer = Json::Read<Project>(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    const auto onDevice = co_await _store->GetProjectAsync(_account.ProjectId);
    if (!onServer || !onDevice) {
        Fail(when + ": a side holds no project");
        co_return;
    }
    Index serverIndex, deviceIndex;
    IndexRecords(ComparableJson(*onServer), {}, serverIndex);
    IndexRecords(ComparableJson(*onDevice), {}, deviceIndex);
    Compare(serverIndex, Duplicates(serverIndex, deviceIndex, when + ": ", false), "server " + when);
    for (const auto& [change, stamp] : _stamps)
        if (!stamp->Ended)
            Fail(QString("%1: the stamp of task %2 was still to be written")
                     .arg(when, change.Id != 0 ? QString::number(change.Id) : change.Name));
}

QList<std::optional<bool>> ScheduleRun::CarriedOut(const QJsonArray& requests) const
{
    // The server's log tells what came, not what became of it: that follows from the changes the run made to the
    // server, met in the order the requests came, as the server meets them. Offline, a request is cut off; a fault
    // hits the first request to come that matches it, which counts for every other fault that it matches as well;
    // a request that hangs is carried out once released; an expired token is refused, when the request is carried
    // out. Only a refusal the server finds in the record itself is not seen: the model's writes give it none.
    struct Rule
    {
        QString Route;
        Fault Kind;
        int Seen = 0;
    };
    QList<Rule> rules;
    bool offline = false;
    QSet<QString> expired;
    QList<qsizetype> hanging;
    QList<std::optional<bool>> carried(requests.size(), false);
    const auto token = [&](qsizetype i) {
        const QString bearer = requests[i].toObject()["headers"].toObject()["authorization"].toString();
        return bearer.mid(QString("Bearer ").size());
    };
    const auto matches = [&](qsizetype i, const QString& route) {
        const QStringList segments = requests[i].toObject()["path"].toString().split('/', Qt::SkipEmptyParts);
        return segments.size() >= 2 && segments[0] == "api" && segments[1].compare(route, Qt::CaseInsensitive) == 0;
    };
    const auto meet = [&](const ServerChange& change) {
        switch (change.What) {
        case ServerChange::Offline:
        case ServerChange::Online:
            offline = change.What == ServerChange::Offline;
            break;
        case ServerChange::AddFault:
            rules.append({change.Route, change.Fault});
            break;
        case ServerChange::ClearFaults:
            rules.clear();
            break;
        case ServerChange::Release:
            // The request of that method and path that began to hang after as many others as the released one.
            for (qsizetype k = 0, older = 0; k < hanging.size(); ++k) {
                const QJsonObject request = requests[hanging[k]].toObject();
                if (request["method"] == change.Held.Method && request["path"] == change.Held.Path
                    && older++ == change.Older) {
                    carried[hanging[k]] = !expired.contains(token(hanging[k]));
                    hanging.removeAt(k);
                    break;
                }
            }
            break;
        case ServerChange::ExpireTokens:
            expired |= change.Tokens;
            break;
        }
    };
    qsizetype next = 0;
    for (qsizetype i = 0; i < requests.size(); ++i) {
        for (; next < _serverChanges.size() && _serverChanges[next].Before <= i; ++next)
            meet(_serverChanges[next]);
        if (offline)
            continue;
        std::optional<Fault> hit;
        for (Rule& rule : rules)
            if (matches(i, rule.Route) && ++rule.Seen == 1 && !hit)
                hit = rule.Kind;
        if (hit == Fault::Hang)
            hanging.append(i);
        else
            carried[i] = (!hit || hit == Fault::LoseAnswer) && !expired.contains(token(i));
    }
    for (; next < _serverChanges.size(); ++next)
        meet(_serverChanges[next]);

    // The device does not always rest while the server is changed: a request that came meanwhile may have met the
    // change or not, and a fault that it may have met hit either it or the next request it matches.
    for (const ServerChange& change : _serverChanges) {
        bool during = false;
        for (qsizetype i = change.Before; i < requests.size(); ++i) {
            const bool bears = change.What == ServerChange::AddFault       ? matches(i, change.Route)
                               : change.What == ServerChange::ExpireTokens ? change.Tokens.contains(token(i))
                                                                           : change.What != ServerChange::Release;
            if (!bears)
                continue;
            if (i < change.After) {
                carried[i].reset();
                during = true;
                continue;
            }
            if (during && change.What == ServerChange::AddFault)
                carried[i].reset();
            break;
        }
    }
    return carried;
}

void ScheduleRun::CheckWhoSent()
{
    // The first request that puts a value the user wrote, to its field of its record, on the server carries the
    // token of that user: a change made before a log-out never goes out under the next user's, not even when its
    // own requests failed. A record made here is known by its name, one downloaded by its id.
    const QHash<QString, QString> kindFields{
        {"task", "TaskStatus"}, {"issue", "IssueIdentifier"}, {"system", "SystemName"}, {"note", "NoteText"}};
    const QJsonArray requests = _server.Requests();
    const QList<std::optional<bool>> carried = CarriedOut(requests);
    struct Sent
    {
        QJsonObject Body;
        QString By;
        bool Surely = false;
    };
    QList<Sent> sent;
    for (qsizetype i = 0; i < requests.size(); ++i) {
        const QJsonObject request = requests[i].toObject();
        const QString method = request["method"].toString();
        if (carried[i] == false || (method != "PUT" && method != "POST")
            || !request["path"].toString().startsWith("/api/"))
            continue;
        const QJsonObject body = QJsonDocument::fromJson(request["body"].toString().toUtf8()).object();
        const QString bearer = request["headers"].toObject()["authorization"].toString();
        sent.append({body, _tokenUsers.value(bearer.mid(QString("Bearer ").size()), "an unknown user"),
                     carried[i].has_value()});
    }
    // Who stamped a task last marks no request: one that completes the task carries the stamp before it on. The
    // time of a stamp marks the request of its own.
    QList<Written> changes;
    for (const Written& change : _changes)
        if (change.Field != "LastEditById")
            changes.append(change);
    for (const auto& [change, stamp] : _stamps)
        if (stamp->Ended && !stamp->LastEdit.isUndefined())
            changes.append({change.Kind, change.Id, change.Name, change.Field, stamp->LastEdit, change.By});
    for (qsizetype i = 0; i < changes.size(); ++i) {
        const Written& change = changes[i];
        const auto carries = [&](const QJsonObject& body) {
            if (!body.contains(kindFields.value(change.Kind)) || body[change.Field] != change.Value)
                return false;
            return change.Id != 0 ? body["Id"].toInt() == change.Id
                                  : body[NameFields[change.Kind]].toString() == change.Name;
        };
        // A value that another user wrote to the same field before is not told apart.
        const bool written = std::any_of(changes.begin(), changes.begin() + i, [&](const Written& earlier) {
            return earlier.Kind == change.Kind && earlier.Id == change.Id && earlier.Name == change.Name
                   && earlier.Field == change.Field && earlier.Value == change.Value && earlier.By != change.By;
        });
        if (written)
            continue;
        // A request that may have been carried out counts when it carries the maker's token: it fails the check only
        // when it surely was.
        const auto first = std::find_if(sent.begin(), sent.end(), [&](const Sent& request) {
            return carries(request.Body) && (request.Surely || request.By == change.By);
        });
        if (first != sent.end() && first->By != change.By)
            Fail(QString("%1 %2 of %3 %4, written by %5, was first put on the server under the token of %6")
                     .arg(change.Field, AsText(change.Value), change.Kind,
                          change.Id != 0 ? QString::number(change.Id) : change.Name, change.By, first->By));
    }
}

void ScheduleRun::Check()
{
    CheckRequests();
    CheckWhoSent();
    if (const int marked = Marked(); marked != 0)
        Fail(QString("%1 rows are still marked").arg(marked));
    if (const int count = _store->GetPendingSyncCount(_account.ProjectId); count != 0)
        Fail(QString("the project counts %1 unsynced changes").arg(count));
    if (const int count = _store->GetUnsyncedChangeCount(); count != 0)
        Fail(QString("the device counts %1 unsynced changes").arg(count));
    if (const int lines = InFile().Lines; lines != 0)
        Fail(QString("%1 lines of writes are still on the wire").arg(lines));
    if (_badge != 0)
        Fail(QString("the badge was last told %1 unsynced changes").arg(_badge));

    std::shared_ptr<Project> onServer;
    for (const auto value : _server.State()["Projects"].toArray())
        if (value.toObject()["Id"].toInt() == _account.ProjectId)
            onServer = Json::Read<Project>(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    const auto onDevice = Await(_store->GetProjectAsync(_account.ProjectId));
    if (!onServer || !onDevice) {
        Fail("a side holds no project");
        return;
    }
    QJsonObject server = ComparableJson(*onServer);
    QJsonObject device = ComparableJson(*onDevice);
    Index serverIndex, deviceIndex;
    IndexRecords(server, {}, serverIndex);
    IndexRecords(device, {}, deviceIndex);
    const QHash<QString, QSet<int>> extra = Duplicates(serverIndex, deviceIndex, {}, true);
    server = Without(server, {}, extra).toObject();
    device = Without(device, {}, extra).toObject();
    const QByteArray serverText = QJsonDocument(server).toJson(QJsonDocument::Compact);
    const QByteArray deviceText = QJsonDocument(device).toJson(QJsonDocument::Compact);
    if (const auto same = SameProject(deviceText, serverText); !same)
        Fail(QString("the server and the device differ: ") + same.message());

    // The last value the user wrote, on both sides.
    Compare(serverIndex, extra, "server");
    Compare(deviceIndex, extra, "device");
}

QStringList ScheduleRun::Run(const QList<Step>& steps)
{
    _clock.start();
    _server.ClearFaults();
    _server.SetOffline(false);
    Open();
    if (!Await(SignInAsync(0)))
        throw Error("The device cannot sign in.");
    Await(_client->Projects().StoreForLocalUseAsync(Await(_client->Projects().GetProjectAsync(_account.ProjectId))));
    _records = std::make_shared<ViewModels::ProjectRecords>(Await(_store->GetProjectAsync(_account.ProjectId)), _hub);

    // A handful of records: two systems with their tasks, two issues, two notes.
    std::function<void(const QList<std::shared_ptr<SystemGroup>>&)> walk = [&](const auto& groups) {
        for (const auto& group : groups) {
            for (const auto& system : *group->Systems)
                if (_systems.size() < 2)
                    _systems.append(system->Id);
            walk(*group->Children);
        }
    };
    const auto& project = *_records->Project();
    walk(*project.Systems);
    for (const auto& task : *project.Worklist)
        if (_tasks.size() < 2 && _systems.contains(task->SystemId))
            _tasks.append(task->Id);
    for (const auto& issue : *project.Issues) {
        if (_issues.size() < 2)
            _issues.append(issue->Id);
        for (const auto& note : *issue->Notes)
            if (_notes.size() < 2)
                _notes.append(note->Id);
    }
    if (_systems.size() < 2 || _tasks.size() < 2 || _issues.size() < 2 || _notes.isEmpty())
        throw Error("The demo project lacks the records the model check works on.");
    _server.ClearRequests();

    for (const Step& step : steps) {
        Apply(step);
        if (_broken)
            return *_failures;
        CheckCounts("after \"" + Describe(step) + "\"");
        if (_diskFailing > 0 && _diskFailing-- == 1)
            FailDisk(0);
    }
    Finish();
    if (!_broken)
        Check();
    return *_failures;
}

} // namespace Vontarel::Testing
