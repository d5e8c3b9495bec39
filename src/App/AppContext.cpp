/*
 * Builds the app's services as members of one object, hands them out and ends them in order. The
 * constructor records the first context in `current`, which Initialize and Current read. Close
 * shuts the client and then waits for outstanding jobs; the destructor runs it while every member
 * still stands. The head's and the window's services pass through Given, which turns a null
 * pointer into an error that names what is absent.
 */
#include "App/AppContext.h"

#include "App/FallbackSecretStore.h"
#include "App/FileSecretStore.h"
#include "App/Folders.h"
#include "App/ProductionClientConfiguration.h"
#include "Logging/Logger.h"

#include <QCoreApplication>
#include <QDir>

namespace Vontarel::App {
namespace {

AppContext* current = nullptr;

// Checked within the initialiser list, because the next member, `_host`, dereferences the prompt
// as it is built.
std::unique_ptr<IOfflinePrompt> Required(std::unique_ptr<IOfflinePrompt> prompt)
{
    if (!prompt)
        throw ArgumentError("parts", "The app cannot start without its offline prompt.");
    return prompt;
}

QString Made(const QString& folder)
{
    if (!QDir().mkpath(folder))
        throw Error("The folder " + folder + " cannot be made.");
    return folder;
}

} // namespace

AppContext::AppContext(PlatformParts parts)
    : _dates(_project)
    , _secrets(std::make_unique<FallbackSecretStore>(std::move(parts.Keychain),
                                                     std::make_unique<FileSecretStore>(Folders::Config() + "/secrets")))
    , _configuration(parts.Configuration ? std::move(parts.Configuration)
                                         : std::make_unique<ProductionClientConfiguration>())
    , _offlinePrompt(Required(std::move(parts.OfflinePrompt)))
    , _host(_signIn, _preferences, _project, _client, *_offlinePrompt, _hub)
    , _store(_host, _hub, Made(Folders::Data()))
    , _client(*_configuration, _store)
    , _signIn(_preferences, *_secrets, _client, _client)
    , _launcher(std::move(parts.Launcher))
    , _logArchive(std::move(parts.LogArchive))
    , _usage(std::move(parts.Usage))
{
    // Reached only once every member is built, so a constructor that throws leaves `current` unset
    // and a later Initialize tries again.
    if (!current)
        current = this;
}

AppContext::~AppContext()
{
    Close();
    if (current == this)
        current = nullptr;
}

void AppContext::Close()
{
    if (_closed)
        return;
    // Set before the work starts, so that the destructor's call after an explicit Close returns at
    // once.
    _closed = true;
    _client.Close();
    // A store job is one transaction and takes moments; the patience only guards against a worker that hangs.
    if (!Outstanding::Drain(std::chrono::seconds(30)))
        Logger::Error("The app closes with {0} jobs unfinished.", Outstanding::Count());
}

AppContext& AppContext::Initialize(PlatformParts parts)
{
    // Made after every static of the program, so ended before them; with the application object, so that the
    // store's worker stops while Qt still stands.
    static std::unique_ptr<AppContext> instance;
    // Tests `current` rather than `instance`, so that a context the head built itself is also
    // found and no second one is made.
    if (!current) {
        instance = std::make_unique<AppContext>(std::move(parts));
        if (QCoreApplication::instance())
            qAddPostRoutine([] { instance.reset(); });
    }
    return *current;
}

namespace {

template <typename Service>
Service& Given(Service* service, const char* what)
{
    if (!service)
        throw Error(QStringLiteral("The app has no %1.").arg(QLatin1String(what)));
    return *service;
}

} // namespace

ILauncher& AppContext::Launcher() const
{
    return Given(_launcher.get(), "launcher");
}

ILogArchive& AppContext::LogArchive() const
{
    return Given(_logArchive.get(), "log archive");
}

IUsageReporter& AppContext::Usage() const
{
    return Given(_usage.get(), "usage reporter");
}

INavigator& AppContext::Navigator() const
{
    // The window's parts are plain pointers that nothing here owns or clears: they must be
    // attached anew as empty parts once the window goes, or this check still passes.
    return Given(_window.Navigator, "window to show pages in");
}

ICameraService& AppContext::Camera() const
{
    return Given(_window.Camera, "camera page");
}

IPhotoPickerService& AppContext::Picker() const
{
    return Given(_window.Picker, "file picker");
}

AppContext& AppContext::Current()
{
    if (!current)
        throw Error("The app's services are looked up before they are built.");
    return *current;
}

} // namespace Vontarel::App
