#include "Platform/Desktop/PhotoPicker.h"

#include "Controls/Popups/PopupStack.h"
#include "Core/Errors.h"
#include "Core/Text.h"
#include "Platform/Desktop/PhotoPickerDialog.h"
#include "Resx/AppResources.h"
#include "Themes/Theme.h"
#include "support/Await.h"
#include "support/Printers.h"
#include "support/TestLog.h"
#include "support/ui/Contrast.h"
#include "support/ui/UiDriver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>

using namespace Vontarel;
using namespace Vontarel::Desktop;
using Resx::AppResources;
using Testing::Await;

namespace {

/// A camera's photo as the test needs it: one colour, so that its thumbnail can be told by a pixel of the window,
/// stored on its side with the tag that turns it upright where `turned`.
struct Photo
{
    QString Name;
    QColor Colour;
    bool Turned = false;
};

const Photo Photos[] = {
    {"IMG_0412.jpg", QColor(200, 40, 40)},
    {"IMG_0413.JPG", QColor(40, 160, 60)},
    {"IMG_0414.jpeg", QColor(40, 70, 200), true},
    {"plan.png", QColor(230, 200, 30)},
    // The thumbnail's address holds the path: what an address reads as its own signs stays the file's.
    {"wall 50% #2?.jpg", QColor(120, 60, 160)},
};

/// Stored 1600 by 1200: far larger than a tile, so that a thumbnail at the photo's size shows.
void WritePhoto(const QString& path, const Photo& photo)
{
    QImage image(1600, 1200, QImage::Format_RGB32);
    image.fill(photo.Colour);
    QImageWriter writer(path);
    if (photo.Turned)
        writer.setTransformation(QImageIOHandler::TransformationRotate90);
    if (!writer.write(image))
        throw Error("Cannot write " + path + ": " + writer.errorString());
}

class PhotoPickerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // site.jpg is damaged, and the decoder says so on the log; its tile shows the glyph in its stead.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio.jpeg.warning=false"));
        for (const Photo& photo : Photos)
            WritePhoto(_pictures.filePath(photo.Name), photo);
        Testing::WriteFile(_pictures.filePath("site.jpg"), "\xFF\xD8 not a photo after all");
        Testing::WriteFile(_pictures.filePath("empty.png"), "");
        Testing::WriteFile(_pictures.filePath("animation.gif"), "GIF89a");
        Testing::WriteFile(_pictures.filePath("scan.bmp"), "BM");
        QDir(_pictures.path()).mkdir("DCIM");
        Testing::WriteFile(_pictures.filePath("DCIM/IMG_0001.JPG"), "\xFF\xD8 in a sub-folder");
        Testing::WriteFile(_pictures.filePath("DCIM/IMG_0002.JPG"), "\xFF\xD8 the next one");
    }

    /// The tiles the open dialog shows, by name, in their order.
    QStringList Offered()
    {
        QStringList names;
        for (const QQuickItem* tile : Tiles())
            names << Testing::UiDriver::AccessibleName(*tile);
        return names;
    }

    QList<QQuickItem*> Tiles()
    {
        return _ui.FindAll([](QQuickItem& item) {
            return item.inherits("QQuickAbstractButton") && item.parentItem() && item.parentItem()->parentItem()
                   && item.parentItem()->parentItem()->inherits("QQuickGridView");
        });
    }

    QQuickItem* Tile(const QString& name)
    {
        for (QQuickItem* tile : Tiles())
            if (Testing::UiDriver::AccessibleName(*tile) == name)
                return tile;
        return nullptr;
    }

    QQuickItem* ThumbnailOf(QQuickItem& tile)
    {
        const auto found = _ui.FindAll([](QQuickItem& item) { return item.inherits("QQuickImage"); }, &tile);
        return found.isEmpty() ? nullptr : found.first();
    }

    QQuickItem& Open() { return _ui.Get(AppResources::ButtonOpen()); }

    /// Opens the picker and waits until it lists the start folder.
    Async<std::optional<App::SelectedImage>> Show()
    {
        Async<std::optional<App::SelectedImage>> picking = _picker.SelectImageAsync();
        if (!_ui.WaitUntil([&] { return Tile("plan.png") != nullptr; }))
            throw Error("The picker lists " + Offered().join(", "));
        // It fades in.
        if (!_ui.WaitUntil(
                [&] { return _popups.Top() && _popups.Top()->CurrentState() == Controls::PopupPage::State::Open; }))
            throw Error("The picker does not open.");
        return picking;
    }

    std::optional<App::SelectedImage> Pick(const QStringList& taps)
    {
        Async<std::optional<App::SelectedImage>> picking = Show();
        for (const QString& name : taps) {
            if (!_ui.WaitUntil([&] { return Tile(name) != nullptr; }))
                throw Error("The picker does not offer " + name + " among " + Offered().join(", "));
            _ui.Tap(*Tile(name));
        }
        if (!_ui.WaitUntil([&] { return Open().isEnabled(); }))
            throw Error("Open stays disabled once " + taps.join("/") + " is chosen.");
        _ui.Tap(Open());
        return Await(std::move(picking));
    }

    enum class Input { Finger, Mouse };

    /// Two taps on the centre of `tile`, 80 ms apart as a quick hand gives them, under a desktop's double-tap time;
    /// the second waits for `ready` too, as on a slow machine it would come a little later.
    void DoubleTap(Input input, QQuickItem& tile, const std::function<bool()>& ready)
    {
        const QPoint centre = CentreOf(tile);
        TwoTaps(input, centre, 80, [&]() -> std::optional<QPoint> {
            if (!ready())
                return std::nullopt;
            return centre;
        });
    }

    /// A tap at `first` and, `gap` ms later and within a desktop's double-tap time, one where `second` says once it
    /// says anywhere.
    void TwoTaps(Input input, QPoint first, int gap, const std::function<std::optional<QPoint>()>& second)
    {
        constexpr int DoubleTapTime = 400;
        constexpr int Leeway = 80;
        QStyleHints& hints = *QGuiApplication::styleHints();
        const int usual = hints.mouseDoubleClickInterval();
        hints.setMouseDoubleClickInterval(DoubleTapTime);
        _ui.Settle();
        QElapsedTimer clock;
        clock.start();
        if (input == Input::Finger) {
            _ui.TapAt(first);
        } else {
            QTest::mouseClick(&_ui.Window(), Qt::LeftButton, Qt::NoModifier, first);
            // QtTest moves the clock of its mouse events on by a double-click time after each release, so that
            // two clicks never pair: the second press is to come the gap after the first, as a hand's does.
            QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
        }
        std::optional<QPoint> at;
        const bool readyInTime = _ui.WaitUntil([&] { return (at = second()).has_value(); });
        QTest::qWait(std::max(0, gap - static_cast<int>(clock.elapsed())));
        const qint64 elapsed = clock.elapsed();
        if (readyInTime) {
            if (input == Input::Finger)
                _ui.TapAt(*at);
            else
                QTest::mouseClick(&_ui.Window(), Qt::LeftButton, Qt::NoModifier, *at, static_cast<int>(elapsed));
        }
        _ui.Settle();
        hints.setMouseDoubleClickInterval(usual);
        if (!readyInTime)
            throw Error("The window is not ready for the second tap.");
        if (elapsed >= DoubleTapTime - Leeway)
            throw Error(Format("The second tap came {0} ms after the first: no double tap.", elapsed));
    }

    static QPoint CentreOf(const QQuickItem& item)
    {
        return item.mapToScene(QPointF(item.width() / 2, item.height() / 2)).toPoint();
    }

    /// The open picker, if any.
    PhotoPickerDialog* Dialog() { return qobject_cast<PhotoPickerDialog*>(_popups.Top()); }

    void TearDown() override { QLoggingCategory::setFilterRules({}); }

    Testing::TestLog _log;
    QTemporaryDir _pictures;
    Testing::UiDriver _ui{{1280, 800}};
    Controls::PopupStack _popups{_ui.Engine(), _ui.Layer()};
    PhotoPicker _picker{_popups, _pictures.path()};
};

TEST_F(PhotoPickerTest, ShowsEachPictureAsItsThumbnailUnderItsName)
{
    for (const QSize size : {QSize(1280, 800), QSize(1024, 768)}) {
        const QString screen = QString("photo-picker-%1x%2").arg(size.width()).arg(size.height());
        SCOPED_TRACE(screen.toStdString());
        _ui.Resize(size);
        Async<std::optional<App::SelectedImage>> picking = Show();

        // The sub-folder first, then only the JPEG and PNG files, in the order of their names.
        EXPECT_EQ(Offered(), QStringList({"DCIM", "empty.png", "IMG_0412.jpg", "IMG_0413.JPG", "IMG_0414.jpeg",
                                          "plan.png", "site.jpg", "wall 50% #2?.jpg"}));
        EXPECT_FALSE(Open().isEnabled()) << "nothing is chosen yet";
        for (const Photo& photo : Photos) {
            QQuickItem* tile = Tile(photo.Name);
            ASSERT_TRUE(tile) << photo.Name.toStdString();
            QQuickItem* thumbnail = ThumbnailOf(*tile);
            ASSERT_TRUE(thumbnail);
            ASSERT_TRUE(_ui.WaitUntil([&] { return thumbnail->property("status").toInt() == 1; }))
                << photo.Name.toStdString() << " is not decoded";
            // Decoded small, upright: a photo stored on its side shows standing.
            const QSizeF decoded(thumbnail->implicitWidth(), thumbnail->implicitHeight());
            EXPECT_TRUE(decoded.width() > 0 && decoded.width() <= 160 && decoded.height() <= 120)
                << photo.Name.toStdString() << " is decoded at " << decoded.width() << " by " << decoded.height();
            EXPECT_EQ(decoded.width() < decoded.height(), photo.Turned) << photo.Name.toStdString();
            // And drawn where its tile shows, over the tile's name.
            _ui.Settle();
            const QImage window = _ui.Window().grabWindow();
            const QPoint centre
                = thumbnail->mapToScene(QPointF(thumbnail->width() / 2, thumbnail->height() / 2)).toPoint();
            const QColor shown = window.pixelColor(centre * window.devicePixelRatio());
            EXPECT_LE(std::abs(shown.red() - photo.Colour.red()) + std::abs(shown.green() - photo.Colour.green())
                          + std::abs(shown.blue() - photo.Colour.blue()),
                      30)
                << photo.Name.toStdString() << " shows as " << shown.name().toStdString();
            EXPECT_FALSE(_ui.FindAll(photo.Name, tile).isEmpty()) << photo.Name.toStdString();
        }
        // The kinds of file offered are said whole, whatever the width.
        QQuickItem& types = _ui.Get(AppResources::LabelPictureTypes());
        EXPECT_FALSE(types.property("truncated").toBool());
        EXPECT_EQ(types.property("text").toString(), AppResources::LabelPictureTypes());
        // And read as clearly as any text on the dialog (4.5 : 1), in the colour that the window draws.
        const QColor card = Themes::Theme::BasePageColor();
        const QColor drawn = Testing::BrightestDrawn(_ui, types.mapRectToScene(types.boundingRect()), card);
        EXPECT_GE(Testing::Contrast(drawn, card), 4.5) << drawn.name().toStdString();
        _ui.Get(AppResources::TitleSelectPicture());
        _ui.Screenshot(screen);
        Testing::ExpectSound(_ui, screen);
        for (QQuickItem* control : {&Open(), &_ui.Get(AppResources::ButtonCancel()), Tile("plan.png")})
            EXPECT_GE(std::min(control->width(), control->height()), 44)
                << Testing::UiDriver::AccessibleName(*control).toStdString();

        _ui.Tap(_ui.Get(AppResources::ButtonCancel()));
        EXPECT_EQ(Await(std::move(picking)), std::nullopt);
        ASSERT_TRUE(_ui.WaitUntil([&] { return _popups.IsEmpty(); }));
    }
}

TEST_F(PhotoPickerTest, GivesThePickedFileWholeWithItsName)
{
    const struct
    {
        QStringList Taps;
        QString Name;
        QByteArray Data;
    } cases[] = {
        {{"site.jpg"}, "site.jpg", "\xFF\xD8 not a photo after all"},
        {{"empty.png"}, "empty.png", ""},
        {{"DCIM", "IMG_0001.JPG"}, "IMG_0001.JPG", "\xFF\xD8 in a sub-folder"},
    };
    for (const auto& [taps, name, data] : cases) {
        const std::optional<App::SelectedImage> picked = Pick(taps);
        ASSERT_TRUE(picked) << name.toStdString();
        EXPECT_EQ(picked->Name, name);
        EXPECT_EQ(picked->Data, data);
        ASSERT_TRUE(_ui.WaitUntil([&] { return _popups.IsEmpty(); }));
    }
}

// The first tap of a double tap on a folder opens it, and the second lands on whatever tile stands there now: the
// pair opens the folder and picks nothing, while a double tap on a picture picks it.
TEST_F(PhotoPickerTest, ADoubleTapOpensAFolderAndPicksOnlyThePictureBothTapsFellOn)
{
    const QString sub = QDir(_pictures.path()).filePath("DCIM");
    for (const QSize size : {QSize(1280, 800), QSize(1024, 768)}) {
        _ui.Resize(size);
        for (const Input input : {Input::Finger, Input::Mouse}) {
            const QString screen = QString("photo-picker-double-tap-%1-%2x%3")
                                       .arg(input == Input::Finger ? "finger" : "mouse")
                                       .arg(size.width())
                                       .arg(size.height());
            SCOPED_TRACE(screen.toStdString());

            Async<std::optional<App::SelectedImage>> picking = Show();
            // The second tap comes once the sub-folder shows, where the folder's tile was: on its first picture.
            DoubleTap(input, *Tile("DCIM"),
                      [&] { return Dialog() && Dialog()->Folder()->Path() == sub && Tile("IMG_0001.JPG"); });
            ASSERT_EQ(Tile("IMG_0001.JPG"), Tiles().value(0));
            if (!Dialog() || Dialog()->CurrentState() != Controls::PopupPage::State::Open) {
                const std::optional<App::SelectedImage> picked = Await(std::move(picking));
                FAIL() << "the picker closed and gave " << (picked ? picked->Name.toStdString() : "nothing");
            }
            EXPECT_EQ(Dialog()->Folder()->Path(), sub);
            EXPECT_FALSE(Open().isEnabled()) << "the picture under the second tap is chosen";
            _ui.Screenshot(screen);
            Testing::ExpectSound(_ui, screen);
            _ui.Tap(_ui.Get(AppResources::ButtonCancel()));
            EXPECT_EQ(Await(std::move(picking)), std::nullopt);
            ASSERT_TRUE(_ui.WaitUntil([&] { return _popups.IsEmpty(); }));

            picking = Show();
            DoubleTap(input, *Tile("plan.png"), [] { return true; });
            const std::optional<App::SelectedImage> picked = Await(std::move(picking));
            ASSERT_TRUE(picked);
            EXPECT_EQ(picked->Name, "plan.png");
            ASSERT_TRUE(_ui.WaitUntil([&] { return _popups.IsEmpty(); }));
        }
    }
}

// Soon after a tap opens a folder, a tap away from it is no double tap: it chooses the picture it falls on, while a
// tap within the double-tap distance of the folder's still ends that double tap.
TEST_F(PhotoPickerTest, ATapAwayFromTheFolderJustOpenedChoosesThePictureItFallsOn)
{
    const QString sub = QDir(_pictures.path()).filePath("DCIM");
    for (const Input input : {Input::Finger, Input::Mouse}) {
        const QStyleHints& hints = *QGuiApplication::styleHints();
        const int distance = input == Input::Finger ? hints.touchDoubleTapDistance() : hints.mouseDoubleClickDistance();
        const struct
        {
            /// Where the second tap falls: on that tile's centre, or by `Offset` from the folder's tap.
            QString Tile;
            QPoint Offset;
            /// What it chooses, if anything.
            QString Chosen;
        } cases[] = {
            {{}, {distance / 2, -distance / 2}, {}},
            // Just beyond the distance, on the picture that took the folder's place.
            {{}, {distance + 1, 0}, "IMG_0001.JPG"},
            {"IMG_0002.JPG", {}, "IMG_0002.JPG"},
        };
        for (const auto& [tile, offset, chosen] : cases) {
            SCOPED_TRACE(Format("{0} at {1}, {2} from the folder's tap, or on {3}",
                                input == Input::Finger ? "finger" : "mouse", offset.x(), offset.y(), tile)
                             .toStdString());
            Async<std::optional<App::SelectedImage>> picking = Show();
            const QPoint folder = CentreOf(*Tile("DCIM"));
            std::optional<QPoint> second;
            TwoTaps(input, folder, 200, [&]() -> std::optional<QPoint> {
                if (!Dialog() || Dialog()->Folder()->Path() != sub || !Tile("IMG_0001.JPG") || !Tile("IMG_0002.JPG"))
                    return std::nullopt;
                _ui.Settle();
                return second = tile.isEmpty() ? folder + offset : CentreOf(*Tile(tile));
            });
            ASSERT_EQ(std::max(std::abs(second->x() - folder.x()), std::abs(second->y() - folder.y())) > distance,
                      !chosen.isEmpty())
                << "the second tap is to fall beyond the double-tap distance exactly when it chooses";
            ASSERT_TRUE(Dialog()) << "the picker closed";
            ASSERT_EQ(Dialog()->Folder()->Path(), sub);
            const bool chose = Open().isEnabled();
            EXPECT_EQ(chose, !chosen.isEmpty())
                << (chosen.isEmpty() ? "the end of a double tap chose a picture" : "the tap was dropped");
            EXPECT_EQ(Dialog()->ChosenRow(), chosen.isEmpty() ? -1 : Tiles().indexOf(Tile(chosen)));
            if (chose) {
                _ui.Tap(Open());
                const std::optional<App::SelectedImage> picked = Await(std::move(picking));
                ASSERT_TRUE(picked);
                EXPECT_EQ(picked->Name, chosen);
            } else {
                _ui.Tap(_ui.Get(AppResources::ButtonCancel()));
                EXPECT_EQ(Await(std::move(picking)), std::nullopt);
            }
            ASSERT_TRUE(_ui.WaitUntil([&] { return _popups.IsEmpty(); }));
        }
    }
}

TEST_F(PhotoPickerTest, APictureHighlightedByTheKeysIsTheChoice)
{
    Async<std::optional<App::SelectedImage>> picking = Show();
    EXPECT_FALSE(Open().isEnabled());
    // The first tile is the sub-folder, which is no picture; the next one is.
    _ui.Press(Qt::Key_Right);
    EXPECT_FALSE(Open().isEnabled());
    _ui.Press(Qt::Key_Right);
    ASSERT_TRUE(_ui.WaitUntil([&] { return Open().isEnabled(); }));
    _ui.Tap(Open());

    const std::optional<App::SelectedImage> picked = Await(std::move(picking));
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->Name, "empty.png");
}

TEST_F(PhotoPickerTest, CancellingGivesNothing)
{
    Async<std::optional<App::SelectedImage>> picking = Show();
    // A picture chosen and then cancelled is no pick.
    _ui.Tap(*Tile("plan.png"));
    ASSERT_TRUE(_ui.WaitUntil([&] { return Open().isEnabled(); }));
    _ui.Tap(_ui.Get(AppResources::ButtonCancel()));

    EXPECT_EQ(Await(std::move(picking)), std::nullopt);
}

} // namespace
