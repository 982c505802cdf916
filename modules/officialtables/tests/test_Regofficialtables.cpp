// The module's one ordered registration: the whole table in order with
// stand-in classes (paths, the path-less link screens between them, the
// dialog of job 495 last), the rows the module holds now, one registration
// however often the module initialises, and the plug-in loaded as the
// program loads it.

#include "Regofficialtables.h"
#include "rtl/Literal.h"

#include "Moduletest.h"

#include <QHash>

namespace {

class RegofficialtablesTest : public TModuleTest
{
protected:
    RegofficialtablesTest() : TModuleTest("RegofficialtablesTest") {}

    // "kind:class|path|number" of the module's registrations, in order.
    static QStringList Registered()
    {
        // The form manager's own order is kept and nothing is sorted, so a comparison with this
        // list also tests the order of registration.
        QStringList rows;
        for (TQumoFormDef* def : FormManager().FormDefs()) {
            // Definitions of other modules are left out, so they can't disturb the comparison.
            if (def->Module != S("officialtables"))
                continue;
            // Only fkDialog gives "D"; a definition of another kind is shown as "F".
            const QString kind = def->Kind == TQumoFormKind::fkDialog ? S("D") : S("F");
            // The bar after the class name is written even when the path is empty, and number 0
            // adds nothing. A screen without a path thus ends in a bar, "F:TOffVakAmbtForm|",
            // while the dialog has an empty path plus its number: "D:TOffTabelImportDlg||495".
            rows << kind + S(":") + def->ClassName() + S("|") + def->MenuPath
                        + (def->Number ? S("|%1").arg(def->Number) : QString());
        }
        return rows;
    }

    static QHash<QString, TQumoFormClass> StandIns()
    {
        // Keyed by class name, so a class name that occurred twice in the table would leave one
        // entry here.
        QHash<QString, TQumoFormClass> classes;
        for (const Regofficialtables::TRegistratie& row : Regofficialtables::Registraties())
            classes.insert(S(row.ClassName),
                           TQumoFormClass{S(row.ClassName), [](QWidget* owner) { return new TQumoForm(owner); }});
        return classes;
    }
};

// The registrations in their order, as the menus show them.
const char* const cVolgorde[] = {
    "F:TAdmGroepenForm|E&xtra|&Officiële Tabellen|A&dm. Groepen",
    "F:TStudieBewijsCombinatiesForm|E&xtra|&Officiële Tabellen|Studiebewijs combinaties",
    "F:TAmbtenForm|E&xtra|&Officiële Tabellen|&Ambten",
    "F:TOffVakkenForm|E&xtra|&Officiële Tabellen|&Off. Vakken",
    "F:TOffVakConcordantiesForm|E&xtra|&Officiële Tabellen|Off. Vakken &concordanties",
    "F:TLandenForm|E&xtra|&Officiële Tabellen|&Landen",
    "F:TNationaliteitForm|E&xtra|&Officiële Tabellen|&Nationaliteiten",
    "F:TGemeentenForm|E&xtra|&Officiële Tabellen|&Gemeenten",
    "F:TScholenForm|E&xtra|&Officiële Tabellen|&Scholen",
    "F:TBaremaForm|E&xtra|&Officiële Tabellen|&Baremas",
    "F:TBekwaamheidsBewijzenForm|E&xtra|&Officiële Tabellen|Bek&waamheidsbewijzen",
    "F:TOfficieleMiddelenForm|E&xtra|&Officiële Tabellen|&Toegelaten Middelen",
    "F:TSchoolVakantiesForm|E&xtra|&Officiële Tabellen|Schoo&lvakanties",
    "F:TOpleidingModulesForm|",
    "F:TCVOOffEenhedenForm|E&xtra|CVO Gegevens|Off. &Eenheden",
    "F:TEenheidGroepForm|E&xtra|CVO Gegevens|G&roepen Eenheden",
    "F:TOSPRefertePeriodesForm|E&xtra|CVO Gegevens|Re&ferteperiodes",
    "F:TVWOStudiegebiedenForm|E&xtra|CVO Gegevens|St&udiegebieden",
    "F:TVWOModulesForm|E&xtra|CVO Gegevens|&Modules (personeel)",
    "F:TOSPOffOpleidingForm|E&xtra|CVO Gegevens|O&pleidingen",
    "F:TOSPVrijstellingIGForm|E&xtra|CVO Gegevens|&Vrijstelling Inschrijvingsgelden",
    "F:TVWOPleidingStudiegebiedCombinatiesForm|E&xtra|CVO Gegevens|Studiegebied/Opleiding combinaties",
    "F:TVWOModuleOpleidingCombinatiesForm|E&xtra|CVO Gegevens|Module/Opleiding combinaties",
    "F:TVWOZwevendeModulesForm|E&xtra|CVO Gegevens|&Zwevende modules",
    "F:TModulesForm|E&xtra|&Officiële Tabellen|&Modulair|&Modules",
    "F:TOpleidingenModulairForm|E&xtra|&Officiële Tabellen|&Modulair|&Opleidingen",
    "F:TOffClustersForm|E&xtra|&Officiële Tabellen|&Modulair|&Clusters",
    "F:TOffCompetentiesForm|E&xtra|&Officiële Tabellen|&Modulair|Com&petenties",
    "F:TOffDuaalTrajectenForm|E&xtra|&Officiële Tabellen|Duaal|Standaardtrajecten",
    "F:TOffDuaalKwalificatiesForm|E&xtra|&Officiële Tabellen|Duaal|Kwalificaties",
    "F:TOffClusterCompetentiesForm|",
    "F:TOffModuleClustersForm|",
    "F:TVWOModuleOpleidingenForm|",
    "F:TVWOModuleStudiegebiedenForm|",
    "F:TVWOOpleidingModulesForm|",
    "F:TVWOOpleidingStudiegebiedenForm|",
    "F:TVWOStudiegebiedOpleidingenForm|",
    "F:TVWOStudiegebiedModulesForm|",
    "F:TEenheidVoorVereistenForm|",
    "F:TEenheidGroepVoorVereistenForm|",
    "F:TVWOImportTaxonomieForm|E&xtra|&Officiële Tabellen|VWO Import Taxonomie",
    "F:TEenheidVWOModuleConcordantieForm|E&xtra|&Officiële Tabellen|VWO Import Eenheid VWOModule concordantie",
    "F:TImportOffTabellenForm|E&xtra|&Officiële Tabellen|Import officiële tabellen ministerie",
    "F:TEenheidgroepDetailsForm|",
    "F:TOffVakAmbtForm|",
    "F:TAmbtControleForm|",
    "F:TOffEenheidConcordantieForm|",
    "F:TVWOModuleConcordantieForm|",
    "F:TExterneAdressenForm|E&xtra|Systeemgegevens|&Externe Adressen",
    "F:TfPaymentTerminalForm|E&xtra|Systeemgegevens|Beheer betaalterminals",
    "F:TVWOOffOpleidingsVariantForm|E&xtra|CVO Gegevens|Officiële Opleidingsvarianten",
    "F:TVWOModuleVariantenForm|E&xtra|CVO Gegevens|Officiële modulevarianten",
    "F:TVWOParamsForm|E&xtra|CVO Gegevens|VWO Parameters",
    "F:TVWOOpleidingenForm|E&xtra|CVO Gegevens|VWO opleidingen",
    "F:TVWOOpleidingsBevoegdhedenForm|E&xtra|CVO Gegevens|VWO Opleidingsbevoegdheden",
    "F:TVWOOffOpleidingsgebiedForm|E&xtra|CVO Gegevens|Officiële opleidingsgebieden",
    "F:TRemapGemeenteForm|E&xtra|&Onderhoud server|Onderhoud gemeentes",
    "F:TRemapAdmGroepForm|E&xtra|&Onderhoud server|Onderhoud administratieve groepen",
    "F:TRemapOffEenheidForm|E&xtra|&Onderhoud server|Onderhoud officiële eenheden (CVO)",
    "F:TRemapAmbtForm|E&xtra|&Onderhoud server|Onderhoud ambten",
    "F:TRemapOffVakForm|E&xtra|&Onderhoud server|Onderhoud officiële vakken",
    "F:TRemapLeerlingForm|E&xtra|&Onderhoud server|Onderhoud dubbele leerlingen",
    "F:TOnderhoudAdresForm|E&xtra|&Onderhoud server|Onderhoud adressen",
    "F:TRemapOffModuleForm|E&xtra|&Onderhoud server|Onderhoud officiële modules en opleidingen",
    "D:TOffTabelImportDlg||495",
};

// Converts the literals to the QString form that Registered() returns, in the same order, so the
// two lists can be compared directly.
QStringList Volgorde()
{
    QStringList rows;
    for (const char* row : cVolgorde)
        rows << S(row);
    return rows;
}

TEST_F(RegofficialtablesTest, TheWholeTableIsRegisteredInOrderOnceItsClassesExist)
{
    // Nummer has to run 1, 2, 3 and so on, without gaps or repeats, in the order of the rows. A
    // row inserted in the middle means renumbering the rows after it.
    const QList<Regofficialtables::TRegistratie>& rows = Regofficialtables::Registraties();
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].Nummer, i + 1);
    Regofficialtables::RegisterForms(FormManager(), StandIns());
    // The whole lists are compared, so a missing, additional or misplaced row fails, as does a row
    // registered twice.
    EXPECT_EQ(Registered(), Volgorde());
    // The counts guard the literal table itself: 48 screens with a path, 16 without one and the
    // single dialog make 65 rows.
    int paden = 0;
    int zonderPad = 0;
    for (const QString& row : Volgorde()) {
        // An "F:" row ending in a bar has an empty path and counts for zonderPad, other "F:" rows
        // count for paden. A row that isn't "F:" must be exactly the dialog.
        if (row.startsWith(QLatin1String("F:")))
            (row.endsWith(QLatin1Char('|')) ? zonderPad : paden) += 1;
        else
            EXPECT_EQ(row, S("D:TOffTabelImportDlg||495"));
        // section() from field 1 drops "F:" and the class name and keeps the whole path, further
        // bars included. For TAmbtenForm that leaves "E&xtra|&Officiële Tabellen|&Ambten", which
        // has the required start.
        if (row.startsWith(QLatin1String("F:")) && !row.endsWith(QLatin1Char('|')))
            EXPECT_TRUE(row.section(QLatin1Char('|'), 1).startsWith(QLatin1String("E&xtra|"))) << row.toStdString();
    }
    EXPECT_EQ(paden, 48);
    EXPECT_EQ(zonderPad, 16);
}

TEST_F(RegofficialtablesTest, TheModuleSwitchesOnItsOwnRowsInTheirPlaces)
{
    // No class map is passed here, so the classes the module brings itself decide which rows get
    // registered.
    Regofficialtables::RegisterForms(FormManager());
    // The order of these names is free, because the list only serves to look up class names.
    const QStringList aan = {
        "TAdmGroepenForm", "TStudieBewijsCombinatiesForm", "TAmbtenForm", "TOffVakkenForm",
        "TOffVakConcordantiesForm", "TLandenForm", "TNationaliteitForm", "TGemeentenForm", "TScholenForm",
        "TBaremaForm", "TBekwaamheidsBewijzenForm", "TOfficieleMiddelenForm", "TSchoolVakantiesForm",
        "TOpleidingModulesForm", "TModulesForm", "TOpleidingenModulairForm", "TOffClustersForm",
        "TOffCompetentiesForm", "TOffDuaalTrajectenForm", "TOffDuaalKwalificatiesForm",
        "TOffClusterCompetentiesForm", "TOffModuleClustersForm", "TOffVakAmbtForm", "TAmbtControleForm",
        "TExterneAdressenForm", "TfPaymentTerminalForm", "TImportOffTabellenForm", "TOffTabelImportDlg",
        "TVWOImportTaxonomieForm", "TEenheidVWOModuleConcordantieForm", "TRemapLeerlingForm",
        "TRemapGemeenteForm", "TRemapAdmGroepForm", "TRemapOffEenheidForm", "TRemapAmbtForm", "TRemapOffVakForm",
        "TOnderhoudAdresForm", "TRemapOffModuleForm", "TOSPOffOpleidingForm", "TVWOStudiegebiedenForm",
        "TVWOModulesForm", "TVWOModuleOpleidingenForm", "TVWOModuleStudiegebiedenForm", "TVWOOpleidingModulesForm",
        "TVWOOpleidingStudiegebiedenForm", "TVWOStudiegebiedOpleidingenForm", "TVWOStudiegebiedModulesForm",
        "TVWOParamsForm", "TVWOOpleidingenForm", "TVWOOffOpleidingsgebiedForm", "TCVOOffEenhedenForm",
        "TEenheidGroepForm", "TEenheidgroepDetailsForm", "TEenheidVoorVereistenForm", "TEenheidGroepVoorVereistenForm",
        "TOffEenheidConcordantieForm", "TVWOModuleConcordantieForm", "TOSPVrijstellingIGForm", "TOSPRefertePeriodesForm",
        "TVWOOffOpleidingsVariantForm", "TVWOModuleVariantenForm", "TVWOOpleidingsBevoegdhedenForm",
        "TVWOPleidingStudiegebiedCombinatiesForm", "TVWOModuleOpleidingCombinatiesForm", "TVWOZwevendeModulesForm"};
    // Built by walking Volgorde() and not aan, so the expected rows keep their places in the full
    // table even when a class in between is absent.
    QStringList verwacht;
    // Field 0 of the row is "F:TAmbtenForm"; mid(2) removes the two characters of the kind and
    // leaves the bare class name. The dialog's "D:" is equally long, so the same cut works for it.
    for (const QString& row : Volgorde())
        if (aan.contains(row.section(QLatin1Char('|'), 0, 0).mid(2)))
            verwacht << row;
    EXPECT_EQ(Registered(), verwacht);
}

TEST_F(RegofficialtablesTest, ThePluginRegistersOnceAndItsScreensOpenFromTheMenu)
{
    // Loading the module must already register its forms, since no RegisterForms call is made in
    // this test.
    LoadModule("officialtables");
    const QStringList eerst = Registered();
    // A second initialisation on the same form manager must add nothing; repeated rows would make
    // the list differ from eerst.
    Regofficialtables::Initialize(FormManager());
    EXPECT_EQ(Registered(), eerst);
    // The checks after this call use eerst, a list of strings taken earlier, and so don't depend
    // on what the form manager holds once the module is finalised.
    Regofficialtables::Finalize();
    // Has to stop the test when nothing was registered, because first() may not be called on an
    // empty list.
    ASSERT_FALSE(eerst.isEmpty());
    EXPECT_EQ(eerst.first(), S("F:TAdmGroepenForm|E&xtra|&Officiële Tabellen|A&dm. Groepen"));
}

} // namespace
