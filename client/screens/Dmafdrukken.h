#pragma once
// A batch of report-card print jobs: one job per class (or class group) and
// print model. For each job the module loads the model's report template
// into a temporary file, computes the data the template prints, saves that
// data in a temporary data file (the client dataset's binary format) and
// hands the job to the screen's print handler, which prints, previews,
// exports to PDF, or exports and files the PDF in the pupil's report cabinet
// (TMgrJobNaarKast).
//
//     TAfdrukDataModule dm;
//     dm.InitDatamodule(DMQumo());
//     dm.SetWerkDatum(Adminprefs::WerkDatum().date());
//     dm.OnPrintReport = [&](TAfdrukDataModule*, TReportPrintJob* job, bool& cancel) { ... };
//     TReportPrintJob* job = dm.AddJob(klasID, -1, 0, modelID);
//     job->SetMode(TJobMode::jmExport);
//     job->SetExportFile(pdf);
//     dm.PreparePrinting();
//     dm.Printjobs(false);
//
// The data of a newer model (type 2 or 3) is the class's grade spreadsheet
// exported through the model's export map; a web report's data is the JSON
// the server job gave (TWebAfdrukDataModule). A model is read once per
// module; templates of the same form are shared. Main thread only.

#include "basescreens_export.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TBaseRekenBladExport;
class TDataSet;
class TDMQumo;
class TDocument;
class TDocumenten;
class TIDMapList;
class TKast;
class TKasten;
class TPersoneelMap;
class TQumoClientDataSet;
class TRekenBlad;
class TStyleDefs;
class TWebRapAfdrukRecept;
class TWebRapStyleDefs;

enum class TJobMode : int
{
    jmPrint,
    jmPreview,
    jmNaarKast,
    jmExport
};

namespace Dmafdrukken {

// The display names of the modes, by mode: "Afdruk", "Afdrukvoorbeeld",
// "PDF naar kast", "PDF export".
BASESCREENS_EXPORT QString JobModeNames(TJobMode mode);

inline constexpr const char _SErrNoForm[] = "Geen formulier beschikbaar voor afdrukmodel ID %d";
inline constexpr const char _SErrCopying[] =
    "Er is een fout opgetreden tijdens het kopieren van het document naar de kast:\r\n\"%s\"\r\nWilt U opnieuw "
    "proberen ?";
inline constexpr const char _SErrKastNietBeschikbaar[] = "De kast %s is niet beschikbaar in dit scherm.";
inline constexpr const char _SErrFoutiefLinkField[] = "De rapporten kast is niet gekoppeld aan INUIT.IU_ID";
inline constexpr const char _MsgBestaatreeds[] =
    "Er zijn reeds rapporten gevonden in de kast voor dit afdrukmodel en leerling(en). \r\nDeze zullen "
    "overschreven worden zodat de rapporten niet dubbel in de kast zitten.";
inline constexpr const char _SErrDataFetched[] = "Internal error: Job data already fetched";
inline constexpr const char _SErrInvalidJSON[] = "Invalid JSON";

// The cabinet of the report cards and the table its documents belong to.
inline constexpr const char KastCode[] = "LLRAP";

} // namespace Dmafdrukken

// A report template written to a temporary file; destroying the item
// deletes the file (the style file beside it stays).
class BASESCREENS_EXPORT TFormulier
{
public:
    TFormulier() = default;
    ~TFormulier();
    TFormulier(const TFormulier&) = delete;
    TFormulier& operator=(const TFormulier&) = delete;

    int RFID() const { return FRFID; }
    void SetRFID(int value) { FRFID = value; }
    int MRID() const { return FMRID; }
    void SetMRID(int value) { FMRID = value; }
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& value) { FFileName = value; }

private:
    int FRFID = -1;
    int FMRID = -1;
    QString FFileName;
};

class BASESCREENS_EXPORT TFormulieren
{
public:
    TFormulieren();
    ~TFormulieren();
    TFormulieren(const TFormulieren&) = delete;
    TFormulieren& operator=(const TFormulieren&) = delete;

    TFormulier* AddFormulier(const QString& fileName);
    int Count() const { return int(FItems.size()); }
    TFormulier* Items(int index) const { return FItems.at(index).get(); }
    // From the last item backwards; -1 when absent.
    int IndexOfRFID(int id) const;
    int IndexOfMRID(int id) const;
    TFormulier* FormulierByRFID(int id) const;
    TFormulier* FormulierByMRID(int id) const;
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TFormulier>> FItems;
};

class TAfdrukModellen;

// One loaded print model (or web report).
class BASESCREENS_EXPORT TAfdrukModel
{
public:
    explicit TAfdrukModel(TAfdrukModellen* owner);
    ~TAfdrukModel();
    TAfdrukModel(const TAfdrukModel&) = delete;
    TAfdrukModel& operator=(const TAfdrukModel&) = delete;

    int ID() const { return FID; }
    void SetID(int value) { FID = value; }
    // Below 2 an older template, 2 an individual report card, 3 a class
    // overview list.
    int Model() const { return FModel; }
    void SetModel(int value) { FModel = value; }
    const QString& Code() const { return FCode; }
    void SetCode(const QString& value) { FCode = value; }
    const QString& Omschrijving() const { return FOmschrijving; }
    void SetOmschrijving(const QString& value) { FOmschrijving = value; }
    int MemoID() const { return FMemoID; }
    void SetMemoID(int value) { FMemoID = value; }
    // Not owned.
    TFormulier* Formulier() const { return FFormulier; }
    void SetFormulier(TFormulier* value) { FFormulier = value; }

    TBaseRekenBladExport* Exporter() const { return FExporter.get(); }
    // 2: the per-pupil export, 3: the overview export, else none.
    TBaseRekenBladExport* AllocateExporter();
    TWebRapAfdrukRecept* AfdrukRecept() const { return FAfdrukRecept.get(); }
    TWebRapAfdrukRecept* AllocateAfdrukrecept();

    bool NewModel() const { return FModel >= 2 && !WebModel(); }
    bool WebModel() const;

private:
    TAfdrukModellen* FOwner;
    int FID = -1;
    int FModel = 0;
    QString FCode;
    QString FOmschrijving;
    int FMemoID = -1;
    TFormulier* FFormulier = nullptr;
    std::unique_ptr<TBaseRekenBladExport> FExporter;
    std::unique_ptr<TWebRapAfdrukRecept> FAfdrukRecept;
};

class BASESCREENS_EXPORT TAfdrukModellen
{
public:
    TAfdrukModellen();
    virtual ~TAfdrukModellen();
    TAfdrukModellen(const TAfdrukModellen&) = delete;
    TAfdrukModellen& operator=(const TAfdrukModellen&) = delete;

    // Whether the models are web reports.
    virtual bool WebModellen() const { return false; }

    TAfdrukModel* AddModel();
    int Count() const { return int(FItems.size()); }
    TAfdrukModel* Model(int index) const { return FItems.at(index).get(); }
    // From the last item backwards; -1 when absent.
    int IndexOfID(int id) const;
    TAfdrukModel* FindModelByD(int id) const;

private:
    std::vector<std::unique_ptr<TAfdrukModel>> FItems;
};

class BASESCREENS_EXPORT TWebAfdrukModellen : public TAfdrukModellen
{
public:
    bool WebModellen() const override { return true; }
};

class BASESCREENS_EXPORT TReportPrintJob
{
public:
    int KlasGroep() const { return FKlasGroep; }
    void SetKlasGroep(int value) { FKlasGroep = value; }
    int Klas() const { return FKlas; }
    void SetKlas(int value) { FKlas = value; }
    int ModelID() const { return FModelID; }
    void SetModelID(int value) { FModelID = value; }
    int JOBID() const { return FJOBID; }
    void SetJOBID(int value) { FJOBID = value; }
    TJobMode Mode() const { return FMode; }
    void SetMode(TJobMode value) { FMode = value; }
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& value) { FDescription = value; }
    const QString& SortField() const { return FSortField; }
    void SetSortField(const QString& value) { FSortField = value; }
    const QString& ExportFile() const { return FExportFile; }
    void SetExportFile(const QString& value) { FExportFile = value; }
    const QString& LLIDS() const { return FLLIDS; }
    void SetLLIDS(const QString& value) { FLLIDS = value; }
    int IU_ID() const { return FIU_ID; }
    void SetIU_ID(int value) { FIU_ID = value; }
    const QString& JSONWebData() const { return FJSONWebData; }
    void SetJSONWebData(const QString& value) { FJSONWebData = value; }
    TAfdrukModel* AfdrukModel() const { return FAfdrukModel; }
    void SetAfdrukModel(TAfdrukModel* value) { FAfdrukModel = value; }
    const QString& DataFile() const { return FDataFile; }
    void SetDataFile(const QString& value) { FDataFile = value; }

private:
    int FKlasGroep = -1;
    int FKlas = -1;
    int FModelID = -1;
    int FJOBID = -1;
    TJobMode FMode = TJobMode::jmPrint;
    QString FDescription;
    QString FSortField;
    QString FExportFile;
    QString FLLIDS;
    int FIU_ID = -1;
    QString FJSONWebData;
    TAfdrukModel* FAfdrukModel = nullptr;
    QString FDataFile;
};

class BASESCREENS_EXPORT TReportPrintJobs
{
public:
    TReportPrintJobs();
    ~TReportPrintJobs();
    TReportPrintJobs(const TReportPrintJobs&) = delete;
    TReportPrintJobs& operator=(const TReportPrintJobs&) = delete;

    TReportPrintJob* AddJob();
    int Count() const { return int(FItems.size()); }
    TReportPrintJob* Job(int index) const { return FItems.at(index).get(); }

private:
    std::vector<std::unique_ptr<TReportPrintJob>> FItems;
};

class TAfdrukDataModule;

// Setting CancelBatch stops the batch.
using TOnPrintReport = std::function<void(TAfdrukDataModule* sender, TReportPrintJob* job, bool& CancelBatch)>;

// The pupils of a job that the handler is fired for: pupil id and enrolment
// id, in order.
using TLeerlingLijst = QList<std::pair<int, int>>;

class BASESCREENS_EXPORT TAfdrukDataModule
{
public:
    static constexpr const char* ProvFormulier = "DSPRapportFormulier";
    static constexpr const char* ProvKlasLeerlingen = "DSPRapportKlasLeerlingen";
    static constexpr const char* ProvKlasGroepLeerlingen = "DSPRapportKlasGroepLeerlingen";
    static constexpr const char* ProvPuntenEnModel = "DSPKlasPuntenEnModel";
    static constexpr const char* ProvVakOnderdeelMap = "DSPKLasVakonderdeelVakIDMap";
    static constexpr const char* ProvTitularis = "DSPKlasVakTitularissen";
    static constexpr const char* ProvWebFormulier = "DSPWebRapSelectFormulier";

    TAfdrukDataModule();
    virtual ~TAfdrukDataModule();
    TAfdrukDataModule(const TAfdrukDataModule&) = delete;
    TAfdrukDataModule& operator=(const TAfdrukDataModule&) = delete;

    // Gives every dataset of the module the session module's connection.
    void InitDatamodule(TDMQumo* dm);

    TReportPrintJobs& Jobs() { return *FJobs; }
    TAfdrukModellen& Modellen();
    TFormulieren& Formulieren() { return *FFormulieren; }
    bool PrefetchData() const { return FPrefetchData; }
    void SetPrefetchData(bool value) { FPrefetchData = value; }
    const QDate& WerkDatum() const { return FWerkDatum; }
    void SetWerkDatum(const QDate& value) { FWerkDatum = value; }
    TOnPrintReport OnPrintReport;
    TOnPrintReport OnPrepareReport;

    TReportPrintJob* AddJob(int KLID, int KGID, int JOBID, int MRID);
    void PreparePrinting();
    void Printjobs(bool FillLLID);
    // Computes and stores the job's data; with a pupil list in cabinet mode
    // it also lists the pupils to file.
    void FetchJobData(TReportPrintJob* job, TLeerlingLijst* leerlingen);

    void LoadRekenBlad(TRekenBlad& blad, int klasID);
    void LoadVakonderdeelMap(int klasID);
    void LoadPersoneelMap(int klasID);
    void ClearPersoneelMap();
    // The style file beside the template (Reportstyles.h).
    void SaveStyles(const TStyleDefs& styles, const QString& templateFile);

    TIDMapList* VakIDMap() const { return FVakIDMap.get(); }
    TPersoneelMap* PersoneelMap() const { return FPersoneelMap.get(); }

    TQumoClientDataSet* CDSFormulier() const { return FCDSFormulier.get(); }
    TQumoClientDataSet* CDSKlasLeerlingen() const { return FCDSKlasLeerlingen.get(); }
    TQumoClientDataSet* CDSKlasGroepLeerlingen() const { return FCDSKlasGroepLeerlingen.get(); }
    TQumoClientDataSet* CDSPuntenenModel() const { return FCDSPuntenenModel.get(); }
    TQumoClientDataSet* CDSVakOnderdeelDMaps() const { return FCDSVakOnderdeelDMaps.get(); }
    TQumoClientDataSet* CDSTitularis() const { return FCDSTitularis.get(); }
    TQumoClientDataSet* CDSWebFormulier() const { return FCDSWebFormulier.get(); }

protected:
    virtual TAfdrukModel* LoadModel(int modelID);
    virtual std::unique_ptr<TAfdrukModellen> AfdrukModellenClass() const;
    virtual void DoFetchJobdata(TReportPrintJob* job, TDataSet* leerlingen, TQumoClientDataSet* dest);

    // The template item of the form, written anew from the blob.
    TFormulier* WriteFormulier(int rfID, const QByteArray& formulier);

private:
    void PrepareJob(TReportPrintJob* job);
    // The job's pupil dataset, opened on the work date in the job's order.
    TQumoClientDataSet* OpenLeerlingen(const TReportPrintJob* job);
    // The pupils to file: all of the dataset, or those of LLIDS it holds.
    void ListLeerlingen(const TReportPrintJob* job, TQumoClientDataSet* ll, TLeerlingLijst& leerlingen);

    std::unique_ptr<TReportPrintJobs> FJobs;
    std::unique_ptr<TAfdrukModellen> FModellen;
    std::unique_ptr<TFormulieren> FFormulieren;
    std::unique_ptr<TIDMapList> FVakIDMap;
    std::unique_ptr<TPersoneelMap> FPersoneelMap;
    bool FPrefetchData = false;
    QDate FWerkDatum;
    std::unique_ptr<TQumoClientDataSet> FCDSFormulier;
    std::unique_ptr<TQumoClientDataSet> FCDSKlasLeerlingen;
    std::unique_ptr<TQumoClientDataSet> FCDSKlasGroepLeerlingen;
    std::unique_ptr<TQumoClientDataSet> FCDSPuntenenModel;
    std::unique_ptr<TQumoClientDataSet> FCDSVakOnderdeelDMaps;
    std::unique_ptr<TQumoClientDataSet> FCDSTitularis;
    std::unique_ptr<TQumoClientDataSet> FCDSWebFormulier;
};

class BASESCREENS_EXPORT TWebAfdrukDataModule : public TAfdrukDataModule
{
public:
    TReportPrintJob* AddLLJob(int KLID, int KGID, const QString& SLLID, int JOBID, int RAID);
    void SaveFondStyles(const TWebRapStyleDefs& styles, const QString& templateFile);

protected:
    TAfdrukModel* LoadModel(int modelID) override;
    std::unique_ptr<TAfdrukModellen> AfdrukModellenClass() const override;
    void DoFetchJobdata(TReportPrintJob* job, TDataSet* leerlingen, TQumoClientDataSet* dest) override;
};

// Files the PDFs of a batch in the report cabinet "LLRAP", one document per
// pupil, year and model: a second filing replaces the first in place.
class BASESCREENS_EXPORT TMgrJobNaarKast
{
public:
    TMgrJobNaarKast();
    ~TMgrJobNaarKast();
    TMgrJobNaarKast(const TMgrJobNaarKast&) = delete;
    TMgrJobNaarKast& operator=(const TMgrJobNaarKast&) = delete;

    void InitKast(const QString& schermNaam);
    TKast* Kast() const { return FKast; }

    bool BestaatInKast(const TReportPrintJob* job);
    bool BestaatInKast(int IUID, const QString& ModelCode, int jaar, int ModelID);
    // The document of the pupil, year and model; owned by the manager's
    // list (valid until the next search); nullptr when there is none.
    TDocument* FindDocument(const TReportPrintJob* job);
    TDocument* FindDocument(int IUID, const QString& ModelCode, int jaar, int ModelID);
    std::unique_ptr<TDocument> CreateDocument(const TReportPrintJob* job, int userID);
    bool TryUpload(const TReportPrintJob* job, TDocument& document);
    void PlaatsInKast(const TReportPrintJob* aJob, int aUserId);

private:
    TKast* FKast = nullptr;
    std::unique_ptr<TKasten> FKasten;
    std::unique_ptr<TDocumenten> FDocumenten;
};
