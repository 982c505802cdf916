/*
 * Edits a pupil's contracts in a grid with tabs beneath it, all bound to one dataset, FCDS. Its
 * events drive the rest: opening or scrolling refreshes the project filter and the cabinet
 * documents, and changing the company or a date refilters the projects or seeks the matching
 * enrolment. Posting runs the code and enrolment checks first. The constructor builds datasets,
 * handlers and controls, then the master browser supplies the pupil, school and institution that
 * the handlers read, so FCDS must not open before the constructor is done. A derived form narrows
 * editing to the staff member's own contracts.
 */
#include "Frmleerlingcontract.h"

#include "Adminprefs.h"
#include "Contractregels.h"
#include "Dmqumoadmin.h"
#include "Vrijveldcaptions.h"
#include "Leerlingutils.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "docs/Mgrdocument.h"
#include "rtl/Format.h"
#include "rtl/Inifiles.h"
#include "rtl/Rtlerrors.h"
#include "types/Dbchecks.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Fradocuments.h"
#include "widgets/Lookupedit.h"
#include "widgets/Notifyevents.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cContractProvider = "DSPLeerlingContract";
constexpr auto cBedrijfProvider = "DSPSelectBedrijf";
// Serves two datasets: the project list that is filtered per contract, and the unfiltered one used
// to look up names.
constexpr auto cProjectProvider = "DSPSelectProject";
constexpr auto cInschrijvingProvider = "DSPSelectInschrijvingInSchool";
constexpr auto cCoordinatorProvider = "DSPSelectStageCoordinator";
constexpr auto cBegeleiderProvider = "DSPSelectStageBegeleider";
constexpr auto cKastCode = "LLWPF";
using Contractregels::cBitBegeleider;
using Contractregels::cBitCoordinator;

QString Rooster(int dag, int deel)
{
    return Contractregels::RoosterVeld(dag, deel);
}

QString DatumTekst(const QDate& datum)
{
    // In Qt's format strings MM is the month, while lower-case mm stands for minutes. The text
    // goes between quotes in dataset filters, so its day/month/year order matters there.
    return datum.toString(S("dd/MM/yyyy"));
}

} // namespace

// --- documents of the contract -------------------------------------------------------------------

TLLKastDocumentenFrame::TLLKastDocumentenFrame(QWidget* parent)
    : QWidget(parent)
    , FKasten(std::make_unique<TKasten>())
{
    setObjectName(S("LLKastDocumentenFrame"));
    FDocuments = new TDocumentsFrame(this);
    FProgress = Named<QProgressBar>(S("PBVoortgang"), this);
    FProgress->setValue(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FDocuments, 1);
    layout->addWidget(FProgress);
    FDocuments->OnGetExtraParam = [this](const QString& name) { return ExtraParam(name); };
    // A start without a usable total falls back to a maximum of 100. A negative step value means
    // "one further": at 7 a step of -1 shows 8, while a step of 20 jumps to 20.
    FDocuments->OnProgress = [this](TDocumentsProgress kind, int value) {
        switch (kind) {
        case TDocumentsProgress::dpStart:
            FProgress->reset();
            FProgress->setMaximum(value > 0 ? value : 100);
            break;
        case TDocumentsProgress::dpStep:
            FProgress->setValue(value >= 0 ? value : FProgress->value() + 1);
            break;
        case TDocumentsProgress::dpEnd:
            FProgress->reset();
            break;
        }
    };
    // The cabinet and the contract id are read when the documents open, not when the frame is
    // built, so each opening uses the contract that is current by then. Without a current contract
    // the source id is -1.
    FDocuments->OnBeforeOpen = [this] {
        FDocuments->SetKast(FKasten->FindKast(S(cKastCode)));
        TDataSet* master = FMaster != nullptr ? FMaster->DataSet() : nullptr;
        FDocuments->SetSourceID(master != nullptr && master->Active() && !master->IsEmpty()
                                    ? master->FieldByName(S("LC_ID"))->AsLargeInt()
                                    : -1);
    };
}

TLLKastDocumentenFrame::~TLLKastDocumentenFrame() = default;

// FDS must exist and the frame must already have its place in the form, because the owning form is
// found by walking up the parents. A second call empties the cabinet list before filling it again.
void TLLKastDocumentenFrame::InitFrame(TDataSource* master)
{
    FMaster = master;
    TQumoForm* form = nullptr;
    // The walk stops at the nearest TQumoForm or at the first window, whichever comes first. A
    // window that is no TQumoForm makes the cast give null, which leads to the exception below.
    for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget())
        if (w->isWindow() || dynamic_cast<TQumoForm*>(w) != nullptr) {
            form = dynamic_cast<TQumoForm*>(w);
            break;
        }
    if (form == nullptr)
        throw Exception(S("Frame voor documenten in kast staat niet op een TQumoForm"));
    FKasten->Clear();
    DocumentManager().GetSchermKasten(form->ClassName(), *FKasten);
    // One cabinet with the value 4 set in its options is enough to allow adding: options 1 and 6
    // give true, since 6 & 4 is 4. Without cabinets adding stays off.
    bool toevoegen = false;
    for (int i = 0; i < FKasten->Count(); ++i)
        toevoegen = toevoegen || (FKasten->GetKast(i)->GetOpties() & 4) != 0;
    FDocuments->SetAllowAdd(toevoegen);
    Vernieuw();
}

// Closing first makes the next Open a real one, in which the source id is taken from the current
// contract again.
void TLLKastDocumentenFrame::Vernieuw()
{
    FDocuments->Close();
    FDocuments->Open();
}

// Finds a value by field name for the documents frame. The contract itself comes first, then the
// form's other datasets in their own order, where the first active, non-empty one with that field
// wins. An unknown name gives an invalid QVariant.
QVariant TLLKastDocumentenFrame::ExtraParam(const QString& name) const
{
    TDataSet* master = FMaster != nullptr ? FMaster->DataSet() : nullptr;
    if (master != nullptr && master->FindField(name) != nullptr)
        return master->FieldByName(name)->Value();
    if (auto* form = dynamic_cast<TQumoDBForm*>(window()))
        for (TQumoClientDataSet* dataSet : form->ClientDataSets())
            if (dataSet->Active() && !dataSet->IsEmpty() && dataSet->FindField(name) != nullptr)
                return dataSet->FieldByName(name)->Value();
    return {};
}

// --- the contracts tab -------------------------------------------------------------------------------

TLeerlingContractForm::TLeerlingContractForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("LL Steekkaart Contract"));
    SetTabCaption(S("Contract"));
    SetDefaultBrowserForm(S("TBrowseLeerlingForm"));
    SetRightsKey(S("TLeerlingContractForm"));

    // The handlers below use members that are filled later in this constructor, such as FBedrijven
    // and FKast. That works because they run only once the dataset is opened, so nothing in the
    // constructor may open it.
    FCDS = CreateClientDataSet(S(cContractProvider), S("CDSLeerlingContract"));
    FCDS->SetIDField(S("LC_ID"));
    FCDS->SetChangedByField(S("LC_VERANDERDDOOR"));
    FCDS->SetChangedOnField(S("LC_VERANDERDOP"));
    FCDS->AddCalcField(S("LC_BEDRIJF"), TFieldType::ftString, 50);
    FCDS->AddCalcField(S("LC_PROJECT"), TFieldType::ftString, 128);
    FCDS->AddCalcField(S("BD_ID"), TFieldType::ftInteger);
    FCDS->AddCalcField(S("LL_ID"), TFieldType::ftInteger);
    // Names are looked up only when a key is filled in and its list is open, otherwise the
    // calculated name gets no value. BindFields therefore has to open the lists. LL_ID comes from
    // the master chain rather than from the contract, and a chain without that field raises an
    // error.
    FCDS->OnCalcFields = [this](TDataSet& dataSet) {
        const QVariant bedrijf = dataSet.FieldByName(S("LC_BEDRIJF_FK"))->Value();
        dataSet.FieldByName(S("BD_ID"))->SetValue(bedrijf);
        if (!bedrijf.isNull() && FBedrijven->Active())
            dataSet.FieldByName(S("LC_BEDRIJF"))
                ->SetValue(FBedrijven->Lookup(S("BD_ID"), {bedrijf}, S("BD_NAAM")));
        const QVariant project = dataSet.FieldByName(S("LC_PROJECT_FK"))->Value();
        if (!project.isNull() && FLookupProject->Active())
            dataSet.FieldByName(S("LC_PROJECT"))
                ->SetValue(FLookupProject->Lookup(S("PJ_ID"), {project}, S("PJ_OMSCHRIJVING")));
        if (FLLIDSource == nullptr || FLLIDSource->DataSet() == nullptr
            || FLLIDSource->DataSet()->FindField(S("LL_ID")) == nullptr)
            Qumoutils::RaiseClientError(S("Geen leerling gevonden; interne fout."));
        dataSet.FieldByName(S("LL_ID"))->SetValue(FLLIDSource->DataSet()->FieldByName(S("LL_ID"))->Value());
    };
    // Opening sets up the fields before the contract is shown, because BindFields also opens the
    // project list that RefilterProject needs.
    FCDS->AfterOpen = [this](TDataSet& dataSet) {
        BindFields(dataSet);
        ContractGetoond();
    };
    FCDS->AfterScroll = [this](TDataSet&) { ContractGetoond(); };
    FCDS->OnNewRecord = [this](TDataSet& dataSet) { NieuwContract(dataSet); };
    // The enrolment is settled as soon as editing starts, and a contract whose dates match no
    // enrolment raises an error at that point, not only on saving.
    FCDS->AfterEdit = [this](TDataSet&) { CheckIU(true); };
    // CheckIU may still write LC_INUIT_FK here, because the record is in edit or insert state
    // until the post is done.
    FCDS->BeforePost = [this](TDataSet&) {
        CheckCodes();
        CheckIU(true);
    };
    FCDS->AfterPost = [this](TDataSet&) {
        SetFilterPersoneel(0);
        FKast->Vernieuw();
    };
    FDS = CreateDataSource(FCDS);
    SetMainDataSource(FDS);
    // The IU_ID parameter holds the enrolment whose contracts are listed. New contracts and the
    // print parameters read it back from FCDS.
    SetMasterKey(FCDS, S("IU_ID"));

    FBedrijven = CreateClientDataSet(S(cBedrijfProvider), S("CDSSelectBedrijf"));
    FBedrijven->SetReadOnly(true);
    Contractregels::MaakActiefVeld(*FBedrijven);
    FProjecten = CreateClientDataSet(S(cProjectProvider), S("CDSSelectProject"));
    FProjecten->SetReadOnly(true);
    // A second copy of the projects, kept unfiltered. RefilterProject narrows FProjecten to the
    // current contract, so the grid's other rows could lose their project names if they were
    // looked up there.
    FLookupProject = CreateClientDataSet(S(cProjectProvider), S("CDSLookupProject"));
    FLookupProject->SetReadOnly(true);
    FInschrijvingen = CreateClientDataSet(S(cInschrijvingProvider), S("CDSSelectIU"));
    FInschrijvingen->SetReadOnly(true);
    FCoordinator = CreateClientDataSet(S(cCoordinatorProvider), S("CDSCoordinator"));
    FCoordinator->SetReadOnly(true);
    FBegeleider = CreateClientDataSet(S(cBegeleiderProvider), S("CDSBegeleider"));
    FBegeleider->SetReadOnly(true);
    for (TQumoClientDataSet* staff : {FCoordinator, FBegeleider})
        staff->AfterOpen = [](TDataSet& dataSet) {
            dataSet.ShowOnlyFields({{"PS_NAAM", "Naam"}, {"PS_VOORNAAM", "Voornaam"}, {"PS_CODE", "Code"}});
        };
    FNace = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("NACE")));
    FRsz = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("RSZK")));
    FCaptions = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("LCVVC")));

    AddReportDef(S("Stageovereenkomst"), S("stageovereenkomst.arf"), true);
    AddReportDef(S("Overzicht contracten leerling"), S("ollnct.arf"));
    AddFormLink(S("Fiche Bedrijf"), S("Fiche Bedrijf"), S("TFicheBedrijfForm"));
    // The enrolment is passed in every case, the pupil only when the master chain has an LL_ID.
    // With enrolment 12 and pupil 34 the list gains "IU_ID=12" and "LL_ID=34".
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        params << S("IU_ID=%1").arg(FCDS->ParamByName(S("IU_ID"))->Value().toString());
        if (FLLIDSource != nullptr && FLLIDSource->DataSet() != nullptr
            && FLLIDSource->DataSet()->FindField(S("LL_ID")) != nullptr)
            params << S("LL_ID=%1").arg(FLLIDSource->DataSet()->FieldByName(S("LL_ID"))->AsString());
    };
    OnSaveSettings = [this](TQumoForm&, TCustomIniFile& ini, const QString& section) {
        ini.WriteBool(section, S("ActieveBedrijven"), FAlleenActief->isChecked());
    };
    OnRestoreSettings = [this](TQumoForm&, TCustomIniFile& ini, const QString& section) {
        // Settings kept under the old section have to be moved before the read below, or the read
        // would miss them. Without a stored value the box is ticked.
        MoveOldSettings(ini, S("Settings"), section, {S("ActieveBedrijven")});
        FAlleenActief->setChecked(ini.ReadBool(section, S("ActieveBedrijven"), true));
    };
    // The company form announces its changes under its provider name, either as sender or as key,
    // in any letter case. Reopening the list makes the changed companies available for the
    // look-ups here.
    OnNotifyEvent = [this](TQumoForm&, TQumoNotifyEvent& event) {
        if (event.Sender.compare(S("DSPFicheBedrijf"), Qt::CaseInsensitive) == 0
            || event.Key.compare(S("DSPFicheBedrijf"), Qt::CaseInsensitive) == 0) {
            FBedrijven->Close();
            FBedrijven->Open();
        }
    };

    // --- controls
    FVelden = TContractEditors(this, FDS, false);
    auto* bar = new QToolBar(this);
    bar->addActions(RecordActions());
    auto* vernieuw = Named<QToolButton>(S("BVernieuwBenamingen"), this);
    vernieuw->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(abmRefreshCaption))));
    vernieuw->setToolTip(S("Benamingen vrije velden ophalen"));
    connect(vernieuw, &QToolButton::clicked, this, Guarded([this] { VernieuwBenamingen(); }));

    // Bit is the number of the flag behind the check box. This form uses 0 to 4, each once, so a
    // further box needs a number of its own.
    const auto vlag = [this](QFormLayout* form, int bit, const char* caption, const char* name) {
        form->addRow(QString(), FVelden.Vlag(bit, caption, name));
    };
    auto* tabs = Named<QTabWidget>(S("PCContract"), this);

    // Contract - algemeen
    auto* algemeen = new QFormLayout(TContractEditors::Pagina(tabs, S("Contract - algemeen")));
    FVelden.Code(algemeen, "LC_SOORTCONTRACT_FKP", "STCT", "LCSoortContract", false);
    auto* bedrijf = Named<TQumoLookupEdit>(S("LEBedrijf"), this);
    bedrijf->SetLookupDataSet(FBedrijven, S("BD_ID"), S("BD_NAAM"));
    bedrijf->Bind(FDS, S("LC_BEDRIJF_FK"));
    bedrijf->SetRecordForm(S("TLijstBedrijvenForm"), {S("IS_ID")});
    FVelden.Kleur(bedrijf, true);
    // The active-only choice is applied when the list drops down and lifted when the editor is
    // left. The same dataset supplies the company names for the grid, and those must also be found
    // for companies that are no longer active.
    bedrijf->OnDropDown = [this](qint64&) { ActieveBedrijven(FAlleenActief->isChecked()); };
    connect(bedrijf->Editor(), &QLineEdit::editingFinished, this, [this] { ActieveBedrijven(false); });
    FVelden.Rij(algemeen, "LC_BEDRIJF_FK", bedrijf);
    FAlleenActief = Named<QCheckBox>(S("CBActieveBedrijven"), S("Alleen actieve bedrijven"), this);
    FAlleenActief->setChecked(true);
    algemeen->addRow(QString(), FAlleenActief);
    auto* project = Named<TQumoLookupEdit>(S("LEProject"), this);
    project->SetLookupDataSet(FProjecten, S("PJ_ID"), S("PJ_OMSCHRIJVING"));
    project->Bind(FDS, S("LC_PROJECT_FK"));
    project->SetRecordForm(S("TProjectenForm"), {S("IS_ID")});
    FVelden.Rij(algemeen, "LC_PROJECT_FK", project);
    FVelden.Datum(algemeen, "LC_VAN", "EDVan", true);
    FVelden.Datum(algemeen, "LC_TOT", "EDTot", true);
    FVelden.Edit(algemeen, "LC_BEOORDELING", "EDBeoordeling");
    vlag(algemeen, 4, "Dossier volledig  OK", "CBDossierVolledig");
    FVelden.Edit(algemeen, "LC_PERCENTAGE", "EDPercentage");

    // Contract - uurrooster
    auto* uurPagina = TContractEditors::Pagina(tabs, S("Contract - uurrooster"));
    auto* uur = new QVBoxLayout(uurPagina);
    auto* aanmelden = new QFormLayout;
    FVelden.Edit(aanmelden, "LC_AANMELDENPLAATS", "EDAanmeldenPlaats");
    FVelden.Edit(aanmelden, "LC_AANMELDENBIJ", "EDAanmeldenBij");
    FVelden.Edit(aanmelden, "LC_AANMELDENTIJD", "EDAanmeldenTijd");
    vlag(aanmelden, 1, "Tijdens de werkuren", "CBWerkuren");
    vlag(aanmelden, 2, "Na telefonische afspraak", "CBTelefonisch");
    vlag(aanmelden, 3, "Bij voorkeur", "CBVoorkeur");
    uur->addLayout(aanmelden);
    auto* regeling = new QGridLayout;
    regeling->addWidget(new QLabel(S("Uurregeling"), this), 0, 0);
    // The headings read Van, Tot, Van, Tot: parts 0 and 1 are the first period of a day, parts 2
    // and 3 the second. Column 0 holds the day names, so part 2 stands in column 3.
    for (int deel = 0; deel < 4; ++deel)
        regeling->addWidget(new QLabel(S(deel < 2 ? (deel == 0 ? "Van" : "Tot") : (deel == 2 ? "Van" : "Tot")), this),
                            0, deel + 1);
    // Days run from 1 to 7 and double as grid rows, as row 0 holds the headings. RoosterVeld
    // supplies the field name, which also forms the editor's object name after "ED".
    for (int dag = 1; dag <= 7; ++dag) {
        regeling->addWidget(new QLabel(Contractregels::DagNaam(dag), this), dag, 0);
        for (int deel = 0; deel < 4; ++deel) {
            auto* editor = Named<TQumoDBEdit>(S("ED") + Rooster(dag, deel), this);
            editor->Bind(FDS, Rooster(dag, deel));
            regeling->addWidget(editor, dag, deel + 1);
        }
    }
    uur->addLayout(regeling);
    auto* kopieren = Named<QPushButton>(S("BKopieren"), S("Kopiëren"), this);
    connect(kopieren, &QPushButton::clicked, this, Guarded([this] { KopieerenClick(); }));
    uur->addWidget(kopieren);
    uur->addStretch();

    // Stage
    auto* stage = new QFormLayout(TContractEditors::Pagina(tabs, S("Stage")));
    FVelden.Paritair(stage, Guarded([this] { LijstClick(); }), false);
    FVelden.Code(stage, "LC_NACE_FKP", "NACE", "LCNace", true);
    FVelden.Edit(stage, "LC_AANTALHALVEDAGEN", "EDHalveDagen", true);
    FVelden.Code(stage, "LC_GEZONDHEIDSTOEZICHT_FKP", "GZHT", "LCGezondheidstoezicht", true);
    FVelden.Code(stage, "LC_SOORTSTAGE_FKP", "STST", "LCSoortStage", true);
    FVelden.Datum(stage, "LC_VOORTIJDIGEINDE", "EDVoortijdigEinde", true);
    vlag(stage, 0, "Opnemen in zending", "CBOpnemenInZending");
    FVelden.Code(stage, "LC_RSZKENGETAL_FKP", "RSZK", "LCRsz", true);
    FVelden.Code(stage, "LC_PERMANENTEAANWEZIGHEID_FKP", "STPA", "LCPermanenteAanwezigheid", true);

    // Vrije velden
    auto* vrijPagina = TContractEditors::Pagina(tabs, S("Vrije velden"));
    auto* vrij = new QFormLayout(vrijPagina);
    for (int i = 1; i <= 2; ++i) {
        auto* combo = Named<TQumoParamLookupCombo>(S("LCVRIJPARAM%1").arg(i), this);
        combo->SetParamType(S("LCVP%1").arg(i));
        combo->Bind(FDS, S("LC_VRIJPARAM%1_FKP").arg(i));
        // This caption is a starting text. SetVVCaptions goes over the form's labels when the form
        // shows and can put the school's own name in its place.
        auto* label = Named<QLabel>(S("LBVRIJPARAM%1").arg(i), S("Vrije parameter %1").arg(i), this);
        vrij->addRow(label, combo);
    }
    for (int i = 1; i <= 3; ++i) {
        auto* editor = Named<TQumoDBEdit>(S("EDVRIJVELD%1").arg(i), this);
        editor->Bind(FDS, S("LC_VRIJVELD%1").arg(i));
        auto* label = Named<QLabel>(S("LBVRIJVELD%1").arg(i), S("Vrij veld %1").arg(i), this);
        vrij->addRow(label, editor);
    }
    vrij->addRow(QString(), vernieuw);

    // Begeleiders
    auto* begeleiders = new QGridLayout(TContractEditors::Pagina(tabs, S("Begeleiders")));
    // The helper captures by reference and is called only inside this constructor. The click
    // handler lives longer, so it takes its own copy of the field name.
    const auto persoon = [&](int rijNr, const QString& naam, const QString& tel, const QString& mail,
                             const QString& titel) {
        QToolButton* knop = FVelden.Persoon(begeleiders, rijNr, naam, tel, mail, titel);
        connect(knop, &QToolButton::clicked, this, Guarded([this, naam] { KiesBegeleider(naam); }));
    };
    // Supervisors 1 to 5 take rows 0 to 4, the mentor row 5 and the two school staff members rows
    // 6 and 7. An extra supervisor would shift the rows after it.
    for (int i = 1; i <= 5; ++i)
        persoon(i - 1, S("LC_BEGELEIDER%1").arg(i), S("LC_BEGELEIDERTEL%1").arg(i), S("LC_BEGELEIDERMAIL%1").arg(i),
                S("Begeleider %1").arg(i));
    persoon(5, S("LC_MENTOR"), S("LC_MENTORTEL"), S("LC_MENTORMAIL"), S("Mentor"));
    const auto staff = [&](int rijNr, TQumoClientDataSet* lijstStaff, const char* veld, const char* naam,
                           const char* titel, int bit) {
        // Each look-up hands its own bit to SetFilterPersoneel, which opens that staff list on
        // first use and restricts it to the right role.
        TQumoLookupEdit* look = FVelden.Personeel(veld, naam, lijstStaff, [this, bit] { SetFilterPersoneel(bit); });
        begeleiders->addWidget(new QLabel(S(titel), this), rijNr, 0);
        begeleiders->addWidget(look, rijNr, 1, 1, 3);
    };
    staff(6, FCoordinator, "LC_COORDINATORSCHOOL_FK", "LECoordinator", "Coördinator school", cBitCoordinator);
    staff(7, FBegeleider, "LC_BEGELEIDERSCHOOL_FK", "LEBegeleiderSchool", "Begeleider school", cBitBegeleider);

    // Documenten in kast
    auto* kastPagina = TContractEditors::Pagina(tabs, S("Documenten in kast"));
    auto* kastLayout = new QVBoxLayout(kastPagina);
    // The frame exists from here on but has no contract source yet; DoSetMasterBrowser links it to
    // FDS.
    FKast = new TLLKastDocumentenFrame(kastPagina);
    kastLayout->addWidget(FKast);

    auto* grid = Named<TQumoDBgrid>(S("GRContract"), this);
    grid->SetDataSource(FDS);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(grid, 1);
    layout->addWidget(tabs, 2);
}

TLeerlingContractForm::~TLeerlingContractForm() = default;

// The sources are found before the base class takes the master, because the handlers of FCDS read
// them as soon as contracts are loaded. A chain without institution or school is refused. The
// documents frame is linked last.
void TLeerlingContractForm::DoSetMasterBrowser(TDataSource* master)
{
    if (master != nullptr) {
        FLLIDSource = FindDataSourceInChain(master, S("LL_ID"));
        FISDS = FindDataSourceInChain(master, S("IS_ID"));
        FSCDS = FindDataSourceInChain(master, S("SC_ID"));
        if (FISDS == nullptr || FSCDS == nullptr)
            Qumoutils::RaiseClientError(S("Kon geen instelling vinden om bedrijven te selecteren."));
        // These lists follow the institution. The enrolments are left out because CheckIU sets
        // their pupil and school parameters itself.
        for (TQumoClientDataSet* lijst : {FBedrijven, FProjecten, FLookupProject, FCoordinator, FBegeleider})
            lijst->SetMasterdataSource(FISDS, S("IS_ID"));
    }
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master != nullptr)
        FKast->InitFrame(FDS);
}

// Sets what has to be ready before contracts are edited: the phone setting, the staff period and
// the two code lists that CheckCodes uses. Without an admin session phone formatting stays off.
void TLeerlingContractForm::InitDataModule()
{
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    FDoFormatTel = session != nullptr && session->GetDBParams().DoFormatTel();
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    // The staff lists cover the school year of the working date. Both parameters must be set
    // before SetFilterPersoneel opens the lists for the first time.
    for (TQumoClientDataSet* staff : {FCoordinator, FBegeleider}) {
        staff->ParamByName(S("BeginDatum"))->SetValue(Dbchecks::GetSchooljaarStartFrom(werkdatum));
        staff->ParamByName(S("EindDatum"))->SetValue(Dbchecks::GetSchooljaarEndFrom(werkdatum));
    }
    FNace->Open();
    FRsz->Open();
    // Only a form without a master browser opens its contracts here.
    if (!FCDS->Active() && MasterBrowserSource() == nullptr)
        FCDS->Open();
}

void TLeerlingContractForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    RunUserAction([this] { SetVVCaptions(); });
}

// Runs after each opening of the contracts, so the labels, display formats and change handlers are
// set on the fields of the dataset as it is then.
void TLeerlingContractForm::BindFields(TDataSet& dataSet)
{
    // The lists a contract shows its names from, unfiltered.
    if (!FBedrijven->Active())
        FBedrijven->Open();
    FBedrijven->SetFiltered(false);
    if (!FProjecten->Active())
        FProjecten->Open();
    if (!FLookupProject->Active())
        FLookupProject->Open();
    dataSet.SetDisplayLabels({{"LC_SOORTCONTRACT_FKP", "Soort contract"},
                              {"LC_BEDRIJF_FK", "Bedrijf"},
                              {"LC_PROJECT_FK", "Project"},
                              {"LC_VAN", "Van"},
                              {"LC_TOT", "Tot"},
                              {"LC_BEOORDELING", "Beoordeling"},
                              {"LC_PERCENTAGE", "Percentage"},
                              {"LC_PARITAIRCOMITEE", "Paritair comité"},
                              {"LC_NACE_FKP", "NACE code"},
                              {"LC_RSZKENGETAL_FKP", "RSZ kengetal"},
                              {"LC_AANTALHALVEDAGEN", "Aantal halve dagen"},
                              {"LC_GEZONDHEIDSTOEZICHT_FKP", "Gezondheidstoezicht"},
                              {"LC_SOORTSTAGE_FKP", "Soort stage"},
                              {"LC_VOORTIJDIGEINDE", "Voortijdig einde"},
                              {"LC_PERMANENTEAANWEZIGHEID_FKP", "Permanente aanwezigheid begeleider"},
                              {"LC_AANMELDENPLAATS", "Aanmelden plaats"},
                              {"LC_AANMELDENBIJ", "Aanmelden bij"},
                              {"LC_AANMELDENTIJD", "Aanmelden tijd"},
                              {"LC_BEDRIJF", "Bedrijf"},
                              {"LC_PROJECT", "Project"}});
    dataSet.ShowOnlyFields({{"LC_VAN", "Van"}, {"LC_TOT", "Tot"}, {"LC_BEDRIJF", "Bedrijf"}, {"LC_PROJECT", "Project"}});
    for (const char* veld : {"LC_VAN", "LC_TOT", "LC_VOORTIJDIGEINDE"})
        dataSet.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
    dataSet.FieldByName(S("LC_PERCENTAGE"))->SetDisplayFormat(S("0.00"));
    dataSet.FieldByName(S("LC_BEDRIJF_FK"))->OnChange = [this](TField&) { BedrijfGewijzigd(); };
    // While dates are typed, one of them is often still missing or wrong, so the enrolment is
    // sought without raising. AfterEdit and BeforePost do the strict check.
    for (const char* veld : {"LC_VAN", "LC_TOT"})
        dataSet.FieldByName(S(veld))->OnChange = [this](TField&) {
            CheckIU(false);
            RefilterProject();
        };
    for (const QString& veld : Contractregels::TelefoonVelden())
        dataSet.FieldByName(veld)->OnChange = [this](TField& field) { TelefoonFormaat(field); };
}

// Shared by opening and scrolling. The staff filters are dropped so that both staff members of the
// newly shown contract can be found, whatever role was last picked from.
void TLeerlingContractForm::ContractGetoond()
{
    SetFilterPersoneel(0);
    RefilterProject();
    FKast->Vernieuw();
}

// Starts from the listed enrolment. CheckIU replaces it once the dates point to another one.
// Virtual, so that the staff member's form can add to it.
void TLeerlingContractForm::NieuwContract(TDataSet& dataSet)
{
    dataSet.FieldByName(S("LC_INUIT_FK"))->SetValue(FCDS->ParamByName(S("IU_ID"))->Value());
    Contractregels::ZetStandaarden(dataSet, GetConnection(), false);
}

void TLeerlingContractForm::ActieveBedrijven(bool aan)
{
    Contractregels::ActieveBedrijven(*FBedrijven, aan);
}

// Refilters the projects and then takes over codes from the company. FBezig makes a change of the
// company field during that copying return at once, and the scoped value restores the flag even
// when an exception is thrown. An emptied company lifts the project filter and copies nothing.
void TLeerlingContractForm::BedrijfGewijzigd()
{
    if (FBezig)
        return;
    TField* bedrijf = FCDS->FieldByName(S("LC_BEDRIJF_FK"));
    if (bedrijf->IsNull()) {
        FProjecten->SetFiltered(false);
        return;
    }
    RefilterProject();
    const QScopedValueRollback<bool> bezig(FBezig, true);
    Contractregels::NeemBedrijfCodesOver(*FCDS, *FBedrijven, bedrijf->AsLargeInt());
}

// Keeps projects that overlap the contract's period and belong to its company or to none. From
// 01/09/2023 to 30/06/2024 with company 12, a project ending 31/08/2023 drops out, as does one of
// company 15; one without dates or company stays. An empty date leaves out its condition. The
// company condition is added in every case, with 0 when no company is chosen.
QString TLeerlingContractForm::ProjectFilter() const
{
    QStringList delen;
    if (FCDS->Active()) {
        const QDate van = FCDS->FieldByName(S("LC_VAN"))->AsDate();
        const QDate tot = FCDS->FieldByName(S("LC_TOT"))->AsDate();
        if (van.isValid())
            delen << Sysutils::Format(S("(PJ_Tot is null or '%s' <= PJ_Tot)"), {DatumTekst(van)});
        if (tot.isValid())
            delen << Sysutils::Format(S("(PJ_Van is null or PJ_van <= '%s')"), {DatumTekst(tot)});
    }
    const int bedrijf = FCDS->Active() && !FCDS->FieldByName(S("LC_BEDRIJF_FK"))->IsNull()
                            ? FCDS->FieldByName(S("LC_BEDRIJF_FK"))->AsInteger()
                            : 0;
    delen << Sysutils::Format(S("(PJ_Bedrijf_FK is null or PJ_Bedrijf_FK = %d)"), {bedrijf});
    return delen.join(S(" and "));
}

void TLeerlingContractForm::RefilterProject()
{
    // OnChange can fire before the lists are open, for which there is nothing to filter yet.
    if (!FProjecten->Active() || !FCDS->Active())
        return;
    FProjecten->SetFilter(ProjectFilter());
    FProjecten->SetFiltered(true);
}

// Finds the enrolment that holds the contract's start date or, failing that, its end date. With an
// enrolment from 01/09/2023 to 30/06/2024, a contract from 15/08/2023 to 31/01/2024 misses on its
// start and matches on its end. Without a pupil or school source, or with closed contracts, it
// returns without checking, even when raise is true.
void TLeerlingContractForm::CheckIU(bool raise)
{
    if (FLLIDSource == nullptr || FSCDS == nullptr || !FCDS->Active())
        return;
    FInschrijvingen->SetFiltered(false);
    const QVariant leerling = FLLIDSource->DataSet()->FieldByName(S("LL_ID"))->Value();
    const QVariant school = FSCDS->DataSet()->FieldByName(S("SC_ID"))->Value();
    // The enrolments are fetched again only when the pupil or school differs from the last call,
    // which matters because this runs on each date change.
    if (!FInschrijvingen->Active() || FInschrijvingen->ParamByName(S("LL_ID"))->Value() != leerling
        || FInschrijvingen->ParamByName(S("SC_ID"))->Value() != school) {
        FInschrijvingen->Close();
        FInschrijvingen->ParamByName(S("SC_ID"))->SetValue(school);
        FInschrijvingen->ParamByName(S("LL_ID"))->SetValue(leerling);
        FInschrijvingen->Open();
    }
    // A hit leaves the filter on, with a matching enrolment as current record. The IU_ID has to be
    // read before the filter is removed further down.
    const auto zoek = [this](const QDate& datum) {
        FInschrijvingen->SetFilter(
            Sysutils::Format(S("(IU_DATUMINSCHRIJVING <= '%s') and ('%s' <= IU_DATUMUITSCHRIJVING)"),
                             {DatumTekst(datum), DatumTekst(datum)}));
        FInschrijvingen->SetFiltered(true);
        return !FInschrijvingen->IsEmpty();
    };
    const QDate van = FCDS->FieldByName(S("LC_VAN"))->AsDate();
    const QDate tot = FCDS->FieldByName(S("LC_TOT"))->AsDate();
    bool gevonden = van.isValid() && zoek(van);
    if (!gevonden && tot.isValid())
        gevonden = zoek(tot);
    // The contract may only be written while it is being edited or inserted. In other states the
    // call is just a check.
    if (gevonden && (FCDS->State() == dsEdit || FCDS->State() == dsInsert))
        FCDS->FieldByName(S("LC_INUIT_FK"))->SetValue(FInschrijvingen->FieldByName(S("IU_ID"))->Value());
    FInschrijvingen->SetFiltered(false);
    if (!gevonden && raise)
        Qumoutils::RaiseClientError(S("Geen inschrijvingsperiode gevonden die overlapt met stage periode !"));
}

// Relies on FNace and FRsz, which InitDataModule opens.
void TLeerlingContractForm::CheckCodes()
{
    Contractregels::CheckCodes(*FCDS, *FNace, *FRsz);
}

void TLeerlingContractForm::LijstClick()
{
    Contractregels::KiesParitairComite(DMQumo(), *FCDS);
}

void TLeerlingContractForm::KopieerenClick()
{
    Contractregels::KopieerUurroosterMetDialoog(this, *FCDS,
                                                [this](QWidget* dialog) { Leerling::Utils::CentreOn(dialog, this); });
}

// Dagen is a bit set: copying Monday to Tuesday and Wednesday is dag 1 with dagen 12, that is (1
// << 2) + (1 << 3).
void TLeerlingContractForm::KopieerUurrooster(int dag, quint8 dagen)
{
    Contractregels::KopieerUurrooster(*FCDS, dag, dagen);
}

void TLeerlingContractForm::KiesBegeleider(const QString& veld)
{
    Contractregels::KiesBegeleider(this, *FCDS, *FBedrijven, veld);
}

// Bit 0 lifts the filter from both lists without opening them. Another value opens the matching
// list if needed and filters only that one, so the other keeps its state until the next call with
// 0. Values other than the coordinator bit select the supervisor list.
void TLeerlingContractForm::SetFilterPersoneel(int bit)
{
    FFilterPersoneel = bit;
    TQumoClientDataSet* lijst = bit == cBitCoordinator ? FCoordinator : FBegeleider;
    if (bit == 0) {
        FCoordinator->SetFiltered(false);
        FBegeleider->SetFiltered(false);
        return;
    }
    if (!lijst->Active())
        lijst->Open();
    lijst->SetFilter(Contractregels::PersoneelFilter(bit));
    lijst->SetFiltered(true);
}

// Hangs on the OnChange of the phone fields, so a write to the field from here fires it again.
// That is why fFormatting is a member and outlasts a single call.
void TLeerlingContractForm::TelefoonFormaat(TField& field)
{
    Contractregels::FormatteerTelefoon(field, FDoFormatTel, fFormatting);
}

void TLeerlingContractForm::VernieuwBenamingen()
{
    // The cache must be refreshed before the captions are set, or the labels would get the names
    // already held.
    FCaptions->RefreshCache();
    SetVVCaptions();
    Contractregels::VernieuwVrijeParams(GetConnection());
}

void TLeerlingContractForm::SetVVCaptions()
{
    // The search for labels goes through all levels below the form, so labels on tabs that are not
    // in view are included.
    Vrijveldcaptions::PasLabelNamenToe(*FCaptions, findChildren<QLabel*>());
}

// --- the staff member's own view ----------------------------------------------------------------------

TLeerlingMijnContractForm::TLeerlingMijnContractForm(QWidget* parent)
    : TLeerlingContractForm(parent)
{
    // The base constructor has already set its own captions and rights key; these calls replace
    // them, giving this view separate rights. The base form's new-record handler reaches the
    // override of NieuwContract here, since it runs after construction.
    SetCaption(S("Mijn contracten"));
    SetTabCaption(S("Mijn Contract"));
    SetRightsKey(S("TLeerlingMijnContractForm"));
    OnCanEdit = [this](TQumoDBForm&) { return IsEigenContract(); };
    OnCanDelete = [this](TQumoDBForm&) { return IsEigenContract(); };
}

// Takes the staff member from the master chain each time the form shows. Without an active source
// the values given through SetPSID and SetDVFlags stay in force.
void TLeerlingMijnContractForm::showEvent(QShowEvent* event)
{
    TLeerlingContractForm::showEvent(event);
    TDataSource* staff = FindDataSourceInChain(MasterBrowserSource(), S("PS_ID"));
    if (staff != nullptr && staff->DataSet() != nullptr && staff->DataSet()->Active()) {
        FPSID = staff->DataSet()->FieldByName(S("PS_ID"))->AsInteger();
        // A master without this field leaves the flags as they were, at first -1 for unknown.
        if (TField* flags = staff->DataSet()->FindField(S("DV_FLAGS")))
            FDVFlags = flags->AsInteger();
    }
    // Comes last, as the edit and delete rights depend on the FPSID just read.
    UpdateRecordActions();
}

// Either role is enough: for staff member 7 a contract with supervisor 7 and coordinator 9 is his
// own. An unknown staff member owns nothing, which also prevents an empty key read as 0 from
// matching.
bool TLeerlingMijnContractForm::IsEigenContract() const
{
    if (FPSID <= 0 || !FCDS->Active() || FCDS->IsEmpty())
        return false;
    return FCDS->FieldByName(S("LC_BEGELEIDERSCHOOL_FK"))->AsInteger() == FPSID
           || FCDS->FieldByName(S("LC_COORDINATORSCHOOL_FK"))->AsInteger() == FPSID;
}

void TLeerlingMijnContractForm::NieuwContract(TDataSet& dataSet)
{
    TLeerlingContractForm::NieuwContract(dataSet);
    // The negative test is essential: -1 has all bits set, so unknown flags would otherwise fill
    // in both roles.
    if (FPSID <= 0 || FDVFlags < 0)
        return;
    // Bit 28 marks a supervisor and bit 27 a coordinator, the numbers the staff filters use too.
    // Someone with both bits is put in both fields. This follows the base call so that its
    // defaults cannot overwrite the choice.
    if ((FDVFlags & (1 << 28)) != 0)
        dataSet.FieldByName(S("LC_BEGELEIDERSCHOOL_FK"))->SetAsInteger(FPSID);
    if ((FDVFlags & (1 << 27)) != 0)
        dataSet.FieldByName(S("LC_COORDINATORSCHOOL_FK"))->SetAsInteger(FPSID);
}
