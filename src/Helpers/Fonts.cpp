#include "Helpers/Fonts.h"

#include "Core/Errors.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace Vontarel::Helpers {

void Fonts::Load()
{
    static bool loaded = false;
    if (loaded)
        return;
    for (const auto* file :
         {":/fonts/SourceSansPro-Regular.ttf", ":/fonts/SourceSansPro-Bold.ttf", ":/fonts/Mirel.ttf"}) {
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(file)) < 0)
            throw Error(QStringLiteral("The embedded font %1 could not be loaded.").arg(QString::fromLatin1(file)));
    }
    QFont font(TextFamily());
    font.setPixelSize(14);
    QGuiApplication::setFont(font);
    loaded = true;
}

QString Fonts::TextFamily()
{
    return QStringLiteral("Source Sans Pro");
}

QString Fonts::IconFamily()
{
    return QStringLiteral("Mirel");
}

} // namespace Vontarel::Helpers
