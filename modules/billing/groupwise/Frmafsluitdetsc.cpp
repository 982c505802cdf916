/*
 * Empties delivery books up to a chosen year and month through one server job that is used in two
 * ways: Herbouw runs it to list the books of a main group as job rows, and StartVerwijdering runs
 * it again to delete for the ticked rows. The main group comes from the watched master browse, or
 * is 0 when no main groups are used. FJobId ties the listed rows, their ticks and the deletion
 * together, and FJobData keeps the arguments of the last run, because cleaning the job needs them.
 * CanClose cleans the job's rows when the screen goes.
 */
#include "groupwise/Frmafsluitdetsc.h"
#include "Screenrights.h"
#include "documents/Documentregels.h"

#include "books/Boekafsluiting.h"
#include "Adminprefs.h"
#include "Frmhoofdgroepbasis.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cDossierProvider = "DSPSelDossier";
constexpr auto cBkhProvider = "DSPBkh";
constexpr auto cSlotProvider = "DSPDetailbookClosed";
constexpr int cJobLeegmaken = 225;
// The book types handled: deliveries.
constexpr int cTypeCode1 = 3;
constexpr int cTypeCode2 = 3;
constexpr auto cNietVergrendeld =
    "De periode met betrekking tot de te verwijderen documenten in het detailboek %1 is nog niet vergrendeld "
    "(tijdelijk of definitief). Gelieve eerst tijdelijk of definitief te vergrendelen";
constexpr auto cGeenBoek = "Gelieve minstens één detailboek te selecteren";
constexpr auto cVraag = "De leveringen van de gekozen detailboeken zullen verwijderd worden tot en met jaar %1 en "
                        "maand %2. \r\nOpgelet : er gebeurt geen controle of de leveringen reeds zijn verwerkt naar "
                        "facturen. \r\nVerder ?";
constexpr auto cGedaan = "De documenten tot en met jaar %1 en maand %2 zijn verwijderd";

// Digits and backspace only.
QLineEdit* CijferEdit(QWidget* parent, const char* name, int lengte)
{
    auto* edit = Named<QLineEdit>(S(name), parent);
    edit->setMaxLength(lengte);
    // The pattern also matches an empty text, so an edit can be cleared; WerkBij then disables the
    // start button. The range isn't checked: 13 passes as a month.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(S("[0-9]*")), edit));
    return edit;
}

// The number an edit holds; `anders` when it holds none.
int Getal(const QLineEdit* edit, int anders)
{
    // "07" gives 7; an empty text, or one that doesn't fit an int, makes toInt report failure and
    // gives `anders`.
    bool ok = false;
    const int waarde = edit->text().trimmed().toInt(&ok);
    return ok ? waarde : anders;
}

} // namespace

TAfsluitDetSCForm::TAfsluitDetSCForm(QWidget* parent)
    : TAfsluitDetSCForm(parent, false)
{
}

// `legeperiode` only decides whether the year and month edits start empty or with the work date.
// The connections at the end come after those first texts are set, so one direct call of WerkBij
// brings the start button in line.
TAfsluitDetSCForm::TAfsluitDetSCForm(QWidget* parent, bool legeperiode)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Extra-Leegmaken detailboeken-Leveringen"));
    SetTabCaption(S("Selectie"));
    SetGroup(S("Leegmaken detailboeken leveringen"));
    SetDefaultBrowserForm(THoofdGroepOverzichtForm::SelectionFormName());

    CDSDossier = CreateClientDataSet(S(cDossierProvider), S("CDSDossier"));
    CDSDossier->SetReadOnly(true);
    CDSBkh = CreateClientDataSet(S(cBkhProvider), S("CDSBkh"));
    CDSBkh->SetIDField(S("J_ID"));
    // A tick goes to the job's row at once.
    CDSBkh->SetAutoCommit(true);
    CDSBkh->SetCheckField(S("J_BOOLEAN1"));
    CDSBkh->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_ID", "Id jobdata"},
                                  {"DB_ID", "Id detailboek"},
                                  {"DB_CODE", "Detailboek"},
                                  {"DB_DESCRIPTION", "Omschrijving"},
                                  {"J_BOOLEAN1", "Selectie"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "DB_ID", "DB_SALESPURCH",
                            "TYPEDETAILBOEK"});
        // Everything but the tick is locked, since the rows belong to the server job and a posted
        // row may only carry a changed choice.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            if (dataSet.Fields(i)->FieldName().compare(S("J_BOOLEAN1"), Qt::CaseInsensitive) != 0)
                dataSet.Fields(i)->SetReadOnly(true);
        // The tick is the grid's check column.
        dataSet.FieldByName(S("J_BOOLEAN1"))->SetVisible(false);
    };
    auto* source = CreateDataSource(CDSBkh);
    SetMainDataSource(source);
    Screenrights::NoInsertOrDelete(*this);
    CDSSlot = CreateClientDataSet(S(cSlotProvider), S("CDSSlot"));
    CDSSlot->SetReadOnly(true);
    CDSSlot->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"OS_LASTYEAR", "Afgesloten jaar"}, {"OS_LASTMONTH", "Afgesloten maand"}});
    };

    PCMain = new QTabWidget(this);
    PCMain->setObjectName(S("PCMain"));

    auto* boeken = Named<QWidget>(S("TSDetailboeken"), PCMain);
    GRBkh = new TQumoDBgrid(boeken);
    GRBkh->setObjectName(S("GRBkh"));
    GRBkh->SetDataSource(source);
    GRBkh->SetCheckField(S("J_BOOLEAN1"));
    BSelectieAlles = new QPushButton(S("Selectie &alles"), boeken);
    BSelectieAlles->setObjectName(S("BSelectieAlles"));
    connect(BSelectieAlles, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(true); }));
    BSelectieNiets = new QPushButton(S("Selectie &niets"), boeken);
    BSelectieNiets->setObjectName(S("BSelectieNiets"));
    connect(BSelectieNiets, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(false); }));
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(BSelectieAlles);
    knoppen->addWidget(BSelectieNiets);
    knoppen->addStretch(1);
    auto* boekenLayout = new QVBoxLayout(boeken);
    boekenLayout->addWidget(GRBkh, 1);
    boekenLayout->addLayout(knoppen);
    PCMain->addTab(boeken, S("Detailboeken"));

    auto* andere = Named<QWidget>(S("TSAndereSelecties"), PCMain);
    EDJaar = CijferEdit(andere, "EDJaar", 4);
    EDMaand = CijferEdit(andere, "EDMaand", 2);
    // The proposed period is the work date of the administration, not today's date.
    if (!legeperiode) {
        const QDate werkdatum = Adminprefs::WerkDatum().date();
        EDJaar->setText(QString::number(werkdatum.year()));
        EDMaand->setText(QString::number(werkdatum.month()));
    }
    auto* periode = new QWidget(andere);
    auto* periodeLayout = new QHBoxLayout(periode);
    periodeLayout->setContentsMargins(0, 0, 0, 0);
    periodeLayout->addWidget(EDJaar);
    periodeLayout->addWidget(EDMaand);
    periodeLayout->addStretch(1);
    CBTestVerwerkt = new QComboBox(andere);
    CBTestVerwerkt->setObjectName(S("CBTestVerwerkt"));
    CBTestVerwerkt->addItems({S("Ja"), S("Nee")});
    auto* lbTest = Named<QLabel>(S("LBTestVerwerkt"), S("Test op verwerkt"), andere);
    // The deletion never tests whether a delivery was processed.
    CBTestVerwerkt->setVisible(false);
    lbTest->setVisible(false);
    BTStart = new QPushButton(S("&Start verwijdering"), andere);
    BTStart->setObjectName(S("BTStart"));
    connect(BTStart, &QPushButton::clicked, this, Guarded([this] { StartVerwijdering(); }));
    auto* form = new QFormLayout;
    form->addRow(S("Tot met jaar en maand"), periode);
    form->addRow(lbTest, CBTestVerwerkt);
    auto* andereLayout = new QVBoxLayout(andere);
    andereLayout->addLayout(form);
    andereLayout->addWidget(BTStart, 0, Qt::AlignLeft);
    andereLayout->addStretch(1);
    PCMain->addTab(andere, S("Andere selecties"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PCMain);

    for (QLineEdit* edit : {EDJaar, EDMaand})
        connect(edit, &QLineEdit::textChanged, this, [this] { WerkBij(); });
    // The watch reports every event of the master's source, not only a move to another group;
    // HoofdgroepGewijzigd filters out those that leave the group the same.
    FHoofdgroep.OnEvent = [this](TDataEvent, TField*) { HoofdgroepGewijzigd(); };
    // Lets go of a source that disappears, so that the watch doesn't keep pointing at it.
    FHoofdgroep.OnSourceGone = [this] { FHoofdgroep.SetSource(nullptr); };
    WerkBij();
}

// Sets the hidden test combo to "Nee" (index 1) at every showing. StartVerwijdering sends that
// index to the job, so the value counts although the user never sees it.
void TAfsluitDetSCForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    CBTestVerwerkt->setCurrentIndex(1);
}

// The master may already stand on a group when it is attached, in which case no event follows. The
// direct call at the end lists the books for that case.
void TAfsluitDetSCForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FHoofdgroep.SetSource(master ? FindDataSourceWithField(master, S("MG_ID")) : nullptr);
    if (TQumoForm* browse = GetMasterBrowserForm(); browse && !Group().isEmpty())
        browse->SetGroup(Group());
    HoofdgroepGewijzigd();
}

void TAfsluitDetSCForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    if (Hoofdgroepbasis::UsesMainGroups(*this))
        return;
    // Without main groups the screen works on main group 0, without the
    // selection.
    SetDefaultBrowserForm(QString());
    Herbouw(0);
}

// Leaves the present list alone when the master has no open data or no row. An unchanged group is
// skipped too, because Herbouw would replace the job rows and with them the ticks.
void TAfsluitDetSCForm::HoofdgroepGewijzigd()
{
    TDataSet* groepen = FHoofdgroep.DataSet();
    if (!groepen || !groepen->Active() || groepen->IsEmpty())
        return;
    const int hoofdgroep = groepen->FieldByName(S("MG_ID"))->AsInteger();
    if (hoofdgroep != FHoofdgroepId)
        Herbouw(hoofdgroep);
}

// The order matters: a pending edit is dropped first, the rows of the previous listing are cleaned
// with the arguments they were made with, and only then does FJobData get the new ones. The first
// call has nothing to clean and only fetches a job id, which is kept for later groups.
void TAfsluitDetSCForm::Herbouw(int hoofdgroep)
{
    FHoofdgroepId = hoofdgroep;
    if (CDSBkh->Active() && CDSBkh->State() != TDataSetState::dsBrowse)
        CDSBkh->Cancel();
    if (FJobId == -1)
        FJobId = GetJobID();
    else
        CleanJob(cJobLeegmaken, FJobId, CreateJobData(FJobData));
    // The last element chooses the action: 1 lists the books here, 2 deletes in StartVerwijdering.
    // Year 0 and month 1 fill the places where the deletion puts its period.
    FJobData = {hoofdgroep, 0, 1, cTypeCode1, cTypeCode2, 1, 1};
    ExecuteJob(cJobLeegmaken, FJobId, CreateJobData(FJobData));
    CDSBkh->Close();
    CDSBkh->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    CDSBkh->Open();
}

void TAfsluitDetSCForm::WerkBij()
{
    BTStart->setEnabled(!EDJaar->text().isEmpty() && !EDMaand->text().isEmpty());
}

void TAfsluitDetSCForm::SelecteerAlles(bool selected)
{
    if (!CDSBkh->Active())
        return;
    // Settles a row still being edited before the whole column is set.
    CDSBkh->CheckBrowseMode();
    CDSBkh->SetSelectedField(S("J_BOOLEAN1"), selected);
}

// Checks all ticked books before anything is deleted: one book that isn't locked far enough stops
// the whole run with its code in the message. The job itself gets no list of books; it finds the
// choice in the ticks of the rows under FJobId, which is why those must be posted first.
void TAfsluitDetSCForm::StartVerwijdering()
{
    if (!BTStart->isEnabled() || !CDSBkh->Active())
        return;
    const int jaar = Getal(EDJaar, 0);
    const int maand = Getal(EDMaand, 1);
    CDSBkh->CheckBrowseMode();

    // Every ticked book, in list order, locked at least that far.
    QList<qint64> boeken;
    // The loop moves the cursor of the data set behind the grid, so the row is remembered and put
    // back on both ways out.
    const int recNo = CDSBkh->RecNo();
    for (CDSBkh->First(); !CDSBkh->Eof(); CDSBkh->Next()) {
        if (CDSBkh->FieldByName(S("J_BOOLEAN1"))->AsString() != QLatin1String("+"))
            continue;
        const Documentregels::Afsluiting laatste =
            Boekafsluiting::VanBoek(*CDSSlot, CDSBkh->FieldByName(S("DB_ID"))->AsInteger());
        // Year and month are folded into one number for the comparison. A book locked up to
        // 12/2023 gives 2023 * 12 + 12 = 24288; a request up to 1/2024 gives 24289, so it is
        // refused, while one up to 12/2023 passes.
        if (laatste.Jaar * 12 + laatste.Maand < jaar * 12 + maand) {
            const QString code = CDSBkh->FieldByName(S("DB_CODE"))->AsString();
            if (recNo > 0)
                CDSBkh->SetRecNo(recNo);
            Qumodlg::ShowMessage(S(cNietVergrendeld).arg(code));
            return;
        }
        // The list only serves to tell whether anything was ticked.
        boeken << CDSBkh->FieldByName(S("DB_ID"))->AsInteger();
    }
    if (recNo > 0)
        CDSBkh->SetRecNo(recNo);
    if (boeken.isEmpty()) {
        Qumodlg::ShowMessage(S(cGeenBoek));
        return;
    }
    if (Qumodlg::QuestionDlg(Caption(), S(cVraag).arg(jaar).arg(maand), mtWarning,
                             {{mrYes, S("Ja")}, {mrNo, S("Neen")}})
        == mrNo)
        return;
    // Stored before the job runs, so that the next cleaning, in Herbouw or CanClose, uses the
    // arguments of this deletion.
    FJobData = {FHoofdgroepId, jaar, maand, cTypeCode1, cTypeCode2, CBTestVerwerkt->currentIndex(), 2};
    {
        // The inner block ends the guard before the closing message appears.
        TCursorGuard cursor;
        ExecuteJob(cJobLeegmaken, FJobId, CreateJobData(FJobData));
    }
    Qumodlg::ShowMessage(S(cGedaan).arg(jaar).arg(maand));
}

TCloseQueryResult TAfsluitDetSCForm::CloseQuery()
{
    // Ticks are posted at once: nothing to keep.
    return TCloseQueryResult::cqDiscard;
}

// A failed cleaning doesn't keep the screen open. The id is reset in either case, so a second
// call, for instance after the base class refused to close, doesn't clean again.
bool TAfsluitDetSCForm::CanClose()
{
    if (FJobId != -1) {
        try {
            CleanJob(cJobLeegmaken, FJobId, CreateJobData(FJobData));
        } catch (const Exception&) {
            // The server cleans what a screen leaves.
        }
        FJobId = -1;
    }
    return TQumoDBForm::CanClose();
}

TAfsluitDetSC3Form::TAfsluitDetSC3Form(QWidget* parent)
    : TAfsluitDetSCForm(parent, true)
{
}
