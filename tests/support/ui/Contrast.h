#pragma once

// How clearly a text stands out, reckoned from the pixels that the window draws: a colour in a theme file says
// nothing of the fading that a label's opacity or an overlay adds.

#include <QColor>
#include <QRectF>

namespace Vontarel::Testing {

class UiDriver;

/// The relative luminance of a colour, as the contrast ratio of readable text is reckoned from it.
double Luminance(QColor colour);
/// The contrast ratio of two colours, from 1 to 21; a normal text needs 4.5 on its background.
double Contrast(QColor one, QColor other);
/// The brightest colour that the window draws in `area` (scene coordinates), or `floor` where nothing is brighter:
/// the colour of a light text on a dark ground.
QColor BrightestDrawn(UiDriver& ui, QRectF area, QColor floor);

} // namespace Vontarel::Testing
