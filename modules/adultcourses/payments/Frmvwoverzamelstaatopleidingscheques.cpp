/*
 * Collects the training vouchers received by one school in a period, shows them in an overview
 * with details and totals, and marks the ticked ones as processed. One button drives two stages:
 * the first click fixes the input, prepares a server job and opens the lists, and the second sends
 * the ticked ids to the server and rebuilds everything from the same input. FVoorbereid says which
 * stage applies, and UpdateKnoppen derives the state of the controls from it. FSelectie holds the
 * ticked voucher ids and is shared by the grid, the calculated fields and the marking. Clearing
 * the form drops the job and returns it to the first stage.
 */
#include "Frmvwoverzamelstaatopleidingscheques.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Vwoinstellingkeuze.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Currency.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr auto cOverzichtProvider = "DSPVWOOntvangenOpleidingCheques";
constexpr auto cDetailsProvider = "DSPVWOOpleidingsChequesVerzameling";
constexpr auto cTotalenProvider = "DSPVWOOpleidingsChequesTotaal";
constexpr auto cMethodeType = "BETW";
// The code branches on these two methods only, so a method added to this filter also needs a case
// in CalcOverzicht and a decision about the totals page in UpdateKnoppen.
constexpr auto cMethodeFilter = "(P_CODE='OPLCHK_E' or P_CODE='OPLCHK')";
constexpr auto cPapier = "OPLCHK";
constexpr auto cElektronisch = "OPLCHK_E";
constexpr int cJobVerwerkt = 385;
constexpr auto cVoorbereiden = "&Voorbereiden";
constexpr auto cUitvoeren = "&Uitvoeren";
constexpr auto cRapportenMap = ":/adultcourses/payments/reports";

using Buddylabel::Label;

QString DatumTijdTekst(const QDate& date) { return Sysutils::DateTimeToStr(Sysutils::QDateToDateTime(date)); }

} // namespace

// Builds the datasets first and the controls after them, because the grids need their data
// sources. The signals are connected once the widgets their handlers touch exist, and the starting
// values are set last, so that those handlers already see them.
TVWOVerzamelstaatOpleidingschequesForm::TVWOVerzamelstaatOpleidingschequesForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("VWO Hulpschermen: Verzamelstaat opleidingscheques"));
    SetTabCaption(S("Verzamelstaat opleidingscheques"));
    SetGroup(S("VWO Structuur"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingCursistHulpschermenForm"));

    FOverzicht = CreateClientDataSet(S(cOverzichtProvider), S("CDSOverzicht"));
    FOverzicht->SetReadOnly(true);
    FOverzicht->SetIDField(S("VWB_ID"));
    // These three fields do not come from the provider; CalcOverzicht fills them for each row.
    FOverzicht->AddCalcField(S("VWB_VERWERKT"), TFieldType::ftBoolean);
    FOverzicht->AddCalcField(S("VWB_SELECTED"), TFieldType::ftBoolean);
    FOverzicht->AddCalcField(S("VWB_BEDRAGCHEQUE"), TFieldType::ftInteger);
    FOverzicht->OnCalcFields = [this](TDataSet& ds) { CalcOverzicht(ds); };
    FOverzicht->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"LL_NAAM", "Naam"},
                             {"LL_VOORNAAM", "Voornaam"},
                             {"LL_GEBOORTEDATUM", "Geboortedatum"},
                             {"IU_STAMBOEKNUMMER", "Stamboeknummer"},
                             {"VWB_AANTAL", "Aantal"},
                             {"VWB_BEDRAG", "Bedrag"},
                             {"VWB_NUMMER", "Nummer"},
                             {"VWB_ONTVANGENOP", "Ontvangen op"},
                             {"VOO_CODE", "Code opleidingsvariant"},
                             {"VOO_OMSCHRIJVING", "Opleidingsvariant"},
                             {"VWB_VERWERKT", "Verwerkt"},
                             {"VWB_BEDRAGCHEQUE", "Bedrag Cheque"}});
        // Hidden does not mean unused: OPLCHKVERWERKT feeds the processed tick, VWB_ID identifies
        // the row for the selection, and the two totals are read for the labels below.
        ds.HideFields({"LL_NAAMSORT", "LL_VOORNAAMSORT", "LL_ID", "IU_ID", "OPLCHKVERWERKT", "VWB_ID", "TOTALAMOUNT",
                       "TOTALNUMBER", "VWB_SELECTED"});
        ds.FieldByName(S("VWB_BEDRAG"))->SetDisplayFormat(S("#,##0.00"));
        // The face value of an electronic voucher is its amount.
        ds.FieldByName(S("VWB_BEDRAGCHEQUE"))->SetVisible(MethodeCode() != S(cElektronisch));
        // The totals come along as columns of the rows themselves, so an empty list has no row to
        // read them from and gets fixed zero texts instead.
        const bool leeg = ds.IsEmpty();
        FTotaalBedrag->setText(S("Totaal bedrag: ")
                               + (leeg ? S("0,00") : Sysutils::FormatFloat(S("#,##0.00"),
                                                                            ds.FieldByName(S("TOTALAMOUNT"))->AsFloat())));
        FTotaalAantal->setText(S("Totaal aantal: ")
                               + (leeg ? S("0") : QString::number(ds.FieldByName(S("TOTALNUMBER"))->AsInteger())));
    };
    FDSOverzicht = CreateDataSource(FOverzicht);
    SetMainDataSource(FDSOverzicht);
    SetStatusFields({S("LL_NAAM"), S("LL_VOORNAAM")});
    Screenrights::NoRecordChanges(*this);

    FDetails = CreateClientDataSet(S(cDetailsProvider), S("CDSDetails"));
    FDetails->SetReadOnly(true);
    FDetails->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_LONGTEXT1", "Naam"},
                             {"J_LONGTEXT2", "Voornaam"},
                             {"J_SHORTTEXT1", "Code EDENRED"},
                             {"J_TEXT1", "Nummer"},
                             {"OPLEIDINGCHEQUETYPE", "Type"},
                             {"J_INTEGER3", "Aantal"},
                             {"J_CURRENCY1", "Zichtwaarde"}});
        ds.HideFields({"J_ID", "IU_ID", "LL_ID"});
    };
    FTotalen = CreateClientDataSet(S(cTotalenProvider), S("CDSTotalen"));
    FTotalen->SetReadOnly(true);
    FTotalen->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_CURRENCY1", "Zichtwaarde"}, {"J_INTEGER1", "Aantal"}, {"J_CURRENCY2", "Totale waarde"}});
        ds.HideFields({"J_ID"});
        for (const char* veld : {"J_CURRENCY1", "J_CURRENCY2"})
            ds.FieldByName(S(veld))->SetDisplayFormat(S("#,##0.00"));
    };
    // The form takes over ownership through the unique_ptr; FBetw is only a pointer to the adopted
    // dataset.
    FBetw = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cMethodeType)));
    // Also decides the order of the items in the method box, which InitDataModule fills by walking
    // this dataset.
    FBetw->SetIndexFieldNames(S("P_CODE"));

    AddReportDef(S("Verzamelstaat opleidingscheques"), S("ocverzamelstaat.arf"), true);
    AddReportDef(S("Totalen volgens model"), S("ocafgifte.arf"));
    AddReportDef(S("Overzicht"), S("VWOOntvangenOplCheque.arf"));

    // --- controls
    auto* boven = new QGridLayout();
    // The callback can run while the form is still being built; UpdateKnoppen returns at once as
    // long as FLeegmaken does not exist.
    FInstelling = Vwoinstellingkeuze::Keuze(this, S("SC_ID"), [this] { UpdateKnoppen(); });
    boven->addWidget(Label(S("&Instelling"), FInstelling), 0, 0);
    boven->addWidget(FInstelling, 0, 1, 1, 3);
    FPeriode = Named<QComboBox>(S("CBPeriode"), this);
    // The order of these texts must stay equal to the pi... constants, because SetPeriode and the
    // change handlers work with the index and not with the text.
    FPeriode->addItems({S("Schooljaar"), S("1ste semester"), S("2de semester"), S("Huidig"), S("Periode"),
                        S("Volgend schooljaar")});
    boven->addWidget(Label(S("&Periode"), FPeriode), 1, 0);
    boven->addWidget(FPeriode, 1, 1);
    FVan = Basescreens::DateBox(this, S("DEVan"));
    FTot = Basescreens::DateBox(this, S("DETot"));
    auto* vanLabel = Label(S("&Van"), FVan);
    auto* totLabel = Label(S("&Tot"), FTot);
    boven->addWidget(vanLabel, 2, 0);
    boven->addWidget(FVan, 2, 1);
    boven->addWidget(totLabel, 2, 2);
    boven->addWidget(FTot, 2, 3);
    FBetaalwijze = Named<QComboBox>(S("CBBetaalwijze"), this);
    boven->addWidget(Label(S("Betalings&wijze"), FBetaalwijze), 3, 0);
    boven->addWidget(FBetaalwijze, 3, 1);
    FAlleenNietVerwerkt =
        Named<QCheckBox>(S("CBAlleenNietVerwerkt"), S("Toon &alleen niet verwerkte opleidingscheques"), this);
    FAlleenNietVerwerkt->setChecked(true);
    boven->addWidget(FAlleenNietVerwerkt, 4, 1, 1, 3);
    FVoorbereiden = Named<QPushButton>(S("BVoorbereiden"), S(cVoorbereiden), this);
    FLeegmaken = Named<QPushButton>(S("BLeegmaken"), S("&Leegmaken"), this);
    boven->addWidget(FVoorbereiden, 0, 4);
    boven->addWidget(FLeegmaken, 1, 4);
    boven->setColumnStretch(5, 1);

    FPaginas = Named<QTabWidget>(S("PCVerzamelstaat"), this);
    auto* overzicht = new QWidget(FPaginas);
    auto* overzichtLayout = new QVBoxLayout(overzicht);
    FGridOverzicht = Named<TQumoDBgrid>(S("GROverzicht"), overzicht);
    FGridOverzicht->SetDataSource(FDSOverzicht);
    // The grid gets the address of FSelectie, so a tick by the user and a change by Selecteer end
    // up in the same list, keyed on VWB_ID.
    FGridOverzicht->SetCheckList(&FSelectie, S("VWB_ID"));
    FGridOverzicht->SetCheckBoxColumn(S("VWB_VERWERKT"));
    auto* selectie = new QHBoxLayout();
    FAlles = Named<QPushButton>(S("BAlles"), S("Selecteer alles"), overzicht);
    FNiets = Named<QPushButton>(S("BNiets"), S("Selecteer niets"), overzicht);
    FTotaalBedrag = Named<QLabel>(S("LTotaalBedrag"), S("Totaal bedrag: "), overzicht);
    FTotaalAantal = Named<QLabel>(S("LTotaalAantal"), S("Totaal aantal: "), overzicht);
    selectie->addWidget(FAlles);
    selectie->addWidget(FNiets);
    selectie->addStretch();
    selectie->addWidget(FTotaalBedrag);
    selectie->addWidget(FTotaalAantal);
    overzichtLayout->addWidget(FGridOverzicht, 1);
    overzichtLayout->addLayout(selectie);
    auto* details = Named<TQumoDBgrid>(S("GRDetails"), FPaginas);
    details->SetDataSource(CreateDataSource(FDetails));
    details->SetReadOnly(true);
    auto* totalen = Named<TQumoDBgrid>(S("GRTotalen"), FPaginas);
    totalen->SetDataSource(CreateDataSource(FTotalen));
    totalen->SetReadOnly(true);
    // Kept so that UpdateKnoppen can look up the tab by its widget; the pages can then be
    // reordered without changing an index there.
    FTotalenPagina = totalen;
    FPaginas->addTab(overzicht, S("Overzicht"));
    FPaginas->addTab(details, S("Details"));
    FPaginas->addTab(totalen, S("Totalen"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boven);
    layout->addWidget(FPaginas, 1);

    // This button serves both stages; VoorbereidenClick picks the action from FVoorbereid.
    connect(FVoorbereiden, &QPushButton::clicked, this, Guarded([this] { VoorbereidenClick(); }));
    connect(FLeegmaken, &QPushButton::clicked, this, Guarded([this] { Leegmaken(); }));
    connect(FAlles, &QPushButton::clicked, this, Guarded([this] { Selecteer(true); }));
    connect(FNiets, &QPushButton::clicked, this, Guarded([this] { Selecteer(false); }));
    // The two date boxes are visible only for the free period; the other choices calculate their
    // own dates in SetPeriode.
    connect(FPeriode, &QComboBox::currentIndexChanged, this, [this, vanLabel, totLabel](int index) {
        const bool eigen = index == piPeriode;
        for (QWidget* w : std::initializer_list<QWidget*>{vanLabel, totLabel, FVan, FTot})
            w->setVisible(eigen);
        RunUserAction([this] { SetPeriode(); });
        UpdateKnoppen();
    });
    for (TQumoDBDateEdit* edit : {FVan, FTot})
        connect(edit, &QLineEdit::textChanged, this, [this] {
            // Without this test, a change in the date boxes would overwrite the dates calculated
            // for, say, a semester. The constructor itself also changes these boxes when it fills
            // them.
            if (FPeriode->currentIndex() == piPeriode) {
                FBeginDatum = FVan->Date();
                FEindDatum = FTot->Date();
            }
            UpdateKnoppen();
        });
    connect(FBetaalwijze, &QComboBox::currentIndexChanged, this, [this] {
        // An empty box has no current data; -1 then stands for no method, and both MethodeCode and
        // the check for the second stage accept only ids above zero.
        FBWID = FBetaalwijze->currentData().isValid() ? FBetaalwijze->currentData().toInt() : -1;
        UpdateKnoppen();
    });
    // The grid's ticks change the list the marking reads.
    connect(FGridOverzicht, &TQumoDBgrid::clicked, this, Guarded([this] { UpdateKnoppen(); }));

    // The boxes get a date even though they start hidden, because UpdateKnoppen requires both
    // dates to be valid for every choice of period.
    FVan->SetDate(Adminprefs::StartOfWerkJaar());
    FTot->SetDate(Adminprefs::EndOfWerkJaar());
    FPeriode->setCurrentIndex(piSchooljaar);
    // Qt emits no change signal when the index set is already the current one, so the hiding and
    // the call of SetPeriode are done here explicitly.
    for (QWidget* w : std::initializer_list<QWidget*>{vanLabel, totLabel, FVan, FTot})
        w->setVisible(false);
    SetPeriode();
    UpdateKnoppen();
}

// Fills the method box with the voucher methods, the code and description as text and the P_ID as
// item data, from which the change handler takes FBWID.
void TVWOVerzamelstaatOpleidingschequesForm::InitDataModule()
{
    FBetw->Open();
    FBetw->MaybeApplyFilter(S(cMethodeFilter));
    FBetaalwijze->clear();
    int standaard = -1;
    for (FBetw->First(); !FBetw->Eof(); FBetw->Next()) {
        FBetaalwijze->addItem(FBetw->FieldByName(S("P_CODE"))->AsString() + S(" - ")
                                  + FBetw->FieldByName(S("P_OMSCHRIJVING"))->AsString(),
                              FBetw->FieldByName(S("P_ID"))->AsInteger());
        if (FBetw->FieldByName(S("P_CODE"))->AsString() == S(cPapier))
            standaard = FBetaalwijze->count() - 1;
    }
    // Paper vouchers are preselected. Sorted on code, OPLCHK comes before OPLCHK_E, so with both
    // present the index is 0. Without OPLCHK the first method is taken, and with no methods at all
    // the box stays at -1.
    FBetaalwijze->setCurrentIndex(standaard >= 0 ? standaard : (FBetaalwijze->count() > 0 ? 0 : -1));
    UpdateKnoppen();
}

// Reads an id from the browser this form is attached to. The result is -1 whenever there is
// nothing to read: no master, no source with the field, a closed or empty dataset, or a null
// value. Callers test for values above zero.
int TVWOVerzamelstaatOpleidingschequesForm::MasterVeld(const char* veld) const
{
    TDataSource* bron = MasterBrowserSource() ? FindDataSourceWithField(MasterBrowserSource(), S(veld)) : nullptr;
    if (!bron || !bron->DataSet() || !bron->DataSet()->Active() || bron->DataSet()->IsEmpty())
        return -1;
    const TField* field = bron->DataSet()->FindField(S(veld));
    return field && !field->IsNull() ? field->AsInteger() : -1;
}

// Follows the school of the browser. The ids are only a first value, since Voorbereiden reads them
// again and lets the school chosen in the lookup take precedence.
void TVWOVerzamelstaatOpleidingschequesForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FInstelling, master);
    FISID = MasterVeld("IS_ID");
    FSCID = MasterVeld("SC_ID");
    UpdateKnoppen();
}

// Gives an empty text when no method is chosen or the methods are not open yet. That text equals
// neither voucher code, so the face value becomes 0 and the totals page stays visible.
QString TVWOVerzamelstaatOpleidingschequesForm::MethodeCode() const
{
    return FBWID > 0 && FBetw->Active() ? FBetw->CodeFromID(FBWID) : QString();
}

// Translates the chosen period into FBeginDatum and FEindDatum. With working year 2023 the first
// semester ends on 31 January 2024 and the second starts on 1 February 2024; the outer limits come
// from the start and end of the working year.
void TVWOVerzamelstaatOpleidingschequesForm::SetPeriode()
{
    const int jaar = Adminprefs::WerkJaar();
    const QDate start = Adminprefs::StartOfWerkJaar();
    const QDate eind = Adminprefs::EndOfWerkJaar();
    switch (FPeriode->currentIndex()) {
    case piSchooljaar:
        FBeginDatum = start;
        FEindDatum = eind;
        break;
    case pi1steSemester:
        FBeginDatum = start;
        FEindDatum = QDate(jaar + 1, 1, 31);
        break;
    case pi2deSemester:
        FBeginDatum = QDate(jaar + 1, 2, 1);
        FEindDatum = eind;
        break;
    // A period of one day: begin and end are both the working date.
    case piHuidig:
        FBeginDatum = Adminprefs::WerkDatum().date();
        FEindDatum = FBeginDatum;
        break;
    case piPeriode:
        FBeginDatum = FVan->Date();
        FEindDatum = FTot->Date();
        break;
    case piVolgendSchooljaar:
        FBeginDatum = start.addYears(1);
        FEindDatum = eind.addYears(1);
        break;
    // With no period chosen (index -1) the earlier dates stay as they are.
    default:
        break;
    }
    FSelBeginDatum = FBeginDatum;
    FSelEindDatum = FEindDatum;
}

// Takes a snapshot of the input for the job. VerwerkCheques prepares its new job from this same
// snapshot, so the lists before and after the marking cover the same school, period and filter.
void TVWOVerzamelstaatOpleidingschequesForm::PrepareJobdata()
{
    FJobData = {FISID, FSCID, FBeginDatum, FEindDatum, FAlleenNietVerwerkt->isChecked()};
}

bool TVWOVerzamelstaatOpleidingschequesForm::EnableControls() const
{
    return !FVoorbereid;
}

// Brings all controls in line with the current state. It changes no data and can be called as
// often as needed; call it after each change to FVoorbereid, FSelectie, the chosen method or the
// open datasets.
void TVWOVerzamelstaatOpleidingschequesForm::UpdateKnoppen()
{
    // FLeegmaken is the last of the top controls to be created, so while it is null the controls
    // used below are not all there yet.
    if (!FLeegmaken)
        return;
    const bool vrij = !FVoorbereid;
    // The input is locked while a job is prepared; otherwise the screen could show another period
    // or method than the one the lists were fetched with.
    for (QWidget* w : std::initializer_list<QWidget*>{FInstelling, FPeriode, FVan, FTot, FBetaalwijze,
                                                      FAlleenNietVerwerkt})
        w->setEnabled(vrij);
    if (vrij) {
        FVoorbereiden->setText(S(cVoorbereiden));
        FVoorbereiden->setToolTip(QString());
        FVoorbereiden->setEnabled(FInstelling->GetLookupID() > 0 && FVan->Date().isValid() && FTot->Date().isValid());
    } else {
        FVoorbereiden->setText(S(cUitvoeren));
        FVoorbereiden->setToolTip(S("Zet selectie op verwerkt"));
        // The second stage needs an open overview, at least one tick, a known school and method,
        // and a period that does not end before it begins. A period of a single day passes.
        FVoorbereiden->setEnabled(FOverzicht->Active() && FSelectie.Count() > 0 && FSCID > 0 && FBWID > 0
                                  && FBeginDatum.isValid() && FBeginDatum <= FEindDatum);
    }
    FLeegmaken->setEnabled(FDetails->Active());
    const bool rijen = FOverzicht->Active() && !FOverzicht->IsEmpty();
    FAlles->setEnabled(rijen);
    FNiets->setEnabled(rijen);
    // No face values for electronic vouchers: no totals page.
    FPaginas->setTabVisible(FPaginas->indexOf(FTotalenPagina), MethodeCode() != S(cElektronisch));
}

// Runs per row. The results depend on FSelectie and on the chosen method as well as on the row, so
// a change of the selection becomes visible only when the fields are calculated again.
void TVWOVerzamelstaatOpleidingschequesForm::CalcOverzicht(TDataSet& ds)
{
    ds.FieldByName(S("VWB_VERWERKT"))->SetAsBoolean(ds.FieldByName(S("OPLCHKVERWERKT"))->AsInteger() != 0);
    ds.FieldByName(S("VWB_SELECTED"))->SetAsBoolean(FSelectie.Contains(ds.FieldByName(S("VWB_ID"))->AsInteger()));
    const double bedrag = ds.FieldByName(S("VWB_BEDRAG"))->AsFloat();
    const int aantal = ds.FieldByName(S("VWB_AANTAL"))->AsInteger();
    const QString code = MethodeCode();
    int zichtwaarde = 0;
    // An electronic row of 150.00 gives 150. A paper row of 250.00 for 10 vouchers gives 25, and
    // 100.00 for 3 gives 33, since the value is rounded to whole units. A count of zero is kept
    // out of the division and leaves 0.
    if (code == S(cElektronisch))
        zichtwaarde = int(std::llround(bedrag));
    else if (code == S(cPapier) && aantal > 0)
        zichtwaarde = int(std::llround(bedrag / aantal));
    ds.FieldByName(S("VWB_BEDRAGCHEQUE"))->SetAsInteger(zichtwaarde);
}

void TVWOVerzamelstaatOpleidingschequesForm::VoorbereidenClick()
{
    // A disabled button sends no clicks, but this method can also be called directly; the enabled
    // state then still acts as the precondition.
    if (!FVoorbereiden->isEnabled())
        return;
    if (FVoorbereid)
        VerwerkCheques();
    else
        Voorbereiden();
}

// Shows the rows of the current job. FJob must have been prepared first, because its JobID is the
// only parameter, and each dataset is closed before its parameter changes so that opening it
// fetches anew.
void TVWOVerzamelstaatOpleidingschequesForm::OpenJobLijsten()
{
    FDetails->Close();
    FDetails->ParamByName(S("JobID"))->SetValue(FJob.JobID());
    FDetails->Open();
    FTotalen->Close();
    FTotalen->ParamByName(S("JobID"))->SetValue(FJob.JobID());
    FTotalen->Open();
}

void TVWOVerzamelstaatOpleidingschequesForm::OpenOverzicht()
{
    FOverzicht->Close();
    FOverzicht->ParamByName(S("SC_ID"))->SetValue(FSCID);
    FOverzicht->ParamByName(S("P_ID"))->SetValue(FBWID);
    FOverzicht->ParamByName(S("BeginDatum"))->SetValue(QDateTime(FBeginDatum, QTime(0, 0)));
    // The end runs to the last millisecond of the day, so vouchers received during the final day
    // are included.
    FOverzicht->ParamByName(S("EindDatum"))->SetValue(QDateTime(FEindDatum, QTime(23, 59, 59, 999)));
    FOverzicht->ParamByName(S("Verwerkt1"))->SetValue(0);
    // The checkbox is locked while a job is prepared, so the reopening after the marking uses the
    // same choice as the first fetch.
    FOverzicht->ParamByName(S("Verwerkt2"))->SetValue(FAlleenNietVerwerkt->isChecked() ? 0 : 4);
    FOverzicht->Open();
}

// The first stage: fixes the school and the period, prepares the job and opens the three lists.
void TVWOVerzamelstaatOpleidingschequesForm::Voorbereiden()
{
    Qumostatus::TCursorGuard wacht;
    FISID = MasterVeld("IS_ID");
    FSCID = MasterVeld("SC_ID");
    // A school chosen in the lookup wins over the one of the browser.
    if (FInstelling->GetLookupID() > 0)
        FSCID = int(FInstelling->GetLookupID());
    // Set before the work starts, so that the input is already locked while the data are being
    // fetched.
    FVoorbereid = true;
    UpdateKnoppen();
    try {
        // The period is calculated again at the click, so the choice for the current day follows
        // the working date of this moment.
        SetPeriode();
        PrepareJobdata();
        FJob.Prepare(FJobData);
        OpenJobLijsten();
        // Has to come before the overview opens, because CalcOverzicht reads the selection for
        // each row; old ticks would otherwise show up on the new rows.
        FSelectie.Clear();
        OpenOverzicht();
    } catch (...) {
        // A failed preparation returns to the first stage and unlocks the input, so the user can
        // try again; the error itself is passed on.
        FVoorbereid = false;
        UpdateKnoppen();
        throw;
    }
    UpdateKnoppen();
}

// The second stage: marks the ticked vouchers on the server and then fetches the lists anew.
// FVoorbereid stays true, so the user can go on ticking until the form is cleared.
void TVWOVerzamelstaatOpleidingschequesForm::VerwerkCheques()
{
    TIDList ids;
    // The ids are gathered by walking the overview, so they are sent in list order and an id in
    // the selection without a row in the list is left out.
    for (FOverzicht->First(); !FOverzicht->Eof(); FOverzicht->Next()) {
        const int id = FOverzicht->FieldByName(S("VWB_ID"))->AsInteger();
        if (FSelectie.Contains(id))
            ids.Add(id);
    }
    // The loop leaves the cursor past the last row.
    FOverzicht->First();
    Qumostatus::TCursorGuard wacht;
    // If this raises, nothing below runs: the ticks and the open lists stay as they were.
    ExecuteJob(cJobVerwerkt, -1, CreateJobData({ids.GetAsString()}));
    Qumodlg::ShowMessage(S("geselecteerde records werden verwerkt"));
    // Vouchers just processed must not stay ticked, or the next click would send them again.
    FSelectie.Clear();
    OpenOverzicht();
    // The lists show rows of the old job, so they are closed before that job is removed. The new
    // job then supplies the JobID with which they are reopened.
    FDetails->Close();
    FTotalen->Close();
    CleanThisJob();
    FJob.Prepare(FJobData);
    OpenJobLijsten();
    UpdateKnoppen();
}

void TVWOVerzamelstaatOpleidingschequesForm::CleanThisJob()
{
    FJob.Clean();
}

// Back to the first stage. The lists are closed before their job is cleaned, and resetting
// FVoorbereid is what unlocks the input again.
void TVWOVerzamelstaatOpleidingschequesForm::Leegmaken()
{
    if (!FLeegmaken->isEnabled())
        return;
    FDetails->Close();
    FTotalen->Close();
    FOverzicht->Close();
    FSelectie.Clear();
    CleanThisJob();
    FVoorbereid = false;
    UpdateKnoppen();
}

// Ticks or unticks all rows of the overview and puts the cursor back on the row the user was on.
void TVWOVerzamelstaatOpleidingschequesForm::Selecteer(bool selected)
{
    if (!FOverzicht->Active())
        return;
    const int huidig = FOverzicht->IsEmpty() ? -1 : FOverzicht->FieldByName(S("VWB_ID"))->AsInteger();
    for (FOverzicht->First(); !FOverzicht->Eof(); FOverzicht->Next()) {
        const int id = FOverzicht->FieldByName(S("VWB_ID"))->AsInteger();
        // Remove returns a negative value once the id is gone. Removing until then, also when
        // ticking, leaves each id in the list exactly once: an id that was already ticked is taken
        // out and added again.
        while (FSelectie.Remove(id) >= 0) {
        }
        if (selected)
            FSelectie.Add(id);
    }
    if (huidig > 0)
        FOverzicht->Locate(S("VWB_ID"), huidig);
    // VWB_SELECTED is calculated from FSelectie, and the dataset does not notice changes to that
    // list by itself.
    FOverzicht->Refresh();
    FGridOverzicht->viewport()->update();
    UpdateKnoppen();
}

// Printing depends on the details of the job and not on the overview: with the details closed or
// empty it stops with a message before the base class gets its turn.
bool TVWOVerzamelstaatOpleidingschequesForm::DoBeforePrint(const QString& reportName)
{
    if (!FDetails->Active() || FDetails->IsEmpty())
        Qumoutils::RaiseClientError(S("Er zijn geen gegevens om af te drukken."));
    return TQumoDBForm::DoBeforePrint(reportName);
}

// Both lists belong to the job whose JobID is also passed as a print parameter.
QList<TDataSet*> TVWOVerzamelstaatOpleidingschequesForm::ExtraReportDataSets() const
{
    return {FDetails, FTotalen};
}

// Passes the input to the report as name=value texts. As the input is locked after preparing,
// these values match the lists on the screen. The names are part of the agreement with the report
// files and cannot be changed here alone.
void TVWOVerzamelstaatOpleidingschequesForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("IS_ID=%1").arg(FISID) << S("SC_ID=%1").arg(FSCID)
           << S("Begindatum=") + DatumTijdTekst(FBeginDatum) << S("Einddatum=") + DatumTijdTekst(FEindDatum)
           << S("JobID=%1").arg(FJob.JobID()) << S("Betaalwijze=%1").arg(FBWID);
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TVWOVerzamelstaatOpleidingschequesForm::GetReportFileName(const QString& reportName)
{
    const QString file = TQumoDBForm::GetReportFileName(reportName);
    // The printing is initialised before the manager is requested. Without a manager the file name
    // of the base class is used; with one, it can fall back on the reports built into the program
    // as Qt resources.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(file, S(cRapportenMap)) : file;
}
