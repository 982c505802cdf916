/*
 * Loads a report layout, connects it to data sets and variables, prepares it and passes the result
 * to the PDF export or to another output. TCoreReportDatamodule drives the run: LoadAndInitReport
 * builds the data trios, loads the layout and configures the data sets, after which PrepareReport
 * or OutputReport can follow. A trio owns a chain of data set, data source and report data set,
 * while TCoreReport refers to the last link without owning it. These objects drop their pointers
 * to one another through free notifications, so each registration has to be withdrawn before its
 * listener goes away. Parameter values travel by three routes: layout variables, data set
 * parameters and [:name:] macros in text or SQL.
 */
#include "Reportengine.Dmcorereport.h"

#include "Reportengine.Appreport.h"

#include "comn/Parameterhooks.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "report/Reportlayout.h"
#include "report/Reportrender.h"
#include "report/Reportstyles.h"
#include "rtl/Datetime.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Textutils.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>

namespace {

// Every text-to-Boolean conversion of the process reads these words, the
// parameters of reports included.
const bool BoolWordsSet = [] {
    // The assignments run while the constant is initialised, so no call is needed to install the
    // lists; the returned true merely gives the constant a value.
    Sysutils::TrueBoolStrs() = QStringList{QStringLiteral("True"), QStringLiteral("yes"), QStringLiteral("ja"),
                                           QStringLiteral("+"), QStringLiteral("J"), QStringLiteral("Y")};
    Sysutils::FalseBoolStrs() = QStringList{QStringLiteral("False"), QStringLiteral("no"), QStringLiteral("nein"),
                                            QStringLiteral("-"), QStringLiteral("N")};
    return true;
}();

// Null while no report is being prepared on this thread. Being thread-local, it keeps reports
// prepared on different threads from seeing one another.
thread_local TCoreReport* RunningReport = nullptr;

bool IsIntegerKind(TParamType type)
{
    // These kinds share one conversion: the value becomes a whole number, with -1 for text that is
    // not one. TSqlMacroWriter::Outside relies on this to write the digits into the statement
    // instead of binding them.
    return type == ptInteger || type == ptSearch || type == ptLookup;
}

QDateTime ToQDateTime(TDateTime value)
{
    return Sysutils::DateTimeToQDateTime(value);
}

// --- PDF document information ------------------------------------------------

QByteArray PdfString(const QString& text)
{
    // Printable ASCII fits a literal PDF string; one character outside that range sends the whole
    // text to the hexadecimal form below.
    bool plain = true;
    for (QChar c : text)
        plain = plain && c.unicode() >= 0x20 && c.unicode() < 0x7F;
    if (plain) {
        QByteArray out = "(";
        for (QChar c : text) {
            // Parentheses delimit a literal PDF string and the backslash escapes, so all three
            // need a backslash: a(b becomes (a\(b).
            if (c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('\\'))
                out += '\\';
            out += char(c.unicode());
        }
        return out + ')';
    }
    // FEFF marks the string as big-endian UTF-16. QString already holds UTF-16 units, so each
    // gives four hex digits: é becomes <FEFF00E9>, and a character outside the basic plane gives
    // two groups.
    QByteArray out = "<FEFF";
    for (QChar c : text)
        out += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return out + '>';
}

QByteArray PdfDate(const QDateTime& moment)
{
    const QDateTime local = moment.toLocalTime();
    // The offset is in minutes. Sign and size are written apart, because dividing a negative
    // number would put a minus in both parts: -210 gives '-', then 210 / 60 = 3 and 210 % 60 = 30,
    // so -03'30'.
    const int offset = local.offsetFromUtc() / 60;
    QByteArray out = "D:" + local.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    out += offset >= 0 ? '+' : '-';
    out += QByteArray::number(qAbs(offset) / 60).rightJustified(2, '0') + '\'' +
           QByteArray::number(qAbs(offset) % 60).rightJustified(2, '0') + '\'';
    return out;
}

// Appends an incremental update whose document information dictionary
// replaces the writer's, so that viewers show our author and subject.
void WriteDocumentInfo(const QString& fileName, const QList<std::pair<QByteArray, QString>>& entries)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadWrite))
        Qumoutils::RaiseClientError(QStringLiteral("Het PDF-bestand '%s' kan niet geschreven worden."), {fileName});
    // The whole file is read first because the offsets in the update count from the start of the
    // file. The existing bytes stay untouched; the update goes behind them.
    const QByteArray pdf = file.readAll();
    // A PDF can hold several trailers after earlier updates, and the last one is in force, hence
    // the search from the end.
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    const qsizetype startAt = pdf.lastIndexOf("startxref");
    if (trailerAt < 0 || startAt < trailerAt)
        return; // not a classic cross-reference table: leave the writer's information
    const QString trailer = QString::fromLatin1(pdf.mid(trailerAt, startAt - trailerAt));
    const QString tail = QString::fromLatin1(pdf.mid(startAt));
    const auto size = QRegularExpression(QStringLiteral("/Size\\s+(\\d+)")).match(trailer);
    const auto root = QRegularExpression(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)")).match(trailer);
    const auto id = QRegularExpression(QStringLiteral("/ID\\s*(\\[[^\\]]*\\])")).match(trailer);
    const auto prev = QRegularExpression(QStringLiteral("startxref\\s+(\\d+)")).match(tail);
    // Without the object count, the catalogue or the previous table's offset no valid update can
    // be built, so the file keeps the writer's information. A missing /ID is no obstacle.
    if (!size.hasMatch() || !root.hasMatch() || !prev.hasMatch())
        return;
    // /Size is one more than the highest object number and so is itself the first free number.
    // With /Size 12 the dictionary becomes object 12 and the new trailer says /Size 13.
    const int object = size.captured(1).toInt();
    QByteArray update = "\n";
    // The leading newline is already in the update and has to be counted: for a file of 5000 bytes
    // the object starts at 5001.
    const qint64 objectOffset = pdf.size() + update.size();
    update += QByteArray::number(object) + " 0 obj\n<<\n";
    for (const auto& [key, value] : entries)
        update += '/' + key + ' ' + PdfString(value) + '\n';
    update += "/CreationDate (" + PdfDate(QDateTime::currentDateTime()) + ")\n>>\nendobj\n";
    const qint64 xrefOffset = pdf.size() + update.size();
    // The table has one section with one entry. An entry must be exactly 20 bytes, so the zero
    // padding and the space before the newline are both part of the format.
    update += "xref\n" + QByteArray::number(object) + " 1\n" +
              QByteArray::number(objectOffset).rightJustified(10, '0') + " 00000 n \n";
    // /Prev points to the former table, through which a reader still finds all the other objects;
    // /Root has to be repeated because the newest trailer is the one that counts.
    update += "trailer\n<<\n/Size " + QByteArray::number(object + 1) + "\n/Root " + root.captured(1).toLatin1() +
              "\n/Info " + QByteArray::number(object) + " 0 R\n/Prev " + prev.captured(1).toLatin1() + '\n';
    if (id.hasMatch())
        update += "/ID " + id.captured(1).toLatin1() + '\n';
    update += ">>\nstartxref\n" + QByteArray::number(xrefOffset) + "\n%%EOF\n";
    if (!file.seek(pdf.size()) || file.write(update) != update.size())
        Qumoutils::RaiseClientError(QStringLiteral("Het PDF-bestand '%s' kan niet geschreven worden."), {fileName});
}

} // namespace

// ---------------------------------------------------------------- class descriptions

QUMO_BEGIN_CLASS(TReportDBDataSet, TComponent)
    .Bool("Enabled", &TReportDBDataSet::Enabled, &TReportDBDataSet::SetEnabled, true)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TReportExportFilter, TComponent)
    .String("FileName", &TReportExportFilter::FileName, &TReportExportFilter::SetFileName)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TReportPDFExport, TReportExportFilter)
    .String("Title", &TReportPDFExport::Title, &TReportPDFExport::SetTitle)
    .String("Author", &TReportPDFExport::Author, &TReportPDFExport::SetAuthor)
    .String("Subject", &TReportPDFExport::Subject, &TReportPDFExport::SetSubject)
    .String("Creator", &TReportPDFExport::Creator, &TReportPDFExport::SetCreator)
    .Bool("OverwritePrompt", &TReportPDFExport::OverwritePrompt, &TReportPDFExport::SetOverwritePrompt, false)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TCoreReport, TComponent)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TDataTrio, TComponent)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TCoreReportDatamodule, TComponent)
QUMO_END_CLASS

// ---------------------------------------------------------------- TReportDBDataSet

TReportDBDataSet::TReportDBDataSet(TComponent* owner)
    : TComponent(owner)
{
}

TReportDBDataSet::~TReportDBDataSet()
{
    // The list is moved out before the handlers run, so a handler that adds or removes a
    // registration changes the emptied member and not the list being walked.
    const auto notifications = std::exchange(FFreeNotifications, {});
    for (const auto& [id, handler] : notifications)
        handler(*this);
    // Withdraws the registration with the source, whose handler holds a pointer to this object.
    SetDataSource(nullptr);
}

void TReportDBDataSet::SetDataSource(TDataSource* source)
{
    if (source == FDataSource)
        return;
    // The old source must forget its handler first; otherwise its later destruction would clear
    // the pointer to the new source.
    if (FDataSource)
        FDataSource->RemoveFreeNotification(FSourceNotification);
    FDataSource = source;
    FSourceNotification = 0;
    if (FDataSource)
        FSourceNotification = FDataSource->AddFreeNotification([this](TDataSource&) {
            // The source is already being destroyed here, so the fields are merely cleared and
            // nothing is deregistered.
            FDataSource = nullptr;
            FSourceNotification = 0;
        });
}

TDataSet* TReportDBDataSet::DataSet() const
{
    // Looked up on each call, so a source that is given another data set is followed without a new
    // registration.
    return FDataSource ? FDataSource->DataSet() : nullptr;
}

int TReportDBDataSet::AddFreeNotification(std::function<void(TReportDBDataSet&)> handler)
{
    // Numbers are handed out in sequence and not reused after a removal, so an old number does not
    // hit a later registration.
    const int id = FNextNotification++;
    FFreeNotifications.append({id, std::move(handler)});
    return id;
}

void TReportDBDataSet::RemoveFreeNotification(int id)
{
    // An unknown number is ignored. The loop stops at the first match because numbers are unique
    // within the list.
    for (int i = 0; i < FFreeNotifications.size(); ++i) {
        if (FFreeNotifications.at(i).first == id) {
            FFreeNotifications.removeAt(i);
            return;
        }
    }
}

// ---------------------------------------------------------------- export filters

TReportExportFilter::TReportExportFilter(TComponent* owner)
    : TComponent(owner)
{
}

TReportExportFilter::~TReportExportFilter() = default;

void TReportExportFilter::Export(const TPreparedReport&)
{
    // Reached for a filter class that brings no export of its own; the message names that class.
    Qumoutils::RaiseQumoError(QStringLiteral("Interne fout: %s kan niet exporteren"), {ClassName()});
}

void TReportExportFilter::Export(const TPreparedReport& report, const QString& fileName)
{
    // The file name stays set after the call, so a later Export without a name writes to the same
    // file.
    SetFileName(fileName);
    Export(report);
}

TReportPDFExport::TReportPDFExport(TComponent* owner)
    : TReportExportFilter(owner)
{
}

TReportPDFExport::~TReportPDFExport() = default;

void TReportPDFExport::Export(const TPreparedReport& report)
{
    if (FileName().trimmed().isEmpty())
        Qumoutils::RaiseClientError(QStringLiteral("Er is geen bestandsnaam opgegeven voor de PDF-export."));
    // Missing folders in the path are created first, since writing a file does not create them.
    QDir().mkpath(QFileInfo(FileName()).absolutePath());
    // The PDF has to be complete on disk before WriteDocumentInfo, which reads it back and extends
    // it.
    Preparedreport::ExportToPDF(report, FileName());
    // An explicit title wins. Otherwise the report's title is used, which TCoreReport::Prepare
    // fills from the layout's file name when it is empty.
    const QString title = FTitle.isEmpty() ? report.Title : FTitle;
    WriteDocumentInfo(FileName(), {{"Title", title},
                                   {"Author", FAuthor},
                                   {"Subject", FSubject},
                                   {"Creator", FCreator},
                                   {"Producer", QStringLiteral("QUMO Administratie")}});
}

// ---------------------------------------------------------------- TCoreReport

bool TReportVariableValue::IsExpression() const
{
    // The type decides how Prepare passes the value on: text is an expression to evaluate,
    // anything else a finished value. Literal text therefore has to be stored with its quotes, as
    // SetReportVariables does.
    return Value.typeId() == QMetaType::QString;
}

TCoreReport::TCoreReport(TComponent* owner)
    : TComponent(owner)
    , FRenderer(std::make_unique<TReportRenderer>())
{
}

TCoreReport::~TCoreReport()
{
    // The data sets may outlive the report, and their handlers capture this object.
    for (const auto& [dataSet, id] : std::as_const(FDataSetNotifications))
        dataSet->RemoveFreeNotification(id);
}

void TCoreReport::LoadFromStream(QIODevice& stream)
{
    const QByteArray data = stream.readAll();
    // Loading discards variables set before it, so values must be assigned after this call;
    // LoadReport keeps to that order.
    FVariables.clear();
    // An empty stream counts as an empty layout, not as an error.
    if (data.isEmpty()) {
        FRenderer->SetLayout(std::make_shared<TReportLayout>());
        return;
    }
    FRenderer->LoadLayoutFromData(data);
    // The layout determines which variable names exist after loading. SetReportVariables skips
    // parameters whose names are not among them.
    for (const TReportVariable& v : FRenderer->Layout()->Variables)
        FVariables.append({v.Name, QVariant(v.Expression)});
}

bool TCoreReport::LoadStyleSheet(const QString& fileName)
{
    QFile file(fileName);
    // False means just that the file could not be opened. A sheet that cannot be parsed, or that
    // changes nothing, still gives true.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    FStyleSheet = file.readAll();
    FStyleSheetFile = fileName;
    // The sheet's named styles reach the objects that name them.
    TReportStyles styles;
    if (styles.LoadFromData(FStyleSheet) && FRenderer->Layout()) {
        // The styles are applied to a copy, which replaces the renderer's layout only when at
        // least one of them took effect. Without an effect the current layout object stays in
        // place.
        auto layout = std::make_shared<TReportLayout>(*FRenderer->Layout());
        if (styles.Apply(*layout) > 0)
            FRenderer->SetLayout(std::move(layout));
    }
    return true;
}

int TCoreReport::IndexOfVariable(const QString& name) const
{
    // Names compare without regard to case, so "Datum" and "DATUM" are the same variable; the
    // first match counts.
    for (int i = 0; i < FVariables.size(); ++i)
        if (Sysutils::SameText(FVariables.at(i).Name, name))
            return i;
    return -1;
}

QVariant TCoreReport::VariableValue(const QString& name) const
{
    const int i = IndexOfVariable(name);
    // An unknown name gives an invalid QVariant, which IndexOfVariable can tell apart from a
    // variable that holds no value.
    return i >= 0 ? FVariables.at(i).Value : QVariant();
}

void TCoreReport::SetVariable(const QString& name, const QVariant& value)
{
    const int i = IndexOfVariable(name);
    // An existing variable keeps its place in the list and just gets the new value; an unknown
    // name is added at the end.
    if (i >= 0)
        FVariables[i].Value = value;
    else
        FVariables.append({name, value});
}

TReportDBDataSet* TCoreReport::FindDataSet(const QString& name) const
{
    for (TReportDBDataSet* d : FDataSets)
        if (Sysutils::SameText(d->Name(), name))
            return d;
    return nullptr;
}

void TCoreReport::AddDataSet(TReportDBDataSet* dataSet)
{
    // Null and repeated additions are ignored, so a data set has one entry and one registration
    // here.
    if (!dataSet || FDataSets.contains(dataSet))
        return;
    FDataSets.append(dataSet);
    const int id = dataSet->AddFreeNotification([this](TReportDBDataSet& gone) {
        FDataSets.removeAll(&gone);
        // Both lists have to lose the data set, or the destructor would call
        // RemoveFreeNotification on a destroyed object. The i-- makes up for the entries that
        // removeAt shifts down by one.
        for (int i = 0; i < FDataSetNotifications.size(); ++i)
            if (FDataSetNotifications.at(i).first == &gone)
                FDataSetNotifications.removeAt(i--);
    });
    FDataSetNotifications.append({dataSet, id});
}

// Ends the link without deleting the data set. One that was not added has no entry in either list,
// and nothing happens.
void TCoreReport::RemoveDataSet(TReportDBDataSet* dataSet)
{
    FDataSets.removeAll(dataSet);
    for (int i = 0; i < FDataSetNotifications.size(); ++i) {
        if (FDataSetNotifications.at(i).first == dataSet) {
            dataSet->RemoveFreeNotification(FDataSetNotifications.at(i).second);
            FDataSetNotifications.removeAt(i--);
        }
    }
}

TReportRenderer& TCoreReport::Renderer()
{
    return *FRenderer;
}

TPreparedReport TCoreReport::Prepare()
{
    // The renderer's data sets and variables are rebuilt for each run, so a data set that was
    // disabled, renamed or removed since the last one does not linger.
    FRenderer->ClearDataSets();
    // Names are read at this moment, so a data set must have its final name before Prepare.
    // Disabled ones, and those without a data set behind them, are left out.
    for (TReportDBDataSet* d : std::as_const(FDataSets))
        if (d->Enabled() && d->DataSet())
            FRenderer->SetDataSet(d->Name(), d->DataSet());
    FRenderer->ClearVariables();
    for (const TReportVariableValue& v : std::as_const(FVariables)) {
        if (v.IsExpression())
            FRenderer->SetVariableExpression(v.Name, v.Value.toString());
        else
            FRenderer->SetVariable(v.Name, v.Value);
    }
    // Publishes this report through Running() while the renderer works. The destructor puts the
    // previous value back even when Prepare throws, and a report prepared from within another
    // gives way to the outer one again.
    struct TRunningScope
    {
        TCoreReport* Previous;
        explicit TRunningScope(TCoreReport* report) : Previous(std::exchange(RunningReport, report)) {}
        ~TRunningScope() { RunningReport = Previous; }
    } running(this);
    TPreparedReport report = FRenderer->Prepare();
    // Only the last extension is dropped: "lijst.a.fr3" gives the title "lijst.a".
    if (report.Title.isEmpty())
        report.Title = QFileInfo(FFileName).completeBaseName();
    return report;
}

TCoreReport* TCoreReport::Running()
{
    return RunningReport;
}

// ---------------------------------------------------------------- TDataTrio

TDataTrio::TDataTrio(TComponent* owner)
    : TComponent(owner)
{
}

TDataTrio::~TDataTrio()
{
    // Taken apart from the outside in, because the report data set refers to the data source and
    // that to the data set. Each setter deletes the object it replaces.
    SetDBDataset(nullptr);
    SetDataSource(nullptr);
    SetDataSet(nullptr);
}

TDataSet* TDataTrio::DataSet() const
{
    // FDataSet alone does not show whether the data set still exists. The watch is a data source
    // on it, and the pointer is handed out only while the watch still reports a data set.
    return FDataSetWatch && FDataSetWatch->DataSet() ? FDataSet : nullptr;
}

void TDataTrio::SetDataSet(TDataSet* dataSet)
{
    // Asked through DataSet() so that a data set destroyed elsewhere counts as null and is not
    // deleted a second time.
    TDataSet* previous = DataSet();
    if (dataSet == previous)
        return;
    FDataSetWatch.reset();
    FDataSet = dataSet;
    if (FDataSet)
        FDataSetWatch = std::make_unique<TDataSource>(FDataSet);
    // The trio owns its data set, so the old one goes here, after the fields already describe the
    // new one.
    delete previous;
}

void TDataTrio::ForgetDataSource()
{
    // Must precede the clearing of FDataSource, which the comparison needs. A report data set that
    // has meanwhile been given another source keeps it.
    if (FDBDataset && FDBDataset->DataSource() == FDataSource)
        FDBDataset->SetDataSource(nullptr);
    FDataSource = nullptr;
    FDataSourceNotification = 0;
}

void TDataTrio::SetDataSource(TDataSource* source)
{
    if (source == FDataSource)
        return;
    TDataSource* previous = FDataSource;
    if (previous) {
        // Without this the delete at the end would trigger the handler, and ForgetDataSource would
        // then wipe the source that has just been stored.
        previous->RemoveFreeNotification(FDataSourceNotification);
        ForgetDataSource();
    }
    FDataSource = source;
    if (FDataSource)
        FDataSourceNotification = FDataSource->AddFreeNotification([this](TDataSource&) { ForgetDataSource(); });
    delete previous;
}

void TDataTrio::SetDBDataset(TReportDBDataSet* dataSet)
{
    if (dataSet == FDBDataset)
        return;
    TReportDBDataSet* previous = FDBDataset;
    // Deregistered for the same reason as in SetDataSource: deleting the old object below must not
    // clear the new pointer.
    if (previous)
        previous->RemoveFreeNotification(FDBDatasetNotification);
    FDBDataset = dataSet;
    FDBDatasetNotification = 0;
    if (FDBDataset) {
        // Ownership moves to the trio, which also lets NameTaken find the report data set among
        // the trio's components.
        if (FDBDataset->Owner() != this)
            InsertComponent(FDBDataset);
        FDBDatasetNotification = FDBDataset->AddFreeNotification([this](TReportDBDataSet&) {
            FDBDataset = nullptr;
            FDBDatasetNotification = 0;
        });
    }
    // Deleting it runs its remaining handlers, through which a TCoreReport that holds it drops it
    // as well.
    delete previous;
}

// ---------------------------------------------------------------- TCoreReportDatamodule

TCoreReportDatamodule::TCoreReportDatamodule(TComponent* owner)
    : TComponent(owner)
{
    FRpt = new TCoreReport(this);
    FRpt->SetName(QStringLiteral("Rpt"));
    FPDF = new TReportPDFExport(this);
    FPDF->SetName(QStringLiteral("frxPDF"));
    FPDF->SetAuthor(QStringLiteral("Qumo"));
    FPDF->SetSubject(QStringLiteral("QUMO PDF export"));
    FPDF->SetCreator(QStringLiteral("QUMO "));
    FPDF->SetOverwritePrompt(false);
}

TCoreReportDatamodule::~TCoreReportDatamodule() = default;

void TCoreReportDatamodule::DataModuleCreate(TComponent*)
{
    SetupReport();
}

bool TCoreReportDatamodule::CheckEnableDataset(const TReportData& data) const
{
    return data.Enabled();
}

void TCoreReportDatamodule::CustomizeReportData(TReportParams&, TReportCustomization&)
{
}

void TCoreReportDatamodule::CustomizeReportLayout(TReportCustomization&)
{
}

bool TCoreReportDatamodule::NameTaken(const QString& name) const
{
    if (FindComponent(name))
        return true;
    // Trios belong to the module, so the report data sets they hold count
    // as the module's components.
    for (int i = 0; i < ComponentCount(); ++i)
        if (Components(i)->FindComponent(name))
            return true;
    // Also covers report data sets that were added to the report without belonging to one of the
    // trios.
    return FRpt->FindDataSet(name) != nullptr;
}

QString TCoreReportDatamodule::UniqueName(const QString& text) const
{
    if (!NameTaken(text))
        return text;
    // Numbering starts at 2, as the plain name counts as the first: Regel, Regel2, Regel3.
    for (int n = 2;; ++n) {
        const QString candidate = text + QString::number(n);
        if (!NameTaken(candidate))
            return candidate;
    }
}

TDataTrio* TCoreReportDatamodule::CreateDataTrio(TReportData& data, bool nameIt)
{
    TDataTrio* trio = NewDataTrio();
    // The chain is built from the inside out, since the data source needs the data set and the
    // report data set needs the source. The trio takes ownership at each step.
    trio->SetDataSet(CreateReportDataset(*trio, data));
    trio->SetDataSource(new TDataSource(trio->DataSet()));
    auto* dbDataset = new TReportDBDataSet(trio);
    dbDataset->SetDataSource(trio->DataSource());
    dbDataset->SetEnabled(data.Enabled());
    trio->SetDBDataset(dbDataset);
    // The name is chosen here only on request; CreateDatatrios names the report data set itself,
    // after the trio has been attached to its data item.
    if (nameIt)
        dbDataset->SetName(UniqueName(data.Name()));
    return trio;
}

void TCoreReportDatamodule::CreateDatatrios(TReportDatas& datas)
{
    for (int i = 0; i < datas.Count(); ++i) {
        TReportData* data = datas.Data(i);
        // An item that already has a trio keeps it, so a repeated call creates just the missing
        // ones.
        if (!data->Data()) {
            TDataTrio* trio = CreateDataTrio(*data, false);
            data->SetData(trio);
            trio->DBDataset()->SetName(UniqueName(data->Name()));
        }
        auto* trio = static_cast<TDataTrio*>(data->Data());
        // Compared by name, so a data set already present in the report under that name is not
        // added or replaced.
        if (TReportDBDataSet* dbDataset = trio->DBDataset())
            if (!FRpt->FindDataSet(dbDataset->Name()))
                FRpt->AddDataSet(dbDataset);
    }
}

void TCoreReportDatamodule::LoadReport(bool setVariables, bool loadStyles)
{
    if (!FReportFile || !FReportFile->ReportStream())
        return;
    QIODevice& layout = *FReportFile->ReportStream();
    // LoadFromStream reads from the current position; rewinding lets the same stream be loaded
    // more than once.
    layout.seek(0);
    FRpt->LoadFromStream(layout);
    // The folder is dropped, and the remaining name supplies the title in Prepare when the report
    // has none.
    FRpt->SetFileName(QFileInfo(FReportFile->FileName()).fileName());
    if (loadStyles && !FReportFile->FileName().isEmpty()) {
        const QFileInfo file(FReportFile->FileName());
        // The style sheet sits beside the report and shares its name up to the last dot:
        // "lijst.a.fr3" goes with "lijst.a.fs3". It is optional.
        const QString styles = QDir(file.path()).filePath(file.completeBaseName() + QStringLiteral(".fs3"));
        if (QFileInfo(styles).isFile())
            FRpt->LoadStyleSheet(styles);
    }
    // Has to follow LoadFromStream, which replaces the whole list of variables.
    if (setVariables)
        SetReportVariables(FReportFile->Params());
    SetupReport();
}

void TCoreReportDatamodule::SetReportVariables(const TReportParams& params)
{
    for (int i = 0; i < params.Count(); ++i) {
        const TReportParam* p = params.Params(i);
        if (FRpt->IndexOfVariable(p->Name()) < 0)
            continue;
        const QString& value = p->Value();
        switch (p->ParamType()) {
        case ptString:
        case ptCombo:
            // Text variables are evaluated as expressions, so the value goes in as a quoted
            // literal: Jansen is stored as 'Jansen'. Unquoted, it would be read as an expression.
            FRpt->SetVariable(p->Name(), Sysutils::QuotedStr(value));
            break;
        case ptDate:
            // An empty date sets nothing, so the expression from the layout remains in force.
            if (!value.isEmpty())
                FRpt->SetVariable(p->Name(), ToQDateTime(Sysutils::StrToDateTime(value)));
            break;
        case ptBoolean:
            FRpt->SetVariable(p->Name(), Sysutils::StrToBool(value));
            break;
        case ptInteger:
        case ptSearch:
        case ptLookup:
            // Empty keeps the layout's expression, while filled text that is no whole number
            // becomes -1: "12" gives 12 and "abc" gives -1.
            if (!value.isEmpty())
                FRpt->SetVariable(p->Name(), Sysutils::StrToIntDef(value, -1));
            break;
        default:
            break;
        }
    }
}

namespace {

// A supplied value in the type of the dataset's parameter.
void SetSuppliedParam(TParam& target, const QString& value)
{
    switch (target.DataType()) {
    case TFieldType::ftDate:
    case TFieldType::ftDateTime: {
        TDateTime moment = 0;
        // An unreadable date empties the parameter, whereas ApplyReportParams falls back to today
        // for the report's own parameters.
        if (Sysutils::TryStrToDateTime(value, moment))
            target.SetAsDateTime(ToQDateTime(moment));
        else
            target.Clear();
        break;
    }
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
        target.SetAsInteger(Sysutils::StrToIntDef(value, -1));
        break;
    default:
        target.SetAsString(value);
        break;
    }
}

} // namespace

void TCoreReportDatamodule::ApplyReportParams(TParams& params)
{
    if (!FReportFile)
        return;
    for (int i = 0; i < params.Count(); ++i) {
        TParam* target = params.Items(i);
        // The report's own parameter goes before a session value of the same name; the hooks are
        // asked only when the report does not have it.
        const TReportParam* p = FReportFile->Params().FindParam(target->Name());
        if (!p) {
            // A value the session supplies ("WerkDatum", "DVIDS", ...).
            QString supplied;
            if (Parameterhooks::GetParameterValue(this, target->Name(), false, supplied))
                SetSuppliedParam(*target, supplied);
            continue;
        }
        // An unassigned parameter leaves the target as it is, except while designing, when the
        // fallbacks below supply a value.
        if (!(p->Assigned() || FDesigning))
            continue;
        const QString& value = p->Value();
        switch (p->ParamType()) {
        case ptString:
        case ptCombo:
            target->SetAsString(value);
            break;
        case ptDate: {
            TDateTime moment = 0;
            if (Sysutils::TryStrToDateTime(value, moment))
                target->SetAsDateTime(ToQDateTime(moment));
            else
                target->SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
            break;
        }
        case ptBoolean:
            target->SetAsBoolean(Sysutils::StrToBoolDef(value, false));
            break;
        case ptInteger:
        case ptSearch:
        case ptLookup:
            // Empty text gives -1 here too, unlike in SetReportVariables, where it leaves the
            // variable alone.
            target->SetAsInteger(Sysutils::StrToIntDef(value, -1));
            break;
        default:
            break;
        }
    }
}

void TCoreReportDatamodule::OnGetMacro(TComponent*, const QString& name, QString& value)
{
    const TReportParam* p = FReportFile ? FReportFile->Params().FindParam(name) : nullptr;
    if (p) {
        value = p->Value();
        return;
    }
    // Cleared first, so that a name known neither to the report nor to a hook does not leave the
    // caller's old text behind.
    value.clear();
    Parameterhooks::GetParameterValue(this, name, false, value);
}

QString TCoreReportDatamodule::ReplaceMacros(const QString& text)
{
    QString result;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype start = text.indexOf(QLatin1String("[:"), pos);
        const qsizetype end = start < 0 ? -1 : text.indexOf(QLatin1String(":]"), start + 2);
        // A marker without its closing part is kept as ordinary text, together with everything
        // after it.
        if (end < 0) {
            result += text.mid(pos);
            return result;
        }
        result += text.mid(pos, start - pos);
        QString value;
        // In "Jaar [:Jr:]!" start is 5 and end is 9, so the name is the two characters from 7 on,
        // and reading resumes at 11 with "!".
        OnGetMacro(this, text.mid(start + 2, end - start - 2), value);
        result += value;
        // Reading continues behind the macro in the source text, so a macro inside an inserted
        // value is not replaced again.
        pos = end + 2;
    }
}

namespace {

// Builds the SQL of ReplaceSQLMacros: literal pieces of the statement stay
// as they are, parameter values travel as bound parameters.
class TSqlMacroWriter
{
public:
    // Without a report file reportParams is null, and each macro is then looked up through the
    // hooks. The writer keeps the pointer and the reference, so both must outlive it.
    TSqlMacroWriter(const TReportParams* reportParams, TParams& params, const void* sender)
        : FReportParams(reportParams)
        , FParams(params)
        , FSender(sender)
    {
    }

    QString Rewrite(const QString& sql)
    {
        QString out;
        const qsizetype n = sql.size();
        qsizetype i = 0;
        while (i < n) {
            const QChar c = sql.at(i);
            // Literals are recognised before macros, because a macro between quotes needs another
            // treatment than one in the bare statement.
            if (c == QLatin1Char('\'')) {
                qsizetype j = i + 1;
                while (j < n) {
                    if (sql.at(j) == QLatin1Char('\'')) {
                        // A doubled quote is an escaped one and does not end the literal: from
                        // 'a''b' the body is a''b.
                        if (j + 1 < n && sql.at(j + 1) == QLatin1Char('\'')) {
                            j += 2;
                            continue;
                        }
                        break;
                    }
                    ++j;
                }
                out += Literal(sql.mid(i + 1, j - i - 1), j < n);
                i = j < n ? j + 1 : n;
                continue;
            }
            if (c == QLatin1Char('[') && i + 1 < n && sql.at(i + 1) == QLatin1Char(':')) {
                const qsizetype end = sql.indexOf(QLatin1String(":]"), i + 2);
                // An unclosed marker ends the rewriting; the rest of the statement is copied
                // unchanged.
                if (end < 0) {
                    out += sql.mid(i);
                    break;
                }
                out += Outside(sql.mid(i + 2, end - i - 2));
                i = end + 2;
                continue;
            }
            out += c;
            ++i;
        }
        return out;
    }

private:
    const TReportParam* Find(const QString& name) const
    {
        return FReportParams ? FReportParams->FindParam(name) : nullptr;
    }

    // The placeholder for a value; one per macro name and form.
    QString Bind(const QString& macro, const QString& suffix, TFieldType type, const QVariant& value)
    {
        // The newline keeps name and suffix apart; without it, macro X with suffix _T and macro
        // X_T without suffix would share a key. Upper case makes [:Id:] and [:ID:] one parameter.
        const QString key = macro.toUpper() + QLatin1Char('\n') + suffix;
        if (const auto it = FNames.constFind(key); it != FNames.cend())
            return QLatin1Char(':') + it.value();
        QString base = QStringLiteral("MACRO_");
        // Leaves just characters that suit a parameter name: Van-datum becomes MACRO_VAN_DATUM.
        for (QChar ch : macro.toUpper())
            base += (ch.isLetterOrNumber() && ch.unicode() < 0x80) || ch == QLatin1Char('_') ? ch : QLatin1Char('_');
        base += suffix;
        // Numbers apply within one run: A-B and A B both give MACRO_A_B, so the second becomes
        // MACRO_A_B_2.
        QString name = base;
        // Two macro names may sanitise alike; an earlier run's parameter of
        // the same macro is simply given the new value.
        for (int n = 2; FUsed.contains(name); ++n)
            name = base + QLatin1Char('_') + QString::number(n);
        FUsed.insert(name);
        FNames.insert(key, name);
        TParam* p = FParams.FindParam(name);
        if (!p)
            p = FParams.CreateParam(type, name);
        p->SetValue(value);
        return QLatin1Char(':') + name;
    }

    // A macro in the statement itself: the typed value.
    QString Outside(const QString& macro)
    {
        const TReportParam* p = Find(macro);
        if (!p)
            return Supplied(macro, QString());
        const QString& value = p->Value();
        // A customisation is a piece of the statement itself and goes in verbatim, so it cannot be
        // bound as a value.
        if (p->IsCustomization())
            return value;
        if (IsIntegerKind(p->ParamType()))
            return QString::number(Sysutils::StrToIntDef(value, -1));
        // A date or Boolean that cannot be read is still bound, with an empty QVariant, so the
        // placeholder stays in place and the statement keeps its form.
        switch (p->ParamType()) {
        case ptDate: {
            TDateTime moment = 0;
            const bool valid = Sysutils::TryStrToDateTime(value, moment);
            return Bind(macro, QString(), TFieldType::ftDateTime, valid ? QVariant(ToQDateTime(moment)) : QVariant());
        }
        case ptBoolean: {
            bool flag = false;
            const bool valid = Sysutils::TryStrToBool(value, flag);
            return Bind(macro, QString(), TFieldType::ftBoolean, valid ? QVariant(flag) : QVariant());
        }
        default:
            return Bind(macro, QString(), TFieldType::ftString, value);
        }
    }

    // A quoted literal: its macros are text, as the author quoted them; the
    // literal is split around each bound value and joined with ||.
    QString Literal(const QString& body, bool closed)
    {
        if (!body.contains(QLatin1String("[:")))
            return QLatin1Char('\'') + body + (closed ? QStringLiteral("'") : QString());
        // The body is still in its escaped form, with quotes doubled, so the pieces can be put
        // between quotes again without further work.
        QStringList pieces;
        QString text;
        QString plain; // the literal when no value is bound
        bool any = false;
        // Closes the literal piece gathered so far. Empty pieces are skipped, so a macro at the
        // start or end adds no '' to the result.
        const auto flushText = [&] {
            if (!text.isEmpty())
                pieces << QLatin1Char('\'') + text + QLatin1Char('\'');
            text.clear();
        };
        qsizetype pos = 0;
        for (;;) {
            const qsizetype start = body.indexOf(QLatin1String("[:"), pos);
            const qsizetype end = start < 0 ? -1 : body.indexOf(QLatin1String(":]"), start + 2);
            if (end < 0) {
                text += body.mid(pos);
                plain += body.mid(pos);
                break;
            }
            text += body.mid(pos, start - pos);
            plain += body.mid(pos, start - pos);
            const QString macro = body.mid(start + 2, end - start - 2);
            pos = end + 2;
            const TReportParam* p = Find(macro);
            if (!p) {
                QString value;
                // A name that no hook supplies disappears from the literal: neither text nor plain
                // receives anything for it.
                if (Parameterhooks::GetParameterValue(FSender, macro, true, value)) {
                    flushText();
                    // The suffix separates this text form from the typed one made by Outside, so a
                    // date used both inside and outside quotes gets two parameters of different
                    // types.
                    pieces << Bind(macro, QStringLiteral("_T"), TFieldType::ftString, value);
                    any = true;
                }
                continue;
            }
            if (p->IsCustomization()) {
                text += p->Value();
                plain += p->Value();
                continue;
            }
            flushText();
            pieces << Bind(macro, QStringLiteral("_T"), TFieldType::ftString, p->Value());
            any = true;
        }
        flushText();
        // With nothing bound the pieces form one ordinary literal again: 'x[:Onbekend:]y' becomes
        // 'xy'.
        if (!any)
            return QLatin1Char('\'') + plain + QLatin1Char('\'');
        // A literal that consists of one macro becomes the bare placeholder: '[:Naam:]' gives
        // :MACRO_NAAM_T.
        if (pieces.size() == 1)
            return pieces.first();
        // The parentheses hold the concatenation together next to other operators such as LIKE.
        // 'Nr [:Id:]x' becomes ('Nr ' || :MACRO_ID_T || 'x').
        return QLatin1Char('(') + pieces.join(QStringLiteral(" || ")) + QLatin1Char(')');
    }

    // A value the session supplies for a name the report does not have: a
    // list of whole numbers ("3,17,42", for IN) as it is, since it cannot
    // change what the statement does; anything else bound as text. Nothing
    // when no hook has the name.
    QString Supplied(const QString& macro, const QString& suffix)
    {
        QString value;
        if (!Parameterhooks::GetParameterValue(FSender, macro, true, value))
            return QString();
        static const QRegularExpression idList(QStringLiteral("^-?\\d+(,-?\\d+)*$"));
        // "3,17,42" and "-1" match; "3, 17" does not because of the space, and is bound as one
        // text value.
        if (idList.match(value).hasMatch())
            return value;
        return Bind(macro, suffix, TFieldType::ftString, value);
    }

    const TReportParams* FReportParams;
    TParams& FParams;
    const void* FSender;
    // Maps macro name and suffix to the parameter name already given, so a repeated macro uses the
    // same placeholder.
    QHash<QString, QString> FNames;
    // The parameter names given out in this run, used to tell two macros with the same sanitised
    // name apart.
    QSet<QString> FUsed;
};

} // namespace

QString TCoreReportDatamodule::ReplaceSQLMacros(const QString& sql, TParams& params)
{
    // A new writer per call starts with no names taken, so rewriting the same statement again
    // yields the same placeholders and updates the parameters already in params.
    TSqlMacroWriter writer(FReportFile ? &FReportFile->Params() : nullptr, params, this);
    return writer.Rewrite(sql);
}

void TCoreReportDatamodule::ConfigureDatasets(TReportDatas& datas)
{
    // All data sets are configured before the first link is made, because a master may stand after
    // its detail in the list.
    for (int i = 0; i < datas.Count(); ++i)
        ConfigureDataset(*datas.Data(i));
    for (int i = 0; i < datas.Count(); ++i) {
        TReportData* detail = datas.Data(i);
        if (detail->Master().isEmpty())
            continue;
        TReportData* master = datas.FindData(detail->Master());
        detail->SetMasterData(master);
        auto* trio = static_cast<TDataTrio*>(detail->Data());
        // The master may be null when its name is not found, and the data set when the item has no
        // trio; both are passed on as they are.
        LinkMasterDetail(*detail, master, trio ? trio->DataSet() : nullptr);
    }
}

void TCoreReportDatamodule::LoadAndInitReport()
{
    if (!FReportFile)
        return;
    // The order matters. The layout variables take the parameter values as they are before
    // CustomizeReportData, the data sets are configured after it, and CustomizeReportLayout comes
    // last, with the layout loaded.
    CreateDatatrios(FReportFile->ReportData());
    LoadReport(true, true);
    CustomizeReportData(FReportFile->Params(), FReportFile->Customization());
    ConfigureDatasets(FReportFile->ReportData());
    CustomizeReportLayout(FReportFile->Customization());
}

TReportExportFilter* TCoreReportDatamodule::GetExportFilter(TExportClass exportClass) const
{
    for (int i = 0; i < ComponentCount(); ++i) {
        auto* filter = dynamic_cast<TReportExportFilter*>(Components(i));
        // The first component of the requested class or a descendant of it counts, in component
        // order; null when there is none.
        if (filter && filter->ClassInfo().InheritsFrom(exportClass))
            return filter;
    }
    return nullptr;
}

bool TCoreReportDatamodule::FindReportData(const QString& name, TReportData*& data) const
{
    // The output argument is written in either case and is null when there is no report file or no
    // such item.
    data = FReportFile ? FReportFile->ReportData().FindData(name) : nullptr;
    return data != nullptr;
}

TPreparedReport TCoreReportDatamodule::PrepareReport()
{
    return FRpt->Prepare();
}

QWidget* TCoreReportDatamodule::OutputReport(const TReportOutputRequest& request)
{
    // Prepared before the mode is looked at, so an export and the other outputs work from the same
    // kind of result.
    const TPreparedReport report = PrepareReport();
    if (request.Mode == TReportOutputMode::omExport) {
        FPDF->Export(report, request.FileName);
        // An export has no window to return, so null is the normal outcome here and not a sign of
        // failure.
        return nullptr;
    }
    return Reportoutput::Output(report, request);
}
