#pragma once

#include "Controls/Popups/PopupPage.h"
#include "Platform/Desktop/PictureFolder.h"

/// The picture picker's dialog: the pictures of a folder as tiles, each its thumbnail over its name, with the
/// folder's sub-folders first. A tap on a folder opens it, and Up goes back; a tap on a picture chooses it.
///
/// The highlighted tile is the choice, however it came to be highlighted (a tap, or the arrow keys): Open is
/// enabled whenever a picture is highlighted, and opens that one. Enter or a double tap opens what it stands on.
/// Another folder starts with nothing chosen.
namespace Vontarel::Controls {
class PopupStack;
}

namespace Vontarel::Desktop {

class PhotoPickerDialog : public Controls::PopupPage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vontarel::Desktop::PictureFolder* folder READ Folder CONSTANT)
    Q_PROPERTY(int chosenRow READ ChosenRow NOTIFY chosenRowChanged)
    Q_PROPERTY(bool pictureChosen READ IsPictureChosen NOTIFY chosenRowChanged)

public:
    using PopupPage::PopupPage;

    /// The dialog on `folder`, offering the files with those extensions.
    static PhotoPickerDialog* Create(Controls::PopupStack& popups, const QString& folder,
                                     const QStringList& extensions);

    PictureFolder* Folder() const { return _folder; }
    int ChosenRow() const { return _chosenRow; }
    bool IsPictureChosen() const;

    /// The tile of `row` is highlighted now.
    Q_INVOKABLE void choose(int row);
    /// A tap on the tile of `row`: a folder opens, a picture is chosen.
    Q_INVOKABLE void tap(int row);
    /// Enter or a double tap on the tile of `row`: a folder opens, a picture is picked.
    Q_INVOKABLE void activate(int row);
    Q_INVOKABLE void goUp();
    /// Picks the chosen picture; nothing without one.
    Q_INVOKABLE void open();
    Q_INVOKABLE void cancel() { Answer(CancelClicked); }

    /// The path of the picked picture.
    Controls::Event<QString> SaveClicked{"SaveClicked of PhotoPickerDialog"};
    Controls::Event<> CancelClicked{"CancelClicked of PhotoPickerDialog"};

signals:
    void chosenRowChanged();

protected:
    void Dismiss() override { cancel(); }

private:
    void SetChosenRow(int row);

    PictureFolder* _folder = nullptr;
    int _chosenRow = -1;
};

} // namespace Vontarel::Desktop
