// What the demo centre "CVO Zonnedal" organises, through the screens opened
// from the menu "Schoolstructuur|VWO" on its institution: the organised
// modules (filter, authorised list, a module added twice), the module
// groups and their modules, the prerequisites of a module and of a group
// (school 0 protected, record types by tab, the group-type filter), the
// training variants per geography (the overlap check as a table of cases, a
// variant ready for Davinci) and per location, and the prints.

#include "Fravwokeuzelijst.h"
#include "Frmvwoingmodules.h"
#include "Frmvwoingopleidingsvariant.h"
#include "Frmvwoschoolmodulegroep.h"
#include "Frmvwovoorvereisten.h"
#include "Vwoaanbod.h"
#include "adultorg/Vwoaanbodjobs.h"
#include "Adminprefs.h"
#include "rtl/Literal.h"

#include "Dlgdepartementcalls.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Keys of rows in the demo database. The number 96201 serves as VOM_ID, VOO_ID and VMG_ID alike,
// so the constants with that value are not interchangeable: each belongs to its own table.
constexpr int cCentrum = 7701;
constexpr int cGeografie = 98401;
constexpr int cNT2A1 = 97401;
constexpr int cSpaans = 97402;
constexpr int cNT2B1 = 96201;
constexpr int cVariantB1 = 96201;
constexpr int cKern = 96201;
constexpr int cKeuze = 96202;

// Shared ground for the screen tests: it fixes the work date, loads the module and offers helpers
// to open a screen, follow a link and read back data or prints. Helpers that return a form can
// return null, so a test asserts on the pointer before using it.
class VwoaanbodTest : public TModuleTest
{
protected:
    VwoaanbodTest() : TModuleTest("VwoaanbodTest") {}

    // Registers the jobs of the offer screens on the test server, so that their rules are tested
    // on the server side as well as in the client.
    void PrepareServer() override { Vwoaanbodjobs::RegisterVwoaanbodJobs(FServer.Server()); }

    void SetUp() override
    {
        TModuleTest::SetUp();
        // WerkDatum gives a reference to a shared value, so the old one is kept here and put back
        // in TearDown; otherwise the fixed date would leak into later tests.
        FWerkdatum = Adminprefs::WerkDatum();
        // The filter on active organisations and the headings of the prints use this date. On 1
        // October 2024 organisation 96201 is active and 96202, of the next school year, is not
        // yet.
        Adminprefs::WerkDatum() = QDateTime(QDate(2024, 10, 1), QTime(8, 0));
        LoadModule("adultorg");
    }

    void TearDown() override
    {
        Adminprefs::WerkDatum() = FWerkdatum;
        TModuleTest::TearDown();
    }

    // The screen of the menu entry, on the centre (the list at the top of
    // the screens it opens on).
    template <class T>
    T* Open()
    {
        T* form = OpenFromMenu<T>();
        if (!form)
            return nullptr;
        // Climbs from the opened screen to the list that has no master of its own. Moving that
        // list to the centre makes the screens below it follow, whatever the number of levels
        // between them.
        TQumoForm* top = form;
        while (top->GetMasterBrowserForm())
            top = top->GetMasterBrowserForm();
        auto* lijst = dynamic_cast<TQumoDBForm*>(top);
        // The ASSERT macros return without a value and so cannot be used in a function that
        // returns a pointer. EXPECT records the failure, and the test for null below prevents a
        // crash.
        EXPECT_NE(lijst, nullptr);
        if (lijst)
            EXPECT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), cCentrum));
        return form;
    }

    template <class T>
    T* Link(TQumoDBForm* form, const char* name)
    {
        // A QPointer becomes null by itself when its form is destroyed, so a form that closes
        // during the action does not leave a dangling pointer.
        QPointer<TQumoForm> link;
        Qumodlg::RunAction([&] { link = form->OpenFormLink(S(name)); });
        auto* result = dynamic_cast<T*>(link.data());
        // A screen that refuses to open often says why in a dialog, so the collected dialog texts
        // go into the failure message.
        EXPECT_NE(result, nullptr) << name << ": " << FDialogs.Texts().join(u'|').toStdString();
        return result;
    }

    // Gives the message of the exception thrown by the action, or an empty string when it throws
    // none. Tests can thus compare a refusal with its exact words.
    static QString Fout(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }

    // Reads one field from all rows in the order of the dataset, under the filter then in force.
    // The cursor ends behind the last row, so a test must Locate again before it acts on a current
    // row.
    static QStringList Waarden(TDataSet* ds, const char* veld)
    {
        QStringList waarden;
        for (ds->First(); !ds->Eof(); ds->Next())
            waarden << ds->FieldByName(S(veld))->AsString();
        return waarden;
    }

    // Delivers the key press straight to the widget and returns after it is handled, so the widget
    // needs no focus and the result can be checked on the next line.
    static void Enter(QWidget* widget)
    {
        QKeyEvent druk(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &druk);
    }

    // Exports the report to a file named after it and returns the text found in that PDF. The
    // tests look for fragments of it and so do not depend on the layout.
    QString Afdruk(TQumoForm* form, const char* rapport)
    {
        const QString pdf = FDir.filePath(S(rapport) + S(".pdf"));
        form->ReportExport(S(rapport), S("PDF"), pdf, false);
        return Pdftext::Text(pdf);
    }

    QDateTime FWerkdatum;
    // The directory and the prints in it are removed together with the fixture of the test.
    QTemporaryDir FDir;
};

// --- the links of the structure's institution list

TEST_F(VwoaanbodTest, TheInstitutionListLinksToTheCentresOfferScreens)
{
    // The menu entry opens the organised modules with the institution list as master. The other
    // screens are then opened from that same list, which Open has already placed on the centre.
    auto* klassen = Open<TVWOIngmodulesForm>();
    ASSERT_NE(klassen, nullptr);
    auto* lijst = dynamic_cast<TQumoDBForm*>(klassen->GetMasterBrowserForm());
    ASSERT_NE(lijst, nullptr);
    EXPECT_EQ(lijst->ClassName(), S("TBrowseVWOStructInstellingForm"));
    auto* opleidingen = Link<TVWOIngOpleidingsVariantForm>(lijst, "Ingerichte opleidingen");
    ASSERT_NE(opleidingen, nullptr);
    EXPECT_TRUE(opleidingen->CDSIngericht()->Active());
    auto* groepen = Link<TVWOSchoolModuleGroepForm>(lijst, "Groepen modules");
    ASSERT_NE(groepen, nullptr);
    // The school parameter must hold the number of the centre on which the institution list
    // stands.
    EXPECT_EQ(groepen->CDSGroepen()->ParamByName(S("SC_ID"))->Value().toInt(), 7701);
    auto* modules = Link<TVWOSchoolModuleForm>(lijst, "Modules");
    ASSERT_NE(modules, nullptr);
    EXPECT_EQ(modules->Caption(), S("Struc VWO: school-specifieke modules"));
    EXPECT_EQ(Waarden(modules->CDSModules(), "VOM_CODE"), (QStringList{S("NT2-A1.1"), S("NT2-B1.1")}));
    // The link opens for the current module of this list, so the row is chosen first; the title
    // checked below names it.
    ASSERT_TRUE(modules->CDSModules()->Locate(S("VOM_ID"), cNT2A1));
    auto* vereisten = Link<TVWOModuleVoorvereistenForm>(modules, "Voorvereisten module");
    ASSERT_NE(vereisten, nullptr);
    EXPECT_EQ(vereisten->LTitel()->text(), S("V&oorvereisten voor module: NT2-A1.1 - Nederlands tweede taal A1 breakthrough"));
    EXPECT_EQ(vereisten->CDSVoorvereisten()->RecordCount(), 0);
    const QString tekst = Afdruk(modules, "Overzicht Ingerichte modules");
    EXPECT_TRUE(tekst.contains(S("Instelling 7701"))) << tekst.toStdString();
}

// A master without what a screen needs refuses it with the screen's words.
TEST_F(VwoaanbodTest, AScreenWithoutItsMasterFieldsSaysWhatIsMissing)
{
    // Has neither an institution nor a school field, so a screen stops at the first thing it looks
    // for.
    TDataSet leeg;
    leeg.FieldDefs().Add(S("X_ID"), TFieldType::ftInteger, 0);
    leeg.CreateDataSet();
    TDataSource zonder(&leeg);
    // Gets past the check on the school but lacks the fields that describe a module or group,
    // which brings out the second message of the prerequisite screens.
    TDataSet school;
    for (const char* veld : {"IS_ID", "SC_ID"})
        school.FieldDefs().Add(S(veld), TFieldType::ftInteger, 0);
    school.CreateDataSet();
    TDataSource metSchool(&school);
    // Each case holds a factory instead of a form, because a form that has refused its master is
    // not used again for the next case.
    const struct
    {
        std::function<TQumoDBForm*()> Maak;
        TDataSource* Master;
        const char* Fout;
    } cases[] = {
        {[] { return new TVWOIngmodulesForm; }, &zonder, "Kan de instelling niet vinden"},
        {[] { return new TVWOSchoolModulegroepDetailsForm; }, &zonder, "Kon de huidige school niet bepalen !"},
        {[] { return new TVWOModuleVoorvereistenForm; }, &zonder, "Kon de school niet bepalen."},
        {[] { return new TVWOSchoolModuleGroepVoorVereistenForm; }, &zonder, "Kon de huidige school niet bepalen !"},
        {[] { return new TVWOModuleVoorvereistenForm; }, &metSchool, "Kon de omschrijving van de module niet vinden."},
        {[] { return new TVWOSchoolModuleGroepVoorVereistenForm; }, &metSchool,
         "Kon de omschrijving van de modulegroep niet vinden."},
        {[] { return new TVWOIngOpleidingsVariantForm; }, &zonder, "Kan de instelling niet vinden"},
        {[] { return new TVWOIngOpleidingsVariantVestForm; }, &zonder, "Kan de instelling niet vinden"},
    };
    // The form lives for one round and is destroyed before the datasets and sources declared
    // above, to which it may still be attached.
    for (const auto& c : cases) {
        std::unique_ptr<TQumoDBForm> form(c.Maak());
        EXPECT_EQ(Fout([&] { form->SetMasterBrowser(c.Master); }), S(c.Fout)) << form->ClassName().toStdString();
    }
}

// --- organised modules

TEST_F(VwoaanbodTest, TheOrganisedModulesFilterTheOfficialOnesAsTyped)
{
    auto* form = Open<TVWOIngmodulesForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Struc VWO: Ingerichte modules"));
    EXPECT_EQ(Waarden(form->CDSIngericht(), "VOM_CODE"), (QStringList{S("NT2-A1.1"), S("NT2-B1.1")}));
    TVWOKeuzeLijst* lijst = form->Beschikbaar();
    TQumoClientDataSet* modules = form->CDSModules();
    ASSERT_TRUE(modules->Active());
    // All modules are copied before any filter is on; the counts expected below are worked out
    // from this copy.
    QList<std::pair<QString, QString>> alle;
    for (modules->First(); !modules->Eof(); modules->Next())
        alle.append({modules->FieldByName(S("VOM_CODE"))->AsString(),
                     modules->FieldByName(S("VOM_OMSCHRIJVING"))->AsString()});
    ASSERT_GT(alle.size(), 3);
    // Without text the toggle cannot be pressed.
    EXPECT_FALSE(lijst->BFilter()->isEnabled());
    // Typing enables the toggle but does not press it, so the list still shows every module.
    lijst->EDFilter()->setText(S("NT2"));
    EXPECT_TRUE(lijst->BFilter()->isEnabled());
    EXPECT_EQ(modules->RecordCount(), alle.size());
    // Enter switches the filter on; every change of the text applies it again.
    QMetaObject::invokeMethod(lijst->EDFilter(), "returnPressed");
    EXPECT_TRUE(lijst->BFilter()->isChecked());
    // The expected count applies the rule of the filter in C++: the code as typed, the description
    // in any case. The text with OR would match every row if its apostrophe ended the literal; as
    // a literal it must match just the modules that contain it.
    for (const char* tekst : {"NT2", "nt2", "tweede", "TWEEDE", "SPA", "spaans", "B1", "'", "x') OR ('a'='a", "zz"}) {
        lijst->EDFilter()->setText(S(tekst));
        int verwacht = 0;
        for (const auto& [code, omschrijving] : alle)
            verwacht += code.contains(S(tekst)) || omschrijving.contains(S(tekst), Qt::CaseInsensitive) ? 1 : 0;
        EXPECT_EQ(modules->RecordCount(), verwacht) << tekst;
    }
    // A filter that cannot be parsed could show itself as a message while the counts happen to
    // agree, so the absence of dialogs is checked as well.
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
    // Pressed again: off; an empty text switches it off and disables it.
    lijst->EDFilter()->setText(S("SPA"));
    // The toggle is still on from the loop, so the first click switches it off and the second on
    // again, with SPA as the text.
    lijst->BFilter()->click();
    EXPECT_EQ(modules->RecordCount(), alle.size());
    lijst->BFilter()->click();
    EXPECT_LT(modules->RecordCount(), alle.size());
    lijst->EDFilter()->clear();
    EXPECT_FALSE(lijst->BFilter()->isChecked());
    EXPECT_FALSE(lijst->BFilter()->isEnabled());
    EXPECT_EQ(modules->RecordCount(), alle.size());
}

TEST_F(VwoaanbodTest, TheAuthorisedModulesFollowTheInstitutionAndAModuleIsOrganisedOnce)
{
    auto* form = Open<TVWOIngmodulesForm>();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* modules = form->CDSModules();
    // The checkbox swaps the provider behind the same dataset: from the official modules to those
    // for which the institution is authorised.
    form->Beschikbaar()->CBWissel()->setChecked(true);
    EXPECT_EQ(modules->ProvName(), S("DSPSelectVWOBevoegdeModulesVarInOplVar"));
    QStringList codes = Waarden(modules, "VOM_CODE");
    // The same code may come back in more than one row here. Removing duplicates and sorting
    // leaves the set of codes, whatever the number of rows or their order.
    codes.removeDuplicates();
    codes.sort();
    EXPECT_EQ(codes, (QStringList{S("NT2-A1.1"), S("NT2-B1.1")}));
    // Another institution, authorised for nothing.
    TDataSet* instellingen = form->MasterBrowserSource()->DataSet();
    // Looks for the first institution other than the centre. The step of the loop still runs after
    // the match and moves the cursor one row further, which is why the Locate below is needed to
    // return to it.
    int andere = -1;
    for (instellingen->First(); !instellingen->Eof() && andere < 0; instellingen->Next())
        if (instellingen->FieldByName(S("IS_ID"))->AsInteger() != cCentrum)
            andere = instellingen->FieldByName(S("IS_ID"))->AsInteger();
    ASSERT_GT(andere, 0);
    ASSERT_TRUE(instellingen->Locate(S("IS_ID"), andere));
    // Moving the master list alone must pass the new institution to the open module list and load
    // it again.
    EXPECT_EQ(modules->ParamByName(S("IS_ID"))->Value().toInt(), andere);
    EXPECT_EQ(modules->RecordCount(), 0);
    ASSERT_TRUE(instellingen->Locate(S("IS_ID"), cCentrum));
    EXPECT_EQ(modules->ParamByName(S("IS_ID"))->Value().toInt(), cCentrum);
    EXPECT_TRUE(modules->Locate(S("VOM_ID"), cNT2B1));

    // An organised module is not added again; another one is, once.
    ASSERT_TRUE(modules->Locate(S("VOM_ID"), cNT2A1));
    EXPECT_FALSE(form->BToevoegen()->isEnabled());
    // Calls the method behind the disabled button directly: it must refuse the duplicate itself
    // and not rely on the button.
    form->Toevoegen();
    // Back to the official modules, because cSpaans is not among the authorised ones.
    form->Beschikbaar()->CBWissel()->setChecked(false);
    ASSERT_TRUE(modules->Locate(S("VOM_ID"), cSpaans));
    ASSERT_TRUE(form->BToevoegen()->isEnabled());
    form->BToevoegen()->click();
    EXPECT_FALSE(form->BToevoegen()->isEnabled());
    // A double click is a third way to add, and must not add the module a second time either.
    form->Beschikbaar()->Grid()->OnDblClick();
    // Ordered by key the rows come in the order in which they were added, so the new module stands
    // last and stands there once.
    EXPECT_EQ(Rows(S("SELECT VIM_VWOMODULE_FK FROM VWOINGERICHTEMODULE WHERE VIM_INSTELLING_FK = 7701 ORDER BY VIM_ID")),
              (QStringList{S("97401"), S("96201"), S("97402")}));
    // Its Edenred code below the list, then removed again.
    TQumoClientDataSet* ingericht = form->CDSIngericht();
    ASSERT_TRUE(ingericht->Locate(S("VIM_VWOMODULE_FK"), cSpaans));
    ingericht->Edit();
    ingericht->FieldByName(S("VIM_EDENRED"))->SetAsString(S("EDR-SPA"));
    ingericht->Post();
    // Read from the database and not from the dataset, to show that Post alone brings the change
    // to the server.
    EXPECT_EQ(Value(S("SELECT VIM_EDENRED FROM VWOINGERICHTEMODULE WHERE VIM_VWOMODULE_FK = 97402")).toString(),
              S("EDR-SPA"));
    // The button removes the current row, which is still the module located and edited above.
    form->BVerwijderen()->click();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOINGERICHTEMODULE WHERE VIM_VWOMODULE_FK = 97402")).toInt(), 0);

    const QString tekst = Afdruk(form, "Overzicht Ingerichte modules");
    for (const char* verwacht : {"Overzicht Ingerichte modules", "Instelling 7701", "NT2-A1.1", "NT2-B1.1"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
}

// --- module groups

TEST_F(VwoaanbodTest, TheModulesOfAGroupAreChosenOnceFromAllOrTheOrganisedModules)
{
    auto* groepen = Open<TVWOSchoolModuleGroepForm>();
    ASSERT_NE(groepen, nullptr);
    EXPECT_EQ(Waarden(groepen->CDSGroepen(), "VMG_CODE"), (QStringList{S("KERN"), S("KEUZE"), S("TALEN")}));
    ASSERT_TRUE(groepen->CDSGroepen()->Locate(S("VMG_ID"), cKern));
    EXPECT_EQ(groepen->CDSGroepen()->FieldByName(S("VMG_TYPE"))->AsString(), S("A"));
    // The link follows the group on which the list stands, so cKern had to be located first.
    auto* details = Link<TVWOSchoolModulegroepDetailsForm>(groepen, "Modules in groep");
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->LTitel()->text(), S("Modules in de groep KERN - Kernmodules Nederlands"));
    EXPECT_EQ(Waarden(details->CDSDetails(), "VOM_CODE"), QStringList{S("NT2-A1.1")});

    TQumoClientDataSet* modules = details->CDSModules();
    ASSERT_TRUE(modules->Locate(S("VOM_ID"), cNT2A1));
    // The module is already in the group, so neither the method nor Enter on the list may add it
    // again.
    details->Toevoegen();
    Enter(details->Beschikbaar()->Grid());
    EXPECT_EQ(details->CDSDetails()->RecordCount(), 1);
    ASSERT_TRUE(modules->Locate(S("VOM_ID"), cSpaans));
    // For a new module the same two routes are used in turn: Enter adds it and the call after it
    // finds it present. The query therefore shows one row for 97402.
    Enter(details->Beschikbaar()->Grid());
    details->Toevoegen();
    EXPECT_EQ(Rows(S("SELECT VMD_VWOMODULE_FK FROM VWOMODULEGROEPDETAIL WHERE VMD_VWOMODULEGROEP_FK = 96201 "
                     "ORDER BY VMD_ID")),
              (QStringList{S("97401"), S("97402")}));
    // Removed by Enter on the group's list.
    ASSERT_TRUE(details->CDSDetails()->Locate(S("VMD_VWOMODULE_FK"), cSpaans));
    // Enter works on the grid that receives it: on the available modules it adds, on the modules
    // of the group it removes the current row.
    Enter(details->GRDetails());
    EXPECT_EQ(details->CDSDetails()->RecordCount(), 1);

    // Only the organised modules; the filter follows the toggle, not the typing.
    TVWOKeuzeLijst* lijst = details->Beschikbaar();
    // On this screen typing leaves the list as it is until the toggle is clicked. The lower-case
    // b1 finds NT2-B1.1 through its description, since the code is compared as typed.
    const int alle = modules->RecordCount();
    lijst->EDFilter()->setText(S("b1"));
    EXPECT_EQ(modules->RecordCount(), alle);
    lijst->BFilter()->click();
    EXPECT_EQ(Waarden(modules, "VOM_CODE"), QStringList{S("NT2-B1.1")});
    lijst->BFilter()->click();
    lijst->CBWissel()->setChecked(true);
    EXPECT_EQ(Waarden(modules, "VOM_CODE"), (QStringList{S("NT2-A1.1"), S("NT2-B1.1")}));
    // The filter must also work on the list of organised modules, so it is switched on again after
    // the change of list.
    lijst->BFilter()->click();
    EXPECT_EQ(Waarden(modules, "VOM_CODE"), QStringList{S("NT2-B1.1")});

    const QString tekst = Afdruk(details, "Overzicht modules in groep");
    for (const char* verwacht : {"Overzicht modules in groep", "Groep 96201", "NT2-A1.1"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
    const QString fiche = Afdruk(groepen, "Fiche");
    for (const char* verwacht : {"Groepen modules", "School 7701", "KERN", "Keuzemodules"})
        EXPECT_TRUE(fiche.contains(S(verwacht))) << verwacht << ": " << fiche.toStdString();
}

TEST_F(VwoaanbodTest, AGroupWithoutCodeIsTitledWithItsDescription)
{
    // Changed before the screen is opened, so that the group list already reads the empty code.
    // The title then leaves out both the code and the separator.
    Exec(S("UPDATE VWOMODULEGROEP SET VMG_CODE = '' WHERE VMG_ID = 96202"));
    auto* groepen = Open<TVWOSchoolModuleGroepForm>();
    ASSERT_NE(groepen, nullptr);
    ASSERT_TRUE(groepen->CDSGroepen()->Locate(S("VMG_ID"), cKeuze));
    auto* details = Link<TVWOSchoolModulegroepDetailsForm>(groepen, "Modules in groep");
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->LTitel()->text(), S("Modules in de groep Keuzemodules"));
}

// --- prerequisites

TEST_F(VwoaanbodTest, APrerequisiteOfSchoolZeroStaysOnTheModuleScreen)
{
    // Record type 9 is neither a module nor a group, so this row must be listed with empty code,
    // type and description. Its key 96209 is also used further down, where rows added by the
    // screen are recognised by a higher one.
    Exec(S("INSERT INTO VWOVOORVEREISTE (VWV_ID, VWV_SCHOOL_FK, VWV_VOOR_FK, VWV_RECORDTYPE, VWV_VEREIST_FK) "
           "VALUES (96209, 7701, 96201, '9', 97401)"));
    auto* form = Open<TVWOModuleVoorvereistenForm>();
    ASSERT_NE(form, nullptr);
    // The menu opens the prerequisites below the list of school modules. Moving that list to
    // cNT2B1 changes the title and the rows of the screen already open.
    auto* schoolModules = dynamic_cast<TVWOSchoolModuleForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(schoolModules, nullptr);
    ASSERT_TRUE(schoolModules->CDSModules()->Locate(S("VOM_ID"), cNT2B1));
    EXPECT_EQ(form->LTitel()->text(), S("V&oorvereisten voor module: NT2-B1.1 - Nederlands tweede taal B1 threshold"));
    TQumoClientDataSet* vereisten = form->CDSVoorvereisten();
    QStringList rijen;
    for (vereisten->First(); !vereisten->Eof(); vereisten->Next())
        rijen << QStringList{vereisten->FieldByName(S("VWV_ID"))->AsString(),
                             vereisten->FieldByName(S("VWV_RECORDTYPE"))->AsString(),
                             vereisten->FieldByName(S("VWV_CODE"))->AsString(),
                             vereisten->FieldByName(S("VWV_TYPE"))->AsString(),
                             vereisten->FieldByName(S("VWV_OMSCHRIJVING"))->AsString()}
                     .join(u'|');
    // The rows come by record type and not by key: 96203 of type 4 stands before 96202 of type 5.
    // Row 96203 belongs to school 0, the others to the school itself.
    EXPECT_EQ(rijen, (QStringList{S("96201|4|NT2-A1.1||Nederlands tweede taal A1 breakthrough"),
                                  S("96203|4|SPA-1.1||Spaans richtgraad 1 deel 1"),
                                  S("96202|5|KEUZE|B|Keuzemodules"), S("96209|9|||")}));

    // School 0: not by button, double click or Enter, and not on the server.
    ASSERT_TRUE(vereisten->Locate(S("VWV_ID"), 96203));
    EXPECT_FALSE(form->BVerwijderen()->isEnabled());
    // The double click, Enter and the direct call each go past the disabled button, so each must
    // respect the protection of school 0 itself.
    form->GRVoorvereisten()->OnDblClick();
    Enter(form->GRVoorvereisten());
    form->Verwijderen();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOVOORVEREISTE WHERE VWV_ID = 96203")).toInt(), 1);
    ASSERT_TRUE(vereisten->Locate(S("VWV_ID"), 96203));
    // Deleting through the dataset leaves out the checks of the screen, so the refusal has to come
    // from the server. It arrives as an exception.
    EXPECT_FALSE(Fout([&] { vereisten->Delete(); }).isEmpty());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOVOORVEREISTE WHERE VWV_ID = 96203")).toInt(), 1);
    // Reads the rows again, so that the refused delete has no effect on the steps that follow.
    vereisten->Reopen();
    // The school's own goes.
    ASSERT_TRUE(vereisten->Locate(S("VWV_ID"), 96201));
    EXPECT_TRUE(form->BVerwijderen()->isEnabled());
    form->BVerwijderen()->click();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOVOORVEREISTE WHERE VWV_ID = 96201")).toInt(), 0);

    // Only the school's own.
    form->CBSchoolEigen()->setChecked(true);
    // Row 96203 drops out as it belongs to school 0; 96201 was removed just above.
    EXPECT_EQ(Waarden(vereisten, "VWV_ID"), (QStringList{S("96202"), S("96209")}));
    form->CBSchoolEigen()->setChecked(false);
    EXPECT_EQ(vereisten->RecordCount(), 3);

    // The tab shown decides the record type: "4" from the modules, "5" from the groups.
    EXPECT_EQ(form->PCBeschikbaar()->currentIndex(), 0);
    // This module was the prerequisite just removed, so it can be added anew from the first tab.
    ASSERT_TRUE(form->CDSModules()->Locate(S("VOM_ID"), cNT2A1));
    form->BToevoegen()->click();
    form->PCBeschikbaar()->setCurrentIndex(1);
    EXPECT_EQ(form->NieuwRecordType(), S("5"));
    ASSERT_TRUE(form->CDSGroepen()->Locate(S("VMG_ID"), cKern));
    form->Groepen()->Grid()->OnDblClick();
    // Only keys above 96209 are read, which leaves out the rows that were there before. The number
    // 96201 in the last row is the group cKern, not the module with the same number.
    EXPECT_EQ(Rows(S("SELECT VWV_SCHOOL_FK, VWV_RECORDTYPE, VWV_VEREIST_FK FROM VWOVOORVEREISTE "
                     "WHERE VWV_VOOR_FK = 96201 AND VWV_ID > 96209 ORDER BY VWV_ID")),
              (QStringList{S("7701|4|97401"), S("7701|5|96201")}));
    // Added once per record type.
    form->Toevoegen();
    // The record type belongs in the condition, because the required key alone does not tell a
    // module from a group.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOVOORVEREISTE WHERE VWV_VOOR_FK = 96201 AND VWV_RECORDTYPE = '5' "
                      "AND VWV_VEREIST_FK = 96201")).toInt(),
              1);

    // The group-type filter: the groups of type "A"; no text, every group.
    TVWOKeuzeLijst* groepen = form->Groepen();
    // Here the typed text is compared with the type of the group as a whole, not searched for in
    // its code or description.
    groepen->EDFilter()->setText(S("A"));
    groepen->BFilter()->click();
    EXPECT_EQ(Waarden(form->CDSGroepen(), "VMG_CODE"), QStringList{S("KERN")});
    groepen->EDFilter()->clear();
    groepen->BFilter()->click();
    groepen->BFilter()->click();
    // An emptied text sets no condition, so all three groups are shown again after the two clicks.
    EXPECT_EQ(form->CDSGroepen()->RecordCount(), 3);

    const QString tekst = Afdruk(form, "Fiche");
    for (const char* verwacht : {"Voorvereisten module", "Module 96201, school 7701", "SPA-1.1", "KEUZE"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
}

TEST_F(VwoaanbodTest, EveryPrerequisiteOfAGroupCanBeRemoved)
{
    auto* groepen = Open<TVWOSchoolModuleGroepForm>();
    ASSERT_NE(groepen, nullptr);
    ASSERT_TRUE(groepen->CDSGroepen()->Locate(S("VMG_ID"), cKeuze));
    auto* form = Link<TVWOSchoolModuleGroepVoorVereistenForm>(groepen, "Voorvereisten");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->LTitel()->text(), S("V&oorvereisten voor groep: KEUZE - Keuzemodules"));
    // The group screen has no checkbox for the school's own rows and returns null for it, so
    // shared code must test the pointer.
    EXPECT_EQ(form->CBSchoolEigen(), nullptr);
    TQumoClientDataSet* vereisten = form->CDSVoorvereisten();
    EXPECT_EQ(Waarden(vereisten, "VWV_CODE"), (QStringList{S("NT2-A1.1"), S("KERN")}));
    // With the first tab shown a module is added, with the second a group. For a group as owner
    // these are "6" and "7", where the module screen uses "4" and "5".
    EXPECT_EQ(form->NieuwRecordType(), S("6"));
    form->PCBeschikbaar()->setCurrentIndex(1);
    EXPECT_EQ(form->NieuwRecordType(), S("7"));
    // The group list filters on code and description here.
    form->Groepen()->EDFilter()->setText(S("taal"));
    form->Groepen()->BFilter()->click();
    EXPECT_EQ(Waarden(form->CDSGroepen(), "VMG_CODE"), QStringList{S("TALEN")});

    const QString tekst = Afdruk(form, "Fiche");
    for (const char* verwacht : {"Voorvereisten modulegroep", "Groep 96202", "NT2-A1.1", "KERN"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();

    // The loop has no step of its own: each removal makes another row current. The ASSERT on the
    // count is what ends it when a row is not removed; with EXPECT it would go on for ever.
    for (vereisten->First(); !vereisten->IsEmpty();) {
        EXPECT_TRUE(form->BVerwijderen()->isEnabled()) << vereisten->FieldByName(S("VWV_ID"))->AsString().toStdString();
        const int voor = vereisten->RecordCount();
        form->GRVoorvereisten()->OnDblClick();
        ASSERT_EQ(vereisten->RecordCount(), voor - 1);
    }
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOVOORVEREISTE WHERE VWV_VOOR_FK = 96202")).toInt(), 0);
}

TEST_F(VwoaanbodTest, TheEnrolmentWizardsCheckReadsTheSchoolsModulePrerequisites)
{
    // Job 317 reads the same rows: those of record type "4" of the
    // institution's school and of school 0, not the groups.
    QStringList vereist = Rows(S("SELECT VWV_VEREIST_FK FROM VWOVOORVEREISTE WHERE VWV_VOOR_FK = 96201 "
                                 "AND VWV_RECORDTYPE = '4' AND (VWV_SCHOOL_FK = 0 OR VWV_SCHOOL_FK = 7701) "
                                 "ORDER BY VWV_VEREIST_FK"));
    // Of these two 97401 is the school's own and 97402 comes from school 0. The group required by
    // row 96202 has record type 5 and stays out.
    EXPECT_EQ(vereist, (QStringList{S("97401"), S("97402")}));
    EXPECT_EQ(Rows(S("SELECT VWV_SCHOOL_FK, VWV_RECORDTYPE, VWV_VEREIST_FK FROM VWOVOORVEREISTE "
                     "WHERE VWV_VOOR_FK = 98201 ORDER BY VWV_ID")),
              (QStringList{S("7701|4|97401"), S("7701|4|97402")}));
}

// --- training variants per geography

struct TOverlapGeval
{
    // Also becomes the name of the generated test, so it must be unique in the suite and consist
    // of letters, digits or underscores.
    const char* Naam;
    // The text is split at every semicolon, so a statement cannot have one inside a quoted value.
    // An empty text would run nothing.
    const char* Voorbereiding; // statements, ";"-separated
    // Without: the official variant is added again; with: organisation
    // 96202 gets this period.
    QDate Van;
    QDate Tot;
    int Antwoord; // mrNone: no question
    // When false, the test expects the number of organisations and the period of 96202 to be as
    // before.
    bool Bewaard;
    // The value of CIO_FLAGS expected after saving: 1 for dual, 0 for ordinary. It is not read
    // when the case is refused.
    int Flags;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const TOverlapGeval& geval, std::ostream* os)
{
    *os << geval.Naam;
}

// Adds the parameter to the fixture, so each case starts with its own SetUp and database
// preparation.
class VwoaanbodOverlapTest : public VwoaanbodTest, public testing::WithParamInterface<TOverlapGeval>
{
};

TEST_P(VwoaanbodOverlapTest, AnOverlappingOrganisationAsksWhetherItIsDual)
{
    const TOverlapGeval& c = GetParam();
    // The statements run before the screen is opened, so that its lists show the prepared
    // organisations.
    for (const QString& sql : S(c.Voorbereiding).split(u';', Qt::SkipEmptyParts))
        Exec(sql.trimmed());
    auto* form = Open<TVWOIngOpleidingsVariantForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CBGeografie()->currentData().toInt(), cGeografie);
    TQumoClientDataSet* officieel = form->CDSOfficieel();
    TQumoClientDataSet* ingericht = form->CDSIngericht();
    // Only the organisable variants; those organised already grey.
    EXPECT_EQ(Waarden(officieel, "VOO_CODE"), QStringList{S("NT2B1")});
    // Grey marks a variant that is organised already, which holds in every case because each
    // preparation leaves at least one organisation of it.
    EXPECT_TRUE(form->IsGrijs(S("NT2B1")));
    // Two measures, one for each way of causing an overlap: the count shows an added row, the
    // period shows changed dates.
    const QString telling = S("SELECT COUNT(*) FROM VWOINGOPLEIDINGSVARIANT WHERE CIO_VWOOPLEIDINGSVARIANT_FK = 96201");
    const QString periode = S("SELECT CIO_VAN || ' ' || CIO_TOT FROM VWOINGOPLEIDINGSVARIANT WHERE CIO_ID = 96202");
    const int voor = Value(telling).toInt();
    const QString periodeVoor = Value(periode).toString();
    // The reply is queued before the action, since the question comes up while the button or the
    // post is being handled.
    if (c.Antwoord != mrNone)
        FDialogs.ExpectQuestion(TModalResult(c.Antwoord), S("Wilt u deze als een duale opleiding toevoegen?"));
    // A default QDate is invalid, which marks the cases that add an organisation instead of
    // editing one.
    if (!c.Van.isValid()) {
        ASSERT_TRUE(officieel->Locate(S("VOO_ID"), cVariantB1));
        form->BToevoegen()->click();
    } else {
        ASSERT_TRUE(ingericht->Locate(S("CIO_ID"), 96202));
        ingericht->Edit();
        ingericht->FieldByName(S("CIO_VAN"))->SetAsDate(c.Van);
        ingericht->FieldByName(S("CIO_TOT"))->SetAsDate(c.Tot);
        // Posts through the form, because it is the form that asks the question before the row is
        // saved.
        form->PostRecord();
    }
    // A reply still waiting means that the question was not asked.
    EXPECT_EQ(FDialogs.PendingAnswers(), 0);
    if (!c.Bewaard) {
        EXPECT_TRUE(FDialogs.Texts().contains(Vwoaanbod::OverlapGeweigerd())) << FDialogs.Texts().join(u'|').toStdString();
        EXPECT_EQ(Value(telling).toInt(), voor);
        EXPECT_EQ(Value(periode).toString(), periodeVoor);
        return;
    }
    if (c.Van.isValid()) {
        // Dates and flags are read together, as a yes must save the new period and the mark for
        // dual in the same row.
        EXPECT_EQ(Rows(S("SELECT CIO_VAN, CIO_TOT, CIO_FLAGS FROM VWOINGOPLEIDINGSVARIANT WHERE CIO_ID = 96202")),
                  QStringList{S("%1|%2|%3").arg(c.Van.toString(Qt::ISODate), c.Tot.toString(Qt::ISODate)).arg(c.Flags)});
        return;
    }
    EXPECT_EQ(Value(telling).toInt(), voor + 1);
    // The highest key is the row just added. It gets the geography shown on the screen, a period
    // from 1 September 2024 up to 31 August 2030, and is not marked as ready.
    EXPECT_EQ(Rows(S("SELECT CIO_INSTELLING_FK, CIO_VWOVESTIGINGSPLAATS_FK, CIO_VAN, CIO_TOT, CIO_DAVINCIKLAAR, "
                     "CIO_FLAGS FROM VWOINGOPLEIDINGSVARIANT WHERE CIO_ID = (SELECT MAX(CIO_ID) FROM "
                     "VWOINGOPLEIDINGSVARIANT)")),
              QStringList{S("7701|98401|2024-09-01|2030-08-31|-|%1").arg(c.Flags)});
}

// Leaves the ordinary organisation 96201 as the only candidate, so adding another ordinary one has
// to ask.
const char* const cZonderDuaal = "DELETE FROM VWOINGOPLEIDINGSVARIANT WHERE CIO_ID = 96202";
// The links to locations refer to the organisations and are deleted first. What remains is the
// dual 96202, which does not ask when an ordinary one is added.
const char* const cAlleenDuaal =
    "DELETE FROM VWOINGOPLVARVESTIGING; DELETE FROM VWOINGOPLEIDINGSVARIANT WHERE CIO_ID = 96201";
// Makes 96202 ordinary like 96201, so that the dates alone decide whether the question comes.
const char* const cTweeGewoon = "UPDATE VWOINGOPLEIDINGSVARIANT SET CIO_FLAGS = 0 WHERE CIO_ID = 96202";

// The edited cases all move 96202 against 96201. From 1 June 2025 it shares the summer with 96201
// and asks; from 1 September 2025 it shares no day and is saved without a question. The period
// from 2024 up to the end of 2026 encloses 96201 entirely, which counts as overlap too.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, VwoaanbodOverlapTest,
    testing::Values(TOverlapGeval{"JaBewaartDuaal", cZonderDuaal, {}, {}, mrYes, true, 1},
                    TOverlapGeval{"NeeWeigert", cZonderDuaal, {}, {}, mrNo, false, 0},
                    TOverlapGeval{"GewoonNaastDuaal", cAlleenDuaal, {}, {}, mrNone, true, 0},
                    TOverlapGeval{"NieuweDatumsOverDeStart", cTweeGewoon, QDate(2025, 6, 1), QDate(2026, 8, 31), mrNo,
                                  false, 0},
                    TOverlapGeval{"NieuweDatumsDuaal", cTweeGewoon, QDate(2025, 6, 1), QDate(2026, 8, 31), mrYes, true,
                                  1},
                    TOverlapGeval{"EenAndereGeheelBinnenHetVenster", cTweeGewoon, QDate(2024, 1, 1),
                                  QDate(2026, 12, 31), mrNo, false, 0},
                    TOverlapGeval{"BuitenElkaar", cTweeGewoon, QDate(2025, 9, 1), QDate(2026, 6, 30), mrNone, true, 0}),
    [](const testing::TestParamInfo<TOverlapGeval>& info) { return std::string(info.param.Naam); });

TEST_F(VwoaanbodTest, AVariantReadyForDavinciStaysAndShowsItsCalls)
{
    auto* form = Open<TVWOIngOpleidingsVariantForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Struc VWO: Ingerichte opleidingsvarianten"));
    TQumoClientDataSet* ingericht = form->CDSIngericht();
    ASSERT_TRUE(ingericht->Locate(S("CIO_ID"), 96201));
    // Organisation 96201 is ready, and that blocks its removal and the change of the mark itself,
    // while its calls can be viewed.
    EXPECT_FALSE(form->BVerwijderen()->isEnabled());
    EXPECT_FALSE(form->CBKlaar()->isEnabled());
    EXPECT_TRUE(form->BDavinci()->isEnabled());
    // Nor by double click, nor through the record actions.
    form->GRIngericht()->OnDblClick();
    // The general record actions are off as well, so removing and adding go through the buttons
    // and lists of this screen.
    EXPECT_FALSE(Enabled(form, "AVerwijderen"));
    EXPECT_FALSE(Enabled(form, "ANieuw"));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOINGOPLEIDINGSVARIANT WHERE CIO_ID = 96201")).toInt(), 1);
    // The server refuses it whatever the client does.
    ASSERT_TRUE(ingericht->Locate(S("CIO_ID"), 96201));
    // The dataset is used directly to get past the screen. The text must be the one declared with
    // the server job, so the refusal is known to come from that rule.
    EXPECT_TRUE(Fout([&] { ingericht->Delete(); }).contains(S(Vwoaanbodjobs::KlaarVoorDavinciRefused)));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOINGOPLEIDINGSVARIANT WHERE CIO_ID = 96201")).toInt(), 1);
    // Discards the refused delete on the client side; the row has to be located again afterwards.
    ingericht->Reopen();
    ASSERT_TRUE(ingericht->Locate(S("CIO_ID"), 96201));
    bool getoond = false;
    // Registered before the click, because a modal dialog holds up the click until it is closed.
    // The flag getoond proves that the handler has run; without it the checks inside could be
    // skipped unnoticed.
    Modaldialogs::OnModalWindow<TDepartementCallsDialog>([&](TDepartementCallsDialog& d) {
        getoond = true;
        EXPECT_EQ(d.Header(), S("Davinci communicatie voor opleiding NT2B1 Nederlands tweede taal richtgraad 2"));
        EXPECT_EQ(d.CDSCalls()->ProvName(), S("DSPDavinciOpleidingsVar"));
        // The calls are asked for by 962010001 and not by the plain CIO_ID 96201, so the two keys
        // must not be mixed up.
        EXPECT_EQ(d.CDSCalls()->ParamByName(S("ID_ID"))->Value().toLongLong(), 962010001);
        EXPECT_EQ(d.CDSCalls()->ParamByName(S("SC_ID"))->Value().toInt(), 7701);
        // Closes the dialog; without a result the click below would not return.
        d.SetModalResult(mrCancel);
    });
    form->BDavinci()->click();
    EXPECT_TRUE(getoond);

    // One not ready goes; the dual one of 2025-2026.
    ASSERT_TRUE(ingericht->Locate(S("CIO_ID"), 96202));
    // For an organisation that is not ready the controls are the other way round: the mark can be
    // set and there are no calls to show.
    EXPECT_TRUE(form->CBKlaar()->isEnabled());
    EXPECT_FALSE(form->BDavinci()->isEnabled());
    EXPECT_EQ(ingericht->FieldByName(S("CIO_DuaalGeorganiseerd"))->AsString(), S("+"));
    // The active ones on the work date (1/10/2024).
    const int alle = ingericht->RecordCount();
    form->CBActief()->setChecked(true);
    // Checked by a smaller count as well as by the two rows, one on each side of the work date.
    EXPECT_LT(ingericht->RecordCount(), alle);
    EXPECT_FALSE(ingericht->Locate(S("CIO_ID"), 96202));
    EXPECT_TRUE(ingericht->Locate(S("CIO_ID"), 96201));
    const QString tekst = Afdruk(form, "Ingerichte opleidingsvarianten");
    for (const char* verwacht : {"Ingerichte opleidingsvarianten", "Instelling 7701, actieve +, werkdatum 01/10/2024",
                                 "NT2B1"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
    // The filter has to go off first: 96202 is hidden while it is on and could not be located for
    // removal.
    form->CBActief()->setChecked(false);
    ASSERT_TRUE(ingericht->Locate(S("CIO_ID"), 96202));
    form->BVerwijderen()->click();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOINGOPLEIDINGSVARIANT WHERE CIO_ID = 96202")).toInt(), 0);
    // A period that ends before it begins.
    ASSERT_TRUE(ingericht->Locate(S("CIO_ID"), 96201));
    ingericht->Edit();
    // The first of August 2024 lies before the start of 96201, so the form must refuse the period.
    ingericht->FieldByName(S("CIO_TOT"))->SetAsDate(QDate(2024, 8, 1));
    form->PostRecord();
    EXPECT_EQ(FDialogs.Last().Text, Vwoaanbod::EinddatumVoorBegin());
    // The refusal leaves the row in edit, so that the user can correct the date. Cancel then drops
    // the change before the test ends.
    EXPECT_EQ(ingericht->State(), dsEdit);
    ingericht->Cancel();
}

// --- training variants per location

TEST_F(VwoaanbodTest, TheVariantsOfALocationComeFromItsDavinciLocation)
{
    auto* form = Open<TVWOIngOpleidingsVariantVestForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Struc VWO: Ingerichte opleidingsvarianten per vestiging"));
    QComboBox* keuze = form->CBVestiging();
    ASSERT_EQ(keuze->count(), 2);
    EXPECT_EQ(keuze->itemText(1), S("41 Filiaal Molenwijk"));
    // Chosen by key through the item data and not by position, so the order of the locations does
    // not matter. Here 7701 is the key of a location.
    keuze->setCurrentIndex(keuze->findData(7701));
    ASSERT_EQ(form->GekozenVestiging(), 7701);
    TQumoClientDataSet* gekoppeld = form->CDSGekoppeld();
    TQumoClientDataSet* beschikbaar = form->CDSBeschikbaar();
    EXPECT_EQ(Waarden(gekoppeld, "VIV_VWOINGOPLEIDINGSVARIANT_FK"), QStringList{S("96201")});
    // Grey goes by the key of the organisation here, whereas the screen per geography goes by the
    // code of the variant.
    EXPECT_TRUE(form->IsGrijs(96201));
    EXPECT_FALSE(form->IsGrijs(96202));
    // An organised variant is linked once.
    ASSERT_TRUE(beschikbaar->Locate(S("CIO_ID"), 96201));
    // The button follows the current row: off for an organisation that is linked already, on for
    // one that is not.
    EXPECT_FALSE(form->BToevoegen()->isEnabled());
    ASSERT_TRUE(beschikbaar->Locate(S("CIO_ID"), 96202));
    form->BToevoegen()->click();
    EXPECT_TRUE(form->IsGrijs(96202));
    EXPECT_EQ(Rows(S("SELECT VIV_VWOINGOPLEIDINGSVARIANT_FK FROM VWOINGOPLVARVESTIGING WHERE VIV_VESTIGINGSPLAATS_FK = 7701 "
                     "ORDER BY VIV_ID")),
              (QStringList{S("96201"), S("96202")}));
    // Rows come and go through the buttons of this screen only, so the general record actions stay
    // off.
    EXPECT_FALSE(Enabled(form, "ANieuw"));
    EXPECT_FALSE(Enabled(form, "AVerwijderen"));
    form->BAllesToevoegen()->click();
    // Both organisations were linked before the click, so equal counts show that adding all does
    // not link a row twice.
    EXPECT_EQ(gekoppeld->RecordCount(), beschikbaar->RecordCount());
    const QString tekst = Afdruk(form, "Ingerichte opleidingsvarianten");
    for (const char* verwacht : {"Ingerichte opleidingsvarianten", "Vestiging 7701, actieve -, werkdatum 01/10/2024",
                                 "NT2B1"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
    form->BAllesVerwijderen()->click();
    // Counted in the database for this location; the grey mark of 96201 must go along with its
    // link.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOINGOPLVARVESTIGING WHERE VIV_VESTIGINGSPLAATS_FK = 7701")).toInt(), 0);
    EXPECT_FALSE(form->IsGrijs(96201));
    // The location of another centre, without Davinci location: refused,
    // and the lists are closed.
    TDataSet* instellingen = form->MasterBrowserSource()->DataSet();
    ASSERT_TRUE(instellingen->Locate(S("IS_ID"), 95301));
    // Moving the master list fills the choice again for the other centre. Its single location is
    // not chosen automatically, so the lists stay closed.
    ASSERT_EQ(keuze->count(), 1);
    EXPECT_EQ(keuze->currentIndex(), -1);
    EXPECT_FALSE(form->CDSBeschikbaar()->Active());
    // Back to the centre to open the lists once more; otherwise the checks at the end would find
    // them closed from the step before.
    ASSERT_TRUE(instellingen->Locate(S("IS_ID"), cCentrum));
    keuze->setCurrentIndex(keuze->findData(7701));
    EXPECT_TRUE(form->CDSGekoppeld()->Active());
    ASSERT_TRUE(instellingen->Locate(S("IS_ID"), 95301));
    // Choosing the location sets off the check. After the message no location counts as chosen, so
    // GekozenVestiging gives -1, both lists are closed and nothing can be added.
    keuze->setCurrentIndex(0);
    EXPECT_EQ(FDialogs.Last().Text, S("Davinci vestigingsplaats niet ingevuld voor vestigingsplaats"));
    EXPECT_EQ(form->GekozenVestiging(), -1);
    EXPECT_FALSE(form->CDSBeschikbaar()->Active());
    EXPECT_FALSE(form->CDSGekoppeld()->Active());
    EXPECT_FALSE(form->BToevoegen()->isEnabled());
}

} // namespace
