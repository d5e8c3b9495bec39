#include "Controls/Popups/ConfirmationDialog.h"
#include "Controls/Popups/IrregularDialog.h"
#include "Controls/Popups/PicturePopup.h"
#include "Controls/Popups/SimpleDialog.h"
#include "Controls/Popups/UploadLogsDialog.h"
#include "Converters/PictureProvider.h"
#include "KitFixture.h"
#include "support/TestLog.h"

#include <QBuffer>
#include <QImage>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QTemporaryDir>
#include <QThread>

namespace Vontarel::Testing {

using namespace Controls;
using State = PopupPage::State;

TEST_F(KitTest, MessageDialogShowsTextAsTextAndClosesOnItsButton)
{
    const QString markup = "<img src=\"x.png\"> <b>Pump 3</b>";
    auto& dialog = Show(SimpleDialog::Create(popups, markup, "  ", ""));
    Recorder closed(dialog.Closed);

    EXPECT_NE(ui.Find(markup, &dialog), nullptr);
    EXPECT_NE(ui.Find("Vontarel", &dialog), nullptr);
    TapShade();
    EXPECT_EQ(dialog.CurrentState(), State::Open);

    ui.Tap(In(dialog, "Okay"));
    ASSERT_TRUE(WaitClosed(&dialog));
    EXPECT_EQ(closed.Calls.size(), 1);
    EXPECT_EQ(popups.Count(), 0);
}

// Escape only closes: it gives neither answer.
TEST_F(KitTest, ConfirmationDialogAnswersOnceByButtonOrIconAndEscapeGivesNoAnswer)
{
    const std::function<void(UiDriver&, ConfirmationDialog&)> answers[] = {
        [](UiDriver& ui, ConfirmationDialog& dialog) { ui.Tap(ui.Get("Yes", &dialog)); },
        [](UiDriver& ui, ConfirmationDialog& dialog) { ui.Click(ui.Get("No", &dialog)); },
        [](UiDriver& ui, ConfirmationDialog& dialog) { ui.Tap(ui.Get("Close", &dialog)); },
        [](UiDriver& ui, ConfirmationDialog&) { ui.Press(Qt::Key_Escape); },
    };
    for (size_t answer = 0; answer < std::size(answers); ++answer) {
        auto& dialog = Show(ConfirmationDialog::Create(popups, "Information", "Keep showing this?", "Yes", "No"));
        Recorder positive(dialog.PositiveClicked);
        Recorder negative(dialog.NegativeClicked);
        QPointer<PopupPage> page(&dialog);
        answers[answer](ui, dialog);
        // A second answer before the dialog has gone is no answer.
        if (page) {
            dialog.positive();
            dialog.negative();
        }
        ASSERT_TRUE(WaitClosed(page)) << answer;
        EXPECT_EQ(positive.Calls.size(), answer == 0 ? 1 : 0) << answer;
        EXPECT_EQ(negative.Calls.size(), answer == 1 || answer == 2 ? 1 : 0) << answer;
    }
}

// Return presses the button that shows the keyboard's frame, and the dialog's own button where none does; Space
// presses only a framed button, as nothing else shows that it would.
TEST_F(KitTest, ReturnPressesTheFramedButtonElseTheDialogsOwn)
{
    auto& message = Show(SimpleDialog::Create(popups, "Description is required.", "Error"));
    ui.Screenshot("dialog-message");
    ui.Press(Qt::Key_Space);
    EXPECT_EQ(message.CurrentState(), State::Open);
    ui.Press(Qt::Key_Return);
    ASSERT_TRUE(WaitClosed(&message));

    const struct
    {
        QString Framed;
        Qt::Key Key;
        bool Positive;
    } cases[] = {
        {"", Qt::Key_Return, true},   {"", Qt::Key_Enter, true},     {"No", Qt::Key_Return, false},
        {"No", Qt::Key_Space, false}, {"Yes", Qt::Key_Return, true}, {"Close", Qt::Key_Return, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Framed.toStdString() + " " + std::to_string(each.Key));
        auto& dialog = Show(ConfirmationDialog::Create(popups, "Information", "Keep showing this?", "Yes", "No"));
        Recorder positive(dialog.PositiveClicked);
        Recorder negative(dialog.NegativeClicked);
        QPointer<PopupPage> page(&dialog);
        const auto focused = [&] {
            const QQuickItem* item = ui.Window().activeFocusItem();
            return item ? UiDriver::AccessibleName(*item) : QString();
        };
        for (int tab = 0; tab < 6 && !each.Framed.isEmpty() && focused() != each.Framed; ++tab)
            ui.Press(Qt::Key_Tab);
        if (!each.Framed.isEmpty()) {
            ASSERT_EQ(focused(), each.Framed);
            EXPECT_TRUE(ui.Window().activeFocusItem()->property("visualFocus").toBool());
            if (each.Framed == "No" && each.Key == Qt::Key_Return)
                ui.Screenshot("dialog-confirmation-framed");
        }
        ui.Press(each.Key);
        ASSERT_TRUE(WaitClosed(page));
        EXPECT_EQ(positive.Calls.size(), each.Positive ? 1 : 0);
        EXPECT_EQ(negative.Calls.size(), each.Positive ? 0 : 1);
    }
}

TEST_F(KitTest, FailingSubscriberIsLoggedAndTheDialogStillCloses)
{
    const TestLog log;
    auto& dialog = Show(ConfirmationDialog::Create(popups, "Information", "Delete?", "Yes", "No"));
    QObject subscriber;
    dialog.PositiveClicked.Subscribe(&subscriber, [] { throw Error("The store is gone."); });
    Recorder after(dialog.PositiveClicked);

    ui.Tap(In(dialog, "Yes"));

    ASSERT_TRUE(WaitClosed(&dialog));
    EXPECT_EQ(after.Calls.size(), 1);
    EXPECT_TRUE(log.Contains("A subscriber of PositiveClicked of ConfirmationDialog failed."));
}

// A question on a stack whose window has gone shows nothing, and ends at once with the answer given for none.
TEST_F(KitTest, AQuestionThatCannotShowEndsUnanswered)
{
    auto layer = std::make_unique<QQuickItem>();
    PopupStack windowless(ui.Engine(), *layer);
    layer.reset();
    for (const bool unanswered : {true, false})
        EXPECT_EQ(Await(ConfirmationDialog::AskAsync(&windowless, "Information", "Keep showing this?", "Yes", "No",
                                                     unanswered),
                        std::chrono::seconds(5)),
                  unanswered);
}

// Closing is by handle: the busy dialog goes when its operation ends, and the prompt opened above it meanwhile
// stays for the user to answer.
TEST_F(KitTest, BusyDialogGoesWithItsScopeAndLeavesWhatWasOpenedAboveIt)
{
    QPointer<IrregularDialog> busy;
    QPointer<SimpleDialog> prompt;
    {
        const BusyScope scope(popups, "Please Wait", "Loading Tower B, please wait.");
        busy = scope.Dialog();
        ASSERT_TRUE(ui.WaitUntil([&] { return busy->CurrentState() == State::Open; }));
        EXPECT_EQ(ui.Find("Close", busy), nullptr);
        QQuickItem& logo = In(*busy, "Please Wait");
        const qreal start = logo.rotation();
        EXPECT_TRUE(ui.WaitUntil([&] { return logo.rotation() != start; }));
        TapShade();
        EXPECT_EQ(busy->CurrentState(), State::Open);
        prompt = &Show(SimpleDialog::Create(popups, "Your device is offline.", "Information"));
    }
    ASSERT_TRUE(WaitClosed(busy.data()));
    ASSERT_TRUE(prompt);
    EXPECT_EQ(popups.Top(), prompt);
    EXPECT_EQ(prompt->CurrentState(), State::Open);
    Await(popups.Close(prompt));
    Await(popups.Close(prompt));
    EXPECT_EQ(popups.Count(), 0);
}

// A dialog fading out takes no tap: the one beneath, which the user sees, answers it.
TEST_F(KitTest, ATapDuringAFadeOutReachesTheDialogBeneath)
{
    auto& question = Show(ConfirmationDialog::Create(popups, "Data Cannot Be Read", "Start anew?", "Yes", "No"));
    Recorder negative(question.NegativeClicked);
    QPointer<IrregularDialog> busy;
    {
        const BusyScope scope(popups, "Please Wait", "Fetching projects, please wait.");
        busy = scope.Dialog();
        ASSERT_TRUE(ui.WaitUntil([&] { return busy->CurrentState() == State::Open; }));
    }
    QQuickItem& no = In(question, "No");
    ASSERT_EQ(busy->CurrentState(), State::Closing);
    ui.Tap(no);
    EXPECT_EQ(negative.Calls.size(), 1);
    ASSERT_TRUE(WaitClosed(&question));
    ASSERT_TRUE(WaitClosed(busy.data()));
}

/// The engine's own picture provider, which counts what it decodes.
Converters::PictureProvider& Provider(QQmlEngine& engine)
{
    auto* provider
        = dynamic_cast<Converters::PictureProvider*>(engine.imageProvider(Converters::PictureProvider::Name));
    if (!provider)
        throw Error("The engine has no picture provider.");
    return *provider;
}

/// A photo as a camera gives it, far larger than any window.
QString WritePhoto(const QTemporaryDir& folder, QSize size)
{
    const QString path = folder.filePath("site.png");
    QImage photo(size, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    if (!photo.save(path))
        throw Error("Cannot write " + path);
    return path;
}

// The photo is decoded once, when the layout has given the picture its size, and at that size in the window's
// pixels: neither at a size before the layout nor at each of its steps.
TEST_F(KitTest, PicturePopupDecodesAPhotoOnceAtTheSizeItShows)
{
    const QTemporaryDir folder;
    const QSize stored(3000, 2000);
    const QString path = WritePhoto(folder, stored);
    Converters::PictureProvider& provider = Provider(ui.Engine());
    const int before = provider.Decodes();

    auto& popup = Show(PicturePopup::Create(popups, path));
    QQuickItem* image = nullptr;
    ASSERT_TRUE(ui.WaitUntil([&] {
        image = &In(popup, "Image Viewer");
        return image->property("status").toInt() == 1;
    }));
    ui.Settle();
    EXPECT_EQ(image->property("status").toInt(), 1) << "it is decoded again";
    EXPECT_EQ(provider.Decodes() - before, 1);
    // The decoded picture fits the item as the window draws it: a decode at another size would be scaled to show.
    const qreal ratio = ui.Window().effectiveDevicePixelRatio();
    const QSize shown = stored.scaled((QSizeF(image->width(), image->height()) * ratio).toSize(), Qt::KeepAspectRatio);
    const QSizeF decoded = QSizeF(image->implicitWidth(), image->implicitHeight()) * ratio;
    EXPECT_NEAR(decoded.width(), shown.width(), 1) << "shown " << shown.width() << " by " << shown.height();
    EXPECT_NEAR(decoded.height(), shown.height(), 1) << "shown " << shown.width() << " by " << shown.height();
    EXPECT_GT(image->implicitWidth(), 100);
    EXPECT_LE(image->implicitWidth(), image->width() + 1);
    EXPECT_LT(image->implicitHeight(), stored.height() / 2);
    ui.Screenshot("PicturePopup");

    ui.Tap(*ui.FindAll("Close", &popup).last());
    ASSERT_TRUE(WaitClosed(&popup));
}

// An image that bounds one side of the picture gets the other from the picture's proportions, as Qt's own images
// do, and none is made larger than it is stored.
TEST_F(KitTest, APictureAskedForOneSideKeepsItsProportions)
{
    const QTemporaryDir folder;
    const QString path = WritePhoto(folder, {3000, 2000});
    // The sizes below are the window's pixels.
    ASSERT_EQ(ui.Window().effectiveDevicePixelRatio(), 1);
    const struct
    {
        QString SourceSize;
        QSize Decoded;
    } cases[] = {
        {"sourceSize.width: 400", {400, 266}},
        {"sourceSize.height: 500", {750, 500}},
        {"sourceSize.width: 400; sourceSize.height: 400", {400, 266}},
        {"sourceSize.width: 6000", {3000, 2000}},
    };
    for (const auto& [sourceSize, decoded] : cases) {
        SCOPED_TRACE(sourceSize.toStdString());
        QQmlComponent component(&ui.Engine());
        component.setData(QString("import QtQuick\nImage { asynchronous: true; cache: false; source: \"%1\"; %2 }")
                              .arg(Converters::PictureProvider::Source(path).toString(), sourceSize)
                              .toUtf8(),
                          QUrl());
        const std::unique_ptr<QQuickItem> image(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_TRUE(image) << component.errorString().toStdString();
        image->setParentItem(&ui.Page());
        ASSERT_TRUE(ui.WaitUntil([&] { return image->property("status").toInt() == 1; }));
        EXPECT_EQ(image->implicitWidth(), decoded.width());
        EXPECT_EQ(image->implicitHeight(), decoded.height());
    }
}

/// The first third of a PNG drawing: its header tells its size, and its pixels stop short.
QByteArray CutDrawing()
{
    QImage drawing(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x)
            drawing.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    drawing.save(&buffer, "PNG");
    return bytes.left(bytes.size() / 3);
}

// An attachment is whatever a user or the server made it, and the viewer has no word for what it cannot show: it
// opens empty, says nothing on the console or in the log, and closes as usual.
TEST_F(KitTest, PicturePopupOpensEmptyAndSilentOnWhatIsNoPicture)
{
    const QTemporaryDir folder;
    const QByteArray pdf = "%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
                           "2 0 obj << /Type /Pages /Kids [] /Count 0 >> endobj\n"
                           "trailer << /Root 1 0 R >>\n%%EOF\n";
    const struct
    {
        QString Name;
        std::optional<QByteArray> Content;
        bool Damaged = false;
    } files[] = {
        {"report.pdf", pdf},
        {"report.jpg", pdf},
        {"readings.jpg", "Pump 3: 4.2 bar at 10:40\n"},
        {"empty.png", ""},
        {"gone.jpg", std::nullopt},
        {"", std::nullopt},
        // A camera's start and nothing after it, and a drawing cut short.
        {"site.jpg", "\xFF\xD8\xFF\xE0 cut off", true},
        {"cut.png", CutDrawing(), true},
    };
    const TestLog log;
    for (const auto& [name, content, damaged] : files) {
        SCOPED_TRACE(name.toStdString());
        // The decoder's own complaint of a damaged picture, which names no file, comes with any decode of it.
        QLoggingCategory::setFilterRules(damaged ? QStringLiteral("qt.gui.imageio.jpeg.warning=false") : QString());
        const QString path = name.isEmpty() ? QString() : folder.filePath(name);
        if (content)
            WriteFile(path, *content);
        auto& popup = Show(PicturePopup::Create(popups, path));
        QQuickItem& image = In(popup, "Image Viewer");
        // Whatever the decoder makes of the file has been said once the picture is no longer loading.
        ASSERT_TRUE(ui.WaitUntil([&] { return image.property("status").toInt() != 2; }));
        ui.Settle();
        EXPECT_EQ(image.implicitWidth(), 0);
        if (name == "readings.jpg")
            ui.Screenshot("PicturePopup-empty");

        ui.Tap(In(popup, "Close"));
        EXPECT_TRUE(WaitClosed(&popup));
    }
    QLoggingCategory::setFilterRules({});
    EXPECT_EQ(log.Text(), QString());
}

// A page stays open whole however late the window draws: a thread kept busy while it fades in, as by a large
// decode, must not leave the fade to set a page already open half see-through.
TEST_F(KitTest, APageOpenedWhileTheWindowStallsStaysWhollyOpaque)
{
    const BusyScope scope(popups, "Please Wait", "Loading Tower B, please wait.");
    QPointer<IrregularDialog> busy = scope.Dialog();
    QThread::msleep(400);
    ASSERT_TRUE(ui.WaitUntil([&] { return busy->CurrentState() == State::Open; }));
    // Its spinner keeps the window drawing.
    QList<qreal> drawn;
    const auto connection
        = QObject::connect(&ui.Window(), &QQuickWindow::afterAnimating, busy, [&] { drawn.append(busy->opacity()); });
    EXPECT_TRUE(ui.WaitUntil([&] { return drawn.size() >= 20; }));
    QObject::disconnect(connection);
    EXPECT_THAT(drawn, testing::Each(1.0));
}

TEST_F(KitTest, UploadLogsDialogHandsOnTheExplanationAsTyped)
{
    auto& dialog = Show(UploadLogsDialog::Create(popups));
    Recorder uploaded(dialog.UploadClicked);
    QQuickItem& upload = In(dialog, "Upload");
    EXPECT_FALSE(upload.isEnabled());

    ui.Tap(In(dialog, "Upload Logs"));
    ui.Type("   ");
    EXPECT_FALSE(upload.isEnabled());
    ui.Type("Tower B sync fails ");
    EXPECT_TRUE(upload.isEnabled());
    ui.Tap(upload);

    ASSERT_TRUE(WaitClosed(&dialog));
    ASSERT_EQ(uploaded.Calls.size(), 1);
    EXPECT_EQ(std::get<0>(uploaded.Calls[0]).Explanation, "   Tower B sync fails ");
}

} // namespace Vontarel::Testing
