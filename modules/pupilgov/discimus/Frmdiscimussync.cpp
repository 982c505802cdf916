/*
 * Forms that fetch a school's or boarding school's Discimus calls for one school year and send the
 * ticked pupils again. The base form holds the institution, the year, a job id and one client data
 * set per kind of rows, while its two derived forms supply the choice of control through Soort.
 * Ophalen prepares a job and opens the set that fits the chosen kind, OpnieuwVersturen saves the
 * ticks and executes the same job, and Leegmaken closes the sets and cleans the job. FActief is
 * the set on screen, and one data source, FDSActief, is pointed at it so that the grid and form
 * links follow. A change of institution or year, and closing the form, pass through Leegmaken
 * first.
 */
#include "discimus/Frmdiscimussync.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "discimus/Discimusinstelling.h"
#include "discimus/Discimusschooljaren.h"
#include "Dlgdepartementcalls.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Admtypescodes.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Preparing, executing and cleaning must all use this one job number, together with FJobID.
constexpr int cJobSync = 311;
constexpr auto cSyncProvider = "DSPDiscimusSync";
// These are values of TDiscimusControle as int, the same numbers Soort returns and RijSetVan
// switches on. Renumbering the enumeration means changing all three places.
constexpr int cAfwezigheden = 4;
constexpr int cAanwezigheden = 5;

using Frmdiscimussync::TRijSet;

QString Tekst(TDiscimusControle c)
{
    // The description table is indexed by the enumeration value, so its order has to match the
    // enumeration.
    return Admtypes::cDiscimusControleDesc[static_cast<int>(c)].toString();
}

} // namespace

namespace Frmdiscimussync {

// Several kinds share a row set: 4 and 5 both give the absences, 6 and 7 both give the support
// set. Kinds not listed, including the -1 of no choice, fall to the enrolments. Code that must
// tell 6 from 7 therefore has to ask Soort, as Historiek does.
TRijSet RijSetVan(int soort)
{
    switch (soort) {
    case 3:
        return TRijSet::rsKenmerken;
    case 4:
    case 5:
        return TRijSet::rsAfwezigheden;
    case 6:
    case 7:
        return TRijSet::rsOndersteuning;
    case 9:
        return TRijSet::rsWeigeringen;
    default:
        return TRijSet::rsInschrijvingen;
    }
}

// The position in this list is the period number that goes into the job: 0 is the full school
// year, 1 is September and 10 is June. Inserting or reordering entries changes what is sent and
// breaks the test on 0 in Controleer.
QStringList Periodes()
{
    return {S("volledig schooljaar"), S("september"), S("oktober"), S("november"), S("december"), S("januari"),
            S("februari"), S("maart"), S("april"), S("mei"), S("juni")};
}

// Returns the message to show, or an empty string when fetching may go ahead. Kinds other than 4
// and 5 pass without a look at the period. For kind 4, period -1 is refused, period 0 passes only
// while just the errors are asked for, and period 1 passes either way.
QString Controleer(int soort, int schooljaar, int periode, bool enkelFouten)
{
    // A year of 2018 still passes for kind 5 and 2019 is the first one refused. This test comes
    // first, so that message wins over a missing period.
    if (soort == cAanwezigheden && schooljaar > 2018)
        return S("Vanaf schooljaar 2019-2020 worden enkel afwezigheden gesynchroniseerd.");
    const bool aanAfwezig = soort == cAfwezigheden || soort == cAanwezigheden;
    if (aanAfwezig && periode < 0)
        return S("Periode is verplicht bij aan en afwezigheden");
    if (aanAfwezig && !enkelFouten && periode == 0)
        return S("Indien toon enkel fouten uitgevinkt is moet een maand gekozen worden.");
    return QString();
}

// A begin date in 2023 gives "2023-2024"; only the year of the date counts. An invalid date has
// year 0 in Qt and would give "0-1".
QString SchooljaarTekst(const QDate& begin)
{
    return QString::number(begin.year()) + S("-") + QString::number(begin.year() + 1);
}

} // namespace Frmdiscimussync

// Builds everything the two forms share and leaves an empty panel, FPNKeuze, for the derived
// constructor to fill. Virtual calls made here do not reach the derived class yet, so nothing in
// this constructor may depend on its choice of control.
TDiscimusSyncBaseForm::TDiscimusSyncBaseForm(QWidget* parent, bool internaat)
    : TQumoDBForm(parent)
    , FInternaat(internaat)
{
    SetDefaultBrowserForm(S("TInstellingenDepartementForm"));
    SetDefaultBrowserFilters({internaat ? S("OnlyInternaat") : S("HideInternaat")});
    FCDSInstellingen = CreateClientDataSet(S("DSPSelectInstellingSchool"), S("CDSInstellingen"));
    FCDSSchooljaren = CreateClientDataSet(S("DSPSelectSJ"), S("CDSSchooljaren"));
    // A boarding school gets the enrolment set only, so RijSet returns null there for the other
    // kinds. The enrolments are made first in both cases because the first set is the starting
    // value of FActief and the fallback in Ophalen.
    if (internaat) {
        MaakRijSet("CDSInschrijvingen", TRijSet::rsInschrijvingen);
    } else {
        MaakRijSet("CDSInschrijvingen", TRijSet::rsInschrijvingen);
        MaakRijSet("CDSAfwezigheden", TRijSet::rsAfwezigheden);
        MaakRijSet("CDSKenmerken", TRijSet::rsKenmerken);
        MaakRijSet("CDSOndersteuning", TRijSet::rsOndersteuning);
        MaakRijSet("CDSWeigeringen", TRijSet::rsWeigeringen);
    }
    FActief = FRijSets.first().second;
    // The grid and the form links are tied to this data source and not to a set. Ophalen only has
    // to change its data set to move them all to another kind of rows.
    FDSActief = CreateDataSource(FActief);
    SetMainDataSource(FDSActief);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QFormLayout();
    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), this);
    FLEInstelling->SetLookupDataSet(FCDSInstellingen, S("SC_ID"), S("IS_CODE"));
    FLEInstelling->OnChange = [this] { KiesInstelling(); };
    top->addRow(S("Instelling:"), FLEInstelling);
    FCBSchooljaar = Named<QComboBox>(S("CBSchooljaar"), this);
    top->addRow(S("Schooljaar:"), FCBSchooljaar);
    layout->addLayout(top);

    FPNSelectie = Named<QWidget>(S("PNSelectie"), this);
    auto* selectie = new QVBoxLayout(FPNSelectie);
    selectie->setContentsMargins(0, 0, 0, 0);
    FPNKeuze = new QWidget(FPNSelectie);
    selectie->addWidget(FPNKeuze);
    FCBEnkelFouten = Named<QCheckBox>(S("CBEnkelFouten"), S("Toon enkel fouten"), FPNSelectie);
    // Ticked before the toggled signal is connected below, so this does not run UpdateKnoppen
    // while buttons are still missing.
    FCBEnkelFouten->setChecked(true);
    selectie->addWidget(FCBEnkelFouten);
    layout->addWidget(FPNSelectie);

    auto* knoppen = new QHBoxLayout();
    FBOphalen = Basescreens::AddButton(this, knoppen, S("&Ophalen"), S("BOphalen"));
    FBOpnieuw = Basescreens::AddButton(this, knoppen, S("Opnieuw ver&sturen"), S("BOpnieuwVersturen"));
    FBAlles = Basescreens::AddButton(this, knoppen, S("Selecteer alles"), S("BSelecteerAlles"));
    FBNiets = Basescreens::AddButton(this, knoppen, S("Selecteer niets"), S("BSelecteerNiets"));
    FBLeegmaken = Basescreens::AddButton(this, knoppen, S("&Leegmaken"), S("BLeegmaken"));
    FBVerberg = Basescreens::AddButton(this, knoppen, S("Verberg Selectie"), S("BVerbergSelectie"));
    knoppen->addStretch(1);
    layout->addLayout(knoppen);

    FGrid = Named<TQumoDBgrid>(S("GRSync"), this);
    FGrid->SetDataSource(FDSActief);
    FGrid->SetCheckField(S("J_BOOLEAN4"));
    // Records that are not reported are drawn in red.
    FGrid->SetOnGetRowColor([](const TGridRow& row) {
        return row.Value(S("J_BOOLEAN5")).toString() == Qumoutils::Boolchars(false) ? QColor(Qt::red) : QColor();
    });
    FGrid->OnDblClick = Guarded([this] { ToonHistoriek(); });
    layout->addWidget(FGrid, 1);
    FMMemo = Named<QPlainTextEdit>(S("MMemo"), this);
    FMMemo->setReadOnly(true);
    FMMemo->setMaximumHeight(120);
    layout->addWidget(FMMemo);

    connect(FBOphalen, &QPushButton::clicked, this, Guarded([this] {
                // The button has two roles: with rows on screen it clears, otherwise it fetches.
                // Ophalen and Leegmaken change its caption to match, so this condition and the one
                // in Ophalen that sets the caption belong together.
                if (FActief->Active() && !FActief->IsEmpty())
                    Leegmaken();
                else
                    Ophalen();
            }));
    connect(FBOpnieuw, &QPushButton::clicked, this, Guarded([this] { OpnieuwVersturen(); }));
    connect(FBAlles, &QPushButton::clicked, this, Guarded([this] { Selecteer(true); }));
    connect(FBNiets, &QPushButton::clicked, this, Guarded([this] { Selecteer(false); }));
    connect(FBLeegmaken, &QPushButton::clicked, this, Guarded([this] { Leegmaken(); }));
    connect(FBVerberg, &QPushButton::clicked, this, Guarded([this] {
                FPNSelectie->setVisible(!FPNSelectie->isVisible());
                FBVerberg->setText(FPNSelectie->isVisible() ? S("Verberg Selectie") : S("Toon Selectie"));
            }));
    connect(FCBSchooljaar, &QComboBox::currentIndexChanged, this, Guarded([this] { KiesSchooljaar(); }));
    // MagAllesSelecteren can depend on this tick, so the buttons are worked out again.
    connect(FCBEnkelFouten, &QCheckBox::toggled, this, [this] { UpdateKnoppen(); });

    const QList<std::pair<const char*, const char*>> links = {
        {"Leerling fiche", "TLeerlingFicheForm"},     {"Leerling adres", "TLeerlingAdresForm"},
        {"Inuit", "TInUitschrijvingForm"},            {"Loopbaan", "TLoopbaanForm"},
        {"Leerlingkenmerken", "TLeerlingKenmerkForm"}, {"Ondersteuning", "TLeerlingOndersteuningForm"},
        {"Tuchtmeldingen", "TLLDiscimusTuchtmeldingForm"}, {"Afwezigheden", "TLeerlingAfwezigForm"}};
    for (const auto& [name, form] : links) {
        // The name serves as the key by which the link is found again on the next line, so each
        // name in the list has to be unique.
        AddFormLink(S(name), S(name), S(form));
        FindFormLink(S(name))->MasterSource = FDSActief;
    }
    UpdateKnoppen();
}

// Creates a row set on the shared provider and registers it under its kind. The hooks capture that
// kind, because the sets use the same general J_ columns and only the kind tells what a column
// means.
TQumoClientDataSet* TDiscimusSyncBaseForm::MaakRijSet(const char* name, TRijSet set)
{
    TQumoClientDataSet* ds = CreateClientDataSet(S(cSyncProvider), S(name));
    ds->SetCheckField(S("J_BOOLEAN4"));
    ds->AfterOpen = [this, set](TDataSet& d) { ZetVelden(static_cast<TQumoClientDataSet*>(&d), set); };
    ds->AfterScroll = [this, set](TDataSet& d) {
        // Only enrolments and absences show their memo; for the other kinds the box stays as
        // Leegmaken left it, empty. An empty set has no current record to read, so it clears the
        // text.
        if (set == TRijSet::rsInschrijvingen || set == TRijSet::rsAfwezigheden)
            FMMemo->setPlainText(d.IsEmpty() ? QString() : d.FieldByName(S("J_MEMO"))->AsString());
    };
    FRijSets.append({set, ds});
    return ds;
}

// Null means that this form has no such set, which happens on the boarding school form. Callers
// either fall back or merely compare the result with FActief.
TQumoClientDataSet* TDiscimusSyncBaseForm::RijSet(TRijSet set) const
{
    for (const auto& [s, ds] : FRijSets)
        if (s == set)
            return ds;
    return nullptr;
}

// Runs after each opening of a set and gives its columns their captions, visibility and read-only
// state. The common captions come first so that a kind can override them: J_SHORTTEXT1 is "Klas"
// by default but "Reden (code)" for refusals.
void TDiscimusSyncBaseForm::ZetVelden(TQumoClientDataSet* ds, TRijSet set)
{
    ds->SetDisplayLabels({{"J_BOOLEAN4", "?"},
                          {"LL_NAAM", "Naam"},
                          {"LL_VOORNAAM", "Voornaam"},
                          {"J_TEXT3", "Stamboeknummer"},
                          {"J_SHORTTEXT1", "Klas"},
                          {"J_DATE5", FInternaat ? "Datum ondertekening" : "Datum aanmelding"},
                          {"J_DATE3", "Van"},
                          {"J_DATE4", "Tot"},
                          {"J_SHORTTEXT2", "Call status"},
                          {"J_SHORTTEXT3", "Call foutcode"},
                          {"J_TEXT8", "Status object"},
                          {"J_EXTRALONGTEXT1", "Foutboodschap"},
                          {"J_MEMO", "Memo"},
                          {"J_BOOLEAN5", "Melden"}});
    // The tick shows in the grid's check column.
    QStringList zichtbaar{S("LL_NAAM"), S("LL_VOORNAAM"), S("J_TEXT3"), S("J_SHORTTEXT1"),
                          S("J_DATE5"), S("J_DATE3"), S("J_DATE4"), S("J_SHORTTEXT2"), S("J_SHORTTEXT3"),
                          S("J_TEXT8"), S("J_EXTRALONGTEXT1"), S("J_BOOLEAN5")};
    switch (set) {
    case TRijSet::rsAfwezigheden:
        ds->SetDisplayLabels({{"J_DATE7", "Datum"}, {"J_SHORTTEXT5", "Dagdeel"}, {"J_SHORTTEXT4", "Code Discimus"}});
        zichtbaar << S("J_DATE7") << S("J_SHORTTEXT5") << S("J_SHORTTEXT4");
        break;
    case TRijSet::rsKenmerken:
        ds->SetDisplayLabels({{"J_DATE7", "Formulierdatum"}, {"J_INTEGER5", "LLK_ID"}});
        zichtbaar << S("J_DATE7") << S("J_INTEGER5");
        break;
    case TRijSet::rsOndersteuning:
        ds->SetDisplayLabels({{"J_DATE7", "Begindatum"}, {"J_INTEGER5", "DLO_ID"}});
        zichtbaar << S("J_DATE7") << S("J_INTEGER5");
        break;
    case TRijSet::rsWeigeringen:
        ds->SetDisplayLabels({{"J_DATE1", "Tijdstip weigering"},
                              {"J_SHORTTEXT1", "Reden (code)"},
                              {"J_TEXT1", "Reden"},
                              {"J_TEXT2", "Status object"}});
        // Assigned and not appended as in the other cases: refusals show their own selection of
        // columns, without the class, the register number or the period dates.
        zichtbaar = {S("LL_NAAM"), S("LL_VOORNAAM"), S("J_DATE1"), S("J_SHORTTEXT1"), S("J_TEXT1"),
                     S("J_TEXT2"), S("J_SHORTTEXT2"), S("J_SHORTTEXT3"), S("J_EXTRALONGTEXT1"), S("J_BOOLEAN5")};
        break;
    case TRijSet::rsInschrijvingen:
        break;
    }
    for (int i = 0; i < ds->FieldCount(); ++i) {
        TField* f = ds->Fields(i);
        f->SetVisible(zichtbaar.contains(f->FieldName()));
        // The tick is the only field a user may change; the rest is a report of what was fetched.
        f->SetReadOnly(f->FieldName() != S("J_BOOLEAN4"));
    }
}

void TDiscimusSyncBaseForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    Discimusinstelling::OpenInstellingen(*FCDSInstellingen);
    FCDSSchooljaren->Open();
    // Filling the combo box can fire currentIndexChanged, and KiesSchooljaar would then clear and
    // look up for an interim choice. The flag makes it return until the list is complete.
    FBezig = true;
    const int werkjaar =
        Discimusschooljaren::Vul(*FCDSSchooljaren, *FCBSchooljaar, Discimusschooljaren::TJaarWaarde::ID);
    FBezig = false;
    FCBSchooljaar->setCurrentIndex(werkjaar);
    // Called explicitly because setCurrentIndex gives no signal when the index is already the
    // wanted one, and the year's id and dates would then stay unset.
    KiesSchooljaar();
}

void TDiscimusSyncBaseForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!master)
        return;
    TDataSource* instelling = Discimusinstelling::VanBrowser(*this, master);
    Adminprefs::InitInstellingLookup(FLEInstelling, instelling);
}

void TDiscimusSyncBaseForm::KiesInstelling()
{
    const int sc = int(FLEInstelling->GetLookupID());
    // The lookup can report a change while the id stays the same. Without this test such an event
    // would throw away the rows on screen.
    if (sc == FSCID)
        return;
    Leegmaken();
    FSCID = sc;
    UpdateKnoppen();
}

// Clears the results of the previous year, then takes the id and the begin and end dates of the
// chosen one. Without a choice the id is -1, which keeps Ophalen from running.
void TDiscimusSyncBaseForm::KiesSchooljaar()
{
    if (FBezig)
        return;
    Leegmaken();
    FSJID = FCBSchooljaar->currentIndex() >= 0 ? FCBSchooljaar->currentData().toInt() : -1;
    // Reset first, so that a year that cannot be located leaves invalid dates instead of those of
    // the previous year.
    FBegin = QDate();
    FEinde = QDate();
    if (FSJID > 0 && FCDSSchooljaren->Active() && FCDSSchooljaren->LocateID(FSJID, S("SJ_ID"))) {
        FBegin = FCDSSchooljaren->FieldByName(S("SJ_GELDIGVAN"))->AsDate();
        FEinde = FCDSSchooljaren->FieldByName(S("SJ_GELDIGTOT"))->AsDate();
    }
    UpdateKnoppen();
}

// The parameters of the job, by position, used unchanged for both preparing and executing. For
// ordinary schools the period is the index in Periodes, or -1 without a choice; it keeps its value
// when its box is hidden for another control.
QVariantList TDiscimusSyncBaseForm::JobWaarden() const
{
    return {FSCID, 0, Soort(), FBegin, FEinde, FCBEnkelFouten->isChecked(), PeriodeIndex(), FSJID};
}

// Checks the choices, clears the former result, prepares the job on the server and opens the set
// that belongs to the chosen kind. If rows come back, the choices are locked until Leegmaken; if
// none do, they stay open for another attempt.
void TDiscimusSyncBaseForm::Ophalen()
{
    if (FSCID <= 0 || FSJID <= 0)
        return;
    // Raises an error when the choices do not fit. It stands before the clearing, so a refused
    // fetch leaves the job and the sets untouched.
    ControleerOphalen();
    TQumoClientDataSet* actief = RijSet(Frmdiscimussync::RijSetVan(Soort()));
    if (!actief)
        actief = FRijSets.first().second;
    // The job id is requested once and then reused for later fetches. Leegmaken cleans the rows of
    // the former fetch under that id, so old and new rows do not mix, and it must run before the
    // job is prepared again.
    if (FJobID > 0)
        Leegmaken();
    else
        FJobID = GetJobID();
    // Switched only after the clearing, and before the refresh, so that the grid and UpdateKnoppen
    // look at the set that is about to be opened.
    FActief = actief;
    FDSActief->SetDataSet(FActief);
    // The enrolment and absence views draw selected cells on silver.
    const bool zilver = FActief == RijSet(TRijSet::rsInschrijvingen) || FActief == RijSet(TRijSet::rsAfwezigheden);
    QPalette palet = FGrid->palette();
    palet.setColor(QPalette::Highlight,
                   zilver ? QColor(192, 192, 192) : QApplication::palette().color(QPalette::Highlight));
    palet.setColor(QPalette::HighlightedText,
                   zilver ? QColor(Qt::black) : QApplication::palette().color(QPalette::HighlightedText));
    FGrid->setPalette(palet);
    // The job has to be prepared first: the set is then opened by job id to read the rows.
    PrepareJob(cJobSync, FJobID, CreateJobData(JobWaarden()));
    FActief->RefreshParam(S("JOBID"), FJobID);
    if (!FActief->IsEmpty()) {
        FBOphalen->setText(S("&Leegmaken"));
        ZetKeuzeAan(false);
        FCBEnkelFouten->setEnabled(false);
        FLEInstelling->setEnabled(false);
        FCBSchooljaar->setEnabled(false);
    }
    UpdateKnoppen();
}

// Brings the form back to the state before a fetch: sets closed, memo empty, choices unlocked, job
// cleaned. FJobID itself is kept for the next fetch. It may be called when nothing is open, as the
// choice handlers do.
void TDiscimusSyncBaseForm::Leegmaken()
{
    // Goes through every set and not just FActief. An edit in progress is cancelled, so a tick
    // that was not posted is lost here.
    for (const auto& [set, ds] : FRijSets) {
        if (ds->Active()) {
            if (ds->State() == dsEdit || ds->State() == dsInsert)
                ds->Cancel();
            ds->Close();
        }
    }
    FMMemo->clear();
    FBOphalen->setText(S("&Ophalen"));
    ZetKeuzeAan(true);
    FCBEnkelFouten->setEnabled(true);
    FLEInstelling->setEnabled(true);
    FCBSchooljaar->setEnabled(true);
    if (FJobID > 0)
        CleanJob(cJobSync, FJobID, 0);
    UpdateKnoppen();
}

// Sends the ticked rows of the active set again and then clears the screen. The choices are locked
// while rows are shown, so JobWaarden gives the same values as at the fetch.
void TDiscimusSyncBaseForm::OpnieuwVersturen()
{
    if (!FActief->Active())
        return;
    // The job parameters hold no rows or ticks. The last tick must therefore be posted and the
    // changes applied before the job is executed, or the job would not know about them.
    if (FActief->State() == dsEdit || FActief->State() == dsInsert)
        FActief->Post();
    if (FActief->ChangeCount() > 0)
        FActief->ApplyUpdates(0);
    ExecuteJob(cJobSync, FJobID, CreateJobData(JobWaarden()));
    Qumodlg::ShowMessage(S("De gegevens van de aangevinkte leerlingen \r\nzullen opnieuw verstuurd worden naar Discimus"));
    Leegmaken();
}

void TDiscimusSyncBaseForm::Selecteer(bool aan)
{
    if (!FActief->Active() || FActief->IsEmpty())
        return;
    // Keeps the grid from redrawing for each row. The call has to be balanced on the error path
    // too, or the grid would stay frozen.
    FActief->DisableControls();
    try {
        FActief->SetSelectedField(S("J_BOOLEAN4"), aan);
    } catch (...) {
        FActief->EnableControls();
        throw;
    }
    FActief->EnableControls();
    if (FActief->ChangeCount() > 0)
        FActief->ApplyUpdates(0);
}

// Works out which history belongs to the current row: a header, a provider and its parameters as
// text, such as "LL_ID=12,SC_ID=3". The result stays empty without rows and for refusals, and
// ToonHistoriek takes an empty provider as nothing to show.
Frmdiscimussync::THistoriek TDiscimusSyncBaseForm::Historiek() const
{
    Frmdiscimussync::THistoriek h;
    if (!FActief->Active() || FActief->IsEmpty())
        return h;
    const auto veld = [this](const char* name) { return FActief->FieldByName(S(name))->AsString(); };
    const QString sc = QString::number(FSCID);
    if (FActief == RijSet(TRijSet::rsInschrijvingen)) {
        h = {Sysutils::Format(S("Discimus communicatie voor leerling %s %s"), {veld("LL_NAAM"), veld("LL_VOORNAAM")}),
             S("DSPDiscimusLL"), S("LL_ID=") + veld("LL_ID") + S(",SC_ID=") + sc};
    } else if (FActief == RijSet(TRijSet::rsAfwezigheden)) {
        h = {S("Overzicht discimus communicatie voor afwezigheid"), S("DSPAanwezigheidsDiscimusCalls"),
             S("LA_ID=") + veld("J_BIGINT1") + S(",SC_ID=") + sc};
    } else if (FActief == RijSet(TRijSet::rsKenmerken)) {
        h = {Sysutils::Format(S("Overzicht discimus communicatie over leerlingkenmerken voor %s %s"),
                              {veld("LL_NAAM"), veld("LL_VOORNAAM")}),
             S("DSPDiscimusLLKenmerk"), S("SC_ID=") + sc + S(",LL_ID=") + veld("LL_ID") + S(",LLK_ID=") + veld("J_INTEGER5")};
    } else if (FActief == RijSet(TRijSet::rsOndersteuning)) {
        // Kinds 6 and 7 share this row set, so only the chosen control tells disciplinary reports
        // from support. Both histories cover the pupil's whole school year and not the single row.
        const bool tucht = Soort() == 6;
        h = {Sysutils::Format(tucht ? S("Discimus communicatie voor tuchtmeldingen in %s")
                                    : S("Discimus communicatie voor ondersteuning in %s"),
                              {Frmdiscimussync::SchooljaarTekst(FBegin)}),
             tucht ? S("DSPDiscimusTucht") : S("DSPDiscimusLLOndersteuning"),
             S("SC_ID=") + sc + S(",LL_ID=") + veld("LL_ID") + S(",SJ_ID=") + QString::number(FSJID)};
    }
    return h;
}

void TDiscimusSyncBaseForm::ToonHistoriek()
{
    const Frmdiscimussync::THistoriek h = Historiek();
    if (h.Provider.isEmpty())
        return;
    // The pointer becomes null by itself if the dialog is destroyed while it is shown, so the
    // clean-up after ShowModal does not touch a deleted form.
    QPointer<TQumoForm> form = Mgrdock::NewQumoForm(this, TDepartementCallsDialog::StaticClassName());
    auto* dialog = dynamic_cast<TDepartementCallsDialog*>(form.data());
    if (!dialog)
        return;
    dialog->SetHeader(h.Header);
    try {
        dialog->InitData(DMQumo(), h.Provider, h.Params);
    } catch (...) {
        delete dialog;
        throw;
    }
    Qumodlg::CenterOnScreen(*dialog);
    dialog->ShowModal();
    if (form)
        form->deleteLater();
}

// Has to run after each change of the institution, the year, the control or the rows. Ophalen is
// also enabled when there are rows, because the button then clears them.
void TDiscimusSyncBaseForm::UpdateKnoppen()
{
    const bool rijen = FActief && FActief->Active() && !FActief->IsEmpty();
    FBOphalen->setEnabled(rijen || (FSCID > 0 && FSJID > 0));
    FBOpnieuw->setEnabled(rijen);
    FBNiets->setEnabled(rijen);
    FBLeegmaken->setEnabled(rijen);
    // The test on rows comes first and shields the virtual call: during the base constructor there
    // are no rows yet, so MagAllesSelecteren is not called before the derived form exists.
    FBAlles->setEnabled(rijen && MagAllesSelecteren());
}

bool TDiscimusSyncBaseForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    // Only after the base form agrees to close; a refused close keeps the rows on screen.
    Leegmaken();
    return true;
}

// --- the pupils of ordinary schools

TDiscimusSyncForm::TDiscimusSyncForm(QWidget* parent)
    : TDiscimusSyncBaseForm(parent, false)
{
    SetCaption(S("LL Discimus Synchronisatie"));
    auto* keuze = new QFormLayout(KeuzePaneel());
    keuze->setContentsMargins(0, 0, 0, 0);
    FCBControle = Named<QComboBox>(S("CBControle"), KeuzePaneel());
    // Only the controls for compulsory education are listed, so the position in the box can differ
    // from the control's number. The number is stored as item data, and that is what Soort
    // returns.
    for (int i = 0; i < 10; ++i) {
        const auto c = static_cast<TDiscimusControle>(i);
        if (Admtypes::cDiscimusControleLeerplicht.contains(c))
            FCBControle->addItem(Tekst(c), i);
    }
    FCBControle->setCurrentIndex(0);
    keuze->addRow(S("Controle:"), FCBControle);
    FCBPeriode = Named<QComboBox>(S("CBPeriode"), KeuzePaneel());
    FCBPeriode->addItems(Frmdiscimussync::Periodes());
    // No period is chosen at first, so Controleer can insist on one for kinds 4 and 5.
    FCBPeriode->setCurrentIndex(-1);
    keuze->addRow(S("Periode:"), FCBPeriode);
    FCBPeriode->setVisible(false);
    connect(FCBControle, &QComboBox::currentIndexChanged, this, [this] {
        FCBPeriode->setVisible(Soort() == cAfwezigheden || Soort() == cAanwezigheden);
        UpdateKnoppen();
    });
    UpdateKnoppen();
}

// The number of the chosen control, or -1 when the box does not exist yet or has no choice.
int TDiscimusSyncForm::Soort() const
{
    return FCBControle && FCBControle->currentIndex() >= 0 ? FCBControle->currentData().toInt() : -1;
}

int TDiscimusSyncForm::PeriodeIndex() const
{
    return FCBPeriode ? FCBPeriode->currentIndex() : -1;
}

void TDiscimusSyncForm::ControleerOphalen()
{
    int jaar = -1;
    // The box holds the id of the school year, while Controleer compares calendar years, hence the
    // conversion.
    if (CBSchooljaar()->currentIndex() >= 0)
        jaar = Dbchecks::GetSchooljaarFromID(CBSchooljaar()->currentData().toInt());
    const QString fout = Frmdiscimussync::Controleer(Soort(), jaar, PeriodeIndex(), CBEnkelFouten()->isChecked());
    if (!fout.isEmpty())
        Qumoutils::RaiseClientError(fout);
}

// The base class calls this through Leegmaken and Ophalen; the null tests let it run before the
// boxes have been made.
void TDiscimusSyncForm::ZetKeuzeAan(bool aan)
{
    if (FCBControle)
        FCBControle->setEnabled(aan);
    if (FCBPeriode)
        FCBPeriode->setEnabled(aan);
}

// Selecting everything is allowed for the first three entries of the box, or for any control while
// only errors are shown. The limit is a position in the filtered list, not a control number, so a
// change to that list shifts which controls qualify.
bool TDiscimusSyncForm::MagAllesSelecteren() const
{
    return (FCBControle && FCBControle->currentIndex() >= 0 && FCBControle->currentIndex() <= 2) ||
           CBEnkelFouten()->isChecked();
}

// --- boarding schools

TDiscimusSyncInternaatForm::TDiscimusSyncInternaatForm(QWidget* parent)
    : TDiscimusSyncBaseForm(parent, true)
{
    SetCaption(S("LL Discimus Synchronisatie internaat"));
    auto* keuze = new QVBoxLayout(KeuzePaneel());
    keuze->setContentsMargins(0, 0, 0, 0);
    auto* groep = Named<QGroupBox>(S("RGKeuzeControle"), S("Keuze controle"), KeuzePaneel());
    auto* groepLayout = new QVBoxLayout(groep);
    for (int i = 0; i < 10; ++i) {
        const auto c = static_cast<TDiscimusControle>(i);
        if (!Admtypes::cDiscimusControleInternaat.contains(c))
            continue;
        // The name counts the buttons made so far, while the property keeps the control's number.
        // If only controls 2 and 9 were admitted, the buttons would be RBKeuze0 and RBKeuze1 with
        // 2 and 9 as their property.
        auto* rb = Named<QRadioButton>(S("RBKeuze%1").arg(FRBKeuzes.size()), Tekst(c), groep);
        rb->setProperty("soort", i);
        groepLayout->addWidget(rb);
        FRBKeuzes << rb;
    }
    // Relies on at least one control being admitted for boarding schools; first() may not be
    // called on an empty list.
    FRBKeuzes.first()->setChecked(true);
    keuze->addWidget(groep);
}

// Reads the control's number from the checked button, not its position, and gives -1 if none is
// checked.
int TDiscimusSyncInternaatForm::Soort() const
{
    for (QRadioButton* rb : FRBKeuzes)
        if (rb->isChecked())
            return rb->property("soort").toInt();
    return -1;
}

void TDiscimusSyncInternaatForm::ZetKeuzeAan(bool aan)
{
    for (QRadioButton* rb : FRBKeuzes)
        rb->setEnabled(aan);
}
