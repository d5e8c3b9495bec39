// open.stall: the longest the UI thread is blocked between the tap on a project's row and the first frame of its
// tab page, against the whole of that time, on the large project: below a twentieth the busy logo keeps turning.
// open.growth: the whole time on the large project against the medium one, ten times smaller.
//
// Each opening is the app's first, on a device of its own: the row holds no project yet, so the tap downloads,
// stores and opens it, as a user's first tap does.

#include "Client/ProjectsClient.h"
#include "Views/Projects/ProjectTabPage.h"
#include "Views/Shell/PageStack.h"
#include "support/Await.h"
#include "support/Benchmark.h"
#include "support/LoopWatch.h"
#include "support/ui/AppDriver.h"
#include "support/ui/WindowProcess.h"

namespace Vontarel::Bench {
namespace {

using namespace std::chrono_literals;
using Testing::AppDriver;

struct Opening
{
    double Whole = 0;
    double LongestBlock = 0;
};

Opening Open(const Testing::DevServer& server)
{
    const Testing::Device device;
    AppDriver app(device, server);
    app.SignIn(QStringLiteral("alex.morgan@northbridge.example"), server.Password());
    const auto projects = Testing::Await(app.Context().Facade().Projects().GetProjectListAsync());
    if (projects.isEmpty())
        throw std::runtime_error("The server lists no project.");
    QQuickItem& row = app.Ui().Get(projects.first()->Name);
    auto& pages = dynamic_cast<Views::Shell::PageStack&>(app.Shell().Navigator());

    Bench::LoopWatch watch;
    double shown = 0;
    const auto frames = QObject::connect(&app.Shell().Window(), &QQuickWindow::frameSwapped, [&] {
        if (!shown && qobject_cast<Views::Projects::ProjectTabPage*>(pages.Current()))
            shown = watch.Elapsed();
    });

    watch.Start();
    app.Ui().Tap(row);
    if (!app.Ui().WaitUntil([&] { return shown != 0; }))
        throw std::runtime_error("The project's tab page did not show.");
    QObject::disconnect(frames);
    const double longest = watch.Stop(shown);
    return {shown, longest};
}

std::vector<Opening> Openings(const QString& size)
{
    const Testing::DevServer server(size);
    Open(server); // once uncounted, so that no round pays for the first reading of the libraries
    std::vector<Opening> openings;
    for (int round = 0; round < Rounds; ++round)
        openings.push_back(Open(server));
    return openings;
}

double MedianOf(const std::vector<Opening>& openings, double Opening::* figure)
{
    std::vector<double> figures;
    for (const auto& opening : openings)
        figures.push_back(opening.*figure);
    return Median(figures);
}

int Run()
{
    const auto large = Openings("large");
    const auto medium = Openings("medium");
    Report report;
    report.Print("open.stall", 0.05, MedianOf(large, &Opening::LongestBlock), MedianOf(large, &Opening::Whole));
    report.Print("open.growth", 12.0, MedianOf(large, &Opening::Whole), MedianOf(medium, &Opening::Whole));
    return report.ExitCode();
}

} // namespace
} // namespace Vontarel::Bench

int main(int argc, char** argv)
{
    return Vontarel::Testing::RunWithWindows(argc, argv, Vontarel::Bench::Run);
}
