#pragma once

#include <QObject>

namespace Vontarel::Client {
Q_NAMESPACE

/// What the connection check found. `NotAauthorized` is spelt so: screens and the store test for it by name.
enum class ConnectionStatus { Ok, Down, NotAauthorized };
Q_ENUM_NS(ConnectionStatus)

} // namespace Vontarel::Client
