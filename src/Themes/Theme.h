#pragma once

// The theme: every colour and size the screens use, as named tokens. Code reads Theme::BasePageColor(), QML reads
// Theme.basePageColor. QML never writes a colour or a size of its own, so a change here reaches every screen.

#include "Themes/ThemeTable.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>

namespace Vontarel::Themes {

class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

#define VONTAREL_THEME_COLOUR_PROPERTY(key, name, value) Q_PROPERTY(QColor name READ key CONSTANT)
    VONTAREL_THEME_COLOURS(VONTAREL_THEME_COLOUR_PROPERTY)
#undef VONTAREL_THEME_COLOUR_PROPERTY
#define VONTAREL_THEME_SIZE_PROPERTY(key, name, value) Q_PROPERTY(qreal name READ key CONSTANT)
    VONTAREL_THEME_SIZES(VONTAREL_THEME_SIZE_PROPERTY)
#undef VONTAREL_THEME_SIZE_PROPERTY

public:
    using QObject::QObject;

#define VONTAREL_THEME_COLOUR(key, name, value)                                                                        \
    static QColor key() { return QColor::fromRgba(value); }
    VONTAREL_THEME_COLOURS(VONTAREL_THEME_COLOUR)
#undef VONTAREL_THEME_COLOUR
#define VONTAREL_THEME_SIZE(key, name, value)                                                                          \
    static constexpr qreal key() { return value; }
    VONTAREL_THEME_SIZES(VONTAREL_THEME_SIZE)
#undef VONTAREL_THEME_SIZE
};

} // namespace Vontarel::Themes
