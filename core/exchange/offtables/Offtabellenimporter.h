#pragma once
// The import of the education department's official tables.
//
// TOffTabellenImporter keeps the register of every table importer (31 rows,
// in import order), reads the department's published links list and the
// versions stored in the school database, marks the tables that must be
// imported, runs their importers in order, stores each imported table's new
// version (the department's publication date) and reports through the log
// and progress callbacks. It also caches the school's parameter tables
// (TParamsDataset) that the importers look codes up in.
//
// All database access goes through the seven virtual data operations; the
// embedding supplies them (Offtabelclient.h over client datasets). The
// datasets CreateDataset gives belong to the driver.
//
//     TOffTabellenClientImporter driver(connection);
//     driver.SetLogFunction(...);
//     driver.PrepareImport();                     // links list, versions, marks
//     driver.ExecuteImport(QString(), 0);
//
// Addresses: the links list is the description of the database parameter
// "LINKOFFTAB" (type "DBPAR"), else the department's address built from the
// setting "BasisAdres" of section "OfficieleTabellen" (TOffTabellenSettings;
// the program ships it empty, and an import without either stops with a
// message naming the setting). Every table's link comes from that list.
// Only https addresses are fetched, with verified certificates and a size
// limit; any other address fails as a download.
//
// Statements: the importers never send SQL text. ExecuteSQL runs a named
// command of the server's catalog with bound parameters; the parameter
// description update is "OffTabParamOmschrijving".

#include "schoolcore_export.h"
#include "db/Appserver.h"
#include "exchange/offtables/Importcallbacks.h"
#include "exchange/offtables/Tableimporter.h"
#include "comn/Qumoutils.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class TBeroepskwalificatieversiesList;
class TCSVDataset;
class TCustomIniFile;
class TDataSet;
class TField;
class TOffTabellenImporter;
class TParams;
class TQumoRestClient;
class TStructuuronderdeelgroepen;

// Raised when a CSV file's download fails; the driver logs it and goes on
// with the next table.
class SCHOOLCORE_EXPORT ECsvDownload : public EQumoError
{
public:
    using EQumoError::EQumoError;
    ~ECsvDownload() override;
};

using TOnAfterInsertRecord =
    std::function<void(const QString& AGeneratorName, TField* AIDField, TField* AChangedByField, TField* AChangedOnField)>;
using TOnAfterUpdateRecord = std::function<void(TField* AChangedByField, TField* AChangedOnField)>;
using TOnAfterImportTable = std::function<void()>;
using TOnAfterProcessRecord = std::function<void()>;

// Where the department publishes its tables.
struct SCHOOLCORE_EXPORT TOffTabellenSettings
{
    // Scheme and host of the department's published-data site
    // ("https://..."); none by default.
    QString BaseURL;

    static QString Section();      // "OfficieleTabellen"
    static QString BaseURLIdent(); // "BasisAdres"
    // The path of the links list on that site.
    static QString LinksPath();    // "/documenten/bestanden/links_meest_recent.txt"

    static TOffTabellenSettings Load(TCustomIniFile& ini);
    // From the program's settings file; empty when there is none.
    static TOffTabellenSettings Load();
};

// One row of the register.
class SCHOOLCORE_EXPORT TRegisteredImporter
{
public:
    explicit TRegisteredImporter(TTableImporterClass aClass);

    TTableImporterClass TableImporterClass() const { return FTableImporterClass; }
    // The link the table importer gets.
    const QString& CsvDownloadLink() const { return FCsvDownloadLink; }
    void SetCsvDownloadLink(const QString& value) { FCsvDownloadLink = value; }
    const QString& DownloadLinkFull() const { return FDownloadLinkFull; }
    void SetDownloadLinkFull(const QString& value) { FDownloadLinkFull = value; }
    const QString& DownloadLinkChanges() const { return FDownloadLinkChanges; }
    void SetDownloadLinkChanges(const QString& value) { FDownloadLinkChanges = value; }
    // The department's publication; null when none is known.
    const QDateTime& DatumPublicatie() const { return FDatumPublicatie; }
    void SetDatumPublicatie(const QDateTime& value) { FDatumPublicatie = value; }
    // The version stored in the school database; null when none.
    const QDateTime& QumoVersie() const { return FQumoVersie; }
    void SetQumoVersie(const QDateTime& value) { FQumoVersie = value; }
    bool DoImport() const { return FDoeImport; }
    void SetDoeImport(bool value) { FDoeImport = value; }
    bool FullImport() const { return FVolledigeImport; }
    void SetVOlledigeImport(bool value) { FVolledigeImport = value; }
    bool Importexecuted() const { return FImportexecuted; }
    void SetImportexecuted(bool value) { FImportexecuted = value; }

    const QList<TTableImporterClass>& DependsOnImporters() const { return FDependsOnImporters; }
    void AddDependencyImporter(TTableImporterClass ATableImporterClass);

    QString TableName() const { return GetTableName(); }
    QString Description() const { return GetDescription(); }
    bool IsVWOTable() const { return GetIsVwoTable(); }
    QString GetTableName() const;
    QString GetDescription() const;
    bool GetIsVwoTable() const;

    // No publication known, or the stored version is older.
    bool IsNieuwer() const;

private:
    QList<TTableImporterClass> FDependsOnImporters;
    TTableImporterClass FTableImporterClass;
    QString FCsvDownloadLink;
    QString FDownloadLinkChanges;
    QString FDownloadLinkFull;
    QDateTime FDatumPublicatie;
    QDateTime FQumoVersie;
    bool FDoeImport = false;
    bool FVolledigeImport = false;
    bool FImportexecuted = false;
};

// The register, in registration (= import) order; owns its rows.
class SCHOOLCORE_EXPORT TRegisteredImporters
{
public:
    TRegisteredImporters();
    ~TRegisteredImporters();
    TRegisteredImporters(const TRegisteredImporters&) = delete;
    TRegisteredImporters& operator=(const TRegisteredImporters&) = delete;

    int Count() const { return int(FItems.size()); }
    TRegisteredImporter* Items(int index) const { return FItems.at(size_t(index)).get(); }

    // The existing row of the class, or a new one appended.
    TRegisteredImporter* RegisterImporter(TTableImporterClass aImporterClass);

    // The row or nullptr; by class identity, by the class's table name
    // (without case: the first such row), or by the class's name.
    TRegisteredImporter* GetImporterInfo(TTableImporterClass aImporterClass) const;
    TRegisteredImporter* GetImporterInfo(const QString& aTableName) const;
    TRegisteredImporter* GetImporterInfoByClassName(const QString& aClassName) const;

    bool GetDoImport(TTableImporterClass aImporterClass) const;
    bool GetDoImport(const QString& aTableName) const;
    QString DownloadLink(TTableImporterClass aImporterClass) const;
    QString DownloadLink(const QString& aTableName) const;

    // Marks the row when forced or newer; a non-empty link replaces its
    // download link.
    void SetDoImport(TTableImporterClass aImporterClass, bool aForceImport,
                     const QString& aAlternativeDatalink = QString());

    // Marks the newer dependencies of every marked row, and visits their
    // own dependencies whether marked or not.
    void CheckDependencies();
    // The companions of "opleiding VWO", "Beroepskwalificaties" and
    // "StructuuronderdeelGroep", with the publication date and full link of
    // the row they hang on.
    void SetExplicitImporters();

private:
    void MarkDependencies(const TRegisteredImporter* row, QList<const TRegisteredImporter*>& visiting);
    void LinkExplicit(const QString& sourceClass, const QStringList& companions);

    std::vector<std::unique_ptr<TRegisteredImporter>> FItems;
};

// The rows of one type of the school's parameter table.
class SCHOOLCORE_EXPORT TParamsDataset
{
public:
    TParamsDataset(const TParamsDataset&) = delete;
    TParamsDataset& operator=(const TParamsDataset&) = delete;
    ~TParamsDataset();

    const QString& ParamType() const { return FParamType; }
    int DefaultID() const { return FDefaultID; }
    const QString& DefaultCode() const { return FDefaultCode; }
    void SetDefaultCode(const QString& value) { FDefaultCode = value; }
    TDataSet* Dataset() const { return FDataset; }
    TField* Code() const { return FCode; }
    TField* ID() const { return FID; }
    TField* Description() const { return FDescription; }
    TField* ChangedBy() const { return FChangedBy; }
    TField* ChangedOn() const { return FChangedOn; }
    bool LookupInDescription() const { return FLookupInDescription; }

    // The id of the code (exactly); the default id when absent.
    int GetIdFromCode(const QString& aCode);
    // The same; creates nothing.
    int GetIdFromCode(const QString& aCode, const QString& ADescription, bool InsertIfNotFound);
    // The id of the trimmed description, without case; the default id when
    // absent.
    int GetIDFromDescription(const QString& aDescription);
    // Empty when absent.
    QString GetCodeFromId(int aPID);
    void InitDefaultID();

private:
    friend class TOffTabellenImporter;
    TParamsDataset() = default;

    QString FParamType;
    int FDefaultID = -1;
    QString FDefaultCode;
    TDataSet* FDataset = nullptr;
    TField* FCode = nullptr;
    TField* FID = nullptr;
    TField* FDescription = nullptr;
    TField* FChangedBy = nullptr;
    TField* FChangedOn = nullptr;
    bool FLookupInDescription = false;
};

class SCHOOLCORE_EXPORT TOffTabellenImporter
{
public:
    TOffTabellenImporter();
    TOffTabellenImporter(const TOffTabellenImporter&) = delete;
    TOffTabellenImporter& operator=(const TOffTabellenImporter&) = delete;
    virtual ~TOffTabellenImporter();

    // --- the data operations the embedding supplies, in slot order
    // A dataset on the provider, owned by the driver; opened on its first
    // row when AOpen is set and it has no parameters.
    virtual TDataSet* CreateDataset(const QString& AProviderName, bool AOpen) = 0;
    // Close, set the parameter and open again when it differs.
    virtual void MaybeReopen(TDataSet* ADataset, const QString& AParamName, int AValue) = 0;
    // Switches applying each post at once; switched on, what is pending is
    // applied. Nothing in the driver.
    virtual void SetAutoCommit(bool AValue, TDataSet* ADataset);
    virtual TParams& DataSetParams(TDataSet* ADataset) = 0;
    // The fields of the id and the change stamps, for the dataset to fill.
    virtual void SetDatasetProperties(TDataSet* ADataset, TField* AIDField, TField* AChangedByField,
                                      TField* AChangedOnField) = 0;
    virtual void SortDatasetByField(TDataSet* ADataset, const QString& AFieldName) = 0;
    // Runs the named command of the server's catalog with its parameters
    // bound; no statement text leaves the client.
    virtual void ExecuteSQL(const QString& ACommandName, const TParamValues& AParams) = 0;
    // Adult education, the links list, the stored versions, the marks.
    virtual void PrepareImport();

    // Runs the marked tables in register order (see the source for the
    // rules); an error other than a download or API protocol failure ends
    // the run.
    void ExecuteImport(const QString& typeImport, int admgroep);

    // --- HTTP
    // A new HTTP client (redirects followed, TLS 1.2 or newer, verified).
    void CreateHttp();
    TQumoRestClient* Http() const { return FHttp.get(); }
    // Fetches an https address into the file (from its start); raises
    // ENetError for any other address, a failed call or a status other
    // than 2xx.
    void DownloadToFile(const QString& url, const QString& fileName);
    // Extra certificate authorities trusted by every HTTP client made
    // (PEM file; for servers with a private certificate).
    const QString& CAFile() const { return FCAFile; }
    void SetCAFile(const QString& path);
    const TOffTabellenSettings& Settings() const { return FSettings; }
    void SetSettings(const TOffTabellenSettings& settings) { FSettings = settings; }

    // --- callbacks
    void Log(const QString& Fmt, std::initializer_list<Sysutils::FormatArg> Params = {});
    void Step(int aStep);
    void StepInit(const QString& aText, int aCount);

    // --- datasets and parameters
    TDataSet* GetDsExecute();
    TDataSet* DsExecute() { return GetDsExecute(); }
    // From the cache (created and added when missing).
    TParamsDataset* GetParamsDataset(const QString& AParamType, const QString& ADefaultCode,
                                     bool ALookupInDescription);
    std::unique_ptr<TParamsDataset> CreateParamsDataset(const QString& AParamType, bool ALookupInDescription,
                                                        const QString& ADefaultCode);
    // A new official parameter row; its id, -1 without a dataset.
    int CreateParam(TParamsDataset* AParamsDataset, const QString& ACode, const QString& AOmschrijving);
    int CreateParam(TParamsDataset* AParamsDataset, const QString& ACode, const QString& AOmschrijving,
                    const QDate& aGeldigVan, const QDate& aGeldigTot);
    // The new description of the parameter row with the id and the code.
    void UpdateParam(TParamsDataset* AParamsDataset, int aID, const QString& AOmschrijving, const QString& ACode);
    // The code of the description, or the next free letter.
    QString GetCodeForDescription(const QString& ADescription, TParamsDataset* pds);
    // The id of a professional-qualification version "CCCCCCC-V..." (the
    // version is everything after the hyphen); -1 without the fields, 0
    // when not found.
    int GetBeroepskwalificatieID(TDataSet* aDataset, const QString& aVersieNrLang);
    int GetDeelKwalificatieID(TDataSet* aDataset, const QString& aNrLang);

    // --- properties
    TRegisteredImporters& RegisteredImporters() { return *FRegisteredImporters; }
    bool HasVWO() const { return FHasVWO; }
    void SetHasVWO(bool value) { FHasVWO = value; }
    bool OnlyChanges() const { return FOnlyChanges; }
    void SetOnlyChanges(bool value) { FOnlyChanges = value; }
    bool ForceFullImport() const { return FForceFullImport; }
    void SetForceFullImport(bool value) { FForceFullImport = value; }
    const QDateTime& StartImportAt() const { return FStartImportAt; }
    const TLogFunction& LogFunction() const { return FLog; }
    void SetLogFunction(TLogFunction value) { FLog = std::move(value); }
    const TStepInitFunction& InitFunction() const { return FInitStep; }
    void SetInitFunction(TStepInitFunction value) { FInitStep = std::move(value); }
    const TStepFunction& StepFunction() const { return FStep; }
    void SetStepFunction(TStepFunction value) { FStep = std::move(value); }
    TOnAfterInsertRecord OnAfterInsertRecord;
    TOnAfterUpdateRecord OnAfterUpdateRecord;
    TOnAfterImportTable OnAfterImportTable;
    TOnAfterProcessRecord OnAfterProcessRecord;
    // The lists the API importers share, created empty on first use.
    TStructuuronderdeelgroepen* StructuurOnderdeelGroepen();
    TBeroepskwalificatieversiesList* AllBeroepskwalificatieversies();

    // The moment "today" comes from (the API tables count as newer once per
    // day); the system clock unless replaced.
    using TClock = std::function<QDateTime()>;
    void SetClock(TClock clock) { FClock = std::move(clock); }
    QDateTime CurrentDateTime() const;

protected:
    // The links list into the rows (GetDepVersions) and the stored
    // versions (GetQumoVersions); the marks (CheckForUpdates).
    void GetDepVersions();
    void GetQumoVersions();
    void CheckForUpdates();
    void UpdateVersie(const QString& ADescription, const QString& ATableName, const QDateTime& AVersie);
    // The address of the links list.
    QString LinksListAddress();
    // Forgets the parameter cache and the datasets the driver keeps; an
    // embedding that owns the datasets calls it before it frees them.
    void ReleaseDatasets();

private:
    void RegisterTables();
    void ReadLinksList(const QString& fileName);

    std::unique_ptr<TRegisteredImporters> FRegisteredImporters;
    bool FHasVWO = false;
    std::unique_ptr<TQumoRestClient> FHttp;
    QString FCAFile;
    TOffTabellenSettings FSettings;
    QDateTime FStartImportAt;
    TDataSet* FQumoVersions = nullptr;
    TField* FLaatsteVersie = nullptr;
    TField* FTabel = nullptr;
    TField* FOmschrijving = nullptr;
    TDataSet* FDsExecute = nullptr;
    std::map<QString, std::unique_ptr<TParamsDataset>> FParamsList;
    std::unique_ptr<TStructuuronderdeelgroepen> FStructuurOnderdeelGroepen;
    std::unique_ptr<TBeroepskwalificatieversiesList> FAllBeroepskwalificatieversies;
    TLogFunction FLog;
    TStepFunction FStep;
    TStepInitFunction FInitStep;
    bool FOnlyChanges = false;
    bool FForceFullImport = false;
    TClock FClock;
};

namespace Offtabellenimporter {

// The catalog command that sets a parameter's description (P_ID, P_CODE,
// P_OMSCHRIJVING).
SCHOOLCORE_EXPORT QString UpdateParamCommand(); // "OffTabParamOmschrijving"

// "datum_publicatie" of the links list: day/month/year, optionally a blank
// and hour:minute:second (the seconds dropped). Raises EConvertError for
// anything else, an empty text included.
SCHOOLCORE_EXPORT QDateTime ParseDatumPublicatie(const QString& text);

// The largest file the driver downloads.
constexpr qint64 MaxDownloadSize = qint64(256) * 1024 * 1024;

} // namespace Offtabellenimporter
