// startup.time: from the start of the app's process to the first frame of its login page, against a bare Qt Quick
// window with one button, from its start to its first frame. startup.memory: the peak resident size of each by
// that frame.
//
// Each sample is a fresh process on fresh XDG folders, on a virtual display of its own, and both draw with the
// software renderer. The app's endpoints point at a development server, so that nothing it asks at start goes
// unanswered.

#include "support/Benchmark.h"
#include "support/DevServer.h"
#include "support/VirtualDisplay.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <iostream>

namespace Vontarel::Bench {
namespace {

struct Start
{
    double Milliseconds = 0;
    double PeakMiB = 0;
};

class Starter
{
public:
    Starter()
    {
        _environment.insert("DISPLAY", _display.Name());
        _environment.insert("QT_QPA_PLATFORM", "xcb");
        _environment.insert("QT_QUICK_BACKEND", "software");
        _environment.remove("WAYLAND_DISPLAY");
        const QString server = _server.Url().toString();
        _environment.insert("VONTAREL_API_ENDPOINT", server);
        _environment.insert("VONTAREL_IDENTITY_ENDPOINT", server);
        _environment.insert("VONTAREL_CLIENT_SECRET", _server.ClientSecret());
    }

    /// Runs the program on folders of its own until it reports its first frame.
    Start Run(const QString& program) const
    {
        const QTemporaryDir home;
        QProcessEnvironment environment = _environment;
        environment.insert("XDG_DATA_HOME", home.filePath("data"));
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        QProcess child;
        child.setProcessEnvironment(environment);
        const auto started = std::chrono::steady_clock::now().time_since_epoch();
        child.start(program, {});
        const bool finished = child.waitForFinished(60'000);
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || figures.size() != 3)
            throw std::runtime_error(program.toStdString() + " did not report its first frame: "
                                     + child.readAllStandardError().toStdString());
        const std::chrono::nanoseconds frame(figures.at(0).toLongLong());
        return {std::chrono::duration<double, std::milli>(frame - started).count(), figures.at(1).toDouble() / 1024};
    }

private:
    Testing::VirtualDisplay _display;
    Testing::DevServer _server;
    QProcessEnvironment _environment = QProcessEnvironment::systemEnvironment();
};

int Run()
{
    const Starter starter;
    const QString ours = QStringLiteral(VONTAREL_STARTUP_APP);
    const QString floor = QStringLiteral(VONTAREL_STARTUP_FLOOR);
    // One start of each that is not counted, so that neither pays for reading its libraries from the disk.
    for (const QString& program : {ours, floor}) {
        const Start first = starter.Run(program);
        std::cout << QFileInfo(program).fileName().toStdString() << " first start: " << first.Milliseconds << " ms, "
                  << first.PeakMiB << " MiB" << std::endl;
    }

    Report report;
    report.Compare(
        "startup.time", 2.0, [&] { return starter.Run(ours).Milliseconds; },
        [&] { return starter.Run(floor).Milliseconds; }, "ms", {.Rounds = Growth.Rounds});
    report.Compare(
        "startup.memory", 2.0, [&] { return starter.Run(ours).PeakMiB; }, [&] { return starter.Run(floor).PeakMiB; },
        "MiB");
    return report.ExitCode();
}

} // namespace
} // namespace Vontarel::Bench

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    return Vontarel::Bench::Run();
}
