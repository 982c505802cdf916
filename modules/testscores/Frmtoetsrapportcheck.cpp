/*
 * Runs two screens on server jobs that share one pattern: take a job id once, clean and reuse it
 * on later runs, and read the job's rows back through data sets keyed on that id. The first screen
 * prepares a class's report comments for a period, lets the user edit them beside a tree of the
 * current pupil's test results, and hands the changes back by executing the same job. The second
 * runs a check and lists learning areas without tests and tests without results. Both find their
 * periods through PeriodesVanWerkjaar and lock their selection boxes while a result is open,
 * because job data and print parameters are read from those boxes again later.
 */
#include "Frmtoetsrapportcheck.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Toetsgroepregels.h"
#include "Toetsregels.h"
#include "Toetsschermen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr auto cOpmerkingenProvider = "DSPToetsRapportOpmerkingen";
constexpr auto cResultatenProvider = "DSPSelectToetsenKlasPeriode";
constexpr auto cKlassenProvider = "DSPBrowseAlleKlassen";
constexpr auto cSchooljarenProvider = "DSPSelectSJ";
constexpr auto cModellenProvider = "DSPSelectToetsenPeriodeModellen";
constexpr auto cPeriodesProvider = "DSPBrowsePeriodesPerPeriodeModel";
constexpr auto cInstellingenProvider = "DSPSelectInstellingSchool";
constexpr auto cZonderToetsProvider = "DSPToetsPeriodeZonderToets";
constexpr auto cZonderPuntenProvider = "DSPToetsZonderPunten";

constexpr auto cRapportCommentaren = "Afdruk commentaren";
constexpr auto cRapportCheck = "Check toetsen";

// The periods of the institution's test model of the work date's school
// year; false (periods closed) when it has none.
bool PeriodesVanWerkjaar(TQumoClientDataSet* schooljaren, TQumoClientDataSet* modellen, TQumoClientDataSet* periodes,
                         qint64 instelling, qint64* schooljaar = nullptr)
{
    // The school years serve both the id and the code look-up below, so they must be open first; a
    // caller that has opened them already pays nothing here.
    if (!schooljaren->Active())
        schooljaren->Open();
    const qint64 jaar = Dbchecks::GetSchooljaarIDFrom(schooljaren, Adminprefs::WerkDatum().date());
    // Written before the model is checked, so the caller gets the school year even when the
    // function returns false.
    if (schooljaar)
        *schooljaar = jaar;
    // The period model is not linked by id: its code is derived from the school year's code and
    // then matched on MP_CODE among the institution's models.
    const QString code = schooljaren->Lookup(S("SJ_ID"), jaar, S("SJ_CODE")).toString().trimmed();
    modellen->RefreshParam(S("IS_ID"), instelling);
    // Locate also positions the model data set, and the MP_ID further down is read from that row.
    // The year test comes first, so without a valid school year no model is searched.
    if (jaar <= 0 || !modellen->Locate(S("MP_CODE"), Toetsregels::PeriodeModelCode(code))) {
        // Closing fires the AfterClose handler of either form, which clears the chosen period. A
        // period of an earlier class or institution therefore cannot stay selected.
        periodes->Close();
        return false;
    }
    periodes->RefreshParam(S("MP_ID"), modellen->FieldByName(S("MP_ID"))->AsLargeInt());
    return true;
}

} // namespace

// ---------------------------------------------------------------- report comments

TToetsRapportCommentaarForm::TToetsRapportCommentaarForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Toets Ingave rapportcommentaar"));
    SetTabCaption(S("Ingave rapportcommentaar"));
    SetGroup(S("Toetsen"));
    SetDefaultBrowserForm(S("TToetsBrowseKlassenForm"));

    FKlassen = CreateClientDataSet(S(cKlassenProvider), S("CDSKlassen"));
    FKlassen->SetReadOnly(true);
    FSchooljaren = CreateClientDataSet(S(cSchooljarenProvider), S("CDSSchooljaren"));
    FSchooljaren->SetReadOnly(true);
    FModellen = CreateClientDataSet(S(cModellenProvider), S("CDSPeriodeModellen"));
    FModellen->SetReadOnly(true);
    FPeriodes = CreateClientDataSet(S(cPeriodesProvider), S("CDSPeriodes"));
    FPeriodes->SetReadOnly(true);
    FPeriodes->AfterOpen = [this](TDataSet&) { Toetsschermen::ZetLookup(*FPeriode); };
    // An id of -1 means no choice. UpdateActies asks for a period id above 0, so with the periods
    // closed nothing can be fetched.
    FPeriodes->AfterClose = [this](TDataSet&) {
        FPeriode->SetLookupID(-1);
        FPeriode->setEnabled(false);
    };
    FResultaten = CreateClientDataSet(S(cResultatenProvider), S("CDSToetsResultaten"));
    FResultaten->SetReadOnly(true);

    FOpmerkingen = CreateClientDataSet(S(cOpmerkingenProvider), S("CDSOpmerkingen"));
    // Edits stay in the local change log until ApplyUpdates. Verwerken and CloseQuery rely on
    // this: they test ChangeCount, and CloseQuery can still drop the changes with CancelUpdates.
    FOpmerkingen->SetAutoCommit(false);
    FOpmerkingen->AddCalcField(S("Opmerking"), TFieldType::ftString, 256);
    FOpmerkingen->AddCalcField(S("NaamVoornaam"), TFieldType::ftString, 80);
    // Opmerking is the short grid version of J_MEMO, cut to the field's 256 characters: of a
    // comment of 300 characters the grid shows the first 256, while the memo box edits J_MEMO
    // itself. NaamVoornaam is cut to its 80 in the same way.
    FOpmerkingen->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("Opmerking"))->SetAsString(dataSet.FieldByName(S("J_MEMO"))->AsString().left(256));
        dataSet.FieldByName(S("NaamVoornaam"))
            ->SetAsString((dataSet.FieldByName(S("LL_NAAM"))->AsString() + S(" ")
                           + dataSet.FieldByName(S("LL_VOORNAAM"))->AsString())
                              .left(80));
    };
    // The job decides which pupils are in the list, so the user can change rows but not add or
    // remove them. EAbort stops the action without an error message.
    FOpmerkingen->BeforeInsert = [](TDataSet&) { throw EAbort(); };
    FOpmerkingen->BeforeDelete = [](TDataSet&) { throw EAbort(); };
    // Loads the results of the whole class for the period before the comments open. BouwBoom then
    // only has to filter them per pupil instead of asking the server at each scroll.
    FOpmerkingen->BeforeOpen = [this](TDataSet&) {
        FResultaten->Close();
        FResultaten->ParamByName(S("KL_ID"))->SetValue(iKL_ID);
        FResultaten->ParamByName(S("PE_ID"))->SetValue(FPeriode->GetLookupID());
        FResultaten->Open();
    };
    FOpmerkingen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LB_KLASNUMMER", "Nr"},
                                  {"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"IU_STAMBOEKNUMMER", "Stamboeknr"},
                                  {"Opmerking", "Opmerking"},
                                  {"J_MEMO", "Commentaar"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_MEMO", "LL_NAAMSORT", "LL_VOORNAAMSORT", "IU_ID",
                            "NaamVoornaam", "LL_GEBOORTEDATUM"});
        dataSet.FieldByName(S("J_ID"))->SetReadOnly(true);
    };
    // The tree belongs to the current pupil, so each move to another row rebuilds it.
    FOpmerkingen->AfterScroll = [this](TDataSet&) { BouwBoom(); };
    FOpmerkingen->AfterPost = [this](TDataSet&) { UpdateActies(); };
    TDataSource* opmerkingen = CreateDataSource(FOpmerkingen);
    SetMainDataSource(opmerkingen);
    AddReportDef(S(cRapportCommentaren), S("toetsrapportcommentaar.arf"), true);

    FOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    FVerwerken = Basescreens::NewAction(this, S("Ver&werken"), S("AVerwerken"), [this] { Verwerken(); });
    FLeegmaken = Basescreens::NewAction(this, S("&Leegmaken"), S("ALeegmaken"), [this] { Leegmaken(); });

    auto* top = new QWidget(this);
    auto* topLayout = new QHBoxLayout(top);
    FKlas = Named<TQumoCustomLookupEdit>(S("LUKlas"), top);
    FKlas->SetLookupDataSet(FKlassen, S("KL_ID"), S("KL_CODE"));
    FKlas->OnChange = [this] { KlasGewijzigd(); };
    FPeriode = Named<TQumoCustomLookupEdit>(S("LUPeriode"), top);
    FPeriode->SetLookupDataSet(FPeriodes, S("PE_ID"), S("PE_OMSCHRIJVING"));
    FPeriode->OnChange = [this] { UpdateActies(); };
    FPeriode->setEnabled(false);
    // The ampersand in a label only works as a shortcut when the label has a buddy, here the
    // editor inside the look-up control.
    for (const auto& [label, control] : {std::pair{"&Klas", FKlas}, std::pair{"&Periode", FPeriode}}) {
        auto* caption = new QLabel(S(label), top);
        caption->setBuddy(control->Editor());
        topLayout->addWidget(caption);
        topLayout->addWidget(control, 1);
    }
    // Kept in a field because this one button changes roles: Ophalen gives it the action
    // FVerwerken and Leegmaken gives it FOphalen back.
    FOphaalKnop = Basescreens::ActionButton(top, FOphalen, S("BOphalen"));
    topLayout->addWidget(FOphaalKnop);
    topLayout->addWidget(Basescreens::ActionButton(top, FLeegmaken, S("BLeegmaken")));

    FSplitter = new QSplitter(Qt::Vertical, this);
    auto* boven = new QSplitter(FSplitter);
    auto* grid = Named<TQumoDBgrid>(S("DBGOpmerkingen"), boven);
    grid->SetDataSource(opmerkingen);
    // A click on a name column sorts on its hidden sort column instead. These columns must stay in
    // the data set although AfterOpen hides them.
    grid->OnGetSortField = [](QString& veld) {
        if (veld.compare(S("LL_NAAM"), Qt::CaseInsensitive) == 0)
            veld = S("LL_NAAMSORT");
        else if (veld.compare(S("LL_VOORNAAM"), Qt::CaseInsensitive) == 0)
            veld = S("LL_VOORNAAMSORT");
    };
    auto* boomPaneel = new QWidget(boven);
    auto* boomLayout = new QVBoxLayout(boomPaneel);
    FToonCommentaar = Named<QCheckBox>(S("CBToonCommentaar"), S("Toon commentaar toetsen"), boomPaneel);
    connect(FToonCommentaar, &QCheckBox::toggled, this, [this] { Uitklappen(); });
    FBoom = Named<QTreeWidget>(S("TVResultaten"), boomPaneel);
    FBoom->setHeaderHidden(true);
    boomLayout->addWidget(FToonCommentaar);
    boomLayout->addWidget(FBoom, 1);
    FFiche = Named<QWidget>(S("PFiche"), FSplitter);
    auto* ficheLayout = new QVBoxLayout(FFiche);
    auto* memo = Named<TQumoDBMemo>(S("MEOpmerking"), FFiche);
    memo->Bind(opmerkingen, S("J_MEMO"));
    ficheLayout->addWidget(new QLabel(S("Rapportcommentaar"), FFiche));
    ficheLayout->addWidget(memo);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(FSplitter, 1);
    resize(1000, 650);
    UpdateActies();
}

void TToetsRapportCommentaarForm::InitDataModule()
{
    // The school year id is looked up in this data set, so it must be open before the classes are
    // asked for.
    FSchooljaren->Open();
    FKlassen->RefreshParam(S("SJ_ID"), Dbchecks::GetSchooljaarIDFrom(FSchooljaren, Adminprefs::WerkDatum().date()));
}

void TToetsRapportCommentaarForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    TDataSource* instelling = FindDataSourceWithField(master, S("IS_ID"));
    if (!instelling)
        Qumoutils::RaiseClientError(S("Geen instellings-ID gevonden"));
    // The fallback institution for KlasGewijzigd, used when the class list cannot tell the
    // institution itself.
    fIS_ID = instelling->DataSet()->FieldByName(S("IS_ID"))->AsLargeInt();
    // The class look-up lists the browser's classes.
    if (master && master->DataSet() && master->DataSet()->FindField(S("KL_ID"))) {
        // From here on the look-up reads the browser's own data set and no longer FKlassen, and it
        // starts on the browser's current class.
        FKlas->SetLookupDataSet(master->DataSet(), S("KL_ID"), S("KL_CODE"));
        FKlas->SetLookupID(master->DataSet()->FieldByName(S("KL_ID"))->AsLargeInt());
    }
}

// Takes the institution from the class row when the list has an IS_ID for it, else the browser's.
// With fIS_ID 3, a class row with IS_ID 7 gives 7, and a list without that field gives 3. The
// periods are then loaded for that institution, or closed when no class is chosen.
void TToetsRapportCommentaarForm::KlasGewijzigd()
{
    iKL_ID = FKlas->GetLookupID();
    TDataSet* klassen = FKlas->LookupDataSet();
    const QVariant instelling = klassen && klassen->FindField(S("IS_ID"))
                                    ? klassen->Lookup(S("KL_ID"), iKL_ID, S("IS_ID"))
                                    : QVariant();
    iIS_ID = instelling.isNull() ? fIS_ID : instelling.toLongLong();
    if (iKL_ID > 0)
        PeriodesVanWerkjaar(FSchooljaren, FModellen, FPeriodes, iIS_ID);
    else
        FPeriodes->Close();
    UpdateActies();
}

// The values go to the job by position, so their order is fixed. PrepareJob and ExecuteJob both
// get this list, and the period is read from the box at each call. Ophalen disables both boxes so
// that the two calls name the same class and period.
QVariantList TToetsRapportCommentaarForm::JobData() const
{
    return {iIS_ID, iKL_ID, FPeriode->GetLookupID(), Adminprefs::WerkDatum()};
}

void TToetsRapportCommentaarForm::Ophalen()
{
    // The first fetch takes a job id; later ones empty the rows held under it and use it again, so
    // the form keeps a single id while it lives.
    if (FJobID <= 0)
        FJobID = GetJobID();
    else
        CleanJob(Toetsgroepregels::JobRapportCommentaar, FJobID);
    // Must come before the list opens, since the list reads what the job put under this JobID.
    // Opening it also loads the test results through BeforeOpen.
    PrepareJob(Toetsgroepregels::JobRapportCommentaar, FJobID, CreateJobData(JobData()));
    FOpmerkingen->Close();
    FOpmerkingen->ParamByName(S("JobID"))->SetValue(FJobID);
    FOpmerkingen->Open();
    FKlas->setEnabled(false);
    FPeriode->setEnabled(false);
    Basescreens::SwitchAction(FOphaalKnop, FVerwerken);
    BouwBoom();
    UpdateActies();
    // An empty list gives nothing to type in, so the focus moves to the memo only when there are
    // pupils.
    if (!FOpmerkingen->IsEmpty())
        if (auto* memo = findChild<QWidget*>(S("MEOpmerking")))
            memo->setFocus();
}

// The order matters: Post moves the row being edited into the change log, ApplyUpdates sends the
// log to the server, and only then does the job run on the stored rows. Refresh shows what the job
// left. Counting the changes before the Post would miss an edit in the current row.
void TToetsRapportCommentaarForm::Verwerken()
{
    if (FOpmerkingen->State() != dsBrowse)
        FOpmerkingen->Post();
    if (FOpmerkingen->ChangeCount() > 0)
        FOpmerkingen->ApplyUpdates(0);
    ExecuteJob(Toetsgroepregels::JobRapportCommentaar, FJobID, CreateJobData(JobData()));
    FOpmerkingen->Refresh();
    UpdateActies();
}

// Cancels an edit under way and closes the list, but leaves the periods open, so another period of
// the same class can be fetched straight away. The job id is kept too; the next Ophalen cleans its
// rows.
void TToetsRapportCommentaarForm::Leegmaken()
{
    FResultaten->Close();
    FBoom->clear();
    if (FOpmerkingen->Active() && FOpmerkingen->State() != dsBrowse)
        FOpmerkingen->Cancel();
    FOpmerkingen->Close();
    FPeriode->SetLookupID(-1);
    FKlas->setEnabled(true);
    Toetsschermen::ZetLookup(*FPeriode);
    Basescreens::SwitchAction(FOphaalKnop, FOphalen);
    UpdateActies();
}

void TToetsRapportCommentaarForm::BouwBoom()
{
    FBoom->clear();
    if (!FOpmerkingen->Active() || FOpmerkingen->IsEmpty() || !FResultaten->Active())
        return;
    // Narrows the class's results to the current pupil: for IU_ID 5123 the filter reads "IU_ID =
    // 5123". It is replaced at every rebuild.
    Toetsschermen::ZetFilter(*FResultaten, S("IU_ID = %1").arg(FOpmerkingen->FieldByName(S("IU_ID"))->AsLargeInt()));
    QList<Toetsgroepregels::TResultaatRij> rijen;
    // The row is filled by position, so these fields must keep the order of the members of
    // TResultaatRij. TE_PUNT is passed as a variant and not as a number, which leaves an empty
    // score distinguishable from a 0.
    for (FResultaten->First(); !FResultaten->Eof(); FResultaten->Next())
        rijen.append({FResultaten->FieldByName(S("OLG_CODE"))->AsString(),
                      FResultaten->FieldByName(S("OLG_OMSCHRIJVING"))->AsString(),
                      FResultaten->FieldByName(S("TT_DATUM"))->AsDate(),
                      FResultaten->FieldByName(S("OLM_OMSCHRIJVING"))->AsString(),
                      FResultaten->FieldByName(S("TT_OMSCHRIJVING"))->AsString(),
                      FResultaten->FieldByName(S("ILM_TYPEQUOTERING"))->AsInteger(),
                      FResultaten->FieldByName(S("TE_PUNT"))->Value(),
                      FResultaten->FieldByName(S("TE_TEKST"))->AsString()});
    // Indexed by the node's Niveau, so levels run from 0 to 2: folder, file, information. A deeper
    // level needs an icon here as well.
    const QIcon beelden[] = {style()->standardIcon(QStyle::SP_DirIcon), style()->standardIcon(QStyle::SP_FileIcon),
                             style()->standardIcon(QStyle::SP_MessageBoxInformation)};
    QTreeWidgetItem* gebied = nullptr;
    QTreeWidgetItem* resultaat = nullptr;
    // The nodes come as a flat list in which a parent must precede its children, because a node is
    // hung under the last one seen a level higher. Levels 0, 1, 2, 1 give one area with two
    // results, the first of which has a child. A level 1 before any level 0 would have no parent
    // and stay outside the tree.
    for (const Toetsgroepregels::TResultaatKnoop& knoop : Toetsgroepregels::ResultaatBoom(rijen)) {
        QTreeWidgetItem* item = nullptr;
        if (knoop.Niveau == 0)
            item = gebied = new QTreeWidgetItem(FBoom);
        else if (knoop.Niveau == 1)
            item = resultaat = new QTreeWidgetItem(gebied);
        else
            item = new QTreeWidgetItem(resultaat);
        item->setText(0, knoop.Tekst);
        item->setIcon(0, beelden[knoop.Niveau]);
    }
    // New items start collapsed, so the state of the check box has to be applied again after each
    // rebuild.
    Uitklappen();
    if (FBoom->topLevelItemCount() > 0)
        FBoom->scrollToItem(FBoom->topLevelItem(0));
}

// Areas are always open, so the results show at once. The check box only decides whether the level
// below the results is unfolded; the tree itself is not rebuilt.
void TToetsRapportCommentaarForm::Uitklappen()
{
    const bool commentaar = FToonCommentaar->isChecked();
    for (int i = 0; i < FBoom->topLevelItemCount(); ++i) {
        QTreeWidgetItem* gebied = FBoom->topLevelItem(i);
        gebied->setExpanded(true);
        for (int j = 0; j < gebied->childCount(); ++j)
            gebied->child(j)->setExpanded(commentaar);
    }
}

void TToetsRapportCommentaarForm::UpdateActies()
{
    // Handlers can call this while the constructor is still building. FLeegmaken is the last of
    // the three actions to be made, so once it is set the other two exist.
    if (!FLeegmaken)
        return;
    const bool open = FOpmerkingen->Active();
    FOphalen->setEnabled(!open && FKlas->GetLookupID() > 0 && FPeriode->GetLookupID() > 0);
    FVerwerken->setEnabled(open && !FOpmerkingen->IsEmpty());
    FLeegmaken->setEnabled(open);
}

TCloseQueryResult TToetsRapportCommentaarForm::CloseQuery()
{
    // Both a row still in edit and posted changes not yet applied count as unprocessed. After
    // Verwerken neither is left, and the form closes without a question.
    if (FOpmerkingen->Active() && (FOpmerkingen->State() != dsBrowse || FOpmerkingen->ChangeCount() > 0)) {
        if (Qumodlg::MessageDlg(Toetsgroepregels::NietVerwerktVraag(), mtConfirmation, {mbYes, mbNo}, 0) == mrYes) {
            Qumodlg::RunAction([this] {
                // The same order as in Verwerken, without the Refresh, as the list is about to
                // disappear.
                if (FOpmerkingen->State() != dsBrowse)
                    FOpmerkingen->Post();
                FOpmerkingen->ApplyUpdates(0);
                ExecuteJob(Toetsgroepregels::JobRapportCommentaar, FJobID, CreateJobData(JobData()));
            });
        } else {
            // Cancel only undoes the row in edit; CancelUpdates then drops the rows that were
            // already posted.
            if (FOpmerkingen->State() != dsBrowse)
                FOpmerkingen->Cancel();
            FOpmerkingen->CancelUpdates();
        }
    }
    return TCloseQueryResult::cqDiscard;
}

void TToetsRapportCommentaarForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("JobID=") + QString::number(FJobID) << S("IS_ID=") + QString::number(iIS_ID)
           << S("KL_ID=") + QString::number(iKL_ID) << S("PE_ID=") + QString::number(FPeriode->GetLookupID());
    TQumoDBForm::DoOnGetPrintParams(params);
}

TDataSet* TToetsRapportCommentaarForm::ListReportDataSet(const QString& reportName)
{
    Q_UNUSED(reportName);
    return FOpmerkingen;
}

void TToetsRapportCommentaarForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteInteger(section + S(".PFiche"), S("Height"), FFiche->height());
}

void TToetsRapportCommentaarForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    MoveOldSettings(ini, S("PFiche"), section + S(".PFiche"), {S("Height")});
    // The default is 150 pixels. In a form 650 high that gives the grid and tree 500 and the memo
    // 150. The lower limits keep both panes visible: a stored height of 20 becomes 60 for the
    // memo.
    const int hoogte = ini.ReadInteger(section + S(".PFiche"), S("Height"), 150);
    FSplitter->setSizes({std::max(100, height() - hoogte), std::max(60, hoogte)});
}

// ---------------------------------------------------------------- the checks

TToetsenCheckForm::TToetsenCheckForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Toets Gegevens toetsenrapport nagaan"));
    SetTabCaption(S("Gegevens toetsenrapport nagaan"));
    SetGroup(S("Toetsen"));
    SetDefaultBrowserForm(S("TToetsBrowseInstellingenForm"));

    FInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);
    FSchooljaren = CreateClientDataSet(S(cSchooljarenProvider), S("CDSSchooljaren"));
    FSchooljaren->SetReadOnly(true);
    FModellen = CreateClientDataSet(S(cModellenProvider), S("CDSPeriodeModellen"));
    FModellen->SetReadOnly(true);
    FPeriodes = CreateClientDataSet(S(cPeriodesProvider), S("CDSPeriodes"));
    FPeriodes->SetReadOnly(true);
    // A model can exist without periods. The boxes then stay disabled, although the data set is
    // open.
    FPeriodes->AfterOpen = [this](TDataSet& dataSet) {
        FPeriode->setEnabled(!dataSet.IsEmpty());
        FLeerjaar->setEnabled(!dataSet.IsEmpty());
        UpdateActies();
    };
    // Runs when the institution changes or has no period model. Clearing both choices switches
    // Nakijken off until periods are fetched again.
    FPeriodes->AfterClose = [this](TDataSet&) {
        FPeriode->SetLookupID(-1);
        FPeriode->setEnabled(false);
        FLeerjaar->setCurrentIndex(-1);
        FLeerjaar->setEnabled(false);
        UpdateActies();
    };
    FZonderToets = CreateClientDataSet(S(cZonderToetsProvider), S("CDSZonderToets"));
    FZonderToets->SetReadOnly(true);
    FZonderToets->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PS_NAAM", "Naam"}, {"PS_VOORNAAM", "Voornaam"}, {"TL_OMSCHRIJVING", "Groep"},
                                  {"OLG_OMSCHRIJVING", "Leergebied"}});
        dataSet.HideFields({"PS_ID", "TL_ID", "OLG_ID"});
    };
    FZonderPunten = CreateClientDataSet(S(cZonderPuntenProvider), S("CDSZonderPunten"));
    FZonderPunten->SetReadOnly(true);
    FZonderPunten->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PS_NAAM", "Naam"}, {"PS_VOORNAAM", "Voornaam"}, {"TT_DATUM", "Datum"},
                                  {"TT_OMSCHRIJVING", "Toets"}, {"OLM_OMSCHRIJVING", "Leerdomein"},
                                  {"OLG_OMSCHRIJVING", "Leergebied"}, {"TL_OMSCHRIJVING", "Groep"}});
        dataSet.HideFields({"PS_ID", "OLM_ID", "OLG_ID"});
        dataSet.FieldByName(S("TT_DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    for (TQumoClientDataSet* lijst : {FZonderToets, FZonderPunten})
        lijst->AfterClose = [this](TDataSet&) { UpdateActies(); };
    TDataSource* zonderToets = CreateDataSource(FZonderToets);
    SetMainDataSource(zonderToets);
    AddReportDef(S(cRapportCheck), S("toetsrapportcheck.arf"), true);

    FOphalenPeriodes = Basescreens::NewAction(this, S("&Ophalen periodes"), S("AOphalenPeriodes"), [this] { OphalenPeriodes(); });
    FNakijken = Basescreens::NewAction(this, S("&Nakijken"), S("ANakijken"), [this] { Nakijken(); });
    FLeegmaken = Basescreens::NewAction(this, S("&Leegmaken"), S("ALeegmaken"), [this] { Leegmaken(); });

    auto* top = new QWidget(this);
    auto* form = new QFormLayout(top);
    FInstelling = Named<TQumoLookupEdit>(S("LUInstelling"), top);
    FInstelling->SetLookupDataSet(FInstellingen, S("IS_ID"), S("IS_NAAMGEBRUIKER"));
    FInstelling->OnChange = [this] { InstellingGewijzigd(); };
    FPeriode = Named<TQumoCustomLookupEdit>(S("LUPeriode"), top);
    FPeriode->SetLookupDataSet(FPeriodes, S("PE_ID"), S("PE_OMSCHRIJVING"));
    FPeriode->OnChange = [this] { UpdateActies(); };
    FPeriode->setEnabled(false);
    FLeerjaar = Named<QComboBox>(S("CBLeerjaar"), top);
    FLeerjaar->addItems(Toetsgroepregels::CheckLeerjaren());
    // A combo box selects its first item when it is filled. Setting -1 undoes that, so the user
    // has to choose a year; UpdateActies tests for an index of 0 or higher.
    FLeerjaar->setCurrentIndex(-1);
    FLeerjaar->setEnabled(false);
    connect(FLeerjaar, &QComboBox::currentIndexChanged, this, [this] { UpdateActies(); });
    auto* instellingRij = new QHBoxLayout;
    instellingRij->addWidget(FInstelling, 1);
    instellingRij->addWidget(Basescreens::ActionButton(top, FOphalenPeriodes, S("BOphalenPeriodes")));
    form->addRow(S("Instelling"), instellingRij);
    form->addRow(S("&Periode"), FPeriode);
    auto* leerjaarRij = new QHBoxLayout;
    leerjaarRij->addWidget(FLeerjaar, 1);
    leerjaarRij->addWidget(Basescreens::ActionButton(top, FNakijken, S("BNakijken")));
    leerjaarRij->addWidget(Basescreens::ActionButton(top, FLeegmaken, S("BLeegmaken")));
    form->addRow(S("Leerjaar"), leerjaarRij);

    FSplitter = new QSplitter(Qt::Vertical, this);
    auto* bovenPaneel = Named<QWidget>(S("PGeenToetsen"), FSplitter);
    auto* bovenLayout = new QVBoxLayout(bovenPaneel);
    bovenLayout->addWidget(new QLabel(S("Leergebied zonder georganiseerde toetsen"), bovenPaneel));
    auto* boven = Named<TQumoDBgrid>(S("DBGZonderToets"), bovenPaneel);
    boven->SetDataSource(zonderToets);
    bovenLayout->addWidget(boven);
    auto* onderPaneel = new QWidget(FSplitter);
    auto* onderLayout = new QVBoxLayout(onderPaneel);
    onderLayout->addWidget(new QLabel(S("Toetsen zonder resultaten"), onderPaneel));
    auto* onder = Named<TQumoDBgrid>(S("DBGZonderPunten"), onderPaneel);
    onder->SetDataSource(CreateDataSource(FZonderPunten));
    onderLayout->addWidget(onder);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(FSplitter, 1);
    resize(900, 650);
    UpdateActies();
}

void TToetsenCheckForm::InitDataModule()
{
    FInstellingen->Open();
    FSchooljaren->Open();
    UpdateActies();
}

void TToetsenCheckForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FInstelling, master);
}

// The periods belong to the previous institution, so they are closed and have to be fetched again
// with the button. The boxes for period and year are cleared by AfterClose.
void TToetsenCheckForm::InstellingGewijzigd()
{
    FPeriodes->Close();
    UpdateActies();
}

void TToetsenCheckForm::OphalenPeriodes()
{
    // Also fills iSJ_ID, which Nakijken sends along to the job. That is why the periods must be
    // fetched before a check; UpdateActies enforces it by asking for a period.
    if (!PeriodesVanWerkjaar(FSchooljaren, FModellen, FPeriodes, FInstelling->GetLookupID(), &iSJ_ID))
        Qumodlg::MessageDlg(Toetsgroepregels::CheckPeriodeModelOntbreektTekst(), mtError, {mbOK}, 0);
    UpdateActies();
}

// Nothing is edited here, so the job is executed directly, without the prepare step of the comment
// form. It has to run before the lists open, as both read its rows under FJobID.
void TToetsenCheckForm::Nakijken()
{
    if (FJobID <= 0)
        FJobID = GetJobID();
    else
        CleanJob(Toetsgroepregels::JobCheckToetsen, FJobID);
    const int leerjaar = Toetsgroepregels::CheckLeerjaar(FLeerjaar->currentText());
    // Passed by position: institution, period, school year, year of study, work date.
    ExecuteJob(Toetsgroepregels::JobCheckToetsen, FJobID,
               CreateJobData({FInstelling->GetLookupID(), FPeriode->GetLookupID(), iSJ_ID, leerjaar,
                              Adminprefs::WerkDatum()}));
    for (TQumoClientDataSet* lijst : {FZonderToets, FZonderPunten}) {
        lijst->Close();
        lijst->ParamByName(S("JobID"))->SetValue(FJobID);
        lijst->Open();
    }
    // Locked until Leegmaken, so the boxes keep showing what the lists were made for, and a print
    // sends those same ids.
    for (QWidget* w : std::initializer_list<QWidget*>{FInstelling, FPeriode, FLeerjaar})
        w->setEnabled(false);
    UpdateActies();
}

// Keeps the institution and its open periods and clears only the period and the year, ready for a
// next check. The two boxes come back only when there are periods to choose from.
void TToetsenCheckForm::Leegmaken()
{
    FZonderToets->Close();
    FZonderPunten->Close();
    FInstelling->setEnabled(true);
    FPeriode->SetLookupID(-1);
    FPeriode->setEnabled(FPeriodes->Active() && !FPeriodes->IsEmpty());
    FLeerjaar->setCurrentIndex(-1);
    FLeerjaar->setEnabled(FPeriodes->Active() && !FPeriodes->IsEmpty());
    UpdateActies();
}

void TToetsenCheckForm::UpdateActies()
{
    if (!FLeegmaken)
        return;
    // One open list is enough to block a new fetch or check, so the user goes through Leegmaken
    // first.
    const bool lijsten = FZonderToets->Active() || FZonderPunten->Active();
    FOphalenPeriodes->setEnabled(FInstelling->GetLookupID() > 0 && !lijsten);
    FNakijken->setEnabled(FInstelling->GetLookupID() > 0 && FPeriode->GetLookupID() > 0
                          && FLeerjaar->currentIndex() >= 0 && !lijsten);
    FLeegmaken->setEnabled(FZonderToets->Active() && FZonderPunten->Active());
}

void TToetsenCheckForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("JobID=") + QString::number(FJobID) << S("IS_ID=") + QString::number(FInstelling->GetLookupID())
           << S("PE_ID=") + QString::number(FPeriode->GetLookupID());
    TQumoDBForm::DoOnGetPrintParams(params);
}

TDataSet* TToetsenCheckForm::ListReportDataSet(const QString& reportName)
{
    Q_UNUSED(reportName);
    return FZonderPunten;
}

void TToetsenCheckForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // The height of the upper pane; value(0) gives 0 instead of failing when the splitter has no
    // sizes.
    ini.WriteInteger(section + S(".PGeenToetsen"), S("Height"), FSplitter->sizes().value(0));
}

void TToetsenCheckForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    MoveOldSettings(ini, S("PGeenToetsen"), section + S(".PGeenToetsen"), {S("Height")});
    const int hoogte = ini.ReadInteger(section + S(".PGeenToetsen"), S("Height"), 250);
    // With the default of 250 in a form 650 high the panes get 250 and 400. A stored 0 becomes 80,
    // so the upper list can always be seen again.
    FSplitter->setSizes({std::max(80, hoogte), std::max(80, height() - hoogte)});
}
