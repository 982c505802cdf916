// The dialog of the import of lines from classes, on the demo school: the
// classes of a simulation, the choices and the checks of OK in their order.

#include "simulation/Dlglesverdelingimportvakken.h"

#include "Moduletest.h"
#include "comn/Idlist.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

// Drives the import dialog without running it modally: the tests click its widgets and then read
// its result and the choices it hands to the caller. SetUp adds simulation 90 and binds the dialog
// to it, which determines the classes offered. FDialogs records the messages and supplies the
// answers to questions, so it is cleared between steps to see only what the latest OK brought up.
class ImportKlassenTest : public TModuleTest
{
protected:
    ImportKlassenTest() : TModuleTest("ImportKlassenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // A simulation of the secondary school in the year of its demo classes.
        Exec(S("INSERT INTO LESVERDELING (LT_ID, LT_INSTELLING_FK, LT_SCHOOLJAAR_FK, LT_OMSCHRIJVING) "
               "VALUES (90, 2, 1, 'Simulatie klassen')"));
        FForm = std::make_unique<TLesverdelingImportKlassenForm>();
        // The dialog gets its data module before the simulation, as the id means nothing without a
        // database to look it up in.
        FForm->InitDataModule(FDM.get());
        FForm->SetLesVerdelingID(90);
    }

    void TearDown() override
    {
        // The dialog uses the data module of the base class, so it is destroyed first.
        FForm.reset();
        TModuleTest::TearDown();
    }

    template <class W>
    W* Widget(const char* name)
    {
        W* widget = FForm->findChild<W*>(S(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    void OK() { Widget<QPushButton>("BOK")->click(); }

    // The id of the kind of hour with that code.
    int SoortUur(const char* code)
    {
        // Gives -1 when the code doesn't exist, so the caller checks for a positive id.
        const QStringList rows = Rows(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'SOUR' AND P_CODE = '") + S(code) + S("'"));
        return rows.isEmpty() ? -1 : rows.first().toInt();
    }

    std::unique_ptr<TLesverdelingImportKlassenForm> FForm;
};

TEST_F(ImportKlassenTest, AllClassesByDefaultAndTheTickedOnesOtherwise)
{
    EXPECT_EQ(FForm->windowTitle(), S("Import uit klassen/vakken"));
    EXPECT_TRUE(FForm->AlleKlassen());
    EXPECT_TRUE(FForm->ClearVerdeling());
    EXPECT_FALSE(Widget<QWidget>("DBGKlassen")->isEnabled());
    EXPECT_FALSE(Widget<TQumoLookupEdit>("LESoortUur")->isEnabled());

    Widget<QRadioButton>("RBGekozen")->click();
    // Choosing separate classes also switches off emptying the simulation first; choosing all
    // classes switches it on again.
    EXPECT_FALSE(FForm->ClearVerdeling());
    EXPECT_TRUE(Widget<QWidget>("DBGKlassen")->isEnabled());
    TQumoClientDataSet* klassen = FForm->CDSKlassen();
    ASSERT_TRUE(klassen->Active());
    QStringList codes;
    for (klassen->First(); !klassen->Eof(); klassen->Next())
        codes << klassen->FieldByName(S("KL_CODE"))->AsString();
    // Only classes of the simulation's own school and year are offered, sorted by code.
    EXPECT_EQ(codes, Rows(S("SELECT KL_CODE FROM KLAS WHERE KL_INSTELLING_FK = 2 AND KL_SCHOOLJAAR_FK = 1 ORDER BY KL_CODE")));
    // The second class is ticked below, so there must be at least two.
    ASSERT_GE(codes.size(), 2);

    auto* grid = Widget<TQumoDBgrid>("DBGKlassen");
    // Model rows count from 0 and record numbers from 1, so row 1 here and SetRecNo(2) below are
    // the same class.
    ASSERT_TRUE(grid->model()->setData(grid->model()->index(1, 0), Qt::Checked, Qt::CheckStateRole));
    klassen->SetRecNo(2);
    const int tweede = klassen->FieldByName(S("KL_ID"))->AsInteger();
    OK();
    EXPECT_EQ(FForm->result(), QDialog::Accepted);
    // Nothing is emptied with separate classes, so OK accepts without a question.
    EXPECT_TRUE(FDialogs.Texts().isEmpty());
    TIDList ids;
    FForm->GetKlassen(ids);
    EXPECT_EQ(ids.GetAsString(), QString::number(tweede));
    EXPECT_EQ(FForm->SoortUur(), -1);

    // All classes: no list.
    Widget<QRadioButton>("RBAlle")->click();
    // The tick set earlier no longer counts once all classes are chosen.
    TIDList alle;
    FForm->GetKlassen(alle);
    EXPECT_EQ(alle.Count(), 0);
}

TEST_F(ImportKlassenTest, OKChecksTheKindOfHourFirstThenTheClassesThenAsks)
{
    // Both the kind of hour and the classes are missing at the first OK. Only one message appears,
    // which shows which check comes first and that it stops the rest.
    Widget<QRadioButton>("RBGekozen")->click();
    Widget<QCheckBox>("CBSoortUur")->click();
    EXPECT_TRUE(Widget<TQumoLookupEdit>("LESoortUur")->isEnabled());
    OK();
    ASSERT_EQ(FDialogs.Texts(), QStringList({S("Gelieve een soort uur te selecteren.")}));
    EXPECT_NE(FForm->result(), QDialog::Accepted);

    const int les = SoortUur("LES");
    ASSERT_GT(les, 0);
    Widget<TQumoLookupEdit>("LESoortUur")->SetLookupID(les);
    EXPECT_EQ(FForm->SoortUur(), les);
    FDialogs.Clear();
    OK();
    ASSERT_EQ(FDialogs.Texts(), QStringList({S("Gelieve één or meerdere klassen te selecteren voor de import.")}));
    EXPECT_NE(FForm->result(), QDialog::Accepted);

    // All classes with emptying first: the user is asked.
    Widget<QRadioButton>("RBAlle")->click();
    EXPECT_TRUE(FForm->ClearVerdeling());
    FDialogs.Clear();
    // Part of the text is enough to match the question; the full text is compared after OK.
    FDialogs.ExpectQuestion(mrNo, S("Bent u zeker?"));
    OK();
    EXPECT_EQ(FDialogs.Texts(), QStringList({S("Huidige gegevens uit de lesverdeling worden verwijderd. Bent u zeker?")}));
    EXPECT_NE(FForm->result(), QDialog::Accepted);
    FDialogs.Clear();
    FDialogs.ExpectQuestion(mrYes, S("Bent u zeker?"));
    OK();
    EXPECT_EQ(FForm->result(), QDialog::Accepted);
    EXPECT_EQ(FDialogs.Verify(), std::string());

    // Nothing to lose: no question.
    FForm->setResult(QDialog::Rejected);
    // Emptying first is still on, but an empty simulation has no lines to remove, so the question
    // is skipped.
    FForm->SetEmptyLesverdeling(true);
    FDialogs.Clear();
    OK();
    EXPECT_EQ(FForm->result(), QDialog::Accepted);
    EXPECT_TRUE(FDialogs.Texts().isEmpty());
}
