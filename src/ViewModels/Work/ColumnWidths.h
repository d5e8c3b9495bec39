#pragma once
// The widths of a task table's columns. Every column starts at its narrowest and widens to fit the longest text
// shown in it, up to a limit beyond which a text wraps onto more lines; a column never narrows, so a grid does not
// jump about as cells are edited. A header never widens its column: a long one wraps instead.
#include <QList>
#include <QString>

#include <functional>

namespace Vontarel::ViewModels {

class ColumnWidths
{
public:
    static constexpr qreal Narrowest = 100;
    static constexpr qreal Widest = 350;

    /// `measure` gives the width a text needs in a cell, padding included.
    ColumnWidths(qsizetype columns, std::function<qreal(const QString&)> measure);

    const QList<qreal>& Widths() const { return _widths; }
    /// Widens the column to fit `text`; true when it grew. A blank text, or a column beyond the grid, changes
    /// nothing.
    bool Fit(qsizetype column, const QString& text);

private:
    QList<qreal> _widths;
    std::function<qreal(const QString&)> _measure;
};

} // namespace Vontarel::ViewModels
