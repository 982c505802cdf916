#pragma once
// The Office 365 user management of an institution's pupils or staff: the
// user picks an action (create, delete, reset passwords, give or take a
// licence, block, activate, put in groups, or print the login sheets), whom
// and on which date; job 424 lists the persons concerned, the user ticks
// them, and executing queues the ticked persons' Graph actions on the
// server. The pupils' and the staff screen share this base; the differences
// are the variant's texts and a few hooks.

#include "Gebruikersbeheerregels.h"
#include "widgets/Qumodbform.h"

#include <QTemporaryDir>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

// What the pupils' and the staff screen do differently.
struct TUserBeheerVariant
{
    bool Leerlingen = true;
    QString Caption;
    QString TabCaption;
    QString DefaultMaster;
    // The institution's entity field of this population.
    QString EntiteitVeld;
    QString InstellingFilter;
    QString Provider;
    QString FilterGeenToekomst;
    QString FilterToekomst;
    QString Sortering;
    QStringList Selecties;
    QString ToekomstTekst;
    QString ToekomstTab;
    Gebruikersbeheerregels::TPopulatieTeksten Teksten;
    QString Sjabloon;
    QString DataNaam;
    QString UserVeld;
};

class TO365UserBeheerBaseForm : public TQumoDBForm
{
public:
    ~TO365UserBeheerBaseForm() override;

    TQumoClientDataSet* CDSInstellingen() const { return FCDSInstellingen; }
    TQumoClientDataSet* CDSProfielen() const { return FCDSProfielen; }
    TQumoClientDataSet* CDSOverzicht() const { return FCDSOverzicht; }
    TQumoClientDataSet* CDSToekomst() const { return FCDSToekomst; }
    int JobID() const { return FJobID; }
    bool Voorbereid() const { return FVoorbereid; }
    // The login sheets' data file of the print running now (empty outside).
    const QString& AfdrukBestand() const { return FAfdrukBestand; }
    // The folder of the last print's data file (gone after the print).
    const QString& AfdrukMap() const { return FAfdrukMap; }

    void Ophalen();
    void Uitvoeren();
    void LeegMaken();
    void SelecteerAlles(bool selected);
    void PrintFiches();

protected:
    explicit TO365UserBeheerBaseForm(const TUserBeheerVariant& variant, QWidget* parent);

    void DoSetMasterBrowser(TDataSource* master) override;
    QString GetReportFileName(const QString& reportName) override;
    // The review fields shown (the future grid without tick and licence).
    virtual void ToonVelden(TDataSet& dataSet, bool toekomst) = 0;
    // Appends the print row's fields of the current review row.
    virtual void VulAfdrukRij(TDataSet& afdruk, TDataSet& rij, const QString& paswoord) = 0;
    virtual void MaakAfdrukVelden(TDataSet& afdruk) = 0;

    const TUserBeheerVariant& Variant() const { return FVariant; }

private:
    void BuildLayout();
    void InstellingChange();
    void ActieChange();
    void SelectieChange();
    void UpdateButtons();
    void UpdateToekomst();
    void VernieuwProfielen();
    void SnelFilter();
    void OpenGrids();
    void SluitGrids();
    void SchrijfAfdruk(const QString& dataName, QString& fileName);
    int Actie() const;
    int Selectie() const;
    int Instelling() const;
    int Profiel() const;
    // The institution's entity of this population, from the look-up's list.
    int Entiteit() const;
    QVariant JobData(bool voorbereiden) const;

    TUserBeheerVariant FVariant;
    TQumoClientDataSet* FCDSInstellingen = nullptr;
    TQumoClientDataSet* FCDSEntiteit = nullptr;
    TQumoClientDataSet* FCDSProfielen = nullptr;
    TQumoClientDataSet* FCDSOverzicht = nullptr;
    TQumoClientDataSet* FCDSToekomst = nullptr;
    TDataSource* FDSOverzicht = nullptr;
    TDataSource* FDSToekomst = nullptr;
    // The master's field with the pupils' entity (pupils' screen).
    TDataSource* FMasterEntiteit = nullptr;

    TQumoLookupEdit* FLUInstelling = nullptr;
    QLabel* FLInstellingNaam = nullptr;
    QComboBox* FCBActie = nullptr;
    QComboBox* FCBSelectie = nullptr;
    TQumoDBDateEdit* FEDDatum = nullptr;
    QCheckBox* FCBToekomst = nullptr;
    QLabel* FLProfiel = nullptr;
    TQumoLookupEdit* FLUProfiel = nullptr;
    QLabel* FLMelding = nullptr;
    QPushButton* FBOphalen = nullptr;
    QPushButton* FBUitvoeren = nullptr;
    QPushButton* FBAlles = nullptr;
    QPushButton* FBNiets = nullptr;
    QLineEdit* FEDFilter = nullptr;
    QComboBox* FCBFilterVeld = nullptr;
    QTabWidget* FPages = nullptr;
    TQumoDBgrid* FGROverzicht = nullptr;
    TQumoDBgrid* FGRToekomst = nullptr;

    int FJobID = -1;
    int FPrintIndex = -1;
    bool FVoorbereid = false;
    std::unique_ptr<QTemporaryDir> FAfdrukDir;
    QString FAfdrukBestand;
    QString FAfdrukMap;
};

class TO365LLUserBeheerForm : public TO365UserBeheerBaseForm
{
    QUMO_FORM_CLASS(TO365LLUserBeheerForm)
public:
    explicit TO365LLUserBeheerForm(QWidget* parent = nullptr);

protected:
    void ToonVelden(TDataSet& dataSet, bool toekomst) override;
    void VulAfdrukRij(TDataSet& afdruk, TDataSet& rij, const QString& paswoord) override;
    void MaakAfdrukVelden(TDataSet& afdruk) override;
};

class TO365PSUserBeheerForm : public TO365UserBeheerBaseForm
{
    QUMO_FORM_CLASS(TO365PSUserBeheerForm)
public:
    explicit TO365PSUserBeheerForm(QWidget* parent = nullptr);

protected:
    void ToonVelden(TDataSet& dataSet, bool toekomst) override;
    void VulAfdrukRij(TDataSet& afdruk, TDataSet& rij, const QString& paswoord) override;
    void MaakAfdrukVelden(TDataSet& afdruk) override;
};
