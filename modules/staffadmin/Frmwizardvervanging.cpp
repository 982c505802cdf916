/*
 * Runs the replacement wizard as a chain of choices: institution, absent colleague, service
 * interruption and start date, each opening or enabling the next. Once all are known, Opdrachten
 * has the server prepare a proposal and opens it as editable rows, and Vervangen has the server
 * execute it. Whether FRows is open is the state that steers the rest: it decides which action is
 * enabled, what the shared button does and whether the choices are locked. The ids use -1 for not
 * chosen. The job id is requested at the first proposal, reused for later ones and released on
 * closing.
 */
#include "Frmwizardvervanging.h"

#include "Schermdelen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "staff/Dmperschecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Goes to PrepareJob, ExecuteJob and CleanJob alike, together with FJobID; the calls must agree on
// both to reach the same job.
constexpr int cJobVervanging = 30;

} // namespace

TWizardVervangingForm::TWizardVervangingForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Vervangingen personeelslid"));
    SetGroup(S("Personeel"));
    FInstelling = CreateClientDataSet(S("DSPSelectIS"), S("CDSSelectInstelling"));
    FInstelling->AfterOpen = [](TDataSet& ds) { ds.SetIndexFieldNames(S("IS_CODE")); };
    FPersoneel = CreateClientDataSet(S("DSPSelectISPersoneelMetDO"), S("CDSSelectPersoneel"));
    FPersoneel->AddCalcField(S("PS_DESCRIPTION"), TFieldType::ftString, 120);
    // The lookup shows one text per person, joined from four fields with spaces. An empty field
    // still takes its place, so a missing number leaves two spaces in a row. The cut at 120
    // matches the size given to the calculated field.
    FPersoneel->OnCalcFields = [](TDataSet& ds) {
        QStringList parts;
        for (const char* name : {"PS_CODE", "PS_STAMBOEKNUMMER", "PS_VOORNAAM", "PS_NAAM"})
            parts << ds.FieldByName(S(name))->AsString();
        ds.FieldByName(S("PS_DESCRIPTION"))->SetAsString(parts.join(QLatin1Char(' ')).left(120));
    };
    FDO = CreateClientDataSet(S("DSPSelectDienstOnderbreking"), S("CDSSelectDO"));
    FDO->AddCalcField(S("DO_DESCRIPTION"), TFieldType::ftString, 120);
    FDO->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("DO_DESCRIPTION"))->SetAsString(Dmperschecks::GetDODescription(ds).left(120));
    };
    // Index and filter are set after each opening, so they also hold when OpenDO reloads the list
    // for another colleague. Interruptions with one of the listed codes cannot be chosen, and the
    // latest one comes first.
    FDO->AfterOpen = [](TDataSet& ds) {
        ds.SetFilter(S("not (P_Code in ('062','063','096','106','107','108'))"));
        ds.SetFiltered(true);
        ds.SetIndexFieldNames(S("DO_BEGINDATUM DESC"));
    };
    FRows = CreateClientDataSet(S("DSPVervangingOpdrachten"), S("CDSVervangingOpdrachten"));
    FRows->SetIDField(S("J_ID"));
    FRows->AddCalcField(S("MaxAantal"), TFieldType::ftFloat);
    // The adult-education names of the rows.
    FOpleiding = CreateClientDataSet(S("DSPOpdrachtOSPOffOpleiding"), S("CDSVWOOpleiding"));
    FStudieGebied = CreateClientDataSet(S("DSPSelectVWOStudiegebied"), S("CDSVWOStudieGebied"));
    FModule = CreateClientDataSet(S("DSPSelectVWOModule"), S("CDSSelectVWOModule"));
    const struct
    {
        const char* Veld;
        const char* Id;
    } namen[] = {{"J_OPLEIDING", "J_INTEGER7"}, {"J_STUDIEGEBIED", "J_INTEGER9"}, {"J_MODULE", "J_INTEGER8"}};
    for (const auto& naam : namen)
        FRows->AddCalcField(S(naam.Veld), TFieldType::ftString, 255);
    // MaxAantal is what can be replaced at most: with 10 assignment hours, 2 hours TBSOB and 1
    // hour not worked it is 10 - 2 - 1 = 7. Hours already replaced are not taken off here;
    // ValidateUren does that.
    FRows->OnCalcFields = [this](TDataSet& ds) {
        ds.FieldByName(S("MaxAantal"))
            ->SetAsFloat(ds.FieldByName(S("J_FLOAT1"))->AsFloat() - ds.FieldByName(S("J_FLOAT4"))->AsFloat()
                         - ds.FieldByName(S("J_FLOAT5"))->AsFloat());
        // Turns an id into "code - description" by a search in an open list. A null id, a closed
        // list or an id that is not found gives an empty text. Asking for two fields yields a list
        // of two values, hence the size check.
        const auto naam = [&ds](TDataSet* list, const char* id, const char* key, const char* code,
                                const char* omschrijving, const char* target) {
            QString text;
            TField* f = ds.FieldByName(S(id));
            if (!f->IsNull() && list->Active()) {
                const QVariantList found = list->Lookup(S(key), f->Value(), S(code) + S(";") + S(omschrijving)).toList();
                if (found.size() == 2)
                    text = S("%1 - %2").arg(found.at(0).toString(), found.at(1).toString());
            }
            ds.FieldByName(S(target))->SetAsString(text);
        };
        naam(FOpleiding, "J_INTEGER7", "OO_ID", "OO_CODE", "OO_OMSCHRIJVING", "J_OPLEIDING");
        naam(FStudieGebied, "J_INTEGER9", "VSG_ID", "VSG_CODE", "VSG_OMSCHRIJVING", "J_STUDIEGEBIED");
        naam(FModule, "J_INTEGER8", "VOM_ID", "VOM_CODE", "VOM_OMSCHRIJVING", "J_MODULE");
    };
    FRows->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_ID", "ID"},
                             {"J_BOOLEAN1", "?"},
                             {"J_FLOAT3", "Nog te"},
                             {"J_FLOAT2", "Reeds"},
                             {"J_FLOAT1", "Uren opdracht"},
                             {"J_FLOAT4", "TBSOB"},
                             {"J_FLOAT5", "Niet gepresteerd"},
                             {"MaxAantal", "Max."},
                             {"J_LONGTEXT4", "Ambt"},
                             {"J_LONGTEXT2", "Vak"},
                             {"J_LONGTEXT3", "Gelijkstelling"},
                             {"J_TEXT5", "Rubr."},
                             {"J_TEXT7", "Rubr."},
                             {"J_TEXT3", "Graad"},
                             {"J_TEXT4", "Ondv."},
                             {"J_LONGTEXT1", "Namen vervangers"},
                             {"J_SHORTTEXT2", "Adm. gr. code (CVO)"},
                             {"J_TEXT8", "Adm. Groep (CVO)"},
                             {"J_OPLEIDING", "Opleiding"},
                             {"J_STUDIEGEBIED", "Studiegebied"},
                             {"J_MODULE", "Module"}});
        ds.HideFields({"J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_INTEGER1", "J_INTEGER2", "J_INTEGER3", "J_INTEGER4",
                       "J_INTEGER7", "J_INTEGER8", "J_INTEGER9"});
        // Only the selection mark and the hours still to replace can be edited; the loop locks the
        // other fields, including ones the provider may add later.
        for (int i = 0; i < ds.FieldCount(); ++i) {
            const QString name = ds.Fields(i)->FieldName();
            ds.Fields(i)->SetReadOnly(name != QLatin1String("J_BOOLEAN1") && name != QLatin1String("J_FLOAT3"));
        }
        ds.FieldByName(S("J_FLOAT3"))->OnValidate = [this](TField& field) { ValidateUren(field); };
        // The mark is text, "+" for selected. Any other value sets the hours to 0, so a deselected
        // row carries none. Going back to "+" does not bring the earlier hours back.
        ds.FieldByName(S("J_BOOLEAN1"))->OnChange = [](TField& field) {
            if (field.AsString() != QLatin1String("+"))
                field.DataSet()->FieldByName(S("J_FLOAT3"))->SetAsFloat(0);
        };
    };
    FVervangers = CreateClientDataSet(S("DSPDOVervangers"), S("CDSVervangers"));
    FVervangers->AfterOpen = [](TDataSet& ds) { ds.SetIndexFieldNames(S("PS_CODE;OP_BEGINDATUM DESC")); };
    auto* dsRows = CreateDataSource(FRows);
    SetMainDataSource(dsRows);
    auto* dsVervangers = CreateDataSource(FVervangers);

    FPages = Named<QTabWidget>(S("PCWizard"), this);
    auto* keuze = Named<QWidget>(S("TSVervangingen"), FPages);
    auto* form = new QFormLayout;
    const auto lookup = [&](const char* name, const char* caption, TDataSet* list, const char* key,
                            const char* display) {
        auto* le = Named<TQumoCustomLookupEdit>(S(name), keuze);
        // The lookup returns the key field as its id and shows the display field; the id -1 means
        // that nothing is chosen.
        le->SetLookupDataSet(list, S(key), S(display));
        auto* label = new QLabel(S(caption), keuze);
        label->setBuddy(le);
        form->addRow(label, le);
        return le;
    };
    FLEInstelling = lookup("LEInstelling", "&Instelling", FInstelling, "IS_ID", "IS_CODE");
    FLEPersoneel = lookup("LEPersoneel", "&Personeelslid", FPersoneel, "PS_ID", "PS_DESCRIPTION");
    FLEDO = lookup("LEDO", "&Dienstonderbreking", FDO, "DO_ID", "DO_DESCRIPTION");
    FBegin = Named<TQumoDBDateEdit>(S("EDBeginDatum"), keuze);
    auto* beginLabel = new QLabel(S("&Begindatum vervanging"), keuze);
    beginLabel->setBuddy(FBegin);
    form->addRow(beginLabel, FBegin);
    // Both lists depend on an earlier choice, so they stay disabled until KiesInstelling or
    // SetISID, and then KiesPersoneel, enables them.
    FLEPersoneel->setEnabled(false);
    FLEDO->setEnabled(false);
    FLEInstelling->OnChange = [this] { RunUserAction([this] { KiesInstelling(int(FLEInstelling->GetLookupID())); }); };
    FLEPersoneel->OnChange = [this] { RunUserAction([this] { KiesPersoneel(int(FLEPersoneel->GetLookupID())); }); };
    FLEDO->OnChange = [this] { RunUserAction([this] { KiesDO(int(FLEDO->GetLookupID())); }); };
    // Reacts to every change of the text and not only to leaving the field, so SetBeginDatum must
    // cope with dates that are invalid or out of range.
    connect(FBegin, &QLineEdit::textChanged, this, [this] { RunUserAction([this] { SetBeginDatum(FBegin->Date()); }); });

    FAOpdrachten = Named<QAction>(S("AOpdrachten"), S("&Opdrachten"), this);
    connect(FAOpdrachten, &QAction::triggered, this, Guarded([this] { Opdrachten(); }));
    FAVervangen = Named<QAction>(S("AVervangen"), S("&Vervangen"), this);
    connect(FAVervangen, &QAction::triggered, this, Guarded([this] { Vervangen(); }));
    FBActie = Named<QPushButton>(S("BActie"), FAOpdrachten->text(), keuze);
    // One button serves both steps; the choice is made at the click, from whether the rows are
    // open. UpdateActions keeps its text in line with this.
    connect(FBActie, &QPushButton::clicked, this, Guarded([this] {
        (FRows->Active() ? FAVervangen : FAOpdrachten)->trigger();
    }));
    FBSelecteer = Named<QPushButton>(S("BSelecteer"), S("Deselecteer alle opdrachten"), keuze);
    connect(FBSelecteer, &QPushButton::clicked, this, Guarded([this] { SelecteerAlle(); }));
    auto* grid = Schermdelen::Grid(keuze, "GROpdrachten", dsRows);
    auto* layout = new QVBoxLayout(keuze);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FBActie);
    buttons->addWidget(FBSelecteer);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    layout->addWidget(grid, 1);
    layout->addWidget(new QLabel(S("De aangemaakte opdrachten zijn een voorstel. Gelieve de gegevens op het tabbladje "
                                   "Zerozu te vervolledigen."),
                                 keuze));
    layout->addWidget(new QLabel(S("Max te vervangen = Uren opdracht - Uren TBSOB - Niet gepresteerde uren"), keuze));
    FPages->addTab(keuze, S("Vervangingen"));
    auto* details = Named<QWidget>(S("TSDetails"), FPages);
    auto* dlayout = new QVBoxLayout(details);
    auto* dgrid = Schermdelen::Grid(details, "GRVervangers", dsVervangers);
    dlayout->addWidget(dgrid);
    FPages->addTab(details, S("Details opdrachten bij dienstonderbreking"));
    // Connected after both pages are added, because adding the first page to a QTabWidget already
    // emits currentChanged.
    connect(FPages, &QTabWidget::currentChanged, this, [this](int index) { RunUserAction([this, index] { PageChanged(index); }); });

    auto* afsluiten = Named<QPushButton>(S("BAfsluiten"), S("&Afsluiten"), this);
    connect(afsluiten, &QPushButton::clicked, this, Guarded([this] { Afsluiten(); }));
    auto* main = new QVBoxLayout(this);
    main->addWidget(FPages, 1);
    main->addWidget(afsluiten, 0, Qt::AlignRight);
    UpdateActions();
    resize(900, 600);
}

TWizardVervangingForm::~TWizardVervangingForm() = default;

void TWizardVervangingForm::SetPeriode(const QDate& begin, const QDate& eind)
{
    FBeginDatum = begin;
    FEindDatum = eind;
}

// Call SetPSID and SetPeriode first: for a given institution the staff list is opened right here
// with those values, and setting them later does not reload it. This is also where the institution
// list is opened. With -1 the user chooses; otherwise the choice is fixed and FOpening keeps
// KiesInstelling from reacting to the id being filled in.
void TWizardVervangingForm::SetISID(int isID)
{
    FISID = isID;
    if (!FInstelling->Active())
        FInstelling->Open();
    if (isID == -1)
        return;
    FOpening = true;
    FLEInstelling->SetLookupID(isID);
    FOpening = false;
    FLEInstelling->setEnabled(false);
    FLEPersoneel->setEnabled(true);
    OpenPersoneel();
}

// Needs FISID to be set. A missing begin or end of the period is replaced by a very early or very
// late date, so an open period takes in everything on that side. Parameters are read at opening,
// hence the close first.
void TWizardVervangingForm::OpenPersoneel()
{
    FPersoneel->Close();
    FPersoneel->ParamByName(S("IS_ID"))->SetAsInteger(FISID);
    FPersoneel->ParamByName(S("PS_ID"))->SetAsInteger(FPSID);
    FPersoneel->ParamByName(S("BeginDatum"))->SetAsDate(FBeginDatum.isValid() ? FBeginDatum : QDate(1900, 1, 1));
    FPersoneel->ParamByName(S("EindDatum"))->SetAsDate(FEindDatum.isValid() ? FEindDatum : QDate(2999, 12, 31));
    FPersoneel->Open();
    FPersoneel->SetIndexFieldNames(S("PS_CODE"));
}

void TWizardVervangingForm::OpenDO()
{
    FDO->Close();
    FDO->ParamByName(S("PS_ID"))->SetAsInteger(FVPSID);
    FDO->ParamByName(S("BeginDatum"))->SetAsDate(FBeginDatum.isValid() ? FBeginDatum : QDate(1900, 1, 1));
    FDO->ParamByName(S("Einddatum"))->SetAsDate(FEindDatum.isValid() ? FEindDatum : QDate(2999, 12, 31));
    FDO->Open();
}

// The comparison with FISID stops a repeated notification from throwing away the colleague already
// chosen. FVPSID is reset before the lookup is cleared, so if that triggers KiesPersoneel with -1,
// it finds nothing to do.
void TWizardVervangingForm::KiesInstelling(int isID)
{
    if (FOpening || isID == FISID)
        return;
    FISID = isID;
    FVPSID = -1;
    FLEPersoneel->SetLookupID(-1);
    FLEPersoneel->setEnabled(isID != -1);
    if (isID != -1)
        OpenPersoneel();
    UpdateActions();
}

// A new colleague makes the chosen interruption void, so it is cleared before the list is loaded
// again. FVPSID must be stored before OpenDO, which passes it as a parameter.
void TWizardVervangingForm::KiesPersoneel(int psID)
{
    if (psID == FVPSID)
        return;
    FVPSID = psID;
    FDOID = -1;
    FLEDO->SetLookupID(-1);
    FLEDO->setEnabled(psID != -1);
    if (psID != -1)
        OpenDO();
    UpdateActions();
}

// FDOID is stored before the date is filled in, because the change of date leads to SetBeginDatum,
// which checks against the interruption in FDOID. With the old id, the new start date could be
// moved into the previous interruption.
void TWizardVervangingForm::KiesDO(int doID)
{
    FDOID = doID;
    if (doID != -1 && FDO->Locate(S("DO_ID"), doID))
        FBegin->SetDate(FDO->FieldByName(S("DO_BEGINDATUM"))->AsDate());
    UpdateActions();
}

// An invalid date skips the range check but is still stored, which disables Opdrachten and closes
// rows that are open. With a valid new date, open rows are closed and prepared again, since the
// proposal was made for the old date.
void TWizardVervangingForm::SetBeginDatum(const QDate& date)
{
    QDate d = date;
    // Within the interruption.
    if (d.isValid() && FDOID != -1 && FDO->Active() && FDO->Locate(S("DO_ID"), FDOID)) {
        const QDate begin = FDO->FieldByName(S("DO_BEGINDATUM"))->AsDate();
        const QDate eind = FDO->FieldByName(S("DO_EINDDATUM"))->AsDate();
        if (d < begin || d > eind) {
            // For an interruption from 1 March to 30 April, 15 February becomes 1 March and 10 May
            // becomes 30 April. The corrected date is not stored here: changing the field calls
            // this method again, now with a date in range.
            d = d < begin ? begin : eind;
            FBegin->SetDate(d);
            return;
        }
    }
    if (d == FOpDatum)
        return;
    FOpDatum = d;
    if (FRows->Active()) {
        SluitRijen();
        if (FOpDatum.isValid())
            Opdrachten();
    }
    UpdateActions();
}

// The values carry no names, so the server job has to read them in this order. Preparing and
// executing both use this list; the choices stay locked in between so that they describe the same
// replacement.
QVariantList TWizardVervangingForm::JobData() const
{
    return {FPSID, FVPSID, FDOID, FISID, FOpDatum};
}

// The two actions exclude each other: one needs the rows closed, the other needs them open. Call
// this after each change of an id, the date or the state of the rows, as the button does not
// follow by itself.
void TWizardVervangingForm::UpdateActions()
{
    FAOpdrachten->setEnabled(FISID != -1 && FVPSID != -1 && FDOID != -1 && FOpDatum.isValid() && !FRows->Active());
    FAVervangen->setEnabled(FRows->Active());
    FBActie->setText((FRows->Active() ? FAVervangen : FAOpdrachten)->text());
    FBActie->setEnabled(FRows->Active() ? FAVervangen->isEnabled() : FAOpdrachten->isEnabled());
    FBSelecteer->setEnabled(FRows->Active());
}

// Drops an unfinished edit, closes the proposal and unlocks the choices. The job id is kept, so
// that the next proposal can reuse it. Callers that want to keep the current edit must post it
// first.
void TWizardVervangingForm::SluitRijen()
{
    if (FRows->Active() && (FRows->State() == dsEdit || FRows->State() == dsInsert))
        FRows->Cancel();
    FRows->Close();
    FLEInstelling->setEnabled(true);
    FLEPersoneel->setEnabled(FISID != -1);
    FLEDO->setEnabled(FVPSID != -1);
    UpdateActions();
}

void TWizardVervangingForm::Opdrachten()
{
    if (FISID == -1 || FVPSID == -1 || FDOID == -1 || !FOpDatum.isValid())
        return;
    // A second proposal runs under the same job id, so what the first one left on the server is
    // cleaned before preparing again.
    if (FJobID != -1)
        CleanJob(cJobVervanging, FJobID, QVariant());
    FVervangers->Close();
    if (FJobID == -1)
        FJobID = GetJobID();
    PrepareJob(cJobVervanging, FJobID, CreateJobData(JobData()));
    // These lists must be open before FRows, because its calculated names are looked up in them
    // and stay empty while a list is closed. They do not depend on the choices, so opening them
    // once is enough.
    for (TDataSet* list : {static_cast<TDataSet*>(FOpleiding), static_cast<TDataSet*>(FStudieGebied),
                           static_cast<TDataSet*>(FModule)})
        if (!list->Active())
            list->Open();
    FRows->Close();
    FRows->ParamByName(S("JobID"))->SetAsInteger(FJobID);
    FRows->Open();
    BSelected = true;
    FBSelecteer->setText(S("Deselecteer alle opdrachten"));
    // The choices are locked while the rows are shown, but the start date is not: changing it
    // prepares a new proposal through SetBeginDatum.
    FLEInstelling->setEnabled(false);
    FLEPersoneel->setEnabled(false);
    FLEDO->setEnabled(false);
    UpdateActions();
}

// The limit is MaxAantal less the hours already replaced: with a maximum of 7 and 3 replaced, 4
// hours remain. The margin of 0.00005 absorbs floating-point rounding, so 4.00004 passes and
// 4.0001 is refused.
void TWizardVervangingForm::ValidateUren(TField& field)
{
    TDataSet& ds = *field.DataSet();
    const double max = ds.FieldByName(S("MaxAantal"))->AsFloat() - ds.FieldByName(S("J_FLOAT2"))->AsFloat();
    if (field.AsFloat() > max + 0.00005)
        Qumoutils::RaiseClientError(Sysutils::Format(S("Er kunnen maximaal %5.2f uren vervangen worden."), {max}));
}

// Whether rows are selected or deselected follows from BSelected, which records the last action of
// this button and not the marks themselves. If the user has cleared some rows by hand, the first
// click still deselects everything. Each row is edited and posted separately, so the change
// handler of the mark also sets the hours of deselected rows to 0.
void TWizardVervangingForm::SelecteerAlle()
{
    if (!FRows->Active())
        return;
    if (FRows->State() == dsEdit || FRows->State() == dsInsert)
        FRows->Post();
    const QString waarde = BSelected ? S("-") : S("+");
    FRows->DisableControls();
    for (FRows->First(); !FRows->Eof(); FRows->Next()) {
        FRows->Edit();
        FRows->FieldByName(S("J_BOOLEAN1"))->SetAsString(waarde);
        FRows->Post();
    }
    FRows->First();
    FRows->EnableControls();
    BSelected = !BSelected;
    FBSelecteer->setText(BSelected ? S("Deselecteer alle opdrachten") : S("Selecteer alle opdrachten"));
}

void TWizardVervangingForm::Vervangen()
{
    if (!FRows->Active())
        return;
    // Posts the row being edited, as SluitRijen would otherwise cancel the last change. If posting
    // fails, the job has not started and the rows stay open.
    if (FRows->State() == dsEdit || FRows->State() == dsInsert)
        FRows->Post();
    const auto terug = [this] { SluitRijen(); };
    // The rows are closed on failure as well, so the user has to ask for a new proposal before
    // trying again; the error itself is passed on.
    try {
        ExecuteJob(cJobVervanging, FJobID, CreateJobData(JobData()));
    } catch (...) {
        terug();
        throw;
    }
    terug();
    // Reached only when the job raised no error. It is never set back, so one successful
    // replacement decides the modal result even if a later one fails.
    FUitgevoerd = true;
}

// The existing replacements are loaded only when the page is first shown with an interruption
// chosen. Opdrachten closes the list again, so the next visit after a new proposal reads fresh
// data.
void TWizardVervangingForm::PageChanged(int index)
{
    if (FPages->widget(index)->objectName() == QLatin1String("TSDetails") && !FVervangers->Active() && FDOID != -1) {
        FVervangers->ParamByName(S("DO_ID"))->SetAsInteger(FDOID);
        FVervangers->Open();
    }
}

void TWizardVervangingForm::CleanVervangJob()
{
    if (FJobID == -1)
        return;
    const int jobID = FJobID;
    // The id is cleared before the call, so a second call does nothing, even when the server
    // raised an error during the first.
    FJobID = -1;
    CleanJob(cJobVervanging, jobID, QVariant());
}

// The result is 1 when at least one replacement was executed and 2 otherwise. The job is cleaned
// before closing, so the closeEvent that follows finds no job id left.
void TWizardVervangingForm::Afsluiten()
{
    CleanVervangJob();
    SetModalResult(FUitgevoerd ? 1 : 2);
    close();
}

// Covers closing by other ways than the button, such as the window frame. The job is cleaned only
// once the base class has accepted the closing; if it is refused, the wizard goes on with its job.
void TWizardVervangingForm::closeEvent(QCloseEvent* event)
{
    TQumoDBForm::closeEvent(event);
    if (event->isAccepted())
        RunUserAction([this] { CleanVervangJob(); });
}
