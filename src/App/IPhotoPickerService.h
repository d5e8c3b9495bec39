#pragma once

#include "Core/Async.h"

#include <QByteArray>
#include <QString>

#include <optional>

/// Lets the user attach a picture that is already on the device. The platform head shows its own file picker.
namespace Vontarel::App {

/// A picked picture, unchanged: its whole content and its file name with the extension, without a folder.
struct SelectedImage
{
    QByteArray Data;
    QString Name;
};

class IPhotoPickerService
{
public:
    virtual ~IPhotoPickerService() = default;

    /// None when the user cancels. A file that cannot be read whole fails.
    virtual Async<std::optional<SelectedImage>> SelectImageAsync() = 0;
};

} // namespace Vontarel::App
