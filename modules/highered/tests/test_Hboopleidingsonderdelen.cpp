// The course units of the nursing programme on the demo school, opened
// from the program's menu and driven through their widgets: a new unit and
// the refused sequencing tab, the parent of a part unit and its code, the
// hard and soft requirements and the stale lists of another unit.

#include "Frmhbostrucopleidingsonderdeel.h"
#include "Hbokeuzepaneel.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Typing.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <cmath>

#include <gtest/gtest.h>

namespace {

// Keys of existing units, matched against HO_ID in Locate calls and queries. They depend on the
// demo data: the unit with key 5 must be a part unit whose parent has key 4, and unit 3 must
// already have two requirements.
constexpr int cVP01 = 4;
constexpr int cVP01A = 5;
constexpr int cStage = 3;

// Fixture for the form tests. Open() gives the form, Child() finds its widgets by object name, and
// Codes() and Selecteer() read and select list rows. Vereisten() reads the stored requirements
// from the database, so a test can compare the screen with what was really saved.
class HboOpleidingsonderdelenTest : public TModuleTest
{
protected:
    HboOpleidingsonderdelenTest() : TModuleTest("HboOpleidingsonderdelenTest") {}

    THBOStrucOpleidingsOnderdeelForm* Open()
    {
        LoadModule("highered");
        auto* form = OpenFromMenu<THBOStrucOpleidingsOnderdeelForm>(true);
        // The fixed size gives the width check of the sequencing lists a known layout to work on.
        // A null form is passed on, and each test stops on it with ASSERT_NE.
        if (form != nullptr)
            form->resize(1100, 700);
        return form;
    }

    // A missing widget is reported by name but does not end the test, since a gtest ASSERT can
    // only return from a void function. The null pointer still goes back to the caller.
    template <class T>
    static T* Child(QWidget* form, const char* name)
    {
        T* child = form->findChild<T*>(S(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Reads one field of every row in the dataset's present order, so comparisons with the result
    // also check the sorting. HO_CODE is the default; "Vereiste" is passed to read the hard or
    // soft text.
    static QStringList Codes(TDataSet* dataSet, const char* field = "HO_CODE")
    {
        QStringList codes;
        // Must be taken before First() moves the cursor, otherwise the original row is lost.
        const TBookmark positie = dataSet->GetBookmark();
        for (dataSet->First(); !dataSet->Eof(); dataSet->Next())
            codes << dataSet->FieldByName(S(field))->AsString();
        // A zero or no longer valid bookmark is not jumped to; the cursor then stays at the end of
        // the dataset.
        if (positie != 0 && dataSet->BookmarkValid(positie))
            dataSet->GotoBookmark(positie);
        return codes;
    }

    // Selects the rows of the grid whose code is one of the codes; the
    // dataset's cursor ends where it was.
    static void Selecteer(TQumoDBgrid* grid, const QStringList& codes)
    {
        const QStringList alle = Codes(grid->DataSet());
        // Select adds to what is already selected, so without this the rows of an earlier call
        // would be added again.
        grid->selectionModel()->clearSelection();
        for (const QString& code : codes) {
            // The position of the code in the dataset is used as the grid's row number, which
            // holds as long as the grid shows the rows in dataset order. An unknown code gives -1,
            // and the assertion then leaves this helper but not the calling test.
            const int rij = int(alle.indexOf(code));
            ASSERT_GE(rij, 0) << code.toStdString();
            grid->selectionModel()->select(grid->model()->index(rij, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    // One "code|flag" text for each requirement of the given unit, with 1 for hard and 0 for soft:
    // "ANAT1|1" is a hard requirement on ANAT1. The join fetches the code of the required unit,
    // and the sort makes the result independent of the order of adding.
    QStringList Vereisten(int voor)
    {
        return Rows(S("SELECT HO_CODE, HOV_FLAGS FROM HBOOPLONDERDEELVEREISTE JOIN HBOOPLONDERDEEL "
                      "ON HO_ID = HOV_HBOOPLONDERDEEL_FK WHERE HOV_ISVEREISTEVOOR_FK = %1 ORDER BY HO_CODE")
                        .arg(voor));
    }
};

TEST_F(HboOpleidingsonderdelenTest, ANewUnitGetsItsSequencingOnlyOnceItIsSaved)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Struc BVPK Opleidingsonderdelen"));
    EXPECT_EQ(form->TabCaption(), S("Opleidingsonderdelen"));
    EXPECT_FALSE(form->ParentStale());
    EXPECT_FALSE(form->VolgtijdelijkheidStale());
    EXPECT_EQ(Child<TQumoDBgrid>(form, "DBGOpleidingsOnderdelen")->VisibleColumns(),
              (QStringList{S("HO_CODE"), S("HO_BESCHRIJVING"), S("HO_STUDIEPUNTEN"), S("Actief"), S("DOLOD"),
                           S("OLOD_CODE")}));
    QTabWidget* pages = form->Pages();
    // Starting from the sequencing tab gives the later check on TabFiche its meaning: the new
    // record itself has to bring the fiche forward.
    pages->setCurrentIndex(THBOStrucOpleidingsOnderdeelForm::TabVolgtijdelijkheid);

    Trigger(form, "ANieuw");
    TQumoClientDataSet* onderdelen = form->CDSOpleidingsOnderdeel();
    EXPECT_EQ(onderdelen->State(), dsInsert);
    // Bit 1 of HO_FLAGS goes with the CBActief box, so a new unit starts as active. A part unit
    // has bit 2 as well, which makes 3.
    EXPECT_EQ(onderdelen->FieldByName(S("HO_FLAGS"))->AsInteger(), 1);
    EXPECT_EQ(pages->currentIndex(), THBOStrucOpleidingsOnderdeelForm::TabFiche);
    EXPECT_FALSE(Child<TQumoLookupEdit>(form, "LUOpleidingsonderdeel")->isEnabled());
    EXPECT_TRUE(Child<QCheckBox>(form, "CBActief")->isChecked());
    Typing::Type(Child<QLineEdit>(form, "EDCode"), S("WZ01"));
    Typing::Type(Child<QLineEdit>(form, "EDOmschrijving"), S("Wondzorg"));
    Typing::Type(Child<QLineEdit>(form, "EDStudiepunten"), S("5"));

    // The sequencing of a unit the server does not have yet is refused.
    pages->setCurrentIndex(THBOStrucOpleidingsOnderdeelForm::TabVolgtijdelijkheid);
    // The refused switch puts the fiche back and leaves the insert pending; it does not save the
    // record by itself.
    EXPECT_EQ(pages->currentIndex(), THBOStrucOpleidingsOnderdeelForm::TabFiche);
    EXPECT_EQ(onderdelen->State(), dsInsert);

    Trigger(form, "ABewaren");
    ASSERT_EQ(onderdelen->State(), dsBrowse) << FDialogs.Texts().join(u'|').toStdString();
    // The key is read after saving, because the queries and the parameter check below need the one
    // the stored row has.
    const int nieuw = onderdelen->FieldByName(S("HO_ID"))->AsInteger();
    // COALESCE turns a missing parent code into "-", so that it shows in the joined row text.
    EXPECT_EQ(Rows(S("SELECT HO_CODE, HO_BESCHRIJVING, HO_STUDIEPUNTEN, HO_FLAGS, COALESCE(OLOD_CODE, '-') "
                     "FROM HBOOPLONDERDEEL WHERE HO_ID = %1")
                       .arg(nieuw)),
              QStringList{S("WZ01|Wondzorg|5|1|-")});
    // Saving only marks the sequencing lists as out of date. They are read when the tab is opened,
    // which lowers the flag again.
    EXPECT_TRUE(form->VolgtijdelijkheidStale());

    pages->setCurrentIndex(THBOStrucOpleidingsOnderdeelForm::TabVolgtijdelijkheid);
    EXPECT_EQ(pages->currentIndex(), THBOStrucOpleidingsOnderdeelForm::TabVolgtijdelijkheid);
    EXPECT_FALSE(form->VolgtijdelijkheidStale());
    // The other units that are no part unit can precede it; none does yet.
    EXPECT_EQ(form->CDSVereisten()->ParamByName(S("HOID"))->Value().toInt(), nieuw);
    EXPECT_TRUE(form->CDSVereisten()->IsEmpty());
    // The new unit WZ01 is absent from its own list, and so is the part unit with key 5, while its
    // parent VP01 is offered.
    EXPECT_EQ(Codes(form->CDSBeschikbaar()), (QStringList{S("ANAT1"), S("BVPK1"), S("COMM1"), S("STAGE2"), S("VP01")}));
}

TEST_F(HboOpleidingsonderdelenTest, ClearingThePartFlagClearsTheParentAndItsCode)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* onderdelen = form->CDSOpleidingsOnderdeel();
    ASSERT_TRUE(onderdelen->Locate(S("HO_ID"), cVP01A));
    auto* parent = Child<TQumoLookupEdit>(form, "LUOpleidingsonderdeel");
    // A part unit shows its parent, with the parent's description beside it.
    EXPECT_TRUE(parent->isEnabled());
    EXPECT_EQ(parent->GetLookupID(), cVP01);
    EXPECT_EQ(parent->Text(), S("VP01"));
    EXPECT_EQ(Child<QLabel>(form, "LOpleidingsonderdeelOmschrijving")->text(), S("Verpleegkundige praktijk"));

    // click() sends the clicked signal as a user's click would; setChecked() would only send
    // toggled.
    Child<QCheckBox>(form, "CBDeelopleidingsonderdeel")->click();
    EXPECT_EQ(onderdelen->State(), dsEdit);
    EXPECT_FALSE(parent->isEnabled());
    // -1 is the look-up's ID when nothing is chosen. The ID, the text and the description beside
    // it must all be emptied, before anything is saved.
    EXPECT_EQ(parent->GetLookupID(), -1);
    EXPECT_TRUE(parent->Text().isEmpty());
    EXPECT_TRUE(Child<QLabel>(form, "LOpleidingsonderdeelOmschrijving")->text().isEmpty());
    Trigger(form, "ABewaren");
    ASSERT_EQ(onderdelen->State(), dsBrowse) << FDialogs.Texts().join(u'|').toStdString();
    // Flags 1 means that the part bit is gone and the active bit kept. The -1 and "-" stand for
    // NULL in the parent key and the parent code.
    EXPECT_EQ(Rows(S("SELECT HO_FLAGS, COALESCE(HO_PARENT_FK, -1), COALESCE(OLOD_CODE, '-') FROM HBOOPLONDERDEEL "
                     "WHERE HO_ID = %1")
                       .arg(cVP01A)),
              QStringList{S("1|-1|-")});
}

TEST_F(HboOpleidingsonderdelenTest, APartUnitNeedsItsParentAndKeepsTheParentsCode)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* onderdelen = form->CDSOpleidingsOnderdeel();
    ASSERT_TRUE(onderdelen->Locate(S("HO_CODE"), S("COMM1")));
    auto* parent = Child<TQumoLookupEdit>(form, "LUOpleidingsonderdeel");
    EXPECT_FALSE(parent->isEnabled());

    Child<QCheckBox>(form, "CBDeelopleidingsonderdeel")->click();
    EXPECT_TRUE(parent->isEnabled());
    Trigger(form, "ABewaren");
    // The save is refused with this one message and the dataset stays in edit, so the same change
    // can be completed and saved below.
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Opleidingsonderdeel moet ingevuld zijn indien DOLOD is aangevinkt.")});
    EXPECT_EQ(onderdelen->State(), dsEdit);
    // Emptied so that a failure of the second save prints only its own dialogs.
    FDialogs.Clear();

    // Entering the look-up reads the units this one can be a part of.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    // The event is sent straight to the inner editor, so the test does not depend on the window
    // having the focus. sendEvent returns after the handling, so the list can be checked at once.
    QApplication::sendEvent(parent->Editor(), &in);
    EXPECT_FALSE(form->ParentStale());
    QStringList keuzes = Codes(form->CDSParent());
    // COMM1 is not offered as its own parent, and the part unit with key 5 is not offered either.
    EXPECT_EQ(keuzes, (QStringList{S("ANAT1"), S("BVPK1"), S("STAGE2"), S("VP01")}));
    ASSERT_TRUE(parent->LookupText(S("ANAT1")));
    EXPECT_EQ(Child<QLabel>(form, "LOpleidingsonderdeelOmschrijving")->text(), S("Anatomie en fysiologie"));
    // Whatever row the list is on, the chosen parent's code is kept.
    form->CDSParent()->Last();
    // The list now stands on VP01, its last row, while ANAT1 is chosen. A save that took the code
    // from the current row would store VP01.
    Trigger(form, "ABewaren");
    ASSERT_EQ(onderdelen->State(), dsBrowse) << FDialogs.Texts().join(u'|').toStdString();
    // Flags 3 is active (1) plus part unit (2); the parent key 1 belongs to ANAT1.
    EXPECT_EQ(Rows(S("SELECT HO_FLAGS, HO_PARENT_FK, OLOD_CODE FROM HBOOPLONDERDEEL WHERE HO_CODE = 'COMM1'")),
              QStringList{S("3|1|ANAT1")});
    EXPECT_EQ(onderdelen->FieldByName(S("OLOD_CODE"))->AsString(), S("ANAT1"));
    EXPECT_TRUE(onderdelen->FieldByName(S("DOLOD"))->AsBoolean());
}

TEST_F(HboOpleidingsonderdelenTest, RequirementsAreHardOrSoftAsChosenAndEachUnitOnce)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* onderdelen = form->CDSOpleidingsOnderdeel();
    ASSERT_TRUE(onderdelen->Locate(S("HO_ID"), cVP01));
    EXPECT_TRUE(form->VolgtijdelijkheidStale());
    form->Pages()->setCurrentIndex(THBOStrucOpleidingsOnderdeelForm::TabVolgtijdelijkheid);
    EXPECT_FALSE(form->VolgtijdelijkheidStale());
    auto* paneel = Child<THBOKeuzePaneel>(form, "TSVolgtijdelijkheid");
    auto* beschikbaar = paneel->Links();
    auto* toevoegen = Child<QPushButton>(form, "BToevoegen");
    EXPECT_FALSE(toevoegen->icon().isNull());
    EXPECT_FALSE(Child<QPushButton>(form, "BVerwijderen")->icon().isNull());
    // The middle column keeps its width; the lists share the rest 2 to 3.
    EXPECT_EQ(paneel->Midden()->width(), 223);
    // The same rounding as the layout has to be used. With a panel of 1000 wide, 777 remain and
    // the left list gets 310.8, rounded to 311.
    EXPECT_EQ(paneel->LinksKader()->width(), int(std::lround((paneel->width() - 223) * 2.0 / 5.0)));

    // "zacht" is the default.
    EXPECT_TRUE(Child<QRadioButton>(form, "RBZacht")->isChecked());
    // The choice counts for the units added by the next click, so it is set before each round of
    // adding.
    Child<QRadioButton>(form, "RBHard")->click();
    Selecteer(beschikbaar, {S("ANAT1")});
    toevoegen->click();
    Child<QRadioButton>(form, "RBZacht")->click();
    // Several rows at once, and the row the cursor is on.
    ASSERT_TRUE(form->CDSBeschikbaar()->Locate(S("HO_CODE"), S("COMM1")));
    // Selecting through the selection model leaves the cursor on COMM1, so one click has to add
    // three units: the two selected ones and COMM1.
    Selecteer(beschikbaar, {S("BVPK1"), S("STAGE2")});
    toevoegen->click();
    EXPECT_EQ(Codes(form->CDSVereisten(), "Vereiste"), (QStringList{S("Hard"), S("Zacht"), S("Zacht"), S("Zacht")}));
    // The list shows the order of adding, with the selected rows before the cursor's row. The
    // query below sorts by code and therefore has COMM1 before STAGE2.
    EXPECT_EQ(Codes(form->CDSVereisten()), (QStringList{S("ANAT1"), S("BVPK1"), S("STAGE2"), S("COMM1")}));
    EXPECT_EQ(Vereisten(cVP01), (QStringList{S("ANAT1|1"), S("BVPK1|0"), S("COMM1|0"), S("STAGE2|0")}));
    // The cursor is back where it was.
    EXPECT_EQ(form->CDSBeschikbaar()->FieldByName(S("HO_CODE"))->AsString(), S("COMM1"));

    // A unit that already precedes it is not added again, whatever is chosen.
    Child<QRadioButton>(form, "RBHard")->click();
    ASSERT_TRUE(form->CDSBeschikbaar()->Locate(S("HO_CODE"), S("BVPK1")));
    EXPECT_FALSE(toevoegen->isEnabled());
    Selecteer(beschikbaar, {S("BVPK1"), S("ANAT1")});
    // Called directly because click() does nothing on a disabled button. The method itself has to
    // skip units that are already in the list.
    form->Toevoegen();
    EXPECT_EQ(Vereisten(cVP01).size(), 4);

    // A double click in the chosen list removes the current requirement.
    ASSERT_TRUE(form->CDSVereisten()->Locate(S("HO_CODE"), S("STAGE2")));
    paneel->Rechts()->OnDblClick();
    // BVPK1 still has 0, so the attempt to add it again as hard did not change the existing
    // requirement either.
    EXPECT_EQ(Vereisten(cVP01), (QStringList{S("ANAT1|1"), S("BVPK1|0"), S("COMM1|0")}));
}

TEST_F(HboOpleidingsonderdelenTest, TheListsOfAnotherUnitAreReadWhenTheyAreNeeded)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* onderdelen = form->CDSOpleidingsOnderdeel();
    form->Pages()->setCurrentIndex(THBOStrucOpleidingsOnderdeelForm::TabVolgtijdelijkheid);
    // With the sequencing showing, moving reads its lists at once.
    ASSERT_TRUE(onderdelen->Locate(S("HO_ID"), cStage));
    EXPECT_FALSE(form->VolgtijdelijkheidStale());
    // The parent list is not part of the sequencing tab, so it stays out of date until its look-up
    // is entered.
    EXPECT_TRUE(form->ParentStale());
    EXPECT_EQ(Codes(form->CDSVereisten()), (QStringList{S("ANAT1"), S("BVPK1")}));
    EXPECT_EQ(Codes(form->CDSVereisten(), "Vereiste"), (QStringList{S("Zacht"), S("Hard")}));

    form->Pages()->setCurrentIndex(THBOStrucOpleidingsOnderdeelForm::TabFiche);
    ASSERT_TRUE(onderdelen->Locate(S("HO_ID"), cVP01));
    EXPECT_TRUE(form->VolgtijdelijkheidStale());
    // While the fiche is showing, a move only raises the flag: the query still holds unit 3
    // although the cursor is on unit 4. Opening the tab sets the parameter to 4.
    EXPECT_EQ(form->CDSVereisten()->ParamByName(S("HOID"))->Value().toInt(), cStage);
    form->Pages()->setCurrentIndex(THBOStrucOpleidingsOnderdeelForm::TabVolgtijdelijkheid);
    EXPECT_EQ(form->CDSVereisten()->ParamByName(S("HOID"))->Value().toInt(), cVP01);
    // Starting to edit shows the fiche again.
    Trigger(form, "AWijzigen");
    EXPECT_EQ(form->Pages()->currentIndex(), THBOStrucOpleidingsOnderdeelForm::TabFiche);
    // Ends the edit, so the form is not left with a pending change.
    Trigger(form, "AAnnuleren");
}

} // namespace
