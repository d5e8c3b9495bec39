#pragma once
// One table of a task, as its details page shows and edits it: the description, the header and the data rows,
// each cell with its own right. Where the table uses formulas, a saved number recalculates the formula cells,
// which are saved with it. Every kept save is announced by `edited`, after which the task's page stamps the task.
//
// Edits are optimistic: the record shows the new value at once, and a save that is not kept puts back everything
// the edit changed (the cell, its stamps, the formula cells it recalculated and the worksheet), as every field
// save does: the value last kept, where no later edit has changed it since. So a later edit computes from what the
// server or the device holds. Only a refused sign-in keeps the change, which the device has queued.
#include "Models/Records.h"
#include "ViewModels/Shared/FieldEdit.h"
#include "ViewModels/Shared/ScreenContext.h"
#include "ViewModels/Work/ColumnWidths.h"
#include "ViewModels/Work/TableCellViewModel.h"
#include "ViewModels/Work/TableCellsModel.h"

#include <QObject>
#include <QtQmlIntegration>

#include <memory>

namespace Vontarel::ViewModels {

class TableSheet;

class TableViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the task's details")
    Q_PROPERTY(QString description READ Description NOTIFY descriptionChanged)
    Q_PROPERTY(bool canEditDescription READ CanEditDescription CONSTANT)
    Q_PROPERTY(QStringList columns READ Columns CONSTANT)
    Q_PROPERTY(QList<qreal> columnWidths READ ColumnWidthList NOTIFY columnWidthsChanged)
    Q_PROPERTY(Vontarel::ViewModels::TableCellsModel* cells READ Cells CONSTANT)

public:
    /// `canEdit` is the user's right over the cells of the task's tables, worked out once for all of them. The
    /// description has a right of its own, which a guest may lack while editing the cells of a task assigned to
    /// them.
    TableViewModel(ScreenContext screen, std::shared_ptr<Models::Table> table, bool canEdit, bool canEditDescription,
                   QObject* parent = nullptr);
    ~TableViewModel() override;

    const std::shared_ptr<Models::Table>& Table() const { return _table; }
    bool CanEdit() const { return _canEdit; }
    bool CanEditDescription() const { return _canEditDescription; }
    /// The table's description, or "[No Table Description]" when it has none.
    QString Description() const;
    /// The header texts: the row with the lowest RowIndex, its cells by ColumnIndex.
    QStringList Columns() const { return _columns; }
    /// The rows whose RowIndex is above 0, in that order, each with its cells by ColumnIndex.
    const QList<QList<TableCellViewModel*>>& Data() const { return _data; }
    TableCellsModel* Cells() { return _cells.get(); }
    QList<qreal> ColumnWidthList() const { return _widths.Widths(); }

    /// Opens the text editor on the description and saves the answer; nothing for a user who may not edit it.
    Q_INVOKABLE void editDescription();
    Async<EditOutcome> EditDescriptionAsync();
    Async<EditOutcome> SetDescriptionAsync(QString description);

    /// Opens the text editor on the cell's stored text and saves the answer.
    void EditCell(TableCellViewModel* cell);
    Async<EditOutcome> EditCellAsync(TableCellViewModel* cell);
    /// Saves a new text of the cell, with the formula cells that a number recalculates, in one request; nothing for
    /// a cell the user may not edit.
    Async<EditOutcome> SetCellTextAsync(TableCellViewModel* cell, QString text);
    void SaveCheckbox(TableCellViewModel* cell, bool checked);
    /// Saves the check box alone: its state takes no part in formulas.
    Async<EditOutcome> SetCheckboxValueAsync(TableCellViewModel* cell, bool checked);

signals:
    void descriptionChanged();
    void columnWidthsChanged();
    /// A save of the description, a cell or a check box was kept. Emitted while the save still counts as a write in
    /// flight, so that a write the receiver starts at once (the task's stamp) belongs to the same change, which the
    /// end of a session waits for whole.
    void edited();

private:
    void Build();
    static EditOutcome OutcomeOf(SaveVerdict verdict);
    void FitColumns(const QList<TableCellViewModel*>& cells);

    ScreenContext _screen;
    std::shared_ptr<Models::Table> _table;
    bool _canEdit = false;
    bool _canEditDescription = false;
    QStringList _columns;
    QList<QList<TableCellViewModel*>> _data;
    std::unique_ptr<TableCellsModel> _cells;
    std::unique_ptr<TableSheet> _sheet; ///< only in a table that uses formulas
    ColumnWidths _widths;
};

} // namespace Vontarel::ViewModels
