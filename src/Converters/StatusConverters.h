#pragma once

// How a status or a degree of completion shows: its colour and its text. A status arrives as the member's name
// ("InProgress"), as the words shown for it ("In Progress") or as its number, and all three mean the same member.

#include <QColor>
#include <QString>

namespace Vontarel::Converters {

QColor TaskStatusToColor(const QString& status);
QColor TaskStatusToTextColor(const QString& status);
QString TaskStatusToText(const QString& status);

/// The colour of an issue by its owner status.
QColor IssueStatusRespondentColor(const QString& status);

/// Red when nothing is done, green when all is, yellow in between (and beyond).
QColor PercentCompleteToColor(double fraction);
QColor PercentCompleteToTextColor(double fraction);

/// A table cell with a formula stands out from one that holds a plain value.
QColor CellFormulaToBackgroundColor(const QString& formula);
bool CheckBoxCellToVisible(const QString& cellType);

/// The font size of a row of the systems tree by its kind: 2, a sub-system, is the smaller.
qreal ItemTypeFontSize(int itemType);

} // namespace Vontarel::Converters
