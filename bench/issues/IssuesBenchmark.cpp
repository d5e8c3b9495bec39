// issues.open: the time from opening a project's issue list, as its Issues tab makes it, to the first frame that
// shows it; issues.search: the time from a keystroke in that list's search bar to the next frame. Both on the
// large project (5,000 issues) against the small one (50): the figures grow with the project only where the rows,
// the search or the list do more than the rows on show need.
//
// The real app in this process, on a virtual display of its own, against a development server of each project
// set: signed in, the generated project opened through its row, its issue list opened and searched as a user
// would.

#include "Controls/Popups/PopupStack.h"
#include "Converters/RoleConverters.h"
#include "Resx/AppResources.h"
#include "ViewModels/Shared/ProjectRecords.h"
#include "Views/Shell/Page.h"
#include "support/Benchmark.h"
#include "support/Frames.h"
#include "support/ui/AppDriver.h"
#include "support/ui/VirtualDisplay.h"

namespace Vontarel::Bench {
namespace {

using Resx::AppResources;
using Testing::AppDriver;
using Testing::DevServer;

/// Typed and taken back one key at a time: "x" is in every assignee's address, "xq" in none, so the rows on show
/// go from all to none and back.
const QString Typed = QStringLiteral("xq9");

struct Figures
{
    double Open = 0;
    double Search = 0;
};

Figures MeasureOn(const QString& projectSet)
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

    Figures figures;
    std::vector<double> opens;
    App::PageHandle page = 0;
    for (int round = 0; round < Rounds; ++round) {
        if (page) {
            navigator.Close(page);
            ui.Settle();
        }
        opens.push_back(ActionToFrame(ui.Window(), [&] { page = navigator.Push(App::Pages::IssueList, inputs); }));
        if (!ui.WaitUntil([&] {
                return !ui.FindAll([](QQuickItem& item) {
                              return QString(item.metaObject()->className()).startsWith("IssueRow");
                          }).isEmpty();
            }))
            throw std::runtime_error("The issue list shows no rows.");
    }
    figures.Open = Median(opens);

    ui.Tap(ui.Get(AppResources::PlaceholderFilterIssues()));
    figures.Search = TypingToFrame(ui.Window(), Typed);
    return figures;
}

int Run()
{
    const Figures small = MeasureOn(QStringLiteral("small"));
    const Figures large = MeasureOn(QStringLiteral("large"));
    Report report;
    report.Print("issues.open", 2.0, large.Open, small.Open);
    report.Print("issues.search", 3.0, large.Search, small.Search);
    return report.ExitCode();
}

} // namespace
} // namespace Vontarel::Bench

int main(int argc, char** argv)
{
    return Vontarel::Testing::RunWithWindows(argc, argv, Vontarel::Bench::Run);
}
