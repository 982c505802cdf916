// The photo manager and the document-cabinet manager on the demo school's
// cabinets: pupils' photos in "LFOTO" (with the photo folder of the test),
// pupils' documents in "LLDOC", and the program folder's cabinet "KXXL" of
// the main window.
#include "Adminprefs.h"
#include "Mgrfendridoc.h"
#include "Mgrfoto.h"
#include "rtl/Literal.h"

#include "Testserver.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "docs/Mgrdocument.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumoform.h"
#include "widgets/Qumolistview.h"
#include "widgets/Scripteddialogs.h"
#include "Testpaths.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A file that cannot be read gives a marker text, so a comparison fails visibly and a missing file
// is not taken for an empty one.
QByteArray ReadFile(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(ontbreekt)");
}

// Makes the missing folders first, since opening a file for writing does not create them. A failed
// ASSERT leaves only this helper; the calling test runs on.
void WriteFile(const QString& fileName, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A screen of the given class name, to own the managers.
class TEigenaar final : public TQumoForm
{
public:
    // The managers take their form name from this class name, and the form name decides which
    // cabinets they can reach.
    explicit TEigenaar(const QString& className) { SetClassName(className); }
};

class KastTest : public ::testing::Test
{
protected:
    // The server becomes the default before any dataset is made, because OpenPupil without a
    // connection relies on it. The photo folder is given with its closing slash.
    void SetUp() override
    {
        ASSERT_TRUE(FFotos.isValid());
        Server.MakeDefault();
        Adminprefs::FotoMap() = FFotos.path() + QLatin1Char('/');
    }

    // The document manager and the preferences are shared by all tests, so a connection, delete
    // mode or folder set in one would leak into the next. Text from Verify means the dialogs did
    // not go as scripted, and fails the test.
    void TearDown() override
    {
        DocumentManager().SetConnection(nullptr);
        DocumentManager().SetDeleteMode(TDocumentDeleteMode::Vragen);
        Adminprefs::SetDefaultAdminPrefs();
        EXPECT_EQ(Dialogs.Verify(), std::string());
    }

    // The pupils on the connection (the administrator's unless given), on
    // the pupil.
    void OpenPupil(int pupil, std::shared_ptr<TCustomQumoConnection> connection = nullptr)
    {
        Pupils = std::make_unique<TQumoClientDataSet>(S("DSPLeerlingen"), connection);
        Pupils->Open();
        ASSERT_TRUE(Pupils->Locate(S("LL_ID"), pupil));
        Source = std::make_unique<TDataSource>(Pupils.get());
    }

    // Gives one string for each row, its columns joined by a bar, as in "2|2026-09-02". A NULL
    // column becomes empty text, so it looks the same as an empty string.
    QStringList Rows(const QString& sql)
    {
        QSqlQuery q = Server.Session()->Exec(sql);
        QStringList rows;
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values << q.value(i).toString();
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }

    // Reads the stored bytes straight from the table, past the managers. The marker tells a
    // missing row from empty contents.
    QByteArray Contents(qint64 document)
    {
        QSqlQuery q = Server.Session()->Exec(S("SELECT DI_DATA FROM DOCUMENTINHOUD WHERE DI_DOCUMENT_ID = %1").arg(document));
        return q.next() ? q.value(0).toByteArray() : QByteArray("(geen inhoud)");
    }

    // Writes the document row and its contents directly, so a test can choose the id and the date
    // text. The description, first reference and time of change are not filled in.
    void AddDocument(int id, int kast, int bron, const QString& naam, const QString& origineel, const QString& ref2,
                     const QByteArray& bytes)
    {
        Server.Session()->Exec(S("INSERT INTO DOCUMENTEN (D_ID, D_KAST_FK, D_BRON_FK, D_NAAM, D_ORIGINELENAAM, "
                                 "D_OPSLAGNAAM, D_REFERENTIE2) VALUES (:ID, :KAST, :BRON, :NAAM, :ORIG, :OPSLAG, :REF2)"),
                               {{S("ID"), id},
                                {S("KAST"), kast},
                                {S("BRON"), bron},
                                {S("NAAM"), naam},
                                {S("ORIG"), origineel},
                                {S("OPSLAG"), S("doc_%1").arg(id)},
                                {S("REF2"), ref2}});
        Server.Session()->Exec(S("INSERT INTO DOCUMENTINHOUD (DI_DOCUMENT_ID, DI_KAST_FK, DI_DATA) VALUES (:ID, :KAST, :DATA)"),
                               {{S("ID"), id}, {S("KAST"), kast}, {S("DATA"), bytes}});
    }

    QString Foto(const char* name) const { return FFotos.path() + QLatin1Char('/') + S(name); }

    // Members are destroyed in reverse order, so the data source and the dataset go before the
    // server whose connection they use.
    TTestServer Server;
    TScriptedDialogs Dialogs;
    std::unique_ptr<TQumoClientDataSet> Pupils;
    std::unique_ptr<TDataSource> Source;
    TEigenaar Fiche{S("TLeerlingFicheForm")};

private:
    QTemporaryDir FFotos;
};

// --- the photo manager

TEST_F(KastTest, PhotoManagersNameTheirTablesAndTakeTheScreenOfTheirOwner)
{
    TLeerlingFotoManager leerling(&Fiche);
    // The form name is the owner's class name in capitals; without an owner it is empty, as the
    // staff manager below shows.
    EXPECT_EQ(leerling.FormName(), S("TLEERLINGFICHEFORM"));
    EXPECT_EQ(QStringList({leerling.LinkTable(), leerling.LinkField(), leerling.KastNaam(), leerling.FileNameField()}),
              (QStringList{"LEERLING", "LL_ID", "LFOTO", "LL_FOTO"}));
    TPersoneelFotoManager personeel(nullptr);
    EXPECT_EQ(personeel.FormName(), QString());
    EXPECT_EQ(QStringList({personeel.LinkTable(), personeel.LinkField(), personeel.KastNaam(), personeel.FileNameField()}),
              (QStringList{"PERSONEEL", "PS_ID", "PFOTO", "PS_FOTO"}));

    // The data source is forgotten when it goes.
    OpenPupil(1);
    leerling.SetDataSource(Source.get());
    EXPECT_EQ(leerling.DataSource(), Source.get());
    // Destroys the source while the manager still refers to it. The manager must drop its pointer,
    // so that the next call reports an error and does not follow a dangling one.
    Source.reset();
    EXPECT_EQ(leerling.DataSource(), nullptr);
    EXPECT_FALSE(leerling.HaveFotoInKast());
    EXPECT_EQ(leerling.LastError(), S("EFotoMgr: Interne fout: de foto manager heeft geen open gegevens"));
}

TEST_F(KastTest, DownloadTakesTheLastPhotoOfTheRecordIntoItsClassFolder)
{
    // Lotte's photo file is "6A/LL_1.png"; a second, newer document follows
    // the demo school's.
    AddDocument(101, 1, 1, QString(), S("LL_1.png"), S("2026-12-01"), QByteArray("de nieuwste"));
    OpenPupil(1);
    TLeerlingFotoManager manager(&Fiche);
    manager.SetDataSource(Source.get());
    EXPECT_TRUE(manager.CheckFotoKast());
    EXPECT_TRUE(manager.AllowDownload());
    EXPECT_TRUE(manager.HaveFotoInKast());
    // The class folder does not exist yet, so the download has to create it from the "6A/" in the
    // file name.
    ASSERT_FALSE(QDir(Foto("6A")).exists());
    EXPECT_TRUE(manager.DownloadFromKast()) << manager.LastError().toStdString();
    EXPECT_EQ(manager.LastError(), QString());
    EXPECT_EQ(ReadFile(Foto("6A/LL_1.png")), QByteArray("de nieuwste"));

    // A pupil without documents: false, and nothing wrong.
    ASSERT_TRUE(Pupils->Locate(S("LL_ID"), 2));
    // The manager follows the current record of the dataset: after Locate it answers for pupil 2
    // without a new SetDataSource.
    EXPECT_FALSE(manager.HaveFotoInKast());
    EXPECT_FALSE(manager.DownloadFromKast());
    // False with an empty LastError means there is nothing to fetch; false with a text means
    // failure. Callers need both to tell the cases apart.
    EXPECT_EQ(manager.LastError(), QString());
}

TEST_F(KastTest, UploadReplacesTheLastPhotoOrAddsTheFirstAndUpdatesItAfterwards)
{
    const QString today = QDate::currentDate().toString(S("yyyy-MM-dd"));
    // Ella has the demo photo (document 2) and an older one added later.
    AddDocument(102, 1, 13, QString(), S("oud.png"), S("2020-01-02"), QByteArray("oud"));
    WriteFile(Foto("LL_13.png"), "versie 1");
    OpenPupil(13);
    TLeerlingFotoManager manager(&Fiche);
    manager.SetDataSource(Source.get());
    EXPECT_TRUE(manager.UploadToKast()) << manager.LastError().toStdString();
    // The last photo is not the one with the latest date text: document 102 says 2020-01-02 and
    // document 2 says 2026-09-02, yet 102 is overwritten and gets today's date.
    EXPECT_EQ(Contents(102), QByteArray("versie 1"));
    EXPECT_NE(Contents(2), QByteArray("versie 1"));
    // The date text is year, month, day.
    EXPECT_EQ(Rows(S("SELECT D_ID, D_REFERENTIE2 FROM DOCUMENTEN WHERE D_BRON_FK = 13 AND D_KAST_FK = 1 ORDER BY D_ID")),
              (QStringList{S("2|2026-09-02"), S("102|") + today}));

    // Lotte's brother Wout had none: the first upload adds it, the second
    // replaces it.
    Server.Session()->Exec(S("UPDATE LEERLING SET LL_FOTO = 'LL_2.png' WHERE LL_ID = 2"));
    // Replaces the data source too, which makes the manager forget the old one; hence the
    // SetDataSource that follows.
    OpenPupil(2);
    manager.SetDataSource(Source.get());
    WriteFile(Foto("LL_2.png"), "eerste");
    EXPECT_TRUE(manager.UploadToKast()) << manager.LastError().toStdString();
    // The expected row of a new photo in the column order of the query below: fixed reference and
    // description, the file name, the user who uploaded and today's date.
    const QString document = S("FOTO|foto|LL_2.png|%1|%2").arg(Server.Connection()->UserID()).arg(today);
    const QString query = S("SELECT D_REFERENTIE1, D_OMSCHRIJVING, D_ORIGINELENAAM, D_AANGEMAAKTDOOR, D_REFERENTIE2 "
                            "FROM DOCUMENTEN WHERE D_BRON_FK = 2 AND D_KAST_FK = 1");
    ASSERT_EQ(Rows(query), QStringList{document});
    const qint64 id = Rows(S("SELECT D_ID FROM DOCUMENTEN WHERE D_BRON_FK = 2 AND D_KAST_FK = 1")).first().toLongLong();
    EXPECT_EQ(Contents(id), QByteArray("eerste"));
    // Makes the date and the time of change stale, so that the second upload has to refresh both;
    // otherwise unchanged values from the first would pass as well.
    Server.Session()->Exec(S("UPDATE DOCUMENTEN SET D_REFERENTIE2 = 'gisteren', "
                             "D_LAATSTEWIJZIGING = '2020-01-01T00:00:00.000' WHERE D_ID = %1").arg(id));
    WriteFile(Foto("LL_2.png"), "tweede");
    EXPECT_TRUE(manager.UploadToKast()) << manager.LastError().toStdString();
    // Still a single row, with today's date back in place of 'gisteren': the second upload updated
    // the document and added none.
    EXPECT_EQ(Rows(query), QStringList{document});
    EXPECT_EQ(Contents(id), QByteArray("tweede"));
    EXPECT_NE(Rows(S("SELECT D_LAATSTEWIJZIGING FROM DOCUMENTEN WHERE D_ID = %1").arg(id)).first().left(4), S("2020"));
}

TEST_F(KastTest, RefusalsAreReportedInLastErrorAndChangeNothing)
{
    // The user "kijker" has right 1 on the photo cabinet, enough to fetch but not to add. The user
    // "blind" has no right on it and may do neither, although the cabinet itself is still found
    // for that user.
    Server.CreateUser(S("kijker"), {{S("TLeerlingBrowseForm"), 1}, {S("KAST:LFOTO"), 1}});
    Server.CreateUser(S("blind"), {{S("TLeerlingBrowseForm"), 1}});
    // Upload chooses the direction to try. Kast, Ophalen and Toevoegen are the expected answers of
    // the three checks, and Fout is the exact LastError.
    struct TCase
    {
        const char* What;
        const char* Gebruiker; // nullptr: the administrator
        const char* Scherm;
        const char* Foto;
        bool Upload;
        bool Kast, Ophalen, Toevoegen;
        const char* Fout;
    };
    // The checks look at the screen and the user's rights, not at the file, so a bad file name
    // still has them all true and is refused only by the transfer. Backslashes are turned into
    // slashes before the name is judged: "6A\..\..\buiten.png" goes down one folder and up two,
    // which ends outside the photo folder.
    const TCase cases[] = {
        {"no cabinet on the screen", nullptr, "TOnbekendForm", "LL_1.png", false, false, false, false,
         "EFotoMgr: De foto kast is niet beschikbaar in scherm \"TONBEKENDFORM\""},
        {"no cabinet, upload", nullptr, "TOnbekendForm", "LL_1.png", true, false, false, false,
         "EFotoMgr: De foto kast is niet beschikbaar in scherm \"TONBEKENDFORM\""},
        {"may not fetch", "blind", "TLeerlingFicheForm", "LL_1.png", false, true, false, false,
         "EFotoMgr: U heeft niet voldoende rechten om een foto uit de kast te halen."},
        {"may not add", "kijker", "TLeerlingFicheForm", "LL_1.png", true, true, true, false,
         "EFotoMgr: U heeft niet voldoende rechten om een foto in de kast te zetten."},
        {"a type the cabinet refuses", nullptr, "TLeerlingFicheForm", "6A/LL_1.gif", true, true, true, true,
         "Exception: Extensie .gif is niet toegestaan voor de foto kast"},
        {"a name climbing out, download", nullptr, "TLeerlingFicheForm", "../buiten.png", false, true, true, true,
         "EFotoMgr: Het fotobestand \"../buiten.png\" ligt niet in de fotomap"},
        {"a name climbing out, upload", nullptr, "TLeerlingFicheForm", "6A\\..\\..\\buiten.png", true, true, true, true,
         "EFotoMgr: Het fotobestand \"6A/../../buiten.png\" ligt niet in de fotomap"},
        {"an absolute name", nullptr, "TLeerlingFicheForm", "/etc/passwd.png", false, true, true, true,
         "EFotoMgr: Het fotobestand \"/etc/passwd.png\" ligt niet in de fotomap"},
        {"a drive name", nullptr, "TLeerlingFicheForm", "C:\\fotos\\LL_1.png", true, true, true, true,
         "EFotoMgr: Het fotobestand \"C:/fotos/LL_1.png\" ligt niet in de fotomap"},
        {"no name", nullptr, "TLeerlingFicheForm", "", false, true, true, true,
         "EFotoMgr: Er is geen fotobestand opgegeven (LL_FOTO is leeg)"},
    };
    // Ids and times of change together reveal an added, removed or updated document after all the
    // cases have run.
    const QStringList before = Rows(S("SELECT D_ID, D_LAATSTEWIJZIGING FROM DOCUMENTEN ORDER BY D_ID"));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Must come before OpenPupil, because the dataset reads the file name when it opens.
        Server.Session()->Exec(S("UPDATE LEERLING SET LL_FOTO = :F WHERE LL_ID = 1"), {{S("F"), S(c.Foto)}});
        // Both files are written in every round, so an upload of them is refused for the reason of
        // its case and not because the file is missing.
        WriteFile(Foto("LL_1.png"), "foto");
        WriteFile(Foto("6A/LL_1.gif"), "gif");
        std::shared_ptr<TCustomQumoConnection> connection =
            c.Gebruiker ? Server.Login(S(c.Gebruiker)) : Server.Connection();
        // The shared document manager has to work as the same user as the dataset, or the rights
        // of another user would be tested.
        DocumentManager().SetConnection(connection);
        OpenPupil(1, connection);
        // Declared before the manager it owns, so that the manager is destroyed first.
        TEigenaar scherm(S(c.Scherm));
        TLeerlingFotoManager manager(&scherm);
        manager.SetDataSource(Source.get());
        EXPECT_EQ(manager.CheckFotoKast(), c.Kast);
        EXPECT_EQ(manager.AllowDownload(), c.Ophalen);
        EXPECT_EQ(manager.AllowUpload(), c.Toevoegen);
        EXPECT_FALSE(c.Upload ? manager.UploadToKast() : manager.DownloadFromKast());
        EXPECT_EQ(manager.LastError(), S(c.Fout));
    }
    EXPECT_EQ(Rows(S("SELECT D_ID, D_LAATSTEWIJZIGING FROM DOCUMENTEN ORDER BY D_ID")), before);
    // The download of "../buiten.png" must not have written a file beside the photo folder.
    EXPECT_FALSE(QFileInfo::exists(Foto("../buiten.png")));
}

TEST_F(KastTest, AMissingPhotoFileAddsNoDocument)
{
    // Names a photo file that is not written in this test, so the upload has a valid name but no
    // file to read.
    Server.Session()->Exec(S("UPDATE LEERLING SET LL_FOTO = 'LL_3.png' WHERE LL_ID = 3"));
    OpenPupil(3);
    TLeerlingFotoManager manager(&Fiche);
    manager.SetDataSource(Source.get());
    EXPECT_FALSE(manager.UploadToKast());
    // Only the start is compared, because the text goes on with a file name and the temporary
    // folder differs in each run.
    EXPECT_TRUE(manager.LastError().startsWith(S("EClientError: Het bestand \""))) << manager.LastError().toStdString();
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM DOCUMENTEN WHERE D_BRON_FK = 3 AND D_KAST_FK = 1")), QStringList{S("0")});
}

// --- the document-cabinet manager

class DocManagerTest : public KastTest
{
protected:
    // The base goes first: it sets up the server and the preferences that OpenPupil and the
    // manager need. Each test then starts on pupil 1 with the manager's initial cabinet.
    void SetUp() override
    {
        KastTest::SetUp();
        ASSERT_TRUE(FFiles.isValid());
        OpenPupil(1);
        Manager = std::make_unique<TFendriDocManager>(&Fiche);
        Manager->SetDataSource(Source.get());
    }

    // Creates a source file for an upload and returns its full path. Calling it again with the
    // same name overwrites the file.
    QString File(const char* name, const QByteArray& bytes)
    {
        const QString fileName = FFiles.path() + QLatin1Char('/') + S(name);
        WriteFile(fileName, bytes);
        return fileName;
    }

    // The documents of pupil 1 in cabinet 3, "LLDOC", oldest id first. COALESCE shows a document
    // without a name as an empty first column. Rows are joined by line breaks, so two documents
    // contain one break.
    QString DocumentRows()
    {
        return Rows(S("SELECT COALESCE(D_NAAM, ''), D_ORIGINELENAAM, D_OMSCHRIJVING, D_REFERENTIE1, D_REFERENTIE2 "
                      "FROM DOCUMENTEN WHERE D_KAST_FK = 3 AND D_BRON_FK = 1 ORDER BY D_ID"))
            .join(QLatin1Char('\n'));
    }

    // A member of the derived class, so it is destroyed before the Fiche that owns it and the
    // Source it reads.
    std::unique_ptr<TFendriDocManager> Manager;

private:
    QTemporaryDir FFiles;
};

TEST_F(DocManagerTest, StartsOnTheProgramCabinetOfTheMainWindow)
{
    EXPECT_EQ(Manager->KastNaam(), S("KXXL"));
    EXPECT_EQ(Manager->FormName(), S("TLEERLINGFICHEFORM"));
    // "KXXL" is configured for the main window, as "MainForm".
    EXPECT_FALSE(Manager->CheckDocKast());
    TFendriDocManager hoofd;
    // Without an owner the form name has to be set by hand. Blanks around it and the case of its
    // letters do not matter.
    hoofd.SetFormName(S(" TQumoAdminMainForm "));
    EXPECT_TRUE(hoofd.CheckDocKast());
    // An unavailable cabinet is an error with a text, unlike the empty cabinet further on, which
    // gives false and no text.
    EXPECT_FALSE(Manager->HaveDocInKast());
    EXPECT_EQ(Manager->LastError(), S("EDocMgr: De kast \"KXXL\" is niet beschikbaar in scherm \"TLEERLINGFICHEFORM\""));
    // The cabinets are read again for another cabinet name.
    Manager->SetKast(S("LLDOC"));
    // The same manager and screen now succeed, so the result for "KXXL" was not kept after
    // SetKast.
    EXPECT_TRUE(Manager->CheckDocKast());
    EXPECT_FALSE(Manager->HaveDocInKast());
    EXPECT_EQ(Manager->LastError(), QString());
}

TEST_F(DocManagerTest, UploadKeepsLowerCaseNamesAndFindsDocumentsByNameAndFolder)
{
    const QDateTime when(QDate(2024, 5, 6), QTime(10, 30));
    const QString attest = File("Attest.PDF", "attest");
    // The name is trimmed and put in lower case, so " Attest.PDF " is stored as "attest.pdf". The
    // last argument asks to keep the name, and the cabinet passed here becomes the manager's own.
    EXPECT_TRUE(Manager->UploadToKast(attest, S(" Attest.PDF "), S("LLDOC"), S("Attest"), S("ATTEST"), S("2024/"), when, 1, true))
        << Manager->LastError().toStdString();
    EXPECT_EQ(Manager->KastNaam(), S("LLDOC"));
    // Without keeping the name, another file is a document of its own
    // without a name.
    const QString brief = File("brief.txt", "brief");
    // With false as last argument "nieuw.txt" is stored nowhere: the name stays empty and the
    // original name comes from the source file. The folder keeps its backslash as given.
    EXPECT_TRUE(Manager->UploadToKast(brief, S("nieuw.txt"), S("LLDOC"), S("Brief"), S("BRIEF"), S("2024\\"), when, 1, false));
    EXPECT_EQ(DocumentRows(), S("attest.pdf|attest.pdf|Attest|ATTEST|2024/\n|brief.txt|Brief|BRIEF|2024\\"));

    struct TCase
    {
        const char* Naam;
        const char* Map;
        bool Gevonden;
    };
    // Case does not count, and a slash equals a backslash, but the closing one is part of the
    // folder: "2024" does not find "2024/". The document without a name is found by its original
    // name "brief.txt".
    for (const TCase& c : {TCase{"ATTEST.PDF", "2024/", true}, TCase{"attest.pdf", "2024\\", true},
                           TCase{"Brief.TXT", "2024/", true}, TCase{"attest.pdf", "2025/", false},
                           TCase{"attest.pdf", "2024", false}, TCase{"nieuw.txt", "2024/", false}}) {
        SCOPED_TRACE(std::string(c.Naam) + " in " + c.Map);
        EXPECT_EQ(Manager->IsDocInKast(S(c.Naam), S(c.Map), S("lldoc")), c.Gevonden);
        EXPECT_EQ(Manager->LastError(), QString());
    }
    // The target exists already and is empty, so the download has to overwrite it.
    const QString target = File("kopie.pdf", "");
    EXPECT_TRUE(Manager->DownloadFromKast(S("Attest.pdf"), S("2024/"), S("LLDOC"), target));
    EXPECT_EQ(ReadFile(target), QByteArray("attest"));
    EXPECT_FALSE(Manager->DownloadFromKast(S("ander.pdf"), S("2024/"), S("LLDOC"), target));

    // The same name again replaces the document, with the new description.
    WriteFile(attest, "attest 2");
    // The upload looks for the name without the folder: the document stood in "2024/" and is moved
    // to "2025/". With the folder in the search a third row would have appeared.
    EXPECT_TRUE(Manager->UploadToKast(attest, S("attest.pdf"), S("LLDOC"), S("Attest nieuw"), S("ATTEST"), S("2025/"), when, 1, true));
    EXPECT_EQ(DocumentRows(), S("attest.pdf|attest.pdf|Attest nieuw|ATTEST|2025/\n|brief.txt|Brief|BRIEF|2024\\"));
    EXPECT_TRUE(Manager->DownloadFromKast(S("attest.pdf"), S("2025/"), S("LLDOC"), target));
    EXPECT_EQ(ReadFile(target), QByteArray("attest 2"));

    // A file that is not there: false, nothing said, nothing stored.
    EXPECT_FALSE(Manager->UploadToKast(File("x", "") + S(".ontbreekt"), S("weg.pdf"), S("LLDOC"), S(""), S(""), S(""), when, 1, true));
    // The source path was that of the file "x" with an ending added, which does not exist. One
    // line break afterwards means the two earlier documents are still the only ones.
    EXPECT_EQ(Manager->LastError(), QString());
    EXPECT_EQ(DocumentRows().count(QLatin1Char('\n')), 1);
}

TEST_F(DocManagerTest, ADeclinedRetryLeavesNoDocument)
{
    // The photo cabinet takes pictures only: copying a text file fails.
    const QString tekst = File("notitie.txt", "tekst");
    // The answer yes makes the manager copy again, which fails again for the same reason and asks
    // a second time; no ends it. An upload that cannot succeed thus repeats until the user
    // declines.
    Dialogs.ExpectQuestion(mrYes, S("Wilt U opnieuw proberen ?"));
    Dialogs.ExpectQuestion(mrNo);
    EXPECT_FALSE(Manager->UploadToKast(tekst, S("notitie.txt"), S("LFOTO"), S("Notitie"), S("N"), S(""),
                                       QDateTime::currentDateTime(), 1, true));
    // Has to be an ASSERT, as Last needs a dialog to look at.
    ASSERT_EQ(Dialogs.Count(), 2);
    EXPECT_EQ(Dialogs.Last().Type, mtWarning);
    EXPECT_EQ(Dialogs.Last().Text,
              S("Er is een fout opgetreden tijdens het kopieren van het document naar de kast:\r\n"
                "\"Extensie txt is niet toegestaan in de kast LFOTO\"\r\nWilt U opnieuw proberen ?"));
    // Neither of the two attempts may leave a document row without contents behind.
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM DOCUMENTEN WHERE D_ORIGINELENAAM = 'notitie.txt'")), QStringList{S("0")});
}

TEST_F(DocManagerTest, ListsTheRecordsDocumentsWithTheirColumns)
{
    AddDocument(201, 3, 1, S("rapport.pdf"), S("r.pdf"), S("2024/"), "r");
    AddDocument(202, 3, 1, S("foto.png"), S("f.png"), S("2025/"), "f");
    // Fills every column of document 201 only. Document 202 keeps its NULLs, to show that they
    // become empty columns.
    Server.Session()->Exec(S("UPDATE DOCUMENTEN SET D_REFERENTIE1 = 'RAP', D_OMSCHRIJVING = 'Rapport', "
                             "D_LAATSTEWIJZIGING = '2024-05-06T10:30:00.000' WHERE D_ID = 201"));
    // Belongs to pupil 2, so it must not appear in the list of pupil 1.
    AddDocument(203, 3, 2, S("ander.pdf"), S("a.pdf"), S(""), "a");
    Manager->SetKast(S("LLDOC"));
    TQumoListView list;
    // An item from before the refresh: a count of 2 and not 3 shows that the list is emptied
    // first.
    list.AddItem(S("oud"));
    EXPECT_TRUE(Manager->RefreshDocumenten(&list));
    ASSERT_EQ(list.ItemCount(), 2);
    EXPECT_EQ(list.ItemCaption(0), S("1"));
    // The caption is a row number from 1; the columns are name, first reference, folder, time of
    // change and description. The time is shown with the day first, so 2024-05-06 becomes
    // 06/05/2024.
    EXPECT_EQ(list.ItemSubItems(0), (QStringList{"rapport.pdf", "RAP", "2024/", "06/05/2024 10:30:00", "Rapport"}));
    EXPECT_EQ(list.ItemCaption(1), S("2"));
    EXPECT_EQ(list.ItemSubItems(1), (QStringList{"foto.png", "", "2025/", "", ""}));
    // Each row carries its document as untyped data, so the cast holds only as long as
    // RefreshDocumenten stores a TDocument there.
    EXPECT_EQ(static_cast<TDocument*>(list.ItemData(1))->GetID(), 202);

    // Without the cabinet the list stays empty.
    Manager->SetKast(S("GEEN"));
    EXPECT_FALSE(Manager->RefreshDocumenten(&list));
    EXPECT_EQ(list.ItemCount(), 0);
}

TEST_F(DocManagerTest, DeletesTheDocumentOfTheNameByTheDeleteSetting)
{
    // InhoudWeg tells whether the contents go as well. The document row itself goes in every case,
    // also when the answer is no.
    struct TCase
    {
        const char* What;
        TDocumentDeleteMode Mode;
        TModalResult Antwoord; // mrNone: no question
        bool InhoudWeg;
    };
    const TCase cases[] = {
        {"asked, yes", TDocumentDeleteMode::Vragen, mrYes, true},
        {"asked, no", TDocumentDeleteMode::Vragen, mrNo, false},
        {"always", TDocumentDeleteMode::Altijd, mrNone, true},
        {"never", TDocumentDeleteMode::Nooit, mrNone, false},
    };
    Manager->SetKast(S("LLDOC"));
    // Each round takes new ids, 301 with 401 up to 304 with 404, because the contents of documents
    // kept in one round stay in the table.
    int id = 300;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        ++id;
        AddDocument(id, 3, 1, S("Weg.pdf"), S("weg.pdf"), S(""), "weg");
        // Shares the original name "weg.pdf" but has another name. It must survive, which shows
        // that a document with a name is not deleted by its original name.
        AddDocument(id + 100, 3, 1, S("blijft.pdf"), S("weg.pdf"), S(""), "blijft");
        DocumentManager().SetDeleteMode(c.Mode);
        // Drops the dialogs of the previous round, so that the count below is that of this round
        // alone.
        Dialogs.Clear();
        if (c.Antwoord != mrNone)
            Dialogs.ExpectQuestion(c.Antwoord, S("Moet het document ook uit de kast verwijderd worden ?"));
        // The name is trimmed and compared without case. The result is true even when the user
        // keeps the contents, since the document row was removed.
        EXPECT_TRUE(Manager->DeleteDocument(S(" WEG.pdf ")));
        EXPECT_EQ(Dialogs.Count(), c.Antwoord != mrNone ? 1 : 0);
        EXPECT_EQ(Rows(S("SELECT D_ID FROM DOCUMENTEN WHERE D_ID IN (%1, %2)").arg(id).arg(id + 100)),
                  QStringList{QString::number(id + 100)});
        EXPECT_EQ(Contents(id), c.InhoudWeg ? QByteArray("(geen inhoud)") : QByteArray("weg"));
        // Removes the surviving row, so that the next round begins with its own two documents
        // only.
        Server.Session()->Exec(S("DELETE FROM DOCUMENTEN WHERE D_ID = %1").arg(id + 100));
    }
    EXPECT_FALSE(Manager->DeleteDocument(S("geen.pdf")));
    EXPECT_EQ(Manager->LastError(), QString());
}

TEST_F(DocManagerTest, ProgramFilesAreNotUpdatedFromTheCabinet)
{
    TFendriDocManager hoofd;
    hoofd.SetFormName(S("TQUMOADMINMAINFORM"));
    // Fails even on the main window's form, where the program cabinet is available, so the refusal
    // does not depend on the screen.
    EXPECT_FALSE(hoofd.DownloadUpdatesFromKast());
    EXPECT_EQ(hoofd.LastError(),
              S("EDocMgr: Bijwerken van programmamodules uit de kast is niet beschikbaar op dit platform"));
    EXPECT_EQ(hoofd.Updateinfo(), QString());
}

// A message handler is a plain function without an object, so the messages it keeps need a place
// both it and the test can reach.
QStringList& Traces()
{
    static QStringList traces;
    return traces;
}

// Keeps only the messages of the document category; others are dropped while it is installed. The
// category can be null and is tested before use.
void KeepTrace(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    if (context.category && QByteArray(context.category) == "qumo.documenten")
        Traces() << message;
}

TEST_F(DocManagerTest, HandlemoduleUnloadsAndLoadsTheModuleOfAFile)
{
    // The form manager is shared, so the module is loaded here to give a known start and
    // everything is cleared at the end.
    FormManager().SetPluginFolder(Testpaths::Path(Testpaths::TestModuleDir));
    ASSERT_TRUE(FormManager().LoadModule(S("qumotestmodule")).IsLoaded());
    // Debug messages pass only when their category is enabled, and the expected traces depend on
    // them.
    QLoggingCategory::setFilterRules(S("qumo.documenten.debug=true"));
    Traces().clear();
    const QtMessageHandler previous = qInstallMessageHandler(KeepTrace);
    const QString file = Testpaths::Path(Testpaths::TestModuleDir, "/libqumotestmodule.so");

    EXPECT_TRUE(Manager->Handlemodule(file, false));
    EXPECT_FALSE(FormManager().ModuleByName(S("qumotestmodule"))->IsLoaded());
    // The module is already unloaded, so nothing happens except a trace saying so.
    EXPECT_FALSE(Manager->Handlemodule(file, false));
    // Loading returns false although it succeeds, so the result does not tell whether the module
    // is there; IsLoaded does.
    EXPECT_FALSE(Manager->Handlemodule(file, true));
    EXPECT_TRUE(FormManager().ModuleByName(S("qumotestmodule"))->IsLoaded());
    // Loading also brings back the form the module registers.
    EXPECT_NE(FormManager().FindFormDef(S("TTestModuleForm")), nullptr);
    // Other files, and modules nobody knows, are left alone.
    EXPECT_FALSE(Manager->Handlemodule(S("qumotestmodule.dll"), false));
    EXPECT_FALSE(Manager->Handlemodule(S("/ergens/onbekend.so"), false));

    // Restored before the traces are compared, so that later messages go to the usual handler
    // again.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    // Five calls leave three traces: the two with a foreign file or an unknown module say nothing.
    EXPECT_EQ(Traces(), (QStringList{"module unloading: qumotestmodule", "module niet geladen qumotestmodule",
                                     "module loading qumotestmodule"}));
    EXPECT_TRUE(FormManager().ModuleByName(S("qumotestmodule"))->IsLoaded());
    FormManager().Clear();
}

} // namespace
