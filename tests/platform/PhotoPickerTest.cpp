#include "Platform/Desktop/PhotoPicker.h"

#include "Core/Errors.h"
#include "support/Await.h"
#include "support/Printers.h"
#include "support/TestLog.h"
#include "support/ui/UiDriver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace Vontarel;
using namespace Vontarel::Desktop;
using Testing::Await;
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
    }

    /// Qt's file dialog names its rows by object name only.
    static bool IsDelegate(QQuickItem& item) { return item.objectName().startsWith("fileDialogDelegate"); }

    /// The names the open dialog lists.
    QStringList Offered()
    {
        QStringList names;
        for (const QQuickItem* item : _ui.FindAll(IsDelegate))
            names << item->property("fileName").toString();
        return names;
    }

    /// The dialog's folder model lists a folder first and filters it afterwards, on a thread of its own.
    bool ListsOnlyPictures()
    {
        QStringList offered = Offered();
        offered.sort();
        return offered == QStringList{"empty.png", "plan.PNG", "site.jpg"};
    }

    QQuickItem* Delegate(const QString& name)
    {
        const auto found
            = _ui.FindAll([&](QQuickItem& item) { return IsDelegate(item) && item.property("fileName") == name; });
        return found.isEmpty() ? nullptr : found.first();
    }

    QQuickItem* Button(const QString& text)
    {
        const auto found = _ui.FindAll(
            [&](QQuickItem& item) { return item.inherits("QQuickAbstractButton") && item.property("text") == text; });
        return found.isEmpty() ? nullptr : found.first();
    }

    std::optional<App::SelectedImage> Pick(const QString& name)
    {
        Async<std::optional<App::SelectedImage>> picking = _picker.SelectImageAsync();
        if (!WaitUntil([&] { return ListsOnlyPictures(); }))
            throw Error("The dialog does not offer " + name + " among " + Offered().join(", "));
        _ui.Click(*Delegate(name));
        if (!WaitUntil([&] { return Button("Open") && Button("Open")->isEnabled(); }))
            throw Error("The dialog offers no Open button once " + name + " is chosen.");
        _ui.Click(*Button("Open"));
        return Await(std::move(picking));
    }

    Testing::TestLog _log;
    QTemporaryDir _pictures;
    Testing::UiDriver _ui{{1024, 720}};
    PhotoPicker _picker{_ui.Engine(), _ui.Window(), _pictures.path()};
};

TEST_F(PhotoPickerTest, OffersOnlyJpegAndPngPictures)
{
    Async<std::optional<App::SelectedImage>> picking = _picker.SelectImageAsync();
    EXPECT_TRUE(WaitUntil([&] { return ListsOnlyPictures(); })) << Offered().join(", ").toStdString();
    _ui.Click(*Button("Cancel"));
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
    ASSERT_TRUE(WaitUntil([&] { return ListsOnlyPictures(); }));
    // A file chosen and then cancelled is no pick.
    _ui.Click(*Delegate("site.jpg"));
    _ui.Click(*Button("Cancel"));

    EXPECT_EQ(Await(std::move(picking)), std::nullopt);
}

} // namespace
