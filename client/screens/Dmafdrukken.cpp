/*
 * Prepares and runs print jobs for report templates. PreparePrinting gives each job its model,
 * loading the model and writing its template to a temporary file when it isn't loaded yet, and may
 * fetch the data in advance. Printjobs fetches what is still needed and passes each job to
 * OnPrintReport. The web module follows the same path with its own models and takes its data from
 * JSON text. TMgrJobNaarKast files exported reports in a document cabinet, where InitKast has to
 * come before the other calls.
 */
#include "Dmafdrukken.h"

#include "Basescreens.Rapportutils.h"
#include "Guirekenblad.h"
#include "Iscolor.h"
#include "Rekenblad.h"
#include "Rekenbladexport.h"
#include "Repsheet.h"
#include "pupils/WebRapAfdruk.h"
#include "pupils/WebRapStylesheet.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "docs/Mgrdocument.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "report/Reportstyles.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumodlg.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>

using Qumoutils::RaiseClientError;
using Qumoutils::RaiseQumoError;

namespace {

// Every use goes through here, so the print system is set up before the manager is asked for.
TPrintManager& PM()
{
    Appqumoglue::MaybeInitAppPrint();
    return *Printmanager::PrintManager();
}

// Replaces the whole file. A write that stores fewer bytes than given counts as a failure too, so
// a cut-off template is not used unnoticed.
void WriteBlobFile(const QString& fileName, const QByteArray& data)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
        RaiseClientError(QStringLiteral("Het bestand %1 kon niet geschreven worden: %2").arg(fileName, file.errorString()));
}

// Both a missing field (null pointer) and an empty value become -1, the value used here for no id.
int IntOrMinus1(const TField* field)
{
    return field == nullptr || field->IsNull() ? -1 : field->AsInteger();
}

// Closes the dataset when it goes, also after an error.
struct TCloser
{
    TDataSet* DataSet;
    ~TCloser()
    {
        if (DataSet->Active())
            DataSet->Close();
    }
};

// Minus the character height in pixels of a font of `size` points at the
// layouts' 96 pixels per inch.
int FontHeight(int size)
{
    // For example, 12 points give 12 * 96 / 72 = 16, so -16; 10 points give 13.33, rounded to -13.
    return -int(std::lround(size * 96.0 / 72.0));
}

// An empty name or a size of 0 or less keeps the default of TReportFont. The style is a sum of
// bits: 5 is 1 + 4, so bold and underlined.
TReportFont ReportFont(const QString& name, int size, int styleBits, int color)
{
    TReportFont font;
    if (!name.isEmpty())
        font.Name = name;
    if (size > 0)
        font.PointSize = size;
    font.Bold = styleBits & 1;
    font.Italic = styleBits & 2;
    font.Underline = styleBits & 4;
    font.StrikeOut = styleBits & 8;
    font.Color = Iscolor::ColorToQColor(TColor(color));
    return font;
}

} // namespace

namespace Dmafdrukken {

QString JobModeNames(TJobMode mode)
{
    switch (mode) {
    case TJobMode::jmPrint:
        return QStringLiteral("Afdruk");
    case TJobMode::jmPreview:
        return QStringLiteral("Afdrukvoorbeeld");
    case TJobMode::jmNaarKast:
        return QStringLiteral("PDF naar kast");
    case TJobMode::jmExport:
        return QStringLiteral("PDF export");
    }
    return QString();
}

} // namespace Dmafdrukken

using namespace Dmafdrukken;

// ------------------------------------------------------------------ templates

TFormulier::~TFormulier()
{
    // The object owns its temporary template file: the file lasts as long as the object and is
    // removed with it.
    if (!FFileName.isEmpty() && QFileInfo::exists(FFileName))
        QFile::remove(FFileName);
}

TFormulieren::TFormulieren() = default;
TFormulieren::~TFormulieren() = default;

// The list owns the item. The returned pointer stays valid when the list grows, because the list
// holds pointers and not the items themselves.
TFormulier* TFormulieren::AddFormulier(const QString& fileName)
{
    FItems.push_back(std::make_unique<TFormulier>());
    FItems.back()->SetFileName(fileName);
    return FItems.back().get();
}

// Searches from the back, so of several items with the same id the one added last is found.
int TFormulieren::IndexOfRFID(int id) const
{
    for (int i = Count() - 1; i >= 0; --i)
        if (FItems[i]->RFID() == id)
            return i;
    return -1;
}

int TFormulieren::IndexOfMRID(int id) const
{
    for (int i = Count() - 1; i >= 0; --i)
        if (FItems[i]->MRID() == id)
            return i;
    return -1;
}

TFormulier* TFormulieren::FormulierByRFID(int id) const
{
    const int i = IndexOfRFID(id);
    return i >= 0 ? Items(i) : nullptr;
}

TFormulier* TFormulieren::FormulierByMRID(int id) const
{
    const int i = IndexOfMRID(id);
    return i >= 0 ? Items(i) : nullptr;
}

// ------------------------------------------------------------------ models

TAfdrukModel::TAfdrukModel(TAfdrukModellen* owner) : FOwner(owner) {}
TAfdrukModel::~TAfdrukModel() = default;

bool TAfdrukModel::WebModel() const
{
    return FOwner != nullptr && FOwner->WebModellen();
}

// Makes the exporter that fits the model type: 2 for pupils, 3 for an overview. Any other type
// drops an earlier exporter and returns null. The model keeps ownership.
TBaseRekenBladExport* TAfdrukModel::AllocateExporter()
{
    switch (FModel) {
    case 2:
        FExporter = std::make_unique<TLeerlingRekenBladExport>();
        break;
    case 3:
        FExporter = std::make_unique<TOverzichtRekenBladExport>();
        break;
    default:
        FExporter.reset();
    }
    return FExporter.get();
}

TWebRapAfdrukRecept* TAfdrukModel::AllocateAfdrukrecept()
{
    FAfdrukRecept = std::make_unique<TWebRapAfdrukRecept>();
    return FAfdrukRecept.get();
}

TAfdrukModellen::TAfdrukModellen() = default;
TAfdrukModellen::~TAfdrukModellen() = default;

// The model gets this list as its owner, which it needs to answer WebModel().
TAfdrukModel* TAfdrukModellen::AddModel()
{
    FItems.push_back(std::make_unique<TAfdrukModel>(this));
    return FItems.back().get();
}

int TAfdrukModellen::IndexOfID(int id) const
{
    for (int i = Count() - 1; i >= 0; --i)
        if (FItems[i]->ID() == id)
            return i;
    return -1;
}

TAfdrukModel* TAfdrukModellen::FindModelByD(int id) const
{
    const int i = IndexOfID(id);
    return i >= 0 ? Model(i) : nullptr;
}

TReportPrintJobs::TReportPrintJobs() = default;
TReportPrintJobs::~TReportPrintJobs() = default;

TReportPrintJob* TReportPrintJobs::AddJob()
{
    FItems.push_back(std::make_unique<TReportPrintJob>());
    return FItems.back().get();
}

// ------------------------------------------------------------------ the module

TAfdrukDataModule::TAfdrukDataModule()
    : FJobs(std::make_unique<TReportPrintJobs>()),
      FFormulieren(std::make_unique<TFormulieren>()),
      FCDSFormulier(std::make_unique<TQumoClientDataSet>(S(ProvFormulier))),
      FCDSKlasLeerlingen(std::make_unique<TQumoClientDataSet>(S(ProvKlasLeerlingen))),
      FCDSKlasGroepLeerlingen(std::make_unique<TQumoClientDataSet>(S(ProvKlasGroepLeerlingen))),
      FCDSPuntenenModel(std::make_unique<TQumoClientDataSet>(S(ProvPuntenEnModel))),
      FCDSVakOnderdeelDMaps(std::make_unique<TQumoClientDataSet>(S(ProvVakOnderdeelMap))),
      FCDSTitularis(std::make_unique<TQumoClientDataSet>(S(ProvTitularis))),
      FCDSWebFormulier(std::make_unique<TQumoClientDataSet>(S(ProvWebFormulier)))
{
    // The order for class groups as long as no job brings a sort field of its own; OpenLeerlingen
    // then replaces it.
    FCDSKlasGroepLeerlingen->SetIndexFieldNames(QStringLiteral("LL_NAAMSORT;LL_VOORNAAMSORT"));
}

TAfdrukDataModule::~TAfdrukDataModule()
{
    // Jobs point into the models, models into the templates.
    FJobs.reset();
    FModellen.reset();
    // Destroying the templates also removes their files from disk, so nothing that reads those
    // files may come after this.
    FFormulieren.reset();
    ClearPersoneelMap();
}

// Gives all datasets of the module the same connection; without a data module they get a null
// connection.
void TAfdrukDataModule::InitDatamodule(TDMQumo* dm)
{
    const auto connection = dm != nullptr ? dm->GetConnection() : nullptr;
    for (TQumoClientDataSet* cds : {FCDSFormulier.get(), FCDSKlasLeerlingen.get(), FCDSKlasGroepLeerlingen.get(),
                                    FCDSPuntenenModel.get(), FCDSVakOnderdeelDMaps.get(), FCDSTitularis.get(),
                                    FCDSWebFormulier.get()})
        cds->SetConnection(connection);
}

TAfdrukModellen& TAfdrukDataModule::Modellen()
{
    // The list is made on first use and not in the constructor, because a virtual call there would
    // not yet reach the derived module that supplies its own kind of list.
    if (!FModellen)
        FModellen = AfdrukModellenClass();
    return *FModellen;
}

std::unique_ptr<TAfdrukModellen> TAfdrukDataModule::AfdrukModellenClass() const
{
    return std::make_unique<TAfdrukModellen>();
}

TReportPrintJob* TAfdrukDataModule::AddJob(int KLID, int KGID, int JOBID, int MRID)
{
    TReportPrintJob* job = FJobs->AddJob();
    job->SetKlas(KLID);
    job->SetKlasGroep(KGID);
    job->SetJOBID(JOBID);
    job->SetModelID(MRID);
    return job;
}

// Runs through the jobs in order. A handler that sets cancel stops before its own job is prepared,
// and the jobs after it are not prepared either.
void TAfdrukDataModule::PreparePrinting()
{
    bool cancel = false;
    for (int i = 0; i < FJobs->Count() && !cancel; ++i) {
        TReportPrintJob* job = FJobs->Job(i);
        if (OnPrepareReport)
            OnPrepareReport(this, job, cancel);
        if (!cancel)
            PrepareJob(job);
    }
}

void TAfdrukDataModule::PrepareJob(TReportPrintJob* job)
{
    // Jobs with the same model id share one model, so a template is loaded once even when many
    // classes are printed with it.
    TAfdrukModel* model = Modellen().FindModelByD(job->ModelID());
    if (model == nullptr)
        model = LoadModel(job->ModelID());
    job->SetAfdrukModel(model);
    // Only new models have data to fetch here. No pupil list is asked for; Printjobs makes it
    // later when the report goes to the cabinet.
    if (model->NewModel() && FPrefetchData)
        FetchJobData(job, nullptr);
}

// A template is known by its RF_ID: models that use the same one share one item and one file,
// which is written again with the given content.
TFormulier* TAfdrukDataModule::WriteFormulier(int rfID, const QByteArray& formulier)
{
    TFormulier* item = FFormulieren->FormulierByRFID(rfID);
    if (item == nullptr) {
        item = FFormulieren->AddFormulier(PM().TempReportFilename());
        item->SetRFID(rfID);
    }
    WriteBlobFile(item->FileName(), formulier);
    return item;
}

TAfdrukModel* TAfdrukDataModule::LoadModel(int modelID)
{
    TQumoClientDataSet& cds = *FCDSFormulier;
    cds.Close();
    cds.ParamByName(QStringLiteral("MR_ID"))->SetAsInteger(modelID);
    cds.Open();
    TCloser closer{&cds};
    TField* oud = cds.FieldByName(QStringLiteral("MR_FORMULIER"));
    TField* nieuw = cds.FieldByName(QStringLiteral("RF_FORMULIER"));
    // A model needs at least one of the two templates, the old or the new; this is checked before
    // the model is added, so a model without a form never enters the list.
    if (cds.RecordCount() == 0 || (oud->IsNull() && nieuw->IsNull()))
        RaiseClientError(QString::asprintf(_SErrNoForm, modelID));

    TAfdrukModel* model = Modellen().AddModel();
    model->SetID(modelID);
    model->SetOmschrijving(cds.FieldByName(QStringLiteral("MR_OMSCHRIJVING"))->AsString());
    model->SetCode(cds.FieldByName(QStringLiteral("MR_CODE"))->AsString());
    model->SetModel(cds.FieldByName(QStringLiteral("MR_TYPE"))->AsInteger());
    model->SetMemoID(IntOrMinus1(cds.FieldByName(QStringLiteral("MR_RAPPORTMEMOTYPE_FKP"))));
    // The exporter is used at once, so a type that counts as a new model must also have its case
    // in AllocateExporter.
    if (model->NewModel()) {
        TBaseRekenBladExport* exporter = model->AllocateExporter();
        exporter->BaseOptions()->LoadFromBlobField(*cds.FieldByName(QStringLiteral("MR_DEFINITIE")));
        TFormulier* item = WriteFormulier(cds.FieldByName(QStringLiteral("RF_ID"))->AsInteger(), nieuw->AsBytes());
        // Styles set in the model itself are the same for every class and can be written now.
        // Otherwise they come from the class's spreadsheet and DoFetchJobdata writes them.
        if (exporter->BaseOptions()->AlternateStyles())
            SaveStyles(*exporter->BaseOptions()->Styles(), item->FileName());
        model->SetFormulier(item);
    } else {
        TFormulier* item = FFormulieren->AddFormulier(PM().TempReportFilename());
        // An old template belongs to the model and not to a shared form, so it is registered under
        // the model id.
        item->SetMRID(modelID);
        WriteBlobFile(item->FileName(), oud->AsBytes());
        model->SetFormulier(item);
    }
    return model;
}

// Prints nothing when no OnPrintReport handler is set. The pupil list is filled for jobs that go
// to the cabinet, so with FillLLID those jobs are printed once per pupil and the others once as a
// whole.
void TAfdrukDataModule::Printjobs(bool FillLLID)
{
    TLeerlingLijst leerlingen;
    bool cancel = false;
    for (int i = 0; i < FJobs->Count() && !cancel && OnPrintReport; ++i) {
        TReportPrintJob* job = FJobs->Job(i);
        leerlingen.clear();
        const TAfdrukModel* model = job->AfdrukModel();
        if (model != nullptr && (model->NewModel() || model->WebModel())) {
            // An empty DataFile means that the data was not fetched during preparation.
            if (job->DataFile().isEmpty()) {
                FetchJobData(job, &leerlingen);
            } else if (job->Mode() == TJobMode::jmNaarKast) {
                // Fetched while preparing: the data stands, the pupils to
                // file are still to be listed.
                TQumoClientDataSet* ll = OpenLeerlingen(job);
                TCloser closer{ll};
                ListLeerlingen(job, ll, leerlingen);
            }
        }
        if (FillLLID && !leerlingen.isEmpty()) {
            // Three pupils give three calls for the same job, each with one pupil in LLIDS and his
            // own IU_ID, which the cabinet uses to find his document. The list was made beforehand
            // because LLIDS is overwritten here.
            for (const auto& [llID, iuID] : leerlingen) {
                job->SetLLIDS(QString::number(llID));
                job->SetIU_ID(iuID);
                OnPrintReport(this, job, cancel);
            }
        } else {
            OnPrintReport(this, job, cancel);
        }
    }
}

void TAfdrukDataModule::FetchJobData(TReportPrintJob* job, TLeerlingLijst* leerlingen)
{
    // A job's data is fetched once; a second fetch is refused, so callers test DataFile first.
    if (!job->DataFile().isEmpty())
        RaiseClientError(S(_SErrDataFetched));
    TQumoClientDataSet* ll = OpenLeerlingen(job);
    TCloser closer{ll};
    {
        // The collected data lives in this block and goes to a temporary file; the job keeps just
        // the name. The name is set after the save, so a failed fetch leaves the job marked as not
        // fetched.
        TQumoClientDataSet dest;
        DoFetchJobdata(job, ll, &dest);
        const QString fileName = PM().TempDataFilename();
        dest.SaveToFile(fileName);
        job->SetDataFile(fileName);
    }
    // Listed while the pupils are still open; ListLeerlingen goes back to the first row itself,
    // wherever the export left the cursor.
    if (leerlingen != nullptr && job->Mode() == TJobMode::jmNaarKast)
        ListLeerlingen(job, ll, *leerlingen);
}

// A class group of -1 means the whole class; each of the two has its own dataset and id parameter.
// The dataset is returned open and the caller closes it, but it remains the property of the
// module.
TQumoClientDataSet* TAfdrukDataModule::OpenLeerlingen(const TReportPrintJob* job)
{
    TQumoClientDataSet* ll = job->KlasGroep() == -1 ? FCDSKlasLeerlingen.get() : FCDSKlasGroepLeerlingen.get();
    ll->Close();
    if (job->KlasGroep() == -1)
        ll->ParamByName(QStringLiteral("KL_ID"))->SetAsInteger(job->Klas());
    else
        ll->ParamByName(QStringLiteral("KG_ID"))->SetAsInteger(job->KlasGroep());
    // Begin and end are the same date, so the period is the single work date.
    ll->ParamByName(QStringLiteral("BeginDatum"))->SetValue(FWerkDatum);
    ll->ParamByName(QStringLiteral("EindDatum"))->SetValue(FWerkDatum);
    // A job separates its sort fields by commas and the index by semicolons: "A,B" becomes "A;B".
    if (!job->SortField().isEmpty())
        ll->SetIndexFieldNames(QString(job->SortField()).replace(QLatin1Char(','), QLatin1Char(';')));
    ll->Open();
    return ll;
}

// Without ids in the job all pupils are listed in the order of the dataset; with ids the order of
// the ids counts, and those not in the dataset are left out.
void TAfdrukDataModule::ListLeerlingen(const TReportPrintJob* job, TQumoClientDataSet* ll, TLeerlingLijst& leerlingen)
{
    leerlingen.clear();
    ll->First();
    // The field objects follow the cursor, so they are looked up once and give the values of
    // whichever row is current.
    TField* llID = ll->FieldByName(QStringLiteral("LL_ID"));
    TField* iuID = ll->FieldByName(QStringLiteral("IU_ID"));
    if (job->LLIDS().isEmpty()) {
        for (; !ll->Eof(); ll->Next())
            leerlingen.append({llID->AsInteger(), iuID->AsInteger()});
        return;
    }
    for (const QString& id : job->LLIDS().split(QLatin1Char(','))) {
        bool ok = false;
        // Spaces around an id are allowed. Text that is not a number is looked up as 0: "12, 15,x"
        // tries 12, 15 and 0.
        int value = id.trimmed().toInt(&ok);
        if (!ok)
            value = 0;
        if (ll->Locate(QStringLiteral("LL_ID"), QVariant(value)))
            leerlingen.append({llID->AsInteger(), iuID->AsInteger()});
    }
}

// Fills the caller's sheet with the model and marks of the class. The older sheet is only there
// because the loader asks for one; a class that still uses that kind is refused.
void TAfdrukDataModule::LoadRekenBlad(TRekenBlad& blad, int klasID)
{
    TQumoClientDataSet& cds = *FCDSPuntenenModel;
    cds.Close();
    cds.ParamByName(QStringLiteral("KL_ID"))->SetAsInteger(klasID);
    cds.Open();
    TCloser closer{&cds};
    Repsheet::TReportSpreadSheet oud;
    if (!Basescreens::Rapportutils::LoadModelEnPunten(klasID, cds, blad, oud))
        RaiseClientError(QStringLiteral("Het puntenmodel van deze klas heeft een ouder rekenblad; "
                                        "dit afdrukmodel heeft een nieuw rekenblad nodig."));
}

// Turns the spreadsheet of the class into the rows of the report. The order is fixed: bind pupils,
// sheet and maps to the exporter, let it define the fields, create the dataset from them and only
// then export.
void TAfdrukDataModule::DoFetchJobdata(TReportPrintJob* job, TDataSet* leerlingen, TQumoClientDataSet* dest)
{
    TAfdrukModel* model = job->AfdrukModel();
    TBaseRekenBladExport* exporter = model != nullptr ? model->Exporter() : nullptr;
    if (exporter == nullptr)
        RaiseClientError(QStringLiteral("Interne fout: TAfdrukDataModule.DoFetchJobdata: geen exporter"));
    exporter->SetLeerlingen(leerlingen);
    TRekenBlad blad;
    // The exporter belongs to the model and outlives the local sheet. This guard is declared after
    // the sheet and so is destroyed before it, which takes the pointer back in time, also after an
    // error.
    struct TUnbind
    {
        TBaseRekenBladExport* E;
        ~TUnbind() { E->SetRekenblad(nullptr); }
    } unbind{exporter};
    LoadRekenBlad(blad, job->Klas());
    exporter->SetRekenblad(&blad);
    // Only this family of exporters takes the maps, so for the others these two queries are
    // skipped.
    if (auto* perRij = dynamic_cast<TRekenBladExport*>(exporter)) {
        LoadVakonderdeelMap(job->Klas());
        LoadPersoneelMap(job->Klas());
        perRij->SetVakIDMap(FVakIDMap.get());
        perRij->SetPersoneelMap(FPersoneelMap.get());
    }
    exporter->BindCells(blad.ColInfo(), blad.RowInfo());
    exporter->InitFieldDefs(dest->FieldDefs(), true);
    dest->CreateDataSet();
    exporter->ExportToDataset(*dest);
    // The counterpart of the test in LoadModel: without styles of its own the model follows the
    // sheet of this class, so the style file is written again with each fetch.
    if (!exporter->BaseOptions()->AlternateStyles() && model->Formulier() != nullptr)
        SaveStyles(blad.StyleDefs(), model->Formulier()->FileName());
}

// Clears and refills the same map object instead of making a new one, so the pointer that an
// exporter got earlier stays valid.
void TAfdrukDataModule::LoadVakonderdeelMap(int klasID)
{
    if (!FVakIDMap)
        FVakIDMap = std::make_unique<TIDMapList>();
    else
        FVakIDMap->Clear();
    TQumoClientDataSet& cds = *FCDSVakOnderdeelDMaps;
    cds.RefreshParam(QStringLiteral("KL_ID"), klasID);
    TCloser closer{&cds};
    TField* mn = cds.FieldByName(QStringLiteral("MN_ID"));
    TField* ma = cds.FieldByName(QStringLiteral("MA_ID"));
    for (cds.First(); !cds.Eof(); cds.Next())
        FVakIDMap->Add(mn->AsInteger(), ma->AsInteger());
}

// Empties the map but keeps the object, because exporters may still hold a pointer to it. Does
// nothing when the map was never made.
void TAfdrukDataModule::ClearPersoneelMap()
{
    if (FPersoneelMap)
        FPersoneelMap->Clear();
}

void TAfdrukDataModule::LoadPersoneelMap(int klasID)
{
    if (!FPersoneelMap)
        FPersoneelMap = std::make_unique<TPersoneelMap>();
    else
        ClearPersoneelMap();
    TQumoClientDataSet& cds = *FCDSTitularis;
    cds.RefreshParam(QStringLiteral("KL_ID"), klasID);
    TCloser closer{&cds};
    TField* mn = cds.FieldByName(QStringLiteral("MN_ID"));
    TField* ps = cds.FieldByName(QStringLiteral("PS_ID"));
    TField* code = cds.FieldByName(QStringLiteral("PS_CODE"));
    TField* naam = cds.FieldByName(QStringLiteral("PS_NAAM"));
    TField* voornaam = cds.FieldByName(QStringLiteral("PS_VOORNAAM"));
    // Each row is copied into the map under its MN_ID, so the map can still be used after the
    // dataset closes.
    for (cds.First(); !cds.Eof(); cds.Next()) {
        TPersoneelData data;
        data.ID = ps->AsInteger();
        data.Code = code->AsString();
        data.Naam = naam->AsString();
        data.Voornaam = voornaam->AsString();
        FPersoneelMap->AddMap(mn->AsInteger(), data);
    }
}

// Writes the styles to a file whose name is derived from the template's, so that the two can be
// matched by name.
void TAfdrukDataModule::SaveStyles(const TStyleDefs& styles, const QString& templateFile)
{
    TReportStyles sheet;
    for (int i = 0; i < styles.Count(); ++i) {
        const TStyleDef* def = styles.Items(i);
        const TFontDef& f = def->FontDef();
        TReportStyle& s = sheet.Add(def->Name());
        // The sheet has its own notation for font styles; it is converted to the bits that
        // ReportFont expects.
        const int bits = int(Guirekenblad::FontDefStylesToFontStyles(f.Style()).toInt());
        s.Font = ReportFont(f.Name(), f.Size(), bits, f.Color());
        s.FontHeight = FontHeight(f.Size());
        s.FillColor = Iscolor::ColorToQColor(TColor(def->Color()));
    }
    sheet.SaveToFile(Reportstyles::StyleFileName(templateFile));
}

// ------------------------------------------------------------------ web reports

std::unique_ptr<TAfdrukModellen> TWebAfdrukDataModule::AfdrukModellenClass() const
{
    return std::make_unique<TWebAfdrukModellen>();
}

// The report id takes the place of the model id; LoadModel of this class gets it back as RA_ID.
TReportPrintJob* TWebAfdrukDataModule::AddLLJob(int KLID, int KGID, const QString& SLLID, int JOBID, int RAID)
{
    TReportPrintJob* job = AddJob(KLID, KGID, JOBID, RAID);
    job->SetLLIDS(SLLID);
    return job;
}

// Works like the base version but with a single kind of template and a recipe in place of an
// exporter. No row or an empty template is an error, raised before the model is added.
TAfdrukModel* TWebAfdrukDataModule::LoadModel(int modelID)
{
    TQumoClientDataSet& cds = *CDSWebFormulier();
    cds.Close();
    cds.ParamByName(QStringLiteral("RA_ID"))->SetAsInteger(modelID);
    cds.Open();
    TCloser closer{&cds};
    TField* formulier = cds.FieldByName(QStringLiteral("RF_FORMULIER"));
    if (cds.RecordCount() == 0 || formulier->IsNull())
        RaiseClientError(QString::asprintf(_SErrNoForm, modelID));

    TAfdrukModel* model = Modellen().AddModel();
    model->SetID(modelID);
    model->SetOmschrijving(cds.FieldByName(QStringLiteral("RA_OMSCHRIJVING"))->AsString());
    model->SetCode(cds.FieldByName(QStringLiteral("RA_CODE"))->AsString());
    model->SetModel(cds.FieldByName(QStringLiteral("RF_TYPE"))->AsInteger());
    model->SetMemoID(IntOrMinus1(cds.FieldByName(QStringLiteral("RA_RAPPORTMEMOTYPE_FKP"))));
    TWebRapAfdrukRecept* recept = model->AllocateAfdrukrecept();
    recept->LoadFromBlob(cds.FieldByName(QStringLiteral("RA_SAMENSTELLING")));
    TFormulier* item = WriteFormulier(cds.FieldByName(QStringLiteral("RF_ID"))->AsInteger(), formulier->AsBytes());
    model->SetFormulier(item);
    // Both the style sheet and its definitions may be missing; then no style file is written for
    // this template.
    if (TWebRapStyleSheet* sheet = recept->StyleSheet())
        if (TWebRapStyleDefs* defs = sheet->GetFontTypeStyleSheet()->GetStyleDefs())
            SaveFondStyles(*defs, item->FileName());
    return model;
}

void TWebAfdrukDataModule::SaveFondStyles(const TWebRapStyleDefs& styles, const QString& templateFile)
{
    TReportStyles sheet;
    for (int i = 0; i < styles.Count(); ++i) {
        const TWebRapStyleDef* def = styles.GetDef(i);
        TReportStyle& s = sheet.Add(def->GetName());
        // A style without a font keeps the report's default font and height but still gets its
        // fill colour.
        if (const TWebRapFontDef* f = def->FontDef()) {
            s.Font = ReportFont(f->Name(), f->Size(), int(f->Style()), f->Color());
            s.FontHeight = FontHeight(f->Size());
        }
        s.FillColor = Iscolor::ColorToQColor(TColor(def->Color()));
    }
    sheet.SaveToFile(Reportstyles::StyleFileName(templateFile));
}

// Expects an object with an array "data" of objects, one per row, and makes a dataset from it. The
// pupils passed in are not used, as the rows already come complete.
void TWebAfdrukDataModule::DoFetchJobdata(TReportPrintJob* job, TDataSet*, TQumoClientDataSet* dest)
{
    // No data: an empty dataset, so that the template prints its frame.
    if (job->JSONWebData().trimmed().isEmpty()) {
        dest->FieldDefs().Add(QStringLiteral("volgorde"), TFieldType::ftInteger);
        dest->CreateDataSet();
        return;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(job->JSONWebData().toUtf8());
    // Text that can't be parsed gives an empty document, which is no object either, so this one
    // test covers both cases.
    if (!doc.isObject() || !doc.object().value(QLatin1String("data")).isArray())
        RaiseQumoError(S(_SErrInvalidJSON));
    const QJsonArray data = doc.object().value(QLatin1String("data")).toArray();
    // All elements are checked before the dataset is made, so a wrong one can't leave it half
    // filled.
    for (const QJsonValue& element : data)
        if (!element.isObject())
            RaiseQumoError(S(_SErrInvalidJSON));
    QStringList keys;
    // The first element decides which fields exist; keys that appear only in later elements are
    // not taken over.
    if (!data.isEmpty())
        keys = data.first().toObject().keys();
    // QJsonObject orders its keys; the order of the text is the fields' order.
    if (!data.isEmpty()) {
        QStringList ordered;
        const QString text = job->JSONWebData();
        QList<std::pair<qsizetype, QString>> positions;
        // The search starts at the bracket after "data", so text before the rows is not mistaken
        // for a key. In {"data":[{"b":"1","a":"2"}]} the keys come sorted as a, b; they are found
        // at 18 and 10, which gives the fields b, a.
        const qsizetype start = text.indexOf(QLatin1Char('['), text.indexOf(QLatin1String("\"data\"")));
        for (const QString& key : keys)
            positions.append({text.indexOf(QLatin1Char('"') + key + QLatin1Char('"'), start), key});
        std::sort(positions.begin(), positions.end());
        for (const auto& p : positions)
            ordered << p.second;
        keys = ordered;
    }
    for (const QString& key : keys) {
        // This field is a number in whatever case it is written, so that it sorts as one (2 before
        // 10); every other field is text of at most 4096 characters.
        if (key.compare(QLatin1String("volgorde"), Qt::CaseInsensitive) == 0)
            dest->FieldDefs().Add(key, TFieldType::ftInteger);
        else
            dest->FieldDefs().Add(key, TFieldType::ftString, 4096);
    }
    dest->CreateDataSet();
    for (const QJsonValue& element : data) {
        const QJsonObject object = element.toObject();
        dest->Append();
        for (const QString& key : keys) {
            // An element without the key leaves the field empty.
            const QJsonValue value = object.value(key);
            if (value.isUndefined() || value.isNull())
                continue;
            // Every value is turned into text first. Numbers get 17 digits, enough to keep a
            // double exactly: 7.5 stays "7.5" but 0.1 becomes "0.10000000000000001". Arrays and
            // objects go in as compact JSON.
            QString text;
            if (value.isString())
                text = value.toString();
            else if (value.isDouble())
                text = QString::number(value.toDouble(), 'g', 17);
            else if (value.isBool())
                text = value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
            else
                text = QString::fromUtf8(QJsonDocument::fromVariant(value.toVariant()).toJson(QJsonDocument::Compact));
            dest->FieldByName(key)->SetAsString(text);
        }
        dest->Post();
    }
}

// ------------------------------------------------------------------ the cabinet

TMgrJobNaarKast::TMgrJobNaarKast()
    : FKasten(std::make_unique<TKasten>()), FDocumenten(std::make_unique<TDocumenten>())
{
}

TMgrJobNaarKast::~TMgrJobNaarKast() = default;

// Looks up the cabinet for a screen. FKast points into FKasten, so it is set to null before that
// list is cleared and filled again.
void TMgrJobNaarKast::InitKast(const QString& schermNaam)
{
    FKast = nullptr;
    FKasten->Clear();
    DocumentManager().GetSchermKasten(schermNaam, *FKasten);
    FKast = FKasten->FindKast(S(KastCode));
    if (FKast == nullptr)
        RaiseClientError(QString::asprintf(_SErrKastNietBeschikbaar, KastCode));
    // Documents are filed under the IU_ID of a job, so a cabinet linked to another table or field
    // would attach them to the wrong records.
    if (FKast->GetLinkTable().compare(QLatin1String("inuit"), Qt::CaseInsensitive) != 0 ||
        FKast->GetLinkField().compare(QLatin1String("IU_ID"), Qt::CaseInsensitive) != 0) {
        // Back to null before the error, so that a later search is refused instead of using this
        // cabinet.
        FKast = nullptr;
        RaiseClientError(S(_SErrFoutiefLinkField));
    }
}

bool TMgrJobNaarKast::BestaatInKast(const TReportPrintJob* job)
{
    return FindDocument(job) != nullptr;
}

bool TMgrJobNaarKast::BestaatInKast(int IUID, const QString& ModelCode, int jaar, int ModelID)
{
    return FindDocument(IUID, ModelCode, jaar, ModelID) != nullptr;
}

// Takes the search keys from the job: its IU_ID, the model's code and id, and the current work
// year. Jobs without a model are refused.
TDocument* TMgrJobNaarKast::FindDocument(const TReportPrintJob* job)
{
    const TAfdrukModel* model = job->AfdrukModel();
    if (model == nullptr)
        RaiseClientError(QStringLiteral("Interne fout: TMgrJobNaarKast.FindDocument: job zonder afdrukmodel"));
    return FindDocument(job->IU_ID(), model->Code(), Adminprefs::WerkJaar(), model->ID());
}

// Reads the documents of one IU_ID afresh on each call. The result belongs to FDocumenten and is
// valid until the next search clears that list, so copy it to keep it.
TDocument* TMgrJobNaarKast::FindDocument(int IUID, const QString& ModelCode, int jaar, int ModelID)
{
    if (FKast == nullptr)
        RaiseClientError(QStringLiteral("Interne fout: TMgrJobNaarKast: InitKast werd niet uitgevoerd"));
    FDocumenten->Clear();
    DocumentManager().GetDocumentenForSource(*FKast, IUID, *FDocumenten);
    // Year and model code form one reference: 2024 and "R1" give "2024R1". A report of another
    // year is therefore a different document.
    const QString ref1 = QString::number(jaar) + ModelCode;
    const QString ref2 = QString::number(ModelID);
    for (int i = FDocumenten->Count() - 1; i >= 0; --i) {
        TDocument* doc = FDocumenten->GetDocument(i);
        if (doc->GetReferentie1() == ref1 && doc->GetReferentie2() == ref2)
            return doc;
    }
    return nullptr;
}

// Makes a new document record without saving it. The caller becomes the owner.
std::unique_ptr<TDocument> TMgrJobNaarKast::CreateDocument(const TReportPrintJob* job, int userID)
{
    auto doc = std::make_unique<TDocument>(FKast);
    const QDateTime now = QDateTime::currentDateTime();
    const TAfdrukModel* model = job->AfdrukModel();
    doc->SetAangemaaktDoor(userID);
    doc->SetAangemaaktOp(now);
    doc->SetLaatsteWijziging(now);
    doc->SetFileName(QFileInfo(job->ExportFile()).fileName());
    doc->SetSourceID(job->IU_ID());
    if (model != nullptr) {
        // These must be built exactly as in FindDocument, or the next print would not find this
        // document and would add another one.
        doc->SetReferentie1(QString::number(Adminprefs::WerkJaar()) + model->Code());
        doc->SetReferentie2(QString::number(model->ID()));
    }
    doc->SetOmschrijving(job->Description());
    return doc;
}

// Repeats the copy until it works or the user no longer wants to try again; false means that
// nothing was placed and no record should be saved.
bool TMgrJobNaarKast::TryUpload(const TReportPrintJob* job, TDocument& document)
{
    for (;;) {
        try {
            DocumentManager().CopyDocumentToKast(job->ExportFile(), document);
            return true;
        } catch (const std::exception& e) {
            const QString message = QString::fromUtf8(e.what());
            QString text = S(_SErrCopying);
            // The message is put in by replacing text and not by formatting, so percent signs in
            // it do no harm.
            text.replace(QLatin1String("%s"), message);
            if (Qumodlg::MessageDlg(text, mtWarning, {mbYes, mbNo}, 0) != mrYes)
                return false;
        }
    }
}

// Replaces the document of the same pupil, year and model when there is one, and otherwise adds a
// new one. A job without an export file is skipped.
void TMgrJobNaarKast::PlaatsInKast(const TReportPrintJob* aJob, int aUserId)
{
    if (aJob->ExportFile().isEmpty())
        return;
    std::unique_ptr<TDocument> doc;
    if (TDocument* found = FindDocument(aJob)) {
        // A copy is changed, since the one found belongs to the search list. It keeps its creator
        // and creation time; only the time of the last change is renewed.
        doc = std::make_unique<TDocument>(*found);
        doc->SetLaatsteWijziging(QDateTime::currentDateTime());
    } else {
        doc = CreateDocument(aJob, aUserId);
    }
    // The file goes first and the record after it, so a copy that the user gives up on leaves no
    // record of a file that was not placed.
    if (TryUpload(aJob, *doc))
        DocumentManager().SaveDocument(*doc);
}
