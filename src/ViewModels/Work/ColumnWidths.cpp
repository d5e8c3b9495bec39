/*
 * Keeps one width per column and raises it, up to a cap, as texts are measured.
 */
#include "ViewModels/Work/ColumnWidths.h"

#include "Core/Text.h"

#include <algorithm>

namespace Vontarel::ViewModels {

ColumnWidths::ColumnWidths(qsizetype columns, std::function<qreal(const QString&)> measure)
    : _widths(columns, Narrowest)
    , _measure(std::move(measure))
{
}

bool ColumnWidths::Fit(qsizetype column, const QString& text)
{
    // A column already at 350 skips the measuring, as no text could widen it.
    if (column < 0 || column >= _widths.size() || IsBlank(text) || _widths[column] >= Widest)
        return false;
    // A text needing 420 gives 350.
    const qreal needed = std::min(Widest, _measure(text));
    if (needed <= _widths[column])
        return false;
    _widths[column] = needed;
    return true;
}

} // namespace Vontarel::ViewModels
