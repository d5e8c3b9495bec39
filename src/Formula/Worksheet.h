#pragma once

#include "Formula/CellAddress.h"
#include "Formula/Expression.h"
#include "Formula/Unevaluable.h"
#include "Formula/Value.h"

#include <optional>
#include <span>
#include <vector>

namespace Vontarel::Formula {

/// What a cell shows after a calculation: a value (perhaps a spreadsheet error such as #DIV/0!, which is a result
/// like any other), or no result of ours, with the gap and the reason to log.
struct CellResult
{
    Value value;
    std::optional<Gap> gap;
    QString reason;

    bool IsEvaluated() const { return !gap; }
    /// The text a table stores for the value; only meaningful when evaluated.
    QString Text() const;
};

/// An in-memory worksheet: typed values and formulas by row and column, recalculated on demand.
///
/// A formula we cannot evaluate, a formula that reads one, and every formula on or behind a circular reference have
/// no result (`CellResult::gap`). The caller keeps such a cell's stored text and sends nothing for it, so our gaps
/// never overwrite what the server holds. A cycle gets no error value because neither xlsx nor the server have a
/// code for it that another spreadsheet would show.
class Worksheet
{
public:
    void SetValue(CellAddress cell, Value value);
    /// Enters a formula, with or without its "="; it is parsed now and calculated at the next recalculation.
    void SetFormula(CellAddress cell, const QString& formula);
    void Clear(CellAddress cell);

    /// Calculates every formula.
    void RecalculateAll();
    /// Calculates the formulas that read `changed`, directly or through others, `changed` itself when it is a
    /// formula, and any formula entered since the last calculation; returns them in the order they were calculated.
    std::vector<CellAddress> Recalculate(CellAddress changed);

    bool IsFormula(CellAddress cell) const;
    /// A formula's last result; the value itself for a value cell; empty for a cell never set.
    const CellResult& Result(CellAddress cell) const;

private:
    struct Cell
    {
        CellAddress address;
        Value value;
        bool isFormula = false;
        bool pending = false;                 // entered, not calculated yet
        std::optional<Expression> expression; // absent when the formula did not parse
        std::vector<CellRange> reads;
        CellResult result;
        int waiting = NotCalculating; // during a calculation: how many of the formulas it reads are still to go
    };
    static constexpr int NotCalculating = -1;
    using Slot = int;

    class Reader;

    /// For each cell's slot, the slots of the formulas that read it, all in one array; kept until a cell is added or
    /// a formula entered or removed.
    struct Readers
    {
        std::vector<int> starts; // where each slot's readers begin in `all`, and one more for the end
        std::vector<Slot> all;

        std::span<const Slot> operator[](Slot slot) const
        {
            return {all.data() + starts[slot], all.data() + starts[slot + 1]};
        }
    };

    /// The slot of each address, in one table probed in place, so that a look-up reads one place of memory.
    class SlotIndex
    {
    public:
        /// -1 for an address that has no slot.
        Slot Find(CellAddress address) const;
        /// The address's slot; `next` when it had none, which it now has.
        Slot Insert(CellAddress address, Slot next);

    private:
        struct Entry
        {
            CellAddress address;
            Slot slot = -1;
        };
        std::size_t Home(CellAddress address) const;

        std::vector<Entry> _entries;
        std::size_t _count = 0;
    };

    Cell& Enter(CellAddress address);
    const Cell* Find(CellAddress address) const;
    const Readers& FormulaReaders() const;
    /// The slots of every formula, in sheet order.
    std::vector<Slot> Formulas() const;
    void SortInSheetOrder(std::vector<Slot>& formulas) const;
    /// Calculates the formulas in these slots, given in sheet order.
    std::vector<CellAddress> Calculate(const std::vector<Slot>& formulas);
    static bool Reads(const Cell& formula, CellAddress cell);

    // The cells lie side by side and refer to each other by slot, so that a recalculation walks memory in order
    // and a chain of thousands of formulas costs no more per formula than a short one; the hash finds a slot.
    std::vector<Cell> _cells;
    SlotIndex _slots;
    mutable std::optional<Readers> _readers;
    bool _pending = false;     // a formula was entered since the last calculation
    CellAddress _extent{0, 0}; // the last row and column that hold a cell, for whole columns and rows
};

} // namespace Vontarel::Formula
