/*
 * Counts the enrolments of an institution over a period on the client and shows the counts per
 * grouping as grid, chart, totals line and print rows. Fetch has the derived screen open its
 * datasets, turns each row into input for FTelling, and fills the grids, the totals and the charts
 * from its lists. The derived screen supplies the design (FOntwerp) and must call MaakTabs before
 * the first fetch; FTabs, FResultaten and FCharts then share one index. For printing,
 * DoBeforePrint picks a grouping and stores its counts as job rows under FJobID.
 * DoOnGetPrintParams passes that id to the report, and RuimPrintRijenOp removes the rows
 * afterwards or when printing fails.
 */
#include "Frmstatcursbasis.h"

#include "Adminprefs.h"
#include "Frmstatbasis.h"
#include "Instellingkeuze.h"
#include "Iscolor.h"
#include "Pickerbasis.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumoctrls.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr auto cVestigingen = "DSPBrowseVestigingsPlaats";
constexpr int cDiepte = 5;
constexpr auto cOudeSectie = "Settings";
constexpr auto cGrafisch = "Graphical";
constexpr auto cStatType = "StatType";
constexpr auto cBewaren = "Bewaren statistiek in tijdelijke tabel";

// The fields of a result dataset in their order, with their labels; the
// credit requests only where the model counts them.
struct TResultVeld
{
    const char* Naam;
    const char* Label;
};

// The names serve twice: as field names of the result dataset and as keys for Waarde. A name added
// here but not there would show 0 in each row.
QList<TResultVeld> Telvelden(bool krediet)
{
    QList<TResultVeld> velden = {{"LesurenCursist", "Lesuren cursist"},
                                 {"Count", "Inschrijvingen"},
                                 {"CountFin", "Fin."},
                                 {"CountNotFin", "Niet Fin."},
                                 {"CountPersoon", "Personen"},
                                 {"CountMan", "Mannen"},
                                 {"CountVrouw", krediet ? "Vrouwen." : "Vrouwen"}};
    if (krediet)
        velden.append(TResultVeld{"CountKrediet", "aanvr. Kredieturen."});
    velden.append(TResultVeld{"CountC98", "C98"});
    return velden;
}

// The summed fields of the totals line, in their order (none on Count).
QStringList Somvelden(bool krediet)
{
    // The names must also occur in Telvelden. For one that doesn't, MaakTotaalregel finds no
    // field, shows the bare field name as label and gives no sum.
    QStringList velden = {S("LesurenCursist"), S("CountFin"),  S("CountNotFin"),
                          S("CountPersoon"),   S("CountMan"), S("CountVrouw")};
    if (krediet)
        velden << S("CountKrediet");
    velden << S("CountC98");
    return velden;
}

// Translates a field name into its counter, so that the grids and the totals line read the same
// numbers. An unknown name gives 0 and no error.
int Waarde(const Cursiststat::TStatistic& stat, const QString& veld)
{
    using Cursiststat::TTeller;
    static const QList<std::pair<const char*, TTeller>> tellers = {
        {"LesurenCursist", TTeller::Lesuren}, {"Count", TTeller::Count},       {"CountFin", TTeller::Fin},
        {"CountNotFin", TTeller::NotFin},      {"CountPersoon", TTeller::Persoon}, {"CountMan", TTeller::Man},
        {"CountVrouw", TTeller::Vrouw},        {"CountKrediet", TTeller::Krediet}, {"CountC98", TTeller::C98}};
    for (const auto& [naam, teller] : tellers)
        if (veld == S(naam))
            return stat.GetTypeCount(teller);
    return 0;
}

} // namespace

// FTelling is built on the model inside FOntwerp, so the class must declare FOntwerp before
// FTelling, and the model may not be null. The parameter `ontwerp` has been moved from, so the
// body reads FOntwerp.
TStatCursistenBasisForm::TStatCursistenBasisForm(QWidget* parent, TOntwerp ontwerp)
    : TQumoDBForm(parent), FOntwerp(std::move(ontwerp)), FTelling(*FOntwerp.Model)
{
    SetGroup(S("Statistieken"));
    SetTabCaption(S("Cursistenstatistieken per instelling"));
    SetSaveOnPrint(true);
    CDSSelectInstelling = Frmstatbasis::InstellingenLijst(*this);
    SetMainDataSource(CreateDataSource(CDSSelectInstelling));
    Frmstatbasis::AlleenLezen(*this);

    CDSAllStats = CreateClientDataSet(S(FOntwerp.AllStatsProvider), S("CDSAllStats"));
    CDSAllStats->SetReadOnly(true);
    // Not read only like the other datasets here, because BewaarPrintRijen adds rows to it.
    CDSPrint = CreateClientDataSet(S(FOntwerp.PrintProvider), S("CDSPrint"));
    CDSVestiging = CreateClientDataSet(S(cVestigingen), S("CDSVestiging"));
    CDSVestiging->SetIDField(S("VP_ID"));
    CDSVestiging->SetReadOnly(true);

    LEInstelling = Frmstatbasis::InstellingKeuze(this, CDSSelectInstelling, LInstellingNaam,
                                                 [this] { InstellingChange(); });

    const QDate werkdatum = Adminprefs::WerkDatum().date();
    DEVanaf = Basescreens::DateBox(this, S("DEVanaf"));
    DETot = Basescreens::DateBox(this, S("DETot"));
    // Both dates are set by hand, as the handlers that copy them from the boxes are connected only
    // below.
    FVanaf = werkdatum;
    FTot = werkdatum;
    DEVanaf->SetDate(werkdatum);
    DETot->SetDate(werkdatum);
    connect(DEVanaf, &QLineEdit::textChanged, this, [this] {
        FVanaf = DEVanaf->Date();
        UpdateFetch();
    });
    connect(DETot, &QLineEdit::textChanged, this, [this] {
        FTot = DETot->Date();
        UpdateFetch();
    });

    AFetch = Frmstatbasis::OphaalActie(this, BOphalen, [this] { Fetch(); });

    CBGrafisch = new QCheckBox(S("Grafische voorstelling:"), this);
    CBGrafisch->setObjectName(S("CBGrafisch"));
    CBGrafisch->setChecked(true);
    connect(CBGrafisch, &QCheckBox::toggled, this, [this] { CheckView(); });
    CBStatType = new QComboBox(this);
    CBStatType->setObjectName(S("CBStatType"));
    CBStatType->addItems(FOntwerp.Types);
    // Connected after the list is filled, so filling it draws nothing. Another type needs no new
    // fetch: the charts are redrawn from the counts FTelling still holds. Before the first fetch
    // there is nothing to draw.
    connect(CBStatType, &QComboBox::currentIndexChanged, this, Guarded([this] {
                if (CDSAllStats && CDSAllStats->Active())
                    DisplayCharts();
            }));

    PCMain = Frmstatbasis::Paginas(this, PCGrids, PCCharts);
    PCMain->setCurrentWidget(PCCharts);
    LTotalen = new QLabel(this);
    LTotalen->setObjectName(S("LTotalen"));
    LTotalen->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* selectie = new QFormLayout;
    FSelectie = selectie;
    Frmstatbasis::AddInstellingRij(selectie, this, LEInstelling, LInstellingNaam);
    auto* vanafLabel = new QLabel(S("&Vanaf"), this);
    vanafLabel->setBuddy(DEVanaf);
    auto* totLabel = new QLabel(S("&Tot en met"), this);
    totLabel->setBuddy(DETot);
    auto* datums = new QHBoxLayout;
    datums->addWidget(DEVanaf);
    datums->addWidget(totLabel);
    datums->addWidget(DETot);
    datums->addWidget(BOphalen);
    datums->addStretch(1);
    selectie->addRow(vanafLabel, datums);
    auto* weergave = new QHBoxLayout;
    weergave->addWidget(CBGrafisch);
    weergave->addWidget(CBStatType);
    weergave->addStretch(1);
    selectie->addRow(weergave);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(selectie);
    layout->addWidget(PCMain, 1);
    layout->addWidget(LTotalen);
    resize(900, 650);
    // The check box was ticked before its signal was connected, so the page and the type list are
    // brought in line with it here.
    CheckView();
    UpdateFetch();
}

TStatCursistenBasisForm::~TStatCursistenBasisForm() = default;

bool TStatCursistenBasisForm::ChartPageShown() const
{
    return PCMain->currentWidget() == PCCharts;
}

// The order of the tabs matters: MaakTotaalregel takes its sums from the first one, which must
// therefore be the class grouping. The result datasets get their fields only in VulResultaat.
void TStatCursistenBasisForm::MaakTabs(std::initializer_list<TTab> tabs)
{
    for (const TTab& tab : tabs) {
        FTabs.append(tab);
        TQumoClientDataSet* dataSet = CreateClientDataSet(QString(), S("CDSStat") + S(tab.Naam));
        FResultaten.append(dataSet);
        auto* grid = Named<TQumoDBgrid>(S("GRStat") + S(tab.Naam), PCGrids);
        grid->SetDataSource(CreateDataSource(dataSet));
        PCGrids->addTab(grid, S(tab.GridTab));

        auto* scroll = new QScrollArea(PCCharts);
        scroll->setWidgetResizable(true);
        auto* chart = Named<TBarChart>(S("BCStat") + S(tab.Naam), scroll);
        chart->SetDepth(cDiepte);
        scroll->setWidget(chart);
        const int index = PCCharts->addTab(scroll, S(tab.ChartTab));
        // A chart without a visible tab is still made and drawn, so the index stays the same for
        // tabs, datasets and charts.
        PCCharts->setTabVisible(index, tab.ChartZichtbaar);
        FCharts.append(chart);
    }
}

void TStatCursistenBasisForm::InitDataModule()
{
    CDSSelectInstelling->Open();
}

void TStatCursistenBasisForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(LEInstelling, master);
    CDSSelectInstelling->SetMasterdataSource(nullptr, QString());
    SetMainDataSource(nullptr);
    // The look-up now stands on the overview's list, so the institution, its name and its school
    // are read again from there.
    InstellingChange();
}

void TStatCursistenBasisForm::InstellingChange()
{
    FISID = static_cast<int>(LEInstelling->GetLookupID());
    TDataSet* lijst = LEInstelling->LookupDataSet();
    // The school can be looked up only in an open list, and only if that list has SC_ID. In other
    // cases, or when the institution has no school, FSCID becomes -1, so the school of an earlier
    // choice doesn't linger.
    const bool kan = FISID != -1 && lijst && lijst->Active();
    LInstellingNaam->setText(Instellingkeuze::Naam(*LEInstelling));
    const QVariant school = kan && lijst->FindField(S("SC_ID")) ? lijst->Lookup(S("IS_ID"), FISID, S("SC_ID"))
                                                                 : QVariant();
    FSCID = school.isNull() ? -1 : school.toInt();
    UpdateFetch();
}

// The field is set besides the box, because the box reports a change only when its text really
// changes.
void TStatCursistenBasisForm::SetVanaf(const QDate& datum)
{
    DEVanaf->SetDate(datum);
    FVanaf = datum;
    UpdateFetch();
}

void TStatCursistenBasisForm::SetTot(const QDate& datum)
{
    DETot->SetDate(datum);
    FTot = datum;
    UpdateFetch();
}

void TStatCursistenBasisForm::UpdateFetch()
{
    // The handlers of the date boxes are connected before the action is made, so a call may come
    // before there is anything to enable.
    if (!AFetch)
        return;
    const bool kan = FISID != -1 && FVanaf.isValid() && FTot.isValid();
    AFetch->setEnabled(kan);
    BOphalen->setEnabled(kan);
}

// Names are not tested first, unlike in TStatBasisForm::OpenDatasets, so the list may hold only
// parameters the dataset declares.
void TStatCursistenBasisForm::ZetParams(TQumoClientDataSet* dataSet,
                                        const QList<std::pair<QString, QVariant>>& params)
{
    for (const auto& [name, value] : params)
        dataSet->ParamByName(name)->SetValue(value);
}

// Finds the code and description for an id. On false both keep their value, so a caller can try
// another source or keep a default. The search moves the look-up dataset's current row.
bool TStatCursistenBasisForm::ZoekIn(TDataSet* lookup, const char* key, int id, const char* codeVeld,
                                     const char* omschrijvingVeld, QString& code, QString& omschrijving)
{
    if (!lookup || !lookup->Active() || !lookup->Locate(S(key), id))
        return false;
    code = lookup->FieldByName(S(codeVeld))->AsString();
    omschrijving = lookup->FieldByName(S(omschrijvingVeld))->AsString();
    return true;
}

void TStatCursistenBasisForm::Fetch()
{
    // The groups of the last fetch go first.
    FTelling.Clear();
    // Counts and grids are emptied before the new rows are asked for. If the query fails, no grid
    // is left with the numbers of an earlier period.
    for (TQumoClientDataSet* dataSet : std::as_const(FResultaten))
        dataSet->Close();
    OpenDatasets();

    // Brings the rows with the same LL_ID together; the counting below follows this order.
    CDSAllStats->Sort(S("LL_ID"));
    // Reads from the row the loop stands on, so it must not be kept for use after the loop. A
    // missing field and an empty one both give an invalid QVariant, which lets one design read
    // datasets with different columns.
    const Cursiststat::TVeld veld = [this](const char* name) {
        TField* field = CDSAllStats->FindField(S(name));
        return field && !field->IsNull() ? field->Value() : QVariant();
    };
    // Hands the counting a way to ask for a code and description, so that it needn't know the
    // look-up datasets of the screen.
    const Cursiststat::TBeschrijving beschrijf = [this](int groepering, int id, QString& code, QString& omschrijving) {
        return Beschrijf(groepering, id, code, omschrijving);
    };
    CDSAllStats->DisableControls();
    {
        // The block ends the guard before the results are filled, and the controls come back as
        // well when counting throws.
        const auto enable = qScopeGuard([this] { CDSAllStats->EnableControls(); });
        for (CDSAllStats->First(); !CDSAllStats->Eof(); CDSAllStats->Next())
            FTelling.Tel(FOntwerp.Rij(veld), beschrijf);
        CDSAllStats->First();
    }

    // The totals line takes its labels from the first result dataset, so the results must be
    // filled before it is made. The charts read FTelling alone.
    for (int i = 0; i < FTabs.size(); ++i)
        VulResultaat(*FResultaten[i], FTelling.Lijst(FTabs[i].Groepering));
    MaakTotaalregel();
    DisplayCharts();
}

void TStatCursistenBasisForm::VulResultaat(TQumoClientDataSet& dataSet, const Cursiststat::TStatLijst& lijst)
{
    const QList<TResultVeld> velden = Telvelden(FOntwerp.Krediet);
    dataSet.Close();
    // The definitions stay with the dataset after the first fetch. Adding them again at the next
    // one would give each field twice.
    if (dataSet.FieldDefs().Count() == 0) {
        dataSet.FieldDefs().Add(S("ID"), TFieldType::ftInteger, 0, true);
        dataSet.FieldDefs().Add(S("Code"), TFieldType::ftString, 25, true);
        dataSet.FieldDefs().Add(S("Omschrijving"), TFieldType::ftString, 120, true);
        for (const TResultVeld& veld : velden)
            dataSet.FieldDefs().Add(S(veld.Naam), TFieldType::ftInteger, 0, true);
    }
    // Creates the dataset empty from its definitions. The fields exist only from here on, so
    // visibility, labels and widths are set after it, at each fetch.
    dataSet.CreateDataSet();
    dataSet.FieldByName(S("ID"))->SetVisible(false);
    for (const TResultVeld& veld : velden)
        dataSet.FieldByName(S(veld.Naam))->SetDisplayLabel(S(veld.Label));
    dataSet.FieldByName(S("Code"))->SetDisplayWidth(10);
    dataSet.FieldByName(S("Omschrijving"))->SetDisplayWidth(50);

    dataSet.DisableControls();
    // Keeps the grid still while rows are added, and lets it go again if a Post fails.
    const auto enable = qScopeGuard([&dataSet] { dataSet.EnableControls(); });
    for (int i = 0; i < lijst.Count(); ++i) {
        const Cursiststat::TStatistic& stat = lijst.Statistic(i);
        dataSet.Append();
        dataSet.FieldByName(S("ID"))->SetAsInteger(stat.FSourceID);
        dataSet.FieldByName(S("Code"))->SetAsString(stat.FCode);
        dataSet.FieldByName(S("Omschrijving"))->SetAsString(stat.Fomschrijving);
        for (const TResultVeld& veld : velden)
            dataSet.FieldByName(S(veld.Naam))->SetAsInteger(Waarde(stat, S(veld.Naam)));
        dataSet.Post();
    }
    dataSet.First();
}

QString TStatCursistenBasisForm::Totaalregel(const QList<Cursiststat::TTotaal>& totalen)
{
    return Cursiststat::Totaalregel(totalen);
}

void TStatCursistenBasisForm::MaakTotaalregel()
{
    // The sums of the class grouping, as its grid's footer would give them.
    TQumoClientDataSet* klassen = FResultaten.value(0);
    QList<Cursiststat::TTotaal> totalen;
    for (const QString& veld : Somvelden(FOntwerp.Krediet)) {
        Cursiststat::TTotaal totaal;
        // The dataset gives only the label and tells whether there are rows; the sums come from
        // the counts themselves. Without tabs `klassen` is null, so FTabs[0] below is never
        // reached.
        TField* field = klassen && klassen->Active() ? klassen->FindField(veld) : nullptr;
        totaal.Label = field ? field->DisplayLabel() : veld;
        // Without rows the total gets no value, which keeps "nothing counted" apart from a sum of
        // 0. Two classes with 12 and 9 men give 21 for CountMan.
        if (field && !klassen->IsEmpty()) {
            int som = 0;
            const Cursiststat::TStatLijst& lijst = FTelling.Lijst(FTabs[0].Groepering);
            for (int i = 0; i < lijst.Count(); ++i)
                som += Waarde(lijst.Statistic(i), veld);
            totaal.Waarde = som;
        }
        totalen << totaal;
    }
    LTotalen->setText(Totaalregel(totalen));
}

// Draws from FTelling and not from the result datasets, so it can run again at any time after a
// fetch, as it does when another type is chosen.
void TStatCursistenBasisForm::DisplayCharts()
{
    for (int i = 0; i < FTabs.size(); ++i)
        ShowChartData(*FCharts[i], S(FTabs[i].ChartTab), FTelling.Lijst(FTabs[i].Groepering));
}

void TStatCursistenBasisForm::ShowChartData(TBarChart& chart, const QString& tab, const Cursiststat::TStatLijst& lijst)
{
    // An empty type list has index -1, which becomes 0 here. The same index picks the text from
    // the list and the counter from the model, so FOntwerp.Types and Model->Types must have the
    // same order. An index beyond the model's types falls back on Count.
    const int type = std::max(0, CBStatType->currentIndex());
    const Cursiststat::TTeller teller = FOntwerp.Model->Types.value(type, Cursiststat::TTeller::Count);
    // The type "Mannen" on a tab "Klassen" gives the caption "Mannen klassen".
    chart.SetCaption(CBStatType->itemText(type) + S(" ") + tab.toLower());
    chart.BeginUpdate();
    const auto end = qScopeGuard([&chart] { chart.EndUpdate(); });
    chart.Clear();
    // Pointers are sorted instead of the list, so the grids keep the order of counting. They point
    // into `lijst`, which must not change while the bars are added.
    QList<const Cursiststat::TStatistic*> groepen;
    for (int i = 0; i < lijst.Count(); ++i)
        groepen << &lijst.Statistic(i);
    // Codes that differ only in case, such as "a1" and "A1", count as equal and keep the order in
    // which they were counted.
    std::stable_sort(groepen.begin(), groepen.end(), [](const auto* a, const auto* b) {
        return a->FCode.compare(b->FCode, Qt::CaseInsensitive) < 0;
    });
    // The chart grows when its bars need more than its height, and keeps that height when a later
    // result has fewer bars.
    const int nodig = static_cast<int>(groepen.size()) * BarHoogte;
    if (nodig > chart.ChartHeight())
        chart.SetChartHeight(nodig);
    const QColor kleur = Iscolor::ColorToQColor(TColor(BarKleur));
    for (const Cursiststat::TStatistic* stat : std::as_const(groepen))
        chart.AddBar(stat->Fomschrijving, stat->GetTypeCount(teller), kleur);
}

void TStatCursistenBasisForm::CheckView()
{
    const bool grafisch = CBGrafisch->isChecked();
    PCMain->setCurrentWidget(grafisch ? static_cast<QWidget*>(PCCharts) : static_cast<QWidget*>(PCGrids));
    // The type chooses what the charts show; the grids have a column for each counter and don't
    // use it.
    CBStatType->setEnabled(grafisch);
}

void TStatCursistenBasisForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteBool(section, S(cGrafisch), CBGrafisch->isChecked());
    ini.WriteInteger(section, S(cStatType), CBStatType->currentIndex());
}

void TStatCursistenBasisForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Must come before the reads below, which look only in the form's own section.
    MoveOldSettings(ini, S(cOudeSectie), section, {S(cGrafisch), S(cStatType)});
    // The current state is the default, so a missing key changes nothing.
    CBGrafisch->setChecked(ini.ReadBool(section, S(cGrafisch), CBGrafisch->isChecked()));
    const int type = ini.ReadInteger(section, S(cStatType), CBStatType->currentIndex());
    // The stored index may come from a list with other entries. With five types, a stored 7 or -1
    // selects the first.
    CBStatType->setCurrentIndex(type >= 0 && type < CBStatType->count() ? type : 0);
    // The check box gives no signal when the restored value equals the current one, so the page is
    // set explicitly.
    CheckView();
}

bool TStatCursistenBasisForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    int groepering = -1;
    // The report name is searched for the design's keywords, and the position of the keyword found
    // gives its grouping in WoordGroepering. The two lists must therefore run in step.
    const int woord = Cursiststat::KiesGroepering(reportName, FOntwerp.Sleutelwoorden);
    if (woord >= 0) {
        groepering = FOntwerp.WoordGroepering.value(woord, -1);
    } else {
        // The user is asked only when the name holds no keyword. A negative answer leaves
        // `groepering` at -1, and the method returns false before a row is written.
        const int keuze = KiesDialoog();
        if (keuze >= 0)
            groepering = FOntwerp.DialoogGroepering.value(keuze, -1);
    }
    if (groepering < 0)
        return false;
    TStatusGuard status(S(cBewaren));
    TCursorGuard cursor;
    BewaarPrintRijen(FTelling.Lijst(groepering));
    return true;
}

void TStatCursistenBasisForm::BewaarPrintRijen(const Cursiststat::TStatLijst& lijst)
{
    // One job id serves the screen for as long as it lives. It can be used again because
    // RuimPrintRijenOp clears its rows after each print.
    if (FJobID == -1)
        FJobID = GetJobID();
    CDSPrint->DisableControls();
    const auto enable = qScopeGuard([this] { CDSPrint->EnableControls(); });
    // Reopened for this job id, so that the dataset doesn't carry on with the rows of an earlier
    // print.
    CDSPrint->Close();
    CDSPrint->ParamByName(S("JobID"))->SetValue(FJobID);
    CDSPrint->Open();
    for (int i = 0; i < lijst.Count(); ++i) {
        const Cursiststat::TStatistic& stat = lijst.Statistic(i);
        CDSPrint->Append();
        CDSPrint->FieldByName(S("J_JOBID"))->SetAsInteger(FJobID);
        CDSPrint->FieldByName(S("J_JOBTYPE"))->SetAsInteger(PrintJobType);
        CDSPrint->FieldByName(S("J_TYPERECORD"))->SetAsInteger(0);
        CDSPrint->FieldByName(S("J_INTEGER1"))->SetAsInteger(stat.FSourceID);
        // The job row's code holds ten characters, its description eighty.
        CDSPrint->FieldByName(S("J_SHORTTEXT1"))->SetAsString(stat.FCode.left(10));
        CDSPrint->FieldByName(S("J_LONGTEXT1"))->SetAsString(stat.Fomschrijving.left(80));
        // The numbered columns don't follow the order of the grid: men and women (5 and 6) come
        // before persons (7), and the lesson hours come last (10). A change here must be matched
        // by whatever reads these rows.
        CDSPrint->FieldByName(S("J_INTEGER2"))->SetAsInteger(stat.FCount);
        CDSPrint->FieldByName(S("J_INTEGER3"))->SetAsInteger(stat.FFinCount);
        CDSPrint->FieldByName(S("J_INTEGER4"))->SetAsInteger(stat.FNotFinCount);
        CDSPrint->FieldByName(S("J_INTEGER5"))->SetAsInteger(stat.FManCount);
        CDSPrint->FieldByName(S("J_INTEGER6"))->SetAsInteger(stat.GetVrouwCount());
        CDSPrint->FieldByName(S("J_INTEGER7"))->SetAsInteger(stat.GetPersoonCount());
        // The column is filled in either case; a design without credit requests stores 0.
        CDSPrint->FieldByName(S("J_INTEGER8"))->SetAsInteger(FOntwerp.Krediet ? stat.FKredietUren : 0);
        CDSPrint->FieldByName(S("J_INTEGER9"))->SetAsInteger(stat.FCountC98);
        CDSPrint->FieldByName(S("J_INTEGER10"))->SetAsInteger(stat.FLesurenCursist);
        CDSPrint->Post();
    }
    // The rows have been collected on the client up to here and go to the server together. The 0
    // is the number of errors allowed.
    CDSPrint->ApplyUpdates(0);
}

void TStatCursistenBasisForm::DoOnGetPrintParams(QStringList& params)
{
    const auto datum = [](const QDate& d) { return Sysutils::DateToStr(Sysutils::QDateToDateTime(d)); };
    TDMQumo::SetParamLine(params, S("IS_ID"), QString::number(FISID));
    TDMQumo::SetParamLine(params, S("SC_ID"), QString::number(FSCID));
    // Passed only for designs that ask for it. The school year is that of the first day of the
    // period, even when the period runs into the next one.
    if (FOntwerp.SchooljaarID)
        TDMQumo::SetParamLine(params, S("SJ_ID"), QString::number(Dbchecks::GetSchooljaarIDFrom(FVanaf)));
    TDMQumo::SetParamLine(params, S("IsSchoolJaar"), Cursiststat::IsSchoolJaar(FVanaf, FTot));
    // The report's work date is the start of the period chosen here, not the work date of the
    // program.
    TDMQumo::SetParamLine(params, S("WerkDatum"), datum(FVanaf));
    TDMQumo::SetParamLine(params, S("Werkjaar"), QString::number(Dbchecks::GetSchooljaarFrom(FVanaf)));
    TDMQumo::SetParamLine(params, S("TotDatum"), datum(FTot));
    // Still -1 until BewaarPrintRijen has run, so the rows must be stored before the parameters
    // are asked for.
    TDMQumo::SetParamLine(params, S("JobID"), QString::number(FJobID));
    TQumoDBForm::DoOnGetPrintParams(params);
}

void TStatCursistenBasisForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                                      const QString& fileName)
{
    try {
        TQumoDBForm::DoPrint(reportName, mode, format, fileName);
    } catch (...) {
        // An exception may keep DoAfterPrint from being reached, so the rows are removed here
        // before it is passed on.
        RuimPrintRijenOp();
        throw;
    }
}

void TStatCursistenBasisForm::RuimPrintRijenOp()
{
    // Drops rows that never reached the server, for instance after a failed ApplyUpdates.
    // Otherwise they would stay pending in the dataset.
    if (CDSPrint->Active())
        CDSPrint->CancelUpdates();
    // The print rows are plain job rows of the screen's job id: cleaning
    // that id as such removes them and runs no server job.
    if (FJobID != -1)
        CleanJob(PrintJobType, FJobID, QVariant());
}

void TStatCursistenBasisForm::DoAfterPrint(const QString& reportName)
{
    // Also runs when the print was only a preview that ended normally; FJobID itself is kept for
    // the next print.
    RuimPrintRijenOp();
    TQumoDBForm::DoAfterPrint(reportName);
}

QString TStatCursistenBasisForm::GetReportFileName(const QString& reportName)
{
    // The base class determines the file name; the shared function then chooses between the report
    // folder and the layout shipped with the module.
    return Frmstatbasis::MeegeleverdRapport(TQumoDBForm::GetReportFileName(reportName));
}

QList<TDataSet*> TStatCursistenBasisForm::ExtraReportDataSets() const
{
    // Makes the stored print rows available to the report as a dataset.
    return {CDSPrint};
}
