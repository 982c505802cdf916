// The payment dialogs of an enrolment driven through their widgets: the
// amount of a number of training vouchers and the arrangements with other
// payers ticked in the demo centre's code table.

#include "Dlgderdebetalerregelingen.h"
#include "Dlgvwoopleidingscheques.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

class VwobetalingsdialogenTest : public TModuleTest
{
protected:
    VwobetalingsdialogenTest() : TModuleTest("VwobetalingsdialogenTest") {}
};

template <class T>
T* Widget(QWidget& dialog, const char* name)
{
    T* widget = dialog.findChild<T*>(S(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

TEST(Vwoopleidingscheques, TheAmountIsTheFaceValueTimesTheCountAndOkWaitsForAFaceValue)
{
    TVWOOpleidingsChequesForm dialog;
    EXPECT_EQ(dialog.windowTitle(), S("Bedrag in opleidingscheques"));
    auto* ok = Widget<QPushButton>(dialog, "BOK");
    auto* aantal = Widget<QSpinBox>(dialog, "SEAantal");
    ASSERT_TRUE(ok && aantal);
    // A count of 0 or less keeps the default 1; no face value, no amount.
    dialog.SetAantal(0);
    dialog.SetAantal(-4);
    EXPECT_EQ(dialog.GetAantal(), 1);
    EXPECT_EQ(dialog.FBedrag, 0);
    EXPECT_FALSE(ok->isEnabled());
    for (const char* name : {"RB5", "RB10", "RB25"})
        EXPECT_FALSE(Widget<QRadioButton>(dialog, name)->isChecked()) << name;

    struct Geval
    {
        const char* knop;
        int aantal;
        int bedrag;
    };
    for (const Geval& geval : {Geval{"RB5", 1, 5}, Geval{"RB10", 3, 30}, Geval{"RB25", 4, 100},
                               Geval{"RB5", 100, 500}}) {
        Widget<QRadioButton>(dialog, geval.knop)->click();
        dialog.SetAantal(geval.aantal);
        EXPECT_EQ(dialog.FBedrag, geval.bedrag) << geval.knop << " x " << geval.aantal;
        EXPECT_TRUE(ok->isEnabled());
    }
    // The count stays within 1 to 100.
    aantal->setValue(250);
    EXPECT_EQ(dialog.GetAantal(), 100);
    dialog.SetNummer(S("OC-1001 tot OC-1100"));
    ok->click();
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_EQ(dialog.FBedrag, 500);
    EXPECT_EQ(dialog.GetNummer(), S("OC-1001 tot OC-1100"));
}

TEST_F(VwobetalingsdialogenTest, TheTickedArrangementsAreJoinedInCodeOrder)
{
    TDerdeBetalerRegelingenForm dialog;
    EXPECT_EQ(dialog.windowTitle(), S("Regelingen derde betaler"));
    dialog.SetDataModule(FServer.Connection());
    TQumoClientDataSet* codes = dialog.CDSDerdeBetaler();
    ASSERT_TRUE(codes->Active());
    // The "?" row is filtered out; sorted on the code.
    QStringList zichtbaar;
    for (codes->First(); !codes->Eof(); codes->Next())
        zichtbaar << codes->FieldByName(S("P_CODE"))->AsString();
    EXPECT_EQ(zichtbaar, (QStringList{S("OCMW"), S("VDAB"), S("WERKGEVER")}));
    // None ticked: an empty text.
    EXPECT_EQ(dialog.getDerdeBetalerRegelingen(), QString());

    auto* grid = Widget<TQumoDBgrid>(dialog, "GRDerdeBetaler");
    ASSERT_NE(grid, nullptr);
    QAbstractItemModel* model = grid->model();
    const auto vink = [&](int rij, bool aan) {
        EXPECT_TRUE(model->setData(model->index(rij, 0), aan ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole));
    };
    vink(2, true);
    vink(0, true);
    EXPECT_EQ(dialog.getDerdeBetalerRegelingen(), S("OCMW, WERKGEVER"));
    vink(0, false);
    vink(1, true);
    EXPECT_EQ(dialog.getDerdeBetalerRegelingen(), S("VDAB, WERKGEVER"));
    // Nothing goes to the server.
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM VWOPARAMS WHERE VWA_TYPE = 'VWDB'")), QStringList{S("4")});
    Widget<QPushButton>(dialog, "BOK")->click();
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
}

} // namespace
