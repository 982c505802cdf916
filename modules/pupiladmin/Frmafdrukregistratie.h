#pragma once
// Prints the registration sheets of the pupils of chosen classes: job 80
// prepares the sheets of the ticked pupils just before a sheet report.

#include "Frmklassikaleafdruk.h"

class TAfdrukRegistratieForm : public TKlassikaleAfdrukForm
{
    QUMO_FORM_CLASS(TAfdrukRegistratieForm)
public:
    explicit TAfdrukRegistratieForm(QWidget* parent = nullptr);
    ~TAfdrukRegistratieForm() override;

    TQumoClientDataSet* CDSRegistratiefiche = nullptr;

protected:
    void BeforePrintjob(const QString& reportName, int jobID) override;
    void AfterPrintjob(int jobID) override;
    void CleanPrintjob(int jobID) override;
    TDataSet* PrintDataSet(const QString& reportName) override;
};
