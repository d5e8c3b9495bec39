#include "Formula/Worksheet.h"

#include "Formula/Evaluator.h"
#include "Formula/NumberText.h"
#include "Formula/Parser.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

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
        const Cell* cell = _sheet.Find(address);
        if (!cell)
            return {};
        if (!cell->isFormula)
            return cell->value;
        if (!cell->result.IsEvaluated())
            throw Unevaluable(Gap::Dependency, QStringLiteral("Reads %1, which has no result.").arg(address.Name()));
        return cell->result.value;
    }

    CellAddress Extent() const override { return _sheet._extent; }

private:
    const Worksheet& _sheet;
};

std::size_t Worksheet::SlotIndex::Home(CellAddress address) const
{
    // Rows and columns are small numbers: mixed, so that neighbouring cells spread over the table.
    const auto key = (std::uint64_t(address.row) << 20) ^ std::uint64_t(address.column);
    return std::size_t((key * 0x9E3779B97F4A7C15ULL) >> 32) & (_entries.size() - 1);
}

Worksheet::Slot Worksheet::SlotIndex::Find(CellAddress address) const
{
    if (_entries.empty())
        return -1;
    for (std::size_t at = Home(address);; at = (at + 1) & (_entries.size() - 1)) {
        const Entry& entry = _entries[at];
        if (entry.slot < 0 || entry.address == address)
            return entry.slot;
    }
}

Worksheet::Slot Worksheet::SlotIndex::Insert(CellAddress address, Slot next)
{
    if (const Slot found = Find(address); found >= 0)
        return found;
    // At most half full, so that a probe ends soon.
    if (2 * (_count + 1) > _entries.size()) {
        std::vector<Entry> old
            = std::exchange(_entries, std::vector<Entry>(std::max<std::size_t>(16, 2 * _entries.size())));
        _count = 0;
        for (const Entry& entry : old)
            if (entry.slot >= 0)
                Insert(entry.address, entry.slot);
    }
    std::size_t at = Home(address);
    while (_entries[at].slot >= 0)
        at = (at + 1) & (_entries.size() - 1);
    _entries[at] = {address, next};
    ++_count;
    return next;
}

Worksheet::Cell& Worksheet::Enter(CellAddress address)
{
    const Slot slot = _slots.Insert(address, Slot(_cells.size()));
    if (slot == Slot(_cells.size())) {
        // The formulas whose ranges hold the new cell read it from now on.
        _cells.push_back(Cell{.address = address});
        _extent = {std::max(_extent.row, address.row), std::max(_extent.column, address.column)};
        _readers.reset();
    }
    Cell& cell = _cells[slot];
    if (cell.isFormula)
        _readers.reset();
    cell = Cell{.address = address};
    return cell;
}

const Worksheet::Cell* Worksheet::Find(CellAddress address) const
{
    const Slot slot = _slots.Find(address);
    return slot < 0 ? nullptr : &_cells[slot];
}

void Worksheet::SetValue(CellAddress cell, Value value)
{
    Cell& entry = Enter(cell);
    entry.result.value = value;
    entry.value = std::move(value);
}

void Worksheet::SetFormula(CellAddress cell, const QString& formula)
{
    Cell& entry = Enter(cell);
    _readers.reset();
    entry.isFormula = true;
    try {
        entry.expression = ParseFormula(formula);
        CollectReads(*entry.expression, entry.reads);
        entry.result = {{}, Gap::Dependency, QStringLiteral("Not calculated yet.")};
        entry.pending = true;
        _pending = true;
    } catch (const Unevaluable& gap) {
        entry.result = {{}, gap.Kind(), gap.Message()};
    }
}

void Worksheet::Clear(CellAddress cell)
{
    // The slot stays, empty: a cleared cell reads as one never set.
    if (_slots.Find(cell) >= 0)
        Enter(cell);
}

bool Worksheet::IsFormula(CellAddress cell) const
{
    const Cell* found = Find(cell);
    return found && found->isFormula;
}

const CellResult& Worksheet::Result(CellAddress cell) const
{
    static const CellResult none;
    const Cell* found = Find(cell);
    return found ? found->result : none;
}

bool Worksheet::Reads(const Cell& formula, CellAddress cell)
{
    return std::any_of(formula.reads.begin(), formula.reads.end(),
                       [cell](const CellRange& range) { return range.Contains(cell); });
}

void Worksheet::SortInSheetOrder(std::vector<Slot>& formulas) const
{
    const auto address = [this](Slot slot) { return _cells[slot].address; };
    // A chain is found in sheet order already, and need not be sorted again.
    if (!std::ranges::is_sorted(formulas, std::ranges::less{}, address))
        std::ranges::sort(formulas, std::ranges::less{}, address);
}

std::vector<Worksheet::Slot> Worksheet::Formulas() const
{
    std::vector<Slot> formulas;
    for (Slot slot = 0; slot < Slot(_cells.size()); ++slot)
        if (_cells[slot].isFormula)
            formulas.push_back(slot);
    SortInSheetOrder(formulas);
    return formulas;
}

const Worksheet::Readers& Worksheet::FormulaReaders() const
{
    if (_readers)
        return *_readers;
    std::vector<Slot> cells(_cells.size()); // every cell, in sheet order
    std::iota(cells.begin(), cells.end(), 0);
    SortInSheetOrder(cells);
    const auto address = [this](Slot slot) { return _cells[slot].address; };
    // Only the cells in the rows of a range can lie inside it, so a chain of thousands stays linear.
    std::vector<std::pair<Slot, Slot>> reads; // the cell read, and the formula that reads it
    for (const Slot formula : cells) {
        if (!_cells[formula].isFormula)
            continue;
        for (const CellRange& range : _cells[formula].reads) {
            const auto end = std::ranges::upper_bound(cells, CellAddress{range.last.row, CellAddress::MaxColumn},
                                                      std::ranges::less{}, address);
            for (auto read
                 = std::ranges::lower_bound(cells, CellAddress{range.first.row, 1}, std::ranges::less{}, address);
                 read != end; ++read)
                if (range.Contains(address(*read)))
                    reads.emplace_back(*read, formula);
        }
    }
    // Each cell's readers in sheet order, side by side.
    Readers readers;
    readers.starts.assign(_cells.size() + 1, 0);
    for (const auto& [read, reader] : reads)
        ++readers.starts[read + 1];
    std::partial_sum(readers.starts.begin(), readers.starts.end(), readers.starts.begin());
    readers.all.resize(reads.size());
    std::vector<int> next(readers.starts.begin(), readers.starts.end() - 1);
    for (const auto& [read, reader] : reads)
        readers.all[next[read]++] = reader;
    return _readers.emplace(std::move(readers));
}

void Worksheet::RecalculateAll()
{
    FormulaReaders();
    Calculate(Formulas());
    _pending = false;
}

std::vector<CellAddress> Worksheet::Recalculate(CellAddress changed)
{
    const Readers& readers = FormulaReaders();
    std::vector<bool> seen(_cells.size());
    std::vector<Slot> affected; // also the queue of the search: what follows `next` is still to be visited
    const auto add = [&](Slot formula) {
        if (!seen[formula]) {
            seen[formula] = true;
            affected.push_back(formula);
        }
    };
    // A cell of the sheet has its readers listed; an address never entered is looked for in every formula.
    const Slot changedSlot = _slots.Find(changed);
    if (changedSlot >= 0 && _cells[changedSlot].isFormula)
        add(changedSlot);
    if (changedSlot >= 0)
        for (const Slot reader : readers[changedSlot])
            add(reader);
    if (changedSlot < 0 || _pending)
        for (Slot slot = 0; slot < Slot(_cells.size()); ++slot)
            if (const Cell& cell = _cells[slot];
                cell.pending || (changedSlot < 0 && cell.isFormula && Reads(cell, changed)))
                add(slot);
    _pending = false;
    for (std::size_t next = 0; next < affected.size(); ++next)
        for (const Slot reader : readers[affected[next]])
            add(reader);
    SortInSheetOrder(affected);
    return Calculate(affected);
}

// The formulas in an order where each comes after the formulas it reads; those left over lie on or behind a cycle.
// Each formula counts in its own cell how many of the formulas it reads are still to be calculated, so that a long
// chain allocates nothing per formula.
std::vector<CellAddress> Worksheet::Calculate(const std::vector<Slot>& formulas)
{
    const Readers& readers = *_readers;
    for (const Slot slot : formulas)
        _cells[slot].waiting = 0;
    for (const Slot slot : formulas)
        for (const Slot reader : readers[slot])
            if (Cell& cell = _cells[reader]; cell.waiting != NotCalculating)
                ++cell.waiting;
    std::vector<Slot> ready;
    ready.reserve(formulas.size());
    for (const Slot slot : formulas)
        if (_cells[slot].waiting == 0)
            ready.push_back(slot);
    const Reader reader(*this);
    std::vector<CellAddress> order;
    order.reserve(formulas.size());
    for (std::size_t head = 0; head < ready.size(); ++head) {
        Cell& cell = _cells[ready[head]];
        order.push_back(cell.address);
        cell.waiting = NotCalculating;
        cell.pending = false;
        if (cell.expression) {
            try {
                cell.result = {Evaluator(reader).Evaluate(*cell.expression), std::nullopt, {}};
            } catch (const Unevaluable& gap) {
                cell.result = {{}, gap.Kind(), gap.Message()};
            }
        }
        for (const Slot next : readers[ready[head]])
            if (Cell& waiting = _cells[next]; waiting.waiting != NotCalculating && --waiting.waiting == 0)
                ready.push_back(next);
    }
    for (const Slot slot : formulas) {
        Cell& cell = _cells[slot];
        if (cell.waiting == NotCalculating)
            continue;
        cell.waiting = NotCalculating;
        cell.pending = false;
        cell.result
            = {{}, Gap::Circular, QStringLiteral("%1 is on or behind a circular reference.").arg(cell.address.Name())};
        order.push_back(cell.address);
    }
    return order;
}

} // namespace Vontarel::Formula
