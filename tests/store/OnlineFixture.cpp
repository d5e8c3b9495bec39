/*
 * Runs the real client and the device's store against a development server and compares what the
 * two sides hold afterwards. Construction signs in and stores the first listed project, whose id
 * the later helpers rely on. Tests then change records through the client, often while the server
 * is offline, and either compare both projects through Comparable or search the logged requests
 * with Requests and Unsendable. DoDaysWork and ExpectDaysWorkOnServer are tied together by the
 * "Day" texts, so a text changed in one must be changed in the other.
 */
#include "OnlineFixture.h"

#include "Client/UsersClient.h"
#include "Core/Text.h"

#include <QFile>
#include <QJsonDocument>

namespace Vontarel::Testing {

using namespace Models;

OnlineTest::OnlineTest(const QString& projectSet, const QString& userName)
    : server(projectSet)
    , userName(userName)
{
    // The configuration must be complete before RestartApp builds a client from it, and Download
    // needs the login that RestartApp makes.
    config.SetApiEndpoint(server.Url());
    config.SetIdentityEndpoint(server.Url());
    config.SetClientSecret(server.ClientSecret());
    RestartApp();
    Download();
}

OnlineTest::~OnlineTest()
{
    // The body runs before any member is destroyed, so the client goes while the server, the
    // configuration, the photo folder and the base's store all still exist.
    client.reset();
}

void OnlineTest::RestartApp()
{
    // The old client was built on the old store, so it must be gone before the store is replaced.
    client.reset();
    Restart();
    client = std::make_unique<Client::VontarelClient>(config, *store);
    // The host gets a bare pointer while the fixture owns the client, so it has to be set again
    // after every restart.
    host.Client = client.get();
    Await(client->Login({userName, server.Password()}));
    host.User = Await(client->Users().GetUserInfoAsync());
    client->SetCurrentUser(host.User);
    host.Token = client->GetToken()->AccessToken;
}

void OnlineTest::Download()
{
    const auto list = Await(client->Projects().GetProjectListAsync());
    if (list.isEmpty())
        throw Error("The server lists no project.");
    projectId = list.first()->Id;
    host.Project = projectId;
    const auto project = Await(client->Projects().GetProjectAsync(projectId));
    Await(client->Projects().StoreForLocalUseAsync(project));
}

std::shared_ptr<Project> OnlineTest::ServerProject() const
{
    // The state is asked for anew on each call, so the result is a snapshot that does not follow
    // later changes on the server.
    for (const auto value : server.State()["Projects"].toArray()) {
        if (value.toObject()["Id"].toInt() != projectId)
            continue;
        return Json::Read<Project>(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    }
    throw Error("The server holds no such project.");
}

QByteArray OnlineTest::Comparable(Project project)
{
    // Each side keeps its own time of the last activity.
    project.LastActivity = {};
    if (project.Users)
        for (auto& user : *project.Users) {
            // Copying the project still leaves the user records shared by pointer. Each is
            // replaced by its own copy before its time is cleared, or the caller's records would
            // lose theirs.
            user = std::make_shared<ApplicationUser>(*user);
            user->LastActivity = {};
        }
    return Whole(project);
}

QString OnlineTest::LocalFile(const QString& name, int size)
{
    const QString path = photos.filePath(name);
    QByteArray bytes(size, '\0');
    // The content depends on the size alone: 0, 31, 62 and so on to 248 at index 8, then 28 at
    // index 9, repeating after 251 bytes. The product is an int, so the size must stay below about
    // 69 million.
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 31 % 251);
    WriteFile(path, bytes);
    return path;
}

QJsonArray OnlineTest::Requests(const QString& method, const QString& part) const
{
    QJsonArray found;
    for (const auto value : server.Requests()) {
        const QJsonObject request = value.toObject();
        // The method must match whole, while the part may stand anywhere in the path. The order of
        // the server's log is kept.
        if (request["method"].toString() == method && request["path"].toString().contains(part))
            found.append(request);
    }
    return found;
}

namespace {

/// Where a JSON value first holds a number as large as a temporary id.
QString TemporaryIdIn(const QJsonValue& value, const QString& at)
{
    // The test is on size alone, so any number from 1e9 up counts, whatever its key, while digits
    // inside a string do not. toInteger keeps all the digits, where printing the double would give
    // "1e+09".
    if (value.isDouble() && value.toDouble() >= 1e9)
        return at + " = " + QString::number(value.toInteger());
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        // The search goes depth first and stops at the first hit, with the way to it built up as
        // it descends, for example "body.Notes[1].Id = 1000000007".
        for (qsizetype i = 0; i < array.size(); ++i)
            if (QString found = TemporaryIdIn(array[i], QString("%1[%2]").arg(at).arg(i)); !found.isEmpty())
                return found;
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            if (QString found = TemporaryIdIn(*it, at + "." + it.key()); !found.isEmpty())
                return found;
    }
    return {};
}

} // namespace

QString OnlineTest::Unsendable(const QJsonObject& request, const QStringList& deviceFolders)
{
    const QString path = request["path"].toString();
    for (const QString& segment : path.split('/')) {
        bool number = false;
        // A segment that is no number, such as "systems", converts to 0 and clears the flag, so it
        // is passed over. 1000000000 itself already counts as temporary.
        if (segment.toLongLong(&number) >= 1'000'000'000 && number)
            return "a temporary id in the address";
    }
    const QString body = request["body"].toString();
    // A plain text search over the raw body. An empty folder name would match every body, so none
    // may be passed.
    for (const QString& folder : deviceFolders)
        if (body.contains(folder))
            return "a file of the device in the body";
    // A body that is empty or not JSON gives a null document, whose object is empty, so nothing is
    // found in it.
    const QJsonDocument json = QJsonDocument::fromJson(body.toUtf8());
    const QString found = TemporaryIdIn(json.isArray() ? QJsonValue(json.array()) : QJsonValue(json.object()), "body");
    return found.isEmpty() ? QString() : "a temporary id, " + found;
}

System& OnlineTest::FirstSystem()
{
    // A std::function, because the lambda has to call itself. A group's own systems come before
    // those of its children, and its children before the next group beside it.
    std::function<System*(const QList<std::shared_ptr<SystemGroup>>&)> find = [&](const auto& groups) -> System* {
        for (const auto& group : groups) {
            if (!group->Systems->isEmpty())
                return group->Systems->first().get();
            if (System* system = find(*group->Children))
                return system;
        }
        return nullptr;
    };
    System* system = find(*Stored().Systems);
    if (!system)
        throw Error("The project has no system.");
    // The reference points into the project that Stored() just read. A caller must copy the system
    // or hold that project before the next read.
    return *system;
}

} // namespace Vontarel::Testing

namespace Vontarel::Testing {

using namespace Models;

OnlineTest::Tree OnlineTest::MakeTree(int systemId, const QString& name, int photoSize)
{
    // Turns an empty answer from the client into an error that names the record. Without it the
    // next step would take the id of a null parent.
    const auto made = [](auto record, const char* what) {
        if (!record)
            throw Error(Format("The client gave no {0}.", what));
        return record;
    };
    Tree tree;
    auto task = std::make_shared<Task>();
    task->TaskDescription = name + " task";
    tree.Task = made(Await(client->Tasks().AddToSystemAsync(task, systemId, false)), "task");
    auto issue = std::make_shared<Issue>();
    issue->IssueDescription = name + " issue";
    tree.Issue = made(Await(client->Issues().AddToTaskAsync(issue, tree.Task->Id, false, {}, {}, systemId)), "issue");
    auto note = std::make_shared<Note>();
    note->IssueId = tree.Issue->Id;
    note->NoteText = name + " note";
    tree.Note = made(Await(client->Notes().AddToIssueAsync(note, false)), "note");
    // This reads the project again, which replaces the one a caller got through FirstSystem. That
    // is why the system comes in as an id and not as a reference.
    const int company = Stored().CompanyModelId;
    // The copy is made before its photo, because the photo must carry the copy's id in
    // LowResVersionId.
    auto copy = std::make_shared<File>();
    copy->FileName = name + "_v2.jpg";
    copy->FilePath = LocalFile(copy->FileName, 10'000);
    copy->IsLowResVersion = true;
    tree.Copy = made(Await(client->Files().AddToNoteAsync(copy, tree.Note->Id, false, company)), "copy");
    auto photo = std::make_shared<File>();
    photo->FileName = name + ".jpg";
    photo->FilePath = LocalFile(photo->FileName, photoSize);
    photo->HasLowResVersion = true;
    photo->LowResVersionId = tree.Copy->Id;
    tree.Photo = made(Await(client->Files().AddToNoteAsync(photo, tree.Note->Id, false, company)), "photo");
    return tree;
}

void OnlineTest::DoDaysWork()
{
    const System system = FirstSystem();
    const std::shared_ptr<Project> read = this->project; // FirstSystem read it; the next read replaces it
    const Project& project = *read;
    const int systemId = system.Id;
    // From here until the server is back, a save that returns true was taken by the device alone.
    server.SetOffline(true);

    // Each edit is made on a copy of the record, so the project read above keeps its old values
    // for the steps that still read from it.
    auto editSystem = std::make_shared<System>(system);
    editSystem->SystemName = "Day system";
    ASSERT_TRUE(Await(client->Systems().UpdateAsync(editSystem, false)));
    if (!system.SubSystems->isEmpty()) {
        auto subSystem = std::make_shared<SubSystem>(*system.SubSystems->first());
        subSystem->SubItemName = "Day sub-system";
        ASSERT_TRUE(Await(client->SubSystems().UpdateAsync(subSystem, false)));
    }
    if (!system.SystemProperties->isEmpty()) {
        auto property = std::make_shared<SystemProperty>(*system.SystemProperties->first());
        property->PropertyValue = "Day value";
        ASSERT_TRUE(Await(client->Systems().UpdatePropertyAsync(property, false)));
    }
    // Takes the first task whose first table has a cell in its first row, then stops. The checks
    // run from the outside in, so first() is not called on an empty list. If no task qualifies,
    // there is no table edit.
    for (const auto& task : *project.Worklist) {
        if (task->Tables->isEmpty() || task->Tables->first()->Rows->isEmpty()
            || task->Tables->first()->Rows->first()->Cells->isEmpty())
            continue;
        auto table = std::make_shared<Table>(*task->Tables->first());
        table->TableDescription = "Day table";
        ASSERT_TRUE(Await(client->Tables().UpdateTableAsync(table, false)));
        auto cell = std::make_shared<TableCell>(*table->Rows->first()->Cells->first());
        cell->CellText = "Day cell";
        ASSERT_TRUE(Await(client->Tables().UpdateCellsAsync({cell}, false)));
        break;
    }
    // The project must have at least one task and one issue, since these two edits have no check
    // for an empty list.
    auto status = std::make_shared<Task>(*project.Worklist->first());
    status->TaskStatus = TaskStatus::InProgress;
    status->TaskDescription = "Day status";
    ASSERT_TRUE(Await(client->Tasks().UpdateAsync(status, false)));
    auto issueEdit = std::make_shared<Issue>(*project.Issues->first());
    issueEdit->IssueDescription = "Day issue edit";
    ASSERT_TRUE(Await(client->Issues().UpdateAsync(issueEdit, false)));

    // The name "Day" yields "Day task", "Day issue" and "Day note", the first two of which
    // ExpectDaysWorkOnServer looks up by text.
    MakeTree(systemId, "Day", 200'000);
    auto projectNote = std::make_shared<Note>();
    projectNote->ProjectId = projectId;
    projectNote->NoteText = "Day project note";
    ASSERT_TRUE(Await(client->Notes().AddToProjectAsync(projectNote, false)));
    // No pass is started here, so the queued work has to be synchronised before the server is
    // checked for it.
    server.SetOffline(false);
}

void OnlineTest::ExpectDaysWorkOnServer(bool mayDouble)
{
    const auto project = ServerProject();
    int doubled = 0;
    // Checks one kind of record and notes whether it stands twice. With mayDouble, a task counted
    // twice passes here and raises doubled to 1, while three copies fail.
    const auto once = [&](qsizetype count, const char* what) {
        EXPECT_GE(count, 1) << what;
        EXPECT_LE(count, mayDouble ? 2 : 1) << what;
        doubled += count > 1 ? 1 : 0;
    };
    // Of a doubled record, the copy the device knew is the one that the records made under it hang on.
    std::shared_ptr<Task> task;
    // The first match is taken, and a later one replaces it only if it has issues. An empty copy
    // listed first therefore gives way to the one that holds the issue.
    for (const auto& candidate : *project->Worklist)
        if (candidate->TaskDescription == "Day task" && (!task || !candidate->Issues->isEmpty()))
            task = candidate;
    once(std::ranges::count_if(*project->Worklist, [](const auto& t) { return t->TaskDescription == "Day task"; }),
         "task");
    ASSERT_TRUE(task);
    EXPECT_NE(task->SystemId, 0);
    once(std::ranges::count_if(*project->Issues, [](const auto& i) { return i->IssueDescription == "Day issue"; }),
         "issue");
    // The issue must name the task by the id the server gave it and must have a note, so a doubled
    // issue without notes is passed over.
    const auto issue = std::ranges::find_if(*project->Issues, [&](const auto& i) {
        return i->IssueDescription == "Day issue" && i->TaskId == task->Id && !i->Notes->isEmpty();
    });
    ASSERT_NE(issue, project->Issues->end()) << "the issue is not under the task";
    // The issue is itself new, so all its notes come from the day's work and can be counted
    // without comparing their text.
    once((*issue)->Notes->size(), "note");
    const auto note = std::ranges::find_if(*(*issue)->Notes, [](const auto& n) { return !n->Files->isEmpty(); });
    ASSERT_NE(note, (*issue)->Notes->end()) << "the photo is not under the note";
    const auto& files = *(*note)->Files;
    once(std::ranges::count_if(files, [](const auto& f) { return f->IsLowResVersion; }), "copy");
    once(std::ranges::count_if(files, [](const auto& f) { return !f->IsLowResVersion; }), "photo");
    // Every full photo must name a file of the same note. A temporary id left in LowResVersionId
    // would match none of them.
    for (const auto& photo : files)
        if (!photo->IsLowResVersion)
            EXPECT_TRUE(std::ranges::any_of(files, [&](const auto& f) { return f->Id == photo->LowResVersionId; }));
    once(std::ranges::count_if(*project->Notes, [](const auto& n) { return n->NoteText == "Day project note"; }),
         "project note");
    // One lost answer can double one record. A task and a note that both stand twice pass their
    // own checks but bring this to 2.
    EXPECT_LE(doubled, 1);

    // Both values were saved in one update, so they must be found on the same task.
    EXPECT_TRUE(std::ranges::any_of(*project->Worklist, [](const auto& t) {
        return t->TaskDescription == "Day status" && t->TaskStatus == TaskStatus::InProgress;
    }));
    EXPECT_TRUE(
        std::ranges::any_of(*project->Issues, [](const auto& i) { return i->IssueDescription == "Day issue edit"; }));
    QByteArray json = Json::Write(*project);
    // DoDaysWork skips the sub-system, property, table and cell where the project has none. A text
    // missing on the server is therefore accepted only if the device does not hold it either.
    for (const char* text : {"Day system", "Day sub-system", "Day value", "Day table", "Day cell"})
        EXPECT_TRUE(json.contains(text) || !Json::Write(Stored()).contains(text)) << text;
}

} // namespace Vontarel::Testing
