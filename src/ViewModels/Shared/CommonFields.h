#pragma once
// The kinds of row that the details pages share: a pick from the project's list that writes a name and an id,
// a status picked by its words, a number and a due date.
#include "ViewModels/Shared/FieldEdit.h"

#include <QMetaEnum>

namespace Vontarel::ViewModels {

/// A pick from `options` (the project's users, its types), matched by name: writes the name and the option's id,
/// and whatever else `alongside` takes from the option. The first option of that name wins; a name that no option
/// has writes nothing.
template <typename Record, typename Option, typename Id>
EditableField<Record> LookupField(QString key, std::function<QString()> caption, QString Record::* name,
                                  Id Record::* id, std::function<QList<std::shared_ptr<Option>>()> options,
                                  QString Option::* optionName, Id Option::* optionId,
                                  std::function<void(Record&, const Option&)> alongside = {})
{
    return {std::move(key),
            caption,
            EditorKind::Pick,
            [name](const Record& record) { return FieldValue(record.*name); },
            [=](Record& record, const FieldValue& value) {
                const QString& chosen = std::get<QString>(value);
                for (const auto& option : options()) {
                    if (option && IsSameText((*option).*optionName, chosen)) {
                        record.*name = chosen;
                        record.*id = (*option).*optionId;
                        if (alongside)
                            alongside(record, *option);
                        return true;
                    }
                }
                return false;
            },
            [=] {
                QStringList items;
                for (const auto& option : options())
                    items.append(option ? (*option).*optionName : QString());
                return items;
            }};
}

/// Every member of the enumeration in words, in the order of their values: "Not Started", "In Progress".
template <typename Enum>
QStringList StatusWordsOf()
{
    QStringList words;
    const QMetaEnum meta = QMetaEnum::fromType<Enum>();
    for (int index = 0; index < meta.keyCount(); ++index)
        words.append(SplitCamelCase(QString::fromLatin1(meta.key(index))));
    return words;
}

/// The same in the user's alphabetical order, as pick lists of statuses offer them.
template <typename Enum>
QStringList SortedStatusWords()
{
    QStringList words = StatusWordsOf<Enum>();
    SortTexts(words);
    return words;
}

/// The member that the words name: "In Progress" is InProgress; none for words that name no member.
template <typename Enum>
std::optional<Enum> StatusNamed(const QString& words)
{
    const QByteArray name = QString(words).remove(u' ').toLatin1();
    if (name.isEmpty())
        return std::nullopt;
    bool found = false;
    const int number = QMetaEnum::fromType<Enum>().keyToValue(name.constData(), &found);
    return found ? std::optional(static_cast<Enum>(number)) : std::nullopt;
}

/// A status picked by its words: "In Progress" writes InProgress.
template <typename Record, typename Enum>
EditableField<Record> StatusField(QString key, std::function<QString()> caption, Enum Record::* member)
{
    return {std::move(key),
            caption,
            EditorKind::Pick,
            [member](const Record& record) { return FieldValue(SplitCamelCase(GetDescription(record.*member))); },
            [member](Record& record, const FieldValue& value) {
                const auto status = StatusNamed<Enum>(std::get<QString>(value));
                if (status)
                    record.*member = *status;
                return status.has_value();
            },
            &StatusWordsOf<Enum>};
}

template <typename Record>
EditableField<Record> NumberField(QString key, std::function<QString()> caption, double Record::* member)
{
    return {std::move(key), caption, EditorKind::Number,
            [member](const Record& record) { return FieldValue(record.*member); },
            [member](Record& record, const FieldValue& value) {
                record.*member = std::get<double>(value);
                return true;
            }};
}

/// The date editor keeps a picked day as the due-date rule says; this stores its answer unchanged.
template <typename Record>
EditableField<Record> DateField(QString key, std::function<QString()> caption, Models::DateTime Record::* member)
{
    return {std::move(key), caption, EditorKind::Date,
            [member](const Record& record) { return FieldValue(record.*member); },
            [member](Record& record, const FieldValue& value) {
                record.*member = std::get<Models::DateTime>(value);
                return true;
            }};
}

/// A status in words: InProgress shows as "In Progress".
template <typename Enum>
QString StatusWords(Enum status)
{
    return SplitCamelCase(GetDescription(status));
}

/// A stamp as the details pages show it: in the project's zone, the locale's short date and long time.
QString GeneralDateTime(const Models::DateTime& moment, const QTimeZone& zone);
QString GeneralDateTime(const std::optional<Models::DateTime>& moment, const QTimeZone& zone);

} // namespace Vontarel::ViewModels
