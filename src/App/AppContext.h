#pragma once

#include "App/DateFormatter.h"
#include "App/ICameraService.h"
#include "App/ILauncher.h"
#include "App/ILogArchive.h"
#include "App/INavigator.h"
#include "App/IPhotoPickerService.h"
#include "App/IUsageReporter.h"
#include "App/OfflinePrompt.h"
#include "App/Preferences.h"
#include "App/ProjectState.h"
#include "App/SecretStore.h"
#include "App/SignInState.h"
#include "App/StoreHost.h"
#include "Client/VontarelClient.h"
#include "Messaging/MessageHub.h"
#include "Store/LocalService.h"

#include <memory>

/// The app's one set of services, built once at start-up and alive until the process ends. Pages look them up
/// here; the clients, the store and the view models are given theirs in their constructors, so that a test can
/// build any of them on its own.
namespace Vontarel::App {

/// What only the platform head and the popup kit can make.
struct PlatformParts
{
    /// The system keychain; none where the platform has none, and the token goes to a private file.
    std::unique_ptr<ISecretStore> Keychain;
    std::unique_ptr<IOfflinePrompt> OfflinePrompt;
    /// The servers; none for this build's own.
    std::unique_ptr<Client::IClientConfiguration> Configuration;
    std::unique_ptr<ILauncher> Launcher;
    std::unique_ptr<ILogArchive> LogArchive;
    std::unique_ptr<IUsageReporter> Usage;
};

/// What only exists once the window does: its pages and its camera page.
struct WindowParts
{
    INavigator* Navigator = nullptr;
    ICameraService* Camera = nullptr;
    IPhotoPickerService* Picker = nullptr;
};

class AppContext
{
public:
    /// Lives on the UI thread. The files go under the XDG folders. The first one made is the process's current
    /// one until it ends, whether Initialize made it or the head, which owns it then.
    explicit AppContext(PlatformParts parts);
    ~AppContext();

    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    /// Ends what is under way before the app goes: the requests in flight are aborted, so that their writes keep
    /// their changes queued in the store, and the store's jobs finish. Until then the pages and popups should
    /// stand, for the writes' callers resume onto them. Later calls change nothing.
    void Close();

    /// Builds the services of the process on the first call; later calls change nothing and ignore `parts`.
    static AppContext& Initialize(PlatformParts parts);
    /// The services of the process. Fails before Initialize.
    static AppContext& Current();
    static Client::IVontarelClient& GetClient() { return Current().Facade(); }

    App::Preferences& UserPreferences() { return _preferences; }
    Messaging::MessageHub& Hub() { return _hub; }
    ProjectState& Project() { return _project; }
    const DateFormatter& Dates() const { return _dates; }
    Client::IVontarelClient& Facade() { return _client; }
    Client::ITokenProvider& Tokens() { return _client; }
    SignInState& SignIn() { return _signIn; }
    Client::ILocalService& Store() { return _store; }
    /// The same, for the head of the app, which offers the way on when its file cannot be used.
    Store::LocalService& LocalStore() { return _store; }

    /// The head's services. Each fails when the head did not give it.
    ILauncher& Launcher() const;
    ILogArchive& LogArchive() const;
    IUsageReporter& Usage() const;
    /// Given once the window stands; until then, and after the window has gone, these fail.
    void AttachWindow(WindowParts parts) { _window = parts; }
    INavigator& Navigator() const;
    ICameraService& Camera() const;
    IPhotoPickerService& Picker() const;

private:
    // In the order of building; the host only keeps the sign-in and the facade, which follow it, until the store
    // first asks.
    App::Preferences _preferences;
    Messaging::MessageHub _hub;
    ProjectState _project;
    DateFormatter _dates;
    std::unique_ptr<ISecretStore> _secrets;
    std::unique_ptr<Client::IClientConfiguration> _configuration;
    std::unique_ptr<IOfflinePrompt> _offlinePrompt;
    StoreHost _host;
    Store::LocalService _store;
    Client::VontarelClient _client;
    SignInState _signIn;
    std::unique_ptr<ILauncher> _launcher;
    std::unique_ptr<ILogArchive> _logArchive;
    std::unique_ptr<IUsageReporter> _usage;
    WindowParts _window;
    bool _closed = false;
};

} // namespace Vontarel::App
