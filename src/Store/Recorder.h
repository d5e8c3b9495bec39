#pragma once

#include "Core/Text.h"
#include "Store/Kinds.h"
#include "Store/OnTheWire.h"
#include "Store/StoreErrors.h"
#include "Store/Tables.h"

/// The local copy of every write a screen makes, run inside one store job. With `syncRequired` false the server
/// has taken the write and the row follows it; with true the write is queued: the row is marked for the next
/// synchronisation pass. A screen's edit is copied into its row once before, as it leaves. A record created on the
/// device gets a temporary id, its own LocalId, until the pass gives it the server's.
namespace Vontarel::Store {

/// Copies an edit into the stored row of the record's id, the last writer winning, and ends the write of it that
/// was on the wire, or that a write before it left there; the row's LocalId. Throws RecordNotFound.
template <IsStored Record>
int RecordEdit(Connection& connection, const Record& edited, bool syncRequired)
{
    constexpr RecordKind kind = KindOf<Record>::Kind;
    const int id = Resolve(connection, kind, edited.Id);
    auto row = FindById<Record>(connection, id);
    if (!row)
        throw RecordNotFound(Format("There is no stored record {0} to change.", edited.Id));
    CopyEdit(row->Model, edited);
    row->IsChanged = syncRequired;
    Update(connection, *row);
    EndWrite(connection, TableOf<Record>::Name, *row->LocalId);
    return *row->LocalId;
}

/// Copies a screen's edit into the stored row before it is sent, its marks as they are, and notes the write as on
/// the wire (Store/OnTheWire.h); the row's LocalId. A record that has no row has nothing to keep.
template <IsStored Record>
std::optional<int> RecordSending(Connection& connection, const Record& edited)
{
    auto row = FindById<Record>(connection, Resolve(connection, KindOf<Record>::Kind, edited.Id));
    if (!row)
        return std::nullopt;
    CopyEdit(row->Model, edited);
    Update(connection, *row);
    BeginWrite(connection, TableOf<Record>::Name, *row->LocalId);
    return row->LocalId;
}

/// Writes a link row for each parent the issue names, unless it is linked there already.
void WriteIssueLinks(Connection& connection, const Models::Issue& issue);

/// Stores a new record. Queued, it gives back a new record with the temporary id; taken by the server, it gives
/// back none: the caller's own record is the stored one.
template <IsStored Record>
std::shared_ptr<Record> RecordNew(Connection& connection, const Record& record, bool syncRequired)
{
    constexpr RecordKind kind = KindOf<Record>::Kind;
    Row<Record> row = RowOf(record);
    ResolveReferences(connection, row.Model);
    if constexpr (std::is_same_v<Record, Models::Issue>) {
        if (row.Model.IssueIdentifier.isNull())
            row.Model.IssueIdentifier = QString("");
    }
    if (syncRequired) {
        row.IsNew = true;
        Insert(connection, row);
        row.Model.Id = *row.LocalId;
        Update(connection, row);
        if constexpr (std::is_same_v<Record, Models::Issue>)
            WriteIssueLinks(connection, row.Model);
        return ToModel(row);
    }

    if (auto existing = FindById<Record>(connection, row.Model.Id)) {
        if (existing->IsNew) {
            // A queued row that happens to hold the server's new id moves to a temporary id of its own.
            const int oldId = existing->Model.Id;
            Delete(connection, *existing);
            existing->LocalId.reset();
            Insert(connection, *existing);
            existing->Model.Id = *existing->LocalId;
            Update(connection, *existing);
            Repoint(connection, kind, oldId, existing->Model.Id);
            connection.Remember(static_cast<int>(kind), oldId, existing->Model.Id);
        } else {
            // The same record again: it is updated where it stands, and keeps its place.
            row.LocalId = existing->LocalId;
            Update(connection, row);
            if constexpr (std::is_same_v<Record, Models::Issue>)
                WriteIssueLinks(connection, row.Model);
            return nullptr;
        }
    }
    Insert(connection, row);
    if constexpr (std::is_same_v<Record, Models::Issue>)
        WriteIssueLinks(connection, row.Model);
    return nullptr;
}

} // namespace Vontarel::Store
