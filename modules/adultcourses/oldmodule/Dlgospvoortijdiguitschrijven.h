#pragma once
// The early withdrawal of one enrolment moment of the older module: the
// withdrawal date, optionally the deletion of all enrolment and course data
// (only on the day of enrolment), a refund with its payment method, the
// funding of the curricula and, for an NT2 training reported to M@trix, the
// withdrawal reason. Server job 242 carries it out.
//
//     TOSPVroegtijdigUitschrijvenForm dialog(this);
//     dialog.SetDatamodule(session);
//     dialog.SetOID(oiID);
//     if (dialog.exec() == QDialog::Accepted) ... refresh ...
//
// Before the job the funding is checked on the curriculum the curricula
// list stands on (codes 12, 13 and 14); a refund above what was paid asks
// first. The job's reply "E..." keeps the dialog open, "W..." is shown as a
// warning after which it closes.

#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include "rtl/Currency.h"

#include <QDate>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class TDataSet;
class TDMQumo;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBgrid;
class TQumoParamClientDataset;

class TOSPVroegtijdigUitschrijvenForm : public TQumoDlg
{
public:
    explicit TOSPVroegtijdigUitschrijvenForm(QWidget* parent = nullptr);

    void SetDatamodule(TDMQumo& session);
    int OID() const { return FOID; }
    // Closes every list and gives the moment to each that asks "OI_ID".
    void SetOID(int oiID);

    bool IsNT2() const { return FNT2; }
    QDate Datum() const;
    // As the user enters the date and leaves the field.
    void SetDatum(const QDate& datum);
    // The refund as typed; 0 when it is no number.
    Currency Teruggave() const;

    TQumoClientDataSet* CDSInfo() const { return FInfo; }
    TQumoClientDataSet* CDSBedragen() const { return FBedragen; }
    TQumoClientDataSet* CDSCurricula() const { return FCurricula; }
    TQumoParamClientDataset* CDSFinanciering() const { return FFinanciering; }
    QLineEdit* DatumEdit() const { return FDatum; }
    QLineEdit* TeruggaveEdit() const { return FTeruggave; }
    QCheckBox* WisBox() const { return FWissen; }
    TQumoCustomLookupEdit* BetaalwijzeKeuze() const { return FBetaalwijze; }
    TQumoCustomLookupEdit* RedenKeuze() const { return FReden; }
    TQumoCustomLookupEdit* FinancieringKeuze() const { return FFinancierbaarheid; }
    TQumoDBgrid* GridBedragen() const { return FGrid; }
    QPushButton* Uitschrijven() const { return FUitschrijven; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Openen();
    void BerekenInfo(TDataSet& d);
    void BerekenBedrag(TDataSet& d);
    void DatumGewijzigd();
    void ZetWisBox();
    void WisBoxGewijzigd();
    void ZetReden();
    void ZetBetaalwijze();
    void ZetUitschrijven();
    void ControleerFinanciering();
    void UitschrijvenClick();

    TDMQumo* FSession = nullptr;
    TQumoClientDataSet* FInfo = nullptr;
    TQumoClientDataSet* FBedragen = nullptr;
    TQumoClientDataSet* FCurricula = nullptr;
    TQumoClientDataSet* FMaterialen = nullptr;
    TQumoParamClientDataset* FBetaalwijzen = nullptr;
    TQumoParamClientDataset* FRedenen = nullptr;
    TQumoParamClientDataset* FFinanciering = nullptr;
    TQumoParamClientDataset* FOrganisatievormen = nullptr;

    QLabel* FCursist = nullptr;
    QLabel* FOpleiding = nullptr;
    QLabel* FIngeschreven = nullptr;
    QLabel* FBetaald = nullptr;
    QLineEdit* FDatum = nullptr;
    QCheckBox* FWissen = nullptr;
    QLineEdit* FTeruggave = nullptr;
    TQumoCustomLookupEdit* FBetaalwijze = nullptr;
    TQumoCustomLookupEdit* FReden = nullptr;
    TQumoCustomLookupEdit* FFinancierbaarheid = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QPushButton* FUitschrijven = nullptr;

    int FOID = 0;
    bool FNT2 = false;
    TScreenData FData{this};
};
