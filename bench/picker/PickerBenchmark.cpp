// picker.stall: the longest the window's thread did not run its loop while the picture picker opened a folder of 50
// photos of 12 megapixels, from the call until every tile on show had its thumbnail, against the tenth of a second
// within which a tap still feels answered. The thumbnails are decoded small on workers, so the loop keeps turning.
// picker.open: that whole time, against the least that showing those thumbnails takes: a scaled decode of each,
// one after another on the calling thread.
//
// The real picker in this process, in a window on a virtual display of its own. Each round opens another folder,
// hard links to the same photos, so that no round finds the thumbnails of another in the engine's cache.

#include "Controls/Popups/PopupStack.h"
#include "Converters/ScaledDecode.h"
#include "Platform/Desktop/PhotoPicker.h"
#include "Resx/AppResources.h"
#include "support/Benchmark.h"
#include "support/LoopWatch.h"
#include "support/Photo.h"
#include "support/ui/UiDriver.h"
#include "support/ui/WindowProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

namespace Vontarel::Bench {
namespace {

constexpr int Pictures = 50;
/// The longest a tap may wait for the loop and still feel answered.
constexpr double Budget = 100;

/// A folder of the photo, under the names a camera gives: hard links, which cost no disk.
QString Folder(const QTemporaryDir& root, const QString& photo, int round)
{
    const QString folder = root.filePath(QString("round-%1").arg(round));
    QDir().mkpath(folder);
    for (int picture = 0; picture < Pictures; ++picture) {
        const QString name = QDir(folder).filePath(QString("IMG_%1.jpg").arg(picture + 1, 4, 10, QChar('0')));
        if (::link(QFile::encodeName(photo).constData(), QFile::encodeName(name).constData()) != 0)
            throw std::runtime_error("The photo could not be linked.");
    }
    return folder;
}

struct Opening
{
    double Whole = 0;
    double LongestBlock = 0;
    int Shown = 0;
};

QList<QQuickItem*> Thumbnails(Testing::UiDriver& ui, QQuickItem* within)
{
    return ui.FindAll(
        [](QQuickItem& item) { return item.inherits("QQuickImage") && !item.property("source").toUrl().isEmpty(); },
        within);
}

Opening Open(Testing::UiDriver& ui, Controls::PopupStack& popups, const QString& folder)
{
    Desktop::PhotoPicker picker(popups, folder);
    LoopWatch watch;
    watch.Start();
    Async<std::optional<App::SelectedImage>> picking = picker.SelectImageAsync();
    const bool shown = ui.WaitUntil([&] {
        QQuickItem* dialog = popups.Top();
        if (!dialog)
            return false;
        const auto thumbnails = Thumbnails(ui, dialog);
        return !thumbnails.isEmpty() && std::ranges::all_of(thumbnails, [](QQuickItem* image) {
            return image->property("status").toInt() == 1 && image->implicitWidth() > 0;
        });
    });
    const double whole = watch.Elapsed();
    const double longest = watch.Stop(whole);
    if (!shown)
        throw std::runtime_error("The picker does not show its thumbnails.");
    Opening opening{whole, longest, int(Thumbnails(ui, popups.Top()).size())};
    ui.Tap(ui.Get(Resx::AppResources::ButtonCancel(), popups.Top()));
    if (!ui.WaitUntil([&] { return popups.IsEmpty(); }))
        throw std::runtime_error("The picker does not close.");
    return opening;
}

/// The floor: the scaled decodes of the thumbnails on show, one after another, with nothing around them.
double Floor(const QString& folder, int shown)
{
    return Milliseconds([&] {
        for (int picture = 0; picture < shown; ++picture)
            Converters::DecodeScaled(QDir(folder).filePath(QString("IMG_%1.jpg").arg(picture + 1, 4, 10, QChar('0'))),
                                     {160, 120});
    });
}

int Run()
{
    const QTemporaryDir root;
    const QString photo = root.filePath("photo.jpg");
    QFile file(photo);
    if (!file.open(QIODevice::WriteOnly) || file.write(TwelveMegapixels()) < 0)
        throw std::runtime_error("The photo could not be written.");
    file.close();

    Testing::UiDriver ui({1280, 800});
    Controls::PopupStack popups(ui.Engine(), ui.Layer());
    // Once uncounted, so that no round pays for loading the dialog's layout or the image plugins.
    const QString warming = Folder(root, photo, 0);
    Floor(warming, Open(ui, popups, warming).Shown);
    std::vector<double> wholes;
    std::vector<double> blocks;
    std::vector<double> floors;
    for (int round = 1; round <= Rounds; ++round) {
        const QString folder = Folder(root, photo, round);
        const Opening opening = Open(ui, popups, folder);
        wholes.push_back(opening.Whole);
        blocks.push_back(opening.LongestBlock);
        floors.push_back(Floor(folder, opening.Shown));
    }
    Report report;
    report.Print("picker.stall", 1.0, Median(blocks), Budget);
    report.Print("picker.open", 1.5, Median(wholes), Median(floors));
    return report.ExitCode();
}

} // namespace
} // namespace Vontarel::Bench

int main(int argc, char** argv)
{
    return Vontarel::Testing::RunWithWindows(argc, argv, Vontarel::Bench::Run);
}
