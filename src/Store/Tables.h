#pragma once

#include "Store/Connection.h"

#include <vector>

/// Rows in and out of their tables, through the column lists that the records define.
namespace Vontarel::Store {

template <typename RowType>
int BindColumns(Statement& statement, const RowType& row)
{
    int index = 0;
    ForEachColumn(row, [&](const char* name, const auto& value) {
        if (std::string_view(name) != "LocalId")
            statement.Bind(++index, value);
    });
    return index;
}

template <typename RowType>
void ReadColumns(const Statement& statement, RowType& row)
{
    int column = 0;
    ForEachColumn(row, [&](const char*, auto& value) { statement.Read(column++, value); });
}

/// Inserts the row and gives it the LocalId that SQLite chose.
template <IsStored Record>
void Insert(Connection& connection, Row<Record>& row)
{
    auto& statement = connection.Prepare(SchemaOf<Record>().Insert);
    BindColumns(statement, row);
    statement.Run();
    if constexpr (TableOf<Record>::Keyed)
        row.LocalId = int(connection.LastInsertId());
}

/// Writes every column of the stored row with the same LocalId.
template <IsStored Record>
void Update(Connection& connection, const Row<Record>& row)
{
    auto& statement = connection.Prepare(SchemaOf<Record>().Update);
    const int count = BindColumns(statement, row);
    statement.Bind(count + 1, row.LocalId);
    statement.Run();
}

template <IsStored Record>
void Delete(Connection& connection, const Row<Record>& row)
{
    connection.Prepare(std::string("DELETE FROM \"") + TableOf<Record>::Name + "\" WHERE \"LocalId\" = ?")
        .With(row.LocalId)
        .Run();
}

/// The rows that `condition` selects ("WHERE ... ORDER BY ..."), with its values bound in order.
template <IsStored Record, typename... Values>
std::vector<Row<Record>> Select(Connection& connection, const std::string& condition, const Values&... values)
{
    auto& statement = connection.Prepare(SchemaOf<Record>().SelectAll + " " + condition).With(values...);
    std::vector<Row<Record>> rows;
    while (statement.Step())
        ReadColumns(statement, rows.emplace_back());
    statement.Reset();
    return rows;
}

template <IsStored Record, typename... Values>
std::optional<Row<Record>> SelectFirst(Connection& connection, const std::string& condition, const Values&... values)
{
    auto& statement = connection.Prepare(SchemaOf<Record>().SelectAll + " " + condition + " LIMIT 1").With(values...);
    std::optional<Row<Record>> row;
    if (statement.Step())
        ReadColumns(statement, row.emplace());
    statement.Reset();
    return row;
}

/// The row of the record with this server id: the first one, as ids are not unique in a table.
template <IsStored Record>
std::optional<Row<Record>> FindById(Connection& connection, int id)
{
    return SelectFirst<Record>(connection, "WHERE \"Id\" = ? ORDER BY \"LocalId\"", id);
}

} // namespace Vontarel::Store
