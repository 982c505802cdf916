// The nursing module's one ordered registration: the twelve rows with
// their two top menus, the whole table in order with stand-in classes,
// the rows the module holds now registered once however often it starts,
// the pupil module's wizard in this module's menu, the plug-in loaded as
// the program loads it, and the two institution lists.

#include "Frmhboinschrijfwizard.h"
#include "Frmhbostrucinstellingen.h"
#include "Reghighered.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Qumodlg.h"

#include <QHash>
#include <QPointer>

// googletest finds PrintTo through argument-dependent lookup, so these overloads have to stand in
// the namespace of the Qt types. A failed comparison then shows readable text, with list entries
// parted by " | ".
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
static void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace {

// Shared by the tests below, which reach the registration by different routes: RegisterForms
// directly, Initialize as the module's start, or LoadModule for the plug-in. Registered reads the
// outcome back from the form manager, so the first two routes can be compared with the same kind
// of list.
class ReghigheredTest : public TModuleTest
{
protected:
    ReghigheredTest() : TModuleTest("ReghigheredTest") {}

    // "class|path|top menu" of the module's registrations, in order.
    static QStringList Registered()
    {
        QStringList rows;
        // The order of FormDefs is kept, which lets the tests check the registration order too. A
        // screen without a menu still yields both separators, as in "THBOInschrijvingForm||".
        for (TQumoFormDef* def : FormManager().FormDefs())
            if (def->Module == S("highered") && def->Kind == TQumoFormKind::fkModuleForm)
                rows << def->ClassName() + S("|") + def->MenuPath + S("|") + def->TopMenu;
        return rows;
    }

    static QHash<QString, TQumoFormClass> StandIns()
    {
        QHash<QString, TQumoFormClass> classes;
        for (const Reghighered::TRegistratie& row : Reghighered::Registraties())
            classes.insert(S(row.ClassName),
                           TQumoFormClass{S(row.ClassName), [](QWidget* owner) { return new TQumoForm(owner); }});
        return classes;
    }

    // The form is made from the class name alone; T only checks what came out. A wrong or missing
    // class records a failure and returns null, so callers must stop on null before they use the
    // result.
    template <class T>
    T* Open(const char* className)
    {
        // A QPointer turns null if the form is deleted while the action runs, so the cast below
        // never sees a dangling pointer.
        QPointer<TQumoForm> form;
        Qumodlg::RunAction([&] { form = Mgrdock::NewQumoForm(nullptr, S(className), nullptr); });
        auto* typed = dynamic_cast<T*>(form.data());
        EXPECT_NE(typed, nullptr) << className;
        return typed;
    }
};

TEST_F(ReghigheredTest, TheWholeTableIsRegisteredInOrderWithItsTwoTopMenus)
{
    const QList<Reghighered::TRegistratie>& rows = Reghighered::Registraties();
    // An ASSERT, because a table of another length would make the numbering and the long
    // comparison below pointless.
    ASSERT_EQ(rows.size(), 12);
    // Nummer counts from 1 while the index counts from 0: row 0 carries 1 and row 11 carries 12.
    // Inserting or moving a row therefore means renumbering the ones after it.
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].Nummer, i + 1);
    Reghighered::RegisterForms(FormManager(), StandIns());
    // The menu path contains "|" itself, so read an entry from both ends: the class comes first,
    // the top menu last, and what lies between is the path. In the first entry that is
    // BVPK|Opleidingsonderdelen under Schoolstructuur.
    EXPECT_EQ(Registered(),
              (QStringList{S("THBOStrucOpleidingsOnderdeelForm|BVPK|Opleidingsonderdelen|Schoolstructuur"),
                           S("THBOStrucInrichtenOpleidingsOnderdeelForm|BVPK|Inrichten Opleidingsonderdelen|"
                             "Schoolstructuur"),
                           S("THBOStrucIngOpleidingsOnderdeelForm|BVPK|Ingerichte Opleidingsonderdelen|"
                             "Schoolstructuur"),
                           S("THBOStrucTrajectenForm|BVPK|TrajectDelen|Schoolstructuur"),
                           S("THBOStrucKlassenForm|BVPK|Klassen|Schoolstructuur"),
                           S("THBOStrucISOverzichtForm||"),
                           S("TBrowseHBOLLinInstellingForm|Steekkaarten|Overzicht per instelling|BVPK"),
                           S("THBOInschrijfWizardForm|Hulpschermen|Inschrijfwizard|BVPK"),
                           S("TBrowseTrajectLeerlingenForm|Hulpschermen|Traject Coördinatie|BVPK"),
                           S("TBrowseHBOInstellingenForm||"),
                           S("THBOTrajectCoordinatieForm||"),
                           S("THBOInschrijvingForm||")}));
}

TEST_F(ReghigheredTest, TheScreensThatExistAreRegisteredOnceHoweverOftenTheModuleStarts)
{
    // The count lives outside the fixture, so a module left initialised by an earlier test would
    // spoil the numbers below. The test stops here in that case.
    ASSERT_EQ(Reghighered::InitializationCount(), 0);
    Reghighered::Initialize(FormManager());
    // Every row of the table: the module holds each screen now.
    const QStringList rows{
        S("THBOStrucOpleidingsOnderdeelForm|BVPK|Opleidingsonderdelen|Schoolstructuur"),
        S("THBOStrucInrichtenOpleidingsOnderdeelForm|BVPK|Inrichten Opleidingsonderdelen|Schoolstructuur"),
        S("THBOStrucIngOpleidingsOnderdeelForm|BVPK|Ingerichte Opleidingsonderdelen|Schoolstructuur"),
        S("THBOStrucTrajectenForm|BVPK|TrajectDelen|Schoolstructuur"),
        S("THBOStrucKlassenForm|BVPK|Klassen|Schoolstructuur"),
        S("THBOStrucISOverzichtForm||"),
        S("TBrowseHBOLLinInstellingForm|Steekkaarten|Overzicht per instelling|BVPK"),
        S("THBOInschrijfWizardForm|Hulpschermen|Inschrijfwizard|BVPK"),
        S("TBrowseTrajectLeerlingenForm|Hulpschermen|Traject Coördinatie|BVPK"),
        S("TBrowseHBOInstellingenForm||"),
        S("THBOTrajectCoordinatieForm||"),
        S("THBOInschrijvingForm||")};
    EXPECT_EQ(Registered(), rows);
    // The second start raises the count to 2 but must leave the rows as they were, neither doubled
    // nor reordered.
    Reghighered::Initialize(FormManager());
    EXPECT_EQ(Reghighered::InitializationCount(), 2);
    EXPECT_EQ(Registered(), rows);
    // A single unload has to bring the count from 2 straight to 0 and remove the rows; it does not
    // undo the starts one at a time.
    FormManager().UnloadModule(S("highered"));
    EXPECT_EQ(Reghighered::InitializationCount(), 0);
    EXPECT_TRUE(Registered().isEmpty());
}

TEST_F(ReghigheredTest, ThePluginPutsTheStructureUnderSchoolstructuurAndTheWizardUnderBVPK)
{
    LoadModule("pupiladmin");
    // Loading the plug-in twice on purpose: the menu below must still hold one entry per screen.
    LoadModule("highered");
    LoadModule("highered");
    QStringList menu;
    for (const TQumoMenuItem& item : FormManager().CreateMenuItems())
        if (item.Module == S("highered"))
            menu << item.Module + S(":") + item.TopMenu + S("|") + item.MenuPath + S("=") + item.FormClassName;
    // The pupil module leaves the wizard to this module.
    EXPECT_EQ(menu,
              (QStringList{S("highered:Schoolstructuur|BVPK|Opleidingsonderdelen=THBOStrucOpleidingsOnderdeelForm"),
                           S("highered:Schoolstructuur|BVPK|Inrichten Opleidingsonderdelen="
                             "THBOStrucInrichtenOpleidingsOnderdeelForm"),
                           S("highered:Schoolstructuur|BVPK|Ingerichte Opleidingsonderdelen="
                             "THBOStrucIngOpleidingsOnderdeelForm"),
                           S("highered:Schoolstructuur|BVPK|TrajectDelen=THBOStrucTrajectenForm"),
                           S("highered:Schoolstructuur|BVPK|Klassen=THBOStrucKlassenForm"),
                           S("highered:BVPK|Steekkaarten|Overzicht per instelling=TBrowseHBOLLinInstellingForm"),
                           S("highered:BVPK|Hulpschermen|Inschrijfwizard=THBOInschrijfWizardForm"),
                           S("highered:BVPK|Hulpschermen|Traject Coördinatie=TBrowseTrajectLeerlingenForm")}));
    EXPECT_EQ(FormManager().ModuleCaption(S("highered")), S("BVPK"));
}

TEST_F(ReghigheredTest, TheWizardOpensFromItsMenuEntryUnderBVPK)
{
    // The wizard's institution list is the pupil module's.
    LoadModule("pupiladmin");
    LoadModule("highered");
    auto* wizard = OpenFromMenu<THBOInschrijfWizardForm>();
    ASSERT_NE(wizard, nullptr);
    // The caption is the top menu followed by the parts of the menu path, joined by spaces: BVPK,
    // then Hulpschermen and Inschrijfwizard.
    EXPECT_EQ(wizard->Caption(), S("BVPK Hulpschermen Inschrijfwizard"));
}

TEST_F(ReghigheredTest, TheInstitutionListsCarryTheirCaptionsAndHideTheOverviewsLinks)
{
    Reghighered::RegisterForms(FormManager());
    auto* structuur = Open<THBOStrucISOverzichtForm>("THBOStrucISOverzichtForm");
    ASSERT_NE(structuur, nullptr);
    EXPECT_EQ(structuur->Caption(), S("Struc BVPK Overzicht instellingen"));
    EXPECT_EQ(structuur->HelpContext(), 400004);
    QStringList links;
    for (const TQumoFormLink& link : structuur->FormLinks()) {
        links << link.Name;
        // Hidden links stay in FormLinks, in their order, and are only left out of
        // OfferedFormLinks. That is why the names are compared first and the offered list is then
        // expected to be empty.
        EXPECT_TRUE(link.Hidden) << link.Name.toStdString();
    }
    EXPECT_EQ(links, (QStringList{S("Fiche"), S("Contactpersonen"), S("Memo"), S("Vestigingsplaatsen"), S("Lokalen"),
                                  S("Gebouwen"), S("Persona configuratie")}));
    EXPECT_TRUE(structuur->OfferedFormLinks().isEmpty());
    // The nursing school is among the institutions.
    EXPECT_TRUE(structuur->MainDataSet()->Locate(S("IS_ID"), 2));

    auto* leerlingen = Open<TBrowseHBOInstellingenForm>("TBrowseHBOInstellingenForm");
    ASSERT_NE(leerlingen, nullptr);
    EXPECT_EQ(leerlingen->Caption(), S("BVPK Overzicht instellingen"));
    EXPECT_TRUE(leerlingen->MainDataSet()->Locate(S("IS_ID"), 2));
}

} // namespace
