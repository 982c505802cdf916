/*
 * Puts one absence code on the pupils of ticked classes through two server jobs. Choosing an
 * institution and a date enables the first job, which fills the class list; the second gets only
 * the job id of that list, so ticks must be posted before it runs. One button carries both steps:
 * it changes to assigning once the list is open and back when the list is dropped. Both job ids
 * are fetched once and reused, with a clean before each rerun and another when the form closes.
 */
#include "Frmafwezigingroep.h"

#include "Adminprefs.h"
#include "Afwinstelling.h"
#include "Afwscherm.h"
#include "Instellingkeuze.h"
#include "Klasselectie.h"
#include "Pickerbasis.h"
#include "db/Qumoclientdataset.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

TAfwezigInGroepForm::TAfwezigInGroepForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Afwezigheden ingave in groep"));
    SetGroup(S("Ingave afwezigheden"));
    SetTabCaption(S("In groep"));
    SetDefaultBrowserForm(S("TAfwIngaveBrowseInstForm"));

    auto* instellingen = Afwinstelling::Instellingen(*this);
    CDSCodes = Afwinstelling::Codes(*this);
    CDSKlassen = Klasselectie::CreateRows(*this);
    FDSKlassen = CreateDataSource(CDSKlassen);
    // Assigning depends on the list being open, so each state change of the list refreshes the
    // actions.
    FDSKlassen->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(FDSKlassen);

    using Basescreens::NewAction;
    FAVoorbereiden = NewAction(this, S("&Voorbereiden"), S("AVoorbereiden"), [this] { Voorbereiden(); });
    FAToekennen = NewAction(this, S("&Toekennen"), S("AToekennen"), [this] { Toekennen(); });
    FASelectAll = NewAction(this, S("Selectie alles"), S("ASelectAll"), [this] { Selecteer(true); });
    FASelectNone = NewAction(this, S("Selectie niets"), S("ASelectNone"), [this] { Selecteer(false); });

    FLEInstelling = Instellingkeuze::Lookup(this, instellingen, S("LEInstelling"));
    FLInstellingNaam = Instellingkeuze::NaamLabel(this);
    FLEInstelling->OnChange = [this] {
        FLInstellingNaam->setText(Instellingkeuze::Naam(*FLEInstelling));
        RunUserAction([this] { InstellingChange(); });
    };
    FDEDatum = Basescreens::DateBox(this, S("DEDatum"));
    // Typing only refreshes the actions. The check that may drop the class list waits for
    // editingFinished, so a half-typed date does not throw the list away.
    connect(FDEDatum, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    connect(FDEDatum, &QLineEdit::editingFinished, this, [this] { RunUserAction([this] { DatumChange(); }); });
    FLECode = Named<TQumoCustomLookupEdit>(S("LECode"), this);
    FLECode->SetLookupDataSet(CDSCodes, S("AC_ID"), S("AC_CODE"));
    FLCodeOmschrijving = Named<QLabel>(S("LCodeOmschrijving"), this);
    // InstellingChange closes the codes before it resets this lookup, so the description is looked
    // up only while the set is open. An id of -1 means no code is chosen and clears the
    // description.
    FLECode->OnChange = [this] {
        FCodeID = int(FLECode->GetLookupID());
        FLCodeOmschrijving->setText(FCodeID == -1 || !CDSCodes->Active()
                                        ? QString()
                                        : CDSCodes->Lookup(S("AC_ID"), FCodeID, S("AC_OMSCHRIJVING")).toString());
        UpdateActions();
    };

    auto* deel = Named<QGroupBox>(S("RGDeel"), this);
    FRGDeel = new QButtonGroup(deel);
    auto* deelLayout = new QHBoxLayout(deel);
    const QStringList delen{S("Hele dag"), S("Voormiddag"), S("Namiddag")};
    // The button ids are the positions in the list above: 0 whole day, 1 morning, 2 afternoon.
    // Toekennen sends the id as it is to the server, so the order of the captions is part of the
    // job data. No button starts checked, which keeps assigning disabled until the user picks one.
    for (int i = 0; i < delen.size(); ++i) {
        auto* button = Named<QRadioButton>(S("RGDeel%1").arg(i), delen.at(i), deel);
        FRGDeel->addButton(button, i);
        deelLayout->addWidget(button);
    }
    connect(FRGDeel, &QButtonGroup::idClicked, this, [this](int) { UpdateActions(); });

    FBActie = Basescreens::ActionButton(this, FAVoorbereiden, S("BActie"));

    auto* keuze = new QFormLayout();
    Afwscherm::AddRij(keuze, this, "&Instelling", FLEInstelling, FLEInstelling, FLInstellingNaam);
    Afwscherm::AddRij(keuze, this, "&Datum", FDEDatum, FDEDatum, nullptr);
    Afwscherm::AddRij(keuze, this, "&Code", FLECode, FLECode->Editor(), FLCodeOmschrijving);
    auto* boven = new QHBoxLayout();
    boven->addLayout(keuze, 1);
    auto* rechts = new QVBoxLayout();
    rechts->addWidget(deel);
    rechts->addWidget(FBActie);
    boven->addLayout(rechts);

    QHBoxLayout* onder =
        Klasselectie::SelectieKnoppen(this, FASelectAll, S("BSelectAll"), FASelectNone, S("BSelectNone"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boven);
    layout->addWidget(Klasselectie::CreateGrid(this, FDSKlassen), 1);
    layout->addLayout(onder);
    resize(720, 520);
    UpdateActions();
}

TAfwezigInGroepForm::~TAfwezigInGroepForm() = default;

void TAfwezigInGroepForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
    UpdateActions();
}

void TAfwezigInGroepForm::UpdateActions()
{
    // The lambdas above can call this while the constructor is still building. The button is made
    // after the editors and actions read here, so once it exists they exist too.
    if (!FBActie)
        return;
    const bool open = CDSKlassen->Active();
    FAVoorbereiden->setEnabled(FISID != -1 && FDEDatum->Date().isValid());
    FAToekennen->setEnabled(FCodeID != -1 && FRGDeel->checkedId() != -1 && open);
    FASelectAll->setEnabled(Klasselectie::HasRows(*CDSKlassen));
    FASelectNone->setEnabled(Klasselectie::HasRows(*CDSKlassen));
}

QVariant TAfwezigInGroepForm::JobData14() const
{
    return CreateJobData({FISID, FDEDatum->Date(), 0, S("-"), S("-")});
}

void TAfwezigInGroepForm::InstellingChange()
{
    const int id = int(FLEInstelling->GetLookupID());
    // Choosing the same institution again must not cost the user the code and the prepared list.
    if (id == FISID)
        return;
    FISID = id;
    CDSCodes->Close();
    // The chosen code came from the former institution's set, so it is reset before the set is
    // opened for the new one.
    FLECode->SetLookupID(-1);
    if (FISID != -1) {
        CDSCodes->ParamByName(S("IS_ID"))->SetValue(FISID);
        CDSCodes->ParamByName(S("KALENDER"))->SetValue(S("-"));
        CDSCodes->ParamByName(S("LEERLING"))->SetValue(S("+"));
        CDSCodes->Open();
    }
    DropKlassen();
    UpdateActions();
}

void TAfwezigInGroepForm::DatumChange()
{
    const QDate datum = FDEDatum->Date();
    // An empty date changes nothing; within the school year the list holds.
    if (datum.isValid() && CDSKlassen->Active() && Dbchecks::GetSchooljaarFrom(datum) != FlastJaar)
        DropKlassen();
    UpdateActions();
}

void TAfwezigInGroepForm::Voorbereiden()
{
    TCursorGuard wacht;
    Klasselectie::PostPending(*CDSKlassen);
    const QVariant data = JobData14();
    // The first run asks for a job id; later runs clean the old rows under that id before the job
    // fills it again.
    if (FKlasJobID == -1)
        FKlasJobID = GetJobID();
    else
        CleanJob(Klasselectie::JobKlasSelectielijst, FKlasJobID, data);
    ExecuteJob(Klasselectie::JobKlasSelectielijst, FKlasJobID, data);
    FlastJaar = Dbchecks::GetSchooljaarFrom(FDEDatum->Date());
    Klasselectie::Open(*CDSKlassen, FKlasJobID);
    // Reached only when the job ran and the list opened; an exception earlier leaves the button on
    // preparing.
    Basescreens::SwitchAction(FBActie, FAToekennen);
    UpdateActions();
}

void TAfwezigInGroepForm::Toekennen()
{
    TCursorGuard wacht;
    // A tick may still sit in a row being edited. The server job reads the ticks through
    // FKlasJobID, so they have to be posted first.
    Klasselectie::PostPending(*CDSKlassen);
    if (FLLjobID == -1)
        FLLjobID = GetJobID();
    else
        CleanJob(JobIngaveInGroep, FLLjobID, QVariant());
    // With the morning button and code id 12 the data is the list's job id, the date, 1 and 12.
    ExecuteJob(JobIngaveInGroep, FLLjobID,
               CreateJobData({FKlasJobID, FDEDatum->Date(), FRGDeel->checkedId(), FCodeID}));
}

// Runs when the institution or the school year changes. FKlasJobID is kept, so the next
// Voorbereiden reuses the same id.
void TAfwezigInGroepForm::DropKlassen()
{
    CDSKlassen->Close();
    Basescreens::SwitchAction(FBActie, FAVoorbereiden);
    if (FKlasJobID != -1)
        CleanJob(Klasselectie::JobKlasSelectielijst, FKlasJobID, JobData14());
    UpdateActions();
}

void TAfwezigInGroepForm::Selecteer(bool selected)
{
    if (Klasselectie::HasRows(*CDSKlassen))
        Klasselectie::Selecteer(*CDSKlassen, selected);
}

bool TAfwezigInGroepForm::CanClose()
{
    // When the base form refuses to close, the jobs stay intact and the user can go on working.
    if (!TQumoDBForm::CanClose())
        return false;
    Afwscherm::RuimEenmaalOp(FGesloten, true, [this] {
        CDSKlassen->Close();
        if (FLLjobID != -1)
            CleanJob(JobIngaveInGroep, FLLjobID, QVariant());
        if (FKlasJobID != -1)
            CleanJob(Klasselectie::JobKlasSelectielijst, FKlasJobID, CreateJobData({0}));
    });
    return true;
}
