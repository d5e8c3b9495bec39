#pragma once

// Shows one picture from a local file, nearly the whole window, decoded at the size it is shown rather than at
// the camera's. It reports nothing; a missing or unreadable file shows nothing and closes as usual.

#include "Controls/Popups/PopupPage.h"

#include <QUrl>

namespace Vontarel::Controls {

class PopupStack;

class PicturePopup : public PopupPage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString path READ Path CONSTANT)
    Q_PROPERTY(QUrl source READ Source CONSTANT)

public:
    using PopupPage::PopupPage;

    static PicturePopup* Create(PopupStack& popups, const QString& path);

    const QString& Path() const { return _path; }
    QUrl Source() const;

    /// The Close button and the close icon.
    Q_INVOKABLE void close() { Answer(); }

protected:
    void Dismiss() override { close(); }

private:
    QString _path;
};

} // namespace Vontarel::Controls
