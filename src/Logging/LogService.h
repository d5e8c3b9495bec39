#pragma once

#include <QString>

namespace Vontarel::LogService {

/// Starts writing the log to "nlog.log" in `folder`, Qt's critical messages included. Until then lines are dropped.
void Initialize(const QString& folder);

} // namespace Vontarel::LogService
