// Entering documents one by one on the demo school, from the entry
// overviews of the menu: "Periodes" lands on the fiche of the last document
// of the last period and a later "Documenten" opens no fiche; the provider
// per book; a new document's number, payment message and refusals; a
// processed delivery read-only with its status text and refused by the
// server; deleting through job 199; job 200 before a print.

#include "Moduletest.h"
#include "Zonderleveringendemo.h"
#include "Pdftext.h"
#include "Typing.h"
#include "books/Frmodbk.h"
#include "documents/Frmfdocument.h"
#include "documents/Frmodocumenten.h"
#include "Facturatieregels.h"
#include "jobs/school/Schooljobs.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class DocumentficheTest : public TModuleTest
{
protected:
    DocumentficheTest() : TModuleTest("DocumentficheTest") {}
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
    T* Open()
    {
        TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, T::StaticClassName());
        if (form)
            form->show();
        return dynamic_cast<T*>(form);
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

    template <class T>
    int Count()
    {
        int n = 0;
        for (TQumoForm* form : FormManager().OpenForms())
            n += dynamic_cast<T*>(form) ? 1 : 0;
        return n;
    }

    // A write of a document straight through its provider; the server's
    // refusal, empty when accepted.
    QString ServerWrite(int id, const char* field, const QVariant& value)
    {
        TQumoClientDataSet doc(S("DSPCOMMDOC"), FServer.Connection());
        doc.ParamByName(S("CD_ID"))->SetValue(id);
        doc.Open();
        doc.Edit();
        doc.FieldByName(S(field))->SetValue(value);
        try {
            doc.Post();
            doc.ApplyUpdates(0);
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }

    // The entry overview of the menu on main group 1, on the book, and the
    // chain "Periodes" opens from it.
    template <class Overzicht>
    void OpenBoek(const char* code, int hoofdgroep = 1)
    {
        auto* overzicht = Open<Overzicht>();
        ASSERT_NE(overzicht, nullptr);
        if (auto* selectie = dynamic_cast<TQumoDBForm*>(overzicht->GetMasterBrowserForm())) {
            ASSERT_TRUE(selectie->MainDataSet()->Locate(S("MG_ID"), hoofdgroep));
        }
        ASSERT_TRUE(overzicht->CDSDetailboeken->Locate(S("DB_CODE"), S(code))) << code;
        overzicht->OpenFormLink(S("Periodes"));
    }
};

} // namespace

TEST_F(DocumentficheTest, PeriodesLandsOnTheFicheOfTheLastDocumentOnce)
{
    OpenBoek<ToDBkV6SCForm>("C1");
    auto* periodes = Find<ToDPerV6SCForm>();
    auto* documenten = Find<ToDDocSCv6Form>();
    auto* fiche = Find<TfDDocSCv6Form>();
    ASSERT_NE(periodes, nullptr);
    ASSERT_NE(documenten, nullptr);
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(periodes->Caption(), S("Fact : Facturen/Creditnota's-Per creditnota : periodes"));
    EXPECT_EQ(periodes->CDSPeriodes->RecordCount(), 2);
    EXPECT_EQ(periodes->CDSPeriodes->FieldByName(S("CD_MONTH"))->AsInteger(), 12);
    EXPECT_EQ(documenten->CDSDocumenten->FieldByName(S("CD_DOCUMENT"))->AsLargeInt(), 2025140003);
    EXPECT_EQ(documenten->CDSDocumenten->ProvName(), S("DSPDetailDoc"));
    EXPECT_EQ(fiche->CDSDocument->FieldByName(S("CD_ID"))->AsInteger(), 6);
    EXPECT_EQ(fiche->CDSDocument->FieldByName(S("CD_OGM"))->AsString(), S("202514000396"));

    // A second "Documenten" shows the documents without a fiche.
    periodes->OpenFormLink(S("Documenten"));
    EXPECT_EQ(Count<TfDDocSCv6Form>(), 1);
}

TEST_F(DocumentficheTest, TheDoubledQuoteAndTheCaptionsOfTheVariants)
{
    const struct
    {
        const char* Klasse;
        const char* Titel;
    } gevallen[] = {
        {"ToDPerV3SCForm", "Fact : Leveringen-Per levering : periodes"},
        {"ToDPerV5SCForm", "Fact : Facturen/Creditnota''s-Per factuur : periodes"},
        {"ToDDocSCv5Form", "Fact : Facturen/creditnota's-Per factuur : documenten"},
        {"TfDDocSCv3Form", "Fact : Leveringen-Per levering : fiche"},
        {"TfDDocSCv5Form", "Fact : Facturen/creditnota's-Per factuur : fiche"},
    };
    for (const auto& g : gevallen) {
        std::unique_ptr<TQumoForm> form(FormManager().CreateForm(nullptr, S(g.Klasse)));
        ASSERT_NE(form, nullptr) << g.Klasse;
        EXPECT_EQ(form->Caption(), S(g.Titel));
    }
}

TEST_F(DocumentficheTest, AStaffBookAndQuickEntryChooseTheirDocumentProvider)
{
    OpenBoek<ToDBkV5SCForm>("D2");
    // D2 has no documents: its periods are empty and nothing opens further.
    EXPECT_EQ(Count<ToDDocSCv5Form>(), 0);
    Frmodbk::DetailboekSnelingave = true;
    OpenBoek<ToDBkV5SCForm>("D1");
    auto* documenten = Find<ToDDocSCv5Form>();
    ASSERT_NE(documenten, nullptr);
    EXPECT_EQ(documenten->CDSDocumenten->ProvName(), S("DSPDetailDoc2"));
    EXPECT_FALSE(documenten->CDSDocumenten->FieldByName(S("LL_NAAM"))->Visible());
    Frmodbk::DetailboekSnelingave = false;
}

TEST_F(DocumentficheTest, ANewCreditNoteTakesTheNextNumberAndItsPaymentMessage)
{
    OpenBoek<ToDBkV6SCForm>("C1");
    auto* fiche = Find<TfDDocSCv6Form>();
    ASSERT_NE(fiche, nullptr);
    Trigger(fiche, "ANieuw");
    TDataSet& doc = *fiche->CDSDocument;
    EXPECT_EQ(doc.FieldByName(S("CD_DOCUMENT"))->AsLargeInt(), 2025140004);
    EXPECT_EQ(doc.FieldByName(S("CD_YEAR"))->AsInteger(), 2025);
    EXPECT_EQ(doc.FieldByName(S("CD_MONTH"))->AsInteger(), 12);
    EXPECT_EQ(doc.FieldByName(S("CD_DATE"))->AsDate(), QDate(2025, 12, 31));
    EXPECT_EQ(doc.FieldByName(S("CD_STATUS"))->AsString(), S("1"));
    doc.FieldByName(S("CD_IDEN_FK"))->SetValue(2);
    doc.FieldByName(S("CD_ACCOUNT_FK"))->SetValue(1);
    EXPECT_TRUE(fiche->PostRecord());
    EXPECT_EQ(Rows(S("SELECT CD_OGM, CD_SUMTOTAL, CD_DOMICIL FROM COMMDOC WHERE CD_DOCUMENT = 2025140004")),
              QStringList{S("202514000497|0|-")});
}

TEST_F(DocumentficheTest, ALockedPeriodRefusesANewInvoice)
{
    OpenBoek<ToDBkV5SCForm>("D1");
    auto* fiche = Find<TfDDocSCv5Form>();
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->LBStatus->text(), S("Periode afgesloten"));
    EXPECT_FALSE(Enabled(fiche, "AWijzigen"));
    Trigger(fiche, "ANieuw");
    EXPECT_EQ(fiche->CDSDocument->FieldByName(S("CD_DOCUMENT"))->AsLargeInt(), 2025120003);
    fiche->CDSDocument->FieldByName(S("CD_IDEN_FK"))->SetValue(1);
    FDialogs.Clear();
    EXPECT_FALSE(fiche->PostRecord());
    EXPECT_EQ(FDialogs.Last().Text,
              S("Deze periode 11/2025 is vergrendeld, er mogen geen nieuwe facturen/creditnota's in worden aangemaakt."));
    fiche->CancelRecord();
    // The server refuses a change of a locked or processed document, and its
    // lines, whoever sends it.
    for (const int id : {1, 3}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(ServerWrite(id, "CD_MEMO", S("x")), S(Facturatieregels::DocumentRefused));
    }
    EXPECT_EQ(ServerWrite(6, "CD_MEMO", S("terugbetaald")), QString());
}

TEST_F(DocumentficheTest, AProcessedDeliveryIsReadOnlyAndNamesItsInvoice)
{
    OpenBoek<ToDBkV3SCForm>("L1");
    auto* fiche = Find<TfDDocSCv3Form>();
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->CDSDocument->FieldByName(S("CD_ID"))->AsInteger(), 3);
    EXPECT_EQ(fiche->LBStatus->text(), S("Verwerkt en periode afgesloten - D1 2025-11 2025120001"));
    EXPECT_FALSE(Enabled(fiche, "AWijzigen"));
    EXPECT_FALSE(Enabled(fiche, "AVerwijderen"));
    EXPECT_TRUE(fiche->EDDatum->isReadOnly());
}

TEST_F(DocumentficheTest, DeletingACreditNoteRunsJob199AndPrintingRunsJob200)
{
    OpenBoek<ToDBkV6SCForm>("C1");
    auto* fiche = Find<TfDDocSCv6Form>();
    ASSERT_NE(fiche, nullptr);
    fiche->BereidAfdrukVoor(S("Afdruk detail"));
    EXPECT_EQ(fiche->AfdrukWaarden().at(18).toInt(), 2);
    EXPECT_EQ(Rows(S("SELECT TN_MODE, TN_DOCUMENT, TN_OGM, TN_POM FROM FACTAFDRUK WHERE TN_JOBID = %1")
                       .arg(fiche->JobID())),
              QStringList{S("2|2025140003|202514000396|-")});

    FDialogs.ExpectQuestion(mrYes, S("verwijderen"));
    fiche->DeleteRecord();
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM COMMDOC WHERE CD_ID = 6")), QStringList{S("0")});
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM COMMDET WHERE CDD_COMMDOCUMENT_FK = 6")), QStringList{S("0")});
}

TEST_F(DocumentficheTest, APomInvoiceBookPrintsInModes1And4)
{
    // Book D1 is a sales invoice book with a POM sender and a creditor.
    OpenBoek<ToDBkV5SCForm>("D1");
    auto* fiche = Find<TfDDocSCv5Form>();
    ASSERT_NE(fiche, nullptr);
    fiche->BereidAfdrukVoor(S("Afdruk document"));
    EXPECT_EQ(fiche->AfdrukWaarden().at(18).toInt(), 4);
    EXPECT_EQ(fiche->AfdrukWaarden().at(17).toInt(), 2);
    EXPECT_EQ(Rows(S("SELECT TN_MODE, TN_POM FROM FACTAFDRUK WHERE TN_JOBID = %1").arg(fiche->JobID())),
              QStringList{S("1|+")});
}

TEST_F(DocumentficheTest, ThePrintedDocumentShowsItsNumberPaymentMessageAndAccount)
{
    OpenBoek<ToDBkV5SCForm>("D1");
    auto* fiche = Find<TfDDocSCv5Form>();
    ASSERT_NE(fiche, nullptr);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("factuur.pdf"));
    fiche->ReportExport(S("Afdruk document"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    for (const char* deel : {"2025120002", "202512000277", "BE68 5390 0754 7034", "539-0075470-34", "Middagmalen",
                             "De Zonnebloem", "Wout"})
        EXPECT_TRUE(tekst.contains(S(deel))) << deel << "\n" << tekst.toStdString();
    // The print prepared the document's row with job 200 first.
    EXPECT_EQ(Rows(S("SELECT TN_MODE FROM FACTAFDRUK WHERE TN_JOBID = %1").arg(fiche->JobID())), QStringList{S("1")});
}

TEST_F(DocumentficheTest, AnInvoiceIsRefusedForADuplicateNumberALockedAccountOrAnotherSubDossier)
{
    OpenBoek<ToDBkV5SCForm>("D3", 2);
    auto* fiche = Find<TfDDocSCv5Form>();
    ASSERT_NE(fiche, nullptr);
    TDataSet& doc = *fiche->CDSDocument;
    ASSERT_EQ(doc.FieldByName(S("CD_ID"))->AsInteger(), 7);
    EXPECT_TRUE(fiche->LUDeelbetaling->isVisibleTo(fiche));

    // Another pupil asks first; "Neen" keeps the edit as it is.
    Trigger(fiche, "AWijzigen");
    doc.FieldByName(S("CD_IDEN_FK"))->SetValue(1);
    FDialogs.ExpectQuestion(mrNo, S("andere leerling"));
    EXPECT_FALSE(fiche->PostRecord());
    EXPECT_EQ(doc.State(), dsEdit);
    EXPECT_EQ(doc.FieldByName(S("CD_IDEN_FK"))->AsInteger(), 1);
    fiche->CancelRecord();

    // A locked account period is not taken.
    Trigger(fiche, "AWijzigen");
    FDialogs.Clear();
    fiche->LURekening->SetLookupID(5);
    EXPECT_EQ(FDialogs.Last().Text, S("De gekozen rekeningperiode is vergrendeld en kan dus niet gebruikt worden."));
    EXPECT_EQ(doc.FieldByName(S("CD_ACCOUNT_FK"))->AsInteger(), 4);
    fiche->CancelRecord();

    // A new invoice with the number of another is refused with that one.
    Trigger(fiche, "ANieuw");
    EXPECT_EQ(doc.FieldByName(S("CD_DOCUMENT"))->AsLargeInt(), 2025210002);
    doc.FieldByName(S("CD_IDEN_FK"))->SetValue(2);
    doc.FieldByName(S("CD_ACCOUNT_FK"))->SetValue(4);
    doc.FieldByName(S("CD_DOCUMENT"))->SetValue(2025210001);
    FDialogs.Clear();
    EXPECT_FALSE(fiche->PostRecord());
    EXPECT_EQ(FDialogs.Last().Text, S("Er bestaat reeds een factuur met zelfde nummer : SMZ D3 2025-12 2025210001"));

    // A part payment of De Zonnebloem's sub-dossier does not belong here.
    doc.FieldByName(S("CD_DOCUMENT"))->SetValue(2025210002);
    doc.FieldByName(S("CD_DELIVERYADDRESS_FK"))->SetValue(2);
    FDialogs.Clear();
    EXPECT_FALSE(fiche->PostRecord());
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Deelbetaling afkomstig van deeldossier ")))
        << FDialogs.Last().Text.toStdString();
    doc.FieldByName(S("CD_DELIVERYADDRESS_FK"))->SetValue(1);
    EXPECT_TRUE(fiche->PostRecord());
    EXPECT_EQ(Rows(S("SELECT CD_OGM, CD_DELIVERYADDRESS_FK FROM COMMDOC WHERE CD_DOCUMENT = 2025210002")),
              QStringList{S("202521000261|1")});
}

TEST_F(DocumentficheTest, ADocumentPostedInAnotherPeriodMovesTheListsThere)
{
    OpenBoek<ToDBkV6SCForm>("C1");
    auto* periodes = Find<ToDPerV6SCForm>();
    auto* documenten = Find<ToDDocSCv6Form>();
    auto* fiche = Find<TfDDocSCv6Form>();
    ASSERT_NE(fiche, nullptr);
    Trigger(fiche, "ANieuw");
    TDataSet& doc = *fiche->CDSDocument;
    doc.FieldByName(S("CD_MONTH"))->SetValue(11);
    doc.FieldByName(S("CD_DATE"))->SetValue(QDate(2025, 11, 30));
    doc.FieldByName(S("CD_IDEN_FK"))->SetValue(1);
    doc.FieldByName(S("CD_ACCOUNT_FK"))->SetValue(1);
    EXPECT_TRUE(fiche->PostRecord());
    EXPECT_EQ(periodes->CDSPeriodes->FieldByName(S("CD_MONTH"))->AsInteger(), 11);
    EXPECT_EQ(documenten->CDSDocumenten->FieldByName(S("CD_DOCUMENT"))->AsLargeInt(), 2025140004);
}

TEST_F(DocumentficheTest, ThePeriodReportListsTheDocumentsOfThePeriod)
{
    OpenBoek<ToDBkV6SCForm>("C1");
    auto* periodes = Find<ToDPerV6SCForm>();
    ASSERT_NE(periodes, nullptr);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("periode.pdf"));
    periodes->ReportExport(S("Overzicht documenten periode gesorteerd op naam"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("Overzicht documenten periode gesorteerd op naam - Creditnota´s leerlingen (C1)")))
        << tekst.toStdString();
    // December's two credit notes, Janssens before Peeters; not November's.
    EXPECT_LT(tekst.indexOf(S("2025140002")), tekst.indexOf(S("2025140003"))) << tekst.toStdString();
    EXPECT_GE(tekst.indexOf(S("2025140002")), 0);
    EXPECT_FALSE(tekst.contains(S("2025140001")));
}

TEST_F(DocumentficheTest, ThePupilsDataShowsBesideQuickEntry)
{
    OpenBoek<ToDBkV5SCForm>("D3", 2);
    auto* fiche = Find<TfDDocSCv5Form>();
    ASSERT_NE(fiche, nullptr);
    ASSERT_TRUE(fiche->GBGegevens->isVisibleTo(fiche));
    fiche->BTGegevens->click();
    EXPECT_TRUE(fiche->GegevensGetoond());
    EXPECT_EQ(fiche->BTGegevens->text(), S("Terug naar &snelingave"));
    // The family: a pupil without brothers or sisters still shows whether
    // he is a staff member's child and his mother's name.
    ASSERT_TRUE(fiche->CDSFamilie->Active());
    EXPECT_EQ(QString::number(qMax(1, fiche->CDSFamilie->RecordCount())),
              Rows(S("SELECT MAX(1, COUNT(*)) FROM LEERLINGBROERZUS WHERE BZ_VANLL_FK = 2")).value(0));
    EXPECT_EQ(fiche->CDSFamilie->FieldByName(S("KINDPERSONEELSLID"))->AsString(),
              Rows(S("SELECT CASE WHEN LL_KINDPERSONEELSLID = '+' THEN 'Ja' ELSE 'Nee' END FROM LEERLING "
                     "WHERE LL_ID = 2")).value(0));
    EXPECT_EQ(fiche->CDSFamilie->FieldByName(S("MOEDER"))->AsString(),
              Rows(S("SELECT COALESCE(LL_MOEDERNAAM, '') FROM LEERLING WHERE LL_ID = 2")).value(0));
    EXPECT_EQ(fiche->CDSFamilie->FieldByName(S("KINDPERSONEELSLID"))->DisplayLabel(), S("Kind van personeelslid"));
    EXPECT_EQ(QString::number(fiche->CDSLoopbaan->RecordCount()),
              Rows(S("SELECT COUNT(*) FROM INUIT JOIN LOOPBAAN ON LB_INUIT_FK = IU_ID WHERE IU_LEERLING_FK = 2 "
                     "AND LB_VAN <= '2025-12-10' AND LB_TOT >= '2025-12-10'"))
                  .value(0));
    fiche->BTGegevens->click();
    EXPECT_FALSE(fiche->CDSLoopbaan->Active());
    EXPECT_EQ(fiche->BTGegevens->text(), S("&Toon gegevens"));
}

TEST_F(DocumentficheTest, AnotherBookAboveReadsItsIdentificationsAnew)
{
    OpenBoek<ToDBkV5SCForm>("D1");
    auto* fiche = Find<TfDDocSCv5Form>();
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->CDSIdentificaties->ProvName(), S("DSPAIdenDoc"));
    // The overview moves to the staff invoices of D2 (no documents yet).
    auto* overzicht = Find<ToDBkV5SCForm>();
    ASSERT_TRUE(overzicht->CDSDetailboeken->Locate(S("DB_CODE"), S("D2")));
    EXPECT_EQ(fiche->CDSIdentificaties->ProvName(), S("DSPAIdenDoc5"));
}

TEST_F(DocumentficheTest, TheIntrastatReportListsThePeriodsDocuments)
{
    OpenBoek<ToDBkV6SCForm>("C1");
    auto* periodes = Find<ToDPerV6SCForm>();
    ASSERT_NE(periodes, nullptr);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("intrastat.pdf"));
    periodes->ReportExport(S("Intrastat"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("2025140003"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Peeters"))) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(S("2025140001")));
}
