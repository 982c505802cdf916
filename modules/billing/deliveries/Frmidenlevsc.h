#pragma once
// The deliveries of one identification in one account period (the current
// row of the identification list, Frmoidenlevsc.h): job 211 loads the
// delivery lines into its rows, the user edits them after "Bewerken" and
// "Bewaren" writes them back through the same job. Invoiced and closed
// lines stay as they are; the total of the lines shows below them.

#include "widgets/Qumodbform.h"

#include "db/Db.h"
#include "rtl/Currency.h"

#include <QDate>
#include <QHash>
#include <QVariantList>

class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBEdit;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamLookupCombo;

class TIdenLevSCForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TIdenLevSCForm)
public:
    explicit TIdenLevSCForm(QWidget* parent = nullptr);

    // Whether the articles are those of the book's article target group.
    void ZetVariabelen(bool useTargetGroupAR);

    int JobId() const { return FJobId; }
    const QVariantList& JobData() const { return FJobData; }
    qint64 IdenId() const { return FIdenId; }
    qint64 SavRekId() const { return FSavRekId; }
    bool ToestandBewerken() const { return FBewerken; }
    bool UseTargetGroupAR() const { return FUseTargetGroupAR; }
    // The status text of the current line.
    static QString StatusTekst(bool gefactureerd, bool afgesloten);

    TQumoClientDataSet* CDSLijnen = nullptr;
    TQumoClientDataSet* CDSDossier = nullptr;
    TQumoClientDataSet* CDSRubrieken = nullptr;
    TQumoClientDataSet* CDSTeksten = nullptr;
    TQumoClientDataSet* CDSLijnTypes = nullptr;
    TQumoClientDataSet* CDSRekeningen = nullptr;
    TQumoClientDataSet* CDSArtikelenDoelgroep = nullptr;
    TQumoClientDataSet* CDSArtikelenAlle = nullptr;
    TQumoClientDataSet* CDSTotaal = nullptr;

    TQumoDBgrid* GRLijnen = nullptr;
    TQumoParamLookupCombo* CBTypeLijn = nullptr;
    TQumoLookupEdit* LURubriek = nullptr;
    TQumoLookupEdit* LUArtikel = nullptr;
    QLabel* LBArtikel = nullptr;
    TQumoDBEdit* EDAantal = nullptr;
    TQumoDBEdit* EDPrijs = nullptr;
    TQumoDBEdit* EDKorting = nullptr;
    TQumoLookupEdit* LUTekst = nullptr;
    TQumoDBEdit* EDOmschrijving = nullptr;
    TQumoDBDateEdit* DELevering = nullptr;
    TQumoDBEdit* EDLijnTotaal = nullptr;
    QLabel* LBStatus = nullptr;
    QLabel* LBTotaal = nullptr;
    QLineEdit* EDSchooljaar = nullptr;
    TQumoLookupEdit* LURekeningperiode = nullptr;
    QPushButton* BTBewerken = nullptr;
    QPushButton* BTAnnuleren = nullptr;
    QPushButton* BTNieuw = nullptr;
    QPushButton* BTVerwijderen = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void DoSetMasterBrowser(TDataSource* master) override;
    TCloseQueryResult CloseQuery() override;
    bool CanClose() override;

private:
    void IdenGescrold();
    void InitIden();
    void ToonTotaal();
    void SchooljaarGewijzigd();
    void RekeningGekozen();
    void Bewerken();
    void Annuleren();
    void GegevensBewaren();
    void VraagBewaren();
    void ZetBewerken(bool aan);
    void NieuweLijn(TDataSet& dataSet);
    void LijnGewijzigd(TField& field);
    void Herbereken();
    void ToonLijnRegels();
    void FilterArtikelen();
    void LaadArtikelen();
    void AnnuleerLijn();
    bool MagLijnWijzigen() const;
    QString LijnCode() const;
    TQumoClientDataSet* Artikelen() const;
    QString DossierVeld(const char* field);

    int FJobId = -1;
    QVariantList FJobData;
    qint64 FIdenId = -1;
    qint64 FSavRekId = 0;
    bool FBewerken = false;
    QString FSavBewerken;
    QHash<qint64, QString> FLijnCodes;
    qint64 FSavTypeLijn = -1;
    Currency FKorting;
    bool FUseTargetGroupAR = false;
    QDate FDatum;
    bool FGetoond = false;
    bool FLijnBezig = false;

    TDataSetEventHook FIdenWatch{&TDataSet::AfterScroll};
    TDataSourceWatch FBoekWatch;
};
