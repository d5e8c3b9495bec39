#pragma once
// One cell of a task table: its record, where it stands in the grid, what it shows and whether the user may change
// it. A formula cell of a table that uses formulas is never editable: its value follows the cells it reads. The
// cell's table does the saving, since a number typed here may change the table's formula cells as well.
#include "Models/Records.h"

#include <QObject>
#include <QtQmlIntegration>

#include <memory>

namespace Vontarel::ViewModels {

class TableViewModel;

class TableCellViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the cell's table")
    Q_PROPERTY(Kind kind READ CellKind CONSTANT)
    Q_PROPERTY(QString name READ Name CONSTANT)
    Q_PROPERTY(bool canEdit READ CanEdit CONSTANT)
    Q_PROPERTY(bool isFormula READ IsFormula CONSTANT)
    Q_PROPERTY(QString cellText READ CellText NOTIFY cellTextChanged)
    Q_PROPERTY(QString shownText READ ShownText NOTIFY cellTextChanged)
    Q_PROPERTY(bool checked READ CheckboxValue NOTIFY checkboxValueChanged)

public:
    /// How the grid shows the cell. A drop-down cell keeps its value on the server and shows an empty frame here.
    enum class Kind { Text, Checkbox, Other };
    Q_ENUM(Kind)

    /// `row` and `column` place the cell in the grid, the header row not counted.
    TableCellViewModel(std::shared_ptr<Models::TableCell> cell, bool canEdit, int row, int column,
                       TableViewModel* table);

    const std::shared_ptr<Models::TableCell>& Cell() const { return _cell; }
    Kind CellKind() const;
    int Row() const { return _row; }
    int Column() const { return _column; }
    /// The cell's place as a spreadsheet names it, "C2": the header row is row 1.
    QString Name() const;
    bool CanEdit() const { return _canEdit; }
    /// Whether the cell holds a formula; it then stands on the formula colour.
    bool IsFormula() const;
    QString CellText() const { return _cell->CellText; }
    /// "----" for an empty cell, a number with its thousands grouped and at most three decimals, any other text
    /// as it stands.
    QString ShownText() const;
    bool CheckboxValue() const { return _cell->CheckboxValue; }

    /// Opens the text editor on the cell's stored text and saves the answer; nothing for a cell the user may not
    /// edit.
    Q_INVOKABLE void edit();
    /// Saves the other state of the check box; nothing for a cell the user may not edit.
    Q_INVOKABLE void toggle();

    /// The record changed in place: announces it to the grid.
    void AnnounceText() { emit cellTextChanged(); }
    void AnnounceCheckbox() { emit checkboxValueChanged(); }

signals:
    void cellTextChanged();
    void checkboxValueChanged();

private:
    std::shared_ptr<Models::TableCell> _cell;
    bool _canEdit = false;
    int _row = 0;
    int _column = 0;
    TableViewModel* _table = nullptr;
};

} // namespace Vontarel::ViewModels
