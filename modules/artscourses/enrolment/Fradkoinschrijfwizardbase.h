#pragma once
// The enrolment wizard of part-time arts education, as both decrees share
// it: the pages on a page control whose tabs never show, the buttons, the
// pupils of the run and the in-memory enrolment they build (Dkoinschrijving.h),
// the enrolment of the school year (found among the pupil's stored ones,
// stretched, or new with the register number of an earlier stay), the way
// from page to page, the fee inputs of the payments page and the link row
// from which the screen opens the pupil's file screens.
//
// The new-decree wizard (Fradkoinschrijfwizardnd.h) has eight pages, the
// old-decree wizard (Fradkoinschrijfwizard.h) nine; each slot has a role
// (Rol) and the way between the pages follows the roles. A slot holds the
// plain page base until its page is built; SetPagina puts a page in it.
// What the wizard asks of a slot's page beyond the base is its role
// (Dkoiwrollen.h).
//
// The screen (Frmdkoinschrijfwizardbase.h) binds it: SetMasterBrowser,
// SetUserID, SetJobEvents, SetDataModuleOnFrames, then InitWizard.

#include "Dkoiwrollen.h"
#include "Fradkoinschrijving.h"
#include "widgets/Screendata.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QPushButton;
class QTabWidget;
class QTimer;
class TCustomQumoConnection;
class TDataSet;
class TDataSource;
class TField;
class TQumoAdminDataModule;
class TQumoClientDataSet;
class TQumoForm;
class TQumoParamClientDataset;

class TDKOInschrijfWizardBaseFrame : public QWidget
{
public:
    // What a slot's page does on the road.
    enum class TRol
    {
        rLeerling,
        rKeuze,
        rAdmGroep, // old decree only
        rKlas,
        rCursussen,
        rHuur,
        rBetalingen,
        rBevestiging,
        rExecute
    };

    ~TDKOInschrijfWizardBaseFrame() override;

    bool NieuwDecreet() const { return FNieuwDecreet; }

    // --- called by the screen
    void InitWizard(TQumoAdminDataModule* dataModule);
    void SetMasterBrowser(TDataSource* master);
    void SetUserID(int id);
    void SetJobEvents(TGetIDFunction getID, TServerJobEvent prepare, TServerJobEvent execute, TServerJobEvent clean);
    void SetDataModuleOnFrames(TQumoAdminDataModule* dataModule);
    // The pupil page's search.
    void SetSearchLeerling(TSearchLeerlingEvent event);
    void GetMaildir(QString& folder) const;
    void SetMailDir(const QString& folder);
    void ReloadFromServer();

    // --- the road
    void NextPage();
    void PreviousPage();
    void SpecialAction();
    void ResetWizard();
    void ShowDetails();
    TDKOLeerling* NewLeerling();
    void StartNewOptie();
    TDKOOptie* NieuweOptie();
    void CheckInschrijving();
    void FetchInschrijvingen();
    TDKOInschrijving* NewInschrijving();
    void ZoekStamboeknummer(const TDKOInschrijving& inschrijving, QString& nummer) const;
    void CreateStamboeknummer(QString& nummer) const;
    bool CanVerlengen();
    void CreateLinkData();
    void ClearLinkData();
    void ClearLoopbanen();
    // The page of the visible sheet; nullptr when the sheet is empty.
    TDKOIWPaginaFrame* GetCurrentFrame() const;
    void EndWizard() {}
    // The buttons after a page change (captions, visibility, LoadData).
    void SyncPageButtons();
    // The action list's update handlers.
    void UpdateActions();

    // --- slots
    int PaginaCount() const { return FSlots.size(); }
    TDKOIWPaginaFrame* Pagina(int index) const;
    // The slot index (0-based) of a role; -1 when the wizard has none.
    int SlotVan(TRol rol) const;
    TDKOIWPaginaFrame* PaginaVan(TRol rol) const;
    QWidget* Sheet(int index) const;
    // Puts the page in the slot of the role (the page that was there goes);
    // the page gets the slot's title and the wizard's bindings.
    void SetPagina(TRol rol, TDKOIWPaginaFrame* pagina);
    // The 1-based number of the active page.
    int HuidigePagina() const;
    void ToonPagina(TRol rol);

    // The role of a slot: the page's own when it takes it, else the
    // wizard's instance.
    TDKOIWLeerlingRol& LeerlingRol() const;
    TDKOIWKeuzeRol& KeuzeRol() const;
    TDKOIWKlasRol& KlasRol() const;
    TDKOIWCursussenRol& CursussenRol() const;
    TDKOIWHuurRol& HuurRol() const;
    TDKOIWBetalingenRol& BetalingenRol() const;
    TDKOIWBevestigingRol& BevestigingRol() const;
    TDKOIWExecuteRol& ExecuteRol() const;

    // --- the fee inputs of the payments page
    void BerekenInschrijfgeld(Currency huurgeld);

    // --- state
    TDKOLeerlingen* AlleLeerlingen() const { return FAlleLeerlingen.get(); }
    TDKOLeerling* CurrentLeerling() const { return FCurrentLeerling; }
    TDKOInschrijving* Inschrijving() const { return FInschrijving; }
    TDKOOptie* Optie() const { return FOptie; }
    TQumoForm* VerledenForm() const;

    int FStartLeerlingID = -1;
    int FStartInstelling = -1;
    int FStartDomeinID = -1;
    QDate FStartDatum;
    // Fills a pupil from the database (the screen's CompleteLeerling).
    std::function<void(int leerlingID, TDKOLeerling* leerling)> FOnCOmpleteLeerling;

    // --- the master browser's values
    int IS_ID = -1;
    int SC_ID = -1;
    QString IS_Code;
    QString IS_NaamGebruiker;
    QString SC_Instellingsnummer;
    QString SC_Naam;

    // --- the visual parts
    QTabWidget* PCWizard = nullptr;
    QWidget* PButtons = nullptr;
    QAction* ANext = nullptr;
    QAction* APrevious = nullptr;
    QAction* AReset = nullptr;
    QAction* ADetails = nullptr;
    QAction* ASpecial = nullptr;
    QAction* ACapaciteit = nullptr; // new decree only
    QPushButton* BNext = nullptr;
    QPushButton* BPrevious = nullptr;
    QPushButton* BReset = nullptr;
    QPushButton* BDKOVerleden = nullptr;
    QPushButton* BSpecial = nullptr;
    QPushButton* BCapaciteit = nullptr; // new decree only
    QPushButton* BDebugLog = nullptr;   // new decree only

    // --- datasets
    TQumoClientDataSet* MDLLLink = nullptr;
    TDataSource* DSLLLink = nullptr;
    TQumoClientDataSet* CDSOptiesInInuit = nullptr;
    TQumoParamClientDataset* CDSDomein = nullptr;
    TQumoClientDataSet* CDStebetalen = nullptr;

protected:
    struct TSlotDef
    {
        TRol Rol;
        const char* Sheet;
        const char* Component;
        const char* Titel;
    };
    // `basisPagina` makes the plain page of the wizard's decree.
    TDKOInschrijfWizardBaseFrame(bool nieuwDecreet, const QList<TSlotDef>& paginas,
                                 const std::function<TDKOIWPaginaFrame*(QWidget* parent)>& basisPagina,
                                 QWidget* parent);

private:
    struct TSlot
    {
        TSlotDef Def;
        QWidget* Sheet = nullptr;
        TDKOIWPaginaFrame* Pagina = nullptr;
    };
    void Bind(TDKOIWPaginaFrame* pagina);
    void SluitVerleden();
    void Capaciteit();
    [[noreturn]] void Oeps() const;
    // The option reaches the page of the role: through SetCurrentOptie in
    // the new decree, in FOptie in the old.
    void GeefOptie(TRol rol, TDKOOptie* optie);
    TRol HuidigeRol() const;
    std::shared_ptr<TCustomQumoConnection> LeesConnectie() const;
    QDate InschrijfDatum() const;
    template <class R>
    R* RolVan(TRol rol) const;

    bool FNieuwDecreet = false;
    QList<TSlot> FSlots;
    std::unique_ptr<TDKOLeerlingen> FAlleLeerlingen;
    TDKOLeerling* FCurrentLeerling = nullptr;
    TDKOInschrijving* FInschrijving = nullptr;
    TDKOOptie* FOptie = nullptr;
    int FUserID = 0;
    TQumoAdminDataModule* FDataModule = nullptr;
    TDataSource* FMaster = nullptr;
    TSearchLeerlingEvent FSearch;
    TGetIDFunction FGetID;
    TServerJobEvent FPrepare;
    TServerJobEvent FExecute;
    TServerJobEvent FClean;
    QPointer<QWidget> FVerleden;
    QTimer* FUpdateTimer = nullptr;

    // The roles of slots whose page does not take them.
    std::unique_ptr<TDKOIWLeerlingRol> FLeerlingRol;
    std::unique_ptr<TDKOIWKeuzeRol> FKeuzeRol;
    std::unique_ptr<TDKOIWKlasRol> FKlasRol;
    std::unique_ptr<TDKOIWCursussenRol> FCursussenRol;
    std::unique_ptr<TDKOIWHuurRol> FHuurRol;
    std::unique_ptr<TDKOIWBetalingenRol> FBetalingenRol;
    std::unique_ptr<TDKOIWBevestigingRol> FBevestigingRol;
    std::unique_ptr<TDKOIWExecuteRol> FExecuteRol;

protected:
    TScreenData FData{this};
};
