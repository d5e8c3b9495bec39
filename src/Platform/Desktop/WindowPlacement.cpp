/*
 * Fits the window's size and position to the screen's free area; an empty area leaves `wanted`
 * unchanged.
 */
#include "Platform/Desktop/WindowPlacement.h"

namespace Vontarel::Desktop {

WindowPlacement PlaceWindow(QSize wanted, const QRect& available)
{
    if (available.isEmpty() || (wanted.width() <= available.width() && wanted.height() <= available.height()))
        return {wanted, std::nullopt};
    // 1280x800 wanted on 1024x900 at (0, 0) gives 1024x800 at (0, 50).
    const QSize size = wanted.boundedTo(available.size());
    QRect placed(QPoint(), size);
    placed.moveCenter(available.center());
    return {size, placed.topLeft()};
}

} // namespace Vontarel::Desktop
