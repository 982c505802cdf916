#pragma once
// The study certificates of one career line, listed above and edited below:
// type, issue date, series, percentage, the supplement (clause, competences,
// modules, qualifications, exclusion notes or remediation), advice and right
// to repeat, and the module or programme the type asks for. The frame sits
// on the career's certificates tab and in the class-council deliberation;
// its host calls Initialize once the career row (with the pupil and class
// rows behind it) is its master.
//
// Which types a career may get is the rules' (Studiebewijzen.h): the type
// list is filtered on entry with TypeFilter; saving checks SaveCheck's
// rules in order.

#include "db/Db.h"

#include <QDate>
#include <QFrame>
#include <QString>

#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class TDMQumo;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBComboBox;
class TQumoDBEdit;
class TQumoDBForm;
class TQumoDBMemo;
class TQumoDBgrid;
class TQumoLookupEdit;
class TStudieBewijsCombinatiesForm;
class TStudiebewijsClausuleringDialog;

namespace Getuigschriftregels {

// The signing status of a certificate: 0 never offered, 1 offered, 2 signed,
// 3 a signed document in the cabinet.
int SignStatus(const QVariant& dsdFlags, const QVariant& digiSigned);
QString SignStatusHint(int status);
// The supplement kinds as the read-only list shows them, and their values.
QStringList TypeAanvullingTeksten();
QList<int> TypeAanvullingWaarden();

// The type list's filter for a career: the group's official-code filter,
// then the rules of the issue date and the pupil's age, joined as text.
struct TFilterInput
{
    QString OSBIDFilter;
    QDate Uitgereikt;
    bool AStroom = false;
    bool Groep1A1B = false;
    bool TeOud = false; // starting year of the school year minus birth year >= 15
};
QString TypeFilter(const TFilterInput& input);
// Starting year of the school year of `datum` minus the birth year is 15
// or more.
bool TeOudVoorBasis(const QDate& geboorte, const QDate& datum);

struct TSaveInput
{
    QString OffCode;
    int TypeClausulering = -1;
    bool ClausuleBezig = false;
    bool ModuleKeuze = false;
    bool ModuleLeeg = true;
    bool OpleidingKeuze = false;
    bool OpleidingLeeg = true;
    QDate Uitgereikt;
    int ReeksPV = 0;
    bool AStroom = false;
    bool TeOud = false;
    bool SpecificatiesMogelijk = false;
    bool SpecificatieBezig = false;
    // Fetched only when the exclusion note check runs.
    std::function<bool()> UitsluitingenLeeg;
};
// The first refusal of the save checks, in their order; empty when the row
// may be saved.
QString SaveCheck(const TSaveInput& input);

} // namespace Getuigschriftregels

class TLLGetuigschriftFrame : public QFrame
{
public:
    // The owner screen holds the datasets; its rights decide the actions.
    TLLGetuigschriftFrame(TQumoDBForm* owner, QWidget* parent);
    ~TLLGetuigschriftFrame() override;

    // Binds the frame to its host's career source. Raises the internal
    // errors when the master lacks the group, the pupil or the class.
    void Initialize(TDataSource* master, TDMQumo* dataModule);

    // The form of the certificate's type for "Getuigschrift" and
    // "Getuigschrift (Duplicaat)"; other names leave `fileName`.
    void GetReportFileName(const QString& reportName, QString& fileName);
    // False when the user chose not to print (a signed document is in the
    // cabinet and he closed the question).
    bool GetPrintParams(const QString& reportName, QStringList& params);
    // The school year of the date field (the career's end when none) and,
    // in `sjID`, its record id.
    int GetSchooljaar(TField* datumVeld, int& sjID);
    bool DigitaalAangeboden() const;
    bool LocateAT_ID(int atID);
    QString GetHoofdstructuur(int agID);

    // Applies the type list's filter (entering the list) and takes it away
    // (leaving it).
    void AttestLijstBinnen();
    void AttestLijstVerlaten();
    QString HuidigeTypeFilter();

    // The actions, as their buttons run them.
    void Clausule();
    void Specificatie();
    void Competentie();
    void Modules();
    void Context();
    void Beroepskwalificaties();
    void VreemdeSB();
    void MailOpnieuw(bool ondertekenaars);
    void ToonCombinaties();
    void UpdateActions();

    // How the clause dialog is shown; tests answer it. Returns the modal
    // result.
    std::function<int(TStudiebewijsClausuleringDialog& dialog)> ShowClausuleringDialog;

    TQumoClientDataSet* CDSLeerlingGetuigschrift() const { return FCDSLeerlingGetuigschrift; }
    TDataSource* DSLeerlingGetuigschrift() const { return FDSLeerlingGetuigschrift; }
    TQumoClientDataSet* CDSSelectAttest() const { return FCDSSelectAttest; }
    TQumoClientDataSet* CDSAttestLocate() const { return FCDSAttestLocate; }
    int FAGID() const;
    int GT_ID() const;
    QDate GT_DATUMUITGEREIKT() const;
    int SignStatus() const;
    bool SpecificatiesMogelijk() const;
    bool EnkelRemedieringMogelijk() const;
    bool MetKwalificaties() const { return FMetKwalificaties; }
    int EnkelKWType() const { return FEnkelKWType; }
    int LLID() const;
    QAction* Action(const char* name) const;
    TStudieBewijsCombinatiesForm* CombinatiesDlg() const { return FSBCombinatiesDlg; }

private:
    QString OffCode() const;
    int AttestOpties() const;
    int ReeksPV() const;
    bool Is1A1B() const;
    bool IsAStroom() const;
    bool TeOud() const;
    bool MagWijzigen() const;
    void OpenSelectAttest();
    void DerivedStates(bool reset);
    void ReeksLabel();
    void ClausuleState(bool reset);
    void AdviesPanel(bool reset);
    void SpecificatieState(bool reset);
    void CAttestState(bool reset);
    void OudeKwalificatie();
    void KwalificatieState();
    void AttestGewijzigd();
    void BeforePost(TDataSet& dataSet);
    void OnNewRecord(TDataSet& dataSet);
    void EditRow();
    void PostRow();
    QString Titel(const char* format) const;
    bool HeeftId(TQumoClientDataSet* lijst, int agID) const;

    TQumoDBForm* FOwner = nullptr;
    TDMQumo* FDataModule = nullptr;
    TDataSource* FMaster = nullptr;
    TQumoClientDataSet* FCDSLeerlingGetuigschrift = nullptr;
    TDataSource* FDSLeerlingGetuigschrift = nullptr;
    TQumoClientDataSet* FCDSInstellingFromLoopbaan = nullptr;
    TQumoClientDataSet* FCDSSelectAttest = nullptr;
    TQumoClientDataSet* FCDSAttestLocate = nullptr;
    TQumoClientDataSet* FCDSModules2Graad = nullptr;
    TQumoClientDataSet* FCDSLoopbaanModules = nullptr;
    TQumoClientDataSet* FCDSSelectOpleiding = nullptr;
    TQumoClientDataSet* FCDSLLMemo = nullptr;
    TQumoClientDataSet* FCDSKwalificaties = nullptr;
    TQumoClientDataSet* FCDSAdmGroep1A1B = nullptr;
    TQumoClientDataSet* FCDSAdmGroepAStroom = nullptr;
    TQumoClientDataSet* FCDSAdmGroepenDuaal = nullptr;
    TQumoClientDataSet* FCDSFinaliteitAG = nullptr;
    TQumoClientDataSet* FCDSHoofdstructuur = nullptr;
    TQumoClientDataSet* FCDSUitgeslotenBasisopties = nullptr;
    TQumoClientDataSet* FCDSUitgeslotenPakketten = nullptr;
    TQumoClientDataSet* FCDSSpecificatiesMemo = nullptr;
    TQumoClientDataSet* FCDSGetDiscCodeFromAttest = nullptr;
    TQumoClientDataSet* FCDSGetuigschriftKwalificatie = nullptr;

    TField* FAGIDField = nullptr;
    TField* FLBTot = nullptr;
    TField* FLLNaam = nullptr;
    TField* FLLVoornaam = nullptr;
    TField* FLLGeboorteDatum = nullptr;
    TField* FKlAs = nullptr;
    TField* FLLID = nullptr;
    TField* FISIDMaster = nullptr;
    int FSchooljaar = 0;
    int FSJID = -1;
    int FISID = -1;
    bool FIsEditingClausule = false;
    bool FIsEditingSpecificaties = false;
    bool FMetKwalificaties = false;
    int FEnkelKWType = -1;
    bool FHoofdstructuurEerste3 = false;

    TQumoDBgrid* FGrid = nullptr;
    TQumoLookupEdit* FCBAttest = nullptr;
    QWidget* FEUitgereikt = nullptr;
    TQumoDBEdit* FEReeks = nullptr;
    QLabel* FLBeroepscommissie = nullptr;
    TQumoDBComboBox* FCBTypeAanvulling = nullptr;
    QLabel* FLClausulering = nullptr;
    TQumoDBMemo* FMClausulering = nullptr;
    QPlainTextEdit* FMSpecificaties = nullptr;
    QWidget* FPAdvies = nullptr;
    TQumoDBCheckFlags* FCBGunstigAdvies = nullptr;
    TQumoDBCheckFlags* FCBRechtOpOverzitten = nullptr;
    TQumoDBCheckFlags* FCBToelatenDuaal = nullptr;
    QWidget* FPKwalificatie = nullptr;
    QWidget* FPModule = nullptr;
    QLabel* FLModule = nullptr;
    QLabel* FLOpleiding = nullptr;
    TQumoLookupEdit* FCBModule = nullptr;
    TQumoLookupEdit* FCBOpleiding = nullptr;
    TStudieBewijsCombinatiesForm* FSBCombinatiesDlg = nullptr;
};
