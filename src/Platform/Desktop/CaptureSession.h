#pragma once

#include "App/ICameraService.h"
#include "Platform/Desktop/Settlement.h"

#include <QCamera>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QQuickItem>

#include <exception>
#include <memory>

/// One visit to the capture page: the camera runs while the page is shown, and stops when the user has taken a
/// photo, gone back, or the window has closed. While it shows, the page keeps the keyboard: Tab goes round its
/// buttons, and Escape or Back goes back without a photo.
namespace Vontarel::Desktop {

class CaptureSession : public QObject
{
    Q_OBJECT

public:
    /// `page` is the capture page, which the session shows over `window` and deletes when it ends.
    CaptureSession(const QCameraDevice& device, std::unique_ptr<QQuickItem> page, QQuickWindow& window,
                   QString photoPath);
    ~CaptureSession() override;

    /// The photo, none when the user went back; the camera's failure is thrown.
    Async<std::optional<App::CapturedPhoto>> RunAsync();

private Q_SLOTS:
    void OnCaptureClicked();
    void OnCancelClicked();

private:
    void Fail(const QString& message);
    /// The button takes a photo only once the camera can take one and the viewfinder shows what it films.
    void ShowReady();
    /// Hides the page and gives the keyboard back to the page it covered.
    void LetGo();

    // The page holds the viewfinder that the session feeds from the camera's thread: it goes last.
    std::unique_ptr<QQuickItem> _page;
    QCamera _camera;
    QImageCapture _capture;
    QMediaCaptureSession _session;
    QString _photoPath;
    Settlement _settlement;
    /// The viewfinder has shown a picture since the camera last started.
    bool _filming = false;
    std::optional<App::CapturedPhoto> _photo;
    std::exception_ptr _failure;
};

} // namespace Vontarel::Desktop
