/*
 * Passes reads through to the source device it owns, and answers writes with an error.
 */
#include "Client/SequentialDevice.h"

namespace Vontarel::Client {

// The length is what remains from the current position: size 100 at position 40 gives 60. It is
// read through _source, since `source` has been moved from by then.
SequentialDevice::SequentialDevice(std::unique_ptr<QIODevice> source, QObject* parent)
    : QIODevice(parent)
    , _source(std::move(source))
    , _length(_source->size() - _source->pos())
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

SequentialDevice::~SequentialDevice() = default;

qint64 SequentialDevice::bytesAvailable() const
{
    return _source->bytesAvailable() + QIODevice::bytesAvailable();
}

bool SequentialDevice::atEnd() const
{
    return _source->atEnd() && QIODevice::atEnd();
}

qint64 SequentialDevice::readData(char* data, qint64 maxSize)
{
    const qint64 read = _source->read(data, maxSize);
    // Nothing more will come: a sequential device says so with -1.
    return read == 0 && _source->atEnd() ? -1 : read;
}

qint64 SequentialDevice::writeData(const char*, qint64)
{
    return -1;
}

} // namespace Vontarel::Client
