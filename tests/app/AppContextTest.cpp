/*
 * Checks the app context against a development server. The first test follows changes made
 * offline, from the prompt and its answer to the count of waiting changes that view models show,
 * even without a valid token. The second test covers the process-wide context: when it comes to
 * exist, that it stays the same object, and that its facade can sign in.
 */
#include "App/BaseViewModel.h"
#include "AppFixture.h"
#include "Client/ProjectsClient.h"
#include "Client/TasksClient.h"
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"

#include <QSignalSpy>

namespace Vontarel::Testing {
namespace {

const QString Alex = "alex.morgan@northbridge.example";

class WorkingOffline : public AppTest
{
protected:
    /// Downloads a demo project as the project list does, and opens it.
    void OpenProject()
    {
        // Must run while the server is still reachable. ASSERT macros need a function without a
        // return value, so the project is left in a field.
        auto& projects = context->Facade().Projects();
        const auto list = Await(projects.GetProjectListAsync());
        ASSERT_FALSE(list.isEmpty());
        project = Await(projects.GetProjectAsync(list.first()->Id));
        // Two tasks are needed because the test changes the ones at index 0 and 1.
        ASSERT_TRUE(project && project->Worklist && project->Worklist->size() >= 2);
        Await(projects.StoreForLocalUseAsync(project));
        context->Project().SetProjectId(project->Id);
    }

    /// A status change made on a page while the server cannot be reached.
    void ChangeTaskOffline(int index)
    {
        // The copy keeps the downloaded project as it was, and the toggle below makes every call a
        // real change: a complete task goes back to in progress, any other becomes complete.
        auto task = std::make_shared<Models::Task>(*project->Worklist->at(index));
        task->TaskStatus = task->TaskStatus == TaskStatus::Complete ? TaskStatus::InProgress : TaskStatus::Complete;
        // The update reports success although the server is out of reach.
        EXPECT_TRUE(Await(context->Facade().Tasks().UpdateAsync(task, false)));
    }

    std::shared_ptr<Models::Project> project;
};

TEST_F(WorkingOffline, ViewModelsCountWhatWaitsAndThePromptStopsAtNo)
{
    SignIn(Alex);
    OpenProject();
    server.SetOffline(true);
    // The user asks not to be told again, which must end up in the preferences.
    prompt->Answer = false;
    QObject listener;
    int answered = 0;
    context->Hub().Subscribe<Messaging::DialogClosedMessage>(&listener, Messaging::MessageIds::DialogClosed,
                                                             [&] { ++answered; });

    ChangeTaskOffline(0);
    // The closing message comes some time after the update, so the test waits for it before
    // looking at the state the prompt left behind.
    EXPECT_TRUE(WaitUntil([&] { return answered == 1; }));
    EXPECT_EQ(prompt->Shown, 1);
    EXPECT_TRUE(prompt->WasMarkedShowing);
    EXPECT_FALSE(context->Project().IsOfflineShowing());
    EXPECT_FALSE(context->UserPreferences().ShowErrorDialog());

    // Made after the first change, so the page has to find the count of 1 by itself, without
    // having heard any message.
    App::BaseViewModel page(signIn(), context->Hub());
    EXPECT_EQ(page.UnsyncedCount(), 1);
    const QSignalSpy changes(&page, &App::BaseViewModel::UnsyncedCountChanged);
    ChangeTaskOffline(1);
    EXPECT_TRUE(WaitUntil([&] { return page.UnsyncedCount() == 2; }));
    // One step from 1 to 2 is one signal, and after the earlier answer the prompt is not shown a
    // second time.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(prompt->Shown, 1);

    // A page opened once the token has expired, or after a sign-out, still shows what waits.
    context->UserPreferences().SetNumber(App::PreferenceKeys::AuthTokenExpiry, 0);
    // Makes sure that an expiry of 0 really leaves no token, or the next check would prove
    // nothing.
    ASSERT_FALSE(signIn().GetAuthToken());
    const App::BaseViewModel expired(signIn(), context->Hub());
    EXPECT_EQ(expired.UnsyncedCount(), 2);
    Await(signIn().ClearAuthInfo());
    const App::BaseViewModel signedOut(signIn(), context->Hub());
    EXPECT_EQ(signedOut.UnsyncedCount(), 2);
}

TEST(AppContext, IsBuiltOnceAndServesOneFacadeWithThisBuildsServers)
{
    // The folders and servers are set in the environment before anything is initialised. No
    // configuration is among the parts below, so the login at the end depends on these values
    // being picked up.
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    const DevServer server;
    qputenv("VONTAREL_API_ENDPOINT", server.Url().toString().toUtf8());
    qputenv("VONTAREL_IDENTITY_ENDPOINT", server.Url().toString().toUtf8());
    qputenv("VONTAREL_CLIENT_SECRET", server.ClientSecret().toUtf8());
    // A function and not a value, because the parts own their prompt and cannot be copied; each
    // Initialize call needs a fresh set.
    const auto parts = [] {
        App::PlatformParts parts;
        parts.OfflinePrompt = std::make_unique<AnsweringPrompt>();
        return parts;
    };

    // Holds only while nothing in the process has called Initialize yet.
    EXPECT_THROW(App::AppContext::Current(), Error);
    App::AppContext& first = App::AppContext::Initialize(parts());
    EXPECT_EQ(&App::AppContext::Initialize(parts()), &first);
    EXPECT_EQ(&App::AppContext::Current(), &first);
    Client::IVontarelClient& facade = App::AppContext::GetClient();
    EXPECT_EQ(&facade, &first.Facade());
    // The facade is also the token provider: both references lead to the same object.
    EXPECT_EQ(dynamic_cast<Client::ITokenProvider*>(&facade), &first.Tokens());

    Await(facade.Login({Alex, server.Password()}));
    EXPECT_TRUE(first.Tokens().GetToken());
}

} // namespace
} // namespace Vontarel::Testing
