#include "Controls/Popups/PopupPage.h"
#include "Controls/Popups/PopupStack.h"
#include "ScreensFixture.h"
#include "Themes/Theme.h"
#include "ViewModels/Shared/ProjectRecords.h"
#include "ViewModels/Work/TableViewModel.h"
#include "ViewModels/Work/WorkDetailsViewModel.h"
#include "Views/Shell/Page.h"
#include "Views/Shell/WindowScreen.h"

#include <QSignalSpy>

namespace Vontarel::Testing {
namespace {

using Themes::Theme;
using ViewModels::TableViewModel;

/// A task table's block on the real details page of its task: the hospital's coil duty table, whose C2 multiplies
/// A2 by B2. Sam is its assignee; Kim, a guest of another company, may only read it.
class TablesScreens : public ScreensTest
{
protected:
    ~TablesScreens() override
    {
        edited.reset();
        stamped.reset();
    }

    void ShowCoilTable(const QString& email = QStringLiteral("alex.morgan@northbridge.example"))
    {
        OpenHospital(email);
        std::shared_ptr<Models::Task> duty;
        for (const auto& task : *Records()->Project()->Worklist)
            if (task->TaskDescription == "Calculate coil duty at design flow")
                duty = task;
        ASSERT_TRUE(duty && duty->Tables && !duty->Tables->isEmpty());
        Views::Shell::Navigator().Push(App::Pages::TaskTab, {{"project", QVariant::fromValue(Records())},
                                                             {"task", QVariant::fromValue(duty)},
                                                             {"title", QStringLiteral("Cooling Coil")}});
        ASSERT_TRUE(Ui().WaitUntil([&] {
            const auto blocks = Ui().FindAll(
                [](QQuickItem& item) { return item.property("table").value<TableViewModel*>() != nullptr; });
            block = blocks.isEmpty() ? nullptr : blocks.first();
            return block != nullptr;
        }));
        table = block->property("table").value<TableViewModel*>();
        ASSERT_TRUE(table && table->Table() == duty->Tables->first());
        edited = std::make_unique<QSignalSpy>(table, &TableViewModel::edited);
        const auto details
            = Ui().FindAll([](QQuickItem& item) { return item.inherits("Vontarel::Views::Work::WorkDetailsPage"); });
        ASSERT_EQ(details.size(), 1);
        auto* viewModel = details.first()->property("viewModel").value<ViewModels::WorkDetailsViewModel*>();
        ASSERT_TRUE(viewModel);
        stamped = std::make_unique<QSignalSpy>(viewModel, &ViewModels::WorkDetailsViewModel::recordChanged);
        Ui().Settle();
    }

    QQuickItem& Cell(const QString& name) { return Ui().Get(name, block); }
    /// What a text cell shows, as its accessible description says.
    static QString Described(QQuickItem& item)
    {
        for (auto* child : item.children())
            if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
                return child->property("description").toString();
        return {};
    }

    Controls::PopupPage* TopPopup() { return app->Shell().Popups().Top(); }

    /// Waits until that many saves were kept and the task stamped after each: a cell shows its new value before its
    /// save has ended.
    bool Saved(qsizetype count = 1)
    {
        return Ui().WaitUntil([&] { return edited->size() >= count && stamped->size() >= count; });
    }

    TableViewModel* table = nullptr;
    std::unique_ptr<QSignalSpy> edited;
    std::unique_ptr<QSignalSpy> stamped;
    QQuickItem* block = nullptr;
};

TEST_F(TablesScreens, ANumberTypedIntoACellRecalculatesItsFormulaOnScreen)
{
    ShowCoilTable();
    EXPECT_EQ(Described(Cell("C2")), "1,234.5");
    Ui().Screenshot("work-table-coil");
    ExpectSound(Ui(), "coil duty table");

    // A formula cell takes no tap.
    Ui().Tap(Cell("C2"));
    Ui().Settle();
    EXPECT_FALSE(TopPopup());

    server.ClearRequests();
    Ui().Tap(Cell("A2"));
    ASSERT_TRUE(
        Ui().WaitUntil([&] { return TopPopup() && TopPopup()->CurrentState() == Controls::PopupPage::State::Open; }));
    auto& editor = *TopPopup();
    Ui().Tap(Ui().Get(editor.property("fieldName").toString(), &editor));
    Ui().Press(Qt::Key_A, Qt::ControlModifier);
    Ui().Type("3");
    Ui().Tap(Ui().Get(AppResources::ButtonSave(), &editor));
    ASSERT_TRUE(Ui().WaitUntil([&] { return Described(Cell("C2")) == "1,851.75"; }))
        << Described(Cell("C2")).toStdString();
    EXPECT_EQ(Described(Cell("A2")), "3");
    ASSERT_TRUE(Saved());
    Ui().Settle();
    Ui().Screenshot("work-table-recalculated");
    Ui().Resize({800, 600});
    Ui().Settle();
    Ui().Screenshot("work-table-recalculated-800");
    ExpectSound(Ui(), "coil duty table at 800 by 600");
}

TEST_F(TablesScreens, ASaveTappedWhileTheEditorOpensIsKept)
{
    ShowCoilTable();
    Ui().Tap(Cell("B2"));
    ASSERT_TRUE(Ui().WaitUntil([&] { return TopPopup(); }));
    auto& editor = *TopPopup();
    ASSERT_EQ(editor.CurrentState(), Controls::PopupPage::State::Opening);
    editor.setProperty("text", QStringLiteral("10"));
    Ui().Tap(Ui().Get(AppResources::ButtonSave(), &editor));
    ASSERT_TRUE(Ui().WaitUntil([&] { return Described(Cell("C2")) == "20"; })) << Described(Cell("C2")).toStdString();
    EXPECT_EQ(Described(Cell("E2")), "20");
    ASSERT_TRUE(Saved());
}

TEST_F(TablesScreens, ACheckBoxSavesAtATap)
{
    ShowCoilTable();
    auto& box = Cell("D2");
    EXPECT_FALSE(box.property("checked").toBool());
    Ui().Tap(box);
    ASSERT_TRUE(Ui().WaitUntil([&] { return box.property("checked").toBool(); }));
    ASSERT_TRUE(Saved());
    EXPECT_TRUE(table->Data()[0][3]->Cell()->CheckboxValue);
}

TEST_F(TablesScreens, AReadOnlyTableTakesNoTap)
{
    ShowCoilTable(QStringLiteral("kim.tanaka@ardentcontrols.example"));
    for (const QString name : {"A2", "D2", "Coil duty"}) {
        SCOPED_TRACE(name.toStdString());
        Ui().Tap(Ui().Get(name, block));
        Ui().Settle();
        EXPECT_FALSE(TopPopup());
    }
    EXPECT_FALSE(Cell("D2").property("checked").toBool());
    EXPECT_FALSE(table->Data()[0][3]->Cell()->CheckboxValue);
    EXPECT_EQ(edited->size(), 0);
    Ui().Screenshot("work-table-read-only");
}

TEST_F(TablesScreens, ColumnsWidenToTheirLongestTextUpToTheLimit)
{
    ShowCoilTable();
    const QList<qreal> widths = table->ColumnWidthList();
    ASSERT_EQ(widths.size(), 5);
    EXPECT_EQ(widths[0], 100);
    // "Vendor factor" fits in the narrowest column; a long text widens its column to the limit and no further.
    Ui().Tap(Cell("E4"));
    ASSERT_TRUE(
        Ui().WaitUntil([&] { return TopPopup() && TopPopup()->CurrentState() == Controls::PopupPage::State::Open; }));
    auto& editor = *TopPopup();
    editor.setProperty("text", QStringLiteral("Factor from the coil maker's selection sheet, revision C of March"));
    Ui().Tap(Ui().Get(AppResources::ButtonSave(), &editor));
    ASSERT_TRUE(Saved());
    EXPECT_EQ(table->ColumnWidthList()[4], 350);
    EXPECT_EQ(table->ColumnWidthList()[0], 100);
    Ui().Settle();
    EXPECT_EQ(Cell("E4").width(), 350 - 2 * Theme::TaskTableCellMargin());
    Ui().Screenshot("work-table-wide-column");
}

} // namespace
} // namespace Vontarel::Testing
