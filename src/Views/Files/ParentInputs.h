#pragma once

// What the pages of a record's notes, files and issues are opened with, as the navigator hands it over: the
// project's records, the parent type as an int, and the parent and note records. Each page declares the inputs it takes
// and reads them here once they are all in.

#include "Converters/RoleConverters.h"
#include "Logging/Logger.h"
#include "ViewModels/Shared/ProjectRecords.h"

#include <QVariant>

namespace Vontarel::Views::Files {

struct ParentInputs
{
    std::shared_ptr<ViewModels::ProjectRecords> Records;
    Converters::ParentEntityType Type = Converters::ParentEntityType::Project;
    std::shared_ptr<Models::Issue> Issue;
    std::shared_ptr<Models::Task> Task;
    std::shared_ptr<Models::Note> Note;
    std::shared_ptr<Models::System> System;
    std::shared_ptr<Models::SubSystem> SubSystem;

    static ParentInputs Read(const QVariant& project, int parentType, const QVariant& issue, const QVariant& task,
                             const QVariant& note = {});
    /// The same for a page that is also opened on a system or a sub-system.
    static ParentInputs Read(const QVariant& project, int parentType, const QVariant& issue, const QVariant& task,
                             const QVariant& system, const QVariant& subSystem);
};

/// Makes a page's view model once its inputs are in; none, and the failure logged, when they do not fit it.
template <typename ViewModel>
ViewModel* MakeViewModel(const char* page, const std::function<ViewModel*()>& make)
{
    try {
        return make();
    } catch (const std::exception& error) {
        Logger::Error(error, QString("The %1 opened with inputs that do not fit it.").arg(QLatin1String(page)));
        return nullptr;
    }
}

} // namespace Vontarel::Views::Files
