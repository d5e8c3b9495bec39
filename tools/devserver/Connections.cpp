/*
 * Finds the socket of a request by trying the process's descriptors in turn and comparing local
 * and remote ports, then shuts it down in both directions. Descriptors that are not connected
 * sockets fail the lookups and are skipped.
 */
#include "Connections.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>

namespace Vontarel::DevServer::Connections {

namespace {

int PortOf(const sockaddr_storage& address)
{
    if (address.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    // No real port is negative, so other address families never match.
    return -1;
}

} // namespace

void Close(const httplib::Request& request)
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // The cap keeps the scan short when the descriptor limit is huge or unlimited.
    const int highest = int(std::min<rlim_t>(limit.rlim_cur, 65536));
    for (int socket = 3; socket < highest; ++socket) {
        sockaddr_storage local{}, peer{};
        socklen_t localSize = sizeof local, peerSize = sizeof peer;
        if (getsockname(socket, reinterpret_cast<sockaddr*>(&local), &localSize) != 0
            || getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0)
            continue;
        if (PortOf(local) == request.local_port && PortOf(peer) == request.remote_port) {
            // Shuts down without closing, as the descriptor still belongs to the library.
            shutdown(socket, SHUT_RDWR);
            return;
        }
    }
}

} // namespace Vontarel::DevServer::Connections
