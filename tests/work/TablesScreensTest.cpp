#include "Controls/Popups/PopupPage.h"
#include "Controls/Popups/PopupStack.h"
#include "ScreensFixture.h"
#include "Themes/Theme.h"
#include "ViewModels/Shared/ProjectRecords.h"
#include "ViewModels/Work/TableViewModel.h"
#include "Views/Shell/Page.h"
#include "Views/Shell/WindowScreen.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

namespace Vontarel::Testing {
namespace {

using Themes::Theme;
using ViewModels::TableViewModel;

/// A task table's block in the real window, on a page of its own until the task's details page shows it: the
/// hospital's coil duty table, whose C2 multiplies A2 by B2.
class TablesScreens : public ScreensTest
{
protected:
    ~TablesScreens() override
    {
        delete block;
        edited.reset();
        delete table;
    }

    void ShowCoilTable(const QString& email = QStringLiteral("alex.morgan@northbridge.example"), bool canEdit = true)
    {
        OpenHospital(email);
        std::shared_ptr<Models::Table> coil;
        for (const auto& task : *Records()->Project()->Worklist)
            if (task->TaskDescription == "Calculate coil duty at design flow")
                coil = task->Tables->first();
        ASSERT_TRUE(coil);
        table = new TableViewModel(Views::Shell::Screen(), coil, canEdit, canEdit);
        edited = std::make_unique<QSignalSpy>(table, &TableViewModel::edited);
        Views::Shell::Navigator().Push(App::Pages::Placeholder, {{"title", QStringLiteral("Task tables")}});
        QQuickItem* page = nullptr;
        ASSERT_TRUE(Ui().WaitUntil([&] {
            const auto pages = Ui().FindAll("Task tables");
            page = pages.isEmpty() ? nullptr : pages.first();
            return page && page->inherits("Vontarel::Views::Shell::Page") && !page->property("busy").toBool();
        }));
        QQmlComponent component(qmlEngine(page));
        component.setData("import Vontarel.Views.Work\nTaskTable {}", QUrl());
        QObject* made = component.createWithInitialProperties({{"table", QVariant::fromValue(table)}});
        ASSERT_TRUE(made) << component.errorString().toStdString();
        block = qobject_cast<QQuickItem*>(made);
        block->setParentItem(page);
        block->setX(Theme::TaskTableMargin());
        block->setWidth(page->width() - 2 * Theme::TaskTableMargin());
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

    /// Waits until that many saves were kept: a cell shows its new value before its save has ended.
    bool Saved(qsizetype count = 1)
    {
        return Ui().WaitUntil([&] { return edited->size() >= count; });
    }

    TableViewModel* table = nullptr;
    std::unique_ptr<QSignalSpy> edited;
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
    block->setWidth(block->parentItem()->width() - 2 * Theme::TaskTableMargin());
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
    ShowCoilTable(QStringLiteral("alex.morgan@northbridge.example"), false);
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
