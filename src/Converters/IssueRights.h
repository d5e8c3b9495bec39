#pragma once

// Who may edit an issue. Anyone signed in but a guest edits every field. A guest ("Guest" or "Privileged Guest")
// edits the fields of an issue they entered, or of one assigned to a colleague when their company shares
// assignments. The respondent status is the assignee's answer, so it goes to the assignee too, and to a privileged
// guest who entered the issue, but not to a plain guest who only entered it. With nobody signed in nobody may edit.
//
// The rights are plain functions of the signed-in user, the stored company lists and the issue's creator and
// assignee, so that they are asked afresh at each tap and again before each save, with whoever is signed in then.

#include "Models/Records.h"

#include <QList>
#include <QStringList>

#include <memory>

namespace Vontarel::Converters {

/// What the rights are asked of: the signed-in user (none when nobody is) and the lists stored with the sign-in.
struct IssueEditor
{
    std::shared_ptr<const Models::ApplicationUser> User;
    QList<std::shared_ptr<Models::Company>> AccountCompanies;
    QStringList CompanyUserIds;
};

/// Every field but the respondent status: the priority, category, status, description, due date, assignee and
/// hours.
bool CanEditIfCreatedBy(const IssueEditor& editor, const QString& enteredById, const QString& assignedToId);

/// The respondent status.
bool CanEditRespondentStatus(const IssueEditor& editor, const QString& enteredById, const QString& assignedToId);

} // namespace Vontarel::Converters
