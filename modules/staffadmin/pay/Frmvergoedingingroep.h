#pragma once
// One remuneration of one type granted to many staff members of an
// institution at once: the server proposes the contracts (job 150), the
// user ticks and adjusts the rows, and the server makes the records. Type
// "KEAW" uses the expense panel (three amounts) unless the hidden "Toon
// oude KEAW velden" is checked. A prepared job is cleaned by "Leegmaken"
// and when the screen closes.

#include "rtl/Currency.h"
#include "pay/Frmgroepjob.h"

#include <QVariant>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;
class TDataSet;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBDateEdit;
class TQumoLookupEdit;

namespace Pstabs {
class TInstellingKeuze;
}

class TVergoedingInGroepForm : public TGroepJobForm
{
    QUMO_FORM_CLASS(TVergoedingInGroepForm)
public:
    static constexpr int JobVergoedingInGroep = 150;

    explicit TVergoedingInGroepForm(QWidget* parent = nullptr);
    ~TVergoedingInGroepForm() override;

    // JobData(): the 20 values of the job data (bounds 0 to 19), as last built.
    bool IsBeheerder() const { return FBeheerder; }

    void Voorbereiden() override;
    void Aanmaken() override;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    TCloseQueryResult CloseQuery() override;

private:
    bool KEAWPaneel() const;
    QString TypeCode() const;
    void TypeChanged();
    void KeuzesLeegmaken() override;
    void VorigeMaand(QCheckBox* box, TQumoDBDateEdit* begin, TQumoDBDateEdit* einde);
    void BedragBerekenen();
    void RijBedragBerekenen();
    void UpdateActions() override;
    void KeuzesInschakelen(bool enabled) override;

    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FTypes = nullptr;
    TQumoClientDataSet* FLimieten = nullptr;
    std::unique_ptr<Pstabs::TInstellingKeuze> FKeuze;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoCustomLookupEdit* FLEVergoeding = nullptr;
    QLabel* FLVergoeding = nullptr;
    QWidget* FPGeneral = nullptr;
    QWidget* FPKEAW = nullptr;
    QLineEdit* FCEEP = nullptr;
    QLineEdit* FSEEenheden = nullptr;
    QLineEdit* FSEDagen = nullptr;
    QLineEdit* FCEBedrag = nullptr;
    QLineEdit* FEOpmerking = nullptr;
    TQumoDBDateEdit* FDEBegindatum = nullptr;
    TQumoDBDateEdit* FDEEinddatum = nullptr;
    TQumoDBDateEdit* FDEDatum = nullptr;
    QCheckBox* FCBVorigeMaand = nullptr;
    QLineEdit* FCEBedragNietErnstigeNormen = nullptr;
    QLineEdit* FCEBedragErnstigeNormen = nullptr;
    QLineEdit* FCEBedragBewijsstukken = nullptr;
    TQumoDBDateEdit* FDEBegindatumKEAW = nullptr;
    TQumoDBDateEdit* FDEEinddatumKEAW = nullptr;
    TQumoDBDateEdit* FDEDatumKEAW = nullptr;
    QLineEdit* FEOpmerkingKEAW = nullptr;
    QCheckBox* FCBVorigeMaandKEAW = nullptr;
    QCheckBox* FCBOudeKEAWVelden = nullptr;
    bool FBeheerder = false;
    bool FInBedrag = false;
};
