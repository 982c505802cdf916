#pragma once
// The assignments of one staff member (tab "Opdrachten" of the staff file).
//
// The list is a working copy (CDSOpdrachten, in memory) of the rows the
// server gives for the staff member in the chosen period (CDSSourceData on
// "DSPOpdrachten"). The copy holds every stored column and the columns the
// screen derives itself (descriptions, codes, days, weight); nothing of it
// goes to the server by itself. Each post of the copy is written back to
// the source record by record at the end of the copy's BeforePost, and the
// source applies it at once: a new row takes the server's OP_ID, a refusal
// cancels the source's changes and leaves the copy in edit with what the
// user typed.
//
// The period (all, start of the school year to the work date, the whole
// school year, the work date, a period of the user's), the school filter
// (one institution of the member's contracts or all), the views of adult
// education and the weighting on a date are the screen's; the list period
// and three preferences shared by every assignments screen (OfferRL1,
// NieuweOpdracht, IDLHoofdstructuren) are edited in its preference page.

#include "Schoolfilteritem.h"
#include "widgets/Qumodbform.h"
#include "db/Db.h"
#include "rtl/Currency.h"
#include "types/Admtypes.h"

#include <QAction>
#include <QColor>
#include <QDate>
#include <QPointer>
#include <QString>

#include <array>
#include <initializer_list>
#include <memory>

class QLabel;
class QMenu;
class QTabWidget;
class QToolButton;
class TField;
class TIDList;
class TLesVerdelingNaarOpdrachtForm;
class TPersChecksDataModule;
class TQumoCachedClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoParamClientDataset;

enum TOpdrachtView : quint8 { ovAll, ovRl, ovDienstAttest, ovPers };
enum TNieuweOpdracht : quint8 { noLineair, noModulair, noAskLineair, noAskModulair };

namespace Frmpersoneelopdrachten {
// Preferences of every assignments screen.
bool& OfferRL1();
TNieuweOpdracht& NieuweOpdracht();
// The preferred main structures (ids of "HOOF" codes); empty: no limit.
TIDList& IDLHoofdstructuren();
// The list caption of a period: "Alle opdrachten" for all, else the
// dates (dd/mm/yyyy; one date when they are equal).
QString PeriodeCaption(TLoopbaanPeriode periode, const QDate& begin, const QDate& end);
} // namespace Frmpersoneelopdrachten

// A sum of weights (fractions of a full-time job) and the number of
// assignments in it.
struct TPonderatieData
{
    Currency P;
    int O = 0;
};

class TPersoneelOpdrachtenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPersoneelOpdrachtenForm)
public:
    explicit TPersoneelOpdrachtenForm(QWidget* parent = nullptr);
    ~TPersoneelOpdrachtenForm() override;

    TQumoClientDataSet* CDSSourceData() const { return FSource; }
    TQumoClientDataSet* CDSOpdrachten() const { return FOpdrachten; }
    TQumoClientDataSet* CDSSelectDienstVerband() const { return FDienstVerband; }
    TQumoClientDataSet* CDSLookupDienstVerband() const { return FLookupDienstVerband; }
    TQumoClientDataSet* CDSAmbtHS() const { return FAmbtHS; }
    TQumoClientDataSet* CDSVakAmbtHS() const { return FVakAmbtHS; }
    TQumoCachedClientDataSet* CDSAmbtControle() const { return FAmbtControle; }
    TQumoClientDataSet* CDSHSInst() const { return FHSInst; }
    TQumoParamClientDataset* CDSAdmToestand() const { return FAdmToestand; }
    TQumoParamClientDataset* CDSGraad() const { return FGraad; }
    // The grades with their arts-school codes (arts schools only).
    TQumoClientDataSet* CDSGraadDKO() const { return FGraadDKO; }
    TPersChecksDataModule* PSChecks() const { return FPSChecks.get(); }

    // --- periods
    TLoopbaanPeriode OpdrachtenPeriode() const { return FOpdrachtenPeriode; }
    void SetOpdrachtenPeriode(TLoopbaanPeriode periode);
    QDate CustomBeginDatum() const { return FCustomBeginDatum; }
    QDate CustomEindDatum() const { return FCustomEindDatum; }
    void SetCustomDatums(const QDate& begin, const QDate& end);
    QDate BeginDatum() const { return FBeginDatum; }
    QDate EindDatum() const { return FEindDatum; }
    QDate SelBeginDatum() const { return FSelBeginDatum; }
    QDate SelEindDatum() const { return FSelEindDatum; }
    // The period menu's choice as the user makes it ("&Periode" asks the
    // dates first).
    void ChoosePeriode(TLoopbaanPeriode periode);
    QString ListCaption() const;

    // --- views (adult education)
    TOpdrachtView CurrentView() const { return FCurrentView; }
    void SetView(TOpdrachtView view);

    // --- school filter: -1 all schools
    int InstellingID() const { return FInstellingID; }
    QMenu* FilterMenu() const { return FFilterMenu; }
    void ChooseSchool(int isID);

    // CDSAmbtHS and CDSVakAmbtHS are open while structures are preferred.
    void OpenHSLists();
    // Closes and opens the source, which fills the working copy again.
    void RefreshOpdrachten();

    // --- look-ups of the code tables (-1 when absent)
    qint64 ATOID(int code) const { return FATOID.at(code); }
    qint64 HSID(THoofdStructuur hs) const { return FHSID.at(hs); }
    qint64 Graad1ID() const { return FGraad1ID; }
    THoofdStructuur CurrentHS() const { return FHS; }

    // --- weighting
    QDate PonderatieDatum() const;
    void SetPonderatieDatum(const QDate& date);
    bool BerekenEnabled() const;
    void ABerekenExecute();
    QString PonderatieText(const char* label) const;

    // --- lesson distribution
    void AFromLesVerdelingExecute();
    TLesVerdelingNaarOpdrachtForm* Rooster() const;

    TSettingsFrameClass SettingsFrameClass() const override;
    const QString& DefaultSchool() const { return sDefaultSchool; }
    void SetDefaultSchool(const QString& isCode) { sDefaultSchool = isCode; }

    // --- replacements and assignment-bound interruptions
    TQumoClientDataSet* CDSVervanger() const { return FVervanger; }
    TQumoClientDataSet* CDSVERVANGTDO() const { return FVervangtDO; }
    TQumoClientDataSet* CDSVervangtOpdracht() const { return FVervangtOpdracht; }
    TQumoClientDataSet* CDSopdrachtBijDO() const { return FOpdrachtBijDO; }
    TQumoClientDataSet* CDSDOPerOpdracht() const { return FDOPerOpdracht; }
    TQumoClientDataSet* CDSSelectOpdrachtDO() const { return FSelectOpdrachtDO; }
    // The filter of the replaced-assignment list for the chosen
    // interruption, as the list shows it when it drops down.
    void FilterVervangtOpdracht();
    void EnableVervanger(bool on);

    // --- RL follow-up: an assignment in the RL documents changed since the
    // list was read.
    bool RLModified() const { return FModified; }
    bool RLEnabled() const;
    void ARLExecute();
    // The P-code list of the remark page.
    void InvoegenPCode();
    void RefreshFlagCaptions();

    // --- modular assignments of adult education
    // (Frmpersoneelopdrachtenmodulair.cpp)
    TQumoCachedClientDataSet* CDSSelectAdmgroep() const { return FAdmGroep; }
    TQumoCachedClientDataSet* CDSVWOStudieGebied() const { return FStudieGebied; }
    TQumoCachedClientDataSet* CDSVWOOpleiding() const { return FVWOOpleiding; }
    TQumoCachedClientDataSet* CDSSelectVWOModule() const { return FVWOModule; }
    // The trainings the study area allows and the modules allowed, sorted.
    const QList<qint64>& OPLIDS() const { return FOPLIDS; }
    const QList<qint64>& VOMIDS() const { return FVOMIDS; }
    // To linear (OP_SCHAAL 0) or to modular ("Jaar").
    void SwitchModulairLineair(bool naarLineair);
    // OP_AANTALUREN of a modular assignment from its module hours.
    void CalcUren();
    // The hours calculator of the linear page (adult-education schools).
    void CalcCVOuren();
    bool GetIsHomogeneOpdracht(TField* opleiding, TField* einddatum);
    void CheckModuleNeeded();
    // Which of the linear and modular pages shows, and with `focus` its
    // begin date takes the focus.
    void HintLineairModulair(bool focus);
    // "Vernieuwen...": ends the current assignment the day before the new
    // begin date and makes its successor with the values the user confirms
    // (Frmpersoneelopdrachtenvernieuwen.cpp).
    void RenewOpdracht();
    bool RenewEnabled() const;
    // "Vervanging...": the replacement wizard for the staff member.
    void VervangingExecute();
    bool VervangingEnabled() const;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool ConfirmDelete(TDataSet& dataSet) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class TWorkingCopy;
    void CreateWorkingCopy();
    void BuildLayout();
    QWidget* BuildPonderatieTab();
    void SetListParam(const QString& name, const QVariant& value);
    void SourceAfterOpen();
    void PrepareWorkingCopy();
    void FillWorkingCopy();
    void AfterFill();
    void ShowRows();
    void WriteBack();
    void DeleteFromSource();
    void DeriveFields(TField& field);
    void ComputeRowWeight();
    void CurrentRecordChanged();
    void ComputePeriods();
    void UpdateCaption();
    void RebuildSchoolMenu();
    void ATOListOpened();
    void HoofListOpened();
    void GraadListOpened();
    void TabChanging(int index);
    void UpdateActions();
    bool MayEditCurrent() const;
    void SyncSourceParams();

    // Editing rules (Frmpersoneelopdrachtenregels.cpp).
    void CreateRuleDatasets();
    void AttachChecks();
    void BuildRulePages();
    void NewAssignmentDefaults(TDataSet& dataSet);
    void FieldRules(TField& field);
    void ValidateField(TField& field);
    void CheckOV(TField* ov, TField* ovg);
    void BeforeSave();
    void AfterSave();
    void LimitHoofToRelation();
    void ApplyDefaultDenominator();
    QString Code(TQumoParamClientDataset* list, const char* field) const;
    bool ATOIn(std::initializer_list<int> codes) const;
    bool HSIn(std::initializer_list<THoofdStructuur> set) const;
    void Enable(std::initializer_list<const char*> names, bool on);
    bool Editing() const;
    void SetIfEditing(const char* field, const QVariant& value);
    void HintVacanteUren(bool reset);
    void HintMeldingRW(bool reset);
    void HintTAO(bool reset);
    void HintTaal(bool reset);
    void HintHoofdambt(bool reset);
    void HintVolledigJaar(bool reset);
    void HintTBSOB(bool reset);
    void HintPool(bool reset);
    void HintTADD(bool reset);
    void HintVervanging(bool reset);
    void HintMandaat(bool reset);
    void HintOpleidingsVorm(bool reset);
    void HintLeerjaar(bool reset);
    void HintGraad(bool reset);
    void HintRichtGraad(bool reset);
    void HintOnderWijsVorm(bool reset);
    void HintGelijkstelVak(bool reset);
    void HintGelijkstelOndv(bool reset, bool forcedOff = false);
    void HintVak();
    void HintNietGesubsidieerd();
    void AtoHints(bool reset);
    void HSHints(bool reset);
    void AllHints();
    void VervangerChanged();
    void ShowLookupIDs(std::initializer_list<const char*> names);
    void FilterVervangerOpSchool();
    void VervangtOpdrachtChosen();
    void ValidateVervangingFields();
    void OnderbrekingenTab(bool shown);
    void FilterSelectOpdrachtDO();
    void DODetailRules(TField& field);
    void DODetailValidate(TField& field);
    void OfferRL();
    void LimitToPreferred(const QString& editor, bool on);
    void UpdateRLAction();
    void CreateModulairDatasets();
    void AttachModulairChecks();
    void BuildModulairPages();
    void ModulairRules(TField& field);
    void ModulairStateChanged();
    void FilterAdmGroep();
    void FilterModulairLijsten(bool on);
    void RefilterModules();
    void CheckNoemer();
    QString VWOCode(TDataSet* list, const char* key, const char* code, int id) const;

    TQumoClientDataSet* FSource = nullptr;
    TQumoClientDataSet* FOpdrachten = nullptr;
    TDataSource* FDSOpdrachten = nullptr;
    TQumoClientDataSet* FDienstVerband = nullptr;
    TQumoClientDataSet* FLookupDienstVerband = nullptr;
    TQumoClientDataSet* FPersoneelHS = nullptr;
    TQumoClientDataSet* FPersoneelInfo = nullptr;
    TQumoClientDataSet* FEffectiefGepresteerd = nullptr;
    TQumoClientDataSet* FAmbt = nullptr;
    TQumoClientDataSet* FVak = nullptr;
    TQumoCachedClientDataSet* FAmbtControle = nullptr;
    TQumoClientDataSet* FAmbtHS = nullptr;
    TQumoClientDataSet* FVakAmbtHS = nullptr;
    TQumoClientDataSet* FSelectVakGelijkstelling = nullptr;
    TQumoClientDataSet* FHSInst = nullptr;
    TQumoCachedClientDataSet* FSelectBarema = nullptr;
    TQumoParamClientDataset* FHoof = nullptr;
    TQumoParamClientDataset* FAdmToestand = nullptr;
    TQumoParamClientDataset* FGraad = nullptr;
    TQumoClientDataSet* FGraadDKO = nullptr;
    TQumoParamClientDataset* FRichtGraad = nullptr;
    TQumoParamClientDataset* FLeerjaar = nullptr;
    TQumoParamClientDataset* FOnderwijsvorm = nullptr;
    TQumoParamClientDataset* FOpleidingsVorm = nullptr;
    TQumoParamClientDataset* FMeldingRW = nullptr;
    TQumoParamClientDataset* FTadd = nullptr;
    TQumoParamClientDataset* FPool = nullptr;
    TQumoParamClientDataset* FTivoli = nullptr;
    TQumoParamClientDataset* FMand = nullptr;
    TQumoParamClientDataset* FVevo = nullptr;
    TQumoParamClientDataset* FFlagCaptions = nullptr;
    TQumoClientDataSet* FVervanger = nullptr;
    TQumoClientDataSet* FVervangtDO = nullptr;
    TQumoClientDataSet* FVervangtOpdracht = nullptr;
    TQumoClientDataSet* FOpdrachtBijDO = nullptr;
    TQumoClientDataSet* FDOPerOpdracht = nullptr;
    TDataSource* FDSDOPerOpdracht = nullptr;
    TQumoClientDataSet* FSelectOpdrachtDO = nullptr;
    TQumoClientDataSet* FCombinatieTabelA = nullptr;
    QAction* FARL = nullptr;
    bool FInEindDatum = false;
    bool FTabVervanging = false;
    bool FTabOnderbrekingen = false;

    QTabWidget* FPages = nullptr;
    int FLastPage = 0;
    QLabel* FCaptionPanel = nullptr;
    QToolButton* FFilterButton = nullptr;
    QMenu* FFilterMenu = nullptr;
    QAction* FAlleScholen = nullptr;
    QList<QAction*> FPeriodeItems;
    QToolButton* FViewButton = nullptr;
    QAction* FAFromLesVerdeling = nullptr;
    QAction* FABereken = nullptr;
    TQumoDBDateEdit* FOpDatum = nullptr;
    TQumoDBgrid* FGrid = nullptr;

    bool FFilling = false;
    bool FInPost = false;
    bool FModified = false;
    int FSourceOpening = 0;
    bool FSourceFresh = false;
    int FInstellingID = -1;
    TLoopbaanPeriode FOpdrachtenPeriode = opAlle;
    QDate FCustomBeginDatum;
    QDate FCustomEindDatum;
    QDate FBeginDatum;
    QDate FEindDatum;
    QDate FSelBeginDatum;
    QDate FSelEindDatum;
    TOpdrachtView FCurrentView = ovAll;
    std::array<QColor, 4> FViewColors;
    std::array<QString, 4> FViewPrefix;
    QString FCaptionSuffix;
    bool FOSPView = false;
    bool FRLAllowed = false;
    QString sDefaultSchool;
    TField* FGeboorteDatum = nullptr;
    std::unique_ptr<TPersChecksDataModule> FPSChecks;
    QPointer<TLesVerdelingNaarOpdrachtForm> Frooster;
    QStringList FExtraVelden;
    std::array<qint64, 10> FATOID;
    std::array<qint64, HoofdStructuurCount> FHSID;
    qint64 FGraad1ID = -1;
    THoofdStructuur FHS = hsOnbekend;
    bool FPonderatieBerekend = false;
    TQumoCachedClientDataSet* FAdmGroep = nullptr;
    TQumoCachedClientDataSet* FStudieGebied = nullptr;
    TQumoCachedClientDataSet* FVWOOpleiding = nullptr;
    TQumoCachedClientDataSet* FVWOModule = nullptr;
    TQumoClientDataSet* FModuleStudiegebied = nullptr;
    TQumoClientDataSet* FModuleOpleiding = nullptr;
    TQumoClientDataSet* FStudiegebiedOpleiding = nullptr;
    TQumoCachedClientDataSet* FOpleidingHist = nullptr;
    QList<qint64> FOPLIDS;
    QList<qint64> FVOMIDS;
    bool FInAdmGroep = false;
    bool FSwitching = false;
    TDataSetState FLastState = dsInactive;
    QAction* FAVernieuwen = nullptr;
    QAction* FAVervanging = nullptr;
    // A renewal whose successor is not saved yet: the assignment it ended
    // and the end date it had.
    qint64 FVernieuwdID = -1;
    QDate FVernieuwdEinde;
    void VernieuwingGeannuleerd();
};
