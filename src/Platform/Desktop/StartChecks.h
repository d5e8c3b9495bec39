#pragma once

#include "Client/ClientConfiguration.h"

#include <QString>

#include <optional>

/// What the app cannot start without. Each check gives the one line to print before the app exits with a failure,
/// or none when all is there. They run before anything is opened, so a user sees the cause and not a crash.
namespace Vontarel::Desktop {

/// A display to show the window on. Run it before the GUI application is made, which would abort without one.
std::optional<QString> MissingDisplay();

/// An address for the REST API and one for the identity server, each https unless it is this machine's.
std::optional<QString> MissingEndpoint(const Client::IClientConfiguration& configuration);

} // namespace Vontarel::Desktop
