#include "Controls/Popups/PicturePopup.h"

#include "Controls/Popups/PopupStack.h"
#include "Converters/ValueConverters.h"
#include "Resx/AppResources.h"

#include <QFileInfo>

namespace Vontarel::Controls {

PicturePopup* PicturePopup::Create(PopupStack& popups, const QString& path)
{
    return popups.Create<PicturePopup>("PicturePopupView", [&](PicturePopup& popup) {
        popup._path = path;
        popup.SetDialogTitle(Resx::AppResources::TitlePicturePopup());
    });
}

QUrl PicturePopup::Source() const
{
    // A file that has gone shows as an empty picture rather than as a failed load.
    return QFileInfo::exists(_path) ? Converters::ImagePathToImageSource(_path) : QUrl();
}

} // namespace Vontarel::Controls
