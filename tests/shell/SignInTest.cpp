/*
 * Signs in through the login page with the right password, a wrong one, none, and with servers
 * that cannot be reached, and checks which notice shows and whether an account is left signed in.
 * The tests read the outcome in three places: the page, the app's own sign-in state, and the
 * requests and handshakes that the servers counted.
 */
#include "Client/ITokenProvider.h"
#include "ShellFixture.h"
#include "support/HeldPort.h"
#include "support/TlsPeer.h"

namespace Vontarel::Testing {
namespace {

using Login = ShellTest;

TEST_F(Login, KeepsTheUserSignedInAcrossARestartAndKeepsNoSecretInTheClear)
{
    Start();
    app->Ui().Get(AppResources::LabelTextLoginInstructions());
    // By keyboard: the user name has the focus, Tab goes on to the password, Enter signs in.
    app->Ui().Type(Alex);
    app->Ui().Press(Qt::Key_Tab);
    app->Ui().Type(server.Password());
    app->Ui().Press(Qt::Key_Return);
    app->WaitForProjectList();
    const QString token = app->Context().Tokens().GetToken()->AccessToken;
    ASSERT_FALSE(token.isEmpty());

    Restart();
    app->WaitForProjectList();
    EXPECT_EQ(app->Ui().Find(AppResources::ButtonLogin()), nullptr);
    ASSERT_TRUE(app->Context().Facade().CurrentUser());
    EXPECT_EQ(app->Context().Facade().CurrentUser()->UserName, Alex);
    // The same token as before the restart shows that the session was restored and not replaced by
    // a new sign-in.
    EXPECT_EQ(app->Context().Tokens().GetToken()->AccessToken, token);

    for (const QByteArray& text : {device.Preferences(), device.Log().toUtf8()}) {
        EXPECT_FALSE(text.contains(server.Password().toUtf8()));
        EXPECT_FALSE(text.contains(token.toUtf8()));
        EXPECT_FALSE(text.contains(server.ClientSecret().toUtf8()));
    }
    // The user name is stored in plain text, and finding it shows that the searches above looked
    // through preferences that were really written.
    EXPECT_TRUE(device.Preferences().contains(Alex.toUtf8()));
}

TEST_F(Login, AWrongPasswordShowsTheNoticeAndLeavesNobodySignedIn)
{
    Start();
    EXPECT_EQ(app->Ui().Find(AppResources::LabelLoginFailed()), nullptr);
    app->Enter(AppResources::LabelUserName(), Alex);
    app->Enter(AppResources::LabelPassword(), "not-the-password");
    app->Tap(AppResources::ButtonLogin());
    app->Ui().Get(AppResources::LabelLoginFailed());
    EXPECT_EQ(app->Ui().Find(AppResources::ErrorServerUnreachable()), nullptr);
    // The button is looked up afresh on each try until it is enabled again, since the second
    // attempt below taps it.
    EXPECT_TRUE(app->Ui().WaitUntil([&] { return app->Ui().Get(AppResources::ButtonLogin()).isEnabled(); }));
    EXPECT_FALSE(app->Context().SignIn().GetAuthToken());
    EXPECT_FALSE(app->Context().Facade().CurrentUser());

    // The right one then signs in from the same page.
    app->Ui().Get(AppResources::LabelPassword()).setProperty("text", QString());
    app->Enter(AppResources::LabelPassword(), server.Password());
    app->Tap(AppResources::ButtonLogin());
    app->WaitForProjectList();
}

TEST_F(Login, AServerThatCannotBeReachedIsNoWrongPassword)
{
    // One address refuses connections, the other answers with a certificate that the app does not
    // accept. Both are declared outside the loop because the cases use their addresses and the
    // peer's counts are read after it.
    const HeldPort nowhere(HeldPort::Refusing);
    const TlsPeer untrusted;
    const struct
    {
        const char* Case;
        QUrl Api;
        QUrl Identity;
    } cases[] = {
        {"no identity server", {}, nowhere.Url()},
        {"an identity server whose certificate is refused", {}, untrusted.Url()},
        {"no API server", nowhere.Url(), {}},
    };
    // Each pass starts the app anew with its own addresses. On the first pass there is no app yet,
    // and the reset in Restart then does nothing.
    for (const auto& [what, api, identity] : cases) {
        SCOPED_TRACE(what);
        AppSettings settings;
        settings.ApiEndpoint = api;
        settings.IdentityEndpoint = identity;
        Restart(settings);
        app->Enter(AppResources::LabelUserName(), Alex);
        app->Enter(AppResources::LabelPassword(), server.Password());
        app->Tap(AppResources::ButtonLogin());
        app->Ui().Get(AppResources::ErrorServerUnreachable());
        // Name and password are right here, so the notice of a wrong password would send the user
        // looking for the wrong mistake.
        EXPECT_EQ(app->Ui().Find(AppResources::LabelLoginFailed()), nullptr);
        app->Ui().Screenshot("login-unreachable");
        EXPECT_TRUE(app->Ui().WaitUntil([&] { return app->Ui().Get(AppResources::ButtonLogin()).isEnabled(); }));
        EXPECT_FALSE(app->Context().SignIn().GetAuthToken());
    }
    // The app reached the peer, and went no further than its certificate.
    EXPECT_GE(untrusted.Handshakes(), 1);
    EXPECT_EQ(untrusted.Accepted(), 0);
}

// Return in the user name goes on to the password; a sign-in without a password asks for it and sends nothing.
TEST_F(Login, ReturnInTheUserNameMovesOnAndAnEmptyPasswordIsNamedWithoutARequest)
{
    Start();
    app->Ui().Get(AppResources::LabelTextLoginInstructions());
    // Cleared once the page is up, so that the count of 0 below covers only what the keys and the
    // tap cause.
    server.ClearRequests();
    const auto focused = [&] {
        const QQuickItem* item = app->Ui().Window().activeFocusItem();
        return item ? UiDriver::AccessibleName(*item) : QString();
    };
    app->Ui().Type(Alex);
    app->Ui().Press(Qt::Key_Return);
    EXPECT_EQ(focused(), AppResources::LabelPassword());
    app->Ui().Press(Qt::Key_Return);
    app->Ui().Get(AppResources::ErrorPasswordRequired());
    app->Ui().Screenshot("login-password-required");
    // Return has just tried to submit the empty password; the button is the second way in and must
    // be held back too.
    app->Tap(AppResources::ButtonLogin());
    // Gives a request that was started after all the time to show up before the count is read.
    app->Ui().Settle();
    EXPECT_EQ(server.Requests().size(), 0);
    EXPECT_EQ(app->Ui().Find(AppResources::LabelLoginFailed()), nullptr);

    // Typed then, the password signs in by Return.
    app->Enter(AppResources::LabelPassword(), server.Password());
    app->Ui().Press(Qt::Key_Return);
    app->WaitForProjectList();
}

TEST_F(Login, PasswordRecoveryTakesTheNameSendsNothingAndCloses)
{
    Start();
    app->Enter(AppResources::LabelUserName(), Alex);
    server.ClearRequests();
    app->Tap(AppResources::ButtonForgotPassword());
    app->Ui().Get(AppResources::LabelForgotYourPasswordExplained());
    QQuickItem& name = app->Ui().Get(AppResources::LabelUserName());
    // The name entered on the login page has been carried over to the recovery page.
    EXPECT_EQ(name.property("text").toString(), Alex);
    app->Ui().Type("x");
    app->Tap(AppResources::ButtonSendPassword());
    EXPECT_TRUE(app->Ui().WaitUntil([&] { return !app->Ui().Find(AppResources::LabelForgotYourPasswordExplained()); }));
    // The login page still holds the name as entered, without the x typed during the recovery.
    EXPECT_EQ(app->Ui().Get(AppResources::LabelUserName()).property("text").toString(), Alex);
    EXPECT_EQ(server.Requests().size(), 0);

    // The close icon closes it too.
    app->Tap(AppResources::ButtonForgotPassword());
    app->Tap(AppResources::ButtonClose());
    EXPECT_TRUE(app->Ui().WaitUntil([&] { return !app->Ui().Find(AppResources::LabelForgotYourPasswordExplained()); }));
}

} // namespace
} // namespace Vontarel::Testing
