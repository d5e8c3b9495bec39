// Uploading one attachment through the real files client, to the development server or into the store.

#include "Attachments/Uploader.h"

#include "Attachments/LowResCopy.h"
#include "Client/FilesClient.h"
#include "Pictures.h"
#include "ProjectsFixture.h"
#include "support/Printers.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QJsonDocument>

namespace Vontarel::Testing {
namespace {

using Attachments::UploadResult;
using Attachments::UploadTarget;
using Converters::ParentEntityType;

// Runs the uploader against the project, server and log that ProjectsTest sets up. Files to upload
// go into a folder of their own, so a test can tell from what remains there which local files were
// deleted.
class UploaderTest : public ProjectsTest
{
protected:
    QString folder = home.filePath("copies");
    std::shared_ptr<Models::Issue> issue;
    UploadTarget target;

    // Open has to come before the project is read through records. The target then points at the
    // project's first issue, and tests that need another kind of parent change it afterwards.
    UploaderTest()
    {
        QDir().mkpath(folder);
        Open();
        issue = records->Project()->Issues->first();
        target = {ParentEntityType::Issue, issue->Id, records->Project()->CompanyModelId};
    }

    QString Put(const QString& name, const QByteArray& content) const
    {
        const QString path = QDir(folder).filePath(name);
        WriteFile(path, content);
        return path;
    }
    QStringList Remaining() const { return QDir(folder).entryList(QDir::Files); }

    // Await returns only when the upload has finished, so the uploader can live on the stack: it
    // outlasts its own task.
    UploadResult Upload(const QString& name, const QString& path, bool isImage = true)
    {
        Attachments::Uploader uploader(context->Facade(), folder);
        return Await(uploader.UploadAsync(target, name, path, isImage));
    }

    /// Every file record the server holds, wherever it hangs in its project.
    QList<QJsonObject> ServerFiles() const
    {
        // Keyed by id, so a record met twice while visiting counts once, and the values come out
        // in ascending order of id.
        QMap<int, QJsonObject> files;
        server.VisitProjectObjects([&](const QJsonObject& object) {
            if (object.contains("LowResVersionId"))
                files.insert(object["Id"].toInt(), object);
        });
        return files.values();
    }

    /// The server's record of that id.
    QJsonObject OnServer(int id) const
    {
        for (const QJsonObject& row : ServerFiles())
            if (row["Id"].toInt() == id)
                return row;
        // An unknown id gives an empty object, so the comparisons of a test fail by value instead
        // of needing a check first.
        return {};
    }

    /// The blob's content, downloaded as the viewer does.
    QByteArray Blob(const QString& path)
    {
        const QString saved = home.filePath("downloaded");
        // A failed download can leave an earlier file in place, so without this the content of a
        // previous call could pass for the new one.
        QFile::remove(saved);
        if (!Await(context->Facade().Files().DownlaodImageAsync(path, saved, target.ProjectCompanyId)))
            return {};
        return ReadFile(saved);
    }

    /// The blob writes and file records sent, in order: "blob photo.jpg", "record photo.jpg".
    QStringList Sent() const
    {
        QStringList sent;
        for (const auto value : server.Requests()) {
            const QJsonObject request = value.toObject();
            const QString path = request["path"].toString();
            // Blobs are told by the last part of their path and records by the FileName in their
            // body. The two can differ for the same file, since a blob may be stored under a
            // generated name.
            if (request["method"] == "PUT" && path.contains("/blobs/"))
                sent.append("blob " + path.section('/', -1));
            else if (request["method"] == "POST" && path.contains("/files/AddTo"))
                sent.append(
                    "record "
                    + QJsonDocument::fromJson(request["body"].toString().toUtf8()).object()["FileName"].toString());
        }
        return sent;
    }
};

TEST_F(UploaderTest, ALargePictureGoesUpAsItsCopyAndThenItselfByteForByteLinked)
{
    // One byte over the limit for a copy; the padding sets the size exactly, whatever the encoder
    // produced.
    const QByteArray photo = PaddedTo(DrawJpeg({3000, 2000}), 500'001);
    const QString path = Put("photo.jpg", photo);
    // Drops the requests made while the fixture opened, so that Sent lists this upload alone.
    server.ClearRequests();
    const UploadResult result = Upload("photo.jpg", path);

    ASSERT_TRUE(result.File);
    EXPECT_FALSE(result.NotAuthorized);
    EXPECT_TRUE(result.FailedThumbnail.isEmpty());
    const QJsonObject full = OnServer(result.File->Id);
    // Follows the link from the full picture, which shows that the id it carries belongs to a
    // record the server really holds.
    const QJsonObject copy = OnServer(full["LowResVersionId"].toInt());
    EXPECT_EQ(full["FileName"], "photo.jpg");
    EXPECT_EQ(full["HasLowResVersion"], true);
    EXPECT_EQ(full["IsLowResVersion"], false);
    EXPECT_EQ(full["IssueId"], issue->Id);
    EXPECT_EQ(copy["FileName"], "photo_v2.jpg");
    EXPECT_EQ(copy["IsLowResVersion"], true);
    EXPECT_EQ(copy["IssueId"], issue->Id);

    const QStringList sent = Sent();
    // The entries are indexed next, so a wrong count has to stop the test and print what was sent.
    ASSERT_EQ(sent.size(), 4) << sent.join(", ").toStdString();
    // The copy's blob gets a generated name, so only its ending can be checked, while its record
    // keeps "photo_v2.jpg". The copy goes first because the full picture's record has to carry the
    // copy's id.
    EXPECT_TRUE(sent[0].startsWith("blob ") && sent[0].endsWith("_v2.jpg")) << sent[0].toStdString();
    EXPECT_EQ(sent.mid(1), QStringList({"record photo_v2.jpg", "blob photo.jpg", "record photo.jpg"}));

    // The comparison includes the padding, so a picture that was decoded and encoded again on its
    // way would fail.
    EXPECT_EQ(Blob(full["FilePath"].toString()), photo);
    QByteArray small = Blob(copy["FilePath"].toString());
    QBuffer buffer(&small);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.read().size(), QSize(600, 400));
    EXPECT_EQ(Remaining(), QStringList()) << "the files client deletes what the server holds";
}

TEST_F(UploaderTest, APhotoTakenSidewaysHasAnUprightCopyAndKeepsItsOwnBytes)
{
    // Stored 2000 wide and 3000 high with the tag that turns it clockwise: the stored left half is the top.
    const QByteArray photo = PaddedTo(WithOrientation(DrawJpeg({2000, 3000}), 6), 800'000);
    const UploadResult result = Upload("turned.jpg", Put("turned.jpg", photo));
    ASSERT_TRUE(result.File);
    ASSERT_TRUE(result.File->HasLowResVersion);

    EXPECT_EQ(Blob(result.File->FilePath), photo) << "the tag stays for the viewers to apply";
    QByteArray small = Blob(OnServer(result.File->LowResVersionId)["FilePath"].toString());
    QBuffer buffer(&small);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // With this on, a copy that had been turned but still carried the tag would be turned a second
    // time and come out 400x600.
    reader.setAutoTransform(true);
    const QImage copy = reader.read();
    EXPECT_EQ(copy.size(), QSize(600, 400));
    // The colours settle the direction of the turn: turned the other way the size would be the
    // same, but with Right on top.
    EXPECT_TRUE(IsNear(copy.pixelColor(300, 60), Left));
    EXPECT_TRUE(IsNear(copy.pixelColor(300, 340), Right));
    EXPECT_EQ(Remaining(), QStringList());
}

TEST_F(UploaderTest, WhatIsNotALargePictureGoesAlone)
{
    struct Case
    {
        QString name;
        QByteArray content;
        bool isImage;
    };
    // Each case misses a different condition: exactly at the limit, large but no picture, and
    // large but impossible to decode.
    const QList<Case> cases{
        {"exact.jpg", PaddedTo(DrawJpeg({3000, 2000}), 500'000), true},
        {"plan.pdf", QByteArray(900'000, 'p'), false},
        // A large file that only claims to be a picture: no copy can be made, so none is sent.
        {"scan.jpg", QByteArray(700'000, 'x'), true},
    };
    for (const Case& test : cases) {
        server.ClearRequests();
        const UploadResult result = Upload(test.name, Put(test.name, test.content), test.isImage);
        ASSERT_TRUE(result.File) << test.name.toStdString();
        EXPECT_TRUE(result.FailedThumbnail.isEmpty());
        // Just the records are compared, since a blob may have a generated name. One record means
        // that no copy was registered beside the file.
        EXPECT_EQ(Sent().filter("record "), QStringList("record " + test.name));
        const QJsonObject record = OnServer(result.File->Id);
        EXPECT_EQ(record["HasLowResVersion"], false) << test.name.toStdString();
        EXPECT_EQ(record["LowResVersionId"], 0);
        EXPECT_EQ(Blob(record["FilePath"].toString()), test.content) << test.name.toStdString();
    }
    // The copy of scan.jpg failed, yet its upload went through: a failed copy is logged and does
    // not hold back the file itself.
    EXPECT_TRUE(log.Contains("Error creating thumbnail file."));
    EXPECT_EQ(Remaining(), QStringList());
}

TEST_F(UploaderTest, OfflineBothAreQueuedLinkedAndTheSynchronisationPassSendsThem)
{
    const QByteArray photo = PaddedTo(DrawJpeg({3000, 2000}), 600'000);
    const QString path = Put("photo.jpg", photo);
    // Set before the upload, so both the copy and the picture have to go into the local store.
    server.SetOffline(true);
    const UploadResult result = Upload("photo.jpg", path);

    ASSERT_TRUE(result.File);
    EXPECT_TRUE(result.FailedThumbnail.isEmpty());
    EXPECT_TRUE(result.File->HasLowResVersion);
    EXPECT_GT(result.File->LowResVersionId, 0);
    // While queued, the record names the local file, because the later pass has to read the
    // content from there. Both files must therefore stay in the folder.
    EXPECT_EQ(result.File->FilePath, path);
    EXPECT_EQ(Remaining(), QStringList({"photo.jpg", "photo_v2.jpg"})) << "the pass sends them later";
    // Two records wait, the picture and its copy, but the count shown to the user is 1.
    EXPECT_EQ(context->Store().GetUnsyncedChangeCount(), 1) << "a copy is no change of its own to the user";

    server.SetOffline(false);
    ASSERT_TRUE(Await(context->Store().SyncChangesWithServerAsync()));
    QJsonObject full, copy;
    // The picture is looked up by name and its copy through the server's own link, not by the ids
    // given offline. This checks that the link holds between the records as the server numbered
    // them.
    for (const QJsonObject& row : ServerFiles())
        if (row["FileName"] == "photo.jpg")
            full = row;
    copy = OnServer(full["LowResVersionId"].toInt());
    EXPECT_EQ(copy["FileName"], "photo_v2.jpg");
    EXPECT_EQ(full["HasLowResVersion"], true);
    EXPECT_EQ(Blob(full["FilePath"].toString()), photo);
    EXPECT_EQ(Remaining(), QStringList());
}

TEST_F(UploaderTest, ARefusedSignInStillQueuesAndWhatNobodyTookIsReported)
{
    const QByteArray photo = PaddedTo(DrawJpeg({3000, 2000}), 600'000);
    // The sign-in is refused while a user is still set, so the records can be queued: the result
    // reports the refusal and carries the stored file as well.
    server.ExpireTokens();
    const UploadResult queued = Upload("photo.jpg", Put("photo.jpg", photo));
    EXPECT_TRUE(queued.NotAuthorized);
    ASSERT_TRUE(queued.File) << "the store took it before the refusal";
    EXPECT_TRUE(queued.File->HasLowResVersion);
    EXPECT_TRUE(queued.FailedThumbnail.isEmpty());
    EXPECT_EQ(Remaining(), QStringList({"photo.jpg", "photo_v2.jpg"}));

    // Nobody is signed in to stamp them: neither the server nor the store takes anything.
    context->Facade().SetCurrentUser(nullptr);
    const UploadResult refused = Upload("other.jpg", Put("other.jpg", photo));
    EXPECT_TRUE(refused.NotAuthorized);
    EXPECT_FALSE(refused.File);
    EXPECT_EQ(refused.FailedThumbnail, "other_v2.jpg");
    // The folder holds other.jpg but not other_v2.jpg: the copy made for the failed upload is
    // gone, while the source stays for another try.
    EXPECT_EQ(Remaining(), QStringList({"other.jpg", "photo.jpg", "photo_v2.jpg"})) << "the form keeps its own copy";

    // A subsystem is no parent the uploader accepts. That is thrown as an error and not reported
    // in the result; other.jpg still exists from the step before.
    target.Kind = ParentEntityType::SubSystem;
    EXPECT_THROW(Upload("other.jpg", QDir(folder).filePath("other.jpg")), Error);
}

} // namespace
} // namespace Vontarel::Testing
