/*
 * Decides which requests fail and keeps hanging requests blocked until a test lets them go. Parse
 * turns JSON into a rule, Add stores it, and Hit counts each request against the stored rules and
 * returns a copy of the one that applies. Hold parks the calling thread under a number until
 * Release removes that number. One mutex guards rules and held requests, so calls may come from
 * several threads.
 */
#include "Faults.h"

#include "Http.h"

namespace Vontarel::DevServer {

namespace {

bool PathMatches(const QStringList& pattern, const QStringList& segments)
{
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == "**" && i == pattern.size() - 1)
            return true;
        if (i >= segments.size() || (pattern[i] != "*" && pattern[i].compare(segments[i], Qt::CaseInsensitive) != 0))
            return false;
    }
    return pattern.size() == segments.size();
}

} // namespace

FaultRule Faults::Parse(const QJsonObject& rule)
{
    static const QStringList kinds{"Status", "Drop", "Hang", "HangThenStatus", "Truncate", "LoseAnswer"};
    // The position becomes the FaultKind below, so this list must keep the enum's order.
    const qsizetype kind = kinds.indexOf(rule["Fault"].toString("Status"));
    if (kind < 0)
        throw HttpError{400, "Fault must be one of " + kinds.join(", ") + "."};
    FaultRule parsed;
    parsed.Method = rule["Method"].toString().toUpper();
    parsed.Path = rule["Path"].toString().split('/', Qt::SkipEmptyParts);
    parsed.Kind = FaultKind(kind);
    parsed.Status = rule["Status"].toInt(500);
    parsed.Nth = std::max(1, rule["Nth"].toInt(1));
    parsed.Count = std::max(0, rule["Count"].toInt(1));
    return parsed;
}

void Faults::Add(FaultRule rule)
{
    const std::lock_guard lock(_mutex);
    _rules.push_back(std::move(rule));
}

void Faults::Clear()
{
    const std::lock_guard lock(_mutex);
    _rules.clear();
}

std::optional<FaultRule> Faults::Hit(const QString& method, const QStringList& segments)
{
    const std::lock_guard lock(_mutex);
    std::optional<FaultRule> hit;
    for (FaultRule& rule : _rules) {
        // Parse stores methods in upper case and this comparison is exact, so callers must pass
        // upper case.
        if ((!rule.Method.isEmpty() && rule.Method != method) || !PathMatches(rule.Path, segments))
            continue;
        // Counting goes on after a hit, so later rules stay in step. Nth 2 with Count 2 hits
        // requests 2 and 3.
        const int seen = ++rule.Seen;
        if (!hit && seen >= rule.Nth && (rule.Count == 0 || seen < rule.Nth + rule.Count))
            hit = rule;
    }
    return hit;
}

void Faults::Hold(const QString& method, const QString& path)
{
    std::unique_lock lock(_mutex);
    const quint64 id = ++_lastHeld;
    _held.emplace(id, HeldRequest{id, method, path});
    // Waiting frees the mutex; the check for its own id handles spurious wake-ups.
    _released.wait(lock, [&] { return !_held.contains(id); });
}

void Faults::Release()
{
    {
        const std::lock_guard lock(_mutex);
        _held.clear();
    }
    _released.notify_all();
}

bool Faults::Release(quint64 id)
{
    {
        const std::lock_guard lock(_mutex);
        if (_held.erase(id) == 0)
            return false;
    }
    // Wakes all waiters, because notify_one might pick a thread whose id is still held.
    _released.notify_all();
    return true;
}

int Faults::Holding() const
{
    const std::lock_guard lock(_mutex);
    return int(_held.size());
}

std::vector<HeldRequest> Faults::Held() const
{
    const std::lock_guard lock(_mutex);
    std::vector<HeldRequest> held;
    for (const auto& [id, request] : _held)
        held.push_back(request);
    return held;
}

} // namespace Vontarel::DevServer
