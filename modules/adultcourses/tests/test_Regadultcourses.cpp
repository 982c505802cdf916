// The module's one ordered registration: the rows the module holds now at
// their places with their menu paths and top menus, the whole table in
// order with stand-in classes (search screens and scheduled-job dialogs
// included), and the initialisation counter; the plug-in loaded as the
// program loads it puts the lists under "VWO".

#include "Regadultcourses.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "widgets/Searchmanager.h"

#include <QHash>

// Texts in failure messages as they read.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
// GoogleTest finds PrintTo by the namespace of its argument, which is why both overloads stand
// between the Qt namespace macros. The separator has blanks around its bar, while the rows
// compared below use bare bars, so the borders between rows stay visible in a failure message. An
// empty list prints as {}.
static void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace {

class RegadultcoursesTest : public TModuleTest
{
protected:
    RegadultcoursesTest() : TModuleTest("RegadultcoursesTest") {}

    // The module's registrations as the form manager holds them:
    // "class|path|top menu".
    static QStringList Registered()
    {
        QStringList rows;
        // The form manager's list can hold other modules, and it holds this module's dialogs as
        // well; both are left out here, and the tests read the dialogs separately. The rows keep
        // the manager's order, so comparing the result with a list checks places as well as
        // contents. A screen without a menu path comes out as the class name with two bars, as in
        // "TBrowseVWOKlasForm||".
        for (TQumoFormDef* def : FormManager().FormDefs())
            if (def->Module == S("adultcourses") && def->Kind == TQumoFormKind::fkModuleForm)
                rows << def->ClassName() + S("|") + def->MenuPath + S("|") + def->TopMenu;
        return rows;
    }

    // A class of every name of the tables, each making an empty screen.
    static QHash<QString, TQumoFormClass> StandIns()
    {
        QHash<QString, TQumoFormClass> classes;
        // The factory makes a plain TQumoForm with the given owner, whatever the name. That is
        // enough here, since these tests look at registrations and don't create the screens.
        const auto add = [&classes](const char* name) {
            classes.insert(S(name), TQumoFormClass{S(name), [](QWidget* owner) { return new TQumoForm(owner); }});
        };
        for (const Regadultcourses::TRegistratie& row : Regadultcourses::Registraties())
            add(row.ClassName);
        for (const Regadultcourses::TJobDialoog& dialoog : Regadultcourses::JobDialogen())
            add(dialoog.ClassName);
        return classes;
    }
};

// Looks at the table alone, before any form manager is involved. An error here is one in the rows
// themselves, while the tests below cover what registration makes of them.
TEST_F(RegadultcoursesTest, TheTableHoldsTheModulesScreensInTheirOrder)
{
    const QList<Regadultcourses::TRegistratie>& rows = Regadultcourses::Registraties();
    // Asserted, because the loops below and the places used in other tests (1 to 129) rest on this
    // size. A new screen means changing this number and the expected lists below.
    ASSERT_EQ(rows.size(), 129);
    // The numbers must run from 1 without a gap or a duplicate: the row at index 0 has number 1,
    // the one at index 128 number 129. Inserting a row in the middle therefore means renumbering
    // the rows after it.
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].Nummer, i + 1);
    int metPad = 0;
    for (const auto& row : rows) {
        // MenuPath is a C string and its first character is read directly, so a row without a path
        // needs an empty text and not a null pointer.
        const bool pad = *row.MenuPath != '\0';
        metPad += pad ? 1 : 0;
        // A screen without a path has no top menu; "Personeel" for 3B alone.
        const char* top = !pad ? "" : row.Nummer == 64 ? "Personeel" : "VWO";
        // Three cases: no path gives an empty top menu, number 64 gives "Personeel", any other row
        // with a path gives "VWO". Both sides become QString, so the texts are compared and not
        // the addresses of the literals.
        EXPECT_EQ(S(row.TopMenu), S(top)) << row.ClassName;
    }
    // Rows 1 to 68 have a path except number 58, which makes 67. Rows 69 to 129 have none, so 62
    // screens are registered without a menu entry.
    EXPECT_EQ(metPad, 67);
}

TEST_F(RegadultcoursesTest, TheScreensThatExistAreRegisteredAtTheirPlaces)
{
    // Without a second argument the module's own classes are used. A table row whose class is not
    // available would be missing from the result below.
    Regadultcourses::RegisterForms(FormManager());
    // The lists are compared whole, so a screen that is missing, added, renamed or moved fails the
    // test. Menu paths contain bars themselves: in
    // "TVWOVerificatieForm|Hulpschermen|Verificatie|Verificatiescherm|VWO" the text before the
    // first bar is the class, the text after the last bar is the top menu, and what lies between
    // is the path with its levels. One path, that of TVWOAnnulatieStudiebewijzenForm, ends in a
    // blank that belongs to the expected text.
    EXPECT_EQ(Registered(),
              (QStringList{S("TBrowseVWOAlleCursistenForm|Cursisten|Alle cursisten|VWO"),
                           S("TBrowseVWOInstellingCursistenForm|Cursisten|Ingeschreven in school (op werkdatum)|VWO"),
                           S("TBrowseVWOKlasCursistenForm|Cursisten|In een klas|VWO"),
                           S("TBrowseVWOCursistPerOpleidingForm|Cursisten|In een opleidingsvariant|VWO"),
                           S("TBrowseVWOCursistPerOpleidingsGebiedForm|Cursisten|In een opleidingsgebied|VWO"),
                           S("TBrowseVWOCursistenOoitInSchoolForm|Cursisten|Ooit ingeschreven in school|VWO"),
                           S("TVWOCursistenMetSaldoForm|Cursisten|Met openstaand saldo|VWO"),
                           S("TBrowseVWOCursistenPerTariefForm|Cursisten|Per tarief|VWO"),
                           S("TVWOCursistenIngeschrevenViaWebForm|Cursisten|Goedkeuren inschrijvingen|VWO"),
                           S("TBrowseVWOCursistenBegeleidingenForm|Cursisten|Begeleidingen|VWO"),
                           S("TBrowseCursistenOoitInSchoolForm|Cursisten|Oude module|Cursisten|Ooit ingeschreven in school|VWO"),
                           S("TVWOInschrijfWizardForm|Hulpschermen|Inschrijfwizard|VWO"),
                           S("TVWOKlasHerverdelenForm|Hulpschermen|Klassikaal|Klas herverdelen|VWO"),
                           S("TVWOAfdrukPerKlasForm|Hulpschermen|Klassikaal|Afdrukken maken|VWO"),
                           S("TVWOKlasHerinschrijvenForm|Hulpschermen|Klassikaal|Herinschrijven|VWO"),
                           S("TVWOCursistFotoForm|Hulpschermen|Klassikaal|Foto's toekennen|VWO"),
                           S("TVWOKlassikaalWijzigenForm|Hulpschermen|Klassikaal|Gegevens wijzigen|VWO"),
                           S("TBrowseVWOHulpschermenKlassenForm|Hulpschermen|Participaties|Ingave|VWO"),
                           S("TBrowseVWOKlasParticipatiesLeerkrachtForm|Hulpschermen|Participaties|Ingave per leerkracht|VWO"),
                           S("TBrowseVWOHulpschermenOpenKlassenForm|Hulpschermen|Participaties|Ingave open klas|VWO"),
                           S("TVWOKlasAanstiplijstForm|Hulpschermen|Participaties|Lege klassikale aanwezigheidslijsten afdrukken|VWO"),
                           S("TVWOVerwerkVWOAfwezighedenForm|Hulpschermen|Participaties|Verwerken participaties|VWO"),
                           S("TVWOPuntenPerKlasForm|Hulpschermen|Resultaten|Ingeven punten|VWO"),
                           S("TVWOPuntenPerLeerkachtForm|Hulpschermen|Resultaten|Ingeven punten voor leerkracht|VWO"),
                           S("TVWOToelatingsproefInGroepForm|Hulpschermen|Resultaten|Ingeven resultaten toelatingsproef|VWO"),
                           S("TVWOAfdrukResultatenForm|Hulpschermen|Resultaten|Afdrukken resultaten|VWO"),
                           S("TVWOLoopbanenGoedkeurenEvalResultForm|Hulpschermen|Resultaten|Goedkeuren evaluatieresultaten|VWO"),
                           S("TVWOGetuigschriftInGroepForm|Hulpschermen|Studiebewijzen|Studiebewijzen toekennen|VWO"),
                           S("TVWOStudiebewijzenToekennenPerLeerkrachtForm|Hulpschermen|Studiebewijzen|Studiebewijzen toekennen per leerkracht|VWO"),
                           S("TVWOGetuigschriftPerOpleidingForm|Hulpschermen|Studiebewijzen|Studiebewijzen toekennen per opleiding|VWO"),
                           S("TVWOAfdrukGetuigschriftPerKlasForm|Hulpschermen|Studiebewijzen|Studiebewijzen afdrukken|VWO"),
                           S("TVWOAfdrukGetuigschriftPeriodeForm|Hulpschermen|Studiebewijzen|Studiebewijzen afdrukken tussen 2 data|VWO"),
                           S("TVWOStudiebewijzenAfdrukkenPerLeerkrachtForm|Hulpschermen|Studiebewijzen|Studiebewijzen afdrukken per leerkracht|VWO"),
                           S("TVWOAnnulatieStudiebewijzenForm|Hulpschermen|Studiebewijzen|Studiebewijzen annuleren - verwijderen |VWO"),
                           S("TVWODocument2Form|Hulpschermen|VWO Document 2 maken|VWO"),
                           S("TVWOVerwerkWachtlijstForm|Hulpschermen|Wachtlijst|VWO"),
                           S("TVWOVerificatieForm|Hulpschermen|Verificatie|Verificatiescherm|VWO"),
                           S("TVWOCursistFotoInKastForm|Hulpschermen|Foto's van/naar kast overbrengen|VWO"),
                           S("TVWOControleVoorvereistenInGroepForm|Hulpschermen|Controle Voorvereisten In Groep|VWO"),
                           S("TVWOControleSchermForm|Hulpschermen|Controle administratieve taken|VWO"),
                           S("TVWODubbeleCursistForm|Hulpschermen|Overzicht mogelijk dubbele cursisten|VWO"),
                           S("TVWOAfdrukPerIngOpleidingsVariantForm|Hulpschermen|Afdrukken maken per ingerichte opleidingsvariant|VWO"),
                           S("TVWOCursistSelectieForm|Hulpschermen|Selectie en export|VWO"),
                           S("TVWOLoopbanenInschrijvenForm|Hulpschermen|Status loopbanen naar ingeschreven|VWO"),
                           S("TBrowseVWOLessenPerLesGeverForm|Hulpschermen|Overzicht lessen per leerkracht|VWO"),
                           S("TBrowseVWOCursussenPerLesgeverForm|Hulpschermen|Overzicht cursussen per leerkracht|VWO"),
                           S("TVWOOverzichtTeBetalenOpReferentienrForm|Hulpschermen|Export Tallix|Overzicht te betalen per referentienummer|VWO"),
                           S("TVWOOpvolgingExportTallixForm|Hulpschermen|Export Tallix|Opvolging export Tallix|VWO"),
                           S("TVWOHVNAanmeldingenForm|Hulpschermen|HVN|Aanmeldingen|VWO"),
                           S("TVWOHVNPlaatsingenForm|Hulpschermen|HVN|Plaatsingen|VWO"),
                           S("TVWOHVNInschrijvingenForm|Hulpschermen|HVN|Inschrijvingen|VWO"),
                           S("TVWOGeverifieerdeLoopbanenForm|Hulpschermen|Verificatie|Geverifieerde loopbanen|VWO"),
                           S("TVWODimonaCursistStagesForm|Stages|Dimona|VWO"),
                           S("TVWODavinciSynchronisatieForm|Davinci|Synchronisatie|VWO"),
                           S("TVWODavinciSyncVerwijderForm|Davinci|Synchronisatie verwijderingen|VWO"),
                           S("TVWODavinciCallsForm|Davinci|Overzicht calls|VWO"),
                           S("TVWODavinciNotificatiesForm|Davinci|Notificaties|VWO"),
                           S("TBrowseVWOLesgeversForm||"),
                           S("TVWOKBISynchronisatieForm|KBI|Synchronisatie|VWO"),
                           S("TVWOKasVerslagForm|Hulpschermen|Financieel|Kasverslag bekijken en afdrukken|VWO"),
                           S("TVWOTerugbetalingenForm|Hulpschermen|Financieel|Terugbetalingen|VWO"),
                           S("TVWOVerzamelstaatOpleidingschequesForm|Hulpschermen|Financieel|Verzamelstaat opleidingscheques|VWO"),
                           S("TVWOCursistenMetAanpassingForm|Hulpschermen|Financieel|VWO cursisten met aanpassing te betalen door maximumfactuur|VWO"),
                           S("TVWODocument3BForm|Documenten|VWO|Document 3B|Personeel"),
                           S("TVWORollenForm|Hulpschermen|Cursisten Volgsysteem|Rollen|VWO"),
                           S("TVWOBegeleidingTypesForm|Hulpschermen|Cursisten Volgsysteem|Begeleidingstypes|VWO"),
                           S("TVWOMijnGroepenForm|Hulpschermen|Cursisten Volgsysteem|Individueel|Mijn groepen per instelling|VWO"),
                           S("TVWOMijnCursistenForm|Hulpschermen|Cursisten Volgsysteem|Individueel|Mijn Cursisten|VWO"),
                           S("TBrowseVWOKlasForm||"), S("TBrowseVWOCursInstellingForm||"),
                           S("TVWOFicheCursistForm||"),
                           S("TVWOCursistVrijveldForm||"), S("TVWOCusistInUitVrijVeldForm||"),
                           S("TVWOCursistInuitForm||"),
                           S("TVWOLoopbaanForm||"),
                           S("TVWOCursistVWOInschrijvingenForm||"),
                           S("TVWOBetalingenForm||"),
                           S("TVWOTeBetalenForm||"),
                           S("TVWOGetuigschriftForm||"),
                           S("TBrowseVWOInstellingWizardForm||"),
                           S("TBrowseVWOInstellingKlasHulpschermenForm||"),
                           S("TBrowseVWOInstellingCursistHulpschermenForm||"),
                           S("TBrowseVWOInstellingenDavinciForm||"),
                           S("TVWOCursistSearchForm||"), S("TVWOSearchCursistFicheForm||"),
                           S("TVWOSearchCursistInuitForm||"), S("TVWOSearchCursistLoopbaanForm||"),
                           S("TVWOSearchCursistVWOInschrijvingenForm||"), S("TVWOSearchInschrijfWizardForm||"),
                           S("TVWOCursusSearchForm||"),
                           S("TBrowseVWOIngerichteOpleidingsVariantenForm||"),
                           S("TBrowseVWOOpleidingsGebiedenForm||"),
                           S("TVWOVrijstellingenForm||"),
                           S("TVWOBrowseLeerkrachtenInJaarForm||"),
                           S("TVWOCursistStageForm||"),
                           S("TVWOLoopbaanParticipatiesForm||"),
                           S("TVWOOverzichtParticipatiesPerLeerkrachtForm||"), S("TBrowseVWOKlasStudiebewijzenLeerkrachtForm||"),
                           S("TVWOOverzichtParticipatiesForm||"), S("TVWOCursistKBIForm||"),
                           S("TVWOHVNAanmeldingFicheForm||"), S("TVWOHVNKBIForm||"),
                           S("TVWOCursistStructuurSchemaForm||"), S("TVWOCursistModulesForm||"),
                           S("TVWOCURSISTLEDFORM||"), S("TVWOCursistBegeleidingenForm||"),
                           S("TVWOCursistInterventiesForm||"), S("TVWOCursistParticipatiesForm||"), S("TVWOInschrijfWizardKBIForm||"), S("TVWOGetuigschriftAndereScholenForm||"), S("TVWOOverzichtParticipatiesOpenKlasForm||"),
                           S("TVWOCursistVTStatuutForm||"), S("TBrowseCursInstellingForm||"),
                           S("TFicheCursistForm||"), S("TCursistVrijveldForm||"),
                           S("TCusistInUitVrijVeldForm||"), S("TCursistMatrixForm||"),
                           S("TCursistInuitForm||"), S("TCursistEigenCurriculumForm||"),
                           S("TCursistAndereCurriculaForm||"), S("TCursistOSPInschrijvingenForm||"),
                           S("TOSPBetalingenForm||"), S("TOSPTeBetalenForm||"),
                           S("TOSPGetuigschriftForm||"), S("TCurriculumAfwezighedenForm||"),
                           S("TOSPVrijstellingenForm||"), S("TCursistStageForm||"),
                           S("TVWORaadpleegCursistPlaatsingenForm||"),
                           S("TVWOCursistMAGDAKBIForm||")}));
    // Of the dialogs, those of the follow-up system are there.
    QStringList dialogen;
    // The dialogs stand in the same list of definitions as the screens and are told apart by their
    // kind. Number is added to the class name, so that a dialog tied to the wrong job type fails
    // as well.
    for (TQumoFormDef* def : FormManager().FormDefs())
        if (def->Module == S("adultcourses") && def->Kind == TQumoFormKind::fkDialog)
            dialogen << def->ClassName() + S("=%1").arg(def->Number);
    // The order is that of registration, not of the numbers: 511 and 515 come before 445.
    EXPECT_EQ(dialogen, (QStringList{S("TSyncCursistenMijnGroepenForm=511"), S("TVWOMijnUnreadCursistConfigDialog=515"),
                                     S("TScheduleZendMislukteParticipatiesDialog=445")}));
}

TEST_F(RegadultcoursesTest, EveryRowSearchScreenAndDialogIsRegisteredInOrderOnceItsClassExists)
{
    Regadultcourses::RegisterForms(FormManager(), StandIns());
    const QStringList rows = Registered();
    // Must stop the test on failure: the loop and the cases below index into rows up to 128.
    ASSERT_EQ(rows.size(), 129);
    int i = 0;
    // Takes the text before the first bar, the class name, and compares it place by place. The
    // index moves along with the table, so a row that is skipped shifts all rows after it and
    // shows up as a series of failures.
    for (const auto& row : Regadultcourses::Registraties())
        EXPECT_EQ(rows[i++].section(u'|', 0, 0), S(row.ClassName));
    // Full rows at chosen places, since the loop above compares class names only: both ends of the
    // table, a path with "Cursisten" on two levels (11), the one with a trailing blank (34), a
    // pathless row between two menu screens (58), and the different top menu (64).
    const struct
    {
        int Nummer;
        const char* Row;
    } cases[] = {
        {1, "TBrowseVWOAlleCursistenForm|Cursisten|Alle cursisten|VWO"},
        {11, "TBrowseCursistenOoitInSchoolForm|Cursisten|Oude module|Cursisten|Ooit ingeschreven in school|VWO"},
        // The path ends in a blank.
        {34, "TVWOAnnulatieStudiebewijzenForm|Hulpschermen|Studiebewijzen|Studiebewijzen annuleren - verwijderen |VWO"},
        {57, "TVWODavinciNotificatiesForm|Davinci|Notificaties|VWO"},
        // Without a path between menu screens.
        {58, "TBrowseVWOLesgeversForm||"},
        {59, "TVWOKBISynchronisatieForm|KBI|Synchronisatie|VWO"},
        {64, "TVWODocument3BForm|Documenten|VWO|Document 3B|Personeel"},
        {68, "TVWOMijnCursistenForm|Hulpschermen|Cursisten Volgsysteem|Individueel|Mijn Cursisten|VWO"},
        {105, "TVWOCURSISTLEDFORM||"},
        {129, "TVWOCursistMAGDAKBIForm||"},
    };
    // The numbers count from 1 and the list from 0: number 64 is read from rows[63].
    for (const auto& c : cases)
        EXPECT_EQ(rows[c.Nummer - 1], S(c.Row)) << c.Nummer;

    // The three scheduled-job dialogs with their job types, in this order.
    QStringList dialogen;
    for (TQumoFormDef* def : FormManager().FormDefs())
        if (def->Kind == TQumoFormKind::fkDialog && def->Module == S("adultcourses"))
            dialogen << def->ClassName() + S("=%1").arg(def->Number) + S("|") + def->Module;
    // The job type follows the equals sign and the module the bar. The module belongs to the
    // definition, and UnloadModule is given that same name, so a dialog must carry it just as a
    // screen does.
    EXPECT_EQ(dialogen, (QStringList{S("TSyncCursistenMijnGroepenForm=511|adultcourses"),
                                     S("TVWOMijnUnreadCursistConfigDialog=515|adultcourses"),
                                     S("TScheduleZendMislukteParticipatiesDialog=445|adultcourses")}));

    // The search screens with their contexts as they stand.
    QStringList zoek;
    // Caption and contexts are put in one text for each search screen, so a single comparison
    // covers all three parts.
    for (const TSearchFormDef& def : SearchManager().SearchForms())
        zoek << def.FormClass + S("=") + def.Caption + S("=") + def.Contexts.join(u',');
    // The comma at the end is meant to be there: the list of contexts ends with an empty one, and
    // join writes "Cursist", "Cursisten" and "" as "Cursist,Cursisten,". Trimming the contexts
    // would break this line. contains() looks for an equal element, not for part of one, and
    // leaves room for other search screens in the manager.
    EXPECT_TRUE(zoek.contains(S("TVWOCursistSearchForm=VWO Cursisten=Cursist,Cursisten,"))) << zoek.join(u'\n').toStdString();
    EXPECT_TRUE(zoek.contains(S("TVWOCursusSearchForm=VWO Cursussen=VWO,VWO Structuur"))) << zoek.join(u'\n').toStdString();
    // Offered once their screen is there.
    EXPECT_EQ(SearchManager().SearchFormsFor(S("Cursisten")).size(), 1);
    EXPECT_EQ(SearchManager().SearchFormsFor(S("VWO Structuur")).size(), 1);
}

TEST_F(RegadultcoursesTest, ASecondInitialisationRegistersNothing)
{
    // The counter has to start at zero, otherwise the first Initialize below would already count
    // as a repeated one and register nothing.
    ASSERT_EQ(Regadultcourses::InitializationCount(), 0);
    Regadultcourses::Initialize(FormManager());
    EXPECT_EQ(Registered().size(), 129);
    // A registration made again would take the class as the module gives it.
    TQumoFormDef* def = FormManager().FindFormDef(S("TBrowseVWOAlleCursistenForm"));
    ASSERT_NE(def, nullptr);
    // A mark on the registered definition: the class name in lower case. If the second Initialize
    // registered the class again, the name would return to the module's spelling. Counting rows
    // would not show that, because a registration that replaces the old one leaves 129 as well.
    def->FormClass.ClassName = S("tbrowsevwoallecursistenform");
    Regadultcourses::Initialize(FormManager());
    // The second call is counted even though it registers nothing, so the counter tells the number
    // of initialisations and not the number of registrations.
    EXPECT_EQ(Regadultcourses::InitializationCount(), 2);
    EXPECT_EQ(def->FormClass.ClassName, S("tbrowsevwoallecursistenform"));
    EXPECT_EQ(Registered().size(), 129);
    // Dropping the module finalises both; the next one registers again.
    FormManager().UnloadModule(S("adultcourses"));
    EXPECT_EQ(Regadultcourses::InitializationCount(), 0);
    EXPECT_EQ(Registered().size(), 0);
    Regadultcourses::Initialize(FormManager());
    EXPECT_EQ(Registered().size(), 129);
    // The spelling of the module is back, so the third Initialize made new definitions and did not
    // bring back the marked one.
    EXPECT_EQ(FormManager().FindFormDef(S("TBrowseVWOAlleCursistenForm"))->FormClass.ClassName,
              S("TBrowseVWOAlleCursistenForm"));
}

// Goes through the plug-in instead of calling the registration directly, and looks at the menu
// made from it rather than at the definitions.
TEST_F(RegadultcoursesTest, ThePluginPutsTheListsUnderVWO)
{
    LoadModule("adultcourses");
    QStringList menu;
    // The menu items of the other modules are skipped. Here the top menu comes first and the path
    // second, the reverse of the rows in Registered(), so that a line reads as the user walks
    // through the menu.
    for (const TQumoMenuItem& item : FormManager().CreateMenuItems())
        if (item.Module == S("adultcourses"))
            menu << item.TopMenu + S("|") + item.MenuPath + S("=") + item.FormClassName;
    // Holds the 67 screens with a path, in the order of the table. Screens without one get no menu
    // item: TBrowseVWOLesgeversForm, number 58, is missing between "Davinci|Notificaties" and
    // "KBI|Synchronisatie". "Document 3B" keeps its place among the VWO entries although its top
    // menu is "Personeel". The blank at the end of "annuleren - verwijderen " survives up to the
    // equals sign.
    EXPECT_EQ(menu, (QStringList{S("VWO|Cursisten|Alle cursisten=TBrowseVWOAlleCursistenForm"),
                                 S("VWO|Cursisten|Ingeschreven in school (op werkdatum)=TBrowseVWOInstellingCursistenForm"),
                                 S("VWO|Cursisten|In een klas=TBrowseVWOKlasCursistenForm"),
                                 S("VWO|Cursisten|In een opleidingsvariant=TBrowseVWOCursistPerOpleidingForm"),
                                 S("VWO|Cursisten|In een opleidingsgebied=TBrowseVWOCursistPerOpleidingsGebiedForm"),
                                 S("VWO|Cursisten|Ooit ingeschreven in school=TBrowseVWOCursistenOoitInSchoolForm"),
                                 S("VWO|Cursisten|Met openstaand saldo=TVWOCursistenMetSaldoForm"),
                                 S("VWO|Cursisten|Per tarief=TBrowseVWOCursistenPerTariefForm"),
                                 S("VWO|Cursisten|Goedkeuren inschrijvingen=TVWOCursistenIngeschrevenViaWebForm"),
                                 S("VWO|Cursisten|Begeleidingen=TBrowseVWOCursistenBegeleidingenForm"),
                                 S("VWO|Cursisten|Oude module|Cursisten|Ooit ingeschreven in school=TBrowseCursistenOoitInSchoolForm"),
                                 S("VWO|Hulpschermen|Inschrijfwizard=TVWOInschrijfWizardForm"),
                                 S("VWO|Hulpschermen|Klassikaal|Klas herverdelen=TVWOKlasHerverdelenForm"),
                                 S("VWO|Hulpschermen|Klassikaal|Afdrukken maken=TVWOAfdrukPerKlasForm"),
                           S("VWO|Hulpschermen|Klassikaal|Herinschrijven=TVWOKlasHerinschrijvenForm"),
                                 S("VWO|Hulpschermen|Klassikaal|Foto's toekennen=TVWOCursistFotoForm"),
                                 S("VWO|Hulpschermen|Klassikaal|Gegevens wijzigen=TVWOKlassikaalWijzigenForm"),
                                 S("VWO|Hulpschermen|Participaties|Ingave=TBrowseVWOHulpschermenKlassenForm"),
                                 S("VWO|Hulpschermen|Participaties|Ingave per leerkracht=TBrowseVWOKlasParticipatiesLeerkrachtForm"),
                                 S("VWO|Hulpschermen|Participaties|Ingave open klas=TBrowseVWOHulpschermenOpenKlassenForm"),
                                 S("VWO|Hulpschermen|Participaties|Lege klassikale aanwezigheidslijsten afdrukken=TVWOKlasAanstiplijstForm"),
                                 S("VWO|Hulpschermen|Participaties|Verwerken participaties=TVWOVerwerkVWOAfwezighedenForm"),
                                 S("VWO|Hulpschermen|Resultaten|Ingeven punten=TVWOPuntenPerKlasForm"),
                                 S("VWO|Hulpschermen|Resultaten|Ingeven punten voor leerkracht=TVWOPuntenPerLeerkachtForm"),
                                 S("VWO|Hulpschermen|Resultaten|Ingeven resultaten toelatingsproef=TVWOToelatingsproefInGroepForm"),
                                 S("VWO|Hulpschermen|Resultaten|Afdrukken resultaten=TVWOAfdrukResultatenForm"),
                                 S("VWO|Hulpschermen|Resultaten|Goedkeuren evaluatieresultaten=TVWOLoopbanenGoedkeurenEvalResultForm"),
                                 S("VWO|Hulpschermen|Studiebewijzen|Studiebewijzen toekennen=TVWOGetuigschriftInGroepForm"),
         S("VWO|Hulpschermen|Studiebewijzen|Studiebewijzen toekennen per leerkracht=TVWOStudiebewijzenToekennenPerLeerkrachtForm"),
         S("VWO|Hulpschermen|Studiebewijzen|Studiebewijzen toekennen per opleiding=TVWOGetuigschriftPerOpleidingForm"),
         S("VWO|Hulpschermen|Studiebewijzen|Studiebewijzen afdrukken=TVWOAfdrukGetuigschriftPerKlasForm"),
         S("VWO|Hulpschermen|Studiebewijzen|Studiebewijzen afdrukken tussen 2 data=TVWOAfdrukGetuigschriftPeriodeForm"),
         S("VWO|Hulpschermen|Studiebewijzen|Studiebewijzen afdrukken per leerkracht=TVWOStudiebewijzenAfdrukkenPerLeerkrachtForm"),
         S("VWO|Hulpschermen|Studiebewijzen|Studiebewijzen annuleren - verwijderen =TVWOAnnulatieStudiebewijzenForm"),
                                 S("VWO|Hulpschermen|VWO Document 2 maken=TVWODocument2Form"),
                                 S("VWO|Hulpschermen|Wachtlijst=TVWOVerwerkWachtlijstForm"),
                                 S("VWO|Hulpschermen|Verificatie|Verificatiescherm=TVWOVerificatieForm"),
                                 S("VWO|Hulpschermen|Foto's van/naar kast overbrengen=TVWOCursistFotoInKastForm"),
                                 S("VWO|Hulpschermen|Controle Voorvereisten In Groep=TVWOControleVoorvereistenInGroepForm"),
                                 S("VWO|Hulpschermen|Controle administratieve taken=TVWOControleSchermForm"),
                                 S("VWO|Hulpschermen|Overzicht mogelijk dubbele cursisten=TVWODubbeleCursistForm"),
                                 S("VWO|Hulpschermen|Afdrukken maken per ingerichte opleidingsvariant=TVWOAfdrukPerIngOpleidingsVariantForm"),
                                 S("VWO|Hulpschermen|Selectie en export=TVWOCursistSelectieForm"),
                                 S("VWO|Hulpschermen|Status loopbanen naar ingeschreven=TVWOLoopbanenInschrijvenForm"),
                                 S("VWO|Hulpschermen|Overzicht lessen per leerkracht=TBrowseVWOLessenPerLesGeverForm"),
                                 S("VWO|Hulpschermen|Overzicht cursussen per leerkracht=TBrowseVWOCursussenPerLesgeverForm"),
                                 S("VWO|Hulpschermen|Export Tallix|Overzicht te betalen per referentienummer=TVWOOverzichtTeBetalenOpReferentienrForm"),
                                 S("VWO|Hulpschermen|Export Tallix|Opvolging export Tallix=TVWOOpvolgingExportTallixForm"),
                                 S("VWO|Hulpschermen|HVN|Aanmeldingen=TVWOHVNAanmeldingenForm"),
                                 S("VWO|Hulpschermen|HVN|Plaatsingen=TVWOHVNPlaatsingenForm"),
                                 S("VWO|Hulpschermen|HVN|Inschrijvingen=TVWOHVNInschrijvingenForm"),
                                 S("VWO|Hulpschermen|Verificatie|Geverifieerde loopbanen=TVWOGeverifieerdeLoopbanenForm"),
                                 S("VWO|Stages|Dimona=TVWODimonaCursistStagesForm"),
                                 S("VWO|Davinci|Synchronisatie=TVWODavinciSynchronisatieForm"),
                                 S("VWO|Davinci|Synchronisatie verwijderingen=TVWODavinciSyncVerwijderForm"),
                                 S("VWO|Davinci|Overzicht calls=TVWODavinciCallsForm"),
                                 S("VWO|Davinci|Notificaties=TVWODavinciNotificatiesForm"),
                                 S("VWO|KBI|Synchronisatie=TVWOKBISynchronisatieForm"),
                                 S("VWO|Hulpschermen|Financieel|Kasverslag bekijken en afdrukken=TVWOKasVerslagForm"),
                                 S("VWO|Hulpschermen|Financieel|Terugbetalingen=TVWOTerugbetalingenForm"),
                                 S("VWO|Hulpschermen|Financieel|Verzamelstaat opleidingscheques=TVWOVerzamelstaatOpleidingschequesForm"),
                                 S("VWO|Hulpschermen|Financieel|VWO cursisten met aanpassing te betalen door maximumfactuur=TVWOCursistenMetAanpassingForm"),
                                 S("Personeel|Documenten|VWO|Document 3B=TVWODocument3BForm"),
                                 S("VWO|Hulpschermen|Cursisten Volgsysteem|Rollen=TVWORollenForm"),
                                 S("VWO|Hulpschermen|Cursisten Volgsysteem|Begeleidingstypes=TVWOBegeleidingTypesForm"),
                                 S("VWO|Hulpschermen|Cursisten Volgsysteem|Individueel|Mijn groepen per instelling=TVWOMijnGroepenForm"),
                                 S("VWO|Hulpschermen|Cursisten Volgsysteem|Individueel|Mijn Cursisten=TVWOMijnCursistenForm")}));
    // Unloading finalises the plug-in's initialisation: loading it again
    // registers again.
    ASSERT_TRUE(FormManager().UnloadModule(S("adultcourses")));
    // The unload must bring the counter back to zero, since loading the plug-in again registers
    // its forms just when the count starts from there.
    EXPECT_EQ(Regadultcourses::InitializationCount(), 0);
    LoadModule("adultcourses");
    // The lookup gives an index, so 0 is a valid find and the comparison must include it. One form
    // is enough here, as the full list was compared after the first load.
    EXPECT_GE(FormManager().FindFormByName(S("TBrowseVWOKlasCursistenForm")), 0);
}

} // namespace
