/*
 * Drives the files screen as a user would, with the whole app running against the development
 * server. OpenFiles signs in, opens the demo project and pushes the screen for an issue, a task or
 * a note; the tests then tap, pick and answer dialogs, and compare what shows with what the server
 * holds. OpenFiles has to come first, since the helpers rely on the app, the issue and the company
 * it sets. The helpers that wait throw when the expected thing does not appear.
 */
#include "App/INavigator.h"
#include "Client/FilesClient.h"
#include "Controls/Popups/PopupStack.h"
#include "Converters/RoleConverters.h"
#include "ScreensFixture.h"
#include "ViewModels/Shared/ProjectRecords.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QTemporaryDir>

namespace Vontarel::Testing {
namespace {

using Converters::ParentEntityType;

// The photo the demo's filter issue starts with, and the row OpenFiles waits for unless another
// kind of parent is asked for.
const QString FilterPhoto = QStringLiteral("ahu1-filter-bank.jpg");

/// A JPEG of that size in pixels and exactly `bytes` long: comment segments after its start make up the rest.
QByteArray JpegOfSize(QSize size, qint64 bytes)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb(x * 255 / size.width(), y * 255 / size.height(), (x ^ y) & 0xFF);
    }
    QByteArray data;
    // Lowers the quality from 60 in steps of 10 until the picture leaves at least 4 bytes free,
    // the least a comment segment takes. If even quality 10 is too large the result is longer than
    // asked, so callers check the size.
    for (int quality = 60; quality > 0 && (data.isEmpty() || data.size() + 4 > bytes); quality -= 10) {
        data.clear();
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG", quality);
    }
    QByteArray comments;
    qint64 missing = bytes - data.size();
    while (missing > 0) {
        // A segment is a marker of 2 bytes and a length of 16 bits that counts itself but not the
        // marker, hence at most 65535 + 2 bytes.
        qint64 segment = std::min<qint64>(missing, 0xFFFF + 2);
        // A rest of 1 to 3 bytes could not hold another segment, so this one gives up 4. With
        // 65539 missing, 65537 would leave 2; taking 65533 leaves 6, which fits.
        if (missing - segment > 0 && missing - segment < 4)
            segment -= 4;
        // Without the marker. A segment of 4 bytes has the length 2 and no filler at all.
        const int length = int(segment - 2);
        comments += char(0xFF);
        comments += char(0xFE);
        // The length is stored with its high byte first, as JPEG requires.
        comments += char(length >> 8);
        comments += char(length & 0xFF);
        comments += QByteArray(length - 2, 'c');
        missing -= segment;
    }
    // The first two bytes are the start marker, which has to stay in front; a decoder skips the
    // comments that follow it.
    return data.left(2) + comments + data.mid(2);
}

/// The files tab of one of the demo's records, opened as its host page will open it: by default that of the filter
/// issue, whose photo shows.
class FileListScreen : public ScreensTest
{
protected:
    void OpenFiles(const QString& email, const Device& on, AppSettings settings = {},
                   ParentEntityType kind = ParentEntityType::Issue)
    {
        app = std::make_unique<AppDriver>(on, server, std::move(settings));
        SignIn(email);
        app->Tap(Hospital);
        Ui().Get(AppResources::TitleWork());
        // The busy dialog lies over the page while the project downloads, so nothing further is
        // done until it has gone.
        if (!Ui().WaitUntil([&] { return app->Shell().Popups().IsEmpty(); }))
            throw Error("The busy dialog of the download stays.");
        // Found by class name, as the page is only needed for its `project` property.
        const auto tabs
            = Ui().FindAll([](QQuickItem& item) { return item.inherits("Vontarel::Views::Projects::ProjectTabPage"); });
        if (tabs.isEmpty())
            throw Error("The project does not open.");
        // The app's own records are handed on, not a copy, so the files screen works on the same
        // issues and tasks as the rest of the app.
        const QVariant project = tabs.first()->property("project");
        const auto records = project.value<std::shared_ptr<ViewModels::ProjectRecords>>();
        for (const auto& issue : *records->Project()->Issues)
            if (issue->IssueDescription.startsWith("Bag filters"))
                filterIssue = issue;
        if (!filterIssue)
            throw Error("The demo has no filter issue.");
        // Needed by Blob, which has to name the company when it downloads.
        companyId = records->Project()->CompanyModelId;

        // The parent goes in under a key of its own kind, `issue`, `task` or `note`, to match
        // `parentType`.
        QVariantMap inputs{{"project", project}, {"parentType", int(kind)}};
        QString shown = FilterPhoto;
        if (kind == ParentEntityType::Issue)
            inputs.insert("issue", QVariant::fromValue(filterIssue));
        // Takes a task that has files; of several, the last one replaces those before it. Waiting
        // for the nameplate's photo below makes sure it is the right one.
        if (kind == ParentEntityType::Task) {
            for (const auto& task : *records->Project()->Worklist)
                if (task->Files && !task->Files->isEmpty())
                    inputs.insert("task", QVariant::fromValue(task));
            shown = QStringLiteral("ch1-nameplate.jpg");
        }
        // Looks among the notes of the filter issue only, again for one with files.
        if (kind == ParentEntityType::Note) {
            for (const auto& note : *filterIssue->Notes)
                if (note->Files && !note->Files->isEmpty())
                    inputs.insert("note", QVariant::fromValue(note));
            shown = QStringLiteral("filter-delivery-note.jpg");
        }
        app->Shell().Navigator().Push(App::Pages::FileList, inputs);
        // The screen counts as open once the parent's known photo is listed; tests may then tap at
        // once.
        Ui().Get(shown);
        Ui().Settle();
    }

    /// Waits until the picture viewer is open, and closes it.
    void ClosePicture()
    {
        if (!Ui().WaitUntil([&] { return app->Shows(AppResources::TitlePicturePopup()); }))
            throw Error("The picture viewer does not open.");
        Controls::PopupPage* viewer = app->Shell().Popups().Top();
        const QPointer<Controls::PopupPage> shown(viewer);
        // Searched inside the viewer only, so a button of the same name on the page below is not
        // hit.
        Ui().Tap(Ui().Get(AppResources::ButtonClose(), viewer));
        if (!Ui().WaitUntil([&] { return app->Shell().Popups().IsEmpty(); }))
            throw Error("The picture viewer does not close.");
    }

    // The buttons of all rows share their label, so the file's name is what tells them apart.
    QString ViewName(const QString& file) const { return AppResources::ButtonView() + " " + file; }

    /// Picks the picture `name` with the picker, as a user does.
    void Pick(const QString& name)
    {
        app->Tap(AppResources::ButtonSelectFile());
        app->PickPicture(name);
    }

    /// Waits until the top popup asks `question`, and answers with the button `answer`.
    void Answer(const QString& question, const QString& answer)
    {
        if (!Ui().WaitUntil([&] { return app->Shows(question); }))
            throw Error("Nobody asks: " + question);
        // The button is looked for in the topmost popup, as another one, such as a busy dialog,
        // may lie beneath the question.
        Ui().Tap(Ui().Get(answer, app->Shell().Popups().Top()));
    }

    /// Waits until the row of `name` shows, and every popup has gone.
    void WaitForRow(const QString& name)
    {
        // The row alone is not enough: while a dialog is still open, the upload may not be over
        // and taps would not reach the page.
        Ui().Get(name);
        if (!Ui().WaitUntil([&] { return app->Shell().Popups().IsEmpty(); }))
            throw Error("The busy dialog of the upload stays.");
    }

    /// The filter issue's files as the server holds them, by name.
    QHash<QString, QJsonObject> ServerFiles()
    {
        // Includes low-resolution copies, which the server holds as files of their own. It is read
        // afresh from the server's state at each call, and is empty if the issue is not found.
        QHash<QString, QJsonObject> files;
        for (const QJsonValue project : server.State()["Projects"].toArray())
            for (const QJsonValue issue : project["Issues"].toArray())
                if (issue["Id"].toInt() == filterIssue->Id)
                    for (const QJsonValue file : issue["Files"].toArray())
                        files.insert(file["FileName"].toString(), file.toObject());
        return files;
    }

    /// The content of a blob, fetched as the app fetches it.
    QByteArray Blob(const QString& path)
    {
        QTemporaryDir into;
        const QString target = into.filePath("blob");
        auto& files = app->Context().Facade().Files();
        // Goes through the app's own client, so the comparison covers the download as well as what
        // was stored.
        if (!Await(files.DownlaodImageAsync(path, target, companyId)))
            throw Error("No blob " + path);
        QFile file(target);
        file.open(QIODevice::ReadOnly);
        // Read in full before returning, since the temporary folder goes with this call.
        return file.readAll();
    }

    /// The paths of the blobs written since the requests were last cleared, in order.
    QStringList BlobWrites() const
    {
        // Uploads are told from other PUTs by their path. The order is kept because one test
        // depends on which blob was written first.
        QStringList paths;
        for (const QJsonValue request : server.Requests())
            if (request["method"] == "PUT" && request["path"].toString().startsWith("/blobs/"))
                paths.append(request["path"].toString());
        return paths;
    }

    // The app's own object, set by OpenFiles and null until then; ServerFiles needs its id.
    std::shared_ptr<Models::Issue> filterIssue;
    int companyId = 0;
};

TEST_F(FileListScreen, ShowsTheAttachingButtonsOnlyToWhoMayAttachAndNeverToGuests)
{
    // Lee, a guest, entered the note, and may attach to it, though not on this screen.
    struct Case
    {
        QString Email;
        ParentEntityType Kind;
        QString Photo;
        bool Buttons;
        // The name to save a picture of the screen under, or empty for none.
        QString Screenshot;
    };
    const QString sam = "sam.okafor@northbridge.example";
    const QString lee = "lee.brennan@ardentcontrols.example";
    // The same guest is tried on all three kinds of parent, and so is Sam, so a rule that held for
    // issues only would show. Priya stands for a user of another company.
    const Case cases[] = {
        {sam, ParentEntityType::Issue, FilterPhoto, true, "files-user"},
        {lee, ParentEntityType::Issue, FilterPhoto, false, "files-guest"},
        {"priya.nair@kesslerelectric.example", ParentEntityType::Issue, FilterPhoto, false, ""},
        {sam, ParentEntityType::Task, "ch1-nameplate.jpg", true, ""},
        {lee, ParentEntityType::Task, "ch1-nameplate.jpg", false, ""},
        {sam, ParentEntityType::Note, "filter-delivery-note.jpg", true, ""},
        {lee, ParentEntityType::Note, "filter-delivery-note.jpg", false, "files-guest-note"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE((test.Email + " " + test.Photo).toStdString());
        // A new device for each case, so no sign-in and no downloaded data carries over from the
        // one before.
        const Device own;
        OpenFiles(test.Email, own, {}, test.Kind);
        // Find gives null for what is not there, so one comparison covers both the buttons that
        // must show and those that must not.
        EXPECT_EQ(Ui().Find(AppResources::ButtonSelectFile()) != nullptr, test.Buttons);
        EXPECT_EQ(Ui().Find(AppResources::ButtonTakePicture()) != nullptr, test.Buttons);
        // The uploaded photo can be viewed, but not removed; its low-resolution copy is not listed.
        EXPECT_NE(Ui().Find(ViewName(test.Photo)), nullptr);
        EXPECT_EQ(Ui().Find(AppResources::ButtonDelete() + " " + test.Photo), nullptr);
        EXPECT_EQ(
            Ui().FindAll([](QQuickItem& item) { return item.property("name").toString().contains("_v2"); }).size(), 0);
        if (!test.Screenshot.isEmpty())
            Ui().Screenshot(test.Screenshot);
        // The app has to go before the device it runs on, which ends with this round of the loop.
        app.reset();
    }
}

TEST_F(FileListScreen, ACutDownloadShowsTheErrorAndTheRetryThePictureWhichThenOpensOffline)
{
    OpenFiles("sam.okafor@northbridge.example", device);
    // Not lifted afterwards: the first download uses it up, and the retry below gets the whole
    // picture.
    server.AddFault({"GET", "blobs/**", Fault::Truncate});
    app->Tap(ViewName(FilterPhoto));
    app->Dismiss(AppResources::ErrorDownloadingImage());

    app->Tap(ViewName(FilterPhoto));
    ClosePicture();

    // From here the picture can only come from the device. The requests are cleared so that the
    // last check can show that none was even tried.
    server.SetOffline(true);
    server.ClearRequests();
    app->Tap(ViewName(FilterPhoto));
    // Waited for here as well as in ClosePicture, because the screenshot needs the open viewer.
    ASSERT_TRUE(Ui().WaitUntil([&] { return app->Shows(AppResources::TitlePicturePopup()); }));
    Ui().Screenshot("files-picture");
    ClosePicture();
    EXPECT_TRUE(server.Requests().isEmpty());
}

TEST_F(FileListScreen, ALargePickedPictureGoesUpAsASmallCopyFirstAndThenWholeAndLinked)
{
    QTemporaryDir pictures;
    // The two sizes lie on either side of the limit: 500,001 bytes must bring a small copy along,
    // while exactly 500,000 must not.
    const QByteArray large = JpegOfSize({3000, 2000}, 500'001);
    const QByteArray edge = JpegOfSize({3000, 2000}, 500'000);
    ASSERT_EQ(large.size(), 500'001);
    ASSERT_EQ(edge.size(), 500'000);
    for (const auto& [name, data] : {std::pair{"large.jpg", large}, std::pair{"edge.jpg", edge}}) {
        QFile file(pictures.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }
    AppSettings settings;
    // The folder the picker offers its pictures from.
    settings.PictureFolder = pictures.path();
    OpenFiles("sam.okafor@northbridge.example", device, settings);

    // Opening the screen has made requests of its own; only those of the upload are to be counted.
    server.ClearRequests();
    Pick("large.jpg");
    WaitForRow("large.jpg");
    const QStringList writes = BlobWrites();
    // Stops the test here if a blob is missing, as both entries are read next.
    ASSERT_EQ(writes.size(), 2) << writes.join(", ").toStdString();
    // The blobs take names of their own; the full picture's is that of its copy without "_v2".
    EXPECT_TRUE(writes[0].endsWith("_v2.jpg")) << writes[0].toStdString();
    EXPECT_FALSE(writes[1].contains("_v2")) << writes[1].toStdString();
    const auto held = ServerFiles();
    ASSERT_TRUE(held.contains("large.jpg") && held.contains("large_v2.jpg")) << held.keys().join(", ").toStdString();
    const QJsonObject whole = held["large.jpg"];
    const QJsonObject copy = held["large_v2.jpg"];
    EXPECT_TRUE(whole["HasLowResVersion"].toBool());
    // The link runs from the whole picture to its copy by id, so the two must have been saved as
    // separate files on the server.
    EXPECT_EQ(whole["LowResVersionId"].toInt(), copy["Id"].toInt());
    EXPECT_TRUE(copy["IsLowResVersion"].toBool());
    EXPECT_EQ(Blob(whole["FilePath"].toString()), large);
    // Held in a variable of its own, because the buffer and the reader work on these bytes without
    // copying them.
    QByteArray small = Blob(copy["FilePath"].toString());
    QBuffer smallBuffer(&small);
    QImageReader reader(&smallBuffer);
    EXPECT_EQ(reader.format(), "jpeg");
    // 3000 by 2000 reduced to a fifth, which keeps the proportions of 3 to 2.
    EXPECT_EQ(reader.size(), QSize(600, 400));
    // The copy is not a row of its own.
    EXPECT_EQ(Ui().FindAll(QStringLiteral("large_v2.jpg")).size(), 0);
    Ui().Screenshot("files-uploaded");

    server.ClearRequests();
    Pick("edge.jpg");
    WaitForRow("edge.jpg");
    // One write means that the picture went up whole, with no copy before it.
    EXPECT_EQ(BlobWrites().size(), 1);
    EXPECT_FALSE(ServerFiles()["edge.jpg"]["HasLowResVersion"].toBool());
    EXPECT_FALSE(ServerFiles().contains("edge_v2.jpg"));
    EXPECT_EQ(Blob(ServerFiles()["edge.jpg"]["FilePath"].toString()), edge);

    // Nothing of either is left on the device once the server holds them.
    const QStringList left = QDir(device.DataFolder()).entryList({"large*", "edge*"}, QDir::Files);
    EXPECT_TRUE(left.isEmpty()) << left.join(", ").toStdString();
}

TEST_F(FileListScreen, APictureAttachedOfflineIsListedOnceFollowsTheSynchronisationAndOpens)
{
    QTemporaryDir pictures;
    {
        QImage picture(320, 240, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(pictures.filePath("valve.jpg"), "JPEG"));
    }
    AppSettings settings;
    settings.PictureFolder = pictures.path();
    OpenFiles("sam.okafor@northbridge.example", device, settings);

    server.SetOffline(true);
    Pick("valve.jpg");
    // Offline, the app asks what to do once the upload fails. After No the file stays listed and
    // waits for the synchronisation.
    Answer(AppResources::ErrorAddingToServer(), AppResources::ButtonNo());
    WaitForRow("valve.jpg");
    // Counted by the row's view button, so that a double entry shows as 2.
    EXPECT_EQ(Ui().FindAll(AppResources::ButtonView() + " valve.jpg").size(), 1);

    server.SetOffline(false);
    // Called on the store directly, so the test need not wait for the app to notice the
    // connection.
    ASSERT_TRUE(Await(app->Context().Store().SyncChangesWithServerAsync()));
    Ui().Settle();
    // The file now also comes back from the server, and must join the row already there instead of
    // adding a second one.
    EXPECT_EQ(Ui().FindAll(AppResources::ButtonView() + " valve.jpg").size(), 1);
    EXPECT_EQ(Ui().FindAll(AppResources::ButtonView() + " " + FilterPhoto).size(), 1);
    EXPECT_FALSE(QFile::exists(device.DataFolder() + "/valve.jpg"));

    // With the local copy gone, opening the picture has to fetch it from the server.
    app->Tap(ViewName("valve.jpg"));
    ClosePicture();
    EXPECT_FALSE(app->Shows(AppResources::ErrorDownloadingImage()));
}

} // namespace
} // namespace Vontarel::Testing
