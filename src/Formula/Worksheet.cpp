#include "Formula/Worksheet.h"

#include "Formula/Evaluator.h"
#include "Formula/NumberText.h"
#include "Formula/Parser.h"

#include <deque>
#include <set>

namespace Vontarel::Formula {

namespace {

void CollectReads(const Expression& expression, std::vector<CellRange>& reads)
{
    if (expression.kind == Expression::Kind::Range)
        reads.push_back(expression.range);
    for (const Expression& operand : expression.operands)
        CollectReads(operand, reads);
}

} // namespace

QString CellResult::Text() const
{
    return ValueText(value);
}

class Worksheet::Reader : public CellReader
{
public:
    explicit Reader(const Worksheet& sheet)
        : _sheet(sheet)
    {
    }

    Value Read(CellAddress address) const override
    {
        const auto found = _sheet._cells.find(address);
        if (found == _sheet._cells.end())
            return {};
        const Cell& cell = found->second;
        if (!cell.isFormula)
            return cell.value;
        if (!cell.result.IsEvaluated())
            throw Unevaluable(Gap::Dependency, QStringLiteral("Reads %1, which has no result.").arg(address.Name()));
        return cell.result.value;
    }

private:
    const Worksheet& _sheet;
};

void Worksheet::SetValue(CellAddress cell, Value value)
{
    Cell& entry = _cells[cell];
    entry = Cell{};
    entry.result.value = value;
    entry.value = std::move(value);
}

void Worksheet::SetFormula(CellAddress cell, const QString& formula)
{
    Cell& entry = _cells[cell];
    entry = Cell{};
    entry.isFormula = true;
    try {
        entry.expression = ParseFormula(formula);
        CollectReads(*entry.expression, entry.reads);
        entry.result = {{}, Gap::Dependency, QStringLiteral("Not calculated yet.")};
    } catch (const Unevaluable& gap) {
        entry.result = {{}, gap.Kind(), gap.Message()};
    }
}

void Worksheet::Clear(CellAddress cell)
{
    _cells.erase(cell);
}

bool Worksheet::IsFormula(CellAddress cell) const
{
    const auto found = _cells.find(cell);
    return found != _cells.end() && found->second.isFormula;
}

CellResult Worksheet::Result(CellAddress cell) const
{
    const auto found = _cells.find(cell);
    return found == _cells.end() ? CellResult{} : found->second.result;
}

bool Worksheet::Reads(const Cell& formula, CellAddress cell) const
{
    return std::any_of(formula.reads.begin(), formula.reads.end(),
                       [cell](const CellRange& range) { return range.Contains(cell); });
}

void Worksheet::RecalculateAll()
{
    std::vector<CellAddress> formulas;
    for (const auto& [address, cell] : _cells)
        if (cell.isFormula)
            formulas.push_back(address);
    Calculate(formulas);
}

std::vector<CellAddress> Worksheet::Recalculate(CellAddress changed)
{
    std::set<CellAddress> affected;
    if (IsFormula(changed))
        affected.insert(changed);
    std::deque<CellAddress> queue{changed};
    while (!queue.empty()) {
        const CellAddress cell = queue.front();
        queue.pop_front();
        for (const auto& [address, entry] : _cells) {
            if (entry.isFormula && !affected.contains(address) && Reads(entry, cell)) {
                affected.insert(address);
                queue.push_back(address);
            }
        }
    }
    const std::vector<CellAddress> formulas(affected.begin(), affected.end());
    Calculate(formulas);
    return formulas;
}

// The formulas in an order where each comes after the formulas it reads; those left over lie on or behind a cycle.
void Worksheet::Calculate(const std::vector<CellAddress>& formulas)
{
    std::map<CellAddress, int> waiting;
    std::map<CellAddress, std::vector<CellAddress>> readers;
    for (const CellAddress& formula : formulas) {
        int& count = waiting[formula];
        for (const CellAddress& other : formulas) {
            if (Reads(_cells.at(formula), other)) {
                ++count;
                readers[other].push_back(formula);
            }
        }
    }
    std::deque<CellAddress> ready;
    for (const auto& [formula, count] : waiting)
        if (count == 0)
            ready.push_back(formula);
    const Reader reader(*this);
    while (!ready.empty()) {
        const CellAddress address = ready.front();
        ready.pop_front();
        waiting.erase(address);
        Cell& cell = _cells.at(address);
        if (cell.expression) {
            try {
                cell.result = {Evaluator(reader).Evaluate(*cell.expression), std::nullopt, {}};
            } catch (const Unevaluable& gap) {
                cell.result = {{}, gap.Kind(), gap.Message()};
            }
        }
        for (const CellAddress& next : readers[address])
            if (--waiting[next] == 0)
                ready.push_back(next);
    }
    for (const auto& [address, count] : waiting)
        _cells.at(address).result
            = {{}, Gap::Circular, QStringLiteral("%1 is on or behind a circular reference.").arg(address.Name())};
}

} // namespace Vontarel::Formula
