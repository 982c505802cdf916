#pragma once
// The lists the web-report print screens open from: the entities (the
// institution groups of type 2 of the work year, with their school year's
// code) and the institutions (passing IS_ID to the screens they open).

#include "Frmbrowseinstelling.h"
#include "Frmbrowseinstellingsgroep.h"

class TBrowseWebRapInstellingsgroepForm : public TBrowseInstellingsgroepForm
{
    QUMO_FORM_CLASS(TBrowseWebRapInstellingsgroepForm)
public:
    explicit TBrowseWebRapInstellingsgroepForm(QWidget* parent = nullptr);

    // The work year's id (from the work date).
    int GetSchooljaarID() override;

protected:
    void InitDataModule() override;

private:
    TQumoClientDataSet* FSchooljaren = nullptr;
};

class TWebRapBrowseInstellingForm : public TBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TWebRapBrowseInstellingForm)
public:
    explicit TWebRapBrowseInstellingForm(QWidget* parent = nullptr);
};
