/*
 * Assigns groups and single pupils to a staff member's login, with roles per assignment, either by
 * hand from tabbed pick lists or through a server job. The frame holds one dataset of assignments
 * and one read-only list per group type; additions go into the dataset, while removals are first
 * collected as ids in FVerwijderd, and Save passes both on. The institution comes from a data
 * source or from ids set by the form, and it has to be known, like the user id, before
 * OpenDatasets runs. The first form follows the school of its master browser; the second lets the
 * user choose an institution and fetch its lists.
 */
#include "Frmmijngroepen.h"

#include "Mijnlijst.h"
#include "Mijnlijstscherm.h"
#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Fraselectlvsrollen.h"
#include "Framijnleerlingopties.h"
#include "Pickerbasis.h"
#include "Recordkeys.h"
#include "Rolvelden.h"
#include "Schermdelen.h"
#include "Volgrollen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Mijnleerlingen.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Simplelookupfilter.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Mijngroepen;

namespace {

constexpr auto cLijstProvider = "DSPMijnGroepenInschool";
constexpr auto cInstellingenProvider = "DSPSelectInstellingSchool";
constexpr int cJobMijnGroepen = 300;
constexpr int cRolCount = 16;

// Accepts a null or closed dataset, so callers can pass a tab without a list or a list that has
// not been opened yet.
bool HeeftRijen(TDataSet* dataSet)
{
    return dataSet && dataSet->Active() && !dataSet->IsEmpty();
}

// A field that the dataset lacks gives an empty text instead of an error, since the pick lists
// have different columns.
QString Veld(TDataSet* dataSet, const char* name)
{
    TField* field = dataSet->FindField(S(name));
    return field ? field->AsString() : QString();
}

// The pick list of each group type: provider, tab, id field and order.
struct TGroepDef
{
    const char* Provider;
    const char* Tab;
    const char* Naam;
    const char* IdField;
    const char* Order;
};
// The position in this table is the group type: it is the tab index, the index in FLijsten, FTicks
// and FGrids, and the value stored in FA_SOURCE3_FK. The order therefore has to agree with the gt
// constants, and moving a row would change the meaning of stored assignments.
const TGroepDef cGroepen[] = {
    {"DSPSelectKlas", "&Klassen", "Klas", "KL_ID", "KL_CODE"},
    {"DSPSelectKlasGroep", "Klasgroepen", "Klasgroep", "KG_ID", "KL_CODE;KG_CODE"},
    {"DSPSelectLeseenheid", "Leseenheden", "Leseenheid", "LE_ID", "KL_CODE;LE_CODE"},
    {"DSPBrowseLeerlingGroepen", "Leerlinggroepen", "Leerlinggroep", "LLG_ID", "LLG_CODE"},
    {"DSPBrowseLLPerInstelling", "Individuele leerlingen", "Leerling", "IU_ID", "LL_NAAMSORT;LL_VOORNAAMSORT"},
};

} // namespace

TMijnGroepenFrame::TMijnGroepenFrame(TQumoDBForm* owner) : QFrame(owner), FOwner(owner)
{
    setObjectName(S("FraMijnGroepen"));
}

TMijnGroepenFrame::~TMijnGroepenFrame() = default;

void TMijnGroepenFrame::InitFrame()
{
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    CDSMijnGroepen = FOwner->CreateClientDataSet(S(cLijstProvider), S("CDSMijnGroepen"));
    Recordkeys::SetKeyAndStamp(CDSMijnGroepen, "FA_");
    CDSMijnGroepen->SetAutoCommit(false);
    Rolvelden::Voegtoe(*CDSMijnGroepen);
    // The provider takes the same institution and user under five names each: IS_ID and IS2_ID to
    // IS5_ID, U_ID and U2_ID to U5_ID. Only U_ID is set from outside; the copies are made here,
    // just before each opening.
    CDSMijnGroepen->BeforeOpen = [this](TDataSet&) {
        const int is = ISID();
        const QVariant user = CDSMijnGroepen->ParamByName(S("U_ID"))->Value();
        CDSMijnGroepen->ParamByName(S("IS_ID"))->SetValue(is);
        for (int i = 2; i <= 5; ++i) {
            CDSMijnGroepen->ParamByName(QStringLiteral("IS%1_ID").arg(i))->SetValue(is);
            CDSMijnGroepen->ParamByName(QStringLiteral("U%1_ID").arg(i))->SetValue(user);
        }
    };
    CDSMijnGroepen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"FA_ID", "Id"},
                                  {"FA_TYPE", "Mijn Groepen"},
                                  {"FA_SOURCE_FK", "Source ID"},
                                  {"FA_SOURCE2_FK", "Instelling"},
                                  {"FA_SOURCE3_FK", "Type"},
                                  {"FA_EXTRADATA", "Rollen"},
                                  {"KL_CODE", "Klas"},
                                  {"CODE", "Code"},
                                  {"OMSCHRIJVING", "Omschrijving"},
                                  {"SCHOOLJAAR", "Schooljaar"}});
        dataSet.HideFields({"FA_ID", "FA_USER_FK", "FA_TYPE", "FA_SOURCE_FK", "FA_SOURCE2_FK", "FA_VERANDERDDOOR",
                            "FA_VERANDERDOP", "FA_EXTRADATA"});
        // The removal marks belong to the rows of the previous opening. They are cleared before
        // the filter is renewed, so that they hide nothing in the fresh list.
        FVerwijderd.Clear();
        RenewFilter();
    };
    // Closing the list saves it first, so CloseDatasets and the reopening after a job keep pending
    // changes too.
    CDSMijnGroepen->BeforeClose = [this](TDataSet&) { Save(); };
    // A new row belongs to the user the list was opened for and starts with the roles ticked in
    // FraRollen.
    CDSMijnGroepen->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("FA_USER_FK"))->SetValue(CDSMijnGroepen->ParamByName(S("U_ID"))->Value());
        dataSet.FieldByName(S("FA_TYPE"))->SetValue(2);
        dataSet.FieldByName(S("FA_EXTRADATA"))->SetValue(FraRollen->GetSelected());
    };
    FDSMijnGroepen = FOwner->CreateDataSource(CDSMijnGroepen);
    FDSMijnGroepen->OnStateChange = [this](TDataSource&) { UpdateActions(); };

    for (const TGroepDef& def : cGroepen) {
        // A type without a provider keeps a null place in FLijsten, so that the index still equals
        // the type. This is why the loops over the lists test for null.
        if (!def.Provider) {
            FLijsten << nullptr;
            continue;
        }
        TQumoClientDataSet* lijst = FOwner->CreateClientDataSet(S(def.Provider));
        lijst->SetReadOnly(true);
        lijst->SetIndexFieldNames(S(def.Order));
        const int type = int(FLijsten.size());
        // The lists want the work date in different forms: as a date for classes, class groups and
        // pupils, where the pupil list takes it twice, and as a school year id for Leseenheden.
        // Leerlinggroepen need the institution alone. The date is the one read when InitFrame ran.
        lijst->BeforeOpen = [this, lijst, werkdatum, type](TDataSet&) {
            lijst->ParamByName(S("IS_ID"))->SetValue(ISID());
            if (type == gtKlas)
                lijst->ParamByName(S("STARTDAT"))->SetValue(werkdatum);
            else if (type == gtKlasgroep)
                lijst->ParamByName(S("WerkDatum"))->SetValue(werkdatum);
            else if (type == gtLeseenheid)
                lijst->ParamByName(S("SJ_ID"))->SetValue(Dbchecks::GetSchooljaarIDFrom(werkdatum));
            else if (type == gtLeerling)
                for (const char* datum : {"WerkDatum", "Werkdatum2"})
                    lijst->ParamByName(S(datum))->SetValue(werkdatum);
        };
        // One handler serves all the pick lists, so it labels just the fields that a list has.
        lijst->AfterOpen = [](TDataSet& dataSet) {
            const std::pair<const char*, const char*> labels[] = {
                {"KL_CODE", "Klas"},          {"KL_OMSCHRIJVING", "Omschrijving klas"}, {"KG_CODE", "Klasgroep"},
                {"KG_OMSCHRIJVING", "Omschrijving"}, {"LLG_CODE", "Code"}, {"LLG_OMSCHRIJVING", "Omschrijving"},
                {"LE_CODE", "Leseenheid"},    {"LE_OMSCHRIJVING", "Omschrijving"}, {"KR_CODE", "Klaspartitie"},
                {"LL_NAAM", "Naam"},          {"LL_VOORNAAM", "Voornaam"}};
            for (const auto& [veld, label] : labels)
                if (TField* field = dataSet.FindField(S(veld)))
                    field->SetDisplayLabel(S(label));
            const QStringList zichtbaar{S("KL_CODE"), S("KL_OMSCHRIJVING"), S("KG_CODE"), S("KG_OMSCHRIJVING"),
                                        S("LE_CODE"), S("LE_OMSCHRIJVING"), S("KR_CODE"), S("LLG_CODE"),
                                        S("LLG_OMSCHRIJVING"), S("LL_NAAM"), S("LL_VOORNAAM")};
            // Hides whatever is not named above, such as the id fields, which the code still
            // reads.
            for (int i = 0; i < dataSet.FieldCount(); ++i)
                dataSet.Fields(i)->SetVisible(zichtbaar.contains(dataSet.Fields(i)->FieldName()));
        };
        FLijsten << lijst;
    }

    FPijlen = Mijnlijstscherm::MaakPijlen(
        this,
        {S("Geselecteerte leerling toevoegen"), S("Geselecteerde leerling verwijderen"), S("Alle leerlingen toevoegen"),
         S("Alle leerlingen verwijderen")},
        [this] { AddSelected(); }, [this] { DeleteSelected(); }, [this] { AddAll(); }, [this] { DeleteAll(); },
        [this] { Genereren(); });

    FGRMijnGroepen = Mijnlijstscherm::LijstGrid(this, S("GRMijnGroepen"), FDSMijnGroepen, &FTickLijst, S("FA_ID"));

    // There are two sets of role boxes: FraRollen holds the roles that new assignments will get,
    // while the panel made next is bound to FA_EXTRADATA of the current assignment.
    FraRollen = new TSelectLVSRollenFrame(this);
    const Mijnlijstscherm::TRolPaneel rol = Mijnlijstscherm::MaakRolPaneel(this, FDSMijnGroepen, S("FA_EXTRADATA"), true);
    FPanelRollen = rol.Paneel;
    FRolBoxes = rol.Boxen;
    QLabel* omschrijving = rol.Omschrijving;
    // Without a current assignment there is nothing to give roles to, so the panel is disabled and
    // its description emptied.
    FDSMijnGroepen->OnDataChange = [this, omschrijving](TDataSource&, TField*) {
        const bool rijen = HeeftRijen(CDSMijnGroepen);
        FPanelRollen->setEnabled(rijen);
        omschrijving->setText(rijen ? Veld(CDSMijnGroepen, "OMSCHRIJVING") : QString());
    };
    QTabWidget* rolTabs = Mijnlijstscherm::RolPaginas(this, FraRollen, FPanelRollen, S("groep"), QString());

    FZoek = new TSimpleLookupFilterFrame(this);
    PCGroepen = new QTabWidget(this);
    PCGroepen->setObjectName(S("PCGroepen"));
    for (int type = 0; type < int(std::size(cGroepen)); ++type) {
        // The grid keeps a pointer to this tick list; the frame owns it and frees it in DoneFrame.
        auto* ticks = new TIDList();
        FTicks << ticks;
        auto* grid = Named<TQumoDBgrid>(QStringLiteral("GRGroep%1").arg(type), this);
        grid->SetReadOnly(true);
        if (TQumoClientDataSet* lijst = FLijsten.at(type)) {
            TDataSource* source = FOwner->CreateDataSource(lijst);
            source->OnStateChange = [this](TDataSource&) { UpdateActions(); };
            grid->SetDataSource(source);
            grid->SetCheckList(ticks, S(cGroepen[type].IdField));
        } else {
            grid->setEnabled(false);
        }
        // A double click goes through the Add action, so that it does nothing while adding is
        // disabled.
        grid->OnDblClick = [this] {
            if (FPijlen.Add->isEnabled())
                FPijlen.Add->trigger();
        };
        FGrids << grid;
        PCGroepen->addTab(grid, S(cGroepen[type].Tab));
    }
    // Connected after the tabs have been added, because the first addTab already emits
    // currentChanged.
    connect(PCGroepen, &QTabWidget::currentChanged, this, [this] {
        ZoekVelden();
        UpdateActions();
    });

    Mijnlijstscherm::Indeling(this, FPijlen,
                              {S("Toegewezen groepen ('Mijn groepen'):"), S("Beschikbare groepen in de school:"),
                               FGRMijnGroepen, rolTabs, FZoek, PCGroepen, Mijnlijstscherm::TGenereren::Tonen},
                              true);
    PCGroepen->setCurrentIndex(gtKlas);
    FPanelRollen->setEnabled(false);
    // Needed apart from the tab handler, since currentChanged is not emitted when the chosen tab
    // was already current.
    UpdateActions();
}

// Detaches the save handler first, so that closing the dataset during destruction no longer calls
// Save. The grids still point to the tick lists freed here, so the frame must not be used
// afterwards. A second call finds an empty list and frees nothing.
void TMijnGroepenFrame::DoneFrame()
{
    if (CDSMijnGroepen)
        CDSMijnGroepen->BeforeClose = nullptr;
    qDeleteAll(FTicks);
    FTicks.clear();
}

QList<QAction*> TMijnGroepenFrame::Actions() const
{
    return {FPijlen.Add, FPijlen.Delete, FPijlen.AddAll, FPijlen.DeleteAll, FPijlen.Modify};
}

// The school data source goes first as long as it has a row; otherwise the id from SetISID counts.
// With a source on IS_ID 12 the result is 12 whatever FISID holds; without a source and with FISID
// 7 it is 7.
int TMijnGroepenFrame::ISID() const
{
    if (FDSSchool && HeeftRijen(FDSSchool->DataSet()))
        return FDSSchool->DataSet()->FieldByName(S("IS_ID"))->AsInteger();
    return FISID;
}

void TMijnGroepenFrame::SetDSSCID(TDataSource* source)
{
    FDSSchool = source;
    // A source replaces the ids set by hand, so that an old choice cannot come back through ISID
    // when the source has no rows.
    if (source) {
        FISID = -1;
        FSCID = -1;
    }
    // A null source removes the link to the master from the pick lists.
    for (TQumoClientDataSet* lijst : FLijsten)
        if (lijst)
            lijst->SetMasterdataSource(source, source ? S("IS_ID") : QString());
}

// A real school id drops the data source, because ISID would otherwise still prefer it. Call this
// before SetISID, which relinks the pick lists to the source as it then stands.
void TMijnGroepenFrame::SetSCID(int scID)
{
    FSCID = scID;
    if (scID != -1)
        FDSSchool = nullptr;
}

void TMijnGroepenFrame::SetISID(int isID)
{
    FISID = isID;
    if (FSCID != -1)
        FDSSchool = nullptr;
    for (TQumoClientDataSet* lijst : FLijsten)
        if (lijst) {
            lijst->SetMasterdataSource(FDSSchool, FDSSchool ? S("IS_ID") : QString());
            lijst->ParamByName(S("IS_ID"))->SetValue(isID);
        }
}

// The assignments are closed first, and thereby saved, while the frame still has the institution
// they were opened with.
void TMijnGroepenFrame::CloseDatasets()
{
    CDSMijnGroepen->Close();
    for (TQumoClientDataSet* lijst : FLijsten)
        if (lijst)
            lijst->Close();
}

void TMijnGroepenFrame::OpenDatasets()
{
    for (TQumoClientDataSet* lijst : FLijsten)
        if (lijst)
            lijst->Open();
    CDSMijnGroepen->Open();
    // Comes after the lists are opened, because the search fields are chosen by the fields that a
    // list has.
    ZoekVelden();
    UpdateActions();
}

void TMijnGroepenFrame::SetRechten(bool insert, bool del)
{
    FInsert = insert;
    FDelete = del;
    UpdateActions();
}

// The captions go to three places: the boxes of the current row, the role columns of the dataset
// and the boxes for new rows. Without roles the existing captions stay.
void TMijnGroepenFrame::SetRolCaptions(TLVSRollen* rollen)
{
    if (!rollen)
        return;
    Volgrollen::SetBoxCaptions(FRolBoxes, rollen);
    Rolvelden::Captions(*CDSMijnGroepen, rollen);
    FraRollen->InitRollen(rollen);
}

// Replaces the tooltips about pupils that InitFrame gives the arrows.
void TMijnGroepenFrame::SetGroepCaptions()
{
    FPijlen.Add->setToolTip(S("Geselecteerde groep toevoegen"));
    FPijlen.Delete->setToolTip(S("Geselecteerde groep verwijderen"));
    FPijlen.AddAll->setToolTip(S("Alle groepen toevoegen"));
    FPijlen.DeleteAll->setToolTip(S("Alle groepen verwijderen"));
}

void TMijnGroepenFrame::UpdateActions()
{
    // State changes of a dataset can arrive while InitFrame is still building; until the arrows
    // exist there is nothing to update.
    if (!FPijlen.Modify)
        return;
    // The tab widget is made after the arrows, so it can still be null here. An index outside the
    // list gives a null dataset, which HeeftRijen accepts.
    TQumoClientDataSet* tab = FLijsten.value(PCGroepen ? PCGroepen->currentIndex() : 0);
    // Adding needs a row to take and an open list to put it in; removing needs just a row in the
    // list.
    const bool keuze = HeeftRijen(tab) && CDSMijnGroepen->Active();
    const bool lijst = HeeftRijen(CDSMijnGroepen);
    Mijnlijstscherm::ZetPijlen(FPijlen, keuze && FInsert, keuze, lijst && FDelete, lijst, HeeftRijen(tab));
}

void TMijnGroepenFrame::RenewFilter()
{
    Mijnlijst::ZetFilter(*CDSMijnGroepen, FVerwijderd, S("FA_ID"));
    UpdateActions();
}

// Copies the current row of the pick list of this type into the assignments. The caller positions
// that list and passes the roles.
void TMijnGroepenFrame::AddCurrent(int type, int selected)
{
    TQumoClientDataSet* lijst = CDSMijnGroepen;
    TQumoClientDataSet* bron = FLijsten.at(type);
    const int id = bron->FieldByName(S(cGroepen[type].IdField))->AsInteger();
    // An assignment is recognised by id and type together, because ids of different tables can
    // coincide: class 40 and class group 40 are two assignments. One that is already listed is
    // skipped and keeps its own roles.
    if (Mijnlijst::Bevat(*lijst, S("FA_SOURCE_FK"), id, S("FA_SOURCE3_FK"), type))
        return;
    Mijnlijst::NieuweRij(*lijst, FVerwijderd, S("FA_ID"), [this] { RenewFilter(); });
    Mijnlijst::Vul(*lijst, [&] {
        const bool klas = type == gtKlas || type == gtKlasgroep || type == gtLeseenheid;
        lijst->FieldByName(S("FA_SOURCE_FK"))->SetValue(id);
        lijst->FieldByName(S("FA_SOURCE2_FK"))->SetValue(ISID());
        lijst->FieldByName(S("FA_SOURCE3_FK"))->SetValue(type);
        lijst->FieldByName(S("FA_EXTRADATA"))->SetValue(selected);
        // A Leerlinggroep is not tied to one class, so its class column stays empty.
        lijst->FieldByName(S("KL_CODE"))->SetValue(type == gtLeerlinggroep ? QString() : Veld(bron, "KL_CODE"));
        QString code, omschrijving;
        // Fills the descriptive columns from the pick list, so that the new row is readable
        // without reopening the assignments. A class leaves CODE empty, as its code is already in
        // KL_CODE; a pupil has no code and is described by first name and surname.
        switch (type) {
        case gtKlas:
            omschrijving = Veld(bron, "KL_OMSCHRIJVING");
            break;
        case gtKlasgroep:
            code = Veld(bron, "KG_CODE");
            omschrijving = Veld(bron, "KG_OMSCHRIJVING");
            break;
        case gtLeseenheid:
            code = Veld(bron, "LE_CODE");
            omschrijving = Veld(bron, "LE_OMSCHRIJVING");
            break;
        case gtLeerlinggroep:
            code = Veld(bron, "LLG_CODE");
            omschrijving = Veld(bron, "LLG_OMSCHRIJVING");
            break;
        default:
            omschrijving = Veld(bron, "LL_VOORNAAM") + S(" ") + Veld(bron, "LL_NAAM");
            break;
        }
        lijst->FieldByName(S("CODE"))->SetValue(code);
        lijst->FieldByName(S("OMSCHRIJVING"))->SetValue(omschrijving);
        // The school year of the work date is filled in for classes, class groups and Leseenheden;
        // the other types get an empty text.
        lijst->FieldByName(S("SCHOOLJAAR"))
            ->SetValue(klas ? QString::number(Dbchecks::GetSchooljaarFrom(Adminprefs::WerkDatum().date())) : QString());
    });
}

void TMijnGroepenFrame::AddSelected()
{
    // Tested again here because the method can also be reached without the action, whose enabled
    // state contains the insert right.
    if (!FPijlen.Add->isEnabled())
        return;
    TCursorGuard wacht;
    const int type = PCGroepen->currentIndex();
    // Read once before the rows are walked, so that the groups added in one go get the same roles.
    const int selected = FraRollen->GetSelected();
    Mijnlijst::VoegGekozenToe(*FLijsten.at(type), *FTicks.at(type), S(cGroepen[type].IdField),
                              [this, type, selected] { AddCurrent(type, selected); });
    UpdateActions();
}

void TMijnGroepenFrame::AddAll()
{
    if (!FPijlen.AddAll->isEnabled())
        return;
    TCursorGuard wacht;
    const int type = PCGroepen->currentIndex();
    TQumoClientDataSet* bron = FLijsten.at(type);
    const int selected = FraRollen->GetSelected();
    // Groups that are already assigned are passed over in AddCurrent, so adding everything after a
    // few single choices gives no duplicates.
    Mijnlijst::VoegAlleToe(*bron, false, false, [this, type, selected] { AddCurrent(type, selected); });
    UpdateActions();
}

// Deletes nothing itself: it notes the FA_ID of the current row, once, for the filter and for
// Save.
void TMijnGroepenFrame::Verwijder()
{
    const int id = CDSMijnGroepen->FieldByName(S("FA_ID"))->AsInteger();
    if (!FVerwijderd.Contains(id))
        FVerwijderd.Add(id);
}

void TMijnGroepenFrame::DeleteSelected()
{
    if (!FPijlen.Delete->isEnabled())
        return;
    Mijnlijst::VerwijderGekozen(*CDSMijnGroepen, FTickLijst, S("FA_ID"), true, [this] { Verwijder(); });
    // The rows marked just now disappear from view only when the filter is built again from
    // FVerwijderd.
    RenewFilter();
}

void TMijnGroepenFrame::DeleteAll()
{
    if (!FPijlen.DeleteAll->isEnabled())
        return;
    Mijnlijst::VerwijderAlle(*CDSMijnGroepen, FTickLijst, QString(), [this] { Verwijder(); });
    RenewFilter();
}

void TMijnGroepenFrame::Save()
{
    Mijnlijst::Bewaar(CDSMijnGroepen, FVerwijderd, S("FA_ID"));
}

// The job reads its values by position: user, institution, school, staff member, DV_ID or -1,
// options, work date and an empty text. A change in the order has to be made on the server as
// well.
QVariant TMijnGroepenFrame::JobData(int operatie)
{
    TDataSet& ps = Mijnlijst::Personeelslid(*FOwner, S("Geen overzicht met personeelsleden gevonden, waarschuw QUMO."));
    int sc = FSCID;
    // The school follows the same preference as ISID: the row of the data source if there is one,
    // otherwise the id that was set. Institution and school thus come from the same place.
    if (FDSSchool && HeeftRijen(FDSSchool->DataSet()))
        sc = FDSSchool->DataSet()->FieldByName(S("SC_ID"))->AsInteger();
    return TQumoForm::CreateJobData({CDSMijnGroepen->ParamByName(S("U_ID"))->Value(), ISID(), sc,
                                     ps.FieldByName(S("PS_ID"))->Value(), Mijnlijst::VeldOf(ps, S("DV_ID"), -1),
                                     operatie, Adminprefs::WerkDatum().date(), QString()});
}

void TMijnGroepenFrame::Genereren()
{
    // Saved before the job starts, because the server works on the stored list. This happens even
    // if the dialog is then cancelled.
    Save();
    TMijnLeerlingOptiesDialog dialog(this);
    dialog.SetOptions(FOperatie);
    dialog.SetIsGroepen(true);
    // The dialog's datasets need the connection before its map button can open them for the
    // institution set next.
    dialog.InitDataModule(FOwner->GetConnection());
    dialog.SetISID(ISID());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Kept in the frame, so that the dialog opens with the same options next time; a cancelled
    // dialog changes nothing.
    FOperatie = dialog.GetOptions();
    const QVariant data = JobData(FOperatie);
    FOwner->ExecuteJob(cJobMijnGroepen, -1, data);
    // Opening the list again fetches the assignments as the job left them.
    CDSMijnGroepen->Close();
    CDSMijnGroepen->Open();
}

// The locate field and search fields follow the current tab's list.
// The search follows the current tab's list. The fields are known once the
// list is open; the locate field is chosen by what the list has.
void TMijnGroepenFrame::ZoekVelden()
{
    TQumoClientDataSet* lijst = FLijsten.value(PCGroepen->currentIndex());
    FZoek->SetDataSet(lijst);
    if (!lijst)
        return;
    QStringList velden;
    // The class list gives KL_CODE and KL_OMSCHRIJVING, class groups give KL_CODE, KG_CODE and
    // KG_OMSCHRIJVING, and a list with LLG_CODE but no KL_CODE gives its own code and description.
    // A list that has no fields yet falls in this branch as well and gets KL_CODE alone.
    if (lijst->FindField(S("KL_CODE")) || !lijst->FindField(S("LLG_CODE"))) {
        velden << S("KL_CODE");
        if (lijst->FindField(S("KG_CODE")))
            velden << S("KG_CODE") << S("KG_OMSCHRIJVING");
        else if (lijst->FindField(S("LE_CODE")))
            velden << S("LE_CODE") << S("LE_OMSCHRIJVING");
        else if (lijst->FindField(S("KL_OMSCHRIJVING")))
            velden << S("KL_OMSCHRIJVING");
    } else {
        velden << S("LLG_CODE") << S("LLG_OMSCHRIJVING");
    }
    if (lijst->FindField(S("LL_NAAM")))
        velden << S("LL_NAAM") << S("LL_VOORNAAM");
    // Both branches add at least one name, so there is a first one to take. It becomes the locate
    // field and what remains are the search fields: for class groups, KL_CODE to locate and the
    // two KG fields to search.
    FZoek->SetLocateFieldName(velden.takeFirst());
    FZoek->SetSearchFieldNames(velden);
}

// ---------------------------------------------------------------------------

TMijnGroepenForm::TMijnGroepenForm(QWidget* parent) : TMijnlijstForm(parent)
{
    SetCaption(S("Pers Toegewezen groepen"));
    SetTabCaption(S("Toegewezen groepen"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPersoneelMetLoginForm"));
    SetRightsKey(S("TMijnGroepenForm"));
    FFrame = new TMijnGroepenFrame(this);
    FFrame->InitFrame();
    FFrame->SetGroepCaptions();
    if (TQumoClientDataSet* leseenheden = FFrame->Lijst(gtLeseenheid)) {
        // The frame's own handler sets the labels and hides the other columns, so it is kept and
        // called first. The two labels set after it then replace "Klas" and "Leseenheid".
        auto vorige = leseenheden->AfterOpen;
        leseenheden->AfterOpen = [vorige](TDataSet& dataSet) {
            if (vorige)
                vorige(dataSet);
            dataSet.SetDisplayLabels({{"KL_CODE", "Klascode"}, {"LE_CODE", "Leseenheidcode"}});
        };
    }
    SetMainDataSource(FFrame->DSMijnGroepen());
    // The form itself offers no insert; assignments are added through the arrows, which fill in
    // the source and type.
    OnCanInsert = [](TQumoDBForm&) { return false; };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FFrame);
    resize(1100, 640);
}

// Owns: the frame's tick marks, freed with it.
TMijnGroepenForm::~TMijnGroepenForm()
{
    // Nothing of the screen answers while its own parts go.
    SilenceData();
    // The frame is a child widget and is deleted later, by the base class, so it still exists
    // here.
    FFrame->DoneFrame();
}

void TMijnGroepenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    TDataSource* school = SchoolBron(master);
    FFrame->SetDSSCID(school);
    // The user id has to be in place before the lists open, because BeforeOpen copies it to the
    // other user parameters.
    VolgLogin(master);
    // Without a school row there is no institution to open the lists for, so they stay closed.
    if (HeeftRijen(school->DataSet()))
        FFrame->OpenDatasets();
}

void TMijnGroepenForm::VolgLogin(TDataSource* master)
{
    FFrame->SetRechten(MagToevoegen(), MagVerwijderen());
    VolgMaster(FFrame->CDSMijnGroepen, master, S("U_ID"));
    // With another kind of data module the role captions stay as they were built.
    if (auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo()))
        FFrame->SetRolCaptions(dm->GetLVSRollen());
}

TCloseQueryResult TMijnGroepenForm::CloseQuery()
{
    return BewaarBijSluiten([this] { FFrame->Save(); }, false);
}

QSplitter* TMijnGroepenForm::LijstSplitter() const
{
    // Found by object name, so the name given where the layout is built has to stay "Splitter";
    // otherwise the result is null.
    return FFrame->findChild<QSplitter*>(S("Splitter"));
}

// ---------------------------------------------------------------------------

TMijnGroepenAlleScholenForm::TMijnGroepenAlleScholenForm(QWidget* parent) : TMijnGroepenForm(parent)
{
    SetCaption(S("Pers Toegewezen groepen alle scholen"));
    CDSInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    CDSInstellingen->SetReadOnly(true);
    FLEInstelling = Schermdelen::Keuze(this, "LEInstelling", CDSInstellingen, "IS_ID", "IS_CODE");
    FLEInstelling->OnChange = [this] { RunUserAction([this] { InstellingGekozen(); }); };
    auto* label = new QLabel(S("&Instelling"), this);
    label->setBuddy(FLEInstelling);
    FAOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { RunUserAction([this] { Ophalen(); }); });
    FAOphalen->setEnabled(false);
    auto* top = new QHBoxLayout();
    top->addWidget(label);
    top->addWidget(FLEInstelling, 1);
    top->addWidget(Basescreens::ActionButton(this, FAOphalen, S("BOphalen")));
    // The base constructor installs a QVBoxLayout, which makes the cast valid. Position 0 puts the
    // row above the frame.
    static_cast<QVBoxLayout*>(layout())->insertLayout(0, top);
}

void TMijnGroepenAlleScholenForm::DoSetMasterBrowser(TDataSource* master)
{
    // Calls the version of TQumoDBForm and passes over that of TMijnGroepenForm, which would tie
    // the frame to the master's school and open the lists at once. Here just the login follows the
    // master, and the lists wait for Ophalen.
    TQumoDBForm::DoSetMasterBrowser(master);
    VolgLogin(master);
    CDSInstellingen->Open();
}

// Only remembers the choice; the lists on screen keep the previous institution until Ophalen runs.
// An id of -1 means that nothing is chosen and disables the action.
void TMijnGroepenAlleScholenForm::InstellingGekozen()
{
    FKeuzeIS = int(FLEInstelling->GetLookupID());
    if (FKeuzeIS != -1 && CDSInstellingen->Locate(S("IS_ID"), FKeuzeIS))
        FKeuzeSC = CDSInstellingen->FieldByName(S("SC_ID"))->AsInteger();
    FAOphalen->setEnabled(FKeuzeIS != -1);
}

void TMijnGroepenAlleScholenForm::Ophalen()
{
    // The order matters: closing saves the assignments under the old institution, SetSCID releases
    // the data source, and SetISID then links the pick lists by id before they open again.
    FFrame->CloseDatasets();
    FFrame->SetSCID(FKeuzeSC);
    FFrame->SetISID(FKeuzeIS);
    FFrame->OpenDatasets();
}
