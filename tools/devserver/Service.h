#pragma once

#include "Faults.h"
#include "Http.h"
#include "Options.h"
#include "Store.h"

#include <QJsonArray>

#include <atomic>
#include <mutex>

/// The server itself: takes every request, records it, applies the offline switch and the faults that tests set,
/// finds its route, checks the bearer token, runs the route under the state's lock, keeps the state file up to
/// date and sends the answer. The routes of each area add themselves through the Add*Routes functions.
namespace Vontarel::DevServer {

class Service
{
public:
    Service(Options options, Store store);

    /// Serves on 127.0.0.1 until the process ends; `listening` gets the address once the port is bound.
    bool Run(const std::function<void(const QString& address)>& listening);

    const Options& Settings() const { return _options; }
    /// "http://127.0.0.1:<port>"; the state may be read and changed only by the routes, which hold its lock.
    QString BaseUrl() const { return _baseUrl; }
    Store& State() { return _store; }
    Router& Routes() { return _router; }
    Faults& Faults() { return _faults; }

    void SetOffline(bool offline) { _offline = offline; }
    bool Offline() const { return _offline; }
    QJsonArray Requests() const;
    void ClearRequests();

    /// Where the blob routes point the signed addresses; empty for this server's own store.
    QString WriteSasOverride, ReadSasOverride;

private:
    void Handle(const httplib::Request& request, httplib::Response& response);
    void Dispatch(Call& call, const QStringList& segments);
    void Authenticate(Call& call) const;
    void Record(const httplib::Request& request);
    void Persist();

    Options _options;
    Store _store;
    Router _router;
    DevServer::Faults _faults;
    QString _baseUrl;
    std::mutex _stateMutex;
    std::atomic<bool> _offline = false;
    mutable std::mutex _requestsMutex;
    QJsonArray _requests;
};

void AddIdentityRoutes(Service& service);
void AddProjectRoutes(Service& service);
void AddRecordRoutes(Service& service);
void AddFileRoutes(Service& service);
void AddBlobRoutes(Service& service);
void AddControlRoutes(Service& service);

} // namespace Vontarel::DevServer
