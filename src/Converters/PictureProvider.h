#pragma once

#include <QQuickAsyncImageProvider>
#include <QThreadPool>

#include <atomic>

/// Local picture files as the screens show them: "image://picture/<path>", decoded upright and scaled while the
/// decoder reads, on workers of their own, so that a folder of a camera's photos opens at once and fills in and a
/// photo never takes its full size in memory to be shown. An image asks at the size it shows (`sourceSize`), and a
/// side it leaves at 0 follows the picture's proportions, as Qt's own images do; one that scrolls away before its
/// turn costs nothing.
///
/// A file that cannot be decoded (another kind of file under a picture's name, a damaged picture, one that has gone)
/// gives an empty picture and no warning: an attachment may be any file, and a warning would only put the paths of
/// the device on the console.
namespace Vontarel::Converters {

class PictureProvider final : public QQuickAsyncImageProvider
{
public:
    /// The name under which the engine knows the provider.
    static const QString Name;
    /// The address of the thumbnail of the file at `path`.
    static QUrl Source(const QString& path);
    /// Adds a provider to `engine` unless it has one.
    static void AddTo(QQmlEngine& engine);

    PictureProvider();
    ~PictureProvider() override;

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

    /// How many times it has read a picture file, since it was made: what showing a screen has cost.
    int Decodes() const { return _decodes; }

private:
    QThreadPool _workers;
    std::atomic_int _decodes = 0;
};

} // namespace Vontarel::Converters
