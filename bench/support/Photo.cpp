/*
 * Paints a synthetic picture and encodes it as a JPEG in memory.
 */
#include "support/Photo.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>

#include <stdexcept>

namespace Vontarel::Bench {

QByteArray TwelveMegapixels()
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    // The fixed seed repeats the same sequence, so runs of a benchmark work on the same picture.
    QRandomGenerator random(12);
    QImage grain(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < grain.height(); ++y)
        for (int x = 0; x < grain.width(); ++x) {
            // Grey levels from 96 to 159.
            const int level = 96 + int(random.bounded(64));
            grain.setPixel(x, y, qRgb(level, level, level));
        }
    QPainter painter(&image);
    painter.fillRect(image.rect(), QBrush(grain));
    // Partly transparent shapes let the grain show through.
    painter.setOpacity(0.6);
    for (int shape = 0; shape < 3000; ++shape) {
        painter.setBrush(QColor::fromRgb(random.generate()));
        painter.setPen(Qt::NoPen);
        // Width and height run from 20 to 319; parts beyond the image's edge are clipped.
        painter.drawEllipse(random.bounded(4000), random.bounded(3000), 20 + random.bounded(300),
                            20 + random.bounded(300));
    }
    // Painting has to end before the image is encoded.
    painter.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    if (!writer.write(image))
        throw std::runtime_error("The photo could not be encoded.");
    return jpeg;
}

} // namespace Vontarel::Bench
