// photo.copy: the low-resolution copy of a 12-megapixel photo, awaited from the screens' thread, against the least
// that any copy takes: one scaled decode of the same file and its JPEG encoding, in memory, on the calling thread.
// photo.stall: the longest the screens' thread did not run its loop while a copy was made, against the whole time
// of that copy: the work runs on a worker, so the loop keeps turning.

#include "Attachments/LowResCopy.h"
#include "support/Await.h"
#include "support/Benchmark.h"
#include "support/LoopWatch.h"
#include "support/Photo.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

namespace Vontarel::Bench {
namespace {

/// The floor: what every copy must do, with nothing around it.
double Floor(const QString& source)
{
    return Milliseconds([&] {
        QImageReader reader(source);
        reader.setAutoTransform(true);
        reader.setScaledSize(reader.size().scaled(Attachments::LowResBox, Qt::KeepAspectRatio));
        const QImage image = reader.read();
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(Attachments::LowResQuality);
        if (image.isNull() || !writer.write(image))
            throw std::runtime_error("The floor could not copy the photo.");
    });
}

struct Copying
{
    double Whole = 0;
    double LongestBlock = 0;
};

/// Ours, awaited from this thread's event loop while a timer measures how long the loop is kept from turning.
Copying Ours(const QString& source, const QString& folder)
{
    Bench::LoopWatch watch;
    watch.Start();
    const auto copy = Testing::Await(Attachments::MakeLowResCopyAsync(source, folder));
    const double whole = watch.Elapsed();
    const double longest = watch.Stop(whole);
    if (!copy)
        throw std::runtime_error("No copy was made.");
    QFile::remove(copy->Path);
    return {whole, longest};
}

int Run()
{
    const QTemporaryDir folder;
    const QString source = QDir(folder.path()).filePath("IMG_0001.jpg");
    QFile file(source);
    if (!file.open(QIODevice::WriteOnly) || file.write(TwelveMegapixels()) < 0)
        throw std::runtime_error("The photo could not be written.");
    file.close();

    // Once each uncounted, so that no round pays for loading the image plugins or starting the worker.
    Ours(source, folder.path());
    Floor(source);
    // One round's ratio wanders between 0.8 and 1.8 on a quiet machine, as the decodes on the two threads and the
    // copy's write meet the machine's other work: the figure is the median of twenty-one rounds' ratios.
    std::vector<double> wholes;
    std::vector<double> blocks;
    Report report;
    report.Compare(
        "photo.copy", 1.5,
        [&] {
            const Copying copy = Ours(source, folder.path());
            blocks.push_back(copy.LongestBlock);
            wholes.push_back(copy.Whole);
            return copy.Whole;
        },
        [&] { return Floor(source); }, "ms", {.Rounds = Growth.Rounds});
    report.Print("photo.stall", 0.1, Median(blocks), Median(wholes));
    return report.ExitCode();
}

} // namespace
} // namespace Vontarel::Bench

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    try {
        return Vontarel::Bench::Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}
