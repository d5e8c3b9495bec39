/*
 * Writes handled errors to the log, and on start a line saying that reports stay there.
 */
#include "Platform/Desktop/UsageReporter.h"

#include "Logging/Logger.h"

namespace Vontarel::Desktop {

void UsageReporter::Start()
{
    Logger::Info("Usage reports are kept in this log and sent nowhere.");
}

void UsageReporter::ReportHandledError(const std::exception& failure)
{
    Logger::Error(failure, "Handled error reported.");
}

} // namespace Vontarel::Desktop
