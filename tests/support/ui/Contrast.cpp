/*
 * Measures how readable drawn text is: BrightestDrawn picks the text's colour from a screenshot by
 * Luminance, and Contrast sets two such colours against each other.
 */
#include "support/ui/Contrast.h"

#include "support/ui/UiDriver.h"

#include <QImage>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace Vontarel::Testing {

double Luminance(QColor colour)
{
    // Undoes the sRGB curve. The weights below add up to 1, so white gives 1 and black 0.
    const auto channel
        = [](double value) { return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double Contrast(QColor one, QColor other)
{
    // The list form: the pair form hands back references to the two temporaries.
    const auto [dark, light] = std::minmax({Luminance(one), Luminance(other)});
    // White on black gives 1.05 / 0.05 = 21, equal colours 1.
    return (light + 0.05) / (dark + 0.05);
}

QColor BrightestDrawn(UiDriver& ui, QRectF area, QColor floor)
{
    ui.Settle();
    const QImage shot = ui.Window().grabWindow();
    // Scene units become image pixels: at ratio 2, x 5 to 15 becomes 10 to 30. An area outside the
    // window leaves nothing to scan, and `floor` is returned.
    const QRect pixels = QTransform::fromScale(shot.devicePixelRatio(), shot.devicePixelRatio())
                             .mapRect(area)
                             .toAlignedRect()
                             .intersected(shot.rect());
    QColor brightest = floor;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (const QColor colour = shot.pixelColor(x, y); Luminance(colour) > Luminance(brightest))
                brightest = colour;
    return brightest;
}

} // namespace Vontarel::Testing
