/*
 * Opens the SQLite file, brings its schema up to date, then serves prepared statements,
 * transactions and a map from temporary to server ids. CreateSchema works in one transaction, so
 * tables, added columns, indexes and id counters appear together or not at all. Begin, Commit and
 * Rollback also carry the id map: Remember writes to the transaction's own map, Commit folds that
 * into the lasting one, and Rollback drops it.
 */
#include "Store/Connection.h"

#include "Store/StoreErrors.h"

#include <SQLiteCpp/Database.h>

#include <QSet>

#include <sqlite3.h>

namespace Vontarel::Store {
namespace {

// Look-ups by id, the re-pointing of children when a record gets its server id, and the counting of marked rows.
// Downloads write every other column, so no further index pays for itself.
constexpr const char* Indexes[] = {
    "CREATE INDEX IF NOT EXISTS \"Tasks_Id\" ON \"Tasks\" (\"Id\")",
    "CREATE INDEX IF NOT EXISTS \"Issues_Id\" ON \"Issues\" (\"Id\")",
    "CREATE INDEX IF NOT EXISTS \"Issues_TaskId\" ON \"Issues\" (\"TaskId\")",
    "CREATE INDEX IF NOT EXISTS \"Notes_Id\" ON \"Notes\" (\"Id\")",
    "CREATE INDEX IF NOT EXISTS \"Notes_IssueId\" ON \"Notes\" (\"IssueId\")",
    "CREATE INDEX IF NOT EXISTS \"Notes_TaskId\" ON \"Notes\" (\"TaskId\")",
    "CREATE INDEX IF NOT EXISTS \"Files_Id\" ON \"Files\" (\"Id\")",
    "CREATE INDEX IF NOT EXISTS \"Files_IssueId\" ON \"Files\" (\"IssueId\")",
    "CREATE INDEX IF NOT EXISTS \"Files_NoteId\" ON \"Files\" (\"NoteId\")",
    "CREATE INDEX IF NOT EXISTS \"Files_TaskId\" ON \"Files\" (\"TaskId\")",
    "CREATE INDEX IF NOT EXISTS \"Files_LowResVersionId\" ON \"Files\" (\"LowResVersionId\")",
    "CREATE INDEX IF NOT EXISTS \"Systems_Id\" ON \"Systems\" (\"Id\")",
    "CREATE INDEX IF NOT EXISTS \"SubSystems_Id\" ON \"SubSystems\" (\"Id\")",
    "CREATE INDEX IF NOT EXISTS \"SystemGroups_Id\" ON \"SystemGroups\" (\"Id\")",
    "CREATE INDEX IF NOT EXISTS \"SystemProperties_Id\" ON \"SystemProperties\" (\"Id\")",
    "CREATE INDEX IF NOT EXISTS \"Tables_Id\" ON \"Tables\" (\"Id\")",
    "CREATE INDEX IF NOT EXISTS \"TableCells_Id\" ON \"TableCells\" (\"Id\")",
    "CREATE INDEX IF NOT EXISTS \"Projects_Id\" ON \"Projects\" (\"Id\")",
    "CREATE INDEX IF NOT EXISTS \"IssueXProject_IssueId\" ON \"IssueXProject\" (\"IssueId\")",
    "CREATE INDEX IF NOT EXISTS \"IssueXSystem_IssueId\" ON \"IssueXSystem\" (\"IssueId\")",
    "CREATE INDEX IF NOT EXISTS \"IssueXSubSystem_IssueId\" ON \"IssueXSubSystem\" (\"IssueId\")",
    "CREATE INDEX IF NOT EXISTS \"IssueXTask_IssueId\" ON \"IssueXTask\" (\"IssueId\")",
    "CREATE INDEX IF NOT EXISTS \"IssueXTask_TaskId\" ON \"IssueXTask\" (\"TaskId\")",
};

// The tables whose rows may wait for the server. Each gets a partial index of its marked rows, so that counting
// them costs what there is to count and not the size of the project.
constexpr const char* MarkedTables[]
    = {"Tasks", "Issues", "Notes", "Files", "Systems", "SubSystems", "Tables", "TableCells", "SystemProperties"};

// The tables whose new rows get temporary ids.
constexpr const char* CreatedTables[] = {"Tasks", "Issues", "Notes", "Files"};

// Packs both numbers into one hash key: kind 2 with id 5 gives 0x0000000200000005. The id is cast
// to quint32 before it is widened, since a negative id would otherwise spread its sign over the
// upper half and wipe out the kind.
quint64 IdKey(int kind, int id)
{
    return (quint64(quint32(kind)) << 32) | quint32(id);
}

} // namespace

Connection::Connection(const QString& path)
{
    try {
        _database
            = std::make_unique<SQLite::Database>(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    } catch (const SQLite::Exception& error) {
        throw DatabaseError(error.getErrorCode(), QString::fromUtf8(error.what()));
    }
    Execute("PRAGMA journal_mode = WAL");
    Execute("PRAGMA synchronous = FULL");
    CreateSchema();
}

Connection::~Connection()
{
    // Statements go before the connection they belong to.
    _statements.clear();
}

// The SQL text is the key, so two uses of the same text share one statement: asking for it again
// resets it, and a caller still stepping through the first use loses its place. The Statement
// lives on the heap, so the reference stays valid when the map grows.
Statement& Connection::Prepare(const std::string& sql)
{
    auto& statement = _statements[sql];
    if (!statement)
        statement = std::make_unique<Statement>(_database->getHandle(), sql);
    else
        statement->Reset();
    return *statement;
}

void Connection::Execute(const char* sql)
{
    char* message = nullptr;
    const int code = sqlite3_exec(_database->getHandle(), sql, nullptr, nullptr, &message);
    if (code != SQLITE_OK) {
        const QString text = QString::fromUtf8(message ? message : sqlite3_errstr(code));
        sqlite3_free(message);
        throw DatabaseError(code, text);
    }
}

void Connection::Begin()
{
    _replacedInTransaction.clear();
    // IMMEDIATE takes the write lock at once. A plain BEGIN would wait for the first write, and a
    // job could then fail as busy halfway through.
    Prepare("BEGIN IMMEDIATE").Run();
}

void Connection::Commit()
{
    // No statement of the job stays open across its end.
    for (auto& [sql, statement] : _statements)
        statement->Reset();
    Prepare("COMMIT").Run();
    // Reached only when COMMIT has succeeded. If it throws, the mappings stay in the transaction's
    // map, which Rollback or the next Begin clears.
    _replacedIds.insert(_replacedInTransaction);
    _replacedInTransaction.clear();
}

void Connection::Rollback() noexcept
{
    _replacedInTransaction.clear();
    for (auto& [sql, statement] : _statements)
        statement->Reset();
    // SQLite ends a transaction by itself after some errors, such as a full disk; autocommit is
    // then on again and a ROLLBACK would fail. sqlite3_exec reports by return code, where Execute
    // would throw.
    if (!sqlite3_get_autocommit(_database->getHandle()))
        sqlite3_exec(_database->getHandle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

qint64 Connection::LastInsertId() const
{
    return sqlite3_last_insert_rowid(_database->getHandle());
}

bool Connection::HasMoved() const
{
    int moved = 0;
    // A file system that cannot tell answers no: the file is taken to be where it was.
    if (sqlite3_file_control(_database->getHandle(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK)
        return false;
    return moved != 0;
}

int Connection::Resolve(int kind, int id) const
{
    // A chain, should a moved queued row have been replaced again.
    for (int step = 0; step < 8; ++step) {
        // The transaction's own map is asked first, so its mapping wins over a kept one. If 900
        // was replaced by 910 and 910 by 42, two steps lead from 900 to 42 and the third finds
        // nothing. The limit of eight steps ends a loop of mappings, and an id without a mapping
        // comes back unchanged.
        const quint64 key = IdKey(kind, id);
        if (const auto found = _replacedInTransaction.constFind(key); found != _replacedInTransaction.cend())
            id = *found;
        else if (const auto kept = _replacedIds.constFind(key); kept != _replacedIds.cend())
            id = *kept;
        else
            break;
    }
    return id;
}

void Connection::Remember(int kind, int temporaryId, int serverId)
{
    _replacedInTransaction.insert(IdKey(kind, temporaryId), serverId);
}

template <IsStored Record>
void Connection::CreateTable()
{
    const auto& schema = SchemaOf<Record>();
    auto& exists = Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?")
                       .With(QString::fromStdString(schema.Name));
    const bool found = exists.Step();
    exists.Reset();
    if (found)
        AddMissingColumns(schema);
    else
        Execute(schema.Create.c_str());
}

void Connection::AddMissingColumns(const TableSchema& schema)
{
    QSet<QString> present;
    auto& columns = Prepare("SELECT name FROM pragma_table_info(?)").With(QString::fromStdString(schema.Name));
    while (columns.Step()) {
        QString name;
        columns.Read(0, name);
        // SQLite compares column names without regard to case, so both sides are lowered: with
        // "taskid" in the file and "TaskId" in the schema, ADD COLUMN would fail as a duplicate.
        present.insert(name.toLower());
    }
    columns.Reset();
    for (const auto& [name, type] : schema.Columns) {
        if (present.contains(QString::fromStdString(name).toLower()))
            continue;
        const std::string add = "ALTER TABLE \"" + schema.Name + "\" ADD COLUMN \"" + name + "\" " + type;
        Execute(add.c_str());
    }
}

void Connection::CreateLinkTable(const IssueLinkTable& table)
{
    const std::string create = std::string("CREATE TABLE IF NOT EXISTS \"") + table.Name
                               + "\" (\"Id\" integer primary key autoincrement not null, \"IssueId\" integer, \""
                               + table.OwnerColumn + "\" integer)";
    Execute(create.c_str());
}

void Connection::CreateSchema()
{
    Begin();
    try {
        CreateTable<Models::ApplicationUser>();
        CreateTable<Models::File>();
        CreateTable<Models::Issue>();
        CreateTable<Models::Note>();
        CreateTable<Models::Project>();
        CreateTable<Models::SubSystem>();
        CreateTable<Models::SubSystemType>();
        CreateTable<Models::System>();
        CreateTable<Models::SystemGroup>();
        CreateTable<Models::SystemType>();
        CreateTable<Models::Table>();
        CreateTable<Models::TableCell>();
        CreateTable<Models::TableRow>();
        CreateTable<Models::Task>();
        for (const auto& table : IssueLinkTables)
            CreateLinkTable(table);
        CreateTable<Models::SystemProperty>();
        // The rows whose write by a screen is on the wire (Store/OnTheWire.h).
        Execute("CREATE TABLE IF NOT EXISTS \"WritesOnTheWire\" (\"RowTable\" varchar not null, \"RowId\" integer not "
                "null, primary key (\"RowTable\", \"RowId\"))");
        // The pass's creates on their way (Store/OnTheWire.h).
        Execute("CREATE TABLE IF NOT EXISTS \"CreatesOnTheWire\" (\"RowTable\" varchar not null, \"RowId\" integer not "
                "null, primary key (\"RowTable\", \"RowId\"))");
        // Indexes come after the tables, since they may name columns that AddMissingColumns has
        // only just added to an older file.
        for (const char* index : Indexes)
            Execute(index);
        for (const char* table : MarkedTables) {
            // SQLite uses a partial index only where a query's own condition implies this WHERE,
            // so a count of marked rows has to keep to the same terms on IsNew and IsChanged.
            const std::string index = std::string("CREATE INDEX IF NOT EXISTS \"") + table + "_Marked\" ON \"" + table
                                      + "\" (\"LocalId\") WHERE \"IsNew\" = 1 OR \"IsChanged\" = 1";
            Execute(index.c_str());
        }
        for (const char* table : CreatedTables) {
            // AUTOINCREMENT hands out a number above seq, so seq stands one below
            // FirstTemporaryId. sqlite_sequence has no unique key on name, hence NOT EXISTS in
            // place of a conflict clause. It exists by now because the link tables use
            // autoincrement.
            Prepare("INSERT INTO sqlite_sequence (name, seq) SELECT ?1, ?2 WHERE NOT EXISTS "
                    "(SELECT 1 FROM sqlite_sequence WHERE name = ?1)")
                .With(QString::fromLatin1(table), FirstTemporaryId - 1)
                .Run();
            // Raises a lower counter and leaves a higher one, so that numbers already given out do
            // not come back. Were FirstTemporaryId 1000, a seq of 12 would become 999 and a seq of
            // 1007 would stay.
            Prepare("UPDATE sqlite_sequence SET seq = ?2 WHERE name = ?1 AND seq < ?2")
                .With(QString::fromLatin1(table), FirstTemporaryId - 1)
                .Run();
        }
        Commit();
    } catch (...) {
        Rollback();
        throw;
    }
}

} // namespace Vontarel::Store
