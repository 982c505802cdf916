/*
 * Shows a login's assigned participants beside the enrolled participants of the institution and
 * moves people between the two lists. The constructor builds the data sets, grids and role panels;
 * DoSetMasterBrowser then ties the data sets to the master rows and opens them. Adding appends or
 * edits a row at once in the client data set, while removing just moves the participant's LL_ID
 * from FIDs to FVerwijderd, and a filter on FVerwijderd hides his rows. SaveData sends both kinds
 * of change; it runs before the list closes and before the server job, so closing the list is also
 * how the form saves. Opening the list rebuilds FIDs from the rows and empties FVerwijderd.
 */
#include "Frmvwomijncursisten.h"

#include "Mijnlijst.h"
#include "Mijnlijstscherm.h"
#include "Adminprefs.h"
#include "Fraselectvworollen.h"
#include "Volgrollen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "widgets/Simplelookupfilter.h"

#include <QAction>
#include <QScopedValueRollback>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>

namespace {

constexpr auto cLijstProvider = "DSPVWOMijnLeerlingenInschool";
constexpr auto cLeerlingenProvider = "DSPBrowseVWOLLPerInstelling";
constexpr auto cRollenProvider = "DSPVWORollen";
constexpr auto cRights = "TVWOMijnCursistenForm";
constexpr int cJobMijnLeerlingen = 180;
// Goes in VLF_TYPE of the rows this form makes.
constexpr int cCursist = 1;

// Null and closed are tested before IsEmpty, so callers can pass a source's data set without
// checking it first.
bool HeeftRijen(TDataSet* dataSet)
{
    return dataSet && dataSet->Active() && !dataSet->IsEmpty();
}

// Edit and insert are the states in which Post or Cancel has something to finish. The data set
// must not be null.
bool Bewerkt(TDataSet* dataSet)
{
    return dataSet->State() == dsEdit || dataSet->State() == dsInsert;
}

// The fields a row takes from the enrolled participant it points at.
const std::pair<const char*, const char*> cKopie[] = {
    {"VLF_SOURCE_FK", "IU_ID"},        {"VLF_SOURCE3_FK", "VL_ID"},       {"LL_NAAM", "LL_NAAM"},
    {"LL_VOORNAAM", "LL_VOORNAAM"},    {"VL_VAN", "IU_DATUMINSCHRIJVING"}, {"VL_TOT", "IU_DATUMUITSCHRIJVING"},
    {"VWK_CODE", "VWK_CODE"},
};

} // namespace

TVWOMijnCursistenForm::TVWOMijnCursistenForm(QWidget* parent) : TMijnlijstForm(parent)
{
    SetCaption(S("VWO Hulpschermen: Pers Toegewezen Cursisten"));
    SetTabCaption(S("Toegewezen Cursisten"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPersoneelMetLoginForm"));
    SetRightsKey(S(cRights));
    // A participant can have more than one row in the list; as duplicates are ignored, his LL_ID
    // is held once.
    FIDs.SetSorted(true);
    FIDs.SetDuplicates(dupIgnore);
    // Left unsorted to keep the order of removal, which the save walks from the back.
    FVerwijderd.SetSorted(false);

    FCDSRollen = CreateClientDataSet(S(cRollenProvider), S("CDSVWORollen"));
    FCDSRollen->SetReadOnly(true);

    CDSLLPerInstelling = CreateClientDataSet(S(cLeerlingenProvider), S("CDSLLPerInstelling"));
    CDSLLPerInstelling->SetReadOnly(true);
    CDSLLPerInstelling->SetIndexFieldNames(S("VWK_CODE;LL_NAAM;LL_VOORNAAM"));
    // Runs at every open. Without an institution row it raises an error, so the query never runs
    // with a leftover IS_ID. Both date parameters get the same working date, read once.
    CDSLLPerInstelling->BeforeOpen = [this](TDataSet&) {
        TDataSource* instelling = InstellingSource();
        if (!instelling || !HeeftRijen(instelling->DataSet()))
            Qumoutils::RaiseClientError(S("Interne fout: kon de school niet bepalen"));
        const QDate werkdatum = Adminprefs::WerkDatum().date();
        CDSLLPerInstelling->ParamByName(S("IS_ID"))->SetValue(instelling->DataSet()->FieldByName(S("IS_ID"))->Value());
        CDSLLPerInstelling->ParamByName(S("WerkDatum"))->SetValue(werkdatum);
        CDSLLPerInstelling->ParamByName(S("WerkDatum2"))->SetValue(werkdatum);
    };
    CDSLLPerInstelling->AfterOpen = [](TDataSet& dataSet) { Vwovolglijsten::ToonCursisten(dataSet); };
    FDSLLPerInstelling = CreateDataSource(CDSLLPerInstelling);
    FDSLLPerInstelling->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    FDSLLPerInstelling->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };

    CDSMijnCursisten = CreateClientDataSet(S(cLijstProvider), S("CDSMijnCursisten"));
    CDSMijnCursisten->SetIDField(S("VLF_ID"));
    CDSMijnCursisten->SetChangedByField(S("VLF_VERANDERDDOOR"));
    CDSMijnCursisten->SetChangedOnField(S("VLF_VERANDERDOP"));
    // Posted rows stay in the client data set until SaveData sends them.
    CDSMijnCursisten->SetAutoCommit(false);
    CDSMijnCursisten->SetIndexFieldNames(S("VWK_CODE;LL_NAAM;LL_VOORNAAM"));
    CDSMijnCursisten->AddCalcField(S("LL_OMSCHRIJVING"), TFieldType::ftString, 120);
    // Text for the label above the role boxes: first name An, name Peeters and class 2B give "An
    // Peeters (2B)". It is cut to the 120 characters that the field was declared with.
    CDSMijnCursisten->OnCalcFields = [](TDataSet& dataSet) {
        const QString tekst = dataSet.FieldByName(S("LL_VOORNAAM"))->AsString() + S(" ")
                              + dataSet.FieldByName(S("LL_NAAM"))->AsString() + S(" (")
                              + dataSet.FieldByName(S("VWK_CODE"))->AsString() + S(")");
        dataSet.FieldByName(S("LL_OMSCHRIJVING"))->SetValue(tekst.left(120));
    };
    Volgrollen::AddFields(*CDSMijnCursisten, S("VLF_ROL"), S("VLF_ROLLEN"));
    // SC_ID falls back to -1 without a school row, so the parameter has a value at every open.
    // U_ID is not set here: it comes from the master link made in DoSetMasterBrowser.
    CDSMijnCursisten->BeforeOpen = [this](TDataSet&) {
        QVariant school = -1;
        if (FDSSCID && HeeftRijen(FDSSCID->DataSet()))
            school = FDSSCID->DataSet()->FieldByName(S("SC_ID"))->Value();
        CDSMijnCursisten->ParamByName(S("SC_ID"))->SetValue(school);
        CDSMijnCursisten->ParamByName(S("WerkDatum"))->SetValue(Adminprefs::WerkDatum().date());
    };
    CDSMijnCursisten->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"VLF_SOURCE_FK", "Inuit ID"},
                                  {"VLF_SOURCE2_FK", "Cursist ID"},
                                  {"VLF_SOURCE3_FK", "VWOLOOPBAAN ID"},
                                  {"VLF_ROLLEN", "Rollen"},
                                  {"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"VL_VAN", "Van"},
                                  {"VL_TOT", "Tot"},
                                  {"VWK_CODE", "Klas"},
                                  {"IU_SCHOOL_FK", "School"},
                                  {"IU_STAMBOEKNUMMER", "Stamboeknummer"},
                                  {"IMV_AFKORTING", "Module Afkorting"},
                                  {"LL_OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"VLF_ID", "VLF_USER_FK", "VLF_TYPE", "VLF_SOURCE_FK", "VLF_SOURCE2_FK", "VLF_SOURCE3_FK",
                            "VLF_ROLLEN", "VLF_VERANDERDDOOR", "VLF_VERANDERDOP", "IU_SCHOOL_FK", "LL_OMSCHRIJVING"});
        // What was removed before belongs to the rows of the previous opening, so both lists start
        // again with the fresh rows.
        FIDs.Clear();
        FVerwijderd.Clear();
        // The walk moves the cursor, hence the First after it. FIDs must hold every listed
        // participant, because AddCurrent trusts it to choose between appending and editing.
        QList<int> ids;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            ids << dataSet.FieldByName(S("VLF_SOURCE2_FK"))->AsInteger();
        dataSet.First();
        for (int id : ids)
            FIDs.Add(id);
        // Comes after FVerwijderd is emptied, so the filter is built for the new rows and not for
        // earlier removals.
        RenewFilter();
    };
    // CloseQuery relies on this: it closes the list and leaves the saving to this handler.
    CDSMijnCursisten->BeforeClose = [this](TDataSet&) { SaveData(); };
    // The user comes from the list's own U_ID parameter, so a new row belongs to the login whose
    // rows are shown.
    CDSMijnCursisten->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("VLF_USER_FK"))->SetValue(CDSMijnCursisten->ParamByName(S("U_ID"))->Value());
        dataSet.FieldByName(S("VLF_TYPE"))->SetValue(cCursist);
        dataSet.FieldByName(S("VLF_ROLLEN"))->SetValue(0);
    };
    // A change by hand (a role box) takes the participant's enrolment as it
    // is now.
    CDSMijnCursisten->AfterEdit = [this](TDataSet&) {
        // FAdding keeps this off during AddSelected and AddAll. There the enrolled list already
        // stands on the row to copy, and a Locate on the old IU_ID could move it to another
        // enrolment in the middle of the walk. If the enrolment is not found, the row keeps the
        // values it had.
        if (!FAdding && CDSLLPerInstelling->Active()
            && CDSLLPerInstelling->Locate(S("IU_ID"), CDSMijnCursisten->FieldByName(S("VLF_SOURCE_FK"))->Value()))
            CopyCursistenFields();
    };
    FDSMijnCursisten = CreateDataSource(CDSMijnCursisten);
    FDSMijnCursisten->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(FDSMijnCursisten);
    // The form's own insert is off; a row comes in through AddCurrent, which fills in the keys of
    // the participant.
    OnCanInsert = [](TQumoDBForm&) { return false; };

    // Made before the grids, because the grid of enrolled participants is given the Add action.
    FPijlen = Mijnlijstscherm::MaakPijlen(
        this,
        {S("Geselecteerde Cursist toevoegen"), S("Geselecteerde Cursist verwijderen"), S("Alle Cursisten toevoegen"),
         S("Alle Cursisten verwijderen")},
        [this] { AddSelected(); }, [this] { DeleteSelected(); }, [this] { AddAll(); }, [this] { DeleteAll(); },
        [this] { GenerateVWOMijnCursisten(); });

    FGRMijnCursisten =
        Mijnlijstscherm::LijstGrid(this, S("GRMijnCursisten"), FDSMijnCursisten, &FTickLijst, S("VLF_ID"));
    // Works on the current row and ignores the ticks. Deletecurrent does not look at the rights,
    // so the delete right is tested here.
    FGRMijnCursisten->OnDblClick = [this] {
        if (HeeftRijen(CDSMijnCursisten) && (RightsMask() & RightDelete) != 0)
            RunUserAction([this] { Deletecurrent(); });
    };

    FraRollen = new TSelectVWORollenFrame(this);
    const Mijnlijstscherm::TRolPaneel rol =
        Mijnlijstscherm::MaakRolPaneel(this, FDSMijnCursisten, S("VLF_ROLLEN"), false);
    FPanelRollen = rol.Paneel;
    FRolBoxes = rol.Boxen;
    FOmschrijving = rol.Omschrijving;
    // Set only now because it uses the panel and the label without a null test. With no rows, the
    // role boxes are disabled and the label is cleared.
    FDSMijnCursisten->OnDataChange = [this](TDataSource&, TField*) {
        const bool rijen = HeeftRijen(CDSMijnCursisten);
        FPanelRollen->setEnabled(rijen);
        FOmschrijving->setText(rijen ? CDSMijnCursisten->FieldByName(S("LL_OMSCHRIJVING"))->AsString() : QString());
        UpdateActions();
    };
    QTabWidget* tabs = Mijnlijstscherm::RolPaginas(this, FraRollen, FPanelRollen, S("Cursist"), S("PCRollen"));

    FZoek = new TSimpleLookupFilterFrame(this);
    FZoek->SetCaption(S("&Zoeken:"));
    FZoek->SetDataSet(CDSLLPerInstelling);
    FZoek->SetLocateFieldName(S("LL_NAAM"));
    FZoek->SetSearchFieldNames({S("LL_VOORNAAM"), S("VWK_CODE")});
    FGRLeerlingen =
        Mijnlijstscherm::LijstGrid(this, S("GRLeerlingen"), FDSLLPerInstelling, &FTickLeerlingen, S("VL_ID"), FPijlen.Add);

    FSplitter = Mijnlijstscherm::Indeling(this, FPijlen,
                                          {S("Toegewezen Cursisten ('Mijn Cursisten'):"),
                                           S("Ingeschreven Cursisten in de instelling:"), FGRMijnCursisten, tabs, FZoek,
                                           FGRLeerlingen, Mijnlijstscherm::TGenereren::Geen});
    resize(1100, 640);
    FSplitter->setSizes({600, 500});
    // Nothing is open yet; OnDataChange enables the panel once the list has a row.
    FPanelRollen->setEnabled(false);
    UpdateActions();
}

TVWOMijnCursistenForm::~TVWOMijnCursistenForm() = default;

// Looked up again at each call, so it follows a change of master. The result can be null, and both
// callers test for that.
TDataSource* TVWOMijnCursistenForm::InstellingSource() const
{
    return FindDataSourceWithField(MasterBrowserSource(), S("IS_ID"));
}

void TVWOMijnCursistenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Must be set before the list opens, since its BeforeOpen takes SC_ID from this source.
    FDSSCID = SchoolBron(master);
    // Both lists follow their master rows; they open with the school even
    // while no staff member is chosen yet.
    VolgMaster(CDSLLPerInstelling, master, S("IS_ID"));
    VolgMaster(CDSMijnCursisten, master, S("U_ID"));
    // Without a school row nothing is opened here. A list that is already open is left as it is,
    // with its unsaved changes.
    if (HeeftRijen(FDSSCID->DataSet())) {
        if (!CDSLLPerInstelling->Active())
            CDSLLPerInstelling->Open();
        if (!CDSMijnCursisten->Active())
            CDSMijnCursisten->Open();
    }
    SetRolCaptions();
    UpdateActions();
}

// Runs at each change of master; FRollen and FRollenGeladen keep the roles from one call to the
// next.
void TVWOMijnCursistenForm::SetRolCaptions()
{
    FraRollen->ToonRollen(*FCDSRollen, FRollen, FRollenGeladen, *CDSMijnCursisten, FRolBoxes);
}

void TVWOMijnCursistenForm::UpdateActions()
{
    // The data source events are hooked up before MaakPijlen fills FPijlen, so a call can arrive
    // while there are no actions yet.
    if (!FPijlen.Modify)
        return;
    // Adding needs enrolled rows and also an open list to put them in; removing needs at least one
    // row left visible by the filter. With 30 enrolled and an open but empty list, the add actions
    // can be on while the delete actions are off.
    const bool leerlingen = HeeftRijen(CDSLLPerInstelling) && CDSMijnCursisten->Active();
    const bool lijst = HeeftRijen(CDSMijnCursisten);
    Mijnlijstscherm::ZetPijlen(FPijlen, leerlingen && MagToevoegen(), leerlingen && MagToevoegen(),
                               lijst && MagVerwijderen(), lijst && MagVerwijderen(), CDSMijnCursisten->Active());
}

// Filters on the participant and not on VLF_ID, so all rows of a removed participant disappear
// together. It has to follow every change to FVerwijderd, or the screen and the list of removals
// drift apart.
void TVWOMijnCursistenForm::RenewFilter()
{
    Mijnlijst::ZetFilter(*CDSMijnCursisten, FVerwijderd, S("VLF_SOURCE2_FK"));
    UpdateActions();
}

// Expects the list in edit or insert state and the enrolled list on the participant's row.
// VLF_SOURCE2_FK, VLF_TYPE and VLF_ROLLEN are not among the copied fields; AddCurrent sets those
// itself.
void TVWOMijnCursistenForm::CopyCursistenFields()
{
    for (const auto& [veld, bron] : cKopie)
        CDSMijnCursisten->FieldByName(S(veld))->SetValue(CDSLLPerInstelling->FieldByName(S(bron))->Value());
}

// The current enrolled row joins the list with the picker's roles.
void TVWOMijnCursistenForm::AddCurrent()
{
    TQumoClientDataSet* lijst = CDSMijnCursisten;
    TQumoClientDataSet* ll = CDSLLPerInstelling;
    const int cursist = ll->FieldByName(S("LL_ID"))->AsInteger();
    const int mask = FraRollen->GetSelected();
    // Three cases follow: the participant is listed, was removed but not saved, or is new. Only a
    // new one gets an appended row; the other two reuse the row that is there.
    const bool listed = FIDs.Contains(cursist);
    const bool removed = !listed && FVerwijderd.Contains(cursist);
    if (!listed && !removed) {
        lijst->Append();
    } else {
        // The row is still hidden by the filter, so the filter must be renewed before the Locate
        // below can find it.
        if (removed) {
            FVerwijderd.Remove(cursist);
            RenewFilter();
        }
        // A miss means that FIDs or FVerwijderd no longer agrees with the rows. The error is
        // raised outside the try, so it ends the whole add instead of being passed over like a
        // failed post.
        if (!lijst->Locate(S("VLF_SOURCE2_FK"), cursist))
            Qumoutils::RaiseClientError(S("Interne fout: Cursist ID %1 niet in mijn Cursisten gevonden").arg(cursist));
        // A removed row always takes the roles chosen now.
        const bool zelfde = lijst->FieldByName(S("VLF_SOURCE_FK"))->AsInteger() == ll->FieldByName(S("IU_ID"))->AsInteger()
                            && lijst->FieldByName(S("VLF_SOURCE3_FK"))->AsInteger() == ll->FieldByName(S("VL_ID"))->AsInteger()
                            && (lijst->FieldByName(S("VLF_ROLLEN"))->AsInteger() & mask) == mask;
        // With the same enrolment, a listed row with roles 5 (bits 0 and 2) and a mask of 4 gives
        // 5 & 4 = 4, equal to the mask, so the row is left alone. A mask of 2 gives 5 & 2 = 0, and
        // the row is edited.
        if (removed || !zelfde)
            lijst->Edit();
    }
    try {
        // A removed row loses its old roles here: with 5 in the row and a mask of 2 it becomes 2.
        if (!listed) {
            lijst->FieldByName(S("VLF_ROLLEN"))->SetValue(mask);
            lijst->FieldByName(S("VLF_TYPE"))->SetValue(cCursist);
            lijst->FieldByName(S("VLF_SOURCE2_FK"))->SetValue(cursist);
        }
        // False for a listed row that needs no change, which is then neither copied nor posted.
        if (Bewerkt(lijst)) {
            CopyCursistenFields();
            // For a listed row this adds the chosen roles to the ones it has: 5 | 2 = 7. For a new
            // or removed row the field already equals the mask, so nothing changes.
            lijst->FieldByName(S("VLF_ROLLEN"))->SetValue(lijst->FieldByName(S("VLF_ROLLEN"))->AsInteger() | mask);
            lijst->Post();
        }
        // Done after the Post, so a participant whose new row is refused does not count as listed.
        if (!listed)
            FIDs.Add(cursist);
        // Ticks set before the add are dropped, so a later DeleteSelected does not act on that
        // older choice.
        FTickLijst.Clear();
    } catch (const std::exception&) {
        // One participant that cannot be added does not stop the others.
        if (Bewerkt(lijst))
            lijst->Cancel();
    }
}

void TVWOMijnCursistenForm::AddSelected()
{
    // The method is public and can be called without the button. The action's state already
    // combines rights, rows and an open list, so it serves as the test.
    if (!FPijlen.Add->isEnabled())
        return;
    TCursorGuard wacht;
    // Tells AfterEdit that rows are being added. The rollback restores the flag on an exception
    // too; otherwise later edits by hand would stop taking over the enrolment.
    const QScopedValueRollback<bool> bezig(FAdding, true);
    Mijnlijst::VoegGekozenToe(*CDSLLPerInstelling, FTickLeerlingen, S("VL_ID"), [this] { AddCurrent(); });
    UpdateActions();
}

void TVWOMijnCursistenForm::AddAll()
{
    if (!FPijlen.AddAll->isEnabled())
        return;
    TCursorGuard wacht;
    const QScopedValueRollback<bool> bezig(FAdding, true);
    Mijnlijst::VoegAlleToe(*CDSLLPerInstelling, true, true, [this] { AddCurrent(); });
    UpdateActions();
}

// The current row's participant leaves the list; his rows stay hidden until
// the save.
void TVWOMijnCursistenForm::Verwijder()
{
    if (!HeeftRijen(CDSMijnCursisten))
        return;
    // Nothing is deleted here and the filter is not renewed, so the rows do not shift under a
    // caller that walks them. The callers renew the filter once they are done.
    const int cursist = CDSMijnCursisten->FieldByName(S("VLF_SOURCE2_FK"))->AsInteger();
    // Reached when a second row of the same participant is removed in the same walk; his LL_ID
    // must be in the list once.
    if (FVerwijderd.Contains(cursist))
        return;
    FVerwijderd.Add(cursist);
    FIDs.Remove(cursist);
}

void TVWOMijnCursistenForm::Deletecurrent()
{
    Verwijder();
    RenewFilter();
}

void TVWOMijnCursistenForm::DeleteSelected()
{
    if (!FPijlen.Delete->isEnabled())
        return;
    Mijnlijst::VerwijderGekozen(*CDSMijnCursisten, FTickLijst, S("VLF_ID"), false, [this] { Verwijder(); });
    RenewFilter();
}

void TVWOMijnCursistenForm::DeleteAll()
{
    if (!FPijlen.DeleteAll->isEnabled())
        return;
    // The filter is renewed only when VerwijderAlle returns true; after a false the rows stay as
    // shown.
    if (Mijnlijst::VerwijderAlle(*CDSMijnCursisten, FTickLijst, S("Alle Cursisten uit de groep halen, bent U zeker ?"), [this] { Verwijder(); }))
        RenewFilter();
}

// Each removed participant's first row is deleted, from the last removed
// back; then every change goes to the server at once.
void TVWOMijnCursistenForm::SaveData()
{
    // The key is VLF_SOURCE2_FK because FVerwijderd holds participants, not row IDs.
    Mijnlijst::Bewaar(CDSMijnCursisten, FVerwijderd, S("VLF_SOURCE2_FK"));
}

void TVWOMijnCursistenForm::GenerateVWOMijnCursisten()
{
    // The job works on the server, so the list has to be there first, with additions and removals
    // as on the screen.
    SaveData();
    TDataSource* instelling = InstellingSource();
    if (!instelling || !HeeftRijen(instelling->DataSet()))
        Qumoutils::RaiseClientError(S("Interne fout: kon de school niet bepalen"));
    const QVariant ps =
        Mijnlijst::Personeelslid(*this, S("Interne fout: kon het personeelslid niet bepalen")).FieldByName(S("PS_ID"))->Value();
    TDataSet* is = instelling->DataSet();
    // SC_ID is passed as -1 when the institution's data set has no such value.
    ExecuteJob(cJobMijnLeerlingen, -1,
               CreateJobData({CDSMijnCursisten->ParamByName(S("U_ID"))->Value(), is->FieldByName(S("IS_ID"))->Value(),
                              Mijnlijst::VeldOf(*is, S("SC_ID"), -1), ps, ps,
                              FOperatie, Adminprefs::WerkDatum(), QString(), QString(), false}));
    // Reopening fetches what the job made of the list, and AfterOpen then rebuilds FIDs and the
    // filter.
    CDSMijnCursisten->Close();
    CDSMijnCursisten->Open();
}

TCloseQueryResult TVWOMijnCursistenForm::CloseQuery()
{
    // The close saves through BeforeClose, so there is no separate call to SaveData.
    return BewaarBijSluiten([this] { CDSMijnCursisten->Close(); }, true);
}
