// The pupil group of a line composed in its dialog, driven through its
// widgets on the demo school's simulation of Sint-Michiels.

#include "model/Dmlesverdelingsimulatie.h"
#include "simulation/Frmlesverdelinggroepen.h"

#include "Moduletest.h"
#include "Regtimetabling.h"
#include "comn/Idlist.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "types/Admtypescodes.h"
#include "widgets/Treelist.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <memory>

// Drives the pupil-group dialog of a teaching-load line as a user would: nodes are picked in the
// structure tree or the lesson-group tree, buttons are clicked, and the resulting type, id and
// description are read back from the form. The fixture loads one simulation into a data module,
// and Open builds a form that borrows that module and two id lists. Helpers flatten the trees to
// "type:code" strings, so an expected tree fits in one list. Answers to questions are queued in
// FDialogs before the click that asks them. A test that opens a second form first deletes the old
// one and clears FForm.
class LesverdelingGroepenTest : public TModuleTest
{
protected:
    LesverdelingGroepenTest() : TModuleTest("LesverdelingGroepenTest") {}

    // The order matters: the simulation id has to be set before GetLesVerdelingData, which takes
    // no argument and works on the id the module holds.
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule(Regtimetabling::ModuleName);
        FModule = std::make_unique<TdmLesVerdeling>();
        FModule->InitDataModule(FDM.get());
        FModule->SetLTID(1);
        FModule->GetLesVerdelingData();
        FModule->OpenLookups(1);
    }

    void TearDown() override
    {
        // The form goes before the module, because it holds a plain pointer to it and touches the
        // module's datasets when it closes. Deleting a null FForm does nothing, which is why tests
        // that delete the form themselves reset the pointer.
        delete FForm;
        FModule.reset();
        TModuleTest::TearDown();
    }

    // The dialog as a simulation screen opens it, for a line of institution 2.
    TLesVerdelingGroepForm& Open(TMijnGroepType type = TMijnGroepType::mgtKlas, int groep = -1, int personeel = -1)
    {
        FForm = dynamic_cast<TLesVerdelingGroepForm*>(
            FormManager().CreateForm(nullptr, S("TLesVerdelingGroepForm")));
        EXPECT_NE(FForm, nullptr);
        // Institution, module, type and pointer are set ahead of Init, so that the dialog starts
        // on the line's present group; the two lists and the staff member follow it. With the
        // defaults the line has no group yet (-1) and no staff member to check.
        FForm->SetInstellingID(2);
        FForm->SetSimulatieModule(FModule.get());
        FForm->SetGroepType(type);
        FForm->SetGroepPointer(groep);
        FForm->Init();
        // The form gets the addresses of the fixture's own lists, so a test can still read them
        // after the form is deleted.
        FForm->SetInstellingen(&FInstellingen);
        FForm->SetKlassen(&FKlassen);
        FForm->SetPersoneelID(personeel);
        FForm->show();
        return *FForm;
    }

    // The selection.
    QTreeWidget* Boom(const char* naam) const { return FForm->findChild<QTreeWidget*>(S(naam)); }
    // A choice tree and its nodes.
    TQumoTreeList* Keuze(const char* naam) const { return FForm->findChild<TQumoTreeList*>(S(naam)); }
    QStandardItemModel* Model(const char* naam) const
    {
        // The cast holds as long as the tree shows a QStandardItemModel directly, without a proxy
        // model in between.
        return static_cast<QStandardItemModel*>(Keuze(naam)->model());
    }
    // The node at a path of rows from the roots.
    QModelIndex Knoop(const char* naam, std::initializer_list<int> pad) const
    {
        // An invalid index stands for the root, so the first row is looked up among the roots and
        // each next one below the node just found. On simulation 1 the path {0, 0, 0} runs from
        // location 10 through class 1A to class group 1A.
        QModelIndex index;
        for (int rij : pad)
            index = Model(naam)->index(rij, 0, index);
        return index;
    }

    // Focuses the node with that code in the tree of the page and clicks add.
    void VoegToe(const char* boom, const QString& code)
    {
        TQumoTreeList* tree = Keuze(boom);
        // The button adds from the page that is in front, so the page of the tree has to be
        // current before the click.
        FForm->findChild<QTabWidget*>(S("PCKeuze"))->setCurrentWidget(tree);
        QModelIndex gevonden;
        Loop(tree, QModelIndex(), [&](const QModelIndex& index) {
            const bool wortel = !index.parent().isValid();
            // The first hit in tree order wins, since the walk itself cannot be stopped. "1A"
            // therefore gives the class and not the class group of the same code below it. Roots
            // are also matched on column 3, because a lesson group has no code and is found by its
            // description, such as "2A talen".
            if (!gevonden.isValid() && (Tekst(index, 2) == code || (wortel && Tekst(index, 3) == code)))
                gevonden = index;
        });
        // A failed assertion leaves only this helper, before the click; the calling test carries
        // on.
        ASSERT_TRUE(gevonden.isValid()) << code.toStdString();
        tree->setCurrentIndex(gevonden);
        Klik("BToevoegen");
    }

    // A click on a disabled button has no effect in Qt, so the state of a button counts here as it
    // does for a user.
    void Klik(const char* knop) { FForm->findChild<QPushButton*>(S(knop))->click(); }

    // Any column of the row will do as the starting point, and an invalid index yields an empty
    // string.
    static QString Tekst(const QModelIndex& index, int kolom) { return index.siblingAtColumn(kolom).data().toString(); }

    // Every node in the tree's order; with zichtbaar only those not hidden.
    template <class F>
    static void Loop(TQumoTreeList* tree, const QModelIndex& ouder, F&& doe, bool zichtbaar = false)
    {
        for (int rij = 0; rij < tree->model()->rowCount(ouder); ++rij) {
            // Skipping a hidden row also skips everything below it. Only hidden rows count:
            // children of a node that is merely collapsed are still visited.
            if (zichtbaar && tree->isRowHidden(rij, ouder))
                continue;
            const QModelIndex index = tree->model()->index(rij, 0, ouder);
            doe(index);
            // The callable is passed on as the same object, so what it collects is kept across all
            // levels.
            Loop(tree, index, doe, zichtbaar);
        }
    }

    static QStringList Codes(TQumoTreeList* tree, bool zichtbaar = false)
    {
        QStringList codes;
        Loop(
            tree, QModelIndex(),
            [&codes](const QModelIndex& index) { codes << Tekst(index, 0) + S(":") + Tekst(index, 2); }, zichtbaar);
        return codes;
    }

    static QStringList Codes(QTreeWidget* tree)
    {
        QStringList codes;
        // The iterator walks the items depth first, the same order Loop uses for the choice trees.
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            codes << (*it)->text(0) + S(":") + (*it)->text(2);
        return codes;
    }

    // Owned here and only lent to the form.
    std::unique_ptr<TdmLesVerdeling> FModule;
    TLesVerdelingGroepForm* FForm = nullptr;
    TIDList FInstellingen, FKlassen;
};

TEST_F(LesverdelingGroepenTest, TheTreesShowTheStructureAndTheStoredLessonGroups)
{
    Open();
    EXPECT_EQ(FForm->Caption(), S("Lesverdeling lijn: Groep leerlingen."));
    // One institution: no institution level; two locations stay. Class 2A
    // has a single class group, which is the class itself.
    const QStringList structuur = {S("Vestigingsplaats:10"), S("Klas:1A"),         S("Klasgroep:1A"),
                                   S("Klasgroep:1AL"),       S("Vestigingsplaats:20"), S("Klas:2A"),
                                   S("Leseenheid:DU"),       S("Leseenheid:NCZ"),  S("Leseenheid:RKG"),
                                   S("Leseenheid:SP")};
    EXPECT_EQ(Codes(Keuze("TLStructuur")), structuur);
    // Without an institution level in the tree there is nothing for this button to open.
    EXPECT_FALSE(FForm->findChild<QPushButton*>(S("BInstelling"))->isEnabled());
    EXPECT_TRUE(FForm->findChild<QPushButton*>(S("BVestiging"))->isEnabled());
    EXPECT_TRUE(FForm->findChild<QPushButton*>(S("BKlasgroep"))->isEnabled());
    // Opened to the class level: locations open, classes closed.
    EXPECT_TRUE(Keuze("TLStructuur")->isExpanded(Knoop("TLStructuur", {0})));
    EXPECT_FALSE(Keuze("TLStructuur")->isExpanded(Knoop("TLStructuur", {0, 0})));
    EXPECT_EQ(Model("TLStructuur")->itemFromIndex(Knoop("TLStructuur", {0}))->background().color(), QColor(0xBB, 0xDD, 0xFF));
    // The colour has to cover the row and not just its first cell, hence the look at column 3 as
    // well.
    EXPECT_EQ(Model("TLStructuur")->item(0, 3)->background().color(), QColor(0xBB, 0xDD, 0xFF));
    EXPECT_EQ(Model("TLStructuur")->itemFromIndex(Knoop("TLStructuur", {0, 0}))->background().color(),
              QColor(0xC4, 0xFF, 0xFF));
    // A lesson group leaves the code column empty, so it appears as "Lesgroep:" with its parts
    // behind it; its description is in column 3.
    EXPECT_EQ(Codes(Keuze("TLLesgroepen")), QStringList({S("Lesgroep:"), S("Klas:1A"), S("Klas:2A"), S("Lesgroep:"),
                                                        S("Leseenheid:DU"), S("Leseenheid:SP")}));
    EXPECT_EQ(Tekst(Knoop("TLLesgroepen", {0}), 3), S("1A, 2A"));

    // Without institution and location the classes are the roots.
    FForm->findChild<QCheckBox*>(S("CBGeenInstelling"))->setChecked(true);
    EXPECT_EQ(Codes(Keuze("TLStructuur")).first(), S("Klas:1A"));
    // Two roots now stand for the classes 1A and 2A, where before they were the two locations.
    EXPECT_EQ(Model("TLStructuur")->rowCount(), 2);
    EXPECT_FALSE(FForm->findChild<QPushButton*>(S("BVestiging"))->isEnabled());
    // Put back, because the filter checks below compare with the full structure, locations
    // included.
    FForm->findChild<QCheckBox*>(S("CBGeenInstelling"))->setChecked(false);

    // A filter of one character shows all; a longer one what matches and
    // the nodes above it, in both trees.
    auto* filter = FForm->findChild<QLineEdit*>(S("EFilter"));
    filter->setText(S("D"));
    EXPECT_EQ(Codes(Keuze("TLStructuur"), true), structuur);
    filter->setText(S("du"));
    // Lower case "du" finds "DU". Location 20 and class 2A stay only as the path to it, while the
    // sibling units and the whole branch of location 10 are hidden.
    EXPECT_EQ(Codes(Keuze("TLStructuur"), true),
              QStringList({S("Vestigingsplaats:20"), S("Klas:2A"), S("Leseenheid:DU")}));
    EXPECT_EQ(Codes(Keuze("TLLesgroepen"), true), QStringList({S("Lesgroep:"), S("Leseenheid:DU")}));
    // A level button clears the filter.
    Klik("BKlasgroep");
    EXPECT_TRUE(filter->text().isEmpty());
    EXPECT_EQ(Codes(Keuze("TLStructuur"), true), structuur);
}

TEST_F(LesverdelingGroepenTest, SavingTurnsTheSelectionIntoTheLinesGroup)
{
    // One case: the nodes to add as pairs of tree name and code, the answers to queue, and the
    // group expected after saving. An ID of -1 means no group, and a null Melding skips the check
    // of the message.
    struct TGeval
    {
        const char* Naam;
        std::vector<std::pair<const char*, const char*>> Toevoegen;
        std::vector<TModalResult> Antwoorden;
        TMijnGroepType Type;
        int ID;
        const char* Omschrijving;
        const char* Melding;
    };
    using enum TMijnGroepType;
    // Class 1A has id 6, class 2A id 7 and class group 1AL id 2101. Adding 1A and then 1AL leaves
    // only the class, with a message about the part that was dropped. 1A with 2A equals stored
    // lesson group 1, so that one is reused. DU and SP are enough to raise the question: yes gives
    // class 7, no gives stored lesson group 2, whichever unit was added first.
    const TGeval gevallen[] = {
        {"leeg", {}, {}, mgtKlas, -1, "", nullptr},
        {"een klasgroep", {{"TLStructuur", "1AL"}}, {}, mgtKlasGroep, 2101, "1A 1AL", nullptr},
        {"klas en klasgroep",
         {{"TLStructuur", "1A"}, {"TLStructuur", "1AL"}},
         {},
         mgtKlas,
         6,
         "1A",
         "Klasgroep 1AL \"Eerste jaar A Latijn\" uit lijst gehaald want klas \"1A\" zit ook in lijst"},
        {"bestaande lesgroep", {{"TLStructuur", "1A"}, {"TLStructuur", "2A"}}, {}, mgtLeerlingGroep, 1, "1A, 2A", nullptr},
        {"lesgroep uit de lijst", {{"TLLesgroepen", "2A talen"}}, {mrNo}, mgtLeerlingGroep, 2, "2A talen", nullptr},
        {"leseenheden door de klas", {{"TLStructuur", "DU"}, {"TLStructuur", "SP"}}, {mrYes}, mgtKlas, 7, "2A",
         nullptr},
        {"leseenheden blijven", {{"TLStructuur", "SP"}, {"TLStructuur", "DU"}}, {mrNo}, mgtLeerlingGroep, 2,
         "2A talen", nullptr},
    };
    for (const TGeval& geval : gevallen) {
        SCOPED_TRACE(geval.Naam);
        Open();
        for (const auto& [boom, code] : geval.Toevoegen)
            VoegToe(boom, S(code));
        // Queued before the save, as the question comes up during that click.
        for (TModalResult antwoord : geval.Antwoorden)
            FDialogs.ExpectQuestion(antwoord, S("U heeft alle leseenheden binnen een klas geselecteerd.\n"
                                                "Wilt u deze leseenheden vervangen door de klas zelf?"));
        Klik("BBewaren");
        EXPECT_EQ(FForm->ModalResult(), mrOk);
        EXPECT_EQ(FForm->GroepType(), geval.Type);
        EXPECT_EQ(FForm->GroepPointer(), geval.ID);
        EXPECT_EQ(FForm->GroepOmschr(), S(geval.Omschrijving));
        if (geval.Melding) {
            ASSERT_GE(FDialogs.Count(), 1);
            EXPECT_EQ(FDialogs.Last().Text, S(geval.Melding));
        }
        // Nothing left in the queue proves that the question was really asked.
        EXPECT_EQ(FDialogs.PendingAnswers(), 0);
        // The list lives on from case to case, so finding exactly one 2 also shows that repeated
        // saves do not pile up ids.
        EXPECT_EQ(FInstellingen.IDs(), geval.ID < 0 ? QList<int>() : QList<int>({2}));
        // Otherwise the last message of this case could pass for one of the next.
        FDialogs.Clear();
        delete FForm;
        FForm = nullptr;
    }
}

TEST_F(LesverdelingGroepenTest, AllClassGroupsOfAClassAreAskedAbout)
{
    // "Ja": the class itself.
    Open();
    VoegToe("TLStructuur", S("1AL"));
    // Picked by path, because a search for "1A" would stop at the class. The structure page is
    // already in front after VoegToe.
    Keuze("TLStructuur")->setCurrentIndex(Knoop("TLStructuur", {0, 0, 0}));
    Klik("BToevoegen");
    // Both class groups must be in the selection, or the save below has no complete class to ask
    // about.
    ASSERT_EQ(FForm->Selectie().size(), 2u);
    FDialogs.ExpectQuestion(mrYes, S("U heeft alle klasgroepen binnen een klas geselecteerd.\n"
                                     "Wilt u deze klasgroepen vervangen door de klas zelf?"));
    Klik("BBewaren");
    EXPECT_EQ(FForm->GroepType(), TMijnGroepType::mgtKlas);
    EXPECT_EQ(FForm->GroepPointer(), 6);
    EXPECT_EQ(FKlassen.IDs(), QList<int>({6}));
    delete FForm;
    FForm = nullptr;

    // "Nee": a new lesson group of the two, named by the user.
    FModule->OnVraagOmschrijving = [](TLesgroep&, QString& naam) {
        naam = S("1A beide");
        return true;
    };
    Open();
    VoegToe("TLStructuur", S("1AL"));
    Keuze("TLStructuur")->setCurrentIndex(Knoop("TLStructuur", {0, 0, 0}));
    Klik("BToevoegen");
    FDialogs.ExpectQuestion(mrNo, S("Wilt u deze klasgroepen vervangen door de klas zelf?"));
    Klik("BBewaren");
    EXPECT_EQ(FForm->GroepType(), TMijnGroepType::mgtLeerlingGroep);
    // The number of a new group is not fixed, so a lower bound has to do.
    EXPECT_GT(FForm->GroepPointer(), 3);
    EXPECT_EQ(FForm->GroepOmschr(), S("1A beide"));
    // Counted in the table itself: the new group is stored with one detail row for each of its two
    // class groups.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LESGROEPDETAIL WHERE LSD_LESGROEP_FK = %1").arg(FForm->GroepPointer()))
                  .toInt(),
              2);
}

TEST_F(LesverdelingGroepenTest, TheLinesGroupIsShownAndAStaffMemberElsewhereIsRefused)
{
    // The line's lesson group fills the selection with its parts.
    Open(TMijnGroepType::mgtLeerlingGroep, 2);
    // The page in front follows the type of the line's group.
    EXPECT_EQ(FForm->findChild<QTabWidget*>(S("PCKeuze"))->currentWidget(), Keuze("TLLesgroepen"));
    EXPECT_EQ(Codes(Boom("TLSelectie")), QStringList({S("Leseenheid:DU"), S("Leseenheid:SP")}));
    // Removing focuses the next element.
    Boom("TLSelectie")->setCurrentItem(Boom("TLSelectie")->topLevelItem(0));
    Klik("BVerwijderen");
    EXPECT_TRUE(FForm->IsChanged());
    // DU was removed, so the focus moves to SP, the element that took its place.
    EXPECT_EQ(Boom("TLSelectie")->currentItem()->text(2), S("SP"));
    Klik("BWissen");
    EXPECT_EQ(Boom("TLSelectie")->topLevelItemCount(), 0);
    delete FForm;
    FForm = nullptr;

    // A group the structure does not hold.
    Open(TMijnGroepType::mgtKlasGroep, 424242);
    ASSERT_GE(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, S("Geselecteerde groep niet gevonden in overzicht groepen"));
    FDialogs.Clear();
    delete FForm;
    FForm = nullptr;

    // A staff member employed only outside institution 2.
    int elders = -1;
    const TIDList& lijst = FModule->PersoneelList();
    // The object beside each staff member is an id list of institutions. The search ends at the
    // first one without institution 2, and the assertion after it makes sure the demo data has
    // such a person.
    for (int i = 0; i < lijst.Count() && elders < 0; ++i)
        if (!static_cast<TIDList*>(lijst.GetObject(i))->Contains(2))
            elders = lijst.GetID(i);
    ASSERT_GT(elders, 0);
    Open(TMijnGroepType::mgtKlas, -1, elders);
    VoegToe("TLStructuur", S("2A"));
    Klik("BBewaren");
    // Still 0, so the refused save has not closed the dialog.
    EXPECT_EQ(FForm->ModalResult(), 0);
    ASSERT_GE(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, S("Geen enkele van de gekozen klas(sen)/klasgroep(en)/leseenheden\n"
                                      "bevindt zich in een instellingen waar het personeelslid een dienstverband "
                                      "heeft."));
    FDialogs.Clear();
}

TEST_F(LesverdelingGroepenTest, TheModulesFiltersAreOffWhileTheDialogIsOpen)
{
    // The filter is set before the dialog opens and would leave class 2A alone, so two locations
    // in the tree prove that it was really lifted.
    FModule->CDSSelectKlas()->SetFilter(S("KL_CODE = '2A'"));
    FModule->CDSSelectKlas()->SetFiltered(true);
    Open();
    EXPECT_FALSE(FModule->CDSSelectKlas()->Filtered());
    EXPECT_EQ(Model("TLStructuur")->rowCount(), 2);
    delete FForm;
    FForm = nullptr;
    // Deleting the form switches the filter on again, and the single record shows that its
    // condition was kept too.
    EXPECT_TRUE(FModule->CDSSelectKlas()->Filtered());
    EXPECT_EQ(FModule->CDSSelectKlas()->RecordCount(), 1);
}

TEST_F(LesverdelingGroepenTest, OneInstitutionWithOneLocationShowsTheClassesAsRoots)
{
    // De Zonnebloem's simulation: its class 6A at its one location, with
    // its own class group only and two lesson units of French.
    FModule->SetLTID(3);
    FModule->GetLesVerdelingData();
    FModule->OpenLookups(3);
    Open();
    // The class group that is the class itself gets no node, which puts the lesson units directly
    // below the class.
    EXPECT_EQ(Codes(Keuze("TLStructuur")), QStringList({S("Klas:6A"), S("Leseenheid:FR1"), S("Leseenheid:FR2")}));
    EXPECT_EQ(Model("TLStructuur")->rowCount(), 1);
    EXPECT_FALSE(FForm->findChild<QPushButton*>(S("BInstelling"))->isEnabled());
    EXPECT_FALSE(FForm->findChild<QPushButton*>(S("BVestiging"))->isEnabled());
    EXPECT_TRUE(FForm->findChild<QPushButton*>(S("BKlasgroep"))->isEnabled());
    // Its stored lesson groups: the two halves, and the class with its
    // first half.
    EXPECT_EQ(Codes(Keuze("TLLesgroepen")),
              QStringList({S("Lesgroep:"), S("Leseenheid:FR1"), S("Leseenheid:FR2"), S("Lesgroep:"), S("Klas:6A"),
                           S("Leseenheid:FR1")}));
    EXPECT_TRUE(FDialogs.Texts().isEmpty());
}
