#pragma once
// One row of an issue list: a summary of the shared issue record, read anew at each read, so that a field saved on
// the issue's details or a file added on its files tab shows here once the row is told that its record changed.
// The search reads the row's texts folded out of their case; they are made once per change of the record, not per
// keystroke.
#include "App/DateFormatter.h"
#include "Models/Records.h"

#include <QColor>
#include <QObject>
#include <QtQmlIntegration>

#include <memory>
#include <optional>

namespace Vontarel::ViewModels {

class IssueListIemViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("rows come with their list's view model")
    Q_PROPERTY(QString issueIdentifier READ IssueIdentifier NOTIFY changed)
    Q_PROPERTY(QString description READ Description NOTIFY changed)
    Q_PROPERTY(QString associatedWith READ AssociatedWith NOTIFY changed)
    Q_PROPERTY(QString status READ Status NOTIFY changed)
    Q_PROPERTY(QColor statusColor READ StatusColor NOTIFY changed)
    Q_PROPERTY(QString dueDate READ DueDate NOTIFY changed)
    Q_PROPERTY(QString priority READ Priority NOTIFY changed)
    Q_PROPERTY(QString assignedPerson READ AssignedPerson NOTIFY changed)
    Q_PROPERTY(bool hasFiles READ HasFiles NOTIFY changed)
    Q_PROPERTY(bool hasNotes READ HasNotes NOTIFY changed)

public:
    IssueListIemViewModel(std::shared_ptr<Models::Issue> issue, const App::DateFormatter& dates,
                          QObject* parent = nullptr);

    const std::shared_ptr<Models::Issue>& Issue() const { return _issue; }
    QString IssueIdentifier() const { return _issue->IssueIdentifier; }
    /// The description on one line; a blank or empty one as it stands.
    QString Description() const;
    QString AssociatedWith() const { return _issue->AssociatedWith; }
    /// The owner status in words: "Awaiting Verification".
    QString Status() const;
    QColor StatusColor() const;
    /// The due date, short, in the project's zone.
    QString DueDate() const;
    QString Priority() const { return _issue->Priority; }
    QString AssignedPerson() const { return _issue->AssignedToIndividualEmail; }
    bool HasFiles() const;
    bool HasNotes() const;

    /// Whether one of the shown texts that is not blank holds the search text, which is folded already.
    bool Matches(const QString& foldedSearch) const;
    /// The record changed: every shown value is read again.
    void Refresh();

signals:
    void changed();

private:
    std::shared_ptr<Models::Issue> _issue;
    const App::DateFormatter& _dates;
    mutable std::optional<QStringList> _searchTexts;
};

} // namespace Vontarel::ViewModels
