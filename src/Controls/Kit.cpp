/*
 * Links in the kit's static QML modules and readies an engine for them: import path and picture
 * provider first, then the fonts.
 */
#include "Controls/Kit.h"

#include "Converters/PictureProvider.h"
#include "Helpers/Fonts.h"

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

// A static plugin needs such a reference, or the linker may drop it and its module.
Q_IMPORT_QML_PLUGIN(Vontarel_ResxPlugin)
Q_IMPORT_QML_PLUGIN(Vontarel_ThemesPlugin)
Q_IMPORT_QML_PLUGIN(Vontarel_HelpersPlugin)
Q_IMPORT_QML_PLUGIN(Vontarel_EffectsPlugin)
Q_IMPORT_QML_PLUGIN(Vontarel_ControlsPlugin)

namespace Vontarel::Controls {

void InitializeKit(QQmlEngine& engine)
{
    AddKitImports(engine);
    Helpers::Fonts::Load();
}

void AddKitImports(QQmlEngine& engine)
{
    // Static modules live in the program's resources.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    Converters::PictureProvider::AddTo(engine);
}

} // namespace Vontarel::Controls
