#pragma once

#include "Client/ILocalService.h"
#include "Core/Async.h"

#include <chrono>
#include <memory>

/// The order in which writes of one record reach the server and the store.
///
/// A screen and the synchronisation pass may write the same record at once: an edit made on a page while the pass
/// sends the queued one, or a second edit while the first is still on the wire. Were both let out together, the
/// server would keep whichever arrived last and the device whichever it stored last, and those need not be the
/// newer one. So every write of a record takes a place in that record's line at the moment it is made, and goes on
/// once every write ahead of it has ended: sent, answered and stored. Writes of different records never wait for
/// each other.
///
/// A place is taken at once, with no wait, so the order is the order in which the writes were made. A write that
/// names several records (the cells of one table edit) waits until it is first in each of their lines; as places
/// are taken all at once, two such writes cannot wait for each other.
///
/// The end of a session (a log-out, a download that replaces the stored project) must not cut a write short: it
/// would go on under nobody's token, or the next user's, or find its row gone. So the order also counts every
/// write from the moment it is made until it has ended, a create's as well, which names no line yet, and lets the
/// end of a session wait until none runs.
namespace Vontarel::Client {

class WriteOrder
{
public:
    /// A record, as a write names it.
    struct Key
    {
        RecordKind Kind;
        int Id;
        auto operator<=>(const Key&) const = default;
    };

    /// A write's place in the lines of its records, held for as long as the write runs.
    class Place
    {
    public:
        Place() = default;
        Place(Place&& other) noexcept = default;
        Place& operator=(Place&& other) noexcept;
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        ~Place();

        /// Resumes once every write ahead in the lines has ended.
        Async<> Turn();
        /// Ends the write: the next in each line may go on.
        void Leave();

    private:
        friend class WriteOrder;
        struct Ticket;
        struct Lines;
        std::shared_ptr<Lines> _lines;
        std::shared_ptr<Ticket> _ticket;
    };

    /// Counts a write as running for as long as it lives. A place in a line counts of itself; a write that takes
    /// none (a create), or a change made of several writes (a form's record with its photos, a task's status and
    /// then its stamp), holds one of these from before its first write until its last has ended.
    class Running
    {
    public:
        Running() = default;
        Running(Running&& other) noexcept = default;
        Running& operator=(Running&& other) noexcept;
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
        ~Running();

    private:
        friend class WriteOrder;
        std::shared_ptr<Place::Lines> _lines;
    };

    WriteOrder();
    ~WriteOrder();
    WriteOrder(const WriteOrder&) = delete;
    WriteOrder& operator=(const WriteOrder&) = delete;

    /// Takes a place behind every write of these records made so far.
    Place Join(const QList<Key>& records);

    /// A record created on the server took `serverId` in place of its temporary id: writes that still name the old
    /// id, waiting or still to come, stand in the line of the new one.
    void Renamed(RecordKind kind, int temporaryId, int serverId);

    /// Counts a write that takes no place until it ends.
    Running Begin();
    /// How many writes run now, waiting for their turn or on their way.
    int RunningCount() const;
    /// Resumes once no write runs, not even one begun while it waited, or once `patience` has passed; whether none
    /// runs by then.
    Async<bool> SettledAsync(std::chrono::milliseconds patience);

private:
    std::shared_ptr<Place::Lines> _lines;
};

} // namespace Vontarel::Client
