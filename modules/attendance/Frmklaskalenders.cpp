/*
 * Ties calendars to school classes on a screen with two grids, classes and calendars, for a chosen
 * school year and the institution of the master browser. Control runs as a chain: a new master
 * sets the institution and reopens the school years, their opening picks a year, and the change of
 * year reopens the calendars and then the classes. Opening the calendars also refills a local
 * copy, from which the class grid reads its calendar codes. FSJ holds the chosen year as a number,
 * -1 for none, and feeds the note, the work date and the report.
 */
#include "Frmklaskalenders.h"

#include "Adminprefs.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace {

constexpr auto cKlassenProvider = "DSPKlasKalender";
constexpr auto cKalendersProvider = "DSPSelectKalender";
constexpr auto cSchooljarenProvider = "DSPSelectSJ";
// A school year shows this many days before it starts.
constexpr int cDagenVooraf = 12;

} // namespace

// The base form is told which class field points at which calendar key: KL_KALENDER_FK holds an
// AK_ID.
TKlasKalendersForm::TKlasKalendersForm(QWidget* parent)
    : TKlasToekennenForm(parent, {cKlassenProvider, "CDSKlassen", cKalendersProvider, "CDSKalenders", "KL_KALENDER_FK",
                                  "AK_ID", "GKalenders"}),
      FKalenderKopie(std::make_unique<TDataSet>())
{
    // These are second names for the base form's own datasets, so the events and fields set below
    // act on the data the base works with.
    CDSKlassen = FKlassen;
    CDSKalenders = FKeuzes;
    SetCaption(S("LL Afwezigheden kalender toewijzen aan klassen"));
    SetGroup(S("Afwezigheden"));
    SetTabCaption(S("Kalender aan klas toekennen"));
    SetDefaultBrowserForm(S("TAfwBrowseInstellingenForm"));
    AddReportDef(S("Overzicht toegekende kalenders"), S("kalperkl.arf"), true);
    SetFieldsToParams({S("KL_ID")});

    CDSSchooljaren = CreateClientDataSet(S(cSchooljarenProvider), S("CDSSchooljaren"));
    // The limit is DateShowSchooljaar, the server date plus cDagenVooraf. On 20 August, 12 days on
    // gives 1 September, so a year valid from that day is first listed then; on 19 August it is
    // still left out. Without a valid limit no year is filtered away.
    CDSSchooljaren->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        accept = !DateShowSchooljaar.isValid()
            || dataSet.FieldByName(S("SJ_GELDIGVAN"))->AsDate() <= DateShowSchooljaar;
    };
    CDSSchooljaren->AfterOpen = [this](TDataSet&) { SchooljarenOpened(); };

    CDSKalenders->Sort(S("AK_CODE"));
    CDSKalenders->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AK_CODE", "Code"}, {"AK_OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"AK_ID", "AK_SCHOOLJAAR_FK"});
        KalendersOpened();
    };
    CDSKalenders->AfterClose = [this](TDataSet&) { UpdateButtons(); };

    // The column looks KL_KALENDER_FK up in the copy, not in CDSKalenders, so the codes stay at
    // hand while CDSKalenders is closed. The key itself is hidden in the grid.
    CDSKlassen->AddLookupField(S("KL_KALENDER"), TFieldType::ftString, 50, S("KL_KALENDER_FK"), FKalenderKopie.get(),
                               S("AK_ID"), S("AK_CODE"));
    CDSKlassen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"KL_CODE", "Klas"},
                                  {"KL_OMSCHRIJVING", "Omschrijving"},
                                  {"KL_KALENDER_FK", "Kalender"},
                                  {"KL_KALENDER", "Kalender"},
                                  {"KL_VERANDERDDOOR", "Veranderd door"},
                                  {"KL_VERANDERDOP", "Veranderd op"}});
        dataSet.HideFields({"KL_ID", "KL_KALENDER_FK", "KL_VERANDERDDOOR", "KL_VERANDERDOP"});
        UpdateButtons();
    };
    CDSKlassen->AfterClose = [this](TDataSet&) { UpdateButtons(); };
    AddFormLink(S("Kalender Details"), S("Kalender Details"), S("TKalenderDetailsForm"), true);
    // The details screen follows the current row of the calendar grid. The link must have been
    // added under this same name first.
    FindFormLink(S("Kalender Details"))->MasterSource = FDSKeuzes;

    // The report: the year as its number, the screen's institution and date.
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        params << S("SJ_ID=") + QString::number(FSJ);
        if (CDSKlassen->FindParam(S("IS_ID")))
            params << S("IS_ID=") + CDSKlassen->ParamByName(S("IS_ID"))->Value().toString();
        if (CDSKlassen->FindParam(S("Werkdatum")))
            params << S("Werkdatum=") + CDSKlassen->ParamByName(S("Werkdatum"))->Value().toDate().toString(S("dd/MM/yyyy"));
    };

    // --- controls
    LESchooljaar = new TQumoCustomLookupEdit(this);
    LESchooljaar->setObjectName(S("LESchooljaar"));
    LESchooljaar->SetLookupDataSet(CDSSchooljaren, S("SJ_ID"), S("SJ_CODE"));
    LESchooljaar->OnChange = [this] { RunUserAction([this] { SchooljaarChange(); }); };
    LSchooljaar = new QLabel(this);
    LSchooljaar->setObjectName(S("LSchooljaar"));
    auto* schooljaar = new QLabel(S("&Schooljaar"), this);
    schooljaar->setBuddy(LESchooljaar);
    LNota = new QLabel(S("Koppelen van kalenders aan klassen kan pas vanaf 20/08/jjjj."), this);
    LNota->setObjectName(S("LNota"));

    TQumoDBgrid* GKlassen = FKlassenGrid;
    TQumoDBgrid* GKalenders = FKeuzesGrid;
    GKlassen->setSelectionMode(QAbstractItemView::ExtendedSelection);
    GKlassen->SetColumnOrder({S("KL_CODE"), S("KL_OMSCHRIJVING"), S("KL_KALENDER")});
    GKalenders->SetColumnOrder({S("AK_CODE"), S("AK_OMSCHRIJVING")});
    GKalenders->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    auto* klassen = new QLabel(S("&Klassen"), this);
    klassen->setBuddy(GKlassen);
    auto* kalenders = new QLabel(S("K&alenders"), this);
    kalenders->setBuddy(GKalenders);

    auto* top = new QHBoxLayout;
    top->addWidget(schooljaar);
    top->addWidget(LESchooljaar);
    top->addWidget(LSchooljaar, 1);
    top->addWidget(LNota);
    auto* grids = new QGridLayout;
    grids->addWidget(klassen, 0, 0);
    grids->addWidget(kalenders, 0, 1);
    grids->addWidget(GKlassen, 1, 0);
    grids->addWidget(GKalenders, 1, 1);
    grids->setColumnStretch(0, 3);
    grids->setColumnStretch(1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FAlleKlassen);
    buttons->addStretch(1);
    buttons->addWidget(FToekennen);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(grids, 1);
    layout->addLayout(buttons);
    UpdateButtons();
    resize(820, 520);
}

TKlasKalendersForm::~TKlasKalendersForm() = default;

void TKlasKalendersForm::InitDataModule()
{
    // Skipped when DoSetMasterBrowser has already opened the years, as a second opening would add
    // nothing. Without a master the years stay closed here.
    if (MasterBrowserSource() && !CDSSchooljaren->Active())
        CDSSchooljaren->Open();
}

void TKlasKalendersForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // The calendars and classes follow the master's institution.
    TDataSource* instelling = FindDataSourceWithField(master, S("IS_ID"));
    // Without an open dataset that has IS_ID, -1 stands for no institution.
    const QVariant isID = instelling && instelling->DataSet() && instelling->DataSet()->Active()
        ? instelling->DataSet()->FieldByName(S("IS_ID"))->Value()
        : QVariant(-1);
    CDSKalenders->ParamByName(S("IS_ID"))->SetValue(isID);
    CDSKlassen->ParamByName(S("IS_ID"))->SetValue(isID);
    ServerDatum = GetConnection()->GetServerDatum();
    // The limit and the filter must be in place before Open, because AfterOpen goes through the
    // filtered years at once to choose one.
    DateShowSchooljaar = ServerDatum.addDays(cDagenVooraf);
    CDSSchooljaren->Close();
    CDSSchooljaren->SetFiltered(true);
    CDSSchooljaren->Open();
}

void TKlasKalendersForm::SchooljarenOpened()
{
    // The work year when it is listed; otherwise the last year is current
    // and nothing is chosen.
    const QString werkjaar = QString::number(Adminprefs::WerkJaar());
    qint64 gevonden = -1;
    for (CDSSchooljaren->First(); !CDSSchooljaren->Eof(); CDSSchooljaren->Next())
        if (CDSSchooljaren->FieldByName(S("SJ_CODE"))->AsString().contains(werkjaar)) {
            gevonden = CDSSchooljaren->FieldByName(S("SJ_ID"))->AsInteger();
            break;
        }
    if (gevonden == -1) {
        CDSSchooljaren->Last();
        // The explicit call resets FSJ and the note even if the edit already held -1 and reports
        // no change.
        LESchooljaar->SetLookupID(-1);
        SchooljaarChange();
        return;
    }
    // With the same year still chosen, the institution may have changed, so the reload is called
    // directly. Otherwise setting the new ID leaves the reload to OnChange.
    if (LESchooljaar->GetLookupID() == gevonden)
        SchooljaarChange();
    else
        LESchooljaar->SetLookupID(gevonden);
}

void TKlasKalendersForm::SchooljaarChange()
{
    if (FOpening)
        return;
    // Blocks a nested call while the datasets reopen; the flag is restored on every way out, also
    // when an Open throws.
    const QScopedValueRollback<bool> guard(FOpening, true);
    const qint64 id = LESchooljaar->GetLookupID();
    LSchooljaar->setText(id == -1 ? QString()
                                  : CDSSchooljaren->Lookup(S("SJ_ID"), id, S("SJ_OMSCHRIJVING")).toString());
    bool ok = false;
    // The year comes from the text, not from the ID, and the text must be a bare number: "2024"
    // gives 2024, while "2024-2025" fails to convert and FSJ becomes -1.
    const int jaar = id == -1 ? -1 : LESchooljaar->Text().toInt(&ok);
    FSJ = ok ? jaar : -1;
    // The year of the note is that of the chosen school year.
    LNota->setText(S("Koppelen van kalenders aan klassen kan pas vanaf %1.")
                       .arg(FSJ == -1 ? S("20/08/jjjj") : QDate(FSJ, 8, 20).toString(S("dd/MM/yyyy"))));
    if (FSJ == -1)
        return;
    // For FSJ 2024 both queries run with 01/09/2024, while the note shows 20/08/2024.
    const QDate werkdatum(FSJ, 9, 1);
    CDSKalenders->Close();
    CDSKlassen->Close();
    // Ticks belong to the former class list and must not carry over to the new one.
    Aangevinkt().Clear();
    CDSKalenders->ParamByName(S("WerkDatum"))->SetValue(werkdatum);
    CDSKlassen->ParamByName(S("Werkdatum"))->SetValue(werkdatum);
    // Calendars go first: their AfterOpen fills the copy that the classes' look-up column needs.
    CDSKalenders->Open();
    CDSKlassen->Open();
}

void TKlasKalendersForm::KalendersOpened()
{
    // The local copy the classes' "Kalender" column reads.
    FKalenderKopie->Close();
    FKalenderKopie->LoadFromPacket(CDSKalenders->ToPacket());
    // During a change of year the classes are still closed here. When only the calendars are
    // reopened, the rows on show must be redrawn to pick up the new codes.
    if (CDSKlassen->Active())
        FKlassenGrid->Model().Invalidate();
    UpdateButtons();
}
