/*
 * Drives the notes pages in the running window: the list, the note's tabs, the editor popup, the
 * new-note form and the picture picker. Each test opens the hospital project, goes to the filter
 * issue's list through OpenNotes, then taps and types as a user does and checks what shows and, in
 * places, the records behind it. The pages change asynchronously, so a step waits with Get,
 * WaitUntil or Settle before the next one relies on it. Rows are found by their exact text, which
 * makes the note text the key that ties a record to its row.
 */
#include "App/INavigator.h"
#include "Controls/Popups/PopupStack.h"
#include "Converters/RoleConverters.h"
#include "ScreensFixture.h"
#include "ViewModels/Shared/ProjectRecords.h"
#include "Views/Shell/Page.h"
#include "Views/Shell/PageStack.h"
#include "Views/Shell/WindowScreen.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>

namespace Vontarel::Testing {
namespace {

// Must equal the demo note's text to the letter, because FilterIssue and the row checks compare
// whole strings.
const QString DustNote = QStringLiteral("Replacement bags ordered, delivery next week.");

/// The notes pages in the real window, opened for the hospital's filter issue, whose note by Lee has a photo.
class NoteScreens : public ScreensTest
{
protected:
    /// The rows of the note list on show, top to bottom.
    QStringList Rows() { return ShownRows("NoteRow"); }

    // Finds the issue through the text of its note. Once a test has edited that text this lookup
    // no longer matches, so tests keep the issue that OpenNotes returned.
    std::shared_ptr<Models::Issue> FilterIssue()
    {
        // An issue whose Notes holds no list counts as one with an empty list.
        for (const auto& issue : *Records()->Project()->Issues)
            for (const auto& note : issue->Notes.value_or(QList<std::shared_ptr<Models::Note>>()))
                if (note->NoteText == DustNote)
                    return issue;
        // Throwing ends the test here, so callers can use the result without a null check.
        throw Error("The filter issue is missing.");
    }

    /// Opens the issue's notes as the issue's tab page will, and waits for them.
    std::shared_ptr<Models::Issue> OpenNotes()
    {
        const auto issue = FilterIssue();
        // The issue travels as a shared pointer inside the QVariant, so the page works on the same
        // object that the tests inspect afterwards.
        Views::Shell::Navigator().Push(App::Pages::NoteList, {{"project", QVariant::fromValue(Records())},
                                                              {"parentType", int(Converters::ParentEntityType::Issue)},
                                                              {"issue", QVariant::fromValue(issue)}});
        Ui().Get(DustNote);
        return issue;
    }

    // Counts the items in the scene whose class is or derives from the given one. Hidden items
    // count too, so zero means that the page has left the scene, not just that it is covered.
    int Pages(const char* type)
    {
        return int(Ui().FindAll([&](QQuickItem& item) { return item.inherits(type); }).size());
    }

    /// The window's open pages by class, bottom first.
    static QStringList OpenPages()
    {
        QStringList names;
        // The cast to a reference throws std::bad_cast if the navigator is no PageStack. QML adds
        // a suffix to the class name of a type written in QML, such as AddNotePageView_QMLTYPE_12,
        // and cutting at the first underscore leaves AddNotePageView.
        for (const auto* page : dynamic_cast<Views::Shell::PageStack&>(Views::Shell::Navigator()).Pages())
            names.append(QString(page->metaObject()->className()).section('_', 0, 0));
        return names;
    }

    /// Whether the row of that text shows the files glyph.
    bool RowHasFiles(const QString& text)
    {
        // The class name is matched by its beginning because of the suffix that QML appends to it.
        const auto rows = Ui().FindAll([&](QQuickItem& item) {
            return QString(item.metaObject()->className()).startsWith("NoteRow") && UiDriver::IsShown(item)
                   && UiDriver::AccessibleName(item) == text;
        });
        // False also when no row or more than one has the text, so a true result proves that the
        // row is unique as well.
        return rows.size() == 1 && rows.first()->property("hasFiles").toBool();
    }

    // Waits for a visible item with this object name and returns the first. The reference is good
    // only as long as the page that holds the item lives.
    QQuickItem& Named(const QString& name)
    {
        QQuickItem* found = nullptr;
        if (!Ui().WaitUntil([&] {
                const auto all = Ui().FindAll(
                    [&](QQuickItem& item) { return item.objectName() == name && UiDriver::IsShown(item); });
                // On an empty list value(0) gives a null pointer, which keeps the wait going
                // instead of reading out of range.
                found = all.value(0);
                return found != nullptr;
            }))
            throw Error("Nothing named " + name + " shows.");
        return *found;
    }
};

TEST_F(NoteScreens, TheListShowsTheIssuesNotesAndATapOpensTheNoteWithItsDetailsAndFiles)
{
    OpenHospital();
    OpenNotes();
    EXPECT_EQ(Rows().count(DustNote), 1);
    EXPECT_TRUE(RowHasFiles(DustNote));
    Ui().Get(AppResources::ButtonAddNote());
    Ui().Screenshot("notes-list");
    ExpectSound(Ui(), "note list");

    app->Tap(DustNote);
    Ui().Get(AppResources::TitleNoteDetails());
    auto& text = Named("NoteText");
    EXPECT_EQ(text.property("value").toString(), DustNote);
    EXPECT_TRUE(text.property("editable").toBool());
    EXPECT_GE(text.height(), 45);
    Ui().Get(AppResources::LabelEnteredBy());
    Ui().Screenshot("note-tab-details");
}

TEST_F(NoteScreens, AGuestReadsAColleaguesNoteOfAnotherCompanyWithoutEditingIt)
{
    OpenHospital(QStringLiteral("priya.nair@kesslerelectric.example"));
    OpenNotes();
    Ui().Get(AppResources::ButtonAddNote()); // adding is for every role
    app->Tap(DustNote);
    auto& text = Named("NoteText");
    EXPECT_FALSE(text.property("editable").toBool());
    Ui().Tap(text);
    // Gives an editor the time to appear. Without the wait the next check could pass merely
    // because the popup had not opened yet.
    Ui().Settle();
    EXPECT_TRUE(app->Shell().Popups().IsEmpty());
    Ui().Screenshot("note-details-guest");
}

TEST_F(NoteScreens, ALongNoteWrapsAndAnEditShowsInItsRowOnTheList)
{
    OpenHospital();
    const auto issue = OpenNotes();
    app->Tap(DustNote);
    auto& text = Named("NoteText");
    // The height of a field with a single line serves as the measure for the wrapped text, so the
    // test depends on no fixed font size.
    const qreal oneLine = Named("EnteredBy").height();

    const QString longer = DustNote
                           + " The supplier has confirmed the bags for Thursday morning, site access is "
                             "arranged through the estates office, and the old bags go to the skip by the "
                             "loading bay. Refit after the weekend, when the plant room is quiet and the "
                             "chillers are off for their service, so that no dust reaches the coils again "
                             "and the pressure drop can be recorded on clean bags before the handover.";
    auto& popups = app->Shell().Popups();
    Ui().Tap(text);
    // The popup is on the stack before it has finished opening, so the wait is for its Open state
    // and not just for its presence.
    ASSERT_TRUE(Ui().WaitUntil(
        [&] { return popups.Top() && popups.Top()->CurrentState() == Controls::PopupPage::State::Open; }));
    auto& editor = *popups.Top();
    // Selects the old text, so that typing replaces it instead of adding to it.
    Ui().Press(Qt::Key_A, Qt::ControlModifier);
    Ui().Type(longer);
    // The search is confined to the editor, so a button with the same caption elsewhere in the
    // window cannot be taken.
    Ui().Tap(Ui().Get(AppResources::ButtonSave(), &editor));
    // The filter note is the first of its issue. The saved text must arrive in the record that the
    // issue already holds, as the issue was fetched before the edit.
    ASSERT_TRUE(Ui().WaitUntil([&] { return popups.IsEmpty() && issue->Notes->first()->NoteText == longer; }));
    ASSERT_TRUE(Ui().WaitUntil([&] { return text.height() > 2.5 * oneLine; })) << text.height();
    ASSERT_TRUE(Ui().WaitUntil(
        [&] { return Named("LastEditBy").property("value").toString() == "alex.morgan@northbridge.example"; }));
    Ui().Screenshot("note-details-long");

    // Back on the list the row shows the new text on one line.
    app->Tap(AppResources::ButtonBack());
    ASSERT_TRUE(Ui().WaitUntil([&] { return Rows().contains(longer); }));
}

TEST_F(NoteScreens, ANoteWrittenOnTheFormIsListedWhenItClosesAndACancelledOneIsNot)
{
    OpenHospital();
    OpenNotes();
    Ui().Tap(Control(AppResources::ButtonAddNote()));
    // Returns once the form's own button is there, so the page count below is not taken too early.
    Ui().Get(AppResources::ButtonSelectFile());
    EXPECT_EQ(Pages("Vontarel::Views::Notes::AddNotePage"), 1);
    Ui().Tap(Ui().Get(AppResources::LabelNote()));
    Ui().Type("Bags fitted and pressure drop recorded.");
    Ui().Screenshot("add-note");
    ExpectSound(Ui(), "new-note form");

    // The form's button has the same caption as the one on the list. With the form on top, this
    // tap saves the note.
    Ui().Tap(Control(AppResources::ButtonAddNote()));
    ASSERT_TRUE(Ui().WaitUntil([&] { return Pages("Vontarel::Views::Notes::AddNotePage") == 0; }));
    ASSERT_TRUE(Ui().WaitUntil([&] { return Rows().count("Bags fitted and pressure drop recorded.") == 1; }));
    // The form was closed back to the list already open, not replaced by a second one.
    EXPECT_EQ(Pages("Vontarel::Views::Notes::NoteListPage"), 1);
    EXPECT_TRUE(Ui().WaitUntil([&] { return app->Shell().Popups().IsEmpty(); }));

    // Cancel closes the form and writes nothing.
    const int rows = int(Rows().size());
    // Forgets the requests of the note saved above, so that the check at the end sees just those
    // of the cancelled form.
    server.ClearRequests();
    Ui().Tap(Control(AppResources::ButtonAddNote()));
    Ui().Tap(Ui().Get(AppResources::LabelNote()));
    Ui().Type("Not to be kept");
    Ui().Tap(Control(AppResources::ButtonCancel()));
    ASSERT_TRUE(Ui().WaitUntil([&] { return Pages("Vontarel::Views::Notes::AddNotePage") == 0; }));
    EXPECT_EQ(Rows().size(), rows);
    EXPECT_TRUE(server.Requests().isEmpty());
}

// The picker over a new note keeps the keyboard: Tab and Shift+Tab go round its own controls, what is typed
// reaches nothing of the form beneath, Back closes the picker and leaves the form, and the picture picked then
// reaches the note. Should the form go some other way while the picker is open, the user is told that the
// picture was not added.
TEST_F(NoteScreens, ThePickerOverANewNoteKeepsTheKeyboardAndItsPictureReachesTheNote)
{
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // The picture has to be on disk before the picker opens and lists it.
    ASSERT_TRUE(picture.save(PictureFolder() + "/plasma.png"));
    OpenHospital();
    OpenNotes();
    Ui().Tap(Control(AppResources::ButtonAddNote()));
    QQuickItem& text = Ui().Get(AppResources::LabelNote());
    Ui().Tap(text);
    Ui().Type("Plasma cutter");
    // Opens the picker and hands it back once it is fully open. The QPointer turns null when the
    // popup is destroyed, which is how the test sees that it has closed.
    const auto openPicker = [&] {
        Ui().Tap(Control(AppResources::ButtonSelectFile()));
        EXPECT_TRUE(Ui().WaitUntil([&] {
            auto* top = app->Shell().Popups().Top();
            return app->Shows(AppResources::TitleSelectPicture()) && top
                   && top->CurrentState() == Controls::PopupPage::State::Open;
        }));
        return QPointer<Controls::PopupPage>(app->Shell().Popups().Top());
    };
    // Outside names the controls beyond the picker that the focus reached. The typed letter is a
    // second probe: had the form kept the keyboard, its text would read "Plasma cutterx" when it
    // is compared below.
    const auto tabRound = [&](Controls::PopupPage& picker) {
        EXPECT_EQ(Ui().TabRound(picker).Outside, QStringList());
        Ui().Type("x");
    };

    QPointer<Controls::PopupPage> picker = openPicker();
    tabRound(*picker);
    // Alt and Left is the Back shortcut. It must close the picker alone, hence the settling before
    // the form is counted.
    Ui().Press(Qt::Key_Left, Qt::AltModifier);
    ASSERT_TRUE(Ui().WaitUntil([&] { return picker.isNull(); }));
    Ui().Settle();
    ASSERT_EQ(Pages("Vontarel::Views::Notes::AddNotePage"), 1);
    picker = openPicker();
    tabRound(*picker);
    Pick("plasma.png");
    Ui().Get("plasma.png");
    // Both rounds through the picker typed a letter, and neither may have reached the form.
    EXPECT_EQ(text.property("text").toString(), "Plasma cutter");

    picker = openPicker();
    // Takes the form away while the picker stays open. The reference to the form's text field must
    // not be used from here on.
    app->Shell().Navigator().Reset(App::Pages::ProjectList);
    ASSERT_TRUE(Ui().WaitUntil([&] { return Pages("Vontarel::Views::Notes::AddNotePage") == 0; }));
    // The list opened in its place loads under a busy dialog of its own.
    ASSERT_TRUE(
        Ui().WaitUntil([&] { return app->Shell().Popups().Top() == picker && !app->Shell().Popups().IsClosing(); }));
    Pick("plasma.png");
    EXPECT_TRUE(Ui().WaitUntil([&] { return app->Shows(AppResources::LabelPictureNotAdded()); }));
}

TEST_F(NoteScreens, OfflineANoteWithALargePhotoClosesOnePageAndAfterTheSyncShowsOnceWithItsGlyph)
{
    const QString pictures = PictureFolder();
    QImage photo(3000, 2000, QImage::Format_RGB32);
    auto* random = QRandomGenerator::global();
    // Random blue values keep the JPEG from compressing well, while red and green repeat every 256
    // pixels: the pixel at 300, 10 gets red 44 and green 10.
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x % 256, y % 256, int(random->bounded(256))));
    ASSERT_TRUE(photo.save(pictures + "/bags.jpg", "JPEG", 90));
    // Guards the premise of the test: a picture that came out small would not exercise the
    // handling of a large one.
    ASSERT_GT(QFile(pictures + "/bags.jpg").size(), 500000);

    OpenHospital();
    const auto issue = OpenNotes();
    const int before = int(issue->Notes->size());
    // Goes offline only now, since the project and its notes had to load first.
    server.SetOffline(true);
    Ui().Tap(Control(AppResources::ButtonAddNote()));
    Ui().Tap(Ui().Get(AppResources::LabelNote()));
    Ui().Type("Photo of the new bags");
    Ui().Tap(Control(AppResources::ButtonSelectFile()));
    Pick("bags.jpg");
    Ui().Get("bags.jpg");
    Ui().Screenshot("add-note-photo");
    ExpectSound(Ui(), "new-note form with a photo");

    // Taken with the form on top, to be compared with the stack after saving.
    const QStringList open = OpenPages();
    ASSERT_EQ(open.last(), "AddNotePageView");
    Ui().Tap(Control(AppResources::ButtonAddNote()));
    // The store asks whether to go on telling; the form waits under the question.
    Ui().Tap(Control(AppResources::ButtonNo()));
    ASSERT_TRUE(Ui().WaitUntil(
        [&] { return Pages("Vontarel::Views::Notes::AddNotePage") == 0 && app->Shell().Popups().IsEmpty(); }));
    // Exactly the form closed, once the question was answered.
    Ui().Settle();
    // With three pages open, the first two must remain in their order. Had the answer to the
    // question closed a page as well, the note list would be missing here.
    EXPECT_EQ(OpenPages(), open.mid(0, open.size() - 1));
    ASSERT_TRUE(Ui().WaitUntil([&] { return Rows().count("Photo of the new bags") == 1; }));
    EXPECT_GT(app->Context().Store().GetPendingSyncCount(app->Context().Project().ProjectId()), 0);

    server.SetOffline(false);
    ASSERT_TRUE(Await(app->Context().Store().SyncChangesWithServerAsync()));
    Ui().Settle();
    EXPECT_EQ(Rows().count("Photo of the new bags"), 1);
    EXPECT_TRUE(RowHasFiles("Photo of the new bags"));
    // The synchronisation must update the note written offline and not add the server's note
    // beside it.
    EXPECT_EQ(int(issue->Notes->size()), before + 1);
    // A new note is appended, so it is the last of the issue.
    const auto note = issue->Notes->last();
    EXPECT_GT(note->Id, 0);
    ASSERT_TRUE(note->Files);
    ASSERT_EQ(note->Files->size(), 1);
    EXPECT_EQ(note->Files->first()->FileName, "bags.jpg");
    EXPECT_FALSE(note->Files->first()->FilePath.startsWith(device.Home()));
    // The local copy and its low-resolution copy went with the upload.
    EXPECT_TRUE(QDir(device.DataFolder()).entryList({"bags*"}, QDir::Files).isEmpty())
        << QDir(device.DataFolder()).entryList(QDir::Files).join(", ").toStdString();
    Ui().Screenshot("notes-after-sync");

    // The photo opens from the note's own files tab, downloaded from the blob store.
    app->Tap("Photo of the new bags");
    // The tab's caption is built from the general file list title and the word for a note.
    app->Tap(Format(AppResources::TitleFileListPage(), AppResources::EntityNote()));
    app->Tap(AppResources::ButtonView() + " bags.jpg");
    ASSERT_TRUE(Ui().WaitUntil([&] { return app->Shows(AppResources::TitlePicturePopup()); }));
    Ui().Screenshot("note-photo-open");
}

} // namespace
} // namespace Vontarel::Testing
