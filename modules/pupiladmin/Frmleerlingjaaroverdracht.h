#pragma once
// The year transfer within one institution: the pupils of a class group of
// one school year go, through server job 2, into a class group of a later
// school year. The user ticks pupils on "Details", adds them as job rows
// ("&Plaats In Klas"), lets the server place them ("Ver&werken") and reads
// its remarks on "Extra"; returning to "Details" or closing cleans the job.

#include "Jaaroverdrachtbasis.h"

class QCheckBox;

class TLeerlingJaarOverdrachtForm : public TJaarOverdrachtBasisForm
{
    QUMO_FORM_CLASS(TLeerlingJaarOverdrachtForm)
public:
    explicit TLeerlingJaarOverdrachtForm(QWidget* parent = nullptr);
    ~TLeerlingJaarOverdrachtForm() override;

    TQumoClientDataSet* CDSSelectIS = nullptr;

    QDate VanDatum() const override { return FVanDatum; }
    QDate NaarDatum() const override { return FNaarDatum; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool AllowsPrint() const override;

    qint64 Instelling(bool) const override { return FInstellingID; }
    TQumoClientDataSet* VanInstellingen() const override { return CDSSelectIS; }
    void JaarGewijzigd(bool van) override;
    void KlasgroepGekozen(bool van) override;
    void CleanHeldJob() override;
    // The same pupil and enrolment once: the last choice holds.
    void VoorRij(TQumoClientDataSet& van) override;
    void VulRij(TQumoClientDataSet& van, const TZet& zet) override;
    void VoerUit() override;

private:
    void ZetBeginjaren();
    void InstellingGekozen();

    TQumoLookupEdit* FLEInstelling = nullptr;
    QLabel* FLVanJaar = nullptr;
    QLabel* FLNaarJaar = nullptr;
    QCheckBox* FCBKeepVK = nullptr;
    qint64 FInstellingID = -1;
    QDate FVanDatum;
    QDate FNaarDatum;
};
