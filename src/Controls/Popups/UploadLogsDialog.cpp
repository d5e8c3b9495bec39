/*
 * Holds the explanation typed by the user and raises UploadClicked with it, through Answer, only
 * when CanUpload accepts the text.
 */
#include "Controls/Popups/UploadLogsDialog.h"

#include "Controls/Popups/PopupStack.h"
#include "Converters/ValueConverters.h"
#include "Resx/AppResources.h"

namespace Vontarel::Controls {

UploadLogsDialog* UploadLogsDialog::Create(PopupStack& popups)
{
    return popups.Create<UploadLogsDialog>("UploadLogsDialogView", [](UploadLogsDialog& dialog) {
        dialog.SetDialogTitle(Resx::AppResources::TitleUploadLogs());
    });
}

void UploadLogsDialog::SetExplanation(const QString& text)
{
    if (text == _explanation)
        return;
    _explanation = text;
    // Notifies canUpload as well as explanation, so the new text must already be stored when
    // bindings read both again.
    emit explanationChanged();
}

bool UploadLogsDialog::CanUpload() const
{
    return Converters::TextToEnabled(_explanation);
}

void UploadLogsDialog::upload()
{
    // Checked again because QML can invoke this whatever state its button shows; a rejected text
    // raises no event.
    if (CanUpload())
        Answer(UploadClicked, UploadLogsEventArgs{_explanation});
}

} // namespace Vontarel::Controls
