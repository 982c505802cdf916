// The career screen of a participant and the attendance list of a career
// line, opened as the program opens them: the participants enrolled in the
// demo centre "CVO Zonnedal", Kums on her row, the link "Loopbanen" and the
// screen's link "Participaties". Kums has lines of 2025-2026 (one withdrawn,
// one assigned from an HVN placement), lines of 2026-2027, and a line of
// the second centre "CVO Heuvelland", which is read-only here and refused
// by the server for a user kept to Zonnedal.

#include "Dlgvwoloopbaanbeheerder.h"
#include "Frmvwoinschrijfwizard.h"
#include "Frmvwoloopbaan.h"
#include "Frmvwoloopbaanparticipaties.h"
#include "Frmbrowsevwoinstellingcursisten.h"
#include "Adminprefs.h"
#include "Dlgdepartementcalls.h"
#include "Dlgfloatinputbox.h"
#include "Regadultcourses.h"
#include "Vwocursisttabtest.h"
#include "Vwoloopbaan.h"
#include "Frmbrowsevwoinstelling.h"

#include "Embeddedserver.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "adultcourses/Vwoafwezighedenjobs.h"
#include "adultcourses/Vwoinschrijfwizardjobs.h"
#include "adultcourses/Vwoloopbaanjobs.h"
#include "adultcourses/Vwosaldojobs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr int cCentrum = 7701;
// The same number is also the id of her NT2 line and of her enrolment. They are keys of different
// tables, so use the constant that fits the column in the query.
constexpr int cKums = 97411;
constexpr int cNT2 = 97411;        // 2026-2027, class 7703
constexpr int cSpaans = 99101;      // 2026-2027, class 7704
constexpr int cHeuvelland = 95301;  // the line of the other centre
constexpr int cGestopt = 95302;     // NT2 2025-2026, withdrawn
constexpr int cHVN = 95303;         // Spanish 2025-2026, assigned
// The placement status that an assigned line must have once it has been turned into an enrolled
// one.
constexpr int cIngeschreven = 94806;
constexpr int cGeslaagd = 93301;
// A result that counts as not filled in: together with a date it is refused, just as a real result
// without a date is.
constexpr int cNietIngevuld = 93300;
// The attendance code shown as "A", with which Kums is absent.
constexpr int cCodeA = 99663;

// Fixture for the career screen. PrepareServer sets up jobs and lessons, SetUp registers the
// forms, Open brings up the tab on Kums, and the small helpers move through the lines, find menu
// items and save an edit.
class VwoloopbaanschermTest : public TModuleTest
{
protected:
    VwoloopbaanschermTest() : TModuleTest("VwoloopbaanschermTest") {}

    // Registers the server jobs that the screen's actions call on and then extends the demo
    // lessons. The six lessons that result, 7705, 7706 and 95301 to 95304, are what the leave
    // counters and the attendance tests count on.
    void PrepareServer() override
    {
        Vwoloopbaanjobs::RegisterVwoloopbaanJobs(FServer.Server());
        Vwosaldojobs::RegisterVwosaldoJobs(FServer.Server());
        Vwoafwezighedenjobs::RegisterVwoafwezighedenJobs(FServer.Server());
        Vwoinschrijfwizardjobs::RegisterVwoinschrijfwizardJobs(FServer.Server());
        // More NT2 lessons of 2026-2027 (bit 1 of VWL_FLAGS: the lesson
        // lapses) and Kums' absence on one that lapses.
        FServer.Session()->Exec(S(
            "INSERT INTO VWOLESMOMENT (VWL_ID, VWL_KLAS_FK, VWL_INGMODULEVARIANT_FK, VWL_DATUM, VWL_VANUUR, VWL_TOTUUR, "
            "VWL_LESUREN, VWL_FLAGS) VALUES "
            "(95301, 7703, 97403, '2026-09-21T00:00:00.000', '2026-09-21T18:30:00.000', '2026-09-21T21:30:00.000', 30000, 0), "
            "(95302, 7703, 97403, '2026-09-28T00:00:00.000', '2026-09-28T18:30:00.000', '2026-09-28T21:30:00.000', 30000, 2), "
            "(95303, 7703, 97403, '2026-10-05T00:00:00.000', '2026-10-05T18:30:00.000', '2026-10-05T21:30:00.000', 30000, 0), "
            "(95304, 7703, 97403, '2026-10-12T00:00:00.000', '2026-10-12T18:30:00.000', '2026-10-12T21:30:00.000', 30000, 2)"));
        // An absence on a lesson that lapses: it shows up in the attendance list with code "A",
        // but must stay out of the leave counters.
        FServer.Session()->Exec(S("INSERT INTO VWOPARTICIPATIE (VWP_ID, VWP_LES_FK, VWP_LEERLING_FK, VWP_CODE_FK) "
                                  "VALUES (95302, 95302, 97411, 99663)"));
    }

    // The base set-up comes first, since the form manager used on the next line belongs to the
    // base fixture.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Regadultcourses::RegisterForms(FormManager());
    }

    // The career tab under the participants of the centre, on Kums.
    TVWOLoopbaanForm* Open()
    {
        // The participants list above the tab is kept in FLijst. Callers check the returned screen
        // for null before they use it.
        return Vwocursisttabtest::OpenTab<TVWOLoopbaanForm>("Loopbanen", cCentrum, cKums, FLijst, FDialogs);
    }

    // Makes a line the current one, which is what the actions, the calls and the prints of the
    // screen work on. The answer is false when the line is not found.
    static bool Naar(TVWOLoopbaanForm* scherm, int vl)
    {
        return scherm->CDSLoopbaan()->Locate(S("VL_ID"), vl);
    }

    // Finds a value item of the filter menu by its field and term. Terms are compared as text, so
    // ids are passed as strings; the result is null when the menu has no such item.
    static TFilterMenuItem* Item(TVWOLoopbaanForm* scherm, const QString& veld, const QString& term)
    {
        for (TFilterMenuItem* item : scherm->FilterItems())
            if (item->FieldName == veld && item->Term == term)
                return item;
        return nullptr;
    }

    // Collects the ids of the lines that pass the present filter, sorted so that expectations do
    // not depend on the order on screen. The cursor ends up past the last line, so go to a line
    // again before acting on it.
    static QList<int> Lijnen(TVWOLoopbaanForm* scherm)
    {
        QList<int> ids;
        TDataSet* ds = scherm->CDSLoopbaan();
        for (ds->First(); !ds->Eof(); ds->Next())
            ids << ds->FieldByName(S("VL_ID"))->AsInteger();
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // Edits the current line, sets the fields and posts as the record
    // actions do; the text of a refusal, empty when it was accepted.
    QString Bewaar(TVWOLoopbaanForm* scherm, const std::function<void(TDataSet&)>& zet)
    {
        // Emptied first, so that a message of an earlier step cannot be taken for the refusal of
        // this edit.
        FDialogs.Clear();
        scherm->EditRecord();
        // When the line cannot be edited at all, the returned text begins with words that none of
        // the expected messages has, so the comparison fails and shows the reason.
        if (scherm->CDSLoopbaan()->State() != dsEdit)
            return S("Niet bewerkbaar: ") + FDialogs.Texts().join(S("; "));
        zet(*scherm->CDSLoopbaan());
        scherm->PostRecord();
        const QString tekst = FDialogs.Count() > 0 ? FDialogs.Last().Text : QString();
        // A refused post leaves the line in edit state. Cancelling brings back the stored values,
        // so the next case does not inherit the rejected ones.
        if (scherm->CDSLoopbaan()->State() == dsEdit)
            scherm->CancelRecord();
        FDialogs.Clear();
        return tekst;
    }

    // A QPointer turns null by itself when the form is destroyed.
    QPointer<TQumoDBForm> FLijst;
};

// Opens the tab and compares lines, captions and rights with the demo data. The rights are asked
// twice on the same screen, since they follow the line on which the cursor stands.
TEST_F(VwoloopbaanschermTest, TheTabOpensUnderTheParticipantsWithAllHerLines)
{
    TVWOLoopbaanForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->Caption(), S("VWO: Loopbaan"));
    EXPECT_EQ(scherm->TabCaption(), S("VWO Loopbaan"));
    // The hide item is on by default: every demo line starts after its module variant.
    scherm->CDSLoopbaan()->SetFiltered(false);
    EXPECT_EQ(Lijnen(scherm), (QList<int>{cHeuvelland, cGestopt, cHVN, cNT2, cSpaans, 99102}));
    ASSERT_TRUE(Naar(scherm, cNT2));
    EXPECT_EQ(scherm->CDSLoopbaan()->FieldByName(S("SCHOOLJAAR"))->AsString(), S("2026-2027"));
    EXPECT_EQ(scherm->CDSLoopbaan()->FieldByName(S("KLAS"))->AsString(),
              S("NT2-A1-MA Nederlands tweede taal A1 maandagavond"));
    // The captions of the free fields come from the centre's code table.
    EXPECT_EQ(scherm->findChild<QLabel*>(S("LVL_VRIJVELD1"))->text(), S("Werkgever"));
    EXPECT_EQ(scherm->findChild<QLabel*>(S("LVL_EXTRADATUM3"))->text(), S("Evaluatiegesprek"));
    // Only the first 40 characters are compared, which is exactly the length of the expected
    // beginning.
    EXPECT_EQ(scherm->findChild<QLabel*>(S("LCallUitleg"))->text().left(40),
              S("Deze knoppen zijn enkel te gebruiken in "));
    // The line of the other centre is read-only.
    EXPECT_TRUE(scherm->CanEdit());
    ASSERT_TRUE(Naar(scherm, cHeuvelland));
    EXPECT_FALSE(scherm->CanEdit());
    EXPECT_FALSE(scherm->CanInsert());
    EXPECT_FALSE(scherm->CanDelete());
}

// Ticks and unticks items and compares the filter text, the label and the remaining lines after
// each step. The steps build on each other, so their order matters.
TEST_F(VwoloopbaanschermTest, TheFilterMenuJoinsValuesOfAFieldWithOrAndFieldsWithAnd)
{
    TVWOLoopbaanForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    TFilterMenuItem* verberg = scherm->findChild<TFilterMenuItem*>(S("MIVerberg"));
    ASSERT_NE(verberg, nullptr);
    EXPECT_TRUE(verberg->isChecked());
    // Triggering a ticked item unticks it. With nothing else chosen, the filter is then switched
    // off altogether.
    verberg->trigger();
    EXPECT_EQ(scherm->FilterLabel()->text(), S("Alle loopbanen"));
    EXPECT_FALSE(scherm->CDSLoopbaan()->Filtered());
    EXPECT_FALSE(scherm->VerbergStopgezetteLoopbanen);

    // The year items carry the id of a school year as their term, so the id is derived here from a
    // date within that year.
    const int sj2025 = Vwoloopbaan::SchooljaarID(QDate(2025, 9, 8));
    const int sj2026 = Vwoloopbaan::SchooljaarID(QDate(2026, 9, 8));
    TFilterMenuItem* jaar1 = Item(scherm, S("SJ_ID"), QString::number(sj2025));
    TFilterMenuItem* jaar2 = Item(scherm, S("SJ_ID"), QString::number(sj2026));
    TFilterMenuItem* klas = Item(scherm, S("VWK_ID"), S("7703"));
    ASSERT_TRUE(jaar1 && jaar2 && klas);
    // The classes sit in their sub-menu.
    EXPECT_NE(scherm->FilterMenu()->findChild<QMenu*>(S("PMKlas")), nullptr);
    // Two values of one field widen the choice: together the years 2025-2026 and 2026-2027 give
    // back all six lines although a filter is active.
    jaar1->trigger();
    jaar2->trigger();
    EXPECT_EQ(Lijnen(scherm), (QList<int>{cHeuvelland, cGestopt, cHVN, cNT2, cSpaans, 99102}));
    klas->trigger();
    // A second field narrows the choice: each field gets its own group in brackets, and of the six
    // lines only the one in class 7703 is left.
    EXPECT_EQ(scherm->CDSLoopbaan()->Filter(),
              S("((SJ_ID=%1) OR (SJ_ID=%2)) AND ((VWK_ID=7703))").arg(sj2025).arg(sj2026));
    EXPECT_EQ(Lijnen(scherm), (QList<int>{cNT2}));
    EXPECT_EQ(scherm->FilterLabel()->text(),
              S("Alle loopbanen tijdens schooljaar: 2025-2026, tijdens schooljaar: 2026-2027, in klas: %1")
                  .arg(klas->text()));
    // Unticking everything removes the filter.
    for (TFilterMenuItem* item : {jaar1, jaar2, klas})
        item->trigger();
    EXPECT_FALSE(scherm->CDSLoopbaan()->Filtered());
    // A reopen drops the value items and brings the hide item back as set.
    jaar1->trigger();
    verberg->trigger();
    EXPECT_TRUE(scherm->VerbergStopgezetteLoopbanen);
    EXPECT_TRUE(scherm->CDSLoopbaan()->Filter().contains(S("(VL_STOPZETTINGSDATUM is null)")));
    // From here on the pointers to the year and class items must not be used any more, because
    // reopening drops those items. The hide item is looked up anew for the same reason.
    scherm->CDSLoopbaan()->Close();
    scherm->CDSLoopbaan()->Open();
    // One tick remains after the reopen, that of the hide item; the year ticked just before has
    // gone with its item.
    int aangevinkt = 0;
    for (TFilterMenuItem* item : scherm->FilterItems())
        aangevinkt += item->isChecked() ? 1 : 0;
    EXPECT_EQ(aangevinkt, 1);
    EXPECT_TRUE(scherm->findChild<TFilterMenuItem*>(S("MIVerberg"))->isChecked());
    EXPECT_EQ(scherm->FilterLabel()->text(), S("Alle loopbanen zonder stopzettingen"));
    // A line stays visible when it has no stop date or one on or after its start, and when it also
    // starts no earlier than its module variant.
    EXPECT_EQ(scherm->CDSLoopbaan()->Filter(),
              S("(((VL_STOPZETTINGSDATUM is null) or (VL_STOPZETTINGSDATUM >= VL_VAN)) and (VL_VAN >= IMV_VAN))"));
}

// Breaks one half of the hide condition for each of two lines: the withdrawn one is stopped before
// it starts, and the Spanish one starts before its module variant. Both must be missing when the
// tab opens with its default filter.
TEST_F(VwoloopbaanschermTest, TheHideItemHidesALineStoppedBeforeItsStart)
{
    Exec(S("UPDATE VWOLOOPBAAN SET VL_STOPZETTINGSDATUM = '2025-09-01' WHERE VL_ID = %1").arg(cGestopt));
    Exec(S("UPDATE VWOLOOPBAAN SET VL_VAN = '2026-09-01' WHERE VL_ID = %1").arg(cSpaans));
    TVWOLoopbaanForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(Lijnen(scherm), (QList<int>{cHeuvelland, cHVN, cNT2, 99102}));
}

// Each row edits the same NT2 line through Bewaar and compares the message. Refused rows leave the
// line as it was; the accepted ones at the end are stored and stay, so the order of the rows
// counts.
TEST_F(VwoloopbaanschermTest, TheChecksBeforeAPostRefuseWhatTheCentreMayNotStore)
{
    Exec(S("INSERT INTO VWOTARIEF (VTA_ID, VTA_CODE, VTA_NAAM, VTA_BEDRAGVOORCURSISTEN, VTA_AANVANGSDATUM) VALUES "
           "(95391, '54', 'Code 54', 0, '2019-09-01'), (95392, '57', 'Code 57', 0, '2019-09-01'), "
           "(95393, '59', 'Code 59', 0, '2019-09-01')"));
    // The enrolment of 1 September lies before this registration moment, so the rows of the table
    // do not meet the check on it. The last step moves the enrolment past it.
    Exec(S("UPDATE VWOINGMODULEVARIANT SET IMV_REGISTRATIEMOMENT = '2026-10-01' WHERE IMV_ID = 97403"));
    TVWOLoopbaanForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(Naar(scherm, cNT2));
    const auto veld = [](TDataSet& ds, const char* naam) { return ds.FieldByName(S(naam)); };
    const struct
    {
        const char* Geval;
        // Changes the fields while the line is in edit state; posting is left to Bewaar.
        std::function<void(TDataSet&)> Zet;
        // An empty text means that the post must be accepted without a message.
        const char* Boodschap;
    } cases[] = {
        {"tarief 50", [&](TDataSet& ds) { veld(ds, "VL_VWOTARIEF_FK")->SetAsInteger(97805); },
         "Tariefcode 50 mag niet geselecteerd worden door een centrum"},
        {"tarief 59", [&](TDataSet& ds) { veld(ds, "VL_VWOTARIEF_FK")->SetAsInteger(95393); },
         "Tariefcode 59 mag niet geselecteerd worden door een centrum"},
        {"werksituaties", [&](TDataSet& ds) {
             veld(ds, "VL_WERKSITUATIE1_FK")->SetAsInteger(97712);
             veld(ds, "VL_WERKSITUATIE2_FK")->SetAsInteger(97712);
         },
         "Werksituatie 1 moet verschillend zijn van werksituatie 2"},
        {"? met datum", [&](TDataSet& ds) {
             veld(ds, "VL_EVALUATIERESULTAAT_FK")->SetAsInteger(cNietIngevuld);
             veld(ds, "VL_EVALUATIERESULTAATDATUM")->SetAsDate(QDate(2026, 12, 1));
         },
         "Evaluatieresultaat en datum evaluatieresultaat moeten beide ingevuld of leeg."},
        {"resultaat zonder datum", [&](TDataSet& ds) { veld(ds, "VL_EVALUATIERESULTAAT_FK")->SetAsInteger(cGeslaagd); },
         "Evaluatieresultaat en datum evaluatieresultaat moeten beide ingevuld of leeg."},
        {"resultaat morgen", [&](TDataSet& ds) {
             veld(ds, "VL_EVALUATIERESULTAAT_FK")->SetAsInteger(cGeslaagd);
             veld(ds, "VL_EVALUATIERESULTAATDATUM")->SetAsDate(QDate::currentDate().addDays(1));
         },
         "Datum evaluatieresultaat mag niet na vandaag liggen"},
        {"verblijfsdocument vervallen", [&](TDataSet& ds) { veld(ds, "VL_VERBLIJFSDOCUMENT_FK")->SetAsInteger(97723); },
         "Verblijfsdocument is niet (meer) geldig op inschrijfdatum of startdatum cursus"},
        {"stopzetting na einde", [&](TDataSet& ds) { veld(ds, "VL_STOPZETTINGSDATUM")->SetAsDate(QDate(2027, 2, 1)); },
         "De stopzettingsdatum moet voor de einddatum van de ingerichte modulevariant liggen"},
        {"tarief 54", [&](TDataSet& ds) { veld(ds, "VL_VWOTARIEF_FK")->SetAsInteger(95391); }, ""},
        {"tarief 57", [&](TDataSet& ds) { veld(ds, "VL_VWOTARIEF_FK")->SetAsInteger(95392); }, ""},
        {"resultaat met datum", [&](TDataSet& ds) {
             veld(ds, "VL_EVALUATIERESULTAAT_FK")->SetAsInteger(cGeslaagd);
             veld(ds, "VL_EVALUATIERESULTAATDATUM")->SetAsDate(QDate(2026, 12, 1));
         },
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Geval);
        ASSERT_TRUE(Naar(scherm, cNT2));
        EXPECT_EQ(Bewaar(scherm, c.Zet), S(c.Boodschap));
    }
    // Tariff 57 was the last tariff accepted in the table, and the row after it changes only the
    // result, so its id is what the database holds.
    EXPECT_EQ(Value(S("SELECT VL_VWOTARIEF_FK FROM VWOLOOPBAAN WHERE VL_ID = %1").arg(cNT2)).toInt(), 95392);
    // A refused code passes when the tariff is not changed in this edit.
    Exec(S("UPDATE VWOLOOPBAAN SET VL_VWOTARIEF_FK = 95393 WHERE VL_ID = %1").arg(cNT2));
    // The statement above went straight to the database. The screen sees the new tariff only after
    // its lines have been read again.
    scherm->CDSLoopbaan()->Close();
    scherm->CDSLoopbaan()->Open();
    ASSERT_TRUE(Naar(scherm, cNT2));
    // Tariff 59 was refused when chosen in the table. Here it is already on the line and only a
    // free field changes, so the post passes.
    EXPECT_EQ(Bewaar(scherm, [](TDataSet& ds) { ds.FieldByName(S("VL_VRIJVELD1"))->SetAsString(S("Firma X")); }), QString());
    EXPECT_EQ(Value(S("SELECT VL_VRIJVELD1 FROM VWOLOOPBAAN WHERE VL_ID = %1").arg(cNT2)).toString(), S("Firma X"));
    // Fundable with an enrolment after the registration moment.
    Exec(S("UPDATE VWOINSCHRIJVING SET VWI_INSCHRIJVINGOP = '2026-10-05' WHERE VWI_ID = 97411"));
    scherm->CDSLoopbaan()->Close();
    scherm->CDSLoopbaan()->Open();
    ASSERT_TRUE(Naar(scherm, cNT2));
    // The enrolment now falls four days after the registration moment of 1 October, and the
    // refusal comes although the edit touches only a free field. The line break inside the message
    // is part of the comparison.
    EXPECT_EQ(Bewaar(scherm, [](TDataSet& ds) { ds.FieldByName(S("VL_VRIJVELD2"))->SetAsString(S("VDAB")); }),
              S("Financierbaar mag niet aangevinkt zijn als de inschrijfdatum (05/10/2026)\r\nvalt na het "
                "registratiemoment (01/10/2026)"));
}

// Counterpart of the expired document in the table above: being valid on one of the two dates,
// enrolment or class start, is enough.
TEST_F(VwoloopbaanschermTest, AResidenceDocumentValidOnlyOnTheClassStartIsAccepted)
{
    // Valid from 5 September 2026: after the enrolment (1 September), on the
    // class start (7 September).
    Exec(S("INSERT INTO VWOPARAMS (VWA_ID, VWA_TYPE, VWA_CODE, VWA_OMSCHRIJVING, VWA_AANVANGSDATUM, VWA_EINDDATUM) "
           "VALUES (95392, 'VWVD', '20', 'Nieuwe kaart', '2026-09-05', '2999-12-31')"));
    TVWOLoopbaanForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(Naar(scherm, cNT2));
    EXPECT_EQ(Bewaar(scherm, [](TDataSet& ds) { ds.FieldByName(S("VL_VERBLIJFSDOCUMENT_FK"))->SetAsInteger(95392); }),
              QString());
    EXPECT_EQ(Value(S("SELECT VL_VERBLIJFSDOCUMENT_FK FROM VWOLOOPBAAN WHERE VL_ID = %1").arg(cNT2)).toInt(), 95392);
}

// Counts how often the lines are opened during two edits: a change of tariff must read them again
// once, a change of a free field not at all.
TEST_F(VwoloopbaanschermTest, ANewTariffReloadsTheLinesOnTheSameLine)
{
    TVWOLoopbaanForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(Naar(scherm, cSpaans));
    int geopend = 0;
    // The counter is attached after the tab has loaded, so the first opening is not included and
    // the expected value is exactly 1.
    Vwocursisttabtest::TelOpeningen(*scherm->CDSLoopbaan(), geopend);
    EXPECT_EQ(Bewaar(scherm, [](TDataSet& ds) { ds.FieldByName(S("VL_VWOTARIEF_FK"))->SetAsInteger(97402); }), QString());
    EXPECT_EQ(geopend, 1);
    // Reading the lines again must not move the user: the cursor is back on the line that was
    // edited.
    EXPECT_EQ(scherm->CDSLoopbaan()->FieldByName(S("VL_ID"))->AsInteger(), cSpaans);
    // Another change does not read them again.
    EXPECT_EQ(Bewaar(scherm, [](TDataSet& ds) { ds.FieldByName(S("VL_VRIJVELD3"))->SetAsString(S("x")); }), QString());
    EXPECT_EQ(geopend, 1);
}

// Tests the dialog on its own for the limits of the date, and then through the action of the
// screen, where the new status and date have to reach the database.
TEST_F(VwoloopbaanschermTest, AnAssignedPlacementBecomesEnrolledOnADateFromTheAssignmentToToday)
{
    TVWOToegewezenNaarIngeschrevenForm dialoog;
    EXPECT_EQ(dialoog.windowTitle(), S("Status loopbaan van toegewezen naar ingeschreven"));
    // Counted from today, as today is the upper limit. Both limits are allowed: ten days ago and
    // today pass, eleven days ago and tomorrow do not.
    const QDate toewijzing = QDate::currentDate().addDays(-10);
    dialoog.SetToewijzingsdatum(toewijzing);
    const struct
    {
        QDate Datum;
        bool OK;
    } cases[] = {{toewijzing, true}, {QDate::currentDate(), true}, {toewijzing.addDays(-1), false},
                 {QDate::currentDate().addDays(1), false}, {QDate(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Datum.toString(Qt::ISODate).toStdString());
        dialoog.SetDatum(c.Datum);
        EXPECT_EQ(dialoog.Waarschuwing()->text(),
                  c.OK ? S("Datum OK") : S("De inschrijvingsdatum moet tussen de toewijzingsdatum en vandaag liggen"));
        dialoog.Knop()->click();
        EXPECT_EQ(dialoog.result(), c.OK ? int(QDialog::Accepted) : 0);
        // An accepted result would otherwise remain and make the next row, which expects 0, fail.
        dialoog.setResult(0);
    }

    TVWOLoopbaanForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    scherm->CDSLoopbaan()->SetFiltered(false);
    ASSERT_TRUE(Naar(scherm, cNT2));
    // The action depends on the current line: it is off on the NT2 line and on for the line that
    // still has the assigned status.
    EXPECT_FALSE(scherm->AToegewezenNaarIngeschreven->isEnabled());
    ASSERT_TRUE(Naar(scherm, cHVN));
    ASSERT_TRUE(scherm->AToegewezenNaarIngeschreven->isEnabled());
    // The answer is prepared before the action starts, because the trigger runs the modal dialog
    // and comes back only after it has closed.
    Modaldialogs::OnModal<TVWOToegewezenNaarIngeschrevenForm>([](TVWOToegewezenNaarIngeschrevenForm& d) {
        d.SetDatum(QDate(2025, 9, 5));
        d.Knop()->click();
    });
    scherm->AToegewezenNaarIngeschreven->trigger();
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("; ")).toStdString();
    // The columns of a row are joined with "|" in the order of the query, here the new status and
    // the date chosen in the dialog.
    EXPECT_EQ(Rows(S("SELECT VL_PLAATSINGSSTATUS_FK, VL_INSCHRIJVINGSDATUM FROM VWOLOOPBAAN WHERE VL_ID = %1").arg(cHVN)),
              QStringList{S("%1|2025-09-05").arg(cIngeschreven)});
}

// Checks two layers: which call buttons the screen offers for a line, and what the server accepts
// when a client writes a call without those buttons.
TEST_F(VwoloopbaanschermTest, TheCallButtonsQueueTheLinesDavinciIdsAndTheServerKeepsHVNPlacementsToAdministrators)
{
    TVWOLoopbaanForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    scherm->CDSLoopbaan()->SetFiltered(false);
    ASSERT_TRUE(Naar(scherm, cNT2));
    // The NT2 line offers none of the calls, whatever the caption of the button.
    for (QPushButton* knop : scherm->CallKnoppen)
        EXPECT_FALSE(knop->isEnabled()) << knop->text().toStdString();
    ASSERT_TRUE(Naar(scherm, cHVN));
    // An HVN line: no registration calls that create or delete; the
    // placement ones only for user 0 (the test's administrator is user 1).
    const struct
    {
        const char* Caption;
        bool Aan;
    } cases[] = {{"Raadpleeg aanmelding", true},  {"Raadpleeg aanmelding en schrijf data", true},
                 {"Wijzig aanmelding", true},     {"Creëer aanmelding", false},
                 {"Delete aanmelding", false},    {"Raadpleeg plaatsing", true},
                 {"Raadpleeg plaatsing en schrijf data", true}, {"Wijzig plaatsing", true},
                 {"Creëer Plaatsing", scherm->GebruikerID() == 0}, {"Delete plaatsing", scherm->GebruikerID() == 0}};
    for (const auto& c : cases) {
        QPushButton* knop = scherm->CallKnop(S(c.Caption));
        ASSERT_NE(knop, nullptr) << c.Caption;
        EXPECT_EQ(knop->isEnabled(), c.Aan) << c.Caption;
    }
    scherm->CallKnop(S("Raadpleeg plaatsing en schrijf data"))->click();
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("; ")).toStdString();
    // The click opens no dialog but leaves one row waiting. It carries the Davinci id 953030002,
    // on which the server part below creates its calls as well.
    EXPECT_EQ(Rows(S("SELECT WC_CALLTYPE, WC_DISCIMUSID_FK, WC_FLAGS, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_SCHOOL_FK, "
                     "WC_PERSONEEL_FK FROM WEBSERVICECALL WHERE WC_DISCIMUSID_FK = 953030002")),
              QStringList{S("1024|953030002|16|X|X|7701|3")});
    // The server refuses the creation of an HVN placement to a user who is
    // no administrator, whatever the client says.
    FServer.CreateUser(S("secretariaat"), {{S("TMakeWebservicecallDatamodule"), 15}});
    // A second connection under another user. The dataset opened on it writes to the provider
    // directly, so the state of the buttons plays no part.
    const auto verbinding = FServer.Login(S("secretariaat"));
    TQumoClientDataSet calls(S("DSPWebservicecallFiche"), verbinding);
    calls.Open();
    // Both rounds use the same user and the same Davinci id, so only the call type can explain why
    // 1021 is refused and 1022 accepted.
    for (const int type : {1021, 1022}) {
        SCOPED_TRACE(type);
        calls.Append();
        calls.FieldByName(S("WC_CALLTYPE"))->SetAsInteger(type);
        calls.FieldByName(S("WC_DISCIMUSID_FK"))->SetAsLargeInt(953030002);
        calls.FieldByName(S("WC_CALLSTATUS"))->SetAsString(S("X"));
        calls.FieldByName(S("WC_CALLFOUTCODE"))->SetAsString(S("X"));
        calls.FieldByName(S("WC_SCHOOL_FK"))->SetAsInteger(7701);
        if (type == 1021) {
            // Caught by hand instead of with a macro, because the text of the refusal matters too:
            // it has to name the administrator.
            try {
                calls.Post();
                ADD_FAILURE() << "geen weigering";
            } catch (const std::exception& e) {
                EXPECT_TRUE(QString::fromUtf8(e.what()).contains(S("enkel een beheerder"))) << e.what();
            }
            // Cancel leaves the edit and CancelUpdates drops what is still pending in the dataset,
            // so that the refused row is not offered again with the post of the next round.
            calls.Cancel();
            calls.CancelUpdates();
        } else {
            EXPECT_NO_THROW(calls.Post());
        }
    }
    // Counted in the database as well: the refused call left no row and the accepted one left
    // exactly one.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM WEBSERVICECALL WHERE WC_CALLTYPE = 1021 AND WC_DISCIMUSID_FK = 953030002")).toInt(), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM WEBSERVICECALL WHERE WC_CALLTYPE = 1022 AND WC_DISCIMUSID_FK = 953030002")).toInt(), 1);
}

// Opens the call window of a line and compares its header and rows. The call stored first is tied
// to the line by its Davinci id and not by the id of the line.
TEST_F(VwoloopbaanschermTest, TheDavinciCallsOfALineOpenWithTheirHeader)
{
    Exec(S("INSERT INTO WEBSERVICECALL (WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_DISCIMUSID_FK, "
           "WC_SCHOOL_FK, WC_AANMAAKOP) VALUES (95391, 1020, 'X', 'X', 953030001, 7701, '2026-12-01T00:00:00.000')"));
    TVWOLoopbaanForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    scherm->CDSLoopbaan()->SetFiltered(false);
    ASSERT_TRUE(Naar(scherm, cHVN));
    ASSERT_TRUE(scherm->ADavinciLoopbaan->isEnabled());
    QString kop;
    // Starts at -1, so that a window that did not open cannot be mistaken for one without rows.
    int rijen = -1;
    // Header and count are copied out inside the handler, since the window is closed at the end of
    // it and the expectations run afterwards.
    Modaldialogs::OnModalWindow<TDepartementCallsDialog>([&](TDepartementCallsDialog& d) {
        kop = d.Header();
        rijen = d.CDSCalls()->RecordCount();
        d.close();
    });
    scherm->ADavinciLoopbaan->trigger();
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_EQ(kop, S("Davinci communicatie voor loopbaan van 09/09/2025 tot 16/06/2026 in klas SPA-1-DI"));
    EXPECT_EQ(rijen, 1);
    FDialogs.Clear();
}

// Follows a class change from button to clean-up: the conditions under which it is offered, the
// job rows written for the wizard, the wizard's completion that removes them, and the reload when
// the wizard goes.
TEST_F(VwoloopbaanschermTest, ClassChangeNeedsLinesAndAnEnrolmentAndChainsTheWizardWhichCleansJob347)
{
    TVWOLoopbaanForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(Naar(scherm, cNT2));
    EXPECT_TRUE(scherm->AUitschrijven->isEnabled());
    EXPECT_TRUE(scherm->AKlaswissel->isEnabled());
    // While the line is edited neither is offered.
    scherm->EditRecord();
    // The state of the actions is worked out again on request after each change of edit state or
    // rights, so the expectation below it sees the new situation.
    scherm->UpdateActies();
    EXPECT_FALSE(scherm->AKlaswissel->isEnabled());
    scherm->CancelRecord();
    scherm->UpdateActies();
    // A read-only user is offered neither.
    scherm->SetRightsMask(TQumoDBForm::RightRead);
    scherm->UpdateActies();
    EXPECT_FALSE(scherm->AUitschrijven->isEnabled());
    EXPECT_FALSE(scherm->AKlaswissel->isEnabled());
    // All rights are given back, because the class change that follows needs the action to be
    // enabled.
    scherm->SetRightsMask(TQumoDBForm::RightsAll);
    scherm->UpdateActies();

    // The class change: the career manager writes its rows under the job
    // the screen passed, the wizard opens in class-change mode on them.
    Vwocursisttabtest::BeantwoordBeheerder(FDialogs, QDate(2026, 12, 1));
    scherm->AKlaswissel->trigger();
    // The screen remembers the job under which the rows were written. A value above 0 means that
    // there is one, and -1 that there is none.
    const int job = scherm->KlaswisselJobID();
    ASSERT_GT(job, 0) << FDialogs.Texts().join(S("; ")).toStdString();
    // The row of type 2 carries the id of the career line in J_INTEGER4; this is how the chosen
    // line gets from the screen to the wizard.
    EXPECT_EQ(Rows(S("SELECT J_TYPERECORD, J_INTEGER4 FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 347 "
                     "AND J_TYPERECORD = 2").arg(job)),
              QStringList{S("2|%1").arg(cNT2)});
    TVWOInschrijfWizardForm* wizard = Vwocursisttabtest::OpenWizard(FormManager());
    ASSERT_NE(wizard, nullptr);
    Vwocursisttabtest::ControleerKlaswisselWizard(*wizard, job);
    // The wizard's completion cleans the job.
    ASSERT_TRUE(wizard->OnKlasWisselOK());
    // The first brackets fetch the stored callback and the second ones run it. Afterwards the job
    // rows are gone and the screen has forgotten the job number.
    wizard->OnKlasWisselOK()();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 347").arg(job)).toInt(), 0);
    EXPECT_EQ(scherm->KlaswisselJobID(), -1);
    // Closing the wizard reads the careers again.
    int geopend = 0;
    // Attached only now, so that openings during the class change itself are not counted and the
    // one expected comes from the wizard's end.
    Vwocursisttabtest::TelOpeningen(*scherm->CDSLoopbaan(), geopend);
    delete wizard;
    EXPECT_EQ(geopend, 1);
    FDialogs.Clear();
}

// Combines two filter items that exclude each other and checks that everything acting on a line is
// switched off when none is left.
TEST_F(VwoloopbaanschermTest, WithoutLinesNeitherWithdrawalNorClassChangeIsOffered)
{
    TVWOLoopbaanForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    // Establishes that the action was available before, so its later state can be put down to the
    // empty list.
    ASSERT_TRUE(scherm->AKlaswissel->isEnabled());
    // A filter that leaves no line: the NT2 class of 2026-2027 in 2025-2026.
    Item(scherm, S("SJ_ID"), QString::number(Vwoloopbaan::SchooljaarID(QDate(2025, 9, 8))))->trigger();
    Item(scherm, S("VWK_ID"), S("7703"))->trigger();
    ASSERT_TRUE(scherm->CDSLoopbaan()->IsEmpty());
    EXPECT_FALSE(scherm->AUitschrijven->isEnabled());
    EXPECT_FALSE(scherm->AKlaswissel->isEnabled());
    // Nothing to follow: the call buttons and the leave count are off too.
    EXPECT_FALSE(scherm->AHerbereken->isEnabled());
    for (QPushButton* knop : scherm->CallKnoppen)
        EXPECT_FALSE(knop->isEnabled());
}

// Withdraws the participant as of today and checks the stop date both in the database and on the
// reopened screen.
TEST_F(VwoloopbaanschermTest, AWithdrawalRunsTheMaximumInvoiceCheckAndReopensTheLines)
{
    // All dates are counted from today because the withdrawal is dated today: enrolled 60 days
    // ago, started 50 days ago and ending in 30 days, the line is running at that moment.
    Exec(S("UPDATE VWOINSCHRIJVING SET VWI_INSCHRIJVINGOP = '%1' WHERE VWI_ID = 97411")
             .arg(QDate::currentDate().addDays(-60).toString(Qt::ISODate)));
    Exec(S("UPDATE VWOLOOPBAAN SET VL_VAN = '%1', VL_TOT = '%2' WHERE VL_ID = %3")
             .arg(QDate::currentDate().addDays(-50).toString(Qt::ISODate),
                  QDate::currentDate().addDays(30).toString(Qt::ISODate))
             .arg(cNT2));
    // The module variant starts on the same day as the line. With a later start the hide item, on
    // by default, would drop the line and it could not be made current.
    Exec(S("UPDATE VWOINGMODULEVARIANT SET IMV_VAN = '%1', IMV_LESTOT = '%2', IMV_REGISTRATIEMOMENT = NULL WHERE IMV_ID = 97403")
             .arg(QDate::currentDate().addDays(-50).toString(Qt::ISODate),
                  QDate::currentDate().addDays(200).toString(Qt::ISODate)));
    // Rows of type VWPS are placement statuses: another test stores the id of such a row in
    // VL_PLAATSINGSSTATUS_FK.
    Exec(S("INSERT INTO VWOPARAMS (VWA_ID, VWA_TYPE, VWA_CODE, VWA_OMSCHRIJVING) VALUES "
           "(95392, 'VWPS', 'UITGESCHREVEN', 'Uitgeschreven')"));
    TVWOLoopbaanForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(Naar(scherm, cNT2));
    Vwocursisttabtest::BeantwoordBeheerder(FDialogs, QDate::currentDate(), 99102);
    scherm->AUitschrijven->trigger();
    EXPECT_EQ(Value(S("SELECT VL_STOPZETTINGSDATUM FROM VWOLOOPBAAN WHERE VL_ID = %1").arg(cNT2)).toString(),
              QDate::currentDate().toString(Qt::ISODate))
        << FDialogs.Texts().join(S("; ")).toStdString();
    // The line stays visible under the hide item, since its stop date of today lies after its
    // start, and the cursor has returned to it with the new date loaded.
    EXPECT_EQ(scherm->CDSLoopbaan()->FieldByName(S("VL_ID"))->AsInteger(), cNT2);
    EXPECT_EQ(scherm->CDSLoopbaan()->FieldByName(S("VL_STOPZETTINGSDATUM"))->AsDate(), QDate::currentDate());
    FDialogs.Clear();
}

// Covers two actions that write to the line and then show it again: the fee typed in by hand, and
// the leave counters worked out from the attendance codes.
TEST_F(VwoloopbaanschermTest, TheFeeIsChangedByHandAndTheLeaveCountersComeFromTheAttendance)
{
    TVWOLoopbaanForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(Naar(scherm, cNT2));
    // The answer for the input window is set before the action opens it. The typed 38.5 is stored
    // as 38.5 x 10000 = 385000.
    Modaldialogs::OnModalWindow<TFloatInputBoxDlg>([](TFloatInputBoxDlg& d) {
        d.SetValue(38.5);
        d.bOKClick();
    });
    scherm->AWijzigIG->trigger();
    // Currencies are stored in units of 1/10000.
    EXPECT_EQ(Value(S("SELECT VL_INSCHRIJVINGSGELD FROM VWOLOOPBAAN WHERE VL_ID = %1").arg(cNT2)).toLongLong(), 385000);
    EXPECT_EQ(scherm->CDSLoopbaan()->FieldByName(S("VL_ID"))->AsInteger(), cNT2);

    // Kums is present ("X") on 14 September and absent ("A") on 7
    // September and on a lesson that lapses: three hours are 3.6 periods.
    Exec(S("INSERT INTO VWOPARTICIPATIE (VWP_ID, VWP_LES_FK, VWP_LEERLING_FK, VWP_CODE_FK) VALUES "
           "(95391, 7706, %1, 99661)").arg(cKums));
    ASSERT_TRUE(scherm->AHerbereken->isEnabled());
    scherm->AHerbereken->trigger();
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("; ")).toStdString();
    // Three hours are 180 minutes, and 180 / 50 gives 3.6 periods. One lesson attended and one
    // missed make 3.6 each; had the lapsing lesson counted as well, the absence would have been
    // 7.2.
    EXPECT_EQ(Rows(S("SELECT VL_GEVOLGDELESTIJDEN1, VL_ONGEWETTIGDAFWEZIG1, VL_GEWETTIGDAFWEZIG1, VL_GEVOLGDELESTIJDEN2 "
                     "FROM VWOLOOPBAAN WHERE VL_ID = %1")
                       .arg(cNT2)),
              QStringList{S("3.6|3.6|0|0")});
    EXPECT_EQ(scherm->CDSLoopbaan()->FieldByName(S("VL_ID"))->AsInteger(), cNT2);
    // Only with the change right and on the own school.
    scherm->SetRightsMask(TQumoDBForm::RightRead | TQumoDBForm::RightInsert);
    // Read and insert rights together are not enough: without the change right the recount is
    // switched off.
    scherm->UpdateActies();
    EXPECT_FALSE(scherm->AHerbereken->isEnabled());
}

// Exports both prints to PDF and searches their text. The leave print also marks the enrolment,
// and it is refused for a module variant that gives no right to leave.
TEST_F(VwoloopbaanschermTest, BothPrintsRenderTheLineAndTheLeavePrintMarksTheEnrolment)
{
    TVWOLoopbaanForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(Naar(scherm, cNT2));
    QTemporaryDir dir;
    QStringList params;
    // Catches the parameters with which a print starts. The handler refers to a local variable, so
    // it is taken off again before the test ends.
    scherm->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    const QString fiche = dir.filePath(S("fiche.pdf"));
    scherm->ReportExport(S("Fiche"), S("PDF"), fiche, false);
    EXPECT_TRUE(params.contains(S("LL_ID=%1").arg(cKums))) << params.join(u',').toStdString();
    // The ids must be those of the current line: class 7703, module variant 97403 and enrolment
    // 97411.
    for (const char* p : {"IsVorming=0", "IS_ID=7701", "IsSemester=0", "#COPIES=1", "VWK_ID=7703", "IMV_ID=97403",
                          "VWI_ID=97411"})
        EXPECT_TRUE(params.contains(S(p))) << p;
    const QString tekst = Pdftext::Text(fiche);
    for (const char* verwacht : {"Fiche loopbaan", "Nederlands tweede taal A1 breakthrough", "NT2-A1-MA", "CVO Zonnedal"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();

    const QString verlof = dir.filePath(S("verlof.pdf"));
    scherm->ReportExport(S("Betaald educatief/vormings verlof"), S("PDF"), verlof, false);
    const QString verlofTekst = Pdftext::Text(verlof);
    EXPECT_TRUE(verlofTekst.contains(S("Attest betaald educatief verlof"))) << verlofTekst.toStdString();
    EXPECT_TRUE(verlofTekst.contains(S("Nederlands tweede taal richtgraad 1")));
    // The mask keeps a single bit of the flags, so the value is 2048 when the print has marked the
    // enrolment and 0 when it has not.
    EXPECT_EQ(Value(S("SELECT VWI_FLAGS & 2048 FROM VWOINSCHRIJVING WHERE VWI_ID = 97411")).toInt(), 2048);

    // A module variant without educational leave stops the print.
    Exec(S("UPDATE VWOINGMODULEVARIANT SET IMV_FLAGS = 4 WHERE IMV_ID = 97404"));
    // The mark of the first print is wiped, so that the 0 checked at the end shows that a refused
    // print sets nothing.
    Exec(S("UPDATE VWOINSCHRIJVING SET VWI_FLAGS = 0 WHERE VWI_ID = 97411"));
    scherm->CDSLoopbaan()->Close();
    scherm->CDSLoopbaan()->Open();
    ASSERT_TRUE(Naar(scherm, cSpaans));
    FDialogs.Clear();
    // Run through RunAction, after which the refusal can be read as a message in FDialogs.
    Qumodlg::RunAction([&] { scherm->ReportExport(S("Betaald educatief/vormings verlof"), S("PDF"), dir.filePath(S("x.pdf")), false); });
    EXPECT_EQ(FDialogs.Last().Text, S("Voor deze modulevariant kan geen educatief verlof verkregen worden"));
    EXPECT_EQ(Value(S("SELECT VWI_FLAGS FROM VWOINSCHRIJVING WHERE VWI_ID = 97411")).toInt(), 0);
    scherm->OnGetPrintParams = nullptr;
    FDialogs.Clear();
}

TEST_F(VwoloopbaanschermTest, ThePreferencePageKeepsTheDefaultsOfTheCareerManager)
{
    TVWOLoopbaanForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    Vwocursisttabtest::ControleerVoorkeurenPagina<TVWOLoopbaanPrefsFrame>(scherm);
}

// Writes through the providers under a login kept to Zonnedal, first to the career lines and then
// to the attendance, to show that the server itself guards the centre.
TEST_F(VwoloopbaanschermTest, TheServerRefusesChangesToALineOfAnotherCentre)
{
    const auto verbinding = Vwocursisttabtest::LoginZonnedal(
        FServer, {{S("TVWOLoopbaanForm"), 15}, {S("TVWOLoopbaanParticipatiesForm"), 15}}, 95391);
    const struct
    {
        int Loopbaan;
        // The same login changes the NT2 line without trouble, so the refusal of the first row
        // comes from the centre of the line and not from missing rights on the form.
        bool Geweigerd;
    } cases[] = {{cHeuvelland, true}, {cNT2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Loopbaan);
        // A fresh dataset for each row, so that nothing of a refused edit is carried into the
        // next. Its parameter has to be set before it is opened.
        TQumoClientDataSet lijnen(S("DSPVWOLoopbaan"), verbinding);
        lijnen.ParamByName(S("LL_ID"))->SetValue(cKums);
        lijnen.Open();
        ASSERT_TRUE(lijnen.Locate(S("VL_ID"), c.Loopbaan));
        lijnen.Edit();
        lijnen.FieldByName(S("VL_VRIJVELD1"))->SetAsString(S("Gewijzigd"));
        if (c.Geweigerd) {
            EXPECT_ANY_THROW(lijnen.Post());
            lijnen.Cancel();
        } else {
            EXPECT_NO_THROW(lijnen.Post());
        }
        // COALESCE turns a missing value into an empty text, so a line that was left alone reads
        // as empty and a changed one as the new text.
        EXPECT_EQ(Value(S("SELECT COALESCE(VL_VRIJVELD1, '') FROM VWOLOOPBAAN WHERE VL_ID = %1").arg(c.Loopbaan)).toString(),
                  c.Geweigerd ? QString() : S("Gewijzigd"));
    }
    // An attendance on a lesson of the other centre's class is refused too.
    Exec(S("INSERT INTO VWOLESMOMENT (VWL_ID, VWL_KLAS_FK, VWL_INGMODULEVARIANT_FK, VWL_DATUM, VWL_VANUUR, VWL_TOTUUR, "
           "VWL_FLAGS) VALUES (95391, 95301, 95301, '2026-09-16T00:00:00.000', '2026-09-16T18:00:00.000', "
           "'2026-09-16T21:00:00.000', 0)"));
    TQumoClientDataSet participaties(S("DSPVWOLoopbaanParticipatie"), verbinding);
    participaties.ParamByName(S("VL_ID"))->SetValue(cHeuvelland);
    participaties.ParamByName(S("LL_ID"))->SetValue(cKums);
    participaties.Open();
    participaties.Append();
    participaties.FieldByName(S("VWP_LES_FK"))->SetAsInteger(95391);
    participaties.FieldByName(S("VWP_LEERLING_FK"))->SetAsInteger(cKums);
    participaties.FieldByName(S("VWP_CODE_FK"))->SetAsInteger(cCodeA);
    EXPECT_ANY_THROW(participaties.Post());
    participaties.Cancel();
    // The lesson was added just before, so no attendance on it may exist once the post has been
    // refused.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOPARTICIPATIE WHERE VWP_LES_FK = 95391")).toInt(), 0);
}

// --- the attendance list of a career line

class VwoloopbaanparticipatiesTest : public VwoloopbaanschermTest
{
protected:
    // Goes to a career line and follows the link to its attendance list. It uses EXPECT because
    // the ASSERT macros can only be used in functions without a return value; callers check the
    // returned pointer themselves.
    TVWOLoopbaanParticipatiesForm* OpenParticipaties(TVWOLoopbaanForm* scherm, int vl)
    {
        scherm->CDSLoopbaan()->SetFiltered(false);
        EXPECT_TRUE(Naar(scherm, vl));
        TQumoForm* form = nullptr;
        Qumodlg::RunAction([&] { form = scherm->OpenFormLink(S("Participaties")); });
        // The cast gives null both when no form was opened and when it is of another type. The
        // failure text then shows the messages that appeared meanwhile.
        auto* lijst = dynamic_cast<TVWOLoopbaanParticipatiesForm*>(form);
        EXPECT_NE(lijst, nullptr) << FDialogs.Texts().join(S("; ")).toStdString();
        return lijst;
    }

    // Reads the stored attendance as "lesson|code" in the order of the lessons. Limiting it to the
    // six known lessons keeps other attendance of Kums out of the expectations.
    QStringList Codes()
    {
        return Rows(S("SELECT VWP_LES_FK, VWP_CODE_FK FROM VWOPARTICIPATIE WHERE VWP_LEERLING_FK = %1 "
                      "AND VWP_LES_FK IN (7705, 7706, 95301, 95302, 95303, 95304) ORDER BY VWP_LES_FK")
                        .arg(cKums));
    }
};

// Compares the list with the stored lessons and codes, and then tries the actions on one lesson
// that lapses and on one that takes place.
TEST_F(VwoloopbaanparticipatiesTest, TheTabListsTheLessonsOfTheClassWithTheParticipantsCodes)
{
    TVWOLoopbaanForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    TVWOLoopbaanParticipatiesForm* lijst = OpenParticipaties(scherm, cNT2);
    ASSERT_NE(lijst, nullptr);
    EXPECT_EQ(lijst->Caption(), S("VWO: Loopbaan participaties"));
    QStringList rijen;
    TDataSet* ds = lijst->CDSLijst();
    for (ds->First(); !ds->Eof(); ds->Next())
        rijen << S("%1|%2|%3").arg(ds->FieldByName(S("VWL_ID"))->AsString(), ds->FieldByName(S("VAC_CODE"))->AsString(),
                                   ds->FieldByName(S("VWL_VERVALT"))->AsString());
    // Only the first six rows are compared. Each reads as lesson, code and whether it lapses:
    // 95302 has both a code and a plus, 95304 a plus without a code.
    EXPECT_EQ(rijen.mid(0, 6), (QStringList{S("7705|A|-"), S("7706||-"), S("95301||-"), S("95302|A|+"), S("95303||-"),
                                            S("95304||+")}));
    EXPECT_TRUE(lijst->CanEditParticipaties());
    // A lesson that lapses cannot get a code; a double click says why.
    ASSERT_TRUE(ds->Locate(S("VWL_ID"), 95302));
    // On a lesson that lapses, setting a code is blocked while removing an existing one stays
    // possible.
    EXPECT_FALSE(lijst->AWijzig->isEnabled());
    EXPECT_TRUE(lijst->AVerwijder->isEnabled());
    lijst->DubbelKlik();
    EXPECT_EQ(FDialogs.Last().Text, S("Les is afgelast of valt niet tussen begin en einddatum van de loopbaan"));
    FDialogs.Clear();
    // A code for one lesson.
    ASSERT_TRUE(ds->Locate(S("VWL_ID"), 7706));
    ASSERT_TRUE(lijst->AWijzig->isEnabled());
    // Prepared before the action opens the dialog: it puts the cursor on code "V" and confirms,
    // which stores code 99664 for the lesson.
    Modaldialogs::OnModal<TSelectAfwezigParticipatieForm>([](TSelectAfwezigParticipatieForm& d) {
        d.Grid()->DataSource()->DataSet()->Locate(S("VAC_CODE"), S("V"));
        d.findChild<QPushButton*>(S("BOK"))->click();
    });
    lijst->AWijzig->trigger();
    EXPECT_TRUE(Codes().contains(S("7706|99664"))) << Codes().join(u',').toStdString();
    // The stored attendance went meanwhile.
    ASSERT_TRUE(ds->Locate(S("VWL_ID"), 7706));
    Exec(S("DELETE FROM VWOPARTICIPATIE WHERE VWP_LES_FK = 7706"));
    // The list was not read again after the deletion, so it still shows the code and offers to
    // remove it; the missing row is noticed only on execution.
    lijst->AVerwijder->trigger();
    EXPECT_EQ(FDialogs.Last().Text, S("VWO Participatie niet gevonden"));
    FDialogs.Clear();
}

// The arguments are the first and last day, the code to replace and the new code, with -1 for no
// code on either side. Three calls in a row work on the same lessons, so each result is the start
// of the next.
TEST_F(VwoloopbaanparticipatiesTest, APeriodChangeFillsAndDeletesWithinTheCareerAndThePeriod)
{
    TVWOLoopbaanForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    TVWOLoopbaanParticipatiesForm* lijst = OpenParticipaties(scherm, cNT2);
    ASSERT_NE(lijst, nullptr);
    // None to "A" from 14 September to 10 October: the lessons without a code,
    // not the one that lapses (12 October lies outside the period).
    lijst->VoerPeriodeUit(QDate(2026, 9, 14), QDate(2026, 10, 10), -1, cCodeA);
    // Three codes are new, on 14 September, 21 September and 5 October. Lesson 7705 of 7 September
    // lies before the period and 95302 had its "A" already.
    EXPECT_EQ(Codes(), (QStringList{S("7705|99663"), S("7706|99663"), S("95301|99663"), S("95302|99663"),
                                    S("95303|99663")}));
    // Whole career: the lapsing 12 October stays without a code.
    lijst->VoerPeriodeUit(QDate(2026, 9, 1), QDate(2027, 6, 30), -1, cCodeA);
    EXPECT_FALSE(Codes().join(u',').contains(S("95304|")));
    // "A" to none deletes, also on a lesson that lapses.
    lijst->VoerPeriodeUit(QDate(2026, 9, 20), QDate(2026, 9, 30), cCodeA, -1);
    // The period of 20 to 30 September holds the lessons of 21 and 28 September, so 95301 and
    // 95302 lose their code and the three others keep it.
    EXPECT_EQ(Codes(), (QStringList{S("7705|99663"), S("7706|99663"), S("95303|99663")}));
}

// Offers four periods to one dialog and compares the message and the result. The accepted period
// comes last, so the refused ones before it can all expect a result of 0.
TEST_F(VwoloopbaanparticipatiesTest, ThePeriodDialogRefusesMissingReversedAndCrossYearDates)
{
    TWijzigAanwezigPeriodeLoopbaanForm dialoog;
    EXPECT_EQ(dialoog.windowTitle(), S("Aanwezigheidscode periode wijzigen"));
    const struct
    {
        // The third period runs only from 20 June to 5 September 2026, but it passes the change of
        // school year; the last one is far longer and stays within 2026-2027.
        QDate Van, Tot;
        const char* Boodschap;
    } cases[] = {
        {QDate(), QDate(2027, 1, 1), "Datums zijn verplicht"},
        {QDate(2026, 10, 5), QDate(2026, 10, 1), "Participaties tot moet na participaties van liggen"},
        {QDate(2026, 6, 20), QDate(2026, 9, 5), "Datum van en tot moeten in hetzelfde schooljaar vallen"},
        {QDate(2026, 9, 1), QDate(2027, 6, 30), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Boodschap);
        FDialogs.Clear();
        dialoog.Van()->SetDate(c.Van);
        dialoog.Tot()->SetDate(c.Tot);
        dialoog.findChild<QPushButton*>(S("BOK"))->click();
        EXPECT_EQ(FDialogs.Count() > 0 ? FDialogs.Last().Text : QString(), S(c.Boodschap));
        // The first character of an empty text is the closing zero, which counts as false: no
        // message expected means that the dialog must be accepted.
        EXPECT_EQ(dialoog.result(), *c.Boodschap ? 0 : int(QDialog::Accepted));
    }
}

// Opens the list on a line of the own centre and then moves the career screen to the line of the
// other one, with the list still open.
TEST_F(VwoloopbaanparticipatiesTest, AnotherCentresLineIsReadOnlyAndSaysSoOnADoubleClick)
{
    TVWOLoopbaanForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    TVWOLoopbaanParticipatiesForm* lijst = OpenParticipaties(scherm, cNT2);
    ASSERT_NE(lijst, nullptr);
    // The list follows the current line of the screen it was opened from, so moving there is
    // enough to take away the right to edit.
    ASSERT_TRUE(Naar(scherm, cHeuvelland));
    EXPECT_FALSE(lijst->CanEditParticipaties());
    lijst->UpdateActies();
    EXPECT_FALSE(lijst->AWijzig->isEnabled());
    EXPECT_FALSE(lijst->APeriode->isEnabled());
    Exec(S("INSERT INTO VWOLESMOMENT (VWL_ID, VWL_KLAS_FK, VWL_INGMODULEVARIANT_FK, VWL_DATUM, VWL_VANUUR, VWL_TOTUUR, "
           "VWL_FLAGS) VALUES (95391, 95301, 95301, '2026-09-16T00:00:00.000', '2026-09-16T18:00:00.000', "
           "'2026-09-16T21:00:00.000', 0)"));
    // The lesson was added while the list was open, so the list has to be read again before there
    // is a row to double click.
    lijst->CDSLijst()->Close();
    lijst->CDSLijst()->Open();
    FDialogs.Clear();
    lijst->DubbelKlik();
    EXPECT_EQ(FDialogs.Last().Text, S("Participaties behoren niet tot een loopbaan van de bovenliggende instelling"));
    FDialogs.Clear();
}

} // namespace

namespace {

// Prints the list of the NT2 line and looks for its id, for the code "A" and for the plus of a
// lesson that lapses, all of which come from the rows set up by the fixture and the demo data.
TEST_F(VwoloopbaanparticipatiesTest, TheAttendanceListPrintsTheLessonsOfTheLine)
{
    TVWOLoopbaanForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    TVWOLoopbaanParticipatiesForm* lijst = OpenParticipaties(scherm, cNT2);
    ASSERT_NE(lijst, nullptr);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("participaties.pdf"));
    lijst->ReportExport(S("Participatielijst Leerling"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("Participatielijst loopbaan 97411"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Code A"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Vervalt +"))) << tekst.toStdString();
}

} // namespace

namespace {

// Changes the result of a withdrawn line twice, once answering no and once yes, and checks in the
// database that only the second answer stores it.
TEST_F(VwoloopbaanschermTest, AWithdrawnLinesResultChangesOnlyWhenTheUserConfirms)
{
    Exec(S("INSERT INTO VWOPARAMS (VWA_ID, VWA_TYPE, VWA_CODE, VWA_OMSCHRIJVING) VALUES "
           "(95392, 'VWPS', 'UITGESCHREVEN', 'Uitgeschreven')"));
    // A line without a stop date passes the default hide condition on that point, so the line can
    // still be found on the screen.
    Exec(S("UPDATE VWOLOOPBAAN SET VL_PLAATSINGSSTATUS_FK = 95392, VL_STOPZETTINGSDATUM = NULL WHERE VL_ID = %1")
             .arg(cGestopt));
    TVWOLoopbaanForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    const auto zet = [](TDataSet& ds) {
        ds.FieldByName(S("VL_EVALUATIERESULTAAT_FK"))->SetAsInteger(cGeslaagd);
        ds.FieldByName(S("VL_EVALUATIERESULTAATDATUM"))->SetAsDate(QDate(2025, 10, 1));
    };
    // No comes first: the line must still be without a result when that round checks for -1. After
    // a yes the result would already be stored.
    for (const TModalResult antwoord : {mrNo, mrYes}) {
        SCOPED_TRACE(int(antwoord));
        ASSERT_TRUE(Naar(scherm, cGestopt));
        FDialogs.ExpectQuestion(antwoord, S("Indien je het evaluatieresultaat en/ of datum wijzigt"));
        // The steps of Bewaar are written out here, because that helper clears the dialogs and the
        // caption and buttons of the question could no longer be read.
        scherm->EditRecord();
        zet(*scherm->CDSLoopbaan());
        scherm->PostRecord();
        EXPECT_EQ(FDialogs.Last().Caption, S("Wijziging evaluatieresultaat"));
        EXPECT_EQ(FDialogs.Last().Buttons, (QStringList{S("Ja"), S("Nee")}));
        FDialogs.Clear();
        // Here -1 stands for a line that has no result.
        EXPECT_EQ(Value(S("SELECT COALESCE(VL_EVALUATIERESULTAAT_FK, -1) FROM VWOLOOPBAAN WHERE VL_ID = %1").arg(cGestopt))
                      .toInt(),
                  antwoord == mrYes ? cGeslaagd : -1);
    }
}

// Asks the grid for the font of three lines while the work date lies in 2025-2026, so the
// expectations do not change with the day on which the test runs.
TEST_F(VwoloopbaanschermTest, TheRowsOfTheCurrentPeriodAreBoldAndWithdrawnOnesItalic)
{
    TVWOLoopbaanForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    scherm->CDSLoopbaan()->SetFiltered(false);
    // The work date in the year before, on which both lines of 2025-2026 run.
    Adminprefs::WerkDatum() = QDateTime(QDate(2025, 10, 1), QTime());
    TQumoDBgrid* grid = scherm->Grid();
    // Looks up the grid row of a line by its id and asks the model's font handler for it. An
    // invalid value means no special font, and it is also what comes back when no row has that id.
    const auto font = [&](int vl) {
        for (int rij = 0; rij < grid->Model().rowCount(); ++rij)
            if (grid->Model().RowValues(rij) && TGridRow(scherm->CDSLoopbaan(), rij, grid->Model().RowValues(rij)).Value(S("VL_ID")).toInt() == vl)
                return grid->Model().OnGetRowFont(TGridRow(scherm->CDSLoopbaan(), rij, grid->Model().RowValues(rij)));
        return QVariant();
    };
    // The withdrawn NT2 line of 2025-2026 runs on the work date: bold and italic.
    const QFont gestopt = font(cGestopt).value<QFont>();
    EXPECT_TRUE(gestopt.bold());
    EXPECT_TRUE(gestopt.italic());
    const QFont hvn = font(cHVN).value<QFont>();
    EXPECT_TRUE(hvn.bold());
    EXPECT_FALSE(hvn.italic());
    // The NT2 line of 2026-2027 does not run on 1 October 2025 and is not withdrawn, so it gets no
    // font of its own.
    EXPECT_FALSE(font(cNT2).isValid());
}

} // namespace
