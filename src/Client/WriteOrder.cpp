#include "Client/WriteOrder.h"

#include <QPromise>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <map>
#include <utility>
#include <vector>

namespace Vontarel::Client {

struct WriteOrder::Place::Ticket
{
    QList<Key> Records;
    QPromise<void> Go;
    bool Started = false;
};

/// Every record's line, first the write that goes on now. A renamed record's line is the line of its new id.
struct WriteOrder::Place::Lines
{
    std::map<Key, std::deque<Ticket*>> Waiting;
    std::map<Key, Key> Renamed;
    int Running = 0;
    /// The ends of sessions that wait until no write runs.
    std::vector<std::shared_ptr<QPromise<void>>> Settling;

    void Started() { ++Running; }

    void Ended()
    {
        if (--Running > 0)
            return;
        for (const auto& settled : std::exchange(Settling, {}))
            if (!settled->future().isFinished())
                settled->finish();
    }

    Key Current(Key key) const
    {
        for (auto found = Renamed.find(key); found != Renamed.end(); found = Renamed.find(key))
            key = found->second;
        return key;
    }

    bool IsFirst(const Ticket& ticket) const
    {
        return std::ranges::all_of(ticket.Records, [&](const Key& record) {
            const auto line = Waiting.find(Current(record));
            return line != Waiting.end() && !line->second.empty() && line->second.front() == &ticket;
        });
    }

    void StartIfFirst(Ticket& ticket)
    {
        if (!ticket.Started && IsFirst(ticket)) {
            ticket.Started = true;
            ticket.Go.finish();
        }
    }

    void Remove(Ticket& ticket)
    {
        QList<Ticket*> next;
        for (const Key& record : ticket.Records) {
            const auto line = Waiting.find(Current(record));
            if (line == Waiting.end())
                continue;
            std::erase(line->second, &ticket);
            if (line->second.empty())
                Waiting.erase(line);
            else
                next.append(line->second.front());
        }
        for (Ticket* waiting : next)
            StartIfFirst(*waiting);
    }
};

WriteOrder::WriteOrder()
    : _lines(std::make_shared<Place::Lines>())
{
}

WriteOrder::~WriteOrder() = default;

WriteOrder::Place WriteOrder::Join(const QList<Key>& records)
{
    Place place;
    place._lines = _lines;
    place._ticket = std::make_shared<Place::Ticket>();
    _lines->Started();
    Place::Ticket& ticket = *place._ticket;
    ticket.Go.start();
    for (const Key& record : records) {
        const Key current = _lines->Current(record);
        if (std::ranges::any_of(ticket.Records, [&](const Key& named) { return _lines->Current(named) == current; }))
            continue;
        ticket.Records.append(current);
        _lines->Waiting[current].push_back(&ticket);
    }
    _lines->StartIfFirst(ticket);
    return place;
}

void WriteOrder::Renamed(RecordKind kind, int temporaryId, int serverId)
{
    const Key from = _lines->Current({kind, temporaryId});
    const Key to = _lines->Current({kind, serverId});
    if (from == to)
        return;
    _lines->Renamed[from] = to;
    const auto moved = _lines->Waiting.find(from);
    if (moved == _lines->Waiting.end())
        return;
    // The writes of the old id were made first: none of the new id can have been made before the record had it.
    std::deque<Place::Ticket*> line = std::move(moved->second);
    _lines->Waiting.erase(moved);
    auto& joined = _lines->Waiting[to];
    joined.insert(joined.begin(), line.begin(), line.end());
    for (Place::Ticket* ticket : line)
        std::ranges::replace(ticket->Records, from, to);
    for (Place::Ticket* ticket : joined)
        _lines->StartIfFirst(*ticket);
}

WriteOrder::Place& WriteOrder::Place::operator=(Place&& other) noexcept
{
    if (this != &other) {
        Leave();
        _lines = std::move(other._lines);
        _ticket = std::move(other._ticket);
    }
    return *this;
}

WriteOrder::Place::~Place()
{
    Leave();
}

Async<> WriteOrder::Place::Turn()
{
    if (!_ticket || _ticket->Started)
        co_return;
    // A write that waits here still means to store its change: quitting lets it end first. Only the writes ahead
    // of it move it on.
    const Outstanding::Hold waiting(Outstanding::Mover::Others);
    const std::shared_ptr<Ticket> ticket = _ticket;
    co_await ticket->Go.future();
}

void WriteOrder::Place::Leave()
{
    if (!_ticket)
        return;
    const std::shared_ptr<Ticket> ticket = std::move(_ticket);
    const std::shared_ptr<Lines> lines = std::move(_lines);
    lines->Remove(*ticket);
    if (!ticket->Started)
        ticket->Go.finish();
    lines->Ended();
}

WriteOrder::Running WriteOrder::Begin()
{
    Running running;
    running._lines = _lines;
    _lines->Started();
    return running;
}

int WriteOrder::RunningCount() const
{
    return _lines->Running;
}

Async<bool> WriteOrder::SettledAsync(std::chrono::milliseconds patience)
{
    const std::shared_ptr<Place::Lines> lines = _lines;
    if (lines->Running == 0)
        co_return true;
    // Only the event loop ends this wait, as it ends the writes (or the patience runs out).
    const Outstanding::Hold waiting(Outstanding::Mover::Others);
    auto current = std::make_shared<std::shared_ptr<QPromise<void>>>();
    auto outwaited = std::make_shared<bool>(false);
    QTimer patienceEnds;
    patienceEnds.setSingleShot(true);
    QObject::connect(&patienceEnds, &QTimer::timeout, [current, outwaited] {
        *outwaited = true;
        if (*current && !(*current)->future().isFinished())
            (*current)->finish();
    });
    patienceEnds.start(patience);
    // The wait resumes a turn of the event loop after the last write ended, and by then another may have begun: the
    // next write of the same change, or one that waited behind the one that ended. So it looks again at every wake.
    while (lines->Running > 0 && !*outwaited) {
        auto settled = std::make_shared<QPromise<void>>();
        settled->start();
        *current = settled;
        lines->Settling.push_back(settled);
        co_await settled->future();
        std::erase(lines->Settling, settled);
    }
    co_return lines->Running == 0;
}

WriteOrder::Running& WriteOrder::Running::operator=(Running&& other) noexcept
{
    if (this != &other) {
        if (_lines)
            _lines->Ended();
        _lines = std::move(other._lines);
    }
    return *this;
}

WriteOrder::Running::~Running()
{
    if (const std::shared_ptr<Place::Lines> lines = std::move(_lines))
        lines->Ended();
}

} // namespace Vontarel::Client
