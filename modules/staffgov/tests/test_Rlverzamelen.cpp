// The search for RL documents an institution may still have to make, on the
// demo school from its menu entry: the type filter sent to job 64, a second
// search replacing the first's rows, the wizard opened from a row and the
// rows cleaned when the screen closes.

#include "Frmrlverzamelen.h"
#include "Frmrlwizard.h"

#include "Adminprefs.h"
#include "Moduletest.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "school/Schooljobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Opens the search screen through its menu entry, fills in institution, dates and type boxes,
// presses BZoeken and compares the rows in JOBDATA with those in the screen's own data set. Fill
// sets the criteria; JobRows reads the table past the screen, so rows left behind on the server
// show up. The job id links the two: it is -1 before the first search, and a second search keeps
// the id of the first. Child records a failure for a missing widget without ending the test, and
// then returns null.
template <class T>
T* Child(QWidget* parent, const char* name)
{
    T* child = parent->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Setting the text from code does not end an edit, so editingFinished is emitted by hand, as
// leaving the field would do. The day comes first: 1 September 2026 goes in as 01/09/2026.
void Type(TQumoDBDateEdit* edit, const QDate& date)
{
    edit->setText(date.toString(S("dd/MM/yyyy")));
    emit edit->editingFinished();
}

class RlVerzamelenTest : public TModuleTest
{
protected:
    RlVerzamelenTest() : TModuleTest("RlVerzamelenTest") {}

    void PrepareServer() override { Schooljobs::RegisterSchoolJobs(FServer.Server()); }

    void SetUp() override
    {
        TModuleTest::SetUp();
        // A failed ASSERT in the base class returns from that function alone, so without this
        // check the modules would be loaded on a half built fixture.
        if (HasFatalFailure())
            return;
        LoadModule("staffadmin");
        LoadModule("staffgov");
    }

    // Takes the class name from the menu, so a changed path or registration fails here. Without a
    // match className stays empty. The expectations do not stop the helper, so a caller has to
    // check the pointer for null.
    TRLVerzamelenForm* OpenFromMenu()
    {
        QString className;
        for (const TQumoMenuItem& item : FormManager().CreateMenuItems({}))
            if (item.TopMenu == S("Personeel") && item.MenuPath == S("Zerozu|Overzicht mogelijk aan te maken RL berichten."))
                className = item.FormClassName;
        EXPECT_EQ(className, S("TRLVerzamelenForm"));
        auto* form = dynamic_cast<TRLVerzamelenForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, className));
        EXPECT_NE(form, nullptr);
        return form;
    }

    // Sint-Michiels (a Zerozu school of the browser) over the school year, only the given type boxes ticked.
    void Fill(TRLVerzamelenForm* form, std::initializer_list<int> types)
    {
        Child<TQumoLookupEdit>(form, "LEInstelling")->SetLookupID(2);
        Type(Child<TQumoDBDateEdit>(form, "DEVan"), QDate(2026, 9, 1));
        Type(Child<TQumoDBDateEdit>(form, "DETot"), QDate(2027, 6, 30));
        // Each of the seven boxes is set to ticked or unticked, so a later Fill leaves nothing of
        // an earlier one: {8} after {2, 8} unticks type 2. The temporary name string lives until
        // the end of the statement.
        for (int t : {1, 2, 5, 6, 7, 8, 9})
            Child<QCheckBox>(form, QString(S("CBType%1").arg(t)).toLatin1().constData())
                ->setChecked(std::find(types.begin(), types.end(), t) != types.end());
    }

    // Reads the type and the staff member of the job's rows, joined with a bar, so the prefix "8|"
    // picks out RL 8. Sorting on J_ID keeps the order stable.
    QStringList JobRows(int jobID)
    {
        return Rows(S("SELECT J_INTEGER2, J_INTEGER3 FROM JOBDATA WHERE J_JOBTYPE = 64 AND J_JOBID = %1 ORDER BY J_ID")
                        .arg(jobID));
    }
};

TEST_F(RlVerzamelenTest, TheScreenFromItsMenuShowsItsFacts)
{
    TRLVerzamelenForm* form = OpenFromMenu();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("PS Zerozu Verzamelen mogelijke RLs per instelling"));
    EXPECT_EQ(form->TabCaption(), S("RLs verzamelen"));
    EXPECT_EQ(form->HelpContext(), 900210);
    EXPECT_EQ(form->JobID(), -1);
    // Type t has the value of bit t - 1: 1 gives 1, 5 gives 16, 9 gives 256. The sum of 499 means
    // that all seven boxes are ticked at the start.
    EXPECT_EQ(form->TypeFilter(), 1 + 2 + 16 + 32 + 64 + 128 + 256);
}

TEST_F(RlVerzamelenTest, TheTypeBoxesMakeTheFilterAndNoneDisablesTheSearch)
{
    TRLVerzamelenForm* form = OpenFromMenu();
    ASSERT_NE(form, nullptr);
    auto* zoeken = Child<QPushButton>(form, "BZoeken");
    EXPECT_FALSE(zoeken->isEnabled());
    // Type 2 adds 2 and type 8 adds 128, hence 130.
    Fill(form, {2, 8});
    EXPECT_EQ(form->TypeFilter(), 130);
    EXPECT_TRUE(zoeken->isEnabled());
    // Institution and dates stay filled in, so the empty filter alone has to disable the button.
    Fill(form, {});
    EXPECT_EQ(form->TypeFilter(), 0);
    EXPECT_FALSE(zoeken->isEnabled());
    Fill(form, {9});
    EXPECT_EQ(form->TypeFilter(), 256);
    // The filter is still 256 here, so it is the cleared start date that disables the button.
    Child<QPushButton>(form, "BWisVan")->click();
    EXPECT_FALSE(zoeken->isEnabled());
}

TEST_F(RlVerzamelenTest, ASecondSearchReplacesTheRowsOfTheFirstAndClosingCleansThem)
{
    TRLVerzamelenForm* form = OpenFromMenu();
    ASSERT_NE(form, nullptr);
    Fill(form, {2, 8});
    Child<QPushButton>(form, "BZoeken")->click();
    // Kept in a local, as the rows are still looked up by this id after the form has closed.
    const int jobID = form->JobID();
    ASSERT_NE(jobID, -1);
    const QStringList eerste = JobRows(jobID);
    ASSERT_FALSE(eerste.isEmpty());
    for (const QString& row : eerste)
        EXPECT_TRUE(row.startsWith(S("2|")) || row.startsWith(S("8|"))) << row.toStdString();
    EXPECT_EQ(form->CDSMogelijk()->RecordCount(), eerste.size());

    Fill(form, {8});
    Child<QPushButton>(form, "BZoeken")->click();
    // With the id unchanged, the same query would still find rows of type 2 left by the first
    // search, and the loop below would fail on them.
    EXPECT_EQ(form->JobID(), jobID);
    const QStringList tweede = JobRows(jobID);
    ASSERT_FALSE(tweede.isEmpty());
    for (const QString& row : tweede)
        EXPECT_TRUE(row.startsWith(S("8|"))) << row.toStdString();
    EXPECT_EQ(form->CDSMogelijk()->RecordCount(), tweede.size());

    EXPECT_TRUE(form->CloseForm());
    EXPECT_EQ(JobRows(jobID), QStringList());
}

TEST_F(RlVerzamelenTest, ASearchWithoutResultSaysSo)
{
    TRLVerzamelenForm* form = OpenFromMenu();
    ASSERT_NE(form, nullptr);
    // Fill is not used, so the type boxes keep their opening state with the whole filter on, and
    // the empty result comes from the period.
    Child<TQumoLookupEdit>(form, "LEInstelling")->SetLookupID(2);
    // No assignment in this period.
    Type(Child<TQumoDBDateEdit>(form, "DEVan"), QDate(1990, 1, 1));
    Type(Child<TQumoDBDateEdit>(form, "DETot"), QDate(1990, 1, 2));
    Child<QPushButton>(form, "BZoeken")->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Geen mogelijke RLs gevonden."));
    EXPECT_TRUE(form->CDSMogelijk()->IsEmpty());
}

TEST_F(RlVerzamelenTest, RLAanmakenOpensTheWizardForTheRow)
{
    TRLVerzamelenForm* form = OpenFromMenu();
    ASSERT_NE(form, nullptr);
    Fill(form, {8});
    Child<QPushButton>(form, "BZoeken")->click();
    TQumoClientDataSet* rows = form->CDSMogelijk();
    ASSERT_FALSE(rows->IsEmpty());
    // A main structure and contact person chosen here are preselected.
    auto* hs = Child<TQumoLookupEdit>(form, "LEHoofdStructuur");
    auto* cp = Child<TQumoLookupEdit>(form, "LEContactPersoon");
    ASSERT_TRUE(hs->LookupDataSet()->Active() && !hs->LookupDataSet()->IsEmpty());
    hs->LookupDataSet()->First();
    const int hsID = hs->LookupDataSet()->FieldByName(S("P_ID"))->AsInteger();
    hs->SetLookupID(hsID);
    // Stays -1 when the institution offers no contact person; the wizard is then expected to
    // report -1 as well.
    int cpID = -1;
    if (cp->LookupDataSet()->Active() && !cp->LookupDataSet()->IsEmpty()) {
        cp->LookupDataSet()->First();
        cpID = cp->LookupDataSet()->FieldByName(S("IC_ID"))->AsInteger();
        cp->SetLookupID(cpID);
    }
    // Read before the link opens, so that the values belong to the row the wizard is opened for.
    const int ps = rows->FieldByName(S("J_INTEGER3"))->AsInteger();
    const QDate datum = rows->FieldByName(S("J_DATE3"))->AsDate();
    EXPECT_EQ(rows->FieldByName(S("PS_ID"))->AsInteger(), ps);
    EXPECT_EQ(rows->FieldByName(S("IS_ID"))->AsInteger(), 2);
    EXPECT_EQ(rows->FieldByName(S("J_TEXT1"))->AsString(), S("RL 8 - Melding cumul"));
    auto* wizard = dynamic_cast<TRLWizardForm*>(form->OpenFormLink(S("RL aanmaken")));
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->TypeRL(), 8);
    EXPECT_EQ(Child<QComboBox>(wizard, "CBTypeRL")->currentText(), S("RL 8 - Melding cumul"));
    EXPECT_EQ(wizard->PSID(), ps);
    // The member is fixed by the row, while the main structure and contact person are only
    // proposals and can still be changed.
    EXPECT_TRUE(wizard->DisablePS());
    EXPECT_EQ(wizard->ISID(), 2);
    EXPECT_EQ(Child<TQumoDBDateEdit>(wizard, "DEGeldigheid")->Date(), datum);
    EXPECT_EQ(wizard->HSID(), hsID);
    EXPECT_EQ(wizard->CPID(), cpID);
    EXPECT_FALSE(wizard->DisableHS());
    EXPECT_FALSE(wizard->DisableCP());
    EXPECT_TRUE(Child<TQumoLookupEdit>(wizard, "LEHoofdstructuur")->isEnabled());
}

} // namespace
