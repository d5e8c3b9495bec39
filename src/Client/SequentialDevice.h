#pragma once

#include <QIODevice>

#include <memory>

namespace Vontarel::Client {

/// A request body that can be read once only.
///
/// When a connection closes before any answer, the network layer silently sends a request again if it can rewind
/// its body, and the server gets a POST twice. A body that cannot be rewound, with its length declared and the
/// layer told not to buffer it, makes such a request fail instead, and lets a file go out without being loaded.
class SequentialDevice : public QIODevice
{
    Q_OBJECT

public:
    /// Reads from `source`, which is open for reading.
    explicit SequentialDevice(std::unique_ptr<QIODevice> source, QObject* parent = nullptr);
    ~SequentialDevice() override;

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    bool atEnd() const override;
    /// Refuses quietly: the network layer asks to rewind when a connection drops, and the base class would warn
    /// that a sequential device cannot seek.
    bool reset() override { return false; }

    qint64 Length() const { return _length; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    std::unique_ptr<QIODevice> _source;
    qint64 _length = 0;
};

} // namespace Vontarel::Client
