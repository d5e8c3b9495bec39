#pragma once

// Asks the user what went wrong before the log files are sent. Upload is offered only while the explanation
// holds more than white space, and hands it on exactly as typed.

#include "Controls/Popups/DialogEventArgs.h"
#include "Controls/Popups/PopupPage.h"

namespace Vontarel::Controls {

class PopupStack;

class UploadLogsDialog : public PopupPage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString explanation READ Explanation WRITE SetExplanation NOTIFY explanationChanged)
    Q_PROPERTY(bool canUpload READ CanUpload NOTIFY explanationChanged)

public:
    using PopupPage::PopupPage;

    static UploadLogsDialog* Create(PopupStack& popups);

    const QString& Explanation() const { return _explanation; }
    void SetExplanation(const QString& text);
    bool CanUpload() const;

    Q_INVOKABLE void upload();
    Q_INVOKABLE void cancel() { Answer(CloseClicked); }

    Event<UploadLogsEventArgs> UploadClicked{"UploadClicked of UploadLogsDialog"};
    Event<> CloseClicked{"CloseClicked of UploadLogsDialog"};

signals:
    void explanationChanged();

protected:
    void Dismiss() override { cancel(); }

private:
    QString _explanation{""};
};

} // namespace Vontarel::Controls
