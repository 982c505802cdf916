// The attendance list of a participant, opened as the program opens it: the
// participants enrolled in the demo centre "CVO Zonnedal", Kums on her row,
// the link "Participaties". The fixture gives her lessons of 2023-2024 and
// 2024-2025 in her NT2 class and in her Spanish class (whose code holds an
// apostrophe), one that lapses, two codes and a Davinci call on each.

#include "Frmvwocursistparticipaties.h"
#include "Frmvwoloopbaan.h"
#include "Frmvwoloopbaanparticipaties.h"
#include "Adminprefs.h"
#include "Dlgdepartementcalls.h"
#include "Regadultcourses.h"
#include "Vwocursisttabtest.h"

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The SQL in PrepareServer writes these ids out as literals (7701, 97411, 99663), so a change here
// has to be made there too.
constexpr int cCentrum = 7701;
constexpr int cKums = 97411;
constexpr int cCodeA = 99663;
// The plain value as users see it. In SQL text and in filter expressions the apostrophe is
// doubled: 'SP''1'.
constexpr auto cSpaans = "SP'1";

// PrepareServer adds the rows, Open() brings up the tab, and the helpers tick filters and read the
// list. The work date is shared by the whole process, so it is saved and put back around each
// test.
class VwocursistparticipatiesTest : public TModuleTest
{
protected:
    VwocursistparticipatiesTest() : TModuleTest("VwocursistparticipatiesTest") {}

    // The statements build on one another: school years, the class code, the lessons, then the
    // attendances and calls that refer to those lessons by id. Some ids recur in several tables,
    // so 95391 is a school year, a lesson, an attendance and a call.
    void PrepareServer() override
    {
        const auto exec = [this](const char* sql) { FServer.Session()->Exec(S(sql)); };
        // The lesson of 4 March 2024 falls in the first year (1 September 2023 to 30 June 2024),
        // those of October and November 2024 in the second. The SJ_ID of the second, 95392, comes
        // back as a parameter in the Davinci test.
        exec("INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_OMSCHRIJVINGKORT, SJ_GELDIGVAN, SJ_GELDIGTOT, "
             "SJ_GELDIGEXT) VALUES (95391, '2023', 'Schooljaar 2023-2024', '2023-2024', '2023-09-01', '2024-06-30', "
             "'2024-08-31'), (95392, '2024', 'Schooljaar 2024-2025', '2024-2025', '2024-09-01', '2025-06-30', "
             "'2025-08-31')");
        exec("UPDATE VWOKLAS SET VWK_CODE = 'SP''1' WHERE VWK_ID = (SELECT IMV_VWOKLAS_FK FROM VWOLOOPBAAN "
             "JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK WHERE VL_ID = 99101)");
        // NT2 (7703, 97403): March 2024, October and November 2024 (14
        // October lapses); Spanish: October and November 2024.
        exec("INSERT INTO VWOLESMOMENT (VWL_ID, VWL_KLAS_FK, VWL_INGMODULEVARIANT_FK, VWL_DATUM, VWL_VANUUR, VWL_TOTUUR, "
             "VWL_LESUREN, VWL_FLAGS, VWL_TRIMESTER) VALUES "
             "(95391, 7703, 97403, '2024-03-04T00:00:00.000', '2024-03-04T18:30:00.000', '2024-03-04T21:30:00.000', 30000, 0, 2), "
             "(95392, 7703, 97403, '2024-10-07T00:00:00.000', '2024-10-07T18:30:00.000', '2024-10-07T21:30:00.000', 30000, 0, 1), "
             "(95393, 7703, 97403, '2024-10-14T00:00:00.000', '2024-10-14T18:30:00.000', '2024-10-14T21:30:00.000', 30000, 2, 1), "
             "(95394, 7703, 97403, '2024-11-04T00:00:00.000', '2024-11-04T18:30:00.000', '2024-11-04T21:30:00.000', 30000, 8, 1)");
        exec("INSERT INTO VWOLESMOMENT (VWL_ID, VWL_KLAS_FK, VWL_INGMODULEVARIANT_FK, VWL_DATUM, VWL_VANUUR, VWL_TOTUUR, "
             "VWL_LESUREN, VWL_FLAGS, VWL_TRIMESTER) "
             "SELECT 95395 + n, IMV_VWOKLAS_FK, IMV_ID, d, d, d, 30000, 0, 1 FROM VWOLOOPBAAN "
             "JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK "
             "CROSS JOIN (SELECT 0 AS n, '2024-10-09T00:00:00.000' AS d UNION ALL "
             "SELECT 1, '2024-11-06T00:00:00.000') t WHERE VL_ID = 99101");
        // An "A" on 7 October 2024 with a call through its department id
        // record, one on 4 March 2024 with a call through VWP_DAVINCIID.
        exec("INSERT INTO DISCIMUSID (ID_ID, ID_SCHOOL_FK, ID_TYPE, ID_DATA_FK, ID_LEERLING_FK) VALUES "
             "(953910001, (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = 7701), 1006, 95391, 97411), "
             "(953910002, (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = 7701), 1005, 1, 97411)");
        // The ids cross: attendance 95391 belongs to lesson 95392 (7 October) and attendance 95392
        // to lesson 95391 (4 March). The first has no VWP_DAVINCIID and is tied to its call
        // through ID_DATA_FK = 95391; the second points to its id record itself.
        exec("INSERT INTO VWOPARTICIPATIE (VWP_ID, VWP_LES_FK, VWP_LEERLING_FK, VWP_CODE_FK, VWP_DAVINCIID) VALUES "
             "(95391, 95392, 97411, 99663, NULL), (95392, 95391, 97411, 99663, 953910002)");
        exec("INSERT INTO WEBSERVICECALL (WC_ID, WC_CALLTYPE, WC_DISCIMUSID_FK, WC_SCHOOL_FK, WC_AANMAAKOP) VALUES "
             "(95391, 1006, 953910001, (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = 7701), '2024-10-08T00:00:00.000'), "
             "(95392, 1006, 953910002, (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = 7701), '2024-03-05T00:00:00.000')");
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        // Saved before any test calls Open(), which overwrites the work date.
        FWerkdatum = Adminprefs::WerkDatum();
        Regadultcourses::RegisterForms(FormManager());
    }

    void TearDown() override
    {
        // WerkDatum() hands out a reference to shared state. Without this assignment later tests
        // in the same process would run with 15 October 2024 as their work date.
        Adminprefs::WerkDatum() = FWerkdatum;
        TModuleTest::TearDown();
    }

    // The tab on Kums, with the work date in 2024-2025 once the list of the
    // participants enrolled on today's work date holds her.
    TVWOCursistParticipatiesForm* Open()
    {
        TQumoForm* form = nullptr;
        Qumodlg::RunAction([&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, S("TBrowseVWOInstellingCursistenForm")); });
        auto* lijst = dynamic_cast<TQumoDBForm*>(form);
        EXPECT_NE(lijst, nullptr);
        // EXPECT does not stop the function, so null is returned by hand; the tests assert on it
        // before using the tab.
        if (!lijst)
            return nullptr;
        if (auto* instellingen = dynamic_cast<TBrowseVWOInstellingForm*>(lijst->GetMasterBrowserForm()))
            EXPECT_TRUE(instellingen->CDSBrowse()->Locate(S("IS_ID"), cCentrum));
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("LL_ID"), cKums));
        FLijst = lijst;
        // The tab takes its first school year from this date when it opens, so it has to be set
        // before OpenFormLink. 15 October 2024 lies in the year that starts on 1 September 2024,
        // hence the filter "Schooljaar: 2024".
        Adminprefs::WerkDatum() = QDateTime(QDate(2024, 10, 15), QTime(9, 0));
        TQumoForm* tab = nullptr;
        Qumodlg::RunAction([&] { tab = lijst->OpenFormLink(S("Participaties")); });
        auto* scherm = dynamic_cast<TVWOCursistParticipatiesForm*>(tab);
        EXPECT_NE(scherm, nullptr) << FDialogs.Texts().join(S("; ")).toStdString();
        if (scherm)
            scherm->show();
        return scherm;
    }

    // Looks an item up by its field and by the value it filters on, such as VWP_MAAND with "10
    // oktober", and gives null when the menu has no such item.
    static TFilterMenuItem* Item(TVWOCursistParticipatiesForm* scherm, const QString& veld, const QString& term)
    {
        for (TFilterMenuItem* item : scherm->FilterItems())
            if (item->FieldName == veld && item->Term == term)
                return item;
        return nullptr;
    }

    // Ticks or unticks an item as a click does.
    static void Klik(TVWOCursistParticipatiesForm* scherm, const QString& veld, const QString& term)
    {
        TFilterMenuItem* item = Item(scherm, veld, term);
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // with the filter unchanged.
        ASSERT_NE(item, nullptr) << veld.toStdString() << " " << term.toStdString();
        // Triggering flips the tick, so the same call on an item that is already ticked removes it
        // from the filter.
        item->trigger();
    }

    // "VWL_ID|code" of the rows the list shows.
    static QStringList Lessen(TVWOCursistParticipatiesForm* scherm)
    {
        // A lesson without a code gives a bare bar at the end, as in "95395|". The loop leaves the
        // data set past its last row, so a test that needs a current row has to locate it
        // afterwards.
        QStringList rijen;
        TDataSet* ds = scherm->CDSLijst();
        for (ds->First(); !ds->Eof(); ds->Next())
            rijen << ds->FieldByName(S("VWL_ID"))->AsString() + S("|") + ds->FieldByName(S("VAC_CODE"))->AsString();
        return rijen;
    }

    QDateTime FWerkdatum;
    QPointer<TQumoDBForm> FLijst;
};

TEST_F(VwocursistparticipatiesTest, TheTabOpensOnTheWorkDatesSchoolYearWithTheFilterMenuInOrder)
{
    TVWOCursistParticipatiesForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->Caption(), S("VWO: Cursist participaties"));
    // The order is by date, not by id: 95395 (9 October) comes before 95393 (14 October). Lesson
    // 95391 of March 2024 is absent because of the year filter.
    EXPECT_EQ(Lessen(scherm), (QStringList{S("95392|A"), S("95395|"), S("95393|"), S("95394|"), S("95396|")}));
    EXPECT_EQ(scherm->FilterLabel()->text(), S("Schooljaar: 2024"));
    // The inner brackets hold one value, the outer ones one field; further values and fields are
    // added to this form below.
    EXPECT_EQ(scherm->CDSLijst()->Filter(), S("((VWP_SCHOOLJAAR='2024'))"));
    EXPECT_EQ(scherm->SelectedSchooljaar(), 2024);
    EXPECT_EQ(scherm->ADavinciSchooljaar->text(), S("Davinci communicatie schooljaar 2024"));
    EXPECT_TRUE(scherm->ADavinciSchooljaar->isEnabled());
    // Seven groups, separators after the month and between the later ones,
    // "Filters leeg maken" last.
    QStringList menu;
    // Separators have no text of their own and are written as "-", so that their places can be
    // compared too.
    for (QAction* a : scherm->FilterMenu()->actions())
        menu << (a->isSeparator() ? S("-") : a->text());
    EXPECT_EQ(menu, (QStringList{S("Schooljaar"), S("VWL_TRIMESTER"), S("Maand"), S("-"), S("Klas"), S("-"), S("Module"),
                                 S("-"), S("Davinci code"), S("-"), S("Participatie code"), S("-"),
                                 S("Filters leeg maken")}));
    QStringList jaren;
    // The year items are collected in menu order, with "*" after a ticked one. Only the first two
    // are compared, so later school years in the data do not matter.
    for (TFilterMenuItem* item : scherm->FilterItems())
        if (item->FieldName == S("VWP_SCHOOLJAAR"))
            jaren << item->Term + (item->isChecked() ? S("*") : QString());
    EXPECT_EQ(jaren.mid(0, 2), (QStringList{S("2023"), S("2024*")}));
    ASSERT_NE(Item(scherm, S("VWP_MAAND"), S("10 oktober")), nullptr);
    ASSERT_NE(Item(scherm, S("VAC_CODE"), S("A")), nullptr);

    // Both years: everything of both, and no single school year.
    Klik(scherm, S("VWP_SCHOOLJAAR"), S("2023"));
    EXPECT_EQ(scherm->CDSLijst()->Filter(), S("((VWP_SCHOOLJAAR='2023') OR (VWP_SCHOOLJAAR='2024'))"));
    EXPECT_EQ(Lessen(scherm).first(), S("95391|A"));
    EXPECT_EQ(Lessen(scherm).size(), 6);
    EXPECT_EQ(scherm->FilterLabel()->text(), S("Schooljaar: 2023, 2024"));
    // -1 means that there is no single school year, which is the case with two ticked. The Davinci
    // action for a school year needs exactly one and is disabled here.
    EXPECT_EQ(scherm->SelectedSchooljaar(), -1);
    EXPECT_EQ(scherm->ADavinciSchooljaar->text(), S("Davinci communicatie schooljaar: niet beschikbaar"));
    EXPECT_FALSE(scherm->ADavinciSchooljaar->isEnabled());

    // "Filters leeg maken": the work date's year alone again.
    scherm->AFiltersLeeg->trigger();
    EXPECT_EQ(scherm->FilterLabel()->text(), S("Schooljaar: 2024"));
    // Back from six rows to five: the March lesson is hidden again.
    EXPECT_EQ(Lessen(scherm).size(), 5);
}

TEST_F(VwocursistparticipatiesTest, TwoMonthsAndAClassGiveTwoPartsAndAnApostropheFilters)
{
    TVWOCursistParticipatiesForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    // Unticks the year that the tab started with, so the filter below has no school year part.
    Klik(scherm, S("VWP_SCHOOLJAAR"), S("2024"));
    Klik(scherm, S("VWP_MAAND"), S("10 oktober"));
    Klik(scherm, S("VWP_MAAND"), S("11 november"));
    Klik(scherm, S("VWK_CODE"), S(cSpaans));
    // Values of one field are joined with OR, different fields with AND. The apostrophe is doubled
    // in the filter, where a single one would end the quoted value, but not in the label.
    EXPECT_EQ(scherm->CDSLijst()->Filter(),
              S("((VWP_MAAND='10 oktober') OR (VWP_MAAND='11 november')) AND ((VWK_CODE='SP''1'))"));
    EXPECT_EQ(scherm->FilterLabel()->text(), S("Maand: 10 oktober, 11 november, Klas: SP'1"));
    QStringList rijen = Lessen(scherm);
    // Tested with contains, not as an exact list, because the class may have other lessons in
    // these months. The loop below then checks that every listed row fits the filter.
    EXPECT_TRUE(rijen.contains(S("95395|")) && rijen.contains(S("95396|"))) << rijen.join(u',').toStdString();
    // The ids come from the copied list, since Locate moves the data set that Lessen() read.
    // section() takes the part before the bar, so "95395|" gives 95395.
    for (TDataSet* ds = scherm->CDSLijst(); const QString& r : rijen) {
        ASSERT_TRUE(ds->Locate(S("VWL_ID"), r.section(u'|', 0, 0).toInt()));
        EXPECT_EQ(ds->FieldByName(S("VWK_CODE"))->AsString(), S(cSpaans));
        EXPECT_TRUE(QList<int>({10, 11}).contains(ds->FieldByName(S("VWL_DATUM"))->AsDate().month()));
    }
}

TEST_F(VwocursistparticipatiesTest, CodesChangeOnTheListsRowAndKeepTheFilterAndALapsedLessonSaysWhy)
{
    TVWOCursistParticipatiesForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    // Reads the stored attendances of Kums straight from the database as "lesson|code", so it
    // shows what was saved and not what the list displays. The id range limits it to the lessons
    // added by this fixture.
    const auto codes = [this] {
        return Rows(S("SELECT VWP_LES_FK, VWP_CODE_FK FROM VWOPARTICIPATIE WHERE VWP_LEERLING_FK = 97411 "
                      "AND VWP_LES_FK BETWEEN 95391 AND 95399 ORDER BY VWP_LES_FK"));
    };
    TDataSet* ds = scherm->CDSLijst();
    // A lapsed lesson: the message, no dialog, nothing stored.
    ASSERT_TRUE(ds->Locate(S("VWL_ID"), 95393));
    EXPECT_FALSE(scherm->AWijzig->isEnabled());
    // The double click is tried although the change action is disabled, because it takes its own
    // path to the lesson and has to refuse by itself.
    scherm->DubbelKlik();
    EXPECT_EQ(FDialogs.Last().Text, S("Les is afgelast. Hiervoor kunnen geen participaties ingegeven worden."));
    // Emptied so that the check after the next double click sees new messages only.
    FDialogs.Clear();
    EXPECT_EQ(codes(), (QStringList{S("95391|99663"), S("95392|99663")}));
    // A code on 4 November through a double click: the list comes back on
    // that lesson, with the same filter.
    ASSERT_TRUE(ds->Locate(S("VWL_ID"), 95394));
    // Has to be registered before the double click, which opens the dialog modally. The handler
    // chooses code V, stored as 99664, and confirms.
    Modaldialogs::OnModal<TSelectAfwezigParticipatieForm>([](TSelectAfwezigParticipatieForm& d) {
        d.Grid()->DataSource()->DataSet()->Locate(S("VAC_CODE"), S("V"));
        d.findChild<QPushButton*>(S("BOK"))->click();
    });
    scherm->DubbelKlik();
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_TRUE(codes().contains(S("95394|99664"))) << codes().join(u',').toStdString();
    // Nothing is located between the double click and this check, so the row must have been
    // restored by the form itself.
    EXPECT_EQ(ds->FieldByName(S("VWL_ID"))->AsInteger(), 95394);
    EXPECT_EQ(ds->FieldByName(S("VAC_CODE"))->AsString(), S("V"));
    EXPECT_EQ(scherm->FilterLabel()->text(), S("Schooljaar: 2024"));
    // A period over the filtered list: only 2024-2025 lessons, not the
    // lapsed one, and the March lesson keeps having its code.
    scherm->VoerPeriodeUit(QDate(2024, 1, 1), QDate(2024, 12, 31), -1, cCodeA);
    EXPECT_EQ(codes(), (QStringList{S("95391|99663"), S("95392|99663"), S("95394|99664"), S("95395|99663"),
                                    S("95396|99663")}));
    // "A" to none in October deletes 7 and 9 October, and the delete action
    // removes the one on the current row.
    scherm->VoerPeriodeUit(QDate(2024, 10, 1), QDate(2024, 10, 31), cCodeA, -1);
    // The delete action works on the current row, so the lesson with code V is located first.
    // After it only 95391 and 95396 are left.
    ASSERT_TRUE(ds->Locate(S("VWL_ID"), 95394));
    ASSERT_TRUE(scherm->AVerwijder->isEnabled());
    scherm->AVerwijder->trigger();
    EXPECT_EQ(codes(), (QStringList{S("95391|99663"), S("95396|99663")}));
    EXPECT_EQ(scherm->FilterLabel()->text(), S("Schooljaar: 2024"));
}

TEST_F(VwocursistparticipatiesTest, TheDavinciCallsOfAnAttendanceAndOfTheTickedSchoolYear)
{
    TVWOCursistParticipatiesForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    const int school = Value(S("SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = 7701")).toInt();
    // What the dialog showed, copied out while it was open. Rijen starts at -1, so a dialog that
    // never appeared cannot be mistaken for one with no calls.
    struct TGezien
    {
        QString Kop;
        QStringList Params;
        int Rijen = -1;
    };
    // Registers the handler, triggers the action and returns what the handler noted. The dialog is
    // closed inside the handler so that trigger() can return.
    const auto toon = [](QAction* actie) {
        TGezien gezien;
        Modaldialogs::OnModalWindow<TDepartementCallsDialog>([&gezien](TDepartementCallsDialog& d) {
            gezien.Kop = d.Header();
            for (const char* p : {"LL_ID", "SC_ID", "VWP_ID", "SJ_ID"})
                gezien.Params << d.CDSCalls()->ParamByName(S(p))->AsString();
            gezien.Rijen = d.CDSCalls()->RecordCount();
            d.close();
        });
        actie->trigger();
        return gezien;
    };
    ASSERT_TRUE(scherm->CDSLijst()->Locate(S("VWL_ID"), 95392));
    const TGezien een = toon(scherm->ADavinciParticipatie);
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_EQ(een.Kop, S("Davinci communicatie participatie voor les op datum 07/10/2024"));
    // The parameters are participant, school, attendance and school year. 95391 is the attendance
    // on lesson 95392, and 95392 here is the SJ_ID of 2024-2025, not the lesson.
    EXPECT_EQ(een.Params, (QStringList{S("97411"), QString::number(school), S("95391"), S("95392")}));
    EXPECT_EQ(een.Rijen, 1);
    const TGezien jaar = toon(scherm->ADavinciSchooljaar);
    EXPECT_EQ(jaar.Kop, S("Davinci communicatie participaties voor schooljaar 2024 - 2025"));
    // -1 as the attendance asks for the calls of the whole school year.
    EXPECT_EQ(jaar.Params, (QStringList{S("97411"), QString::number(school), S("-1"), S("95392")}));
    // Only the call of 2024-2025, not the one of March 2024.
    EXPECT_EQ(jaar.Rijen, 1);
    // One year is unticked and the other ticked, so a single school year remains and the action
    // stays available. The call now found is the one of March 2024, tied to its attendance through
    // VWP_DAVINCIID.
    Klik(scherm, S("VWP_SCHOOLJAAR"), S("2024"));
    Klik(scherm, S("VWP_SCHOOLJAAR"), S("2023"));
    EXPECT_EQ(toon(scherm->ADavinciSchooljaar).Rijen, 1);
    FDialogs.Clear();
}

TEST_F(VwocursistparticipatiesTest, ThePrintReadsTheFilteredListAsTheDataSetParticipaties)
{
    TVWOCursistParticipatiesForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    QTemporaryDir dir;
    // The data set as the report reads it, over a file that was there.
    const QString bestand = dir.filePath(S("participaties.cds"));
    {
        // The old content is written in a block of its own, so the file is flushed and closed
        // before SchrijfParticipaties replaces it.
        QFile oud(bestand);
        ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
        oud.write("oud");
    }
    scherm->SchrijfParticipaties(bestand);
    // A separate data set loaded from the file, so the checks see what was written and not the
    // form's own rows.
    TDataSet gelezen;
    gelezen.LoadFromFile(bestand);
    EXPECT_EQ(gelezen.RecordCount(), 5);
    QStringList rijen;
    // Each row becomes date, class, code, "V" when lapsed and "D" when at a distance, in the order
    // of the list. value() gives an empty string for a missing row, so a short list fails the
    // checks without reading out of range.
    for (gelezen.First(); !gelezen.Eof(); gelezen.Next())
        rijen << S("%1|%2|%3|%4|%5")
                     .arg(gelezen.FieldByName(S("vwl_datum"))->AsDate().toString(Qt::ISODate),
                          gelezen.FieldByName(S("vwk_code"))->AsString(), gelezen.FieldByName(S("vac_code"))->AsString(),
                          gelezen.FieldByName(S("vwl_vervalt"))->AsBoolean() ? S("V") : S("-"),
                          gelezen.FieldByName(S("vwl_afstand"))->AsBoolean() ? S("D") : S("-"));
    EXPECT_EQ(rijen.value(0).section(u'|', 0, 0), S("2024-10-07"));
    EXPECT_EQ(rijen.value(0).section(u'|', 2, 2), S("A"));
    // Row 2 is lesson 95393 of 14 October, added with VWL_FLAGS 2; row 3 is 95394 of 4 November,
    // added with 8. They show that the two flags are told apart.
    EXPECT_TRUE(rijen.value(2).endsWith(S("|V|-"))) << rijen.join(u',').toStdString();
    EXPECT_TRUE(rijen.value(3).endsWith(S("|-|D"))) << rijen.join(u',').toStdString();
    // Row 1 is the Spanish lesson of 9 October. Its class code must come back with a single
    // apostrophe, without the doubling used in filters.
    EXPECT_EQ(rijen.value(1).section(u'|', 1, 1), S(cSpaans));
    // The declared width of the field has to survive in the file, not just the values.
    EXPECT_EQ(gelezen.FieldByName(S("vwk_code"))->Size(), 25);

    const QString pdf = dir.filePath(S("overzicht.pdf"));
    scherm->ReportExport(S("Overzicht participaties cursist"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("Overzicht participaties cursist"))) << tekst.toStdString();
    // The filter label is printed along with the list, so the reader can see which selection the
    // report covers.
    EXPECT_TRUE(tekst.contains(S("Filter: Schooljaar: 2024"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Klas SP'1"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Code A"))) << tekst.toStdString();
    // The March lesson is outside the ticked year and must not be printed; its date is looked for
    // in both notations.
    EXPECT_FALSE(tekst.contains(S("04-03-2024")) || tekst.contains(S("04/03/2024"))) << tekst.toStdString();
}

} // namespace
