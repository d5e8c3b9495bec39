/*
 * Sets up a separate app context for each test and signs users in on it. The order matters: the
 * environment and the server's addresses come first, then the context, and the sign-in state is
 * loaded last.
 */
#include "AppFixture.h"

#include "SecretService.h"

namespace Vontarel::Testing {

AppTest::AppTest()
{
    ForgetSessionBus();
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    auto configuration = std::make_unique<Client::DebugClientConfiguration>();
    configuration->SetApiEndpoint(server.Url());
    configuration->SetIdentityEndpoint(server.Url());
    configuration->SetClientSecret(server.ClientSecret());
    auto answering = std::make_unique<AnsweringPrompt>();
    // Taken before the move below empties the smart pointer. From then on this is only a borrowed
    // pointer to a prompt that the parts own.
    prompt = answering.get();
    context = std::make_unique<App::AppContext>(
        App::PlatformParts{nullptr, std::move(answering), std::move(configuration)});
    // The prompt is needed to build the context, so it can learn the project state only
    // afterwards.
    prompt->Project = &context->Project();
    Await(signIn().LoadAsync());
}

void AppTest::SignIn(const QString& email)
{
    SignInAs(email, server, context->Facade(), context->Tokens(), signIn());
}

} // namespace Vontarel::Testing
