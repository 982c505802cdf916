/*
 * Lets the user fill the list of pupils assigned to a staff login from the pupils enrolled in an
 * institution, each row carrying its roles as a bit mask. DoSetMasterBrowser ties both datasets to
 * the master and opens them; the arrows, the double click and the role boxes then change the list
 * locally. FIDs holds the pupils in the list and FVerwijderd those removed since it was opened; an
 * ID moves between the two, and AddCurrent chooses between changing, restoring and appending a row
 * by looking in them. Nothing is written until Save, which runs before the list dataset closes,
 * before the generating job and when the form closes.
 */
#include "Frmmijnleerlingen.h"

#include "Mijnlijst.h"
#include "Mijnlijstscherm.h"
#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Fraselectlvsrollen.h"
#include "Framijnleerlingopties.h"
#include "Recordkeys.h"
#include "pupils/Mijnleerlingen.h"
#include "Rolvelden.h"
#include "Volgrollen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Simplelookupfilter.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"

#include <QAction>
#include <QScopedValueRollback>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>

namespace {

constexpr auto cLijstProvider = "DSPMijnLeerlingenInschool";
constexpr auto cLeerlingenProvider = "DSPBrowseLLPerInstelling";
constexpr int cJobMijnLeerlingen = 180;
constexpr int cRolCount = 16;

// Active is tested first, so a closed dataset counts as having no rows and is never asked whether
// it is empty.
bool HeeftRijen(TDataSet* dataSet)
{
    return dataSet->Active() && !dataSet->IsEmpty();
}

// The fields an added or changed row takes from the enrolled pupil.
const std::pair<const char*, const char*> cKopie[] = {
    {"FA_SOURCE_FK", "IU_ID"},           {"FA_SOURCE3_FK", "LB_ID"},        {"LL_NAAM", "LL_NAAM"},
    {"LL_VOORNAAM", "LL_VOORNAAM"},      {"LB_VAN", "IU_DATUMINSCHRIJVING"}, {"LB_TOT", "IU_DATUMUITSCHRIJVING"},
    {"LB_KLASNUMMER", "LB_KLASNUMMER"}, {"IU_STAMBOEKNUMMER", "IU_STAMBOEKNUMMER"}, {"KG_CODE", "KG_CODE"},
    {"KL_CODE", "KL_CODE"},
};

} // namespace

// The order matters: the datasets exist before the sources and grids built on them, and FPijlen
// before the pick grid that takes its Add action. Handlers that can fire halfway through test for
// the parts made later, such as FraRollen, FPanelRollen and the arrows.
TMijnLeerlingenForm::TMijnLeerlingenForm(QWidget* parent) : TMijnlijstForm(parent)
{
    SetCaption(S("Pers Toegewezen leerlingen"));
    SetTabCaption(S("Toegewezen leerlingen"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPersoneelMetLoginForm"));
    FIDs.SetSorted(true);
    FVerwijderd.SetSorted(true);
    // Removing a pupil that is already noted leaves a single entry.
    FVerwijderd.SetDuplicates(dupIgnore);

    CDSLLPerInstelling = CreateClientDataSet(S(cLeerlingenProvider), S("CDSLLPerInstelling"));
    CDSLLPerInstelling->SetReadOnly(true);
    CDSLLPerInstelling->SetIDField(S("IU_ID"));
    CDSLLPerInstelling->SetIndexFieldNames(S("KL_CODE;KG_CODE;LL_NAAM;LL_VOORNAAM"));
    // The parameters are filled at each opening, so a reopened pick list uses the working date and
    // institution of that moment. Without an active school dataset the opening stops with an error
    // instead of fetching for an unknown institution.
    CDSLLPerInstelling->BeforeOpen = [this](TDataSet&) {
        const QDate werkdatum = Adminprefs::WerkDatum().date();
        CDSLLPerInstelling->ParamByName(S("WerkDatum"))->SetValue(werkdatum);
        CDSLLPerInstelling->ParamByName(S("Werkdatum2"))->SetValue(werkdatum);
        TDataSource* school = SchoolSource();
        if (!school || !school->DataSet() || !school->DataSet()->Active())
            Qumoutils::RaiseClientError(S("Interne fout: kon de school niet bepalen"));
        CDSLLPerInstelling->ParamByName(S("IS_ID"))->SetValue(school->DataSet()->FieldByName(S("IS_ID"))->Value());
    };
    CDSLLPerInstelling->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"KL_CODE", "Klas"},
                                  {"KG_CODE", "Groep"},
                                  {"LB_KLASNUMMER", "Nr."},
                                  {"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"IU_STAMBOEKNUMMER", "StamboekNr"},
                                  {"IU_DATUMINSCHRIJVING", "Datum inschrijving"},
                                  {"IU_DATUMUITSCHRIJVING", "Datum uitschrijving"}});
        dataSet.HideFields({"LL_ID", "IU_ID", "LB_ID", "KL_ID", "KG_ID", "IS_ID", "SC_ID", "LL_NAAMSORT",
                            "LL_VOORNAAMSORT", "LL_GEBOORTEDATUM", "AG_HOOFDSTRUCTUUR_FKP"});
    };
    FDSLLPerInstelling = CreateDataSource(CDSLLPerInstelling);
    FDSLLPerInstelling->OnStateChange = [this](TDataSource&) { UpdateActions(); };

    CDSMijnLeerlingen = CreateClientDataSet(S(cLijstProvider), S("CDSMijnLeerlingen"));
    Recordkeys::SetKeyAndStamp(CDSMijnLeerlingen, "FA_");
    // Posted rows stay in the client dataset; Save sends them together with the deletions.
    CDSMijnLeerlingen->SetAutoCommit(false);
    CDSMijnLeerlingen->SetIndexFieldNames(S("KL_CODE;KG_CODE;LL_NAAM;LL_VOORNAAM"));
    Rolvelden::Voegtoe(*CDSMijnLeerlingen);
    // SchoolValue gives -1 when there is no school, so this list, unlike the pick list, still
    // opens then.
    CDSMijnLeerlingen->BeforeOpen = [this](TDataSet&) {
        CDSMijnLeerlingen->ParamByName(S("SC_ID"))->SetValue(SchoolValue("SC_ID"));
    };
    CDSMijnLeerlingen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"FA_SOURCE_FK", "Inuit ID"},
                                  {"FA_SOURCE2_FK", "Leerling ID"},
                                  {"FA_SOURCE3_FK", "Loopbaan ID"},
                                  {"FA_EXTRADATA", "Extra data"},
                                  {"IU_STAMBOEKNUMMER", "Stamboeknummer"},
                                  {"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LB_VAN", "Van"},
                                  {"LB_TOT", "Tot"},
                                  {"LB_KLASNUMMER", "Klasnummer"},
                                  {"KG_CODE", "Klasgroep"},
                                  {"KL_CODE", "Klas"}});
        dataSet.HideFields({"FA_ID", "FA_USER_FK", "FA_TYPE", "FA_SOURCE_FK", "FA_SOURCE2_FK", "FA_SOURCE3_FK",
                            "FA_VERANDERDDOOR", "FA_VERANDERDOP"});
        // The rows carry the pupil in FA_SOURCE2_FK, and that ID, not FA_ID, is what FIDs and
        // FVerwijderd hold. The walk moves the cursor, hence the First after it.
        QList<int> ids;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            ids << dataSet.FieldByName(S("FA_SOURCE2_FK"))->AsInteger();
        dataSet.First();
        FIDs.Clear();
        for (int id : ids)
            FIDs.Add(id);
        // A freshly opened list has no removals pending. The filter is renewed after the clearing,
        // otherwise rows of pupils removed in the previous round could stay hidden.
        FVerwijderd.Clear();
        RenewFilter();
    };
    // Closing saves first, because the pending changes live in this dataset and the next opening
    // clears FVerwijderd.
    CDSMijnLeerlingen->BeforeClose = [this](TDataSet&) { Save(); };
    CDSMijnLeerlingen->OnNewRecord = [this](TDataSet& dataSet) {
        // A new row belongs to the login the list was opened for, so the user ID comes from the
        // query parameter and not from the master's current row.
        dataSet.FieldByName(S("FA_USER_FK"))->SetValue(CDSMijnLeerlingen->ParamByName(S("U_ID"))->Value());
        dataSet.FieldByName(S("FA_TYPE"))->SetValue(1);
        // FraRollen is created further down in the constructor; until then a new row starts
        // without roles.
        dataSet.FieldByName(S("FA_EXTRADATA"))->SetValue(FraRollen ? FraRollen->GetSelected() : 0);
    };
    // A change of the roles by hand takes the pupil's enrolment as it is now.
    CDSMijnLeerlingen->BeforePost = [this](TDataSet&) {
        // While pupils are being added, AddCurrent has already filled these fields from the
        // current pick row. Searching again here would be needless and could move the pick list
        // during the walk over it.
        if (!FAdding)
            CopyEnrolment();
    };
    FDSMijnLeerlingen = CreateDataSource(CDSMijnLeerlingen);
    FDSMijnLeerlingen->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    FDSMijnLeerlingen->OnDataChange = [this](TDataSource&, TField*) {
        if (FPanelRollen)
            FPanelRollen->setEnabled(HeeftRijen(CDSMijnLeerlingen));
    };
    SetMainDataSource(FDSMijnLeerlingen);
    // Rows come in through AddCurrent, which needs an enrolled pupil to copy from, so the form's
    // own insert is refused.
    OnCanInsert = [](TQumoDBForm&) { return false; };

    FPijlen = Mijnlijstscherm::MaakPijlen(
        this,
        {S("Geselecteerte leerling toevoegen"), S("Geselecteerde leerling verwijderen"), S("Alle leerlingen toevoegen"),
         S("Alle leerlingen verwijderen")},
        [this] { AddSelected(); }, [this] { DeleteSelected(); }, [this] { AddAll(); }, [this] { DeleteAll(); },
        [this] { Genereren(); });

    FGRMijnLeerlingen =
        Mijnlijstscherm::LijstGrid(this, S("GRMijnLeerlingen"), FDSMijnLeerlingen, &FTickLijst, S("FA_ID"));
    // Takes away the current row and ignores the ticks. The delete right is checked here because
    // this path does not pass through the Delete action. Verwijder just notes the pupil;
    // RenewFilter makes the row disappear.
    FGRMijnLeerlingen->OnDblClick = [this] {
        if (HeeftRijen(CDSMijnLeerlingen) && (RightsMask() & RightDelete) != 0)
            RunUserAction([this] {
                Verwijder();
                RenewFilter();
            });
    };

    FraRollen = new TSelectLVSRollenFrame(this);
    const Mijnlijstscherm::TRolPaneel rol =
        Mijnlijstscherm::MaakRolPaneel(this, FDSMijnLeerlingen, S("FA_EXTRADATA"), true);
    FPanelRollen = rol.Paneel;
    FRolBoxes = rol.Boxen;
    QLabel* omschrijving = rol.Omschrijving;
    // The source holds one handler, so the earlier one is kept and called first; replacing it
    // outright would stop the role panel from following whether the list has rows.
    auto bovenOmschrijving = FDSMijnLeerlingen->OnDataChange;
    FDSMijnLeerlingen->OnDataChange = [this, omschrijving, bovenOmschrijving](TDataSource& source, TField* field) {
        if (bovenOmschrijving)
            bovenOmschrijving(source, field);
        QString text;
        if (HeeftRijen(CDSMijnLeerlingen))
            text = (CDSMijnLeerlingen->FieldByName(S("LL_VOORNAAM"))->AsString() + S(" ")
                    + CDSMijnLeerlingen->FieldByName(S("LL_NAAM"))->AsString() + S(" (")
                    + CDSMijnLeerlingen->FieldByName(S("KL_CODE"))->AsString() + S(")"))
                       .left(120);
        omschrijving->setText(text);
    };
    QTabWidget* tabs = Mijnlijstscherm::RolPaginas(this, FraRollen, FPanelRollen, S("leerling"), S("PCRollen"));

    FZoek = new TSimpleLookupFilterFrame(this);
    FZoek->SetDataSet(CDSLLPerInstelling);
    FZoek->SetLocateFieldName(S("LL_NAAM"));
    FZoek->SetSearchFieldNames({S("LL_VOORNAAM"), S("KL_CODE"), S("KG_CODE")});
    FGRLeerlingen =
        Mijnlijstscherm::LijstGrid(this, S("GRLeerlingen"), FDSLLPerInstelling, &FTickLeerlingen, S("IU_ID"), FPijlen.Add);

    FSplitter = Mijnlijstscherm::Indeling(this, FPijlen,
                                          {S("Toegewezen leerlingen ('Mijn leerlingen'):"),
                                           S("Ingeschreven leerlingen in de school:"), FGRMijnLeerlingen, tabs, FZoek,
                                           FGRLeerlingen, Mijnlijstscherm::TGenereren::Tonen});
    resize(1100, 640);
    FSplitter->setSizes({600, 500});
    // No row is present yet; the data change handler enables the panel once the list has one.
    FPanelRollen->setEnabled(false);
    UpdateActions();
}

TMijnLeerlingenForm::~TMijnLeerlingenForm() = default;

TDataSource* TMijnLeerlingenForm::SchoolSource() const
{
    return FDSSchool;
}

// Answers -1 when the school source is missing, closed or empty or lacks the field, so callers get
// a number in all those cases and need no check of their own.
int TMijnLeerlingenForm::SchoolValue(const char* field) const
{
    TDataSet* school = FDSSchool ? FDSSchool->DataSet() : nullptr;
    if (!school || !school->Active() || school->IsEmpty() || !school->FindField(S(field)))
        return -1;
    return school->FieldByName(S(field))->AsInteger();
}

void TMijnLeerlingenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Must precede the opening below: both BeforeOpen handlers read the school from FDSSchool.
    FDSSchool = SchoolBron(master);
    // The pick list follows the master's institution and the assigned list its login. A dataset
    // that is already active is not opened a second time.
    for (const auto& [detail, veld] : {std::pair{CDSLLPerInstelling, "IS_ID"}, std::pair{CDSMijnLeerlingen, "U_ID"}})
        if (VolgMaster(detail, master, S(veld)) && !detail->Active())
            detail->Open();
    if (auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo()))
        SetRolCaptions(dm->GetLVSRollen());
    UpdateActions();
}

// Puts the role names on the boxes, the list columns and the role selection alike, so the three
// agree; without roles the present captions stay.
void TMijnLeerlingenForm::SetRolCaptions(TLVSRollen* rollen)
{
    if (!rollen)
        return;
    Volgrollen::SetBoxCaptions(FRolBoxes, rollen);
    Rolvelden::Captions(*CDSMijnLeerlingen, rollen);
    FraRollen->InitRollen(rollen);
}

void TMijnLeerlingenForm::UpdateActions()
{
    // The datasets' state handlers are set before the arrows are made and may call this earlier.
    if (!FPijlen.Modify)
        return;
    const bool leerlingen = HeeftRijen(CDSLLPerInstelling);
    const bool lijst = HeeftRijen(CDSMijnLeerlingen);
    // Adding needs rows to pick from but merely an open list: an empty list must still accept its
    // first pupil. The rights are then applied separately to adding and to deleting.
    const bool keuze = leerlingen && CDSMijnLeerlingen->Active();
    Mijnlijstscherm::ZetPijlen(FPijlen, keuze && MagToevoegen(), keuze, lijst && MagVerwijderen(), lijst, leerlingen);
}

// To be called after each change of FVerwijderd, since the filter hides rows by its pupil IDs. The
// actions follow because hiding or showing a row can change whether the list has any.
void TMijnLeerlingenForm::RenewFilter()
{
    Mijnlijst::ZetFilter(*CDSMijnLeerlingen, FVerwijderd, S("FA_SOURCE2_FK"));
    UpdateActions();
}

// The enrolment fields of the row, from the enrolled pupil it points at.
void TMijnLeerlingenForm::CopyEnrolment()
{
    if (!CDSLLPerInstelling->Active())
        return;
    // Locate moves the pick list to the pupil. When the enrolment is not in it, the row is posted
    // with the values it already had.
    if (!CDSLLPerInstelling->Locate(S("IU_ID"), CDSMijnLeerlingen->FieldByName(S("FA_SOURCE_FK"))->Value()))
        return;
    for (const auto& [lijst, leerling] : cKopie)
        CDSMijnLeerlingen->FieldByName(S(lijst))->SetValue(CDSLLPerInstelling->FieldByName(S(leerling))->Value());
}

// Handles the pick list's current pupil in one of three ways: already in the list, removed but not
// yet saved, or new. A failure while writing is added to fouten, so the pupils after it can still
// be handled.
void TMijnLeerlingenForm::AddCurrent(int selected, QStringList& fouten)
{
    TQumoClientDataSet* lijst = CDSMijnLeerlingen;
    TQumoClientDataSet* ll = CDSLLPerInstelling;
    const int leerling = ll->FieldByName(S("LL_ID"))->AsInteger();
    const bool aanwezig = FIDs.Contains(leerling);
    const bool verwijderd = !aanwezig && FVerwijderd.Contains(leerling);
    // The pupil has to leave FVerwijderd and the filter be renewed before the Locate below, which
    // would not find a hidden row.
    if (verwijderd) {
        FVerwijderd.Remove(leerling);
        RenewFilter();
    }
    if (aanwezig || verwijderd) {
        if (!lijst->Locate(S("FA_SOURCE2_FK"), leerling))
            Qumoutils::RaiseClientError(
                S("Interne fout: Leerling ID %1 niet in mijn leerlingen gevonden").arg(leerling));
    }
    try {
        if (verwijderd) {
            lijst->Edit();
            // A restored row starts again from the chosen roles; those it had before the removal
            // are dropped. With 5 stored and 2 chosen it ends as 2, where a row still in the list
            // would end as 7.
            lijst->FieldByName(S("FA_EXTRADATA"))->SetValue(selected);
            lijst->FieldByName(S("FA_TYPE"))->SetValue(1);
            lijst->FieldByName(S("FA_SOURCE2_FK"))->SetValue(leerling);
        } else if (aanwezig) {
            // Nothing is posted when enrolment and school career IDs are unchanged and the chosen
            // roles are all present: with mask 5 and choice 4, 5 & 4 is 4, so the row is left
            // alone. With choice 2 the result is 0 and the row is edited.
            const int mask = lijst->FieldByName(S("FA_EXTRADATA"))->AsInteger();
            if (lijst->FieldByName(S("FA_SOURCE_FK"))->AsInteger() == ll->FieldByName(S("IU_ID"))->AsInteger()
                && lijst->FieldByName(S("FA_SOURCE3_FK"))->Value() == ll->FieldByName(S("LB_ID"))->Value()
                && (mask & selected) == selected)
                return;
            lijst->Edit();
        } else {
            lijst->Append();
            lijst->FieldByName(S("FA_EXTRADATA"))->SetValue(selected);
            lijst->FieldByName(S("FA_TYPE"))->SetValue(1);
            lijst->FieldByName(S("FA_SOURCE2_FK"))->SetValue(leerling);
        }
        for (const auto& [veld, bron] : cKopie)
            lijst->FieldByName(S(veld))->SetValue(ll->FieldByName(S(bron))->Value());
        // Roles are added to those in the row, never taken away: 5 | 2 gives 7. For a new or
        // restored row the field already equals the choice, so this changes nothing.
        lijst->FieldByName(S("FA_EXTRADATA"))->SetValue(lijst->FieldByName(S("FA_EXTRADATA"))->AsInteger() | selected);
        lijst->Post();
        // Registered after the Post, so a pupil whose row was refused does not count as present.
        if (!aanwezig)
            FIDs.Add(leerling);
    } catch (const std::exception& error) {
        // The dataset must leave its edit state, or the half-filled row would still be pending
        // when the next pupil is handled.
        if (lijst->State() == dsEdit || lijst->State() == dsInsert)
            lijst->Cancel();
        // Back among the removed ones: the old row is hidden again and still goes at the save.
        if (verwijderd) {
            FVerwijderd.Add(leerling);
            RenewFilter();
        }
        fouten << QStringLiteral("%1 %2: %3")
                      .arg(ll->FieldByName(S("LL_VOORNAAM"))->AsString(), ll->FieldByName(S("LL_NAAM"))->AsString(),
                           QString::fromUtf8(error.what()));
    }
}

void TMijnLeerlingenForm::AddSelected()
{
    // UpdateActions has worked rights and rows into the action's state, so testing it covers both.
    if (!FPijlen.Add->isEnabled())
        return;
    TCursorGuard wacht;
    TQumoClientDataSet* ll = CDSLLPerInstelling;
    const int selected = FraRollen->GetSelected();
    QStringList fouten;
    {
        // The rollback resets FAdding even when an exception leaves the block; if it stayed set,
        // later changes of roles by hand would no longer take over the enrolment.
        const QScopedValueRollback<bool> bezig(FAdding, true);
        Mijnlijst::VoegGekozenToe(*ll, FTickLeerlingen, S("IU_ID"),
                                  [this, selected, &fouten] { AddCurrent(selected, fouten); });
    }
    FGRLeerlingen->viewport()->update();
    UpdateActions();
    // Raised after the whole run, with one line per failed pupil; those that succeeded stay in the
    // list.
    if (!fouten.isEmpty())
        Qumoutils::RaiseClientError(S("Deze leerlingen werden niet toegevoegd:\n") + fouten.join(S("\n")));
}

void TMijnLeerlingenForm::AddAll()
{
    if (!FPijlen.AddAll->isEnabled())
        return;
    TCursorGuard wacht;
    TQumoClientDataSet* ll = CDSLLPerInstelling;
    // The roles are read once, so all pupils of this run get the same choice.
    const int selected = FraRollen->GetSelected();
    QStringList fouten;
    {
        const QScopedValueRollback<bool> bezig(FAdding, true);
        Mijnlijst::VoegAlleToe(*ll, true, false, [this, selected, &fouten] { AddCurrent(selected, fouten); });
    }
    UpdateActions();
    if (!fouten.isEmpty())
        Qumoutils::RaiseClientError(S("Deze leerlingen werden niet toegevoegd:\n") + fouten.join(S("\n")));
}

// The current row leaves the list; it stays hidden until the save.
void TMijnLeerlingenForm::Verwijder()
{
    // Leaves the dataset row itself alone and does not renew the filter; callers do that once,
    // after their last removal.
    const int leerling = CDSMijnLeerlingen->FieldByName(S("FA_SOURCE2_FK"))->AsInteger();
    FVerwijderd.Add(leerling);
    FIDs.Remove(leerling);
}

void TMijnLeerlingenForm::DeleteSelected()
{
    if (!FPijlen.Delete->isEnabled())
        return;
    // The ticks are kept by FA_ID, while Verwijder notes the pupil ID of the row that is current
    // when it is called.
    Mijnlijst::VerwijderGekozen(*CDSMijnLeerlingen, FTickLijst, S("FA_ID"), false, [this] { Verwijder(); });
    RenewFilter();
}

void TMijnLeerlingenForm::DeleteAll()
{
    if (!FPijlen.DeleteAll->isEnabled())
        return;
    // When VerwijderAlle returns false the filter is left as it was.
    if (Mijnlijst::VerwijderAlle(*CDSMijnLeerlingen, FTickLijst, S("Alle leerlingen uit de groep halen, bent U zeker ?"), [this] { Verwijder(); }))
        RenewFilter();
}

// Removed rows are deleted from the last removed pupil back, then every
// change goes to the server at once.
void TMijnLeerlingenForm::Save()
{
    Mijnlijst::Bewaar(CDSMijnLeerlingen, FVerwijderd, S("FA_SOURCE2_FK"));
}

QVariant TMijnLeerlingenForm::JobData(int operatie, const QString& rolMap)
{
    // The staff member is looked up through the master's sources, as the list itself knows just
    // the login.
    TDataSource* personeel = FindDataSourceWithField(MasterBrowserSource(), S("PS_ID"));
    if (!personeel || !personeel->DataSet() || !personeel->DataSet()->Active())
        Qumoutils::RaiseClientError(S("Interne fout: kon het personeelslid niet bepalen"));
    TDataSet* ps = personeel->DataSet();
    // The values are passed by position, so their order is part of the agreement with the job.
    // DV_ID becomes -1 when the staff dataset has no such field.
    return CreateJobData({CDSMijnLeerlingen->ParamByName(S("U_ID"))->Value(), SchoolValue("IS_ID"),
                          SchoolValue("SC_ID"), ps->FieldByName(S("PS_ID"))->Value(),
                          ps->FindField(S("DV_ID")) ? ps->FieldByName(S("DV_ID"))->Value() : QVariant(-1), operatie,
                          Adminprefs::WerkDatum().date(), QString(), rolMap, false});
}

void TMijnLeerlingenForm::Genereren()
{
    // Saved before the dialog opens, so pending changes are stored even if the user cancels. Left
    // until the Close below, they would be written after the job had run.
    Save();
    TMijnLeerlingOptiesDialog dialog(this);
    dialog.SetOptions(FOperatie);
    dialog.InitDataModule(GetConnection());
    dialog.SetISID(SchoolValue("IS_ID"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Kept as the starting choice for the next time; a cancelled dialog leaves the earlier options
    // in place.
    FOperatie = dialog.GetOptions();
    // The map only matters to the titulars' option; an institution without
    // a titular type can still be filled otherwise.
    const QString map = (FOperatie & Mijnleerlingopties::opKlastitularis) ? dialog.GetRolMap() : QString();
    ExecuteJob(cJobMijnLeerlingen, -1, JobData(FOperatie, map));
    // Reopening fetches the rows as they are after the job, and AfterOpen rebuilds FIDs from them.
    CDSMijnLeerlingen->Close();
    CDSMijnLeerlingen->Open();
}

TCloseQueryResult TMijnLeerlingenForm::CloseQuery()
{
    return BewaarBijSluiten([this] { Save(); }, false);
}
