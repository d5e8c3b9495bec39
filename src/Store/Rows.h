#pragma once

#include "Models/Records.h"

#include <string>
#include <type_traits>
#include <vector>

/// The rows of the local database. A row is the record's stored fields, listed once in the record, with what the
/// store adds around them: its own number `LocalId`, a few columns of its own on some tables, and the marks of a
/// change that waits for the server (`IsNew` for a record created on the device, `IsChanged` for an edit).
/// Child lists are not stored: a tree lives in the parent ids.
namespace Vontarel::Store {

/// No columns beyond the record's.
struct NoExtra
{
    static constexpr auto Fields() { return std::tuple{}; }
};

/// The project row keeps its comma-separated lists, its count of unsynced changes and who stored it when.
struct ProjectExtra
{
    QString IssuePrioritiesString;
    QString IssueCategoriesString;
    int UnsyncedChanges = 0;
    Models::DateTime DownloadDate;
    QString DownloadedBy;

    VONTAREL_FIELDS(ProjectExtra, IssuePrioritiesString, IssueCategoriesString, UnsyncedChanges, DownloadDate,
                    DownloadedBy)
};

/// Users and types do not know their project on the wire; their rows do.
struct OwnerExtra
{
    int ProjectId = 0;

    VONTAREL_FIELDS(OwnerExtra, ProjectId)
};

/// How a record kind is stored: its table's name, its key, its own columns, and whether it carries the marks.
template <typename Record>
struct TableOf;

#define VONTAREL_TABLE(RecordType, TableName, ExtraType, HasLocalId, HasMarks)                                         \
    template <>                                                                                                        \
    struct TableOf<Models::RecordType>                                                                                 \
    {                                                                                                                  \
        static constexpr const char* Name = TableName;                                                                 \
        using Extra = ExtraType;                                                                                       \
        static constexpr bool Keyed = HasLocalId;                                                                      \
        static constexpr bool Marked = HasMarks;                                                                       \
    }

VONTAREL_TABLE(ApplicationUser, "ApplicationUsers", OwnerExtra, false, false);
VONTAREL_TABLE(File, "Files", NoExtra, true, true);
VONTAREL_TABLE(Issue, "Issues", NoExtra, true, true);
VONTAREL_TABLE(Note, "Notes", NoExtra, true, true);
VONTAREL_TABLE(Project, "Projects", ProjectExtra, true, true);
VONTAREL_TABLE(SubSystem, "SubSystems", NoExtra, true, true);
VONTAREL_TABLE(SubSystemType, "SubSystemTypes", OwnerExtra, true, true);
VONTAREL_TABLE(System, "Systems", NoExtra, true, true);
VONTAREL_TABLE(SystemGroup, "SystemGroups", NoExtra, true, true);
VONTAREL_TABLE(SystemType, "SystemTypes", OwnerExtra, true, false);
VONTAREL_TABLE(Table, "Tables", NoExtra, true, true);
VONTAREL_TABLE(TableCell, "TableCells", NoExtra, true, true);
VONTAREL_TABLE(TableRow, "TableRows", NoExtra, true, true);
VONTAREL_TABLE(Task, "Tasks", NoExtra, true, true);
VONTAREL_TABLE(SystemProperty, "SystemProperties", NoExtra, true, true);

#undef VONTAREL_TABLE

template <typename Record>
concept IsStored = requires { TableOf<Record>::Name; };

template <IsStored Record>
struct Row
{
    std::optional<int> LocalId; ///< none until the row is inserted
    Record Model;               ///< the stored fields; its child lists stay absent
    typename TableOf<Record>::Extra Extra;
    bool IsChanged = false;
    bool IsDeleted = false; ///< stored, never set: nothing is deleted on the device
    bool IsNew = false;
};

using LocalApplicationUser = Row<Models::ApplicationUser>;
using LocalFile = Row<Models::File>;
using LocalIssue = Row<Models::Issue>;
using LocalNote = Row<Models::Note>;
using LocalProject = Row<Models::Project>;
using LocalSubSystem = Row<Models::SubSystem>;
using LocalSubSystemType = Row<Models::SubSystemType>;
using LocalSystem = Row<Models::System>;
using LocalSystemGroup = Row<Models::SystemGroup>;
using LocalSystemType = Row<Models::SystemType>;
using LocalTable = Row<Models::Table>;
using LocalTableCell = Row<Models::TableCell>;
using LocalTableRow = Row<Models::TableRow>;
using LocalTask = Row<Models::Task>;
using LocalSystemProperty = Row<Models::SystemProperty>;

template <typename T>
struct IsListMember : std::false_type
{};
template <typename T>
struct IsListMember<std::optional<QList<T>>> : std::true_type
{};
template <>
struct IsListMember<Models::TextList> : std::true_type
{};

/// Whether a member of a record is a column: everything but its lists.
template <typename Member>
inline constexpr bool IsColumn = !IsListMember<Member>::value;

/// Calls `visit(name, value)` for each column of the row, in the order of the table.
template <typename RowType, typename Visit>
void ForEachColumn(RowType& row, Visit&& visit)
{
    using Record = std::remove_cvref_t<decltype(row.Model)>;
    using Table = TableOf<Record>;
    if constexpr (Table::Keyed)
        visit("LocalId", row.LocalId);
    Models::ForEachField<Record>([&](const auto& field) {
        if constexpr (IsColumn<typename std::remove_cvref_t<decltype(field)>::MemberType>)
            visit(field.Name, row.Model.*field.Pointer);
    });
    Models::ForEachField<typename Table::Extra>(
        [&](const auto& field) { visit(field.Name, row.Extra.*field.Pointer); });
    if constexpr (Table::Marked) {
        visit("IsChanged", row.IsChanged);
        visit("IsDeleted", row.IsDeleted);
        visit("IsNew", row.IsNew);
    }
}

/// The row of a record: its stored fields copied, its lists left behind.
template <IsStored Record>
Row<Record> RowOf(const Record& record)
{
    Row<Record> row;
    Models::ForEachField<Record>([&](const auto& field) {
        if constexpr (IsColumn<typename std::remove_cvref_t<decltype(field)>::MemberType>)
            row.Model.*field.Pointer = record.*field.Pointer;
    });
    return row;
}

/// A new record of the row, with every stored field and no lists.
template <IsStored Record>
std::shared_ptr<Record> ToModel(const Row<Record>& row)
{
    return std::make_shared<Record>(row.Model);
}

/// The columns of a table in order, with their declared types, and the statements the store runs on it.
struct TableSchema
{
    std::string Name;
    std::string Key; ///< "LocalId", or "Id" for the users
    std::vector<std::pair<std::string, std::string>> Columns;
    std::string Create;    ///< CREATE TABLE ... with every column
    std::string SelectAll; ///< SELECT every column FROM the table, to be followed by a condition
    std::string Insert;    ///< INSERT of every column but LocalId, which SQLite assigns
    std::string Update;    ///< UPDATE of every column but LocalId, by LocalId
};

template <typename T>
constexpr const char* DeclaredType()
{
    if constexpr (std::is_same_v<T, double>)
        return "float";
    else if constexpr (std::is_same_v<T, QString>)
        return "varchar";
    else if constexpr (std::is_same_v<T, Models::DateTime> || std::is_same_v<T, std::optional<Models::DateTime>>)
        return "bigint";
    else
        return "integer";
}

TableSchema MakeSchema(const std::string& name, const std::string& key,
                       std::vector<std::pair<std::string, std::string>> columns);

template <IsStored Record>
const TableSchema& SchemaOf()
{
    static const TableSchema schema = [] {
        std::vector<std::pair<std::string, std::string>> columns;
        const Row<Record> row;
        ForEachColumn(row, [&](const char* name, const auto& value) {
            columns.emplace_back(name, DeclaredType<std::remove_cvref_t<decltype(value)>>());
        });
        return MakeSchema(TableOf<Record>::Name, TableOf<Record>::Keyed ? "LocalId" : "Id", std::move(columns));
    }();
    return schema;
}

/// The kinds of parent an issue is linked to, one link table each.
enum class IssueOwner { Project, System, SubSystem, Task };

struct IssueLinkTable
{
    const char* Name;
    const char* OwnerColumn;
};

inline constexpr IssueLinkTable IssueLinkTables[] = {{"IssueXProject", "ProjectId"},
                                                     {"IssueXSystem", "SystemId"},
                                                     {"IssueXSubSystem", "SubSystemId"},
                                                     {"IssueXTask", "TaskId"}};

inline const IssueLinkTable& LinkTableOf(IssueOwner owner)
{
    return IssueLinkTables[static_cast<int>(owner)];
}

} // namespace Vontarel::Store
