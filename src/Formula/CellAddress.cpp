/*
 * Converts between cell names such as "B3" and 1-based row and column numbers, and orders the
 * corners of a range. Parse reads letters through ColumnNumber and returns nothing for a text that
 * is not wholly an address.
 */
#include "Formula/CellAddress.h"

#include <algorithm>

namespace Vontarel::Formula {

QString ColumnName(int column)
{
    QString letters;
    // Letters count from 1 with no zero digit, hence the - 1 in both places: 28 gives B, then 1
    // gives A, so "AB".
    for (; column > 0; column = (column - 1) / 26)
        letters.prepend(QChar(u'A' + (column - 1) % 26));
    return letters;
}

int ColumnNumber(QStringView letters)
{
    // Three letters reach at most ZZZ, which also keeps the sum below small.
    if (letters.isEmpty() || letters.size() > 3)
        return 0;
    int column = 0;
    for (const QChar c : letters) {
        const QChar upper = c.toUpper();
        if (upper < u'A' || upper > u'Z')
            return 0;
        column = column * 26 + (upper.unicode() - u'A' + 1);
    }
    return column;
}

QString CellAddress::Name() const
{
    return ColumnName(column) + QString::number(row);
}

std::optional<CellAddress> CellAddress::Parse(QStringView text)
{
    qsizetype at = 0;
    const auto skipDollar = [&] {
        if (at < text.size() && text[at] == u'$')
            ++at;
    };
    skipDollar();
    const qsizetype lettersStart = at;
    // Only ASCII letters pass, since toUpper would turn some others, such as the long s, into A to
    // Z.
    while (at < text.size() && text[at].isLetter() && text[at].unicode() < 128)
        ++at;
    const int column = ColumnNumber(text.mid(lettersStart, at - lettersStart));
    skipDollar();
    const QStringView digits = text.mid(at);
    // Seven digits always fit an int; IsValid then checks the row limit. "B0" and "B03" are
    // refused.
    if (column == 0 || digits.isEmpty() || digits.size() > 7 || digits.front() == u'0'
        || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const CellAddress cell{digits.toInt(), column};
    if (!cell.IsValid())
        return std::nullopt;
    return cell;
}

CellRange CellRange::Between(CellAddress a, CellAddress b)
{
    return {{std::min(a.row, b.row), std::min(a.column, b.column)},
            {std::max(a.row, b.row), std::max(a.column, b.column)}};
}

bool CellRange::Contains(CellAddress cell) const
{
    return cell.row >= first.row && cell.row <= last.row && cell.column >= first.column && cell.column <= last.column;
}

} // namespace Vontarel::Formula
