#pragma once
// The real app in its window, used roughly: pages opened and left again and again, the app quit in the middle of a
// save, taps anywhere while the server comes and goes.

#include "Controls/Popups/PopupStack.h"
#include "FormScreens.h"
#include "Models/Records.h"
#include "ViewModels/Shared/ProjectRecords.h"
#include "Views/Shell/Page.h"

namespace Vontarel::Testing {

class RoughTest : public FormScreensTest
{
protected:
    /// Waits until an item of that object name shows, and gives it: the details rows go by their field's key.
    QQuickItem& GetNamed(const QString& name);
    /// The popup on top, once it has faded in.
    Controls::PopupPage& OpenPopup();
    /// The hospital's issue whose description starts so, as the open project holds it.
    std::shared_ptr<Models::Issue> IssueStarting(const QString& text);
    /// Opens the issue's tabs as a tapped list row does, and waits for its details.
    void OpenIssue(const std::shared_ptr<Models::Issue>& issue);
    /// Opens a details row's pick list, chooses the entry and saves, as a person does.
    void ChooseInRow(const QString& field, const QString& entry);
    /// The issue as the server holds it now.
    QJsonObject ServerIssue(int id) const;
};

} // namespace Vontarel::Testing
