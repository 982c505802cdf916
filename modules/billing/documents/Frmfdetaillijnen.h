#pragma once
// The detail lines of one document, opened from its fiche (Frmfdocument.h).
// The lines are browsed read-only; "Be&werken" opens an entry batch (job
// 199 copies the lines into the batch, which the screen edits), "Be&waren"
// hands it back (the server stores the lines and the document's total) and
// "&Annuleren" drops it. While the batch is open the document list above
// is frozen, and leaving the screen asks whether to save. A line's amount,
// quantity and serial follow Documentregels.h.
//
// Variants: deliveries (v3), invoices (v5) and credit notes (v6).

#include "rtl/Currency.h"
#include "widgets/Qumodbform.h"

#include <QHash>
#include <QVariantList>

class QAction;
class QGroupBox;
class QLabel;
class QShowEvent;
class QTabWidget;
class TDataSet;
class TField;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBEdit;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamLookupCombo;

// What the fiche hands the lines screen.
struct TDetailWaarden
{
    QString TypeDetailboek;
    bool UseTargetGroupIG = false;
    bool UseTargetGroupAR = false;
    // "+" or "-": processed, established right, registered.
    QString Verwijzing = QStringLiteral("-");
    QString VsNo = QStringLiteral("-");
    QString Registratie = QStringLiteral("-");
    int JaarAfs = 0;
    int MaandAfs = 0;
    bool RekeningVergrendeld = false;
    // The document was just made in the fiche: a batch starts at once when
    // it has no line, and a save goes back to the fiche.
    bool NieuwDocument = false;
    Currency Korting;
};

class TfDDetSCvForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TfDDetSCvForm)
public:
    explicit TfDDetSCvForm(QWidget* parent = nullptr);

    void ZetDetailWaarden(const TDetailWaarden& waarden);

    bool InBewerking() const { return FInBewerking; }
    // The steps of the batch; each answers whether it succeeded (a failure
    // is shown with its text and leaves the screen as it was).
    bool StartBewerking();
    bool Bewaren();
    bool Annuleren();
    // Whether the batch can be started now.
    bool KanBewerken();
    Currency Basistotaal() const { return FSavBedrag; }
    int VolgendVolgnummer() const { return FSavSerial; }

    TQumoClientDataSet* CDSLijnen = nullptr;
    TQumoClientDataSet* CDSArtikelen = nullptr;
    TQumoDBgrid* GRLijnen = nullptr;
    TQumoParamLookupCombo* CBTypeLijn = nullptr;
    TQumoLookupEdit* LUArtikel = nullptr;
    TQumoLookupEdit* LURubriek = nullptr;
    TQumoLookupEdit* LUTekst = nullptr;
    TQumoClientDataSet* CDSRubrieken = nullptr;
    TQumoClientDataSet* CDSTeksten = nullptr;
    TQumoDBEdit* EDOmschrijving = nullptr;
    TQumoDBEdit* EDAantal = nullptr;
    TQumoDBEdit* EDPrijs = nullptr;
    TQumoDBEdit* EDKorting = nullptr;
    TQumoDBEdit* EDBedrag = nullptr;
    TQumoDBDateEdit* EDLeveringsdatum = nullptr;
    QLabel* LBBasistotaal = nullptr;
    QTabWidget* TCPagina = nullptr;
    QGroupBox* GBVerwijzing = nullptr;
    // The delivery the current line was made from: book, period, number.
    QLabel* LBVerwijzing = nullptr;
    QAction* ABewerken = nullptr;
    QAction* AAnnulerenBewerking = nullptr;

protected:
    TfDDetSCvForm(QWidget* parent, const QString& caption, const QString& group, const QString& browser);

    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;
    TCloseQueryResult CloseQuery() override;

private:
    qint64 DocumentID() const;
    QVariantList JobWaarden(int actie) const;
    void OpenLijnen(bool batch);
    void LeesBasistotaal();
    QString TypeCode(TDataSet& dataSet) const;
    void NieuweLijn(TDataSet& dataSet);
    void Herbereken();
    void ArtikelGekozen();
    void VoorBewaren(TDataSet& dataSet);
    void NaBewaren(TDataSet& dataSet);
    void WerkActiesBij();
    void LeesVerwijzing();
    // "Document is in bewerking. Bewaren ?" when the user leaves the batch
    // (closing or another tab): whether he may leave.
    bool VraagBijVerlaten(bool sluiten);
    void PaginaGewisseld();
    // The article list narrowed to the current line's rubric (none: all).
    void BeperkArtikelen();

    TDetailWaarden FWaarden;
    TDataSource* FDocumentBron = nullptr;
    TQumoClientDataSet* CDSTypes = nullptr;
    TQumoClientDataSet* CDSMaxSerial = nullptr;
    TQumoClientDataSet* CDSBasis = nullptr;
    TQumoClientDataSet* CDSVerwijzing = nullptr;
    QHash<qint64, QString> FTypes;
    qint64 FSavTypeLijn = -1;
    int FSavSerial = 100;
    Currency FKorting;
    Currency FSavBedrag;
    Currency FVorigBedrag;
    bool FVorigGezet = false;
    bool FInBewerking = false;
    bool FLaden = false;
    bool FWisselen = false;
    int FPagina = 0;
    int FJobID = 0;
    mutable QVariantList FJobData;
};

class TfDDetSCv3Form : public TfDDetSCvForm
{
    QUMO_FORM_CLASS(TfDDetSCv3Form)
public:
    explicit TfDDetSCv3Form(QWidget* parent = nullptr);
};

class TfDDetSCv5Form : public TfDDetSCvForm
{
    QUMO_FORM_CLASS(TfDDetSCv5Form)
public:
    explicit TfDDetSCv5Form(QWidget* parent = nullptr);

protected:
    TfDDetSCv5Form(QWidget* parent, const QString& caption, const QString& group);
};

class TfDDetSCv6Form : public TfDDetSCv5Form
{
    QUMO_FORM_CLASS(TfDDetSCv6Form)
public:
    explicit TfDDetSCv6Form(QWidget* parent = nullptr);
};
