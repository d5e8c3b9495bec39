/*
 * Builds test pictures in memory and compares colours loosely enough to survive JPEG compression.
 * A picture starts as a two-coloured JPEG, may get an orientation tag spliced in behind its first
 * two bytes, and may then be padded at its end to an exact byte count. Tagging comes before
 * padding when the final size matters, because the tag adds 36 bytes. The helpers share no state,
 * and those that build pictures report failures through non-fatal expectations.
 */
#include "Pictures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

namespace Vontarel::Testing {

QByteArray DrawJpeg(QSize size, int quality)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const int half = size.width() / 2;
    painter.fillRect(0, 0, half, size.height(), Left);
    painter.fillRect(half, 0, size.width() - half, size.height(), Right);
    // A few lines, so that the copy has an edge to keep.
    painter.setPen(QColor(250, 250, 250));
    // The lines fall at 1/8, 3/8, 5/8 and 7/8 of the height, such as 250, 750, 1250 and 1750 for
    // 2000, which leaves the middle free for colour probes.
    for (int y = size.height() / 8; y < size.height(); y += size.height() / 4)
        painter.drawLine(0, y, size.width(), y);
    painter.end();

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return bytes;
}

QByteArray WithOrientation(const QByteArray& jpeg, int orientation)
{
    // APP1 "Exif", a big-endian TIFF header and one directory with one entry: Orientation (0x0112), a SHORT.
    QByteArray exif = QByteArray::fromHex("FFE10022"
                                          "457869660000"
                                          "4D4D002A00000008"
                                          "0001"
                                          "011200030000000100000000"
                                          "00000000");
    // The terms are marker, length, "Exif" with two zeros, TIFF header, entry count, and the
    // entry's tag, type and count; the final 1 picks the low byte of the big-endian SHORT, at
    // offset 29.
    exif[2 + 2 + 6 + 8 + 2 + 8 + 1] = static_cast<char>(orientation);
    EXPECT_TRUE(jpeg.startsWith("\xFF\xD8"));
    return jpeg.left(2) + exif + jpeg.mid(2);
}

QByteArray PaddedTo(QByteArray picture, qint64 size)
{
    EXPECT_LE(picture.size(), size) << "the picture is larger than the size it is to be padded to";
    picture.append(QByteArray(size - picture.size(), '\0'));
    return picture;
}

bool IsNear(QColor colour, QColor expected)
{
    // Left and Right differ by 190 in red and in blue, so with a tolerance below 40 no colour can
    // pass for both.
    return std::abs(colour.red() - expected.red()) < 40 && std::abs(colour.green() - expected.green()) < 40
           && std::abs(colour.blue() - expected.blue()) < 40;
}

} // namespace Vontarel::Testing
