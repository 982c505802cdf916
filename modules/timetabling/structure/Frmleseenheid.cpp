/*
 * Builds two data-bound screens: one lists the lesson units of an institution in the work year,
 * the other those of one class. Both share the helpers at the top for captions, partition lookups
 * and edit rows. The constructors wire up data sets, event handlers and widgets; the rows arrive
 * once a master browser supplies the key, IS_ID for the first screen and KL_ID for the second.
 * Opening, scrolling or changing the master makes the first screen work out again whether its send
 * action is enabled. That action adds one row to a queue data set and sends nothing itself.
 */
#include "Frmleseenheid.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QFormLayout>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cDidditProvider = "DSPDidditActions";
// TSyncSourceType: sstleseenheid.
constexpr int cBronLeseenheid = 5;

// The look of a lesson-unit list, shared by both screens.
void EenheidVelden(TDataSet& dataSet)
{
    // Called from AfterOpen in both screens, so the captions are set again each time the units are
    // opened.
    dataSet.SetDisplayLabels({{"LE_CODE", "&Code"},
                              {"LE_OMSCHRIJVING", "&Omschrijving"},
                              {"LE_KLAS_FK", "&Klas code"},
                              {"LE_KLASPARTITIE_FK", "&Partitie"},
                              {"KL_CODE", "Klas"},
                              {"KR_CODE", "Partitie"},
                              {"LE_KLASPARTITIE", "Partitie omschrijving"},
                              {"LE_KLASPARTITIECODE", "Partitie"}});
    // The two labels above carry an ampersand for the keyboard shortcut, so the grid gets the
    // plain text instead.
    dataSet.SetGridCaptions({{"LE_CODE", "Code"}, {"LE_OMSCHRIJVING", "Omschrijving"}});
    // The partition key and both code fields are hidden, so the grid shows the partition through
    // its description, LE_KLASPARTITIE.
    dataSet.HideFields({"LE_ID", "LE_KLAS_FK", "LE_KLASPARTITIE_FK", "LE_FLAGS", "LE_VERANDERDDOOR",
                        "LE_VERANDERDOP", "KR_CODE", "LE_KLASPARTITIECODE"});
}

void EenheidOpzoekvelden(TQumoClientDataSet* eenheden, TQumoClientDataSet* partities)
{
    // Both lookup fields start from the same foreign key. A unit with LE_KLASPARTITIE_FK 12 takes
    // the description and the code from the row with KR_ID 12 in the partition list, so that list
    // has to hold the partitions of the same institution.
    eenheden->AddLookupField(S("LE_KLASPARTITIE"), TFieldType::ftString, 80, S("LE_KLASPARTITIE_FK"),
                             partities, S("KR_ID"), S("KR_OMSCHRIJVING"));
    eenheden->AddLookupField(S("LE_KLASPARTITIECODE"), TFieldType::ftString, 10, S("LE_KLASPARTITIE_FK"),
                             partities, S("KR_ID"), S("KR_CODE"));
}

TQumoLookupEdit* Lookup(QWidget* parent, QFormLayout* form, const char* naam, const char* caption,
                        TQumoClientDataSet* lijst, const char* sleutel, const char* tonen, TDataSource* bron,
                        const char* veld)
{
    // Two data sets meet in one control: the choices come from lijst, where sleutel is the key and
    // tonen the visible text, while the chosen key goes into veld of the record behind bron.
    auto* edit = Named<TQumoLookupEdit>(S(naam), parent);
    edit->SetLookupDataSet(lijst, S(sleutel), S(tonen));
    edit->Bind(bron, S(veld));
    form->addRow(S(caption), edit);
    return edit;
}

TQumoDBEdit* Edit(QWidget* parent, QFormLayout* form, const char* naam, const char* caption,
                  TDataSource* bron, const char* veld)
{
    auto* edit = Named<TQumoDBEdit>(S(naam), parent);
    edit->Bind(bron, S(veld));
    form->addRow(S(caption), edit);
    return edit;
}

} // namespace

// --- TLesEenheidForm

TLesEenheidForm::TLesEenheidForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Leseenheden per instelling"));
    SetTabCaption(S("LesEenheden"));
    SetGroup(S("Structuur"));
    SetDefaultBrowserForm(S("TISOrganisatieForm"));

    CDSKlassen = CreateClientDataSet(S("DSPSelectKlasPerIS"), S("CDSKlassen"));
    // Read at each opening and not once in the constructor, so a work date changed in the meantime
    // counts the next time the classes are loaded.
    CDSKlassen->BeforeOpen = [](TDataSet& dataSet) {
        static_cast<TQumoClientDataSet&>(dataSet)
            .ParamByName(S("WERKDATUM"))
            ->SetValue(Adminprefs::WerkDatum().date());
    };
    CDSPartities = CreateClientDataSet(S("DSPSelectKlasPartitie"), S("CDSPartities"));
    CDSDidditActions = CreateClientDataSet(S(cDidditProvider), S("CDSDidditActions"));
    CDSDidditActions->SetIDField(S("SQA_ID"));

    CDSLesEenheden = CreateClientDataSet(S("DSPLesEenheden"), S("CDSLesEenheden"));
    CDSLesEenheden->SetIDField(S("LE_ID"));
    CDSLesEenheden->Sort(S("LE_CODE"));
    EenheidOpzoekvelden(CDSLesEenheden, CDSPartities);
    // The school year is no master key, so it is filled in just before the units are opened.
    CDSLesEenheden->BeforeOpen = [this](TDataSet&) { VoorOpenen(); };
    CDSLesEenheden->AfterOpen = [this](TDataSet& dataSet) {
        EenheidVelden(dataSet);
        UpdateActions();
    };
    CDSLesEenheden->AfterScroll = [this](TDataSet&) { UpdateActions(); };
    // LE_FLAGS is hidden and has no edit field, so a new unit must get its starting value here.
    CDSLesEenheden->OnNewRecord = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("LE_FLAGS"))->SetAsInteger(0);
    };
    DSLesEenheden = CreateDataSource(CDSLesEenheden);
    SetMainDataSource(DSLesEenheden);
    // One IS_ID drives the units and both choice lists, which keeps classes and partitions of
    // another institution out of the lookups.
    SetMasterKey(CDSLesEenheden, S("IS_ID"));
    SetMasterKey(CDSKlassen, S("IS_ID"));
    SetMasterKey(CDSPartities, S("IS_ID"));

    AddReportDef(S("Overzicht leseenheden"), S("olei.arf"), true);

    auto* layout = new QVBoxLayout(this);
    auto* tools = CreateRecordToolBar(S("TBLesEenheden"));
    // UpdateActions uses ADiddit without a null test, so the units must stay closed until this
    // action exists.
    ADiddit = tools->addAction(S("Naar Diddit sturen"));
    ADiddit->setObjectName(S("ADiddit"));
    connect(ADiddit, &QAction::triggered, this, Guarded([this] { NaarDiddit(); }));
    layout->addWidget(tools);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    layout->addWidget(splitter, 1);
    GLesEenheden = Schermdelen::Grid(splitter, "GLesEenheden", DSLesEenheden);
    auto* paneel = new QWidget(splitter);
    auto* form = new QFormLayout(paneel);
    Edit(paneel, form, "EDCode", "&Code", DSLesEenheden, "LE_CODE");
    Edit(paneel, form, "EDOmschrijving", "&Omschrijving", DSLesEenheden, "LE_OMSCHRIJVING");
    Lookup(paneel, form, "LUKlas", "&Klas code", CDSKlassen, "KL_ID", "KL_CODE", DSLesEenheden, "LE_KLAS_FK");
    Lookup(paneel, form, "LUPartitie", "&Partitie", CDSPartities, "KR_ID", "KR_CODE", DSLesEenheden,
           "LE_KLASPARTITIE_FK");
    // With no master yet, MasterTekst gives an empty text and the action starts disabled.
    UpdateActions();
}

void TLesEenheidForm::DoSetMasterBrowser(TDataSource* master)
{
    // The platform's switch is read from the master that has it.
    TDataSource* diddit = master ? FindDataSourceWithField(master, S("IS_HEEFTDIDDIT")) : nullptr;
    // Set before the base call: if that call opens the units, AfterOpen runs UpdateActions, which
    // reads FMasterIS. It stays null when no master has the field, and the action is then
    // disabled.
    FMasterIS = diddit;
    TQumoDBForm::DoSetMasterBrowser(master);
    UpdateActions();
}

QString TLesEenheidForm::MasterTekst(const char* field) const
{
    // No source, a closed data set and an empty one give the same empty text. The callers compare
    // with "+", so these cases count as not linked.
    if (!FMasterIS || !FMasterIS->DataSet() || !FMasterIS->DataSet()->Active() ||
        FMasterIS->DataSet()->IsEmpty())
        return QString();
    return FMasterIS->DataSet()->FieldByName(S(field))->AsString();
}

void TLesEenheidForm::VoorOpenen()
{
    CDSLesEenheden->ParamByName(S("SJ_ID"))->SetValue(FSchooljaar.ID());
}

void TLesEenheidForm::UpdateActions()
{
    ADiddit->setEnabled(MasterTekst("IS_HEEFTDIDDIT") == S("+") && CDSLesEenheden->Active() &&
                        !CDSLesEenheden->IsEmpty());
}

void TLesEenheidForm::NaarDiddit()
{
    // Tested again because the method is public and can be called without the action. Passing the
    // "+" test also proves that FMasterIS has a current record, which the IS_ID read below relies
    // on.
    if (MasterTekst("IS_HEEFTDIDDIT") != S("+") || CDSLesEenheden->IsEmpty())
        return;
    TQumoClientDataSet* queue = CDSDidditActions;
    // Closing first forces a real reopening, since opening a data set that is already open would
    // do nothing.
    queue->Close();
    queue->Open();
    queue->Append();
    queue->FieldByName(S("SQA_ACTION"))->SetAsString(S("I"));
    queue->FieldByName(S("SQA_EXTRAINT1"))->SetValue(FMasterIS->DataSet()->FieldByName(S("IS_ID"))->Value());
    queue->FieldByName(S("SQA_PROCESSTIMESTAMP"))->SetAsDateTime(Sysutils::Now());
    // The source type tells which kind of record SQA_SOURCE_FK points to. Unit 42 of institution 3
    // is queued with type 5, source 42 and SQA_EXTRAINT1 3; the lesson group screen queues its own
    // keys under type 7.
    queue->FieldByName(S("SQA_SOURCETYPE"))->SetAsInteger(cBronLeseenheid);
    queue->FieldByName(S("SQA_SOURCE_FK"))->SetValue(CDSLesEenheden->FieldByName(S("LE_ID"))->Value());
    queue->Post();
    Qumodlg::ShowMessage(
        S("Synchronisatie actie is aangemaakt om alle studiegroepen van deze leseenheid op te sturen"));
}

void TLesEenheidForm::DoOnGetPrintParams(QStringList& params)
{
    // The institution comes from the parameter the list was opened with, not from the master's
    // current row. With unit 42 selected in institution 3 and year 12 the list begins IS_ID=3,
    // SJ_ID=12, LE_ID=42; LE_ID is left out when there is no current unit.
    params << S("IS_ID=%1").arg(CDSLesEenheden->ParamByName(S("IS_ID"))->AsInteger())
           << S("SJ_ID=%1").arg(FSchooljaar.Laatste());
    if (CDSLesEenheden->Active() && !CDSLesEenheden->IsEmpty())
        params << S("LE_ID=%1").arg(CDSLesEenheden->FieldByName(S("LE_ID"))->AsInteger());
    TQumoDBForm::DoOnGetPrintParams(params);
}

// --- TLesEenheidPerKlasForm

TLesEenheidPerKlasForm::TLesEenheidPerKlasForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Organisatie Leseenheden per klas"));
    SetTabCaption(S("LesEenheden"));
    SetGroup(S("Structuur"));

    CDSPartities = CreateClientDataSet(S("DSPSelectKlasPartitie"), S("CDSPartities"));
    CDSLesEenheden = CreateClientDataSet(S("DSPLesEenhedenPerKlas"), S("CDSLesEenheden"));
    CDSLesEenheden->SetIDField(S("LE_ID"));
    CDSLesEenheden->Sort(S("LE_CODE"));
    EenheidOpzoekvelden(CDSLesEenheden, CDSPartities);
    CDSLesEenheden->AfterOpen = [](TDataSet& dataSet) { EenheidVelden(dataSet); };
    CDSLesEenheden->OnNewRecord = [this](TDataSet& dataSet) {
        // The panel has no class field, so a new unit gets its class from the parameter that also
        // selects the list.
        dataSet.FieldByName(S("LE_KLAS_FK"))->SetValue(CDSLesEenheden->ParamByName(S("KL_ID"))->Value());
        dataSet.FieldByName(S("LE_FLAGS"))->SetAsInteger(0);
    };
    DSLesEenheden = CreateDataSource(CDSLesEenheden);
    SetMainDataSource(DSLesEenheden);
    // The class is the master key here. The partitions depend on the institution instead and are
    // loaded in DoSetMasterBrowser.
    SetMasterKey(CDSLesEenheden, S("KL_ID"));

    AddReportDef(S("Overzicht leseenheden per klas"), S("olek.arf"), true);

    auto* layout = new QVBoxLayout(this);
    auto* tools = CreateRecordToolBar(S("TBLesEenheden"));
    layout->addWidget(tools);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    layout->addWidget(splitter, 1);
    GLesEenheden = Schermdelen::Grid(splitter, "GLesEenheden", DSLesEenheden);
    auto* paneel = new QWidget(splitter);
    auto* form = new QFormLayout(paneel);
    Edit(paneel, form, "EDCode", "&Code", DSLesEenheden, "LE_CODE");
    Edit(paneel, form, "EDOmschrijving", "&Omschrijving", DSLesEenheden, "LE_OMSCHRIJVING");
    Lookup(paneel, form, "LUPartitie", "&Partitie", CDSPartities, "KR_ID", "KR_CODE", DSLesEenheden,
           "LE_KLASPARTITIE_FK");
}

void TLesEenheidPerKlasForm::DoSetMasterBrowser(TDataSource* master)
{
    // A null master is accepted and clears FMasterIS. A master without IS_ID raises an error
    // before the base class sees it, because the partitions could not be chosen without an
    // institution.
    FMasterIS = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
    if (master && !FMasterIS)
        Qumoutils::RaiseClientError(S("Field IS_ID not found"));
    TQumoDBForm::DoSetMasterBrowser(master);
    // Loads the partitions for the institution in the master's current row at this moment.
    if (FMasterIS)
        CDSPartities->RefreshParam(S("IS_ID"), FMasterIS->DataSet()->FieldByName(S("IS_ID"))->Value());
}

void TLesEenheidPerKlasForm::DoOnGetPrintParams(QStringList& params)
{
    // Without a master the parameter is still passed, as IS_ID= with no value.
    const QString instelling = FMasterIS && FMasterIS->DataSet()
                                   ? FMasterIS->DataSet()->FieldByName(S("IS_ID"))->AsString()
                                   : QString();
    params << S("IS_ID=") + instelling << S("SJ_ID=%1").arg(Adminprefs::WerkJaarID());
    TQumoDBForm::DoOnGetPrintParams(params);
}
