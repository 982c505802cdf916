/*
 * Tests the document cabinets of a screen against a test server: which cabinets a user sees, and
 * how documents are stored, listed, fetched and deleted. The fixture connects one manager to the
 * server, and StorePhoto gives several tests a first document. Tests about rights log in further
 * users with managers of their own and compare what the server refuses them with what the
 * fixture's manager can still read. Files travel through a temporary folder, so contents can be
 * compared byte for byte.
 */
#include "docs/Mgrdocument.h"

#include "Testserver.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Key of the screen whose cabinets the tests use; the first test asks for it in lower case and
// gets the same cabinets.
const QString Scherm = QStringLiteral("TLeerlingFicheForm");

QString WriteFile(const QTemporaryDir& tmp, const QString& name, const QByteArray& data)
{
    const QString path = tmp.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(data);
    return path;
}

// A file that cannot be opened reads as empty, so a match with non-empty bytes also proves that
// the file exists.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class DocumentCabinet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Testsupport::EnsureApplication();
        // The datasets in these tests are given no connection of their own, so the server is made
        // the default before any of them opens.
        server.MakeDefault();
        manager.SetConnection(server.Connection());
    }
    // The filter is set through a free function and not on the manager, so it would outlive the
    // test and narrow the cabinets of the next one.
    void TearDown() override { Mgrdocument::SetSchermFilterForKast({}); }

    // A photo of pupil 3 stored by the administrator; returns its id.
    qint64 StorePhoto(const QByteArray& bytes)
    {
        TKasten kasten;
        manager.GetSchermKasten(Scherm, kasten);
        TDocument doc(kasten.FindKast(QStringLiteral("LFOTO")));
        doc.SetSourceID(3);
        doc.SetFileName(QStringLiteral("LL_3.jpg"));
        doc.SetOmschrijving(QStringLiteral("foto"));
        doc.SetReferentie1(QStringLiteral("FOTO"));
        doc.SetAangemaaktOp(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
        manager.ResolveDocumentFileName(doc, QStringLiteral(".jpg"));
        // The record is saved first and the bytes follow; the id returned below is the one the
        // stored name is built from.
        manager.SaveDocument(doc);
        manager.CopyDocumentToKast(WriteFile(tmp, QStringLiteral("LL_3.jpg"), bytes), doc);
        return doc.GetID();
    }

    // Members are destroyed in reverse order, so the manager goes before the server whose
    // connection it uses.
    TTestServer server;
    TDocumentManager manager;
    QTemporaryDir tmp;
};

} // namespace

TEST_F(DocumentCabinet, ScreenCabinetsWithTheUsersRights)
{
    TKasten kasten;
    manager.GetSchermKasten(QStringLiteral("tleerlingficheform"), kasten);
    ASSERT_EQ(kasten.Count(), 3);
    TKast* foto = kasten.FindKast(QStringLiteral("lfoto"));
    ASSERT_NE(foto, nullptr);
    EXPECT_EQ(kasten.IndexOfKast(QStringLiteral("LLDOC")), 1);
    EXPECT_EQ(foto->GetLinkTable(), QStringLiteral("LEERLING"));
    EXPECT_EQ(foto->GetLinkField(), QStringLiteral("LL_ID"));
    EXPECT_EQ(foto->GetRechten(), krOphalen | krWijzigen | krToevoegen | krVerwijderen);
    // The extension decides, without regard to case or folders, and per cabinet: LFOTO refuses
    // .exe while LLDOC takes it.
    EXPECT_TRUE(foto->AllowFileName(QStringLiteral("a/b/LL_3.JPG")));
    EXPECT_FALSE(foto->AllowFileName(QStringLiteral("LL_3.exe")));
    EXPECT_TRUE(kasten.FindKast(QStringLiteral("LLDOC"))->AllowFileName(QStringLiteral("x.exe")));

    // Read permission on LFOTO becomes the fetch right alone. Without a third argument, cabinets
    // the user has no rights in are still listed, with rights 0.
    server.CreateUser(QStringLiteral("piet"), {{QStringLiteral("KAST:LFOTO"), urRead}});
    TDocumentManager piet;
    piet.SetConnection(server.Login(QStringLiteral("piet")));
    piet.GetSchermKasten(Scherm, kasten);
    EXPECT_EQ(kasten.FindKast(QStringLiteral("LFOTO"))->GetRechten(), int(krOphalen));
    EXPECT_EQ(kasten.FindKast(QStringLiteral("LLDOC"))->GetRechten(), 0);
    // A requested right keeps only the cabinets that grant it: one for fetching, none for adding.
    // The counts also show that each call replaces the list's content.
    piet.GetSchermKasten(Scherm, kasten, krOphalen);
    EXPECT_EQ(kasten.Count(), 1);
    piet.GetSchermKasten(Scherm, kasten, krToevoegen);
    EXPECT_EQ(kasten.Count(), 0);
}

TEST_F(DocumentCabinet, ScreenFilterNarrowsTheCabinets)
{
    // The returned condition applies to this screen only. It removes LLRAP, which leaves two of
    // the three cabinets.
    Mgrdocument::SetSchermFilterForKast([](const QString& key) {
        return key.compare(Scherm, Qt::CaseInsensitive) == 0
                   ? QStringLiteral("(not (S_Omschrijving like 'Website%'))")
                   : QString();
    });
    TKasten kasten;
    manager.GetSchermKasten(Scherm, kasten);
    EXPECT_EQ(kasten.Count(), 2);
    EXPECT_EQ(kasten.FindKast(QStringLiteral("LLRAP")), nullptr);
}

TEST_F(DocumentCabinet, UploadListDownloadAndDelete)
{
    // The length is explicit because the zero byte would otherwise end the text. 15 is the 14
    // bytes written here plus the literal's closing zero.
    const QByteArray photo("\xFF\xD8 een foto \x00\x01", 15);
    const qint64 id = StorePhoto(photo);

    TKasten kasten;
    manager.GetSchermKasten(Scherm, kasten);
    TKast* foto = kasten.FindKast(QStringLiteral("LFOTO"));
    TQumoClientDataSet leerlingen(QStringLiteral("DSPLeerlingen"));
    leerlingen.Open();
    // The documents are looked up for the dataset's current row, so it must stand on pupil 3
    // first.
    ASSERT_TRUE(leerlingen.LocateID(3, QStringLiteral("LL_ID")));
    TDocumenten docs;
    manager.GetDocumentenForRecord(leerlingen, *foto, docs);
    ASSERT_EQ(docs.Count(), 1);
    const TDocument& doc = *docs.Last();
    EXPECT_EQ(doc.GetID(), id);
    // The stored name comes from the cabinet and the id, not from LL_3.jpg: id 17 would give
    // LFOTO_17.jpg.
    EXPECT_EQ(doc.GetStoredName(), QStringLiteral("LFOTO_%1.jpg").arg(id));
    EXPECT_EQ(doc.GetReferentie1(), QStringLiteral("FOTO"));
    EXPECT_EQ(doc.GetAangemaaktOp(), QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    EXPECT_EQ(doc.GetVeranderdDoor(), TTestServer::AdminName);

    const QString target = tmp.filePath(QStringLiteral("fotos/3A/LL_3.jpg"));
    QDir().mkpath(QFileInfo(target).absolutePath());
    manager.CopyDocumentFromKast(target, doc);
    EXPECT_EQ(ReadAll(target), photo);

    manager.DeleteDocument(doc, true);
    TDocumenten others;
    manager.GetDocumentenForSource(*foto, 4, others);
    EXPECT_EQ(others.Count(), 0) << "another pupil's documents are not listed";
    // Refilling docs may destroy the document that doc refers to, so doc must not be used from
    // here on.
    manager.GetDocumentenForSource(*foto, 3, docs);
    EXPECT_EQ(docs.Count(), 0);
}

TEST_F(DocumentCabinet, RightsAreCheckedByTheServer)
{
    const qint64 id = StorePhoto("foto");
    server.CreateUser(QStringLiteral("lezer"), {{QStringLiteral("KAST:LFOTO"), urRead}});
    server.CreateUser(QStringLiteral("niemand"));
    TDocumentManager lezer;
    lezer.SetConnection(server.Login(QStringLiteral("lezer")));
    TDocumentManager niemand;
    niemand.SetConnection(server.Login(QStringLiteral("niemand")));

    TKasten kasten;
    lezer.GetSchermKasten(Scherm, kasten);
    TKast* foto = kasten.FindKast(QStringLiteral("LFOTO"));
    TDocumenten docs;
    lezer.GetDocumentenForSource(*foto, 3, docs);
    ASSERT_EQ(docs.Count(), 1);
    TDocument& doc = *docs.Last();

    // Fetching needs the first right: the reader may, the other user may not.
    lezer.CopyDocumentFromKast(tmp.filePath(QStringLiteral("ok.jpg")), doc);
    EXPECT_EQ(ReadAll(tmp.filePath(QStringLiteral("ok.jpg"))), "foto");
    // This manager is handed a document the reader had listed, so the refusal does not depend on
    // the user being unable to find it.
    EXPECT_THROW(niemand.CopyDocumentFromKast(tmp.filePath(QStringLiteral("nee.jpg")), doc), EServerError);
    EXPECT_FALSE(QFile::exists(tmp.filePath(QStringLiteral("nee.jpg"))));

    // Adding, changing and deleting are refused however the client asks.
    const QString file = WriteFile(tmp, QStringLiteral("nieuw.jpg"), "ander");
    EXPECT_THROW(lezer.CopyDocumentToKast(file, doc), EServerError);
    // Changes the local object only; the list fetched again at the end must still say "foto".
    doc.SetOmschrijving(QStringLiteral("gewijzigd"));
    EXPECT_THROW(lezer.SaveDocument(doc), EServerError);
    EXPECT_THROW(lezer.DeleteDocument(doc, true), EServerError);
    // A new document tests the right to add, where the calls above tested changing and deleting an
    // existing one.
    TDocument nieuw(foto);
    nieuw.SetSourceID(3);
    EXPECT_THROW(lezer.SaveDocument(nieuw), EServerError);

    // Nothing changed.
    manager.CopyDocumentFromKast(tmp.filePath(QStringLiteral("na.jpg")), doc);
    // Would read "ander" if the refused upload had replaced the bytes.
    EXPECT_EQ(ReadAll(tmp.filePath(QStringLiteral("na.jpg"))), "foto");
    manager.GetDocumentenForSource(*foto, 3, docs);
    ASSERT_EQ(docs.Count(), 1);
    EXPECT_EQ(docs.Last()->GetOmschrijving(), QStringLiteral("foto"));
    EXPECT_EQ(docs.Last()->GetID(), id);
}

TEST_F(DocumentCabinet, DocumentCannotMoveToAnotherCabinet)
{
    const qint64 id = StorePhoto("foto");
    TKasten kasten;
    manager.GetSchermKasten(Scherm, kasten);
    // Pairs the id of a photo in LFOTO with the cabinet LLDOC. The fixture's manager may store in
    // both, so the mismatch itself must cause the refusal.
    TDocument doc(kasten.FindKast(QStringLiteral("LLDOC")));
    doc.SetID(id);
    doc.SetStoredName(QStringLiteral("x"));
    EXPECT_THROW(manager.SaveDocument(doc), EServerError);
    EXPECT_THROW(manager.CopyDocumentToKast(WriteFile(tmp, QStringLiteral("a.txt"), "a"), doc), EServerError);
}

TEST_F(DocumentCabinet, RefusedFileTypeIsNotUploaded)
{
    TKasten kasten;
    manager.GetSchermKasten(Scherm, kasten);
    TDocument doc(kasten.FindKast(QStringLiteral("LFOTO")));
    doc.SetSourceID(3);
    // A client error, unlike the server errors above. The id stays -1, so no record was made for
    // the refused file.
    EXPECT_THROW(manager.CopyDocumentToKast(WriteFile(tmp, QStringLiteral("x.exe"), "MZ"), doc), EClientError);
    EXPECT_EQ(doc.GetID(), -1);
}

TEST_F(DocumentCabinet, CopiesToAFolderStayInsideIt)
{
    const QString folder = tmp.filePath(QStringLiteral("doel"));
    QDir().mkpath(folder);
    TKasten kasten;
    manager.GetSchermKasten(Scherm, kasten);
    TDocument doc(kasten.FindKast(QStringLiteral("LLDOC")));
    doc.SetSourceID(3);
    // A name as an outside upload could have given it.
    doc.SetFileName(QStringLiteral("../../buiten.txt"));
    manager.SaveDocument(doc);
    manager.CopyDocumentToKast(WriteFile(tmp, QStringLiteral("in.txt"), "inhoud"), doc);
    const QString written = manager.CopyDocumentToFolder(folder, doc);
    // Only the last part of the document's name is kept, so the copy lands directly in the folder.
    EXPECT_EQ(written, QDir::cleanPath(folder + QStringLiteral("/buiten.txt")));
    EXPECT_EQ(ReadAll(written), "inhoud");
    EXPECT_FALSE(QFile::exists(tmp.filePath(QStringLiteral("buiten.txt"))));

    // Both kinds of slash separate folders, a name with nothing usable becomes "document",
    // characters such as ':' and '?' become '_', and a leading dot is dropped.
    struct { const char* In; const char* Out; } names[] = {
        {"a/b/c.pdf", "c.pdf"}, {"..\\..\\x.pdf", "x.pdf"}, {"..", "document"}, {"", "document"},
        {"rap:1?.pdf", "rap_1_.pdf"}, {".verborgen", "verborgen"}};
    for (const auto& n : names)
        EXPECT_EQ(Mgrdocument::SafeFileName(QString::fromUtf8(n.In)), QString::fromUtf8(n.Out)) << n.In;
}

TEST_F(DocumentCabinet, DatasetWithoutTheLinkFieldIsAClearError)
{
    TKasten kasten;
    manager.GetSchermKasten(Scherm, kasten);
    TQumoClientDataSet klassen(QStringLiteral("DSPKlassen"));
    klassen.Open();
    TDocumenten docs;
    // Caught by hand rather than with EXPECT_THROW, because the message must name the missing
    // field.
    try {
        manager.GetDocumentenForRecord(klassen, *kasten.FindKast(QStringLiteral("LFOTO")), docs);
        FAIL();
    } catch (const EClientError& e) {
        EXPECT_TRUE(e.Message().contains(QLatin1String("LL_ID"))) << e.what();
    }
}
