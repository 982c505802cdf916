#pragma once
// A strike day of a whole institution: the server proposes the staff
// members in service during the strike (job 411), the user ticks them, the
// server makes their service interruptions with code "045", and the screen
// then has one RL2 made per ticked staff member without an overlapping
// interruption (job 32). A prepared job is cleaned by "Leegmaken", before
// the next preparation and when the screen closes.

#include "widgets/Qumodbform.h"

#include <QVariant>

#include <memory>

class QAction;
class QCheckBox;
class QLineEdit;
class QToolButton;
class QWidget;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

namespace Pstabs {
class TInstellingKeuze;
}

class TPSStakingInGroepForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPSStakingInGroepForm)
public:
    static constexpr int JobStakingInGroep = 411;
    static constexpr int JobRL2 = 32;

    explicit TPSStakingInGroepForm(QWidget* parent = nullptr);
    ~TPSStakingInGroepForm() override;

    TQumoClientDataSet* CDSJob() const { return FJob; }
    // -1 while no job is prepared.
    int JobID() const { return FJobID; }
    // The 9 values of job 411, as last built.
    const QVariantList& JobData() const { return FJobData; }
    // The 17 values of the last job 32 sent.
    const QVariantList& RL2Data() const { return FRL2Data; }

    void Voorbereiden();
    void Aanmaken();
    void Leegmaken();
    void SelecteerAlles(bool selected);

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    TCloseQueryResult CloseQuery() override;

private:
    void InstellingChanged();
    void GevolmachtigdeChanged();
    void UpdateActions();
    void KeuzesInschakelen(bool enabled);
    void OpenJob();
    void MaakRL2();
    QString InstellingNaam() const;

    TQumoClientDataSet* FJob = nullptr;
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
    TQumoDBgrid* FGrid = nullptr;
    QAction* FAPrepare = nullptr;
    QAction* FAExecute = nullptr;
    QAction* FALeegmaken = nullptr;
    QAction* FASelectAll = nullptr;
    QAction* FASelectNothing = nullptr;
    QToolButton* FBPrepare = nullptr;
    QVariantList FJobData;
    QVariantList FRL2Data;
    int FJobID = -1;
    qint64 FInstellingID = -1;
    int FGevolmachtigdePSID = -1;
    QString FGevolmachtigdeNaam;
    QString FGevolmachtigdeVoornaam;
};
