// A database that the device can no longer read, found at the start: the window names the file and why, and
// walks the way on, with the damaged file kept whole beside its path, to the project downloaded again.

#include "Controls/Popups/PopupStack.h"
#include "Core/Text.h"
#include "ShellFixture.h"
#include "support/DeviceFile.h"
#include "support/TestLog.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace Vontarel::Testing {
namespace {

constexpr qsizetype PageSize = 4096;

QByteArray RandomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(36);
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

struct Damage
{
    const char* Name;
    /// The table whose first page the damage hits.
    const char* Table;
    /// The file's bytes as the damage leaves them, given the number of that page.
    QByteArray (*Apply)(const QByteArray& file, qsizetype page);
    /// Whether the projects table, and with it the count of the change that waits, can still be read.
    bool Counted;
};

const Damage Damages[] = {
    {"truncated", "Projects", [](const QByteArray& file, qsizetype page) { return file.left((page - 1) * PageSize); },
     false},
    {"random-bytes", "Projects", [](const QByteArray& file, qsizetype) { return RandomBytes(file.size()); }, false},
    // The table that every opening reads first; the projects table still reads.
    {"one-page-overwritten", "WritesOnTheWire",
     [](const QByteArray& file, qsizetype page) {
         QByteArray damaged = file;
         damaged.replace((page - 1) * PageSize, PageSize, RandomBytes(PageSize));
         return damaged;
     },
     true},
};

void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.Name;
}

class DamagedData : public ShellTest, public testing::WithParamInterface<Damage>
{
protected:
    QString File() const { return device.DataFolder() + "/VontarelMirelV4.db3"; }
};

TEST_P(DamagedData, TheWindowNamesTheFileSetsItAsideWholeAndTheProjectDownloadsAgain)
{
    const Damage& damage = GetParam();
    Start();
    SignIn();
    const auto project = OpenProject();
    ChangeTaskOffline(*project);
    app.reset();
    server.SetOffline(false);
    const qsizetype page
        = DeviceFile::Value(device.DataFolder(),
                            QString("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(damage.Table))
              .toInt();
    ASSERT_GT(page, 1);
    const QByteArray damaged = damage.Apply(ReadFile(File()), page);
    WriteFile(File(), damaged);

    // The notice alone on top: the project list's busy dialog, which takes every tap, may come and go over it.
    const auto noticeAlone = [&] {
        return app->Ui().WaitUntil([&] {
            const auto* top = app->Shell().Popups().Top();
            return app->Shell().Popups().Count() == 1 && top
                   && top->DialogTitle() == AppResources::DataUnreadableTitle()
                   && app->Shows(AppResources::DataUnreadableTitle());
        });
    };
    Start();
    ASSERT_TRUE(noticeAlone()) << "no notice of the damaged file";
    // Not Now leaves everything as it is; the next look at the store offers the way on again.
    const QPointer<Controls::PopupPage> first(app->Shell().Popups().Top());
    app->Tap(AppResources::ButtonNotNow());
    ASSERT_TRUE(app->Ui().WaitUntil([&] { return first.isNull(); }));
    app->Ui().Settle();
    EXPECT_TRUE(app->Shell().Popups().IsEmpty()) << "the notice comes back unasked";
    ChooseFromMenu(AppResources::MenuItemLoadProjects());
    ASSERT_TRUE(noticeAlone()) << "the way on is not offered again, or a second message stands beside it";
    const QString told = app->Shell().Popups().Top()->property("question").toString();
    EXPECT_TRUE(told.contains(File())) << told.toStdString();
    app->Ui().Screenshot(QString("damaged-data-%1-notice").arg(damage.Name));
    app->Tap(AppResources::ButtonStartAnew());

    ASSERT_TRUE(app->Ui().WaitUntil([&] { return app->Shows(AppResources::DataSetAsideTitle()); }));
    const QString question = app->Shell().Popups().Top()->property("question").toString();
    EXPECT_EQ(ReadFile(File()), damaged) << "the damaged file was written to";
    app->Ui().Screenshot(QString("damaged-data-%1-set-aside").arg(damage.Name));
    app->Tap(AppResources::ButtonSetAside());

    const auto asideFiles = [&] { return QDir(device.DataFolder()).entryList({"VontarelMirelV4-*.db3"}, QDir::Files); };
    ASSERT_TRUE(app->Ui().WaitUntil([&] { return !asideFiles().isEmpty(); }));
    // The project list starts again, on the server's projects.
    app->OpenProject(project->ProjectName);
    const QStringList aside = asideFiles();
    ASSERT_EQ(aside.size(), 1) << QDir(device.DataFolder()).entryList().join(", ").toStdString();
    const QString asidePath = device.DataFolder() + "/" + aside.first();
    EXPECT_EQ(question, damage.Counted ? Format(AppResources::DataSetAsideCounted(), 1, asidePath)
                                       : Format(AppResources::DataSetAsideUncounted(), asidePath));
    EXPECT_EQ(ReadFile(asidePath), damaged) << "the damaged file was changed";
    EXPECT_EQ(app->Context().Store().GetUnsyncedChangeCount(), 0);

    Restart();
    app->WaitForProjectList();
    EXPECT_FALSE(app->Shows(AppResources::DataUnreadableTitle()));
}

INSTANTIATE_TEST_SUITE_P(, DamagedData, testing::ValuesIn(Damages), [](const testing::TestParamInfo<Damage>& info) {
    return QString::fromLatin1(info.param.Name).replace('-', '_').toStdString();
});

} // namespace
} // namespace Vontarel::Testing
