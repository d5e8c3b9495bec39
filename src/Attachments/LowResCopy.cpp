#include "Attachments/LowResCopy.h"

#include "Converters/ScaledDecode.h"
#include "Core/Errors.h"
#include "Core/Text.h"
#include "Logging/Logger.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

namespace Vontarel::Attachments {
namespace {

/// JPEG has no transparency: what a drawing leaves clear shows as paper, not as black.
QImage OnWhite(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

QByteArray EncodeJpeg(const QImage& image)
{
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(LowResQuality);
    if (!writer.write(image))
        throw Error(Format("Cannot encode the copy: {0}", writer.errorString()));
    return encoded;
}

} // namespace

bool NeedsLowResCopy(bool isImage, qint64 size)
{
    return isImage && size > LowResThreshold;
}

QString LowResName(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name + "_v2" : name.left(dot) + "_v2" + name.mid(dot);
}

Async<std::optional<LocalCopy>> MakeLowResCopyAsync(QString source, QString folder)
{
    try {
        LocalCopy copy = co_await RunOnWorker([source, folder = std::move(folder)] {
            const LocalCopy written = WriteCopy(folder, LowResName(source),
                                                EncodeJpeg(OnWhite(Converters::DecodeScaled(source, LowResBox))));
            // The record names the copy as the picture's, whatever name was free for its file.
            return LocalCopy{LowResName(source), written.Path};
        });
        co_return copy;
    } catch (const std::exception& error) {
        Logger::Error(error, "Error creating thumbnail file.");
        co_return std::nullopt;
    }
}

} // namespace Vontarel::Attachments
