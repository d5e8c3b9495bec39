#include "Platform/Desktop/Launcher.h"

#include "Logging/Logger.h"

#include <QDesktopServices>

namespace Vontarel::Desktop {

bool Launcher::TryOpen(const QUrl& link)
{
    if (!link.isValid() || link.scheme().isEmpty()) {
        Logger::Error("Cannot open the link {0}: it is no address.", link.toDisplayString());
        return false;
    }
    if (QDesktopServices::openUrl(link))
        return true;
    Logger::Error("No program opened the link {0}.", link.toDisplayString());
    return false;
}

} // namespace Vontarel::Desktop
