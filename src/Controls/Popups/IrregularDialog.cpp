/*
 * Shows the busy dialog and ties it to a scope. BusyScope creates and pushes the dialog, then asks
 * the same stack to close it. Neither call is awaited, so the scope begins and ends without
 * waiting for the fades.
 */
#include "Controls/Popups/IrregularDialog.h"

#include "Controls/Popups/PopupStack.h"

namespace Vontarel::Controls {

IrregularDialog::IrregularDialog(QQuickItem* parent)
    : PopupPage(parent)
{
    // Only Closed stops the logo, so it still turns during the closing fade.
    _stopsPlaying = connect(this, &PopupPage::stateChanged, this, [this] {
        if (CurrentState() == State::Closed && _playing) {
            _playing = false;
            emit playingChanged();
        }
    });
}

IrregularDialog::~IrregularDialog()
{
    // The page announces its end once more while it goes, when this part of it is gone already.
    disconnect(_stopsPlaying);
}

IrregularDialog* IrregularDialog::Create(PopupStack& popups, const QString& title, const QString& label)
{
    return popups.Create<IrregularDialog>("IrregularDialogView", [&](IrregularDialog& dialog) {
        dialog.SetDialogTitle(title);
        dialog._label = label;
    });
}

QUrl IrregularDialog::Logo()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Vontarel/Controls/Assets/Logo.svg"));
}

BusyScope::BusyScope(PopupStack& popups, const QString& title, const QString& label)
    : _popups(&popups)
    , _dialog(IrregularDialog::Create(popups, title, label))
{
    SafeFireAndForget(popups.Push(_dialog));
}

BusyScope::BusyScope(BusyScope&& other) noexcept
    : _popups(std::move(other._popups))
    , _dialog(std::move(other._dialog))
{
    // The scope moved from must hold no dialog, or its destructor would close the one handed over.
    other._dialog.clear();
}

BusyScope::~BusyScope()
{
    Close();
}

void BusyScope::Close()
{
    // Both pointers turn null when their object is deleted, so a stack or dialog that went first
    // is skipped.
    if (_popups && _dialog)
        SafeFireAndForget(_popups->Close(_dialog));
    // Makes a later Close, the destructor's included, do nothing.
    _dialog.clear();
}

} // namespace Vontarel::Controls
