/*
 * Shows the seniority list of one school community and has a job compile it anew. Fetch opens the
 * list and goes on to Refresh only when it holds no rows at all; Refresh runs the job and then
 * reloads. Both go through Reload, which opens, sorts and filters. Filtering happens on the
 * client: ApplyFilter gathers staff ids from two helper datasets, and FilterRecord tests each row
 * against them, so the ids must be there before the filter is switched on. A change of community
 * closes the list and resets FLoaded, which decides whether the main button fetches or refreshes.
 */
#include "Frmancsyntheselijst.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Schermdelen.h"
#include "Screenrights.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using namespace Frmancsyntheselijst;

constexpr auto cSynthProvider = "DSPAncSynthese";
constexpr auto cSGProvider = "DSPSelectScholenGemeenschap";
constexpr auto cAmbtProvider = "DSPSelectAmbt";
constexpr auto cHeeftProvider = "DSPAncHeeftATO4TADD";
constexpr auto cNietVastProvider = "DSPAncGetNietFulltime";
// At most one decimal, with a second section for negative values: 12 shows as 12 and -3 as -3,
// without a trailing separator or zero.
constexpr auto cSeniorityFormat = "0.#;-0.#";

// The display field, the seniority it shows and the flag that says whether
// the seniority suffices.
struct TDisplay
{
    const char* display;
    const char* anc;
    const char* flag;
};

// The constructor creates a calculated field for each entry and CalcFields fills it. A new entry
// therefore needs no further code there, only a place in the column lists if it is to be shown.
constexpr TDisplay cDisplays[] = {
    {"AS_DIENSTANCDISPLAY", "AS_DIENSTANC", "AS_REAFFVRIJVOLDOENDE"},
    {"AS_AMBTANCDISPLAY", "AS_AMBTANC", "AS_AMBTANCVOLDOENDE"},
    {"AS_VAKANCDISPLAY", "AS_VAKANC", "AS_VAKVOLDOENDE"},
    {"AS_VBANCDISPLAY", "AS_VBANC", "AS_VBVOLDOENDE"},
};

// The ids of a look-up's field, the list cleared first.
void FillIDs(TDataSet& dataSet, const QString& field, TIDList& ids)
{
    // ApplyFilter uses the same lists again and again; without this the ids of an earlier office
    // would go on filtering.
    ids.Clear();
    TField* f = dataSet.FieldByName(field);
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
        ids.Add(f->AsInteger());
}

} // namespace

namespace Frmancsyntheselijst {

// Parentheses mark a seniority that does not suffice: 12 with flag "+" gives "12", with any other
// flag, an empty one included, "(12)". A missing seniority gives an empty text, not a zero.
QString AncDisplay(const QVariant& anc, const QString& flag)
{
    if (anc.isNull() || !anc.isValid())
        return {};
    const QString text = Sysutils::FormatFloat(S(cSeniorityFormat), anc.toDouble());
    return flag == QLatin1String("+") ? text : S("(") + text + S(")");
}

} // namespace Frmancsyntheselijst

// The synthesis dataset gets its calculated fields and handlers before anything can open it.
// FBMain is made after both of its actions, so an UpdateActions that comes earlier returns at its
// null test.
TAncienniteitSyntheseForm::TAncienniteitSyntheseForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Anc Syntheselijst ancienniteiten"));
    SetTabCaption(S("Syntheselijst"));
    SetGroup(S("Ancienniteit"));
    SetDefaultBrowserForm(S("TPersoneelBrowseSGForm"));
    AddReportDef(S("Syntheselijst"), S("AnSynL.arf"), true);
    // ListReportFilter compares against this report name, so the two spellings have to stay equal.
    AddReportDef(S("Syntheselijst/vak"), S("AnSynLVak.arf"));

    FSynth = CreateClientDataSet(S(cSynthProvider), S("CDSSynth"));
    FSynth->SetReadOnly(true);
    for (const TDisplay& d : cDisplays)
        FSynth->AddCalcField(S(d.display), TFieldType::ftString, 20);
    FSynth->OnCalcFields = [this](TDataSet& dataSet) { CalcFields(dataSet); };
    FSynth->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) { FilterRecord(dataSet, accept); };
    FSynth->AfterOpen = [](TDataSet& dataSet) {
        for (const char* veld :
             {"AS_DIENSTANC", "AS_AMBTANC", "AS_AMBTEFF", "AS_VAKANC", "AS_VBANC", "AS_TBS"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S(cSeniorityFormat));
        dataSet.FieldByName(S("AS_PONDERATIE"))->SetDisplayFormat(S("0.####"));
        // AS_DIENSTANC appears as a plain number with its flag in a column of its own, which the
        // grid draws as a check box. The office, subject and VastB. seniorities appear as display
        // texts instead, with the flag worked into the parentheses.
        dataSet.ShowOnlyFields({{"PS_CODE", "Code"},
                                {"PS_STAMBOEKNUMMER", "Stamboeknr"},
                                {"PS_NAAM", "Naam"},
                                {"PS_VOORNAAM", "Voornaam"},
                                {"AS_PONDERATIE", "Ponderatie"},
                                {"AS_DIENSTANC", "Anc."},
                                {"AS_REAFFVRIJVOLDOENDE", "Reaff. vrij"},
                                {"AM_CODE", "Ambt"},
                                {"AM_OMSCHRIJVING", "Omschrijving ambt"},
                                {"AS_AMBTANCDISPLAY", "Anc. Ambt"},
                                {"AS_AMBTEFF", "Anc. ambt eff."},
                                {"OV_CODE", "Vak"},
                                {"OV_OMSCHRIJVING", "Omschrijving vak"},
                                {"IM_CODE", "IM"},
                                {"IM_NUMMER", "IM nummer"},
                                {"AS_VAKANCDISPLAY", "Anc. Vak"},
                                {"AS_TBS", "Anc. TBS"},
                                {"AS_VBANCDISPLAY", "Anc. VastB."},
                                {"AS_WOONPLAATS", "Woonplaats"}});
    };
    TDataSource* synth = CreateDataSource(FSynth);
    synth->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(synth);
    Screenrights::NoRecordChanges(*this);

    FSelectSG = CreateClientDataSet(S(cSGProvider), S("CDSSelectSG"));
    FSelectSG->SetReadOnly(true);
    FSelectAmbt = CreateClientDataSet(S(cAmbtProvider), S("CDSSelectAmbt"));
    FSelectAmbt->SetReadOnly(true);
    FHeeftATO4TADD = CreateClientDataSet(S(cHeeftProvider), S("CDSHeeftATO4TADD"));
    FHeeftATO4TADD->SetReadOnly(true);
    FNietVastbenoemd = CreateClientDataSet(S(cNietVastProvider), S("CDSNietVastbenoemd"));
    FNietVastbenoemd->SetReadOnly(true);

    auto* keuze = Named<QWidget>(S("PKeuze"), this);
    FLESG = Schermdelen::Keuze(keuze, "LEScholengemeenschap", FSelectSG, "SG_ID", "SG_NUMMER");
    FLESG->SetSearchTitle(S("Selecteer een scholengemeenschap"));
    FLESG->OnChange = [this] { Qumodlg::RunAction([this] { SGChanged(); }); };
    auto* sgLabel = new QLabel(S("&Scholengemeenschap"), keuze);
    sgLabel->setBuddy(FLESG);
    FLSGNaam = Named<QLabel>(S("LSGNaam"), keuze);
    FAFetch = Basescreens::NewAction(this, S("&Ophalen"), S("AFetch"), [this] { Fetch(); });
    FARefresh = Basescreens::NewAction(this, S("&Hernieuwen"), S("ARefresh"), [this] { Refresh(); });
    FBMain = Basescreens::ActionButton(this, FAFetch, S("BMain"));
    auto* sgRij = new QHBoxLayout();
    sgRij->addWidget(sgLabel);
    sgRij->addWidget(FLESG);
    sgRij->addWidget(FLSGNaam, 1);
    sgRij->addWidget(FBMain);

    auto* toon = Named<QGroupBox>(S("RGToon"), S("Toon"), keuze);
    FRGToon = new QButtonGroup(this);
    auto* toonRij = new QHBoxLayout(toon);
    const char* toonNamen[] = {"RBAlle", "RBInDienstSchooljaar", "RBInDienstWerkdatum"};
    const char* toonTeksten[] = {"Alle", "In dienst in schooljaar", "In dienst op werkdatum"};
    for (int i = 0; i < 3; ++i) {
        auto* rb = Named<QRadioButton>(S(toonNamen[i]), S(toonTeksten[i]), toon);
        // The button's id is its position, 0 to 2, and goes to the job unchanged through
        // ToonIndex. Another order of the texts would therefore change what the job receives. The
        // choice plays no part in the client filter; it takes effect with the next Refresh.
        FRGToon->addButton(rb, i);
        toonRij->addWidget(rb);
    }
    FRGToon->button(0)->setChecked(true);

    FCBVolVast = Named<QCheckBox>(S("CBNietVoltijdsVastbenoemd"), S("Niet voltijds vastbenoemd"), keuze);
    connect(FCBVolVast, &QCheckBox::toggled, this, [this](bool on) {
        FVolVast = on;
        Qumodlg::RunAction([this] { ApplyFilter(); });
    });
    FLEAmbt = Schermdelen::Keuze(keuze, "LEAmbt", FSelectAmbt, "AM_ID", "AM_CODE");
    FLEAmbt->SetSearchTitle(S("Selecteer een ambt"));
    FLEAmbt->OnChange = [this] { Qumodlg::RunAction([this] { AmbtChanged(); }); };
    auto* ambtLabel = new QLabel(S("Nog geen vaste benoeming of TADD voor"), keuze);
    ambtLabel->setBuddy(FLEAmbt);
    auto* filterRij = new QHBoxLayout();
    filterRij->addWidget(toon);
    filterRij->addWidget(FCBVolVast);
    filterRij->addWidget(ambtLabel);
    filterRij->addWidget(FLEAmbt);
    filterRij->addStretch(1);

    auto* keuzeLayout = new QVBoxLayout(keuze);
    keuzeLayout->addLayout(sgRij);
    keuzeLayout->addLayout(filterRij);

    FGrid = Schermdelen::Grid(this, "GRSynthese", synth);
    FGrid->SetCheckBoxColumn(S("AS_REAFFVRIJVOLDOENDE"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(keuze);
    layout->addWidget(FGrid, 1);
    resize(980, 600);
    UpdateActions();
}

TAncienniteitSyntheseForm::~TAncienniteitSyntheseForm() = default;

void TAncienniteitSyntheseForm::InitDataModule()
{
    if (!FSelectSG->Active())
        FSelectSG->Open();
    if (!FSelectAmbt->Active())
        FSelectAmbt->Open();
}

// Follows the current record of the first source in the master's chain that has SG_ID. Without an
// active one, or with a NULL id, the choice becomes -1, and SGChanged then closes a list that was
// open for another community.
void TAncienniteitSyntheseForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // The browser's list of school communities becomes the look-up's.
    TDataSource* found = FindDataSourceInChain(master, S("SG_ID"));
    if (!found || !found->DataSet() || !found->DataSet()->Active()) {
        FLESG->SetLookupID(-1);
        SGChanged();
        return;
    }
    // From here on the look-up reads the browser's dataset instead of FSelectSG. That is why
    // SGChanged and DoOnGetPrintParams ask FLESG for its dataset.
    FLESG->SetLookupDataSet(found->DataSet(), S("SG_ID"), S("SG_NUMMER"));
    const QVariant id = found->DataSet()->FieldByName(S("SG_ID"))->Value();
    FLESG->SetLookupID(id.isNull() ? -1 : id.toLongLong());
    SGChanged();
}

// checkedId gives -1 when no button is checked; that counts as the first choice, "Alle".
int TAncienniteitSyntheseForm::ToonIndex() const
{
    const int index = FRGToon->checkedId();
    return index < 0 ? 0 : index;
}

void TAncienniteitSyntheseForm::SGChanged()
{
    const qint64 id = FLESG->GetLookupID();
    const int nieuw = id > 0 ? int(id) : -1;
    FLSGNaam->clear();
    TDataSet* lijst = FLESG->LookupDataSet();
    // The dataset may come from the browser, so the name field is looked for first; without it the
    // label stays empty.
    if (nieuw > 0 && lijst && lijst->Active() && lijst->FindField(S("SG_NAAMGEBRUIKER")))
        FLSGNaam->setText(lijst->Lookup(S("SG_ID"), nieuw, S("SG_NAAMGEBRUIKER")).toString());
    // Only a real change discards the list. When the master is set again with the same community,
    // the loaded rows stay.
    if (nieuw != FSGID) {
        FSGID = nieuw;
        FSynth->Close();
        FLoaded = false;
    }
    UpdateActions();
}

void TAncienniteitSyntheseForm::AmbtChanged()
{
    const qint64 id = FLEAmbt->GetLookupID();
    // -1 means no office is chosen, which switches the office test in FilterRecord off.
    FAmbtID = id > 0 ? int(id) : -1;
    ApplyFilter();
}

void TAncienniteitSyntheseForm::UpdateActions()
{
    if (!FBMain)
        return;
    FAFetch->setEnabled(FSGID > 0);
    FARefresh->setEnabled(FSGID > 0 && !FBusy);
    Basescreens::SwitchAction(FBMain, FLoaded ? FARefresh : FAFetch);
}

// Closes first, so that the new parameter value is used when the dataset opens. Without a
// community the list simply stays closed. ApplyFilter comes last and also reads the helper ids
// again, so they are as fresh as the rows after a job.
void TAncienniteitSyntheseForm::Reload()
{
    FSynth->Close();
    if (FSGID <= 0)
        return;
    FSynth->ParamByName(S("SG_ID"))->SetValue(FSGID);
    FSynth->Open();
    FSynth->Sort(S("PS_CODE;AM_CODE;OV_CODE"));
    if (!FColumnsOrdered) {
        // The display texts take the places of their seniorities; the user
        // may arrange the columns otherwise afterwards.
        FColumnsOrdered = true;
        FGrid->SetColumnOrder({S("PS_CODE"), S("PS_STAMBOEKNUMMER"), S("PS_NAAM"), S("PS_VOORNAAM"),
                               S("AS_PONDERATIE"), S("AS_DIENSTANC"), S("AS_REAFFVRIJVOLDOENDE"),
                               S("AM_CODE"), S("AM_OMSCHRIJVING"), S("AS_AMBTANCDISPLAY"), S("AS_AMBTEFF"),
                               S("OV_CODE"), S("OV_OMSCHRIJVING"), S("IM_CODE"), S("IM_NUMMER"),
                               S("AS_VAKANCDISPLAY"), S("AS_TBS"), S("AS_VBANCDISPLAY"), S("AS_WOONPLAATS")});
    }
    ApplyFilter();
}

void TAncienniteitSyntheseForm::Fetch()
{
    if (FSGID <= 0)
        return;
    Reload();
    FLoaded = true;
    UpdateActions();
    // Rows the filters hide are rows: only a list without any is compiled.
    bool leeg = FSynth->Active();
    if (leeg) {
        // With the filter on, IsEmpty sees only the rows that pass. A list of 30 rows that are all
        // filtered out would look empty and start the job needlessly, so the filter is lifted for
        // the test and put back as it was.
        const bool filtered = FSynth->Filtered();
        FSynth->SetFiltered(false);
        leeg = FSynth->IsEmpty();
        FSynth->SetFiltered(filtered);
    }
    if (leeg)
        Refresh();
}

// FBusy turns away a second call while the job runs, and the local TBusy clears it on every way
// out, exceptions included.
void TAncienniteitSyntheseForm::Refresh()
{
    if (FSGID <= 0 || FBusy)
        return;
    FBusy = true;
    UpdateActions();
    struct TBusy
    {
        TAncienniteitSyntheseForm* form;
        ~TBusy()
        {
            form->FBusy = false;
            form->UpdateActions();
        }
    } busy{this};
    // When the job fails, the exception leaves before Reload, so the rows on screen and FLoaded
    // stay as they were.
    ExecuteJob(JobSynthese, -1, CreateJobData({FSGID, Adminprefs::WerkDatum().date(), ToonIndex()}));
    Reload();
    // Set before TBusy's destructor calls UpdateActions, which then turns the main button into the
    // refresh button.
    FLoaded = true;
}

// Fills the id list of each active filter even while the synthesis list is closed; only the
// switching of the filter needs an open list.
void TAncienniteitSyntheseForm::ApplyFilter()
{
    if (FVolVast) {
        FNietVastbenoemd->Close();
        // The parameter receives the end of the school year around the working date, not the
        // working date itself.
        FNietVastbenoemd->ParamByName(S("werkdatum"))
            ->SetValue(Dbchecks::GetSchooljaarEndFrom(Adminprefs::WerkDatum().date()));
        FNietVastbenoemd->Open();
        FillIDs(*FNietVastbenoemd, S("OP_PERSONEEL_FK"), FLijstPS);
    }
    if (FAmbtID > 0) {
        FHeeftATO4TADD->Close();
        FHeeftATO4TADD->ParamByName(S("AmbtID"))->SetValue(FAmbtID);
        FHeeftATO4TADD->Open();
        FillIDs(*FHeeftATO4TADD, S("OP_PERSONEEL_FK"), FSluitUit);
    }
    if (!FSynth->Active())
        return;
    const bool filter = FVolVast || FAmbtID > 0;
    // A filter that is already on needs RefreshFilter, since its state does not change when its
    // criteria do. Going from office 5 to office 8 takes that branch; going from office 5 to none
    // switches the filter off.
    if (FSynth->Filtered() != filter)
        FSynth->SetFiltered(filter);
    else if (filter)
        FSynth->RefreshFilter();
}

// FSluitUit holds staff to leave out, FLijstPS staff to keep. With office 5 chosen, a row passes
// the first test only if its office is 5 and its staff id is not in FSluitUit; a row without an
// office fails.
void TAncienniteitSyntheseForm::FilterRecord(TDataSet& dataSet, bool& accept)
{
    const int ps = dataSet.FieldByName(S("AS_PERSONEEL_FK"))->AsInteger();
    // With both set a row must pass both.
    if (FAmbtID > 0) {
        const QVariant ambt = dataSet.FieldByName(S("AS_AMBT_FK"))->Value();
        if (ambt.isNull() || ambt.toInt() != FAmbtID || FSluitUit.Contains(ps)) {
            accept = false;
            return;
        }
    }
    if (FVolVast && !FLijstPS.Contains(ps)) {
        accept = false;
        return;
    }
    accept = true;
}

void TAncienniteitSyntheseForm::CalcFields(TDataSet& dataSet)
{
    for (const TDisplay& d : cDisplays)
        dataSet.FieldByName(S(d.display))
            ->SetAsString(AncDisplay(dataSet.FieldByName(S(d.anc))->Value(),
                                     dataSet.FieldByName(S(d.flag))->AsString()));
}

void TAncienniteitSyntheseForm::DoOnGetPrintParams(QStringList& params)
{
    // Without a chosen community this passes -1, and the number below stays empty.
    params << S("SG_ID=%1").arg(FSGID);
    QString nummer;
    TDataSet* lijst = FLESG->LookupDataSet();
    if (FSGID > 0 && lijst && lijst->Active())
        nummer = lijst->Lookup(S("SG_ID"), FSGID, S("SG_NUMMER")).toString();
    params << S("scholengroepnummer=") + nummer;
    // The screen's owner has the last word.
    TQumoDBForm::DoOnGetPrintParams(params);
}

// Limits the subject report to rows that have a subject; other reports get an empty condition.
QString TAncienniteitSyntheseForm::ListReportFilter(const QString& reportName) const
{
    return reportName == QLatin1String("Syntheselijst/vak") ? S("AS_VAK_FK IS NOT NULL") : QString();
}
