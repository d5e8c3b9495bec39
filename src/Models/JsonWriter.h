#pragma once

#include <QByteArray>
#include <QString>

/// Emits compact UTF-8 JSON, one value after another, and puts the commas where they belong.
namespace Vontarel::Json::Detail {

class Writer
{
public:
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Name(const char* name);

    void Null();
    void Bool(bool value);
    void Int(qint64 value);
    /// The shortest text that reads back as the same double. JSON has no word for NaN or the infinities, so
    /// they go as the texts "NaN", "Infinity" and "-Infinity", which the reader takes back.
    void Double(double value);
    /// An absent text is null.
    void String(const QString& text);

    QByteArray Take() { return std::move(_out); }

private:
    void BeforeValue();
    void Open(char bracket);
    void Close(char bracket);
    void Quoted(QByteArrayView utf8);

    QByteArray _out;
    bool _comma = false;
};

} // namespace Vontarel::Json::Detail
