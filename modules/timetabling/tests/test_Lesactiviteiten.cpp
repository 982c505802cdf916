// The lesson activities of a class and of a staff member, opened through the
// landed links of the class fiche and the staff list on the demo school.

#include "Moduletest.h"
#include "Modaldialogs.h"
#include "Pdftext.h"
#include "Regtimetabling.h"
#include "structure/Frmlesactiviteitperklas.h"
#include "structure/Frmlesactiviteitperpers.h"

#include "Embeddedserver.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dockform.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QPushButton>

#include <memory>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Drives the lesson activity screens through the links a user would follow, and checks them
// against the demo school's rows. Each helper loads the modules, opens a list with its browser,
// positions both data sets and follows the "Lesactiviteiten" link; it returns the linked form, or
// null when a step fails. The tests then work the form's lookups, buttons and dialog, and check
// the result in its data sets, in the LESACTIVITEIT table or in the PDF print. Expected counts
// start from the three activities in the demo data. Dialog texts gather in FDialogs, where a test
// reads them after the action that caused them.
class LesactiviteitenTest : public TModuleTest
{
protected:
    LesactiviteitenTest() : TModuleTest("LesactiviteitenTest") {}

    // 2A of Sint-Michiels (class 7), through its fiche's link.
    TLesActiviteitPerKlasForm* OpenKlas()
    {
        // Forms are created by class name, so the modules are loaded before the first one is asked
        // for.
        LoadModule("schoolorg");
        LoadModule(Regtimetabling::ModuleName);
        auto* fiche = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TKLFicheForm")));
        EXPECT_NE(fiche, nullptr);
        // The gtest ASSERT macros return void and cannot stand in a function that returns a
        // pointer. Hence an EXPECT to record the failure and a plain return to avoid using the
        // null form.
        if (!fiche)
            return nullptr;
        auto* instellingen = dynamic_cast<TQumoDBForm*>(fiche->GetMasterBrowserForm());
        EXPECT_NE(instellingen, nullptr);
        if (!instellingen)
            return nullptr;
        // Institution first, class second: the fiche has the institution list as its master
        // browser, and the link is followed with both rows current.
        EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), 2));
        EXPECT_TRUE(fiche->MainDataSet()->Locate(S("KL_ID"), 7));
        // The cast gives null when the link opens another kind of form or none, so callers assert
        // on the result before using it.
        return dynamic_cast<TLesActiviteitPerKlasForm*>(fiche->OpenFormLink(S("Lesactiviteiten")));
    }

    // Sofie Martens (staff member 3) of Sint-Michiels, through the link
    // of the staff list per main institution.
    TLesActiviteitPerPersForm* OpenPersoneel()
    {
        LoadModule("staffadmin");
        LoadModule(Regtimetabling::ModuleName);
        // Same route as OpenKlas, but from the staff list, where the current PS_ID takes the place
        // of the class.
        auto* lijst = dynamic_cast<TQumoDBForm*>(
            Mgrdock::NewQumoFormWithBrowser(nullptr, S("TPersoneelPerHoofdInstellingForm")));
        EXPECT_NE(lijst, nullptr);
        if (!lijst)
            return nullptr;
        auto* instellingen = dynamic_cast<TQumoDBForm*>(lijst->GetMasterBrowserForm());
        EXPECT_NE(instellingen, nullptr);
        if (!instellingen)
            return nullptr;
        EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), 2));
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("PS_ID"), 3));
        return dynamic_cast<TLesActiviteitPerPersForm*>(lijst->OpenFormLink(S("Lesactiviteiten")));
    }
};

TEST(LesactiviteitOmschrijving, TheLessonHourIsDescribedWithAndWithoutTimes)
{
    using Frmlesactiviteitperklas::LesuurOmschrijving;
    // Day 3 gives "Woensdag" and hour 2 gives "2e uur". The times are joined by a slash within
    // brackets; with two null strings the brackets go as well. Day 9 has no name and yields "?
    // Onbekend" instead of failing.
    EXPECT_EQ(LesuurOmschrijving(3, 2, S("10:20"), S("11:10")), S("Woensdag, 2e uur (10:20/11:10)"));
    EXPECT_EQ(LesuurOmschrijving(3, 2, QString(), QString()), S("Woensdag, 2e uur"));
    EXPECT_EQ(LesuurOmschrijving(9, 1, QString(), QString()), S("? Onbekend, 1e uur"));
}

TEST_F(LesactiviteitenTest, TheClassFicheOpensTheActivitiesOfTheClass)
{
    TLesActiviteitPerKlasForm* form = OpenKlas();
    ASSERT_NE(form, nullptr);
    // The data set belongs to the form; this pointer is only a shorthand and is valid as long as
    // the form is.
    TQumoClientDataSet* rijen = form->CDSLesActiviteitPerKlas;
    ASSERT_TRUE(rijen->Active());
    EXPECT_EQ(rijen->RecordCount(), 3);
    EXPECT_EQ(form->CDSSJIS->FieldByName(S("IS_ID"))->AsInteger(), 2);
    ASSERT_TRUE(rijen->Locate(S("LV_ID"), 1));
    EXPECT_EQ(rijen->FieldByName(S("IV_CODE"))->AsString(), S("NED"));
    EXPECT_EQ(rijen->FieldByName(S("LE_CODE"))->AsString(), S("DU"));
    EXPECT_EQ(rijen->FieldByName(S("LU_OMSCHRIJVING"))->AsString(), S("Maandag, 1e uur (08:30/09:20)"));
    EXPECT_EQ(rijen->FieldByName(S("PS_VOLLEDIGENAAM"))->AsString(), S("Katrien Van Acker"));
    EXPECT_EQ(rijen->FieldByName(S("LK_CODE"))->AsString(), S("A101"));
    // The assignments are those of the row's teacher in the school year.
    EXPECT_TRUE(form->CDSOpdrachten->Locate(S("OP_ID"), 102));
    EXPECT_FALSE(form->CDSOpdrachten->Locate(S("OP_ID"), 101));
    EXPECT_TRUE(form->CDSOpdrachten->FieldByName(S("OP_OMSCHRIJVING"))->AsString().size() <= 250);
}

TEST_F(LesactiviteitenTest, AnotherTeacherClearsTheFormerAssignmentAndKeepsHisOwn)
{
    TLesActiviteitPerKlasForm* form = OpenKlas();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* rijen = form->CDSLesActiviteitPerKlas;
    // Row 1, taught by Katrien, becomes the current record. The lookups below write into whatever
    // record is current, so this has to come first.
    ASSERT_TRUE(rijen->Locate(S("LV_ID"), 1));
    auto* personeel = form->findChild<TQumoLookupEdit*>(S("LUPersoneelslid"));
    auto* opdracht = form->findChild<TQumoLookupEdit*>(S("LUOpdracht"));
    ASSERT_NE(personeel, nullptr);
    // Sofie Martens takes over: Katrien's assignment goes.
    personeel->SetLookupID(3);
    // Checked before anything is posted: the assignment is cleared in the form's own record as
    // soon as the teacher changes, not by the server on saving.
    EXPECT_TRUE(rijen->FieldByName(S("LV_OPDRACHT_FK"))->IsNull());
    // Her own assignment in the year stays when she changes nothing else.
    opdracht->SetLookupID(105);
    EXPECT_EQ(rijen->FieldByName(S("LV_OPDRACHT_FK"))->AsInteger(), 105);
    // Rows reads the database, so the record has to be posted before the next check can see it.
    ASSERT_TRUE(form->PostRecord());
    // Rows gives one string per record with the columns joined by a bar: "3|105" is staff member 3
    // with assignment 105.
    EXPECT_EQ(Rows(S("SELECT LV_PERSONEELSLID_FK, LV_OPDRACHT_FK FROM LESACTIVITEIT WHERE LV_ID = 1")),
              QStringList{S("3|105")});
    // A new activity gets the class's institution and school year.
    ASSERT_TRUE(form->InsertRecord());
    form->findChild<TQumoLookupEdit*>(S("LUIngerichtVak"))->SetLookupID(13001);
    form->findChild<TQumoLookupEdit*>(S("LULesEenheid"))->SetLookupID(4);
    form->findChild<TQumoLookupEdit*>(S("LULesuur"))->SetLookupID(2);
    personeel->SetLookupID(1);
    ASSERT_TRUE(form->PostRecord());
    // The new row is found by its unit, 4, which no other activity uses, or the list would hold
    // more strings. In "2|2|1" the test only chose the last value, teacher 1; institution 2 and
    // school year 2 were filled in by the form.
    EXPECT_EQ(Rows(S("SELECT LV_INSTELLING_FK, LV_SCHOOLJAAR_FK, LV_PERSONEELSLID_FK FROM LESACTIVITEIT "
                     "WHERE LV_LESEENHEID_FK = 4")),
              QStringList{S("2|2|1")});
}

TEST_F(LesactiviteitenTest, TheStaffListOpensTheActivitiesOfTheWorkYear)
{
    TLesActiviteitPerPersForm* form = OpenPersoneel();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* rijen = form->CDSLesActiviteitPerPS;
    ASSERT_TRUE(rijen->Active());
    // The year was not chosen by the test; the form starts with school year 2, and the lookup
    // further down shows the same ID. The institution is the one located in the master list.
    EXPECT_EQ(rijen->ParamByName(S("SJ_ID"))->AsInteger(), 2);
    EXPECT_EQ(rijen->ParamByName(S("IS_ID"))->AsInteger(), 2);
    EXPECT_EQ(rijen->RecordCount(), 1);
    ASSERT_TRUE(rijen->Locate(S("LV_ID"), 2));
    EXPECT_EQ(rijen->FieldByName(S("LE_OMSCHRIJVINGKLAS"))->AsString(), S("Spaans (Klas 2A)"));
    EXPECT_EQ(rijen->FieldByName(S("IV_CODE"))->AsString(), S("WISK"));
    // Her assignment of this year is offered.
    EXPECT_TRUE(form->CDSOpdrachten->Locate(S("OP_ID"), 105));
    EXPECT_EQ(form->findChild<TQumoLookupEdit*>(S("LUSchooljaar"))->GetLookupID(), 2);
    // Last year: none.
    form->findChild<TQumoLookupEdit*>(S("LUSchooljaar"))->SetLookupID(1);
    // Changing the lookup queries again by itself. The list has to be open here, so that the count
    // of zero means an empty year and not a closed data set.
    EXPECT_TRUE(rijen->Active());
    EXPECT_EQ(rijen->RecordCount(), 0);
}

TEST_F(LesactiviteitenTest, UitLesgroepenNeedsItsFieldsAndMakesTheActivitiesWithoutRoom)
{
    TLesActiviteitPerPersForm* form = OpenPersoneel();
    ASSERT_NE(form, nullptr);
    // Without a subject the dialog stays open.
    Modaldialogs::OnModal<TLesActPerPersUitLesgroepForm>([](TLesActPerPersUitLesgroepForm& dialoog) {
        // This runs while the modal dialog is up, so it is registered before the click that opens
        // the dialog; that click does not return until the dialog has closed.
        dialoog.LULesgroep->SetLookupID(2);
        dialoog.LULesuur->SetLookupID(3);
        dialoog.findChild<QPushButton*>(S("BAanmaken"))->click();
        // The refused click must leave the dialog open, otherwise the subject could not be added
        // and the second click would have nothing to act on.
        EXPECT_TRUE(dialoog.isVisible());
        dialoog.LUIngerichtVak->SetLookupID(13002);
        dialoog.findChild<QPushButton*>(S("BAanmaken"))->click();
    });
    form->findChild<QPushButton*>(S("BUitLesgroepen"))->click();
    // Exactly one text is expected: the first click gives the message and the second, with all
    // fields chosen, adds none.
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Minstens 1 verplicht veld niet geselecteerd!")});
    FDialogs.Clear();
    // Group "2A talen": the units Duits and Spaans, no assignment nor room (-1).
    EXPECT_EQ(Rows(S("SELECT LV_LESEENHEID_FK, LV_INGERICHTVAK_FK, LV_LESUUR_FK, COALESCE(LV_LOKAAL_FK, -1), "
                     "COALESCE(LV_OPDRACHT_FK, -1), LV_SCHOOLJAAR_FK FROM LESACTIVITEIT "
                     "WHERE LV_PERSONEELSLID_FK = 3 AND LV_LESUUR_FK = 3 ORDER BY 1")),
              (QStringList{S("1|13002|3|-1|-1|2"), S("2|13002|3|-1|-1|2")}));
    // One activity before plus one for each of the two units makes three. The list is not reopened
    // here, so the form has refreshed it after the job.
    EXPECT_EQ(form->CDSLesActiviteitPerPS->RecordCount(), 3);
}

TEST_F(LesactiviteitenTest, TheStaffPrintListsHerActivities)
{
    TLesActiviteitPerPersForm* form = OpenPersoneel();
    ASSERT_NE(form, nullptr);
    QStringList params;
    // The hook copies the parameters as the form hands them over for printing, so they can be
    // checked apart from the resulting PDF.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // An ASSERT, because at(0) on an empty list would be out of range.
    ASSERT_EQ(form->ReportDefs().size(), 1);
    EXPECT_EQ(form->ReportDefs().at(0).FileName, S("oleaps.arf"));
    // The export goes to a file in the temporary directory, which is removed with its contents
    // when dir goes out of scope.
    form->ReportExport(S("Overzicht lesactiviteiten"), S("PDF"), dir.filePath(S("ps.pdf")), false);
    for (const QString& p : {S("IS_ID=2"), S("SJ_ID=2"), S("PS_ID=3")})
        EXPECT_TRUE(params.contains(p)) << p.toStdString();
    const QString tekst = Pdftext::Text(dir.filePath(S("ps.pdf")));
    // The parameters only show what was asked for; the text read back from the PDF shows that the
    // rows and the lesson hour description were printed.
    EXPECT_TRUE(tekst.contains(S("WISK"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Woensdag, 2e uur"))) << tekst.toStdString();
}

TEST_F(LesactiviteitenTest, UitLesgroepenSendsItsEightValuesWithoutJobID)
{
    TLesActiviteitPerPersForm* form = OpenPersoneel();
    ASSERT_NE(form, nullptr);
    // What the server receives, in place of the job itself.
    QVariantList ontvangen;
    // Starts at 0 so that the -1 expected below can only come from a call of the handler.
    int jobID = 0;
    TServerJobHandler opnemer;
    // The handler writes to the locals of this test through references, so it may only run while
    // the test does. It returns an empty result and makes no activities.
    opnemer.Execute = [&](TEmbeddedSession&, int id, const QVariant& data) {
        jobID = id;
        ontvangen = data.toList();
        return TJobResult{};
    };
    opnemer.RightsKey = S("*");
    // This job is sent with -1 in place of a job ID, so the handler is marked as one that runs
    // without it.
    opnemer.RunsWithoutJobID = true;
    // The handler is moved into the server; opnemer must not be used after this line.
    FServer.Server().RegisterJobHandler(113, std::move(opnemer));
    Modaldialogs::OnModal<TLesActPerPersUitLesgroepForm>([](TLesActPerPersUitLesgroepForm& dialoog) {
        dialoog.LULesgroep->SetLookupID(1);
        dialoog.LUIngerichtVak->SetLookupID(13001);
        dialoog.LULesuur->SetLookupID(4);
        dialoog.LUOpdracht->SetLookupID(105);
        dialoog.findChild<QPushButton*>(S("BAanmaken"))->click();
    });
    form->findChild<QPushButton*>(S("BUitLesgroepen"))->click();
    EXPECT_EQ(jobID, -1);
    QStringList waarden;
    // std::as_const keeps the loop from detaching the Qt list. The values are turned into text so
    // that one comparison covers both their order and their number.
    for (const QVariant& v : std::as_const(ontvangen))
        waarden << v.toString();
    // School year, staff member, institution, group, subject, hour,
    // assignment and no room.
    EXPECT_EQ(waarden, (QStringList{S("2"), S("3"), S("2"), S("1"), S("13001"), S("4"), S("105"), S("-1")}));
}

TEST_F(LesactiviteitenTest, Job113RefusesAGroupOfAnotherInstitution)
{
    TLesActiviteitPerPersForm* form = OpenPersoneel();
    ASSERT_NE(form, nullptr);
    // Group 3 belongs to De Zonnebloem.
    Qumodlg::RunAction([&] { form->MaakUitLesgroep(3, 13002, 3, -1, -1); });
    // The form's method is called without the dialog, to hand over a group of another institution.
    // RunAction turns the server's refusal into a dialog text, so no exception reaches the test.
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Serverjob 113: lesgroep 3 hoort niet bij instelling 2")});
    FDialogs.Clear();
    // Still the three activities of the demo data: the refusal came before any row was kept.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LESACTIVITEIT")).toInt(), 3);
}

TEST_F(LesactiviteitenTest, AMasterWithoutInstitutionOrStaffMemberIsRefused)
{
    LoadModule(Regtimetabling::ModuleName);
    // The form is created on its own, without a browser, so that the test can choose the master.
    // The unique_ptr owns it and form is only a typed view of it.
    std::unique_ptr<TQumoForm> made(FormManager().CreateForm(nullptr, S("TLesActiviteitPerPersForm")));
    auto* form = dynamic_cast<TLesActiviteitPerPersForm*>(made.get());
    ASSERT_NE(form, nullptr);
    // School years carry neither IS_ID nor PS_ID.
    TDataSource jaren(form->CDSSchooljaren);
    // Gives the text of the exception, or a null string when the master is accepted, so a missing
    // refusal fails the comparison.
    const auto fout = [&]() {
        try {
            form->SetMasterBrowser(&jaren);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    // Both IDs are missing here but only the institution is reported, so it is checked first.
    EXPECT_EQ(fout(), S("Geen instellings ID gevonden"));
    // Assignments carry the institution but no staff member.
    form->CDSOpdrachten->Open();
    // The same data source now points at the assignments. With the institution found, the check
    // gets as far as the staff member.
    jaren.SetDataSet(form->CDSOpdrachten);
    EXPECT_EQ(fout(), S("Geen personeels ID gevonden"));
    // Neither refusal may leave the list open on incomplete parameters.
    EXPECT_FALSE(form->CDSLesActiviteitPerPS->Active());
}

TEST_F(LesactiviteitenTest, TheClassPrintListsItsActivities)
{
    TLesActiviteitPerKlasForm* form = OpenKlas();
    ASSERT_NE(form, nullptr);
    QStringList params;
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    form->ReportExport(S("Overzicht lesactiviteiten"), S("PDF"), dir.filePath(S("la.pdf")), false);
    // The class print takes KL_ID where the staff print takes PS_ID; institution and school year
    // are passed in both.
    for (const QString& p : {S("IS_ID=2"), S("SJ_ID=2"), S("KL_ID=7")})
        EXPECT_TRUE(params.contains(p)) << p.toStdString();
    const QString tekst = Pdftext::Text(dir.filePath(S("la.pdf")));
    EXPECT_TRUE(tekst.contains(S("NED"))) << tekst.toStdString();
}

} // namespace
