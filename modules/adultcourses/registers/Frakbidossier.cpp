/*
 * Shows a KBI dossier read-only on fourteen tabs and offers actions to consult the dossier, its
 * documents and its communication. Opening the dossier data set drives the rest: it opens the code
 * lists, closes the page lists of the previous dossier and loads only the list of the visible tab;
 * other lists load when their tab is chosen. Tab index and page number are the same number
 * throughout, so the order in which pages are added matters. Documents come through a server job
 * into temporary files that the frame keeps until it is destroyed. Data set and row changes lead
 * to UpdateActions, which decides what can be clicked.
 */
#include "Frakbidossier.h"

#include "Dlgdepartementcalls.h"
#include "Dlgkbidocument.h"
#include "Dmmakewebservicecall.h"

#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "devices/Desktop.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumoform.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QToolBar>
#include <QVBoxLayout>

// --- TKBIVeld

void TKBIVeld::Set(TDataSource* source, const QString& field)
{
    // The name is stored before the source is linked, so a Field() call made while SetSource runs
    // already sees the new name.
    FVeld = field;
    FWatch.SetSource(source);
}

void TKBIVeld::Clear()
{
    // Emptied before the source is released; from here on Field() gives null whatever the source
    // still holds.
    FVeld.clear();
    FWatch.SetSource(nullptr);
}

TField* TKBIVeld::Field() const
{
    TDataSet* ds = FWatch.DataSet();
    // Looked up at every call and not cached, so no pointer is kept to a field that a reopened
    // data set may have replaced.
    return ds && !FVeld.isEmpty() ? ds->FindField(FVeld) : nullptr;
}

QVariant TKBIVeld::Value() const
{
    // No field, a closed or empty data set and a null field all end as an invalid QVariant. Its
    // toInt() is 0 and its toString() empty, so a caller for whom those are real values has to ask
    // IsNull() first.
    TField* f = Field();
    if (!f || !f->DataSet()->Active() || f->DataSet()->IsEmpty() || f->IsNull())
        return QVariant();
    return f->Value();
}

bool TKBIVeld::IsNull() const
{
    const QVariant v = Value();
    // Covers the invalid value returned above as well as a valid QVariant that itself holds null.
    return !v.isValid() || v.isNull();
}

// --- the document route

namespace Frakbidossier {

QString ShellFout(int resultaat)
{
    // A number outside the list gives a null string. HaalDocument uses only 31.
    switch (resultaat) {
    case 0: return S("The operating system is out of memory or resources.");
    case 2: return S("The specified file was not found.");
    case 3: return S("The specified path was not found.");
    case 5: return S("The operating system denied access to the specified file.");
    case 8: return S("There was not enough memory to complete the operation.");
    case 11: return S("The .exe file is invalid (non-Win32 .exe or error in .exe image).");
    case 26: return S("A sharing violation occurred.");
    case 27: return S("The file name association is incomplete or invalid.");
    case 28: return S("The DDE transaction could not be completed because the request timed out.");
    case 29: return S("The DDE transaction failed.");
    case 30: return S("The DDE transaction could not be completed because other DDE transactions were being processed.");
    case 31:
        return S("There is no application associated with the given file name extension. This error will also be "
                 "returned if you attempt to print a file that is not printable.");
    case 32: return S("The specified DLL was not found.");
    default: return QString();
    }
}

// Has to pass before DocumentJobData, which uses the institution and the data module without
// testing them. The checks stop at the first gap, so the user sees one message at a time. The
// school is required as well, though it is not part of the job data.
void ControleerLiveCallData(const TDocumentRoute& route)
{
    if (!route.DM)
        Qumoutils::RaiseClientError(S("Kon de databank niet bepalen"));
    if (!route.SCID || route.SCID->IsNull())
        Qumoutils::RaiseClientError(S("Kon de school niet bepalen"));
    if (!route.ISID || route.ISID->IsNull())
        Qumoutils::RaiseClientError(S("Kon de instelling niet bepalen"));
}

QVariant DocumentJobData(const TDocumentRoute& route, const QString& documentID)
{
    // Read by position: institution, source, database name, document id. The same value is used
    // later to clean the job.
    return Serverjobs::CreateJobData(
        {route.ISID->Value().toInt(), DocumentBron, route.DM->DatabaseName(), documentID});
}

QString HaalDocument(const TDocumentRoute& route, const QString& documentID)
{
    // Stands outside the try block: when it raises, no job has started and the cursor is
    // unchanged, so there is nothing to undo.
    ControleerLiveCallData(route);
    const QVariant data = DocumentJobData(route, documentID);
    QString bestand;
    // Every way out below must pop this once: the catch block does it for failures, the lines
    // after it for success.
    Qumostatus::PushCursor();
    try {
        route.Sender->ExecuteJob(JobKBIDocument, route.JobID, data);
        TQumoClientDataSet* doc = route.Document;
        // Closed first so that Open runs a new query with this job's parameters and does not keep
        // the rows of the previous document.
        doc->Close();
        doc->ParamByName(S("JOBID"))->SetAsInteger(route.JobID);
        doc->ParamByName(S("JOBTYPE"))->SetAsInteger(JobKBIDocument);
        doc->Open();
        if (doc->IsEmpty()) {
            doc->Close();
            Qumoutils::RaiseClientError(S("Document niet gevonden"));
        }
        doc->First();
        // Copied into a local before the data set is closed. The same bytes decide the file
        // extension.
        const QByteArray inhoud = doc->FieldByName(S("J_MEMO"))->AsBytes();
        doc->Close();
        // A file of its own for every document, readable by the user only.
        auto file = std::make_unique<QTemporaryFile>(
            QDir::tempPath() + S("/qumo-kbi-XXXXXX.") + Dlgkbidocument::Extensie(inhoud));
        // The file disappears with its QTemporaryFile object. Until the push_back below, the local
        // pointer owns it, so an error in writing removes the file as well.
        file->setAutoRemove(true);
        // A short write counts as a failure too, and flush brings out errors that buffering would
        // otherwise hide until close.
        if (!file->open() || file->write(inhoud) != inhoud.size() || !file->flush())
            Qumoutils::RaiseClientError(S("Het bestand \"%s\" kan niet geschreven worden: %s"),
                                        {file->fileName(), file->errorString()});
        // Closed so that another program can open it; a closed QTemporaryFile keeps its file and
        // its name.
        file->close();
        bestand = file->fileName();
        // Moves ownership to the caller's list. The file has to outlive this function because the
        // viewer started below may read it at any later time.
        route.Bestanden->push_back(std::move(file));
    } catch (...) {
        // Also reached when ExecuteJob itself raises, so the job is cleaned whether or not it
        // produced anything. The exception then goes on to the caller.
        route.Sender->CleanJob(JobKBIDocument, route.JobID, data);
        Qumostatus::PopCursor();
        throw;
    }
    route.Sender->CleanJob(JobKBIDocument, route.JobID, data);
    // Restored before the document is opened, so a message box does not appear under a wait
    // cursor.
    Qumostatus::PopCursor();
    // The platform knows one failure: no program for the file.
    if (!Desktop::OpenDocument(bestand))
        Qumodlg::ShowMessage(ShellFout(31));
    // Returned even if no program could open the file; it exists and stays in the list either way.
    return bestand;
}

} // namespace Frakbidossier

using namespace Frakbidossier;

namespace {

// Links a tab number to the provider of its list.
struct TLijstPagina
{
    int Pagina;
    const char* Provider;
};

// Keep the rows ascending and without gaps from 2: tabs are appended in this order, and ToonPagina
// uses the tab index as page number. A row moved or left out would make a tab load another page's
// list and take another page's title.
const TLijstPagina cLijsten[] = {
    {2, "DSPSelectKBIDossierTalenkennis"},
    {3, "DSPSelectKBIDossierPerspectieven"},
    {4, "DSPSelectKBIDossierOefenkansen"},
    {5, "DSPSelectKBIDossierPerSit"},
    {6, "DSPSelectKBIDossierMotivaties"},
    {7, "DSPSelectKBIDossierSpecVragen"},
    {8, "DSPSelectKBIDossierVoorrangen"},
    {9, "DSPSelectKBIDossierTrajecten"},
    {10, "DSPSelectKBIDossierGesprekken"},
    {11, "DSPSelectKBIDossierLesmomenten"},
    {12, "DSPSelectKBIDossierVerblijfsDocumenten"},
    {13, "DSPSelectKBIDossierVerificatiedocumenten"},
};

// These two must equal the page numbers in the table above, as the document actions find their
// lists through them.
constexpr int cVerblijfsdocumenten = 12;
constexpr int cVerificatiedocumenten = 13;

// Gives empty text for a null, closed or empty data set and for an unknown field. Because of the
// trimming, an id of only spaces also counts as no document.
QString Tekst(TDataSet* ds, const char* veld)
{
    if (!ds || !ds->Active() || ds->IsEmpty())
        return QString();
    TField* f = ds->FindField(S(veld));
    return f ? f->AsString().trimmed() : QString();
}

} // namespace

TKBIDossierFrame::TKBIDossierFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(S("KBIDossierFrame"));
    FCDSDossier = FData.CreateClientDataSet(S("DSPSelectKBIDossierLeerling"), S("CDSDossier"));
    FCDSDossier->SetReadOnly(true);
    FDSDossier = FData.CreateDataSource(FCDSDossier);
    FCDSDocument = FData.CreateClientDataSet(S("DSPKBISelectDocument"), S("CDSDocument"));
    FCDSDocument->SetReadOnly(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FToolbar = Named<QToolBar>(S("TBDossier"), this);
    // Makes an action, adds it to the toolbar and wraps its handler in Guarded. The handler is
    // moved into the connection, so it lives as long as that connection does.
    const auto actie = [this](const char* tekst, const char* naam, std::function<void()> doe) {
        auto* a = Named<QAction>(S(naam), S(tekst), this);
        connect(a, &QAction::triggered, this, TQumoForm::Guarded(std::move(doe)));
        FToolbar->addAction(a);
        return a;
    };
    ARaadpleegDossier = actie("Raadpleeg KBI &dossier", "ARaadpleegDossier", [this] { RaadpleegDossier(); });
    AKBICommunicatie = actie("&KBI communicatie", "AKBICommunicatie", [this] { KBICommunicatie(); });
    // The id is read when the action is triggered, not here, so it belongs to the dossier shown at
    // that moment.
    ARaadpleegFoto = actie("Raadpleeg &foto", "ARaadpleegFoto",
                           [this] { RaadpleegDocument(Tekst(FCDSDossier, "KBD_FOTOID")); });
    // Uses the current row of the page list. That list is closed until its tab has been shown for
    // this dossier, and until then the id is empty.
    ARaadpleegVerblijfsdocument =
        actie("Raadpleeg &verblijfsdocument", "ARaadpleegVerblijfsdocument",
              [this] { RaadpleegDocument(Tekst(Lijst(cVerblijfsdocumenten), "KDVD_VERBLIJFSDOCID")); });
    ARaadpleegVerificatiedocument =
        actie("Raadpleeg v&erificatiedocument", "ARaadpleegVerificatiedocument",
              [this] { RaadpleegDocument(Tekst(Lijst(cVerificatiedocumenten), "KDVE_VERIFDOCID")); });
    layout->addWidget(FToolbar);

    FPaginas = Named<QTabWidget>(S("PCDossier"), this);
    layout->addWidget(FPaginas, 1);
    // Pages 0 and 1 have their own layout and must be added before the lists, so that the first
    // list becomes tab 2.
    MaakPagina0();
    MaakPagina1();
    for (const TLijstPagina& l : cLijsten)
        MaakLijstPagina(l.Pagina, l.Provider);

    FCDSDossier->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"KBD_EMAIL", "E-mail"},
                             {"KBD_ROEPNAAM", "Roepnaam"},
                             {"KBD_TELEFOON", "Telefoon"},
                             {"KBD_STRAAT", "Straat"},
                             {"KBD_HUISNUMMER", "Huisnummer"},
                             {"KBD_BUSNUMMER", "Busnummer"},
                             {"KBD_POSTCODE", "Postcode"},
                             {"KBD_GEMEENTE", "Gemeente"},
                             {"KBD_LANDCODE", "Landcode"},
                             {"KBD_REGISTRATIEADRES", "Registratie adres"},
                             {"KBD_REGISTRATIETELEFOON", "Registratie telefoon"},
                             {"KBD_REGISTRATIEEMAIL", "Registratie e-mail"},
                             {"KBD_GEREGISTREERDOP", "Geregistreerd op"},
                             {"KBD_TOTAALAANTALJAREN", "Totaal aantal jaren"},
                             {"KBD_FOTOID", "Foto ID"}});
        // The code fields show the descriptions of their lists.
        for (TQumoClientDataSet* lijst : std::as_const(FCodeLijsten))
            if (!lijst->Active())
                lijst->Open();
        // Shows 5 March 2024 as 05/03/2024. The fields are looked up by name at each opening.
        for (const char* d : {"KBD_REGISTRATIEADRES", "KBD_REGISTRATIETELEFOON", "KBD_REGISTRATIEEMAIL",
                              "KBD_GEREGISTREERDOP"})
            ds.FieldByName(S(d))->SetDisplayFormat(S("dd/mm/yyyy"));
        // Comes last, because it may call NaOpenen: the code receiving that call finds labels,
        // code lists and formats ready.
        DossierGeopend();
    };
    FCDSDossier->AfterClose = [this](TDataSet&) { UpdateActions(); };
    // The source reports row and field changes, on which the photo id, and with it the photo
    // action, can change.
    FDSDossier->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };
    // Connected after the tabs exist: adding the first tab changes the index from -1 to 0 and
    // would otherwise already call ToonPagina.
    connect(FPaginas, &QTabWidget::currentChanged, this, [this] { TQumoForm::RunUserAction([this] { ToonPagina(); }); });
    UpdateActions();
}

// The fetched documents' temporary files go with FBestanden.
TKBIDossierFrame::~TKBIDossierFrame() = default;

QStringList TKBIDossierFrame::PaginaTitels()
{
    // The position in this list is the page number, from 0 to 13. A new page needs its title at
    // the same position.
    return {S("Cursist informatie"), S("Extra cursist info"),     S("Talenkennis"),
            S("Perspectieven"),      S("Oefenkansen"),            S("Persoonlijke situaties"),
            S("Motivaties"),         S("Speciale vragen"),        S("Voorrangen"),
            S("Trajecten"),          S("Gesprekken"),             S("Andere lesmomenten"),
            S("Verblijfsdocumenten"), S("Verificatiedocumenten")};
}

QWidget* TKBIDossierFrame::Veld(QWidget* parent, const char* veld, const char* label)
{
    auto* edit = Named<TQumoDBEdit>(S("E") + S(veld), parent);
    edit->setReadOnly(true);
    edit->Bind(FDSDossier, S(veld));
    // The cast is not checked, so the parent must already have a QFormLayout; the page makers
    // create it before the first field.
    static_cast<QFormLayout*>(parent->layout())->addRow(S(label), edit);
    return edit;
}

TQumoClientDataSet* TKBIDossierFrame::CodeLijst(const QString& type) const
{
    // Null for a type that no field on the pages uses.
    return FCodeLijsten.value(type);
}

QWidget* TKBIDossierFrame::CodeVeld(QWidget* parent, const char* veld, const char* label, const char* type)
{
    // One data set per type, shared by its fields: "KBILV" serves both "Doorverwijzing" and
    // "Advies", so the second call finds the list made by the first.
    TQumoClientDataSet* lijst = FCodeLijsten.value(S(type));
    if (!lijst) {
        // FData takes over ownership; the map below only keeps a pointer for finding it again.
        lijst = FData.AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S("DSPSelectVWOParamsForCDS")));
        lijst->SetName(S("CDS") + S(type));
        // All code lists come from the same provider, and this parameter picks the type. The list
        // is not opened here but when a dossier opens.
        lijst->ParamByName(S("P_TYPE"))->SetAsString(S(type));
        lijst->SetReadOnly(true);
        FCodeLijsten.insert(S(type), lijst);
    }
    auto* edit = Named<TQumoLookupEdit>(S("LU") + S(veld), parent);
    // The dossier holds the P_ID value; the field shows the description that goes with it.
    edit->SetLookupDataSet(lijst, S("P_ID"), S("P_OMSCHRIJVING"));
    edit->SetReadOnly(true);
    edit->Bind(FDSDossier, S(veld));
    static_cast<QFormLayout*>(parent->layout())->addRow(S(label), edit);
    return edit;
}

void TKBIDossierFrame::MaakPagina0()
{
    auto* pagina = Named<QWidget>(S("TSCursistInformatie"), FPaginas);
    // Installed on the page before any field is added, since Veld and CodeVeld reach it through
    // the page's layout().
    auto* form = new QFormLayout(pagina);
    Veld(pagina, "KBD_ROEPNAAM", "Roepnaam:");
    Veld(pagina, "KBD_EMAIL", "E-mail:");
    Veld(pagina, "KBD_TELEFOON", "Telefoon:");
    Veld(pagina, "KBD_STRAAT", "Straat:");
    Veld(pagina, "KBD_HUISNUMMER", "Huisnummer:");
    Veld(pagina, "KBD_BUSNUMMER", "Busnummer:");
    Veld(pagina, "KBD_POSTCODE", "Postcode:");
    Veld(pagina, "KBD_GEMEENTE", "Gemeente:");
    Veld(pagina, "KBD_LANDCODE", "Landcode:");
    Veld(pagina, "KBD_REGISTRATIEADRES", "Registratie adres:");
    Veld(pagina, "KBD_REGISTRATIETELEFOON", "Registratie telefoon:");
    Veld(pagina, "KBD_REGISTRATIEEMAIL", "Registratie e-mail:");
    Veld(pagina, "KBD_GEREGISTREERDOP", "Geregistreerd op:");
    CodeVeld(pagina, "KBD_GESLOTENAANBOD_FK", "Gesloten aanbod:", "KBIGA");
    CodeVeld(pagina, "KBD_CENTRUMSPECINFO_FK", "Centrum specifieke info:", "KBICI");
    CodeVeld(pagina, "KBD_NICHETRAJECT_FK", "Nichetraject:", "KBINT");
    Q_UNUSED(form);
    FPaginas->addTab(pagina, PaginaTitels().at(0));
}

void TKBIDossierFrame::MaakPagina1()
{
    auto* pagina = Named<QWidget>(S("TSExtraCursistInfo"), FPaginas);
    // The page owns the layout from here on, so no variable is needed: the calls below get it from
    // the page.
    new QFormLayout(pagina);
    CodeVeld(pagina, "KBD_ANDERSCHRIFTALFA_FK", "Alfabetisering ander schrift:", "KBILN");
    CodeVeld(pagina, "KBD_ANDERSCHRIFTTAAL_FK", "Taal ander schrift:", "VWTA");
    CodeVeld(pagina, "KBD_LATIJNSSCHRIFT_FK", "Latijns schrift:", "KBIAN");
    CodeVeld(pagina, "KBD_DOORVERWIJZING_FK", "Doorverwijzing:", "KBILV");
    CodeVeld(pagina, "KBD_ADVIES_FK", "Advies:", "KBILV");
    CodeVeld(pagina, "KBD_HOOGSTBEHAALDDIPLOMA_FK", "Hoogst behaald diploma:", "VWHD");
    CodeVeld(pagina, "KBD_KAAP_FK", "Kaap:", "KBIKP");
    CodeVeld(pagina, "KBD_OPVOLGINGHVN_FK", "Opvolging HVN:", "KBIOH");
    Veld(pagina, "KBD_TOTAALAANTALJAREN", "Totaal aantal jaren:");
    Veld(pagina, "KBD_FOTOID", "Foto ID:");
    FPaginas->addTab(pagina, PaginaTitels().at(1));
}

void TKBIDossierFrame::MaakLijstPagina(int pagina, const char* provider)
{
    // Pads both lists so that they can be indexed by page number. The first call, for page 2, adds
    // entries 0, 1 and 2; the first two stay null because those pages have no list.
    while (FLijsten.size() <= pagina) {
        FLijsten << nullptr;
        FLijstBronnen << nullptr;
    }
    TQumoClientDataSet* ds = FData.CreateClientDataSet(S(provider));
    ds->SetReadOnly(true);
    // The language page joins code and description into one column. TAALCODE "NL" with TAALOMSCHR
    // "Nederlands" shows as "NL / Nederlands"; an empty description still leaves the separator.
    if (pagina == 2) {
        ds->AddCalcField(S("Taal"), TFieldType::ftString, 120);
        ds->AddCalcField(S("Niveau"), TFieldType::ftString, 120);
        ds->OnCalcFields = [](TDataSet& d) {
            d.FieldByName(S("Taal"))->SetValue(d.FieldByName(S("TAALCODE"))->AsString() + S(" / ")
                                               + d.FieldByName(S("TAALOMSCHR"))->AsString());
            d.FieldByName(S("Niveau"))->SetValue(d.FieldByName(S("TAALNIVEAUCODE"))->AsString() + S(" / ")
                                                 + d.FieldByName(S("TAALNIVOMSCHR"))->AsString());
        };
    }
    // The page number is captured by value, because the handler runs long after this method has
    // returned.
    ds->AfterOpen = [this, pagina](TDataSet& d) {
        ZetLijstVelden(pagina, d);
        UpdateActions();
    };
    ds->AfterClose = [this](TDataSet&) { UpdateActions(); };
    TDataSource* bron = FData.CreateDataSource(ds);
    // Moving to another row can change the document id on pages 12 and 13, and so whether their
    // actions are available.
    bron->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };
    FLijsten[pagina] = ds;
    FLijstBronnen[pagina] = bron;

    auto* page = Named<QWidget>(S("TS%1").arg(pagina), FPaginas);
    auto* layout = new QVBoxLayout(page);
    auto* grid = Named<TQumoDBgrid>(S("GRPagina%1").arg(pagina), page);
    grid->SetDataSource(bron);
    // The memo is bound to the same source as the grid, so it follows the selected talk. Its text
    // is not among the grid columns that ZetLijstVelden shows.
    if (pagina == 10) {
        // The explanation of the talk under the list.
        auto* splitter = new QSplitter(Qt::Vertical, page);
        splitter->addWidget(grid);
        auto* memo = Named<TQumoDBMemo>(S("MDuiding"), splitter);
        memo->setReadOnly(true);
        memo->Bind(bron, S("KDG_DUIDINGBIJGESPREK"));
        splitter->addWidget(memo);
        layout->addWidget(splitter);
    } else {
        layout->addWidget(grid);
    }
    FPaginas->addTab(page, PaginaTitels().at(pagina));
}

void TKBIDossierFrame::ZetLijstVelden(int pagina, TDataSet& ds)
{
    // What the lists show: the columns of each page, in order.
    switch (pagina) {
    // Shows the two calculated columns in place of the four fields from which they are built.
    case 2:
        ds.ShowOnlyFields({{"Taal", "Taal"}, {"Niveau", "Niveau"}});
        break;
    // Pages 3 to 8 share the same two columns and differ only in provider.
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
        ds.ShowOnlyFields({{"VWA_CODE", "Code"}, {"VWA_OMSCHRIJVING", "Omschrijving"}});
        break;
    case 9:
        ds.ShowOnlyFields({{"KDTR_BEHEERDERNAAM", "Naam beheerder"},
                           {"KDTR_BEHEERDERVOORNAAM", "Voornaam beheerder"},
                           {"KDTR_BEHEERDERINSZ", "INSZ beheerder"},
                           {"KDTR_BEHEERDEREMAIL", "E-mail beheerder"},
                           {"KDTR_BEHEERDERTELEFOON", "Telefoon beheerder"},
                           {"KDTR_DATUMCONTRACT", "Datum contract"},
                           {"KDTR_STARTDATUM", "Startdatum"},
                           {"KDTR_EINDDATUM", "Einddatum"},
                           {"KDTR_ATTESTTYPE_FK", "Attesttype"},
                           {"KDTR_ATTESTUITGEGEVENOP", "Attest uitgegeven op"},
                           {"KDTR_STATUS", "Status"},
                           {"TTCODE", "Trajecttype"},
                           {"TTOMSCHRIJVING", "Omschrijving trajecttype"}});
        break;
    case 10:
        ds.ShowOnlyFields({{"KDG_DATUMGESPREK", "Datum gesprek"},
                           {"HH_HUISID", "Huis"},
                           {"HH_STRAAT", "Straat"},
                           {"HH_HUISNUMMER", "Huisnummer"},
                           {"HH_BUSNUMMER", "Busnummer"},
                           {"HH_POSTCODE", "Postcode"},
                           {"HH_GEMEENTE", "Gemeente"}});
        break;
    case 11:
        ds.ShowOnlyFields({{"KDLM_DATUM", "Datum"}, {"KDLM_BEGINUUR", "Beginuur"}, {"KDLM_EINDUUR", "Einduur"}});
        break;
    case 12:
        ds.ShowOnlyFields({{"KDVD_GELDIGVAN", "Geldig van"},
                           {"KDVD_GELDIGTOT", "Geldig tot"},
                           {"KDVD_CODE", "Code"},
                           {"KDVD_OMSCHIJVING", "Omschrijving"},
                           {"KDVD_VERBLIJFSDOCID", "Document ID"}});
        break;
    case 13:
        ds.ShowOnlyFields(
            {{"KDVE_CODE", "Code"}, {"KDVE_OMSCHRIJVING", "Omschrijving"}, {"KDVE_VERIFDOCID", "Document ID"}});
        break;
    default:
        break;
    }
    // Covers every date column of the list by its type, so a new date field needs no entry here.
    // Fields of another type, date-time included, keep their own format.
    for (int i = 0; i < ds.FieldCount(); ++i)
        if (ds.Fields(i)->DataType() == TFieldType::ftDate)
            ds.Fields(i)->SetDisplayFormat(S("dd/mm/yyyy"));
}

TQumoClientDataSet* TKBIDossierFrame::Lijst(int pagina) const
{
    // Null for pages 0 and 1, for -1 when there is no current tab, and for numbers past the end,
    // so callers can pass a tab index unchecked.
    return pagina >= 0 && pagina < FLijsten.size() ? FLijsten.at(pagina) : nullptr;
}

void TKBIDossierFrame::DossierGeopend()
{
    // Every page's list belonged to the dossier shown before: a list left
    // open would show another person's rows on its page.
    for (TQumoClientDataSet* lijst : std::as_const(FLijsten))
        if (lijst)
            lijst->Close();
    // Comes after the closing, because ToonPagina skips a list that is still open. Only the
    // visible page is loaded again; the others follow when their tab is chosen.
    ToonPagina();
    UpdateActions();
    // The callback is optional and runs last, with the visible list loaded and the actions up to
    // date.
    if (NaOpenen)
        NaOpenen();
}

void TKBIDossierFrame::ToonPagina()
{
    TQumoClientDataSet* lijst = Lijst(FPaginas->currentIndex());
    // Nothing to do on a page without a list, without an open dossier, or when the list is already
    // loaded for this dossier. Going back to a tab therefore runs no second query.
    if (!lijst || !FCDSDossier->Active() || lijst->Active())
        return;
    // An open dossier data set without rows has no id to pass, so the list is opened with -1 in
    // its place.
    lijst->ParamByName(S("KBD_ID"))->SetValue(FCDSDossier->IsEmpty() ? QVariant(-1)
                                                                      : FCDSDossier->FieldByName(S("KBD_ID"))->Value());
    lijst->Open();
}

void TKBIDossierFrame::SetSenderForm(TQumoForm* form)
{
    // The job id is reset only when there was no sender before. Going from none to form A takes
    // A's id; replacing A directly by B keeps that id; setting B after the sender was null asks B
    // for a new one.
    if (!FSenderForm)
        fJOBID = -1;
    FSenderForm = form;
    if (fJOBID == -1 && form)
        fJOBID = form->GetJobID();
    // The three document actions depend on having a sender form.
    UpdateActions();
}

QStringList TKBIDossierFrame::DocumentBestanden() const
{
    // Names come in the order in which the documents were fetched; one fetched twice is listed
    // with two files.
    QStringList namen;
    for (const auto& f : FBestanden)
        namen << f->fileName();
    return namen;
}

void TKBIDossierFrame::UpdateActions()
{
    // This is the last of the five actions to be made, so once it exists the others do too. A call
    // before that point returns at once.
    if (!ARaadpleegVerificatiedocument)
        return;
    const bool dossier = FCDSDossier->Active() && !FCDSDossier->IsEmpty();
    // Two ways to allow the consult: a shown dossier together with school, data module and
    // institution, or a linked participant or INSZ. A link whose value is null still enables the
    // action; RaadpleegDossier then raises its own error.
    ARaadpleegDossier->setEnabled((dossier && FSCID.IsSet() && FDM && FISID.IsSet()) || FLLID.IsSet()
                                  || FINSZ.IsSet());
    AKBICommunicatie->setEnabled(FSCID.IsSet() && FDM);
    // Needs both an id in the current row and a form to run the job, the same two conditions that
    // RaadpleegDocument tests.
    ARaadpleegFoto->setEnabled(!Tekst(FCDSDossier, "KBD_FOTOID").isEmpty() && FSenderForm);
    ARaadpleegVerblijfsdocument->setEnabled(!Tekst(Lijst(cVerblijfsdocumenten), "KDVD_VERBLIJFSDOCID").isEmpty()
                                            && FSenderForm);
    ARaadpleegVerificatiedocument->setEnabled(!Tekst(Lijst(cVerificatiedocumenten), "KDVE_VERIFDOCID").isEmpty()
                                              && FSenderForm);
}

void TKBIDossierFrame::RaadpleegDossier()
{
    // Tries the most specific key first. A shown dossier is consulted by its own id through a web
    // service call, and otherwise a job is started with the participant id or, failing that, the
    // INSZ.
    if (FCDSDossier->Active() && !FCDSDossier->IsEmpty()) {
        // Made on first use and kept for later calls; as a child of this frame it is destroyed
        // with it.
        if (!FWSCDM) {
            FWSCDM = new TMakeWebservicecallDatamodule(this);
            FWSCDM->initDatamodule(FDM, FISID.Field(), FSCID.Field());
        }
        FWSCDM->InsertWebserviceCall(CallRaadpleegDossier, IdTypeDossier, FSCID.Value().toInt(),
                                     FCDSDossier->FieldByName(S("KBD_ID"))->AsLargeInt(), OptiesRaadpleegDossier);
    } else if (FLLID.IsSet() && !FLLID.IsNull()) {
        FSenderForm->ExecuteJob(JobRaadpleegDossier, -1,
                                Serverjobs::CreateJobData({FISID.Value().toInt(), FLLID.Value().toInt()}));
    } else if (FINSZ.IsSet() && !FINSZ.IsNull()) {
        // The -1 fills the place of the participant id, so that the INSZ stays third. For
        // institution 12 the data is [12, -1, INSZ], against [12, 57] for participant 57 above.
        FSenderForm->ExecuteJob(JobRaadpleegDossier, -1,
                                Serverjobs::CreateJobData({FISID.Value().toInt(), -1, FINSZ.Value().toString()}));
    } else {
        // Raising here also skips the message below, which is therefore shown only after one of
        // the three requests was made.
        Qumoutils::RaiseClientError(S("Fout bij raadpleging. Geen actief dossier of leerling gevonden"));
    }
    Qumodlg::ShowMessage(S("Er werd een raadpleeg KBI dossier in de wachtrij geplaatst"));
}

void TKBIDossierFrame::KBICommunicatie()
{
    // Has no parent widget; the unique_ptr destroys the dialog once ShowModal has returned.
    auto dialog = std::make_unique<TDepartementCallsDialog>(nullptr);
    if (FSenderForm)
        dialog->SetConnection(FSenderForm->GetConnection());
    Qumodlg::CenterOnScreen(*dialog);
    dialog->SetHeader(S("KBI dossier communicatie voor %s "), {Tekst(FCDSDossier, "KBD_INSZ")});
    // Without a dossier the id becomes -1, so the parameter text below still has a number in that
    // place. The id is read as a 64-bit value.
    const qint64 dossier =
        FCDSDossier->Active() && !FCDSDossier->IsEmpty() ? FCDSDossier->FieldByName(S("KBD_ID"))->AsLargeInt() : -1;
    // Dossier 42 in school 5 gives "KBD_ID=42,SC_ID=5"; without a school the second value is -1.
    dialog->InitData(FDM, S("DSPSelectKBIDossierComm"),
                     S("KBD_ID=%1,SC_ID=%2").arg(dossier).arg(FSCID.IsNull() ? -1 : FSCID.Value().toInt()));
    dialog->ShowModal();
}

TDocumentRoute TKBIDossierFrame::Route()
{
    // Built anew for each document, so it carries the current sender and job id. It points to
    // members of this frame and must not be kept beyond the frame's life.
    TDocumentRoute route;
    route.DM = FDM;
    route.Sender = FSenderForm;
    route.JobID = fJOBID;
    route.SCID = &FSCID;
    route.ISID = &FISID;
    route.Document = FCDSDocument;
    route.Bestanden = &FBestanden;
    return route;
}

void TKBIDossierFrame::RaadpleegDocument(const QString& documentID)
{
    // Returns silently, as the actions are disabled in these same cases; this covers a call that
    // arrives in another way.
    if (documentID.isEmpty() || !FSenderForm)
        return;
    HaalDocument(Route(), documentID);
}
