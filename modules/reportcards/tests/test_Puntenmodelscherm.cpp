// The points-model screen on the demo school, its editor and the cell,
// column, row and formula dialogs: driven as a user would, the results
// checked in the server's rows and in the model objects.

#include "pointsmodel/Frmcelleigenschappen.h"
#include "pointsmodel/Frmpuntenmodel.h"
#include "pointsmodel/Frmpuntenmodeledit.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Guirekenblad.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Puntenmodel.h"
#include "Rekenblad.h"
#include <iostream>
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "widgets/Drawgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Scripteddialogs.h"
#include "Testpaths.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

using Modaldialogs::OnModal;

// The stream a zlib blob holds, inflated by the system's zlib.
QByteArray Inflate(const QByteArray& blob)
{
    QByteArray out(1 << 22, Qt::Uninitialized);
    uLongf size = uLongf(out.size());
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(blob.constData()),
                   uLong(blob.size()))
        != Z_OK)
        return {};
    out.resize(qsizetype(size));
    return out;
}

class PuntenModelTest : public TModuleTest
{
protected:
    PuntenModelTest() : TModuleTest("PuntenModelTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("reportcards");
    }

    // The screen from its menu, on De Zonnebloem, on the points model `muID`.
    TPuntenModelForm* Open(int muID)
    {
        TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, S("TPuntenModelForm"));
        auto* screen = dynamic_cast<TPuntenModelForm*>(form);
        EXPECT_NE(screen, nullptr);
        auto* browser = dynamic_cast<TQumoDBForm*>(screen->GetMasterBrowserForm());
        EXPECT_TRUE(browser->MainDataSet()->Locate(S("IS_ID"), QVariant(1)));
        screen->resize(900, 700);
        screen->show();
        if (muID > 0) {
            EXPECT_TRUE(screen->CDSPuntenModel()->Locate(S("MU_ID"), QVariant(muID)));
        }
        return screen;
    }

    // Runs the editor on the current model with `act` deciding what the
    // user does in it.
    void Bewerk(TPuntenModelForm* form, std::function<void(TPuntenModelEditForm&)> act)
    {
        OnModal<TPuntenModelEditForm>(std::move(act));
        form->ABewerken()->trigger();
    }

    QByteArray Blob(const char* column, int muID)
    {
        return Value(S("SELECT %1 FROM PUNTENMODEL WHERE MU_ID = %2").arg(S(column)).arg(muID)).toByteArray();
    }

    static void Klik(QCheckBox* box) { box->click(); }
};

// ------------------------------------------------------------------ screen

TEST_F(PuntenModelTest, NewRecordStartsOnFirstSeptemberUntilJune2999AndAsksOutsideThePeriod)
{
    TPuntenModelForm* form = Open(0);
    TQumoClientDataSet* cds = form->CDSPuntenModel();
    ASSERT_TRUE(form->InsertRecord());
    EXPECT_EQ(cds->FieldByName(S("MU_VAN"))->AsDate(), QDate(2026, 9, 1));
    EXPECT_EQ(cds->FieldByName(S("MU_TOT"))->AsDate(), QDate(2999, 6, 30));
    EXPECT_EQ(cds->FieldByName(S("MU_OPTIES"))->AsInteger(), 0);
    EXPECT_EQ(cds->FieldByName(S("MU_MAXOPMERKINGLENGTE"))->AsInteger(), 0);
    EXPECT_EQ(cds->FieldByName(S("MU_INSTELLING_FK"))->AsInteger(), 1);
    cds->FieldByName(S("MU_CODE"))->SetAsString(S("NW"));
    cds->FieldByName(S("MU_OMSCHRIJVING"))->SetAsString(S("Nieuw model"));
    form->LEVakkenModel()->SetLookupID(1);
    form->LEPeriodeModel()->SetLookupID(1);
    form->LEAttitudeModel()->SetLookupID(1);
    // The look-ups copy code and validity of the chosen models.
    EXPECT_EQ(cds->FieldByName(S("MV_CODE"))->AsString(), S("LO6"));
    EXPECT_EQ(cds->FieldByName(S("MP_CODE"))->AsString(), S("PER6"));
    EXPECT_EQ(cds->FieldByName(S("DM_CODE"))->AsString(), S("ATT6"));
    EXPECT_EQ(form->findChild<QLabel*>(S("LMU_ATTITUDEMODEL_FK"))->text(), S("Attitudes zesde leerjaar"));

    // A period that ends before the work date asks first; No stays in edit.
    cds->FieldByName(S("MU_TOT"))->SetAsDate(QDate(2026, 10, 1));
    FDialogs.ExpectQuestion(mrNo, S("Huidige werkdatum valt buiten de aangeduide periode."));
    EXPECT_FALSE(form->PostRecord());
    EXPECT_EQ(cds->State(), dsInsert);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM PUNTENMODEL WHERE MU_CODE = 'NW'")).toInt(), 0);
    FDialogs.ExpectQuestion(mrYes, S("Verder ?"));
    EXPECT_TRUE(form->PostRecord());
    EXPECT_EQ(Value(S("SELECT MU_VAKKENMODEL_FK || '/' || MU_PERIODEMODEL_FK || '/' || MU_ATTITUDEMODEL_FK || '/' "
                      "|| MU_VAN FROM PUNTENMODEL WHERE MU_CODE = 'NW'"))
                  .toString(),
              S("1/1/1/2026-09-01"));
}

TEST_F(PuntenModelTest, AModelUsedByClassesIsLockedOnScreenAndOnTheServer)
{
    // Model 1 is given to classes 2 and 5; a third class joins them.
    Exec(S("UPDATE KLAS SET KL_PUNTENMODEL_FK = 1 WHERE KL_ID = (SELECT MIN(KL_ID) FROM KLAS WHERE KL_ID NOT IN (2, "
           "5) AND KL_PUNTENMODEL_FK IS NULL)"));
    ASSERT_EQ(Value(S("SELECT COUNT(*) FROM KLAS WHERE KL_PUNTENMODEL_FK = 1")).toInt(), 3);
    TPuntenModelForm* form = Open(1);
    EXPECT_EQ(form->LSlot()->text(),
              S("Aantal klassen met puntenmodel verbonden : 3.\r\nAnnulatie puntenmodel of wijziging van de velden "
                "vakken- of periodemodel is daarom niet toegelaten."));
    EXPECT_FALSE(form->DeleteAllowed());
    EXPECT_FALSE(form->CanDelete());
    EXPECT_TRUE(form->LEVakkenModel()->ReadOnly());
    EXPECT_TRUE(form->LEPeriodeModel()->ReadOnly());
    EXPECT_FALSE(form->LEAttitudeModel()->ReadOnly());
    EXPECT_FALSE(form->DeleteRecord());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM PUNTENMODEL WHERE MU_ID = 1")).toInt(), 1);

    // A model of no class: no text, deletion allowed.
    ASSERT_TRUE(form->CDSPuntenModel()->Locate(S("MU_ID"), QVariant(3)));
    EXPECT_EQ(form->LSlot()->text(), QString());
    EXPECT_TRUE(form->DeleteAllowed());
    EXPECT_FALSE(form->LEVakkenModel()->ReadOnly());

    // The server refuses what the screen does not offer.
    TQumoClientDataSet direct(S("DSPPuntenModel"), FServer.Connection());
    direct.RefreshParam(S("IS_ID"), 1);
    ASSERT_TRUE(direct.Locate(S("MU_ID"), QVariant(1)));
    direct.Edit();
    direct.FieldByName(S("MU_PERIODEMODEL_FK"))->Clear();
    EXPECT_THROW(direct.Post(), Exception);
    direct.Cancel();
    direct.RefreshParam(S("IS_ID"), 1);
    ASSERT_TRUE(direct.Locate(S("MU_ID"), QVariant(1)));
    try {
        direct.Delete();
        ADD_FAILURE() << "deleted";
    } catch (const Exception& error) {
        EXPECT_TRUE(error.Message().contains(S("aan klassen verbonden"))) << error.Message().toStdString();
    }
    EXPECT_EQ(Value(S("SELECT MU_PERIODEMODEL_FK FROM PUNTENMODEL WHERE MU_ID = 1")).toInt(), 1);
    // Its description and dates stay free.
    direct.RefreshParam(S("IS_ID"), 1);
    ASSERT_TRUE(direct.Locate(S("MU_ID"), QVariant(1)));
    direct.Edit();
    direct.FieldByName(S("MU_OMSCHRIJVING"))->SetAsString(S("Zesde leerjaar"));
    direct.Post();
    EXPECT_EQ(Value(S("SELECT MU_OMSCHRIJVING FROM PUNTENMODEL WHERE MU_ID = 1")).toString(), S("Zesde leerjaar"));
}

TEST_F(PuntenModelTest, EditOnOldModelsAndWithoutBothModels)
{
    // An older sheet converted to a current model (bits 1 and 3) is not edited;
    // one still of the older kind opens the sheet editor (tested with it).
    Exec(S("UPDATE PUNTENMODEL SET MU_OPTIES = 10 WHERE MU_ID = 3"));
    TPuntenModelForm* form = Open(3);
    EXPECT_FALSE(form->ABewerken()->isEnabled());
    Exec(S("UPDATE PUNTENMODEL SET MU_OPTIES = 2 WHERE MU_ID = 3"));
    form->CDSPuntenModel()->Refresh();
    ASSERT_TRUE(form->CDSPuntenModel()->Locate(S("MU_ID"), QVariant(3)));
    EXPECT_TRUE(form->ABewerken()->isEnabled());
    Exec(S("UPDATE PUNTENMODEL SET MU_OPTIES = 8 WHERE MU_ID = 3"));
    form->CDSPuntenModel()->Refresh();
    ASSERT_TRUE(form->CDSPuntenModel()->Locate(S("MU_ID"), QVariant(3)));
    EXPECT_TRUE(form->ABewerken()->isEnabled());
    // Bit 3: nothing opens (an editor would be rejected and fail the test).
    form->Bewerken();
    Exec(S("UPDATE PUNTENMODEL SET MU_OPTIES = 0, MU_PERIODEMODEL_FK = NULL WHERE MU_ID = 3"));
    form->CDSPuntenModel()->Refresh();
    ASSERT_TRUE(form->CDSPuntenModel()->Locate(S("MU_ID"), QVariant(3)));
    EXPECT_THROW(form->Bewerken(), Exception);
    try {
        form->Bewerken();
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(),
                  S("Kan het puntenmodel niet bewerken: periodemodel en vakkenmodel moeten beide toegekend zijn."));
    }
}

TEST_F(PuntenModelTest, OkStoresBothBlobsThatLoadBackAndCancelStoresNeither)
{
    Exec(S("UPDATE PUNTENMODEL SET MU_MODEL = NULL, MU_SPREADSHEET = NULL WHERE MU_ID = 3"));
    TPuntenModelForm* form = Open(3);
    Bewerk(form, [](TPuntenModelEditForm& editor) {
        editor.Generate();
        editor.reject();
    });
    EXPECT_TRUE(Blob("MU_MODEL", 3).isEmpty());
    EXPECT_TRUE(Blob("MU_SPREADSHEET", 3).isEmpty());

    QString celNaam;
    Bewerk(form, [&celNaam](TPuntenModelEditForm& editor) {
        // No columns yet: OK is not the default button.
        EXPECT_FALSE(editor.BOK()->isDefault());
        editor.Generate();
        EXPECT_TRUE(editor.BOK()->isDefault());
        editor.ToonTab(TPuntenModelEditForm::tabRekenblad);
        // The first point cell of the grid.
        TQumoDrawGrid* grid = editor.FormuleGrid();
        for (int r = 1; r < grid->RowCount() && celNaam.isEmpty(); ++r)
            for (int c = 1; c < grid->ColCount() && celNaam.isEmpty(); ++c)
                if (TCellDef* cel = editor.FormuleCel(c, r); cel && cel->NumerischPunt() && c >= editor.HeaderCols()
                                                             && r >= editor.HeaderRows()) {
                    grid->MoveTo(c, r);
                    celNaam = cel->CellStr();
                }
        OnModal<TCellFormulaEditForm>([](TCellFormulaEditForm& dialog) {
            dialog.Editor()->setPlainText(S("Begin\n  Result:=42;\nEnd;"));
            dialog.findChild<QPushButton*>(S("BOK"))->click();
        });
        editor.FormuleBewerken();
        editor.BOK()->click();
    });
    ASSERT_FALSE(celNaam.isEmpty());
    const QByteArray model = Blob("MU_MODEL", 3);
    const QByteArray blad = Blob("MU_SPREADSHEET", 3);
    ASSERT_GE(model.size(), 2);
    ASSERT_GE(blad.size(), 2);
    EXPECT_EQ(model.left(2).toHex(), QByteArray("789c"));
    EXPECT_EQ(blad.left(2).toHex(), QByteArray("78da"));
    EXPECT_FALSE(Inflate(model).isEmpty());
    EXPECT_FALSE(Inflate(blad).isEmpty());

    // Both load back as the grade model reads them.
    TQumoClientDataSet rij(S("DSPPuntenModel"), FServer.Connection());
    rij.RefreshParam(S("IS_ID"), 1);
    ASSERT_TRUE(rij.Locate(S("MU_ID"), QVariant(3)));
    TPuntenModel terug;
    terug.LoadFromBlobField(*rij.FieldByName(S("MU_MODEL")));
    int col = 0;
    int row = 0;
    ASSERT_TRUE(Rekenblad::CellNameToColRow(celNaam, col, row));
    EXPECT_EQ(terug.GetCell(col - 1, row - 1)->OwnFormula(), S("42"));
    TRekenBlad sheet;
    sheet.LoadFromBlobField(*rij.FieldByName(S("MU_SPREADSHEET")));
    sheet.LoadMachineCode();
    EXPECT_EQ(sheet.CalcCell(col - 1, row - 1).ToInteger(), 42);
}

TEST_F(PuntenModelTest, TheDemoModelHoldsItsModelAndACompiledSpreadsheet)
{
    EXPECT_EQ(Blob("MU_MODEL", 3).left(2).toHex(), QByteArray("789c"));
    EXPECT_EQ(Blob("MU_SPREADSHEET", 3).left(2).toHex(), QByteArray("78da"));
    TQumoClientDataSet rij(S("DSPPuntenModel"), FServer.Connection());
    rij.RefreshParam(S("IS_ID"), 1);
    ASSERT_TRUE(rij.Locate(S("MU_ID"), QVariant(3)));
    TPuntenModel model;
    model.LoadFromBlobField(*rij.FieldByName(S("MU_MODEL")));
    EXPECT_GT(model.Cols().Count(), 0);
    TRekenBlad sheet;
    sheet.LoadFromBlobField(*rij.FieldByName(S("MU_SPREADSHEET")));
    EXPECT_EQ(sheet.ColCount(), model.Cols().Count());
    EXPECT_EQ(sheet.RowCount(), model.Rows().Count());
    EXPECT_NO_THROW(sheet.LoadMachineCode());
    // The models it was made from did not change since: no update message.
    TPuntenModelForm* form = Open(3);
    Bewerk(form, [](TPuntenModelEditForm& editor) {
        EXPECT_GT(editor.FormuleGrid()->ColCount(), 1);
        editor.reject();
    });
    EXPECT_EQ(FDialogs.Count(), 0);
}

TEST_F(PuntenModelTest, AChangedPeriodModelIsReportedWhenTheEditorOpens)
{
    Exec(S("INSERT INTO PERIODEMODELPERIODE (PE_ID, PE_PERIODEMODEL_FK, PE_CODE, PE_OMSCHRIJVING, PE_VOLGORDE, "
           "PE_AFDRUKSCHAAL, PE_TYPEPERIODE, PE_KOLOM, PE_TOTAALTYPE) VALUES (90, 1, 'P3', 'Derde trimester', 6, 100, "
           "0, 5, 0)"));
    TPuntenModelForm* form = Open(3);
    int kolommen = 0;
    Bewerk(form, [&kolommen](TPuntenModelEditForm& editor) {
        kolommen = editor.Model().Cols().Count();
        editor.reject();
    });
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(
        S("Er zijn wijzigingen geregistreerd aan periodemodel of vakkenmodel.\r\nOm deze wijzigingen door te voeren")));
    // Nothing of the model changed by the check.
    TPuntenModel opgeslagen;
    TQumoClientDataSet rij(S("DSPPuntenModel"), FServer.Connection());
    rij.RefreshParam(S("IS_ID"), 1);
    ASSERT_TRUE(rij.Locate(S("MU_ID"), QVariant(3)));
    opgeslagen.LoadFromBlobField(*rij.FieldByName(S("MU_MODEL")));
    EXPECT_EQ(kolommen, opgeslagen.Cols().Count());
}

TEST_F(PuntenModelTest, AnUnreadableModelIsEmptiedOnlyWhenTheUserAgrees)
{
    Exec(S("UPDATE PUNTENMODEL SET MU_MODEL = X'789C0300000000' WHERE MU_ID = 3"));
    TPuntenModelForm* form = Open(3);
    FDialogs.ExpectQuestion(mrNo, S("Er is een fout opgetreden bij het lezen van het puntenmodel:"));
    EXPECT_THROW(form->Bewerken(), Exception);
    EXPECT_EQ(Blob("MU_MODEL", 3).toHex(), QByteArray("789c0300000000"));
    FDialogs.ExpectQuestion(mrYes, S("Wilt U het model leegmaken en bewerken ?"));
    int kolommen = -1;
    Bewerk(form, [&kolommen](TPuntenModelEditForm& editor) {
        kolommen = editor.Model().Cols().Count();
        editor.reject();
    });
    EXPECT_EQ(kolommen, 0);
    EXPECT_EQ(Blob("MU_MODEL", 3).toHex(), QByteArray("789c0300000000"));
}

// ------------------------------------------------------------------ editor

TEST_F(PuntenModelTest, TheOptionChainLocksAndClearsTheHeaderBoxes)
{
    TPuntenModelForm* form = Open(3);
    Bewerk(form, [](TPuntenModelEditForm& e) {
        using E = TPuntenModelEditForm;
        if (e.Optie(E::oTotaal)->isChecked())
            e.Optie(E::oTotaal)->click();
        EXPECT_FALSE(e.ETotaalSchaal()->isEnabled());
        // Total on, not from subject parts: block and subject locked on.
        e.Optie(E::oTotaal)->click();
        EXPECT_TRUE(e.Optie(E::oBlok)->isChecked());
        EXPECT_FALSE(e.Optie(E::oBlok)->isEnabled());
        EXPECT_TRUE(e.Optie(E::oVak)->isChecked());
        EXPECT_FALSE(e.Optie(E::oVak)->isEnabled());
        EXPECT_EQ(e.ETotaalSchaal()->text(), S("100"));
        EXPECT_FALSE(e.Optie(E::oBlokNoTotaal)->isEnabled());
        // From subject parts: the block box is free and unchecked.
        e.Optie(E::oTotaalFromVakonderdelen)->click();
        EXPECT_FALSE(e.Optie(E::oBlok)->isChecked());
        EXPECT_TRUE(e.Optie(E::oBlok)->isEnabled());
        e.Optie(E::oBlok)->click();
        EXPECT_TRUE(e.Optie(E::oBlokNoTotaal)->isEnabled());
        e.Optie(E::oBlokOnderaan)->click();
        // Total off unchecks the block box and clears what it enabled.
        e.Optie(E::oTotaal)->click();
        EXPECT_FALSE(e.Optie(E::oBlok)->isChecked());
        EXPECT_FALSE(e.Optie(E::oTotaalFromVakonderdelen)->isChecked());
        EXPECT_FALSE(e.Optie(E::oBlokOnderaan)->isChecked());
        EXPECT_EQ(e.ETotaalSchaal()->text(), QString());
        // The two vertical weightings exclude each other.
        e.Optie(E::oVertikaalMetWegingModel)->click();
        e.Optie(E::oVertikaalMetVakEnModelWeging)->click();
        EXPECT_FALSE(e.Optie(E::oVertikaalMetWegingModel)->isChecked());
        // An empty or wrong total scale is 100.
        e.Optie(E::oTotaal)->click();
        e.ETotaalSchaal()->setText(S("veel"));
        TPuntenModelOptions opties;
        opties.SetTotaalSchaal(7);
        e.TakeOptions(opties);
        EXPECT_EQ(opties.TotaalSchaal(), 100);
        EXPECT_TRUE(opties.Has(voTotaal));
        EXPECT_TRUE(opties.Has(voOmschrijvingCol));
        EXPECT_TRUE(opties.Has(poCodeRow));
        EXPECT_TRUE(opties.Has(voVertikaalMetVakEnModelWeging));
        e.ETotaalSchaal()->setText(S("80"));
        e.TakeOptions(opties);
        EXPECT_EQ(opties.TotaalSchaal(), 80);
        e.reject();
    });
}

TEST_F(PuntenModelTest, RegeneratingAsksFirstAndNoKeepsTheCellFormula)
{
    TPuntenModelForm* form = Open(3);
    Bewerk(form, [this](TPuntenModelEditForm& e) {
        e.Generate();
        TCellDef* cel = e.FormuleCel(e.HeaderCols(), e.HeaderRows());
        ASSERT_NE(cel, nullptr);
        cel->SetFormula(S("7"));
        FDialogs.ExpectQuestion(mrNo, S("Het rekenblad opnieuw aanmaken ?"));
        e.Regenerate();
        EXPECT_EQ(e.FormuleCel(e.HeaderCols(), e.HeaderRows())->OwnFormula(), S("7"));
        FDialogs.ExpectQuestion(mrYes, S("Het rekenblad opnieuw aanmaken ?"));
        e.Regenerate();
        EXPECT_EQ(e.FormuleCel(e.HeaderCols(), e.HeaderRows())->OwnFormula(), QString());
        e.reject();
    });
}

TEST_F(PuntenModelTest, BuisPointOptionsAreRefusedWithTheEnginesTextAndKeepTheGrid)
{
    // A period total of the type "buis" point.
    Exec(S("UPDATE PERIODEMODELPERIODE SET PE_TOTAALTYPE = 6 WHERE PE_ID = 3"));
    TPuntenModelForm* form = Open(3);
    Bewerk(form, [](TPuntenModelEditForm& e) {
        using E = TPuntenModelEditForm;
        e.Optie(E::oTotaal)->click();
        e.Generate();
        const int kolommen = e.Model().Cols().Count();
        const int rijen = e.Model().Rows().Count();
        e.Optie(E::oTotaal)->click();
        try {
            e.Generate();
            ADD_FAILURE() << "generated";
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), S("Bij gebruik van buispunten moeten vak en vakkenblok getoond worden"));
        }
        EXPECT_EQ(e.Model().Cols().Count(), kolommen);
        EXPECT_EQ(e.Model().Rows().Count(), rijen);
        e.reject();
    });
}

TEST_F(PuntenModelTest, ExceptionsGridEditsEachPropertyOnNumericCells)
{
    TPuntenModelForm* form = Open(3);
    Bewerk(form, [](TPuntenModelEditForm& e) {
        e.Generate();
        TCellDef* cel = nullptr;
        TCellDef* kop = e.UitzonderingCel(1, 1);
        for (int c = 0; c < e.Model().Cols().Count() && !cel; ++c)
            for (int r = 0; r < e.Model().Rows().Count() && !cel; ++r)
                if (e.Model().GetCell(c, r)->NumerischPunt() && !e.Model().Cols().Items(c)->DeliberatiePunt())
                    cel = e.Model().GetCell(c, r);
        ASSERT_NE(cel, nullptr);
        EXPECT_EQ(e.Eigenschap(*cel, 0), cel->CellStr());
        EXPECT_EQ(e.Eigenschap(*kop, 3), QString());
        struct TGeval
        {
            int Eigenschap;
            const char* Tekst;
            const char* Daarna;
        };
        const TGeval gevallen[] = {
            {7, "Ja", "Ja"},   {7, "nee", "Nee"},   {7, "ja", "Ja"},     {7, "misschien", "Ja"}, {4, "JA", "Ja"},
            {11, "Ja", "Ja"},  {6, "40", "40"},     {6, "veel", "50"},   {3, "1", "1"},          {3, "x", "1"},
            {1, "3", "3"},     {1, "zwaar", "3"},   {2, "20", "20"},     {9, "<", "<"},          {12, "|", "|"},
            {13, "ZZZ", ""},
        };
        for (const TGeval& geval : gevallen) {
            e.ZetEigenschap(*cel, geval.Eigenschap, S(geval.Tekst));
            EXPECT_EQ(e.Eigenschap(*cel, geval.Eigenschap), S(geval.Daarna))
                << geval.Eigenschap << " " << geval.Tekst;
        }
        EXPECT_TRUE(cel->PropsModified());
        // Property 13 only in a deliberation column.
        for (int c = 0; c < e.Model().Cols().Count(); ++c)
            if (e.Model().Cols().Items(c)->DeliberatiePunt())
                for (int r = 0; r < e.Model().Rows().Count(); ++r)
                    if (TCellDef* d = e.Model().GetCell(c, r); d->NumerischPunt()) {
                        e.ZetEigenschap(*d, 13, S("D"));
                        EXPECT_EQ(e.Eigenschap(*d, 13), S("D"));
                        break;
                    }
        e.reject();
    });
}

// ------------------------------------------------------------------ compile errors

TEST_F(PuntenModelTest, ACompileErrorSelectsItsCellAlsoWithScaledColumnsHidden)
{
    TPuntenModelForm* form = Open(3);
    Bewerk(form, [this](TPuntenModelEditForm& e) {
        e.Generate();
        e.ToonTab(TPuntenModelEditForm::tabRekenblad);
        ASSERT_FALSE(e.CBGeschaald()->isChecked());
        // The last numeric cell of a column behind a hidden scaled column.
        const QList<int>& kolommen = e.FormuleKolommen();
        ASSERT_LT(kolommen.size(), e.Model().Cols().Count());
        TCellDef* cel = nullptr;
        int gridKolom = 0;
        for (int k = int(kolommen.size()) - 1; k >= 0 && !cel; --k)
            for (int r = 0; r < e.Model().Rows().Count() && !cel; ++r)
                if (TCellDef* d = e.Model().GetCell(kolommen.at(k), r); d->NumerischPunt() && k + 1 != kolommen.at(k) + 1) {
                    cel = d;
                    gridKolom = k + 1;
                }
        ASSERT_NE(cel, nullptr);
        cel->SetFormula(S("1 +* 2"));
        e.FormuleGrid()->MoveTo(1, 1);
        EXPECT_THROW(e.CheckSyntax(), EAbort);
        EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Cell %1 van het rekenblad bevat een fout: ").arg(cel->CellStr())))
            << FDialogs.Last().Text.toStdString();
        EXPECT_EQ(e.Tabs()->currentIndex(), TPuntenModelEditForm::tabRekenblad);
        EXPECT_EQ(e.FormuleGrid()->Col(), gridKolom);
        EXPECT_EQ(e.FormuleCel(e.FormuleGrid()->Col(), e.FormuleGrid()->Row()), cel);
        EXPECT_EQ(e.LDeclaratie()->text(), Rekenblad::FormulaDecl(ftPunt, cel->Col() + 1, cel->Row() + 1));
        EXPECT_FALSE(e.Voortgang()->isVisible());
        cel->SetFormula(QString());

        // An error in the common code.
        e.ToonTab(TPuntenModelEditForm::tabOpties);
        e.Model().Options().SetCommonCode(S("Function Twee : Integer;\r\nBegin\r\n  Result := 2 +;\r\nEnd;"));
        EXPECT_THROW(e.CheckSyntax(), EAbort);
        EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Cell [SysteemCode] van het rekenblad bevat een fout: ")))
            << FDialogs.Last().Text.toStdString();
        EXPECT_EQ(e.Tabs()->currentIndex(), TPuntenModelEditForm::tabRekenblad);
        e.Model().Options().SetCommonCode(QString());
        e.CheckSyntax();
        EXPECT_EQ(FDialogs.Last().Text, S("Het rekenblad is correct"));
        e.reject();
    });
}

// ------------------------------------------------------------------ dialogs

TEST_F(PuntenModelTest, CellDialogWritesTheFormatOnlyWhenChanged)
{
    TPuntenModelForm* form = Open(3);
    Bewerk(form, [](TPuntenModelEditForm& e) {
        e.Generate();
        TCellDef* cel = nullptr;
        for (int c = 0; c < e.Model().Cols().Count() && !cel; ++c)
            for (int r = 0; r < e.Model().Rows().Count() && !cel; ++r)
                if (e.Model().GetCell(c, r)->NumerischPunt())
                    cel = e.Model().GetCell(c, r);
        ASSERT_NE(cel, nullptr);
        {
            TCellDefEditForm dialog(&e, *cel);
            EXPECT_EQ(dialog.windowTitle(), S("Rapportcel \"%1\" eigenschappen").arg(cel->CellStr()));
            dialog.Bevestig();
        }
        EXPECT_FALSE(cel->PropsModified());
        EXPECT_EQ(cel->Formatting().FieldSet(), 0);
        {
            TCellDefEditForm dialog(&e, *cel);
            // Texts disabled and empty while "met tekst" is off.
            dialog.Frame()->CBShowShortage()->setChecked(false);
            dialog.Frame()->CBShowShortage()->click();
            dialog.Frame()->CBShowShortage()->click();
            EXPECT_FALSE(dialog.Frame()->EShortageBefore()->isEnabled());
            EXPECT_EQ(dialog.Frame()->EShortageBefore()->text(), QString());
            dialog.Frame()->SEDecimals()->setValue(cel->Formatting().Decimals() == 1 ? 0 : 1);
            dialog.Bevestig();
        }
        EXPECT_TRUE(cel->Formatting().Modified());
        // The deliberation text only in a deliberation column.
        for (int i = TCellFormat::FirstFlag; i <= TCellFormat::LastText; ++i)
            EXPECT_EQ(cel->Formatting().FieldIsSet(i), i != cffDelibIndicator || cel->ColDef()->DeliberatiePunt()) << i;

        // "Standaardwaarden" then "Annuleren" leaves the cell as it was.
        cel->SetWeging(5);
        {
            TCellDefEditForm dialog(&e, *cel);
            dialog.Standaardwaarden();
            EXPECT_NE(dialog.SEWeging()->value(), 5);
            dialog.reject();
        }
        EXPECT_EQ(cel->OwnWeging(), 5);
        EXPECT_TRUE(cel->Formatting().Modified());
        {
            TCellDefEditForm dialog(&e, *cel);
            dialog.Standaardwaarden();
            dialog.Bevestig();
        }
        EXPECT_EQ(cel->OwnWeging(), -1);
        EXPECT_FALSE(cel->PropsModified());

        // Column: a remark column has no format and no relative flag.
        for (int c = 0; c < e.Model().Cols().Count(); ++c) {
            TColDef* kolom = e.Model().Cols().Items(c);
            if (kolom->ColType() == cdtOpmerking) {
                TColDefEditForm dialog(&e, *kolom);
                EXPECT_FALSE(dialog.Frame()->isEnabled());
                EXPECT_FALSE(dialog.CBRelatief()->isEnabled());
            }
        }
        TColDef* kolom = e.Model().Cols().Items(e.HeaderCols() - 1 + 1);
        kolom->SetWidth(80);
        {
            TColDefEditForm dialog(&e, *kolom);
            EXPECT_EQ(dialog.windowTitle(), S("Kolom \"%1\" eigenschappen").arg(kolom->ColStr()));
            dialog.SEBreedte()->setValue(120);
            dialog.Bevestig();
        }
        EXPECT_EQ(kolom->Width(), 120);
        kolom->SetCode(S("EIGEN"));
        {
            TColDefEditForm dialog(&e, *kolom);
            dialog.Standaardwaarden();
            EXPECT_NE(dialog.ECode()->text(), S("EIGEN"));
            dialog.reject();
        }
        EXPECT_EQ(kolom->OwnCode(), S("EIGEN"));
        {
            TColDefEditForm dialog(&e, *kolom);
            dialog.Standaardwaarden();
            dialog.Bevestig();
        }
        EXPECT_EQ(kolom->OwnCode(), QString());
        EXPECT_EQ(kolom->OwnWidth(), 0);

        // Row.
        TRowDef* rij = e.Model().Rows().Items(e.Model().Rows().Count() - 1);
        rij->SetOmschrijving(S("Eigen"));
        {
            TRowDefEditForm dialog(&e, *rij);
            EXPECT_EQ(dialog.windowTitle(), S("Rij %1: eigenschappen").arg(rij->RowNr()));
            dialog.Standaardwaarden();
            dialog.reject();
        }
        EXPECT_EQ(rij->OwnOmschrijving(), S("Eigen"));
        {
            TRowDefEditForm dialog(&e, *rij);
            dialog.Standaardwaarden();
            dialog.Bevestig();
        }
        EXPECT_EQ(rij->OwnOmschrijving(), QString());
        e.reject();
    });
}

TEST_F(PuntenModelTest, TheFormulaDialogStoresOnOkOnlyAndReducesTheSimpleForm)
{
    struct TGeval
    {
        const char* Tekst;
        bool Eenvoudig;
        const char* Expressie;
    };
    const TGeval gevallen[] = {
        {"Begin\n  Result:=P1+P2;\nEnd;", true, "P1+P2"},
        {"  begin \nresult :=  3 ;\n end;", true, "3"},
        {"BEGIN\n  RESULT:=Null\nEND;", true, "Null"},
        {"Begin\n  Result:=1;\nEnd;\n", false, ""},
        {"Begin\n  X:=1;\nEnd;", false, ""},
        {"Begin\n  Result:=;\nEnd;", true, ""},
        {"Begin\n  Result:\nEnd;", false, ""},
        {"Begin\n  Result:=1;\nEnd", false, ""},
        {"Var X;\n  Result:=1;\nEnd;", false, ""},
    };
    for (const TGeval& geval : gevallen) {
        QString expressie;
        EXPECT_EQ(TCellFormulaEditForm::SimpleForm(S(geval.Tekst).split(QLatin1Char('\n')), expressie),
                  geval.Eenvoudig)
            << geval.Tekst;
        if (geval.Eenvoudig) {
            EXPECT_EQ(expressie, S(geval.Expressie)) << geval.Tekst;
        }
    }

    TPuntenModelForm* form = Open(3);
    Bewerk(form, [](TPuntenModelEditForm& e) {
        e.Generate();
        TCellDef* cel = e.FormuleCel(e.HeaderCols(), e.HeaderRows());
        ASSERT_NE(cel, nullptr);
        const QString voor = cel->Formula();
        {
            TCellFormulaEditForm dialog(&e, *cel, ftTekort);
            EXPECT_EQ(dialog.windowTitle(), S("Tekort Formule voor cel %1").arg(cel->CellStr()));
            EXPECT_EQ(dialog.PDeclaratie()->text(), Rekenblad::FormulaDecl(ftTekort, cel->Col() + 1, cel->Row() + 1));
        }
        {
            TCellFormulaEditForm dialog(&e, *cel, ftPunt);
            EXPECT_EQ(dialog.windowTitle(), S("Formule voor cel %1").arg(cel->CellStr()));
            dialog.Editor()->setPlainText(S("Begin\n  Result:=5;\nEnd;"));
            // A click in the editor stores nothing; "Annuleren" keeps the cell.
            dialog.Editor()->setFocus();
            dialog.reject();
        }
        EXPECT_EQ(cel->Formula(), voor);
        EXPECT_EQ(cel->OwnFormula(), QString());
        {
            TCellFormulaEditForm dialog(&e, *cel, ftPunt);
            dialog.Editor()->setPlainText(S("Begin\n  Result:=5;\n  Exit;\nEnd;"));
            dialog.Bevestig();
        }
        EXPECT_EQ(cel->OwnFormula(), S("Begin\r\n  Result:=5;\r\n  Exit;\r\nEnd;"));
        QStringList code{S("Function Een : Integer;")};
        {
            TCellFormulaEditForm dialog(&e, code);
            EXPECT_EQ(dialog.windowTitle(), S("Systeemcode bewerken"));
            EXPECT_EQ(dialog.PDeclaratie()->text(), S("[SysteemCode]"));
            dialog.Editor()->setPlainText(S("{ leeg }"));
            dialog.reject();
        }
        EXPECT_EQ(code, QStringList{S("Function Een : Integer;")});
        e.reject();
    });
}

// The script written to disk is Pascal that Free Pascal compiles in Delphi
// mode against a stub of the host functions, also after a formula of the
// simple form was reduced to its expression; a broken formula does not.
TEST_F(PuntenModelTest, TheWrittenScriptCompilesWithFreePascal)
{
    const QString fpc = QString::fromUtf8(QUMO_FPC);
    if (fpc.isEmpty())
        GTEST_SKIP() << "no Free Pascal";
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(Testpaths::Path(Testpaths::RekenbladStub), dir.filePath(S("rekenbladstub.pas"))));
    QFile program(dir.filePath(S("rekenbladcheck.pas")));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write("program rekenbladcheck;\n{$mode delphi}\nuses SysUtils, Variants, rekenbladstub;\n"
                  "{$I rekenblad.pas}\nbegin\nend.\n");
    program.close();
    const auto compileer = [&] {
        QProcess proces;
        proces.setWorkingDirectory(dir.path());
        proces.start(fpc, {S("-Mdelphi"), S("-vew"), S("rekenbladcheck.pas")});
        EXPECT_TRUE(proces.waitForFinished(120000));
        return proces.exitCode() == 0 ? QString() : QString::fromLocal8Bit(proces.readAllStandardOutput());
    };
    TPuntenModelForm* form = Open(3);
    QString eerste;
    QString tweede;
    Bewerk(form, [&](TPuntenModelEditForm& e) {
        TCellDef* cel = e.FormuleCel(e.HeaderCols(), e.HeaderRows());
        ASSERT_NE(cel, nullptr);
        OnModal<TCellFormulaEditForm>([](TCellFormulaEditForm& dialog) {
            dialog.Editor()->setPlainText(S("Begin\n  Result:=Punt('WIS1', 'P1') + 1;\nEnd;"));
            dialog.findChild<QPushButton*>(S("BOK"))->click();
        });
        e.ToonTab(TPuntenModelEditForm::tabRekenblad);
        e.FormuleGrid()->MoveTo(e.HeaderCols(), e.HeaderRows());
        e.FormuleBewerken();
        EXPECT_EQ(cel->OwnFormula(), S("Punt('WIS1', 'P1') + 1"));
        const auto vorige = Qumodlg::SetSaveFileNameHandler(
            [&](const QString&, const QString&, const QString&) { return dir.filePath(S("rekenblad.pas")); });
        e.WriteScript();
        eerste = compileer();
        cel->SetFormula(S("Punt('WIS1' 'P1')"));
        e.WriteScript();
        tweede = compileer();
        Qumodlg::SetSaveFileNameHandler(vorige);
        e.reject();
    });
    EXPECT_EQ(eerste, QString());
    EXPECT_NE(tweede, QString());
}

// ------------------------------------------------------------------ default options

TEST_F(PuntenModelTest, DefaultOptionsFollowTheModelAndSurviveTheSettings)
{
    Exec(S("UPDATE PUNTENMODEL SET MU_MODEL = NULL, MU_SPREADSHEET = NULL, MU_OPTIES = 4 WHERE MU_ID = 3"));
    TPuntenModelForm* form = Open(3);
    EXPECT_TRUE(form->DefaultOptions().Has(voOmschrijvingCol));
    EXPECT_FALSE(form->DefaultOptions().Has(voCodeCol));
    Bewerk(form, [](TPuntenModelEditForm& e) {
        e.Optie(TPuntenModelEditForm::oCodeCol)->click();
        e.Optie(TPuntenModelEditForm::oOmschrijvingRow)->click();
        e.OpmaakFrame()->SEDecimals()->setValue(1);
        e.Generate();
        e.BOK()->click();
    });
    EXPECT_TRUE(form->DefaultOptions().Has(voCodeCol));
    EXPECT_TRUE(form->DefaultOptions().Has(poOmschrijvingRow));
    form->close();
    delete form;

    TPuntenModelForm* weer = Open(1);
    EXPECT_TRUE(weer->DefaultOptions().Has(voCodeCol));
    EXPECT_TRUE(weer->DefaultOptions().Has(poOmschrijvingRow));
    EXPECT_EQ(weer->DefaultOptions().Formatting().Decimals(), 1);
    EXPECT_EQ(weer->DefaultOptions().Formatting().DelibIndicator(), S("***"));
}

TEST_F(PuntenModelTest, OptionsFilesAndTheScriptFile)
{
    QTemporaryDir dir;
    const QString pmo = dir.filePath(S("opties"));
    const QString pas = dir.filePath(S("blad"));
    TPuntenModelForm* form = Open(3);
    Bewerk(form, [&](TPuntenModelEditForm& e) {
        e.Generate();
        e.Optie(TPuntenModelEditForm::oCodeCol)->click();
        const auto vorige = Qumodlg::SetSaveFileNameHandler([&](const QString&, const QString&, const QString&) {
            return pmo;
        });
        e.SaveOptions();
        Qumodlg::SetSaveFileNameHandler([&](const QString&, const QString&, const QString&) { return pas; });
        e.WriteScript();
        Qumodlg::SetSaveFileNameHandler(vorige);
        e.Optie(TPuntenModelEditForm::oCodeCol)->click();
        const bool voor = e.Model().Options().Has(voCodeCol);
        const auto open = Qumodlg::SetOpenFileNameHandler([&](const QString&, const QString&, const QString&) {
            return pmo + S(".pmo");
        });
        FDialogs.ExpectQuestion(mrNo, S("Wenst U het rekenblad opnieuw te genereren met deze opties?"));
        e.LoadOptions();
        Qumodlg::SetOpenFileNameHandler(open);
        // Only the form shows the loaded options until they are taken.
        EXPECT_TRUE(e.Optie(TPuntenModelEditForm::oCodeCol)->isChecked());
        EXPECT_EQ(e.Model().Options().Has(voCodeCol), voor);
        e.reject();
    });
    QFile script(pas + S(".pas"));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    EXPECT_TRUE(script.readLine().startsWith("{ Report code generated automatically. Do not edit.}"));
}

} // namespace

namespace {

// Makes the blobs of the demo points model PM6B with the program's own
// engine: run by hand (--gtest_also_run_disabled_tests) with QUMO_DEMO_BLOBS
// naming the SQL file to write, then copy its statement into the demo.
TEST_F(PuntenModelTest, DISABLED_WritesTheDemoBlobs)
{
    Exec(S("UPDATE PUNTENMODEL SET MU_MODEL = NULL, MU_SPREADSHEET = NULL WHERE MU_ID = 3"));
    TPuntenModelForm* form = Open(3);
    Bewerk(form, [](TPuntenModelEditForm& editor) {
        editor.Generate();
        editor.BOK()->click();
    });
    QFile out(QString::fromLocal8Bit(qgetenv("QUMO_DEMO_BLOBS")));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("UPDATE PUNTENMODEL SET MU_MODEL = X'" + Blob("MU_MODEL", 3).toHex().toUpper() + "',\n    MU_SPREADSHEET = X'"
              + Blob("MU_SPREADSHEET", 3).toHex().toUpper() + "'\n WHERE MU_ID = 3;\n");
}

} // namespace

namespace {

// Adds the subject NED and its part NED1 (Lezen) to the spreadsheet of the
// demo points model PM6 (the one of 6A), as rows made like those of WIS and
// WIS1: run by hand (--gtest_also_run_disabled_tests) with QUMO_DEMO_BLOBS
// naming the SQL file to write, then copy its statement into the demo.
TEST_F(PuntenModelTest, DISABLED_WritesTheDemoSheetOfPM6)
{
    TQumoClientDataSet rij(S("DSPPuntenModel"), FServer.Connection());
    rij.RefreshParam(S("IS_ID"), 1);
    ASSERT_TRUE(rij.Locate(S("MU_ID"), QVariant(1)));
    TRekenBlad blad;
    blad.LoadFromBlobField(*rij.FieldByName(S("MU_SPREADSHEET")));
    ASSERT_EQ(blad.RowCount(), 4);
    ASSERT_EQ(blad.ColCount(), 2);
    struct TKopie
    {
        QString Formules[3];
        std::unique_ptr<TCellFormat> Opmaak;
    };
    constexpr TFormulaType soorten[] = {ftPunt, ftStyle, ftTekort};
    std::vector<TKopie> kopie;
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 4; ++r) {
            const TCell* cel = blad.GetCell(c, r);
            TKopie k;
            for (TFormulaType soort : soorten)
                k.Formules[soort] = cel->Formula(soort);
            k.Opmaak = std::make_unique<TCellFormat>();
            k.Opmaak->Assign(cel->Formatting());
            kopie.push_back(std::move(k));
        }
    // The rows of NED and NED1, after those of WIS.
    TRowInfoItem* vak = blad.RowInfo().Add();
    vak->SetRowType(blad.RowInfo().Items(1)->RowType());
    vak->SetID(120);
    vak->SetCode(S("NED"));
    vak->SetOmschrijving(S("Nederlands"));
    vak->SetSize(blad.RowInfo().Items(1)->Size());
    TRowInfoItem* deel = blad.RowInfo().Add();
    deel->SetRowType(blad.RowInfo().Items(2)->RowType());
    deel->SetID(121);
    deel->SetCode(S("NED1"));
    deel->SetOmschrijving(S("Lezen"));
    deel->SetSize(blad.RowInfo().Items(2)->Size());
    blad.AllocateCells();
    auto zet = [&blad, &soorten](int c, int r, const TKopie& van, const QList<std::pair<QString, QString>>& vervang) {
        TCell* cel = blad.GetCell(c, r);
        for (TFormulaType soort : soorten) {
            QString tekst = van.Formules[soort];
            for (const auto& [oud, nieuw] : vervang)
                tekst.replace(oud, nieuw);
            cel->SetFormula(soort, tekst);
        }
        cel->Formatting().Assign(*van.Opmaak);
    };
    for (int c = 0; c < 2; ++c) {
        for (int r = 0; r < 4; ++r)
            zet(c, r, kopie[size_t(c * 4 + r)], {});
        const QString kol = c == 0 ? S("A") : S("B");
        // NED as WIS, summing its one part; NED1 as WIS1.
        zet(c, 4, kopie[size_t(c * 4 + 1)],
            {{S("[A3,1,A4,1]"), S("[A6,1]")}, {kol + S("2"), kol + S("5")}, {S("A2"), S("A5")}});
        zet(c, 5, kopie[size_t(c * 4 + 2)],
            {{S("'WIS1'"), S("'NED1'")}, {kol + S("3"), kol + S("6")}, {S("A3"), S("A6")}});
    }
    for (int r = 0; r < blad.RowCount(); ++r)
        for (int c = 0; c < blad.ColCount(); ++c)
            std::cerr << blad.GetCell(c, r)->CellName().toStdString() << " " << blad.GetCell(c, r)->Code().toStdString()
                      << " | " << blad.GetCell(c, r)->StyleCode().toStdString() << " | "
                      << blad.GetCell(c, r)->TekortCode().toStdString() << "\n";
    rij.Edit();
    blad.SaveToBlobField(*rij.FieldByName(S("MU_SPREADSHEET")));
    rij.Post();
    QFile out(QString::fromLocal8Bit(qgetenv("QUMO_DEMO_BLOBS")));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("UPDATE PUNTENMODEL SET MU_SPREADSHEET = X'" + Blob("MU_SPREADSHEET", 1).toHex().toUpper() + "'\n WHERE MU_ID = 1;\n");
}

} // namespace
