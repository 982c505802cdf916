#pragma once
// The payments of the financial detail books, walked from the books
// overview (ToDBk9Form, Frmodbk.h) down to the lines: ToDPer9Form lists the
// periods in which the book has payment documents, ToDFinForm the documents
// of a period, TfDFinForm one document and TfDFinDetForm its lines, each
// line a payment of one party allocated to the invoice it pays (or to
// none). The lists stand on their last row and, entered from the books
// overview, open the next screen once by themselves. ToPaymDetailForm
// lists the payments of one invoice. The server refuses a payment document
// or line in a locked period too (Facturatieregels.h).

#include "books/Frmodbk.h"
#include "documents/Frmodocumenten.h"
#include "documents/Documentregels.h"
#include "widgets/Qumodbform.h"

#include <QPointer>
#include <QVariantList>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QTabWidget;
class TDataSet;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBEdit;
class TQumoDBMemo;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamLookupCombo;

namespace Betalingregels {

// The first document number of a period after the last one (0: none).
qint64 VolgendNummer(bool heeftLaatste, qint64 laatste);
// The digits-only text searched as an invoice number; empty when the text
// is empty or holds anything but digits.
QString Factuurnummer(const QString& tekst);
// The question for one of several invoices with the same number.
QString MeerdereVraag(const QString& boek, int jaar, int maand, qint64 document, const QString& naam,
                      const QString& voornaam);

} // namespace Betalingregels

class ToDPer9Form : public TQumoDBForm, public IDetailboekPeriodes
{
    QUMO_FORM_CLASS(ToDPer9Form)
public:
    explicit ToDPer9Form(QWidget* parent = nullptr);

    void ZetDetailboekWaarden(const TDetailboekDoorgave& waarden) override;
    const TDetailboekDoorgave& Waarden() const { return FWaarden; }

    TQumoClientDataSet* CDSPeriodes = nullptr;
    TQumoDBgrid* GRPeriodes = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool DoBeforePrint(const QString& reportName) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;

private:
    TDetailboekDoorgave FWaarden;
    TQumoClientDataSet* CDSRapport = nullptr;
    QString FRapport;
};

class ToDFinForm : public TQumoDBForm, public IDocumentKeten
{
    QUMO_FORM_CLASS(ToDFinForm)
public:
    explicit ToDFinForm(QWidget* parent = nullptr);

    void ZetDocumentWaarden(const TDocumentDoorgave& waarden) override;
    const TDocumentDoorgave& Waarden() const { return FWaarden; }

    TQumoClientDataSet* CDSDocumenten = nullptr;
    TQumoDBgrid* GRDocumenten = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool DoBeforePrint(const QString& reportName) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;

private:
    TDocumentDoorgave FWaarden;
    TQumoClientDataSet* CDSRapport = nullptr;
    QString FRapport;
};

class TfDFinDetForm;

class TfDFinForm : public TQumoDBForm, public IDocumentKeten
{
    QUMO_FORM_CLASS(TfDFinForm)
public:
    explicit TfDFinForm(QWidget* parent = nullptr);

    void ZetDocumentWaarden(const TDocumentDoorgave& waarden) override;
    // Hands the lines screen the book type, the document, the locked state,
    // fast entry and the two target-group flags.
    void BDetailsWaardes(TfDFinDetForm& detail);
    // The document in browse state lies in a locked period.
    bool Afgesloten();
    // The id of the document marked as the last one inserted here; -1 none.
    qint64 NieuwDocument() const { return FNieuwDocument; }

    TQumoClientDataSet* CDSDocument = nullptr;
    TQumoDBEdit* EDJaar = nullptr;
    TQumoDBEdit* EDMaand = nullptr;
    TQumoDBEdit* EDDocument = nullptr;
    TQumoDBDateEdit* EDDatum = nullptr;
    TQumoDBEdit* EDOmschrijving = nullptr;
    TQumoDBMemo* MEMemo = nullptr;
    QLabel* LBStatus = nullptr;
    QAction* ADetail = nullptr;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool DoBeforePrint(const QString& reportName) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;

private:
    void NieuwRecord(TDataSet& dataSet);
    void VoorBewaren(TDataSet& dataSet);
    void NaBewaren(TDataSet& dataSet);
    void DatumVerlaten();
    void LeesAfsluiting(qint64 boek);
    void WerkStatusBij();

    TDocumentDoorgave FWaarden;
    TQumoClientDataSet* CDSLaatste = nullptr;
    TQumoClientDataSet* CDSSlot = nullptr;
    TQumoClientDataSet* CDSRapport = nullptr;
    QPointer<TfDFinDetForm> FDetail;
    Documentregels::Afsluiting FAfsluiting;
    qint64 FAfsluitingBoek = -2;
    qint64 FNieuwDocument = -1;
    QString FRapport;
};

class TfDFinDetForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TfDFinDetForm)
public:
    explicit TfDFinDetForm(QWidget* parent = nullptr);

    void ZetVariabelen(const QString& typeDetailboek, TQumoClientDataSet* document, bool afgesloten,
                       bool snelingave, bool doelgroepArtikels, bool doelgroepIdentificaties);

    int JobID() const { return FJobID; }
    const QVariantList& JobData() const { return FJobData; }
    bool Afgesloten() const { return FAfgesloten; }

    void HaalFactuur();
    void Openstaande();

    TQumoClientDataSet* CDSLijnen = nullptr;
    TQumoClientDataSet* CDSIdentificaties = nullptr;
    TQumoClientDataSet* CDSFactuur = nullptr;
    TQumoClientDataSet* CDSFiche = nullptr;
    TQumoClientDataSet* CDSLoopbaan = nullptr;
    TQumoClientDataSet* CDSKlasgroep = nullptr;
    TQumoDBgrid* GRLijnen = nullptr;
    TQumoLookupEdit* LUIdentificatie = nullptr;
    TQumoDBEdit* EDBedrag = nullptr;
    TQumoDBEdit* EDOmschrijving = nullptr;
    TQumoDBDateEdit* EDValuta = nullptr;
    TQumoParamLookupCombo* CBBetaalwijze = nullptr;
    QLineEdit* EDFactuur = nullptr;
    QLabel* LBFactuur = nullptr;
    QPushButton* BHaalFactuur = nullptr;
    QPushButton* BOpenstaande = nullptr;
    QCheckBox* CBWerkdatum = nullptr;
    QTabWidget* PCLijn = nullptr;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;

private:
    struct TFactuurRij
    {
        qint64 Iden = -1;
        QString TypeIden;
        QString Naam;
        QString Voornaam;
        QString Code;
        QVariant Bedrag;
        qint64 Factuur = -1;
    };

    void OpenIdentificaties();
    void NieuweLijn(TDataSet& dataSet);
    void IdentificatieGekozen();
    void SchrijfLijnen(const QList<TFactuurRij>& rijen);
    void ZoekDialoog(const QString& tekst);
    void NaToewijzing();
    void LeesFactuur();
    void InfoTonen(bool tonen);
    void WerkActiesBij();
    QString BoekWaarde(const char* field) const;

    TQumoClientDataSet* CDSDocument = nullptr;
    TQumoClientDataSet* CDSZoek = nullptr;
    TQumoClientDataSet* CDSGekozen = nullptr;
    TQumoClientDataSet* CDSOpen = nullptr;
    TQumoClientDataSet* CDSSchooljaar = nullptr;
    TQumoClientDataSet* CDSBetaalwijzen = nullptr;
    TDataSource* FBoekBron = nullptr;
    QString FTypeDetailboek;
    QString FOnthouden;
    bool FAfgesloten = false;
    bool FSnelingave = false;
    bool FDoelgroepArtikels = false;
    bool FDoelgroepIdentificaties = false;
    bool FZelf = false;
    int FJobID = 0;
    int FSchooljaar = -1;
    QVariantList FJobData;
};

class ToPaymDetailForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(ToPaymDetailForm)
public:
    explicit ToPaymDetailForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSBetalingen = nullptr;
    TQumoDBgrid* GRBetalingen = nullptr;
};
