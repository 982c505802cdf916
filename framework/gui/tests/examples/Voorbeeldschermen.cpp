/*
 * Builds six example screens on one pattern: the constructor creates the datasets, data sources
 * and bound controls, and InitDataModule, where a screen has it, opens the datasets and then
 * dresses their fields. The pupil list links to the pupil record screen by class name, and the
 * class screen's look-up does the same with the staff screen. The job screen works in two steps,
 * prepare and execute, that share one job id. Datasets, grids and editors meet through the data
 * source, so a control needs no code of its own to follow the current row.
 */
#include "Voorbeeldschermen.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Providers, rights keys and job numbers: written once, here.
constexpr auto cLeerlingenProvider = "DSPLeerlingen";
constexpr auto cLeerlingProvider = "DSPLeerlingFiche";
constexpr auto cKlasSelectorProvider = "DSPKlasSelector";
constexpr auto cKlassenProvider = "DSPKlassen";
// Serves two datasets: the staff screen's own and the one behind the class screen's look-up.
constexpr auto cPersoneelProvider = "DSPPersoneel";
constexpr auto cKlassenRights = "TKlasForm";
constexpr auto cPersoneelRights = "TPersoneelBrowseForm";
// Used by both the browse screen and the list per class, so the two share one rights key.
constexpr auto cLeerlingenRights = "TLeerlingBrowseForm";
constexpr auto cLeerlingRights = "TLeerlingFicheForm";
constexpr int cJobKlasSelectielijst = 14;
// Goes into the job data and into the refresh of the prepared rows; the two must agree or the list
// is read with another type than was prepared.
constexpr int cRecordType = 1;

} // namespace

// --- browse ----------------------------------------------------------------------

TVoorbeeldLeerlingenForm::TVoorbeeldLeerlingenForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Leerlingen"));
    SetRightsKey(S(cLeerlingenRights));
    CDSLeerlingen = CreateClientDataSet(S(cLeerlingenProvider));
    DSLeerlingen = CreateDataSource(CDSLeerlingen);
    SetMainDataSource(DSLeerlingen);
    AddFormLink(S("Fiche"), S("&Fiche"), TVoorbeeldLeerlingForm::StaticClassName(), true);

    GRLeerlingen = new TQumoDBgrid(this);
    GRLeerlingen->setObjectName(S("GRLeerlingen"));
    GRLeerlingen->SetDataSource(DSLeerlingen);
    GRLeerlingen->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GRLeerlingen);
}

void TVoorbeeldLeerlingenForm::InitDataModule()
{
    // Opened first, because the labels and the hiding below apply to fields, which are there once
    // the dataset is open.
    CDSLeerlingen->Open();
    CDSLeerlingen->SetDisplayLabels({{"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"}, {"KL_CODE", "Klas"}});
    // Hidden from view but still in the dataset: the record screen follows this list by LL_ID.
    CDSLeerlingen->HideFields({"LL_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT", "LL_FLAGS"});
}

// --- record ----------------------------------------------------------------------

TVoorbeeldLeerlingForm::TVoorbeeldLeerlingForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Leerling"));
    SetRightsKey(S(cLeerlingRights));
    CDSLeerling = CreateClientDataSet(S(cLeerlingProvider));
    CDSLeerling->SetIDField(S("LL_ID"));
    // The check runs for each post of this dataset, whichever control or action starts it.
    CDSLeerling->BeforePost = [this](TDataSet& dataSet) { CDSLeerlingBeforePost(dataSet); };
    DSLeerling = CreateDataSource(CDSLeerling);
    SetMainDataSource(DSLeerling);
    // Opened from a list, the record follows the list's current pupil.
    SetMasterKey(CDSLeerling, S("LL_ID"));
    // The field's look, once, as soon as the fields are there.
    CDSLeerling->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                  {"LL_GESLACHT", "Geslacht"},
                                  {"LL_MOEDERTAAL_FKP", "Moedertaal"}});
        dataSet.FieldByName(S("LL_GEBOORTEDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
    };

    auto* tools = new QToolBar(this);
    tools->addActions(RecordActions());
    auto* fields = new QFormLayout;
    // Takes the field name once for the label, whose text comes from the field's display label.
    // The editor is bound separately before the call, so both must name the same field. The lambda
    // holds references to locals and may not outlive the constructor.
    const auto row = [&](const char* field, QWidget* editor) {
        auto* label = new TQumoFieldLabel(this);
        label->Bind(DSLeerling, S(field));
        fields->addRow(label, editor);
    };
    auto* naam = new TQumoDBEdit(this);
    naam->setObjectName(S("EDNaam"));
    naam->Bind(DSLeerling, S("LL_NAAM"));
    row("LL_NAAM", naam);
    auto* voornaam = new TQumoDBEdit(this);
    voornaam->setObjectName(S("EDVoornaam"));
    voornaam->Bind(DSLeerling, S("LL_VOORNAAM"));
    row("LL_VOORNAAM", voornaam);
    auto* geboren = new TQumoDBDateEdit(this);
    geboren->setObjectName(S("EDGeboortedatum"));
    geboren->Bind(DSLeerling, S("LL_GEBOORTEDATUM"));
    row("LL_GEBOORTEDATUM", geboren);
    auto* geslacht = new TQumoDBComboBox(this);
    geslacht->setObjectName(S("CBGeslacht"));
    geslacht->SetItems({S("M"), S("V"), S("X")});
    geslacht->Bind(DSLeerling, S("LL_GESLACHT"));
    row("LL_GESLACHT", geslacht);
    auto* moedertaal = new TQumoParamLookupCombo(this);
    moedertaal->setObjectName(S("LCMoedertaal"));
    moedertaal->SetParamType(S("MOET"));
    moedertaal->Bind(DSLeerling, S("LL_MOEDERTAAL_FKP"));
    row("LL_MOEDERTAAL_FKP", moedertaal);
    auto* factuur = new TQumoDBCheckFlags(this);
    factuur->setObjectName(S("CBElektronischeFactuur"));
    factuur->setText(S("Wenst elektronisch factuur"));
    factuur->Bind(DSLeerling, S("LL_FLAGS"), 28);
    // The check box carries its own text, so its row gets an empty label instead of a bound one.
    fields->addRow(QString(), factuur);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addLayout(fields);
}

// Refuses a record by raising an error before the post goes on. The name is checked first, so a
// record with both faults reports the name only.
void TVoorbeeldLeerlingForm::CDSLeerlingBeforePost(TDataSet& dataSet)
{
    // Trimmed, so a name of nothing but spaces counts as empty.
    if (dataSet.FieldByName(S("LL_NAAM"))->AsString().trimmed().isEmpty())
        Qumoutils::RaiseClientError(S("De naam van de leerling is verplicht."));
    const QDate geboren = dataSet.FieldByName(S("LL_GEBOORTEDATUM"))->AsDate();
    // A record without a valid date passes, and so does a birth date of today: on 15 March, 15
    // March is accepted and 16 March is refused. In the message Qt's toString needs capital MM for
    // the month, since mm means minutes there.
    if (geboren.isValid() && geboren > QDate::currentDate())
        Qumoutils::RaiseClientError(S("De geboortedatum %s ligt in de toekomst."), {geboren.toString(S("dd/MM/yyyy"))});
}

// --- a look-up with its record screen ------------------------------------------------

TVoorbeeldPersoneelForm::TVoorbeeldPersoneelForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Personeelslid"));
    SetRightsKey(S(cPersoneelRights));
    CDSPersoneel = CreateClientDataSet(S(cPersoneelProvider));
    // The same key that the class screen's look-up uses for its rows.
    CDSPersoneel->SetIDField(S("PS_ID"));
    auto* personeel = CreateDataSource(CDSPersoneel);
    SetMainDataSource(personeel);

    auto* tools = new QToolBar(this);
    tools->addActions(RecordActions());
    auto* naam = new TQumoDBEdit(this);
    naam->setObjectName(S("EDNaam"));
    naam->Bind(personeel, S("PS_NAAM"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(naam);
}

void TVoorbeeldPersoneelForm::InitDataModule()
{
    // The look-up that opens this screen puts it on its chosen member.
    CDSPersoneel->Open();
}

TVoorbeeldKlasForm::TVoorbeeldKlasForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Klassen"));
    SetRightsKey(S(cKlassenRights));
    CDSKlassen = CreateClientDataSet(S(cKlassenProvider));
    CDSKlassen->SetIDField(S("KL_ID"));
    FKlassen = CreateDataSource(CDSKlassen);
    SetMainDataSource(FKlassen);
    // A dataset of its own, with its own name, that only feeds the look-up. It is not the main
    // data source, so the record actions of this screen work on the classes and not on the staff.
    FPersoneel = CreateClientDataSet(S(cPersoneelProvider), S("CDSSelectPersoneel"));

    auto* grid = new TQumoDBgrid(this);
    grid->setObjectName(S("GRKlassen"));
    grid->SetDataSource(FKlassen);
    auto* tools = new QToolBar(this);
    tools->addActions(RecordActions());
    // The look-up names the record screen of its rows: "Fiche", a double
    // click or Ctrl+Enter open it on the chosen member; back here the
    // look-up reads its rows again and shows the name as it is now.
    LUTitularis = new TQumoLookupEdit(this);
    LUTitularis->setObjectName(S("LUTitularis"));
    // PS_ID is the key and PS_NAAM the text shown. The binding below puts the key in the class: a
    // class with 12 in KL_TITULARIS_FK shows the name of the staff row whose PS_ID is 12.
    LUTitularis->SetLookupDataSet(FPersoneel, S("PS_ID"), S("PS_NAAM"));
    LUTitularis->Bind(FKlassen, S("KL_TITULARIS_FK"));
    LUTitularis->SetRecordForm(TVoorbeeldPersoneelForm::StaticClassName());

    auto* fields = new QFormLayout;
    fields->addRow(S("Titularis"), LUTitularis);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(grid);
    layout->addLayout(fields);
}

void TVoorbeeldKlasForm::InitDataModule()
{
    // Staff before classes, so that the look-up has its rows by the time the first class becomes
    // current.
    FPersoneel->Open();
    CDSKlassen->Open();
}

// The screen's settings are in its own section, the one the framework
// passes (its class name): two screens never share a key.
void TVoorbeeldKlasForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // With the dataset closed or empty there is no current class to read, and the key is then left
    // as it was instead of being overwritten with an empty text.
    if (CDSKlassen->Active() && !CDSKlassen->IsEmpty())
        ini.WriteString(section, S("Klas"), CDSKlassen->FieldByName(S("KL_CODE"))->AsString());
}

void TVoorbeeldKlasForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    // The base class restores its own settings first, as it also saves them first. What follows
    // needs the rows of CDSKlassen, which InitDataModule opens.
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // An older version kept the class in the section all screens shared:
    // taken over once, then read from the screen's own section only.
    MoveOldSettings(ini, S("Settings"), section, {S("Klas")});
    // The default is an empty text, so a first run, with nothing saved, skips the search and
    // leaves the current row alone.
    const QString klas = ini.ReadString(section, S("Klas"), QString());
    if (!klas.isEmpty())
        CDSKlassen->Locate(S("KL_CODE"), klas);
}

// --- job ---------------------------------------------------------------------------

TVoorbeeldKlasJobForm::TVoorbeeldKlasJobForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Klassen verwerken"));
    // Not opened here: the rows to show are made by the prepare step, and BVoorbereidenClick
    // fetches them afterwards.
    CDSKlassen = CreateClientDataSet(S(cKlasSelectorProvider));
    FKlassen = CreateDataSource(CDSKlassen);
    SetMainDataSource(FKlassen);

    auto* grid = new TQumoDBgrid(this);
    grid->setObjectName(S("GRKlassen"));
    grid->SetDataSource(FKlassen);
    // The user's ticks are kept in this field of the row.
    grid->SetCheckField(S("J_BOOLEAN1"));
    auto* voorbereiden = new QPushButton(S("Voorbereiden"), this);
    voorbereiden->setObjectName(S("BVoorbereiden"));
    connect(voorbereiden, &QPushButton::clicked, this, Guarded([this] { BVoorbereidenClick(); }));
    auto* uitvoeren = new QPushButton(S("Uitvoeren"), this);
    uitvoeren->setObjectName(S("BUitvoeren"));
    connect(uitvoeren, &QPushButton::clicked, this, Guarded([this] { BUitvoerenClick(); }));
    FResultaat = new QLabel(this);
    FResultaat->setObjectName(S("LBResultaat"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(voorbereiden);
    layout->addWidget(grid);
    layout->addWidget(uitvoeren);
    layout->addWidget(FResultaat);
}

// Prepares the list on the server and then reads it. A second click prepares again under the same
// id: if the first click got 57, 57 is used until the screen goes.
void TVoorbeeldKlasJobForm::BVoorbereidenClick()
{
    // The job id is the screen's: the server's rows of it are cleaned when
    // the screen closes, also after an error.
    if (FJobID == 0)
        FJobID = GetJobID();
    // The preparation must come before the refresh, which reads the rows it made. BUitvoerenClick
    // passes the same job data, so a change here belongs there too.
    PrepareJob(cJobKlasSelectielijst, FJobID, CreateJobData({2, QDate(2025, 10, 1), cRecordType, S("+")}));
    // Both pairs narrow the list: the job id keeps out the rows of other jobs, the record type
    // other kinds of rows within this job.
    CDSKlassen->RefreshParamPair(S("J_JOBID"), FJobID, S("J_TYPERECORD"), cRecordType);
}

void TVoorbeeldKlasJobForm::BUitvoerenClick()
{
    // 0 means that no job id was ever fetched, so there is nothing to execute.
    if (FJobID == 0)
        Qumoutils::RaiseClientError(S("Bereid de lijst eerst voor."));
    // Counted before the job runs, so the message tells how many classes were ticked at the click,
    // whatever the job does to the rows.
    const int aangevinkt = CDSKlassen->GetCheckedCount();
    const QString result =
        ExecuteJob(cJobKlasSelectielijst, FJobID, CreateJobData({2, QDate(2025, 10, 1), cRecordType, S("+")}));
    // An empty result counts as success and gives the local message, with 3 ticked classes "Klaar:
    // 3 klassen verwerkt."; any other text is shown as it came.
    FResultaat->setText(result.isEmpty() ? S("Klaar: %1 klassen verwerkt.").arg(aangevinkt) : result);
}

// --- two captions ----------------------------------------------------------------

TVoorbeeldKlasLijstForm::TVoorbeeldKlasLijstForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Leerlingen per klas"));
    SetRightsKey(S(cLeerlingenRights));
    CDSLeerlingen = CreateClientDataSet(S(cLeerlingenProvider));
    DSLeerlingen = CreateDataSource(CDSLeerlingen);
    SetMainDataSource(DSLeerlingen);

    GRLeerlingen = new TQumoDBgrid(this);
    GRLeerlingen->setObjectName(S("GRLeerlingen"));
    GRLeerlingen->SetDataSource(DSLeerlingen);
    // The current row's fields under the list; each label shows its field's
    // display label, the grid's columns their grid captions.
    auto* fields = new QFormLayout;
    // Each pair holds the field and the object name of its editor. Another field under the list
    // takes only another pair.
    for (const auto& [field, name] : {std::pair{"LL_NAAM", "EDNaam"}, std::pair{"KL_CODE", "EDKlas"}}) {
        auto* edit = new TQumoDBEdit(this);
        edit->setObjectName(S(name));
        edit->Bind(DSLeerlingen, S(field));
        auto* label = new TQumoFieldLabel(this);
        // Drops the "ED" of the editor's name and puts "L" before the rest: "EDNaam" gives "LNaam"
        // and "EDKlas" gives "LKlas". A name without a prefix of two letters would be cut wrongly.
        label->setObjectName(S("L") + S(name).mid(2));
        label->Bind(DSLeerlingen, S(field));
        fields->addRow(label, edit);
    }
    auto* layout = new QVBoxLayout(this);
    // The stretch of 1 gives the spare height to the list, while the fields below keep their own.
    layout->addWidget(GRLeerlingen, 1);
    layout->addLayout(fields);
}

void TVoorbeeldKlasLijstForm::InitDataModule()
{
    CDSLeerlingen->Open();
    CDSLeerlingen->SetDisplayLabels({{"LL_NAAM", "Familienaam"}, {"LL_VOORNAAM", "Voornaam"}, {"KL_CODE", "Klascode"}});
    // Only the two fields with differing texts are named: LL_NAAM reads "Naam" above the column
    // and "Familienaam" beside its editor. LL_VOORNAAM has one text for both places.
    CDSLeerlingen->SetGridCaptions({{"LL_NAAM", "Naam"}, {"KL_CODE", "Klas"}});
    CDSLeerlingen->HideFields({"LL_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT", "LL_FLAGS"});
}
