// The arts-school pupil file on the demo school, opened through the form
// manager (from the enrolment wizard's link "Fiche" with the arts school
// known, or on its own) and driven through its widgets: a new pupil's
// defaults, the national and bis number checks before a post, the field
// rules of phones, call name, bank account and age, the photo and its
// cabinet, the department calls and the preference page.

#include "Dlgdepartementcalls.h"
#include "Fradkoinschrijfwizardbase.h"
#include "Frmdkoinschrijfwizardnd.h"
#include "Frmdkoleerlingfiche.h"
#include "Frmdkoleerlingvtstatuut.h"
#include "Frawscdisplaylist.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "docs/Mgrdocument.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "checks/Bankiban.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dockform.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// One number serves as both keys, so the tests compare SchoolID() and InstellingID() with this
// constant and use it for SC_ID and is_id alike.
constexpr int cKunstacademie = 7702; // IS_ID and SC_ID of the arts school
constexpr int cElla = 13;            // a girl of 11 May 2012, enrolled at the arts school
// The last two digits are a modulo 97 check. For a birth from 2000 on, a 2 goes in front of the
// first nine digits: 2120511002 mod 97 is 16, and 97 - 16 gives 81. Change one digit and the check
// digits must be computed again.
constexpr auto cRREllaVermeulen = "12051100281";
// The month carries 40 extra, 05 becoming 45, which is how a bis number is told from a national
// number. The check runs the same way: 2124511002 mod 97 is 27, and 97 - 27 gives 70.
constexpr auto cBisEllaVermeulen = "12451100270"; // bis number of a girl of 11 May 2012

// What an outside program prints for the arguments; empty when it fails.
QString Uitvoer(const QStringList& arguments)
{
    QProcess process;
    process.start(S("/usr/bin/python3"), arguments);
    // waitForFinished also returns false when the program could not be started, so a missing
    // interpreter, a run of over 30 seconds, a crash and a non-zero exit code all end in the same
    // empty string.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Fixture of the tests that open the form. googletest makes a new object for each test, so the
// photo folder is new each time. The photo switch, the preferences and the cabinet connection live
// outside the object, which is why SetUp sets them again before every test.
class DkoleerlingficheTest : public TModuleTest
{
protected:
    DkoleerlingficheTest() : TModuleTest("DkoleerlingficheTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        // A failed assertion here ends SetUp, and googletest then skips the test body but still
        // runs TearDown.
        ASSERT_TRUE(FFotos.isValid());
        Adminprefs::FotoMap() = FFotos.path();
        // The switch is static and shared by all pupil files, so it is put in a known state before
        // a form is opened. Tests that need photos turn it on themselves.
        TDKOLeerlingFicheForm::SetToonFoto(false);
        // The cabinets of this test's server.
        Mgrdocument::DocumentManager().SetConnection(FServer.Connection());
        LoadModule("artscourses");
    }

    void TearDown() override
    {
        // The forms are first copied into QPointers. If deleting one form also destroys another,
        // that pointer becomes null and its delete does nothing; with plain pointers the second
        // form would be deleted twice.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        // Forms go before the cabinet connection is reset and before the base class tears down, so
        // that their destructors still find both in place.
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        TDKOLeerlingFicheForm::SetToonFoto(false);
        // The document manager outlives the test, so it must not keep a connection of this test's
        // server after the base class has cleaned up.
        Mgrdocument::DocumentManager().SetConnection(nullptr);
        TModuleTest::TearDown();
    }

    // The file as the enrolment wizard's link "Fiche" opens it, on the
    // pupil the wizard enrols at the arts school.
    TDKOLeerlingFicheForm* OpenVanuitWizard()
    {
        // The cast yields null both when no form was made and when the form is of another class,
        // so one check covers both.
        FWizard = dynamic_cast<TDKOInschrijfWizardNDForm*>(
            Mgrdock::NewQumoFormWithBrowser(nullptr, TDKOInschrijfWizardNDForm::StaticClassName()));
        // ASSERT macros return without a value and do not compile in a function that returns a
        // pointer. EXPECT records the failure instead, the function returns nullptr, and the
        // callers assert on the result.
        EXPECT_NE(FWizard, nullptr);
        if (FWizard == nullptr)
            return nullptr;
        // The pupil is set before the wizard starts, and the link data is created before the link
        // is looked up and opened. Tests that need a school come in this way: SchoolID() is then
        // 7702, whereas it is invalid after OpenLos.
        FWizard->SetleerlingID(cElla);
        FWizard->StartWizard();
        TDKOInschrijfWizardBaseFrame& w = *FWizard->Wizard();
        w.CheckInschrijving();
        w.CreateLinkData();
        const TQumoFormLink* link = FWizard->FindFormLink(S("Fiche"));
        EXPECT_NE(link, nullptr);
        if (link == nullptr)
            return nullptr;
        auto* fiche = dynamic_cast<TDKOLeerlingFicheForm*>(FWizard->OpenFormLink(S("Fiche")));
        // The texts of the dialogs shown so far are added to the failure, so a refusal that came
        // as a message box can be read in the test's output.
        EXPECT_NE(fiche, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        return fiche;
    }

    // The file opened on its own (no school in its masters) on a pupil.
    TDKOLeerlingFicheForm* OpenLos(int leerling)
    {
        auto* fiche = dynamic_cast<TDKOLeerlingFicheForm*>(
            Mgrdock::NewQumoForm(nullptr, TDKOLeerlingFicheForm::StaticClassName()));
        EXPECT_NE(fiche, nullptr);
        if (fiche == nullptr)
            return nullptr;
        // A query parameter counts from the next Open, so the dataset is closed, given the pupil's
        // key and opened again. The test of a new pupil passes -1, so that no existing pupil is
        // asked for.
        fiche->CDSLeerling()->Close();
        fiche->CDSLeerling()->ParamByName(S("LL_ID"))->SetAsInteger(leerling);
        fiche->CDSLeerling()->Open();
        return fiche;
    }

    // Adds a row of type DBPAR under the next free P_ID and has the session read its parameters
    // again. Call it before opening the form that has to see the parameter, as the tests here do.
    void DbParameter(const char* code, const char* omschrijving)
    {
        Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) "
               "SELECT MAX(P_ID) + 1, 'DBPAR', '%1', '%2' FROM PARMTAB").arg(S(code), S(omschrijving)));
        FDM->LoadDBParams();
    }

    // Reaches the fields of the official address as well, such as LA_TELEFOON, because the pupil's
    // dataset carries them beside the LL_ fields.
    static TField* Veld(TDKOLeerlingFicheForm* fiche, const char* name)
    {
        return fiche->CDSLeerling()->FieldByName(S(name));
    }

    // Edit is called from dsBrowse only. A dataset that is already being edited or inserted into
    // is left alone, with the values typed so far.
    static void Bewerk(TDKOLeerlingFicheForm* fiche)
    {
        if (fiche->CDSLeerling()->State() == dsBrowse)
            fiche->CDSLeerling()->Edit();
    }

    // The assertions in this helper leave the helper only; the calling test runs on, so its next
    // expectations may fail as well.
    static void Trigger(QWidget* form, const char* action)
    {
        auto* a = form->findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_NE(a, nullptr) << action;
        // QAction::trigger does nothing on a disabled action. Without this check the test would
        // fail later, on a dialog text that was never shown.
        ASSERT_TRUE(a->isEnabled()) << action;
        a->trigger();
    }

    static void WritePng(const QString& path)
    {
        // QImage::save does not create folders, so a path such as klas/LL_13.png needs its folder
        // made first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(24, 32, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(path, "PNG"));
    }

    // Removed from disk with its contents when the fixture object is destroyed, which comes after
    // TearDown and thus after the open forms are gone.
    QTemporaryDir FFotos;
    // The wizard last opened by OpenVanuitWizard. The fixture does not delete through this
    // pointer; TearDown works from the form manager's list.
    TDKOInschrijfWizardNDForm* FWizard = nullptr;
};

// --- outside checks of the numbers the tests use -----------------------------------------

TEST(Dkoleerlingfichenummers, TheNumbersOfTheTestsHoldByPythonStdnum)
{
    // Judges the constants with a library outside the program, so that a mistyped number is not
    // taken for a fault in the form's own checks. It needs no server or form and is therefore a
    // plain TEST. The second account differs from the first in its last digit only and must be
    // refused.
    const QString uit = Uitvoer(
        {S("-c"), S("from stdnum.be import nn, iban; from stdnum import iban as i; "
                    "print(nn.is_valid('%1'), nn.is_valid('%2'), i.is_valid('BE36734012345681'), "
                    "i.is_valid('BE36734012345680'), iban.info('BE36734012345681')['bic'])")
                      .arg(S(cRREllaVermeulen), S(cBisEllaVermeulen))});
    // Uitvoer gives an empty text for every kind of failure, so the test is skipped, not failed,
    // on a machine that cannot run the script.
    if (uit.isEmpty())
        GTEST_SKIP() << "python3-stdnum is not installed";
    EXPECT_EQ(uit, S("True True True False KREDBEBB"));
}

// --- opening and the form definition -----------------------------------------------------

TEST_F(DkoleerlingficheTest, TheWizardsFicheLinkOpensThePupilWithTheArtsSchool)
{
    auto* fiche = OpenVanuitWizard();
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->Caption(), S("DKO leerling fiche"));
    EXPECT_EQ(fiche->TabCaption(), S("Leerling fiche"));
    ASSERT_TRUE(fiche->CDSLeerling()->Active());
    EXPECT_EQ(Veld(fiche, "LL_ID")->AsInteger(), cElla);
    EXPECT_EQ(Veld(fiche, "LL_NAAM")->AsString(), S("Vermeulen"));
    EXPECT_EQ(fiche->CDSLeerling()->ProvName(), S("DSPDKOLeerlingFiche"));
    // The file takes its school from the wizard's link. OpenLos gives no school, so this is the
    // place where the passing on of both keys is proved.
    EXPECT_EQ(fiche->SchoolID().toInt(), cKunstacademie);
    EXPECT_EQ(fiche->InstellingID().toInt(), cKunstacademie);
    EXPECT_EQ(fiche->WerkSchooljaar(), 2026);
    EXPECT_EQ(fiche->StatusFields(), (QStringList{S("LL_NAAM"), S("LL_VOORNAAM")}));
    // A pupil is searched by name in the list the file follows, and a new
    // one goes back to that list.
    EXPECT_EQ(fiche->SearchField(), S("LL_NAAM"));
    EXPECT_NE(fiche->findChild<QLineEdit*>(S("EZoeken")), nullptr);
    EXPECT_TRUE(fiche->LastInsertIDToMaster());
    // The five links in their order; the wizards open without a modal loop.
    QStringList links;
    // Name and form class are joined into one text, so a single comparison covers the order, the
    // number of links and the form each one opens.
    for (const TQumoFormLink& link : fiche->FormLinks())
        links << link.Name + S("=") + link.FormClassName;
    EXPECT_EQ(links, (QStringList{S("Inschrijfwizard oude decreet=TDKOInschrijfWizardForm"),
                                  S("Inschrijfwizard nieuw decreet=TDKOInschrijfWizardNDForm"),
                                  S("Identiteitskaart inlezen=TDKOLeerlingIDCardForm"),
                                  S("Beheer ID kaarten=TLeerlingCardDefForm"),
                                  S("VT-Statuut=TDKOLeerlingVTStatuutForm")}));
    EXPECT_FALSE(fiche->FindFormLink(S("Inschrijfwizard oude decreet"))->Modal);
    EXPECT_FALSE(fiche->FindFormLink(S("Inschrijfwizard nieuw decreet"))->Modal);
    // What the department receives stands out.
    for (const char* name : {"EDRijksregisternr", "EDBisnummer", "EDNaam", "EDVoornaam", "CBGeslacht", "EDStraat"})
        EXPECT_TRUE(fiche->findChild<QWidget*>(S(name))->styleSheet().contains(S("background-color"))) << name;
    // The counter-example: without it, a form that coloured every editor would pass the loop
    // above.
    EXPECT_FALSE(fiche->findChild<QWidget*>(S("EDRoepnaam"))->styleSheet().contains(S("background-color")));
    // The age on the work date.
    EXPECT_EQ(fiche->LeeftijdLabel()->text(), S("(14 jaar)"));
    // Reports.
    QStringList rapporten;
    for (const auto& def : fiche->ReportDefs())
        rapporten << def.Name + S("=") + def.FileName;
    EXPECT_EQ(rapporten, (QStringList{S("Fiche=artscoursesllfiche.arf"),
                                      S("Fiche met historiek cursussen=dkollhistoriek.arf")}));
}

// The link is found in both cases; what changes is its Available flag. The file is closed and
// opened again after the parameter is added, so the second half looks at a form that was made with
// the parameter loaded.
TEST_F(DkoleerlingficheTest, VtStatuutIsOfferedForTheCustomBuildOnlyAndOpensOnThePupil)
{
    {
        auto* fiche = OpenLos(cElla);
        ASSERT_NE(fiche, nullptr);
        EXPECT_FALSE(fiche->FindFormLink(S("VT-Statuut"))->Available);
        delete fiche;
    }
    DbParameter("MTWRK", "CLASS");
    auto* fiche = OpenLos(cElla);
    ASSERT_NE(fiche, nullptr);
    EXPECT_TRUE(fiche->FindFormLink(S("VT-Statuut"))->Available);
    auto* vt = dynamic_cast<TDKOLeerlingVTStatuutForm*>(fiche->OpenFormLink(S("VT-Statuut")));
    ASSERT_NE(vt, nullptr);
    EXPECT_EQ(vt->Caption(), S("DKO Leerlingfiche VT-statuut"));
}

// --- a new pupil and the checks before a post --------------------------------------------

TEST_F(DkoleerlingficheTest, ANewPupilGetsTheDefaultsAndIsStoredWhenComplete)
{
    auto* fiche = OpenLos(-1);
    ASSERT_NE(fiche, nullptr);
    // The defaults are read straight after Insert, before a value is typed, so they can come from
    // the form's handling of a new row only.
    fiche->CDSLeerling()->Insert();
    EXPECT_EQ(Veld(fiche, "LL_FLAGS")->AsInteger(), 0);
    EXPECT_EQ(Veld(fiche, "LL_GESLACHT")->AsString(), S("M"));
    EXPECT_EQ(Veld(fiche, "LL_GEBOORTEDATUMONGEKEND")->AsString(), S("-"));
    // The expected key is looked up by its code, because NA_ID is a key of the database and may
    // differ between data sets.
    EXPECT_EQ(Veld(fiche, "LL_NATIONALITEIT_FK")->AsInteger(),
              Value(S("SELECT NA_ID FROM NATIONALITEIT WHERE NA_NISCODE = '00150'")).toInt());
    // MIN picks one row if several places carry the code '?'; the form has to choose the same one.
    const int standaard = Value(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'PLAA' AND P_CODE = '?'")).toInt();
    // Without this guard a missing row would go unseen: the query would give 0, and an unset field
    // read as an integer could match it.
    ASSERT_GT(standaard, 0);
    EXPECT_EQ(Veld(fiche, "LL_NOODTELEFOONBIJ_FKP")->AsInteger(), standaard);

    // The names go in through the editors, the date and place of birth directly through the
    // fields. Together they complete the row, so the Post further down is accepted.
    Typing::Type(fiche->findChild<QLineEdit*>(S("EDNaam")), S("Wouters"));
    Typing::Type(fiche->findChild<QLineEdit*>(S("EDVoornaam")), S("Mila"));
    Veld(fiche, "LL_GEBOORTEDATUM")->SetAsDate(QDate(2015, 2, 3));
    Veld(fiche, "LL_GEBOORTEGEMEENTE_FK")->SetAsInteger(1);
    fiche->CDSLeerling()->Post();
    // Read after the Post, when the row has its key. The stored row is then fetched by that key
    // with a query of its own, so the test does not rely on what the dataset remembers.
    const int id = Veld(fiche, "LL_ID")->AsInteger();
    ASSERT_GT(id, 0);
    EXPECT_EQ(Rows(S("SELECT LL_NAAM, LL_VOORNAAM, LL_GESLACHT, LL_FLAGS, LL_GEBOORTEDATUMONGEKEND, "
                     "LL_NOODTELEFOONBIJ_FKP FROM LEERLING WHERE LL_ID = %1").arg(id)),
              QStringList{S("Wouters|Mila|M|0|-|%1").arg(standaard)});
}

// Runs the cases on one open file. An accepted case is stored and a refused one is cancelled, so
// each case starts from the last accepted row. The third case empties both numbers, which means
// the refused ones start from an empty pair.
TEST_F(DkoleerlingficheTest, NationalAndBisNumbersAreCheckedBeforeEveryPostWhileSwitchedOn)
{
    auto* fiche = OpenLos(cElla);
    ASSERT_NE(fiche, nullptr);
    ASSERT_TRUE(fiche->ControleRijksregisternummer());
    struct TCase
    {
        const char* Rijksregister;
        const char* Bis;
        const char* Fout; // empty: accepted
    };
    const TCase cases[] = {
        {cRREllaVermeulen, "", ""},
        {"", cBisEllaVermeulen, ""},
        {"", "", ""},
        {cBisEllaVermeulen, "", "Gelieve het bisnummer niet in het veld rijksregisternummer te bewaren"},
        {"", cRREllaVermeulen, "Gelieve rijksregisternummer niet in het veld bisnummer te bewaren"},
        // the national number first
        {cBisEllaVermeulen, cRREllaVermeulen, "Gelieve het bisnummer niet in het veld rijksregisternummer te bewaren"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Rijksregister) + " / " + c.Bis);
        Bewerk(fiche);
        Veld(fiche, "LL_RIJKSREGISTERNR")->SetAsString(S(c.Rijksregister));
        Veld(fiche, "LL_BISNUMMER")->SetAsString(S(c.Bis));
        if (S(c.Fout).isEmpty()) {
            EXPECT_NO_THROW(fiche->CDSLeerling()->Post());
            // COALESCE makes NULL and an empty text compare alike, so the third case reads as a
            // bare "/" whichever of the two was stored. The first case reads as "12051100281/".
            EXPECT_EQ(Value(S("SELECT COALESCE(LL_RIJKSREGISTERNR, '') || '/' || COALESCE(LL_BISNUMMER, '') "
                              "FROM LEERLING WHERE LL_ID = %1").arg(cElla)).toString(),
                      S(c.Rijksregister) + S("/") + S(c.Bis));
            continue;
        }
        // Caught by hand because the message itself is compared; EXPECT_THROW would check the type
        // only. An exception of another type is not caught here and fails the test.
        try {
            fiche->CDSLeerling()->Post();
            ADD_FAILURE() << "posted";
        } catch (const EQumoError& e) {
            EXPECT_EQ(e.Message(), S(c.Fout));
        }
        // The refused row stays as typed.
        EXPECT_EQ(fiche->CDSLeerling()->State(), dsEdit);
        EXPECT_EQ(Veld(fiche, "LL_RIJKSREGISTERNR")->AsString(), S(c.Rijksregister));
        // Puts the dataset back in dsBrowse and drops the refused values, so that Bewerk starts
        // the next case with a fresh edit.
        fiche->CDSLeerling()->Cancel();
    }
    // A wrong check digit gives the check's own error.
    Bewerk(fiche);
    // The right check digits are 81, so 82 is one off. Neither the type nor the text of the error
    // is pinned here, only that the Post is refused.
    Veld(fiche, "LL_RIJKSREGISTERNR")->SetAsString(S("12051100282"));
    EXPECT_THROW(fiche->CDSLeerling()->Post(), std::exception);
    fiche->CDSLeerling()->Cancel();

    // Switched off: nothing is checked.
    fiche->SetControleRijksregisternummer(false);
    Bewerk(fiche);
    // The same swapped pair as the last case above, refused there and now expected in the database
    // as typed. This shows that the switch governs the check and that the values themselves are
    // not altered.
    Veld(fiche, "LL_RIJKSREGISTERNR")->SetAsString(S(cBisEllaVermeulen));
    Veld(fiche, "LL_BISNUMMER")->SetAsString(S(cRREllaVermeulen));
    EXPECT_NO_THROW(fiche->CDSLeerling()->Post());
    EXPECT_EQ(Rows(S("SELECT LL_RIJKSREGISTERNR, LL_BISNUMMER FROM LEERLING WHERE LL_ID = %1").arg(cElla)),
              QStringList{S(cBisEllaVermeulen) + S("|") + S(cRREllaVermeulen)});
}

TEST_F(DkoleerlingficheTest, TheAddressIsWrittenAsTheOfficialAddressBesideThePupil)
{
    auto* fiche = OpenLos(cElla);
    ASSERT_NE(fiche, nullptr);
    // Asks the database anew at every call, for the pupil's rows of the official address type
    // only.
    const auto adres = [this] {
        return Rows(S("SELECT LA_STRAAT, LA_STRAATNR, LA_TELEFOON FROM LEERLINGADRES JOIN PARMTAB ON P_ID = "
                      "LA_TYPEADRES_FKP WHERE LA_LEERLING_FK = %1 AND P_TYPE = 'TPAD' AND P_CODE = 'O'").arg(cElla));
    };
    const int voor = adres().size();
    Bewerk(fiche);
    Typing::Type(fiche->findChild<QLineEdit*>(S("EDStraat")), S("Kouter"));
    Typing::Type(fiche->findChild<QLineEdit*>(S("EDNummer")), S("7"));
    fiche->CDSLeerling()->Post();
    const QStringList na = adres();
    // A pupil without an official address gets one row; a pupil who has one keeps the same count.
    // Either way an edit must not add a second row.
    ASSERT_EQ(na.size(), voor == 0 ? 1 : voor);
    // Only street and number are compared. The telephone that follows the last bar is whatever the
    // row already held.
    EXPECT_TRUE(na.first().startsWith(S("Kouter|7|"))) << na.first().toStdString();
    // A second change edits the same row.
    Bewerk(fiche);
    Typing::Type(fiche->findChild<QLineEdit*>(S("EDStraat")), S("Veldstraat"));
    fiche->CDSLeerling()->Post();
    EXPECT_EQ(adres().size(), na.size());
    // The number 7 comes from the first change. Its presence shows that the second Post left the
    // columns it did not touch as they were.
    EXPECT_TRUE(adres().first().startsWith(S("Veldstraat|7|")));
}

// --- the field rules -------------------------------------------------------------------

TEST_F(DkoleerlingficheTest, PhonesAreFormattedOnlyWithTheOptionFtel)
{
    struct TCase
    {
        bool Ftel;
        const char* Editor;
        const char* Field;
        const char* Getypt;
        const char* Verwacht;
    };
    const TCase cases[] = {
        {true, "EDGsm", "LL_GSM", "0475123456", "0475 12 34 56"},
        {true, "EDTelefoon", "LA_TELEFOON", "0475123456", "0475 12 34 56"},
        {true, "EDNoodtelefoon", "LL_NOODTELEFOON", "0475123456", "0475 12 34 56"},
        {false, "EDGsm", "LL_GSM", "0475123456", "0475123456"},
        {false, "EDNoodtelefoon", "LL_NOODTELEFOON", "0475123456", "0475123456"},
    };
    // Remembers under which setting the open file was made. The first file is opened without FTEL,
    // before the loop begins.
    bool ftel = false;
    TDKOLeerlingFicheForm* fiche = OpenLos(cElla);
    ASSERT_NE(fiche, nullptr);
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Field) + (c.Ftel ? " FTEL" : ""));
        // The file is opened again only when the setting changes: at the first case, where FTEL is
        // added, and at the fourth, where it is deleted. The parameters are reloaded before the
        // new file opens. The old file is deleted first, so just one is open at a time.
        if (c.Ftel != ftel || fiche == nullptr) {
            delete fiche;
            if (c.Ftel)
                DbParameter("FTEL", "");
            else
                Exec(S("DELETE FROM PARMTAB WHERE P_TYPE = 'DBPAR' AND P_CODE = 'FTEL'")), FDM->LoadDBParams();
            ftel = c.Ftel;
            fiche = OpenLos(cElla);
            ASSERT_NE(fiche, nullptr);
        }
        EXPECT_EQ(fiche->FormatTel(), c.Ftel);
        Bewerk(fiche);
        Veld(fiche, c.Field)->SetAsString(S(c.Getypt));
        // Read back before a Post, so the grouping has to happen when the field gets its value.
        // With FTEL, ten digits become groups of 4, 2, 2 and 2; without it they stay as given.
        EXPECT_EQ(Veld(fiche, c.Field)->AsString(), S(c.Verwacht));
        // Nothing is stored, so each number is tried against the same row.
        fiche->CDSLeerling()->Cancel();
    }
}

TEST_F(DkoleerlingficheTest, LeavingTheFirstNameFillsAnEmptyCallNameOnly)
{
    auto* fiche = OpenLos(cElla);
    ASSERT_NE(fiche, nullptr);
    struct TCase
    {
        const char* Roepnaam;
        const char* Verwacht;
    };
    const TCase cases[] = {{"", "Ella"}, {"Elle", "Elle"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Roepnaam);
        // The call name is written past the form, so the dataset has to be reopened to see it.
        Exec(S("UPDATE LEERLING SET LL_ROEPNAAM = '%1' WHERE LL_ID = %2").arg(S(c.Roepnaam)).arg(cElla));
        fiche->CDSLeerling()->Reopen();
        ASSERT_EQ(fiche->CDSLeerling()->State(), dsBrowse);
        // Called directly, so the result does not depend on keyboard focus. The row is in dsBrowse
        // at this point: with an empty call name the method has to start the edit itself.
        fiche->VoornaamVerlaten();
        EXPECT_EQ(Veld(fiche, "LL_ROEPNAAM")->AsString(), S(c.Verwacht));
        fiche->CDSLeerling()->Cancel();
    }
}

TEST_F(DkoleerlingficheTest, TheAccountShowsGroupedIsStoredCompactAndBringsItsBic)
{
    auto* fiche = OpenLos(cElla);
    ASSERT_NE(fiche, nullptr);
    auto* session = dynamic_cast<TQumoAdminDataModule*>(FDM.get());
    ASSERT_NE(session, nullptr);
    // The expected BIC is asked from the session's own table. The test compares it with a fixed
    // text further on, so that a wrong table cannot agree with itself.
    const QString bic = session->GetIBanData()->BIBANToBIC(S("BE36734012345681"));
    ASSERT_FALSE(bic.isEmpty());
    auto* rekening = fiche->findChild<QLineEdit*>(S("EDBankrekening"));
    Bewerk(fiche);
    // A recognisable value goes in first. If the account did not bring its BIC, this text would
    // still be there.
    Veld(fiche, "LL_BANKREKENINGBIC")->SetAsString(S("KEEPBEBB"));
    // Typed in small letters and with spaces: the field must hold capitals without spaces, while
    // DisplayText puts the groups of four back.
    Typing::Type(rekening, S("be36 7340 1234 5681"));
    EXPECT_EQ(Veld(fiche, "LL_BANKREKENING")->AsString(), S("BE36734012345681"));
    EXPECT_EQ(Veld(fiche, "LL_BANKREKENINGBIC")->AsString(), bic);
    EXPECT_EQ(Veld(fiche, "LL_BANKREKENING")->DisplayText(), S("BE36 7340 1234 5681"));
    // A wrong check digit is refused and the account stays.
    EXPECT_THROW(Veld(fiche, "LL_BANKREKENING")->SetText(S("BE36 7340 1234 5680")), EQumoError);
    EXPECT_EQ(Veld(fiche, "LL_BANKREKENING")->AsString(), S("BE36734012345681"));
    fiche->CDSLeerling()->Post();
    EXPECT_EQ(Rows(S("SELECT LL_BANKREKENING, LL_BANKREKENINGBIC FROM LEERLING WHERE LL_ID = %1").arg(cElla)),
              QStringList{S("BE36734012345681|") + bic});
    EXPECT_EQ(bic, S("KREDBEBB"));
    // A bank the session's table does not know: the BIC stays.
    Bewerk(fiche);
    Veld(fiche, "LL_BANKREKENINGBIC")->SetAsString(S("KEEPBEBB"));
    // The check digits are right, so the account is accepted, yet no BIC is found for it. The BIC
    // already in the row must then be neither emptied nor replaced.
    Veld(fiche, "LL_BANKREKENING")->SetText(S("BE68 5390 0754 7034"));
    EXPECT_EQ(Veld(fiche, "LL_BANKREKENING")->AsString(), S("BE68539007547034"));
    EXPECT_EQ(Veld(fiche, "LL_BANKREKENINGBIC")->AsString(), S("KEEPBEBB"));
    fiche->CDSLeerling()->Cancel();
}

TEST_F(DkoleerlingficheTest, TheAgeLabelCountsWholeYearsToTheWorkDate)
{
    // The year counts only once the birthday is reached: 18 December 2012 gives 13 on 17 December
    // 2026, a day short of 14. Someone born on 29 February is still 13 on 28 February 2026. An
    // invalid date and 30 December 1899 both give an empty text; counted as a birth date, the
    // latter would show 126 years.
    const struct
    {
        QDate Geboren;
        QDate Op;
        const char* Tekst;
    } cases[] = {
        {QDate(2012, 5, 11), QDate(2026, 12, 17), "(14 jaar)"},
        {QDate(2012, 12, 17), QDate(2026, 12, 17), "(14 jaar)"},
        {QDate(2012, 12, 18), QDate(2026, 12, 17), "(13 jaar)"},
        {QDate(2012, 2, 29), QDate(2026, 2, 28), "(13 jaar)"},
        {QDate(), QDate(2026, 12, 17), ""},
        {QDate(1899, 12, 30), QDate(2026, 12, 17), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDKOLeerlingFicheForm::LeeftijdTekst(c.Geboren, c.Op), S(c.Tekst)) << c.Geboren.toString().toStdString();
}

// --- the photo --------------------------------------------------------------------------

TEST_F(DkoleerlingficheTest, ThePhotoNameIsReadUnderThePhotoFolderOrAsTyped)
{
    const QString map = FFotos.path();
    // FotoPad works on the text alone: the files do not exist yet when these cases run. Each
    // backslash is doubled in the source, so the first name starts with one and the network path
    // with two. An empty name stays empty and does not turn into the folder itself.
    const struct
    {
        QString Naam;
        QString Pad;
    } cases[] = {
        {S("\\LL_13.png"), map + S("/LL_13.png")},         // one backslash dropped
        {S("\\\\server\\fotos\\a.png"), S("\\\\server\\fotos\\a.png")}, // a network path kept
        {S("klas\\LL_13.png"), map + S("/klas/LL_13.png")}, // relative
        {map + S("/elders.png"), map + S("/elders.png")},   // absolute
        {S("\\a"), map + S("/a")},
        {S(""), S("")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDKOLeerlingFicheForm::FotoPad(c.Naam, map), c.Pad) << c.Naam.toStdString();

    WritePng(FFotos.filePath(S("LL_13.png")));
    WritePng(FFotos.filePath(S("klas/LL_13.png")));
    auto* fiche = OpenLos(cElla);
    ASSERT_NE(fiche, nullptr);
    // Off: no photo is read.
    Bewerk(fiche);
    // The file exists, so the placeholder below is due to the switch and not to a missing photo.
    Veld(fiche, "LL_FOTO")->SetAsString(S("LL_13.png"));
    EXPECT_EQ(fiche->FotoBron(), S("placeholder"));
    fiche->CDSLeerling()->Cancel();
    // Turned on while the file is open: the form has to look at the shared switch each time it
    // picks its photo, not just when it is made.
    TDKOLeerlingFicheForm::SetToonFoto(true);
    const struct
    {
        QString Naam;
        QString Bron;
    } getoond[] = {
        {S("\\LL_13.png"), S("bestand:") + map + S("/LL_13.png")},
        {S("klas\\LL_13.png"), S("bestand:") + map + S("/klas/LL_13.png")},
        {FFotos.filePath(S("LL_13.png")), S("bestand:") + FFotos.filePath(S("LL_13.png"))},
        {S("ontbreekt.png"), S("placeholder")},
        {S(""), S("placeholder")},
    };
    // FotoBron must follow the field during the edit, without a Post. A name with no file behind
    // it falls back to the placeholder, as an empty name does.
    for (const auto& c : getoond) {
        SCOPED_TRACE(c.Naam.toStdString());
        Bewerk(fiche);
        Veld(fiche, "LL_FOTO")->SetAsString(c.Naam);
        EXPECT_EQ(fiche->FotoBron(), c.Bron);
        fiche->CDSLeerling()->Cancel();
    }
}

TEST_F(DkoleerlingficheTest, ThePhotoPickerStartsInThePhotoFolderAndNamesTheFileRelatively)
{
    WritePng(FFotos.filePath(S("klas/nieuw.png")));
    auto* fiche = OpenLos(cElla);
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->FotoBasisMap(), Adminprefs::FotoMap());
    // Registered before the click, because the click does not return until the modal dialog is
    // closed; the handler does its work in between.
    Modaldialogs::OnModal<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(QDir::cleanPath(dialog.directory().absolutePath()), QDir::cleanPath(FFotos.path()));
        dialog.selectFile(FFotos.filePath(S("klas/nieuw.png")));
        // QFileDialog declares accept() as protected and QDialog as public, hence the cast. The
        // call is virtual, so the file dialog's own version still runs.
        static_cast<QDialog&>(dialog).accept();
    });
    // The row is not put in edit beforehand, so the button has to do that itself before it can
    // fill in the name.
    fiche->findChild<QToolButton*>(S("BFoto"))->click();
    EXPECT_EQ(Veld(fiche, "LL_FOTO")->AsString(), S("klas/nieuw.png"));
}

TEST_F(DkoleerlingficheTest, TheCabinetCopiesThePhotoBothWaysWithItsMessages)
{
    Exec(S("UPDATE LEERLING SET LL_FOTO = 'LL_13.png' WHERE LL_ID = %1").arg(cElla));
    TDKOLeerlingFicheForm::SetToonFoto(true);
    auto* fiche = OpenLos(cElla);
    ASSERT_NE(fiche, nullptr);
    fiche->CDSLeerling()->Reopen();
    // The photo is named in the row but not yet present in the new, empty folder. The download
    // below is what makes the file appear.
    EXPECT_EQ(fiche->FotoBron(), S("placeholder"));
    Trigger(fiche, "ADownloadFoto");
    EXPECT_EQ(FDialogs.Last().Text, S("De leerling foto werd met succes uit de kast gekopiëerd"));
    EXPECT_TRUE(QFileInfo::exists(FFotos.filePath(S("LL_13.png"))));
    // The form shows the photo right after the copy, without the pupil being reopened.
    EXPECT_TRUE(fiche->FotoBron().startsWith(S("bestand:")));
    // The upload sends back the file that the download has just written, so these two steps cannot
    // change places.
    Trigger(fiche, "AUploadFoto");
    EXPECT_EQ(FDialogs.Last().Text, S("De leerling foto werd met succes naar de kast gekopiëerd"));

    // A pupil with a photo name but nothing in the cabinet, and no file.
    Exec(S("UPDATE LEERLING SET LL_FOTO = 'LL_14.png' WHERE LL_ID = 14"));
    auto* warre = OpenLos(14);
    ASSERT_NE(warre, nullptr);
    // The action is enabled even with nothing to fetch, as Trigger asserts; the user learns it
    // from the message.
    Trigger(warre, "ADownloadFoto");
    EXPECT_EQ(FDialogs.Last().Text, S("Er is geen foto beschikbaar voor deze leerling"));
    Trigger(warre, "AUploadFoto");
    // Only the fixed first line is compared. After the line break comes the text of the error
    // itself, which may differ between systems.
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Er is een fout opgetreden tijdens het kopiëren van de foto:\r\n")))
        << FDialogs.Last().Text.toStdString();
    FDialogs.Clear();
}

// --- the department calls ----------------------------------------------------------------

TEST_F(DkoleerlingficheTest, TheCommunicationOverviewListsThePupilsCallsInTheSchool)
{
    // A call about her at another school (not a demo row: the adult-education
    // centre's call overviews list every call of their school).
    Exec(S("INSERT INTO WEBSERVICECALL (WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_DISCIMUSID_FK, "
           "WC_SCHOOL_FK, WC_AANMAAKDOOR, WC_AANMAAKOP, WC_FLAGS) VALUES (16402, 3001, 'V', 'G', 16401, 7701, 1, "
           "'2026-09-03T10:00:00.000', 0)"));
    // Opened through the wizard because the overview needs a school; a file from OpenLos has its
    // action disabled.
    auto* fiche = OpenVanuitWizard();
    ASSERT_NE(fiche, nullptr);
    // The expectations inside the handler run only if the dialog appears. Without this flag a
    // click that opened nothing would pass unnoticed.
    bool getoond = false;
    Modaldialogs::OnModalWindow<TDepartementCallsDialog>([&](TDepartementCallsDialog& dialog) {
        getoond = true;
        EXPECT_EQ(dialog.Header(), S("Discimus DKO communicatie voor leerling Ella Vermeulen"));
        EXPECT_EQ(dialog.CDSCalls()->ProvName(), S("DSPDiscimusDKOLL"));
        EXPECT_EQ(dialog.CDSCalls()->ParamByName(S("LL_ID"))->AsInteger(), cElla);
        EXPECT_EQ(dialog.CDSCalls()->ParamByName(S("SC_ID"))->AsInteger(), cKunstacademie);
        EXPECT_TRUE(dialog.CallsFrame()->FilterLeerlingKenmerken());
        // The call at the arts school, not the one at the other school.
        EXPECT_EQ(dialog.CDSCalls()->RecordCount(), 1);
        EXPECT_EQ(dialog.CDSCalls()->FieldByName(S("WC_ID"))->AsInteger(), 16401);
        // Closing the dialog ends the modal window, and only then does the click below return.
        dialog.close();
    });
    // A click on the button itself runs the overview.
    fiche->findChild<QToolButton*>(S("BDiscimus"))->click();
    EXPECT_TRUE(getoond) << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(DkoleerlingficheTest, WithoutASchoolTheOverviewIsOffAndWarns)
{
    auto* fiche = OpenLos(cElla);
    ASSERT_NE(fiche, nullptr);
    EXPECT_FALSE(fiche->SchoolID().isValid());
    EXPECT_FALSE(fiche->Action(S("ADiscimusComm"))->isEnabled());
    // Emptied so that the text read next can only come from the call that follows.
    FDialogs.Clear();
    // Called directly, since the disabled action would not let a click through. The method must
    // therefore check for the school itself.
    fiche->OverzichtCommunicatie();
    EXPECT_EQ(FDialogs.Last().Text,
              S("Kon de juiste school niet vaststellen, open de DKO-leerlingfiche via\r\nDKO > Leerlingen"));
    // Read rights only: off too.
    auto* wizardFiche = OpenVanuitWizard();
    ASSERT_NE(wizardFiche, nullptr);
    EXPECT_TRUE(wizardFiche->Action(S("ADiscimusComm"))->isEnabled());
    // The mask changes first and the dataset is reopened after it, so the state of the action is
    // read once the form has gone through a fresh load with the new rights.
    wizardFiche->SetRightsMask(TQumoDBForm::RightRead);
    wizardFiche->CDSLeerling()->Reopen();
    EXPECT_FALSE(wizardFiche->Action(S("ADiscimusComm"))->isEnabled());
}

// --- the prints ------------------------------------------------------------------------

TEST_F(DkoleerlingficheTest, TheTwoPrintsCarryThePupilAndTheHistoryTheInstitution)
{
    auto* fiche = OpenVanuitWizard();
    ASSERT_NE(fiche, nullptr);
    QStringList params;
    // The handler keeps the parameters of the latest print. They are checked before the second
    // report runs, as that one would overwrite them.
    fiche->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    const QString fichePdf = dir.filePath(S("fiche.pdf"));
    fiche->ReportExport(S("Fiche"), S("PDF"), fichePdf, false);
    const QString tekst = Pdftext::Text(fichePdf);
    for (const char* verwacht : {"Leerling fiche", "Vermeulen", "Ella"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
    EXPECT_TRUE(params.contains(S("is_id=%1").arg(cKunstacademie))) << params.join(u' ').toStdString();

    const QString historiekPdf = dir.filePath(S("historiek.pdf"));
    fiche->ReportExport(S("Fiche met historiek cursussen"), S("PDF"), historiekPdf, false);
    const QString historiek = Pdftext::Text(historiekPdf);
    // The pupil's surname alone could come from the plain file as well; the other texts show that
    // the history report was printed with its own contents.
    for (const char* verwacht : {"Historiek cursussen", "Vermeulen", "2600001", "Zonnedal"})
        EXPECT_TRUE(historiek.contains(S(verwacht))) << verwacht << ": " << historiek.toStdString();
}

// --- mail and preferences ----------------------------------------------------------------

TEST_F(DkoleerlingficheTest, TheMailAddressIsTrimmedAndChecked)
{
    auto* fiche = OpenLos(cElla);
    ASSERT_NE(fiche, nullptr);
    // The spaces on both sides are typed on purpose; the field must hold the address without them.
    Typing::Type(fiche->findChild<QLineEdit*>(S("EDEmail")), S("  ella@voorbeeld.be "));
    EXPECT_EQ(Veld(fiche, "LL_EMAIL")->AsString(), S("ella@voorbeeld.be"));
    EXPECT_TRUE(fiche->Action(S("AMail"))->isEnabled());
    // A refused address leaves the former one in the field, and with it the mail action enabled.
    EXPECT_THROW(Veld(fiche, "LL_EMAIL")->SetAsString(S("geen adres")), EQumoError);
    EXPECT_EQ(Veld(fiche, "LL_EMAIL")->AsString(), S("ella@voorbeeld.be"));
    EXPECT_TRUE(fiche->Action(S("AMail"))->isEnabled());
    // An empty address is allowed, unlike a malformed one, and turns the mail action off.
    Veld(fiche, "LL_EMAIL")->SetAsString(QString());
    EXPECT_FALSE(fiche->Action(S("AMail"))->isEnabled());
    fiche->CDSLeerling()->Cancel();
}

TEST_F(DkoleerlingficheTest, ThePreferencePageEditsTheCheckAndTheSharedPhotoSwitch)
{
    auto* fiche = OpenLos(cElla);
    ASSERT_NE(fiche, nullptr);
    // A second open file, there to show which setting belongs to one form and which is shared.
    auto* ander = OpenLos(14);
    ASSERT_NE(ander, nullptr);
    TFicheDKOLeerlingFrame frame;
    // The page reads from and writes to this form, so it has to be set before Load and Save.
    frame.SetForm(fiche);
    frame.Load();
    EXPECT_EQ(frame.GetTabCaption(), S("DKO Fiche Leerling"));
    // The number check is on for a file without saved settings; the photo switch is off because
    // SetUp put it off.
    EXPECT_TRUE(frame.CBControleRR->isChecked());
    EXPECT_FALSE(frame.CBToonFoto->isChecked());
    EXPECT_FALSE(frame.Modified());
    frame.CBControleRR->setChecked(false);
    frame.CBToonFoto->setChecked(true);
    EXPECT_TRUE(frame.Modified());
    frame.Save();
    EXPECT_FALSE(fiche->ControleRijksregisternummer());
    // The check was switched off in the other file only, so it is kept per form.
    EXPECT_TRUE(ander->ControleRijksregisternummer());
    // One photo switch for every open file.
    EXPECT_TRUE(TDKOLeerlingFicheForm::ToonFoto());
    // Save makes the new values the base for Modified, so the page no longer counts as changed.
    EXPECT_FALSE(frame.Modified());

    // Kept in the screen's settings: the next file starts so.
    fiche->SaveFormSettings();
    // Put off by hand, so that finding it on again after the next file opens proves it was read
    // from the stored settings.
    TDKOLeerlingFicheForm::SetToonFoto(false);
    auto* derde = OpenLos(cElla);
    ASSERT_NE(derde, nullptr);
    EXPECT_FALSE(derde->ControleRijksregisternummer());
    EXPECT_TRUE(TDKOLeerlingFicheForm::ToonFoto());
}

} // namespace
