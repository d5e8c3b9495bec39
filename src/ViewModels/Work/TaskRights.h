#pragma once
// Who may change a task and its tables. Anyone signed in but a guest changes everything. A guest ("Guest" or
// "Privileged Guest") changes the status and the cells of a task assigned to them, or to a colleague when their
// company shares assignments. A table's description is the company's to keep: a guest edits it only under that
// company rule, even on a task of their own, and a user of no known role not at all. With nobody signed in nobody
// may edit.
//
// Like the issue rights these are plain functions of the signed-in user and the stored company lists, so that they
// are asked afresh at each tap and again before each save, with whoever is signed in then.
#include "Converters/IssueRights.h"

namespace Vontarel::ViewModels {

/// The task's status and its tables' cells and check boxes.
bool CanEditTask(const Converters::IssueEditor& editor, const QString& assignedToId);

/// The description of one of the task's tables.
bool CanEditTableDescription(const Converters::IssueEditor& editor, const QString& assignedToId);

} // namespace Vontarel::ViewModels
