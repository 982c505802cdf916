#pragma once
// The register per capacity (TIRInschrijvingsregisterForm): for the
// institution and school year of the register chosen in the register
// overview, the capacity tree with the free places of every capacity, the
// register of one capacity in its order, the change of staying pupils of a
// capacity and the capacities above it, and the rebuild of all registers by
// the server (after which the button rests for 15 seconds).

#include "Irregister.h"
#include "widgets/Qumodbform.h"

#include <QDateTime>
#include <QHash>

#include <memory>
#include <tuple>

class QAction;
class QLabel;
class QTabWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TDataSourceWatch;
class TIROmschrijvingen;
class TQumoClientDataSet;
class TQumoDBgrid;

class TIRInschrijvingsregisterForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TIRInschrijvingsregisterForm)
public:
    explicit TIRInschrijvingsregisterForm(QWidget* parent = nullptr);
    ~TIRInschrijvingsregisterForm() override;

    TQumoClientDataSet* CDSCapaciteiten() const { return FCDSCapaciteiten; }
    TQumoClientDataSet* CDSRegister() const { return FCDSRegister; }
    QTreeWidget* TVCapaciteiten() const { return FTree; }
    QTabWidget* PCPages() const { return FPages; }
    QLabel* LSchooljaar() const { return FLSchooljaar; }
    QLabel* LPad() const { return FLPad; }
    QAction* AOphalen() const { return FAOphalen; }
    QAction* AHermaak() const { return FAHermaak; }
    QAction* AWijzigZittenden() const { return FAWijzig; }
    QTimer* HermaakTimer() const { return FTimer; }
    int ISID() const { return FIS_ID; }
    int SJID() const { return FSJ_ID; }
    QDate EersteInschrijving() const { return FEersteInschrijving; }

    // The node of a capacity; nullptr when the tree does not hold it.
    QTreeWidgetItem* NodeVan(int id) const { return FNodes.value(id); }
    void SelecteerCapaciteit(int id);
    // The path of the selected capacity with its staying pupils.
    QString Pad() const;

    void Ophalen();
    void HermaakRegisters();
    void WijzigZittenden();
    // One tick of the rebuild countdown.
    void HermaakTick();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void NeemMaster();
    void OpenAlles();
    void BerekenEersteInschrijving();
    void BouwBoom();
    QString OmschrijvingVanRij() const;
    QString NodeTekstVanRij() const;
    QString PadTekst(bool metZittenden) const;
    int HuidigID() const;
    void UpdateActies();
    Irregister::TTelling TellingVanRij() const;

    int FIS_ID = -1;
    int FSJ_ID = -1;
    int FJobID = -1;
    bool FCampus = false;
    QString FISCode;
    QString FISNaam;
    bool FSettingCapaciteiten = false;
    bool FUpdating = false;
    QDate FEersteInschrijving;
    int FEnableHermaakRegister = 0;
    QString FHermaakRegisterCaption;
    QHash<int, QTreeWidgetItem*> FNodes;
    // The free counts as last computed, kept while staying pupils change.
    QHash<int, std::tuple<int, int, int>> FVrij;

    TQumoClientDataSet* FCDSSchooljaren = nullptr;
    TQumoClientDataSet* FCDSCapaciteiten = nullptr;
    TQumoClientDataSet* FCDSVeranderingen = nullptr;
    TQumoClientDataSet* FCDSPeriodes = nullptr;
    std::unique_ptr<TIROmschrijvingen> FOmschrijvingen;
    TQumoClientDataSet* FCDSRegister = nullptr;
    TDataSource* FDSRegister = nullptr;

    QLabel* FLSchooljaar = nullptr;
    QLabel* FLPad = nullptr;
    QTreeWidget* FTree = nullptr;
    QTabWidget* FPages = nullptr;
    TQumoDBgrid* FGRRegister = nullptr;
    QAction* FAOphalen = nullptr;
    QAction* FAHermaak = nullptr;
    QAction* FAWijzig = nullptr;
    QTimer* FTimer = nullptr;
    std::unique_ptr<TDataSourceWatch> FMasterWatch;
};
