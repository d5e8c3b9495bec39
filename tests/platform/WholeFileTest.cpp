#include "Platform/Desktop/WholeFile.h"

#include "Core/Errors.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <QBuffer>

using namespace Vontarel;
using namespace Vontarel::Desktop;

namespace {

/// A device that announces more than it delivers, as a file does that shrinks while it is read.
class ShortDevice : public QBuffer
{
public:
    using QBuffer::QBuffer;
    qint64 size() const override { return QBuffer::size() + 10; }
};

TEST(WholeFileTest, AReadThatEndsShortFailsInsteadOfPadding)
{
    QByteArray bytes("12345");
    ShortDevice device(&bytes);
    device.open(QIODevice::ReadOnly);

    EXPECT_THROW(ReadWhole(device, "photo.jpg"), Error);
}

} // namespace
