#pragma once

#include "Core/Async.h"

#include <QString>

#include <optional>

/// Takes a photo with the device's camera. The platform head opens its own capture page.
namespace Vontarel::App {

/// A JPEG file of the app's own, which the caller copies or moves. It may carry an orientation: read it with
/// `QImageReader::setAutoTransform(true)`, whose sizes are those before the turn.
struct CapturedPhoto
{
    QString Path;
};

class ICameraService
{
public:
    virtual ~ICameraService() = default;

    /// None when the user left the camera without a photo, or when there is no camera, which the user has then
    /// been told. A camera that fails while capturing fails.
    virtual Async<std::optional<CapturedPhoto>> TakePhotoAsync() = 0;
};

} // namespace Vontarel::App
