#pragma once
// The claims export to the Schaubroeck financial package
// (TExpFacSchaubroeckForm, "Extra|Export andere|Export Alfa Schaubroeck
// facturen gedetailleerd"): the invoices or credit notes of one sales book
// and account period that job 213 lists, of which the user ticks those to
// export, written as one "vordering_import" XML file (a claim per document
// with its customer and, for invoices, a claim line per invoice line) or as
// a zip holding the printed invoice of every ticked document as a PDF.

#include "accounting/Frmexpfac.h"

#include <QSet>

class QXmlStreamWriter;
class TExpKeuze;
class TQumoDBgrid;

class TExpFacSchaubroeckForm : public TExpFacForm
{
    QUMO_FORM_CLASS(TExpFacSchaubroeckForm)
public:
    explicit TExpFacSchaubroeckForm(QWidget* parent = nullptr);

    // The namespace of the claims file, version 0100.
    static QString Naamruimte();
    // An amount as the file writes it: "#########0.00" with a point.
    static QString Bedrag(Currency value);
    // The 12 digits of a structured message as "+++123/4567/89012+++".
    static QString Ogm(const QString& digits);
    // A national number of 11 digits as 85.07.30-033.61.
    static QString Rijksregister(const QString& number);
    // The book's bank field split: the old Belgian account 3-7-2, the IBAN in
    // four groups of four and the BIC followed by a blank.
    struct TBank
    {
        QString Account, Iban, Bic;
    };
    static TBank Bankgegevens(const QString& bankField);

    void OphalenExecute();
    void LeegmakenExecute();
    void SelecteerAlles(bool aan);
    void BExportClick() override;
    void Exporteer();
    void CreateXML(const QString& fileName);
    void CreatePDF(const QString& fileName);
    void ArrangeButtons(bool loaded);
    void ResetFactuurlijsten();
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
    TQumoDBgrid* QumoDBgridFacturen = nullptr;
    QAction* Ophalen = nullptr;
    QAction* Leegmaken = nullptr;
    QAction* AllesSelecteren = nullptr;
    QPushButton* BOphalen = nullptr;
    QPushButton* BLeegmaken = nullptr;
    QPushButton* BAlles = nullptr;
    QPushButton* BNiets = nullptr;
    TQumoClientDataSet* CDSDocument = nullptr;
    TQumoClientDataSet* CDSAfdrukLijnen = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void QumoDBFormCreate() override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    void DoPrint(const QString& reportName, TPrintMode mode, const QString& format, const QString& fileName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void BoekGekozen();
    void CreateVordering_import(QXmlStreamWriter& xml);
    void CreateVordering(QXmlStreamWriter& xml);
    void CreateKlant(QXmlStreamWriter& xml);
    void CreateVordering_detail(QXmlStreamWriter& xml, bool analytisch);
    void CreateAnalytische_codes(QXmlStreamWriter& xml);
    static void AddTextElement(QXmlStreamWriter& xml, const QString& tag, const QString& text);

    QSet<qint64> FGeselecteerd;
};
