#include "Core/Errors.h"
#include "KitFixture.h"
#include "Resx/AppResources.h"
#include "Themes/Theme.h"
#include "support/ui/Contrast.h"

#include <QQmlComponent>
#include <QSignalSpy>

namespace Vontarel::Testing {
namespace {

using Resx::AppResources;

/// One search bar across the top of an empty page, as the lists have it.
class SearchBarTest : public KitTest
{
protected:
    SearchBarTest()
    {
        QQmlComponent component(&ui.Engine());
        component.setData("import Vontarel.Controls\nSearchBar { width: 600; placeholder: \"Filter Systems\" }",
                          QUrl());
        bar.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!bar)
            throw Error("The search bar does not load: " + component.errorString());
        bar->setParentItem(&ui.Page());
        ui.Settle();
    }

    /// The brightest colour drawn where the bar's text goes, between its paddings and inside its focus border.
    QColor BrightestText()
    {
        ui.Settle();
        const qreal left = bar->property("leftPadding").toReal();
        const qreal right = bar->property("rightPadding").toReal();
        return BrightestDrawn(
            ui, bar->mapRectToScene(QRectF(left, Border, bar->width() - left - right, bar->height() - 2 * Border)),
            Themes::Theme::MainWrapperBackgroundColor());
    }

    QQuickItem* ClearButton() { return ui.Find(AppResources::ButtonClearSearch(), bar.get()); }

    static constexpr qreal Border = 3;
    std::unique_ptr<QQuickItem> bar;
};

// The placeholder reads as clearly as what is typed: both stand out from the bar as a normal text must (4.5 : 1).
TEST_F(SearchBarTest, ThePlaceholderAndTheTextStandOutFromTheBar)
{
    const QColor background = Themes::Theme::MainWrapperBackgroundColor();
    for (const QString& typed : {QString(), QStringLiteral("Filter bank")}) {
        SCOPED_TRACE(typed.toStdString());
        bar->setProperty("text", typed);
        const QColor brightest = BrightestText();
        EXPECT_GE(Contrast(brightest, background), 4.5) << brightest.name().toStdString();
    }
}

// While the bar holds text a finger-sized button clears it, and the clearing is reported as an edit, so a list
// filtered by the bar shows everything again; the keyboard stays in the bar.
TEST_F(SearchBarTest, ItsClearButtonShowsWhileItHoldsTextAndEmptiesItAsAnEdit)
{
    EXPECT_FALSE(ClearButton());
    ui.Tap(*bar);
    ui.Type("pump");
    auto* clear = ClearButton();
    ASSERT_TRUE(clear);
    const QRectF box = clear->mapRectToScene(clear->boundingRect());
    EXPECT_GE(std::min(box.width(), box.height()), 44);
    EXPECT_TRUE(bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height())).contains(box));
    ui.Screenshot("search-bar-with-text");

    QSignalSpy edited(bar.get(), SIGNAL(textEdited()));
    ui.Tap(*clear);
    EXPECT_EQ(bar->property("text").toString(), QString());
    EXPECT_EQ(edited.size(), 1);
    EXPECT_FALSE(ClearButton());
    ui.Type("fan");
    EXPECT_EQ(bar->property("text").toString(), "fan");
    EXPECT_TRUE(ClearButton());
}

} // namespace
} // namespace Vontarel::Testing
