/*
 * Finds the demo project's records that the file tests work on and builds file lists over them.
 * The finders search the opened project on each call and throw when nothing fits, so a test stops
 * with a clear message instead of a null pointer. Parent() picks the finder for a kind, and List()
 * hands its result to a new view model.
 */
#include "FilesFixture.h"

#include "App/Folders.h"

namespace Vontarel::Testing {

using Converters::ParentEntityType;

FilesTest::FilesTest(const QString& email)
    : ProjectsTest(email)
{
    // Runs before the members of a derived fixture are initialised, so those may already call
    // List() and the finders.
    Open();
}

std::shared_ptr<Models::Issue> FilesTest::FilterIssue() const
{
    for (const auto& issue : *records->Project()->Issues)
        if (issue->IssueDescription.startsWith("Bag filters"))
            return issue;
    throw Error("The demo project has no filter issue.");
}

std::shared_ptr<Models::Issue> FilesTest::IsolatorIssue() const
{
    for (const auto& issue : *records->Project()->Issues)
        if (issue->IssueDescription.startsWith("Vibration isolators"))
            return issue;
    throw Error("The demo project has no isolator issue.");
}

std::shared_ptr<Models::Task> FilesTest::PrestartTask() const
{
    for (const auto& task : *records->Project()->Worklist)
        if (task->Files && !task->Files->isEmpty())
            return task;
    throw Error("The demo project has no task with files.");
}

std::shared_ptr<Models::Note> FilesTest::DeliveryNote() const
{
    // An issue without notes gives an empty list here and so ends in the error below.
    for (const auto& note : FilterIssue()->Notes.value_or(QList<std::shared_ptr<Models::Note>>()))
        if (note->Files && !note->Files->isEmpty())
            return note;
    throw Error("The filter issue has no note with files.");
}

ViewModels::FileParent FilesTest::Parent(ParentEntityType kind) const
{
    switch (kind) {
    case ParentEntityType::Issue:
        return {kind, FilterIssue(), nullptr, nullptr};
    case ParentEntityType::Task:
        return {kind, nullptr, PrestartTask(), nullptr};
    case ParentEntityType::Note:
        return {kind, nullptr, nullptr, DeliveryNote()};
    // A project needs no pointer, as the list takes it from the records.
    default:
        return {kind, nullptr, nullptr, nullptr};
    }
}

std::unique_ptr<ViewModels::FileListViewModel> FilesTest::List(ParentEntityType kind)
{
    return std::make_unique<ViewModels::FileListViewModel>(Screen(), records, Parent(kind));
}

QStringList FilesTest::Names(ViewModels::FileListViewModel& list)
{
    QStringList names;
    for (const auto& row : list.Items()->Rows())
        names.append(row->Name());
    return names;
}

QString FilesTest::Folder()
{
    return App::Folders::Data();
}

} // namespace Vontarel::Testing
