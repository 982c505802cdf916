#pragma once
// The web-report entities: the institution groups of type 2 of the work
// year with their member institutions and the Velmora point-book site on
// which the server signs in to fetch the grades (a teachers' site, type
// 1). The groups come from the sister platform: no configuration, and
// entities are neither added nor deleted here.

#include "Frminstellinggroepen.h"

class QLabel;
class TQumoLookupEdit;

class TWebRapInstellingsGroepenForm : public TInstellingGroepenForm
{
    QUMO_FORM_CLASS(TWebRapInstellingsGroepenForm)
public:
    explicit TWebRapInstellingsGroepenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSQumoWebsites = nullptr;

    TInstellingGroepConfigClass ConfigClass() override;
    void ConfigToScreen() override;
    void ScreenToConfig() override;
    bool ConfigChanged() override;
    int GetSchooljaarID() override;
    TInstellingGroepType GroepType() override;

protected:
    void InitDataModule() override;

private:
    void ToonBaseUrl();

    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoLookupEdit* LESite = nullptr;
    QLabel* LBaseUrl = nullptr;
};
