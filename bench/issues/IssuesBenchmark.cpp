// issues.open: the time from opening a project's issue list, as its Issues tab makes it, to the first frame that
// shows it; issues.search: the time from a keystroke in that list's search bar to the next frame. Both on the
// large project (5,000 issues) against the same project holding a hundredth of its issues (50): the figures grow
// with the issues only where the rows, the search or the list do more than the rows on show need.
//
// The real app in this process, on a virtual display of its own, against a development server of the large project
// set: signed in, the generated project opened through its row, and its issue lists opened and searched as a user
// would. The smaller project is the opened one's records with its first 50 issues, so that both lists show the same
// rows and the two sizes can take turns in one app.

#include "Converters/RoleConverters.h"
#include "Resx/AppResources.h"
#include "ViewModels/Shared/ProjectRecords.h"
#include "Views/Shell/Page.h"
#include "support/Benchmark.h"
#include "support/Frames.h"
#include "support/ui/AppDriver.h"
#include "support/ui/WindowProcess.h"

namespace Vontarel::Bench {
namespace {

using Resx::AppResources;
using Testing::AppDriver;
using Testing::DevServer;

/// Typed and taken back one key at a time: "x" is in every assignee's address, "xq" in none, so the rows on show
/// go from all to none and back.
const QString Typed = QStringLiteral("xq9");

/// One opening of a list takes some 15 ms, too short to time alone on a shared machine: a sample is ten openings
/// of each size, in turns.
constexpr int OpeningsPerSample = 10;

/// The issue list of one project, opened and closed again.
class IssueList
{
public:
    IssueList(AppDriver& app, const std::shared_ptr<ViewModels::ProjectRecords>& records)
        : _app(app)
        , _inputs{{"project", QVariant::fromValue(records)}, {"parentType", int(Converters::ParentEntityType::Project)}}
    {
    }

    /// The time from opening the list to its first frame; the list is closed again after, untimed.
    double OpenToFrame()
    {
        auto& ui = _app.Ui();
        auto& navigator = Views::Shell::Navigator();
        const double time = ActionToFrame(ui.Window(), [&] { _page = navigator.Push(App::Pages::IssueList, _inputs); });
        WaitForRows();
        navigator.Close(_page);
        ui.Settle();
        return time;
    }

    /// The mean time from a keystroke in the list's search bar to the next frame, typing and taking back `Typed`
    /// once; the list is opened before and closed after, untimed. A first search folds the rows' texts out of their
    /// case, which they keep: it is typed once untimed, so that what is timed is a keystroke in a list that has been
    /// searched.
    double SearchToFrame()
    {
        auto& ui = _app.Ui();
        auto& navigator = Views::Shell::Navigator();
        _page = navigator.Push(App::Pages::IssueList, _inputs);
        WaitForRows();
        ui.Tap(ui.Get(AppResources::PlaceholderFilterIssues()));
        KeystrokeToFrame(ui.Window(), Typed);
        const double time = KeystrokeToFrame(ui.Window(), Typed);
        navigator.Close(_page);
        ui.Settle();
        return time;
    }

private:
    void WaitForRows()
    {
        auto& ui = _app.Ui();
        if (!ui.WaitUntil([&] {
                return !ui.FindAll([](QQuickItem& item) {
                              return QString(item.metaObject()->className()).startsWith("IssueRow");
                          }).isEmpty();
            }))
            throw std::runtime_error("The issue list shows no rows.");
    }

    AppDriver& _app;
    QVariantMap _inputs;
    App::PageHandle _page = 0;
};

/// The opened project's records with only its first hundredth of issues, sharing every record with it.
std::shared_ptr<ViewModels::ProjectRecords> Hundredth(const ViewModels::ProjectRecords& large,
                                                      Messaging::MessageHub& hub)
{
    auto project = std::make_shared<Models::Project>(*large.Project());
    const QList<std::shared_ptr<Models::Issue>> issues
        = project->Issues.value_or(QList<std::shared_ptr<Models::Issue>>());
    project->Issues = issues.first(issues.size() / 100);
    return std::make_shared<ViewModels::ProjectRecords>(std::move(project), hub);
}

int Run()
{
    const DevServer server(QStringLiteral("large"));
    const Testing::Device device;
    AppDriver app(device, server);
    app.SignIn(QStringLiteral("alex.morgan@northbridge.example"), server.Password());
    app.OpenProject(QStringLiteral("Generated Campus"));
    const auto records = app.OpenedProject().value<std::shared_ptr<ViewModels::ProjectRecords>>();
    IssueList large(app, records);
    IssueList small(app, Hundredth(*records, app.Context().Hub()));

    Report report;
    Sampling sampling = Growth;
    sampling.Turns = OpeningsPerSample;
    report.Compare(
        "issues.open", 2.0, [&] { return large.OpenToFrame(); }, [&] { return small.OpenToFrame(); }, "ms", sampling);
    report.Compare(
        "issues.search", 3.0, [&] { return large.SearchToFrame(); }, [&] { return small.SearchToFrame(); }, "ms",
        Growth);
    return report.ExitCode();
}

} // namespace
} // namespace Vontarel::Bench

int main(int argc, char** argv)
{
    return Vontarel::Testing::RunWithWindows(argc, argv, Vontarel::Bench::Run);
}
