#pragma once
// A new-record form in the real window, used as a person uses it: scrolled to each input, pickers opened and an
// entry tapped, entries retyped, and looked at in both window sizes.

#include "ScreensFixture.h"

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

    /// The form at both window sizes, scrolled to the input named `top` and then to its attachments.
    void Screenshots(const QString& name, const QString& top);
};

} // namespace Vontarel::Testing
