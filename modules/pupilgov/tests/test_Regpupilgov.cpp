// The pupil exchange module as the program loads it: its one table of
// registrations, what it registers so far and in which order, the screens
// without menu entry, the institution overviews and the WebZerozu pupil
// shipments.

#include "Adminprefs.h"
#include "Frminstellingendepartement.h"
#include "Frmwebzerozuversturenleerling.h"
#include "Moduletest.h"
#include "Regpupilgov.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "school/Schooljobs.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "zerozu/Frmllzerozuzendingen.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Regpupilgov::TRegKind;

// The table numbers its steps from 1 without gaps, so the row of step n sits at index n - 1. The
// checks further down depend on this: they look up a row by its step. A row inserted in the middle
// shifts the steps after it, and the sample list and the fixed indices have to move along.
TEST(RegpupilgovTabel, HoldsTheFiftyStepsInTheirOrder)
{
    const auto& rows = Regpupilgov::Registraties();
    ASSERT_EQ(rows.size(), 50);
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows.at(i).Stap, i + 1);
    // Eleven sample rows, with their steps as the key. In a path the "|" separates the menu
    // levels, and an empty path means that the screen gets no menu entry. The texts must match to
    // the last character: the caption of step 22 ends in a space.
    struct
    {
        int Stap;
        const char* Klasse;
        const char* Caption;
        const char* Pad;
    } const gevallen[] = {
        {1, "TInstellingenDepartementForm", "LL Zerozu overzicht instellingen", ""},
        {4, "TOnderwijsAanHuisZendingForm", "LL Zerozu zending onderwijs aan huis", "Zerozu|Onderwijs aan huis"},
        {5, "TKleuterAanwezighedenZendingForm", "LL Zerozu zending halve dagen aanwezigheid kleuters",
         "Zerozu|Basisonderwijs|Telling Aanwezigheden niet-leerplichtige kleuters"},
        {6, "TTellingStagesZendingForm", "LL Zerozu Secundair Telling Stages", "Zerozu|Secundair onderwijs|Telling Stages"},
        {8, "TTerugzendingTonenForm", "LL Bekijken terugzending", "Zerozu|Leesbare terugzending bekijken."},
        {9, "TWebZerozuVersturenLeerlingForm", "WebZerozu leerlingzendingen", "Zerozu|WebZerozu Zendingen"},
        {10, "TLLBrowseWebZerozuInstellingenForm", "LL WebZerozu overzicht instellingen", ""},
        {12, "TTellingZiekenhuisZendingForm", "LL telling ziekenhuis", "Zerozu|Basisonderwijs|Telling voor het ziekenhuis"},
        {22, "TDumpSchoolResultaatForm", "LL Discimus Raadpleeg alle inschrijvingen ", ""},
        {36, "TTestZerozuTreeViewMediator", "Debug: Test Zerozu zending Treeview mediator",
         "&Debug|Test zerozu zending treeview mediator"},
        {50, "TDiscimusDashboardForm", "LL Status Discimus raadplegingen", ""},
    };
    for (const auto& geval : gevallen) {
        // Step 22 is read at index 21. This is valid because the loop above has compared the
        // numbering with the index and the size has been asserted as 50, so the highest index used
        // is 49.
        const Regpupilgov::TRegistratie& row = rows.at(geval.Stap - 1);
        // The table holds plain C strings. EXPECT_STREQ compares their characters, where EXPECT_EQ
        // would compare the two pointers.
        EXPECT_STREQ(row.ClassName, geval.Klasse) << geval.Stap;
        EXPECT_STREQ(row.Caption, geval.Caption) << geval.Stap;
        EXPECT_STREQ(row.Path, geval.Pad) << geval.Stap;
    }
    // These are indices, not steps: 28 is step 29, 35 is step 36, and 47 and 48 are the two dialog
    // steps 48 and 49. The dialog rows also carry a number of their own.
    EXPECT_EQ(rows.at(28).Kind, TRegKind::rkJobTypes);
    EXPECT_EQ(rows.at(35).Kind, TRegKind::rkTestForm);
    EXPECT_EQ(rows.at(47).Kind, TRegKind::rkDialog);
    EXPECT_EQ(rows.at(47).DialogNummer, 340);
    EXPECT_EQ(rows.at(48).Kind, TRegKind::rkDialog);
    EXPECT_EQ(rows.at(48).DialogNummer, 474);
    // Step 29: the eleven job types with their screens and frames.
    const auto& types = Regpupilgov::JobTypes();
    // The size is asserted before the fixed indices 0 and 10 are read; a shorter list ends the
    // test here instead of reading past its end. The types are numbered from 1, like the steps.
    ASSERT_EQ(types.size(), 11);
    for (int i = 0; i < types.size(); ++i)
        EXPECT_EQ(types.at(i).Type, i + 1);
    EXPECT_STREQ(types.at(0).DetailsForm, "TRaadpleegDubbeleInschrijvingenForm");
    EXPECT_STREQ(types.at(10).ParamsFrame, "TRaadpleegSchoolloopbanenParamsFrame");
    // The three submissions without a menu entry come after the table.
    const auto& zonder = Regpupilgov::ZonderMenu();
    ASSERT_EQ(zonder.size(), 3);
    EXPECT_STREQ(zonder.at(0).ClassName, "TProbAfwZendingForm");
    EXPECT_STREQ(zonder.at(1).ClassName, "TTellingGONZendingForm");
    EXPECT_STREQ(zonder.at(2).ClassName, "TStudiebewijzenZendingForm");
    // An empty path keeps these three out of the menu, although they are registered as screens.
    for (const auto& row : zonder)
        EXPECT_STREQ(row.Path, "");
}

// Loads the module into a program with a job server, so that a test sees the registrations as the
// form manager holds them and can open the screens through it.
class RegpupilgovTest : public TModuleTest
{
protected:
    RegpupilgovTest() : TModuleTest("RegpupilgovTest") {}

    void SetUp() override
    {
        // The base class sets up first, then the school's job handlers go onto its server. A test
        // that needs its own handler registers it after this point.
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
    }

    // Filters the form manager's definitions on their module and keeps them in the order found.
    // The order test compares this list directly, so sorting here would hide a registration in the
    // wrong place.
    QList<TQumoFormDef*> Defs(const QString& module) const
    {
        QList<TQumoFormDef*> defs;
        for (TQumoFormDef* def : FormManager().FormDefs())
            if (def->Module == module)
                defs << def;
        return defs;
    }
};

// Compares the registrations in the form manager with the table, from the order of the class names
// to the caption of a created screen, and then registers a second time to show that this adds
// nothing.
TEST_F(RegpupilgovTest, TheModuleRegistersItsScreensInTheTablesOrderOnce)
{
    LoadModule("pupiladmin");
    LoadModule("pupilgov");
    // The count is read after loading and later compared as runs + 1, so the test does not depend
    // on how often the module registered before this point.
    const int runs = Regpupilgov::RegisterCount();
    QStringList klassen;
    for (TQumoFormDef* def : Defs(S("pupilgov")))
        klassen << def->ClassName();
    // The list has 51 names: the 50 steps, less step 29 (job types) and step 36 (the test screen),
    // plus the three without menu entry at the end. The dashboard of step 50 therefore stands in
    // place 48. A doubled or swapped registration changes the list and fails here.
    EXPECT_EQ(klassen, (QStringList{S("TInstellingenDepartementForm"),
                                    S("TStamboekForm"), S("TStamboekInternaatForm"),
                                    S("TOnderwijsAanHuisZendingForm"),
                                    S("TKleuterAanwezighedenZendingForm"), S("TTellingStagesZendingForm"),
                                    S("TSchrappenZendingForm"),
                                    S("TTerugzendingTonenForm"),
                                    S("TWebZerozuVersturenLeerlingForm"), S("TLLBrowseWebZerozuInstellingenForm"),
                                    S("TGOKSchoolForm"),
                                    S("TTellingZiekenhuisZendingForm"),
                                    S("TDiscimusSyncForm"), S("TDiscimusSyncInternaatForm"),
                                    S("TDiscimusSyncVerwijderForm"),
                                    S("TDiscimusCallsPerSchoolForm"),
                                    S("TBrowseDiscimusRaadplegingenForm"),
                                    S("TRaadpleegToelatingsVoorwaardenForm"),
                                    S("TRaadpleegToelatingsVoorwaardenSOForm"),
                                    S("TDiscimusJobWizardForm"),
                                    S("TRaadpleegDubbeleInschrijvingenForm"),
                                    S("TDumpSchoolResultaatForm"),
                                    S("TRaadpleegLLOndersteuningForm"),
                                    S("TRaadpleegVorigeStudiebewijzenForm"),
                                    S("TRaadpleegCLBForm"),
                                    S("TRaadpleegEigenStudiebewijzenForm"),
                                    S("TRaadpleegAanwezighedenKleutersForm"),
                                    S("TRaadpleegSchoolloopbanenForm"),
                                    S("TGetDiscimusRRForm"),
                                    S("TDiscimusStudiebewijzenForm"),
                                    S("TRaadpleegAanwezigheidsInfoForm"), S("TRaadpleegTotalenAanwezigheidsInfoForm"),
                                    S("TRaadpleegWeigeringenForm"),
                                    S("TDiscimusGeweigerdeInschrijvingenForm"),
                                    S("TIRInstellingenForm"),
                                    S("TIRBrowseRegistersForm"),
                                    S("TIRRegisterFicheForm"),
                                    S("TIRAdmGroepCombinatiesForm"),
                                    S("TIRCapaciteitenForm"),
                                    S("TIRVoorrangsperiodesForm"),
                                    S("TIRLeerlingFicheForm"),
                                    S("TIREindeVoorrangsperiode"),
                                    S("TIRInschrijvingsregisterForm"),
                                    S("TIRLeerlingenInRegistersForm"),
                                    S("TIRBijwerkenRegistersForm"),
                                    S("TGetLeerlingenDiscRRForm"),
                                    S("TDiscimusRaadplegingenConfigDialog"), S("TDiscimusDashboardForm"),
                                    S("TProbAfwZendingForm"),
                                    S("TTellingGONZendingForm"), S("TStudiebewijzenZendingForm")}));
    for (TQumoFormDef* def : Defs(S("pupilgov"))) {
        // The scheduled-job dialogs have no menu.
        if (def->Kind != TQumoFormKind::fkDialog) {
            // This also holds for screens with an empty path: the top menu is set for them, but
            // without a path it makes no entry.
            EXPECT_EQ(def->TopMenu, S("Leerlingen")) << def->ClassName().toStdString();
        }
        // The caption of the table is the screen's.
        for (const auto* rows : {&Regpupilgov::Registraties(), &Regpupilgov::ZonderMenu()})
            for (const Regpupilgov::TRegistratie& row : *rows)
                if (def->ClassName() == S(row.ClassName)) {
                    // A definition is matched to its row by class name, searched in both the table
                    // and the list without menu. The step is of no use here, since two steps leave
                    // no definition in this list.
                    EXPECT_EQ(def->MenuPath, QString::fromUtf8(row.Path));
                    // The screen is created without a parent, so the unique_ptr is its owner and
                    // deletes it before the next row is tried.
                    std::unique_ptr<TQumoForm> form(FormManager().CreateForm(nullptr, def->ClassName()));
                    ASSERT_NE(form, nullptr);
                    EXPECT_EQ(form->Caption(), QString::fromUtf8(row.Caption));
                }
    }
    // One menu entry "Zerozu|WebZerozu Zendingen" over both modules.
    int webzerozu = 0;
    // Walks the definitions of both loaded modules, not just those of pupilgov, because two
    // modules registering the same path would show the entry twice.
    for (TQumoFormDef* def : FormManager().FormDefs())
        if (def->MenuPath == S("Zerozu|WebZerozu Zendingen") && def->TopMenu == S("Leerlingen"))
            ++webzerozu;
    EXPECT_EQ(webzerozu, 1);
    // No test screen without the settings key, no entry for the three.
    for (TQumoFormDef* def : FormManager().FormDefs())
        EXPECT_FALSE(def->MenuPath.startsWith(S("&Debug"))) << def->ClassName().toStdString();
    // Registering again changes nothing.
    const int before = Defs(S("pupilgov")).size();
    Regpupilgov::Register(FormManager());
    // The counter goes up although no definition is added: it counts the calls of Register, not
    // the screens that result from them.
    EXPECT_EQ(Regpupilgov::RegisterCount(), runs + 1);
    EXPECT_EQ(Defs(S("pupilgov")).size(), before);
}

// Opens the overview by itself, without a browser next to it, and reads the labels and visibility
// that the screen gives to its fields.
TEST_F(RegpupilgovTest, TheInstitutionOverviewShowsTheFlagsAndTheMainStructure)
{
    LoadModule("pupilgov");
    auto* form = dynamic_cast<TInstellingenDepartementForm*>(
        Mgrdock::NewQumoForm(nullptr, S("TInstellingenDepartementForm")));
    ASSERT_NE(form, nullptr);
    TDataSet* rows = form->MainDataSet();
    // The data set is already open once the screen has been created; the test neither shows the
    // screen nor asks it to fetch.
    ASSERT_TRUE(rows->Active());
    EXPECT_EQ(rows->FieldByName(S("IS_FLAGS"))->DisplayLabel(), S("Vlaggen"));
    EXPECT_EQ(rows->FieldByName(S("SC_ID"))->DisplayLabel(), S("School ID"));
    // The key is a field of the data set but stays out of sight, so code can use it while the user
    // does not see it.
    EXPECT_FALSE(rows->FieldByName(S("SC_ID"))->Visible());
    EXPECT_NE(rows->FindField(S("SC_HOOFDSTRUCTUUR_FKP")), nullptr);
    // Created without a parent, so the test deletes the screen itself.
    delete form;
}

// Follows the pairing of a submission screen with its institution list: the list comes along as
// the master browser, and the submission's filters are active on it from the start.
TEST_F(RegpupilgovTest, ASubmissionOpensOnTheOverviewWithItsFilters)
{
    LoadModule("pupilgov");
    auto* form = dynamic_cast<TTellingStagesZendingForm*>(
        Mgrdock::NewQumoFormWithBrowser(nullptr, S("TTellingStagesZendingForm")));
    ASSERT_NE(form, nullptr);
    auto* list = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(list, nullptr);
    // The browser is the same overview class that step 1 of the table registers; the submission
    // narrows it through filters instead of having a list of its own.
    EXPECT_EQ(list->ClassName(), S("TInstellingenDepartementForm"));
    auto* rows = dynamic_cast<TQumoClientDataSet*>(list->MainDataSet());
    ASSERT_NE(rows, nullptr);
    EXPECT_TRUE(rows->NamedFilterActive(S("SecundairOnly")));
    EXPECT_TRUE(rows->NamedFilterActive(S("zerozuschool")));
    QStringList codes;
    // The walk visits the rows that pass both filters. Collecting the codes and comparing the
    // whole list catches a missing school as well as one too many.
    for (rows->First(); !rows->Eof(); rows->Next())
        codes << rows->FieldByName(S("IS_CODE"))->AsString();
    EXPECT_EQ(codes, QStringList{S("SMZ")});
}

// Checks what sets the pupil variant of the WebZerozu screen apart: its own institution list, no
// processing of return shipments, and the two tabs for processed and unprocessed ones hidden.
TEST_F(RegpupilgovTest, ThePupilWebZerozuScreenFetchesReturnShipmentsWithoutProcessingThem)
{
    LoadModule("pupilgov");
    auto* form = dynamic_cast<TWebZerozuVersturenLeerlingForm*>(
        Mgrdock::NewQumoFormWithBrowser(nullptr, S("TWebZerozuVersturenLeerlingForm")));
    ASSERT_NE(form, nullptr);
    form->show();
    EXPECT_EQ(form->Caption(), S("WebZerozu leerlingzendingen"));
    EXPECT_EQ(form->SoortGegInt(), 1);
    EXPECT_FALSE(form->ProcessTerugzendingen());
    EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("TLLBrowseWebZerozuInstellingenForm"));
    auto* tabs = form->findChild<QTabWidget*>(S("PCTerugzending"));
    ASSERT_NE(tabs, nullptr);
    // The hidden pages are still part of the form, so they can be found by object name. The tab
    // widget answers by position, which is why indexOf comes in between.
    for (const char* name : {"TSVerwerkt", "TSNietVerwerkt"}) {
        auto* tab = form->findChild<QWidget*>(S(name));
        ASSERT_NE(tab, nullptr) << name;
        EXPECT_FALSE(tabs->isTabVisible(tabs->indexOf(tab))) << name;
    }
    EXPECT_TRUE(tabs->isTabVisible(tabs->indexOf(form->findChild<QWidget*>(S("TSTerugzendingAfhalen")))));
    // The link opens the readable return shipments.
    const TQumoFormLink* link = form->FindFormLink(S("Terugzending bekijken"));
    // The link is found by its text. It must be visible and lead to the class registered as step
    // 8.
    ASSERT_NE(link, nullptr);
    EXPECT_FALSE(link->Hidden);
    EXPECT_EQ(link->FormClassName, S("TTerugzendingTonenForm"));
    FDialogs.Clear();
}

// Replaces the server's answer to job 455 with two fixed rows and follows the tick from the null
// value in the job table, through the grid's three-state box, to the posted "+".
TEST_F(RegpupilgovTest, ThePupilShipmentsShowAnUndeterminedChoiceGreyedAndPostATickWhenItsCellIsLeft)
{
    LoadModule("pupilgov");
    QTemporaryDir map;
    // The setting is set through the returned reference. Its value ends in a slash because folder
    // names such as SMZ/ZEND are put straight after it.
    Adminprefs::ZerozuMap() = map.path() + S("/");
    QDir(map.path()).mkpath(S("SMZ/ZEND"));
    // The server lists two shipments of Sint-Michiels: one whose choice it
    // leaves open, one not to send.
    TServerJobHandler zendingen;
    zendingen.RightsKey = S("*");
    zendingen.Prepare = [](TEmbeddedSession& session, int jobID, const QVariant&) {
        // An empty QVariant is stored as null and stands for the open choice; "-" stands for not
        // sending. The %1 is replaced wherever it occurs, so shipment 7 gets the file name
        // 023456-20261207-000000107.tel.
        for (const auto& [wez, keuze] : {std::pair{7, QVariant()}, std::pair{8, QVariant(S("-"))}})
            session.InsertJobRow(455, jobID, 0,
                                 {{S("J_INTEGER1"), wez},
                                  {S("J_INTEGER2"), 0},
                                  {S("J_INTEGER3"), 2},
                                  {S("J_BOOLEAN1"), keuze},
                                  {S("J_LONGTEXT2"), S("Leerlingentelling %1").arg(wez)},
                                  {S("J_LONGTEXT3"), S("023456-2026120%1-00000010%1.tel").arg(wez)}});
    };
    zendingen.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    // Registered before the fetch is triggered, so that the job finds this handler. The handler is
    // moved and not used again here.
    FServer.Server().RegisterJobHandler(455, std::move(zendingen));

    auto* form = dynamic_cast<TWebZerozuVersturenLeerlingForm*>(
        Mgrdock::NewQumoFormWithBrowser(nullptr, S("TWebZerozuVersturenLeerlingForm")));
    ASSERT_NE(form, nullptr);
    if (auto* list = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm())) {
        // Puts the institution list on Sint-Michiels first, because the fetch works for the
        // institution that is current there.
        ASSERT_TRUE(list->MainDataSet()->Locate(S("IS_ID"), 2));
    }
    form->show();
    form->AOphalen()->trigger();
    // The dialog texts are added to the failure message, so an error reported by the screen shows
    // up beside the wrong count.
    ASSERT_EQ(form->CDSZending()->RecordCount(), 2) << FDialogs.Texts().join(S("|")).toStdString();
    TQumoDBgrid* grid = form->GRZending();
    auto& model = grid->Model();
    // Reads the check state of the first column as a number: 0 is unticked, 1 partly ticked, 2
    // ticked. Null thus shows as 1 and "-" as 0.
    const auto state = [&](int row) { return model.data(model.index(row, 0), Qt::CheckStateRole).toInt(); };
    EXPECT_EQ(state(0), Qt::PartiallyChecked);
    EXPECT_EQ(state(1), Qt::Unchecked);

    // Ticking the open shipment: ticked, and kept in the row.
    grid->setFocus();
    // The space key acts on the current cell, so the grid gets its focus and cell before the key
    // is sent.
    grid->setCurrentIndex(model.index(0, 0));
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, S(" "));
    // sendEvent delivers the key before it returns, so the new state can be read on the next line
    // without running the event loop.
    QApplication::sendEvent(grid, &space);
    EXPECT_EQ(state(0), Qt::Checked);
    // The tick is in the row but not yet posted: the data set is still editing.
    EXPECT_EQ(form->CDSZending()->State(), dsEdit);
    // Leaving the cell posts it.
    grid->setCurrentIndex(model.index(0, grid->ColumnByName(S("OMSCHRIJVING"))));
    // The move stays in row 0 and changes the column only, which shows that leaving the cell is
    // enough and that the row need not be left.
    EXPECT_EQ(form->CDSZending()->State(), dsBrowse);
    // The row is looked up again by its id, so the value read belongs to shipment 7 wherever the
    // cursor stands after posting.
    ASSERT_TRUE(form->CDSZending()->Locate(S("WEZ_ID"), 7));
    EXPECT_EQ(form->CDSZending()->FieldByName(S("SELECTED"))->AsString(), S("+"));
    FDialogs.Clear();
}

} // namespace
