#include "Converters/RoleConverters.h"
#include "RoughFixture.h"
#include "ViewModels/Shared/ProjectRecords.h"
#include "Views/Shell/Page.h"
#include "support/Sanitizers.h"

#include <QFile>

#include <atomic>
#include <iostream>

namespace Vontarel::Testing {
namespace {

// Qt's hooks for tools that follow objects: every QObject made and destroyed passes through them.
extern "C" Q_DECL_IMPORT quintptr qtHookData[];
enum HookIndex { AddQObject = 3, RemoveQObject = 4 };

std::atomic<qint64> liveObjects{0};

/// Counts the live QObjects of the process while it lives.
class ObjectCount
{
public:
    ObjectCount()
    {
        qtHookData[AddQObject] = reinterpret_cast<quintptr>(&Added);
        qtHookData[RemoveQObject] = reinterpret_cast<quintptr>(&Removed);
    }
    ~ObjectCount()
    {
        qtHookData[AddQObject] = 0;
        qtHookData[RemoveQObject] = 0;
    }
    ObjectCount(const ObjectCount&) = delete;
    ObjectCount& operator=(const ObjectCount&) = delete;

    static qint64 Live() { return liveObjects.load(); }

private:
    static void Added(QObject*) { ++liveObjects; }
    static void Removed(QObject*) { --liveObjects; }
};

/// The process's resident memory in bytes, as the kernel counts it.
qint64 Resident()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * 4096 : 0;
}

struct PageCase
{
    const char* Name;
    QString Page;
    /// The page's class, which stands once it has loaded.
    const char* Class;
    /// What shows once its content has loaded.
    bool (*Ready)(QQuickItem& item);
};

class RepeatedPages : public RoughTest, public testing::WithParamInterface<PageCase>
{
protected:
    QVariantMap Inputs(const PageCase& page)
    {
        const auto records = Records();
        const auto project = records->Project();
        std::shared_ptr<Models::Issue> issue = project->Issues->first();
        std::shared_ptr<Models::System> system = records->FindSystem(issue->SystemId);
        std::shared_ptr<Models::Task> table;
        for (const auto& task : *project->Worklist)
            if (task->Tables && !task->Tables->isEmpty())
                table = task;
        if (!system || !table)
            throw Error("The hospital lacks a system with an issue or a task with a table.");
        const QVariant records_ = QVariant::fromValue(records);
        if (page.Page == App::Pages::SystemTab)
            return {{"project", records_}, {"system", QVariant::fromValue(system)}};
        if (page.Page == App::Pages::IssueTab)
            return {{"project", records_}, {"issue", QVariant::fromValue(issue)}};
        if (page.Page == App::Pages::TaskTab)
            return {{"project", records_}, {"task", QVariant::fromValue(table)}, {"title", QStringLiteral("Work")}};
        return {{"project", records_},
                {"parentType", int(Converters::ParentEntityType::System)},
                {"system", QVariant::fromValue(system)}};
    }

    int Shown(const char* type)
    {
        return Ui().FindAll([&](QQuickItem& item) { return item.inherits(type); }).size();
    }

    /// Opens the page as its caller does, waits until its content shows, and closes it by its handle.
    void Round(const PageCase& page, const QVariantMap& inputs)
    {
        const App::PageHandle handle = Views::Shell::Navigator().Push(page.Page, inputs);
        ASSERT_NE(handle, 0u);
        ASSERT_TRUE(Ui().WaitUntil([&] { return !Ui().FindAll(page.Ready).isEmpty(); })) << page.Name;
        Views::Shell::Navigator().Close(handle);
        ASSERT_TRUE(Ui().WaitUntil([&] { return Shown(page.Class) == 0; }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// A page that stays behind when closed (held by a model, a subscription or a connection left to its sender)
// grows the process by a page each round: hundreds of objects and tens of kilobytes. 200 rounds after a warm-up
// must leave both where they were, give or take what caches and the allocator keep.
TEST_P(RepeatedPages, OpeningAndClosingAPage200TimesKeepsItsObjectsAndMemory)
{
    const PageCase& page = GetParam();
    const ObjectCount objects;
    OpenHospital();
    const QVariantMap inputs = Inputs(page);
    for (int round = 0; round < 20; ++round)
        Round(page, inputs);
    const qint64 objectsBefore = ObjectCount::Live();
    const qint64 residentBefore = Resident();
    // What one page weighs, open: the least that a page left behind each round would add.
    const App::PageHandle open = Views::Shell::Navigator().Push(page.Page, inputs);
    ASSERT_TRUE(Ui().WaitUntil([&] { return !Ui().FindAll(page.Ready).isEmpty(); }));
    Ui().Settle();
    const qint64 onePage = ObjectCount::Live() - objectsBefore;
    Views::Shell::Navigator().Close(open);
    ASSERT_TRUE(Ui().WaitUntil([&] { return Shown(page.Class) == 0; }));
    for (int round = 0; round < 200; ++round) {
        Round(page, inputs);
        if (HasFatalFailure())
            return;
    }
    const qint64 objectsGrown = ObjectCount::Live() - objectsBefore;
    const qint64 residentGrown = Resident() - residentBefore;
    std::cout << page.Name << ": one page is " << onePage << " objects; " << objectsGrown << " objects and "
              << residentGrown / 1024 << " KiB more after 200 rounds\n";
    // Less than one page in all, and less than one object a round: a model or a connection left behind each round
    // shows as well as a whole page does.
    ASSERT_GT(onePage, 100);
    EXPECT_LT(objectsGrown, 200);
    // The sanitizer holds freed memory back on purpose, so only the plain build can tell by the resident size.
    if (!Sanitized)
        EXPECT_LT(residentGrown, qint64(8) << 20);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, RepeatedPages,
    testing::Values(PageCase{"SystemTabs", App::Pages::SystemTab, "Vontarel::Views::Systems::SystemTabPage",
                             [](QQuickItem& item) { return item.objectName() == "Location"; }},
                    PageCase{"IssueTabs", App::Pages::IssueTab, "Vontarel::Views::Issues::IssueTabPage",
                             [](QQuickItem& item) { return item.objectName() == "Hours"; }},
                    PageCase{"TaskWithTable", App::Pages::TaskTab, "Vontarel::Views::Work::SingleWorkTabbedPage",
                             [](QQuickItem& item) { return item.property("table").value<QObject*>() != nullptr; }},
                    PageCase{"NewIssueForm", App::Pages::AddIssue, "Vontarel::Views::Issues::AddIssuePage",
                             [](QQuickItem& item) {
                                 return UiDriver::AccessibleName(item) == AppResources::ButtonSelectFile();
                             }}),
    [](const testing::TestParamInfo<PageCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Vontarel::Testing
