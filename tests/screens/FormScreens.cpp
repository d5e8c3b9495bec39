/*
 * Works a form through the window and compares what it shows, sends and stores. Choose, Retype and
 * Screenshots go through Reveal first, so an input far down the form is scrolled to before it is
 * used. The hours check builds on Retype and Open, and follows one number from the entry's text
 * through the view model and the POST body to the device's database. It needs the app running with
 * the form already open.
 */
#include "FormScreens.h"

#include "Controls/Popups/PopupStack.h"
#include "ViewModels/Files/AssignmentFormViewModel.h"
#include "support/Culture.h"
#include "support/DeviceFile.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>

#include <algorithm>

namespace Vontarel::Testing {

QByteArray NoisyJpeg(QSize size)
{
    QImage photo(size, QImage::Format_RGB32);
    auto* random = QRandomGenerator::global();
    // Red and green are ramps that repeat every 256 pixels, so the pixel at (300, 10) gets red 44
    // and green 10. The random blue, 0 to 255, is what keeps the file from shrinking.
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x % 256, y % 256, int(random->bounded(256))));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPEG", 90);
    return jpeg;
}

// A page of a derived type counts too, since inherits() looks through the whole class chain.
int FormScreensTest::Open(const char* pageType)
{
    return int(Ui().FindAll([pageType](QQuickItem& item) { return item.inherits(pageType); }).size());
}

QQuickItem& FormScreensTest::Reveal(QQuickItem& item)
{
    // The form's own scroll is the outermost: an editor scrolls its text in a flickable of its own.
    QQuickItem* flickable = nullptr;
    // There is no break: each flickable further up replaces the one before, which leaves the
    // outermost.
    for (QQuickItem* each = item.parentItem(); each; each = each->parentItem())
        if (each->inherits("QQuickFlickable"))
            flickable = each;
    if (!flickable)
        return item;
    const qreal content = flickable->property("contentHeight").toReal();
    // The mapped y is relative to the viewport and moves with the scroll; adding contentY makes it
    // a place in the content.
    const qreal y = item.mapToItem(flickable, QPointF(0, 0)).y() + flickable->property("contentY").toReal();
    // Puts the item a third of the way down the view. In a view 600 high over 2000 of content, an
    // item at 900 scrolls to 700, and one at 100 would give -100 and stops at 0. The inner max
    // keeps the upper bound from going below the lower one when the content is shorter than the
    // view, which std::clamp does not allow.
    const qreal top = std::clamp(y - flickable->height() / 3, 0.0, std::max(0.0, content - flickable->height()));
    flickable->setProperty("contentY", top);
    Ui().Settle();
    return item;
}

void FormScreensTest::ExpectFits(const QString& screen)
{
    const qreal width = Ui().Window().width();
    for (QQuickItem* item : Ui().FindAll([](QQuickItem& each) {
             return UiDriver::IsShown(each) && !UiDriver::AccessibleName(each).isEmpty() && each.width() > 0;
         })) {
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const std::string name = UiDriver::AccessibleName(*item).toStdString();
        EXPECT_GE(box.left(), -1) << screen.toStdString() << ": " << name;
        EXPECT_LE(box.right(), width + 1) << screen.toStdString() << ": " << name;
        // The smaller side decides, so a button 200 wide and 40 high fails.
        if (item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextField"))
            EXPECT_GE(qMin(box.width(), box.height()), 44) << screen.toStdString() << ": " << name;
    }
}

void FormScreensTest::Choose(const QString& picker, const QString& entry)
{
    Ui().Tap(Reveal(picker));
    Ui().Tap(Control(entry));
    // Only item delegates count here, as the picker itself may carry the chosen entry's name once
    // the list has closed.
    const auto choices = [&] {
        return Ui().FindAll([&](QQuickItem& item) {
            return item.inherits("QQuickItemDelegate") && UiDriver::IsShown(item)
                   && UiDriver::AccessibleName(item) == entry;
        });
    };
    if (!Ui().WaitUntil([&] { return choices().isEmpty(); }))
        throw Error("The list of " + picker + " stays open.");
}

void FormScreensTest::Retype(const QString& entry, const QString& text)
{
    Ui().Tap(Reveal(entry));
    Ui().Press(Qt::Key_A, Qt::ControlModifier);
    // Typing nothing would leave the selected text standing, so an empty text needs a key of its
    // own.
    if (text.isEmpty())
        Ui().Press(Qt::Key_Backspace);
    else
        Ui().Type(text);
}

void FormScreensTest::ExpectHoursTypedInTheUsersDecimalMark(ViewModels::AssignmentFormViewModel& form,
                                                            const HoursSave& where)
{
    const bool comma = DesktopDecimalMark() == ",";
    const QString hours = AppResources::LabelEstimatedHours();
    // Forgets earlier requests, so that the single POST counted at the end is this form's save.
    server.ClearRequests();
    Retype(hours, "2.5");
    EXPECT_EQ(EntryText(hours), "2.5");
    EXPECT_EQ(form.Hours(), 2.5);
    Retype(hours, "2,5");
    EXPECT_EQ(EntryText(hours), "2,5") << "a keystroke was dropped";
    if (comma) {
        EXPECT_EQ(form.Hours(), 2.5);
    } else {
        EXPECT_FALSE(form.Hours());
        Ui().Tap(Reveal(Control(where.SaveButton)));
        app->Dismiss(where.Refusal);
        ASSERT_TRUE(Ui().WaitUntil([&] { return app->Shell().Popups().IsEmpty(); }));
        EXPECT_EQ(Open(where.PageType), 1);
        EXPECT_EQ(EntryText(hours), "2,5");
        Retype(hours, "2.5");
    }
    // Both branches arrive here with 2.5 in the form: from "2,5" under a decimal comma, from the
    // retyped "2.5" elsewhere.
    Ui().Tap(Reveal(Control(where.SaveButton)));
    ASSERT_TRUE(Ui().WaitUntil([&] { return Open(where.PageType) == 0 && app->Shell().Popups().IsEmpty(); }));
    const auto bodies = Bodies("POST", where.Route);
    ASSERT_EQ(bodies.size(), 1);
    EXPECT_EQ(bodies.first()["Hours"], 2.5);
    EXPECT_EQ(DeviceFile::Value(device.DataFolder(), "SELECT Hours FROM " + where.Table + " WHERE " + where.Where),
              "2.5");
}

void FormScreensTest::Screenshots(const QString& name, const QString& top)
{
    // The name "form" gives four pictures: "form", "form-bottom", "form-800x600" and
    // "form-800x600-bottom".
    for (const QSize size : {QSize(1280, 800), QSize(800, 600)}) {
        const QString sized = size.width() == 1280 ? name : name + "-800x600";
        Ui().Resize(size);
        Ui().Settle();
        Reveal(top);
        Ui().Screenshot(sized);
        ExpectFits(sized);
        Reveal(AppResources::ButtonTakePicture());
        Ui().Screenshot(sized + "-bottom");
    }
    Ui().Resize({1280, 800});
    Ui().Settle();
}

} // namespace Vontarel::Testing
