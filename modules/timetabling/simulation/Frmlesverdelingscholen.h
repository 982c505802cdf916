#pragma once
// The schools that take part in a simulation (the row of the simulations
// overview it opens from). The simulation's own institution stays.

#include "widgets/Qumodbform.h"

#include <memory>

class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TLesVerdelingScholenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLesVerdelingScholenForm)
public:
    explicit TLesVerdelingScholenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSScholen = nullptr;
    TQumoClientDataSet* CDSInstellingen = nullptr;

protected:
    void InitDataModule() override;

private:
    bool EigenInstelling() const;

    TDataSource* DSScholen = nullptr;
    TQumoDBgrid* GScholen = nullptr;
    TQumoLookupEdit* LUInstelling = nullptr;
    // The institutions as the look-up fields read them.
    std::unique_ptr<TDataSet> FInstellingenKopie;
};
