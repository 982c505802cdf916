#pragma once
// The withdrawal cancellation of adult-education career lines.
//
// "Uitschrijving teniet doen" undoes the early withdrawal of career lines
// of one enrolment. Job 369 "VWO Uitschrijving teniet doen" makes the lines
// run again; the secretary ticks the amounts of the enrolment that are to be
// charged again (none: nothing is charged again).
//
//     TVWOCancelUitschrijvingForm dialoog(this);
//     dialoog.SetLoopbanen(ids);              // the withdrawn lines
//     dialoog.SetVanuitLoopbaan(true);        // from the career screen: that line's amounts only
//     dialoog.InitDataModule(session);
//     dialoog.SetAantal(ids.Count());
//     dialoog.SetVWIID(vwiID);
//     dialoog.SetExportReferentie(-1);
//     if (dialoog.exec() == QDialog::Accepted) ... refresh the careers and amounts ...
//
// A server error of the job leaves the dialog open; nothing changed here.

#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include <QList>

class QLabel;
class QPushButton;
class QShowEvent;
class TDMQumo;
class TIDList;
class TQumoClientDataSet;
class TQumoDBgrid;

class TVWOCancelUitschrijvingForm : public TQumoDlg
{
public:
    explicit TVWOCancelUitschrijvingForm(QWidget* parent = nullptr);

    void SetLoopbanen(const TIDList& ids);
    void SetLoopbanen(const QList<int>& ids) { FLoopbaanIDs = ids; }
    void SetVanuitLoopbaan(bool vanuitLoopbaan) { FVanuitLoopbaan = vanuitLoopbaan; }
    void InitDataModule(TDMQumo& session);
    void SetAantal(int aantal);
    void SetVWIID(int vwiID);
    void SetExportReferentie(int referentie) { FExportReferentie = referentie; }

    // The description of a to-pay type (empty for the types it does not know).
    static QString TypeBeschrijving(int type);

    TQumoClientDataSet* CDSBedragen() const { return FBedragen; }
    TQumoDBgrid* Grid() const { return FGrid; }
    QPushButton* Verwerken() const { return FVerwerken; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Open();
    void VerwerkenClick();
    void UpdateVerwerken();

    TScreenData FData{this};
    TDMQumo* FSession = nullptr;
    TQumoClientDataSet* FBedragen = nullptr;
    TQumoClientDataSet* FLoopbanen = nullptr;
    TQumoClientDataSet* FMaterialen = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QPushButton* FVerwerken = nullptr;
    QList<int> FLoopbaanIDs;
    bool FVanuitLoopbaan = false;
    int FVWIID = -1;
    int FExportReferentie = -1;
};
