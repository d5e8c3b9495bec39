#include "Platform/Desktop/PhotoPickerDialog.h"

#include "Controls/Popups/PopupStack.h"
#include "Resx/AppResources.h"

#include <QGuiApplication>
#include <QPointerEvent>
#include <QStyleHints>

namespace Vontarel::Desktop {

PhotoPickerDialog::PhotoPickerDialog(QQuickItem* parent)
    : PopupPage(parent)
{
    setFiltersChildMouseEvents(true);
}

PhotoPickerDialog* PhotoPickerDialog::Create(Controls::PopupStack& popups, const QString& folder,
                                             const QStringList& extensions)
{
    return popups.Create<PhotoPickerDialog>(QUrl(QStringLiteral("qrc:/qt/qml/Vontarel/Platform/PhotoPickerView.qml")),
                                            [&](PhotoPickerDialog& dialog) {
                                                dialog.SetDialogTitle(Resx::AppResources::TitleSelectPicture());
                                                dialog._folder = new PictureFolder(extensions, &dialog);
                                                connect(dialog._folder, &PictureFolder::reset, &dialog, [&dialog] {
                                                    dialog._tappedRow = -1;
                                                    dialog.SetChosenRow(-1);
                                                });
                                                dialog._folder->Open(folder);
                                            });
}

bool PhotoPickerDialog::IsPictureChosen() const
{
    const PictureFolder::Entry* chosen = _folder ? _folder->At(_chosenRow) : nullptr;
    return chosen && !chosen->IsFolder;
}

void PhotoPickerDialog::choose(int row)
{
    SetChosenRow(_folder && _folder->At(row) ? row : -1);
}

void PhotoPickerDialog::tap(int row)
{
    const std::optional<Press> press = std::exchange(_press, std::nullopt);
    if (EndsDoubleTapOnFolder(press)) {
        _folderTapped.invalidate();
        return;
    }
    _tappedRow = row;
    const PictureFolder::Entry* entry = _folder ? _folder->At(row) : nullptr;
    if (entry && entry->IsFolder) {
        _folderTapped.start();
        _folderPress = press;
        _folder->Open(entry->Path);
    } else {
        choose(row);
    }
}

void PhotoPickerDialog::activate(int row)
{
    const PictureFolder::Entry* entry = _folder ? _folder->At(row) : nullptr;
    if (entry && entry->IsFolder) {
        _folder->Open(entry->Path);
    } else {
        choose(row);
        open();
    }
}

void PhotoPickerDialog::doubleTap(int row)
{
    // The first tap did what a tap does; all that is left is to open the picture it chose.
    if (row == _tappedRow && row == _chosenRow)
        open();
}

bool PhotoPickerDialog::EndsDoubleTapOnFolder(const std::optional<Press>& press) const
{
    const QStyleHints& hints = *QGuiApplication::styleHints();
    if (!press || !_folderPress || !_folderTapped.isValid()
        || _folderTapped.elapsed() >= hints.mouseDoubleClickInterval())
        return false;
    // As the window pairs two presses: each way within the distance of the second's kind of pointer.
    const int distance = press->ByMouse ? hints.mouseDoubleClickDistance() : hints.touchDoubleTapDistance();
    const QPointF apart = press->At - _folderPress->At;
    return std::abs(apart.x()) <= distance && std::abs(apart.y()) <= distance;
}

bool PhotoPickerDialog::childMouseEventFilter(QQuickItem* item, QEvent* event)
{
    // A finger's press may come here twice, as a touch and as the mouse press made of it: both say the same.
    const auto* pointer = dynamic_cast<const QPointerEvent*>(event);
    if (pointer && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)
        && !pointer->points().isEmpty()) {
        const QPointingDevice* device = pointer->pointingDevice();
        _press = Press{pointer->points().constFirst().scenePosition(),
                       device && device->type() == QInputDevice::DeviceType::Mouse};
    }
    return PopupPage::childMouseEventFilter(item, event);
}

void PhotoPickerDialog::goUp()
{
    if (_folder)
        _folder->GoUp();
}

void PhotoPickerDialog::open()
{
    if (IsPictureChosen())
        Answer(SaveClicked, _folder->At(_chosenRow)->Path);
}

void PhotoPickerDialog::SetChosenRow(int row)
{
    if (row == _chosenRow)
        return;
    _chosenRow = row;
    emit chosenRowChanged();
}

} // namespace Vontarel::Desktop
