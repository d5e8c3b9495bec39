/*
 * Runs a bus daemon as a child process and puts the address it prints into the environment, where
 * later connections look.
 */
#include "SessionBus.h"

#include "Core/Errors.h"

namespace Vontarel::Testing {

SessionBus::SessionBus()
{
    // With --nofork the daemon stays this very child, which Stop can then end.
    _bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    if (!_bus.waitForReadyRead(10000))
        throw Error("The session bus did not start: " + _bus.errorString());
    _address = QString::fromUtf8(_bus.readLine().trimmed());
    qputenv("DBUS_SESSION_BUS_ADDRESS", _address.toUtf8());
}

SessionBus::~SessionBus()
{
    Stop(_bus);
}

void Stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000))
        process.kill();
    process.waitForFinished(5000);
}

} // namespace Vontarel::Testing
