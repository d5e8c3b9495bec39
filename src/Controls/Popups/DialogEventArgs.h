#pragma once

// What the editing dialogs report on Save: the value they were opened with and the value they hold now. An
// editor that the user did not touch reports its opening value as the new one, unchanged to the letter, so a
// caller that compares the two never writes back a value the user did not choose.

#include "Models/DateTime.h"

#include <QString>

namespace Vontarel::Controls {

struct TextChangedEventArgs
{
    QString OldTextValue;
    QString NewTextValue;
};

struct DoubleChangedEventArgs
{
    double OldValue = 0;
    double NewValue = 0;
};

struct DateChangedEventArgs
{
    Models::DateTime OldDate;
    Models::DateTime NewDate;
};

/// `IsNew`: the value was typed, not picked from the list.
struct PicklistChangedEventArgs
{
    QString OldValue;
    QString NewValue;
    bool IsNew = false;
};

struct UploadLogsEventArgs
{
    QString Explanation;
};

} // namespace Vontarel::Controls
