/*
 * Shows test results of one class in two screens that both let a server job prepare the rows and
 * then read them back by job number. The first screen shows one result dataset on up to three
 * tabs; Ophalen fills it, ZetTab gives it the filter, order and columns of the tab in view, and
 * Leegmaken cleans up the job and unlocks the selection. The second draws its rows in a grid
 * without data of its own, looking up each cell in the result dataset. It also hooks into the
 * browser's class list to follow a change of institution, and must give that handler back before
 * it goes.
 */
#include "Frmtoetsoverzicht.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Toetsregels.h"
#include "Toetsschermen.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Drawgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QFont>
#include <QFormLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cHeaderProvider = "DSPSelectToetsResultaatHeader";
constexpr auto cOverzichtProvider = "DSPSelectToetsResultaatOverzicht";
constexpr auto cLeerlingenProvider = "DSPSelectToetsLLfromKlas";
constexpr auto cGebiedenProvider = "DSPSelectIngLeergebied";
constexpr auto cDomeinenProvider = "DSPSelectIngLeerdomein";
constexpr auto cPerLeergebiedProvider = "DSPSelectToetsResultaatPerLeergebied";
constexpr auto cSchooljarenProvider = "DSPSelectSJ";
constexpr auto cModellenProvider = "DSPSelectToetsenPeriodeModellen";
constexpr auto cPeriodesProvider = "DSPBrowsePeriodesPerPeriodeModel";

constexpr auto cRapportOverzicht = "Overzicht toetsresultaten";
constexpr auto cRapportPerLeergebied = "Afdruk resultaten";

// The number of PL_KOLOM fields the code walks through, PL_KOLOM01 up to PL_KOLOM40. The header
// and both result datasets must have them all, as they are fetched by name without a test.
constexpr int cKolommen = 40;
constexpr auto cBeideFilter = "NOT((PL_TYPE=2) AND (PL_POINTER2_FK IS NULL) AND (PL_POINTER3_FK IS NULL))";
// The order on each tab starts with what that tab groups by: the pupil here, the domain or the
// area in the next two, with the pupil's name after it.
constexpr auto cSorteringLeerling = "LL_NaamSort;LL_VoornaamSort;ILG_OmschrijvingCodeSort;ILM_OmschrijvingCode";
constexpr auto cSorteringDomein = "ILM_OmschrijvingCode;LL_NaamSort;LL_VoornaamSort";
constexpr auto cSorteringGebied = "ILG_OmschrijvingCode;LL_NaamSort;LL_VoornaamSort";

// The values are indexes into FTabPaginas, so their order must equal the order in which the
// constructor makes the pages. They are not positions in FTabs, where a page can be absent.
enum TTab
{
    tbLeerling,
    tbDomein,
    tbGebied
};

// Printing is initialised first, because the manager is asked for directly after it. Without a
// manager the bare file name is returned.
QString ShippedLayout(const QString& fileName)
{
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(":/testscores/reports")) : fileName;
}

} // namespace

namespace Toetsoverzicht {

// Packs the two choices into bits: only areas gives 1, only domains 2, both 3 and neither 0. The
// same number goes to the job and to the report as Mode.
int Modus(bool perLeergebied, bool perLeerdomein) { return (perLeergebied ? 1 : 0) | (perLeerdomein ? 2 : 0); }

QString LeerlingFilter(qint64 leerling, bool perLeergebied, bool perLeerdomein)
{
    if (leerling > 0)
        return S("LL_ID=") + QString::number(leerling)
               + S("AND NOT((PL_POINTER2_FK IS NULL) AND (PL_POINTER3_FK IS NULL))");
    // With both kinds of rows asked for, this leaves out the type 2 rows that point to neither a
    // domain nor an area. With one kind or none the filter text is empty.
    return perLeergebied && perLeerdomein ? S(cBeideFilter) : QString();
}

QString DomeinFilter(qint64 domein)
{
    // Rows of type 2 belong to the domains. DomeinFilter(12) gives "PL_POINTER3_FK=12 and
    // PL_TYPE=2"; 0 or -1, no choice, gives all rows of that type.
    return domein > 0 ? S("PL_POINTER3_FK=") + QString::number(domein) + S(" and PL_TYPE=2") : S("PL_TYPE=2");
}

QString GebiedFilter(qint64 gebied)
{
    // The counterpart for areas, which are rows of type 1 and are found through PL_POINTER2_FK.
    return gebied > 0 ? S("PL_POINTER2_FK=") + QString::number(gebied) + S(" and PL_TYPE=1") : S("PL_TYPE=1");
}

// Pads to two digits: 7 gives PL_KOLOM07 and 40 gives PL_KOLOM40. Numbering starts at 1.
QString Kolom(int nummer) { return S("PL_KOLOM%1").arg(nummer, 2, 10, QLatin1Char('0')); }

// Counts the headings up to the first blank one and adds one for the name column. The headings
// "A", "B", "", "C" give 3, as what follows a gap is not counted; an empty list gives 1.
int KolomAantal(const QStringList& kopteksten)
{
    int n = 0;
    while (n < kopteksten.size() && !kopteksten.at(n).trimmed().isEmpty())
        ++n;
    return 1 + n;
}

} // namespace Toetsoverzicht

using namespace Toetsoverzicht;

// ---------------------------------------------------------------- per pupil over the periods

TToetsResultaatOverzichtForm::TToetsResultaatOverzichtForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Toets Overzicht toetsresultaten per leerling"));
    SetTabCaption(S("Overzicht toetsresultaten per leerling"));
    SetGroup(S("Toetsen"));
    SetDefaultBrowserForm(S("TToetsBrowseKlassenForm"));

    FHeader = CreateClientDataSet(S(cHeaderProvider), S("CDSHeader"));
    FHeader->SetReadOnly(true);
    FLeerlingen = CreateClientDataSet(S(cLeerlingenProvider), S("CDSLeerlingen"));
    FLeerlingen->SetReadOnly(true);
    FGebieden = CreateClientDataSet(S(cGebiedenProvider), S("CDSGebieden"));
    FGebieden->SetReadOnly(true);
    FDomeinen = CreateClientDataSet(S(cDomeinenProvider), S("CDSDomeinen"));
    FDomeinen->SetReadOnly(true);
    FResultaten = CreateClientDataSet(S(cOverzichtProvider), S("CDSResultaten"));
    FResultaten->SetReadOnly(true);
    FResultaten->AddCalcField(S("LL_NaamVoornaam"), TFieldType::ftString, 50)->SetDisplayLabel(S("Leerling"));
    // The name is a calculated field because the result rows carry only the pupil's LL_ID and sort
    // names.
    FResultaten->OnCalcFields = [this](TDataSet& dataSet) { BerekenVelden(dataSet); };
    FResultaten->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"ILG_OMSCHRIJVINGCODE", "Leergebied"}, {"ILM_OMSCHRIJVINGCODE", "Leerdomein"}});
        dataSet.HideFields({"PL_ID", "PL_JOBID", "PL_KLAS_FK", "PL_POINTER1_FK", "PL_POINTER2_FK", "PL_POINTER3_FK",
                            "PL_TYPE", "PL_VOLGORDE", "LB_ID", "IU_ID", "LL_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT",
                            "ILG_OMSCHRIJVINGCODESORT"});
    };
    TDataSource* resultaten = CreateDataSource(FResultaten);
    SetMainDataSource(resultaten);
    AddReportDef(S(cRapportOverzicht), S("otoetsresultaatll.arf"), true);

    FOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    FLeegmaken = Basescreens::NewAction(this, S("&Leegmaken"), S("ALeegmaken"), [this] { Leegmaken(); });

    auto* top = new QWidget(this);
    auto* form = new QFormLayout(top);
    FKlas = Named<TQumoCustomLookupEdit>(S("LUKlas"), top);
    // A class can carry its own institution in the list. That one is used when it is found;
    // otherwise the institution of the master browser, kept in fIS_ID, stands in. The job and the
    // domain and area lists all work with iIS_ID.
    FKlas->OnChange = [this] {
        iKL_ID = FKlas->GetLookupID();
        TDataSet* klassen = FKlas->LookupDataSet();
        const QVariant instelling = klassen && klassen->FindField(S("IS_ID")) && iKL_ID > 0
                                        ? klassen->Lookup(S("KL_ID"), iKL_ID, S("IS_ID"))
                                        : QVariant();
        iIS_ID = instelling.isNull() ? fIS_ID : instelling.toLongLong();
        UpdateActies();
    };
    form->addRow(S("&Klas"), FKlas);
    FPerGebied = Named<QCheckBox>(S("CBPerLeergebied"), S("Resultaten per leergebied"), top);
    FPerDomein = Named<QCheckBox>(S("CBPerLeerdomein"), S("Resultaten per leerdomein"), top);
    for (QCheckBox* box : {FPerGebied, FPerDomein})
        connect(box, &QCheckBox::toggled, this, [this] { UpdateActies(); });
    FOphaalKnop = Basescreens::ActionButton(top, FOphalen, S("BOphalen"));
    auto* rij = new QHBoxLayout;
    rij->addWidget(FPerGebied);
    rij->addWidget(FPerDomein);
    rij->addStretch(1);
    rij->addWidget(FOphaalKnop);
    form->addRow(rij);

    FTabs = Named<QTabWidget>(S("PCTabs"), this);
    // Builds one page and stores its filter and grid in the members passed by reference. The page
    // goes into FTabPaginas and not yet into FTabs; its caption is kept as a property, so that
    // Ophalen can add the page again after the tabs have been cleared.
    const auto pagina = [&](const QString& caption, const QString& filterCaption, const QString& naam,
                            TQumoCustomLookupEdit*& filter, TQumoDBgrid*& grid) {
        auto* p = new QWidget;
        auto* l = new QVBoxLayout(p);
        auto* f = new QFormLayout;
        filter = Named<TQumoCustomLookupEdit>(S("LUFilter") + naam, p);
        f->addRow(filterCaption, filter);
        l->addLayout(f);
        grid = Named<TQumoDBgrid>(S("DBG") + naam, p);
        grid->SetDataSource(resultaten);
        // The screen sets the order; a header click does not sort.
        grid->horizontalHeader()->setSectionsClickable(false);
        l->addWidget(grid, 1);
        FTabPaginas << p;
        p->setProperty("tabCaption", caption);
    };
    // These calls must stay in the order of TTab, since their order decides each page's index in
    // FTabPaginas.
    pagina(S("Leerling"), S("Filter op leerling"), S("Leerling"), FFilterLeerling, FGridLeerling);
    pagina(S("Leerdomein"), S("Filter op leerdomein"), S("Leerdomein"), FFilterDomein, FGridDomein);
    pagina(S("Leergebied"), S("Filter op leergebied"), S("Leergebied"), FFilterGebied, FGridGebied);
    FFilterLeerling->SetLookupDataSet(FLeerlingen, S("LL_ID"), S("LL_NAAMVOORNAAM"));
    FFilterDomein->SetLookupDataSet(FDomeinen, S("ILM_ID"), S("OLM_OMSCHRIJVING"));
    FFilterGebied->SetLookupDataSet(FGebieden, S("ILG_ID"), S("OLG_OMSCHRIJVING"));
    // A filter can only be changed on its own visible page, so each handler can name its tab
    // directly. While FBezig is set, ZetTab ignores the call.
    FFilterLeerling->OnChange = [this] { ZetTab(tbLeerling); };
    FFilterDomein->OnChange = [this] { ZetTab(tbDomein); };
    FFilterGebied->OnChange = [this] { ZetTab(tbGebied); };
    connect(FTabs, &QTabWidget::currentChanged, this, Guarded([this] { TabGewijzigd(); }));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(FTabs, 1);
    resize(950, 650);
    UpdateActies();
}

// Compares the captions of the pages now in FTabs. A page that was made but not added for this
// overview does not count.
bool TToetsResultaatOverzichtForm::TabZichtbaar(const QString& caption) const
{
    for (int i = 0; i < FTabs->count(); ++i)
        if (FTabs->tabText(i) == caption)
            return true;
    return false;
}

// An institution is required and its absence raises an error; a class list is optional. Without
// KL_ID in the master dataset the class lookup gets no list here.
void TToetsResultaatOverzichtForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    TDataSource* instelling = FindDataSourceWithField(master, S("IS_ID"));
    if (!instelling)
        Qumoutils::RaiseClientError(S("Geen instellings-ID gevonden"));
    fIS_ID = instelling->DataSet()->FieldByName(S("IS_ID"))->AsLargeInt();
    if (master && master->DataSet() && master->DataSet()->FindField(S("KL_ID")))
        FKlas->SetLookupDataSet(master->DataSet(), S("KL_ID"), S("KL_CODE"));
    UpdateActies();
}

void TToetsResultaatOverzichtForm::BerekenVelden(TDataSet& dataSet)
{
    // The name from the class's pupils read with the overview; the sort
    // names and the texts of area and domain come with the rows, so that the
    // list can be sorted on them.
    const QVariant ll = dataSet.FieldByName(S("LL_ID"))->Value();
    // Needs FLeerlingen to be open before the results are, which is the order Ophalen keeps. If
    // the list is closed or the pupil is not in it, the row stays and shows the text below in
    // place of a name.
    if (FLeerlingen->Active() && FLeerlingen->Locate(S("LL_ID"), ll))
        dataSet.FieldByName(S("LL_NaamVoornaam"))
            ->SetAsString(FLeerlingen->FieldByName(S("LL_NAAM"))->AsString().trimmed() + S(" ")
                          + FLeerlingen->FieldByName(S("LL_VOORNAAM"))->AsString().trimmed());
    else
        dataSet.FieldByName(S("LL_NaamVoornaam"))->SetAsString(S("Locate failed!!!"));
}

// The period columns of the job's header: a column without a period is
// hidden on every tab.
void TToetsResultaatOverzichtForm::ZetKolommen()
{
    // Up to forty fields change here, so the grids are held still until all of them are done.
    FResultaten->DisableControls();
    for (int i = 1; i <= cKolommen; ++i) {
        const QString kolom = Kolom(i);
        const QString kop = FHeader->FieldByName(kolom)->AsString().trimmed();
        TField* veld = FResultaten->FieldByName(kolom);
        // A hidden column keeps its old label, which nobody sees. The next overview sets it again
        // if the column then has a period.
        if (!kop.isEmpty())
            veld->SetDisplayLabel(kop);
        veld->SetVisible(!kop.isEmpty());
    }
    FResultaten->EnableControls();
}

void TToetsResultaatOverzichtForm::Ophalen()
{
    const bool perGebied = FPerGebied->isChecked();
    const bool perDomein = FPerDomein->isChecked();
    // Leegmaken sets the number back to -1, so normally a new one is fetched. A number left by a
    // run that stopped on an error is used again.
    if (iJobID <= 0)
        iJobID = GetJobID();
    // The job must have run before the datasets below are opened, because they read its rows by
    // job number. The values go in a fixed order: institution, class, mode and work date.
    ExecuteJob(JobToetsOverzicht, iJobID,
               CreateJobData({iIS_ID, iKL_ID, Modus(perGebied, perDomein), Adminprefs::WerkDatum()}));
    FHeader->Close();
    FHeader->ParamByName(S("JobID"))->SetValue(iJobID);
    FHeader->Open();
    // ZetKolommen reads the headings from the current header record, so there must be exactly one.
    // The check comes before the tabs and the selection are touched, so on an error Ophalen is
    // still the button's action.
    if (FHeader->RecordCount() != 1)
        Qumoutils::RaiseClientError(S("Geen periodes gevonden!!!"));

    // Clearing and adding tabs makes FTabs report a change of page. The flag stops ZetTab from
    // answering that while datasets and tabs are only half set up.
    FBezig = true;
    // The pupils are opened before the results, as the calculated name looks them up for each row.
    FLeerlingen->Close();
    FLeerlingen->ParamByName(S("KL_ID"))->SetValue(iKL_ID);
    FLeerlingen->Open();
    FGebieden->Close();
    FDomeinen->Close();
    FGebieden->ParamByName(S("IS_ID"))->SetValue(iIS_ID);
    FDomeinen->ParamByName(S("IS_ID"))->SetValue(iIS_ID);
    // Domains are read only when asked for, areas for either choice. A list that is not needed
    // stays closed after the Close above.
    if (perDomein)
        FDomeinen->Open();
    if (perGebied || perDomein)
        FGebieden->Open();
    FResultaten->Close();
    FResultaten->ParamByName(S("JobID"))->SetValue(iJobID);
    // Filter and order are in place before the dataset opens. No pupil is passed here; ZetTab
    // below applies the one that is chosen in the filter.
    Toetsschermen::ZetFilter(*FResultaten, LeerlingFilter(-1, perGebied, perDomein));
    FResultaten->SetIndexFieldNames(S(cSorteringLeerling));
    FResultaten->Open();

    // Clearing FTabs does not delete the pages, so the same widgets can be added again. The pupil
    // tab is always there and comes first. With only areas chosen the area page gets position 1 in
    // FTabs, while its index in FTabPaginas stays 2.
    FTabs->clear();
    FTabs->addTab(FTabPaginas.at(tbLeerling), FTabPaginas.at(tbLeerling)->property("tabCaption").toString());
    if (perDomein)
        FTabs->addTab(FTabPaginas.at(tbDomein), FTabPaginas.at(tbDomein)->property("tabCaption").toString());
    if (perGebied)
        FTabs->addTab(FTabPaginas.at(tbGebied), FTabPaginas.at(tbGebied)->property("tabCaption").toString());
    FTabs->setCurrentIndex(0);
    FTabs->setVisible(true);
    ZetKolommen();
    FBezig = false;
    // Must come after FBezig is reset, or it would return at once and leave the columns as they
    // were.
    ZetTab(tbLeerling);

    // The one button now offers Leegmaken. Class and check boxes are locked because ZetTab and the
    // print parameters read them again later, and they must keep matching the rows the job made.
    Basescreens::SwitchAction(FOphaalKnop, FLeegmaken);
    for (QWidget* w : std::initializer_list<QWidget*>{FKlas, FPerGebied, FPerDomein})
        w->setEnabled(false);
    UpdateActies();
}

void TToetsResultaatOverzichtForm::ZetTab(int tab)
{
    // Covers two cases: tabs and filters being reset by the code itself, and a change before any
    // results are there.
    if (FBezig || !FResultaten->Active())
        return;
    const bool perGebied = FPerGebied->isChecked();
    const bool perDomein = FPerDomein->isChecked();
    // The three tabs' grids show the one dataset, filtered and sorted for
    // the tab shown: its columns are set with them. A column that the
    // filter makes the same on every row (the chosen pupil, domain or area)
    // is hidden.
    bool naam = true, domeinen = true, gebieden = true;
    switch (tab) {
    case tbLeerling: {
        const qint64 leerling = FFilterLeerling->GetLookupID();
        FResultaten->SetIndexFieldNames(S(cSorteringLeerling));
        Toetsschermen::ZetFilter(*FResultaten, LeerlingFilter(leerling, perGebied, perDomein));
        // With one pupil chosen the name is the same on every row. The other two columns follow
        // the check boxes, so a kind that was not asked for takes no room.
        naam = leerling <= 0;
        domeinen = perDomein;
        gebieden = perGebied;
        break;
    }
    case tbDomein: {
        const qint64 domein = FFilterDomein->GetLookupID();
        FResultaten->SetIndexFieldNames(S(cSorteringDomein));
        Toetsschermen::ZetFilter(*FResultaten, DomeinFilter(domein));
        // The area column stays visible here, so that a domain can still be placed within its
        // area.
        domeinen = domein <= 0;
        break;
    }
    case tbGebied: {
        const qint64 gebied = FFilterGebied->GetLookupID();
        FResultaten->SetIndexFieldNames(S(cSorteringGebied));
        Toetsschermen::ZetFilter(*FResultaten, GebiedFilter(gebied));
        gebieden = gebied <= 0;
        // Area rows are not split by domain, so that column is hidden whatever the filter says.
        domeinen = false;
        break;
    }
    }
    FResultaten->DisableControls();
    FResultaten->FieldByName(S("LL_NaamVoornaam"))->SetVisible(naam);
    FResultaten->FieldByName(S("ILM_OMSCHRIJVINGCODE"))->SetVisible(domeinen);
    FResultaten->FieldByName(S("ILG_OMSCHRIJVINGCODE"))->SetVisible(gebieden);
    FResultaten->EnableControls();
}

void TToetsResultaatOverzichtForm::TabGewijzigd()
{
    QWidget* pagina = FTabs->currentWidget();
    // Looks the page up in the fixed list, since its position in FTabs depends on the boxes that
    // were checked. With no page at all, as after a clear, the index is -1 and nothing happens.
    const int tab = int(FTabPaginas.indexOf(pagina));
    if (tab >= 0)
        ZetTab(tab);
}

void TToetsResultaatOverzichtForm::Leegmaken()
{
    // The job's rows are cleaned up first and the number is dropped, so that the next Ophalen asks
    // for a new one. Without a job this step is skipped.
    if (iJobID > 0) {
        CleanJob(JobToetsOverzicht, iJobID);
        iJobID = -1;
    }
    // Resetting the filters and clearing the tabs would otherwise call ZetTab for a dataset that
    // is about to close.
    FBezig = true;
    for (TQumoCustomLookupEdit* filter : {FFilterLeerling, FFilterDomein, FFilterGebied})
        filter->SetLookupID(-1);
    for (TQumoClientDataSet* ds : {FHeader, FResultaten, FLeerlingen, FGebieden, FDomeinen})
        ds->Close();
    FTabs->clear();
    FTabs->setVisible(false);
    FBezig = false;
    Basescreens::SwitchAction(FOphaalKnop, FOphalen);
    for (QWidget* w : std::initializer_list<QWidget*>{FKlas, FPerGebied, FPerDomein})
        w->setEnabled(true);
    UpdateActies();
}

// Fetching needs a class and at least one of the two kinds of results, since mode 0 would ask for
// nothing.
void TToetsResultaatOverzichtForm::UpdateActies()
{
    // FLeegmaken is made after FOphalen, so once it exists both actions can be used.
    if (!FLeegmaken)
        return;
    FOphalen->setEnabled(iKL_ID > 0 && (FPerGebied->isChecked() || FPerDomein->isChecked()));
    FLeegmaken->setEnabled(true);
}

// Gives the choice on the visible tab only; what is chosen on the other tabs is ignored. Without a
// visible page it is -1.
qint64 TToetsResultaatOverzichtForm::FilterID() const
{
    switch (FTabPaginas.indexOf(FTabs->currentWidget())) {
    case tbLeerling:
        return FFilterLeerling->GetLookupID();
    case tbDomein:
        return FFilterDomein->GetLookupID();
    case tbGebied:
        return FFilterGebied->GetLookupID();
    default:
        return -1;
    }
}

void TToetsResultaatOverzichtForm::DoOnGetPrintParams(QStringList& params)
{
    // FilterID is reduced to a positive ID or -1, so the report sees one value for no choice. Mode
    // comes from the check boxes, which are locked as long as the results are shown.
    params << S("KL_ID=") + QString::number(iKL_ID) << S("IS_ID=") + QString::number(iIS_ID)
           << S("JobID=") + QString::number(iJobID)
           << S("Mode=") + QString::number(Modus(FPerGebied->isChecked(), FPerDomein->isChecked()))
           << S("FilterID=") + QString::number(FilterID() > 0 ? FilterID() : -1);
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TToetsResultaatOverzichtForm::GetReportFileName(const QString& reportName)
{
    // The tab in view decides the layout, not the name of the report. Each tab has its own file,
    // and without a page the name is empty.
    Q_UNUSED(reportName);
    switch (FTabPaginas.indexOf(FTabs->currentWidget())) {
    case tbLeerling:
        return ShippedLayout(S("otoetsresultaatll.arf"));
    case tbDomein:
        return ShippedLayout(S("otoetsresultaatlm.arf"));
    case tbGebied:
        return ShippedLayout(S("otoetsresultaatlg.arf"));
    default:
        return QString();
    }
}

TDataSet* TToetsResultaatOverzichtForm::ListReportDataSet(const QString& reportName)
{
    Q_UNUSED(reportName);
    // The report gets the dataset the grids show, with the filter and order ZetTab last gave it.
    return FResultaten;
}

// The headings of the period columns are in the header dataset and not in the result rows, so the
// report needs it too.
QList<TDataSet*> TToetsResultaatOverzichtForm::ExtraReportDataSets() const { return {FHeader}; }

// ---------------------------------------------------------------- per learning area

TToetsResultatenPerLeergebiedForm::TToetsResultatenPerLeergebiedForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Toets overzicht resultaten per leergebied"));
    SetTabCaption(S("Overzicht resultaten per leergebied"));
    SetGroup(S("Toetsen"));
    SetDefaultBrowserForm(S("TToetsBrowseKlassenForm"));

    FSchooljaren = CreateClientDataSet(S(cSchooljarenProvider), S("CDSSchooljaren"));
    FSchooljaren->SetReadOnly(true);
    FModellen = CreateClientDataSet(S(cModellenProvider), S("CDSPeriodeModellen"));
    FModellen->SetReadOnly(true);
    FPeriodes = CreateClientDataSet(S(cPeriodesProvider), S("CDSPeriodes"));
    FPeriodes->SetReadOnly(true);
    FResultaten = CreateClientDataSet(S(cPerLeergebiedProvider), S("CDSResultaten"));
    FResultaten->SetReadOnly(true);
    FResultaten->AddCalcField(S("LeerlingNaam"), TFieldType::ftString, 80);
    // Rows of type 3 and 4 are totals without a pupil and get a fixed text. Every other row gets
    // surname and first name with a space between them, so if both are empty one space remains.
    FResultaten->OnCalcFields = [](TDataSet& dataSet) {
        const int type = dataSet.FieldByName(S("PL_TYPE"))->AsInteger();
        QString naam;
        if (type == 3)
            naam = S("Mediaan");
        else if (type == 4)
            naam = S("Gemiddelde");
        else
            naam = QString::asprintf("%s %s", qUtf8Printable(dataSet.FieldByName(S("LL_NAAM"))->AsString().trimmed()),
                                     qUtf8Printable(dataSet.FieldByName(S("LL_VOORNAAM"))->AsString().trimmed()));
        dataSet.FieldByName(S("LeerlingNaam"))->SetAsString(naam);
    };
    FResultaten->AfterOpen = [this](TDataSet&) { ResultatenGeopend(); };
    SetMainDataSource(CreateDataSource(FResultaten));
    AddReportDef(S(cRapportPerLeergebied), S("ToetsResultaatPerLeergebied.arf"), true);

    FToon = Basescreens::NewAction(this, S("&Toon resultaten"), S("AToonResultaten"), [this] { ToonResultaten(); });

    auto* top = new QWidget(this);
    auto* form = new QFormLayout(top);
    FKlas = Named<TQumoCustomLookupEdit>(S("LUKlas"), top);
    FKlas->OnChange = [this] { Selectiegewijzigd(); };
    FKlasLabel = Named<QLabel>(S("LKlas"), S("&Klas"), top);
    FKlasLabel->setBuddy(FKlas);
    QFont vet = FKlasLabel->font();
    vet.setBold(true);
    FKlasLabel->setFont(vet);
    form->addRow(FKlasLabel, FKlas);
    FPeriode = Named<TQumoCustomLookupEdit>(S("LUPeriode"), top);
    FPeriode->SetLookupDataSet(FPeriodes, S("PE_ID"), S("PE_OMSCHRIJVING"));
    FPeriode->OnChange = [this] { Selectiegewijzigd(); };
    FPeriode->setEnabled(false);
    auto* rij = new QHBoxLayout;
    rij->addWidget(FPeriode, 1);
    rij->addWidget(Basescreens::ActionButton(top, FToon, S("BToonResultaten")));
    form->addRow(S("&Periode"), rij);

    FGrid = Named<TQumoDrawGrid>(S("DGResultaten"), this);
    // No fixed rows or columns: the headings are an ordinary record, drawn as row 0, and CelVet
    // makes them stand out.
    FGrid->SetFixedCols(0);
    FGrid->SetFixedRows(0);
    // The grid stores no text. Each cell is looked up again whenever it is painted, so the result
    // dataset must stay open while the grid is visible.
    FGrid->OnDrawCell = [this](QPainter& painter, int col, int row, const QRect& rect, bool) {
        QFont font = painter.font();
        font.setBold(CelVet(col, row));
        painter.setFont(font);
        TQumoDrawGrid::DrawStr(painter, rect, CelTekst(col, row), Qt::AlignLeft | Qt::AlignVCenter);
    };
    FGrid->setVisible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(FGrid, 1);
    resize(900, 600);
    FToon->setEnabled(false);
}

// Owns: the replacement of the browser list's after-open handler, undone here
// when the screen goes without being asked to close.
TToetsResultatenPerLeergebiedForm::~TToetsResultatenPerLeergebiedForm() { HerstelBrowser(); }

void TToetsResultatenPerLeergebiedForm::InitDataModule()
{
    FSchooljaren->Open();
}

void TToetsResultatenPerLeergebiedForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Must come before FBrowser and the handler are replaced. It gives the previous list its own
    // handler back, and it prevents this screen's handler from being saved as the original when
    // the same list is set again.
    HerstelBrowser();
    FBrowser = GetMasterBrowserForm();
    if (master && master->DataSet() && master->DataSet()->FindField(S("KL_ID"))) {
        TDataSet* lijst = master->DataSet();
        FKlas->SetLookupDataSet(lijst, S("KL_ID"), S("KL_CODE"));
        FBrowserLijst = lijst;
        OrigineleAfterOpen = lijst->AfterOpen;
        FHandlerVervangen = true;
        // Runs each time the browser reopens its class list. The original handler goes first, so
        // the browser has finished its own work; then the class is cleared, as it may not be in
        // the new list, and the periods are read again.
        lijst->AfterOpen = [this](TDataSet& dataSet) {
            if (OrigineleAfterOpen)
                OrigineleAfterOpen(dataSet);
            FKlas->SetLookupID(-1);
            VerversPeriodes();
        };
    }
    FInstellingBron = FindDataSourceWithField(master, S("IS_ID"));
    if (!FInstellingBron)
        Qumoutils::RaiseClientError(S("Geen instellings-ID gevonden"));
    VerversPeriodes();
}

void TToetsResultatenPerLeergebiedForm::HerstelBrowser()
{
    // The flag makes a second call harmless: CloseQuery and the destructor both come here, and
    // only the first one after a replacement does anything.
    if (!FHandlerVervangen)
        return;
    FHandlerVervangen = false;
    // The list is touched only while the browser form is still known.
    if (FBrowser && FBrowserLijst)
        FBrowserLijst->AfterOpen = OrigineleAfterOpen;
    FBrowserLijst = nullptr;
    OrigineleAfterOpen = nullptr;
}

// Finds the periods in three steps: the work date gives the school year, the year's code gives the
// code of a period model, and that model of the institution gives the periods. The chosen period
// is cleared first, as it belongs to the old list.
void TToetsResultatenPerLeergebiedForm::VerversPeriodes()
{
    FPeriode->SetLookupID(-1);
    // The institution the browser is on now.
    if (FBrowser && FInstellingBron && FInstellingBron->DataSet() && FInstellingBron->DataSet()->Active())
        FISID = FInstellingBron->DataSet()->FieldByName(S("IS_ID"))->AsLargeInt();
    if (!FSchooljaren->Active())
        FSchooljaren->Open();
    const qint64 jaar = Dbchecks::GetSchooljaarIDFrom(FSchooljaren, Adminprefs::WerkDatum().date());
    const QString code = FSchooljaren->Lookup(S("SJ_ID"), jaar, S("SJ_CODE")).toString().trimmed();
    FModellen->RefreshParam(S("IS_ID"), FISID);
    // Without a school year for the work date no model is looked for. That case and a missing
    // model end the same way: the period list is closed, so the lookup is disabled, and the user
    // gets a message.
    if (jaar > 0 && FModellen->Locate(S("MP_CODE"), Toetsregels::PeriodeModelCode(code))) {
        FPeriodes->RefreshParam(S("MP_ID"), FModellen->FieldByName(S("MP_ID"))->AsLargeInt());
    } else {
        FPeriodes->Close();
        Qumodlg::MessageDlg(Toetsregels::PeriodeModelOntbreektRapport(), mtError, {mbOK}, 0);
    }
    FPeriode->setEnabled(FPeriodes->Active());
    Selectiegewijzigd();
}

// Closes the results of the earlier choice, so that the grid never shows one class's rows under
// the name of another. Only the class is required for the button; a period is not checked here.
void TToetsResultatenPerLeergebiedForm::Selectiegewijzigd()
{
    FResultaten->Close();
    FGrid->setVisible(false);
    FToon->setEnabled(FKlas->GetLookupID() > 0);
}

void TToetsResultatenPerLeergebiedForm::ToonResultaten()
{
    // The first time a new job number is fetched. Later runs keep that number: the old rows are
    // cleaned up before the job fills it again, so that results of two runs do not mix.
    if (FJobID <= 0)
        FJobID = GetJobID();
    else {
        CleanJob(JobResultatenPerLeergebied, FJobID);
        AdoptJob(JobResultatenPerLeergebied, FJobID);
    }
    ExecuteJob(JobResultatenPerLeergebied, FJobID, CreateJobData({FKlas->GetLookupID(), FPeriode->GetLookupID()}));
    // Opening triggers ResultatenGeopend, which sizes the grid, so the grid has its rows and
    // columns before it is shown. With no rows it stays hidden.
    FResultaten->Close();
    FResultaten->ParamByName(S("JobID"))->SetValue(FJobID);
    FResultaten->Open();
    FGrid->setVisible(!FResultaten->IsEmpty());
}

void TToetsResultatenPerLeergebiedForm::ResultatenGeopend()
{
    QStringList kop;
    // The record of type 1 holds the headings, and these decide how many columns there are.
    // Without that record the list stays empty and only the name column is left.
    if (FResultaten->Locate(S("PL_TYPE"), 1))
        for (int i = 1; i <= cKolommen; ++i)
            kop << FResultaten->FieldByName(Kolom(i))->AsString();
    FResultaten->First();
    FGrid->SetColCount(KolomAantal(kop));
    // The heading record is counted as well, so a heading, 20 pupils and two totals give 23 rows.
    FGrid->SetRowCount(FResultaten->RecordCount());
    FGrid->SetColWidths(0, 150);
    FGrid->InvalidateGrid();
}

QString TToetsResultatenPerLeergebiedForm::CelTekst(int col, int row) const
{
    if (!FResultaten->Active())
        return QString();
    // The row number is matched with PL_VOLGORDE, not with the position in the dataset, so the
    // order numbers must run from 0. Cell (3, 5) shows PL_KOLOM03 of the record with order number
    // 5; column 0 shows the calculated name.
    const QVariant waarde = FResultaten->Lookup(S("PL_VOLGORDE"), row, col == 0 ? S("LeerlingNaam") : Kolom(col));
    return waarde.toString();
}

bool TToetsResultatenPerLeergebiedForm::CelVet(int col, int row) const
{
    // Bold are the whole heading row and the first cell of the last two rows. With 23 rows those
    // are rows 21 and 22.
    return row == 0 || (col == 0 && row >= FGrid->RowCount() - 2);
}

// Cleans up the job, forgets its number so that it is not cleaned twice, and gives the browser its
// handler back. The result is always cqDiscard, as this screen has only read-only datasets and
// nothing to save.
TCloseQueryResult TToetsResultatenPerLeergebiedForm::CloseQuery()
{
    if (FJobID > 0) {
        Qumodlg::RunAction([this] { CleanJob(JobResultatenPerLeergebied, FJobID); });
        FJobID = -1;
    }
    HerstelBrowser();
    return TCloseQueryResult::cqDiscard;
}

void TToetsResultatenPerLeergebiedForm::DoOnGetPrintParams(QStringList& params)
{
    // JobID lets the report read the rows the last run made; before the first run there is no job
    // number to pass on.
    params << S("PE_ID=") + QString::number(FPeriode->GetLookupID()) << S("KL_ID=") + QString::number(FKlas->GetLookupID())
           << S("JobID=") + QString::number(FJobID);
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TToetsResultatenPerLeergebiedForm::GetReportFileName(const QString& reportName)
{
    Q_UNUSED(reportName);
    return ShippedLayout(S("ToetsResultaatPerLeergebied.arf"));
}
