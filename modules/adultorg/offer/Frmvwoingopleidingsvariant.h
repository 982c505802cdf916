#pragma once
// The training variants a school organises: per Davinci location (its
// geography) the official variants it is authorised for on the left and
// the organised ones on the right, with their period, their readiness for
// Davinci and whether they are organised as dual learning; and per location
// of the school the organised variants taught there. Records come and go
// only through the add and remove buttons; a variant ready for Davinci is
// never removed, and two organisations of one variant in one period are
// allowed only when one of them is dual learning.

#include "Frmvwoaanbodbase.h"

#include <QSet>

#include <memory>

class QCheckBox;
class QComboBox;
class QPushButton;
class TQumoClientDataSet;
class TQumoDBCheckBox;
class TQumoDBgrid;
class TRecSelectionManager;

// What both screens share: the work date, the active filter, the grey rows
// of the left list and the Davinci call log of an organised variant.
class TVWOIngOplVarBaseForm : public TVWOAanbodForm
{
public:
    ~TVWOIngOplVarBaseForm() override;

    QCheckBox* CBActief() const { return FActief; }

protected:
    explicit TVWOIngOplVarBaseForm(QWidget* parent = nullptr);

    // Keeps only the rows active on the work date while `actief` is ticked.
    void PasActiefToe(TDataSet& dataSet);
    // The call log of the organised variant with that Davinci id.
    void DavinciCommunicatie(const QString& code, const QString& omschrijving, const QVariant& davinciID);
    void VoegAfdrukParametersToe(QStringList& params) const;
    QCheckBox* MaakActief(QWidget* parent);
    // Every selected row of the grid (the current one when none is
    // selected), in the order they were selected, as record numbers.
    static QList<int> GekozenRijen(TQumoDBgrid* grid);
    static QDate Werkdatum();
    // The institution and school of the master; `lijst` (the institution's
    // geographies or locations) follows the institution.
    void VolgInstelling(TDataSource* master, TQumoClientDataSet* lijst);
    // The rows of `lijst` as the choices of `keuze` ("code name", the id as
    // data), none chosen.
    static void VulKeuze(QComboBox* keuze, TDataSet& lijst, const char* code, const char* naam, const char* id);

    TDataSource* FSchool = nullptr;
    TDataSource* FInstelling = nullptr;

private:
    QCheckBox* FActief = nullptr;
};

class TVWOIngOpleidingsVariantForm : public TVWOIngOplVarBaseForm
{
    QUMO_FORM_CLASS(TVWOIngOpleidingsVariantForm)
public:
    explicit TVWOIngOpleidingsVariantForm(QWidget* parent = nullptr);
    ~TVWOIngOpleidingsVariantForm() override;

    TQumoClientDataSet* CDSIngericht() const { return FIngericht; }
    TQumoClientDataSet* CDSOfficieel() const { return FOfficieel; }
    TQumoClientDataSet* CDSGeografie() const { return FGeografie; }
    QComboBox* CBGeografie() const { return FGeografieKeuze; }
    QCheckBox* CBInrichtbaar() const { return FInrichtbaar; }
    TQumoDBCheckBox* CBKlaar() const { return FKlaar; }
    QPushButton* BToevoegen() const { return FToevoegen; }
    QPushButton* BVerwijderen() const { return FVerwijderen; }
    QPushButton* BDavinci() const { return FDavinci; }
    TQumoDBgrid* GROfficieel() const { return FOfficieelGrid; }
    TQumoDBgrid* GRIngericht() const { return FIngerichtGrid; }
    // Whether a row of the left list is drawn grey (organised already).
    bool IsGrijs(const QString& vooCode) const { return FGekozen.contains(vooCode); }

    void KiesGeografie(int vvpID);
    void Toevoegen();
    void Verwijderen();
    void Davinci();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void GeografieGeopend();
    void IngerichtGeopend();
    void NieuwRecord(TDataSet& dataSet);
    void VoorBewaren(TDataSet& dataSet);
    void GeenOverlap(TDataSet& dataSet);
    void HeropenOfficieel();
    void PasInrichtbaarToe();
    void BijwerkenKnoppen();
    void ZetKlaar();
    bool Klaar() const;

    TQumoClientDataSet* FGeografie = nullptr;
    TQumoClientDataSet* FOfficieel = nullptr;
    TDataSource* FDSOfficieel = nullptr;
    TQumoClientDataSet* FIngericht = nullptr;
    TDataSource* FDSIngericht = nullptr;
    TQumoClientDataSet* FControle = nullptr;
    QComboBox* FGeografieKeuze = nullptr;
    QCheckBox* FInrichtbaar = nullptr;
    TQumoDBCheckBox* FKlaar = nullptr;
    QPushButton* FToevoegen = nullptr;
    QPushButton* FVerwijderen = nullptr;
    QPushButton* FDavinci = nullptr;
    TQumoDBgrid* FOfficieelGrid = nullptr;
    TQumoDBgrid* FIngerichtGrid = nullptr;
    int FGekozenGeografie = -1;
    bool FViaKnop = false;
    bool FVullen = false;
    QSet<QString> FGekozen;
    std::unique_ptr<TRecSelectionManager> FSelectie;
};

class TVWOIngOpleidingsVariantVestForm : public TVWOIngOplVarBaseForm
{
    QUMO_FORM_CLASS(TVWOIngOpleidingsVariantVestForm)
public:
    explicit TVWOIngOpleidingsVariantVestForm(QWidget* parent = nullptr);
    ~TVWOIngOpleidingsVariantVestForm() override;

    TQumoClientDataSet* CDSVestigingen() const { return FVestigingen; }
    TQumoClientDataSet* CDSBeschikbaar() const { return FBeschikbaar; }
    TQumoClientDataSet* CDSGekoppeld() const { return FGekoppeld; }
    QComboBox* CBVestiging() const { return FVestigingKeuze; }
    QPushButton* BToevoegen() const { return FToevoegen; }
    QPushButton* BAllesToevoegen() const { return FAllesToevoegen; }
    QPushButton* BVerwijderen() const { return FVerwijderen; }
    QPushButton* BAllesVerwijderen() const { return FAllesVerwijderen; }
    TQumoDBgrid* GRBeschikbaar() const { return FBeschikbaarGrid; }
    bool IsGrijs(int cioID) const { return FGekoppeldeIDs.contains(cioID); }

    // The chosen location (VP_ID), -1 when none.
    int GekozenVestiging() const { return FGekozenVestiging; }
    void KiesVestiging(int vpID);
    void Toevoegen();
    void AllesToevoegen();
    void Verwijderen();
    void AllesVerwijderen();
    void Davinci();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void VestigingenGeopend();
    void GekoppeldGeopend();
    void BijwerkenKnoppen();

    TQumoClientDataSet* FVestigingen = nullptr;
    TQumoClientDataSet* FBeschikbaar = nullptr;
    TDataSource* FDSBeschikbaar = nullptr;
    TQumoClientDataSet* FGekoppeld = nullptr;
    TDataSource* FDSGekoppeld = nullptr;
    QComboBox* FVestigingKeuze = nullptr;
    QPushButton* FToevoegen = nullptr;
    QPushButton* FAllesToevoegen = nullptr;
    QPushButton* FVerwijderen = nullptr;
    QPushButton* FAllesVerwijderen = nullptr;
    TQumoDBgrid* FBeschikbaarGrid = nullptr;
    TQumoDBgrid* FGekoppeldGrid = nullptr;
    int FGekozenVestiging = -1;
    bool FViaKnop = false;
    bool FVullen = false;
    QSet<int> FGekoppeldeIDs;
    std::unique_ptr<TRecSelectionManager> FSelectie;
};
