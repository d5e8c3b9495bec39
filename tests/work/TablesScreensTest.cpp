#include "Controls/Popups/PopupPage.h"
#include "Controls/Popups/PopupStack.h"
#include "ScreensFixture.h"
#include "Themes/Theme.h"
#include "ViewModels/Shared/ProjectRecords.h"
#include "ViewModels/Work/TableViewModel.h"
#include "ViewModels/Work/WorkDetailsViewModel.h"
#include "Views/Shell/Page.h"
#include "Views/Shell/WindowScreen.h"
#include "support/Culture.h"
#include "support/DeviceFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QSignalSpy>

#include <map>

namespace Vontarel::Testing {
namespace {

using Themes::Theme;
using ViewModels::TableViewModel;

/// A text far longer than its column is wide, in E3 of the middle row.
const QString LongNote
    = QStringLiteral("Circular: B3 reads C3, which reads B3 back. Ask the coil maker for the duty at "
                     "part load and enter it here by hand, with the sheet's revision.");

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

    /// `texts` gives stored cells new texts before the page opens, as a save on another device would have, by
    /// their row and column indexes (the header's row is 0).
    void ShowCoilTable(const QString& email = QStringLiteral("alex.morgan@northbridge.example"),
                       const QList<std::tuple<int, int, QString>>& texts = {})
    {
        OpenHospital(email);
        std::shared_ptr<Models::Task> duty;
        for (const auto& task : *Records()->Project()->Worklist)
            if (task->TaskDescription == "Calculate coil duty at design flow")
                duty = task;
        ASSERT_TRUE(duty && duty->Tables && !duty->Tables->isEmpty());
        for (const auto& [row, column, text] : texts) {
            qsizetype found = 0;
            for (const auto& stored : *duty->Tables->first()->Rows)
                for (const auto& cell : *stored->Cells)
                    if (stored->RowIndex == row && cell->ColumnIndex == column) {
                        cell->CellText = text;
                        ++found;
                    }
            ASSERT_EQ(found, 1);
        }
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
    static QString Described(QQuickItem& item) { return UiDriver::AccessibleDescription(item); }

    /// Fails unless the label shows the whole of its text: nothing elided or left beyond a line count, every line
    /// inside the label's own box, and the label inside whatever clips it within the table's block.
    void ExpectWhole(QQuickItem& label, int leastLines)
    {
        EXPECT_FALSE(label.property("truncated").toBool());
        EXPECT_GE(label.property("lineCount").toInt(), leastLines);
        const qreal room
            = label.height() - label.property("topPadding").toReal() - label.property("bottomPadding").toReal();
        EXPECT_LE(label.property("contentHeight").toReal(), room + 0.5) << "the lines run out of the label";
        const QRectF shown = label.mapRectToScene(QRectF(0, 0, label.width(), label.height()));
        for (auto* around = label.parentItem(); around && around != block; around = around->parentItem()) {
            if (!around->clip())
                continue;
            const QRectF clipped = around->mapRectToScene(QRectF(0, 0, around->width(), around->height()));
            EXPECT_LE(clipped.top(), shown.top() + 0.5) << around->metaObject()->className();
            EXPECT_GE(clipped.bottom(), shown.bottom() - 0.5) << around->metaObject()->className();
        }
    }
    /// E3 shows LongNote whole on more than one line, at the landscape sizes, and its row is as tall as it needs:
    /// every cell of it as tall as E3, the row below beneath it.
    void ExpectLongNoteWhole(const QString& shot)
    {
        EXPECT_EQ(Described(Cell("E3")), LongNote);
        for (const QSize size : {QSize(1280, 800), QSize(1024, 768)}) {
            SCOPED_TRACE(size.width());
            Ui().Resize(size);
            Ui().Settle();
            ExpectWhole(*Cell("E3").property("contentItem").value<QQuickItem*>(), 2);
            EXPECT_GT(Cell("E3").height(), Theme::TapSize());
            EXPECT_EQ(Cell("A3").height(), Cell("E3").height());
            EXPECT_GE(InScene(Cell("E4")).top(), InScene(Cell("E3")).bottom());
            Ui().Screenshot(QString("%1-%2").arg(shot).arg(size.width()));
            ExpectSound(Ui(), QString("coil duty table with a long text at %1").arg(size.width()));
        }
    }
    static QRectF InScene(const QQuickItem& item)
    {
        return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    }

    Controls::PopupPage* TopPopup() { return app->Shell().Popups().Top(); }

    /// Types `text` key by key into the cell's editor and saves it, then waits until the save was kept.
    void Type(const QString& name, const QString& text)
    {
        server.ClearRequests();
        const qsizetype saves = edited->size();
        Ui().Tap(Cell(name));
        ASSERT_TRUE(Ui().WaitUntil(
            [&] { return TopPopup() && TopPopup()->CurrentState() == Controls::PopupPage::State::Open; }));
        auto& editor = *TopPopup();
        Ui().Tap(Ui().Get(editor.property("fieldName").toString(), &editor));
        Ui().Press(Qt::Key_A, Qt::ControlModifier);
        Ui().Type(text);
        EXPECT_EQ(editor.property("text").toString(), text);
        Ui().Tap(Ui().Get(AppResources::ButtonSave(), &editor));
        ASSERT_TRUE(Saved(saves + 1));
    }
    /// The cell texts that the last saves sent, by column.
    QMap<int, QString> SentCells() const
    {
        QMap<int, QString> texts;
        for (const auto& request : server.Requests())
            if (request.toObject()["path"].toString().contains("/UpdateCells/"))
                for (const auto cell : QJsonDocument::fromJson(request.toObject()["body"].toString().toUtf8()).array())
                    texts[cell.toObject()["ColumnIndex"].toInt()] = cell.toObject()["CellText"].toString();
        return texts;
    }
    /// The text of the first data row's cell in `column`, as the device's file holds it.
    QString Stored(int column) const
    {
        return DeviceFile::Value(
            device.DataFolder(),
            QString("SELECT CellText FROM TableCells WHERE Id = %1").arg(table->Data()[0][column]->Cell()->Id));
    }
    /// The text of the first data row's cell in `column`, as the server holds it.
    QString OnServer(int column) const
    {
        const int id = table->Data()[0][column]->Cell()->Id;
        QString found;
        server.VisitProjectObjects([&](const QJsonObject& object) {
            if (object.contains("TableRowModelId") && object["Id"].toInt() == id)
                found = object["CellText"].toString();
        });
        return found;
    }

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

// Cells keep English number rules on every device. A number typed on the device in its language's decimal comma
// is that number, stored and sent with a point so that the formulas, the server and every other device read it;
// where the language writes a point, "12,6" is a text as typed and the formula reading it keeps its result.
TEST_F(TablesScreens, InTheUsersLanguageANumberTypedWithItsDecimalMarkIsSentInTheSharedForm)
{
    const bool comma = DesktopDecimalMark() == ",";
    // Small numbers, which the language writes without grouping.
    const QLocale desktop(DesktopLanguage());
    const auto shown = [&](double number) { return desktop.toString(number); };
    ShowCoilTable();

    // A point in every language.
    Type("B2", "3.5");
    EXPECT_EQ(SentCells(), (QMap<int, QString>{{1, "3.5"}, {2, "7"}, {4, "7"}}));
    EXPECT_EQ(Described(Cell("C2")), shown(7));

    Type("A2", "12,6");
    if (comma) {
        EXPECT_EQ(SentCells(), (QMap<int, QString>{{0, "12.6"}, {2, "44.1"}}));
        EXPECT_EQ(Described(Cell("A2")), shown(12.6));
        EXPECT_EQ(Described(Cell("C2")), shown(44.1));
        EXPECT_TRUE(Ui().WaitUntil([&] { return Stored(0) == "12.6" && Stored(2) == "44.1"; }))
            << Stored(0).toStdString() << " " << Stored(2).toStdString();
        // The next edit reads the number, never a text that would make the formula an error.
        Type("B2", "2");
        EXPECT_EQ(SentCells(), (QMap<int, QString>{{1, "2"}, {2, "25.2"}, {4, "4"}}));
    } else {
        EXPECT_EQ(SentCells(), (QMap<int, QString>{{0, "12,6"}}));
        EXPECT_EQ(Described(Cell("A2")), "12,6");
        EXPECT_EQ(Described(Cell("C2")), shown(7));
        EXPECT_TRUE(Ui().WaitUntil([&] { return Stored(0) == "12,6" && Stored(2) == "7"; }))
            << Stored(0).toStdString() << " " << Stored(2).toStdString();
    }
}

// The grid writes its numbers as the user's language does, in its digits and decimal mark, grouping thousands only
// where the separator cannot be read as a decimal mark; what it shows, typed back, is the same number; and the
// cells are stored and sent in the shared English form whatever was typed.
TEST_F(TablesScreens, InTheUsersLanguageTheGridShowsItsNumbersAsTheUserWritesThemAndReadsThemBack)
{
    struct Notation
    {
        QString Rate;         ///< 1.25 as the user types it
        QString Count;        ///< 1234 as the user types it
        QString RateShown;    ///< the grid's 1.25
        QString CountShown;   ///< the grid's 1234
        QString Product;      ///< the grid's 1542.5, typed back into A2
        QString Square;       ///< the grid's 1903445 (1542.5 × 1234)
        QString GroupedCount; ///< 1234.5 with the language's grouping and decimal mark
        QString Last;         ///< the grid's 1904216.25 (1542.5 × 1234.5)
    };
    const QString narrow(QChar(0x202F));
    const std::map<QString, Notation> notations = {
        {"en_US", {"1.25", "1234", "1.25", "1,234", "1,542.5", "1,903,445", "1,234.5", "1,904,216.25"}},
        {"de_DE", {"1,25", "1234", "1,25", "1234", "1542,5", "1903445", "1.234,5", "1904216,25"}},
        {"tr_TR", {"1,25", "1234", "1,25", "1234", "1542,5", "1903445", "1.234,5", "1904216,25"}},
        {"he_IL", {"1.25", "1234", "1.25", "1,234", "1,542.5", "1,903,445", "1,234.5", "1,904,216.25"}},
        {"fr_FR",
         {"1,25", "1234", "1,25", "1" + narrow + "234", "1" + narrow + "542,5", "1" + narrow + "903" + narrow + "445",
          "1 234,5", "1" + narrow + "904" + narrow + "216,25"}},
        {"fa_IR", {"۱٫۲۵", "۱۲۳۴", "۱٫۲۵", "۱٬۲۳۴", "۱٬۵۴۲٫۵", "۱٬۹۰۳٬۴۴۵", "۱٬۲۳۴٫۵", "۱٬۹۰۴٬۲۱۶٫۲۵"}},
        {"ar_EG", {"١٫٢٥", "١٢٣٤", "١٫٢٥", "١٬٢٣٤", "١٬٥٤٢٫٥", "١٬٩٠٣٬٤٤٥", "١٬٢٣٤٫٥", "١٬٩٠٤٬٢١٦٫٢٥"}},
    };
    const QString language = DesktopLanguage();
    ASSERT_TRUE(notations.contains(language)) << language.toStdString();
    const Notation& in = notations.at(language);
    ShowCoilTable();
    const auto expectCells = [&](const QString& a2, const QString& b2, const QString& c2) {
        EXPECT_TRUE(Ui().WaitUntil([&] { return Stored(0) == a2 && Stored(1) == b2 && Stored(2) == c2; }))
            << Stored(0).toStdString() << " " << Stored(1).toStdString() << " " << Stored(2).toStdString();
        EXPECT_EQ(OnServer(0), a2);
        EXPECT_EQ(OnServer(1), b2);
        EXPECT_EQ(OnServer(2), c2);
    };

    Type("A2", in.Rate);
    EXPECT_EQ(SentCells().value(0), "1.25");
    Type("B2", in.Count);
    EXPECT_EQ(SentCells(), (QMap<int, QString>{{1, "1234"}, {2, "1542.5"}, {4, "2468"}}));
    EXPECT_EQ(Described(Cell("A2")), in.RateShown);
    EXPECT_EQ(Described(Cell("B2")), in.CountShown);
    EXPECT_EQ(Described(Cell("C2")), in.Product);
    expectCells("1.25", "1234", "1542.5");
    Ui().Screenshot("work-table-" + language);

    // The editor opens on the stored number in the user's notation, whole and ungrouped.
    server.ClearRequests();
    Ui().Tap(Cell("A2"));
    ASSERT_TRUE(
        Ui().WaitUntil([&] { return TopPopup() && TopPopup()->CurrentState() == Controls::PopupPage::State::Open; }));
    EXPECT_EQ(TopPopup()->property("text").toString(), in.RateShown);
    Ui().Tap(Ui().Get(AppResources::ButtonSave(), TopPopup()));
    ASSERT_TRUE(Ui().WaitUntil([&] { return app->Shell().Popups().IsEmpty(); }));
    Ui().Settle();
    EXPECT_TRUE(SentCells().isEmpty());

    // What the grid shows reads back as the number it shows.
    Type("A2", Described(Cell("C2")));
    EXPECT_EQ(SentCells(), (QMap<int, QString>{{0, "1542.5"}, {2, "1903445"}}));
    EXPECT_EQ(Described(Cell("C2")), in.Square);
    // Grouping and decimal mark together, each in its place.
    Type("B2", in.GroupedCount);
    EXPECT_EQ(SentCells(), (QMap<int, QString>{{1, "1234.5"}, {2, "1904216.25"}, {4, "2469"}}));
    EXPECT_EQ(Described(Cell("C2")), in.Last);
    expectCells("1542.5", "1234.5", "1904216.25");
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

/// To a guest, who cannot tap a cell open to read it, a long text that came with the table shows whole, wrapped,
/// and its row grows to hold it.
TEST_F(TablesScreens, ALongTextShowsWholeToAGuest)
{
    ShowCoilTable(QStringLiteral("kim.tanaka@ardentcontrols.example"), {{2, 4, LongNote}});
    ExpectLongNoteWhole("work-table-long-text-read-only");
}

/// A long text saved into a cell wraps in its widened column, and the row grows as the text comes; so does the
/// row of one saved next into the column at its widest, which widens nothing.
TEST_F(TablesScreens, ALongTextSavedInACellShowsWhole)
{
    const auto save = [&](const QString& name, const QString& text, qsizetype count) {
        Ui().Tap(Cell(name));
        ASSERT_TRUE(Ui().WaitUntil(
            [&] { return TopPopup() && TopPopup()->CurrentState() == Controls::PopupPage::State::Open; }));
        TopPopup()->setProperty("text", text);
        Ui().Tap(Ui().Get(AppResources::ButtonSave(), TopPopup()));
        ASSERT_TRUE(Saved(count));
        Ui().Settle();
    };
    ShowCoilTable();
    save("E3", LongNote, 1);
    EXPECT_EQ(table->ColumnWidthList()[4], 350);
    ExpectLongNoteWhole("work-table-long-text-saved");

    const qreal oneLine = Cell("A4").height();
    save("E4", LongNote + " " + LongNote, 2);
    ExpectWhole(*Cell("E4").property("contentItem").value<QQuickItem*>(), 4);
    EXPECT_GT(Cell("A4").height(), oneLine);
    EXPECT_EQ(Cell("A4").height(), Cell("E4").height());
    Ui().Screenshot("work-table-long-text-saved-twice");
}

/// B's header is many lines long in its narrow column: it wraps whole, and the header row grows to hold it, above
/// the grid.
TEST_F(TablesScreens, ALongHeaderWrapsWhole)
{
    const QString heading = QStringLiteral("Rate at design flow, from the coil maker's selection sheet, in kW per l/s");
    ShowCoilTable(QStringLiteral("alex.morgan@northbridge.example"), {{0, 1, heading}});
    for (const QSize size : {QSize(1280, 800), QSize(1024, 768)}) {
        SCOPED_TRACE(size.width());
        Ui().Resize(size);
        Ui().Settle();
        auto& label = Ui().Get(heading, block);
        ExpectWhole(label, 4);
        EXPECT_EQ(table->ColumnWidthList()[1], 100);
        EXPECT_EQ(label.width(), 100);
        EXPECT_GE(InScene(Cell("B2")).top(), InScene(label).bottom());
        Ui().Screenshot(QString("work-table-long-header-%1").arg(size.width()));
        ExpectSound(Ui(), QString("coil duty table with a long header at %1").arg(size.width()));
    }
}

} // namespace
} // namespace Vontarel::Testing
