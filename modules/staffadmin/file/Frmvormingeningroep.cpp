/*
 * Assigns one training to several staff members at once by means of a job. Ophalen gets a job
 * number, has the job prepared for the institution and the work date, and opens the rows of that
 * job in FPersoneel, where the user ticks people. Toekennen checks the input, sends the ticks to
 * those rows and runs the job with the values of the form. Leegmaken cleans up the job and closes
 * the list. FJobID ties these steps together and is -1 when there is no job.
 */
#include "file/Frmvormingeningroep.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Pstabs.h"
#include "Schermdelen.h"
#include "Screenrights.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cPersoneelProvider = "DSPVormingInGroep";
constexpr auto cInstellingProvider = "DSPSelectIS";
constexpr auto cCheckField = "J_BOOLEAN1";

} // namespace

namespace Frmvormingeningroep {

Currency LeesBedrag(const QString& text)
{
    // Nothing filled in counts as zero, which is a valid amount and differs from the answer for
    // unreadable text.
    if (text.trimmed().isEmpty())
        return Currency();
    QString bedrag = text.trimmed();
    // A point is taken as a comma, so "12.50" and "12,50" both reach the conversion as "12,50".
    bedrag.replace(QLatin1Char('.'), QLatin1Char(','));
    // Text that cannot be converted gives minus one, the raw value of -Scale. Controleer compares
    // with exactly this value, so the two have to change together.
    return Sysutils::StrToCurrDef(bedrag, Currency::FromRaw(-Currency::Scale), TFormatSettings());
}

} // namespace Frmvormingeningroep

using namespace Frmvormingeningroep;

TVormingenInGroepForm::TVormingenInGroepForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Hulpschermen Vormingen in groep"));
    SetTabCaption(S("Vormingen (VTO) in groep"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPSBrowseInstellingenForm"));

    FPersoneel = CreateClientDataSet(S(cPersoneelProvider), S("CDSPersoneel"));
    // The ticks go to the job's rows at once per select-all and before the
    // job runs.
    FPersoneel->SetAutoCommit(false);
    FPersoneel->SetCheckField(S(cCheckField));
    FPersoneel->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "?"},
                                  {"PS_CODE", "Code"},
                                  {"PS_STAMBOEKNUMMER", "Stamboeknr."},
                                  {"PS_VOORNAAM", "Voornaam"},
                                  {"PS_NAAM", "Naam"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "PS_ID", "PS_NAAMSORT", "PS_VOORNAAMSORT"});
    };
    TDataSource* source = CreateDataSource(FPersoneel);
    // Keeps the buttons in step with the list, however it is opened or closed.
    source->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(source);
    // Rows are the job's: never added or removed here.
    Screenrights::NoInsertOrDelete(*this);

    FInstellingen = CreateClientDataSet(S(cInstellingProvider), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);
    FAttesten = Pstabs::ParamList(*this, S("VTOAT"));

    auto* selectie = Named<QWidget>(S("PSelectie"), this);
    FKeuze = std::make_unique<Pstabs::TInstellingKeuze>(selectie, FInstellingen, [this] { InstellingChanged(); });
    FLEInstelling = FKeuze->Lookup();
    FAOphalen = Basescreens::NewAction(this, S("Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    FALeegmaken = Basescreens::NewAction(this, S("Leegmaken"), S("ALeegmaken"), [this] { Leegmaken(); });
    FBOphalen = Basescreens::ActionButton(this, FAOphalen, S("BOphalen"));
    auto* instelling = new QHBoxLayout(selectie);
    instelling->addWidget(FKeuze->Caption());
    instelling->addLayout(FKeuze->Row(), 1);
    instelling->addWidget(FBOphalen);

    auto* grid = Schermdelen::Grid(this, "GRPersoneel", source);
    grid->SetCheckField(S(cCheckField));
    FAAlles = Basescreens::NewAction(this, S("Selectie Alles"), S("ASelectieAlles"), [this] { SelecteerAlles(true); });
    FANiets = Basescreens::NewAction(this, S("Selectie niets"), S("ASelectieNiets"), [this] { SelecteerAlles(false); });
    auto* selectieKnoppen = new QHBoxLayout();
    selectieKnoppen->addWidget(Basescreens::ActionButton(this, FAAlles, S("BSelectieAlles")));
    selectieKnoppen->addWidget(Basescreens::ActionButton(this, FANiets, S("BSelectieNiets")));
    selectieKnoppen->addStretch(1);

    auto* vorming = Named<QWidget>(S("PVorming"), this);
    auto* form = new QFormLayout(vorming);
    FDEVan = Basescreens::DateBox(vorming, S("DEVan"));
    FDETot = Basescreens::DateBox(vorming, S("DETot"));
    auto* datums = new QHBoxLayout();
    datums->addWidget(FDEVan);
    auto* tot = new QLabel(S("&Tot"), vorming);
    tot->setBuddy(FDETot);
    datums->addWidget(tot);
    datums->addWidget(FDETot);
    datums->addStretch(1);
    auto* van = new QLabel(S("&Van"), vorming);
    van->setBuddy(FDEVan);
    form->addRow(van, datums);
    FEDAantal = Named<QLineEdit>(S("EDAantalSessies"), vorming);
    form->addRow(S("Aantal sessies"), FEDAantal);
    FCBDuur = Named<QComboBox>(S("CBDuurSessie"), vorming);
    // The position is what JobWaarden sends: 0 for half a day, 1 for a whole day. Changing the
    // order or inserting an item changes the meaning of the value the job gets.
    FCBDuur->addItems({S("halve dag"), S("hele dag")});
    // Filling an empty combo box selects its first item; this undoes that, so the user has to
    // choose a duration before Toekennen is enabled.
    FCBDuur->setCurrentIndex(-1);
    form->addRow(S("Duur van de sessie"), FCBDuur);
    FCBAttest = Named<QComboBox>(S("CBAttest"), vorming);
    form->addRow(S("Attest"), FCBAttest);
    FEDOmschrijving = Named<QLineEdit>(S("EDOmschrijving"), vorming);
    FEDOmschrijving->setMaxLength(255);
    form->addRow(S("Omschrijving"), FEDOmschrijving);
    FEDOrganisator = Named<QLineEdit>(S("EDOrganisator"), vorming);
    FEDOrganisator->setMaxLength(255);
    form->addRow(S("Organisator"), FEDOrganisator);
    FEDAttestOmschrijving = Named<QLineEdit>(S("EDAttestOmschrijving"), vorming);
    FEDAttestOmschrijving->setMaxLength(255);
    form->addRow(S("Omschr. attest"), FEDAttestOmschrijving);
    auto* betaalt = new QHBoxLayout();
    FCBBetaalt = Named<QCheckBox>(S("CBBetaalt"), S("Ja"), vorming);
    FCBGedeeltelijk = Named<QCheckBox>(S("CBGedeeltelijk"), S("Gedeeltelijk"), vorming);
    FLBedrag = new QLabel(S("Bedrag"), vorming);
    FEDBedrag = Named<QLineEdit>(S("EDBedrag"), vorming);
    betaalt->addWidget(FCBBetaalt);
    betaalt->addWidget(FCBGedeeltelijk);
    betaalt->addWidget(FLBedrag);
    betaalt->addWidget(FEDBedrag);
    betaalt->addStretch(1);
    form->addRow(S("Personeelslid betaalt"), betaalt);
    // Reacts to changes only; the starting state is set by the call at the end of the constructor.
    connect(FCBBetaalt, &QCheckBox::toggled, this, [this] { BetaaltChanged(); });
    FAToekennen = Basescreens::NewAction(this, S("&Toekennen"), S("AToekennen"), [this] { Toekennen(); });
    auto* toekennen = new QHBoxLayout();
    toekennen->addStretch(1);
    toekennen->addWidget(Basescreens::ActionButton(this, FAToekennen, S("BToekennen")));
    // These inputs and the two combo boxes below decide whether Toekennen is enabled, so each
    // change evaluates the actions again. The descriptions and the amount are optional and need no
    // signal.
    for (QLineEdit* edit : {static_cast<QLineEdit*>(FDEVan), static_cast<QLineEdit*>(FDETot), FEDAantal})
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    connect(FCBDuur, &QComboBox::currentIndexChanged, this, [this] { UpdateActions(); });
    connect(FCBAttest, &QComboBox::currentIndexChanged, this, [this] { UpdateActions(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selectie);
    layout->addWidget(grid, 1);
    layout->addLayout(selectieKnoppen);
    layout->addWidget(vorming);
    layout->addLayout(toekennen);
    resize(760, 720);
    BetaaltChanged();
    UpdateActions();
}

TVormingenInGroepForm::~TVormingenInGroepForm() = default;

void TVormingenInGroepForm::InitDataModule()
{
    // The certificates, the default one chosen.
    if (!FAttesten->Active())
        FAttesten->Open();
    const qint64 standaard = Pstabs::DefaultParmID(*this, S("VTOAT"), S("NVT"));
    // Emptied first, so that a second call does not add the certificates twice.
    FCBAttest->clear();
    for (FAttesten->First(); !FAttesten->Eof(); FAttesten->Next()) {
        const qint64 id = FAttesten->FieldByName(S("P_ID"))->AsLargeInt();
        // The ID travels with the item as its data; JobWaarden sends that and not the text or the
        // position.
        FCBAttest->addItem(FAttesten->FieldByName(S("P_OMSCHRIJVING"))->AsString(), id);
        // When no certificate matches the default, the first one stays selected, because Qt
        // selects the first item added to an empty box.
        if (id == standaard)
            FCBAttest->setCurrentIndex(FCBAttest->count() - 1);
    }
}

void TVormingenInGroepForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
    // Called explicitly, so that FISID is right even when the look-up reports no change for the
    // value it was given.
    InstellingChanged();
}

void TVormingenInGroepForm::InstellingChanged()
{
    FISID = int(FKeuze->ToonNaam());
    UpdateActions();
}

void TVormingenInGroepForm::BetaaltChanged()
{
    const bool betaalt = FCBBetaalt->isChecked();
    FCBGedeeltelijk->setEnabled(betaalt);
    FLBedrag->setEnabled(betaalt);
    FEDBedrag->setEnabled(betaalt);
    // Clearing the fields and not only disabling them matters: JobWaarden reads them regardless,
    // and now finds false and an amount of zero.
    if (!betaalt) {
        FCBGedeeltelijk->setChecked(false);
        FEDBedrag->clear();
    }
}

void TVormingenInGroepForm::UpdateActions()
{
    // FAToekennen is the last of the controls and actions used here to be created, so once it is
    // set the others exist too.
    if (!FAToekennen)
        return;
    const bool open = FPersoneel->Active();
    const bool rijen = open && !FPersoneel->IsEmpty();
    FAOphalen->setEnabled(!open && FISID > 0);
    FALeegmaken->setEnabled(open);
    Basescreens::SwitchAction(FBOphalen, open ? FALeegmaken : FAOphalen);
    // The institution stays fixed while a list is open, since the rows belong to the job that was
    // prepared for it.
    FLEInstelling->setEnabled(!open);
    FAAlles->setEnabled(rijen);
    FANiets->setEnabled(rijen);
    FAToekennen->setEnabled(FDEVan->Date().isValid() && FDETot->Date().isValid() && !FEDAantal->text().trimmed().isEmpty()
                            && FCBDuur->currentIndex() >= 0 && FCBAttest->currentIndex() >= 0);
}

void TVormingenInGroepForm::Ophalen()
{
    if (FPersoneel->Active() || FISID <= 0)
        return;
    // Locked before the job is prepared, so that the choice cannot change between the preparation
    // and the opening of the list.
    FLEInstelling->setEnabled(false);
    FJobID = GetJobID();
    try {
        // The order counts: first the institution, then the work date. This has to come before the
        // open, which reads the rows prepared under this job number.
        PrepareJob(JobVormingenInGroep, FJobID, CreateJobData({FISID, Adminprefs::WerkDatum().date()}));
        FPersoneel->ParamByName(S("J_JOBID"))->SetValue(FJobID);
        FPersoneel->ParamByName(S("J_JOBTYPE"))->SetValue(JobVormingenInGroep);
        FPersoneel->Open();
    } catch (...) {
        // The list is still closed after a failure, so this enables the institution and the fetch
        // button again; the error itself is passed on.
        UpdateActions();
        throw;
    }
    UpdateActions();
}

void TVormingenInGroepForm::Leegmaken()
{
    // Cleaned up while the number is still known. Setting it to -1 afterwards makes a later
    // Toekennen stop before it runs a job.
    if (FJobID > 0)
        CleanJob(JobVormingenInGroep, FJobID, QVariant());
    FJobID = -1;
    FPersoneel->Close();
    UpdateActions();
}

void TVormingenInGroepForm::SelecteerAlles(bool selected)
{
    if (!FPersoneel->Active() || FPersoneel->IsEmpty())
        return;
    FPersoneel->SetSelectedField(S(cCheckField), selected);
    // Changes are not committed by themselves in this dataset, so the new ticks are sent on at
    // once.
    FPersoneel->ApplyUpdates(0);
    UpdateActions();
}

void TVormingenInGroepForm::Controleer() const
{
    // Equal dates pass, so a training of one day is possible.
    if (FDEVan->Date() > FDETot->Date())
        Qumoutils::RaiseClientError(S("Einddatum mag niet vroeger dan begindatum vallen."));
    bool geheel = false;
    const int aantal = FEDAantal->text().trimmed().toInt(&geheel);
    // toInt returns 0 on failure, so the flag is needed to tell "abc" from a real 0. Thus "0"
    // passes, while "2,5", "-1" and a number too large for an int are refused with the same
    // message.
    if (!geheel || aantal < 0)
        Qumoutils::RaiseClientError(S("\"Aantal sessies\" moet een geheel getal zijn."));
    if (!FEDBedrag->text().trimmed().isEmpty() && LeesBedrag(FEDBedrag->text()) == Currency::FromRaw(-Currency::Scale))
        Qumoutils::RaiseClientError(S("\"Bedrag\" moet een getal zijn."));
}

QVariantList TVormingenInGroepForm::JobWaarden() const
{
    // Raises an error on wrong input, so that the conversions below do not pass on their fallback
    // values.
    Controleer();
    // The values go to the job without names, so their order is the agreement with it: a new value
    // may not be put in between without changing the job as well.
    return {FDEVan->Date(),
            FDETot->Date(),
            FEDAantal->text().trimmed().toInt(),
            FCBDuur->currentIndex(),
            FCBAttest->currentData(),
            FEDOmschrijving->text(),
            FEDOrganisator->text(),
            FEDAttestOmschrijving->text(),
            FCBBetaalt->isChecked(),
            FCBGedeeltelijk->isChecked(),
            LeesBedrag(FEDBedrag->text()).ToDouble()};
}

void TVormingenInGroepForm::Toekennen()
{
    if (!FAToekennen->isEnabled())
        return;
    // Read before the check on the job, so that wrong input is reported even when no list has been
    // fetched.
    const QVariantList waarden = JobWaarden();
    if (FJobID <= 0 || !FPersoneel->Active())
        return;
    // The last tick may still be in a row being edited; without this post it would be missing from
    // the updates sent next.
    if (FPersoneel->State() == dsEdit)
        FPersoneel->Post();
    // The job works from its own rows, so the ticks have to be there before it is run.
    FPersoneel->ApplyUpdates(0);
    ExecuteJob(JobVormingenInGroep, FJobID, CreateJobData(waarden));
    Qumodlg::MessageDlg(S("De vormingen zijn toegekend aan de geselecteerde personeelsleden."), mtInformation, {mbOK});
}
