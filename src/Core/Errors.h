#pragma once

#include <QString>

#include <stdexcept>

namespace Vontarel {

/// The base of everything this program throws.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString& message);

    QString Message() const { return QString::fromUtf8(what()); }
};

/// A caller's mistake, naming the parameter at fault.
class ArgumentError : public Error
{
public:
    ArgumentError(QString parameter, const QString& message);

    const QString& Parameter() const { return _parameter; }

private:
    QString _parameter;
};

/// The failure's type and message, as logs and crash files show it.
QString Describe(const std::exception& error);

} // namespace Vontarel
