#pragma once

#include <memory>

/// The kinds of sender a message can come from. A subscriber names the kind it listens to, besides the message's
/// name and the type of its argument, so that two messages of the same name from different parts never mix.
namespace Vontarel::Messaging {

/// The unsynced changes: the five-minute tick ("SyncChanges", no argument) and the count of the stored project
/// ("UnsyncedCountChanged", an int).
struct UnsyncedChangeMessage
{};

/// A record came into being: the record, or the Synced record when the synchronisation pass created it.
struct EntityAddedMessage
{};

/// A record was changed: the record as sent, or the Synced record when the synchronisation pass sent it.
struct EntityUpdatedMessage
{};

/// What the synchronisation pass tells of a record it sent: the copy it read and sent, and the record as it stands
/// now, the server's copy where it created the record. A screen may have changed the record after the pass read
/// it; that change is newer than both, and stays.
template <typename Record>
struct Synced
{
    std::shared_ptr<Record> Sent;
    std::shared_ptr<Record> Now;
};

/// A record is gone, as a rule replaced under a new id: its old id, an int.
struct EntityDeletedMessage
{};

/// A screen saves a record together with its attachments, between a start and an end, no argument.
struct CompoundCreateMessage
{};

/// The offline prompt has been answered, no argument.
struct DialogClosedMessage
{};

} // namespace Vontarel::Messaging
