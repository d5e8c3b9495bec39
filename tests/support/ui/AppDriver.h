#pragma once

#include "App/ILauncher.h"
#include "Platform/Desktop/Shell.h"
#include "support/DevServer.h"
#include "support/ui/UiDriver.h"

#include <QTemporaryDir>

#include <chrono>
#include <memory>

namespace Vontarel::Testing {

/// Links that a test sees instead of the desktop opening them; it says whether they opened.
class RecordingLauncher : public App::ILauncher
{
public:
    bool TryOpen(const QUrl& link) override
    {
        Opened.append(link);
        return Answer;
    }

    QList<QUrl> Opened;
    bool Answer = true;
};

/// The folders of one device: its XDG data and config folders, which outlive an app so that a test can restart
/// it on the same device.
class Device
{
public:
    Device();
    QString Home() const { return _home.path(); }
    /// The app's own data folder, with its database and its log folder "logs".
    QString DataFolder() const;
    /// The preferences file, as it lies on disk.
    QByteArray Preferences() const;
    /// Everything the app logged on this device so far.
    QString Log() const;

private:
    QTemporaryDir _home;
};

struct AppSettings
{
    QSize WindowSize{1280, 800};
    std::chrono::milliseconds SyncInterval = std::chrono::minutes(5);
    /// Where the file picker opens; empty for the user's picture folder.
    QString PictureFolder;
    /// The servers, where they are not the development server's.
    QUrl ApiEndpoint;
    QUrl IdentityEndpoint;
};

/// The real app, made by its composition root in this process, on a device of its own, against a development
/// server, with links going to a RecordingLauncher. Its window is driven as a user would, through UiDriver. The
/// app's log goes to the device's log folder, as it does on a user's machine.
class AppDriver
{
public:
    AppDriver(const Device& device, const DevServer& server, AppSettings settings = {});
    ~AppDriver();
    AppDriver(const AppDriver&) = delete;
    AppDriver& operator=(const AppDriver&) = delete;

    Desktop::Shell& Shell() { return *_shell; }
    App::AppContext& Context() { return _shell->Context(); }
    UiDriver& Ui() { return *_ui; }
    RecordingLauncher& Launcher() { return *_launcher; }

    /// Waits until the item named so shows, and taps it.
    void Tap(const QString& name);
    /// Taps the entry named so and types into it.
    void Enter(const QString& name, const QString& text);
    /// Signs in through the login page, which must be showing, and waits for the project list to load.
    void SignIn(const QString& email, const QString& password);
    /// Waits until the project list shows and has loaded.
    void WaitForProjectList();
    /// Waits until a project whose name starts so is listed, taps the first, and waits for its tabs and until the busy
    /// dialog of its download has gone: it takes every tap while it stands.
    void OpenProject(const QString& name);
    /// The records of the open project, as its tab page holds them and hands them to the pages it opens.
    QVariant OpenedProject() const;
    /// Whether a popup shows this text, as its message or its title.
    bool Shows(const QString& text) const;
    /// Waits until a message box with this text shows, then closes it with its button.
    void Dismiss(const QString& message);
    /// Waits until the picture picker shows the picture `name`, taps it and then Open, as a user does, and waits
    /// until the picker has gone.
    void PickPicture(const QString& name);

private:
    RecordingLauncher* _launcher = nullptr;
    std::unique_ptr<Desktop::Shell> _shell;
    std::unique_ptr<UiDriver> _ui;
};

} // namespace Vontarel::Testing
