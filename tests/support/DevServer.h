#pragma once

#include "support/HeldPort.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <chrono>
#include <functional>

namespace Vontarel::Testing {

/// How the development server mistreats a request that a test has chosen.
enum class Fault {
    Status,         ///< answers with the given status and carries nothing out
    Drop,           ///< closes the connection before carrying the request out
    Hang,           ///< holds the request, unanswered, until Release()
    HangThenStatus, ///< holds it until Release(), then answers with the given status and carries nothing out
    Truncate,       ///< carries it out and closes the connection halfway through a 200 answer
    LoseAnswer,     ///< carries it out and closes the connection without an answer
};

/// Which requests a fault hits: the `Nth` to come that match, then `Count` in a row.
struct FaultRule
{
    QString Method; ///< "GET", "PUT"...; empty for any
    QString Path;   ///< the path, where "*" stands for one segment and a trailing "**" for any rest
    Testing::Fault Fault = Testing::Fault::Status;
    int Status = 500;
    int Nth = 1;
    int Count = 1;
};

/// A request that hangs, named by its number to be released alone.
struct HeldRequest
{
    int Id = 0;
    QString Method;
    QString Path;
};

/// The development server in a process of its own, with a fresh state of its own, on a loopback port that this side
/// holds from start to end: the process serves on the listening socket it inherits, so that nothing takes the port
/// while the server restarts, and connections made meanwhile wait for the new process.
/// Everything here goes through the server's control routes under "/_dev/", which curl can use as well.
class DevServer
{
public:
    /// Starts it with the project set "demo", "hard", "small", "medium" or "large", and waits until it listens.
    explicit DevServer(const QString& project = "demo");
    ~DevServer();

    /// "http://127.0.0.1:<port>/": the API, the identity server and the blob store all live here.
    QUrl Url() const;
    /// The secret it expects of the client at sign-in.
    QString ClientSecret() const;
    /// The password of every demo sign-in.
    QString Password() const;

    /// Every request received since the start or the last ClearRequests, oldest first, control routes excepted:
    /// objects with "method", "path", "query", "headers" (names in lower case) and "body" (text).
    QJsonArray Requests() const;
    void ClearRequests();
    /// The whole state: users, companies, projects with every record, blobs (name and size), tokens.
    QJsonObject State() const;
    /// How many records of the state, by their ids, hold `value` in `field`.
    int Holding(const QString& field, const QString& value) const;
    /// Calls `visit` with every object of the projects in State(), wherever it hangs in its project's tree.
    void VisitProjectObjects(const std::function<void(const QJsonObject&)>& visit) const;

    /// While offline, every request but the control routes has its connection closed unanswered.
    void SetOffline(bool offline);
    /// Every token issued so far is refused from now on.
    void ExpireTokens();
    void AddFault(const FaultRule& rule);
    void ClearFaults();
    /// Lets the hanging requests go on: carried out and answered.
    void Release();
    /// Lets the one hanging request of that number go on; the others hang still.
    void Release(int id);
    /// How many requests hang now, waiting for Release().
    int Hanging() const;
    /// The requests that hang now, oldest first.
    QList<HeldRequest> Held() const;
    /// Makes GetBlobWriteSas and GetBlobReadSas answer these container addresses, such as a blob emulator's;
    /// empty addresses bring back the server's own blob store.
    void SetBlobAddresses(const QUrl& write, const QUrl& read);

    /// Stops the process and starts it again on the same port and state; `whileDown` runs while no process serves.
    void Restart(const std::function<void()>& whileDown = {});

private:
    void Start();
    void Stop();
    QJsonValue Control(const QByteArray& method, const QString& route, const QJsonObject& body = {}) const;

    QString _project;
    QTemporaryDir _state;
    HeldPort _socket{HeldPort::Listening};
    QProcess _process;
    QString _clientSecret;
    QString _password;
};

/// Runs the event loop until nothing of this process can move but the server's held answers: every wait that its own
/// work moves on is a request that the server holds, and the others wait behind them (a write queued behind a held
/// one of its record, an end of a session waiting for the writes). However long a wait has stood still says nothing:
/// on a loaded machine one transaction or one answer of a starved server can take a second. False when it never
/// rests.
[[nodiscard]] bool Settle(const DevServer& server);

} // namespace Vontarel::Testing
