#include "Platform/Desktop/Start.h"

#include "App/Folders.h"
#include "App/ProductionClientConfiguration.h"
#include "Logging/LogService.h"
#include "Logging/Logger.h"
#include "Platform/Desktop/LastChance.h"
#include "Platform/Desktop/Shell.h"
#include "Platform/Desktop/SingleInstance.h"
#include "Platform/Desktop/StartChecks.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <sys/stat.h>

namespace Vontarel::Desktop {
namespace {

int Refuse(const QString& line)
{
    std::fprintf(stderr, "%s\n", qPrintable(line));
    return 1;
}

/// The app's files hold a site's day of work, its log and the user's sign-in: nobody else on the machine reads
/// them. Every file and folder the process makes is its user's alone, and so are the app's own folders made by an
/// earlier version, whatever lies in them.
void KeepFilesPrivate()
{
    umask(S_IRWXG | S_IRWXO);
    for (const QString& folder : {App::Folders::Data(), App::Folders::Config()})
        if (QDir(folder).exists())
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

int Run(int argc, char** argv, const std::function<void(Shell&)>& started)
{
    KeepFilesPrivate();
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
