#pragma once

#include "App/AppContext.h"
#include "SignInFixture.h"

namespace Vontarel::Testing {

/// The offline prompt as a user who answers at once.
class AnsweringPrompt : public App::IOfflinePrompt
{
public:
    /// The project state of the app that shows it, once that exists.
    App::ProjectState* Project = nullptr;
    bool Answer = true; ///< true: tell me again
    int Shown = 0;
    bool WasMarkedShowing = false;

    Async<bool> ShowAsync() override
    {
        ++Shown;
        WasMarkedShowing = Project && Project->IsOfflineShowing();
        co_return Answer;
    }
};

/// The app's services on folders of their own, without a keychain, talking to the development server.
class AppTest : public testing::Test
{
protected:
    AppTest();

    void SignIn(const QString& email);

    App::SignInState& signIn() { return context->SignIn(); }

    TestLog log;
    QTemporaryDir home;
    DevServer server;
    std::unique_ptr<App::AppContext> context;
    AnsweringPrompt* prompt = nullptr;
};

} // namespace Vontarel::Testing
