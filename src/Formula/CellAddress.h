#pragma once

#include <QString>

#include <compare>
#include <functional>
#include <optional>

namespace Vontarel::Formula {

/// A cell of the worksheet, 1-based. Columns run from A to ZZZ and rows to 1,048,576, the sheet a stored xlsx
/// formula can name; a reference beyond is one we cannot evaluate.
struct CellAddress
{
    static constexpr int MaxRow = 1'048'576;
    static constexpr int MaxColumn = 18'278; // ZZZ

    int row = 1;
    int column = 1;

    bool IsValid() const { return row >= 1 && row <= MaxRow && column >= 1 && column <= MaxColumn; }
    auto operator<=>(const CellAddress&) const = default;

    /// "B3"; the column letters as spreadsheets write them.
    QString Name() const;

    /// Reads "B3", "$b$3" or "AA10"; nothing when it is no address within the sheet.
    static std::optional<CellAddress> Parse(QStringView text);
};

/// For hashed look-ups of cells, which keep a recalculation linear in the formulas it reaches.
struct CellAddressHash
{
    size_t operator()(CellAddress cell) const noexcept
    {
        return std::hash<long long>()((static_cast<long long>(cell.row) << 20) | cell.column);
    }
};

/// "A", "Z", "AA" ... for 1, 26, 27 ...
QString ColumnName(int column);

/// The column number of letters in any case, or 0 when they name none within the sheet.
int ColumnNumber(QStringView letters);

/// The rectangle between two cells, whichever corners they are.
struct CellRange
{
    CellAddress first;
    CellAddress last;

    static CellRange Between(CellAddress a, CellAddress b);

    int Rows() const { return last.row - first.row + 1; }
    int Columns() const { return last.column - first.column + 1; }
    qint64 Size() const { return qint64(Rows()) * Columns(); }
    bool Contains(CellAddress cell) const;
    bool operator==(const CellRange&) const = default;
};

} // namespace Vontarel::Formula
