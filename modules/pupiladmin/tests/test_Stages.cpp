// The internship lists on the demo school: Sofie (staff member 3, service
// contract in institution 2) supervises Ella Vermeulen's contract there
// once she is linked to the signed-in user.

#include "Frmllstages.h"
#include "Regpupiladmin.h"
#include "Moduletest.h"
#include "Adminprefs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>

namespace {

class StagesTest : public TModuleTest
{
protected:
    StagesTest() : TModuleTest("StagesTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Regpupiladmin::Register(FormManager());
    }

    void Koppel(int personeel)
    {
        Exec(S("UPDATE PERSONEEL SET PS_USER_FK = %1 WHERE PS_ID = %2").arg(DMQumo()->GetUserID()).arg(personeel));
    }
};

} // namespace

TEST_F(StagesTest, AUserWithoutStaffLinkIsRefused)
{
    // The demo links the administrator to Ann Smets; this user has no link.
    Exec(S("UPDATE PERSONEEL SET PS_USER_FK = NULL WHERE PS_USER_FK = %1").arg(DMQumo()->GetUserID()));
    QString fout;
    try {
        if (auto* form = Mgrdock::NewQumoForm(nullptr, S("TBrowseInstBegeleiderForm")))
            Mgrdock::ShowQumoForm(*form);
    } catch (const std::exception& e) {
        fout = QString::fromUtf8(e.what());
    }
    fout += FDialogs.Texts().join(S(" / "));
    EXPECT_TRUE(fout.contains(S("Ingelogde gebruiker heeft geen personeelsID."))) << fout.toStdString();
}

TEST_F(StagesTest, MyInternshipsAreFetchedOnDemandAndAFilterChangeEmptiesTheList)
{
    Koppel(3);
    // Sofie also coordinates Nore Aerts' contract; Ella's file is complete.
    Exec(S("UPDATE LEERLINGCONTRACT SET LC_COORDINATORSCHOOL_FK = 3 WHERE LC_ID = 4"));
    Exec(S("UPDATE LEERLINGCONTRACT SET LC_VLAGGEN = 16 WHERE LC_ID = 1"));
    auto* lijst = dynamic_cast<TBrowseInstBegeleiderForm*>(Mgrdock::NewQumoForm(nullptr, S("TBrowseInstBegeleiderForm")));
    ASSERT_NE(lijst, nullptr);
    EXPECT_EQ(lijst->PSID(), 3);
    // Her school and the adult-education centre and arts school she works
    // at too.
    ASSERT_EQ(lijst->CDSBrowse()->RecordCount(), 3);
    ASSERT_TRUE(lijst->CDSBrowse()->Locate(S("IS_ID"), 2));

    auto* mijn = dynamic_cast<TLLMijnStagesForm*>(
        Mgrdock::NewQumoForm(lijst, TLLMijnStagesForm::StaticClassName(), lijst->MainDataSource()));
    ASSERT_NE(mijn, nullptr);
    Mgrdock::ShowQumoForm(*mijn);
    EXPECT_EQ(mijn->ISID(), 2);
    EXPECT_EQ(mijn->PSID(), 3);
    EXPECT_FALSE(mijn->CDSLijst()->Active());
    EXPECT_EQ(mijn->AOphalen->text(), S("Ophalen"));
    Trigger(mijn, "AOphalen");
    QStringList namen;
    for (mijn->CDSLijst()->First(); !mijn->CDSLijst()->Eof(); mijn->CDSLijst()->Next())
        namen << mijn->CDSLijst()->FieldByName(S("LL_NAAM"))->AsString();
    EXPECT_EQ(namen, (QStringList{"Aerts", "Vermeulen"}));
    EXPECT_EQ(mijn->AOphalen->text(), S("Leegmaken"));
    EXPECT_EQ(mijn->CDSLijst()->FieldByName(S("IS_ID"))->AsInteger(), 2);

    // A filter change empties the list until the next fetch.
    mijn->CBDossierNOK->setChecked(true);
    EXPECT_FALSE(mijn->CDSLijst()->Active());
    EXPECT_EQ(mijn->AOphalen->text(), S("Ophalen"));
    Trigger(mijn, "AOphalen");
    ASSERT_EQ(mijn->CDSLijst()->RecordCount(), 1);
    EXPECT_EQ(mijn->CDSLijst()->FieldByName(S("LL_NAAM"))->AsString(), S("Aerts"));
    // The contracts ran in spring: none is active on the work date.
    mijn->CBActief->setChecked(true);
    Trigger(mijn, "AOphalen");
    EXPECT_EQ(mijn->CDSLijst()->RecordCount(), 0);
    EXPECT_EQ(mijn->AOphalen->text(), S("Ophalen"));
    Trigger(mijn, "AFilter");
    EXPECT_FALSE(mijn->GBFilter->isVisibleTo(mijn));
    EXPECT_EQ(mijn->AFilter->text(), S("Toon Filter"));
    Trigger(mijn, "AFilter");
    EXPECT_TRUE(mijn->GBFilter->isEnabled());
    EXPECT_EQ(mijn->AFilter->text(), S("Verberg filter"));

    // Another staff member's pupils stay out of reach, whatever is sent.
    mijn->CDSLijst()->Close();
    mijn->CDSLijst()->ParamByName(S("PS_ID"))->SetValue(1);
    mijn->CDSLijst()->ParamByName(S("actief"))->SetValue(S("1"));
    mijn->CDSLijst()->ParamByName(S("dossierNOK"))->SetValue(1);
    Exec(S("UPDATE LEERLINGCONTRACT SET LC_BEGELEIDERSCHOOL_FK = 1 WHERE LC_ID = 2"));
    mijn->CDSLijst()->Open();
    EXPECT_EQ(mijn->CDSLijst()->RecordCount(), 0);

    // New internships: the pupils enrolled in the institution on the work date.
    auto* nieuw = dynamic_cast<TLLNieuweStagesForm*>(
        Mgrdock::NewQumoForm(lijst, TLLNieuweStagesForm::StaticClassName(), lijst->MainDataSource()));
    ASSERT_NE(nieuw, nullptr);
    ASSERT_TRUE(nieuw->CDSLijst()->Active());
    EXPECT_EQ(nieuw->CDSLijst()->RecordCount(), 10);
}
