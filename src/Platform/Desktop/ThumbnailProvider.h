#pragma once

#include <QQuickAsyncImageProvider>
#include <QThreadPool>

/// The small pictures of the picture picker: "image://thumbnail/<path>", decoded upright and scaled while the
/// decoder reads, on workers of their own, so that a folder of a camera's photos opens at once and fills in.
/// A tile asks at the size it shows (`sourceSize`); a tile that scrolls away before its turn costs nothing.
/// A file that cannot be decoded gives an empty picture, which the tile shows as its glyph.
namespace Vontarel::Desktop {

class ThumbnailProvider final : public QQuickAsyncImageProvider
{
public:
    /// The name under which the engine knows the provider.
    static const QString Name;
    /// The address of the thumbnail of the file at `path`.
    static QUrl Source(const QString& path);
    /// Adds a provider to `engine` unless it has one.
    static void AddTo(QQmlEngine& engine);

    ThumbnailProvider();
    ~ThumbnailProvider() override;

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

private:
    QThreadPool _workers;
};

} // namespace Vontarel::Desktop
