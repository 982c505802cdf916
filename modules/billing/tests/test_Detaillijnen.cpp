// The detail lines of a document on the demo school, opened from its fiche:
// the entry batch of job 199 (its serial, a new line's quantity, the
// amounts, the total refusals, save and cancel), the question when the
// screen closes during a batch, and the documents that cannot enter one.

#include "Moduletest.h"
#include "Zonderleveringendemo.h"
#include "Typing.h"
#include "books/Frmodbk.h"
#include "documents/Documentregels.h"
#include "documents/Frmfdetaillijnen.h"
#include "documents/Frmfdocument.h"
#include "jobs/school/Schooljobs.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

class DetaillijnenTest : public TModuleTest
{
protected:
    DetaillijnenTest() : TModuleTest("DetaillijnenTest") {}
    void PrepareServer() override { Schooljobs::RegisterSchoolJobs(FServer.Server()); }
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
        // Without the December 2026 deliveries and invoices of the demo school.
        for (const QString& sql : ZonderLeveringenDemo())
            Exec(sql);
        Frmodbk::DetailboekSnelingave = false;
    }

    template <class T>
    T* Find()
    {
        T* found = nullptr;
        for (TQumoForm* form : FormManager().OpenForms())
            if (auto* t = dynamic_cast<T*>(form))
                found = t;
        return found;
    }

    // The lines of the last document of a book, through the menu's chain.
    template <class Overzicht>
    TfDDetSCvForm* Lijnen(const char* code)
    {
        TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, Overzicht::StaticClassName());
        auto* overzicht = dynamic_cast<Overzicht*>(form);
        EXPECT_NE(overzicht, nullptr);
        if (!overzicht)
            return nullptr;
        overzicht->show();
        if (auto* selectie = dynamic_cast<TQumoDBForm*>(overzicht->GetMasterBrowserForm())) {
            EXPECT_TRUE(selectie->MainDataSet()->Locate(S("MG_ID"), 1));
        }
        EXPECT_TRUE(overzicht->CDSDetailboeken->Locate(S("DB_CODE"), S(code)));
        overzicht->OpenFormLink(S("Periodes"));
        auto* fiche = Find<TfDDocSCvForm>();
        EXPECT_NE(fiche, nullptr);
        if (!fiche)
            return nullptr;
        auto* lijnen = dynamic_cast<TfDDetSCvForm*>(fiche->OpenFormLink(S("Detail")));
        if (lijnen)
            lijnen->show();
        return lijnen;
    }

    qint64 TypeID(const char* code)
    {
        return Rows(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DTPE' AND P_CODE = '%1'").arg(S(code))).value(0).toLongLong();
    }

    static Currency Bedrag(const char* tekst) { return Currency::FromDouble(QString::fromLatin1(tekst).toDouble()); }
};

} // namespace

TEST_F(DetaillijnenTest, ABatchStoresTheLinesAndTheTotalAndRefusesAPositiveCreditNote)
{
    TfDDetSCvForm* lijnen = Lijnen<ToDBkV6SCForm>("C1");
    ASSERT_NE(lijnen, nullptr);
    EXPECT_NE(dynamic_cast<TfDDetSCv6Form*>(lijnen), nullptr);
    EXPECT_EQ(lijnen->CDSLijnen->RecordCount(), 1);
    EXPECT_EQ(lijnen->LBBasistotaal->text(), S("-25,00"));
    EXPECT_FALSE(Enabled(lijnen, "ANieuw"));

    Trigger(lijnen, "ABewerken");
    ASSERT_TRUE(lijnen->InBewerking());
    EXPECT_EQ(lijnen->ABewerken->text(), S("Be&waren"));
    EXPECT_EQ(lijnen->CDSLijnen->ProvName(), S("DSPCommDetImport"));
    EXPECT_EQ(lijnen->VolgendVolgnummer(), 200);
    EXPECT_EQ(Rows(S("SELECT CDDI_USER <> 'secretariaat2' FROM COMMDOCIMPORT WHERE CDDI_COMMDOCUMENT_FK = 6")),
              QStringList{S("1")});

    // A new line of a credit note counts negative.
    Trigger(lijnen, "ANieuw");
    TDataSet& lijn = *lijnen->CDSLijnen;
    EXPECT_EQ(lijn.FieldByName(S("CDD_SERIAL"))->AsInteger(), 200);
    EXPECT_EQ(lijn.FieldByName(S("CDD_QTY"))->AsCurrency(), Currency(-1));
    EXPECT_EQ(lijn.FieldByName(S("CDD_DETAILTYPE_FKP"))->AsLargeInt(), TypeID("6"));
    // A free line of code "1" keeps quantity 1 (-1 here) whatever is typed.
    lijn.FieldByName(S("CDD_DETAILTYPE_FKP"))->SetValue(TypeID("1"));
    lijn.FieldByName(S("CDT_DESCRIPTION"))->SetValue(S("Teveel betaald"));
    lijn.FieldByName(S("CDD_QTY"))->SetAsCurrency(Currency(5));
    Typing::Type(lijnen->EDPrijs, S("100"));
    EXPECT_TRUE(lijnen->PostRecord());
    lijnen->CDSLijnen->Last();
    EXPECT_EQ(lijn.FieldByName(S("CDD_QTY"))->AsCurrency(), Currency(-1));
    EXPECT_EQ(lijn.FieldByName(S("CDD_AMOUNT"))->AsCurrency(), Currency(-100));
    EXPECT_EQ(lijnen->LBBasistotaal->text(), S("-125,00"));
    EXPECT_EQ(lijnen->VolgendVolgnummer(), 300);

    // A positive credit note is refused and stays in the batch.
    lijnen->EditRecord();
    lijn.FieldByName(S("CDD_DETAILTYPE_FKP"))->SetValue(TypeID("2"));
    lijn.FieldByName(S("CDD_QTY"))->SetAsCurrency(Currency(1));
    EXPECT_TRUE(lijnen->PostRecord());
    EXPECT_EQ(lijnen->Basistotaal(), Currency(75));
    FDialogs.Clear();
    Trigger(lijnen, "ABewerken");
    EXPECT_TRUE(lijnen->InBewerking());
    EXPECT_EQ(FDialogs.Last().Text, S("Creditnota met een positief totaal wordt niet aanvaard."));

    lijnen->EditRecord();
    lijn.FieldByName(S("CDD_QTY"))->SetAsCurrency(Currency(-1));
    EXPECT_TRUE(lijnen->PostRecord());
    Trigger(lijnen, "ABewerken");
    EXPECT_FALSE(lijnen->InBewerking());
    EXPECT_EQ(lijnen->CDSLijnen->ProvName(), S("DSPCommDet"));
    EXPECT_EQ(Rows(S("SELECT CD_SUMTOTAL FROM COMMDOC WHERE CD_ID = 6")), QStringList{S("-1250000")});
    EXPECT_EQ(Rows(S("SELECT CDD_SERIAL, CDD_QTY, CDD_AMOUNT FROM COMMDET WHERE CDD_COMMDOCUMENT_FK = 6 "
                     "ORDER BY CDD_SERIAL")),
              (QStringList{S("100|-10000|-250000"), S("200|-10000|-1000000")}));
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM COMMDOCIMPORT WHERE CDDI_COMMDOCUMENT_FK = 6")), QStringList{S("0")});
}

TEST_F(DetaillijnenTest, TheAmountOfALineFollowsItsQuantityPriceAndDiscount)
{
    TfDDetSCvForm* lijnen = Lijnen<ToDBkV6SCForm>("C1");
    ASSERT_NE(lijnen, nullptr);
    ASSERT_TRUE(lijnen->StartBewerking());
    Trigger(lijnen, "ANieuw");
    TDataSet& lijn = *lijnen->CDSLijnen;
    lijn.FieldByName(S("CDD_DETAILTYPE_FKP"))->SetValue(TypeID("2"));
    const struct
    {
        const char* Aantal;
        const char* Prijs;
        const char* Korting;
        const char* Bedrag;
    } gevallen[] = {
        {"3", "1.2345", "10", "3.33"},
        {"1", "0.125", "0", "0.13"},
        {"1", "-0.125", "0", "-0.13"},
        {"3", "12.35", "10", "33.35"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Prijs);
        lijn.FieldByName(S("CDD_QTY"))->SetAsCurrency(Bedrag(g.Aantal));
        lijn.FieldByName(S("CDD_PRICE"))->SetAsCurrency(Bedrag(g.Prijs));
        lijn.FieldByName(S("CDD_REDUCTION"))->SetAsCurrency(Bedrag(g.Korting));
        EXPECT_EQ(lijn.FieldByName(S("CDD_AMOUNT"))->AsCurrency(), Bedrag(g.Bedrag));
    }
    // A rubric narrows the articles; an article brings its code, name and price.
    lijn.FieldByName(S("CDD_DETAILTYPE_FKP"))->SetValue(TypeID("6"));
    EXPECT_TRUE(lijnen->LUArtikel->isEnabled());
    EXPECT_FALSE(lijnen->EDOmschrijving->isEnabled());
    lijnen->LURubriek->SetLookupID(2);
    EXPECT_EQ(lijnen->CDSArtikelen->RecordCount(), 2);
    lijnen->LUArtikel->SetLookupID(4);
    EXPECT_EQ(lijn.FieldByName(S("AR_CODE"))->AsString(), S("WARM"));
    EXPECT_EQ(lijn.FieldByName(S("CDD_PRICE"))->AsCurrency(), Bedrag("4.1"));
    lijnen->CancelRecord();

    // Cancelling the batch stores nothing.
    const QStringList voor = Rows(S("SELECT CDD_ID, CDD_AMOUNT FROM COMMDET WHERE CDD_COMMDOCUMENT_FK = 6"));
    Trigger(lijnen, "AAnnulerenBewerking");
    EXPECT_FALSE(lijnen->InBewerking());
    EXPECT_EQ(Rows(S("SELECT CDD_ID, CDD_AMOUNT FROM COMMDET WHERE CDD_COMMDOCUMENT_FK = 6")), voor);
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM COMMDOCIMPORT WHERE CDDI_COMMDOCUMENT_FK = 6")), QStringList{S("0")});
}

TEST_F(DetaillijnenTest, ClosingDuringABatchAsksAndCancelStaysOpen)
{
    TfDDetSCvForm* lijnen = Lijnen<ToDBkV6SCForm>("C1");
    ASSERT_NE(lijnen, nullptr);
    ASSERT_TRUE(lijnen->StartBewerking());
    QPointer<TfDDetSCvForm> scherm(lijnen);
    FDialogs.ExpectQuestion(mrCancel, S("Document is in bewerking. Bewaren ?"));
    lijnen->close();
    ASSERT_TRUE(scherm);
    EXPECT_TRUE(lijnen->InBewerking());
    FDialogs.ExpectQuestion(mrNo, S("Document is in bewerking. Bewaren ?"));
    lijnen->close();
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM COMMDOCIMPORT WHERE CDDI_COMMDOCUMENT_FK = 6")), QStringList{S("0")});
}

TEST_F(DetaillijnenTest, LockedAndProcessedDocumentsEnterNoBatchNorDoesTheServerTakeTheirLines)
{
    // The invoices of D1 lie in a locked period; the delivery of L1 went
    // into an invoice.
    for (const char* boek : {"D1", "L1"}) {
        SCOPED_TRACE(boek);
        TfDDetSCvForm* lijnen = QByteArray(boek) == "D1" ? Lijnen<ToDBkV5SCForm>(boek) : Lijnen<ToDBkV3SCForm>(boek);
        ASSERT_NE(lijnen, nullptr);
        EXPECT_FALSE(lijnen->KanBewerken());
        EXPECT_FALSE(lijnen->ABewerken->isEnabled());
    }
    // A client that asks anyway is refused by job 199.
    EXPECT_ANY_THROW(FServer.Session()->PrepareJob(199, 1, QVariantList{QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                                                             3, S("3"), QVariant()}));
}

TEST_F(DetaillijnenTest, AnInvoiceLineNamesTheDeliveryItWasMadeFrom)
{
    TfDDetSCvForm* lijnen = Lijnen<ToDBkV5SCForm>("D1");
    ASSERT_NE(lijnen, nullptr);
    auto* fiche = Find<TfDDocSCvForm>();
    // Back to the first invoice, whose workbooks came from delivery 1 of L1.
    ASSERT_TRUE(fiche->CDSDocument->Active());
    auto* documenten = dynamic_cast<TQumoDBForm*>(fiche->GetMasterBrowserForm());
    ASSERT_NE(documenten, nullptr);
    ASSERT_TRUE(documenten->MainDataSet()->Locate(S("CD_ID"), 1));
    ASSERT_TRUE(lijnen->CDSLijnen->Locate(S("CDD_SERIAL"), 200));
    EXPECT_EQ(lijnen->LBVerwijzing->text(), S("L1 2025-10 1"));
    EXPECT_TRUE(lijnen->TCPagina->isTabVisible(1));
}

TEST_F(DetaillijnenTest, Job199DeletesARangeOfDocumentsButNotAProcessedOne)
{
    const auto verwijder = [this](int boek, int jaar, int maand, qint64 van, qint64 tot, int actie) {
        FServer.Session()->ExecuteJob(199, 1, QVariantList{boek, jaar, maand, van, tot, -1, S("3"), actie});
    };
    // The processed delivery stays.
    EXPECT_ANY_THROW(verwijder(1, 2025, 10, 1, 1, 3));
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM COMMDOC WHERE CD_ID = 3")), QStringList{S("1")});
    // December's credit notes go with their lines and open batch.
    verwijder(4, 2025, 12, 2025140002, 2025140003, 4);
    EXPECT_EQ(Rows(S("SELECT CD_ID FROM COMMDOC WHERE CD_DETAILBOOK_FK = 4")), QStringList{S("4")});
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM COMMDET WHERE CDD_COMMDOCUMENT_FK IN (5, 6)")), QStringList{S("0")});
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM COMMDOCIMPORT")), QStringList{S("0")});
}

TEST_F(DetaillijnenTest, ChangingTabDuringABatchAsksAndSavesOnYes)
{
    TfDDetSCvForm* lijnen = Lijnen<ToDBkV6SCForm>("C1");
    ASSERT_NE(lijnen, nullptr);
    ASSERT_TRUE(lijnen->StartBewerking());
    FDialogs.ExpectQuestion(mrCancel, S("Document is in bewerking. Bewaren ?"));
    lijnen->TCPagina->setCurrentIndex(1);
    EXPECT_EQ(lijnen->TCPagina->currentIndex(), 0);
    EXPECT_TRUE(lijnen->InBewerking());
    FDialogs.ExpectQuestion(mrYes, S("Document is in bewerking. Bewaren ?"));
    lijnen->TCPagina->setCurrentIndex(1);
    EXPECT_EQ(lijnen->TCPagina->currentIndex(), 1);
    EXPECT_FALSE(lijnen->InBewerking());
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM COMMDOCIMPORT WHERE CDDI_COMMDOCUMENT_FK = 6")), QStringList{S("0")});
}
