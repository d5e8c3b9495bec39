/*
 * Builds the program's exceptions and describes any standard exception for logs. Messages are
 * stored as UTF-8 in std::runtime_error, which is why they are read back with fromUtf8.
 */
#include "Core/Errors.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

namespace Vontarel {
namespace {

QString TypeName(const std::type_info& type)
{
#if __has_include(<cxxabi.h>)
    // The demangled name is allocated with malloc, so free must release it. A null result falls
    // through to the raw name.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    if (name)
        return QString::fromUtf8(name.get());
#endif
    return QString::fromUtf8(type.name());
}

} // namespace

Error::Error(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

ArgumentError::ArgumentError(QString parameter, const QString& message)
    : Error(message)
    , _parameter(std::move(parameter))
{
}

StorageError::StorageError(StorageFault fault, const QString& message)
    : Error(message)
    , _fault(fault)
{
}

QString Describe(const std::exception& error)
{
    // typeid on a reference to a polymorphic class gives the thrown type, not std::exception.
    return TypeName(typeid(error)) + ": " + QString::fromUtf8(error.what());
}

} // namespace Vontarel
