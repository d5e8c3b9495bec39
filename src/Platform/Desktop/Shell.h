#pragma once

#include "App/AppContext.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include <chrono>
#include <memory>

namespace Vontarel::Controls {
class PopupStack;
}
namespace Vontarel::Views::Shell {
class RootFlyoutPage;
class WindowScreen;
} // namespace Vontarel::Views::Shell

/// The composition root: builds the app's services, its QML engine and its one window, chooses the first page by
/// the stored sign-in, and sends the synchronisation tick. `main` makes one; a test makes one in its own process
/// on folders of its own, against the development server, and drives its window.
namespace Vontarel::Desktop {

class PopupOfflinePrompt;
class StorageNotice;

struct ShellOptions
{
    /// The servers; none for the build's own, which the environment may override.
    std::unique_ptr<Client::IClientConfiguration> Configuration;
    /// Links; none for the desktop's own programs.
    std::unique_ptr<App::ILauncher> Launcher;
    /// Whether the token goes to the system keychain. Without it, or where it fails, a private file takes it.
    bool UseKeychain = true;
    /// How often a synchronisation pass is asked for. There is none at start.
    std::chrono::milliseconds SyncInterval = std::chrono::minutes(5);
    /// The window's size where the screen's free area holds it; a smaller screen gets the largest that fits.
    QSize WindowSize{1280, 800};
    /// Where the file picker opens; empty for the user's picture folder.
    QString PictureFolder;
};

class Shell
{
public:
    /// Needs the QGuiApplication, and the log started. Shows the window with nothing on it yet.
    explicit Shell(ShellOptions options);
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    /// Reads the stored sign-in and opens the first page: the project list when a sign-in is kept, else the login
    /// page. Ends when that page is on screen.
    Async<> StartAsync();

    /// Brings the window to the front, as a second launch asks.
    void Raise();

    App::AppContext& Context() { return *_context; }
    QQmlEngine& Engine() { return _engine; }
    QQuickWindow& Window() { return *_window; }
    Controls::PopupStack& Popups() { return *_popups; }
    App::INavigator& Navigator();
    QTimer& SyncTick() { return _tick; }

private:
    PopupOfflinePrompt* _prompt = nullptr;
    std::unique_ptr<App::AppContext> _context;
    QQmlEngine _engine;
    /// The first page's layout, loading ahead until that page is made.
    std::unique_ptr<QQmlComponent> _firstLayout;
    std::unique_ptr<QQuickWindow> _window;
    Views::Shell::RootFlyoutPage* _root = nullptr;
    std::unique_ptr<Controls::PopupStack> _popups;
    std::unique_ptr<App::ICameraService> _camera;
    std::unique_ptr<App::IPhotoPickerService> _picker;
    std::unique_ptr<Views::Shell::WindowScreen> _screen;
    std::unique_ptr<StorageNotice> _storage;
    QTimer _tick;
};

} // namespace Vontarel::Desktop
