#pragma once
// "Selecteer reden vrijstelling inschrijvingsgeld": the exemption tariff an
// enrolment's fees move to, and the correction that moves every running
// career of the enrolment to the version of that tariff valid on the
// career's course start and recomputes its fee.
//
//     TVWOSelectVrijstellingIGForm dialog(this);
//     dialog.SetFilterDatum(inschrijvingOp);     // optional, before Init
//     dialog.InitDataModule(session);
//     dialog.SetOIID(vwiID);
//     if (dialog.exec() == QDialog::Accepted && dialog.HasCorrection())
//         ... check the maximum invoice again ...
//
// A refused correction (a tariff missing on a course start, no ceiling
// type) keeps the dialog open and changes nothing.

#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include <QDate>

class TDataSource;
class TDMQumo;
class TQumoClientDataSet;
class TQumoDBgrid;

namespace Dlgvwoselectvrijstellingig {

// Moves the careers of enrolment `vwiID` (only career `loopbaanID` unless
// it is -1) to tariff `tariefID`; true when a fee went up or a ceiling had
// been applied, so that the maximum invoice must be checked again.
bool CorrectIGVWOInschrijving(int tariefID, int vwiID, TDMQumo& session, int loopbaanID = -1);

} // namespace Dlgvwoselectvrijstellingig

class TVWOSelectVrijstellingIGForm : public TQumoDlg
{
public:
    explicit TVWOSelectVrijstellingIGForm(QWidget* parent = nullptr);

    // Keeps the date and lists only the tariffs valid on it.
    void SetFilterDatum(const QDate& datum);
    QDate FilterDatum() const { return FFilterDatum; }
    void InitDataModule(TDMQumo& session);

    void SetSelectedID(int id);
    int GetSelectedID() const;
    void SetOIID(int vwiID) { FVWIID = vwiID; }
    int GetOIID() const { return FVWIID; }
    // OK only records the choice.
    void SetSkipCorrection(bool skip) { FSkipCorrection = skip; }
    bool SkipCorrection() const { return FSkipCorrection; }
    bool HasCorrection() const { return FHasCorrection; }

    TQumoClientDataSet* CDSTarieven() const { return FTarieven; }

private:
    void Kies();

    TQumoClientDataSet* FTarieven = nullptr;
    TDataSource* FDSTarieven = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TDMQumo* FSession = nullptr;
    QDate FFilterDatum;
    bool FFilter = false;
    bool FSkipCorrection = false;
    bool FHasCorrection = false;
    int FVWIID = -1;
    TScreenData FData{this};
};
