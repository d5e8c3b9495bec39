/*
 * Each finder polls the interface until its target shows and throws an Error when the wait runs
 * out, so the steps that open and edit an issue can use the returned reference unchecked.
 * ServerIssue instead reads the server's JSON state once, without waiting.
 */
#include "RoughFixture.h"

#include "ViewModels/Shared/ProjectRecords.h"
#include "Views/Shell/Page.h"

#include <QJsonArray>

namespace Vontarel::Testing {

QQuickItem& RoughTest::GetNamed(const QString& name)
{
    // Each poll searches afresh; value(0) gives null for an empty list, and the first match when
    // several items share the name.
    QQuickItem* found = nullptr;
    if (!Ui().WaitUntil([&] {
            found = Ui().FindAll([&](QQuickItem& item) { return item.objectName() == name; }).value(0);
            return found != nullptr;
        }))
        throw Error("Nothing named " + name + " shows.");
    return *found;
}

Controls::PopupPage& RoughTest::OpenPopup()
{
    auto& popups = app->Shell().Popups();
    if (!Ui().WaitUntil(
            [&] { return popups.Top() && popups.Top()->CurrentState() == Controls::PopupPage::State::Open; }))
        throw Error("No popup opens.");
    return *popups.Top();
}

std::shared_ptr<Models::Issue> RoughTest::IssueStarting(const QString& text)
{
    for (const auto& issue : *Records()->Project()->Issues)
        if (issue->IssueDescription.startsWith(text))
            return issue;
    throw Error("No issue starts with " + text);
}

void RoughTest::OpenIssue(const std::shared_ptr<Models::Issue>& issue)
{
    Views::Shell::Navigator().Push(
        App::Pages::IssueTab, {{"project", QVariant::fromValue(Records())}, {"issue", QVariant::fromValue(issue)}});
    // Called only for its wait: it throws if the details never show.
    GetNamed("Hours");
    Ui().Settle();
}

void RoughTest::ChooseInRow(const QString& field, const QString& entry)
{
    Ui().Tap(GetNamed(field));
    auto& editor = OpenPopup();
    // The field and the save button are sought inside the editor, the entry in the whole window.
    Ui().Tap(Ui().Get(editor.property("fieldName").toString(), &editor));
    Ui().Tap(Ui().Get(entry));
    Ui().Tap(Ui().Get(AppResources::ButtonSave(), &editor));
}

QJsonObject RoughTest::ServerIssue(int id) const
{
    for (const auto project : server.State()["Projects"].toArray())
        for (const auto issue : project.toObject()["Issues"].toArray())
            if (issue.toObject()["Id"].toInt() == id)
                return issue.toObject();
    // An unknown id gives an empty object, not an Error.
    return {};
}

} // namespace Vontarel::Testing
