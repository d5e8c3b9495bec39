// store.write: storing the large project, against bare prepared inserts of the same rows, from Qt values, into
// the same schema. store.read: reading it back as its tree of records, against a bare scan that reads every
// column of every row into Qt values. store.growth.*: both on the large project against the medium one, which is
// a tenth of it. store.edit: queuing one edit in the large project against the small one.

#include "Downloaded.h"
#include "support/Await.h"
#include "support/Benchmark.h"

#include <QCoreApplication>
#include <QVariant>

#include <iostream>
#include <sqlite3.h>

namespace Vontarel::Bench {
namespace {

using Testing::Await;

/// A plain connection of the C API, in the store's own durability.
class Bare
{
public:
    explicit Bare(const QString& file)
    {
        sqlite3_open(file.toUtf8().constData(), &_database);
        Execute("PRAGMA journal_mode = WAL");
        Execute("PRAGMA synchronous = FULL");
    }
    ~Bare() { sqlite3_close(_database); }

    void Execute(const QByteArray& sql) { sqlite3_exec(_database, sql.constData(), nullptr, nullptr, nullptr); }
    sqlite3* Handle() const { return _database; }

private:
    sqlite3* _database = nullptr;
};

QVariant ColumnValue(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                          sqlite3_column_bytes(statement, column)));
    default:
        return QVariant();
    }
}

struct TableRows
{
    QByteArray Name;
    QList<QByteArray> Columns;
    QList<QVariantList> Rows;
};

/// Every table of the file with its rows as Qt values; LocalId is left to SQLite.
QList<TableRows> ReadTables(const QString& file, QList<QByteArray>& schema)
{
    Bare bare(file);
    QList<TableRows> tables;
    sqlite3_stmt* list = nullptr;
    sqlite3_prepare_v2(bare.Handle(),
                       "SELECT name, type, sql FROM sqlite_master WHERE sql IS NOT NULL AND name "
                       "NOT LIKE 'sqlite%' ORDER BY type DESC",
                       -1, &list, nullptr);
    while (sqlite3_step(list) == SQLITE_ROW) {
        schema.append(reinterpret_cast<const char*>(sqlite3_column_text(list, 2)));
        if (QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(list, 1))) == "table")
            tables.append({reinterpret_cast<const char*>(sqlite3_column_text(list, 0)), {}, {}});
    }
    sqlite3_finalize(list);
    for (TableRows& table : tables) {
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(bare.Handle(), "SELECT * FROM \"" + table.Name + "\"", -1, &rows, nullptr);
        for (int column = 0; column < sqlite3_column_count(rows); ++column)
            table.Columns.append(sqlite3_column_name(rows, column));
        while (sqlite3_step(rows) == SQLITE_ROW) {
            QVariantList values;
            for (int column = 0; column < table.Columns.size(); ++column)
                values.append(table.Columns[column] == "LocalId" ? QVariant() : ColumnValue(rows, column));
            table.Rows.append(std::move(values));
        }
        sqlite3_finalize(rows);
    }
    return tables;
}

double BareInserts(const QList<QByteArray>& schema, const QList<TableRows>& tables)
{
    QTemporaryDir folder;
    Bare bare(DatabaseFile(folder));
    for (const QByteArray& sql : schema)
        bare.Execute(sql);
    return Milliseconds([&] {
        bare.Execute("BEGIN IMMEDIATE");
        for (const TableRows& table : tables) {
            QByteArray sql = "INSERT INTO \"" + table.Name + "\" VALUES (";
            for (int column = 0; column < table.Columns.size(); ++column)
                sql += column ? ", ?" : "?";
            sql += ")";
            sqlite3_stmt* insert = nullptr;
            sqlite3_prepare_v2(bare.Handle(), sql.constData(), -1, &insert, nullptr);
            for (const QVariantList& row : table.Rows) {
                for (int column = 0; column < row.size(); ++column) {
                    const QVariant& value = row[column];
                    if (value.isNull())
                        sqlite3_bind_null(insert, column + 1);
                    else if (value.typeId() == QMetaType::Double)
                        sqlite3_bind_double(insert, column + 1, value.toDouble());
                    else if (value.typeId() == QMetaType::QString) {
                        const QByteArray text = value.toString().toUtf8();
                        sqlite3_bind_text(insert, column + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
                    } else
                        sqlite3_bind_int64(insert, column + 1, value.toLongLong());
                }
                sqlite3_step(insert);
                sqlite3_reset(insert);
            }
            sqlite3_finalize(insert);
        }
        bare.Execute("COMMIT");
    });
}

double BareScan(const QString& file, const QList<TableRows>& tables)
{
    Bare bare(file);
    return Milliseconds([&] {
        bare.Execute("BEGIN");
        QList<QVariantList> all;
        for (const TableRows& table : tables) {
            sqlite3_stmt* rows = nullptr;
            sqlite3_prepare_v2(bare.Handle(), "SELECT * FROM \"" + table.Name + "\"", -1, &rows, nullptr);
            const int columns = sqlite3_column_count(rows);
            while (sqlite3_step(rows) == SQLITE_ROW) {
                QVariantList values;
                values.reserve(columns);
                for (int column = 0; column < columns; ++column)
                    values.append(ColumnValue(rows, column));
                all.append(std::move(values));
            }
            sqlite3_finalize(rows);
        }
        bare.Execute("COMMIT");
    });
}

struct Figures
{
    double Write = 0;
    double Read = 0;
    double WriteFloor = 0;
    double ReadFloor = 0;
};

Figures Measure(Device& device)
{
    std::vector<double> writes, reads, writeFloors, readFloors;
    QList<QByteArray> schema;
    QList<TableRows> tables;
    for (int round = 0; round < Rounds; ++round) {
        QTemporaryDir folder;
        auto store = device.NewStore(folder);
        writes.push_back(
            Milliseconds([&] { Await(store->StoreProjectAsync(device.Project), std::chrono::minutes(5)); }));
        reads.push_back(
            Milliseconds([&] { Await(store->GetProjectAsync(device.Host.Project), std::chrono::minutes(5)); }));
        if (tables.isEmpty()) {
            store.reset();
            tables = ReadTables(DatabaseFile(folder), schema);
        }
        writeFloors.push_back(BareInserts(schema, tables));
        readFloors.push_back(BareScan(DatabaseFile(device.Folder), tables));
    }
    return {Median(writes), Median(reads), Median(writeFloors), Median(readFloors)};
}

double EditMilliseconds(Device& device)
{
    QTemporaryDir folder;
    auto store = device.NewStore(folder);
    Await(store->StoreProjectAsync(device.Project), std::chrono::minutes(5));
    const auto project = Await(store->GetProjectAsync(device.Host.Project), std::chrono::minutes(5));
    std::vector<std::shared_ptr<Models::Task>> tasks(project->Worklist->begin(), project->Worklist->end());
    std::vector<double> samples;
    for (int round = 0; round < Rounds; ++round) {
        samples.push_back(Milliseconds([&] {
                              for (int edit = 0; edit < 20; ++edit) {
                                  auto task
                                      = std::make_shared<Models::Task>(*tasks[(round * 20 + edit) % tasks.size()]);
                                  task->TaskStatus = TaskStatus::InProgress;
                                  Await(store->UpdateTaskAsync(task, true));
                              }
                          })
                          / 20);
    }
    return Median(samples);
}

} // namespace

int Run()
{
    Report report;
    Device large("large");
    // The floor's scan reads the large project's own file, stored once.
    Await(large.Store->StoreProjectAsync(large.Project), std::chrono::minutes(5));
    const Figures big = Measure(large);
    report.Print("store.write", 1.5, big.Write, big.WriteFloor);
    report.Print("store.read", 1.5, big.Read, big.ReadFloor);
    {
        Device medium("medium");
        const Figures tenth = Measure(medium);
        report.Print("store.growth.write", 12, big.Write, tenth.Write);
        report.Print("store.growth.read", 12, big.Read, tenth.Read);
    }
    Device small("small");
    report.Print("store.edit", 1.5, EditMilliseconds(large), EditMilliseconds(small));
    return report.ExitCode();
}

} // namespace Vontarel::Bench

int main(int argc, char** argv)
{
    return Vontarel::Bench::RunBenchmark(argc, argv, &Vontarel::Bench::Run);
}
