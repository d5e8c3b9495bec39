#pragma once

/// The kinds of sender a message can come from. A subscriber names the kind it listens to, besides the message's
/// name and the type of its argument, so that two messages of the same name from different parts never mix.
namespace Vontarel::Messaging {

/// The unsynced changes: the five-minute tick ("SyncChanges", no argument) and the count of the stored project
/// ("UnsyncedCountChanged", an int).
struct UnsyncedChangeMessage
{};

/// A record came into being: the record.
struct EntityAddedMessage
{};

/// A record was changed: the record as sent.
struct EntityUpdatedMessage
{};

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
