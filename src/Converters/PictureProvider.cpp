#include "Converters/PictureProvider.h"

#include "Converters/ScaledDecode.h"

#include <QQmlEngine>
#include <QRunnable>

#include <atomic>

namespace Vontarel::Converters {
namespace {

/// A decode on its way. The engine may cancel it while it waits for a worker; it reports finished either way, for
/// the engine deletes it only then.
class PictureResponse final : public QQuickImageResponse, public QRunnable
{
public:
    /// `decodes` counts the decodes; it outlives the response, for the provider waits for its workers.
    PictureResponse(QString path, QSize box, std::atomic_int* decodes)
        : _path(std::move(path))
        , _box(box)
        , _decodes(decodes)
    {
        setAutoDelete(false);
    }

    void run() override
    {
        if (!_cancelled) {
            ++*_decodes;
            try {
                _image = DecodeScaled(_path, _box);
            } catch (const std::exception&) {
                // Not a picture after all, or a damaged one: nothing shows.
                _image = QImage();
            }
        }
        emit finished();
    }

    QQuickTextureFactory* textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(_image);
    }

    void cancel() override { _cancelled = true; }

private:
    QString _path;
    QSize _box;
    std::atomic_int* _decodes;
    QImage _image;
    std::atomic_bool _cancelled = false;
};

} // namespace

const QString PictureProvider::Name = QStringLiteral("picture");

QUrl PictureProvider::Source(const QString& path)
{
    QUrl url;
    url.setScheme(QStringLiteral("image"));
    url.setHost(Name);
    url.setPath(path.startsWith(u'/') ? path : u'/' + path);
    return url;
}

void PictureProvider::AddTo(QQmlEngine& engine)
{
    if (!engine.imageProvider(Name))
        engine.addImageProvider(Name, new PictureProvider);
}

PictureProvider::PictureProvider()
{
    // Enough to keep a window of tiles filling quickly, and to leave the other cores to the screens and the store.
    _workers.setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 2, 1, 4));
}

PictureProvider::~PictureProvider()
{
    _workers.clear();
    _workers.waitForDone();
}

QQuickImageResponse* PictureProvider::requestImageResponse(const QString& id, const QSize& requestedSize)
{
    // The engine hands over the address's path without its leading slash, and with the signs that an address
    // reads as its own ("%", "#", "?") still escaped.
    auto* response = new PictureResponse(u'/' + QUrl::fromPercentEncoding(id.toUtf8()), requestedSize, &_decodes);
    _workers.start(response);
    return response;
}

} // namespace Vontarel::Converters
