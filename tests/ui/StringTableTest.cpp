/*
 * Checks the string table three ways: chosen texts against literals, each listed key through both
 * the code lookup and the meta-object property that QML reads, and a sample of labels against the
 * words of their own keys. The tests share no state and need no window, since the table is read
 * through static calls and one local instance.
 */
#include "Core/Text.h"
#include "Resx/AppResources.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

#include <QMetaProperty>

namespace Vontarel::Testing {

using Resx::AppResources;

TEST(StringTable, KeepsItsTextsToTheLetter)
{
    // Spelling and double spaces count here, so a reworded text fails until its literal changes
    // with it.
    EXPECT_EQ(AppResources::LabelErrorPickingFile(),
              "There was an error selcting the file. Please make sure it has not been deleted.");
    EXPECT_EQ(AppResources::LabelFileExists(), "{0} is already in the list of files.  Please select a differet file.");
    EXPECT_EQ(AppResources::ErrorTextPleaseEnterValidEmailAddress(), "Please enter an valid email address");
    EXPECT_EQ(AppResources::ErrorChangeNotSaved(), "The change could not be saved. Please try again.");
    EXPECT_EQ(Format(AppResources::LabelPendingChange(), 1),
              "There is 1 local change that needs to be sent to the cloud. When a data connection is available "
              "Vontarel will sync the changes.");
    EXPECT_EQ(AppResources::TaskNotStarted(), AppResources::TaskStatusNotStarted());
    EXPECT_EQ(AppResources::TaskInProgress(), "In Progress");
    EXPECT_TRUE(AppResources::TitleWorkStatus().isEmpty());
    // Empty yet not null, because a null text is the answer for an unknown key, as the next test
    // checks.
    EXPECT_FALSE(AppResources::TitleWorkStatus().isNull());
    EXPECT_THAT(AppResources::TextPhone().toStdString(), testing::HasSubstr("+"));
}

TEST(StringTable, GivesEveryKeyToCodeAndToQmlAlike)
{
    const QStringList keys = AppResources::Keys();
    // Adding or removing a key means changing this count too.
    EXPECT_EQ(keys.size(), 210);
    AppResources table;
    const QMetaObject& meta = AppResources::staticMetaObject;
    for (const QString& key : keys) {
        // Properties start in lower case: LabelFileExists is read as labelFileExists.
        const QString name = key.left(1).toLower() + key.mid(1);
        const int index = meta.indexOfProperty(name.toLatin1().constData());
        // A missing property gives -1, so the test stops before reading with it.
        ASSERT_GE(index, 0) << key.toStdString();
        EXPECT_TRUE(IsSameText(meta.property(index).read(&table).toString(), AppResources::Text(key)))
            << key.toStdString();
    }
    EXPECT_TRUE(AppResources::Text(u"NoSuchKey").isNull());
}

// Labels read as their key in words, less the key's kind.
TEST(StringTable, NamesLabelsByTheirKeys)
{
    const std::pair<const char*, const char*> labels[] = {
        {"LabelAreaServed", "Label"},
        {"LabelLastRespondentEditDate", "Label"},
        {"PlaceholderFilterWork", "Placeholder"},
        {"MenuItemLoadProjects", "MenuItem"},
        {"TaskStatusNotStarted", "TaskStatus"},
        {"EntityProject", "Entity"},
        {"Facebook", ""},
    };
    for (const auto& [key, kind] : labels) {
        // The kind is cut by length alone, not compared: MenuItemLoadProjects loses 8 letters and
        // leaves LoadProjects.
        const QString words = QString::fromLatin1(key).mid(qstrlen(kind));
        EXPECT_EQ(AppResources::Text(QString::fromLatin1(key)), SplitCamelCase(words)) << key;
    }
}

} // namespace Vontarel::Testing
