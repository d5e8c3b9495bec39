#pragma once

// What a date picker shows and holds: the month on view and the day picked. The layout draws the month with
// MonthGrid, each day a button that hands its year, month and day here as numbers: the grid's own clicked date
// is midnight UTC, which a local reading would turn into the day before. Months count from 0, as MonthGrid counts them;
// the years run from 1900 to 2100.
//
// For the keyboard the month is one stop, on which one day of the month on view shows the keyboard's frame: the
// arrows move it a day or a week, into the month before or after where it runs past an end, and pick the day it
// reaches, as a desktop calendar does, so that Return then saves what shows; Space picks the framed day, which
// after a change of month is the same day of the new month until one is picked.

#include <QDate>
#include <QLocale>
#include <QObject>
#include <QQmlEngine>

namespace Vontarel::Controls {

class DatePickerState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A date picker's state comes with its dialog.")
    Q_PROPERTY(int year READ Year NOTIFY shownMonthChanged)
    Q_PROPERTY(int month READ Month NOTIFY shownMonthChanged)
    Q_PROPERTY(QString monthTitle READ MonthTitle NOTIFY shownMonthChanged)
    Q_PROPERTY(bool canGoBack READ CanGoBack NOTIFY shownMonthChanged)
    Q_PROPERTY(bool canGoForward READ CanGoForward NOTIFY shownMonthChanged)
    Q_PROPERTY(int selectedYear READ SelectedYear NOTIFY selectedChanged)
    Q_PROPERTY(int selectedMonth READ SelectedMonth NOTIFY selectedChanged)
    Q_PROPERTY(int selectedDay READ SelectedDay NOTIFY selectedChanged)
    Q_PROPERTY(int framedDay READ FramedDay NOTIFY framedChanged)
    Q_PROPERTY(QString framedName READ FramedName NOTIFY framedChanged)
    Q_PROPERTY(QLocale locale READ Locale CONSTANT)

public:
    static constexpr int FirstYear = 1900;
    static constexpr int LastYear = 2100;

    /// Opens on `day`'s month with `day` picked; a day outside the years shown opens on the nearest limit.
    explicit DatePickerState(QDate day, QObject* parent = nullptr);

    QDate Selected() const { return _selected; }
    /// Whether the user has picked a day, even the one it opened on.
    bool IsPicked() const { return _picked; }

    int Year() const { return _shown.year(); }
    int Month() const { return _shown.month() - 1; }
    QString MonthTitle() const;
    bool CanGoBack() const;
    bool CanGoForward() const;
    int SelectedYear() const { return _selected.year(); }
    int SelectedMonth() const { return _selected.month() - 1; }
    int SelectedDay() const { return _selected.day(); }
    /// The day of the month on view that shows the keyboard's frame.
    int FramedDay() const { return _framed.day(); }
    QString FramedName() const;
    static QLocale Locale();

    Q_INVOKABLE void previousMonth();
    Q_INVOKABLE void nextMonth();
    /// A tap on a day cell.
    Q_INVOKABLE void pick(int year, int month, int day);
    /// An arrow key on the month: moves the frame and picks the day it reaches. False for any other key.
    Q_INVOKABLE bool moveFrame(int key);
    /// Space on the month.
    Q_INVOKABLE void pickFramed();
    /// The accessible name of a day cell, in the app's date format.
    Q_INVOKABLE static QString dayName(int year, int month, int day);

signals:
    void shownMonthChanged();
    void selectedChanged();
    void framedChanged();

private:
    void Show(QDate month);
    void Frame(QDate day);

    QDate _shown;
    QDate _selected;
    QDate _framed;
    bool _picked = false;
};

} // namespace Vontarel::Controls
