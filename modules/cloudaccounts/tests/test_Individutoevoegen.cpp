// Adding staff members of the demo tenant to its groups and removing them,
// opened from the menu over the tenant overview: the three steps and what
// each needs, the overview of every chosen pair, job 464's rows on the
// server, and the group list's state and kind filter.

#include "Frmo365individutoevoegen.h"
#include "Tenantpeertest.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "widgets/Dbgrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Walks through the form's three steps: tick staff, tick groups, then process the overview of
// every combination. Each step opens only when the one before it has a selection, so the tests
// must tick rows before they click on. Processing is checked in OFFICEGROEPDET, which holds the
// members, and in OFFICEGROEPSYNC, which marks the groups still to be synchronised. The last test
// calls job 464 directly to see its refusals.
class IndividuToevoegenTest : public TTenantPeerTest
{
protected:
    IndividuToevoegenTest() : TTenantPeerTest("IndividuToevoegenTest") {}

    // The accounts go in before the form opens, so that its first load already sees them. Id 950
    // returns later in the member rows: "1|950" is Bart in group 1.
    TO365IndividuToevoegenForm* Open()
    {
        // A second staff member with a created account, and one whose
        // account is still planned (not offered).
        Exec(S("INSERT INTO OFFICEID (OFF_ID, OFF_SOURCE_FK, OFF_TYPE, OFF_OFFICECOMMENTITEIT_FK, OFF_USERNAME, "
               "OFF_DOMAIN, OFF_STATUSOBJECT, OFF_FLAGS) VALUES (950, 2, 1, 4, 'bart.dewilde', 'zonnedal.be', 7, 0), "
               "(951, 3, 1, 4, 'sofie.martens', 'zonnedal.be', 1, 0)"));
        LoadModule("cloudaccounts");
        return OpenFromMenu<TO365IndividuToevoegenForm>();
    }

    // Returns the values in dataset order, after any filter, and leaves the cursor at the end.
    static QStringList Column(TDataSet* ds, const char* field)
    {
        QStringList values;
        for (ds->First(); !ds->Eof(); ds->Next())
            values << ds->FieldByName(S(field))->AsString();
        return values;
    }

    // Ticks the rows that the grid's model holds at that moment; records kept out by a filter
    // aren't touched.
    static void CheckAll(TQumoDBgrid* grid)
    {
        for (int row = 0; row < grid->Model().rowCount(); ++row)
            grid->Model().SetRowChecked(row, true);
    }

    // Reports a wrong name but still returns the null pointer, and callers use the result
    // directly. The name and the widget type must therefore match the form exactly.
    template <typename T>
    static T* Find(QWidget* form, const char* name)
    {
        auto* widget = form->findChild<T*>(S(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
};

TEST_F(IndividuToevoegenTest, TwoStaffMembersAndThreeGroupsGiveSixPairsThatJob464Adds)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Column(form->CDSPersoneel(), "PS_NAAM"), (QStringList{S("De Wilde"), S("Van Acker")}))
        << "only created accounts (or a failed update), by name";
    auto* pages = Find<QTabWidget>(form, "PCStappen");
    // Both ways forward are closed while nothing is ticked: the button and the tab of the second
    // step.
    EXPECT_FALSE(Find<QPushButton>(form, "BNaarGroepen")->isEnabled());
    EXPECT_FALSE(pages->isTabEnabled(1));

    CheckAll(Find<TQumoDBgrid>(form, "GRPersoneel"));
    ASSERT_TRUE(Find<QPushButton>(form, "BNaarGroepen")->isEnabled());
    Find<QPushButton>(form, "BNaarGroepen")->click();
    EXPECT_EQ(pages->currentIndex(), 1);
    // The filter is on from the first open: created groups (or a failed
    // update) only.
    EXPECT_EQ(Column(form->CDSGroepen(), "OGR_OMSCHRIJVING"),
              (QStringList{S("Leerkrachten Zonnedal"), S("Ouders klas 1A"), S("Personeel Zonnedal")}));
    EXPECT_FALSE(Find<QPushButton>(form, "BNaarOverzicht")->isEnabled());
    // Selects the groups that the filter shows, here three of the five.
    Find<QPushButton>(form, "BSelectieAlles")->click();
    ASSERT_TRUE(Find<QPushButton>(form, "BNaarOverzicht")->isEnabled());
    EXPECT_TRUE(form->GekozenGroepen().IsEmpty()) << "the id lists are filled on the overview only";
    EXPECT_FALSE(Find<QPushButton>(form, "BVerwerken")->isEnabled());

    Find<QPushButton>(form, "BNaarOverzicht")->click();
    EXPECT_EQ(pages->currentIndex(), 2);
    TDataSet* overzicht = form->Overzicht();
    // Two people times three groups gives six pairs. The counts below check the spread: each
    // person appears with three groups and each group with two people.
    EXPECT_EQ(overzicht->RecordCount(), 6);
    EXPECT_EQ(Column(overzicht, "Userprincipalname").count(S("bart.dewilde@zonnedal.be")), 3);
    EXPECT_EQ(Column(overzicht, "Groep").count(S("Ouders klas 1A")), 2);
    // Six pairs are ready, but adding or removing must be chosen first, as neither radio button is
    // a default.
    EXPECT_FALSE(Find<QPushButton>(form, "BVerwerken")->isEnabled()) << "no choice made yet";

    Find<QRadioButton>(form, "RBToevoegen")->click();
    ASSERT_TRUE(Find<QPushButton>(form, "BVerwerken")->isEnabled());
    Find<QPushButton>(form, "BVerwerken")->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Leden zijn toegevoegd aan de groepen")});
    // Katrien was in the teachers' group already: no second row.
    EXPECT_EQ(Rows(S("SELECT OGRD_OFFICEGROEP_FK, OGRD_SOURCE_FK FROM OFFICEGROEPDET WHERE OGRD_DETAILTYPE = 5 "
                     "ORDER BY OGRD_OFFICEGROEP_FK, OGRD_SOURCE_FK")),
              (QStringList{S("1|3"), S("1|950"), S("2|3"), S("2|950"), S("3|3"), S("3|950")}));
    // One open row for each group and not for each pair: six pairs leave three groups to
    // synchronise.
    EXPECT_EQ(Rows(S("SELECT OGS_OFFICEGROEP_FK FROM OFFICEGROEPSYNC WHERE OGS_VERWERKTOP IS NULL "
                     "ORDER BY OGS_OFFICEGROEP_FK")),
              (QStringList{S("1"), S("2"), S("3")}));
    // Started over.
    EXPECT_EQ(pages->currentIndex(), 0);
    // The form starts over after processing, so the same selection can't be processed twice by
    // another click.
    EXPECT_TRUE(form->GekozenPersoneel().IsEmpty());
    EXPECT_FALSE(Find<QPushButton>(form, "BNaarGroepen")->isEnabled());
    EXPECT_EQ(Find<QRadioButton>(form, "RBToevoegen")->isChecked(), false);
}

TEST_F(IndividuToevoegenTest, RemovingTakesOnlyTheChosenPairsAway)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    auto* personeel = Find<TQumoDBgrid>(form, "GRPersoneel");
    ASSERT_TRUE(form->CDSPersoneel()->Locate(S("OFF_ID"), 3));
    // SetRowChecked goes by row number, not by the cursor, so the Locate above only proves that
    // the account is in the list. By name De Wilde is row 0 and Van Acker row 1.
    personeel->Model().SetRowChecked(1, true); // Van Acker, second by name
    Find<QPushButton>(form, "BNaarGroepen")->click();
    auto* groepen = Find<TQumoDBgrid>(form, "GRGroepen");
    groepen->Model().SetRowChecked(0, true); // Leerkrachten Zonnedal
    Find<QPushButton>(form, "BNaarOverzicht")->click();
    EXPECT_EQ(Column(form->Overzicht(), "Userprincipalname"), QStringList{S("katrien.vanacker@zonnedal.be")});
    EXPECT_EQ(Column(form->Overzicht(), "Groep"), QStringList{S("Leerkrachten Zonnedal")});
    Find<QRadioButton>(form, "RBVerwijderen")->click();
    Find<QPushButton>(form, "BVerwerken")->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Leden zijn verwijderd uit de groepen")});
    // The columns are joined by bars: "2|0|1" is group 2, detail type 0, source 1. Katrien's row
    // in group 1 is gone and nothing else was touched.
    EXPECT_EQ(Rows(S("SELECT OGRD_OFFICEGROEP_FK, OGRD_DETAILTYPE, OGRD_SOURCE_FK FROM OFFICEGROEPDET ORDER BY OGRD_ID")),
              QStringList{S("2|0|1")})
        << "the parents' class stays";
    // Group 2 wasn't chosen, so only group 1 is marked for synchronisation.
    EXPECT_EQ(Rows(S("SELECT OGS_OFFICEGROEP_FK FROM OFFICEGROEPSYNC")), QStringList{S("1")});
}

TEST_F(IndividuToevoegenTest, TheGroupFilterTakesStateAndKindUntilTheSelectionIsInitialised)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* groepen = form->CDSGroepen();
    EXPECT_EQ(groepen->RecordCount(), 3);
    auto* type = Find<QComboBox>(form, "CBTypeGroep");
    ASSERT_EQ(type->count(), 26) << "an empty choice and the 25 kinds";
    // The empty choice takes index 0, so kind 19 is found at index 20.
    type->setCurrentIndex(19 + 1); // "Instelling personeel (Beveiligingsgroep)"
    EXPECT_EQ(Column(groepen, "OGR_OMSCHRIJVING"), QStringList{S("Personeel Zonnedal")});
    type->setCurrentIndex(0);
    // Three descriptions contain "klas". The security group of 1A failed at creation and the 2B
    // group is only planned, so the state filter, still on, leaves one.
    Find<QLineEdit>(form, "EDFilterGroepen")->setText(S("klas"));
    EXPECT_EQ(Column(groepen, "OGR_OMSCHRIJVING"), QStringList{S("Ouders klas 1A")})
        << "the planned class 2B group stays out";

    // Initialising is done from the overview.
    CheckAll(Find<TQumoDBgrid>(form, "GRPersoneel"));
    Find<QPushButton>(form, "BNaarGroepen")->click();
    Find<QPushButton>(form, "BSelectieAlles")->click();
    Find<QPushButton>(form, "BNaarOverzicht")->click();
    // The text filter is still on: "select all" took one group, and with two people that makes two
    // pairs.
    EXPECT_EQ(form->Overzicht()->RecordCount(), 2);
    Find<QPushButton>(form, "BSelectieInitialiseren")->click();
    EXPECT_EQ(Find<QTabWidget>(form, "PCStappen")->currentIndex(), 0);
    EXPECT_TRUE(form->Overzicht()->IsEmpty());
    EXPECT_TRUE(Find<QLineEdit>(form, "EDFilterGroepen")->text().isEmpty());
    // All five groups are back, in order of description, so initialising has also switched off the
    // state filter that was on when the form opened.
    EXPECT_EQ(Column(groepen, "StatusObject"),
              (QStringList{S("Creatie mislukt"), S("Creatie ok"), S("Creatie gepland"), S("Creatie ok"),
                           S("Update mislukt")}))
        << "every state after initialising";
    type->setCurrentIndex(5 + 1); // "Klas leerlingen (Office groep)"
    EXPECT_TRUE(groepen->IsEmpty()) << "a kind switches the filter on again: the 2B group is only planned";
}

TEST_F(IndividuToevoegenTest, Job464RefusesAnUnknownGroupAndABadIdList)
{
    // Called for what it sets up, the accounts and the loaded module; the form itself isn't used.
    Open();
    struct TGeval
    {
        QVariantList Data;
        const char* Fout;
    };
    // The second value lists the groups and the third the staff accounts, with ";" between ids.
    // The first case has a well-formed id that doesn't exist, the second a list in which "x" is no
    // number.
    for (const TGeval& c : {TGeval{{0, S("77"), S("3"), S(""), S(""), S(""), S(""), S(""), S(""), S("")},
                                   "Office 365 groep 77 niet gevonden"},
                            TGeval{{0, S("1"), S("3;x"), S(""), S(""), S(""), S(""), S(""), S(""), S("")},
                                   "Serverjob 464: '3;x' is geen lijst van id's"}}) {
        SCOPED_TRACE(c.Fout);
        // Caught by hand because the exact message is compared. Reaching ADD_FAILURE means that
        // the job accepted the values.
        try {
            Serverjobs::ExecuteJob(*FServer.Connection(), 464, -1, c.Data);
            ADD_FAILURE() << "accepted";
        } catch (const EQumoError& e) {
            EXPECT_EQ(e.Message(), S(c.Fout));
        }
    }
    // The two members from the start are still the only rows after both refusals.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM OFFICEGROEPDET")).toInt(), 2);
}

} // namespace
