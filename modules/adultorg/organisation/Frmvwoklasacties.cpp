/*
 * Runs an action on a selection of classes in two steps under one job id. Voorbereiden locks the
 * choices, prepares the job and opens the list of classes that belongs to it. The user marks rows,
 * and Uitvoeren saves the marks, runs the job with the same id and opens the list of errors.
 * Leegmaken cleans up the job and unlocks the form, which also happens by itself after a run
 * without errors. Whether CDSKlassen is open decides which step the main button takes.
 */
#include "Frmvwoklasacties.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "widgets/Buddylabel.h"
#include "Vwoinstellingkeuze.h"
#include "Vwoklasoverdracht.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cKlassenProvider = "DSPVWOKlassenActies";
constexpr auto cFoutenProvider = "DSPSelectVWOKlasErrors";
constexpr auto cOpleidingenProvider = "DSPVWOIngerichteOpleidingenPerInstelling";
constexpr auto cVoorbereiden = "Voorbereiden";
constexpr auto cUitvoeren = "Uitvoeren";

using namespace Vwoklasoverdracht;

} // namespace

TVWOKlassenActiesForm::TVWOKlassenActiesForm(QWidget* parent) : TQumoDBForm(parent)
{
    using Buddylabel::Label;
    SetCaption(S("Struc VWO: Hulpschermen - acties voor klassen"));
    SetTabCaption(S("Acties voor klassen"));
    SetGroup(S("VWO Structuur"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingStructHulpschermenForm"));

    CDSKlassen = CreateClientDataSet(S(cKlassenProvider), S("CDSKlassen"));
    CDSKlassen->SetIndexFieldNames(S("VWK_CODE"));
    // The marks wait on the screen until "Uitvoeren".
    CDSKlassen->SetAutoCommit(false);
    CDSKlassen->SetCheckField(S("SELECTED"));
    CDSKlassen->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"SELECTED", "?"},
                             {"VWK_CODE", "Code klas"},
                             {"VWK_OMSCHRIJVING", "Klas"},
                             {"VWK_VAN", "Les van"},
                             {"VWK_TOT", "Les tot"}});
        ds.HideFields({"VWK_ID", "VWK_FLAGS", "J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_MEMO", "IS_ID"});
        // The class's own data is only shown here; what the user changes is the mark in SELECTED.
        for (const char* veld : {"VWK_CODE", "VWK_OMSCHRIJVING", "VWK_VAN", "VWK_TOT"})
            ds.FieldByName(S(veld))->SetReadOnly(true);
        ds.FieldByName(S("VWK_VAN"))->SetDisplayFormat(S("dd/mm/yyyy"));
        ds.FieldByName(S("VWK_TOT"))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    CDSFouten = CreateClientDataSet(S(cFoutenProvider), S("CDSFouten"));
    CDSFouten->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"VWK_CODE", "Code klas"}, {"VWK_OMSCHRIJVING", "Klas"}, {"J_MEMO", "Fout"}});
        ds.HideFields({"VWK_ID"});
    };
    CDSOpleidingen = CreateClientDataSet(S(cOpleidingenProvider), S("CDSOpleidingen"));
    FDSKlassen = CreateDataSource(CDSKlassen);
    FDSFouten = CreateDataSource(CDSFouten);
    SetMainDataSource(FDSKlassen);
    AddFormLink(S("Fiche klas"), S("Fiche klas"), S("TVWOFicheKlasForm"), true);

    auto* layout = new QVBoxLayout(this);
    auto* selectie = Named<QWidget>(S("PSelectie"), this);
    auto* grid = new QGridLayout(selectie);
    grid->setContentsMargins(0, 0, 0, 0);
    FLEInstelling = Vwoinstellingkeuze::Maak(selectie, "LEInstelling", [this] { KiesInstelling(); });
    grid->addWidget(Label(S("Instelling"), FLEInstelling), 0, 0);
    grid->addWidget(FLEInstelling, 0, 1);
    FCBPeriode = Named<QComboBox>(S("CBPeriode"), selectie);
    FCBPeriode->addItems(ActiePeriodes());
    grid->addWidget(Label(S("Periode"), FCBPeriode), 1, 0);
    grid->addWidget(FCBPeriode, 1, 1);
    FDEVan = Named<TQumoDBDateEdit>(S("DEVan"), selectie);
    FDETot = Named<TQumoDBDateEdit>(S("DETot"), selectie);
    grid->addWidget(Label(S("Van"), FDEVan), 2, 0);
    grid->addWidget(FDEVan, 2, 1);
    grid->addWidget(Label(S("Tot"), FDETot), 3, 0);
    grid->addWidget(FDETot, 3, 1);
    FLEOpleiding = Schermdelen::Keuze(selectie, "LEOpleiding", CDSOpleidingen, "VO_ID", "VO_CODE");
    FLEOpleiding->SetSearchTitle(S("Selecteer een opleiding"));
    FLEOpleiding->OnChange = [this] { UpdateKnoppen(); };
    grid->addWidget(Label(S("VWO &Opleiding"), FLEOpleiding), 4, 0);
    grid->addWidget(FLEOpleiding, 4, 1);
    FCBActie = Named<QComboBox>(S("CBActie"), selectie);
    FCBActie->addItems(Acties());
    // Filling an empty combo box makes its first entry current. Clearing that forces a deliberate
    // choice, since UpdateKnoppen asks for an index of 0 or more.
    FCBActie->setCurrentIndex(-1);
    grid->addWidget(Label(S("Actie"), FCBActie), 5, 0);
    grid->addWidget(FCBActie, 5, 1);
    layout->addWidget(selectie);

    auto* knoppen = new QHBoxLayout();
    const auto knop = [&](const char* tekst, const char* naam, std::function<void()> actie) {
        return Vwoinstellingkeuze::Knop(this, knoppen, tekst, naam, std::move(actie));
    };
    FBVoorbereiden = knop(cVoorbereiden, "BVoorbereiden", [this] { HoofdKnop(); });
    FBLeegmaken = knop("Leegmaken", "BLeegmaken", [this] { Leegmaken(); });
    FBAlles = knop("Alles selecteren", "BAllesSelecteren", [this] { Selecteer(true); });
    FBNiets = knop("Niets selecteren", "BNietsSelecteren", [this] { Selecteer(false); });
    knoppen->addStretch(1);
    layout->addLayout(knoppen);

    FPaginas = Named<QStackedWidget>(S("PCKlassen"), this);
    FTSKlassen = Named<QWidget>(S("TSKlassen"), FPaginas);
    auto* klassen = new QVBoxLayout(FTSKlassen);
    auto* grKlassen = Schermdelen::Grid(FTSKlassen, "GRKlassen", FDSKlassen);
    grKlassen->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    klassen->addWidget(grKlassen);
    FTSFouten = Named<QWidget>(S("TSFouten"), FPaginas);
    auto* fouten = new QVBoxLayout(FTSFouten);
    auto* grFouten = Schermdelen::Grid(FTSFouten, "GRFouten", FDSFouten);
    fouten->addWidget(grFouten);
    FPaginas->addWidget(FTSKlassen);
    FPaginas->addWidget(FTSFouten);
    layout->addWidget(FPaginas, 1);

    connect(FCBPeriode, &QComboBox::currentIndexChanged, this, [this](int) { RunUserAction([this] { KiesPeriode(); }); });
    connect(FCBActie, &QComboBox::currentIndexChanged, this, [this](int) { UpdateKnoppen(); });
    connect(FDEVan, &QLineEdit::textChanged, this, [this] { UpdateKnoppen(); });
    connect(FDETot, &QLineEdit::textChanged, this, [this] { UpdateKnoppen(); });
    // The start date is a parameter of the opleidingen query, so that list is fetched again, but
    // once the entry is finished and not at every keystroke.
    connect(FDEVan, &QLineEdit::editingFinished, this, [this] { RunUserAction([this] { OpenOpleidingen(); }); });
    for (TQumoClientDataSet* ds : {CDSKlassen, CDSFouten}) {
        // Wraps the handler set above instead of replacing it: the capture copies the old one
        // before the assignment, so the labels and hidden fields are still set.
        ds->AfterOpen = [this, opened = ds->AfterOpen](TDataSet& d) {
            if (opened)
                opened(d);
            UpdateKnoppen();
        };
        ds->AfterClose = [this](TDataSet&) { UpdateKnoppen(); };
    }
    FCBPeriode->setCurrentIndex(apSchooljaar);
    UpdateKnoppen();
}

// Read from the controls at both steps. Vergrendel keeps these controls fixed in between, so
// prepare and execute get the same values. Without a chosen opleiding the last value is -1.
QVariantList TVWOKlassenActiesForm::JobWaarden() const
{
    const qint64 opleiding = FLEOpleiding->GetLookupID();
    return KlasActiesData(FISID, FDEVan->Date(), FDETot->Date(), FCBActie->currentIndex(),
                          opleiding > 0 ? int(opleiding) : -1);
}

void TVWOKlassenActiesForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // FBezig goes along because KiesInstelling does nothing while it is set; the choice is then
    // taken over by the call on the next line.
    Vwoinstellingkeuze::Bind(FLEInstelling, master, FBezig);
    KiesInstelling();
}

void TVWOKlassenActiesForm::KiesInstelling()
{
    if (FBezig)
        return;
    FISID = Vwoinstellingkeuze::GekozenIS(FLEInstelling);
    FSCID = Vwoinstellingkeuze::SchoolVan(FLEInstelling, FISID);
    OpenOpleidingen();
}

void TVWOKlassenActiesForm::KiesPeriode()
{
    const int periode = FCBPeriode->currentIndex();
    QDate van = FDEVan->Date();
    QDate tot = FDETot->Date();
    ActiePeriodeDatums(periode, Adminprefs::WerkDatum().date(), van, tot);
    FDEVan->SetDate(van);
    FDETot->SetDate(tot);
    // The dates can be typed only under apPeriode and while no job is prepared. Vergrendel applies
    // the same rule, so the two must change together.
    const bool vrij = periode == apPeriode && !FVast;
    FDEVan->setReadOnly(!vrij);
    FDETot->setReadOnly(!vrij);
    OpenOpleidingen();
}

void TVWOKlassenActiesForm::OpenOpleidingen()
{
    CDSOpleidingen->Close();
    CDSOpleidingen->ParamByName(S("IS_ID"))->SetValue(FISID);
    CDSOpleidingen->ParamByName(S("datum"))->SetValue(FDEVan->Date());
    CDSOpleidingen->Open();
    // An opleiding chosen earlier may not be offered for the new institution or date. It is then
    // cleared, so that the job does not get an id that is not in the list.
    if (FLEOpleiding->GetLookupID() > 0 && !CDSOpleidingen->Locate(S("VO_ID"), FLEOpleiding->GetLookupID()))
        FLEOpleiding->SetLookupID(-1);
    UpdateKnoppen();
}

void TVWOKlassenActiesForm::HoofdKnop()
{
    if (CDSKlassen->Active())
        Uitvoeren();
    else
        Voorbereiden();
}

void TVWOKlassenActiesForm::Voorbereiden()
{
    if (!FBVoorbereiden->isEnabled() || CDSKlassen->Active())
        return;
    // Locked before the values are read, so that the prepared list stays in line with what the
    // screen shows.
    Vergrendel(true);
    TCursorGuard wacht;
    // An id still held is used again; a new one is asked for only when there is none.
    if (FJobID <= 0)
        FJobID = GetJobID();
    PrepareJob(JobActieKlas, FJobID, CreateJobData(JobWaarden()));
    CDSKlassen->Close();
    // The classes are read by job id, so the job must have been prepared before the open.
    CDSKlassen->ParamByName(S("J_JOBID"))->SetValue(FJobID);
    CDSKlassen->Open();
    FBVoorbereiden->setText(S(cUitvoeren));
    UpdateKnoppen();
}

void TVWOKlassenActiesForm::Uitvoeren()
{
    if (!CDSKlassen->Active() || CDSKlassen->IsEmpty())
        return;
    {
        TCursorGuard wacht;
        // The last mark can still sit in an open edit. It must be posted before ChangeCount is
        // asked, and the changes must be applied before the job runs, or the job would miss them.
        if (CDSKlassen->State() == dsEdit || CDSKlassen->State() == dsInsert)
            CDSKlassen->Post();
        if (CDSKlassen->ChangeCount() > 0)
            CDSKlassen->ApplyUpdates(0);
        ExecuteJob(JobActieKlas, FJobID, CreateJobData(JobWaarden()));
        CDSFouten->Close();
        CDSFouten->ParamByName(S("j_jobid"))->SetValue(FJobID);
        CDSFouten->Open();
    }
    // Without errors the form clears itself for the next action. With errors the job and the class
    // list stay, so the main button can run the job again until Leegmaken ends it.
    if (CDSFouten->IsEmpty()) {
        Qumodlg::ShowMessage(S("Geen fouten gevonden. Actie uitgevoerd."));
        Leegmaken();
    } else {
        FPaginas->setCurrentWidget(FTSFouten);
    }
}

// Ends with -1 in FJobID, so a second call does nothing and the next Voorbereiden asks for a new
// id. If CleanJob throws, the id is kept.
void TVWOKlassenActiesForm::CleanHeldJob()
{
    if (FJobID > 0)
        CleanJob(JobActieKlas, FJobID, QVariant());
    FJobID = -1;
}

void TVWOKlassenActiesForm::Leegmaken()
{
    // A mark still being edited is dropped, not saved. The datasets close before their job is
    // cleaned up.
    if (CDSKlassen->Active() && (CDSKlassen->State() == dsEdit || CDSKlassen->State() == dsInsert))
        CDSKlassen->Cancel();
    CDSKlassen->Close();
    CDSFouten->Close();
    CleanHeldJob();
    Vergrendel(false);
    FCBActie->setCurrentIndex(-1);
    FBVoorbereiden->setText(S(cVoorbereiden));
    FPaginas->setCurrentWidget(FTSKlassen);
    UpdateKnoppen();
}

void TVWOKlassenActiesForm::Selecteer(bool aan)
{
    if (!CDSKlassen->Active() || CDSKlassen->IsEmpty())
        return;
    // Keeps the grid from following the marking row by row; the catch enables it again on failure.
    CDSKlassen->DisableControls();
    try {
        CDSKlassen->SetSelectedField(S("SELECTED"), aan);
    } catch (...) {
        CDSKlassen->EnableControls();
        throw;
    }
    CDSKlassen->EnableControls();
}

void TVWOKlassenActiesForm::Vergrendel(bool vast)
{
    FVast = vast;
    FLEInstelling->setEnabled(!vast);
    FCBPeriode->setEnabled(!vast);
    FLEOpleiding->setEnabled(!vast);
    FCBActie->setEnabled(!vast);
    // Unlocking does not by itself make the dates writable: under any period other than apPeriode
    // they stay read-only.
    const bool vrij = !vast && FCBPeriode->currentIndex() == apPeriode;
    FDEVan->setReadOnly(!vrij);
    FDETot->setReadOnly(!vrij);
    FDEVan->setEnabled(!vast);
    FDETot->setEnabled(!vast);
}

void TVWOKlassenActiesForm::UpdateKnoppen()
{
    // The OnChange of FLEOpleiding is set before the buttons are made, so a call can come too
    // early.
    if (!FBVoorbereiden || !FBAlles)
        return;
    const bool open = CDSKlassen->Active();
    const bool gevuld = open && !CDSKlassen->IsEmpty();
    const QDate van = FDEVan->Date();
    const QDate tot = FDETot->Date();
    // The end date may be empty and may equal the start date. From 1 to 31 March passes, from 31
    // back to 1 March does not.
    const bool klaar = FISID > 0 && van.isValid() && (!tot.isValid() || van <= tot) && FCBActie->currentIndex() >= 0;
    FBVoorbereiden->setEnabled(open ? gevuld : klaar);
    FBLeegmaken->setEnabled(FVast);
    FBAlles->setEnabled(gevuld);
    FBNiets->setEnabled(gevuld);
}

bool TVWOKlassenActiesForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    // Reached only once the base class agrees to close, so a refused close leaves the prepared job
    // intact.
    RunUserAction([this] { CleanHeldJob(); });
    return true;
}
