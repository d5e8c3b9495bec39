#include "Client/ILocalService.h"
#include "Converters/RoleConverters.h"
#include "RoughFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace Vontarel::Testing {
namespace {

const QString Chiller = QStringLiteral("CH-1 Chiller");

/// The device's data folder on a small disk of its own, which the test fills or makes read-only for real: the
/// program runs under tests/rough/small-disk.
class DiskTest : public RoughTest
{
protected:
    void SetUp() override
    {
        disk = qEnvironmentVariable("VONTAREL_SMALL_DISK");
        ASSERT_FALSE(disk.isEmpty()) << "runs under tests/rough/small-disk, which gives it a disk of its own";
        const QString test = QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name());
        qputenv("XDG_DATA_HOME", (disk + "/" + test).toUtf8());
    }

    void TearDown() override
    {
        if (!disk.isEmpty()) {
            QFile::remove(disk + "/filler");
            if (readOnly)
                Mount({"-o", "remount,bind,rw", Data()});
        }
    }

    QString Data() const { return device.DataFolder(); }

    /// Writes a file until the disk takes no more.
    void Fill()
    {
        QFile filler(disk + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(64 * 1024, '\0');
        while (filler.write(block) == block.size() && filler.flush()) {}
        for (int size = 4096; size >= 1; size /= 2)
            while (filler.write(block.left(size)) == size && filler.flush()) {}
    }

    static void Mount(const QStringList& arguments)
    {
        QProcess mount;
        mount.start("mount", arguments);
        ASSERT_TRUE(mount.waitForFinished());
        ASSERT_EQ(mount.exitCode(), 0) << mount.readAllStandardError().toStdString();
    }

    /// Binds the data folder onto itself read-only: every file opened from now on is read-only.
    void MakeReadOnly()
    {
        Mount({"--bind", Data(), Data()});
        Mount({"-o", "remount,bind,ro", Data()});
        readOnly = true;
    }

    std::shared_ptr<Models::System> TheChiller()
    {
        for (const auto& issue : *Records()->Project()->Issues)
            if (const auto system = Records()->FindSystem(issue->SystemId); system && system->SystemName == Chiller)
                return system;
        throw Error("The chiller is missing.");
    }

    QString disk;
    bool readOnly = false;
};

// Offline on a full disk, the edit cannot be kept on the device either: the page says that the device's storage is
// full, not that the connection failed, and shows the value as it was, and nothing waits to be sent.
TEST_F(DiskTest, AnEditOnAFullDiskSaysItWasNotSavedAndKeepsTheOldValue)
{
    OpenHospital();
    const auto chiller = TheChiller();
    const QString before = chiller->Location;
    Views::Shell::Navigator().Push(
        App::Pages::SystemTab, {{"project", QVariant::fromValue(Records())}, {"system", QVariant::fromValue(chiller)}});
    GetNamed("Location");
    Ui().Settle();
    server.SetOffline(true);
    Fill();
    Ui().Tap(GetNamed("Location"));
    auto& editor = OpenPopup();
    Ui().Tap(Ui().Get(editor.property("fieldName").toString(), &editor));
    Ui().Press(Qt::Key_A, Qt::ControlModifier);
    Ui().Type("Roof plant");
    Ui().Tap(Ui().Get(AppResources::ButtonSave(), &editor));
    app->Dismiss(AppResources::StorageFullMessage());
    EXPECT_EQ(GetNamed("Location").property("value").toString(), before);
    EXPECT_EQ(chiller->Location, before);
    EXPECT_EQ(app->Context().Store().GetUnsyncedChangeCount(), 0);
}

// Offline on a full disk, a new issue with a photo can be kept neither by the server nor by the device: the form
// says that the device's storage is full and stays with what was entered, and the project shows no such issue. A
// picture attached then cannot be copied, and the form says the same rather than list an empty copy.
TEST_F(DiskTest, ANewIssueWithAPhotoOnAFullDiskSaysItWasNotCreated)
{
    const QString pictures = PictureFolder();
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    ASSERT_TRUE(photo.save(pictures + "/valve.jpg", "JPEG", 90));
    OpenHospital();
    const auto chiller = TheChiller();
    const int before = int(chiller->Issues->size());
    Views::Shell::Navigator().Push(App::Pages::AddIssue, {{"project", QVariant::fromValue(Records())},
                                                          {"parentType", int(Converters::ParentEntityType::System)},
                                                          {"system", QVariant::fromValue(chiller)}});
    Ui().Get(AppResources::ButtonSelectFile());
    Choose(AppResources::LabelPriority(), "High");
    Ui().Tap(Reveal(AppResources::LabelDescription()));
    Ui().Type("Isolation valve seized on the return.");
    Choose(AppResources::LabelInitialStatus(), "Open");
    Choose(AppResources::LabelAssignedTo(), QStringLiteral("alex.morgan@northbridge.example"));
    Ui().Tap(Reveal(Control(AppResources::ButtonSelectFile())));
    Pick("valve.jpg");
    Ui().Get("valve.jpg");
    ASSERT_TRUE(photo.save(pictures + "/gauge.jpg", "JPEG", 90));
    server.SetOffline(true);
    Fill();
    Ui().Tap(Reveal(Control(AppResources::ButtonSelectFile())));
    Pick("gauge.jpg");
    app->Dismiss(AppResources::StorageFullMessage());
    EXPECT_FALSE(QFile::exists(Data() + "/gauge.jpg")) << "an empty copy stands for the picture";
    Ui().Tap(Control(AppResources::ButtonAddIssue()));
    app->Dismiss(AppResources::StorageFullMessage());
    EXPECT_EQ(Open("Vontarel::Views::Issues::AddIssuePage"), 1);
    EXPECT_EQ(int(chiller->Issues->size()), before);
    EXPECT_EQ(app->Context().Store().GetUnsyncedChangeCount(), 0);
}

// On a full disk the downloaded project can be stored nowhere: the list says so rather than opening a project
// that would be lost with the next start.
TEST_F(DiskTest, ADownloadOntoAFullDiskSaysItFailedAndOpensNothing)
{
    Start();
    SignIn();
    Fill();
    const auto rows
        = Ui().FindAll([&](QQuickItem& item) { return UiDriver::AccessibleName(item).startsWith(Hospital); });
    ASSERT_FALSE(rows.isEmpty());
    Ui().Tap(*rows.first());
    ASSERT_TRUE(Ui().WaitUntil([&] {
        const auto top = app->Shell().Popups().Top();
        return top && top->DialogTitle() == AppResources::TitleError();
    })) << "no error shows";
    EXPECT_TRUE(Ui().FindAll(AppResources::TitleWork()).isEmpty()) << "the project opened";
    EXPECT_TRUE(Await(app->Context().Store().GetLocalProjectListAsync(false)).isEmpty());
}

// On a full disk the sync button says that the device's storage is full, however often it is tapped, and the note
// made offline reaches the server once there is room again, once.
TEST_F(DiskTest, SyncingOnAFullDiskSaysSoAndSendsTheNoteOnce)
{
    Start();
    SignIn();
    app->Tap(Hospital);
    Ui().Get(AppResources::TitleWork());
    const auto project = Await(app->Context().Store().GetProjectAsync(app->Context().Project().ProjectId()));
    ASSERT_TRUE(project && project->Issues && !project->Issues->isEmpty());
    server.SetOffline(true);
    auto note = std::make_shared<Models::Note>();
    note->IssueId = project->Issues->first()->Id;
    note->NoteText = "Strainer blocked on the return.";
    ASSERT_TRUE(Await(app->Context().Facade().Notes().AddToIssueAsync(note, false)));
    app->Tap(AppResources::ButtonNo());
    server.SetOffline(false);
    Restart();
    app->WaitForProjectList();

    Fill();
    const QString button = "1 " + AppResources::LabelUnsyncedChange();
    for (int tap = 0; tap < 3; ++tap) {
        Ui().Tap(Ui().Get(button, &Ui().Get(Hospital)));
        if (tap == 0) {
            Ui().Get(AppResources::StorageFullMessage());
            Ui().Screenshot("sync-on-a-full-disk");
        }
        app->Dismiss(AppResources::StorageFullMessage());
    }
    EXPECT_EQ(server.Holding("NoteText", note->NoteText), 0);
    QFile::remove(disk + "/filler");
    Ui().Tap(Ui().Get(button, &Ui().Get(Hospital)));
    app->Dismiss(AppResources::LabelAllChangesSynced());
    EXPECT_EQ(server.Holding("NoteText", note->NoteText), 1);
}

// With the data folder read-only from the start, the store can keep nothing: the window says that the data
// cannot be written and names the folder, and once the folder takes writes again, Try Again leads on to a
// downloaded project.
TEST_F(DiskTest, AReadOnlyDataFolderNamesTheFolderAndGoesOnOnceItCanBeWritten)
{
    Start();
    SignIn();
    app.reset();
    MakeReadOnly();
    Start();
    // The notice alone on top: the project list's busy dialog, which takes every tap, may come and go over it.
    ASSERT_TRUE(Ui().WaitUntil([&] {
        const auto* top = app->Shell().Popups().Top();
        return app->Shell().Popups().Count() == 1 && top && top->DialogTitle() == AppResources::DataReadOnlyTitle()
               && app->Shows(AppResources::DataReadOnlyTitle());
    })) << "no notice of the read-only folder, or a second message stands beside it";
    const QString told = app->Shell().Popups().Top()->property("question").toString();
    EXPECT_TRUE(told.contains(Data())) << told.toStdString();
    Ui().Screenshot("read-only-data-folder");
    EXPECT_TRUE(Ui().FindAll(AppResources::TitleWork()).isEmpty()) << "a project opened";

    Mount({"-o", "remount,bind,rw", Data()});
    readOnly = false;
    app->Tap(AppResources::ButtonTryAgain());
    app->OpenProject(Hospital);
    EXPECT_FALSE(Await(app->Context().Store().GetLocalProjectListAsync(false)).isEmpty());
}

} // namespace
} // namespace Vontarel::Testing
