#pragma once
// The editor base of institution groups: the groups of one type (and school
// year), each with its member institutions and a configuration object that
// the derived screen defines and shows.
//
// A derived screen supplies ConfigClass, ConfigToScreen, ScreenToConfig,
// ConfigChanged and GroepType, and puts its configuration controls on
// ConfigPanel():
//
//     class TBingelGroepenForm : public TInstellingGroepenForm
//     {
//         QUMO_FORM_CLASS(TBingelGroepenForm)
//         TInstellingGroepConfigClass ConfigClass() override { return &NewBingelConfig; }
//         TInstellingGroepType GroepType() override { return igtBingel; }
//         void ConfigToScreen() override { FUrl->setText(Cfg()->Url()); }
//         ...
//     };
//
// The tab "Fiche" edits code and name; "Deelnemende instellingen" adds and
// removes members (not while the group is being edited); "Configuratie"
// holds the derived controls and "Bewaar configuratie". The configuration
// is stored as a JSON object in IG_CONFIG; groups whose configuration lives
// on the sister platform (VelmoraIGConfigTypes) never load nor save one.

#include "basescreens_export.h"
#include "exchange/sync/Qumoexternalsync.h"
#include "widgets/Qumodbform.h"

#include <memory>

class QAction;
class QPushButton;
class QTabWidget;
class QTimer;
class TQumoClientDataSet;
class TQumoDBgrid;
class TRecSelectionManager;

class BASESCREENS_EXPORT TInstellingGroepenForm : public TQumoDBForm
{
public:
    explicit TInstellingGroepenForm(QWidget* parent = nullptr);
    ~TInstellingGroepenForm() override;

    // --- what a derived screen supplies
    // Makes an empty configuration of the screen's kind.
    virtual TInstellingGroepConfigClass ConfigClass() = 0;
    // Shows the configuration in the controls.
    virtual void ConfigToScreen() = 0;
    // Copies the controls into the configuration.
    virtual void ScreenToConfig() = 0;
    // Whether the controls differ from the stored configuration.
    virtual bool ConfigChanged() = 0;
    // The school-year id of the groups; -1: every school year.
    virtual int GetSchooljaarID();
    // The type of the groups this screen edits.
    virtual TInstellingGroepType GroepType() = 0;

    // --- the screen's parts
    TQumoClientDataSet* CDSGroepen() const { return FGroepen; }
    TQumoClientDataSet* CDSBeschikbaar() const { return FBeschikbaar; }
    TQumoClientDataSet* CDSLeden() const { return FLeden; }
    TQumoDBgrid* DBGGroepen() const { return FGridGroepen; }
    TQumoDBgrid* DBGBeschikbaar() const { return FGridBeschikbaar; }
    TQumoDBgrid* DBGLeden() const { return FGridLeden; }
    QTabWidget* PCGroep() const { return FPages; }
    QPushButton* BToevoegen() const { return FToevoegen; }
    QPushButton* BVerwijderen() const { return FVerwijderen; }
    QAction* ABewaarConfiguratie() const { return FBewaar; }
    // The derived screen's controls go here (tab "Configuratie").
    QWidget* ConfigPanel() const { return FConfigPanel; }
    TRecSelectionManager& SelectionManager() const { return *FManager; }

    // The current group's configuration, made on first use.
    TInstellingGroepConfig* Config();
    bool HasConfig() const { return FConfig != nullptr; }

    // Loads the current group's configuration (nothing for a type of the
    // sister platform; an empty IG_CONFIG drops it; text that is no JSON
    // object raises "Fout bij laden configuratie. Config bevat geen Json
    // object").
    void LoadConfig();
    // Saves the controls' configuration into the current group (raises for
    // a type of the sister platform); with reload, loads and shows it again.
    void DoSaveConfig(bool reload);

    // Add and remove a member as the buttons (and double clicks) do; false
    // when it was not allowed.
    bool AddMember();
    bool RemoveMember();
    // Whether add and remove are allowed now.
    bool CanAddMember() const;
    bool CanRemoveMember() const;
    // The member list is never changed directly: no for it, yes for the
    // screen's other datasets.
    bool DataSetCanEdit(const TDataSet* dataSet) const;

    // Enables "Bewaar configuratie" and the member buttons as things stand.
    void UpdateActions();

protected:
    void InitDataModule() override;
    bool CanClose() override;
    void showEvent(QShowEvent* event) override;

private:
    void GroupScrolled();
    void AskSaveChangedConfig();
    void PageChanged(int index);
    void OpenMembers(bool open);
    bool GroupEditing() const;
    bool IsSisterPlatformType() const;

    TQumoClientDataSet* FGroepen = nullptr;
    TQumoClientDataSet* FBeschikbaar = nullptr;
    TQumoClientDataSet* FLeden = nullptr;
    TDataSource* FDSGroepen = nullptr;
    TDataSource* FDSBeschikbaar = nullptr;
    TDataSource* FDSLeden = nullptr;
    TQumoDBgrid* FGridGroepen = nullptr;
    TQumoDBgrid* FGridBeschikbaar = nullptr;
    TQumoDBgrid* FGridLeden = nullptr;
    QTabWidget* FPages = nullptr;
    QPushButton* FToevoegen = nullptr;
    QPushButton* FVerwijderen = nullptr;
    QAction* FBewaar = nullptr;
    QWidget* FConfigPanel = nullptr;
    QTimer* FUpdateTimer = nullptr;
    std::unique_ptr<TRecSelectionManager> FManager;
    std::unique_ptr<TInstellingGroepConfig> FConfig;
    int FLastPage = 0;
    bool FAsking = false;
};
