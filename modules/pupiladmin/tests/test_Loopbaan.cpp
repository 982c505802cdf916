// The career tab and its new-career dialog on the demo school: the tab
// opened from the pupil list of an institution, driven through its editors
// and actions, the dialog answered through the tab's ShowDialog hook, and
// what server job 7 leaves in the career lines and their history checked in
// the database.

#include "Frmloopbaan.h"
#include "Frmloopbaannieuw.h"
#include "Regpupiladmin.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Typing.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "school/Schooljobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Each test follows the same path: change the demo data with SQL, open the tab, act through its
// widgets, then compare the database and the dialog texts collected in FDialogs. Data is changed
// before the tab opens, unless the test is about what the tab does with a row that changed behind
// its back.
class LoopbaanTest : public TModuleTest
{
protected:
    LoopbaanTest() : TModuleTest("LoopbaanTest") {}

    // The base set-up comes first, since both registrations work on the server and form manager of
    // the base class. Without the school jobs, job 7 could not run for a new line; without the
    // form registration, OpenTab could not create the pupil list by its class name.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        Regpupiladmin::Register(FormManager());
    }

    // The tab of one pupil, opened from the pupil list of the institution.
    TLoopbaanForm* OpenTab(int instelling, int leerling, int lijn = -1)
    {
        // The form is asked for by class name and comes back as a general type, so the cast
        // doubles as a check: another kind of form gives null, which is recorded as a failure and
        // returned to the caller.
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TBrowseLeerlingForm")));
        EXPECT_NE(lijst, nullptr);
        if (lijst == nullptr)
            return nullptr;
        auto* instellingen = dynamic_cast<TQumoDBForm*>(lijst->GetMasterBrowserForm());
        EXPECT_NE(instellingen, nullptr);
        // The institution is located before the pupil because the pupil list is the detail of the
        // institution list. In the other order the pupil would be searched among the rows of
        // whichever institution happened to be current.
        EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), instelling));
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("LL_ID"), leerling)) << leerling;
        auto* tab = dynamic_cast<TLoopbaanForm*>(lijst->OpenFormLink(S("Loopbaan")));
        EXPECT_NE(tab, nullptr);
        // With the default of -1 the tab stays on the line it opened with. A test that depends on
        // one particular line passes its LB_ID.
        if (tab != nullptr && lijn > 0) {
            EXPECT_TRUE(tab->CDSLoopbaan()->Locate(S("LB_ID"), lijn)) << lijn;
        }
        return tab;
    }

    // Finds a widget by object name and type among all descendants of the form, so editors on a
    // page that is not in front are found too. A wrong name or type records a failure that
    // mentions the name and returns null; it does not end the test by itself.
    template <class T>
    static T* Child(QWidget* form, const char* name)
    {
        auto* child = form->findChild<T*>(S(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Returns the P_ID of a code and inserts the code first if the table lacks it, so tests need
    // not know what the demo data holds. A second call with the same type and code finds the row
    // of the first and returns the same id.
    int CodeID(const char* type, const char* code)
    {
        const QVariant id =
            Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = '%1' AND P_CODE = '%2'").arg(S(type), S(code)));
        if (!id.isNull())
            return id.toInt();
        const int nieuw = Value(S("SELECT MAX(P_ID) + 1 FROM PARMTAB")).toInt();
        // The number fills %1 first, then the two-argument call fills %2 and %3 together. As %3
        // stands twice, the code is its own description: type FINS with code 11 becomes (id,
        // 'FINS', '11', '11').
        Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (%1, '%2', '%3', '%3')")
                 .arg(nieuw)
                 .arg(S(type), S(code)));
        return nieuw;
    }

    // An administrative group of the main structure and code given.
    int AdmGroep(int id, const char* code, const char* hoofdstructuur)
    {
        // The CodeID argument is worked out before the insert runs, so the main structure exists
        // by the time the group refers to it. The code is used twice: 031101 gives the description
        // "Groep 031101", which a dialog label is later compared with. The id is returned so that
        // the call can stand inside another statement's arguments.
        Exec(S("INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_HOOFDSTRUCTUUR_FKP) VALUES (%1, '%2', 'Groep %2', %3)")
                 .arg(id)
                 .arg(S(code))
                 .arg(CodeID("HOOF", hoofdstructuur)));
        return id;
    }

    // Compares with whole dialog texts, not with parts of them, so the expected string must match
    // to the last character, line breaks included. The list keeps growing during a test; a hit
    // means the text was shown at some point, not that it was the latest.
    bool Toont(const char* tekst) const { return FDialogs.Texts().contains(S(tekst)); }
    QString Getoond() const { return FDialogs.Texts().join(S(" | ")); }
};

// --- dates, the checks before a post -------------------------------------------------------

TEST_F(LoopbaanTest, ADateOutsideTheSchoolYearOfTheClassGroupIsRefusedWithTheBounds)
{
    // Ella Vermeulen's current line 33 is in 2A of school year 2026-2027.
    auto* tab = OpenTab(2, 13, 33);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->EditRecord());
    auto* van = Child<QLineEdit>(tab, "ELB_VAN");
    Typing::Type(van, S("31/08/2026"));
    EXPECT_TRUE(Toont("De loopbaandata moeten binnen het schooljaar vallen waartoe de \r\ningevulde klasgroep of het "
                      "vakkenpakket behoort nl.: \r\nvan 01/09/2026 tot 30/06/2027."))
        << Getoond().toStdString();
    // The refusal comes before the value reaches the record: the field still holds the first day
    // of the school year while the editor shows the day before it.
    EXPECT_EQ(tab->CDSLoopbaan()->FieldByName(S("LB_VAN"))->AsDate(), QDate(2026, 9, 1));
    // The refused date stays in its editor for correction.
    EXPECT_EQ(van->text(), S("31/08/2026"));
    // A date within the bounds has to replace the refused text before the record can be posted.
    Typing::Type(van, S("01/09/2026"));
    // The end may move within the year.
    Typing::Type(Child<QLineEdit>(tab, "ELB_TOT"), S("31/05/2027"));
    ASSERT_TRUE(tab->PostRecord());
    EXPECT_EQ(Value(S("SELECT LB_TOT FROM LOOPBAAN WHERE LB_ID = 33")).toString(), S("2027-05-31"));
}

// Runs the same edit for a grade that refuses the mark and one that accepts it. Dialog texts add
// up over the two rounds, so a count of one after the second round proves that the accepted case
// added no message.
TEST_F(LoopbaanTest, GoalsReachedEarlyNeedTheSecondOrThirdGrade)
{
    struct TGeval
    {
        const char* Graad;
        bool Bewaard;
    };
    // The codes exist before any list reads them.
    for (const char* graad : {"1", "2", "3"})
        CodeID("KGGR", graad);
    for (const TGeval& geval : {TGeval{"1", false}, TGeval{"2", true}}) {
        SCOPED_TRACE(geval.Graad);
        // The flags go back to 0 in each round, so that the click below switches the mark on and
        // never off.
        Exec(S("UPDATE LOOPBAAN SET LB_FLAGS = 0, LB_GRAAD_FKP = %1 WHERE LB_ID = 33").arg(CodeID("KGGR", geval.Graad)));
        auto* tab = OpenTab(2, 13, 33);
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(tab->EditRecord());
        Child<QCheckBox>(tab, "CBDoelenBereikt")->click();
        EXPECT_EQ(tab->PostRecord(), geval.Bewaard);
        // Shown once: for the first grade only.
        EXPECT_EQ(FDialogs.Texts().count(S("Toepasbare doelen kunnen enkel in 2e en 3e graad voortijdig bereikt worden")), 1)
            << Getoond().toStdString();
        // The mark is stored as bit 17 of LB_FLAGS, so with the other bits cleared above a saved
        // record holds exactly 131072. A refused one still holds 0.
        EXPECT_EQ(Value(S("SELECT LB_FLAGS FROM LOOPBAAN WHERE LB_ID = 33")).toInt(), geval.Bewaard ? (1 << 17) : 0);
        // A refused post leaves the record in edit, so the change is dropped before the forms are
        // taken down.
        if (!geval.Bewaard)
            tab->CancelRecord();
        // Ends the round by deleting the browser form that leads the tab. The next round opens new
        // forms, which read the row as its own UPDATE left it.
        delete tab->GetMasterBrowserForm();
    }
}

TEST_F(LoopbaanTest, AGonLineNeedsItsFinancingFromTheFirstOfSeptember2016)
{
    struct TGeval
    {
        const char* Van;
        bool Bewaard;
    };
    // Set once for both cases, so that the start date is the only thing that differs between them.
    Exec(S("UPDATE INUIT SET IU_CARRIERE = 4 WHERE IU_ID = 13"));
    // The accepted date must come first. The message count runs over both rounds, 0 and then 1;
    // the other way round, the message of the refused case would still be in the list when the
    // accepted case expects none.
    for (const TGeval& geval : {TGeval{"2016-08-31", true}, TGeval{"2016-09-01", false}}) {
        SCOPED_TRACE(geval.Van);
        // The class number is emptied because the first round saves a 7. Without this, typing 7 in
        // the second round would change nothing in the record.
        Exec(S("UPDATE LOOPBAAN SET LB_VAN = '%1', LB_KLASNUMMER = NULL WHERE LB_ID = 13").arg(S(geval.Van)));
        auto* tab = OpenTab(2, 13, 13);
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(tab->EditRecord());
        Typing::Type(Child<QLineEdit>(tab, "ELB_KLASNUMMER"), S("7"));
        EXPECT_EQ(tab->PostRecord(), geval.Bewaard);
        EXPECT_EQ(FDialogs.Texts().count(S("Financierbaarheid GON moet ingevuld worden bij een GON loopbaan vanaf 1/9/2016")),
                  geval.Bewaard ? 0 : 1);
        if (!geval.Bewaard)
            tab->CancelRecord();
        delete tab->GetMasterBrowserForm();
    }
}

TEST_F(LoopbaanTest, APhilosophyOutsideTheAllowedCodesIsRefusedForAGroupThatCannotChoose)
{
    // Modular part-time secondary (312) never chooses a philosophy.
    const int vrij = CodeID("LVBS", "9999");
    Exec(S("UPDATE LOOPBAAN SET LB_ADMGROEP_FK = %1, LB_LEVENSBESCHOUWING_FKP = %2 WHERE LB_ID = 33")
             .arg(AdmGroep(9901, "031201", "312"))
             .arg(CodeID("LVBS", "01")));
    auto* tab = OpenTab(2, 13, 33);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->EditRecord());
    // Only the class number is edited, yet the post is refused over the philosophy: the check
    // looks at the record as a whole and not just at the field that changed.
    Typing::Type(Child<QLineEdit>(tab, "ELB_KLASNUMMER"), S("3"));
    EXPECT_FALSE(tab->PostRecord());
    EXPECT_TRUE(Toont("Voor deze administratieve groep moet de levensbeschouwing op 9999 staan"));
    tab->CancelRecord();
    Exec(S("UPDATE LOOPBAAN SET LB_LEVENSBESCHOUWING_FKP = %1 WHERE LB_ID = 33").arg(vrij));
    // The philosophy was corrected directly in the database, so the tab still holds the refused
    // value. Without the refresh the next edit would start from that old value and be refused
    // again.
    tab->CDSLoopbaan()->Refresh();
    ASSERT_TRUE(tab->EditRecord());
    Typing::Type(Child<QLineEdit>(tab, "ELB_KLASNUMMER"), S("3"));
    EXPECT_TRUE(tab->PostRecord()) << Getoond().toStdString();
}

// --- non-native newcomers -----------------------------------------------------------------

TEST_F(LoopbaanTest, TheAdmissionDeviationFollowsTheNewcomerMarkIn312AndIsFreeIn037749)
{
    Exec(S("UPDATE LOOPBAAN SET LB_ADMGROEP_FK = %1, LB_LEVENSBESCHOUWING_FKP = %2 WHERE LB_ID = 33")
             .arg(AdmGroep(9901, "031201", "312"))
             .arg(CodeID("LVBS", "9999")));
    auto* tab = OpenTab(2, 13, 33);
    ASSERT_NE(tab, nullptr);
    auto* afwijking = Child<QCheckBox>(tab, "CBToelatingAfwijking");
    auto* nieuwkomer = Child<QCheckBox>(tab, "CBAnderstaligSecundair");
    EXPECT_TRUE(nieuwkomer->isEnabled());
    EXPECT_FALSE(afwijking->isEnabled());
    ASSERT_TRUE(tab->EditRecord());
    // The click writes the mark to the record at once, and the deviation box follows while the
    // record is still in edit. No post is needed in between, so both marks can be saved together.
    nieuwkomer->click();
    EXPECT_EQ(tab->CDSLoopbaan()->FieldByName(S("LB_ANDERSTALIGENIEUWKOMER"))->AsString(), S("+"));
    EXPECT_TRUE(afwijking->isEnabled());
    afwijking->click();
    ASSERT_TRUE(tab->PostRecord()) << Getoond().toStdString();
    EXPECT_EQ(Value(S("SELECT LB_TOELATINGAFWIJKINGAN FROM LOOPBAAN WHERE LB_ID = 33")).toString(), S("+"));
    delete tab->GetMasterBrowserForm();

    // Group 037749 offers the deviation without the mark.
    Exec(S("UPDATE LOOPBAAN SET LB_ADMGROEP_FK = %1, LB_ANDERSTALIGENIEUWKOMER = '-' WHERE LB_ID = 33")
             .arg(AdmGroep(9902, "037749", "311")));
    tab = OpenTab(2, 13, 33);
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(Child<QCheckBox>(tab, "CBToelatingAfwijking")->isEnabled());
}

TEST_F(LoopbaanTest, TheTwoNewcomerMarksExcludeEachOther)
{
    // Lotte Peeters' line 21 is in a primary group.
    Exec(S("UPDATE LOOPBAAN SET LB_ADMGROEP_FK = %1, LB_ANDERSTALIGENIEUWKOMER = '+' WHERE LB_ID = 21")
             .arg(AdmGroep(9903, "021101", "211")));
    auto* tab = OpenTab(1, 1, 21);
    ASSERT_NE(tab, nullptr);
    auto* gewezen = Child<QCheckBox>(tab, "CBGewezenAnderstalig");
    ASSERT_TRUE(gewezen->isEnabled());
    ASSERT_TRUE(tab->EditRecord());
    // The line starts with the newcomer mark at '+', so this single click has to do two things:
    // set the former-newcomer field and reset the other one.
    gewezen->click();
    TDataSet& ds = *tab->CDSLoopbaan();
    EXPECT_EQ(ds.FieldByName(S("LB_GEWEZENANDERSTALIG"))->AsString(), S("+"));
    EXPECT_EQ(ds.FieldByName(S("LB_ANDERSTALIGENIEUWKOMER"))->AsString(), S("-"));
    // Now the opposite direction. This box for primary education writes the same
    // LB_ANDERSTALIGENIEUWKOMER field that CBAnderstaligSecundair writes in the secondary test,
    // and the final state of '+' and '-' is what gets saved.
    Child<QCheckBox>(tab, "CBAnderstaligBasis")->click();
    EXPECT_EQ(ds.FieldByName(S("LB_ANDERSTALIGENIEUWKOMER"))->AsString(), S("+"));
    EXPECT_EQ(ds.FieldByName(S("LB_GEWEZENANDERSTALIG"))->AsString(), S("-"));
    ASSERT_TRUE(tab->PostRecord()) << Getoond().toStdString();
    EXPECT_EQ(Rows(S("SELECT LB_ANDERSTALIGENIEUWKOMER, LB_GEWEZENANDERSTALIG FROM LOOPBAAN WHERE LB_ID = 21")),
              QStringList{S("+|-")});
}

// --- financing and history ----------------------------------------------------------------

TEST_F(LoopbaanTest, TheHistoryFinancingLeavesOutCodesBySchoolFlagAndDate)
{
    struct TGeval
    {
        const char* Naam;
        int SchoolVlaggen;
        const char* Van;
        QStringList Weg;
    };
    // Two independent rules make up the expected list. Codes 11 and 13 drop out when bit 0 of
    // SC_FLAGS is clear; code 99 drops out when the line starts on or after the first of September
    // 2021. The second case meets both conditions and loses all three, the last meets neither and
    // loses none.
    const TGeval gevallen[] = {
        {"no flag, before 1/9/2021", 0, "2021-08-31", {S("11"), S("13")}},
        {"no flag, from 1/9/2021", 0, "2021-09-01", {S("11"), S("13"), S("99")}},
        {"flag 0, from 1/9/2021", 1, "2021-09-01", {S("99")}},
        {"flag 0, before 1/9/2021", 1, "2021-08-31", {}},
    };
    // The codes must exist before the tab opens. A code that is absent from the table would be
    // missing from the combo as well and would wrongly pass as filtered out.
    for (const char* code : {"01", "11", "13", "99"})
        CodeID("FINS", code);
    for (const TGeval& geval : gevallen) {
        SCOPED_TRACE(geval.Naam);
        Exec(S("UPDATE SCHOOL SET SC_FLAGS = %1 WHERE SC_ID = 2").arg(geval.SchoolVlaggen));
        Exec(S("UPDATE LOOPBAAN SET LB_VAN = '%1' WHERE LB_ID = 13").arg(S(geval.Van)));
        auto* tab = OpenTab(2, 13, 13);
        ASSERT_NE(tab, nullptr);
        // List equality also compares order, so the filter has to give the codes in the order of
        // the table above.
        EXPECT_EQ(tab->FinancierbaarheidFilter(), geval.Weg);
        auto* combo = Child<QComboBox>(tab, "CBHI_FINANCIERBAARHEID_FKP");
        QStringList aangeboden;
        for (int i = 0; i < combo->count(); ++i)
            aangeboden << combo->itemText(i);
        // Checks both directions: a code in the expected list must be absent from the combo, and
        // one outside it must be offered.
        for (const char* code : {"11", "13", "99"})
            EXPECT_EQ(aangeboden.contains(S(code)), !geval.Weg.contains(S(code))) << code;
        delete tab->GetMasterBrowserForm();
    }
}

TEST_F(LoopbaanTest, TheFirstHistoryElementCannotBeDeletedALaterOneCan)
{
    auto* tab = OpenTab(2, 13, 33);
    ASSERT_NE(tab, nullptr);
    auto* pages = Child<QTabWidget>(tab, "PCLoopbaan");
    pages->setCurrentWidget(Child<QWidget>(tab, "TSHistoriek"));
    TQumoClientDataSet& historiek = *tab->CDSHistoriek();
    ASSERT_TRUE(historiek.Active());
    ASSERT_EQ(historiek.RecordCount(), 1);
    EXPECT_FALSE(Child<QLineEdit>(tab, "EHI_GELDIGVAN")->isEnabled());
    // RunUserAction turns the refused delete into a false result and a shown message, so the test
    // can go on and verify that the row is still there.
    EXPECT_FALSE(TQumoForm::RunUserAction([&] { historiek.Delete(); }));
    EXPECT_TRUE(Toont("Het historiekelement dat met de loopbaan begint, kan niet verwijderd worden."));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LOOPBAANHISTORIEK WHERE HI_LOOPBAAN_FK = 33")).toInt(), 1);

    historiek.Append();
    Typing::Type(Child<QLineEdit>(tab, "EHI_GELDIGVAN"), S("01/02/2027"));
    historiek.FieldByName(S("HI_FINANCIERBAARHEID_FKP"))->SetAsInteger(CodeID("FINS", "01"));
    historiek.FieldByName(S("HI_VERBLIJFSREGELING_FKP"))->SetAsInteger(CodeID("VBLR", "01"));
    ASSERT_TRUE(TQumoForm::RunUserAction([&] { historiek.Post(); })) << Getoond().toStdString();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LOOPBAANHISTORIEK WHERE HI_LOOPBAAN_FK = 33")).toInt(), 2);
    // The field holds a date with a time, so the search value is the start date at midnight. The
    // new element must be current again before the editor state and the delete can be tested on
    // it.
    ASSERT_TRUE(historiek.Locate(S("HI_GELDIGVAN"), QDateTime(QDate(2027, 2, 1), QTime(0, 0))));
    EXPECT_TRUE(Child<QLineEdit>(tab, "EHI_GELDIGVAN")->isEnabled());
    ASSERT_TRUE(TQumoForm::RunUserAction([&] { historiek.Delete(); })) << Getoond().toStdString();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LOOPBAANHISTORIEK WHERE HI_LOOPBAAN_FK = 33")).toInt(), 1);
}

// --- a new line ---------------------------------------------------------------------------

TEST_F(LoopbaanTest, ANewLineThroughTheDialogAndJob7EndsTheRunningLine)
{
    // Class group 2A follows package 2104 of a secondary group.
    const int groep = AdmGroep(9904, "031101", "311");
    // Builds the chain that the dialog should follow from one choice: class group 7 leads to
    // package 2104, and that package leads to group 9904.
    Exec(S("UPDATE VAKKENPAKKET SET VK_ADMGROEP_FK = %1 WHERE VK_ID = 2104").arg(groep));
    Exec(S("UPDATE KLASGROEP SET KG_VAKKENPAKKET_FK = 2104 WHERE KG_ID = 7"));
    // Read before the dialog runs, because ending the running line may change its end date but
    // must leave its group as it was.
    const QString oudeGroep = Value(S("SELECT LB_ADMGROEP_FK FROM LOOPBAAN WHERE LB_ID = 33")).toString();
    auto* tab = OpenTab(2, 13, 33);
    ASSERT_NE(tab, nullptr);
    // The tab hands the dialog to this hook and takes the returned number as its modal result, so
    // the answer is given in code. Both return statements must yield the same type for the lambda
    // to compile, hence the int around mrCancel.
    tab->ShowDialog = [this, groep](TQumoForm& form) {
        auto* dialog = dynamic_cast<TLoopbaanNieuwForm*>(&form);
        EXPECT_NE(dialog, nullptr);
        if (dialog == nullptr)
            return int(mrCancel);
        EXPECT_EQ(Child<QComboBox>(dialog, "CBInschrijving")->currentData().toInt(), 13);
        EXPECT_EQ(Child<QLabel>(dialog, "LInschrijving")->text(), S("023456 SMZ  Sint-Michiels"));
        Typing::Type(Child<QLineEdit>(dialog, "EDatum"), S("01/02/2027"));
        EXPECT_NE(dialog->SJID(), -1);
        auto* klasgroep = Child<TQumoLookupEdit>(dialog, "EKlasgroep");
        EXPECT_TRUE(klasgroep->isEnabled());
        // Choosing the class group alone is enough: package and administrative group are filled in
        // from it, and the group editor is locked because its value now follows from the package.
        klasgroep->SetLookupID(7);
        TDataSet& data = *dialog->Data();
        EXPECT_EQ(data.FieldByName(S("VakkenPakket_FK"))->AsInteger(), 2104);
        EXPECT_EQ(data.FieldByName(S("AdminGroep_FK"))->AsInteger(), groep);
        EXPECT_FALSE(Child<TQumoLookupEdit>(dialog, "EAdmGroep")->isEnabled());
        EXPECT_EQ(Child<QLabel>(dialog, "LAdmGroep")->text(), S("Groep 031101"));
        auto* ok = Child<QPushButton>(dialog, "BOk");
        EXPECT_TRUE(ok->isEnabled());
        ok->click();
        return dialog->ModalResult();
    };
    // False does not mean failure here. Job 7 writes the line on the server, so the tab's own data
    // set never enters insert state and stays in browse.
    EXPECT_FALSE(tab->InsertRecord());
    EXPECT_EQ(tab->CDSLoopbaan()->State(), dsBrowse);
    EXPECT_EQ(Rows(S("SELECT LB_ID, LB_VAN, LB_TOT, LB_KLASGROEP_FK, LB_VAKKENPAKKET_FK, LB_ADMGROEP_FK FROM LOOPBAAN "
                     "WHERE LB_INUIT_FK = 13 AND LB_VAN >= '2026-09-01' ORDER BY LB_VAN"))
                  .join(S(" / "))
                  .toStdString(),
              S("33|2026-09-01|2027-01-31|7|2104|%3 / %1|2027-02-01|2027-06-30|7|2104|%2")
                  .arg(Value(S("SELECT MAX(LB_ID) FROM LOOPBAAN")).toInt())
                  .arg(groep)
                  .arg(oudeGroep)
                  .toStdString());
    EXPECT_EQ(Value(S("SELECT SUBSTR(HI_GELDIGVAN, 1, 10) FROM LOOPBAANHISTORIEK WHERE HI_LOOPBAAN_FK = "
                      "(SELECT MAX(LB_ID) FROM LOOPBAAN)"))
                  .toString(),
              S("2027-02-01"));
    // The tab shows the new line.
    EXPECT_EQ(tab->CDSLoopbaan()->RecordCount(), 3);
}

TEST_F(LoopbaanTest, ANewLineCanRemoveTheLaterLines)
{
    const int groep = AdmGroep(9904, "031101", "311");
    auto* tab = OpenTab(2, 13, 33);
    ASSERT_NE(tab, nullptr);
    tab->ShowDialog = [this, groep](TQumoForm& form) {
        auto* dialog = dynamic_cast<TLoopbaanNieuwForm*>(&form);
        Typing::Type(Child<QLineEdit>(dialog, "EDatum"), S("01/06/2026"));
        Child<TQumoLookupEdit>(dialog, "EAdmGroep")->SetLookupID(groep);
        Child<QCheckBox>(dialog, "CBVerwijder")->setChecked(true);
        Child<QPushButton>(dialog, "BOk")->click();
        return dialog->ModalResult();
    };
    tab->InsertRecord();
    EXPECT_EQ(Rows(S("SELECT LB_VAN, LB_TOT, LB_ADMGROEP_FK FROM LOOPBAAN WHERE LB_INUIT_FK = 13 ORDER BY LB_VAN")),
              (QStringList{S("2025-09-01|2026-05-31|"), S("2026-06-01|2026-06-30|%1").arg(groep)}))
        << Getoond().toStdString();
}

TEST_F(LoopbaanTest, TheDialogKeepsToTheSchoolYearTheInstitutionAndTheEnrolmentDate)
{
    // Marie Claes: enrolment 7 in the primary school, 21 in the secondary
    // school from 1/9/2026; a third in a school of no institution here.
    Exec(S("INSERT INTO SCHOOL (SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM) VALUES (9901, '099999', 'Andere school')"));
    Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING) VALUES (9901, 7, 9901, "
           "'2027-01-01')"));
    const int groep = AdmGroep(9904, "031101", "311");
    auto* tab = OpenTab(2, 7, 27);
    ASSERT_NE(tab, nullptr);
    TLoopbaanNieuwForm dialog(tab);
    // The dialog is used directly here, without the tab's hook, so that its state can be inspected
    // after each date. It gets its connection before Initialize, which receives the pupil and the
    // enrolment.
    dialog.SetConnection(tab->GetConnection());
    dialog.Initialize(7, 21);
    auto* ok = Child<QPushButton>(&dialog, "BOk");
    auto* klasgroep = Child<TQumoLookupEdit>(&dialog, "EKlasgroep");
    auto* pakket = Child<TQumoLookupEdit>(&dialog, "EVakkenpakket");
    auto* admGroep = Child<TQumoLookupEdit>(&dialog, "EAdmGroep");
    auto* datum = Child<QLineEdit>(&dialog, "EDatum");

    // A date of no school year: nothing but the enrolment and the date.
    Typing::Type(datum, S("01/02/2027"));
    // A group is chosen while the date is still valid, so that the next date has something to
    // clear.
    admGroep->SetLookupID(groep);
    Typing::Type(datum, S("01/10/2031"));
    EXPECT_TRUE(dialog.Data()->FieldByName(S("AdminGroep_FK"))->IsNull());
    EXPECT_EQ(dialog.Data()->FieldByName(S("Inschrijving_FK"))->AsInteger(), 21);
    EXPECT_EQ(dialog.SJID(), -1);
    EXPECT_FALSE(dialog.Klasgroepen()->Active());
    EXPECT_FALSE(dialog.Vakkenpakketten()->Active());
    EXPECT_FALSE(klasgroep->isEnabled());
    EXPECT_FALSE(admGroep->isEnabled());
    EXPECT_FALSE(ok->isEnabled());

    // One day before the enrolment is refused; the enrolment date itself is
    // taken.
    Typing::Type(datum, S("31/08/2026"));
    EXPECT_NE(dialog.SJID(), -1);
    admGroep->SetLookupID(groep);
    // The button is enabled although the date is a day too early: a known school year and a group
    // are enough for that. The enrolment date is only compared when OK runs.
    ASSERT_TRUE(ok->isEnabled());
    EXPECT_FALSE(TQumoForm::RunUserAction([&] { dialog.OK(); }));
    EXPECT_TRUE(Toont("De loopbaan kan niet starten voor de inschrijving."));
    Typing::Type(datum, S("01/09/2026"));
    admGroep->SetLookupID(groep);
    EXPECT_TRUE(TQumoForm::RunUserAction([&] { dialog.OK(); }));
    EXPECT_EQ(dialog.ModalResult(), mrOk);

    // Another school's enrolment takes only an administrative group.
    TLoopbaanNieuwForm ander(tab);
    ander.SetConnection(tab->GetConnection());
    ander.Initialize(7, 9901);
    Typing::Type(Child<QLineEdit>(&ander, "EDatum"), S("01/02/2027"));
    EXPECT_EQ(Child<QLabel>(&ander, "LInschrijving")->text(), S("099999 Andere school"));
    EXPECT_FALSE(Child<TQumoLookupEdit>(&ander, "EKlasgroep")->isEnabled());
    EXPECT_FALSE(Child<TQumoLookupEdit>(&ander, "EVakkenpakket")->isEnabled());
    EXPECT_TRUE(Child<TQumoLookupEdit>(&ander, "EAdmGroep")->isEnabled());
    // The date typed lies after this enrolment's own start, so the refusal can only come from the
    // missing group or package.
    EXPECT_FALSE(TQumoForm::RunUserAction([&] { ander.OK(); }));
    EXPECT_TRUE(Toont("Er moet een administratieve groep of een vakkenpakket gekozen worden"));
    (void)pakket;
}

TEST_F(LoopbaanTest, TheCertificatesScreenMakesNoLine)
{
    auto* tab = OpenTab(2, 13, 33);
    ASSERT_NE(tab, nullptr);
    // The caption of the leading form is what tells the tab that it was opened from the
    // certificates screen.
    tab->GetMasterBrowserForm()->SetCaption(S("LL Discimus Studiebewijzen versturen"));
    bool getoond = false;
    // The flag is needed because InsertRecord also returns false after a line was made through the
    // dialog. Only a hook that was never called proves that nothing was offered.
    tab->ShowDialog = [&getoond](TQumoForm&) {
        getoond = true;
        return int(mrCancel);
    };
    EXPECT_FALSE(tab->InsertRecord());
    EXPECT_FALSE(getoond);
    EXPECT_EQ(tab->CDSLoopbaan()->State(), dsBrowse);
}

// --- lesson units -------------------------------------------------------------------------

TEST_F(LoopbaanTest, LessonUnitsAreFetchedAndSavedAndARefusedSaveIsShown)
{
    auto* tab = OpenTab(2, 13, 13);
    ASSERT_NE(tab, nullptr);
    // Class group 1A has no partitions.
    tab->Action(S("AFetch"))->trigger();
    EXPECT_TRUE(Toont("Geen klaspartities gevonden"));
    EXPECT_FALSE(tab->LesEenhedenGeladen());

    ASSERT_TRUE(tab->CDSLoopbaan()->Locate(S("LB_ID"), 33));
    tab->Action(S("AFetch"))->trigger();
    ASSERT_TRUE(tab->LesEenhedenGeladen());
    // One button serves both steps: once the units are loaded its caption changes, and the next
    // click saves the selection.
    EXPECT_EQ(Child<QPushButton>(tab, "BOphalen")->text(), S("&Verwerken"));
    TQumoClientDataSet& selectie = *tab->CDSSelect();
    EXPECT_EQ(selectie.RecordCount(), 2);
    // Levensbeschouwing (partition 2) has no unit yet: choose the second one.
    ASSERT_TRUE(selectie.Locate(S("LH_KLASPARTITIE_FK"), 2));
    auto* eenheid = Child<QComboBox>(tab, "CBLesEenheid");
    ASSERT_EQ(eenheid->count(), 3);
    const int ncz = eenheid->findData(4);
    ASSERT_GE(ncz, 0);
    // Qt sends activated only when a user picks an item, not when code changes the index, so the
    // test emits the signal itself.
    eenheid->activated(ncz);
    Child<QPushButton>(tab, "BOphalen")->click();
    EXPECT_EQ(Rows(S("SELECT LH_KLASPARTITIE_FK, LH_LESEENHEID_FK FROM LOOPBAANLESEENHEID WHERE LH_LOOPBAAN_FK = 33 "
                     "ORDER BY LH_KLASPARTITIE_FK")),
              (QStringList{S("1|2"), S("2|4")}));

    // A unit that went meanwhile: the save fails, says so, and the selection
    // shows what the server keeps.
    ASSERT_TRUE(selectie.Locate(S("LH_KLASPARTITIE_FK"), 1));
    // Unit 50 has to exist during the fetch to be offered in the combo, and it is deleted only
    // after it was chosen. The save then refers to a unit that is gone.
    Exec(S("INSERT INTO LESEENHEID (LE_ID, LE_KLAS_FK, LE_KLASPARTITIE_FK, LE_CODE, LE_OMSCHRIJVING) "
           "VALUES (50, 7, 1, 'FR', 'Frans')"));
    tab->Action(S("AFetch"))->trigger();
    ASSERT_TRUE(selectie.Locate(S("LH_KLASPARTITIE_FK"), 1));
    const int frans = eenheid->findData(50);
    ASSERT_GE(frans, 0);
    eenheid->activated(frans);
    Exec(S("DELETE FROM LESEENHEID WHERE LE_ID = 50"));
    // The wording of the error is left open, so only the number of dialogs before and after the
    // click is compared.
    const int voor = FDialogs.Count();
    Child<QPushButton>(tab, "BOphalen")->click();
    EXPECT_GT(FDialogs.Count(), voor) << Getoond().toStdString();
    EXPECT_EQ(Rows(S("SELECT LH_KLASPARTITIE_FK, LH_LESEENHEID_FK FROM LOOPBAANLESEENHEID WHERE LH_LOOPBAAN_FK = 33 "
                     "ORDER BY LH_KLASPARTITIE_FK")),
              (QStringList{S("1|2"), S("2|4")}));
    // The row is looked up again after the failed save. It must show unit 2, which the database
    // still holds, and not the 50 that was chosen.
    ASSERT_TRUE(selectie.Locate(S("LH_KLASPARTITIE_FK"), 1));
    EXPECT_EQ(selectie.FieldByName(S("LH_LESEENHEID_FK"))->AsInteger(), 2);
}

// --- rights and description ---------------------------------------------------------------

TEST_F(LoopbaanTest, TheRecordDescriptionNamesThePupilAndTheLine)
{
    auto* tab = OpenTab(2, 13, 33);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->RecordDescriptionText(*tab->CDSLoopbaan()), S("Ella - Vermeulen - 2026 - 2A - 2A - 01/09/2026 -30/06/2027 "));
}

} // namespace

namespace {

// --- the department -----------------------------------------------------------------------

TEST_F(LoopbaanTest, AManualCallQueuesTheCallForTheLinesDepartmentId)
{
    // Lotte Peeters' line 21 has department id 3.
    Exec(S("UPDATE LOOPBAAN SET LB_DISCIMUSINSADMID = 3 WHERE LB_ID = 21"));
    auto* tab = OpenTab(1, 1, 21);
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->Action(S("ACreateINS"))->isEnabled());
    // Remembers the highest call id, or 0 for an empty table, so that the query below sees only
    // what this action queued. The 3 in the expected row is the department id given to the line
    // above.
    const int voor = Value(S("SELECT COALESCE(MAX(WC_ID), 0) FROM WEBSERVICECALL")).toInt();
    Trigger(tab, "ACreateINSADM");
    EXPECT_EQ(Rows(S("SELECT WC_CALLTYPE, WC_DISCIMUSID_FK, WC_PERSONEEL_FK, WC_SCHOOL_FK, WC_CALLSTATUS FROM WEBSERVICECALL "
                     "WHERE WC_ID > %1")
                       .arg(voor)),
              QStringList{S("10|3|1|1|X")})
        << Getoond().toStdString();
}

TEST_F(LoopbaanTest, TheAdmissionConsultationRefreshesTheLinesEvenWhenItFails)
{
    Exec(S("UPDATE LOOPBAAN SET LB_ADMGROEP_FK = %1 WHERE LB_ID = 33").arg(AdmGroep(9904, "031101", "311")));
    auto* tab = OpenTab(2, 13, 33);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->Action(S("ALCRaadpleegTVWSO"))->isEnabled());
    // The department answered meanwhile; the dialog itself fails.
    Exec(S("UPDATE LOOPBAAN SET LB_TLVWSOBEGINDATUM = '2026-09-01' WHERE LB_ID = 33"));
    // The body only throws, so without the written return type the lambda would deduce void and
    // not fit a hook that must return a number.
    tab->ShowDialog = [](TQumoForm&) -> int { Qumoutils::RaiseClientError(S("Discimus antwoordt niet")); };
    tab->Action(S("ALCRaadpleegTVWSO"))->trigger();
    EXPECT_TRUE(Toont("Discimus antwoordt niet")) << Getoond().toStdString();
    // The date was written after the tab had opened, so seeing it here proves that the lines were
    // read again in spite of the error.
    EXPECT_EQ(tab->CDSLoopbaan()->FieldByName(S("LB_TLVWSOBEGINDATUM"))->AsDate(), QDate(2026, 9, 1));
}

TEST_F(LoopbaanTest, ThePagesFollowTheKindOfSchool)
{
    struct TGeval
    {
        TTypeSchool Type;
        bool Basis;
        bool Secundair;
        bool Leseenheden;
    };
    for (const TGeval& geval : {TGeval{tsBasisSchool, true, false, true}, TGeval{tsSecundaireSchool, false, true, true},
                                TGeval{tsInternaat, false, false, false}}) {
        SCOPED_TRACE(int(geval.Type));
        // The preference is set before the tab opens, because the pages are matched to the kind of
        // school by then. A boarding school, the last case, shows none of the four pages compared.
        Adminprefs::TypeSchool() = geval.Type;
        auto* tab = OpenTab(2, 13, 33);
        ASSERT_NE(tab, nullptr);
        auto* pages = Child<QTabWidget>(tab, "PCLoopbaan");
        // Visibility is asked by index. A hidden page remains part of the tab widget, so indexOf
        // still finds it and the answer concerns the right page.
        const auto zichtbaar = [pages, tab](const char* naam) {
            return pages->isTabVisible(pages->indexOf(Child<QWidget>(tab, naam)));
        };
        EXPECT_EQ(zichtbaar("TSTellingBasis"), geval.Basis);
        EXPECT_EQ(zichtbaar("TSTellingSecundair"), geval.Secundair);
        EXPECT_EQ(zichtbaar("TSToelating"), geval.Secundair);
        EXPECT_EQ(zichtbaar("TSLeseenheden"), geval.Leseenheden);
        EXPECT_FALSE(zichtbaar("TSGON"));
        delete tab->GetMasterBrowserForm();
    }
}

} // namespace
