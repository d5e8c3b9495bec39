#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace Vontarel::Bench {

/// Takes one measurement and gives its figure.
using Sample = std::function<double()>;

/// How long `work` takes, in milliseconds.
double Milliseconds(const std::function<void()>& work);

/// How many samples a comparison takes of each side, after rounds that warm the heap and the caches up and are not
/// counted.
struct Sampling
{
    int Rounds = 5;
    int WarmUps = 0;
    /// A sample is the sum of this many turns, the two sides taking turns: a spell of load from other work on the
    /// machine then falls on both alike, even when a sample of one side is too short to time on its own.
    int Turns = 1;
};

/// The sides of a growth, the same work at two sizes, taking turns. On a machine that others build on, one round's
/// ratio wanders by a tenth or more; the median of twenty-one holds to a few percent.
inline constexpr Sampling Growth{.Rounds = 21, .WarmUps = 1};

/// Figures taken side by side, one row for each round or process that took them.
class FigureRows
{
public:
    explicit FigureRows(std::vector<std::vector<double>> rows);

    /// The median of one figure over the rows.
    double Median(int figure) const;
    /// The median over the rows of each one's own ratio of two of its figures: a round or a process in which the
    /// machine was slower for one of them than for the other moves the figure no more than any other row does,
    /// while the ratio of the two medians would pair figures that were taken apart.
    double MedianRatio(int ours, int floor) const;
    /// Each row's two figures and their ratio, on the standard error.
    void PrintRows(std::string_view name, int ours, int floor) const;

private:
    std::vector<std::vector<double>> _rows;
};

/// Prints the figures of one benchmark program, and remembers whether each kept its limit.
class Report
{
public:
    /// Samples ours and the floor in turn, five times each unless `sampling` says otherwise, and prints the median
    /// of the rounds' ratios, then the medians of the two sides.
    void Compare(std::string_view name, double limit, const Sample& ours, const Sample& floor,
                 std::string_view unit = "ms", Sampling sampling = {});

    /// Prints "name ratio limit", then the two raw figures.
    void Print(std::string_view name, double limit, double ours, double floor, std::string_view unit = "ms");
    /// Prints the median of the rows' own ratios of figure `ours` to figure `floor`, then the medians of the two
    /// figures.
    void Print(std::string_view name, double limit, const FigureRows& figures, int ours, int floor,
               std::string_view unit = "ms");

    int ExitCode() const { return _missed ? 1 : 0; }

private:
    void PrintRatio(std::string_view name, double limit, double ratio, double ours, double floor,
                    std::string_view unit);

    bool _missed = false;
};

inline constexpr int Rounds = Sampling().Rounds;

double Median(std::vector<double> figures);

/// Where the rounds of one process agree but one process differs from the next, as its heap happens to lie, the
/// median within one process moves between runs and the median over processes holds still. Runs this program
/// again in `processes` processes of its own, one after another, with `variable` set, and gives the `count`
/// figures of each, a row a process. A process started so measures once, prints its figures with PrintFigures, and
/// ends.
FigureRows MeasureInProcesses(int processes, const char* variable, int count);
/// Prints the figures of a measuring process, on one line, for the process that started it.
void PrintFigures(const std::vector<double>& figures);

} // namespace Vontarel::Bench
