// The horizontal entry of deliveries on the demo school, from its menu entry
// through the six pages: the book and account period, the groups and
// identifications of job 202, the articles of job 217 and the grid of job
// 218's stream; the grid's shape, headers, hidden weekends, Enter key and
// attendance colours; the default value; the refusals of closed months,
// reversed periods, locked account periods and invoiced lines; and the
// stream's way back to the server's delivery lines.

#include "Moduletest.h"
#include "Modaldialogs.h"
#include "deliveries/Frmbleveringensc.h"
#include "jobs/Artikellijstjobs.h"
#include "jobs/billing/Horizontaleleveringjobs.h"
#include "jobs/school/Schooljobs.h"
#include "rtl/Literal.h"

#include "comn/Cliconf.h"
#include "db/Qumoclientdataset.h"
#include "formats/Bleveringen.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbgrid.h"
#include "widgets/Drawgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Settingsframe.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

using Frmbleveringensc::TAanwezigheid;

class HorizontaleIngaveTest : public TModuleTest
{
protected:
    HorizontaleIngaveTest() : TModuleTest("HorizontaleIngaveTest") {}
    void PrepareServer() override { Schooljobs::RegisterSchoolJobs(FServer.Server()); }
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
        Frmbleveringensc::bWEWeglaten = false;
    }
    void TearDown() override
    {
        Frmbleveringensc::bWEWeglaten = false;
        TModuleTest::TearDown();
    }

    // The screen from its menu entry, under the books of main group 1.
    TBLeveringenSCForm* Open()
    {
        auto* form = dynamic_cast<TBLeveringenSCForm*>(
            Mgrdock::NewQumoFormWithBrowser(nullptr, TBLeveringenSCForm::StaticClassName()));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        form->show();
        auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(boeken, nullptr);
        if (auto* groepen = boeken ? dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm()) : nullptr) {
            EXPECT_TRUE(groepen->MainDataSet()->Locate(S("MG_ID"), 1));
        }
        return form;
    }

    // Page 0 on a book and the account period SJ2627.
    static void Boek(TBLeveringenSCForm* form, const char* boek)
    {
        ASSERT_TRUE(form->LUDetailboek->LookupText(S(boek))) << boek;
        ASSERT_TRUE(form->LURekeningperiode->LookupText(S("SJ2627")));
    }

    // Every group and every identification ticked, the meal list's
    // articles, the dates, and on to the grid.
    void NaarIngave(TBLeveringenSCForm* form, const QDate& van, const QDate& tot, int volgorde = 0)
    {
        ASSERT_TRUE(form->BTVolgende->isEnabled());
        form->BTVolgende->click();
        ASSERT_EQ(form->Pagina(), TBLeveringenSCForm::pGroepen) << LaatsteMelding().toStdString();
        form->BTGroepenAlles->click();
        form->BTVolgende->click();
        ASSERT_EQ(form->Pagina(), TBLeveringenSCForm::pIdentificaties);
        form->BTVolgende->click();
        ASSERT_EQ(form->Pagina(), TBLeveringenSCForm::pArtikelen);
        ASSERT_TRUE(form->LULijstArtikelen->LookupText(S("MAALT")));
        ASSERT_EQ(form->CDSArtikelen->RecordCount(), 2);
        form->BTVolgende->click();
        ASSERT_EQ(form->Pagina(), TBLeveringenSCForm::pDatum);
        form->DEVanaf->setDate(van);
        form->DETot->setDate(tot);
        form->CBVolgordeArtikelen->setCurrentIndex(volgorde);
        form->BTVolgende->click();
        ASSERT_EQ(form->Pagina(), TBLeveringenSCForm::pIngave);
    }

    QString LaatsteMelding() { return FDialogs.Records().isEmpty() ? QString() : FDialogs.Last().Text; }

    // The grid row of an identification.
    static int Rij(TBLeveringenSCForm* form, int id)
    {
        const Bleveringen::TLevering* levering = form->Leveringen().Items(0);
        for (int i = 0; i < levering->Identificaties()->Count(); ++i)
            if (levering->Identificaties()->Items(i)->ID_ID() == id)
                return 3 + i;
        return -1;
    }

    // The column of an article code and a date.
    static int Kolom(TBLeveringenSCForm* form, const char* code, const QDate& datum)
    {
        for (int col = 4; col < form->GAantallen->ColCount(); ++col)
            if (form->DatumVan(col) == datum
                && form->Celtekst(col, form->CBVolgordeArtikelen->currentIndex() == 0 ? 1 : 0) == S(code))
                return col;
        return -1;
    }

    static void Typ(TBLeveringenSCForm* form, int col, int row, const QString& tekst)
    {
        form->GAantallen->MoveTo(col, row);
        form->GAantallen->SetEditorMode(true);
        ASSERT_TRUE(form->GAantallen->EditorMode());
        form->GAantallen->SetEditorText(tekst);
        form->GAantallen->SetEditorMode(false);
    }

    QStringList Lijnen(int leerling, const char* datum)
    {
        return Rows(S("SELECT L.AR_CODE, L.CDD_QTY, L.CDD_PRICE, L.CDD_AMOUNT, D.CD_ID FROM COMMDET L "
                      "JOIN COMMDOC D ON D.CD_ID = L.CDD_COMMDOCUMENT_FK WHERE D.CD_DETAILBOOK_FK = 1 "
                      "AND D.CD_IDEN_FK = %1 AND L.CDD_DATEDELIVERY = '%2' ORDER BY L.AR_CODE")
                        .arg(leerling)
                        .arg(S(datum)));
    }
};

TEST_F(HorizontaleIngaveTest, OpensFromItsMenuUnderItsBookBrowse)
{
    const TQumoFormDef* def = FormManager().FindFormDef(S("TBLeveringenSCForm"));
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->MenuPath, S("Leveringen|Groepsgewijs|Horizontale ingave en wijziging"));
    TBLeveringenSCForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Fact : Leveringen-Horizontale ingave en wijziging : aanmaak"));
    EXPECT_EQ(form->TabCaption(), S("Aanmaak"));
    EXPECT_EQ(form->DefaultBrowserForm(), S("ToDetailboekSelLevBLeveringenForm"));
    auto* boeken = dynamic_cast<ToDetailboekSelLevBLeveringenForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(boeken, nullptr);
    EXPECT_EQ(boeken->Caption(), S("Fact : Leveringen-Horizontale ingave en wijziging : detailboeken"));
    EXPECT_EQ(boeken->TabCaption(), S("Detailboeken"));
    EXPECT_EQ(boeken->Group(), S("Horizontale ingave en wijziging"));
    // Only code and description, also once the list shows.
    boeken->show();
    for (const char* veld : {"P_OMSCHRIJVING", "TYPEDETAILBOEK", "DB_TYPEIDEN", "DSA_CODE"})
        EXPECT_FALSE(boeken->CDSDetailboeken->FieldByName(S(veld))->Visible()) << veld;
    EXPECT_TRUE(boeken->CDSDetailboeken->FieldByName(S("DB_CODE"))->Visible());
    QStringList codes;
    for (boeken->CDSDetailboeken->First(); !boeken->CDSDetailboeken->Eof(); boeken->CDSDetailboeken->Next())
        codes << boeken->CDSDetailboeken->FieldByName(S("DB_CODE"))->AsString();
    EXPECT_EQ(codes, (QStringList{S("L1"), S("L2")}));
    // The school year of the work date; nothing to go on with before a book
    // and an account period are chosen.
    EXPECT_EQ(form->Pagina(), TBLeveringenSCForm::pDetailboeken);
    EXPECT_EQ(form->EDSchooljaar->text(), S("2026"));
    EXPECT_EQ(form->CBIngeschreven->currentText(), S("Ja"));
    EXPECT_FALSE(form->BTVolgende->isEnabled());
    EXPECT_FALSE(form->BTVorige->isEnabled());
    EXPECT_FALSE(form->BTVerwerken->isVisibleTo(form));
    ASSERT_TRUE(form->LUDetailboek->LookupText(S("L1")));
    EXPECT_FALSE(form->BTVolgende->isEnabled());
    ASSERT_TRUE(form->LURekeningperiode->LookupText(S("SJ2627")));
    EXPECT_TRUE(form->BTVolgende->isEnabled());
    EXPECT_EQ(form->LBDetailboek->text(), S("Leveringen leerlingen"));
    EXPECT_EQ(form->LBRekeningperiode->text(), S("Schooljaar 2026-2027"));
    // Another school year has other account periods.
    form->EDSchooljaar->setText(S("2025"));
    EXPECT_EQ(form->LURekeningperiode->GetLookupID(), -1);
    EXPECT_FALSE(form->BTVolgende->isEnabled());
    // The browse's link opens the same screen.
    ASSERT_TRUE(boeken->CDSDetailboeken->Locate(S("DB_CODE"), S("L1")));
    EXPECT_NE(dynamic_cast<TBLeveringenSCForm*>(boeken->OpenFormLink(S("Aanmaak"))), nullptr);
}

TEST_F(HorizontaleIngaveTest, ALockedAccountPeriodIsRefusedAndCleared)
{
    Exec(S("UPDATE REKENINGPERIODE SET AC_LOCKED = '+' WHERE AC_CODE = 'SJ2627'"));
    TBLeveringenSCForm* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->LUDetailboek->LookupText(S("L1")));
    form->LURekeningperiode->LookupText(S("SJ2627"));
    EXPECT_EQ(FDialogs.Last().Text, S("De gekozen rekeningperiode is vergrendeld en kan dus niet gebruikt worden.\n"
                                      "De gekozen selectie wordt leeg gemaakt."));
    EXPECT_EQ(form->LURekeningperiode->GetLookupID(), -1);
    EXPECT_FALSE(form->BTVolgende->isEnabled());
}

TEST_F(HorizontaleIngaveTest, AStaffBookSendsPAndKeepsTheLoadedTargetGroupWhenToggling)
{
    // The staff book offers the groups of its target group (the dossier
    // uses target groups for identifications): the teachers.
    Exec(S("UPDATE DETAILBOEK SET DB_TARGETGROUPI_FK = 2 WHERE DB_ID = 1891"));
    TBLeveringenSCForm* form = Open();
    ASSERT_NE(form, nullptr);
    Boek(form, "L2");
    EXPECT_EQ(form->TypeIden(), S("P"));
    EXPECT_FALSE(form->CBIngeschreven->isVisibleTo(form));
    EXPECT_FALSE(form->LBIngeschreven->isVisibleTo(form));
    EXPECT_FALSE(form->CBSortering->isEnabled());
    EXPECT_EQ(form->CBSortering->currentIndex(), 0);
    form->BTVolgende->click();
    ASSERT_EQ(form->Pagina(), TBLeveringenSCForm::pGroepen);
    ASSERT_TRUE(form->GroepenGeladen());
    EXPECT_EQ(form->JobData().value(0).toString(), S("P"));
    EXPECT_EQ(form->JobData().value(2).toInt(), 2);
    EXPECT_EQ(form->JobData().value(7).toInt(), 2);
    EXPECT_EQ(form->JobData().value(8).toDate(), QDate(1899, 12, 30));
    EXPECT_EQ(form->LBAantalGroepen->text(), S("1"));
    EXPECT_FALSE(form->BTVolgende->isEnabled() && form->CDSGroepen->IsEmpty());
    // The target group the load sent stays in place when a group is ticked.
    ASSERT_TRUE(form->CDSGroepen->Locate(S("IG_CODE"), S("LKR")));
    form->CDSGroepen->Edit();
    form->CDSGroepen->FieldByName(S("J_BOOLEAN1"))->SetValue(S("+"));
    form->CDSGroepen->Post();
    EXPECT_EQ(form->JobData().value(7).toInt(), 3);
    EXPECT_EQ(form->JobData().value(6).toString(), S("LKR"));
    EXPECT_EQ(form->JobData().value(2).toInt(), 2);
    EXPECT_EQ(form->JobData().value(5).toInt(), -1);
    form->BTVolgende->click();
    ASSERT_EQ(form->Pagina(), TBLeveringenSCForm::pIdentificaties);
    EXPECT_EQ(form->LBAantalIdentificaties->text(), S("2"));
    EXPECT_TRUE(form->BTVolgende->isEnabled());
    // No article list chosen: every article, none ticked, and no way on.
    form->BTVolgende->click();
    ASSERT_EQ(form->Pagina(), TBLeveringenSCForm::pArtikelen);
    EXPECT_EQ(form->JobData2().value(0).toInt(), -1);
    EXPECT_EQ(form->CDSArtikelen->RecordCount(), Value(S("SELECT COUNT(*) FROM ARTIKEL")).toInt());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 217 AND J_JOBID = %1 AND J_BOOLEAN1 = '+'")
                        .arg(form->JobId()))
                  .toInt(),
              0);
    // The dates start on the work date.
    form->BTVolgende->click();
    ASSERT_EQ(form->Pagina(), TBLeveringenSCForm::pDatum);
    EXPECT_EQ(form->DEVanaf->date(), QDate(2026, 12, 17));
    EXPECT_EQ(form->DETot->date(), QDate(2026, 12, 17));
    const int job = form->JobId();
    EXPECT_TRUE(form->CloseForm());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
}

TEST_F(HorizontaleIngaveTest, SevenDaysOfTwoArticlesWithTheWeekendHidden)
{
    TBLeveringenSCForm* form = Open();
    ASSERT_NE(form, nullptr);
    Frmbleveringensc::bWEWeglaten = true;
    Boek(form, "L1");
    // Tuesday 1 to Monday 7 December, the articles per date.
    NaarIngave(form, QDate(2026, 12, 1), QDate(2026, 12, 7));
    EXPECT_EQ(form->JobData3().value(0).toLongLong(), 1);
    EXPECT_EQ(form->JobData3().value(3).toDate(), QDate(2026, 12, 1));
    EXPECT_EQ(form->JobData3().value(6).toInt(), 0);
    EXPECT_EQ(form->JobData3().value(7).toString(), S("L"));
    TQumoDrawGrid* grid = form->GAantallen;
    EXPECT_EQ(form->AantalArtikelen(), 2);
    EXPECT_EQ(form->AantalDatums(), 7);
    EXPECT_EQ(grid->FixedRows(), 3);
    EXPECT_EQ(grid->FixedCols(), 4);
    EXPECT_EQ(grid->ColCount(), 4 + 14);
    EXPECT_EQ(grid->RowCount(), 3 + form->AantalIdentificaties());
    EXPECT_GE(form->AantalIdentificaties(), 4);
    EXPECT_EQ(grid->Col(), 4);
    EXPECT_EQ(grid->Row(), 3);
    // The code column is closed, the group shown, no class numbers.
    EXPECT_EQ(grid->ColWidths(0), 160);
    EXPECT_EQ(grid->ColWidths(1), 160);
    EXPECT_EQ(grid->ColWidths(2), 0);
    EXPECT_EQ(grid->ColWidths(3), 0);
    // Saturday and Sunday: 4 columns of width 0, the others open.
    QList<int> dicht;
    for (int col = 4; col < grid->ColCount(); ++col)
        if (grid->ColWidths(col) == 0)
            dicht << col;
    EXPECT_EQ(dicht, (QList<int>{12, 13, 14, 15}));
    EXPECT_EQ(form->DatumVan(12), QDate(2026, 12, 5));
    EXPECT_EQ(form->DatumVan(15), QDate(2026, 12, 6));
    EXPECT_FALSE(form->Bewerkbaar(12, 3));
    EXPECT_TRUE(form->Bewerkbaar(11, 3));
    EXPECT_FALSE(form->Bewerkbaar(3, 3));
    EXPECT_FALSE(form->Bewerkbaar(4, 2));
    // Enter skips them both ways and never goes past the last cell.
    const int laatsteRij = grid->RowCount() - 1;
    const struct
    {
        int Enter;
        int Col, Row;
        int NaarCol, NaarRow;
    } cases[] = {
        {1, 11, 3, 16, 3},
        {1, 17, 3, 4, 4},
        {1, 17, laatsteRij, 17, laatsteRij},
        {0, 11, 3, 11, 4},
        {0, 11, laatsteRij, 16, 3},
        {0, 17, laatsteRij, 17, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((QString::number(c.Enter) + S(" ") + QString::number(c.Col) + S(",") + QString::number(c.Row)).toStdString());
        form->CBEnter->setCurrentIndex(c.Enter);
        int col = c.Col;
        int row = c.Row;
        form->VolgendeCel(col, row);
        EXPECT_EQ(col, c.NaarCol);
        EXPECT_EQ(row, c.NaarRow);
    }
    // The key itself, from left to right.
    form->CBEnter->setCurrentIndex(1);
    grid->MoveTo(11, 3);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(grid, &enter);
    EXPECT_EQ(grid->Col(), 16);
    EXPECT_EQ(grid->Row(), 3);
    // The existing deliveries stand in their cells: Wout's two warm meals
    // on the 1st, his two soups on the 2nd.
    const int wout = Rij(form, 2);
    ASSERT_GE(wout, 3);
    EXPECT_EQ(form->Celtekst(Kolom(form, "WARM", QDate(2026, 12, 1)), wout), S("2"));
    EXPECT_EQ(form->Celtekst(Kolom(form, "SOEP", QDate(2026, 12, 2)), wout), S("2"));
    EXPECT_EQ(form->Celtekst(Kolom(form, "SOEP", QDate(2026, 12, 1)), wout), S("0"));
    EXPECT_EQ(form->Celtekst(1, wout), S("Janssens Wout"));
}

TEST_F(HorizontaleIngaveTest, TheHeaderCellsFollowTheOrderOfTheColumns)
{
    EXPECT_EQ(Frmbleveringensc::Datumtekst(QDate(2026, 3, 5)), S("5/03"));
    EXPECT_EQ(Frmbleveringensc::Datumtekst(QDate(2026, 12, 17)), S("17/12"));
    for (int volgorde : {0, 1}) {
        SCOPED_TRACE(volgorde);
        TBLeveringenSCForm* form = Open();
        ASSERT_NE(form, nullptr);
        Boek(form, "L1");
        // One date: one column per article.
        NaarIngave(form, QDate(2026, 12, 2), QDate(2026, 12, 2), volgorde);
        EXPECT_EQ(form->GAantallen->ColCount(), 4 + 2);
        EXPECT_EQ(form->Celtekst(0, 1), S("Groep"));
        EXPECT_EQ(form->Celtekst(1, 1), S("Naam"));
        EXPECT_EQ(form->Celtekst(2, 1), S("Code"));
        EXPECT_EQ(form->Celtekst(3, 1), S("Klasnr"));
        EXPECT_EQ(form->Celtekst(1, 0), QString());
        const QStringList kop{form->Celtekst(4, 0), form->Celtekst(4, 1), form->Celtekst(4, 2),
                              form->Celtekst(5, 0), form->Celtekst(5, 1), form->Celtekst(5, 2)};
        if (volgorde == 0) {
            EXPECT_EQ(kop, (QStringList{S("2/12"), S("SOEP"), S("Soep"), S("2/12"), S("WARM"), S("Warme maaltijd")}));
        } else {
            EXPECT_EQ(kop, (QStringList{S("SOEP"), S("Soep"), S("2/12"), S("WARM"), S("Warme maaltijd"), S("2/12")}));
        }
        delete form;
    }
    // The class numbers with their sort order, the code by that order.
    TBLeveringenSCForm* form = Open();
    ASSERT_NE(form, nullptr);
    Boek(form, "L1");
    form->CBSortering->setCurrentIndex(1);
    NaarIngave(form, QDate(2026, 12, 2), QDate(2026, 12, 3), 1);
    EXPECT_EQ(form->JobData3().value(5).toInt(), 1);
    EXPECT_EQ(form->GAantallen->ColWidths(3), 40);
    EXPECT_EQ(form->Celtekst(2, 1), S("Klasnr"));
    EXPECT_EQ(form->GAantallen->ColCount(), 4 + 4);
    EXPECT_EQ(form->DatumVan(5), QDate(2026, 12, 3));
    EXPECT_EQ(form->ArtikelVan(6), 1);
}

TEST_F(HorizontaleIngaveTest, TheAttendanceColoursAndTheZeroedQuantities)
{
    const struct
    {
        const char* Vm;
        const char* Nm;
        TAanwezigheid Kleur;
    } cases[] = {
        {"", "", TAanwezigheid::Normaal},     {"A", "", TAanwezigheid::Rood},   {"", "Z", TAanwezigheid::Rood},
        {"_", "WE", TAanwezigheid::Normaal},  {"VA", "-", TAanwezigheid::Normaal}, {"H", "", TAanwezigheid::Zalm},
        {"A", "H1", TAanwezigheid::Zalm},     {"HL", "A", TAanwezigheid::Zalm}, {"L", "L", TAanwezigheid::Zalm},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Frmbleveringensc::Aanwezigheid(S(c.Vm), S(c.Nm)), c.Kleur) << c.Vm << "/" << c.Nm;

    // Seppe sick on the morning he had a warm meal; his own codes "_" and
    // "WE" on the 3rd.
    Exec(S("INSERT INTO LEERLINGAFWEZIGHEID (LAF_ID, LAF_LEERLING_FK, LAF_INUIT_FK, LAF_DATUM, LAF_DAGDEEL, LAF_CODE, "
           "LAF_CODEEIGEN, LAF_FLAGS) VALUES (18911, 6, 6, '2026-12-02', 'V', 'Z', NULL, 0), "
           "(18912, 6, 6, '2026-12-03', 'V', '_', NULL, 0), (18913, 6, 6, '2026-12-03', 'N', 'W', 'WE', 0)"));
    TBLeveringenSCForm* form = Open();
    ASSERT_NE(form, nullptr);
    Boek(form, "L1");
    NaarIngave(form, QDate(2026, 12, 1), QDate(2026, 12, 3));
    EXPECT_TRUE(form->CBAanwezigheden->isVisibleTo(form));
    const int noor = Rij(form, 3);
    const int lars = Rij(form, 4);
    const int seppe = Rij(form, 6);
    ASSERT_TRUE(noor >= 3 && lars >= 3 && seppe >= 3);
    const int warm2 = Kolom(form, "WARM", QDate(2026, 12, 2));
    const int warm3 = Kolom(form, "WARM", QDate(2026, 12, 3));
    // Noor's warm meal of the 2nd typed before the colours are on.
    Typ(form, warm2, noor, S("2"));
    EXPECT_EQ(form->Celtekst(warm2, noor), S("2"));
    EXPECT_EQ(form->Kleur(warm2, noor), TAanwezigheid::Normaal);
    EXPECT_EQ(form->Celtekst(warm2, seppe), S("1"));
    form->CBAanwezigheden->setChecked(true);
    // Noor absent on the morning: red, empty and 0, and sent.
    EXPECT_EQ(form->Kleur(warm2, noor), TAanwezigheid::Rood);
    EXPECT_EQ(form->Celtekst(warm2, noor), QString());
    const Bleveringen::TIdentificatie* iden = form->Leveringen().Items(0)->Identificaties()->Items(noor - 3);
    EXPECT_EQ(iden->ArtikelAantallen()->Items(warm2 - 4)->NieuwAantal(), Currency(0));
    EXPECT_TRUE(iden->Modified());
    // Lars there half the day: salmon, his meal kept.
    EXPECT_EQ(form->Kleur(warm2, lars), TAanwezigheid::Zalm);
    EXPECT_EQ(form->Celtekst(warm2, lars), S("1"));
    // "_" and "WE" count as leave: drawn as they are.
    EXPECT_EQ(form->Kleur(warm3, seppe), TAanwezigheid::Normaal);
    EXPECT_EQ(form->Celtekst(warm3, seppe), S("0"));
    // Seppe's meal of his sick morning goes, on the server too.
    EXPECT_EQ(form->Kleur(warm2, seppe), TAanwezigheid::Rood);
    ASSERT_EQ(Lijnen(6, "2026-12-02").size(), 1);
    form->BTVerwerken->click();
    EXPECT_EQ(form->Pagina(), TBLeveringenSCForm::pDetailboeken);
    EXPECT_TRUE(Lijnen(6, "2026-12-02").isEmpty());
    EXPECT_EQ(Value(S("SELECT CD_SUMTOTAL FROM COMMDOC WHERE CD_ID = 1894")).toLongLong(), 0);
    EXPECT_EQ(Lijnen(4, "2026-12-02").size(), 1);
}

TEST_F(HorizontaleIngaveTest, TypedQuantitiesBecomeDeliveryLines)
{
    TBLeveringenSCForm* form = Open();
    ASSERT_NE(form, nullptr);
    Boek(form, "L1");
    NaarIngave(form, QDate(2026, 12, 1), QDate(2026, 12, 4));
    const int noor = Rij(form, 3);
    const int lars = Rij(form, 4);
    ASSERT_TRUE(noor >= 3 && lars >= 3);
    // Noor three warm meals and a soup on the 3rd (her December document),
    // Lars's meal of the 2nd doubled.
    Typ(form, Kolom(form, "WARM", QDate(2026, 12, 3)), noor, S("3"));
    Typ(form, Kolom(form, "SOEP", QDate(2026, 12, 3)), noor, S("1"));
    Typ(form, Kolom(form, "WARM", QDate(2026, 12, 2)), lars, S("2"));
    // Not a number: refused, the quantity stays.
    form->GAantallen->MoveTo(Kolom(form, "WARM", QDate(2026, 12, 4)), noor);
    form->GAantallen->SetEditorMode(true);
    EXPECT_THROW(form->GAantallen->SetEditorText(S("x")), std::exception);
    form->GAantallen->SetEditorMode(false);
    EXPECT_EQ(form->Celtekst(Kolom(form, "WARM", QDate(2026, 12, 4)), noor), S("0"));
    const int job = form->JobId();
    form->BTVerwerken->click();
    EXPECT_EQ(form->JobData3().value(0), QVariant(S("1")));
    EXPECT_EQ(form->JobData3().value(2), QVariant(S("1891")));
    EXPECT_EQ(Lijnen(3, "2026-12-03"), (QStringList{S("SOEP|10000|9000|9000|1892"), S("WARM|30000|41000|123000|1892")}));
    EXPECT_EQ(Lijnen(4, "2026-12-02"), (QStringList{S("WARM|20000|41000|82000|1893")}));
    EXPECT_EQ(Value(S("SELECT CD_SUMTOTAL FROM COMMDOC WHERE CD_ID = 1892")).toLongLong(), 82000 + 132000);
    EXPECT_EQ(Value(S("SELECT CD_SUMTOTAL FROM COMMDOC WHERE CD_ID = 1893")).toLongLong(), 82000);
    EXPECT_EQ(Value(S("SELECT P_CODE FROM PARMTAB JOIN COMMDET ON CDD_DETAILTYPE_FKP = P_ID JOIN COMMDOC ON CD_ID = "
                      "CDD_COMMDOCUMENT_FK WHERE CD_IDEN_FK = 3 AND CDD_DATEDELIVERY = '2026-12-03' AND AR_CODE = 'SOEP'"))
                  .toString()
                  .trimmed(),
              S("6"));
    // The screen starts again with nothing chosen.
    EXPECT_EQ(form->Pagina(), TBLeveringenSCForm::pDetailboeken);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 202 AND J_JOBID = %1 AND J_TYPERECORD = 1 "
                      "AND J_BOOLEAN1 = '+'")
                        .arg(job))
                  .toInt(),
              0);
    // The next entry shows the new quantities.
    NaarIngave(form, QDate(2026, 12, 3), QDate(2026, 12, 3));
    EXPECT_EQ(form->Celtekst(Kolom(form, "WARM", QDate(2026, 12, 3)), Rij(form, 3)), S("3"));
    // Nothing changed: processing writes nothing.
    const QStringList voor = Lijnen(3, "2026-12-03");
    form->BTVerwerken->click();
    EXPECT_EQ(Lijnen(3, "2026-12-03"), voor);
    // A month of January without a document gets one.
    NaarIngave(form, QDate(2027, 1, 5), QDate(2027, 1, 5));
    Typ(form, Kolom(form, "SOEP", QDate(2027, 1, 5)), Rij(form, 6), S("2"));
    form->BTVerwerken->click();
    EXPECT_EQ(Rows(S("SELECT D.CD_YEAR, D.CD_MONTH, D.CD_DATE, L.CDD_QTY FROM COMMDET L JOIN COMMDOC D ON D.CD_ID = "
                     "L.CDD_COMMDOCUMENT_FK WHERE D.CD_DETAILBOOK_FK = 1 AND D.CD_IDEN_FK = 6 AND D.CD_YEAR = 2027")),
              QStringList{S("2027|1|2027-01-31|20000")});
}

TEST_F(HorizontaleIngaveTest, TheColumnsPerArticleGoBackToTheirArticleAndDate)
{
    TBLeveringenSCForm* form = Open();
    ASSERT_NE(form, nullptr);
    Boek(form, "L1");
    // Per article every date: SOEP 1/12..3/12, then WARM 1/12..3/12.
    NaarIngave(form, QDate(2026, 12, 1), QDate(2026, 12, 3), 1);
    EXPECT_EQ(form->JobData3().value(6).toInt(), 1);
    const int lars = Rij(form, 4);
    EXPECT_EQ(Kolom(form, "SOEP", QDate(2026, 12, 3)), 6);
    EXPECT_EQ(Kolom(form, "WARM", QDate(2026, 12, 1)), 7);
    EXPECT_EQ(form->Celtekst(Kolom(form, "WARM", QDate(2026, 12, 2)), lars), S("1"));
    Typ(form, 6, lars, S("4"));
    Typ(form, 7, lars, S("1"));
    form->BTVerwerken->click();
    EXPECT_EQ(Lijnen(4, "2026-12-03"), (QStringList{S("SOEP|40000|9000|36000|1893")}));
    EXPECT_EQ(Lijnen(4, "2026-12-01"), (QStringList{S("WARM|10000|41000|41000|1893")}));
    EXPECT_EQ(Lijnen(4, "2026-12-02"), (QStringList{S("WARM|10000|41000|41000|1893")}));
}

TEST_F(HorizontaleIngaveTest, InvoicedLinesAndClosedMonthsAreRefused)
{
    TBLeveringenSCForm* form = Open();
    ASSERT_NE(form, nullptr);
    Boek(form, "L1");
    NaarIngave(form, QDate(2026, 12, 1), QDate(2026, 12, 2));
    // Wout's December document was invoiced: the server keeps its lines.
    const int wout = Rij(form, 2);
    const int noor = Rij(form, 3);
    Typ(form, Kolom(form, "WARM", QDate(2026, 12, 1)), noor, S("5"));
    Typ(form, Kolom(form, "WARM", QDate(2026, 12, 1)), wout, S("0"));
    form->BTVerwerken->click();
    EXPECT_EQ(FDialogs.Last().Text, S(Horizontaleleveringjobs::LijnVastRefused));
    EXPECT_EQ(form->Pagina(), TBLeveringenSCForm::pIngave);
    EXPECT_EQ(Lijnen(2, "2026-12-01"), (QStringList{S("WARM|20000|41000|82000|1891")}));
    EXPECT_EQ(Lijnen(3, "2026-12-01"), (QStringList{S("WARM|20000|41000|82000|1892")}));
    // "Annuleren" goes back to the dates.
    form->BTAnnuleren->click();
    EXPECT_EQ(form->Pagina(), TBLeveringenSCForm::pDatum);
    // A reversed period is refused; so is a month the book is closed up to.
    form->DEVanaf->setDate(QDate(2026, 12, 3));
    form->DETot->setDate(QDate(2026, 12, 2));
    form->BTVolgende->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Einddatum is kleiner dan begindatum"));
    EXPECT_EQ(form->Pagina(), TBLeveringenSCForm::pDatum);
    EXPECT_TRUE(form->BTVorige->isEnabled());
    form->BTVorige->click();
    form->BTVorige->click();
    form->BTVorige->click();
    form->BTVorige->click();
    ASSERT_EQ(form->Pagina(), TBLeveringenSCForm::pDetailboeken);
    Exec(S("DELETE FROM DETAILBOEKSLOT WHERE OS_DETAILBOOK_FK = 1"));
    Exec(S("INSERT INTO DETAILBOEKSLOT (OS_ID, OS_DETAILBOOK_FK, OS_TYPE, OS_LASTYEAR, OS_LASTMONTH) "
           "VALUES (18901, 1, 2, 2026, 11)"));
    for (int i = 0; i < 4; ++i)
        form->BTVolgende->click();
    ASSERT_EQ(form->Pagina(), TBLeveringenSCForm::pDatum);
    form->DEVanaf->setDate(QDate(2026, 11, 30));
    form->DETot->setDate(QDate(2026, 12, 2));
    form->BTVolgende->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Er is een periode gekozen die reeds is afgesloten"));
    EXPECT_EQ(form->Pagina(), TBLeveringenSCForm::pDatum);
    form->DEVanaf->setDate(QDate(2026, 12, 1));
    form->BTVolgende->click();
    EXPECT_EQ(form->Pagina(), TBLeveringenSCForm::pIngave);
}

TEST_F(HorizontaleIngaveTest, TheServerRefusesNewLinesInALockedPeriodAndForeignStreams)
{
    TBLeveringenSCForm* form = Open();
    ASSERT_NE(form, nullptr);
    Boek(form, "L1");
    NaarIngave(form, QDate(2026, 12, 1), QDate(2026, 12, 1));
    Typ(form, Kolom(form, "SOEP", QDate(2026, 12, 1)), Rij(form, 4), S("1"));
    // Locked after the screen checked.
    Exec(S("DELETE FROM DETAILBOEKSLOT WHERE OS_DETAILBOOK_FK = 1"));
    Exec(S("INSERT INTO DETAILBOEKSLOT (OS_ID, OS_DETAILBOOK_FK, OS_TYPE, OS_LASTYEAR, OS_LASTMONTH) "
           "VALUES (18902, 1, 2, 2026, 12)"));
    form->BTVerwerken->click();
    EXPECT_EQ(FDialogs.Last().Text, S(Horizontaleleveringjobs::PeriodeRefused));
    EXPECT_TRUE(Lijnen(4, "2026-12-01").isEmpty());
    Exec(S("DELETE FROM DETAILBOEKSLOT WHERE OS_ID = 18902"));
    // A stream that names an identification the job did not choose.
    Bleveringen::TIdentificatie* iden = form->Leveringen().Items(0)->Identificaties()->Items(Rij(form, 4) - 3);
    iden->SetID_ID(9999);
    form->BTVerwerken->click();
    EXPECT_EQ(FDialogs.Last().Text, S(Horizontaleleveringjobs::StroomRefused));
    iden->SetID_ID(4);
    form->BTVerwerken->click();
    EXPECT_EQ(Lijnen(4, "2026-12-01"), (QStringList{S("SOEP|10000|9000|9000|1893")}));
}

TEST_F(HorizontaleIngaveTest, TheDefaultValueFillsOnlyTheZeros)
{
    TBLeveringenSCForm* form = Open();
    ASSERT_NE(form, nullptr);
    Boek(form, "L1");
    NaarIngave(form, QDate(2026, 12, 1), QDate(2026, 12, 2));
    const int wout = Rij(form, 2);
    const int warm1 = Kolom(form, "WARM", QDate(2026, 12, 1));
    const int soep1 = Kolom(form, "SOEP", QDate(2026, 12, 1));
    // Cancelled: nothing changes.
    Modaldialogs::OnModal<TLevStandWaardeInvullenForm>([](TLevStandWaardeInvullenForm& dialog) {
        EXPECT_EQ(dialog.windowTitle(), S("Aantallen invullen met standaardwaarde"));
        EXPECT_EQ(dialog.LBTekst->text(), S("Wilt U alle aantallen (met waarde 0) vervangen door\n"
                                            "door de standaardwaarde 1 ?"));
        EXPECT_NE(dialog.findChild<QPushButton*>(S("BOK")), nullptr);
        dialog.findChild<QPushButton*>(S("BAnnuleren"))->click();
    });
    form->BTStandaard->click();
    EXPECT_EQ(form->Celtekst(soep1, wout), S("0"));
    Modaldialogs::OnModal<TLevStandWaardeInvullenForm>(
        [](TLevStandWaardeInvullenForm& dialog) { dialog.findChild<QPushButton*>(S("BOK"))->click(); });
    form->AStandaard->trigger();
    EXPECT_EQ(form->Celtekst(soep1, wout), S("1"));
    EXPECT_EQ(form->Celtekst(warm1, wout), S("2"));
    for (int row = 3; row < form->GAantallen->RowCount(); ++row)
        for (int col = 4; col < form->GAantallen->ColCount(); ++col)
            EXPECT_NE(form->Celtekst(col, row), S("0")) << col << "," << row;
}

TEST_F(HorizontaleIngaveTest, TheSettingsAndThePreferencePage)
{
    {
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        ini.WriteString(S("Leveringen"), S("VolgordeArtikelen"), S("0"));
        ini.WriteString(S("Leveringen"), S("Enter"), S("1"));
        ini.WriteString(S("Leveringen"), S("Groep"), S("1"));
        ini.WriteString(S("Leveringen"), S("Code"), S("0"));
        ini.WriteInteger(S("Leveringen"), S("VolgOrdeIden"), 2);
        ini.WriteBool(S("Leveringen"), S("Weekend-dagen weglaten"), true);
        ini.UpdateFile();
    }
    TBLeveringenSCForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CBVolgordeArtikelen->currentText(), S("Per datum alle artikelen"));
    EXPECT_EQ(form->CBEnter->currentText(), S("Van links naar rechts"));
    EXPECT_EQ(form->CBCodeGroep->currentText(), S("Nee"));
    EXPECT_EQ(form->CBCodeLeerling->currentText(), S("Nee"));
    EXPECT_FALSE(form->CBCodeLeerling->isVisibleTo(form));
    EXPECT_EQ(form->CBSortering->currentText(), S("sorteernaam en -voornaam"));
    EXPECT_TRUE(Frmbleveringensc::bWEWeglaten);
    // The page shows the switch and gives it back.
    TSettingsFrameClass klasse = form->SettingsFrameClass();
    ASSERT_FALSE(klasse.IsNull());
    std::unique_ptr<TSettingsFrame> pagina(klasse.Create(nullptr));
    auto* prefs = dynamic_cast<TBLeveringenSCPrefsFrame*>(pagina.get());
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->GetTabCaption(), S("Ingave leveringen"));
    EXPECT_EQ(prefs->CBWEWeglaten->text(), S("&Weekend-dagen weglaten"));
    prefs->Load();
    EXPECT_TRUE(prefs->CBWEWeglaten->isChecked());
    EXPECT_FALSE(prefs->Modified());
    prefs->CBWEWeglaten->setChecked(false);
    EXPECT_TRUE(prefs->Modified());
    prefs->Save();
    EXPECT_FALSE(Frmbleveringensc::bWEWeglaten);
    // Kept as chosen.
    form->CBVolgordeArtikelen->setCurrentIndex(1);
    form->CBEnter->setCurrentIndex(0);
    form->SaveFormSettings();
    TMemIniFile ini(Cliconf::GetSettingsIniFileName());
    EXPECT_EQ(ini.ReadString(S("Leveringen"), S("VolgordeArtikelen"), QString()), S("1"));
    EXPECT_EQ(ini.ReadString(S("Leveringen"), S("Enter"), QString()), S("0"));
    EXPECT_EQ(ini.ReadString(S("Leveringen"), S("Groep"), QString()), S("1"));
    EXPECT_EQ(ini.ReadString(S("Leveringen"), S("Code"), QString()), S("1"));
    EXPECT_EQ(ini.ReadInteger(S("Leveringen"), S("VolgOrdeIden"), -1), 2);
    EXPECT_FALSE(ini.ReadBool(S("Leveringen"), S("Weekend-dagen weglaten"), true));
}

TEST_F(HorizontaleIngaveTest, Job217GivesTheArticlesOfAList)
{
    TEmbeddedSession& session = *FServer.Session();
    const int job = 918217;
    session.ExecuteJob(Artikellijstjobs::JobArtikellijst, job, QVariantList{1891, 1});
    EXPECT_EQ(Rows(S("SELECT J_INTEGER1, J_TEXT1, J_LONGTEXT1, J_LONGTEXT2, J_BOOLEAN1 FROM JOBDATA WHERE J_JOBID = %1 "
                     "AND J_JOBTYPE = 217 AND J_TYPERECORD = 5 ORDER BY J_TEXT1")
                       .arg(job)),
              (QStringList{S("5|SOEP|Soep|Maaltijden|+"), S("4|WARM|Warme maaltijd|Maaltijden|+")}));
    // Again: the rows are replaced, not added.
    session.ExecuteJob(Artikellijstjobs::JobArtikellijst, job, QVariantList{3, 1});
    EXPECT_EQ(Rows(S("SELECT J_TEXT1 FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 217 ORDER BY J_TEXT1").arg(job)),
              (QStringList{S("THEA"), S("ZOO")}));
    EXPECT_THROW(session.ExecuteJob(Artikellijstjobs::JobArtikellijst, job, QVariantList{1}), EServerError);
    session.CleanJob(Artikellijstjobs::JobArtikellijst, job, QVariantList{-1, 1});
}

} // namespace
