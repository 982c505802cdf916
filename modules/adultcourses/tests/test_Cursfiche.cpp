// The participant file and the M@trix intake of the older course-participant
// module on the demo school's centre (CVO Zonnedal), opened from the
// module's participant list as its links open them and driven through their
// widgets: the national-number checks and their switch, the refusal flag,
// the birth date and its unknown flag, the bank account, the rows written
// beside the participant, a new participant, the preference page, the
// one intake row per participant (also on the server), the prints, and the
// status sheet the current participant file opens.

#include "Cursoudemoduletest.h"
#include "Frmbrowsevwoinstellingcursisten.h"
#include "Frmcursistmatrix.h"
#include "Frmfichecursist.h"
#include "Frmvwocursistvtstatuut.h"
#include "Frmvwofichecursist.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "checks/Bankiban.h"
#include "Dmqumoadmin.h"
#include "Iscolor.h"
#include "Typing.h"
#include "comn/Cliconf.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>

namespace {

constexpr int cProost = 97416; // with an address, a national number and an intake row; Aydin has none

// Fixture of the tests below. Fields are mostly set straight on the client dataset behind the
// screen; the widgets are typed in or clicked where their own behaviour is what is being tested.
class CursficheTest : public TCursoudemoduleTest
{
protected:
    CursficheTest() : TCursoudemoduleTest("CursficheTest") {}

    // Gives null when the screen could not be opened, so a caller asserts on the result before
    // using it. The checks in here are EXPECTs because a googletest ASSERT cannot be used in a
    // function that returns a value.
    TFicheCursistForm* Fiche(int leerling = cProost)
    {
        auto* fiche = Open<TFicheCursistForm>("Fiche", leerling);
        if (fiche != nullptr) {
            EXPECT_TRUE(fiche->CDSFiche()->Active());
            EXPECT_EQ(fiche->CDSFiche()->FieldByName(S("LL_ID"))->AsInteger(), leerling);
        }
        return fiche;
    }

    // The address (LA_) and the level and status (CLL_) are reached through the same dataset as
    // the participant's own LL_ fields, although they are stored in other tables.
    static TField* Veld(TFicheCursistForm* fiche, const char* name)
    {
        return fiche->CDSFiche()->FieldByName(S(name));
    }

    // Calls Edit from browse state and from no other, so a record already being edited or appended
    // keeps the values set so far.
    static void Bewerk(TFicheCursistForm* fiche)
    {
        if (fiche->CDSFiche()->State() == dsBrowse)
            fiche->CDSFiche()->Edit();
    }

    void DbParameter(const char* code, const char* omschrijving)
    {
        // The new id is the highest in PARMTAB plus one. An aggregate without GROUP BY gives one
        // row, so one parameter is inserted per call.
        Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) "
               "SELECT MAX(P_ID) + 1, 'DBPAR', '%1', '%2' FROM PARMTAB").arg(S(code), S(omschrijving)));
        // The insert alone changes just the table; the reload lets the running session pick the
        // parameter up. Call this helper before opening a screen that depends on the parameter.
        FDM->LoadDBParams();
    }
};

// --- the participant file ---------------------------------------------------------------

TEST_F(CursficheTest, TheListsFicheLinkOpensTheParticipantWithHisAddressLevelAndStatus)
{
    TFicheCursistForm* fiche = Fiche();
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->Caption(), S("Curs Cursist Fiche"));
    EXPECT_EQ(Veld(fiche, "LL_NAAM")->AsString(), S("Proost"));
    EXPECT_FALSE(Veld(fiche, "LA_STRAAT")->AsString().isEmpty());
    // The field holds a key into the code table, so the expected key is looked up by type and code
    // instead of being written here as a number.
    EXPECT_EQ(Veld(fiche, "CLL_OPLEIDINGSNIVEAU_FKP")->AsLargeInt(), Code("OPLN", "SO"));
    EXPECT_EQ(Veld(fiche, "CLL_SOCECSTATUUT_FKP")->AsLargeInt(), Code("SOST", "WZ"));
    EXPECT_EQ(Veld(fiche, "CLL_SOCECSTATUUT_FKP")->DisplayLabel(), S("Soc. Econ. Statuut"));
    EXPECT_EQ(fiche->InstellingID().toInt(), cCentrum);
    EXPECT_NE(fiche->FindFormLink(S("Beheer ID kaarten")), nullptr);
    // The flag boxes in the order of their bits.
    QStringList vlaggen;
    // The list is not sorted before the comparison, so the order in which the boxes sit under the
    // form counts too. The box for the unknown birth date is passed over: its state is kept as "+"
    // or "-" in a field of its own and has its own test.
    for (TQumoDBCheckFlags* box : fiche->findChildren<TQumoDBCheckFlags*>())
        if (box->objectName() != S("CBGeboortedatumOngekend"))
            vlaggen << S("%1 %2").arg(box->Bit()).arg(box->text());
    EXPECT_EQ(vlaggen, (QStringList{S("11 Carpooling"), S("12 Mag in mailing"), S("13 Cursist in intake zending ?"),
                                    S("14 Intake gegevens in zending cursus aanbod ?"), S("15 Ploegensysteem"),
                                    S("16 Cursist weigert RR mee te delen"), S("18 RVA C98"),
                                    S("23 Toestemming beeldmateriaal")}));
    // Zerozu and M@trix colours.
    const QString zerozu = Iscolor::ColorToQColor(Adminprefs::ZerozuKleur()).name();
    const QString matrix = Iscolor::ColorToQColor(Adminprefs::MatrixKleur()).name();
    // The colour name has the form #rrggbb and is searched for inside the style sheet, so other
    // rules in the sheet do not matter. The expected colours come from the preferences and follow
    // a change there.
    EXPECT_TRUE(fiche->findChild<QWidget*>(S("EDNaam"))->styleSheet().contains(zerozu));
    EXPECT_TRUE(fiche->findChild<QWidget*>(S("LCSocEcStatuut"))->styleSheet().contains(zerozu));
    EXPECT_TRUE(fiche->findChild<QWidget*>(S("EDTelefoon"))->styleSheet().contains(matrix));
    EXPECT_TRUE(fiche->findChild<QWidget*>(S("LEGebGemeente"))->styleSheet().contains(matrix));
}

TEST_F(CursficheTest, TheNationalNumberIsCheckedOnlyWhileTheCheckIsOn)
{
    TFicheCursistForm* fiche = Fiche();
    ASSERT_NE(fiche, nullptr);
    // The test relies on the check being on when the screen opens; it has not been switched on
    // here.
    ASSERT_TRUE(fiche->ControleRijksregisternummer());
    // A wrong check digit is refused, in the national and the bis field.
    for (const char* veld : {"LL_RIJKSREGISTERNR", "LL_BISNUMMER"}) {
        SCOPED_TRACE(veld);
        Bewerk(fiche);
        // The last two digits are 97 minus the first nine modulo 97: 910105131 leaves 12, so 85 is
        // right and 86 is wrong. The refusal comes on setting the field, before any post.
        EXPECT_THROW(Veld(fiche, veld)->SetAsString(S("91010513186")), std::exception);
        // Back to browse state, so that the next round starts a new edit without anything left
        // from this one.
        fiche->CDSFiche()->Cancel();
    }
    // A valid one passes.
    Bewerk(fiche);
    Veld(fiche, "LL_RIJKSREGISTERNR")->SetAsString(S("91010513185"));
    fiche->CDSFiche()->Cancel();

    // Switched off: stored without complaint.
    fiche->SetControleRijksregisternummer(false);
    Bewerk(fiche);
    // Typed through the edit box, so the widget has to let the wrong number through as well as the
    // field.
    Typing::Type(fiche->findChild<QLineEdit*>(S("EDRijksregisternr")), S("91010513186"));
    fiche->CDSFiche()->Post();
    // Read back from the table, which shows that the post reached the database and not just the
    // dataset.
    EXPECT_EQ(Value(S("SELECT LL_RIJKSREGISTERNR FROM LEERLING WHERE LL_ID = %1").arg(cProost)).toString(),
              S("91010513186"));
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();

    // Switched on again, the post checks the number it holds.
    fiche->SetControleRijksregisternummer(true);
    Bewerk(fiche);
    // Another field is changed on purpose: the wrong number is already stored and is not touched
    // in this edit, so the refusal has to come from the post itself.
    Veld(fiche, "LL_GSM")->SetAsString(S("0470 99 99 99"));
    EXPECT_THROW(fiche->CDSFiche()->Post(), std::exception);
    // A refused post leaves the record in edit with its changes, which is why the Cancel below is
    // needed.
    EXPECT_EQ(fiche->CDSFiche()->State(), dsEdit);
    fiche->CDSFiche()->Cancel();
}

TEST_F(CursficheTest, RefusingTheNationalNumberEmptiesIt)
{
    TFicheCursistForm* fiche = Fiche();
    ASSERT_NE(fiche, nullptr);
    // Without a number to begin with, the emptying below would prove nothing.
    ASSERT_FALSE(Veld(fiche, "LL_RIJKSREGISTERNR")->AsString().isEmpty());
    // click() acts as the user does and also emits clicked(), which setChecked() does not. No Edit
    // is called first: the click itself has to bring the dataset into edit.
    fiche->findChild<QCheckBox*>(S("CBWeigertRR"))->click();
    EXPECT_EQ(fiche->CDSFiche()->State(), dsEdit);
    EXPECT_EQ(Veld(fiche, "LL_RIJKSREGISTERNR")->AsString(), QString());
    // The refusal box carries bit 16, so the mask is 1 << 16 = 65536. The other flags are left out
    // of the comparison.
    EXPECT_NE(Veld(fiche, "LL_FLAGS")->AsInteger() & (1 << 16), 0);
}

TEST_F(CursficheTest, TheBirthDateAndItsUnknownFlagFollowEachOther)
{
    TFicheCursistForm* fiche = Fiche();
    ASSERT_NE(fiche, nullptr);
    auto* ongekend = fiche->findChild<TQumoDBCheckBox*>(S("CBGeboortedatumOngekend"));
    ASSERT_NE(ongekend, nullptr);
    // Ticked with 15/03/1980: 01/01/1980; cleared: the date stays.
    Bewerk(fiche);
    // Ticking the flag keeps the year and drops day and month, so 15/03/1980 cannot come back when
    // the flag is cleared again.
    Veld(fiche, "LL_GEBOORTEDATUM")->SetAsDate(QDate(1980, 3, 15));
    ongekend->click();
    EXPECT_EQ(Veld(fiche, "LL_GEBOORTEDATUMONGEKEND")->AsString(), S("+"));
    EXPECT_EQ(Veld(fiche, "LL_GEBOORTEDATUM")->AsDate(), QDate(1980, 1, 1));
    ongekend->click();
    EXPECT_EQ(Veld(fiche, "LL_GEBOORTEDATUMONGEKEND")->AsString(), S("-"));
    EXPECT_EQ(Veld(fiche, "LL_GEBOORTEDATUM")->AsDate(), QDate(1980, 1, 1));
    // A date that is no 1 January clears the flag; an empty date becomes
    // 1 January 9999.
    ongekend->click();
    // The click above ticked the flag again while the date was 01/01/1980; 2 February contradicts
    // an unknown date, so the field change clears it.
    Veld(fiche, "LL_GEBOORTEDATUM")->SetAsDate(QDate(1980, 2, 2));
    EXPECT_EQ(Veld(fiche, "LL_GEBOORTEDATUMONGEKEND")->AsString(), S("-"));
    // The flag stands at "-" here, so the next click ticks it. With the date empty there is no
    // year to keep, hence the year 9999.
    Veld(fiche, "LL_GEBOORTEDATUM")->Clear();
    ongekend->click();
    EXPECT_EQ(Veld(fiche, "LL_GEBOORTEDATUM")->AsDate(), QDate(9999, 1, 1));
    fiche->CDSFiche()->Cancel();

    // Ten years ago: the warning once, the date as typed.
    Bewerk(fiche);
    // Emptied so that the comparison below sees just what the typing brings up. It compares the
    // whole list, so a second warning would fail it.
    FDialogs.Clear();
    // Counted back from today, so the participant stays ten years old whenever the test runs.
    const QDate jong = QDate::currentDate().addYears(-10);
    Typing::Type(fiche->findChild<QLineEdit*>(S("EDGeboortedatum")), jong.toString(S("dd/MM/yyyy")));
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("De cursist is te jong")});
    EXPECT_EQ(Veld(fiche, "LL_GEBOORTEDATUM")->AsDate(), jong);
    fiche->CDSFiche()->Cancel();
}

TEST_F(CursficheTest, TheAccountIsStoredCompactShownGroupedAndFillsTheBic)
{
    TFicheCursistForm* fiche = Fiche();
    ASSERT_NE(fiche, nullptr);
    Bewerk(fiche);
    // Emptied first, so that the BIC found further on must have come from typing the account and
    // not from the stored record.
    Veld(fiche, "LL_BANKREKENINGBIC")->SetAsString(QString());
    auto* rekening = fiche->findChild<QLineEdit*>(S("EDBankrekening"));
    // Typed in lower case with spaces: the field keeps capitals without spaces, and the display
    // text puts the spaces back after every four characters.
    Typing::Type(rekening, S("be70 2100 0012 3425"));
    EXPECT_EQ(Veld(fiche, "LL_BANKREKENING")->AsString(), S("BE70210000123425"));
    EXPECT_EQ(Veld(fiche, "LL_BANKREKENING")->DisplayText(), S("BE70 2100 0012 3425"));
    auto* session = dynamic_cast<TQumoAdminDataModule*>(FDM.get());
    const QString bic = session->GetIBanData()->BIBANToBIC(S("BE70210000123425"));
    // Pins the lookup to a real code; otherwise two empty strings would also compare as equal on
    // the next line.
    ASSERT_EQ(bic, S("GEBABEBB"));
    EXPECT_EQ(Veld(fiche, "LL_BANKREKENINGBIC")->AsString(), bic);
    // A wrong check is refused; the e-mail address is checked.
    EXPECT_THROW(Veld(fiche, "LL_BANKREKENING")->SetText(S("BE70 2100 0012 3426")), EQumoError);
    EXPECT_THROW(Veld(fiche, "LL_EMAIL")->SetAsString(S("geen adres")), EQumoError);
    fiche->CDSFiche()->Post();
    // The two refused values were set in this same edit. The post still succeeds and writes the
    // last accepted account, with the columns of a row joined by "|".
    EXPECT_EQ(Rows(S("SELECT LL_BANKREKENING, LL_BANKREKENINGBIC FROM LEERLING WHERE LL_ID = %1").arg(cProost)),
              QStringList{S("BE70210000123425|") + bic});
    EXPECT_EQ(rekening->text(), S("BE70 2100 0012 3425"));
}

TEST_F(CursficheTest, TheAddressLevelAndStatusAreWrittenBesideTheParticipant)
{
    // This participant starts without an address, so the post has to insert an address row rather
    // than change one.
    TFicheCursistForm* fiche = Fiche(cAydin);
    ASSERT_NE(fiche, nullptr);
    Bewerk(fiche);
    if (Veld(fiche, "LL_GEBOORTEGEMEENTE_FK")->IsNull())
        Veld(fiche, "LL_GEBOORTEGEMEENTE_FK")->SetAsInteger(1);
    Veld(fiche, "LA_STRAAT")->SetAsString(S("Veldstraat"));
    Veld(fiche, "LA_STRAATNR")->SetAsString(S("12"));
    Veld(fiche, "CLL_OPLEIDINGSNIVEAU_FKP")->SetAsLargeInt(Code("OPLN", "HO"));
    Veld(fiche, "CLL_SOCECSTATUUT_FKP")->SetAsLargeInt(Code("SOST", "WERK"));
    // One post of the participant's record has to reach three tables: LEERLING, LEERLINGADRES and
    // LEERLINGCVO.
    fiche->CDSFiche()->Post();
    // Filtered on address type TPAD with code O. The comparison is with a list of one, so a second
    // address of that type would fail it too.
    EXPECT_EQ(Rows(S("SELECT LA_STRAAT, LA_STRAATNR FROM LEERLINGADRES JOIN PARMTAB ON P_ID = LA_TYPEADRES_FKP "
                     "WHERE LA_LEERLING_FK = %1 AND P_TYPE = 'TPAD' AND P_CODE = 'O'").arg(cAydin)),
              QStringList{S("Veldstraat|12")});
    EXPECT_EQ(Rows(S("SELECT CLL_OPLEIDINGSNIVEAU_FKP, CLL_SOCECSTATUUT_FKP FROM LEERLINGCVO WHERE CLL_LEERLING_FK = %1")
                       .arg(cAydin)),
              QStringList{S("%1|%2").arg(Code("OPLN", "HO")).arg(Code("SOST", "WERK"))});
}

TEST_F(CursficheTest, ANewParticipantStartsWithTheDefaultsAndGoesBackToTheList)
{
    TFicheCursistForm* fiche = Fiche();
    ASSERT_NE(fiche, nullptr);
    fiche->CDSFiche()->Append();
    EXPECT_EQ(Veld(fiche, "LL_FLAGS")->AsInteger(), 0);
    EXPECT_EQ(Veld(fiche, "LL_GESLACHT")->AsString(), S("M"));
    EXPECT_EQ(Veld(fiche, "LL_GEBOORTEDATUMONGEKEND")->AsString(), S("-"));
    EXPECT_EQ(Veld(fiche, "LL_NATIONALITEIT_FK")->AsLargeInt(),
              Value(S("SELECT NA_ID FROM NATIONALITEIT WHERE NA_NISCODE = '00150'")).toLongLong());
    // Level and status start at the code "?", a row of the code table, and not at null.
    EXPECT_EQ(Veld(fiche, "CLL_OPLEIDINGSNIVEAU_FKP")->AsLargeInt(), Code("OPLN", "?"));
    EXPECT_EQ(Veld(fiche, "CLL_SOCECSTATUUT_FKP")->AsLargeInt(), Code("SOST", "?"));
    Veld(fiche, "LL_NAAM")->SetAsString(S("Vanwezemael"));
    Veld(fiche, "LL_VOORNAAM")->SetAsString(S("Lien"));
    Veld(fiche, "LL_GEBOORTEDATUM")->SetAsDate(QDate(1988, 4, 9));
    Veld(fiche, "LL_GEBOORTEGEMEENTE_FK")->SetAsInteger(1);
    fiche->CDSFiche()->Post();
    // Found by surname, so the name must not occur in the demo data. If no row was written the
    // value converts to 0, which the next line catches.
    const qint64 nieuw = Value(S("SELECT LL_ID FROM LEERLING WHERE LL_NAAM = 'Vanwezemael'")).toLongLong();
    EXPECT_GT(nieuw, 0);
    // The form has to report the key under which the row really stands in the database, not a
    // temporary one from the dataset.
    EXPECT_EQ(fiche->NieuweID(), nieuw);
    // The status was not touched after Append, so this shows that a default is written to
    // LEERLINGCVO as well.
    EXPECT_EQ(Value(S("SELECT CLL_SOCECSTATUUT_FKP FROM LEERLINGCVO WHERE CLL_LEERLING_FK = %1").arg(nieuw)).toLongLong(),
              Code("SOST", "?"));
}

TEST_F(CursficheTest, ThePreferencePageSwitchesTheCheckAndTheSettingKeepsIt)
{
    TFicheCursistForm* fiche = Fiche();
    ASSERT_NE(fiche, nullptr);
    TFicheCursistPrefsFrame frame;
    // The frame works on the form it is given: Load takes the switch from it and Save puts it
    // back, so the form has to be set before either.
    frame.SetForm(fiche);
    frame.Load();
    EXPECT_EQ(frame.GetTabCaption(), S("CVO Fiche Leerling"));
    EXPECT_EQ(frame.CBControleRR->text(), S("&Controle op rijksregisternummer"));
    EXPECT_TRUE(frame.CBControleRR->isChecked());
    // Filling the box in Load must not count as a change by the user.
    EXPECT_FALSE(frame.Modified());
    frame.CBControleRR->setChecked(false);
    EXPECT_TRUE(frame.Modified());
    // Save changes the switch on the open form; it reaches the settings file with
    // SaveFormSettings, which is called separately below.
    frame.Save();
    EXPECT_FALSE(fiche->ControleRijksregisternummer());
    fiche->SaveFormSettings();
    // The default passed is true, so a missing key fails the test: false can come just from a
    // value that was written.
    EXPECT_FALSE(TMemIniFile(Cliconf::GetSettingsIniFileName())
                     .ReadBool(S("TFicheCursistForm.Settings"), S("ControleRijksregisternummer"), true));
}

TEST_F(CursficheTest, TheTwoPrintsCarryTheParticipant)
{
    TFicheCursistForm* fiche = Fiche();
    ASSERT_NE(fiche, nullptr);
    QStringList params;
    // The handler copies the parameter list out for the checks after the loop. A later call
    // overwrites an earlier one, so those checks see the last list handed over.
    fiche->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    const struct
    {
        const char* Rapport;
        const char* Titel;
    } cases[] = {{"Fiche", "Fiche cursist"}, {"RVA C98", "RVA C98"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Rapport);
        const QString pdf = dir.filePath(S(c.Rapport) + S(".pdf"));
        fiche->ReportExport(S(c.Rapport), S("PDF"), pdf, false);
        // The text is read back from the exported PDF, so the checks cover the data in the print
        // and not merely that a file was made.
        const QString tekst = Pdftext::Text(pdf);
        for (const char* verwacht : {c.Titel, "Proost", "Ruben"})
            EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
    }
    EXPECT_TRUE(params.contains(S("#Copies=1"))) << params.join(u' ').toStdString();
    EXPECT_TRUE(params.contains(S("IS_ID=7701")));
    EXPECT_TRUE(params.contains(S("SC_ID=7701")));
}

// --- the M@trix intake ---------------------------------------------------------------------

TEST_F(CursficheTest, TheIntakeShowsTheParticipantsOneRowAndOffersNoSecond)
{
    auto* intake = OpenLink<TCursistMatrixForm>(Lijst(cProost), "Intake gegevens");
    ASSERT_NE(intake, nullptr);
    EXPECT_EQ(intake->Caption(), S("Curs Cursist M@trix gegevens"));
    EXPECT_EQ(intake->CDSMatrix()->RecordCount(), 1);
    EXPECT_EQ(intake->CDSMatrix()->FieldByName(S("LX_MATRIXID"))->AsString(), S("MX-2015-000416"));
    // The one row already there rules out an insert; the next test has the opposite case, where an
    // empty set allows it.
    EXPECT_FALSE(intake->CanInsert());
    EXPECT_FALSE(intake->CanDelete());
    const QString matrix = Iscolor::ColorToQColor(Adminprefs::MatrixKleur()).name();
    EXPECT_TRUE(intake->findChild<QWidget*>(S("LCWerksituatie"))->styleSheet().contains(matrix));
    EXPECT_TRUE(intake->findChild<QWidget*>(S("CBAnderOnderwijsPanel"))->styleSheet().contains(matrix));

    // The print carries the intake.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("matrix.pdf"));
    intake->ReportExport(S("M@atrix fiche"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    for (const char* verwacht : {"M@trix fiche", "MX-2015-000416", "A2"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
}

TEST_F(CursficheTest, ANewIntakeRowStartsWithItsDefaultsAndTheServerRefusesASecond)
{
    auto* intake = OpenLink<TCursistMatrixForm>(Lijst(cAydin), "Intake gegevens");
    ASSERT_NE(intake, nullptr);
    ASSERT_TRUE(intake->CDSMatrix()->IsEmpty());
    ASSERT_TRUE(intake->CanInsert());
    // A second screen on the same participant, still without a row.
    TQumoClientDataSet ander(S("DSPCursistMatrix"));
    ander.ParamByName(S("LL_ID"))->SetValue(cAydin);
    ander.Open();
    ASSERT_TRUE(ander.IsEmpty());

    intake->CDSMatrix()->Append();
    EXPECT_EQ(intake->CDSMatrix()->FieldByName(S("LX_INFORMELEKENNISNEDERLANDS"))->AsString(), S("+"));
    EXPECT_EQ(intake->CDSMatrix()->FieldByName(S("LX_ANDERONDERWIJS"))->AsString(), S("-"));
    // The screen fills in the participant itself; the test sets nothing but the years of
    // schooling.
    EXPECT_EQ(intake->CDSMatrix()->FieldByName(S("LX_LEERLING_FK"))->AsInteger(), cAydin);
    intake->CDSMatrix()->FieldByName(S("LX_AANTALJARENSCHOLING"))->SetAsInteger(9);
    intake->CDSMatrix()->Post();
    EXPECT_EQ(Rows(S("SELECT LX_INFORMELEKENNISNEDERLANDS, LX_ANDERONDERWIJS, LX_AANTALJARENSCHOLING "
                     "FROM LEERLINGCVOMATRIX WHERE LX_LEERLING_FK = %1").arg(cAydin)),
              QStringList{S("+|-|9")});
    // The answer changes as soon as the row is posted, without reopening the screen.
    EXPECT_FALSE(intake->CanInsert());

    ander.Append();
    // No screen stands behind this dataset to supply defaults, so the key and both flags are set
    // by hand. The refusal is then not due to one of these being empty.
    ander.FieldByName(S("LX_LEERLING_FK"))->SetValue(cAydin);
    ander.FieldByName(S("LX_INFORMELEKENNISNEDERLANDS"))->SetAsString(S("-"));
    ander.FieldByName(S("LX_ANDERONDERWIJS"))->SetAsString(S("-"));
    ander.FieldByName(S("LX_AANTALJARENSCHOLING"))->SetAsInteger(1);
    // Both calls stand in one block because the refusal may come at either: on the post, or when
    // the changes are sent.
    EXPECT_ANY_THROW({
        ander.Post();
        ander.ApplyUpdates(0);
    });
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGCVOMATRIX WHERE LX_LEERLING_FK = %1").arg(cAydin)).toInt(), 1);
    FDialogs.Clear();
}

TEST_F(CursficheTest, TheServerKeepsAUserWhoMayNotEditTheParticipantFromHisFileAndIntake)
{
    // The database keeps users to the pupils of their own institutions;
    // this user has the screens' rights but no institution.
    Exec(S("UPDATE PARMTAB SET P_EXTRA = '1' WHERE P_TYPE = 'DBPAR' AND P_CODE = 'LLBAES'"));
    FServer.CreateUser(S("onthaal"), {{S("TFicheCursistForm"), 15}, {S("TCursistMatrixForm"), 15}});
    // The connection is handed to the datasets below, which makes them act as this user.
    const auto verbinding = FServer.Login(S("onthaal"));
    const struct
    {
        const char* Provider;
        const char* Veld;
        const char* Waarde;
        // Reads the stored value back. The participant's number is written out in these queries
        // and has to stay equal to cProost.
        const char* Controle;
    } cases[] = {
        {"DSPCursistFiche", "LL_GSM", "0499 00 00 00", "SELECT LL_GSM FROM LEERLING WHERE LL_ID = 97416"},
        {"DSPCursistFicheCVO", "CLL_OPLEIDINGSNIVEAU_FKP", "1",
         "SELECT CLL_OPLEIDINGSNIVEAU_FKP FROM LEERLINGCVO WHERE CLL_LEERLING_FK = 97416"},
        {"DSPCursistMatrix", "LX_MATRIXID", "GEWIJZIGD",
         "SELECT LX_MATRIXID FROM LEERLINGCVOMATRIX WHERE LX_LEERLING_FK = 97416"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Provider);
        // Taken before the attempt, so the check at the end compares with what was really stored
        // and needs no fixed value.
        const QString voor = Value(S(c.Controle)).toString();
        TQumoClientDataSet rijen(S(c.Provider), verbinding);
        rijen.ParamByName(S("LL_ID"))->SetValue(cProost);
        rijen.Open();
        // The user does get to read the row; it is the change that is refused. An empty set would
        // leave nothing to edit and prove nothing.
        ASSERT_FALSE(rijen.IsEmpty());
        rijen.Edit();
        rijen.FieldByName(S(c.Veld))->SetAsString(S(c.Waarde));
        EXPECT_ANY_THROW(rijen.Post());
        // The refused change is still pending in the dataset; it is dropped before the stored
        // value is compared.
        rijen.Cancel();
        EXPECT_EQ(Value(S(c.Controle)).toString(), voor);
    }
    FDialogs.Clear();
}

// --- the status sheet of the current file ------------------------------------------------------

TEST_F(CursficheTest, TheCurrentFilesVtStatuutOpensTheStatusSheet)
{
    // Comes before any of the screens is opened, so that they find the parameter when they are
    // built.
    DbParameter("MTWRK", "CLASS");
    TQumoForm* lijstForm = nullptr;
    // The form is handed out through the captured variable. It starts as null, so an opening that
    // fails ends in the assertion below.
    Qumodlg::RunAction(
        [&] { lijstForm = Mgrdock::NewQumoFormWithBrowser(nullptr, S("TBrowseVWOInstellingCursistenForm")); });
    auto* lijst = dynamic_cast<TBrowseVWOInstellingCursistenForm*>(lijstForm);
    ASSERT_NE(lijst, nullptr);
    auto* instellingen = dynamic_cast<TQumoDBForm*>(lijst->GetMasterBrowserForm());
    ASSERT_NE(instellingen, nullptr);
    // First the institution in the master browser, then the participant: the list shows the
    // participants that belong to the institution selected there.
    ASSERT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cCentrum));
    ASSERT_TRUE(lijst->MainDataSet()->Locate(S("LL_ID"), cProost));
    // The file is given the list's data source, so it opens on the participant just located.
    auto* fiche = dynamic_cast<TVWOFicheCursistForm*>(
        Mgrdock::NewQumoForm(lijst, S("TVWOFicheCursistForm"), lijst->MainDataSource()));
    ASSERT_NE(fiche, nullptr);
    ASSERT_TRUE(fiche->FindFormLink(S("VT-Statuut"))->Available);
    TQumoForm* geopend = nullptr;
    Qumodlg::RunAction([&] { geopend = fiche->OpenFormLink(S("VT-Statuut")); });
    // The cast gives null both when nothing was opened and when the link opened another kind of
    // form, so one assertion covers the two cases.
    auto* statuut = dynamic_cast<TVWOCursistVTStatuutForm*>(geopend);
    ASSERT_NE(statuut, nullptr);
    EXPECT_EQ(statuut->Caption(), S("VWO Steekkaart VT-statuut"));
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
}

} // namespace
