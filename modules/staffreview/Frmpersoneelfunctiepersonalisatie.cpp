/*
 * Edits the personal lines of a function description for one DU_ID, section by section. Opening
 * the line set FLijnen first reads the sections and picks one, then loads the lines of that
 * section; choosing another section reloads the lines alone. FHerladen tells these two kinds of
 * reopening apart and also mutes the section lookup. Lines copied from a source are largely
 * locked, own lines are free, and PasRegelsToe reapplies that for the current row. Taking over a
 * colleague's lines runs as a job, after which everything is read again. The prints draw on three
 * additional read-only data sets that are refreshed just before use.
 */
#include "Frmpersoneelfunctiepersonalisatie.h"

#include "Personalisatieregels.h"
#include "Recordkeys.h"
#include "Schermdelen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Admtypescodes.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The parameters set for these providers differ: the lines take DU_ID and P_ID, the sections, the
// tree and the reports DU_ID, the colleagues DU_ID, DU_FUNCTIE_FK and SC_ID, and the definition
// lines FB_ID.
constexpr auto cLijnenProvider = "DSPPersoneelFunctieDetails";
constexpr auto cSectiesProvider = "DSPDVFunctieSecties";
constexpr auto cCollegasProvider = "DSPSelectPSDVFunctie";
constexpr auto cBoomProvider = "DSPSelectPersFunctieDetailsTV";
constexpr auto cRapportenProvider = "DSPGetDVFunctieReports";
constexpr auto cDefinitieLijnen = "DSPFunctieDefinitieDetails";
// These two texts are report names as well as keys: the constructor registers the reports under
// them and GetReportFileName compares the requested name with them.
constexpr auto cLeeg = "Lege Functiebeschrijving";
constexpr auto cPersoonlijk = "Gepersonaliseerde functiebeschrijving";
constexpr auto cGeenFormulier = "Geen formulier ingesteld voor afdruk van functiebeschrijving.";
constexpr auto cGeenCollegas =
    "Geen personeelsleden met dezelfde functiebeschrijving gevonden.\r\nOvernemen personalisatie wordt afgebroken!";
constexpr auto cKiesCollega = "Gelieve een personeelslid te selecteren!!!";
constexpr auto cOnbekend = "(onbekend personeelslid)";

// Print support is initialised before the print manager is asked for. Without a manager the bare
// file name comes back unchanged; with one, the manager resolves it, given the built-in report
// folder.
QString ReportFile(const QString& file)
{
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(file, S(":/staffreview/reports")) : file;
}

// True while the current row has pending input, in an existing record as well as in a new one.
// Callers use it to decide on a Post or a Cancel before they close or print.
bool Bewerkt(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

// A filled DUD_SOURCE_FK marks a line as copied; a line without it counts as the person's own.
// Deleting, the read-only fields and the check on the kind all depend on this distinction.
bool Gekopieerd(TDataSet& dataSet)
{
    return !dataSet.FieldByName(S("DUD_SOURCE_FK"))->IsNull();
}

} // namespace

// Data sets and their handlers come first, widgets later. Handlers can therefore refer to members
// that don't exist yet, which is why UpdateActions and PasRegelsToe test for their widgets before
// doing anything.
TPersoneelFunctiePersonalisatieForm::TPersoneelFunctiePersonalisatieForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Eval Personeel functie personalisatie"));
    SetTabCaption(S("Personalisatie functiebeschrijving"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TDienstverbandFunctiesForm"));

    FSecties = CreateClientDataSet(S(cSectiesProvider), S("CDSSecties"));
    FSecties->SetReadOnly(true);
    // This order decides which section is shown first: BeforeOpen takes the first record of this
    // set.
    FSecties->SetIndexFieldNames(S("P_CODE"));
    FCollegas = CreateClientDataSet(S(cCollegasProvider), S("CDSCollegas"));
    FCollegas->SetReadOnly(true);
    FCollegas->AddCalcField(S("PS_FullInfo"), TFieldType::ftString, 80);
    // Builds the text shown in the colleague dialog, as "number - surname first name", and cuts it
    // at 80 characters, the size the field was declared with.
    FCollegas->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("PS_FullInfo"))
            ->SetAsString((dataSet.FieldByName(S("PS_STAMBOEKNUMMER"))->AsString() + S(" - ")
                           + dataSet.FieldByName(S("PS_NAAM"))->AsString() + u' '
                           + dataSet.FieldByName(S("PS_VOORNAAM"))->AsString())
                              .left(80));
    };
    FBoom = CreateClientDataSet(S(cBoomProvider), S("CDSPersoonlijkeLijnen"));
    FBoom->SetReadOnly(true);
    FRapporten = CreateClientDataSet(S(cRapportenProvider), S("CDSRapporten"));
    FRapporten->SetReadOnly(true);
    FDefinitieLijnen = CreateClientDataSet(S(cDefinitieLijnen), S("CDSDefinitieLijnen"));
    FDefinitieLijnen->SetReadOnly(true);

    FLijnen = CreateClientDataSet(S(cLijnenProvider), S("CDSLijnen"));
    Recordkeys::SetKeyAndStamp(FLijnen, "DUD_");
    FLijnen->AddCalcField(S("DUD_TYPERECORDTEKST"), TFieldType::ftString, 30);
    FLijnen->AddCalcField(S("DUD_OMSCHRIJVINGKORT"), TFieldType::ftString, 255);
    FLijnen->AddCalcField(S("DUD_NVT"), TFieldType::ftBoolean);
    FLijnen->AddCalcField(S("DUD_EVALUEER"), TFieldType::ftBoolean);
    // Derives the readable columns of the grid from the stored ones. NVT and Evalueer are two
    // separate bits of DUD_FLAGS, so a line can show both, either or neither.
    FLijnen->OnCalcFields = [](TDataSet& dataSet) {
        const TField* aard = dataSet.FieldByName(S("DUD_TYPERECORD"));
        dataSet.FieldByName(S("DUD_TYPERECORDTEKST"))
            ->SetAsString(aard->IsNull() ? QString() : Admtypes::FunctieAard(aard->AsInteger()));
        dataSet.FieldByName(S("DUD_OMSCHRIJVINGKORT"))
            ->SetAsString(Personalisatieregels::KorteOmschrijving(dataSet.FieldByName(S("DUD_OMSCHRIJVING"))->AsString()));
        const int flags = dataSet.FieldByName(S("DUD_FLAGS"))->AsInteger();
        dataSet.FieldByName(S("DUD_NVT"))->SetValue((flags & Personalisatieregels::FlagNietVanToepassing) != 0);
        dataSet.FieldByName(S("DUD_EVALUEER"))->SetValue((flags & Personalisatieregels::FlagEvalueren) != 0);
    };
    // Runs before the lines are fetched. When SectieGekozen does the reopening, FHerladen is set
    // and the sections and P_ID stay as they are; in other cases the sections are read again for
    // the new DU_ID.
    FLijnen->BeforeOpen = [this](TDataSet&) {
        if (FHerladen)
            return;
        // Set before the lookup is moved, so that a change reported by the lookup makes
        // SectieGekozen return instead of closing and opening the lines in the middle of this
        // open.
        FHerladen = true;
        FSecties->Close();
        FSecties->ParamByName(S("DU_ID"))->SetValue(FLijnen->ParamByName(S("DU_ID"))->Value());
        FSecties->Open();
        // Without sections the id becomes -1. That value goes to the lookup and to P_ID alike, so
        // the lines are still queried, but for section -1.
        const qint64 eerste = FSecties->IsEmpty() ? -1 : FSecties->FieldByName(S("P_ID"))->AsLargeInt();
        FSectie->SetLookupID(eerste);
        FLijnen->ParamByName(S("P_ID"))->SetValue(eerste);
        FHerladen = false;
    };
    FLijnen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DUD_VOLGORDE", "Volgorde"},
                                  {"DUD_CODE", "Code"},
                                  {"DUD_OMSCHRIJVINGKORT", "Omschrijving"},
                                  {"DUD_TYPERECORDTEKST", "Aard"},
                                  {"DUD_NVT", "NVT"},
                                  {"DUD_EVALUEER", "Evalueer"}});
        // All fields are hidden first and the six grid columns are then switched on by name, so a
        // field added to the provider later stays out of the grid until it is listed here.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        for (const char* name :
             {"DUD_VOLGORDE", "DUD_CODE", "DUD_OMSCHRIJVINGKORT", "DUD_TYPERECORDTEKST", "DUD_NVT", "DUD_EVALUEER"})
            dataSet.FieldByName(S(name))->SetVisible(true);
        // A line's kind moves only between extension and specific.
        dataSet.FieldByName(S("DUD_TYPERECORD"))->OnValidate = [](TField& field) {
            // A null kind passes at this point; BeforePost looks at the kind again before an own
            // line is stored.
            if (!field.IsNull() && !Personalisatieregels::EigenAardToegestaan(field.AsInteger()))
                Qumoutils::RaiseClientError(S(Personalisatieregels::EigenAardFout));
        };
        BouwFilter();
        PasRegelsToe();
        ToonKoppen();
        UpdateActions();
    };
    FLijnen->AfterClose = [this](TDataSet&) {
        // During a change of section the section set must stay open, because the lookup is showing
        // the choice just made. In a real close it goes along with the lines.
        if (!FHerladen)
            FSecties->Close();
        UpdateActions();
    };
    FLijnen->AfterScroll = [this](TDataSet&) { PasRegelsToe(); };
    // A new line takes its DU_ID and section from the parameters the open list was fetched with,
    // so it belongs to the list on screen. The flags start at 0, meaning neither NVT nor Evalueer.
    FLijnen->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("DUD_DIENSTVERBANDFUNCTIE_FK"))->SetValue(FLijnen->ParamByName(S("DU_ID"))->Value());
        dataSet.FieldByName(S("DUD_SECTIE_FKP"))->SetValue(FLijnen->ParamByName(S("P_ID"))->Value());
        dataSet.FieldByName(S("DUD_FLAGS"))->SetAsInteger(0);
    };
    // If the cursor stood on a copied line, its fields were left read only; applying the rules
    // again unlocks them for the new record.
    FLijnen->AfterInsert = [this](TDataSet&) { PasRegelsToe(); };
    // Last check before storing. Copied lines skip the test on the kind, since they may carry a
    // kind that can't be chosen for an own line. The flags are recalculated for every line from
    // the final kind, because the kind may have changed after a box was ticked.
    FLijnen->BeforePost = [](TDataSet& dataSet) {
        const int aard = dataSet.FieldByName(S("DUD_TYPERECORD"))->AsInteger();
        if (!Gekopieerd(dataSet) && !Personalisatieregels::EigenAardToegestaan(aard))
            Qumoutils::RaiseClientError(S(Personalisatieregels::EigenAardFout));
        TField* flags = dataSet.FieldByName(S("DUD_FLAGS"));
        flags->SetAsInteger(Personalisatieregels::FlagsBijBewaren(aard, flags->AsInteger()));
    };
    // Stops the delete of a copied line at data level too, whichever way the delete was started;
    // OnCanDelete applies the same test for the form.
    FLijnen->BeforeDelete = [this](TDataSet&) {
        if (!EigenLijn())
            throw EAbort();
    };
    // Handles the NVT choice, which is a bit test on DUD_FLAGS. The selection by kind travels
    // separately, in the filter text set by BouwFilter.
    FLijnen->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        accept = !FGeenNVTAan
                 || (dataSet.FieldByName(S("DUD_FLAGS"))->AsInteger() & Personalisatieregels::FlagNietVanToepassing) == 0;
    };
    FDSLijnen = CreateDataSource(FLijnen);
    FDSLijnen->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    // A new kind can make Evalueer possible or impossible while the row is still being edited, so
    // the rules are applied at once and not just on the next scroll.
    FDSLijnen->OnDataChange = [this](TDataSource&, TField* field) {
        if (field && field->FieldName().compare(S("DUD_TYPERECORD"), Qt::CaseInsensitive) == 0)
            PasRegelsToe();
        UpdateActions();
    };
    SetMainDataSource(FDSLijnen);
    SetMasterKey(FLijnen, S("DU_ID"));
    OnCanDelete = [this](TQumoDBForm&) { return EigenLijn(); };
    // GetReportFileName recognises these two reports by name and takes their file from the
    // FRapporten record instead of the file given here.
    AddReportDef(S(cLeeg), S("pfunctiebeschr.arf"), true);
    AddReportDef(S(cPersoonlijk), S("ppers.arf"));

    // --- the top panel
    FFunctie = Named<QLabel>(S("LFunctie"), this);
    FPersoon = Named<QLabel>(S("LPersoon"), S(cOnbekend), this);
    FSectie = Schermdelen::Keuze(this, "LUSectie", FSecties, "P_ID", "P_OMSCHRIJVING");
    FSectie->OnChange = [this] { SectieGekozen(); };

    FFilterKnop = Named<QToolButton>(S("BFilter"), this);
    FFilterKnop->setText(S("Filter"));
    FFilterKnop->setPopupMode(QToolButton::InstantPopup);
    FFilterMenu = Named<QMenu>(S("PMFilter"), FFilterKnop);
    connect(FFilterMenu, &QMenu::aboutToShow, this, [this] { ToonFilterMenu(); });
    FFilterKnop->setMenu(FFilterMenu);
    // Fills the menu once now, so its actions exist before it is first opened; after that it is
    // rebuilt each time it is about to show.
    ToonFilterMenu();

    FOvernemen = Named<QAction>(S("AOvernemen"), S("Overnemen"), this);
    FOvernemen->setToolTip(S("Overnemen functiepersonalisatie"));
    connect(FOvernemen, &QAction::triggered, this, Guarded([this] { OvernemenClick(); }));
    FOverzicht = Named<QAction>(S("AOverzicht"), S("Overzicht sectie/detail"), this);
    FOverzicht->setToolTip(S("Overzicht sectie/detail in treeview"));
    connect(FOverzicht, &QAction::triggered, this, Guarded([this] { OverzichtClick(); }));

    auto* tools = CreateRecordToolBar(S("TBLijnen"));
    tools->addWidget(FFilterKnop);
    tools->addAction(FOvernemen);
    tools->addAction(FOverzicht);

    auto* grid = Schermdelen::Grid(this, "DBGLijnen", FDSLijnen);
    // The grid serves for navigation; input goes through the detail fields below it, which are
    // bound to the same data source.
    grid->SetReadOnly(true);

    FDetail = new QWidget(this);
    auto* detail = new QFormLayout(FDetail);
    auto* omschrijving =
        Schermdelen::Veld<TQumoDBMemo>(FDetail, "MOmschrijving", FDSLijnen, "DUD_OMSCHRIJVING");
    detail->addRow(S("O&mschrijving"), omschrijving);
    auto* volgorde = Schermdelen::Veld<TQumoDBEdit>(FDetail, "EDVolgorde", FDSLijnen, "DUD_VOLGORDE");
    detail->addRow(S("V&olgorde"), volgorde);
    auto* code = Named<TQumoDBEdit>(S("EDCode"), FDetail);
    code->setMaxLength(10);
    code->Bind(FDSLijnen, S("DUD_CODE"));
    detail->addRow(S("&Code"), code);
    auto* aard = Named<TQumoDBComboBox>(S("CBAard"), FDetail);
    aard->Bind(FDSLijnen, S("DUD_TYPERECORD"));
    detail->addRow(S("Aard"), aard);
    // Both boxes work on the one field DUD_FLAGS, from which the grid columns NVT and Evalueer are
    // calculated.
    FNVT = Schermdelen::Vlag(FDetail, "CBNietVanToepassing", S("N&iet van toepassing"), FDSLijnen,
                             "DUD_FLAGS", 0);
    FEvalueer = Schermdelen::Vlag(FDetail, "CBEvalueer", S("Eva&lueer"), FDSLijnen, "DUD_FLAGS", 1);
    auto* vlaggen = new QHBoxLayout;
    vlaggen->addWidget(FNVT);
    vlaggen->addWidget(FEvalueer);
    vlaggen->addStretch(1);
    detail->addRow(QString(), vlaggen);

    auto* top = new QFormLayout;
    top->addRow(S("Personalisatie van de functie:"), FFunctie);
    top->addRow(S("Voor personeelslid:"), FPersoon);
    auto* sectieLabel = new QLabel(S("&Sectie"), this);
    sectieLabel->setBuddy(FSectie);
    top->addRow(sectieLabel, FSectie);
    FSplitter = Named<QSplitter>(S("SplitterDetail"), Qt::Vertical, this);
    FSplitter->addWidget(grid);
    FSplitter->addWidget(FDetail);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tools);
    layout->addWidget(FSplitter, 1);
    resize(900, 600);
    UpdateActions();
}

// Looks up what the form needs from the browser it is attached to. The headings keep a reference
// to the master's data set and read it again on each ToonKoppen, while SC_ID and DU_FUNCTIE_FK are
// stored as values. Those two are needed to take over a colleague's lines.
void TPersoneelFunctiePersonalisatieForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!master)
        return;
    // The master can be one of several browsers that name the function differently. The first
    // field found in this order wins, and its name is kept along with its data set.
    for (const char* naam : {"DU_FUNCTIE", "FB_TITEL", "EV_FUNCTIE"})
        if (TDataSource* bron = FindDataSourceWithField(master, S(naam))) {
            FFunctieBron = bron->DataSet();
            FFunctieVeld = S(naam);
            break;
        }
    ToonKoppen();
    if (TDataSource* bron = FindDataSourceWithField(master, S("SC_ID")))
        FSCID = bron->DataSet()->FieldByName(S("SC_ID"))->Value();
    if (TDataSource* bron = FindDataSourceWithField(master, S("DU_FUNCTIE_FK")))
        FFunctieFK = bron->DataSet()->FieldByName(S("DU_FUNCTIE_FK"))->Value();
    TDataSource* persoon = FindDataSourceWithField(master, S("PS_VOORNAAM"));
    FPersoonSet = persoon ? persoon->DataSet() : nullptr;
    ToonKoppen();
    UpdateActions();
}

// Both master sets can be missing or closed, so each is tested before it is read. The person is
// looked up by PS_VOORNAAM, hence the separate test that PS_NAAM exists; if it doesn't, the text
// for an unknown person appears.
void TPersoneelFunctiePersonalisatieForm::ToonKoppen()
{
    FFunctie->setText(FFunctieBron && FFunctieBron->Active() ? FFunctieBron->FieldByName(FFunctieVeld)->AsString()
                                                             : QString());
    FPersoon->setText(FPersoonSet && FPersoonSet->Active() && FPersoonSet->FindField(S("PS_NAAM"))
                          ? FPersoonSet->FieldByName(S("PS_VOORNAAM"))->AsString() + u' '
                                + FPersoonSet->FieldByName(S("PS_NAAM"))->AsString()
                          : S(cOnbekend));
}

// The DU_ID the lines are tied to, taken from the query parameter and not from a record, so it
// also works when the list is empty. A null parameter gives -1.
qint64 TPersoneelFunctiePersonalisatieForm::DuID() const
{
    const QVariant du = FLijnen->ParamByName(S("DU_ID"))->Value();
    return du.isNull() ? -1 : du.toLongLong();
}

// True when there is a current line and it isn't a copy. With a closed or empty list the answer is
// false, so nothing can be deleted then.
bool TPersoneelFunctiePersonalisatieForm::EigenLijn() const
{
    return FLijnen->Active() && !FLijnen->IsEmpty() && !Gekopieerd(*FLijnen);
}

// Read-only is a property of the field and not of the row, so it has to be set again whenever the
// cursor moves, a record is inserted or the kind changes. On a copied line code, order and
// description are locked; whether the kind may change depends on both the origin and the present
// kind.
void TPersoneelFunctiePersonalisatieForm::PasRegelsToe()
{
    if (!FLijnen->Active() || !FEvalueer)
        return;
    // A record being inserted and an empty list both count as not copied, which leaves the fields
    // open for input.
    const bool gekopieerd = FLijnen->State() != dsInsert && !FLijnen->IsEmpty() && Gekopieerd(*FLijnen);
    for (const char* naam : {"DUD_CODE", "DUD_VOLGORDE", "DUD_OMSCHRIJVING"})
        FLijnen->FieldByName(S(naam))->SetReadOnly(gekopieerd);
    const int aard = FLijnen->FieldByName(S("DUD_TYPERECORD"))->AsInteger();
    FLijnen->FieldByName(S("DUD_TYPERECORD"))->SetReadOnly(!Personalisatieregels::AardWijzigbaar(gekopieerd, aard));
    FEvalueer->setEnabled(Personalisatieregels::EvaluerenMogelijk(aard));
}

// Reloads the lines for the chosen section. Going from section 7 to 12: pending input is posted
// under 7, the lines close while the sections stay open, P_ID becomes 12 and the lines open again
// without BeforeOpen jumping back to the first section.
void TPersoneelFunctiePersonalisatieForm::SectieGekozen()
{
    if (FHerladen || !FLijnen->Active())
        return;
    // Posting comes before the close. If the post is refused, the exception leaves this method
    // while the lines are still open and FHerladen is still false.
    if (Bewerkt(*FLijnen))
        FLijnen->Post();
    FHerladen = true;
    FLijnen->Close();
    FLijnen->ParamByName(S("P_ID"))->SetValue(FSectie->GetLookupID());
    FLijnen->Open();
    FHerladen = false;
}

// Copied lines are still held back by BeforeDelete, whatever is answered here.
bool TPersoneelFunctiePersonalisatieForm::ConfirmDelete(TDataSet&)
{
    // A line of one's own goes without a question.
    return true;
}

// Taking over needs both keys from the master and an open list, but the list may be empty. The
// tree needs at least one line. Data source events can arrive while the constructor is still
// running, hence the test on FOvernemen.
void TPersoneelFunctiePersonalisatieForm::UpdateActions()
{
    if (!FOvernemen)
        return;
    FOvernemen->setEnabled(!FSCID.isNull() && !FFunctieFK.isNull() && FLijnen->Active());
    FOverzicht->setEnabled(FLijnen->Active() && !FLijnen->IsEmpty());
}

// --- the filter

void TPersoneelFunctiePersonalisatieForm::ToonFilterMenu()
{
    FFilterMenu->clear();
    QAction* alle = FFilterMenu->addAction(S("Alle lijnen"));
    alle->setObjectName(S("AAlleLijnen"));
    connect(alle, &QAction::triggered, this, Guarded([this] { AlleLijnen(); }));
    FFilterMenu->addSeparator();
    FGeenNVT = FFilterMenu->addAction(S("Geen 'NVT' tonen"));
    FGeenNVT->setObjectName(S("AGeenNVT"));
    FGeenNVT->setToolTip(S("Geen records tonen die gemarkeerd zijn als 'Niet van toepassing'"));
    FGeenNVT->setCheckable(true);
    FGeenNVT->setChecked(FGeenNVTAan);
    connect(FGeenNVT, &QAction::triggered, this, Guarded([this] { SetGeenNVT(!FGeenNVTAan); }));
    FFilterMenu->addSeparator();
    // Kind 0 gets no entry. With a count of 4 the menu lists the kinds 1, 2 and 3, named AAard1 to
    // AAard3.
    for (int aard = 1; aard < Admtypes::FunctieAardCount(); ++aard) {
        QAction* entry = FFilterMenu->addAction(Admtypes::FunctieAard(aard));
        entry->setObjectName(S("AAard%1").arg(aard));
        entry->setCheckable(true);
        entry->setChecked(FAardFilter.Contains(aard));
        connect(entry, &QAction::triggered, this, Guarded([this, aard] { SetAardGefilterd(aard, !FAardFilter.Contains(aard)); }));
    }
}

// Combines the two filters: the text selects on kind and OnFilterRecord on NVT. Filtering stays on
// even when no kind is chosen, because the NVT test depends on it. Switching NVT leaves the text
// unchanged, so an open list is explicitly told to filter again.
void TPersoneelFunctiePersonalisatieForm::BouwFilter()
{
    const QString filter = Personalisatieregels::AardFilter(FAardFilter.IDs());
    FLijnen->SetFilter(filter);
    FLijnen->SetFiltered(true);
    if (FLijnen->Active())
        FLijnen->RefreshFilter();
}

// Resets both filters, the kinds as well as the NVT choice, before filtering once.
void TPersoneelFunctiePersonalisatieForm::AlleLijnen()
{
    FAardFilter.Clear();
    FGeenNVTAan = false;
    BouwFilter();
}

void TPersoneelFunctiePersonalisatieForm::SetGeenNVT(bool aan)
{
    FGeenNVTAan = aan;
    BouwFilter();
}

// Adding is guarded so that a kind appears in the list once: switching on 2 when {2, 3} is
// selected changes nothing, and switching off 3 leaves {2}.
void TPersoneelFunctiePersonalisatieForm::SetAardGefilterd(int aard, bool aan)
{
    if (aan && !FAardFilter.Contains(aard))
        FAardFilter.Add(aard);
    else if (!aan)
        FAardFilter.Remove(aard);
    BouwFilter();
}

// --- taking over a colleague's personalisation

void TPersoneelFunctiePersonalisatieForm::OvernemenClick()
{
    if (FSCID.isNull() || FFunctieFK.isNull())
        return;
    FCollegas->Close();
    FCollegas->ParamByName(S("DU_ID"))->SetValue(DuID());
    FCollegas->ParamByName(S("DU_FUNCTIE_FK"))->SetValue(FFunctieFK);
    FCollegas->ParamByName(S("SC_ID"))->SetValue(FSCID);
    // Closes the colleagues on every way out, including an exception. It is declared before the
    // dialog and is therefore destroyed after it, so the lookup in the dialog never outlives its
    // open data.
    struct TSluiter
    {
        TQumoClientDataSet* Set;
        ~TSluiter() { Set->Close(); }
    } sluiter{FCollegas};
    FCollegas->Open();
    if (FCollegas->IsEmpty()) {
        Qumodlg::MessageDlg(S(cGeenCollegas), mtWarning, {mbOK});
        return;
    }
    TCopieerPersFunctiePersonalisatieDialog dialog(FCollegas, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Pending input is dropped, not posted, and only once the user has confirmed a colleague;
    // cancelling the dialog leaves the edit untouched.
    if (Bewerkt(*FLijnen))
        FLijnen->Cancel();
    // The order of the job data matters: first the DU_ID of the colleague as source, then the
    // DU_ID of this form as target.
    ExecuteJob(JobCopieerPersonalisatie, -1, CreateJobData({dialog.Collega(), DuID()}));
    // FHerladen is false here, so this is a full reopen: the sections are read again as well and
    // the first one is selected.
    FLijnen->Close();
    FLijnen->Open();
}

// --- the tree of sections

void TPersoneelFunctiePersonalisatieForm::OverzichtClick()
{
    if (!FLijnen->Active() || FLijnen->IsEmpty())
        return;
    FBoom->Close();
    FBoom->ParamByName(S("DU_ID"))->SetValue(DuID());
    FBoom->Open();
    // The dialog copies all rows into its tree while it is constructed, so the data set can be
    // closed before the dialog is shown.
    TPersFunctiePersonalisatieTreeViewDialog dialog(*FBoom, this);
    FBoom->Close();
    if (dialog.exec() != QDialog::Accepted)
        return;
    GaNaar(dialog.GekozenSectie(), dialog.GekozenLijn());
}

void TPersoneelFunctiePersonalisatieForm::GaNaar(qint64 sectie, qint64 lijn)
{
    if (sectie >= 0 && sectie != FSectie->GetLookupID())
        FSectie->SetLookupID(sectie);
    if (lijn >= 0)
        FLijnen->Locate(S("DUD_ID"), lijn);
}

// --- prints

bool TPersoneelFunctiePersonalisatieForm::DoBeforePrint(const QString& reportName)
{
    // Posted before the tree set is refreshed, so that the print includes the last input.
    if (Bewerkt(*FLijnen))
        FLijnen->Post();
    FBoom->RefreshParam(S("DU_ID"), DuID());
    return TQumoDBForm::DoBeforePrint(reportName);
}

// Besides returning the file, this fills the data sets the two function reports read. The form
// comes from the FRapporten record, from a different column for the empty and the personalised
// version. Other report names take the registered file.
QString TPersoneelFunctiePersonalisatieForm::GetReportFileName(const QString& reportName)
{
    const bool leeg = reportName.compare(S(cLeeg), Qt::CaseInsensitive) == 0;
    if (!leeg && reportName.compare(S(cPersoonlijk), Qt::CaseInsensitive) != 0)
        return ReportFile(TQumoDBForm::GetReportFileName(reportName));
    FRapporten->RefreshParam(S("DU_ID"), DuID());
    const QString formulier =
        FRapporten->IsEmpty()
            ? QString()
            : FRapporten->FieldByName(S(leeg ? "FB_FORMULIER" : "FB_GEPERSONALISEERDFORMULIER"))->AsString().trimmed();
    // Covers a missing record as well as a blank form name. Because it raises, FRapporten is
    // certain to have a record when FB_ID is read below.
    if (formulier.isEmpty())
        Qumoutils::RaiseClientError(S(cGeenFormulier));
    FDefinitieLijnen->RefreshParam(S("FB_ID"), FRapporten->FieldByName(S("FB_ID"))->Value());
    FBoom->RefreshParam(S("DU_ID"), DuID());
    return ReportFile(formulier);
}

QList<TDataSet*> TPersoneelFunctiePersonalisatieForm::ExtraReportDataSets() const
{
    return {FRapporten, FDefinitieLijnen, FBoom};
}

// --- settings

void TPersoneelFunctiePersonalisatieForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    const QString prefs = section + S(".Prefs");
    ini.WriteInteger(prefs, S("Height"), FDetail->height());
    ini.WriteString(prefs, S("Filter"), FAardFilter.GetAsString());
}

void TPersoneelFunctiePersonalisatieForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    const QString prefs = section + S(".Prefs");
    // Must precede the reads below, which look in the form's own section and not in the old shared
    // one.
    MoveOldSettings(ini, S("Prefs"), prefs, {S("Height"), S("Filter")});
    // A value of 0 means no height was stored, and the splitter keeps its default. In a form 600
    // high, a stored 200 gives the grid 400; a stored 700 would leave it negative, so the grid
    // gets at least 1.
    const int hoogte = ini.ReadInteger(prefs, S("Height"), 0);
    if (hoogte > 0)
        FSplitter->setSizes({qMax(1, height() - hoogte), hoogte});
    FAardFilter.SetAsString(ini.ReadString(prefs, S("Filter"), QString()));
    BouwFilter();
}

// --- the colleague dialog

TCopieerPersFunctiePersonalisatieDialog::TCopieerPersFunctiePersonalisatieDialog(TDataSet* collegas, QWidget* parent)
    : TQumoDlg(parent)
{
    setWindowTitle(S("Overnemen personeel functie personalisatie"));
    FLookup = Schermdelen::Keuze(this, "LUPersoneelslid", collegas, "DU_ID", "PS_FullInfo");
    // Starts without a selection, so that OKClick can demand a deliberate choice.
    FLookup->SetLookupID(-1);
    auto* form = new QFormLayout;
    auto* label = new QLabel(S("Van &personeelslid:"), this);
    label->setBuddy(FLookup);
    form->addRow(label, FLookup);
    FOK = Named<QPushButton>(S("BOK"), S("OK"), this);
    FOK->setDefault(true);
    connect(FOK, &QPushButton::clicked, this, TQumoForm::Guarded([this] { OKClick(); }));
    auto* annuleren = Named<QPushButton>(S("BAnnuleren"), S("Annuleren"), this);
    connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(FOK);
    knoppen->addWidget(annuleren);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(knoppen);
}

// The DU_ID of the selected colleague, or a negative value while none is selected. OvernemenClick
// reads it after the dialog has been accepted.
qint64 TCopieerPersFunctiePersonalisatieDialog::Collega() const
{
    return FLookup->GetLookupID();
}

// Without a choice the dialog shows a message and stays open, so an accepted dialog has a
// colleague to copy from.
void TCopieerPersFunctiePersonalisatieDialog::OKClick()
{
    if (Collega() < 0) {
        Qumodlg::MessageDlg(S(cKiesCollega), mtWarning, {mbOK});
        return;
    }
    accept();
}

// --- the tree dialog

TPersFunctiePersonalisatieTreeViewDialog::TPersFunctiePersonalisatieTreeViewDialog(TDataSet& rijen, QWidget* parent)
    : TQumoDlg(parent)
{
    setWindowTitle(S("Overzicht sectie/detail functie personalisatie"));
    FTree = Named<QTreeWidget>(S("TVLijnen"), this);
    FTree->setHeaderHidden(true);
    // Each node holds its section and, for a line, the line's id.
    QTreeWidgetItem* root = nullptr;
    QString code;
    // The first row needs its own flag: a blank section code equals the initial value of code, and
    // without the flag no section node would be made for it.
    bool eerste = true;
    for (rijen.First(); !rijen.Eof(); rijen.Next()) {
        const QString sectieCode = rijen.FieldByName(S("DUD_SECTIE_CODE"))->AsString();
        const qint64 sectie = rijen.FieldByName(S("DUD_SECTIE_FKP"))->AsLargeInt();
        if (eerste || sectieCode != code) {
            root = new QTreeWidgetItem(FTree, {rijen.FieldByName(S("DUD_SECTIE_OMSCHRIJVING"))->AsString()});
            root->setData(0, Qt::UserRole, sectie);
            // -1 marks a section node; GaNaar then selects the section without searching for a
            // line.
            root->setData(0, Qt::UserRole + 1, -1);
            code = sectieCode;
            eerste = false;
        }
        auto* node = new QTreeWidgetItem(root, {rijen.FieldByName(S("DUD_CODE"))->AsString() + u' '
                                                + rijen.FieldByName(S("DUD_OMSCHRIJVING"))->AsString()});
        node->setData(0, Qt::UserRole, sectie);
        node->setData(0, Qt::UserRole + 1, rijen.FieldByName(S("DUD_ID"))->AsLargeInt());
    }
    FTree->expandAll();
    connect(FTree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { Kies(item); });
    auto* sluiten = Named<QPushButton>(S("BSluiten"), S("Sluiten"), this);
    connect(sluiten, &QPushButton::clicked, this, &QDialog::reject);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(sluiten);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FTree, 1);
    layout->addLayout(knoppen);
    resize(600, 500);
}

// Double-clicking a section or a line both close the dialog with acceptance. The ids are stored
// first because the caller reads them after exec returns; the Sluiten button rejects, and then
// nothing is navigated to.
void TPersFunctiePersonalisatieTreeViewDialog::Kies(QTreeWidgetItem* item)
{
    if (!item)
        return;
    FSectie = item->data(0, Qt::UserRole).toLongLong();
    FLijn = item->data(0, Qt::UserRole + 1).toLongLong();
    accept();
}
