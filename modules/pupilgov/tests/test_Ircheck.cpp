// The check of a capacity tree as a table over small trees, and on the demo
// school through the capacity screen: "Nakijken", "Kopieren van jaar..."
// and the screen of the combinations of administrative groups.

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "register/Dlgircheck.h"
#include "register/Frmiradmgroepcombinaties.h"
#include "register/Frmircapaciteiten.h"
#include "register/Ircheck.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A small tree: each line "type[*]:description[/code][@level]", children
// indented by two blanks; "*" marks indicator places.
void Bouw(TCapaciteit& root, const QStringList& regels)
{
    // Each entry pairs a depth with its node. The root sits at depth -1, below any depth a line
    // can have, so the popping loop stops there at the latest and last() is valid on each pass.
    QList<std::pair<int, TCapaciteit*>> stapel{{-1, &root}};
    int id = 0;
    for (const QString& regel : regels) {
        // Depth is half the number of blanks that trimming removes, so "    2:Lager/211" has four
        // blanks and gets depth 2. Trailing blanks would count as well, so the lines must end
        // without them.
        const int diepte = int(regel.size() - regel.trimmed().size()) / 2;
        const QString tekst = regel.trimmed();
        const QString typeDeel = tekst.section(QLatin1Char(':'), 0, 0);
        QString rest = tekst.section(QLatin1Char(':'), 1);
        int niveau = -1;
        // The level is cut off before the code is split, so neither the description nor the code
        // carries it. "1A@11" gives description "1A" and level 11; without "@" the level stays -1.
        if (rest.contains(QLatin1Char('@'))) {
            niveau = rest.section(QLatin1Char('@'), 1).toInt();
            rest = rest.section(QLatin1Char('@'), 0, 0);
        }
        // Drops finished siblings and their subtrees until a shallower node is on top, which is
        // the parent. After "    9:Vorm" at depth 2, "  2:Lager/211" at depth 1 pops both the Vorm
        // and the Vest before it and lands under the school.
        while (stapel.last().first >= diepte)
            stapel.removeLast();
        // Ids run 1, 2, 3 in line order, so they are unique within one tree. For "1*" the text
        // before the star gives type 1, and the trailing star sets the indicator argument.
        TCapaciteit* c = stapel.last().second->Add(++id, typeDeel.section(QLatin1Char('*'), 0, 0).toInt(), nullptr,
                                                    typeDeel.endsWith(QLatin1Char('*')));
        c->Omschrijving = rest.section(QLatin1Char('/'), 0, 0);
        // Without a slash there is no second section, so the code is an empty string.
        c->Code = rest.section(QLatin1Char('/'), 1);
        c->Niveau = niveau;
        stapel.append({diepte, c});
    }
}

TEST(IrcheckTest, TheCheckFollowsTheMainStructure)
{
    // One row of the table: the settings for the check, the tree to build and the outcome
    // expected.
    struct TGeval
    {
        // Goes into the scoped trace, so a failing expectation names its row.
        const char* Naam;
        THoofdStructuur Hoof;
        // Changes what is expected of the tree: a campus refuses a site (type 1), and a missing
        // top level is reported as "campus niveau".
        bool Campus;
        // Lines in the notation of Bouw; an empty list leaves the root without children.
        QStringList Boom;
        // The order counts, because the list is joined before it is compared. A tree without
        // findings still yields one line, "Geen opmerkingen", not an empty list.
        QStringList Meldingen;
        // Apart from the messages, and empty by default, so a row names it only when it expects an
        // error. The row with code 311 expects both: the error and two messages.
        QString Fout = {};
    };
    // A misplaced node is reported once and its subtree is passed over: in "a wrong child type"
    // the Leerjaar under the site gives a message, the Vorm below it none. The first-year rows
    // depend on the levels: "7:1A@11" alone lacks group 12 and is reported, 11 and 12 side by side
    // pass, and "8:1AB@2" passes because level 2 there is the combination that holds both groups.
    const TGeval gevallen[] = {
        {"a complete primary school", hs211, false,
         {S("0:School"), S("  1:Vest"), S("    2:Lager/211"), S("      3:Eerste leerjaar")},
         {S("Geen opmerkingen")}},
        {"a campus with a site", hs211, true, {S("0:Campus"), S("  2:Lager/211"), S("1:Vest")},
         {S("Type vestigingsplaats kan niet gebruikt worden bij een campus (virtuele instelling)")}},
        {"a site under a campus, not examined further", hs211, true,
         {S("0:Campus"), S("  1:Vest"), S("    9:Vorm"), S("  2:Lager/211")},
         {S("Type Vestigingsplaats (Vest) kan niet voorkomen onder type School (Campus)")}},
        {"a campus without a site needs none", hs211, true,
         {S("0:Campus"), S("  2:Lager/211"), S("    3:Leerjaar 1")},
         {S("Geen opmerkingen")}},
        {"a wrong child type, its subtree left alone", hs111, false,
         {S("0:School"), S("  1:Vest"), S("    3:Leerjaar/1"), S("      9:Vorm"), S("    2:Kleuter/111"),
          S("      4:Geboortejaar 2021")},
         {S("Type Leerjaar (Leerjaar) kan niet voorkomen onder type Vestigingsplaats (Vest)")}},
        {"birth years under a primary structure", hs211, false,
         {S("0:School"), S("  1:Vest"), S("    2:Lager/211"), S("      4:Geboortejaar 2019")},
         {S("Type Geboortejaar (Geboortejaar 2019) kan niet voorkomen onder type Hoofdstructuur (Lager)")}},
        {"a subdivided indicator capacity", hs311, false,
         {S("0:School"), S("  1*:Vest"), S("    7:1A@11"), S("    7:1B@12")},
         {S("Capaciteit Vest is onderverdeeld en mag geen indicator aantallen hebben")}},
        {"missing required levels", hs221, false, {S("0:School")},
         {S("Er moet een capaciteit op vestigingsplaats niveau zijn"),
          S("Er moet een capaciteit op hoofdstructuur niveau zijn (lager/kleuteronderwijs)"),
          S("Er moet een capaciteit op type BO niveau zijn")}},
        {"no school level", hs121, true, {},
         {S("Er moet een capaciteit op campus niveau zijn"),
          S("Er moet een capaciteit op hoofdstructuur niveau zijn (lager/kleuteronderwijs)"),
          S("Er moet een capaciteit op type BO niveau zijn")}},
        {"special secondary without capacities", hs321, false, {},
         {S("Er moet aan minstens 1 niveau capaciteiten gegeven worden")}},
        {"special secondary types", hs321, false,
         {S("0:School"), S("  1:Vest"), S("    5:Type 1"), S("      6:Klas"), S("        7:AG")},
         {S("Type Administratieve groep (AG) kan niet voorkomen onder type Pedagogishe eenheid (Klas)")}},
        {"1A without 1B", hs311, false, {S("0:School"), S("  1:Vest"), S("    7:1A@11")},
         {S("Eerste leerjaar A en B moeten samen of allebei afzonderlijk voorkomen")}},
        {"1A and 1B apart", hs311, false, {S("0:School"), S("  1:Vest"), S("    7:1A@11"), S("    7:1B@12")},
         {S("Geen opmerkingen")}},
        {"a combination without capacity", hs311, false, {S("0:School"), S("  1:Vest")},
         {S("Er is geen capaciteit voor de combinatie eerste leerjaar A en B")}},
        {"the combination with its capacity", hs311, false,
         {S("0:School"), S("  1:Vest"), S("    8:1AB@2"), S("      7:Groep@30")},
         {S("Geen opmerkingen")}},
        {"a structure the school may not use", hs211, false,
         {S("0:School"), S("  1*:Vest"), S("    1:Andere"), S("    2:Secundair/311")},
         {S("Capaciteit Vest is onderverdeeld en mag geen indicator aantallen hebben"),
          S("Type Vestigingsplaats (Andere) kan niet voorkomen onder type Vestigingsplaats (Vest)")},
         S("Hoofsdtructuur 311 mag niet gebruikt worden in een school met hoofdstructuur 211")},
        {"no model for the structure", hsOnbekend, false, {S("0:School"), S("  1:Vest")},
         {S("Type Vestigingsplaats (Vest) kan niet voorkomen onder type School (School)")}},
    };
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        // A new root for each row keeps nodes of an earlier tree out of the next check.
        TCapaciteit root;
        Bouw(root, g.Boom);
        Ircheck::TContext context;
        context.Hoof = g.Hoof;
        context.Campus = g.Campus;
        // The same for each row, whatever its Hoof. The error row relies on it: its node with code
        // 311 differs from 211, and the text quotes both codes.
        context.HoofCode = S("211");
        // These two ids are what "@11" and "@12" in the trees refer to, so the table and the
        // context must change together.
        context.AG1A = 11;
        context.AG1B = 12;
        // Combination 1 holds only 1A; combination 2 both.
        context.CombinatieLeden = {{1, 11}, {2, 11}, {2, 12}};
        const Ircheck::TUitkomst uitkomst = Ircheck::Nakijken(root, context);
        // Joined into one standard string, a mismatch prints as readable text and a difference in
        // order or number of messages also fails.
        EXPECT_EQ(uitkomst.Meldingen.join(S(" / ")).toStdString(), g.Meldingen.join(S(" / ")).toStdString());
        EXPECT_EQ(uitkomst.Fout.toStdString(), g.Fout.toStdString());
    }
}

TEST(IrcheckTest, WithoutACombinationOfBothFirstYearsTheCheckSaysSo)
{
    TCapaciteit root;
    Bouw(root, {S("0:School"), S("  1:Vest")});
    Ircheck::TContext context;
    context.Hoof = hs311;
    context.AG1A = 11;
    context.AG1B = 12;
    // Groups 11 and 12 both occur, but in combinations 1 and 3. No single combination holds the
    // pair, which is what the check looks for; the table above has the pair in combination 2.
    context.CombinatieLeden = {{1, 11}, {3, 12}};
    EXPECT_EQ(Ircheck::Nakijken(root, context).Meldingen,
              (QStringList{S("Er is geen combinatie voor eerste leerjaar A en B voorzien")}));
    root.Clear();
    EXPECT_EQ(root.GetChildrenCount(), 0);
}

// Fixture for the screen tests: it loads the module, fixes the working date and opens forms
// through their menu entry. The tests delete the forms they get.
class IRCheckSchermTest : public TModuleTest
{
protected:
    IRCheckSchermTest() : TModuleTest("IRCheckSchermTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pupilgov");
        // A fixed working date keeps whatever reads it independent of the day the tests run.
        Adminprefs::WerkDatum() = QDateTime(QDate(2026, 3, 2), QTime(8, 0));
    }

    // Finds the form definition by its menu path under "Leerlingen", creates the form by class
    // name and shows it. A missing definition or a form of another type is recorded as a failure
    // and gives null, so callers must test the result before using it.
    template <class T>
    T* Open(const char* menu)
    {
        TQumoFormDef* def = nullptr;
        // The loop runs on after a match, so with two definitions on the same path the last one is
        // used.
        for (TQumoFormDef* d : FormManager().FormDefs())
            if (d->MenuPath == S(menu) && d->TopMenu == S("Leerlingen"))
                def = d;
        EXPECT_NE(def, nullptr) << menu;
        if (!def)
            return nullptr;
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoFormWithBrowser(nullptr, def->ClassName()));
        EXPECT_NE(form, nullptr);
        if (form)
            form->show();
        return form;
    }

    // Opens the capacity screen on one institution and one school year, both given by id. Passes
    // on the null of Open.
    TIRCapaciteitenForm* Capaciteiten(int is, int sj)
    {
        auto* form = Open<TIRCapaciteitenForm>("Inschrijvingsregister|Voorbereidend werk|Capaciteiten");
        if (!form)
            return nullptr;
        form->LEInstelling()->SetLookupID(is);
        form->LESchooljaar()->SetLookupID(sj);
        return form;
    }
};

TEST_F(IRCheckSchermTest, CheckingTheDemoTreeAsksForTheFirstYearB)
{
    auto* form = Capaciteiten(2, 2);
    ASSERT_NE(form, nullptr);
    Trigger(form, "ANakijken");
    ASSERT_NE(form->MessagesForm(), nullptr);
    EXPECT_TRUE(form->MessagesForm()->isVisible());
    EXPECT_EQ(form->MessagesForm()->Messages(),
              (QStringList{S("Eerste leerjaar A en B moeten samen of allebei afzonderlijk voorkomen")}));
    // With 1B beside 1A nothing is left to say; the window is the same.
    TDataSet* ds = form->CDSCapaciteiten();
    // Written straight to the table, outside the form's dataset. The new row is a type 7 node
    // under row 8 with administrative group 9712, the 1B that the first check missed.
    Exec(S("INSERT INTO IRCAPACITEIT (IRC_ID, IRC_INSTELLING_FK, IRC_SCHOOLJAAR_FK, IRC_BOVENLIGGEND_FK, IRC_NIVEAUTYPE, "
           "IRC_NIVEAU_FK, IRC_AANTAL, IRC_AANTALINDICATOR, IRC_AANTALZITTEND, IRC_FLAGS) "
           "VALUES (60, 2, 2, 8, 7, 9712, 30, 0, 0, 1)"));
    // Kept to prove below that a second check reuses the window instead of making another.
    TMessagesForm* venster = form->MessagesForm();
    // Going to another year and back makes the form read its capacities again; the Locate that
    // follows confirms that row 60 has arrived before the check runs.
    form->LESchooljaar()->SetLookupID(1);
    form->LESchooljaar()->SetLookupID(2);
    ASSERT_TRUE(ds->Locate(S("IRC_ID"), 60));
    Trigger(form, "ANakijken");
    EXPECT_EQ(form->MessagesForm(), venster);
    EXPECT_EQ(venster->Messages(), (QStringList{S("Geen opmerkingen")}));
    delete form;
}

TEST_F(IRCheckSchermTest, ACopyFromAnotherYearMovesTheBirthYearsOn)
{
    // Birth years are stored as school year ids, so the years 2019 (60) and 2020 (61) must both
    // exist for the copy to move one on to the other. Year 50 is the source.
    Exec(S("INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_OMSCHRIJVINGKORT, SJ_GELDIGVAN, SJ_GELDIGTOT, "
           "SJ_GELDIGEXT) VALUES (50, '2024', 'Schooljaar 2024-2025', '2024-2025', '2024-09-01', '2025-06-30', "
           "'2025-08-31'), (60, '2019', 'Schooljaar 2019-2020', '2019-2020', '2019-09-01', '2020-06-30', '2020-08-31'), "
           "(61, '2020', 'Schooljaar 2020-2021', '2020-2021', '2020-09-01', '2021-06-30', '2021-08-31')"));
    // De Zonnebloem in 2024: the school, its site with a register (declared
    // full) and a birth year 2019 under the primary structure.
    Exec(S("INSERT INTO IRCAPACITEIT (IRC_ID, IRC_INSTELLING_FK, IRC_SCHOOLJAAR_FK, IRC_BOVENLIGGEND_FK, IRC_NIVEAUTYPE, "
           "IRC_NIVEAU_FK, IRC_AANTAL, IRC_AANTALINDICATOR, IRC_AANTALZITTEND, IRC_AANTALZITTENDINDICATOR, IRC_FLAGS) "
           "VALUES (70, 1, 50, NULL, 0, 1, 0, 0, 0, NULL, 0), (71, 1, 50, 70, 1, 101, 40, 5, 3, 1, 5), "
           "(72, 1, 50, 71, 2, (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '211'), 40, 0, 3, "
           "NULL, 0), (73, 1, 50, 72, 4, 60, 20, 0, 2, NULL, 1)"));
    auto* form = Capaciteiten(1, 1);
    ASSERT_NE(form, nullptr);
    // The copy needs an empty target year, so this is checked before the action is triggered.
    ASSERT_TRUE(form->CDSCapaciteiten()->IsEmpty());
    // The handler is set before the action, because the dialog is modal and is answered while
    // Trigger is still running.
    Modaldialogs::OnModal<TCopyCapaciteitenDialog>([](TCopyCapaciteitenDialog& d) {
        // Two years have capacities: none is chosen, so OK waits.
        EXPECT_FALSE(d.BOK()->isEnabled());
        d.SetSJ(50);
        EXPECT_TRUE(d.BOK()->isEnabled());
        d.BOK()->click();
    });
    Trigger(form, "AKopierenVanJaar");
    EXPECT_EQ(FDialogs.Verify(), "");
    // New ids are not known beforehand, so the join returns the type of the parent instead of its
    // id. COALESCE turns a missing parent into -1 and a null count into -9, which keeps null apart
    // from a real 0. Each type occurs once, so sorting on it gives a fixed order.
    const QStringList rijen = Rows(
        S("SELECT C.IRC_NIVEAUTYPE, C.IRC_NIVEAU_FK, C.IRC_AANTAL, C.IRC_AANTALINDICATOR, C.IRC_AANTALZITTEND, "
          "COALESCE(C.IRC_AANTALZITTENDINDICATOR, -9), C.IRC_FLAGS, COALESCE(P.IRC_NIVEAUTYPE, -1) FROM IRCAPACITEIT C "
          "LEFT JOIN IRCAPACITEIT P ON P.IRC_ID = C.IRC_BOVENLIGGEND_FK "
          "WHERE C.IRC_INSTELLING_FK = 1 AND C.IRC_SCHOOLJAAR_FK = 1 ORDER BY C.IRC_NIVEAUTYPE"));
    const QString hoof = Value(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '211'")).toString();
    // The site keeps its counts 40, 5, 3 and 1, but its flags go from 5 to 1: the copy is no
    // longer declared full. The birth year moves from 60 to 61, that is from 2019 to 2020, and
    // still hangs under the type 2 row.
    EXPECT_EQ(rijen, (QStringList{S("0|1|0|0|0|-9|0|-1"), S("1|101|40|5|3|1|1|0"), S("2|%1|40|0|3|-9|0|1").arg(hoof),
                                  S("4|61|20|0|2|-9|1|2")}));
    EXPECT_EQ(form->TVCapaciteiten()->topLevelItemCount(), 1);
    // Copying is offered only to an empty year.
    EXPECT_FALSE(Enabled(form, "AKopierenVanJaar"));
    delete form;
}

TEST_F(IRCheckSchermTest, APedagogicalUnitWithChildrenStopsTheCopy)
{
    // The source year: a school (80), a type 6 unit below it (81) and a group (82) below that
    // unit. Row 82 is the one whose parent the copy cannot find.
    Exec(S("INSERT INTO IRCAPACITEIT (IRC_ID, IRC_INSTELLING_FK, IRC_SCHOOLJAAR_FK, IRC_BOVENLIGGEND_FK, IRC_NIVEAUTYPE, "
           "IRC_NIVEAU_FK, IRC_AANTAL, IRC_AANTALINDICATOR, IRC_AANTALZITTEND, IRC_FLAGS) "
           "VALUES (80, 2, 1, NULL, 0, 2, 0, 0, 0, 0), (81, 2, 1, 80, 6, 1, 10, 0, 0, 1), "
           "(82, 2, 1, 81, 7, 9711, 10, 0, 0, 1)"));
    const int voor = Value(S("SELECT COUNT(*) FROM IRCAPACITEIT")).toInt();
    // The target year has to be empty before copying is offered. Rows that refer to the capacities
    // go first, then the capacities themselves.
    Exec(S("DELETE FROM IRVOORRANGSPERIODE WHERE IRP_CAPACITEIT_FK IN (SELECT IRC_ID FROM IRCAPACITEIT "
           "WHERE IRC_INSTELLING_FK = 2 AND IRC_SCHOOLJAAR_FK = 2)"));
    Exec(S("DELETE FROM IRCAPACITEITSVERANDERING WHERE IRV_CAPACITEIT_FK IN (SELECT IRC_ID FROM IRCAPACITEIT "
           "WHERE IRC_INSTELLING_FK = 2 AND IRC_SCHOOLJAAR_FK = 2)"));
    Exec(S("DELETE FROM IRINSCHRIJVINGSNUMMER WHERE IRN_CAPACITEIT_FK IN (SELECT IRC_ID FROM IRCAPACITEIT "
           "WHERE IRC_INSTELLING_FK = 2 AND IRC_SCHOOLJAAR_FK = 2)"));
    // Parent links within the year are cleared first, so that the delete does not depend on the
    // order in which parents and children go.
    Exec(S("UPDATE IRCAPACITEIT SET IRC_BOVENLIGGEND_FK = NULL WHERE IRC_INSTELLING_FK = 2 AND IRC_SCHOOLJAAR_FK = 2"));
    Exec(S("DELETE FROM IRCAPACITEIT WHERE IRC_INSTELLING_FK = 2 AND IRC_SCHOOLJAAR_FK = 2"));
    // The count to return to after the failed copy; it includes the three source rows. Being lower
    // than the earlier count, it shows that the demo tree was really removed.
    const int zonderDemo = Value(S("SELECT COUNT(*) FROM IRCAPACITEIT")).toInt();
    ASSERT_LT(zonderDemo, voor);
    auto* form = Capaciteiten(2, 2);
    ASSERT_NE(form, nullptr);
    Modaldialogs::OnModal<TCopyCapaciteitenDialog>([](TCopyCapaciteitenDialog& d) {
        // The only year with capacities is chosen for the user.
        EXPECT_EQ(d.GetSJ(), 1);
        d.BOK()->click();
    });
    Trigger(form, "AKopierenVanJaar");
    EXPECT_EQ(FDialogs.Last().Text, S("Een bovenliggend niveau van een gekopieerde capaciteit is niet gevonden"));
    // An equal count means that no part of the tree stays behind, not even the school, which has
    // no parent to miss.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM IRCAPACITEIT")).toInt(), zonderDemo);
    delete form;
}

TEST_F(IRCheckSchermTest, ACombinationTakesAndLetsGoOfItsGroups)
{
    auto* form = Open<TIRAdmGroepCombinatiesForm>(
        "Inschrijvingsregister|Voorbereidend werk|Combinaties van administratieve groepen");
    ASSERT_NE(form, nullptr);
    // The combinations hang under the registers and those under the institutions, so the test
    // climbs two master forms and picks institution 2 in the outermost. The inner forms follow.
    auto* registers = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(registers, nullptr);
    auto* instellingen = dynamic_cast<TQumoDBForm*>(registers->GetMasterBrowserForm());
    ASSERT_NE(instellingen, nullptr);
    ASSERT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), 2));
    EXPECT_EQ(registers->MainDataSet()->FieldByName(S("SJ_ID"))->AsInteger(), 1);
    TQumoClientDataSet* combinaties = form->CDSCombinaties();
    ASSERT_EQ(combinaties->RecordCount(), 1);
    // The demo combination holds both first years.
    EXPECT_EQ(form->CDSLeden()->RecordCount(), 2);
    // The available list does not leave out groups already taken: the combination holds both, yet
    // both are still on offer. Adding a group twice must therefore do no harm, which is tried
    // below.
    EXPECT_EQ(form->CDSBeschikbaar()->RecordCount(), 2);

    Trigger(form, "ANieuw");
    combinaties->FieldByName(S("IRA_CODE"))->SetAsString(S("1A"));
    combinaties->FieldByName(S("IRA_OMSCHRIJVING"))->SetAsString(S("Alleen eerste leerjaar A"));
    // The member list already follows the new, still unsaved combination and no longer shows the
    // two groups of the demo one.
    EXPECT_EQ(form->CDSLeden()->RecordCount(), 0);
    ASSERT_TRUE(form->CDSBeschikbaar()->Locate(S("AG_CODE"), S("006246")));
    // There is no separate save: adding a group also stores the new combination, as the query
    // after it finds it in the table.
    form->findChild<QPushButton*>(S("BToevoegen"))->click();
    const QString nieuw = Value(S("SELECT IRA_ID FROM IRAGCOMBINATIE WHERE IRA_CODE = '1A'")).toString();
    // If the combination was not stored, the texts of the dialogs shown are printed as the likely
    // reason.
    ASSERT_FALSE(nieuw.isEmpty()) << FDialogs.Texts().join(S(" / ")).toStdString();
    EXPECT_EQ(Rows(S("SELECT IRD_ADMGROEP_FK FROM IRAGCOMBINATIEDETAIL WHERE IRD_AGCOMBINATIE_FK = ") + nieuw),
              (QStringList{S("9711")}));
    // Once is enough; all adds the other.
    form->findChild<QPushButton*>(S("BToevoegen"))->click();
    form->findChild<QPushButton*>(S("BAllesToevoegen"))->click();
    EXPECT_EQ(Rows(S("SELECT IRD_ADMGROEP_FK FROM IRAGCOMBINATIEDETAIL WHERE IRD_AGCOMBINATIE_FK = %1 "
                     "ORDER BY IRD_ADMGROEP_FK").arg(nieuw)),
              (QStringList{S("9711"), S("9712")}));
    // Removing works on the current member, so the cursor is put on 9712 first; 9711 has to
    // remain.
    ASSERT_TRUE(form->CDSLeden()->Locate(S("IRD_ADMGROEP_FK"), 9712));
    form->findChild<QPushButton*>(S("BVerwijderen"))->click();
    EXPECT_EQ(Rows(S("SELECT IRD_ADMGROEP_FK FROM IRAGCOMBINATIEDETAIL WHERE IRD_AGCOMBINATIE_FK = ") + nieuw),
              (QStringList{S("9711")}));
    form->findChild<QPushButton*>(S("BAllesVerwijderen"))->click();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM IRAGCOMBINATIEDETAIL WHERE IRD_AGCOMBINATIE_FK = ") + nieuw).toInt(), 0);
    // The demo combination kept its groups.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM IRAGCOMBINATIEDETAIL WHERE IRD_AGCOMBINATIE_FK = 1")).toInt(), 2);
    delete form;
}

} // namespace
