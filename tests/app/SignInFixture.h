#pragma once

#include "App/SignInState.h"
#include "Client/VontarelClient.h"
#include "support/Await.h"
#include "support/DevServer.h"
#include "support/Printers.h"
#include "support/RecordingLocalService.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace Vontarel::Testing {

/// Signs in as the login page does: the facade first, then the token, the user and the companies are kept.
void SignInAs(const QString& email, const DevServer& server, Client::IVontarelClient& facade,
              Client::ITokenProvider& tokens, App::SignInState& state);

/// The sign-in state of a facade that talks to the development server, on folders of its own, with no keychain
/// unless a test brings one.
class SignInTest : public testing::Test
{
protected:
    SignInTest();

    /// Everything anew on the same folders, as after a restart; the kept token is read back.
    void Restart(std::unique_ptr<App::ISecretStore> keychain = {});
    void SignIn(const QString& email) { SignInAs(email, server, *facade, *facade, *state); }
    /// A token and a user, as if signed in, without a server.
    void PretendSignedIn(const QString& userId, const QString& role);
    QString PreferencesText() const;
    /// Where the token lies on a machine without a keychain.
    static QString TokenFile();

    TestLog log;
    QTemporaryDir home;
    DevServer server;
    Client::DebugClientConfiguration config;
    RecordingLocalService store;
    std::unique_ptr<App::Preferences> preferences;
    std::unique_ptr<App::ISecretStore> secrets;
    std::unique_ptr<Client::VontarelClient> facade;
    std::unique_ptr<App::SignInState> state;
};

} // namespace Vontarel::Testing
