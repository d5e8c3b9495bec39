#pragma once
// A new-record form in the real window, used as a person uses it: scrolled to each input, pickers opened and an
// entry tapped, entries retyped, and looked at in both window sizes.

#include "ScreensFixture.h"

namespace Vontarel::ViewModels {
class AssignmentFormViewModel;
}

namespace Vontarel::Testing {

/// A JPEG of that size that does not compress: its bytes grow with its pixels, as a camera's photo's do.
QByteArray NoisyJpeg(QSize size);

class FormScreensTest : public ScreensTest
{
protected:
    /// The pages of that C++ type that are open.
    int Open(const char* pageType);

    /// Scrolls the form, as a finger would, until the item stands in the middle of it, and gives the item.
    QQuickItem& Reveal(QQuickItem& item);
    QQuickItem& Reveal(const QString& name) { return Reveal(Ui().Get(name)); }

    /// The form scrolls up and down; sideways nothing may be cut off, and every control is a finger's size.
    void ExpectFits(const QString& screen);

    /// Opens the picker named so and taps its entry.
    void Choose(const QString& picker, const QString& entry);

    /// Replaces the text of the entry named so by typing.
    void Retype(const QString& entry, const QString& text);

    QString EntryText(const QString& entry) { return Ui().Get(entry).property("text").toString(); }

    /// Where a form saves its hours, and how it refuses a save without them.
    struct HoursSave
    {
        const char* PageType;
        QString SaveButton;
        QString Refusal;
        QString Route;
        QString Table;
        QString Where;
    };
    /// Types "2.5" and then "2,5" key by key into the hours entry, each standing as typed, and saves. Where the
    /// desktop's language writes a decimal comma both are two and a half hours and the form saves; elsewhere "2,5"
    /// holds no hours, the save is refused, and "2.5" is typed again and saved. Either way the form closes, its
    /// one POST to the route sends 2.5 hours, and so does the device's row of the table that `Where` selects.
    void ExpectHoursTypedInTheUsersDecimalMark(ViewModels::AssignmentFormViewModel& form, const HoursSave& where);

    /// The form at both window sizes, scrolled to the input named `top` and then to its attachments.
    void Screenshots(const QString& name, const QString& top);
};

} // namespace Vontarel::Testing
