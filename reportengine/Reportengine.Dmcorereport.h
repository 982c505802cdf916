#pragma once
// The report data module: turns a report definition (TReportFile) into a
// running report.
//
// TCoreReportDatamodule owns the report (Rpt) and the PDF export (frxPDF).
// A descendant supplies the datasets: it sets FReportFile (and FDesigning in
// the designer) and calls LoadAndInitReport, which
//   1. gives every data definition a TDataTrio (dataset, data source, report
//      data set named after the definition) and registers the report data
//      sets with the report,
//   2. loads the layout, the style sheet beside the definition (".fs3") and
//      copies the parameters into the report's variables,
//   3. lets the descendant apply the user's customisation,
//   4. configures every dataset and links details to their masters,
//   5. lets the descendant apply the customisation to the layout.
// Then PrepareReport lays the report out, and OutputReport prints,
// previews, files or exports it (the four print modes).
//
//     class TMyReportModule : public TCoreReportDatamodule { ...overrides... };
//     TMyReportModule dm;
//     dm.SetReportFile(&reportFile);
//     dm.LoadAndInitReport();
//     dm.OutputReport({TReportOutputMode::omExport, fileName});
//
// Parameter values reach SQL only as bound parameters (ReplaceSQLMacros):
// a "[:NAAM:]" in a report's SQL becomes a placeholder with the typed
// value; texts other than SQL get the plain replacement (ReplaceMacros).
//
// When the library loads it sets the runtime layer's Boolean word lists
// (true: "True", "yes", "ja", "+", "J", "Y"; false: "False", "no", "nein",
// "-", "N"); every text-to-Boolean conversion of the process uses them.
//
// Main thread only, like the report engine.

#include "reportengine_export.h"

#include "classes/Classes.h"
#include "report/Preparedreport.h"
#include "report/Reportoutput.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QIODevice;
class TDataSet;
class TDataSource;
class TParams;
class TReportCustomization;
class TReportData;
class TReportDatas;
class TReportFile;
class TReportParam;
class TReportParams;
class QWidget;
class TReportRenderer;
class TCoreReportDatamodule;

// ---------------------------------------------------------------- report data sets

// The report's view of one dataset: the name the layout uses and the data
// source it reads. It forgets a data source that is destroyed elsewhere.
class REPORTENGINE_EXPORT TReportDBDataSet : public TComponent
{
    QUMO_CLASS(TReportDBDataSet)
public:
    explicit TReportDBDataSet(TComponent* owner = nullptr);
    ~TReportDBDataSet() override;

    TDataSource* DataSource() const { return FDataSource; }
    void SetDataSource(TDataSource* source);
    // The dataset of the data source (nullptr when none).
    TDataSet* DataSet() const;
    // A disabled data set gives the report no rows.
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value) { FEnabled = value; }

    // Called once when this data set is destroyed; an id for
    // RemoveFreeNotification.
    int AddFreeNotification(std::function<void(TReportDBDataSet&)> handler);
    void RemoveFreeNotification(int id);

private:
    TDataSource* FDataSource = nullptr;
    int FSourceNotification = 0;
    bool FEnabled = true;
    int FNextNotification = 1;
    QList<std::pair<int, std::function<void(TReportDBDataSet&)>>> FFreeNotifications;
};

// ---------------------------------------------------------------- export filters

// Where a prepared report can be exported to.
class REPORTENGINE_EXPORT TReportExportFilter : public TComponent
{
    QUMO_CLASS(TReportExportFilter)
public:
    explicit TReportExportFilter(TComponent* owner = nullptr);
    ~TReportExportFilter() override;

    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& value) { FFileName = value; }

    // Writes the report to FileName (or to the file given). The base raises:
    // it exports nothing.
    virtual void Export(const TPreparedReport& report);
    void Export(const TPreparedReport& report, const QString& fileName);

private:
    QString FFileName;
};

// A class of export filter, for GetExportFilter.
using TExportClass = const TClassInfo&;

// PDF export: texts stay text; the document information carries the title,
// author, subject and creator.
class REPORTENGINE_EXPORT TReportPDFExport : public TReportExportFilter
{
    QUMO_CLASS(TReportPDFExport)
public:
    explicit TReportPDFExport(TComponent* owner = nullptr);
    ~TReportPDFExport() override;

    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& value) { FTitle = value; }
    const QString& Author() const { return FAuthor; }
    void SetAuthor(const QString& value) { FAuthor = value; }
    const QString& Subject() const { return FSubject; }
    void SetSubject(const QString& value) { FSubject = value; }
    const QString& Creator() const { return FCreator; }
    void SetCreator(const QString& value) { FCreator = value; }
    // The user is not asked before an existing file is replaced.
    bool OverwritePrompt() const { return FOverwritePrompt; }
    void SetOverwritePrompt(bool value) { FOverwritePrompt = value; }

    // Raises EClientError when the file cannot be written or the report has
    // no pages. An empty title takes the report's.
    void Export(const TPreparedReport& report) override;
    using TReportExportFilter::Export;

private:
    QString FTitle;
    QString FAuthor;
    QString FSubject;
    QString FCreator;
    bool FOverwritePrompt = false;
};

// ---------------------------------------------------------------- the report

// One report variable: a QString value is an expression of the report's
// expression language ("'Klas 1A'", "Date"); any other value is used as it
// is (a date-time, a Boolean, an integer).
struct REPORTENGINE_EXPORT TReportVariableValue
{
    QString Name;
    QVariant Value;

    bool IsExpression() const;
};

// The report component: a layout, its variables, the data sets it may use,
// and the engine that lays it out.
class REPORTENGINE_EXPORT TCoreReport : public TComponent
{
    QUMO_CLASS(TCoreReport)
public:
    explicit TCoreReport(TComponent* owner = nullptr);
    ~TCoreReport() override;

    // --- settings of the report module
    const QString& ScriptLanguage() const { return FScriptLanguage; }
    bool ShowProgress() const { return FShowProgress; }
    double PreviewZoom() const { return FPreviewZoom; }
    const QString& PrinterName() const { return FPrinterName; }

    // --- layout
    // Reads the layout from the stream's current position; an empty stream
    // gives an empty report. Raises EReportLayoutError for what is no
    // layout. The layout's variables replace the report's.
    void LoadFromStream(QIODevice& stream);
    // The bare file name the report was loaded for (its title when it has none).
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& value) { FFileName = value; }
    // The style sheet loaded last ("" when none); its named styles are
    // applied to the objects of the layout that name them (Reportstyles.h).
    const QString& StyleSheetFile() const { return FStyleSheetFile; }
    const QByteArray& StyleSheet() const { return FStyleSheet; }
    // False when the file cannot be read.
    bool LoadStyleSheet(const QString& fileName);

    // --- variables
    const QList<TReportVariableValue>& Variables() const { return FVariables; }
    // Without regard to case; -1 when the report has no such variable.
    int IndexOfVariable(const QString& name) const;
    // An invalid QVariant when there is none.
    QVariant VariableValue(const QString& name) const;
    // Adds the variable when the report has none of that name.
    void SetVariable(const QString& name, const QVariant& value);

    // --- data sets (not owned)
    const QList<TReportDBDataSet*>& DataSets() const { return FDataSets; }
    // By name, without regard to case; nullptr when none.
    TReportDBDataSet* FindDataSet(const QString& name) const;
    void AddDataSet(TReportDBDataSet* dataSet);
    void RemoveDataSet(TReportDBDataSet* dataSet);

    // --- running
    // Extra functions for this report's expressions (see TReportRenderer).
    TReportRenderer& Renderer();
    // Lays the report out with the enabled data sets and the variables.
    // Raises EReportRenderError / EReportLayoutError.
    TPreparedReport Prepare();
    // The report being prepared on this thread (nullptr when none): the
    // instance the report-object functions of scripts act on.
    static TCoreReport* Running();

private:
    QString FScriptLanguage = QStringLiteral("PascalScript");
    bool FShowProgress = false;
    double FPreviewZoom = 1.0;
    QString FPrinterName = QStringLiteral("Default");
    QString FFileName;
    QString FStyleSheetFile;
    QByteArray FStyleSheet;
    QList<TReportVariableValue> FVariables;
    QList<TReportDBDataSet*> FDataSets;
    QList<std::pair<TReportDBDataSet*, int>> FDataSetNotifications;
    std::unique_ptr<TReportRenderer> FRenderer;
};

// ---------------------------------------------------------------- data trio

// A dataset, a data source on it and a report data set on that source,
// owned together and freed report data set first, then data source, then
// dataset. A part destroyed elsewhere is forgotten (when the data source
// goes, the report data set is first detached from it).
class REPORTENGINE_EXPORT TDataTrio : public TComponent
{
    QUMO_CLASS(TDataTrio)
public:
    explicit TDataTrio(TComponent* owner = nullptr);
    ~TDataTrio() override;

    // The dataset (owned once set; nullptr after it was destroyed elsewhere).
    TDataSet* DataSet() const;
    void SetDataSet(TDataSet* dataSet);
    TDataSource* DataSource() const { return FDataSource; }
    void SetDataSource(TDataSource* source);
    TReportDBDataSet* DBDataset() const { return FDBDataset; }
    void SetDBDataset(TReportDBDataSet* dataSet);

private:
    void ForgetDataSource();

    TDataSet* FDataSet = nullptr;
    // Hears of the dataset's destruction: a dataset tells its data sources.
    std::unique_ptr<TDataSource> FDataSetWatch;
    TDataSource* FDataSource = nullptr;
    int FDataSourceNotification = 0;
    TReportDBDataSet* FDBDataset = nullptr;
    int FDBDatasetNotification = 0;
};

// ---------------------------------------------------------------- the data module

class REPORTENGINE_EXPORT TCoreReportDatamodule : public TComponent
{
    QUMO_CLASS(TCoreReportDatamodule)
public:
    explicit TCoreReportDatamodule(TComponent* owner = nullptr);
    ~TCoreReportDatamodule() override;

    TCoreReport* Rpt() const { return FRpt; }
    TReportPDFExport* frxPDF() const { return FPDF; }

    // The definition being printed (not owned).
    TReportFile* ReportFile() const { return FReportFile; }
    void SetReportFile(TReportFile* value) { FReportFile = value; }
    bool Designing() const { return FDesigning; }
    void SetDesigning(bool value) { FDesigning = value; }

    // The creation handler: calls SetupReport. A descendant calls it at the
    // end of its constructor (a base constructor cannot reach overrides).
    void DataModuleCreate(TComponent* sender);

    // A new trio for the definition: its dataset (CreateReportDataset), a
    // data source owned by the trio on it, a report data set owned by the
    // trio on that source, enabled as the definition; named (when asked)
    // with the definition's unique name.
    TDataTrio* CreateDataTrio(TReportData& data, bool nameIt);
    // Every definition without a trio gets one (in its Data, the report data
    // set named uniquely); every trio's report data set is added to the
    // report unless it holds one of that name already.
    void CreateDatatrios(TReportDatas& datas);
    // Loads the definition's layout (nothing without a definition or layout),
    // names the report after the definition's bare file name, loads the
    // ".fs3" style sheet beside the definition when asked and present, copies
    // the parameters into the variables when asked, then SetupReport.
    void LoadReport(bool setVariables, bool loadStyles);
    // For every parameter the report has a variable of: texts as quoted
    // literals (the report sees exactly the text), dates as date-times (an
    // invalid text raises EConvertError), Booleans by the word lists (an
    // unknown text raises EConvertError), integers when not empty (-1 when
    // not whole); other kinds leave the variable alone.
    void SetReportVariables(const TReportParams& params);
    // For every dataset parameter with a report parameter of that name that
    // is assigned (any, while designing), or else with a value the session
    // supplies (Parameterhooks.h, in the parameter's type): texts as text, dates as date-times
    // (today when invalid), Booleans (false when unknown), integers (-1 when
    // not whole or empty); other kinds leave the parameter alone.
    void ApplyReportParams(TParams& params);
    // Text that is no SQL: every "[:name:]" becomes the value of that report
    // parameter (any case), or nothing when there is none. Values are not
    // scanned again; a "[:" without ":]" leaves the rest as it is.
    QString ReplaceMacros(const QString& text);
    // SQL text: every "[:name:]" becomes a bound parameter (":MACRO_name",
    // added to params with the value typed by the parameter's type), also
    // inside a quoted literal, which is split around it. Integer kinds are
    // written as the integer (-1 when not whole); the four customisation
    // parameters are the definition's own SQL and are written as they are;
    // a name the report has no parameter of takes the value the session
    // supplies (Parameterhooks.h: a list of whole numbers as it is, other
    // values bound as text), else it disappears.
    QString ReplaceSQLMacros(const QString& sql, TParams& params);
    // The macro look-up of ReplaceMacros: the parameter's value, else the
    // session's value of that name, "" when neither.
    void OnGetMacro(TComponent* sender, const QString& name, QString& value);
    // ConfigureDataset for every definition, then for every definition with
    // a master name: MasterData := that definition (nullptr when none) and
    // LinkMasterDetail.
    void ConfigureDatasets(TReportDatas& datas);
    // CreateDatatrios, LoadReport (variables and styles), CustomizeReportData,
    // ConfigureDatasets, CustomizeReportLayout.
    void LoadAndInitReport();
    // The first owned component of the class or a class derived from it.
    TReportExportFilter* GetExportFilter(TExportClass exportClass) const;
    template<class T>
    T* GetExportFilter() const
    {
        return static_cast<T*>(GetExportFilter(T::StaticClassInfo()));
    }
    bool FindReportData(const QString& name, TReportData*& data) const;

    // A name no component of the module has (its trios' parts included): the
    // text, else the text followed by 2, 3, ...
    QString UniqueName(const QString& text) const;

    // Lays the report out (see TCoreReport::Prepare).
    TPreparedReport PrepareReport();
    // Prepares and sends the report where the request says: print, preview
    // (the window is returned), document cabinet, or PDF export through
    // frxPDF. Raises EClientError when it cannot.
    QWidget* OutputReport(const TReportOutputRequest& request);

protected:
    virtual bool CheckEnableDataset(const TReportData& data) const;
    // An empty trio; the descendant chooses its owner.
    virtual TDataTrio* NewDataTrio() = 0;
    // The dataset serving the definition, owned by the trio.
    virtual TDataSet* CreateReportDataset(TDataTrio& trio, TReportData& data) = 0;
    // Called at creation (DataModuleCreate) and after every layout load.
    virtual void SetupReport() = 0;
    virtual void LinkMasterDetail(TReportData& detail, TReportData* master, TDataSet* detailDataSet) = 0;
    virtual void ConfigureDataset(TReportData& data) = 0;
    virtual void CustomizeReportData(TReportParams& params, TReportCustomization& customization);
    virtual void CustomizeReportLayout(TReportCustomization& customization);

    TReportFile* FReportFile = nullptr;
    bool FDesigning = false;

private:
    bool NameTaken(const QString& name) const;

    TCoreReport* FRpt = nullptr;
    TReportPDFExport* FPDF = nullptr;
};
