// The absences module as the program loads it: its registrations, the lists
// its screens open from, and the login events that open the parents'
// reports when the preference "Openen na login" asks for them, on the demo
// school.

#include "Frmafwingavedoorouder.h"
#include "Frmbrowsebasis.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Iscolor.h"
#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodbform.h"

#include <QAction>
#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Each test starts from the base fixture's demo server (FServer) with the attendance module loaded
// on top, and asks FormManager() for what the module registered.
class AttendanceTest : public TModuleTest
{
protected:
    AttendanceTest() : TModuleTest("AttendanceTest") {}

    // The base set-up has to come first. The load then puts the forms and login events in place,
    // so a test body can look them up without further preparation.
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("attendance");
    }

    // Class names of the open forms in the order in which FormManager() keeps them. The login test
    // compares the whole list, so an extra form fails it just as a wrong order does.
    static QStringList OpenClasses()
    {
        QStringList names;
        for (const TQumoForm* form : FormManager().OpenForms())
            names << form->ClassName();
        return names;
    }

    // Reads one field of the rows from first to last, in the order and under the filter that the
    // dataset has at that moment. The walk leaves the cursor at Eof, so a caller that needs a
    // current row afterwards has to position the dataset again.
    static QStringList Column(TDataSet& dataSet, const char* field)
    {
        QStringList values;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            values << dataSet.FieldByName(S(field))->AsString();
        return values;
    }
};

TEST_F(AttendanceTest, RegistersTheScreensWithoutMenuAndTwoLoginEvents)
{
    // The two entry screens that the login events open, the two lists they follow, and the
    // institution list for collecting and registers.
    for (const char* name : {"TAfwBrowseInstellingenForm", "TAfwIngaveBrowseInstForm", "TAfwBrowseInstellingsGroepForm",
                             "TAfwIngaveDoorOuderISForm", "TAfwIngaveDoorOuderIGForm"}) {
        const TQumoFormDef* def = FormManager().FindFormDef(S(name));
        // The definition is dereferenced below, so a missing one has to end the test here. The
        // streamed name tells which class it was.
        ASSERT_NE(def, nullptr) << name;
        EXPECT_EQ(def->Module, S("attendance")) << name;
        // A null and an empty QString compare equal, so this asks no more than that the path is
        // empty.
        EXPECT_EQ(def->MenuPath, QString()) << name;
    }
    // Compared as an ordered list: the event for the institution is registered before the one for
    // the group, and no third one may exist.
    EXPECT_EQ(FormManager().LoginEventNames(), (QStringList{"AfwIngaveDoorOuderIS", "AfwIngaveDoorOuderIG"}));
}

TEST_F(AttendanceTest, ThePreferenceDecidesWhichScreenOpensAfterLogin)
{
    // One run of the login events: the value of the preference, the forms expected to be open
    // after it and the reports expected in the entry screen.
    struct TCase
    {
        TShowAfterLogin Voorkeur;
        // In the order of OpenClasses(): the entry screen first, its list last. Empty when nothing
        // may open.
        QStringList Open;
        // Values of AF_ID in row order, so the sorting of the reports is tested along with their
        // selection.
        QStringList Afwezigheden;
    };
    // The group case starts with the same reports 2, 3, 1 as the institution case and goes on with
    // 4, 6, 5.
    const TCase cases[] = {
        {salNone, {}, {}},
        // De Zonnebloem heads the institution list.
        {salAfwIDOIS, {"TAfwIngaveDoorOuderISForm", "TAfwIngaveBrowseInstForm"}, {"2", "3", "1"}},
        // The group of both schools.
        {salAfwIDOIG, {"TAfwIngaveDoorOuderIGForm", "TAfwBrowseInstellingsGroepForm"}, {"2", "3", "1", "4", "6", "5"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.Voorkeur));
        // The preference has to be set before the events run, because it decides which of them
        // opens its screen.
        Adminprefs::ShowAfterLogin() = c.Voorkeur;
        FormManager().RunLoginEvents();
        EXPECT_EQ(OpenClasses(), c.Open);
        // Without open forms there is no first() or last() to ask, so the case salNone ends at the
        // comparison above.
        if (!c.Open.isEmpty()) {
            // The screen, then the list it follows.
            auto* form = dynamic_cast<TAfwIngaveDoorOuderForm*>(FormManager().OpenForms().first());
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->Caption(), S("LL Afwezigheden ingegeven door ouder"));
            // The case expects two open forms, so last() is the list. The entry screen must be
            // tied to that very form, not merely to one of the same class.
            EXPECT_EQ(form->GetMasterBrowserForm(), FormManager().OpenForms().last());
            // The ids must also come in this order, so {"1", "2", "3"} would fail for the
            // institution although the same reports are there.
            EXPECT_EQ(Column(*form->CDSAfwezigheden(), "AF_ID"), c.Afwezigheden);
            // Only the group screen shows which institution a report is of.
            EXPECT_EQ(form->CDSAfwezigheden()->FieldByName(S("IS_CODE"))->Visible(), c.Voorkeur == salAfwIDOIG);
        }
        // The cases share one FormManager(). A form left open here would turn up in OpenClasses()
        // of the next case.
        for (TQumoForm* form : FormManager().OpenForms())
            delete form;
    }
}

TEST_F(AttendanceTest, TheGroupListNamesTheTypeOfEachGroup)
{
    // Groups of every type and school year, the demo school's free group,
    // web-report entity and pedagogical entity among them.
    FServer.Session()->Exec(S("INSERT INTO INSTELLINGGROEP (IG_ID, IG_CODE, IG_NAAM, IG_TYPE, IG_FLAGS, IG_SCHOOLJAAR_FK) "
                              "VALUES (11, 'BINGEL', 'Bingel', 0, 0, 2), (12, 'VREEMD', 'Onbekend type', 9, 0, NULL), "
                              "(13, 'LLINKID', 'LLinkID', 1, 0, 2), (14, 'RAPPORT', 'Rapporten', 2, 0, 1), "
                              "(15, 'PEDENT', 'Pedagogische entiteit', 4, 0, NULL)"));
    // Created directly, without a login event and without a parent, since this test is about the
    // rows and titles of the list alone.
    auto* list = dynamic_cast<TBrowseBasisForm*>(FormManager().CreateForm(nullptr, S("TAfwBrowseInstellingsGroepForm")));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Caption(), S("LL Afwezigheden Overzicht Instellingsgroepen"));
    EXPECT_EQ(list->TabCaption(), S("Instellingsgroepen"));
    EXPECT_EQ(list->Group(), S("Afwezigheden"));
    // The rows come by code and not by id: VREEMD was inserted second, with id 12, and stands
    // fifth. The last three codes are groups the demo school already had.
    EXPECT_EQ(Column(*list->CDSBrowse(), "IG_CODE"),
              (QStringList{"BINGEL", "LLINKID", "PEDENT", "RAPPORT", "VREEMD", "WEBRAP", "ZDL-PE", "ZONNEDAL"}));
    // Lines up with the codes above by position. Type 0 gives Bingel, 1 LLinkID, 2 Rapporten and 4
    // Pedagogische entiteit. Type 9 of VREEMD is unknown, so the fifth description is empty while
    // the row itself stays in the list.
    EXPECT_EQ(Column(*list->CDSBrowse(), "IG_TYPEDESC"),
              (QStringList{"Bingel", "LLinkID", "Pedagogische entiteit", "Rapporten", "", "Rapporten",
                           "Pedagogische entiteit", "Vrije groep"}));
    EXPECT_EQ(list->CDSBrowse()->FieldByName(S("IG_TYPEDESC"))->DisplayLabel(), S("Type"));
}

// Every screen and dialog of the module in the order of registration:
// class, caption, menu path, top menu and the job number of a dialog.
struct TRegistratie
{
    // The key for both FindFormDef and CreateForm, so it has to be spelled exactly as registered.
    const char* ClassName;
    // Compared with the caption of a form that was really created, not with a text from the
    // registration. Closing spaces and full stops count.
    const char* Caption;
    // The levels are separated by '|' and an '&' marks the shortcut letter. Both are part of the
    // compared text, as is a separator at the end. Empty for a form without a menu path.
    const char* MenuPath;
    const char* TopMenu;
    // Compared with Number of the definition: 0 for the screens, 353 and 310 for the two dialogs
    // at the end of the table.
    int Dialog;
};

constexpr auto cLL = "Leerlingen";
// The order of the rows is itself under test, so a new row belongs at the place where the module
// registers the form. A row may name a class that is not registered: the test passes over it.
const TRegistratie cRegistraties[] = {
    {"TAfwBrowseInstellingenForm", "LL Afwezigheden verzamelen/registers overzicht instellingen", "", cLL, 0},
    {"TAfwBrowseLeerlingenForm", "LL Afwezigheden ingave overzicht ingeschreven leerlingen", "", cLL, 0},
    {"TAfwKalBrowseInstForm", "LL Afwezigheden kalenders overzicht instellingen", "", cLL, 0},
    {"TAfwIngaveBrowseInstForm", "LL Afwezigheden ingave overzicht instellingen", "", cLL, 0},
    {"TAfwProbleemBrowseInstForm", "LL Afwezigheden problematische afw overzicht instellingen", "", cLL, 0},
    {"TAfwConsultBrowseInstellingenForm", "LL Afwezigheden consultatie overzicht instellingen", "", cLL, 0},
    {"TAfwConsultBrowseKlassenForm", "LL Afwezigheden consultatie overzicht klassen", "", cLL, 0},
    {"TAfwConsultBrowseLeerlingenForm", "LL Afwezigheden consultatie overzicht ingeschreven lln", "", cLL, 0},
    {"TAfwRegistratiesBrowseInstForm", "LL Afwezigheden registraties overzicht instellingen", "", cLL, 0},
    {"TKalenderForm", "LL Afwezigheden overzicht kalenders ", "&Afwezigheden|&Kalenders|", cLL, 0},
    {"TKalenderDetailsForm", "LL Afwezigheden kalenders details", "", cLL, 0},
    {"TKlasKalendersForm", "LL Afwezigheden kalender toewijzen aan klassen", "", cLL, 0},
    {"TAfwBrowseKlassenForm", "LL Afwezigheden ingave overzicht klassen",
     "&Afwezigheden|&Ingave afwezigheden|Per &klas (administratie)", cLL, 0},
    {"TKlasAfwezigheidsIngaveForm", "LL Afwezigheden ingave afwezigheden per klas", "", cLL, 0},
    {"TAfwPerKlasVoorLeerkrachtForm", "LL Afwezigheden ingave afwezigheden per klas voor leerkracht.",
     "&Afwezigheden|&Ingave afwezigheden|Per &klas (leerkracht)", cLL, 0},
    {"TLeerlingAfwezigForm", "LL Afwezigheden ingave afwezigheden per leerling.",
     "&Afwezigheden|&Ingave afwezigheden|Per &leerling", cLL, 0},
    {"TAfwezigInGroepForm", "LL Afwezigheden ingave in groep", "&Afwezigheden|&Ingave afwezigheden|In &groep", cLL, 0},
    {"TCodeOmzettenForm", "LL Afwezigheden codes omzetten", "&Afwezigheden|&Ingave afwezigheden|In &groep omzetten",
     cLL, 0},
    {"TAfwNotaOudersForm", "LL Afwezigheden ingave afw nota aan de ouders",
     "&Afwezigheden|&Ingave afwezigheden|Afwezigheidsnota aan de ouders", cLL, 0},
    {"TAfwImportForm", "LL Afwezigheden import",
     "&Afwezigheden|&Ingave afwezigheden|Importeren vanuit een DBF of CSV bestand", cLL, 0},
    {"TAanwezig2AfwezigForm", "LL Afwezigheden Opvullen uit ingave per lesuur",
     "&Afwezigheden|&Ingave afwezigheden|Opvullen uit ingave per lesuur", cLL, 0},
    {"TAfwIngaveAanwezighedenInstellingForm", "LL Niet leerplichtige kleuters melden",
     "&Afwezigheden|Niet leerplichtige kleuters melden per dag", cLL, 0},
    {"TIngaveAanwezighedenNLPKleutersWeekForm", "LL Niet leerplichtige kleuters melden per week",
     "&Afwezigheden|Niet leerplichtige kleuters melden per week", cLL, 0},
    {"TVerzamelenAfwForm", "LL Afwezigheden verzamelen", "&Afwezigheden|&Verzamelen", cLL, 0},
    {"TAfwezigheidsRegisterForm", "LL Afwezigheden aanmaken registers", "&Afwezigheden|&Registers", cLL, 0},
    {"TTBrowseBCodeLeerlingForm", "LL Afwezigheden overzicht lln met B-codes",
     "&Afwezigheden|Problematische afwezigheden", cLL, 0},
    {"TLeerlingAfwezigActiesForm", "LL Afwezigheden B-codes acties per ll", "", cLL, 0},
    {"TLLMeldingProbAfwForm", "LL Afwezigheden B-codes meldingen prob afw", "", cLL, 0},
    {"TConsultLeerlingAfwezigForm", "LL Afwezigheden consultatie per leerling",
     "&Afwezigheden|&Consultatie|Afwezigheden per leerling", cLL, 0},
    {"TConsultAfwPerKlasForm", "LL Afwezigheden consultatie afwezigheden per klas",
     "&Afwezigheden|&Consultatie|Afwezigheden per klas", cLL, 0},
    {"TOverzichtMeldingProbAfwForm", "LL Afwezigheden consultatie overzicht lln met meld probl afw",
     "&Afwezigheden|&Consultatie|&Overzicht leerlingen met meldingen tucht/problematische afwezigheid", cLL, 0},
    {"TOpvolgingCodesForm", "LL Afwezigheden overzicht consultatie opvolging codes",
     "&Afwezigheden|&Consultatie|Opvolging afwezigheidscodes", cLL, 0},
    {"TConsultAfwDagForm", "LL Afwezigheden Consultatie afwezigheden op datum",
     "&Afwezigheden|&Consultatie|Afwezigheden op datum", cLL, 0},
    {"TConsultContrIngAfwForm", "LL Afwezigheden Controle ingegeven dagen afwezigheden",
     "&Afwezigheden|&Consultatie|Controle ingegeven dagen afwezigheid via velmora", cLL, 0},
    {"TOpvolgingAanwezighedenPerLeerlingForm", "LL: Opvolging Discimus Aanwezigheden", "", cLL, 0},
    {"TAfwezigheidscodesForm", "Struc Keuzelijsten Afwezigheidscodes per instelling", "Keuzelijsten|Afwezigheidscodes",
     "Schoolstructuur", 0},
    {"TNLPaanwezigScheduleConfigDialog", "Melden aanwezigheid NLP kleuters", "", "", 353},
    {"TAfwezigUitIngavePerLesuurConfigDialog", "Opvullen afwezigheden uit ingave per lesuur configuratie", "", "", 310},
};

TEST_F(AttendanceTest, TheRegistrationsKeepTheirOrderMenusAndCaptions)
{
    // The rows the module has are registered as the table says, in its
    // order; their screens carry the caption of the table.
    QStringList registered;
    // Definitions of other modules are left out, so the position of a class in this list is its
    // position within the module.
    for (const TQumoFormDef* def : FormManager().FormDefs())
        if (def->Module == S("attendance"))
            registered << def->ClassName();
    // The classes of the table that are registered, in the order of the table. It is compared with
    // the start of the registered list at the end.
    QStringList inOrder;
    for (const TRegistratie& row : cRegistraties) {
        SCOPED_TRACE(row.ClassName);
        const TQumoFormDef* def = FormManager().FindFormDef(S(row.ClassName));
        // A row without a registration is no failure at this point. The list of required classes
        // after the loop catches the ones that may not be absent.
        if (!def)
            continue;
        inOrder << S(row.ClassName);
        EXPECT_EQ(def->Module, S("attendance"));
        // The pupil's absences wait for their list to be in the menu.
        const bool zonderLijst = S(row.ClassName) == S("TLeerlingAfwezigForm")
                                 && !FormManager().FindFormDef(S("TAfwBrowseLeerlingenForm"));
        // The pupil screen has its path "&Afwezigheden|&Ingave afwezigheden|Per &leerling" just
        // when TAfwBrowseLeerlingenForm is registered too. For the other rows the path of the
        // table holds as it stands.
        EXPECT_EQ(def->MenuPath, zonderLijst ? QString() : S(row.MenuPath));
        EXPECT_EQ(def->TopMenu, S(row.TopMenu));
        EXPECT_EQ(def->Number, row.Dialog);
        // The caption belongs to the form and not to the definition, so the form has to be made to
        // read it. It is deleted at once, before the next row makes its own.
        TQumoForm* form = FormManager().CreateForm(nullptr, S(row.ClassName));
        EXPECT_EQ(form->Caption(), S(row.Caption));
        delete form;
    }
    // These must be registered. Without this check a registration that disappeared would simply be
    // skipped by the loop above. The names are looked up in inOrder, so each needs a row in the
    // table as well.
    for (const char* built : {"TAfwBrowseInstellingenForm", "TAfwKalBrowseInstForm", "TAfwIngaveBrowseInstForm",
                              "TAfwProbleemBrowseInstForm", "TAfwConsultBrowseInstellingenForm",
                              "TAfwRegistratiesBrowseInstForm", "TAfwBrowseKlassenForm", "TAfwezigheidscodesForm",
                              "TKalenderForm", "TKalenderDetailsForm", "TKlasKalendersForm", "TKlasAfwezigheidsIngaveForm",
                              "TLeerlingAfwezigForm", "TAfwBrowseLeerlingenForm", "TAfwConsultBrowseLeerlingenForm",
                              "TTBrowseBCodeLeerlingForm", "TLeerlingAfwezigActiesForm",
                              "TConsultLeerlingAfwezigForm", "TAfwPerKlasVoorLeerkrachtForm",
                              "TConsultAfwPerKlasForm", "TAfwConsultBrowseKlassenForm", "TConsultContrIngAfwForm",
                              "TConsultAfwDagForm", "TAfwNotaOudersForm", "TOpvolgingAanwezighedenPerLeerlingForm",
                              "TAfwezigheidsRegisterForm", "TAanwezig2AfwezigForm",
                              "TAfwIngaveAanwezighedenInstellingForm", "TIngaveAanwezighedenNLPKleutersWeekForm"})
        EXPECT_TRUE(inOrder.contains(S(built))) << built;
    // Only as many registrations are compared as rows were found, so the module may register more
    // forms after them. With rows A, B, C and B not registered, A, C, D passes, but A, D, C fails
    // because D stands between two rows of the table.
    EXPECT_EQ(registered.mid(0, inOrder.size()), inOrder);

    // The codes stand under the school structure, in no pupils' menu.
    QList<TQumoMenuItem> codes;
    // Goes through the finished menu items rather than the definitions, so it also shows that the
    // screen is offered just once.
    for (const TQumoMenuItem& item : FormManager().CreateMenuItems())
        if (item.FormClassName == S("TAfwezigheidscodesForm"))
            codes << item;
    // The checks below read first(), which needs an item to be there.
    ASSERT_EQ(codes.size(), 1);
    EXPECT_EQ(codes.first().TopMenu, S("Schoolstructuur"));
    EXPECT_EQ(codes.first().MenuPath, S("Keuzelijsten|Afwezigheidscodes"));
    // The item is named after the last level of its path, not after the longer caption of the
    // form.
    EXPECT_EQ(codes.first().Caption, S("Afwezigheidscodes"));
}

TEST_F(AttendanceTest, TheInstitutionListsShowOnlyTheLinksOfRegisteredScreens)
{
    struct TCase
    {
        const char* ClassName;
        const char* Group;
        // The links the list defines, whether or not they can be used.
        QStringList Links;
        // The part of Links that is offered to the user, in the same order.
        QStringList Visible;
    };
    // Two lists define more than they offer: the consultation list holds back "Tijdsregistraties",
    // and the registrations list has two links and offers neither.
    const TCase cases[] = {
        {"TAfwBrowseInstellingenForm", "Afwezigheden", {}, {}},
        {"TAfwKalBrowseInstForm", "Kalenders", {"Overzicht", "Toekennen aan klas", "Afwezigheidscodes"},
         {"Overzicht", "Toekennen aan klas", "Afwezigheidscodes"}},
        {"TAfwIngaveBrowseInstForm", "Ingave Afwezigheden", {"Klassen", "Leerlingen", "In groep"},
         {"Klassen", "Leerlingen", "In groep"}},
        {"TAfwProbleemBrowseInstForm", "Problematische Afwezigheden", {"Leerlingen met B-codes"},
         {"Leerlingen met B-codes"}},
        {"TAfwConsultBrowseInstellingenForm", "Afwezigheden",
         {"Klassen", "Leerlingen", "Meldingen problematische afwezigheden", "Opvolging codes", "Tijdsregistraties"},
         {"Klassen", "Leerlingen", "Meldingen problematische afwezigheden", "Opvolging codes"}},
        {"TAfwRegistratiesBrowseInstForm", "Registraties", {"Tijdsvensters", "Toekennen aan klas"}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.ClassName);
        auto* list = dynamic_cast<TBrowseBasisForm*>(FormManager().CreateForm(nullptr, S(c.ClassName)));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->Group(), S(c.Group));
        QStringList links;
        for (const TQumoFormLink& link : list->FormLinks()) {
            links << link.Name;
            // The links get no caption of their own, so the name doubles as the text on the
            // button.
            EXPECT_EQ(link.Caption, link.Name);
            EXPECT_FALSE(link.ReadOnly);
        }
        EXPECT_EQ(links, c.Links);
        QStringList visible;
        for (const TQumoFormLink* link : list->OfferedFormLinks())
            visible << link->Name;
        EXPECT_EQ(visible, c.Visible);
        QStringList buttons;
        // The tool bar is read separately from OfferedFormLinks(), because a link that is held
        // back must not leave a button behind either.
        for (QAction* action : list->LinkBar()->actions())
            buttons << action->text();
        EXPECT_EQ(buttons, c.Visible);
        // This is the one list here whose default link is checked. It has a single link, and that
        // is the default.
        if (S(c.ClassName) == S("TAfwProbleemBrowseInstForm")) {
            EXPECT_EQ(list->DefaultLink(), S("Leerlingen met B-codes"));
        }
        // The list was created without a parent, so the test that asked for it also removes it.
        delete list;
    }
}

TEST_F(AttendanceTest, TheClassListOpensTheEntryOnTheChosenClass)
{
    auto* instellingen = dynamic_cast<TBrowseBasisForm*>(FormManager().CreateForm(nullptr, S("TAfwIngaveBrowseInstForm")));
    ASSERT_NE(instellingen, nullptr);
    // Opened through the link and not through CreateForm, so that the class list gets its
    // institution from the row on which the institution list stands.
    auto* klassen = dynamic_cast<TBrowseBasisForm*>(instellingen->OpenFormLink(S("Klassen")));
    ASSERT_NE(klassen, nullptr);
    ASSERT_EQ(klassen->ClassName(), S("TAfwBrowseKlassenForm"));
    EXPECT_EQ(klassen->Caption(), S("LL Afwezigheden ingave overzicht klassen"));
    EXPECT_EQ(klassen->Group(), S("Afwezigheden"));
    EXPECT_EQ(klassen->DefaultBrowserForm(), S("TAfwIngaveBrowseInstForm"));
    EXPECT_EQ(klassen->DefaultLink(), S("Ingave"));
    ASSERT_GE(klassen->CDSBrowse()->RecordCount(), 1);
    // With more than one class the last row differs from the row a list opens on, so an entry
    // screen that ignored the chosen row would show up.
    klassen->CDSBrowse()->Last();
    // Taken before the entry opens, so the expected value does not depend on what the entry does
    // to the list.
    const int klas = klassen->CDSBrowse()->FieldByName(S("KL_ID"))->AsInteger();
    auto* ingave = dynamic_cast<TQumoDBForm*>(klassen->OpenDefaultFormLink());
    ASSERT_NE(ingave, nullptr);
    EXPECT_EQ(ingave->ClassName(), S("TKlasAfwezigheidsIngaveForm"));
    // The control is found by its object name, so renaming LEKlas in the form makes the assertion
    // below fail.
    auto* klasKeuze = ingave->findChild<TQumoCustomLookupEdit*>(S("LEKlas"));
    ASSERT_NE(klasKeuze, nullptr);
    EXPECT_EQ(klasKeuze->GetLookupID(), klas);
}

} // namespace
