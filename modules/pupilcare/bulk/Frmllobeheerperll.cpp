/*
 * Walks the user through a three-page wizard that ends in one bulk action on chosen pupils.
 * Choosing an institution and date makes BouwKlassen run a job that fills the class list; Volgende
 * saves the ticks and runs a second job that builds the pupil list from them; Uitvoeren starts the
 * last job with the action, the kinds and the period. The steps share FJobID, so the ticks must be
 * stored under that id before the next job starts. UpdateKnoppen derives the state of the buttons
 * from the page, the lists and the inputs, and is called after each change to them.
 */
#include "Frmllobeheerperll.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Llobeheerregels.h"
#include "Lvsutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using Lvsutils::GebruiktNiveaus;

namespace {

constexpr auto cInstellingenProvider = "DSPSelectIS";
constexpr auto cKlassenProvider = "DSPKlasSelector";
constexpr auto cLeerlingenProvider = "DSPLLOSelectLLInKlassen";
constexpr int cJobKlassen = 14;
constexpr int cJobLeerlingen = 179;
constexpr int cJobBeheer = 379;
// Class rows and pupil rows live under the same job id, so this record type is what keeps the two
// lists apart when they are cleaned and read back.
constexpr int cKlasRecord = 100;
constexpr int cLeerlingRecord = 101;
constexpr auto cGeenKlassen = "Er zijn geen klassen geselecteerd.";

// The values are tab indexes: they must follow the order of the addTab calls in the constructor,
// because Pagina() returns the raw index and Vorige steps back by subtracting one.
enum TPagina { pgKlassen = 0, pgLeerlingen = 1, pgActie = 2 };

} // namespace

TLLOBeheerIntBegPerLL::TLLOBeheerIntBegPerLL(QWidget* parent) : TQumoForm(parent)
{
    SetCaption(S("LLvolg Beheer van interventies/begeleidingen per leerling"));
    SetTabCaption(S("Beheer int./beg. per LL"));
    CDSInstellingen = CreateClientDataSet(S(cInstellingenProvider));
    FKlassen = CreateClientDataSet(S(cKlassenProvider));
    FLeerlingen = CreateClientDataSet(S(cLeerlingenProvider));
    // The job rows have general-purpose columns, so the captions and the hidden technical fields
    // are set by this handler, which runs after an opening of the dataset.
    FKlassen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "?"}, {"J_SHORTTEXT1", "Klas"}, {"J_LONGTEXT1", "Omschrijving"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_INTEGER1", "J_INTEGER2"});
    };
    FLeerlingen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "?"}, {"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"}, {"KL_CODE", "Klas"}, {"KG_CODE", "Klasgroep"},
                                  {"LB_KLASNUMMER", "Klasnr"}, {"IU_STAMBOEKNUMMER", "Stamboeknr"},
                                  {"SC_INSTELLINGSNUMMER", "Volgende"}, {"IS_CODE", "school"},
                                  {"SC_NAAM", "Naam volgende school"}, {"IS_NAAMGEBRUIKER", "Naam gebruiker volgende school"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "LL_ID", "IU_ID", "LB_ID", "LL_NAAMSORT",
                            "LL_VOORNAAMSORT"});
    };
    DSKlassen = CreateDataSource(FKlassen);
    DSLeerlingen = CreateDataSource(FLeerlingen);

    auto* layout = new QVBoxLayout(this);
    PCWizard = new QTabWidget(this);
    PCWizard->setObjectName(S("PCWizard"));
    // With the tab bar hidden the user moves with Vorige and Volgende. Volgende is where the ticks
    // are saved and the pupil list is built, so a page reached without it would show old data.
    PCWizard->tabBar()->hide();

    auto* klassen = new QWidget(PCWizard);
    auto* klassenLayout = new QVBoxLayout(klassen);
    auto* keuze = new QFormLayout;
    LEInstelling = new TQumoLookupEdit(klassen);
    LEInstelling->setObjectName(S("LEInstelling"));
    LEInstelling->SetLookupDataSet(CDSInstellingen, S("IS_ID"), S("IS_CODE"));
    LEInstelling->OnChange = [this] { BouwKlassen(); };
    EDatum = new TQumoDBDateEdit(klassen);
    EDatum->setObjectName(S("EDatum"));
    EDatum->SetDate(Adminprefs::WerkDatum().date());
    // editingFinished is used instead of textChanged because BouwKlassen runs a job: it should
    // start once the date is entered, not on each keystroke.
    connect(EDatum, &QLineEdit::editingFinished, this, Guarded([this] { BouwKlassen(); }));
    keuze->addRow(S("Instelling"), LEInstelling);
    keuze->addRow(S("Datum"), EDatum);
    klassenLayout->addLayout(keuze);
    GRKlassen = new TQumoDBgrid(klassen);
    GRKlassen->setObjectName(S("GRKlassen"));
    GRKlassen->SetDataSource(DSKlassen);
    GRKlassen->SetCheckField(S("J_BOOLEAN1"));
    klassenLayout->addWidget(GRKlassen, 1);
    PCWizard->addTab(klassen, S("Klassen"));

    auto* leerlingen = new QWidget(PCWizard);
    auto* leerlingenLayout = new QVBoxLayout(leerlingen);
    GRLeerlingen = new TQumoDBgrid(leerlingen);
    GRLeerlingen->setObjectName(S("GRLeerlingen"));
    GRLeerlingen->SetDataSource(DSLeerlingen);
    GRLeerlingen->SetCheckField(S("J_BOOLEAN1"));
    leerlingenLayout->addWidget(GRLeerlingen, 1);
    PCWizard->addTab(leerlingen, S("Leerlingen"));

    auto* actie = new QWidget(PCWizard);
    auto* actieLayout = new QVBoxLayout(actie);
    auto* types = new QGroupBox(S("Type(s)"), actie);
    auto* typesLayout = new QHBoxLayout(types);
    CBInterventies = new QCheckBox(S("&Interventies"), types);
    CBInterventies->setObjectName(S("CBInterventies"));
    CBBegeleidingen = new QCheckBox(S("&Begeleidingen"), types);
    CBBegeleidingen->setObjectName(S("CBBegeleidingen"));
    typesLayout->addWidget(CBInterventies);
    typesLayout->addWidget(CBBegeleidingen);
    actieLayout->addWidget(types);
    auto* actieRij = new QHBoxLayout;
    CBActie = new QComboBox(actie);
    CBActie->setObjectName(S("CBActie"));
    SENiveau = new QSpinBox(actie);
    SENiveau->setObjectName(S("SENiveau"));
    SENiveau->setRange(0, 999);
    // Starts at the top of the range and stays hidden until an action is chosen for which
    // NiveauZichtbaar returns true. The value is passed to the job even while the box is hidden.
    SENiveau->setValue(999);
    SENiveau->setVisible(false);
    actieRij->addWidget(CBActie, 1);
    actieRij->addWidget(SENiveau);
    actieLayout->addLayout(actieRij);
    auto* datums = new QGroupBox(S("Interventies/begeleidingen met datum "), actie);
    auto* datumsLayout = new QFormLayout(datums);
    // Neither radio button is checked at the start, so the user has to make a deliberate choice
    // about the period before datumKlaar in UpdateKnoppen can become true.
    RBGeenDatum = new QRadioButton(S("Geen rekening houden met datum"), datums);
    RBGeenDatum->setObjectName(S("RBGeenDatum"));
    RBTussen = new QRadioButton(S("Tussen deze twee data"), datums);
    RBTussen->setObjectName(S("RBTussen"));
    EVan = new TQumoDBDateEdit(datums);
    EVan->setObjectName(S("EVan"));
    ETot = new TQumoDBDateEdit(datums);
    ETot->setObjectName(S("ETot"));
    datumsLayout->addRow(RBGeenDatum);
    datumsLayout->addRow(RBTussen);
    datumsLayout->addRow(S("&Vanaf"), EVan);
    datumsLayout->addRow(S("&Tot"), ETot);
    actieLayout->addWidget(datums);
    BUitvoeren = Named<QPushButton>(S("BUitvoeren"), S("&Uitvoeren"), actie);
    actieLayout->addWidget(BUitvoeren);
    actieLayout->addStretch(1);
    PCWizard->addTab(actie, S("Actie"));
    layout->addWidget(PCWizard, 1);

    auto* knoppen = new QHBoxLayout;
    BSelectAlles = Named<QPushButton>(S("BSelectAlles"), S("Selecteer &alles"), this);
    BSelectNiets = Named<QPushButton>(S("BSelectNiets"), S("Selecteer &niets"), this);
    BVorige = Named<QPushButton>(S("BVorige"), S("V&orige"), this);
    BVolgende = Named<QPushButton>(S("BVolgende"), S("&Volgende"), this);
    for (QPushButton* button : {BSelectAlles, BSelectNiets, BVorige, BVolgende})
        knoppen->addWidget(button);
    layout->addLayout(knoppen);

    connect(BSelectAlles, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(true); }));
    connect(BSelectNiets, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(false); }));
    connect(BVolgende, &QPushButton::clicked, this, Guarded([this] { Volgende(); }));
    connect(BVorige, &QPushButton::clicked, this, Guarded([this] { Vorige(); }));
    connect(BUitvoeren, &QPushButton::clicked, this, Guarded([this] { Uitvoeren(); }));
    // Uitvoeren reads the two date fields and not the radio buttons, so choosing to ignore the
    // date must also empty the fields; a date left behind would still limit the job.
    connect(RBGeenDatum, &QRadioButton::clicked, this, Guarded([this] {
                EVan->SetDate(QDate());
                ETot->SetDate(QDate());
                UpdateKnoppen();
            }));
    connect(RBTussen, &QRadioButton::clicked, this, Guarded([this] { UpdateKnoppen(); }));
    connect(EVan, &QLineEdit::textChanged, this, [this] { UpdateKnoppen(); });
    connect(ETot, &QLineEdit::textChanged, this, [this] { UpdateKnoppen(); });
    connect(CBInterventies, &QCheckBox::toggled, this, [this] { UpdateKnoppen(); });
    connect(CBBegeleidingen, &QCheckBox::toggled, this, [this] { UpdateKnoppen(); });
    connect(SENiveau, &QSpinBox::valueChanged, this, [this] { UpdateKnoppen(); });
    // The level box follows the chosen action. Index -1, meaning no action, passes through here as
    // well when Uitvoeren resets the form.
    connect(CBActie, &QComboBox::currentIndexChanged, this, [this] {
        SENiveau->setVisible(Llobeheerregels::NiveauZichtbaar(CBActie->currentIndex()));
        UpdateKnoppen();
    });
}

void TLLOBeheerIntBegPerLL::InitDataModule()
{
    CDSInstellingen->Open();
    // Adding items to an empty combo box makes Qt select the first one. Signals are blocked so
    // that this brief selection does not reach the handler, and the index then goes back to -1 so
    // that no action is preselected.
    CBActie->blockSignals(true);
    CBActie->addItems(Llobeheerregels::ActiesPerLeerling(GebruiktNiveaus()));
    CBActie->setCurrentIndex(-1);
    CBActie->blockSignals(false);
    PCWizard->setCurrentIndex(pgKlassen);
    UpdateKnoppen();
}

int TLLOBeheerIntBegPerLL::Pagina() const { return PCWizard->currentIndex(); }

// Rebuilds the class list for the current institution and date. Without a chosen institution or a
// valid date the list is closed, which also disables Volgende through UpdateKnoppen.
void TLLOBeheerIntBegPerLL::BouwKlassen()
{
    const qint64 instelling = LEInstelling->GetLookupID();
    const QDate datum = EDatum->Date();
    if (instelling < 0 || !datum.isValid()) {
        FKlassen->Close();
        UpdateKnoppen();
        return;
    }
    // The first run fetches a job id and later runs reuse it. On reuse the class records of the
    // previous run are cleaned first, otherwise classes of another institution or date could stay
    // in the list.
    if (FJobID <= 0)
        FJobID = GetJobID();
    else
        CleanJob(cJobKlassen, FJobID, cKlasRecord);
    // The job has to finish before the refresh, which reads the rows back by the same job id and
    // record type.
    ExecuteJob(cJobKlassen, FJobID, CreateJobData({instelling, datum, cKlasRecord, S("-"), S("-")}));
    FKlassen->RefreshParamPair(S("J_JOBID"), FJobID, S("J_TYPERECORD"), cKlasRecord);
    if (!FKlassen->IsEmpty())
        GRKlassen->setFocus();
    UpdateKnoppen();
}

void TLLOBeheerIntBegPerLL::SelecteerAlles(bool selected)
{
    // On the action page this would pick the pupil list, but UpdateKnoppen disables both selection
    // buttons there.
    TQumoClientDataSet* dataSet = Pagina() == pgKlassen ? FKlassen : FLeerlingen;
    if (dataSet->Active())
        dataSet->SetSelectedField(S("J_BOOLEAN1"), selected);
}

// Brings the ticks from the client dataset to the database, where the next job can find them; the
// jobs receive just the job id, not a list of ticked rows. A row still being edited is posted
// first, or the last tick would be missed. ApplyUpdates(0) tolerates no errors, and is skipped
// when the dataset commits by itself.
void TLLOBeheerIntBegPerLL::BewaarVinkjes(TQumoClientDataSet* dataSet)
{
    if (!dataSet->Active())
        return;
    if (dataSet->State() == dsEdit || dataSet->State() == dsInsert)
        dataSet->Post();
    if (!dataSet->AutoCommit())
        dataSet->ApplyUpdates(0);
}

void TLLOBeheerIntBegPerLL::Volgende()
{
    if (Pagina() == pgKlassen) {
        BewaarVinkjes(FKlassen);
        // Job 379 may delete in bulk: it runs only on pupils of classes the
        // user ticked himself.
        if (FJobID <= 0 || !FKlassen->Active() || FKlassen->GetCheckedCount() == 0) {
            // The guard relies on RaiseClientError not returning: the code below it would
            // otherwise run the pupil job without a ticked class.
            PCWizard->setCurrentIndex(pgKlassen);
            Qumoutils::RaiseClientError(S(cGeenKlassen));
        }
        // The pupil records are cleaned on each step forward from the classes, so going back,
        // changing the class ticks and continuing gives a list that matches the new choice.
        CleanJob(cJobLeerlingen, FJobID, cLeerlingRecord);
        const QDate datum = EDatum->Date();
        ExecuteJob(cJobLeerlingen, FJobID, CreateJobData({cLeerlingRecord, datum, datum, 0, datum, S("-")}));
        FLeerlingen->RefreshParamPair(S("J_JOBID"), FJobID, S("J_TYPERECORD"), cLeerlingRecord);
        PCWizard->setCurrentIndex(pgLeerlingen);
    } else if (Pagina() == pgLeerlingen) {
        BewaarVinkjes(FLeerlingen);
        PCWizard->setCurrentIndex(pgActie);
    }
    UpdateKnoppen();
}

// Goes back one page without saving or rebuilding anything; the lists stay as they were. The test
// keeps the index from dropping below the first page.
void TLLOBeheerIntBegPerLL::Vorige()
{
    if (Pagina() > pgKlassen)
        PCWizard->setCurrentIndex(Pagina() - 1);
    UpdateKnoppen();
}

void TLLOBeheerIntBegPerLL::UpdateKnoppen()
{
    const int pagina = Pagina();
    const TQumoClientDataSet* lijst = pagina == pgKlassen ? FKlassen : FLeerlingen;
    // On the action page there is no list to act on, so gevuld is false there and both selection
    // buttons and Volgende are disabled.
    const bool gevuld = pagina != pgActie && lijst->Active() && !lijst->IsEmpty();
    BSelectAlles->setEnabled(gevuld);
    BSelectNiets->setEnabled(gevuld);
    BVolgende->setEnabled(gevuld);
    BVorige->setEnabled(pagina > pgKlassen);
    // The period is settled when it is explicitly ignored, or when both dates are valid. With one
    // date filled in and RBTussen checked, the action stays blocked.
    const bool datumKlaar =
        (RBTussen->isChecked() && EVan->Date().isValid() && ETot->Date().isValid()) || RBGeenDatum->isChecked();
    const bool type = CBInterventies->isChecked() || CBBegeleidingen->isChecked();
    BUitvoeren->setEnabled(
        Llobeheerregels::KanUitvoeren(type && datumKlaar, CBActie->currentIndex(), SENiveau->value(), 0));
}

void TLLOBeheerIntBegPerLL::Uitvoeren()
{
    // Clears the action and the period choice after a run, so that a second click cannot repeat a
    // bulk action: datumKlaar is false until the user chooses again. The ticked kinds and the
    // dates in the fields are kept.
    const auto herstel = [this] {
        CBActie->setCurrentIndex(-1);
        for (QRadioButton* radio : {RBGeenDatum, RBTussen}) {
            // Qt does not let the checked button of an exclusive group be unchecked, so
            // exclusivity is lifted for a moment and then restored.
            radio->setAutoExclusive(false);
            radio->setChecked(false);
            radio->setAutoExclusive(true);
        }
        UpdateKnoppen();
    };
    const qint64 instelling = LEInstelling->GetLookupID();
    const QDate van = EVan->Date();
    // The kinds are added up as bits: interventions alone give 1, guidance alone 2, and both
    // together 1 + 2 = 3.
    const int soorten = (CBInterventies->isChecked() ? 1 : 0) + (CBBegeleidingen->isChecked() ? 2 : 0);
    // An invalid start date is sent as an empty QVariant, so the job sees no lower limit instead
    // of an invalid date; the end date goes through TotVoorJob for the same job.
    ExecuteJob(cJobBeheer, FJobID,
               CreateJobData({instelling, soorten, CBActie->currentIndex(), SENiveau->value(),
                              van.isValid() ? QVariant(van) : QVariant(), Llobeheerregels::TotVoorJob(ETot->Date())}));
    // Reached only when the job did not throw, so after a failure the user's choices are still
    // there to try again.
    herstel();
}
