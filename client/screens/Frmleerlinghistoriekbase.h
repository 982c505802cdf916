#pragma once
// The base of the screens of a pupil's dated history records of a type
// (code table "LLHIS"): a list of periods from-to with their type, edited
// in place, following the pupil of the screen it was opened from.
//
//     class TVTStatuutForm : public TVTStatuutBaseform { ... };   // a feature screen
//     Mgrdock::NewQumoForm(this, "TVTStatuutForm", DSLeerling);   // opened on a pupil
//
// The master chain must have a data source with LL_ID ("Interne fout: kon
// datasource met veld LL_ID niet vinden" otherwise). Before the list opens
// SetLlHistParamFilter sets the type it shows: the base every type (-1). A
// new record belongs to the pupil and has no flags. The rights are those
// of the key "TLeerlingHistoriekBaseForm" unless a derived screen names
// another.

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

#include <memory>

class QGridLayout;
class QToolBar;
class QVBoxLayout;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoParamClientDataset;
class TQumoParamLookupCombo;

class BASESCREENS_EXPORT TLeerlingHistoriekBaseForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLeerlingHistoriekBaseForm)
public:
    explicit TLeerlingHistoriekBaseForm(QWidget* parent = nullptr);
    ~TLeerlingHistoriekBaseForm() override;

    TQumoClientDataSet* CDSLeerlingHistoriek() const { return FHistoriek; }
    TDataSource* DSLeerlingHistoriek() const { return FSource; }
    // The code table of the history types; open once the screen has its
    // connection.
    TQumoParamClientDataset* CDSLLHIS() const { return FTypes.get(); }
    TQumoDBgrid* DBGHistoriek() const { return FGrid; }
    TQumoDBDateEdit* DEVan() const { return FVan; }
    TQumoDBDateEdit* DETot() const { return FTot; }
    TQumoParamLookupCombo* CBType() const { return FType; }
    QToolBar* Tools() const { return FTools; }

    // Sets the type parameter ("LHI_TYPE_FKP") before the list opens.
    virtual void SetLlHistParamFilter();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    // A new record: the pupil's, no flags.
    virtual void NewRecord(TDataSet& dataSet);
    // The editors' grid (label in column 0, editor in column 1), for a
    // derived screen's own rows.
    QGridLayout* EditLayout() const { return FEdits; }
    QVBoxLayout* MainLayout() const { return FLayout; }

private:
    TQumoClientDataSet* FHistoriek = nullptr;
    TDataSource* FSource = nullptr;
    std::unique_ptr<TQumoParamClientDataset> FTypes;
    TQumoDBgrid* FGrid = nullptr;
    TQumoDBDateEdit* FVan = nullptr;
    TQumoDBDateEdit* FTot = nullptr;
    TQumoParamLookupCombo* FType = nullptr;
    QToolBar* FTools = nullptr;
    QGridLayout* FEdits = nullptr;
    QVBoxLayout* FLayout = nullptr;
};
