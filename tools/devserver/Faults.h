#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

/// The faults that tests ask for: which requests they hit, and the hold on requests that hang until released, all
/// together or one by one, in whatever order a test picks.
/// A rule counts the requests that match it; it hits the `Nth` of them and the `Count - 1` after it (all of them
/// from the `Nth` on when `Count` is 0).
namespace Vontarel::DevServer {

enum class FaultKind { Status, Drop, Hang, HangThenStatus, Truncate, LoseAnswer };

struct FaultRule
{
    QString Method;
    QStringList Path;
    FaultKind Kind = FaultKind::Status;
    int Status = 500;
    int Nth = 1;
    int Count = 1;
    int Seen = 0;
};

/// A request that hangs: its number, in the order of arrival, names it to release it alone.
struct HeldRequest
{
    quint64 Id = 0;
    QString Method;
    QString Path;
};

class Faults
{
public:
    /// Reads a rule in the form of the control route: {"Method", "Path", "Fault", "Status", "Nth", "Count"}.
    static FaultRule Parse(const QJsonObject& rule);

    void Add(FaultRule rule);
    void Clear();
    /// The fault that hits this request, if any; counts the request for every rule it matches.
    std::optional<FaultRule> Hit(const QString& method, const QStringList& segments);

    /// Blocks until this request is released, alone or with the others.
    void Hold(const QString& method, const QString& path);
    /// Releases every request that hangs now.
    void Release();
    /// Releases the one request of that number; false when none such hangs.
    bool Release(quint64 id);
    int Holding() const;
    /// The requests that hang now, oldest first.
    std::vector<HeldRequest> Held() const;

private:
    mutable std::mutex _mutex;
    std::condition_variable _released;
    std::vector<FaultRule> _rules;
    std::map<quint64, HeldRequest> _held;
    quint64 _lastHeld = 0;
};

} // namespace Vontarel::DevServer
