// The contracts of the older module on the demo school's centre (CVO
// Zonnedal), opened as the older participant list's link
// "Stages/Contracten" on Sofie Aydin, who does a spring internship in the
// bakery's bookkeeping besides her autumn contract: the department's code checks in their order, a company's codes
// and projects, the administrative groups of the contract's period, the
// timetable copy, the joint-committee list, the mentor, the staff limits,
// the e-mail check, the free-field captions, a new contract and the print.

#include "Cursoudemoduletest.h"
#include "Dlgkopieerstageuurrooster.h"
#include "Frmcursiststage.h"
#include "Frmselbegeleider.h"
#include "Frmselectparam.h"
#include "rtl/Literal.h"

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Mainform.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>

namespace {

// Used both as LL_ID to find the participant in the list and as the IU_ID the group list must then
// ask for. In these rows a participant and the enrolment share one number, as they do for cAydin.
constexpr int cProost = 97416;
// A key of LEERLINGCONTRACT. cBakkerij below has the same number but is a company's key, so the
// two must not be swapped or merged.
constexpr int cHerfst = 99601;  // her autumn contract
// Her spring contract, the row Open() leaves the cursor on. The SQL in the tests reads it back by
// this LC_ID.
constexpr int cContract = 96900;
constexpr int cBakkerij = 99601;
constexpr int cDrukkerij = 99602;
constexpr int cNT2 = 95701;     // administrative groups of her curricula
constexpr int cBoekhouden = 95702;

// Adds to the shared fixture a way to reach the contract screen on a known row, and two helpers
// that turn a data set into a list of ids. The tests change the contract through its data set or
// the form's buttons, and several then read the table with SQL to tell a stored value from one
// merely shown.
class CurscontractenTest : public TCursoudemoduleTest
{
protected:
    CurscontractenTest() : TCursoudemoduleTest("CurscontractenTest") {}

    // The institution list on the centre, its participant list on Aydin
    // and the list's link "Stages/Contracten".
    TCursistStageForm* Open()
    {
        // The base class name is required: this Open() hides the base's template of the same name.
        // A null result is passed on, so a caller must assert on it before using the form.
        auto* result = TCursoudemoduleTest::Open<TCursistStageForm>("Stages/Contracten");
        if (result) {
            // An EXPECT, because an ASSERT cannot be used in a function that returns a value. If
            // the row is missing, the test is marked failed but goes on with whatever row is
            // current.
            EXPECT_TRUE(result->CDSContract()->Locate(S("LC_ID"), cContract));
        }
        return result;
    }

    // Gives the ids in the data set's own order, so a comparison with a list also checks the
    // sorting. It walks the cursor to the end: a caller that needs a certain row afterwards has to
    // locate it again.
    static QList<int> Ids(TDataSet& dataSet, const char* field)
    {
        QList<int> ids;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            ids << dataSet.FieldByName(S(field))->AsInteger();
        return ids;
    }

    // The distinct ids, ascending.
    static QList<int> Verschillend(TDataSet& dataSet, const char* field)
    {
        // Sorting comes first because std::unique drops only neighbouring duplicates: 95702,
        // 95701, 95702 becomes 95701, 95702, 95702 and then 95701, 95702.
        QList<int> ids = Ids(dataSet, field);
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        return ids;
    }
};

// Checks the looked-up texts of the spring contract, then shifts its period and reads the group
// list after each shift. The list has to follow the dates while they are still being edited,
// without a save.
TEST_F(CurscontractenTest, TheListsLinkOpensTheEnrolmentsContractsWithTheirGroupOfThePeriod)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Curs Cursist Contract"));
    EXPECT_EQ(form->TabCaption(), S("Contract"));
    TQumoClientDataSet* ds = form->CDSContract();
    ASSERT_TRUE(ds->Active());
    EXPECT_EQ(ds->FieldByName(S("LC_BEDRIJF"))->AsString(), S("Bakkerij Zonnedal"));
    EXPECT_EQ(ds->FieldByName(S("LC_ADMGROEP"))->AsString(), S("804120"));
    EXPECT_EQ(ds->FieldByName(S("LC_ADMGROEP_FK"))->DisplayLabel(), S("Adm. groep"));
    EXPECT_EQ(ds->FieldByName(S("LC_PARITAIRCOMITEE"))->DisplayLabel(), S("Paritair comitée"));

    // Spring: the groups of her two spring curricula.
    TQumoClientDataSet* groepen = form->CDSAdmGroepen();
    ASSERT_TRUE(groepen->Active());
    EXPECT_EQ(Verschillend(*groepen, "AG_ID"), (QList<int>{cNT2, cBoekhouden}));
    // December: only the NT2 curriculum still runs; October: both autumn
    // curricula; a summer: none; without an end: every curriculum's group.
    const int alle = Value(S("SELECT COUNT(*) FROM CURRICULUM WHERE CU_INUIT_FK = %1 AND CU_ADMGROEP_FK IS NOT NULL")
                               .arg(cAydin))
                         .toInt();
    // Groepen holds the distinct groups and Rijen the rows. They differ because the list has a row
    // per curriculum: without an end date two groups come back in as many rows as she has
    // curricula with a group. A null Tot means no end date.
    const struct
    {
        const char* Van;
        const char* Tot;
        QList<int> Groepen;
        int Rijen;
    } cases[] = {
        {"2026-12-01", "2026-12-20", {cNT2}, 1},
        {"2026-10-01", "2026-10-31", {cNT2, cBoekhouden}, 2},
        {"2026-06-01", "2026-08-31", {}, 0},
        {"2027-03-01", nullptr, {cNT2, cBoekhouden}, alle},
    };
    for (const auto& c : cases) {
        // Both dates are set before anything is compared, since after the first one the row still
        // has its stored end. The Cancel at the end of the round puts the stored period back, so
        // no case builds on the one before.
        ds->Edit();
        ds->FieldByName(S("LC_VAN"))->SetAsDate(QDate::fromString(S(c.Van), Qt::ISODate));
        if (c.Tot)
            ds->FieldByName(S("LC_TOT"))->SetAsDate(QDate::fromString(S(c.Tot), Qt::ISODate));
        else
            ds->FieldByName(S("LC_TOT"))->Clear();
        EXPECT_EQ(Verschillend(*groepen, "AG_ID"), c.Groepen) << c.Van;
        EXPECT_EQ(groepen->RecordCount(), c.Rijen) << c.Van;
        ds->Cancel();
    }
}

// Takes the way through the main window's menu instead of Open(), so that the list stays at hand
// and can be moved to another participant while the contract screen is open.
TEST_F(CurscontractenTest, FromTheMenuTheListOpensTheContractsOfTheParticipantItShows)
{
    TQumoMainForm main;
    main.SetConnection(FServer.Connection());
    main.ConstructMenu(FormManager().CreateMenuItems());
    QAction* entry = main.FindScreenAction(TBrowseCursistenOoitInSchoolForm::StaticClassName());
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    // The cast gives null for a screen of another class as well as for no screen, so the assert
    // below also checks which screen the menu entry opened.
    auto* lijst = dynamic_cast<TBrowseCursistenOoitInSchoolForm*>(main.GetCurrentForm());
    ASSERT_NE(lijst, nullptr);
    auto* instellingen = dynamic_cast<TBrowseCursInstellingForm*>(lijst->GetMasterBrowserForm());
    ASSERT_NE(instellingen, nullptr);
    // The institution is chosen before the participant, because the list is a detail of the
    // institution screen and shows the participants of its current row.
    ASSERT_TRUE(instellingen->CDSBrowse()->Locate(S("IS_ID"), cCentrum));
    ASSERT_TRUE(lijst->CDSBrowse()->Locate(S("LL_ID"), cAydin));
    TQumoForm* geopend = nullptr;
    // The pointer starts as null, so a link that opens nothing is caught by the assert after the
    // cast.
    Qumodlg::RunAction([&] { geopend = lijst->OpenFormLink(S("Stages/Contracten")); });
    auto* form = dynamic_cast<TCursistStageForm*>(geopend);
    ASSERT_NE(form, nullptr);
    // Her contracts by their start, the spring one with three supervisors.
    EXPECT_EQ(Ids(*form->CDSContract(), "LC_ID"), (QList<int>{cHerfst, cContract}));
    // Needed again because Ids() has moved the cursor past the last contract.
    ASSERT_TRUE(form->CDSContract()->Locate(S("LC_ID"), cContract));
    EXPECT_EQ(form->CDSContract()->FieldByName(S("LC_BEGELEIDER3"))->AsString(), S("Lotte Verhaege"));

    // Another participant in the list: his contracts (none) and his groups.
    ASSERT_TRUE(lijst->CDSBrowse()->Locate(S("LL_ID"), cProost));
    // The screen is not reopened here: moving the list's cursor alone must make the open screen
    // read the other participant's contracts and groups.
    EXPECT_TRUE(form->CDSContract()->IsEmpty());
    EXPECT_EQ(form->CDSAdmGroepen()->ParamByName(S("IU_ID"))->Value().toInt(), cProost);
}

TEST_F(CurscontractenTest, TheDepartmentCodesAreCheckedInTheirOrderBeforeSaving)
{
    // The cases with RSZ code 011 look this row up through Code().
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (96900, 'RSZK', '011', 'Arbeiders')"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ds = form->CDSContract();
    const QString eerste = S("Indien paritair comitée of RSZ kengetal ingevuld is, moet NACE code 00000 zijn");
    const QString tweede =
        S("Indien paritair comitée niet gekend of 999 en RSZ kengetal is 000, mag de NACE code niet 00000 zijn.");
    // The first rule refuses a NACE code other than 00000 once a committee or an RSZ code is
    // filled in; the second refuses 00000 when neither is. Committee 999 counts as filled in for
    // the first and as unknown for the second, so with RSZ 000 it is refused with 47110 and with
    // 00000, each time with another message. Two spaces count as empty.
    const struct
    {
        const char* Nace;
        const char* Paritair;
        const char* Rsz;
        QString Fout;
    } cases[] = {
        {"47110", "", "000", QString()},
        {"47110", "112", "000", eerste},
        {"47110", "999", "000", eerste},
        {"47110", "", "011", eerste},
        {"00000", "", "000", tweede},
        {"00000", "  ", "000", tweede},
        {"00000", "999", "000", tweede},
        {"00000", "112", "000", QString()},
        {"00000", "", "011", QString()},
    };
    for (const auto& c : cases) {
        // An accepted case is really saved, so the next one starts from its values. That does no
        // harm because each round sets all three fields.
        ds->Edit();
        ds->FieldByName(S("LC_NACE_FKP"))->SetAsLargeInt(Code("NACE", c.Nace));
        ds->FieldByName(S("LC_PARITAIRCOMITEE"))->SetAsString(S(c.Paritair));
        ds->FieldByName(S("LC_RSZKENGETAL_FKP"))->SetAsLargeInt(Code("RSZK", c.Rsz));
        // An empty text stands for a post that went through, so one comparison covers both the
        // accepted and the refused cases.
        EXPECT_EQ(Fout([&] { ds->Post(); }), c.Fout) << c.Nace << "/" << c.Paritair << "/" << c.Rsz;
        if (c.Fout.isEmpty()) {
            EXPECT_EQ(Value(S("SELECT LC_NACE_FKP FROM LEERLINGCONTRACT WHERE LC_ID = %1").arg(cContract)).toLongLong(),
                      Code("NACE", c.Nace));
        } else {
            // A refused row stays as typed.
            EXPECT_EQ(ds->State(), dsEdit);
            EXPECT_EQ(ds->FieldByName(S("LC_PARITAIRCOMITEE"))->AsString(), S(c.Paritair));
            ds->Cancel();
        }
    }
}

TEST_F(CurscontractenTest, ACompanyGivesItsCodesOverTypedOnesAndOnlyItsProjects)
{
    // One project for the bakery and two for the printer, so that a filter on the printer must
    // leave out a row and still keep more than one.
    Exec(S("INSERT INTO PROJECT (PJ_ID, PJ_INSTELLING_FK, PJ_BEDRIJF_FK, PJ_OMSCHRIJVING) VALUES "
           "(96900, 7701, 99601, 'Broodafdeling'), (96901, 7701, 99602, 'Zetterij'), (96902, 7701, 99602, 'Binderij')"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ds = form->CDSContract();
    TQumoClientDataSet* projecten = form->CDSProjecten();
    const int alle = int(Value(S("SELECT COUNT(*) FROM PROJECT WHERE PJ_INSTELLING_FK IS NULL OR PJ_INSTELLING_FK = 7701")).toInt());
    ds->Append();
    EXPECT_FALSE(projecten->Filtered());
    EXPECT_EQ(projecten->RecordCount(), alle);
    // The typed codes differ on purpose from the printer's own 112 and 00000. With equal values
    // the checks below could not tell whether the company's codes had replaced them.
    ds->FieldByName(S("LC_PARITAIRCOMITEE"))->SetAsString(S("118"));
    ds->FieldByName(S("LC_NACE_FKP"))->SetAsLargeInt(Code("NACE", "47110"));
    ds->FieldByName(S("LC_BEDRIJF_FK"))->SetAsInteger(cDrukkerij);
    EXPECT_EQ(ds->FieldByName(S("LC_PARITAIRCOMITEE"))->AsString(), S("112"));
    EXPECT_EQ(ds->FieldByName(S("LC_NACE_FKP"))->AsLargeInt(), Code("NACE", "00000"));
    EXPECT_EQ(ds->FieldByName(S("LC_RSZKENGETAL_FKP"))->AsLargeInt(), Code("RSZK", "000"));
    EXPECT_EQ(projecten->Filter(), S("(PJ_BEDRIJF_FK=%1)").arg(cDrukkerij));
    // The order counts here: Binderij (96902) comes before Zetterij (96901), so the projects are
    // sorted by description and not by id.
    EXPECT_EQ(Ids(*projecten, "PJ_ID"), (QList<int>{96902, 96901}));
    // No company: every project again.
    ds->FieldByName(S("LC_BEDRIJF_FK"))->Clear();
    EXPECT_FALSE(projecten->Filtered());
    ds->Cancel();

    // Editing lifts the filter a company left.
    ds->Edit();
    ds->FieldByName(S("LC_BEDRIJF_FK"))->SetAsInteger(cBakkerij);
    EXPECT_TRUE(projecten->Filtered());
    ds->Cancel();
    // The contract has a company of its own, yet the list is unfiltered after Edit. The filter
    // comes from a change of the company field, not from the value already stored in the row.
    ds->Edit();
    EXPECT_FALSE(projecten->Filtered());
    ds->Cancel();
}

TEST_F(CurscontractenTest, MondayIsCopiedToWednesdayAndFridayThroughTheCopyDialog)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ds = form->CDSContract();
    ds->Edit();
    // Monday's afternoon is emptied while Wednesday and Friday get a time there, so the copy must
    // also carry empty fields over. Tuesday's 13:30 is there to show that an unticked day is left
    // alone.
    ds->FieldByName(S("LC_ROOSTERMAVAN2"))->Clear();
    ds->FieldByName(S("LC_ROOSTERMATOT2"))->Clear();
    ds->FieldByName(S("LC_ROOSTERDIVAN2"))->SetAsString(S("13:30"));
    ds->FieldByName(S("LC_ROOSTERWOVAN2"))->SetAsString(S("14:00"));
    ds->FieldByName(S("LC_ROOSTERVRTOT2"))->SetAsString(S("17:00"));
    ds->Post();
    // Set up before the click, because the click does not return until the modal dialog is closed.
    // Days count from Monday as 1, so boxes 3 and 5 are Wednesday and Friday.
    Modaldialogs::OnModalWindow<TKopieerStageUurroosterForm>([](TKopieerStageUurroosterForm& dialog) {
        dialog.SetDag(1);
        dialog.Box(3)->setChecked(true);
        dialog.Box(5)->setChecked(true);
        dialog.BOK()->click();
    });
    form->findChild<QPushButton*>(S("BKopieren"))->click();
    // The row was saved just before, so it is the copy that puts it in edit. The copied times are
    // not stored until the Post further down.
    EXPECT_EQ(ds->State(), dsEdit);
    for (const char* dag : {"WO", "VR"}) {
        EXPECT_EQ(ds->FieldByName(S("LC_ROOSTER%1VAN1").arg(S(dag)))->AsString(), S("08:00")) << dag;
        EXPECT_EQ(ds->FieldByName(S("LC_ROOSTER%1TOT1").arg(S(dag)))->AsString(), S("12:00")) << dag;
        EXPECT_TRUE(ds->FieldByName(S("LC_ROOSTER%1VAN2").arg(S(dag)))->IsNull()) << dag;
        EXPECT_TRUE(ds->FieldByName(S("LC_ROOSTER%1TOT2").arg(S(dag)))->IsNull()) << dag;
    }
    // Tuesday keeps its own afternoon and Thursday stays empty, as neither was ticked.
    EXPECT_EQ(ds->FieldByName(S("LC_ROOSTERDIVAN2"))->AsString(), S("13:30"));
    EXPECT_TRUE(ds->FieldByName(S("LC_ROOSTERDOVAN1"))->IsNull());
    ds->Post();
    EXPECT_EQ(Value(S("SELECT LC_ROOSTERVRTOT1 FROM LEERLINGCONTRACT WHERE LC_ID = %1").arg(cContract)).toString(), S("12:00"));
    EXPECT_TRUE(Value(S("SELECT LC_ROOSTERWOVAN2 FROM LEERLINGCONTRACT WHERE LC_ID = %1").arg(cContract)).isNull());
}

TEST_F(CurscontractenTest, TheListWritesAnotherJointCommitteeAndTheMentorComesFromTheCompany)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ds = form->CDSContract();
    Modaldialogs::OnModalWindow<TSelectParameterForm>([](TSelectParameterForm& dialog) {
        // An ASSERT would leave the handler before the click below and the dialog would stay open;
        // with EXPECT the dialog is closed even when the code is missing.
        EXPECT_TRUE(dialog.CDSParam()->Locate(S("P_CODE"), S("118")));
        dialog.BOk()->click();
    });
    form->findChild<QPushButton*>(S("BLijst"))->click();
    EXPECT_EQ(ds->State(), dsEdit);
    EXPECT_EQ(ds->FieldByName(S("LC_PARITAIRCOMITEE"))->AsString(), S("118"));
    // Back to a browsed row, so that the dsEdit expected after the mentor dialog is the work of
    // that dialog and not left over from the committee.
    ds->Cancel();

    // The mentor: the company's five supervisors and its mentor, the
    // current one chosen; the user takes Tim Maes.
    QString voorgekozen;
    Modaldialogs::OnModalWindow<TSelectbegeleiderForm>([&voorgekozen](TSelectbegeleiderForm& dialog) {
        voorgekozen = dialog.SelectedBegeleider();
        // The numbering starts at 1: five supervisors come first and the company's mentor is the
        // sixth.
        EXPECT_EQ(dialog.GetBegeleider(6), S("Rita Maes"));
        dialog.SetSelectedBegeleider(S("Tim Maes"));
        dialog.BGereed()->click();
    });
    form->findChild<QToolButton*>(S("BLC_MENTOR"))->click();
    EXPECT_EQ(voorgekozen, S("Rita Maes"));
    EXPECT_EQ(ds->State(), dsEdit);
    // The dialog is given a name alone; the telephone number and mail address must come along from
    // the company's data for that person.
    EXPECT_EQ(ds->FieldByName(S("LC_MENTOR"))->AsString(), S("Tim Maes"));
    EXPECT_EQ(ds->FieldByName(S("LC_MENTORTEL"))->AsString(), S("0477 11 22 33"));
    EXPECT_EQ(ds->FieldByName(S("LC_MENTORMAIL"))->AsString(), S("tim@bakkerijzonnedal.be"));
    ds->Post();
    EXPECT_EQ(Value(S("SELECT LC_MENTOR FROM LEERLINGCONTRACT WHERE LC_ID = %1").arg(cContract)).toString(), S("Tim Maes"));

    // A company missing from the list is named.
    ds->Edit();
    // No company has this id. KiesMentor is called directly instead of through the button, so that
    // its error reaches Fout() as text.
    ds->FieldByName(S("LC_BEDRIJF_FK"))->SetAsInteger(424242);
    EXPECT_EQ(Fout([&] { form->KiesMentor(); }), S("Bedrijf met ID 424242 niet gevonden"));
    ds->Cancel();
}

TEST_F(CurscontractenTest, TheStaffSearchesLimitToCoordinatorsOrSupervisorsAndAnInvalidMailIsRefused)
{
    // Sofie Martens (3) is both; Pieter Coppens (4) coordinates, Ann Smets
    // (5) supervises, Bart De Wilde (2) neither.
    Exec(S("INSERT INTO DIENSTVERBAND (DV_ID, DV_PERSONEEL_FK, DV_SCHOOL_FK, DV_INSTELLING_FK, DV_VAN, DV_FLAGS) VALUES "
           "(96950, 4, 7701, 7701, '2020-09-01', 134217728), (96951, 5, 7701, 7701, '2020-09-01', 268435456), "
           "(96952, 2, 7701, 7701, '2020-09-01', 0)"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ds = form->CDSContract();
    TQumoClientDataSet* personeel = form->CDSPersoneel();
    // The argument is a bit number in DV_FLAGS: 134217728 is bit 27, the coordinators, and
    // 268435456 is bit 28, the supervisors. The person with flags 0 must be missing from both
    // results.
    form->SetFilterPersoneel(27);
    EXPECT_EQ(Verschillend(*personeel, "PS_ID"), (QList<int>{3, 4}));
    form->SetFilterPersoneel(28);
    EXPECT_EQ(Verschillend(*personeel, "PS_ID"), (QList<int>{3, 5}));
    ds->Edit();
    // The address is checked when the field is set, before any Post. What is compared is whether
    // there was an error, not its wording. An empty address is accepted, so the field can be
    // cleared.
    EXPECT_EQ(Fout([&] { ds->FieldByName(S("LC_BEGELEIDERMAIL2"))->SetAsString(S("tim@")); }).isEmpty(), false);
    EXPECT_EQ(Fout([&] { ds->FieldByName(S("LC_MENTORMAIL"))->SetAsString(S("rita@@bakkerij")); }).isEmpty(), false);
    EXPECT_EQ(Fout([&] { ds->FieldByName(S("LC_BEGELEIDERMAIL2"))->SetAsString(QString()); }), QString());
    ds->FieldByName(S("LC_BEGELEIDERMAIL2"))->SetAsString(S("tim.maes@bakkerijzonnedal.be"));
    ds->Post();
    // After a save the limit is lifted.
    EXPECT_EQ(form->FilterPersoneel(), 0);
    EXPECT_FALSE(personeel->Filtered());
    EXPECT_EQ(Verschillend(*personeel, "PS_ID"), (QList<int>{2, 3, 4, 5}));
    EXPECT_EQ(Value(S("SELECT LC_BEGELEIDERMAIL2 FROM LEERLINGCONTRACT WHERE LC_ID = %1").arg(cContract)).toString(),
              S("tim.maes@bakkerijzonnedal.be"));
}

TEST_F(CurscontractenTest, ANewContractTakesTheDefaultsAndNeedsAnAdministrativeGroup)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ds = form->CDSContract();
    ds->Append();
    EXPECT_EQ(ds->FieldByName(S("LC_INUIT_FK"))->AsInteger(), cAydin);
    EXPECT_EQ(ds->FieldByName(S("LC_VLAGGEN"))->AsInteger(), 0);
    EXPECT_EQ(ds->FieldByName(S("LC_NACE_FKP"))->AsLargeInt(), Code("NACE", "00000"));
    for (const char* veld : {"LC_SOORTCONTRACT_FKP", "LC_GEZONDHEIDSTOEZICHT_FKP", "LC_SOORTSTAGE_FKP",
                             "LC_PERMANENTEAANWEZIGHEID_FKP"})
        EXPECT_FALSE(ds->FieldByName(S(veld))->IsNull()) << veld;
    // The period has to be filled in for the group list to offer her two spring groups; the group
    // saved further down is one of them.
    ds->FieldByName(S("LC_VAN"))->SetAsDate(QDate(2027, 3, 1));
    ds->FieldByName(S("LC_TOT"))->SetAsDate(QDate(2027, 5, 31));
    ds->FieldByName(S("LC_BEDRIJF_FK"))->SetAsInteger(cDrukkerij);
    EXPECT_EQ(Verschillend(*form->CDSAdmGroepen(), "AG_ID"), (QList<int>{cNT2, cBoekhouden}));
    // The refusal for the missing group leaves the row in insert, so the same row can be completed
    // and posted again. The count of 1 at the end shows that the failed attempt stored nothing.
    EXPECT_ANY_THROW(ds->Post());
    EXPECT_EQ(ds->State(), dsInsert);
    ds->FieldByName(S("LC_ADMGROEP_FK"))->SetAsInteger(cBoekhouden);
    ds->Post();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGCONTRACT WHERE LC_INUIT_FK = %1 AND LC_ADMGROEP_FK = %2 "
                      "AND LC_VAN = '2027-03-01'")
                        .arg(cAydin)
                        .arg(cBoekhouden))
                  .toInt(),
              1);
}

TEST_F(CurscontractenTest, TheFreeFieldsTakeTheirCaptionsByLabelName)
{
    // Added before the form opens, since the captions are fetched while it opens. A parameter
    // belongs to the label whose name ends in its code: PARM2 goes to LPEVRIJPARM2, VRIJVELD1 to
    // LEVRIJVELD1.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (96901, 'LCVVC', 'PARM2', 'Vervoer')"));
    // Emptied first, so that the comparison below sees just the messages that opening the form
    // gives.
    FDialogs.Clear();
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // The demo's "VRIJPARAM1" ends no label's name: its box once.
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Kon het label niet vinden voor parameter \"VRIJPARAM1\"")});
    EXPECT_EQ(form->findChild<QLabel*>(S("LEVRIJVELD1"))->text(), S("Werkkledij"));
    EXPECT_EQ(form->findChild<QLabel*>(S("LPEVRIJPARM2"))->text(), S("Vervoer"));
    EXPECT_EQ(form->findChild<QLabel*>(S("LEVRIJVELD2"))->text(), S("Vrij veld &2"));

    // Changed in the table while the form is open; the button then has to read the parameters
    // again for the label to show the new text.
    Exec(S("UPDATE PARMTAB SET P_OMSCHRIJVING = 'Werkkledij en schoenen' WHERE P_TYPE = 'LCVVC' AND P_CODE = 'VRIJVELD1'"));
    FDialogs.Clear();
    auto* knop = form->findChild<QToolButton*>(S("BVernieuwBenamingen"));
    ASSERT_NE(knop, nullptr);
    EXPECT_EQ(knop->toolTip(), S("Benamingen vrije velden ophalen"));
    knop->click();
    EXPECT_EQ(form->findChild<QLabel*>(S("LEVRIJVELD1"))->text(), S("Werkkledij en schoenen"));
}

TEST_F(CurscontractenTest, WithoutAnInstitutionTheScreenRefusesToOpen)
{
    // An enrolment held in memory takes the place of the participant list as master. It has the
    // two ids but no institution screen behind it, which is the situation the form must refuse.
    TDataSet inschrijving;
    inschrijving.FieldDefs().Add(S("IU_ID"), TFieldType::ftInteger, 0);
    inschrijving.FieldDefs().Add(S("IS_ID"), TFieldType::ftInteger, 0);
    inschrijving.CreateDataSet();
    inschrijving.Append();
    inschrijving.FieldByName(S("IU_ID"))->SetAsInteger(cAydin);
    inschrijving.FieldByName(S("IS_ID"))->SetAsInteger(cCentrum);
    inschrijving.Post();
    // Declared after the data set it points to, so it is destroyed before it.
    TDataSource bron(&inschrijving);
    EXPECT_EQ(Fout([&] { Mgrdock::NewQumoForm(nullptr, S("TCursistStageForm"), &bron); }),
              S("Kon geen instelling vinden om bedrijven te selecteren."));
}

TEST_F(CurscontractenTest, ThePrintListsTheEnrolmentsContracts)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // Removes the directory with the PDF when the test ends, also after a failed assert.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("contracten.pdf"));
    const QStringList params = PrintParams(form, S("Overzicht contracten leerling"), pdf);
    // Both parameters are checked by name, because for this participant the enrolment and the
    // pupil have the same number and the value alone would not tell them apart.
    EXPECT_TRUE(params.contains(S("IU_ID=%1").arg(cAydin))) << params.join(u',').toStdString();
    EXPECT_TRUE(params.contains(S("LL_ID=%1").arg(cAydin))) << params.join(u',').toStdString();
    const QString tekst = Pdftext::Text(pdf);
    // Searched one by one in the text of the PDF, so a failure names the missing words and shows
    // what was printed instead.
    for (const char* verwacht : {"Overzicht contracten", "Bakkerij Zonnedal", "Els Maes", "Rita Maes", "804120",
                                 "Adm. groep"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
}

} // namespace
