#include "Views/Files/FileListPage.h"

#include "Logging/Logger.h"
#include "Views/Shell/WindowScreen.h"

namespace Vontarel::Views::Files {

using Converters::ParentEntityType;

FileListPage::FileListPage(QQuickItem* parent)
    : Page(parent)
{
}

QVariant FileListPage::Project() const
{
    return QVariant::fromValue(_records);
}

void FileListPage::SetProject(const QVariant& project)
{
    if (_records)
        return;
    _records = project.value<std::shared_ptr<ViewModels::ProjectRecords>>();
    InputsChanged();
}

void FileListPage::SetParentType(int kind)
{
    if (_kind)
        return;
    _kind = kind;
    _parent.Kind = static_cast<ParentEntityType>(kind);
    InputsChanged();
}

QVariant FileListPage::Issue() const
{
    return QVariant::fromValue(_parent.Issue);
}

void FileListPage::SetIssue(const QVariant& issue)
{
    if (_parent.Issue)
        return;
    _parent.Issue = issue.value<std::shared_ptr<Models::Issue>>();
    InputsChanged();
}

QVariant FileListPage::Task() const
{
    return QVariant::fromValue(_parent.Task);
}

void FileListPage::SetTask(const QVariant& task)
{
    if (_parent.Task)
        return;
    _parent.Task = task.value<std::shared_ptr<Models::Task>>();
    InputsChanged();
}

QVariant FileListPage::Note() const
{
    return QVariant::fromValue(_parent.Note);
}

void FileListPage::SetNote(const QVariant& note)
{
    if (_parent.Note)
        return;
    _parent.Note = note.value<std::shared_ptr<Models::Note>>();
    InputsChanged();
}

void FileListPage::InputsChanged()
{
    if (_viewModel || !_records || !_kind)
        return;
    const bool complete = (_parent.Kind == ParentEntityType::Issue && _parent.Issue)
                          || (_parent.Kind == ParentEntityType::Task && _parent.Task)
                          || (_parent.Kind == ParentEntityType::Note && _parent.Note)
                          || _parent.Kind == ParentEntityType::Project;
    if (!complete)
        return;
    _viewModel = new ViewModels::FileListViewModel(Shell::Screen(), _records, _parent, this);
    SetTitle(_viewModel->Title());
}

void FileListPage::componentComplete()
{
    Page::componentComplete();
    if (!_viewModel)
        Logger::Error("The file list page opened without its project or its parent.");
}

} // namespace Vontarel::Views::Files
