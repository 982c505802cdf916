#pragma once
// Structure data of one adult-education institution copied to another
// (TVWOOverdrachtInstellingenForm, server job 405), either the
// prerequisites of the modules checked on the page "Voorvereisten" or the
// certificates checked on the page "Studiebewijzen". The prerequisites of
// the current module show what a module requires, their texts taken from
// local copies of the modules and of the source school's module groups.

#include "comn/Idlist.h"
#include "widgets/Qumodbform.h"

class QCheckBox;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class TQumoDBgrid;
class TQumoLookupEdit;

class TVWOOverdrachtInstellingenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOOverdrachtInstellingenForm)
public:
    explicit TVWOOverdrachtInstellingenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSModules = nullptr;
    TQumoClientDataSet* CDSVoorvereisten = nullptr;
    TQumoClientDataSet* CDSGroepen = nullptr;
    TQumoClientDataSet* CDSAttesten = nullptr;
    TQumoClientDataSet* CDSNaar = nullptr;

    TQumoLookupEdit* LEVan() const { return FLEVan; }
    TQumoLookupEdit* LENaar() const { return FLENaar; }
    QRadioButton* RBVoorvereisten() const { return FRBVoorvereisten; }
    QRadioButton* RBStudiebewijzen() const { return FRBStudiebewijzen; }
    QCheckBox* CBLeegmaken() const { return FCBLeegmaken; }
    QPushButton* BUitvoeren() const { return FBUitvoeren; }
    QPushButton* BAlles() const { return FBAlles; }
    QPushButton* BNiets() const { return FBNiets; }
    QStackedWidget* Paginas() const { return FPaginas; }
    TQumoDBgrid* GRModules() const { return FGRModules; }
    TQumoDBgrid* GRStudiebewijzen() const { return FGRAttesten; }
    // The ticked rows of the two lists, by VOM_ID and VAT_ID.
    TIDList& GekozenModules() { return FGekozenModules; }
    TIDList& GekozenAttesten() { return FGekozenAttesten; }

    void Uitvoeren();
    void Selecteer(bool aan);
    void UpdateKnoppen();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void KiesVan();
    void KiesNaar();
    void KiesPagina();
    void OpenVoorvereisten();
    void VoorvereisteTeksten(TDataSet& ds);
    TQumoClientDataSet* Lijst() const;
    const char* IDVeld() const;
    TIDList& Gekozen();
    TQumoDBgrid* Grid() const;

    TQumoLookupEdit* FLEVan = nullptr;
    TQumoLookupEdit* FLENaar = nullptr;
    QRadioButton* FRBVoorvereisten = nullptr;
    QRadioButton* FRBStudiebewijzen = nullptr;
    QCheckBox* FCBLeegmaken = nullptr;
    QPushButton* FBUitvoeren = nullptr;
    QPushButton* FBAlles = nullptr;
    QPushButton* FBNiets = nullptr;
    QStackedWidget* FPaginas = nullptr;
    TQumoDBgrid* FGRModules = nullptr;
    TQumoDBgrid* FGRAttesten = nullptr;
    TIDList FGekozenModules;
    TIDList FGekozenAttesten;
    // The texts of the prerequisites: code and description of a module by
    // VOM_ID, type, code and description of a group by VMG_ID.
    QHash<int, QStringList> FModuleTeksten;
    QHash<int, QStringList> FGroepTeksten;
    int FVanIS = -1;
    int FVanSC = -1;
    int FNaarIS = -1;
    int FNaarSC = -1;
    bool FBezig = false;
};
