/*
 * Shows two lists side by side and turns button clicks into appends, edits and deletes on the
 * member dataset, which stay local until ApplyUpdates. A master row with IS_ID opens the pupil and
 * group lists. Choosing a group only stores its ID in FGroep and closes the member list; Ophalen
 * then opens the list for that ID. Adding and deleting one by one work on the ticked IDs, or on
 * the current row when nothing is ticked. UpdateActions derives the enabled buttons from FGroep,
 * the rights and the state of both lists, so it is called after each step that changes one of
 * these.
 */
#include "Frmplaatsleerlinginleerlinggroep.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cLeerlingenProvider = "DSPBrowseLLPerInstelling";
constexpr auto cGroepenProvider = "DSPBrowseLeerlingGroepen";
constexpr auto cLedenProvider = "DSPLeerlingGroepLeden";

// True only with at least one row: an active but empty list gives false. IsEmpty is asked only of
// an active dataset.
bool Open(TDataSet* dataSet)
{
    return dataSet->Active() && !dataSet->IsEmpty();
}

} // namespace

TLeerlingInleerlingGroepPlaatsenForm::TLeerlingInleerlingGroepPlaatsenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Leerlingen in leerlinggroep plaatsen"));
    SetTabCaption(S("Leerlingen in groep plaatsen"));
    SetGroup(S("Leerlingen"));
    SetDefaultBrowserForm(S("TLLHulpBrowseISForm"));

    CDSIngeschrevenLeerlingen = CreateClientDataSet(S(cLeerlingenProvider), S("CDSIngeschrevenLeerlingen"));
    CDSIngeschrevenLeerlingen->SetReadOnly(true);
    CDSIngeschrevenLeerlingen->SetIDField(S("IU_ID"));
    CDSIngeschrevenLeerlingen->SetIndexFieldNames(S("KL_CODE;KG_CODE;LL_NAAM;LL_VOORNAAM"));
    // Filled at each open instead of once here, so a reopened list follows the work date of that
    // moment.
    CDSIngeschrevenLeerlingen->BeforeOpen = [this](TDataSet&) { ZetWerkdatum(); };
    CDSIngeschrevenLeerlingen->AfterOpen = [](TDataSet& dataSet) {
        // IU_ID and LL_ID are not shown, yet VoegHuidigeToe reads both by name, so they have to
        // stay in the dataset.
        dataSet.ShowOnlyFields({{"KL_CODE", "Klas"},
                                  {"KG_CODE", "Groep"},
                                  {"LB_KLASNUMMER", "Nr."},
                                  {"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"IU_STAMBOEKNUMMER", "Stamboeknr."}});
    };
    FDSLeerlingen = CreateDataSource(CDSIngeschrevenLeerlingen);
    FDSLeerlingen->OnStateChange = [this](TDataSource&) { UpdateActions(); };

    CDSleerlingGroepen = CreateClientDataSet(S(cGroepenProvider), S("CDSleerlingGroepen"));
    CDSleerlingGroepen->SetReadOnly(true);
    FDSGroepen = CreateDataSource(CDSleerlingGroepen);

    CDSLeerlingenInGroep = CreateClientDataSet(S(cLedenProvider), S("CDSLeerlingenInGroep"));
    CDSLeerlingenInGroep->SetIDField(S("LGL_ID"));
    // The changes go to the server together, on a group change or closing.
    CDSLeerlingenInGroep->SetAutoCommit(false);
    CDSLeerlingenInGroep->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"IU_STAMBOEKNUMMER", "Stamboeknr."},
                                  {"LB_KLASNUMMER", "Nr."},
                                  {"KL_CODE", "Klas"},
                                  {"KL_OMSCHRIJVING", "Omschrijving"},
                                  {"KG_CODE", "Groep"}});
        // Hidden but in use: LGL_ID is the key of the ticks, and VoegHuidigeToe finds and fills
        // the foreign keys.
        dataSet.HideFields({"LGL_ID", "LGL_INUIT_FK", "LGL_LEERLING_FK", "LGL_LEERLINGGROEP_FK", "LGL_VERANDERDDOOR",
                            "LGL_VERANDERDOP"});
    };
    FDSLeden = CreateDataSource(CDSLeerlingenInGroep);
    FDSLeden->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(FDSLeden);

    FAFetch = Basescreens::NewAction(this, S("&Ophalen"), S("AFetch"), [this] { Ophalen(); });
    FAAdd = Basescreens::NewAction(this, QString(), S("AAdd"), [this] { VoegToe(); });
    FAAdd->setToolTip(S("Geselecteerte leerling toevoegen"));
    FAAdd->setIcon(Basescreens::AdminIcon(ABMRIGHTARROW));
    FAAddAll = Basescreens::NewAction(this, QString(), S("AAddAll"), [this] { VoegAllesToe(); });
    FAAddAll->setToolTip(S("Alle leerlingen toevoegen"));
    FAAddAll->setIcon(Basescreens::AdminIcon(ABMDOUBLERIGHTARROW));
    FADelete = Basescreens::NewAction(this, QString(), S("ADelete"), [this] { Verwijder(); });
    FADelete->setToolTip(S("Geselecteerde leerling verwijderen"));
    FADelete->setIcon(Basescreens::AdminIcon(ABMLEFTARROW));
    FADeleteAll = Basescreens::NewAction(this, QString(), S("ADeleteAll"), [this] { VerwijderAlles(); });
    FADeleteAll->setToolTip(S("Alle leerlingen verwijderen"));
    FADeleteAll->setIcon(Basescreens::AdminIcon(ABMDOUBLELEFTARROW));

    FEZoek = Named<QLineEdit>(S("EZoek"), this);
    FEZoek->setPlaceholderText(S("Zoeken"));
    connect(FEZoek, &QLineEdit::textChanged, this, [this](const QString& tekst) { Zoek(tekst); });

    FGRLeerlingen = Named<TQumoDBgrid>(S("GRLeerlingen"), this);
    FGRLeerlingen->SetDataSource(FDSLeerlingen);
    FGRLeerlingen->SetReadOnly(true);
    // Ticks are kept as IU_ID values outside the dataset. VoegToe reads them and VoegHuidigeToe
    // takes them out one at a time.
    FGRLeerlingen->SetCheckList(&FTickLeerlingen, S("IU_ID"));
    // Goes through the action, so a double click does what the button does and nothing while the
    // button is disabled.
    FGRLeerlingen->OnDblClick = [this] {
        if (FAAdd->isEnabled())
            FAAdd->trigger();
    };

    FLEGroep = Named<TQumoLookupEdit>(S("LEGroep"), this);
    FLEGroep->SetLookupDataSet(CDSleerlingGroepen, S("LLG_ID"), S("LLG_CODE"));
    // FTerugzetten is true while GroepGekozen puts the old group back. Without the test, a change
    // raised by that would start another group change in the middle of the failed one.
    FLEGroep->OnChange = [this] {
        if (!FTerugzetten)
            RunUserAction([this] { GroepGekozen(); });
    };
    FGRLeden = Named<TQumoDBgrid>(S("GRLeden"), this);
    FGRLeden->SetDataSource(FDSLeden);
    FGRLeden->SetReadOnly(true);
    FGRLeden->SetCheckList(&FTickLeden, S("LGL_ID"));
    FGRLeden->OnDblClick = [this] {
        if (FADelete->isEnabled())
            FADelete->trigger();
    };

    auto* links = new QGroupBox(S("Ingeschreven leerlingen in de school:"), this);
    auto* linksLayout = new QVBoxLayout(links);
    linksLayout->addWidget(FEZoek);
    linksLayout->addWidget(FGRLeerlingen, 1);
    auto* midden = new QVBoxLayout();
    midden->addStretch(1);
    midden->addWidget(Basescreens::ActionButton(this, FAAdd, S("BAdd")));
    midden->addWidget(Basescreens::ActionButton(this, FAAddAll, S("BAddAll")));
    midden->addWidget(Basescreens::ActionButton(this, FADelete, S("BDelete")));
    midden->addWidget(Basescreens::ActionButton(this, FADeleteAll, S("BDeleteAll")));
    midden->addStretch(1);
    auto* rechts = new QGroupBox(S("Leerlingen in groep"), this);
    auto* rechtsLayout = new QVBoxLayout(rechts);
    auto* keuze = new QHBoxLayout();
    keuze->addWidget(FLEGroep, 1);
    keuze->addWidget(Basescreens::ActionButton(this, FAFetch, S("BFetch")));
    rechtsLayout->addLayout(keuze);
    rechtsLayout->addWidget(FGRLeden, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(links, 1);
    layout->addLayout(midden);
    layout->addWidget(rechts, 1);
    resize(980, 600);
    // FGroep is still -1 and no list has been opened, so the buttons start disabled.
    UpdateActions();
}

TLeerlingInleerlingGroepPlaatsenForm::~TLeerlingInleerlingGroepPlaatsenForm() = default;

// Both parameters must carry the same day; the time part of the work date is dropped.
void TLeerlingInleerlingGroepPlaatsenForm::ZetWerkdatum()
{
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    CDSIngeschrevenLeerlingen->ParamByName(S("WerkDatum"))->SetValue(werkdatum);
    CDSIngeschrevenLeerlingen->ParamByName(S("Werkdatum2"))->SetValue(werkdatum);
}

void TLeerlingInleerlingGroepPlaatsenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Without a data source that has IS_ID, both lists stay unlinked and are not opened here.
    if (TDataSource* instelling = FindDataSourceWithField(master, S("IS_ID"))) {
        CDSIngeschrevenLeerlingen->SetMasterdataSource(instelling, S("IS_ID"));
        CDSleerlingGroepen->SetMasterdataSource(instelling, S("IS_ID"));
        TDataSet* instellingen = instelling->DataSet();
        // A closed or empty master has no current institution to read, so the lists are then only
        // linked.
        if (instellingen != nullptr && instellingen->Active() && !instellingen->IsEmpty()) {
            const QVariant id = instellingen->FieldByName(S("IS_ID"))->Value();
            for (TQumoClientDataSet* lijst : {CDSIngeschrevenLeerlingen, CDSleerlingGroepen}) {
                // Closed first, because the new IS_ID has to be in place before the rows are read.
                // Opening the pupil list also runs ZetWerkdatum through BeforeOpen.
                lijst->Close();
                lijst->ParamByName(S("IS_ID"))->SetValue(id);
                lijst->Open();
            }
        }
    }
    UpdateActions();
}

// The member list only has to be active, not filled, or the first pupil could never be put in an
// empty group. With 30 pupils and 0 members the answer is yes, given the insert right; with 0
// pupils it is no.
bool TLeerlingInleerlingGroepPlaatsenForm::MagToevoegen() const
{
    return Open(CDSIngeschrevenLeerlingen) && (RightsMask() & RightInsert) != 0 && CDSLeerlingenInGroep->Active();
}

// Needs a member row as well as the delete right, as Verwijder deletes the current row when
// nothing is ticked.
bool TLeerlingInleerlingGroepPlaatsenForm::MagVerwijderen() const
{
    return Open(CDSLeerlingenInGroep) && (RightsMask() & RightDelete) != 0;
}

void TLeerlingInleerlingGroepPlaatsenForm::UpdateActions()
{
    // State changes of the data sources can arrive while the constructor is still running.
    // FADeleteAll is the last of the five actions to be created, so once it is set the others
    // exist too.
    if (!FADeleteAll)
        return;
    // Off while the members are open: Ophalen closes the list without applying, so fetching again
    // from this button would lose pending changes.
    FAFetch->setEnabled(FGroep >= 0 && !CDSLeerlingenInGroep->Active());
    FAAdd->setEnabled(MagToevoegen());
    FAAddAll->setEnabled(Open(CDSIngeschrevenLeerlingen) && CDSLeerlingenInGroep->Active());
    FADelete->setEnabled(MagVerwijderen());
    FADeleteAll->setEnabled(Open(CDSLeerlingenInGroep));
}

// Another group: what changed goes to the server first, and the members
// of the new group wait for "&Ophalen".
void TLeerlingInleerlingGroepPlaatsenForm::GroepGekozen()
{
    // Until the server has accepted the changes, FGroep keeps the old group and only this local
    // holds the new one. Say group 5 is open with two changes and 8 is chosen: on success the list
    // closes and FGroep becomes 8; on an exception the lookup returns to 5 and the list stays open
    // with both changes.
    const qint64 nieuw = FLEGroep->GetLookupID();
    if (CDSLeerlingenInGroep->Active()) {
        try {
            if (CDSLeerlingenInGroep->ChangeCount() > 0)
                CDSLeerlingenInGroep->ApplyUpdates(0);
        } catch (...) {
            // The flag must surround SetLookupID, so that the OnChange handler ignores the reset.
            // The exception then goes on to RunUserAction in that handler.
            FTerugzetten = true;
            FLEGroep->SetLookupID(FGroep);
            FTerugzetten = false;
            UpdateActions();
            throw;
        }
        CDSLeerlingenInGroep->Close();
    }
    // The ticks are LGL_ID values of the group just left and mean nothing in the next one.
    FTickLeden.Clear();
    FGroep = nieuw;
    UpdateActions();
}

void TLeerlingInleerlingGroepPlaatsenForm::Ophalen()
{
    // -1 stands for no group chosen.
    if (FGroep < 0)
        return;
    TCursorGuard wacht;
    FTickLeden.Clear();
    CDSLeerlingenInGroep->Close();
    CDSLeerlingenInGroep->ParamByName(S("LLG_ID"))->SetValue(FGroep);
    CDSLeerlingenInGroep->Open();
    UpdateActions();
}

// The current pupil becomes a member once, with his current enrolment.
void TLeerlingInleerlingGroepPlaatsenForm::VoegHuidigeToe()
{
    TQumoClientDataSet* ll = CDSIngeschrevenLeerlingen;
    TQumoClientDataSet* lid = CDSLeerlingenInGroep;
    const qint64 leerling = ll->FieldByName(S("LL_ID"))->AsLargeInt();
    const qint64 inschrijving = ll->FieldByName(S("IU_ID"))->AsLargeInt();
    bool bewerken = false;
    // Locate also puts the member cursor on the pupil's row, which Edit then changes. Take a pupil
    // with enrolment 101: already a member with 101, nothing is written; a member with 90, that
    // row is edited to 101; no member yet, a row is appended.
    if (lid->Locate(S("LGL_LEERLING_FK"), leerling)) {
        if (lid->FieldByName(S("LGL_INUIT_FK"))->AsLargeInt() != inschrijving) {
            lid->Edit();
            bewerken = true;
        }
    } else {
        lid->Append();
        lid->FieldByName(S("LGL_LEERLING_FK"))->SetValue(leerling);
        lid->FieldByName(S("LGL_LEERLINGGROEP_FK"))->SetValue(FGroep);
        lid->FieldByName(S("LL_NAAM"))->SetValue(ll->FieldByName(S("LL_NAAM"))->Value());
        lid->FieldByName(S("LL_VOORNAAM"))->SetValue(ll->FieldByName(S("LL_VOORNAAM"))->Value());
        bewerken = true;
    }
    if (bewerken) {
        // These fields depend on the enrolment, so they are written for a new row and a moved one
        // alike. The name belongs to the pupil and is set only on append.
        lid->FieldByName(S("LGL_INUIT_FK"))->SetValue(inschrijving);
        for (const char* veld : {"IU_STAMBOEKNUMMER", "LB_KLASNUMMER", "KL_CODE", "KG_CODE"})
            lid->FieldByName(S(veld))->SetValue(ll->FieldByName(S(veld))->Value());
        // The pupil list has no class description.
        lid->FieldByName(S("KL_OMSCHRIJVING"))->SetValue(ll->FieldByName(S("KL_CODE"))->Value());
        lid->Post();
    }
    // The tick goes in all three cases, also when the pupil already was a member. The tick list is
    // no part of the dataset, so the grid is told to repaint.
    FTickLeerlingen.Remove(static_cast<int>(inschrijving));
    FGRLeerlingen->viewport()->update();
}

void TLeerlingInleerlingGroepPlaatsenForm::VoegToe()
{
    if (!MagToevoegen())
        return;
    TCursorGuard wacht;
    // A list of its own, because VoegHuidigeToe removes IDs from FTickLeerlingen while the loop
    // runs.
    const QList<int> aangevinkt = FTickLeerlingen.IDs();
    if (aangevinkt.isEmpty()) {
        VoegHuidigeToe();
    } else {
        for (int inschrijving : aangevinkt)
            if (CDSIngeschrevenLeerlingen->Locate(S("IU_ID"), inschrijving))
                VoegHuidigeToe();
    }
    UpdateActions();
}

void TLeerlingInleerlingGroepPlaatsenForm::VoegAllesToe()
{
    TCursorGuard wacht;
    TQumoClientDataSet* ll = CDSIngeschrevenLeerlingen;
    // The loop moves the pupil cursor to the end; the bookmark brings the user back to his row.
    const TBookmark plaats = ll->GetBookmark();
    // Keeps the grid from following every step. Each way out must call EnableControls again, hence
    // the catch that rethrows.
    ll->DisableControls();
    try {
        for (ll->First(); !ll->Eof(); ll->Next())
            VoegHuidigeToe();
    } catch (...) {
        ll->EnableControls();
        throw;
    }
    if (ll->BookmarkValid(plaats))
        ll->GotoBookmark(plaats);
    ll->EnableControls();
    UpdateActions();
}

void TLeerlingInleerlingGroepPlaatsenForm::Verwijder()
{
    if (!MagVerwijderen())
        return;
    TCursorGuard wacht;
    TQumoClientDataSet* lid = CDSLeerlingenInGroep;
    const QList<int> aangevinkt = FTickLeden.IDs();
    if (aangevinkt.isEmpty()) {
        // MagVerwijderen has made sure there is a current row.
        lid->Delete();
    } else {
        for (int id : aangevinkt)
            if (lid->Locate(S("LGL_ID"), id))
                lid->Delete();
        // Drops the IDs that were not found as well.
        FTickLeden.Clear();
    }
    UpdateActions();
}

void TLeerlingInleerlingGroepPlaatsenForm::VerwijderAlles()
{
    TCursorGuard wacht;
    TQumoClientDataSet* lid = CDSLeerlingenInGroep;
    lid->DisableControls();
    try {
        lid->First();
        // No Next is needed: each Delete shortens the list and leaves the cursor on a remaining
        // row, so three members take three rounds and an empty list none.
        while (!lid->IsEmpty())
            lid->Delete();
    } catch (...) {
        lid->EnableControls();
        throw;
    }
    lid->EnableControls();
    FTickLeden.Clear();
    UpdateActions();
}

// Locates on the name, else finds the text in the first name, class or
// class group.
void TLeerlingInleerlingGroepPlaatsenForm::Zoek(const QString& tekst)
{
    TQumoClientDataSet* ll = CDSIngeschrevenLeerlingen;
    // Clearing the search box leaves the cursor where it is.
    if (tekst.isEmpty() || !ll->Active())
        return;
    // The first hit wins, so a text that matches a surname never reaches the other fields. A class
    // code such as 3A normally matches no name and is found in KL_CODE.
    if (ll->Locate(S("LL_NAAM"), tekst, TLocateOptions{loCaseInsensitive, loPartialKey}))
        return;
    for (const char* veld : {"LL_VOORNAAM", "KL_CODE", "KG_CODE"})
        if (ll->Locate(S(veld), tekst, TLocateOptions{loCaseInsensitive, loPartialKey}))
            return;
}

// Closing saves the members; a refusal of the server keeps the screen open
// with the changes.
TCloseQueryResult TLeerlingInleerlingGroepPlaatsenForm::CloseQuery()
{
    // Without pending changes there is nothing to send, and the screen closes without a save.
    return HasPendingChanges() ? TCloseQueryResult::cqSave : TCloseQueryResult::cqDiscard;
}
