#include "Converters/ScaledDecode.h"

#include "Core/Errors.h"
#include "Core/Text.h"

#include <QImageReader>

namespace Vontarel::Converters {
namespace {

bool TurnsSideways(QImageIOHandler::Transformations transformation)
{
    return transformation.testFlag(QImageIOHandler::TransformationRotate90);
}

/// The size that fits the box, in the picture's own proportions, and never more than the picture. A side of the
/// box that is 0 or less takes the picture's own.
QSize Fitted(QSize upright, QSize box)
{
    const QSize bound(box.width() > 0 ? box.width() : upright.width(),
                      box.height() > 0 ? box.height() : upright.height());
    if (upright.width() <= bound.width() && upright.height() <= bound.height())
        return upright;
    return upright.scaled(bound, Qt::KeepAspectRatio).expandedTo({1, 1});
}

/// Whether the whole picture stays within what Qt allows one image to take. A scaled decode never holds it whole,
/// but it still reads every pixel: a header that claims billions of them would hold the worker for minutes.
bool WithinAllocationLimit(QSize stored)
{
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    return limit <= 0 || qint64(stored.width()) * stored.height() * 4 <= limit;
}

} // namespace

QImage DecodeScaled(const QString& source, QSize box)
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
        const QSize fitted = Fitted(upright, box);
        reader.setScaledSize(sideways ? fitted.transposed() : fitted);
    }
    QImage image = reader.read();
    if (image.isNull())
        throw Error(Format("Cannot decode {0}: {1}", source, reader.errorString()));
    // A format that cannot tell its size before decoding is scaled afterwards.
    if (!stored.isValid() && image.size() != Fitted(image.size(), box))
        image = image.scaled(Fitted(image.size(), box), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace Vontarel::Converters
