// The capacities of the registration register on the demo school, driven
// through the widgets from the menu: the tree, the level types, the kind
// boxes, the rights, raising and undoing, full declarations, deleting and
// moving capacities.

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "register/Dlgircapaciteit.h"
#include "register/Frmircapaciteiten.h"
#include "register/Irtypes.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Notifyevents.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>

#include <gtest/gtest.h>

namespace {

// Both this path and the top menu must match in Open; without a match it returns null and the test
// stops.
constexpr auto cMenu = "Inschrijvingsregister|Voorbereidend werk|Capaciteiten";

// The tests work on the screen and then compare three views of a capacity: the node in the tree,
// the row in the database and the rows of its changes. The helpers write these as short texts, so
// one comparison covers several columns at once.
class IRCapaciteitenTest : public TModuleTest
{
protected:
    IRCapaciteitenTest() : TModuleTest("IRCapaciteitenTest") {}

    void SetUp() override
    {
        // The base must be set up before the module is loaded, and gtest does not call it by
        // itself when the method is overridden.
        TModuleTest::SetUp();
        LoadModule("pupilgov");
        // The work date is set before a form is opened. It is separate from the moment that Open
        // passes with SetNu, which the tests vary to get before or after the first registration
        // date.
        Adminprefs::WerkDatum() = QDateTime(QDate(2026, 3, 2), QTime(8, 0));
    }

    // The screen of the menu entry under its institution list, on the
    // list's row of the institution, at the given moment.
    TIRCapaciteitenForm* Open(int isID, const QDateTime& nu = QDateTime(QDate(2026, 4, 1), QTime(9, 0)))
    {
        // The loop has no break, so with several definitions on the same menu path the last one is
        // used.
        TQumoFormDef* def = nullptr;
        for (TQumoFormDef* d : FormManager().FormDefs())
            if (d->MenuPath == S(cMenu) && d->TopMenu == S("Leerlingen"))
                def = d;
        EXPECT_NE(def, nullptr);
        if (!def)
            return nullptr;
        auto* form =
            dynamic_cast<TIRCapaciteitenForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, def->ClassName()));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        // The screen must be opened under the list of institutions; creating the form without its
        // browser would fail here.
        auto* lijst = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(lijst, nullptr);
        EXPECT_EQ(lijst->ClassName(), S("TIRInstellingenForm"));
        // The moment is set before the form is shown and before the institution is chosen, so the
        // first load already applies the rights of that moment. The default, 1 April, lies after
        // the first registration date of both institutions, 12 January and 16 March.
        form->SetNu(nu);
        form->show();
        form->LEInstelling()->SetLookupID(isID);
        return form;
    }

    // The tree as "text" lines, children indented by two blanks.
    static QStringList Boom(const QTreeWidget& tree)
    {
        QStringList lines;
        // A std::function captured by reference lets the lambda call itself for the children. A
        // parent is written before its children, so the list reads like the tree on the screen.
        std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* node, int depth) {
            // Reads the full node text that is stored under a role of the first column, with its
            // parts joined by semicolons, and not the text of the separate columns.
            lines << QString(depth * 2, QLatin1Char(' ')) + node->data(0, Qt::UserRole + 1).toString();
            for (int i = 0; i < node->childCount(); ++i)
                walk(node->child(i), depth + 1);
        };
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            walk(tree.topLevelItem(i), 0);
        return lines;
    }

    // Gives one capacity as "places|indicator|staying|flags|parent", such as 26|6|4|1|1. A
    // capacity at the top has parent 0. An unknown or deleted id gives an empty text, which the
    // deletion test relies on.
    QString Capaciteit(int id)
    {
        return Rows(S("SELECT IRC_AANTAL, IRC_AANTALINDICATOR, IRC_AANTALZITTEND, IRC_FLAGS, "
                      "COALESCE(IRC_BOVENLIGGEND_FK, 0) FROM IRCAPACITEIT WHERE IRC_ID = %1")
                        .arg(id))
            .value(0);
    }

    // Gives the change rows of a capacity, oldest first. A null is written as -9 so that it cannot
    // be taken for the markers -1 and -2 of a lifted or a made full declaration. Each row holds
    // the numbers from before the change.
    QStringList Veranderingen(int id)
    {
        return Rows(S("SELECT IRV_DATUM, COALESCE(IRV_VORIGE, -9), COALESCE(IRV_VORIGEINDICATOR, -9), "
                      "COALESCE(IRV_VORIGEZITTEND, -9), COALESCE(IRV_VORIGEZITTENDINDICATOR, -9) "
                      "FROM IRCAPACITEITSVERANDERING WHERE IRV_CAPACITEIT_FK = %1 ORDER BY IRV_DATUM")
                        .arg(id));
    }
};

// Compares the whole tree of two institutions. Zero and missing numbers are empty parts, so a
// capacity with 180 places and nothing else ends in a row of semicolons.
TEST_F(IRCapaciteitenTest, TheTreeIsBuiltBreadthFirstWithEmptyZeroColumns)
{
    auto* form = Open(2);
    ASSERT_NE(form, nullptr);
    // Children in dataset order under their parent, grandchildren below.
    EXPECT_EQ(Boom(*form->TVCapaciteiten()),
              (QStringList{S("Instelling (SMZ) Sint-Michiels;;;;;;"), S("  Vestigingsplaats (20) Parkwijk;60;;;5;;"),
                           S("  Vestigingsplaats (10) Kerkplein;;;;;;"),
                           S("    Adm groep (006246) Eerste leerjaar A;120;30;90;10;;")}));
    // The columns are the parts of the node text; the first node is selected.
    QTreeWidgetItem* groep = form->NodeVan(6);
    ASSERT_NE(groep, nullptr);
    EXPECT_EQ(groep->text(0), S("Adm groep (006246) Eerste leerjaar A"));
    // The third number is derived: 120 places less 30 for indicator pupils leaves 90.
    EXPECT_EQ(groep->text(3), S("90"));
    // The tree selects its first top node after loading, without a call to SelecteerCapaciteit.
    EXPECT_EQ(form->TVCapaciteiten()->currentItem(), form->NodeVan(5));
    EXPECT_EQ(form->TVCapaciteiten()->headerItem()->text(6), S("# zit n ind"));
    EXPECT_EQ(form->EersteInschrijving(), QDate(2026, 3, 16));
    // Each institution gets a new form, so nothing of the first tree can remain in the second.
    delete form;

    form = Open(1);
    ASSERT_NE(form, nullptr);
    // Here the staying pupils are split too: 26 places less 6 gives 20, and 4 staying pupils less
    // 1 gives 3.
    EXPECT_EQ(Boom(*form->TVCapaciteiten()), (QStringList{S("Instelling (BAZ) De Zonnebloem;180;;;;;"),
                                                          S("  Vestigingsplaats (30) Schoolstraat;26;6;20;4;1;3")}));
    EXPECT_EQ(form->EersteInschrijving(), QDate(2026, 1, 12));
    delete form;
}

// Checks first the choice of types as plain functions and then the same choice in the combo box of
// the screen. Structures without a register of this kind give an empty list.
TEST_F(IRCapaciteitenTest, LevelTypesFollowTheMainStructure)
{
    using namespace Irtypes;
    // Writes the choices as "number=text" joined by commas. The number is the value stored as
    // level type, so the test fixes the number, the text and the order.
    const auto teksten = [](THoofdStructuur hs, bool campus) {
        QStringList t;
        for (const TTypeKeuze& k : TypesVoorHoofdstructuur(hs, campus))
            t << QString::number(k.Type) + S("=") + k.Tekst;
        return t.join(S(","));
    };
    // For a campus the school row changes its text and the row of the location disappears, while
    // the other numbers stay the same: compare hs111 with hs211.
    const struct
    {
        THoofdStructuur Hs;
        bool Campus;
        const char* Types;
    } cases[] = {
        {hs111, false, "0=School,1=Vestigingsplaats,2=Hoofdstructuur,3=Leerjaar,4=Geboortejaar"},
        {hs211, true, "0=Campus,2=Hoofdstructuur,3=Leerjaar,4=Geboortejaar"},
        {hs121, false, "0=School,1=Vestigingsplaats,2=Hoofdstructuur,5=Type buitengewoon onderwijs"},
        {hs221, true, "0=Campus,2=Hoofdstructuur,5=Type buitengewoon onderwijs"},
        {hs311, false, "0=School,1=Vestigingsplaats,7=Administratieve groep,8=Administratieve groep combinatie"},
        {hs312, false, "0=School,1=Vestigingsplaats,7=Administratieve groep,8=Administratieve groep combinatie"},
        {hs321, false,
         "0=School,1=Vestigingsplaats,5=Type buitengewoon onderwijs,6=Pedagogishe eenheid,7=Administratieve groep,"
         "8=Administratieve groep combinatie,9=Opleidingsvorm"},
        {hs313, false, ""},
        {hsOnbekend, false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksten(c.Hs, c.Campus), S(c.Types)) << Admtypes::HSToString(c.Hs).toStdString();
    EXPECT_EQ(UitzonderingsTypes(), (QList<int>{2, 3, 4, 5, 6, 8, 9}));
    EXPECT_EQ(ShortStringCapaciteit(irtcVestigingsplaats), S("Vest. plaats"));
    // MaskType takes off the 128, so a type with that bit still finds its own text.
    EXPECT_EQ(StringCapaciteit(MaskType(128 + irtcAdmGroep)), S("Administratieve groep"));
    // Only -2 and -1 are markers; another number, such as 3, is a real count and reads as a change
    // of the staying pupils.
    EXPECT_EQ(Verklaring(-2), S("Volzet verklaring"));
    EXPECT_EQ(Verklaring(-1), S("Volzet verklaring opheffen"));
    EXPECT_EQ(Verklaring(3), S("Verandering zittenden"));

    // A campus of main structure 211 on the screen.
    Exec(S("UPDATE INSTELLING SET IS_FLAGS = 1 WHERE IS_ID = 1"));
    // Opened after the update, so the form reads the institution as a campus.
    auto* form = Open(1);
    ASSERT_NE(form, nullptr);
    QStringList combo;
    for (int i = 0; i < form->CBTypeNiveau()->count(); ++i)
        combo << form->CBTypeNiveau()->itemText(i);
    // The combo box must give the same four choices as the row for hs211 above.
    EXPECT_EQ(combo, (QStringList{S("Campus"), S("Hoofdstructuur"), S("Leerjaar"), S("Geboortejaar")}));
    EXPECT_TRUE(Boom(*form->TVCapaciteiten()).value(0).startsWith(S("Campus (BAZ) De Zonnebloem;")));
    // Primary education has no full declarations.
    EXPECT_FALSE(form->CBVolzet()->isVisibleTo(form));
    delete form;
}

// The three boxes show one value in IRC_FLAGS: 1 is the register, 2 the full declaration and 0 the
// grouping. Each click must leave exactly one box ticked.
TEST_F(IRCapaciteitenTest, TheKindBoxesAreOneChoice)
{
    // Before the first registration date of Sint-Michiels (16 March).
    auto* form = Open(2, QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    ASSERT_NE(form, nullptr);
    // The school takes in the first year A (DSPCheck1GSO): no full declaration there.
    form->SelecteerCapaciteit(5);
    EXPECT_TRUE(form->CBGroepering()->isChecked());
    EXPECT_FALSE(form->CBVolzet()->isEnabled());
    form->SelecteerCapaciteit(7);
    // Capacity 7 is stored with flag 2, and this is the state from which the steps below start.
    EXPECT_TRUE(form->CBVolzet()->isChecked());
    // The steps build on each other and cannot be reordered. From 2, ticking the register gives 1;
    // clicking it again clears it and gives 0, the grouping; clicking the grouping then gives 2
    // again.
    struct
    {
        QCheckBox* Box;
        int Flags;
        bool Register, Volzet, Groepering;
    } const stappen[] = {
        {form->CBRegister(), 1, true, false, false},
        {form->CBRegister(), 0, false, false, true},   // clearing it ticks the grouping box
        {form->CBGroepering(), 2, false, true, false}, // clearing grouping ticks full declaration
        {form->CBVolzet(), 0, false, false, true},
        {form->CBVolzet(), 2, false, true, false},
        {form->CBGroepering(), 0, false, false, true},
        {form->CBRegister(), 1, true, false, false},
        {form->CBVolzet(), 2, false, true, false},
    };
    for (const auto& stap : stappen) {
        // A click on a disabled box does nothing in Qt, so the step would otherwise fail with a
        // misleading value.
        ASSERT_TRUE(stap.Box->isEnabled()) << stap.Box->objectName().toStdString();
        stap.Box->click();
        // The field changes at the click itself, before anything is saved.
        EXPECT_EQ(form->CDSCapaciteiten()->FieldByName(S("IRC_FLAGS"))->AsInteger(), stap.Flags);
        EXPECT_EQ(form->CBRegister()->isChecked(), stap.Register);
        EXPECT_EQ(form->CBVolzet()->isChecked(), stap.Volzet);
        EXPECT_EQ(form->CBGroepering()->isChecked(), stap.Groepering);
    }
    EXPECT_EQ(form->CDSCapaciteiten()->State(), dsEdit);
    // The steps were made on one row that is still being edited; it is cancelled so that the form
    // is not deleted with an open change.
    form->CDSCapaciteiten()->Cancel();
    delete form;
}

// Tests the right to edit per kind of capacity and moment. A grouping stays open, a register
// closes on the first registration date itself, and a capacity for full declaration closes when it
// is declared full.
TEST_F(IRCapaciteitenTest, EditRightsFollowTheKindAndTheFirstRegistrationDate)
{
    // 6 is 2 for the kind plus 4 for declared full.
    Exec(S("UPDATE IRCAPACITEIT SET IRC_FLAGS = 6 WHERE IRC_ID = 7"));
    // The counterpart of capacity 7: the same kind, with flag 2 and without the 4.
    Exec(S("INSERT INTO IRCAPACITEIT (IRC_ID, IRC_INSTELLING_FK, IRC_SCHOOLJAAR_FK, IRC_BOVENLIGGEND_FK, "
           "IRC_NIVEAUTYPE, IRC_NIVEAU_FK, IRC_AANTAL, IRC_FLAGS) VALUES (9, 2, 2, 5, 1, 102, 40, 2)"));
    const struct
    {
        int Capaciteit;
        QDate Nu;
        bool Bewerkbaar;
    } cases[] = {
        {7, QDate(2026, 3, 1), false}, // declared full
        {9, QDate(2026, 3, 1), true},  // for full declaration, not declared
        {6, QDate(2026, 3, 1), true},  // register, before the first registration date
        {6, QDate(2026, 3, 16), false}, // register, from that date on
        {5, QDate(2026, 4, 1), true},  // grouping
    };
    // A new form is opened for each case, because the moment is passed when the form is opened.
    for (const auto& c : cases) {
        auto* form = Open(2, QDateTime(c.Nu, QTime(9, 0)));
        ASSERT_NE(form, nullptr);
        form->SelecteerCapaciteit(c.Capaciteit);
        // 16 March itself already closes capacity 6, so the border belongs to the closed period.
        EXPECT_EQ(form->CanEdit(), c.Bewerkbaar) << c.Capaciteit << " " << c.Nu.toString().toStdString();
        // Raising is offered once registration began.
        EXPECT_EQ(form->findChild<QPushButton*>(S("BVerhoogCapaciteit"))->isVisibleTo(form),
                  c.Nu >= QDate(2026, 3, 16));
        delete form;
    }
}

// Goes through the dialog twice: first with input that it refuses and a cancel, then with a raise
// that is stored and undone. The numbers go from 26 and 6 to 30 and 8 and back.
TEST_F(IRCapaciteitenTest, RaisingWritesAChangeRowAndUndoRestores)
{
    auto* form = Open(1);
    ASSERT_NE(form, nullptr);
    form->SelecteerCapaciteit(2);
    // A lower number is refused by the dialog, which stays open.
    Modaldialogs::OnModal<TVerhoogCapaciteitDialog>([this](TVerhoogCapaciteitDialog& d) {
        // The dialog starts from the stored capacity: 26 places with 6 for indicator pupils leave
        // 20 for the others.
        EXPECT_EQ(d.EDNieuwTotaal()->text(), S("26"));
        EXPECT_EQ(d.EDNieuwNietIndicator()->text(), S("20"));
        d.EDNieuwTotaal()->setText(S("25"));
        d.findChild<QPushButton*>(S("BWijzigen"))->click();
        // The refusal only shows a message. The dialog stays open, so the same handler can go on
        // with the next input.
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(FDialogs.Last().Text, S("De nieuwe totalen moeten groter zijn dan de oude"));
        d.EDNieuwTotaal()->setText(S("30"));
        // Midnight stands for a time that was not filled in and is refused, although the new total
        // of 30 is high enough.
        d.TETijd()->setTime(QTime(0, 0));
        d.findChild<QPushButton*>(S("BWijzigen"))->click();
        EXPECT_EQ(FDialogs.Last().Text, S("Er moet een tijdstip opgegeven worden"));
        d.reject();
    });
    // The handler must be registered before this line, because the action opens the modal dialog
    // and returns only when it is closed.
    Trigger(form, "AVerhoogCapaciteit");
    // The cancelled dialog has left the row as it was.
    EXPECT_EQ(Capaciteit(2), S("26|6|4|1|1"));

    Modaldialogs::OnModal<TVerhoogCapaciteitDialog>([](TVerhoogCapaciteitDialog& d) {
        d.EDNieuwTotaal()->setText(S("30"));
        d.EDNieuwIndicator()->setText(S("8"));
        // The third number follows the other two at once: 30 less 8 is 22.
        EXPECT_EQ(d.EDNieuwNietIndicator()->text(), S("22"));
        d.TETijd()->setTime(QTime(10, 30));
        d.findChild<QPushButton*>(S("BWijzigen"))->click();
    });
    Trigger(form, "AVerhoogCapaciteit");
    EXPECT_EQ(Capaciteit(2), S("30|8|4|1|1"));
    // The new row keeps the old 26 and 6 and takes its date from the moment of the form and its
    // time from the dialog. The row of February was there before the test.
    EXPECT_EQ(Veranderingen(2), (QStringList{S("2026-02-02T09:00:00.000|24|6|4|1"),
                                             S("2026-04-01T10:30:00.000|26|6|4|1")}));
    // The node in the tree is refreshed without reloading the form.
    EXPECT_EQ(form->NodeVan(2)->text(1), S("30"));

    Trigger(form, "ALaatsteVeranderingOngedaan");
    // Undo copies the numbers of the last change row back to the capacity and removes that row;
    // the older one stays.
    EXPECT_EQ(Capaciteit(2), S("26|6|4|1|1"));
    EXPECT_EQ(Veranderingen(2), (QStringList{S("2026-02-02T09:00:00.000|24|6|4|1")}));
    delete form;
}

// The server refuses more staying pupils in one contingent than its places
// while the other has fewer than its own; the screen completes the text.
TEST_F(IRCapaciteitenTest, TheServerRefusesStayingPupilsBeyondAContingent)
{
    auto* form = Open(1);
    ASSERT_NE(form, nullptr);
    form->SelecteerCapaciteit(2);
    // The fields are set on the dataset itself, so no widget stops the numbers before the server
    // sees them.
    TQumoClientDataSet* caps = form->CDSCapaciteiten();
    ASSERT_TRUE(caps->Locate(S("IRC_ID"), 2));
    caps->Edit();
    // Capacity 2 has 6 indicator places and 20 others. With 8 of 10 staying pupils in the first
    // group, 8 exceeds 6 while the remaining 2 stay under 20, and this is refused.
    caps->FieldByName(S("IRC_AANTALZITTENDINDICATOR"))->SetAsInteger(8);
    caps->FieldByName(S("IRC_AANTALZITTEND"))->SetAsInteger(10);
    Trigger(form, "ABewaren");
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(
        S("Een capaciteit van een contingent mag maar meer zittende leerlingen bevatten")))
        << FDialogs.Last().Text.toStdString();
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("Het aantal zittende leerlingen moet immers")))
        << FDialogs.Last().Text.toStdString();
    // The refused post has written nothing.
    EXPECT_EQ(Capaciteit(2), S("26|6|4|1|1"));
    // Both contingents over their places: accepted.
    caps->FieldByName(S("IRC_AANTALZITTEND"))->SetAsInteger(30);
    // The row is still being edited after the refusal, so it needs no new Edit. Now 8 exceeds 6
    // and 30 less 8 is 22, which exceeds 20 as well.
    Trigger(form, "ABewaren");
    EXPECT_EQ(Capaciteit(2), S("26|6|30|1|1"));
    EXPECT_EQ(Value(S("SELECT IRC_AANTALZITTENDINDICATOR FROM IRCAPACITEIT WHERE IRC_ID = 2")).toInt(), 8);
    // The refusal was expected, so its dialog is taken off the list before the test ends.
    FDialogs.Clear();
    delete form;
}

// A level of type 8 is a combination of administrative groups of the
// institution, looked up and described as such.
TEST_F(IRCapaciteitenTest, ACombinationOfGroupsIsALevel)
{
    auto* form = Open(2);
    ASSERT_NE(form, nullptr);
    form->SelecteerCapaciteit(8);
    Trigger(form, "ANieuw");
    // The node is kept, so that its text can be checked after saving has replaced the placeholder.
    QTreeWidgetItem* nieuw = form->TVCapaciteiten()->currentItem();
    ASSERT_NE(nieuw, nullptr);
    // The item is found by its type number, because its position depends on the main structure.
    form->CBTypeNiveau()->setCurrentIndex(form->CBTypeNiveau()->findData(8));
    // In Qt, setCurrentIndex does not emit activated, which only follows a choice by the user.
    // Without this line the form would not react to the new type and the lookup below would still
    // be that of the old one.
    emit form->CBTypeNiveau()->activated(form->CBTypeNiveau()->currentIndex());
    auto* niveau = form->findChild<TQumoLookupEdit*>(S("LENiveau"));
    ASSERT_NE(niveau->LookupDataSet(), nullptr);
    // The lookup must hold only the combinations of this institution.
    EXPECT_EQ(niveau->LookupDataSet()->RecordCount(), 1);
    niveau->SetLookupID(1);
    Trigger(form, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    // The ids above 8 in this school year can only be the row made here. It reads as type 8,
    // combination 1, under capacity 8.
    EXPECT_EQ(Rows(S("SELECT IRC_NIVEAUTYPE, IRC_NIVEAU_FK, IRC_BOVENLIGGEND_FK FROM IRCAPACITEIT WHERE IRC_ID > 8 "
                     "AND IRC_SCHOOLJAAR_FK = 2")),
              (QStringList{S("8|1|8")}));
    EXPECT_EQ(nieuw->text(0), S("Adm groep combinatie (1AB) Eerste graad A-stroom en B-stroom"));
    delete form;
}

// The exceptional priority periods of a capacity with a register are
// added, changed and removed on their page, only for that capacity.
TEST_F(IRCapaciteitenTest, ExceptionalPriorityPeriodsAreEditedPerCapacity)
{
    auto* form = Open(2);
    ASSERT_NE(form, nullptr);
    // Capacity 6 has a register and already has one period of its own.
    form->SelecteerCapaciteit(6);
    auto* type = form->findChild<QComboBox*>(S("CBTypeVoorrang"));
    ASSERT_NE(type, nullptr);
    QStringList typen;
    for (int i = 0; i < type->count(); ++i)
        typen << type->itemText(i);
    EXPECT_EQ(typen.size(), 7);
    EXPECT_EQ(typen.value(0), S("Kinderen van dezelfde leefentiteit (broers/zussen)"));
    EXPECT_EQ(typen.value(6), S("Nederlandstalige leerlingen"));

    // Starts a new period; the type and the dates filled in below belong to it until it is saved.
    form->findChild<QPushButton*>(S("BNieuweUitzondering"))->click();
    type->setCurrentIndex(1);
    // Emitted by hand, as setCurrentIndex alone does not count as a choice by the user.
    emit type->activated(1);
    auto* van = form->findChild<TQumoDBDateEdit*>(S("EDVanaf"));
    auto* tot = form->findChild<TQumoDBDateEdit*>(S("EDTot"));
    van->SetDate(QDate(2026, 3, 23));
    tot->SetDate(QDate(2026, 3, 25));
    form->findChild<QPushButton*>(S("BBewaarUitzondering"))->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    // The item at index 1 is stored as type 3, so the position in the list is not the type number.
    // The new row also gets the institution and the school year from the screen.
    EXPECT_EQ(Rows(S("SELECT IRP_INSTELLING_FK, IRP_SCHOOLJAAR_FK, IRP_TYPE, IRP_VAN, IRP_TOT FROM IRVOORRANGSPERIODE "
                     "WHERE IRP_CAPACITEIT_FK = 6 ORDER BY IRP_ID")),
              (QStringList{S("2|2|6|2026-03-16|2026-03-27"), S("2|2|3|2026-03-23|2026-03-25")}));
    // Another capacity shows none of them.
    form->SelecteerCapaciteit(7);
    EXPECT_EQ(form->findChild<TQumoDBgrid*>(S("GRUitzonderingen"))->DataSource()->DataSet()->RecordCount(), 0);
    // Returns to the capacity with two periods, so that one can be removed.
    form->SelecteerCapaciteit(6);
    form->findChild<QPushButton*>(S("BVerwijderUitzondering"))->click();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM IRVOORRANGSPERIODE WHERE IRP_CAPACITEIT_FK = 6")).toInt(), 1);
    // The periods of the whole institution stay out of reach.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM IRVOORRANGSPERIODE WHERE IRP_INSTELLING_FK = 2 AND IRP_SCHOOLJAAR_FK = 2"))
                  .toInt(),
              2);
    EXPECT_EQ(FDialogs.Verify(), "");
    delete form;
}

// The full-declaration page shows its own columns: the kind of change and
// the numbers, empty on the rows that mark a declaration or its lifting.
TEST_F(IRCapaciteitenTest, TheFullDeclarationPageShowsItsOwnColumns)
{
    // Both rows hold numbers. They differ in the last column: null for an ordinary change and -2
    // for a declaration. They are inserted before the form opens and reads them.
    Exec(S("INSERT INTO IRCAPACITEITSVERANDERING (IRV_ID, IRV_CAPACITEIT_FK, IRV_DATUM, IRV_VORIGE, "
           "IRV_VORIGEZITTEND, IRV_VORIGEZITTENDINDICATOR) VALUES "
           "(11, 7, '2026-03-01T09:00:00.000', 50, 4, NULL), (12, 7, '2026-03-02T09:00:00.000', 60, 5, -2)"));
    auto* form = Open(2);
    ASSERT_NE(form, nullptr);
    form->SelecteerCapaciteit(7);
    auto* volzet = form->findChild<TQumoDBgrid*>(S("GRVolzetVeranderingen"));
    auto* gewoon = form->findChild<TQumoDBgrid*>(S("GRVeranderingen"));
    ASSERT_NE(volzet, nullptr);
    ASSERT_NE(gewoon, nullptr);
    EXPECT_EQ(volzet->VisibleColumns(),
              (QStringList{S("IRV_DATUM"), S("Verklaring"), S("IRV_VolzetAantal"), S("IRV_VolzetZittenden")}));
    // The two pages show the same kind of rows in their own grids, and a column meant for one must
    // not appear in the other.
    EXPECT_FALSE(gewoon->VisibleColumns().contains(S("Verklaring")));
    EXPECT_TRUE(gewoon->VisibleColumns().contains(S("IRV_VORIGEINDICATOR")));
    TDataSet* rijen = volzet->DataSource()->DataSet();
    ASSERT_EQ(rijen->RecordCount(), 2);
    rijen->First();
    EXPECT_EQ(rijen->FieldByName(S("Verklaring"))->AsString(), S("Verandering zittenden"));
    EXPECT_EQ(rijen->FieldByName(S("IRV_VolzetAantal"))->AsInteger(), 50);
    EXPECT_EQ(rijen->FieldByName(S("IRV_VolzetZittenden"))->AsInteger(), 4);
    rijen->Next();
    EXPECT_EQ(rijen->FieldByName(S("Verklaring"))->AsString(), S("Volzet verklaring"));
    // The row stores 60 and 5, but its marker -2 makes it a declaration, so both numbers are shown
    // empty.
    EXPECT_TRUE(rijen->FieldByName(S("IRV_VolzetAantal"))->IsNull());
    EXPECT_TRUE(rijen->FieldByName(S("IRV_VolzetZittenden"))->IsNull());
    delete form;
}

// Follows the flags of capacity 7 through the whole cycle: 2, 6 when declared full, 2 when lifted,
// 6 after one undo and 2 after the second. The places go from 60 to 25 and return only with the
// last undo.
TEST_F(IRCapaciteitenTest, FullDeclarationLiftingAndUndo)
{
    auto* form = Open(2);
    ASSERT_NE(form, nullptr);
    form->SelecteerCapaciteit(7);
    // There is nothing to lift while the capacity is not declared full.
    EXPECT_FALSE(Enabled(form, "AVolzetOpheffen"));
    Modaldialogs::OnModal<TVolzetVerklaringDialog>([](TVolzetVerklaringDialog& d) {
        EXPECT_EQ(d.windowTitle(), S("Volzet verklaring"));
        EXPECT_EQ(d.Titel(), S("Volzet verklaring voor"));
        // The path in the dialog starts at the institution and indents the level below it.
        EXPECT_EQ(d.findChild<QLabel*>(S("LPad"))->text(),
                  S("Instelling (SMZ) Sint-Michiels\n      Vestigingsplaats (20) Parkwijk"));
        d.TETijd()->setTime(QTime(11, 0));
        d.findChild<QPushButton*>(S("BOK"))->click();
    });
    Trigger(form, "AVolzetVerklaren");
    // 20 registered and 5 staying pupils.
    EXPECT_EQ(Capaciteit(7), S("25|0|5|6|5"));
    // The row keeps the 60 places for the undo. The -9 is a null for the indicator places, and -2
    // marks the declaration.
    EXPECT_EQ(Veranderingen(7), (QStringList{S("2026-04-01T11:00:00.000|60|-9|5|-2")}));
    EXPECT_EQ(form->findChild<QPushButton*>(S("BVolzet"))->text(), S("Volzet verklaring opheffen"));
    EXPECT_FALSE(form->CanEdit());

    Modaldialogs::OnModal<TVolzetVerklaringDialog>([](TVolzetVerklaringDialog& d) {
        EXPECT_EQ(d.windowTitle(), S("Volzet verklaring opheffen"));
        d.TETijd()->setTime(QTime(12, 0));
        d.findChild<QPushButton*>(S("BOK"))->click();
    });
    Trigger(form, "AVolzetOpheffen");
    // Lifting takes off the 4 and leaves the places at 25; it does not bring the 60 back.
    EXPECT_EQ(Capaciteit(7), S("25|0|5|2|5"));
    EXPECT_EQ(Veranderingen(7).value(1), S("2026-04-01T12:00:00.000|25|-9|5|-1"));

    // Undoing toggles the full bit whatever the row's marker.
    Trigger(form, "ALaatsteVeranderingOngedaan");
    EXPECT_EQ(Capaciteit(7), S("25|0|5|6|5"));
    Trigger(form, "ALaatsteVeranderingOngedaan");
    // This undo uses the first row: the 60 places return and the flags go from 6 to 2.
    EXPECT_EQ(Capaciteit(7), S("60|0|5|2|5"));
    EXPECT_TRUE(Veranderingen(7).isEmpty());
    delete form;
}

TEST_F(IRCapaciteitenTest, DeletingAsksAndRefusesCapacitiesWithChildren)
{
    auto* form = Open(2);
    ASSERT_NE(form, nullptr);
    form->SelecteerCapaciteit(5);
    // Capacity 5 has capacities below it, which would lose their parent.
    EXPECT_FALSE(form->CanDelete());

    form->SelecteerCapaciteit(6);
    // The answer and a part of the expected text are set before the action, because the question
    // appears during Trigger. It must name the periods that would be deleted too. With mrNo the
    // capacity stays.
    FDialogs.ExpectQuestion(mrNo, S("met volgende uitzonderlijke voorrangsperiodes: \r\n  Indicator en "
                                    "niet-indicator leerlingen, 16/03/2026-27/03/2026\nAls je"));
    Trigger(form, "AVerwijderen");
    EXPECT_FALSE(Capaciteit(6).isEmpty());

    form->SelecteerCapaciteit(7);
    FDialogs.ExpectQuestion(mrYes, S("De geselecteerde capaciteit wordt verwijderd. Doorgaan?"));
    Trigger(form, "AVerwijderen");
    EXPECT_TRUE(Capaciteit(7).isEmpty());
    EXPECT_EQ(form->NodeVan(7), nullptr);
    // Capacity 5 had two children, 7 and 8, and only 8 is left.
    EXPECT_EQ(form->NodeVan(5)->childCount(), 1);
    delete form;
}

// Each move is read back from the database without a save action in between. The last argument
// chooses between placing the capacity under the target and placing it beside the target, with the
// same parent.
TEST_F(IRCapaciteitenTest, MovingPostsTheNewParentAtOnce)
{
    auto* form = Open(2);
    ASSERT_NE(form, nullptr);
    form->MoveCapaciteit(7, 6, false);
    // The fifth part of the text is the parent.
    EXPECT_EQ(Capaciteit(7).section(QLatin1Char('|'), 4), S("6"));
    EXPECT_EQ(form->NodeVan(7)->parent(), form->NodeVan(6));
    // With Ctrl: beside the target.
    form->MoveCapaciteit(7, 6, true);
    // Capacity 6 lies under 8, so a place beside it is also under 8.
    EXPECT_EQ(Capaciteit(7).section(QLatin1Char('|'), 4), S("8"));
    EXPECT_EQ(form->NodeVan(7)->parent(), form->NodeVan(8));
    form->MoveCapaciteit(7, 5, true);
    // Capacity 5 is at the top, so beside it there is no parent: the column is null and reads as
    // 0.
    EXPECT_EQ(Capaciteit(7).section(QLatin1Char('|'), 4), S("0"));
    EXPECT_EQ(form->NodeVan(7)->parent(), nullptr);
    // Never onto one of its own descendants.
    form->MoveCapaciteit(5, 6, false);
    // 6 lies below 5 by way of 8. The move would close a circle and cut the branch off from the
    // top, so it is ignored and the parent stays 0.
    EXPECT_EQ(Capaciteit(5).section(QLatin1Char('|'), 4), S("0"));
    delete form;
}

// No number is filled in, and the row must still hold zeros and not nulls. Only the type and the
// level are chosen.
TEST_F(IRCapaciteitenTest, ANewCapacityWithNoPlacesIsStoredWithZero)
{
    auto* form = Open(2);
    ASSERT_NE(form, nullptr);
    form->SelecteerCapaciteit(5);
    Trigger(form, "ANieuw");
    QTreeWidgetItem* nieuw = form->TVCapaciteiten()->currentItem();
    ASSERT_NE(nieuw, nullptr);
    EXPECT_EQ(nieuw->text(0), S("<nieuwe capaciteit>"));
    EXPECT_EQ(nieuw->parent(), form->NodeVan(5));
    // A new capacity starts as a grouping, which is why the flags below are 0.
    EXPECT_TRUE(form->CBGroepering()->isChecked());
    form->CBTypeNiveau()->setCurrentIndex(form->CBTypeNiveau()->findData(7));
    emit form->CBTypeNiveau()->activated(form->CBTypeNiveau()->currentIndex());
    form->findChild<TQumoLookupEdit*>(S("LENiveau"))->SetLookupID(9711);
    Trigger(form, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    const QStringList rijen = Rows(S("SELECT IRC_AANTAL, IRC_AANTALINDICATOR, IRC_FLAGS, IRC_BOVENLIGGEND_FK, "
                                     "IRC_NIVEAUTYPE, IRC_NIVEAU_FK FROM IRCAPACITEIT WHERE IRC_ID > 8 "
                                     "AND IRC_SCHOOLJAAR_FK = 2"));
    // Zero places, zero for indicator pupils, no flags, under capacity 5, with the chosen type 7
    // and group 9711.
    EXPECT_EQ(rijen, (QStringList{S("0|0|0|5|7|9711")}));
    // After saving, the placeholder text gives way to the description of the chosen group.
    EXPECT_EQ(nieuw->text(0), S("Adm groep (006246) Eerste leerjaar A"));
    delete form;
}

} // namespace

namespace {

// Changes the tables behind the back of the open form and checks when it reads them again: not
// after an event that carries its own class name, but after one from another screen.
TEST_F(IRCapaciteitenTest, ChangesOfAnotherScreenReopenTheData)
{
    auto* form = Open(2);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->EersteInschrijving(), QDate(2026, 3, 16));
    // A period that starts on 2 February, earlier than the present first date of 16 March, so a
    // reload shows in EersteInschrijving.
    Exec(S("INSERT INTO IRVOORRANGSPERIODE (IRP_ID, IRP_INSTELLING_FK, IRP_SCHOOLJAAR_FK, IRP_TYPE, IRP_VAN, IRP_TOT) "
           "VALUES (90, 2, 2, 2, '2026-02-02', '2026-02-13')"));
    Exec(S("UPDATE IRCAPACITEIT SET IRC_AANTAL = 130 WHERE IRC_ID = 6"));
    // Its own class is ignored.
    Notifyevents::SendNotifyEvent(Irtypes::EventGegevensGewijzigd, S("TIRCapaciteitenForm"), S("DSPIRCapaciteiten"));
    // The tree still shows the old number although the table already holds 130, so this event
    // caused no reload.
    EXPECT_EQ(form->NodeVan(6)->text(1), S("120"));
    Notifyevents::SendNotifyEvent(Irtypes::EventGegevensGewijzigd, S("TIRVoorrangsperiodesForm"),
                                  S("DSPIRvoorrangsperiodes"));
    EXPECT_EQ(form->EersteInschrijving(), QDate(2026, 2, 2));
    EXPECT_EQ(form->NodeVan(6)->text(1), S("130"));
    delete form;
}

// Covers where a new capacity goes. After selecting an existing one it becomes its child; directly
// after saving a new one it becomes the sibling of that one, so a row of equals can be entered in
// succession.
TEST_F(IRCapaciteitenTest, SuccessiveNewCapacitiesBecomeSiblingsAndCancelRemovesTheNode)
{
    auto* form = Open(2);
    ASSERT_NE(form, nullptr);
    form->SelecteerCapaciteit(5);
    Trigger(form, "ANieuw");
    // The tree is locked while a new capacity is open, so the selection cannot move away from the
    // unsaved node.
    EXPECT_FALSE(form->TVCapaciteiten()->isEnabled());
    Trigger(form, "AAnnuleren");
    EXPECT_TRUE(form->TVCapaciteiten()->isEnabled());
    // The two children are 7 and 8; the node of the cancelled capacity is gone.
    EXPECT_EQ(form->NodeVan(5)->childCount(), 2);

    form->SelecteerCapaciteit(5);
    Trigger(form, "ANieuw");
    form->CBTypeNiveau()->setCurrentIndex(form->CBTypeNiveau()->findData(1));
    emit form->CBTypeNiveau()->activated(form->CBTypeNiveau()->currentIndex());
    form->findChild<TQumoLookupEdit*>(S("LENiveau"))->SetLookupID(102);
    Trigger(form, "ABewaren");
    // The new capacity is selected; the next one goes beside it.
    Trigger(form, "ANieuw");
    // The parent is 5 again and not the capacity just saved.
    EXPECT_EQ(form->TVCapaciteiten()->currentItem()->parent(), form->NodeVan(5));
    Trigger(form, "AAnnuleren");
    // The two old children and the one that was saved; the cancelled one has left no node.
    EXPECT_EQ(form->NodeVan(5)->childCount(), 3);
    EXPECT_EQ(Rows(S("SELECT IRC_BOVENLIGGEND_FK, IRC_NIVEAUTYPE, IRC_NIVEAU_FK FROM IRCAPACITEIT WHERE IRC_ID > 8 "
                     "AND IRC_SCHOOLJAAR_FK = 2")),
              (QStringList{S("5|1|102")}));
    delete form;
}

// Exports the report to a file and reads its text back. The expected descriptions are those of the
// tree, so the report must describe the levels in the same way.
TEST_F(IRCapaciteitenTest, TheCapacitiesPrintWithTheirDescriptions)
{
    auto* form = Open(2);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->AllowsPrint());
    // Written in the fixture's own configuration directory.
    const QString pdf = FConfig.path() + S("/capaciteiten.pdf");
    form->ReportExport(S("Capaciteiten"), S("PDF"), pdf, false);
    const QString text = Pdftext::Text(pdf);
    EXPECT_TRUE(text.contains(S("Capaciteiten inschrijvingsregister"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Instelling (SMZ) Sint-Michiels"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Adm groep (006246) Eerste leerjaar A"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Vestigingsplaats (20) Parkwijk"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("120"))) << text.toStdString();
    delete form;
}

} // namespace
