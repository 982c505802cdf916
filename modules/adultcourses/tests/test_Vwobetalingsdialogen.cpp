// The payment dialogs of an enrolment driven through their widgets: the
// amount of a number of training vouchers and the arrangements with other
// payers ticked in the demo centre's code table.

#include "Dlgderdebetalerregelingen.h"
#include "Dlgvwokeuzereftxbetaling.h"
#include "Dlgvwoopleidingscheques.h"
#include "rtl/Literal.h"
#include "checks/Omrekening.h"
#include "types/Qumoadmindbparams.h"

#include "Embeddedserver.h"
#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>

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
    EXPECT_EQ(zichtbaar, (QStringList{S("OCMW"), S("OPL_CHEQ"), S("VDAB"), S("WERKGEVER")}));
    // None ticked: an empty text.
    EXPECT_EQ(dialog.getDerdeBetalerRegelingen(), QString());

    auto* grid = Widget<TQumoDBgrid>(dialog, "GRDerdeBetaler");
    ASSERT_NE(grid, nullptr);
    QAbstractItemModel* model = grid->model();
    const auto vink = [&](int rij, bool aan) {
        EXPECT_TRUE(model->setData(model->index(rij, 0), aan ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole));
    };
    vink(3, true);
    vink(0, true);
    EXPECT_EQ(dialog.getDerdeBetalerRegelingen(), S("OCMW, WERKGEVER"));
    vink(0, false);
    vink(2, true);
    EXPECT_EQ(dialog.getDerdeBetalerRegelingen(), S("VDAB, WERKGEVER"));
    // Nothing goes to the server.
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM VWOPARAMS WHERE VWA_TYPE = 'VWDB'")), QStringList{S("5")});
    Widget<QPushButton>(dialog, "BOK")->click();
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
}

TEST_F(VwobetalingsdialogenTest, TheReferenceTreeGroupsTheAmountsDuePerReference)
{
    TVWOKeuzeRefTXBetalingForm dialog;
    EXPECT_EQ(dialog.windowTitle(), S("Keuze betalingsreferentie tallix"));
    dialog.FVWIID = 97403;
    EXPECT_FALSE(dialog.Init(*FDM));
    QTreeWidget* tree = Widget<QTreeWidget>(dialog, "TVReferenties");
    ASSERT_NE(tree, nullptr);
    // -1 sorts first and goes with 0 under "Geen referentie"; 123 has its
    // own node with its structured message.
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    QTreeWidgetItem* geen = tree->topLevelItem(0);
    QTreeWidgetItem* ref = tree->topLevelItem(1);
    EXPECT_EQ(geen->text(0), S("Geen referentie"));
    EXPECT_EQ(ref->text(0), S("Referentie ") + Omrekening::MaakOGMNummer(S("123")));
    EXPECT_EQ(ref->text(0), S("Referentie +++000/0000/12326+++"));
    ASSERT_EQ(geen->childCount(), 2);
    ASSERT_EQ(ref->childCount(), 1);
    EXPECT_TRUE(geen->isExpanded());
    EXPECT_TRUE(ref->isExpanded());
    // The type text and the details: the material's description, nothing
    // for an extra fee, the career's period, class and module for the fee.
    EXPECT_EQ(geen->child(0)->text(0), S("Extra Inschrijvingsgeld "));
    EXPECT_EQ(geen->child(1)->text(0), S("Aankoop materialen Cursusboek"));
    const QStringList career = Rows(S("SELECT VWK_CODE, VOM_CODE, VOM_OMSCHRIJVING FROM VWOLOOPBAAN "
                                      "JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK "
                                      "JOIN VWOKLAS ON VWK_ID = IMV_VWOKLAS_FK "
                                      "JOIN VWOMODULEVARIANT ON VMV_ID = IMV_VWOMODULEVARIANT_FK "
                                      "JOIN VWOMODULE ON VOM_ID = VMV_VWOMODULE_FK WHERE VL_ID = 97403"));
    ASSERT_EQ(career.size(), 1);
    const QStringList delen = career.at(0).split(QLatin1Char('|'));
    EXPECT_EQ(ref->child(0)->text(0), S("Officieel Inschrijvingsgeld 07/09/2026 - 25/01/2027 in %1[%2] %3")
                                          .arg(delen.at(0), delen.at(1), delen.at(2)));

    // OK without a node keeps the dialog open with no reference.
    auto* ok = Widget<QPushButton>(dialog, "BOK");
    dialog.show();
    tree->setCurrentItem(nullptr);
    ok->click();
    EXPECT_EQ(dialog.FRefID, -1);
    EXPECT_TRUE(dialog.isVisible());
    // A row, or a top node: the reference of its (first) row.
    struct Geval
    {
        QTreeWidgetItem* node;
        int referentie;
    };
    for (const Geval& geval : {Geval{ref->child(0), 123}, Geval{ref, 123}, Geval{geen->child(1), 0},
                               Geval{geen, -1}}) {
        dialog.show();
        tree->setCurrentItem(geval.node);
        ok->click();
        EXPECT_EQ(dialog.FRefID, geval.referentie) << geval.node->text(0).toStdString();
        EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    }
}

TEST_F(VwobetalingsdialogenTest, TheTypeTextsAndAnEnrolmentWithoutAmounts)
{
    const QStringList verwacht{S("Officieel Inschrijvingsgeld"),
                               S("Aankoop materialen"),
                               S("Extra Inschrijvingsgeld"),
                               S("Teruggave Officieel Inschrijvingsgeld"),
                               S("Teruggave Materiaal"),
                               S("Teruggave Extra Inschrijvingsgeld"),
                               S("Korting Officieel Inschrijvingsgeld"),
                               S("Administratieve kost bij uitschrijving"),
                               S("Korting omwille van plafond"),
                               QString()};
    for (int type = 0; type < verwacht.size(); ++type)
        EXPECT_EQ(TVWOKeuzeRefTXBetalingForm::TypeBeschrijving(type), verwacht.at(type)) << type;
    EXPECT_EQ(TVWOKeuzeRefTXBetalingForm::TypeBeschrijving(-1), QString());

    // The export on: Init says so; an enrolment without amounts: no tree.
    FDM->GetDBParams().SetDoExportTallix(true);
    TVWOKeuzeRefTXBetalingForm dialog;
    dialog.FVWIID = 97402;
    EXPECT_TRUE(dialog.Init(*FDM));
    EXPECT_EQ(dialog.TVReferenties()->topLevelItemCount(), 0);
}

} // namespace
