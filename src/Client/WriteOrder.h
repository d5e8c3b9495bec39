#pragma once

#include "Client/ILocalService.h"
#include "Core/Async.h"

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

    WriteOrder();
    ~WriteOrder();
    WriteOrder(const WriteOrder&) = delete;
    WriteOrder& operator=(const WriteOrder&) = delete;

    /// Takes a place behind every write of these records made so far.
    Place Join(const QList<Key>& records);

    /// A record created on the server took `serverId` in place of its temporary id: writes that still name the old
    /// id, waiting or still to come, stand in the line of the new one.
    void Renamed(RecordKind kind, int temporaryId, int serverId);

private:
    std::shared_ptr<Place::Lines> _lines;
};

} // namespace Vontarel::Client
