#pragma once

// The code points of the app's icon font, one named one-character text per glyph. A label in the icon family
// (Fonts::IconFamily) whose text is one of these shows the icon; code reads MirelFont::Close(), QML
// MirelFont.close.

#include "Helpers/MirelGlyphs.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>

namespace Vontarel::Helpers {

class MirelFont : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

#define VONTAREL_GLYPH_PROPERTY(key, name, ours, source) Q_PROPERTY(QString name READ key CONSTANT)
    VONTAREL_MIREL_GLYPHS(VONTAREL_GLYPH_PROPERTY)
#undef VONTAREL_GLYPH_PROPERTY

public:
    using QObject::QObject;

#define VONTAREL_GLYPH(key, name, ours, source)                                                                        \
    static QString key() { return QString(QChar(ours)); }
    VONTAREL_MIREL_GLYPHS(VONTAREL_GLYPH)
#undef VONTAREL_GLYPH
};

} // namespace Vontarel::Helpers
