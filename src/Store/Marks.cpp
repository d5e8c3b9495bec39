/*
 * Answers how many rows carry a mark with one SQL statement that adds up a count per table.
 * CountMarked and AnyMarked share Count and differ in whether marked low-resolution files are
 * included. Recount compares the fresh sum with the number in the first Projects row and stores it
 * there, so it has to run after the writes it should reflect.
 */
#include "Store/Marks.h"

namespace Vontarel::Store {
namespace {

// The outer parentheses hold the OR together when CountStatement appends an AND for Files. Without
// them the AND would bind first, and a new low-resolution copy would be counted.
constexpr const char* Marked = "(\"IsNew\" = 1 OR \"IsChanged\" = 1)";

std::string CountStatement(bool withCopies)
{
    // Starting from 0 lets each table be added as " + (...)" with no special first case: two
    // marked tasks and one marked note give 0 + 2 + 1 = 3.
    std::string sql = "SELECT 0";
    for (const char* table :
         {"Tasks", "Issues", "Notes", "Systems", "SubSystems", "Tables", "TableCells", "SystemProperties"})
        sql += std::string(" + (SELECT COUNT(*) FROM \"") + table + "\" WHERE " + Marked + ")";
    sql += std::string(" + (SELECT COUNT(*) FROM \"Files\" WHERE ") + Marked
           + (withCopies ? ")" : " AND \"IsLowResVersion\" = 0)");
    return sql;
}

int Count(Connection& connection, bool withCopies)
{
    static const std::string counted = CountStatement(false);
    static const std::string all = CountStatement(true);
    auto& statement = connection.Prepare(withCopies ? all : counted);
    statement.Step();
    const int count = statement.Int(0);
    statement.Reset();
    return count;
}

} // namespace

int CountMarked(Connection& connection)
{
    return Count(connection, false);
}

bool AnyMarked(Connection& connection)
{
    return Count(connection, true) > 0;
}

std::optional<CountChange> Recount(Connection& connection)
{
    auto& project = connection.Prepare("SELECT \"LocalId\", \"UnsyncedChanges\" FROM \"Projects\" ORDER BY "
                                       "\"LocalId\" LIMIT 1");
    if (!project.Step())
        return std::nullopt;
    const int localId = project.Int(0);
    CountChange change{project.Int(1), 0};
    // The id and the old count are copied out before this reset, because the row can no longer be
    // read after it.
    project.Reset();
    change.After = CountMarked(connection);
    // With 3 before and 3 after nothing is written, so LastActivity also keeps its old time.
    if (change.Changed())
        connection
            .Prepare("UPDATE \"Projects\" SET \"UnsyncedChanges\" = ?, \"LastActivity\" = ? WHERE \"LocalId\" = ?")
            .With(change.After, Models::DateTime::UtcNow(), localId)
            .Run();
    return change;
}

} // namespace Vontarel::Store
