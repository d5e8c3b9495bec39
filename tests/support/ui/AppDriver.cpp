/*
 * Runs the desktop shell inside the test process on a temporary device and works its window
 * through items found by name. The Device sets the folders, the AppDriver constructor builds and
 * starts the shell on them, and the other methods act as one user step each. Since a busy dialog
 * takes every tap, the steps that load something wait for the popup stack to empty before they
 * return. A wait that runs out throws, so a test stops at the step that failed.
 */
#include "support/ui/AppDriver.h"

#include "App/Folders.h"
#include "Controls/Popups/PopupStack.h"
#include "Core/Errors.h"
#include "Logging/LogService.h"
#include "Resx/AppResources.h"
#include "support/Await.h"
#include "support/TestLog.h"

#include <QDirIterator>

namespace Vontarel::Testing {

Device::Device()
{
    // Environment variables belong to the whole process and stay set after this object is gone, so
    // the Device made last decides the folders.
    qputenv("XDG_DATA_HOME", _home.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", _home.filePath("config").toUtf8());
}

QString Device::DataFolder() const
{
    return App::Folders::Data();
}

QByteArray Device::Preferences() const
{
    QByteArray all;
    // The secrets of a machine without a keychain lie beside, in a file only the user can read.
    QDirIterator files(App::Folders::Config(), QDir::Files);
    // Joins the files directly in the folder, in the order the iterator meets them: good for
    // searching a text, not for relying on its position.
    while (files.hasNext())
        all += ReadFile(files.next());
    return all;
}

QString Device::Log() const
{
    return QString::fromUtf8(ReadFile(DataFolder() + "/logs/nlog.log"));
}

AppDriver::AppDriver(const Device& device, const DevServer& server, AppSettings settings)
{
    // Comes before the shell is made, so that what the app logs while starting lands on this
    // device.
    LogService::Initialize(device.DataFolder() + "/logs");
    auto configuration = std::make_unique<Client::DebugClientConfiguration>();
    // Each endpoint falls back to the development server on its own, so a test can send just one
    // of them elsewhere.
    configuration->SetApiEndpoint(settings.ApiEndpoint.isEmpty() ? server.Url() : settings.ApiEndpoint);
    configuration->SetIdentityEndpoint(settings.IdentityEndpoint.isEmpty() ? server.Url() : settings.IdentityEndpoint);
    configuration->SetClientSecret(server.ClientSecret());
    auto launcher = std::make_unique<RecordingLauncher>();
    // Taken before ownership moves into the options; this pointer owns nothing.
    _launcher = launcher.get();

    Desktop::ShellOptions options;
    options.Configuration = std::move(configuration);
    options.Launcher = std::move(launcher);
    options.UseKeychain = false;
    options.SyncInterval = settings.SyncInterval;
    options.WindowSize = settings.WindowSize;
    options.PictureFolder = settings.PictureFolder;
    _shell = std::make_unique<Desktop::Shell>(std::move(options));
    _ui = std::make_unique<UiDriver>(_shell->Window());
    Await(_shell->StartAsync());
    _ui->Settle();
}

AppDriver::~AppDriver()
{
    // The driver works on the shell's window, so it goes before the shell.
    _ui.reset();
    _shell.reset();
    // What the app deleted later goes now, while the test still stands.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void AppDriver::Tap(const QString& name)
{
    _ui->Tap(_ui->Get(name));
}

void AppDriver::Enter(const QString& name, const QString& text)
{
    // The tap puts the focus in the entry, where the typed text then goes.
    Tap(name);
    _ui->Type(text);
}

void AppDriver::SignIn(const QString& email, const QString& password)
{
    Enter(Resx::AppResources::LabelUserName(), email);
    Enter(Resx::AppResources::LabelPassword(), password);
    Tap(Resx::AppResources::ButtonLogin());
    WaitForProjectList();
}

void AppDriver::WaitForProjectList()
{
    // The title is awaited first: before the page shows, an empty popup stack would not mean that
    // the list has loaded.
    _ui->Get(Resx::AppResources::PageTitleProjectsList());
    // The list loads under its busy dialog, which takes every tap until it has gone.
    if (!_ui->WaitUntil([this] { return _shell->Popups().IsEmpty(); }))
        throw std::runtime_error("The project list did not finish loading.");
}

void AppDriver::OpenProject(const QString& name)
{
    // Searches afresh at each call, since loading may replace the rows. The match is by prefix:
    // "Plan" also finds "Plan B".
    const auto listed = [&] {
        return _ui->FindAll([&](QQuickItem& item) { return UiDriver::AccessibleName(item).startsWith(name); });
    };
    // A list that starts again, on a new database say, lists its rows once it has loaded and its busy dialog,
    // which takes every tap, has gone.
    if (!_ui->WaitUntil([&] { return !listed().isEmpty() && _shell->Popups().IsEmpty(); }))
        throw std::runtime_error("No project " + name.toStdString() + " is listed.");
    _ui->Tap(*listed().first());
    _ui->Get(Resx::AppResources::TitleWork());
    if (!_ui->WaitUntil([this] { return _shell->Popups().IsEmpty(); }))
        throw std::runtime_error("The busy dialog of the download stays.");
}

QVariant AppDriver::OpenedProject() const
{
    // Matches the class by its name as text, so renaming the page class still compiles but ends in
    // the error below.
    const auto tabs
        = _ui->FindAll([](QQuickItem& item) { return item.inherits("Vontarel::Views::Projects::ProjectTabPage"); });
    if (tabs.isEmpty())
        throw std::runtime_error("No project is open.");
    return tabs.first()->property("project");
}

bool AppDriver::Shows(const QString& text) const
{
    // Shown means faded in: a page still opening is not yet what the user sees.
    for (Controls::PopupPage* page : _shell->Popups().Pages()) {
        // The text must equal the title, message or question in full. A page without one of these
        // properties yields an empty string for it.
        if (page->CurrentState() != Controls::PopupPage::State::Open)
            continue;
        if (page->DialogTitle() == text || page->property("message").toString() == text
            || page->property("question").toString() == text)
            return true;
    }
    return false;
}

void AppDriver::Dismiss(const QString& message)
{
    if (!_ui->WaitUntil([&] { return Shows(message); }))
        throw Error("No message box says: " + message);
    // Shows() looks through all the open pages, but the button is sought on the topmost one, so
    // the message box must be on top.
    Controls::PopupPage* top = _shell->Popups().Top();
    // The page may be deleted once it closes; the guarded pointer then turns null, which counts as
    // closed too.
    const QPointer<Controls::PopupPage> shown(top);
    _ui->Tap(_ui->Get(top->property("buttonText").toString(), top));
    if (!_ui->WaitUntil([&] { return shown.isNull() || shown->CurrentState() == Controls::PopupPage::State::Closed; }))
        throw Error("The message box does not close: " + message);
}

void AppDriver::PickPicture(const QString& name)
{
    using Resx::AppResources;
    if (!_ui->WaitUntil([&] { return Shows(AppResources::TitleSelectPicture()); }))
        throw Error("The picture picker does not open.");
    const QPointer<Controls::PopupPage> picker(_shell->Popups().Top());
    // Searching inside the picker keeps an item of the same name on the page behind it from being
    // tapped.
    _ui->Tap(_ui->Get(name, picker));
    QQuickItem& open = _ui->Get(AppResources::ButtonOpen(), picker);
    // Open becomes enabled only after the choice has registered, so tapping it at once could come
    // too early.
    if (!_ui->WaitUntil([&] { return open.isEnabled(); }))
        throw Error("The picture picker's Open stays disabled once " + name + " is chosen.");
    _ui->Tap(open);
    // Its tiles bear the pictures' names, which the page shows next.
    if (!_ui->WaitUntil(
            [&] { return picker.isNull() || picker->CurrentState() == Controls::PopupPage::State::Closed; }))
        throw Error("The picture picker does not close.");
}

} // namespace Vontarel::Testing
