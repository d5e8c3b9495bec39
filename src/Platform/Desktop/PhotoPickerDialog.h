#pragma once

#include "Controls/Popups/PopupPage.h"
#include "Platform/Desktop/PictureFolder.h"

#include <QElapsedTimer>

#include <optional>

/// The picture picker's dialog: the pictures of a folder as tiles, each its thumbnail over its name, with the
/// folder's sub-folders first. A tap on a folder opens it, and Up goes back; a tap on a picture chooses it.
///
/// The highlighted tile is the choice, however it came to be highlighted (a tap, or the arrow keys): Open is
/// enabled whenever a picture is highlighted, and opens that one. Enter or a double tap opens what it stands on.
/// Another folder starts with nothing chosen.
///
/// A double tap is two taps on one spot, and the first one of a double tap on a folder puts another folder's tile
/// under the second: the window reports the pair as a double tap on that tile, or, where it loses track of the
/// tile it pressed, the second as a tap of its own. So a double tap picks only the picture its first tap chose in
/// the same folder, and a tap that follows a folder's within the double-tap time and distance is that double tap's
/// end. Any other tap is a tap: a quick hand may open a folder and at once choose a picture further along.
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
    explicit PhotoPickerDialog(QQuickItem* parent = nullptr);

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
    /// Enter on the tile of `row`: a folder opens, a picture is picked.
    Q_INVOKABLE void activate(int row);
    /// The second tap of a double tap, on the tile of `row` now: picks the picture that the first one chose.
    Q_INVOKABLE void doubleTap(int row);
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
    /// Notes where each press on a tile falls; the tile's tap then tells only which tile it was.
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;

private:
    /// Where a press fell in the window, and whether a mouse made it: the two have double-tap distances of their own.
    struct Press
    {
        QPointF At;
        bool ByMouse = false;
    };

    void SetChosenRow(int row);
    /// Whether a tap pressed at `press` now is the second of a double tap whose first opened a folder.
    bool EndsDoubleTapOnFolder(const std::optional<Press>& press) const;

    PictureFolder* _folder = nullptr;
    int _chosenRow = -1;
    /// The row of the last tap in the folder shown, or -1 when none fell in it.
    int _tappedRow = -1;
    /// The last press, until its tap comes; none for a tap that no press made.
    std::optional<Press> _press;
    /// Since the last tap that opened a folder, and where it was pressed, until a tap ends its double tap.
    QElapsedTimer _folderTapped;
    std::optional<Press> _folderPress;
};

} // namespace Vontarel::Desktop
