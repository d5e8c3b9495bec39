#include "Formula/Worksheet.h"

#include "Formula/Evaluator.h"
#include "Formula/NumberText.h"
#include "Formula/Parser.h"

#include <algorithm>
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
    if (entry.isFormula)
        _readers.reset();
    entry = Cell{};
    entry.result.value = value;
    entry.value = std::move(value);
}

void Worksheet::SetFormula(CellAddress cell, const QString& formula)
{
    _readers.reset();
    Cell& entry = _cells[cell];
    entry = Cell{};
    entry.isFormula = true;
    try {
        entry.expression = ParseFormula(formula);
        CollectReads(*entry.expression, entry.reads);
        entry.result = {{}, Gap::Dependency, QStringLiteral("Not calculated yet.")};
        entry.pending = true;
    } catch (const Unevaluable& gap) {
        entry.result = {{}, gap.Kind(), gap.Message()};
    }
}

void Worksheet::Clear(CellAddress cell)
{
    if (IsFormula(cell))
        _readers.reset();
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

const Worksheet::Readers& Worksheet::FormulaReaders() const
{
    if (_readers)
        return *_readers;
    std::vector<CellAddress> formulas; // in sheet order
    for (const auto& [address, cell] : _cells)
        if (cell.isFormula)
            formulas.push_back(address);
    std::ranges::sort(formulas);
    // Only the formulas in the rows of a range can lie inside it, so a chain of thousands stays linear.
    Readers readers;
    for (const CellAddress& formula : formulas) {
        for (const CellRange& range : _cells.at(formula).reads) {
            const auto end = std::upper_bound(formulas.begin(), formulas.end(),
                                              CellAddress{range.last.row, CellAddress::MaxColumn});
            for (auto read = std::lower_bound(formulas.begin(), formulas.end(), CellAddress{range.first.row, 1});
                 read != end; ++read)
                if (range.Contains(*read))
                    readers[*read].push_back(formula);
        }
    }
    return _readers.emplace(std::move(readers));
}

void Worksheet::RecalculateAll()
{
    std::vector<CellAddress> formulas;
    for (const auto& [address, cell] : _cells)
        if (cell.isFormula)
            formulas.push_back(address);
    std::ranges::sort(formulas);
    Calculate(formulas, FormulaReaders());
}

std::vector<CellAddress> Worksheet::Recalculate(CellAddress changed)
{
    const Readers& readers = FormulaReaders();
    std::unordered_set<CellAddress, CellAddressHash> seen;
    std::vector<CellAddress> affected; // also the queue of the search: what follows `next` is still to be visited
    const auto add = [&](CellAddress formula) {
        if (seen.insert(formula).second)
            affected.push_back(formula);
    };
    if (IsFormula(changed))
        add(changed);
    for (const auto& [address, cell] : _cells)
        if (cell.pending || (cell.isFormula && Reads(cell, changed)))
            add(address);
    for (std::size_t next = 0; next < affected.size(); ++next)
        if (const auto found = readers.find(affected[next]); found != readers.end())
            for (const CellAddress& reader : found->second)
                add(reader);
    // A chain is found in sheet order already, and need not be sorted again.
    if (!std::ranges::is_sorted(affected))
        std::ranges::sort(affected);
    return Calculate(affected, readers);
}

// The formulas in an order where each comes after the formulas it reads; those left over lie on or behind a cycle.
// Each formula counts in its own cell how many of the formulas it reads are still to be calculated, so that a long
// chain allocates nothing per formula.
std::vector<CellAddress> Worksheet::Calculate(const std::vector<CellAddress>& formulas, const Readers& readers)
{
    std::vector<Cell*> cells;
    cells.reserve(formulas.size());
    for (const CellAddress& formula : formulas) {
        cells.push_back(&_cells.at(formula));
        cells.back()->waiting = 0;
    }
    const auto readersOf = [&](CellAddress formula) -> const std::vector<CellAddress>* {
        const auto found = readers.find(formula);
        return found == readers.end() ? nullptr : &found->second;
    };
    const auto calculating = [&](CellAddress address) -> Cell* {
        const auto found = _cells.find(address);
        return found != _cells.end() && found->second.waiting != NotCalculating ? &found->second : nullptr;
    };
    for (const CellAddress& formula : formulas)
        if (const auto* next = readersOf(formula))
            for (const CellAddress& reader : *next)
                if (Cell* cell = calculating(reader))
                    ++cell->waiting;
    std::vector<CellAddress> ready;
    for (std::size_t index = 0; index < formulas.size(); ++index)
        if (cells[index]->waiting == 0)
            ready.push_back(formulas[index]);
    const Reader reader(*this);
    std::vector<CellAddress> order;
    order.reserve(formulas.size());
    for (std::size_t head = 0; head < ready.size(); ++head) {
        const CellAddress address = ready[head];
        order.push_back(address);
        Cell& cell = _cells.at(address);
        cell.waiting = NotCalculating;
        cell.pending = false;
        if (cell.expression) {
            try {
                cell.result = {Evaluator(reader).Evaluate(*cell.expression), std::nullopt, {}};
            } catch (const Unevaluable& gap) {
                cell.result = {{}, gap.Kind(), gap.Message()};
            }
        }
        if (const auto* next = readersOf(address))
            for (const CellAddress& reader : *next)
                if (Cell* waiting = calculating(reader); waiting && --waiting->waiting == 0)
                    ready.push_back(reader);
    }
    for (std::size_t index = 0; index < formulas.size(); ++index) {
        Cell& cell = *cells[index];
        if (cell.waiting == NotCalculating)
            continue;
        cell.waiting = NotCalculating;
        cell.pending = false;
        cell.result = {
            {}, Gap::Circular, QStringLiteral("%1 is on or behind a circular reference.").arg(formulas[index].Name())};
        order.push_back(formulas[index]);
    }
    return order;
}

} // namespace Vontarel::Formula
