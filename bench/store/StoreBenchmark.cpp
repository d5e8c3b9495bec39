// store.write: storing the large project, against bare prepared inserts of the same rows, from Qt values, into
// the same schema. store.read: reading it back as its tree of records, against a bare scan that reads every
// column of every row into Qt values. store.growth.*: both on the large project against the medium one, which is
// a tenth of it, each into a new store of its own. Each of these four is the median over processes of their own of
// each process's ratio of the two sides it timed side by side. Freeing the records read, or the floor's values, is
// not timed. store.edit: queuing one edit in the large project against the small one.

#include "Downloaded.h"
#include "support/Await.h"
#include "support/Benchmark.h"

#include <QCoreApplication>
#include <QVariant>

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
    QList<QVariantList> all;
    return Milliseconds([&] {
        bare.Execute("BEGIN");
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
};

/// A store of its own, on a new file, for the device's project.
class Copy
{
public:
    explicit Copy(Device& device)
        : _device(device)
        , _store(device.NewStore(_folder))
    {
    }

    double Write()
    {
        return Milliseconds([&] { Await(_store->StoreProjectAsync(_device.Project), std::chrono::minutes(5)); });
    }
    /// The records read stay until the store closes: freeing them is not reading, and the floor's scan frees its
    /// values untimed too.
    double Read()
    {
        return Milliseconds(
            [&] { _records = Await(_store->GetProjectAsync(_device.Host.Project), std::chrono::minutes(5)); });
    }
    /// Closes the store, and gives its file.
    QString Close()
    {
        _records.reset();
        _store.reset();
        return DatabaseFile(_folder);
    }

private:
    Device& _device;
    QTemporaryDir _folder;
    std::unique_ptr<Store::LocalService> _store;
    std::shared_ptr<Models::Project> _records;
};

struct Samples
{
    std::vector<double> Write;
    std::vector<double> Read;

    void Add(const Figures& figures)
    {
        Write.push_back(figures.Write);
        Read.push_back(figures.Read);
    }
    Figures Medians() const { return {Median(Write), Median(Read)}; }
};

struct Measured
{
    Figures Large;
    Figures Floor;
    /// One store of the medium project.
    Figures Medium;
};

/// The medium project is stored in this many stores of its own a round, and read back from them.
constexpr int MediumStores = 6;
/// The rounds of one process, after one that warms it up.
constexpr int ProcessRounds = 5;
/// How many processes measure, one after another: within one process the rounds agree to a few percent, but the
/// large side of one process differs from the next's by up to a fifth.
constexpr int Processes = 7;
/// Set in a measuring process of its own: it prints its figures on one line, and nothing else.
constexpr const char* MeasuringVariable = "VONTAREL_BENCH_STORE_MEASURE";

/// The large project stored and read back, the medium one likewise per store, and the floor's inserts and scan of
/// the large project's rows, round by round. Half the medium stores are stored and read back just before the large
/// one and half just after: the growth then divides times taken side by side, while other work on the machine
/// rises and falls.
Measured Measure(Device& large, Device& medium)
{
    Samples ours, floors, tenths;
    QList<QByteArray> schema;
    QList<TableRows> tables;
    for (int round = -1; round < ProcessRounds; ++round) {
        Copy big(large);
        std::vector<std::unique_ptr<Copy>> copies;
        for (int copy = 0; copy < MediumStores; ++copy)
            copies.push_back(std::make_unique<Copy>(medium));
        Figures tenth;
        const auto storeMedium = [&](int from) {
            for (int copy = from; copy < from + MediumStores / 2; ++copy) {
                tenth.Write += copies[copy]->Write() / MediumStores;
                tenth.Read += copies[copy]->Read() / MediumStores;
            }
        };
        storeMedium(0);
        const double bigWrite = big.Write();
        const double bigRead = big.Read();
        storeMedium(MediumStores / 2);
        const QString file = big.Close();
        if (tables.isEmpty())
            tables = ReadTables(file, schema);
        const Figures floor{BareInserts(schema, tables), BareScan(DatabaseFile(large.Folder), tables)};
        if (round < 0)
            continue;
        ours.Add({bigWrite, bigRead});
        tenths.Add(tenth);
        floors.Add(floor);
    }
    return {ours.Medians(), floors.Medians(), tenths.Medians()};
}

/// Measures in this process and prints the figures, for the process that started it.
int MeasureHere()
{
    Device large("large");
    // The floor's scan reads the large project's own file, stored once.
    Await(large.Store->StoreProjectAsync(large.Project), std::chrono::minutes(5));
    Device medium("medium");
    const Measured measured = Measure(large, medium);
    PrintFigures({measured.Large.Write, measured.Large.Read, measured.Floor.Write, measured.Floor.Read,
                  measured.Medium.Write, measured.Medium.Read});
    return 0;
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
    if (qEnvironmentVariableIsSet(MeasuringVariable))
        return MeasureHere();
    Report report;
    const FigureRows figures = MeasureInProcesses(Processes, MeasuringVariable, 6);
    report.Print("store.write", 1.5, figures, 0, 2);
    report.Print("store.read", 1.5, figures, 1, 3);
    report.Print("store.growth.write", 12, figures, 0, 4);
    report.Print("store.growth.read", 12, figures, 1, 5);
    Device large("large");
    Device small("small");
    report.Print("store.edit", 1.5, EditMilliseconds(large), EditMilliseconds(small));
    return report.ExitCode();
}

} // namespace Vontarel::Bench

int main(int argc, char** argv)
{
    return Vontarel::Bench::RunBenchmark(argc, argv, &Vontarel::Bench::Run);
}
