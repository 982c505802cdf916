#pragma once
// Cancelling reports of an earlier Zerozu submission
// (TSchrappenZendingForm): the user chooses an institution and a period,
// one earlier submission of it and ticks its reports; the server composes
// the cancel lines (job 67) under a new document, which the screen writes
// as a "sez" file (Windows-1252, CR LF), zips beside it and backs up.
//
// The reference and file name are made once per screen: a second
// "Maak &Zending" rewrites the same file under the same document.

#include "widgets/Qumodbform.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TSchrappenZendingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TSchrappenZendingForm)
public:
    explicit TSchrappenZendingForm(QWidget* parent = nullptr);

    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    TQumoDBDateEdit* DEVan() const { return FDEVan; }
    TQumoDBDateEdit* DETot() const { return FDETot; }
    QLineEdit* EDZerozuMap() const { return FEDZerozuMap; }
    QPushButton* BZendingen() const { return FBZendingen; }
    QPushButton* BBerichten() const { return FBBerichten; }
    QPushButton* BMaakZending() const { return FBMaakZending; }
    QStackedWidget* Paginas() const { return FPaginas; }
    QWidget* TSZendingen() const { return FTSZendingen; }
    QWidget* TSMeldingen() const { return FTSMeldingen; }
    TQumoClientDataSet* CDSZendingen() const { return FCDSZendingen; }
    TQumoClientDataSet* CDSMeldingen() const { return FCDSMeldingen; }
    QLabel* LReferentie() const { return FLReferentie; }
    QLabel* LBestandsnaam() const { return FLBestandsnaam; }

    int InstellingID() const { return FISID; }
    int JobID() const { return FJobID; }
    int DocID() const { return FDocID; }
    int NieuwDocID() const { return FNieuwDocID; }
    const QString& Referentie() const { return FReferentie; }
    const QString& Bestandsnaam() const { return FBestandsnaam; }

    // "&Zendingen", "&Berichten" and "Maak &Zending".
    void Zendingen();
    void Berichten();
    void MaakZending();
    void UpdateKnoppen();

    static QString SMelding();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void InstellingChange();
    void BepaalZerozuMap();
    QVariant JobData() const;
    void SchrijfBestand();

    TQumoClientDataSet* FCDSInstellingen = nullptr;
    TQumoClientDataSet* FCDSZendingen = nullptr;
    TQumoClientDataSet* FCDSMeldingen = nullptr;
    TQumoClientDataSet* FCDSLijnen = nullptr;
    TQumoClientDataSet* FCDSMappen = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoDBDateEdit* FDEVan = nullptr;
    TQumoDBDateEdit* FDETot = nullptr;
    QLineEdit* FEDZerozuMap = nullptr;
    QPushButton* FBZendingen = nullptr;
    QPushButton* FBBerichten = nullptr;
    QPushButton* FBMaakZending = nullptr;
    QStackedWidget* FPaginas = nullptr;
    QWidget* FTSZendingen = nullptr;
    QWidget* FTSMeldingen = nullptr;
    TQumoDBgrid* FGRZendingen = nullptr;
    TQumoDBgrid* FGRMeldingen = nullptr;
    QLabel* FLReferentie = nullptr;
    QLabel* FLBestandsnaam = nullptr;

    int FISID = -1;
    int FFlags2 = -1;
    QString FZerozuMap;
    int FJobID = -1;
    int FDocID = -1;
    int FNieuwDocID = -1;
    QString FReferentie;
    QString FBestandsnaam;
};
