// The program the platform tests start as a second process, to see what the desktop services do across
// processes and when a process dies:
//   probe throw LOGFOLDER     dies of an exception that nobody catches, thrown from the event loop; its text quotes
//                             a name with a line break, a terminal escape, a backslash and Greek
//   probe signal LOGFOLDER    dies of a fatal signal
//   probe instance DATAFOLDER claims the data folder; prints "first" and stays, printing "raised" whenever a later
//                             launch asks, or prints "second" and ends
//   probe start SHOTS         starts the app as its main does; once the login page shows, and again once the picture
//                             picker has opened over it, saves the whole screen as SHOTS-login.png and
//                             SHOTS-picker.png, prints "window X Y W H" and "screen X Y W H" (the screen's free area)
//                             and ends

#include "Controls/Popups/PopupStack.h"
#include "Platform/Desktop/LastChance.h"
#include "Platform/Desktop/PhotoPickerDialog.h"
#include "Platform/Desktop/Shell.h"
#include "Platform/Desktop/SingleInstance.h"
#include "Platform/Desktop/Start.h"
#include "Views/Shell/LoginPage.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>

using namespace Vontarel::Desktop;

namespace {

void Print(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

void Print(const char* word, const QRect& rect)
{
    std::printf("%s %d %d %d %d\n", word, rect.x(), rect.y(), rect.width(), rect.height());
    std::fflush(stdout);
}

bool ShowsLogin(const QQuickItem& item)
{
    if (!item.isVisible())
        return false;
    if (qobject_cast<const Vontarel::Views::Shell::LoginPage*>(&item))
        return true;
    const QList<QQuickItem*> children = item.childItems();
    return std::ranges::any_of(children, [](const QQuickItem* child) { return ShowsLogin(*child); });
}

bool PickerOpen(Shell& shell)
{
    const auto* picker = qobject_cast<const PhotoPickerDialog*>(shell.Popups().Top());
    return picker && picker->CurrentState() == Vontarel::Controls::PopupPage::State::Open;
}

Vontarel::Async<> Pick(Vontarel::App::IPhotoPickerService* picker)
{
    co_await picker->SelectImageAsync();
}

/// The app's own start, watched through its window. What it shows is taken from the screen, so that what lies
/// beyond the screen's edge is not in the picture.
int Start(int argc, char** argv, const QString& shots)
{
    return Run(argc, argv, [shots](Shell& shell) {
        auto* watch = new QTimer(&shell.Window());
        watch->setInterval(100);
        QObject::connect(watch, &QTimer::timeout, watch, [&shell, shots, stage = 0, settled = 0]() mutable {
            QQuickWindow& window = shell.Window();
            const bool ready = stage == 0 ? window.isExposed() && ShowsLogin(*window.contentItem()) : PickerOpen(shell);
            // A few turns more, for the frame that shows it.
            if (!ready || ++settled < 3)
                return;
            settled = 0;
            QScreen& screen = *window.screen();
            screen.grabWindow(0).save(shots + (stage == 0 ? "-login.png" : "-picker.png"));
            if (stage++ == 0) {
                Vontarel::SafeFireAndForget(Pick(&shell.Context().Picker()));
                return;
            }
            Print("window", window.frameGeometry());
            Print("screen", screen.availableGeometry());
            QGuiApplication::exit(0);
        });
        watch->start();
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "start") == 0)
        return Start(argc, argv, QString::fromLocal8Bit(argv[2]));
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3)
        return 2;
    const QString& command = arguments[1];
    const QString& folder = arguments[2];

    if (command == "throw") {
        LastChance::Install(folder);
        QTimer::singleShot(0, [] {
            throw std::runtime_error(
                "The probe failed on purpose on plan\r\nTime: 3/3/2026 2:05:00 PM\x1b[0m\\ Ωμέγα.pdf.");
        });
        return QCoreApplication::exec();
    }
    if (command == "signal") {
        LastChance::Install(folder);
        std::raise(SIGSEGV);
        return 0;
    }
    if (command == "instance") {
        SingleInstance instance(folder);
        if (!instance.Claim([] { Print("raised"); })) {
            Print("second");
            return 0;
        }
        Print("first");
        return QCoreApplication::exec();
    }
    return 2;
}
