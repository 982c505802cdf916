#include "Frmcursiststage.h"

#include "Adminprefs.h"
#include "Contractregels.h"
#include "Dlgkopieerstageuurrooster.h"
#include "Dmqumoadmin.h"
#include "Iscolor.h"
#include "Vrijveldcaptions.h"
#include "checks/Omrekening.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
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
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cContractProvider = "DSPCursistStages";
constexpr auto cBedrijfProvider = "DSPSelectBedrijf";
constexpr auto cProjectProvider = "DSPSelectProject";
constexpr auto cPersoneelProvider = "DSPSelectStagePersoneel";
constexpr auto cAdmGroepenProvider = "DSPSelectCursistAdmGroepen";

} // namespace

TCursistStageForm::TCursistStageForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Curs Cursist Contract"));
    SetTabCaption(S("Contract"));
    SetGroup(S("Leerlingen"));
    SetDefaultBrowserForm(S("TBrowseLeerlingForm"));

    FCDS = CreateClientDataSet(S(cContractProvider), S("CDSContract"));
    FCDS->SetIDField(S("LC_ID"));
    FCDS->SetChangedByField(S("LC_VERANDERDDOOR"));
    FCDS->SetChangedOnField(S("LC_VERANDERDOP"));
    FCDS->SetIndexFieldNames(S("LC_VAN"));
    FCDS->AddCalcField(S("LC_BEDRIJF"), TFieldType::ftString, 50);
    FCDS->AddCalcField(S("LC_PROJECT"), TFieldType::ftString, 128);
    FCDS->AddCalcField(S("LC_ADMGROEP"), TFieldType::ftString, 6);
    FCDS->OnCalcFields = [this](TDataSet& dataSet) {
        const auto opzoeken = [&dataSet](const char* veld, TQumoClientDataSet* lijst, const char* sleutel,
                                         const char* naam, const char* doel) {
            const QVariant id = dataSet.FieldByName(S(veld))->Value();
            if (!id.isNull() && lijst->Active())
                dataSet.FieldByName(S(doel))->SetValue(lijst->Lookup(S(sleutel), {id}, S(naam)));
        };
        opzoeken("LC_BEDRIJF_FK", FBedrijven, "BD_ID", "BD_NAAM", "LC_BEDRIJF");
        opzoeken("LC_PROJECT_FK", FProjecten, "PJ_ID", "PJ_OMSCHRIJVING", "LC_PROJECT");
        opzoeken("LC_ADMGROEP_FK", FAdmGroepen, "AG_ID", "AG_CODE", "LC_ADMGROEP");
    };
    FCDS->BeforeOpen = [this](TDataSet&) {
        // Companies and projects first: the contracts show their names.
        FBedrijven->SetFiltered(false);
        FProjecten->SetFiltered(false);
        if (!FBedrijven->Active())
            FBedrijven->Open();
        if (!FProjecten->Active())
            FProjecten->Open();
        if (!FAdmGroepen->Active() && FAdmGroepen->MasterSource())
            FAdmGroepen->Open();
    };
    FCDS->AfterOpen = [this](TDataSet& dataSet) {
        BindFields(dataSet);
        Periodegewijzigd();
    };
    FCDS->AfterScroll = [this](TDataSet&) {
        SetFilterPersoneel(0);
        Periodegewijzigd();
    };
    FCDS->OnNewRecord = [this](TDataSet& dataSet) { NieuwContract(dataSet); };
    FCDS->AfterEdit = [this](TDataSet&) { FProjecten->SetFiltered(false); };
    FCDS->BeforePost = [this](TDataSet&) {
        FProjecten->SetFiltered(false);
        CheckCodes();
    };
    FCDS->AfterPost = [this](TDataSet&) { SetFilterPersoneel(0); };
    FDS = CreateDataSource(FCDS);
    SetMainDataSource(FDS);
    SetMasterKey(FCDS, S("IU_ID"));
    SetStatusFields({S("LC_VAN"), S("LC_TOT"), S("LC_BEDRIJF")});

    FBedrijven = CreateClientDataSet(S(cBedrijfProvider), S("CDSSelectBedrijf"));
    FBedrijven->SetReadOnly(true);
    FProjecten = CreateClientDataSet(S(cProjectProvider), S("CDSSelectProject"));
    FProjecten->SetReadOnly(true);
    // The staff of a school year change little: read once per session.
    FPersoneel = AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cPersoneelProvider)));
    FPersoneel->SetName(S("CDSSelectPersoneel"));
    FPersoneel->SetReadOnly(true);
    FPersoneel->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"PS_CODE", "Code"},
                                {"PS_STAMBOEKNUMMER", "Stamboeknummer"},
                                {"PS_VOORNAAM", "Voornaam"},
                                {"PS_NAAM", "Naam"}});
    };
    FAdmGroepen = CreateClientDataSet(S(cAdmGroepenProvider), S("CDSAdmGroepen"));
    FAdmGroepen->SetReadOnly(true);
    FAdmGroepen->SetIndexFieldNames(S("AG_CODE"));
    FAdmGroepen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"AG_CODE", "Code"}, {"AG_OMSCHRIJVING", "Omschrijving"}});
        Periodegewijzigd();
    };
    FNace = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("NACE")));
    FRsz = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("RSZK")));
    FCaptions = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("LCVVC")));

    AddReportDef(S("Overzicht contracten leerling"), S("ollnct.arf"), true);

    // --- controls
    const QString zerozu = S("background-color: %1;").arg(Iscolor::ColorToQColor(Adminprefs::ZerozuKleur()).name());
    auto* bar = new QToolBar(this);
    bar->addActions(RecordActions());
    const auto rij = [this](QFormLayout* form, const char* field, QWidget* editor) {
        auto* label = new TQumoFieldLabel(this);
        label->Bind(FDS, S(field));
        label->setBuddy(editor);
        form->addRow(label, editor);
    };
    const auto kleur = [&](QWidget* editor, bool departement) {
        if (departement)
            editor->setStyleSheet(zerozu);
    };
    const auto edit = [&](QFormLayout* form, const char* field, const char* name, bool departement = false) {
        auto* editor = new TQumoDBEdit(this);
        editor->setObjectName(S(name));
        editor->Bind(FDS, S(field));
        kleur(editor, departement);
        rij(form, field, editor);
        return editor;
    };
    const auto datum = [&](QFormLayout* form, const char* field, const char* name) {
        auto* editor = new TQumoDBDateEdit(this);
        editor->setObjectName(S(name));
        editor->Bind(FDS, S(field));
        kleur(editor, true);
        rij(form, field, editor);
        return editor;
    };
    const auto code = [&](QFormLayout* form, const char* field, const char* type, const char* name,
                          bool departement) {
        auto* combo = new TQumoParamLookupCombo(this);
        combo->setObjectName(S(name));
        combo->SetParamType(S(type));
        combo->Bind(FDS, S(field));
        kleur(combo, departement);
        rij(form, field, combo);
        return combo;
    };
    const auto vlag = [&](QLayout* layout, int bit, const char* caption, const char* name) {
        auto* box = new TQumoDBCheckFlags(this);
        box->setObjectName(S(name));
        box->setText(S(caption));
        box->Bind(FDS, S("LC_VLAGGEN"), bit);
        layout->addWidget(box);
        return box;
    };
    const auto pagina = [](QTabWidget* tabs, const QString& titel) {
        auto* page = new QWidget(tabs);
        tabs->addTab(page, titel);
        return page;
    };
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(S("PCContract"));

    // Contract - algemeen
    auto* algemeen = new QFormLayout(pagina(tabs, S("Contract - algemeen")));
    datum(algemeen, "LC_VAN", "EDVan");
    datum(algemeen, "LC_TOT", "EDTot");
    auto* bedrijf = new TQumoLookupEdit(this);
    bedrijf->setObjectName(S("LEBedrijf"));
    bedrijf->SetLookupDataSet(FBedrijven, S("BD_ID"), S("BD_NAAM"));
    bedrijf->Bind(FDS, S("LC_BEDRIJF_FK"));
    bedrijf->SetRecordForm(S("TBedrijfFicheForm"), {S("IS_ID")});
    bedrijf->setToolTip(S("Selecteer het bedrijf"));
    kleur(bedrijf, true);
    rij(algemeen, "LC_BEDRIJF_FK", bedrijf);
    auto* project = new TQumoLookupEdit(this);
    project->setObjectName(S("LEProject"));
    project->SetLookupDataSet(FProjecten, S("PJ_ID"), S("PJ_OMSCHRIJVING"));
    project->Bind(FDS, S("LC_PROJECT_FK"));
    project->SetRecordForm(S("TProjectenForm"), {S("IS_ID")});
    project->setToolTip(S("Selecteer een project"));
    rij(algemeen, "LC_PROJECT_FK", project);
    code(algemeen, "LC_SOORTCONTRACT_FKP", "STCT", "LCSoortContract", false);
    auto* groep = new TQumoLookupEdit(this);
    groep->setObjectName(S("LEAdmGroep"));
    groep->SetLookupDataSet(FAdmGroepen, S("AG_ID"), S("AG_CODE"));
    groep->Bind(FDS, S("LC_ADMGROEP_FK"));
    kleur(groep, true);
    rij(algemeen, "LC_ADMGROEP_FK", groep);
    auto* beoordeling = new TQumoDBMemo(this);
    beoordeling->setObjectName(S("MEBeoordeling"));
    beoordeling->Bind(FDS, S("LC_BEOORDELING"));
    rij(algemeen, "LC_BEOORDELING", beoordeling);

    // Contract - uurrooster
    auto* uur = new QVBoxLayout(pagina(tabs, S("Contract - uurrooster")));
    auto* aanmeldBox = new QGroupBox(S("Aanmelding"), this);
    auto* aanmelden = new QFormLayout(aanmeldBox);
    edit(aanmelden, "LC_AANMELDENPLAATS", "EDAanmeldenPlaats");
    edit(aanmelden, "LC_AANMELDENBIJ", "EDAanmeldenBij");
    auto* om = new TContractTijdEdit(this);
    om->setObjectName(S("EDAanmeldenTijd"));
    om->Bind(FDS, S("LC_AANMELDENTIJD"));
    rij(aanmelden, "LC_AANMELDENTIJD", om);
    uur->addWidget(aanmeldBox);
    auto* bezoekBox = new QGroupBox(S("Bezoek door schoolpersoneel"), this);
    auto* bezoek = new QVBoxLayout(bezoekBox);
    vlag(bezoek, 1, "Tijdens de werkuren", "CBWerkuren");
    vlag(bezoek, 2, "Na telefonische afspraak", "CBTelefonisch");
    vlag(bezoek, 3, "Bij voorkeur", "CBVoorkeur");
    uur->addWidget(bezoekBox);
    auto* regelingBox = new QGroupBox(S("Uurregeling"), this);
    auto* regeling = new QGridLayout(regelingBox);
    regeling->addWidget(new QLabel(S("Voormiddag"), this), 0, 1, 1, 2);
    regeling->addWidget(new QLabel(S("Namiddag"), this), 0, 3, 1, 2);
    for (int dag = 1; dag <= 7; ++dag) {
        regeling->addWidget(new QLabel(Contractregels::DagNaam(dag), this), dag, 0);
        for (int deel = 0; deel < 4; ++deel) {
            const QString veld = Contractregels::RoosterVeld(dag, deel);
            auto* editor = new TContractTijdEdit(this);
            editor->setObjectName(S("ED") + veld);
            editor->Bind(FDS, veld);
            regeling->addWidget(editor, dag, deel + 1);
        }
    }
    auto* kopieren = new QPushButton(S("Kopiëren"), this);
    kopieren->setObjectName(S("BKopieren"));
    connect(kopieren, &QPushButton::clicked, this, Guarded([this] { KopieerenClick(); }));
    regeling->addWidget(kopieren, 8, 4);
    uur->addWidget(regelingBox);
    uur->addStretch();

    // Stage
    auto* stage = new QFormLayout(pagina(tabs, S("Stage")));
    auto* paritair = new QHBoxLayout;
    auto* pc = new TQumoDBEdit(this);
    pc->setObjectName(S("EDParitairComite"));
    pc->Bind(FDS, S("LC_PARITAIRCOMITEE"));
    kleur(pc, true);
    auto* lijst = new QPushButton(S("Lijst"), this);
    lijst->setObjectName(S("BLijst"));
    connect(lijst, &QPushButton::clicked, this, Guarded([this] { LijstClick(); }));
    paritair->addWidget(pc);
    paritair->addWidget(lijst);
    auto* pcLabel = new TQumoFieldLabel(this);
    pcLabel->Bind(FDS, S("LC_PARITAIRCOMITEE"));
    pcLabel->setBuddy(pc);
    stage->addRow(pcLabel, paritair);
    code(stage, "LC_NACE_FKP", "NACE", "LCNace", true);
    code(stage, "LC_RSZKENGETAL_FKP", "RSZK", "LCRsz", true);
    auto* dagen = new TQumoDBEdit(this);
    dagen->setObjectName(S("EDHalveDagen"));
    dagen->Bind(FDS, S("LC_AANTALHALVEDAGEN"));
    kleur(dagen, true);
    auto* dagenLabel = new QLabel(S("Halve dagen/week"), this);
    dagenLabel->setBuddy(dagen);
    stage->addRow(dagenLabel, dagen);
    code(stage, "LC_GEZONDHEIDSTOEZICHT_FKP", "GZHT", "LCGezondheidstoezicht", true);
    code(stage, "LC_SOORTSTAGE_FKP", "STST", "LCSoortStage", true)->setEnabled(false);
    datum(stage, "LC_VOORTIJDIGEINDE", "EDVoortijdigEinde");
    auto* zending = new QHBoxLayout;
    vlag(zending, 0, "Opnemen in zending", "CBOpnemenInZending");
    stage->addRow(QString(), zending);

    // Vrije velden
    auto* vrij = new QGridLayout(pagina(tabs, S("Vrije velden")));
    for (int i = 1; i <= 3; ++i) {
        auto* label = new QLabel(S("Vrij veld &%1").arg(i), this);
        label->setObjectName(S("LEVRIJVELD%1").arg(i));
        auto* editor = new TQumoDBEdit(this);
        editor->setObjectName(S("EDVRIJVELD%1").arg(i));
        editor->Bind(FDS, S("LC_VRIJVELD%1").arg(i));
        label->setBuddy(editor);
        vrij->addWidget(label, i - 1, 0);
        vrij->addWidget(editor, i - 1, 1, 1, 2);
        FVrijeLabels << label;
    }
    QList<QLabel*> naast;
    for (int i = 1; i <= 2; ++i) {
        auto* label = new QLabel(S("Vrije param %1").arg(i), this);
        label->setObjectName(S("LPEVRIJPARM%1").arg(i));
        auto* combo = new TQumoParamLookupCombo(this);
        combo->setObjectName(S("PEVRIJPARM%1").arg(i));
        combo->SetParamType(S("LCVP%1").arg(i));
        combo->Bind(FDS, S("LC_VRIJPARAM%1_FKP").arg(i));
        label->setBuddy(combo);
        auto* beside = new QLabel(this);
        beside->setObjectName(S("LA_LLVP%1").arg(i));
        vrij->addWidget(label, 2 + i, 0);
        vrij->addWidget(combo, 2 + i, 1);
        vrij->addWidget(beside, 2 + i, 2);
        FVrijeLabels << label;
        naast << beside;
    }
    FVrijeLabels << naast;
    auto* benamingen = new QToolButton(this);
    benamingen->setObjectName(S("BVernieuwBenamingen"));
    benamingen->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(abmRefreshCaption))));
    benamingen->setToolTip(S("Benamingen vrije velden ophalen"));
    connect(benamingen, &QToolButton::clicked, this, Guarded([this] { VernieuwBenamingen(); }));
    vrij->addWidget(benamingen, 0, 3);
    vrij->setRowStretch(6, 1);

    // Begeleiders
    auto* begeleiders = new QVBoxLayout(pagina(tabs, S("Begeleiders")));
    auto* bedrijfBox = new QGroupBox(S("Begeleiders in bedrijf"), this);
    auto* inBedrijf = new QGridLayout(bedrijfBox);
    inBedrijf->addWidget(new QLabel(S("Tel."), this), 0, 2);
    inBedrijf->addWidget(new QLabel(S("Email"), this), 0, 3);
    const auto persoon = [&](QGridLayout* grid, int rijNr, const QString& naam, const QString& tel, const QString& mail,
                             const QString& titel) {
        grid->addWidget(new QLabel(titel, this), rijNr, 0);
        int kolom = 1;
        for (const QString& veld : {naam, tel, mail}) {
            auto* editor = new TQumoDBEdit(this);
            editor->setObjectName(S("ED") + veld);
            editor->Bind(FDS, veld);
            grid->addWidget(editor, rijNr, kolom++);
        }
        auto* knop = new QToolButton(this);
        knop->setObjectName(S("B") + naam);
        knop->setText(S("..."));
        grid->addWidget(knop, rijNr, kolom);
        return knop;
    };
    // The supervisors' buttons show, as they always did, without an action.
    for (int i = 1; i <= 5; ++i)
        persoon(inBedrijf, i, S("LC_BEGELEIDER%1").arg(i), S("LC_BEGELEIDERTEL%1").arg(i),
                S("LC_BEGELEIDERMAIL%1").arg(i), S("Begeleider %1").arg(i));
    begeleiders->addWidget(bedrijfBox);
    auto* schoolBox = new QGroupBox(S("Begeleiders in school"), this);
    auto* inSchool = new QFormLayout(schoolBox);
    const auto staff = [&](const char* veld, const char* naam, const char* titel, int bit) {
        auto* look = new TQumoLookupEdit(this);
        look->setObjectName(S(naam));
        look->SetLookupDataSet(FPersoneel, S("PS_ID"), S("PS_NAAM"));
        look->Bind(FDS, S(veld));
        look->OnDropDown = [this, bit](qint64&) { SetFilterPersoneel(bit); };
        inSchool->addRow(S(titel), look);
    };
    staff("LC_COORDINATORSCHOOL_FK", "LECoordinator", "Coordinator", Contractregels::cBitCoordinator);
    staff("LC_BEGELEIDERSCHOOL_FK", "LEBegeleiderSchool", "Begeleider", Contractregels::cBitBegeleider);
    begeleiders->addWidget(schoolBox);
    auto* mentorBox = new QGroupBox(S("Mentor"), this);
    auto* mentor = new QGridLayout(mentorBox);
    QToolButton* mentorKnop = persoon(mentor, 0, S("LC_MENTOR"), S("LC_MENTORTEL"), S("LC_MENTORMAIL"), S("Mentor"));
    connect(mentorKnop, &QToolButton::clicked, this, Guarded([this] { KiesMentor(); }));
    begeleiders->addWidget(mentorBox);
    begeleiders->addStretch();

    auto* grid = new TQumoDBgrid(this);
    grid->setObjectName(S("GRContract"));
    grid->SetDataSource(FDS);
    grid->SetReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(grid, 1);
    layout->addWidget(tabs, 2);
}

void TCursistStageForm::DoSetMasterBrowser(TDataSource* master)
{
    if (master) {
        FMaster = master;
        FISDS = FindDataSourceWithField(master, S("IS_ID"));
        FSCDS = FindDataSourceWithField(master, S("SC_ID"));
        if (!FISDS || !FSCDS)
            Qumoutils::RaiseClientError(S("Kon geen instelling vinden om bedrijven te selecteren."));
        for (TQumoClientDataSet* lijst : {FBedrijven, FProjecten, FPersoneel})
            lijst->SetMasterdataSource(FISDS, S("IS_ID"));
        FAdmGroepen->SetMasterdataSource(master, S("IU_ID"));
    }
    TQumoDBForm::DoSetMasterBrowser(master);
}

void TCursistStageForm::InitDataModule()
{
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    FDoFormatTel = session != nullptr && session->GetDBParams().DoFormatTel();
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    FPersoneel->ParamByName(S("BeginDatum"))->SetValue(Dbchecks::GetSchooljaarStartFrom(werkdatum));
    FPersoneel->ParamByName(S("EindDatum"))->SetValue(Dbchecks::GetSchooljaarEndFrom(werkdatum));
    FNace->Open();
    FRsz->Open();
}

void TCursistStageForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    RunUserAction([this] { SetCaptions(); });
}

void TCursistStageForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("IU_ID=%1").arg(FCDS->ParamByName(S("IU_ID"))->Value().toString());
    if (TDataSource* leerling = FMaster ? FindDataSourceWithField(FMaster, S("LL_ID")) : nullptr)
        params << S("LL_ID=%1").arg(leerling->DataSet()->FieldByName(S("LL_ID"))->AsString());
    TQumoDBForm::DoOnGetPrintParams(params);
}

void TCursistStageForm::BindFields(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"LC_VAN", "&Van"},
                              {"LC_TOT", "&Tot"},
                              {"LC_BEDRIJF_FK", "&Bedrijf"},
                              {"LC_PROJECT_FK", "&Project"},
                              {"LC_SOORTCONTRACT_FKP", "Soort contract"},
                              {"LC_BEOORDELING", "Beoordeling"},
                              {"LC_ADMGROEP_FK", "Adm. groep"},
                              {"LC_SOORTSTAGE_FKP", "Soort stage"},
                              {"LC_NACE_FKP", "NACE code"},
                              {"LC_PARITAIRCOMITEE", "Paritair comitée"},
                              {"LC_RSZKENGETAL_FKP", "RSZ Kengetal"},
                              {"LC_GEZONDHEIDSTOEZICHT_FKP", "Gezondheidstoezicht"},
                              {"LC_PERMANENTEAANWEZIGHEID_FKP", "Permanente aanwezigheid"},
                              {"LC_AANTALHALVEDAGEN", "Aantal dagen"},
                              {"LC_VOORTIJDIGEINDE", "Voortijdig einde"},
                              {"LC_AANMELDENPLAATS", "Plaats"},
                              {"LC_AANMELDENBIJ", "Aanmelden bij"},
                              {"LC_AANMELDENTIJD", "Om"},
                              {"LC_BEDRIJF", "Bedrijf"},
                              {"LC_PROJECT", "Project"},
                              {"LC_ADMGROEP", "Adm. groep"}});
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
    for (const char* veld : {"LC_VAN", "LC_TOT", "LC_BEDRIJF_FK", "LC_SOORTCONTRACT_FKP", "LC_ADMGROEP_FK",
                             "LC_SOORTSTAGE_FKP", "LC_NACE_FKP", "LC_GEZONDHEIDSTOEZICHT_FKP",
                             "LC_PERMANENTEAANWEZIGHEID_FKP", "LC_VLAGGEN"})
        dataSet.FieldByName(S(veld))->SetRequired(true);
    for (const char* veld : {"LC_VAN", "LC_TOT", "LC_VOORTIJDIGEINDE"})
        dataSet.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
    dataSet.FieldByName(S("LC_BEDRIJF_FK"))->OnChange = [this](TField&) { BedrijfGewijzigd(); };
    for (const char* veld : {"LC_VAN", "LC_TOT"})
        dataSet.FieldByName(S(veld))->OnChange = [this](TField&) { Periodegewijzigd(); };
    for (const QString& veld : Contractregels::TelefoonVelden())
        dataSet.FieldByName(veld)->OnChange = [this](TField& field) { TelefoonFormaat(field); };
    Contractregels::ControleerMailVelden(dataSet);
}

QString TCursistStageForm::GroepFilter() const
{
    return Contractregels::GroepFilter(*FCDS);
}

void TCursistStageForm::Periodegewijzigd()
{
    if (!FAdmGroepen->Active())
        return;
    const QString filter = GroepFilter();
    FAdmGroepen->SetFiltered(false);
    FAdmGroepen->SetFilter(filter);
    FAdmGroepen->SetFiltered(!filter.isEmpty());
}

void TCursistStageForm::NieuwContract(TDataSet& dataSet)
{
    dataSet.FieldByName(S("LC_INUIT_FK"))->SetValue(FCDS->ParamByName(S("IU_ID"))->Value());
    Contractregels::ZetStandaarden(dataSet, GetConnection(), true);
    FProjecten->SetFiltered(false);
}

void TCursistStageForm::BedrijfGewijzigd()
{
    if (FBezig)
        return;
    TField* bedrijf = FCDS->FieldByName(S("LC_BEDRIJF_FK"));
    if (bedrijf->IsNull()) {
        FProjecten->SetFiltered(false);
        return;
    }
    const qint64 id = bedrijf->AsLargeInt();
    FProjecten->SetFilter(Contractregels::ProjectFilter(id));
    FProjecten->SetFiltered(true);
    FBezig = true;
    try {
        Contractregels::NeemBedrijfCodesOver(*FCDS, *FBedrijven, id);
    } catch (...) {
        FBezig = false;
        throw;
    }
    FBezig = false;
}

void TCursistStageForm::CheckCodes()
{
    Contractregels::CheckCodes(*FCDS, *FNace, *FRsz);
}

void TCursistStageForm::LijstClick()
{
    Contractregels::KiesParitairComite(DMQumo(), *FCDS);
}

void TCursistStageForm::KopieerenClick()
{
    if (!FCDS->Active() || FCDS->IsEmpty())
        return;
    TKopieerStageUurroosterForm dialog(this);
    if (dialog.ShowModal() != mrOk)
        return;
    KopieerUurrooster(dialog.GetDag(), dialog.GetDagen());
}

void TCursistStageForm::KopieerUurrooster(int dag, quint8 dagen)
{
    Contractregels::KopieerUurrooster(*FCDS, dag, dagen);
}

void TCursistStageForm::KiesMentor()
{
    Contractregels::KiesBegeleider(this, *FCDS, *FBedrijven, S("LC_MENTOR"));
}

void TCursistStageForm::SetFilterPersoneel(int bit)
{
    FFilterPersoneel = bit;
    if (!FPersoneel->Active()) {
        if (bit == 0 || !FPersoneel->MasterSource())
            return;
        FPersoneel->Open();
    }
    FPersoneel->SetFiltered(false);
    FPersoneel->SetFilter(Contractregels::PersoneelFilter(bit));
    FPersoneel->SetFiltered(bit != 0);
}

void TCursistStageForm::TelefoonFormaat(TField& field)
{
    if (!FDoFormatTel || fFormatting)
        return;
    fFormatting = true;
    try {
        const QString formatted = Omrekening::ChangePhoneFormat(field.AsString());
        if (formatted != field.AsString())
            field.SetAsString(formatted);
    } catch (...) {
        fFormatting = false;
        throw;
    }
    fFormatting = false;
}

void TCursistStageForm::VernieuwBenamingen()
{
    FCaptions->RefreshCache();
    SetCaptions();
    for (const char* type : {"LCVP1", "LCVP2"}) {
        TQumoParamClientDataset lijst(S(type), GetConnection());
        lijst.RefreshCache();
    }
}

void TCursistStageForm::SetCaptions()
{
    Vrijveldcaptions::PasLabelNamenToe(*FCaptions, FVrijeLabels, Qt::CaseSensitive);
}

QString TCursistStageForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(":/adultcourses/oldmodule/reports")) : fileName;
}
