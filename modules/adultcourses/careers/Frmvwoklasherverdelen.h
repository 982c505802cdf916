#pragma once
// The redistribution of the participants of an adult-education class.
//
// "VWO Hulpschermen: Klassikaal cursisten van klas herverdelen" (tab
// "Cursisten in klas herverdelen") moves chosen participants of one
// adult-education class to another class of the same institution and
// school year in one run of server job 335. "Cursisten &ophalen" lists the
// participants of the source class, all ticked but those with a stopped
// career there; "&In klas plaatsen" moves the ticked ones to the
// destination (a class open for enrolment), after asking when the free
// places do not suffice.
//
//     Mgrdock::NewQumoFormWithBrowser(parent, S("TVWOKlasHerverdelenForm"));

#include "widgets/Qumodbform.h"

#include <QDate>

class QLabel;
class QPushButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TVWOKlasHerverdelenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOKlasHerverdelenForm)
public:
    explicit TVWOKlasHerverdelenForm(QWidget* parent = nullptr);

    static constexpr int JobKlasHerverdelen = 335;

    TQumoClientDataSet* CDSInstellingen() const { return FInstellingen; }
    TQumoClientDataSet* CDSKlassen() const { return FKlassen; }
    TQumoClientDataSet* CDSDoelKlassen() const { return FDoelKlassen; }
    TQumoClientDataSet* CDSCursisten() const { return FCursisten; }
    TQumoLookupEdit* LUInstelling() const { return FLUInstelling; }
    TQumoLookupEdit* LUVanKlas() const { return FLUVan; }
    TQumoLookupEdit* LUNaarKlas() const { return FLUNaar; }
    QPushButton* BHoofd() const { return FBHoofd; }
    QPushButton* BAlles() const { return FBAlles; }
    QPushButton* BNiets() const { return FBNiets; }
    TQumoDBgrid* Grid() const { return FGrid; }

    void HoofdActie();
    void Ophalen();
    void InKlasPlaatsen();
    void SelecteerAlles();
    void SelecteerNiets();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void InstellingGekozen();
    void VanGekozen();
    void NaarGekozen();
    void OpenKlassen();
    void MaakDoelKlassen();
    void CheckVerschillend(int van, int naar) const;
    void Aangevinkt(TDataSet& rij);
    bool LijstOpen() const;
    void ZetHoofd(bool plaatsen);
    void UpdateControls();

    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FKlassen = nullptr;
    TQumoClientDataSet* FDoelKlassen = nullptr;
    TQumoClientDataSet* FCursisten = nullptr;
    TDataSource* FDSCursisten = nullptr;
    TQumoLookupEdit* FLUInstelling = nullptr;
    TQumoLookupEdit* FLUVan = nullptr;
    TQumoLookupEdit* FLUNaar = nullptr;
    QPushButton* FBHoofd = nullptr;
    QPushButton* FBAlles = nullptr;
    QPushButton* FBNiets = nullptr;
    TQumoDBgrid* FGrid = nullptr;

    int FInstellingID = -1;
    int FSCID = -1;
    int FVanID = -1;
    int FNaarID = -1;
    QDate FNaarVan;
    bool FPlaatsen = false;
    bool FStil = false;
};
