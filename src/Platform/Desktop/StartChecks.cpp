#include "Platform/Desktop/StartChecks.h"

#include <QFileInfo>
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
    QStringList missing;
    if (!IsWebAddress(configuration.ApiEndpoint()))
        missing << "VONTAREL_API_ENDPOINT";
    if (!IsWebAddress(configuration.IdentityEndpoint()))
        missing << "VONTAREL_IDENTITY_ENDPOINT";
    if (missing.isEmpty())
        return std::nullopt;
    return "No server is configured: set " + missing.join(" and ") + " to an http or https address.";
}

} // namespace Vontarel::Desktop
