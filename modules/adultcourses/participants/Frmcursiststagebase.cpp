/*
 * Edits the contracts of one enrolment: a read-only grid on top, editors on tabs below, all bound
 * to the contract dataset FCDS. The constructor creates the datasets and their handlers, the
 * builder methods make the editors for a derived screen to arrange, and DoSetMasterBrowser links
 * the pick lists to the master's institution and enrolment. After that the dataset's events drive
 * the screen: scrolling, editing, posting and field changes set the filters of the projects, staff
 * and administrative groups. The contract rules themselves are left to Contractregels, which gets
 * the datasets passed in.
 */
#include "Frmcursiststagebase.h"

#include "Adminprefs.h"
#include "Contractregels.h"
#include "Dmqumoadmin.h"
#include "Vrijveldcaptions.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "types/Dbchecks.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cBedrijfProvider = "DSPSelectBedrijf";
constexpr auto cProjectProvider = "DSPSelectProject";
constexpr auto cPersoneelProvider = "DSPSelectStagePersoneel";

} // namespace

TCursistStageBaseForm::TCursistStageBaseForm(QWidget* parent, const TLijsten& lijsten)
    : TQumoDBForm(parent)
    , FLijsten(lijsten)
{
    FCDS = CreateClientDataSet(S(lijsten.Contracten), S("CDSContract"));
    FCDS->SetIDField(S("LC_ID"));
    FCDS->SetChangedByField(S("LC_VERANDERDDOOR"));
    FCDS->SetChangedOnField(S("LC_VERANDERDOP"));
    FCDS->SetIndexFieldNames(S("LC_VAN"));
    // The two names are calculated fields, filled by BerekenNamen from the pick lists, so that the
    // grid can show text where the contract holds only keys.
    FCDS->AddCalcField(S("LC_BEDRIJF"), TFieldType::ftString, 50);
    FCDS->AddCalcField(S("LC_PROJECT"), TFieldType::ftString, 128);
    FCDS->OnCalcFields = [this](TDataSet& dataSet) { BerekenNamen(dataSet); };
    // Another contract has other dates and maybe another staff choice: the role limit left by the
    // last staff look-up goes, and the groups are filtered again for this row's period.
    FCDS->AfterScroll = [this](TDataSet&) {
        SetFilterPersoneel(0);
        Periodegewijzigd();
    };
    FCDS->OnNewRecord = [this](TDataSet& dataSet) { NieuwContract(dataSet); };
    // Editing starts with the filter of the projects off. It comes back only when the company is
    // changed, through BedrijfGewijzigd.
    FCDS->AfterEdit = [this](TDataSet&) { FProjecten->SetFiltered(false); };
    // The filter is lifted before the check, so it is gone even when CheckCodes refuses the row
    // with an error and the post does not go through.
    FCDS->BeforePost = [this](TDataSet&) {
        FProjecten->SetFiltered(false);
        CheckCodes();
    };
    FCDS->AfterPost = [this](TDataSet&) { SetFilterPersoneel(0); };
    FDS = CreateDataSource(FCDS);
    SetMainDataSource(FDS);
    // The contracts are selected by the enrolment in parameter IU_ID. NieuwContract and
    // DoOnGetPrintParams read the same parameter back.
    SetMasterKey(FCDS, S("IU_ID"));

    FBedrijven = CreateClientDataSet(S(cBedrijfProvider), S("CDSSelectBedrijf"));
    FBedrijven->SetReadOnly(true);
    FProjecten = CreateClientDataSet(S(cProjectProvider), S("CDSSelectProject"));
    FProjecten->SetReadOnly(true);
    // Both branches give the dataset the same name and provider; only the caching differs between
    // the screens.
    if (lijsten.PersoneelInCache) {
        FPersoneel = AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cPersoneelProvider)));
        FPersoneel->SetName(S("CDSSelectPersoneel"));
    } else {
        FPersoneel = CreateClientDataSet(S(cPersoneelProvider), S("CDSSelectPersoneel"));
    }
    FPersoneel->SetReadOnly(true);
    // Set before the list is ever opened, since SetFilterPersoneel may open it only at the first
    // staff look-up.
    FPersoneel->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"PS_CODE", "Code"},
                                {"PS_STAMBOEKNUMMER", "Stamboeknummer"},
                                {"PS_VOORNAAM", "Voornaam"},
                                {"PS_NAAM", "Naam"}});
    };
    FAdmGroepen = CreateClientDataSet(S(lijsten.AdmGroepen), S("CDSAdmGroepen"));
    FAdmGroepen->SetReadOnly(true);
    // NACE and RSZK serve CheckCodes and are opened in InitDataModule; LCVVC holds the captions
    // that SetCaptions puts on the free fields' labels.
    FNace = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("NACE")));
    FRsz = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("RSZK")));
    FCaptions = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("LCVVC")));

    AddReportDef(S("Overzicht contracten leerling"), S("ollnct.arf"), true);
    // Has to follow the creation of FDS, the data source its editors are bound to.
    FVelden = TContractEditors(this, FDS, true);
}

// --- the editors of the tabs

QToolBar* TCursistStageBaseForm::Werkbalk()
{
    auto* bar = new QToolBar(this);
    bar->addActions(RecordActions());
    return bar;
}

TQumoLookupEdit* TCursistStageBaseForm::Bedrijf()
{
    auto* bedrijf = Named<TQumoLookupEdit>(S("LEBedrijf"), this);
    bedrijf->SetLookupDataSet(FBedrijven, S("BD_ID"), S("BD_NAAM"));
    bedrijf->Bind(FDS, S("LC_BEDRIJF_FK"));
    bedrijf->SetRecordForm(S("TFicheBedrijfForm"), {S("IS_ID")});
    bedrijf->setToolTip(S("Selecteer het bedrijf"));
    FVelden.Kleur(bedrijf, true);
    return bedrijf;
}

TQumoLookupEdit* TCursistStageBaseForm::Project()
{
    auto* project = Named<TQumoLookupEdit>(S("LEProject"), this);
    project->SetLookupDataSet(FProjecten, S("PJ_ID"), S("PJ_OMSCHRIJVING"));
    project->Bind(FDS, S("LC_PROJECT_FK"));
    project->SetRecordForm(S("TProjectenForm"), {S("IS_ID")});
    project->setToolTip(S("Selecteer een project"));
    return project;
}

QGroupBox* TCursistStageBaseForm::Bezoek()
{
    auto* bezoekBox = new QGroupBox(S("Bezoek door schoolpersoneel"), this);
    auto* bezoek = new QVBoxLayout(bezoekBox);
    bezoek->addWidget(FVelden.Vlag(1, "Tijdens de werkuren", "CBWerkuren"));
    bezoek->addWidget(FVelden.Vlag(2, "Na telefonische afspraak", "CBTelefonisch"));
    bezoek->addWidget(FVelden.Vlag(3, "Bij voorkeur", "CBVoorkeur"));
    return bezoekBox;
}

QGridLayout* TCursistStageBaseForm::Uurregeling(QGroupBox*& box)
{
    // The box goes back through the parameter for the caller to place, and its grid is the return
    // value, so that a screen can add widgets of its own to it.
    box = new QGroupBox(S("Uurregeling"), this);
    auto* regeling = new QGridLayout(box);
    regeling->addWidget(new QLabel(S("Voormiddag"), this), 0, 1, 1, 2);
    regeling->addWidget(new QLabel(S("Namiddag"), this), 0, 3, 1, 2);
    // The day number is the grid row, as row 0 holds the headings, and column 0 holds the day's
    // name. The third time (deel 2) of Wednesday (dag 3) thus stands in row 3, column 3, the first
    // column under "Namiddag".
    for (int dag = 1; dag <= 7; ++dag) {
        regeling->addWidget(new QLabel(Contractregels::DagNaam(dag), this), dag, 0);
        for (int deel = 0; deel < 4; ++deel) {
            const QString veld = Contractregels::RoosterVeld(dag, deel);
            auto* editor = Named<TContractTijdEdit>(S("ED") + veld, this);
            editor->Bind(FDS, veld);
            regeling->addWidget(editor, dag, deel + 1);
        }
    }
    return regeling;
}

QPushButton* TCursistStageBaseForm::KopieerKnop()
{
    auto* kopieren = Named<QPushButton>(S("BKopieren"), S("Kopiëren"), this);
    connect(kopieren, &QPushButton::clicked, this, Guarded([this] { KopieerenClick(); }));
    return kopieren;
}

void TCursistStageBaseForm::VrijeVelden(QGridLayout* vrij, bool buddy)
{
    // The three text fields take rows 0 to 2 and the two parameters rows 3 and 4, so a caller's
    // own rows in this grid start at 5.
    for (int i = 1; i <= 3; ++i) {
        auto* label = Named<QLabel>(S("LEVRIJVELD%1").arg(i), S("Vrij veld &%1").arg(i), this);
        auto* editor = Named<TQumoDBEdit>(S("EDVRIJVELD%1").arg(i), this);
        editor->Bind(FDS, S("LC_VRIJVELD%1").arg(i));
        label->setBuddy(editor);
        vrij->addWidget(label, i - 1, 0);
        vrij->addWidget(editor, i - 1, 1, 1, 2);
        FVrijeLabels << label;
    }
    // The labels beside the combos are gathered apart and appended last, which gives FVrijeLabels
    // a fixed order: three field titles, two parameter titles, then these two.
    QList<QLabel*> naast;
    for (int i = 1; i <= 2; ++i) {
        auto* label = Named<QLabel>(S("LPEVRIJPARM%1").arg(i), S("Vrije param %1").arg(i), this);
        auto* combo = Named<TQumoParamLookupCombo>(S("PEVRIJPARM%1").arg(i), this);
        combo->SetParamType(S("LCVP%1").arg(i));
        combo->Bind(FDS, S("LC_VRIJPARAM%1_FKP").arg(i));
        if (buddy)
            label->setBuddy(combo);
        auto* beside = Named<QLabel>(S("LA_LLVP%1").arg(i), this);
        vrij->addWidget(label, 2 + i, 0);
        vrij->addWidget(combo, 2 + i, 1);
        vrij->addWidget(beside, 2 + i, 2);
        FVrijeLabels << label;
        naast << beside;
    }
    FVrijeLabels << naast;
}

void TCursistStageBaseForm::Begeleiders(QTabWidget* tabs)
{
    auto* begeleiders = new QVBoxLayout(TContractEditors::Pagina(tabs, S("Begeleiders")));
    auto* bedrijfBox = new QGroupBox(S("Begeleiders in bedrijf"), this);
    auto* inBedrijf = new QGridLayout(bedrijfBox);
    inBedrijf->addWidget(new QLabel(S("Tel."), this), 0, 2);
    inBedrijf->addWidget(new QLabel(S("Email"), this), 0, 3);
    // The supervisors' buttons show, as they always did, without an action.
    for (int i = 1; i <= 5; ++i)
        FVelden.Persoon(inBedrijf, i, S("LC_BEGELEIDER%1").arg(i), S("LC_BEGELEIDERTEL%1").arg(i),
                S("LC_BEGELEIDERMAIL%1").arg(i), S("Begeleider %1").arg(i));
    begeleiders->addWidget(bedrijfBox);
    auto* schoolBox = new QGroupBox(S("Begeleiders in school"), this);
    auto* inSchool = new QFormLayout(schoolBox);
    // The inner callback runs long after this method has returned, so it copies `bit`; capturing
    // it by reference would leave it dangling. It limits the staff list to the role that belongs
    // to the look-up.
    const auto staff = [&](const char* veld, const char* naam, const char* titel, int bit) {
        inSchool->addRow(S(titel), FVelden.Personeel(veld, naam, FPersoneel, [this, bit] { SetFilterPersoneel(bit); }));
    };
    staff("LC_COORDINATORSCHOOL_FK", "LECoordinator", "Coordinator", Contractregels::cBitCoordinator);
    staff("LC_BEGELEIDERSCHOOL_FK", "LEBegeleiderSchool", "Begeleider", Contractregels::cBitBegeleider);
    begeleiders->addWidget(schoolBox);
    auto* mentorBox = new QGroupBox(S("Mentor"), this);
    auto* mentor = new QGridLayout(mentorBox);
    // Unlike the five supervisors above, the mentor's button is kept, to connect it to KiesMentor.
    QToolButton* mentorKnop = FVelden.Persoon(mentor, 0, S("LC_MENTOR"), S("LC_MENTORTEL"), S("LC_MENTORMAIL"), S("Mentor"));
    connect(mentorKnop, &QToolButton::clicked, this, Guarded([this] { KiesMentor(); }));
    begeleiders->addWidget(mentorBox);
    begeleiders->addStretch();
}

void TCursistStageBaseForm::Schik(QToolBar* bar, QTabWidget* tabs)
{
    // Rows are only chosen in the grid; changes are made in the editors on the tabs.
    auto* grid = Named<TQumoDBgrid>(S("GRContract"), this);
    grid->SetDataSource(FDS);
    grid->SetReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(grid, 1);
    layout->addWidget(tabs, 2);
}

// --- the screen

void TCursistStageBaseForm::DoSetMasterBrowser(TDataSource* master)
{
    // Without a master nothing is linked and only the base class is told.
    if (master) {
        FMaster = master;
        FISDS = FindDataSourceWithField(master, S("IS_ID"));
        FSCDS = FindDataSourceWithField(master, S("SC_ID"));
        // Both keys must be found in the master chain, and this is checked before any list is
        // linked.
        if (!FISDS || !FSCDS)
            Qumoutils::RaiseClientError(S("Kon geen instelling vinden om bedrijven te selecteren."));
        // These three lists follow the institution, while the administrative groups below follow
        // the enrolment.
        for (TQumoClientDataSet* lijst : {FBedrijven, FProjecten, FPersoneel})
            lijst->SetMasterdataSource(FISDS, S("IS_ID"));
        KoppelLijsten(master);
        FAdmGroepen->SetMasterdataSource(master, S("IU_ID"));
    }
    // Comes last, so the pick lists already have their new master when the base class takes it
    // over.
    TQumoDBForm::DoSetMasterBrowser(master);
}

void TCursistStageBaseForm::DoOnGetPrintParams(QStringList& params)
{
    // Taken from the parameter and not from a row, so an enrolment without contracts can be
    // printed too.
    params << S("IU_ID=%1").arg(FCDS->ParamByName(S("IU_ID"))->Value().toString());
    if (TDataSet* leerling = LeerlingRij())
        params << S("LL_ID=%1").arg(leerling->FieldByName(S("LL_ID"))->AsString());
    TQumoDBForm::DoOnGetPrintParams(params);
}

void TCursistStageBaseForm::InitDataModule()
{
    // With a data module of another type, or none, the cast gives null and telephone formatting
    // stays off.
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    FDoFormatTel = session != nullptr && session->GetDBParams().DoFormatTel();
    // The staff list is bounded by the school year around the work date. The parameters are set
    // here, ahead of SetFilterPersoneel, which may open the list later.
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    FPersoneel->ParamByName(S("BeginDatum"))->SetValue(Dbchecks::GetSchooljaarStartFrom(werkdatum));
    FPersoneel->ParamByName(S("EindDatum"))->SetValue(Dbchecks::GetSchooljaarEndFrom(werkdatum));
    FNace->Open();
    FRsz->Open();
}

void TCursistStageBaseForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    RunUserAction([this] { SetCaptions(); });
}

void TCursistStageBaseForm::BerekenNamen(TDataSet& dataSet)
{
    // A name is looked up only when its key is filled and its list is open; otherwise this method
    // leaves the calculated field alone.
    const QVariant bedrijf = dataSet.FieldByName(S("LC_BEDRIJF_FK"))->Value();
    if (!bedrijf.isNull() && FBedrijven->Active())
        dataSet.FieldByName(S("LC_BEDRIJF"))->SetValue(FBedrijven->Lookup(S("BD_ID"), {bedrijf}, S("BD_NAAM")));
    const QVariant project = dataSet.FieldByName(S("LC_PROJECT_FK"))->Value();
    if (!project.isNull() && FProjecten->Active())
        dataSet.FieldByName(S("LC_PROJECT"))->SetValue(FProjecten->Lookup(S("PJ_ID"), {project}, S("PJ_OMSCHRIJVING")));
}

void TCursistStageBaseForm::BindFields(TDataSet& dataSet)
{
    dataSet.ShowOnlyFields({{"LC_VAN", "Van"},
                            {"LC_TOT", "Tot"},
                            {"LC_BEDRIJF", "Bedrijf"},
                            {"LC_PROJECT", "Project"},
                            {"LC_BEOORDELING", "Beoordeling"},
                            {"LC_BEGELEIDER1", "Begeleider 1"},
                            {"LC_BEGELEIDERTEL1", "Tel. 1"},
                            {"LC_BEGELEIDER2", "Begeleider 2"},
                            {"LC_BEGELEIDERTEL2", "Tel. 2"},
                            {"LC_BEGELEIDER3", "Begeleider 3"},
                            {"LC_BEGELEIDERTEL3", "Tel. 3"},
                            {"LC_BEGELEIDER4", "Begeleider 4"},
                            {"LC_BEGELEIDERTEL4", "Tel. 4"},
                            {"LC_BEGELEIDER5", "Begeleider 5"},
                            {"LC_BEGELEIDERTEL5", "Tel. 5"}});
    for (const char* veld : {"LC_VAN", "LC_TOT", "LC_VOORTIJDIGEINDE"})
        dataSet.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
    // The handlers hang on the field objects, so a value set by code goes through them just like
    // one typed by the user.
    dataSet.FieldByName(S("LC_BEDRIJF_FK"))->OnChange = [this](TField&) { BedrijfGewijzigd(); };
    for (const char* veld : {"LC_VAN", "LC_TOT"})
        dataSet.FieldByName(S(veld))->OnChange = [this](TField&) { Periodegewijzigd(); };
    for (const QString& veld : Contractregels::TelefoonVelden())
        dataSet.FieldByName(veld)->OnChange = [this](TField& field) { TelefoonFormaat(field); };
    Contractregels::ControleerMailVelden(dataSet);
}

QString TCursistStageBaseForm::GroepFilter() const
{
    return Contractregels::GroepFilter(*FCDS);
}

void TCursistStageBaseForm::Periodegewijzigd()
{
    // The contracts can scroll before the groups are open. Such a call has no effect, so the
    // filter has to be set again once the list is open.
    if (!FAdmGroepen->Active())
        return;
    const QString filter = GroepFilter();
    // The filter is off while its text is replaced. An empty text leaves it off, so the list then
    // shows every group it holds.
    FAdmGroepen->SetFiltered(false);
    FAdmGroepen->SetFilter(filter);
    FAdmGroepen->SetFiltered(!filter.isEmpty());
}

void TCursistStageBaseForm::NieuwContract(TDataSet& dataSet)
{
    // Ties the new contract to the enrolment whose contracts are listed; this works for the first
    // contract too, when there is no other row to take the key from.
    dataSet.FieldByName(S("LC_INUIT_FK"))->SetValue(FCDS->ParamByName(S("IU_ID"))->Value());
    Contractregels::ZetStandaarden(dataSet, GetConnection(), true);
    // Drops the project filter that the previous contract may have left behind.
    FProjecten->SetFiltered(false);
}

void TCursistStageBaseForm::BedrijfGewijzigd()
{
    // Taking over the codes below writes to the contract row. If that touches the company field
    // again, this guard ends the nested call.
    if (FBezig)
        return;
    TField* bedrijf = FCDS->FieldByName(S("LC_BEDRIJF_FK"));
    // Without a company there is nothing to filter on: the project list opens up again and the
    // codes in the row stay as they are.
    if (bedrijf->IsNull()) {
        FProjecten->SetFiltered(false);
        return;
    }
    const qint64 id = bedrijf->AsLargeInt();
    FProjecten->SetFilter(Contractregels::ProjectFilter(id));
    FProjecten->SetFiltered(true);
    // The rollback puts FBezig back to false on leaving, also after an exception; a flag left at
    // true would make later company changes go unnoticed.
    const QScopedValueRollback<bool> bezig(FBezig, true);
    Contractregels::NeemBedrijfCodesOver(*FCDS, *FBedrijven, id);
}

void TCursistStageBaseForm::CheckCodes()
{
    Contractregels::CheckCodes(*FCDS, *FNace, *FRsz);
}

void TCursistStageBaseForm::LijstClick()
{
    Contractregels::KiesParitairComite(DMQumo(), *FCDS);
}

void TCursistStageBaseForm::KopieerenClick()
{
    Contractregels::KopieerUurroosterMetDialoog(this, *FCDS);
}

void TCursistStageBaseForm::KopieerUurrooster(int dag, quint8 dagen)
{
    Contractregels::KopieerUurrooster(*FCDS, dag, dagen);
}

void TCursistStageBaseForm::KiesMentor()
{
    Contractregels::KiesBegeleider(this, *FCDS, *FBedrijven, S("LC_MENTOR"));
}

void TCursistStageBaseForm::SetFilterPersoneel(int bit)
{
    // Remembered before the early return below, so FilterPersoneel gives the last bit asked for
    // even when the list stays closed.
    FFilterPersoneel = bit;
    if (!FPersoneel->Active()) {
        // Lifting the limit never opens the list, so scrolling through contracts does not load the
        // staff. A role bit such as 27 does open it, provided the institution is already linked as
        // its master.
        if (bit == 0 || !FPersoneel->MasterSource())
            return;
        FPersoneel->Open();
    }
    FPersoneel->SetFiltered(false);
    FPersoneel->SetFilter(Contractregels::PersoneelFilter(bit));
    // Bit 27 or 28 turns the filter on for both kinds of screen. Bit 0 leaves it on only with
    // PersoneelGefilterd, where PersoneelFilter(0) then decides what is listed.
    FPersoneel->SetFiltered(FLijsten.PersoneelGefilterd || bit != 0);
}

void TCursistStageBaseForm::TelefoonFormaat(TField& field)
{
    // This runs from the OnChange of the telephone fields, so a write to the field during
    // formatting leads back here. fFormatting is a member and not a local, which lets its value
    // reach such a nested call.
    Contractregels::FormatteerTelefoon(field, FDoFormatTel, fFormatting);
}

void TCursistStageBaseForm::SetCaptions()
{
    Vrijveldcaptions::PasLabelNamenToe(*FCaptions, FVrijeLabels, Qt::CaseSensitive);
}

QString TCursistStageBaseForm::GetReportFileName(const QString& reportName)
{
    // The base class names the file first; the print manager, when there is one, then chooses
    // between that file and the layout in this screen's resource folder. Without a manager the
    // name is returned unchanged. The print set-up call has to come before the manager is asked
    // for.
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(FLijsten.Rapporten)) : fileName;
}
