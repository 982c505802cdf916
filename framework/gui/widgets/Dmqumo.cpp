/*
 * Holds what a session knows of its user and database, and answers the forms' questions about it.
 * StartSession loads the profile rows, folds them into a map of rights, reads the session values
 * and the data dictionary, and then installs the resolver through which forms ask for their
 * rights; DoLogout removes the resolver and empties the rights and values. Database options take a
 * separate path: LoadDBParams refills the object behind GetQumoDBParams and is not part of
 * StartSession. The module registers itself in process-wide places that capture its address, so
 * the destructor has to withdraw it from them.
 */
#include "widgets/Dmqumo.h"

#include "db/Datadictionary.h"
#include "comn/Mgrapp.h"
#include "comn/Qumodbparams.h"
#include "comn/Qumoutils.h"
#include "db/Appserver.h"
#include "db/Connection.h"
#include "db/Datasetcloser.h"
#include "db/Qumoclientdataset.h"
#include "net/Qumoauthcomn.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumoform.h"

#include <QDir>
#include <QPointer>
#include <QStandardPaths>

namespace {

constexpr auto cProfileRightsProvider = "DSPMijnProfielRechten";
constexpr auto cWebsitesProvider = "DSPSelectMijnQumoWebsites";
constexpr auto cValuesProvider = "DSPMijnWaarden";
constexpr auto cDictionaryProvider = "DSPDataDictionary";
constexpr auto cParamProvider = "ParmDropDown";
constexpr auto cDBParamType = "DBPAR";
constexpr auto cOptionRowProvider = "DSPNEWDBParams";

// Returns a reference to the pointer, so that the constructor and destructor can assign it; it is
// null before a module exists and after the current one is destroyed.
TDMQumo*& Current()
{
    static TDMQumo* current = nullptr;
    return current;
}

} // namespace

TDMQumo* DMQumo()
{
    return Current();
}

TDMQumo::TDMQumo(std::shared_ptr<TCustomQumoConnection> connection, QObject* parent)
    : QObject(parent)
    , FConnection(std::move(connection))
{
    FCDSQumoWebsites = NewDataSet(QString(), QStringLiteral("CDSQumoWebsites"));
    FCDSProfileRights = NewDataSet(QString::fromLatin1(cProfileRightsProvider), QStringLiteral("CDSProfileRights"));
    // The order of the index "IProfileID": per profile, per key.
    FCDSProfileRights->SetIndexFieldNames(QStringLiteral("PR_PROFIELID;PR_SLEUTEL"));
    // The module built last becomes the current one and takes over the handler for global
    // parameters.
    Current() = this;
    TQumoForm::SetGlobalParamsHandler([this](QStringList& params) { GetGlobalParams(params); });
}

TDMQumo::~TDMQumo()
{
    RemoveRights();
    for (const QString& name : std::as_const(FHooks))
        Parameterhooks::UnRegisterParameterHook(name);
    // A newer module may have taken over the pointer and the handler; destroying the older one
    // must then leave both alone.
    if (Current() == this) {
        Current() = nullptr;
        TQumoForm::SetGlobalParamsHandler({});
    }
}

// --- connection and user

std::shared_ptr<TCustomQumoConnection> TDMQumo::GetConnection() const
{
    return FConnection ? FConnection : Connection::RequireDefault();
}

void TDMQumo::SetConnection(std::shared_ptr<TCustomQumoConnection> connection)
{
    FConnection = std::move(connection);
    // Both datasets may hold rows of the former connection, so they are closed before they get the
    // new one. The rights map and session values stay as they are until StartSession or DoLogout.
    for (TQumoClientDataSet* ds : {FCDSQumoWebsites.get(), FCDSProfileRights.get()}) {
        ds->Close();
        ds->SetConnection(FConnection);
    }
}

// Gives -1 without a connection or a login; that same -1 then goes into the parameters U_ID and
// GebruikerID.
int TDMQumo::GetUserID() const
{
    const auto connection = FConnection ? FConnection : Connection::Default();
    return connection && connection->LoggedIn() ? connection->UserID() : -1;
}

QString TDMQumo::GetUserName() const
{
    const auto connection = FConnection ? FConnection : Connection::Default();
    return connection && connection->LoggedIn() ? connection->UserName() : QString();
}

bool TDMQumo::IsBeheerder() const
{
    const auto connection = FConnection ? FConnection : Connection::Default();
    return connection && connection->LoggedIn() && connection->IsAdministrator();
}

QString TDMQumo::DatabaseName() const
{
    if (!FDatabaseName.isEmpty())
        return FDatabaseName;
    const auto connection = FConnection ? FConnection : Connection::Default();
    if (!connection || !connection->Connected())
        return {};
    // An empty list gives an empty name, as value(0) returns a default instead of failing.
    return connection->Server().GetDatabaseNames().value(0);
}

// --- the session

void TDMQumo::StartSession(const QString& text)
{
    FSessionText = text;
    LoadUserProfiles();
    // Needs the rows LoadUserProfiles has just opened; on a closed dataset it leaves the map
    // empty.
    ReadRights();
    ReadSessionValues();
    ReadDataDictionary();
    // Reached only when all reads succeeded: an exception in one of them skips both this mark and
    // the installing of the resolver.
    FSessionActive = true;
    InstallRights();
}

QString TDMQumo::GetServerID() const
{
    return Mgrapp::ApplicationManager().ServerName();
}

bool TDMQumo::DoLogout()
{
    // The resolver goes first, so that no form asks for rights from a map that is being emptied.
    RemoveRights();
    FRights.clear();
    FSessionValues.clear();
    FCDSProfileRights->Close();
    FCDSQumoWebsites->Close();
    FSessionActive = false;
    return true;
}

std::unique_ptr<TQumoDBParams> TDMQumo::CreateQumoDBParams()
{
    return std::make_unique<TQumoDBParams>();
}

void TDMQumo::LoadDBParams()
{
    TQumoDBParams& params = GetQumoDBParams();
    // Read past the process's cache of code tables: the rows may have
    // changed since another session read them.
    const auto rows = NewDataSet(QString::fromLatin1(cParamProvider), QStringLiteral("CDSDBParamRows"));
    rows->ParamByName(QStringLiteral("P_TYPE"))->SetValue(QString::fromLatin1(cDBParamType));
    rows->Open();
    TDataSetCloser closer(*rows);
    // The reset waits until the rows are open, so a failure to open them leaves the earlier
    // options in place.
    params.Reset();
    TField* code = rows->FieldByName(QStringLiteral("P_CODE"));
    TField* value = rows->FieldByName(QStringLiteral("P_OMSCHRIJVING"));
    TField* extra = rows->FieldByName(QStringLiteral("P_EXTRA"));
    for (rows->First(); !rows->Eof(); rows->Next())
        params.DoParam(code->AsString(), value->IsNull() ? QVariant() : value->Value(), extra->AsString());

    // The password rules of the database's option row, under their column
    // names (TQumoPasswordOptions::FromParams reads them).
    const auto optionRow = NewDataSet(QString::fromLatin1(cOptionRowProvider), QStringLiteral("CDSDBPasswordOptions"));
    optionRow->Open();
    TDataSetCloser optionCloser(*optionRow);
    // A missing row, a missing column or a null value passes nothing on, so what the reset and the
    // rows above left stays in force.
    if (!optionRow->IsEmpty())
        for (const char* column : {TQumoPasswordOptions::MinLengthCode, TQumoPasswordOptions::CharKindsCode,
                                   TQumoPasswordOptions::ValidMonthsCode})
            if (TField* field = optionRow->FindField(QString::fromLatin1(column)); field && !field->IsNull())
                params.DoParam(QString::fromLatin1(column), field->AsInteger(), QString());
}

void TDMQumo::GetMyQumoWebsites()
{
    TQumoClientDataSet& ds = *FCDSQumoWebsites;
    // Closing first makes each call read again, for the user who is logged in now.
    ds.Close();
    // A provider set beforehand is kept; the standard one is filled in only when there is none.
    if (ds.ProvName().isEmpty())
        ds.SetProvName(QString::fromLatin1(cWebsitesProvider));
    if (TParam* user = ds.FindParam(QStringLiteral("U_ID")))
        user->SetValue(GetUserID());
    ds.Open();
}

void TDMQumo::GetGlobalParams(QStringList& params)
{
    SetParamLine(params, QStringLiteral("Gebruiker"), GetUserName());
    SetParamLine(params, QStringLiteral("GebruikerID"), QString::number(GetUserID()));
    SetParamLine(params, QStringLiteral("Databank"), DatabaseName());
}

std::unique_ptr<TDataSet> TDMQumo::GetDatasetForParam(const QString& param, TDataSet*)
{
    // The class comes from the data dictionary, so ReadDataDictionary must have run for its "P"
    // rows to count here. A null result means that this module has no dataset for the parameter.
    if (GetParamClass(param).compare(QLatin1String("PARM"), Qt::CaseInsensitive) != 0)
        return nullptr;
    auto table = std::make_unique<TQumoParamClientDataset>(param, FConnection);
    return table;
}

int TDMQumo::GetRights(const QString& rightsKey) const
{
    // Administrators get all rights without a look in the map, so they need no profile rows.
    if (IsBeheerder())
        return TQumoDBForm::RightsAll;
    // The key is trimmed and put in upper case just as in ReadRights, otherwise lookups would
    // miss. An unknown key gives 0, no rights.
    return FRights.value(rightsKey.trimmed().toUpper(), 0);
}

void TDMQumo::ReadRights()
{
    FRights.clear();
    TQumoClientDataSet& ds = *FCDSProfileRights;
    if (!ds.Active())
        return;
    TField* key = ds.FieldByName(QStringLiteral("PR_SLEUTEL"));
    TField* rights = ds.FieldByName(QStringLiteral("PR_RECHTEN"));
    for (ds.First(); !ds.Eof(); ds.Next()) {
        const QString name = key->AsString().trimmed().toUpper();
        // Rows with the same key add up over the user's profiles: if bits 1 and 4 both belong to
        // RightsAll, a row with 1 and a row with 4 give 5. Bits outside RightsAll are dropped.
        FRights[name] |= rights->AsInteger() & TQumoDBForm::RightsAll;
    }
    ds.First();
}

void TDMQumo::LoadUserProfiles()
{
    FCDSProfileRights->Close();
    FCDSProfileRights->Open();
}

QString TDMQumo::CLientType() const
{
    return Mgrapp::ApplicationManager().ApplicationKey();
}

void TDMQumo::DoLoginEvents()
{
    std::exception_ptr first;
    // The loop runs over a copy, so an event may call AddLoginEvent without disturbing it; the
    // added event runs from the next call on.
    const auto events = FLoginEvents;
    for (const auto& event : events) {
        try {
            event(*this);
        } catch (...) {
            // A failing event does not keep the later ones from running. The first exception is
            // thrown again at the end, and further ones are dropped.
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

void TDMQumo::AddLoginEvent(std::function<void(TDMQumo&)> event)
{
    // An empty function is refused here because calling it later would throw.
    if (event)
        FLoginEvents.append(std::move(event));
}

// --- options, values, dictionary

TQumoDBParams& TDMQumo::GetQumoDBParams()
{
    // Made at the first request; LoadDBParams refills this same object instead of replacing it.
    if (!FDBParams)
        FDBParams = CreateQumoDBParams();
    return *FDBParams;
}

// Tells a value that is present but empty from one that is absent, which GetSessionValue both
// returns as an empty string.
bool TDMQumo::HasSessionValue(const QString& name) const
{
    const QString prefix = name + QLatin1Char('=');
    for (const QString& line : FSessionValues) {
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString TDMQumo::GetSessionValue(const QString& name) const
{
    // The equals sign belongs to the prefix, so "AB" does not match the line "ABC=1". Only the
    // first sign separates: "AB=x=y" gives "x=y". With duplicate names the first line wins.
    const QString prefix = name + QLatin1Char('=');
    for (const QString& line : FSessionValues) {
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return line.mid(prefix.size());
    }
    return {};
}

void TDMQumo::SetFieldDisplayName(const QString& table, const QString& field, const QString& caption)
{
    Datadictionary::SetFieldDisplayName(table, field, caption);
}

QString TDMQumo::GetParamClass(const QString& param) const
{
    return Datadictionary::GetParamClass(param);
}

void TDMQumo::RegisterParameterHook(const QString& name, Parameterhooks::TParameterHook hook)
{
    Parameterhooks::RegisterParameterHook(name, std::move(hook));
    // Each name is kept once, whatever its case, for the destructor to unregister.
    if (!FHooks.contains(name, Qt::CaseInsensitive))
        FHooks << name;
}

QString TDMQumo::LocalDataFolder()
{
    QString folder = qEnvironmentVariable("QUMO_DATA_DIR");
    if (folder.isEmpty())
        folder = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("qumo"));
    // cleanPath drops a trailing slash except on the root, so the slash is added back only where
    // it is missing: "/tmp/q//" becomes "/tmp/q/" and "/" stays "/".
    folder = QDir::cleanPath(folder);
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// Replaces the first line with this name in place, or appends one, so that repeated calls on the
// same list do not pile up duplicates.
void TDMQumo::SetParamLine(QStringList& params, const QString& name, const QString& value)
{
    const QString prefix = name + QLatin1Char('=');
    for (QString& line : params) {
        if (line.startsWith(prefix, Qt::CaseInsensitive)) {
            line = prefix + value;
            return;
        }
    }
    params << prefix + value;
}

std::unique_ptr<TQumoClientDataSet> TDMQumo::NewDataSet(const QString& provider, const QString& name) const
{
    auto ds = std::make_unique<TQumoClientDataSet>(provider, FConnection);
    ds->SetName(name);
    return ds;
}

// --- private

void TDMQumo::ReadSessionValues()
{
    FSessionValues.clear();
    const auto ds = NewDataSet(QString::fromLatin1(cValuesProvider), QStringLiteral("CDSSessieWaarden"));
    ds->Open();
    TDataSetCloser closer(*ds);
    TField* name = ds->FieldByName(QStringLiteral("GW_NAAM"));
    TField* value = ds->FieldByName(QStringLiteral("GW_WAARDE"));
    for (ds->First(); !ds->Eof(); ds->Next())
        FSessionValues << name->AsString() + QLatin1Char('=') + value->AsString();
}

void TDMQumo::ReadDataDictionary()
{
    const auto ds = NewDataSet(QString::fromLatin1(cDictionaryProvider), QStringLiteral("CDSDataDictionary"));
    ds->Open();
    TDataSetCloser closer(*ds);
    // Cleared only after the open succeeded, so a failed read keeps the former entries.
    Datadictionary::Clear();
    TField* kind = ds->FieldByName(QStringLiteral("DD_SOORT"));
    TField* table = ds->FieldByName(QStringLiteral("DD_TABEL"));
    TField* name = ds->FieldByName(QStringLiteral("DD_NAAM"));
    TField* value = ds->FieldByName(QStringLiteral("DD_WAARDE"));
    for (ds->First(); !ds->Eof(); ds->Next()) {
        // The kind decides which columns count: "P" rows ignore DD_TABEL, while the others use
        // table and name together. Unknown kinds are skipped.
        const QString what = kind->AsString().toUpper();
        if (what == QLatin1String("V"))
            Datadictionary::SetFieldDisplayName(table->AsString(), name->AsString(), value->AsString());
        else if (what == QLatin1String("P"))
            Datadictionary::SetParamClass(name->AsString(), value->AsString());
        else if (what == QLatin1String("T"))
            Datadictionary::SetFieldParamType(table->AsString(), name->AsString(), value->AsString());
        else if (what == QLatin1String("C")) {
            // Text that is not a whole number is passed over, so that it is not stored as 0: " 3 "
            // gives 3, while "x" sets nothing.
            bool number = false;
            const int contents = value->AsString().trimmed().toInt(&number);
            if (number)
                Datadictionary::SetFieldContentsType(table->AsString(), name->AsString(), contents);
        }
    }
}

void TDMQumo::InstallRights()
{
    // The resolver serves the forms in general and captures this module, so it must be gone before
    // the module is destroyed.
    TQumoDBForm::SetRightsResolver([this](const TQumoDBForm& form) { return GetRights(form.RightsKey()); });
    FRightsInstalled = true;
}

void TDMQumo::RemoveRights()
{
    // The flag makes a repeated call harmless, as when the destructor follows DoLogout.
    if (!FRightsInstalled)
        return;
    TQumoDBForm::SetRightsResolver({});
    FRightsInstalled = false;
}

void TDMQumo::WatchSessionExpiry(IQumoAppServer& server)
{
    // The report may come from a worker thread and while the server is
    // busy with the call: the event follows through the event loop.
    server.SetSessionExpiredHandler([module = QPointer<TDMQumo>(this)] {
        // The server may keep the handler longer than the module lives; the QPointer turns null
        // once the module is destroyed, and the report is then dropped.
        if (module)
            QMetaObject::invokeMethod(module.data(), [module] {
                if (module)
                    module->DoSessionExpired();
            }, Qt::QueuedConnection);
    });
}

void TDMQumo::DoSessionExpired()
{
    // The handler is optional; without one the report has no effect here.
    if (OnSessionExpired)
        OnSessionExpired();
}

void TDMQumo::CancelFormulierUpdate()
{
    FFormulierUpdateBusy = false;
}
