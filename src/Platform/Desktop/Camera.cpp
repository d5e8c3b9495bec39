#include "Platform/Desktop/Camera.h"

#include "Core/Errors.h"
#include "Logging/Logger.h"
#include "Platform/Desktop/CaptureSession.h"

#include <QDateTime>
#include <QDir>
#include <QMediaDevices>
#include <QQmlComponent>

namespace Vontarel::Desktop {
namespace {

const QUrl PageSource(QStringLiteral("qrc:/vontarel/platform/CapturePage.qml"));

/// The camera on the back of a tablet, which faces the work; else the system's choice.
QCameraDevice ChooseCamera(const QList<QCameraDevice>& cameras)
{
    for (const QCameraDevice& camera : cameras)
        if (camera.position() == QCameraDevice::BackFace)
            return camera;
    const QCameraDevice chosen = QMediaDevices::defaultVideoInput();
    return chosen.isNull() ? cameras.front() : chosen;
}

} // namespace

Camera::Camera(QQmlEngine& engine, QQuickWindow& window, QString photoFolder, CameraTexts texts, ShowError showError)
    : _engine(&engine)
    , _window(&window)
    , _photoFolder(std::move(photoFolder))
    , _texts(std::move(texts))
    , _showError(std::move(showError))
{
}

Async<std::optional<App::CapturedPhoto>> Camera::TakePhotoAsync()
{
    // The first question about cameras loads the media back end.
    const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
    if (cameras.isEmpty()) {
        Logger::Info("No camera to take a photo with.");
        _showError(_texts.NoCamera, _texts.ErrorTitle);
        co_return std::nullopt;
    }
    if (!_engine || !_window)
        throw Error("The camera has no window to show its page on.");

    QQmlComponent component(_engine, PageSource);
    std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem*>(component.createWithInitialProperties({
        {"captureText", _texts.Capture},
        {"cancelText", _texts.Cancel},
    })));
    if (!page)
        throw Error("Cannot make the capture page: " + component.errorString());
    // Only the photos' own folder is made: a data folder that has gone was removed under the app, and a photo
    // taken into a new one would lie where no database knows it.
    if (!QDir(_photoFolder).exists() && !QDir().mkdir(_photoFolder))
        throw Error("Cannot make the folder for photos: " + _photoFolder);
    const QString path
        = QDir(_photoFolder).filePath("IMG_" + QDateTime::currentDateTime().toString("yyyyMMdd_HHmmss_zzz") + ".jpg");

    CaptureSession session(ChooseCamera(cameras), std::move(page), *_window, path);
    co_return co_await session.RunAsync();
}

} // namespace Vontarel::Desktop
