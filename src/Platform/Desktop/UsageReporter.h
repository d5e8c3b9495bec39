#pragma once

#include "App/IUsageReporter.h"

/// This build has no usage or crash-report service: what it would send is written to the log, and nothing leaves
/// the device. Crashes go to the last-chance file.
namespace Vontarel::Desktop {

class UsageReporter final : public App::IUsageReporter
{
public:
    void Start() override;
    void ReportHandledError(const std::exception& failure) override;
};

} // namespace Vontarel::Desktop
