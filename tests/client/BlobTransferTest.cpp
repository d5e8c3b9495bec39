// File contents going to and from a real blob store through signed addresses, with the API scripted.

#include "ClientFixture.h"
#include "ScriptedServer.h"
#include "support/BlobStore.h"
#include "support/Printers.h"

#include <QDir>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace Vontarel::Testing {

using namespace Client;
using Models::File;

namespace {

constexpr int CompanyId = 7;
// Has to agree with CompanyId: the API answers for company 7 with addresses of this container.
const QString Container = "company7";

/// The API's part of a transfer: signed addresses for the company's container, and files registered under id 900.
class FilesApi
{
public:
    explicit FilesApi(BlobStore& blobs)
        : _blobs(blobs)
    {
    }

    // With a value other than 200, a POST that registers a record gets that status and an empty
    // body. Requests for signed addresses are answered before this is looked at.
    int PostStatus = 200;
    /// Where the read addresses point, when not at the blob store.
    QUrl ReadContainer;

    // The order of the branches matters. Signed addresses come first, so a test can let the blob
    // store work while the record is refused. What matches no branch, such as a connection check,
    // gets an empty 200.
    QByteArray Answer(const ScriptedServer::Request& request)
    {
        // The write address is signed with "rcw" and the read address with "r" alone, so a client
        // that mixed them up could not upload.
        if (request.Path.endsWith(Format("/GetBlobWriteSas/{0}", CompanyId).toUtf8()))
            return ScriptedServer::Answer(200, _blobs.SignedContainer(Container, "rcw").toEncoded(), "text/plain");
        if (request.Path.endsWith(Format("/GetBlobReadSas/{0}", CompanyId).toUtf8())) {
            const QUrl container = ReadContainer.isEmpty() ? _blobs.SignedContainer(Container, "r") : ReadContainer;
            return ScriptedServer::Answer(200, container.toEncoded(), "text/plain");
        }
        if (request.Method == "POST" && PostStatus != 200)
            return ScriptedServer::Answer(PostStatus, "");
        if (request.Method == "POST") {
            // Echoes the posted record with an id added, so what the client reads back is what it
            // sent.
            QJsonObject record = QJsonDocument::fromJson(request.Body).object();
            record["Id"] = 900;
            return ScriptedServer::Answer(200, QJsonDocument(record).toJson());
        }
        return ScriptedServer::Answer(200, "");
    }

private:
    BlobStore& _blobs;
};

// A pattern in which misplaced data shows. i * 7 alone repeats every 256 bytes, so swapped blocks
// would look alike; i / 4093 shifts the values by one every 4093 bytes, a length that does not
// line up with blocks of a power of two.
QByteArray Content(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 4093) & 0xFF);
    return bytes;
}

// Writes the content and returns a record whose FilePath is the local path. A successful upload
// replaces that with the blob's path, so tests keep the local one themselves when they need it.
std::shared_ptr<File> LocalFile(const QString& path, const QString& name, const QByteArray& content)
{
    WriteFile(path, content);
    auto file = std::make_shared<File>();
    file->FilePath = path;
    file->FileName = name;
    return file;
}

/// How much more memory the process held at its peak while `work` ran than before; none where it cannot tell.
/// The address sanitizer keeps freed memory in quarantine, so there the peak tells how much was allocated, not
/// how much was held.
std::optional<qint64> PeakGrowth(const std::function<void()>& work)
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    // The work still has to run where nothing is measured, because the caller uses its result.
    work();
    return std::nullopt;
#endif
#endif
    // Reads one line of the process status, such as "VmRSS:   1234 kB", and turns it into bytes; a
    // missing file or line gives nothing.
    const auto figure = [](const char* name) -> std::optional<qint64> {
        const QString status = QString::fromLatin1(ReadFile("/proc/self/status"));
        const auto match = QRegularExpression(QString::fromLatin1(name) + R"(:\s+(\d+) kB)").match(status);
        return match.hasMatch() ? std::optional(match.captured(1).toLongLong() * 1024) : std::nullopt;
    };
    // Writing 5 to clear_refs makes Linux reset the peak, VmHWM, to the present size. Otherwise an
    // earlier, higher peak would hide the growth or be taken for it.
    QFile reset("/proc/self/clear_refs");
    const bool canReset = reset.open(QIODevice::WriteOnly) && reset.write("5") == 1;
    // The byte may still sit in the file's buffer; closing hands it to the kernel before the first
    // figure is read.
    reset.close();
    const std::optional<qint64> before = figure("VmRSS");
    work();
    const std::optional<qint64> peak = figure("VmHWM");
    if (!canReset || !before || !peak)
        return std::nullopt;
    return *peak - *before;
}

} // namespace

// The order of the members matters: Api refers to Blobs, the server's script calls Api, and Client
// needs the server's address. They are destroyed in reverse, so the client goes before what it
// talks to.
class BlobTransfer : public testing::Test
{
protected:
    BlobStore Blobs;
    FilesApi Api{Blobs};
    // Api is consulted anew for each request, so a test can change its fields between two calls.
    ScriptedServer Server{[this](const auto& request) { return Api.Answer(request); }};
    SignedInClient Client{Server.Url()};
    QTemporaryDir Folder;
    TestLog Log;

    FilesClient& Files() { return Client.Facade.Files(); }
};

TEST_F(BlobTransfer, APhotoGoesUpAsItsCopyAndItselfAndTheLocalFilesGoOnceTheServerHasThem)
{
    const QByteArray small = Content(1000);
    const auto copy = LocalFile(Folder.filePath("photo-1_v2.jpg"), "photo-1_v2.jpg", small);
    copy->IsLowResVersion = true;
    ASSERT_TRUE(Await(Files().AddToIssueAsync(copy, 12, false, CompanyId)));
    // The copy's blob name is 32 hexadecimal digits with "_v2.jpg" behind them, under a folder
    // named after the issue. The pattern is anchored, so no trace of the local name may remain.
    EXPECT_TRUE(QRegularExpression("^issue12/[0-9a-f]{32}_v2\\.jpg$").match(copy->FilePath).hasMatch())
        << copy->FilePath.toStdString();
    EXPECT_EQ(Blobs.Read(Container, copy->FilePath), small);
    EXPECT_FALSE(QFile::exists(Folder.filePath("photo-1_v2.jpg")));
    EXPECT_EQ(copy->Id, 900);

    // The full-size photo streams: the process never holds it whole.
    const QByteArray large = Content(48 << 20);
    const auto photo = LocalFile(Folder.filePath("photo-1.jpg"), "photo-1.jpg", large);
    photo->LowResVersionId = copy->Id;
    std::shared_ptr<File> stored;
    const auto growth
        = PeakGrowth([&] { stored = Await(Files().AddToIssueAsync(photo, 12, false, CompanyId, "photo-1_v2.jpg")); });
    ASSERT_TRUE(stored);
    EXPECT_EQ(photo->FilePath, "issue12/photo-1.jpg");
    EXPECT_EQ(photo->FileSize, large.size());
    EXPECT_EQ(Blobs.Read(Container, "issue12/photo-1.jpg"), large);
    // The bound is 16 MiB, a third of the photo, so holding the whole content even once would
    // exceed it. Where the platform gives no figure the check is skipped.
    if (growth)
        EXPECT_LT(*growth, 16 << 20) << "a 48 MiB upload grew the peak by " << *growth << " bytes";

    // Another photo of the same name never replaces the first.
    const auto other = LocalFile(Folder.filePath("photo-1.jpg"), "photo-1.jpg", small);
    other->LowResVersionId = copy->Id;
    ASSERT_TRUE(Await(Files().AddToIssueAsync(other, 12, false, CompanyId, "photo-1_v2.jpg")));
    // With "photo-1.jpg" taken in the container, the second photo gets a generated name, and the
    // first blob is read again to show it was left alone.
    EXPECT_TRUE(QRegularExpression("^issue12/[0-9a-f]{32}\\.jpg$").match(other->FilePath).hasMatch());
    EXPECT_EQ(Blobs.Read(Container, "issue12/photo-1.jpg"), large);
    EXPECT_EQ(Blobs.Read(Container, other->FilePath), small);

    const QStringList requests = [&] {
        QStringList paths;
        for (const auto& request : Server.Requests())
            paths.append(QString::fromLatin1(request.Path));
        return paths;
    }();
    EXPECT_TRUE(requests.contains("/api/files/GetBlobWriteSas/7"));
    EXPECT_TRUE(requests.contains("/api/files/AddToIssue/12"));
}

TEST_F(BlobTransfer, AFileTheServerDidNotTakeStillNamesItsLocalCopy)
{
    // Signed addresses are still handed out; it is the registration of the record that fails.
    Api.PostStatus = 500;
    const QString path = Folder.filePath("plan.pdf");
    const auto file = LocalFile(path, "plan.pdf", Content(5000));
    const auto stored = Await(Files().AddToTaskAsync(file, 3, false, CompanyId));

    // A blob path here would leave the queued record without its content, so the caller's record
    // and the stored one both have to name the local file.
    EXPECT_EQ(file->FilePath, path);
    EXPECT_TRUE(QFile::exists(path));
    ASSERT_TRUE(stored);
    EXPECT_TRUE(Client.Store.IsQueued(RecordKind::File, stored->Id));
    EXPECT_EQ(stored->FilePath, path);
    EXPECT_TRUE(Log.Contains("Error adding a file issue."));

    // A file whose content is gone is refused, not queued for ever.
    const auto gone = std::make_shared<File>();
    // No file is written at this path. The upload throws, and the count of store calls below stays
    // at the one made for plan.pdf.
    gone->FilePath = Folder.filePath("gone.jpg");
    EXPECT_THROW(Await(Files().AddToTaskAsync(gone, 3, false, CompanyId)), ArgumentError);
    EXPECT_EQ(Client.Store.Calls.size(), 1);
}

TEST_F(BlobTransfer, ADownloadAppearsOnlyWholeAndItsFailureLogsNoSignature)
{
    const QByteArray content = Content(300'000);
    const auto file = LocalFile(Folder.filePath("up.jpg"), "up.jpg", content);
    ASSERT_TRUE(Await(Files().AddToProjectAsync(file, 12, false, CompanyId)));

    const QString saved = Folder.filePath("down.jpg");
    EXPECT_TRUE(Await(Files().DownlaodImageAsync(file->FilePath, saved, CompanyId)));
    EXPECT_EQ(ReadFile(saved), content);

    // A blob host that breaks off halfway: the earlier download stays as it was.
    ScriptedServer broken([](const auto&) {
        return QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 300000\r\n\r\n") + QByteArray(1000, 'x');
    });
    // A recognisable signature is put into the address, so the log checks below would find it if
    // the address were logged with its query.
    Api.ReadContainer = QUrl(broken.Url().toString() + "company7?sv=2021-08-06&sig=SECRETSIGNATURE");
    EXPECT_FALSE(Await(Files().DownlaodImageAsync(file->FilePath, saved, CompanyId)));
    EXPECT_EQ(ReadFile(saved), content);
    // up.jpg went with its upload, so down.jpg stands alone: no partial download is left beside
    // it.
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList({"down.jpg"}));

    // An empty address sends reads back to the real blob store, where the next failure is a blob
    // that does not exist.
    Api.ReadContainer = QUrl();
    EXPECT_FALSE(Await(Files().DownlaodImageAsync("project12/missing.jpg", saved, CompanyId)));

    EXPECT_TRUE(Log.Contains("Error downloading image from Azure."));
    EXPECT_FALSE(Log.Contains("SECRETSIGNATURE"));
    EXPECT_FALSE(Log.Contains("sig="));
    EXPECT_FALSE(Await(Files().DownlaodImageAsync("", saved, CompanyId)));
}

} // namespace Vontarel::Testing
