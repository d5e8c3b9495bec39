#pragma once

#include <httplib.h>

/// Closing the connection of a request from inside its handler, which the HTTP library has no call for.
/// The socket is found by the pair of ports it joins and shut down; the library then fails to write the answer
/// and closes it as it would a connection the peer had dropped.
namespace Vontarel::DevServer::Connections {

void Close(const httplib::Request& request);

} // namespace Vontarel::DevServer::Connections
