#pragma once
// The standard group definitions of an institution and communication
// entity: job 423 proposes new definitions or the details to fill for a
// school year, the user ticks them and executing stores them; emptying the
// details of the school year needs no preparation. The scheduler makes the
// groups in the tenant and keeps their members.

#include "MSGraphTypes.h"
#include "widgets/Qumodbform.h"

#include <QVariant>

#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

// The group kind an item of the kind list stands for.
class TGroepTypeObject
{
public:
    explicit TGroepTypeObject(TOfficeGroeptype groepType) : FGroepType(groepType) {}
    TOfficeGroeptype GroepType() const { return FGroepType; }

private:
    TOfficeGroeptype FGroepType;
};

class TO365StandaardGroepsDefinitiesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TO365StandaardGroepsDefinitiesForm)
public:
    explicit TO365StandaardGroepsDefinitiesForm(QWidget* parent = nullptr);
    ~TO365StandaardGroepsDefinitiesForm() override;

    TQumoClientDataSet* CDSInstellingen() const { return FCDSInstellingen; }
    TQumoClientDataSet* CDSSchooljaren() const { return FCDSSchooljaren; }
    TQumoClientDataSet* CDSEntiteiten() const { return FCDSEntiteiten; }
    TQumoClientDataSet* CDSNieuw() const { return FCDSNieuw; }
    TQumoClientDataSet* CDSDetails() const { return FCDSDetails; }
    int JobID() const { return FJobID; }
    // The kind chosen in the kind list; -1 for none.
    int Groeptype() const;

    void Voorbereiden();
    void Uitvoeren();
    void Leegmaken();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void InitDataModule() override;

private:
    void BuildLayout();
    void InstellingChange();
    void EntiteitChange();
    void ActieChange();
    void VulGroeptypes();
    void ToonPaginas();
    void UpdateButtons();
    void ZetPaneel(bool enabled);
    void SluitGrids();
    QVariant JobData(bool voorbereiden) const;
    void Selecteer(TQumoClientDataSet* dataSet, bool selected);

    TQumoClientDataSet* FCDSInstellingen = nullptr;
    TQumoClientDataSet* FCDSSchooljaren = nullptr;
    TQumoClientDataSet* FCDSEntiteiten = nullptr;
    TQumoClientDataSet* FCDSNieuw = nullptr;
    TQumoClientDataSet* FCDSDetails = nullptr;

    TQumoLookupEdit* FLUInstelling = nullptr;
    QLabel* FLInstellingNaam = nullptr;
    TQumoLookupEdit* FLUSchooljaar = nullptr;
    TQumoLookupEdit* FLUEntiteit = nullptr;
    QComboBox* FCBGroeptype = nullptr;
    QComboBox* FCBActie = nullptr;
    QPushButton* FBVoorbereiden = nullptr;
    QPushButton* FBUitvoeren = nullptr;
    QPushButton* FBAllesNieuw = nullptr;
    QPushButton* FBNietsNieuw = nullptr;
    QPushButton* FBAllesDetails = nullptr;
    QPushButton* FBNietsDetails = nullptr;
    QTabWidget* FPages = nullptr;
    QPlainTextEdit* FMEWaarschuwingen = nullptr;

    std::vector<std::unique_ptr<TGroepTypeObject>> FGroeptypes;
    int FJobID = -1;
    bool FVoorbereid = false;
    QVariant FLastJobData;
};
