/*
 * Three separate screens on what students owe: open balances per school year, enrolments to check
 * against the maximum invoice, and amounts due found by payment reference. The first two follow
 * the institution in the master browser and reload when it changes; the third works from a typed
 * number. Each opens its list through parameters set beforehand, and AfterOpen then sets up the
 * columns and the controls that depend on the rows. The first two narrow an open list with a
 * client filter, which is dropped at every reload.
 */
#include "Frmvwosaldooverzichten.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Betalingsvelden.h"
#include "Pickerbasis.h"
#include "checks/Omrekening.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Currency.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cSaldoProvider = "DSPBrowseVWOCursistenMetSaldo";
constexpr auto cSchooljarenProvider = "DSPSelectSchooljaar";
constexpr auto cVestigingenProvider = "DSPSelectVPPerIS";
constexpr auto cAanpassingProvider = "DSPBrowseVWOCursistenMetAanpassingBedrag";
constexpr auto cPerRefProvider = "DSPVWOTeBetalenPerRef";
constexpr int cJobMaximumFactuur = 318;
constexpr int cGeexporteerd = 2;
constexpr auto cOphalen = "&Ophalen";
constexpr auto cLeegmaken = "&Leegmaken";
constexpr auto cRapportenMap = ":/adultcourses/payments/reports";

using TLink = std::pair<const char*, const char*>;

// Turns a report name into a file the print manager can find. Printing is initialised first,
// because the manager may not exist before that; if there still is none, the name is returned
// unchanged.
QString Rapportbestand(TQumoForm& form, const QString& fileName)
{
    Q_UNUSED(form);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(cRapportenMap)) : fileName;
}

QString DatumTijdTekst(const QDate& date) { return Sysutils::DateTimeToStr(Sysutils::QDateToDateTime(date)); }

// The school of the master browser's institution row (a master field).
int MasterVeld(const TQumoDBForm& form, const char* veld)
{
    // Searches from the master's source for one that carries the field, so the field need not be
    // in the master's own list. No master, no such source, a closed or empty list, a missing field
    // and a null value all give -1, which callers pass on as "none".
    TDataSource* bron = form.MasterBrowserSource()
                            ? form.FindDataSourceWithField(form.MasterBrowserSource(), S(veld))
                            : nullptr;
    if (!bron || !bron->DataSet() || !bron->DataSet()->Active() || bron->DataSet()->IsEmpty())
        return -1;
    const TField* field = bron->DataSet()->FindField(S(veld));
    return field && !field->IsNull() ? field->AsInteger() : -1;
}

TQumoDBgrid* LijstGrid(QWidget* parent, TDataSource* source, const char* name)
{
    auto* grid = Named<TQumoDBgrid>(S(name), parent);
    grid->SetDataSource(source);
    // Lets the shared student rule replace the field a sort is asked on. The grid's dataset is
    // looked up at the moment of sorting, not when the grid is made.
    grid->OnGetSortField = [grid](QString& fieldName) { Dbchecks::DoLeerlingSortField(grid->DataSet(), fieldName); };
    return grid;
}

} // namespace

// ---------------------------------------------------------------------------
// Open balances

TVWOCursistenMetSaldoForm::TVWOCursistenMetSaldoForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO: Cursisten met open saldo"));
    SetTabCaption(S("Cursisten met open saldo"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S("TBrowseVWOCursInstellingForm"));

    FCursisten = CreateClientDataSet(S(cSaldoProvider), S("CDSCursisten"));
    FCursisten->SetReadOnly(true);
    // Runs at every reload, so the labels and formats are set again on the new fields. It also
    // uses filter controls that the constructor creates further down, so the list may not be
    // opened before the constructor is done.
    FCursisten->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IU_DATUMINSCHRIJVING", "Datum eerste inschrijving"},
                                  {"IU_DATUMUITSCHRIJVING", "Datum laatste uitschrijving"},
                                  {"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                  {"VWI_SALDO", "Saldo"},
                                  {"VOO_CODE", "Code opleidingsvariant"},
                                  {"VOO_OMSCHRIJVING", "Opleidingsvariant"},
                                  {"VWI_TEBETALEN", "Te betalen"},
                                  {"VWI_BETAALD", "Betaald"},
                                  {"VWI_INSCHRIJVINGOP", "Inschrijving op"}});
        dataSet.HideFields({"VWI_ID", "IS_ID", "IU_ID", "LL_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT", "VOO_ID", "VP_ID"});
        for (const char* veld : {"VWI_SALDO", "VWI_TEBETALEN", "VWI_BETAALD"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S("#,##0.00"));
        // A new list shows every row: no location or dates yet.
        FBezig = true;
        // FBezig is on while the controls are emptied, because their change handlers would
        // otherwise filter the list once for each of them.
        FVestiging->SetLookupID(-1);
        FVan->SetDate(QDate());
        FTot->SetDate(QDate());
        FBezig = false;
        // The handlers were held off, so the values FilterCDS works with are cleared here by hand.
        // Left out, the old location would return with the next date filter.
        FVPID = -1;
        FDatumVan = QDate();
        FDatumTot = QDate();
        UpdateLeegmaken();
    };
    FDSCursisten = CreateDataSource(FCursisten);
    SetMainDataSource(FDSCursisten);
    SetStatusFields({S("LL_NAAM"), S("LL_VOORNAAM")});
    // A list to read: no new, changed or deleted rows.
    Screenrights::NoRecordChanges(*this);

    FSchooljaren = CreateClientDataSet(S(cSchooljarenProvider), S("CDSSchooljaren"));
    FSchooljaren->SetReadOnly(true);
    FSchooljaren->SetIndexFieldNames(S("SJ_CODE"));
    FVestigingen = CreateClientDataSet(S(cVestigingenProvider), S("CDSVestigingen"));
    FVestigingen->SetReadOnly(true);
    FVestigingen->SetIndexFieldNames(S("VP_CODE"));

    for (const auto& [name, scherm] : std::initializer_list<TLink>{
             {"Fiche", "TVWOFicheCursistForm"},
             {"Extra adressen", "TLeerlingAdresForm"},
             {"Bezochte scholen", "TVWOCursistInuitForm"},
             {"Inschrijfmomenten", "TVWOCursistVWOInschrijvingenForm"},
             {"Loopbanen", "TVWOLoopbaanForm"},
             {"Studiebewijzen", "TVWOGetuigschriftForm"},
             {"LED Studiebewijzen", "TVWOCURSISTLEDFORM"},
             {"Vrijstellingen", "TVWOVrijstellingenForm"},
             {"Vrije Velden", "TVWOCursistVrijveldForm"},
             {"Cursist memos", "TLeerlingMemoForm"},
             {"Stages/Contracten", "TVWOCursistStageForm"},
             {"Curriculum eigen school", "TCursistEigenCurriculumForm"},
             {"Curriculum andere scholen", "TCursistAndereCurriculaForm"}})
        AddFormLink(S(name), S(name), S(scherm), S(name) == S("Fiche"));
    // These screens open from here for reading only. The lookup is by link name, so a renamed link
    // is passed over silently and would lose the restriction.
    for (const char* alleenLezen : {"LED Studiebewijzen", "Curriculum eigen school", "Curriculum andere scholen"})
        if (TQumoFormLink* link = FindFormLink(S(alleenLezen)))
            link->ReadOnly = true;
    SetFieldsToParams({S("LL_ID"), S("IU_ID"), S("VWI_ID")});
    AddReportDef(S("Overzicht"), S("vwoocurssaldo.arf"), true);

    // --- controls
    auto* boven = new QHBoxLayout();
    auto* jaarLabel = new QLabel(S("Schooljaar"), this);
    FSchooljaar = Named<TQumoLookupEdit>(S("LUSchooljaar"), this);
    FSchooljaar->SetLookupDataSet(FSchooljaren, S("SJ_ID"), S("SJ_OMSCHRIJVING"));
    jaarLabel->setBuddy(FSchooljaar);
    // A choice by the user reloads the list. InitDataModule and Leegmaken set the same lookup
    // under FBezig and handle the loading themselves.
    FSchooljaar->OnChange = [this] {
        if (!FBezig)
            KiesSchooljaar();
    };
    boven->addWidget(jaarLabel);
    boven->addWidget(FSchooljaar, 1);

    auto* filter = Named<QGroupBox>(S("GBFilter"), S("Filteren op ..."), this);
    auto* rooster = new QGridLayout(filter);
    auto* vpLabel = new QLabel(S("Ves&tigingsplaats"), filter);
    FVestiging = Named<TQumoLookupEdit>(S("LUVestiging"), filter);
    FVestiging->SetLookupDataSet(FVestigingen, S("VP_ID"), S("VP_NAAM"));
    vpLabel->setBuddy(FVestiging);
    auto* vanLabel = new QLabel(S("&Van"), filter);
    FVan = Basescreens::DateBox(filter, S("EVan"));
    vanLabel->setBuddy(FVan);
    auto* totLabel = new QLabel(S("&Tot"), filter);
    FTot = Basescreens::DateBox(filter, S("ETot"));
    totLabel->setBuddy(FTot);
    FLeegmaken = Named<QPushButton>(S("BLeegmaken"), S(cLeegmaken), filter);
    rooster->addWidget(vpLabel, 0, 0);
    rooster->addWidget(FVestiging, 0, 1, 1, 3);
    rooster->addWidget(vanLabel, 1, 0);
    rooster->addWidget(FVan, 1, 1);
    rooster->addWidget(totLabel, 1, 2);
    rooster->addWidget(FTot, 1, 3);
    rooster->addWidget(FLeegmaken, 0, 4, 2, 1);

    FGrid = LijstGrid(this, FDSCursisten, "GRCursisten");
    FGrid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBSaldo")));
    layout->addLayout(boven);
    layout->addWidget(filter);
    layout->addWidget(FGrid, 1);

    FVestiging->OnChange = [this] {
        if (FBezig)
            return;
        // FilterCDS reads FVPID and not the control; a value of 0 or below means no location
        // filter.
        FVPID = int(FVestiging->GetLookupID());
        FilterCDS();
    };
    const auto datumGewijzigd = [this] {
        if (FBezig)
            return;
        // Both dates are taken over whichever box was left, so the filter always works on the pair
        // as it stands on the screen.
        FDatumVan = FVan->Date();
        FDatumTot = FTot->Date();
        FilterCDS();
    };
    connect(FVan, &QLineEdit::editingFinished, this, Guarded(datumGewijzigd));
    // Filtering waits until the box is left or Enter is pressed, so a half-typed date does not
    // filter the list.
    connect(FTot, &QLineEdit::editingFinished, this, Guarded(datumGewijzigd));
    connect(FLeegmaken, &QPushButton::clicked, this, Guarded([this] { Leegmaken(); }));

    // The school year of the work date.
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    // The period is set in the constructor, since the first load, when the master is attached,
    // already uses it.
    FBeginDatum = Dbchecks::GetSchooljaarStartFrom(werkdatum);
    FEindDatum = Dbchecks::GetSchooljaarEndExtFrom(werkdatum);
    UpdateLeegmaken();
}

int TVWOCursistenMetSaldoForm::MasterWaarde(const char* veld) const { return MasterVeld(*this, veld); }

// Shows the period set by the constructor as a school year in the lookup. It loads no list; that
// happens when the master browser is attached.
void TVWOCursistenMetSaldoForm::InitDataModule()
{
    FSchooljaren->Open();
    // The school year that starts the period.
    FBezig = true;
    // A school year matches when its start date equals the start of the period. If none does, the
    // lookup stays empty while the period still holds.
    for (FSchooljaren->First(); !FSchooljaren->Eof(); FSchooljaren->Next())
        if (FSchooljaren->FieldByName(S("SJ_GELDIGVAN"))->AsDate() == FBeginDatum) {
            FSchooljaar->SetLookupID(FSchooljaren->FieldByName(S("SJ_ID"))->AsInteger());
            break;
        }
    FBezig = false;
    UpdateLeegmaken();
}

// Loads the locations and the list for the master's institution and then follows the master.
// Without a master nothing is loaded.
void TVWOCursistenMetSaldoForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!master)
        return;
    // Remembered so that the scroll handler can tell a new institution from another row of the
    // same one.
    FISID = MasterWaarde("IS_ID");
    OpenVestigingen();
    ReopenDatasets();
    // Another institution in the master: its locations and its list.
    FMasterScroll.Hook(master, [this](TDataSet&) {
        // The master also scrolls between rows of one institution. Returning here keeps the list
        // and the user's filters in such a case.
        if (MasterWaarde("IS_ID") == FISID)
            return;
        FISID = MasterWaarde("IS_ID");
        OpenVestigingen();
        ReopenDatasets();
    });
}

void TVWOCursistenMetSaldoForm::OpenVestigingen()
{
    // The parameter is set while the dataset is closed, so that the opening query uses the new
    // institution.
    FVestigingen->Close();
    FVestigingen->ParamByName(S("IS_ID"))->SetValue(FISID);
    FVestigingen->Open();
}

// Loads the balances for the current school and period. The locations are selected by IS_ID but
// this list by SC_ID, so both fields must be found through the master. AfterOpen empties the
// filter controls afterwards.
void TVWOCursistenMetSaldoForm::ReopenDatasets()
{
    TCursorGuard wacht(crHourGlass);
    FCursisten->Close();
    // The filter goes before the new rows arrive; otherwise a location of the former institution
    // could hide them all.
    FCursisten->MaybeApplyFilter(QString());
    FCursisten->ParamByName(S("SC_ID"))->SetValue(MasterWaarde("SC_ID"));
    FCursisten->ParamByName(S("BeginDatum"))->SetValue(FBeginDatum);
    FCursisten->ParamByName(S("EINDDATUM"))->SetValue(FEindDatum);
    FCursisten->Open();
}

void TVWOCursistenMetSaldoForm::KiesSchooljaar()
{
    const qint64 id = FSchooljaar->GetLookupID();
    // Locate also puts the cursor on the chosen year, from which the two dates below are read.
    // With no choice, or a year that is not found, the period and the list stay as they are.
    if (id > 0 && FSchooljaren->Locate(S("SJ_ID"), id)) {
        FBeginDatum = FSchooljaren->FieldByName(S("SJ_GELDIGVAN"))->AsDate();
        FEindDatum = FSchooljaren->FieldByName(S("SJ_GELDIGEXT"))->AsDate();
        ReopenDatasets();
    }
    UpdateLeegmaken();
}

// Rebuilds the whole filter from FVPID, FDatumVan and FDatumTot, so any part may change or vanish
// on its own. With location 12 and both dates the text becomes "(VP_ID = 12) and
// (((VWI_INSCHRIJVINGOP >= '...') AND (VWI_INSCHRIJVINGOP <= '...')))". With nothing filled in it
// is empty and all rows show.
void TVWOCursistenMetSaldoForm::FilterCDS()
{
    QString vestiging;
    if (FVPID > 0)
        vestiging = S("VP_ID = ") + QString::number(FVPID);
    QString datum;
    // A single date does not filter; both are needed, and both days themselves are included.
    if (FDatumVan.isValid() && FDatumTot.isValid()) {
        // Equal dates are allowed and select one day. The error leaves the method before
        // MaybeApplyFilter, so the list keeps its earlier filter.
        if (FDatumVan > FDatumTot)
            Qumoutils::RaiseClientError(S("De \"van\" datum moet voor \"tot\" datum liggen"));
        datum = Sysutils::Format(S("((VWI_INSCHRIJVINGOP >= '%s') AND (VWI_INSCHRIJVINGOP <= '%s'))"),
                                 {Sysutils::DateToStr(Sysutils::QDateToDateTime(FDatumVan)),
                                  Sysutils::DateToStr(Sysutils::QDateToDateTime(FDatumTot))});
    }
    QString filter;
    // The brackets and "and" are added only when both parts exist; one part alone is used as it
    // is.
    if (!vestiging.isEmpty() && !datum.isEmpty())
        filter = Sysutils::Format(S("(%s) and (%s)"), {vestiging, datum});
    else
        filter = vestiging.isEmpty() ? datum : vestiging;
    FCursisten->MaybeApplyFilter(filter);
    UpdateLeegmaken();
}

// Goes back to the state after opening, except that the school year lookup is left blank. The list
// is loaded again for the school year of the work date, because another year may have been chosen.
void TVWOCursistenMetSaldoForm::Leegmaken()
{
    FBezig = true;
    // Done under FBezig: each of these four changes could otherwise start a reload or a filter of
    // its own.
    FSchooljaar->SetLookupID(-1);
    FVestiging->SetLookupID(-1);
    FVan->SetDate(QDate());
    FTot->SetDate(QDate());
    FBezig = false;
    FVPID = -1;
    FDatumVan = QDate();
    FDatumTot = QDate();
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    FBeginDatum = Dbchecks::GetSchooljaarStartFrom(werkdatum);
    FEindDatum = Dbchecks::GetSchooljaarEndExtFrom(werkdatum);
    // Must follow the reset of the period, since it takes its parameters from FBeginDatum and
    // FEindDatum.
    ReopenDatasets();
    UpdateLeegmaken();
}

void TVWOCursistenMetSaldoForm::UpdateLeegmaken()
{
    // The button is usable only when there is something to clear. One date by itself does not
    // count, in line with FilterCDS, which ignores it too.
    FLeegmaken->setEnabled(FSchooljaar->GetLookupID() > 0 || FVestiging->GetLookupID() > 0
                           || (FVan->Date().isValid() && FTot->Date().isValid()));
}

void TVWOCursistenMetSaldoForm::DoOnGetPrintParams(QStringList& params)
{
    // The report gets the institution and the period of the list. The location and date filter are
    // not passed, so they do not limit what the report is asked for.
    params << S("IS_ID=%1").arg(MasterBrowserSource() ? MasterWaarde("IS_ID") : -1)
           << S("Begindatum=") + DatumTijdTekst(FBeginDatum) << S("Einddatum=") + DatumTijdTekst(FEindDatum);
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TVWOCursistenMetSaldoForm::GetReportFileName(const QString& reportName)
{
    // The base class picks the file for the report name; the helper then finds the place it is
    // read from.
    return Rapportbestand(*this, TQumoDBForm::GetReportFileName(reportName));
}

// ---------------------------------------------------------------------------
// Maximum-invoice adjustments

TVWOCursistenMetAanpassingForm::TVWOCursistenMetAanpassingForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO Hulpschermen: VWO Cursisten met aanpassing te betalen door maximumfactuur"));
    SetTabCaption(S("VWO Cursisten met aanpassing bedrag wegens maximumfactuur"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingCursistHulpschermenForm"));

    FCursisten = CreateClientDataSet(S(cAanpassingProvider), S("CDSCursisten"));
    // VWI_ID identifies a row here: the ticked ids are collected by it and MaxFactuurNagaan finds
    // each row back with it.
    FCursisten->SetIDField(S("VWI_ID"));
    // The ticks are the screen's own: they never go to the server.
    FCursisten->SetAutoCommit(false);
    FCursisten->SetCheckField(S("IU_SELECTED"));
    // The labels go on the fields of each newly opened list, and the buttons follow because they
    // depend on whether it has rows.
    FCursisten->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IU_SELECTED", "?"},
                                  {"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                  {"VOO_CODE", "Code opleidingsvariant"},
                                  {"VOO_OMSCHRIJVING", "Opleidingsvariant"},
                                  {"VWI_INSCHRIJVINGOP", "Inschrijving op"}});
        dataSet.HideFields({"VWI_ID", "IS_ID", "IU_ID", "LL_ID", "VOO_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT", "CIO_ID",
                            "VO_ID"});
        UpdateControls();
    };
    FCursisten->AfterClose = [this](TDataSet&) { UpdateControls(); };
    FDSCursisten = CreateDataSource(FCursisten);
    SetMainDataSource(FDSCursisten);
    SetStatusFields({S("LL_NAAM"), S("LL_VOORNAAM")});
    // Only the ticks change, in the grid.
    Screenrights::NoInsertOrDelete(*this);

    for (const auto& [name, scherm] : std::initializer_list<TLink>{
             {"Fiche", "TVWOFicheCursistForm"},
             {"Extra adressen", "TLeerlingAdresForm"},
             {"Bezochte scholen", "TVWOCursistInuitForm"},
             {"Inschrijfmomenten", "TVWOCursistVWOInschrijvingenForm"},
             {"Loopbanen", "TVWOLoopbaanForm"},
             {"Studiebewijzen", "TVWOGetuigschriftForm"},
             {"LED Studiebewijzen", "TVWOCURSISTLEDFORM"},
             {"Vrijstellingen", "TVWOVrijstellingenForm"},
             {"Vrijstellingen CVO", "TVWOVrijstellingenCVOForm"},
             {"Vrije Velden", "TVWOCursistVrijveldForm"},
             {"Cursist memos", "TLeerlingMemoForm"},
             {"Stages/Contracten", "TVWOCursistStageForm"},
             {"Curriculum eigen school", "TCursistEigenCurriculumForm"},
             {"Curriculum andere scholen", "TCursistAndereCurriculaForm"}})
        AddFormLink(S(name), S(name), S(scherm), S(name) == S("Fiche"));
    for (const char* alleenLezen : {"LED Studiebewijzen", "Curriculum eigen school", "Curriculum andere scholen"})
        if (TQumoFormLink* link = FindFormLink(S(alleenLezen)))
            link->ReadOnly = true;
    SetFieldsToParams({S("LL_ID"), S("IU_ID"), S("VWI_ID")});
    AddReportDef(S("Overzicht"), S("VWOocurssaldomax.arf"), true);

    auto* boven = new QHBoxLayout();
    auto* vanafLabel = new QLabel(S("Toon inschrijfmomenten vanaf:"), this);
    FVanaf = Basescreens::DateBox(this, S("EVanaf"));
    vanafLabel->setBuddy(FVanaf);
    FFilterToepassen = Named<QPushButton>(S("BFilterToepassen"), S("&Filter toepassen"), this);
    FFilterLeegmaken = Named<QPushButton>(S("BFilterLeegmaken"), S("Filter &leegmaken"), this);
    boven->addWidget(vanafLabel);
    boven->addWidget(FVanaf);
    boven->addWidget(FFilterToepassen);
    boven->addWidget(FFilterLeegmaken);
    boven->addStretch(1);

    FGrid = LijstGrid(this, FDSCursisten, "GRCursisten");
    // The grid needs the same field as the dataset's check field, because GetChecked later reads
    // the ticks from the dataset.
    FGrid->SetCheckField(S("IU_SELECTED"));
    FGrid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });

    FAlles = Named<QPushButton>(S("BSelectieAlles"), S("Selectie alles"), this);
    FNiets = Named<QPushButton>(S("BSelectieNiets"), S("Selectie niets"), this);
    FNagaan = Named<QPushButton>(S("BMaxFactuurNagaan"), S("Max. factuur nagaan"), this);
    FVoortgang = Named<QProgressBar>(S("PBVoortgang"), this);
    FVoortgang->setVisible(false);
    auto* onder = new QHBoxLayout();
    onder->addWidget(FAlles);
    onder->addWidget(FNiets);
    onder->addWidget(FVoortgang, 1);
    onder->addWidget(FNagaan);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBAanpassing")));
    layout->addLayout(boven);
    layout->addWidget(FGrid, 1);
    layout->addLayout(onder);

    // The filter button depends on a valid date, so it is looked at again at each keystroke. The
    // filter itself is applied only by the button.
    connect(FVanaf, &QLineEdit::textChanged, this, Guarded([this] { UpdateControls(); }));
    connect(FFilterToepassen, &QPushButton::clicked, this, Guarded([this] { FilterToepassen(); }));
    connect(FFilterLeegmaken, &QPushButton::clicked, this, Guarded([this] { ClearFilter(); }));
    connect(FAlles, &QPushButton::clicked, this, Guarded([this] { Selecteer(true); }));
    connect(FNiets, &QPushButton::clicked, this, Guarded([this] { Selecteer(false); }));
    connect(FNagaan, &QPushButton::clicked, this, Guarded([this] { MaxFactuurNagaan(); }));
    UpdateControls();
}

void TVWOCursistenMetAanpassingForm::InitDataModule() { UpdateControls(); }

void TVWOCursistenMetAanpassingForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!master)
        return;
    Open();
    // Compares the master's school with the one the list was opened for, so other scrolls do not
    // reload and lose the ticks. During a run FBusy holds the reload off, as it would close the
    // list the loop is walking through.
    FMasterScroll.Hook(master, [this](TDataSet&) {
        if (!FBusy && FCursisten->ParamByName(S("SC_ID"))->Value().toInt() != MasterVeld(*this, "SC_ID"))
            Open();
    });
}

// Loads the list for the master's school and the school year of the work date. Everything is set
// while the list is closed. A date left in the filter box stays there, but it takes effect again
// only when the user applies it.
void TVWOCursistenMetAanpassingForm::Open()
{
    TCursorGuard wacht(crHourGlass);
    FCursisten->Close();
    // No filter; the school year of the work date.
    FCursisten->MaybeApplyFilter(QString());
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    FCursisten->ParamByName(S("SC_ID"))->SetValue(MasterVeld(*this, "SC_ID"));
    FCursisten->ParamByName(S("BeginDatum"))->SetValue(Dbchecks::GetSchooljaarStartFrom(werkdatum));
    FCursisten->ParamByName(S("EindDatum"))->SetValue(Dbchecks::GetSchooljaarEndExtFrom(werkdatum));
    FCursisten->Open();
}

void TVWOCursistenMetAanpassingForm::FilterToepassen()
{
    const QDate vanaf = FVanaf->Date();
    // Without an open list or a valid date nothing happens, and a filter already applied stays.
    if (!FCursisten->Active() || !vanaf.isValid())
        return;
    FCursisten->MaybeApplyFilter(
        Sysutils::Format(S("VWI_INSCHRIJVINGOP >= '%s'"), {Sysutils::DateToStr(Sysutils::QDateToDateTime(vanaf))}));
    UpdateControls();
}

void TVWOCursistenMetAanpassingForm::ClearFilter()
{
    // The filter is removed before the date, as UpdateControls looks at the list's filter to
    // decide whether there is still one to clear.
    FCursisten->MaybeApplyFilter(QString());
    FVanaf->SetDate(QDate());
    UpdateControls();
}

void TVWOCursistenMetAanpassingForm::Selecteer(bool selected)
{
    if (!FCursisten->Active())
        return;
    // The grid is off while all the ticks are set, so the user cannot change one halfway.
    FGrid->setEnabled(false);
    FCursisten->SetSelectedField(S("IU_SELECTED"), selected);
    FGrid->setEnabled(true);
}

// Runs the maximum invoice job once for each ticked row, one after the other, with a progress bar.
// The ids are collected first and the rows then found one by one, since the job takes VO_ID and
// LL_ID from the current row. The list is not reloaded at the end, so the ticks remain.
void TVWOCursistenMetAanpassingForm::MaxFactuurNagaan()
{
    // FBusy keeps a second run from starting while the first one is processing events.
    if (FBusy || !FCursisten->Active())
        return;
    // The last tick may still be in a row being edited; posting it makes GetChecked count it.
    if (FCursisten->State() == TDataSetState::dsEdit || FCursisten->State() == TDataSetState::dsInsert)
        FCursisten->Post();
    TIDList ids;
    FCursisten->GetChecked(ids, S("VWI_ID"));
    // A fixed copy of the ids, so moving the cursor in the loop cannot change what is walked
    // through.
    const QList<int> lijst = ids.IDs();
    // With three ticks the bar runs from 0 to 3. Without ticks the list is empty, the loop does
    // not run and everything is restored at once.
    FVoortgang->setRange(0, int(lijst.size()));
    FVoortgang->setValue(0);
    FVoortgang->setVisible(true);
    FBusy = true;
    // Called with FBusy already set, so the buttons are off before the first job starts.
    UpdateControls();
    Qumostatus::PushCursor(crHourGlass);
    // Runs on every way out, also when a job throws. Without it an error would leave the
    // hourglass, the disabled buttons and a screen that refuses to close. FBusy is reset before
    // UpdateControls, which reads it.
    const auto herstel = qScopeGuard([this] {
        Qumostatus::PopCursor();
        FVoortgang->setVisible(false);
        FBusy = false;
        UpdateControls();
    });
    // The start date the list was opened with, not one worked out again, so the job checks the
    // same school year as the rows shown.
    const QVariant begin = FCursisten->ParamByName(S("BeginDatum"))->Value();
    const int school = MasterVeld(*this, "SC_ID");
    int index = 0;
    for (int id : lijst) {
        // A row that can no longer be found is skipped; it moves neither the progress bar nor the
        // index.
        if (!FCursisten->Locate(S("VWI_ID"), id))
            continue;
        FVoortgang->setValue(FVoortgang->value() + 1);
        // Lets the bar repaint between jobs while clicks and keys wait, so the user cannot change
        // the list during the run.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // An optional hook before each job. It gets a number from 0 that counts the rows found,
        // which can differ from the position in the ticked ids.
        if (OnVoorJob)
            OnVoorJob(index);
        ++index;
        // No prepared rows are involved, hence -1 as job id. The values go in a fixed order: start
        // date, VO_ID, LL_ID, school and VWI_ID. If a job throws, the remaining rows are not
        // handled, while those before it have been.
        ExecuteJob(cJobMaximumFactuur, -1,
                   CreateJobData({begin, FCursisten->FieldByName(S("VO_ID"))->AsInteger(),
                                  FCursisten->FieldByName(S("LL_ID"))->AsInteger(), school, int(id)}));
    }
}

// The run handles events between its jobs and uses this form and its list throughout, so the form
// may not go away before it ends.
bool TVWOCursistenMetAanpassingForm::CanClose() { return !FBusy; }

void TVWOCursistenMetAanpassingForm::UpdateControls()
{
    // During a run FBusy turns every button off. Otherwise applying the filter needs a valid date,
    // clearing needs a filter in force, and the check needs at least one row but no tick.
    const bool open = FCursisten->Active();
    FFilterToepassen->setEnabled(!FBusy && open && FVanaf->Date().isValid());
    FFilterLeegmaken->setEnabled(!FBusy && open && !FCursisten->Filter().isEmpty());
    FAlles->setEnabled(!FBusy && open);
    FNiets->setEnabled(!FBusy && open);
    FNagaan->setEnabled(!FBusy && open && !FCursisten->IsEmpty());
}

void TVWOCursistenMetAanpassingForm::DoOnGetPrintParams(QStringList& params)
{
    // The dates come from the parameters the list was opened with, so the report covers the same
    // period even if the work date has changed since. They are written as day, month and year.
    params << S("IS_ID=%1").arg(MasterBrowserSource() ? MasterVeld(*this, "IS_ID") : -1)
           << S("BeginDatum=") + FCursisten->ParamByName(S("BeginDatum"))->Value().toDate().toString(S("dd/MM/yyyy"))
           << S("EindDatum=") + FCursisten->ParamByName(S("EindDatum"))->Value().toDate().toString(S("dd/MM/yyyy"));
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TVWOCursistenMetAanpassingForm::GetReportFileName(const QString& reportName)
{
    return Rapportbestand(*this, TQumoDBForm::GetReportFileName(reportName));
}

// ---------------------------------------------------------------------------
// Amounts per reference

QString TVWOOverzichtTeBetalenOpReferentienrForm::TypeTekst(int type)
{
    return Betalingsvelden::TebetalenType(type);
}

TVWOOverzichtTeBetalenOpReferentienrForm::TVWOOverzichtTeBetalenOpReferentienrForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("VWO Hulpschermen: Overzicht te betalen op referentienummer"));
    SetTabCaption(S("Overzicht te betalen records per referentienr Tallix"));
    SetGroup(S("Cursisten"));

    FTeBetalen = CreateClientDataSet(S(cPerRefProvider), S("CDSTeBetalen"));
    FTeBetalen->SetIDField(S("VTB_ID"));
    FTeBetalen->AddCalcField(S("VTB_TypeBeschrijving"), TFieldType::ftString, 40);
    // The sizes of these calculated fields are the limits CalcTeBetalen cuts its details (120) and
    // student name (150) to; change them together.
    FTeBetalen->AddCalcField(S("VTB_details"), TFieldType::ftString, 120);
    FTeBetalen->AddCalcField(S("VTB_cursist"), TFieldType::ftString, 150);
    FTeBetalen->OnCalcFields = [this](TDataSet& d) { CalcTeBetalen(d); };
    // Besides the columns this works out the total, by walking through all the rows once after
    // opening and then returning to the first. It writes to the total label, so that must exist
    // before the list is opened.
    FTeBetalen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"VTB_cursist", "Naam cursist"},
                                {"LL_RIJKSREGISTERNR", "Rijksregisternummer"},
                                {"VTB_TypeBeschrijving", "Type betaling"},
                                {"VTB_BEDRAG", "Bedrag"},
                                {"VTB_BETAALDOP", "Betaald op"},
                                {"VTB_details", "Details"},
                                {"IS_CODE", "Instelling"},
                                {"SC_NAAM", "School"},
                                {"VTB_KLAARVOOREXPORT", "Klaar voor export"},
                                {"VTB_GEEXPORTEERD", "Geëxporteerd"},
                                {"VTB_NIETVERWERKT", "Niet verwerkt"}});
        dataSet.FieldByName(S("VTB_BEDRAG"))->SetDisplayFormat(S("#,##0.00"));
        // The total of every row.
        Currency totaal;
        // Each amount is turned into Currency before it is added, and the sum becomes a double
        // again only for display.
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            totaal += Currency::FromDouble(dataSet.FieldByName(S("VTB_BEDRAG"))->AsFloat());
        dataSet.First();
        FTotaal->setText(Sysutils::FormatFloat(S("#,##0.00"), totaal.ToDouble()));
        UpdateControls();
    };
    FTeBetalen->AfterClose = [this](TDataSet&) {
        // A closed list has no total, so the label goes back to zero instead of keeping that of
        // the previous reference.
        FTotaal->setText(Sysutils::FormatFloat(S("#,##0.00"), 0.0));
        UpdateControls();
    };
    // Whether a row may be edited or deleted depends on that row, so the actions are set again at
    // each move.
    FTeBetalen->AfterScroll = [this](TDataSet&) { UpdateRecordActions(); };
    FDSTeBetalen = CreateDataSource(FTeBetalen);
    SetMainDataSource(FDSTeBetalen);
    SetStatusFields({S("LL_NAAM"), S("LL_VOORNAAM")});
    // No new rows; a row the export locked stays as it is.
    OnCanInsert = [](TQumoDBForm&) { return false; };
    // Asked about the current row, so one list can hold both editable and locked rows.
    OnCanEdit = [this](TQumoDBForm&) { return !Vergrendeld(); };
    OnCanDelete = [this](TQumoDBForm&) { return !Vergrendeld(); };

    for (const auto& [name, scherm] : std::initializer_list<TLink>{{"Fiche", "TVWOFicheCursistForm"},
                                                                    {"Inschrijfmomenten", "TVWOCursistVWOInschrijvingenForm"},
                                                                    {"Loopbanen", "TVWOLoopbaanForm"},
                                                                    {"Vrije Velden", "TVWOCursistVrijveldForm"},
                                                                    {"Begeleidingen", "TVWOCursistBegeleidingenForm"}})
        AddFormLink(S(name), S(name), S(scherm), S(name) == S("Fiche"));
    SetFieldsToParams({S("LL_ID"), S("IU_ID"), S("VWI_ID")});

    auto* boven = new QHBoxLayout();
    auto* refLabel = new QLabel(S("Referentienummer Tallix"), this);
    FReferentie = Named<QLineEdit>(S("EReferentie"), this);
    // Room for ten digits and the two check digits that follow them.
    FReferentie->setMaxLength(12);
    // Digits only (backspace stays).
    FReferentie->setValidator(new QRegularExpressionValidator(QRegularExpression(S("[0-9]*")), FReferentie));
    refLabel->setBuddy(FReferentie);
    auto* noot = new QLabel(S("(OGM nummer zonder tekens en voorloopnullen)"), this);
    FOphalen = Named<QPushButton>(S("BOphalen"), S(cOphalen), this);
    FOphalen->setDefault(true);
    FOphalen->setAutoDefault(true);
    boven->addWidget(refLabel);
    boven->addWidget(FReferentie);
    boven->addWidget(noot);
    boven->addWidget(FOphalen);
    boven->addStretch(1);

    FGrid = LijstGrid(this, FDSTeBetalen, "GRTeBetalen");
    FGrid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });

    auto* onder = new QHBoxLayout();
    onder->addStretch(1);
    onder->addWidget(new QLabel(S("Totaal bedrag"), this));
    FTotaal = Named<QLabel>(S("LTotaal"), Sysutils::FormatFloat(S("#,##0.00"), 0.0), this);
    onder->addWidget(FTotaal);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBTeBetalen")));
    layout->addLayout(boven);
    layout->addWidget(FGrid, 1);
    layout->addLayout(onder);

    connect(FReferentie, &QLineEdit::textChanged, this, Guarded([this] {
                // Any change to the number closes the list, so rows on the screen never belong to
                // another reference than the one typed. It also puts the button back to fetching.
                Leegmaken();
                UpdateControls();
            }));
    connect(FReferentie, &QLineEdit::returnPressed, this, Guarded([this] { OphalenClick(); }));
    connect(FOphalen, &QPushButton::clicked, this, Guarded([this] { OphalenClick(); }));
    UpdateControls();
}

void TVWOOverzichtTeBetalenOpReferentienrForm::InitDataModule()
{
    // The setting exists only in the administrative kind of parameters. Without a data module, or
    // with parameters of another kind, the cast gives null and the setting counts as off.
    const auto* params = DMQumo() ? dynamic_cast<const TQumoadminDBParams*>(&DMQumo()->GetQumoDBParams()) : nullptr;
    FDoExportTX = params != nullptr && params->DoExportTallix();
}

bool TVWOOverzichtTeBetalenOpReferentienrForm::Vergrendeld() const
{
    if (!FTeBetalen->Active() || FTeBetalen->IsEmpty())
        return false;
    // The flag is a set of bits and only the bit with value 2 locks. A flag of 1 leaves the row
    // free, while 2 and 3 both lock it. With no list or no rows there is nothing to lock, hence
    // the test above.
    return (FTeBetalen->FieldByName(S("VTB_EXPORTFLAG"))->AsInteger() & cGeexporteerd) != 0;
}

void TVWOOverzichtTeBetalenOpReferentienrForm::OphalenClick()
{
    // One button works in two directions: an open list is closed, a closed one is fetched. The
    // list's state decides, not the caption.
    if (FTeBetalen->Active())
        Leegmaken();
    else
        GetTeBetalenRecordsPerRefnr();
    UpdateControls();
}

// Checks the typed number, strips its check digits and opens the list for what is left. An empty
// box does nothing. With 1234526 typed, the check gets it filled up to twelve positions, and once
// it passes the query looks for 12345. Both refusals come before the list is touched.
void TVWOOverzichtTeBetalenOpReferentienrForm::GetTeBetalenRecordsPerRefnr()
{
    const QString tekst = FReferentie->text().trimmed();
    if (tekst.isEmpty())
        return;
    // The user types the number without leading zeros, but the check works on the full twelve
    // positions, so the zeros are added for the check only. The text itself stays as typed.
    if (!Dbchecks::TryCheckAccountNumber(Dbchecks::AddZero(tekst, 12)))
        Qumoutils::RaiseClientError(S("Geen geldig OGM nummer"));
    bool geheel = false;
    tekst.toLongLong(&geheel);
    // The cursor goes back to the box before the error is raised, since nothing after the raise is
    // carried out.
    if (!geheel) {
        FReferentie->setFocus();
        Qumoutils::RaiseClientError(S("Referentienummer Tallix moet een geheel getal zijn"));
    }
    // The reference without its two check digits; a 64-bit number, since
    // ten digits go beyond a 32-bit one.
    const qint64 referentie = tekst.left(tekst.size() - 2).toLongLong();
    TCursorGuard wacht(crHourGlass);
    FTeBetalen->Close();
    // Set between Close and Open, so that the query runs with the new reference.
    FTeBetalen->ParamByName(S("REFTX"))->SetValue(referentie);
    FTeBetalen->Open();
    // Only a result with rows turns the caption into the clearing one.
    if (!FTeBetalen->IsEmpty()) {
        FOphalen->setText(S(cLeegmaken));
        FTeBetalen->First();
    }
}

void TVWOOverzichtTeBetalenOpReferentienrForm::Leegmaken()
{
    // Closing also resets the total and the buttons through AfterClose. It is used both by the
    // button and at each change of the number, so it must do no harm when the list is closed
    // already.
    FTeBetalen->Close();
    FOphalen->setText(S(cOphalen));
}

void TVWOOverzichtTeBetalenOpReferentienrForm::UpdateControls()
{
    // With a list open the button must stay usable to clear it; otherwise there has to be a number
    // to look for.
    FOphalen->setEnabled(FTeBetalen->Active() || !FReferentie->text().isEmpty());
    UpdateRecordActions();
}

// Fills the type text, the details and the student's name for each row. The details start with the
// period and then name either the course or the module, depending on the type.
void TVWOOverzichtTeBetalenOpReferentienrForm::CalcTeBetalen(TDataSet& d)
{
    const auto tekst = [&d](const char* veld) { return d.FieldByName(S(veld))->AsString(); };
    const int type = d.FieldByName(S("VTB_TYPE"))->AsInteger();
    d.FieldByName(S("VTB_TypeBeschrijving"))->SetAsString(TypeTekst(type));
    const auto datum = [&d](const char* veld) {
        const TField* f = d.FieldByName(S(veld));
        // A missing date gives an empty text instead of day 0. The dash between the dates is added
        // regardless, so a row with only a start date reads as that date followed by " - ".
        return f->IsNull() ? QString() : Sysutils::DateToStr(f->AsDateTime());
    };
    // For types 0, 2, 3, 5 and 6 the class code, course code and course description follow after "
    // in ". The other types get " - " and the module description, or nothing more when that is
    // null.
    QString details = datum("VL_VAN") + S(" - ") + datum("VL_TOT");
    if (type == 0 || type == 2 || type == 3 || type == 5 || type == 6)
        details += S(" in ") + tekst("VWK_CODE") + S(" - ") + tekst("VOM_CODE") + S(" ") + tekst("VOM_OMSCHRIJVING");
    else if (!d.FieldByName(S("IMD_OMSCHRIJVING"))->IsNull())
        details += S(" - ") + tekst("IMD_OMSCHRIJVING");
    // Course and module descriptions come from the data and can be long, so the text is cut to the
    // 120 characters the field was made with.
    d.FieldByName(S("VTB_details"))->SetAsString(details.left(120));
    d.FieldByName(S("VTB_cursist"))->SetAsString((tekst("LL_NAAM") + S(" ") + tekst("LL_VOORNAAM")).left(150));
}
