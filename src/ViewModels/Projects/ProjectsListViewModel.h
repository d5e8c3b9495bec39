#pragma once
// The start screen of a signed-in user: the projects to work on, filtered by the search bar, with the loading,
// downloading, opening and synchronising behind its rows. While changes wait to reach the server only the stored
// projects that hold them are listed, so that nothing is downloaded over unsynced work.
#include "App/BaseViewModel.h"
#include "ViewModels/Projects/ProjectSummaryViewModel.h"
#include "ViewModels/Shared/ScreenContext.h"
#include "ViewModels/Shared/SearchableList.h"

#include <QPointer>

namespace Vontarel::ViewModels {

class ProjectsListViewModel : public App::BaseViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the project list page")
    Q_PROPERTY(Vontarel::ViewModels::SearchableList* items READ Items CONSTANT)

public:
    explicit ProjectsListViewModel(ScreenContext screen, QObject* parent = nullptr);

    SearchableList* Items() { return &_items; }
    bool IsFetching() const { return _fetching; }

    /// Each time the page shows: loads unless a load runs or rows are held.
    Async<> AppearedAsync();
    Async<> LoadProjectListAsync();
    void Search(const QString& text);
    /// Sends every stored change, whichever row's button was pressed; true when all went.
    Async<bool> SyncAsync(int projectId);
    /// Opens the row's project, downloading it when the row holds none the store still has. Taps while one is
    /// handled are ignored.
    Async<> OpenAsync(QPointer<ProjectSummaryViewModel> row);

private:
    Async<std::shared_ptr<Models::Project>> DownloadAsync(int id);
    /// The stored project while changes wait, after the server has been asked whether it takes the sign-in.
    Async<std::shared_ptr<Models::Project>> StoredCopyAsync(int id);
    Async<> RefreshGuestCompaniesAsync();
    Async<bool> IsStoredAsync(int id);
    Async<> DownloadFailedAsync(QString name);

    ScreenContext _screen;
    SearchableList _items;
    bool _fetching = false;
    bool _opening = false;
};

} // namespace Vontarel::ViewModels
