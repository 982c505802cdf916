// The web-report entities and their bundled organised subjects, opened
// from the menu "Web Rapporten" on the demo school (the entity WEBRAP of
// 2026-2027 with both institutions; organised subjects of both sharing
// their official subjects, one code under two official subjects).
#include "Frmentiteitvakken.h"
#include "Frmwebrapinstellingsgroepen.h"
#include "onlinereports/Webrapportjobs.h"

#include "Datasetkolom.h"
#include "Moduletest.h"
#include "Qtprint.h"
#include "rtl/Literal.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

// Every test opens its screens through the form manager and checks them on two sides: the client
// datasets behind the screen and, where data changes, the database itself.
class EntiteitVakkenTest : public TModuleTest
{
protected:
    EntiteitVakkenTest() : TModuleTest("EntiteitVakkenTest") {}

    void PrepareServer() override { Webrapportjobs::RegisterWebrapportJobs(FServer.Server()); }

    void SetUp() override
    {
        // The base fixture is set up before the module is loaded; OpenFromMenu can find a screen
        // only once the module has registered it.
        TModuleTest::SetUp();
        LoadModule("onlinereports");
    }

    QStringList Bundels()
    {
        // Reads past the screen, one text per bundle with the columns joined by "|". The last
        // column counts the detail rows, so "NED|Nederlands|NED|2" is a bundle of two organised
        // subjects. The order by code makes the lists comparable.
        return Rows(S("SELECT IGV_CODE, IGV_NAAMGEBRUIKER, OV_CODE, (SELECT COUNT(*) FROM INSTELLINGGROEPINGVAKDET "
                      "WHERE IGIV_INSTELLINGGROEPINGVAK_FK = IGV_ID) FROM INSTELLINGGROEPINGVAK "
                      "JOIN OFFICIEELVAK ON OV_ID = IGV_OFFICIEELVAK_FK WHERE IGV_INSTELLINGGROEP_FK = 1480 "
                      "ORDER BY IGV_CODE"));
    }
};

TEST_F(EntiteitVakkenTest, EntitiesAreNeitherAddedNorDeletedAndOnlyTeacherSitesAreOffered)
{
    // Gives the site list something to leave out: this site has type 2 and must not show up among
    // the teacher sites below. It is inserted before the screen opens, so that the screen could
    // have loaded it.
    Exec(S("INSERT INTO WEBSITE (WW_ID, WW_DNS, WW_BASEURL, WW_TYPESITE) VALUES (9, 'ouders.demoschool.be', "
           "'https://ouders.demoschool.be/', 2)"));
    auto* form = OpenFromMenu<TWebRapInstellingsGroepenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Web rapporten: Entiteiten"));
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSGroepen(), "IG_CODE"), QStringList{S("WEBRAP")});
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSGroepen(), "IG_SCHOOLJAAR"), QStringList{S("2026")});
    EXPECT_FALSE(form->CanInsert());
    EXPECT_FALSE(form->CanDelete());
    EXPECT_FALSE(form->RecordAction(S("ANieuw"))->isEnabled());
    EXPECT_FALSE(form->RecordAction(S("AVerwijderen"))->isEnabled());
    EXPECT_FALSE(form->PCGroep()->isTabVisible(2));
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSQumoWebsites, "WW_DNS"), QStringList{S("leerkrachten.demoschool.be")});
    auto* site = form->findChild<TQumoLookupEdit*>(S("LEQVSitePB"));
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(site->GetLookupID(), 1);
    EXPECT_EQ(form->findChild<QLabel*>(S("LBaseUrl"))->text(), S("https://leerkrachten.demoschool.be/"));
    EXPECT_EQ(site->toolTip(), S("Velmora leerkrachten site waarop de server moet aanmelden om rapporten af te drukken"));
    // Institutions of every kind may join, the unknown one excepted.
    form->PCGroep()->setCurrentIndex(1);
    EXPECT_FALSE(Datasetkolom::Waarden(*form->CDSBeschikbaar(), "IS_ID").contains(S("0")));
}

TEST_F(EntiteitVakkenTest, TheImportBundlesPerCodeAndOfficialSubjectOnce)
{
    auto* form = OpenFromMenu<TEntiteitVakkenForm>();
    ASSERT_NE(form, nullptr);
    // The demo's entity bundles Dutch of both schools already, as the
    // import does: it is kept, not bundled a second time.
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSIGV, "IGV_CODE"), QStringList{S("NED")});
    Trigger(form, "AImport");
    // AARDR is an official AARDR subject in one school and ALG in the
    // other: the second bundle gets "_ALG".
    const QStringList verwacht{S("AARDR|Aardrijkskunde|AARDR|1"), S("AARDR_ALG|Aardrijkskunde lager|ALG|1"),
                               S("ALG|Algemene vakken|ALG|1"), S("NED|Nederlands|NED|2"), S("WISK|Wiskunde|WISK|2")};
    // The counts add up to seven, as many as the possible subjects listed in the next test. That
    // list has both "wisk" and "WISK", while one bundle WISK holds two subjects, so case does not
    // split a bundle.
    EXPECT_EQ(Bundels(), verwacht);
    // The screen's own dataset must show the new bundles as well, without being reopened by the
    // test.
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSIGV, "IGV_CODE"),
              (QStringList{S("AARDR"), S("AARDR_ALG"), S("ALG"), S("NED"), S("WISK")}));
    // A second import over the finished bundles must neither add bundles nor raise the counts in
    // their last column.
    Trigger(form, "AImport");
    EXPECT_EQ(Bundels(), verwacht);
    // Neither run may have shown a dialog, so a message or a question from the import would fail
    // here.
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

TEST_F(EntiteitVakkenTest, AChosenPossibleSubjectLeavesThePossibleListAtOnce)
{
    // The entity before its first import: without the demo's bundle of Dutch.
    Exec(S("DELETE FROM INSTELLINGGROEPINGVAK WHERE IGV_INSTELLINGGROEP_FK = 1480"));
    auto* form = OpenFromMenu<TEntiteitVakkenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->findChild<QLabel*>(S("LOmschrijving"))->text(),
              S("Dit scherm wordt gebruikt om ingerichte vakken van verschillende instellingen\n"
                "die tot de entiteit behoren te bundelen tot één ingerichte vak."));
    form->CDSIGV->Append();
    form->CDSIGV->FieldByName(S("IGV_CODE"))->SetAsString(S("WISK"));
    form->CDSIGV->FieldByName(S("IGV_OFFICIEELVAK_FK"))->SetValue(8202);
    form->CDSIGV->Post();
    // Looks in the database, not in the dataset: the post alone must have stored the bundle, with
    // no separate apply. The detail rows added further on refer to it.
    ASSERT_EQ(Value(S("SELECT COUNT(*) FROM INSTELLINGGROEPINGVAK WHERE IGV_INSTELLINGGROEP_FK = 1480")).toInt(), 1);
    // Changing to this tab is what opens the two lists, hence the check that the possible subjects
    // are active before they are read.
    form->PCDetails()->setCurrentIndex(1);
    ASSERT_TRUE(form->CDSMogelijkeVakken->Active());
    // The list is not narrowed to the code of the current bundle WISK. Codes occur twice because
    // each row is an organised subject of its own, told apart by IV_ID.
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSMogelijkeVakken, "IV_CODE"),
              (QStringList{S("AARDR"), S("AARDR"), S("ALG"), S("NED"), S("NED"), S("wisk"), S("WISK")}));
    // The button works on the current row, so the subject to add is made current first; 1481 is
    // then followed by id through both lists and the database.
    ASSERT_TRUE(form->CDSMogelijkeVakken->Locate(S("IV_ID"), 1481));
    form->findChild<QPushButton*>(S("BToevoegen"))->click();
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSPIGIV, "IGIV_INGVAK_FK"), QStringList{S("1481")});
    EXPECT_FALSE(Datasetkolom::Waarden(*form->CDSMogelijkeVakken, "IV_ID").contains(S("1481")));
    EXPECT_EQ(Rows(S("SELECT IGIV_INGVAK_FK FROM INSTELLINGGROEPINGVAKDET")), QStringList{S("1481")});
    // The way back: the subject must leave the bundle, return to the possible list and lose its
    // detail row in the database.
    form->findChild<QPushButton*>(S("BAllesVerwijderen"))->click();
    EXPECT_TRUE(form->CDSPIGIV->IsEmpty());
    EXPECT_TRUE(Datasetkolom::Waarden(*form->CDSMogelijkeVakken, "IV_ID").contains(S("1481")));
    EXPECT_TRUE(Rows(S("SELECT IGIV_INGVAK_FK FROM INSTELLINGGROEPINGVAKDET")).isEmpty());
    // Leaving the tab lets go of both lists.
    form->PCDetails()->setCurrentIndex(0);
    EXPECT_FALSE(form->CDSMogelijkeVakken->Active());
    EXPECT_FALSE(form->CDSPIGIV->Active());
}

TEST_F(EntiteitVakkenTest, TheSubjectsNeedAnEntityAsMaster)
{
    // A list of institutions serves as the wrong master here: it is a valid data source, but has
    // no IG_ID field for the subjects to follow.
    auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TWebRapBrowseInstellingForm")));
    ASSERT_NE(lijst, nullptr);
    QString fout;
    try {
        // The delete matters only if no error is raised; the form is then freed, the text stays
        // empty and the comparison below fails.
        delete Mgrdock::NewQumoForm(nullptr, S("TEntiteitVakkenForm"), lijst->MainDataSource());
    } catch (const EQumoError& e) {
        fout = e.Message();
    }
    EXPECT_EQ(fout, S("Interne fout: Veld IG_ID niet gevonden"));
    // Created without a parent, so the test frees it, and only after the attempt that used its
    // data source.
    delete lijst;
}
