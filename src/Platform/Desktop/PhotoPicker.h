#pragma once

#include "App/IPhotoPickerService.h"

#include <QPointer>

/// Picks a JPEG or PNG picture with the app's own picker dialog over the window, starting in the user's picture
/// folder, and reads it whole. The dialog shows each picture as its thumbnail: on site, photos named by the
/// camera (IMG_0412.jpg) are told apart only by what they show.
namespace Vontarel::Controls {
class PopupStack;
}

namespace Vontarel::Desktop {

class PhotoPicker final : public App::IPhotoPickerService
{
public:
    /// The extensions offered, in either case: cameras name their files ".JPG".
    static const QStringList Extensions;

    /// Shows its dialog on `popups`. `startFolder` empty: the user's picture folder.
    explicit PhotoPicker(Controls::PopupStack& popups, QString startFolder = {});

    Async<std::optional<App::SelectedImage>> SelectImageAsync() override;

private:
    QPointer<Controls::PopupStack> _popups;
    QString _startFolder;
};

} // namespace Vontarel::Desktop
