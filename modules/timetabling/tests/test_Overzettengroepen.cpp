// Matching the groups of a simulation copied from another school year with
// this year's, in the dialog the copy shows, on the demo school.

#include "model/Dmlesverdelingsimulatie.h"
#include "simulation/Dlgmatchlesverdelinggroepen.h"

#include "Moduletest.h"
#include "Regtimetabling.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

// Fixture for the dialog that matches last year's groups with this year's. PrepareServer stores
// the rows of the copy job, SetUp loads the distribution and its look-ups into FModule, and the
// dialog is given that module together with the job's number. Dialog and tests share the module's
// three copy datasets: a choice made in the dialog is read back from them.
class OverzettenGroepenTest : public TModuleTest
{
protected:
    OverzettenGroepenTest() : TModuleTest("OverzettenGroepenTest") {}

    // The rows the copy job prepared: last year's classes and groups.
    void PrepareServer() override
    {
        // J_TYPERECORD decides the page: 0 for classes, 1 for class groups, 2 for lesson units.
        // The last row belongs to job 778 and must not turn up in the dialog for job 777.
        Exec(S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_EXTRALONGTEXT1, "
               "J_LONGTEXT3) VALUES "
               "(990001, 777, 138, 0, 1, 'SMZ  1A  Eerste jaar', '1A'), "
               "(990002, 777, 138, 0, 0, 'SMZ  2A  Tweede jaar', '2A'), "
               "(990003, 777, 138, 1, 1, 'SMZ  1A  Eerste jaar', '1A 1AL Latijn'), "
               "(990004, 777, 138, 2, 1, 'SMZ  2A  Tweede jaar', '2A DU Duits'), "
               "(990005, 778, 138, 0, 1, 'SMZ  3A  Derde jaar', '3A')"));
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule(Regtimetabling::ModuleName);
        FModule = std::make_unique<TdmLesVerdeling>();
        FModule->InitDataModule(FDM.get());
        // The distribution is set before its data is fetched, and the look-ups are opened before
        // the dialog is made, so this year's groups can be chosen from the start.
        FModule->SetLTID(1);
        FModule->GetLesVerdelingData();
        FModule->OpenLookups(1);
        FForm = dynamic_cast<TOverzettenGroepenDialoog*>(
            FormManager().CreateForm(nullptr, S("TOverzettenGroepenDialoog")));
        // A failure here ends SetUp and skips the test itself, but TearDown still runs; FForm is
        // then null and deleting it does nothing.
        ASSERT_NE(FForm, nullptr);
        FForm->Init(FDM.get(), 777, FModule.get());
    }

    void TearDown() override
    {
        // The dialog was given pointers to the module and to the data module, so it goes first.
        // The module follows, and the base class clears up last.
        delete FForm;
        FModule.reset();
        TModuleTest::TearDown();
    }

    std::unique_ptr<TdmLesVerdeling> FModule;
    TOverzettenGroepenDialoog* FForm = nullptr;
};

TEST_F(OverzettenGroepenTest, TheJobsRowsArePagedByKindAndMatchedWithThisYearsGroups)
{
    EXPECT_EQ(FForm->Caption(), S("Overeenstemmende groepen"));
    ASSERT_EQ(FForm->Pages()->count(), 3);
    EXPECT_EQ(FForm->Pages()->tabText(1), S("Klasgroepen"));
    EXPECT_EQ(FForm->Pages()->currentIndex(), 0);
    // Only this job's rows, each kind on its page.
    EXPECT_EQ(FModule->CDSCopyKlas()->RecordCount(), 2);
    EXPECT_EQ(FModule->CDSCopyKlasgroep()->RecordCount(), 1);
    EXPECT_EQ(FModule->CDSCopyLeseenheid()->RecordCount(), 1);
    EXPECT_EQ(FModule->CDSCopyKlas()->FieldByName(S("J_EXTRALONGTEXT2"))->DisplayLabel(), S("Nieuwe klas"));
    // The column with the ID of the chosen class is for the program; the user sees the text beside
    // it.
    EXPECT_FALSE(FModule->CDSCopyKlas()->FieldByName(S("J_INTEGER2"))->Visible());

    // A new class: the class's texts.
    TQumoClientDataSet& klassen = *FModule->CDSCopyKlas();
    ASSERT_TRUE(klassen.Locate(S("J_ID"), 990001));
    klassen.Edit();
    // Stands for the user's choice in the look-up. From the one ID the dialog fills in the full
    // text, the code and the description of the new class, which replace nothing of last year's
    // texts in the row.
    FForm->NieuweGroep(0)->SetLookupID(6);
    EXPECT_EQ(klassen.FieldByName(S("J_INTEGER2"))->AsInteger(), 6);
    EXPECT_EQ(klassen.FieldByName(S("J_EXTRALONGTEXT2"))->AsString(), S("SMZ  1A  Eerste jaar A-stroom"));
    EXPECT_EQ(klassen.FieldByName(S("J_SHORTTEXT4"))->AsString(), S("1A"));
    EXPECT_EQ(klassen.FieldByName(S("J_LONGTEXT5"))->AsString(), S("Eerste jaar A-stroom"));

    // A new class group and lesson unit: their class and their own texts.
    struct TGeval
    {
        int Pagina;
        TQumoClientDataSet* Rijen;
        int ID;
        // The class that must follow from the choice. For groups and units the chosen ID goes to
        // J_INTEGER4 and the class it belongs to is put in J_INTEGER2; on the page of classes
        // J_INTEGER2 holds the choice itself.
        int Klas;
        const char* Groep;
        const char* Code;
    };
    // Class group 2101 belongs to class 6 and lesson unit 1 to class 7. The test gives only the
    // first ID of each case; the class has to be found by the dialog.
    const TGeval gevallen[] = {{1, FModule->CDSCopyKlasgroep(), 2101, 6, "1A 1AL Eerste jaar A Latijn", "1AL"},
                               {2, FModule->CDSCopyLeseenheid(), 1, 7, "2A DU Duits", "DU"}};
    for (const TGeval& geval : gevallen) {
        // Names the case in a failure message, as both run through the same checks.
        SCOPED_TRACE(geval.Code);
        FForm->Pages()->setCurrentIndex(geval.Pagina);
        geval.Rijen->First();
        geval.Rijen->Edit();
        FForm->NieuweGroep(geval.Pagina)->SetLookupID(geval.ID);
        EXPECT_EQ(geval.Rijen->FieldByName(S("J_INTEGER4"))->AsInteger(), geval.ID);
        EXPECT_EQ(geval.Rijen->FieldByName(S("J_INTEGER2"))->AsInteger(), geval.Klas);
        EXPECT_EQ(geval.Rijen->FieldByName(S("J_LONGTEXT4"))->AsString(), S(geval.Groep));
        EXPECT_EQ(geval.Rijen->FieldByName(S("J_SHORTTEXT4"))->AsString(), S(geval.Code));
        EXPECT_TRUE(geval.Rijen->FieldByName(S("J_EXTRALONGTEXT2"))->AsString().startsWith(S("SMZ  ")));
    }

    // "Start kopieren" answers OK; the caller stores the choices.
    FForm->findChild<QPushButton*>(S("BStart"))->click();
    // The dialog is not run modally here; the button sets the answer all the same, so it can be
    // read directly.
    EXPECT_EQ(FForm->ModalResult(), mrOk);
}

TEST_F(OverzettenGroepenTest, ChoosingANewClassEditsTheRowAndClosingAnswersCancel)
{
    TQumoClientDataSet& klassen = *FModule->CDSCopyKlas();
    ASSERT_TRUE(klassen.Locate(S("J_ID"), 990002));
    // No Edit beforehand, unlike in the test above: the choice itself has to bring the row into
    // edit.
    FForm->NieuweGroep(0)->SetLookupID(7);
    // Choosing puts the row in edit, so its texts follow.
    EXPECT_EQ(klassen.State(), TDataSetState::dsEdit);
    EXPECT_EQ(klassen.FieldByName(S("J_EXTRALONGTEXT2"))->AsString(), S("SMZ  2A  Tweede jaar A-stroom"));
    EXPECT_EQ(klassen.FieldByName(S("J_SHORTTEXT2"))->AsString(), S("2A"));
    FForm->findChild<QPushButton*>(S("BSluiten"))->click();
    // The row is still in edit at this point, and closing answers without a question about it.
    EXPECT_EQ(FForm->ModalResult(), mrCancel);
}
