#pragma once
#include "App/AppContext.h"
#include "Core/Errors.h"
#include "ViewModels/Shared/DetailsRows.h"
#include "ViewModels/Shared/ProjectRecords.h"
#include "ViewModels/Shared/ScreenContext.h"
#include "support/Await.h"
#include "support/DevServer.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <QPromise>
#include <QTemporaryDir>

#include <deque>
#include <variant>

namespace Vontarel::Testing {

/// How many times `record` itself stands in `list`.
template <typename Record>
int Occurrences(const Models::ChildList<Record>& list, const std::shared_ptr<Record>& record)
{
    return list ? int(list->count(record)) : 0;
}

/// The user, as a test scripts them: each editor takes the next answer, or cancels when none is left.
class ScriptedDialogs : public ViewModels::IDialogs
{
public:
    std::deque<std::function<std::any(const std::any& opening)>> Answers;
    QStringList Messages;
    QStringList Captions;       ///< of each message: its title, a line break and its button's caption when it has one
    QStringList Pictures;       ///< the paths the picture viewer showed
    QStringList Editors;        ///< the captions of the editors opened
    QList<QStringList> Offered; ///< the items of each pick list opened
    int BusyOpen = 0;

    /// An answer that saves the editor as it opened, untouched.
    struct Untouched
    {};
    /// An answer that types a new value into the editable pick list's entry.
    struct Typed
    {
        QString Text;
    };

    /// The next editor saves `value`, whatever it opened on.
    template <typename Value>
    void Answer(Value value)
    {
        Answers.push_back([value](const std::any&) { return std::any(value); });
    }

    std::unique_ptr<ViewModels::IBusy> ShowBusy(const QString& title, const QString& label) override;
    Async<> ShowMessageAsync(QString message, QString title, std::function<void()> closed, QString button) override;
    Async<> ShowPictureAsync(QString path) override;
    Async<std::optional<Controls::TextChangedEventArgs>> EditTextAsync(QString text, QString title,
                                                                       QString label) override;
    Async<std::optional<Controls::DoubleChangedEventArgs>> EditNumberAsync(double value, QString title,
                                                                           QString label) override;
    Async<std::optional<Controls::DateChangedEventArgs>> EditDateAsync(Models::DateTime date, QString title,
                                                                       QString label, QTimeZone zone) override;
    Async<std::optional<Controls::PicklistChangedEventArgs>> PickAsync(QString value, QStringList items, QString title,
                                                                       QString label) override;
    Async<std::optional<Controls::PicklistChangedEventArgs>>
    PickOrNewAsync(QString value, QStringList items, QString title, QString label, QString newItemLabel) override;

private:
    std::optional<std::any> Next(const QString& label);
};

/// The camera and the file picker, as a test scripts the user's choices: each call takes the next one queued, and
/// the user cancels when none is left. A choice that is an Error fails the call, as a broken device does.
class ScriptedDevices : public App::ICameraService, public App::IPhotoPickerService
{
public:
    std::deque<std::variant<App::CapturedPhoto, Error>> Photos;
    std::deque<std::variant<App::SelectedImage, Error>> Picks;

    Async<std::optional<App::CapturedPhoto>> TakePhotoAsync() override;
    Async<std::optional<App::SelectedImage>> SelectImageAsync() override;
};

/// The window's page stack, as far as view models see it: which pages opened, and which are open still.
class RecordingNavigator : public App::INavigator
{
public:
    struct Opened
    {
        App::PageHandle Handle;
        QString Page;
        QVariantMap Inputs;
    };
    QList<Opened> Pages;         ///< every page opened, in order
    QList<App::PageHandle> Open; ///< the stack now, bottom first

    /// How many times that page was opened.
    int Count(const QString& page) const;

    App::PageHandle Push(const QString& page, const QVariantMap& inputs) override;
    App::PageHandle PushModal(const QString& page, const QVariantMap& inputs) override;
    App::PageHandle Reset(const QString& page, const QVariantMap& inputs) override;
    App::PageHandle Replace(App::PageHandle handle, const QString& page, const QVariantMap& inputs) override;
    void Close(App::PageHandle handle) override;
    bool IsOpen(App::PageHandle handle) const override;

private:
    App::PageHandle Record(const QString& page, const QVariantMap& inputs);
};

/// The store's offline prompt, as a test scripts the user: answered at once with "do not show again", or, while
/// Hold is set, left open until the test answers it.
class ScriptedPrompt : public App::IOfflinePrompt
{
public:
    bool Hold = false;
    int Shown = 0;

    ~ScriptedPrompt() override;
    Async<bool> ShowAsync() override;
    /// Answers the prompt held open, if one is.
    void Answer(bool showAgain = false);

private:
    std::shared_ptr<QPromise<bool>> _open;
};

/// The real app's services on folders of their own, signed in to the development server, with the demo project
/// downloaded and stored as the project list does.
/// A construction that must be refused: with an argument error naming `Parameter` or, where that is empty, with a
/// plain error; either way saying `Message`.
struct Refusal
{
    const char* Name;
    std::function<void()> Make;
    QString Parameter;
    QString Message;
};
void ExpectRefused(const std::vector<Refusal>& cases);

/// The object of `id` that has the field `kind` (a field only that kind of record has), anywhere below `value`.
QJsonObject FindRecord(const QJsonValue& value, int id, const QString& kind);

/// The rows as a details page shows them: key to value.
QMap<QString, QString> ShownRows(const ViewModels::DetailsRows& rows);

class ProjectsTest : public testing::Test
{
protected:
    explicit ProjectsTest(const QString& email = "sam.okafor@northbridge.example");
    ~ProjectsTest() override;

    void SignIn(const QString& email);
    /// Downloads the first listed project, stores it and opens its records.
    void Open();
    /// Everything anew on the same folders, as after a restart, then the stored project opened.
    void Restart();
    ViewModels::ScreenContext Screen();
    QJsonArray Requests(const QString& method, const QString& part) const;
    /// The bodies of the requests of that method whose path holds `part`, oldest first.
    QList<QJsonObject> Bodies(const QString& method, const QString& part) const;
    /// The body of one request the server received.
    static QJsonObject Body(const QJsonValue& request);
    /// Lets what was posted for later run: a renamed record leaves its old place once the turn is over.
    static void Settle();
    /// The copies of pictures and documents in the app's data folder.
    static QStringList Copies();

    /// What the project list keeps of the signed-in user's companies at sign-in and download.
    void StoreCompanies();
    /// The first system of the project's worklist.
    std::shared_ptr<Models::System> SystemWithTasks() const;
    /// The first system of the worklist that has sub-systems, else the first.
    std::shared_ptr<Models::System> SystemWithSubSystems() const;
    /// What a user records under one new task while offline, each announced as the screens announce it.
    struct OfflineTask
    {
        std::shared_ptr<Models::Task> Task;
        std::shared_ptr<Models::Note> Note;
        std::shared_ptr<Models::File> File;
    };
    /// A task of the system in the category "Offline Checks", with a note and a picture under it, all stored on
    /// the device while the server is offline; the server stays offline.
    OfflineTask RecordOfflineTask(const std::shared_ptr<Models::System>& system, double hours = 0);

    TestLog log;
    QTemporaryDir home;
    DevServer server;
    std::unique_ptr<App::AppContext> context;
    ScriptedDialogs dialogs;
    ScriptedDevices devices;
    RecordingNavigator navigator;
    std::unique_ptr<ViewModels::SignInPrompt> prompt;
    std::shared_ptr<ViewModels::ProjectRecords> records;
    ScriptedPrompt* offlinePrompt = nullptr; ///< owned by the context
    int projectId = 0;

private:
    void Build();
};

} // namespace Vontarel::Testing
