/*
 * Turns statuses, degrees of completion, cell formulas, cell types and tree kinds into the
 * colours, texts, font sizes and flags that a view shows. Status texts go through ParseMember
 * first, and the switches then choose on the member, so the different spellings of a status end in
 * the same branch. A text that names no member is treated as the not-started or open state instead
 * of failing. The functions keep no state of their own.
 */
#include "Converters/StatusConverters.h"

#include "Core/Text.h"
#include "Models/Enums.h"
#include "Resx/AppResources.h"
#include "Themes/Theme.h"

#include <QMetaEnum>

#include <optional>

namespace Vontarel::Converters {

using Themes::Theme;

namespace {

// Tries the text as a number first and as a member's name second. A number is cast without asking
// whether a member has it, so callers need a default branch for values outside the enumeration.
// The name look-up goes through Qt's meta-object system, so Enum must be registered with it.
template <typename Enum>
std::optional<Enum> ParseMember(QString text, bool removeBlanks = true)
{
    // Turns the shown words "In Progress" into the key "InProgress".
    if (removeBlanks)
        text.remove(u' ');
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (isNumber)
        return static_cast<Enum>(number);
    bool found = false;
    const int value = QMetaEnum::fromType<Enum>().keyToValue(text.toLatin1().constData(), &found);
    return found ? std::optional(static_cast<Enum>(value)) : std::nullopt;
}

} // namespace

QColor TaskStatusToColor(const QString& status)
{
    // An unreadable status becomes NotStarted here, while an unknown number such as 99 passes
    // through and lands in default; both come out red.
    switch (ParseMember<TaskStatus>(status).value_or(TaskStatus::NotStarted)) {
    case TaskStatus::Complete:
        return Theme::ColorClosed();
    case TaskStatus::InProgress:
        return Theme::ColorAwaitingVerification();
    default:
        return Theme::ColorRed();
    }
}

QColor TaskStatusToTextColor(const QString& status)
{
    // Yellow takes black letters; red and green take white ones.
    return ParseMember<TaskStatus>(status) == TaskStatus::InProgress ? QColor(Qt::black) : QColor(Qt::white);
}

QString TaskStatusToText(const QString& status)
{
    switch (ParseMember<TaskStatus>(status).value_or(TaskStatus::NotStarted)) {
    case TaskStatus::Complete:
        return Resx::AppResources::TaskStatusComplete();
    case TaskStatus::InProgress:
        return Resx::AppResources::TaskStatusInProgress();
    default:
        return Resx::AppResources::TaskStatusNotStarted();
    }
}

QColor IssueStatusRespondentColor(const QString& status)
{
    switch (ParseMember<IssueStatusEnum>(status).value_or(IssueStatusEnum::Open)) {
    case IssueStatusEnum::Closed:
        return Theme::ColorClosed();
    case IssueStatusEnum::AwaitingVerification:
        return Theme::ColorAwaitingVerification();
    case IssueStatusEnum::InformationOnly:
        return Theme::ColorInformationOnly();
    default:
        return Theme::ColorRed();
    }
}

QColor PercentCompleteToColor(double fraction)
{
    // The comparison is exact, so 0.999 is still yellow and only a full 1.0 turns green.
    if (fraction == 1.0)
        return Theme::ColorClosed();
    if (fraction == 0.0)
        return Theme::ColorRed();
    return Theme::ColorAwaitingVerification();
}

QColor PercentCompleteToTextColor(double fraction)
{
    return fraction > 0.0 && fraction < 1.0 ? QColor(Qt::black) : QColor(Qt::white);
}

QColor CellFormulaToBackgroundColor(const QString& formula)
{
    return IsBlank(formula) ? Theme::BasePageColor() : Theme::FormulaCellBackgroundColor();
}

bool CheckBoxCellToVisible(const QString& cellType)
{
    // Blanks stay in the text here, so a name with a blank inside matches no key. The empty
    // optional then compares unequal to Checkbox and gives false.
    return ParseMember<TableCellType>(cellType, false) == TableCellType::Checkbox;
}

qreal ItemTypeFontSize(int itemType)
{
    constexpr int subSystem = 2;
    return itemType == subSystem ? 16.0 : 20.0;
}

} // namespace Vontarel::Converters
