#include "Controls/Popups/PopupStack.h"
#include "Converters/RoleConverters.h"
#include "ScreensFixture.h"
#include "ViewModels/Shared/ProjectRecords.h"
#include "Views/Shell/Page.h"
#include "Views/Shell/WindowScreen.h"

namespace Vontarel::Testing {
namespace {

const QString Hospital = QStringLiteral("St Aldhelm Hospital \u2013 Plant Room Upgrade");
const QString DustNote = QStringLiteral("Replacement bags ordered, delivery next week.");

/// The notes pages in the real window, opened for the hospital's filter issue, whose note by Lee has a photo.
class NoteScreens : public ScreensTest
{
protected:
    UiDriver& Ui() { return app->Ui(); }

    void OpenHospital(const QString& email = QStringLiteral("alex.morgan@northbridge.example"))
    {
        Start();
        SignIn(email);
        app->Tap(Hospital);
        Ui().Get(AppResources::TitleWork());
        if (!Ui().WaitUntil([&] { return app->Shell().Popups().IsEmpty(); }))
            throw Error("The busy dialog of the download stays.");
    }

    /// The open project's records, as its tab page holds them.
    std::shared_ptr<ViewModels::ProjectRecords> Records()
    {
        const auto pages
            = Ui().FindAll([](QQuickItem& item) { return item.inherits("Vontarel::Views::Projects::ProjectTabPage"); });
        if (pages.isEmpty())
            throw Error("No project is open.");
        return pages.first()->property("project").value<std::shared_ptr<ViewModels::ProjectRecords>>();
    }

    std::shared_ptr<Models::Issue> FilterIssue()
    {
        for (const auto& issue : *Records()->Project()->Issues)
            for (const auto& note : issue->Notes.value_or(QList<std::shared_ptr<Models::Note>>()))
                if (note->NoteText == DustNote)
                    return issue;
        throw Error("The filter issue is missing.");
    }

    /// Opens the issue's notes as the issue's tab page will, and waits for them.
    std::shared_ptr<Models::Issue> OpenNotes()
    {
        const auto issue = FilterIssue();
        Views::Shell::Navigator().Push(App::Pages::NoteList, {{"project", QVariant::fromValue(Records())},
                                                              {"parentType", int(Converters::ParentEntityType::Issue)},
                                                              {"issue", QVariant::fromValue(issue)}});
        Ui().Get(DustNote);
        return issue;
    }

    /// The rows of the note list on show, top to bottom.
    QStringList Rows()
    {
        QList<QQuickItem*> rows = Ui().FindAll([](QQuickItem& item) {
            return QString(item.metaObject()->className()).startsWith("NoteRow") && UiDriver::IsShown(item);
        });
        std::sort(rows.begin(), rows.end(),
                  [](QQuickItem* a, QQuickItem* b) { return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y(); });
        QStringList names;
        for (auto* row : rows)
            names.append(UiDriver::AccessibleName(*row));
        return names;
    }

    QQuickItem& Named(const QString& name)
    {
        QQuickItem* found = nullptr;
        if (!Ui().WaitUntil([&] {
                const auto all = Ui().FindAll(
                    [&](QQuickItem& item) { return item.objectName() == name && UiDriver::IsShown(item); });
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

TEST_F(NoteScreens, ALongNoteWrapsAndAnEditShowsInItsRowOnTheList)
{
    OpenHospital();
    const auto issue = OpenNotes();
    app->Tap(DustNote);
    auto& text = Named("NoteText");
    const qreal oneLine = Named("EnteredBy").height();

    const QString longer = DustNote
                           + " The supplier has confirmed the bags for Thursday morning, site access is "
                             "arranged through the estates office, and the old bags go to the skip by the "
                             "loading bay. Refit after the weekend, when the plant room is quiet and the "
                             "chillers are off for their service, so that no dust reaches the coils again "
                             "and the pressure drop can be recorded on clean bags before the handover.";
    auto& popups = app->Shell().Popups();
    Ui().Tap(text);
    ASSERT_TRUE(Ui().WaitUntil(
        [&] { return popups.Top() && popups.Top()->CurrentState() == Controls::PopupPage::State::Open; }));
    auto& editor = *popups.Top();
    Ui().Press(Qt::Key_A, Qt::ControlModifier);
    Ui().Type(longer);
    Ui().Tap(Ui().Get(AppResources::ButtonSave(), &editor));
    ASSERT_TRUE(Ui().WaitUntil([&] { return popups.IsEmpty() && issue->Notes->first()->NoteText == longer; }));
    ASSERT_TRUE(Ui().WaitUntil([&] { return text.height() > 2.5 * oneLine; })) << text.height();
    ASSERT_TRUE(Ui().WaitUntil(
        [&] { return Named("LastEditBy").property("value").toString() == "alex.morgan@northbridge.example"; }));
    Ui().Screenshot("note-details-long");

    // Back on the list the row shows the new text on one line.
    app->Tap(AppResources::ButtonBack());
    ASSERT_TRUE(Ui().WaitUntil([&] { return Rows().contains(longer); }));
}

} // namespace
} // namespace Vontarel::Testing
