/*
 * Drives the table view models against a scripted server, scripted dialogs and a real SQLite file,
 * and checks what an edit leaves in each of them. A typical test builds a view model on the demo
 * project's coil table, finds cells by worksheet name, awaits an edit, then compares its outcome
 * with the cell texts, the recorded PUT bodies, the log and the messages shown. Since the server,
 * dialogs and log gather entries as a test runs, requests are cleared and signal spies attached
 * just before the step under test. The last test checks column widths alone, with no fixture.
 */
#include "App/Folders.h"
#include "App/INavigator.h"
#include "ProjectsFixture.h"
#include "Resx/AppResources.h"
#include "ViewModels/Work/TableViewModel.h"
#include "support/Printers.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QJsonDocument>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <sqlite3.h>

namespace Vontarel::Testing {
namespace {

using namespace Models;
using Resx::AppResources;
using ViewModels::ColumnWidths;
using ViewModels::EditOutcome;
using ViewModels::TableCellViewModel;
using ViewModels::TableViewModel;

// Matched as plain text in the log, so it has to stay the same as the line written when a save of
// a cell or check box is not kept.
const QString CellFailure = QStringLiteral("There was an error updating the table cell.");
const QString TableFailure = QStringLiteral("There was an error updating the Table.");

/// A task's tables on the hospital's demo project, the coil duty calculation among them:
///
///        A (flow)   B (rate)              C (duty)          D (checked)   E
///     2  2          617.25                A2*B2 "1234.5"    [ ]           B2*2 "1234.5"
///     3  1          C3+A3 "5"             B3-1 "4"          [ ]           Loop
///     4  4          COILFACTOR(A4) "42"   A4*2 "8"          [x]           Vendor factor
class TablesTest : public ProjectsTest
{
protected:
    // GoogleTest builds a new fixture object for each test, so Open() runs again before each test
    // body.
    TablesTest() { Open(); }

    // Finds the task by its description text, so renaming it in the demo data breaks the tests
    // that start from it.
    std::shared_ptr<Task> CoilTask() const
    {
        for (const auto& task : *records->Project()->Worklist)
            if (task->TaskDescription == "Calculate coil duty at design flow")
                return task;
        // ADD_FAILURE records the failure without leaving the function, so a value still has to be
        // returned.
        ADD_FAILURE() << "the demo project has no coil duty task";
        return std::make_shared<Task>();
    }
    // Hands out the project's own table, not a copy: a change made through this pointer is seen by
    // a view model that Coil() builds afterwards, which the ragged table test relies on. Call it
    // again after Restart() rather than keep an earlier pointer.
    std::shared_ptr<Table> CoilTable() const { return CoilTask()->Tables->first(); }

    // Gives one answer for two separate rights, first that of editing cells and then that of
    // editing the description. A test that needs them to differ builds its view model directly.
    std::unique_ptr<TableViewModel> Coil(bool canEdit = true)
    {
        return std::make_unique<TableViewModel>(Screen(), CoilTable(), canEdit, canEdit);
    }

    /// The cell of a worksheet name, "C2", as the grid places it.
    static TableCellViewModel* At(TableViewModel& table, const QString& name)
    {
        // The header is row 1 of the worksheet but is not part of Data(), so "A2" is found in
        // Data()[0].
        for (const auto& row : table.Data())
            for (auto* cell : row)
                if (cell->Name() == name)
                    return cell;
        ADD_FAILURE() << "no cell " << name.toStdString();
        return nullptr;
    }

    /// The lists of cells sent, one per request: each cell's id and text.
    QList<QList<std::pair<int, QString>>> SentCells() const
    {
        // The order of requests, and of cells within a request, is kept, so comparing with this
        // list also checks that the edited cell comes before the formulas recalculated from it. An
        // empty outer list means that no such request was made.
        QList<QList<std::pair<int, QString>>> sent;
        for (const auto request : Requests("PUT", "api/tables/UpdateCells/")) {
            QList<std::pair<int, QString>> cells;
            // The recorded request holds its body as a string, which has to be parsed a second
            // time. A body that is no JSON array gives an empty inner list, so the request still
            // counts.
            const auto body = QJsonDocument::fromJson(request.toObject()["body"].toString().toUtf8()).array();
            for (const auto cell : body)
                cells.append({cell.toObject()["Id"].toInt(), cell.toObject()["CellText"].toString()});
            sent.append(cells);
        }
        return sent;
    }

    /// A copy of the coil table under ids that neither the server nor the device knows, so that no save of it is
    /// kept anywhere.
    static std::shared_ptr<Table> Stranger(const Table& table)
    {
        // Copying a Table copies its shared pointers, not the rows behind them. Rows and cells are
        // therefore cloned one by one below; otherwise the new ids and the later edits would land
        // in the project's own table.
        auto copy = std::make_shared<Table>(table);
        copy->Id += 990000;
        copy->Rows = QList<std::shared_ptr<TableRow>>();
        for (const auto& row : *table.Rows) {
            auto rowCopy = std::make_shared<TableRow>(*row);
            rowCopy->Id += 990000;
            rowCopy->Cells = QList<std::shared_ptr<TableCell>>();
            for (const auto& cell : *row->Cells) {
                auto cellCopy = std::make_shared<TableCell>(*cell);
                cellCopy->Id += 990000;
                // The cell has to name its row by the shifted id, or the copy would point back to
                // a row of the original table.
                cellCopy->TableRowModelId = rowCopy->Id;
                rowCopy->Cells->append(cellCopy);
            }
            copy->Rows->append(rowCopy);
        }
        return copy;
    }

    /// Every table cell in the server's download trees: id to text.
    static void CollectCells(const QJsonValue& value, QMap<int, QString>& cells)
    {
        // Walks the whole JSON tree without knowing its layout. An object counts as a table cell
        // when it has both a TableRowModelId and a CellText, and if an id turns up twice the later
        // text wins.
        if (value.isArray()) {
            for (const auto item : value.toArray())
                CollectCells(item, cells);
        } else if (value.isObject()) {
            const QJsonObject object = value.toObject();
            if (object.contains("TableRowModelId") && object.contains("CellText"))
                cells[object["Id"].toInt()] = object["CellText"].toString();
            // A cell's own members are searched as well, so nothing nested is missed.
            for (const auto item : object)
                CollectCells(item, cells);
        }
    }

    // Builds a row for a table made by hand. The cells come by value, so the row's id can be
    // stamped on them before each is copied into its own shared object.
    static std::shared_ptr<TableRow> Row(int id, int index, QList<TableCell> cells)
    {
        auto row = std::make_shared<TableRow>();
        row->Id = id;
        row->RowIndex = index;
        row->Cells = QList<std::shared_ptr<TableCell>>();
        for (auto& cell : cells) {
            cell.TableRowModelId = id;
            row->Cells->append(std::make_shared<TableCell>(cell));
        }
        return row;
    }
    // Sets neither the cell's id nor its row; Row() fills in the row. Without a formula argument
    // the cell is plain text.
    static TableCell Text(int column, const QString& text, const QString& formula = {})
    {
        TableCell cell;
        cell.ColumnIndex = column;
        cell.CellText = text;
        cell.Formula = formula;
        return cell;
    }
    /// Makes the device's database refuse every later change of the rows of `table`, as a failing disk would.
    static void RefuseWrites(const QString& table)
    {
        // The trigger is stored in the database file, so it also stops writes made through the
        // application's own connection. It fires on UPDATE alone: inserts and deletes still pass.
        // ABORT undoes the statement and makes it fail with the given message. Its name comes from
        // the table, so a second call for the same table fails until AllowWrites() has dropped the
        // first trigger.
        Execute(QString("CREATE TRIGGER \"Refuse%1\" BEFORE UPDATE ON \"%1\" "
                        "BEGIN SELECT RAISE(ABORT, 'the disk is failing'); END")
                    .arg(table));
    }
    // Needs a RefuseWrites() for the same table before it, since dropping a trigger that does not
    // exist is an SQL error and fails the test.
    static void AllowWrites(const QString& table) { Execute(QString("DROP TRIGGER \"Refuse%1\"").arg(table)); }
    static void Execute(const QString& sql)
    {
        // Uses a connection of its own beside the one the application holds.
        sqlite3* database = nullptr;
        const QByteArray path = QDir(App::Folders::Data()).filePath("VontarelMirelV4.db3").toUtf8();
        // Without SQLITE_OPEN_CREATE a wrong path is an error instead of a new, empty database.
        // ASSERT_EQ leaves just this function, so the calling test runs on after the failure.
        ASSERT_EQ(sqlite3_open_v2(path.constData(), &database, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }
    // Gives the stored texts, without the digit grouping that ShownText() adds.
    static QStringList Texts(const QList<TableCellViewModel*>& row)
    {
        QStringList texts;
        for (const auto* cell : row)
            texts.append(cell->CellText());
        return texts;
    }
};

TEST_F(TablesTest, ANumberRecalculatesTheFormulasThatReadItAndSendsThoseThatChangedWithIt)
{
    auto table = Coil();
    auto* a2 = At(*table, "A2");
    auto* c2 = At(*table, "C2");
    auto* e2 = At(*table, "E2");
    // The table may be edited, yet a cell with a formula may not. The stored text is "1234.5"; the
    // comma exists in the shown text alone.
    EXPECT_FALSE(c2->CanEdit());
    EXPECT_TRUE(c2->IsFormula());
    EXPECT_EQ(c2->ShownText(), "1,234.5");
    QSignalSpy edited(table.get(), &TableViewModel::edited);
    QSignalSpy duty(c2, &TableCellViewModel::cellTextChanged);
    server.ClearRequests();

    // The answer has to be queued first, because EditCellAsync opens the editor and takes the
    // reply from there.
    dialogs.Answer(QString("3"));
    EXPECT_EQ(Await(table->EditCellAsync(a2)), EditOutcome::Saved);
    EXPECT_EQ(dialogs.Editors, QStringList{""});
    // C2 is A2*B2, so 3 * 617.25 gives 1851.75. E2 is B2*2 and still comes to 1234.5, so it is
    // left out of the request.
    const QList<QList<std::pair<int, QString>>> sent{{{a2->Cell()->Id, "3"}, {c2->Cell()->Id, "1851.75"}}};
    EXPECT_EQ(SentCells(), sent);
    EXPECT_EQ(c2->CellText(), "1851.75");
    EXPECT_EQ(c2->ShownText(), "1,851.75");
    EXPECT_EQ(e2->CellText(), "1234.5");
    // A recalculated cell takes the stamp of the edit that caused it, both the time and the user.
    EXPECT_EQ(c2->Cell()->LastEdit, a2->Cell()->LastEdit);
    EXPECT_EQ(c2->Cell()->LastEditBy, context->SignIn().GetUserInfo()->Id);
    EXPECT_EQ(a2->Cell()->LastEditBy, context->SignIn().GetUserInfo()->Id);
    // Two cells changed, but it was one edit and so one signal. For C2's own notification just a
    // minimum is asked, so extra ones do not fail the test.
    EXPECT_EQ(edited.size(), 1);
    EXPECT_GE(duty.size(), 1);
    EXPECT_TRUE(dialogs.Messages.isEmpty());

    // The same text again sends nothing.
    server.ClearRequests();
    EXPECT_EQ(Await(table->SetCellTextAsync(a2, "3")), EditOutcome::Unchanged);
    EXPECT_TRUE(SentCells().isEmpty());
    EXPECT_EQ(edited.size(), 1);
}

// A stored formula text can be stale without any edit of ours, as the server kept it: a number anywhere in the
// table mends it with the edit, though the number does not feed it. Gaps keep their texts, and the loop in row 3,
// which the edit does not reach, refuses nothing.
TEST_F(TablesTest, ANumberMendsEveryStaleFormulaOfTheTableNotOnlyThoseItFeeds)
{
    auto table = Coil();
    auto* a2 = At(*table, "A2");
    auto* e2 = At(*table, "E2");
    // Written straight into the model, past the view model, so nothing is recalculated or sent at
    // this point.
    e2->Cell()->CellText = "999";
    server.ClearRequests();

    EXPECT_EQ(Await(table->SetCellTextAsync(a2, "3")), EditOutcome::Saved);
    // E2 reads B2 and not A2, yet it goes out in the same request: 617.25 * 2 gives 1234.5, which
    // differs from the stale "999".
    const QList<QList<std::pair<int, QString>>> sent{
        {{a2->Cell()->Id, "3"}, {At(*table, "C2")->Cell()->Id, "1851.75"}, {e2->Cell()->Id, "1234.5"}}};
    EXPECT_EQ(SentCells(), sent);
    EXPECT_EQ(e2->CellText(), "1234.5");
    EXPECT_EQ(e2->Cell()->LastEdit, a2->Cell()->LastEdit);
    EXPECT_EQ(At(*table, "B4")->CellText(), "42");
    EXPECT_EQ(At(*table, "B3")->CellText(), "5");
    EXPECT_TRUE(dialogs.Messages.isEmpty());
}

TEST_F(TablesTest, TextRecalculatesNothingAndItsFormulasCatchUpAtTheNextNumber)
{
    auto table = Coil();
    auto* a2 = At(*table, "A2");
    auto* b2 = At(*table, "B2");
    auto* c2 = At(*table, "C2");
    server.ClearRequests();
    // English rules on every device: "12,5" is a text here, and no German reading makes it 125 or 12.5.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The default locale is shared by the whole process, so it is set back below before the
    // remaining checks and the later tests.
    EXPECT_EQ(Await(table->SetCellTextAsync(a2, "12,5")), EditOutcome::Saved);
    EXPECT_EQ(SentCells(), (QList<QList<std::pair<int, QString>>>{{{a2->Cell()->Id, "12,5"}}}));
    // Still the product of the old 2, since a text in A2 starts no recalculation.
    EXPECT_EQ(c2->CellText(), "1234.5");
    EXPECT_EQ(a2->ShownText(), "12,5");

    server.ClearRequests();
    EXPECT_EQ(Await(table->SetCellTextAsync(a2, "1,234")), EditOutcome::Saved);
    EXPECT_EQ(Await(table->SetCellTextAsync(b2, "0.5")), EditOutcome::Saved);
    QLocale::setDefault(QLocale::c());
    // "1,234" is a number with a grouping comma: 1234 * 617.25 gives 761686.5, while E2 stays at
    // 1234.5 and is not sent. With B2 at 0.5, C2 becomes 1234 * 0.5 = 617 and E2 becomes 0.5 * 2 =
    // 1, so both go out.
    const QList<QList<std::pair<int, QString>>> sent{
        {{a2->Cell()->Id, "1,234"}, {c2->Cell()->Id, "761686.5"}},
        {{b2->Cell()->Id, "0.5"}, {c2->Cell()->Id, "617"}, {At(*table, "E2")->Cell()->Id, "1"}}};
    EXPECT_EQ(SentCells(), sent);
    EXPECT_EQ(c2->ShownText(), "617");
    // A typed number is shown as it was typed.
    EXPECT_EQ(a2->ShownText(), "1,234");
}

TEST_F(TablesTest, AFormulaWeCannotEvaluateKeepsItsStoredTextAndIsNotSent)
{
    auto table = Coil();
    auto* a4 = At(*table, "A4");
    auto* b4 = At(*table, "B4");
    auto* c4 = At(*table, "C4");
    server.ClearRequests();
    // A4 feeds two formulas. C4 is A4*2 and becomes 10; B4 calls COILFACTOR, which cannot be
    // evaluated, so it keeps "42" and leaves a line in the log. One such formula does not hold
    // back the edit.
    EXPECT_EQ(Await(table->SetCellTextAsync(a4, "5")), EditOutcome::Saved);
    EXPECT_EQ(SentCells(), (QList<QList<std::pair<int, QString>>>{{{a4->Cell()->Id, "5"}, {c4->Cell()->Id, "10"}}}));
    EXPECT_EQ(b4->CellText(), "42");
    EXPECT_TRUE(log.Contains("Formula B4 of table row")) << log.Text().toStdString();
}

TEST_F(TablesTest, AnEditThatReachesACircularReferenceSendsNothingAndPutsTheCellBack)
{
    auto table = Coil();
    auto* a3 = At(*table, "A3");
    // A copy by value, because the edit changes the cell object itself.
    const TableCell before = *a3->Cell();
    QSignalSpy edited(table.get(), &TableViewModel::edited);
    server.ClearRequests();
    // B3 is C3+A3 and C3 is B3-1, so a change of A3 runs into the loop between them. That is found
    // before a request is made, and the user gets the same message as for a failed save.
    EXPECT_EQ(Await(table->SetCellTextAsync(a3, "2")), EditOutcome::Restored);
    EXPECT_TRUE(SentCells().isEmpty());
    EXPECT_TRUE(ViewModels::SameOwnValues(*a3->Cell(), before));
    EXPECT_EQ(At(*table, "B3")->CellText(), "5");
    EXPECT_EQ(dialogs.Messages, QStringList{AppResources::ErrorChangeNotSaved()});
    EXPECT_EQ(edited.size(), 0);

    // The rest of the table is untouched by the loop.
    EXPECT_EQ(Await(table->SetCellTextAsync(At(*table, "A2"), "3")), EditOutcome::Saved);
    // C2 reads A2 and B2, which have no part in row 3.
    EXPECT_EQ(At(*table, "C2")->CellText(), "1851.75");
}

TEST_F(TablesTest, ASaveThatIsNotKeptPutsBackTheCellItsStampsTheFormulaCellsAndTheWorksheet)
{
    struct Case
    {
        const char* Name;
        std::optional<FaultRule> Fault;
    };
    // The first case needs no fault rule: the ids given by Stranger() are enough for both sides to
    // refuse the save. The others fail on the way to the server, and the unknown ids keep the
    // device from storing the edit instead.
    const std::vector<Case> cases{
        {"refused by the server and the device", std::nullopt},
        {"server error", FaultRule{"PUT", "api/tables/UpdateCells", Fault::Status, 500}},
        {"connection dropped", FaultRule{"PUT", "api/tables/UpdateCells", Fault::Drop}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Name);
        // Messages and faults outlast a pass of the loop. Without clearing them, the check for
        // exactly one message would fail and the rule of the previous case would still apply.
        dialogs.Messages.clear();
        server.ClearFaults();
        if (each.Fault)
            server.AddFault(*each.Fault);
        // A new copy and view model for each case, so that none starts from what the one before
        // left behind.
        TableViewModel table(Screen(), Stranger(*CoilTable()), true, true);
        auto* a2 = At(table, "A2");
        auto* b2 = At(table, "B2");
        auto* c2 = At(table, "C2");
        const TableCell a2Before = *a2->Cell();
        const TableCell c2Before = *c2->Cell();
        QSignalSpy edited(&table, &TableViewModel::edited);
        server.ClearRequests();
        // The log keeps growing across the cases, so the check is for one line more than before.
        const qsizetype logged = log.Text().count(CellFailure);

        EXPECT_EQ(Await(table.SetCellTextAsync(a2, "3")), EditOutcome::Restored);
        EXPECT_EQ(log.Text().count(CellFailure), logged + 1);
        EXPECT_TRUE(ViewModels::SameOwnValues(*a2->Cell(), a2Before));
        EXPECT_TRUE(ViewModels::SameOwnValues(*c2->Cell(), c2Before));
        EXPECT_EQ(c2->ShownText(), "1,234.5");
        EXPECT_EQ(dialogs.Messages, QStringList{AppResources::ErrorChangeNotSaved()});
        EXPECT_EQ(edited.size(), 0);

        // The worksheet holds A2 = 2 again: the next edit computes from it, not from the refused 3.
        server.ClearFaults();
        server.ClearRequests();
        // Still refused, as the ids remain unknown even with no fault set. What matters is the
        // request: entry 0 is B2 itself and entry 1 is C2, where 2 * 10 gives "20". A worksheet
        // left at the refused 3 would have sent "30".
        EXPECT_EQ(Await(table.SetCellTextAsync(b2, "10")), EditOutcome::Restored);
        const auto sent = SentCells();
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent[0].at(1), std::pair(c2->Cell()->Id, QString("20")));
        EXPECT_EQ(b2->CellText(), "617.25");
    }
}

// Offline, the device refuses both saves of one number, the second made while the first runs: the cell goes back
// to the number kept, not to the first save's, and so does the worksheet that the next number computes from.
TEST_F(TablesTest, TwoNumbersNotKeptPutBackTheKeptOneAndTheNextNumberComputesFromIt)
{
    auto table = Coil();
    auto* a2 = At(*table, "A2");
    auto* c2 = At(*table, "C2");
    // Both sides have to fail. With the server merely offline, the device would keep the edit and
    // the outcome would be Saved.
    server.SetOffline(true);
    RefuseWrites("TableCells");
    // Both saves are started before either is awaited, so they overlap. Awaiting the first here
    // would turn this into two separate edits.
    auto first = table->SetCellTextAsync(a2, "3");
    auto second = table->SetCellTextAsync(a2, "4");
    EXPECT_EQ(Await(std::move(first)), EditOutcome::Restored);
    EXPECT_EQ(Await(std::move(second)), EditOutcome::Restored);
    EXPECT_EQ(a2->CellText(), "2");
    EXPECT_EQ(c2->CellText(), "1234.5");

    AllowWrites("TableCells");
    server.SetOffline(false);
    // C2 becomes 2 * 10 = 20, which shows that neither 3 nor 4 stayed in the worksheet.
    EXPECT_EQ(Await(table->SetCellTextAsync(At(*table, "B2"), "10")), EditOutcome::Saved);
    EXPECT_EQ(c2->CellText(), "20");
    QMap<int, QString> onServer;
    CollectCells(server.State()["Projects"], onServer);
    // The server's own copy shows that neither refused number was sent later, once the connection
    // was back.
    EXPECT_EQ(onServer.value(a2->Cell()->Id), "2");
    EXPECT_EQ(onServer.value(c2->Cell()->Id), "20");
}

// The server fails and the device's disk refuses the write: neither keeps the save, and nothing threw on the way.
// Each kind of save logs its own line once, as every field save does.
TEST_F(TablesTest, ASaveNeitherTheServerNorTheDeviceKeptIsLoggedOnce)
{
    auto table = Coil();
    // The pattern covers the requests for cells and the one for the table's description, so one
    // rule serves all the cases.
    server.AddFault({"PUT", "api/tables/**", Fault::Status, 500, 1, 100});
    // Cells and the description are stored in different tables of the device's database, so both
    // have to refuse.
    RefuseWrites("TableCells");
    RefuseWrites("Tables");
    struct Case
    {
        const char* Name;
        std::function<Async<EditOutcome>()> Save;
        QString Logged;
    };
    // The cases share one view model. This works because each save ends as Restored and leaves the
    // table as it was.
    const std::vector<Case> cases{
        {"a cell", [&] { return table->SetCellTextAsync(At(*table, "A2"), "3"); }, CellFailure},
        {"a check box", [&] { return table->SetCheckboxValueAsync(At(*table, "D2"), true); }, CellFailure},
        {"the description", [&] { return table->SetDescriptionAsync("Not kept"); }, TableFailure},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Name);
        // The log is cut at its earlier length, so the count covers the lines of this save alone.
        const QString before = log.Text();
        EXPECT_EQ(Await(each.Save()), EditOutcome::Restored);
        const QString logged = log.Text().mid(before.size());
        EXPECT_EQ(logged.count(each.Logged), 1) << logged.toStdString();
        EXPECT_TRUE(logged.contains(each.Logged + " Vontarel::Error: Update failed.")) << logged.toStdString();
    }
    EXPECT_EQ(At(*table, "A2")->CellText(), "2");
    EXPECT_FALSE(At(*table, "D2")->CheckboxValue());
}

TEST_F(TablesTest, ARefusedSignInKeepsTheQueuedEditAndReportsItOnce)
{
    auto table = Coil();
    auto* a2 = At(*table, "A2");
    server.ExpireTokens();
    // Queued differs from Restored: the new number and the C2 computed from it, 3 * 617.25 =
    // 1851.75, both stay on screen while the changes wait for a sign-in.
    EXPECT_EQ(Await(table->SetCellTextAsync(a2, "3")), EditOutcome::Queued);
    EXPECT_EQ(a2->CellText(), "3");
    EXPECT_EQ(At(*table, "C2")->CellText(), "1851.75");
    EXPECT_EQ(dialogs.Messages, QStringList{AppResources::LabelNotAuthorized()});
    EXPECT_EQ(navigator.Count(App::Pages::Login), 1);
    EXPECT_EQ(context->Store().GetPendingSyncCount(projectId), 2);
}

TEST_F(TablesTest, AnOfflineEditSurvivesARestartAndReachesTheServerWithTheNextSync)
{
    // Plain ids are kept, not cells, because they are needed after the view models and the
    // restarted application's objects have been replaced.
    const int a2Id = At(*Coil(), "A2")->Cell()->Id;
    const int c2Id = At(*Coil(), "C2")->Cell()->Id;
    server.SetOffline(true);
    {
        // The inner scope destroys the view model before Restart(), so nothing of it reaches into
        // the new session. Offline, an edit that the device stores already counts as Saved.
        auto table = Coil();
        EXPECT_EQ(Await(table->SetCellTextAsync(At(*table, "A2"), "3")), EditOutcome::Saved);
    }
    Restart();
    auto table = Coil();
    EXPECT_EQ(At(*table, "A2")->CellText(), "3");
    EXPECT_EQ(At(*table, "C2")->CellText(), "1851.75");
    EXPECT_EQ(At(*table, "C2")->ShownText(), "1,851.75");

    server.SetOffline(false);
    EXPECT_TRUE(Await(context->Store().SyncChangesWithServerAsync()));
    // Read from the server's state, not from the device, which had the new texts before the sync.
    QMap<int, QString> onServer;
    CollectCells(server.State()["Projects"], onServer);
    EXPECT_EQ(onServer.value(a2Id), "3");
    EXPECT_EQ(onServer.value(c2Id), "1851.75");
}

TEST_F(TablesTest, ACheckBoxSavesItsCellAloneAndShowsItsStoredStateWhenRefused)
{
    auto table = Coil();
    auto* d2 = At(*table, "D2");
    server.ClearRequests();
    QSignalSpy edited(table.get(), &TableViewModel::edited);
    // toggle() hands back nothing to await, so the test runs the event loop until the edited
    // signal arrives. The spy has to be attached before this call.
    d2->toggle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return edited.size() == 1; }));
    EXPECT_TRUE(d2->CheckboxValue());
    EXPECT_EQ(SentCells(), (QList<QList<std::pair<int, QString>>>{{{d2->Cell()->Id, "False"}}}));

    TableViewModel stranger(Screen(), Stranger(*CoilTable()), true, true);
    // D4 is the box that is checked in the demo data, so going back to the stored state means
    // checked.
    auto* refused = At(stranger, "D4");
    QSignalSpy shown(refused, &TableCellViewModel::checkboxValueChanged);
    EXPECT_EQ(Await(stranger.SetCheckboxValueAsync(refused, false)), EditOutcome::Restored);
    EXPECT_TRUE(refused->CheckboxValue());
    // Shown unchecked while it saved, then checked again.
    EXPECT_EQ(shown.size(), 2);
    EXPECT_EQ(dialogs.Messages, QStringList{AppResources::ErrorChangeNotSaved()});
}

TEST_F(TablesTest, TheDescriptionHasItsOwnRightAndOpensOnTheStoredText)
{
    // A copy, so the blank description does not reach the project's table. A description of spaces
    // alone counts as missing and shows the placeholder text.
    auto blank = std::make_shared<Table>(*CoilTable());
    blank->TableDescription = "  ";
    TableViewModel cellsOnly(Screen(), blank, true, false);
    EXPECT_EQ(cellsOnly.Description(), AppResources::LabelNoTableDescription());
    EXPECT_TRUE(cellsOnly.CanEdit());
    EXPECT_FALSE(cellsOnly.CanEditDescription());
    // This answer must stay unused: without the right, no editor opens.
    dialogs.Answer(QString("Guest text"));
    EXPECT_EQ(Await(cellsOnly.EditDescriptionAsync()), EditOutcome::Unchanged);
    EXPECT_TRUE(dialogs.Editors.isEmpty());
    // An unused answer stays queued, and the next editor opened below would take it.
    dialogs.Answers.clear();

    auto table = Coil();
    EXPECT_TRUE(table->CanEditDescription());
    QSignalSpy edited(table.get(), &TableViewModel::edited);
    server.ClearRequests();
    // Confirming the stored text is no edit. Both editors are recorded, but the single UpdateTable
    // request further down belongs to the changed text.
    dialogs.Answer(CoilTable()->TableDescription);
    EXPECT_EQ(Await(table->EditDescriptionAsync()), EditOutcome::Unchanged);
    dialogs.Answer(QString("Coil duty at design flow"));
    EXPECT_EQ(Await(table->EditDescriptionAsync()), EditOutcome::Saved);
    EXPECT_EQ(dialogs.Editors,
              QStringList({AppResources::LabelTableDescription(), AppResources::LabelTableDescription()}));
    EXPECT_EQ(table->Description(), "Coil duty at design flow");
    EXPECT_EQ(Requests("PUT", QString("api/tables/UpdateTable/%1").arg(CoilTable()->Id)).size(), 1);
    EXPECT_EQ(edited.size(), 1);

    // Copied after the save above, so the description to go back to is the new one.
    TableViewModel stranger(Screen(), Stranger(*CoilTable()), true, true);
    EXPECT_EQ(Await(stranger.SetDescriptionAsync("Not kept")), EditOutcome::Restored);
    EXPECT_EQ(stranger.Description(), "Coil duty at design flow");
}

TEST_F(TablesTest, TheHeaderIsTheLowestRowAndTheDataRowsFollowInOrder)
{
    auto table = std::make_shared<Table>();
    table->UseFormulas = true;
    // Rows and cells are out of order on purpose, and two rows share index 0. Row 10 becomes the
    // header; row 13 appears neither as a header nor among the data.
    table->Rows = QList<std::shared_ptr<TableRow>>{
        Row(12, 2, {Text(1, "6", "A3*2"), Text(0, "3")}),
        Row(10, 0, {Text(1, "Twice"), Text(0, "Value")}),
        Row(11, 1, {Text(0, "1"), Text(1, "2", "A2*2")}),
        Row(13, 0, {Text(0, "hidden")}),
    };
    TableViewModel model(Screen(), table, true, true);
    EXPECT_EQ(model.Columns(), QStringList({"Value", "Twice"}));
    ASSERT_EQ(model.Data().size(), 2);
    EXPECT_EQ(Texts(model.Data()[0]), QStringList({"1", "2"}));
    EXPECT_EQ(Texts(model.Data()[1]), QStringList({"3", "6"}));
    EXPECT_TRUE(model.Data()[0][0]->CanEdit());
    EXPECT_FALSE(model.Data()[0][1]->CanEdit());
    // Checks the item model's contract and ends the process on a violation. Declared after the
    // view model, it is destroyed first.
    QAbstractItemModelTester tester(model.Cells(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.Cells()->rowCount(), 2);
    EXPECT_EQ(model.Cells()->columnCount(), 2);

    // Without formulas a stored formula is a text like any other; without the right nothing is editable.
    table->UseFormulas = false;
    // Formulas now being off, the cell can be edited, yet IsFormula() still reports the stored
    // formula.
    TableViewModel plain(Screen(), table, true, true);
    EXPECT_TRUE(plain.Data()[1][1]->CanEdit());
    EXPECT_TRUE(plain.Data()[1][1]->IsFormula());
    TableViewModel readOnly(Screen(), table, false, false);
    for (const auto& row : readOnly.Data())
        for (const auto* cell : row)
            EXPECT_FALSE(cell->CanEdit());
    dialogs.Answer(QString("9"));
    EXPECT_EQ(Await(readOnly.EditCellAsync(readOnly.Data()[0][0])), EditOutcome::Unchanged);
    EXPECT_TRUE(dialogs.Editors.isEmpty());
    // The right is checked in the save as well as before the editor opens, so a direct call
    // changes nothing either.
    EXPECT_EQ(Await(readOnly.SetCellTextAsync(readOnly.Data()[0][0], "9")), EditOutcome::Unchanged);
    // This view model was built while formulas were on, and it still refuses its formula cell
    // although the table's flag has since been cleared.
    EXPECT_EQ(Await(model.SetCellTextAsync(model.Data()[0][1], "9")), EditOutcome::Unchanged);
    EXPECT_EQ(model.Data()[0][1]->CellText(), "2");
}

TEST_F(TablesTest, RaggedTablesShowWhatTheyHoldAndSaveWell)
{
    struct Case
    {
        const char* Name;
        QList<std::shared_ptr<TableRow>> Rows;
        qsizetype Columns;
        qsizetype DataRows;
    };
    // The width of the grid follows the number of cells in the longest row, not their indexes: -4,
    // 99 and 7 are three cells and so give three columns.
    const std::vector<Case> cases{
        {"no rows", {}, 0, 0},
        {"a header alone", {Row(1, 0, {Text(0, "A"), Text(1, "B")})}, 2, 0},
        {"a row longer than its header",
         {Row(1, 0, {Text(0, "A")}), Row(2, 1, {Text(0, "1"), Text(1, "2"), Text(2, "3")})},
         3,
         1},
        {"stray column indexes",
         {Row(1, 0, {Text(0, "A"), Text(1, "B")}), Row(2, 1, {Text(-4, "1"), Text(99, "2"), Text(7, "3")})},
         3,
         1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Name);
        for (const bool formulas : {false, true}) {
            auto table = std::make_shared<Table>();
            table->UseFormulas = formulas;
            table->Rows = each.Rows;
            TableViewModel model(Screen(), table, true, true);
            EXPECT_EQ(model.Cells()->columnCount(), each.Columns);
            EXPECT_EQ(model.Data().size(), each.DataRows);
            // The texts are one character long at most, so no column grows beyond the narrowest
            // width.
            EXPECT_EQ(model.ColumnWidthList(), QList<qreal>(each.Columns, ColumnWidths::Narrowest));
            QAbstractItemModelTester tester(model.Cells(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        }
    }
    auto absent = std::make_shared<Table>();
    // A list that is absent is a different state from an empty one, and both give a table without
    // data.
    absent->Rows.reset();
    EXPECT_EQ(TableViewModel(Screen(), absent, true, true).Data().size(), 0);

    // A demo cell whose index lies beyond its header saves as any other.
    auto coil = CoilTable();
    // Moves B2 to index 40 in the project's own table, which has to happen before Coil() builds
    // its view model. Index 40 sorts behind A, C, D and E, so the cell lands in the fifth column,
    // at position 4.
    for (const auto& row : *coil->Rows)
        for (const auto& cell : *row->Cells)
            if (row->RowIndex == 1 && cell->ColumnIndex == 1)
                cell->ColumnIndex = 40;
    auto table = Coil();
    auto* stray = table->Data()[0].last();
    EXPECT_EQ(stray->Column(), 4);
    EXPECT_EQ(stray->CellText(), "617.25");
    EXPECT_EQ(Await(table->SetCellTextAsync(stray, "Far out")), EditOutcome::Saved);
    EXPECT_TRUE(dialogs.Messages.isEmpty());
}

TEST(ColumnWidthsTest, AColumnWidensToItsLongestTextUpToTheLimitAndNeverNarrows)
{
    // The measure here is the text's length in tens of pixels.
    ColumnWidths widths(3, [](const QString& text) { return 10.0 * text.size(); });
    EXPECT_EQ(widths.Widths(), QList<qreal>({100, 100, 100}));
    struct Step
    {
        qsizetype Column;
        QString Text;
        bool Grows;
        qreal Width;
    };
    // The steps run in order on one object, so each width builds on the last: 17 characters
    // measure 170, and the later 120 does not shrink the column. 40 characters measure 400 and
    // stop at the limit of 350, after which 50 characters grow nothing.
    const std::vector<Step> steps{
        {0, "short", false, 100},        {0, QString(17, 'x'), true, 170}, {0, QString(12, 'x'), false, 170},
        {0, "   ", false, 170},          {1, QString(40, 'x'), true, 350}, {1, QString(50, 'x'), false, 350},
        {3, QString(20, 'x'), false, 0}, {-1, QString(20, 'x'), false, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Text.toStdString());
        EXPECT_EQ(widths.Fit(step.Column, step.Text), step.Grows);
        // Columns 3 and -1 do not exist: Fit() reports no growth, and the 0 in those steps is not
        // compared with anything.
        if (step.Column >= 0 && step.Column < 3)
            EXPECT_EQ(widths.Widths()[step.Column], step.Width);
    }
    EXPECT_EQ(widths.Widths()[2], 100);
}

} // namespace
} // namespace Vontarel::Testing
