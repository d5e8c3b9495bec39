/*
 * Drives a SearchableList through a series of searches and an exchange of its items, and compares
 * the rows it exposes as a model with the letters expected after each one.
 */
#include "ViewModels/Shared/SearchableList.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace Vontarel::Testing {
namespace {

using ViewModels::SearchableList;

// Reads through the model's own index and role, as a view would, so the result reflects the
// filtered rows in view order.
QString Shown(const SearchableList& list)
{
    QString names;
    for (int row = 0; row < list.rowCount(); ++row)
        names += list.index(row).data(SearchableList::RowRole).value<QObject*>()->objectName();
    return names;
}

QList<QObject*> Rows(const QString& names)
{
    QList<QObject*> rows;
    for (const QChar name : names) {
        auto* row = new QObject;
        row->setObjectName(name);
        rows.append(row);
    }
    return rows;
}

/// Rows named by one letter each; a search text is the set of letters to show, so that every pattern of rows
/// kept, dropped and brought back can be asked for.
TEST(SearchableListTest, EachSearchMovesTheViewRowByRowToExactlyTheMatchingRows)
{
    SearchableList list([](const QObject& row, const QString& search) { return search.contains(row.objectName()); });
    // Checks the model's signals against its contents at each change and aborts on the first
    // inconsistency.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Attached before the first SetItems, so a reset during the initial fill would count too.
    QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
    list.SetItems(Rows("abcdefg"));

    struct Step
    {
        QString Search;
        QString Shown;
    };
    // Matches keep the order of the items, not of the search text: "gfa" shows "afg". Each step
    // starts from the rows the previous one left.
    const QList<Step> steps{
        {"aceg", "aceg"}, {"bdf", "bdf"}, {"abcdefg", "abcdefg"}, {"g", "g"},      {"ag", "ag"}, {"bcdef", "bcdef"},
        {"adg", "adg"},   {"x", ""},      {"gfa", "afg"},         {"", "abcdefg"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Search.toStdString());
        list.SetSearchText(step.Search);
        EXPECT_EQ(Shown(list), step.Shown);
        EXPECT_EQ(list.Count(), step.Shown.size());
    }

    // The search outlives the exchange of items: "bz" drops y from "zyb", leaving "zb", while
    // Items() still holds all three.
    list.SetSearchText("bz");
    list.SetItems(Rows("zyb"));
    EXPECT_EQ(Shown(list), "zb");
    EXPECT_EQ(list.Items().size(), 3);
    EXPECT_EQ(reset.size(), 0);
}

} // namespace
} // namespace Vontarel::Testing
