// The refused registrations for the department on the demo school, from the
// menu: the proposed school year, the code tables per main structure, the
// fields that apply per reason, an institution with a registration register
// shown read-only, and the checks before a refusal is saved.

#include "Dlgdepartementcalls.h"
#include "Dlgiwsearchleerling.h"
#include "discimus/Dlgweigeringnieuweleerling.h"
#include "discimus/Dlgweigeringwijzigadres.h"
#include "widgets/Dbcontrols.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "discimus/Frmdiscimusweigeringen.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QLabel>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTemporaryDir>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Open compares this text with a form definition's MenuPath and also asks for the top menu
// "Leerlingen", so a change to the menu path must be made here too.
constexpr auto cMenu = "Discimus|Geweigerde inschrijvingen";

using namespace Discimusweigeringen;

// The demo data stays as it is; a test adds the rows it needs by SQL, opens the screen with Open
// or OpenOpWeigering and deletes the form itself. Rows have to be in the database before the
// screen opens, because the datasets are read from there.
class DiscimusWeigeringenTest : public TModuleTest
{
protected:
    DiscimusWeigeringenTest() : TModuleTest("DiscimusWeigeringenTest") {}

    void SetUp() override
    {
        // The base set-up goes first and the module is loaded next, because Open looks for the
        // screen among the form definitions known to FormManager.
        TModuleTest::SetUp();
        LoadModule("pupilgov");
        // Work year 2025-2026: the screen proposes 2026-2027 (SJ_ID 2).
        Adminprefs::WerkDatum() = QDateTime(QDate(2025, 10, 15), QTime(9, 0));
        // Adminprefs keeps its values outside the fixture, so both preferences are set again for
        // each test and do not depend on what ran before.
        Adminprefs::VoorkeurInstelling() = -1;
    }

    // Opens the screen through its menu definition, as the menu would, and selects the
    // institution. It uses EXPECT with an early return because the ASSERT macros of GoogleTest
    // need a function returning void. On failure it returns nullptr, so callers test the result
    // with ASSERT_NE first; they also own the form and delete it.
    TDiscimusGeweigerdeInschrijvingenForm* Open(int isID)
    {
        TQumoFormDef* def = nullptr;
        for (TQumoFormDef* d : FormManager().FormDefs())
            if (d->MenuPath == S(cMenu) && d->TopMenu == S("Leerlingen"))
                def = d;
        EXPECT_NE(def, nullptr);
        if (!def)
            return nullptr;
        // The form is made by class name and comes back as a general form type, so the cast also
        // proves that the menu entry leads to the expected class; another class gives nullptr and
        // a failed expectation.
        auto* form = dynamic_cast<TDiscimusGeweigerdeInschrijvingenForm*>(
            Mgrdock::NewQumoFormWithBrowser(nullptr, def->ClassName()));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        form->show();
        // Only the institution is chosen. The school year is left as the screen proposes it, which
        // is why the SQL in these tests uses school year 2.
        form->LEInstelling()->SetLookupID(isID);
        return form;
    }

    // The screen on the refusal MaakWeigering made.
    TDiscimusGeweigerdeInschrijvingenForm* OpenOpWeigering(int isID)
    {
        auto* form = Open(isID);
        if (form) {
            // The demo data already has refusals for both institutions, so the first row need not
            // be the one a test made. Institution 2, for example, has two of its own and 9001
            // comes as the third. A failed Locate is reported, but the form is still returned.
            EXPECT_TRUE(form->CDSWeigeringen()->Locate(S("DWE_ID"), 9001));
        }
        return form;
    }

    // Counts in the database itself, including a row added by MaakWeigering, so tests compare the
    // screen with what is stored and keep working when the demo data grows.
    int DemoWeigeringen(int isID)
    {
        return Value(S("SELECT COUNT(*) FROM GEWEIGERDEINSCHRIJVING WHERE DWE_SCHOOLJAAR_FK = 2 AND DWE_INSTELLING_FK = %1")
                         .arg(isID))
            .toInt();
    }

    // The main structure is a field of the school, not of the institution, so this changes it for
    // all institutions under the same school. MIN gives one value even when a code occurs twice,
    // and NULL when the code does not exist. Call it before the screen is opened.
    void ZetHoofdstructuur(int isID, const char* code)
    {
        Exec(S("UPDATE SCHOOL SET SC_HOOFDSTRUCTUUR_FKP = (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'HOOF' "
               "AND P_CODE = '%1') WHERE SC_ID = (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = %2)")
                 .arg(S(code))
                 .arg(isID));
    }

    // Gives the id of a code within its table type. Both parts are needed, because the type says
    // which code table is meant. MIN returns one row in any case; for an unknown code that is
    // NULL, which toLongLong turns into 0.
    qint64 Code(const char* type, const char* code)
    {
        return Value(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = '%1' AND P_CODE = '%2'").arg(S(type), S(code)))
            .toLongLong();
    }

    // A refusal of the first demo pupil in the institution for 2026-2027.
    void MaakWeigering(int isID)
    {
        // The aggregate MIN(LL_ID) makes the SELECT yield exactly one row. The id 9001 is fixed,
        // so this can run once per test. Reason AFW asks for no start date or capacity, the time
        // of 10:30 counts as filled in, and DWE_FLAGS starts at 0 so that a flag set later can be
        // seen. Location and administrative group stay empty, so the row cannot be saved from the
        // screen as it is.
        Exec(S("INSERT INTO GEWEIGERDEINSCHRIJVING (DWE_ID, DWE_INSTELLING_FK, DWE_SCHOOLJAAR_FK, DWE_LEERLING_FK, "
               "DWE_TIJDSTIP, DWE_REDEN_FKP, DWE_FLAGS) SELECT 9001, %1, 2, MIN(LL_ID), '2026-05-04T10:30:00.000', %2, 0 "
               "FROM LEERLING")
                 .arg(isID)
                 .arg(Code("WEIG", "AFW")));
    }

    // Walks the whole dataset and leaves it at the end, so the current row is lost for the caller.
    // The sort makes the result independent of the order in the code table.
    static QStringList Codes(TQumoClientDataSet* ds)
    {
        QStringList codes;
        for (ds->First(); !ds->Eof(); ds->Next())
            codes << ds->FieldByName(S("P_CODE"))->AsString();
        codes.sort();
        return codes;
    }

    // Bold is how the screen marks a field that applies. The label is found by its object name,
    // "LB" plus the field name; a label that is not found counts as not bold.
    static bool Vet(TDiscimusGeweigerdeInschrijvingenForm* form, const char* veld)
    {
        auto* label = form->findChild<QLabel*>(S("LB") + S(veld));
        return label != nullptr && label->font().bold();
    }
};

TEST(DiscimusWeigeringenRegels, CodeTablesPerMainStructure)
{
    // The filters are compared as text, so the order of the codes and the spacing in these strings
    // matter as well as the codes themselves.
    const QString zesRedenen = S("P_CODE IN ('DU', 'ONTB_H', 'VERSLAG', 'CAP', 'AFW', 'TVW')");
    const QString basis = S("P_CODE IN ('CAMPUS', 'SCHOOL', 'VPL', 'LAGER', 'KLEUTER', 'GEBJ', 'LJ', 'AN')");
    const QString basisType = S("P_CODE IN ('CAMPUS', 'SCHOOL', 'VPL', 'LAGER', 'KLEUTER', 'GEBJ', 'LJ', 'AN', 'TYPE')");
    struct Geval {
        const char* Hoofdstructuur;
        QString Redenen;
        QString Capaciteitsoorten;
    };
    // 121 and 221 have the list of 111 and 211 with TYPE added. 311 and 321 limit the capacity
    // kinds but leave the reasons without a filter, and a code outside these six, such as 411,
    // gets no filter for either table.
    const Geval gevallen[] = {
        {"211", zesRedenen, basis},
        {"111", zesRedenen, basis},
        {"121", zesRedenen, basisType},
        {"221", zesRedenen, basisType},
        {"311", QString(), S("P_CODE IN ('SCHOOL', 'VPL', 'STR_OND')")},
        {"321", QString(), S("P_CODE IN ('SCHOOL', 'VPL', 'STR_OND', 'TYPE', 'OV', 'PED_EENH')")},
        {"", QString(), QString()},
        {"411", QString(), QString()},
    };
    for (const Geval& g : gevallen) {
        const TCodeFilters f = CodeFilters(S(g.Hoofdstructuur));
        EXPECT_EQ(f.Redenen, g.Redenen) << g.Hoofdstructuur;
        EXPECT_EQ(f.Capaciteitsoorten, g.Capaciteitsoorten) << g.Hoofdstructuur;
    }
}

// VeldenVanToepassing is tested on its own, without a screen or a database. The form test on the
// reason shows the same rules at work on the editors.
TEST(DiscimusWeigeringenRegels, FieldsThatApply)
{
    struct Geval {
        const char* AG;
        const char* Reden;
        const char* Soort;
        bool Type, Start, Capaciteit, PedEenheid;
    };
    // Type follows the first column alone: true for 321, false for 311, whatever the reason. The
    // start date belongs to DU and VERSLAG, and the lower-case "verslag" shows that case does not
    // matter there. The teaching unit needs both reason CAP and kind PED_EENH, so the last row, DU
    // with PED_EENH, expects false.
    const Geval gevallen[] = {
        {"311", "AFW", "", false, false, false, false},
        {"321", "AFW", "", true, false, false, false},
        {"311", "DU", "", false, true, false, false},
        {"311", "verslag", "", false, true, false, false},
        {"311", "CAP", "SCHOOL", false, false, true, false},
        {"321", "CAP", "PED_EENH", true, false, true, true},
        {"311", "DU", "PED_EENH", false, true, false, false},
    };
    for (const Geval& g : gevallen) {
        const TVeldenVanToepassing v = VeldenVanToepassing(S(g.AG), S(g.Reden), S(g.Soort));
        EXPECT_EQ(v.TypeBO, g.Type) << g.AG << g.Reden;
        EXPECT_EQ(v.StartUitsluiting, g.Start) << g.Reden;
        EXPECT_EQ(v.Capaciteit, g.Capaciteit) << g.Reden;
        EXPECT_EQ(v.PedagogischeEenheid, g.PedEenheid) << g.Reden << g.Soort;
    }
}

TEST_F(DiscimusWeigeringenTest, TheMasterMustGiveTheInstitutionAndItsMainStructure)
{
    struct Geval {
        QStringList Velden;
        const char* Melding;
    };
    // The first master lacks both fields and must complain about the institution, which fixes the
    // order of the checks. The second has IS_ID and so gets as far as the main structure.
    const Geval gevallen[] = {
        {{S("IS_CODE")}, "Kon de instelling niet bepalen"},
        {{S("IS_ID"), S("IS_CODE")}, "Kon veld SC_HOOFDSTRUCTUUR_FKP niet bepalen"},
    };
    for (const Geval& g : gevallen) {
        TDataSet master;
        for (const QString& veld : g.Velden)
            master.FieldDefs().Add(veld, veld == S("IS_CODE") ? TFieldType::ftString : TFieldType::ftInteger, 10);
        master.CreateDataSet();
        TDataSource bron;
        bron.SetDataSet(&master);
        // Declared after the master and its data source, so it is destroyed before them and does
        // not outlive the source it was given.
        TDiscimusGeweigerdeInschrijvingenForm form;
        try {
            form.SetMasterBrowser(&bron);
            // Reached when SetMasterBrowser accepts the incomplete master. ADD_FAILURE does not
            // stop the test, so the other case still runs.
            ADD_FAILURE() << g.Melding;
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), S(g.Melding));
        }
    }
}

TEST_F(DiscimusWeigeringenTest, ProposesTheSchoolYearAfterTheWorkYear)
{
    auto* form = Open(2);
    ASSERT_NE(form, nullptr);
    // The work date of 15 October 2025 lies in 2025-2026, so the proposal is the year after it,
    // 2026-2027, with id 2. The editor shows just the starting year, "2026".
    EXPECT_EQ(form->LESchooljaar()->GetLookupID(), 2);
    EXPECT_EQ(form->LESchooljaar()->Text(), S("2026"));
    delete form;
}

TEST_F(DiscimusWeigeringenTest, LimitsTheCodeTablesByMainStructure)
{
    // Must come before Open, because the screen takes the main structure from its master browser
    // when it is opened.
    ZetHoofdstructuur(2, "211");
    auto* form = Open(2);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Hoofdstructuur(), S("211"));
    const QStringList redenen = Codes(form->CDSRedenen());
    for (const QString& code : redenen)
        EXPECT_TRUE(QStringList({S("DU"), S("ONTB_H"), S("VERSLAG"), S("CAP"), S("AFW"), S("TVW")}).contains(code))
            << code.toStdString();
    // The loop above proves that no other code got through; the count of six catches a code that
    // is absent.
    EXPECT_EQ(redenen.size(), 6);
    // The expected list is alphabetical because Codes sorts, so AN comes first although the filter
    // text starts with CAMPUS.
    EXPECT_EQ(Codes(form->CDSCapaciteitsoorten()),
              QStringList({S("AN"), S("CAMPUS"), S("GEBJ"), S("KLEUTER"), S("LAGER"), S("LJ"), S("SCHOOL"), S("VPL")}));
    delete form;

    // The institutions' browser reads the changed school anew.
    ZetHoofdstructuur(2, "221");
    for (TQumoForm* open : FormManager().OpenForms())
        delete open;
    form = Open(2);
    ASSERT_NE(form, nullptr);
    // For 221 the eight kinds of 211 remain and TYPE joins them, which makes the nine counted
    // below.
    EXPECT_TRUE(Codes(form->CDSCapaciteitsoorten()).contains(S("TYPE")));
    EXPECT_EQ(Codes(form->CDSCapaciteitsoorten()).size(), 9);
    delete form;
}

TEST_F(DiscimusWeigeringenTest, AnInstitutionWithARegisterOnlyShowsItsRefusals)
{
    // The demo register: institution 1 in 2026-2027.
    MaakWeigering(1);
    auto* form = OpenOpWeigering(1);
    ASSERT_NE(form, nullptr);
    // A register blocks changes but not reading: the refusals, including the one just made, must
    // all still be listed.
    ASSERT_EQ(form->CDSWeigeringen()->RecordCount(), DemoWeigeringen(1));
    EXPECT_FALSE(form->Editable());
    // Only the opening sentence is compared, so text that follows it may differ.
    EXPECT_TRUE(form->LBRegister()->text().startsWith(
        S("Voor deze instelling en schooljaar bestaat er een inschrijvingsregister.")));
    EXPECT_FALSE(Enabled(form, "ANieuw"));
    EXPECT_FALSE(Enabled(form, "AWijzigen"));
    EXPECT_FALSE(Enabled(form, "AVerwijderen"));
    EXPECT_FALSE(form->Editor(S("DWE_REDEN_FKP"))->isEnabled());
    // The label stays bold while its editor is disabled. Bold therefore says that a field applies,
    // not that it can be changed, and the two must be set independently.
    EXPECT_TRUE(Vet(form, "DWE_REDEN_FKP"));
    EXPECT_FALSE(form->findChild<QPushButton*>(S("BWijzigAdres"))->isEnabled());
    delete form;
}

TEST_F(DiscimusWeigeringenTest, TheReasonDecidesWhichFieldsApply)
{
    MaakWeigering(2);
    auto* form = OpenOpWeigering(2);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->CDSWeigeringen()->RecordCount(), DemoWeigeringen(2));
    EXPECT_TRUE(form->Editable());
    EXPECT_TRUE(form->LBRegister()->text().isEmpty());
    // The pupil's name comes along with the refusal. MaakWeigering took the lowest LL_ID, and this
    // query takes the first row by LL_ID, so both mean the same pupil.
    EXPECT_EQ(form->CDSWeigeringen()->FieldByName(S("LL_NAAM"))->AsString(),
              Value(S("SELECT LL_NAAM FROM LEERLING ORDER BY LL_ID LIMIT 1")).toString());
    // The refusal starts with reason AFW, for which capacity does not apply, although the screen
    // as a whole can be edited.
    EXPECT_FALSE(form->Editor(S("DWE_CAPACITEIT"))->isEnabled());

    auto* reden = dynamic_cast<TQumoLookupEdit*>(form->Editor(S("DWE_REDEN_FKP")));
    ASSERT_NE(reden, nullptr);
    form->CDSWeigeringen()->Edit();
    // The reason is changed through its lookup editor, as a user would do it, and the other fields
    // have to follow at once, before anything is posted.
    reden->SetLookupID(Code("WEIG", "CAP"));
    for (const char* veld : {"DWE_CAPACITEITSOORT_FKP", "DWE_CAPACITEIT", "DWE_WACHTRIJSOORT_FKP", "DWE_WACHTRIJPLAATS"}) {
        EXPECT_TRUE(form->Editor(S(veld))->isEnabled()) << veld;
        EXPECT_TRUE(Vet(form, veld)) << veld;
    }
    EXPECT_FALSE(form->Editor(S("DWE_STARTUITSLUITING"))->isEnabled());
    // These two values are filled in so that the change to DU below has something to clear.
    form->CDSWeigeringen()->FieldByName(S("DWE_CAPACITEIT"))->SetAsInteger(24);
    form->CDSWeigeringen()->FieldByName(S("DWE_WACHTRIJPLAATS"))->SetAsInteger(3);

    reden->SetLookupID(Code("WEIG", "DU"));
    // A field that no longer applies is emptied as well as disabled. Without that, a refusal saved
    // with reason DU would still carry capacity 24 and waiting place 3.
    EXPECT_TRUE(form->CDSWeigeringen()->FieldByName(S("DWE_CAPACITEIT"))->IsNull());
    EXPECT_TRUE(form->CDSWeigeringen()->FieldByName(S("DWE_WACHTRIJPLAATS"))->IsNull());
    EXPECT_FALSE(form->Editor(S("DWE_CAPACITEIT"))->isEnabled());
    EXPECT_FALSE(Vet(form, "DWE_CAPACITEIT"));
    EXPECT_TRUE(form->Editor(S("DWE_STARTUITSLUITING"))->isEnabled());
    // One date field serves two reasons, so its label has to change along with the reason: the
    // start of the measure for DU, the date of the report for VERSLAG.
    EXPECT_EQ(form->findChild<QLabel*>(S("LBDWE_STARTUITSLUITING"))->text(), S("Start tuchtmaatregel"));
    reden->SetLookupID(Code("WEIG", "VERSLAG"));
    EXPECT_EQ(form->findChild<QLabel*>(S("LBDWE_STARTUITSLUITING"))->text(), S("Datum verslag"));
    // Ends the edit without storing it before the form is deleted.
    form->CDSWeigeringen()->Cancel();
    delete form;
}

TEST_F(DiscimusWeigeringenTest, ChecksARefusalBeforeSaving)
{
    MaakWeigering(2);
    // Takes a location of any institution under the same school, not just of institution 2.
    // Without one, MIN gives NULL and the value becomes 0, which the next assertion stops.
    const qint64 vp = Value(S("SELECT MIN(VP_ID) FROM VESTIGINGSPLAATS JOIN INSTELLING ON IS_ID = VP_INSTELLING_FK "
                              "WHERE IS_SCHOOL_FK = (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = 2)"))
                          .toLongLong();
    ASSERT_GT(vp, 0);
    // An administrative group the institution organises.
    Exec(S("INSERT INTO INGADMGROEP (IAG_ID, IAG_INSTELLING_FK, IAG_ADMGROEP_FK) VALUES (99001, 2, 9701)"));
    auto* form = OpenOpWeigering(2);
    ASSERT_NE(form, nullptr);
    // The group used below is read from the lookup's current row, so the list must not be empty.
    // Taking it from there makes sure that it is a group the screen itself offers for this
    // institution.
    ASSERT_GT(form->findChild<TQumoLookupEdit*>(S("LEDWE_ADMGROEP_FK"))->LookupDataSet()->RecordCount(), 0);
    const qint64 ag = form->findChild<TQumoLookupEdit*>(S("LEDWE_ADMGROEP_FK"))
                          ->LookupDataSet()
                          ->FieldByName(S("AG_ID"))
                          ->AsLargeInt();
    TQumoClientDataSet* ds = form->CDSWeigeringen();

    // A step pairs a change with the message that the next save must give. Zet supplies what the
    // previous message asked for, so the order of the steps is the order in which the screen
    // checks, and a step cannot be moved or dropped on its own.
    struct Stap {
        std::function<void()> Zet;
        const char* Melding;
    };
    // A refusal moment at 00:00 counts as a date without a time: 4 May 2026 00:00 still asks for
    // the moment, and 10:00 gets past it. Further on, DU, VERSLAG and CAP are chosen in turn
    // without filling in the date, since each reason leads to a check of its own. The lambdas use
    // ds, so they may run only while the form exists.
    const std::vector<Stap> stappen = {
        {[&] { ds->FieldByName(S("DWE_TIJDSTIP"))->SetValue(QDateTime(QDate(2026, 5, 4), QTime(0, 0))); },
         "Gelieve het weigeringstijdstip in te vullen."},
        {[&] { ds->FieldByName(S("DWE_TIJDSTIP"))->SetValue(QDateTime(QDate(2026, 5, 4), QTime(10, 0))); },
         "Gelieve de vestigingsplaats in te vullen."},
        {[&] { ds->FieldByName(S("DWE_VESTIGINGSPLAATS_FK"))->SetValue(vp); },
         "Gelieve de administratieve groep in te vullen."},
        {[&] {
             ds->FieldByName(S("DWE_ADMGROEP_FK"))->SetValue(ag);
             // MaakWeigering already gave a reason, so it has to be cleared here; otherwise the
             // check on a missing reason would not be reached.
             ds->FieldByName(S("DWE_REDEN_FKP"))->Clear();
         },
         "Gelieve de reden tot weigering in te vullen."},
        {[&] { ds->FieldByName(S("DWE_REDEN_FKP"))->SetValue(Code("WEIG", "DU")); },
         "Gelieve de start van de tuchtmaatregel in te vullen."},
        {[&] { ds->FieldByName(S("DWE_REDEN_FKP"))->SetValue(Code("WEIG", "VERSLAG")); },
         "Gelieve de datum van het verslag in te vullen"},
        {[&] { ds->FieldByName(S("DWE_REDEN_FKP"))->SetValue(Code("WEIG", "CAP")); },
         "Gelieve het soort capaciteit waarop geweigerd wordt in te vullen."},
        {[&] { ds->FieldByName(S("DWE_CAPACITEITSOORT_FKP"))->SetValue(Code("CASO", "SCHOOL")); },
         "Gelieve de beschikbare capaciteit, op het niveau waarop geweigerd wordt, in te vullen."},
        {[&] { ds->FieldByName(S("DWE_CAPACITEIT"))->SetAsInteger(20); },
         "Gelieve het soort wachtrij waarmee gewerkt wordt in te vullen."},
        {[&] { ds->FieldByName(S("DWE_WACHTRIJSOORT_FKP"))->SetValue(Code("WASO", "CHRONO")); },
         "Gelieve de plaats in de wachtrij in te vullen"},
    };
    ds->Edit();
    // The made row has a moment, so it is cleared to reach the very first check. This case stands
    // before the loop because it needs no earlier correction.
    ds->FieldByName(S("DWE_TIJDSTIP"))->Clear();
    Trigger(form, "ABewaren");
    EXPECT_EQ(FDialogs.Last().Text, S("Gelieve de weigeringsdatum in te vullen."));
    for (const Stap& stap : stappen) {
        stap.Zet();
        Trigger(form, "ABewaren");
        EXPECT_EQ(FDialogs.Last().Text, S(stap.Melding));
        // A refused save must leave the dataset in edit with its values kept, because the next
        // step builds on them.
        EXPECT_EQ(ds->State(), dsEdit) << stap.Melding;
    }
    // The waiting place is the last thing asked for, so this save has to succeed and bring the
    // dataset back to browse. If it does not, the last dialog text is printed to tell which check
    // stopped it.
    ds->FieldByName(S("DWE_WACHTRIJPLAATS"))->SetAsInteger(2);
    Trigger(form, "ABewaren");
    EXPECT_EQ(ds->State(), dsBrowse) << FDialogs.Last().Text.toStdString();
    // Rows joins the columns of a row with "|". Section 0 to 1 keeps the first two, so
    // "20|2|<moment>" becomes "20|2" and the moment is not compared. Without a row, value(0) is an
    // empty string and the comparison fails.
    EXPECT_EQ(Rows(S("SELECT DWE_CAPACITEIT, DWE_WACHTRIJPLAATS, DWE_TIJDSTIP FROM GEWEIGERDEINSCHRIJVING "
                     "WHERE DWE_ID = 9001")).value(0).section(QLatin1Char('|'), 0, 1),
              S("20|2"));
    FDialogs.Clear();
    delete form;
}

TEST_F(DiscimusWeigeringenTest, NuSetsTheCurrentMoment)
{
    MaakWeigering(2);
    auto* form = OpenOpWeigering(2);
    ASSERT_NE(form, nullptr);
    // Two seconds of room before and after allow for a stored moment that is less precise than the
    // clock, for instance one without milliseconds.
    const QDateTime voor = QDateTime::currentDateTime().addSecs(-2);
    form->findChild<QPushButton*>(S("BNu"))->click();
    // The test does not call Edit itself: the button must bring the dataset into edit before it
    // writes the moment.
    EXPECT_EQ(form->CDSWeigeringen()->State(), dsEdit);
    const QDateTime gezet = form->CDSWeigeringen()->FieldByName(S("DWE_TIJDSTIP"))->Value().toDateTime();
    EXPECT_GE(gezet, voor);
    EXPECT_LE(gezet, QDateTime::currentDateTime().addSecs(2));
    form->CDSWeigeringen()->Cancel();
    delete form;
}

TEST_F(DiscimusWeigeringenTest, TheServerRefusesChangesUnderARegister)
{
    // A client that ignores the read-only screen still cannot change a
    // refusal of an institution with a registration register.
    MaakWeigering(1);
    // A dataset directly on the provider goes round the form and its disabled editors, so what is
    // tested is the server's own check. Both parameters are set before Open, because they select
    // the rows.
    TQumoClientDataSet ds(S("DSPDiscimusGeweigerdeInschrijvingen"), FServer.Connection());
    ds.ParamByName(S("IS_ID"))->SetValue(1);
    ds.ParamByName(S("SJ_ID"))->SetValue(2);
    ds.Open();
    ASSERT_EQ(ds.RecordCount(), DemoWeigeringen(1));
    ASSERT_TRUE(ds.Locate(S("DWE_ID"), 9001));
    ds.Edit();
    ds.FieldByName(S("DWE_CAPACITEIT"))->SetAsInteger(5);
    // Posting applies at once: the server refuses it.
    EXPECT_ANY_THROW(ds.Post());
    // Read back from the database, not from the dataset that holds the rejected edit.
    // MaakWeigering left the capacity empty, so NULL proves that the 5 was not written.
    EXPECT_TRUE(Value(S("SELECT DWE_CAPACITEIT FROM GEWEIGERDEINSCHRIJVING WHERE DWE_ID = 9001")).isNull());
}

TEST_F(DiscimusWeigeringenTest, ShowsThePupilsOfficialAddressAndItsCalls)
{
    MaakWeigering(2);
    const QString ll = Value(S("SELECT MIN(LL_ID) FROM LEERLING")).toString();
    const QString naam = Value(S("SELECT LL_NAAM FROM LEERLING WHERE LL_ID = ") + ll).toString();
    const QString voornaam = Value(S("SELECT LL_VOORNAAM FROM LEERLING WHERE LL_ID = ") + ll).toString();
    // The official address is the one whose type is code O of table TPAD. The id is appended to
    // the query as text, and that same text is compared with the dialog's parameter further on.
    const QString straat = Value(S("SELECT LA_STRAAT FROM LEERLINGADRES JOIN PARMTAB ON P_ID = LA_TYPEADRES_FKP "
                                   "WHERE P_TYPE = 'TPAD' AND P_CODE = 'O' AND LA_LEERLING_FK = ") + ll)
                               .toString();
    auto* form = OpenOpWeigering(2);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->findChild<QLineEdit*>(S("EDLL_NAAM"))->text(), naam);
    EXPECT_EQ(form->findChild<QLineEdit*>(S("EDLA_STRAAT"))->text(), straat);
    // The country is reached from the address through its municipality. These are inner joins, so
    // an address without a municipality or country gives no row, and the comparison below is then
    // skipped.
    const QStringList land = Rows(S("SELECT LN_NISCODE, LN_NAAM FROM LEERLINGADRES JOIN PARMTAB ON P_ID = "
                                    "LA_TYPEADRES_FKP JOIN GEMEENTE ON GM_ID = LA_GEMEENTE_FK JOIN LANDEN ON "
                                    "LN_ID = GM_LAND_FK WHERE P_CODE = 'O' AND P_TYPE = 'TPAD' AND LA_LEERLING_FK = ") + ll);
    if (!land.isEmpty()) {
        EXPECT_EQ(form->findChild<QLineEdit*>(S("EDLN_NISCODE"))->text() + S("|")
                      + form->findChild<QLineEdit*>(S("EDLN_NAAM"))->text(),
                  land.first());
    }
    auto* knop = form->findChild<QToolButton*>(S("BDiscimusCommunicatie"));
    ASSERT_NE(knop, nullptr);
    ASSERT_TRUE(knop->isEnabled());
    // Its menu offers the overview only.
    ASSERT_NE(knop->menu(), nullptr);
    ASSERT_EQ(knop->menu()->actions().size(), 1);
    EXPECT_EQ(knop->menu()->actions().first()->text(), S("Overzicht communicatie"));
    bool getoond = false;
    // Has to be registered before the click, since it runs while the click is still being handled.
    // The expectations inside it count only if the dialog appears; getoond is checked afterwards
    // for that reason.
    Modaldialogs::OnModalWindow<TDepartementCallsDialog>([&](TDepartementCallsDialog& d) {
        getoond = true;
        // The title has the first name before the surname, the reverse of the order in the grid.
        EXPECT_EQ(d.Header(), S("Discimus communicatie voor weigering leerling ") + voornaam + S(" ") + naam);
        ASSERT_NE(d.CDSCalls(), nullptr);
        // The dialog has to be tied to this refusal: the provider for refusals, with the
        // institution and the pupil of the current row as parameters.
        EXPECT_EQ(d.CDSCalls()->ProvName(), S("DSPDiscimusWeigering"));
        EXPECT_EQ(d.CDSCalls()->ParamByName(S("IS_ID"))->Value().toInt(), 2);
        EXPECT_EQ(d.CDSCalls()->ParamByName(S("LL_ID"))->Value().toString(), ll);
        // Closes the dialog so that the modal call ends and the click returns.
        d.SetModalResult(mrCancel);
    });
    knop->click();
    EXPECT_TRUE(getoond);
    delete form;
}

TEST_F(DiscimusWeigeringenTest, TheDemoSchoolHasRefusalsOfBothKindsOfInstitution)
{
    // Sint-Michiels without a register: its refusals can be changed; the
    // first shows with the bis number where the pupil has no national one.
    Exec(S("UPDATE LEERLING SET LL_RIJKSREGISTERNR = NULL, LL_BISNUMMER = '12481712345' WHERE LL_ID IN (17, 18)"));
    auto* form = Open(2);
    ASSERT_NE(form, nullptr);
    // No refusal is added in this test, so the counts here and for institution 1 are those of the
    // demo data itself and change when that data does.
    EXPECT_EQ(form->CDSWeigeringen()->RecordCount(), 2);
    // The order of the names is compared too, so moving a column in the grid also shows up here.
    EXPECT_EQ(form->findChild<TQumoDBgrid*>(S("GRWeigeringen"))->VisibleColumns(),
              QStringList({S("LL_NAAM"), S("LL_VOORNAAM"), S("LL_GEBOORTEDATUM"), S("DWE_TIJDSTIP"), S("DWE_REDEN")}));
    EXPECT_TRUE(form->Editable());
    EXPECT_TRUE(Enabled(form, "AWijzigen"));
    // One box serves both numbers: with LL_RIJKSREGISTERNR emptied by the update above, it falls
    // back on LL_BISNUMMER.
    EXPECT_EQ(form->findChild<QLineEdit*>(S("EDRijksregisternummer"))->text(), S("12481712345"));
    EXPECT_TRUE(form->Editor(S("DWE_TIJDSTIP"))->isEnabled());
    delete form;
    // De Zonnebloem keeps a register for 2026-2027.
    form = Open(1);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CDSWeigeringen()->RecordCount(), 1);
    EXPECT_FALSE(form->Editable());
    EXPECT_FALSE(Enabled(form, "AWijzigen"));
    EXPECT_EQ(form->CDSWeigeringen()->FieldByName(S("LL_NAAM"))->AsString(), S("Claes"));
    delete form;
}

TEST_F(DiscimusWeigeringenTest, ThePupilDialogChecksItsSearch)
{
    TWeigeringNieuweLeerlingDialog dialoog;
    dialoog.InitConnection(FServer.Connection());
    // An unknown birth date keeps its year.
    dialoog.EDGeboortedatum()->SetDate(QDate(2021, 3, 14));
    // click() emits clicked() as a user's click does, whereas setChecked() does not. The tick
    // moves 14 March 2021 to 1 January 2021: the year is kept, and the day and month are given up.
    dialoog.CBGeboortedatumOngekend()->click();
    EXPECT_EQ(dialoog.EDGeboortedatum()->Date(), QDate(2021, 1, 1));
    EXPECT_TRUE(dialoog.CBGeboortedatumOngekend()->isChecked());

    struct Geval {
        const char* Nummer;
        bool GeenRR;
        QDate Datum;
        bool Ongekend;
        const char* Melding;
    };
    // The checks go from number to date. The first case has a date but neither a number nor the
    // tick, and is stopped on the number. With the tick set, a missing date is stopped next, with
    // another text when the date is marked as unknown, because a year is still required then.
    const Geval gevallen[] = {
        {"", false, QDate(2021, 3, 14), false,
         "Het rijksregisternummer moet ingevuld worden of het vinkje 'Heeft geen RR of weigert RR mee te delen' moet "
         "aangevinkt zijn."},
        {"", true, QDate(), false, "Er moet een geboortedatum ingegeven worden"},
        {"", true, QDate(), true,
         "Bij een onbekende geboortedatum moet toch nog een geboortejaar ingegeven worden (1/1 van het jaar)"},
    };
    for (const Geval& g : gevallen) {
        // The same dialog serves all cases, so all four inputs are set each time and nothing
        // remains from the case before.
        dialoog.EDRijksregisternummer()->setText(S(g.Nummer));
        dialoog.CBGeenRR()->setChecked(g.GeenRR);
        dialoog.EDGeboortedatum()->SetDate(g.Datum);
        dialoog.CBGeboortedatumOngekend()->setChecked(g.Ongekend);
        try {
            dialoog.GegevensOphalen();
            ADD_FAILURE() << g.Melding;
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), S(g.Melding));
        }
    }
    // An invalid number keeps its error.
    dialoog.EDRijksregisternummer()->setText(S("12345678901"));
    // Leaving the field checks the number. For 123456789 the check digits would be 97 - (123456789
    // mod 97) = 97 - 39 = 58, or 87 for a birth from 2000 on, so the ending 01 is rejected.
    EXPECT_ANY_THROW(dialoog.RijksregisternummerVerlaten());
}

TEST_F(DiscimusWeigeringenTest, ANewRefusalConfirmsThePupilEvenForOneMatch)
{
    // One pupil with a valid national number (born 14 May 2012).
    Exec(S("UPDATE LEERLING SET LL_RIJKSREGISTERNR = '12051412364', LL_GEBOORTEDATUM = '2012-05-14' "
           "WHERE LL_ID = (SELECT MIN(LL_ID) FROM LEERLING)"));
    // The ending 64 fits a birth from 2000 on, for which a 2 is put in front: 2120514123 mod 97 =
    // 33, and 97 - 33 = 64. In the parts split off below, 0 is the id, 1 the number and 2 the
    // name.
    const QStringList leerling = Rows(S("SELECT LL_ID, LL_RIJKSREGISTERNR, LL_NAAM FROM LEERLING "
                                        "WHERE LL_RIJKSREGISTERNR = '12051412364'"));
    ASSERT_EQ(leerling.size(), 1);
    const QStringList delen = leerling.first().split(QLatin1Char('|'));
    auto* form = Open(2);
    ASSERT_NE(form, nullptr);
    bool bevestigd = false;
    // Runs inside Trigger, when the action shows the dialog, so it must be registered first. The
    // variables it captures by reference stay alive because Trigger returns before the test ends.
    Modaldialogs::OnModal<TWeigeringNieuweLeerlingDialog>([&](TWeigeringNieuweLeerlingDialog& d) {
        d.EDRijksregisternummer()->setText(delen.at(1));
        // setText() does not make the field lose focus, so the handler for leaving it is called by
        // hand before the search.
        TQumoDlg::RunUserAction([&d] { d.RijksregisternummerVerlaten(); });
        // The search dialog opens during GegevensOphalen, one level deeper, so its handler has to
        // be in place before that call.
        Modaldialogs::OnModalWindow<TIWSearchLeerlingDialog>([&](TIWSearchLeerlingDialog& zoek) {
            bevestigd = true;
            // A single match still has to be confirmed by the user; the pupil is not taken over
            // unasked.
            EXPECT_EQ(zoek.cdsLeerling()->RecordCount(), 1);
            zoek.SetLeerlingID(delen.at(0).toInt());
            zoek.SetModalResult(mrOk);
        });
        TQumoDlg::RunUserAction([&d] { d.GegevensOphalen(); });
        // If the dialog is still open because the search failed, it is rejected so that Trigger
        // can return. The assertion on dsInsert then fails and shows the last message.
        if (d.isVisible())
            d.reject();
    });
    Trigger(form, "ANieuw");
    EXPECT_TRUE(bevestigd);
    TQumoClientDataSet* ds = form->CDSWeigeringen();
    // The refusal is prepared but not stored: the dataset waits in insert with the pupil, the
    // institution and the proposed school year filled in, for the user to complete.
    ASSERT_EQ(ds->State(), dsInsert) << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(ds->FieldByName(S("DWE_LEERLING_FK"))->AsString(), delen.at(0));
    EXPECT_EQ(ds->FieldByName(S("DWE_INSTELLING_FK"))->AsInteger(), 2);
    EXPECT_EQ(ds->FieldByName(S("DWE_SCHOOLJAAR_FK"))->AsInteger(), 2);
    EXPECT_EQ(ds->FieldByName(S("LL_NAAM"))->AsString(), delen.at(2));
    ds->Cancel();
    delete form;
}

TEST_F(DiscimusWeigeringenTest, ChangingTheAddressMarksTheRefusalToBeSentAgain)
{
    MaakWeigering(2);
    const QString la = Value(S("SELECT MIN(LA_ID) FROM LEERLINGADRES JOIN PARMTAB ON P_ID = LA_TYPEADRES_FKP "
                               "WHERE P_TYPE = 'TPAD' AND P_CODE = 'O' AND LA_LEERLING_FK = "
                               "(SELECT MIN(LL_ID) FROM LEERLING)"))
                           .toString();
    ASSERT_FALSE(la.isEmpty());
    // A refusal complete enough to be saved.
    Exec(S("INSERT INTO INGADMGROEP (IAG_ID, IAG_INSTELLING_FK, IAG_ADMGROEP_FK) VALUES (99001, 2, 9701)"));
    // Fills the location and the administrative group that a save insists on. Reason AFW has no
    // further fields of its own, so the Post at the end can pass.
    Exec(S("UPDATE GEWEIGERDEINSCHRIJVING SET DWE_ADMGROEP_FK = 9701, DWE_VESTIGINGSPLAATS_FK = (SELECT MIN(VP_ID) "
           "FROM VESTIGINGSPLAATS JOIN INSTELLING ON IS_ID = VP_INSTELLING_FK WHERE IS_SCHOOL_FK = "
           "(SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = 2)) WHERE DWE_ID = 9001"));
    auto* form = OpenOpWeigering(2);
    ASSERT_NE(form, nullptr);
    auto* knop = form->findChild<QPushButton*>(S("BWijzigAdres"));
    ASSERT_TRUE(knop->isEnabled());
    bool getoond = false;
    Modaldialogs::OnModal<TWeigeringWijzigAdresDialog>([&](TWeigeringWijzigAdresDialog& d) {
        getoond = true;
        EXPECT_EQ(d.windowTitle(), S("Geweigerde inschrijvingen: adres wijzigen"));
        EXPECT_EQ(d.CDSAdres()->RecordCount(), 1);
        // Saving is possible only once something has changed: the button is disabled on opening
        // and enabled as soon as the street gets another value.
        EXPECT_FALSE(d.BOpslaan()->isEnabled());
        d.CDSAdres()->Edit();
        d.CDSAdres()->FieldByName(S("LA_STRAAT"))->SetAsString(S("Nieuwstraat"));
        EXPECT_TRUE(d.BOpslaan()->isEnabled());
        d.BOpslaan()->click();
    });
    knop->click();
    EXPECT_TRUE(getoond);
    // The address is stored by the dialog itself, before the refusal is posted, and the screen
    // behind it must show the new street at once.
    EXPECT_EQ(Value(S("SELECT LA_STRAAT FROM LEERLINGADRES WHERE LA_ID = ") + la).toString(), S("Nieuwstraat"));
    EXPECT_EQ(form->findChild<QLineEdit*>(S("EDLA_STRAAT"))->text(), S("Nieuwstraat"));
    // The test did not call Edit, so it is the address change that put the refusal into edit. The
    // new flag exists only in the dataset until the Post below.
    ASSERT_EQ(form->CDSWeigeringen()->State(), dsEdit);
    form->CDSWeigeringen()->Post();
    // Tests the lowest bit alone, so other flags may be set without failing. The row began with
    // DWE_FLAGS 0, so the bit can only have been set since.
    EXPECT_EQ(Value(S("SELECT DWE_FLAGS FROM GEWEIGERDEINSCHRIJVING WHERE DWE_ID = 9001")).toInt() & 1, 1);
    delete form;
}

TEST_F(DiscimusWeigeringenTest, PrintsTheNoticeOfTheCurrentRefusal)
{
    MaakWeigering(2);
    const QString naam = Value(S("SELECT LL_NAAM FROM LEERLING ORDER BY LL_ID LIMIT 1")).toString();
    auto* form = OpenOpWeigering(2);
    ASSERT_NE(form, nullptr);
    QStringList params;
    form->DoOnGetPrintParams(params);
    // The report must be told which refusal to print; with this parameter it is limited to the
    // current row instead of the whole list.
    EXPECT_TRUE(params.contains(S("DWE_ID=9001"))) << params.join(S(";")).toStdString();
    EXPECT_EQ(form->DefaultReportName(), S("Mededeling niet gerealiseerd"));
    ASSERT_NE(form->CDSMededeling(), nullptr);
    EXPECT_EQ(form->CDSMededeling()->RecordCount(), 1);
    // Removes the directory and the PDF in it when the test ends, also after a failed assertion.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("MNGI.pdf"));
    form->ReportExport(QString(), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("Mededeling van niet gerealiseerde inschrijving"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(naam)) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Afwijzing"))) << tekst.toStdString();
    delete form;
}

// A pupil the search does not find is entered in the dialog.
class DiscimusWeigeringNieuweLeerlingTest : public DiscimusWeigeringenTest
{
protected:
    // A birth date no demo pupil has.
    const QDate FDatum{2014, 3, 5};

    // Requires a country because the dialog shows the country of the chosen municipality. MIN
    // gives the same id on every call, so it can be used both to fill in and to compare.
    qint64 Gemeente()
    {
        return Value(S("SELECT MIN(GM_ID) FROM GEMEENTE WHERE GM_LAND_FK IS NOT NULL")).toLongLong();
    }
    qint64 Nationaliteit() { return Value(S("SELECT MIN(NA_ID) FROM NATIONALITEIT")).toLongLong(); }

    // The dialog searched for a pupil born on FDatum (with the number, when
    // given): none found, so the entry part is open.
    void Zoek(TWeigeringNieuweLeerlingDialog& d, const QString& nummer = QString())
    {
        // With a number, the birth date is not set here: leaving the field derives it from the
        // number. Without one, the tick and FDatum are needed, or the search would stop on its own
        // checks.
        if (!nummer.isEmpty()) {
            d.EDRijksregisternummer()->setText(nummer);
            d.RijksregisternummerVerlaten();
        } else {
            d.CBGeenRR()->setChecked(true);
            d.EDGeboortedatum()->SetDate(FDatum);
        }
        d.GegevensOphalen();
    }

    void VulIn(TWeigeringNieuweLeerlingDialog& d)
    {
        d.EDNaam()->setText(S("Verstraete"));
        d.EDVoornaam()->setText(S("Lotte"));
        // After a search by number the sex follows from that number and its box is locked, so it
        // is chosen only when the user could choose it too. The postcode is not filled in because
        // it follows the municipality.
        if (d.CBGeslacht()->isEnabled())
            d.CBGeslacht()->setCurrentIndex(d.CBGeslacht()->findText(S("V")));
        d.LENationaliteit()->SetLookupID(Nationaliteit());
        d.EDStraat()->setText(S("Kerkstraat"));
        d.EDHuisnummer()->setText(S("12"));
        d.EDBus()->setText(S("b"));
        d.LEGemeente()->SetLookupID(Gemeente());
        d.EDTelefoon()->setText(S("050112233"));
    }

    // Counts all pupils, so that a comparison before and after shows whether one was made.
    int Leerlingen() { return Value(S("SELECT COUNT(*) FROM LEERLING")).toInt(); }
};

TEST(DiscimusWeigeringenRegels, UserDefaultValues)
{
    TDataSet ds;
    ds.FieldDefs().Add(S("LL_EMAIL"), TFieldType::ftString, 80);
    ds.FieldDefs().Add(S("LL_GSM"), TFieldType::ftString, 20);
    ds.FieldDefs().Add(S("LL_ROEPNAAM"), TFieldType::ftString, 30);
    ds.CreateDataSet();
    ds.Insert();
    ds.FieldByName(S("LL_GSM"))->SetAsString(S("0470"));
    ds.FieldByName(S("LL_ROEPNAAM"))->SetAsString(S("Lot"));
    // The five entries cover the cases: a plain value is filled in, -<NONE>- leaves "0470" alone,
    // and -<NULL>- clears "Lot". LL_ONBEKEND is not a field of the dataset and "zonder" has no "="
    // sign; both must be passed over without an exception.
    Weigeringleerling::ApplyUserDefaults(ds, {S("LL_EMAIL=secretariaat@school.be"), S("LL_GSM=-<NONE>-"),
                                              S("LL_ROEPNAAM=-<NULL>-"), S("LL_ONBEKEND=1"), S("zonder")});
    EXPECT_EQ(ds.FieldByName(S("LL_EMAIL"))->AsString(), S("secretariaat@school.be"));
    EXPECT_EQ(ds.FieldByName(S("LL_GSM"))->AsString(), S("0470"));
    EXPECT_TRUE(ds.FieldByName(S("LL_ROEPNAAM"))->IsNull());
}

TEST_F(DiscimusWeigeringNieuweLeerlingTest, AnUnknownPupilOpensTheEntryPart)
{
    TWeigeringNieuweLeerlingDialog d;
    d.InitConnection(FServer.Connection());
    // The entry part stays locked until a search has found nobody, so an existing pupil is looked
    // for before a new one can be typed in.
    EXPECT_FALSE(d.PNNieuweLeerling()->isEnabled());
    // A valid number no pupil has: born 5 March 2014, a girl.
    Zoek(d, S("14030512470"));
    EXPECT_TRUE(d.PNNieuweLeerling()->isEnabled());
    EXPECT_EQ(d.EDGeboortedatum()->Date(), FDatum);
    // The number gives both values: 140305 is the birth date, and the serial 124 is even, which
    // stands for a woman. The ending 70 places the birth from 2000 on: 2140305124 mod 97 = 27, and
    // 97 - 27 = 70.
    EXPECT_EQ(d.CBGeslacht()->currentText(), S("V"));
    EXPECT_FALSE(d.CBGeslacht()->isEnabled());
    // The postcode and the country follow the municipality.
    d.LEGemeente()->SetLookupID(Gemeente());
    // The postcode lookup uses the id of the municipality as its key, so both editors hold the
    // same id.
    EXPECT_EQ(d.LEPostcode()->GetLookupID(), Gemeente());
    const QStringList land = Rows(S("SELECT LN_NISCODE, LN_NAAM FROM GEMEENTE JOIN LANDEN ON LN_ID = GM_LAND_FK "
                                    "WHERE GM_ID = %1").arg(Gemeente()));
    ASSERT_EQ(land.size(), 1);
    EXPECT_EQ(d.EDLandcode()->text() + S("|") + d.LBLand()->text(), land.first());
    // Keeps the comparison above from passing on a country code that is empty on both sides.
    EXPECT_FALSE(d.EDLandcode()->text().isEmpty());
}

TEST_F(DiscimusWeigeringNieuweLeerlingTest, ChecksTheNewPupilInOrder)
{
    TWeigeringNieuweLeerlingDialog d;
    d.InitConnection(FServer.Connection());
    // Searches without a number on purpose: the sex is then left open, so its check can be
    // reached.
    Zoek(d);
    ASSERT_TRUE(d.PNNieuweLeerling()->isEnabled());
    EXPECT_TRUE(d.CBGeslacht()->isEnabled());
    // Focus is the editor that must receive the focus together with the message; nullptr means
    // that the focus is not checked for that step.
    struct Stap {
        std::function<void()> Zet;
        const char* Melding;
        QWidget* Focus;
    };
    const std::vector<Stap> stappen = {
        {[] {}, "Gelieve de familienaam in te vullen.", d.EDNaam()},
        {[&] { d.EDNaam()->setText(S("Verstraete")); }, "Gelieve de voornaam in te vullen.", d.EDVoornaam()},
        {[&] { d.EDVoornaam()->setText(S("Lotte")); }, "Gelieve het geslacht in te vullen.", d.CBGeslacht()},
        {[&] { d.CBGeslacht()->setCurrentIndex(1); }, "Gelieve de nationaliteit in te vullen.", nullptr},
        {[&] {
             d.LENationaliteit()->SetLookupID(Nationaliteit());
             // The search already filled in the birth date, so it is emptied here to reach its
             // check, and the next step puts it back.
             d.EDGeboortedatum()->SetDate(QDate());
         },
         "Gelieve de geboortedatum in te vullen.", d.EDGeboortedatum()},
        {[&] { d.EDGeboortedatum()->SetDate(FDatum); }, "Gelieve de straatnaam in te vullen.", d.EDStraat()},
        {[&] { d.EDStraat()->setText(S("Kerkstraat")); }, "Gelieve het huisnummer in te vullen.", d.EDHuisnummer()},
        {[&] { d.EDHuisnummer()->setText(S("12")); }, "Gelieve een geldig adres te selecteren.", nullptr},
    };
    // A widget can only have the focus while it is visible. Where the platform does not activate
    // the window, no widget has the focus, and the check below accepts that too.
    d.show();
    const int voor = Leerlingen();
    for (const Stap& stap : stappen) {
        stap.Zet();
        try {
            d.LeerlingToevoegen();
            ADD_FAILURE() << stap.Melding;
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), S(stap.Melding));
        }
        if (stap.Focus) {
            EXPECT_TRUE(stap.Focus->hasFocus() || QApplication::focusWidget() == nullptr) << stap.Melding;
        }
    }
    // The last step still lacks a municipality, so none of the attempts may have stored a pupil,
    // and the dialog keeps -1 as the id of no pupil.
    EXPECT_EQ(Leerlingen(), voor);
    EXPECT_EQ(d.LeerlingID(), -1);
}

TEST_F(DiscimusWeigeringNieuweLeerlingTest, ANewRefusalOfANewPupilMakesHimWithHisOfficialAddress)
{
    // The user's defaults for the card and the address.
    const int uid = FServer.Connection()->GetUID();
    // Defaults are kept per screen: three of the card's rows must change nothing. The one for
    // LL_NAAM loses to the name typed in, -<NONE>- fills in nothing, and LL_GEEN_VELD does not
    // exist. The e-mail of the card and that of the address must not be mixed up.
    const struct {
        const char* Scherm;
        const char* Veld;
        const char* Waarde;
    } defaults[] = {
        {"TLEERLINGFICHEFORM", "LL_EMAIL", "ouders@voorbeeld.be"},
        {"TLEERLINGFICHEFORM", "LL_NAAM", "Overschreven"},
        {"TLEERLINGFICHEFORM", "LL_GSM", "-<NONE>-"},
        {"TLEERLINGFICHEFORM", "LL_GEEN_VELD", "1"},
        {"TLEERLINGADRESFORM", "LA_EMAIL", "adres@voorbeeld.be"},
    };
    int id = 99100;
    for (const auto& def : defaults)
        Exec(S("INSERT INTO GEBRUIKERSTANDAARDWAARDE (UP_ID, UP_USER_FK, UP_SCHERM, UP_CDSNAAM, UP_IDENT, UP_VALUE) "
               "VALUES (%1, %2, '%3', 'CDSDefaultValues', '%4', '%5')")
                 .arg(id++)
                 .arg(uid)
                 .arg(S(def.Scherm), S(def.Veld), S(def.Waarde)));
    const int voor = Leerlingen();
    auto* form = Open(2);
    ASSERT_NE(form, nullptr);
    bool gezocht = false;
    Modaldialogs::OnModal<TWeigeringNieuweLeerlingDialog>([&](TWeigeringNieuweLeerlingDialog& d) {
        TQumoDlg::RunUserAction([&] { Zoek(d, S("14030512470")); });
        gezocht = d.PNNieuweLeerling()->isEnabled();
        VulIn(d);
        // One click makes the pupil and lets the new refusal start. If a check stops it, the
        // dialog is still visible and is rejected below, so that the test goes on to report the
        // failure.
        d.BLeerlingToevoegen()->click();
        if (d.isVisible())
            d.reject();
    });
    Trigger(form, "ANieuw");
    ASSERT_TRUE(gezocht);
    ASSERT_EQ(Leerlingen(), voor + 1) << FDialogs.Last().Text.toStdString();
    // The new pupil is taken to have the highest id; the count above has already shown that
    // exactly one was added.
    const int ll = Value(S("SELECT MAX(LL_ID) FROM LEERLING")).toInt();
    // The birth date is known, hence "-" for the fourth column, and both flag fields start at 0.
    // The CASE turns an empty municipality of birth into 1, so the closing 1 means that it was
    // left empty.
    EXPECT_EQ(Rows(S("SELECT LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, LL_GEBOORTEDATUMONGEKEND, LL_RIJKSREGISTERNR, "
                     "LL_GESLACHT, LL_EMAIL, LL_NATIONALITEIT_FK, LL_FLAGS, LL_FLAGS2, "
                     "CASE WHEN LL_GEBOORTEGEMEENTE_FK IS NULL THEN 1 ELSE 0 END "
                     "FROM LEERLING WHERE LL_ID = %1")
                       .arg(ll)),
              QStringList({S("Verstraete|Lotte|2014-03-05|-|14030512470|V|ouders@voorbeeld.be|%1|0|0|1")
                               .arg(Nationaliteit())}));
    // The code-table defaults: "?" of their tables, "0001" of the origins.
    struct CodeVeld {
        const char* Veld;
        const char* Type;
        const char* Code;
    };
    const CodeVeld codes[] = {{"LL_MOEDERTAAL_FKP", "MOET", "?"},       {"LL_THUISTAAL_FKP", "MOET", "?"},
                              {"LL_BURGERLIJKESTAAT_FKP", "BURG", "?"}, {"LL_NOODTELEFOONBIJ_FKP", "PLAA", "?"},
                              {"LL_HERKOMST_FKP", "ETNH", "0001"},      {"LL_LEVENSBESCHOUWING_FKP", "LVBS", "?"}};
    for (const CodeVeld& c : codes) {
        const qint64 verwacht = Code(c.Type, c.Code);
        EXPECT_EQ(Value(S("SELECT %1 FROM LEERLING WHERE LL_ID = %2").arg(S(c.Veld)).arg(ll)).toLongLong(), verwacht)
            << c.Veld;
    }
    // Exactly one address is expected, of type O. LA_NAAM is put together as surname and first
    // name, and LA_EMAIL comes from the default of the address screen, not from that of the card.
    EXPECT_EQ(Rows(S("SELECT LA_STRAAT, LA_STRAATNR, LA_STRAATBUS, LA_GEMEENTE_FK, LA_TELEFOON, LA_MAILING, LA_NAAM, "
                     "LA_EMAIL, P_CODE FROM LEERLINGADRES JOIN PARMTAB ON P_ID = LA_TYPEADRES_FKP "
                     "WHERE LA_LEERLING_FK = %1")
                       .arg(ll)),
              QStringList({S("Kerkstraat|12|b|%1|050112233|+|Verstraete Lotte|adres@voorbeeld.be|O").arg(Gemeente())}));
    // The refusal is made for the new pupil, his address shown.
    TQumoClientDataSet* ds = form->CDSWeigeringen();
    // The pupil and address are stored by now, but the refusal itself is still an insert; the
    // Cancel below drops the refusal alone.
    ASSERT_EQ(ds->State(), dsInsert);
    EXPECT_EQ(ds->FieldByName(S("DWE_LEERLING_FK"))->AsInteger(), ll);
    EXPECT_EQ(ds->FieldByName(S("LL_NAAM"))->AsString(), S("Verstraete"));
    EXPECT_EQ(form->findChild<QLineEdit*>(S("EDLA_STRAAT"))->text(), S("Kerkstraat"));
    ds->Cancel();
    delete form;
}

TEST_F(DiscimusWeigeringNieuweLeerlingTest, CancellingTheDialogMakesNothing)
{
    const int voor = Leerlingen();
    auto* form = Open(2);
    ASSERT_NE(form, nullptr);
    Modaldialogs::OnModal<TWeigeringNieuweLeerlingDialog>([&](TWeigeringNieuweLeerlingDialog& d) {
        TQumoDlg::RunUserAction([&] { Zoek(d); });
        VulIn(d);
        // Everything is filled in as for a real pupil and then rejected, so an unchanged count
        // shows that nothing is written before the add button is used. The refusal must not be
        // started either, hence dsBrowse.
        d.reject();
    });
    Trigger(form, "ANieuw");
    EXPECT_EQ(form->CDSWeigeringen()->State(), dsBrowse);
    EXPECT_EQ(Leerlingen(), voor);
    delete form;
}

} // namespace
