#include "Platform/Desktop/Shell.h"

#include "App/Folders.h"
#include "App/KeychainSecretStore.h"
#include "Controls/Kit.h"
#include "Controls/Popups/PopupStack.h"
#include "Core/Errors.h"
#include "Helpers/Fonts.h"
#include "Logging/Logger.h"
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "Platform/Desktop/Camera.h"
#include "Platform/Desktop/Launcher.h"
#include "Platform/Desktop/LogArchive.h"
#include "Platform/Desktop/PhotoPicker.h"
#include "Platform/Desktop/PopupOfflinePrompt.h"
#include "Platform/Desktop/StorageNotice.h"
#include "Platform/Desktop/UsageReporter.h"
#include "Platform/Desktop/WindowPlacement.h"
#include "Resx/AppResources.h"
#include "Themes/Theme.h"
#include "Views/Shell/Page.h"
#include "Views/Shell/RootFlyoutPage.h"
#include "Views/Shell/WindowScreen.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlComponent>
#include <QScreen>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Vontarel_ViewModels_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Vontarel_Views_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Vontarel_ViewModels_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Vontarel_ViewModels_ProjectsPlugin)
Q_IMPORT_QML_PLUGIN(Vontarel_Views_ProjectsPlugin)
Q_IMPORT_QML_PLUGIN(Vontarel_ViewModels_SystemsPlugin)
Q_IMPORT_QML_PLUGIN(Vontarel_Views_SystemsPlugin)
Q_IMPORT_QML_PLUGIN(Vontarel_ViewModels_FilesPlugin)
Q_IMPORT_QML_PLUGIN(Vontarel_Views_FilesPlugin)
Q_IMPORT_QML_PLUGIN(Vontarel_ViewModels_NotesPlugin)
Q_IMPORT_QML_PLUGIN(Vontarel_Views_NotesPlugin)
Q_IMPORT_QML_PLUGIN(Vontarel_ViewModels_IssuesPlugin)
Q_IMPORT_QML_PLUGIN(Vontarel_Views_IssuesPlugin)
Q_IMPORT_QML_PLUGIN(Vontarel_ViewModels_WorkPlugin)
Q_IMPORT_QML_PLUGIN(Vontarel_Views_WorkPlugin)

namespace Vontarel::Desktop {

using Resx::AppResources;

namespace {

const QUrl RootSource(QStringLiteral("qrc:/qt/qml/Vontarel/Views/Shell/RootFlyoutPageView.qml"));

App::PlatformParts Parts(ShellOptions& options, std::unique_ptr<PopupOfflinePrompt> prompt)
{
    App::PlatformParts parts;
    if (options.UseKeychain)
        parts.Keychain = std::make_unique<App::KeychainSecretStore>();
    parts.OfflinePrompt = std::move(prompt);
    parts.Configuration = std::move(options.Configuration);
    parts.Launcher = options.Launcher ? std::move(options.Launcher) : std::make_unique<Launcher>();
    parts.LogArchive = std::make_unique<LogArchive>(App::Folders::Data());
    parts.Usage = std::make_unique<UsageReporter>();
    return parts;
}

std::unique_ptr<App::AppContext> MakeContext(ShellOptions& options, PopupOfflinePrompt*& prompt)
{
    auto made = std::make_unique<PopupOfflinePrompt>();
    prompt = made.get();
    return std::make_unique<App::AppContext>(Parts(options, std::move(made)));
}

} // namespace

Shell::Shell(ShellOptions options)
    : _context(MakeContext(options, _prompt))
{
    QCoreApplication::setApplicationVersion(QStringLiteral(VONTAREL_VERSION));
    // The layouts of the root and of the first page, the modules they import and the types they use load on the
    // engine's own thread while the fonts load here: making the root and the page waits only for what is left.
    Controls::AddKitImports(_engine);
    const QQmlComponent rootLayout(&_engine, RootSource, QQmlComponent::Asynchronous);
    _firstLayout = std::make_unique<QQmlComponent>(
        &_engine,
        Views::Shell::PageSource(_context->SignIn().SignInKept() ? App::Pages::ProjectList : App::Pages::Login),
        QQmlComponent::Asynchronous);
    Helpers::Fonts::Load();
    // Made once the fonts are in: a window made before them lays every text of its first frame out twice, in the
    // system's font and again when the fonts change.
    _window = std::make_unique<QQuickWindow>();
    _window->setTitle(AppResources::Vontarel());
    // The icon belongs to the window manager, not to the first frame: drawn from its SVG at each size the system
    // asks for, it follows that frame.
    QObject::connect(
        _window.get(), &QQuickWindow::frameSwapped, _window.get(),
        [window = _window.get()] {
            window->setIcon(QIcon(QStringLiteral(":/qt/qml/Vontarel/Controls/Assets/Logo.svg")));
        },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    _window->setColor(Themes::Theme::BasePageColor());
    const WindowPlacement placement = PlaceWindow(options.WindowSize, _window->screen()->availableGeometry());
    _window->resize(placement.Size);
    if (placement.Position)
        _window->setPosition(*placement.Position);

    QQmlComponent component(&_engine, RootSource, QQmlComponent::PreferSynchronous);
    QObject* made = component.create(_engine.rootContext());
    _root = qobject_cast<Views::Shell::RootFlyoutPage*>(made);
    if (!_root) {
        delete made;
        throw Error("The window's root does not load: " + component.errorString());
    }
    QQuickItem* content = _window->contentItem();
    _root->setParentItem(content);
    _root->setSize(content->size());
    QObject::connect(content, &QQuickItem::widthChanged, _root, [this, content] { _root->setWidth(content->width()); });
    QObject::connect(content, &QQuickItem::heightChanged, _root,
                     [this, content] { _root->setHeight(content->height()); });

    _popups = std::make_unique<Controls::PopupStack>(_engine, *_root->PopupLayer());
    Views::Shell::SetPopups(_popups.get());
    _prompt->SetPopups(_popups.get());
    _camera = std::make_unique<Camera>(
        _engine, *_window, App::Folders::Data() + "/photos",
        CameraTexts{AppResources::LabelCameraNotAvailable(), AppResources::TitleError(),
                    AppResources::ButtonTakePicture(), AppResources::ButtonCancel()},
        [](const QString& message, const QString& title) { Views::Shell::ShowMessage(message, title); });
    _picker = std::make_unique<PhotoPicker>(*_popups, options.PictureFolder);
    _context->AttachWindow({_root->Pages(), _camera.get(), _picker.get()});
    _screen = std::make_unique<Views::Shell::WindowScreen>(*_context, *_popups, *_root->Pages());
    Views::Shell::SetScreen(_screen.get());
    _storage = std::make_unique<StorageNotice>(_context->LocalStore(), *_popups, *_root->Pages(), _context->SignIn());

    // The tick only asks: the store runs one pass at a time, and one without a signed-in user does not start.
    _tick.setInterval(options.SyncInterval);
    QObject::connect(&_tick, &QTimer::timeout, &_tick, [this] {
        _context->Hub().Send<Messaging::UnsyncedChangeMessage>(Messaging::MessageIds::SyncChanges);
    });
    _tick.start();
    _window->show();
}

Shell::~Shell()
{
    _tick.stop();
    // A dialog that fades out holds its answer, a Save say, which still becomes a write once it has gone; and the
    // writes under way end before anything goes.
    const QDeadlineTimer deadline(std::chrono::seconds(2));
    while (_popups->IsClosing() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    _context->Close();
    _storage.reset();
    Views::Shell::SetScreen(nullptr);
    _screen.reset();
    _context->AttachWindow({});
    Views::Shell::SetPopups(nullptr);
    _prompt->SetPopups(nullptr);
    _popups.reset();
    delete _root;
    _window.reset();
}

App::INavigator& Shell::Navigator()
{
    return *_root->Pages();
}

Async<> Shell::StartAsync()
{
    auto& context = *_context;
    auto& navigator = Navigator();
    co_await context.SignIn().LoadAsync();
    const bool signedIn = context.SignIn().RestoreSignIn();
    Logger::Info(signedIn ? "Started with the stored sign-in." : "Started without a sign-in.");
    navigator.Reset(signedIn ? App::Pages::ProjectList : App::Pages::Login);
    _firstLayout.reset();
    context.Usage().Start();
}

void Shell::Raise()
{
    _window->show();
    _window->raise();
    _window->requestActivate();
}

} // namespace Vontarel::Desktop
