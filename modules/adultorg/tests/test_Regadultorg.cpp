// The structure module's one ordered registration: the 41 rows with their
// menu paths under "Schoolstructuur", the rows the module holds now, the
// whole table in order with stand-in classes, one registration however
// often the module initialises, the plug-in loaded as the program loads it,
// and the three institution lists with their links.

#include "Frmbrowsevwostructinstelling.h"
#include "Frmvwoklas.h"
#include "Regadultorg.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Qumodlg.h"

#include <QHash>
#include <QPointer>

// GoogleTest finds PrintTo by the namespace of the argument's type, so these overloads must stand
// where Qt declares QString, also when Qt is built inside a namespace of its own.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
// Prints a list on one line between braces, so the expected and actual lists of a failed
// comparison can be laid side by side.
static void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace {

// The helpers turn registrations and links into lists of text. One comparison then covers content,
// number and order together, and a failure shows readable rows instead of object addresses.
class RegadultorgTest : public TModuleTest
{
protected:
    RegadultorgTest() : TModuleTest("RegadultorgTest") {}

    // "class|path|top menu" of the module's registrations, in order.
    static QStringList Registered()
    {
        QStringList rows;
        // The manager can hold definitions of other modules and other kinds; both conditions are
        // needed to keep those out of the compared rows. The manager's own order is kept, since
        // the order is part of what is tested.
        for (TQumoFormDef* def : FormManager().FormDefs())
            if (def->Module == S("adultorg") && def->Kind == TQumoFormKind::fkModuleForm)
                rows << def->ClassName() + S("|") + def->MenuPath + S("|") + def->TopMenu;
        return rows;
    }

    // Gives every class name of the table a factory that makes a plain TQumoForm. That is enough
    // for registration, which needs a class per name, but a form made this way cannot be cast to
    // its real screen type.
    static QHash<QString, TQumoFormClass> StandIns()
    {
        QHash<QString, TQumoFormClass> classes;
        for (const Regadultorg::TRegistratie& row : Regadultorg::Registraties())
            classes.insert(S(row.ClassName),
                           TQumoFormClass{S(row.ClassName), [](QWidget* owner) { return new TQumoForm(owner); }});
        return classes;
    }

    // Writes each link as "name=class" in the form's order, so a renamed, redirected or moved link
    // shows up as a different text.
    static QStringList Links(const TQumoDBForm& form)
    {
        QStringList links;
        for (const TQumoFormLink& link : form.FormLinks())
            links << link.Name + S("=") + link.FormClassName;
        return links;
    }
};

// Checks the table itself, apart from the real screens: numbering, registration order and the menu
// paths.
TEST_F(RegadultorgTest, TheWholeTableIsRegisteredInOrderOnceItsClassesExist)
{
    const QList<Regadultorg::TRegistratie>& rows = Regadultorg::Registraties();
    // An assertion that stops the test, because the sampled cases further down rely on 41 rows
    // being there.
    ASSERT_EQ(rows.size(), 41);
    // The numbers run from 1 without gaps or duplicates, which lets a row be found at index Nummer
    // - 1.
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].Nummer, i + 1);
    Regadultorg::RegisterForms(FormManager(), StandIns());
    const QStringList registered = Registered();
    // Must hold before the indexing below: case 41 reads index 40, the last valid one.
    ASSERT_EQ(registered.size(), 41);
    // A sample around the borders of the groups: rows 1 to 12 sit under VWO, 13 to 20 under VWO
    // Hulpschermen and 21 to 24 under Davinci. From row 25 on there is neither path nor top menu,
    // which leaves the two bare separators after the class name.
    const struct
    {
        int Nummer;
        const char* Row;
    } cases[] = {
        {1, "TVWOIngOpleidingsVariantForm|VWO|Ingerichte opleidingsvarianten per geografie|Schoolstructuur"},
        {6, "TVWOKlasForm|VWO|Klassen|Schoolstructuur"},
        {12, "TVWOKBIContactpersonenForm|VWO|KBI contactpersonen|Schoolstructuur"},
        // The menu names the recipe screen after its rule.
        {14, "TVWOKlasLesMomentenUitReceptForm|VWO Hulpschermen|Klas lesmomenten uit regel|Schoolstructuur"},
        {20, "TVWOKlassenActiesForm|VWO Hulpschermen|Acties voor klassen|Schoolstructuur"},
        {21, "TVWOStrucDavinciSynchronisatieForm|Davinci|Synchronisatie|Schoolstructuur"},
        {24, "TVWORegistreerOverdrachtenForm|Davinci|Registreer Overdrachten|Schoolstructuur"},
        {25, "TVWOSchoolModulegroepDetailsForm||"},
        {33, "TBrowseVWOStructInstellingForm||"},
        {37, "TVWOIngModuleVarLessenForm||"},
        {41, "TVWOKlasMemoForm||"},
    };
    // The row number is added to the message, as the texts alone do not say which position was
    // read.
    for (const auto& c : cases)
        EXPECT_EQ(registered[c.Nummer - 1], S(c.Row)) << c.Nummer;
    // Every entry with a path sits under one of the three sub-menus.
    int metPad = 0;
    for (const auto& row : rows) {
        const QString pad = S(row.MenuPath);
        if (pad.isEmpty())
            continue;
        ++metPad;
        // Takes the part before the first separator: "VWO|Klassen" gives "VWO". The comparison is
        // on the whole part, so "VWO Hulpschermen" is not mistaken for "VWO".
        const QString sub = pad.section(u'|', 0, 0);
        EXPECT_TRUE(sub == S("VWO") || sub == S("VWO Hulpschermen") || sub == S("Davinci")) << row.ClassName;
    }
    // 12, 8 and 4 entries of the three sub-menus; the other 17 of the 41 rows have no path.
    EXPECT_EQ(metPad, 24);
}

// Follows one life of the module: a first start, a repeated start and the unloading. The steps
// build on each other and cannot be reordered.
TEST_F(RegadultorgTest, TheScreensThatExistAreRegisteredOnceHoweverOftenTheModuleStarts)
{
    // The count lives outside the fixture, so a start left over from elsewhere would spoil the
    // numbers below; the test stops here in that case.
    ASSERT_EQ(Regadultorg::InitializationCount(), 0);
    Regadultorg::Initialize(FormManager());
    // Written out in full instead of being derived from the table, so that a change to the table
    // has to be repeated here on purpose. Where a row is split over two lines the compiler joins
    // the literals, and the separator must therefore stay at the end of the first part.
    const QStringList rows{S("TVWOIngOpleidingsVariantForm|VWO|Ingerichte opleidingsvarianten per geografie|Schoolstructuur"),
                           S("TVWOIngOpleidingsVariantVestForm|VWO|Ingerichte opleidingsvarianten in vestiging|Schoolstructuur"),
                           S("TVWOIngmodulesForm|VWO|Ingerichte modules|Schoolstructuur"),
                           S("TVWOSchoolModuleGroepForm|VWO|Groepen modules|Schoolstructuur"),
                           S("TVWOModuleVoorvereistenForm|VWO|Voorvereisten modules|Schoolstructuur"),
                           S("TVWOKlasForm|VWO|Klassen|Schoolstructuur"),
                           S("TVWOOpenKlasForm|VWO|Open klassen|Schoolstructuur"),
                           S("TVWOAttestenForm|VWO|Studiebewijzen|Schoolstructuur"),
                           S("TVWOLesplaatsenForm|VWO|Lesplaatsen|Schoolstructuur"),
                           S("TVWOMaterialenForm|VWO|Lesmaterialen|Schoolstructuur"),
                           S("TVWOAfwezigheidsCodesForm|VWO|Afwezigheidscodes|Schoolstructuur"),
                           S("TVWOKBIContactpersonenForm|VWO|KBI contactpersonen|Schoolstructuur"),
                           S("TVWOKlasOverdrachtForm|VWO Hulpschermen|Overdracht klassen|Schoolstructuur"),
                           S("TVWOKlasLesMomentenUitReceptForm|VWO Hulpschermen|Klas lesmomenten uit regel|Schoolstructuur"),
                           S("TVWOLesmomentenToMemoInGroepForm|VWO Hulpschermen|Lesmomenten omzetten naar klasmemo gegevens|"
                             "Schoolstructuur"),
                           S("TVWOVerwerkLesmomentenForm|VWO Hulpschermen|Verwerken Lesmomenten|Schoolstructuur"),
                           S("TVWOCheckAantalLesmomentenForm|VWO Hulpschermen|Aantal geplande lesmomenten nakijken|"
                             "Schoolstructuur"),
                           S("TVWOLesverdelingForm|VWO Hulpschermen|Lesverdeling bewerken|Schoolstructuur"),
                           S("TVWOOverdrachtInstellingenForm|VWO Hulpschermen|Overdracht instellingen|Schoolstructuur"),
                           S("TVWOKlassenActiesForm|VWO Hulpschermen|Acties voor klassen|Schoolstructuur"),
                           S("TVWOStrucDavinciSynchronisatieForm|Davinci|Synchronisatie|Schoolstructuur"),
                           S("TVWODavinciSyncStrucVerwijderForm|Davinci|Synchronisatie verwijderingen|Schoolstructuur"),
                           S("TVWOStrucDavinciCallsForm|Davinci|Overzicht calls|Schoolstructuur"),
                           S("TVWORegistreerOverdrachtenForm|Davinci|Registreer Overdrachten|Schoolstructuur"),
                           S("TVWOSchoolModulegroepDetailsForm||"),
                           S("TVWOIngModuleMaterialenForm||"),
                           S("TVWOIngModuleCompetentiesForm||"),
                           S("TVWOIngModuleVarEindtermenForm||"),
                           S("TVWOSchoolModuleGroepVoorVereistenForm||"),
                           S("TVWOAttestPadForm||"),
                           S("TVWOAttestModulesForm||"),
                           S("TVWOKlasCPForm||"),
                           S("TBrowseVWOStructInstellingForm||"),
                           S("TBrowseVWOInstellingStructHulpschermenForm||"),
                           S("TBrowseVWOStructInstellingDavinciForm||"),
                           S("TVWOIngModuleVariantForm||"),
                           S("TVWOIngModuleVarLessenForm||"),
                           S("TVWOKlasLesmomentenForm||"),
                           S("TVWOSchoolModuleForm||"),
                           S("TVWOFicheKlasForm||"),
                           S("TVWOKlasMemoForm||")};
    EXPECT_EQ(Registered(), rows);
    // The second start is counted but must add no rows: the list stays equal to the first one, in
    // the same order.
    Regadultorg::Initialize(FormManager());
    EXPECT_EQ(Regadultorg::InitializationCount(), 2);
    EXPECT_EQ(Registered(), rows);
    // One unload undoes both starts at once: the count goes from 2 to 0, not to 1, and the
    // module's rows disappear with it.
    FormManager().UnloadModule(S("adultorg"));
    EXPECT_EQ(Regadultorg::InitializationCount(), 0);
    EXPECT_TRUE(Registered().isEmpty());
}

// Takes the route of the running program, through the plug-in, and looks at the menu entries that
// come out of it.
TEST_F(RegadultorgTest, ThePluginPutsItsEntriesUnderSchoolstructuur)
{
    // Loaded twice on purpose; a second registration would show as doubled menu entries and as
    // more than 41 rows below.
    LoadModule("adultorg");
    LoadModule("adultorg");
    QStringList menu;
    // The menu is built for whatever the manager holds, so entries of other modules are skipped.
    // The text starts with the top menu here, unlike the rows of Registered, which start with the
    // class.
    for (const TQumoMenuItem& item : FormManager().CreateMenuItems())
        if (item.Module == S("adultorg"))
            menu << item.TopMenu + S("|") + item.MenuPath + S("=") + item.FormClassName;
    // Just the 24 rows with a path become entries, in table order. A screen without a path is
    // registered all the same but is reached from another screen.
    EXPECT_EQ(menu, (QStringList{S("Schoolstructuur|VWO|Ingerichte opleidingsvarianten per geografie="
                                   "TVWOIngOpleidingsVariantForm"),
                                 S("Schoolstructuur|VWO|Ingerichte opleidingsvarianten in vestiging="
                                   "TVWOIngOpleidingsVariantVestForm"),
                                 S("Schoolstructuur|VWO|Ingerichte modules=TVWOIngmodulesForm"),
                                 S("Schoolstructuur|VWO|Groepen modules=TVWOSchoolModuleGroepForm"),
                                 S("Schoolstructuur|VWO|Voorvereisten modules=TVWOModuleVoorvereistenForm"),
                                 S("Schoolstructuur|VWO|Klassen=TVWOKlasForm"),
                                 S("Schoolstructuur|VWO|Open klassen=TVWOOpenKlasForm"),
                                 S("Schoolstructuur|VWO|Studiebewijzen=TVWOAttestenForm"),
                                 S("Schoolstructuur|VWO|Lesplaatsen=TVWOLesplaatsenForm"),
                                 S("Schoolstructuur|VWO|Lesmaterialen=TVWOMaterialenForm"),
                                 S("Schoolstructuur|VWO|Afwezigheidscodes=TVWOAfwezigheidsCodesForm"),
                                 S("Schoolstructuur|VWO|KBI contactpersonen=TVWOKBIContactpersonenForm"),
                                 S("Schoolstructuur|VWO Hulpschermen|Overdracht klassen=TVWOKlasOverdrachtForm"),
                                 S("Schoolstructuur|VWO Hulpschermen|Klas lesmomenten uit regel="
                                   "TVWOKlasLesMomentenUitReceptForm"),
                                 S("Schoolstructuur|VWO Hulpschermen|Lesmomenten omzetten naar klasmemo gegevens="
                                   "TVWOLesmomentenToMemoInGroepForm"),
                                 S("Schoolstructuur|VWO Hulpschermen|Verwerken Lesmomenten=TVWOVerwerkLesmomentenForm"),
                                 S("Schoolstructuur|VWO Hulpschermen|Aantal geplande lesmomenten nakijken="
                                   "TVWOCheckAantalLesmomentenForm"),
                                 S("Schoolstructuur|VWO Hulpschermen|Lesverdeling bewerken=TVWOLesverdelingForm"),
                                 S("Schoolstructuur|VWO Hulpschermen|Overdracht instellingen="
                                   "TVWOOverdrachtInstellingenForm"),
                                 S("Schoolstructuur|VWO Hulpschermen|Acties voor klassen=TVWOKlassenActiesForm"),
                                 S("Schoolstructuur|Davinci|Synchronisatie=TVWOStrucDavinciSynchronisatieForm"),
                                 S("Schoolstructuur|Davinci|Synchronisatie verwijderingen="
                                   "TVWODavinciSyncStrucVerwijderForm"),
                                 S("Schoolstructuur|Davinci|Overzicht calls=TVWOStrucDavinciCallsForm"),
                                 S("Schoolstructuur|Davinci|Registreer Overdrachten=TVWORegistreerOverdrachtenForm")}));
    // Counts the screens without a menu path too, so it differs from the 24 entries above.
    EXPECT_EQ(Registered().size(), 41);
    EXPECT_EQ(FormManager().ModuleCaption(S("adultorg")), S("VWO Structuur"));
}

// Opens the three institution lists one after the other and compares their captions and links, for
// the first one also its tab caption and group.
TEST_F(RegadultorgTest, TheInstitutionListsCarryTheirCaptionsAndLinks)
{
    Regadultorg::RegisterForms(FormManager());
    // A QPointer turns null when its form is destroyed, so a form that closes itself while opening
    // fails the assertion instead of being read after its end.
    QPointer<TQumoForm> form;
    // The form is assigned inside the action, hence the capture by reference; the variable holds
    // the result once RunAction returns.
    Qumodlg::RunAction([&] { form = Mgrdock::NewQumoForm(nullptr, S("TBrowseVWOStructInstellingForm"), nullptr); });
    auto* structuur = dynamic_cast<TBrowseVWOStructInstellingForm*>(form.data());
    ASSERT_NE(structuur, nullptr);
    EXPECT_EQ(structuur->Caption(), S("Struc VWO: Overzicht instellingen"));
    EXPECT_EQ(structuur->TabCaption(), S("VWO instellingen"));
    EXPECT_EQ(structuur->Group(), S("VWO Structuur"));
    // The link names are the texts of this list and need not equal the menu texts: "Ingerichte
    // opleidingen" leads to the screen the menu calls "Ingerichte opleidingsvarianten per
    // geografie".
    EXPECT_EQ(Links(*structuur),
              (QStringList{S("Ingerichte opleidingen=TVWOIngOpleidingsVariantForm"),
                           S("Groepen modules=TVWOSchoolModuleGroepForm"), S("Klassen=TVWOKlasForm"),
                           S("Studiebewijzen=TVWOAttestenForm"), S("Lesmaterialen=TVWOMaterialenForm"),
                           S("Lesplaatsen=TVWOLesplaatsenForm"), S("Afwezigheidscodes=TVWOAfwezigheidsCodesForm"),
                           S("Modules=TVWOSchoolModuleForm")}));
    // Only the links to screens that exist are offered.
    QStringList offered;
    // All eight targets are among the 41 registered classes, so nothing is held back and the
    // offered names equal the full list. Removing the registration of a target would make the two
    // differ.
    for (const TQumoFormLink* link : structuur->OfferedFormLinks())
        offered << link->Name;
    EXPECT_EQ(offered, (QStringList{S("Ingerichte opleidingen"), S("Groepen modules"), S("Klassen"),
                                    S("Studiebewijzen"), S("Lesmaterialen"), S("Lesplaatsen"),
                                    S("Afwezigheidscodes"), S("Modules")}));
    // The centre is among the institutions, with its school.
    EXPECT_TRUE(structuur->MainDataSet()->Locate(S("IS_ID"), 7701));

    // The same pointer is used again for the next list; the earlier form is still reachable
    // through its own typed variable.
    Qumodlg::RunAction(
        [&] { form = Mgrdock::NewQumoForm(nullptr, S("TBrowseVWOInstellingStructHulpschermenForm"), nullptr); });
    // The base type is enough here, as just the caption and the links are read.
    auto* hulp = dynamic_cast<TQumoDBForm*>(form.data());
    ASSERT_NE(hulp, nullptr);
    EXPECT_EQ(hulp->Caption(), S("Struc VWO: Hulpschermen - lijst instellingen structuur"));
    // The comparison is case-sensitive: the link reads "Verwerken lesmomenten", whereas the menu
    // entry of the same screen has a capital in "Lesmomenten".
    EXPECT_EQ(Links(*hulp), (QStringList{S("Overdracht klassen=TVWOKlasOverdrachtForm"),
                                         S("Klas lesmomenten uit regel=TVWOKlasLesMomentenUitReceptForm"),
                                         S("Verwerken lesmomenten=TVWOVerwerkLesmomentenForm")}));

    Qumodlg::RunAction(
        [&] { form = Mgrdock::NewQumoForm(nullptr, S("TBrowseVWOStructInstellingDavinciForm"), nullptr); });
    auto* davinci = dynamic_cast<TQumoDBForm*>(form.data());
    ASSERT_NE(davinci, nullptr);
    EXPECT_EQ(davinci->Caption(), S("Struc VWO: Davinci - lijst instellingen"));
    // This list leads nowhere by links; its screens are found in the Davinci sub-menu instead.
    EXPECT_TRUE(davinci->FormLinks().isEmpty());
    // The flags column has to be both visible and labelled, so the field is checked for the two
    // separately.
    TField* flags = davinci->MainDataSet()->FieldByName(S("IS_FLAGS"));
    EXPECT_TRUE(flags->Visible());
    EXPECT_EQ(flags->DisplayLabel(), S("Flags"));
}

// Opens the class screen by its class name and checks that the structure list comes along as its
// master.
TEST_F(RegadultorgTest, TheClassScreenOpensFromItsMenuOnTheStructureList)
{
    // Loading the plug-in registers the class screen as well as the browser it depends on; neither
    // is registered by hand.
    LoadModule("adultorg");
    QPointer<TQumoForm> form;
    Qumodlg::RunAction([&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, S("TVWOKlasForm")); });
    auto* klassen = dynamic_cast<TQumoDBForm*>(form.data());
    // When the screen does not open, the texts of the dialogs shown meanwhile are added to the
    // failure, as they may tell the reason.
    ASSERT_NE(klassen, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    // Checked before the next line reads the browser's class name through this pointer.
    ASSERT_NE(klassen->GetMasterBrowserForm(), nullptr);
    EXPECT_EQ(klassen->GetMasterBrowserForm()->ClassName(), S("TBrowseVWOStructInstellingForm"));
    EXPECT_EQ(klassen->Caption(), S("Struc VWO: Klas"));
    QStringList offered;
    // The offered links are compared by name first and all links with their targets after that.
    // The four targets are rows 36, 38, 32 and 41 of the table, all without a menu path, so these
    // links are the way to them from a class.
    for (const TQumoFormLink* link : klassen->OfferedFormLinks())
        offered << link->Name;
    EXPECT_EQ(offered, (QStringList{S("Modulevarianten"), S("Lessen"), S("Contactpersonen"), S("Klasmemo")}));
    EXPECT_EQ(Links(*klassen), (QStringList{S("Modulevarianten=TVWOIngModuleVariantForm"),
                                            S("Lessen=TVWOKlasLesmomentenForm"), S("Contactpersonen=TVWOKlasCPForm"),
                                            S("Klasmemo=TVWOKlasMemoForm")}));
}

} // namespace
