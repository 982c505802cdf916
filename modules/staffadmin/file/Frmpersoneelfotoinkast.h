#pragma once
// Staff photos between the photo folder and the photo cabinet, for the
// staff of an institution (on the work date or in its school year): every
// step of a run is a line of the message memo ("[I]", "[W]", "[E]"), and a
// run ends with its statistics.

#include "Frmfotobasis.h"

#include <memory>

class TPersoneelFotoManager;
class TQumoClientDataSet;
class TQumoLookupEdit;

namespace Pstabs {
class TInstellingKeuze;
}

class TPersoneelFotoInKastForm : public TFotoInKastBasisForm
{
    QUMO_FORM_CLASS(TPersoneelFotoInKastForm)
public:
    explicit TPersoneelFotoInKastForm(QWidget* parent = nullptr);
    ~TPersoneelFotoInKastForm() override;

    TQumoClientDataSet* CDSPersoneel() const { return Personen(); }
    TQumoLookupEdit* InstellingLookup() const { return FLEInstelling; }
    TPersoneelFotoManager* FotoManager() const;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void PersonenLabels(TDataSet& dataSet) override;

private:
    void InstellingenOpen(TDataSet& list);
    void InstellingChanged();

    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    std::unique_ptr<Pstabs::TInstellingKeuze> FKeuze;
};
