#pragma once
// The session data module of QUMO Administratie: what the client keeps of
// a session with the school database for every screen.
//
//     auto dm = std::make_unique<TQumoAdminDataModule>();   // the shell, at start
//     dm->StartSession(QString());                            // after each login
//     dm->LoadDBParams();
//     dm->GetMyQumoWebsites();
//     dm->InitInstColorCodes();
//     auto* admin = static_cast<TQumoAdminDataModule*>(DMQumo());
//     if (admin->AllowLeerlingEdit(cds->FieldByName("IS_ID"))) ...
//
// On top of the framework's session (Dmqumo.h) it holds the database's
// options (TQumoadminDBParams, with the option row "DSPNEWDBParams"), the
// server's answer about the department's Discimus service, the sister
// platform's single sign-on switch, the named values queries and reports ask
// for ("WerkDatum", "VoorkeurInstelling", the user's service contracts
// "DVIDS", "DVISIDS", "DVSCIDS"), the institution code table behind
// parameters of the class "INST", the rules by which the user may edit
// pupils and staff of an institution, and caches that screens share: the
// institution colours, administrative-group facts, the parents' captions,
// the attitude scores, the bank table, the pupil-tracking roles, the user's
// own pupils and the study-certificate control data.
//
// Lifetimes: the module, its datasets, the hooks, the roles, the bank table
// and the study-certificate data live for the whole run; the service
// contracts, the user's staff id, the attitude scores, the own pupils, the
// edit lists and the administrative-group cache belong to one session
// (StartSession marks them unread, DoLogout frees them).
//
// The edit rules are the client's view of what the server enforces on
// every write of pupil and staff records (server/Editguard.h): a screen
// asks to grey out what the server would refuse anyway.
//
// Every operation that opens a dataset closes it again, also after an
// error (the administrative-group dataset excepted: it is read once and
// stays open). User-interface thread only.

#include "serverlink_export.h"
#include "Adminprefs.h"
#include "Zerozuzending.h"
#include "widgets/Dmqumo.h"

#include <QString>
#include <QStringList>

#include <memory>

class TField;
class TIBANData;
class TIDList;
class TInstColor;
class TLVSRollen;
class TMijnleerlingenInfo;
class TQumoadminDBParams;
class TQumoClientDataSet;
class TQumoParamClientDataset;
class TStringList;
class TStudiebewijsControleData;

// Which of the user's service-contract lists a caller wants.
enum TDienstVerbandInfo : quint8
{
    dviDienstVerband,
    dviSchool,
    dviInstelling
};

// One cached copy of an administrative group's facts.
class SERVERLINK_EXPORT TAdmgroepInfoCache
{
public:
    explicit TAdmgroepInfoCache(const TAdmgroepInfo& info)
        : FInfo(info)
    {
    }
    const TAdmgroepInfo& Info() const { return FInfo; }

private:
    TAdmgroepInfo FInfo;
};

class SERVERLINK_EXPORT TQumoAdminDataModule : public TDMQumo
{
public:
    explicit TQumoAdminDataModule(std::shared_ptr<TCustomQumoConnection> connection = nullptr,
                                  QObject* parent = nullptr);
    ~TQumoAdminDataModule() override;

    // --- the framework's operations
    // The framework's session start, then request 2001 of the server with
    // the text as its only line: "Discimus" (in use unless exactly "0") and
    // "DiscimusUrlLocation" (the alternative location when exactly "1").
    void StartSession(const QString& text) override;
    // "SQumoAdminServer".
    QString GetServerID() const override;
    bool DoLogout() override;
    std::unique_ptr<TQumoDBParams> CreateQumoDBParams() override;
    // The parameter rows, the parents' captions and the option row.
    void LoadDBParams() override;
    // The websites; single sign-on when there is one.
    void GetMyQumoWebsites() override;
    // Adds "WerkDatum", "SQLWerkDatum" (MM/DD/YYYY whatever the locale) and
    // "VoorkeurInstelling".
    void GetGlobalParams(QStringList& params) override;
    // A parameter of the class "INST" gets the code table of the owner's
    // institution (TInstellingParamClientDataset) of that type.
    std::unique_ptr<TDataSet> GetDatasetForParam(const QString& param, TDataSet* owner) override;

    // --- operations
    // The options record; the framework's record is always of this class.
    TQumoadminDBParams& GetDBParams();
    // The facts of the group Info.AdmGroepCode; a group the table does not
    // hold gives the unknown values and is asked again next time.
    void GetAdmGroepInfo(TAdmgroepInfo& Info);
    // The colour of an institution; clWindow when it has none.
    TColor GetInstColor(int ISID);
    // False (nothing changed) when the institution has no colour entry.
    bool SetInstColor(int ISID, TColor color);
    int GetInstColorCount();
    // nullptr for an index out of range.
    TInstColor* GetInstColorObj(int index);
    // Reads the institutions' colours from the server again.
    void InitInstColorCodes();
    // Reads the attitude score texts, once per session.
    void CheckAttitudes();
    // Replaces the list's contents by one of the contract lists.
    void GetDienstverbandInfo(TIDList& List, TDienstVerbandInfo Info);
    // The user's staff id (of the last contract read); -1 without contracts.
    int GetmijnpersoneelID();
    TMijnleerlingenInfo* GetMijnLeerlingenInfo();
    TMijnleerlingenInfo* RefreshMijnLeerlingenInfo();
    TLVSRollen* GetLVSRollen();
    // The OR of the role masks of the user's own pupils.
    int GetAlleRollen();
    // The highest edit level of the roles whose bit (role n: bit n+1) is in
    // GetAlleRollen; 0 when none.
    int GetMaxLVSUserNiveau();
    TIBANData* GetIBanData();
    TStudiebewijsControleData* GetStudiebewijsControleData();
    QString GetVaderCaption();
    QString GetMoederCaption();
    // May the user edit a pupil (a staff member) whose institution id is in
    // the field: yes for an administrator, a pupil of institution 0 (a staff
    // member without an institution; 0 is no exemption for staff), or when
    // the database does not keep users to their own institutions; else when
    // the user's value "LLBAES" ("PSBAES") is "0"; else when the institution
    // is among those of the user's contracts or listed in his value named by
    // the option ("LLISID", "PSISID"). The lists are built once per session.
    bool AllowLeerlingEdit(const TField* FISID);
    bool AllowPersoneelEdit(const TField* FISID);

    // --- properties
    TStringList& InstColorList();
    int InstColorCount() { return GetInstColorCount(); }
    int MijnPersoneelID() { return GetmijnpersoneelID(); }
    TMijnleerlingenInfo* MijnLeerlingenInfo() { return GetMijnLeerlingenInfo(); }
    TLVSRollen* LVSRollen() { return GetLVSRollen(); }
    TQumoadminDBParams& AdminDBParams() { return GetDBParams(); }
    TIBANData* IBAnData() { return GetIBanData(); }
    TStudiebewijsControleData* StudiebewijsControleData() { return GetStudiebewijsControleData(); }
    bool UseDiscumus() const { return FUseDiscimus; }
    bool DiscimusEtio() const { return FDiscimusEtio; }
    bool EnableVelmoraSSO() const { return FEnableVelmoraSSO; }
    void SetEnableVelmoraSSO(bool value) { FEnableVelmoraSSO = value; }
    QString VaderCaption() { return GetVaderCaption(); }
    QString MoederCaption() { return GetMoederCaption(); }

    // --- datasets
    TQumoClientDataSet* CDSColorCodes() const { return FCDSColorCodes.get(); }
    TQumoClientDataSet* CDSSchooljaar() const { return FCDSSchooljaar.get(); }
    TQumoClientDataSet* CDSDVIDS() const { return FCDSDVIDS.get(); }
    TQumoParamClientDataset* CDSAttQ() const { return FCDSAttQ.get(); }
    TQumoClientDataSet* CDSMijnLeerlingenInfo() const { return FCDSMijnLeerlingenInfo.get(); }
    TQumoClientDataSet* CDSLVSRollen() const { return FCDSLVSRollen.get(); }
    TQumoClientDataSet* CDSIBanData() const { return FCDSIBanData.get(); }
    TQumoClientDataSet* CDSAdmGroepInfo() const { return FCDSAdmGroepInfo.get(); }
    TQumoClientDataSet* CDSOffStudieBewijzen() const { return FCDSOffStudieBewijzen.get(); }
    TQumoParamClientDataset* CDSKGGR() const { return FCDSKGGR.get(); }
    TQumoParamClientDataset* CDSKGLG() const { return FCDSKGLG.get(); }
    TQumoParamClientDataset* CDSONDV() const { return FCDSONDV.get(); }
    TQumoParamClientDataset* CDSFINA() const { return FCDSFINA.get(); }
    TQumoClientDataSet* CDSAGSOOff() const { return FCDSAGSOOff.get(); }
    TQumoClientDataSet* CDSSBCombinatie() const { return FCDSSBCombinatie.get(); }
    TQumoClientDataSet* CDSSBCombinatieDetail() const { return FCDSSBCombinatieDetail.get(); }
    TQumoClientDataSet* CDSAlleAttesten() const { return FCDSAlleAttesten.get(); }
    TQumoClientDataSet* CDSNewDBParams() const { return FCDSNewDBParams.get(); }
    TQumoClientDataSet* CDSLLOO() const { return FCDSLLOO.get(); }

private:
    void CheckDVIDS();
    void GetOuderOmschrijvingen();
    QString ContractHook(const QString& name);
    // An id list from the user's value of that name, with the institutions
    // of his contracts.
    std::unique_ptr<TIDList> BuildEditList(const QString& valueName);
    void FreeSessionLists();
    std::unique_ptr<TQumoParamClientDataset> NewCodeTable(const QString& type, const QString& name) const;

    bool FDVIDSChecked = false;
    bool FAttitudesChecked = false;
    int FMijnPersoneelID = -1;
    std::unique_ptr<TIDList> FAGInfo;
    std::unique_ptr<TIDList> FPSISIDS;
    std::unique_ptr<TIDList> FLLISIDS;
    std::unique_ptr<TIDList> FDVIDS;
    std::unique_ptr<TIDList> FDVSCIDS;
    std::unique_ptr<TIDList> FDVISIDS;
    std::unique_ptr<TMijnleerlingenInfo> FMijnLeerlingenInfo;
    std::unique_ptr<TLVSRollen> FLVSRollen;
    std::unique_ptr<TIBANData> FIBanData;
    TStudiebewijsControleData* FStudiebewijsControleData = nullptr; // owned as a child
    bool FUseDiscimus = true;
    bool FDiscimusEtio = false;
    bool FEnableVelmoraSSO = false;
    QString FMoederCaption;
    QString FVaderCaption;

    std::unique_ptr<TQumoClientDataSet> FCDSColorCodes;
    std::unique_ptr<TQumoClientDataSet> FCDSSchooljaar;
    std::unique_ptr<TQumoClientDataSet> FCDSDVIDS;
    std::unique_ptr<TQumoParamClientDataset> FCDSAttQ;
    std::unique_ptr<TQumoClientDataSet> FCDSMijnLeerlingenInfo;
    std::unique_ptr<TQumoClientDataSet> FCDSLVSRollen;
    std::unique_ptr<TQumoClientDataSet> FCDSIBanData;
    std::unique_ptr<TQumoClientDataSet> FCDSAdmGroepInfo;
    std::unique_ptr<TQumoClientDataSet> FCDSOffStudieBewijzen;
    std::unique_ptr<TQumoParamClientDataset> FCDSKGGR;
    std::unique_ptr<TQumoParamClientDataset> FCDSKGLG;
    std::unique_ptr<TQumoParamClientDataset> FCDSONDV;
    std::unique_ptr<TQumoParamClientDataset> FCDSFINA;
    std::unique_ptr<TQumoClientDataSet> FCDSAGSOOff;
    std::unique_ptr<TQumoClientDataSet> FCDSSBCombinatie;
    std::unique_ptr<TQumoClientDataSet> FCDSSBCombinatieDetail;
    std::unique_ptr<TQumoClientDataSet> FCDSAlleAttesten;
    std::unique_ptr<TQumoClientDataSet> FCDSNewDBParams;
    std::unique_ptr<TQumoClientDataSet> FCDSLLOO;
};
