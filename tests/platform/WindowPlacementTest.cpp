#include "Platform/Desktop/WindowPlacement.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

using namespace Vontarel::Desktop;

namespace {

struct FreeArea
{
    const char* Shape;
    QRect Available;
    QSize Size;
    std::optional<QPoint> Position;
};

// The free area is what panels leave of a screen, and a second screen's begins where the first ends: the window
// keeps to it and is centred on it, not on the whole desktop.
TEST(WindowPlacementTest, TheWindowKeepsToTheScreensFreeArea)
{
    const QSize wanted(1280, 800);
    const FreeArea areas[] = {
        {"room to spare", QRect(0, 0, 1920, 1200), wanted, std::nullopt},
        {"just room", QRect(0, 0, 1280, 800), wanted, std::nullopt},
        {"a panel along the top of a small screen", QRect(0, 32, 1024, 736), {1024, 736}, QPoint(0, 32)},
        {"a small screen right of another", QRect(1920, 0, 1024, 768), {1024, 768}, QPoint(1920, 0)},
        {"too low only", QRect(0, 0, 1920, 700), {1280, 700}, QPoint(320, 0)},
        {"too narrow only", QRect(100, 0, 1100, 1200), {1100, 800}, QPoint(100, 200)},
    };
    for (const FreeArea& area : areas) {
        SCOPED_TRACE(area.Shape);
        const WindowPlacement placement = PlaceWindow(wanted, area.Available);
        EXPECT_EQ(placement.Size, area.Size);
        EXPECT_EQ(placement.Position, area.Position);
    }
}

} // namespace
