// The attendance answers of the demo school opened from the overview's
// "Details": a pupil's records and the counts per code.

#include "Moduletest.h"
#include "Testserver.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "discimus/Frmbrowsediscimusraadplegingen.h"
#include "discimus/Frmdiscimusaanwezigheden.h"
#include "rtl/Literal.h"
#include "school/Schooljobs.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"

#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Opens answers the way a user does, from the overview's list, against a demo server whose rows a
// test may change first by SQL.
class DiscimusAanwezigheidsschermenTest : public TModuleTest
{
protected:
    DiscimusAanwezigheidsschermenTest() : TModuleTest("DiscimusAanwezigheidsschermenTest") {}

    void SetUp() override
    {
        // The base set-up comes first because the next line uses its server; the school jobs are
        // registered before the module is loaded.
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        LoadModule("pupilgov");
    }

    // The demo query opened from the overview of Sint-Michiels.
    TQumoForm* Details(int djID)
    {
        TQumoFormDef* def = nullptr;
        // There is no break, so the last definition with this menu path wins.
        for (TQumoFormDef* d : FormManager().FormDefs())
            if (d->MenuPath == S("Discimus|Overzicht raadplegingen"))
                def = d;
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // with EXPECT and null goes back; each test then stops on its own ASSERT_NE.
        EXPECT_NE(def, nullptr);
        if (!def)
            return nullptr;
        auto* overzicht = dynamic_cast<TBrowseDiscimusRaadplegingenForm*>(
            Mgrdock::NewQumoFormWithBrowser(nullptr, def->ClassName()));
        if (!overzicht)
            return nullptr;
        overzicht->show();
        if (auto* list = dynamic_cast<TQumoDBForm*>(overzicht->GetMasterBrowserForm())) {
            EXPECT_TRUE(list->MainDataSet()->Locate(S("IS_ID"), 2));
        }
        // Gives the demo query the present moment as its creation time, whatever day the test
        // runs.
        Exec(S("UPDATE DISCIMUSJOB SET DJ_AANMAAKOP = CURRENT_TIMESTAMP WHERE DJ_ID = %1").arg(djID));
        // The rows already fetched do not know the update, so the set is opened again before the
        // query is looked up.
        overzicht->CDSBrowse()->Close();
        overzicht->CDSBrowse()->Open();
        EXPECT_TRUE(overzicht->CDSBrowse()->Locate(S("DJ_ID"), djID));
        return overzicht->OpenDetails();
    }
};

TEST_F(DiscimusAanwezigheidsschermenTest, APupilsRecordsShowWithoutTheSchoolColumns)
{
    auto* form = dynamic_cast<TRaadpleegAanwezigheidsInfoForm*>(Details(1));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->LLeerling()->text(), S("Lotte Peeters"));
    EXPECT_EQ(form->LSchooljaar()->text(), S("2026"));
    EXPECT_EQ(form->InuitID(), 13);
    EXPECT_FALSE(form->CBOverzicht()->isChecked());
    TQumoClientDataSet* ds = form->CDSAfwezigheden();
    ASSERT_EQ(ds->RecordCount(), 3);
    ds->First();
    EXPECT_EQ(ds->FieldByName(S("Datum"))->Value().toDate(), QDate(2026, 10, 5));
    EXPECT_EQ(ds->FieldByName(S("Dagdeel"))->AsString(), S("V"));
    EXPECT_EQ(ds->FieldByName(S("Code"))->AsString(), S("Z"));
    // The records do have an institution number and a programme, but the grid leaves both columns
    // out for a single school.
    EXPECT_EQ(form->Grid()->VisibleColumns(),
              (QStringList{S("Datum"), S("Dagdeel"), S("Code"), S("DiscimusID")}));
}

TEST_F(DiscimusAanwezigheidsschermenTest, TheOverviewOverAllSchoolsShowsThem)
{
    // The parameters are replaced as a whole, as key=value lines parted by character 10. No
    // "Leerling" line remains, which is why the pupil label is empty below. This must happen
    // before Details opens the answer.
    Exec(S("UPDATE DISCIMUSJOB SET DJ_PARAMS = 'Schooljaar=2026' || char(10) || 'Overzicht=1' WHERE DJ_ID = 1"));
    auto* form = dynamic_cast<TRaadpleegAanwezigheidsInfoForm*>(Details(1));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->CBOverzicht()->isChecked());
    EXPECT_EQ(form->LLeerling()->text(), QString());
    EXPECT_EQ(form->Grid()->VisibleColumns(), (QStringList{S("Datum"), S("Dagdeel"), S("Code"),
                                                           S("Instellingsnummer"), S("Soortprogramma"),
                                                           S("DiscimusID")}));
    // The field name has no space, the heading does.
    EXPECT_EQ(form->CDSAfwezigheden()->FieldByName(S("Soortprogramma"))->DisplayLabel(), S("Soort programma"));
}

TEST_F(DiscimusAanwezigheidsschermenTest, TheCountsPerCodeShowOneRowALine)
{
    auto* form = dynamic_cast<TRaadpleegTotalenAanwezigheidsInfoForm*>(Details(7));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->LSchooljaar()->text(), S("2026"));
    TQumoClientDataSet* ds = form->CDSTotalen();
    QStringList rijen;
    for (ds->First(); !ds->Eof(); ds->Next())
        rijen << ds->FieldByName(S("Code"))->AsString() + S("=") + ds->FieldByName(S("Aantal"))->AsString();
    // The list is compared as a whole, so a row too many or another order fails as well.
    EXPECT_EQ(rijen, (QStringList{S("B=3"), S("Z=12")}));
}

} // namespace
