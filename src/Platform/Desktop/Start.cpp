#include "Platform/Desktop/Start.h"

#include "App/Folders.h"
#include "App/ProductionClientConfiguration.h"
#include "Logging/LogService.h"
#include "Logging/Logger.h"
#include "Platform/Desktop/LastChance.h"
#include "Platform/Desktop/Shell.h"
#include "Platform/Desktop/SingleInstance.h"
#include "Platform/Desktop/StartChecks.h"

#include <QGuiApplication>

#include <cstdio>

namespace Vontarel::Desktop {
namespace {

int Refuse(const QString& line)
{
    std::fprintf(stderr, "%s\n", qPrintable(line));
    return 1;
}

} // namespace

int Run(int argc, char** argv, const std::function<void(Shell&)>& started)
{
    if (const auto missing = MissingDisplay())
        return Refuse(*missing);
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("vontarel-mirel"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Vontarel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("vontarel-mirel"));

    const QString logs = App::Folders::Data() + "/logs";
    LastChance::Install(logs);
    auto configuration = std::make_unique<App::ProductionClientConfiguration>();
    if (const auto missing = MissingEndpoint(*configuration))
        return Refuse(*missing);

    std::unique_ptr<Shell> shell;
    SingleInstance single(App::Folders::Data());
    if (!single.Claim([&shell] {
            if (shell)
                shell->Raise();
        }))
        return 0;
    LogService::Initialize(logs);
    Logger::Info("Vontarel starts.");
    for (const QString& problem : single.Problems())
        Logger::Error("{0}", problem);

    ShellOptions options;
    options.Configuration = std::move(configuration);
    try {
        shell = std::make_unique<Shell>(std::move(options));
    } catch (const std::exception& failure) {
        Logger::Error(failure, "The app could not make its window.");
        return Refuse(QString::fromUtf8(failure.what()));
    }
    if (started)
        started(*shell);
    SafeFireAndForget(shell->StartAsync(), [](const std::exception& failure) {
        Logger::Error(failure, "The app could not open its first page.");
        QGuiApplication::exit(1);
    });
    return QGuiApplication::exec();
}

} // namespace Vontarel::Desktop
