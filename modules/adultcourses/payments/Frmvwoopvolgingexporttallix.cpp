/*
 * Lets a user fetch one institution's amounts due or payments by export state, tick rows and have
 * a server job process them. The screen alternates between choosing, with no list open and the
 * upper controls free, and showing, with FActive open and those controls locked. One button serves
 * for both fetching and processing, and "&Leegmaken" goes back without processing. FActive, FJobID
 * and FTopLocked carry the state, and UpdateControls derives the buttons from it. The job must
 * prepare its rows before the list opens, and ticks must be applied before the job processes them.
 */
#include "Frmvwoopvolgingexporttallix.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Betalingsvelden.h"
#include "Pickerbasis.h"
#include "checks/Omrekening.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingenProvider = "DSPBrowseVWOInstellingen";
constexpr auto cVestigingenProvider = "DSPSelectVPPerIS";
constexpr auto cTeBetalenProvider = "DSPVWOSelectieTeBetalenExportTallix";
constexpr auto cBetalingenProvider = "DSPVWOSelectieBetalingenExportTallix";
constexpr int cJobOpvolging = 384;
constexpr auto cVink = "J_BOOLEAN1";
constexpr auto cOphalen = "&Ophalen";
// UpdateControls compares the button's text with this constant to learn whether processing is on
// offer, so the caption is state as well as wording. Set it only through cOphalen and cVerwerken,
// or the comparison fails and the button stays off.
constexpr auto cVerwerken = "Verwerken";

const char* const cToon[] = {"Nog te exporteren naar Tallix", "Klaargezet om te exporteren",
                             "Geëxporteerd naar Tallix", "Niet exporteren, wél vergrendelen"};
const char* const cHernummering[] = {"Niet hernummeren", "Laagste referentienummer", "Hoogste referentienummer"};
const char* const cOpvolgingTeksten[] = {"Te betalen", "Betalingen"};
// The state code and the state index of each choice of "Toon...".
constexpr int cStatusCode[] = {1, 3, 2, 2};
// Indexed by TToon, like cToon and cStatusCode. Exported (2) and lock (3) both give code 2 and
// index 2; what tells them apart for the job is the kind, which GetArgs sets to 2 for the lock.
constexpr int cStatusIndex[] = {0, 1, 2, 2};

// Builds a titled box of radio buttons whose group ids run from 0 in the order of the texts. Those
// ids are read back as TToon, TOpvolging and array indexes, so the order of the text arrays must
// follow the enums. The group is a child of the box and is handed back through groep.
QGroupBox* Keuzes(QWidget* parent, const char* titel, const char* naam, const char* const* teksten, int aantal,
                  QButtonGroup*& groep)
{
    auto* box = Named<QGroupBox>(S(naam), S(titel), parent);
    auto* layout = new QVBoxLayout(box);
    groep = new QButtonGroup(box);
    for (int i = 0; i < aantal; ++i) {
        auto* knop = Named<QRadioButton>(S("%1%2").arg(S(naam)).arg(i), S(teksten[i]), box);
        groep->addButton(knop, i);
        layout->addWidget(knop);
    }
    // One choice is set from the start, so checkedId has a valid index before the user clicks
    // anything; this also needs aantal to be at least 1.
    groep->button(0)->setChecked(true);
    return box;
}

// A date edit whose value is 0 or below counts as empty.
QDate Datum(const TQumoDBDateEdit* edit)
{
    // Day 0 of the date type is 30 December 1899, so that day counts as empty and 31 December 1899
    // is the first one accepted. Callers get an invalid QDate for empty and need only test
    // isValid.
    const QDate datum = edit->Date();
    return datum.isValid() && datum > QDate(1899, 12, 30) ? datum : QDate();
}

} // namespace

QString TVWOOpvolgingExportTallixForm::TypeTekst(int type)
{
    // Type 8 has its own wording on this screen; every other type takes the text shared with the
    // other payment screens.
    return type == 8 ? S("Korting door plafond") : Betalingsvelden::TebetalenType(type);
}

TVWOOpvolgingExportTallixForm::TVWOOpvolgingExportTallixForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO Hulpschermen: Opvolging export Tallix"));
    SetTabCaption(S("Selectie export Tallix"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingCursistHulpschermenForm"));
    SetSaveOnPrint(true);

    FInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);
    FInstellingen->SetIndexFieldNames(S("IS_CODE"));
    FDSInstellingen = CreateDataSource(FInstellingen);
    FVestigingen = CreateClientDataSet(S(cVestigingenProvider), S("CDSVestigingen"));
    FVestigingen->SetReadOnly(true);
    FVestigingen->SetIndexFieldNames(S("VP_CODE"));

    // The two lists: the ticks wait until "Verwerken".
    FTeBetalen = CreateClientDataSet(S(cTeBetalenProvider), S("CDSTeBetalen"));
    FTeBetalen->SetIDField(S("J_ID"));
    FTeBetalen->SetAutoCommit(false);
    FTeBetalen->SetIndexFieldNames(S("LL_NAAM;LL_VOORNAAM;VTB_TYPE;VTB_BETAALDOP"));
    // Calculated on the client by CalcTeBetalen. The sizes given here are limits: the type text is
    // cut to 30 characters there to fit.
    FTeBetalen->AddCalcField(S("VTB_OGM"), TFieldType::ftString, 20);
    FTeBetalen->AddCalcField(S("VTB_TYPEBESCHRIJVING"), TFieldType::ftString, 30);
    FTeBetalen->OnCalcFields = [this](TDataSet& d) { CalcTeBetalen(d); };
    FTeBetalen->AfterOpen = [](TDataSet& d) {
        d.ShowOnlyFields({{"J_BOOLEAN1", "?"},
                          {"LL_NAAM", "Naam"},
                          {"LL_VOORNAAM", "Voornaam"},
                          {"VTB_BEDRAG", "Bedrag"},
                          {"VTB_BETAALDOP", "Betaald op"},
                          {"VTB_TYPEBESCHRIJVING", "Type"},
                          {"VTB_OGM", "Referentie"},
                          {"IMV_AFKORTING", "Ing modulevariant"},
                          {"VP_CODE", "Code vestigingsplaats"},
                          {"VP_NAAM", "Vestigingsplaats"}});
        d.FieldByName(S("VTB_BEDRAG"))->SetDisplayFormat(S("#,##0.00"));
    };
    FBetalingen = CreateClientDataSet(S(cBetalingenProvider), S("CDSBetalingen"));
    FBetalingen->SetIDField(S("J_ID"));
    FBetalingen->SetAutoCommit(false);
    FBetalingen->SetIndexFieldNames(S("LL_NAAM;LL_VOORNAAM"));
    FBetalingen->AddCalcField(S("VWB_OGM"), TFieldType::ftString, 20);
    FBetalingen->OnCalcFields = [this](TDataSet& d) { CalcBetaling(d); };
    FBetalingen->AfterOpen = [](TDataSet& d) {
        d.ShowOnlyFields({{"J_BOOLEAN1", "?"},
                          {"LL_NAAM", "Naam"},
                          {"LL_VOORNAAM", "Voornaam"},
                          {"VWB_BEDRAG", "Bedrag"},
                          {"VWB_ONTVANGENOP", "Ontvangen op"},
                          {"VWB_OGM", "Referentie"},
                          {"VP_CODE", "Code vestigingsplaats"},
                          {"VP_NAAM", "Vestigingsplaats"},
                          {"P_CODE", "Code betalingswijze"},
                          {"P_OMSCHRIJVING", "Betalingswijze"}});
        d.FieldByName(S("VWB_BEDRAG"))->SetDisplayFormat(S("#,##0.00"));
    };
    for (TQumoClientDataSet* lijst : {FTeBetalen, FBetalingen}) {
        lijst->SetCheckField(S(cVink));
        // The capture copies the list's own AfterOpen before the assignment replaces it, so the
        // columns are still set up first and the buttons follow. Setting AfterOpen on a list after
        // this loop would drop the UpdateControls call.
        lijst->AfterOpen = [this, vorige = lijst->AfterOpen](TDataSet& d) {
            vorige(d);
            UpdateControls();
        };
        lijst->AfterClose = [this](TDataSet&) { UpdateControls(); };
        // Only the tick can change, and only while the rows may be ticked.
        lijst->BeforeEdit = [this](TDataSet&) {
            // Raising here stops the edit itself, whichever way it was started. The form's
            // OnCanEdit and the grid's OnCanCheckRow ask the same KanAanvinken, so the three gates
            // agree.
            if (!KanAanvinken())
                Qumoutils::RaiseClientError(S("Deze records kunnen niet aangevinkt worden."));
        };
    }
    // Matches the first choice of "Opvolging...", which is checked at the start. From here on
    // FActive points at one of the two lists, open or closed.
    FActive = FTeBetalen;
    FDS = CreateDataSource(FTeBetalen);
    SetMainDataSource(FDS);
    SetStatusFields({S("LL_NAAM"), S("LL_VOORNAAM")});
    Screenrights::NoInsertOrDelete(*this);
    OnCanEdit = [this](TQumoDBForm&) { return KanAanvinken(); };

    for (const auto& [name, scherm] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Fiche", "TVWOFicheCursistForm"},
             {"Extra adressen", "TLeerlingAdresForm"},
             {"KBI uitwisseling", "TVWOCursistKBIForm"},
             {"Bezochte scholen", "TVWOCursistInuitForm"},
             {"Inschrijfmomenten", "TVWOCursistVWOInschrijvingenForm"},
             {"Loopbanen", "TVWOLoopbaanForm"},
             {"Participaties", "TVWOCursistParticipatiesForm"},
             {"LED studiebewijzen", "TVWOCursistLEDForm"},
             {"Vrije velden", "TVWOCursistVrijveldForm"},
             {"Cursist memos", "TLeerlingMemoForm"},
             {"Curriculum eigen school", "TCursistEigenCurriculumForm"},
             {"Curriculum andere scholen", "TCursistAndereCurriculaForm"},
             {"Gevolgde opleidingen", "TVWOCursistModulesForm"},
             {"Begeleidingen", "TVWOCursistBegeleidingenForm"},
             {"MAGDA KBI uitwisseling", "TVWOCursistMAGDAKBIForm"}})
        AddFormLink(S(name), S(name), S(scherm), S(name) == S("Fiche"));
    SetFieldsToParams({S("LL_ID")});

    // --- controls, top to bottom
    auto* boven = new QGridLayout();
    auto* instellingLabel = new QLabel(S("&Instelling"), this);
    FInstelling = Named<TQumoLookupEdit>(S("LUInstelling"), this);
    // The lookup's key is SC_ID, the value job 384 takes, while the locations are selected by
    // IS_ID. GetVestigingen makes the step from one to the other.
    FInstelling->SetLookupDataSet(FInstellingen, S("SC_ID"), S("IS_NAAMGEBRUIKER"));
    instellingLabel->setBuddy(FInstelling);
    FInstelling->OnChange = [this] { InstellingGewijzigd(); };
    auto* vestigingLabel = new QLabel(S("&Vestigingsplaats:"), this);
    FVestiging = Named<TQumoLookupEdit>(S("LUVestiging"), this);
    FVestiging->SetLookupDataSet(FVestigingen, S("VP_ID"), S("VP_NAAM"));
    vestigingLabel->setBuddy(FVestiging);
    auto* periodeLabel = new QLabel(S("&Geregistreerd tussen"), this);
    FVan = Basescreens::DateBox(this, S("DEVan"));
    periodeLabel->setBuddy(FVan);
    auto* enLabel = new QLabel(S("en"), this);
    FTot = Basescreens::DateBox(this, S("DETot"));
    boven->addWidget(instellingLabel, 0, 0);
    boven->addWidget(FInstelling, 0, 1, 1, 3);
    boven->addWidget(vestigingLabel, 1, 0);
    boven->addWidget(FVestiging, 1, 1, 1, 3);
    boven->addWidget(periodeLabel, 2, 0);
    boven->addWidget(FVan, 2, 1);
    boven->addWidget(enLabel, 2, 2);
    boven->addWidget(FTot, 2, 3);

    FToonBox = Keuzes(this, "Toon...", "RGToon", cToon, 4, FToon);
    FHernummeringBox = Keuzes(this, "Hernummering...", "RGHernummering", cHernummering, 3, FHernummering);
    FOpvolgingBox = Keuzes(this, "Opvolging...", "RGOpvolging", cOpvolgingTeksten, 2, FOpvolging);
    FZonderReferentie = Named<QCheckBox>(S("CBZonderReferentie"), S("&Betalingen zonder referentie"), this);
    FZonderReferentie->setEnabled(false);
    auto* keuzes = new QHBoxLayout();
    keuzes->addWidget(FToonBox);
    keuzes->addWidget(FHernummeringBox);
    auto* opvolging = new QVBoxLayout();
    opvolging->addWidget(FOpvolgingBox);
    opvolging->addWidget(FZonderReferentie);
    keuzes->addLayout(opvolging);

    FLeegmaken = Named<QPushButton>(S("BLeegmaken"), S("&Leegmaken"), this);
    FOphalen = Named<QPushButton>(S("BOphalen"), S(cOphalen), this);
    auto* knoppen = new QHBoxLayout();
    knoppen->addStretch(1);
    knoppen->addWidget(FLeegmaken);
    knoppen->addWidget(FOphalen);

    FGrid = Named<TQumoDBgrid>(S("GRSelectie"), this);
    FGrid->SetDataSource(FDS);
    FGrid->SetCheckField(S(cVink));
    // Tickability depends on the chosen state and not on the row, so the row number is ignored.
    FGrid->Model().OnCanCheckRow = [this](int) { return KanAanvinken(); };
    FGrid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });

    FAlles = Named<QPushButton>(S("BSelectieAlles"), S("Selectie &alles"), this);
    FNiets = Named<QPushButton>(S("BSelectieNiets"), S("Selectie &niets"), this);
    auto* onder = new QHBoxLayout();
    onder->addWidget(FAlles);
    onder->addWidget(FNiets);
    onder->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boven);
    layout->addLayout(keuzes);
    layout->addLayout(knoppen);
    layout->addWidget(FGrid, 1);
    layout->addLayout(onder);

    // idClicked comes from user clicks and not from setChecked in code. Code that changes a choice
    // must therefore call the follow-up method itself, as OpvolgingGewijzigd does with
    // ToonGewijzigd.
    connect(FOpvolging, &QButtonGroup::idClicked, this, Guarded([this] { OpvolgingGewijzigd(); }));
    connect(FToon, &QButtonGroup::idClicked, this, Guarded([this] { ToonGewijzigd(); }));
    connect(FZonderReferentie, &QCheckBox::toggled, this, Guarded([this] { UpdateControls(); }));
    connect(FLeegmaken, &QPushButton::clicked, this, Guarded([this] { Leegmaken(); }));
    connect(FOphalen, &QPushButton::clicked, this, Guarded([this] { OphalenClick(); }));
    connect(FAlles, &QPushButton::clicked, this, Guarded([this] { Selecteer(true); }));
    connect(FNiets, &QPushButton::clicked, this, Guarded([this] { Selecteer(false); }));
    connect(FVan, &QLineEdit::textChanged, this, Guarded([this] { UpdateControls(); }));
    connect(FTot, &QLineEdit::textChanged, this, Guarded([this] { UpdateControls(); }));

    // Opened last, when every control that UpdateControls touches exists.
    FInstellingen->Open();
    // Brings the dependent controls, the view and the buttons in line with the initial choices,
    // since no click has done so yet.
    OpvolgingGewijzigd();
}

QRadioButton* TVWOOpvolgingExportTallixForm::Toon(int index) const
{
    // The cast holds because Keuzes puts nothing but radio buttons in the group. An index outside
    // the group's ids gives a null pointer.
    return static_cast<QRadioButton*>(FToon->button(index));
}

QRadioButton* TVWOOpvolgingExportTallixForm::Hernummering(int index) const
{
    return static_cast<QRadioButton*>(FHernummering->button(index));
}

QRadioButton* TVWOOpvolgingExportTallixForm::Opvolging(int index) const
{
    return static_cast<QRadioButton*>(FOpvolging->button(index));
}

// The checked id is the enum value. Qt gives -1 when nothing is checked, which GetArgs raises to
// 0.
int TVWOOpvolgingExportTallixForm::ToonKeuze() const { return FToon->checkedId(); }
int TVWOOpvolgingExportTallixForm::HernummeringKeuze() const { return FHernummering->checkedId(); }
int TVWOOpvolgingExportTallixForm::OpvolgingKeuze() const { return FOpvolging->checkedId(); }

void TVWOOpvolgingExportTallixForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // The lock without export is for payments only.
    Toon(toVergrendelen)->setEnabled(OpvolgingKeuze() == opBetalingen && !FTopLocked);
}

void TVWOOpvolgingExportTallixForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!master)
        return;
    // Takes the institution over from the master browser's row. The locations are then loaded
    // explicitly, so they follow even if this first choice raises no change event.
    Adminprefs::InitInstellingLookup(FInstelling, master);
    GetVestigingen();
}

void TVWOOpvolgingExportTallixForm::InstellingGewijzigd()
{
    // A location belongs to one institution, so the old VP_ID is dropped before the new
    // institution's locations are loaded; otherwise GetArgs could send a location of the previous
    // one.
    FVestiging->SetLookupID(-1);
    GetVestigingen();
    UpdateControls();
}

// Reloads the locations of the chosen institution. The lookup yields an SC_ID, so the lookup's own
// dataset is placed on that row to read the IS_ID the query needs. With no open or filled
// institution list the parameter is -1.
void TVWOOpvolgingExportTallixForm::GetVestigingen()
{
    FVestigingen->Close();
    int instelling = -1;
    if (TDataSet* lijst = FInstelling->LookupDataSet(); lijst && lijst->Active() && !lijst->IsEmpty()) {
        const qint64 school = FInstelling->GetLookupID();
        // Moves the cursor only when it is not on the chosen school already.
        if (school > 0 && lijst->FieldByName(S("SC_ID"))->AsLargeInt() != school)
            lijst->Locate(S("SC_ID"), school);
        instelling = lijst->FieldByName(S("IS_ID"))->AsInteger();
    }
    FVestigingen->ParamByName(S("IS_ID"))->SetValue(instelling);
    FVestigingen->Open();
}

// Brings the other choices in line with amounts due or payments. The lock must be deselected
// before ToonGewijzigd runs, because both the view and the renumbering box are derived from the
// state choice.
void TVWOOpvolgingExportTallixForm::OpvolgingGewijzigd()
{
    const bool betalingen = OpvolgingKeuze() == opBetalingen;
    if (!betalingen) {
        // Unchecked as well as disabled, because GetArgs, IsVerwerken and KanVerwerken read the
        // check mark and ignore whether the box is enabled.
        FZonderReferentie->setChecked(false);
        // The lock is for payments only: back to the first choice.
        if (ToonKeuze() == toVergrendelen)
            Toon(toNogTeExporteren)->setChecked(true);
    }
    FZonderReferentie->setEnabled(betalingen && !FTopLocked);
    Toon(toVergrendelen)->setEnabled(betalingen && !FTopLocked);
    ToonGewijzigd();
}

void TVWOOpvolgingExportTallixForm::ToonGewijzigd()
{
    // Renumbering is offered only for amounts due that still wait for the export.
    FHernummeringBox->setVisible(OpvolgingKeuze() == opTeBetalen && ToonKeuze() == toNogTeExporteren);
    ToonView();
    UpdateControls();
}

void TVWOOpvolgingExportTallixForm::ToonView()
{
    // The view of the chosen kind; payments whenever the lock is chosen.
    TQumoClientDataSet* view =
        OpvolgingKeuze() == opBetalingen || ToonKeuze() == toVergrendelen ? FBetalingen : FTeBetalen;
    // The grid's list changes only while no list is open, so fetched rows stay in view. Verwerken
    // and Leegmaken therefore close the list before they call ToonGewijzigd.
    if (FDS->DataSet() != view && !(FActive && FActive->Active()))
        FDS->SetDataSet(view);
}

void TVWOOpvolgingExportTallixForm::SetActiveCDS()
{
    // Fixes the list that fetching, ticking and processing will use. The lock needs no case of its
    // own, since it can be chosen for payments only.
    FActive = OpvolgingKeuze() == opTeBetalen ? FTeBetalen : FBetalingen;
    FDS->SetDataSet(FActive);
}

// Reads the controls afresh at each call, once to prepare the rows and once to process them. The
// order of the values is the job's contract. For payments to be locked without export it yields
// code 2, state index 2 and kind 2; for payments still to export, 1, 0 and 1.
QVariantList TVWOOpvolgingExportTallixForm::GetArgs() const
{
    const int toon = std::max(ToonKeuze(), 0);
    const QDate van = Datum(FVan);
    const QDate tot = Datum(FTot);
    const qint64 school = FInstelling->GetLookupID();
    const qint64 vestiging = FVestiging->GetLookupID();
    return {school > 0 ? int(school) : -1,
            vestiging > 0 ? int(vestiging) : -1,
            van.isValid() ? van : QDate(1899, 1, 1),
            tot.isValid() ? tot : QDate(2999, 12, 31),
            cStatusCode[toon],
            std::max(HernummeringKeuze(), 0),
            cStatusIndex[toon],
            toon == toVergrendelen ? 2 : std::max(OpvolgingKeuze(), 0),
            FZonderReferentie->isChecked()};
}

// Locks the choices while a list is open, so that the values GetArgs sends for processing still
// describe the rows that were fetched. The renumbering box is left out: that choice can still
// change between fetching and "Verwerken".
void TVWOOpvolgingExportTallixForm::EnableTopControls(bool enabled)
{
    FTopLocked = !enabled;
    FInstelling->setEnabled(enabled);
    FVestiging->setEnabled(enabled);
    FVan->setEnabled(enabled);
    FTot->setEnabled(enabled);
    FOpvolgingBox->setEnabled(enabled);
    FToonBox->setEnabled(enabled);
    const bool betalingen = OpvolgingKeuze() == opBetalingen;
    FZonderReferentie->setEnabled(enabled && betalingen);
    // Needs no test of enabled: a button in a disabled box cannot be used, and it comes back in
    // the right state when the box is enabled again.
    Toon(toVergrendelen)->setEnabled(betalingen);
}

bool TVWOOpvolgingExportTallixForm::IsVerwerken() const
{
    // Tells from the choices alone, without looking at the rows, whether fetching should lead to
    // processing. Payments without a reference are for viewing in the waiting state, so with that
    // box checked the button does not turn into "Verwerken".
    return (ToonKeuze() == toNogTeExporteren && !FZonderReferentie->isChecked()) || ToonKeuze() == toVergrendelen;
}

bool TVWOOpvolgingExportTallixForm::KanAanvinken() const
{
    return ToonKeuze() == toNogTeExporteren || ToonKeuze() == toVergrendelen;
}

bool TVWOOpvolgingExportTallixForm::KanVerwerken() const
{
    // Adds to the choices that there must be an open list with at least one row. Verwerken and
    // Selecteer test this themselves, so a call from elsewhere than the buttons is covered too.
    return FActive && FActive->Active() && !FActive->IsEmpty() && KanAanvinken()
           && !(FZonderReferentie->isChecked() && ToonKeuze() != toVergrendelen);
}

void TVWOOpvolgingExportTallixForm::OphalenClick()
{
    // The open list decides what the button does, not its caption. After the list closes, the same
    // button fetches again.
    if (FActive && FActive->Active())
        Verwerken();
    else
        Ophalen();
}

// Checks the dates, has the job write its rows and opens the list on them. Exported and lock
// choices also need both dates in one calendar year: 1 September to 31 December passes, while 1
// September to 31 January is refused. The checks come before the job is touched, so a refused
// period leaves nothing behind on the server.
void TVWOOpvolgingExportTallixForm::Ophalen()
{
    // 1. Both dates or neither, the from date not after the to date.
    const QDate van = Datum(FVan);
    const QDate tot = Datum(FTot);
    // One date alone makes the two isValid results differ and is refused. With both empty the
    // comparison is skipped and the period is open on both sides.
    if (van.isValid() != tot.isValid() || (van.isValid() && van > tot))
        Qumoutils::RaiseClientError(
            S("Geregistreerd tussen moet aan volgende voorwaarden voldoen:\r\n - Beide ingevuld of beide leeg\r\n - "
              "Van datum moet kleiner zijn dan of gelijk zijn aan de tot datum."));
    // 2.
    SetActiveCDS();
    // 3. Exported rows: one calendar year at most.
    if (ToonKeuze() == toGeexporteerd || ToonKeuze() == toVergrendelen)
        if (!van.isValid() || !tot.isValid() || van > tot || van.year() != tot.year())
            Qumoutils::RaiseClientError(
                S("Geregistreerd tussen moet aan volgende voorwaarden voldoen voor geëxporteerde records:\r\n - Beide "
                  "datums moeten ingevuld zijn.\r\n - Van datum moet kleiner zijn dan of gelijk zijn aan de tot "
                  "datum\r\n - Van en tot datum moeten in hetzelfde kalenderjaar vallen."));
    TCursorGuard wacht(crHourGlass);
    // 4.
    if (FJobID == -1)
        FJobID = GetJobID();
    else
        ClearJobData();
    // 5.
    FActive->Close();
    // The list reads the rows stored under this job id. The old rows were cleaned above and
    // PrepareJob writes the new ones, so it has to finish before Open.
    FActive->ParamByName(S("J_JOBID"))->SetValue(FJobID);
    PrepareJob(cJobOpvolging, FJobID, CreateJobData(GetArgs()));
    FActive->Open();
    // 6. and 7.
    EnableTopControls(false);
    // Where processing does not apply the caption stays "&Ophalen", and UpdateControls then
    // disables the button for as long as the list is open.
    FOphalen->setText(IsVerwerken() ? S(cVerwerken) : S(cOphalen));
    // Needed again although Open already led to UpdateControls: at that moment the caption was
    // still the old one, which left the button disabled.
    UpdateControls();
}

// A tick in the row being edited counts as a change only after Post, so that comes before the
// count. Nothing is sent when nothing changed.
void TVWOOpvolgingExportTallixForm::MaybePostData()
{
    if (!FActive || !FActive->Active())
        return;
    if (FActive->State() == TDataSetState::dsEdit || FActive->State() == TDataSetState::dsInsert)
        FActive->Post();
    if (FActive->ChangeCount() > 0)
        FActive->ApplyUpdates(0);
}

void TVWOOpvolgingExportTallixForm::Verwerken()
{
    if (!KanVerwerken())
        return;
    TCursorGuard wacht(crHourGlass);
    MaybePostData();
    // Runs after MaybePostData, since the job works on the ticks stored on the server. The locked
    // choices give the same arguments as at fetching, apart from a renumbering choice made since.
    ExecuteJob(cJobOpvolging, FJobID, CreateJobData(GetArgs()));
    // The list must be closed and the job's rows cleaned before the choices are freed;
    // ToonGewijzigd can then switch the view.
    Cleardata();
    FOphalen->setText(S(cOphalen));
    EnableTopControls(true);
    ToonGewijzigd();
}

void TVWOOpvolgingExportTallixForm::Leegmaken()
{
    // Gives up the ticks without posting them. FJobID is kept, so the next fetch reuses it.
    Cleardata();
    EnableTopControls(true);
    FOphalen->setText(S(cOphalen));
    ToonGewijzigd();
}

void TVWOOpvolgingExportTallixForm::ClearJobData()
{
    // Does nothing until a first fetch has taken a job id, so closing an unused screen makes no
    // server call.
    if (FJobID != -1)
        CleanJob(cJobOpvolging, FJobID, QVariant());
}

void TVWOOpvolgingExportTallixForm::Cleardata()
{
    if (FActive) {
        // A row still in edit is cancelled first, so that closing does not have to deal with a
        // pending change.
        if (FActive->State() == TDataSetState::dsEdit || FActive->State() == TDataSetState::dsInsert)
            FActive->Cancel();
        FActive->Close();
    }
    ClearJobData();
}

TCloseQueryResult TVWOOpvolgingExportTallixForm::CloseQuery()
{
    // Ticks not processed are given up with the job's rows.
    Cleardata();
    return TCloseQueryResult::cqDiscard;
}

void TVWOOpvolgingExportTallixForm::Selecteer(bool selected)
{
    if (!KanVerwerken())
        return;
    // The grid is off while the field is set on many rows, so the user cannot tick in between.
    FGrid->setEnabled(false);
    FActive->SetSelectedField(S(cVink), selected);
    FGrid->setEnabled(true);
}

// Derives the buttons from the list, the choices and the caption. It runs when a list opens or
// closes and after each change of choice; code that alters the caption must call it afterwards.
void TVWOOpvolgingExportTallixForm::UpdateControls()
{
    const bool open = FActive && FActive->Active();
    FLeegmaken->setEnabled(open);
    // With a list open, only a "Verwerken" button with rows to process is usable; for rows that
    // are merely shown, "&Leegmaken" is the one way back. Without a list, an institution is all
    // that fetching needs here, as Ophalen checks the dates.
    if (open)
        FOphalen->setEnabled(FOphalen->text() == S(cVerwerken) && KanVerwerken());
    else
        FOphalen->setEnabled(FInstelling->GetLookupID() > 0);
    const bool selectie = KanVerwerken() && IsVerwerken();
    FAlles->setEnabled(selectie);
    FNiets->setEnabled(selectie);
    UpdateRecordActions();
}

void TVWOOpvolgingExportTallixForm::CalcTeBetalen(TDataSet& d)
{
    // The field holds 30 characters.
    d.FieldByName(S("VTB_TYPEBESCHRIJVING"))
        ->SetAsString(TypeTekst(d.FieldByName(S("VTB_TYPE"))->AsInteger()).left(30));
    const qint64 referentie = d.FieldByName(S("VTB_REFERENTIETALLIX"))->AsLargeInt();
    // The structured reference is built from the number, and only when there is one; 0 or null
    // leaves the column blank.
    d.FieldByName(S("VTB_OGM"))->SetAsString(referentie > 0 ? Omrekening::MaakOGMNummer(QString::number(referentie))
                                                            : QString());
}

void TVWOOpvolgingExportTallixForm::CalcBetaling(TDataSet& d)
{
    // Same rule as for the amounts due: no positive number, no reference text.
    const qint64 referentie = d.FieldByName(S("VWB_REFERENTIETALLIX"))->AsLargeInt();
    d.FieldByName(S("VWB_OGM"))->SetAsString(referentie > 0 ? Omrekening::MaakOGMNummer(QString::number(referentie))
                                                            : QString());
}
