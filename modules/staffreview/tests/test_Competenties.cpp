// Competences on the demo school: the catalogue from "E&xtra|Systeemgegevens|
// Competenties" with a new competence and the quick entry of indicators, the
// picker's filter, and the competences of a function (from the definitions'
// link "Competenties") and of a staff member's function (from the service
// relation's functions).

#include "Competentieregels.h"
#include "Frmcompetenties.h"
#include "Frmdienstverbandfuncties.h"
#include "Frmfunctiedefinities.h"
#include "evaluation/Dienstverbandfunctiejobs.h"
#include "rtl/Literal.h"

#include "Datasetkolom.h"
#include "Embeddedserver.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dockform.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Gives the values of one column as a list of strings, so one comparison checks the number of
// rows, their values and their order.
const auto Column = Datasetkolom::Waarden;

// Fixture for the tests that open real screens; the rule test below uses plain TEST and needs no
// server or module.
class CompetentiesTest : public TModuleTest
{
protected:
    CompetentiesTest() : TModuleTest("CompetentiesTest") {}

    void PrepareServer() override { Dienstverbandfunctiejobs::RegisterDienstverbandfunctieJobs(FServer.Server()); }

    void SetUp() override
    {
        TModuleTest::SetUp();
        // Both modules are needed: OpenPersoneel starts at the staff list, which is not in the
        // table of staffreview, and ends in screens that are.
        LoadModule("staffadmin");
        LoadModule("staffreview");
    }

    // Follows the links as a user would: person SMA, service relation 4, function 170001, then the
    // competences. Each Locate sets the row for which the next link opens its screen, so the order
    // is fixed. A screen that does not open gives nullptr, which the caller has to check.
    TPersoneelCompetentiesForm* OpenPersoneel()
    {
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TPersoneelOverzichtForm")));
        EXPECT_NE(lijst, nullptr);
        // EXPECT only records the failure and goes on, and ASSERT cannot be used in a function
        // that returns a value, so the null is handled by hand.
        if (!lijst)
            return nullptr;
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("PS_CODE"), S("SMA")));
        auto* dv = dynamic_cast<TQumoDBForm*>(lijst->OpenFormLink(S("Dienstverband")));
        if (!dv)
            return nullptr;
        Mgrdock::ShowQumoForm(*dv);
        EXPECT_TRUE(dv->MainDataSet()->Locate(S("DV_ID"), 4));
        auto* functies = dynamic_cast<TDienstverbandFunctiesForm*>(dv->OpenFormLink(S("Functies")));
        if (!functies)
            return nullptr;
        Mgrdock::ShowQumoForm(*functies);
        EXPECT_TRUE(functies->CDSFuncties()->Locate(S("DU_ID"), 170001));
        auto* form = dynamic_cast<TPersoneelCompetentiesForm*>(functies->OpenFormLink(S("Personalisatie competenties")));
        EXPECT_NE(form, nullptr);
        if (form)
            Mgrdock::ShowQumoForm(*form);
        return form;
    }
};

TEST(Competentieregels, FilterOrderAndQuickLines)
{
    using namespace Competentieregels;
    // Gekozen -1 means no cluster chosen. The text counts from three characters on: "xy" still
    // shows Samenwerken, "com" hides it, and "SAM" matches regardless of case. With a cluster
    // chosen both conditions must hold, so cluster 2 with "werk" shows and with "didac" does not.
    const struct
    {
        qint64 Cluster;
        const char* Naam;
        qint64 Gekozen;
        const char* Tekst;
        bool Toont;
    } filters[] = {{1, "Samenwerken", -1, "", true},     {1, "Samenwerken", -1, "xy", true},
                   {1, "Samenwerken", -1, "SAM", true},  {1, "Samenwerken", -1, "com", false},
                   {1, "Samenwerken", 2, "", false},     {2, "Samenwerken", 2, "werk", true},
                   {2, "Samenwerken", 2, "didac", false}};
    for (const auto& f : filters)
        EXPECT_EQ(CompetentieToont(f.Cluster, S(f.Naam), f.Gekozen, S(f.Tekst)), f.Toont) << f.Gekozen << f.Tekst;
    // One past the number given, so 0 starts the numbering at 1.
    EXPECT_EQ(NieuweVolgorde(0), 1);
    EXPECT_EQ(NieuweVolgorde(2), 3);
    // Five lines go in, with both CR LF and LF as line ends; the empty one and the one of two
    // blanks drop out.
    EXPECT_EQ(SnelleLijnen(S("Een\r\n\r\nDrie\n  \nVijf")), (QStringList{S("Een"), S("Drie"), S("Vijf")}));
}

TEST_F(CompetentiesTest, TheCatalogueWithANewCompetenceAndQuickIndicators)
{
    auto* form = OpenFromMenu<TCompetentiesFicheForm>();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* competenties = form->CDSCompetenties();
    EXPECT_EQ(Column(*competenties, "CP_CODE"), (QStringList{S("SAMEN"), S("COMM"), S("DIDAC")}));
    // On a list that is too short value(2) gives an empty string, so the test fails here instead
    // of stopping on a bad index.
    EXPECT_EQ(Column(*competenties, "CP_CLUSTER").value(2), S("Vakspecifieke competenties"));
    ASSERT_TRUE(form->InsertRecord());
    // The defaults are there right after the insert, before the test fills in a field.
    EXPECT_EQ(competenties->FieldByName(S("CP_FLAGS"))->AsInteger(), 0);
    EXPECT_EQ(competenties->FieldByName(S("CP_TYPE"))->AsInteger(), 0);
    competenties->FieldByName(S("CP_CLUSTER_FKP"))->SetAsInteger(170001);
    competenties->FieldByName(S("CP_CODE"))->SetAsString(S("REFL"));
    competenties->FieldByName(S("CP_NAAM"))->SetAsString(S("Reflecteren"));
    competenties->FieldByName(S("CP_VOLGORDE"))->SetAsInteger(40);
    // Switching the page posts the new competence.
    form->PCCompetentie()->setCurrentIndex(1);
    // Read from the table itself, so a record that was still only in the client dataset would not
    // pass.
    EXPECT_EQ(Rows(S("SELECT CP_CODE, CP_FLAGS, CP_TYPE FROM COMPETENTIE WHERE CP_NAAM = 'Reflecteren'")),
              QStringList{S("REFL|0|0")});

    // Three lines with the second empty: two indicators numbered on.
    ASSERT_TRUE(competenties->Locate(S("CP_ID"), 170001));
    EXPECT_EQ(form->CDSIndicatoren()->RecordCount(), 2);
    // The handler has to be set before the action is triggered, because the dialog is modal and
    // the handler is what fills and closes it.
    Modaldialogs::OnModal<TIndicatorenSnelleAanmaakForm>([](TIndicatorenSnelleAanmaakForm& dialog) {
        EXPECT_EQ(dialog.windowTitle(), S("Competentieindicatoren - snelle aanmaak"));
        dialog.MLijnen()->setPlainText(S("Bereidt overleg voor.\n\nVat afspraken samen."));
        dialog.BOK()->click();
    });
    form->ASnelAanmaken()->trigger();
    // The two existing indicators keep 1 and 2, the new ones get 3 and 4; the empty line uses up
    // no number.
    EXPECT_EQ(Rows(S("SELECT CPD_VOLGORDE, CPD_OMSCHRIJVING FROM COMPETENTIEDETAIL WHERE CPD_COMPETENTIE_FK = 170001 "
                     "ORDER BY CPD_VOLGORDE")),
              (QStringList{S("1|Deelt materiaal met de vakgroep."), S("2|Neemt taken op in het team."),
                           S("3|Bereidt overleg voor."), S("4|Vat afspraken samen.")}));
}

TEST_F(CompetentiesTest, ThePickerFiltersAndAStaffCompetenceIsSavedWithFlagsZero)
{
    TPersoneelCompetentiesForm* form = OpenPersoneel();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* lijst = form->Picker()->CDSCompetenties();
    ASSERT_TRUE(lijst->Active());
    EXPECT_EQ(Column(*form->CDSRijen(), "CP_NAAM"), QStringList{S("Didactisch handelen")});
    form->Picker()->EOmschrijving()->setText(S("co"));
    // Two characters do not filter yet, so all three competences stay; the third character leaves
    // COMM alone.
    EXPECT_EQ(lijst->RecordCount(), 3);
    form->Picker()->EOmschrijving()->setText(S("com"));
    EXPECT_EQ(Column(*lijst, "CP_CODE"), QStringList{S("COMM")});
    form->Picker()->CBCluster()->SetLookupID(170002);
    // "com" is still in the text box and COMM is not in cluster 170002, so the two conditions
    // together leave nothing. Emptying the text then shows what the cluster holds.
    EXPECT_EQ(lijst->RecordCount(), 0);
    form->Picker()->EOmschrijving()->setText(S(""));
    EXPECT_EQ(Column(*lijst, "CP_CODE"), QStringList{S("DIDAC")});
    form->Picker()->CBCluster()->SetLookupID(170001);
    form->Picker()->EOmschrijving()->setText(S("WERK"));
    EXPECT_EQ(Column(*lijst, "CP_CODE"), QStringList{S("SAMEN")});

    // The filter has left SAMEN as the only row, so that is the competence the button adds:
    // 170001, next to the 170003 already there.
    ASSERT_TRUE(form->BToevoegen()->isEnabled());
    form->BToevoegen()->click();
    EXPECT_EQ(Rows(S("SELECT PSC_COMPETENTIE_FK, PSC_FLAGS FROM PERSONEELCOMPETENTIE WHERE "
                     "PSC_DIENSTVERBANDFUNCTIE_FK = 170001 ORDER BY PSC_COMPETENTIE_FK")),
              (QStringList{S("170001|0"), S("170003|0")}));
    EXPECT_EQ(Column(*form->CDSRijen(), "CP_NAAM"), (QStringList{S("Didactisch handelen"), S("Samenwerken")}));
    // A double click in the right grid removes.
    ASSERT_TRUE(form->CDSRijen()->Locate(S("PSC_COMPETENTIE_FK"), 170001));
    // Acts on the row that Locate chose, 170001, so one of the two rows is left.
    form->DBGRijen()->OnDblClick();
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM PERSONEELCOMPETENTIE WHERE PSC_DIENSTVERBANDFUNCTIE_FK = 170001")),
              QStringList{S("1")});
}

TEST_F(CompetentiesTest, AFunctionCompetenceGetsOnlyItsFunctionAndCompetence)
{
    auto* definities = OpenFromMenu<TFunctieDefinitiesForm>();
    ASSERT_NE(definities, nullptr);
    // Chooses the definition for which the link opens the competences; its id comes back in the
    // stored row below.
    ASSERT_TRUE(definities->CDSDefinities()->Locate(S("FB_ID"), 154002));
    auto* form = dynamic_cast<TFunctieCompetentiesForm*>(definities->OpenFormLink(S("Competenties")));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Column(*form->CDSRijen(), "CP_NAAM"), (QStringList{S("Samenwerken"), S("Didactisch handelen")}));
    ASSERT_TRUE(form->Picker()->CDSCompetenties()->Locate(S("CP_ID"), 170002));
    form->Picker()->DBGCompetenties()->OnDblClick();
    // COALESCE turns a null level into 0, so a level left null passes as well as a 0. The WHERE
    // names only the competence, so a row for another function would make the test fail too.
    EXPECT_EQ(Rows(S("SELECT FBC_FUNCTIEBESCHRIJVING_FK, COALESCE(FBC_VEREISTNIVEAU_FKP, 0), "
                     "COALESCE(FBC_NIVEAUBEHALENOP_FKP, 0) FROM FUNCTIEBESCHRIJVINGCOMPETENTIE "
                     "WHERE FBC_COMPETENTIE_FK = 170002")),
              QStringList{S("154002|0|0")});
}

} // namespace
