// The follow-up pupil lists opened from the "Leerlingen" menu on the demo
// school: the own-interventions list with the filter driven through its
// widgets, the links to every follow-up view with the switches they set,
// my pupils per institution on its institution list, and the prints; and
// the filter's rules alone.

#include "Frafilterinterventie.h"
#include "Frallovolgframe.h"
#include "Frmlloafwezig.h"
#include "Frmllocontact.h"
#include "Frmllocontract.h"
#include "Frmllolijsten.h"
#include "Frmllomedisch.h"
#include "Llofilterregels.h"
#include "Pupilcaretest.h"

#include "Pdftext.h"
#include "db/Connection.h"
#include "db/Qumoclientdataset.h"
#include "school/Schooljobs.h"
#include "widgets/Dockform.h"
#include "widgets/Lookupedit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

using namespace Llofilterregels;

// These rules run without a form or server. One filter state is carried through the first half, so
// each expectation builds on what the steps before it left in that state.
TEST(LlofilterregelsTest, TheFlagsTheRoleMaskAndTheSummary)
{
    TFilterStaat staat;
    BerekenVlaggen(staat, false);
    EXPECT_FALSE(staat.FilterBegeleiding);
    EXPECT_FALSE(staat.FilterInterventie);
    BerekenVlaggen(staat, true);
    EXPECT_TRUE(staat.FilterBegeleiding);
    EXPECT_TRUE(staat.FilterInterventie);
    // The second argument stays true, so the index alone takes the guidance flag down again.
    // BerekenVlaggen works the flags out anew on a used state; it does not just add to what was
    // set before.
    staat.FilterIndex = 1;
    BerekenVlaggen(staat, true);
    EXPECT_FALSE(staat.FilterBegeleiding);
    // FilterIndex is still 1 and the second argument is now false, so the guidance flag can only
    // come back through the chosen status.
    staat.StatusBegeleiding = 4;
    BerekenVlaggen(staat, false);
    EXPECT_TRUE(staat.FilterBegeleiding);
    EXPECT_FALSE(staat.FilterInterventie);
    // With FilterIndex 1 the guidance choices belong to the other group, so the status 4 goes back
    // to -1, the value for nothing chosen.
    LeegAndereGroep(staat);
    EXPECT_EQ(staat.StatusBegeleiding, -1);

    // Role 0 stands for no restriction: 131070 is 2^17 - 2, so bits 1 to 16 are set and bit 0 is
    // not. Another value comes back as it went in.
    EXPECT_EQ(RolMask(0), 131070);
    EXPECT_EQ(RolMask(6), 6);
    EXPECT_TRUE(RolToegelaten(0, 0));
    // The test is on bits: 6 is 4 + 2, so a role with bit 4 passes and one with bit 8 does not.
    // The pair 0 and 0 above passes although the two share no bit.
    EXPECT_TRUE(RolToegelaten(6, 4));
    EXPECT_FALSE(RolToegelaten(6, 8));

    TFilterStaat status;
    // The state holds ids while the names to print come in as arguments, in the order type,
    // motive, status. Here just the status is chosen, so the sentence has neither a period nor an
    // intervention part.
    status.StatusBegeleiding = 3;
    EXPECT_EQ(Samenvatting(status, {}, {}, {{}, {}, S("In behandeling")}, {}),
              S("Filter begeleidingen op status In behandeling"));
    TFilterStaat alles;
    // FilterIndex 0 with two dates gives the first sentence, the intervention type and motive the
    // second. They are joined by a carriage return, not by a newline, and the parts within a
    // sentence by a comma.
    alles.FilterIndex = 0;
    alles.TypeInterventie = 1;
    alles.MotiefInterventie = 2;
    EXPECT_EQ(Samenvatting(alles, S("01/09/2026"), S("31/12/2026"), {}, {S("Gesprek"), S("Taal"), {}}),
              S("Enkel leeringen met begeleiding tussen 01/09/2026 en 31/12/2026\rFilter interventies op type "
                "Gesprek, motief Taal"));
}

// Fixture for the three pupil lists. It adds the school jobs to the test server after the base
// class has set it up, so the order of the two calls in SetUp matters.
class LlolijstenTest : public TPupilcareTest
{
protected:
    LlolijstenTest() : TPupilcareTest("LlolijstenTest") {}

    void SetUp() override
    {
        TPupilcareTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
    }

    // The guidance cases of the demo are the signed-in user's.
    void EigenBegeleidingen(int uid) { Exec(S("UPDATE LEERLINGBEGELEIDING SET BG_AANGEMAAKTDOOR = %1").arg(uid)); }
};

// One long scenario on a single open form. Each block starts from the filter the previous block
// left behind, so moving or removing a step changes what the later ones check.
TEST_F(LlolijstenTest, TheOwnListFiltersThroughItsWidgetsAndOpensEveryViewOfThePupil)
{
    auto* lijst = OpenFromMenu<TLLOEigenInterventiesForm>(true);
    ASSERT_NE(lijst, nullptr);
    EXPECT_EQ(lijst->Caption(), S("LLvolg Overzicht Leerlingen met eigen interventies of begeleidingen"));
    // This update has no WHERE, so all guidance cases become the user's. The form was already open
    // by then; the clear button clicked below makes the list fetch again.
    EigenBegeleidingen(lijst->GetConnection()->UserID());
    TFilterInterventieFrame* filter = lijst->Filter();
    Control<QAbstractButton>(lijst, "BLeegmaken2")->click();
    TQumoClientDataSet* leerlingen = filter->CDSLeerlingen();
    EXPECT_EQ(Waarden(*leerlingen, "LL_ID"), QStringList{S("1")}) << "Lotte once for her two cases";
    // No role is chosen after clearing, so the state holds the full mask that RolMask(0) gives.
    EXPECT_EQ(filter->Staat().RolFilter, 131070);

    // The from date pulls the to date; clearing the to date clears both.
    Control<QAbstractButton>(lijst, "BToonFilters")->click();
    auto* vanaf = Control<QLineEdit>(lijst, "EDVanafDatum");
    auto* tot = Control<QLineEdit>(lijst, "EDTotDatum");
    Tik(vanaf, S("15/09/2026"));
    EXPECT_EQ(tot->text(), S("15/09/2026"));
    EXPECT_EQ(filter->Staat().TotDatum, QDate(2026, 9, 15));
    EXPECT_TRUE(Control<QRadioButton>(lijst, "RBFilter0")->isEnabled());
    // Choosing this option first gives the clearing below something to undo: without dates the
    // choice has to fall back to RBFilter2 and this button has to be disabled.
    Control<QRadioButton>(lijst, "RBFilter0")->click();
    tot->selectAll();
    tot->del();
    // QLineEdit sends editingFinished on Enter or on losing focus, not when text is deleted from
    // code, so the test sends it to make the filter look at the empty field.
    Q_EMIT tot->editingFinished();
    EXPECT_TRUE(vanaf->text().isEmpty());
    EXPECT_FALSE(filter->Staat().VanafDatum.isValid());
    EXPECT_TRUE(Control<QRadioButton>(lijst, "RBFilter2")->isChecked());
    EXPECT_FALSE(Control<QRadioButton>(lijst, "RBFilter0")->isEnabled());
    EXPECT_TRUE(Control<QAbstractButton>(lijst, "BToepassen")->isEnabled());

    // A period with guidance only, then a status without trailing comma.
    Tik(vanaf, S("01/10/2026"));
    // The from date has just filled this empty field with 01/10/2026, so the end of the month is
    // typed after it and replaces that value.
    Tik(tot, S("31/10/2026"));
    Control<QRadioButton>(lijst, "RBFilter0")->click();
    Control<QAbstractButton>(lijst, "BToepassen")->click();
    EXPECT_EQ(Waarden(*leerlingen, "LL_ID"), QStringList{S("1")});
    EXPECT_EQ(filter->Samenvatting(), S("Enkel leeringen met begeleiding tussen 01/10/2026 en 31/10/2026"));
    Control<QAbstractButton>(lijst, "BLeegmaken")->click();
    Control<TQumoLookupEdit>(lijst, "LUStatusBegeleiding")->SetLookupID(13353);
    // The handler is called by hand after the id is set, so that the filter takes the new status
    // into its state. The clear button before it removed the period, which is why the summary
    // names the status alone.
    Control<TQumoLookupEdit>(lijst, "LUStatusBegeleiding")->OnChange();
    Control<QAbstractButton>(lijst, "BToepassen")->click();
    EXPECT_EQ(filter->Samenvatting(), S("Filter begeleidingen op status Afgesloten")) << filter->Samenvatting().toStdString();
    EXPECT_EQ(Waarden(*leerlingen, "LL_ID"), QStringList{S("1")});

    // A subtype the new type excludes is cleared.
    auto* subtype = Control<TQumoLookupEdit>(lijst, "LUSubTypeBegeleiding");
    // No OnChange follows for the subtype: its id just sits in the widget, and the handler of the
    // type must find it there and reset it to -1.
    subtype->SetLookupID(5);
    auto* type = Control<TQumoLookupEdit>(lijst, "LUTypeBegeleiding");
    type->SetLookupID(4);
    type->OnChange();
    EXPECT_EQ(subtype->GetLookupID(), -1);
    EXPECT_EQ(filter->Staat().TypeBegeleiding, 4);

    // Every view of the pupil; the guidance view only with his own cases.
    Control<QAbstractButton>(lijst, "BLeegmaken")->click();
    // The views open on the current row of this dataset, so the cursor has to be on the pupil
    // before a link is followed.
    ASSERT_TRUE(leerlingen->Locate(S("LL_ID"), Lotte));
    auto* begeleiding = dynamic_cast<TLLOVolgForm*>(lijst->OpenFormLink(S("Begeleiding")));
    ASSERT_NE(begeleiding, nullptr) << FDialogs.Texts().join(S("|")).toStdString();
    // This list is about the user's own cases, so the view is limited by who created them and not
    // by school. The list per institution further down expects exactly the opposite pair.
    EXPECT_TRUE(begeleiding->CheckAangemaaktDoor());
    EXPECT_FALSE(begeleiding->CheckSchoolID());
    for (const char* link : {"Afwezig", "Contact", "Contract", "Zorg", "Ped. team", "Loopbaan", "Toetsen"}) {
        // EXPECT and not ASSERT, so one view that fails to open does not keep the remaining links
        // from being tried.
        TQumoForm* view = lijst->OpenFormLink(S(link));
        EXPECT_NE(view, nullptr) << link << ": " << FDialogs.Texts().join(S("|")).toStdString();
    }
    EXPECT_NE(lijst->FormLinkByName(S("Rapport")), nullptr);
    EXPECT_FALSE(TQumoDBForm::IsLinkVisible(*lijst->FormLinkByName(S("Rapport"))));
}

// The list is tied to an institution, and that institution must reach both the views opened from
// it and the parameters of its print.
TEST_F(LlolijstenTest, MyPupilsPerInstitutionGiveTheirViewsTheSchoolAndPrint)
{
    auto* lijst = OpenFromMenu<TLLOKlasBegeleiderLeerlingenPerIS>(true);
    ASSERT_NE(lijst, nullptr) << FDialogs.Texts().join(S("|")).toStdString();
    // One row of my pupils for the signed-in user: enrolment 1, pupil 1 and career 21. It is added
    // after the form opened, so the clear button below has to fetch the list again.
    Exec(S("INSERT INTO MIJNLEERLING (FA_ID, FA_GB_FK, FA_SOURCE_FK, FA_SOURCE2_FK, FA_SOURCE3_FK, FA_EXTRADATA) "
           "VALUES (13390, %1, 1, 1, 21, 2)")
             .arg(lijst->GetConnection()->UserID()));
    Control<QAbstractButton>(lijst, "BLeegmaken2")->click();
    TQumoClientDataSet* leerlingen = lijst->Filter()->CDSLeerlingen();
    EXPECT_EQ(Waarden(*leerlingen, "LL_NAAM"), QStringList{S("Peeters")});
    auto* begeleiding = dynamic_cast<TLLOVolgForm*>(lijst->OpenFormLink(S("Begeleiding")));
    ASSERT_NE(begeleiding, nullptr) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_FALSE(begeleiding->CheckAangemaaktDoor());
    EXPECT_TRUE(begeleiding->CheckSchoolID());
    EXPECT_NE(lijst->OpenFormLink(S("Modules")), nullptr);

    QStringList params;
    // The hook copies the parameters handed to the report, so they can be checked apart from the
    // text of the PDF.
    lijst->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("lijst.pdf"));
    lijst->ReportExport(S("Overzicht van begeleidingen"), S("PDF"), pdf, false);
    const QString t = Pdftext::Text(pdf);
    for (const char* s : {"Overzicht van begeleidingen", "Peeters Lotte", "Remediëring rekenen"})
        EXPECT_TRUE(t.contains(S(s))) << s << "\n" << t.toStdString();
    // The hook holds a reference to the local params and the form is not closed here, so it is
    // taken off before params goes out of scope.
    lijst->OnGetPrintParams = nullptr;
    for (const char* p : {"IS_ID=1", "WerkDatum=17/12/2026"})
        EXPECT_TRUE(params.contains(S(p))) << p << ": " << params.join(u',').toStdString();
}

// The same kind of row as in the test per institution, now read by the list that works on the
// login alone. The directory is temporary and takes the PDF with it when the test ends.
TEST_F(LlolijstenTest, MyPupilsListsTheLoginsRowsAndPrintsThem)
{
    auto* lijst = OpenFromMenu<TLLOKlasBegeleiderLeerlingen>(true);
    ASSERT_NE(lijst, nullptr);
    EXPECT_EQ(lijst->TabCaption(), S("Leerlingen van Klasbegeleider"));
    Exec(S("INSERT INTO MIJNLEERLING (FA_ID, FA_GB_FK, FA_SOURCE_FK, FA_SOURCE2_FK, FA_SOURCE3_FK, FA_EXTRADATA) "
           "VALUES (13390, %1, 1, 1, 21, 2)")
             .arg(lijst->GetConnection()->UserID()));
    Control<QAbstractButton>(lijst, "BLeegmaken2")->click();
    EXPECT_EQ(Waarden(*lijst->Filter()->CDSLeerlingen(), "LL_VOORNAAM"), QStringList{S("Lotte")});
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("lijst.pdf"));
    lijst->ReportExport(S("Overzicht leerlingen"), S("PDF"), pdf, false);
    const QString t = Pdftext::Text(pdf);
    EXPECT_TRUE(t.contains(S("Overzicht leerlingen")) && t.contains(S("Peeters Lotte"))) << t.toStdString();
}

} // namespace
