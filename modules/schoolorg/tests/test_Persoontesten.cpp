// The test and questionnaire definitions of an institution on the demo
// school: a new definition's month, the coupled dates, the group flag, one
// test window for two presses, copies under a new code (job 233) and the
// refusal of an existing one.

#include "Frmpersoontest.h"
#include "Frmpersoontestkopieer.h"
#include "Frmpersoonvragenlijst.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "rtl/Literal.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each test gets a freshly loaded schoolorg module. Open gives the definitions screen of
// institution 1, the test changes it through its controls and dataset, and SQL then checks what
// reached the server.
class PersoontestenTest : public TModuleTest
{
protected:
    PersoontestenTest() : TModuleTest("PersoontestenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("schoolorg");
    }

    TPersoonTestForm* Open()
    {
        return OpenFromList<TPersoonTestForm>("TISOverzichtForm", "IS_ID", 1);
    }

    // The codes come in the dataset's own order, so a comparison checks the sorting too. The walk
    // moves the cursor: a test that needs a certain record locates it afterwards.
    static QStringList Codes(TDataSet& dataSet)
    {
        QStringList codes;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            codes << dataSet.FieldByName(S("VD_CODE"))->AsString();
        return codes;
    }
};

TEST_F(PersoontestenTest, WithoutAnInstitutionTheScreenStops)
{
    auto* form = dynamic_cast<TPersoonTestForm*>(FormManager().CreateForm(nullptr, S("TPersoonTestForm")));
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* leeg = form->CreateClientDataSet(S("DSPSelectBusrit"), S("CDSZonderInstelling"));
    leeg->Open();
    TDataSource* bron = form->CreateDataSource(leeg);
    // The master dataset is open but offers no institution, so handing it over must throw.
    // ADD_FAILURE is reached when nothing is thrown.
    try {
        form->SetMasterBrowser(bron);
        ADD_FAILURE() << "geopend zonder instelling";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Geen ID instelling gevonden");
    }
}

TEST_F(PersoontestenTest, ANewDefinitionCoversTheMonthAndItsDatesStayInOrder)
{
    TPersoonTestForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Codes(*form->CDSDefinities), (QStringList{"ENQ", "PSEVAL"}));
    // The day is fixed before the insert because the new dates derive from it: 15 March 2027 gives
    // 1 to 31 March.
    form->Vandaag = QDate(2027, 3, 15);
    ASSERT_TRUE(form->InsertRecord());
    TDataSet* def = form->CDSDefinities;
    EXPECT_EQ(def->FieldByName(S("VD_VAN"))->AsDate(), QDate(2027, 3, 1));
    EXPECT_EQ(def->FieldByName(S("VD_TOT"))->AsDate(), QDate(2027, 3, 31));
    EXPECT_EQ(def->FieldByName(S("VD_TYPE"))->AsInteger(), 4);
    EXPECT_EQ(def->FieldByName(S("VD_FLAGS"))->AsInteger(), 0);
    struct TCase {
        const char* Veld;
        QDate Datum;
        QDate Van;
        QDate Tot;
    };
    // The cases share one record, so each starts from the dates the former left. From 1-31 March,
    // a start of 10 April passes the end and takes it along; an end of 31 May leaves the start
    // alone. An end of 1 February pulls the start back to that day, and a start of 15 January
    // leaves that end.
    const TCase cases[] = {
        {"VD_VAN", QDate(2027, 4, 10), QDate(2027, 4, 10), QDate(2027, 4, 10)},
        {"VD_TOT", QDate(2027, 5, 31), QDate(2027, 4, 10), QDate(2027, 5, 31)},
        {"VD_TOT", QDate(2027, 2, 1), QDate(2027, 2, 1), QDate(2027, 2, 1)},
        {"VD_VAN", QDate(2027, 1, 15), QDate(2027, 1, 15), QDate(2027, 2, 1)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Veld);
        def->FieldByName(S(c.Veld))->SetValue(c.Datum);
        EXPECT_EQ(def->FieldByName(S("VD_VAN"))->AsDate(), c.Van);
        EXPECT_EQ(def->FieldByName(S("VD_TOT"))->AsDate(), c.Tot);
    }
    def->FieldByName(S("VD_CODE"))->SetAsString(S("NIEUW"));
    def->FieldByName(S("VD_OMSCHRIJVING"))->SetAsString(S("Nieuwe vragenlijst"));
    ASSERT_TRUE(form->PostRecord());
    // The refresh puts the new record in its sorted place, between ENQ and PSEVAL.
    def->Refresh();
    EXPECT_EQ(Codes(*def), (QStringList{"ENQ", "NIEUW", "PSEVAL"}));
    // Posting the definition also writes one EVALUATIEVOOR row for it, though the test fills in no
    // field of that table.
    EXPECT_EQ(Rows(S("SELECT EVO_VOOR_FK, EVO_VOORTYPE FROM EVALUATIEVOOR JOIN EVALUATIEDEFINITIE "
                     "ON VD_ID = EVO_EVALUATIEDEFINITIE_FK WHERE VD_CODE = 'NIEUW'")),
              QStringList{S("1|2")});
}

TEST_F(PersoontestenTest, ShowingTheGroupNeedsRandomOrder)
{
    TPersoonTestForm* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSDefinities->Locate(S("VD_CODE"), QVariant(S("PSEVAL"))));
    // 6 is the bits 2 and 4 together. One click on CBWillekeurig must bring it to 0, so the
    // group's bit is dropped along with the order's.
    EXPECT_EQ(form->CDSDefinities->FieldByName(S("VD_FLAGS"))->AsInteger(), 6);
    EXPECT_TRUE(form->CBGroep->isEnabled());
    ASSERT_TRUE(form->EditRecord());
    form->CBWillekeurig->click();
    EXPECT_EQ(form->CDSDefinities->FieldByName(S("VD_FLAGS"))->AsInteger(), 0);
    EXPECT_FALSE(form->CBGroep->isChecked());
    EXPECT_FALSE(form->CBGroep->isEnabled());
    // No other page while the definition is being changed.
    form->PCDefinitie->setCurrentIndex(1);
    // The page control itself falls back to the first page, so the index is read after the
    // attempt.
    EXPECT_EQ(form->PCDefinitie->currentIndex(), 0);
    ASSERT_TRUE(form->PostRecord());
    EXPECT_EQ(Value(S("SELECT VD_FLAGS FROM EVALUATIEDEFINITIE WHERE VD_CODE = 'PSEVAL'")).toInt(), 0);
    // The rubrics open with their page.
    form->PCDefinitie->setCurrentIndex(1);
    EXPECT_EQ(form->CDSRubrieken->RecordCount(), 2);
    EXPECT_FALSE(form->CanInsert());
    form->PCDefinitie->setCurrentIndex(0);
    // Going back to the first page closes the rubrics again, so they are open just while their
    // page shows.
    EXPECT_FALSE(form->CDSRubrieken->Active());
}

TEST_F(PersoontestenTest, TwoPressesOnTestShowOneWindow)
{
    TPersoonTestForm* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSDefinities->Locate(S("VD_CODE"), QVariant(S("PSEVAL"))));
    // The first press stores its window in TestForm, and the second must find it there instead of
    // making another.
    form->BTest->click();
    TPersoonVragenlijstForm* eerste = form->TestForm;
    ASSERT_NE(eerste, nullptr);
    EXPECT_EQ(eerste->iTestdefinitieID, 1);
    EXPECT_EQ(eerste->iPersoonTestID, -1);
    form->BTest->click();
    EXPECT_EQ(form->TestForm.data(), eerste);
    int vensters = 0;
    // Counting the top-level windows also finds a second window that TestForm does not point to.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (dynamic_cast<TPersoonVragenlijstForm*>(widget))
            ++vensters;
    EXPECT_EQ(vensters, 1);
    // The window is deleted behind the form's back: TestForm must turn null by itself, or the next
    // press would use a dead pointer.
    delete eerste;
    EXPECT_EQ(form->TestForm.data(), nullptr);
}

TEST_F(PersoontestenTest, ACopyTakesANewCodeAndAnExistingOneIsRefused)
{
    TPersoonTestForm* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSDefinities->Locate(S("VD_CODE"), QVariant(S("PSEVAL"))));
    // The answer to the dialog is registered before the click, since the click opens the modal
    // window and returns after it closes.
    const auto kopieer = [&](const char* code) {
        Modaldialogs::OnModalWindow<TPersoonTestKopieerForm>([code](TPersoonTestKopieerForm& dialog) {
            dialog.ECode()->setText(S(code));
            dialog.EOmschrijving()->setText(S("Kopie"));
            dialog.BOK()->click();
        });
        form->BKopieren->click();
    };
    // Another case is another code.
    kopieer("pseval");
    EXPECT_EQ(Codes(*form->CDSDefinities), (QStringList{"ENQ", "PSEVAL", "pseval"}));
    // The copy must bring its detail rows along: their number is compared with that of definition
    // 1, the original.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM EVALUATIEDEFINITIEDETAILS JOIN EVALUATIEDEFINITIE "
                      "ON VD_ID = VDD_EVALUATIEDEFINITIE_FK WHERE VD_CODE = 'pseval'")),
              Value(S("SELECT COUNT(*) FROM EVALUATIEDEFINITIEDETAILS WHERE VDD_EVALUATIEDEFINITIE_FK = 1")));
    // Codes has moved the cursor, so the original is located again before the second copy.
    ASSERT_TRUE(form->CDSDefinities->Locate(S("VD_CODE"), QVariant(S("PSEVAL"))));
    kopieer("ENQ");
    EXPECT_EQ(FDialogs.Last().Text, S("Code 'ENQ' bestaat reeds !!!"));
    FDialogs.Clear();
    // Still one row: the refusal comes without a second ENQ being written.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM EVALUATIEDEFINITIE WHERE VD_CODE = 'ENQ'")).toInt(), 1);
}

} // namespace
