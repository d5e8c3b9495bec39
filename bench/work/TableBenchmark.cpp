// work.table: the time from opening a task table's block to the first frame that shows it, for a table of 200 rows
// of 10 cells against one of 20. The grid makes only the rows on show, so the figure grows with the cells' view
// models and the measuring of their widths alone, not with the items of rows out of sight.
//
// work.formula: numbers typed into the first cell of a chain of 2,000 formulas, each adding one to the one above,
// against a chain of 200, 150 edits in a row a sample: entering each value, recalculating what reads it and
// comparing each formula's text with the stored one. The request that saves them is the store's and the client's,
// timed elsewhere.
//
// The real app in this process, on a virtual display of its own, against a development server with the demo
// projects: signed in, the hospital opened, the block shown over it at the window's width, as the task's details page
// shows it.

#include "ViewModels/Work/TableSheet.h"
#include "ViewModels/Work/TableViewModel.h"
#include "Views/Shell/WindowScreen.h"
#include "support/Benchmark.h"
#include "support/Frames.h"
#include "support/ui/AppDriver.h"
#include "support/ui/WindowProcess.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace Vontarel::Bench {
namespace {

using Testing::AppDriver;
using Testing::DevServer;
using ViewModels::TableCellViewModel;
using ViewModels::TableViewModel;

std::shared_ptr<Models::TableCell> Cell(int row, int column, const QString& text, const QString& formula = {})
{
    auto cell = std::make_shared<Models::TableCell>();
    cell->Id = row * 100 + column + 1;
    cell->TableRowModelId = row + 1;
    cell->ColumnIndex = column;
    cell->CellText = text;
    cell->Formula = formula;
    return cell;
}

/// A table of readings: nine numbers a row and their sum.
std::shared_ptr<Models::Table> Readings(int dataRows)
{
    auto table = std::make_shared<Models::Table>();
    table->UseFormulas = true;
    table->Rows = QList<std::shared_ptr<Models::TableRow>>();
    for (int index = 0; index <= dataRows; ++index) {
        auto row = std::make_shared<Models::TableRow>();
        row->Id = index + 1;
        row->RowIndex = index;
        row->Cells = QList<std::shared_ptr<Models::TableCell>>();
        for (int column = 0; column < 10; ++column) {
            if (index == 0)
                row->Cells->append(Cell(index, column, QString("Reading %1").arg(column + 1)));
            else if (column < 9)
                row->Cells->append(Cell(index, column, QString::number(index * 10 + column * 0.25)));
            else
                row->Cells->append(Cell(index, column, "0", QString("SUM(A%1:I%1)").arg(index + 1)));
        }
        table->Rows->append(row);
    }
    return table;
}

/// A table of `dataRows` readings, opened as its block over `page`.
class TableOpening
{
public:
    TableOpening(AppDriver& app, QQuickItem& page, int dataRows)
        : _app(app)
        , _page(page)
        , _table(Readings(dataRows))
        , _component(qmlEngine(&page))
    {
        _component.setData("import Vontarel.Views.Work\nTaskTable {}", QUrl());
    }

    /// The time from opening the block to its first frame; the block is closed again after.
    double ToFrame()
    {
        auto& ui = _app.Ui();
        std::unique_ptr<TableViewModel> model;
        std::unique_ptr<QObject> block;
        const double time = ActionToFrame(ui.Window(), [&] {
            model = std::make_unique<TableViewModel>(Views::Shell::Screen(), _table, true, true);
            block.reset(_component.createWithInitialProperties({{"table", QVariant::fromValue(model.get())}}));
            auto* item = qobject_cast<QQuickItem*>(block.get());
            if (!item)
                throw std::runtime_error(_component.errorString().toStdString());
            item->setParentItem(&_page);
            item->setWidth(_page.width());
        });
        block.reset();
        ui.Settle();
        return time;
    }

private:
    AppDriver& _app;
    QQuickItem& _page;
    std::shared_ptr<Models::Table> _table;
    QQmlComponent _component;
};

/// The chain A2 = 1, B2 = A2+1, B3 = B2+1 ... of `formulas` formulas, and its cells.
class Chain
{
public:
    explicit Chain(int formulas)
        : _formulas(formulas)
    {
        _cells.push_back(std::make_unique<TableCellViewModel>(Cell(1, 0, "1"), true, 0, 0, nullptr));
        _sheet.Add(_cells.back().get(), 1);
        for (int index = 1; index <= formulas; ++index) {
            const QString above = index == 1 ? QString("A2") : QString("B%1").arg(index);
            _cells.push_back(std::make_unique<TableCellViewModel>(
                Cell(index, 1, QString::number(index + 1), above + "+1"), false, index - 1, 1, nullptr));
            _sheet.Add(_cells.back().get(), index);
        }
        _sheet.Calculate();
    }

    /// The time of `edits` numbers entered into A2 in a row. Each differs from the one before, so that each
    /// recalculates the whole chain, and none is kept, so that each compares every formula with a stale text.
    double Edit(int edits)
    {
        return Milliseconds([&] {
            for (int edit = 0; edit < edits; ++edit) {
                const auto change = _sheet.Change(_cells.front().get(), ++_entered % 2 ? "3" : "2");
                if (change.Changed.size() != _formulas)
                    throw std::runtime_error("The chain did not recalculate whole.");
            }
        });
    }

private:
    int _formulas;
    int _entered = 0;
    ViewModels::TableSheet _sheet;
    std::vector<std::unique_ptr<TableCellViewModel>> _cells;
};

int Run()
{
    Report report;
    // The chain needs no window; it is timed first, before the app's start-up has spread the heap about. One edit
    // of the short chain takes a tenth of a millisecond: a sample is 150 edits of a chain, in runs of ten that take
    // turns between the two chains.
    {
        Chain shortChain(200);
        Chain longChain(2000);
        Sampling sampling = Growth;
        sampling.Turns = 15;
        report.Compare(
            "work.formula", 12.0, [&] { return longChain.Edit(10); }, [&] { return shortChain.Edit(10); }, "ms",
            sampling);
    }

    const DevServer server;
    const Testing::Device device;
    AppDriver app(device, server);
    auto& ui = app.Ui();
    app.SignIn(QStringLiteral("alex.morgan@northbridge.example"), server.Password());
    app.OpenProject(QStringLiteral("St Aldhelm Hospital"));
    // The block stands alone over the open project's page, on a plain item of the window's width.
    QQmlComponent host(&app.Shell().Engine());
    host.setData("import QtQuick\nItem {}", QUrl());
    const std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem*>(host.create()));
    if (!page)
        throw std::runtime_error(host.errorString().toStdString());
    page->setParentItem(ui.Window().contentItem());
    page->setSize(ui.Window().contentItem()->size());
    page->setZ(1);
    ui.Settle();

    TableOpening small(app, *page, 20);
    TableOpening large(app, *page, 200);
    report.Compare("work.table", 3.0, [&] { return large.ToFrame(); }, [&] { return small.ToFrame(); }, "ms", Growth);
    return report.ExitCode();
}

} // namespace
} // namespace Vontarel::Bench

int main(int argc, char** argv)
{
    return Vontarel::Testing::RunWithWindows(argc, argv, Vontarel::Bench::Run);
}
