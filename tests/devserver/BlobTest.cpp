/*
 * Runs the development server's blob storage over HTTP. The Sas routes give a signed-in user a
 * container address, Address puts a blob's name into it, and PutBlob uploads there. Writing and
 * reading take separate addresses, so a round trip needs both. What was stored is checked through
 * the answers and through server.State(). Each test has a server of its own, with the user signed
 * in by SetUp.
 */
#include "WebClient.h"
#include "support/PlainHttp.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <QUrlQuery>

namespace Vontarel::Testing {

class Blob : public testing::Test
{
protected:
    void SetUp() override { web.SignIn(); }

    /// The signed container address with the blob's name added to its path, the query kept.
    QString Address(const QString& sas, const QString& name) const
    {
        QUrl url(sas);
        // The name has to go before the query, so it cannot simply be appended to the text:
        // /blobs/company1?sig=x becomes /blobs/company1/note3/a.jpg?sig=x.
        url.setPath(url.path() + "/" + name);
        return url.toString(QUrl::FullyEncoded);
    }

    // The blob type header is a default argument, so a caller that passes its own list replaces
    // it; an empty list sends the upload without it. The content type is added in either case.
    Answer PutBlob(const QString& address, const QByteArray& data,
                   QList<std::pair<QByteArray, QByteArray>> headers = {{"x-ms-blob-type", "BlockBlob"}})
    {
        headers.append(std::pair<QByteArray, QByteArray>("Content-Type", "image/jpeg"));
        return web.Send("PUT", address, data, headers);
    }

    // Declared before the client, which is built on it and has to be destroyed first.
    DevServer server;
    WebClient web{server};
};

TEST_F(Blob, SignedAddressesWriteAndReadBlobs)
{
    const QString write = QString::fromUtf8(web.Get("api/files/GetBlobWriteSas/1").Body);
    const QString read = QString::fromUtf8(web.Get("api/files/GetBlobReadSas/1").Body);
    EXPECT_TRUE(QUrlQuery(QUrl(write)).hasQueryItem("sig"));

    // The length is given because the data is bytes, not text: two for the escapes and eight for "
    // a photo". The space after \xd8 also ends the escape, which would otherwise take in a
    // following hex digit such as "a".
    const QByteArray photo("\xff\xd8 a photo", 10);
    ASSERT_EQ(PutBlob(Address(write, "issue12/photo-1.jpg"), photo).Status, 201);
    const Answer back = web.Get(Address(read, "issue12/photo-1.jpg"));
    EXPECT_EQ(back.Status, 200);
    EXPECT_EQ(back.Body, photo);

    bool found = false;
    // The stored name starts with the container, company1, which the uploader never wrote into the
    // blob's name.
    for (const auto& blob : server.State()["Blobs"].toArray())
        found |= blob.toObject()["Name"] == "company1/issue12/photo-1.jpg" && blob.toObject()["Size"] == 10;
    EXPECT_TRUE(found);
    // The demo's pictures are real blobs of the project's company.
    const QJsonObject file = web.Get("api/projects/1").Object()["Files"].toArray().first().toObject();
    EXPECT_EQ(web.Get(Address(read, file["FilePath"].toString())).Body.size(), file["FileSize"].toInt());
}

TEST_F(Blob, RefusesWhatTheAddressDoesNotPermit)
{
    const QString write = QString::fromUtf8(web.Get("api/files/GetBlobWriteSas/1").Body);
    const QString read = QString::fromUtf8(web.Get("api/files/GetBlobReadSas/1").Body);
    // Only the expiry is changed and the signature kept, so the two no longer belong together and
    // the upload is refused with 403.
    QUrl forged(write);
    QUrlQuery query(forged);
    query.removeAllQueryItems("se");
    query.addQueryItem("se", "2099-01-01T00:00:00Z");
    forged.setQuery(query);
    QUrl otherContainer(write);
    // Keeps the query signed for company1 but names another company's container.
    otherContainer.setPath("/blobs/company4");

    // This blob has to exist for the last case below: "If-None-Match: *" forbids replacing it and
    // gives 409.
    ASSERT_EQ(PutBlob(Address(write, "note3/a.jpg"), "a").Status, 201);
    const struct
    {
        QString Address;
        QList<std::pair<QByteArray, QByteArray>> Headers;
        int Status;
    } cases[] = {
        {Address(forged.toString(), "note3/b.jpg"), {{"x-ms-blob-type", "BlockBlob"}}, 403},
        {Address(otherContainer.toString(), "note3/b.jpg"), {{"x-ms-blob-type", "BlockBlob"}}, 403},
        {Address(read, "note3/b.jpg"), {{"x-ms-blob-type", "BlockBlob"}}, 403},
        {Address(write, "note3/b.jpg"), {}, 400},
        {Address(write, "note3/a.jpg"), {{"x-ms-blob-type", "BlockBlob"}, {"If-None-Match", "*"}}, 409},
    };
    for (const auto& refused : cases)
        EXPECT_EQ(PutBlob(refused.Address, "b", refused.Headers).Status, refused.Status)
            << refused.Address.toStdString();
    // Sent as they stand: the network access manager would tidy the dots away.
    const QByteArray signedQuery = "?" + QUrl(write).query(QUrl::FullyEncoded).toUtf8();
    // "%2E%2E" is ".." in its encoded form, so the dots have to be refused in both spellings.
    for (const QByteArray name : {"note3/../b.jpg", "note3/%2E%2E/b.jpg", "./b.jpg"})
        EXPECT_EQ(SendPlain(quint16(server.Url().port()), "PUT", "/blobs/company1/" + name + signedQuery,
                            {{"x-ms-blob-type", "BlockBlob"}}, "b")
                      .Status,
                  400)
            << name.toStdString();
    EXPECT_EQ(web.Get(Address(write, "note3/a.jpg")).Status, 403); // a write address does not read
    EXPECT_EQ(web.Get(Address(read, "note3/missing.jpg")).Status, 404);
    EXPECT_EQ(web.Get("api/files/GetBlobReadSas/4").Status, 404); // another account's company
}

TEST_F(Blob, SasRoutesCanPointElsewhere)
{
    // The routes now hand out these texts exactly as set, the query included.
    server.SetBlobAddresses(QUrl("http://127.0.0.1:10000/devstoreaccount1/files?sig=w"),
                            QUrl("http://127.0.0.1:10000/devstoreaccount1/files?sig=r"));
    EXPECT_EQ(web.Get("api/files/GetBlobWriteSas/1").Body, "http://127.0.0.1:10000/devstoreaccount1/files?sig=w");
    EXPECT_EQ(web.Get("api/files/GetBlobReadSas/1").Body, "http://127.0.0.1:10000/devstoreaccount1/files?sig=r");
    // Empty addresses take the setting back, and the server again gives out addresses of its own.
    server.SetBlobAddresses({}, {});
    EXPECT_TRUE(web.Get("api/files/GetBlobReadSas/1").Body.startsWith(server.Url().toString().toUtf8()));
}

TEST_F(Blob, KeepsUploadedLogs)
{
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    const auto part = [form](const QByteArray& disposition, const QByteArray& body) {
        QHttpPart added;
        added.setHeader(QNetworkRequest::ContentDispositionHeader, disposition);
        added.setBody(body);
        form->append(added);
    };
    // The log's name is taken from the filename in this header and its size from the body, here
    // 321 bytes.
    part(R"(form-data; name="files"; filename="alex.morgan-030320260205.zip")", QByteArray(321, 'z'));
    // The ampersand has to come back unchanged, as a form field's body is plain text.
    part(R"(form-data; name="Explanation")", "Sync failed twice & then worked");
    part(R"(form-data; name="Version")", "1.0.0");
    ASSERT_EQ(web.Post("api/files", form).Status, 200);
    const QJsonObject log = server.State()["Logs"].toArray().first().toObject();
    EXPECT_EQ(log["Name"], "alex.morgan-030320260205.zip");
    EXPECT_EQ(log["Size"], 321);
    EXPECT_EQ(log["Explanation"], "Sync failed twice & then worked");
    EXPECT_EQ(log["Version"], "1.0.0");
}

} // namespace Vontarel::Testing
