/*
 * Fetches rows with a query stored on the server, shows them in a grid and writes them to a file
 * that can also be uploaded. The chosen institution and query determine the parameter table; once
 * it is complete, Ophalen sends the query id with typed parameter values and opens the data tab.
 * Changing the institution or query closes the data again, so the grid does not outlive the
 * choices it came from. UpdateActions derives what is allowed from the current state and must run
 * after each change to it. The choices are stored as ini sections, both in the form settings and
 * in named profiles per institution.
 */
#include "Frmapiexport.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dlgselectexportprofiel.h"
#include "Schoolorgutils.h"
#include "comn/Cliconf.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "net/Filetransfer.h"
#include "report/Appqumoglue.h"
#include "report/Exportdata.h"
#include "report/Printmanager.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "rtl/Textutils.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryFile>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>


namespace {

constexpr auto cQueriesProvider = "DSPSelectAPIQuery";
constexpr auto cInstellingProvider = "DSPSelectInstellingSchool";
// The server runs the stored query by its id: the client never sends query text.
constexpr auto cDataProvider = "DSPAPIQueryData";
constexpr auto cProfielenProvider = "DSPInstellinExportProfiel";
constexpr auto cTypeMemoProvider = "ParmDropDown";
constexpr auto cProfielType = "PEXPORT";
// These numbers are positions in TExportDataModule's list of formats. They are also positions in
// the format box, which the constructor fills in that same order.
constexpr int cCsvFormat = 2;
constexpr int cAccessFormat = 13;

// The user's export folder, with a separator at its end.
QString ExportFolder()
{
    // The print manager is asked for after this initialisation; if there is none, the system's
    // temporary folder serves instead.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* pm = Printmanager::PrintManager();
    return Adminprefs::WithTrailingSeparator(pm ? pm->ExportDir() : QDir::tempPath());
}

bool SameName(const QString& a, const char* b)
{
    return a.compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

// Parameters with these names are converted from text to a date in Ophalen.
bool IsDateParam(const QString& name)
{
    return SameName(name, "Werkdatum") || SameName(name, "BeginDatum") || SameName(name, "EindDatum");
}

// Parameters with these names get the working year as their first value and are sent as whole
// numbers.
bool IsYearParam(const QString& name)
{
    return SameName(name, "SJ_CODE") || SameName(name, "Schooljaar") || SameName(name, "Werkjaar");
}

// These values follow from the chosen institution, so they are left out of the table and Ophalen
// fills them in.
bool IsHidden(const QString& name)
{
    return SameName(name, "IS_ID") || SameName(name, "SC_ID");
}

QString DateText(const QDate& date)
{
    return Sysutils::DateToStr(Sysutils::QDateToDateTime(date));
}

// Looks up a value in lines of the form name=value, ignoring case; the first match wins. The split
// is at the first equals sign, so "Code=a=b" gives "a=b". A line that starts with the sign is
// skipped, and an unknown name gives a null string.
QString ValueOf(const QStringList& lines, const QString& name)
{
    for (const QString& line : lines) {
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && line.left(eq).compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return QString();
}

// Keys of the two sections.
const QString cQuery = QStringLiteral("Query");
const QString cParams = QStringLiteral("Params");

} // namespace

TAPIExportForm::TAPIExportForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Export gegevens uit API"));
    SetTabCaption(S("Export gegevens uit API"));
    SetDefaultBrowserForm(S("TISHulpschermenForm"));

    FCDSAPIQueries = CreateClientDataSet(S(cQueriesProvider), S("CDSAPIQueries"));
    FCDSAPIQueries->SetReadOnly(true);
    // Restored settings can name a query before this list is open. The id then waits in FDefQID
    // and is selected here.
    FCDSAPIQueries->AfterOpen = [this](TDataSet&) {
        if (FDefQID > 0)
            SelectQuery(FDefQID);
    };
    FCDSSelectInstelling = CreateClientDataSet(S(cInstellingProvider), S("CDSSelectInstelling"));
    FCDSSelectInstelling->SetReadOnly(true);
    FCDSData = CreateClientDataSet(S(cDataProvider), S("CDSData"));
    FCDSData->SetReadOnly(true);
    FDSData = CreateDataSource(FCDSData);
    FCDSExportProfielen = CreateClientDataSet(S(cProfielenProvider), S("CDSExportProfielen"));
    FCDSExportProfielen->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"IE_OMSCHRIJVING", "Omschrijving"}, {"IE_VERANDERDDOOR", "Veranderd door"},
                             {"IE_VERANDERDOP", "Veranderd op"}});
        ds.HideFields({"IE_ID", "IE_FLAGS", "IE_INSTELLING_FK", "IE_MEMO", "IE_SCHOOLJAAR_FK", "IE_TYPE_FKP"});
    };
    FDSExportProfielen = CreateDataSource(FCDSExportProfielen);
    FCDSTypeMemo = CreateClientDataSet(S(cTypeMemoProvider), S("CDSTypeMemo"));
    FCDSTypeMemo->SetReadOnly(true);

    // --- actions
    FAOphalen = Schermdelen::Actie(this, S("Op&halen"), "AOphalen", [this] { Ophalen(); });
    FALeegmaken = Schermdelen::Actie(this, S("&Leegmaken"), "ALeegmaken", [this] { Leegmaken(); });
    FAExecute = Schermdelen::Actie(this, S("Ex&porteren"), "AExecute", [this] { Exporteren(); });
    FAload = Named<QAction>(S("Aload"), S("&Ophalen"), this);
    FAload->setToolTip(S("Exportprofiel ophalen"));
    connect(FAload, &QAction::triggered, this, Guarded([this] { LoadProfile(); }));
    FASave = Named<QAction>(S("ASave"), S("&Bewaren"), this);
    FASave->setToolTip(S("Exportprofiel bewaren"));
    connect(FASave, &QAction::triggered, this, Guarded([this] { SaveProfile(); }));

    // --- choice of institution and query
    auto* keuze = new QWidget(this);
    auto* keuzeLayout = new QFormLayout(keuze);
    auto* instellingRij = new QHBoxLayout();
    FLEinstelling = Schermdelen::Keuze(keuze, "LEinstelling", FCDSSelectInstelling, "IS_ID", "IS_CODE");
    FLEinstelling->OnChange = [this] { Guarded([this] { InstellingChanged(); })(); };
    instellingRij->addWidget(FLEinstelling, 1);
    auto* laad = Named<QToolButton>(S("SBLoad"), keuze);
    laad->setDefaultAction(FAload);
    auto* bewaar = Named<QToolButton>(S("SBSave"), keuze);
    bewaar->setDefaultAction(FASave);
    instellingRij->addWidget(laad);
    instellingRij->addWidget(bewaar);
    keuzeLayout->addRow(S("&Instelling"), instellingRij);
    FLEQuery = Schermdelen::Keuze(keuze, "LEQuery", FCDSAPIQueries, "Q_ID", "Q_CODE");
    FLEQuery->OnChange = [this] { Guarded([this] { QueryChanged(); })(); };
    keuzeLayout->addRow(S("&Query"), FLEQuery);

    // --- format, file and upload
    FCBFormat = Named<QComboBox>(S("CBFormat"), keuze);
    connect(FCBFormat, &QComboBox::currentIndexChanged, this, [this] { FormatChanged(); });
    FCBUseAnsi = Named<QCheckBox>(S("CBUseAnsi"), S("ANSI"), keuze);
    auto* formatRij = new QHBoxLayout();
    formatRij->addWidget(FCBFormat, 1);
    formatRij->addWidget(FCBUseAnsi);
    keuzeLayout->addRow(S("&Formaat"), formatRij);
    FCBFile = Named<QCheckBox>(S("CBFile"), S("S&chrijven in bestand"), keuze);
    FFEFile = Named<QLineEdit>(S("FEFile"), keuze);
    FFEFile->setEnabled(false);
    connect(FCBFile, &QCheckBox::toggled, this, [this](bool on) {
        FFEFile->setEnabled(on);
        UpdateActions();
    });
    // textEdited fires on the user's typing and not on setText, so a name set by the code does not
    // come back through FileNameEdited. textChanged below covers both, which keeps the actions up
    // to date.
    connect(FFEFile, &QLineEdit::textEdited, this, [this] { FileNameEdited(); });
    connect(FFEFile, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    keuzeLayout->addRow(FCBFile, FFEFile);
    FCBHeader = Named<QCheckBox>(S("CBHeader"), S("Eerste lijn met veldnamen"), keuze);
    FEseparator = Named<QLineEdit>(S("Eseparator"), S(","), keuze);
    auto* csvRij = new QHBoxLayout();
    csvRij->addWidget(FCBHeader);
    csvRij->addWidget(new QLabel(S("Scheidingsteken"), keuze));
    csvRij->addWidget(FEseparator);
    keuzeLayout->addRow(QString(), csvRij);
    FCBFTP = Named<QCheckBox>(S("CBFTP"), S("Up&load naar FTP server"), keuze);
    FEFTP = Named<QLineEdit>(S("EFTP"), keuze);
    FEFTP->setEnabled(false);
    FEFTPUser = Named<QLineEdit>(S("EFTPUser"), keuze);
    FEFTPUser->setPlaceholderText(S("Gebruikersnaam"));
    FEFTPUser->setEnabled(false);
    FEFTPPassword = Named<QLineEdit>(S("EFTPPassword"), keuze);
    FEFTPPassword->setPlaceholderText(S("Wachtwoord"));
    FEFTPPassword->setEchoMode(QLineEdit::Password);
    FEFTPPassword->setEnabled(false);
    // Filled in before the handler is connected. From then on each change of the field, typed or
    // set by code, goes straight to the shared session value.
    FEFTPPassword->setText(SessionPassword());
    connect(FEFTPPassword, &QLineEdit::textChanged, this, [](const QString& text) { SessionPassword() = text; });
    connect(FCBFTP, &QCheckBox::toggled, this, [this](bool on) {
        FEFTP->setEnabled(on);
        FEFTPUser->setEnabled(on);
        FEFTPPassword->setEnabled(on);
        UpdateActions();
    });
    connect(FEFTP, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    auto* ftpRij = new QHBoxLayout();
    ftpRij->addWidget(FEFTP, 2);
    ftpRij->addWidget(FEFTPUser, 1);
    ftpRij->addWidget(FEFTPPassword, 1);
    keuzeLayout->addRow(FCBFTP, ftpRij);
    FPBFTP = Named<QProgressBar>(S("PBFTP"), keuze);
    FPBFTP->setVisible(false);
    keuzeLayout->addRow(QString(), FPBFTP);

    // --- parameters and data
    FPCAPIExport = Named<QTabWidget>(S("PCAPIExport"), this);
    FTSParams = Named<QWidget>(S("TSParams"), FPCAPIExport);
    FLEParams = Named<QTableWidget>(S("LEParams"), 0, 2, FTSParams);
    FLEParams->setHorizontalHeaderLabels({S("Parameter"), S("Waarde")});
    FLEParams->horizontalHeader()->setStretchLastSection(true);
    FLEParams->verticalHeader()->setVisible(false);
    connect(FLEParams, &QTableWidget::itemChanged, this, [this] { UpdateActions(); });
    auto* paramsLayout = new QVBoxLayout(FTSParams);
    paramsLayout->addWidget(FLEParams);
    FPCAPIExport->addTab(FTSParams, S("Bijkomende parameters"));
    FTSData = Named<QWidget>(S("TSData"), FPCAPIExport);
    FGrid = Schermdelen::Grid(FTSData, "GRData", FDSData);
    auto* dataLayout = new QVBoxLayout(FTSData);
    dataLayout->addWidget(FGrid);

    // --- buttons
    auto* knoppen = new QWidget(this);
    auto* knoppenLayout = new QHBoxLayout(knoppen);
    knoppenLayout->addStretch(1);
    FBOphalen = Named<QPushButton>(S("BOphalen"), knoppen);
    // This button has no fixed task: SetButtonAction stores the current action in the property,
    // and the click looks it up at that moment. It switches between fetching and clearing.
    connect(FBOphalen, &QPushButton::clicked, this, Guarded([this] {
        if (QAction* action = FBOphalen->property("qumoAction").value<QAction*>(); action && action->isEnabled())
            action->trigger();
    }));
    knoppenLayout->addWidget(FBOphalen);
    auto* exporteer = Named<QPushButton>(S("BExecute"), FAExecute->text(), knoppen);
    connect(exporteer, &QPushButton::clicked, FAExecute, &QAction::trigger);
    // Must be connected before FormatChanged runs at the end of the constructor. That call
    // disables the action for the first time, and this is how the button hears of it.
    connect(FAExecute, &QAction::changed, exporteer, [exporteer, this] { exporteer->setEnabled(FAExecute->isEnabled()); });
    knoppenLayout->addWidget(exporteer);

    Schoolorgutils::StackLayout(this, {keuze, FPCAPIExport, knoppen});

    // Opening: nothing chosen, the 23 formats with character-separated text.
    FCBFormat->blockSignals(true);
    for (int i = 0; i < TExportDataModule::FormatCount; ++i)
        FCBFormat->addItem(TExportDataModule::GetExportDescription(i));
    FCBFormat->setCurrentIndex(cCsvFormat);
    FCBFormat->blockSignals(false);
    // This is just a folder, which FileNameEdited recognises by the separator at its end and
    // leaves without an extension.
    FFEFile->setText(ExportFolder());
    SetButtonAction(FAOphalen);
    FormatChanged();
}

TAPIExportForm::~TAPIExportForm() = default;

// One string shared by all instances of the form for as long as the program runs. The reference
// lets callers both read and replace it.
QString& TAPIExportForm::SessionPassword()
{
    static QString password;
    return password;
}

// Opens the lists the form depends on. The preferred institution is filled in just when none has
// been chosen yet, so a choice made earlier stays.
void TAPIExportForm::InitDataModule()
{
    FCDSSelectInstelling->Open();
    FCDSAPIQueries->Open();
    if (FLEinstelling->GetLookupID() < 0 && Adminprefs::VoorkeurInstelling() > 0)
        FLEinstelling->SetLookupID(Adminprefs::VoorkeurInstelling());
    UpdateActions();
}

void TAPIExportForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FLEinstelling, master);
    // The level is the server's to know; the parameter stays for the provider's callers.
    if (TParam* niveau = FCDSAPIQueries->FindParam(S("Niveau")))
        niveau->SetValue(0);
}

// Copies the action's text and state once. Later changes of the state reach the button through
// UpdateActions, not through a signal.
void TAPIExportForm::SetButtonAction(QAction* action)
{
    FBOphalen->setProperty("qumoAction", QVariant::fromValue(action));
    FBOphalen->setText(action->text());
    FBOphalen->setEnabled(action->isEnabled());
}

// Takes over the new institution and looks up its SC_ID. FSCID stays -1 when nothing is chosen,
// the row is not found or the field is empty. The data belonged to the old institution, so
// BuildParams closes it and the button returns to fetching.
void TAPIExportForm::InstellingChanged()
{
    const qint64 id = FLEinstelling->GetLookupID();
    FISID = int(id);
    FSCID = -1;
    TDataSet* list = FLEinstelling->LookupDataSet();
    if (id >= 0 && list && list->Active() && list->Locate(S("IS_ID"), id)) {
        if (TField* sc = list->FindField(S("SC_ID")); sc && !sc->IsNull())
            FSCID = sc->AsInteger();
    }
    BuildParams();
    SetButtonAction(FAOphalen);
    UpdateActions();
}

void TAPIExportForm::QueryChanged()
{
    const qint64 id = FLEQuery->GetLookupID();
    FQID = int(id);
    // Cleared first, so that an empty or unknown choice does not keep the name and parameters of
    // the previous query.
    FQuery.clear();
    FQN.clear();
    FQueryParams.clear();
    if (id > 0 && FCDSAPIQueries->Active() && FCDSAPIQueries->Locate(S("Q_ID"), id)) {
        FQuery = FCDSAPIQueries->FieldByName(S("Q_SQL"))->AsString();
        FQN = FCDSAPIQueries->FieldByName(S("Q_OMSCHRIJVING"))->AsString();
        const QString names = FCDSAPIQueries->FieldByName(S("Q_PARAMS"))->AsString();
        // "Werkdatum;IS_ID" gives two names. An empty text is not split, because that would yield
        // one parameter without a name.
        if (!names.isEmpty())
            FQueryParams = names.split(QLatin1Char(';'));
    }
    BuildParams();
    SetButtonAction(FAOphalen);
    UpdateActions();
}

void TAPIExportForm::SelectQuery(int queryID)
{
    if (!FCDSAPIQueries->Active() || !FCDSAPIQueries->Locate(S("Q_ID"), queryID))
        return;
    // Setting the look-up runs QueryChanged, which rebuilds the list with FDefParams.
    if (FLEQuery->GetLookupID() == queryID)
        QueryChanged();
    else
        FLEQuery->SetLookupID(queryID);
}

// Gives the first value of a parameter. Dates and years that follow from the user's preferences go
// before the stored defaults, so a stored value for "Werkdatum" is not used. Through computed,
// which may be null, the caller learns which of the two it got.
QString TAPIExportForm::InitialValue(const QString& name, const QStringList& defaults, bool* computed)
{
    if (computed)
        *computed = true;
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    if (SameName(name, "Werkdatum"))
        return DateText(werkdatum);
    if (IsYearParam(name))
        return QString::number(Adminprefs::WerkJaar());
    // The school year of the work date runs from 1 September to 30 June.
    const int jaar = werkdatum.month() >= 9 ? werkdatum.year() : werkdatum.year() - 1;
    // A work date of 15 October 2024 gives year 2024, so 1 September 2024 to 30 June 2025. 10
    // March 2025 also gives 2024 and the same period, and so does a date in July or August 2025.
    if (SameName(name, "BeginDatum"))
        return DateText(QDate(jaar, 9, 1));
    if (SameName(name, "EindDatum"))
        return DateText(QDate(jaar + 1, 6, 30));
    if (computed)
        *computed = false;
    return ValueOf(defaults, name);
}

// Closes the data, takes its tab away and refills the parameter table from the current query.
// Values typed by the user are replaced by their initial ones.
void TAPIExportForm::BuildParams(bool)
{
    FCDSData->Close();
    if (FPCAPIExport->currentWidget() == FTSData)
        FPCAPIExport->setCurrentWidget(FTSParams);
    const int dataIndex = FPCAPIExport->indexOf(FTSData);
    // removeTab takes the page out of the tabs without deleting it, so Ophalen can add the same
    // widget again.
    if (dataIndex >= 0)
        FPCAPIExport->removeTab(dataIndex);
    QStringList listed;
    // Each inserted cell would otherwise run UpdateActions on a table that is still being built;
    // one call at the end replaces them.
    FLEParams->blockSignals(true);
    FLEParams->setRowCount(0);
    for (const QString& name : std::as_const(FQueryParams)) {
        if (IsHidden(name))
            continue;
        // Names that differ just in case get one row: "Schooljaar;SCHOOLJAAR" shows the first
        // spelling. Ophalen matches the same way, so both refer to that row.
        bool known = false;
        for (const QString& other : std::as_const(listed))
            known = known || other.compare(name, Qt::CaseInsensitive) == 0;
        if (known)
            continue;
        listed << name;
        const int row = FLEParams->rowCount();
        FLEParams->insertRow(row);
        auto* key = new QTableWidgetItem(name);
        // Leaves out the editable flag: the name in this column is the key by which Ophalen finds
        // the value.
        key->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        FLEParams->setItem(row, 0, key);
        FLEParams->setItem(row, 1, new QTableWidgetItem(InitialValue(name, FDefParams)));
    }
    FLEParams->blockSignals(false);
    UpdateActions();
}

// An empty value in any row makes the table incomplete. A table without rows is complete, as with
// a query that needs just the hidden parameters.
bool TAPIExportForm::ParamsComplete() const
{
    for (int row = 0; row < FLEParams->rowCount(); ++row) {
        const QTableWidgetItem* value = FLEParams->item(row, 1);
        if (!value || value->text().isEmpty())
            return false;
    }
    return true;
}

bool TAPIExportForm::FileChoicesComplete() const
{
    // Without a format the file and upload fields are not judged here; Exporteren raises its own
    // error for that case.
    if (FCBFormat->currentIndex() < 0)
        return true;
    if (FCBFile->isChecked() && FFEFile->text().isEmpty())
        return false;
    if (FCBFTP->isChecked() && FEFTP->text().isEmpty())
        return false;
    return true;
}

// The one place where the actions are switched on and off. Fetching and saving a profile share
// their condition: an institution, a query, filled parameters and complete file choices. Clearing
// and exporting need open data, and loading a profile needs just an institution. The shared button
// is brought in line last, after its action has its new state.
void TAPIExportForm::UpdateActions()
{
    const bool kanOphalen = FISID > 0 && FQID > 0 && ParamsComplete() && FileChoicesComplete();
    FAOphalen->setEnabled(kanOphalen);
    FASave->setEnabled(kanOphalen);
    FALeegmaken->setEnabled(FCDSData->Active());
    FAExecute->setEnabled(FCDSData->Active());
    FAload->setEnabled(FISID != -1);
    if (QAction* action = FBOphalen->property("qumoAction").value<QAction*>())
        FBOphalen->setEnabled(action->isEnabled());
}

void TAPIExportForm::Ophalen()
{
    if (!FAOphalen->isEnabled())
        return;
    TCursorGuard wait;
    // Closed before the parameters are replaced, since those belong to the query that is about to
    // be opened.
    FCDSData->Close();
    FCDSData->Params().Clear();
    FCDSData->Params().CreateParam(TFieldType::ftInteger, S("Q_ID"))->SetValue(FQID);
    for (const QString& name : std::as_const(FQueryParams)) {
        // Skips a name that was added before, so a parameter listed twice is sent once. It also
        // keeps the Q_ID set above from being replaced by a query parameter with that name.
        if (FCDSData->FindParam(name))
            continue;
        QString text;
        for (int row = 0; row < FLEParams->rowCount(); ++row)
            if (FLEParams->item(row, 0)->text().compare(name, Qt::CaseInsensitive) == 0)
                text = FLEParams->item(row, 1)->text();
        // The type follows from the name: the hidden ids come from the form, dates and years are
        // converted from the table's text, and the rest goes as plain text.
        QVariant value;
        if (SameName(name, "IS_ID"))
            value = FISID;
        else if (SameName(name, "SC_ID"))
            value = FSCID;
        else if (IsDateParam(name))
            value = Sysutils::DateTimeToQDate(Sysutils::StrToDate(text));
        else if (IsYearParam(name))
            value = Sysutils::StrToInt(text);
        else
            value = text;
        FCDSData->Params().CreateParam(TFieldType::ftUnknown, name)->SetValue(value);
    }
    FCDSData->Open();
    // The data tab is missing at first and after each BuildParams. When the data is fetched again
    // without a change in between it is still there and is not added twice.
    if (FPCAPIExport->indexOf(FTSData) < 0)
        FPCAPIExport->addTab(FTSData, S("&Gegevens"));
    FPCAPIExport->setCurrentWidget(FTSData);
    SetButtonAction(FALeegmaken);
    UpdateActions();
}

void TAPIExportForm::Leegmaken()
{
    // Does the clearing through BuildParams: the data is closed, its tab goes, and the parameters
    // return to their initial values.
    QueryChanged();
    SetButtonAction(FAOphalen);
    UpdateActions();
}

void TAPIExportForm::FormatChanged()
{
    const int format = FCBFormat->currentIndex();
    // Exporteren treats a hidden header box as not ticked, so this visibility also decides whether
    // field names are written.
    FCBHeader->setVisible(format == 2 || format == 4 || format == 5);
    FEseparator->setVisible(format == cCsvFormat);
    // Gives an existing file name the extension of the new format; a path that ends in a slash is
    // a folder and stays as it is.
    if (format >= 0 && !FFEFile->text().isEmpty() && !FFEFile->text().endsWith(QLatin1Char('/')))
        FileNameEdited();
    UpdateActions();
}

// Keeps the extension of the file name equal to that of the chosen format while the user types.
// With ".csv" as that extension, "lijst.txt" becomes "lijst.csv". Just the last suffix is
// replaced, so "a.b.txt" becomes "a.b.csv". Empty names and folders are left alone.
void TAPIExportForm::FileNameEdited()
{
    const int format = FCBFormat->currentIndex();
    if (FUpdatingFile || format < 0)
        return;
    const QString name = FFEFile->text();
    if (name.isEmpty() || name.endsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('\\')))
        return;
    const QFileInfo info(name);
    const QString suffix = info.suffix();
    QString base = suffix.isEmpty() ? name : name.left(name.size() - suffix.size() - 1);
    const QString replaced = base + TExportDataModule::GetExportExtension(format);
    if (replaced != name) {
        FUpdatingFile = true;
        const int cursor = FFEFile->cursorPosition();
        FFEFile->setText(replaced);
        // setText moves the cursor to the end, behind the extension. It is put back, but no
        // further than the base name: after typing "lijst" it stays at 5 in "lijst.csv", so the
        // next letter still lands before the dot.
        FFEFile->setCursorPosition(std::min<int>(cursor, int(base.size())));
        FUpdatingFile = false;
    }
}

// Writes the open rows to the chosen file, or to a temporary one when no file is asked for. After
// an upload the temporary file is removed; without one it is kept and its name is shown.
void TAPIExportForm::Exporteren()
{
    if (!FCDSData->Active())
        return;
    FCDSData->First();
    const int format = FCBFormat->currentIndex();
    if (format < 0)
        Qumoutils::RaiseClientError(S("Geen export formaat gespecifieerd"));
    TCursorGuard wait;
    QString fileName;
    bool temporary = false;
    if (FCBFile->isChecked()) {
        fileName = FFEFile->text();
    } else {
        const QString dir = ExportFolder();
        QDir().mkpath(dir);
        QTemporaryFile temp(dir + S("QumoExport_XXXXXX") + TExportDataModule::GetExportExtension(format));
        // The object is used just to reserve a unique name. It closes the file at the end of this
        // block, and the file has to remain because the export writes to it afterwards.
        temp.setAutoRemove(false);
        if (!temp.open())
            Qumoutils::RaiseClientError(S("Kon geen tijdelijk bestand maken in %s"), {dir});
        fileName = temp.fileName();
        temporary = true;
    }
    // The export runs over the same dataset the grid shows, so the grid is disabled until it is
    // done.
    FGrid->setEnabled(false);
    try {
        TExportDataModule module;
        module.SetUseAnsi(FCBUseAnsi->isChecked());
        // A tick left over from another format does not count: with format 3 the box is hidden and
        // header is false. isHidden looks at the box itself and not at whether its parents are on
        // screen.
        const bool header = FCBHeader->isChecked() && !FCBHeader->isHidden();
        if (format == cCsvFormat) {
            const QString separator = FEseparator->text().isEmpty() ? S(",") : FEseparator->text();
            module.ExportToCSV(*FCDSData, fileName, separator, header);
        } else {
            if (format == cAccessFormat)
                module.SetTableName(S("AccessTable1"));
            module.ExportData(*FCDSData, fileName, TExportDataModule::GetExportName(format), header);
        }
    } catch (...) {
        // After a failure the grid works again, the first row is current and the temporary file is
        // gone. A file chosen by the user is not removed. The error then goes on to the caller.
        FGrid->setEnabled(true);
        FCDSData->First();
        if (temporary)
            QFile::remove(fileName);
        throw;
    }
    FGrid->setEnabled(true);
    FCDSData->First();
    FLastExportFile = fileName;
    if (FCBFTP->isChecked()) {
        try {
            // The upload has its own try block, because by now the grid is already restored and
            // just the temporary file needs cleaning up on failure.
            Upload(fileName);
        } catch (...) {
            if (temporary)
                QFile::remove(fileName);
            throw;
        }
        if (temporary)
            QFile::remove(fileName);
    } else if (temporary) {
        // Neither a file nor an upload chosen: the rows are kept where the user can find them.
        Qumodlg::ShowMessage(S("De gegevens werden weggeschreven naar het bestand\r\n%1").arg(QDir::toNativeSeparators(fileName)));
    }
}

// Turns what the user typed into a full target address and moves any credentials in it to the two
// out parameters. Those may be null, and each keeps its value when the location lacks that part.
// "server/map/" with file "lijst.csv" gets the ftp scheme and ends in "map/lijst.csv". Without the
// slash at the end, the location itself is taken as the target's full name.
QString TAPIExportForm::UploadLocation(const QString& location, const QString& fileName, QString* user,
                                       QString* password)
{
    QString url = location.trimmed();
    if (!url.left(6).toLower().startsWith(QLatin1String("ftp://")) && !url.left(7).toLower().startsWith(QLatin1String("sftp://")))
        url = S("ftp://") + url;
    QUrl parsed(url);
    if (!parsed.userName().isEmpty() || !parsed.password().isEmpty()) {
        if (user && !parsed.userName().isEmpty())
            *user = parsed.userName();
        if (password && !parsed.password().isEmpty())
            *password = parsed.password();
        // Taken out of the address, so that the text returned no longer carries the credentials.
        parsed.setUserInfo(QString());
        url = parsed.toString();
    }
    if (url.endsWith(QLatin1Char('/')) && !fileName.isEmpty())
        url += QFileInfo(fileName).fileName();
    return url;
}

// Sends one file to the location in the form. Credentials inside the location go before the
// separate fields and are copied into them. The transfer does not start without both a user name
// and a password.
void TAPIExportForm::Upload(const QString& fileName)
{
    if (FEFTP->text().trimmed().isEmpty())
        Qumoutils::RaiseClientError(S("Geen FTP locatie opgegeven"));
    QString user = FEFTPUser->text();
    QString password = SessionPassword();
    const QString url = UploadLocation(FEFTP->text(), fileName, &user, &password);
    if (user != FEFTPUser->text())
        FEFTPUser->setText(user);
    // Setting the field also updates the session value, through the handler connected in the
    // constructor.
    if (password != SessionPassword())
        FEFTPPassword->setText(password);
    if (user.isEmpty() || password.isEmpty())
        Qumoutils::RaiseClientError(S("Geen gebruikersnaam/wachtwoord opgegeven."));
    // An empty range makes Qt show a busy bar until the first step.
    FPBFTP->setRange(0, 0);
    FPBFTP->setValue(0);
    FPBFTP->setVisible(true);
    // A destructor hides the bar, so it disappears on each way out, including an exception during
    // the transfer.
    struct THide
    {
        QProgressBar* Bar;
        ~THide() { Bar->setVisible(false); }
    } hide{FPBFTP};
    // The total number of steps is not known beforehand, so the maximum moves along. The first
    // step finds 0 <= 0 and makes it 100, with value 1; at value 100 it becomes 200.
    auto step = [this] {
        if (FPBFTP->maximum() <= FPBFTP->value())
            FPBFTP->setMaximum(FPBFTP->value() + 100);
        FPBFTP->setValue(FPBFTP->value() + 1);
        // Lets the bar repaint during the transfer. User input is held back, so a click cannot
        // start another action halfway.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // When this handler is set it takes over the transfer completely and gets the address without
    // credentials.
    if (OnUpload) {
        OnUpload(url, user, password, fileName, step);
        return;
    }
    const QUrl parsed(url);
    TFileTransferSettings settings;
    // Any scheme other than sftp is handled as FTP with explicit TLS.
    settings.Protocol = parsed.scheme().compare(QLatin1String("sftp"), Qt::CaseInsensitive) == 0
                            ? TFileTransferProtocol::Sftp
                            : TFileTransferProtocol::FtpExplicitTls;
    settings.Host = parsed.host();
    // 0 stands for a location without a port number.
    settings.Port = parsed.port(0);
    settings.UserName = user;
    settings.Password = password;
    // A server with a certificate of a private authority: its CA file is a setting.
    settings.CAFile = Cliconf::CreateIniFile(QString(), false)->ReadString(S("APIExport"), S("FTPCAFile"), QString());
    TQumoFileTransfer transfer(settings);
    transfer.OnProgress = [step](qint64, qint64) { step(); };
    transfer.UploadFile(fileName, parsed.path());
}

// --- profiles

void TAPIExportForm::WriteSections(TCustomIniFile& ini, bool withParams) const
{
    // ReadSections reads these same keys, so a key changed here must change there too.
    ini.WriteInteger(cQuery, S("QID"), FQID);
    ini.WriteInteger(cQuery, S("Format"), FCBFormat->currentIndex());
    ini.WriteBool(cQuery, S("File"), FCBFile->isChecked());
    ini.WriteBool(cQuery, S("Ansi"), FCBUseAnsi->isChecked());
    ini.WriteString(cQuery, S("FileName"), FFEFile->text());
    ini.WriteBool(cQuery, S("Headers"), FCBHeader->isChecked());
    ini.WriteBool(cQuery, S("FTP"), FCBFTP->isChecked());
    ini.WriteString(cQuery, S("URL"), FEFTP->text());
    // The user name beside the location; the password never.
    ini.WriteString(cQuery, S("User"), FEFTPUser->text());
    if (!withParams)
        return;
    // Rows are numbered from 1: two rows give ParamCount 2 with Param1, Value1, Param2 and Value2.
    ini.WriteInteger(cParams, S("ParamCount"), FLEParams->rowCount());
    for (int row = 0; row < FLEParams->rowCount(); ++row) {
        ini.WriteString(cParams, S("Param%1").arg(row + 1), FLEParams->item(row, 0)->text());
        ini.WriteString(cParams, S("Value%1").arg(row + 1), FLEParams->item(row, 1)->text());
    }
}

// The ini file exists in memory and its text becomes the content of a stored profile, which
// ReadProfile can parse again.
QString TAPIExportForm::ProfileText() const
{
    TMemIniFile ini{QString()};
    WriteSections(ini, true);
    return ini.Text();
}

void TAPIExportForm::ReadSections(TCustomIniFile& ini, bool paramsToList)
{
    // Most missing keys leave the form's present setting as it is. A missing query id becomes -1,
    // ANSI goes off and the format falls back to character-separated text.
    FDefQID = ini.ReadInteger(cQuery, S("QID"), -1);
    FCBFile->setChecked(ini.ReadBool(cQuery, S("File"), FCBFile->isChecked()));
    FCBUseAnsi->setChecked(ini.ReadBool(cQuery, S("Ansi"), false));
    FFEFile->setText(ini.ReadString(cQuery, S("FileName"), FFEFile->text()));
    FCBHeader->setChecked(ini.ReadBool(cQuery, S("Headers"), FCBHeader->isChecked()));
    FCBFTP->setChecked(ini.ReadBool(cQuery, S("FTP"), FCBFTP->isChecked()));
    QString user = ini.ReadString(cQuery, S("User"), FEFTPUser->text());
    QString password = SessionPassword();
    QString url = ini.ReadString(cQuery, S("URL"), FEFTP->text());
    if (url.contains(QLatin1Char('@'))) {
        // An older location carrying user and password: both go to this session's fields.
        url = UploadLocation(url, QString(), &user, &password);
    }
    FEFTP->setText(url);
    FEFTPUser->setText(user);
    if (password != SessionPassword())
        FEFTPPassword->setText(password);
    // Read after the file name, so that a change of format can still adapt the extension of the
    // name just set.
    const int format = ini.ReadInteger(cQuery, S("Format"), cCsvFormat);
    // -1 is accepted because it is what WriteSections stores when no format is selected. Numbers
    // outside the list fall back to the character-separated format.
    FCBFormat->setCurrentIndex(format >= -1 && format < TExportDataModule::FormatCount ? format : cCsvFormat);
    // The stored values are kept as name=value lines, the form ValueOf expects. They reach the
    // table when the query is selected, so a caller has to read the sections first and select
    // afterwards.
    FDefParams.clear();
    const int count = ini.ReadInteger(cParams, S("ParamCount"), 0);
    for (int i = 1; i <= count; ++i) {
        const QString name = ini.ReadString(cParams, S("Param%1").arg(i), QString());
        if (!name.isEmpty())
            FDefParams << name + QLatin1Char('=') + ini.ReadString(cParams, S("Value%1").arg(i), QString());
    }
    Q_UNUSED(paramsToList);
}

void TAPIExportForm::ReadProfile(const QString& text)
{
    TMemIniFile ini{QString()};
    ini.SetText(text);
    ReadSections(ini, false);
    if (FDefQID > 0)
        SelectQuery(FDefQID);
    // The defaults have done their work in SelectQuery. Left in place, they would also fill
    // parameters of the same name in a query chosen later.
    FDefParams.clear();
    UpdateActions();
}

void TAPIExportForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // Both sections are emptied first. If three parameters were stored before and there are two
    // now, Param3 and Value3 would otherwise stay behind.
    ini.EraseSection(cQuery);
    ini.EraseSection(cParams);
    WriteSections(ini, true);
}

void TAPIExportForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    ReadSections(ini, true);
    // The stored values reach the list when the stored query is selected
    // (when the query list opens, or now when it is open already).
    if (FDefQID > 0 && FCDSAPIQueries->Active())
        SelectQuery(FDefQID);
}

// Looks up the id that marks a memo as an export profile and remembers it in FISMM. When the type
// is missing the error leaves FISMM unset, so a next call searches again.
int TAPIExportForm::TypeMemoID()
{
    if (FISMM > 0)
        return FISMM;
    FCDSTypeMemo->Close();
    FCDSTypeMemo->ParamByName(S("P_TYPE"))->SetValue(S("ISMM"));
    FCDSTypeMemo->Open();
    if (!FCDSTypeMemo->Locate(S("P_CODE"), S(cProfielType), TLocateOptions{loCaseInsensitive}))
        Qumoutils::RaiseClientError(S("Kon type PEXPORT niet vinden voor instellingmemo"));
    FISMM = FCDSTypeMemo->FieldByName(S("P_ID"))->AsInteger();
    return FISMM;
}

void TAPIExportForm::OpenProfielen()
{
    // Called for its effect: SaveProfile writes FISMM into a new row. A missing type also stops
    // the work here, before the profiles are opened.
    TypeMemoID();
    // Reopened on each use, so the list belongs to the current institution.
    FCDSExportProfielen->Close();
    FCDSExportProfielen->ParamByName(S("IS_ID"))->SetValue(FISID);
    FCDSExportProfielen->Open();
}

void TAPIExportForm::SaveProfile()
{
    if (!FASave->isEnabled())
        return;
    OpenProfielen();
    // The query's description is the first suggestion for the name.
    QString naam = FQN;
    // Repeats until there is a name to write to. Cancelling either question returns with nothing
    // changed. Answering No asks again, starting from the name just entered.
    for (;;) {
        if (!Qumodlg::InputQuery(S("Exportprofiel opslaan"), S("Geef een naam voor dit exportprofiel"), naam))
            return;
        // Case is ignored, so "Lijst" matches an existing "lijst". A match also makes that row
        // current, and that is the row Edit opens below when the user agrees to overwrite it.
        if (!FCDSExportProfielen->Locate(S("IE_OMSCHRIJVING"), naam, TLocateOptions{loCaseInsensitive})) {
            FCDSExportProfielen->Append();
            FCDSExportProfielen->FieldByName(S("IE_FLAGS"))->SetValue(0);
            FCDSExportProfielen->FieldByName(S("IE_INSTELLING_FK"))->SetValue(FISID);
            FCDSExportProfielen->FieldByName(S("IE_OMSCHRIJVING"))->SetValue(naam);
            FCDSExportProfielen->FieldByName(S("IE_TYPE_FKP"))->SetValue(FISMM);
            const int sj = Adminprefs::WerkJaarID();
            // Without a working year the field is left unset.
            if (sj > 0)
                FCDSExportProfielen->FieldByName(S("IE_SCHOOLJAAR_FK"))->SetValue(sj);
            break;
        }
        const TModalResult answer = Qumodlg::MessageDlg(
            S("Een exportprofiel met omschrijving\r\n\"%1\"\r\nbestaat reeds. Wilt U dit overschrijven ?").arg(naam),
            mtWarning, mbYesNoCancel, 0);
        if (answer == mrCancel)
            return;
        if (answer == mrYes) {
            FCDSExportProfielen->Edit();
            break;
        }
    }
    // Reached with the row in insert or edit state, so both paths share this last step. When
    // overwriting, the memo is the one field set here.
    FCDSExportProfielen->FieldByName(S("IE_MEMO"))->SetValue(ProfileText());
    FCDSExportProfielen->Post();
}

void TAPIExportForm::LoadProfile()
{
    if (FISID == -1)
        return;
    OpenProfielen();
    TSelectExportProfielForm dialog(this);
    dialog.SetDataSet(FCDSExportProfielen);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int id = dialog.Profiel();
    // An empty list gives -1 even after OK and stops here. Locate makes sure the memo read below
    // belongs to the chosen profile.
    if (id <= 0 || !FCDSExportProfielen->Locate(S("IE_ID"), id))
        return;
    ReadProfile(FCDSExportProfielen->FieldByName(S("IE_MEMO"))->AsString());
}
