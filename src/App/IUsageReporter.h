#pragma once

#include <exception>

/// Usage and crash reports for the maker. This build sends none: what would be reported goes to the log.
namespace Vontarel::App {

class IUsageReporter
{
public:
    virtual ~IUsageReporter() = default;

    /// Called once when the app has started.
    virtual void Start() = 0;
    /// A failure that the app handled but the maker should hear of, such as a sign-in that failed.
    virtual void ReportHandledError(const std::exception& failure) = 0;
};

} // namespace Vontarel::App
