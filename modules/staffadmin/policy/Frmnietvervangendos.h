#pragma once
// The service interruptions of a school's staff in a school year that are
// not fully replaced: server job 396 lists, under the screen's job id, each
// such interruption with its periods without replacement and, per
// interruption, the replacements with fewer hours than they replace.

#include "widgets/Qumodbform.h"

#include <QVariant>

class QAction;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoDBMemo;
class TQumoLookupEdit;

namespace Frmnietvervangendos {
// Whether the main structure with that id (a row of the "HOOF" list) is of
// basic education: found, and its trimmed code starts with "1" or "2".
bool IsBasisonderwijs(TDataSet& hoofdstructuren, const QVariant& hoofdstructuurID);
} // namespace Frmnietvervangendos

class TNietVervangenDOsForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TNietVervangenDOsForm)
public:
    explicit TNietVervangenDOsForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSData() const { return FData; }
    TQumoClientDataSet* CDSData2() const { return FData2; }
    TQumoClientDataSet* CDSSchooljaar() const { return FSchooljaren; }
    TQumoClientDataSet* CDSHoofdstructuren() const { return FHoofdstructuren; }
    TQumoLookupEdit* LookupInstelling() const { return FLEInstelling; }
    TQumoLookupEdit* LookupSchooljaar() const { return FLESchooljaar; }
    TQumoDBgrid* GridDOs() const { return FGridDOs; }
    TQumoDBgrid* GridUren() const { return FGridUren; }
    TQumoDBMemo* MemoPeriodes() const { return FMemo; }
    QAction* AOphalen() const { return FAOphalen; }
    int JobID() const { return FJobID; }
    int SchoolID() const { return FSCID; }
    int SchooljaarID() const { return FSJID; }
    bool Basisonderwijs() const { return FBasis; }
    void Ophalen();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InstellingChanged();
    void SchooljaarChanged();
    void OnderbrekingChanged();
    void ApplyColumns();
    void UpdateActions();

    TQumoClientDataSet* FData = nullptr;
    TQumoClientDataSet* FData2 = nullptr;
    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoClientDataSet* FHoofdstructuren = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoLookupEdit* FLESchooljaar = nullptr;
    TQumoDBgrid* FGridDOs = nullptr;
    TQumoDBgrid* FGridUren = nullptr;
    TQumoDBMemo* FMemo = nullptr;
    QAction* FAOphalen = nullptr;
    TDataSource* FMaster = nullptr;
    QVariant FHoofdstructuurFKP;
    int FJobID = 0;
    int FSCID = 0;
    int FSJID = 0;
    bool FBasis = false;
};
