/*
 * Starts a bus and then a keyring daemon on it as child processes, with their folders redirected
 * through this process's environment, and polls until the keyring has claimed its bus name.
 */
#include "SecretService.h"

#include "Core/Errors.h"

#include <QDeadlineTimer>
#include <QThread>

namespace Vontarel::Testing {
namespace {

// Asks the bus itself, which starts nothing that way.
bool ServesSecrets()
{
    QProcess ask;
    ask.start("dbus-send", {"--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                            "org.freedesktop.DBus.NameHasOwner", "string:org.freedesktop.secrets"});
    return ask.waitForFinished(5000) && ask.readAllStandardOutput().contains("boolean true");
}

} // namespace

SecretService::SecretService()
{
    qputenv("XDG_DATA_HOME", _home.filePath("data").toUtf8());
    qputenv("XDG_RUNTIME_DIR", _home.path().toUtf8());
    _bus.emplace();

    // Unlocking with a password on its input makes the login keyring, which then stays open.
    _keyring.start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
    if (!_keyring.waitForStarted(10000))
        throw Error("The keyring did not start: " + _keyring.errorString());
    _keyring.write("test-keyring\n");
    _keyring.waitForBytesWritten(10000);
    _keyring.closeWriteChannel();
    const QDeadlineTimer deadline(10000);
    while (!ServesSecrets()) {
        // A probe may itself take 5 seconds, so one begun at 9.9 can end near 14.9 before this
        // gives up.
        if (deadline.hasExpired() || _keyring.state() != QProcess::Running)
            throw Error("The keyring does not serve secrets: "
                        + QString::fromLocal8Bit(_keyring.readAllStandardError() + _keyring.readAllStandardOutput()));
        QThread::msleep(20);
    }
}

SecretService::~SecretService()
{
    // The keyring ends first, while its bus still runs; the members then take down the bus and,
    // last, the folder.
    Stop(_keyring);
}

void ForgetSessionBus()
{
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // D-Bus clients can look for a bus through the X display when no address is set.
    qunsetenv("DISPLAY");
}

} // namespace Vontarel::Testing
