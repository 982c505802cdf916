/*
 * Drives two forms on one pattern: the user's choices sit in fields, a server job runs on them
 * under a job id, and a dataset bound to that id reads the rows the job leaves. The staffing form
 * copies those rows into plain records, has nodes built from them and turns the nodes into tree
 * items; the hour package form shows its dataset in a grid filtered by a tab. Job ids are asked
 * for at the first fetch and then reused, so clearing a result means removing the rows under the
 * id. Print parameters come from the same fields as the job data.
 */
#include "Frmdkoomkadering.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cOmkaderingProvider = "DSPDKOOmkadering";
constexpr auto cUrenpakketProvider = "DSPDKOMeldingUrenpakket";
constexpr auto cSchooljaarProvider = "DSPSelectSJ";
constexpr auto cBrowser = "TDKOBrowseInstellingenPSForm";

using Dkodocumentregels::TOmkNode;

// Builds the item of one node and, by recursion, its whole subtree. An item has no owner until
// addChild hands it to its parent or OpvullenTree hands it to the tree, whose clear() then deletes
// it.
QTreeWidgetItem* MaakItem(const TOmkNode& node, const QString& sjcode)
{
    auto* item = new QTreeWidgetItem;
    for (int kolom = 0; kolom < Dkodocumentregels::OmkKolommen; ++kolom)
        item->setText(kolom, Dkodocumentregels::OmkCelTekst(node, kolom, sjcode));
    for (const TOmkNode& kind : node.Kinderen)
        item->addChild(MaakItem(kind, sjcode));
    return item;
}

} // namespace

// --- staffing --------------------------------------------------------------------------------

TDKOOmkaderingForm::TDKOOmkaderingForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Berekening omkadering"));
    SetTabCaption(S("Berekening omkadering"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S(cBrowser));
    SetSaveOnPrint(true);
    SetShippedReportFolder(S(":/artscourses/exchanges/reports"));
    AddReportDef(S("Berekening uren-leraar"), S("DKOomkadering.arf"), true);

    FSchooljaren = Basescreens::NewReadOnlyDataSet(*this, S(cSchooljaarProvider), S("CDSSelectSJ"));
    FDetails = Basescreens::NewReadOnlyDataSet(*this, S(cOmkaderingProvider), S("CDSDetails"));
    FDetails->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_ID", "Id"},
                                  {"J_TEXT1", "Uitzondering"},
                                  {"J_INTEGER1", "Domein ID"},
                                  {"J_INTEGER2", "Graad ID"},
                                  {"J_INTEGER3", "Aantal financierbaar"},
                                  {"J_INTEGER4", "Aantal fin in andere inst"},
                                  {"J_TYPERECORD", "Soort record"},
                                  {"P_CODE", "Graad code"},
                                  {"J_GRAAD", "Graad"}});
    };
    FDSDetails = CreateDataSource(FDetails);
    SetMainDataSource(FDSDetails);

    auto* keuze = new QWidget(this);
    FLEInstelling = Schermdelen::Keuze(keuze, "LEInstelling", nullptr, "SC_ID", "IS_NAAMGEBRUIKER");
    FLEInstelling->SetSearchTitle(S("Instelling"));
    FLEInstelling->OnChange = [this] { KeuzeChange(false); };
    FLESchooljaar = Schermdelen::Keuze(keuze, "LESchooljaar", FSchooljaren, "SJ_ID", "SJ_CODE");
    FLESchooljaar->SetSearchTitle(S("Schooljaar"));
    FLESchooljaar->OnChange = [this] { KeuzeChange(true); };
    FLEVestigingsplaats = Named<QComboBox>(S("LEVestigingsplaats"), keuze);
    FLEVestigingsplaats->addItems(Dkodocumentregels::Vestigingsfactoren());
    // addItems on an empty combo box selects the first entry, and this undoes that. Both come
    // before the connect below, so KeuzeChange does not run while FTree and the actions are still
    // null.
    FLEVestigingsplaats->setCurrentIndex(-1);
    connect(FLEVestigingsplaats, &QComboBox::currentIndexChanged, this,
            [this](int) { RunUserAction([this] { KeuzeChange(false); }); });

    // When the fetch throws, SetupLeegmaken is not reached: the inputs stay open and the button
    // goes on offering this action.
    FAOphalen = Basescreens::NewAction(this, S("Ophalen"), S("AOphalen"), [this] {
        OphalenBerekening();
        SetupLeegmaken();
    });
    FALeegmaken = Basescreens::NewAction(this, S("Leegmaken"), S("ALeegmaken"), [this] { Leegmaken(); });
    // One button serves both actions: SetupOphalen and SetupLeegmaken switch it, so a shown result
    // has to be cleared before the next fetch.
    FBAction = Basescreens::ActionButton(this, FAOphalen, S("BAction"));

    auto* grid = new QGridLayout(keuze);
    grid->addWidget(new QLabel(S("Instelling"), keuze), 0, 0);
    grid->addWidget(FLEInstelling, 0, 1);
    grid->addWidget(new QLabel(S("Schooljaar"), keuze), 1, 0);
    grid->addWidget(FLESchooljaar, 1, 1);
    grid->addWidget(new QLabel(S("Vestigingsplaats Factor"), keuze), 2, 0);
    grid->addWidget(FLEVestigingsplaats, 2, 1);
    grid->addWidget(FBAction, 0, 2);
    grid->setColumnStretch(3, 1);

    FTree = Named<QTreeWidget>(S("TreeDetails"), this);
    FTree->setColumnCount(Dkodocumentregels::OmkKolommen);
    QStringList captions;
    for (int kolom = 0; kolom < Dkodocumentregels::OmkKolommen; ++kolom)
        captions << Dkodocumentregels::OmkKolomCaption(kolom);
    // Not a dataset: the tree's own nodes, made from the job's rows.
    FTree->setHeaderLabels(captions);
    FTree->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTree->setRootIsDecorated(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(keuze);
    layout->addWidget(FTree, 1);
    resize(1100, 600);
    // Comes last because it reads the pickers and touches the tree, the button and both actions,
    // which all have to exist by then.
    SetupOphalen();
}

void TDKOOmkaderingForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    FSchooljaren->Open();
    const int werkjaar = Adminprefs::WerkJaarID();
    // A working year that is not in the list gives -1, which leaves the fetch disabled until the
    // user picks a year.
    FLESchooljaar->SetLookupID(FSchooljaren->Locate(S("SJ_ID"), werkjaar) ? werkjaar : -1);
    SetupOphalen();
}

// The institution picker gets its list from the master browser, so SetupOphalen has to run
// afterwards to read the institution into FSCID.
void TDKOOmkaderingForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master != nullptr)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
    SetupOphalen();
}

// Puts the form in its input state: no result, choices open, button on Ophalen. It rereads the
// ids, the year code and the factor from the controls instead of trusting the fields, so it also
// serves after the pickers were filled by code.
void TDKOOmkaderingForm::SetupOphalen()
{
    FResultaat = false;
    FSCID = int(FLEInstelling->GetLookupID());
    FSJID = int(FLESchooljaar->GetLookupID());
    FSJCODE = FSJID > 0 ? FLESchooljaar->Text() : QString();
    FLEInstelling->setEnabled(true);
    FLESchooljaar->setEnabled(true);
    FLEVestigingsplaats->setEnabled(true);
    {
        // Blocks the combo box's signal, as its handler would start KeuzeChange in the middle of
        // this reset.
        const QSignalBlocker stil(FLEVestigingsplaats);
        if (FSJCODE.isEmpty())
            FLEVestigingsplaats->setCurrentIndex(0);
        else if (!Dkodocumentregels::FactorKiesbaar(FSJCODE))
            FLEVestigingsplaats->setEnabled(false);
    }
    // Read after the block above, which may have moved the combo box to its first entry.
    FSVF = FLEVestigingsplaats->currentText();
    ToonKolommen();
    Basescreens::SwitchAction(FBAction, FAOphalen);
    SetControlsEnabled();
}

// Puts the form in its result state. The inputs are locked because DoOnGetPrintParams and
// ToonKolommen read the fields behind them, which must keep describing the job whose rows are in
// the tree.
void TDKOOmkaderingForm::SetupLeegmaken()
{
    FResultaat = true;
    Basescreens::SwitchAction(FBAction, FALeegmaken);
    FLEInstelling->setEnabled(false);
    FLESchooljaar->setEnabled(false);
    FLEVestigingsplaats->setEnabled(false);
    SetControlsEnabled();
}

void TDKOOmkaderingForm::SetControlsEnabled()
{
    // -1 stands for no choice: with FSCID 12 and FSJID -1 the fetch stays disabled, with 12 and 5
    // it is enabled until a result is shown.
    FAOphalen->setEnabled(!FResultaat && FSCID != -1 && FSJID != -1);
    FALeegmaken->setEnabled(FResultaat);
}

// Copies a changed choice into the fields that feed the job. The argument is true for the school
// year only; the institution and the factor both pass false, which rereads the institution id,
// while the factor text is reread in either case.
void TDKOOmkaderingForm::KeuzeChange(bool schooljaar)
{
    FSJCODE = FLESchooljaar->GetLookupID() > 0 ? FLESchooljaar->Text() : QString();
    if (schooljaar) {
        FSJID = int(FLESchooljaar->GetLookupID());
        const bool kiesbaar = Dkodocumentregels::FactorKiesbaar(FSJCODE);
        FLEVestigingsplaats->setEnabled(kiesbaar);
        if (!kiesbaar) {
            // A year without a choice of factor falls back to the first entry. Without the blocker
            // this would call KeuzeChange again from inside itself.
            const QSignalBlocker stil(FLEVestigingsplaats);
            FLEVestigingsplaats->setCurrentIndex(0);
        }
    } else {
        FSCID = int(FLEInstelling->GetLookupID());
    }
    // Must follow the possible reset above, or the job would get the factor of the earlier year.
    // The year also decides which columns are visible, hence the call after it.
    FSVF = FLEVestigingsplaats->currentText();
    ToonKolommen();
    SetControlsEnabled();
}

QVariantList TDKOOmkaderingForm::GetJobData() const
{
    // The values carry no names, so their order is what tells them apart.
    return {FSCID, FSJID, FSVF};
}

// Runs the job, opens its rows and fills the tree. Any exception passes on to the caller after the
// cursor and the tree's painting are restored.
void TDKOOmkaderingForm::OphalenBerekening()
{
    if (FSCID == -1 || FSJID == -1)
        return;
    // FJobid starts at -1, so the first fetch gets an id and binds the dataset to it; later
    // fetches skip this and reuse both.
    if (FJobid <= 0) {
        FJobid = GetJobID();
        FDetails->ParamByName(S("jobid"))->SetAsInteger(FJobid);
    }
    Qumostatus::PushCursor();
    try {
        ExecuteJob(JobOmkadering, FJobid, CreateJobData(GetJobData()));
        // Only now do the rows of this run exist; opening before ExecuteJob would miss them.
        FDetails->Open();
        // OpvullenTree walks the dataset in this order and BouwBoom receives the rows that way.
        // Within equal domain, grade code and J_FLOAT4 the higher record type comes first.
        FDetails->Sort(S("J_DOMEIN;P_CODE;J_FLOAT4;J_TYPERECORD DESC"));
        // Keeps the tree from repainting for each added item; the catch block switches painting on
        // again too, or a failed fill would leave the tree frozen.
        FTree->setUpdatesEnabled(false);
        OpvullenTree();
        FTree->setUpdatesEnabled(true);
    } catch (...) {
        FTree->setUpdatesEnabled(true);
        Qumostatus::PopCursor();
        throw;
    }
    Qumostatus::PopCursor();
}

// Copies the dataset into records first, so that BouwBoom works on plain values and needs no
// dataset.
void TDKOOmkaderingForm::OpvullenTree()
{
    FTree->clear();
    QList<Dkodocumentregels::TOmkRij> rijen;
    const auto getal = [this](const char* name) { return FDetails->FieldByName(S(name))->AsInteger(); };
    const auto reeel = [this](const char* name) { return FDetails->FieldByName(S(name))->AsFloat(); };
    const auto tekst = [this](const char* name) { return FDetails->FieldByName(S(name))->AsString(); };
    int plaats = 0;
    for (FDetails->First(); !FDetails->Eof(); FDetails->Next()) {
        Dkodocumentregels::TOmkRij rij;
        // A row number counted from 1 in sorted order: the third row gets 3. It is not a bookmark
        // of the dataset.
        rij.Bookmark = ++plaats;
        rij.Domein = getal("J_INTEGER1");
        rij.Graad = getal("J_INTEGER2");
        rij.TypeRecord = getal("J_TYPERECORD");
        rij.DomeinTekst = tekst("J_DOMEIN");
        rij.GraadTekst = tekst("J_GRAAD");
        rij.Fin100 = getal("J_INTEGER3");
        rij.Fin50 = getal("J_INTEGER4");
        rij.Vrijstelling = getal("J_INTEGER5");
        rij.Toelating = getal("J_INTEGER6");
        rij.Kortlopend = getal("J_INTEGER7");
        rij.OverzittenMet = getal("J_INTEGER8");
        rij.OverzittenZonder = getal("J_INTEGER9");
        rij.Aantal = reeel("J_FLOAT1");
        rij.OC = reeel("J_FLOAT2");
        rij.UrenLeraar = reeel("J_FLOAT3");
        rij.AP = reeel("J_FLOAT4");
        rij.Beschikbaar = reeel("J_FLOAT5");
        rij.Structuur = tekst("J_LONGTEXT1");
        rij.Leertraject = tekst("J_SHORTTEXT1");
        rij.WF = tekst("J_SHORTTEXT2");
        rijen << rij;
    }
    // The loop ends past the last row; this puts the cursor back on a row for whatever else
    // follows the main data source.
    FDetails->First();
    FBoom = Dkodocumentregels::BouwBoom(rijen);
    // as_const keeps the range loop from detaching, and so copying, the shared list. FBoom stays
    // behind as the node form of what the tree shows.
    for (const TOmkNode& node : std::as_const(FBoom))
        FTree->addTopLevelItem(MaakItem(node, FSJCODE));
    FTree->expandAll();
    ToonKolommen();
}

// Hides columns by the code of the school year, so it is called both when the choice changes and
// after the tree is filled.
void TDKOOmkaderingForm::ToonKolommen()
{
    for (int kolom = 0; kolom < Dkodocumentregels::OmkKolommen; ++kolom)
        FTree->setColumnHidden(kolom, !Dkodocumentregels::OmkKolomZichtbaar(kolom, FSJCODE));
}

// Closes the dataset before its rows are removed on the server, and goes back to the input state
// last. FJobid is kept for the next fetch.
void TDKOOmkaderingForm::Leegmaken()
{
    FDetails->Close();
    ClearJobData();
    FTree->clear();
    FBoom.clear();
    SetupOphalen();
}

void TDKOOmkaderingForm::ClearJobData()
{
    // Without a fetch FJobid is still -1 and there is nothing to clean.
    if (FJobid > 0)
        CleanJob(JobOmkadering, FJobid, 0);
}

void TDKOOmkaderingForm::DoOnGetPrintParams(QStringList& params)
{
    // The report gets the job id to find the rows, and the ids they were computed for. These are
    // added before the base class adds its own.
    params << S("jobid=%1").arg(FJobid) << S("SJ_ID=%1").arg(FSJID) << S("SC_ID=%1").arg(FSCID);
    TQumoDBForm::DoOnGetPrintParams(params);
}

// The base class decides first: when it refuses, the form stays open and the result must stay
// whole, so nothing is closed or cleaned before that.
bool TDKOOmkaderingForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    FDetails->Close();
    RunUserAction([this] { ClearJobData(); });
    return true;
}

// --- hour package ----------------------------------------------------------------------------

TDKOBestedingUrenpakketForm::TDKOBestedingUrenpakketForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO PS Besteding urenpakket"));
    SetTabCaption(S("Besteding urenpakket"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S(cBrowser));
    AddReportDef(S("Afdruk document"), S("DKOBestedingUrenpakket.arf"), true);

    FData = CreateClientDataSet(S(cUrenpakketProvider), S("CDSData"));
    FData->SetIDField(S("J_ID"));
    FData->SetReadOnly(true);
    // Each opening starts from the general captions; SetupGrid then adapts them to the document
    // type and FilterData applies the tab, so a new fetch keeps the tab the user was on.
    FData->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_ID", "Id"},
                                  {"J_TYPERECORD", "Document type"},
                                  {"J_LONGTEXT1", "Titularis"},
                                  {"J_LONGTEXT2", "Vervanger"},
                                  {"J_LONGTEXT3", "Vakken (Gr 1-2-3)"},
                                  {"J_CURRENCY1", "Uren LS"},
                                  {"J_LONGTEXT4", "Vakken (Gr 4)"},
                                  {"J_CURRENCY2", "Uren HS"}});
        dataSet.SetGridCaptions({{"J_CURRENCY1", "Uren (GR 1-2-3)"}, {"J_CURRENCY2", "Uren (GR 4)"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_TYPERECORD"});
        SetupGrid();
        FilterData();
    };
    FData->AfterClose = [this](TDataSet&) { SetControlsEnabled(); };
    FDSData = CreateDataSource(FData);
    SetMainDataSource(FDSData);

    auto* keuze = new QWidget(this);
    FEInstelling = Schermdelen::Keuze(keuze, "EInstelling", nullptr, "SC_ID", "IS_NAAMGEBRUIKER");
    FEInstelling->SetSearchTitle(S("Instelling"));
    FEInstelling->OnChange = [this] { InstellingChange(); };
    FEDatum = Named<QDateEdit>(S("EDatum"), keuze);
    FEDatum->setCalendarPopup(true);
    FEDatum->setDisplayFormat(S("dd/MM/yyyy"));
    // FVult is set while the form itself fills the date, so that only a change by the user goes
    // through KiesDatum.
    connect(FEDatum, &QDateEdit::dateChanged, this, [this](const QDate& datum) {
        if (!FVult)
            RunUserAction([this, datum] { KiesDatum(datum); });
    });
    FCBDocType = Named<QComboBox>(S("CBDocType"), keuze);
    // Filled before the connect, so selecting the first entry does not reach KiesDocType; FDocType
    // has its own starting value of 1.
    FCBDocType->addItems(Dkodocumentregels::DocumentTypes());
    connect(FCBDocType, &QComboBox::currentIndexChanged, this, [this](int item) {
        if (!FVult)
            RunUserAction([this, item] { KiesDocType(item); });
    });
    FAExecute = Basescreens::NewAction(this, S("&Ophalen"), S("AExecute"), [this] { Ophalen(); });

    auto* grid = new QGridLayout(keuze);
    grid->addWidget(new QLabel(S("Instelling"), keuze), 0, 0);
    grid->addWidget(FEInstelling, 0, 1);
    grid->addWidget(new QLabel(S("Datum"), keuze), 1, 0);
    grid->addWidget(FEDatum, 1, 1);
    grid->addWidget(new QLabel(S("Document"), keuze), 2, 0);
    grid->addWidget(FCBDocType, 2, 1);
    grid->addWidget(Basescreens::ActionButton(this, FAExecute, S("BExecute")), 0, 2);
    grid->setColumnStretch(3, 1);

    FTCFilter = Named<QTabBar>(S("TCFilter"), this);
    FTCFilter->addTab(S("Niet overgedragen uren"));
    FTCFilter->addTab(S("Overgedragen uren"));
    connect(FTCFilter, &QTabBar::currentChanged, this, [this](int) { RunUserAction([this] { FilterData(); }); });

    FGrid = Schermdelen::Grid(this, "GRData", FDSData);

    auto* overdracht = new QGroupBox(S("(afdruk) Overdracht uren naar volgend jaar"), this);
    // Both texts go only to the print parameters. They are not job data, so changing them leaves
    // the fetched rows valid.
    FELS = Named<QLineEdit>(S("ELS"), S("0"), overdracht);
    FEHS = Named<QLineEdit>(S("EHS"), S("0"), overdracht);
    auto* onder = new QHBoxLayout(overdracht);
    onder->addWidget(new QLabel(S("GR 1-2-3"), overdracht));
    onder->addWidget(FELS);
    onder->addWidget(new QLabel(S("GR 4"), overdracht));
    onder->addWidget(FEHS);
    onder->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(keuze);
    layout->addWidget(FTCFilter);
    layout->addWidget(FGrid, 1);
    layout->addWidget(overdracht);
    resize(1000, 600);
    SetControlsEnabled();
}

void TDKOBestedingUrenpakketForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    SetControlsEnabled();
}

void TDKOBestedingUrenpakketForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master != nullptr)
        Adminprefs::InitInstellingLookup(FEInstelling, master);
    // The date proposed is 31 October of the working year: for 2024 that is 31/10/2024. FDatum is
    // set directly because the handler is held off by FVult.
    FDatum = QDate(Adminprefs::WerkJaar(), 10, 31);
    FVult = true;
    FEDatum->setDate(FDatum);
    FVult = false;
    InstellingChange();
}

// Choosing the same institution again keeps the rows; another one drops them, since they were
// computed for the old id.
void TDKOBestedingUrenpakketForm::InstellingChange()
{
    const int id = int(FEInstelling->GetLookupID());
    if (id != FSCID) {
        FSCID = id;
        Leegmaken();
    }
    SetControlsEnabled();
}

// An invalid date is stored as well: it differs from the old one, so the rows go, and
// SetControlsEnabled then disables the fetch.
void TDKOBestedingUrenpakketForm::KiesDatum(const QDate& datum)
{
    if (datum != FDatum) {
        FDatum = datum;
        Leegmaken();
    }
    SetControlsEnabled();
}

// Takes the index in the list and compares the type number it maps to, so the rows are dropped
// only when the type really changes.
void TDKOBestedingUrenpakketForm::KiesDocType(int item)
{
    const int type = Dkodocumentregels::DocumentType(item);
    if (type != FDocType) {
        FDocType = type;
        Leegmaken();
        SetupGrid();
    }
    SetControlsEnabled();
}

// Does nothing on a closed dataset. AfterOpen calls it again, so a type chosen while closed takes
// effect at the next fetch.
void TDKOBestedingUrenpakketForm::SetupGrid()
{
    if (!FData->Active())
        return;
    // Type 4 uses one pair of columns: the second pair is hidden and the first gets other
    // captions. The other types restore both, as the fields may still carry the settings of type
    // 4.
    const bool admin = FDocType == 4;
    FData->FieldByName(S("J_CURRENCY2"))->SetVisible(!admin);
    FData->FieldByName(S("J_LONGTEXT4"))->SetVisible(!admin);
    FData->FieldByName(S("J_LONGTEXT3"))->SetGridCaption(admin ? S("ambt") : S("Vakken (Gr 1-2-3)"));
    FData->FieldByName(S("J_CURRENCY1"))->SetGridCaption(admin ? S("Uren") : S("Uren (GR 1-2-3)"));
}

void TDKOBestedingUrenpakketForm::FilterData()
{
    if (FData->Active())
        FData->MaybeApplyFilter(Dkodocumentregels::UrenpakketFilter(FTCFilter->currentIndex()));
}

void TDKOBestedingUrenpakketForm::SetControlsEnabled()
{
    // The dataset's AfterClose handler is set in the constructor before the action is made, hence
    // the test for null. The three conditions are the ones Ophalen checks itself.
    if (FAExecute != nullptr)
        FAExecute->setEnabled(FSCID > 0 && FDatum.isValid() && FDocType != 0);
}

QVariantList TDKOBestedingUrenpakketForm::GetJobData() const
{
    // Identified by position: the type stands before the date.
    return {FSCID, FDocType, FDatum};
}

void TDKOBestedingUrenpakketForm::Ophalen()
{
    if (FSCID <= 0 || !FDatum.isValid() || FDocType == 0)
        return;
    // The job id is reused, so the rows of the previous run are removed before the new ones are
    // written under it.
    if (FData->Active())
        Leegmaken();
    if (FJobID <= 0) {
        FJobID = GetJobID();
        FData->ParamByName(S("JobID"))->SetAsInteger(FJobID);
    }
    Qumostatus::PushCursor();
    try {
        ExecuteJob(JobMeldingUrenpakket, FJobID, CreateJobData(GetJobData()));
        // Triggers AfterOpen, which sets up the captions and the filter before the cursor is
        // restored.
        FData->Open();
    } catch (...) {
        Qumostatus::PopCursor();
        throw;
    }
    Qumostatus::PopCursor();
}

// Cleans the server rows, when an id was ever given, and closes the dataset. The id itself stays,
// and AfterClose updates the action.
void TDKOBestedingUrenpakketForm::Leegmaken()
{
    if (FJobID >= 0)
        CleanJob(JobMeldingUrenpakket, FJobID, 0);
    FData->Close();
}

// The template depends on the document type and on whether rows are open, so it can change between
// two prints.
QString TDKOBestedingUrenpakketForm::ReportTemplate() const
{
    return Dkodocumentregels::UrenpakketTemplate(FDocType, FData->Active());
}

// The file follows from ReportTemplate, not from the name passed in. An empty template gives an
// empty file name; without a print manager the bare template name is returned.
QString TDKOBestedingUrenpakketForm::GetReportFileName(const QString& reportName)
{
    const QString sjabloon = ReportTemplate();
    if (sjabloon.isEmpty())
        return {};
    TQumoDBForm::GetReportFileName(reportName);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(sjabloon, S(":/artscourses/exchanges/reports")) : sjabloon;
}

void TDKOBestedingUrenpakketForm::DoOnGetPrintParams(QStringList& params)
{
    QString is;
    // The picker holds SC_ID while the report also wants IS_ID, so that is looked up in the
    // picker's own list. With no list, a closed one or no institution it stays empty and prints as
    // "IS_ID=".
    if (TDataSet* lijst = FEInstelling->LookupDataSet(); lijst && lijst->Active() && FSCID > 0)
        is = lijst->Lookup(S("SC_ID"), FSCID, S("IS_ID")).toString();
    params << S("Datum=%1").arg(FDatum.toString(S("dd/MM/yyyy"))) << S("jobid=%1").arg(FJobID)
           << S("TypeDocument=%1").arg(FDocType) << S("OverdrachtLS=%1").arg(FELS->text())
           << S("OverdrachtHS=%1").arg(FEHS->text()) << S("IS_ID=%1").arg(is);
    TQumoDBForm::DoOnGetPrintParams(params);
}

bool TDKOBestedingUrenpakketForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    // Runs after the base class has agreed, so a refused close keeps the rows.
    RunUserAction([this] { Leegmaken(); });
    return true;
}
