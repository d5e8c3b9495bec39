#pragma once

#include "App/ICameraService.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>

#include <functional>

/// Photos from the device's camera, through a capture page over the app's window: a viewfinder, a button that
/// takes the photo and one that goes back without one. The camera is looked for only when the first photo is
/// asked for; a device without one is told so and opens nothing.
///
/// The photo is a JPEG of medium size: the camera's largest picture whose long side is at most 2048 pixels,
/// which keeps a day's photos small enough to upload from a site.
namespace Vontarel::Desktop {

struct CameraTexts
{
    QString NoCamera;
    QString ErrorTitle;
    QString Capture;
    QString Cancel;
};

class Camera final : public App::ICameraService
{
public:
    /// Shows an error the way the app shows them.
    using ShowError = std::function<void(const QString& message, const QString& title)>;

    Camera(QQmlEngine& engine, QQuickWindow& window, QString photoFolder, CameraTexts texts, ShowError showError);

    Async<std::optional<App::CapturedPhoto>> TakePhotoAsync() override;

private:
    QPointer<QQmlEngine> _engine;
    QPointer<QQuickWindow> _window;
    QString _photoFolder;
    CameraTexts _texts;
    ShowError _showError;
};

} // namespace Vontarel::Desktop
