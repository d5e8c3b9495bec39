// vontarel-devserver: a stand-in for the service's API, identity and blob servers, for development and tests.
// It listens on 127.0.0.1 only and prints its address as its first line, then the sign-ins.

#include "Seed.h"
#include "Service.h"
#include "StateFile.h"

#include <QCoreApplication>
#include <QDir>

#include <csignal>
#include <cstdio>

using namespace Vontarel::DevServer;

namespace {

Store Initial(const Options& options)
{
    if (!options.StateFolder.isEmpty()) {
        if (auto stored = StateFile::Load(options.StateFolder))
            return std::move(*stored);
    }
    Store store = Seed::Make(options.Project);
    if (!options.StateFolder.isEmpty()) {
        QDir().mkpath(options.StateFolder);
        for (const auto& [name, blob] : store.Blobs())
            StateFile::SaveBlob(options.StateFolder, name, blob.Data);
        StateFile::Save(options.StateFolder, store);
    }
    return store;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("vontarel-devserver");
    // A peer that hangs up while an answer is written must not end the server.
    std::signal(SIGPIPE, SIG_IGN);
    const Options options = ParseOptions(QCoreApplication::arguments());
    try {
        Service service(options, Initial(options));
        const bool served = service.Run([&](const QString& address) {
            std::printf("Listening on %s\n", qPrintable(address));
            std::printf("Sign in with the password \"%s\" as:\n", qPrintable(options.Password));
            for (const auto& signIn : Seed::SignIns(service.State()))
                std::printf("  %-17s %s\n", qPrintable(signIn.Role + ":"), qPrintable(signIn.UserName));
            std::fflush(stdout);
        });
        if (!served) {
            if (options.Socket >= 0)
                std::fprintf(stderr, "The socket %d does not listen on 127.0.0.1.\n", options.Socket);
            else
                std::fprintf(stderr, "Cannot listen on 127.0.0.1:%d.\n", options.Port);
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
