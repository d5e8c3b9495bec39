#pragma once

#include <QString>

/// The names of the messages that parts of the program send one another without knowing each other. Each name
/// equals its constant's name, so that a log line or a debugger shows which one it is.
namespace Vontarel::Messaging::MessageIds {

#define VONTAREL_MESSAGE_ID(name) inline const QString name = QStringLiteral(#name)

VONTAREL_MESSAGE_ID(SyncChanges);
VONTAREL_MESSAGE_ID(UnsyncedCountChanged);
VONTAREL_MESSAGE_ID(CompoundCreateStart);
VONTAREL_MESSAGE_ID(CompoundCreateEnd);
VONTAREL_MESSAGE_ID(DialogClosed);
VONTAREL_MESSAGE_ID(TaskAdded);
VONTAREL_MESSAGE_ID(TaskUpdated);
VONTAREL_MESSAGE_ID(TaskDeleted);
VONTAREL_MESSAGE_ID(IssueAdded);
VONTAREL_MESSAGE_ID(IssueUpdated);
VONTAREL_MESSAGE_ID(IssueDeleted);
VONTAREL_MESSAGE_ID(NoteAdded);
VONTAREL_MESSAGE_ID(NoteUpdated);
VONTAREL_MESSAGE_ID(NoteDeleted);
VONTAREL_MESSAGE_ID(FileAdded);
VONTAREL_MESSAGE_ID(FileDeleted);
VONTAREL_MESSAGE_ID(SystemUpdated);
VONTAREL_MESSAGE_ID(SubSystemUpdated);

#undef VONTAREL_MESSAGE_ID

} // namespace Vontarel::Messaging::MessageIds
