#pragma once
// The year transfer to another institution: the pupils of a class group of
// one institution and school year are withdrawn there (job 1, when
// "&Uitschrijven" is ticked), enrolled in the other institution (job 22)
// and placed in its class group of the later year (job 2); job 23 prepares
// the rows of each step from the screen's job rows.

#include "Jaaroverdrachtbasis.h"

class QCheckBox;

class TLeerlingInstJaarOverdrachtForm : public TJaarOverdrachtBasisForm
{
    QUMO_FORM_CLASS(TLeerlingInstJaarOverdrachtForm)
public:
    static constexpr int JobUitschrijven = 1;
    static constexpr int JobInschrijven = 22;
    static constexpr int JobOverdracht = 23;

    explicit TLeerlingInstJaarOverdrachtForm(QWidget* parent = nullptr);
    ~TLeerlingInstJaarOverdrachtForm() override;

    TQumoClientDataSet* CDSSelectVanIS = nullptr;
    TQumoClientDataSet* CDSSelectNaarIS = nullptr;

    int VanJaar() const { return FVanJaar; }
    int NaarJaar() const { return FNaarJaar; }
    QDate VanDatum() const override;
    QDate NaarDatum() const override;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

    qint64 Instelling(bool van) const override { return van ? FVanIS : FNaarIS; }
    TQumoClientDataSet* VanInstellingen() const override { return CDSSelectVanIS; }
    void JaarGewijzigd(bool van) override;
    void KlasgroepGekozen(bool van) override;
    void CleanHeldJob() override;
    void VulRij(TQumoClientDataSet& van, const TZet& zet) override;
    // Once a pupil has his row, "Extra" shows and the withdrawal is fixed.
    void NaRij() override;
    void VoerUit() override;

private:
    void ZetBeginjaren();
    void InstellingGekozen(bool van);

    TQumoLookupEdit* FLEInstellingVan = nullptr;
    TQumoLookupEdit* FLEInstellingNaar = nullptr;
    QCheckBox* FCBUitschrijven = nullptr;
    QCheckBox* FCBCopyParams = nullptr;
    QCheckBox* FCBLoopbaaninfo = nullptr;
    qint64 FVanIS = -1;
    qint64 FNaarIS = -1;
    int FVanJaar = 0;
    int FNaarJaar = 0;
};
