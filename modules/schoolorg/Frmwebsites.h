#pragma once
// The school's websites; "&Configureren" opens the configuration dialog of
// the current website's kind (the teachers' website: TLeerkrachtWebConfigDialog).

#include "widgets/Qumodbform.h"

class TQumoClientDataSet;

class TWebsitesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TWebsitesForm)
public:
    explicit TWebsitesForm(QWidget* parent = nullptr);
    ~TWebsitesForm() override;

    TQumoClientDataSet* CDSWebsites() const { return FCDSWebsites; }
    void Configureren();

protected:
    void InitDataModule() override;

private:
    TQumoClientDataSet* FCDSWebsites = nullptr;
};
