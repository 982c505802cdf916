/*
 * Shows the arts-school enrolments of a pupil in a grid with a detail panel and lets them be
 * added, changed, deleted and printed. A post goes through VoorPost, which checks the row and has
 * a server job store it, and NaPost, which reads the rows again and opens a dialog when another
 * academy was filled in or cleared. Moving to another row runs RijGewijzigd, which sets what may
 * be edited. FBezig silences these handlers while the code itself reopens or fills rows, and
 * FAndereAcademie remembers whether the row had another academy before the edit.
 */
#include "Frmdkoinuit.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dkowijziging.h"
#include "Dlgdkoandereacademie.h"
#include "Dmqumoadmin.h"
#include "Iscolor.h"
#include "Newparts.h"
#include "Pickerbasis.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPDKOInuits";
constexpr auto cInstellingenProvider = "DSPBrowseDKOInstelling";
constexpr auto cScholenProvider = "DSPSelectDKOSchool";
constexpr auto cVorigStamboekProvider = "DSPVorigStamboeknr";
constexpr auto cStatusProvider = "DSPGetStatusGRP";
constexpr auto cLoopbanenProvider = "DSPDKOAlleInuitLoopbanen";
constexpr auto cBetalingenProvider = "DSPDKOAlleInuitBetalingen";
constexpr auto cTeBetalenProvider = "DSPDKOAlleInuitTebetalen";
constexpr auto cFicheProvider = "DSPDKOInuitFiche";
constexpr auto cFicheSection = "PFiche";
// Filter on FScholen for an existing enrolment whose school has no institution; RijGewijzigd puts
// it on and BeforeScroll takes it off.
constexpr auto cGeenInstelling = "(IS_ID is null)";
// The department knows the pupil in the school: the register number is its.
constexpr int cStatusGekend = 3;
constexpr int cBitBeeldmateriaal = 15;
constexpr int cCarriereDKO = 6;
// Stores the enrolment with its arts-school part in one transaction.
constexpr int cJobBewaren = 10309;

bool Bewerkt(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

} // namespace

TDKOInuitForm::TDKOInuitForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("DKO leerling Inschrijvingen"));
    SetTabCaption(S("Inschrijvingen"));
    SetGroup(S("DKO Leerlingen"));
    SetDefaultBrowserForm(S("TDKOLeerlingenForm"));

    FInuits = CreateClientDataSet(S(cProvider), S("CDSDKOInuits"));
    FInuits->SetIDField(S("IU_ID"));
    FInuits->SetChangedByField(S("IU_VERANDERDDOOR"));
    FInuits->SetChangedOnField(S("IU_VERANDERDOP"));
    FInuits->AfterOpen = [this](TDataSet& dataSet) { DescribeFields(dataSet); };
    FInuits->OnNewRecord = [this](TDataSet& dataSet) { NieuweRij(dataSet); };
    FInuits->BeforePost = [this](TDataSet& dataSet) { VoorPost(dataSet); };
    FInuits->AfterPost = [this](TDataSet&) { NaPost(); };
    // VoorPost may have switched auto commit off for a post that then did not complete; cancelling
    // such a row has to switch it on again, or later changes would run with it off.
    FInuits->AfterCancel = [this](TDataSet&) {
        FInuits->SetAutoCommit(true);
        RijGewijzigd();
    };
    // RijGewijzigd puts the school filter on but does not take it off, so it is cleared here
    // before the next row is judged.
    FInuits->BeforeScroll = [this](TDataSet&) {
        FScholen->SetFiltered(false);
        FScholen->SetFilter(QString());
    };
    FInuits->AfterScroll = [this](TDataSet&) { RijGewijzigd(); };
    // Only the enrolments at arts academies.
    FInuits->ParamByName(S("DKO"))->SetValue(1);
    FDSInuits = CreateDataSource(FInuits);
    SetMainDataSource(FDSInuits);
    SetMasterKey(FInuits, S("LL_ID"));
    SetFieldsToParams({S("IU_ID=IU_ID"), S("LL_ID=IU_LEERLING_FK"), S("SC_ID=IU_SCHOOL_FK")});
    SetRecordDescriptionEvent(FInuits, [](TDataSet& dataSet) { return dataSet.FieldByName(S("SC_NAAM"))->AsString(); });

    FInstellingen = AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cInstellingenProvider)));
    FInstellingen->SetName(S("CDSInstellingen"));
    FScholen = CreateClientDataSet(S(cScholenProvider), S("CDSScholen"));
    // A list of its own from the same provider as FScholen: the filter put on FScholen would
    // otherwise also limit the choice of another academy.
    FAcademies = CreateClientDataSet(S(cScholenProvider), S("CDSAcademies"));
    FVorigStamboek = CreateClientDataSet(S(cVorigStamboekProvider), S("CDSVorigStamboek"));
    FStatus = CreateClientDataSet(S(cStatusProvider), S("CDSStatus"));
    FBetalingen = CreateClientDataSet(S(cBetalingenProvider), S("CDSBetalingen"));
    FFiche = CreateClientDataSet(S(cFicheProvider), S("CDSFiche"));
    FLoopbanen = CreateClientDataSet(S(cLoopbanenProvider), S("CDSLoopbanen"));
    FTeBetalen = CreateClientDataSet(S(cTeBetalenProvider), S("CDSTeBetalen"));

    AddFormLink(S("Vrije velden"), S("Vrije velden"), S("TInUitVrijVeldForm"));
    SetShippedReportFolder(S(":/artscourses/pupils/reports"));
    AddReportDef(S("Overzicht inschrijvingen"), S("odkoinuit.arf"), true);
    AddReportDef(S("Inschrijvingsfiche"), S("DKOinschrijving.arf"));
    AddReportDef(S("Fiscaal attest"), S("DKOFiscaalattest.arf"));
    AddReportDef(S("Inschrijving volgend schooljaar"), S("dkoinschrijvingvolgendjaarinschrijving.arf"));

    // Editing and deleting follow the same rule, so a change to MagBewerken affects both.
    OnCanEdit = [this](TQumoDBForm&) { return MagBewerken(); };
    OnCanDelete = [this](TQumoDBForm&) { return MagBewerken(); };

    BuildControls();
}

void TDKOInuitForm::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBInuit")));
    auto* splitter = Named<QSplitter>(S("SPInuit"), Qt::Vertical, this);
    FGrid = Schermdelen::Grid(splitter, "GRInuits", FDSInuits);
    FGrid->OnDblClick = Guarded([this] { EditRecord(); });
    Iscolor::UseISColorScheme(*FGrid);
    splitter->addWidget(FGrid);

    FDetail = Named<QWidget>(S("PFiche"), splitter);
    auto* grid = new QGridLayout(FDetail);
    int rij = 0;
    // Each of the two columns takes a pair of grid cells: column 0 uses cells 0 and 1, column 1
    // uses cells 2 and 3. The row is taken by reference, so the caller moves on with ++rij.
    const auto regel = [&](QWidget* label, QWidget* editor, int kolom) {
        grid->addWidget(label, rij, kolom * 2);
        grid->addWidget(editor, rij, kolom * 2 + 1);
    };
    const auto veldLabel = [this](const char* veld) {
        auto* label = new TQumoFieldLabel(FDetail);
        label->Bind(FDSInuits, S(veld));
        return label;
    };

    // Both this look-up and LUSchool edit IU_SCHOOL_FK, each with SC_ID as key, so a choice in
    // either is a choice of school and ends up in SchoolGewijzigd.
    FLUInstelling = Schermdelen::Keuze(FDetail, "LUInstelling", FInstellingen, "SC_ID", "IS_NAAMGEBRUIKER");
    FLUInstelling->Bind(FDSInuits, S("IU_SCHOOL_FK"));
    regel(new QLabel(S("Instelling"), FDetail), FLUInstelling, 0);
    FLUSchool = Schermdelen::Keuze(FDetail, "LUSchool", FScholen, "SC_ID", "SC_NAAM");
    FLUSchool->Bind(FDSInuits, S("IU_SCHOOL_FK"));
    regel(new QLabel(S("School"), FDetail), FLUSchool, 1);
    ++rij;
    FLSchool = Named<QLabel>(S("LSchool"), FDetail);
    grid->addWidget(FLSchool, rij, 1, 1, 3);
    ++rij;

    const auto datum = [&](const char* veld, const char* naam, int kolom) {
        auto* editor = Basescreens::DateBox(FDetail, S(naam));
        editor->Bind(FDSInuits, S(veld));
        regel(veldLabel(veld), editor, kolom);
        return editor;
    };
    auto* aanmelding =
        Schermdelen::Veld<TQumoDBEdit>(FDetail, "EDDatumAanmelding", FDSInuits, "IU_DATUMAANMELDING");
    regel(veldLabel("IU_DATUMAANMELDING"), aanmelding, 0);
    FEDStamboek = Named<TQumoDBEdit>(S("EDStamboeknummer"), FDetail);
    FEDStamboek->setMaxLength(7);
    FEDStamboek->Bind(FDSInuits, S("IU_STAMBOEKNUMMER"));
    regel(veldLabel("IU_STAMBOEKNUMMER"), FEDStamboek, 1);
    ++rij;
    auto* inschrijving = datum("IU_DATUMINSCHRIJVING", "EDDatumInschrijving", 0);
    auto* uitschrijving = datum("IU_DATUMUITSCHRIJVING", "EDDatumUitschrijving", 1);
    ++rij;
    auto* contact = Named<TQumoParamLookupCombo>(S("CBContactVia"), FDetail);
    contact->SetParamType(S("IUCV"));
    contact->Bind(FDSInuits, S("IU_CONTACTVIA_FKP"));
    regel(veldLabel("IU_CONTACTVIA_FKP"), contact, 0);
    auto* beeld = Named<TQumoDBCheckFlags>(S("CBBeeldmateriaal"), FDetail);
    beeld->setText(S("Toestemming publicatie beeldmateriaal"));
    beeld->Bind(FDSInuits, S("IU_FLAGS"), cBitBeeldmateriaal);
    grid->addWidget(beeld, rij, 2, 1, 2);
    ++rij;
    // The amounts are shown only: the editors are read-only and the fields are not among those
    // VoorPost sends.
    const auto bedrag = [&](const char* veld, const char* naam, int kolom) {
        auto* editor = Named<TQumoDBEdit>(S(naam), FDetail);
        editor->setReadOnly(true);
        editor->Bind(FDSInuits, S(veld));
        regel(veldLabel(veld), editor, kolom);
    };
    bedrag("DIU_TEBETALEN", "EDTeBetalen", 0);
    bedrag("DIU_BETAALD", "EDBetaald", 1);
    ++rij;
    FLUAndereAcademie = Schermdelen::Keuze(FDetail, "LUAndereAcademie", FAcademies, "SC_ID", "SC_NAAM");
    FLUAndereAcademie->Bind(FDSInuits, S("DIU_ANDEREACADEMIE_FK"));
    regel(veldLabel("DIU_ANDEREACADEMIE_FK"), FLUAndereAcademie, 0);
    auto* info = Named<TQumoDBEdit>(S("EDInfo"), FDetail);
    info->setMaxLength(50);
    info->Bind(FDSInuits, S("DIU_INFO"));
    regel(veldLabel("DIU_INFO"), info, 1);
    ++rij;
    auto* opmerking = Named<TQumoDBMemo>(S("MEOpmerking"), FDetail);
    opmerking->Bind(FDSInuits, S("DIU_OPMERKING"));
    grid->addWidget(veldLabel("DIU_OPMERKING"), rij, 0);
    grid->addWidget(opmerking, rij, 1, 1, 3);
    splitter->addWidget(FDetail);
    splitter->setStretchFactor(0, 1);
    layout->addWidget(splitter, 1);

    // What goes to the department stands out.
    const QColor kleur = Iscolor::ColorToQColor(Adminprefs::ZerozuKleur());
    for (QWidget* editor : std::initializer_list<QWidget*>{FLUInstelling, FLUSchool, aanmelding, inschrijving,
                                                            uitschrijving, FEDStamboek}) {
        QPalette palette = editor->palette();
        palette.setColor(QPalette::Base, kleur);
        editor->setPalette(palette);
        editor->setAutoFillBackground(true);
    }
}

void TDKOInuitForm::DescribeFields(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"IU_DATUMAANMELDING", "Datum aanmelding"},
                              {"IU_DATUMINSCHRIJVING", "Datum inschrijving"},
                              {"IU_DATUMUITSCHRIJVING", "Datum uitschrijving"},
                              {"IU_STAMBOEKNUMMER", "Stamboeknummer"},
                              {"IU_CONTACTVIA_FKP", "Contact via"},
                              {"DIU_TEBETALEN", "Te betalen"},
                              {"DIU_BETAALD", "Betaald"},
                              {"DIU_INFO", "Info"},
                              {"DIU_OPMERKING", "Opmerking"},
                              {"DIU_ANDEREACADEMIE_FK", "Betaald in andere academie"},
                              {"SC_NAAM", "School"},
                              {"SC_INSTELLINGSNUMMER", "Instellingsnr"}});
    // Hidden in the grid does not mean unused: the contact, the other academy and the remark are
    // still edited in the detail panel.
    dataSet.HideFields({"IU_ID", "IU_LEERLING_FK", "IU_SCHOOL_FK", "IU_FLAGS", "IU_CARRIERE", "IU_CONTACTVIA_FKP",
                        "IU_VERANDERDDOOR", "IU_VERANDERDOP", "DIU_ID", "DIU_FLAGS", "DIU_ANDEREACADEMIE_FK",
                        "DIU_OPMERKING", "IS_ID"});
    // VoorPost walks over the fields and refuses a row in which a required one is null, so adding
    // a name here is enough to have it checked.
    for (const char* veld : {"IU_SCHOOL_FK", "IU_DATUMINSCHRIJVING", "IU_DATUMUITSCHRIJVING", "IU_FLAGS"})
        dataSet.FieldByName(S(veld))->SetRequired(true);
    for (const char* veld : {"IU_DATUMINSCHRIJVING", "IU_DATUMUITSCHRIJVING"})
        dataSet.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
    dataSet.FieldByName(S("IU_DATUMAANMELDING"))->SetDisplayFormat(S("dd/mm/yyyy hh:nn"));
    // The arts-school part and the school's name and number are the
    // screen's to fill; they are written beside the enrolment.
    for (const char* veld : {"DIU_ANDEREACADEMIE_FK", "DIU_OPMERKING", "DIU_INFO", "SC_NAAM", "SC_INSTELLINGSNUMMER"})
        dataSet.FieldByName(S(veld))->SetReadOnly(false);
    // Attached at each opening, together with the other field settings, because NaPost and
    // ToonAndereAcademie reopen the rows.
    dataSet.FieldByName(S("IU_SCHOOL_FK"))->OnChange = [this](TField& field) { SchoolGewijzigd(field); };
}

void TDKOInuitForm::InitDataModule()
{
    FInstellingen->Open();
    FScholen->Open();
    FAcademies->Open();
    // With a master browser the rows depend on its pupil, so the screen opens them itself only
    // when it stands alone.
    if (!FInuits->Active() && MasterBrowserSource() == nullptr)
        FInuits->Open();
    RijGewijzigd();
}

// Fills just the fields that are still null, so a value already put in the new row is kept. The
// pupil comes from the LL_ID parameter the rows were opened with.
void TDKOInuitForm::NieuweRij(TDataSet& dataSet)
{
    const auto leeg = [&dataSet](const char* veld) { return dataSet.FieldByName(S(veld))->IsNull(); };
    const QDate begin = Adminprefs::StartOfWerkJaar();
    if (leeg("IU_DATUMAANMELDING"))
        dataSet.FieldByName(S("IU_DATUMAANMELDING"))->SetValue(Adminprefs::WerkDatum());
    if (leeg("IU_DATUMINSCHRIJVING"))
        dataSet.FieldByName(S("IU_DATUMINSCHRIJVING"))->SetAsDate(begin);
    // The last day of the work year: a start on 1 September 2024 gives 31 August 2025.
    if (leeg("IU_DATUMUITSCHRIJVING"))
        dataSet.FieldByName(S("IU_DATUMUITSCHRIJVING"))->SetAsDate(begin.addYears(1).addDays(-1));
    if (leeg("IU_FLAGS"))
        dataSet.FieldByName(S("IU_FLAGS"))->SetAsInteger(0);
    if (leeg("IU_LEERLING_FK"))
        dataSet.FieldByName(S("IU_LEERLING_FK"))->SetValue(FInuits->ParamByName(S("LL_ID"))->Value());
    // FindField is used because the field may be absent from the rows; it is then skipped instead
    // of raising an error.
    if (TField* carriere = dataSet.FindField(S("IU_CARRIERE")); carriere && carriere->IsNull())
        carriere->SetAsInteger(cCarriereDKO);
    // A new enrolment may choose from all schools, so a filter left by the previous row must not
    // stay on.
    FScholen->SetFiltered(false);
    FLUInstelling->setEnabled(true);
    FLUSchool->setEnabled(true);
    FEDStamboek->setEnabled(true);
    // A new row had no other academy before, so one filled in now counts as a change in NaPost.
    FAndereAcademie = false;
    FLSchool->clear();
}

// Leaves a missing date to the required check that follows in VoorPost. Equal dates pass; out on 9
// October after in on 10 October is refused, and so are dates in two school years.
void TDKOInuitForm::ControleerDatums(const QDate& inschrijving, const QDate& uitschrijving)
{
    if (!inschrijving.isValid() || !uitschrijving.isValid())
        return;
    if (uitschrijving < inschrijving)
        Qumoutils::RaiseClientError(S("Datum uitschrijving moet na datum inschrijving liggen."));
    if (Dbchecks::GetSchooljaarFrom(inschrijving) != Dbchecks::GetSchooljaarFrom(uitschrijving))
        Qumoutils::RaiseClientError(S("Datum uitschrijving en Datum inschrijving moeten in hetzelfde schooljaar liggen."));
}

// The checks come before the job, because the job stores at once; an error raised here stops the
// post and leaves the row in edit.
void TDKOInuitForm::VoorPost(TDataSet& dataSet)
{
    // Starts from the normal state, also when an earlier post got as far as switching it off and
    // then did not complete.
    FInuits->SetAutoCommit(true);
    ControleerDatums(dataSet.FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate(),
                     dataSet.FieldByName(S("IU_DATUMUITSCHRIJVING"))->AsDate());
    // Goes by the Required flag of the fields, and names the first null one in the message by its
    // display name.
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        const TField* field = dataSet.Fields(i);
        if (field->Required() && field->IsNull())
            Qumoutils::RaiseClientError(S("Veld '%s' moet een waarde hebben"), {field->DisplayName()});
    }
    // The enrolment and its arts-school part are stored together by the
    // server; a refusal of either leaves both as they were and the row as
    // the user typed it. The post then only takes the stored row over.
    ExecuteJob(cJobBewaren, -1,
               QVariantList{dataSet.FieldByName(S("IU_LEERLING_FK"))->Value(),
                            Dkowijziging::Wijziging(dataSet, S("IU_ID"), S("IU_")),
                            Dkowijziging::Velden(dataSet, S("IU_ID"),
                                                 {S("DIU_ANDEREACADEMIE_FK"), S("DIU_OPMERKING"), S("DIU_INFO")})});
    // Switched off only once the job has succeeded: the server already has the row, and the post
    // that follows must not send it again. NaPost switches it back on.
    FInuits->SetAutoCommit(false);
}

// The change log is merged first, because the job has already stored the change and nothing of it
// may stay pending. The old and new state of the other academy are compared before FAndereAcademie
// takes the new one. Filling in or clearing an academy opens the dialog; replacing one academy by
// another does not, as both states are then true.
void TDKOInuitForm::NaPost()
{
    FInuits->SetAutoCommit(true);
    FInuits->MergeChangeLog();
    const bool nu = !FInuits->FieldByName(S("DIU_ANDEREACADEMIE_FK"))->IsNull();
    const bool voorheen = FAndereAcademie;
    const QVariant iu = FInuits->FieldByName(S("IU_ID"))->Value();
    FAndereAcademie = nu;
    // Reopening and locating both scroll. With FBezig set, RijGewijzigd ignores those steps and
    // runs once afterwards, on the row that was posted.
    FBezig = true;
    FInuits->Reopen();
    FInuits->Locate(S("IU_ID"), iu);
    FBezig = false;
    RijGewijzigd();
    if (nu != voorheen)
        ToonAndereAcademie(nu);
}

// Called with true after an academy was filled in and with false after it was cleared. The name
// and municipality are looked up only for true, and stay empty when the academy is not in the
// list.
void TDKOInuitForm::ToonAndereAcademie(bool verwijderen)
{
    QString academie, gemeente;
    const TField* andere = FInuits->FieldByName(S("DIU_ANDEREACADEMIE_FK"));
    if (verwijderen && FAcademies->Locate(S("SC_ID"), andere->Value())) {
        academie = FAcademies->FieldByName(S("SC_NAAM"))->AsString();
        gemeente = FAcademies->FieldByName(S("GM_DEELGEMEENTE"))->AsString();
    }
    TDKOAndereAcademieDialog dialoog(this);
    dialoog.Init(this, FInuits->FieldByName(S("DIU_ID"))->AsInteger(), GetJobID(), verwijderen, academie, gemeente,
                 FInuits->FieldByName(S("SC_NAAM"))->AsString());
    dialoog.exec();
    // The rows are read again whatever the dialog returned, as its result is not looked at.
    FBezig = true;
    FInuits->Reopen();
    FBezig = false;
    RijGewijzigd();
}

// Brings the detail panel in line with the current row: the school choice, the school name and the
// lock on the register number. Runs after a scroll, a cancel and a reopening.
void TDKOInuitForm::RijGewijzigd()
{
    if (FBezig || !FInuits->Active())
        return;
    const bool nieuw = FInuits->State() == dsInsert;
    // A row being inserted counts as a row even when there are no others yet.
    const bool rij = !FInuits->IsEmpty() || nieuw;
    const bool geenInstelling = rij && FInuits->FieldByName(S("IS_ID"))->IsNull();
    FLUInstelling->setEnabled(nieuw);
    // The school of an existing enrolment is fixed unless it has no institution; then another
    // school without one may be chosen.
    FLUSchool->setEnabled(nieuw || (rij && geenInstelling));
    // A new row has no IS_ID yet either, so it is left out here; otherwise its list would shrink
    // to schools without an institution.
    if (!nieuw && rij && geenInstelling) {
        FScholen->SetFilter(S(cGeenInstelling));
        FScholen->SetFiltered(true);
    }
    // Not touched during an edit or insert: NaPost needs the state from before the user's change
    // to compare with.
    if (!Bewerkt(*FInuits))
        FAndereAcademie = rij && !FInuits->FieldByName(S("DIU_ANDEREACADEMIE_FK"))->IsNull();
    FLSchool->setText(rij ? FInuits->FieldByName(S("SC_NAAM"))->AsString() : QString());
    StamboekVergrendelen(rij ? FInuits->FieldByName(S("IU_SCHOOL_FK"))->Value() : QVariant());
    UpdateRecordActions();
}

// Asks the server for the pupil's status in the given school, so it runs a query at every row and
// every change of school. A null school skips the query and leaves the number open for editing, as
// does a status that is not found.
void TDKOInuitForm::StamboekVergrendelen(const QVariant& school)
{
    bool gekend = false;
    if (!school.isNull()) {
        FStatus->Close();
        FStatus->ParamByName(S("ll_id"))->SetValue(FInuits->FieldByName(S("IU_LEERLING_FK"))->Value());
        FStatus->ParamByName(S("sc_id"))->SetValue(school);
        FStatus->Open();
        gekend = !FStatus->IsEmpty() && FStatus->FieldByName(S("ID_STATUSOBJECT"))->AsInteger() == cStatusGekend;
    }
    FEDStamboek->setEnabled(!gekend);
}

// Runs at a change of IU_SCHOOL_FK. The label and the lock are brought up to date in any case; the
// fields are written only while the row is being edited or inserted.
void TDKOInuitForm::SchoolGewijzigd(TField& field)
{
    if (FBezig)
        return;
    const bool bewerkt = Bewerkt(*FInuits);
    const QVariant school = field.Value();
    QString naam, nummer;
    if (!school.isNull()) {
        // Falls back on the institutions while the schools are still closed. The filter is lifted
        // for the search, since it could hide the chosen school, and put back as it was found.
        TDataSet* lijst = FScholen->Active() ? static_cast<TDataSet*>(FScholen) : FInstellingen;
        const bool gefilterd = lijst->Filtered();
        lijst->SetFiltered(false);
        if (lijst->Locate(S("SC_ID"), school)) {
            naam = lijst->FieldByName(S("SC_NAAM"))->AsString();
            nummer = lijst->FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString();
        }
        lijst->SetFiltered(gefilterd);
    }
    FLSchool->setText(naam);
    StamboekVergrendelen(school);
    if (!bewerkt)
        return;
    // Keeps the handlers of this screen quiet while the name and number are filled in from code. A
    // null school clears both to null.
    FBezig = true;
    FInuits->FieldByName(S("SC_NAAM"))->SetValue(school.isNull() ? QVariant() : QVariant(naam));
    FInuits->FieldByName(S("SC_INSTELLINGSNUMMER"))->SetValue(school.isNull() ? QVariant() : QVariant(nummer));
    FBezig = false;
    // A register number already present is kept, also when the school changes. One of blanks only
    // counts as empty and is filled in.
    if (school.isNull() || !FInuits->FieldByName(S("IU_STAMBOEKNUMMER"))->AsString().trimmed().isEmpty())
        return;
    FVorigStamboek->Close();
    FVorigStamboek->ParamByName(S("IU_School_fk"))->SetValue(school);
    FVorigStamboek->ParamByName(S("IU_Leerling_FK"))->SetValue(FInuits->FieldByName(S("IU_LEERLING_FK"))->Value());
    const QVariant iu = FInuits->FieldByName(S("IU_ID"))->Value();
    // A new row may have no id yet, and the query then gets -1. If it finds the number "1234567"
    // for this pupil and school, that goes into the row; if it finds nothing the field stays
    // empty.
    FVorigStamboek->ParamByName(S("IU_ID"))->SetValue(iu.isNull() ? QVariant(-1) : iu);
    FVorigStamboek->Open();
    if (!FVorigStamboek->IsEmpty())
        FInuits->FieldByName(S("IU_STAMBOEKNUMMER"))
            ->SetAsString(FVorigStamboek->FieldByName(S("IU_STAMBOEKNUMMER"))->AsString());
    FVorigStamboek->Close();
}

// Refuses only when the admin session says so for the row's IS_ID. Without such a session, without
// a row or without that field the answer is yes.
bool TDKOInuitForm::MagBewerken() const
{
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    const TField* isID = FInuits->Active() && !FInuits->IsEmpty() ? FInuits->FindField(S("IS_ID")) : nullptr;
    return session == nullptr || isID == nullptr || session->AllowLeerlingEdit(isID);
}

// Anything but Yes, closing the box included, keeps the enrolment.
bool TDKOInuitForm::ConfirmDelete(TDataSet&)
{
    return Qumodlg::MessageDlg(S("Opgelet!\nAlle onderliggende informatie van gevolgde opties, vakken en betalingen zal "
                                 "worden verwijderd.\nToch verdergaan?"),
                               mtWarning, {mbYes, mbNo}, 0) == mrYes;
}

// Opens the given list for one key and joins the ids: rows 4 and 7 give "4, 7". A null key or a
// list without rows gives "-1", so the report parameter is never empty.
QString TDKOInuitForm::IDLijst(const char* provider, const char* param, const QVariant& value, const char* idField)
{
    QStringList ids;
    if (!value.isNull()) {
        TQumoClientDataSet* lijst = CreateClientDataSet(S(provider));
        lijst->ParamByName(S(param))->SetValue(value);
        lijst->Open();
        for (lijst->First(); !lijst->Eof(); lijst->Next())
            ids << lijst->FieldByName(S(idField))->AsString();
        lijst->Close();
    }
    return ids.isEmpty() ? S("-1") : ids.join(S(", "));
}

QVariant TDKOInuitForm::ISIDVoorAfdruk() const
{
    // The institution of the lists this screen was opened from; without
    // one, that of the enrolment's own school.
    TDataSource* bron = MasterBrowserSource() ? FindDataSourceWithField(MasterBrowserSource(), S("IS_ID")) : nullptr;
    if (bron && bron->DataSet()) {
        const QVariant id = bron->DataSet()->FieldByName(S("IS_ID"))->Value();
        if (!id.isNull())
            return id;
    }
    // Can still be null when the enrolment's school has no institution; DoOnGetPrintParams turns
    // that into -1.
    return FInuits->Active() && !FInuits->IsEmpty() ? FInuits->FieldByName(S("IS_ID"))->Value() : QVariant(-1);
}

// Adds the keys as NAME=value texts before the base class adds its own. Without a row the id lists
// become "-1" and the school year stays empty.
void TDKOInuitForm::DoOnGetPrintParams(QStringList& params)
{
    const bool rij = FInuits->Active() && !FInuits->IsEmpty();
    const QVariant iu = rij ? FInuits->FieldByName(S("IU_ID"))->Value() : QVariant();
    const QVariant diu = rij ? FInuits->FieldByName(S("DIU_ID"))->Value() : QVariant();
    const QVariant isID = ISIDVoorAfdruk();
    params << S("IS_ID=") + (isID.isNull() ? S("-1") : isID.toString())
           << S("loopbanen=") + IDLijst(cLoopbanenProvider, "IU_ID", iu, "DKB_ID")
           << S("betalingen=") + IDLijst(cBetalingenProvider, "DIU_ID", diu, "DIB_ID")
           << S("tebetalen=") + IDLijst(cTeBetalenProvider, "DIU_ID", diu, "DKT_ID")
           << S("schooljaar=") +
                  (rij ? QString::number(Dbchecks::GetSchooljaarFrom(FInuits->FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate()))
                       : QString());
    TQumoDBForm::DoOnGetPrintParams(params);
}

bool TDKOInuitForm::DoBeforePrint(const QString& reportName)
{
    // The current enrolment with its pupil, courses, amounts due and
    // payments, for the forms and the fiscal attest.
    const bool rij = FInuits->Active() && !FInuits->IsEmpty();
    // Closes the list first so that it is read afresh for this enrolment and not left on the one
    // printed before; a null key is passed as -1.
    const auto lees = [](TQumoClientDataSet* lijst, const char* param, const QVariant& waarde) {
        lijst->Close();
        lijst->ParamByName(S(param))->SetValue(waarde.isNull() ? QVariant(-1) : waarde);
        lijst->Open();
    };
    const QVariant iu = rij ? FInuits->FieldByName(S("IU_ID"))->Value() : QVariant();
    const QVariant diu = rij ? FInuits->FieldByName(S("DIU_ID"))->Value() : QVariant();
    lees(FBetalingen, "DIU_ID", diu);
    lees(FTeBetalen, "DIU_ID", diu);
    lees(FLoopbanen, "IU_ID", iu);
    lees(FFiche, "IU_ID", iu);
    // Comes last, so the four lists are filled by the time the base class goes on with the print.
    return TQumoDBForm::DoBeforePrint(reportName);
}

// The same four lists that DoBeforePrint fills; one added there has to be named here as well.
QList<TDataSet*> TDKOInuitForm::ExtraReportDataSets() const
{
    return {FBetalingen, FFiche, FLoopbanen, FTeBetalen};
}

// The height is kept in a section of its own under that of the form: for section "X" this is
// "X.PFiche". DoRestoreQumoFormSettings builds the same name, so the two must change together.
void TDKOInuitForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteInteger(section + S(".") + S(cFicheSection), S("Height"), FDetail->height());
}

void TDKOInuitForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    const QString fiche = section + S(".") + S(cFicheSection);
    // Heights may still stand in the bare "PFiche" section; they are moved before the reading
    // below, which looks in the new section only.
    MoveOldSettings(ini, S(cFicheSection), fiche, {S("Height")});
    // 0 means no height was stored, and the panel then keeps the size the layout gives it.
    const int hoogte = ini.ReadInteger(fiche, S("Height"), 0);
    if (hoogte > 0)
        FDetail->resize(FDetail->width(), hoogte);
}
