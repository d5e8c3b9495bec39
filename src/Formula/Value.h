#pragma once

#include <QString>

#include <variant>

namespace Vontarel::Formula {

/// The error values a spreadsheet formula can give. They are results like any other, and travel to the server.
enum class ErrorCode { Null, Div0, Value, Ref, Name, Num, NA };

/// The code a spreadsheet shows for the error, such as "#DIV/0!".
QString ErrorText(ErrorCode code);

/// One cell's content or one result: empty, a number, a text, a logical or an error value.
class Value
{
public:
    Value() = default;
    Value(double number)
        : _data(number)
    {
    }
    Value(QString text)
        : _data(std::move(text))
    {
    }
    Value(const char*) = delete; // would silently become a logical
    Value(bool logical)
        : _data(logical)
    {
    }
    Value(ErrorCode error)
        : _data(error)
    {
    }

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(_data); }
    bool IsNumber() const { return std::holds_alternative<double>(_data); }
    bool IsText() const { return std::holds_alternative<QString>(_data); }
    bool IsLogical() const { return std::holds_alternative<bool>(_data); }
    bool IsError() const { return std::holds_alternative<ErrorCode>(_data); }

    double Number() const { return std::get<double>(_data); }
    const QString& Text() const { return std::get<QString>(_data); }
    bool Logical() const { return std::get<bool>(_data); }
    ErrorCode Error() const { return std::get<ErrorCode>(_data); }

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, double, QString, bool, ErrorCode> _data;
};

} // namespace Vontarel::Formula
