#pragma once
// The base screen of the arts-school screens that select pupils on the
// server and then act on the selection (export, verification, evaluation
// sheets): the user picks an institution and any combination of criteria,
// "&Ophalen" runs server job 229 ("DKO leerling selectie en export") with
// the screen's one job id, and the rows the job stored show on the page
// "Resultaat".
//
//     class TDKOExportForm : public TDKOLeerlingSelectieBaseForm
//     {
//         QUMO_FORM_CLASS(TDKOExportForm)
//     public:
//         explicit TDKOExportForm(QWidget* parent = nullptr) : TDKOLeerlingSelectieBaseForm(parent)
//         {
//             CDSSelectie->SetProvName("DSPDKOSelectieExport");    // the job's rows
//             AddFormLink("Leerling", "&Leerling", "TDKOLeerlingForm");
//         }
//     protected:
//         void RegisterFormLinks() override { RegisteredFormlinks().RegisterFormlink("TDKOLeerlingForm", true); }
//         QDate GetGeboorteDatum() override { return CDSSelectie->FieldByName("LL_GEBOORTEDATUM")->AsDate(); }
//         int GetAGID() override { return CDSSelectie->FieldByName("AG_ID")->AsInteger(); }
//         void SetupForm() override {}
//     };
//
// The job data is 24 values by index (see GetJobData); a derived screen
// changes one with SetJobdata. The result rows get the calculated fields
// LL_LEEFTIJD (the age on 31 December of the work date's school year),
// SC_ID, IS_ID and AGOmschrijving (the row's administrative group among
// those the institution organises on the work date). Job 229 is cleaned
// by "&Leegmaken" and when the screen closes. Rows are never inserted here.
//
// On a master browser the institution look-up lists the master's
// institutions (Adminprefs::InitInstellingLookup); otherwise the arts
// schools of "DSPBrowseDKOInstelling".

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

#include <QDate>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QShowEvent;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class TQumoCachedClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

// A screen class a selection screen may link to, and whether it opens
// read only.
class BASESCREENS_EXPORT TRegisterdFormLink
{
public:
    TRegisterdFormLink() = default;
    TRegisterdFormLink(const QString& className, bool readOnly)
        : FFormlinkClassName(className), FFormlinkReadOnly(readOnly)
    {
    }
    const QString& FormlinkClassName() const { return FFormlinkClassName; }
    void SetFormlinkClassName(const QString& name) { FFormlinkClassName = name; }
    bool FormlinkReadOnly() const { return FFormlinkReadOnly; }
    void SetFormlinkReadOnly(bool value) { FFormlinkReadOnly = value; }

private:
    QString FFormlinkClassName;
    bool FFormlinkReadOnly = false;
};

// The links a selection screen offers, in the order they were registered.
class BASESCREENS_EXPORT TRegisteredFormLinks
{
public:
    TRegisteredFormLinks();
    ~TRegisteredFormLinks();
    TRegisteredFormLinks(const TRegisteredFormLinks&) = delete;
    TRegisteredFormLinks& operator=(const TRegisteredFormLinks&) = delete;

    // An empty entry at the end.
    TRegisterdFormLink* Add();
    // Appends the class name with its read-only flag.
    TRegisterdFormLink* RegisterFormlink(const QString& className, bool readOnly);
    // The first entry of that class name, whatever its letter case;
    // nullptr for an empty name or no entry.
    TRegisterdFormLink* FindByClassname(const QString& name) const;
    // Raises EQumoError for an index out of range.
    TRegisterdFormLink* GetItem(int index) const;
    int Count() const { return int(FItems.size()); }

private:
    std::vector<std::unique_ptr<TRegisterdFormLink>> FItems;
};

// The id an item of the screen's check lists stands for (its code row).
struct TIDRecord
{
    int FID = -1;
};
Q_DECLARE_METATYPE(TIDRecord)

class BASESCREENS_EXPORT TDKOLeerlingSelectieBaseForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOLeerlingSelectieBaseForm)
public:
    static constexpr int JobDKOLeerlingSelectie = 229;
    static constexpr int JobDataCount = 24;

    explicit TDKOLeerlingSelectieBaseForm(QWidget* parent = nullptr);
    ~TDKOLeerlingSelectieBaseForm() override;

    // The job's rows; the derived screen names their provider.
    TQumoClientDataSet* CDSSelectie = nullptr;
    TDataSource* DSSelectie = nullptr;

    int ISID() const { return FISID; }
    int SCID() const { return FSCID; }
    // -1 until the first "&Ophalen".
    int JobID() const { return FJobID; }
    const QVariantList& JobData() const { return FJobData; }
    TRegisteredFormLinks& RegisteredFormlinks() { return *FRegisteredFormlinks; }

    // Re-evaluates which actions are enabled (also done after every change).
    void UpdateActions();

    // --- the base's operations, in this order
    // "Lijst eerst leegmaken".
    virtual bool GetClearData();
    // The glyphs of "&Herzetten selectie", "&Ophalen" and "&Leegmaken".
    virtual void SetBitmaps();
    virtual void CloseData();
    // Opens the result rows with JOBID = the job id.
    virtual void Opendata();
    // Shows the page "Resultaat" and makes it current.
    virtual void ShowData();
    // Registers, in RegisteredFormlinks, the screens this one links to.
    virtual void RegisterFormLinks() = 0;
    // The birth date and administrative group of the current result row.
    virtual QDate GetGeboorteDatum() = 0;
    virtual int GetAGID() = 0;
    // Sets the screen up; runs each time the screen is shown.
    virtual void SetupForm() = 0;
    virtual QDate GetWerkdatum();
    // Runs job 229 with the job id and the job data.
    virtual void DoJob();
    // 1 when "Leerlingen slechts 1 maal toevoegen aan lijst" is ticked.
    virtual int GetUniek();

    // --- for derived screens
    // Builds the job data from the criteria, taking a job id first when
    // there is none:
    //   0 school id, 1 work date, 2 GetUniek, 3 GetClearData, 4 grade,
    //   5 administrative group, 6 study year, 7 section, 8 establishment,
    //   9 option, 10 subject, 11 teacher, 12 class, 13 lesson day (1
    //   Monday .. 7 Sunday, -1 none), 14 and 15 lesson from and until (the
    //   time as a fraction of a day, 0 when not a valid time), 16 financing
    //   codes (id list),
    //   17 domain, 18 exemptions (id list), 19 -1, 20 discount code,
    //   21 and 22 age from and to (-1 when empty or no number), 23 study
    //   direction. A look-up without a choice gives -1.
    void GetJobData();
    // Replaces one value of the job data.
    void SetJobdata(int index, const QVariant& value);
    // IS_FLAGS of the chosen institution; 0 when not found.
    int GetISFlags();
    // SC_ID of the chosen institution in the institution look-up; -1 when
    // not found.
    int GetSchoolID();
    int GetVPID() const;
    // The ids of the ticked financing codes and exemptions ("3,7").
    QString GetFinancierbaarHeden() const;
    QString GetVrijstellingen() const;
    // Whether the criteria select anything: a choice in one of the ten
    // look-ups, a lesson day, a study direction, a discount code, a ticked
    // exemption, or both ages (ticked financing codes alone do not count).
    bool HasSelectie() const;
    // Cleans job 229 (when a job id was taken), on "&Leegmaken" and when
    // the screen closes; a screen whose jobs leave rows of their own on the
    // job id cleans those too.
    virtual void CleanThisJob();

protected:
    void DoAfterCreateFormEvent() override;
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    void showEvent(QShowEvent* event) override;

    QTabWidget* PCSelectie = nullptr;
    QWidget* TSSelectie = nullptr;
    QWidget* TSResultaat = nullptr;
    // The result page's layout; a derived screen adds its controls to it.
    QVBoxLayout* ResultaatLayout = nullptr;
    TQumoDBgrid* DBGSelectie = nullptr;
    QWidget* PSelectie = nullptr;
    QGroupBox* PExtraFilters = nullptr;
    TQumoLookupEdit* EInstelling = nullptr;
    QCheckBox* CBLLUniek = nullptr;
    QCheckBox* CBClearData = nullptr;
    QToolButton* BOphalen = nullptr;
    QToolButton* BHerzetten = nullptr;
    QToolButton* BLeegmaken = nullptr;

private:
    struct TLookup;

    void BuildLayout();
    TQumoLookupEdit* AddLookup(const QString& objectName, TQumoClientDataSet* dataSet, const QString& idField,
                               const QString& displayField);
    void InstellingChanged();
    void ResetCriteria();
    void OpenLookups();
    void FillCheckList(QListWidget* list, TDataSet& codes);
    void OphalenClick();
    void LeegmakenClick();
    void CalcSelectie(TDataSet& dataSet);
    void ApplyFormLinks();

    int FISID = -1;
    int FSCID = -1;
    int FJobID = -1;
    QVariantList FJobData;
    std::unique_ptr<TRegisteredFormLinks> FRegisteredFormlinks;
    std::vector<std::unique_ptr<TLookup>> FLookups;

    TQumoCachedClientDataSet* FCDSInstelling = nullptr;
    TQumoClientDataSet* FCDSAdmGroep = nullptr;
    TQumoClientDataSet* FCDSVrijstelling = nullptr;
    TQumoClientDataSet* FCDSFinancierbaar = nullptr;
    TQumoLookupEdit* FEVestiging = nullptr;
    TQumoLookupEdit* FEDomein = nullptr;
    TQumoLookupEdit* FEGraad = nullptr;
    TQumoLookupEdit* FELeerjaar = nullptr;
    TQumoLookupEdit* FEAdmGroep = nullptr;
    TQumoLookupEdit* FESectie = nullptr;
    TQumoLookupEdit* FEOptie = nullptr;
    TQumoLookupEdit* FEVak = nullptr;
    TQumoLookupEdit* FELeerkracht = nullptr;
    TQumoLookupEdit* FEKlas = nullptr;
    TQumoLookupEdit* FEStudierichting = nullptr;
    TQumoLookupEdit* FEKortingscode = nullptr;
    QComboBox* FELesdag = nullptr;
    QLineEdit* FELesVan = nullptr;
    QLineEdit* FELesTot = nullptr;
    QLineEdit* FELeeftijdVan = nullptr;
    QLineEdit* FELeeftijdTot = nullptr;
    QListWidget* FCLBVS = nullptr;
    QListWidget* FCLBFin = nullptr;
    QAction* FAOphalen = nullptr;
    QAction* FAHerzetten = nullptr;
    QAction* FALeegmaken = nullptr;
    bool FResetting = false;
};
