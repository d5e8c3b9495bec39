/*
 * Drives the camera's capture page in a test window and checks what TakePhotoAsync finally gives:
 * a photo saved in a temporary folder, or nothing. Each test first sets the GStreamer variables
 * that decide which cameras are found, then starts the task. Where the page opens, the test works
 * its buttons while the task is pending, since they are what finish it, and awaits the result
 * afterwards. Errors are gathered through a callback, so a reported failure can be told from a
 * quiet return.
 */
#include "Platform/Desktop/Camera.h"

#include "Controls/KeyboardFocus.h"
#include "support/Await.h"
#include "support/Printers.h"
#include "support/TestLog.h"
#include "support/ui/UiDriver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QImageReader>
#include <QQmlComponent>
#include <QTemporaryDir>

using namespace Vontarel;
using namespace Vontarel::Desktop;
using Testing::Await;
using testing::ElementsAre;
using testing::Pair;
using Testing::WaitUntil;
using namespace std::chrono_literals;

namespace {

const CameraTexts Texts{"No camera here.", "Camera error", "Take photo", "Back"};

/// Each test runs in a process of its own, so it chooses the cameras the media back end will find there.
class CameraTest : public testing::Test
{
protected:
    // The fixture's members, the camera among them, are built before this runs, so the variables
    // count only for what reads them later. The registry is GStreamer's cache of known plugins; in
    // a fresh temporary folder it holds no list from an earlier run.
    void SetUp() override
    {
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
        qputenv("GST_REGISTRY", _gstreamer.filePath("registry.bin").toUtf8());
    }

    static void WithTestCamera() { qputenv("GST_PLUGIN_PATH", VONTAREL_TEST_CAMERA_DIR); }

    // This variable replaces GStreamer's default plugin folders, and the folder it names is not
    // created, so the search there finds no plugins.
    void WithoutCameras() { qputenv("GST_PLUGIN_SYSTEM_PATH", _gstreamer.filePath("none").toUtf8()); }

    QQuickItem* Button(const QString& name) { return _ui.Find(name); }

    QStringList Photos() const { return QDir(_photos.path()).entryList(QDir::Files); }

    Testing::TestLog _log;
    QTemporaryDir _gstreamer;
    QTemporaryDir _photos;
    Testing::UiDriver _ui{{1024, 720}};
    std::vector<std::pair<QString, QString>> _errors;
    // Declared last because it is built from the engine, window and folder above, and so it is
    // destroyed first, while they still exist. The callback keeps the message before the title,
    // the order the error checks rely on.
    Camera _camera{_ui.Engine(), _ui.Window(), _photos.path(), Texts,
                   [this](const QString& message, const QString& title) { _errors.emplace_back(message, title); }};
};

TEST_F(CameraTest, TakesAnUprightJpegOfMediumSize)
{
    WithTestCamera();
    Async<std::optional<App::CapturedPhoto>> taking = _camera.TakePhotoAsync();
    // The button can be there before the camera is ready, so the wait asks for an enabled one; the
    // null check must come first.
    ASSERT_TRUE(WaitUntil([&] { return Button(Texts.Capture) && Button(Texts.Capture)->isEnabled(); }));
    _ui.Screenshot("CapturePage");
    _ui.Click(*Button(Texts.Capture));

    const std::optional<App::CapturedPhoto> photo = Await(std::move(taking));

    ASSERT_TRUE(photo);
    EXPECT_EQ(QFileInfo(photo->Path).dir(), QDir(_photos.path()));
    QImageReader reader(photo->Path);
    // Must precede read(): it applies the orientation tag, so the size below is that of the
    // upright picture. A photo stored 720 by 1280 with a quarter-turn tag would count as 1280 by
    // 720.
    reader.setAutoTransform(true);
    EXPECT_EQ(reader.format(), "jpeg");
    const QImage image = reader.read();
    EXPECT_EQ(image.size(), QSize(1280, 720)) << reader.errorString().toStdString();
    EXPECT_TRUE(_errors.empty());
    EXPECT_FALSE(Button(Texts.Capture));
}

// The capture page opened again and again in one run of the app: each visit films and takes its photo. A pipeline
// that stalls while it starts shows no picture and never ends the tap.
TEST_F(CameraTest, EachOfManyVisitsFilmsAndTakesItsPhoto)
{
    WithTestCamera();
    QSet<QString> paths;
    for (int visit = 1; visit <= 40; ++visit) {
        Async<std::optional<App::CapturedPhoto>> taking = _camera.TakePhotoAsync();
        ASSERT_TRUE(WaitUntil([&] { return Button(Texts.Capture) && Button(Texts.Capture)->isEnabled(); }, 20s))
            << "visit " << visit << ": the camera never became ready";
        _ui.Click(*Button(Texts.Capture));
        // Waiting with a limit before Await makes a stalled visit fail here, with its number in
        // the message.
        ASSERT_TRUE(WaitUntil([&] { return taking.isReady(); }, 20s)) << "visit " << visit << ": no photo came";
        const std::optional<App::CapturedPhoto> photo = Await(std::move(taking));
        ASSERT_TRUE(photo) << "visit " << visit;
        paths.insert(photo->Path);
    }
    // A set drops duplicates, so 40 paths mean that no visit was given the path of an earlier one.
    EXPECT_EQ(paths.size(), 40);
    EXPECT_TRUE(_errors.empty());
}

TEST_F(CameraTest, GoingBackTakesNoPhoto)
{
    WithTestCamera();
    Async<std::optional<App::CapturedPhoto>> taking = _camera.TakePhotoAsync();
    ASSERT_TRUE(WaitUntil([&] { return Button(Texts.Cancel) != nullptr; }));
    _ui.Click(*Button(Texts.Cancel));

    EXPECT_EQ(Await(std::move(taking)), std::nullopt);
    EXPECT_TRUE(Photos().isEmpty());
    EXPECT_TRUE(_errors.empty());
}

// The capture page keeps the keyboard over the page it was opened from: Tab and Shift+Tab go round its own two
// buttons, nothing beneath takes a key or a tap, and Escape, or Back as the window's Back key asks, goes back
// without a photo.
TEST_F(CameraTest, ThePageKeepsTheKeyboardAndEscapeOrBackGoesBack)
{
    WithTestCamera();
    QQmlComponent component(&_ui.Engine());
    component.setData(
        "import QtQuick\nimport QtQuick.Controls.Basic\n"
        "Button { property int presses: 0; text: 'Beneath'; Accessible.name: text; onClicked: presses += 1 }",
        QUrl());
    // The pointer owns the item, as setParentItem below makes it a visual child only. It is
    // released when the test body ends, before the fixture's window goes.
    const std::unique_ptr<QQuickItem> beneath(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(beneath) << component.errorString().toStdString();
    beneath->setParentItem(&_ui.Page());
    for (const bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape ? "Escape" : "Back");
        Async<std::optional<App::CapturedPhoto>> taking = _camera.TakePhotoAsync();
        ASSERT_TRUE(WaitUntil([&] { return Button(Texts.Capture) && Button(Texts.Capture)->isEnabled(); }));
        QQuickItem* page = Button(Texts.Capture)->parentItem();
        // Climbs from the button to the ancestor directly under the window's content item, so that
        // the walk covers the whole page and not just the button's own row.
        while (page->parentItem() != _ui.Window().contentItem())
            page = page->parentItem();
        const auto walk = _ui.TabRound(*page, 8);
        EXPECT_EQ(walk.Outside, QStringList());
        EXPECT_EQ(walk.Inside, QSet<QString>({Texts.Capture, Texts.Cancel}));
        _ui.Screenshot("CapturePage-framed");
        // The click goes to the covered button's place; its count stays 0 only if the page above
        // keeps the tap from it.
        _ui.Click(*beneath);
        EXPECT_EQ(beneath->property("presses").toInt(), 0);
        if (byEscape)
            _ui.Press(Qt::Key_Escape);
        else
            Controls::ModalKeyboard::Of(_ui.Window()).Back();
        ASSERT_TRUE(WaitUntil([&] { return taking.isReady(); }));
        EXPECT_EQ(Await(std::move(taking)), std::nullopt);
        EXPECT_FALSE(Button(Texts.Capture));
    }
    EXPECT_TRUE(Photos().isEmpty());
    EXPECT_TRUE(_errors.empty());
}

TEST_F(CameraTest, WithoutACameraTheUserIsToldAndNothingOpens)
{
    WithoutCameras();

    EXPECT_EQ(Await(_camera.TakePhotoAsync()), std::nullopt);

    EXPECT_THAT(_errors, ElementsAre(Pair(Texts.NoCamera, Texts.ErrorTitle)));
    EXPECT_FALSE(Button(Texts.Cancel));
}

} // namespace
