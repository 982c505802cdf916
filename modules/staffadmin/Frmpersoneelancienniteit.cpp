/*
 * Shows a staff member's seniority as editable rows per category and explains each day count in a
 * tree under the grid. The stored counts come from server jobs started by ACalcExecute, after
 * which open datasets are refreshed; the explanation is rebuilt in the client. Details loads
 * assignments and interruptions into period lists, lets Ancienselectie::Bereken fill the period
 * and year timelines, and turns those into tree nodes. Described nodes hold a bare pointer to a
 * TShow object kept in FViewItems, and the detail print walks the same tree to write its job rows.
 * The period lists refer to one another, so they are emptied in the fixed order of
 * ClearDetailLists.
 */
#include "Frmpersoneelancienniteit.h"

#include "Frmancienniteitparams.h"
#include "Pstabs.h"
#include "Schermdelen.h"
#include "Screenrights.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "comn/Cliconf.h"
#include "comn/Qumoperiodes.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Desktop.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "staff/Ancienloaders.h"
#include "staff/Ancientimeline.h"
#include "types/Dbchecks.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>
#include <tuple>

using Ancienselectie::TAncRij;
using Ancienselectie::TAncSoort;

namespace {

constexpr auto cRightsKey = "TPersoneelAncienniteitForm";
// ACalcExecute starts this job with staff id, scholengemeenschap, date and log flag, in that
// order. The partition job below takes the same list without the scholengemeenschap, so the two
// argument lists are not interchangeable.
constexpr int cJobBerekenen = 99;
constexpr int cJobPartitie = 301;
constexpr int cJobClean = 128;
// Written to J_JOBTYPE of each print row that AfdrukNode makes.
constexpr int cJobTypePrint = -3;
// Serves as the name of the report and as the prefix DoBeforePrint looks for. That test cuts the
// report name to seven characters, the length of this word, so a longer or shorter text here needs
// another cut there.
constexpr auto cDetails = "Details";
constexpr auto cShippedReports = ":/staffadmin/reports";
// The two defaults apply when the settings file has no value of its own for the link; LinkVoor
// picks between them by the code of the row.
constexpr auto cTADD2019Default = "https://onderwijs.vlaanderen.be/nl/personeel/overgangsmaatregelen-tadd-2019";
constexpr auto cTADDDefault = "https://onderwijs.vlaanderen.be/nl/personeel/tijdelijke-aanstelling-van-doorlopende-duur";

// Tells whether a record is being changed or added. It stands before Post and Cancel in this
// screen, so that these run on a record with pending input and a browsing dataset is left alone.
bool Bewerkt(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

// Reads a code as a whole number, with spaces around it allowed: " 251 " gives 251, while "25a"
// and an empty text give 0. Zero therefore means "no numeric code" and falls outside the ranges
// that GedeeldeOmschrijving tests.
int Getal(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// An invalid date gives an empty text, because QDate::toString does so; callers need no check of
// their own.
QString Datum(const QDate& date)
{
    return date.toString(S("dd/MM/yyyy"));
}

// The descriptions some offices share.
QString GedeeldeOmschrijving(int code)
{
    // Both ends of each range belong to it: 236 and 238 share this description, 239 does not.
    if ((code >= 236 && code <= 238) || (code >= 242 && code <= 245) || (code >= 272 && code <= 274))
        return S("administratief medewerker");
    if (code == 251 || code == 252)
        return S("zorgcoördinator");
    if (code >= 253 && code <= 257)
        return S("ict-coördinator");
    // Empty means that the code has no shared description. Callers then take AM_OMSCHRIJVING of
    // the office itself.
    return {};
}

// The parent owns the tree. BuildRowPage passes the same short name for each of its trees, and the
// constructor gives them their distinct object names afterwards.
QTreeWidget* NieuweBoom(QWidget* parent, const char* name)
{
    auto* tree = Named<QTreeWidget>(S(name), parent);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    return tree;
}

} // namespace

namespace Frmpersoneelancienniteit {

QString G(Currency value)
{
    // Shown as the Dutch desktop shows numbers: a decimal comma.
    return QString::number(value.ToDouble(), 'g', 6).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Turns a fraction of a full job into ten-thousandths: 0.5 gives 5000 and 1.0 gives 10000. It
// rounds instead of cutting, since a product of doubles can land just below the whole number and
// would then lose one.
int Ponderatie(double uren)
{
    return int(std::lround(uren * 10000));
}

// Pulls values close to a half to exactly 5000, for display. A fraction of 0.4995 gives 4995 and
// shows as 5000, while 0.4990 gives 4990 and stays. ShowPeriode stores the plain Ponderatie for
// the print, so the two can differ by up to nine.
int PonderatieGetoond(double uren)
{
    const int p = Ponderatie(uren);
    return p >= 4991 && p <= 5009 ? 5000 : p;
}

// Builds the line of one period. The word voltijds or halftijds turns on 0.499, a little under a
// half, so that a half that arrives as 0.4995 lands on the same side as 0.5. With 30 days, 20
// effective, a fraction of 0.5 and factor 1.2 the line opens with "30 totaal, waarvan effectief 20
// dagen" and closes with "voltijds (5000/10000), 30 dagen met factor 1,2".
QString PeriodeTekst(Currency dagen, Currency effectief, const QDate& van, const QDate& tot, double uren,
                     Currency factor)
{
    // The first arg call fills five places in one pass; the later calls take the lowest number
    // still open. Adding or moving a place marker therefore means checking the order of all the
    // calls.
    return S("%1 totaal, waarvan effectief %2 dagen,  %3 - %4 %5 (%6/10000), %7 dagen met factor %8")
        .arg(G(dagen), G(effectief), Datum(van), Datum(tot), uren >= 0.499 ? S("voltijds") : S("halftijds"))
        .arg(PonderatieGetoond(uren))
        .arg(G(dagen))
        .arg(QString::number(factor.ToDouble(), 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')));
}

} // namespace Frmpersoneelancienniteit

using namespace Frmpersoneelancienniteit;

// Carries the widgets of one tab out of BuildRowPage to the constructor, which copies the pointers
// it needs into members. The struct owns nothing: the widgets belong to their Qt parents and
// outlive it.
struct TPersoneelAncienniteitForm::TTab
{
    QTreeWidget* tree = nullptr;
    QAction* details = nullptr;
    // Filled by the constructor, not by BuildRowPage, and just for the tabs whose rows can point
    // to a transitional measure.
    QToolButton* link = nullptr;
};

// The order of the build matters: datasets first, because the pages bind to them; then the grid
// pages; then the record panels, which insert themselves into the layouts of those pages; and last
// the names, actions and links that need the finished trees.
TPersoneelAncienniteitForm::TPersoneelAncienniteitForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Steekkaart Anciënniteiten"));
    SetTabCaption(S("Ancienniteiten"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPersoneelOverzichtForm"));
    SetRightsKey(S(cRightsKey));
    AddReportDef(S(cDetails), S("PSancienniteitDetail.arf"), true);

    // One class of period per list: assignments here, interruptions in the next three. Those three
    // are kept apart because they come from different queries or filters and go to the computation
    // as separate sources.
    FOpdrachtList = std::make_unique<TQumoPeriodeList>(TQumoPeriodeList::ClassOf<TPeriodeOpdracht>());
    FDOList = std::make_unique<TQumoPeriodeList>(TQumoPeriodeList::ClassOf<TPeriodeDienstOnderbreking>());
    FTBSPAList = std::make_unique<TQumoPeriodeList>(TQumoPeriodeList::ClassOf<TPeriodeDienstOnderbreking>());
    FMutualiteitList = std::make_unique<TQumoPeriodeList>(TQumoPeriodeList::ClassOf<TPeriodeDienstOnderbreking>());
    FAncienList = std::make_unique<TAncienTimeLine>();
    FJaarList = std::make_unique<TJaarTimeline>();
    FEOS = Dbchecks::GetSchooljaarEndExtFrom(Adminprefs::WerkDatum().date());
    FEOS2022 = QDate(2022, 6, 30);

    // Must come before the pages. BuildRowPage derives widget names from the datasets and wraps
    // the AfterOpen handlers set there, and BuildDienstPage binds its editors to FDSDienst.
    MaakDatasets();

    FACalc = Named<QAction>(S("ACalc"), S("&Berekenen"), this);
    connect(FACalc, &QAction::triggered, this, Guarded([this] { ACalcExecute(); }));

    auto* layout = new QVBoxLayout(this);
    auto* tools = new QToolBar(this);
    tools->addActions(RecordActions());
    layout->addWidget(tools);

    FPages = Named<QTabWidget>(S("PCAncienniteit"), this);
    FPages->addTab(BuildDienstPage(), S("Dienstanciënniteit"));

    TTab add, vak, vbim, vbsg, partitie, opleiding, module;
    FTADDPages = Named<QTabWidget>(S("PCTADD"), this);
    // The listed columns are keys that the grid hides; the code and description columns beside
    // them tell the user the same. BuildRowPage skips a name that the dataset does not have.
    FTADDPages->addTab(BuildRowPage(add, FADD, {"AA_ID", "AA_PERSONEEL_FK", "AA_AMBT_FK", "AA_SCHOLENGEMEENSCHAP_FK", "AA_OVERGANGSMAATREGEL_FKP"}),
                       S("Ambten"));
    FTADDPages->addTab(BuildRowPage(vak, FVak, {"AV_ID", "AV_PERSONEEL_FK", "AV_VAK_FK", "AV_AMBT_FK", "AV_SCHOLENGEMEENSCHAP_FK", "AV_OVERGANGSMAATREGEL_FKP"}),
                       S("VO Vakken"));
    FPages->addTab(FTADDPages, S("TADD"));
    FVBPages = Named<QTabWidget>(S("PCVasteBenoeming"), this);
    FVBPages->addTab(BuildRowPage(vbim, FVB, {"AB_ID", "AB_PERSONEEL_FK", "AB_AMBT_FK", "AB_INRICHTENDEMACHT_FK"}),
                     S("Per inrichtende macht"));
    FVBPages->addTab(BuildRowPage(vbsg, FVBSG, {"ABSG_ID", "ABSG_PERSONEEL_FK", "ABSG_AMBT_FK", "ABSG_SCHOLENGEMEENSCHAP_FK"}),
                     S("Per scholengemeenschap"));
    FPages->addTab(FVBPages, S("Vaste benoeming"));
    FTSPartitie = BuildRowPage(partitie, FADDP, {"AP_ID", "AP_PERSONEEL_FK", "AP_AMBT_FK", "AP_PARTITIE_FKP", "AP_OVERGANGSMAATREGEL_FKP"});
    FTSPartitie->setObjectName(S("TSPartitie"));
    {
        // Bonus and malus are fields of the staff record, not of the partition row in the grid
        // above. They bind to FDSDienst and are therefore saved with that record.
        auto* bonus = new QFormLayout();
        auto* edBonus = Schermdelen::Veld<TQumoDBEdit>(FTSPartitie, "EDBonus", FDSDienst, "PS_ANCBONUS");
        auto* edMalus = Schermdelen::Veld<TQumoDBEdit>(FTSPartitie, "EDMalus", FDSDienst, "PS_ANCMALUS");
        bonus->addRow(S("Ancienniteit &bonus"), edBonus);
        bonus->addRow(S("Ancienniteit &malus"), edMalus);
        // Relies on BuildRowPage giving each page a QVBoxLayout; another layout type there would
        // make this static_cast invalid.
        static_cast<QVBoxLayout*>(FTSPartitie->layout())->addLayout(bonus);
    }
    FPages->addTab(FTSPartitie, S("Extra/Partitie"));
    auto* vwo = Named<QTabWidget>(S("PCVWO"), this);
    vwo->addTab(BuildRowPage(opleiding, FOpleiding, {"ANO_ID", "ANO_PERSONEEL_FK", "ANO_OPLEIDING_FK", "ANO_SCHOLENGEMEENSCHAP_FK"}),
                S("Opleidingen"));
    vwo->addTab(BuildRowPage(module, FModule, {"ANM_ID", "ANM_PERSONEEL_FK", "ANM_OPLEIDING_FK", "ANM_MODULE_FK", "ANM_SCHOLENGEMEENSCHAP_FK"}),
                S("VO Modules"));
    FPages->addTab(vwo, S("VWO richtgetallen"));
    layout->addWidget(FPages, 1);

    using V = std::tuple<const char*, const char*, const char*>;
    // The first text of each entry picks the kind of editor in BuildRecordPanel: a lookup, a
    // parameter combo, a check box, a date or, for "tekst", a plain edit. "vast" gives a check box
    // that the user can't change. The widget index follows the order of the addTab calls above.
    BuildRecordPanel(FTADDPages->widget(0), FADD,
                     {V{"ambt", "AA_AMBT_FK", "Ambt"}, V{"tekst", "AA_RESERVE3", "Achtervoegsel ambt 5"},
                      V{"sg", "AA_SCHOLENGEMEENSCHAP_FK", "Scholengemeenschap"},
                      V{"tekst", "AA_ANCIENNITEIT", "Anciënniteit"}, V{"tekst", "AA_ANCIENNITEITEFFECTIEF", "Effectief"},
                      V{"flag", "AA_VOLDOENDE", "Voldoende"}, V{"vast", "AA_BEREKEND", "Berekend"},
                      V{"flag", "AA_HS321OV123", "HS321 OV1-2-3"}, V{"datum", "AA_GELDIGOP", "Geldig op"},
                      V{"ancom", "AA_OVERGANGSMAATREGEL_FKP", "Overgangs maatregel"}});
    BuildRecordPanel(FTADDPages->widget(1), FVak,
                     {V{"vak", "AV_VAK_FK", "Vak"}, V{"ambt", "AV_AMBT_FK", "Ambt"},
                      V{"sg", "AV_SCHOLENGEMEENSCHAP_FK", "Scholengemeenschap"},
                      V{"tekst", "AV_ANCIENNITEIT", "Anciënniteit"}, V{"tekst", "AV_ANCIENNITEITEFFECTIEF", "Effectief"},
                      V{"flag", "AV_VOLDOENDE", "Voldoende"}, V{"vast", "AV_BEREKEND", "Berekend"},
                      V{"flag", "AV_HS321OV123", "HS321 OV1-2-3"},
                      V{"ancom", "AV_OVERGANGSMAATREGEL_FKP", "Overgangs maatregel"}});
    BuildRecordPanel(FVBPages->widget(0), FVB,
                     {V{"ambt", "AB_AMBT_FK", "Ambt"}, V{"tekst", "AB_RESERVE3", "Achtervoegsel ambt 5"},
                      V{"im", "AB_INRICHTENDEMACHT_FK", "Inrichtende macht"},
                      V{"tekst", "AB_ANCIENNITEIT", "Anciënniteit"}, V{"flag", "AB_VOLDOENDE", "Voldoende"},
                      V{"vast", "AB_BEREKEND", "Berekend"}, V{"flag", "AB_HS321OV123", "HS321 OV1-2-3"}});
    BuildRecordPanel(FVBPages->widget(1), FVBSG,
                     {V{"ambt", "ABSG_AMBT_FK", "Ambt"}, V{"tekst", "ABSG_RESERVE3", "Achtervoegsel ambt 5"},
                      V{"sg", "ABSG_SCHOLENGEMEENSCHAP_FK", "Scholengemeenschap"},
                      V{"tekst", "ABSG_ANCIENNITEIT", "Anciënniteit"}, V{"vast", "ABSG_BEREKEND", "Berekend"},
                      V{"flag", "ABSG_VOLDOENDE", "Voldoende"}, V{"flag", "ABSG_HS321OV123", "HS321 OV1-2-3"},
                      V{"datum", "ABSG_GELDIGOP", "Geldig op"}});
    BuildRecordPanel(FTSPartitie, FADDP,
                     {V{"ambt", "AP_AMBT_FK", "Ambt"}, V{"tekst", "AP_RESERVE3", "Achtervoegsel ambt 5"},
                      V{"partitie", "AP_PARTITIE_FKP", "Partitie"}, V{"tekst", "AP_ANCIENNITEIT", "Anciënniteit"},
                      V{"tekst", "AP_ANCIENNITEITEFFECTIEF", "Effectief"}, V{"flag", "AP_VOLDOENDE", "Voldoende"},
                      V{"vast", "AP_BEREKEND", "Berekend"}, V{"flag", "AP_HS321OV123", "HS321 OV1-2-3"},
                      V{"datum", "AP_GELDIGOP", "Geldig op"},
                      V{"ancom", "AP_OVERGANGSMAATREGEL_FKP", "Overgangs maatregel"}});
    // The staff record is edited here, never made or removed.
    Screenrights::NoInsertOrDelete(*this);
    // Recalculation needs a staff record. Both events are watched, because opening and closing
    // changes the state while moving or refreshing changes the data, and either can take the
    // record away.
    FDSDienst->OnStateChange = [this](TDataSource&) {
        FACalc->setEnabled(FDienst->Active() && !FDienst->IsEmpty());
    };
    FDSDienst->OnDataChange = [this](TDataSource&, TField*) {
        FACalc->setEnabled(FDienst->Active() && !FDienst->IsEmpty());
    };
    // Starts disabled, since neither event has fired yet.
    FACalc->setEnabled(false);

    FTVADD = add.tree;
    FTVADD->setObjectName(S("TVADD"));
    FTVVak = vak.tree;
    FTVVak->setObjectName(S("TVVak"));
    FTVVBIM = vbim.tree;
    FTVVBIM->setObjectName(S("TVVBIM"));
    FTVVBSG = vbsg.tree;
    FTVVBSG->setObjectName(S("TVVBSG"));
    FTVPartitie = partitie.tree;
    FTVPartitie->setObjectName(S("TVPartitie"));
    FTVOpleiding = opleiding.tree;
    FTVOpleiding->setObjectName(S("TVOpleiding"));
    FTVModule = module.tree;
    FTVModule->setObjectName(S("TVModule"));

    // Ties the details button of each tab to the category it explains. A new category needs a line
    // here as well as a branch in TreeVoor and in the switches of Details.
    const std::pair<TTab*, std::pair<const char*, TAncSoort>> acties[] = {
        {&add, {"ADetailsTADDAmbt", TAncSoort::TADDAmbt}},
        {&vak, {"ADetailsTADDVak", TAncSoort::TADDVak}},
        {&vbim, {"ADetailsVastebenoemingIM", TAncSoort::VBIM}},
        {&vbsg, {"ADetailsVastebenoemingSG", TAncSoort::VBSG}},
        {&partitie, {"ADetailsPartitie", TAncSoort::TADDPartitie}},
        {&opleiding, {"ADetailsOpleiding", TAncSoort::Opleiding}},
        {&module, {"ADetailsModule", TAncSoort::Module}},
    };
    for (const auto& [tab, actie] : acties) {
        tab->details->setObjectName(S(actie.first));
        // A copy, so that the handler holds the value itself after this local table is gone.
        const TAncSoort soort = actie.second;
        connect(tab->details, &QAction::triggered, this, Guarded([this, soort] { Details(soort); }));
    }
    const std::pair<TTab*, std::pair<const char*, TQumoClientDataSet*>> links[] = {
        {&add, {"SBhyperlinkTADDAmbt", FADD}}, {&vak, {"SBhyperlinkTADDVak", FVak}}, {&partitie, {"SBhyperlinkTADDP", FADDP}}};
    for (const auto& [tab, link] : links) {
        tab->link = Named<QToolButton>(S(link.first), tab->tree->parentWidget());
        tab->link->setText(S("Overgangs maatregel"));
        // Stays hidden until UpdateLinkButtons finds a row whose code has a link.
        tab->link->setVisible(false);
        tab->tree->parentWidget()->layout()->addWidget(tab->link);
        TQumoClientDataSet* ds = link.second;
        connect(tab->link, &QToolButton::clicked, this, Guarded([this, ds] { OpenLink(ds); }));
    }
    // Until these members are set UpdateLinkButtons meets null buttons, which it skips.
    FLinkADD = add.link;
    FLinkVak = vak.link;
    FLinkADDP = partitie.link;

    auto* onder = new QHBoxLayout();
    auto* bereken = Named<QToolButton>(S("BBerekenen"), this);
    bereken->setDefaultAction(FACalc);
    onder->addWidget(bereken);
    auto* uitleg = new QLabel(S("Enkel tijdelijke opdrachten (ATO 1 en 2) worden gebruikt om de anciënniteit i.f.v. TADD en "
                                "vaste benoeming te berekenen."),
                              this);
    uitleg->setWordWrap(true);
    onder->addWidget(uitleg, 1);
    layout->addLayout(onder);
}

// Owns: the print's job rows and the linked period lists, freed in order.
TPersoneelAncienniteitForm::~TPersoneelAncienniteitForm()
{
    // Nothing of the screen answers while its own parts go.
    SilenceData();
    // The rows of the print go with the screen; a failing server must not
    // stop the screen from going.
    try {
        ClearJobData();
    } catch (...) {
    }
    // The nodes hold bare pointers into FViewItems, so the trees are emptied before the objects
    // go.
    ClearTrees();
    FViewItems.clear();
    ClearDetailLists();
}

// Creates the datasets and hangs the rules of the screen on their events. BuildRowPage and
// BuildRecordPanel later wrap AfterOpen and BeforeOpen and call the handler they found, so
// handlers set here keep running; one assigned after those calls would cut off the wrappers.
void TPersoneelAncienniteitForm::MaakDatasets()
{
    std::tie(FDienst, FDSDienst) =
        Pstabs::TabRows(*this, S("DSPDienstAncienniteit"), S("CDSDienstAncienniteit"), "PS_");
    FDienst->BeforeOpen = [this](TDataSet&) { LookupsOpenAndReset(); };
    FDienst->BeforePost = [this](TDataSet& dataSet) { DienstBeforePost(dataSet); };
    // Moving to another staff member empties the loaded periods, which belong to the former one.
    // FLoadedPSID is -1 after that, so further scrolls empty the lists again, which changes
    // nothing, until details are loaded.
    FDienst->AfterScroll = [this](TDataSet& dataSet) {
        const int ps = dataSet.FieldByName(S("PS_ID"))->AsInteger();
        if (ps != FLoadedPSID)
            ClearDetailLists();
    };

    // An empty id marks a dataset that is shown but not edited: it gets no key, no change stamps
    // and no insert handler, and is set read-only.
    struct TDef
    {
        TQumoClientDataSet** ds;
        const char* provider;
        const char* name;
        const char* id;
        const char* prefix;
    };
    const TDef defs[] = {
        {&FADD, "DSPAncienniteitADD", "CDSAncienniteitADD", "AA_ID", "AA_"},
        {&FADDP, "DSPAncienniteitADDP", "CDSAncienniteitADDP", "AP_ID", "AP_"},
        {&FVak, "DSPAncienniteitVak", "CDSAncienniteitVak", "AV_ID", "AV_"},
        {&FVB, "DSPAncienniteitVB", "CDSAncienniteitVB", "AB_ID", "AB_"},
        {&FVBSG, "DSPAncienniteitVBSG", "CDSAncienniteitVBSG", "ABSG_ID", "ABSG_"},
        {&FOpleiding, "DSPAncienniteitOpleiding", "CDSAncienniteitOpleiding", "", ""},
        {&FModule, "DSPAncienniteitModule", "CDSAncienniteitModule", "", ""},
    };
    for (const TDef& def : defs) {
        TQumoClientDataSet* ds = CreateClientDataSet(S(def.provider), S(def.name));
        *def.ds = ds;
        if (*def.id) {
            ds->SetIDField(S(def.id));
            ds->SetChangedByField(S(def.prefix) + S("VERANDERDDOOR"));
            ds->SetChangedOnField(S(def.prefix) + S("VERANDERDOP"));
            const QString prefix = S(def.prefix);
            // A new row belongs to the staff member the dataset was opened for, so the foreign key
            // is taken from the query parameter. The handlers below call this one first and then
            // add their own defaults.
            ds->AfterInsert = [ds, prefix](TDataSet& dataSet) {
                dataSet.FieldByName(prefix + S("PERSONEEL_FK"))->SetValue(ds->ParamByName(S("PS_ID"))->Value());
            };
        } else {
            ds->SetReadOnly(true);
        }
        SetMasterKey(ds, S("PS_ID"));
    }
    // Opening these, like opening the staff record, resets the whole details view. The editable
    // datasets below just make sure that the lookups are open, so opening them leaves the trees of
    // other tabs alone.
    FOpleiding->BeforeOpen = [this](TDataSet&) { LookupsOpenAndReset(); };
    FModule->BeforeOpen = [this](TDataSet&) { LookupsOpenAndReset(); };
    for (TQumoClientDataSet* ds : {FADD, FADDP, FVak, FVB, FVBSG})
        ds->BeforeOpen = [this](TDataSet&) { OpenLookups(); };

    // The office's code and description of a row.
    const std::tuple<TQumoClientDataSet*, const char*, const char*, const char*, const char*> ambtVelden[] = {
        {FADD, "AA_", "AA_AMBT", "AA_AMBTOMSCHRIJVING", "AA_RESERVE3"},
        {FADDP, "AP_", "AP_AMBT", "AP_AMBTOMSCHRIJVING", "AP_RESERVE3"},
        {FVB, "AB_", "AB_AMBT", "AB_AMBTOMSCHRIJVING", "AB_RESERVE3"},
        {FVBSG, "ABSG_", "ABSG_Ambt", "ABSG_AmbtOmschrijving", "ABSG_RESERVE3"},
    };
    // The code and description of the office are calculated in the client from FSelectAmbt. That
    // is why OpenLookups hangs on BeforeOpen: with a closed lookup AmbtCalcFields can give no more
    // than a question mark and the id.
    for (const auto& [ds, prefix, code, omschrijving, reserve] : ambtVelden) {
        ds->AddCalcField(S(code), TFieldType::ftString, 10);
        ds->AddCalcField(S(omschrijving), TFieldType::ftString, 140);
        ds->OnCalcFields = [this, prefix, code, omschrijving, reserve](TDataSet& dataSet) {
            AmbtCalcFields(dataSet, prefix, code, omschrijving, reserve);
        };
    }
    FADD->AfterInsert = [this, base = FADD->AfterInsert](TDataSet& dataSet) {
        base(dataSet);
        NieuweRij(dataSet, "AA_", FToonDetailsADD);
    };
    FADDP->AfterInsert = [this, base = FADDP->AfterInsert](TDataSet& dataSet) {
        base(dataSet);
        NieuweRij(dataSet, "AP_", FToonDetailsADD);
    };
    FVak->AfterInsert = [this, base = FVak->AfterInsert](TDataSet& dataSet) {
        base(dataSet);
        NieuweRij(dataSet, "AV_", FToonDetailsVak);
    };
    FVB->AfterInsert = [this, base = FVB->AfterInsert](TDataSet& dataSet) {
        base(dataSet);
        NieuweRij(dataSet, "AB_", FToonDetailsVBIM);
    };
    // Replaces the general insert handler instead of wrapping it, and so sets the staff key
    // itself.
    FVBSG->AfterInsert = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("ABSG_PERSONEEL_FK"))->SetValue(FVBSG->ParamByName(S("PS_ID"))->Value());
        NieuweRij(dataSet, "ABSG_", FToonDetailsVBSG);
    };
    // After the details of a tab have been shown once, they follow the row. VolgRij checks the
    // flag; Details sets it and NieuweRij clears it again.
    FADD->AfterScroll = [this](TDataSet& dataSet) {
        VolgRij(dataSet, FToonDetailsADD, TAncSoort::TADDAmbt);
        UpdateLinkButtons();
    };
    FVak->AfterScroll = [this](TDataSet& dataSet) {
        VolgRij(dataSet, FToonDetailsVak, TAncSoort::TADDVak);
        UpdateLinkButtons();
    };
    FVB->AfterScroll = [this](TDataSet& dataSet) { VolgRij(dataSet, FToonDetailsVBIM, TAncSoort::VBIM); };
    FVBSG->AfterScroll = [this](TDataSet& dataSet) { VolgRij(dataSet, FToonDetailsVBSG, TAncSoort::VBSG); };
    // The partition rows have no following: moving to another row updates the link, and the tree
    // changes when the user asks for details.
    FADDP->AfterScroll = [this](TDataSet&) { UpdateLinkButtons(); };
    for (TQumoClientDataSet* ds : {FADD, FVak, FADDP})
        ds->AfterOpen = [this](TDataSet&) { UpdateLinkButtons(); };

    // The rows the details read, opened on request.
    FOpdrachten = CreateClientDataSet(S("DSPAncVisOpdrachten"), S("CDSAncVisOpdrachten"));
    FDO = CreateClientDataSet(S("DSPAncVisDienstonderbrekingen"), S("CDSAncVisDienstonderbrekingen"));
    FTBSPA = CreateClientDataSet(S("DSPAncVisTBSPA"), S("CDSAncVisTBSPA"));
    FGeboorte = CreateClientDataSet(S("DSPAncVisGeboortedatum"), S("CDSAncVisGeboortedatum"));
    FAmbtProps = CreateClientDataSet(S("DSPAncGetAmbtProperties"), S("CDSAncGetAmbtProperties"));
    FBeoordelingen = CreateClientDataSet(S("DSPTADDBEOORDELINGEN"), S("CDSTADDBEOORDELINGEN"));
    FBeoordelingenP = CreateClientDataSet(S("DSPTADDBEOORDELINGENP"), S("CDSTADDBEOORDELINGENP"));
    // Closing the assignments empties what was loaded with them.
    FOpdrachten->AfterClose = [this](TDataSet&) {
        // CheckOpdrachtList closes this dataset itself while Details is building and then empties
        // the lists on its own. With FBouwt set, that close is left to it; any other close empties
        // the lists here.
        if (!FBouwt)
            ClearDetailLists();
    };
    FAfdruk = CreateClientDataSet(S("DSPAfdrukAncienniteit"), S("CDSAfdrukAncienniteit"));
    // AfdrukNodes posts one row per node and sends them together with a single ApplyUpdates at the
    // end.
    FAfdruk->SetAutoCommit(false);

    FSelectAmbt = CreateClientDataSet(S("DSPSelectAmbt"), S("CDSSelectAmbt"));
    FSelectSG = CreateClientDataSet(S("DSPAncSelectSG"), S("CDSSelectSG"));
    FSelectIM = CreateClientDataSet(S("DSPAncSelectIM"), S("CDSSelectIM"));
    FSelectVak = CreateClientDataSet(S("DSPAncSelectVak"), S("CDSSelectVak"));
    FSelectSJ = CreateClientDataSet(S("DSPSelectSJ"), S("CDSSelectSJ"));
    // The provider serves parameter lists of several types, so OpenLookups must fill P_Type before
    // this dataset is opened.
    FSelectPartitie = CreateClientDataSet(S("ParmDropDown"), S("CDSSelectPartitie"));
}

// Builds the page of the staff record itself: one record, so editors instead of a grid. Its two
// trees, for seniority and for TBS, share one place, and Details shows one and hides the other.
QWidget* TPersoneelAncienniteitForm::BuildDienstPage()
{
    auto* page = Named<QWidget>(S("TSDienst"), this);
    auto* layout = new QVBoxLayout(page);
    auto* form = new QFormLayout();
    auto edit = [&](const char* name, const char* field) {
        auto* e = Named<TQumoDBEdit>(S(name), page);
        e->Bind(FDSDienst, S(field));
        return e;
    };
    auto datum = [&](const char* name, const char* field) {
        auto* e = Named<TQumoDBDateEdit>(S(name), page);
        e->Bind(FDSDienst, S(field));
        return e;
    };
    auto* anc = new QHBoxLayout();
    anc->addWidget(edit("EDDienstAnc", "PS_DIENSTANC"));
    auto* berekend = Named<TQumoDBCheckBox>(S("CBBerekend"), page);
    berekend->setText(S("Berekend"));
    // Flags are stored as "+" and "-" in these tables. The same "+" is tested when Details reads a
    // row, and NieuweRij writes the "-".
    berekend->SetValueChecked(S("+"));
    berekend->Bind(FDSDienst, S("PS_DIENSTANCBEREKEND"));
    // Shows whether the count was computed; the user can't set it by hand.
    berekend->setEnabled(false);
    anc->addWidget(berekend);
    anc->addWidget(new QLabel(S("op"), page));
    anc->addWidget(datum("EDGeldigOp", "PS_DIENSTANCGELDIGOP"));
    anc->addWidget(new QLabel(S("op"), page));
    anc->addWidget(edit("EDBerekendOp", "PS_DIENSTANCBEREKENDOP"));
    form->addRow(S("Anciënniteit"), anc);
    auto* tbs = new QHBoxLayout();
    tbs->addWidget(edit("EDTBSStart", "PS_ANCTBSSTART"));
    tbs->addWidget(new QLabel(S("Geldig op"), page));
    tbs->addWidget(datum("EDTBSStartDatum", "PS_ANCTBSSTARTDATUM"));
    form->addRow(S("Startgetal TBS"), tbs);
    form->addRow(S("Anc. TBS"), edit("EDAncTBS", "PS_ANCTBS"));
    auto* reaff = Named<TQumoDBCheckBox>(S("CBReaffectatievrij"), page);
    reaff->setText(S("Reaffectatievrij"));
    reaff->SetValueChecked(S("+"));
    reaff->Bind(FDSDienst, S("PS_ANCREAFFVRIJVOLDOENDE"));
    form->addRow(QString(), reaff);
    layout->addLayout(form);

    auto* details = Named<QToolButton>(S("BToonDetails"), page);
    // With this mode a press on the button runs the default action, which shows the TBS details,
    // and the arrow beside it opens the menu with both kinds.
    details->setPopupMode(QToolButton::MenuButtonPopup);
    auto* aTBS = Named<QAction>(S("ADetailsTBS"), S("TBS"), page);
    auto* aDienst = Named<QAction>(S("ADetailsDienstAnc"), S("Anciënniteit"), page);
    auto* menu = new QMenu(details);
    menu->addAction(aDienst);
    menu->addAction(aTBS);
    details->setMenu(menu);
    auto* toon = Named<QAction>(S("AToonDetails"), S("Toon details"), page);
    details->setDefaultAction(toon);
    connect(toon, &QAction::triggered, this, Guarded([this] { Details(TAncSoort::TBS); }));
    connect(aTBS, &QAction::triggered, this, Guarded([this] { Details(TAncSoort::TBS); }));
    connect(aDienst, &QAction::triggered, this, Guarded([this] { Details(TAncSoort::DienstAnc); }));
    layout->addWidget(details);
    FTVDienst = NieuweBoom(page, "TVDienstAnc");
    FTVTBS = NieuweBoom(page, "TVTBS");
    FTVTBS->setVisible(false);
    layout->addWidget(FTVDienst, 1);
    layout->addWidget(FTVTBS, 1);
    return page;
}

// Builds a page with a grid, a details button and an empty tree, and returns the tree and the
// action through tab. The order in the layout counts: BuildRecordPanel later inserts its editors
// at position 1, between the grid and the button.
QWidget* TPersoneelAncienniteitForm::BuildRowPage(TTab& tab, TQumoClientDataSet* dataSet, const QStringList& hidden)
{
    // Drops the three letters "CDS" of the dataset's name: "CDSAncienniteitADD" gives the page
    // "TSAncienniteitADD" and the grid "GRAncienniteitADD".
    auto* page = Named<QWidget>(S("TS") + dataSet->Name().mid(3), this);
    auto* layout = new QVBoxLayout(page);
    auto* grid = Named<TQumoDBgrid>(S("GR") + dataSet->Name().mid(3), page);
    TDataSource* source = CreateDataSource(dataSet);
    grid->SetDataSource(source);
    layout->addWidget(grid, 1);
    auto* bar = new QHBoxLayout();
    tab.details = new QAction(S("Toon details"), page);
    auto* button = new QToolButton(page);
    button->setDefaultAction(tab.details);
    bar->addWidget(button);
    bar->addStretch(1);
    layout->addLayout(bar);
    tab.tree = NieuweBoom(page, "TV");
    layout->addWidget(tab.tree, 1);
    // Titles, hidden columns and number format are set again at each open. The handler that was
    // there before is kept in the capture and runs first, so the link buttons still get their
    // update.
    dataSet->AfterOpen = [hidden, before = dataSet->AfterOpen](TDataSet& ds) {
        if (before)
            before(ds);
        // The titles of the columns, whatever prefix the table has.
        static const std::pair<const char*, const char*> titels[] = {
            {"AMBT", "Ambt"}, {"AMBTOMSCHRIJVING", "Omschrijving ambt"}, {"SCHOLENGEMEENSCHAP", "Sch. gem."},
            {"SGOMSCHRIJVING", "Scholengemeenschap"}, {"ANCIENNITEIT", "Anciënniteit"},
            {"ANCIENNITEITEFFECTIEF", "Effectief"}, {"VOLDOENDE", "Voldoende"}, {"BEREKEND", "Berekend"},
            {"HS321OV123", "HS321 OV1-2-3"}, {"GELDIGOP", "Geldig op"}, {"BEREKENDOP", "Berekend op"},
            {"RESERVE3", "Achtervoegsel"}, {"VAK", "Vak"}, {"VAKOMSCHRIJVING", "Omschrijving vak"},
            {"INRICHTENDEMACHT", "IM"}, {"IMOMSCHRIJVING", "Inrichtende macht"}, {"PARTITIE", "Partitie"},
            {"PARTITIEOMSCHRIJVING", "Omschrijving partitie"}, {"OPLEIDINGCODE", "Opleiding"},
            {"OPLEIDINGOMSCHRIJVING", "Omschrijving opleiding"}, {"MODULECODE", "Module"},
            {"MODULEOMSCHRIJVING", "Omschrijving module"}};
        for (int i = 0; i < ds.FieldCount(); ++i) {
            TField* f = ds.Fields(i);
            const QString naam = f->FieldName().toUpper();
            // Cuts the table prefix off, so one list of titles serves all tables: "AA_AMBT" and
            // "ABSG_AMBT" both give "AMBT". A name without an underscore stays whole, because
            // indexOf then gives -1 and the cut starts at 0. The names were put in capitals first,
            // as some fields are written in mixed case.
            const QString rest = naam.mid(naam.indexOf(QLatin1Char('_')) + 1);
            for (const auto& [kort, titel] : titels)
                if (rest == QLatin1String(kort))
                    f->SetDisplayLabel(S(titel));
            if (naam.endsWith(QLatin1String("VERANDERDDOOR")) || naam.endsWith(QLatin1String("VERANDERDOP")))
                f->SetVisible(false);
        }
        // Comes after the general titles because it overrules them: for the courses these columns
        // count calendar days, where the loop has just written "Anciënniteit" and "Effectief".
        if (ds.FindField(S("ANO_ANCIENNITEIT"))) {
            ds.FieldByName(S("ANO_ANCIENNITEIT"))->SetDisplayLabel(S("Kalenderdagen"));
            ds.FieldByName(S("ANO_ANCIENNITEITEFFECTIEF"))->SetDisplayLabel(S("Kalenderdagen effectief"));
        }
        if (TField* code = ds.FindField(S("OvergangsMaatregelCode")))
            code->SetDisplayLabel(S("Overgangs maatregel"));
        for (const QString& naam : hidden)
            if (TField* f = ds.FindField(naam))
                f->SetVisible(false);
        // Day counts are shown with at most one decimal, negative ones included.
        for (int i = 0; i < ds.FieldCount(); ++i)
            if (ds.Fields(i)->DataType() == TFieldType::ftCurrency)
                ds.Fields(i)->SetDisplayFormat(S("0.#;-0.#"));
    };
    // Enabled while the dataset holds a row.
    auto update = [action = tab.details, dataSet] { action->setEnabled(dataSet->Active() && !dataSet->IsEmpty()); };
    source->OnDataChange = [update](TDataSource&, TField*) { update(); };
    source->OnStateChange = [update](TDataSource&) { update(); };
    // The data events have not fired yet, so the button starts disabled.
    tab.details->setEnabled(false);
    return page;
}

// Gives each lookup editor a dataset of its own. The FSelect datasets are moved by Locate when
// descriptions are fetched, and sharing one with an editor would let the two disturb each other's
// current row.
TQumoClientDataSet* TPersoneelAncienniteitForm::LookupDataSet(const char* provider)
{
    TQumoClientDataSet* ds = CreateClientDataSet(S(provider));
    ds->BeforeOpen = [](TDataSet&) {};
    return ds;
}

// Adds an edit panel for the current row to a page that BuildRowPage made. Each entry of velden
// holds the kind of editor, the field and the title; an unknown kind falls through to a plain
// edit.
void TPersoneelAncienniteitForm::BuildRecordPanel(QWidget* page, TQumoClientDataSet* dataSet,
                                                  const QList<std::tuple<const char*, const char*, const char*>>& velden)
{
    // A second source on the same dataset: grid and panel show the same current row, while the
    // events of the grid's source, which drive the details button, stay untouched.
    TDataSource* source = CreateDataSource(dataSet);
    auto* panel = Named<QWidget>(S("PN") + dataSet->Name().mid(3), page);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QToolBar(panel);
    const std::tuple<const char*, const char*, std::function<void()>> acties[] = {
        {"Nieuw", "&Nieuw", [this, dataSet] {
             // The rights are tested at the click, not when the panel is built, so a change of
             // rights or of the read-only state counts at once.
             if (!ReadOnly() && (RightsMask() & RightInsert))
                 dataSet->Append();
         }},
        {"Verwijderen", "&Verwijderen", [this, dataSet] {
             // The question comes last in the chain: a user without the right, or with no row to
             // delete, is not asked anything.
             if (!ReadOnly() && (RightsMask() & RightDelete) && !dataSet->IsEmpty() && Qumodlg::MessageDlg(S("Wil je dit record verwijderen?"), mtConfirmation,
                                                           {mbYes, mbNo}) == mrYes)
                 dataSet->Delete();
         }},
        {"Bewaren", "&Bewaren", [dataSet] { if (Bewerkt(*dataSet)) dataSet->Post(); }},
        {"Annuleren", "&Annuleren", [dataSet] { if (Bewerkt(*dataSet)) dataSet->Cancel(); }},
    };
    for (const auto& [naam, tekst, actie] : acties) {
        auto* a = Named<QAction>(S("A") + S(naam) + dataSet->Name().mid(3), S(tekst), panel);
        connect(a, &QAction::triggered, this, Guarded(actie));
        tools->addAction(a);
    }
    layout->addWidget(tools);
    auto* form = new QFormLayout();
    for (const auto& [soort, veld, titel] : velden) {
        const QString kind = S(soort);
        // The object name is made of "ED" and the field, such as "EDAA_AMBT_FK", so it stays
        // unique as long as a field appears once in the screen.
        const QString name = S("ED") + S(veld);
        QWidget* editor = nullptr;
        if (kind == QLatin1String("ambt") || kind == QLatin1String("sg") || kind == QLatin1String("im")
            || kind == QLatin1String("vak")) {
            auto* le = new TQumoLookupEdit(panel);
            const bool ambt = kind == QLatin1String("ambt");
            const bool sg = kind == QLatin1String("sg");
            const bool im = kind == QLatin1String("im");
            // Provider, key field and shown field must be chosen for the same kind. The last
            // branch of each choice is the one for "vak", so a new kind needs its own test in all
            // three.
            TQumoClientDataSet* lookup = LookupDataSet(ambt ? "DSPSelectAmbt" : sg ? "DSPAncSelectSG" : im ? "DSPAncSelectIM" : "DSPAncSelectVak");
            le->SetLookupDataSet(lookup, S(ambt ? "AM_ID" : sg ? "SG_ID" : im ? "IM_ID" : "OV_ID"),
                                 S(ambt ? "AM_CODE" : sg ? "SG_NUMMER" : im ? "IM_CODE" : "OV_CODE"));
            // Each lookup wraps the handler that was there, so they all open before the rows do.
            // For the ambt tab the chain is OpenLookups, then the ambt lookup, then the one for
            // the scholengemeenschap. Replacing the handler instead would leave the earlier
            // lookups closed.
            dataSet->BeforeOpen = [lookup, before = dataSet->BeforeOpen](TDataSet& ds) {
                if (before)
                    before(ds);
                if (!lookup->Active())
                    lookup->Open();
            };
            le->Bind(source, S(veld));
            editor = le;
        } else if (kind == QLatin1String("partitie") || kind == QLatin1String("ancom")) {
            auto* combo = new TQumoParamLookupCombo(panel);
            // The type decides which parameter list the combo offers. The transitional measures
            // show their code as well, the partitions do not.
            combo->SetParamType(kind == QLatin1String("partitie") ? S("ISPA") : S("ANCOM"));
            combo->SetShowCode(kind == QLatin1String("ancom"));
            combo->Bind(source, S(veld));
            editor = combo;
        } else if (kind == QLatin1String("flag") || kind == QLatin1String("vast")) {
            auto* box = new TQumoDBCheckBox(panel);
            box->setText(S(titel));
            box->SetValueChecked(S("+"));
            box->Bind(source, S(veld));
            // The "vast" boxes report what the calculation set and stay disabled.
            box->setEnabled(kind == QLatin1String("flag"));
            editor = box;
        } else if (kind == QLatin1String("datum")) {
            auto* d = new TQumoDBDateEdit(panel);
            d->Bind(source, S(veld));
            editor = d;
        } else {
            auto* e = new TQumoDBEdit(panel);
            e->Bind(source, S(veld));
            editor = e;
        }
        editor->setObjectName(name);
        if (S(veld) == QLatin1String("AB_VOLDOENDE"))
            editor->setToolTip(S("minstens 690 dagen ambtanciëniteit uit tijdelijke opdrachten in inirchtende macht"));
        form->addRow(S(titel), editor);
    }
    layout->addLayout(form);
    // Beside the grid, above the details.
    auto* pageLayout = static_cast<QVBoxLayout*>(page->layout());
    pageLayout->insertWidget(1, panel);
}

// The partition tab is shown when the database parameters ask for seniority per partition; with
// another kind of data module it is hidden. ACalcExecute reads the visibility of this tab to
// decide whether the partition job runs, so hiding it also switches off that job.
void TPersoneelAncienniteitForm::InitDataModule()
{
    auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    const bool perPartitie = dm && dm->AdminDBParams().AncienniteitPerPartitie();
    FPages->setTabVisible(FPages->indexOf(FTSPartitie), perPartitie);
}

// --- rows

void TPersoneelAncienniteitForm::OpenLookups()
{
    // Opens what is still closed and leaves the rest, so this can be called as often as needed:
    // before each dataset opens and before each description is looked up.
    for (TQumoClientDataSet* ds : {FSelectSG, FSelectIM, FSelectAmbt, FSelectVak})
        if (!ds->Active())
            ds->Open();
    // The type must be set before the open, as it selects the partitions from the general
    // parameter list.
    if (!FSelectPartitie->Active()) {
        FSelectPartitie->ParamByName(S("P_Type"))->SetValue(S("ISPA"));
        FSelectPartitie->Open();
    }
}

// Puts the details view back to its start: no scholengemeenschap chosen, no tab following its row,
// no nodes. The trees go before FViewItems, because their nodes point into it.
void TPersoneelAncienniteitForm::LookupsOpenAndReset()
{
    OpenLookups();
    FSGID = -1;
    FToonDetailsADD = FToonDetailsVak = FToonDetailsVBIM = FToonDetailsVBSG = false;
    ClearTrees();
    FViewItems.clear();
}

// Fills the code and description of one row. A row without an office gets two empty fields; an
// unknown id, say 42, gives "?" and "Onbekende ID 42", so that the row stays recognisable. Locate
// moves FSelectAmbt, so code that relies on its current row must locate again.
void TPersoneelAncienniteitForm::AmbtCalcFields(TDataSet& dataSet, const char* prefix, const char* codeVeld,
                                                const char* omschrijvingVeld, const char* reserveVeld)
{
    TField* code = dataSet.FieldByName(S(codeVeld));
    TField* omschrijving = dataSet.FieldByName(S(omschrijvingVeld));
    TField* ambt = dataSet.FieldByName(S(prefix) + S("AMBT_FK"));
    if (ambt->IsNull()) {
        code->Clear();
        omschrijving->Clear();
        return;
    }
    const int id = ambt->AsInteger();
    if (!FSelectAmbt->Active() || !FSelectAmbt->Locate(S("AM_ID"), id)) {
        code->SetAsString(S("?"));
        omschrijving->SetAsString(S("Onbekende ID ") + QString::number(id));
        return;
    }
    const QString amCode = FSelectAmbt->FieldByName(S("AM_CODE"))->AsString();
    const int nummer = Getal(amCode);
    code->SetAsString(amCode);
    // Three cases: code 5 takes the office's own description with the suffix typed in the row
    // directly behind it; a code such as 251 takes the shared description; the others take their
    // own. Code 5 lies outside the shared ranges, so its test loses nothing by coming first.
    QString tekst = GedeeldeOmschrijving(nummer);
    if (nummer == 5)
        tekst = FSelectAmbt->FieldByName(S("AM_OMSCHRIJVING"))->AsString() + dataSet.FieldByName(S(reserveVeld))->AsString();
    else if (tekst.isEmpty())
        tekst = FSelectAmbt->FieldByName(S("AM_OMSCHRIJVING"))->AsString();
    omschrijving->SetAsString(tekst);
}

// Completes a new row and stops the following of details. The flag comes in by reference, so the
// caller's member is cleared; it is set again when details are next shown.
void TPersoneelAncienniteitForm::NieuweRij(TDataSet& dataSet, const char* prefix, bool& volg)
{
    // A new row is neither computed nor judged sufficient. Writing "-" gives the flags a definite
    // value instead of null.
    for (const char* veld : {"BEREKEND", "VOLDOENDE", "HS321OV123"})
        dataSet.FieldByName(S(prefix) + S(veld))->SetAsString(S("-"));
    if (volg) {
        // The tree still explains the row the user came from, and a new row has no details.
        // FTVPeriodes is null until details were shown for the first time.
        if (FTVPeriodes)
            FTVPeriodes->clear();
        volg = false;
    }
}

// Rebuilds the details when the user moves to another row. It does nothing while a build is
// running, which prevents one build from starting another, nor while the row is being edited or
// the dataset is empty.
void TPersoneelAncienniteitForm::VolgRij(TDataSet& dataSet, bool volg, TAncSoort soort)
{
    if (!volg || FBouwt || Bewerkt(dataSet) || dataSet.IsEmpty())
        return;
    // A scroll is not a button click, so the call goes through RunUserAction instead of the
    // Guarded wrapper used for the actions.
    RunUserAction([this, soort] { Details(soort); });
}

// The start number and its date belong together. The two null tests must agree: both empty or both
// filled is accepted, one without the other is refused before the record is saved.
void TPersoneelAncienniteitForm::DienstBeforePost(TDataSet& dataSet)
{
    const bool getal = dataSet.FieldByName(S("PS_ANCTBSSTART"))->IsNull();
    const bool datum = dataSet.FieldByName(S("PS_ANCTBSSTARTDATUM"))->IsNull();
    if (getal != datum)
        Qumoutils::RaiseClientError(
            S("\"TBS start getal\" en \"TBS start getal geldig op\" moeten beiden ingevuld of beiden leeg zijn."));
}

// Gives the link for a transitional measure, or an empty text when there is none; the buttons use
// that emptiness to hide. The three TADD19 codes lead to the address under TADD2019Url, any other
// code to the one under TADDUrl.
QString TPersoneelAncienniteitForm::LinkVoor(const QString& code)
{
    if (code.isEmpty() || code == QLatin1String("NVTTADD"))
        return {};
    // The settings are read at each call, so a changed link counts from the next row on without
    // reopening the screen.
    TMemIniFile ini(Cliconf::GetSettingsIniFileName());
    for (const char* c : {"TADD19CAT1", "TADD19CAT2", "TADD19CAT3"})
        if (code.compare(S(c), Qt::CaseInsensitive) == 0)
            return ini.ReadString(S(Frmpersoneelancienniteit::SettingsSection), S("TADD2019Url"), S(cTADD2019Default));
    return ini.ReadString(S(Frmpersoneelancienniteit::SettingsSection), S("TADDUrl"), S(cTADDDefault));
}

void TPersoneelAncienniteitForm::UpdateLinkButtons()
{
    const std::pair<QToolButton*, TQumoClientDataSet*> knoppen[] = {{FLinkADD, FADD}, {FLinkVak, FVak}, {FLinkADDP, FADDP}};
    for (const auto& [knop, ds] : knoppen) {
        if (!knop)
            continue;
        // A closed or empty dataset, or one without the code field, gives null and so a hidden
        // button.
        TField* code = ds->Active() && !ds->IsEmpty() ? ds->FindField(S("OvergangsMaatregelCode")) : nullptr;
        knop->setVisible(code && !LinkVoor(code->AsString()).isEmpty());
    }
}

void TPersoneelAncienniteitForm::OpenLink(TQumoClientDataSet* dataSet)
{
    TField* code = dataSet->Active() && !dataSet->IsEmpty() ? dataSet->FindField(S("OvergangsMaatregelCode")) : nullptr;
    const QString url = code ? LinkVoor(code->AsString()) : QString();
    if (!url.isEmpty())
        Desktop::OpenLink(url);
}

// --- recalculation

void TPersoneelAncienniteitForm::ACalcExecute()
{
    if (!FDienst->Active() || FDienst->IsEmpty())
        return;
    // The job works on what is stored, so pending input is saved first; otherwise it would not
    // count and the refresh below would meet a record in edit.
    if (Bewerkt(*FDienst))
        FDienst->Post();
    const int psID = FDienst->FieldByName(S("PS_ID"))->AsInteger();
    QDate datum;
    {
        // The dialog lives in its own block and is gone before the job starts. A cancel leaves the
        // method before FSGID is touched.
        TAncienniteitParamsForm dialoog(this);
        if (!FSelectSJ->Active())
            FSelectSJ->Open();
        OpenLookups();
        dialoog.SetSchooljaren(*FSelectSJ);
        dialoog.SetScholengemeenschappen(*FSelectSG);
        // Proposes 30 June of the calendar year of the work date: for a work date of 15/10/2021
        // that is 30/06/2021.
        dialoog.SetDatumText(Datum(QDate(Adminprefs::WerkDatum().date().year(), 6, 30)));
        if (dialoog.ShowModal() != mrOk)
            return;
        FSGID = dialoog.TheSG();
        datum = dialoog.Datum();
    }
    if (!datum.isValid())
        Qumoutils::RaiseClientError(S("Geef een geldige datum op."));
    TMemIniFile ini(Cliconf::GetSettingsIniFileName());
    const int log = ini.ReadBool(S(Frmpersoneelancienniteit::SettingsSection), S("Log"), false) ? 1 : 0;
    // The order of the values is the contract with the job: staff id, scholengemeenschap, date,
    // log flag as 0 or 1.
    ExecuteJob(cJobBerekenen, -1, CreateJobData({psID, FSGID, datum, log}));

    // Holds the names of the datasets handled by the latest run, so it starts empty. A dataset
    // that is closed is not refreshed, but its name is noted too.
    FVernieuwd.clear();
    for (TQumoClientDataSet* ds : {FDienst, FADD, FOpleiding, FModule, FVak, FVB, FVBSG}) {
        if (ds->Active())
            ds->Refresh();
        FVernieuwd << ds->Name();
    }
    // These hold rows from before the calculation. They must be closed as well as their lists
    // emptied, because CheckDOList reuses FDO when it is still open and CheckGeboortedatum does
    // the same with FGeboorte.
    for (TQumoClientDataSet* ds : {FOpdrachten, FDO, FTBSPA, FGeboorte})
        ds->Close();
    ClearDetailLists();
    ClearTrees();
    if (FPages->isTabVisible(FPages->indexOf(FTSPartitie))) {
        // A separate job that takes no scholengemeenschap. It runs after the first one has
        // finished and its results have been read, and its dataset is therefore refreshed on its
        // own.
        ExecuteJob(cJobPartitie, -1, CreateJobData({psID, datum, log}));
        if (FADDP->Active())
            FADDP->Refresh();
        FVernieuwd << FADDP->Name();
    }
}

// --- the rebuild

QTreeWidget* TPersoneelAncienniteitForm::TreeVoor(TAncSoort soort) const
{
    // There is no default branch, so a compiler can warn when a new category has no tree. The null
    // after the switch is reached just for a value outside the enumeration.
    switch (soort) {
    case TAncSoort::DienstAnc:
        return FTVDienst;
    case TAncSoort::TBS:
        return FTVTBS;
    case TAncSoort::TADDAmbt:
        return FTVADD;
    case TAncSoort::TADDPartitie:
        return FTVPartitie;
    case TAncSoort::TADDVak:
        return FTVVak;
    case TAncSoort::VBIM:
        return FTVVBIM;
    case TAncSoort::VBSG:
        return FTVVBSG;
    case TAncSoort::Opleiding:
        return FTVOpleiding;
    case TAncSoort::Module:
        return FTVModule;
    }
    return nullptr;
}

// Drops what one calculation produced and keeps the loaded assignments and interruptions. The
// years go before the periods they link. For dropping the loaded rows as well there is
// ClearDetailLists.
void TPersoneelAncienniteitForm::ClearLists()
{
    FJaarList->Clear();
    FAncienList->Clear();
    if (FTVPeriodes)
        FTVPeriodes->clear();
}

void TPersoneelAncienniteitForm::ClearDetailLists()
{
    // The years link the periods, the periods the assignments and
    // interruptions, the interruptions their assignments: in that order.
    FJaarList->Clear();
    FAncienList->Clear();
    FDOList->Clear();
    FTBSPAList->Clear();
    FMutualiteitList->Clear();
    FOpdrachtList->Clear();
    // -1 means that no staff member's periods are loaded. The Check methods take their staff id
    // from this member, so CheckOpdrachtList must set it before they run.
    FLoadedPSID = -1;
}

void TPersoneelAncienniteitForm::ClearTrees()
{
    // The tests on null are needed because a dataset can open, and so reset the view, before the
    // pages have their trees.
    for (QTreeWidget* tree : {FTVDienst, FTVTBS, FTVADD, FTVVak, FTVVBIM, FTVVBSG, FTVPartitie, FTVOpleiding, FTVModule})
        if (tree)
            tree->clear();
}

// Gives the date up to which the stored seniority holds, so that the explanation covers the same
// span as the number it explains.
QDate TPersoneelAncienniteitForm::Referentie() const
{
    TField* geldig = FDienst->Active() ? FDienst->FindField(S("PS_DIENSTANCGELDIGOP")) : nullptr;
    if (geldig && !geldig->IsNull())
        return geldig->AsDate();
    // Never computed: the end of the work date's school year.
    return Dbchecks::GetSchooljaarEndFrom(Adminprefs::WerkDatum().date());
}

// The upper limit for the detail queries. They must all use this one date: an interruption read
// over a longer span than the assignments could refer to an assignment that was not loaded.
QDate TPersoneelAncienniteitForm::WerkDatumDetails() const
{
    return Dbchecks::GetSchooljaarEndFrom(Referentie());
}

// Loads the assignments of the current staff member, with the judgements that go with them. The
// assignments are read anew at each call, while the judgements are kept as long as staff member
// and mode stay the same. Going from TADDAmbt to VBIM, both without partition, keeps them; going
// to TADDPartitie reads the other query.
void TPersoneelAncienniteitForm::CheckOpdrachtList(bool partitie)
{
    const int mode = partitie ? 1 : 0;
    const int ps = FDienst->FieldByName(S("PS_ID"))->AsInteger();
    // A filled list in the same mode can belong to no other staff member, because scrolling
    // FDienst to another one empties the lists. This lets the outer test do without a check on the
    // staff id.
    if (FOpdrachtList->GetCount() == 0 || mode != FUsedPart) {
        if (!FBeoordelingsDictionary || ps != FPSID_old || mode != FBeoordelingsMode) {
            // The old judgements go first and the new ones are moved into the member after a
            // complete load. If the server fails halfway, the member stays null and the next call
            // tries again.
            FBeoordelingsDictionary.reset();
            TQumoClientDataSet* ds = partitie ? FBeoordelingenP : FBeoordelingen;
            ds->Close();
            ds->ParamByName(S("PS_ID"))->SetValue(ps);
            ds->ParamByName(S("GELDIGOP"))->SetValue(Adminprefs::WerkDatum().date());
            ds->Open();
            auto sluit = qScopeGuard([ds] { ds->Close(); });
            auto dictionary = std::make_unique<TBeoordelingsDictionary>();
            Ancienselectie::LoadBeoordelingen(*ds, *dictionary);
            FBeoordelingsDictionary = std::move(dictionary);
            FPSID_old = ps;
            FBeoordelingsMode = mode;
        }
    }
    // FBouwt keeps the AfterClose handler quiet during a build, so the lists are emptied
    // explicitly here. This also empties the interruption lists, which the other Check methods
    // then fill again.
    FOpdrachten->Close();
    ClearDetailLists();
    FOpdrachten->ParamByName(S("PS_ID"))->SetValue(ps);
    FOpdrachten->ParamByName(S("WerkDatum"))->SetValue(WerkDatumDetails());
    // Stays open after loading: ShowOpdracht looks up the fields of each assignment in it.
    FOpdrachten->Open();
    Ancienloaders::LoadOpdrachten(*FOpdrachten, *FOpdrachtList, *FBeoordelingsDictionary, partitie);
    // Set after the load has succeeded, so a failure leaves FLoadedPSID at -1.
    FUsedPart = mode;
    FLoadedPSID = ps;
}

// Loads the interruptions that reached the mutualiteit. It needs FLoadedPSID and so must follow
// CheckOpdrachtList. An empty list counts as not loaded, so for someone without such interruptions
// the query simply runs again.
void TPersoneelAncienniteitForm::CheckMutualiteit()
{
    if (FMutualiteitList->GetCount() > 0)
        return;
    FDO->Close();
    FDO->SetFilter(S("DO_STARTMUTUALITEIT IS NOT NULL"));
    FDO->SetFiltered(true);
    // Takes the filter off on each way out, also after an error. FDO itself stays open, and
    // CheckDOList and ShowDienstOnderbreking go on to use it without the filter.
    auto filterUit = qScopeGuard([this] { FDO->SetFiltered(false); });
    FDO->ParamByName(S("PS_ID"))->SetValue(FLoadedPSID);
    FDO->ParamByName(S("WerkDatum"))->SetValue(WerkDatumDetails());
    FDO->Open();
    Ancienloaders::LoadInMutualiteit(*FDO, *FMutualiteitList);
}

// Passes the assignment list to the loader, since interruptions are tied to their assignments; the
// assignments must therefore be loaded first.
void TPersoneelAncienniteitForm::CheckTBSPA()
{
    if (FTBSPAList->GetCount() > 0)
        return;
    FTBSPA->Close();
    FTBSPA->ParamByName(S("PS_ID"))->SetValue(FLoadedPSID);
    FTBSPA->ParamByName(S("WerkDatum"))->SetValue(WerkDatumDetails());
    FTBSPA->Open();
    Ancienloaders::LoadDienstonderbrekingen(*FTBSPA, *FTBSPAList, *FOpdrachtList);
}

void TPersoneelAncienniteitForm::CheckDOList()
{
    if (FDOList->GetCount() > 0)
        return;
    // CheckMutualiteit normally leaves FDO open for the same staff member and date, and then no
    // second query is needed.
    if (!FDO->Active()) {
        FDO->ParamByName(S("PS_ID"))->SetValue(FLoadedPSID);
        FDO->ParamByName(S("WerkDatum"))->SetValue(WerkDatumDetails());
        FDO->Open();
    }
    Ancienloaders::LoadDienstonderbrekingen(*FDO, *FDOList, *FOpdrachtList);
}

// The open row is reused when it belongs to the loaded staff member. The dataset stays open,
// because the TBS calculation reads it and the report receives it as an extra dataset.
void TPersoneelAncienniteitForm::CheckGeboortedatum()
{
    if (FGeboorte->Active() && FGeboorte->FieldByName(S("PS_ID"))->AsInteger() == FLoadedPSID)
        return;
    FGeboorte->Close();
    FGeboorte->ParamByName(S("PS_ID"))->SetValue(FLoadedPSID);
    FGeboorte->Open();
}

// Finds the limit in days for an office from its kind and staff category. An office without
// properties gets what Limiet returns for two empty texts. The guard closes the query on both
// returns.
Currency TPersoneelAncienniteitForm::GetLimiet(int ambtID)
{
    FAmbtProps->Close();
    FAmbtProps->ParamByName(S("AM_ID"))->SetValue(ambtID);
    FAmbtProps->Open();
    auto sluit = qScopeGuard([this] { FAmbtProps->Close(); });
    if (FAmbtProps->IsEmpty())
        return Ancienselectie::Limiet(QString(), QString());
    return Ancienselectie::Limiet(FAmbtProps->FieldByName(S("AC_SOORT"))->AsString(),
                                  FAmbtProps->FieldByName(S("AC_PERSONEELSCATEGORIE"))->AsString());
}

Currency TPersoneelAncienniteitForm::GetLimietEffectiefDO(const QString& code) const
{
    // EOS against EOS2022 (30 June 2022) decides the rule of "NVT".
    return Ancienselectie::LimietEffectiefDO(code, FEOS);
}

// Rebuilds the tree of one category in four steps: load the source lists, read the keys and limits
// from the current row, let Bereken fill the timelines, and turn these into nodes. Following of
// the row is switched on at the very end, so a build that fails or stops early does not start it.
void TPersoneelAncienniteitForm::Details(TAncSoort soort)
{
    if (!FDienst->Active() || FDienst->IsEmpty())
        return;
    // Remembers which tree was built last; AfdrukNodes prints this one.
    FTVPeriodes = TreeVoor(soort);
    if (soort == TAncSoort::DienstAnc || soort == TAncSoort::TBS) {
        FTVDienst->setVisible(soort == TAncSoort::DienstAnc);
        FTVTBS->setVisible(soort == TAncSoort::TBS);
    }
    ClearLists();
    {
        // Marks the build as running, so that closing and scrolling datasets while loading neither
        // empties the lists nor starts another build. The rollback restores the old value even
        // after an error.
        const QScopedValueRollback<bool> bouwt(FBouwt, true);
        // The order is fixed: this call empties all the lists and sets FLoadedPSID, which the next
        // ones read. CheckDOList comes after CheckMutualiteit because it reuses the dataset left
        // open there.
        CheckOpdrachtList(Ancienselectie::PerPartitie(soort));
        CheckMutualiteit();
        CheckTBSPA();
        if (Ancienselectie::MetAndereDO(soort))
            CheckDOList();
        if (soort == TAncSoort::TBS)
            CheckGeboortedatum();
    }

    auto veld = [](TDataSet* ds, const char* naam) { return ds->FieldByName(S(naam)); };
    auto tekst = [&](TDataSet* ds, const char* naam) { return veld(ds, naam)->AsString(); };
    auto getal = [&](TDataSet* ds, const char* naam) { return veld(ds, naam)->AsInteger(); };
    TAncRij rij;
    TDataSet* ds = nullptr;
    switch (soort) {
    case TAncSoort::DienstAnc:
    case TAncSoort::TBS:
        break;
    case TAncSoort::TADDAmbt:
    case TAncSoort::TADDPartitie:
    case TAncSoort::VBIM:
    case TAncSoort::VBSG: {
        const char* p = soort == TAncSoort::TADDAmbt ? "AA_" : soort == TAncSoort::TADDPartitie ? "AP_"
                        : soort == TAncSoort::VBIM                                            ? "AB_"
                                                                                              : "ABSG_";
        ds = soort == TAncSoort::TADDAmbt ? FADD : soort == TAncSoort::TADDPartitie ? FADDP : soort == TAncSoort::VBIM ? FVB : FVBSG;
        const QString pre = S(p);
        rij.AmbtID = ds->FieldByName(pre + S("AMBT_FK"))->AsInteger();
        rij.AmbtCode = Getal(ds->FieldByName(soort == TAncSoort::VBSG ? S("ABSG_Ambt") : pre + S("AMBT"))->AsString());
        rij.HS321 = ds->FieldByName(pre + S("HS321OV123"))->AsString() == QLatin1String("+");
        rij.AmbtOmschrijving = ds->FieldByName(pre + S("AMBTOMSCHRIJVING"))->AsString();
        // The group within which days are added up: the partition, the inrichtende macht or the
        // scholengemeenschap, depending on the category.
        rij.Groep = ds->FieldByName(soort == TAncSoort::TADDPartitie ? S("AP_PARTITIE_FKP")
                                    : soort == TAncSoort::VBIM       ? S("AB_INRICHTENDEMACHT_FK")
                                                                     : pre + S("SCHOLENGEMEENSCHAP_FK"))
                        ->AsInteger();
        // The limit and the budget for interruptions apply to the TADD categories; for the
        // permanent appointments both keep the initial value of TAncRij.
        if (soort == TAncSoort::TADDAmbt || soort == TAncSoort::TADDPartitie) {
            rij.Limiet = GetLimiet(rij.AmbtID);
            rij.Budget = GetLimietEffectiefDO(tekst(ds, "OvergangsMaatregelCode"));
        }
        break;
    }
    case TAncSoort::TADDVak:
        ds = FVak;
        rij.AmbtID = getal(ds, "AV_AMBT_FK");
        rij.AmbtCode = Getal(tekst(ds, "AV_AMBT"));
        rij.HS321 = tekst(ds, "AV_HS321OV123") == QLatin1String("+");
        rij.Groep = getal(ds, "AV_SCHOLENGEMEENSCHAP_FK");
        rij.VakOmschrijving = tekst(ds, "AV_VAKOMSCHRIJVING");
        rij.Limiet = GetLimiet(rij.AmbtID);
        rij.Budget = GetLimietEffectiefDO(tekst(ds, "OvergangsMaatregelCode"));
        break;
    case TAncSoort::Opleiding:
        ds = FOpleiding;
        rij.Groep = getal(ds, "ANO_SCHOLENGEMEENSCHAP_FK");
        rij.Opleiding = getal(ds, "ANO_OPLEIDING_FK");
        break;
    case TAncSoort::Module:
        ds = FModule;
        rij.Groep = getal(ds, "ANM_SCHOLENGEMEENSCHAP_FK");
        rij.Opleiding = getal(ds, "ANM_OPLEIDING_FK");
        rij.Module = getal(ds, "ANM_MODULE_FK");
        break;
    }
    if (ds && (!ds->Active() || ds->IsEmpty()))
        return;

    Ancienselectie::TAncBron bron{*FOpdrachtList, *FMutualiteitList, *FTBSPAList, *FDOList, {}, {}, {}};
    bron.Referentie = Referentie();
    bron.TBSStartDatum = FDienst->FieldByName(S("PS_ANCTBSSTARTDATUM"))->AsDate();
    // The birth date is loaded for TBS alone, so for other categories the field is left unset
    // rather than read from a dataset that may be closed.
    if (soort == TAncSoort::TBS)
        bron.Geboorte = FGeboorte->FieldByName(S("PS_GEBOORTEDATUM"))->AsDate();
    Ancienselectie::Bereken(soort, rij, bron, *FAncienList, *FJaarList);

    QTreeWidget* tree = FTVPeriodes;
    // Holds back repainting while the nodes are added. The guard turns it on again also when
    // ShowOpdracht or ShowDienstOnderbreking raises an error halfway.
    tree->setUpdatesEnabled(false);
    auto klaar = qScopeGuard([tree] { tree->setUpdatesEnabled(true); });
    const Currency totaal = FJaarList->GetDagenAantal();
    const Currency effectief = FJaarList->GetDagenEffectief();
    // Gives a heading such as "690 dagen, 650,5 effectief; " followed by the office and the group,
    // both as text from the lookups.
    const QString dagenTekst = S("%1 dagen, %2 effectief; %3; %4");
    QTreeWidgetItem* head = nullptr;
    switch (soort) {
    case TAncSoort::DienstAnc: {
        auto* show = new TShowDienstAnc;
        head = Head(tree, show, S("Aantal dagen: %1, effectief: %2").arg(G(totaal), G(effectief)));
        break;
    }
    case TAncSoort::TBS: {
        auto* show = new TShowTBS;
        // The stored start number counts on top of the days found: a start of 100 and 250 days
        // give 350 in the heading. The effective days are shown without it.
        const Currency start = FDienst->FieldByName(S("PS_ANCTBSSTART"))->AsCurrency();
        head = Head(tree, show, S("Aantal dagen: %1, effectief: %2").arg(G(start + totaal), G(effectief)));
        // Head has just filled in the timeline's own total; this puts the start number in for the
        // print too, so that paper and screen agree.
        show->FTotaal = start + totaal;
        break;
    }
    case TAncSoort::TADDAmbt: {
        auto* show = new TShowAmbt;
        head = Head(tree, show, dagenTekst.arg(G(totaal), G(effectief), GetAmbtOmschrijving(getal(ds, "AA_AMBT_FK")),
                                               GetSGOmschrijving(getal(ds, "AA_SCHOLENGEMEENSCHAP_FK"))));
        // The codes and descriptions are copied from the row into the show object, because
        // AfdrukNode sees the objects and not the datasets.
        show->FAmbtCode = tekst(ds, "AA_AMBT");
        show->FAmbtOmschrijving = tekst(ds, "AA_AMBTOMSCHRIJVING");
        show->FCode = tekst(ds, "AA_SCHOLENGEMEENSCHAP");
        show->FOmschrijving = tekst(ds, "AA_SGOMSCHRIJVING");
        break;
    }
    case TAncSoort::TADDPartitie: {
        // Partition rows use the same class as the ambt rows, with the partition in the place of
        // the scholengemeenschap.
        auto* show = new TShowAmbt;
        head = Head(tree, show, dagenTekst.arg(G(totaal), G(effectief), GetAmbtOmschrijving(getal(ds, "AP_AMBT_FK")),
                                               GetPartitieOmschrijving(getal(ds, "AP_PARTITIE_FKP"))));
        show->FAmbtCode = tekst(ds, "AP_AMBT");
        show->FAmbtOmschrijving = tekst(ds, "AP_AMBTOMSCHRIJVING");
        show->FCode = tekst(ds, "AP_PARTITIE");
        show->FOmschrijving = tekst(ds, "AP_PARTITIEOMSCHRIJVING");
        break;
    }
    case TAncSoort::TADDVak: {
        auto* show = new TShowVak;
        head = Head(tree, show, S("%1 dagen, %2 effectief; %3 (%4); %5")
                                    .arg(G(totaal), G(effectief), GetAmbtOmschrijving(getal(ds, "AV_AMBT_FK")),
                                         GetVakOmschrijving(getal(ds, "AV_VAK_FK")),
                                         GetSGOmschrijving(getal(ds, "AV_SCHOLENGEMEENSCHAP_FK"))));
        show->FAmbtCode = tekst(ds, "AV_AMBT");
        show->FAmbtOmschrijving = tekst(ds, "AV_AMBTOMSCHRIJVING");
        show->FVakCode = tekst(ds, "AV_VAK");
        show->FVakOmschrijving = tekst(ds, "AV_VAKOMSCHRIJVING");
        show->FCode = tekst(ds, "AV_SCHOLENGEMEENSCHAP");
        show->FOmschrijving = tekst(ds, "AV_SGOMSCHRIJVING");
        break;
    }
    case TAncSoort::VBIM: {
        auto* show = new TShowIM;
        head = Head(tree, show, dagenTekst.arg(G(totaal), G(effectief), GetAmbtOmschrijving(getal(ds, "AB_AMBT_FK")),
                                               GetIMOmschrijving(getal(ds, "AB_INRICHTENDEMACHT_FK"))));
        show->FAmbtCode = tekst(ds, "AB_AMBT");
        show->FAmbtOmschrijving = tekst(ds, "AB_AMBTOMSCHRIJVING");
        show->FCode = tekst(ds, "AB_INRICHTENDEMACHT");
        show->FOmschrijving = tekst(ds, "AB_IMOMSCHRIJVING");
        break;
    }
    case TAncSoort::VBSG: {
        auto* show = new TShowSG;
        head = Head(tree, show, dagenTekst.arg(G(totaal), G(effectief), GetAmbtOmschrijving(getal(ds, "ABSG_AMBT_FK")),
                                               GetSGOmschrijving(getal(ds, "ABSG_SCHOLENGEMEENSCHAP_FK"))));
        show->FAmbtCode = tekst(ds, "ABSG_Ambt");
        show->FAmbtOmschrijving = tekst(ds, "ABSG_AmbtOmschrijving");
        show->FCode = tekst(ds, "ABSG_SCHOLENGEMEENSCHAP");
        show->FOmschrijving = tekst(ds, "ABSG_SGOMSCHRIJVING");
        break;
    }
    case TAncSoort::Opleiding: {
        auto* show = new TShowOpleiding;
        head = Head(tree, show, dagenTekst.arg(G(totaal), G(effectief), tekst(ds, "ANO_OPLEIDINGOMSCHRIJVING"),
                                               GetSGOmschrijving(getal(ds, "ANO_SCHOLENGEMEENSCHAP_FK"))));
        show->FOpleidingCode = tekst(ds, "ANO_OPLEIDINGCODE");
        show->FOpleidingOmschrijving = tekst(ds, "ANO_OPLEIDINGOMSCHRIJVING");
        show->FCode = tekst(ds, "ANO_SCHOLENGEMEENSCHAP");
        show->FOmschrijving = tekst(ds, "ANO_SGOMSCHRIJVING");
        break;
    }
    case TAncSoort::Module: {
        auto* show = new TShowModule;
        head = Head(tree, show, S("%1 dagen, %2 effectief; %3 (%4); %5")
                                    .arg(G(totaal), G(effectief), tekst(ds, "ANM_OPLEIDINGOMSCHRIJVING"),
                                         tekst(ds, "ANM_MODULEOMSCHRIJVING"),
                                         GetSGOmschrijving(getal(ds, "ANM_SCHOLENGEMEENSCHAP_FK"))));
        show->FOpleidingCode = tekst(ds, "ANM_OPLEIDINGCODE");
        show->FOpleidingOmschrijving = tekst(ds, "ANM_OPLEIDINGOMSCHRIJVING");
        show->FModuleCode = tekst(ds, "ANM_MODULECODE");
        show->FModuleOmschrijving = tekst(ds, "ANM_MODULEOMSCHRIJVING");
        show->FCode = tekst(ds, "ANM_SCHOLENGEMEENSCHAP");
        show->FOmschrijving = tekst(ds, "ANM_SGOMSCHRIJVING");
        break;
    }
    }
    ShowJaarList(head);
    // Sorts by text, below the heading as well. The print walks the tree, so it follows this order
    // and not that of the timelines.
    tree->sortItems(0, Qt::AscendingOrder);
    head->setExpanded(true);

    // From now on moving to another row of these four categories rebuilds their tree. The others
    // have no such flag.
    switch (soort) {
    case TAncSoort::TADDAmbt:
        FToonDetailsADD = true;
        break;
    case TAncSoort::TADDVak:
        FToonDetailsVak = true;
        break;
    case TAncSoort::VBIM:
        FToonDetailsVBIM = true;
        break;
    case TAncSoort::VBSG:
        FToonDetailsVBSG = true;
        break;
    default:
        break;
    }
}

// Adds a line under parent. show may be null for a line that just informs the user: AfdrukNode
// then writes no row for it. The pointer stored in the node is a bare one, and FViewItems must
// keep the object as long as the node exists.
QTreeWidgetItem* TPersoneelAncienniteitForm::Node(QTreeWidgetItem* parent, const QString& text, int image,
                                                  TShowVolgnummer* show)
{
    auto* item = new QTreeWidgetItem(parent, QStringList{text});
    item->setData(0, Qt::UserRole, QVariant::fromValue<void*>(show));
    item->setData(0, Qt::UserRole + 1, image);
    if (show)
        show->FNode = item;
    return item;
}

// Makes the top line and hands show over to FViewItems. The totals come from FJaarList, so Bereken
// must have run; a caller that wants another total, as for TBS, sets it afterwards.
QTreeWidgetItem* TPersoneelAncienniteitForm::Head(QTreeWidget* tree, TShowEffectief* show, const QString& text)
{
    FViewItems.emplace_back(show);
    show->FTotaal = FJaarList->GetDagenAantal();
    show->FEffectief = FJaarList->GetDagenEffectief();
    auto* item = new QTreeWidgetItem(tree, QStringList{text});
    // The cast to the base class is needed: AfdrukNode turns the void pointer back into a
    // TShowVolgnummer, and that is valid just when the same type went in.
    item->setData(0, Qt::UserRole, QVariant::fromValue<void*>(static_cast<TShowVolgnummer*>(show)));
    item->setData(0, Qt::UserRole + 1, 2);
    show->FNode = item;
    return item;
}

// Adds a line per year with the periods of that year below it. Items of a year that are not a
// TPeriodeAncien are passed over.
void TPersoneelAncienniteitForm::ShowJaarList(QTreeWidgetItem* parent)
{
    for (int i = 0; i < FJaarList->GetCount(); ++i) {
        TperiodeAncienJaar* jaar = FJaarList->Jaar(i);
        auto* show = new TShowJaar;
        FViewItems.emplace_back(show);
        show->FTotaal = jaar->GetDagenAantal();
        show->FEffectief = jaar->GetDagenEffectief();
        show->FJaar = jaar->Year();
        QTreeWidgetItem* node = Node(parent, jaar->GetAsstring(), 5, show);
        for (TQumoPeriode* item : jaar->GetItems())
            if (auto* periode = dynamic_cast<TPeriodeAncien*>(item))
                ShowPeriode(node, *periode);
    }
}

// Adds the line of one period, then its assignments and the interruptions that stand on their own.
QTreeWidgetItem* TPersoneelAncienniteitForm::ShowPeriode(QTreeWidgetItem* parent, TPeriodeAncien& periode)
{
    auto* show = new TShowPeriode;
    FViewItems.emplace_back(show);
    const double uren = periode.Uren;
    show->FTotaal = periode.GetDagenAantal();
    show->FEffectief = periode.GetDagenEffectief();
    show->FVan = periode.GetStart();
    show->FTot = periode.GetEnd();
    show->FPonderatie = Ponderatie(uren);
    // A factor of zero means that none was set, and the print then gets 1.
    show->FFactor = periode.Factor() == Currency() ? 1.0f : float(periode.Factor().ToDouble());
    QTreeWidgetItem* node = Node(parent,
                                 PeriodeTekst(show->FTotaal, show->FEffectief, show->FVan, show->FTot, uren,
                                              periode.Factor()),
                                 3, show);
    // The test for TPeriodeDOOP comes before the general one for interruptions: an item that
    // satisfies both would otherwise appear here as well as under its assignment.
    for (TQumoPeriode* item : periode.GetItems()) {
        if (auto* opdracht = dynamic_cast<TPeriodeOpdracht*>(item))
            ShowOpdracht(node, *opdracht, periode);
        else if (dynamic_cast<TPeriodeDOOP*>(item))
            continue; // shown under its assignment
        else if (auto* onderbreking = dynamic_cast<TPeriodeDienstOnderbreking*>(item))
            ShowDienstOnderbreking(node, *onderbreking);
    }
    return node;
}

// Shows an assignment with its place of work and the interruptions that fall within the period.
// The period list holds little more than the id, so the fields come from FOpdrachten, which must
// still be open with the rows the list was loaded from.
QTreeWidgetItem* TPersoneelAncienniteitForm::ShowOpdracht(QTreeWidgetItem* parent, TPeriodeOpdracht& opdracht,
                                                          TPeriodeAncien& periode)
{
    if (!FOpdrachten->Active() || !FOpdrachten->Locate(S("OP_ID"), opdracht.GetID()))
        Qumoutils::RaiseClientError(S("Opdracht met ID %d niet teruggevonden"), {opdracht.GetID()});
    // Reads the current row, so nothing in this method may move FOpdrachten after the Locate.
    auto veld = [this](const char* naam) { return FOpdrachten->FieldByName(S(naam)); };
    // The interruptions of the assignment that overlap the period.
    QList<TPeriodeDOOP*> onderbrekingen;
    // Both ends count: an interruption that ends on 10 March overlaps a period that starts on 10
    // March.
    for (TQumoPeriode* item : opdracht.GetItems())
        if (auto* doop = dynamic_cast<TPeriodeDOOP*>(item))
            if (doop->GetStart() <= periode.GetEnd() && doop->GetEnd() >= periode.GetStart())
                onderbrekingen << doop;
    // The line shows the hours that remain: 20 hours with interruptions of 4 and 6 give "10,00".
    // The show object below keeps the full 20 for the print, where TELLER stands for the
    // assignment as a whole.
    double uren = veld("OP_AANTALUREN")->AsFloat();
    for (const TPeriodeDOOP* doop : onderbrekingen)
        uren -= doop->Uren;

    auto* show = new TShowOpdracht;
    FViewItems.emplace_back(show);
    show->FTeller = float(veld("OP_AANTALUREN")->AsFloat());
    // Rounded to a whole number, with halves going up: 21.5 becomes 22. The text in the tree uses
    // the same rounded value.
    show->FNoemer = int(std::lround(veld("OP_VOLLEDIGEUREN")->AsFloat()));
    bool ok = false;
    const int ato = veld("OP_ADMTOESTAND")->AsString().trimmed().toInt(&ok);
    // A code that is not a number becomes -1 for the print; the text in the tree shows the field
    // as it is.
    show->FATO = ok ? ato : -1;
    show->FVan = veld("OP_BEGINDATUM")->AsDate();
    show->FTot = veld("OP_EINDDATUM")->AsDate();
    show->FAmbtCode = veld("AM_CODE")->AsString();
    show->FAmbtOmschrijving = veld("AM_OMSCHRIJVING")->AsString();
    // An equated subject goes before the assignment's own. With neither, the subject stays empty
    // and the line has no brackets for it.
    const bool gelijkgesteld = !veld("OP_GELIJKSTELVAK_FK")->IsNull();
    if (gelijkgesteld) {
        show->FVakOmschrijving = veld("OP_GelijkstelVak")->AsString();
        show->FVakCode = veld("OP_GELIJKSTELVAKCODE")->AsString();
    } else if (!veld("OP_VAK_FK")->IsNull()) {
        show->FVakOmschrijving = veld("OP_VAK")->AsString();
        show->FVakCode = veld("OP_VAKCODE")->AsString();
    }
    QString tekst = S("%1/%2 (ATO %3) ")
                        .arg(QString::number(uren, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')))
                        .arg(show->FNoemer)
                        .arg(veld("OP_ADMTOESTAND")->AsString());
    tekst += S(" %1 - %2").arg(veld("OP_BEGINDATUM")->DisplayText(), veld("OP_EINDDATUM")->DisplayText());
    tekst += S(":   ") + show->FAmbtOmschrijving;
    if (!show->FVakOmschrijving.isEmpty())
        tekst += S(" (") + show->FVakOmschrijving + S(")");
    if (!veld("OP_VWOMODULE_FK")->IsNull())
        tekst += S("; ") + veld("VOM_OMSCHRIJVING")->AsString();

    QTreeWidgetItem* node = Node(parent, tekst, 1, show);
    const QString isCode = veld("IS_CODE")->AsString();
    const QString nummer = veld("SC_INSTELLINGSNUMMER")->AsString();
    // The place of work is the IS_CODE one when that code is filled and the school otherwise. Its
    // line in the tree has no show object, so the print gets the place through FCode and
    // FOmschrijving of the assignment.
    if (!isCode.isEmpty()) {
        const QString naam = veld("IS_NAAMGEBRUIKER")->AsString();
        Node(node, isCode + S(" ") + nummer + S(" ") + naam, 1, nullptr);
        show->FCode = isCode;
        show->FOmschrijving = nummer + S(" ") + naam;
    } else {
        const QString naam = veld("SC_NAAM")->AsString();
        Node(node, nummer + S(" ") + naam, 1, nullptr);
        show->FCode = nummer;
        show->FOmschrijving = naam;
    }
    for (const TPeriodeDOOP* doop : onderbrekingen)
        Node(node,
             S("%1 DO %2 (%3)  %4 - %5")
                 .arg(QString::number(doop->Uren, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')), doop->Omschrijving)
                 .arg(doop->Code)
                 .arg(Datum(doop->GetStart()), Datum(doop->GetEnd())),
             0, nullptr);
    return node;
}

// Adds the line of an interruption. Its id can come from either query, so FDO is searched first
// and FTBSPA next, each just while open. An id found in neither means that lists and datasets no
// longer match, and raises an error.
QTreeWidgetItem* TPersoneelAncienniteitForm::ShowDienstOnderbreking(QTreeWidgetItem* parent,
                                                                    TPeriodeDienstOnderbreking& onderbreking)
{
    TDataSet* bron = nullptr;
    for (TQumoClientDataSet* ds : {FDO, FTBSPA}) {
        if (ds->Active() && ds->Locate(S("DO_ID"), onderbreking.GetID())) {
            bron = ds;
            break;
        }
    }
    if (!bron)
        Qumoutils::RaiseClientError(S("Dienstonderbreking met ID %d niet teruggevonden"), {onderbreking.GetID()});
    auto veld = [bron](const char* naam) { return bron->FieldByName(S(naam)); };
    auto* show = new TShowDO;
    FViewItems.emplace_back(show);
    show->FCode = veld("DO_CODE")->AsString();
    show->FOmschrijving = veld("DO_OMSCHRIJVING")->AsString();
    show->FVan = veld("DO_BEGINDATUM")->AsDate();
    show->FTot = veld("DO_EINDDATUM")->AsDate();
    show->FMutualiteit = veld("DO_STARTMUTUALITEIT")->AsDate();
    // Within the mutualiteit the line starts at the date on which that began, not at the first day
    // of the interruption. FVan keeps the first day in both cases.
    const QString tekst = onderbreking.InMutualiteit
                              ? S("DO %1 (%2) mutualiteit %3 - %4")
                                    .arg(show->FOmschrijving, show->FCode, veld("DO_STARTMUTUALITEIT")->DisplayText(),
                                         veld("DO_EINDDATUM")->DisplayText())
                              : S("DO %1 (%2)  %3 - %4")
                                    .arg(show->FOmschrijving, show->FCode, veld("DO_BEGINDATUM")->DisplayText(),
                                         veld("DO_EINDDATUM")->DisplayText());
    return Node(parent, tekst, 0, show);
}

// Gives code and description for a heading, such as "251 zorgcoördinator". Unlike AmbtCalcFields
// it works from the id alone, so the suffix typed in a row for code 5 is not part of it.
QString TPersoneelAncienniteitForm::GetAmbtOmschrijving(int id)
{
    OpenLookups();
    if (!FSelectAmbt->Locate(S("AM_ID"), id))
        return S("onbekend ambt");
    const QString code = FSelectAmbt->FieldByName(S("AM_CODE"))->AsString();
    QString omschrijving = GedeeldeOmschrijving(Getal(code));
    if (omschrijving.isEmpty())
        omschrijving = FSelectAmbt->FieldByName(S("AM_OMSCHRIJVING"))->AsString();
    return code + S(" ") + omschrijving;
}

// This and the three lookups below work alike: open what is closed, locate the id, and give a
// fixed phrase when it is not found, so that a heading can still be made.
QString TPersoneelAncienniteitForm::GetSGOmschrijving(int id)
{
    OpenLookups();
    if (!FSelectSG->Locate(S("SG_ID"), id))
        return S("ongekende scholengemeenschap");
    return FSelectSG->FieldByName(S("SG_NUMMER"))->AsString() + S(" ")
           + FSelectSG->FieldByName(S("SG_NAAMGEBRUIKER"))->AsString();
}

QString TPersoneelAncienniteitForm::GetPartitieOmschrijving(int id)
{
    OpenLookups();
    if (!FSelectPartitie->Locate(S("P_ID"), id))
        return S("onbekende partitie");
    return FSelectPartitie->FieldByName(S("P_CODE"))->AsString() + S(" ")
           + FSelectPartitie->FieldByName(S("P_OMSCHRIJVING"))->AsString();
}

QString TPersoneelAncienniteitForm::GetVakOmschrijving(int id)
{
    OpenLookups();
    if (!FSelectVak->Locate(S("OV_ID"), id))
        return S("ongekend vak");
    return FSelectVak->FieldByName(S("OV_CODE"))->AsString() + S(" ")
           + FSelectVak->FieldByName(S("OV_OMSCHRIJVING"))->AsString();
}

QString TPersoneelAncienniteitForm::GetIMOmschrijving(int id)
{
    OpenLookups();
    if (!FSelectIM->Locate(S("IM_ID"), id))
        return S("ongekende inrichtende macht");
    return FSelectIM->FieldByName(S("IM_NAAMGEBRUIKER"))->AsString();
}

// --- the print

void TPersoneelAncienniteitForm::CheckDetails()
{
    QWidget* tab = FPages->currentWidget();
    QTreeWidget* tree = nullptr;
    TAncSoort soort = TAncSoort::DienstAnc;
    if (tab == FTADDPages) {
        const bool vak = FTADDPages->currentIndex() == 1;
        tree = vak ? FTVVak : FTVADD;
        soort = vak ? TAncSoort::TADDVak : TAncSoort::TADDAmbt;
    } else if (tab && tab->objectName() == QLatin1String("TSDienst")) {
        tree = FTVDienst;
        soort = TAncSoort::DienstAnc;
    } else if (tab == FVBPages) {
        const bool sg = FVBPages->currentIndex() == 1;
        tree = sg ? FTVVBSG : FTVVBIM;
        soort = sg ? TAncSoort::VBSG : TAncSoort::VBIM;
    }
    // Builds details for the print when the visible tab has none yet. A tree that already has
    // nodes is left as it is. Tabs without a branch above keep a null tree, and nothing is built
    // for them.
    if (tree && tree->topLevelItemCount() == 0)
        Details(soort);
}

// Removes this screen's print rows. The job id is kept for the next print, so calling this again,
// as closing and then destroying the screen does, repeats the same cleaning.
void TPersoneelAncienniteitForm::ClearJobData()
{
    if (FJobID > 0)
        CleanJob(cJobClean, FJobID, 0);
}

// Writes the tree built last as rows under one job id, which the report receives as a parameter.
// An empty or missing tree writes nothing.
void TPersoneelAncienniteitForm::AfdrukNodes()
{
    if (!FTVPeriodes || FTVPeriodes->topLevelItemCount() == 0)
        return;
    // The id is fetched at the first print and then reused. That is why the rows of the former
    // print are removed next, before the dataset is opened for this id.
    if (FJobID <= 0)
        FJobID = GetJobID();
    ClearJobData();
    FAfdruk->Close();
    FAfdruk->ParamByName(S("jobid"))->SetValue(FJobID);
    FAfdruk->Open();
    int volgnummer = 0;
    for (int i = 0; i < FTVPeriodes->topLevelItemCount(); ++i)
        AfdrukNode(FTVPeriodes->topLevelItem(i), volgnummer);
    FAfdruk->ApplyUpdates(0);
}

// Writes a node and then its children, so the numbers follow the tree from top to bottom. A node
// without a show object uses up a number without giving a row: an assignment with 3 and its place
// of work with 4 leave a gap at 4, and the order still holds.
void TPersoneelAncienniteitForm::AfdrukNode(QTreeWidgetItem* node, int& volgnummer)
{
    const int nummer = volgnummer++;
    auto* show = static_cast<TShowVolgnummer*>(node->data(0, Qt::UserRole).value<void*>());
    if (show) {
        auto zet = [this](const char* veld, const QVariant& waarde) {
            FAfdruk->FieldByName(S(veld))->SetValue(waarde);
        };
        // Longer descriptions are cut to 255 characters, and the codes further on to 10.
        auto tekst = [](const QString& t) { return QVariant(t.left(255)); };
        // An invalid date is written as null instead of as some default day.
        auto datum = [](const QDate& d) { return d.isValid() ? QVariant(d.startOfDay()) : QVariant(); };
        const QString letter = show->RecordType();
        FAfdruk->Append();
        zet("J_JOBID", FJobID);
        zet("J_JOBTYPE", cJobTypePrint);
        // Stores the first letter of the record type as its character code: "A" would give 65, and
        // an empty type gives 0.
        zet("J_TYPERECORD", letter.isEmpty() ? 0 : int(letter.at(0).unicode()));
        zet("VOLGNUMMER", nummer);
        zet("RECORDTYPE", letter);
        // Separate tests instead of an else chain: a show object can satisfy several of them, and
        // each adds its own columns. Where two tests fill the same column, the later one wins.
        if (auto* t = dynamic_cast<TShowTotaal*>(show))
            FAfdruk->FieldByName(S("TOTAAL"))->SetAsCurrency(t->FTotaal);
        if (auto* e = dynamic_cast<TShowEffectief*>(show))
            FAfdruk->FieldByName(S("EFFECTIEF"))->SetAsCurrency(e->FEffectief);
        if (auto* j = dynamic_cast<TShowJaar*>(show))
            zet("CODE", QString::number(j->FJaar));
        if (auto* p = dynamic_cast<TShowPeriode*>(show)) {
            zet("VAN", datum(p->FVan));
            zet("TOT", datum(p->FTot));
            zet("PONDERATIE", p->FPonderatie);
            zet("FACTOR", double(p->FFactor));
        }
        if (auto* a = dynamic_cast<TShowAmbt*>(show)) {
            zet("CODE", tekst(a->FCode));
            zet("OMSCHRIJVING", tekst(a->FOmschrijving));
            zet("AMBTCODE", a->FAmbtCode.left(10));
            zet("AMBTOMSCHRIJVING", tekst(a->FAmbtOmschrijving));
        }
        if (auto* v = dynamic_cast<TShowVak*>(show)) {
            zet("VAKCODE", v->FVakCode.left(10));
            zet("VAKOMSCHRIJVING", tekst(v->FVakOmschrijving));
        }
        if (auto* o = dynamic_cast<TShowOpdracht*>(show)) {
            zet("CODE", tekst(o->FCode));
            zet("OMSCHRIJVING", tekst(o->FOmschrijving));
            zet("AMBTCODE", o->FAmbtCode.left(10));
            zet("AMBTOMSCHRIJVING", tekst(o->FAmbtOmschrijving));
            zet("VAKCODE", o->FVakCode.left(10));
            zet("VAKOMSCHRIJVING", tekst(o->FVakOmschrijving));
            zet("VAN", datum(o->FVan));
            zet("TOT", datum(o->FTot));
            zet("TELLER", double(o->FTeller));
            zet("NOEMER", o->FNoemer);
            zet("ATO", o->FATO);
        }
        if (auto* d = dynamic_cast<TShowDO*>(show)) {
            zet("CODE", tekst(d->FCode));
            zet("OMSCHRIJVING", tekst(d->FOmschrijving));
            zet("VAN", datum(d->FVan));
            zet("TOT", datum(d->FTot));
        }
        FAfdruk->Post();
    }
    for (int i = 0; i < node->childCount(); ++i)
        AfdrukNode(node->child(i), volgnummer);
}

// Prepares the rows for the detail reports, meaning those whose name starts with "Details" in any
// mix of capitals. For other reports it goes straight to the base class, which has the last word
// on whether the print goes on.
bool TPersoneelAncienniteitForm::DoBeforePrint(const QString& reportName)
{
    if (reportName.left(7).compare(S(cDetails), Qt::CaseInsensitive) == 0) {
        if (Bewerkt(*FDienst))
            FDienst->Post();
        CheckDetails();
        AfdrukNodes();
        // AfdrukNodes returns before opening the dataset when there is no tree to print. The
        // report still receives FAfdruk as a source, so it is opened here.
        if (!FAfdruk->Active()) {
            FAfdruk->ParamByName(S("jobid"))->SetValue(FJobID);
            FAfdruk->Open();
        }
        // Without loaded details there is no staff id yet. It is taken from the current record,
        // because CheckGeboortedatum looks for the birth date under FLoadedPSID.
        if (FLoadedPSID <= 0 && FDienst->Active() && !FDienst->IsEmpty())
            FLoadedPSID = FDienst->FieldByName(S("PS_ID"))->AsInteger();
        CheckGeboortedatum();
    }
    return TQumoDBForm::DoBeforePrint(reportName);
}

void TPersoneelAncienniteitForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    if (FDienst->Active() && !FDienst->IsEmpty())
        params << S("PS_ID=") + FDienst->FieldByName(S("PS_ID"))->AsString();
    // The same id that AfdrukNodes wrote in J_JOBID, so that the report finds its own rows.
    params << S("jobid=") + QString::number(FJobID);
}

// DoBeforePrint opens both for the detail reports before the report reads them.
QList<TDataSet*> TPersoneelAncienniteitForm::ExtraReportDataSets() const
{
    return {FAfdruk, FGeboorte};
}

// Lets the print manager choose between the file the base class names and the one shipped in the
// program's resources. The manager is asked for after the print part was started; without one the
// name of the base class stands.
QString TPersoneelAncienniteitForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(cShippedReports)) : fileName;
}

void TPersoneelAncienniteitForm::closeEvent(QCloseEvent* event)
{
    // The base class decides first: when the close is refused the screen stays, and its print rows
    // with it.
    TQumoDBForm::closeEvent(event);
    if (!event->isAccepted())
        return;
    // The print rows go with the screen.
    RunUserAction([this] { ClearJobData(); });
}
