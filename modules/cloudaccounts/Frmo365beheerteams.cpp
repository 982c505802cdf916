/*
 * Runs a two-step server job on the teams of one institution and school year. Voorbereiden takes a
 * job id, has the server prepare review rows for it and opens them in the grid; Uitvoeren saves
 * the ticks, starts the job and cleans the rows up. FVoorbereid tells which step comes next, and
 * one button serves both. The choices stay locked between the steps, so both send the same job
 * data. Leegmaken drops the review and returns to the first step.
 */
#include "Frmo365beheerteams.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Instellingkeuze.h"
#include "O365utils.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

constexpr int cJobTeamBeheer = 468;
constexpr auto cSchooljarenProvider = "DSPSelectSJ";
constexpr auto cBeheerProvider = "DSPO365BeheerTeams";

// The position in this table is what JobData sends to the server: choosing "Archiveren" sends 3.
// Reordering the texts or inserting one in the middle would therefore make the job do something
// else than the user picked.
const std::array<const char*, 5> cActies{"Synchroniseren leerlingen", "Synchroniseren leerkrachten",
                                         "Synchroniseren leerlingen en leerkrachten", "Archiveren", "Dearchiveren"};

} // namespace

TO365BeheerTeamsForm::TO365BeheerTeamsForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Office365: Beheer teams per instelling"));
    SetTabCaption(S("Beheer teams"));
    SetGroup(S("Office365"));
    SetDefaultBrowserForm(S("TO365InstellingenEntiteitenForm"));
    Screenrights::NoInsertOrDelete(*this);

    FCDSInstellingen = O365utils::InstellingenMetEntiteit(*this);
    FCDSSchooljaren = CreateClientDataSet(S(cSchooljarenProvider), S("CDSSchooljaren"));
    FCDSSchooljaren->SetReadOnly(true);

    FCDSBeheer = CreateClientDataSet(S(cBeheerProvider), S("CDSBeheer"));
    FCDSBeheer->SetIDField(S("J_ID"));
    FCDSBeheer->SetCheckField(S("J_BOOLEAN1"));
    FCDSBeheer->SetIndexFieldNames(S("OGR_OMSCHRIJVING"));
    FCDSBeheer->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"J_BOOLEAN1", "?"},
                                {"OGR_OMSCHRIJVING", "Omschrijving"},
                                {"IV_CODE", "Ing. vak code"},
                                {"IV_NAAMGEBRUIKER", "Ingericht vak"}});
        dataSet.SetDisplayLabels({{"OGR_ID", "Officegroep ID"}});
        dataSet.FieldByName(S("OGR_OMSCHRIJVING"))->SetDisplayWidth(50);
        dataSet.FieldByName(S("IV_CODE"))->SetDisplayWidth(10);
        dataSet.FieldByName(S("IV_NAAMGEBRUIKER"))->SetDisplayWidth(80);
        // The grid itself is editable, so the fields decide what can change: the tick stays open
        // and the rest is locked.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetReadOnly(dataSet.Fields(i)->FieldName() != QLatin1String("J_BOOLEAN1"));
    };
    TDataSource* beheer = CreateDataSource(FCDSBeheer);
    beheer->OnStateChange = [this](TDataSource&) { UpdateButtons(); };
    beheer->OnDataChange = [this](TDataSource&, TField*) { UpdateButtons(); };

    // Closing cleans the review rows, also when no job id was taken.
    OnClose = [this](TQumoForm&) {
        // A failed clean-up that raises EQumoError is dropped here, so it does not keep the form
        // from closing.
        try {
            CleanJob(cJobTeamBeheer, FJobID, QVariant());
        } catch (const EQumoError&) {
        }
    };

    BuildLayout();
    FGRBeheer->SetDataSource(beheer);
    UpdateButtons();
}

TO365BeheerTeamsForm::~TO365BeheerTeamsForm() = default;

void TO365BeheerTeamsForm::BuildLayout()
{
    QFormLayout* form = O365utils::InstellingPaneel(this, FCDSInstellingen, FLUInstelling, FLInstellingNaam,
                                                   [this] { InstellingChange(); });
    auto* top = form->parentWidget();

    FLUSchooljaar = O365utils::SchooljaarKeuze(top, FCDSSchooljaren, [this] { UpdateButtons(); });
    auto* schooljaarLabel = new QLabel(S("Schooljaar"), top);
    schooljaarLabel->setBuddy(FLUSchooljaar->Editor());
    form->addRow(schooljaarLabel, FLUSchooljaar);

    FCBActie = Named<QComboBox>(S("CBActie"), top);
    for (const char* actie : cActies)
        FCBActie->addItem(S(actie));
    // Adding the first item to a combo box selects it. Going back to -1 makes the user choose, as
    // UpdateButtons wants an index of 0 or more. The signal is connected afterwards, so this reset
    // does not fire it.
    FCBActie->setCurrentIndex(-1);
    connect(FCBActie, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { UpdateButtons(); }); });
    form->addRow(S("Wat wil je doen?"), FCBActie);

    FBVoorbereiden = Named<QPushButton>(S("BVoorbereiden"), S("&Voorbereiden"), top);
    // The flag is read at the moment of the click, which lets the same button prepare first and
    // execute next.
    connect(FBVoorbereiden, &QPushButton::clicked, this, Guarded([this] {
                if (FVoorbereid)
                    Uitvoeren();
                else
                    Voorbereiden();
            }));
    FBLeegmaken = Named<QPushButton>(S("BLeegmaken"), S("Leegmaken"), top);
    connect(FBLeegmaken, &QPushButton::clicked, this, Guarded([this] { Leegmaken(); }));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FBVoorbereiden);
    buttons->addWidget(FBLeegmaken);
    buttons->addStretch(1);
    form->addRow(buttons);

    FGRBeheer = Named<TQumoDBgrid>(S("GRBeheer"), this);
    FGRBeheer->SetCheckField(S("J_BOOLEAN1"));
    FGRBeheer->SetReadOnly(false);
    FBAlles = Named<QPushButton>(S("BSelecteerAlles"), S("Selecteer &alles"), this);
    FBNiets = Named<QPushButton>(S("BSelecteerNiets"), S("Selecteer &niets"), this);
    connect(FBAlles, &QPushButton::clicked, this, Guarded([this] { FCDSBeheer->SetSelectedField(S("J_BOOLEAN1"), true); }));
    connect(FBNiets, &QPushButton::clicked, this, Guarded([this] { FCDSBeheer->SetSelectedField(S("J_BOOLEAN1"), false); }));
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(FBAlles);
    knoppen->addWidget(FBNiets);
    knoppen->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(FGRBeheer, 1);
    layout->addLayout(knoppen);
    resize(800, 600);
}

void TO365BeheerTeamsForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // The school years are opened once and the year of the working date is then proposed. A later
    // change of master skips this block and so keeps the year the user chose.
    if (!FCDSSchooljaren->Active()) {
        FCDSSchooljaren->Open();
        FLUSchooljaar->SetLookupID(Dbchecks::GetSchooljaarIDFrom(
            FCDSSchooljaren, Dbchecks::GetSchooljaarFrom(Adminprefs::WerkDatum().date())));
    }
    O365utils::KoppelInstelling(*FLUInstelling, master, *FCDSInstellingen);
    UpdateButtons();
}

void TO365BeheerTeamsForm::InstellingChange()
{
    FLInstellingNaam->setText(Instellingkeuze::Naam(*FLUInstelling));
    UpdateButtons();
}

void TO365BeheerTeamsForm::UpdateButtons()
{
    // Callbacks can arrive while BuildLayout is still busy. FBNiets is the last control made of
    // those used below, so once it exists the others do too.
    if (!FBNiets)
        return;
    const bool rijen = FCDSBeheer->Active() && !FCDSBeheer->IsEmpty();
    const bool gekozen =
        FLUInstelling->GetLookupID() >= 0 && FLUSchooljaar->GetLookupID() >= 0 && FCBActie->currentIndex() >= 0;
    FBVoorbereiden->setText(FVoorbereid ? S("&Uitvoeren") : S("&Voorbereiden"));
    // Preparing needs the three choices, executing needs at least one review row. When the server
    // proposes nothing, the button reads "Uitvoeren" but stays disabled, and Leegmaken is the way
    // back to the choices.
    FBVoorbereiden->setEnabled(FVoorbereid ? rijen : gekozen);
    FBAlles->setEnabled(rijen);
    FBNiets->setEnabled(rijen);
}

// Locked from Voorbereiden until the review ends, because Uitvoeren reads these controls again
// through JobData.
void TO365BeheerTeamsForm::ZetKeuzes(bool enabled)
{
    for (QWidget* control : QList<QWidget*>{FLUInstelling, FLUSchooljaar, FCBActie})
        control->setEnabled(enabled);
}

QVariant TO365BeheerTeamsForm::JobData() const
{
    return CreateJobData({FLUInstelling->GetLookupID(), FLUSchooljaar->GetLookupID(), FCBActie->currentIndex()});
}

void TO365BeheerTeamsForm::Voorbereiden()
{
    // The button's enabled state doubles as the test that the choices are complete, also for
    // callers that do not go through the button.
    if (FVoorbereid || !FBVoorbereiden->isEnabled())
        return;
    ZetKeuzes(false);
    FVoorbereid = true;
    try {
        // One job id serves the form for its whole life. The first run finds -1 and takes an id; a
        // later run, also one after a failure, first removes the rows left under that id so they
        // do not mix with the new proposal.
        if (FJobID == -1)
            FJobID = GetJobID();
        else
            CleanJob(cJobTeamBeheer, FJobID, QVariant());
        PrepareJob(cJobTeamBeheer, FJobID, JobData());
        FCDSBeheer->Close();
        FCDSBeheer->RefreshParamPair(S("J_JOBID"), FJobID, S("J_JOBTYPE"), cJobTeamBeheer);
    } catch (...) {
        // Nothing was prepared: the choices are the user's again.
        FVoorbereid = false;
        ZetKeuzes(true);
        UpdateButtons();
        throw;
    }
    UpdateButtons();
}

void TO365BeheerTeamsForm::Uitvoeren()
{
    if (!FVoorbereid || !FCDSBeheer->Active() || FCDSBeheer->IsEmpty())
        return;
    // A tick the user has just set may still be in an open edit; it has to be posted before it can
    // be sent.
    if (FCDSBeheer->State() == dsEdit || FCDSBeheer->State() == dsInsert)
        FCDSBeheer->Post();
    // ExecuteJob gets the job id and the choices but not the ticks, so these must reach the server
    // first. If either call throws, the review stays open with its choices locked.
    FCDSBeheer->ApplyUpdates(0);
    ExecuteJob(cJobTeamBeheer, FJobID, JobData());
    Qumodlg::QumoMessage(S("Synchronisatieacties met succes in de wachtrij geplaatst."));
    FCDSBeheer->Close();
    FVoorbereid = false;
    ZetKeuzes(true);
    CleanJob(cJobTeamBeheer, FJobID, QVariant());
    UpdateButtons();
}

// Leaves the rows on the server alone. FJobID is kept, so the next Voorbereiden or the closing of
// the form cleans them.
void TO365BeheerTeamsForm::Leegmaken()
{
    FCDSBeheer->Close();
    FVoorbereid = false;
    ZetKeuzes(true);
    UpdateButtons();
}
