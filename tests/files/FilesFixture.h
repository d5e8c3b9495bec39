#pragma once
#include "ProjectsFixture.h"
#include "ViewModels/Files/FileListViewModel.h"

namespace Vontarel::Testing {

/// A file list over the downloaded demo project, whose filter issue, pre-start task and the note on that issue
/// each hold a photo with its low-resolution copy.
class FilesTest : public ProjectsTest
{
protected:
    explicit FilesTest(const QString& email = "sam.okafor@northbridge.example");

    std::shared_ptr<Models::Issue> FilterIssue() const;
    /// Assigned to Sam, of the same company as the user of these tests.
    std::shared_ptr<Models::Issue> IsolatorIssue() const;
    std::shared_ptr<Models::Task> PrestartTask() const;
    std::shared_ptr<Models::Note> DeliveryNote() const;
    ViewModels::FileParent Parent(Converters::ParentEntityType kind) const;
    std::unique_ptr<ViewModels::FileListViewModel> List(Converters::ParentEntityType kind);

    /// The names the list shows, in order.
    static QStringList Names(ViewModels::FileListViewModel& list);
    /// The app's data folder, where local copies lie.
    static QString Folder();
};

} // namespace Vontarel::Testing
