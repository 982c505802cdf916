/*
 * Runs the entry of absences for one class on one date as a server job: rows are prepared, edited
 * in the screen, then sent, executed and cleaned. An open CDSIngave marks the prepared state, on
 * which the buttons, the change of class or date, and closing all depend. A change of class or
 * date first processes the prepared rows through Verwerk, then prepares the new choice; if
 * processing fails, the editor gets its old value back. FKlasID and FAfwDatum hold the accepted
 * choice, and FPreparedData the job data the open rows belong to. A settings frame at the end
 * edits two preferences of the form.
 */
#include "Frmklasafwezigheidsingave.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Afwezigheidsvelden.h"
#include "Afwingaverijen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "types/Dbchecks.h"
#include "types/Rangemanager.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Afwingaverijen::cJobIngave;
constexpr auto cCheckKalenderProvider = "DSPCheckKlasKalender";
// J_INTEGER13: a toddler not of compulsory school age; a pupil of the
// added year of part-time compulsory schooling.
constexpr int cNietLeerplichtig = 4;
constexpr int cDeeltijdsLeerplichtig = 0x10000;

// Two captions of one button, BVoorbereiden: UpdateActions swaps them with the prepared state, and
// VoorbereidenOfVerwerken makes the same choice on a click.
constexpr auto cVoorbereiden = "V&oorbereiden";
constexpr auto cVerwerken = "Ver&werken";

} // namespace

TKlasAfwezigheidsIngaveForm::TKlasAfwezigheidsIngaveForm(QWidget* parent)
    : TQumoDBForm(parent), FRangeManager(std::make_unique<TRangeManager>())
{
    SetCaption(S("LL Afwezigheden ingave afwezigheden per klas"));
    SetGroup(S("Ingave afwezigheden"));
    SetTabCaption(S("Afwezigheden Ingave per klas"));
    SetDefaultBrowserForm(S("TAfwBrowseKlassenForm"));

    CDSCodes = CreateClientDataSet(S(Afwingaverijen::cCodesProvider), S("CDSCodes"));
    CDSCodes->Sort(S("AC_CODE"));
    CDSKalenderCodes = CreateClientDataSet(S(Afwingaverijen::cCodesProvider), S("CDSKalenderCodes"));
    // Each opening of these codes refills the range manager's look-up list, so after a change of
    // institution the calendar is read with the new codes.
    CDSKalenderCodes->AfterOpen = [this](TDataSet& dataSet) { FRangeManager->InitLookupList(&dataSet, true); };
    CDSKalDetails = CreateClientDataSet(S(Afwingaverijen::cKalDagProvider), S("CDSKalDetails"));
    DSKalDetails = CreateDataSource(CDSKalDetails);
    CDSCheckKalender = CreateClientDataSet(S(cCheckKalenderProvider), S("CDSCheckKalender"));
    CDSHoofdstructuren = CreateClientDataSet(S(Afwingaverijen::cHoofdstructurenProvider), S("CDSHoofdstructuren"));

    Afwezigheidsvelden::Kalenderdetails(*FRangeManager, DSKalDetails);

    // The rows of job 17: changes wait in the screen until processing.
    CDSIngave = CreateClientDataSet(S(Afwingaverijen::cIngaveProvider), S("CDSIngave"));
    // The institution and the date are passed as functions, not values: FRijen asks for them when
    // it needs them and so follows a later change of master or date.
    FRijen = std::make_unique<Afwingaverijen::TAfwIngaveRijen>(
        *CDSIngave, *CDSCodes, Afwingaverijen::TAfwIngaveRijen::TOpties{.Deeltijds = true, .AlleLabels = true},
        [this] { return InstellingID(); }, [this] { return FAfwDatum; });
    // The list of codes depends on the pupil, so the filter is set again on each move to another
    // row.
    CDSIngave->AfterScroll = [this](TDataSet&) { SetCodeFilter(); };
    DSIngave = CreateDataSource(CDSIngave);
    SetMainDataSource(DSIngave);
    Screenrights::NoInsertOrDelete(*this);
    AddFormLink(S("LL Afwezigheden"), S("LL Afwezigheden"), S("TLeerlingAfwezigForm"), true);
    AddFormLink(S("Contactgegevens"), S("Contactgegevens"), S("TLeerlingContactForm"));

    // --- top
    LEKlas = new TQumoCustomLookupEdit(this);
    LEKlas->setObjectName(S("LEKlas"));
    // The description is refreshed on each change, also when a failed processing puts the old
    // class back; only KlasChange is held off by FChangingKlas.
    LEKlas->OnChange = [this] {
        TDataSet* klassen = Klassen();
        LKlasOmschrijving->setText(LEKlas->GetLookupID() == -1 || !klassen || !klassen->Active()
                                       ? QString()
                                       : klassen->Lookup(S("KL_ID"), LEKlas->GetLookupID(), S("KL_OMSCHRIJVING"))
                                             .toString());
        if (!FChangingKlas)
            RunUserAction([this] { KlasChange(); });
    };
    LKlasOmschrijving = new QLabel(this);
    LKlasOmschrijving->setObjectName(S("LKlasOmschrijving"));
    auto* klasLabel = new QLabel(S("&Klas"), this);
    klasLabel->setBuddy(LEKlas->Editor());
    EDDatum = new TQumoDBDateEdit(this);
    EDDatum->setObjectName(S("EDDatum"));
    // editingFinished comes with Enter and also when the focus leaves, often with the date
    // unchanged; DatumChange returns at once in that case.
    connect(EDDatum, &QLineEdit::editingFinished, this, Guarded([this] { DatumChange(); }));
    auto* datumLabel = new QLabel(S("&Datum"), this);
    datumLabel->setBuddy(EDDatum);
    BVoorbereiden = new QPushButton(S(cVoorbereiden), this);
    BVoorbereiden->setObjectName(S("BVoorbereiden"));
    connect(BVoorbereiden, &QPushButton::clicked, this, Guarded([this] { VoorbereidenOfVerwerken(); }));
    BLeegmaken = new QPushButton(S("&Leegmaken"), this);
    BLeegmaken->setObjectName(S("BLeegmaken"));
    connect(BLeegmaken, &QPushButton::clicked, this, Guarded([this] { Leegmaken(); }));

    const auto actie = [this](const char* name, const char* tekst, const char* sneltoets, const char* hint,
                              std::function<void()> handler) {
        auto* action = Named<QAction>(S(name), S(tekst), this);
        action->setShortcut(QKeySequence(S(sneltoets)));
        // The shortcut works only while the focus is in this form or one of its children, which
        // also requires the addAction on the form below.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        action->setToolTip(S(hint));
        action->setStatusTip(S(hint));
        connect(action, &QAction::triggered, this, Guarded(std::move(handler)));
        addAction(action);
        return action;
    };
    AVorigeDag = actie("AVorigeDag", "Vorige dag", "Ctrl+Alt+P", "Verwerken en vorige dag ophalen",
                       [this] { VorigeDag(); });
    AVolgendeDag = actie("AVolgendeDag", "Volgende dag", "Ctrl+Alt+N", "Verwerken en volgende dag ophalen",
                         [this] { VolgendeDag(); });
    AVorigeKlas = actie("AVorigeKlas", "Vorige klas", "Ctrl+Shift+P", "Verwerken en vorige klas ophalen",
                        [this] { VorigeKlas(); });
    AVolgendeKlas = actie("AVolgendeKlas", "Volgende klas", "Ctrl+Shift+N", "Verwerken en volgende klas ophalen",
                          [this] { VolgendeKlas(); });
    const auto knop = [this](QAction* action, Qt::ArrowType pijl) {
        // The button is named after its action with the first letter replaced: "AVorigeDag" gives
        // "BVorigeDag". As default action it also passes on its enabled state, so UpdateActions
        // needs to set the actions only.
        auto* button = Named<QToolButton>(S("B") + action->objectName().mid(1), this);
        button->setDefaultAction(action);
        button->setArrowType(pijl);
        button->setAutoRaise(true);
        return button;
    };

    auto* top = new QHBoxLayout;
    top->addWidget(klasLabel);
    top->addWidget(LEKlas);
    top->addWidget(LKlasOmschrijving, 1);
    top->addWidget(datumLabel);
    top->addWidget(EDDatum);
    top->addWidget(BVoorbereiden);
    top->addWidget(BLeegmaken);
    top->addWidget(knop(AVorigeDag, Qt::LeftArrow));
    top->addWidget(knop(AVolgendeDag, Qt::RightArrow));
    top->addWidget(knop(AVorigeKlas, Qt::UpArrow));
    top->addWidget(knop(AVolgendeKlas, Qt::DownArrow));

    // --- grid
    GIngave = new TQumoDBgrid(this);
    GIngave->setObjectName(S("GIngave"));
    FRijen->ZetGrid(*GIngave, DSIngave);
    const QColor grijs(Qt::lightGray);
    GIngave->SetColumnColor(S("VerlofVM"), grijs);
    GIngave->SetColumnColor(S("VerlofNM"), grijs);
    GIngave->SetFrozenColumns(3);
    GIngave->OnDblClick = [this] { OpenDefaultFormLink(); };

    LSneltoetsen = new QLabel(
        S("Volgende klas: ctrl-shift-N   Vorige klas: ctrl-shift-P     \r\nVolgende dag: ctrl-alt-N   Vorige dag: "
          "ctrl-alt-P"),
        this);
    LSneltoetsen->setObjectName(S("LSneltoetsen"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(GIngave, 1);
    layout->addWidget(LSneltoetsen);
    resize(900, 600);
    // Must come after the buttons and actions are made, as it uses them all.
    UpdateActions();
}

TKlasAfwezigheidsIngaveForm::~TKlasAfwezigheidsIngaveForm() = default;

TSettingsFrameClass TKlasAfwezigheidsIngaveForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TAfwIngaveSettingsFrame>(S("TAfwIngaveSettingsFrame"));
}

void TKlasAfwezigheidsIngaveForm::InitDataModule()
{
    UpdateActions();
}

// Either source may be absent from the chain. Without IS_ID, InstellingID gives -1; without KL_ID,
// the look-up gets no list. The list is the browse's own data set and not a copy, so stepping
// through the classes here also moves the row in the browse.
void TKlasAfwezigheidsIngaveForm::DoSetMasterBrowser(TDataSource* master)
{
    // The class list of the browse is the look-up's list; the institution
    // comes from the chain.
    FISDS = FindDataSourceWithField(master, S("IS_ID"));
    TDataSource* klassen = FindDataSourceWithField(master, S("KL_ID"));
    LEKlas->SetLookupDataSet(klassen ? klassen->DataSet() : nullptr, S("KL_ID"), S("KL_CODE"));
    TQumoDBForm::DoSetMasterBrowser(master);
    UpdateActions();
}

TDataSet* TKlasAfwezigheidsIngaveForm::Klassen() const
{
    return LEKlas->LookupDataSet();
}

int TKlasAfwezigheidsIngaveForm::InstellingID() const
{
    TDataSet* is = FISDS ? FISDS->DataSet() : nullptr;
    return is && is->Active() && !is->IsEmpty() ? is->FieldByName(S("IS_ID"))->AsInteger() : -1;
}

// Takes the class and date as they are now. Voorbereiden keeps the result in FPreparedData, and
// executing and cleaning use that copy, so they address the job as it was prepared.
QVariant TKlasAfwezigheidsIngaveForm::JobData() const
{
    return CreateJobData({FKlasID, Sysutils::QDateToDateTime(FAfwDatum), 0});
}

// There is no separate flag: opening CDSIngave in Voorbereiden starts the prepared state and
// closing it in SluitJob ends it. Opening or closing it elsewhere would change what the buttons
// and CloseQuery do.
bool TKlasAfwezigheidsIngaveForm::Prepared() const
{
    return CDSIngave->Active();
}

bool TKlasAfwezigheidsIngaveForm::KanVoorbereiden() const
{
    if (FKlasID == -1 || !FAfwDatum.isValid())
        return false;
    // The date must lie in the school year of the work date from the preferences, first and last
    // day included; that need not be the school year of today.
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    return FAfwDatum >= Dbchecks::GetSchooljaarStartFrom(werkdatum)
        && FAfwDatum <= Dbchecks::GetSchooljaarEndFrom(werkdatum);
}

void TKlasAfwezigheidsIngaveForm::UpdateActions()
{
    const bool prepared = Prepared();
    BVoorbereiden->setText(S(prepared ? cVerwerken : cVoorbereiden));
    // With rows prepared the button processes, which must stay possible whatever the class and
    // date are; only preparing depends on KanVoorbereiden.
    BVoorbereiden->setEnabled(prepared || KanVoorbereiden());
    BLeegmaken->setEnabled(prepared);
    // Dates up to and including 1 January 1900 count as not filled in, so there is no day to step
    // from.
    const bool datum = FAfwDatum.isValid() && FAfwDatum > QDate(1900, 1, 1);
    AVorigeDag->setEnabled(datum);
    AVolgendeDag->setEnabled(datum);
    TDataSet* klassen = Klassen();
    const bool lijst = klassen && klassen->Active() && !klassen->IsEmpty();
    AVorigeKlas->setEnabled(lijst);
    AVolgendeKlas->setEnabled(lijst);
}

// --- preparing

void TKlasAfwezigheidsIngaveForm::VoorbereidenOfVerwerken()
{
    if (Prepared())
        Verwerken();
    else
        Voorbereiden();
}

void TKlasAfwezigheidsIngaveForm::Voorbereiden()
{
    if (Prepared() || !KanVoorbereiden())
        return;
    const int isID = InstellingID();
    // The check comes before a job id is taken or a job prepared, so a class without calendar rows
    // is refused with nothing left to clean. The data set is closed again before the error is
    // raised.
    CDSCheckKalender->Close();
    CDSCheckKalender->ParamByName(S("WERKDATUM"))->SetValue(FAfwDatum);
    CDSCheckKalender->ParamByName(S("IS_ID"))->SetValue(isID);
    CDSCheckKalender->ParamByName(S("KL_ID"))->SetValue(FKlasID);
    CDSCheckKalender->Open();
    const bool geenKalender = CDSCheckKalender->IsEmpty();
    CDSCheckKalender->Close();
    if (geenKalender)
        Qumoutils::RaiseClientError(S(Afwingaverijen::cGeenKlaskalender));

    // One job id serves the whole life of the form: it is fetched at the first preparation, and
    // SluitJob leaves it in place for the next one.
    if (FJobID == -1)
        FJobID = GetJobID();
    const QVariant data = JobData();
    PrepareJob(cJobIngave, FJobID, data);
    FPreparedData = data;
    FExecutePending = false;

    // The codes of the institution, then the calendar of the date.
    if (isID != FLastISID || !CDSCodes->Active()) {
        // The codes are read again only for another institution or when they are closed. This has
        // to precede ReadKalenderCodes, since opening CDSKalenderCodes fills the list of the range
        // manager used there.
        Afwingaverijen::OpenCodes(*CDSCodes, isID, false);
        Afwingaverijen::OpenCodes(*CDSKalenderCodes, isID, true);
        FLastISID = isID;
    }
    ReadKalenderCodes();

    CDSIngave->ParamByName(S("JOBID"))->SetValue(FJobID);
    CDSIngave->Open();
    // The first row's filter is set explicitly here; with no rows, the general filter for value 0
    // applies.
    SetCodeFilter();
    // The halves first: the band sets the grid's own order and widths.
    ShowHalfColumns();
    ShowBandColumns();
    UpdateActions();
    if (GIngave->isVisible() && GIngave->isEnabled())
        GIngave->setFocus();
}

void TKlasAfwezigheidsIngaveForm::ReadKalenderCodes()
{
    FLastKalenderKlasID = FKlasID;
    Afwingaverijen::LeesKalenderDag(*CDSKalDetails, *FRangeManager, FKlasID, FAfwDatum, false, FKalenderVM,
                                    FKalenderNM);
}

void TKlasAfwezigheidsIngaveForm::ShowHalfColumns()
{
    using Afwingaverijen::TAfwIngaveRijen;
    // The calendar code of a half day decides both flags at once: an empty FKalenderVM passes true
    // and false, a filled one false and true. The afternoon goes the same way, independent of the
    // morning.
    TAfwIngaveRijen::ToonHalf(*GIngave, true, FKalenderVM.isEmpty(), !FKalenderVM.isEmpty());
    TAfwIngaveRijen::ToonHalf(*GIngave, false, FKalenderNM.isEmpty(), !FKalenderNM.isEmpty());
}

void TKlasAfwezigheidsIngaveForm::ShowBandColumns()
{
    FRijen->ToonBandKolommen(*GIngave, FKleuter);
}

// --- the main structures and the code filter

void TKlasAfwezigheidsIngaveForm::ReadHoofdstructuren()
{
    // Reads once per class. The flags are cleared before reading, so that class -1 does not keep
    // those of the previous class.
    if (FKlasID == FLastHsKlasID)
        return;
    FLastHsKlasID = FKlasID;
    FMCodeAvailable = false;
    FHCodeAvailable = false;
    FKleuter = false;
    if (FKlasID != -1) {
        const auto hs = Afwingaverijen::LeesHoofdstructuren(*CDSHoofdstructuren, FKlasID);
        FMCodeAvailable = hs.MCode;
        FHCodeAvailable = hs.HCode;
        FKleuter = hs.Kleuter;
    }
    // FKleuter may have changed, and the band columns depend on it.
    ShowBandColumns();
}

// The value is a set of bits and the tests run in order: 65540 (0x10000 + 4) has both bits and
// gets the first filter. FMCodeAvailable and FHCodeAvailable count only when neither bit is set;
// with just the first of them true, the list ends in "'X', 'M') AND AC_CODE <> 'A'". Code 'A' is
// thus offered only under the first filter.
QString TKlasAfwezigheidsIngaveForm::CodeFilter(int leerplichtig) const
{
    if (leerplichtig & cNietLeerplichtig)
        return S("AC_DISCIMUS IN (' ', 'A', 'N', 'X') AND AC_CODE <> '#'");
    if (leerplichtig & cDeeltijdsLeerplichtig)
        return S("AC_DISCIMUS IN (' ', 'B', 'P', 'N', 'X','-') AND NOT (AC_CODE IN ('A', '#'))");
    QString filter = S("AC_DISCIMUS IN (' ', '-', 'R', 'B', 'Z', 'P', 'N', 'X'");
    if (FMCodeAvailable)
        filter += S(", 'M'");
    if (FHCodeAvailable)
        filter += S(", 'H'");
    return filter + S(") AND AC_CODE <> 'A'");
}

void TKlasAfwezigheidsIngaveForm::SetCodeFilter()
{
    if (!CDSCodes->Active())
        return;
    // Without a current row the value is 0, which selects the general filter of CodeFilter.
    const int leerplichtig = CDSIngave->Active() && !CDSIngave->IsEmpty()
                                 ? CDSIngave->FieldByName(S("J_INTEGER13"))->AsInteger()
                                 : 0;
    CDSCodes->SetFilter(CodeFilter(leerplichtig));
    CDSCodes->SetFiltered(true);
}

// --- processing

void TKlasAfwezigheidsIngaveForm::Verwerk()
{
    if (!Prepared())
        return;
    // The flag is only ever raised here, not lowered: when ExecuteJob throws, it stays true, and
    // the next attempt executes the rows already sent even if there is nothing new to send.
    if (FRijen->StuurWijzigingen())
        FExecutePending = true;
    // Rows sent before a failed execution are written now.
    if (FExecutePending) {
        ExecuteJob(cJobIngave, FJobID, FPreparedData);
        FExecutePending = false;
    }
    // Reached also when nothing was changed, so processing always ends the job. An exception above
    // skips it, and the rows then stay open for another attempt.
    SluitJob();
}

void TKlasAfwezigheidsIngaveForm::SluitJob()
{
    // Cleaning comes first: if it throws, CDSIngave is still open and the screen still counts as
    // prepared, so the user can try again. CancelUpdates then drops the changes not sent before
    // the rows are closed.
    CleanJob(cJobIngave, FJobID, FPreparedData);
    CDSIngave->CancelUpdates();
    CDSIngave->Close();
    FExecutePending = false;
    UpdateActions();
}

// Processes and prepares again in one go. With FVolgendeKlas it first moves to the next class of
// the list; otherwise the same class and date are fetched anew.
void TKlasAfwezigheidsIngaveForm::Verwerken()
{
    Verwerk();
    if (FVolgendeKlas) {
        TDataSet* klassen = Klassen();
        // The list is shared with the browse, whose row may be elsewhere, so the current class is
        // looked up before stepping on.
        if (!klassen || !klassen->Active() || !klassen->Locate(S("KL_ID"), QVariant(FKlasID)))
            Qumoutils::RaiseClientError(S("Kon de huidige klas niet terugvinden in de lijst."));
        klassen->Next();
        // After the last class Next sets Eof; the look-up then keeps its class, and that class is
        // prepared again below.
        if (!klassen->Eof()) {
            const int volgende = klassen->FieldByName(S("KL_ID"))->AsInteger();
            // This change leads to KlasChange, which finds nothing prepared after Verwerk and
            // therefore only takes over the class; the preparing is left to the last line.
            LEKlas->SetLookupID(volgende);
        }
    }
    Voorbereiden();
}

// Gives up the entries: nothing is sent or executed. A row still being edited is cancelled first,
// then SluitJob drops the other changes and cleans the job.
void TKlasAfwezigheidsIngaveForm::Leegmaken()
{
    if (!Prepared())
        return;
    if (CDSIngave->State() == dsEdit || CDSIngave->State() == dsInsert)
        CDSIngave->Cancel();
    SluitJob();
    LEKlas->Editor()->setFocus();
}

TCloseQueryResult TKlasAfwezigheidsIngaveForm::CloseQuery()
{
    // Prepared rows answer cqSave even when none was changed, because SaveChanges also has to end
    // the job.
    return Prepared() ? TCloseQueryResult::cqSave : TCloseQueryResult::cqDiscard;
}

void TKlasAfwezigheidsIngaveForm::SaveChanges()
{
    Verwerk();
}

void TKlasAfwezigheidsIngaveForm::DiscardChanges()
{
    // Nothing prepared: the job is cleaned with the screen's jobs.
}

// --- class and date

bool TKlasAfwezigheidsIngaveForm::VerwerkVoorWissel(const std::function<void()>& terug)
{
    // The result tells the caller whether rows were prepared and so whether to prepare again after
    // the change. False means there was nothing to process.
    if (!Prepared())
        return false;
    try {
        Verwerk();
    } catch (...) {
        // The caller has not yet taken over its new value, so the editor is put back to what
        // FKlasID or FAfwDatum still holds; the exception then goes on to be reported.
        terug();
        throw;
    }
    return true;
}

void TKlasAfwezigheidsIngaveForm::KlasChange()
{
    const int klas = int(LEKlas->GetLookupID());
    if (klas == FKlasID)
        return;
    const bool prepared = VerwerkVoorWissel([this] {
        // The entries stay with their class.
        QScopedValueRollback guard(FChangingKlas, true);
        // Setting the id back passes through OnChange again; the guard lets it refresh the
        // description without starting another KlasChange inside this one.
        LEKlas->SetLookupID(FKlasID);
    });
    // Assigned only after processing has succeeded, and before the calls below, which read the new
    // class from FKlasID.
    FKlasID = klas;
    ReadHoofdstructuren();
    UpdateActions();
    // Prepares only if the previous class was prepared, so a user who is still choosing gets no
    // rows. If preparing is refused, the new class stays chosen, unprepared.
    if (prepared && FKlasID != -1)
        Voorbereiden();
}

void TKlasAfwezigheidsIngaveForm::DatumChange()
{
    const QDate datum = EDDatum->Date();
    if (datum == FAfwDatum)
        return;
    const bool prepared = VerwerkVoorWissel([this] { EDDatum->SetDate(FAfwDatum); });
    // From here on the new date counts. If it falls outside the school year, Voorbereiden returns
    // without doing anything and the screen stays unprepared.
    FAfwDatum = datum;
    if (prepared) {
        CleanJob(cJobIngave, FJobID, FPreparedData);
        Voorbereiden();
    }
    UpdateActions();
}

void TKlasAfwezigheidsIngaveForm::SetAfwDatum(const QDate& date)
{
    EDDatum->SetDate(date);
    // Setting the date from code does not raise editingFinished, so the change is handled
    // explicitly.
    DatumChange();
}

void TKlasAfwezigheidsIngaveForm::VorigeDag()
{
    // Steps one calendar day and skips none: from Monday 2 November 2026 it goes to Sunday 1
    // November. VolgendeDag does the same forwards.
    if (FAfwDatum.isValid())
        SetAfwDatum(FAfwDatum.addDays(-1));
}

void TKlasAfwezigheidsIngaveForm::VolgendeDag()
{
    if (FAfwDatum.isValid())
        SetAfwDatum(FAfwDatum.addDays(1));
}

void TKlasAfwezigheidsIngaveForm::MoveKlas(int step)
{
    TDataSet* klassen = Klassen();
    if (!klassen || !klassen->Active() || klassen->IsEmpty())
        return;
    // Steps from the class of this screen rather than from the row the browse stands on; without a
    // class, the browse's row is the starting point.
    if (FKlasID != -1)
        klassen->Locate(S("KL_ID"), QVariant(FKlasID));
    if (step < 0)
        klassen->Prior();
    else
        klassen->Next();
    // At either end of the list the row does not move, so the id stays the same and KlasChange
    // returns without processing. Otherwise the change of the look-up does the rest, as if the
    // user had chosen the class.
    LEKlas->SetLookupID(klassen->FieldByName(S("KL_ID"))->AsInteger());
}

void TKlasAfwezigheidsIngaveForm::VorigeKlas()
{
    MoveKlas(-1);
}

void TKlasAfwezigheidsIngaveForm::VolgendeKlas()
{
    MoveKlas(1);
}

// --- TAfwIngaveSettingsFrame

TAfwIngaveSettingsFrame::TAfwIngaveSettingsFrame(QWidget* parent)
    : TFormSettingsFrame(parent)
{
    CBVerwerk = new QCheckBox(S("&Verwerken bij verlaten laatste leerling met <Enter>"), this);
    CBVerwerk->setObjectName(S("CBVerwerk"));
    CBVolgendeKlas = new QCheckBox(S("Naar volgende &klas na verwerken"), this);
    CBVolgendeKlas->setObjectName(S("CBVolgendeKlas"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CBVerwerk);
    layout->addWidget(CBVolgendeKlas);
    layout->addStretch(1);
}

TAfwIngaveSettingsFrame::~TAfwIngaveSettingsFrame() = default;

QString TAfwIngaveSettingsFrame::GetTabCaption()
{
    return S("Verwerking voorkeuren");
}

void TAfwIngaveSettingsFrame::Load()
{
    // The form holds the preferences and the frame only shows them; without a form of this class
    // Load and Save do nothing.
    if (auto* form = FormAs<TKlasAfwezigheidsIngaveForm>()) {
        CBVerwerk->setChecked(form->VerwerkenBijVerlaten());
        CBVolgendeKlas->setChecked(form->VolgendeKlasNaVerwerken());
    }
}

bool TAfwIngaveSettingsFrame::Modified()
{
    // Compares with the form's present values, not with those at loading, so after Save the frame
    // no longer counts as modified. Without a form there is nothing to save, hence false.
    auto* form = FormAs<TKlasAfwezigheidsIngaveForm>();
    return form
        && (CBVerwerk->isChecked() != form->VerwerkenBijVerlaten()
            || CBVolgendeKlas->isChecked() != form->VolgendeKlasNaVerwerken());
}

void TAfwIngaveSettingsFrame::Save()
{
    if (auto* form = FormAs<TKlasAfwezigheidsIngaveForm>()) {
        form->SetVerwerkenBijVerlaten(CBVerwerk->isChecked());
        form->SetVolgendeKlasNaVerwerken(CBVolgendeKlas->isChecked());
    }
}
