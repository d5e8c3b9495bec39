/*
 * Builds a table's SQL texts in one walk over its columns, so that the columns of the SELECT and
 * the places to bind both follow the order of the list given.
 */
#include "Store/Rows.h"

namespace Vontarel::Store {

TableSchema MakeSchema(const std::string& name, const std::string& key,
                       std::vector<std::pair<std::string, std::string>> columns)
{
    TableSchema schema{name, key, std::move(columns), {}, {}, {}, {}};
    std::string create = "CREATE TABLE \"" + name + "\" (";
    std::string select = "SELECT ";
    std::string insertColumns;
    std::string insertPlaces;
    std::string update = "UPDATE \"" + name + "\" SET ";
    bool firstOther = true;
    for (std::size_t i = 0; i < schema.Columns.size(); ++i) {
        const auto& [column, type] = schema.Columns[i];
        const std::string quoted = "\"" + column + "\"";
        create += (i ? ", " : "") + quoted + " " + type;
        if (column == key)
            create += key == "LocalId" ? " primary key autoincrement not null" : " primary key not null";
        select += (i ? ", " : "") + quoted;
        // Skipping it lets SQLite number the row on insert and keeps an update from changing that
        // number.
        if (column == "LocalId")
            continue;
        insertColumns += (firstOther ? "" : ", ") + quoted;
        insertPlaces += firstOther ? "?" : ", ?";
        update += (firstOther ? "" : ", ") + quoted + " = ?";
        firstOther = false;
    }
    schema.Create = create + ")";
    schema.SelectAll = select + " FROM \"" + name + "\"";
    schema.Insert = "INSERT INTO \"" + name + "\" (" + insertColumns + ") VALUES (" + insertPlaces + ")";
    // LocalId takes the last place: for columns LocalId, Id and Name the text sets "Id" = ?,
    // "Name" = ? and then asks for "LocalId" = ?, which is bound third.
    schema.Update = update + " WHERE \"LocalId\" = ?";
    return schema;
}

} // namespace Vontarel::Store
