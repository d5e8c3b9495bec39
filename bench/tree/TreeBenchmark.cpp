// tree.search: the time from a keystroke in the systems tree's search bar to the next frame the window shows, on
// the large project against the small one. Each keystroke searches the whole tree afresh and moves the rows on
// show, so the figure grows with the project only where the search or the list does more than the rows need.
//
// The real app in this process, on a virtual display of its own, against a development server of each project
// set: signed in, the generated project opened through its row, the search typed as a user would.

#include "Controls/Popups/PopupStack.h"
#include "Resx/AppResources.h"
#include "support/Benchmark.h"
#include "support/Frames.h"
#include "support/ui/AppDriver.h"
#include "support/ui/WindowProcess.h"

namespace Vontarel::Bench {
namespace {

using Resx::AppResources;
using Testing::AppDriver;
using Testing::DevServer;

/// Typed and then taken back one keystroke at a time: no top-level group matches, so every search runs through
/// the whole tree, and the rows on show grow and shrink with each letter.
const QString Typed = QStringLiteral("sys-001");

/// The median, over the rounds, of the mean time per keystroke of typing the text and taking it back.
double SearchOn(const QString& projectSet)
{
    const DevServer server(projectSet);
    const Testing::Device device;
    AppDriver app(device, server);
    auto& ui = app.Ui();
    app.SignIn(QStringLiteral("alex.morgan@northbridge.example"), server.Password());
    app.OpenProject(QStringLiteral("Generated Campus"));
    auto& bar = ui.Get(AppResources::PlaceholderFilterSystems());
    ui.Tap(bar);

    return TypingToFrame(ui.Window(), Typed);
}

int Run()
{
    const double small = SearchOn(QStringLiteral("small"));
    const double large = SearchOn(QStringLiteral("large"));
    Report report;
    report.Print("tree.search", 3.0, large, small);
    return report.ExitCode();
}

} // namespace
} // namespace Vontarel::Bench

int main(int argc, char** argv)
{
    return Vontarel::Testing::RunWithWindows(argc, argv, Vontarel::Bench::Run);
}
