#pragma once
// The document fiche: one billing document of a detail book, opened from
// the documents of a period (Frmodocumenten.h). It numbers a new document
// with the book's kengetal and derives its payment message (OGM), keeps
// what is processed, booked or locked read-only, checks a post against the
// book's lock, the number's kengetal and another invoice with the same
// number, deletes through job 199 and prepares its prints through job 200.
// The rules themselves are Documentregels.h; the server refuses the same
// changes (Facturatieregels.h).
//
// Variants: deliveries (v3), invoices (v5, with the due date) and credit
// notes (v6, with the due date).

#include "documents/Frmodocumenten.h"
#include "documents/Documentregels.h"
#include "widgets/Qumodbform.h"

#include <QDateTime>
#include <QVariantList>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QLabel;
class QShowEvent;
class TDataSet;
class TQumoClientDataSet;
class TQumoDBComboBox;
class TQumoDBDateEdit;
class TQumoDBEdit;
class TQumoDBMemo;
class TQumoLookupEdit;

class TfDDocSCvForm : public TQumoDBForm, public IDocumentKeten
{
    QUMO_FORM_CLASS(TfDDocSCvForm)
public:
    explicit TfDDocSCvForm(QWidget* parent = nullptr);

    void ZetDocumentWaarden(const TDocumentDoorgave& waarden) override;
    // The party kind of the documents when no book row above tells it (a
    // fiche opened from the invoices of one person): "P" reads them as the
    // staff documents.
    void ZetTypeIden(const QString& typeIden);

    // The current document's state as the status text and edit rule read it.
    Documentregels::DocumentToestand Toestand();
    // The text beside the date.
    QString StatusTekst();
    bool MagBewerken();
    // The book's type code ("3", "5", "6"), of the chain or the book row.
    QString TypeDetailboek() const;
    // Job 200's runs before the report prints (mode 2 for "Afdruk detail",
    // else 1 and, for a POM invoice book, 4); the values of the last run.
    void BereidAfdrukVoor(const QString& reportName);
    const QVariantList& AfdrukWaarden() const { return FAfdrukWaarden; }
    int JobID() const { return FJobID; }

    TQumoClientDataSet* CDSDocument = nullptr;
    TQumoClientDataSet* CDSRekeningen = nullptr;
    TQumoClientDataSet* CDSIdentificaties = nullptr;
    // The document's lines for the shipped layouts.
    TQumoClientDataSet* CDSAfdrukLijnen = nullptr;
    TQumoDBEdit* EDDocument = nullptr;
    TQumoDBEdit* EDJaar = nullptr;
    TQumoDBEdit* EDMaand = nullptr;
    TQumoDBDateEdit* EDDatum = nullptr;
    TQumoDBDateEdit* EDVervaldatum = nullptr;
    TQumoDBComboBox* CBStatus = nullptr;
    TQumoDBEdit* EDNaam = nullptr;
    TQumoDBEdit* EDVoornaam = nullptr;
    TQumoDBMemo* MEMemo = nullptr;
    TQumoLookupEdit* LURekening = nullptr;
    TQumoLookupEdit* LUIdentificatie = nullptr;
    TQumoLookupEdit* LUDeelbetaling = nullptr;
    TQumoClientDataSet* CDSDeelbetaling = nullptr;
    QLabel* LBStatus = nullptr;
    // "Leerlingen op werkdatum": only the career lines that run on the work
    // date (pupils' books only).
    QCheckBox* CBWerkdatum = nullptr;
    // "&Toon gegevens" / "Terug naar &snelingave": the pupil's family,
    // career and class group at the document date.
    QGroupBox* GBGegevens = nullptr;
    QPushButton* BTGegevens = nullptr;
    TQumoClientDataSet* CDSFamilie = nullptr;
    TQumoClientDataSet* CDSLoopbaan = nullptr;
    TQumoClientDataSet* CDSKlasgroep = nullptr;
    bool GegevensGetoond() const { return FGegevens; }
    void ToonGegevens(bool tonen);

protected:
    TfDDocSCvForm(QWidget* parent, const QString& caption, const QString& group, bool vervaldatum);

    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    QString BoekWaarde(const char* field);
    QString DossierWaarde(const char* field);
    // The lines screen of the book's type: deliveries, invoices or the others.
    void KiesDetailKlasse();
    void LeesAfsluiting();
    void LeesAfdrukLijnen();
    // The identification's part payments of the book's main group and
    // sub-dossier (`alleDeeldossiers`: all of them), and whether the field
    // shows.
    void LeesDeelbetalingen(TQumoClientDataSet& dataSet, bool alleDeeldossiers);
    void ToonDeelbetaling();
    void NieuwDocument(TDataSet& dataSet);
    void VoorBewaren(TDataSet& dataSet);
    void VoorVerwijderen(TDataSet& dataSet);
    void NaBewaren(TDataSet& dataSet);
    void DatumGewijzigd();
    void RekeningGekozen();
    void IdentificatieGekozen();
    void OpenIdentificaties();
    void VolgBoek();
    void WerkStatusBij();
    void ToonDocument(TDataSet& dataSet);

    TDocumentDoorgave FWaarden;
    TDataSource* FBoekBron = nullptr;
    TQumoClientDataSet* CDSSlot = nullptr;
    TQumoClientDataSet* CDSLaatste = nullptr;
    TQumoClientDataSet* CDSDubbel = nullptr;
    TQumoClientDataSet* CDSBoekSel = nullptr;
    TQumoClientDataSet* CDSDossier = nullptr;
    TQumoClientDataSet* CDSSchooljaar = nullptr;
    TQumoClientDataSet* CDSDeelbetalingAlle = nullptr;
    QWidget* FDeelbetalingLabel = nullptr;
    Documentregels::Afsluiting FAfsluiting;
    qint64 FAfsluitingBoek = -2;
    qint64 FSavRekening = -1;
    // The identification of the document as last scrolled to (this fiche's).
    qint64 FIdenSav = -1;
    bool FNummerGewijzigd = false;
    // The document was just made here: its lines screen starts a batch.
    bool FNieuwGemaakt = false;
    bool FCorrectie = false;
    bool FGegevens = false;
    // The book kind and target group the identifications were read for.
    QString FIdentificatieBoek;
    int FJobID = 0;
    QVariantList FAfdrukWaarden;
    QDateTime FDatum;
};

class TfDDocSCv3Form : public TfDDocSCvForm
{
    QUMO_FORM_CLASS(TfDDocSCv3Form)
public:
    explicit TfDDocSCv3Form(QWidget* parent = nullptr);
};

class TfDDocSCv5Form : public TfDDocSCvForm
{
    QUMO_FORM_CLASS(TfDDocSCv5Form)
public:
    explicit TfDDocSCv5Form(QWidget* parent = nullptr);
};

class TfDDocSCv6Form : public TfDDocSCvForm
{
    QUMO_FORM_CLASS(TfDDocSCv6Form)
public:
    explicit TfDDocSCv6Form(QWidget* parent = nullptr);
};
