/*
 * Sets up an application context against a test server and supplies scripted dialogs, devices and
 * prompts plus a navigator that records pages. Construction points the config and data folders at
 * the test's home, then runs Build() and SignIn(). Open() downloads and stores a project, and
 * Restart() builds a new context that reads it back from the store. Scripted answers are queued
 * beforehand and taken from the front, and an empty queue acts like a user who cancels. The
 * remaining helpers search the server's recorded requests or prepare data for tests.
 */
#include "ProjectsFixture.h"

#include "App/Folders.h"
#include "Client/CompaniesClient.h"
#include "Client/ProjectsClient.h"
#include "Client/UsersClient.h"
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "support/Await.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace Vontarel::Testing {

namespace {

// Counts open busy dialogs by lifetime: creation adds one and destruction takes one away, so 0
// means that each one shown was also released. The counter is held by reference and must outlive
// the object.
class CountedBusy : public ViewModels::IBusy
{
public:
    explicit CountedBusy(int& open)
        : _open(open)
    {
        ++_open;
    }
    ~CountedBusy() override { --_open; }

private:
    int& _open;
};

} // namespace

// Without Hold the prompt answers false at once. With Hold the caller stays suspended on the
// future until Answer() supplies the result, which lets a test act while the prompt is open.
Async<bool> ScriptedPrompt::ShowAsync()
{
    ++Shown;
    if (!Hold)
        co_return false;
    auto open = std::make_shared<QPromise<bool>>();
    open->start();
    _open = open;
    const QFuture<bool> answer = open->future();
    co_return co_await answer;
}

// Answers a prompt that is still held, so that its waiting caller gets a result before the prompt
// goes away.
ScriptedPrompt::~ScriptedPrompt()
{
    Answer();
}

void ScriptedPrompt::Answer(bool showAgain)
{
    // The member is emptied before the promise is finished, so a caller that resumes and shows the
    // prompt again can store a new promise without losing it here. A second Answer() finds nothing
    // and does nothing.
    if (const auto open = std::exchange(_open, nullptr)) {
        open->addResult(showAgain);
        open->finish();
    }
}

// Counts every recorded opening of the page, including pages closed since, because Close() leaves
// Pages alone.
int RecordingNavigator::Count(const QString& page) const
{
    return int(std::count_if(Pages.begin(), Pages.end(), [&](const Opened& opened) { return opened.Page == page; }));
}

App::PageHandle RecordingNavigator::Record(const QString& page, const QVariantMap& inputs)
{
    // Taken before the append, so a handle is the page's position counted from 1: the first page
    // gets 1, the third 3. Since Pages keeps closed entries, a handle is not given out twice while
    // nobody shortens that list.
    const auto handle = App::PageHandle(Pages.size() + 1);
    Pages.append({handle, page, inputs});
    Open.append(handle);
    return handle;
}

App::PageHandle RecordingNavigator::Push(const QString& page, const QVariantMap& inputs)
{
    return Record(page, inputs);
}

// Recorded just like Push(), so the entries do not tell a modal page from an ordinary one.
App::PageHandle RecordingNavigator::PushModal(const QString& page, const QVariantMap& inputs)
{
    return Record(page, inputs);
}

// Closes all open pages but keeps their entries in Pages, so tests can still count them.
App::PageHandle RecordingNavigator::Reset(const QString& page, const QVariantMap& inputs)
{
    Open.clear();
    return Record(page, inputs);
}

// The new page gets a handle of its own; the old handle counts as closed from here on. A handle
// that is not open is simply ignored.
App::PageHandle RecordingNavigator::Replace(App::PageHandle handle, const QString& page, const QVariantMap& inputs)
{
    Close(handle);
    return Record(page, inputs);
}

void RecordingNavigator::Close(App::PageHandle handle)
{
    Open.removeAll(handle);
}

bool RecordingNavigator::IsOpen(App::PageHandle handle) const
{
    return Open.contains(handle);
}

// The caller owns the result, and releasing it is what closes the dialog. The texts are not
// recorded.
std::unique_ptr<ViewModels::IBusy> ScriptedDialogs::ShowBusy(const QString&, const QString&)
{
    return std::make_unique<CountedBusy>(BusyOpen);
}

// Acts as if the user closed the message at once, so the callback runs before the call ends. Each
// message adds one entry to both lists, which keeps their indexes in step; a title "Sync" with a
// button "Retry" is kept as "Sync\nRetry".
Async<> ScriptedDialogs::ShowMessageAsync(QString message, QString title, std::function<void()> closed, QString button)
{
    Messages.append(message);
    Captions.append(button.isEmpty() ? title : title + '\n' + button);
    if (closed)
        closed();
    co_return;
}

Async<> ScriptedDialogs::ShowPictureAsync(QString path)
{
    Pictures.append(path);
    co_return;
}

namespace {

// An empty queue gives no value, as when the user cancels. An entry that holds an Error is thrown,
// which lets a test script a failing device.
template <typename Choice>
std::optional<Choice> TakeNext(std::deque<std::variant<Choice, Error>>& queue)
{
    if (queue.empty())
        return std::nullopt;
    auto next = std::move(queue.front());
    // Removed before the entry is looked at, so a scripted failure is used up too and the next
    // call goes on to the entry after it.
    queue.pop_front();
    if (const auto* failure = std::get_if<Error>(&next))
        throw *failure;
    return std::get<Choice>(std::move(next));
}

} // namespace

Async<std::optional<App::CapturedPhoto>> ScriptedDevices::TakePhotoAsync()
{
    co_return TakeNext(Photos);
}

Async<std::optional<App::SelectedImage>> ScriptedDevices::SelectImageAsync()
{
    co_return TakeNext(Picks);
}

// The label is recorded even when no answer is queued, so Editors lists every editor that was
// opened. The answer leaves the queue before it runs, so one that opens another editor takes the
// next entry, not itself.
std::optional<std::any> ScriptedDialogs::Next(const QString& label)
{
    Editors.append(label);
    if (Answers.empty())
        return std::nullopt;
    auto answer = std::move(Answers.front());
    Answers.pop_front();
    return answer(std::any());
}

// The cast needs exactly a QString and throws std::bad_any_cast for other types, which is why
// tests wrap their text in QString(...).
Async<std::optional<Controls::TextChangedEventArgs>> ScriptedDialogs::EditTextAsync(QString text, QString,
                                                                                    QString label)
{
    const auto answer = Next(label);
    if (!answer)
        co_return std::nullopt;
    co_return Controls::TextChangedEventArgs{text, std::any_cast<QString>(*answer)};
}

// The scripted value must be a double: 3.0 works, while an int 3 makes the cast throw.
Async<std::optional<Controls::DoubleChangedEventArgs>> ScriptedDialogs::EditNumberAsync(double value, QString,
                                                                                        QString label)
{
    const auto answer = Next(label);
    if (!answer)
        co_return std::nullopt;
    co_return Controls::DoubleChangedEventArgs{value, std::any_cast<double>(*answer)};
}

// The time zone is ignored, so the scripted date comes back without conversion.
Async<std::optional<Controls::DateChangedEventArgs>> ScriptedDialogs::EditDateAsync(Models::DateTime date, QString,
                                                                                    QString label, QTimeZone)
{
    const auto answer = Next(label);
    if (!answer)
        co_return std::nullopt;
    co_return Controls::DateChangedEventArgs{date, std::any_cast<Models::DateTime>(*answer)};
}

// Untouched confirms the dialog with the value it already had, unlike no answer, which cancels it.
// A pick that was not among the offered items fails the test but is still returned.
Async<std::optional<Controls::PicklistChangedEventArgs>> ScriptedDialogs::PickAsync(QString value, QStringList items,
                                                                                    QString, QString label)
{
    Offered.append(items);
    const auto answer = Next(label);
    if (!answer)
        co_return std::nullopt;
    if (answer->type() == typeid(Untouched))
        co_return Controls::PicklistChangedEventArgs{value, value, false};
    const QString picked = std::any_cast<QString>(*answer);
    EXPECT_TRUE(items.contains(picked)) << picked.toStdString();
    co_return Controls::PicklistChangedEventArgs{value, picked, false};
}

Async<std::optional<Controls::PicklistChangedEventArgs>>
ScriptedDialogs::PickOrNewAsync(QString value, QStringList items, QString, QString label, QString)
{
    Offered.append(items);
    const auto answer = Next(label);
    if (!answer)
        co_return std::nullopt;
    if (answer->type() == typeid(Untouched))
        co_return Controls::PicklistChangedEventArgs{value, value, false};
    // The pointer form of any_cast gives null for another type instead of throwing, so it can be
    // tried before the QString cast. Typed text is marked as new and is not compared with the
    // offered items.
    if (const auto* typed = std::any_cast<Typed>(&*answer))
        co_return Controls::PicklistChangedEventArgs{value, typed->Text, true};
    const QString picked = std::any_cast<QString>(*answer);
    EXPECT_TRUE(items.contains(picked)) << picked.toStdString();
    co_return Controls::PicklistChangedEventArgs{value, picked, false};
}

ProjectsTest::ProjectsTest(const QString& email)
{
    // Both variables must be set before Build(), which creates the context and loads the stored
    // sign-in.
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    Build();
    SignIn(email);
}

ProjectsTest::~ProjectsTest() = default;

void ProjectsTest::Build()
{
    // Records and prompt go before the context, and the old context is gone before a new one is
    // made. After a restart, state can therefore only come from what was stored.
    records.reset();
    prompt.reset();
    context.reset();
    auto configuration = std::make_unique<Client::DebugClientConfiguration>();
    configuration->SetApiEndpoint(server.Url());
    configuration->SetIdentityEndpoint(server.Url());
    configuration->SetClientSecret(server.ClientSecret());
    auto offline = std::make_unique<ScriptedPrompt>();
    // Keeps a plain pointer for the tests before ownership moves on to the context.
    offlinePrompt = offline.get();
    context
        = std::make_unique<App::AppContext>(App::PlatformParts{nullptr, std::move(offline), std::move(configuration)});
    Await(context->SignIn().LoadAsync());
    context->SignIn().RestoreSignIn();
    prompt = std::make_unique<ViewModels::SignInPrompt>(dialogs, navigator);
}

// The steps build on each other: the login yields the token, and the user is then fetched with the
// signed-in facade. The user is kept both in the stored sign-in and in the facade, and some tests
// remove just one of the two.
void ProjectsTest::SignIn(const QString& email)
{
    auto& facade = context->Facade();
    Await(facade.Login({email, server.Password()}));
    Await(context->SignIn().StoreAuthTokenAsync(context->Tokens().GetToken()));
    const auto user = Await(facade.Users().GetUserInfoAsync());
    ASSERT_TRUE(user);
    context->SignIn().StoreUserInfo(user);
    facade.SetCurrentUser(user);
}

// Takes the first project the server lists for the signed-in user. Storing the download is what
// later allows Restart() to find it without the server list.
void ProjectsTest::Open()
{
    auto& projects = context->Facade().Projects();
    const auto list = Await(projects.GetProjectListAsync());
    ASSERT_FALSE(list.isEmpty());
    projectId = list.first()->Id;
    const auto project = Await(projects.GetProjectAsync(projectId));
    ASSERT_TRUE(project);
    Await(projects.StoreForLocalUseAsync(project));
    context->Project().SetProjectId(projectId);
    records = std::make_shared<ViewModels::ProjectRecords>(project, context->Hub());
}

// Needs a projectId whose project is already in the store. There is no new login here: Build()
// restores the stored sign-in, and the project is read locally.
void ProjectsTest::Restart()
{
    Build();
    context->Project().SetProjectId(projectId);
    const auto project = Await(context->Facade().Projects().GetLocalProjectAsync(projectId));
    ASSERT_TRUE(project);
    records = std::make_shared<ViewModels::ProjectRecords>(project, context->Hub());
}

// Build() replaces the context and the prompt, so a screen context made before a restart must not
// be used after it.
ViewModels::ScreenContext ProjectsTest::Screen()
{
    return {context->Facade(),
            context->Store(),
            context->SignIn(),
            context->Project(),
            context->Dates(),
            context->Hub(),
            dialogs,
            navigator,
            *prompt,
            devices,
            devices};
}

// The method must be equal and the path must end with the part: "api/systems/7" finds neither
// "api/systems/17" nor "api/systems/7/notes". An empty part accepts every path.
QJsonArray ProjectsTest::Requests(const QString& method, const QString& part) const
{
    QJsonArray found;
    for (const auto request : server.Requests()) {
        const auto object = request.toObject();
        if (object["method"].toString() == method && (part.isEmpty() || object["path"].toString().endsWith(part)))
            found.append(object);
    }
    return found;
}

// Looks for the part anywhere in the path, unlike Requests(): "api/notes" also finds
// "api/notes/5".
QList<QJsonObject> ProjectsTest::Bodies(const QString& method, const QString& part) const
{
    QList<QJsonObject> bodies;
    for (const auto request : server.Requests()) {
        const auto object = request.toObject();
        if (object["method"].toString() == method && object["path"].toString().contains(part))
            bodies.append(Body(object));
    }
    return bodies;
}

// The server keeps the body as text. Text that is not a JSON object, such as an array or an empty
// body, gives an empty object.
QJsonObject ProjectsTest::Body(const QJsonValue& request)
{
    return QJsonDocument::fromJson(request.toObject()["body"].toString().toUtf8()).object();
}

// Searches depth first and returns the first match. Records of different types can share an id, so
// the object must also hold the key given as kind: id 7 with "NoteText" passes over a system with
// id 7. A match holds at least that key, so an empty result means not found.
QJsonObject FindRecord(const QJsonValue& value, int id, const QString& kind)
{
    if (value.isArray()) {
        for (const auto item : value.toArray())
            if (const auto found = FindRecord(item, id, kind); !found.isEmpty())
                return found;
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        if (object["Id"].toInt() == id && object.contains(kind))
            return object;
        for (const auto item : object)
            if (const auto found = FindRecord(item, id, kind); !found.isEmpty())
                return found;
    }
    return {};
}

// The map is sorted by key, so it says nothing about the order of the rows, and a later row with
// the same key replaces the earlier one.
QMap<QString, QString> ShownRows(const ViewModels::DetailsRows& rows)
{
    QMap<QString, QString> shown;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const auto index = rows.index(row);
        shown.insert(rows.data(index, ViewModels::DetailsRows::KeyRole).toString(),
                     rows.data(index, ViewModels::DetailsRows::ValueRole).toString());
    }
    return shown;
}

// The second round lets work run that was queued during the first. It does not wait for anything
// still on its way; use a wait for that.
void ProjectsTest::Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Gives bare file names, and only for files directly in the data folder, not in folders below it.
QStringList ProjectsTest::Copies()
{
    return QDir(App::Folders::Data()).entryList({"*.jpg", "*.pdf"}, QDir::Files);
}

void ExpectRefused(const std::vector<Refusal>& cases)
{
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Name);
        // A call that returns normally is reported as "accepted". ArgumentError is caught first so
        // that its parameter can be compared; any other Error is right only for a case that names
        // no parameter. The loop goes on after a failed case.
        try {
            each.Make();
            ADD_FAILURE() << "accepted";
        } catch (const ArgumentError& error) {
            EXPECT_EQ(error.Parameter(), each.Parameter);
            EXPECT_EQ(error.Message(), each.Message);
        } catch (const Error& error) {
            EXPECT_TRUE(each.Parameter.isEmpty()) << error.what();
            EXPECT_EQ(error.Message(), each.Message);
        }
    }
}

// Needs a stored user, since both requests ask for that user's company.
void ProjectsTest::StoreCompanies()
{
    auto& companies = context->Facade().Companies();
    const auto user = context->SignIn().GetUserInfo();
    context->SignIn().StoreUserAccountCompanies(Await(companies.GetAccountCompaniesAsync(user->CompanyModelId)));
    context->SignIn().StoreUserCompanyUserIds(Await(companies.GetUserIdsForCompanyAsync(user->CompanyModelId)));
}

// Prefers a system that has subsystems but falls back to any system with a task, so the result may
// have none.
std::shared_ptr<Models::System> ProjectsTest::SystemWithSubSystems() const
{
    for (const auto& task : *records->Project()->Worklist)
        if (auto system = records->FindSystem(task->SystemId);
            system && system->SubSystems && !system->SubSystems->isEmpty())
            return system;
    return SystemWithTasks();
}

// Throws when no task leads to a system, so callers need not check for null.
std::shared_ptr<Models::System> ProjectsTest::SystemWithTasks() const
{
    for (const auto& task : *records->Project()->Worklist)
        if (auto system = records->FindSystem(task->SystemId))
            return system;
    throw Error("No task of the project has a system.");
}

// Leaves the server offline on return; the test decides when it comes back. Each record is
// announced on the hub after the store has taken it, so listeners get the stored object.
ProjectsTest::OfflineTask ProjectsTest::RecordOfflineTask(const std::shared_ptr<Models::System>& system, double hours)
{
    using Messaging::EntityAddedMessage;
    namespace MessageIds = Messaging::MessageIds;
    server.SetOffline(true);
    auto& store = context->Store();
    auto& hub = context->Hub();

    auto task = std::make_shared<Models::Task>();
    task->ProjectId = projectId;
    task->SystemId = system->Id;
    task->AssociatedWith = system->SystemName;
    task->TaskCategory = "Offline Checks";
    task->TaskDescription = "Written offline";
    task->Hours = hours;
    // Continues with the object the store returns, because the note and the file below refer to
    // the task by its id.
    task = Await(store.AddTaskAsync(task, true));
    if (!task)
        throw Error("The store took no task.");
    hub.Send<EntityAddedMessage, std::shared_ptr<Models::Task>>(MessageIds::TaskAdded, task);

    auto note = std::make_shared<Models::Note>();
    note->ProjectId = projectId;
    note->TaskId = task->Id;
    note->NoteText = "Valve tagged";
    note = Await(store.AddNoteAsync(note, true));
    hub.Send<EntityAddedMessage, std::shared_ptr<Models::Note>>(MessageIds::NoteAdded, note);

    const QString path = home.filePath("tag.jpg");
    QFile local(path);
    if (!local.open(QIODevice::WriteOnly) || local.write(QByteArray(1000, 't')) != 1000)
        throw Error("Could not write " + path);
    // Closed before the store is given the path, so that all 1000 bytes are written out by then.
    local.close();
    auto file = std::make_shared<Models::File>();
    file->ProjectId = projectId;
    file->TaskId = task->Id;
    file->FileName = "tag.jpg";
    file->FilePath = path;
    file = Await(store.AddFileAsync(file, true));
    hub.Send<EntityAddedMessage, std::shared_ptr<Models::File>>(MessageIds::FileAdded, file);
    return {task, note, file};
}

} // namespace Vontarel::Testing
