/*
 * Pins down when an observable object emits its change signals. A small sample class exposes the
 * base's setter and name-based announcements, and signal spies count what comes out.
 */
#include "App/ObservableObject.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace Vontarel::Testing {
namespace {

// Hours and Remaining share one signal on purpose, since the second is computed from the first. As
// the class is declared in a source file, Qt's generated code for it has to be included at the
// end.
class Sample : public App::ObservableObject
{
    Q_OBJECT
    Q_PROPERTY(QString Title READ Title WRITE SetTitle NOTIFY TitleChanged)
    Q_PROPERTY(double Hours READ Hours WRITE SetHours NOTIFY HoursChanged)
    Q_PROPERTY(double Remaining READ Remaining NOTIFY HoursChanged)

public:
    QString Title() const { return _title; }
    bool SetTitle(QString title) { return SetProperty(_title, std::move(title), &Sample::TitleChanged); }
    double Hours() const { return _hours; }
    bool SetHours(double hours) { return SetProperty(_hours, hours, &Sample::HoursChanged); }
    double Remaining() const { return 8 - _hours; }

    using ObservableObject::NotifyAllPropertiesChanged;

signals:
    void TitleChanged();
    void HoursChanged();

private:
    QString _title;
    double _hours = 0;
};

TEST(ObservableObject, AnnouncesOnlyRealChanges)
{
    Sample sample;
    const QSignalSpy title(&sample, &Sample::TitleChanged);
    const QSignalSpy hours(&sample, &Sample::HoursChanged);

    EXPECT_TRUE(sample.SetTitle("Level 2"));
    // Equal text in a separately built string: values are compared, not buffers.
    EXPECT_FALSE(sample.SetTitle(QString("Level ") + "2"));
    EXPECT_TRUE(sample.SetTitle(""));
    EXPECT_FALSE(sample.SetTitle(""));
    // QString's own comparison calls a null and an empty string equal, yet this counts as a
    // change, so the setter has to tell them apart.
    EXPECT_TRUE(sample.SetTitle({}));
    // Equal to the starting value, so nothing is announced.
    EXPECT_FALSE(sample.SetHours(0));
    EXPECT_TRUE(sample.SetHours(1.5));
    // The three are "Level 2", the empty text and the null text.
    EXPECT_EQ(title.count(), 3);
    EXPECT_EQ(hours.count(), 1);
    EXPECT_TRUE(sample.Title().isNull());
}

TEST(ObservableObject, AnnouncesByNameAndAll)
{
    Sample sample;
    const QSignalSpy title(&sample, &Sample::TitleChanged);
    const QSignalSpy hours(&sample, &Sample::HoursChanged);

    // Remaining has no signal of its own; naming it emits the one it shares with Hours.
    sample.RaisedOnPropertyChanged("Remaining");
    EXPECT_EQ(hours.count(), 1);
    // An unknown name emits nothing and does no harm.
    sample.RaisedOnPropertyChanged("NoSuchProperty");
    EXPECT_EQ(title.count() + hours.count(), 1);

    // Two properties that share a signal hear of it once.
    sample.NotifyAllPropertiesChanged();
    EXPECT_EQ(title.count(), 1);
    // One from the call by name and one from the call for all, not two from the latter.
    EXPECT_EQ(hours.count(), 2);
}

} // namespace
} // namespace Vontarel::Testing

#include "ObservableObjectTest.moc"
