#pragma once
// The school's websites; "&Configureren" opens the configuration dialog of
// the current website's kind: the teachers' website TLeerkrachtWebConfigDialog,
// another kind the dialog a module registered with that website kind.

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
    // The class of the dialog registered for a kind of website; empty when
    // no loaded module registered one.
    static QString DialoogVoorWebsite(int soort);

protected:
    void InitDataModule() override;

private:
    TQumoClientDataSet* FCDSWebsites = nullptr;
};
