// The organisations behind the schools on the demo school: governing bodies
// with their Dimona credentials, the institution fiche with its checks and
// warnings, the certificate store, school communities and the contact
// persons, driven through the screens' widgets.

#include "Adminprefs.h"
#include "Frmcontact.h"
#include "Frminrichtendemacht.h"
#include "Frminstellingfiche.h"
#include "Frmscholengemeenschap.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Organisatieutils.h"
#include "Pdftext.h"
#include "Typing.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Desktop.h"
#include "jobs/Dimonacredentialjobs.h"
#include "net/Qumoauthcomn.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Dockform.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "Testpaths.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

QString DataFile(const char* name)
{
    return Testpaths::Path(Testpaths::DataDir) + S("/") + S(name);
}

// A file that cannot be opened gives an empty array, the same as an empty file. A test that looks
// for the absence of a text must therefore first check that something was read.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opens fiches from their overview lists, finds widgets by object name and adds code rows that the
// demo data may lack. Tests type into widgets or set dataset fields, post through the form, and
// then read the tables directly to see what was stored.
class OrganisatieTest : public TModuleTest
{
protected:
    // The name is also that of the settings file: the blob key test reads OrganisatieTest.ini from
    // the configuration folder.
    OrganisatieTest() : TModuleTest("OrganisatieTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("schoolorg");
    }

    // The opener and the two file name handlers are set globally, and several of them refer to
    // local variables of a test. They are cleared here so that none is called after those
    // variables are gone.
    void TearDown() override
    {
        Desktop::SetOpener({});
        Qumodlg::SetOpenFileNameHandler({});
        Qumodlg::SetSaveFileNameHandler({});
        TModuleTest::TearDown();
    }

    // Looks a widget up by type and object name. It uses EXPECT because the ASSERT macros of gtest
    // need a function that returns void; after a failed look-up the caller therefore still
    // receives null.
    template <class T>
    T* Field(QWidget* form, const char* name)
    {
        auto* widget = form->findChild<T*>(S(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // The id of the main-structure code row, made when missing.
    qint64 Hoofdstructuur(const char* code)
    {
        // MIN over no rows gives one NULL value and not an empty result, so isNull tells whether
        // the code exists.
        QVariant id = Value(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '%1'").arg(S(code)));
        if (id.isNull()) {
            Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) "
                   "SELECT MAX(P_ID) + 1, 'HOOF', '%1', 'Hoofdstructuur %1' FROM PARMTAB")
                     .arg(S(code)));
            id = Value(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '%1'").arg(S(code)));
            // The new row was written straight into the table, so cached copies of code tables are
            // dropped; a form opened later can then find the code.
            TQumoCachedClientDataSet::ClearCaches();
        }
        return id.toLongLong();
    }

    // The id of an institution's contact type, made when missing.
    qint64 ContactType(int instelling, const char* code)
    {
        // The same query runs before and after the insert. The first run tells whether the type is
        // missing, the second returns its id in either case.
        const QString sql =
            S("SELECT MIN(IP_ID) FROM INSTELLINGPARMTAB WHERE IP_INSTELLING_FK = %1 AND IP_TYPE = 'TPCP' AND IP_CODE = '%2'")
                .arg(instelling)
                .arg(S(code));
        if (Value(sql).isNull())
            Exec(S("INSERT INTO INSTELLINGPARMTAB (IP_ID, IP_INSTELLING_FK, IP_TYPE, IP_CODE, IP_OMSCHRIJVING) "
                   "SELECT MAX(IP_ID) + 1, %1, 'TPCP', '%2', '%2' FROM INSTELLINGPARMTAB")
                     .arg(instelling)
                     .arg(S(code)));
        return Value(sql).toLongLong();
    }

    // Goes through the overview list, so the fiche opens on the row that the list is on.
    TISFicheForm* OpenFiche(int isID)
    {
        return OpenFromList<TISFicheForm>("TISOverzichtForm", "IS_ID", isID);
    }
};

// --- links and the stored form of certificates

TEST_F(OrganisatieTest, WebAddressesKeepTheirSchemeAndCase)
{
    const struct
    {
        const char* Typed;
        const char* Opened;
    } cases[] = {
        {"https://www.Zonnedal.be/Inschrijven", "https://www.Zonnedal.be/Inschrijven"},
        {"HTTP://WWW.ZONNEDAL.BE", "HTTP://WWW.ZONNEDAL.BE"},
        {"www.Zonnedal.be/Pad", "http://www.Zonnedal.be/Pad"},
        {"Https://x.be", "Https://x.be"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Organisatieutils::WebAddress(S(c.Typed)), S(c.Opened)) << c.Typed;

    QStringList opened;
    // Collects the addresses in place of starting a browser or mail program, and returns true to
    // report that opening worked.
    Desktop::SetOpener([&opened](const QString& url) {
        opened << url;
        return true;
    });
    Organisatieutils::OpenWeb(S("www.zonnedal.be/Inschrijven/Pad"));
    // A text that is no mail address must open nothing: three calls are made, and the list below
    // holds two entries.
    Organisatieutils::OpenMail(S("geen adres"));
    Organisatieutils::OpenMail(S("info@zonnedal.be"));
    EXPECT_EQ(opened, (QStringList{S("http://www.zonnedal.be/Inschrijven/Pad"), S("mailto:info@zonnedal.be")}));
}

TEST_F(OrganisatieTest, TheBlobFormIsXorWithTheKeyInLowerCaseHex)
{
    const QByteArray key = "0123456789abcdef";
    // "A" (0x41) xor "0" (0x30) = 0x71; "b" (0x62) xor "1" (0x31) = 0x53.
    EXPECT_EQ(Organisatieutils::ScrambleBlob(S("Ab"), key), QByteArray("7153"));
    EXPECT_EQ(Organisatieutils::UnscrambleBlob("7153", key), S("Ab"));
    // The key repeats after 16 characters.
    const QString text = S("x").repeated(17);
    // Characters 0 and 16 both meet the first key character: "x" (0x78) xor "0" (0x30) is 0x48.
    // Two hex digits stand for one byte, so the second "48" starts at position 32.
    const QByteArray stored = Organisatieutils::ScrambleBlob(text, key);
    EXPECT_EQ(stored.mid(32, 2), stored.mid(0, 2));
    // Three digits do not make whole bytes, and "zz" on the next line is not hexadecimal. Both
    // must raise an error and not return half a text.
    EXPECT_THROW(Organisatieutils::UnscrambleBlob("715", key), std::exception);
    EXPECT_THROW(Organisatieutils::UnscrambleBlob("zz", key), std::exception);
}

TEST_F(OrganisatieTest, TheBlobKeyIsASealedSettingOfSixteenHexDigits)
{
    // The settings start without a key in this test, so the refusal is checked before SetBlobKey
    // is called.
    EXPECT_FALSE(Organisatieutils::HasBlobKey());
    try {
        Organisatieutils::BlobKey();
        ADD_FAILURE() << "no key, no blobs";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(S("De sleutel voor certificaten is niet ingesteld")));
    }
    // A key of the wrong length is refused when it is set, so it does not get as far as being used
    // on a certificate.
    EXPECT_THROW(Organisatieutils::SetBlobKey(S("kort")), std::exception);
    Organisatieutils::SetBlobKey(S("00112233445566aa"));
    EXPECT_EQ(Organisatieutils::BlobKey(), QByteArray("00112233445566aa"));
    // The settings file never holds the key in the clear.
    const QByteArray ini = ReadAll(FConfig.path() + S("/OrganisatieTest.ini"));
    // ReadAll also returns nothing for a missing file, and the check below would then pass without
    // having looked at any settings.
    EXPECT_FALSE(ini.isEmpty());
    EXPECT_FALSE(ini.contains("00112233445566aa"));
}

TEST_F(OrganisatieTest, CertificatesReadInAndWrittenBackAreTheSameBytes)
{
    auto* fiche = OpenFiche(2);
    ASSERT_NE(fiche, nullptr);
    // Without the deployment's key the dialog refuses.
    EXPECT_THROW(Frminrichtendemacht::ShowCertificaten(*fiche, TCertificaatDialogType::cdtDiscimus, 2), std::exception);
    Organisatieutils::SetBlobKey(S("0123456789abcdef"));

    struct TCase
    {
        TCertificaatDialogType Type;
        const char* Certificate;
        const char* Key;
        const char* Table;
    };
    // The MAGDA case pairs the certificate of one environment with the private key of the other,
    // so two independent fields of that row are covered.
    const TCase cases[] = {
        {TCertificaatDialogType::cdtDiscimus, "IS_CERTIFICAAT", "IS_PRIVATEKEY", "INSTELLING WHERE IS_ID = 2"},
        {TCertificaatDialogType::cdtMAGDA, "MAA_CERTIFICAATPROD", "MAA_PRIVATEKEYTEST", "MAGDAAANSLUITING WHERE MAA_INSTELLING_FK = 2"},
    };
    // The Discimus fields are part of the institution's row, but MAGDA has a table of its own,
    // which needs a row for institution 2 before the dialog can store into it.
    Exec(S("INSERT INTO MAGDAAANSLUITING (MAA_ID, MAA_INSTELLING_FK) VALUES (50, 2)"));
    int n = 0;
    for (const TCase& c : cases) {
        {
            // The inner block destroys this dialog before the table is read, and the part further
            // down works with a new one. What is written to disk there has thus come back from the
            // database.
            TCertificaatDialog dialog(fiche, c.Type);
            dialog.SetConnection(fiche->GetConnection());
            // The query is bound to the institution by hand here; the parameter must be set before
            // the dataset is opened.
            dialog.CertificaatDataSet()->ParamByName(S("IS_ID"))->SetValue(2);
            dialog.CertificaatDataSet()->Open();
            EXPECT_EQ(dialog.Caption(), S(c.Type == TCertificaatDialogType::cdtDiscimus
                                              ? "Certificaat en private key"
                                              : "Certificaten en private keys MAGDA"));
            QString file = DataFile("voorbeeld.crt");
            // The handler refers to the variable and holds no copy, so giving file another value
            // below changes what the next button reads.
            Qumodlg::SetOpenFileNameHandler([&file](const QString&, const QString&, const QString&) { return file; });
            // The button names are built from the field name: "BInlezen" and "IS_CERTIFICAAT" give
            // BInlezenIS_CERTIFICAAT. Renaming a field or a button breaks this look-up.
            Field<QPushButton>(&dialog, qPrintable(S("BInlezen") + S(c.Certificate)))->click();
            file = DataFile("voorbeeld.key");
            Field<QPushButton>(&dialog, qPrintable(S("BInlezen") + S(c.Key)))->click();
            Field<QPushButton>(&dialog, "BBewaren")->click();
        }
        const QByteArray stored =
            Value(S("SELECT %1 FROM %2").arg(S(c.Certificate), S(c.Table))).toByteArray();
        const QByteArray original = ReadAll(DataFile("voorbeeld.crt"));
        // Each byte is stored as two hex digits, so the stored form is exactly twice as long as
        // the file.
        EXPECT_EQ(stored.size(), original.size() * 2);
        EXPECT_TRUE(QRegularExpression(S("^[0-9a-f]+$")).match(QString::fromLatin1(stored)).hasMatch());
        EXPECT_FALSE(stored.contains("CERTIFICATE"));

        // Read again and written to disk: the same bytes.
        TCertificaatDialog dialog(fiche, c.Type);
        dialog.SetConnection(fiche->GetConnection());
        dialog.CertificaatDataSet()->ParamByName(S("IS_ID"))->SetValue(2);
        dialog.CertificaatDataSet()->Open();
        for (const char* field : {c.Certificate, c.Key}) {
            // The counter runs on over both cases, so the files are terug1 to terug4 and none
            // overwrites another.
            const QString out = FConfig.path() + S("/terug%1").arg(++n);
            Qumodlg::SetSaveFileNameHandler([&out](const QString&, const QString&, const QString&) { return out; });
            Field<QPushButton>(&dialog, qPrintable(S("BNaarSchijf") + S(field)))->click();
            const bool isKey = QString::fromLatin1(field).contains(S("PRIVATEKEY"));
            // The handler returns a name without an extension and the dialog adds .crt or .key to
            // it. For IS_PRIVATEKEY in the first case the file is terug2.key.
            EXPECT_EQ(ReadAll(out + S(isKey ? ".key" : ".crt")),
                      ReadAll(DataFile(isKey ? "voorbeeld.key" : "voorbeeld.crt")))
                << field;
        }
        Field<QPushButton>(&dialog, "BSluiten")->click();
    }
}

TEST_F(OrganisatieTest, LogoNamesLoseOneLeadingBackslashAndLiveUnderThePhotoFolder)
{
    // Has to be set before the paths are worked out, because relative names are placed under this
    // folder.
    Adminprefs::FotoMap() = FConfig.path() + S("/fotos/");
    const struct
    {
        const char* Name;
        QString Path;
    } cases[] = {{"", QString()},
                 {"\\logo.png", FConfig.path() + S("/fotos/logo.png")},
                 {"\\\\server\\logo.png", FConfig.path() + S("/fotos/\\\\server\\logo.png")},
                 {"\\a", FConfig.path() + S("/fotos/\\a")},
                 {"/tmp/logo.png", S("/tmp/logo.png")},
                 {"sub/logo.png", FConfig.path() + S("/fotos/sub/logo.png")}};
    // One leading backslash is dropped from \logo.png. A name with two of them keeps both, and the
    // two-character name \a keeps its one. A path that starts with a slash stays as it is, and an
    // empty name gives an empty path.
    for (const auto& c : cases)
        EXPECT_EQ(Organisatieutils::LogoPath(S(c.Name)), c.Path) << c.Name;

    QDir().mkpath(Adminprefs::FotoMap());
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(Adminprefs::FotoMap() + S("logo.png")));
    // The logo exists under the photo folder once its backslash is dropped; the stamp names a file
    // that was not made. One fiche thus shows both outcomes.
    Exec(S("UPDATE INSTELLING SET IS_LOGO = '\\logo.png', IS_STEMPEL = 'ontbreekt.png' WHERE IS_ID = 2"));
    auto* fiche = OpenFiche(2);
    ASSERT_NE(fiche, nullptr);
    fiche->Pages->setCurrentWidget(fiche->findChild<QTabWidget*>(S("PCExtra")));
    // isHidden is used because the fiche itself is not shown here: isVisible would be false for
    // both labels and tell nothing about the images.
    EXPECT_FALSE(Field<QLabel>(fiche, "ILogo")->isHidden());
    EXPECT_TRUE(Field<QLabel>(fiche, "IStempel")->isHidden());
}

// --- governing bodies

TEST_F(OrganisatieTest, EnterpriseNumbersAreEmptyOrTenDigits)
{
    const struct
    {
        const char* Value;
        bool Accepted;
    } cases[] = {{"012345678", false}, {"0123456789", true}, {"", true}, {"01234567890", false}, {"9999999999", true},
                 {"01234A6789", false}};
    // The check returns a message, and an empty message means that the number is accepted. Nine
    // and eleven digits are refused, and so is "01234A6789", which has the right length but holds
    // a letter.
    for (const auto& c : cases)
        EXPECT_EQ(Organisatieutils::CheckBedrijfsnummer(S(c.Value)).isEmpty(), c.Accepted) << c.Value;

    auto* fiche = OpenFromList<TIMFicheForm>("TIMOverzichtForm", "IM_ID", 1);
    ASSERT_NE(fiche, nullptr);
    auto* nummer = Field<QLineEdit>(fiche, "EDOndernemingsnummer");
    ASSERT_TRUE(fiche->EditRecord());
    Typing::Type(nummer, S("012345678"));
    // The message comes while the number is being entered, before anything is posted.
    EXPECT_EQ(FDialogs.Last().Text, S("Het bedrijfsnummer moeten 10 numerieke karakters zijn"));
    Typing::Type(nummer, S("0123456789"));
    ASSERT_TRUE(fiche->PostRecord());
    EXPECT_EQ(Value(S("SELECT IM_ONDERNEMINGSNUMMER FROM INRICHTENDEMACHT WHERE IM_ID = 1")).toString(), S("0123456789"));
    ASSERT_TRUE(fiche->EditRecord());
    Typing::Type(nummer, QString());
    ASSERT_TRUE(fiche->PostRecord());
    // COALESCE makes NULL and an empty text equal, so the test does not depend on which of them is
    // stored for a cleared number.
    EXPECT_EQ(Value(S("SELECT COALESCE(IM_ONDERNEMINGSNUMMER, '') FROM INRICHTENDEMACHT WHERE IM_ID = 1")).toString(),
              QString());

    // A number with other characters, stored by another program, is refused
    // when the body is saved.
    Exec(S("UPDATE INRICHTENDEMACHT SET IM_ONDERNEMINGSNUMMER = 'BE04123456' WHERE IM_ID = 1"));
    // Brings the value just written by SQL into the open fiche; without it the form would still
    // hold the cleared number.
    fiche->CDSIMFiche->Refresh();
    FDialogs.Clear();
    ASSERT_TRUE(fiche->EditRecord());
    // Another field is changed on purpose, so the refusal comes from the check at saving and not
    // from typing in the number. "BE04123456" has ten characters, so its letters are what is
    // refused, not its length.
    Typing::Type(Field<QLineEdit>(fiche, "EDNaamGebruiker"), S("Zonnedal"));
    EXPECT_FALSE(fiche->PostRecord());
    EXPECT_EQ(FDialogs.Last().Text, S("Een ondernemingsnummer kan alleen uit numerieke karakters bestaan.\r\nHet "
                                      "ondernemingsnummer BE04123456 bevat niet-numerieke karakters."));
    // The refused record is still being edited and is abandoned here, so no unsaved change is left
    // on the fiche.
    fiche->CancelRecord();
    FDialogs.Clear();
}

TEST_F(OrganisatieTest, AGoverningBodyIsSavedAndTheUnknownOneStaysHidden)
{
    // The unknown body is the row with id 0. The test adds it so that there is something for the
    // list's filter to hide.
    Exec(S("INSERT INTO INRICHTENDEMACHT (IM_ID, IM_CODE, IM_NAAMOFFICIEEL, IM_FLAGS) VALUES (0, '?', 'Onbekend', 0)"));
    auto* lijst = dynamic_cast<TIMOverzichtForm*>(Mgrdock::NewQumoForm(nullptr, S("TIMOverzichtForm")));
    ASSERT_NE(lijst, nullptr);
    EXPECT_FALSE(lijst->CDSBrowse()->Locate(S("IM_ID"), 0));
    // Switches the named filter off, after which the same Locate succeeds. This shows that the row
    // was hidden and not missing.
    lijst->SetNamedFilter(S("Geen onbekende inrichtende macht"), false);
    EXPECT_TRUE(lijst->CDSBrowse()->Locate(S("IM_ID"), 0));
    // The fiche follows the list's data source, which the Locate above has left on row 0.
    auto* onbekend = dynamic_cast<TIMFicheForm*>(Mgrdock::NewQumoForm(lijst, S("TIMFicheForm"), lijst->MainDataSource()));
    ASSERT_NE(onbekend, nullptr);
    EXPECT_FALSE(onbekend->CanEdit());
    EXPECT_FALSE(onbekend->CanDelete());

    auto* fiche = OpenFromList<TIMFicheForm>("TIMOverzichtForm", "IM_ID", 1);
    ASSERT_NE(fiche, nullptr);
    EXPECT_TRUE(fiche->CanEdit());
    ASSERT_TRUE(fiche->EditRecord());
    Typing::Type(Field<QLineEdit>(fiche, "EDNaamGebruiker"), S("Zonnedal scholen"));
    // A postal number brings its municipality.
    Typing::Type(Field<QLineEdit>(fiche, "EDPostnummer"), S("9300"));
    ASSERT_TRUE(fiche->PostRecord()) << FDialogs.Last().Text.toStdString();
    // The municipality was not typed; Aalst was filled in from the postal number 9300.
    EXPECT_EQ(Rows(S("SELECT IM_NAAMGEBRUIKER, IM_POSTNUMMER, IM_GEMEENTE FROM INRICHTENDEMACHT WHERE IM_ID = 1")),
              QStringList{S("Zonnedal scholen|9300|Aalst")});
    // A new body starts without flags.
    ASSERT_TRUE(fiche->InsertRecord());
    EXPECT_EQ(fiche->CDSIMFiche->FieldByName(S("IM_FLAGS"))->AsInteger(), 0);
    fiche->CancelRecord();
}

TEST_F(OrganisatieTest, TheGoverningBodyLookUpOpensItsFicheOnTheBodyAndShowsTheChangeOnReturn)
{
    TISFicheForm* fiche = OpenFiche(1);
    ASSERT_NE(fiche, nullptr);
    fiche->show();
    auto* im = Field<TQumoLookupEdit>(fiche, "LEInrichtendeMacht");
    ASSERT_EQ(im->GetLookupID(), 1);
    EXPECT_EQ(im->Text(), S("SGZ"));
    ASSERT_FALSE(im->RecordButton()->isHidden());

    // Starts at -1, which is no id, so the check below fails if the modal window never opened.
    qint64 shown = -1;
    // Must be registered before the click, because the click returns only after the modal window
    // is closed. The close at the end of the handler is what lets the test continue.
    Modaldialogs::OnModalWindow<TIMFicheForm>([&](TIMFicheForm& body) {
        shown = body.CDSIMFiche->FieldByName(S("IM_ID"))->AsLargeInt();
        if (body.EditRecord()) {
            Typing::Type(Field<QLineEdit>(&body, "EDCode"), S("SGZ2"));
            EXPECT_TRUE(body.PostRecord()) << FDialogs.Last().Text.toStdString();
        }
        body.close();
    });
    im->RecordButton()->click();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Rows(S("SELECT IM_CODE FROM INRICHTENDEMACHT WHERE IM_ID = 1")), QStringList{S("SGZ2")});
    // The look-up must show the new code without the institution fiche being reopened.
    EXPECT_EQ(im->Text(), S("SGZ2"));
    // Changing the body through its own fiche may not put the institution's record into edit mode.
    EXPECT_EQ(fiche->CDSISFiche->State(), dsBrowse);

    // A code of the institution opens the code screen on that institution.
    bool opIS = false;
    Modaldialogs::OnModalWindow<TQumoDBForm>([&](TQumoDBForm& codes) {
        EXPECT_EQ(codes.ClassName(), S("TISParamsForm"));
        // Looks for the dataset by name among those of the code screen and checks that it is open
        // on institution 1. The flag stays false if the window did not open or has no such
        // dataset.
        for (TQumoClientDataSet* types : codes.ClientDataSets())
            if (types->Name() == S("CDSParamDescr"))
                opIS = types->Active() && types->ParamByName(S("IS_ID"))->AsInteger() == 1;
        codes.close();
    });
    Field<TQumoLookupEdit>(fiche, "LEBankrekening")->RecordButton()->click();
    EXPECT_TRUE(opIS);

    // The official school table has no screen in this program yet: its
    // look-up offers none.
    EXPECT_TRUE(Field<TQumoLookupEdit>(fiche, "LESchool")->RecordButton()->isHidden());
}

TEST_F(OrganisatieTest, UploadingTheDimonaCredentialsLeavesNoKeyOnTheScreenOrInTheDatabase)
{
    auto* fiche = OpenFromList<TIMFicheForm>("TIMOverzichtForm", "IM_ID", 1);
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->DimonaState(), S("Geen dimona credentials gevonden"));
    auto* upload = Field<QPushButton>(fiche, "BUploaden");
    // The button needs both parts: it is off with nothing filled in, still off with the client id
    // alone, and on once the key file is loaded.
    EXPECT_FALSE(upload->isEnabled());
    const QString key = QString::fromLatin1(ReadAll(DataFile("voorbeeld.key")));
    Typing::Type(Field<QLineEdit>(fiche, "EDClientID"), S("client-4711"));
    EXPECT_FALSE(upload->isEnabled());
    // Loads the key without a file dialog; the memo must then show the text of the file unchanged.
    fiche->LoadKeyFile(DataFile("voorbeeld.key"));
    EXPECT_EQ(Field<QPlainTextEdit>(fiche, "MPrivateKey")->toPlainText(), key);
    ASSERT_TRUE(upload->isEnabled());
    upload->click();

    EXPECT_EQ(FDialogs.Last().Text, S("Client ID en private key succesvol opgeslagen."));
    EXPECT_TRUE(Field<QLineEdit>(fiche, "EDClientID")->text().isEmpty());
    EXPECT_TRUE(Field<QPlainTextEdit>(fiche, "MPrivateKey")->toPlainText().isEmpty());
    EXPECT_EQ(fiche->DimonaState(), S("Dimona credentials geüpload"));
    // The upload stores the client id in the body's row and sets a flag there: IM_FLAGS reads 4
    // afterwards.
    EXPECT_EQ(Rows(S("SELECT IM_FLAGS, IM_DIMONACLIENTIDOAUTH FROM INRICHTENDEMACHT WHERE IM_ID = 1")),
              QStringList{S("4|client-4711")});
    // The job's rows are gone.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 10015")).toInt(), 0);

    // The key is in the server's file data, sealed for the server alone.
    const QString name = S("Dimona_") + FDM->DatabaseName() + S("_SGZ.dat");
    const QByteArray stored = Value(S("SELECT FD_DATA FROM FILEDATA WHERE FD_NAAM = '%1'").arg(name)).toByteArray();
    // An empty value would pass the check for "PRIVATE KEY" below without proving anything, so the
    // test stops here if the file data is missing.
    ASSERT_FALSE(stored.isEmpty()) << name.toStdString();
    EXPECT_FALSE(stored.contains("PRIVATE KEY"));
    // Decrypting with the server's private key must give back the exact text of the file, which
    // shows that the stored data is the complete key and not just something unreadable.
    EXPECT_EQ(TQumoAuthComn::DecryptMessage(QString::fromLatin1(stored),
                                            Dimonacredentialjobs::PrivateKey(*FServer.Session())),
              key);
    // No text of the database holds the key or the server's private key in
    // the clear.
    const QString body = key.section(QLatin1Char('\n'), 1, 1);
    // Covers the three places that the upload touches: the file data, the server's own key and the
    // memo of the job rows.
    for (const char* sql : {"SELECT COUNT(*) FROM FILEDATA WHERE CAST(FD_DATA AS TEXT) LIKE '%PRIVATE KEY%'",
                            "SELECT COUNT(*) FROM SERVERSLEUTEL WHERE SSL_PRIVATEKEY LIKE '%PRIVATE KEY%'",
                            "SELECT COUNT(*) FROM JOBDATA WHERE J_MEMO LIKE '%PRIVATE KEY%'"})
        EXPECT_EQ(Value(S(sql)).toInt(), 0) << sql;
    // Looks for the key text itself, without its header line. Only %1 is a marker, so '%%1%'
    // becomes a percent sign, the first 20 characters of the key's second line and another percent
    // sign: a LIKE for that text anywhere in the column.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INRICHTENDEMACHT WHERE IM_DIMONACLIENTIDOAUTH LIKE '%%1%'").arg(body.left(20)))
                  .toInt(),
              0);
}

TEST_F(OrganisatieTest, TheCredentialJobNeedsTheFichesEditRight)
{
    // This user has a right of level 1 on the fiche, which the job must find too low.
    FServer.CreateUser(S("lezer"), {{S("TIMFicheForm"), 1}});
    auto connection = FServer.Login(S("lezer"));
    try {
        // Calls the server directly, without the form. A disabled button on the fiche is therefore
        // not enough to pass; the job itself has to refuse.
        connection->Server().PrepareJob(Dimonacredentialjobs::JobDimonaCredentials, 9001, QVariant(0));
        ADD_FAILURE() << "a reader prepared job 10015";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(S("rechten"), Qt::CaseInsensitive)) << e.what();
    }
}

// --- the institution fiche

TEST_F(OrganisatieTest, AnInstitutionIsSavedIntoItsOwnRowAndItsSchoolEntry)
{
    auto* fiche = OpenFiche(1);
    ASSERT_NE(fiche, nullptr);
    ASSERT_TRUE(fiche->EditRecord());
    Typing::Type(Field<QLineEdit>(fiche, "EDNaamGebruiker"), S("Zonnebloem"));
    Typing::Type(Field<QLineEdit>(fiche, "EDTelefoon"), S("09 111 22 33"));
    ASSERT_TRUE(fiche->PostRecord()) << FDialogs.Last().Text.toStdString();
    // One save writes two tables: the user's name goes into INSTELLING and the telephone number
    // into the linked SCHOOL row.
    EXPECT_EQ(Value(S("SELECT IS_NAAMGEBRUIKER FROM INSTELLING WHERE IS_ID = 1")).toString(), S("Zonnebloem"));
    EXPECT_EQ(Value(S("SELECT SC_TELEFOON FROM SCHOOL WHERE SC_ID = 1")).toString(), S("09 111 22 33"));
    FDialogs.Clear();

    // The unknown institution is hidden and no institution to change.
    auto* lijst = dynamic_cast<TBrowseBasisForm*>(Mgrdock::NewQumoForm(nullptr, S("TISOverzichtForm")));
    ASSERT_NE(lijst, nullptr);
    EXPECT_FALSE(lijst->CDSBrowse()->Locate(S("IS_ID"), 0));
    // With the filter off the institution with id 0 can be found, and the fiche opened on it must
    // still refuse editing and deleting.
    lijst->SetNamedFilter(S("Geen onbekende instelling"), false);
    ASSERT_TRUE(lijst->CDSBrowse()->Locate(S("IS_ID"), 0));
    auto* onbekend = dynamic_cast<TISFicheForm*>(Mgrdock::NewQumoForm(lijst, S("TISFicheForm"), lijst->MainDataSource()));
    ASSERT_NE(onbekend, nullptr);
    EXPECT_FALSE(onbekend->CanEdit());
    EXPECT_FALSE(onbekend->CanDelete());
}

TEST_F(OrganisatieTest, ChecksBeforeSavingAnInstitutionRunInOrder)
{
    // Structure 111 allows Discimus, as the accepted case with a school number shows, so the
    // refusals below come from the check under test.
    Exec(S("UPDATE SCHOOL SET SC_HOOFDSTRUCTUUR_FKP = %1 WHERE SC_ID = 1").arg(Hoofdstructuur("111")));
    // The flags are bits of IS_FLAGS. Bits 11 and 16 together are refused while bit 11 alone
    // passes. Bit 0 with bit 18, which is 262145, needs a school for Discimus. A GUID is accepted
    // with or without braces and in either case of letters.
    const struct
    {
        const char* Name;
        int Flags;
        bool DiscimusSchool;
        const char* Guid;
        const char* Refusal;
    } cases[] = {
        {"Lesverdeling en Mijn groepen", (1 << 11) | (1 << 16), false, "",
         "Gelieve slechts 1 bron te kiezen voor de groepen in het puntenboekje."},
        {"Lesverdeling alleen", 1 << 11, false, "", nullptr},
        {"virtueel met Discimus zonder nummer", 1 | (1 << 18), false, "",
         "Gelieve een instellingsnummer voor de communicatie met Discimus \r\nte kiezen op tabblad Extra - "
         "Inschrijvingsregister virtuele instelling."},
        {"virtueel met Discimus en nummer", 1 | (1 << 18), true, "", nullptr},
        {"GUID zonder accolades", 0, false, "3f2504e0-4f89-11d3-9a0c-0305e82c3301", nullptr},
        {"GUID met accolades", 0, false, "{3F2504E0-4F89-11D3-9A0C-0305E82C3302}", nullptr},
        {"geen GUID", 0, false, "geen-guid", "geen-guid is geen geldige Diddit GUID"},
    };
    for (const auto& c : cases) {
        // Puts the row back to a neutral state, since accepted cases store their flags, school and
        // GUID in the same institution.
        Exec(S("UPDATE INSTELLING SET IS_FLAGS = 0, IS_DISCIMUSSCHOOL_FK = NULL, IS_DIDDITGUID = NULL WHERE IS_ID = 1"));
        auto* fiche = OpenFiche(1);
        ASSERT_NE(fiche, nullptr);
        FDialogs.Clear();
        ASSERT_TRUE(fiche->EditRecord());
        TDataSet& ds = *fiche->CDSISFiche;
        // Set on the dataset and not through check boxes, so that combinations can be tried which
        // the screen may make hard to reach.
        ds.FieldByName(S("IS_FLAGS"))->SetAsInteger(c.Flags);
        if (c.DiscimusSchool)
            ds.FieldByName(S("IS_DISCIMUSSCHOOL_FK"))->SetAsInteger(2);
        if (*c.Guid)
            ds.FieldByName(S("IS_DIDDITGUID"))->SetAsString(S(c.Guid));
        const bool posted = fiche->PostRecord();
        EXPECT_EQ(posted, c.Refusal == nullptr) << c.Name;
        if (c.Refusal) {
            // Searches all the dialogs and not just the last, so another message shown at the same
            // save does not disturb the check.
            EXPECT_TRUE(FDialogs.Texts().contains(S(c.Refusal))) << c.Name << ": " << FDialogs.Texts().join(S(" / ")).toStdString();
            // A refused record must stay open with its values, so that the user can correct it.
            // The test then has to cancel it before the form is deleted.
            EXPECT_NE(ds.State(), dsBrowse) << c.Name;
            fiche->CancelRecord();
        } else if (*c.Guid) {
            // Stored as typed.
            EXPECT_EQ(Value(S("SELECT IS_DIDDITGUID FROM INSTELLING WHERE IS_ID = 1")).toString(), S(c.Guid));
        }
        delete fiche;
    }
    FDialogs.Clear();
}

TEST_F(OrganisatieTest, DiscimusNeedsAnAllowedMainStructureAndStaysOnOnceSaved)
{
    // Structure 416 is one in which Discimus may not be switched on; 211, used further down, is
    // one in which it may.
    Exec(S("UPDATE SCHOOL SET SC_HOOFDSTRUCTUUR_FKP = %1 WHERE SC_ID = 1").arg(Hoofdstructuur("416")));
    auto* fiche = OpenFiche(1);
    ASSERT_NE(fiche, nullptr);
    ASSERT_TRUE(fiche->EditRecord());
    fiche->CDSISFiche->FieldByName(S("IS_FLAGS"))->SetAsInteger(1 << 18);
    EXPECT_FALSE(fiche->PostRecord());
    EXPECT_TRUE(FDialogs.Texts().contains(S("Discimus / Davinci communicatie activeren mag niet in deze hoofdstructuur")));
    fiche->CancelRecord();
    // The structure is changed in the table below, so the second half starts from a new fiche that
    // reads it.
    delete fiche;

    Exec(S("UPDATE SCHOOL SET SC_HOOFDSTRUCTUUR_FKP = %1 WHERE SC_ID = 1").arg(Hoofdstructuur("211")));
    fiche = OpenFiche(1);
    ASSERT_TRUE(fiche->EditRecord());
    fiche->CDSISFiche->FieldByName(S("IS_FLAGS"))->SetAsInteger(1 << 18);
    ASSERT_TRUE(fiche->PostRecord());
    auto* box = Field<QCheckBox>(fiche, "CBIS_FLAGS_18");
    // Once the flag is saved, the check box is off limits on the screen.
    EXPECT_FALSE(box->isEnabled());
    ASSERT_TRUE(fiche->EditRecord());
    // Clears the flag on the dataset, past the disabled check box. The save itself succeeds, yet
    // bit 18 is still in the table afterwards: it is kept without an error.
    fiche->CDSISFiche->FieldByName(S("IS_FLAGS"))->SetAsInteger(0);
    ASSERT_TRUE(fiche->PostRecord());
    EXPECT_EQ(Value(S("SELECT IS_FLAGS FROM INSTELLING WHERE IS_ID = 1")).toInt(), 1 << 18);
    FDialogs.Clear();
}

TEST_F(OrganisatieTest, WorkstationsOutsideTheirRangeAreWarnedAfterSaving)
{
    const char* warning = "Een opgegeven werkstation wordt niet ondersteund";
    // For each structure with a limit there is a number that passes and one that is warned about:
    // 12 passes and 13 does not for 111, while 12 is too low or otherwise out of range for 121,
    // where 14 passes. For 317 even 99 gives no warning.
    const struct
    {
        const char* Structuur;
        const char* Werkstation;
        bool Warned;
    } cases[] = {{"111", "13", true}, {"111", "12", false}, {"121", "12", true}, {"121", "14", false},
                 {"311", "39", true}, {"311", "15", false}, {"416", "42", false}, {"416", "44", true},
                 {"317", "99", false}};
    for (const auto& c : cases) {
        const qint64 hs = Hoofdstructuur(c.Structuur);
        // The same structure is made both the official one and, below, the only organised one.
        // This keeps the message about a structure that is not organised out of the dialogs.
        Exec(S("UPDATE SCHOOL SET SC_HOOFDSTRUCTUUR_FKP = %1 WHERE SC_ID = 1").arg(hs));
        Exec(S("DELETE FROM INSTELLINGHOOF WHERE IH_INSTELLING_FK = 1"));
        Exec(S("INSERT INTO INSTELLINGHOOF (IH_ID, IH_INSTELLING_FK, IH_HOOFDSTRUCTUUR_FKP) VALUES (900, 1, %1)").arg(hs));
        auto* fiche = OpenFiche(1);
        ASSERT_NE(fiche, nullptr);
        FDialogs.Clear();
        ASSERT_TRUE(fiche->EditRecord());
        Typing::Type(Field<QLineEdit>(fiche, "EDWerkstation1"), S(c.Werkstation));
        // The warning does not block: the save must succeed in every case, and the number is read
        // back from the table below even when it was warned about.
        ASSERT_TRUE(fiche->PostRecord()) << c.Structuur << " " << FDialogs.Texts().join(S(" / ")).toStdString();
        const bool warned = FDialogs.Texts().join(S("\n")).contains(S(warning));
        EXPECT_EQ(warned, c.Warned) << c.Structuur << " " << c.Werkstation;
        // The organised structure matches: no warning about it.
        EXPECT_FALSE(FDialogs.Texts().contains(S("De Officiele hoofdstructuur wordt niet ingericht.")));
        EXPECT_EQ(Value(S("SELECT IS_WERKSTATION1 FROM INSTELLING WHERE IS_ID = 1")).toString(), S(c.Werkstation));
        // The next case changes the school's structure in the table, so it has to start from a new
        // fiche.
        delete fiche;
    }
    FDialogs.Clear();
}

TEST_F(OrganisatieTest, TheMainStructureListFollowsTheOfficialStructure)
{
    const qint64 lager = Hoofdstructuur("211");
    const qint64 secundair = Hoofdstructuur("311");
    Hoofdstructuur("111");
    // With no organised structures at all, the official structure 211 is certain to be missing
    // from the list, which is what the warning needs.
    Exec(S("DELETE FROM INSTELLINGHOOF"));
    Exec(S("UPDATE SCHOOL SET SC_HOOFDSTRUCTUUR_FKP = %1 WHERE SC_ID = 1").arg(lager));
    auto* fiche = OpenFiche(1);
    ASSERT_NE(fiche, nullptr);
    EXPECT_TRUE(fiche->LBHoofdStruct->isEnabled());
    // A structure not organised is warned about after saving.
    ASSERT_TRUE(fiche->EditRecord());
    // Any change will do; the comment is edited so that there is something to save without
    // touching the structures.
    Typing::Type(Field<QLineEdit>(fiche, "EDCommentaar"), S("nazien"));
    ASSERT_TRUE(fiche->PostRecord());
    EXPECT_TRUE(FDialogs.Texts().contains(S("De Officiele hoofdstructuur wordt niet ingericht.")));
    FDialogs.Clear();

    // A secondary structure becomes the only one organised.
    ASSERT_TRUE(fiche->EditRecord());
    fiche->CDSISFiche->FieldByName(S("SC_HOOFDSTRUCTUUR_FKP"))->SetAsLargeInt(secundair);
    // The list is switched off as soon as the field changes, before saving, because a secondary
    // structure leaves nothing to choose.
    EXPECT_FALSE(fiche->LBHoofdStruct->isEnabled());
    ASSERT_TRUE(fiche->PostRecord()) << FDialogs.Texts().join(S(" / ")).toStdString();
    // The test adds no organised structure itself. Saving must write exactly one row, that of the
    // new official structure, which is also why the warning stays away.
    EXPECT_EQ(Rows(S("SELECT IH_HOOFDSTRUCTUUR_FKP FROM INSTELLINGHOOF WHERE IH_INSTELLING_FK = 1")),
              QStringList{QString::number(secundair)});
    EXPECT_EQ(Value(S("SELECT SC_HOOFDSTRUCTUUR_FKP FROM SCHOOL WHERE SC_ID = 1")).toLongLong(), secundair);
    EXPECT_FALSE(FDialogs.Texts().contains(S("De Officiele hoofdstructuur wordt niet ingericht.")));
    FDialogs.Clear();
}

TEST_F(OrganisatieTest, FieldReactionsOfTheFiche)
{
    // The campus has to exist before the fiche opens, since the record will refer to it by its id.
    Exec(S("INSERT INTO CAMPUS (CA_ID, CA_CODE, CA_OMSCHRIJVING) VALUES (70, 'CZ', 'Campus Zonnedal')"));
    auto* fiche = OpenFiche(1);
    ASSERT_NE(fiche, nullptr);
    TDataSet& ds = *fiche->CDSISFiche;
    ASSERT_TRUE(fiche->EditRecord());
    // "vanaf" alone closes the period at 31/12/2999.
    ds.FieldByName(S("IS_STUDIEBEWIJZENDISCVAN"))->SetAsDate(QDate(2026, 9, 1));
    // The end date was not entered; it follows from setting the start date alone.
    EXPECT_EQ(ds.FieldByName(S("IS_STUDIEBEWIJZENDISCTOT"))->AsDate(), QDate(2999, 12, 31));
    // A virtual institution has its campus; without the flag it loses it.
    ds.FieldByName(S("IS_FLAGS"))->SetAsInteger(1);
    auto* extra = Field<QTabWidget>(fiche, "PCExtra");
    EXPECT_TRUE(extra->isTabVisible(extra->indexOf(fiche->TSVirtueel)));
    // Both fields are filled while the institution is virtual, so the checks after clearing the
    // flag see values being removed and not fields that were empty anyway.
    ds.FieldByName(S("IS_CAMPUS_FK"))->SetAsInteger(70);
    ds.FieldByName(S("IS_DISCIMUSSCHOOL_FK"))->SetAsInteger(2);
    ds.FieldByName(S("IS_FLAGS"))->SetAsInteger(0);
    EXPECT_TRUE(ds.FieldByName(S("IS_CAMPUS_FK"))->IsNull());
    EXPECT_TRUE(ds.FieldByName(S("IS_DISCIMUSSCHOOL_FK"))->IsNull());
    EXPECT_FALSE(extra->isTabVisible(extra->indexOf(fiche->TSVirtueel)));
    // The Zerozu folders follow the switch.
    ds.FieldByName(S("IS_ZEROZUSCHOOL"))->SetAsString(S("-"));
    EXPECT_FALSE(Field<QLineEdit>(fiche, "EDZerozuToSend")->isEnabled());
    ds.FieldByName(S("IS_ZEROZUSCHOOL"))->SetAsString(S("+"));
    EXPECT_TRUE(Field<QLineEdit>(fiche, "EDZerozuToSend")->isEnabled());
    // The colour goes into the record and the colour list.
    fiche->BKleurColorChange(0x00336699);
    ASSERT_TRUE(fiche->PostRecord()) << FDialogs.Texts().join(S(" / ")).toStdString();
    EXPECT_EQ(Value(S("SELECT IS_KLEUR FROM INSTELLING WHERE IS_ID = 1")).toInt(), 0x00336699);
    // The colour list is asked as well as the table, so a list that kept its old colour after the
    // save would be noticed.
    EXPECT_EQ(Iscolor::GetISColorFromID(1), 0x00336699);
    FDialogs.Clear();
}

TEST_F(OrganisatieTest, ChoosingASchoolForANewInstitutionKeepsTheCommunityOfTheMaster)
{
    // The new school below belongs to community 1 while the list stands on community 5. The two
    // must differ, or the test could not tell whose community is kept.
    Exec(S("INSERT INTO SCHOLENGEMEENSCHAP (SG_ID, SG_NUMMER, SG_NAAM) VALUES (5, '900555', 'Andere gemeenschap')"));
    Exec(S("INSERT INTO SCHOOL (SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM, SC_STRAAT, SC_STRAATNR, SC_TELEFOON, "
           "SC_SCHOLENGEMEENSCHAP_FK, SC_INRICHTENDEMACHT_FK, SC_HOOFDSTRUCTUUR_FKP) "
           "VALUES (60, '034567', 'Basisschool De Linde', 'Lindelaan', '7', '09 222 33 44', 1, 1, %1)")
             .arg(Hoofdstructuur("211")));
    auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TSGOverzichtForm")));
    ASSERT_NE(lijst, nullptr);
    // Puts the master list on community 5 before the fiche is opened from it, since the new record
    // takes its community from there.
    ASSERT_TRUE(lijst->MainDataSet()->Locate(S("SG_ID"), 5));
    auto* fiche = dynamic_cast<TISFicheForm*>(Mgrdock::NewQumoForm(lijst, S("TISFicheForm"), lijst->MainDataSource()));
    ASSERT_NE(fiche, nullptr);
    ASSERT_TRUE(fiche->InsertRecord());
    TDataSet& ds = *fiche->CDSISFiche;
    EXPECT_EQ(ds.FieldByName(S("SC_SCHOLENGEMEENSCHAP_FK"))->AsInteger(), 5);
    // The pages stay off until a school is chosen; setting SC_ID below is what switches them on.
    EXPECT_FALSE(fiche->Pages->isEnabled());
    EXPECT_EQ(ds.FieldByName(S("IS_DUURLESUUR"))->AsInteger(), 50);
    ds.FieldByName(S("SC_ID"))->SetAsInteger(60);
    EXPECT_TRUE(fiche->Pages->isEnabled());
    // The school's name, number, address, governing body and main structure are taken over, but
    // not its community: 5 stays, although the school's own row says 1.
    EXPECT_EQ(ds.FieldByName(S("SC_SCHOLENGEMEENSCHAP_FK"))->AsInteger(), 5);
    EXPECT_EQ(ds.FieldByName(S("SC_NAAM"))->AsString(), S("Basisschool De Linde"));
    EXPECT_EQ(ds.FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString(), S("034567"));
    EXPECT_EQ(ds.FieldByName(S("SC_STRAAT"))->AsString(), S("Lindelaan"));
    EXPECT_EQ(ds.FieldByName(S("SC_INRICHTENDEMACHT_FK"))->AsInteger(), 1);
    EXPECT_EQ(ds.FieldByName(S("SC_HOOFDSTRUCTUUR_FKP"))->AsLargeInt(), Hoofdstructuur("211"));
    // Nothing is posted: the test is about how the new record is filled in.
    fiche->CancelRecord();
}

TEST_F(OrganisatieTest, OnlyTheMakersUserSendsToTheTestPlatform)
{
    auto* fiche = OpenFiche(2);
    ASSERT_NE(fiche, nullptr);
    // isVisible is true only when the window itself is shown. Without this call the next check
    // would pass for any user.
    fiche->show();
    EXPECT_FALSE(fiche->CBTestomgeving->isVisible());
    // The server refuses the bit from any other user.
    ASSERT_TRUE(fiche->EditRecord());
    // Sets bit 4, value 16, on the dataset and so goes past the hidden check box to reach the
    // server's own check.
    fiche->CDSISFiche->FieldByName(S("IS_FLAGS2"))->SetAsInteger(1 << 4);
    EXPECT_FALSE(fiche->PostRecord());
    // Masks out the one bit, so other flags of the demo institution do not matter.
    EXPECT_EQ(Value(S("SELECT IS_FLAGS2 FROM INSTELLING WHERE IS_ID = 2")).toInt() & (1 << 4), 0);
    fiche->CancelRecord();
    FDialogs.Clear();
}

TEST_F(OrganisatieTest, TheMAGDARowIsMadeOnShowAndChangesAreOfferedOnLeaving)
{
    auto* fiche = OpenFiche(2);
    ASSERT_NE(fiche, nullptr);
    // Calls the handler of the tab page directly. Showing the page has to make the missing row, so
    // that there is a record to edit.
    fiche->TSMAGDAShow();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM MAGDAAANSLUITING WHERE MAA_INSTELLING_FK = 2")).toInt(), 1);
    auto* test = Field<QLineEdit>(fiche, "EDMAGDATest");
    fiche->CDSMAGDAAansluiting->Edit();
    Typing::Type(test, S("T-123"));
    // The expected question and its answer are registered before the page is left, because leaving
    // it is what asks the question.
    FDialogs.ExpectQuestion(mrYes, S("Dit scherm bevat wijzigingen"));
    fiche->TSMAGDAHide();
    EXPECT_EQ(Value(S("SELECT MAA_IDENTIFICATIETEST FROM MAGDAAANSLUITING WHERE MAA_INSTELLING_FK = 2")).toString(),
              S("T-123"));
    // Showing the page again must find the row made earlier; a second row would make the count 2.
    fiche->TSMAGDAShow();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM MAGDAAANSLUITING WHERE MAA_INSTELLING_FK = 2")).toInt(), 1);
    fiche->CDSMAGDAAansluiting->Edit();
    Typing::Type(test, S("weg"));
    FDialogs.ExpectQuestion(mrNo, S("Dit scherm bevat wijzigingen"));
    fiche->TSMAGDAHide();
    // With the answer no the typed text is dropped, and the value saved in the first round is
    // still there.
    EXPECT_EQ(Value(S("SELECT MAA_IDENTIFICATIETEST FROM MAGDAAANSLUITING WHERE MAA_INSTELLING_FK = 2")).toString(),
              S("T-123"));
}

// --- school communities

TEST_F(OrganisatieTest, ASchoolCommunityIsSavedAndTheUnknownOneStaysHidden)
{
    Exec(S("INSERT INTO SCHOLENGEMEENSCHAP (SG_ID, SG_NUMMER, SG_NAAM) VALUES (0, '0', 'Onbekend')"));
    auto* lijst = dynamic_cast<TSGOverzichtForm*>(Mgrdock::NewQumoForm(nullptr, S("TSGOverzichtForm")));
    ASSERT_NE(lijst, nullptr);
    EXPECT_FALSE(lijst->CDSBrowse()->Locate(S("SG_ID"), 0));
    // Without the filter row 0 is found, and the fiche opened on it through the list's data source
    // must refuse both editing and deleting.
    lijst->SetNamedFilter(S("Geen onbekende scholengemeenschap"), false);
    ASSERT_TRUE(lijst->CDSBrowse()->Locate(S("SG_ID"), 0));
    auto* onbekend = dynamic_cast<TSGFicheForm*>(Mgrdock::NewQumoForm(lijst, S("TSGFicheForm"), lijst->MainDataSource()));
    ASSERT_NE(onbekend, nullptr);
    EXPECT_FALSE(onbekend->CanEdit());
    EXPECT_FALSE(onbekend->CanDelete());

    auto* fiche = OpenFromList<TSGFicheForm>("TSGOverzichtForm", "SG_ID", 1);
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->CDSFScholenGemeenschap->FieldByName(S("SG_NAAMOFFICIEEL"))->AsString(),
              S("Scholengemeenschap Zonnedal"));
    ASSERT_TRUE(fiche->EditRecord());
    Typing::Type(Field<QLineEdit>(fiche, "EDNaamOfficieel"), S("Scholengemeenschap Zonnedal-Oost"));
    Typing::Type(Field<QLineEdit>(fiche, "EDNaamGebruiker"), S("SG Oost"));
    ASSERT_TRUE(fiche->PostRecord()) << FDialogs.Texts().join(S(" / ")).toStdString();
    // The official name is SG_NAAMOFFICIEEL in the fiche's dataset but is stored in the column
    // SG_NAAM, so this query uses the table's own name for it.
    EXPECT_EQ(Rows(S("SELECT SG_NAAM, SG_NAAMGEBRUIKER FROM SCHOLENGEMEENSCHAP WHERE SG_ID = 1")),
              QStringList{S("Scholengemeenschap Zonnedal-Oost|SG Oost")});
}

// --- contact persons

TEST_F(OrganisatieTest, OneDiscimusContactPerInstitutionAndTheRoleIsFreedByAnotherType)
{
    const qint64 discimus = ContactType(1, "CDISC");
    const qint64 directeur = ContactType(1, "DIR");
    // Katrien Van Acker (the Discimus contact) has a login.
    const int user = FServer.CreateUser(S("katrien"));
    Exec(S("UPDATE PERSONEEL SET PS_USER_FK = %1 WHERE PS_ID = 1").arg(user));
    // Staff member 4 gets both a national number and a login, which a Discimus contact needs in
    // order to be saved further down.
    Exec(S("UPDATE PERSONEEL SET PS_RIJKSREGISTERNUMMER = '79070912345', PS_USER_FK = %1 WHERE PS_ID = 4").arg(user));
    auto* form = OpenFromList<TISContactForm>("TISOverzichtForm", "IS_ID", 1);
    ASSERT_NE(form, nullptr);
    TDataSet& ds = *form->CDSContact;
    ASSERT_TRUE(ds.Locate(S("IC_TYPE_FKP"), discimus));
    const int discimusRow = ds.FieldByName(S("IC_ID"))->AsInteger();
    // DiscimusID gives the id of the contact row that holds the role, not of the staff member; -1
    // means that the role is free.
    EXPECT_EQ(form->DiscimusID(), discimusRow);

    ASSERT_TRUE(form->InsertRecord());
    Typing::Type(Field<QLineEdit>(form, "EDNaam"), S("Nieuw"));
    // The second Discimus contact is refused when the type is set, not at saving, so the error
    // reaches the test as an exception from the field.
    EXPECT_THROW(ds.FieldByName(S("IC_TYPE_FKP"))->SetAsLargeInt(discimus), std::exception);
    form->CancelRecord();

    // The earlier Discimus contact becomes the director; the role is free.
    ASSERT_TRUE(ds.Locate(S("IC_ID"), discimusRow));
    ASSERT_TRUE(form->EditRecord());
    // Giving the holder another type is what frees the role. DiscimusID must follow once the
    // change is saved, so that the new contact below can take it.
    ds.FieldByName(S("IC_TYPE_FKP"))->SetAsLargeInt(directeur);
    ASSERT_TRUE(form->PostRecord()) << FDialogs.Texts().join(S(" / ")).toStdString();
    EXPECT_EQ(form->DiscimusID(), -1);
    ASSERT_TRUE(form->InsertRecord());
    ds.FieldByName(S("IC_TYPE_FKP"))->SetAsLargeInt(discimus);
    // Links the staff member and passes on his name, national number and login, in place of
    // choosing him on the screen. The name is then read back from the saved contact.
    form->ApplyPersoneel(4, S("Coppens"), S("Pieter"), S("79070912345"), user);
    ASSERT_TRUE(form->PostRecord()) << FDialogs.Texts().join(S(" / ")).toStdString();
    EXPECT_EQ(Value(S("SELECT IC_NAAM || ' ' || IC_VOORNAAM FROM INSTELLINGCONTACT WHERE IC_TYPE_FKP = %1").arg(discimus))
                  .toString(),
              S("Coppens Pieter"));
    // A staff member's name is his own.
    EXPECT_TRUE(Field<QLineEdit>(form, "EDNaam")->isReadOnly());
    FDialogs.Clear();
}

TEST_F(OrganisatieTest, DiscimusAndWebZerozuContactsNeedAStaffMemberWithNumberAndLogin)
{
    const qint64 web = ContactType(1, "CWEDI");
    const int user = FServer.CreateUser(S("pieter"));
    // Staff member 3 has a login but no national number, and 4 has the number but no login, so
    // each of them misses one requirement.
    Exec(S("UPDATE PERSONEEL SET PS_RIJKSREGISTERNUMMER = NULL, PS_USER_FK = %1 WHERE PS_ID = 3").arg(user));
    Exec(S("UPDATE PERSONEEL SET PS_RIJKSREGISTERNUMMER = '79070912345', PS_USER_FK = NULL WHERE PS_ID = 4"));
    auto* form = OpenFromList<TISContactForm>("TISOverzichtForm", "IS_ID", 1);
    ASSERT_NE(form, nullptr);
    TDataSet& ds = *form->CDSContact;
    // The cases follow the order of the requirements: a linked staff member, then a national
    // number, then a login. Personeel 0 stands for a contact without a link, for which
    // ApplyPersoneel is not called.
    const struct
    {
        int Personeel;
        const char* Rrnr;
        int User;
        const char* Refusal;
    } cases[] = {
        {0, "", 0, "De WebZerozu contactpersoon MOET verwijzen naar een personeelslid."},
        {3, "", user,
         "Het personeelslid dat gekoppeld werd aan de WebZerozu contactpersoon heeft geen rijksregisternummer. Dit mag "
         "niet."},
        {4, "79070912345", 0,
         "Het personeelslid dat gekoppeld werd aan de WebZerozu contactpersoon heeft geen login. Dit mag niet."},
    };
    for (const auto& c : cases) {
        FDialogs.Clear();
        ASSERT_TRUE(form->InsertRecord());
        ds.FieldByName(S("IC_NAAM"))->SetAsString(S("Web"));
        ds.FieldByName(S("IC_TYPE_FKP"))->SetAsLargeInt(web);
        if (c.Personeel > 0)
            form->ApplyPersoneel(c.Personeel, S("Naam"), S("Voornaam"), S(c.Rrnr), c.User);
        EXPECT_FALSE(form->PostRecord());
        EXPECT_EQ(FDialogs.Last().Text, S(c.Refusal)) << c.Personeel;
        // The refused record is still open; cancelling it lets the next case insert a new one.
        form->CancelRecord();
    }
    FDialogs.Clear();
}

TEST_F(OrganisatieTest, AContactLinkedBeforeTheScreenOpenedIsJudgedByItsStaffMember)
{
    const qint64 discimus = ContactType(1, "CDISC");
    auto* form = OpenFromList<TISContactForm>("TISOverzichtForm", "IS_ID", 1);
    ASSERT_NE(form, nullptr);
    TDataSet& ds = *form->CDSContact;
    // This contact was linked in the demo data, so ApplyPersoneel is not called here and the form
    // has to find the number and login of the staff member itself.
    ASSERT_TRUE(ds.Locate(S("IC_TYPE_FKP"), discimus));
    // Katrien Van Acker has a national number but no login yet.
    Exec(S("UPDATE PERSONEEL SET PS_USER_FK = NULL WHERE PS_ID = 1"));
    ASSERT_TRUE(form->EditRecord());
    // Only the comment changes. The requirements are checked again at each save, not just when the
    // staff member or type is changed.
    Typing::Type(Field<QLineEdit>(form, "EDCommentaar"), S("Controle"));
    EXPECT_FALSE(form->PostRecord());
    EXPECT_EQ(FDialogs.Last().Text,
              S("Het personeelslid dat gekoppeld werd aan de Discimus contactpersoon heeft geen login. Dit mag niet."));
    form->CancelRecord();
    // With a login the same row is saved.
    const int user = FServer.CreateUser(S("katrien"));
    // The login is added in the table while the screen stays open. The second save passes without
    // reopening, so the form may not rely on what it read for the first attempt.
    Exec(S("UPDATE PERSONEEL SET PS_USER_FK = %1 WHERE PS_ID = 1").arg(user));
    ASSERT_TRUE(form->EditRecord());
    Typing::Type(Field<QLineEdit>(form, "EDCommentaar"), S("Controle"));
    ASSERT_TRUE(form->PostRecord()) << FDialogs.Texts().join(S(" / ")).toStdString();
    FDialogs.Clear();
}

TEST_F(OrganisatieTest, ContactsOfACommunityAndABodyAreSaved)
{
    auto* sg = OpenFromList<TSGContactForm>("TSGOverzichtForm", "SG_ID", 1);
    ASSERT_NE(sg, nullptr);
    ASSERT_TRUE(sg->InsertRecord());
    Typing::Type(Field<QLineEdit>(sg, "EDNaam"), S("Peeters"));
    Typing::Type(Field<QLineEdit>(sg, "EDVoornaam"), S("An"));
    ASSERT_TRUE(sg->PostRecord()) << FDialogs.Texts().join(S(" / ")).toStdString();
    // Looks for the new row among the others, as the table may already hold contacts of the demo
    // school.
    EXPECT_TRUE(Rows(S("SELECT GC_SCHOLENGEMEENSCHAP_FK, GC_NAAM, GC_VOORNAAM FROM SCHOLENGEMEENSCHAPCONTACT"))
                    .contains(S("1|Peeters|An")));

    auto* im = OpenFromList<TIMContactForm>("TIMOverzichtForm", "IM_ID", 1);
    ASSERT_NE(im, nullptr);
    ASSERT_TRUE(im->InsertRecord());
    // Without a national number or login this contact is still saved: the strict demands on the
    // Discimus and WebZerozu contacts do not apply to this one.
    im->ApplyPersoneel(2, S("De Wilde"), S("Bart"), QString(), 0);
    ASSERT_TRUE(im->PostRecord()) << FDialogs.Texts().join(S(" / ")).toStdString();
    EXPECT_TRUE(Rows(S("SELECT MC_INRICHTENDEMACHT_FK, MC_NAAM, MC_PERSONEEL_FK FROM INRICHTENDEMACHTCONTACT"))
                    .contains(S("1|De Wilde|2")));
}

// --- prints

TEST_F(OrganisatieTest, TheStaffListsOfABodyPrintWithTheirParameters)
{
    auto* lijst = dynamic_cast<TIMOverzichtForm*>(Mgrdock::NewQumoForm(nullptr, S("TIMOverzichtForm")));
    ASSERT_NE(lijst, nullptr);
    ASSERT_TRUE(lijst->CDSBrowse()->Locate(S("IM_ID"), 1));
    // The first two reports differ in the parameter for active staff, + or -. The third has a null
    // Param and must not send that parameter at all.
    const struct
    {
        const char* Report;
        const char* Param;
    } cases[] = {{"Lijst van Actieve Personeelsleden per IM/SB", "PS_Actief=+"},
                 {"Lijst van Niet-Actieve Personeelsleden per IM/SB", "PS_Actief=-"},
                 {"Lijst van IM/SB", nullptr}};
    int n = 0;
    for (const auto& c : cases) {
        QStringList sent;
        // The list's own handler fills in the parameters, so it is kept, called first by the
        // replacement and put back afterwards. Without that call the copy would lack what the list
        // adds.
        const auto own = lijst->OnGetPrintParams;
        lijst->OnGetPrintParams = [&sent, own](TQumoForm& sender, QStringList& params) {
            own(sender, params);
            sent = params;
        };
        const QString pdf = FConfig.path() + S("/im%1.pdf").arg(++n);
        lijst->ReportExport(S(c.Report), S("PDF"), pdf, false);
        // The replacement refers to sent, which ends with this round of the loop, so the original
        // handler has to be back before then.
        lijst->OnGetPrintParams = own;
        EXPECT_TRUE(sent.contains(S("IM_ID=1"))) << sent.join(S(", ")).toStdString();
        if (c.Param)
            EXPECT_TRUE(sent.contains(S(c.Param))) << c.Report;
        else
            EXPECT_FALSE(sent.join(S(",")).contains(S("PS_Actief"))) << c.Report;
        const QString text = Pdftext::Text(pdf);
        // The parameters alone do not prove a filled report; the name of the body must also appear
        // in the text of the PDF.
        EXPECT_TRUE(text.contains(S("Scholengroep Zonnedal"))) << text.toStdString();
    }
    FDialogs.Clear();
}

} // namespace
