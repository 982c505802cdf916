#pragma once
// "Cursist klaswissel": moves the curricula of one enrolment moment of the
// older module to another class of the same training. The user ticks the
// amounts to pay whose curricula end, picks the date and the new class (of
// the institution, the training and the school year of that date, running
// on it), optionally a new enrolment-fee exemption, and settles the
// difference between what carries over (the ticked official and extra
// enrolment fees) and what the new class costs with a correction and a
// payment method. Server job 243 does the change.
//
//     TOSPKlasWisselForm dialog(this);
//     dialog.SetDatamodule(session);
//     dialog.SetOID(oiID);
//     dialog.SetKlasID(klID);              // from a curriculum: its class ticked
//     dialog.SetVrijstellingIG(oviID);     // preset exemption
//     if (dialog.exec() == QDialog::Accepted) ... refresh ...
//
// A new class unit costs its enrolment-fee periods x the chosen exemption's
// participant amount (also when that is 0, a full exemption; 1.00 a period
// without exemption) plus its extra and added amounts, in currency
// arithmetic. The delete box (only on the day of enrolment) clears the
// correction. The job's reply "E..." is an error that keeps the dialog open,
// "W..." a warning after which it closes.

#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include "comn/Idlist.h"
#include "rtl/Currency.h"

#include <QDate>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QResizeEvent;
class QShowEvent;
class QWidget;
class TDataSet;
class TDMQumo;
class TQumoCachedClientDataSet;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBgrid;
class TQumoParamClientDataset;

// One amount to pay of the moment, as the class change reads it.
class TOverzetData
{
public:
    TOverzetData(Currency ABedrag, int ACUID, int AKlasID, int AType)
        : Bedrag(ABedrag), CUID(ACUID), KlasID(AKlasID), TypeBedrag(AType)
    {
    }

    Currency Bedrag;
    int CUID = 0;
    // The class of the curriculum; -1 when the curriculum is not listed.
    int KlasID = -1;
    int TypeBedrag = 0;
};

// The transfer data by UB_ID; the list owns them.
class TOverzetLijst : public TIDList
{
public:
    TOverzetLijst() { SetSorted(true); }
    ~TOverzetLijst() override;
    void Clear() override;
    TOverzetData* Data(int ubID) const;
};

class TOSPKlasWisselForm : public TQumoDlg
{
public:
    explicit TOSPKlasWisselForm(QWidget* parent = nullptr);

    void SetDatamodule(TDMQumo& session);
    int OID() const { return FOID; }
    // Closes every list and gives the moment to each that asks "OI_ID".
    void SetOID(int oiID);
    int KlasID() const { return FKlasID; }
    void SetKlasID(int klasID) { FKlasID = klasID; }
    int VrijstellingIG() const { return FVrijstellingIG; }
    void SetVrijstellingIG(int oviID);

    // The working values.
    Currency Overdraagbaar() const { return FOverdraagbaar; }
    Currency TotaalTeBetalen() const { return FTotaal; }
    Currency BedragPerLestijd() const { return FBedragPerLestijd; }
    int NieuweKlas() const { return FNieuweKlas; }
    int GekozenVrijstelling() const { return FGekozenVrijstelling; }
    Currency Correctie() const;
    QDate Datum() const;
    // As the user enters the date and leaves the field.
    void SetDatum(const QDate& datum);

    // The type text of an amount to pay.
    static QString TypeBeschrijving(int type);

    TQumoClientDataSet* CDSInfo() const { return FInfo; }
    TQumoClientDataSet* CDSBedragen() const { return FBedragen; }
    TQumoClientDataSet* CDSCurricula() const { return FCurricula; }
    TQumoCachedClientDataSet* CDSKlassen() const { return FKlassen; }
    TQumoClientDataSet* CDSEenheden() const { return FEenheden; }
    TQumoCachedClientDataSet* CDSVrijstellingen() const { return FVrijstellingen; }
    const TOverzetLijst& Overzet() const { return FOverzet; }
    TQumoDBgrid* GridBedragen() const { return FGridBedragen; }
    TQumoCustomLookupEdit* KlasKeuze() const { return FKlas; }
    TQumoCustomLookupEdit* VrijstellingKeuze() const { return FVrijstelling; }
    TQumoCustomLookupEdit* BetaalwijzeKeuze() const { return FBetaalwijze; }
    QLineEdit* DatumEdit() const { return FDatum; }
    QLineEdit* CorrectieEdit() const { return FCorrectie; }
    QCheckBox* WisBox() const { return FWissen; }
    QLabel* OverdraagbaarLabel() const { return FOverdraagbaarLabel; }
    QLabel* TotaalLabel() const { return FTotaalLabel; }
    QPushButton* Verwerken() const { return FVerwerken; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Openen();
    void BerekenBedrag(TDataSet& d);
    void BerekenEenheid(TDataSet& d);
    void BerekenInfo(TDataSet& d);
    void VulOverzet();
    void BerekenOverdraagbaar();
    void BerekenTotaal();
    void ZetCorrectie(Currency bedrag);
    void ToonVrijstelling();
    void KlasGekozen();
    void VrijstellingGekozen();
    void DatumGewijzigd();
    void ZetWisBox();
    void WisBoxGewijzigd();
    void ZetBetaalwijze();
    void ZetVerwerken();
    void FilterKlassen();
    void LeesKlassen();
    void VerwerkenClick();

    TDMQumo* FSession = nullptr;
    TQumoClientDataSet* FInfo = nullptr;
    TQumoClientDataSet* FBedragen = nullptr;
    TQumoClientDataSet* FCurricula = nullptr;
    TQumoClientDataSet* FMaterialen = nullptr;
    TQumoCachedClientDataSet* FVrijstellingen = nullptr;
    TQumoCachedClientDataSet* FKlassen = nullptr;
    TQumoClientDataSet* FEenheden = nullptr;
    TQumoParamClientDataset* FBetaalwijzen = nullptr;
    TOverzetLijst FOverzet;

    QWidget* FBoven = nullptr;
    QWidget* FOnder = nullptr;
    QLabel* FCursist = nullptr;
    QLabel* FOpleiding = nullptr;
    QLabel* FIngeschreven = nullptr;
    QLabel* FTeBetalen = nullptr;
    QLabel* FBetaald = nullptr;
    QLineEdit* FDatum = nullptr;
    QCheckBox* FWissen = nullptr;
    TQumoDBgrid* FGridBedragen = nullptr;
    QLabel* FOverdraagbaarLabel = nullptr;
    TQumoCustomLookupEdit* FKlas = nullptr;
    TQumoCustomLookupEdit* FVrijstelling = nullptr;
    QLineEdit* FCorrectie = nullptr;
    TQumoCustomLookupEdit* FBetaalwijze = nullptr;
    TQumoDBgrid* FGridEenheden = nullptr;
    QLabel* FTotaalLabel = nullptr;
    QPushButton* FVerwerken = nullptr;

    int FOID = 0;
    int FKlasID = 0;
    int FVrijstellingIG = 0;
    int FNieuweKlas = 0;
    int FGekozenVrijstelling = -1;
    int FSchooljaar = -1;
    Currency FOverdraagbaar;
    Currency FTotaal;
    Currency FBedragPerLestijd;
    QDate FLaatsteDatum;
    bool FBezig = false;
    TScreenData FData{this};
};
