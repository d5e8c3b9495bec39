#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

/// Where the app's one window opens. It has no frame of its own to drag, and a kiosk or a tablet's plain session
/// has no window manager to fit it to a small screen: a window larger than the screen's free area would leave its
/// edges, and the buttons along them, out of reach for good.
namespace Vontarel::Desktop {

struct WindowPlacement
{
    QSize Size;
    /// None where the window manager may place it as it likes.
    std::optional<QPoint> Position;
};

/// `wanted` where the free area `available` holds it, placed by the window manager. Otherwise each side as long as
/// that area allows, and the window centred on it: the largest window that shows whole, which a user on a small
/// screen prefers to one that keeps its proportion and leaves a band empty.
WindowPlacement PlaceWindow(QSize wanted, const QRect& available);

} // namespace Vontarel::Desktop
