// The curricula of the older course-participant module opened from the
// module's participant list of the demo centre (CVO Zonnedal) as its links
// open them: Sofie Aydin's curricula in the centre (her NT2 and bookkeeping
// curricula of the moments, one as a free participant in class R1-VR and
// one on the waiting list), the class-unit, unit and curricula pickers, her
// curriculum at Scheldeland, her unit exemptions in both enrolments and her
// certificates of three types with their forms.

#include "Cursoudemoduletest.h"
#include "Dlgselcurricula.h"
#include "Dlgselectingeenheid.h"
#include "Dlgselectklaseenheid.h"
#include "Frmcursistanderecurricula.h"
#include "Frmcursistcurriculum.h"
#include "Frmospgetuigschrift.h"
#include "Frmospvrijstelling.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Embeddedserver.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// New curricula in the own-school screen and new exemptions are expected to carry this id as their
// enrolment, in CU_INUIT_FK and VI_INUIT_FK, without the user filling it in.
constexpr int cEigenInschrijving = 97401;
constexpr int cScheldeland = 97451;
// The SQL texts below write this id out as 95101, so a change here has to be made in those queries
// too.
constexpr int cCurriculumNT2 = 95101;   // of the NT2 moment
constexpr int cVrijeCursist = 95701;    // no moment, class R1-VR, funding 11
constexpr int cWachtlijst = 95702;      // no moment, on the waiting list

// Adds nothing but the suite name. The helpers that the tests call without a qualifier, such as
// Open, Trigger, Exec and Rows, are not declared here; they come with the base fixture and the
// included headers.
class CurscurriculaTest : public TCursoudemoduleTest
{
protected:
    CurscurriculaTest() : TCursoudemoduleTest("CurscurriculaTest") {}
};

// --- the own school ----------------------------------------------------------------------------

TEST_F(CurscurriculaTest, TheOwnSchoolShowsTheCentresCurriculaWithTheirComputedFields)
{
    auto* scherm = Open<TCursistEigenCurriculumForm>("Curriculum eigen school");
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->Caption(), S("Curs Cursist Curriculum in eigen school"));
    // The ids are compared as a whole list, so an extra row fails the test just as a missing one
    // does. 95703 is the row that has to stay away here and that the other-schools screen shows.
    TQumoClientDataSet* cds = scherm->CDSCurricula();
    // Not the curriculum at Scheldeland.
    EXPECT_EQ(Waarden(*cds, "CU_ID"),
              (QStringList{S("95101"), S("95102"), S("95701"), S("95702")}));
    EXPECT_EQ(scherm->NietFinancierbaarID(), Code("FINO", "11"));
    // The computed fields are read from the current row, so the cursor has to be on the free
    // participant's curriculum before the checks below.
    ASSERT_TRUE(cds->Locate(S("CU_ID"), cVrijeCursist));
    EXPECT_EQ(cds->FieldByName(S("CU_Wachtlijst"))->AsString(), S("-"));
    EXPECT_EQ(cds->FieldByName(S("KL_CODES"))->AsString(), S("NT2-R1 R1-VR"));
    EXPECT_EQ(cds->FieldByName(S("KL_FULLDESCRIPTION"))->AsString(),
              S("NT2 richtgraad 1 vrijdag (05/02/2027-18/06/2027) [00000175D6]"));
    // The description gives the period of the curriculum itself, 01/02 to 15/06/2027. That differs
    // from the period of its class in the field above, 05/02 to 18/06/2027, so mixing up the two
    // sources would show here.
    EXPECT_EQ(scherm->RecordDescription(*cds),
              S("01/02/2027-15/06/2027 NT2-12 NT2 richtgraad 1.2, R1-VR (o.e. M1A2, adm.gr. 803451)"));
    EXPECT_EQ(Waarden(*scherm->CDSMomenten(), "OI_ID"), (QStringList{S("95101"), S("95102")}));
    // Just the first six visible columns are pinned, in their order; a column added after them
    // does not break the test.
    EXPECT_EQ(scherm->Grid()->VisibleColumns().mid(0, 6),
              (QStringList{S("CU_Wachtlijst"), S("CU_VRIJECURSIST"), S("CU_VAN"), S("CU_TOT"),
                           S("CU_AANVRAAGKREDIETUREN"), S("CU_GETUIGSCHRIFTBEHAALD")}));
    QStringList tabs;
    for (int i = 0; i < scherm->Tabs()->count(); ++i)
        tabs << scherm->Tabs()->tabText(i);
    EXPECT_EQ(tabs, (QStringList{S("Lesprogramma"), S("Zerozu/Andere"), S("Te betalen bedragen"), S("Vrije Velden")}));
    // FDialogs gathers the message texts over the whole test, so an empty list at the end covers
    // each step before it.
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

TEST_F(CurscurriculaTest, AFreeParticipantCannotBeFundableAndGetsCode11)
{
    auto* scherm = Open<TCursistEigenCurriculumForm>("Curriculum eigen school");
    ASSERT_NE(scherm, nullptr);
    TQumoClientDataSet* cds = scherm->CDSCurricula();
    ASSERT_TRUE(cds->Locate(S("CU_ID"), cVrijeCursist));
    Trigger(scherm, "AWijzigen");
    ASSERT_EQ(cds->State(), dsEdit);
    cds->FieldByName(S("CU_FINANCIERBAARHEID_FKP"))->SetAsLargeInt(Code("FINO", "12"));
    Trigger(scherm, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Een vrije cursist kan niet financierbaar zijn.")});
    // The refused save leaves the row in edit, so the user can still correct it. Cancelling then
    // drops code 12, and the query shows that the table still holds code 11.
    EXPECT_EQ(cds->State(), dsEdit);
    Trigger(scherm, "AAnnuleren");
    EXPECT_EQ(Value(S("SELECT CU_FINANCIERBAARHEID_FKP FROM CURRICULUM WHERE CU_ID = %1").arg(cVrijeCursist)).toLongLong(),
              Code("FINO", "11"));

    // Ticking "Vrije cursist" on a fundable curriculum makes it code 11.
    ASSERT_TRUE(cds->Locate(S("CU_ID"), cCurriculumNT2));
    Trigger(scherm, "AWijzigen");
    cds->FieldByName(S("CU_VRIJECURSIST"))->SetAsString(S("+"));
    // The funding follows from the field change alone, before any save. The query after ABewaren
    // then shows that both values reached the table together.
    EXPECT_EQ(cds->FieldByName(S("CU_FINANCIERBAARHEID_FKP"))->AsLargeInt(), Code("FINO", "11"));
    Trigger(scherm, "ABewaren");
    EXPECT_EQ(Rows(S("SELECT CU_VRIJECURSIST, CU_FINANCIERBAARHEID_FKP FROM CURRICULUM WHERE CU_ID = 95101")),
              QStringList{S("+|%1").arg(Code("FINO", "11"))});
}

TEST_F(CurscurriculaTest, TheMissingCode11IsAnInternalError)
{
    // The code has to be gone before the screen opens, because the failure is expected from the
    // opening itself and not from a later edit.
    Exec(S("DELETE FROM PARMTAB WHERE P_TYPE = 'FINO' AND P_CODE = '11'"));
    // Empties the funding of all curricula, so that no row goes on pointing at the deleted code.
    Exec(S("UPDATE CURRICULUM SET CU_FINANCIERBAARHEID_FKP = NULL"));
    // The participant list, then its link.
    ASSERT_NE(Lijst(), nullptr);
    // The link is followed directly instead of through Open, so that the error of the opening ends
    // up in Fout, which hands back its text.
    EXPECT_EQ(Fout([this] { FLijst->OpenFormLink(S("Curriculum eigen school")); }),
              S("Interne fout: kon financierbaarheid code 11 (niet financierbaar) niet terugvinden."));
}

TEST_F(CurscurriculaTest, TheAdmissionScoreAndCertificateRules)
{
    auto* scherm = Open<TCursistEigenCurriculumForm>("Curriculum eigen school");
    ASSERT_NE(scherm, nullptr);
    TQumoClientDataSet* cds = scherm->CDSCurricula();
    ASSERT_TRUE(cds->Locate(S("CU_ID"), cCurriculumNT2));
    Trigger(scherm, "AWijzigen");
    // CU_TOELATINGDOOR decides which editors are open. P opens the result and the remark of the
    // admission test, V opens the reason for an exemption, and the editors of the other choice are
    // closed.
    cds->FieldByName(S("CU_TOELATINGDOOR"))->SetAsString(S("P"));
    EXPECT_TRUE(scherm->Editor(S("CU_TOELATINGSPROEFRESULTAAT"))->isEnabled());
    EXPECT_TRUE(scherm->Editor(S("CU_TOELATINGSPROEFOPMERKING"))->isEnabled());
    EXPECT_FALSE(scherm->Editor(S("CU_MOTIVATIEVRIJSTELLING"))->isEnabled());
    // Both fields are filled in first so that the clearing can be seen: on the change from P to V,
    // 14.5 and "Vlot" become null. The reason "Diploma" goes the same way on the change from V to
    // N.
    cds->FieldByName(S("CU_TOELATINGSPROEFRESULTAAT"))->SetAsFloat(14.5);
    cds->FieldByName(S("CU_TOELATINGSPROEFOPMERKING"))->SetAsString(S("Vlot"));
    cds->FieldByName(S("CU_TOELATINGDOOR"))->SetAsString(S("V"));
    EXPECT_TRUE(cds->FieldByName(S("CU_TOELATINGSPROEFRESULTAAT"))->IsNull());
    EXPECT_TRUE(cds->FieldByName(S("CU_TOELATINGSPROEFOPMERKING"))->IsNull());
    EXPECT_TRUE(scherm->Editor(S("CU_MOTIVATIEVRIJSTELLING"))->isEnabled());
    EXPECT_FALSE(scherm->Editor(S("CU_TOELATINGSPROEFRESULTAAT"))->isEnabled());
    cds->FieldByName(S("CU_MOTIVATIEVRIJSTELLING"))->SetAsString(S("Diploma"));
    cds->FieldByName(S("CU_TOELATINGDOOR"))->SetAsString(S("N"));
    EXPECT_TRUE(cds->FieldByName(S("CU_MOTIVATIEVRIJSTELLING"))->IsNull());

    // The score gives its text; an empty score clears it.
    cds->FieldByName(S("CU_SCORE"))->SetAsFloat(72);
    // The presence of a text is what counts here, not its wording, so the test does not depend on
    // which text belongs to a score of 72.
    EXPECT_FALSE(cds->FieldByName(S("CU_SCORETEKST"))->AsString().isEmpty());
    cds->FieldByName(S("CU_SCORE"))->Clear();
    EXPECT_TRUE(cds->FieldByName(S("CU_SCORETEKST"))->IsNull());

    // The certificate box gives the evaluation result.
    cds->FieldByName(S("CU_GETUIGSCHRIFTBEHAALD"))->SetAsString(S("+"));
    // Ticking the box gives code 04 and unticking it gives code 03, not an empty result. Both
    // happen on the field change, without a save.
    EXPECT_EQ(cds->FieldByName(S("CU_EVALUATIERESULTAAT_FKP"))->AsLargeInt(), Code("EOER", "04"));
    cds->FieldByName(S("CU_GETUIGSCHRIFTBEHAALD"))->SetAsString(S("-"));
    EXPECT_EQ(cds->FieldByName(S("CU_EVALUATIERESULTAAT_FKP"))->AsLargeInt(), Code("EOER", "03"));
    // The whole chain of edits is dropped here, so none of these trial values is saved.
    Trigger(scherm, "AAnnuleren");
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

TEST_F(CurscurriculaTest, TheMaximumInvoiceWarningComesOncePerOpening)
{
    // Both rows get the flag value before the screen loads them. With one flagged row the test
    // could not tell a warning for each opening from a warning for each curriculum.
    Exec(S("UPDATE CURRICULUM SET CU_FLAGS = 16384 WHERE CU_ID IN (95101, 95102)"));
    auto* scherm = Open<TCursistEigenCurriculumForm>("Curriculum eigen school");
    ASSERT_NE(scherm, nullptr);
    TQumoClientDataSet* cds = scherm->CDSCurricula();
    // The line break \r\n belongs to the expected text, since the dialog texts are compared
    // character by character.
    const QString waarschuwing =
        S("Opgelet: Het te betalen bedrag werd aangepast omwille van de maximum factuur\r\nGelieve na het "
          "aanpassen van de curricula de maximumfactuur na te gaan bij het inschrijfmoment.");
    // Two flagged curricula are changed and saved one after the other. The expected list holds a
    // single text, so the second round has to pass in silence.
    for (int cu : {95101, 95102}) {
        ASSERT_TRUE(cds->Locate(S("CU_ID"), cu));
        Trigger(scherm, "AWijzigen");
        cds->FieldByName(S("CU_OSPVRIJSTELLINGIG_FK"))->SetAsInteger(95102);
        Trigger(scherm, "ABewaren");
    }
    EXPECT_EQ(FDialogs.Texts(), QStringList{waarschuwing});
    // Closing and opening the data set counts as a new opening, after which the warning may come
    // once more. The Locate then sets the row again rather than rely on where the cursor lands.
    cds->Close();
    cds->Open();
    ASSERT_TRUE(cds->Locate(S("CU_ID"), 95101));
    Trigger(scherm, "AWijzigen");
    cds->FieldByName(S("CU_OSPVRIJSTELLINGIG_FK"))->SetAsInteger(95103);
    // This edit is cancelled and yet the second warning is expected, so the warning does not wait
    // for a save.
    Trigger(scherm, "AAnnuleren");
    EXPECT_EQ(FDialogs.Texts(), (QStringList{waarschuwing, waarschuwing}));
}

TEST_F(CurscurriculaTest, AWaitingListCurriculumIsNotEditableAndShowsTheWaitingList)
{
    auto* scherm = Open<TCursistEigenCurriculumForm>("Curriculum eigen school");
    ASSERT_NE(scherm, nullptr);
    TQumoClientDataSet* cds = scherm->CDSCurricula();
    // Moving the cursor is all that happens between the checks. CanEdit and the title of the
    // result box therefore have to follow the current row, to the waiting list and back again.
    ASSERT_TRUE(cds->Locate(S("CU_ID"), cWachtlijst));
    EXPECT_EQ(cds->FieldByName(S("CU_Wachtlijst"))->AsString(), S("+"));
    EXPECT_FALSE(scherm->CanEdit());
    EXPECT_EQ(scherm->ResultaatTitel()->text(), S("Wachtlijst"));
    // Not focused, the row takes the waiting-list colour.
    ASSERT_TRUE(cds->Locate(S("CU_ID"), cCurriculumNT2));
    EXPECT_TRUE(scherm->CanEdit());
    EXPECT_EQ(scherm->ResultaatTitel()->text(), S("Resultaat"));
}

TEST_F(CurscurriculaTest, TheClassUnitIsChosenWithAndWithoutItsDates)
{
    auto* scherm = Open<TCursistEigenCurriculumForm>("Curriculum eigen school");
    ASSERT_NE(scherm, nullptr);
    TQumoClientDataSet* cds = scherm->CDSCurricula();
    ASSERT_TRUE(cds->Locate(S("CU_ID"), cCurriculumNT2));
    // The action is closed while browsing and opens in edit, so AWijzigen has to come before the
    // dialog can be asked for.
    EXPECT_FALSE(scherm->KlaseenheidActie()->isEnabled());
    Trigger(scherm, "AWijzigen");
    ASSERT_TRUE(scherm->KlaseenheidActie()->isEnabled());
    // Without the dates: class R1-VR, unit NT2-11; the period stays.
    MetDialoog<TSelectKlaseenheidForm>([&] { scherm->KlaseenheidActie()->trigger(); },
                                       [](TSelectKlaseenheidForm& d) {
                                           // This function works on the dialog while it is open;
                                           // the checks after the call look at what the screen
                                           // took over from it.
                                           EXPECT_FALSE(d.CopyDates());
                                           EXPECT_EQ(d.windowTitle(), S("Selecteer een klaseenheid/cursus"));
                                           ASSERT_TRUE(d.CDSKlasEenheden()->Locate(S("KH_ID"), 95701));
                                           d.Ok();
                                       });
    // One chosen class unit fills in its linked fields at once: 95701 brings class R1-VR, unit
    // NT2-11, code M1A1 and group 803451. The start date stays 7 September 2026 because the dates
    // were not to be copied.
    EXPECT_EQ(cds->FieldByName(S("CU_KLASEENHEID_FK"))->AsInteger(), 95701);
    EXPECT_EQ(cds->FieldByName(S("KL_CODE"))->AsString(), S("R1-VR"));
    EXPECT_EQ(cds->FieldByName(S("EE_CODE"))->AsString(), S("NT2-11"));
    EXPECT_EQ(cds->FieldByName(S("OE_CODE"))->AsString(), S("M1A1"));
    EXPECT_EQ(cds->FieldByName(S("AG_CODE"))->AsString(), S("803451"));
    EXPECT_EQ(cds->FieldByName(S("CU_VAN"))->AsDate(), QDate(2026, 9, 7));
    // With the dates, remembered for the next choice.
    MetDialoog<TSelectKlaseenheidForm>([&] { scherm->KlaseenheidActie()->trigger(); },
                                       [](TSelectKlaseenheidForm& d) {
                                           // The dialog opens on the class unit chosen a moment
                                           // ago, although that choice has not been saved yet; the
                                           // screen has to hand over the value of the row in edit.
                                           EXPECT_EQ(d.CDSKlasEenheden()->FieldByName(S("KH_ID"))->AsInteger(), 95701);
                                           d.SetCopyDates(true);
                                           ASSERT_TRUE(d.CDSKlasEenheden()->Locate(S("KH_ID"), 95702));
                                           d.Ok();
                                       });
    // The tick outlives the dialog because the screen keeps it, and can pass it on to the next
    // one.
    EXPECT_TRUE(scherm->CopyDates());
    // Class unit 95702 runs from 5 February to 18 June 2027. With the tick set, these dates
    // replace the period of the curriculum.
    EXPECT_EQ(cds->FieldByName(S("CU_VAN"))->AsDate(), QDate(2027, 2, 5));
    EXPECT_EQ(cds->FieldByName(S("CU_TOT"))->AsDate(), QDate(2027, 6, 18));
    Trigger(scherm, "ABewaren");
    // The unit and the group are stored along with the class unit: 95702 brings unit 95102 and
    // group 95701, though the test sets neither of them itself.
    EXPECT_EQ(Rows(S("SELECT CU_KLASEENHEID_FK, CU_EENHEID_FK, CU_ADMGROEP_FK, CU_VAN, CU_TOT FROM CURRICULUM "
                     "WHERE CU_ID = 95101")),
              QStringList{S("95702|95102|95701|2027-02-05|2027-06-18")});
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

TEST_F(CurscurriculaTest, PrintingWithoutAMomentAsksTheCurriculaAndCancelPrintsNothing)
{
    auto* scherm = Open<TCursistEigenCurriculumForm>("Curriculum eigen school");
    ASSERT_NE(scherm, nullptr);
    TQumoClientDataSet* cds = scherm->CDSCurricula();
    // This row has no moment from which the print could take its curricula. The leave prints
    // further on start from a row that has one, and run without this dialog.
    ASSERT_TRUE(cds->Locate(S("CU_ID"), cVrijeCursist));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("bewijs.pdf"));
    MetDialoog<TSelectCurriculaForm>([&] { scherm->ReportExport(S("Inschrijvingsbewijs"), S("PDF"), pdf, false); },
                                     [](TSelectCurriculaForm& d) { d.reject(); });
    // The second print uses the same path, so the absence of the file has to be checked before
    // that print is made.
    EXPECT_FALSE(QFile::exists(pdf));
    // The school year of the work date: every curriculum of 2026-2027.
    QStringList params;
    // The hook receives the parameters of the print and copies them for the checks below. It is
    // set after the cancelled print, so that attempt leaves nothing in params.
    scherm->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    MetDialoog<TSelectCurriculaForm>([&] { scherm->ReportExport(S("Inschrijvingsbewijs"), S("PDF"), pdf, false); },
                                     [](TSelectCurriculaForm& d) {
                                         // The list is the choice the dialog starts with. The
                                         // button for the class names R1-VR, which is the class of
                                         // the current row.
                                         EXPECT_EQ(d.Keuze(), TCurriculaKeuze::ckLijst);
                                         EXPECT_EQ(d.Keuzeknop(TCurriculaKeuze::ckJaar)->text(),
                                                   S("Alle curricula van schooljaar 2026-2027"));
                                         EXPECT_EQ(d.Keuzeknop(TCurriculaKeuze::ckKlas)->text(),
                                                   S("Alle curricula van klas R1-VR NT2 richtgraad 1 vrijdag"));
                                         d.SetKeuze(TCurriculaKeuze::ckKlas);
                                         d.Ok();
                                         // The ids are read after Ok, which works them out from
                                         // the choice. Class R1-VR leaves 95701 and nothing else.
                                         EXPECT_EQ(d.Curricula(), S("95701"));
                                     });
    const QString tekst = Pdftext::Text(pdf);
    for (const char* verwacht : {"Inschrijvingsbewijs", "M1A2", "Richtgraad 1.2", "R1-VR", "Verklaring"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
    // BK1 belongs to a curriculum outside the chosen class. Its absence shows that the choice
    // really limited the print and did not just reach the parameter list.
    EXPECT_FALSE(tekst.contains(S("BK1"))) << tekst.toStdString();
    for (const char* param : {"CU_IDS=95701", "#Copies=1", "LL_ID=97401"})
        EXPECT_TRUE(params.contains(S(param))) << param << ": " << params.join(u' ').toStdString();
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

TEST_F(CurscurriculaTest, TheCurriculaDialogChoosesByClassYearDateOrList)
{
    // The dialog is used by itself here, without a screen around it; its rows come from the
    // AddCurriculum calls below.
    TSelectCurriculaForm dialoog;
    // 15 October 2023 lies in the school year from 1 September 2023 to 31 August 2024, and both
    // limits count. Row 2 ends on the first day and row 4 begins on the last, so both belong to
    // the year. Row 1 ends one day too early and row 5 begins one day too late.
    dialoog.SetDatum(QDate(2023, 10, 15));
    dialoog.SetKlasID(7);
    TCurriculumDef& def = dialoog.CurriculaDef();
    // The arguments are the id, the class, the first day, the last day and the text for the list.
    def.AddCurriculum(1, 7, QDate(2023, 2, 1), QDate(2023, 8, 31), S("voor het jaar"));
    def.AddCurriculum(2, 8, QDate(2023, 6, 1), QDate(2023, 9, 1), S("raakt 1 september"));
    def.AddCurriculum(3, 7, QDate(2023, 10, 16), QDate(2024, 1, 31), S("na de datum"));
    def.AddCurriculum(4, 8, QDate(2024, 8, 31), QDate(2024, 12, 20), S("raakt 31 augustus"));
    def.AddCurriculum(5, 8, QDate(2024, 9, 1), QDate(2025, 1, 31), S("na het jaar"));
    // The last day of a curriculum counts: this row ends on the date itself and is the one found
    // by date. Row 3 begins a day later and drops out, though it does belong to the school year.
    def.AddCurriculum(6, 9, QDate(2023, 9, 1), QDate(2023, 10, 15), S("loopt op de datum"));
    EXPECT_EQ(dialoog.Keuzeknop(TCurriculaKeuze::ckJaar)->text(), S("Alle curricula van schooljaar 2023-2024"));
    // The same dialog goes through all the cases, so each Ok has to replace the ids of the choice
    // before it and not add to them.
    const struct
    {
        TCurriculaKeuze Keuze;
        const char* Ids;
    } cases[] = {{TCurriculaKeuze::ckKlas, "1,3"}, {TCurriculaKeuze::ckJaar, "2,3,4,6"}, {TCurriculaKeuze::ckDatum, "6"}};
    for (const auto& c : cases) {
        dialoog.SetKeuze(c.Keuze);
        dialoog.Ok();
        EXPECT_EQ(dialoog.Curricula(), S(c.Ids));
    }
    // The list: the first OK shows it, the second takes the ticked rows.
    dialoog.SetKeuze(TCurriculaKeuze::ckLijst);
    dialoog.Ok();
    // The list offers all six rows, whatever the earlier choices left out. Item 4 is the fifth row
    // added, with id 5.
    ASSERT_EQ(dialoog.Lijst()->count(), 6);
    EXPECT_EQ(dialoog.Lijst()->item(4)->text(), S("na het jaar"));
    // Item 4 is ticked before item 0 and the answer is still "1,5": the ids follow the order of
    // the list, not the order of ticking.
    dialoog.Lijst()->item(4)->setCheckState(Qt::Checked);
    dialoog.Lijst()->item(0)->setCheckState(Qt::Checked);
    dialoog.Ok();
    EXPECT_EQ(dialoog.Curricula(), S("1,5"));
}

TEST_F(CurscurriculaTest, AReadOnlyOpeningHidesWithdrawalAndClassChange)
{
    auto* scherm = Open<TCursistEigenCurriculumForm>("Curriculum eigen school");
    ASSERT_NE(scherm, nullptr);
    TQumoClientDataSet* cds = scherm->CDSCurricula();
    ASSERT_TRUE(cds->Locate(S("CU_ID"), cCurriculumNT2));
    // Both actions are open on a row with a moment. The steps below start from this state and take
    // away one condition at a time.
    EXPECT_TRUE(scherm->UitschrijvenActie()->isEnabled());
    EXPECT_TRUE(scherm->KlaswisselActie()->isEnabled());
    // After a class change: the withdrawal stays possible.
    Exec(S("UPDATE CURRICULUM SET CU_FLAGS = 32768 WHERE CU_ID = 95101"));
    // The flags were changed in the table outside the screen, so the data set has to be closed and
    // opened to see them.
    cds->Close();
    cds->Open();
    ASSERT_TRUE(cds->Locate(S("CU_ID"), cCurriculumNT2));
    EXPECT_TRUE(scherm->UitschrijvenActie()->isEnabled());
    EXPECT_FALSE(scherm->KlaswisselActie()->isEnabled());
    // Without a moment neither.
    ASSERT_TRUE(cds->Locate(S("CU_ID"), cVrijeCursist));
    EXPECT_FALSE(scherm->UitschrijvenActie()->isEnabled());
    // A read-only screen hides the actions instead of just disabling them, hence the checks on
    // isVisible. The cursor goes back to the NT2 row, where withdrawal was possible, so that the
    // row itself cannot be the reason.
    scherm->SetReadOnly(true);
    ASSERT_TRUE(cds->Locate(S("CU_ID"), cCurriculumNT2));
    EXPECT_FALSE(scherm->UitschrijvenActie()->isVisible());
    EXPECT_FALSE(scherm->KlaswisselActie()->isVisible());
}

TEST_F(CurscurriculaTest, OpenedWithoutASchoolTheOwnSchoolIsUnknown)
{
    // This list passes on a participant without a school above it. The opening has to fail then,
    // because the screen cannot tell which curricula are the centre's own.
    EXPECT_EQ(Fout([this] { OpenFromList<TCursistEigenCurriculumForm>("TBrowseVWOAlleCursistenForm", "LL_ID", cAydin); }),
              S("Kon de eigen school niet bepalen !."));
}

// --- the pickers -------------------------------------------------------------------------------

TEST_F(CurscurriculaTest, TheClassUnitFiltersCascadeFromTheMostSpecific)
{
    TSelectKlaseenheidForm d;
    // The data module, the school year and the ids of the centre are set before Openen in each use
    // below, as the lists are loaded for them.
    d.InitDataModule(*FDM);
    d.SetSJID(2);
    d.SetISID(cCentrum);
    d.SetSCID(cCentrum);
    d.Openen();
    const QStringList alle = Waarden(*d.CDSKlasEenheden(), "KH_ID");
    // Three ids are checked instead of the whole list, so other class units of the year do not
    // matter. 95703 has to be absent because it belongs to the year before.
    EXPECT_TRUE(alle.contains(S("95701")) && alle.contains(S("95704")) && !alle.contains(S("95703")));
    // The training NT2: its groups and units.
    d.OpleidingLookup()->SetLookupID(95101);
    EXPECT_EQ(Waarden(*d.CDSGroepen(), "AG_CODE"), QStringList{S("803451")});
    EXPECT_EQ(Waarden(*d.CDSKlasEenheden(), "KH_ID"), (QStringList{S("95701"), S("95702"), S("96501")}));
    // A group alone narrows the units to that group.
    d.OpleidingLookup()->SetLookupID(-1);
    d.GroepLookup()->SetLookupID(95702);
    EXPECT_EQ(Waarden(*d.CDSEenheden(), "EE_CODE"), (QStringList{S("BOEK1"), S("BOEK2")}));
    EXPECT_EQ(Waarden(*d.CDSKlasEenheden(), "KH_ID"), (QStringList{S("95704"), S("95705")}));
    // The class is the most specific; clearing it widens to the unit, then the group.
    d.KlasLookup()->SetLookupID(95701);
    EXPECT_EQ(Waarden(*d.CDSKlasEenheden(), "KH_ID"), (QStringList{S("95701"), S("95702"), S("96501")}));
    // A unit chosen while the class is filled in changes nothing yet. It starts to count when the
    // class is cleared, and then leaves 95704 alone.
    d.EenheidLookup()->SetLookupID(95103);
    EXPECT_EQ(Waarden(*d.CDSKlasEenheden(), "KH_ID"), (QStringList{S("95701"), S("95702"), S("96501")}));
    d.KlasLookup()->SetLookupID(-1);
    EXPECT_EQ(Waarden(*d.CDSKlasEenheden(), "KH_ID"), QStringList{S("95704")});
    // The group kept its value all this time, so clearing the unit falls back on it and 95704 and
    // 95705 return.
    d.EenheidLookup()->SetLookupID(-1);
    EXPECT_EQ(Waarden(*d.CDSKlasEenheden(), "KH_ID"), (QStringList{S("95704"), S("95705")}));
    ASSERT_TRUE(d.CDSKlasEenheden()->Locate(S("KH_ID"), 95704));
    // Ok takes over the current row, so the Locate comes before it and the results are read after
    // it.
    d.Ok();
    EXPECT_EQ(d.KHID(), 95704);
    EXPECT_EQ(d.OECode(), S("BK1"));
    EXPECT_EQ(d.KHVan(), QDate(2026, 9, 11));

    // The year before has one class unit; without it OK is refused.
    const int vorigJaar = 1;   // 2025-2026
    TSelectKlaseenheidForm leeg;
    leeg.InitDataModule(*FDM);
    leeg.SetSJID(vorigJaar);
    leeg.SetISID(cCentrum);
    leeg.SetSCID(cCentrum);
    leeg.Openen();
    leeg.KlasLookup()->SetLookupID(95702);
    EXPECT_EQ(Waarden(*leeg.CDSKlasEenheden(), "KH_ID"), QStringList{S("95703")});
    // The class unit is removed after the check above has shown that it was there, so the refusal
    // below can be put down to the empty list.
    Exec(S("DELETE FROM KLASEENHEID WHERE KH_ID = 95703"));
    TSelectKlaseenheidForm geen;
    geen.InitDataModule(*FDM);
    geen.SetSJID(vorigJaar);
    geen.SetISID(cCentrum);
    geen.SetSCID(cCentrum);
    // The caches have to be cleared after the DELETE and before Openen. Otherwise the new dialog
    // could still be given the deleted row 95703 and Ok would find something to take.
    TQumoCachedClientDataSet::ClearCaches();
    geen.Openen();
    EXPECT_EQ(Fout([&geen] { geen.Ok(); }), S("Gelieve een klaseenheid te selecteren."));
}

TEST_F(CurscurriculaTest, APresetClassUnitOfAnotherYearIsNotFound)
{
    TSelectKlaseenheidForm d;
    d.InitDataModule(*FDM);
    d.SetSJID(2);
    d.SetISID(cCentrum);
    d.SetSCID(cCentrum);
    // 95703 is a class unit of year 1 while the dialog is set to year 2, so the preset row is not
    // among those loaded.
    d.SetKHID(95703);
    try {
        d.Openen();
        // Reaching this line means that Openen accepted the preset. ADD_FAILURE notes that as a
        // failed check, which the catch below cannot mistake for the expected error.
        ADD_FAILURE() << "geen fout";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), S("Klaseenheid met ID 95703 niet gevonden in de lijst!"));
    }
}

TEST_F(CurscurriculaTest, TheUnitDialogOpensOnThePresetUnitsTraining)
{
    TSelectIngEenheidForm d;
    d.InitDataModule(*FDM);
    d.SetISID(cCentrum);
    // Only the unit is preset, and the dialog has to find the training from it: unit 95701 gives
    // training 95102. The list then holds BOEK1 and BOEK2, with the cursor on BOEK2.
    d.SetEEID(95701);
    d.Openen();
    EXPECT_EQ(d.OOID(), 95102);
    EXPECT_EQ(d.OpleidingLookup()->GetLookupID(), 95102);
    EXPECT_EQ(Waarden(*d.CDSEenheden(), "EE_CODE"), (QStringList{S("BOEK1"), S("BOEK2")}));
    EXPECT_EQ(d.CDSEenheden()->FieldByName(S("EE_CODE"))->AsString(), S("BOEK2"));
    EXPECT_EQ(d.CDSEenheden()->FieldByName(S("AG_CODE"))->AsString(), S("804120"));
    // Ok without any change gives back the preset unit, and its code and name are filled in from
    // the current row.
    d.Ok();
    EXPECT_EQ(d.EEID(), 95701);
    EXPECT_EQ(d.OECode(), S("BK2"));
    EXPECT_EQ(d.OENaam(), S("Boekhouden 2"));
    // The test sets no period. The query for the trainings then runs from 1 September 1900 to 30
    // June 2099, wide enough to leave no training out in practice.
    EXPECT_EQ(d.CDSOpleidingen()->ParamByName(S("Begindatum"))->AsDate(), QDate(1900, 9, 1));
    EXPECT_EQ(d.CDSOpleidingen()->ParamByName(S("Einddatum"))->AsDate(), QDate(2099, 6, 30));
}

// --- other schools -----------------------------------------------------------------------------

TEST_F(CurscurriculaTest, OtherSchoolsListTheirCurriculaAndNeverOfferTheOwnSchool)
{
    auto* scherm = Open<TCursistAndereCurriculaForm>("Curriculum andere scholen");
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->Caption(), S("Curs Curricula in andere scholen"));
    TQumoClientDataSet* cds = scherm->CDSCurricula();
    EXPECT_EQ(Waarden(*cds, "CU_ID"), QStringList{S("95703")});
    EXPECT_EQ(cds->FieldByName(S("OE_CODE"))->AsString(), S("M1A1"));
    EXPECT_EQ(cds->FieldByName(S("AG_CODE"))->AsString(), S("803451"));
    EXPECT_EQ(cds->FieldByName(S("CU_EVALUATIERESULTAAT"))->AsString(), S("04"));
    // The list of enrolments to choose from is compared as a whole, so the own enrolment 97401
    // would fail the test if it turned up.
    EXPECT_EQ(Waarden(*scherm->CDSInuit(), "IU_ID"), QStringList{S("97451")});

    Trigger(scherm, "ANieuw");
    ASSERT_EQ(cds->State(), dsInsert);
    // A curriculum at another school starts as completed, with the box ticked and result 04. A new
    // curriculum in the own-school screen starts with the box at "-".
    EXPECT_EQ(cds->FieldByName(S("CU_GETUIGSCHRIFTBEHAALD"))->AsString(), S("+"));
    EXPECT_EQ(cds->FieldByName(S("CU_EVALUATIERESULTAAT_FKP"))->AsLargeInt(), Code("EOER", "04"));
    // A group without units fills in "999999"; a group with units does not.
    cds->FieldByName(S("CU_ADMGROEP_FK"))->SetAsInteger(95701);
    EXPECT_TRUE(cds->FieldByName(S("CU_EENHEID_FK"))->IsNull());
    cds->FieldByName(S("CU_ADMGROEP_FK"))->SetAsInteger(95703);
    EXPECT_EQ(cds->FieldByName(S("OE_CODE"))->AsString(), S("999999"));
    EXPECT_EQ(cds->FieldByName(S("CU_ADMGROEP_FK"))->AsInteger(), 95703);
    // A unit replaces the group with its own.
    cds->FieldByName(S("CU_EENHEID_FK"))->SetAsInteger(95103);
    EXPECT_EQ(cds->FieldByName(S("CU_ADMGROEP_FK"))->AsInteger(), 95702);
    // The school is chosen through the look-up, not by setting the field; the saved row has to
    // show 97451 in CU_INUIT_FK.
    scherm->SchoolLookup()->SetLookupID(cScheldeland);
    cds->FieldByName(S("CU_VAN"))->SetAsDate(QDate(2020, 2, 1));
    cds->FieldByName(S("CU_TOT"))->SetAsDate(QDate(2020, 6, 30));
    Trigger(scherm, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    // The new row is found by its id above 95703. The COALESCE is needed to keep it in: a
    // curriculum without a moment has a null there, and a plain <> on null would drop the row from
    // the result.
    EXPECT_EQ(Rows(S("SELECT CU_INUIT_FK, CU_EENHEID_FK, CU_ADMGROEP_FK, CU_GETUIGSCHRIFTBEHAALD FROM CURRICULUM "
                     "WHERE CU_ID > 95703 AND COALESCE(CU_OSPINSCHRIJVING_FK, 0) <> 96501")),
              QStringList{S("97451|95103|95702|+")});
    // The search of the unit by code works without the look-up screens,
    // which are not there yet.
    EXPECT_TRUE(scherm->EenheidLookup()->LookupText(S("BK2")));
    scherm->EenheidLookup()->Button()->click();
    scherm->GroepLookup()->Button()->click();
    // The list of texts was still empty after the save, so these two come from the two clicks, in
    // the order of the clicks.
    EXPECT_EQ(FDialogs.Texts(), (QStringList{S("Scherm TCVOOffEenhedenForm is niet geregistreerd"),
                                             S("Scherm TAdmGroepenForm is niet geregistreerd")}));
}

TEST_F(CurscurriculaTest, OtherSchoolsNeedASchoolInTheMasterChain)
{
    // A participant alone is not enough for this screen either. It looks for the school id in the
    // screens above it and has its own error text, different from that of the own-school screen.
    EXPECT_EQ(Fout([this] { OpenFromList<TCursistAndereCurriculaForm>("TBrowseVWOAlleCursistenForm", "LL_ID", cAydin); }),
              S("Interne fout: geen school ID gevonden !"));
}

// --- exemptions and certificates ---------------------------------------------------------------

TEST_F(CurscurriculaTest, ExemptionsOfAnotherEnrolmentAreReadOnly)
{
    auto* scherm = Open<TOSPVrijstellingenForm>("Vrijstellingen");
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->Caption(), S("CVO Vrijstellingen"));
    TQumoClientDataSet* cds = scherm->CDSVrijstellingen();
    EXPECT_EQ(Waarden(*cds, "VI_ID"), (QStringList{S("95701"), S("95702")}));
    // The exemption of the other enrolment is shown but closed: no editing, no deleting, and its
    // button and reason field are disabled. Moving to 95701 opens them again, so the rights have
    // to be worked out anew for each row.
    ASSERT_TRUE(cds->Locate(S("VI_ID"), 95702));
    EXPECT_FALSE(scherm->CanEdit());
    EXPECT_FALSE(scherm->CanDelete());
    EXPECT_FALSE(scherm->EenheidKnop()->isEnabled());
    EXPECT_FALSE(scherm->RedenEdit()->isEnabled());
    ASSERT_TRUE(cds->Locate(S("VI_ID"), 95701));
    EXPECT_TRUE(scherm->CanEdit());
    EXPECT_TRUE(scherm->EenheidKnop()->isEnabled());

    // A new exemption of the own enrolment; the unit dialog remembers its training.
    Trigger(scherm, "ANieuw");
    // The screen fills in the own enrolment itself. That link is also what makes the new row one
    // that may be changed here.
    EXPECT_EQ(cds->FieldByName(S("VI_INUIT_FK"))->AsInteger(), cEigenInschrijving);
    MetDialoog<TSelectIngEenheidForm>([&] { scherm->EenheidKnop()->click(); }, [](TSelectIngEenheidForm& d) {
        // The training comes first, because it decides which units are in the list where 95102 is
        // looked up next.
        d.OpleidingLookup()->SetLookupID(95101);
        ASSERT_TRUE(d.CDSEenheden()->Locate(S("EE_ID"), 95102));
        d.Ok();
    });
    EXPECT_EQ(cds->FieldByName(S("EE_CODE"))->AsString(), S("NT2-12"));
    // The training is kept by the screen and not by the exemption. The next new exemption
    // therefore opens the dialog on 95101 although its own unit is still empty.
    EXPECT_EQ(scherm->LaatsteOpleiding(), 95101);
    cds->FieldByName(S("VI_REDEN"))->SetAsString(S("Attest NT2"));
    Trigger(scherm, "ABewaren");
    // 95702 was the highest id at the start, so the condition picks out just the row that was
    // added.
    EXPECT_EQ(Rows(S("SELECT VI_INUIT_FK, VI_INGEENHEID_FK, VI_FLAGS FROM OSPVRIJSTELLING WHERE VI_ID > 95702")),
              QStringList{S("97401|95102|0")});
    Trigger(scherm, "ANieuw");
    MetDialoog<TSelectIngEenheidForm>([&] { scherm->EenheidKnop()->click(); }, [](TSelectIngEenheidForm& d) {
        EXPECT_EQ(d.OpleidingLookup()->GetLookupID(), 95101);
        EXPECT_EQ(d.OOID(), 95101);
    });
    Trigger(scherm, "AAnnuleren");
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

TEST_F(CurscurriculaTest, CertificatesBindPartialCertificatesToTheirCurriculumAndPrintOnTheirForm)
{
    auto* scherm = Open<TOSPGetuigschriftForm>("Studiebewijzen");
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->Caption(), S("Curs Cursist studiebewijzen"));
    TQumoClientDataSet* cds = scherm->CDSGetuigschriften();
    EXPECT_EQ(Waarden(*cds, "OG_ID"), (QStringList{S("95701"), S("95702"), S("95703")}));
    // "deelcert" in lower case is bound to its curriculum and named by its unit.
    ASSERT_TRUE(cds->Locate(S("OG_ID"), 95701));
    // The type is stored in lower case. If the screen minded the case, this row would pass for an
    // ordinary type, without its unit's name and with the look-up of the curriculum closed.
    EXPECT_EQ(cds->FieldByName(S("OG_Attest"))->AsString(), S("deelcert"));
    EXPECT_EQ(cds->FieldByName(S("OG_AttestOmschr"))->AsString(), S("Richtgraad 1.1"));
    EXPECT_TRUE(scherm->CurriculumLookup()->isEnabled());
    ASSERT_TRUE(cds->Locate(S("OG_ID"), 95703));
    // A full certificate is described by its type and not by a unit, and has no curriculum to
    // choose.
    EXPECT_EQ(cds->FieldByName(S("OG_AttestOmschr"))->AsString(), S("Certificaat"));
    EXPECT_FALSE(scherm->CurriculumLookup()->isEnabled());

    // Two types print "Getuigschrift" on their own forms.
    QTemporaryDir dir;
    // The report has one name and the current row decides which form it uses, so each round moves
    // the cursor first and writes a file of its own.
    for (const auto& [og, titel] : {std::pair{95701, "Deelcertificaat"}, std::pair{95703, "Certificaat"}}) {
        ASSERT_TRUE(cds->Locate(S("OG_ID"), og));
        const QString pdf = dir.filePath(S("getuigschrift%1.pdf").arg(og));
        scherm->ReportExport(S("Getuigschrift"), S("PDF"), pdf, false);
        const QString tekst = Pdftext::Text(pdf);
        // The search minds the case, so "Certificaat" is not found inside "Deelcertificaat" and
        // the two forms cannot be mistaken for each other.
        EXPECT_TRUE(tekst.contains(S(titel))) << tekst.toStdString();
        EXPECT_EQ(tekst.contains(S("Attest van verworven competenties")), false) << tekst.toStdString();
    }
    const QString overzicht = dir.filePath(S("overzicht.pdf"));
    // The cursor still stands on 95703, yet the overview has to name the partial certificate of
    // Richtgraad 1.1 too; it does not depend on the current row.
    scherm->ReportExport(S("Overzicht getuigschriften"), S("PDF"), overzicht, false);
    const QString tekst = Pdftext::Text(overzicht);
    for (const char* verwacht : {"Overzicht getuigschriften", "Richtgraad 1.1", "Certificaat Nederlands tweede taal"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();

    // A partial certificate changed into a certificate loses its curriculum.
    ASSERT_TRUE(cds->Locate(S("OG_ID"), 95701));
    Trigger(scherm, "AWijzigen");
    // 95703 is the id of a certificate type here, not the certificate that has the same number in
    // OG_ID.
    cds->FieldByName(S("OG_ATTEST_FK"))->SetAsInteger(95703);
    // The link is dropped as soon as the type changes, before the save, so the row cannot be
    // stored with a curriculum that its new type does not use. The query below shows the null as
    // 0.
    EXPECT_TRUE(cds->FieldByName(S("OG_CURRICULUM_FK"))->IsNull());
    EXPECT_FALSE(scherm->CurriculumLookup()->isEnabled());
    Trigger(scherm, "ABewaren");
    EXPECT_EQ(Rows(S("SELECT OG_ATTEST_FK, COALESCE(OG_CURRICULUM_FK, 0) FROM OSPGETUIGSCHRIFT WHERE OG_ID = 95701")),
              QStringList{S("95703|0")});
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

TEST_F(CurscurriculaTest, CertificatesNeedAnInstitution)
{
    // The screen looks for the institution in the overview it was opened from, and the list of all
    // participants offers none.
    EXPECT_EQ(Fout([this] { OpenFromList<TOSPGetuigschriftForm>("TBrowseVWOAlleCursistenForm", "LL_ID", cAydin); }),
              S("Kon overzicht met instelling ID niet vinden"));
}

} // namespace

namespace {

// The current module's participant list of the centre offers the older
// module's curricula read-only: the withdrawal and class change are gone.
TEST_F(CurscurriculaTest, TheCurrentParticipantListOpensTheOwnSchoolReadOnly)
{
    // The form is created inside the action and picked up here. If that fails it stays null, and a
    // dynamic_cast of null is null again, so the one assertion below covers both a missing form
    // and one of the wrong type.
    TQumoForm* form = nullptr;
    Qumodlg::RunAction([&] { form = Mgrdock::NewQumoForm(nullptr, S("TBrowseVWOCursInstellingForm")); });
    auto* instellingen = dynamic_cast<TQumoDBForm*>(form);
    ASSERT_NE(instellingen, nullptr);
    // A link starts from the current row of its screen. The centre has to be found before the
    // participant list is opened, and the participant before her own links are followed.
    ASSERT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cCentrum));
    auto* lijst = OpenLink<TQumoDBForm>(instellingen, "Ooit ingeschreven cursisten");
    ASSERT_NE(lijst, nullptr);
    ASSERT_TRUE(lijst->MainDataSet()->Locate(S("LL_ID"), cAydin));
    for (const char* link : {"Curriculum eigen school", "Curriculum andere scholen", "Vrijstellingen CVO"}) {
        SCOPED_TRACE(link);
        auto* scherm = OpenLink<TQumoDBForm>(lijst, link);
        ASSERT_NE(scherm, nullptr);
        // Nothing in this test asks for read-only; the screen has to get it from the way it was
        // opened. An earlier test sets it by hand with SetReadOnly.
        EXPECT_TRUE(scherm->ReadOnly());
        // Read-only must not mean empty: the data set has to be open and show her rows.
        EXPECT_TRUE(scherm->MainDataSet()->Active());
        EXPECT_FALSE(scherm->MainDataSet()->IsEmpty());
        // The two actions are reached through the type of the own-school screen. For a screen of
        // another type the cast gives null and the check is skipped.
        if (auto* eigen = dynamic_cast<TCursistEigenCurriculumForm*>(scherm)) {
            EXPECT_FALSE(eigen->UitschrijvenActie()->isVisible());
            EXPECT_FALSE(eigen->KlaswisselActie()->isVisible());
        }
    }
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

TEST_F(CurscurriculaTest, TheLeavePrintsTellTrainingLeaveFromEducationalLeave)
{
    auto* scherm = Open<TCursistEigenCurriculumForm>("Curriculum eigen school");
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(scherm->CDSCurricula()->Locate(S("CU_ID"), cCurriculumNT2));
    QStringList params;
    // Each print replaces the contents of params, so every round of the loop checks its own
    // parameters.
    scherm->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    // Both reports are expected to show the same words of the form. What tells them apart is
    // IsVorming, 0 for the one and 1 for the other.
    for (const auto& [rapport, vorming] : {std::pair{"Betaald Educatief Verlof", "IsVorming=0"},
                                           std::pair{"Betaald VormingsVerlof", "IsVorming=1"}}) {
        SCOPED_TRACE(rapport);
        // Both rounds write to the same file, so the text has to be read before the next print
        // replaces it.
        const QString pdf = dir.filePath(S("verlof.pdf"));
        scherm->ReportExport(S(rapport), S("PDF"), pdf, false);
        const QString tekst = Pdftext::Text(pdf);
        // The curricula of the moment: NT2 only.
        for (const char* verwacht : {"Attest betaald verlof", "M1A1", "Richtgraad 1.1", "07/09/2026 - 25/01/2027"})
            EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
        EXPECT_FALSE(tekst.contains(S("BK1"))) << tekst.toStdString();
        // The last character of the parameter is the digit to look for: "IsVorming=1" becomes
        // "Vormingsverlof 1". Line breaks and repeated spaces in the text of the PDF are first
        // reduced to single spaces, or they could split the pair.
        EXPECT_TRUE(tekst.simplified().contains(S("Vormingsverlof ") + S(vorming).right(1))) << tekst.toStdString();
        for (const char* param : {vorming, "IsSemester=0", "#Copies=1"})
            EXPECT_TRUE(params.contains(S(param))) << param << ": " << params.join(u' ').toStdString();
    }
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

TEST_F(CurscurriculaTest, TheDiplomaSupplementListsTheCertificates)
{
    auto* scherm = Open<TOSPGetuigschriftForm>("Studiebewijzen");
    ASSERT_NE(scherm, nullptr);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("supplement.pdf"));
    // No row is located first. The supplement has to name both the unit of the partial certificate
    // and the full certificate, whichever row is current.
    scherm->ReportExport(S("Diplomasupplement"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    for (const char* verwacht : {"Diplomasupplement", "Richtgraad 1.1", "Certificaat", "240"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
}

} // namespace

namespace {

// A new curriculum starts in the own enrolment with the code tables'
// default leave type and funding; its moment may be chosen while it is new.
TEST_F(CurscurriculaTest, ANewCurriculumTakesTheDefaultsAndItsMomentIsChosenOnlyWhileNew)
{
    auto* scherm = Open<TCursistEigenCurriculumForm>("Curriculum eigen school");
    ASSERT_NE(scherm, nullptr);
    TQumoClientDataSet* cds = scherm->CDSCurricula();
    ASSERT_TRUE(cds->Locate(S("CU_ID"), cCurriculumNT2));
    // The NT2 curriculum already has its moment and may not be moved to another one. The free
    // participant's curriculum has none, so there the editor is open.
    EXPECT_FALSE(scherm->Editor(S("CU_OSPINSCHRIJVING_FK"))->isEnabled());
    ASSERT_TRUE(cds->Locate(S("CU_ID"), cVrijeCursist));
    EXPECT_TRUE(scherm->Editor(S("CU_OSPINSCHRIJVING_FK"))->isEnabled());
    Trigger(scherm, "ANieuw");
    ASSERT_EQ(cds->State(), dsInsert);
    EXPECT_TRUE(scherm->Editor(S("CU_OSPINSCHRIJVING_FK"))->isEnabled());
    EXPECT_EQ(cds->FieldByName(S("CU_FLAGS"))->AsInteger(), 0);
    // The boxes start with an explicit "-" and the flags with 0, not with null.
    for (const char* veld : {"CU_VRIJECURSIST", "CU_GEENVOORVEREISTEN", "CU_GETUIGSCHRIFTBEHAALD", "CU_AANVRAAGKREDIETUREN"})
        EXPECT_EQ(cds->FieldByName(S(veld))->AsString(), S("-")) << veld;
    // The expected ids are looked up by type and code, so the test holds on to the codes "?" and
    // "12" and not to the numbers of the ids.
    EXPECT_EQ(cds->FieldByName(S("CU_VERLOFTYPE_FKP"))->AsLargeInt(), Code("VERL", "?"));
    EXPECT_EQ(cds->FieldByName(S("CU_FINANCIERBAARHEID_FKP"))->AsLargeInt(), Code("FINO", "12"));
    EXPECT_EQ(cds->FieldByName(S("CU_INUIT_FK"))->AsInteger(), cEigenInschrijving);
    // The class unit needs the period first.
    EXPECT_FALSE(scherm->KlaseenheidActie()->isEnabled());
    cds->FieldByName(S("CU_VAN"))->SetAsDate(QDate(2026, 9, 1));
    cds->FieldByName(S("CU_TOT"))->SetAsDate(QDate(2027, 6, 30));
    // Filling in the two dates is enough to open the action; the new row does not have to be saved
    // first.
    EXPECT_TRUE(scherm->KlaseenheidActie()->isEnabled());
    Trigger(scherm, "AAnnuleren");
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

} // namespace
