#pragma once

// The busy dialog: a title, the turning logo and one line of text, while a long operation runs. The user cannot
// close it; it is held by a BusyScope, which closes exactly this dialog when the scope ends, however the
// operation ends: so a failure, an early return or a dialog pushed meanwhile can never leave it standing.

#include "Controls/Popups/PopupPage.h"

#include <QUrl>

namespace Vontarel::Controls {

class PopupStack;

class IrregularDialog : public PopupPage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label READ Label CONSTANT)
    Q_PROPERTY(QUrl logo READ Logo CONSTANT)
    Q_PROPERTY(bool playing READ IsPlaying NOTIFY playingChanged)

public:
    explicit IrregularDialog(QQuickItem* parent = nullptr);
    ~IrregularDialog() override;

    static IrregularDialog* Create(PopupStack& popups, const QString& title, const QString& label);

    const QString& Label() const { return _label; }
    static QUrl Logo();
    /// The logo turns from construction until the dialog has gone.
    bool IsPlaying() const { return _playing; }

signals:
    void playingChanged();

private:
    QString _label;
    bool _playing = true;
    QMetaObject::Connection _stopsPlaying;
};

/// Shows a busy dialog for as long as it lives.
class [[nodiscard]] BusyScope
{
public:
    BusyScope(PopupStack& popups, const QString& title, const QString& label);
    ~BusyScope();
    BusyScope(BusyScope&& other) noexcept;
    BusyScope& operator=(BusyScope&&) = delete;
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

    /// Closes the dialog now rather than at the end of the scope.
    void Close();
    IrregularDialog* Dialog() const { return _dialog; }

private:
    QPointer<PopupStack> _popups;
    QPointer<IrregularDialog> _dialog;
};

} // namespace Vontarel::Controls
