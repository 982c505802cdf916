// The certificates of a career line on the demo school, opened as the
// career tab's detail "Studiebewijzen": the type list's filter, the save
// checks, the supplement states, offered certificates, printing and the
// mail-again commands; and the pupil's overview of all his certificates.

#include "Fraleerlinggetuigschrift.h"
#include "Fralloverzichtgetuigschriften.h"
#include "Frmleerlinggetuigschrift.h"
#include "Frmleerlingstudiebewijzen.h"
#include "Frmmodulairgetuigschrift.h"
#include "Frmloopbaan.h"
#include "Regpupiladmin.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "db/Appserver.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "school/Schooljobs.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {

// Certificate types of the demo's institution 2.
constexpr int cAMetUitsluitingen = 75101; // 471, series rule 2
// The constant is the key that goes into GT_ATTEST_FK; the number in the comment beside it is the
// code the rules compare. Two types share code 471 and are told apart by their series rule, so a
// test about exclusions has to pick the right key and not just the right code.
constexpr int cGBO = 75103;               // 474
constexpr int cGGBO = 75104;              // 475
constexpr int cGeenGBO = 75105;           // 284
constexpr int cB = 75107;                 // 472
constexpr int cA = 75108;                 // 471
constexpr int cGroep1A = 75201;
constexpr int cGroep1B = 75202;

// --- the rules without a screen -------------------------------------------------------------

TEST(GetuigschriftregelsTest, TheTypeFilterJoinsItsConditionsAsText)
{
    using Getuigschriftregels::TFilterInput;
    // The group condition is an input of TypeFilter, while the series condition below is text the
    // function adds by itself. The results are compared as plain strings, so spacing, parentheses
    // and the mix of "AND" and "and" are part of what the test fixes.
    const QString groep = S("(OSB_ID is null) or (OSB_ID in (1,2))");
    const QString reeks = S("(AT_REEKSPV <> 2) OR (OSB_CODE <> '471')");
    // The two dates are neighbours around the start of school year 2021-2022. With 31 August no
    // code condition is added, whatever the other flags say; with 1 September the condition on 475
    // appears.
    const QDate voor(2021, 8, 31);
    const QDate na(2021, 9, 1);
    struct TCase
    {
        const char* naam;
        TFilterInput in;
        QString filter;
    };
    // The three booleans stand for A-stream, a 1A/1B group and a pupil who is too old, in that
    // order. The second one drops the series condition together with the outer parentheses. With
    // all three set, the condition on 474 comes twice, once for the stream and once for the age,
    // because the pieces are appended without looking for duplicates. Without a group condition
    // the first code condition starts the text, so no loose "AND" is left in front.
    const QList<TCase> cases = {
        {"before 2021", {groep, voor, true, false, true}, S("(") + groep + S(") and (") + reeks + S(")")},
        {"from 2021", {groep, na, false, false, false},
         S("(") + groep + S(" AND (OSB_CODE <> '475')) and (") + reeks + S(")")},
        {"A-stream", {groep, na, true, false, false},
         S("(") + groep + S(" AND (OSB_CODE <> '475') AND (OSB_CODE <> '474')) and (") + reeks + S(")")},
        {"too old", {groep, na, false, false, true},
         S("(") + groep + S(" AND (OSB_CODE <> '475') AND (OSB_CODE <> '284') AND (OSB_CODE <> '474')) and (") + reeks +
             S(")")},
        {"1A/1B alone", {groep, na, true, true, true},
         groep + S(" AND (OSB_CODE <> '475') AND (OSB_CODE <> '474') AND (OSB_CODE <> '284') AND (OSB_CODE <> '474')")},
        {"1A/1B before 2021", {groep, voor, false, true, false}, groep},
        {"no group filter", {QString(), voor, false, false, false}, reeks},
        {"no group filter from 2021", {QString(), na, false, false, false},
         S("((OSB_CODE <> '475')) and (") + reeks + S(")")},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, and the case name in the message tells which
    // row failed.
    for (const TCase& c : cases)
        EXPECT_EQ(Getuigschriftregels::TypeFilter(c.in), c.filter) << c.naam;
}

// The rule takes the birth date and the issue date. For an issue date of 30 June 2027 the school
// year began in 2026: 2026 - 2011 = 15 is too old and 2026 - 2012 = 14 is not. The two birth dates
// are one day apart, so the boundary lies between the birth years.
TEST(GetuigschriftregelsTest, AgeCountsFromTheStartOfTheSchoolYear)
{
    // School year 2026-2027 starts in 2026.
    EXPECT_TRUE(Getuigschriftregels::TeOudVoorBasis(QDate(2011, 12, 31), QDate(2027, 6, 30)));
    // This row tells the start of the school year from the calendar year of the issue date: 2027 -
    // 2012 would give 15 and count as too old.
    EXPECT_FALSE(Getuigschriftregels::TeOudVoorBasis(QDate(2012, 1, 1), QDate(2027, 6, 30)));
    // An issue date of 1 September already belongs to the school year that starts that day, so
    // 2026 is the reference year here too.
    EXPECT_TRUE(Getuigschriftregels::TeOudVoorBasis(QDate(2011, 1, 1), QDate(2026, 9, 1)));
}

TEST(GetuigschriftregelsTest, TheSaveChecksRefuseInTheirOrder)
{
    using Getuigschriftregels::TSaveInput;
    // Builds a fresh input that the rows then spoil in one or two places. The issue date lies
    // after the 2019 and 2021 boundaries, so those rules apply unless a row sets an earlier date.
    // The list of exclusions is supplied as a function that reports it empty, which is what lets
    // the exclusion check refuse.
    const auto basis = [] {
        TSaveInput in;
        in.Uitgereikt = QDate(2022, 6, 30);
        in.UitsluitingenLeeg = [] { return true; };
        return in;
    };
    struct TCase
    {
        const char* naam;
        // Changes just the fields that matter for the case; the rest keeps the values of the base
        // input.
        std::function<void(TSaveInput&)> zet;
        // An empty text means that the save is allowed. A null QString equals an empty one, so the
        // rows can write {} for it.
        QString fout;
    };
    // Shared by two rows: the plain B-attest without a clause, and the last row, where a missing
    // module would be refused as well. That last row is the one that fixes the order, since both
    // checks fail and the clause must be reported.
    const QString clausule = S("B-attest moet een clausulering hebben als type aanvulling.\r\nMaak gebruik van de knop "
                               "'Samenstellen clausulering'.");
    // The two "Bezig" flags stand for a dialog that is still running. While the clause or
    // specification dialog is open its result cannot be there yet, so the matching check has to
    // let the save through; otherwise the dialog could not save the row it works on.
    const QList<TCase> cases = {
        {"B without clause", [](TSaveInput& in) { in.OffCode = S("472"); }, clausule},
        {"B inside the clause dialog", [](TSaveInput& in) { in.OffCode = S("472"); in.ClausuleBezig = true; }, {}},
        {"B with clause", [](TSaveInput& in) { in.OffCode = S("472"); in.TypeClausulering = 0; }, {}},
        {"module missing", [](TSaveInput& in) { in.ModuleKeuze = true; }, S("Studiebewijs moet verwijzen naar een module")},
        {"programme missing", [](TSaveInput& in) { in.OpleidingKeuze = true; },
         S("Studiebewijs moet verwijzen naar een opleiding")},
        {"exclusions before 2019",
         [](TSaveInput& in) {
             in.OffCode = S("471");
             in.ReeksPV = 2;
             // One day before school year 2019-2020 begins. The base date in 2022 would pass this
             // check, which is why the later row "no exclusions" can reach the check on the empty
             // list.
             in.Uitgereikt = QDate(2019, 8, 31);
         },
         S("A-attest met uitsluitingen kan pas uitgereikt worden vanaf schooljaar 2019-2020")},
        {"475 on 31/08/2021", [](TSaveInput& in) { in.OffCode = S("475"); in.Uitgereikt = QDate(2021, 8, 31); }, {}},
        {"475 on 01/09/2021", [](TSaveInput& in) { in.OffCode = S("475"); in.Uitgereikt = QDate(2021, 9, 1); },
         S("Het studiebewijs 'Getuigschrift gelijkwaardig met basisonderwijs' mag niet doorgestuurd worden vanaf "
           "schooljaar 2021.")},
        {"474 in the A-stream", [](TSaveInput& in) { in.OffCode = S("474"); in.AStroom = true; },
         S("Het 'getuigschrift basisonderwijs' mag niet in de A-stroom worden doorgestuurd vanaf schooljaar 2021")},
        {"474 elsewhere", [](TSaveInput& in) { in.OffCode = S("474"); }, {}},
        {"284 too old", [](TSaveInput& in) { in.OffCode = S("284"); in.TeOud = true; },
         S("'Geen getuigschrift basisonderwijs behaald' mag in het gewoon onderwijs alleen uitgereikt worden aan "
           "kinderen \n\rdie nog aan de leeftijdsvoorwaarden voldoen om in het lager onderwijs te zitten (d.w.z. >= 8 "
           "en <15 op 1 januari van het lopende schooljaar)")},
        {"no exclusions", [](TSaveInput& in) { in.OffCode = S("471"); in.ReeksPV = 2; in.SpecificatiesMogelijk = true; },
         S("A-attest met uitsluitingen moet uitgesloten basisopties en/of pakketten hebben (specificaties)")},
        {"exclusions while the dialog runs",
         [](TSaveInput& in) { in.SpecificatiesMogelijk = true; in.SpecificatieBezig = true; }, {}},
        {"B and module: the clause first",
         [](TSaveInput& in) { in.OffCode = S("472"); in.ModuleKeuze = true; }, clausule},
    };
    for (const TCase& c : cases) {
        // Made anew in each round, so that a field set by one case cannot leak into the next.
        TSaveInput in = basis();
        c.zet(in);
        EXPECT_EQ(Getuigschriftregels::SaveCheck(in), c.fout) << c.naam;
    }
}

// The first argument is the certificate's GT_DSD_FLAGS value, and null differs from 0 there. Null
// gives status 0 even though the second argument is 1; a 0 counts as offered and gives 1 or 2,
// depending on that second argument.
TEST(GetuigschriftregelsTest, TheSigningStatusTestsTheCabinetBitFirst)
{
    using Getuigschriftregels::SignStatus;
    EXPECT_EQ(SignStatus(QVariant(), 1), 0);
    EXPECT_EQ(SignStatus(0, 0), 1);
    EXPECT_EQ(SignStatus(0, 1), 2);
    // The bit with value 2 decides before the second argument is looked at. Flags 2 with 0 give 3,
    // and flags 3 with 1 give 3 as well, because 3 contains the bit 2.
    EXPECT_EQ(SignStatus(2, 0), 3);
    EXPECT_EQ(SignStatus(3, 1), 3);
    EXPECT_EQ(Getuigschriftregels::SignStatusHint(0), S("Nog niet digitaal aangeboden"));
    EXPECT_EQ(Getuigschriftregels::SignStatusHint(3), S("Digitaal ondertekend document in kast"));
}

// --- the tab on the demo school ----------------------------------------------------------------

class GetuigschriftTest : public TModuleTest
{
protected:
    GetuigschriftTest() : TModuleTest("GetuigschriftTest") {}

    void SetUp() override
    {
        // The base class goes first: the registrations and SQL statements below work on the
        // server, form manager and database that the fixture inherits.
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        Regpupiladmin::Register(FormManager());
        // The department's codes of the first grade's first year and of
        // the A-stream, as the import loads them.
        Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (75991, 'KGGR', '1', 'Eerste graad'), "
               "(75992, 'KGLG', '1', 'Eerste leerjaar'), (75993, 'KGSL', 'A', 'A-stroom')"));
        // The parameter rows have to exist before the groups can point at them, hence the insert
        // above comes first.
        Exec(S("UPDATE ADMGROEP SET AG_GRAAD_FKP = 75991, AG_LEERJAARINGRAAD_FKP = 75992 WHERE AG_ID IN (%1, %2)")
                 .arg(cGroep1A)
                 .arg(cGroep1B));
        Exec(S("UPDATE ADMGROEP SET AG_SOORTLEERJAAR_FKP = 75993 WHERE AG_ID = %1").arg(cGroep1A));
    }

    // The group gets the ordinary primary main structure; the code is added
    // only where the demo lacks it, since (type, code) is unique.
    void Hoofdstructuur211(int groep)
    {
        Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) SELECT 75999, 'HOOF', '211', 'Lager' "
               "WHERE NOT EXISTS (SELECT 1 FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '211')"));
        // The key is looked up instead of assumed, because the row can be the demo's own or the
        // one with key 75999 just added. MIN makes the subquery return a single value.
        Exec(S("UPDATE ADMGROEP SET AG_HOOFDSTRUCTUUR_FKP = (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'HOOF' "
               "AND P_CODE = '211') WHERE AG_ID = %1")
                 .arg(groep));
    }

    // Opens the pupil list on pupil 13 of institution 2. The function returns a value, so it
    // cannot use the ASSERT macros of GoogleTest, which need a void function. It records the
    // failure with EXPECT and returns null instead, and callers have to test the result before
    // using it.
    TQumoDBForm* PupilList()
    {
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TBrowseLeerlingForm")));
        EXPECT_NE(lijst, nullptr);
        if (lijst == nullptr)
            return nullptr;
        // The institution list is the master of the pupil list, so it is put on institution 2
        // before the pupil is looked for.
        auto* instellingen = dynamic_cast<TQumoDBForm*>(lijst->GetMasterBrowserForm());
        EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), 2));
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("LL_ID"), 13));
        return lijst;
    }

    // Ella Vermeulen's certificates of her current line 33, in the group.
    TLeerlingGetuigschriftForm* OpenTab(int groep = cGroep1B)
    {
        Exec(S("UPDATE LOOPBAAN SET LB_ADMGROEP_FK = %1 WHERE LB_ID = 33").arg(groep));
        TQumoDBForm* lijst = PupilList();
        if (lijst == nullptr)
            return nullptr;
        auto* tab = dynamic_cast<TLoopbaanForm*>(lijst->OpenFormLink(S("Loopbaan")));
        EXPECT_NE(tab, nullptr);
        if (tab == nullptr)
            return nullptr;
        EXPECT_TRUE(tab->CDSLoopbaan()->Locate(S("LB_ID"), 33));
        auto* form = dynamic_cast<TLeerlingGetuigschriftForm*>(tab->OpenFormLink(S("Studiebewijzen")));
        EXPECT_NE(form, nullptr);
        return form;
    }

    // Writes a certificate straight into the table, past the save checks of the screen. That is
    // how a B-attest without a clause, which PostRecord refuses, can be there at all. The last
    // parameter is SQL text put in without quotes: "NULL" is not offered, "0" is offered and "2"
    // is signed in the cabinet.
    int Certificate(int type, const char* datum, int reeks = 1, const char* dsdFlags = "NULL")
    {
        // The key is handed back so that a test can locate this very row among others of the same
        // type and date.
        const int id = FVolgendeID++;
        Exec(S("INSERT INTO GETUIGSCHRIFT (GT_ID, GT_LOOPBAAN_FK, GT_ATTEST_FK, GT_DATUMUITGEREIKT, GT_REEKS, "
               "GT_TYPECLAUSULERING, GT_FLAGS, GT_DSD_FLAGS) VALUES (%1, 33, %2, '%3', %4, -1, 0, %5)")
                 .arg(id)
                 .arg(type)
                 .arg(S(datum))
                 .arg(reeks)
                 .arg(S(dsdFlags)));
        return id;
    }

    // A new row of the type and date, as the user fills it in.
    static void NewRow(TLeerlingGetuigschriftForm* form, int type, const QDate& datum)
    {
        // A failed ASSERT leaves this helper but not the calling test. On success the row is still
        // being inserted: the caller has to post it or cancel it.
        ASSERT_TRUE(form->InsertRecord());
        TQumoClientDataSet& gt = *form->Frame()->CDSLeerlingGetuigschrift();
        gt.FieldByName(S("GT_DATUMUITGEREIKT"))->SetAsDate(datum);
        gt.FieldByName(S("GT_ATTEST_FK"))->SetAsInteger(type);
    }

    // GoogleTest makes a new fixture object for each test, so the numbering starts again at 75801
    // every time and the keys are predictable within one test.
    int FVolgendeID = 75801;

    // Collects the codes that the list shows under its current filter. It walks the dataset
    // itself, so the cursor stands at the end afterwards.
    static QStringList Visible(TQumoClientDataSet& list)
    {
        QStringList codes;
        for (list.First(); !list.Eof(); list.Next())
            codes << list.FieldByName(S("OSB_CODE"))->AsString();
        return codes;
    }
};

TEST_F(GetuigschriftTest, TheTabListsTheCertificatesOfTheLineAndANewOneTakesTheYearsEnd)
{
    // Series 3 is chosen to differ from the value a new row gets. The check on 1 further down
    // would otherwise not show whether the series was copied from the current row.
    const int id = Certificate(cA, "2027-06-30", 3);
    TLeerlingGetuigschriftForm* form = OpenTab();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet& gt = *form->Frame()->CDSLeerlingGetuigschrift();
    ASSERT_TRUE(gt.Locate(S("GT_ID"), id));
    EXPECT_EQ(gt.FieldByName(S("Attest"))->AsString(), S("OA"));
    EXPECT_EQ(gt.FieldByName(S("AT_OFFCODE"))->AsString(), S("471"));
    // The row was inserted with null signing flags, which is status 0, and the calculated field
    // shows the hint of that status.
    EXPECT_EQ(gt.FieldByName(S("DigitaalStudiebewijs"))->AsString(), S("Nog niet digitaal aangeboden"));
    EXPECT_FALSE(form->findChild<QLabel*>(S("LBeroepscommissie"))->isHidden());
    EXPECT_EQ(form->Frame()->CDSSelectAttest()->ParamByName(S("IS_ID"))->Value().toInt(), 2);

    ASSERT_TRUE(form->InsertRecord());
    // A new row is filled before the user types anything: the end of the school year as the issue
    // date and 1 as the series.
    EXPECT_EQ(gt.FieldByName(S("GT_DATUMUITGEREIKT"))->AsDate(), QDate(2027, 6, 30));
    EXPECT_EQ(gt.FieldByName(S("GT_REEKS"))->AsInteger(), 1);
    gt.FieldByName(S("GT_ATTEST_FK"))->SetAsInteger(cA);
    ASSERT_TRUE(form->PostRecord()) << FDialogs.Texts().join(S(" | ")).toStdString();
    // Counted on the server and not in the dataset, so the posted row must really have arrived:
    // one row came from the SQL insert and one from the screen.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM GETUIGSCHRIFT WHERE GT_LOOPBAAN_FK = 33 AND GT_ATTEST_FK = %1").arg(cA)).toInt(),
              2);
}

TEST_F(GetuigschriftTest, TheSeriesRefusesFourByKeyAndByValidation)
{
    TLeerlingGetuigschriftForm* form = OpenTab();
    ASSERT_NE(form, nullptr);
    NewRow(form, cA, QDate(2027, 6, 30));
    auto* reeks = form->findChild<QLineEdit*>(S("EGT_REEKS"));
    ASSERT_NE(reeks, nullptr);
    // validate takes its text by non-const reference and may change it, so a named variable is
    // needed for each value.
    QString vier = S("4");
    int pos = 0;
    // Invalid, and not Intermediate, means that the line edit refuses the key at once instead of
    // waiting for more input.
    EXPECT_EQ(reeks->validator()->validate(vier, pos), QValidator::Invalid);
    QString drie = S("3");
    EXPECT_EQ(reeks->validator()->validate(drie, pos), QValidator::Acceptable);
    TQumoClientDataSet& gt = *form->Frame()->CDSLeerlingGetuigschrift();
    // Setting the field from code does not pass through the edit box, so its validator cannot help
    // here. The dataset has to refuse by itself, and the value must not stay behind after the
    // exception.
    try {
        gt.FieldByName(S("GT_REEKS"))->SetAsInteger(4);
        ADD_FAILURE() << "series 4 accepted";
    } catch (const std::exception&) {
    }
    EXPECT_NE(gt.FieldByName(S("GT_REEKS"))->AsInteger(), 4);
    form->CancelRecord();
}

TEST_F(GetuigschriftTest, ABAttestWithoutClauseIsRefusedAndStaysInEdit)
{
    TLeerlingGetuigschriftForm* form = OpenTab();
    ASSERT_NE(form, nullptr);
    NewRow(form, cB, QDate(2027, 6, 30));
    EXPECT_FALSE(form->PostRecord());
    EXPECT_EQ(FDialogs.Last().Text, S("B-attest moet een clausulering hebben als type aanvulling.\r\nMaak gebruik van "
                                      "de knop 'Samenstellen clausulering'."));
    // A refused save must not throw the input away: the new row is still open for correction. For
    // the same reason the test has to cancel it before it ends.
    EXPECT_EQ(form->Frame()->CDSLeerlingGetuigschrift()->State(), dsInsert);
    form->CancelRecord();
}

// The attest is already saved with clause type 0 when the dialog is cancelled. The test shows that
// cancelling removes the stored row, and does not merely leave it without a clause.
TEST_F(GetuigschriftTest, ACancelledClauseDeletesTheBAttest)
{
    const int id = Certificate(cB, "2027-06-30");
    Exec(S("UPDATE GETUIGSCHRIFT SET GT_TYPECLAUSULERING = 0 WHERE GT_ID = %1").arg(id));
    Exec(S("UPDATE ADMGROEP SET AG_LEERJAAR_FKP = (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'KGLJ' AND P_CODE = '1') "
           "WHERE AG_ID = %1").arg(cGroep1B));
    TLeerlingGetuigschriftForm* form = OpenTab();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->Frame()->CDSLeerlingGetuigschrift()->Locate(S("GT_ID"), id));
    bool getoond = false;
    // Takes the place of the modal dialog, which would otherwise wait for a user. The flag proves
    // that the action got as far as the dialog, so a disabled or refused action cannot pass
    // unnoticed.
    form->Frame()->ShowClausuleringDialog = [&getoond](TStudiebewijsClausuleringDialog&) {
        getoond = true;
        return int(mrCancel);
    };
    Trigger(form, "AClausule");
    EXPECT_TRUE(getoond) << FDialogs.Texts().join(S(" | ")).toStdString();
    // The row must be gone on the server and in the open dataset; one of the two alone would leave
    // the screen and the table out of step.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM GETUIGSCHRIFT WHERE GT_ID = %1").arg(id)).toInt(), 0);
    EXPECT_FALSE(form->Frame()->CDSLeerlingGetuigschrift()->Locate(S("GT_ID"), id));
}

// The type is written directly into the field, so it is the save check that refuses here and not
// the filter of the type list. The same type passes with 31 August 2021 and is refused with the
// next day.
TEST_F(GetuigschriftTest, TheIssueDateDecidesWhetherTheEquivalentCertificateMayBeSaved)
{
    TLeerlingGetuigschriftForm* form = OpenTab();
    ASSERT_NE(form, nullptr);
    NewRow(form, cGGBO, QDate(2021, 8, 31));
    EXPECT_TRUE(form->PostRecord()) << FDialogs.Texts().join(S(" | ")).toStdString();
    NewRow(form, cGGBO, QDate(2021, 9, 1));
    EXPECT_FALSE(form->PostRecord());
    EXPECT_EQ(FDialogs.Last().Text, S("Het studiebewijs 'Getuigschrift gelijkwaardig met basisonderwijs' mag niet "
                                      "doorgestuurd worden vanaf schooljaar 2021."));
    form->CancelRecord();
}

// The type carries series rule 2 and the issue date lies after 1 September 2019, so the supplement
// turns into specifications: label and action text change with it. Saving without an exclusion
// then has to fail.
TEST_F(GetuigschriftTest, AnAttestWithExclusionsShowsExclusionNotesAndNeedsThem)
{
    TLeerlingGetuigschriftForm* form = OpenTab(cGroep1B);
    ASSERT_NE(form, nullptr);
    NewRow(form, cAMetUitsluitingen, QDate(2027, 6, 30));
    EXPECT_TRUE(form->Frame()->SpecificatiesMogelijk());
    EXPECT_EQ(form->findChild<QLabel*>(S("LClausulering"))->text(), S("Specificaties"));
    EXPECT_EQ(form->Frame()->Action("ASpecificatie")->text(), S("Specificaties/Remediëring"));
    EXPECT_FALSE(form->PostRecord());
    EXPECT_EQ(FDialogs.Last().Text,
              S("A-attest met uitsluitingen moet uitgesloten basisopties en/of pakketten hebben (specificaties)"));
    form->CancelRecord();
}

TEST_F(GetuigschriftTest, AnAAttestInAFirstYearGroupShowsRemediation)
{
    TLeerlingGetuigschriftForm* form = OpenTab(cGroep1A);
    ASSERT_NE(form, nullptr);
    NewRow(form, cA, QDate(2027, 6, 30));
    // The ordinary A-attest has no exclusions to note, but in this first-year group remediation
    // remains possible. The label and the action name just that part, where the type with
    // exclusions shows "Specificaties/Remediëring".
    EXPECT_FALSE(form->Frame()->SpecificatiesMogelijk());
    EXPECT_TRUE(form->Frame()->EnkelRemedieringMogelijk());
    EXPECT_EQ(form->findChild<QLabel*>(S("LClausulering"))->text(), S("Remediëring"));
    EXPECT_EQ(form->Frame()->Action("ASpecificatie")->text(), S("Remediëring"));
    form->CancelRecord();
}

// The new row's date, 30 June 2027, makes 2026 the reference year. Birth year 2011 gives 15, and
// 284, 474 and 475 all disappear. Birth year 2012 gives 14: then 475 is hidden by the date alone,
// and 474 is hidden in the A-stream group but shown in the other.
TEST_F(GetuigschriftTest, APupilOfFifteenDoesNotSeeThePrimaryCertificates)
{
    struct TCase
    {
        const char* geboren;
        int groep;
        QStringList zichtbaar;
        QStringList weg;
    };
    const QList<TCase> cases = {
        {"2011-03-01", cGroep1B, {S("284")}, {S("474"), S("475")}},
        {"2012-03-01", cGroep1B, {S("284"), S("474")}, {S("475")}},
        {"2012-03-01", cGroep1A, {S("284")}, {S("474"), S("475")}},
    };
    for (const TCase& c : cases) {
        // Birth date and group are written before the forms open, and each round opens new ones,
        // so no filter of an earlier round is reused.
        Exec(S("UPDATE LEERLING SET LL_GEBOORTEDATUM = '%1' WHERE LL_ID = 13").arg(S(c.geboren)));
        TLeerlingGetuigschriftForm* form = OpenTab(c.groep);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(form->InsertRecord());
        // The narrowing applies while the user is in the type list. Entering it sets the filter
        // for the current row, so the row with its date has to exist first.
        form->Frame()->AttestLijstBinnen();
        const QStringList codes = Visible(*form->Frame()->CDSSelectAttest());
        const bool oud = QString(S(c.geboren)).startsWith(S("2011"));
        for (const QString& code : c.weg)
            EXPECT_FALSE(codes.contains(code)) << c.geboren << " " << code.toStdString();
        if (!oud) {
            EXPECT_TRUE(codes.contains(S("284"))) << c.geboren;
        }
        if (!oud && c.groep == cGroep1B) {
            EXPECT_TRUE(codes.contains(S("474")));
        }
        if (oud) {
            EXPECT_FALSE(codes.contains(S("284")));
        }
        // Leaving the list lifts the filter again. Code 475 proves it, because it is hidden in
        // each of the three cases while the list is entered.
        form->Frame()->AttestLijstVerlaten();
        EXPECT_TRUE(Visible(*form->Frame()->CDSSelectAttest()).contains(S("475")));
        form->CancelRecord();
        form->close();
    }
}

TEST_F(GetuigschriftTest, AnOfferedCertificateRefusesEditsAndItsSupplementActions)
{
    // Flags 0 instead of null: that alone makes the certificate count as offered, even with no bit
    // set.
    const int id = Certificate(cB, "2027-06-30", 1, "0");
    Exec(S("UPDATE GETUIGSCHRIFT SET GT_TYPECLAUSULERING = 0 WHERE GT_ID = %1").arg(id));
    TLeerlingGetuigschriftForm* form = OpenTab();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->Frame()->CDSLeerlingGetuigschrift()->Locate(S("GT_ID"), id));
    EXPECT_TRUE(form->Frame()->DigitaalAangeboden());
    for (const char* actie :
         {"AClausule", "ACompetentie", "AModules", "ASpecificatie", "AContext", "ABeroepskwalificaties"})
        EXPECT_FALSE(form->Frame()->Action(actie)->isEnabled()) << actie;
    // The lock is tested at both levels: the form says that it cannot edit, and a direct attempt
    // to edit is refused too.
    EXPECT_FALSE(form->CanEdit());
    EXPECT_FALSE(form->EditRecord());

    // Not offered, the clause can be composed.
    const int ander = Certificate(cB, "2027-06-30");
    // The second certificate was inserted by SQL behind the back of the open form, so the dataset
    // must be read again before the row can be located.
    form->Frame()->CDSLeerlingGetuigschrift()->Refresh();
    ASSERT_TRUE(form->Frame()->CDSLeerlingGetuigschrift()->Locate(S("GT_ID"), ander));
    EXPECT_TRUE(form->Frame()->Action("AClausule")->isEnabled());
    EXPECT_TRUE(form->CanEdit());
}

TEST_F(GetuigschriftTest, ASignedCertificateInTheCabinetPrintsNothingWithoutTheSecondButton)
{
    const int id = Certificate(cA, "2027-06-30", 1, "2");
    TLeerlingGetuigschriftForm* form = OpenTab();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->Frame()->CDSLeerlingGetuigschrift()->Locate(S("GT_ID"), id));
    EXPECT_EQ(form->Frame()->SignStatus(), 3);
    // A signed document does not disable printing. The action stays available and the question
    // that follows decides, so the test has to look at the result of the export.
    EXPECT_TRUE(form->Frame()->Action("APrintStudiebewijs")->isEnabled());
    QTemporaryDir dir;
    const QString file = dir.filePath(S("gt.pdf"));
    // The answer has to be set up before the export, which asks the question while it runs. Cancel
    // ends the export without an exception, and the missing file shows that nothing was printed.
    FDialogs.ExpectQuestion(mrCancel, S("Er is een digitaal ondertekend document in de kast."));
    form->ReportExport(S("Getuigschrift"), S("PDF"), file, false);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(FDialogs.Last().Caption, S("Digitaal document gevonden..."));
}

TEST_F(GetuigschriftTest, PrintingNeedsASignerUnlessTheGroupIsPrimary)
{
    const int id = Certificate(cA, "2027-06-30");
    // Takes away the person the institution would sign with. Without this the export could find a
    // signer and the refusal would not be tested.
    Exec(S("UPDATE INSTELLINGCP SET IC_PERSONEEL_FK = NULL WHERE IC_INSTELLING_FK = 2"));
    TLeerlingGetuigschriftForm* form = OpenTab();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->Frame()->CDSLeerlingGetuigschrift()->Locate(S("GT_ID"), id));
    QTemporaryDir dir;
    // A missing signer is reported by an exception, unlike the cancelled question for a signed
    // document, which returns quietly.
    try {
        form->ReportExport(S("Getuigschrift"), S("PDF"), dir.filePath(S("a.pdf")), false);
        ADD_FAILURE() << "printed without a signer";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), S("Er is geen studiebewijs ondertekenaar. Het afdrukken is geannuleerd"));
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(S("a.pdf"))));
    EXPECT_EQ(form->Ondertekenaar(), 0);

    // A group of main structure 211 asks for no signer.
    Hoofdstructuur211(cGroep1B);
    // The form was opened before the main structure changed. The export succeeds on the same open
    // form, so the structure must be looked up after the opening.
    EXPECT_NO_THROW(form->ReportExport(S("Getuigschrift"), S("PDF"), dir.filePath(S("b.pdf")), false));
}

TEST_F(GetuigschriftTest, ACertificatePrintsOnItsTypesFormAndTheDuplicateSaysSo)
{
    const int id = Certificate(cA, "2027-06-30", 2);
    // With main structure 211 no signer is needed, so the exports below do not depend on who signs
    // for the institution.
    Hoofdstructuur211(cGroep1B);
    TLeerlingGetuigschriftForm* form = OpenTab();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->Frame()->CDSLeerlingGetuigschrift()->Locate(S("GT_ID"), id));
    QString formulier;
    form->Frame()->GetReportFileName(S("Getuigschrift"), formulier);
    EXPECT_EQ(formulier, S("GTGS.arf"));
    // The file name is passed by reference and is replaced just for reports printed on the type's
    // own form. For another report it has to come back untouched, hence the recognisable start
    // value.
    QString ander = S("x.arf");
    form->Frame()->GetReportFileName(S("Overzicht alle getuigschriften leerling"), ander);
    EXPECT_EQ(ander, S("x.arf"));
    QTemporaryDir dir;
    form->ReportExport(S("Getuigschrift"), S("PDF"), dir.filePath(S("g.pdf")), false);
    const QString tekst = Pdftext::Text(dir.filePath(S("g.pdf")));
    EXPECT_TRUE(tekst.contains(S("Oriënteringsattest A"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("duplicaat 0"))) << tekst.toStdString();
    // The duplicate uses the same form; what differs is the mark it prints, 1 where the ordinary
    // print has 0.
    form->ReportExport(S("Getuigschrift (Duplicaat)"), S("PDF"), dir.filePath(S("d.pdf")), false);
    EXPECT_TRUE(Pdftext::Text(dir.filePath(S("d.pdf"))).contains(S("duplicaat 1")));
    form->ReportExport(S("Overzicht alle getuigschriften loopbaan"), S("PDF"), dir.filePath(S("o.pdf")), false);
    EXPECT_TRUE(Pdftext::Text(dir.filePath(S("o.pdf"))).contains(S("OA"))) << Pdftext::Text(dir.filePath(S("o.pdf"))).toStdString();
}

TEST_F(GetuigschriftTest, MailingAgainStampsOnlyThePackagesOfThatCertificate)
{
    // Two certificates with the same type, date and flags: the key alone tells them apart, so an
    // update that selects on anything wider would also stamp the second package.
    const int id = Certificate(cB, "2027-06-30", 1, "2");
    const int ander = Certificate(cB, "2027-06-30", 1, "2");
    Exec(S("UPDATE ATTEST SET AT_DSDT_FKP = (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DSDT' AND P_CODE = 'SBGETUIG') "
           "WHERE AT_ID = %1").arg(cB));
    Exec(S("INSERT INTO DOCSIGNPAKKET (DSP_ID, DSP_GETUIGSCHRIFT_FK, DSP_NAAM) VALUES (75901, %1, 'a'), (75902, %2, 'b')")
             .arg(id)
             .arg(ander));
    TLeerlingGetuigschriftForm* form = OpenTab();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->Frame()->CDSLeerlingGetuigschrift()->Locate(S("GT_ID"), id));
    FDialogs.ExpectQuestion(mrYes, S("versturen naar belanghebbenden"));
    Trigger(form, "AMailSH");
    EXPECT_EQ(FDialogs.Last().Text, S("Het studiebewijs staat gescheduled om te mailen."));
    // The columns are the key, the mail to stakeholders, the mail to signers and the change stamp.
    // The first package has the stakeholder mail and the change stamp set, and the second has
    // neither.
    EXPECT_EQ(Rows(S("SELECT DSP_ID, DSP_DELAYEDMAILSTAKEHOLDER IS NOT NULL, DSP_DELAYEDMAILSIGNER IS NOT NULL, "
                     "DSP_VERANDERDOP IS NOT NULL FROM DOCSIGNPAKKET WHERE DSP_ID IN (75901, 75902) ORDER BY DSP_ID")),
              (QStringList{S("75901|1|0|1"), S("75902|0|0|0")}));
    // Answering No must leave the signer column empty for both packages, which the count below
    // confirms.
    FDialogs.ExpectQuestion(mrNo, S("versturen naar ondertekenaars"));
    Trigger(form, "AMailSigners");
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DOCSIGNPAKKET WHERE DSP_DELAYEDMAILSIGNER IS NOT NULL AND DSP_ID > 75900")).toInt(), 0);

    // Another pupil's id changes nothing; a reader may not.
    FServer.Connection()->Server().ExecuteCommand(S("GetuigschriftMailOndertekenaars"),
                                                  {{S("GT_ID"), ander}, {S("LL_ID"), 4}});
    // Certificate and pupil did not belong together in that call. The command ends without an
    // error but selects no package, so the server does not rely on the screen to send a matching
    // pair.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DOCSIGNPAKKET WHERE DSP_DELAYEDMAILSIGNER IS NOT NULL AND DSP_ID > 75900")).toInt(), 0);
    FServer.CreateUser(S("lezer"), {{S("TLeerlingGetuigschriftForm"), 1}});
    auto lezer = FServer.Login(S("lezer"));
    // This time the pupil is the right one, so the refusal can come from the user's rights alone.
    EXPECT_ANY_THROW(lezer->Server().ExecuteCommand(S("GetuigschriftMailOndertekenaars"),
                                                    {{S("GT_ID"), ander}, {S("LL_ID"), 13}}));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DOCSIGNPAKKET WHERE DSP_DELAYEDMAILSIGNER IS NOT NULL AND DSP_ID > 75900")).toInt(), 0);
}

// --- the overview --------------------------------------------------------------------------------

TEST_F(GetuigschriftTest, TheOverviewNamesOutsideSchoolsByNumberAndShowsOldClauses)
{
    // Before 1 September 2019 the supplement of an A-attest is the free text stored with it, so
    // that text must be shown under the label "Aanvulling".
    const int id = Certificate(cA, "2019-06-30");
    Exec(S("UPDATE GETUIGSCHRIFT SET GT_CLAUSULERING = 'oude clausule' WHERE GT_ID = %1").arg(id));
    Exec(S("UPDATE LOOPBAAN SET LB_ADMGROEP_FK = %1 WHERE LB_ID = 33").arg(cGroep1A));
    TQumoDBForm* lijst = PupilList();
    ASSERT_NE(lijst, nullptr);
    auto* form = dynamic_cast<TLeerlingStudiebewijzenForm*>(lijst->OpenFormLink(S("Overzicht studiebewijzen")));
    ASSERT_NE(form, nullptr);
    TLLOverzichtGetuigschriftenFrame* frame = form->Frame();
    TQumoClientDataSet& gt = *frame->CDSLeerlingGetuigschrift();
    ASSERT_TRUE(gt.Locate(S("GT_ID"), id));
    EXPECT_EQ(frame->SupplementTekst(), S("oude clausule"));
    EXPECT_EQ(frame->SupplementLabel(), S("Aanvulling"));
    EXPECT_FALSE(frame->AdviesZichtbaar());
    const QString eigen = gt.FieldByName(S("School"))->AsString();
    EXPECT_TRUE(eigen.contains(gt.FieldByName(S("IS_NAAMGEBRUIKER"))->AsString())) << eigen.toStdString();

    // The same attest from 1 September 2019 shows its exclusion notes.
    Exec(S("UPDATE GETUIGSCHRIFT SET GT_DATUMUITGEREIKT = '2019-09-01' WHERE GT_ID = %1").arg(id));
    // The date was changed by SQL, so the dataset is read again and the row located once more. The
    // stored text is still "oude clausule", yet from the boundary day on the frame shows the notes
    // instead, and there are none.
    gt.Refresh();
    ASSERT_TRUE(gt.Locate(S("GT_ID"), id));
    EXPECT_EQ(frame->SupplementLabel(), S("Specificaties/Remediëring"));
    EXPECT_EQ(frame->SupplementTekst(), QString());

    // A line in a school outside the database: its number and name.
    Exec(S("UPDATE LOOPBAAN SET LB_KLASGROEP_FK = NULL, LB_VAKKENPAKKET_FK = NULL WHERE LB_ID = 33"));
    gt.Refresh();
    ASSERT_TRUE(gt.Locate(S("GT_ID"), id));
    // Without a class group and a subject package the line leads to no institution, which shows as
    // key 0. The school name must then come from the school record, with its number in front.
    EXPECT_EQ(gt.FieldByName(S("IS_ID"))->AsInteger(), 0);
    EXPECT_EQ(gt.FieldByName(S("School"))->AsString(),
              gt.FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString() + S(" ") + gt.FieldByName(S("SC_NAAM"))->AsString());
    EXPECT_EQ(gt.FieldByName(S("Instelling"))->AsString(), gt.FieldByName(S("SC_NAAM"))->AsString());
}

TEST_F(GetuigschriftTest, TheDeliberationListsOnlyEarlierCertificates)
{
    // One certificate from 2025 and one from 2027, both on the same career line, so the date is
    // the sole thing that can separate them. The overview lists both.
    const int oud = Certificate(cA, "2025-06-30");
    const int nieuw = Certificate(cA, "2027-06-30");
    TQumoDBForm* lijst = PupilList();
    ASSERT_NE(lijst, nullptr);
    auto* form = dynamic_cast<TLeerlingStudiebewijzenForm*>(lijst->OpenFormLink(S("Overzicht studiebewijzen")));
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet& alle = *form->Frame()->CDSLeerlingGetuigschrift();
    EXPECT_TRUE(alle.Locate(S("GT_ID"), oud));
    EXPECT_TRUE(alle.Locate(S("GT_ID"), nieuw));

    TLLOverzichtGetuigschriftenFrame vorige(form, form);
    // The last argument, false, makes the frame read the provider for earlier certificates. The
    // same frame class thus serves the full overview and the deliberation, and the difference is
    // made on the server side of that provider.
    vorige.Initialize(lijst->MainDataSource(), nullptr, false);
    TQumoClientDataSet& gt = *vorige.CDSLeerlingGetuigschrift();
    EXPECT_EQ(gt.ProvName(), S("DSPLLVorigeGetuigschriften"));
    EXPECT_TRUE(gt.Locate(S("GT_ID"), oud));
    EXPECT_FALSE(gt.Locate(S("GT_ID"), nieuw));
}

// --- the modular dialog ------------------------------------------------------------------------

TEST_F(GetuigschriftTest, TheModularDialogFollowsTheCareerDatesAndTheAvcRule)
{
    // The three types have equal options, so the list has to tell them apart by code or name: the
    // partial certificate AVC is offered and the full certificate is not.
    Exec(S("INSERT INTO ATTEST (AT_ID, AT_INSTELLING_FK, AT_CODE, AT_NAAMOFFICIEEL, AT_OPTIES) VALUES "
           "(75301, 2, 'AVC', 'Deelcertificaat AVC', 65536), (75302, 2, 'MOD', 'Deelcertificaat module', 65536), "
           "(75303, 2, 'CERT', 'Certificaat', 65536)"));
    auto* dlg = dynamic_cast<TModulairGetuigschriftForm*>(Mgrdock::NewQumoForm(nullptr, S("TModulairGetuigschriftForm")));
    ASSERT_NE(dlg, nullptr);
    // Takes the latest school year that began on or before 30 June 2027. The descending order
    // matters, because the first row of the answer is the one that is used.
    const int sj = Value(S("SELECT SJ_ID FROM SCHOOLJAAR WHERE SJ_GELDIGVAN <= '2027-06-30' ORDER BY SJ_GELDIGVAN DESC")).toInt();
    dlg->Initialize(2, sj, QDate(2027, 6, 30), QDate(2026, 9, 1), QDate(2027, 6, 30));
    TQumoClientDataSet& types = *dlg->CDSSelectAttest();
    QStringList codes;
    for (types.First(); !types.Eof(); types.Next())
        codes << types.FieldByName(S("AT_CODE"))->AsString();
    EXPECT_TRUE(codes.contains(S("AVC")));
    EXPECT_FALSE(codes.contains(S("CERT")));
    EXPECT_FALSE(codes.contains(S("OA")));

    TQumoClientDataSet& data = *dlg->Data();
    EXPECT_EQ(data.FieldByName(S("GT_TYPECLAUSULERING"))->AsInteger(), 0);
    // The issue date equals the end of the career, so the box can still be used: the end date
    // itself is inside the allowed range.
    EXPECT_TRUE(dlg->CBEinddatum()->isEnabled());
    dlg->CBEinddatum()->setChecked(true);
    auto* ok = dlg->findChild<QPushButton*>(S("BOK"));
    EXPECT_FALSE(ok->isEnabled());

    // A type whose text names "avc" needs competences.
    data.FieldByName(S("AT_ID"))->SetAsInteger(75301);
    // Clause type 2 marks a row with competences. Choosing the type sets it, opens the text box
    // and keeps OK closed until the box has text; 612 fills it and OK opens.
    EXPECT_EQ(data.FieldByName(S("GT_TYPECLAUSULERING"))->AsInteger(), 2);
    EXPECT_TRUE(dlg->findChild<QWidget*>(S("MCompetenties"))->isEnabled());
    EXPECT_FALSE(ok->isEnabled());
    data.FieldByName(S("GT_CLAUSULERING"))->SetAsString(S("Nederlands"));
    EXPECT_TRUE(ok->isEnabled());
    // Another type empties them.
    data.FieldByName(S("AT_ID"))->SetAsInteger(75302);
    // The competences of the former type must not be saved with a type that has none, so type and
    // text are both reset. OK stays available because this type needs no text.
    EXPECT_EQ(data.FieldByName(S("GT_TYPECLAUSULERING"))->AsInteger(), 0);
    EXPECT_TRUE(data.FieldByName(S("GT_CLAUSULERING"))->IsNull());
    EXPECT_FALSE(dlg->findChild<QWidget*>(S("MCompetenties"))->isEnabled());
    EXPECT_TRUE(ok->isEnabled());

    // A date after the career's end clears and disables the box.
    data.FieldByName(S("GT_DATUMUITGEREIKT"))->SetAsDate(QDate(2027, 7, 1));
    // One day past the career's end of 30 June 2027. The tick set earlier is taken away as well,
    // since a disabled box that stayed ticked would still count.
    EXPECT_FALSE(dlg->CBEinddatum()->isEnabled());
    EXPECT_FALSE(dlg->CBEinddatum()->isChecked());
    data.FieldByName(S("GT_DATUMUITGEREIKT"))->SetAsDate(QDate(2027, 6, 30));
    EXPECT_TRUE(dlg->CBEinddatum()->isEnabled());
    dlg->OK();
    EXPECT_EQ(dlg->ModalResult(), int(mrOk));
    // Back in browse state, so OK has posted the row before closing; the caller can read the
    // chosen values from the dataset.
    EXPECT_EQ(data.State(), dsBrowse);
    EXPECT_EQ(data.FieldByName(S("AT_ID"))->AsInteger(), 75302);
}

} // namespace
