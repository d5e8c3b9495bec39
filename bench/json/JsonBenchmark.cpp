// json.read: the large project from its bytes to its records, against the bare QJsonDocument parse of the
// same bytes. json.memory: the peak resident size of a process that does the one or the other.
//
// Peak memory can only be told per process, so each memory sample runs this program again as a child that reads
// the bytes from a file, parses them one way, and prints its peak.

#include "LargeProject.h"
#include "Models/Json.h"
#include "Models/Records.h"
#include "support/Benchmark.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <iostream>

namespace Vontarel::Bench {
namespace {

constexpr const char* ChildFlag = "--peak-of";

std::shared_ptr<Models::Project> ReadOurs(const QByteArray& json)
{
    return Json::Read<Models::Project>(json);
}

QJsonDocument ReadFloor(const QByteArray& json)
{
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error(error.errorString().toStdString());
    return document;
}

/// In the child: reads the file, parses it, and prints the peak resident size in KiB.
int PrintPeak(const QString& way, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray json = file.readAll();
    if (way == "ours") {
        const auto project = ReadOurs(json);
        if (!project)
            return 2;
    } else {
        const auto document = ReadFloor(json);
        if (!document.isObject())
            return 2;
    }
    // The high-water mark of this process's own memory. getrusage would also count what the parent had at the
    // fork, since Linux carries its peak over the exec.
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 2;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            std::cout << line.mid(6).trimmed().split(' ').at(0).toStdString() << std::endl;
    }
    return 0;
}

double PeakOfChild(const QString& way, const QString& path)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {ChildFlag, way, path});
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        throw std::runtime_error("The measuring child failed: " + child.readAllStandardError().toStdString());
    return child.readAllStandardOutput().trimmed().toDouble() / 1024;
}

int Run()
{
    const QByteArray json = LargeProjectJson();
    std::cout << "large project: " << json.size() / 1024 / 1024 << " MiB of JSON" << std::endl;
    // What is timed must be the whole of the work: the records read must hold the whole tree, and read the same
    // again from what they write.
    const auto project = ReadOurs(json);
    const QByteArray written = Json::Write(*project);
    if (!project->Worklist || project->Worklist->size() < 20'000 || Json::Write(*ReadOurs(written)) != written)
        throw std::runtime_error("The records read do not hold the whole project.");

    Report report;
    report.Compare(
        "json.read", 2.0,
        [&] {
            std::shared_ptr<Models::Project> project;
            return Milliseconds([&] { project = ReadOurs(json); });
        },
        [&] {
            QJsonDocument document;
            return Milliseconds([&] { document = ReadFloor(json); });
        });

    QTemporaryDir folder;
    const QString path = folder.filePath("large.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size())
        throw std::runtime_error("Cannot write the project's bytes.");
    file.close();
    report.Compare(
        "json.memory", 1.75, [&] { return PeakOfChild("ours", path); }, [&] { return PeakOfChild("floor", path); },
        "MiB");
    return report.ExitCode();
}

} // namespace
} // namespace Vontarel::Bench

int main(int argc, char** argv)
{
    using namespace Vontarel::Bench;
    if (argc == 4 && std::string_view(argv[1]) == ChildFlag)
        return PrintPeak(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    const QCoreApplication application(argc, argv);
    return Run();
}
