#pragma once
// The administrative groups an arts school organised under the old decree
// (its institution from the structure list): the groups of arts education
// or of the institution's main structures valid on the work date beside
// the organised ones, moved across by a record-selection manager (each
// group once), with the validity copied from the group, the hours and,
// for the institution's own groups ("99..."), the fees. A group ending
// after the old decree is refused. The filters on main structure and (for
// an arts school) domain narrow both lists.

#include "Frmdkovakselectiebase.h"

class TQumoDBEdit;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class TIngerichteAdmGroepForm : public TDKOVakSelectieBaseForm
{
    QUMO_FORM_CLASS(TIngerichteAdmGroepForm)
public:
    explicit TIngerichteAdmGroepForm(QWidget* parent = nullptr);

    TQumoLookupEdit* LUHoofdstructuur() const { return FHoofdstructuur; }
    TQumoLookupEdit* LUDomein() const { return FDomein; }
    TQumoDBEdit* EDBedragVolledig() const { return FBedragVolledig; }
    TQumoDBEdit* EDBedragReductie() const { return FBedragReductie; }
    // Applies the two look-ups' conditions to both lists.
    void PasFilterToe();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void BedragenBijwerken();

    TQumoClientDataSet* FHoofdstructuren = nullptr;
    TQumoParamClientDataset* FDomeinen = nullptr;
    TQumoLookupEdit* FHoofdstructuur = nullptr;
    TQumoLookupEdit* FDomein = nullptr;
    TQumoDBEdit* FBedragVolledig = nullptr;
    TQumoDBEdit* FBedragReductie = nullptr;
};
