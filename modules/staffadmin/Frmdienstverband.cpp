/*
 * Edits the employment periods of one staff member: a list of rows on top, tab pages with the
 * bound editors of the current row below. The constructor builds the widgets and dataset events,
 * InitDataModule decides which parts show and opens the rows for the person in parameter PS_ID,
 * and the first show fills in the configurable captions. Moving to another row or changing the
 * dataset state runs UpdateActions, which works out the edit permission that editing, deleting and
 * the sync button depend on. The settings frame at the end chooses where evaluators and feedback
 * givers are looked up and hands that choice to the form's setters, which switch and reload the
 * two lookup lists.
 */
#include "Frmdienstverband.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Iscolor.h"
#include "Pstabs.h"
#include "Schermdelen.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Dockform.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

namespace {

constexpr auto cDienstVerbandProvider = "DSPDienstVerband";
constexpr auto cInstellingProvider = "DSPSelectInstellingSchool";
constexpr auto cAmbtProvider = "DSPSelectAmbt";
constexpr auto cStandplaatsProvider = "DSPSelectVPPerIS";
constexpr auto cCountProvider = "DSPCountOPdrachten";
constexpr auto cDidditProvider = "DSPDidditActions";
constexpr auto cSelectISProvider = "DSPSelectIS";
// The evaluator and feedback giver lists each have two providers. The datasets start on the IS
// one, and SetEvaluatorFrom and SetFeedbackgeverFrom swap the provider name at run time while the
// dataset object, and so the lookups bound to it, stay the same.
constexpr auto cEvaluatorenIS = "DSPSelectEvaluatorenIS";
constexpr auto cEvaluatorenIM = "DSPSelectEvaluatorenIM";
constexpr auto cFeedbackgeversIS = "DSPSelectFeedbackgeversIS";
constexpr auto cFeedbackgeversIM = "DSPSelectFeedbackgeversIM";
constexpr auto cFunctiesForm = "TDienstverbandFunctiesForm";
constexpr auto cSettingsSection = "Settings";
constexpr int cDidditSourceType = 8;
// Longest text SetDescription copies into the employment row. It is shorter than the 120
// characters of PS_DESCRIPTION, so a long description is cut a second time on its way into the
// row.
constexpr int cDescriptionLength = 107;

// Turns a widget name built at run time into bytes for the const char* parameters of TFieldRows.
// The pointer from constData() is good only while the returned QByteArray lives, so it must be
// used within the same full expression, as the loops in the constructor do.
QByteArray Name(const QString& text)
{
    return text.toLatin1();
}

// The look-up lists of evaluators and feedback givers: PS_DESCRIPTION is
// code, name and first name.
void AddDescription(TQumoClientDataSet* list)
{
    list->AddCalcField(S("PS_DESCRIPTION"), TFieldType::ftString, 120);
    list->OnCalcFields = [](TDataSet& dataSet) {
        const QString text = dataSet.FieldByName(S("PS_CODE"))->AsString() + S(" ")
                             + dataSet.FieldByName(S("PS_NAAM"))->AsString() + S(" ")
                             + dataSet.FieldByName(S("PS_VOORNAAM"))->AsString();
        // The joined text is cut to the 120 characters the calculated field was declared with
        // above; the two numbers must change together.
        dataSet.FieldByName(S("PS_DESCRIPTION"))->SetAsString(text.left(120));
    };
    list->SetReadOnly(true);
}

} // namespace

TDienstVerbandForm::TDienstVerbandForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Steekkaart Dienstverband"));
    SetTabCaption(S("Dienstverband"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPersoneelOverzichtForm"));
    // TabRows yields the dataset and its data source as a pair. Nearly all editors below bind to
    // FSource, so it has to exist before any page is built.
    std::tie(FDienstVerband, FSource) =
        Pstabs::TabRows(*this, S(cDienstVerbandProvider), S("CDSDienstVerband"), "DV_");
    SetRecordDescriptionEvent(FDienstVerband, [this](TDataSet& dataSet) { return DienstVerbandDescription(dataSet); });
    FInstellingen = CreateClientDataSet(S(cInstellingProvider), S("CDSSelectInstellingSchool"));
    FAmbten = CreateClientDataSet(S(cAmbtProvider), S("CDSSelectAmbt"));
    FStandplaatsen = CreateClientDataSet(S(cStandplaatsProvider), S("CDSSelectVPPerIS"));
    FEvaluators = CreateClientDataSet(S(cEvaluatorenIS), S("CDSSelectEvaluator"));
    FFeedbackgevers = CreateClientDataSet(S(cFeedbackgeversIS), S("CDSSelectFeedbackgever"));
    FCountOpdrachten = CreateClientDataSet(S(cCountProvider), S("CDSCountOpdrachten"));
    FDiddit = CreateClientDataSet(S(cDidditProvider), S("CDSDidditActions"));
    FDiddit->SetIDField(S("SQA_ID"));
    // FDiddit is left out of this loop because ADidditExecute appends rows to it. The evaluator
    // and feedback lists become read-only in AddDescription.
    for (TQumoClientDataSet* list : {FInstellingen, FAmbten, FStandplaatsen, FCountOpdrachten})
        list->SetReadOnly(true);
    AddDescription(FEvaluators);
    AddDescription(FFeedbackgevers);
    FVeldCaptions = Pstabs::ParamList(*this, S("DVVVC"));
    // One caption list serves two pages: ApplyVlagCaptions uses it with offset 0 for the free
    // flags and ApplyFunctieCaptions with offset 10 for the functions.
    FVlagCaptions = Pstabs::ParamList(*this, S("DVFVC"));

    // Labels, visibility, formats and change handlers belong to the fields, so they are set when
    // the dataset has opened and its fields can be found by name. The labels also feed the message
    // in BeforePost.
    FDienstVerband->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DV_VAN", "Van"},
                                  {"DV_TOT", "Tot"},
                                  {"IS_NAAMGEBRUIKER", "Instelling"},
                                  {"DV_SCHOOL", "School"},
                                  {"DV_SCHOOL_FK", "School"},
                                  {"DV_ACTIEF", "Actief"},
                                  {"DV_REDENONSTLAG", "Reden ontslag"},
                                  {"DV_HOOFDINSTELLING", "Hoofdinstelling"},
                                  {"DV_DATUMVASTEBENOEMING", "Eerste vaste benoeming"},
                                  {"DV_HOOFDAMBT_FK", "Hoofdambt"},
                                  {"DV_HOOFDFUNCTIE_FKP", "Hoofdfunctie"},
                                  {"DV_STANDPLAATS_FK", "Standplaats"},
                                  {"DV_ONTSLAGCODE_FKP", "Zerozu Ontslagcode"},
                                  {"DV_EVALUATOR1_FK", "Evaluator 1"},
                                  {"DV_EVALUATOR2_FK", "Evaluator 2"},
                                  {"DV_FEEDBACKGEVER_FK", "Feedbackgever+"},
                                  {"DV_VRIJEPARAMETER1_FKP", "Vrije parameter 1"},
                                  {"DV_VRIJEPARAMETER2_FKP", "Vrije parameter 2"},
                                  {"DV_NOO365GROUPSYNC", "Geen O365 groep sync"}});
        // Starts from the full field list and takes out the eight columns to show. A field the
        // server adds later is therefore hidden in the list until it is named here and in the
        // grid's column order below.
        QStringList hidden;
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            hidden << dataSet.Fields(i)->FieldName();
        for (const char* shown : {"DV_VAN", "DV_TOT", "IS_NAAMGEBRUIKER", "DV_SCHOOL", "DV_ACTIEF", "DV_REDENONSTLAG",
                                  "DV_HOOFDINSTELLING", "DV_DATUMVASTEBENOEMING"})
            hidden.removeAll(S(shown));
        for (const QString& name : std::as_const(hidden))
            dataSet.FieldByName(name)->SetVisible(false);
        for (const char* name : {"DV_VAN", "DV_TOT", "DV_DATUMVASTEBENOEMING"})
            dataSet.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
        AttachFields(dataSet);
    };
    // A new row belongs to the person whose rows are open, taken from the PS_ID parameter and not
    // from the master browser. It starts active and not as main institution; "+" and "-" are the
    // stored forms of yes and no.
    FDienstVerband->AfterInsert = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("DV_PERSONEEL_FK"))->SetValue(FDienstVerband->ParamByName(S("PS_ID"))->Value());
        // DV_FLAGS packs the check boxes of several pages, one bit each: 0 for the evaluator, 1 to
        // 10 for the free flags, 11 to 26 for the functions, 27 and 28 for the pupil placements,
        // 29 for the feedback giver and 30 for the office group sync. A new box needs another free
        // bit; DV_FLAGS2 uses bits 0 and 1.
        dataSet.FieldByName(S("DV_FLAGS"))->SetAsInteger(0);
        dataSet.FieldByName(S("DV_FLAGS2"))->SetAsInteger(0);
        dataSet.FieldByName(S("DV_HOOFDINSTELLING"))->SetAsString(S("-"));
        dataSet.FieldByName(S("DV_ACTIEF"))->SetAsString(S("+"));
    };
    FDienstVerband->BeforePost = [](TDataSet& dataSet) {
        // The school is tested before the start date, so with both empty the school is reported
        // first. The message takes the display label set in AfterOpen: an empty DV_VAN gives "Veld
        // Van is verplicht."
        for (const char* name : {"DV_SCHOOL_FK", "DV_VAN"})
            if (dataSet.FieldByName(S(name))->IsNull())
                Qumoutils::RaiseClientError(S("Veld %1 is verplicht.").arg(dataSet.FieldByName(S(name))->DisplayLabel()));
    };
    // Editing and deleting share one answer, the permission last worked out by UpdatePermission
    // for the current row.
    OnCanEdit = [this](TQumoDBForm&) { return MayEditRow(); };
    OnCanDelete = [this](TQumoDBForm&) { return MayEditRow(); };

    AddFormLink(S("Functies"), S("Functies"), S(cFunctiesForm));
    AddFormLink(S("Memo"), S("Memo"), S("TDienstverbandMemoForm"));
    AddFormLink(S("Taken"), S("Taken"), S("TDienstverbandTakenForm"));

    auto* tools = CreateRecordToolBar(S("TBDienstVerband"));
    // Kept because InitDataModule adds the link buttons to this toolbar later, once it is known
    // which links are offered.
    FTools = tools;
    auto* grid = Schermdelen::Grid(this, "GRDienstVerband", FSource);
    // The list is for choosing a row only; values are changed in the editors on the pages below
    // it.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The list's own column order, whatever the order of the fields.
    connect(grid->model(), &QAbstractItemModel::modelReset, grid, [grid] {
        grid->SetColumnOrder({S("DV_VAN"), S("DV_TOT"), S("IS_NAAMGEBRUIKER"), S("DV_SCHOOL"), S("DV_ACTIEF"),
                              S("DV_REDENONSTLAG"), S("DV_HOOFDINSTELLING"), S("DV_DATUMVASTEBENOEMING")});
    });

    auto* pages = Named<QTabWidget>(S("PCDienstVerband"), this);
    auto* details = Named<QWidget>(S("TSDetails"), pages);
    Pstabs::TFieldRows rows(details, FSource);
    rows.Date("DV_VAN", "EDVan");
    rows.Date("DV_TOT", "EDTot");
    rows.Date("DV_DATUMVASTEBENOEMING", "EDVasteBenoeming");
    auto* school = Schermdelen::Keuze(details, "LUSchool", FInstellingen, "SC_ID", "SC_INSTELLINGSNUMMER");
    school->Bind(FSource, S("DV_SCHOOL_FK"));
    rows.Add("DV_SCHOOL_FK", school);
    auto* ambt = Schermdelen::Keuze(details, "LUHoofdambt", FAmbten, "AM_ID", "AM_OMSCHRIJVING");
    ambt->Bind(FSource, S("DV_HOOFDAMBT_FK"));
    rows.Add("DV_HOOFDAMBT_FK", ambt);
    rows.Check("DV_HOOFDINSTELLING", "CBHoofdinstelling", S("Hoofd&instelling"));
    rows.Check("DV_ACTIEF", "CBActief", S("A&ctief"));
    rows.Param("DV_HOOFDFUNCTIE_FKP", "LUHoofdfunctie", "DVHF");
    auto* standplaats = Schermdelen::Keuze(details, "LUStandplaats", FStandplaatsen, "VP_ID", "VP_NAAM");
    standplaats->Bind(FSource, S("DV_STANDPLAATS_FK"));
    rows.Add("DV_STANDPLAATS_FK", standplaats);
    rows.Param("DV_ONTSLAGCODE_FKP", "LUOntslagcode", "ONTS");
    rows.Edit("DV_REDENONSTLAG", "EDRedenOntslag");
    rows.Flag("DV_FLAGS2", "CBPublicatieBeeldmateriaal", 0, S("Toestemming publicatie beeldmateriaal"));
    pages->addTab(details, S("Details"));

    auto* evaluaties = Named<QWidget>(S("TSEvaluaties"), pages);
    auto* evalLayout = new QVBoxLayout(evaluaties);
    auto* stages = new QGroupBox(S("Leerlingstages"), evaluaties);
    Pstabs::TFieldRows stageRows(stages, FSource);
    stageRows.Flag("DV_FLAGS", "CBStageCoordinator", 27, S("Stage coordinator"));
    stageRows.Flag("DV_FLAGS", "CBStageBegeleider", 28, S("Stage begeleider"));
    auto* evals = new QGroupBox(S("Evaluaties"), evaluaties);
    Pstabs::TFieldRows evalRows(evals, FSource);
    evalRows.Flag("DV_FLAGS", "CBIsEvaluator", 0, S("&Is evaluator"));
    // The table drives the three lookups in display order. The feedback row also puts its check
    // box just before its lookup, so that box ends up between the second evaluator and the
    // feedback giver.
    const struct
    {
        const char* Field;
        const char* Name;
        bool Feedback;
    } people[] = {{"DV_EVALUATOR1_FK", "LUEvaluator1", false},
                  {"DV_EVALUATOR2_FK", "LUEvaluator2", false},
                  {"DV_FEEDBACKGEVER_FK", "LUFeedbackgever", true}};
    for (const auto& person : people) {
        if (person.Feedback)
            evalRows.Flag("DV_FLAGS", "CBIsFeedbackgever", 29, S("&Is feedbackgever+"));
        auto* lookup = Named<TQumoLookupEdit>(S(person.Name), evals);
        lookup->SetLookupDataSet(person.Feedback ? FFeedbackgevers : FEvaluators, S("PS_ID"), S("PS_DESCRIPTION"));
        lookup->Bind(FSource, S(person.Field));
        // The handler outlives this loop and the local table, so it captures a copy of the flag
        // and no reference to the table row.
        const bool feedback = person.Feedback;
        // The list is reloaded each time the button goes down. Both the work date and the current
        // row's institution may have changed since the last time, and moving to another row does
        // not reload these lists by itself.
        connect(lookup->Button(), &QToolButton::pressed, this, Guarded([this, feedback] {
                    if (feedback)
                        RefreshFeedbackgevers();
                    else
                        RefreshEvaluators();
                }));
        evalRows.Add(person.Field, lookup);
    }
    evalLayout->addWidget(stages);
    evalLayout->addWidget(evals);
    evalLayout->addStretch();
    pages->addTab(evaluaties, S("Evaluaties / Leerlingstages"));

    FFunctiesPage = Named<QWidget>(S("TSFuncties"), pages);
    Pstabs::TFieldRows functies(FFunctiesPage, FSource);
    // Function i uses bit 10 + i: CBFunctie1 is bit 11 and CBFunctie16 is bit 26, right above the
    // ten free flags.
    for (int i = 1; i <= 16; ++i)
        functies.Flag("DV_FLAGS", Name(S("CBFunctie%1").arg(i)).constData(), 10 + i, S("Functie %1").arg(i));
    auto* functiesOphalen = Named<QPushButton>(S("BFunctiesOphalen"), S("Functies ophalen"), FFunctiesPage);
    connect(functiesOphalen, &QPushButton::clicked, this, Guarded([this] {
                FVlagCaptions->RefreshCache();
                ApplyFunctieCaptions();
            }));
    functies.Layout()->addRow(functiesOphalen);
    // The functions page is not shown; its boxes keep their bits.
    FFunctiesPage->setVisible(false);

    FVeldenPage = Named<QWidget>(S("TSVrijeVelden"), pages);
    auto* velden = new QFormLayout(FVeldenPage);
    // The numbered label texts here are only a start; ApplyVeldCaptions puts in the configured
    // captions on first show and after a refresh. The field bound to each editor follows from the
    // same number, so editor 3 edits DV_VRIJVELD3.
    for (int i = 1; i <= 5; ++i) {
        auto* label = Named<QLabel>(S("LVRIJVELD%1").arg(i), S("Vrij veld %1").arg(i), FVeldenPage);
        auto* editor = Named<TQumoDBEdit>(S("EDVrijveld%1").arg(i), FVeldenPage);
        editor->Bind(FSource, S("DV_VRIJVELD%1").arg(i));
        velden->addRow(label, editor);
    }
    for (int i = 1; i <= 2; ++i) {
        auto* label =
            Named<QLabel>(S("LVRIJEPARAMETER%1").arg(i), S("Vrije parameter %1").arg(i), FVeldenPage);
        auto* editor = Named<TQumoParamLookupCombo>(S("LUVrijeParameter%1").arg(i), FVeldenPage);
        // Each combo reads its own parameter type, DVVP1 or DVVP2. RefreshCaptions names the same
        // two types, so a third free parameter has to be added there as well.
        editor->SetParamType(S("DVVP%1").arg(i));
        editor->Bind(FSource, S("DV_VRIJEPARAMETER%1_FKP").arg(i));
        velden->addRow(label, editor);
    }
    FVlaggenPage = Named<QWidget>(S("TSVrijeVlaggen"), pages);
    Pstabs::TFieldRows vlaggen(FVlaggenPage, FSource);
    // Here the flag number is the bit itself, 1 to 10. Bit 0 is skipped since it marks the
    // evaluator on another page.
    for (int bit = 1; bit <= 10; ++bit)
        vlaggen.Flag("DV_FLAGS", Name(S("CBVlag%1").arg(bit)).constData(), bit, S("Vlag %1").arg(bit));
    const struct
    {
        QWidget* Page;
        const char* Name;
        const char* Caption;
    } refreshers[] = {{FVeldenPage, "BRefreshVelden", "Benamingen vrije velden ophalen"},
                      {FVlaggenPage, "BRefreshVlaggen", "Benamingen vrije vlaggen ophalen"}};
    for (const auto& refresher : refreshers) {
        auto* button = Named<QPushButton>(S(refresher.Name), S(refresher.Caption), refresher.Page);
        button->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(abmRefreshCaption))));
        connect(button, &QPushButton::clicked, this, Guarded([this] { RefreshCaptions(); }));
        // The cast is unchecked, so both pages must already have a form layout: the fields page
        // gets one explicitly, the flags page through its TFieldRows.
        static_cast<QFormLayout*>(refresher.Page->layout())->addRow(button);
    }
    pages->addTab(FVeldenPage, S("Vrije velden"));
    pages->addTab(FVlaggenPage, S("Vrije vlaggen"));

    auto* sync = Named<QWidget>(S("TSSynchronisaties"), pages);
    Pstabs::TFieldRows syncRows(sync, FSource);
    // This box is stored as a refusal: a set bit keeps the person out of the groups. The box below
    // it has the opposite sense, where a set bit asks for the sync. The returned widget is kept so
    // that InitDataModule can hide it.
    FOffice365 = syncRows.Flag("DV_FLAGS", "CBGeenO365", 30,
                               S("Personeelslid voor deze instelling niet synchroniseren met de office 365 groepen"));
    syncRows.Flag("DV_FLAGS2", "CBQuickstage", 1, S("Personeelslid voor deze instelling synchroniseren met Quickstage"));
    FADiddit = Named<QAction>(S("ADiddit"), S("Naar Diddit sturen"), this);
    connect(FADiddit, &QAction::triggered, this, Guarded([this] { ADidditExecute(); }));
    auto* didditButton = Named<QToolButton>(S("BDiddit"), sync);
    didditButton->setDefaultAction(FADiddit);
    syncRows.Layout()->addRow(didditButton);
    pages->addTab(sync, S("Synchronisaties"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(grid, 1);
    layout->addWidget(pages, 2);
    AddReportDef(S("Alle dienstverbanden"), S("psdv.arf"));
    AddReportDef(S("Huidige dienstverbanden"), S("pshdv.arf"));
    FSource->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    // A null field means the record as a whole changed, for example after moving to another row.
    // Edits of a single field are passed over here; a changed school updates the permission
    // through its own OnChange handler.
    FSource->OnDataChange = [this](TDataSource&, TField* field) {
        if (!field)
            UpdateActions();
    };
    resize(900, 780);
}

TSettingsFrameClass TDienstVerbandForm::SettingsFrameClass() const
{
    // Returns a factory, not a frame: each call makes a new frame owned by the parent widget it is
    // given.
    return TSettingsFrameClass(std::function<TFormSettingsFrame*(QWidget*)>(
        [](QWidget* parent) -> TFormSettingsFrame* { return new TDienstverbandSettingsFrame(parent); }));
}

void TDienstVerbandForm::InitDataModule()
{
    // The functions screen belongs to another module: its link is there
    // only when that module registered it.
    if (TQumoFormLink* link = FindFormLink(S("Functies")))
        link->Available = FormManager().FindFormDef(S(cFunctiesForm)) != nullptr;
    // Without an admin data module the cast gives null, and both sync controls are hidden.
    auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    FOffice365->setVisible(dm && dm->AdminDBParams().DoOfficeSync());
    FADiddit->setVisible(dm && dm->AdminDBParams().DoDidditSync());
    const bool vendal = Pstabs::IsVendal(*this);
    // The caption and the availability of the links must be settled before the toolbar is filled
    // below, since each action copies its caption once and only offered links get one.
    if (TQumoFormLink* memo = FindFormLink(S("Memo")); memo && vendal)
        memo->Caption = S("Medisch onderzoek");
    if (TQumoFormLink* taken = FindFormLink(S("Taken")))
        taken->Available = vendal;
    // The links, once the data module said which are there.
    if (!FLinksShown) {
        FLinksShown = true;
        FTools->addSeparator();
        for (const TQumoFormLink* link : OfferedFormLinks()) {
            QAction* action = FTools->addAction(link->Caption);
            action->setObjectName(S("ALink_") + link->Name);
            // The link's name is captured by value, so the handler looks the link up again when
            // clicked and holds no pointer to it. The click does nothing when there is no current
            // row for the linked screen to show.
            connect(action, &QAction::triggered, this, Guarded([this, name = link->Name] {
                        if (FDienstVerband->Active() && !FDienstVerband->IsEmpty())
                            if (TQumoForm* form = OpenFormLink(name))
                                Mgrdock::ShowQumoForm(*form);
                    }));
        }
    }
    FInstellingen->Open();
    FAmbten->Open();
    // Without a person in PS_ID there is nothing to list, so the rows stay closed. Rows that are
    // already open are not opened again.
    if (!FDienstVerband->Active() && !FDienstVerband->ParamByName(S("PS_ID"))->IsNull())
        FDienstVerband->Open();
}

void TDienstVerbandForm::DoSetMasterBrowser(TDataSource* master)
{
    // Remembered for DienstVerbandDescription, which takes the person's name from it. It is set
    // before the base class starts working with the new master.
    FMaster = FindDataSourceWithField(master, S("PS_NAAM"));
    TQumoDBForm::DoSetMasterBrowser(master);
}

void TDienstVerbandForm::AttachFields(TDataSet& dataSet)
{
    // The order matters: the chosen school is looked up, its institution is written into the row,
    // the workplaces of that institution are loaded, and only then is the permission worked out,
    // because UpdatePermission reads the institution just written. An empty or unknown school
    // leaves DV_INSTELLING_FK unchanged.
    dataSet.FieldByName(S("DV_SCHOOL_FK"))->OnChange = [this](TField& field) {
        if (!field.IsNull() && FInstellingen->Locate(S("SC_ID"), field.AsInteger())) {
            FDienstVerband->FieldByName(S("DV_INSTELLING_FK"))
                ->SetAsInteger(FInstellingen->FieldByName(S("IS_ID"))->AsInteger());
            FStandplaatsen->RefreshParam(S("IS_ID"), FInstellingen->FieldByName(S("IS_ID"))->AsInteger());
        }
        UpdatePermission();
    };
    dataSet.FieldByName(S("DV_EVALUATOR1_FK"))->OnChange = [this](TField& field) {
        SetDescription(field, "DV_EVALUATOR1", FEvaluators);
    };
    dataSet.FieldByName(S("DV_EVALUATOR2_FK"))->OnChange = [this](TField& field) {
        SetDescription(field, "DV_EVALUATOR2", FEvaluators);
    };
    dataSet.FieldByName(S("DV_FEEDBACKGEVER_FK"))->OnChange = [this](TField& field) {
        SetDescription(field, "DV_FEEDBACKGEVER", FFeedbackgevers);
    };
}

// Keeps the descriptive text in the row in step with the chosen ID. An empty ID clears the text.
// When the list is closed or does not hold the ID, the text stays as it was.
void TDienstVerbandForm::SetDescription(TField& idField, const char* textField, TQumoClientDataSet* list)
{
    TField* text = FDienstVerband->FieldByName(S(textField));
    if (idField.IsNull()) {
        text->Clear();
        return;
    }
    if (list->Active() && list->Locate(S("PS_ID"), idField.AsInteger()))
        text->SetAsString(list->FieldByName(S("PS_DESCRIPTION"))->AsString().left(cDescriptionLength));
}

// Gives the institution the evaluators are searched in: the fixed one from the settings for
// efThisInstelling, else that of the current row. Without a current row the answer is -1. The
// provider for the whole governing body receives the row's institution too.
int TDienstVerbandForm::GetEvaluatorIS() const
{
    if (FEvaluatorFrom == efThisInstelling)
        return FEvaluatorIS;
    return FDienstVerband->Active() && !FDienstVerband->IsEmpty() ? FDienstVerband->FieldByName(S("IS_ID"))->AsInteger()
                                                                   : -1;
}

int TDienstVerbandForm::GetFeedbackgeverIS() const
{
    if (FFeedbackgeverFrom == fgThisInstelling)
        return FFeedbackGeverIS;
    return FDienstVerband->Active() && !FDienstVerband->IsEmpty() ? FDienstVerband->FieldByName(S("IS_ID"))->AsInteger()
                                                                   : -1;
}

void TDienstVerbandForm::RefreshEvaluators()
{
    // The work date goes in first because RefreshParam reloads the list, and the reload has to see
    // both parameters.
    FEvaluators->ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
    FEvaluators->RefreshParam(S("IS_ID"), GetEvaluatorIS());
}

void TDienstVerbandForm::RefreshFeedbackgevers()
{
    FFeedbackgevers->ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
    FFeedbackgevers->RefreshParam(S("IS_ID"), GetFeedbackgeverIS());
}

void TDienstVerbandForm::SetEvaluatorFrom(TEvaluatorFrom value)
{
    if (value == FEvaluatorFrom)
        return;
    FEvaluatorFrom = value;
    // Whether the list was open is noted before the provider changes, so the outcome does not
    // depend on what SetProvName does to an open dataset. A list that was never opened stays
    // closed.
    const bool open = FEvaluators->Active();
    // Two of the three choices share the IS provider. They differ only in the institution that
    // GetEvaluatorIS hands to it.
    FEvaluators->SetProvName(S(value == efDVInrichtendeMacht ? cEvaluatorenIM : cEvaluatorenIS));
    if (open)
        RefreshEvaluators();
}

void TDienstVerbandForm::SetEvaluatorIS(int value)
{
    FEvaluatorIS = value;
    // -1 stands for no institution: it is stored, but no reload follows. A closed list is left
    // closed too, and gets the value when it is next refreshed.
    if (value != -1 && FEvaluators->Active())
        RefreshEvaluators();
}

// Works as SetEvaluatorFrom does, on the feedback giver's own list, so the two searches can have
// different sources.
void TDienstVerbandForm::SetFeedbackgeverFrom(TFeedbackgeverFrom value)
{
    if (value == FFeedbackgeverFrom)
        return;
    FFeedbackgeverFrom = value;
    const bool open = FFeedbackgevers->Active();
    FFeedbackgevers->SetProvName(S(value == fgDVInrichtendeMacht ? cFeedbackgeversIM : cFeedbackgeversIS));
    if (open)
        RefreshFeedbackgevers();
}

void TDienstVerbandForm::SetFeedbackgeverIS(int value)
{
    FFeedbackGeverIS = value;
    if (value != -1 && FFeedbackgevers->Active())
        RefreshFeedbackgevers();
}

void TDienstVerbandForm::ApplyVeldCaptions()
{
    Pstabs::ApplyLabelCaptions(FVeldenPage, *FVeldCaptions);
}

void TDienstVerbandForm::ApplyVlagCaptions()
{
    Pstabs::ApplyFlagCaptions(FVlaggenPage, *FVlagCaptions, 0);
}

void TDienstVerbandForm::ApplyFunctieCaptions()
{
    // The offset 10 matches the 10 + i used when the constructor gave the function boxes their
    // bits.
    Pstabs::ApplyFlagCaptions(FFunctiesPage, *FVlagCaptions, 10);
}

void TDienstVerbandForm::RefreshCaptions()
{
    // The caches are renewed before any caption is applied, otherwise the pages would show the old
    // names again. The flag list is renewed once for both the flags and the functions page.
    FVlagCaptions->RefreshCache();
    FVeldCaptions->RefreshCache();
    for (const char* type : {"DVVP1", "DVVP2"}) {
        // A short-lived list per parameter type, made only to renew the cache of that type; it is
        // gone at the end of each pass.
        TQumoParamClientDataset list(S(type), GetConnection());
        list.RefreshCache();
    }
    ApplyVlagCaptions();
    ApplyFunctieCaptions();
    ApplyVeldCaptions();
}

bool TDienstVerbandForm::MayEditRow() const
{
    // Only reads the stored answer. Whoever changes the row's institution must call
    // UpdatePermission first, or this returns the answer for the previous one.
    return chckPermissionToEdit;
}

void TDienstVerbandForm::UpdatePermission()
{
    // Starts from no, so closed rows leave editing and deleting off. With open rows the data
    // module decides on the row's institution; when there is no admin data module, editing is
    // allowed.
    chckPermissionToEdit = false;
    if (!FDienstVerband->Active())
        return;
    auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    TField* is = FDienstVerband->FieldByName(S("DV_INSTELLING_FK"));
    chckPermissionToEdit = !dm || dm->AllowPersoneelEdit(is);
}

void TDienstVerbandForm::UpdateActions()
{
    // The permission comes first because DidditEnabled reads it.
    UpdatePermission();
    FADiddit->setEnabled(DidditEnabled());
}

bool TDienstVerbandForm::DidditEnabled() const
{
    // Open and non-empty are tested before a field is read. The browse state is required because
    // the action refers to the row by its DV_ID, so a row still being inserted or edited has to be
    // posted or cancelled first.
    return FDienstVerband->Active() && !FDienstVerband->IsEmpty() && FDienstVerband->State() == dsBrowse
           && chckPermissionToEdit && FDienstVerband->FieldByName(S("IS_HEEFTDIDDIT"))->AsString() == S("+");
}

void TDienstVerbandForm::ADidditExecute()
{
    // Tested again at the moment of the click, as the action's enabled state dates from the last
    // UpdateActions.
    if (!DidditEnabled())
        return;
    if (!FDiddit->Active())
        FDiddit->Open();
    // Nothing is sent from here. A row is added to the action list that points to this employment
    // by source type and DV_ID and to the institution by IS_ID, stamped with the clock of this
    // computer.
    FDiddit->Append();
    FDiddit->FieldByName(S("SQA_ACTION"))->SetAsString(S("U"));
    FDiddit->FieldByName(S("SQA_EXTRAINT1"))->SetAsInteger(FDienstVerband->FieldByName(S("IS_ID"))->AsInteger());
    FDiddit->FieldByName(S("SQA_PROCESSTIMESTAMP"))->SetValue(QDateTime::currentDateTime());
    FDiddit->FieldByName(S("SQA_SOURCETYPE"))->SetAsInteger(cDidditSourceType);
    FDiddit->FieldByName(S("SQA_SOURCE_FK"))->SetAsInteger(FDienstVerband->FieldByName(S("DV_ID"))->AsInteger());
    FDiddit->Post();
    Qumodlg::QumoMessage(
        S("Synchronisatie actie is aangemaakt om dit personeelslid op te sturen naar Diddit in deze instelling"));
}

bool TDienstVerbandForm::ConfirmDelete(TDataSet& dataSet)
{
    // Closed first, so that opening runs the count for the row about to be deleted and not for an
    // earlier one.
    FCountOpdrachten->Close();
    FCountOpdrachten->ParamByName(S("DV_ID"))->SetValue(dataSet.FieldByName(S("DV_ID"))->AsInteger());
    FCountOpdrachten->Open();
    // The count is the first column of the result, and no row counts as zero. It is copied out
    // before the dataset is closed.
    const int count = FCountOpdrachten->IsEmpty() ? 0 : FCountOpdrachten->Fields(0)->AsInteger();
    FCountOpdrachten->Close();
    if (count == 0)
        return TQumoDBForm::ConfirmDelete(dataSet);
    // With assignments this warning replaces the standard question, so the user is asked once. For
    // a count of 3 it opens with "Er zijn 3 opdrachten"; any answer but Yes keeps the row.
    return Qumodlg::MessageDlg(S("Er zijn %1 opdrachten geregistreerd voor dit personeelslid in deze school.\r\n"
                                 "Door het dienstverband te verwijderen, verwijdert U al deze opdrachten.\r\n"
                                 "Dienstverband verwijderen?")
                                   .arg(count),
                               mtWarning, mbYesNo)
           == mrYes;
}

// Builds "first name name: school (institution) from - to". The person part is left out when the
// master is missing or closed, and the parentheses when the institution has no name.
QString TDienstVerbandForm::DienstVerbandDescription(TDataSet& dataSet) const
{
    QString text;
    if (FMaster && FMaster->DataSet() && FMaster->DataSet()->Active()) {
        if (TField* naam = FMaster->DataSet()->FindField(S("PS_NAAM"))) {
            if (TField* voornaam = FMaster->DataSet()->FindField(S("PS_VOORNAAM")))
                text += voornaam->AsString();
            text += S(" ") + naam->AsString() + S(": ");
        }
    }
    text += dataSet.FieldByName(S("DV_SCHOOL"))->AsString();
    const QString instelling = dataSet.FieldByName(S("IS_NAAMGEBRUIKER"))->AsString();
    if (!instelling.isEmpty())
        text += S(" (") + instelling + S(")");
    // DisplayText applies the format set in AfterOpen, so a start on 1 September 2023 reads
    // 01/09/2023.
    text += S(" ") + dataSet.FieldByName(S("DV_VAN"))->DisplayText() + S(" - ")
            + dataSet.FieldByName(S("DV_TOT"))->DisplayText();
    return text;
}

void TDienstVerbandForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Qt sends a show event each time the window appears again; the rest is needed only once.
    if (FShown)
        return;
    FShown = true;
    ApplyVeldCaptions();
    ApplyVlagCaptions();
    ApplyFunctieCaptions();
    // The two lookups are found by the object names given in the constructor, so renaming one
    // there must be done here as well.
    Pstabs::PaintZerozu({findChild<QWidget*>(S("LUSchool")), findChild<QWidget*>(S("LUOntslagcode"))});
    for (TQumoClientDataSet* list : {FEvaluators, FFeedbackgevers})
        list->ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
    UpdateActions();
}

void TDienstVerbandForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    const QString& own = section;
    // Runs before the reads, which look only in the form's own section; the four keys may still
    // stand in the shared one.
    MoveOldSettings(ini, S(cSettingsSection), own,
                    {S("EvalIS"), S("EvalSource"), S("FeedbackgeverIS"), S("FeedbackgeverSource")});
    // The institution is restored before the source, so that a reload started by the new source
    // already uses it.
    SetEvaluatorIS(ini.ReadInteger(own, S("EvalIS"), -1));
    // The source is also used as an index into the settings frame's three radio buttons, so a
    // stored number is forced into 0 to 2: 7 becomes 2 and -4 becomes 0.
    SetEvaluatorFrom(TEvaluatorFrom(qBound(0, ini.ReadInteger(own, S("EvalSource"), 0), 2)));
    SetFeedbackgeverIS(ini.ReadInteger(own, S("FeedbackgeverIS"), -1));
    SetFeedbackgeverFrom(TFeedbackgeverFrom(qBound(0, ini.ReadInteger(own, S("FeedbackgeverSource"), 0), 2)));
}

void TDienstVerbandForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    const QString& own = section;
    // For the two sources that follow the row, this writes the current row's institution, or -1
    // without a row. Such a value has no say in the search after a restore unless the source is
    // efThisInstelling.
    ini.WriteInteger(own, S("EvalIS"), GetEvaluatorIS());
    ini.WriteInteger(own, S("EvalSource"), int(FEvaluatorFrom));
    ini.WriteInteger(own, S("FeedbackgeverIS"), GetFeedbackgeverIS());
    ini.WriteInteger(own, S("FeedbackgeverSource"), int(FFeedbackgeverFrom));
}

QString TDienstVerbandForm::ListReportFilter(const QString& reportName) const
{
    // Without a layout the current report lists the rows running on the
    // work date only.
    const QString name = reportName.isEmpty() ? DefaultReportName() : reportName;
    // The name must equal the one registered with AddReportDef in the constructor. Other reports
    // get an empty filter.
    return name == S("Huidige dienstverbanden") ? Pstabs::CurrentOnWorkDateFilter(S("DV_VAN"), S("DV_TOT")) : QString();
}

void TDienstVerbandForm::DoOnGetPrintParams(QStringList& params)
{
    // An empty PS_ID turns into 0 through toInt, so the parameter is always present: person 42
    // gives "PS_ID=42", no person "PS_ID=0".
    params << S("PS_ID=%1").arg(FDienstVerband->ParamByName(S("PS_ID"))->Value().toInt());
    // The screen's own parameters first: the print event sees them.
    TQumoDBForm::DoOnGetPrintParams(params);
}

// --- TDienstverbandSettingsFrame

TDienstverbandSettingsFrame::TDienstverbandSettingsFrame(QWidget* parent) : TFormSettingsFrame(parent)
{
    auto* layout = new QVBoxLayout(this);
    // Both groups are built by the same loop. The table holds the addresses of the members, so the
    // loop fills FEval, FFeedback and the two lookup pointers directly.
    const struct
    {
        const char* Title;
        const char* Who;
        QRadioButton** Buttons;
        TQumoCustomLookupEdit** Lookup;
        const char* Name;
    } groups[] = {{"Evaluators", "Evaluatoren", FEval, &FEvalIS, "Eval"},
                  {"Feedbackgevers", "Feedbackgevers", FFeedback, &FFeedbackIS, "Feedback"}};
    for (const auto& group : groups) {
        auto* box = new QGroupBox(S(group.Title), this);
        auto* rows = new QVBoxLayout(box);
        const QString captions[] = {S("%1 zoeken in zelfde instelling dienstverband").arg(S(group.Who)),
                                    S("%1 zoeken in lijst personeel inrichtende macht").arg(S(group.Who)),
                                    S("%1 steeds zoeken in volgende instelling:").arg(S(group.Who))};
        for (int i = 0; i < 3; ++i) {
            group.Buttons[i] = new QRadioButton(captions[i], box);
            group.Buttons[i]->setObjectName(S("RB%1%2").arg(S(group.Name)).arg(i));
            // No button may be checked while this loop runs: UpdateLookups uses the buttons and
            // lookups of both groups, and those of the second do not exist yet during the first
            // pass. Load does the first checking.
            connect(group.Buttons[i], &QRadioButton::toggled, this, [this] { UpdateLookups(); });
            // Radio buttons with the same parent exclude each other, so the separate boxes keep
            // the two choices independent.
            rows->addWidget(group.Buttons[i]);
        }
        *group.Lookup = new TQumoCustomLookupEdit(box);
        (*group.Lookup)->setObjectName(S("LU%1IS").arg(S(group.Name)));
        rows->addWidget(*group.Lookup);
        layout->addWidget(box);
    }
    layout->addStretch();
}

// Defined here, where TQumoClientDataSet is a complete type, as the unique_ptr needs that to
// delete the dataset.
TDienstverbandSettingsFrame::~TDienstverbandSettingsFrame() = default;

QString TDienstverbandSettingsFrame::GetTabCaption()
{
    return S("Dienstverband");
}

void TDienstverbandSettingsFrame::Init()
{
    auto* form = FormAs<TDienstVerbandForm>();
    // The page of a service screen reads on that screen's connection; shown
    // without one (the host sets the screen first) on the program's.
    FInstellingen = std::make_unique<TQumoClientDataSet>(S(cSelectISProvider),
                                                         form ? form->GetConnection() : Connection::Default());
    FInstellingen->Open();
    // One institution list serves both lookups. They get a plain pointer; the frame stays the
    // owner.
    for (TQumoCustomLookupEdit* lookup : {FEvalIS, FFeedbackIS})
        lookup->SetLookupDataSet(FInstellingen.get(), S("IS_ID"), S("IS_NAAMGEBRUIKER"));
}

void TDienstverbandSettingsFrame::UpdateLookups()
{
    // The institution lookup can be used only while the third choice is checked, the only one that
    // searches in a fixed institution.
    FEvalIS->setEnabled(FEval[efThisInstelling]->isChecked());
    FFeedbackIS->setEnabled(FFeedback[fgThisInstelling]->isChecked());
}

// The index of the checked button is the value of the source itself, which lets Save cast it
// straight to the enum. Before Load has checked a button the answer is 0, the institution of the
// employment.
int TDienstverbandSettingsFrame::ChosenEvaluator() const
{
    for (int i = 0; i < 3; ++i)
        if (FEval[i]->isChecked())
            return i;
    return 0;
}

int TDienstverbandSettingsFrame::ChosenFeedbackgever() const
{
    for (int i = 0; i < 3; ++i)
        if (FFeedback[i]->isChecked())
            return i;
    return 0;
}

void TDienstverbandSettingsFrame::Load()
{
    auto* form = FormAs<TDienstVerbandForm>();
    if (!form)
        return;
    FEval[form->EvaluatorFrom()]->setChecked(true);
    FFeedback[form->FeedbackgeverFrom()]->setChecked(true);
    // The stored institution is shown only where it is in use; for the other sources the lookup is
    // left as it is.
    if (form->EvaluatorFrom() == efThisInstelling)
        FEvalIS->SetLookupID(form->EvaluatorIS());
    if (form->FeedbackgeverFrom() == fgThisInstelling)
        FFeedbackIS->SetLookupID(form->FeedbackgeverIS());
    // Checking a button that was already checked sends no toggled signal, so the lookups are
    // brought up to date here in any case.
    UpdateLookups();
}

bool TDienstverbandSettingsFrame::Modified()
{
    auto* form = FormAs<TDienstVerbandForm>();
    if (!form)
        return false;
    if (ChosenEvaluator() != form->EvaluatorFrom() || ChosenFeedbackgever() != form->FeedbackgeverFrom())
        return true;
    // Reached only when both sources are unchanged, so the form's sources equal the chosen ones.
    // An institution counts only for the fixed source: 12 on the form against 15 in the lookup is
    // then a change, while for the other sources the difference is ignored.
    return (form->EvaluatorFrom() == efThisInstelling && FEvalIS->GetLookupID() != form->EvaluatorIS())
           || (form->FeedbackgeverFrom() == fgThisInstelling && FFeedbackIS->GetLookupID() != form->FeedbackgeverIS());
}

void TDienstverbandSettingsFrame::Save()
{
    auto* form = FormAs<TDienstVerbandForm>();
    if (!form)
        return;
    // The source goes before the institution. When the source becomes the fixed one, an open list
    // may first reload with the old institution; SetEvaluatorIS then reloads it with the new one,
    // so the last reload has both values right.
    form->SetEvaluatorFrom(TEvaluatorFrom(ChosenEvaluator()));
    form->SetEvaluatorIS(int(FEvalIS->GetLookupID()));
    form->SetFeedbackgeverFrom(TFeedbackgeverFrom(ChosenFeedbackgever()));
    form->SetFeedbackgeverIS(int(FFeedbackIS->GetLookupID()));
}
