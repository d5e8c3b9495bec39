#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace Vontarel::Bench {

/// Takes one measurement and gives its figure.
using Sample = std::function<double()>;

/// How long `work` takes, in milliseconds.
double Milliseconds(const std::function<void()>& work);

/// Prints the figures of one benchmark program, and remembers whether each kept its limit.
class Report
{
public:
    /// Samples ours and the floor in turn, five times each, and prints the ratio of their medians.
    void Compare(std::string_view name, double limit, const Sample& ours, const Sample& floor,
                 std::string_view unit = "ms");

    /// Prints "name ratio limit", then the two raw figures.
    void Print(std::string_view name, double limit, double ours, double floor, std::string_view unit = "ms");

    int ExitCode() const { return _missed ? 1 : 0; }

private:
    bool _missed = false;
};

inline constexpr int Rounds = 5;

double Median(std::vector<double> figures);

} // namespace Vontarel::Bench
