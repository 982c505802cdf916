#pragma once
// The exchange of department submission files with the department's Zerozu
// web service (WebZerozu), always through the application server: job 455
// lists the shipments ready to upload and the return shipments waiting,
// uploads a shipment's zip and fetches a return shipment; job 456 refreshes
// the shipments' statuses; job 68 stores and processes a fetched staff
// return shipment.
//
// TWebZerozuVersturenBase holds what the screen per institution
// (TWebZerozuVersturenForm, here) and the screen per school group
// (TWebZerozuVersturenPerSGForm, Frmwebzerozuversturenpersg.h) share: the
// pages "Overzicht zendingen", "Verzenden" and "Terugzendingen", the
// actions, the per-row upload and fetch, the processing of the fetched
// files and the settings. What differs (who the institutions are, where the
// folders come from, who signs) the two answer through the virtuals below.
//
// Neither base is registered for a menu: the pupil and staff exchanges
// derive their screens and, after the inherited constructor, set
// FSoortGegInt (0 staff, 1 pupils) and, for the staff screens,
// FProcessTerugzendingen to true.
//
// Every per-row failure of a run is kept: the row's MELDING, given back
// after the rows were read again from the server, and a closing message
// that counts them.

#include "basescreens_export.h"

#include "widgets/Qumodbform.h"
#include "widgets/Settingsframe.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;
class TTerugzending;
class TField;

namespace Webzerozuversturen {

inline constexpr int JobWebZerozuZendingen = 455;
inline constexpr int JobWebZerozuScheduler = 456;
inline constexpr int JobZerozuRLTerugzending = 68;

// The call type of a page: 0 "Overzicht zendingen" gives 6 (overview),
// 2 "Terugzendingen" gives 3 (fetch), every other page 0 (upload).
BASESCREENS_EXPORT int GetCallType(int pageIndex);
// Every leading "0" removed; zeros only give "".
BASESCREENS_EXPORT QString StripNullen(const QString& number);
// The file's bytes, read in blocks of 1024 until a block comes back short.
BASESCREENS_EXPORT QByteArray FileToByteArray(const QString& fileName);
// Creates the file and writes the bytes in one block.
BASESCREENS_EXPORT void ByteArrayToFile(const QByteArray& bytes, const QString& fileName);
// Base64 with a carriage return and line feed after every 76 characters.
BASESCREENS_EXPORT QString ByteArrayToString(const QByteArray& bytes);
// Base64 text to bytes; line breaks are ignored.
BASESCREENS_EXPORT QByteArray StrToByteArray(const QString& text);

// A fetched return shipment as job 455 gives it: three parts each closed by
// "*CHECK*", then the Base64 content.
struct TFetchedFile
{
    // The third part followed by the second, made a valid file name, with
    // ".zip" appended.
    QString FileName;
    QString Content;
};
// Splits the result text; an empty text gives an empty file name.
BASESCREENS_EXPORT TFetchedFile ParseFetchText(const QString& text);

// The shipment reference of a return file: characters 7 to 26 of its first
// 26 bytes, trimmed.
BASESCREENS_EXPORT QString GetTerugzendingRef(const QString& fileName);

// The settings keys of the screens.
BASESCREENS_EXPORT QString SettingsSectionDefaults();
BASESCREENS_EXPORT QString SettingsKeyVerwijderZip();

} // namespace Webzerozuversturen

class BASESCREENS_EXPORT TWebZerozuVersturenBase : public TQumoDBForm
{
public:
    explicit TWebZerozuVersturenBase(QWidget* parent = nullptr);
    ~TWebZerozuVersturenBase() override;

    bool VerwijderZipBestand() const { return FVerwijderZipBestand; }
    void SetVerwijderZipBestand(bool value) { FVerwijderZipBestand = value; }
    bool Enabled() const { return FEnabled; }
    int JobID() const { return FJobID; }
    int JobIDRP() const { return FJobIDRP; }
    int JobIDTZ() const { return FJobIDTZ; }
    int CallType() const { return FCallType; }
    int SoortGegInt() const { return FSoortGegInt; }
    bool ProcessTerugzendingen() const { return FProcessTerugzendingen; }
    const QString& OndertekenaarRRnr() const { return FOndertekenaarRRnr; }
    const QString& OndertekenaarNaam() const { return FOndertekenaarNaam; }

    TSettingsFrameClass SettingsFrameClass() const override;

    // --- components
    TQumoDBDateEdit* DEVanaf() const { return FDEVanaf; }
    QToolButton* SBRenew() const { return FSBRenew; }
    QLabel* LOndertekenaar() const { return FLOndertekenaar; }
    QPushButton* BOphalen() const { return FBOphalen; }
    QPushButton* BLeegmaken() const { return FBLeegmaken; }
    QWidget* PBottom() const { return FPBottom; }
    QPushButton* BSelectAll() const { return FBSelectAll; }
    QPushButton* BSelectNone() const { return FBSelectNone; }
    QPushButton* BVersturen() const { return FBVersturen; }
    QProgressBar* PBProgressVersturen() const { return FPBProgressVersturen; }
    QLabel* LProgress() const { return FLProgress; }
    QTabWidget* PCData() const { return FPCData; }
    QCheckBox* CBNogNietAfgehandeld() const { return FCBNogNietAfgehandeld; }
    QLineEdit* DEZendingenMap() const { return FDEZendingenMap; }
    QLineEdit* DEGestructureerdMap() const { return FDEGestructureerdMap; }
    QLineEdit* DELeesbaarMap() const { return FDELeesbaarMap; }
    QTabWidget* PCTerugzending() const { return FPCTerugzending; }
    QLabel* LTerugzendingUitleg() const { return FLTerugzendingUitleg; }
    TQumoDBgrid* GROverzicht() const { return FGROverzicht; }
    TQumoDBgrid* GRZending() const { return FGRZending; }
    TQumoDBgrid* GRTerugZendingen() const { return FGRTerugZendingen; }
    TQumoDBgrid* GRVerwerkt() const { return FGRVerwerkt; }
    TQumoDBgrid* GRNietVerwerkt() const { return FGRNietVerwerkt; }
    TQumoClientDataSet* CDSZending() const { return FCDSZending; }
    TQumoClientDataSet* CDSTerugZendingen() const { return FCDSTerugZendingen; }
    TQumoClientDataSet* CDSOverzicht() const { return FCDSOverzicht; }
    TQumoClientDataSet* CDSZerozuMap() const { return FCDSZerozuMap; }
    TQumoClientDataSet* CDSOndertekenaar() const { return FCDSOndertekenaar; }
    TQumoClientDataSet* CDSTerugzendingResult() const { return FCDSTerugzendingResult; }
    TQumoClientDataSet* CDSNietVerwerkt() const { return FCDSNietVerwerkt; }
    QAction* ALaadZendingenOp() const { return FALaadZendingenOp; }
    QAction* AHaalTerugZendingenAf() const { return FAHaalTerugZendingenAf; }
    QAction* AOphalen() const { return FAOphalen; }
    QAction* AUpdate() const { return FAUpdate; }
    QAction* ALeegmaken() const { return FALeegmaken; }
    QAction* ASelectAll() const { return FASelectAll; }
    QAction* ASelectNone() const { return FASelectNone; }
    QAction* AWijzigStatus() const { return FAWijzigStatus; }

    // --- what the actions run (the handlers are guarded)
    void AOphalenExecute();
    void ALaadZendingenOpExecute();
    void AHaalTerugZendingenAfExecute();
    void AUpdateExecute();
    void AWijzigStatusExecute();
    void DoSelect(bool selected);
    void ResetJob();
    void UpdateActions();

protected:
    // An institution's (or the group's) three folders from CDSZerozuMap,
    // which must have a row: expanded under the Zerozu folder and shown.
    void ShowZerozuMappen(const QString& errorFormat, int id);
    // The signer of the user (IS_ID: -1 for any institution).
    void GetWebZerozuOndertekenaar(int isID);
    void EnableActies(bool enabled);
    // Reads the overview with the institution or the group.
    void OphalenOverzicht(int isID, int sgID);
    void FilterOverzicht();
    void InitializeTabTerugzendingen();
    void QumoDBFormShow();
    void QumoDBFormDestroy();
    int GetCountCalls();
    // job data of job 455, positions 0 to 14 (and 15, 16 when given)
    QVariantList JobArgs455(int isID, const QString& instellingsNr, int callType, int wezID,
                            const QString& zendingID, const QString& terugzendingID, int wetID, bool bevestig,
                            const QVariant& pos12) const;
    // The job 455 id to prepare with: new, or the held one cleaned.
    void TakeJobID();
    // The job 456 id: new, or the held one cleaned.
    void TakeJobIDRP();
    // Unpacks the zip into the folder; the names of the entries written.
    QStringList UnzipFiles(const QString& zipFile, const QString& folder);

    // --- what the two screens answer
    virtual bool HasChoice() const = 0;
    virtual QString RowInstellingsNr(int rowISID) const = 0;
    virtual int RowISID() const = 0;
    virtual void PrepareJobs() = 0;
    virtual void RunStatusJobs() = 0;
    virtual void RefreshOverzicht() = 0;
    virtual QString TerugzendingUitleg(bool automatisch) const;

    int FSoortGegInt = 0;
    bool FProcessTerugzendingen = false;
    int FCallType = 0;
    int FJobID = -1;
    int FJobIDRP = -1;
    int FJobIDTZ = -1;
    QDate FVanaf;
    QString FOndertekenaarRRnr;
    QString FOndertekenaarNaam;
    bool FVerwijderZipBestand = false;
    bool FEnabled = false;
    bool FFormCreated = false;
    // The shipment grids show each row's institution (the group's screen).
    bool FToonInstelling = false;

private:
    struct TUnpacked
    {
        QString Name;
        int ISID = 0;
    };
    void PCDataChange();
    void DEVanafChange();
    void HaalTerugzendingenAf(QList<TUnpacked>& names);
    void ProcessTerugzendingen(const QList<TUnpacked>& names);
    void ProcessTerugzending(int docID, TTerugzending& zending);
    int SearchDocument(const QString& name, int isID);
    void ShowProcessTerugzendingenResult();
    void SetupPB(int maximum);
    void StepPBar();
    // Reads the dataset again and gives each row its message of the run
    // back; a closing message counts the failed rows.
    void RefreshKeepingMeldingen(TQumoClientDataSet* dataSet, const QMap<int, QString>& meldingen);
    void RowMelding(TQumoClientDataSet* dataSet, QMap<int, QString>& meldingen, const QString& text);
    void SaveSettings(TCustomIniFile& ini, const QString& section);
    void RestoreSettings(TCustomIniFile& ini, const QString& section);

    TQumoDBDateEdit* FDEVanaf = nullptr;
    QToolButton* FSBRenew = nullptr;
    QLabel* FLOndertekenaar = nullptr;
    QPushButton* FBOphalen = nullptr;
    QPushButton* FBLeegmaken = nullptr;
    QWidget* FPBottom = nullptr;
    QPushButton* FBSelectAll = nullptr;
    QPushButton* FBSelectNone = nullptr;
    QPushButton* FBVersturen = nullptr;
    QProgressBar* FPBProgressVersturen = nullptr;
    QLabel* FLProgress = nullptr;
    QString FProgressLabel;
    QTabWidget* FPCData = nullptr;
    QCheckBox* FCBNogNietAfgehandeld = nullptr;
    QLineEdit* FDEZendingenMap = nullptr;
    QLineEdit* FDEGestructureerdMap = nullptr;
    QLineEdit* FDELeesbaarMap = nullptr;
    QTabWidget* FPCTerugzending = nullptr;
    QWidget* FTSTerugzendingAfhalen = nullptr;
    QWidget* FTSVerwerkt = nullptr;
    QWidget* FTSNietVerwerkt = nullptr;
    QLabel* FLTerugzendingUitleg = nullptr;
    TQumoDBgrid* FGROverzicht = nullptr;
    TQumoDBgrid* FGRZending = nullptr;
    TQumoDBgrid* FGRTerugZendingen = nullptr;
    TQumoDBgrid* FGRVerwerkt = nullptr;
    TQumoDBgrid* FGRNietVerwerkt = nullptr;
    TQumoClientDataSet* FCDSZending = nullptr;
    TQumoClientDataSet* FCDSTerugZendingen = nullptr;
    TQumoClientDataSet* FCDSOverzicht = nullptr;
    TQumoClientDataSet* FCDSZerozuMap = nullptr;
    TQumoClientDataSet* FCDSOndertekenaar = nullptr;
    TQumoClientDataSet* FCDSCountCalls = nullptr;
    TQumoClientDataSet* FCDSGetTerugzendingsID = nullptr;
    TQumoClientDataSet* FCDSTerugzending = nullptr;
    TQumoClientDataSet* FCDSTerugzendingResult = nullptr;
    TQumoClientDataSet* FCDSNietVerwerkt = nullptr;
    QAction* FALaadZendingenOp = nullptr;
    QAction* FAHaalTerugZendingenAf = nullptr;
    QAction* FAOphalen = nullptr;
    QAction* FAUpdate = nullptr;
    QAction* FALeegmaken = nullptr;
    QAction* FASelectAll = nullptr;
    QAction* FASelectNone = nullptr;
    QAction* FAWijzigStatus = nullptr;
    QAction* FVersturenAction = nullptr;

protected:
    // The send button and what it runs on the current page.
    void SetVersturenAction(QAction* action);
    QWidget* PTop() const { return FPTop; }
    QWidget* FPTop = nullptr;
    // Where the derived screen places its choice (institution or group).
    QWidget* FPKeuze = nullptr;
};

// The sending screen of one institution, beside an institution list.
class BASESCREENS_EXPORT TWebZerozuVersturenForm : public TWebZerozuVersturenBase
{
    QUMO_FORM_CLASS(TWebZerozuVersturenForm)
public:
    explicit TWebZerozuVersturenForm(QWidget* parent = nullptr);
    ~TWebZerozuVersturenForm() override;

    TQumoLookupEdit* LEinstelling() const { return FLEinstelling; }
    int ISID() const { return FISID; }
    const QString& SCNr() const { return FSCNr; }

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;

    bool HasChoice() const override;
    QString RowInstellingsNr(int rowISID) const override;
    int RowISID() const override;
    void PrepareJobs() override;
    void RunStatusJobs() override;
    void RefreshOverzicht() override;

private:
    void LEinstellingChange();

    TQumoLookupEdit* FLEinstelling = nullptr;
    TQumoClientDataSet* FCDSSelectInstelling = nullptr;
    TDataSource* FMaster = nullptr;
    int FISID = -1;
    QString FSCNr;
};

// The page "WebZerozu zendingen" of both sending screens.
class BASESCREENS_EXPORT TWebZerozuVersturenSettingsFrame : public TFormSettingsFrame
{
public:
    explicit TWebZerozuVersturenSettingsFrame(QWidget* parent = nullptr);
    ~TWebZerozuVersturenSettingsFrame() override;

    QString GetTabCaption() override;
    void Load() override;
    void Save() override;
    bool Modified() override;

    QCheckBox* CBVerwijderZipBestand() const { return FCBVerwijderZipBestand; }

private:
    QCheckBox* FCBVerwijderZipBestand = nullptr;
};
