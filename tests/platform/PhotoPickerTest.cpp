#include "Platform/Desktop/PhotoPicker.h"

#include "WindowHelpers.h"
#include "support/Await.h"
#include "support/Printers.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QTemporaryDir>

using namespace Vontarel;
using namespace Vontarel::Desktop;
using Testing::Await;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using Testing::WaitUntil;

namespace {

class PhotoPickerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Testing::WriteFile(_pictures.filePath("site.jpg"), "\xFF\xD8 a photo of the site");
        Testing::WriteFile(_pictures.filePath("plan.PNG"), "\x89PNG a plan");
        Testing::WriteFile(_pictures.filePath("empty.png"), "");
        Testing::WriteFile(_pictures.filePath("animation.gif"), "GIF89a");
        Testing::WriteFile(_pictures.filePath("scan.bmp"), "BM");
        _window.resize(1024, 720);
        _window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&_window));
    }

    /// The names the open dialog lists.
    QStringList Offered()
    {
        QStringList names;
        Testing::FindItem(_window.contentItem(), [&](QQuickItem* item) {
            if (item->objectName().startsWith("fileDialogDelegate"))
                names << item->property("fileName").toString();
            return false;
        });
        return names;
    }

    QQuickItem* Delegate(const QString& name)
    {
        return Testing::FindItem(_window.contentItem(), [&](QQuickItem* item) {
            return item->objectName().startsWith("fileDialogDelegate") && item->property("fileName") == name;
        });
    }

    QQuickItem* Button(const QString& text)
    {
        return Testing::FindItem(_window.contentItem(), [&](QQuickItem* item) {
            return item->inherits("QQuickAbstractButton") && item->property("text") == text;
        });
    }

    std::optional<App::SelectedImage> Pick(const QString& name)
    {
        Async<std::optional<App::SelectedImage>> picking = _picker.SelectImageAsync();
        EXPECT_TRUE(WaitUntil([&] { return Delegate(name) != nullptr; })) << Offered().join(", ").toStdString();
        Testing::Click(_window, Delegate(name));
        Testing::Click(_window, Button("Open"));
        return Await(std::move(picking));
    }

    Testing::TestLog _log;
    QTemporaryDir _pictures;
    QQmlEngine _engine;
    QQuickWindow _window;
    PhotoPicker _picker{_engine, _window, _pictures.path()};
};

TEST_F(PhotoPickerTest, OffersOnlyJpegAndPngPictures)
{
    Async<std::optional<App::SelectedImage>> picking = _picker.SelectImageAsync();
    ASSERT_TRUE(WaitUntil([&] { return Offered().size() >= 3; }));

    EXPECT_THAT(Offered(), IsSupersetOf({"site.jpg", "plan.PNG", "empty.png"}));
    EXPECT_THAT(Offered(), Not(Contains("animation.gif")));
    EXPECT_THAT(Offered(), Not(Contains("scan.bmp")));
    Testing::Click(_window, Button("Cancel"));
    Await(std::move(picking));
}

TEST_F(PhotoPickerTest, GivesThePickedFileWholeWithItsName)
{
    const struct
    {
        QString Name;
        QByteArray Data;
    } cases[] = {
        {"site.jpg", "\xFF\xD8 a photo of the site"},
        {"empty.png", ""},
    };
    for (const auto& [name, data] : cases) {
        const std::optional<App::SelectedImage> picked = Pick(name);
        ASSERT_TRUE(picked) << name.toStdString();
        EXPECT_EQ(picked->Name, name);
        EXPECT_EQ(picked->Data, data);
    }
}

TEST_F(PhotoPickerTest, CancellingGivesNothing)
{
    Async<std::optional<App::SelectedImage>> picking = _picker.SelectImageAsync();
    ASSERT_TRUE(WaitUntil([&] { return Delegate("site.jpg") != nullptr; }));
    // A file chosen and then cancelled is no pick.
    Testing::Click(_window, Delegate("site.jpg"));
    Testing::Click(_window, Button("Cancel"));

    EXPECT_EQ(Await(std::move(picking)), std::nullopt);
}

} // namespace
