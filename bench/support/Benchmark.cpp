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

double Median(std::vector<double> figures)
{
    std::ranges::sort(figures);
    return figures.at(figures.size() / 2);
}

std::vector<double> MedianOverProcesses(int processes, const char* variable, int count)
{
    std::vector<std::vector<double>> figures(count);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(variable), QStringLiteral("1"));
    for (int process = 0; process < processes; ++process) {
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {});
        const bool finished = child.waitForFinished(600'000);
        const QList<QByteArray> line = child.readAllStandardOutput().trimmed().split(' ');
        if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || line.size() != count)
            throw std::runtime_error("A measuring process of the benchmark failed.");
        for (int figure = 0; figure < count; ++figure)
            figures[figure].push_back(line[figure].toDouble());
    }
    std::vector<double> medians;
    for (auto& each : figures)
        medians.push_back(Median(std::move(each)));
    return medians;
}

void PrintFigures(const std::vector<double>& figures)
{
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
    std::vector<double> ourFigures;
    std::vector<double> floorFigures;
    for (int round = 0; round < sampling.Rounds; ++round) {
        double ourSum = 0;
        double floorSum = 0;
        for (int turn = 0; turn < sampling.Turns; ++turn) {
            ourSum += ours();
            floorSum += floor();
        }
        ourFigures.push_back(ourSum);
        floorFigures.push_back(floorSum);
    }
    Print(name, limit, Median(ourFigures), Median(floorFigures), unit);
}

void Report::Print(std::string_view name, double limit, double ours, double floor, std::string_view unit)
{
    const double ratio = ours / floor;
    const bool missed = !(ratio <= limit);
    _missed |= missed;
    std::cout << std::fixed << std::setprecision(2) << name << ' ' << ratio << ' ' << limit << "  " << ours << ' '
              << unit << " / " << floor << ' ' << unit << (missed ? "  OVER THE LIMIT" : "") << std::endl;
}

} // namespace Vontarel::Bench
