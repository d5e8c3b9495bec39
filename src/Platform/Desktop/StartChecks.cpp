#include "Platform/Desktop/StartChecks.h"

#include <QFileInfo>
#include <QHostAddress>
#include <QRegularExpression>

namespace Vontarel::Desktop {
namespace {

// Platforms that draw without a display server.
const QStringList OwnDisplays{"offscreen", "minimal", "vnc", "eglfs", "linuxfb", "vkkhrdisplay"};

bool IsWebAddress(const QUrl& address)
{
    return address.isValid() && (address.scheme() == "https" || address.scheme() == "http")
           && !address.host().isEmpty();
}

// The development server and the tests run on this machine, where nothing on the way can read the traffic. A host
// is judged by its text, never by what a name resolver makes of it.
bool IsThisMachine(const QUrl& address)
{
    const QString host = address.host();
    return host.compare("localhost", Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

/// Whether an X display of this machine is served. Displays elsewhere ("host:0") are taken on trust.
bool ServesLocalX(const QString& display)
{
    static const QRegularExpression local(R"(^(?:unix)?:(\d+)(?:\.\d+)?$)");
    const QRegularExpressionMatch match = local.match(display);
    return !match.hasMatch() || QFileInfo::exists("/tmp/.X11-unix/X" + match.captured(1));
}

} // namespace

std::optional<QString> MissingDisplay()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM").section(':', 0, 0).section(';', 0, 0);
    if (OwnDisplays.contains(platform))
        return std::nullopt;
    const QString x = qEnvironmentVariable("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (platform == "wayland")
        return wayland ? std::nullopt : std::optional<QString>("No display: WAYLAND_DISPLAY is not set.");
    if (platform.isEmpty() && wayland)
        return std::nullopt;
    if (x.isEmpty())
        return "No display: neither DISPLAY nor WAYLAND_DISPLAY is set.";
    if (!ServesLocalX(x))
        return "No display: nothing serves the X display " + x + '.';
    return std::nullopt;
}

std::optional<QString> MissingEndpoint(const Client::IClientConfiguration& configuration)
{
    const std::pair<QString, QUrl> endpoints[] = {
        {"VONTAREL_API_ENDPOINT", configuration.ApiEndpoint()},
        {"VONTAREL_IDENTITY_ENDPOINT", configuration.IdentityEndpoint()},
    };
    // Over plain http the password, the client secret and every request's token would cross the network as they
    // stand.
    QStringList missing;
    QStringList plain;
    for (const auto& [name, address] : endpoints) {
        if (!IsWebAddress(address))
            missing << name;
        else if (address.scheme() == "http" && !IsThisMachine(address))
            plain << name;
    }
    if (!missing.isEmpty())
        return "No server is configured: set " + missing.join(" and ") + " to an https address.";
    if (!plain.isEmpty())
        return "Refused: " + plain.join(" and ")
               + " must be an https address; plain http is taken only for this machine (localhost, 127.0.0.0/8 "
                 "or ::1).";
    return std::nullopt;
}

} // namespace Vontarel::Desktop
