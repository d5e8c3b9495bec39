#include "Platform/Desktop/PhotoPickerDialog.h"

#include "Controls/Popups/PopupStack.h"
#include "Resx/AppResources.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace Vontarel::Desktop {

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
    if (EndsDoubleTapOnFolder())
        return;
    _tappedRow = row;
    const PictureFolder::Entry* entry = _folder ? _folder->At(row) : nullptr;
    if (entry && entry->IsFolder) {
        _folderTapped.start();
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

bool PhotoPickerDialog::EndsDoubleTapOnFolder() const
{
    return _folderTapped.isValid()
           && _folderTapped.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval();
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
