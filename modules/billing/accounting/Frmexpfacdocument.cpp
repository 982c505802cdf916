/*
 * Turns the result rows of an invoice export into one XML file, written by a function the caller
 * passes in, or into one zip of PDFs. Choosing a book copies its print and bank fields into
 * members that the export and print steps read later, so that choice has to come first.
 * ExporteerResultaten checks the preconditions, settles the file name and hands over to the XML
 * writer or to CreatePDF. CreatePDF runs a print job per document under one reused job id, DoPrint
 * reloads the print rows for that id, and gTel carries the count to the closing message.
 */
#include "accounting/Frmexpfacdocument.h"
#include "accounting/Expvelden.h"
#include "printing/Afdrukregels.h"

#include "Adminprefs.h"
#include "checks/Bankiban.h"
#include "db/Qumoclientdataset.h"
#include "db/Veldtekst.h"
#include "files/Zip.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>

namespace {

constexpr int cJobAfdruk = 200;
// JobDataCommPrn is filled by index up to 18, so the list needs 19 entries.
constexpr int cAfdrukWaarden = 19;
constexpr auto cAfdrukDocument = "Afdruk document";
constexpr auto cMeegeleverd = ":/billing/reports";

using Veldtekst::Veld;

} // namespace

TExpFacDocumentForm::TExpFacDocumentForm(QWidget* parent)
    : TExpFacForm(parent)
{
    // Exportbestand and ExporteerResultaten both test for index 0 as XML and take anything else as
    // the zip, so the order of these items matters.
    RGExport = new TExpKeuze(this, "RGExport", S("Export"), {S("XML"), S("PDF")});
    RGExport->SetItemIndex(0);
    FForm->addRow(QString(), RGExport);

    // The print of a document for the zip.
    CDSDocument = CreateClientDataSet(S("DSPSelectFact"), S("CDSDocument"));
    CDSDocument->SetReadOnly(true);
    // Set on opening because DoPrint closes and reopens this dataset for each print.
    CDSDocument->AfterOpen = [](TDataSet& ds) { ds.FieldByName(S("CD_SUMTOTAL"))->SetDisplayFormat(S("0.00")); };
    CDSAfdrukLijnen = CreateClientDataSet(S("DSPCommDet"), S("CDSAfdrukLijnen"));
    CDSAfdrukLijnen->SetReadOnly(true);
    CDSAfdrukLijnen->AfterOpen = [](TDataSet& ds) {
        ds.FieldByName(S("CDD_QTY"))->SetDisplayFormat(S(",0.####"));
        ds.FieldByName(S("CDD_PRICE"))->SetDisplayFormat(S(",0.00##"));
        ds.FieldByName(S("CDD_AMOUNT"))->SetDisplayFormat(S("0.00"));
    };
    // The lines follow the current document through this link, so DoPrint sets no job or document
    // on them itself.
    CDSAfdrukLijnen->SetMasterdataSource(CreateDataSource(CDSDocument), S("CD_ID=TN_COMMDOCUMENT_FK"));
    AddUnlistedReportDef(S(cAfdrukDocument), S("RekIban.arf"));

    // The base's handling first.
    SEDetailboek->OnChange = [this] {
        SEDetailboekChange();
        BoekGekozen();
        NaBoekKeuze();
    };
}

QString TExpFacDocumentForm::Bedrag(Currency value)
{
    // Four decimals rounded half away from zero to two.
    const qint64 raw = value.Raw();
    // Raw counts ten-thousandths: raw 12350 (1.2350) gives 12400 / 100 = 124 cents, raw 12349
    // gives 123. Working on the magnitude makes negative amounts round the same way.
    const qint64 centen = (raw < 0 ? -raw + 50 : raw + 50) / 100;
    // The sign is written apart from the digits and dropped when rounding leaves nothing: raw -49
    // becomes 0.00, raw -12350 becomes -1.24.
    return S("%1%2.%3")
        .arg(raw < 0 && centen != 0 ? S("-") : QString())
        .arg(centen / 100)
        .arg(centen % 100, 2, 10, QLatin1Char('0'));
}

// What stands before the first blank is the account, the trimmed rest is the BIC. A first word
// 539-0075470-34 yields the digits 539007547034, which are cut into 3, 7 and 2 again. Without a
// blank in the field the BIC is just one blank.
TExpFacDocumentForm::TBank TExpFacDocumentForm::Bankgegevens(const QString& bankField)
{
    const QString veld = bankField.trimmed();
    const int blanco = veld.indexOf(QLatin1Char(' '));
    const QString eerste = blanco < 0 ? veld : veld.left(blanco);
    QString cijfers, iban;
    for (const QChar c : eerste) {
        if (c.isDigit())
            cijfers += c;
        // Only digits and capitals count for the IBAN; punctuation and small letters fall away.
        if (c.isDigit() || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            iban += c;
    }
    TBank b;
    b.Account = cijfers.mid(0, 3) + S("-") + cijfers.mid(3, 7) + S("-") + cijfers.mid(10, 2);
    b.Iban = Bankiban::FormatIban(iban.left(16));
    b.Bic = (blanco < 0 ? QString() : veld.mid(blanco).trimmed()) + S(" ");
    return b;
}

void TExpFacDocumentForm::BoekGekozen()
{
    // When no book is chosen, the list is closed or the id is not found, the members keep the
    // values of the previous book. LocateID moves the list to the book's row, and the fields below
    // are read from there.
    const qint64 id = SEDetailboek->GetLookupID();
    if (id == -1 || !CDSDetailboeken->Active() || !CDSDetailboeken->LocateID(id, S("DB_ID")))
        return;
    const TDataSet& b = *CDSDetailboeken;
    gDetailboekId = id;
    gTypeDetailboek = Veld(b, "TYPEDETAILBOEK").trimmed();
    gCreditor = Veld(b, "DB_CREDITOR").trimmed();
    DB_NameWrp = Veld(b, "DB_NAMEWRP").trimmed();
    DB_DecPrice = Veld(b, "DB_DECPRICE").toInt();
    DB_DecQty = Veld(b, "DB_DECQTY").toInt();
    DB_PrintPrice = Veld(b, "DB_PRINTPRICE");
    DB_PrintReduction = Veld(b, "DB_PRINTREDUCTION");
    DB_PrintDate = Veld(b, "DB_PRINTDATE");
    DB_TypeIden = Veld(b, "DB_TYPEIDEN").trimmed();
    Overschrijving = Veld(b, "OVERSCHRIJVING");
    DB_Creditor = Veld(b, "DB_CREDITOR");
    DB_CreditorStreet = Veld(b, "DB_CREDITORSTREET");
    DB_CreditorTown = Veld(b, "DB_CREDITORTOWN");
    Bank = Bankgegevens(Veld(b, "BF_ACCOUNT"));
}

QString TExpFacDocumentForm::Exportbestand(const QString& prefix)
{
    const QString map = Expvelden::VolledigeMap(EDirectory);
    const QString bestand = map + prefix + SEDetailboek->Text() + S("-") +
                            QDate::currentDate().toString(S("yyyy-MM-dd")) +
                            (RGExport->ItemIndex() == 0 ? S(".XML") : S(".zip"));
    // Declining gives an empty name, which ExporteerResultaten takes as the sign to stop before
    // anything is written.
    if (QFileInfo::exists(bestand) &&
        Qumodlg::MessageDlg(Sysutils::Format(S("Het bestand %s bestaat reeds. Overschrijven ?"), {bestand}), mtWarning,
                            mbYesNo) != mrYes)
        return {};
    return bestand;
}

void TExpFacDocumentForm::Klaar(const QString& fileName)
{
    Qumodlg::ShowMessage(Sysutils::Format(
        S("Het bestand %s staat klaar in de aangeduide map (Aantal documenten : %d)."), {fileName, gTel}));
}

void TExpFacDocumentForm::ExporteerResultaten(const QString& prefix,
                                              const std::function<void(const QString&)>& xml,
                                              const std::function<bool(qint64)>& neemMee)
{
    if (!BVerder || !CDSRes->Active() || CDSRes->IsEmpty())
        return;
    if (gCreditor.isEmpty()) {
        Qumodlg::ShowMessage(S("Wil Begunstigde invullen bij definitie Detailboek (zie tabblad Voet)."));
        return;
    }
    // CreatePDF raises this count itself; the XML writer gets only the file name and has to do its
    // own counting for the message in Klaar to be right.
    gTel = 0;
    const QString bestand = Exportbestand(prefix);
    if (bestand.isEmpty())
        return;
    if (RGExport->ItemIndex() == 0)
        xml(bestand);
    else
        CreatePDF(bestand, neemMee);
    Klaar(bestand);
}

void TExpFacDocumentForm::CreatePDF(const QString& fileName, const std::function<bool(qint64)>& neemMee)
{
    // The walk starts at the row where CDSRes stands and does not go back to the first, so the
    // caller has to place the cursor.
    TCursorGuard cursor;
    // The job id is fetched once and then reused for later documents and later exports.
    if (JobIdCommPrn == -1)
        JobIdCommPrn = GetJobID();
    JobDataCommPrn = QVariantList(cAfdrukWaarden);
    const QString map = QFileInfo(fileName).absolutePath() + QDir::separator();
    TZipWriter zip(fileName);
    // After a failure the zip is closed with what it holds; the failure is
    // what the user sees.
    struct TSluit
    {
        TZipWriter& Zip;
        TQumoClientDataSet* Rijen;
        bool Gesloten = false;
        // Runs on the normal way out as well as after an exception. Since sluit is declared after
        // zip it is destroyed first, while the zip can still be closed.
        ~TSluit()
        {
            Rijen->EnableControls();
            if (Gesloten)
                return;
            // An exception that leaves a destructor during unwinding ends the program, so a second
            // failure is swallowed here.
            try {
                Zip.Close();
            } catch (const std::exception&) {
            }
        }
    } sluit{zip, CDSRes};
    CDSRes->DisableControls();
    qint64 vorige = -1;
    for (; !CDSRes->Eof(); CDSRes->Next()) {
        const qint64 id = CDSRes->FieldByName(S("J_INTEGER5"))->AsLargeInt();
        // Only the first of several adjacent rows of a document is printed: ids 7, 7, 9 give two
        // PDFs. This relies on the rows of one document standing together.
        if (!neemMee(id) || id == vorige)
            continue;
        // CleanJob is passed the values of the previous document, so it has to come before the
        // list is refilled; on the first pass the list holds 19 empty values.
        CleanJob(cJobAfdruk, JobIdCommPrn, CreateJobData(JobDataCommPrn));
        JobDataCommPrn = QVariantList(cAfdrukWaarden);
        JobDataCommPrn[0] = gTypeDetailboek;
        JobDataCommPrn[1] = gDetailboekId;
        for (int i = 2; i <= 7; ++i)
            JobDataCommPrn[i] = 0;
        JobDataCommPrn[8] = -1;
        JobDataCommPrn[9] = 1;
        // The document to print. Entries 14 and 17 are not filled and stay empty variants.
        JobDataCommPrn[10] = id;
        JobDataCommPrn[11] = 0;
        JobDataCommPrn[12] = -1;
        JobDataCommPrn[13] = Adminprefs::WerkDatum();
        JobDataCommPrn[15] = 0;
        JobDataCommPrn[16] = -1;
        JobDataCommPrn[18] = 1;
        ExecuteJob(cJobAfdruk, JobIdCommPrn, CreateJobData(JobDataCommPrn));
        const QDate datum = CDSRes->FieldByName(S("J_DATE1"))->AsDate();
        // A document of 5 March 2024 with J_TEXT1 "123" becomes 2024_05032024_123.pdf.
        const QString naam = datum.toString(S("yyyy")) + S("_") + datum.toString(S("ddMMyyyy")) + S("_") +
                             Veld(*CDSRes, "J_TEXT1").trimmed() + S(".pdf");
        const QString pdf = map + naam;
        ReportExport(S(cAfdrukDocument), S("PDF"), pdf, false);
        zip.AddFile(naam, pdf);
        // The loose PDF stands in the export folder only until it has been added to the zip.
        QFile::remove(pdf);
        vorige = id;
        ++gTel;
    }
    // Set before Close, so that a Close that throws is not tried again by the destructor and its
    // exception reaches the caller.
    sluit.Gesloten = true;
    zip.Close();
}

QStringList TExpFacDocumentForm::AfdrukParameters()
{
    // Uses the fields copied by BoekGekozen and the job id set by CreatePDF, so both must be in
    // place before the report asks for its parameters.
    QStringList params;
    params << S("JOBID=") + QString::number(JobIdCommPrn);
    params << S("FrmPrc=") + Afdrukregels::Formaat(DB_DecPrice);
    params << S("FrmQty=") + Afdrukregels::Formaat(DB_DecQty);
    params << S("FrmAmt=##,###,###,##0.00");
    params << S("TypeDetailboek=") + gTypeDetailboek;
    params << S("VerkoopAankoop=C");
    params << S("PrintPrice=") + DB_PrintPrice;
    params << S("PrintReduction=") + DB_PrintReduction;
    params << S("PrintDate=") + DB_PrintDate;
    params << S("Overschrijving=") + Overschrijving;
    params << S("Bankrekening=") + Bank.Account;
    params << S("Bic=") + Bank.Bic;
    params << S("Iban=") + Bank.Iban;
    params << S("Begunstigde=") + DB_Creditor + S(" ");
    params << S("BegunstigdeAdres=") + DB_CreditorStreet + S(" ");
    params << S("BegunstigdeGemeente=") + DB_CreditorTown + S(" ");
    // Every row of the print job: no condition, never SQL text.
    params << S("RapportFilter=");
    params << S("db_typeiden=") + DB_TypeIden;
    return params;
}

void TExpFacDocumentForm::DoOnGetPrintParams(QStringList& params)
{
    TExpFacForm::DoOnGetPrintParams(params);
    params << AfdrukParameters();
}

QString TExpFacDocumentForm::GetReportFileName(const QString& reportName)
{
    QString bestand = TExpFacForm::GetReportFileName(reportName);
    // A report file named on the book replaces the base's choice for the document print alone;
    // other reports keep theirs.
    if (reportName.compare(S(cAfdrukDocument), Qt::CaseInsensitive) == 0 && !DB_NameWrp.isEmpty())
        bestand = DB_NameWrp;
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(bestand, S(cMeegeleverd)) : bestand;
}

void TExpFacDocumentForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                                  const QString& fileName)
{
    // The job id is the same for each document, so the dataset has to be closed and reopened to
    // fetch the rows of the new one.
    CDSDocument->Close();
    CDSDocument->ParamByName(S("JOBID"))->SetValue(JobIdCommPrn);
    CDSDocument->Open();
    CDSDocument->First();
    if (!CDSAfdrukLijnen->Active())
        CDSAfdrukLijnen->Open();
    TExpFacForm::DoPrint(reportName, mode, format, fileName);
}

QList<TDataSet*> TExpFacDocumentForm::ExtraReportDataSets() const
{
    return {CDSDocument, CDSAfdrukLijnen};
}
