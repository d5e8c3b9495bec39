// The low-resolution copies of large pictures, made from real files.

#include "Attachments/LowResCopy.h"

#include "Pictures.h"
#include "support/Await.h"
#include "support/Printers.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>

namespace Vontarel::Testing {
namespace {

using namespace Attachments;

// Each test works in its own temporary directory, so files left by one cannot meet the names used
// by another. The initialiser of folder calls home, so home has to stay declared before it.
class LowResCopyTest : public testing::Test
{
protected:
    TestLog log;
    QTemporaryDir home;
    QString folder = home.filePath("data");

    // filePath only composes a path, so the directory has to be made here before Put writes into
    // it.
    LowResCopyTest() { QDir().mkpath(folder); }

    QString Put(const QString& name, const QByteArray& content) const
    {
        const QString path = QDir(folder).filePath(name);
        WriteFile(path, content);
        return path;
    }
    // entryList sorts by name by default, so a test can compare the result with a literal list.
    // Hidden files are included so that a leftover temporary file with a leading dot would show up
    // too.
    QStringList Listed() const { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }
};

// Applies the orientation tag, so size and pixels are those a viewer shows and not those stored. A
// file that cannot be read gives a null image, whose size matches no expected one.
QImage Decoded(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

/// The format the content says, whatever the file's name.
QByteArray ContentFormat(const QString& path)
{
    QByteArray content = ReadFile(path);
    // A buffer has no file name, so the format is found from the leading bytes and the suffix has
    // no say.
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader::imageFormat(&buffer);
}

TEST_F(LowResCopyTest, OnlyAPictureOfMoreThanHalfAMegabyteGetsOne)
{
    // The limit is decimal and exclusive: 500,000 bytes need no copy and 500,001 do. The third
    // case shows that size alone is not enough, the last that an empty picture is accepted as
    // input.
    const QList<std::tuple<bool, qint64, bool>> cases{
        {true, 500'000, false}, {true, 500'001, true}, {false, 9'000'000, false}, {true, 0, false}};
    for (const auto& [isImage, size, needs] : cases)
        EXPECT_EQ(NeedsLowResCopy(isImage, size), needs) << isImage << " " << size;

    // The directory is dropped and "_v2" goes before the last dot only, so "a.b.jpeg" becomes
    // "a.b_v2.jpeg". A name without a dot gets it at the end.
    const QList<std::pair<QString, QString>> names{{"/data/photo-3.jpg", "photo-3_v2.jpg"},
                                                   {"IMG_1.png", "IMG_1_v2.png"},
                                                   {"a.b.jpeg", "a.b_v2.jpeg"},
                                                   {"scan", "scan_v2"}};
    for (const auto& [path, name] : names)
        EXPECT_EQ(LowResName(path), name) << path.toStdString();
}

TEST_F(LowResCopyTest, FitsTheBoxUprightAsAJpegUnderTheSourcesExtension)
{
    struct Case
    {
        QString name;
        QByteArray picture;
        QSize expected;
    };
    // Stored 2000 wide and 3000 high, shown turned clockwise: 3000 wide, with the stored left half on top.
    const QByteArray sideways = WithOrientation(DrawJpeg({2000, 3000}), 6);
    // The expected sizes describe a box 600 wide and 2000 high. 3000x2000 is divided by 5 to meet
    // the width; 1000x4000 is halved to meet the height, since 600 wide would make it 2400 high.
    // 400x300 already fits and is not enlarged.
    const QList<Case> cases{
        {"wide.jpg", DrawJpeg({3000, 2000}), {600, 400}},
        {"turned.jpg", sideways, {600, 400}},
        {"tall.jpg", DrawJpeg({1000, 4000}), {500, 2000}},
        {"small.jpg", DrawJpeg({400, 300}), {400, 300}},
        // JPEG content under a PNG name, as a renamed photo arrives.
        {"plan.png", DrawJpeg({1200, 900}), {600, 450}},
    };
    for (const Case& test : cases) {
        const QString source = Put(test.name, test.picture);
        const auto copy = Await(MakeLowResCopyAsync(source, folder));
        // The copy is dereferenced below, so a missing one has to end the test here.
        ASSERT_TRUE(copy) << test.name.toStdString();
        EXPECT_EQ(copy->Name, LowResName(test.name));
        EXPECT_EQ(copy->Path, QDir(folder).filePath(copy->Name));
        EXPECT_EQ(ContentFormat(copy->Path), "jpeg") << test.name.toStdString();
        EXPECT_EQ(Decoded(copy->Path).size(), test.expected) << test.name.toStdString();
        EXPECT_EQ(ReadFile(source), test.picture) << "the source stays as it was";
    }

    // Reads the copies the loop left in the folder. The probes lie well inside each half and
    // between the light lines DrawJpeg draws: in the 600x400 turned copy those stand upright at x
    // = 75, 225, 375 and 525, so x = 300 misses them.
    const QImage turned = Decoded(QDir(folder).filePath("turned_v2.jpg"));
    EXPECT_TRUE(IsNear(turned.pixelColor(300, 60), Left)) << "the stored left half is on top";
    EXPECT_TRUE(IsNear(turned.pixelColor(300, 340), Right));
    // Here the lines run across at y = 50, 150, 250 and 350, so y = 200 lies between two of them.
    const QImage wide = Decoded(QDir(folder).filePath("wide_v2.jpg"));
    EXPECT_TRUE(IsNear(wide.pixelColor(100, 200), Left));
    EXPECT_TRUE(IsNear(wide.pixelColor(500, 200), Right));
}

TEST_F(LowResCopyTest, WhatADrawingLeavesClearIsWhite)
{
    // JPEG has no alpha channel, and Qt::transparent is black with zero alpha. Merely dropping the
    // alpha would turn the clear area black, so a white probe shows that a background was put
    // beneath it. The single opaque pixel in the corner is far from that probe.
    QImage drawing(1600, 1200, QImage::Format_ARGB32);
    drawing.fill(Qt::transparent);
    drawing.setPixelColor(0, 0, Qt::black);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImageWriter(&buffer, "png").write(drawing));

    const auto copy = Await(MakeLowResCopyAsync(Put("plan.png", png), folder));
    ASSERT_TRUE(copy);
    const QImage image = Decoded(copy->Path);
    // The width sets the scale: 600 / 1600 is 0.375, and 1200 * 0.375 is 450.
    EXPECT_EQ(image.size(), QSize(600, 450));
    EXPECT_TRUE(IsNear(image.pixelColor(300, 200), Qt::white)) << image.pixelColor(300, 200).name().toStdString();
}

TEST_F(LowResCopyTest, NeverWritesOverAnotherFile)
{
    const QString source = Put("photo.jpg", DrawJpeg({3000, 2000}));
    // Takes the name the copy would get, with content that is easy to recognise if it were
    // overwritten.
    Put("photo_v2.jpg", "a copy still waiting for the synchronisation pass");
    const auto copy = Await(MakeLowResCopyAsync(source, folder));
    ASSERT_TRUE(copy);
    // Name and path part ways here: the record keeps "photo_v2.jpg" while the file on disk gets
    // "-1" before its extension. Code that needs the content has to use Path and not build it from
    // Name.
    EXPECT_EQ(copy->Name, "photo_v2.jpg") << "the record keeps the copy's own name";
    EXPECT_EQ(copy->Path, QDir(folder).filePath("photo_v2-1.jpg"));
    EXPECT_EQ(ReadFile(QDir(folder).filePath("photo_v2.jpg")), "a copy still waiting for the synchronisation pass");
    EXPECT_EQ(Decoded(copy->Path).size(), QSize(600, 400));
}

// The CRC-32 that PNG chunks carry, worked out bit by bit from the lowest: the register starts as
// all ones and is inverted at the end.
quint32 Crc32(QByteArrayView bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        // char may be signed, and a byte of 0x80 or more would then spread ones into the upper 24
        // bits; the cast prevents that.
        crc ^= static_cast<quint8>(byte);
        // 0 - (crc & 1) is all ones when the lowest bit is set and zero otherwise, so the
        // polynomial is mixed in only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

/// A valid PNG of one pixel whose header claims `size`.
QByteArray PngClaiming(QSize size)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage tiny(1, 1, QImage::Format_RGB32);
    tiny.fill(Qt::white);
    QImageWriter(&buffer, "png").write(tiny);
    // The IHDR chunk follows the 8-byte signature and its own length; its CRC covers its type and its 13 bytes.
    qToBigEndian<quint32>(size.width(), png.data() + 16);
    // The width fills bytes 16 to 19 and the height bytes 20 to 23, both big-endian as PNG
    // requires.
    qToBigEndian<quint32>(size.height(), png.data() + 20);
    // This has to follow both size writes, because the checksum covers them. The type starts at
    // 12, after 8 bytes of signature and 4 of length; 4 + 13 = 17 bytes run up to 28, and the CRC
    // sits at 29. With a stale checksum a decoder could refuse the header as damaged, and the size
    // would go untested.
    qToBigEndian<quint32>(Crc32(QByteArrayView(png).sliced(12, 17)), png.data() + 29);
    return png;
}

TEST_F(LowResCopyTest, APictureThatCannotBeDecodedGivesNoneQuicklyAndLeavesNothing)
{
    const QByteArray photo = DrawJpeg({3000, 2000});
    // The cases fail at different points: no bytes at all, bytes that are no picture, a JPEG that
    // breaks off after 400 bytes, a sound header claiming 40 billion pixels, and a path with no
    // file behind it.
    const QList<std::pair<QString, QByteArray>> cases{
        {"empty.jpg", {}},
        {"noise.jpg", QByteArray(600'000, '\x5A')},
        {"cut.jpg", photo.left(400)},
        {"huge.png", PngClaiming({200'000, 200'000})},
        {"vanished.jpg", {}},
    };
    for (const auto& [name, content] : cases) {
        // The vanished file is never written, which is why the listing at the end holds four names
        // for five cases.
        const QString source = name == "vanished.jpg" ? QDir(folder).filePath(name) : Put(name, content);
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE(Await(MakeLowResCopyAsync(source, folder))) << name.toStdString();
        // A generous bound that still catches an attempt to work through the pixels huge.png
        // claims.
        EXPECT_LT(timer.elapsed(), 5000) << name.toStdString();
        EXPECT_FALSE(QFile::exists(QDir(folder).filePath(LowResName(name)))) << name.toStdString();
    }
    EXPECT_TRUE(log.Contains("Error creating thumbnail file."));
    EXPECT_TRUE(log.Contains("huge.png is too large to decode")) << "refused before a single pixel is read";
    // Just the sources remain: neither a finished copy nor a partial one, hidden or not.
    EXPECT_EQ(Listed(), QStringList({"cut.jpg", "empty.jpg", "huge.png", "noise.jpg"}));
}

} // namespace
} // namespace Vontarel::Testing
