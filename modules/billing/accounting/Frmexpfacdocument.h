#pragma once
// What the detailed invoice exports to the Schaubroeck and the CIPAL
// financial packages share (TExpFacDocumentForm, on TExpFacForm): the chosen
// book's print fields and bank field, the choice between an XML file and a
// zip of the printed documents, that zip (each document printed by job 200
// on "Afdruk document" and exported as a PDF named after its date and
// structured message), the name of the file with the question before it is
// overwritten, and the amounts as the files write them.

#include "accounting/Frmexpfac.h"

#include <QSet>

#include <functional>

class TExpKeuze;

class TExpFacDocumentForm : public TExpFacForm
{
public:
    explicit TExpFacDocumentForm(QWidget* parent = nullptr);

    // An amount as the files write it: "#########0.00" with a point.
    static QString Bedrag(Currency value);
    // The book's bank field split: the old Belgian account 3-7-2, the IBAN in
    // four groups of four and the BIC followed by a blank.
    struct TBank
    {
        QString Account, Iban, Bic;
    };
    static TBank Bankgegevens(const QString& bankField);

    QStringList AfdrukParameters();

    int gTel = 0;
    qint64 gDetailboekId = -1;
    QString gTypeDetailboek;
    QString gCreditor;
    QString DB_NameWrp, DB_PrintPrice, DB_PrintReduction, DB_PrintDate, DB_TypeIden, Overschrijving;
    QString DB_Creditor, DB_CreditorStreet, DB_CreditorTown;
    int DB_DecPrice = 2, DB_DecQty = 2;
    TBank Bank;
    int JobIdCommPrn = -1;
    QVariantList JobDataCommPrn;

    TExpKeuze* RGExport = nullptr;
    TQumoClientDataSet* CDSDocument = nullptr;
    TQumoClientDataSet* CDSAfdrukLijnen = nullptr;

protected:
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    void DoPrint(const QString& reportName, TPrintMode mode, const QString& format, const QString& fileName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

    // After the base's handling of another book and the copy of its fields.
    virtual void NaBoekKeuze() {}
    // The export folder + prefix + the book's code + today + ".XML" or
    // ".zip"; empty when the file exists and the user keeps it.
    QString Exportbestand(const QString& prefix);
    // "Het bestand ... staat klaar ..." with the count of documents.
    void Klaar(const QString& fileName);
    // The zip of the printed documents of the result rows from the current
    // one whose document `neemMee` accepts.
    void CreatePDF(const QString& fileName, const std::function<bool(qint64)>& neemMee);
    // The export of the result rows (none: nothing), refused without the
    // book's beneficiary: the file named after `prefix` written by `xml`, or
    // the zip of PDFs as "Export" says, and the count told.
    void ExporteerResultaten(const QString& prefix, const std::function<void(const QString&)>& xml,
                             const std::function<bool(qint64)>& neemMee);

private:
    void BoekGekozen();
};
