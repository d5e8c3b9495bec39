/*
 * Times work, reduces the samples to medians and judges their ratio against a limit. Rows of
 * figures come from Report::Compare within one process or from MeasureInProcesses across several;
 * FigureRows reduces them, and PrintRatio writes the line and records a miss for the exit code. A
 * program that uses MeasureInProcesses has to check the variable first and answer with
 * PrintFigures, or its children would start children of their own.
 */
#include "support/Benchmark.h"

#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <iostream>

namespace Vontarel::Bench {

double Milliseconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, so the caller's order stays. Five figures give the third in order, six give the
// upper of the middle two, and an empty list throws from `at`.
double Median(std::vector<double> figures)
{
    std::ranges::sort(figures);
    return figures.at(figures.size() / 2);
}

FigureRows::FigureRows(std::vector<std::vector<double>> rows)
    : _rows(std::move(rows))
{
}

double FigureRows::Median(int figure) const
{
    std::vector<double> figures;
    for (const auto& row : _rows)
        figures.push_back(row.at(figure));
    return Bench::Median(std::move(figures));
}

// Rows of 10/5, 20/8 and 30/20 have the ratios 2, 2.5 and 1.5, so this gives 2, while the medians
// 20 and 8 would give 2.5.
double FigureRows::MedianRatio(int ours, int floor) const
{
    std::vector<double> ratios;
    for (const auto& row : _rows)
        ratios.push_back(row.at(ours) / row.at(floor));
    return Bench::Median(std::move(ratios));
}

void FigureRows::PrintRows(std::string_view name, int ours, int floor) const
{
    for (const auto& row : _rows)
        std::cerr << name << " row: " << row.at(ours) << " / " << row.at(floor) << " = " << row.at(ours) / row.at(floor)
                  << std::endl;
}

FigureRows MeasureInProcesses(int processes, const char* variable, int count)
{
    std::vector<std::vector<double>> rows;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(variable), QStringLiteral("1"));
    for (int process = 0; process < processes; ++process) {
        QProcess child;
        child.setProcessEnvironment(environment);
        // Standard output is captured as figures, so a child's messages pass through on standard
        // error.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {});
        // Ten minutes for each child; one that runs over is killed when `child` is destroyed by
        // the throw.
        const bool finished = child.waitForFinished(600'000);
        const QList<QByteArray> line = child.readAllStandardOutput().trimmed().split(' ');
        if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || line.size() != count)
            throw std::runtime_error("A measuring process of the benchmark failed.");
        std::vector<double>& row = rows.emplace_back();
        for (const QByteArray& figure : line)
            row.push_back(figure.toDouble());
    }
    return FigureRows(std::move(rows));
}

void PrintFigures(const std::vector<double>& figures)
{
    // In the stream's default format a figure keeps six significant digits: 1234.567 is sent as
    // 1234.57.
    for (std::size_t figure = 0; figure < figures.size(); ++figure)
        std::cout << (figure ? " " : "") << figures[figure];
    std::cout << std::endl;
}

void Report::Compare(std::string_view name, double limit, const Sample& ours, const Sample& floor,
                     std::string_view unit, Sampling sampling)
{
    for (int round = 0; round < sampling.WarmUps * sampling.Turns; ++round) {
        ours();
        floor();
    }
    std::vector<std::vector<double>> rows;
    for (int round = 0; round < sampling.Rounds; ++round) {
        double ourSum = 0;
        double floorSum = 0;
        for (int turn = 0; turn < sampling.Turns; ++turn) {
            ourSum += ours();
            floorSum += floor();
        }
        // The sums are not divided by the turns: ten turns of 2 ms print as 20 ms, and the ratio
        // is the same either way.
        rows.push_back({ourSum, floorSum});
    }
    Print(name, limit, FigureRows(std::move(rows)), 0, 1, unit);
}

void Report::Print(std::string_view name, double limit, double ours, double floor, std::string_view unit)
{
    PrintRatio(name, limit, ours / floor, ours, floor, unit);
}

void Report::Print(std::string_view name, double limit, const FigureRows& figures, int ours, int floor,
                   std::string_view unit)
{
    if (qEnvironmentVariableIsSet("VONTAREL_BENCH_ROWS"))
        figures.PrintRows(name, ours, floor);
    PrintRatio(name, limit, figures.MedianRatio(ours, floor), figures.Median(ours), figures.Median(floor), unit);
}

void Report::PrintRatio(std::string_view name, double limit, double ratio, double ours, double floor,
                        std::string_view unit)
{
    // Written as a negation so that a NaN, as from 0 / 0, counts as a miss; a ratio equal to the
    // limit passes.
    const bool missed = !(ratio <= limit);
    _missed |= missed;
    std::cout << std::fixed << std::setprecision(2) << name << ' ' << ratio << ' ' << limit << "  " << ours << ' '
              << unit << " / " << floor << ' ' << unit << (missed ? "  OVER THE LIMIT" : "") << std::endl;
}

} // namespace Vontarel::Bench
