#include "ViewModels/Work/TableViewModel.h"

#include "Client/TablesClient.h"
#include "Converters/NumberText.h"
#include "Formula/NumberText.h"
#include "Helpers/Fonts.h"
#include "Resx/AppResources.h"
#include "Themes/Theme.h"
#include "ViewModels/Shared/OwnValues.h"
#include "ViewModels/Work/TableSheet.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPointer>

#include <algorithm>

namespace Vontarel::ViewModels {

using Models::TableCell;
using Resx::AppResources;
using Themes::Theme;

namespace {

const char* const CellFailure = "There was an error updating the table cell.";
const char* const TableFailure = "There was an error updating the Table.";

/// The width a text needs in a cell of the grid, in the cell's font and with its padding. Without a screen there
/// are no fonts to measure with, and columns keep their narrowest width.
qreal CellTextWidth(const QString& text)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 0;
    QFont font(Helpers::Fonts::TextFamily());
    font.setPixelSize(int(Theme::TaskTableFontSize()));
    return QFontMetricsF(font).horizontalAdvance(text)
           + 2 * (Theme::TaskTableCellPadding() + Theme::TaskTableCellMargin());
}

/// Sorts by the key; equal keys keep their order. (std::stable_sort's buffer is deprecated.)
template <typename Record>
void SortStably(QList<std::shared_ptr<Record>>& records, int Record::* key)
{
    QList<std::pair<std::shared_ptr<Record>, qsizetype>> placed;
    placed.reserve(records.size());
    for (qsizetype index = 0; index < records.size(); ++index)
        placed.append({records.at(index), index});
    std::ranges::sort(placed, [key](const auto& a, const auto& b) {
        return std::pair((*a.first).*key, a.second) < std::pair((*b.first).*key, b.second);
    });
    for (qsizetype index = 0; index < records.size(); ++index)
        records[index] = placed.at(index).first;
}

/// A row's cells by ColumnIndex; equal indexes keep their stored order.
QList<std::shared_ptr<TableCell>> CellsInOrder(const Models::TableRow& row)
{
    QList<std::shared_ptr<TableCell>> cells;
    for (const auto& cell : row.Cells.value_or(QList<std::shared_ptr<TableCell>>()))
        if (cell)
            cells.append(cell);
    SortStably(cells, &TableCell::ColumnIndex);
    return cells;
}

/// Neither the server nor the device holds the change.
bool IsPutBack(SaveVerdict verdict)
{
    return verdict == SaveVerdict::NotKept || verdict == SaveVerdict::RefusedStoringNothing;
}

/// The server or the device holds the change, and the task is stamped as edited.
bool IsStamped(SaveVerdict verdict)
{
    return verdict == SaveVerdict::Kept || verdict == SaveVerdict::Queued;
}

} // namespace

TableViewModel::TableViewModel(ScreenContext screen, std::shared_ptr<Models::Table> table, bool canEdit,
                               bool canEditDescription, QObject* parent)
    : QObject(parent)
    , _screen(screen)
    , _table(std::move(table))
    , _canEdit(canEdit)
    , _canEditDescription(canEditDescription)
    , _widths(0, CellTextWidth)
{
    Build();
}

TableViewModel::~TableViewModel() = default;

void TableViewModel::Build()
{
    if (_table->UseFormulas)
        _sheet = std::make_unique<TableSheet>();
    QList<std::shared_ptr<Models::TableRow>> rows;
    for (const auto& row : _table->Rows.value_or(QList<std::shared_ptr<Models::TableRow>>()))
        if (row)
            rows.append(row);
    SortStably(rows, &Models::TableRow::RowIndex);

    // The lowest row is the header; the rows above 0 are the data, so a header at 1 or above is both.
    if (!rows.isEmpty()) {
        for (const auto& cell : CellsInOrder(*rows.first())) {
            if (_sheet)
                _sheet->SetHeader(cell->ColumnIndex, cell->CellText);
            _columns.append(cell->CellText);
        }
    }
    QList<QList<TableCellViewModel*>> data;
    qsizetype columns = _columns.size();
    for (const auto& row : rows) {
        if (row->RowIndex <= 0)
            continue;
        QList<TableCellViewModel*> line;
        // A cell takes the grid column of its place in the row, whatever its ColumnIndex says, so that a stray
        // index leaves no hole and no column beyond the grid.
        for (const auto& cell : CellsInOrder(*row)) {
            const bool formula = _sheet && !IsBlank(cell->Formula);
            auto* model = new TableCellViewModel(cell, _canEdit && !formula, int(data.size()), int(line.size()), this);
            if (_sheet)
                _sheet->Add(model, row->RowIndex);
            line.append(model);
        }
        columns = std::max(columns, line.size());
        data.append(line);
    }
    if (_sheet)
        _sheet->Calculate();

    _widths = ColumnWidths(columns, CellTextWidth);
    for (const auto& line : data)
        for (const auto* cell : line)
            if (cell->CellKind() == TableCellViewModel::Kind::Text)
                _widths.Fit(cell->Column(), cell->ShownText());
    // A row shorter than the grid ends in empty places, shown as empty frames.
    QList<QList<TableCellViewModel*>> grid = data;
    for (qsizetype row = 0; row < grid.size(); ++row) {
        auto& line = grid[row];
        while (line.size() < columns) {
            auto place = std::make_shared<TableCell>();
            place->CellType = TableCellType::Dropdown;
            line.append(new TableCellViewModel(place, false, int(row), int(line.size()), this));
        }
    }
    _data = std::move(data);
    _cells = std::make_unique<TableCellsModel>(std::move(grid), int(columns));
}

QString TableViewModel::Description() const
{
    if (_table->TableDescription.trimmed().isEmpty())
        return AppResources::LabelNoTableDescription();
    return _table->TableDescription;
}

void TableViewModel::editDescription()
{
    SafeFireAndForget([](QPointer<TableViewModel> self) -> Async<> {
        if (self)
            co_await self->EditDescriptionAsync();
    }(this));
}

Async<EditOutcome> TableViewModel::EditDescriptionAsync()
{
    if (!_canEditDescription)
        co_return EditOutcome::Unchanged;
    const QPointer<TableViewModel> self(this);
    // The editor opens on the stored description: the placeholder shown for none is no text of the user's.
    const auto answer = co_await _screen.Dialogs.EditTextAsync(_table->TableDescription, AppResources::TitleEdit(),
                                                               AppResources::LabelTableDescription());
    if (!self || !answer || IsSameText(answer->OldTextValue, answer->NewTextValue))
        co_return EditOutcome::Unchanged;
    co_return co_await SetDescriptionAsync(answer->NewTextValue);
}

Async<EditOutcome> TableViewModel::SetDescriptionAsync(QString description)
{
    const auto table = _table;
    if (IsSameText(table->TableDescription, description))
        co_return EditOutcome::Unchanged;
    const QPointer<TableViewModel> self(this);
    const ScreenContext screen = _screen;
    const Models::Table before = *table;
    table->TableDescription = description;
    FieldSave<Models::Table> saving(table, before);
    emit descriptionChanged();

    Client::WriteOrder::Running inFlight = screen.Client.Writes().Begin();
    const SaveVerdict result = co_await RunSaveAsync(
        [screen, table] { return screen.Client.Tables().UpdateTableAsync(table, false); }, TableFailure);
    if (IsPutBack(result))
        saving.PutBack();
    else
        saving.Kept();
    if (self) {
        emit self->descriptionChanged();
        if (IsStamped(result))
            emit self->edited();
    }
    inFlight = {};
    co_await ReportSaveAsync(screen, result);
    co_return OutcomeOf(result);
}

void TableViewModel::EditCell(TableCellViewModel* cell)
{
    SafeFireAndForget([](QPointer<TableViewModel> self, TableCellViewModel* cell) -> Async<> {
        if (self)
            co_await self->EditCellAsync(cell);
    }(this, cell));
}

Async<EditOutcome> TableViewModel::EditCellAsync(TableCellViewModel* cell)
{
    if (!cell->CanEdit())
        co_return EditOutcome::Unchanged;
    const QPointer<TableViewModel> self(this);
    // The editor opens on the stored number whole, in the user's notation and ungrouped, not on the rounded number
    // the grid shows; any other text as it stands.
    const auto number = Formula::ParseNumber(cell->CellText());
    const QString opened = number ? Converters::FormatNumber(*number) : cell->CellText();
    const auto answer = co_await _screen.Dialogs.EditTextAsync(opened, AppResources::TitleEdit(), {});
    if (!self || !answer || IsSameText(answer->OldTextValue, answer->NewTextValue))
        co_return EditOutcome::Unchanged;
    // A number typed in the user's notation is stored in the form every device reads: "12,6" or "۱۲٫۶" as "12.6",
    // so that formulas take it and other devices and the server read the same number.
    const QString typed = Converters::SharedNumberText(answer->NewTextValue);
    co_return co_await self->SetCellTextAsync(cell, typed);
}

Async<EditOutcome> TableViewModel::SetCellTextAsync(TableCellViewModel* cell, QString text)
{
    const auto record = cell->Cell();
    if (!cell->CanEdit() || IsSameText(record->CellText, text))
        co_return EditOutcome::Unchanged;
    const QPointer<TableViewModel> self(this);
    const QPointer<TableCellViewModel> edited(cell);
    const ScreenContext screen = _screen;
    const TableCell before = *record;
    const auto user = screen.SignIn.GetUserInfo();
    const auto now = Models::DateTime::UtcNow();
    record->CellText = text;
    record->LastEdit = now;
    record->LastEditBy = user ? user->Id : QString();

    QList<std::shared_ptr<TableCell>> cells{record};
    QList<QPointer<TableCellViewModel>> recalculated;
    TableSheet::Recalculation change;
    if (_sheet) {
        change = _sheet->Change(cell, text);
        if (change.Circular) {
            // Nothing of the edit reaches the server, where the table would hold a value no formula agrees with.
            _sheet->Undo(cell, before.CellText, change);
            CopyOwnValues(*record, before);
            co_await screen.Dialogs.ShowMessageAsync(AppResources::ErrorChangeNotSaved(), AppResources::TitleError());
            co_return EditOutcome::Restored;
        }
    }
    // The edited cell first, then the formula cells it recalculated.
    std::vector<FieldSave<TableCell>> saves;
    saves.emplace_back(record, before);
    for (const auto& [formulaCell, shown] : change.Changed) {
        const TableCell formulaBefore = *formulaCell->Cell();
        formulaCell->Cell()->CellText = shown;
        formulaCell->Cell()->LastEdit = now;
        formulaCell->Cell()->LastEditBy = record->LastEditBy;
        saves.emplace_back(formulaCell->Cell(), formulaBefore);
        cells.append(formulaCell->Cell());
        recalculated.append(formulaCell);
    }
    const auto announce = [&] {
        if (edited)
            edited->AnnounceText();
        for (const auto& formulaCell : recalculated)
            if (formulaCell)
                formulaCell->AnnounceText();
    };
    announce();

    Client::WriteOrder::Running inFlight = screen.Client.Writes().Begin();
    const SaveVerdict result = co_await RunSaveAsync(
        [screen, cells] { return screen.Client.Tables().UpdateCellsAsync(cells, false); }, CellFailure);
    if (IsPutBack(result)) {
        for (auto& save : saves)
            save.PutBack();
        // The worksheet follows the text the cell holds now: the one last kept, or a later edit's.
        if (self && edited && self->_sheet)
            self->_sheet->Undo(edited, record->CellText, change);
    } else {
        for (auto& save : saves)
            save.Kept();
        if (self) {
            if (self->_sheet)
                self->_sheet->Kept(change);
            QList<TableCellViewModel*> shown;
            if (edited)
                shown.append(edited);
            for (const auto& formulaCell : recalculated)
                if (formulaCell)
                    shown.append(formulaCell);
            self->FitColumns(shown);
        }
    }
    announce();
    if (self && IsStamped(result))
        emit self->edited();
    inFlight = {};
    co_await ReportSaveAsync(screen, result);
    co_return OutcomeOf(result);
}

void TableViewModel::SaveCheckbox(TableCellViewModel* cell, bool checked)
{
    SafeFireAndForget([](QPointer<TableViewModel> self, TableCellViewModel* cell, bool checked) -> Async<> {
        if (self)
            co_await self->SetCheckboxValueAsync(cell, checked);
    }(this, cell, checked));
}

Async<EditOutcome> TableViewModel::SetCheckboxValueAsync(TableCellViewModel* cell, bool checked)
{
    const auto record = cell->Cell();
    if (!cell->CanEdit() || record->CheckboxValue == checked)
        co_return EditOutcome::Unchanged;
    const QPointer<TableViewModel> self(this);
    const QPointer<TableCellViewModel> edited(cell);
    const ScreenContext screen = _screen;
    const TableCell before = *record;
    const auto user = screen.SignIn.GetUserInfo();
    record->CheckboxValue = checked;
    record->LastEdit = Models::DateTime::UtcNow();
    record->LastEditBy = user ? user->Id : QString();
    FieldSave<TableCell> saving(record, before);
    cell->AnnounceCheckbox();

    Client::WriteOrder::Running inFlight = screen.Client.Writes().Begin();
    const SaveVerdict result = co_await RunSaveAsync(
        [screen, record] { return screen.Client.Tables().UpdateCellsAsync({record}, false); }, CellFailure);
    if (IsPutBack(result))
        saving.PutBack();
    else
        saving.Kept();
    // The check box shows the stored state again after a refusal, whatever the user's tap made of it.
    if (edited)
        edited->AnnounceCheckbox();
    if (self && IsStamped(result))
        emit self->edited();
    inFlight = {};
    co_await ReportSaveAsync(screen, result);
    co_return OutcomeOf(result);
}

EditOutcome TableViewModel::OutcomeOf(SaveVerdict verdict)
{
    switch (verdict) {
    case SaveVerdict::Kept:
        return EditOutcome::Saved;
    case SaveVerdict::Queued:
        return EditOutcome::Queued;
    default:
        return EditOutcome::Restored;
    }
}

void TableViewModel::FitColumns(const QList<TableCellViewModel*>& cells)
{
    bool grew = false;
    for (const auto* cell : cells)
        grew = _widths.Fit(cell->Column(), cell->ShownText()) || grew;
    if (grew)
        emit columnWidthsChanged();
}

} // namespace Vontarel::ViewModels
