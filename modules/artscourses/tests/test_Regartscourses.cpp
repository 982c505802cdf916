// The arts-school module's one ordered registration: the table's rows with
// their kinds and menus, the rows the module holds now, one registration
// however often the module initialises, the plug-in loaded as the program
// loads it, and screens found by class name in any case.

#include "Regartscourses.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"
#include "widgets/Searchmanager.h"

#include <QHash>
#include <QPointer>

namespace {

// The helpers are static and keep nothing between calls: they read the form manager's current
// state or the table afresh, so a test can take a snapshot after a load, an unload or a second
// initialisation and compare it with an earlier one. Failures then show as readable text instead
// of enum values and pointers.
class RegartscoursesTest : public TModuleTest
{
protected:
    RegartscoursesTest() : TModuleTest("RegartscoursesTest") {}

    // Gives a kind the word used in the expected rows. A kind outside the three cases becomes "?",
    // which matches no expected row, so an unforeseen kind shows up as a text difference and does
    // not stop the run.
    static QString Kind(TQumoFormKind kind)
    {
        switch (kind) {
        case TQumoFormKind::fkModuleForm:
            return S("module");
        case TQumoFormKind::fkForm:
            return S("form");
        case TQumoFormKind::fkDialog:
            return S("dialog");
        default:
            return S("?");
        }
    }

    // "class|kind|top menu|path" of the module's registrations, in order.
    static QStringList Registered()
    {
        // Only this module's definitions are kept, so rows that another module has put in the same
        // manager cannot disturb the comparison. The menu path has bars of its own: in
        // "TDKOKlasForm|module|Schoolstructuur|DKO|Oud decreet (tot en met schooljaar
        // 2017)|Klassen" the top menu is "Schoolstructuur" and all that follows is the path. The
        // text is therefore meant to be compared whole, not split. Without a menu it ends in two
        // bars, as in "TDKOWebConfigDialog|dialog||".
        QStringList rows;
        for (TQumoFormDef* def : FormManager().FormDefs())
            if (def->Module == S("artscourses"))
                rows << def->ClassName() + S("|") + Kind(def->Kind) + S("|") + def->TopMenu + S("|") + def->MenuPath;
        return rows;
    }

    // A stand-in screen for every row of the table, each class name in
    // lower case: the registration compares them without regard to case.
    static QHash<QString, TQumoFormClass> StandIns()
    {
        // Keyed by lower-case name. A class name that stood twice in the table would give one
        // entry here, since inserting an existing key replaces its value.
        QHash<QString, TQumoFormClass> classes;
        for (const Regartscourses::TRegistratie& row : Regartscourses::Registraties()) {
            // The same lower-case text serves as key and as the name inside the class. That is why
            // definitions made from these classes report "tdkoklasform" where the table may spell
            // it with capitals.
            const QString name = S(row.ClassName).toLower();
            // Each factory makes a bare form for the owner it is given. It captures nothing, so it
            // stays usable after this loop's row and name are gone.
            classes.insert(name, TQumoFormClass{name, [](QWidget* owner) { return new TQumoForm(owner); }});
        }
        return classes;
    }
};

// Calls the registration directly with substitute classes, without loading the plug-in, so the
// table can be tested apart from the real screens. It works in three passes: the numbering of the
// table, rules that hold for all definitions, and the exact text of selected rows.
TEST_F(RegartscoursesTest, TheWholeTableIsRegisteredInItsOrderWithItsKindsAndMenus)
{
    const QList<Regartscourses::TRegistratie>& rows = Regartscourses::Registraties();
    // Fatal on purpose: further down rows are indexed by the position of a definition, so both
    // lists must be known to have the same length first. Adding a row to the table means raising
    // this number and the one for the definitions.
    ASSERT_EQ(rows.size(), 105);
    // Numbers run from 1 without gaps, so the row at index 0 has Nummer 1 and the one at index 104
    // has 105. The lookup by number below depends on this, because it turns a number into an index
    // by subtracting one.
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].Nummer, i + 1);
    Regartscourses::RegisterScreens(FormManager(), StandIns());
    // These pointers are borrowed from the form manager; the test neither deletes them nor keeps
    // them past its own end. Filtering by module keeps the manager's order, which the comparison
    // by index needs.
    QList<TQumoFormDef*> defs;
    for (TQumoFormDef* def : FormManager().FormDefs())
        if (def->Module == S("artscourses"))
            defs << def;
    // Equality with the table size shows that no row was skipped for lack of a class and none was
    // registered twice. It also guards the indexing in the loop and in the lambda after it.
    ASSERT_EQ(defs.size(), 105);
    // Definition i is held against row i, so the loop tests the order as well as the contents: two
    // swapped rows would fail on their class names.
    for (int i = 0; i < defs.size(); ++i) {
        const Regartscourses::TRegistratie& row = rows[i];
        const TQumoFormDef& def = *defs[i];
        // Adds the row's number to each failure message inside this pass; without it a failing
        // expectation in the loop would not tell which of the 105 rows it concerns.
        SCOPED_TRACE(row.Nummer);
        // The definition carries the lower-case name of the class that was handed in, while the
        // row keeps the table's spelling, so an exact comparison would fail on capitals alone.
        EXPECT_EQ(def.ClassName().compare(S(row.ClassName), Qt::CaseInsensitive), 0);
        EXPECT_EQ(def.Module, S("artscourses"));
        // The row's own Nummer is not carried over into the definition: Number stays 0 for row 1
        // and row 105 alike.
        EXPECT_EQ(def.Number, 0);
        // A row without a path has neither path nor top menu.
        if (def.MenuPath.isEmpty())
            EXPECT_TRUE(def.TopMenu.isEmpty());
        // Restricted to module forms with a path. The plain forms, rows 87 to 90, have an empty
        // top menu and a path that begins with "E&xtra", so they would fail this test although
        // they are as expected.
        if (def.Kind == TQumoFormKind::fkModuleForm && !def.MenuPath.isEmpty())
            EXPECT_TRUE(QStringList({S("Schoolstructuur"), S("DKO"), S("Personeel")}).contains(def.TopMenu));
    }
    // The rows whose registration differs from the plain module form.
    const auto row = [&defs](int nummer) {
        // Rows are numbered from 1 and the list from 0: row(87) reads defs[86]. The capture is by
        // reference, so the lambda may be used only while defs lives, and nummer must lie between
        // 1 and 105.
        const TQumoFormDef& def = *defs[nummer - 1];
        // The first arg call fills the four texts in one pass, so a percent sign in one of them is
        // not taken for a marker of the next. The last call then replaces the lowest marker left,
        // %5; a menu text holding a percent sign directly followed by a digit would interfere with
        // that step.
        return S("%1|%2|%3|%4|%5")
            .arg(def.ClassName(), Kind(def.Kind), def.TopMenu, def.MenuPath)
            .arg(def.WebsiteKind);
    };
    // Each text reads class, kind, top menu, path and website kind. For row 1,
    // "tdkowebconfigdialog|dialog|||4" means a dialog with empty top menu, empty path and website
    // kind 4; it is the one row listed here with a website kind other than 0. In row 17 the top
    // menu is "Schoolstructuur" and the path is "DKO Hulpschermen|Overzetten DKO klassen".
    const QList<std::pair<int, const char*>> expected = {
        {1, "tdkowebconfigdialog|dialog|||4"},
        {2, "tdkoinschrijfgeldenform|module|Schoolstructuur|DKO|Inschrijfgelden|0"},
        {5, "tdkoklasndform|module|Schoolstructuur|DKO|Nieuw decreet (vanaf schooljaar 2018)|Klassen|0"},
        {7, "tdkoingvakkengroepdetailsform|module|||0"},
        {11, "tdkoklasform|module|Schoolstructuur|DKO|Oud decreet (tot en met schooljaar 2017)|Klassen|0"},
        {15, "tdkobrowseinstellingenform|module|||0"},
        {17, "tdkoklasoverdrachtform|module|Schoolstructuur|DKO Hulpschermen|Overzetten DKO klassen|0"},
        {37, "tdkoingeschrevenleerlingenform|module|DKO|Leerlingen|Overzicht ingeschreven leerlingen|0"},
        {73, "ttdkowijzignietklassikalelessenform|module|DKO|Hulpschermen|Niet-klassikale lessen van leerkracht "
             "veranderen|0"},
        {86, "tdkoinspectieindividueelform|module|DKO|Inspectie|Inspectie overzicht individueel|0"},
        {87, "tdkovakkengroepenform|form||E&xtra|DKO Gegevens|Vakkengroepen|0"},
        {88, "tdkocriteriaform|form||E&xtra|DKO Gegevens|Criteria|0"},
        {89, "tdkoagconcordantieform|form||E&xtra|DKO Gegevens|Concordantie administratieve groepen|0"},
        {90, "tdkovervolgadmgroepenform|form||E&xtra|DKO Gegevens|Vervolg administratieve groepen|0"},
        {93, "tdkozoekleerlingform|module|||0"},
        {98, "tdkobrowseinstellingenpsform|module|||0"},
        {99, "tdkobestedingurenpakketform|module|Personeel|Documenten|DKO|Besteding urenpakket|0"},
        {100, "tdkoomkaderingform|module|Personeel|Documenten|DKO|Berekening omkadering|0"},
        {101, "tdkoleerlingverledenform|dialog|||0"},
        {103, "tdkoleerlingvtstatuutform|module|||0"},
        {104, "tdkoafdrukleegstudiebewijsform|module|DKO|Punten en studiebewijzen administratie|Lege studiebewijzen "
              "afdrukken|0"},
        {105, "tdkoklassikaalinschrijven|module|DKO|Inschrijfadministratie|Klassikaal inschrijven|0"},
    };
    // The number is streamed into the message, so a mismatch names its row; the loop goes on after
    // a failure and reports all differing rows in one run.
    for (const auto& [nummer, text] : expected)
        EXPECT_EQ(row(nummer), S(text)) << nummer;
    // The pupil search, registered with its screen.
    ASSERT_EQ(SearchManager().SearchForms().size(), 1);
    // The size assertion before this line makes first() valid, as calling it on an empty list is
    // not allowed.
    const TSearchFormDef& zoek = SearchManager().SearchForms().first();
    // The order of the contexts counts too, since string lists compare element by element. The
    // extra parentheses keep the preprocessor from reading the commas between the braces as
    // separate macro arguments.
    EXPECT_EQ(zoek.Contexts, (QStringList{S("DKO"), S("DKO Structuur"), S("DKO Leerlingen"), S("DKO Zerozu")}));
    EXPECT_EQ(zoek.Caption, S("DKO Leerlingen"));
    // Lower case again: the search takes its form class from the class passed to the registration,
    // not from the spelling in the table.
    EXPECT_EQ(zoek.FormClass, S("tdkozoekleerlingform"));
}

// Goes through two routes to the same registration: first the plug-in loader, then, after an
// unload, the unit's own Initialize. Both must give the identical list of rows, although each is
// called twice.
TEST_F(RegartscoursesTest, ThePluginRegistersTheScreensItHoldsOnceInTheTablesOrder)
{
    // The counts expected further on are absolute, so the test makes sense only from zero. An
    // initialisation left over from elsewhere would otherwise surface later as a puzzling wrong
    // count.
    ASSERT_EQ(Regartscourses::InitializationCount(), 0);
    // Loaded twice in a row: the comparison with rows below holds only if the second load adds no
    // definitions.
    LoadModule("artscourses");
    LoadModule("artscourses");
    // Holds 106 rows: the 105 of the table in their order, then one dialog registered after them.
    // Names have their capitals here because the plug-in supplies its own classes. A screen added
    // to the table needs its text at the same position in this list, and its class name in the
    // menu list below if it has a path.
    const QStringList rows{S("TDKOWebConfigDialog|dialog||"),
                           S("TDKOInschrijfgeldenForm|module|Schoolstructuur|DKO|Inschrijfgelden"),
                           S("TDKOIngVakForm|module|Schoolstructuur|DKO|Ingerichte vakken"),
                           S("TDKOStudiebewijzenForm|module|Schoolstructuur|DKO|Studiebewijzen"),
                           S("TDKOKlasNDForm|module|Schoolstructuur|DKO|Nieuw decreet (vanaf schooljaar 2018)|Klassen"),
                           S("TDKOIngVakkengroepForm|module|Schoolstructuur|DKO|Nieuw decreet (vanaf schooljaar "
                             "2018)|Ingerichte vakkengroepen"),
                           S("TDKOIngVakkengroepDetailsForm|module||"),
                           S("TDKOIngerichtOpleidingsAanbodForm|module|Schoolstructuur|DKO|Nieuw decreet (vanaf "
                             "schooljaar 2018)|Ingericht opleidingsaanbod"),
                           S("TDKOIngerichtOpleidingsAanbodOverzichtForm|module|Schoolstructuur|DKO|Nieuw decreet "
                             "(vanaf schooljaar 2018)|Overzicht opleidingsaanbod"),
                           S("TDKOCapaciteitenForm|module|Schoolstructuur|DKO|Nieuw decreet (vanaf schooljaar "
                             "2018)|Capaciteiten"),
                           S("TDKOKlasForm|module|Schoolstructuur|DKO|Oud decreet (tot en met schooljaar 2017)|Klassen"),
                           S("TIngerichteAdmGroepForm|module|Schoolstructuur|DKO|Oud decreet (tot en met schooljaar "
                             "2017)|Ingerichte adm. groepen"),
                           S("TDKOKlassenGroepForm|module|Schoolstructuur|DKO|Klassengroep"),
                           S("TDKOInstrumentenForm|module|Schoolstructuur|DKO|Instrumenten"),
                           S("TDKOBrowseInstellingenForm|module||"), S("TDKOStructBrowseInstellingenForm|module||"),
                           S("TDKOKlasOverdrachtForm|module|Schoolstructuur|DKO Hulpschermen|Overzetten DKO klassen"),
                           S("TDKOTellingenSEMUForm|module|Schoolstructuur|DKO Hulpschermen|Tellingen SEMU"),
                           S("TDKOBrowseLeerlingInstellingenForm|module||"),
                           S("TDKOBrowseZerozuInstellingenForm|module||"), S("TDKOLeerlingenForm|module||"),
                           S("TDKOBrowseSelectieInstellingenForm|module||"),
                           S("TDKOBrowseKlassenForm|module||"), S("TDKOBrowseVakkenForm|module||"),
                           S("TDKOLeerlingFicheForm|module||"), S("TDKOLeerlingGezinForm|module||"),
                           S("TDKOInuitForm|module||"),
                           S("TDKOBetalingForm|module||"), S("TDKOLeerlingInstrumentenForm|module||"),
                           S("TDKOBrowseLeerkrachtenInJaarForm|module||"), S("TDKOLeerlingCursussenForm|module||"),
                           S("TDKOVakkenInAndereScholenForm|module||"),
                           S("TDKOLeerlingStudiebewijzenForm|module||"), S("TDKOZendingDetailsForm|module||"),
                           S("TDKOLeerlingKastDocVerificatieForm|module||"), S("TDKOWisselAdmgroepForm|module||"),
                           S("TDKOIngeschrevenLeerlingenForm|module|DKO|Leerlingen|Overzicht ingeschreven "
                             "leerlingen"),
                           S("TDKOLeerlingenPerKlasForm|module|DKO|Leerlingen|Overzicht leerlingen in klas"),
                           S("TDKOBrowseLeerlingenPerVakForm|module|DKO|Leerlingen|Overzicht leerlingen per vak"),
                           S("TDKOBrowseLeerlingPerLeerkrachtForm|module|DKO|Leerlingen|Overzicht leerlingen per "
                             "leerkracht"),
                           S("TDKOBrowseLeerlingenPerGraadForm|module|DKO|Leerlingen|Overzicht leerlingen per graad"),
                           S("TDKOBrowseLeerlingenPerLeerjaarForm|module|DKO|Leerlingen|Overzicht leerlingen per "
                             "leerjaar"),
                           S("TDKOBrowseLeerlingenPerOptieForm|module|DKO|Leerlingen|Overzicht leerlingen per optie"),
                           S("TDKOBrowseLeerlingenPerSectieForm|module|DKO|Leerlingen|Overzicht leerlingen per "
                             "sectie"),
                           S("TDKOOudLeerlingenForm|module|DKO|Leerlingen|Overzicht oud-leerlingen"),
                           S("TDKOPercentLeerlingenForm|module|DKO|Leerlingen|Overzicht 50% leerlingen"),
                           S("TDKOBrowseLeerlingenMetVrijstellingenForm|module|DKO|Leerlingen|Overzicht leerlingen "
                             "met vrijstellingen"),
                           S("TDKOLeerlingSelectieForm|module|DKO|Leerlingen|Overzicht selectie leerlingen"),
                           S("TDKOAantalLLPerCapaciteitForm|module|DKO|Leerlingen|Overzicht aantal leerlingen per "
                             "capaciteit"),
                           S("TDKOInschrijfWizardForm|module|DKO|Inschrijfadministratie|Inschrijfwizard Oud decreet "
                             "(tot en met schooljaar 2017)"),
                           S("TDKOInschrijfWizardNDForm|module|DKO|Inschrijfadministratie|Inschrijfwizard Nieuw "
                             "decreet (vanaf schooljaar 2018)"),
                           S("TDKOKlasHerverdelenForm|module|DKO|Inschrijfadministratie|Klas herverdelen"),
                           S("TDKOVerzamelstaatOpleidingschequesForm|module|DKO|Inschrijfadministratie|"
                             "Verzamelstaat opleidingscheques"),
                           S("TDKOKasverslagForm|module|DKO|Inschrijfadministratie|Kasverslag"),
                           S("TDKOSaldoLeerlingenForm|module|DKO|Inschrijfadministratie|Overzicht leerlingen met "
                             "saldo"),
                           S("TDKOTerugTeBetalenForm|module|DKO|Inschrijfadministratie|Overzicht terug te betalen "
                             "voor opleidingcheques"),
                           S("TDKOOverzichtWebinschrijvingenForm|module|DKO|Inschrijfadministratie|Overzicht "
                             "webinschrijvingen"),
                           S("TDKOIngavePuntenPerVakForm|module|DKO|Punten en studiebewijzen administratie|Ingave "
                             "punten per vak"),
                           S("TDKOIngavePuntenPerLeerkrachtForm|module|DKO|Punten en studiebewijzen "
                             "administratie|Ingave punten per leerkracht"),
                           S("TDKOLeerlingenZonderPuntenForm|module|DKO|Punten en studiebewijzen "
                             "administratie|Leerlingen zonder punten"),
                           S("TDKOStudiebewijzenInGroepForm|module|DKO|Punten en studiebewijzen "
                             "administratie|Studiebewijzen toekennen in groep"),
                           S("TDKOStudiebewijzenAfdrukkenForm|module|DKO|Punten en studiebewijzen "
                             "administratie|Studiebewijzen afdrukken in groep"),
                           S("TDKOPVForm|module|DKO|Punten en studiebewijzen administratie|Proces-verbaal van de "
                             "overgangs- en eindproeven"),
                           S("TDKOLeerlingenZonderLeerkrachtForm|module|DKO|Hulpschermen|Leerlingen zonder "
                             "leerkracht"),
                           S("TDKOLesmomentPerLeerkrachtForm|module|DKO|Hulpschermen|Lesmomenten per leerkracht"),
                           S("TDKOLeerlingSelectieExportForm|module|DKO|Hulpschermen|Selectie en export"),
                           S("TDKOCheckLeerlingGSMNummerForm|module|DKO|Hulpschermen|GSM nummers nakijken"),
                           S("TDKOModellenAanwezigheidslijstenForm|module|DKO|Hulpschermen|Modellen "
                             "aanwezigheidslijsten"),
                           S("TDKOAanwezigheidslijstenForm|module|DKO|Hulpschermen|Aanwezigheidslijsten"),
                           S("TDKOUurRoosterForm|module|DKO|Hulpschermen|Uurrooster afdrukken"),
                           S("TDKOLeerlingFotoForm|module|DKO|Hulpschermen|Foto's toekennen"),
                           S("TDKOLeerlingFotoInKastForm|module|DKO|Hulpschermen|Foto's van/naar kast overbrengen"),
                           S("TTDKOWijzigNietKlassikaleLessenForm|module|DKO|Hulpschermen|Niet-klassikale lessen van "
                             "leerkracht veranderen"),
                           S("TDKOBrowseLesverplaatsingenForm|module|DKO|Hulpschermen|Lesverplaatsingen"),
                           S("TDiscimusDKOSyncForm|module|DKO|Discimus|Discimus DKO Synchronisatie"),
                           S("TLeerlingUitDiscimusDKOWizardForm|module|DKO|Discimus|Leerling verwijderen uit "
                             "Discimus DKO"),
                           S("TDiscimusDKORPDubbeleInsForm|module|DKO|Discimus|Raadpleeg dubbele inschrijvingen"),
                           S("TDKOControleFinancForm|module|DKO|Zerozu|Controle financierbaarheid"),
                           S("TDKOStatistiekForm|module|DKO|Zerozu|Telling documenten (A F E D)"),
                           S("TTellingDKOZendingForm|module|DKO|Zerozu|Zerozu Telling aanmaken"),
                           S("TLeerlingTerugzendingForm|module|DKO|Zerozu|Terugzending rijksregisternummers verwerken"),
                           S("TDKOGemaakteTellingenForm|module|DKO|Zerozu|Zerozu Overzicht gemaakte tellingen"),
                           S("TDKOLeerlingVerificatieForm|module|DKO|Verificatie|Verificatie leerlingen"),
                           S("TDKOBrowseLesverplaatsingenVerificatieForm|module|DKO|Verificatie|Lesverplaatsingen"),
                           S("TDKOInspectieCollectiefForm|module|DKO|Inspectie|Inspectie overzicht collectief"),
                           S("TDKOInspectieIndividueelForm|module|DKO|Inspectie|Inspectie overzicht individueel"),
                           S("TDKOVakkenGroepenForm|form||E&xtra|DKO Gegevens|Vakkengroepen"),
                           S("TDKOCriteriaForm|form||E&xtra|DKO Gegevens|Criteria"),
                           S("TDKOAGConcordantieForm|form||E&xtra|DKO Gegevens|Concordantie administratieve groepen"),
                           S("TDKOVervolgADMGroepenForm|form||E&xtra|DKO Gegevens|Vervolg administratieve groepen"),
                           S("TDKOVakkengroepDetailsForm|module||"),
                           S("TDKOBrowseVerificatieInstellingenForm|module||"),
                           S("TDKOZoekLeerlingForm|module||"), S("TDKOZoekLeerlingFicheForm|module||"),
                           S("TDKOZoekLeerlingGezinForm|module||"), S("TDKOZoekLeerlingInuitForm|module||"),
                           S("TDKOZoekLeerlingCursussenForm|module||"),
                           S("TDKOBrowseInstellingenPSForm|module||"),
                           S("TDKOBestedingUrenpakketForm|module|Personeel|Documenten|DKO|Besteding urenpakket"),
                           S("TDKOOmkaderingForm|module|Personeel|Documenten|DKO|Berekening omkadering"),
                           S("TDKOLeerlingVerledenForm|dialog||"), S("TDKOLesverplaatsingenForm|module||"),
                           S("TDKOLeerlingVTStatuutForm|module||"),
                           S("TDKOAfdrukLeegStudiebewijsForm|module|DKO|Punten en studiebewijzen "
                             "administratie|Lege studiebewijzen afdrukken"),
                           S("TDKOKlassikaalInschrijven|module|DKO|Inschrijfadministratie|Klassikaal inschrijven"),
                           // after the table: the dialog the pupil file opens
                           S("TRaadpleegDiscimusDKODialog|dialog||")};
    // On failure the whole actual list is printed, one row per line, which is easier to compare
    // than two long lists on a single line.
    EXPECT_EQ(Registered(), rows) << Registered().join(S("\n")).toStdString();
    // Loading the plug-in also gives the module its caption, which the manager keeps by module
    // name.
    EXPECT_EQ(FormManager().ModuleCaption(S("artscourses")), S("Deeltijds kunstonderwijs"));
    // The pupil search comes with its screen.
    ASSERT_EQ(SearchManager().SearchForms().size(), 1);
    // Spelled with capitals, unlike in the test with substitute classes, because the real screen
    // class now provides the name.
    EXPECT_EQ(SearchManager().SearchForms().first().FormClass, S("TDKOZoekLeerlingForm"));
    // The screens with a menu path have a menu entry.
    QStringList menu;
    // Menu items of other modules are passed over. The order in which the manager delivers the
    // items is kept, and the expected list relies on it.
    for (const TQumoMenuItem& item : FormManager().CreateMenuItems())
        if (item.Module == S("artscourses"))
            menu << item.FormClassName;
    // There are 72 names: 33 of the table's 105 rows have no path and so give no entry, and
    // neither does the dialog after the table. For example, rows 5 and 6 are followed directly by
    // row 8, because row 7, the details form, has an empty path. Both plain forms and module forms
    // appear, so it is the path and not the kind that decides.
    EXPECT_EQ(menu, (QStringList{S("TDKOInschrijfgeldenForm"), S("TDKOIngVakForm"), S("TDKOStudiebewijzenForm"),
                                 S("TDKOKlasNDForm"), S("TDKOIngVakkengroepForm"),
                                 S("TDKOIngerichtOpleidingsAanbodForm"), S("TDKOIngerichtOpleidingsAanbodOverzichtForm"),
                                 S("TDKOCapaciteitenForm"), S("TDKOKlasForm"),
                                 S("TIngerichteAdmGroepForm"), S("TDKOKlassenGroepForm"), S("TDKOInstrumentenForm"),
                                 S("TDKOKlasOverdrachtForm"),
                                 S("TDKOTellingenSEMUForm"),
                                 S("TDKOIngeschrevenLeerlingenForm"),
                                 S("TDKOLeerlingenPerKlasForm"), S("TDKOBrowseLeerlingenPerVakForm"),
                                 S("TDKOBrowseLeerlingPerLeerkrachtForm"), S("TDKOBrowseLeerlingenPerGraadForm"),
                                 S("TDKOBrowseLeerlingenPerLeerjaarForm"), S("TDKOBrowseLeerlingenPerOptieForm"),
                                 S("TDKOBrowseLeerlingenPerSectieForm"), S("TDKOOudLeerlingenForm"), S("TDKOPercentLeerlingenForm"),
                                 S("TDKOBrowseLeerlingenMetVrijstellingenForm"), S("TDKOLeerlingSelectieForm"),
                                 S("TDKOAantalLLPerCapaciteitForm"),
                                 S("TDKOInschrijfWizardForm"),
                                 S("TDKOInschrijfWizardNDForm"), S("TDKOKlasHerverdelenForm"),
                                 S("TDKOVerzamelstaatOpleidingschequesForm"),
                                 S("TDKOKasverslagForm"), S("TDKOSaldoLeerlingenForm"), S("TDKOTerugTeBetalenForm"),
                                 S("TDKOOverzichtWebinschrijvingenForm"),
                                 S("TDKOIngavePuntenPerVakForm"),
                                 S("TDKOIngavePuntenPerLeerkrachtForm"), S("TDKOLeerlingenZonderPuntenForm"),
                                 S("TDKOStudiebewijzenInGroepForm"), S("TDKOStudiebewijzenAfdrukkenForm"),
                                 S("TDKOPVForm"), S("TDKOLeerlingenZonderLeerkrachtForm"),
                                 S("TDKOLesmomentPerLeerkrachtForm"), S("TDKOLeerlingSelectieExportForm"), S("TDKOCheckLeerlingGSMNummerForm"),
                                 S("TDKOModellenAanwezigheidslijstenForm"), S("TDKOAanwezigheidslijstenForm"),
                                 S("TDKOUurRoosterForm"), S("TDKOLeerlingFotoForm"),
                                 S("TDKOLeerlingFotoInKastForm"), S("TTDKOWijzigNietKlassikaleLessenForm"),
                                 S("TDKOBrowseLesverplaatsingenForm"),
                                 S("TDiscimusDKOSyncForm"), S("TLeerlingUitDiscimusDKOWizardForm"),
                                 S("TDiscimusDKORPDubbeleInsForm"), S("TDKOControleFinancForm"),
                                 S("TDKOStatistiekForm"), S("TTellingDKOZendingForm"), S("TLeerlingTerugzendingForm"),
                                 S("TDKOGemaakteTellingenForm"), S("TDKOLeerlingVerificatieForm"),
                                 S("TDKOBrowseLesverplaatsingenVerificatieForm"),
                                 S("TDKOInspectieCollectiefForm"), S("TDKOInspectieIndividueelForm"),
                                 S("TDKOVakkenGroepenForm"), S("TDKOCriteriaForm"),
                                 S("TDKOAGConcordantieForm"), S("TDKOVervolgADMGroepenForm"),
                                 S("TDKOBestedingUrenpakketForm"), S("TDKOOmkaderingForm"),
                                 S("TDKOAfdrukLeegStudiebewijsForm"), S("TDKOKlassikaalInschrijven")}));

    // The unit's own initialisation counts: a second one registers nothing.
    FormManager().UnloadModule(S("artscourses"));
    // Must be empty before going on, otherwise rows left by the loader would be mistaken for the
    // result of the direct calls. One unload is enough although the module was loaded twice.
    ASSERT_TRUE(Registered().isEmpty());
    // Called directly, without the loader, so that a repeated call certainly reaches the unit's
    // own counting and is not absorbed earlier.
    Regartscourses::Initialize(FormManager());
    Regartscourses::Initialize(FormManager());
    // Both calls are counted though only one registers. The value 2 also shows that the unload
    // above set the count back, as nothing of the two earlier loads is left in it.
    EXPECT_EQ(Regartscourses::InitializationCount(), 2);
    // The same list as after loading, including the dialog behind the table, so Initialize alone
    // brings about the full registration.
    EXPECT_EQ(Registered(), rows);
    // A single unload takes the count from 2 to 0: it resets the count and does not lower it by
    // one. The next Initialize will thus register again.
    FormManager().UnloadModule(S("artscourses"));
    EXPECT_EQ(Regartscourses::InitializationCount(), 0);
}

// Uses the plug-in's real screens, since a bare form could not show that the right class was made.
// Each spelling is opened separately and must lead to the same screen.
TEST_F(RegartscoursesTest, AScreenOpensByItsClassNameInAnyCase)
{
    LoadModule("artscourses");
    // The registered spelling, all lower case and all upper case. The registered one comes first,
    // so a failure on only the later two points to the lookup's handling of case.
    for (const char* name : {"TDKOBrowseVakkenForm", "tdkobrowsevakkenform", "TDKOBROWSEVAKKENFORM"}) {
        // Declared inside the loop, so every spelling starts with a null pointer and cannot pass
        // on the form of the previous round. It also turns null by itself should the form be
        // destroyed early.
        QPointer<TQumoForm> form;
        // The form comes back through the captured pointer, which works only because the action
        // has run by the time RunAction returns. With a null owner no parent widget will delete
        // the form.
        Qumodlg::RunAction([&] { form = Mgrdock::NewQumoForm(nullptr, S(name)); });
        ASSERT_NE(form.data(), nullptr) << name;
        // The name is the registered one however it was asked for: opening "tdkobrowsevakkenform"
        // still yields a form that calls itself "TDKOBrowseVakkenForm".
        EXPECT_EQ(form->ClassName(), S("TDKOBrowseVakkenForm"));
        // The caption belongs to this particular screen, so it shows that the real form was built
        // and not just an object with the right class name.
        EXPECT_EQ(form->Caption(), S("DKO Overzicht ingerichte vakken"));
        // Without an owner the test has to free the form itself, and it does so before the next
        // spelling, so no two of these screens exist at once. When the assertion above fails there
        // is nothing to free, as the pointer is null.
        delete form.data();
    }
}

} // namespace
