/*
 * Shows a person's KBI test results as a grid with detail pages, checks a row before it is saved,
 * and starts the KBI calls and document fetches that belong to it. Opening the result dataset
 * drives the rest: its AfterOpen attaches field handlers, opens the lookup lists and refreshes the
 * actions. The lists sit in one table by name; pickers filter them while dropped down, and the
 * check before a post reads them unfiltered. A change of test type or test clears the choices that
 * depend on it. A second frame holds the current result's document and mirrors its presence in a
 * flag bit. The host's links are read at the moment of use, so set them before the dataset opens.
 */
#include "Frakbitestresultaat.h"

#include "Dlgannuleerdepartementobject.h"
#include "Dlgdepartementcalls.h"
#include "Dmmakewebservicecall.h"

#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Qumoclientdataset.h"
#include "docs/Mgrdocument.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Fradocuments.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumoform.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Frakbitestresultaat;

namespace Frakbitestresultaat {

// Both bounds are inclusive, and the two empty bounds differ: no start means valid from the
// beginning, no end means not valid at all. With no start and end 30 June, a test on 30 June
// passes and one on 1 July fails.
bool GeldigOp(const QDate& van, const QDate& tot, const QDate& datum)
{
    // An empty date counts as day 0, before every real date.
    const bool vanOK = !van.isValid() || van <= datum;
    // Follows from the day 0 rule: an end on day 0 lies before the test date, so a row without an
    // end date is refused.
    const bool totOK = tot.isValid() && tot >= datum;
    return vanOK && totOK;
}

} // namespace Frakbitestresultaat

namespace {

// One provider serves several lists; the P_TYPE parameter set in MaakLijsten decides which rows a
// list gets.
constexpr auto cParamsProvider = "DSPSelectVWOParamsForCDS";

// The level pickers: field, the list that feeds it (its description) and
// whether the list keeps only rows valid on the test date.
struct TNiveau
{
    const char* Veld;
    const char* Lijst;
    // Read by OpenPicker, where it decides whether the drop-down also filters on the validity
    // dates.
    bool OpDatum;
};

// MaakLijsten creates a list per row, KopieerNiveaus fills it and OpenPicker looks up the filter
// by field. A new level picker therefore needs a row here, and its list name must match the one
// passed to Lijst when the picker is built.
const TNiveau cNiveaus[] = {
    {"KBR_INSTAPNIVEAU_FK", "Eindresultaat instapniveau", true},
    {"KBR_SPREEKRESULTAATCODE_FK", "Spreekresultaat", true},
    {"KBR_SCHRIJFRESULTAATCODE_FK", "Schrijfresultaat", true},
    {"KBR_LEESRESULTAATCODE_FK", "Leesresultaat", true},
    {"KBR_LUISTERRESULTAATCODE_FK", "Luisterresultaat", true},
    {"KBR_TESTRESULTAATCODE_FK", "Testresultaat", false},
    {"KBR_HERORINSTAPNIVEAU_FK", "Herorientering Instapniveau", true},
    {"KBR_BEHAALDNIVEAU_FK", "Herorientering Behaald niveau", true},
};

// The fields a change of test type or test empties.
const char* const cNiveauVelden[] = {"KBR_INSTAPNIVEAU_FK",         "KBR_SPREEKRESULTAATCODE_FK",
                                     "KBR_SCHRIJFRESULTAATCODE_FK", "KBR_LUISTERRESULTAATCODE_FK",
                                     "KBR_LEESRESULTAATCODE_FK",    "KBR_TESTRESULTAATCODE_FK",
                                     "KBR_HERORINSTAPNIVEAU_FK"};

// A missing column and a null value both give an invalid date, which GeldigOp reads as an empty
// bound. OpenPicker uses it on list rows and Testdatum on the result itself.
QDate Datum(TDataSet& ds, const char* veld)
{
    TField* f = ds.FindField(S(veld));
    return f && !f->IsNull() ? f->AsDate() : QDate();
}

// A text of spaces counts as empty too, so a required field can't be satisfied with blanks.
bool Leeg(TField* f)
{
    return !f || f->IsNull() || f->AsString().trimmed().isEmpty();
}

} // namespace

// --- THerorienteringsDocFrame

THerorienteringsDocFrame::THerorienteringsDocFrame(QWidget* parent)
    : QWidget(parent), FKasten(std::make_unique<TKasten>())
{
    setObjectName(S("HerorienteringsDocFrame"));
    auto* layout = new QVBoxLayout(this);
    FVoortgang = Named<QProgressBar>(S("PBVoortgang"), this);
    FVoortgang->setValue(0);
    layout->addWidget(FVoortgang);
    FDocumenten = new TDocumentsFrame(this);
    FDocumenten->SetAllowDelete(true);
    FDocumenten->OnCanAdd = [this] { return KanToevoegen(); };
    FDocumenten->OnChanged = [this] { NaWijziging(); };
    FDocumenten->OnGetExtraParam = [this](const QString& naam) { return ExtraParameter(naam); };
    FDocumenten->OnProgress = [this](TDocumentsProgress soort, int waarde) {
        Voortgangsstap(static_cast<int>(soort), waarde);
    };
    // The source id is determined at opening time, from the row that is current then. A new row
    // has no saved key yet, so it passes -1, as does an empty or closed dataset.
    FDocumenten->OnBeforeOpen = [this] {
        FDocumenten->SetKast(FKast);
        TDataSet* ds = FBron.DataSet();
        const bool rij = ds && ds->Active() && !ds->IsEmpty() && ds->State() != dsInsert;
        FDocumenten->SetSourceID(rij ? ds->FieldByName(S("KBR_ID"))->AsLargeInt() : -1);
    };
    layout->addWidget(FDocumenten, 1);
    // Reacts to another row, a refreshed dataset or a changed layout. Other events, such as an
    // edit in a single field, don't reload the documents.
    FBron.OnEvent = [this](TDataEvent event, TField*) {
        if (event == deDataSetChange || event == deDataSetScroll || event == deLayoutChange)
            Herlaad();
    };
}

THerorienteringsDocFrame::~THerorienteringsDocFrame() = default;

// Call this after the frame has been placed on its screen, since it climbs the parent widgets to
// find the form whose class name selects the document cabinets. It can be called again with
// another source: the rights are read anew and the documents reloaded.
void THerorienteringsDocFrame::InitFrame(TDataSource* testresultaat)
{
    TDataSet* ds = testresultaat ? testresultaat->DataSet() : nullptr;
    // The flag field can be checked only on an open dataset, so a closed one is let through here.
    // NaWijziging needs that field later to record whether there is a document.
    if (!ds || (ds->Active() && !ds->FindField(S("KBR_FLAGS"))))
        Qumoutils::RaiseQumoError(S("Vlagveld van KBI testresultaat niet gevonden"));
    TQumoForm* scherm = nullptr;
    // The climb stops at the first TQumoForm or at the first window, whichever comes first. A
    // window that is not a TQumoForm leaves scherm null and ends in the error below.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (w->isWindow() || dynamic_cast<TQumoForm*>(w)) {
            scherm = dynamic_cast<TQumoForm*>(w);
            break;
        }
    if (!scherm)
        Qumoutils::RaiseQumoError(S("Frame voor documenten in kast staat niet op een TQumoForm"));
    FBron.SetSource(testresultaat);
    DocumentManager().GetSchermKasten(scherm->ClassName(), *FKasten);
    FKast = FKasten->FindKast(S(Kast));
    // Without a cabinet, or without the right bit in its rights, adding stays off whatever
    // SetCanEdit says. Deleting depends on its own right and not on FCanEdit.
    FMagToevoegen = FKast && (FKast->GetRechten() & krToevoegen) != 0;
    FDocumenten->SetAllowAdd(FMagToevoegen);
    FDocumenten->SetAllowDelete(FKast && (FKast->GetRechten() & krVerwijderen) != 0);
    // Herlaad stores -1 for no row and a positive id for a loaded one. The value -2 equals
    // neither, so the reload below can't take its shortcut for an unchanged row, even when the
    // same result is current.
    FGeladen = -2;
    Herlaad();
}

// KanToevoegen reads FCanEdit through the OnCanAdd callback, so the buttons must be refreshed for
// the change to show.
void THerorienteringsDocFrame::SetCanEdit(bool value)
{
    FCanEdit = value;
    FDocumenten->UpdateButtons();
}

// Asked by the documents frame through OnCanAdd. The checks run from cheap state to the row, so no
// field is touched on a closed or empty dataset.
bool THerorienteringsDocFrame::KanToevoegen() const
{
    TDataSet* ds = FBron.DataSet();
    if (!FMagToevoegen || !FCanEdit || !ds || !ds->Active() || ds->IsEmpty())
        return false;
    // A result that isn't linked to a loopbaan can't take a document; the user has to choose one
    // first on the extra page.
    TField* loopbaan = ds->FindField(S("KBR_VWOLOOPBAAN_FK"));
    // One document per result.
    return loopbaan && !loopbaan->IsNull() && FDocumenten->Count() == 0;
}

// Brings the documents in line with the current result. It runs from InitFrame and from the data
// source's events, so it has to be cheap when nothing relevant changed.
void THerorienteringsDocFrame::Herlaad()
{
    TDataSet* ds = FBron.DataSet();
    // An inserted row that isn't saved yet is treated as no row, because documents are attached by
    // KBR_ID.
    const qint64 id = ds && ds->Active() && !ds->IsEmpty() && ds->State() != dsInsert
                          ? ds->FieldByName(S("KBR_ID"))->AsLargeInt()
                          : -1;
    if (!FKast || id <= 0) {
        FGeladen = -1;
        FDocumenten->Close();
        return;
    }
    // The same result is still loaded, for example after a refresh of its dataset. Only the
    // buttons can differ then, so the documents are not fetched again.
    if (id == FGeladen && FDocumenten->Active()) {
        FDocumenten->UpdateButtons();
        return;
    }
    FGeladen = id;
    FDocumenten->Open();
}

// Runs after the documents changed and sets or clears one bit of KBR_FLAGS by their count. The
// other bits stay: if the bit were number 2 (mask 4), flags 1 would become 5 with a document, and
// 5 would become 1 again without one.
void THerorienteringsDocFrame::NaWijziging()
{
    TDataSet* ds = FBron.DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty())
        return;
    const int bit = 1 << BitHerorienteringsdocument;
    const int vlaggen = ds->FieldByName(S("KBR_FLAGS"))->AsInteger();
    const int nieuw = FDocumenten->Count() > 0 ? (vlaggen | bit) : (vlaggen & ~bit);
    // A row the user is already editing is not put in edit mode again; its pending changes are
    // posted together with the flag.
    if (ds->State() != dsEdit && ds->State() != dsInsert)
        ds->Edit();
    ds->FieldByName(S("KBR_FLAGS"))->SetAsInteger(nieuw);
    // Post runs the dataset's BeforePost. On the dataset of TKBITestresultaatFrame that is
    // Controleer, so an invalid row raises here and the flag is not saved.
    ds->Post();
    if (auto* cds = dynamic_cast<TQumoClientDataSet*>(ds); cds && cds->ChangeCount() > 0)
        cds->ApplyUpdates(0);
    FDocumenten->UpdateButtons();
}

// Resolves a parameter by field name, first in the result row and then in the chain of data
// sources above it. If the row has the field, its value is used even when it is null. A name found
// nowhere gives a null variant, not an error.
QVariant THerorienteringsDocFrame::ExtraParameter(const QString& naam) const
{
    TDataSet* ds = FBron.DataSet();
    if (ds && ds->Active() && !ds->IsEmpty())
        if (TField* f = ds->FindField(naam))
            return f->Value();
    if (TDataSource* bron = TQumoDBForm::FindDataSourceInChain(FBron.Source(), naam))
        if (bron->DataSet() && bron->DataSet()->Active() && !bron->DataSet()->IsEmpty())
            return bron->DataSet()->FieldByName(naam)->Value();
    return QVariant();
}

// A start without a usable size gets a range of 100. A step with a negative value means one
// further: a bar at 3 goes to 4, while a step of 7 sets it to 7. The end empties the bar for the
// next run.
void THerorienteringsDocFrame::Voortgangsstap(int soort, int waarde)
{
    switch (static_cast<TDocumentsProgress>(soort)) {
    case TDocumentsProgress::dpStart:
        FVoortgang->setRange(0, waarde > 0 ? waarde : 100);
        FVoortgang->setValue(0);
        break;
    case TDocumentsProgress::dpStep:
        FVoortgang->setValue(waarde >= 0 ? waarde : FVoortgang->value() + 1);
        break;
    case TDocumentsProgress::dpEnd:
        FVoortgang->setValue(0);
        break;
    }
}

// --- TKBITestresultaatFrame

TKBITestresultaatFrame::TKBITestresultaatFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(S("KBITestresultaatFrame"));
    FCDSTestresultaat = FData.CreateClientDataSet(S("DSPSelectHVNAanmeldingTestResultaat"), S("CDSTestresultaat"));
    FCDSTestresultaat->SetIDField(S("KBR_ID"));
    FCDSTestresultaat->SetChangedByField(S("KBR_VERANDERDDOOR"));
    FCDSTestresultaat->SetChangedOnField(S("KBR_VERANDERDOP"));
    FDSTestresultaat = FData.CreateDataSource(FCDSTestresultaat);
    FCDSDocument = FData.CreateClientDataSet(S("DSPKBISelectDocument"), S("CDSDocument"));
    FCDSDocument->SetReadOnly(true);
    // The lists must exist before the pages are built, because MaakFiche and MaakExtra hand their
    // pointers to the pickers.
    MaakLijsten();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FToolbar = Named<QToolBar>(S("TBTestresultaat"), this);
    FMenu = new QMenu(this);
    // Builds an action, runs its work through TQumoForm::Guarded and puts it in the grid's context
    // menu. The four actions all land in that menu; only AKBICommunicatie is also added to the
    // toolbar.
    const auto actie = [this](const char* tekst, const char* naam, std::function<void()> doe) {
        auto* a = Named<QAction>(S(naam), S(tekst), this);
        connect(a, &QAction::triggered, this, TQumoForm::Guarded(std::move(doe)));
        FMenu->addAction(a);
        return a;
    };
    ARaadpleegTestresultaat =
        actie("&Raadpleeg testresultaat", "ARaadpleegTestresultaat", [this] { RaadpleegTestresultaat(); });
    AKBICommunicatie = actie("&KBI Communicatie", "AKBICommunicatie", [this] { KBICommunicatie(); });
    ARaadpleegDocument = actie("Raadpleeg &document", "ARaadpleegDocument", [this] { RaadpleegDocument(); });
    AAnnuleerTestresultaat =
        actie("Annuleer testresultaat", "AAnnuleerTestresultaat", [this] { AnnuleerTestresultaat(); });
    FToolbar->addAction(AKBICommunicatie);
    layout->addWidget(FToolbar);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    FGrid = Named<TQumoDBgrid>(S("GRTestresultaten"), splitter);
    FGrid->SetDataSource(FDSTestresultaat);
    FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scrolling widget the requested point is relative to the viewport, so it is mapped from
    // there and not from the grid itself.
    connect(FGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { FMenu->popup(FGrid->viewport()->mapToGlobal(p)); });
    splitter->addWidget(FGrid);
    FPaginas = Named<QTabWidget>(S("PCTestresultaat"), splitter);
    auto* fiche = Named<QWidget>(S("TSFiche"), FPaginas);
    MaakFiche(fiche);
    // NieuwResultaat relies on this page having index 0 when it decides whether to move the focus.
    FPaginas->addTab(fiche, S("Fiche"));
    auto* extra = Named<QWidget>(S("TSExtra"), FPaginas);
    MaakExtra(extra);
    FPaginas->addTab(extra, S("Extra resultaten info"));
    FPaginaHD = Named<QWidget>(S("TSHerorienteringsdocument"), FPaginas);
    auto* hd = new QVBoxLayout(FPaginaHD);
    FHDFrame = new THerorienteringsDocFrame(FPaginaHD);
    hd->addWidget(FHDFrame);
    FPaginas->addTab(FPaginaHD, S("Heroriënteringsdocument"));
    splitter->addWidget(FPaginas);
    layout->addWidget(splitter, 1);

    // The order matters: the labels and change handlers go on the freshly opened fields first,
    // then the lists follow so the pickers can show texts, then the loopbanen for the student of
    // the current row, and last the actions that depend on the row.
    FCDSTestresultaat->AfterOpen = [this](TDataSet& ds) {
        ZetTestresultaatVelden(ds);
        OpenLijsten();
        HerlaadLoopbanen();
        UpdateActions();
    };
    FCDSTestresultaat->AfterClose = [this](TDataSet&) { UpdateActions(); };
    FCDSTestresultaat->AfterInsert = [this](TDataSet& ds) { NieuwResultaat(ds); };
    // An exception from Controleer stops the post, so the row stays unsaved until its values are
    // valid.
    FCDSTestresultaat->BeforePost = [this](TDataSet& ds) { Controleer(ds); };
    FDSTestresultaat->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };
    FDSTestresultaat->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    UpdateActions();
}

// The fetched documents' temporary files go with FBestanden.
TKBITestresultaatFrame::~TKBITestresultaatFrame() = default;

// Fills FLijsten, from which the rest of the frame takes its lists by name. Three kinds are made:
// cached lists, the loopbanen that depend on the student, and local copies of the levels without a
// provider.
void TKBITestresultaatFrame::MaakLijsten()
{
    const auto cache = [this](const char* naam, const char* provider, const char* type) {
        auto* lijst = FData.AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(provider)));
        // The component name is the key without spaces: "Behaalde niveaus" becomes
        // CDSBehaaldeniveaus. The key in FLijsten keeps them.
        lijst->SetName(S("CDS") + S(naam).remove(u' '));
        if (type)
            lijst->ParamByName(S("P_TYPE"))->SetAsString(S(type));
        lijst->SetReadOnly(true);
        FLijsten.insert(S(naam), lijst);
        return lijst;
    };
    cache("Testtypes", cParamsProvider, "KBIT");
    cache("Testcode", "DSPKBITest", nullptr);
    cache("Testversie", "DSPKBITESTVERSIE", nullptr);
    TQumoClientDataSet* niveaus = cache("Eindresultaat instapniveau", "DSPKBIResultaatNiveau", nullptr);
    cache("Behaalde niveaus", cParamsProvider, "KBIBN");
    cache("Leervaardigheid", cParamsProvider, "KBILV");
    cache("Alfabetiseringsniveau", cParamsProvider, "KBIAN");
    auto* contact = cache("Contactpersonen", "DSPKBIContactperoon", nullptr);
    // The institution is filled in at opening time, so the link may be set after this constructor
    // step. Without it the list refuses to open; OpenLijsten checks the same link first and so
    // avoids this error.
    contact->BeforeOpen = [this](TDataSet& ds) {
        if (FISID.IsNull())
            Qumoutils::RaiseClientError(S("Kon de instelling niet bepalen"));
        static_cast<TQumoClientDataSet&>(ds).ParamByName(S("IS_ID"))->SetAsInteger(FISID.Value().toInt());
    };
    // Not part of OpenLijsten: HerlaadLoopbanen sets its student and school and opens it.
    auto* loopbanen = FData.CreateClientDataSet(S("DSPSelectKBILeerlingLoopbaan"), S("CDSLoopbanen"));
    loopbanen->SetReadOnly(true);
    FLijsten.insert(S("Loopbanen"), loopbanen);
    // The levels' own copies, one per picker.
    for (const TNiveau& n : cNiveaus) {
        // This entry is the source of the copies and is already in the table; inserting a copy
        // under the same name would replace it.
        if (S(n.Lijst) == S("Eindresultaat instapniveau"))
            continue;
        // The copies let pickers on the same levels hold different filters. With one shared list,
        // a filter set by one drop-down would also hide the rows another picker needs for its
        // text.
        auto* kopie = FData.AdoptClientDataSet(std::make_unique<TQumoClientDataSet>());
        kopie->SetName(S("CDS") + S(n.Lijst).remove(u' '));
        FLijsten.insert(S(n.Lijst), kopie);
    }
    // Opening the source list is what fills the copies, so code that needs a copy has to call
    // OpenLijsten first.
    niveaus->AfterOpen = [this](TDataSet&) { KopieerNiveaus(); };
}

// May be called repeatedly, since lists that are open are left alone. AfterOpen, OpenPicker and
// Controleer all rely on it. The contact persons are skipped while the institution is unknown,
// because their BeforeOpen would raise.
void TKBITestresultaatFrame::OpenLijsten()
{
    // The pickers show their texts; the levels fill their copies.
    for (const char* naam : {"Testtypes", "Testcode", "Testversie", "Eindresultaat instapniveau", "Behaalde niveaus",
                             "Leervaardigheid", "Alfabetiseringsniveau"})
        if (TQumoClientDataSet* lijst = Lijst(S(naam)); !lijst->Active())
            lijst->Open();
    if (TQumoClientDataSet* contact = Lijst(S("Contactpersonen")); !contact->Active() && !FISID.IsNull())
        contact->Open();
}

void TKBITestresultaatFrame::KopieerNiveaus()
{
    TQumoClientDataSet* niveaus = Lijst(S("Eindresultaat instapniveau"));
    const TDataPacket rijen = niveaus->ToPacket();
    for (const TNiveau& n : cNiveaus) {
        TQumoClientDataSet* kopie = Lijst(S(n.Lijst));
        // The first row of cNiveaus names the source itself; closing it here would throw away the
        // list being copied.
        if (kopie == niveaus)
            continue;
        kopie->Close();
        kopie->LoadFromPacket(rijen);
        kopie->SetReadOnly(true);
    }
}

// Gives nullptr for an unknown name, and the callers use the result without a check. A key renamed
// in MaakLijsten must therefore be renamed in the tables and calls that use it as well.
TQumoClientDataSet* TKBITestresultaatFrame::Lijst(const QString& naam) const
{
    return FLijsten.value(naam);
}

// Creates a picker bound to one field of the result and registers it by field name. OpenPicker and
// SluitPicker find it again by that name, so a field can have one picker in this frame.
TQumoLookupEdit* TKBITestresultaatFrame::MaakPicker(QWidget* parent, const char* veld, TQumoClientDataSet* lijst,
                                                     const char* id, const char* tekst)
{
    auto* picker = Named<TQumoLookupEdit>(S("LU") + S(veld), parent);
    picker->SetLookupDataSet(lijst, S(id), S(tekst));
    picker->Bind(FDSTestresultaat, S(veld));
    // The handlers run long after this call, so they capture a string of their own.
    const QString naam = S(veld);
    picker->OnDropDown = [this, naam](qint64&) { OpenPicker(naam); };
    picker->OnCloseUp = [this, naam] { SluitPicker(naam); };
    FPickers.insert(naam, picker);
    return picker;
}

void TKBITestresultaatFrame::MaakFiche(QWidget* pagina)
{
    auto* form = new QFormLayout(pagina);
    const auto edit = [this, pagina](const char* veld) {
        auto* e = Named<TQumoDBEdit>(S("E") + S(veld), pagina);
        e->Bind(FDSTestresultaat, S(veld));
        return e;
    };
    auto* getest = Basescreens::DateBox(pagina, S("DEKBR_GETESTOP"));
    getest->Bind(FDSTestresultaat, S("KBR_GETESTOP"));
    form->addRow(S("Getest op:"), getest);
    form->addRow(S("Testtype:"), MaakPicker(pagina, "KBT_TESTTYPE_FK", Lijst(S("Testtypes")), "P_ID", "P_CODE"));
    form->addRow(S("Test:"), MaakPicker(pagina, "KBR_TESTCODE_FK", Lijst(S("Testcode")), "KBT_ID", "KBT_CODE"));
    form->addRow(S("Test versie:"),
                 MaakPicker(pagina, "KBR_TESTVERSIECODE_FK", Lijst(S("Testversie")), "KBV_ID", "KBV_CODE"));
    form->addRow(S("Eindresultaat instapniveau:"), MaakPicker(pagina, "KBR_INSTAPNIVEAU_FK",
                                                              Lijst(S("Eindresultaat instapniveau")), "KBN_ID",
                                                              "KBN_OMSCHRIJVING"));
    form->addRow(S("Eindresultaat behaald Niveau:"),
                 MaakPicker(pagina, "KBR_BEHAALDNIVEAU_FK", Lijst(S("Herorientering Behaald niveau")), "KBN_ID",
                            "KBN_OMSCHRIJVING"));
    auto* door = MaakPicker(pagina, "KBR_AFGENOMENDOOR_FK", Lijst(S("Contactpersonen")), "KBCP_ID", "KBCP_NAAM");
    door->SetRecordForm(S("TVWOKBIContactpersonenForm"), {S("IS_ID")});
    form->addRow(S("Test afgenomen door:"), door);
    form->addRow(S("Aanmaak door centrum:"), edit("KBR_HVNCENTRUMID"));
    form->addRow(S("Document:"), edit("KBR_SCANDOCUMENT"));
    auto* nota = Named<TQumoDBMemo>(S("MKBR_TESTRESULTAATNOTA"), pagina);
    nota->Bind(FDSTestresultaat, S("KBR_TESTRESULTAATNOTA"));
    nota->setMaximumHeight(80);
    form->addRow(S("Nota:"), nota);
    // Both check boxes are bound to KBR_FLAGS, each to its own bit. The reorientation document's
    // bit lives in the same field and is maintained by NaWijziging.
    auto* verwijderd = Named<TQumoDBCheckFlags>(S("CBVerwijderdInKBI"), pagina);
    verwijderd->setText(S("Verwijderd in KBI"));
    verwijderd->Bind(FDSTestresultaat, S("KBR_FLAGS"), BitVerwijderdInKBI);
    auto* niet = Named<TQumoDBCheckFlags>(S("CBNietDeelgenomen"), pagina);
    niet->setText(S("niet deelgenomen"));
    niet->Bind(FDSTestresultaat, S("KBR_FLAGS"), BitNietDeelgenomen);
    auto* vlaggen = new QHBoxLayout;
    vlaggen->addWidget(verwijderd);
    vlaggen->addWidget(niet);
    vlaggen->addStretch(1);
    form->addRow(vlaggen);
}

void TKBITestresultaatFrame::MaakExtra(QWidget* pagina)
{
    auto* layout = new QVBoxLayout(pagina);
    auto* resultaten = Named<QGroupBox>(S("GBResultaten"), S("Resultaten"), pagina);
    auto* grid = new QGridLayout(resultaten);
    // One row of the results group: a level picker followed by a score as teller / noemer, such as
    // 12 / 20.
    struct TRij
    {
        const char* Label;
        const char* Code;
        const char* Teller;
        const char* Noemer;
        const char* Lijst;
    };
    const TRij rijen[] = {
        {"Spreekresultaat:", "KBR_SPREEKRESULTAATCODE_FK", "KBR_SPREEKRESULTAATTELLER", "KBR_SPREEKRESULTAATNOEMER",
         "Spreekresultaat"},
        {"Schrijfresultaat:", "KBR_SCHRIJFRESULTAATCODE_FK", "KBR_SCHRIJFRESULTAATTELLER",
         "KBR_SCHRIJFRESULTAATNOEMER", "Schrijfresultaat"},
        {"Leesresultaat:", "KBR_LEESRESULTAATCODE_FK", "KBR_LEESRESULTAATTELLER", "KBR_LEESRESULTAATNOEMER",
         "Leesresultaat"},
        {"Luisterresultaat:", "KBR_LUISTERRESULTAATCODE_FK", "KBR_LUISTERRESULTAATTELLER",
         "KBR_LUISTERRESULTAATNOEMER", "Luisterresultaat"},
        {"Testresultaat:", "KBR_TESTRESULTAATCODE_FK", "KBR_TESTRESULTAATTELLER", "KBR_TESTRESULTAATNOEMER",
         "Testresultaat"},
    };
    int r = 0;
    for (const TRij& rij : rijen) {
        grid->addWidget(new QLabel(S(rij.Label), resultaten), r, 0);
        grid->addWidget(MaakPicker(resultaten, rij.Code, Lijst(S(rij.Lijst)), "KBN_ID", "KBN_OMSCHRIJVING"), r, 1);
        auto* teller = Named<TQumoDBEdit>(S("E") + S(rij.Teller), resultaten);
        teller->Bind(FDSTestresultaat, S(rij.Teller));
        auto* noemer = Named<TQumoDBEdit>(S("E") + S(rij.Noemer), resultaten);
        noemer->Bind(FDSTestresultaat, S(rij.Noemer));
        grid->addWidget(teller, r, 2);
        grid->addWidget(new QLabel(S("/"), resultaten), r, 3);
        grid->addWidget(noemer, r, 4);
        ++r;
    }
    layout->addWidget(resultaten);
    auto* heror = Named<QGroupBox>(S("GBHerorientering"), S("Heroriëntering deliberatie..."), pagina);
    auto* form = new QFormLayout(heror);
    form->addRow(S("Instapniveau:"), MaakPicker(heror, "KBR_HERORINSTAPNIVEAU_FK",
                                                Lijst(S("Herorientering Instapniveau")), "KBN_ID", "KBN_OMSCHRIJVING"));
    form->addRow(S("Leervaardigheden:"), MaakPicker(heror, "KBR_HERORLEERVAARDIGHEID_FK", Lijst(S("Leervaardigheid")),
                                                    "P_ID", "P_OMSCHRIJVING"));
    auto* intensiteit = Named<TQumoDBEdit>(S("EKBR_HERORLEERINTENSITEIT"), heror);
    intensiteit->Bind(FDSTestresultaat, S("KBR_HERORLEERINTENSITEIT"));
    auto* rij = new QHBoxLayout;
    rij->addWidget(intensiteit);
    // Just a hint for the user; the range is enforced in Controleer when the row is posted.
    rij->addWidget(new QLabel(S("(1-10)"), heror));
    rij->addStretch(1);
    form->addRow(S("Leerintensiteit:"), rij);
    form->addRow(S("Alfabetiseringsniveau:"), MaakPicker(heror, "KBR_HERORALFABETNIVEAU_FK",
                                                         Lijst(S("Alfabetiseringsniveau")), "P_ID", "P_OMSCHRIJVING"));
    form->addRow(S("Loopbaan:"), MaakPicker(heror, "KBR_VWOLOOPBAAN_FK", Lijst(S("Loopbanen")), "VL_ID", "VWK_CODE"));
    layout->addWidget(heror);
    layout->addStretch(1);
}

void TKBITestresultaatFrame::ZetTestresultaatVelden(TDataSet& ds)
{
    // These labels also appear in messages: Controleer puts the field's DisplayLabel in its error
    // about the test date.
    ds.SetDisplayLabels({{"KBR_HVNCENTRUMID", "Centrum"},
                         {"KBR_GETESTOP", "Getest op"},
                         {"KBR_TESTCODE", "Test"},
                         {"EindresultaatInstapniveau", "Eindresultaat instapniveau"},
                         {"KBT_TESTTYPE_FK", "Testtype"},
                         {"KBR_TESTCODE_FK", "Test"},
                         {"KBR_TESTVERSIECODE_FK", "Test versie"},
                         {"KBR_AFGENOMENDOOR_FK", "Test afgenomen door"},
                         {"KBR_INSTAPNIVEAU_FK", "Eindresultaat instapniveau"},
                         {"KBR_BEHAALDNIVEAU_FK", "Eindresultaat behaald Niveau"},
                         {"KBR_SPREEKRESULTAATCODE_FK", "Spreekresultaat"},
                         {"KBR_SCHRIJFRESULTAATCODE_FK", "Schrijfresultaat"},
                         {"KBR_LEESRESULTAATCODE_FK", "Leesresultaat"},
                         {"KBR_LUISTERRESULTAATCODE_FK", "Luisterresultaat"},
                         {"KBR_TESTRESULTAATCODE_FK", "Testresultaat"},
                         {"KBR_HERORINSTAPNIVEAU_FK", "Instapniveau"},
                         {"KBR_HERORLEERVAARDIGHEID_FK", "Leervaardigheden"},
                         {"KBR_HERORLEERINTENSITEIT", "Leerintensiteit"},
                         {"KBR_HERORALFABETNIVEAU_FK", "Alfabetiseringsniveau"},
                         {"KBR_VWOLOOPBAAN_FK", "Loopbaan"},
                         {"KBR_SCANDOCUMENT", "Document"},
                         {"KBR_TESTRESULTAATNOTA", "Nota"}});
    // The grid shows four columns; the other fields are hidden but remain available to the bound
    // controls.
    for (int i = 0; i < ds.FieldCount(); ++i) {
        const QString naam = ds.Fields(i)->FieldName();
        ds.Fields(i)->SetVisible(naam == S("KBR_HVNCENTRUMID") || naam == S("KBR_GETESTOP")
                                 || naam == S("KBR_TESTCODE") || naam == S("EindresultaatInstapniveau"));
    }
    ds.FieldByName(S("KBR_GETESTOP"))->SetDisplayFormat(S("dd/mm/yyyy"));
    // Set after each opening, on the fields of the open dataset. From then on a change by a picker
    // and a change from code both run the handler, which is why FBezig exists.
    ds.FieldByName(S("KBT_TESTTYPE_FK"))->OnChange = [this](TField&) { TestTypeGewijzigd(); };
    ds.FieldByName(S("KBR_TESTCODE_FK"))->OnChange = [this](TField&) { TestGewijzigd(); };
}

// Returns -1 for an unknown institution, so callers have to test for a positive value before
// comparing.
int TKBITestresultaatFrame::Institutie() const
{
    return FISID.IsNull() ? -1 : FISID.Value().toInt();
}

QString TKBITestresultaatFrame::Instellingsnummer() const
{
    return FSCNR.IsNull() ? QString() : FSCNR.Value().toString().trimmed();
}

QDate TKBITestresultaatFrame::Testdatum() const
{
    return Datum(*FCDSTestresultaat, "KBR_GETESTOP");
}

// Gives a new row its person, date, centre and default test type. The person's number is the first
// of FRRNR and FBisNR that has exactly 11 characters: a national number of 10 characters is passed
// over and a bis number of 11 is taken.
void TKBITestresultaatFrame::NieuwResultaat(TDataSet& ds)
{
    QString insz;
    const QString rrnr = FRRNR.IsNull() ? QString() : FRRNR.Value().toString();
    const QString bis = FBisNR.IsNull() ? QString() : FBisNR.Value().toString();
    if (FRRNR.IsSet() && rrnr.size() == 11)
        insz = rrnr;
    else if (FBisNR.IsSet() && bis.size() == 11)
        insz = bis;
    if (insz.isEmpty()) {
        // The insert is undone before the error is raised, so no half-filled row without a person
        // stays behind in the grid.
        ds.Cancel();
        Qumoutils::RaiseClientError(S("Veld INSZ nummer niet gevonden"));
    }
    const std::shared_ptr<TCustomQumoConnection> conn = FCDSTestresultaat->GetConnection();
    // Today comes from the server, the same clock Controleer compares with. A wrong clock on the
    // workstation can't make the default date fail as a future date.
    ds.FieldByName(S("KBR_GETESTOP"))->SetAsDate(conn->GetServerDatum());
    ds.FieldByName(S("KBR_HVNCENTRUMID"))->SetAsString(Instellingsnummer());
    ds.FieldByName(S("KBR_FLAGS"))->SetAsInteger(0);
    ds.FieldByName(S("KBR_INGAVEDOORINSTELLING_FK"))->SetValue(FISID.Value());
    // Setting the default type would run TestTypeGewijzigd; the flag holds that back, as a new row
    // has no earlier choices to clear.
    FBezig = true;
    // The cast holds because MaakLijsten creates "Testtypes" through its cache helper as a
    // TQumoCachedClientDataSet.
    auto* types = static_cast<TQumoCachedClientDataSet*>(Lijst(S("Testtypes")));
    const qint64 standaard = types->GetDefaultID();
    if (standaard > 0)
        ds.FieldByName(S("KBT_TESTTYPE_FK"))->SetValue(standaard);
    FBezig = false;
    ds.FieldByName(S("KBR_INSZ"))->SetAsString(insz);
    // The student is the one the dataset was opened for, taken from its own LL_ID parameter.
    // Without that parameter or its value the field is left alone.
    if (TParam* ll = FCDSTestresultaat->FindParam(S("LL_ID")); ll && !ll->Value().isNull())
        ds.FieldByName(S("KBR_LEERLING_FK"))->SetValue(ll->Value());
    if (FPaginas->currentIndex() == 0)
        if (TQumoLookupEdit* p = Picker(S("KBT_TESTTYPE_FK")))
            p->setFocus();
}

// A level belongs to one test, so it loses its meaning once the test or its type changes. Call it
// with FBezig set, as both handlers do.
void TKBITestresultaatFrame::WisNiveaus()
{
    for (const char* veld : cNiveauVelden)
        FCDSTestresultaat->FieldByName(S(veld))->Clear();
}

void TKBITestresultaatFrame::TestTypeGewijzigd()
{
    if (FBezig)
        return;
    // Clearing the test below would itself trigger TestGewijzigd. The flag stops that nested run;
    // this method already clears everything the nested one would.
    FBezig = true;
    FCDSTestresultaat->FieldByName(S("KBR_TESTCODE_FK"))->Clear();
    FCDSTestresultaat->FieldByName(S("KBR_TESTVERSIECODE_FK"))->Clear();
    WisNiveaus();
    FBezig = false;
}

// Same idea one step lower: the test type stays, the version and the levels go.
void TKBITestresultaatFrame::TestGewijzigd()
{
    if (FBezig)
        return;
    FBezig = true;
    FCDSTestresultaat->FieldByName(S("KBR_TESTVERSIECODE_FK"))->Clear();
    WisNiveaus();
    FBezig = false;
}

// Narrows a picker's list just before it drops down, using the row's test date, type and test. The
// choice is made per field: a text filter for type and test, and a callback for the validity
// dates.
void TKBITestresultaatFrame::OpenPicker(const QString& veld)
{
    TQumoLookupEdit* picker = Picker(veld);
    TDataSet* lijst = picker ? picker->LookupDataSet() : nullptr;
    if (!lijst)
        return;
    const QDate datum = Testdatum();
    const int type = FCDSTestresultaat->FieldByName(S("KBT_TESTTYPE_FK"))->AsInteger();
    const int test = FCDSTestresultaat->FieldByName(S("KBR_TESTCODE_FK"))->AsInteger();
    QString filter;
    const char* van = nullptr;
    const char* tot = nullptr;
    if (veld == S("KBT_TESTTYPE_FK")) {
        filter = S("(P_CODE in ('CVO_INSTAP','HERORIENTERING','DELIBERATIE','CVO_INSTAP_NIEUW'))");
        van = "P_AANVANGSDATUM";
        tot = "P_EINDDATUM";
    } else if (veld == S("KBR_TESTCODE_FK")) {
        // With test type 12 this reads (KBT_TESTTYPE_FK = 12) and (KBT_CODE <> '?'), so the tests
        // of other types and the placeholder code '?' are not offered.
        filter = Sysutils::Format(S("(KBT_TESTTYPE_FK = %d) and (KBT_CODE <> '?')"), {type});
        van = "KBT_GELDIGVAN";
        tot = "KBT_GELDIGTOT";
    } else if (veld == S("KBR_TESTVERSIECODE_FK")) {
        filter = Sysutils::Format(S("(KBV_KBITEST_FK = %d) AND (KBV_CODE <> '?')"), {test});
    } else {
        for (const TNiveau& n : cNiveaus)
            if (veld == S(n.Veld)) {
                filter = Sysutils::Format(S("(KBN_KBITEST_FK = %d) AND (KBN_CODE <> '?')"), {test});
                if (n.OpDatum) {
                    van = "KBN_GELDIGVAN";
                    tot = "KBN_GELDIGTOT";
                }
            }
    }
    // Pickers without a rule above, such as the contact persons and the loopbaan, keep their whole
    // list.
    if (filter.isEmpty())
        return;
    OpenLijsten();
    if (!lijst->Active())
        lijst->Open();
    // The callback keeps its own copies of the column names and the test date, so it stays valid
    // after this method returns. If the test date is empty, rows with a start date fall away,
    // since a real start lies after an empty date.
    if (van) {
        const QString v = S(van);
        const QString t = S(tot);
        lijst->OnFilterRecord = [v, t, datum](TDataSet& ds, bool& accept) {
            accept = GeldigOp(Datum(ds, v.toLatin1().constData()), Datum(ds, t.toLatin1().constData()), datum);
        };
    } else {
        // Clears a date callback an earlier drop-down could have left; the test versions are
        // filtered by test alone here.
        lijst->OnFilterRecord = nullptr;
    }
    lijst->SetFilter(filter);
    lijst->SetFiltered(true);
}

// Undoes OpenPicker. The picker looks up its text in this same list, and a stored value that the
// filter hides, such as a level that has since expired, must be found again.
void TKBITestresultaatFrame::SluitPicker(const QString& veld)
{
    TQumoLookupEdit* picker = Picker(veld);
    TDataSet* lijst = picker ? picker->LookupDataSet() : nullptr;
    if (!lijst)
        return;
    lijst->SetFiltered(false);
    lijst->SetFilter(QString());
    lijst->OnFilterRecord = nullptr;
}

// Runs before each post of the result and raises at the first broken rule, so the user sees one
// message at a time. Required fields come first, because the later checks compare against the test
// date and the test.
void TKBITestresultaatFrame::Controleer(TDataSet& ds)
{
    if (Leeg(ds.FieldByName(S("KBR_GETESTOP"))))
        Qumoutils::RaiseClientError(S("Getest op moet ingevuld worden"));
    if (Leeg(ds.FieldByName(S("KBR_TESTCODE_FK"))))
        Qumoutils::RaiseClientError(S("Test moet ingevuld worden"));
    if (Leeg(ds.FieldByName(S("KBR_AFGENOMENDOOR_FK"))))
        Qumoutils::RaiseClientError(S("Afgenomen door moet ingevuld worden"));
    const QDate datum = ds.FieldByName(S("KBR_GETESTOP"))->AsDate();
    if (datum > FCDSTestresultaat->GetConnection()->GetServerDatum())
        Qumoutils::RaiseClientError(S("Getest op mag niet na vandaag vallen"));
    const int test = ds.FieldByName(S("KBR_TESTCODE_FK"))->AsInteger();
    // One lookup to verify: the field, its list, the list's key, its validity columns and the
    // column naming the test it belongs to. A null Test skips the test comparison.
    struct TControle
    {
        const char* Veld;
        const char* Lijst;
        const char* ID;
        const char* Van;
        const char* Tot;
        const char* Test;
    };
    const TControle controles[] = {
        {"KBR_TESTCODE_FK", "Testcode", "KBT_ID", "KBT_GELDIGVAN", "KBT_GELDIGTOT", nullptr},
        {"KBR_TESTVERSIECODE_FK", "Testversie", "KBV_ID", "KBV_GELDIGVAN", "KBV_GELDIGTOT", "KBV_KBITEST_FK"},
        {"KBR_INSTAPNIVEAU_FK", "Eindresultaat instapniveau", "KBN_ID", "KBN_GELDIGVAN", "KBN_GELDIGTOT",
         "KBN_KBITEST_FK"},
        {"KBR_SPREEKRESULTAATCODE_FK", "Spreekresultaat", "KBN_ID", "KBN_GELDIGVAN", "KBN_GELDIGTOT", "KBN_KBITEST_FK"},
        {"KBR_SCHRIJFRESULTAATCODE_FK", "Schrijfresultaat", "KBN_ID", "KBN_GELDIGVAN", "KBN_GELDIGTOT",
         "KBN_KBITEST_FK"},
        {"KBR_LEESRESULTAATCODE_FK", "Leesresultaat", "KBN_ID", "KBN_GELDIGVAN", "KBN_GELDIGTOT", "KBN_KBITEST_FK"},
        {"KBR_LUISTERRESULTAATCODE_FK", "Luisterresultaat", "KBN_ID", "KBN_GELDIGVAN", "KBN_GELDIGTOT",
         "KBN_KBITEST_FK"},
        {"KBR_TESTRESULTAATCODE_FK", "Testresultaat", "KBN_ID", "KBN_GELDIGVAN", "KBN_GELDIGTOT", "KBN_KBITEST_FK"},
        {"KBR_HERORINSTAPNIVEAU_FK", "Herorientering Instapniveau", "KBN_ID", "KBN_GELDIGVAN", "KBN_GELDIGTOT",
         "KBN_KBITEST_FK"},
        {"KBR_HERORLEERVAARDIGHEID_FK", "Leervaardigheid", "P_ID", "P_AANVANGSDATUM", "P_EINDDATUM", nullptr},
        {"KBR_HERORALFABETNIVEAU_FK", "Alfabetiseringsniveau", "P_ID", "P_AANVANGSDATUM", "P_EINDDATUM", nullptr},
    };
    for (const TControle& c : controles) {
        TField* veld = ds.FieldByName(S(c.Veld));
        // Empty choices are allowed here; the fields that are mandatory were checked above.
        if (veld->IsNull())
            continue;
        TQumoClientDataSet* lijst = Lijst(S(c.Lijst));
        // The level lists are copies filled when their source opens, so this has to come before
        // the lookup.
        OpenLijsten();
        if (!lijst->Active())
            lijst->Open();
        // The whole list, whatever a picker left behind.
        const bool gefilterd = lijst->Filtered();
        lijst->SetFiltered(false);
        // Asks for start, end and test in one go, for instance
        // KBN_GELDIGVAN;KBN_GELDIGTOT;KBN_KBITEST_FK. Without a test column the key fills the
        // third place, which keeps the request at three fields; that value is then not looked at.
        const QVariant rij = lijst->Lookup(S(c.ID), veld->Value(),
                                           S("%1;%2;%3").arg(S(c.Van), S(c.Tot), S(c.Test ? c.Test : c.ID)));
        // Put back before the checks below can raise, so a refused post leaves the list's filter
        // as it was.
        lijst->SetFiltered(gefilterd);
        const QVariantList w = rij.toList();
        const QDate van = w.size() > 0 ? w.at(0).toDate() : QDate();
        const QDate tot = w.size() > 1 ? w.at(1).toDate() : QDate();
        // A value that isn't in the list at all gives an empty result and gets the same message as
        // one outside its dates.
        if (w.isEmpty() || !GeldigOp(van, tot, datum))
            Qumoutils::RaiseClientError(S("%s is niet geldig op de testdatum"), {veld->DisplayLabel()});
        // If the row has test 7 and the chosen level belongs to test 9, the level is refused, even
        // if its dates fit.
        if (c.Test && (w.size() < 3 || w.at(2).toInt() != test))
            Qumoutils::RaiseClientError(S("%s behoort niet tot de gekozen test"), {S(c.Lijst)});
    }
    TField* intensiteit = ds.FieldByName(S("KBR_HERORLEERINTENSITEIT"));
    // Empty is accepted, 1 and 10 are the limits; 0 and 11 raise.
    if (!intensiteit->IsNull() && (intensiteit->AsInteger() < 1 || intensiteit->AsInteger() > 10))
        Qumoutils::RaiseClientError(S("Leerintensiteit is een getal van 1 tot en met 10"));
    // One filled reorientation field out of these four is enough to make the loopbaan mandatory. A
    // result without them may be saved without one.
    const bool heror = !ds.FieldByName(S("KBR_HERORALFABETNIVEAU_FK"))->IsNull() || !intensiteit->IsNull()
                       || !ds.FieldByName(S("KBR_HERORLEERVAARDIGHEID_FK"))->IsNull()
                       || !ds.FieldByName(S("KBR_HERORINSTAPNIVEAU_FK"))->IsNull();
    if (heror && ds.FieldByName(S("KBR_VWOLOOPBAAN_FK"))->IsNull())
        Qumoutils::RaiseClientError(S("Loopbaan is verplicht bij een DeliberatieHerorientering"));
}

// Loads the loopbanen for the student of the row that is current after opening, within the host's
// school. Without a school the list is left as it is; without a row or a student it is opened with
// LL_ID -1.
void TKBITestresultaatFrame::HerlaadLoopbanen()
{
    TQumoClientDataSet* loopbanen = Lijst(S("Loopbanen"));
    if (FSCID.IsNull())
        return;
    // The parameters are set on a closed list, so the Open below fetches with the new values.
    loopbanen->Close();
    const QVariant ll = FCDSTestresultaat->IsEmpty() ? QVariant() : FCDSTestresultaat->FieldByName(S("KBR_LEERLING_FK"))->Value();
    loopbanen->ParamByName(S("LL_ID"))->SetValue(ll.isNull() ? QVariant(-1) : ll);
    loopbanen->ParamByName(S("SC_ID"))->SetValue(FSCID.Value());
    loopbanen->Open();
}

// The job id is requested once and then kept. If form A gives id 5 and form B follows directly, 5
// stays in use; after the sender has been set to null, the next form supplies a new id.
void TKBITestresultaatFrame::SetSenderForm(TQumoForm* form)
{
    if (!FSenderForm)
        FJobID = -1;
    FSenderForm = form;
    if (FJobID == -1 && form)
        FJobID = form->GetJobID();
    // The document action depends on the sender, so its state has to be recomputed.
    UpdateActions();
}

void TKBITestresultaatFrame::SetCanEdit(bool value)
{
    FCanEdit = value;
    FHDFrame->SetCanEdit(value);
}

QStringList TKBITestresultaatFrame::DocumentBestanden() const
{
    QStringList namen;
    for (const auto& f : FBestanden)
        namen << f->fileName();
    return namen;
}

// Tells whether the current result belongs to this centre: either its centre number equals the
// host's, or this institution entered it. It decides whether a result can be cancelled, both for
// the action's state and again in AnnuleerTestresultaat.
bool TKBITestresultaatFrame::VanHetCentrum() const
{
    if (!FCDSTestresultaat->Active() || FCDSTestresultaat->IsEmpty())
        return false;
    const QString nummer = Instellingsnummer();
    const QString centrum = FCDSTestresultaat->FieldByName(S("KBR_HVNCENTRUMID"))->AsString().trimmed();
    TField* ingave = FCDSTestresultaat->FieldByName(S("KBR_INGAVEDOORINSTELLING_FK"));
    // Two blank centre numbers must not count as a match, hence the test for an empty number. In
    // the same way the -1 of an unknown institution is kept out of the comparison.
    return (!nummer.isEmpty() && centrum == nummer)
           || (!ingave->IsNull() && Institutie() > 0 && ingave->AsInteger() == Institutie());
}

// Called on every row, field and state change of the result, and after opening, closing or a new
// sender. It reads the current state afresh and keeps nothing between calls.
void TKBITestresultaatFrame::UpdateActions()
{
    // AAnnuleerTestresultaat is the last of the four actions to be created; once it exists, the
    // others do too.
    if (!AAnnuleerTestresultaat)
        return;
    const bool rij = FCDSTestresultaat->Active() && !FCDSTestresultaat->IsEmpty();
    const bool verwijderd =
        rij && (FCDSTestresultaat->FieldByName(S("KBR_FLAGS"))->AsInteger() & (1 << BitVerwijderdInKBI)) != 0;
    // A result marked as removed in KBI can't be consulted there again. The call also needs the
    // live data module and the links to school and institution.
    ARaadpleegTestresultaat->setEnabled(rij && FSCID.IsSet() && FDM && FISID.IsSet() && !verwijderd);
    AKBICommunicatie->setEnabled(rij);
    ARaadpleegDocument->setEnabled(
        rij && !FCDSTestresultaat->FieldByName(S("KBR_SCANDOCUMENT"))->AsString().trimmed().isEmpty() && FSenderForm);
    AAnnuleerTestresultaat->setEnabled(VanHetCentrum());
    // Comes last, so the host's callback sees the new states of the actions.
    if (NaUpdate)
        NaUpdate();
}

// Queues a consultation of the current result. The enabled state is tested again because the
// method can also be called directly, without the action.
void TKBITestresultaatFrame::RaadpleegTestresultaat()
{
    if (!ARaadpleegTestresultaat->isEnabled())
        return;
    // Made at the first consultation, with the links as they are then, and reused afterwards. The
    // frame is its parent, so it goes when the frame goes.
    if (!FWSCDM) {
        FWSCDM = new TMakeWebservicecallDatamodule(this);
        FWSCDM->initDatamodule(FDM, FISID.Field(), FSCID.Field());
    }
    FWSCDM->InsertWebserviceCall(CallRaadpleegTestresultaat, IdTypeTestresultaat, FSCID.Value().toInt(),
                                 FCDSTestresultaat->FieldByName(S("KBR_ID"))->AsLargeInt(),
                                 OptiesRaadpleegTestresultaat);
}

// Shows the calls made for the current result. The row is read for the header and the parameters
// before the dialog opens.
void TKBITestresultaatFrame::KBICommunicatie()
{
    if (!FCDSTestresultaat->Active() || FCDSTestresultaat->IsEmpty())
        return;
    auto dialog = std::make_unique<TDepartementCallsDialog>(nullptr);
    if (FSenderForm)
        dialog->SetConnection(FSenderForm->GetConnection());
    Qumodlg::CenterOnScreen(*dialog);
    const QDate getest = Testdatum();
    dialog->SetHeader(S("KBI testresultaat communicatie voor test %s op datum %s "),
                      {FCDSTestresultaat->FieldByName(S("KBR_TESTCODE"))->AsString(),
                       getest.isValid() ? getest.toString(S("dd/MM/yyyy")) : QString()});
    // The parameters travel as one text, such as KBR_ID=15,SC_ID=3; an unknown school is passed as
    // -1.
    dialog->InitData(FDM, S("DSPSelectKBITestresultaatComm"),
                     S("KBR_ID=%1,SC_ID=%2")
                         .arg(FCDSTestresultaat->FieldByName(S("KBR_ID"))->AsLargeInt())
                         .arg(FSCID.IsNull() ? -1 : FSCID.Value().toInt()));
    dialog->ShowModal();
}

// Bundles this frame's links for the shared document fetch. It holds pointers to members, so it
// may not outlive the frame; it is built anew for each fetch, which also picks up a changed
// sender.
Frakbidossier::TDocumentRoute TKBITestresultaatFrame::Route()
{
    Frakbidossier::TDocumentRoute route;
    route.DM = FDM;
    route.Sender = FSenderForm;
    route.JobID = FJobID;
    route.SCID = &FSCID;
    route.ISID = &FISID;
    route.Document = FCDSDocument;
    route.Bestanden = &FBestanden;
    return route;
}

void TKBITestresultaatFrame::RaadpleegDocument()
{
    // The action is enabled only with a document number on the row and a sender to run the job, so
    // this one test covers both for direct calls too.
    if (!ARaadpleegDocument->isEnabled())
        return;
    Frakbidossier::HaalDocument(Route(), FCDSTestresultaat->FieldByName(S("KBR_SCANDOCUMENT"))->AsString().trimmed());
}

void TKBITestresultaatFrame::AnnuleerTestresultaat()
{
    // Checked again at the moment of cancelling, since only the centre's own results may be
    // withdrawn.
    if (!VanHetCentrum())
        return;
    auto dialog = std::make_unique<TAnnuleerDepartementObjectDlg>(this);
    dialog->Init(FCDSTestresultaat->FieldByName(S("KBR_ID"))->AsLargeInt(), Institutie(), ObjectTypeTestresultaat,
                 CallAnnuleerTestresultaat, S("Annulatie testresultaat"), FDM, false);
    dialog->ShowModal();
    dialog.reset();
    // Reopens whatever the outcome of the dialog, so the grid shows the state as stored. AfterOpen
    // then runs again and renews the field handlers, lists and actions.
    FCDSTestresultaat->Reopen();
}
