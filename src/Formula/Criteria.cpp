/*
 * Turns a criterion into a test and an operand once, then checks cells against them. The
 * constructor splits off a leading comparison sign and gives the rest the kind it reads as:
 * number, logical or text. Matches handles a blank operand first, then equality, where texts go
 * through the wildcards, and last the order tests.
 */
#include "Formula/Criteria.h"

#include "Formula/Coercion.h"
#include "Formula/NumberText.h"
#include "Formula/Operand.h"

namespace Vontarel::Formula {

bool MatchesWildcards(QStringView pattern, QStringView text)
{
    // Greedy matching that remembers the last "*" and retries one character further on a mismatch.
    qsizetype p = 0;
    qsizetype t = 0;
    qsizetype star = -1;
    qsizetype resume = 0;
    while (t < text.size()) {
        // A "~" before anything but "*", "?" or "~" is an ordinary character.
        const bool escaped = p + 1 < pattern.size() && pattern[p] == u'~'
                             && (pattern[p + 1] == u'*' || pattern[p + 1] == u'?' || pattern[p + 1] == u'~');
        if (p < pattern.size() && !escaped && pattern[p] == u'*') {
            star = ++p;
            resume = t;
        } else if (p < pattern.size()
                   && ((!escaped && pattern[p] == u'?')
                       || QStringView(pattern.mid(escaped ? p + 1 : p, 1)).compare(text.mid(t, 1), Qt::CaseInsensitive)
                              == 0)) {
            p += escaped ? 2 : 1;
            ++t;
        } else if (star >= 0) {
            // Gives the last "*" one more character and starts again behind it. With "*ab" on
            // "aab", the second "a" fails against "b", so p returns to 1 and t to 1, and "ab" then
            // matches.
            p = star;
            t = ++resume;
        } else {
            return false;
        }
    }
    // Stars left at the end match an empty run, so "ab*" takes "ab".
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

Criterion::Criterion(const Value& criterion)
{
    if (criterion.IsError())
        throw SpreadsheetError{criterion.Error()};
    // The test stays Equal here. An empty criterion looks for 0, not for blank cells.
    if (!criterion.IsText()) {
        _operand = criterion.IsEmpty() ? Value(0.0) : criterion;
        return;
    }
    // The two-character signs must stand first: with "<" ahead of "<=", the criterion "<=5" would
    // become Less with the text "=5".
    static const std::pair<QStringView, Test> prefixes[] = {
        {u"<=", Test::LessEqual}, {u">=", Test::GreaterEqual}, {u"<>", Test::NotEqual},
        {u"<", Test::Less},       {u">", Test::Greater},       {u"=", Test::Equal},
    };
    QStringView rest = criterion.Text();
    for (const auto& [prefix, test] : prefixes) {
        if (rest.startsWith(prefix)) {
            _test = test;
            rest = rest.mid(prefix.size());
            break;
        }
    }
    if (const auto number = ParseNumber(rest))
        _operand = *number;
    else if (rest.compare(u"TRUE", Qt::CaseInsensitive) == 0 || rest.compare(u"FALSE", Qt::CaseInsensitive) == 0)
        _operand = rest.compare(u"TRUE", Qt::CaseInsensitive) == 0;
    else
        _operand = rest.toString();
}

bool Criterion::Matches(const Value& cell) const
{
    if (_operand.IsText() && _operand.Text().isEmpty()) {
        // "" and "=" ask for blank cells, "<>" for any that is not empty.
        const bool blank = cell.IsEmpty() || (cell.IsText() && cell.Text().isEmpty());
        if (_test == Test::Equal)
            return blank;
        // A cell holding the text "" is not empty, so it meets both "=" and "<>".
        if (_test == Test::NotEqual)
            return !cell.IsEmpty();
        return false;
    }
    const bool equal = [&] {
        // Errors equal nothing, which also keeps them from Compare, where they would throw. Since
        // NotEqual is the plain opposite, "<>5" takes error cells and empty cells.
        if (cell.IsError() || cell.IsEmpty())
            return false;
        if (_operand.IsText())
            return cell.IsText() && MatchesWildcards(_operand.Text(), cell.Text());
        // A text cell "5" equals the criterion 5, but the order tests below do not convert: ">5"
        // passes over the text "7".
        if (_operand.IsNumber() && cell.IsText()) {
            const auto number = ParseNumber(cell.Text());
            return number && ApproximatelyEqual(*number, _operand.Number());
        }
        return (cell.IsNumber() == _operand.IsNumber() && cell.IsLogical() == _operand.IsLogical())
               && Compare(cell, _operand) == 0;
    }();
    switch (_test) {
    case Test::Equal:
        return equal;
    case Test::NotEqual:
        return !equal;
    default:
        break;
    }
    // Order tests compare like with like: numbers with numbers, texts with texts.
    const bool sameKind = (cell.IsNumber() && _operand.IsNumber()) || (cell.IsText() && _operand.IsText())
                          || (cell.IsLogical() && _operand.IsLogical());
    if (!sameKind)
        return false;
    const int order = Compare(cell, _operand);
    switch (_test) {
    case Test::Less:
        return order < 0;
    case Test::LessEqual:
        return order <= 0;
    case Test::Greater:
        return order > 0;
    case Test::GreaterEqual:
        return order >= 0;
    default:
        return false;
    }
}

} // namespace Vontarel::Formula
