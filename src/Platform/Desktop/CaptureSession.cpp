#include "Platform/Desktop/CaptureSession.h"

#include "Controls/KeyboardFocus.h"
#include "Core/Errors.h"
#include "Logging/Logger.h"

#include <QCameraFormat>
#include <QQuickWindow>
#include <QVideoSink>

namespace Vontarel::Desktop {
namespace {

constexpr int MediumLongSide = 2048;

int LongSide(const QCameraFormat& format)
{
    return std::max(format.resolution().width(), format.resolution().height());
}

/// Whether `a` is nearer the medium size than `b`: a format that fits beats one that does not, the larger of two
/// that fit and the smaller of two that do not win, and then the faster viewfinder.
bool IsNearerMedium(const QCameraFormat& a, const QCameraFormat& b)
{
    const bool aFits = LongSide(a) <= MediumLongSide;
    if (aFits != (LongSide(b) <= MediumLongSide))
        return aFits;
    if (LongSide(a) != LongSide(b))
        return aFits == (LongSide(a) > LongSide(b));
    return a.maxFrameRate() > b.maxFrameRate();
}

QCameraFormat MediumFormat(const QList<QCameraFormat>& formats)
{
    const auto best = std::ranges::min_element(formats, IsNearerMedium);
    return best == formats.end() ? QCameraFormat() : *best;
}

} // namespace

CaptureSession::CaptureSession(const QCameraDevice& device, std::unique_ptr<QQuickItem> page, QQuickWindow& window,
                               QString photoPath)
    : _page(std::move(page))
    , _camera(device)
    , _photoPath(std::move(photoPath))
{
    _camera.setCameraFormat(MediumFormat(device.videoFormats()));
    _capture.setFileFormat(QImageCapture::JPEG);
    // The nearest of the encoder's steps to a quality of 92 out of 100.
    _capture.setQuality(QImageCapture::HighQuality);
    // The camera joins last, once the photo's and the viewfinder's branches are in place. Joined first, its
    // pictures start to flow while the others are linked in, and now and then (a few visits in a hundred on a
    // loaded machine) the pipeline stalls for good in its preroll: the viewfinder shows nothing and a photo never
    // comes.
    _session.setImageCapture(&_capture);
    QObject* viewfinder = _page->property("viewfinder").value<QObject*>();
    _session.setVideoOutput(viewfinder);
    _session.setCamera(&_camera);

    // The back end says it is ready as soon as the camera is switched on, before any picture has come: the button
    // waits until the viewfinder shows one, so that a tap never asks for a photo that cannot come.
    connect(&_capture, &QImageCapture::readyForCaptureChanged, this, &CaptureSession::ShowReady);
    if (auto* sink = viewfinder ? viewfinder->property("videoSink").value<QVideoSink*>() : nullptr)
        connect(sink, &QVideoSink::videoFrameChanged, this, [this] {
            if (std::exchange(_filming, true))
                return;
            ShowReady();
        });

    connect(&_capture, &QImageCapture::imageSaved, this, [this](int, const QString& path) {
        _photo = App::CapturedPhoto{path};
        _settlement.Settle();
    });
    connect(&_capture, &QImageCapture::errorOccurred, this,
            [this](int, QImageCapture::Error, const QString& message) { Fail(message); });
    connect(&_camera, &QCamera::errorOccurred, this, [this](QCamera::Error, const QString& message) { Fail(message); });
    connect(_page.get(), SIGNAL(captureClicked()), this, SLOT(OnCaptureClicked()));
    connect(_page.get(), SIGNAL(cancelClicked()), this, SLOT(OnCancelClicked()));
    connect(&window, &QObject::destroyed, &_settlement, &Settlement::Reject);

    _page->setParentItem(window.contentItem());
    _page->setZ(1000);
    // The page covers the one it was opened from, which must not go from under it: a photo taken for a page that
    // has gone would reach nobody.
    Controls::ModalKeyboard::Of(window).Hold(*_page, [this] { OnCancelClicked(); });
}

CaptureSession::~CaptureSession()
{
    // The camera leaves first, as it joined last, and the session lets go of the viewfinder after it. The other way
    // round, the back end puts a sink of its own in the viewfinder's place, which holds a picture in its preroll
    // while the camera, told to agree on its format anew, waits behind that picture; taking the camera out (as the
    // session's own end does) then waits for the camera's thread for good, and the app freezes as the page closes:
    // now and then, on a loaded machine.
    _camera.stop();
    _session.setCamera(nullptr);
    _session.setVideoOutput(nullptr);
    LetGo();
}

Async<std::optional<App::CapturedPhoto>> CaptureSession::RunAsync()
{
    _camera.start();
    co_await _settlement.Wait();
    _camera.stop();
    LetGo();
    if (_failure)
        std::rethrow_exception(_failure);
    co_return _photo;
}

void CaptureSession::LetGo()
{
    _page->setVisible(false);
    if (QQuickWindow* window = _page->window())
        Controls::ModalKeyboard::Of(*window).Release(*_page);
}

void CaptureSession::ShowReady()
{
    _page->setProperty("ready", _filming && _capture.isReadyForCapture());
}

void CaptureSession::OnCaptureClicked()
{
    if (!_filming || !_capture.isReadyForCapture() || _settlement.IsSettled())
        return;
    Logger::Info("Take photo clicked.");
    _capture.captureToFile(_photoPath);
}

void CaptureSession::OnCancelClicked()
{
    _settlement.Settle();
}

void CaptureSession::Fail(const QString& message)
{
    if (_settlement.IsSettled())
        return;
    _failure = std::make_exception_ptr(Error("The camera failed: " + message));
    _settlement.Settle();
}

} // namespace Vontarel::Desktop
