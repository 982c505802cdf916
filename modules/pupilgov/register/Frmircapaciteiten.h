#pragma once
// The capacities of the registration register (TIRCapaciteitenForm): per
// institution and school year a tree of levels, each with its places
// (indicator and other pupils), staying pupils and registered pupils, its
// kind (with a register, for full declaration, or grouping only), its
// changes and its exceptional priority periods. The director raises a
// capacity, undoes the last change, declares a capacity full or lifts
// that; every change leaves a change row with the numbers before it. The
// screen opens under the institution overview of the register
// (TIRInstellingenForm).

#include "Frmbrowseinstelling.h"
#include "types/Admtypes.h"
#include "widgets/Qumodbform.h"

#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QTreeWidget>

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TMessagesForm;
class TQumoClientDataSet;
class TQumoDBComboBox;
class TQumoDBEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TIRInstellingenForm : public TBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TIRInstellingenForm)
public:
    explicit TIRInstellingenForm(QWidget* parent = nullptr);
    ~TIRInstellingenForm() override;
};

// The tree of capacities; a drop moves the dragged capacity (with Ctrl
// beside the target instead of under it).
class TIRCapaciteitTree : public QTreeWidget
{
public:
    explicit TIRCapaciteitTree(QWidget* parent = nullptr);
    std::function<void(qint64 id, qint64 doel, bool naast)> OnMove;

protected:
    void dropEvent(QDropEvent* event) override;
};

class TIRCapaciteitenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TIRCapaciteitenForm)
public:
    explicit TIRCapaciteitenForm(QWidget* parent = nullptr);
    ~TIRCapaciteitenForm() override;

    TQumoClientDataSet* CDSCapaciteiten() const { return FCDSCapaciteiten; }
    TQumoClientDataSet* CDSVeranderingen() const { return FCDSVeranderingen; }
    TQumoLookupEdit* LESchooljaar() const { return FLESchooljaar; }
    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    TIRCapaciteitTree* TVCapaciteiten() const { return FTree; }
    QComboBox* CBTypeNiveau() const { return FCBTypeNiveau; }
    QCheckBox* CBRegister() const { return FCBRegister; }
    QCheckBox* CBVolzet() const { return FCBVolzet; }
    QCheckBox* CBGroepering() const { return FCBGroepering; }
    QTabWidget* PCDetails() const { return FPCDetails; }

    // The node of a capacity; nullptr when the tree does not hold it.
    QTreeWidgetItem* NodeVan(qint64 id) const { return FNodes.value(id); }
    // Shows the capacity's node (and its row).
    void SelecteerCapaciteit(qint64 id);
    // Moves a capacity under `doel` (naast: beside it) and posts at once.
    void MoveCapaciteit(qint64 id, qint64 doel, bool naast);

    // The moment the screen takes as now; the clock unless set.
    QDateTime Nu() const { return FNu.isValid() ? FNu : QDateTime::currentDateTime(); }
    void SetNu(const QDateTime& moment) { FNu = moment; }
    QDate EersteInschrijving() const { return FEersteInschrijving; }

    void VerhoogCapaciteit();
    void LaatsteVeranderingOngedaan();
    void VolzetVerklaren();
    void VolzetOpheffen();
    // "Nakijken": the tree against what the main structure allows, the
    // findings in the message window.
    void Nakijken();
    // "Kopieren van jaar...": the capacities of another year into this
    // empty one.
    void KopieerVanJaar();
    TMessagesForm* MessagesForm() const;

protected:
    void InitDataModule() override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    void NotifyEvent(TQumoNotifyEvent& event) override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool ConfirmDelete(TDataSet& dataSet) override;

private:
    void InstellingChange();
    void SchooljaarChange();
    void OpenDataset(TQumoClientDataSet* ds);
    void OpenAlles();
    void VulTypes();
    void BouwBoom();
    void NodeGekozen();
    void ToonCapaciteit();
    void VeranderingenFilteren();
    void ConfigureerNiveau();
    void TypeGekozen();
    void SoortGeklikt(QCheckBox* box);
    void ZetFlags(int flags);
    void ToonSoort();
    void Gevolgen();
    bool Neemt1GSO();
    void BerekenEersteInschrijving();
    bool MagBewerken() const;
    bool MagVerwijderen() const;
    bool HeeftKinderen(qint64 id) const;
    void NieuweCapaciteit();
    void CapaciteitGepost();
    void CapaciteitGeannuleerd();
    void CapaciteitVerwijderd();
    void CapaciteitBeforePost(TDataSet& ds);
    void NaarServer(const std::function<void()>& stap);
    void VoegVeranderingToe(const QDateTime& moment, const QVariant& vorige, const QVariant& vorigeInd,
                            const QVariant& vorigeZittend, const QVariant& vorigeZittendInd);
    QString NodeTekstVanRij() const;
    QString OmschrijvingVanRij() const;
    QString OmschrijvingVan(const TDataSet& rij) const;
    QString Pad() const;
    int Flags() const;
    int Type() const;
    qint64 HuidigID() const;
    void UpdateActies();

    int FIS_ID = -1;
    int FSJ_ID = -1;
    THoofdStructuur Hoof = hsOnbekend;
    bool Virtueel = false;
    QDate FEersteInschrijving;
    QDateTime FNu;
    bool AutoCreate = false;
    bool FInBrowse = false;
    bool FCheckingType = false;
    bool FIsNewRecord = false;
    qint64 FVerwijderID = -1;
    QTreeWidgetItem* FPrevOwner = nullptr;
    QTreeWidgetItem* FCurrentNode = nullptr;
    QTreeWidgetItem* FNieuweNode = nullptr;
    QHash<qint64, QTreeWidgetItem*> FNodes;

    TQumoClientDataSet* FCDSSchooljaren = nullptr;
    TQumoClientDataSet* FCDSGeboortejaren = nullptr;
    TQumoClientDataSet* FCDSInstellingen = nullptr;
    TQumoClientDataSet* FCDSCapaciteiten = nullptr;
    TQumoClientDataSet* FCDSVeranderingen = nullptr;
    TQumoClientDataSet* FCDSPeriodes = nullptr;
    TQumoClientDataSet* FCDSUitzonderingen = nullptr;
    TQumoClientDataSet* FCDSSites = nullptr;
    TQumoClientDataSet* FCDSKlassen = nullptr;
    TQumoClientDataSet* FCDSAG = nullptr;
    TQumoClientDataSet* FCDSCombinaties = nullptr;
    TQumoClientDataSet* FCDSCombinatieLeden = nullptr;
    TQumoClientDataSet* FCDSHoof = nullptr;
    TQumoClientDataSet* FCDSLeerjaar = nullptr;
    TQumoClientDataSet* FCDSTPBO = nullptr;
    TQumoClientDataSet* FCDSKGOV = nullptr;
    TQumoClientDataSet* FCDSCheck1GSO = nullptr;
    TDataSource* FDSCapaciteiten = nullptr;

    TQumoLookupEdit* FLESchooljaar = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TIRCapaciteitTree* FTree = nullptr;
    TQumoDBEdit* FEDAantal = nullptr;
    TQumoDBEdit* FEDAantalInd = nullptr;
    TQumoDBEdit* FEDZittend = nullptr;
    TQumoDBEdit* FEDZittendInd = nullptr;
    QLabel* FLIngeschreven = nullptr;
    QCheckBox* FCBRegister = nullptr;
    QCheckBox* FCBVolzet = nullptr;
    QCheckBox* FCBGroepering = nullptr;
    QCheckBox* FCBVerklaard = nullptr;
    QComboBox* FCBTypeNiveau = nullptr;
    QLabel* FLNiveau = nullptr;
    TQumoLookupEdit* FLENiveau = nullptr;
    QTabWidget* FPCDetails = nullptr;
    QWidget* FTSVeranderingen = nullptr;
    QWidget* FTSVolzet = nullptr;
    TQumoDBgrid* FGRVeranderingen = nullptr;
    TQumoDBgrid* FGRVolzet = nullptr;
    TQumoDBComboBox* FCBTypeVoorrang = nullptr;
    QWidget* FTSUitzonderingen = nullptr;
    QPushButton* FBVerhoog = nullptr;
    QPushButton* FBVolzet = nullptr;
    QAction* FAVerhoog = nullptr;
    QAction* FAOngedaan = nullptr;
    QAction* FAVolzet = nullptr;
    QAction* FAOpheffen = nullptr;
    QAction* FANakijken = nullptr;
    QAction* FAKopieren = nullptr;
    QPointer<TMessagesForm> FMessages;
    QString FHoofCode;
    TQumoClientDataSet* FCDSSchooljarenMetCap = nullptr;
    TQumoClientDataSet* FCDSKopieBron = nullptr;
    TQumoClientDataSet* FCDSKopieDoel = nullptr;
};
