#include "Attachments/LowResCopy.h"

#include "Core/Errors.h"
#include "Core/Text.h"
#include "Logging/Logger.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace Vontarel::Attachments {
namespace {

bool TurnsSideways(QImageIOHandler::Transformations transformation)
{
    return transformation.testFlag(QImageIOHandler::TransformationRotate90);
}

/// The size that fits the box, in the picture's own proportions, and never more than the picture.
QSize Fitted(QSize upright)
{
    if (upright.width() <= LowResBox.width() && upright.height() <= LowResBox.height())
        return upright;
    return upright.scaled(LowResBox, Qt::KeepAspectRatio).expandedTo({1, 1});
}

/// Whether the whole picture stays within what Qt allows one image to take. A scaled decode never holds it whole,
/// but it still reads every pixel: a header that claims billions of them would hold the worker for minutes.
bool WithinAllocationLimit(QSize stored)
{
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    return limit <= 0 || qint64(stored.width()) * stored.height() * 4 <= limit;
}

QImage DecodeScaled(const QString& source)
{
    QImageReader reader(source);
    reader.setAutoTransform(true);
    // The reader gives the size as stored, before the orientation tag turns it, and decodes at the stored size.
    const QSize stored = reader.size();
    if (stored.isValid() && !WithinAllocationLimit(stored))
        throw Error(Format("{0} is too large to decode: {1} by {2} pixels.", source, stored.width(), stored.height()));
    const bool sideways = TurnsSideways(reader.transformation());
    if (stored.isValid()) {
        const QSize upright = sideways ? stored.transposed() : stored;
        const QSize fitted = Fitted(upright);
        reader.setScaledSize(sideways ? fitted.transposed() : fitted);
    }
    QImage image = reader.read();
    if (image.isNull())
        throw Error(Format("Cannot decode {0}: {1}", source, reader.errorString()));
    // A format that cannot tell its size before decoding is scaled afterwards.
    if (!stored.isValid() && image.size() != Fitted(image.size()))
        image = image.scaled(Fitted(image.size()), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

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
            const LocalCopy written = WriteCopy(folder, LowResName(source), EncodeJpeg(OnWhite(DecodeScaled(source))));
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
