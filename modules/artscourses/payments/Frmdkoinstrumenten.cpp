/*
 * Shows the instruments of one institution in a grid, with three tabs under it that follow the
 * selected row. FHuidigeTab holds the tab whose data is in use; a change of tab and a scroll in
 * the grid both lead to OpenDetail, which reads the repairs or the rental history again for
 * HuidigInstrument. The main data source moves along with the tab. MagTabVerlaten decides whether
 * a tab may be left, and TabGewijzigd puts the old tab back if not. DoSetMasterBrowser opens the
 * instruments alone; the two loan lists are linked there but read when a report is printed.
 */
#include "Frmdkoinstrumenten.h"

#include "Schermdelen.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cInstrumentProvider = "DSPDKOInstrumenten";
constexpr auto cHerstellingProvider = "DSPDKOInstrumentHerstelling";
constexpr auto cHistoriekProvider = "DSPDKOBrowseInstrumentVerhuur";
constexpr auto cUitgeleendProvider = "DSPDKOUitgeleendeInstrumenten";

// True while a row is being changed or added and has not been posted yet. MagTabVerlaten uses it
// to keep the user on the tab.
bool Bewerkt(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

} // namespace

TDKOInstrumentenForm::TDKOInstrumentenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Inventaris instrumenten"));
    SetTabCaption(S("Inventaris instrumenten"));
    SetGroup(S("DKO Structuur"));
    SetDefaultBrowserForm(S("TDKOStructBrowseInstellingenForm"));

    FInstrument = CreateClientDataSet(S(cInstrumentProvider), S("CDSInstrument"));
    FInstrument->SetIDField(S("DKI_ID"));
    FInstrument->SetChangedByField(S("DKI_VERANDERDDOOR"));
    FInstrument->SetChangedOnField(S("DKI_VERANDERDOP"));
    FInstrument->OnNewRecord = [this](TDataSet& dataSet) {
        // A new instrument belongs to the institution the list was read for, so the key comes from
        // the query parameter.
        dataSet.FieldByName(S("DKI_INSTELLING_FK"))->SetValue(FInstrument->ParamByName(S("IS_ID"))->Value());
        dataSet.FieldByName(S("DKI_KOFFER"))->SetAsString(S("-"));
    };
    FInstrument->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DKI_NAAM", "&Naam"},
                                  {"DKI_SOORT_FKP", "&Soort"},
                                  {"DKI_UITLEENSTATUS_FKP", "&Uitleenstatus"},
                                  {"DKI_INSTRUMENTNUMMER", "Nummer instrument"},
                                  {"DKI_MERK", "Merk"},
                                  {"DKI_FABRIEKSNUMMER", "Fabrieksnummer"},
                                  {"DKI_AANKOOPDATUM", "Datum &aankoop"},
                                  {"DKI_AANKOOPWAARDE", "&Waarde aankoop"},
                                  {"DKI_FACTUURWAARDE", "Waarde &factuur"},
                                  {"DKI_EIGENAAR", "Ei&genaar"},
                                  {"DKI_EXTERNEUITLENER", "Externe u&itlener"},
                                  {"DKI_HUURGELD", "Huurgel&d"},
                                  {"DKI_WAARBORG", "Waarb&org"},
                                  {"DKI_EXTRABEDRAG", "Extra bedrag"},
                                  {"DKI_VERZEKERINGSPREMIE", "Ver&zekeringspremie"},
                                  {"DKI_KOFFER", "&Koffer"},
                                  {"DKI_OPMERKINGEN", "Opmerkingen"}});
        // The labels above serve the entry fields, where & marks the shortcut letter. These four
        // also appear as grid columns and need a heading without it: DKI_HUURGELD is "Huurgel&d"
        // beside its field and "Huurgeld" above its column. A labelled field with an & that is
        // taken out of the hidden list below needs a line here too.
        dataSet.SetGridCaptions({{"DKI_NAAM", "Naam"}, {"DKI_HUURGELD", "Huurgeld"}, {"DKI_WAARBORG", "Waarborg"},
                                 {"DKI_KOFFER", "Koffer"}});
        // Hidden in the grid, not on the screen as a whole: type, loan status, purchase data,
        // owner and remarks have their editors on the first tab.
        dataSet.HideFields({"DKI_ID", "DKI_INSTELLING_FK", "DKI_SOORT_FKP", "DKI_UITLEENSTATUS_FKP", "DKI_OPMERKINGEN",
                            "DKI_FABRIEKSNUMMER", "DKI_AANKOOPWAARDE", "DKI_FACTUURWAARDE", "DKI_EIGENAAR",
                            "DKI_EXTERNEUITLENER", "DKI_VERZEKERINGSPREMIE", "DKI_EXTRABEDRAG", "DKI_AANKOOPDATUM",
                            "DKI_VERANDERDDOOR", "DKI_VERANDERDOP"});
        for (const char* veld : {"DKI_AANKOOPWAARDE", "DKI_FACTUURWAARDE", "DKI_HUURGELD", "DKI_WAARBORG",
                                 "DKI_EXTRABEDRAG", "DKI_VERZEKERINGSPREMIE"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S("0.00"));
        dataSet.FieldByName(S("DKI_AANKOOPDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.FieldByName(S("DKI_NAAM"))->SetRequired(true);
    };
    // Moving to another instrument makes the open repairs or history out of date, so they are read
    // again. On the first tab no detail is shown and the extra query is spared.
    FInstrument->AfterScroll = [this](TDataSet&) {
        if (FHuidigeTab != tbInstrument)
            OpenDetail(FHuidigeTab);
    };
    FDSInstrument = CreateDataSource(FInstrument);
    SetMainDataSource(FDSInstrument);

    FHerstellingen = CreateClientDataSet(S(cHerstellingProvider), S("CDSHerstellingen"));
    FHerstellingen->SetIDField(S("DKH_ID"));
    FHerstellingen->SetChangedByField(S("DKH_VERANDERDDOOR"));
    FHerstellingen->SetChangedOnField(S("DKH_VERANDERDOP"));
    // The user can't fill in this link, as the field is hidden and has no editor. Without it a new
    // repair would belong to no instrument.
    FHerstellingen->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("DKH_DKOINSTRUMENT_FK"))->SetValue(HuidigInstrument());
    };
    FHerstellingen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DKH_DATUM", "&Datum"}, {"DKH_AARD", "&Aard"}, {"DKH_BEDRAG", "Bedra&g"},
                                  {"DKH_HERSTELLER", "Her&steller"}});
        dataSet.SetGridCaptions(
            {{"DKH_DATUM", "Datum"}, {"DKH_AARD", "Aard"}, {"DKH_BEDRAG", "Bedrag"}, {"DKH_HERSTELLER", "Hersteller"}});
        dataSet.HideFields({"DKH_ID", "DKH_DKOINSTRUMENT_FK", "DKH_VERANDERDDOOR", "DKH_VERANDERDOP"});
        dataSet.FieldByName(S("DKH_DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.FieldByName(S("DKH_BEDRAG"))->SetDisplayFormat(S("0.00"));
    };
    FDSHerstellingen = CreateDataSource(FHerstellingen);

    FHistoriek = Basescreens::NewReadOnlyDataSet(*this, S(cHistoriekProvider), S("CDSHistoriek"));
    FHistoriek->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DHI_DATUMONTLENING", "Datum ontlening"},
                                  {"DHI_DATUMINLEVERING", "Datum inlevering"},
                                  {"DHI_DATUMINGELEVERD", "Datum ingeleverd"},
                                  {"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                  {"IU_STAMBOEKNUMMER", "Stamboeknummer"}});
        // The history tells who had the instrument and when; the keys, amounts and payment mark
        // that come along are left out of the grid.
        dataSet.HideFields({"DHI_ID", "DHI_DKOINSTRUMENT_FK", "DHI_HUURGELD", "DHI_WAARBORG", "DHI_EXTRABEDRAG",
                            "DHI_BETAALD", "LL_ID"});
        for (const char* veld : {"DHI_DATUMONTLENING", "DHI_DATUMINLEVERING", "DHI_DATUMINGELEVERD", "LL_GEBOORTEDATUM"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    FDSHistoriek = CreateDataSource(FHistoriek);

    FUitgeleend = Basescreens::NewReadOnlyDataSet(*this, S(cUitgeleendProvider), S("CDSUitgeleend"));
    // No grid on this screen shows the list, so it needs formats for the reports but no captions
    // or hidden fields.
    FUitgeleend->AfterOpen = [](TDataSet& dataSet) {
        for (const char* veld : {"DHI_DATUMONTLENING", "DHI_DATUMINLEVERING"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
        for (const char* veld : {"DHI_HUURGELD", "DHI_WAARBORG"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S("0.00"));
    };

    // The same loans by pupil.
    FUitgeleendLeerlingen =
        Basescreens::NewReadOnlyDataSet(*this, S(cUitgeleendProvider), S("CDSUitgeleendLeerlingen"));
    // A second dataset on the same provider, because each of the two loan reports needs its own
    // order: this one by name and first name of the pupil, then by instrument.
    FUitgeleendLeerlingen->SetIndexFieldNames(S("LL_NAAMSORT;LL_VOORNAAMSORT;DKI_NAAM"));
    // Takes the handler as it is at this moment, so it must come after the assignment above.
    // Sharing works because the handler touches just the dataset it is given.
    FUitgeleendLeerlingen->AfterOpen = FUitgeleend->AfterOpen;

    SetShippedReportFolder(S(":/artscourses/payments/reports"));
    AddReportDef(S("Overzicht instrumenten"), S("oinstrumenten.arf"), true);
    AddReportDef(S("Overzicht herstellingen geselecteerd instrument"), S("oherstinstrum.arf"));
    AddReportDef(S("Overzicht verhuur geselecteerd instrument"), S("ohuurinstrum.arf"));
    AddReportDef(S("Overzicht uitgeleende instrumenten per instrument"), S("dkooinstrumuit.arf"));
    AddReportDef(S("Overzicht uitgeleende instrumenten per leerling"), S("dkooinstrumuitlln.arf"));

    // The list of instruments, and under it the three tabs.
    auto* grid = Schermdelen::Grid(this, "GRInstrumenten", FDSInstrument);

    auto* fiche = new QWidget(this);
    auto* raster = new QGridLayout(fiche);
    // Puts a label and its editor side by side in the grid layout. One logical column takes two
    // real ones: kolom 0 uses 0 and 1, kolom 1 uses 2 and 3, so EDHuurgeld at (2, 1) gets its
    // label in column 2 and its editor in column 3 of row 2. The label is bound to the field,
    // which makes the display labels set in AfterOpen its text. The editor must already be bound
    // by the caller.
    const auto editor = [&](QWidget* ed, const char* naam, const char* veld, int rij, int kolom) {
        ed->setObjectName(S(naam));
        auto* label = new TQumoFieldLabel(fiche);
        label->Bind(FDSInstrument, S(veld));
        label->setBuddy(ed);
        raster->addWidget(label, rij, kolom * 2);
        raster->addWidget(ed, rij, kolom * 2 + 1);
    };
    const auto tekst = [&](const char* naam, const char* veld, int rij, int kolom) {
        auto* ed = new TQumoDBEdit(fiche);
        ed->Bind(FDSInstrument, S(veld));
        editor(ed, naam, veld, rij, kolom);
    };
    const auto code = [&](const char* naam, const char* veld, const char* type, int rij, int kolom) {
        auto* combo = new TQumoParamLookupCombo(fiche);
        combo->SetParamType(S(type));
        combo->Bind(FDSInstrument, S(veld));
        editor(combo, naam, veld, rij, kolom);
    };
    tekst("EDNaam", "DKI_NAAM", 0, 0);
    code("LUSoort", "DKI_SOORT_FKP", "TPINS", 1, 0);
    code("LUUitleenstatus", "DKI_UITLEENSTATUS_FKP", "DSUI", 2, 0);
    tekst("EDInstrumentnummer", "DKI_INSTRUMENTNUMMER", 3, 0);
    tekst("EDMerk", "DKI_MERK", 4, 0);
    tekst("EDFabrieksnummer", "DKI_FABRIEKSNUMMER", 5, 0);
    auto* aankoop = new TQumoDBDateEdit(fiche);
    aankoop->Bind(FDSInstrument, S("DKI_AANKOOPDATUM"));
    editor(aankoop, "EDAankoopdatum", "DKI_AANKOOPDATUM", 6, 0);
    tekst("EDAankoopwaarde", "DKI_AANKOOPWAARDE", 7, 0);
    tekst("EDFactuurwaarde", "DKI_FACTUURWAARDE", 8, 0);
    tekst("EDEigenaar", "DKI_EIGENAAR", 0, 1);
    tekst("EDExterneUitlener", "DKI_EXTERNEUITLENER", 1, 1);
    tekst("EDHuurgeld", "DKI_HUURGELD", 2, 1);
    tekst("EDWaarborg", "DKI_WAARBORG", 3, 1);
    tekst("EDExtraBedrag", "DKI_EXTRABEDRAG", 4, 1);
    tekst("EDVerzekeringspremie", "DKI_VERZEKERINGSPREMIE", 5, 1);
    auto* koffer = Named<TQumoDBCheckBox>(S("CBKoffer"), fiche);
    koffer->setText(S("&Koffer"));
    koffer->Bind(FDSInstrument, S("DKI_KOFFER"));
    // The check box carries its own caption, so it skips the helper and goes straight to column 3,
    // under the other editors of the second group.
    raster->addWidget(koffer, 6, 3);
    auto* opmerkingen = new TQumoDBMemo(fiche);
    opmerkingen->Bind(FDSInstrument, S("DKI_OPMERKINGEN"));
    editor(opmerkingen, "MEOpmerkingen", "DKI_OPMERKINGEN", 7, 1);

    auto* herstellingen = new QWidget(this);
    auto* hLayout = new QVBoxLayout(herstellingen);
    auto* hGrid = Schermdelen::Grid(herstellingen, "GRHerstellingen", FDSHerstellingen);
    hLayout->addWidget(hGrid, 1);
    auto* hVelden = new QFormLayout;
    // Naming std::pair turns the literals into plain pointers. That gives all four entries the
    // same type, whatever their length, which the list in braces requires.
    for (const auto& [naam, veld] : {std::pair{"EDHerstelDatum", "DKH_DATUM"}, std::pair{"EDAard", "DKH_AARD"},
                                     std::pair{"EDHerstelBedrag", "DKH_BEDRAG"},
                                     std::pair{"EDHersteller", "DKH_HERSTELLER"}}) {
        // Bind is called on the concrete editor type inside the branches; name, label and placing
        // need no more than a QWidget and follow once for both kinds.
        QWidget* ed = nullptr;
        // Compares the text. A plain == on two const char pointers would compare addresses.
        if (QLatin1String(veld) == QLatin1String("DKH_DATUM")) {
            auto* datum = new TQumoDBDateEdit(herstellingen);
            datum->Bind(FDSHerstellingen, S(veld));
            ed = datum;
        } else {
            auto* regel = new TQumoDBEdit(herstellingen);
            regel->Bind(FDSHerstellingen, S(veld));
            ed = regel;
        }
        ed->setObjectName(S(naam));
        auto* label = new TQumoFieldLabel(herstellingen);
        label->Bind(FDSHerstellingen, S(veld));
        label->setBuddy(ed);
        hVelden->addRow(label, ed);
    }
    hLayout->addLayout(hVelden);

    auto* historiek = Schermdelen::Grid(this, "GRHistoriek", FDSHistoriek);

    FTabs = Named<QTabWidget>(S("PCInstrumenten"), this);
    // The tabs must be added in the order of TTab, because the index that QTabWidget reports is
    // compared directly with those values.
    FTabs->addTab(fiche, S("Instrument"));
    FTabs->addTab(herstellingen, S("Herstellingen"));
    FTabs->addTab(historiek, S("Historiek verhuur"));
    // Connected after the tabs are added, so the change of index that the first addTab causes does
    // not reach TabGewijzigd.
    QObject::connect(FTabs, &QTabWidget::currentChanged, this, [this](int tab) { RunUserAction([&] { TabGewijzigd(tab); }); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBRecord")));
    layout->addWidget(grid, 1);
    layout->addWidget(FTabs, 1);
}

QVariant TDKOInstrumentenForm::HuidigInstrument() const
{
    // With no instrument the answer is -1, not a null, so callers can pass it on as a parameter
    // without a check of their own. In the print parameters it then reads "DKI_ID=-1".
    if (!FInstrument->Active() || FInstrument->IsEmpty())
        return -1;
    return FInstrument->FieldByName(S("DKI_ID"))->Value();
}

bool TDKOInstrumentenForm::MagTabVerlaten(int tab) const
{
    // Without an instrument there is nothing to show repairs or rentals for, so the first tab
    // can't be left.
    if (!FInstrument->Active() || FInstrument->IsEmpty())
        return false;
    // Picks the list that belongs to the tab; for the first tab that is the list of instruments
    // itself.
    const TQumoClientDataSet* lijst = tab == tbHerstellingen ? FHerstellingen
                                      : tab == tbHistoriek   ? FHistoriek
                                                             : FInstrument;
    // The instruments are checked on each tab, not just on the first: an instrument row still
    // being changed also blocks the step from repairs to history.
    return lijst->Active() && !Bewerkt(*lijst) && !Bewerkt(*FInstrument);
}

void TDKOInstrumentenForm::OpenDetail(int tab)
{
    // Meant for the two detail tabs. Any value other than tbHerstellingen leads to the history, so
    // both callers rule out tbInstrument first.
    TQumoClientDataSet* lijst = tab == tbHerstellingen ? FHerstellingen : FHistoriek;
    lijst->RefreshParam(S("DKI_ID"), HuidigInstrument());
}

void TDKOInstrumentenForm::TabGewijzigd(int tab)
{
    // The signal comes back when the code below restores the old tab. FTerugzetten stops that
    // second call, which would otherwise start the check again.
    if (FTerugzetten || tab == FHuidigeTab)
        return;
    // QTabWidget reports the change after it has happened, so refusing means switching back.
    // Example: a repair is being edited on tab 1 and the user clicks tab 2. MagTabVerlaten(1) is
    // false, the index returns to 1, the nested call stops at the first test, and FHuidigeTab has
    // been 1 throughout.
    if (!MagTabVerlaten(FHuidigeTab)) {
        // Back to the tab the user is still busy on.
        FTerugzetten = true;
        FTabs->setCurrentIndex(FHuidigeTab);
        FTerugzetten = false;
        return;
    }
    // Set before the detail is read, so that a scroll from here on refreshes the list of the new
    // tab.
    FHuidigeTab = tab;
    if (tab == tbInstrument) {
        // Both details are closed on the way back to the first tab. A direct step from repairs to
        // history leaves the repairs open; they are read again when their tab returns.
        FHerstellingen->Close();
        FHistoriek->Close();
        SetMainDataSource(FDSInstrument);
        return;
    }
    // The detail is read first and then becomes the main data source, so the switch finds rows of
    // the current instrument.
    OpenDetail(tab);
    SetMainDataSource(tab == tbHerstellingen ? FDSHerstellingen : FDSHistoriek);
}

void TDKOInstrumentenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!master)
        return;
    // The error comes before any link is made, so a master without IS_ID leaves the datasets
    // untouched.
    TDataSource* instelling = FindDataSourceWithField(master, S("IS_ID"));
    if (!instelling)
        Qumoutils::RaiseClientError(S("Instelling niet gevonden"));
    // The link supplies the IS_ID for the query and for new instruments, so it precedes Open.
    FInstrument->SetMasterdataSource(instelling, S("IS_ID"));
    FInstrument->Open();
    // The loan lists are linked but not opened, which saves two queries for users who don't print.
    FUitgeleend->SetMasterdataSource(instelling, S("IS_ID"));
    FUitgeleendLeerlingen->SetMasterdataSource(instelling, S("IS_ID"));
}

void TDKOInstrumentenForm::DoOnGetPrintParams(QStringList& params)
{
    // Taken from the parameter the list was read with, so a print covers the same institution as
    // the screen.
    const QVariant instelling = FInstrument->ParamByName(S("IS_ID"))->Value();
    const QVariant instrument = HuidigInstrument();
    params << S("IS_ID=") + instelling.toString() << S("DKI_ID=") + instrument.toString();
    // Every print reads its lists as they are now, for the current instrument.
    FHerstellingen->RefreshParam(S("DKI_ID"), instrument);
    FHistoriek->RefreshParam(S("DKI_ID"), instrument);
    // These two cover the whole institution, so they take IS_ID and not the selected instrument.
    FUitgeleend->RefreshParam(S("IS_ID"), instelling);
    FUitgeleendLeerlingen->RefreshParam(S("IS_ID"), instelling);
    TQumoDBForm::DoOnGetPrintParams(params);
}

QList<TDataSet*> TDKOInstrumentenForm::ExtraReportDataSets() const
{
    // The instruments are named here as well, because the main data source points to the repairs
    // or the history while one of those tabs is in use.
    return {FInstrument, FHerstellingen, FHistoriek, FUitgeleend, FUitgeleendLeerlingen};
}
