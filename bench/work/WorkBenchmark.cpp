// work.open: the time from opening a project's Work tab, as its tab page makes it, to the first frame that shows
// its groups, on the large project (20,000 tasks) against the medium one (2,000). Grouping walks every task once;
// the list then makes only the rows on show, so the figure may grow with the tasks but not with their square.
//
// The real app on a virtual display, against a development server of each project set: signed in, the generated
// project opened through its row, and its Work tab opened as the tab page does; the median over seven processes
// of their own of each one's ratio of the two sizes it measured.

#include "Converters/RoleConverters.h"
#include "ViewModels/Shared/ProjectRecords.h"
#include "Views/Shell/Page.h"
#include "support/Benchmark.h"
#include "support/Frames.h"
#include "support/ui/AppDriver.h"
#include "support/ui/WindowProcess.h"

namespace Vontarel::Bench {
namespace {

using Testing::AppDriver;
using Testing::DevServer;

double MeasureOn(const QString& projectSet)
{
    const DevServer server(projectSet);
    const Testing::Device device;
    AppDriver app(device, server);
    auto& ui = app.Ui();
    app.SignIn(QStringLiteral("alex.morgan@northbridge.example"), server.Password());
    app.OpenProject(QStringLiteral("Generated Campus"));
    const QVariantMap inputs{{"project", app.OpenedProject()},
                             {"parentType", int(Converters::ParentEntityType::Project)}};
    auto& navigator = Views::Shell::Navigator();

    std::vector<double> opens;
    App::PageHandle page = 0;
    for (int round = 0; round < Rounds; ++round) {
        if (page) {
            navigator.Close(page);
            ui.Settle();
        }
        opens.push_back(ActionToFrame(ui.Window(), [&] { page = navigator.Push(App::Pages::WorkItems, inputs); }));
        if (!ui.WaitUntil([&] {
                return !ui.FindAll([](QQuickItem& item) {
                              return QString(item.metaObject()->className()).startsWith("WorkGroupRow");
                          }).isEmpty();
            }))
            throw std::runtime_error("The Work tab shows no groups.");
    }
    return Median(opens);
}

/// Set in a measuring process of its own.
constexpr const char* MeasuringVariable = "VONTAREL_BENCH_WORK_OPEN_MEASURE";

int Run()
{
    if (qEnvironmentVariableIsSet(MeasuringVariable)) {
        const double medium = MeasureOn(QStringLiteral("medium"));
        PrintFigures({MeasureOn(QStringLiteral("large")), medium});
        return 0;
    }
    // One app window a process: the two sizes cannot take turns in one, and one process's pair differs from the
    // next's by up to a half.
    const FigureRows figures = MeasureInProcesses(7, MeasuringVariable, 2);
    Report report;
    report.Print("work.open", 12.0, figures, 0, 1);
    return report.ExitCode();
}

} // namespace
} // namespace Vontarel::Bench

int main(int argc, char** argv)
{
    return Vontarel::Testing::RunWithWindows(argc, argv, Vontarel::Bench::Run);
}
