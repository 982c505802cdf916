/*
 * Collects absences by month: for each ticked month it runs JobVerzamelen, once for the whole
 * institution or once for each ticked class. The class list itself comes from a server job, run by
 * Ophalen under FKlasJobID and read into CDSKlassen. One button serves both steps: ScopeChange
 * puts FAPrepare on it while classes are asked for but not yet fetched, and FAExecute otherwise. A
 * change of institution closes the list, so the classes must then be fetched again.
 */
#include "Frmverzamelenafw.h"

#include "Adminprefs.h"
#include "Afwinstelling.h"
#include "Afwscherm.h"
#include "Instellingkeuze.h"
#include "Klasselectie.h"
#include "Pickerbasis.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Nummer is the calendar month from 1 to 12; it serves as the tag and in the object name of the
// check box, and as the month of the date sent to the job.
struct TMaand
{
    const char* Caption;
    int Nummer;
};

// In the order of the school year.
constexpr TMaand cMaanden[] = {{"&September", 9}, {"O&ktober", 10}, {"No&vember", 11}, {"&December", 12},
                               {"&Januari", 1},   {"&Februari", 2}, {"&Maart", 3},     {"A&pril", 4},
                               {"M&ei", 5},       {"J&uni", 6},     {"Ju&li", 7},      {"Au&gustus", 8}};

} // namespace

TVerzamelenAfwForm::TVerzamelenAfwForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Afwezigheden verzamelen"));
    SetGroup(S("Afwezigheden"));
    SetTabCaption(S("Verzamelen"));
    SetDefaultBrowserForm(S("TAfwBrowseInstellingenForm"));

    auto* instellingen = Afwinstelling::Instellingen(*this);
    CDSKlassen = Klasselectie::CreateRows(*this);
    FDSKlassen = CreateDataSource(CDSKlassen);
    // Opening or closing the class list changes what is allowed, so the actions follow the state
    // of its data source.
    FDSKlassen->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(FDSKlassen);

    using Basescreens::NewAction;
    FAPrepare = NewAction(this, S("&Ophalen klassen"), S("APrepare"), [this] { Ophalen(); });
    FAExecute = NewAction(this, S("&Verzamelen"), S("AExecute"), [this] { Verzamelen(); });
    FASelectAll = NewAction(this, S("Selectie &alles"), S("ASelectAll"), [this] { Selecteer(true); });
    FASelectNone = NewAction(this, S("Selectie niets"), S("ASelectNone"), [this] { Selecteer(false); });

    FLEInstelling = Instellingkeuze::Lookup(this, instellingen, S("LEInstelling"));
    FLInstellingNaam = Instellingkeuze::NaamLabel(this);
    FLEInstelling->OnChange = [this] {
        FLInstellingNaam->setText(Instellingkeuze::Naam(*FLEInstelling));
        RunUserAction([this] { InstellingChange(); });
    };

    auto* maanden = new QGroupBox(S("Maanden"), this);
    auto* maandenLayout = new QGridLayout(maanden);
    for (int i = 0; i < int(std::size(cMaanden)); ++i) {
        auto* box = Named<QCheckBox>(S("CBMaand%1").arg(cMaanden[i].Nummer), S(cMaanden[i].Caption), maanden);
        // The tag links a box to its month: showEvent finds a box by it and Maanden reads it back.
        // The grid fills by column, so January, at index 4, stands at the top of the second
        // column.
        Basescreens::SetTag(*box, cMaanden[i].Nummer);
        connect(box, &QCheckBox::toggled, this, [this] { UpdateActions(); });
        maandenLayout->addWidget(box, i % 4, i / 4);
        FMaanden.append(box);
    }

    auto* scope = Named<QGroupBox>(S("RGScope"), this);
    FRGScope = new QButtonGroup(scope);
    auto* scopeLayout = new QVBoxLayout(scope);
    const QStringList keuzes{S("Hele instelling"), S("Geselecteerde klassen")};
    for (int i = 0; i < keuzes.size(); ++i) {
        auto* button = Named<QRadioButton>(S("RGScope%1").arg(i), keuzes.at(i), scope);
        FRGScope->addButton(button, i);
        scopeLayout->addWidget(button);
    }
    // Checking a button in code does not emit idClicked, so this runs no ScopeChange; the call at
    // the end of the constructor does that work.
    FRGScope->button(0)->setChecked(true);
    connect(FRGScope, &QButtonGroup::idClicked, this, [this](int) { RunUserAction([this] { ScopeChange(); }); });

    FBActie = Basescreens::ActionButton(this, FAExecute, S("BActie"));
    FGRKlassen = Klasselectie::CreateGrid(this, FDSKlassen);

    auto* keuze = new QFormLayout();
    auto* instellingLabel = new QLabel(S("&Instelling"), this);
    instellingLabel->setBuddy(FLEInstelling);
    auto* instellingRegel = new QHBoxLayout();
    instellingRegel->addWidget(FLEInstelling);
    instellingRegel->addWidget(FLInstellingNaam, 1);
    keuze->addRow(instellingLabel, instellingRegel);
    auto* boven = new QHBoxLayout();
    auto* links = new QVBoxLayout();
    links->addLayout(keuze);
    links->addWidget(scope);
    links->addWidget(FBActie);
    links->addStretch(1);
    boven->addLayout(links);
    boven->addWidget(maanden, 1);
    QHBoxLayout* onder =
        Klasselectie::SelectieKnoppen(this, FASelectAll, S("BSelectAll"), FASelectNone, S("BSelectNone"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boven);
    layout->addWidget(FGRKlassen, 1);
    layout->addLayout(onder);
    resize(720, 560);
    ScopeChange();
}

TVerzamelenAfwForm::~TVerzamelenAfwForm() = default;

void TVerzamelenAfwForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // The month of the working date is ticked at the first show only; later shows keep the months
    // the user chose.
    if (FGetoond)
        return;
    FGetoond = true;
    if (QCheckBox* box = Basescreens::BoxWithTag(FMaanden, Adminprefs::WerkDatum().date().month()))
        box->setChecked(true);
}

void TVerzamelenAfwForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
    UpdateActions();
}

bool TVerzamelenAfwForm::HeleInstelling() const
{
    // The ids are the positions in keuzes, so "Hele instelling" must stay the first entry.
    return FRGScope->checkedId() == 0;
}

QList<int> TVerzamelenAfwForm::Maanden() const
{
    QList<int> maanden;
    for (const QCheckBox* box : FMaanden)
        if (box->isChecked())
            maanden.append(Basescreens::Tag(*box));
    return maanden;
}

void TVerzamelenAfwForm::UpdateActions()
{
    // The data source and the check boxes can call this before the constructor has made the
    // button.
    if (!FBActie)
        return;
    // Fetching the classes also waits for a ticked month, although its job data holds none.
    const bool kan = FISID != -1 && !Maanden().isEmpty();
    FAPrepare->setEnabled(kan);
    // For classes an open list is enough, even if no class is ticked in it.
    FAExecute->setEnabled(kan && (HeleInstelling() || CDSKlassen->Active()));
    FASelectAll->setEnabled(Klasselectie::HasRows(*CDSKlassen));
    FASelectNone->setEnabled(Klasselectie::HasRows(*CDSKlassen));
}

void TVerzamelenAfwForm::ScopeChange()
{
    const bool klassen = !HeleInstelling();
    FGRKlassen->setEnabled(klassen);
    Basescreens::SwitchAction(FBActie, klassen && !CDSKlassen->Active() ? FAPrepare : FAExecute);
    UpdateActions();
}

void TVerzamelenAfwForm::InstellingChange()
{
    FISID = int(FLEInstelling->GetLookupID());
    // The list is closed first, because ScopeChange looks at whether it is open to choose the
    // action of the button.
    SluitKlassen();
    ScopeChange();
}

void TVerzamelenAfwForm::SluitKlassen()
{
    CDSKlassen->Close();
    // -1 means that no number was drawn yet and there is nothing to clean. The number itself is
    // kept, so that the next Ophalen can reuse it.
    if (FKlasJobID != -1)
        CleanJob(Klasselectie::JobKlasSelectielijst, FKlasJobID,
                 CreateJobData({FISID, Adminprefs::WerkDatum().date(), 0, S("-"), S("-")}));
}

void TVerzamelenAfwForm::Ophalen()
{
    TCursorGuard wacht;
    // A tick still being edited is posted before the list is replaced.
    Klasselectie::PostPending(*CDSKlassen);
    const QVariant data = CreateJobData({FISID, Adminprefs::WerkDatum().date(), 0, S("-"), S("-")});
    // A number used before is cleaned first, so that the new run does not add to what the earlier
    // one left under it.
    if (FKlasJobID == -1)
        FKlasJobID = GetJobID();
    else
        CleanJob(Klasselectie::JobKlasSelectielijst, FKlasJobID, data);
    ExecuteJob(Klasselectie::JobKlasSelectielijst, FKlasJobID, data);
    Klasselectie::Open(*CDSKlassen, FKlasJobID);
    // The list is open now, so the same button moves on to collecting.
    Basescreens::SwitchAction(FBActie, FAExecute);
    UpdateActions();
}

void TVerzamelenAfwForm::Verzamelen()
{
    TCursorGuard wacht;
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    const int schooljaar = Dbchecks::GetSchooljaarFrom(werkdatum);
    const QList<int> gekozen = Maanden();
    QList<int> klassen;
    if (!HeleInstelling()) {
        if (!CDSKlassen->Active())
            return;
        // Without this a tick just set in the current row could be missed by the loop below.
        Klasselectie::PostPending(*CDSKlassen);
        // The loop moves the cursor of the set the grid shows; the bookmark puts the user back on
        // the same row.
        const TBookmark positie = CDSKlassen->GetBookmark();
        // The classes are read once, before the months, with "+" in J_BOOLEAN1 as the tick and
        // J_INTEGER1 as the class id.
        for (CDSKlassen->First(); !CDSKlassen->Eof(); CDSKlassen->Next())
            if (CDSKlassen->FieldByName(S("J_BOOLEAN1"))->AsString() == QLatin1String("+"))
                klassen.append(CDSKlassen->FieldByName(S("J_INTEGER1"))->AsInteger());
        if (CDSKlassen->BookmarkValid(positie))
            CDSKlassen->GotoBookmark(positie);
    }
    // A failing month stops the run; what was collected before it stays.
    for (const TMaand& maand : cMaanden) {
        if (!gekozen.contains(maand.Nummer))
            continue;
        // The school year starts in September, so earlier months fall in the next calendar year:
        // with schooljaar 2024, October gives 1 October 2024 and March gives 1 March 2025.
        const QDate eerste(maand.Nummer >= 9 ? schooljaar : schooljaar + 1, maand.Nummer, 1);
        // The id goes with the scope: the institution for ScopeInstelling, a class for ScopeKlas.
        // The job's own number is passed where Ophalen passes one from GetJobID, and no rows are
        // read back here.
        const auto run = [&](int scope, int id) {
            ExecuteJob(JobVerzamelen, JobVerzamelen,
                       CreateJobData({Sysutils::QDateToDateTime(eerste), scope, id,
                                      Sysutils::QDateToDateTime(werkdatum), FISID}));
        };
        // Two months with three ticked classes make six jobs; with no class ticked none is run.
        if (HeleInstelling())
            run(ScopeInstelling, FISID);
        else
            for (int klas : klassen)
                run(ScopeKlas, klas);
    }
}

void TVerzamelenAfwForm::Selecteer(bool selected)
{
    if (Klasselectie::HasRows(*CDSKlassen))
        Klasselectie::Selecteer(*CDSKlassen, selected);
}

bool TVerzamelenAfwForm::CanClose()
{
    // The base class is asked first, so a refused close leaves the class list and its job as they
    // are.
    if (!TQumoDBForm::CanClose())
        return false;
    Afwscherm::RuimEenmaalOp(FGesloten, true, [this] { SluitKlassen(); });
    return true;
}
