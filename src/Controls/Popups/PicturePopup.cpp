/*
 * Creates the picture popup from a file path and derives the image source from that path.
 */
#include "Controls/Popups/PicturePopup.h"

#include "Controls/Popups/PopupStack.h"
#include "Converters/ValueConverters.h"
#include "Resx/AppResources.h"

namespace Vontarel::Controls {

PicturePopup* PicturePopup::Create(PopupStack& popups, const QString& path)
{
    return popups.Create<PicturePopup>("PicturePopupView", [&](PicturePopup& popup) {
        // Set before the bindings first run: the layout reads path and source as constants.
        popup._path = path;
        popup.SetDialogTitle(Resx::AppResources::TitlePicturePopup());
    });
}

QUrl PicturePopup::Source() const
{
    return Converters::ImagePathToImageSource(_path);
}

} // namespace Vontarel::Controls
