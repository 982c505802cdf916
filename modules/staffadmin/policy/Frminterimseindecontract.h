#pragma once
// The temporary staff of a school community whose assignment ends between
// two dates, with the staff file one link away.

#include "widgets/Qumodbform.h"

class QAction;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoLookupEdit;

namespace Frminterimseindecontract {
// "teller/noemer" as the list shows the fraction of an assignment.
QString Opdrachtbreuk(double teller, double noemer);
} // namespace Frminterimseindecontract

class TInterimsEindeContractForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TInterimsEindeContractForm)
public:
    explicit TInterimsEindeContractForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSInterimsEindeContract() const { return FInterims; }
    TQumoLookupEdit* LookupSG() const { return FSG; }
    TQumoDBDateEdit* EDStart() const { return FStart; }
    TQumoDBDateEdit* EDEinde() const { return FEinde; }
    QAction* AOphalen() const { return FAOphalen; }
    void Ophalen();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void UpdateActions();

    TQumoClientDataSet* FInterims = nullptr;
    TQumoLookupEdit* FSG = nullptr;
    TQumoDBDateEdit* FStart = nullptr;
    TQumoDBDateEdit* FEinde = nullptr;
    QAction* FAOphalen = nullptr;
};
