#pragma once

#include "Client/ILocalService.h"
#include "Store/Connection.h"

#include <array>
#include <string_view>

/// What the store knows of each kind of record it changes: which fields an edit may not change (its identity, its
/// place in the tree and when and by whom it was entered), and which ids in other rows point at it.
namespace Vontarel::Store {

using Client::RecordKind;

template <typename Record>
struct KindOf;

#define VONTAREL_KIND(RecordType, KindValue, ...)                                                                      \
    template <>                                                                                                        \
    struct KindOf<Models::RecordType>                                                                                  \
    {                                                                                                                  \
        static constexpr RecordKind Kind = RecordKind::KindValue;                                                      \
        static constexpr auto Kept = std::to_array<std::string_view>({__VA_ARGS__});                                   \
    }

VONTAREL_KIND(Task, Task, "Id", "ProjectId", "SystemId", "SubSystemId", "EnteredById", "EnteredByEmail", "EnteredDate");
VONTAREL_KIND(Issue, Issue, "Id", "ProjectId", "SystemId", "SubSystemId", "TaskId", "EnteredById", "EnteredByEmail",
              "EnteredDate");
VONTAREL_KIND(Note, Note, "Id", "ProjectId", "SystemId", "SubSystemId", "TaskId", "IssueId", "EnteredById",
              "EnteredByEmail", "EnteredDate");
VONTAREL_KIND(File, File, "Id", "ProjectId", "SystemId", "SubSystemId", "TaskId", "IssueId", "NoteId");
VONTAREL_KIND(System, System, "Id", "SystemGroupModelId", "CreatedById", "CreatedByEmail", "CreatedDate");
VONTAREL_KIND(SubSystem, SubSystem, "Id", "SystemModelId", "CreatedById", "CreatedByEmail", "CreatedDate");
VONTAREL_KIND(SystemProperty, SystemProperty, "Id", "SystemId");
VONTAREL_KIND(Table, Table, "Id", "TaskModelId");
VONTAREL_KIND(TableCell, TableCell, "Id", "TableRowModelId");

#undef VONTAREL_KIND

/// Copies an edit into the stored row: every stored field but those the kind keeps.
template <typename Record>
void CopyEdit(Record& stored, const Record& edited)
{
    Models::ForEachField<Record>([&](const auto& field) {
        using Member = typename std::remove_cvref_t<decltype(field)>::MemberType;
        if constexpr (IsColumn<Member>) {
            const auto& kept = KindOf<Record>::Kept;
            if (std::find(kept.begin(), kept.end(), std::string_view(field.Name)) == kept.end())
                stored.*field.Pointer = edited.*field.Pointer;
        }
    });
}

inline int Resolve(Connection& connection, RecordKind kind, int id)
{
    return id == 0 ? 0 : connection.Resolve(static_cast<int>(kind), id);
}

/// Writes the server id in place of a replaced temporary one in every id of the record that points at a record
/// created on the device.
void ResolveReferences(Connection& connection, Models::Issue& issue);
void ResolveReferences(Connection& connection, Models::Note& note);
void ResolveReferences(Connection& connection, Models::File& file);
/// Other kinds point at no record that the device creates.
template <typename Record>
void ResolveReferences(Connection&, Record&)
{
}

/// Whether the record still points at a record that waits to be created: then it cannot be sent yet.
bool WaitsForParent(const Models::Issue& issue);
bool WaitsForParent(const Models::Note& note);
bool WaitsForParent(const Models::File& file);

/// Moves the rows that point at a record from its old id to its new one.
void Repoint(Connection& connection, RecordKind kind, int from, int to);

} // namespace Vontarel::Store
