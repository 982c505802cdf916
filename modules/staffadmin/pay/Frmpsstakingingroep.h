#pragma once
// A strike day of a whole institution: the server proposes the staff
// members in service during the strike (job 411), the user ticks them, the
// server makes their service interruptions with code "045", and the screen
// then has one RL2 made per ticked staff member without an overlapping
// interruption (job 32). A prepared job is cleaned by "Leegmaken", before
// the next preparation and when the screen closes.

#include "pay/Frmgroepjob.h"

#include <QVariant>

#include <memory>

class QCheckBox;
class QLineEdit;
class QWidget;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoLookupEdit;

namespace Pstabs {
class TInstellingKeuze;
}

class TPSStakingInGroepForm : public TGroepJobForm
{
    QUMO_FORM_CLASS(TPSStakingInGroepForm)
public:
    static constexpr int JobStakingInGroep = 411;
    static constexpr int JobRL2 = 32;

    explicit TPSStakingInGroepForm(QWidget* parent = nullptr);
    ~TPSStakingInGroepForm() override;

    // JobData(): the 9 values of job 411, as last built.
    // The 17 values of the last job 32 sent.
    const QVariantList& RL2Data() const { return FRL2Data; }

    void Voorbereiden() override;
    void Aanmaken() override;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    TCloseQueryResult CloseQuery() override;

private:
    void InstellingChanged();
    void GevolmachtigdeChanged();
    void UpdateActions() override;
    void KeuzesInschakelen(bool enabled) override;
    void MaakRL2();
    QString InstellingNaam() const;

    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FHoofdStructuren = nullptr;
    TQumoClientDataSet* FContactPersonen = nullptr;
    TQumoClientDataSet* FGevolmachtigden = nullptr;
    TQumoClientDataSet* FTPDO = nullptr;
    std::unique_ptr<Pstabs::TInstellingKeuze> FKeuze;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoDBDateEdit* FDEVanaf = nullptr;
    TQumoDBDateEdit* FDETot = nullptr;
    QLineEdit* FSEDagen = nullptr;
    QLineEdit* FSEUren = nullptr;
    QCheckBox* FCBRL2Aanmaken = nullptr;
    QWidget* FPRL2 = nullptr;
    TQumoLookupEdit* FLEHoofdStructuur = nullptr;
    TQumoLookupEdit* FLEContactPersoon = nullptr;
    TQumoLookupEdit* FLEGevolmachtigde = nullptr;
    QVariantList FRL2Data;
    qint64 FInstellingID = -1;
    int FGevolmachtigdePSID = -1;
    QString FGevolmachtigdeNaam;
    QString FGevolmachtigdeVoornaam;
};
