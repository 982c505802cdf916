#pragma once
// The second page of the adult-education enrolment wizard: "Cursist
// inschrijven stap 2  -  Selectie cursussen". The secretary searches the
// classes an institution offers in a period (day parts, location, text),
// picks one, and the page adds a course row (job 347, record type 1) for
// every organised module variant of the class within one organised training
// variant, or places the participant on the waiting list. Leaving the page
// stores the rows and prepares the job's course step.
//
// Wiring (as the wizard does it): the page's Cursist, Inschrijvingen
// ("DSPIWVWOCurricula", without AutoCommit) and StopCursussen
// ("DSPIWVWOStopCursus") datasets, the job events and the dates are the
// wizard's; then
//
//     page->InitFrame();        // once per wizard start
//     page->ResetData();        // for every participant
//     page->LoadData();         // each time the page becomes current
//     ... Next: page->CheckData(); page->SaveData();
//
// The day parts of the filter, of a lesson and of an HVN registration share
// one bit set of 21 bits: bit (weekday + 7 * part), weekday 0 Monday to 6
// Sunday, part 0 morning ("VM"), 1 afternoon ("NM"), 2 evening ("AV").

#include "Fravwoinschrijving.h"
#include "comn/Idlist.h"
#include "pupils/Vwocommon.h"
#include "widgets/Screendata.h"

#include <QColor>
#include <QList>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class TDMQumo;
class QTabWidget;
class TCustomQumoConnection;
class TDataSource;
class TField;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

// One organised training variant of the class being enrolled.
class TOplObject
{
public:
    TOplObject(int cioID, int vooID, const QString& omschrijving, const QString& voCode)
        : FCIO_ID(cioID), FVOO_ID(vooID), FVOO_OMSCHRIJVING(omschrijving), FVO_CODE(voCode)
    {
    }
    int CIO_ID() const { return FCIO_ID; }
    int VOO_ID() const { return FVOO_ID; }
    const QString& VOO_OMSCHRIJVING() const { return FVOO_OMSCHRIJVING; }
    // The training's code as the taxonomy writes it (a text).
    const QString& VO_CODE() const { return FVO_CODE; }

private:
    int FCIO_ID;
    int FVOO_ID;
    QString FVOO_OMSCHRIJVING;
    QString FVO_CODE;
};

// The organised training variants of one class enrolment, keyed by CIO id,
// sorted, duplicates ignored; the list owns its objects.
class TOplObjectList : public TIDList
{
public:
    TOplObjectList();
    ~TOplObjectList() override;
    void Clear() override;
    // Adds the object unless its id is listed already (the object is freed
    // then).
    void AddOpl(TOplObject* object);
    TOplObject* Opl(int index) const { return static_cast<TOplObject*>(GetObject(index)); }
    TOplObject* FindOpl(int cioID) const;
};

class TVWOCursussenFrame : public TVWOInschrijvingFrame
{
public:
    // Answers of the question "Maximum plaatsen bereikt".
    static constexpr int mrInschrijven = 1;
    static constexpr int mrAndereCursus = 2;
    static constexpr int mrWachtlijst = 3;
    // The colour of a class whose last registration moment has passed
    // (6053069: red 205, green 92, blue 92).
    static QColor LaatKleur() { return QColor(205, 92, 92); }

    explicit TVWOCursussenFrame(QWidget* parent = nullptr);
    ~TVWOCursussenFrame() override = default;

    static QString Titel();

    // The connection of the page's lists (nullptr: the screen's).
    void SetConnection(const std::shared_ptr<TCustomQumoConnection>& connection);

    // --- the page contract
    bool GetNextOK() override;
    bool GetPreviousOK() override;
    void SetMasterBrowser(TDataSource* master) override;
    void InitFrame() override;
    void LoadData() override;
    void ResetData() override;
    void CheckData() override;
    void SaveData() override;
    void ReloadFromServer() override;

    // --- what the wizard sets
    int DefaultISID = 0;
    int TallixRefID = -1;
    int VerblijfsDocumentID = -1;
    bool AlwaysCheckVoorvereisten = false;
    bool Alwaystariefsuggestie = false;
    bool AlwaysCheckAantalInschrijvingen = false;
    bool GeenControlePlaatsenDerden = false;

    // --- the page's dialogs and checks: the page sets each to its own
    // (Fravwocursustarieven.cpp); a caller may put another in its place.
    // The training-variant choice among several; the chosen CIO id, or -1.
    std::function<int(const TOplObjectList& opleidingen)> OnKiesOpleiding;
    // The memo dialog with the class code and its memos (description, memo).
    std::function<void(const QString& klasCode, const QList<std::pair<QString, QString>>& memos)> OnToonMemos;
    std::function<void()> OnMeerDetails;
    std::function<void()> OnRijEigenschappen;
    std::function<void()> OnControleerVoorvereisten;
    std::function<void()> OnTariefsuggestie;
    std::function<void()> OnControleerAantalInschrijvingen;

    // --- state the next pages read
    int FISID = -1;
    int FSCID = -1;
    int FVPID = -1;
    int FISFLAGS = 0;
    int FJobID = -1;
    int FCursistID = -1;
    int FCIOID = -1;
    int FVOOID = -1;
    bool bMaxDerdenOK = true;
    bool bTotaalAantalOK = true;
    bool bEigenPlaatsenOK = true;
    bool bCanSearch = true;
    // Exists only during one class enrolment.
    TOplObjectList* SLOpleidingen = nullptr;

    // --- the controls and actions (named as the user sees them)
    QLabel* LTitel = nullptr;
    QLabel* LCursist = nullptr;
    TQumoLookupEdit* LEInstelling = nullptr;
    TQumoLookupEdit* LEVestiging = nullptr;
    TQumoDBDateEdit* DEBegindatum = nullptr;
    TQumoDBDateEdit* DEEinddatum = nullptr;
    QLineEdit* EZoek = nullptr;
    QCheckBox* CBOpleiding = nullptr;
    QCheckBox* CBKlas = nullptr;
    QCheckBox* CBModule = nullptr;
    QCheckBox* CBStudiegebied = nullptr;
    QCheckBox* CBPersoneel = nullptr;
    // By bit: index weekday + 7 * part; named "CB" + part + day ("CBNMMa").
    std::array<QCheckBox*, 21> CBDagen{};
    TQumoDBgrid* GRKlassen = nullptr;
    TQumoDBgrid* GRGeselecteerd = nullptr;
    TQumoDBgrid* GRVorige = nullptr;
    TQumoDBgrid* GRStop = nullptr;
    QTabWidget* PCCursussen = nullptr;
    QWidget* TSGeselecteerd = nullptr;
    QWidget* TSVorige = nullptr;
    QWidget* TSStop = nullptr;
    QAction* AInschrijving = nullptr;
    QAction* AWachtlijst = nullptr;
    QAction* AMeerDetails = nullptr;
    QAction* AZoeken = nullptr;
    QAction* AVorigSemester = nullptr;
    QAction* AVolgendSemester = nullptr;
    QAction* ADagenLeegMaken = nullptr;
    QAction* AVerwijderen = nullptr;
    QAction* AMelden = nullptr;
    QAction* ACursusVerwijderen = nullptr;

    // --- datasets
    TQumoClientDataSet* CDSInstellingen = nullptr;
    TQumoClientDataSet* CDSVestigingen = nullptr;
    TQumoClientDataSet* CDSKlassen = nullptr;
    TQumoClientDataSet* CDSDetails = nullptr;
    TQumoClientDataSet* CDSModuleDetails = nullptr;
    TQumoClientDataSet* CDSVorige = nullptr;
    TQumoClientDataSet* CDSWachtlijst = nullptr;
    TQumoClientDataSet* CDSInuit = nullptr;
    TQumoClientDataSet* CDSHVNPlaatsingen = nullptr;
    TQumoClientDataSet* CDSCombinaties = nullptr;
    TQumoClientDataSet* CDSVlottend = nullptr;
    TQumoClientDataSet* CDSMemos = nullptr;
    TQumoClientDataSet* CDSToelating = nullptr;
    TQumoClientDataSet* CDSVerlof = nullptr;
    TQumoClientDataSet* CDSTarieven = nullptr;
    TDataSource* DSKlassen = nullptr;

    // --- the day parts
    static int DagBit(int weekdag, int dagdeel) { return weekdag + 7 * dagdeel; }
    int DagMasker() const;
    void SetDagMasker(int masker);

    // --- the user's actions
    void InstellingGekozen();
    void VestigingGekozen();
    void Zoeken();
    void VorigSemester();
    void VolgendSemester();
    void DagenLeegMaken();
    void KlasDubbelklik();
    void Verwijderen();
    void MeldenNietMelden();
    void CursusVerwijderen();
    // The class under the cursor, on the waiting list or not.
    void KlasInschrijven(bool wachtlijst);
    // The capacity of the class under the cursor; updates "In&schrijving".
    void UpdateCapaciteit();
    void UpdateActions();
    // The colour a class row gets (invalid: the grid's own).
    QColor KlasKleur(const QDate& laatsteRegistratie) const;

    // --- HVN
    void KoppelAanmeldingen();
    void KoppelPlaatsingen();

    // --- tariffs, prerequisites and the register consultations
    // The tariff list of the participant's age ("DSPIWVWOTarief"), with the
    // calculated VTACODE (the code as a number, -1 when it is none; the list
    // is sorted on it) and the validity dates as day numbers.
    TQumoClientDataSet* CDSTarief = nullptr;
    TQumoClientDataSet* CDSVoorvereisten = nullptr;
    // The materials and competences of an organised module variant
    // ("DSPIWIngModuleVariantDetails"), made when "Meer d&etails" opens.
    TQumoClientDataSet* CDSIngModuleDetails = nullptr;
    TQumoClientDataSet* CDSControlePlaatsingen = nullptr;
    // "Vrijst. I.G.": the tariff new rows get and "Aan&passen" applies.
    TQumoLookupEdit* EVrijstellingIG = nullptr;
    QAction* AAanpassen = nullptr;
    QAction* AVoorvereisten = nullptr;
    QAction* ARaadpleegLED = nullptr;
    QAction* ARaadpleegTariefsuggestie = nullptr;
    QAction* ARaadpleegMeervoudig = nullptr;
    QAction* ARaadpleegPlaatsingen = nullptr;
    QToolButton* BRaadplegingen = nullptr;
    // The rows' popup and its submenu "Wijzig Vrijstelling IG", one entry
    // per tariff (the entry's data is the tariff id).
    QMenu* PMGeselecteerd = nullptr;
    QMenu* MIWijzigVrijstelling = nullptr;

    // The tariff choice: its id, -1 for none.
    int TariefKeuze() const;
    void SetTariefKeuze(int tariefID);
    // The version of the tariff of `tariefID` valid on `datum` in the tariff
    // list (-1: the tariff choice).
    TTarief GeldigTarief(const QDate& datum, int tariefID);
    // Reloads the tariff list for the participant's age, rebuilds the popup
    // and chooses the default tariff (each page load).
    void LaadTarieven();
    void KiesStandaardTarief();
    // The drop-down of the tariff look-up opens and closes; leaving it.
    void VrijstellingIGOpent();
    void VrijstellingIGSluit();
    void VrijstellingIGVerlaten();
    void Aanpassen();
    // The popup's submenu opens on the row under the cursor.
    void VrijstellingMenuOpent();
    void WijzigVrijstelling(int tariefID);
    void ControleerVoorvereisten();
    void ControleerAantalInschrijvingen();
    void Tariefsuggestie();
    void RaadpleegLED();
    void RaadpleegPlaatsingen();
    // The session data module of the owning screen; nullptr without one.
    TDMQumo* SessieModule() const;
    // The NT2 rules of a row: a training "830"/"1014" of a module starting
    // on or after 1 September 2023; an NT2 test module.
    static bool IsNt2Rg1(const QString& voCode, const QDate& imvVan);
    static bool IsNT2Test(const QString& vomCode);
    // Writes the tariff into the current row (in edit): J_INTEGER6 (-1 for
    // none), and VTA_CODE, VTA_NAAM, VTA_BEDRAGVOORCURSISTEN (emptied when
    // no version was found).
    void SchrijfTarief(const TTarief& tarief);

    // --- the course rows (Inschrijvingen) and stop rows (StopCursussen)
    TQumoClientDataSet* Geselecteerd() const { return FGeselecteerd; }
    TQumoClientDataSet* Stoprijen() const { return FStop; }

private:
    void KiesInstelling(int isID);
    void ZoekUitvoeren(bool exact);
    void HerlaadInuit();
    void HerlaadVestigingen();
    void LaadVorige();
    QString MaximumTekst();
    void ModuleInschrijven(int imvID, bool wachtlijst, bool verplicht);
    void VulRij(const THVNAanmeldrecord& aanmelding, bool plaatsing);
    int CodeID(TQumoClientDataSet* lijst, const QString& code) const;
    QString CodeOmschrijving(TQumoClientDataSet* lijst, qint64 id) const;
    bool HeeftVoeding(int vomID);
    // Whether a row of the dataset has the value in the field; the cursor
    // stays where it was and the grids are not repainted.
    static bool Bevat(TQumoClientDataSet* dataSet, const QString& veld, const QVariant& waarde);
    void ProposeInstelling();
    void InitTarieven();
    void UpdateTariefActions();
    void PostRij(const std::function<void()>& schrijf);
    void OpenRijDialoog();
    void OpenMeerDetails();

    TQumoClientDataSet* FGeselecteerd = nullptr;
    TQumoClientDataSet* FStop = nullptr;
    TDataSource* FDSGeselecteerd = nullptr;
    TDataSource* FDSStop = nullptr;
    TDataSource* FDSVorige = nullptr;
    int FVorigeVoor = 0;
    int FVestigingenVoor = -2;
    bool FBezig = false;
    TScreenData FData{this};
};
