/*
 * Drives the import of the official tables: it finds out which tables have a newer publication
 * than the stored one and runs their importers. PrepareImport gives each registered row its
 * publication date and links from the downloaded list and its stored version from the database,
 * then marks the rows to import. ExecuteImport adds dependencies and companions to that choice,
 * runs the marked rows and records a version after each success. Both phases share the rows in
 * FRegisteredImporters, so a choice made with SetDoImport belongs between the two: PrepareImport
 * overwrites it.
 */
#include "exchange/offtables/Offtabellenimporter.h"

#include "comn/Cliconf.h"
#include "db/Csvdataset.h"
#include "db/Db.h"
#include "exchange/deptapi/Depberoepskwalificaties.h"
#include "exchange/deptapi/Depstructuuronderdelen.h"
#include "exchange/offtables/Offtabelregister.h"
#include "net/Restclient.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "rtl/Textutils.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// The API tables: their "publication" is today once they were imported.
bool IsDailyApiTable(const QString& tableName)
{
    static const char* const names[] = {"scholen", "AG", "Beroepskwalificaties", "Beroepskwalificatie Details",
                                        "StructuuronderdeelGroep"};
    for (const char* name : names) {
        if (tableName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Turns a field value into a QDateTime whatever the field's type. Null gives an invalid date,
// which IsNieuwer reads as never imported; a pure date gets midnight, and types other than date
// and date-time go through AsDateTime.
QDateTime FieldDateTime(const TField* field)
{
    const QVariant v = field->Value();
    if (v.isNull() || !v.isValid())
        return QDateTime();
    if (field->DataType() == TFieldType::ftDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    if (field->DataType() == TFieldType::ftDateTime)
        return v.toDateTime();
    return Sysutils::DateTimeToQDateTime(field->AsDateTime());
}

// Removes its file when it goes out of scope, so the downloaded list disappears after an exception
// too. An empty name or a file that was never created is skipped.
struct TTempFile
{
    QString Name;
    ~TTempFile()
    {
        if (!Name.isEmpty() && QFile::exists(Name))
            QFile::remove(Name);
    }
};

} // namespace

ECsvDownload::~ECsvDownload() = default;

// --- settings -------------------------------------------------------------------------

QString TOffTabellenSettings::Section()
{
    return QStringLiteral("OfficieleTabellen");
}

QString TOffTabellenSettings::BaseURLIdent()
{
    return QStringLiteral("BasisAdres");
}

QString TOffTabellenSettings::LinksPath()
{
    return QStringLiteral("/documenten/bestanden/links_meest_recent.txt");
}

TOffTabellenSettings TOffTabellenSettings::Load(TCustomIniFile& ini)
{
    TOffTabellenSettings settings;
    settings.BaseURL = ini.ReadString(Section(), BaseURLIdent(), QString()).trimmed();
    return settings;
}

TOffTabellenSettings TOffTabellenSettings::Load()
{
    try {
        const std::unique_ptr<TMemIniFile> ini = Cliconf::CreateIniFile(QString(), false);
        return Load(*ini);
    } catch (const EQumoError&) {
        // No settings file yet: the import then stops naming the setting.
        return TOffTabellenSettings();
    }
}

// --- TRegisteredImporter ------------------------------------------------------------

TRegisteredImporter::TRegisteredImporter(TTableImporterClass aClass)
    : FTableImporterClass(aClass)
{
}

void TRegisteredImporter::AddDependencyImporter(TTableImporterClass ATableImporterClass)
{
    if (!FDependsOnImporters.contains(ATableImporterClass))
        FDependsOnImporters << ATableImporterClass;
}

QString TRegisteredImporter::GetTableName() const
{
    return FTableImporterClass->TableName();
}

QString TRegisteredImporter::GetDescription() const
{
    return FTableImporterClass->Description();
}

bool TRegisteredImporter::GetIsVwoTable() const
{
    return FTableImporterClass->IsVwoTable();
}

// A missing date on either side counts as newer, so a table without a known publication or a
// stored version is taken. With both known, the stored one must be strictly older: 1 March against
// a publication of 5 March gives true, 5 March against 5 March gives false.
bool TRegisteredImporter::IsNieuwer() const
{
    return !FDatumPublicatie.isValid() || !FQumoVersie.isValid() || FQumoVersie < FDatumPublicatie;
}

// --- TRegisteredImporters -----------------------------------------------------------

TRegisteredImporters::TRegisteredImporters() = default;

TRegisteredImporters::~TRegisteredImporters() = default;

TRegisteredImporter* TRegisteredImporters::RegisterImporter(TTableImporterClass aImporterClass)
{
    if (TRegisteredImporter* existing = GetImporterInfo(aImporterClass))
        return existing;
    FItems.push_back(std::make_unique<TRegisteredImporter>(aImporterClass));
    return FItems.back().get();
}

TRegisteredImporter* TRegisteredImporters::GetImporterInfo(TTableImporterClass aImporterClass) const
{
    for (const auto& item : FItems) {
        // Classes are compared by address, so a class has to hand out the same info object every
        // time, as a function-local static does.
        if (item->TableImporterClass() == aImporterClass)
            return item.get();
    }
    return nullptr;
}

TRegisteredImporter* TRegisteredImporters::GetImporterInfo(const QString& aTableName) const
{
    for (const auto& item : FItems) {
        if (item->GetTableName().compare(aTableName, Qt::CaseInsensitive) == 0)
            return item.get();
    }
    return nullptr;
}

TRegisteredImporter* TRegisteredImporters::GetImporterInfoByClassName(const QString& aClassName) const
{
    for (const auto& item : FItems) {
        if (item->TableImporterClass()->ClassName() == aClassName)
            return item.get();
    }
    return nullptr;
}

bool TRegisteredImporters::GetDoImport(TTableImporterClass aImporterClass) const
{
    const TRegisteredImporter* item = GetImporterInfo(aImporterClass);
    return item && item->DoImport();
}

bool TRegisteredImporters::GetDoImport(const QString& aTableName) const
{
    const TRegisteredImporter* item = GetImporterInfo(aTableName);
    return item && item->DoImport();
}

QString TRegisteredImporters::DownloadLink(TTableImporterClass aImporterClass) const
{
    const TRegisteredImporter* item = GetImporterInfo(aImporterClass);
    return item ? item->CsvDownloadLink() : QString();
}

QString TRegisteredImporters::DownloadLink(const QString& aTableName) const
{
    const TRegisteredImporter* item = GetImporterInfo(aTableName);
    return item ? item->CsvDownloadLink() : QString();
}

void TRegisteredImporters::SetDoImport(TTableImporterClass aImporterClass, bool aForceImport,
                                       const QString& aAlternativeDatalink)
{
    TRegisteredImporter* item = GetImporterInfo(aImporterClass);
    // This method can only switch a row on. Without force, a row that is not newer stays as it
    // was, and the alternative link is then ignored as well.
    if (!item || !(aForceImport || item->IsNieuwer()))
        return;
    item->SetDoeImport(true);
    if (!aAlternativeDatalink.isEmpty())
        item->SetCsvDownloadLink(aAlternativeDatalink);
}

// Marks what a row depends on, through every level. The visiting list holds the path from the
// starting row down to the current one, not all rows seen: with A needing B and B needing A, the
// second A is found on the path and ends the descent, while a row reached along two branches is
// walked twice.
void TRegisteredImporters::MarkDependencies(const TRegisteredImporter* row,
                                            QList<const TRegisteredImporter*>& visiting)
{
    // A dependency circle would otherwise never end.
    if (visiting.contains(row))
        return;
    visiting << row;
    for (TTableImporterClass dependency : row->DependsOnImporters()) {
        TRegisteredImporter* item = GetImporterInfo(dependency);
        if (!item)
            continue;
        // Only a dependency with newer data is switched on, but the walk goes on below one that is
        // up to date, since something deeper may be newer.
        if (item->IsNieuwer())
            item->SetDoeImport(true);
        MarkDependencies(item, visiting);
    }
    // Takes the row off the path again, so that a sibling branch sharing it is not mistaken for a
    // circle.
    visiting.removeLast();
}

void TRegisteredImporters::CheckDependencies()
{
    for (const auto& item : FItems) {
        if (item->DoImport() && !item->DependsOnImporters().isEmpty()) {
            QList<const TRegisteredImporter*> visiting;
            MarkDependencies(item.get(), visiting);
        }
    }
}

// Companion tables take their date and link from the source row instead of the list. Both their
// full link and the link to import from become the source's full link, so a companion gets the
// complete file even when the source imports only changes. Nothing happens when the source is not
// registered or not marked.
void TRegisteredImporters::LinkExplicit(const QString& sourceClass, const QStringList& companions)
{
    const TRegisteredImporter* source = GetImporterInfoByClassName(sourceClass);
    if (!source || !source->DoImport())
        return;
    for (const QString& name : companions) {
        TRegisteredImporter* companion = GetImporterInfoByClassName(name);
        if (!companion)
            continue;
        companion->SetDoeImport(true);
        companion->SetDatumPublicatie(source->DatumPublicatie());
        companion->SetDownloadLinkFull(source->DownloadLinkFull());
        companion->SetCsvDownloadLink(source->DownloadLinkFull());
    }
}

void TRegisteredImporters::SetExplicitImporters()
{
    LinkExplicit(QStringLiteral("TOpleidingVWOImporter"), {QStringLiteral("TOpleidingHistVwoImporter")});
    LinkExplicit(QStringLiteral("TBeroepsKwalificatieAPIImporter"), {QStringLiteral("TDeelKwalificatieAPIImporter")});
    LinkExplicit(QStringLiteral("TStructuurOnderdeelGroepAPIImporter"),
                 {QStringLiteral("TStructuurOnderdeelImporter"), QStringLiteral("TStructuurOnderdeelParamsImporter"),
                  QStringLiteral("TStructuurOnderdeelDetailsImporter"), QStringLiteral("TStudieBKImporter"),
                  QStringLiteral("TOTrajectImporter"), QStringLiteral("TStructuurOnderdeelDetailItemImporter")});
}

// --- TParamsDataset ------------------------------------------------------------------

TParamsDataset::~TParamsDataset()
{
    // The dataset belongs to the driver; closed, it is handed out again.
    if (FDataset && FDataset->Active())
        FDataset->Close();
}

int TParamsDataset::GetIdFromCode(const QString& aCode)
{
    if (!FDataset->Active())
        FDataset->Open();
    // Lookup gives null for an unknown code. The default id then stands in, which is -1 unless a
    // default code was set and found.
    const QVariant id = FDataset->Lookup(QStringLiteral("P_CODE"), aCode, QStringLiteral("P_ID"));
    return id.isNull() ? FDefaultID : id.toInt();
}

int TParamsDataset::GetIdFromCode(const QString& aCode, const QString& ADescription, bool InsertIfNotFound)
{
    Q_UNUSED(ADescription);
    Q_UNUSED(InsertIfNotFound);
    return GetIdFromCode(aCode);
}

int TParamsDataset::GetIDFromDescription(const QString& aDescription)
{
    if (!FDataset->Active())
        FDataset->Open();
    // The description is trimmed and compared without case. A match leaves the dataset on the
    // found row, so FID reads that row's id.
    if (FDataset->Locate(QStringLiteral("P_OMSCHRIJVING"), aDescription.trimmed(), loCaseInsensitive))
        return FID->AsInteger();
    return FDefaultID;
}

QString TParamsDataset::GetCodeFromId(int aPID)
{
    if (!FDataset->Active())
        FDataset->Open();
    const QVariant code = FDataset->Lookup(QStringLiteral("P_ID"), aPID, QStringLiteral("P_CODE"));
    return code.isNull() ? QString() : code.toString();
}

void TParamsDataset::InitDefaultID()
{
    // The reset has to come first: GetIdFromCode returns FDefaultID for an unknown code, so a
    // default code that does not exist ends as -1 and not as the id of a previous default.
    FDefaultID = -1;
    if (!FDefaultCode.isEmpty())
        FDefaultID = GetIdFromCode(FDefaultCode);
}

// --- the driver ------------------------------------------------------------------------

TOffTabellenImporter::TOffTabellenImporter()
    : FRegisteredImporters(std::make_unique<TRegisteredImporters>())
    , FSettings(TOffTabellenSettings::Load())
{
    CreateHttp();
    RegisterTables();
}

TOffTabellenImporter::~TOffTabellenImporter()
{
    ReleaseDatasets();
}

void TOffTabellenImporter::ReleaseDatasets()
{
    // Clearing the list runs the TParamsDataset destructors, which close datasets the driver owns,
    // so those datasets must still exist. The other pointers own nothing and are just dropped; a
    // second call finds nothing left to do.
    FParamsList.clear();
    FQumoVersions = nullptr;
    FLaatsteVersie = nullptr;
    FTabel = nullptr;
    FOmschrijving = nullptr;
    FDsExecute = nullptr;
}

void TOffTabellenImporter::RegisterTables()
{
    Offtabelregister::RegisterAll(*FRegisteredImporters);
}

QDateTime TOffTabellenImporter::CurrentDateTime() const
{
    return FClock ? FClock() : QDateTime::currentDateTime();
}

// The base does nothing, having no held-back posts to send. A driver that can hold posts back
// overrides it, as the client driver does.
void TOffTabellenImporter::SetAutoCommit(bool AValue, TDataSet* ADataset)
{
    Q_UNUSED(AValue);
    Q_UNUSED(ADataset);
}

// --- HTTP

void TOffTabellenImporter::CreateHttp()
{
    FHttp = std::make_unique<TQumoRestClient>();
    FHttp->SetMaxRedirects(5);
    FHttp->SetMinTlsVersion(12);
    FHttp->SetMaxResponseSize(Offtabellenimporter::MaxDownloadSize);
    FHttp->SetAccept(QStringLiteral("*/*"));
    if (!FCAFile.isEmpty())
        FHttp->SetCAFile(FCAFile);
}

void TOffTabellenImporter::SetCAFile(const QString& path)
{
    FCAFile = path;
    if (FHttp)
        FHttp->SetCAFile(path);
}

void TOffTabellenImporter::DownloadToFile(const QString& url, const QString& fileName)
{
    const QString address = url.trimmed();
    if (address.isEmpty())
        throw ENetError(QStringLiteral("Er is geen downloadadres"), TNetFailure::Refused);
    // The addresses come from a database parameter and a downloaded list:
    // only a verified TLS connection is trusted with them.
    if (!address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        throw ENetError(Sysutils::Format(QStringLiteral("Het adres \"%s\" is geen https-adres en wordt niet gedownload"),
                                         {address}),
                        TNetFailure::Refused);
    const TQumoRestResponse response = FHttp->Get(address);
    if (response.StatusCode() < 200 || response.StatusCode() > 299)
        throw EHTTPProtocolException(response.StatusCode(), response.StatusText(),
                                     Sysutils::Format(QStringLiteral("HTTP %d %s"),
                                                      {response.StatusCode(), response.StatusText()}));
    // The file is opened only after a 2xx answer, so a refused or failed request leaves an
    // existing file untouched. A short write, as on a full disk, counts as a failure just like a
    // failed open.
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(response.RawBytes()) != response.RawBytes().size())
        throw ENetError(Sysutils::Format(QStringLiteral("Het bestand \"%s\" kon niet geschreven worden: %s"),
                                           {fileName, file.errorString()}));
}

// --- callbacks

void TOffTabellenImporter::Log(const QString& Fmt, std::initializer_list<Sysutils::FormatArg> Params)
{
    // The span points into the caller's argument list, which lives only during this call; a log
    // function that wants to keep the arguments has to copy them.
    if (FLog)
        FLog(Fmt, std::span<const Sysutils::FormatArg>(Params.begin(), Params.size()));
}

void TOffTabellenImporter::Step(int aStep)
{
    if (FStep)
        FStep(aStep);
}

void TOffTabellenImporter::StepInit(const QString& aText, int aCount)
{
    if (FInitStep)
        FInitStep(aText, aCount);
}

// --- datasets and parameters

TDataSet* TOffTabellenImporter::GetDsExecute()
{
    if (!FDsExecute)
        FDsExecute = CreateDataset(QStringLiteral("DSPReports"), false);
    return FDsExecute;
}

// Keeps one parameter dataset per type. A cached one is reopened when it was closed, and a
// different default code replaces the old one on the shared object, so it then holds for everyone
// who has the pointer. An empty default code changes nothing.
TParamsDataset* TOffTabellenImporter::GetParamsDataset(const QString& AParamType, const QString& ADefaultCode,
                                                       bool ALookupInDescription)
{
    const auto it = FParamsList.find(AParamType);
    if (it != FParamsList.end()) {
        TParamsDataset* cached = it->second.get();
        if (!cached->Dataset()->Active())
            cached->Dataset()->Open();
        if (!ADefaultCode.isEmpty() && ADefaultCode != cached->DefaultCode()) {
            cached->SetDefaultCode(ADefaultCode);
            cached->InitDefaultID();
        }
        return cached;
    }
    std::unique_ptr<TParamsDataset> created = CreateParamsDataset(AParamType, ALookupInDescription, ADefaultCode);
    TParamsDataset* result = created.get();
    FParamsList.emplace(AParamType, std::move(created));
    return result;
}

std::unique_ptr<TParamsDataset> TOffTabellenImporter::CreateParamsDataset(const QString& AParamType,
                                                                          bool ALookupInDescription,
                                                                          const QString& ADefaultCode)
{
    std::unique_ptr<TParamsDataset> result(new TParamsDataset);
    result->FParamType = AParamType;
    result->FLookupInDescription = ALookupInDescription;
    result->FDefaultCode = ADefaultCode;
    TDataSet* ds = CreateDataset(QStringLiteral("DSPParameterOffTab"), true);
    result->FDataset = ds;
    // The type goes in through the provider's parameter named P_CODE, whereas the field P_CODE
    // fetched below holds the code of a single row. The dataset is closed before the value
    // changes, because rows already read under another value would otherwise remain.
    if (ds->Active())
        ds->Close();
    DataSetParams(ds).ParamByName(QStringLiteral("P_CODE"))->SetAsString(AParamType);
    ds->Open();
    result->FCode = ds->FieldByName(QStringLiteral("P_CODE"));
    result->FID = ds->FieldByName(QStringLiteral("P_ID"));
    result->FDescription = ds->FieldByName(QStringLiteral("P_OMSCHRIJVING"));
    result->FChangedBy = ds->FieldByName(QStringLiteral("P_VERANDERDDOOR"));
    result->FChangedOn = ds->FieldByName(QStringLiteral("P_VERANDERDOP"));
    SetDatasetProperties(ds, result->FID, result->FChangedBy, result->FChangedOn);
    // Comes last, since the default code is looked up in the rows just opened.
    result->InitDefaultID();
    return result;
}

int TOffTabellenImporter::CreateParam(TParamsDataset* AParamsDataset, const QString& ACode,
                                      const QString& AOmschrijving)
{
    return CreateParam(AParamsDataset, ACode, AOmschrijving, QDate(), QDate());
}

// Appends a parameter of the dataset's type and returns its id, read back by code after the post.
// Without a dataset the answer is -1. An invalid start or end date is stored as null.
int TOffTabellenImporter::CreateParam(TParamsDataset* AParamsDataset, const QString& ACode,
                                      const QString& AOmschrijving, const QDate& aGeldigVan, const QDate& aGeldigTot)
{
    if (!AParamsDataset)
        return -1;
    TDataSet* ds = AParamsDataset->Dataset();
    if (!ds->Active())
        ds->Open();
    ds->Append();
    try {
        if (OnAfterInsertRecord)
            OnAfterInsertRecord(QStringLiteral("GEN_PARAM"), AParamsDataset->ID(), AParamsDataset->ChangedBy(),
                                AParamsDataset->ChangedOn());
        ds->FieldByName(QStringLiteral("P_CODE"))->SetAsString(ACode);
        ds->FieldByName(QStringLiteral("P_TYPE"))->SetAsString(AParamsDataset->ParamType());
        ds->FieldByName(QStringLiteral("P_OMSCHRIJVING"))->SetAsString(AOmschrijving);
        ds->FieldByName(QStringLiteral("P_RECORDTYPE"))->SetAsString(QStringLiteral("O"));
        TField* van = ds->FieldByName(QStringLiteral("P_GELDIGVAN"));
        TField* tot = ds->FieldByName(QStringLiteral("P_GELDIGTOT"));
        if (aGeldigVan.isValid())
            van->SetAsDate(aGeldigVan);
        else
            van->Clear();
        if (aGeldigTot.isValid())
            tot->SetAsDate(aGeldigTot);
        else
            tot->Clear();
        ds->Post();
    } catch (...) {
        if (ds->State() == dsInsert)
            ds->Cancel();
        throw;
    }
    return AParamsDataset->GetIdFromCode(ACode);
}

QString Offtabellenimporter::UpdateParamCommand()
{
    return QStringLiteral("OffTabParamOmschrijving");
}

void TOffTabellenImporter::UpdateParam(TParamsDataset* AParamsDataset, int aID, const QString& AOmschrijving,
                                       const QString& ACode)
{
    ExecuteSQL(Offtabellenimporter::UpdateParamCommand(),
               {{QStringLiteral("P_ID"), aID},
                {QStringLiteral("P_CODE"), ACode},
                {QStringLiteral("P_OMSCHRIJVING"), AOmschrijving}});
    // The cached rows must show the new description, or every later record
    // of the run would send the same update again.
    if (AParamsDataset && AParamsDataset->Dataset()->Active())
        AParamsDataset->Dataset()->Refresh();
}

// Gives the code of a known description, or the next letter for an unknown one. The new parameter
// is not stored here: until the caller does so, another unknown description gets the same letter.
QString TOffTabellenImporter::GetCodeForDescription(const QString& ADescription, TParamsDataset* pds)
{
    const int id = pds->GetIDFromDescription(ADescription);
    // GetIDFromDescription answers with the default id when nothing matches, so that id is read
    // here as "not found".
    if (id != pds->DefaultID())
        return pds->GetCodeFromId(id);
    TDataSet* ds = pds->Dataset();
    // Sorting by code puts the highest letter on the last row. With A, B and C stored the result
    // is D; an empty dataset starts at A.
    SortDatasetByField(ds, QStringLiteral("P_CODE"));
    if (ds->IsEmpty())
        return QStringLiteral("A");
    ds->Last();
    const QString last = pds->Code()->AsString().toUpper();
    // Only a single letter from A to Y has a successor. Z, a longer code or an empty one raises an
    // error instead of running past the alphabet.
    if (last.size() != 1 || last.at(0) < QLatin1Char('A') || last.at(0) >= QLatin1Char('Z'))
        Qumoutils::RaiseClientError(QStringLiteral("Geen volgende code beschikbaar voor omschrijving \"%s\"."),
                                    {ADescription});
    return QString(QChar(last.at(0).unicode() + 1));
}

// Returns the id, 0 when the version is not in the dataset, and -1 when the dataset or one of the
// needed fields is missing, so a caller can tell an unknown qualification from an unusable
// dataset.
int TOffTabellenImporter::GetBeroepskwalificatieID(TDataSet* aDataset, const QString& aVersieNrLang)
{
    if (!aDataset)
        return -1;
    if (!aDataset->Active())
        aDataset->Open();
    TField* id = aDataset->FindField(QStringLiteral("BKW_ID"));
    if (!aDataset->FindField(QStringLiteral("BKW_CODE")) || !aDataset->FindField(QStringLiteral("BKW_VERSIENUMMER"))
        || !id)
        return -1;
    // "CCCCCCC-V": the version is all that follows the hyphen, so versions
    // of two digits are found too.
    const QString code = aVersieNrLang.left(7);
    // Position 8 skips the hyphen at index 7: "1234567-12" gives code 1234567 and version 12.
    const int version = Sysutils::StrToInt(aVersieNrLang.mid(8));
    if (aDataset->Locate(QStringLiteral("BKW_CODE;BKW_VERSIENUMMER"), QVariantList{code, version}))
        return id->AsInteger();
    return 0;
}

int TOffTabellenImporter::GetDeelKwalificatieID(TDataSet* aDataset, const QString& aNrLang)
{
    if (!aDataset)
        return -1;
    if (!aDataset->Active())
        aDataset->Open();
    TField* id = aDataset->FindField(QStringLiteral("DKW_ID"));
    if (!aDataset->FindField(QStringLiteral("DKW_NRLANG")) || !id)
        return -1;
    if (aDataset->Locate(QStringLiteral("DKW_NRLANG"), aNrLang))
        return id->AsInteger();
    return 0;
}

// Created on first use and then shared. The driver owns the object, so callers must not delete the
// pointer. The list of qualification versions below works the same way.
TStructuuronderdeelgroepen* TOffTabellenImporter::StructuurOnderdeelGroepen()
{
    if (!FStructuurOnderdeelGroepen)
        FStructuurOnderdeelGroepen = std::make_unique<TStructuuronderdeelgroepen>();
    return FStructuurOnderdeelGroepen.get();
}

TBeroepskwalificatieversiesList* TOffTabellenImporter::AllBeroepskwalificatieversies()
{
    if (!FAllBeroepskwalificatieversies)
        FAllBeroepskwalificatieversies = std::make_unique<TBeroepskwalificatieversiesList>();
    return FAllBeroepskwalificatieversies.get();
}

// --- preparing

QDateTime Offtabellenimporter::ParseDatumPublicatie(const QString& text)
{
    // The day comes first, day and month have one or two digits and the year four. The time is
    // optional, but must then have all three parts. The whole text has to match, so anything
    // trailing is refused.
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})(?: (\\d{1,2}):(\\d{1,2}):(\\d{1,2}))?$"));
    const QRegularExpressionMatch m = pattern.match(text.trimmed());
    const auto invalid = [&]() {
        throw EConvertError(Sysutils::Format(QStringLiteral("'%s' is geen geldige datum"), {text}));
    };
    if (!m.hasMatch())
        invalid();
    // Matching the pattern does not yet make a date: 31/2/2024 fits it but is refused here. The
    // text 3/9/2024 14:05:30 becomes 3 September 2024, 14:05.
    const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!date.isValid())
        invalid();
    QTime time(0, 0);
    if (m.hasCaptured(4)) {
        // The seconds are not kept: versions compare to the minute.
        time = QTime(m.captured(4).toInt(), m.captured(5).toInt());
        // The dropped seconds are still checked, so a time ending in 75 seconds is refused.
        if (!time.isValid() || m.captured(6).toInt() > 59)
            invalid();
    }
    return QDateTime(date, time);
}

// The database parameter wins over the settings file. With neither filled in, the error names both
// places.
QString TOffTabellenImporter::LinksListAddress()
{
    QString link;
    {
        // The inner block ends the life of this parameter dataset early: its destructor closes the
        // dataset, so the driver can hand it out again.
        const std::unique_ptr<TParamsDataset> dbpar = CreateParamsDataset(QStringLiteral("DBPAR"), false, QString());
        if (dbpar->Dataset()->Locate(QStringLiteral("P_CODE"), QStringLiteral("LINKOFFTAB"), loCaseInsensitive))
            link = dbpar->Description()->AsString().trimmed();
    }
    if (!link.isEmpty())
        return link;
    QString base = FSettings.BaseURL.trimmed();
    // LinksPath starts with a slash, so trailing ones are cut off to avoid a double slash in the
    // address.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (base.isEmpty())
        Qumoutils::RaiseClientError(
            QStringLiteral("Het adres van de officiële tabellen van het departement is niet ingesteld. Vul de "
                           "instelling \"%s\" in de sectie \"%s\" van het instellingenbestand in (of de "
                           "databankparameter \"LINKOFFTAB\")."),
            {TOffTabellenSettings::BaseURLIdent(), TOffTabellenSettings::Section()});
    return base + TOffTabellenSettings::LinksPath();
}

void TOffTabellenImporter::ReadLinksList(const QString& fileName)
{
    TCSVDataset csv;
    csv.SetTableName(fileName);
    csv.Open();
    TField* tabel = csv.FieldByName(QStringLiteral("\"tabel\""));
    TField* linkTabel = csv.FieldByName(QStringLiteral("\"link_tabel\""));
    TField* linkWijz = csv.FieldByName(QStringLiteral("\"link_wijz\""));
    TField* datum = csv.FieldByName(QStringLiteral("\"datum_publicatie\""));
    for (csv.First(); !csv.Eof(); csv.Next()) {
        TRegisteredImporter* row = FRegisteredImporters->GetImporterInfo(tabel->AsString());
        if (!row)
            continue;
        try {
            row->SetDatumPublicatie(Offtabellenimporter::ParseDatumPublicatie(datum->AsString()));
        } catch (const EConvertError& e) {
            // One bad row must not hide every other table's publication:
            // this table stays without a date, so it counts as newer.
            row->SetDatumPublicatie(QDateTime());
            Log(QStringLiteral("Ongeldige publicatiedatum voor tabel \"%s\" in de lijst met links: %s"),
                {tabel->AsString(), e.Message()});
        }
        row->SetDownloadLinkFull(linkTabel->AsString());
        row->SetDownloadLinkChanges(linkWijz->AsString());
        // The link with changes is used only when the run asks for changes and the importer can
        // handle them; otherwise the full link is taken. Both stay on the row, as LinkExplicit
        // needs the full one later.
        const bool changes = FOnlyChanges && row->TableImporterClass()->CanImportOnlyChanges();
        row->SetCsvDownloadLink(changes ? linkWijz->AsString() : linkTabel->AsString());
    }
    csv.Close();
}

void TOffTabellenImporter::GetDepVersions()
{
    const QString address = LinksListAddress();
    TTempFile file{Qumoutils::GetTempFileName(QString(), QStringLiteral("offlinks"))};
    // A failure to fetch the list ends the preparation with one kind of error. Reading the list
    // stays outside the try, so exceptions from it keep their own type and text.
    try {
        DownloadToFile(address, file.Name);
    } catch (const Exception& e) {
        Qumoutils::RaiseQumoError(QStringLiteral("Error getting version links:%s"), {e.Message()});
    }
    ReadLinksList(file.Name);
}

void TOffTabellenImporter::GetQumoVersions()
{
    if (FQumoVersions) {
        FQumoVersions->Close();
        FQumoVersions->Open();
    } else {
        FQumoVersions = CreateDataset(QStringLiteral("DSPOffTabelImport"), true);
        if (!FQumoVersions->Active())
            FQumoVersions->Open();
    }
    FLaatsteVersie = FQumoVersions->FieldByName(QStringLiteral("TI_LAATSTEVERSIE"));
    FTabel = FQumoVersions->FieldByName(QStringLiteral("TI_TABEL"));
    FOmschrijving = FQumoVersions->FieldByName(QStringLiteral("TI_OMSCHRIJVING"));
    SetDatasetProperties(FQumoVersions, FQumoVersions->FieldByName(QStringLiteral("TI_ID")),
                         FQumoVersions->FieldByName(QStringLiteral("TI_VERANDERDDOOR")),
                         FQumoVersions->FieldByName(QStringLiteral("TI_VERANDERDOP")));
    // Midnight of today serves as publication date of the API tables. After an import today the
    // stored version equals it and the table is not newer; tomorrow it is again, so such a table
    // falls due once a day.
    const QDateTime today(CurrentDateTime().date(), QTime(0, 0));
    for (FQumoVersions->First(); !FQumoVersions->Eof(); FQumoVersions->Next()) {
        const QString table = FTabel->AsString();
        TRegisteredImporter* row = FRegisteredImporters->GetImporterInfo(table);
        if (!row)
            continue;
        // A registered table without a row in this dataset keeps its null version and so counts as
        // newer.
        row->SetQumoVersie(FieldDateTime(FLaatsteVersie));
        if (IsDailyApiTable(table))
            row->SetDatumPublicatie(today);
    }
}

void TOffTabellenImporter::CheckForUpdates()
{
    for (int i = 0; i < FRegisteredImporters->Count(); ++i) {
        // A row is taken when it is newer or a full import is forced, and a VWO table only when
        // PrepareImport found a matching school. The structure-part importer fails the last test
        // even when forced, so it has to be switched on afterwards through SetDoImport.
        TRegisteredImporter* row = FRegisteredImporters->Items(i);
        // The structure-part tree is imported only when the user asks.
        row->SetDoeImport((row->IsNieuwer() || FForceFullImport) && (!row->IsVWOTable() || FHasVWO)
                          && row->TableImporterClass()->ClassName() != QLatin1String("TStructuurOnderdeelGroepAPIImporter"));
        row->SetVOlledigeImport(false);
    }
}

void TOffTabellenImporter::PrepareImport()
{
    FHasVWO = false;
    {
        TDataSet* instellingen = CreateDataset(QStringLiteral("DSPSelectIS"), true);
        if (!instellingen->Active())
            instellingen->Open();
        TField* hs = instellingen->FindField(QStringLiteral("SC_HOOFDSTRUCTUUR"));
        // The scan stops at the first school with either code. Without the field the loop does not
        // start, FHasVWO stays false and the VWO tables are left out.
        for (instellingen->First(); hs && !instellingen->Eof() && !FHasVWO; instellingen->Next()) {
            const QString code = hs->AsString().trimmed();
            FHasVWO = code == QLatin1String("317") || code == QLatin1String("417");
        }
        instellingen->Close();
    }
    // A run again starts from what the list and the database say now.
    for (int i = 0; i < FRegisteredImporters->Count(); ++i) {
        TRegisteredImporter* row = FRegisteredImporters->Items(i);
        row->SetDatumPublicatie(QDateTime());
        row->SetQumoVersie(QDateTime());
        row->SetCsvDownloadLink(QString());
        row->SetDownloadLinkFull(QString());
        row->SetDownloadLinkChanges(QString());
    }
    // The order matters: GetQumoVersions puts today over the publication date of the API tables,
    // which the list could otherwise set again, and CheckForUpdates compares the dates that both
    // have filled in.
    GetDepVersions();
    GetQumoVersions();
    CheckForUpdates();
}

// --- importing

void TOffTabellenImporter::UpdateVersie(const QString& ADescription, const QString& ATableName,
                                        const QDateTime& AVersie)
{
    if (!FQumoVersions)
        GetQumoVersions();
    if (FQumoVersions->Locate(QStringLiteral("TI_TABEL"), ATableName, loCaseInsensitive)) {
        FQumoVersions->Edit();
    } else {
        FQumoVersions->Append();
        if (OnAfterInsertRecord)
            OnAfterInsertRecord(QStringLiteral("GEN_OFFTABELIMPORT"), FQumoVersions->FieldByName(QStringLiteral("TI_ID")),
                                FQumoVersions->FieldByName(QStringLiteral("TI_VERANDERDDOOR")),
                                FQumoVersions->FieldByName(QStringLiteral("TI_VERANDERDOP")));
        // Table name and description are written only for a new row; an existing one keeps them
        // and just gets the new version.
        FTabel->SetAsString(ATableName);
        FOmschrijving->SetAsString(ADescription);
    }
    try {
        // An invalid version is stored as null, which makes IsNieuwer true at the next
        // preparation.
        if (AVersie.isValid())
            FLaatsteVersie->SetValue(AVersie);
        else
            FLaatsteVersie->Clear();
        FQumoVersions->Post();
    } catch (...) {
        FQumoVersions->Cancel();
        throw;
    }
}

void TOffTabellenImporter::ExecuteImport(const QString& typeImport, int admgroep)
{
    FStartImportAt = CurrentDateTime();
    // Dependencies come first: a source row switched on as a dependency then takes its companions
    // along in the next call.
    FRegisteredImporters->CheckDependencies();
    FRegisteredImporters->SetExplicitImporters();
    QString importKind = typeImport;
    // Rows run in the order of registration. Marking a dependency does not move it forward, so it
    // has to be registered before the tables that need it.
    for (int i = 0; i < FRegisteredImporters->Count(); ++i) {
        TRegisteredImporter* row = FRegisteredImporters->Items(i);
        if (!row->DoImport())
            continue;
        try {
            QDateTime versionDate;
            if (row->FullImport() || FForceFullImport) {
                versionDate = Tableimporter::FullImportDate();
                importKind = QStringLiteral("agVolledig");
            } else {
                // Outside a full import the importer gets the version stored here; a table without
                // one gets the date of a full import instead.
                versionDate = row->QumoVersie().isValid() ? row->QumoVersie() : Tableimporter::FullImportDate();
            }
            if (!row->TableImporterClass()->Implemented()) {
                Log(QStringLiteral("De tabel \"%s\" kan in deze versie niet geïmporteerd worden"),
                    {row->GetDescription()});
                continue;
            }
            {
                // The inner block destroys the importer before the version is recorded, so its own
                // cleanup is done by then.
                const std::unique_ptr<TTableImporter> importer =
                    row->TableImporterClass()->Create(this, row->CsvDownloadLink(), versionDate);
                importer->ExecuteImport(importKind, admgroep);
                if (OnAfterImportTable)
                    OnAfterImportTable();
                row->SetImportexecuted(true);
            }
            // Reached only when the import did not throw. After a failure the old version stays,
            // so a newer publication remains due next time.
            UpdateVersie(row->GetDescription(), row->GetTableName(), row->DatumPublicatie());
        } catch (const ECsvDownload& e) {
            // A failed download, like the HTTP error below, is logged and costs just this table;
            // the loop goes on with the next. Exceptions of other types end the run.
            Log(QStringLiteral("Fout bij downloaden csv file: %s"), {e.Message()});
        } catch (const EHTTPProtocolException& e) {
            Log(QStringLiteral("%d - %s: %s"), {e.ErrorCode(), e.ErrorMessage(), e.Message()});
        }
    }
    StepInit(QStringLiteral("Einde import"), 1);
}
