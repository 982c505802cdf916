/*
 * Fills and hands out the data that screens share during a session, reading each kind through a
 * client dataset made once in the constructor. Most getters load on first use: they test a flag or
 * a null pointer, open the dataset, copy its rows into a list or object and close it again.
 * StartSession and DoLogout drop session data, so the next getter call reads it anew. The contract
 * lists filled by CheckDVIDS are the shared base of the named report values, the staff id and the
 * edit rules. LoadDBParams also reads the parents' captions and spreads them to field names,
 * recipients and flags.
 */
#include "Dmqumoadmin.h"

#include "Iscolor.h"
#include "Qumorecipients.h"

#include "checks/Bankiban.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Datasetcloser.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Mijnleerlingen.h"
#include "pupils/Studiebewijzen.h"
#include "reportfunctions/Schoolcore.Rapportutils.h"
#include "rtl/Stringlist.h"
#include "rtl/Textutils.h"
#include "types/Admflags.h"
#include "types/Dbchecks.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Qumodbform.h"

#include <QStringList>

#include <algorithm>
#include <typeinfo>

namespace {

constexpr auto cServerID = "SQumoAdminServer";
constexpr int cServerInfoDiscimus = 2001;
const QString LeerlingTabel = QStringLiteral("LEERLING");

// Returns the text after "name=" of the first matching line, ignoring case, and an empty string
// when no line matches. Because the equals sign is part of the prefix, asking for "Discimus" does
// not pick up the line "DiscimusUrlLocation=1".
QString ValueOf(const QStringList& lines, const QString& name)
{
    const QString prefix = name + QLatin1Char('=');
    for (const QString& line : lines) {
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return line.mid(prefix.size());
    }
    return {};
}

// Taking at(0) of an empty string is not allowed in Qt, so an empty column yields '?' instead.
QChar FirstOr(const QString& text)
{
    return text.isEmpty() ? QLatin1Char('?') : text.at(0);
}

// A sorted list that is freed with its cached group facts.
void FreeGroupCache(std::unique_ptr<TIDList>& cache)
{
    if (!cache)
        return;
    // The facts were put in the list as plain pointers by GetAdmGroepInfo. They are deleted one by
    // one, cast back to the type they were stored with, before the list itself goes.
    for (int i = 0; i < cache->Count(); ++i)
        delete static_cast<TAdmgroepInfoCache*>(cache->GetObject(i));
    cache.reset();
}

// The session library supplies the recipient types a part-time arts school
// registers when its settings are read.
const bool gRecipientHook = [] {
    // Initialising the constant runs this call once during static initialisation, so the hook is
    // set without a data module having to exist. The value true only gives the constant something
    // to hold.
    Adminprefs::SetRecipientTypesHook(
        [](const THoofdstructuurSet& structures) { Qumorecipients::RegisterRecipientTypes(structures); });
    return true;
}();

} // namespace

TQumoAdminDataModule::TQumoAdminDataModule(std::shared_ptr<TCustomQumoConnection> connection, QObject* parent)
    : TDMQumo(std::move(connection), parent)
{
    FCDSColorCodes = NewDataSet(QStringLiteral("DSPInstColorCodes"), QStringLiteral("CDSColorCodes"));
    FCDSSchooljaar = NewDataSet(QStringLiteral("DSPSelectSJ"), QStringLiteral("CDSSchooljaar"));
    FCDSDVIDS = NewDataSet(QStringLiteral("DSPGetUserDienstVerband"), QStringLiteral("CDSDVIDS"));
    FCDSAttQ = NewCodeTable(QStringLiteral("ATTQ"), QStringLiteral("CDSAttQ"));
    FCDSMijnLeerlingenInfo = NewDataSet(QStringLiteral("DSPMijnLeerlingenInfo"), QStringLiteral("CDSMijnLeerlingenInfo"));
    FCDSLVSRollen = NewDataSet(QStringLiteral("DSPLVSSelectRol"), QStringLiteral("CDSLVSRollen"));
    // GetLVSRollen loads the rows in the order of this index, and GetMaxLVSUserNiveau then
    // addresses the roles by number, so the order of loading matters.
    FCDSLVSRollen->SetIndexFieldNames(QStringLiteral("LVR_ID"));
    FCDSIBanData = NewDataSet(QStringLiteral("DSPSelectBankPrefix"), QStringLiteral("CDSIBanData"));
    FCDSAdmGroepInfo = NewDataSet(QStringLiteral("DSPALLAdmGroepSearchInfo"), QStringLiteral("CDSAdmGroepInfo"));
    FCDSOffStudieBewijzen = NewDataSet(QStringLiteral("DSPSelectOFFStudiebewijs"), QStringLiteral("CDSOffStudieBewijzen"));
    FCDSOffStudieBewijzen->SetReadOnly(true);
    FCDSOffStudieBewijzen->SetIDField(QStringLiteral("OSB_ID"));
    FCDSKGGR = NewCodeTable(QStringLiteral("KGGR"), QStringLiteral("CDSKGGR"));
    FCDSKGLG = NewCodeTable(QStringLiteral("KGLG"), QStringLiteral("CDSKGLG"));
    FCDSONDV = NewCodeTable(QStringLiteral("ONDV"), QStringLiteral("CDSONDV"));
    FCDSFINA = NewCodeTable(QStringLiteral("FINA"), QStringLiteral("CDSFINA"));
    FCDSAGSOOff = NewDataSet(QStringLiteral("DSPStudiebewijsSelectAllAG"), QStringLiteral("CDSAGSOOff"));
    FCDSAGSOOff->SetReadOnly(true);
    FCDSAGSOOff->SetIDField(QStringLiteral("AG_ID"));
    FCDSSBCombinatie = NewDataSet(QStringLiteral("DSPOffStudiebewijsCombinatie"), QStringLiteral("CDSSBCombinatie"));
    FCDSSBCombinatie->SetReadOnly(true);
    FCDSSBCombinatieDetail =
        NewDataSet(QStringLiteral("DSPOffStudiebewijsCombinatieDet"), QStringLiteral("CDSSBCombinatieDetail"));
    FCDSSBCombinatieDetail->SetReadOnly(true);
    FCDSAlleAttesten = NewDataSet(QStringLiteral("DSPStudiebewijsSelectAlleAttesten"), QStringLiteral("CDSAlleAttesten"));
    FCDSNewDBParams = NewDataSet(QStringLiteral("DSPNEWDBParams"), QStringLiteral("CDSNewDBParams"));
    FCDSNewDBParams->SetIDField(QStringLiteral("DBP_ID"));
    // The parents' captions are read anew with every load of the options,
    // past the process's cache of code tables.
    FCDSLLOO = NewDataSet(QStringLiteral("ParmDropDown"), QStringLiteral("CDSLLOO"));

    // The named values of queries and reports.
    const auto contracts = [this](const void*, const QString& name, bool) { return ContractHook(name); };
    // The three names share one function, which passes on the name so that ContractHook can choose
    // the list. The contracts are read when a value is first asked for, not when the hook is
    // registered.
    RegisterParameterHook(QStringLiteral("DVIDS"), contracts);
    RegisterParameterHook(QStringLiteral("DVISIDS"), contracts);
    RegisterParameterHook(QStringLiteral("DVSCIDS"), contracts);
    // The SQL form is fixed: 5 March 2024 becomes "03/05/2024". The other form is the text
    // Adminprefs makes for display. GetGlobalParams supplies the same values as parameter lines,
    // so a change of format has to be made in both places.
    RegisterParameterHook(QStringLiteral("WerkDatum"), [](const void*, const QString&, bool sqlForm) {
        const QDate date = Adminprefs::WerkDatum().date();
        return sqlForm ? date.toString(QStringLiteral("MM/dd/yyyy")) : Adminprefs::WerkdatumAsString();
    });
    RegisterParameterHook(QStringLiteral("VoorkeurInstelling"),
                          [](const void*, const QString&, bool) { return QString::number(Adminprefs::VoorkeurInstelling()); });
    // Dbchecks receives a plain pointer to a dataset this module owns, which is why the destructor
    // has to withdraw it.
    Dbchecks::SetCDSSchooljaar(FCDSSchooljaar.get());
}

TQumoAdminDataModule::~TQumoAdminDataModule()
{
    // The group facts need FreeGroupCache, which this call reaches. After a logout it runs a
    // second time without effect, as every pointer is then null already.
    FreeSessionLists();
    // The pointer is withdrawn only if it is still this module's own, so a dataset registered
    // later by another module stays in place. The members are destroyed after this body, so the
    // dataset still exists at this point.
    if (Dbchecks::CDSSchooljaar() == FCDSSchooljaar.get())
        Dbchecks::SetCDSSchooljaar(nullptr);
}

// --- the framework's operations

void TQumoAdminDataModule::StartSession(const QString& text)
{
    // The framework starts the session before the extra request goes out over the connection.
    TDMQumo::StartSession(text);
    const QStringList answer = GetConnection()->ServerInfoCall(cServerInfoDiscimus, QStringList{text});
    // The two answers have opposite defaults. A missing line gives an empty text, which is not "0"
    // and so leaves Discimus in use, but is not "1" either and so leaves the alternative location
    // off.
    FUseDiscimus = ValueOf(answer, QStringLiteral("Discimus")) != QLatin1String("0");
    FDiscimusEtio = ValueOf(answer, QStringLiteral("DiscimusUrlLocation")) == QLatin1String("1");
    // Clearing the flag is enough for the contracts, because CheckDVIDS empties and refills the
    // existing lists. The own pupils have no flag, so their object is dropped, and a pointer taken
    // from GetMijnLeerlingenInfo before this call must not be used afterwards.
    FDVIDSChecked = false;
    FAttitudesChecked = false;
    FMijnLeerlingenInfo.reset();
}

QString TQumoAdminDataModule::GetServerID() const
{
    return QString::fromLatin1(cServerID);
}

bool TQumoAdminDataModule::DoLogout()
{
    // The lists go before the framework's logout, so they are released even if that call throws.
    // Pointers to the own pupils that were handed out earlier end here.
    FreeSessionLists();
    TDMQumo::DoLogout();
    return true;
}

std::unique_ptr<TQumoDBParams> TQumoAdminDataModule::CreateQumoDBParams()
{
    // GetDBParams relies on this class: it casts the framework's record to TQumoadminDBParams and
    // throws when the cast fails.
    return std::make_unique<TQumoadminDBParams>();
}

void TQumoAdminDataModule::LoadDBParams()
{
    TDMQumo::LoadDBParams();
    GetOuderOmschrijvingen();
    TQumoClientDataSet& ds = *FCDSNewDBParams;
    // Closing first makes Open fetch the row again instead of keeping what an open dataset already
    // held. The other loading methods follow the same pattern.
    ds.Close();
    TDataSetCloser closer(ds);
    ds.Open();
    TQumoadminDBParams& params = GetDBParams();
    // Without an option row both readers get nullptr in place of a field, and the persona setting
    // is switched off. FieldByName is therefore called only when there is a row.
    params.GetSynchronisations(ds.IsEmpty() ? nullptr : ds.FieldByName(QStringLiteral("DBP_SYNCFLAG")));
    params.GetDBParamsOptions(ds.IsEmpty() ? nullptr : ds.FieldByName(QStringLiteral("DBP_OPTIONS")));
    params.SetPersonaActief(!ds.IsEmpty() && ds.FieldByName(QStringLiteral("DBP_PERSONAOMGEVING"))->AsInteger() != 0);
}

void TQumoAdminDataModule::GetMyQumoWebsites()
{
    TDMQumo::GetMyQumoWebsites();
    // The count is taken after the framework has loaded the websites. It overwrites whatever
    // SetEnableVelmoraSSO had set before.
    FEnableVelmoraSSO = CDSQumoWebsites()->RecordCount() > 0;
}

void TQumoAdminDataModule::GetGlobalParams(QStringList& params)
{
    TDMQumo::GetGlobalParams(params);
    const QDate date = Adminprefs::WerkDatum().date();
    SetParamLine(params, QStringLiteral("WerkDatum"), Adminprefs::WerkdatumAsString());
    // Queries read the date in one form, whatever the user's locale.
    SetParamLine(params, QStringLiteral("SQLWerkDatum"), date.toString(QStringLiteral("MM/dd/yyyy")));
    SetParamLine(params, QStringLiteral("VoorkeurInstelling"), QString::number(Adminprefs::VoorkeurInstelling()));
}

std::unique_ptr<TDataSet> TQumoAdminDataModule::GetDatasetForParam(const QString& param, TDataSet* owner)
{
    // Only the class of the parameter decides, compared without regard to case. All other classes
    // are left to the framework.
    if (GetParamClass(param).compare(QLatin1String("INST"), Qt::CaseInsensitive) != 0)
        return TDMQumo::GetDatasetForParam(param, owner);
    auto table = std::make_unique<TInstellingParamClientDataset>(GetConnection());
    table->FetchParams();
    table->SetParamType(param);
    // The code table follows the institution of the owner's row.
    auto* cds = dynamic_cast<TQumoClientDataSet*>(owner);
    // The link is optional. With no owner, an owner of another class, no master source, or no
    // source with "IS_ID" in the chain, the table is returned without a master and does not follow
    // an institution.
    if (cds && cds->MasterSource()) {
        if (TDataSource* source = TQumoDBForm::FindDataSourceInChain(cds->MasterSource(), QStringLiteral("IS_ID")))
            table->SetMasterdataSource(source, QStringLiteral("IS_ID"));
    }
    return table;
}

// --- operations

TQumoadminDBParams& TQumoAdminDataModule::GetDBParams()
{
    // The pointer form of the cast gives nullptr for a record of another class, which is turned
    // into an exception here, so callers can use the reference without a test.
    auto* params = dynamic_cast<TQumoadminDBParams*>(&GetQumoDBParams());
    if (!params)
        throw std::bad_cast();
    return *params;
}

// Info is both question and answer: the caller fills in AdmGroepCode and the other fields are
// written here. A cached group is answered without touching the dataset.
void TQumoAdminDataModule::GetAdmGroepInfo(TAdmgroepInfo& Info)
{
    if (!FAGInfo) {
        FAGInfo = std::make_unique<TIDList>();
        FAGInfo->SetSorted(true);
        FAGInfo->SetDuplicates(dupIgnore);
    }
    const int index = FAGInfo->IndexOf(Info.AdmGroepCode);
    if (index >= 0) {
        // The whole record is replaced, its code included. That code is equal to the one asked
        // for, since the entry was stored under it.
        Info = static_cast<TAdmgroepInfoCache*>(FAGInfo->GetObject(index))->Info();
        return;
    }
    TQumoClientDataSet& ds = *FCDSAdmGroepInfo;
    // The whole table is read once and stays open for the rest of the run.
    if (!ds.Active())
        ds.Open();
    // The table holds the code as six digits with leading zeros, so the number 420 is looked up as
    // "000420". A search for "420" would not match such a text.
    const QString code = QString::asprintf("%6.6d", Info.AdmGroepCode);
    if (!ds.Locate(QStringLiteral("AG_CODE"), QVariant(code))) {
        Info.hoofdstr = hsOnbekend;
        Info.Onderwijsvorm.clear();
        Info.OPleidingsVorm.clear();
        Info.SoortLeerjaar = 0;
        Info.studierichtingCode = 0;
        return;
    }
    const auto text = [&ds](const char* field) { return ds.FieldByName(QString::fromLatin1(field))->AsString(); };
    Info.hoofdstr = Admtypes::StringToHS(text("AG_HOOFDSTRUCTUUR"));
    Info.leerjaaringraad = FirstOr(text("AG_LJINGRAAD"));
    Info.leerjaar = FirstOr(text("AG_LEERJAAR"));
    Info.graad = FirstOr(text("AG_GRAAD"));
    // Blank or non-numeric text counts as 0, so an incomplete row does not raise a conversion
    // error.
    Info.ospopleiding = Sysutils::StrToIntDef(text("OO_CODE").trimmed(), 0);
    Info.Onderwijsvorm = text("AG_ONDERWIJSVORM").left(5);
    Info.OPleidingsVorm = text("AG_OPLEIDINGSVORM").left(2);
    const int soort = Sysutils::StrToIntDef(text("AG_SOORTLEERJAAR").trimmed(), 0);
    // Kinds 15 and 16 each set one flag, and the department "ALTER" sets the second one whatever
    // the kind. Kind 12 with department "alter" gives sense false and AltBeroepsOpl true.
    Info.sense = soort == 15;
    Info.AltBeroepsOpl = soort == 16 || text("AG_AFDELING").compare(QLatin1String("ALTER"), Qt::CaseInsensitive) == 0;
    Info.SoortLeerjaar = soort;
    Info.studierichtingCode = Sysutils::StrToIntDef(text("AG_STUDIERICHTING").trimmed(), 0);
    // Only a group that was found is stored. The new object belongs to the cache until
    // FreeGroupCache deletes it.
    FAGInfo->AddObject(Info.AdmGroepCode, new TAdmgroepInfoCache(Info));
}

TColor TQumoAdminDataModule::GetInstColor(int ISID)
{
    const TInstColor* entry = Iscolor::GetInstColorFromID(ISID);
    return entry ? entry->Color() : Adminprefs::clWindow;
}

bool TQumoAdminDataModule::SetInstColor(int ISID, TColor color)
{
    TInstColor* entry = Iscolor::GetInstColorFromID(ISID);
    if (!entry)
        return false;
    // The entry is shared, so later calls of GetInstColor for this institution give the new colour
    // until InitInstColorCodes builds the list again.
    entry->SetColor(color);
    return true;
}

int TQumoAdminDataModule::GetInstColorCount()
{
    return Iscolor::InstellingColorList().Count();
}

TInstColor* TQumoAdminDataModule::GetInstColorObj(int index)
{
    TStringList& list = Iscolor::InstellingColorList();
    if (index < 0 || index >= list.Count())
        return nullptr;
    // The index is a position in the list, not an institution id; GetInstColor is the way in by
    // id.
    return static_cast<TInstColor*>(list.Objects(index));
}

void TQumoAdminDataModule::InitInstColorCodes()
{
    // The old entries go first, as the loop below only adds and a second load would otherwise
    // double them. If opening fails, the list stays empty.
    Iscolor::ClearColorCodes();
    TQumoClientDataSet& ds = *FCDSColorCodes;
    ds.Close();
    TDataSetCloser closer(ds);
    ds.Open();
    TField* id = ds.FieldByName(QStringLiteral("IS_ID"));
    TField* code = ds.FieldByName(QStringLiteral("IS_CODE"));
    TField* name = ds.FieldByName(QStringLiteral("IS_NAAMGEBRUIKER"));
    TField* color = ds.FieldByName(QStringLiteral("IS_KLEUR"));
    for (ds.First(); !ds.Eof(); ds.Next()) {
        auto* entry = new TInstColor(id->AsInteger(), code->AsString(), name->AsString(), color->AsInteger());
        Iscolor::InstellingColorList().AddObject(QString::number(entry->ID()), entry);
        // The row with id 0 or code "?" also sets the colour for unknown institutions. If several
        // rows qualify, the last one read decides.
        if (entry->ID() == 0 || code->AsString().trimmed() == QLatin1String("?"))
            Iscolor::UnknownInstellingColor() = color->AsInteger();
    }
}

void TQumoAdminDataModule::CheckAttitudes()
{
    if (FAttitudesChecked)
        return;
    TQumoParamClientDataset& ds = *FCDSAttQ;
    ds.Close();
    {
        TDataSetCloser closer(ds);
        ds.Open();
        TField* code = ds.FieldByName(QStringLiteral("P_CODE"));
        TField* text = ds.FieldByName(QStringLiteral("P_OMSCHRIJVING"));
        for (ds.First(); !ds.Eof(); ds.Next()) {
            // The first character of the code is skipped and the rest read as a number: "X2" sets
            // score 2. "X" alone gives -1 and "X7" gives 7, and both are passed over because only
            // 0 to 3 are accepted.
            const int n = Sysutils::StrToIntDef(code->AsString().mid(1), -1);
            if (n >= 0 && n <= 3)
                TRapportUtils::SetAttitudeQuotering(n, text->AsString());
        }
    }
    // The flag is set only after the whole table was read, so an error leaves it false and the
    // next call tries again.
    FAttitudesChecked = true;
}

void TQumoAdminDataModule::GetDienstverbandInfo(TIDList& List, TDienstVerbandInfo Info)
{
    // This call guarantees that the three lists exist, so the dereferences below are valid.
    CheckDVIDS();
    switch (Info) {
    case dviDienstVerband:
        List.Assign(*FDVIDS);
        break;
    case dviSchool:
        List.Assign(*FDVSCIDS);
        break;
    case dviInstelling:
        List.Assign(*FDVISIDS);
        break;
    }
}

int TQumoAdminDataModule::GetmijnpersoneelID()
{
    CheckDVIDS();
    return FMijnPersoneelID;
}

TMijnleerlingenInfo* TQumoAdminDataModule::GetMijnLeerlingenInfo()
{
    if (!FMijnLeerlingenInfo)
        RefreshMijnLeerlingenInfo();
    return FMijnLeerlingenInfo.get();
}

TMijnleerlingenInfo* TQumoAdminDataModule::RefreshMijnLeerlingenInfo()
{
    // An existing object is refilled rather than replaced, so a pointer a screen already holds
    // stays valid through a refresh.
    if (!FMijnLeerlingenInfo)
        FMijnLeerlingenInfo = std::make_unique<TMijnleerlingenInfo>();
    TQumoClientDataSet& ds = *FCDSMijnLeerlingenInfo;
    ds.Close();
    TDataSetCloser closer(ds);
    ds.ParamByName(QStringLiteral("U_ID"))->SetValue(GetUserID());
    ds.Open();
    FMijnLeerlingenInfo->LoadFromDataset(&ds);
    return FMijnLeerlingenInfo.get();
}

TLVSRollen* TQumoAdminDataModule::GetLVSRollen()
{
    if (!FLVSRollen) {
        // The roles are loaded into a local object and moved to the member only when that
        // succeeded. After an error the member is still null and the next call reads again.
        // GetIBanData works the same way.
        auto rollen = std::make_unique<TLVSRollen>();
        TQumoClientDataSet& ds = *FCDSLVSRollen;
        ds.Close();
        TDataSetCloser closer(ds);
        ds.Open();
        ds.First();
        rollen->LoadFromDataset(&ds);
        FLVSRollen = std::move(rollen);
    }
    return FLVSRollen.get();
}

int TQumoAdminDataModule::GetAlleRollen()
{
    return GetMijnLeerlingenInfo()->AlleRollen();
}

int TQumoAdminDataModule::GetMaxLVSUserNiveau()
{
    const int mask = GetAlleRollen();
    const TLVSRollen* rollen = GetLVSRollen();
    int result = 0;
    // Role n is bit n + 1 of the mask; an int holds bits up to 30.
    for (int n = 0; n < rollen->Count() && n + 1 < 31; ++n) {
        // With mask 6, bits 1 and 2 are set, which stand for roles 0 and 1; if their levels are 2
        // and 5 the result is 5. Bit 0 belongs to no role.
        if (mask & (1 << (n + 1)))
            result = std::max(result, rollen->GetR(n)->SecurityLevel());
    }
    return result;
}

TIBANData* TQumoAdminDataModule::GetIBanData()
{
    if (!FIBanData) {
        auto data = std::make_unique<TIBANData>();
        TQumoClientDataSet& ds = *FCDSIBanData;
        ds.Close();
        TDataSetCloser closer(ds);
        ds.Open();
        data->LoadFromDataSet(&ds);
        FIBanData = std::move(data);
    }
    return FIBanData.get();
}

TStudiebewijsControleData* TQumoAdminDataModule::GetStudiebewijsControleData()
{
    if (!FStudiebewijsControleData) {
        // The groups that award certificates on the work date.
        FCDSAGSOOff->ParamByName(QStringLiteral("GeldigheidsDatum"))->SetValue(Adminprefs::WerkDatum().date());
        // The control data is made once and works on this module's datasets. The date has to be
        // set before, because the dataset that needs it is handed over here.
        FStudiebewijsControleData = TStudiebewijsControleData::MyCreate(
            this, true, FCDSOffStudieBewijzen.get(), FCDSAGSOOff.get(), FCDSSBCombinatie.get(),
            FCDSSBCombinatieDetail.get(), FCDSAlleAttesten.get(), FCDSKGGR.get(), FCDSKGLG.get(), FCDSONDV.get(),
            FCDSFINA.get());
    }
    return FStudiebewijsControleData;
}

QString TQumoAdminDataModule::GetVaderCaption()
{
    // An empty caption means not read yet. One load fills both captions, and its fallback texts
    // keep them from being empty afterwards.
    if (FVaderCaption.isEmpty())
        GetOuderOmschrijvingen();
    return FVaderCaption;
}

QString TQumoAdminDataModule::GetMoederCaption()
{
    if (FMoederCaption.isEmpty())
        GetOuderOmschrijvingen();
    return FMoederCaption;
}

bool TQumoAdminDataModule::AllowLeerlingEdit(const TField* FISID)
{
    // No field counts as institution 0, and so does a field without a value, so such a pupil may
    // be edited. AllowPersoneelEdit tests for null instead and sends a real 0 on to the list.
    const int institution = FISID ? FISID->AsInteger() : 0;
    if (IsBeheerder() || institution == 0 || !GetDBParams().LeerlingBewerkAlleenEigenScholen())
        return true;
    // The value lifts the restriction only when it is present and exactly "0". A user without the
    // value goes on to the list of institutions.
    if (HasSessionValue(QStringLiteral("LLBAES")) && GetSessionValue(QStringLiteral("LLBAES")) == QLatin1String("0"))
        return true;
    // The list is built only when the cheaper tests have not decided, and later calls in the
    // session reuse it.
    if (!FLLISIDS)
        FLLISIDS = BuildEditList(GetDBParams().LeerlingExtraScholenFilter());
    return FLLISIDS->IndexOf(institution) >= 0;
}

bool TQumoAdminDataModule::AllowPersoneelEdit(const TField* FISID)
{
    // Null is tested on the field itself, so only a staff member without an institution is exempt,
    // not one with id 0.
    if (IsBeheerder() || !FISID || FISID->IsNull() || !GetDBParams().PersoneelBewerkAlleenEigenScholen())
        return true;
    if (HasSessionValue(QStringLiteral("PSBAES")) && GetSessionValue(QStringLiteral("PSBAES")) == QLatin1String("0"))
        return true;
    if (!FPSISIDS)
        FPSISIDS = BuildEditList(GetDBParams().PersoneelExtraScholenFilter());
    return FPSISIDS->IndexOf(FISID->AsInteger()) >= 0;
}

TStringList& TQumoAdminDataModule::InstColorList()
{
    return Iscolor::InstellingColorList();
}

// --- private

void TQumoAdminDataModule::CheckDVIDS()
{
    if (FDVIDSChecked)
        return;
    // Lists left from an earlier read are kept and refilled; only missing ones, as after a logout,
    // are made.
    for (auto* list : {&FDVIDS, &FDVSCIDS, &FDVISIDS}) {
        if (!*list)
            *list = std::make_unique<TIDList>();
    }
    TQumoClientDataSet& ds = *FCDSDVIDS;
    ds.Close();
    {
        TDataSetCloser closer(ds);
        ds.ParamByName(QStringLiteral("U_ID"))->SetValue(GetUserID());
        ds.Open();
        FDVIDS->Clear();
        FDVSCIDS->Clear();
        FDVISIDS->Clear();
        // Set before the loop, so a user without contracts ends with -1. Otherwise each row
        // overwrites the id and the last one stands.
        FMijnPersoneelID = -1;
        TField* dv = ds.FieldByName(QStringLiteral("DV_ID"));
        TField* school = ds.FieldByName(QStringLiteral("DV_SCHOOL_FK"));
        TField* institution = ds.FieldByName(QStringLiteral("IS_ID"));
        TField* staff = ds.FieldByName(QStringLiteral("PS_ID"));
        for (ds.First(); !ds.Eof(); ds.Next()) {
            FMijnPersoneelID = staff->AsInteger();
            FDVIDS->Add(dv->AsInteger());
            FDVSCIDS->Add(school->AsInteger());
            // A contract without an institution still counts in the other two lists. Adding it
            // here would put id 0 among the user's institutions, and the edit rules use this list.
            if (!institution->IsNull())
                FDVISIDS->Add(institution->AsInteger());
        }
    }
    // Set last, so a failed read is repeated by the next caller instead of leaving half-filled
    // lists in use.
    FDVIDSChecked = true;
}

void TQumoAdminDataModule::GetOuderOmschrijvingen()
{
    TQumoClientDataSet& ds = *FCDSLLOO;
    ds.Close();
    TDataSetCloser closer(ds);
    ds.ParamByName(QStringLiteral("P_TYPE"))->SetValue(QStringLiteral("LLOO"));
    ds.Open();
    // The fallback serves both a missing row and a row with an empty text.
    const auto caption = [&ds](const QString& code, const QString& fallback) {
        if (!ds.Locate(QStringLiteral("P_CODE"), QVariant(code)))
            return fallback;
        const QString text = ds.FieldByName(QStringLiteral("P_OMSCHRIJVING"))->AsString();
        return text.isEmpty() ? fallback : text;
    };
    FVaderCaption = caption(QStringLiteral("VADERVELD"), QStringLiteral("Vader"));
    FMoederCaption = caption(QStringLiteral("MOEDERVELD"), QStringLiteral("Moeder"));

    struct TParentField
    {
        const char* Format;
        const char* Vader;
        const char* Moeder;
    };
    // Each row pairs one caption pattern with the father's and the mother's column. With the
    // caption "Vader", "%1 Naam" names LL_VADERNAAM "Vader Naam". A new pair of parent columns
    // needs only a row here.
    static const TParentField fields[] = {
        {"%1 Naam", "LL_VADERNAAM", "LL_MOEDERNAAM"},
        {"%1 Voornaam", "LL_VADERVOORNAAM", "LL_MOEDERVOORNAAM"},
        {"%1 Beroep", "LL_VADERBEROEP_FKP", "LL_MOEDERBEROEP_FKP"},
        {"%1 Burgerlijkestaat", "LL_VADERBURGERLIJKESTAAT_FKP", "LL_MOEDERBURGERLIJKESTAAT_FKP"},
        {"%1 GSM", "LL_VADERGSM", "LL_MOEDERGSM"},
        {"%1 Email", "LL_VADEREMAIL", "LL_MOEDEREMAIL"},
        {"%1 Nationaliteit", "LL_VADERNATIONALITEIT_FK", "LL_MOEDERNATIONALITEIT_FK"},
        {"%1 Opleiding", "LL_VADEROPLEIDING_FKP", "LL_MOEDEROPLEIDING_FKP"},
        {"%1 Overleden", "LL_VADEROVERLEDEN", "LL_MOEDEROVERLEDEN"},
        {"%1 Rijksregisternummer", "LL_RIJKSREGISTERNRVADER", "LL_RIJKSREGISTERNRMOEDER"},
    };
    for (const TParentField& f : fields) {
        const QString format = QString::fromLatin1(f.Format);
        SetFieldDisplayName(LeerlingTabel, QString::fromLatin1(f.Vader), format.arg(FVaderCaption));
        SetFieldDisplayName(LeerlingTabel, QString::fromLatin1(f.Moeder), format.arg(FMoederCaption));
    }
    // This call takes the father's caption first, the next one the mother's.
    Qumorecipients::SetLeerlingGezinRecipientCaptions(FVaderCaption, FMoederCaption);
    Admflags::SetLLFlagCaptions(FMoederCaption, FVaderCaption);
}

QString TQumoAdminDataModule::ContractHook(const QString& name)
{
    // The contracts are read before the name is compared. A name other than the three gives an
    // empty text.
    CheckDVIDS();
    if (name.compare(QLatin1String("DVIDS"), Qt::CaseInsensitive) == 0)
        return FDVIDS->GetAsString();
    if (name.compare(QLatin1String("DVISIDS"), Qt::CaseInsensitive) == 0)
        return FDVISIDS->GetAsString();
    if (name.compare(QLatin1String("DVSCIDS"), Qt::CaseInsensitive) == 0)
        return FDVSCIDS->GetAsString();
    return {};
}

// Joins two sources: ids 12 and 15 in the user's value and contracts at 15 and 20 allow 12, 15 and
// 20. An id present in both does no harm, since the callers only ask whether it is found.
std::unique_ptr<TIDList> TQumoAdminDataModule::BuildEditList(const QString& valueName)
{
    auto list = std::make_unique<TIDList>();
    list->SetSorted(true);
    try {
        list->SetAsString(GetSessionValue(valueName));
    } catch (const EConvertError&) {
        // A value that is no id list adds no institution.
        list->Clear();
    }
    TIDList contracts;
    GetDienstverbandInfo(contracts, dviInstelling);
    for (int i = 0; i < contracts.Count(); ++i)
        list->Add(contracts.GetID(i));
    return list;
}

void TQumoAdminDataModule::FreeSessionLists()
{
    // The flag and the lists have to be cleared together. If it stayed true, CheckDVIDS would
    // return at once and its callers would dereference null lists.
    FDVIDSChecked = false;
    FAttitudesChecked = false;
    FMijnPersoneelID = -1;
    FPSISIDS.reset();
    FLLISIDS.reset();
    FDVIDS.reset();
    FDVSCIDS.reset();
    FDVISIDS.reset();
    FMijnLeerlingenInfo.reset();
    FreeGroupCache(FAGInfo);
}

std::unique_ptr<TQumoParamClientDataset> TQumoAdminDataModule::NewCodeTable(const QString& type,
                                                                            const QString& name) const
{
    // The type is fixed at construction, so CheckAttitudes can open its table without setting a
    // parameter, whereas GetOuderOmschrijvingen has to give FCDSLLOO its type on every load.
    auto ds = std::make_unique<TQumoParamClientDataset>(type, GivenConnection());
    ds->SetName(name);
    return ds;
}
