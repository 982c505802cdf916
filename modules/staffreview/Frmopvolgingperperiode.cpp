/*
 * Shows evaluation talks whose planned or actual date falls in a chosen period, with read-only
 * details of the selected talk and reports of both lists. The base form owns two client data sets
 * and a single data source that points at one of them; grid, detail pages and flag boxes are bound
 * to that source, so switching it moves the whole screen. The derived forms supply the choice of
 * date kind, the visible columns and the identity the queries filter on. A change of the selection
 * closes both lists, and a fetch or print opens one again, filling its parameters at that moment.
 */
#include "Frmopvolgingperperiode.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Evaluatieregels.h"
#include "Opvolgingvlaggen.h"
#include "Schermdelen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// These two texts are both the names under which the derived forms register their reports and the
// keys GetReportFileName compares with, so registration and comparison must keep using the same
// constants.
constexpr auto cGeplandRapport = "Overzicht geplande opvolgingen in periode";
constexpr auto cWerkelijkRapport = "Overzicht werkelijke opvolgingen in periode";
// Settings section from which the saved dates are moved into the screen's own section on restore.
constexpr auto cOudeSectie = "Dates";

QDateEdit* Datum(QWidget* parent, const char* naam)
{
    auto* edit = Named<QDateEdit>(S(naam), parent);
    edit->setDisplayFormat(S("dd/MM/yyyy"));
    edit->setCalendarPopup(true);
    return edit;
}

} // namespace

// The two names select the planned and the actual query. Both get the same handlers below, so both
// must accept the parameters BeginDatum and EindDatum plus whatever ZetParameters of the derived
// form sets.
TOpvolgingPerPeriodeBasisForm::TOpvolgingPerPeriodeBasisForm(QWidget* parent, const char* gepland,
                                                             const char* werkelijk)
    : TQumoDBForm(parent)
{
    SetGroup(S("Personeel"));
    FGepland = CreateClientDataSet(S(gepland), S("CDSGesprekken"));
    FWerkelijk = CreateClientDataSet(S(werkelijk), S("CDSGesprekkenWerkelijk"));
    for (TQumoClientDataSet* lijst : {FGepland, FWerkelijk}) {
        lijst->SetReadOnly(true);
        lijst->AddCalcField(S("PS_NaamVoornaam"), TFieldType::ftString, 50);
        lijst->OnCalcFields = [](TDataSet& dataSet) {
            // Surname, a space and first name, cut to 50 characters because the calculated field
            // above is declared with that size.
            dataSet.FieldByName(S("PS_NaamVoornaam"))
                ->SetAsString((dataSet.FieldByName(S("PS_NAAM"))->AsString() + u' '
                               + dataSet.FieldByName(S("PS_VOORNAAM"))->AsString())
                                  .left(50));
        };
        // Parameters are filled at each open, not when the selection changes, so a list always
        // matches the dates on screen at the time it is fetched. ZetParameters belongs to the
        // derived form; an error it raises comes before the dates are set and before any data is
        // fetched.
        lijst->BeforeOpen = [this](TDataSet& dataSet) {
            auto& lijst = static_cast<TQumoClientDataSet&>(dataSet);
            ZetParameters(lijst);
            lijst.ParamByName(S("BeginDatum"))->SetValue(FVan->date());
            lijst.ParamByName(S("EindDatum"))->SetValue(FTot->date());
        };
        // Labels and visibility are set again after each open. FKolommen is read here, so a call
        // of ZetKolommen takes effect at the next open and not on a list that is already showing.
        lijst->AfterOpen = [this](TDataSet& dataSet) {
            dataSet.SetDisplayLabels({{"EV_DATUMGEPLAND", "Gepland"},
                                      {"EV_DATUMWERKELIJK", "Werkelijk"},
                                      {"PS_NaamVoornaam", "Naam"},
                                      {"EV_EINDBEOORDELING", "Eindbeoordeling"},
                                      {"EV_TYPEGESPREK", "Type"},
                                      {"InstellingCode", "Instelling "},
                                      {"EV_FUNCTIE", "Functie"},
                                      {"EV_NAAMEVALUATOR1", "Evaluator 1"},
                                      {"EV_NAAMEVALUATOR2", "Evaluator 2"},
                                      {"EV_DATUMFUNCTIONERINGSGESPREK", "Datum 1e Funct."},
                                      {"EV_UITERSTEDATUMFUNCTIONERING", "Datum 2e Funct."}});
            // Fields that are not listed are hidden, not removed: EV_FLAGS and EV_OPMERKING, for
            // instance, are in neither column list but still feed the detail pages.
            for (int i = 0; i < dataSet.FieldCount(); ++i)
                dataSet.Fields(i)->SetVisible(FKolommen.contains(dataSet.Fields(i)->FieldName(), Qt::CaseInsensitive));
            ToonVlagCaptions();
        };
    }
    FVlagNamen = CreateClientDataSet(S("ParmDropDown"), S("CDSVlagNamen"));
    FVlagNamen->ParamByName(S("P_TYPE"))->SetValue(S("PEPFC"));
    FVlagNamen->SetReadOnly(true);
    // The source starts on the planned list. OphalenClick and GetReportFileName repoint it;
    // controls are bound to the source and never to a list directly.
    FBron = CreateDataSource(FGepland);
    SetMainDataSource(FBron);
    SetFieldsToParams({S("EV_ID"), S("IS_ID"), S("PS_ID")});
    AddFormLink(S("Alle gesprekken voor deze persoon"), S("Alle gesprekken voor deze persoon"),
                S("TPersoneelOpvolgingForm"), true);

    // --- the selection
    const Evaluatieregels::TPeriode maand = Evaluatieregels::NieuwePeriode(Adminprefs::WerkDatum().date());
    auto* selectie = new QWidget(this);
    auto* selectieLayout = new QHBoxLayout(selectie);
    FVan = Datum(selectie, "DEVan");
    FVan->setDate(maand.Begin);
    FTot = Datum(selectie, "DETot");
    FTot->setDate(maand.Eind);
    auto* vanLabel = new QLabel(S("Periode van"), selectie);
    vanLabel->setBuddy(FVan);
    auto* totLabel = new QLabel(S("&tot"), selectie);
    totLabel->setBuddy(FTot);
    selectieLayout->addWidget(vanLabel);
    selectieLayout->addWidget(FVan);
    selectieLayout->addWidget(totLabel);
    selectieLayout->addWidget(FTot);
    FKeuzePaneel = new QWidget(selectie);
    selectieLayout->addWidget(FKeuzePaneel);
    FOphalen = Named<QPushButton>(S("BOphalen"), S("Ophalen"), selectie);
    connect(FOphalen, &QPushButton::clicked, this, Guarded([this] { OphalenClick(); }));
    selectieLayout->addWidget(FOphalen);
    selectieLayout->addStretch(1);
    // Connected after the initial dates are set, so filling in the default period does not run the
    // handler.
    connect(FVan, &QDateEdit::dateChanged, this, [this] { RunUserAction([this] { SelectieGewijzigd(); }); });
    connect(FTot, &QDateEdit::dateChanged, this, [this] { RunUserAction([this] { SelectieGewijzigd(); }); });

    auto* grid = Schermdelen::Grid(this, "DBGGesprekken", FBron);
    grid->SetReadOnly(true);
    grid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });

    auto* paginas = Named<QTabWidget>(S("PCGesprek"), this);
    auto* gesprek = new QWidget(paginas);
    auto* gesprekLayout = new QFormLayout(gesprek);
    const std::pair<const char*, const char*> velden[] = {{"EV_DATUMGEPLAND", "&Geplande datum"},
                                                          {"EV_DATUMWERKELIJK", "Wer&kelijke datum"},
                                                          {"EV_PERIODEVAN", "Peri&ode van"},
                                                          {"EV_PERIODETOT", "Periode &tot"},
                                                          {"EV_DATUMWEIGERING", "Datum &weigering"},
                                                          {"EV_REDENUITSTEL", "Re&den uitstel"},
                                                          {"EV_TYPEGESPREK", "T&ype gesprek"},
                                                          {"EV_ONDERWERP", "Onderwerp"},
                                                          {"EV_NAAMEVALUATOR1", "Evaluator 1"},
                                                          {"EV_NAAMEVALUATOR2", "Evaluator 2"},
                                                          {"EV_FUNCTIE", "Functie"}};
    for (const auto& [veld, titel] : velden) {
        // The object name is the prefix plus the field name, so EV_FUNCTIE gives EDEV_FUNCTIE.
        // Changing a field in the table above therefore also renames its edit.
        auto* edit = Named<TQumoDBEdit>(S("ED") + S(veld), gesprek);
        edit->setReadOnly(true);
        edit->Bind(FBron, S(veld));
        gesprekLayout->addRow(S(titel), edit);
    }
    paginas->addTab(gesprek, S("Gesprek"));
    auto* resultaat = new QWidget(paginas);
    auto* resultaatLayout = new QFormLayout(resultaat);
    auto* eind = Named<TQumoDBEdit>(S("EDEindbeoordeling"), resultaat);
    eind->setReadOnly(true);
    eind->Bind(FBron, S("EV_EINDBEOORDELING"));
    resultaatLayout->addRow(S("E&indbeoordeling"), eind);
    auto* uitslag = Schermdelen::Codelijst(resultaat, "LUResultaat", "PERES", FBron, "EV_RESULTAAT_FKP");
    uitslag->setEnabled(false);
    resultaatLayout->addRow(S("&Resultaat"), uitslag);
    auto* opmerking = Named<TQumoDBMemo>(S("MOpmerking"), resultaat);
    opmerking->setReadOnly(true);
    opmerking->Bind(FBron, S("EV_OPMERKING"));
    resultaatLayout->addRow(S("O&pmerking"), opmerking);
    paginas->addTab(resultaat, S("Resultaat"));
    auto* vlaggen = new QWidget(paginas);
    auto* vlaggenLayout = new QGridLayout(vlaggen);
    // Bits run from 1 to 10. FVlaggen is filled in bit order, and ToonVlagCaptions hands that list
    // over as a whole, so the order of creation matters.
    for (int bit = 1; bit <= 10; ++bit) {
        auto* vlag = Named<TQumoDBCheckFlags>(S("CBVlag%1").arg(bit), vlaggen);
        // The shortcut key is the digit after the ampersand. For bit 10 it is put before the 0,
        // since "&10" would give the key 1, which bit 1 already has.
        vlag->setText(bit < 10 ? S("Vlag &%1").arg(bit) : S("Vlag 1&0"));
        vlag->setToolTip(S("Vlag parmtab type PEPFC"));
        vlag->Bind(FBron, S("EV_FLAGS"), bit);
        vlag->setEnabled(false);
        // Two columns of five rows: bit 1 lands in row 0, column 0, bit 6 in row 0, column 1 and
        // bit 10 in row 4, column 1. The button below takes row 5, the first free one, across both
        // columns.
        vlaggenLayout->addWidget(vlag, (bit - 1) % 5, (bit - 1) / 5);
        FVlaggen << vlag;
    }
    auto* benamingen =
        Named<QPushButton>(S("BVlagBenamingen"), S("Benamingen vrije optievlaggen ophalen"), vlaggen);
    connect(benamingen, &QPushButton::clicked, this, Guarded([this] { VlagBenamingenClick(); }));
    vlaggenLayout->addWidget(benamingen, 5, 0, 1, 2, Qt::AlignLeft);
    paginas->addTab(vlaggen, S("Vlaggen"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selectie);
    layout->addWidget(grid, 2);
    layout->addWidget(paginas, 1);
    resize(1000, 650);
}

// The list now on screen, which is the planned or the actual one depending on the last fetch or
// print. The cast holds because the source is only pointed at FGepland or FWerkelijk, both of this
// type.
TQumoClientDataSet* TOpvolgingPerPeriodeBasisForm::CDSGesprekken() const
{
    return static_cast<TQumoClientDataSet*>(FBron->DataSet());
}

void TOpvolgingPerPeriodeBasisForm::ZetKolommen(const QStringList& kolommen)
{
    FKolommen = kolommen;
}

// Closes both lists before opening the chosen one, so at most one is open and a list that was
// already open is fetched anew with the current parameters. The source is switched before the
// open, so the bound controls are already on the right list when the rows arrive.
void TOpvolgingPerPeriodeBasisForm::OphalenClick()
{
    FGepland->Close();
    FWerkelijk->Close();
    TQumoClientDataSet* lijst = Werkelijk() ? FWerkelijk : FGepland;
    FBron->SetDataSet(lijst);
    lijst->Open();
}

// Empties the screen instead of fetching again: rows of the old selection must not stand under new
// dates. The user gets data back through the fetch button or a print.
void TOpvolgingPerPeriodeBasisForm::SelectieGewijzigd()
{
    FGepland->Close();
    FWerkelijk->Close();
}

void TOpvolgingPerPeriodeBasisForm::ToonVlagCaptions()
{
    Opvolgingvlaggen::ToonCaptions(*FVlagNamen, FVlaggen);
}

// Closing first forces the names to be read again, so names changed in the meantime appear on the
// boxes without fetching the talks again.
void TOpvolgingPerPeriodeBasisForm::VlagBenamingenClick()
{
    FVlagNamen->Close();
    FVlagNamen->Open();
    ToonVlagCaptions();
}

void TOpvolgingPerPeriodeBasisForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // Stored as ISO text, for example 2024-03-01, independent of the display format; the restore
    // parses the same format.
    ini.WriteString(section, S("Van"), FVan->date().toString(Qt::ISODate));
    ini.WriteString(section, S("Tot"), FTot->date().toString(Qt::ISODate));
}

void TOpvolgingPerPeriodeBasisForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Must come before the two reads below, which look only in the screen's own section; otherwise
    // dates still in the old section would not be found.
    MoveOldSettings(ini, S(cOudeSectie), section, {S("Van"), S("Tot")});
    const QDate van = QDate::fromString(ini.ReadString(section, S("Van"), QString()), Qt::ISODate);
    const QDate tot = QDate::fromString(ini.ReadString(section, S("Tot"), QString()), Qt::ISODate);
    // A missing or unreadable value parses to an invalid date and leaves the default of the
    // constructor in place. The two dates are judged separately, so one can be restored without
    // the other. Setting a different date also runs SelectieGewijzigd, which closes the lists.
    if (van.isValid())
        FVan->setDate(van);
    if (tot.isValid())
        FTot->setDate(tot);
}

void TOpvolgingPerPeriodeBasisForm::DoOnGetPrintParams(QStringList& params)
{
    TDMQumo::SetParamLine(params, S("BeginDatum"), FVan->date().toString(S("dd/MM/yyyy")));
    TDMQumo::SetParamLine(params, S("EindDatum"), FTot->date().toString(S("dd/MM/yyyy")));
    TQumoDBForm::DoOnGetPrintParams(params);
}

// Besides giving the file name, this makes sure the right list is open for the two period reports.
// With the planned list on screen, asking for the actual report closes it, moves the source and
// opens the actual list, so the grid changes along. If the right list is already open it is used
// without a new fetch. Other report names leave the lists alone.
QString TOpvolgingPerPeriodeBasisForm::GetReportFileName(const QString& reportName)
{
    // A print is of the list of its own kind of date.
    const bool werkelijk = reportName.compare(S(cWerkelijkRapport), Qt::CaseInsensitive) == 0;
    if (werkelijk || reportName.compare(S(cGeplandRapport), Qt::CaseInsensitive) == 0) {
        TQumoClientDataSet* lijst = werkelijk ? FWerkelijk : FGepland;
        if (FBron->DataSet() != lijst || !lijst->Active()) {
            FGepland->Close();
            FWerkelijk->Close();
            FBron->SetDataSet(lijst);
            lijst->Open();
        }
    }
    const QString file = TQumoDBForm::GetReportFileName(reportName);
    // The print setup is started before the manager is requested; if there still is none, the
    // plain file name is returned without looking among the shipped reports.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(file, S(":/staffreview/reports")) : file;
}

QList<TDataSet*> TOpvolgingPerPeriodeBasisForm::ExtraReportDataSets() const
{
    // Both lists are offered whichever is open; GetReportFileName takes care of opening the one a
    // report needs.
    return {FGepland, FWerkelijk};
}

// --- the governing body

TOpvolgingPerPeriodeForm::TOpvolgingPerPeriodeForm(QWidget* parent)
    : TOpvolgingPerPeriodeBasisForm(parent, "DSPOpvolgingPerPeriodeGepland", "DSPOpvolgingPerPeriodeWerkelijk")
{
    SetCaption(S("PS Opvolging: overzicht gesprekken per periode"));
    SetTabCaption(S("Overzicht gesprekken per periode"));
    SetDefaultBrowserForm(S("TPSEvaluatieOverzichtIMForm"));
    ZetKolommen({S("EV_DATUMGEPLAND"), S("EV_DATUMWERKELIJK"), S("PS_NaamVoornaam"), S("EV_EINDBEOORDELING"),
                 S("EV_TYPEGESPREK"), S("InstellingCode"), S("EV_FUNCTIE"), S("EV_NAAMEVALUATOR1"),
                 S("EV_NAAMEVALUATOR2"), S("EV_DATUMFUNCTIONERINGSGESPREK"), S("EV_UITERSTEDATUMFUNCTIONERING")});
    AddReportDef(S(cGeplandRapport), S("opvolgingperperiodeg.arf"), true);
    AddReportDef(S(cWerkelijkRapport), S("opvolgingperperiodew.arf"));
    // The base constructor leaves the choice panel without a layout, so this form creates its own
    // controls and layout in it.
    auto* groep = Named<QGroupBox>(S("RGFilter"), S("Filteren op "), KeuzePaneel());
    auto* layout = new QHBoxLayout(groep);
    FGeplandKeuze = Named<QRadioButton>(S("RBGepland"), S("&Geplande datum"), groep);
    FGeplandKeuze->setChecked(true);
    FWerkelijkKeuze = Named<QRadioButton>(S("RBWerkelijk"), S("&Werkelijke datum"), groep);
    layout->addWidget(FGeplandKeuze);
    layout->addWidget(FWerkelijkKeuze);
    auto* paneel = new QHBoxLayout(KeuzePaneel());
    paneel->setContentsMargins(0, 0, 0, 0);
    paneel->addWidget(groep);
    // One connection is enough: the two radio buttons exclude each other, so a switch in either
    // direction toggles this one. Connecting both would close the lists twice per switch.
    connect(FWerkelijkKeuze, &QRadioButton::toggled, this, [this] { RunUserAction([this] { SelectieGewijzigd(); }); });
}

// A master must offer the field IM_ID, and its absence is reported as soon as the screen is linked
// rather than at the first fetch.
void TOpvolgingPerPeriodeForm::DoSetMasterBrowser(TDataSource* master)
{
    if (master) {
        FMasterIM = FindDataSourceWithField(master, S("IM_ID"));
        if (!FMasterIM)
            Qumoutils::RaiseClientError(S("Geen ID inrichtendemacht gevonden"));
    }
    TOpvolgingPerPeriodeBasisForm::DoSetMasterBrowser(master);
}

void TOpvolgingPerPeriodeForm::ZetParameters(TQumoClientDataSet& lijst)
{
    // Checked again at each open, because the master may be absent or closed by then. The value is
    // read from the master's current record at that moment.
    if (!FMasterIM || !FMasterIM->DataSet() || !FMasterIM->DataSet()->Active())
        Qumoutils::RaiseClientError(S("Geen ID inrichtendemacht gevonden"));
    lijst.ParamByName(S("IM_ID"))->SetValue(FMasterIM->DataSet()->FieldByName(S("IM_ID"))->Value());
}

void TOpvolgingPerPeriodeForm::DoOnGetPrintParams(QStringList& params)
{
    // Unlike ZetParameters this raises no error: without an open master the IM_ID line is simply
    // left out.
    if (FMasterIM && FMasterIM->DataSet() && FMasterIM->DataSet()->Active())
        TDMQumo::SetParamLine(params, S("IM_ID"), FMasterIM->DataSet()->FieldByName(S("IM_ID"))->AsString());
    TOpvolgingPerPeriodeBasisForm::DoOnGetPrintParams(params);
}

bool TOpvolgingPerPeriodeForm::Werkelijk() const
{
    // The button is created in this form's constructor, after that of the base, so the base
    // constructor cannot ask for the choice.
    return FWerkelijkKeuze->isChecked();
}

// --- the evaluator

TEvaluatorOpvolgingPerPeriodeForm::TEvaluatorOpvolgingPerPeriodeForm(QWidget* parent)
    : TOpvolgingPerPeriodeBasisForm(parent, "DSPEvaluatorOpvolgingPerPeriodeGepland",
                                    "DSPEvaluatorOpvolgingPerPeriodeWerkelijk")
{
    SetCaption(S("PS Opvolging: Evaluator overzicht gesprekken per periode"));
    SetTabCaption(S("Evaluator: Overzicht gesprekken per periode"));
    ZetKolommen({S("EV_DATUMGEPLAND"), S("EV_DATUMWERKELIJK"), S("PS_NaamVoornaam"), S("EV_EINDBEOORDELING"),
                 S("EV_TYPEGESPREK"), S("EV_FUNCTIE")});
    AddReportDef(S(cGeplandRapport), S("opvolgingperperiodegeval.arf"), true);
    AddReportDef(S(cWerkelijkRapport), S("opvolgingperperiodeweval.arf"));
    FWerkelijkKeuze = Named<QCheckBox>(S("CBWerkelijk"), S("Werkelijke datum"), KeuzePaneel());
    auto* paneel = new QHBoxLayout(KeuzePaneel());
    paneel->setContentsMargins(0, 0, 0, 0);
    paneel->addWidget(FWerkelijkKeuze);
    connect(FWerkelijkKeuze, &QCheckBox::toggled, this, [this] { RunUserAction([this] { SelectieGewijzigd(); }); });
}

void TEvaluatorOpvolgingPerPeriodeForm::DoSetMasterBrowser(TDataSource* master)
{
    // The master is optional here: with none, or one without PS_ID, the source becomes null and
    // EvaluatorID falls back on the user's own staff id.
    FMasterPS = master ? FindDataSourceWithField(master, S("PS_ID")) : nullptr;
    TOpvolgingPerPeriodeBasisForm::DoSetMasterBrowser(master);
}

// The PS_ID of an open master goes first, so the screen can show the talks of another evaluator.
// Otherwise the user's own staff id is taken. A data module of another type gives -1, and that,
// like 0 or any negative id, raises the error instead of querying with an id that belongs to
// nobody.
int TEvaluatorOpvolgingPerPeriodeForm::EvaluatorID() const
{
    if (FMasterPS && FMasterPS->DataSet() && FMasterPS->DataSet()->Active())
        return FMasterPS->DataSet()->FieldByName(S("PS_ID"))->AsInteger();
    auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    const int mijn = dm ? dm->GetmijnpersoneelID() : -1;
    if (mijn <= 0)
        Qumoutils::RaiseClientError(S("U moet personeelslid zijn om deze gegevens te kunnen raadplegen."));
    return mijn;
}

void TEvaluatorOpvolgingPerPeriodeForm::ZetParameters(TQumoClientDataSet& lijst)
{
    lijst.ParamByName(S("PS_ID"))->SetValue(EvaluatorID());
}

void TEvaluatorOpvolgingPerPeriodeForm::DoOnGetPrintParams(QStringList& params)
{
    // Uses the same id as the query, so print and list concern the same evaluator; without a
    // usable id the error of EvaluatorID is raised here too.
    TDMQumo::SetParamLine(params, S("PS_ID"), QString::number(EvaluatorID()));
    TOpvolgingPerPeriodeBasisForm::DoOnGetPrintParams(params);
}

bool TEvaluatorOpvolgingPerPeriodeForm::Werkelijk() const
{
    return FWerkelijkKeuze->isChecked();
}
