#pragma once

#include "Client/TemporaryIds.h"
#include "Store/Rows.h"
#include "Store/Statement.h"

#include <QHash>
#include <QString>

#include <memory>
#include <string>
#include <unordered_map>

namespace SQLite {
class Database;
}

/// The one connection to the database file, used only on the store's worker thread. It opens the file in WAL mode
/// with full synchronisation, since the file is the only copy of a day's work, creates the tables and indexes the
/// store needs, and keeps each statement prepared once. It never deletes or rewrites a file it cannot read.
namespace Vontarel::Store {

using Client::FirstTemporaryId;
using Client::IsTemporaryId;

class Connection
{
public:
    /// Opens or creates the file and makes the schema current. Throws DatabaseError when the file cannot be
    /// opened or is not a database, and leaves it as it was.
    explicit Connection(const QString& path);
    ~Connection();

    /// The statement for `sql`, ready to bind and run.
    Statement& Prepare(const std::string& sql);
    void Execute(const char* sql);

    void Begin();
    void Commit();
    void Rollback() noexcept;

    qint64 LastInsertId() const;
    /// Whether the open file is no longer the one at its path: removed, renamed, or replaced by another.
    bool HasMoved() const;

    /// The server id that replaced a temporary one, per kind of record. Kept while the program runs, so that a
    /// page that still holds the old id reaches the record. A mapping remembered in a transaction holds from then
    /// on in it, and outlives it only when it commits: a rolled-back job's rows still hold the temporary id.
    int Resolve(int kind, int id) const;
    void Remember(int kind, int temporaryId, int serverId);

private:
    void CreateSchema();
    template <IsStored Record>
    void CreateTable();
    void CreateLinkTable(const IssueLinkTable& table);
    void AddMissingColumns(const TableSchema& schema);

    std::unique_ptr<SQLite::Database> _database;
    std::unordered_map<std::string, std::unique_ptr<Statement>> _statements;
    QHash<quint64, int> _replacedIds;
    QHash<quint64, int> _replacedInTransaction;
};

} // namespace Vontarel::Store
