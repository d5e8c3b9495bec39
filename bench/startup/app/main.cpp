// Ours in the start-up benchmark: the app's own start, step by step as its `main` takes it (the last-chance file,
// the endpoints, one app per data folder, the log, the composition root, the first page), which reports the first
// frame that shows the login page.

#include "App/Folders.h"
#include "App/ProductionClientConfiguration.h"
#include "FirstFrame.h"
#include "Logging/LogService.h"
#include "Logging/Logger.h"
#include "Platform/Desktop/LastChance.h"
#include "Platform/Desktop/Shell.h"
#include "Platform/Desktop/SingleInstance.h"
#include "Platform/Desktop/StartChecks.h"
#include "Views/Shell/LoginPage.h"

#include <QGuiApplication>

#include <cstdio>

using namespace Vontarel;

namespace {

int Refuse(const QString& line)
{
    std::fprintf(stderr, "%s\n", qPrintable(line));
    return 2;
}

/// Whether a login page is on screen: the benchmark starts on a device where nobody has signed in.
bool ShowsLogin(const QQuickItem& item)
{
    if (!item.isVisible())
        return false;
    if (qobject_cast<const Views::Shell::LoginPage*>(&item))
        return true;
    const QList<QQuickItem*> children = item.childItems();
    return std::ranges::any_of(children, [](const QQuickItem* child) { return ShowsLogin(*child); });
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("vontarel-mirel"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Vontarel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("vontarel-mirel"));

    const QString logs = App::Folders::Data() + "/logs";
    Desktop::LastChance::Install(logs);
    auto configuration = std::make_unique<App::ProductionClientConfiguration>();
    if (const auto missing = Desktop::MissingEndpoint(*configuration))
        return Refuse(*missing);
    Desktop::SingleInstance single(App::Folders::Data());
    if (!single.Claim([] {}))
        return Refuse(QStringLiteral("Another app runs on this data folder."));
    LogService::Initialize(logs);
    Logger::Info("Vontarel starts.");

    Desktop::ShellOptions options;
    options.Configuration = std::move(configuration);
    Desktop::Shell shell(std::move(options));
    QQuickWindow& window = shell.Window();
    Bench::Startup::ReportFirstFrame(window, [&window] { return ShowsLogin(*window.contentItem()); });
    SafeFireAndForget(shell.StartAsync(), [](const std::exception& failure) {
        std::fprintf(stderr, "The first page does not open: %s\n", failure.what());
        QGuiApplication::exit(2);
    });
    return QGuiApplication::exec();
}
