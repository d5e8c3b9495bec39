#pragma once

#include "Client/ClientConfiguration.h"

namespace Vontarel::App {

/// The servers this build talks to: the endpoints and the client secret it was configured with, which the
/// environment may override for a run.
class ProductionClientConfiguration : public Client::BuildClientConfiguration
{};

} // namespace Vontarel::App
