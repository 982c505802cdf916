/*
 * Reads a return file in two directions at once: the shipment's header and the lines of its
 * register number messages are stored as lines of a document, while the numbers on pupil lines are
 * written into an open list of pupils and wait there until Aanpassen applies them. Inlezen drives
 * the run: it loads and checks the file, Getleerlingen opens the pupils, VerwerkZending stores
 * lines and passes pupil lines to GetLeerlingGegevens, and ShowStatus picks the result page.
 * InstellingGekozen must have set the institution's ids before a run. LL_WIJZIGING marks the
 * changed pupils, and a filter on it decides what the grid shows afterwards.
 */
#include "Frmleerlingterugzending.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dkoterugzendingregels.h"
#include "Pickerbasis.h"
#include "Terugzending.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cLeerlingenProvider = "DSPQLeerlingRijksregisterNummers";
constexpr auto cTerugzendingsIDProvider = "DSPGetTerugzendingsID";
constexpr auto cTerugZendingProvider = "DSPTerugZending";
constexpr auto cDocumentenGenerator = "DSPDocumenten";
constexpr int cJobUploadZending = 69;
// The page numbers follow the order of the addTab calls in the constructor: the grid is added
// first and gets 0, the memo second and gets 1. Changing that order means changing these too.
constexpr int cTabTerugzending = 0;
constexpr int cTabNietGevonden = 1;

// The wait cursor and a status text for the length of a step.
class TWachten
{
public:
    // The push is done here and the pop in the destructor, so cursor and status are also restored
    // when a step leaves by an exception. Objects may nest: Inlezen holds one while VerwerkZending
    // makes a second.
    explicit TWachten(const QString& tekst)
    {
        Qumostatus::PushStatus(tekst);
        Qumostatus::PushCursor();
    }
    ~TWachten()
    {
        Qumostatus::PopCursor();
        Qumostatus::PopStatus();
    }
    // A copy would pop the same cursor and status a second time, taking away those of an outer
    // step.
    TWachten(const TWachten&) = delete;
    TWachten& operator=(const TWachten&) = delete;
};

} // namespace

TLeerlingTerugzendingForm::TLeerlingTerugzendingForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Zerozu Leerling terugzending inlezen"));
    SetTabCaption(S("Leerling terugzending inlezen"));
    SetGroup(S("DKO Zerozu"));
    SetDefaultBrowserForm(S("TDKOBrowseZerozuInstellingenForm"));

    FLeerlingen = CreateClientDataSet(S(cLeerlingenProvider), S("CDSLeerlingen"));
    FLeerlingen->SetIDField(S("LL_ID"));
    // The numbers found are stored together, by "Gegevens aanpassen".
    FLeerlingen->SetAutoCommit(false);
    FLeerlingen->SetChangedByField(S("LL_VERANDERDDOOR"));
    FLeerlingen->SetChangedOnField(S("LL_VERANDERDOP"));
    FLeerlingen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                  {"LL_GESLACHT", "Geslacht"},
                                  {"LL_RIJKSREGISTERNR", "Rijksregisternummer"},
                                  {"LL_BISNUMMER", "Bisnummer"},
                                  {"IU_STAMBOEKNUMMER", "Stamboeknummer"}});
        // The sort names and LL_WIJZIGING are kept out of the grid but must stay in the data:
        // GetLeerlingGegevens searches on the first two and Inlezen filters on the last.
        dataSet.HideFields({"LL_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT", "LL_VERANDERDDOOR", "LL_VERANDERDOP",
                            "LL_WIJZIGING"});
        dataSet.FieldByName(S("LL_GEBOORTEDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        UpdateActions();
    };
    FLeerlingen->AfterClose = [this](TDataSet&) { UpdateActions(); };
    TDataSource* leerlingen = CreateDataSource(FLeerlingen);
    SetMainDataSource(leerlingen);

    FGetTerugzendingsID =
        Basescreens::NewReadOnlyDataSet(*this, S(cTerugzendingsIDProvider), S("CDSGetTerugzendingsID"));
    FTerugZending = CreateClientDataSet(S(cTerugZendingProvider), S("CDSTerugZending"));
    FTerugZending->SetIDField(S("EZ_ID"));
    // Unlike the pupils, the document's lines do not wait for Aanpassen; they are stored while the
    // file is being read.
    FTerugZending->SetAutoCommit(true);
    // VerwerkZending deletes the old lines one by one in a loop, which must not stop for a
    // question at each of them.
    FTerugZending->SetConfirmDelete(false);
    FTerugZending->SetChangedByField(S("EZ_VERANDERDDOOR"));
    FTerugZending->SetChangedOnField(S("EZ_VERANDERDOP"));
    // Ties an appended line to the document whose lines are open. The key comes from the DC_ID
    // parameter, so VerwerkZending has to set that before the first SchrijfLijn.
    FTerugZending->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("EZ_DOCUMENT_FK"))->SetValue(FTerugZending->ParamByName(S("DC_ID"))->Value());
    };

    // --- the choices
    FLEInstelling = Schermdelen::Keuze(this, "LEInstelling", nullptr, "SC_ID", "IS_CODE");
    FLEInstelling->SetSearchTitle(S("Instelling"));
    FLEInstelling->OnChange = [this] { InstellingGekozen(); };
    FDEDatum = Basescreens::DateBox(this, S("DEDatum"));
    FDEDatum->SetDate(Adminprefs::WerkDatum().date());
    FBestand = Named<QLineEdit>(S("FElisting"), this);
    FCBCheckPerson = Named<QCheckBox>(S("CBCheckPerson"), S("Bestaande gegevens overschrijven"), this);
    FCBZoekOpNaam = Named<QCheckBox>(S("cbZoekOpNaam"), S("Ook zoeken op naam/voornaam/geboortedatum"), this);
    FARead = Basescreens::NewAction(this, S("&Inlezen"), S("ARead"), [this] { Inlezen(); });
    FAAanpassen = Basescreens::NewAction(this, S("Gegevens &aanpassen"), S("AAanpassen"), [this] { Aanpassen(); });
    // Every edit of the name or the date decides anew whether Inlezen may run, so the button
    // follows the typing.
    connect(FBestand, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    connect(FDEDatum, &QLineEdit::textChanged, this, [this] { UpdateActions(); });

    auto* keuzes = new QFormLayout;
    const auto rij = [&](const char* tekst, QWidget* control) {
        auto* label = Buddylabel::Label(S(tekst), control, this);
        keuzes->addRow(label, control);
    };
    rij("&Instelling", FLEInstelling);
    rij("&Datum", FDEDatum);
    rij("B&estand", FBestand);
    keuzes->addRow(QString(), FCBCheckPerson);
    keuzes->addRow(QString(), FCBZoekOpNaam);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(Basescreens::ActionButton(this, FARead, S("BRead")));
    knoppen->addWidget(Basescreens::ActionButton(this, FAAanpassen, S("BAanpassen")));
    knoppen->addStretch(1);

    // --- the result pages, hidden until a file is read
    FPages = Named<QTabWidget>(S("PCTerugzending"), this);
    auto* grid = Schermdelen::Grid(this, "DBGLeerlingen", leerlingen);
    FPages->addTab(grid, S("Meldingen Rijksregisternummers"));
    FNietGevonden = Named<QPlainTextEdit>(S("mmNietGevonden"), this);
    FNietGevonden->setReadOnly(true);
    FPages->addTab(FNietGevonden, S("&Niet gevonden"));
    FPages->setTabVisible(cTabTerugzending, false);
    FPages->setTabVisible(cTabNietGevonden, false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keuzes);
    layout->addLayout(knoppen);
    layout->addWidget(FPages, 1);
    // No institution is chosen and no pupils are open at this point, so both buttons start
    // disabled.
    UpdateActions();
}

// Defined here and not in the header because FZending is a unique_ptr to a class the header only
// declares; deleting it needs the full type, which this file includes.
TLeerlingTerugzendingForm::~TLeerlingTerugzendingForm() = default;

void TLeerlingTerugzendingForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
    // Called directly so that the ids match the look-up even when filling it did not fire
    // OnChange, and also when there is no master.
    InstellingGekozen();
}

// Translates the chosen SC_ID into the two other keys a run needs: FISID for the document and
// FInstNr for the comparison with the shipment's header. Both are first reset to -1, so a choice
// that is empty or not in the list leaves no values of the previous institution behind.
void TLeerlingTerugzendingForm::InstellingGekozen()
{
    FSCID = int(FLEInstelling->GetLookupID());
    FISID = -1;
    FInstNr = -1;
    TDataSet* lijst = FLEInstelling->LookupDataSet();
    if (FSCID > 0 && lijst && lijst->Active() && lijst->Locate(S("SC_ID"), FSCID)) {
        FISID = lijst->FieldByName(S("IS_ID"))->AsInteger();
        FInstNr = Dkoterugzendingregels::Instellingsnummer(lijst->FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString());
    }
    UpdateActions();
}

bool TLeerlingTerugzendingForm::CheckFileName()
{
    // The file is looked for again only when its name changed.
    const QString naam = FBestand->text().trimmed();
    if (naam != FLastFileName) {
        FLastFileName = naam;
        FLastCheck = !naam.isEmpty() && QFileInfo(naam).isFile();
    }
    return FLastCheck;
}

// Inlezen needs an existing file, an institution and a valid date together; Aanpassen needs an
// open list with at least one visible pupil. After a run the list is filtered on changed pupils,
// so a run that changed nobody leaves Aanpassen disabled.
void TLeerlingTerugzendingForm::UpdateActions()
{
    // The data set events and edit signals can call this before the constructor has made the
    // actions.
    if (!FARead)
        return;
    FARead->setEnabled(CheckFileName() && FSCID > 0 && FDEDatum->Date().isValid());
    FAAanpassen->setEnabled(FLeerlingen->Active() && !FLeerlingen->IsEmpty());
}

void TLeerlingTerugzendingForm::Getleerlingen()
{
    const QDate datum = FDEDatum->Date();
    FLeerlingen->Close();
    // A previous run left the filter on changed pupils. With it still on, the freshly opened list
    // would look empty, since LL_WIJZIGING is only set during matching, and Locate should search
    // all pupils.
    FLeerlingen->SetFiltered(false);
    FLeerlingen->SetFilter(QString());
    FLeerlingen->ParamByName(S("SC_ID"))->SetValue(FSCID);
    FLeerlingen->ParamByName(S("BEGINDATUM"))->SetValue(Dbchecks::GetSchooljaarStartFrom(datum));
    FLeerlingen->ParamByName(S("EINDDATUM"))->SetValue(Dbchecks::GetSchooljaarEndFrom(datum));
    FLeerlingen->Open();
}

// Returns the document's id, reusing the one found for this name and institution, so reading a
// file twice does not make a second document. The name is passed as typed, path included. Only
// when no positive id comes back is a new one drawn from the generator and handed to the server
// job together with the name.
int TLeerlingTerugzendingForm::SearchDocument(const QString& bestand)
{
    FGetTerugzendingsID->Close();
    FGetTerugzendingsID->ParamByName(S("bestand"))->SetValue(bestand);
    FGetTerugzendingsID->ParamByName(S("IS_ID"))->SetValue(FISID);
    FGetTerugzendingsID->Open();
    int id = -1;
    if (!FGetTerugzendingsID->IsEmpty())
        id = FGetTerugzendingsID->FieldByName(S("DC_ID"))->AsInteger();
    FGetTerugzendingsID->Close();
    if (id > 0)
        return id;
    id = int(GetConnection()->GetNewID(S(cDocumentenGenerator)));
    // The file name is kept with the document, so the file read again finds it.
    ExecuteJob(cJobUploadZending, -1, CreateJobData({FISID, id, S("RLSTZ"), bestand}));
    return id;
}

void TLeerlingTerugzendingForm::SchrijfLijn(const QString& lijn)
{
    FTerugZending->Append();
    // VerwerkZending starts the counter at -1 and it is raised before use, so the header line gets
    // number 0 and the first message line number 1.
    FTerugZending->FieldByName(S("EZ_VOLGNUMMER"))->SetValue(++FLineCount);
    FTerugZending->FieldByName(S("EZ_LIJN"))->SetValue(lijn);
    FTerugZending->Post();
}

// Matches one pupil line and writes its number in the pupil list. The register number of the
// school is tried first; names and birth date are a second attempt, only when the box is ticked. A
// pupil not found is noted in the memo and the run goes on with the next line.
void TLeerlingTerugzendingForm::GetLeerlingGegevens(const TLeerlingTerugzendingLijn& lijn)
{
    const QString stamboek = Dkoterugzendingregels::Stamboeknummer(lijn.StamboekNummer());
    const QString nummer = lijn.RijksRegisterNummer().trimmed();
    bool gevonden = FLeerlingen->Locate(S("IU_STAMBOEKNUMMER"), stamboek);
    if (!gevonden && FCBZoekOpNaam->isChecked())
        gevonden = FLeerlingen->Locate(S("LL_NAAMSORT;LL_VOORNAAMSORT;LL_GEBOORTEDATUM"),
                                       QVariantList{Dbchecks::MakeSortName(lijn.Familienaam()),
                                                    Dbchecks::MakeSortName(lijn.Voornaam()), lijn.GeboorteDatum()});
    if (!gevonden) {
        FNietGevonden->appendPlainText(Dkoterugzendingregels::NietGevonden(stamboek, lijn.Familienaam(),
                                                                           lijn.Voornaam(), lijn.GeboorteDatum()));
        return;
    }
    // The number itself decides the field: a bis number goes to LL_BISNUMMER, another one to
    // LL_RIJKSREGISTERNR. The overwrite check below therefore looks at the content of that one
    // field only.
    TField* veld = FLeerlingen->FieldByName(Dkoterugzendingregels::IsBisNummer(nummer) ? S("LL_BISNUMMER")
                                                                                       : S("LL_RIJKSREGISTERNR"));
    if (!Dkoterugzendingregels::MagSchrijven(veld->AsString(), FCBCheckPerson->isChecked()))
        return;
    FLeerlingen->Edit();
    veld->SetValue(nummer);
    // This mark makes the pupil visible once Inlezen sets its filter. A pupil whose number was
    // refused above is never edited and stays out of the grid.
    FLeerlingen->FieldByName(S("LL_WIJZIGING"))->SetValue(1);
    FLeerlingen->Post();
    FZendingMetRR = true;
}

// Needs the pupil list open and unfiltered, because lines are matched in the same pass in which
// they are stored.
void TLeerlingTerugzendingForm::VerwerkZending(const QString& bestand)
{
    const TWachten wachten(S("Overbrengen zending naar server"));
    FDocID = SearchDocument(bestand);
    FTerugZending->Close();
    FTerugZending->ParamByName(S("DC_ID"))->SetValue(FDocID);
    FTerugZending->Open();
    // A file read again replaces the lines it left the first time.
    while (!FTerugZending->IsEmpty()) {
        // Going back to the first row before each delete keeps the cursor on an existing row until
        // the set is empty.
        FTerugZending->First();
        FTerugZending->Delete();
    }
    FLineCount = -1;
    SchrijfLijn(FZending->ZendingHeader()->GetLine());
    for (int b = 0; b < FZending->GetBerichtCount(); ++b) {
        auto* bericht = dynamic_cast<TLeerlingRijksRegisterBericht*>(FZending->GetBericht(b));
        // Messages of another kind are passed over entirely: their lines are neither stored nor
        // matched.
        if (!bericht)
            continue;
        for (int l = 0; l < bericht->GetLineCount(); ++l) {
            TZendingLijn* lijn = bericht->GetLine(l);
            SchrijfLijn(lijn->GetLine());
            // Every line of the message is stored above, but only pupil lines carry a number to
            // match.
            if (auto* leerling = dynamic_cast<TLeerlingTerugzendingLijn*>(lijn))
                GetLeerlingGegevens(*leerling);
        }
    }
    FTerugZending->Close();
}

void TLeerlingTerugzendingForm::Inlezen()
{
    const QString bestand = FBestand->text().trimmed();
    const TWachten wachten(S("Inlezen zendingsbestand"));
    // The memo and the flag belong to one run; ShowStatus reads both at the end, so they have to
    // start empty.
    FNietGevonden->clear();
    FZendingMetRR = false;
    FZending = std::make_unique<TLeerlingTerugzending>();
    FZending->LoadFromFile(bestand);
    if (FZending->GetErrorCount() > 0) {
        QString tekst = S("Er zijn fouten opgetreden bij inlezen van terugzendingsbestand \"%1\":").arg(bestand);
        for (int i = 0; i < FZending->GetErrorCount(); ++i)
            tekst += S("\r\n") + FZending->GetError(i);
        Qumodlg::QumoError(tekst);
    }
    const int nummer = FZending->ZendingHeader() ? FZending->ZendingHeader()->InstellingsNummer() : -1;
    // Compared before pupils are opened or lines stored, so a file of another school leaves no
    // trace. A file without a header counts as -1.
    if (nummer != FInstNr)
        Qumoutils::RaiseClientError(S("De instelling van de zending (%d) komt niet overeen met de gekozen instelling (%d)"),
                                    {nummer, FInstNr});
    Getleerlingen();
    VerwerkZending(bestand);
    // Set only after all lines are matched; earlier it would hide the pupils that still have to be
    // found.
    FLeerlingen->SetFilter(S("(LL_WIJZIGING<>0)"));
    FLeerlingen->SetFiltered(true);
    ShowStatus();
    UpdateActions();
}

// Pupils not found go before everything else: with 29 numbers written and one line unmatched, both
// pages are visible, the memo is in front and no message appears. The messages are for runs in
// which nothing was left unmatched.
void TLeerlingTerugzendingForm::ShowStatus()
{
    FPages->setTabVisible(cTabTerugzending, FZendingMetRR);
    const bool nietGevonden = !FNietGevonden->toPlainText().isEmpty();
    if (nietGevonden) {
        FPages->setTabVisible(cTabNietGevonden, true);
        FPages->setCurrentIndex(cTabNietGevonden);
        return;
    }
    if (FZendingMetRR) {
        FPages->setCurrentIndex(cTabTerugzending);
        Qumodlg::ShowMessage(S("Import is gelukt, vergeet niet om nog op de knop gegevens aanpassen te klikken."));
    } else {
        Qumodlg::ShowMessage(S("Bestand bevat geen rijksregisternummers"));
    }
}

void TLeerlingTerugzendingForm::Aanpassen()
{
    // Without pending changes the server is not called, so a second click after storing does
    // nothing.
    if (FLeerlingen->Active() && FLeerlingen->ChangeCount() > 0)
        FLeerlingen->ApplyUpdates(-1);
}
