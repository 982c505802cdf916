/*
 * Lets the user choose what a clause excludes and rewrites the clause's sentence and flags after
 * each change. Four detail datasets share one provider and are split by filters, while the group
 * lists filter on the sets FVormen and FFinaliteiten. The add and remove handlers change a detail
 * row, refresh those sets where needed and end in WriteClausuleringTekst, which has
 * Clausuleringtekst build the sentence. Init must run before the dialog is shown, because it loads
 * the data. The clause record stays local until BOKClick applies or cancels it, and CanClose
 * refuses other ways out unless there was an error.
 */
#include "Dlgclausuleringdetails.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Clausuleringtekst.h"
#include "Schoolorgutils.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>


namespace {

constexpr auto cFicheProvider = "DSPClausuleringFiche";
// Serves all four detail lists; which rows a list shows depends on its filter alone.
constexpr auto cDetailsProvider = "DSPClausuleringDetails";
constexpr auto cAGProvider = "DSPClausuleringSelectAG";
constexpr auto cParmProvider = "ParmDropDown";

bool Leeg(TDataSet& d, const char* field)
{
    return d.FieldByName(S(field))->IsNull();
}

// Bit 1 of TCD_FLAGS separates an exception from a subdivision, as both kinds of row refer to a
// group.
bool Uitzondering(TDataSet& d)
{
    return (d.FieldByName(S("TCD_FLAGS"))->AsInteger() & 1) != 0;
}

} // namespace

// Creates the datasets with their filters first and the controls after them. Some filters read
// controls that don't exist yet at that point, so no dataset may be opened here; GetData does that
// later.
TClausuleringDetailsDialog::TClausuleringDetailsDialog(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Selectie clausulering details"));
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowState(windowState() | Qt::WindowMaximized);

    // The same type is loaded into several datasets because each needs its own filter and its own
    // cursor.
    const auto parm = [this](const char* name, const char* type) {
        TQumoClientDataSet* cds = CreateClientDataSet(S(cParmProvider), S(name));
        cds->SetReadOnly(true);
        cds->ParamByName(S("P_TYPE"))->SetAsString(S(type));
        return cds;
    };
    // Accepts codes that end in SO, such as ASO; a code like NVT drops out of the lists filtered
    // with it.
    const auto so = [](TDataSet& d) { return d.FieldByName(S("P_CODE"))->AsString().right(2) == S("SO"); };
    CDSONDV = parm("CDSONDV", "ONDV");
    CDSONDV->OnFilterRecord = [so](TDataSet& d, bool& accept) { accept = so(d); };
    CDSONDV->SetFiltered(true);
    // Has no filter, so that the lookup fields also find forms the select list leaves out, and so
    // that GetData can locate NVT.
    CDSONDVLookup = parm("CDSONDVLookup", "ONDV");
    CDSONDVFilter = parm("CDSONDVFilter", "ONDV");
    // Fills the combo box with the forms not excluded yet. The filter reads FVormen as it is at
    // that moment, so a change to the set shows only after RefreshFilter.
    CDSONDVFilter->OnFilterRecord = [this, so](TDataSet& d, bool& accept) {
        accept = so(d) && !FVormen.contains(d.FieldByName(S("P_ID"))->AsLargeInt());
    };
    CDSONDVFilter->SetFiltered(true);
    CDSKGLJ = parm("CDSKGLJ", "KGLJ");
    CDSFINA = parm("CDSFINA", "FINA");
    CDSFINA->OnFilterRecord = [](TDataSet& d, bool& accept) {
        accept = !d.FieldByName(S("P_EXTRA"))->AsString().isEmpty();
    };
    CDSFINA->SetFiltered(true);
    // Unfiltered, so that a stored finality without P_EXTRA still gets its code and description.
    CDSFINALookup = parm("CDSFINALookup", "FINA");
    for (TQumoClientDataSet* cds : {CDSONDV, CDSONDVFilter, CDSFINA})
        cds->AfterOpen = [](TDataSet& d) { d.ShowOnlyFields({{"P_CODE", "Code"}, {"P_OMSCHRIJVING", "Omschrijving"}}); };

    const auto groepen = [this](const char* name) {
        TQumoClientDataSet* cds = CreateClientDataSet(S(cAGProvider), S(name));
        cds->SetReadOnly(true);
        cds->AfterOpen = [](TDataSet& d) {
            d.ShowOnlyFields({{"AG_CODE", "Code"},
                              {"AG_OMSCHRIJVING", "Omschrijving"},
                              {"ONDERWIJSVORM", "Onderwijsvorm"},
                              {"STUDIERICHTING", "Studierichting"},
                              {"FINALITEIT", "Finaliteit"}});
        };
        return cds;
    };
    CDSSelectAdmGroep = groepen("CDSSelectAdmGroep");
    // An exception makes sense only within a form that is excluded as a whole, so this list offers
    // the groups of the forms in FVormen and is empty while none is chosen.
    CDSSelectAdmGroep->OnFilterRecord = [this](TDataSet& d, bool& accept) {
        accept = FVormen.contains(d.FieldByName(S("AG_ONDERWIJSVORM_FKP"))->AsLargeInt())
            && ZoekOK(d, ESearchGroep->text()) && (!CBGeldigGroep->isChecked() || Geldig(d));
    };
    CDSSelectAdmGroep->SetFiltered(true);
    CDSSelectAGOnderverdeling = groepen("CDSSelectAGOnderverdeling");
    // Offers groups of record type O that are not covered yet by a chosen form or finality; a
    // group without finality passes the finality test. The blank first item of the combo box has
    // invalid data and therefore doesn't restrict the form.
    CDSSelectAGOnderverdeling->OnFilterRecord = [this](TDataSet& d, bool& accept) {
        const qint64 vorm = d.FieldByName(S("AG_ONDERWIJSVORM_FKP"))->AsLargeInt();
        const QVariant gekozen = LEONDVorm->currentData();
        accept = d.FieldByName(S("AG_RECORDTYPE"))->AsString() == S("O") && !FVormen.contains(vorm)
            && (Leeg(d, "FINALITEIT_FKP") || !FFinaliteiten.contains(d.FieldByName(S("FINALITEIT_FKP"))->AsLargeInt()))
            && ZoekOK(d, EAGOnderverdelignSearch->text()) && (!gekozen.isValid() || gekozen.toLongLong() == vorm)
            && (!CBGeldigOnderverdeling->isChecked() || Geldig(d));
    };
    CDSSelectAGOnderverdeling->SetFiltered(true);
    // Has no filter: a group already chosen must keep its code and description after the select
    // lists have filtered it out.
    CDSAGLookup = groepen("CDSAGLookup");

    CDSClausulering = CreateClientDataSet(S(cFicheProvider), S("CDSClausulering"));
    CDSClausulering->SetIDField(S("TC_ID"));
    // Posting must not save the clause by itself: WriteClausuleringTekst(true) applies the
    // changes, and BOKClick can still cancel them.
    CDSClausulering->SetAutoCommit(false);

    // Makes one detail list from the row test and the lookup fields it is given. The test decides
    // what the list shows, so a new row must have its deciding fields filled in before Post.
    const auto details = [this](const char* name, std::function<bool(TDataSet&)> kind, std::function<void(TDataSet&)> lookups) {
        TQumoClientDataSet* cds = CreateClientDataSet(S(cDetailsProvider), S(name));
        cds->SetIDField(S("SCD_ID"));
        cds->SetConfirmDelete(false);
        cds->OnFilterRecord = [kind](TDataSet& d, bool& accept) { accept = kind(d); };
        cds->SetFiltered(true);
        // FTC_ID is read when a row is added and not when this handler is set, because Init fills
        // it in later. Flags 0 means no exception; VoegUitzonderingToe overrides it.
        cds->OnNewRecord = [this](TDataSet& d) {
            d.FieldByName(S("TCD_CLAUSULERING_FK"))->SetAsLargeInt(FTC_ID);
            d.FieldByName(S("TCD_FLAGS"))->SetAsInteger(0);
        };
        lookups(*cds);
        return cds;
    };
    const auto groepLookups = [this](TDataSet& cds) {
        cds.AddLookupField(S("TCD_AGCODE"), TFieldType::ftString, 6, S("TCD_ADMGROEP_FK"), CDSAGLookup, S("AG_ID"), S("AG_CODE"));
        cds.AddLookupField(S("TCD_AGOMSCHRIJVING"), TFieldType::ftString, 200, S("TCD_ADMGROEP_FK"), CDSAGLookup, S("AG_ID"),
                           S("AG_OMSCHRIJVING"));
        cds.AddLookupField(S("TCD_ONDERWIJSVORM"), TFieldType::ftString, 50, S("TCD_ADMGROEP_FK"), CDSAGLookup, S("AG_ID"),
                           S("ONDERWIJSVORM"));
        cds.AddLookupField(S("TCD_STUDIERICHTING"), TFieldType::ftString, 1024, S("TCD_ADMGROEP_FK"), CDSAGLookup,
                           S("AG_ID"), S("STUDIERICHTING"));
    };
    // The kind of a detail row follows from its fields. No group and no finality is a form, a
    // group with bit 1 an exception, a group without it a subdivision, and a finality without a
    // group a finality.
    CDSClausuleringONDV = details(
        "CDSClausuleringONDV", [](TDataSet& d) { return Leeg(d, "TCD_ADMGROEP_FK") && Leeg(d, "TCD_FINALITEIT_FKP"); },
        [this](TDataSet& cds) {
            cds.AddLookupField(S("TCD_ONDVCODE"), TFieldType::ftString, 10, S("TCD_ONDERWIJSVORM_FKP"), CDSONDVLookup,
                               S("P_ID"), S("P_CODE"));
            cds.AddLookupField(S("TCD_ONDVOMSCHRIJVING"), TFieldType::ftString, 1024, S("TCD_ONDERWIJSVORM_FKP"),
                               CDSONDVLookup, S("P_ID"), S("P_OMSCHRIJVING"));
        });
    CDSClausuleringONDV->AfterOpen = [](TDataSet& d) {
        d.ShowOnlyFields({{"TCD_ONDVCODE", "Code"}, {"TCD_ONDVOMSCHRIJVING", "Omschrijving"}});
    };
    CDSUitzonderingen = details("CDSUitzonderingen", [](TDataSet& d) { return Uitzondering(d); }, groepLookups);
    CDSOnderverdelingen = details(
        "CDSOnderverdelingen", [](TDataSet& d) { return !Leeg(d, "TCD_ADMGROEP_FK") && !Uitzondering(d); },
        [this, groepLookups](TDataSet& cds) {
            groepLookups(cds);
            cds.AddLookupField(S("TCD_FINALITEIT"), TFieldType::ftString, 1024, S("TCD_FINALITEIT_FKP"), CDSFINALookup,
                               S("P_ID"), S("P_OMSCHRIJVING"));
        });
    // Sorts on form, so the subdivisions of one form stand together in the grid and in the
    // sentence, which is built in dataset order.
    CDSOnderverdelingen->SetIndexFieldNames(S("TCD_ONDERWIJSVORM_FKP"));
    for (TQumoClientDataSet* cds : {CDSUitzonderingen, CDSOnderverdelingen})
        cds->AfterOpen = [](TDataSet& d) {
            d.ShowOnlyFields({{"TCD_AGCODE", "Code"},
                              {"TCD_AGOMSCHRIJVING", "Omschrijving"},
                              {"TCD_ONDERWIJSVORM", "Onderwijsvorm"},
                              {"TCD_STUDIERICHTING", "Studierichting"}});
        };
    // The test on the group is needed because a subdivision row can carry a finality as well,
    // copied from its group.
    CDSClausuleringFINA = details(
        "CDSClausuleringFINA", [](TDataSet& d) { return !Leeg(d, "TCD_FINALITEIT_FKP") && Leeg(d, "TCD_ADMGROEP_FK"); },
        [this](TDataSet& cds) {
            cds.AddLookupField(S("TCD_FINACODE"), TFieldType::ftString, 10, S("TCD_FINALITEIT_FKP"), CDSFINALookup, S("P_ID"),
                               S("P_CODE"));
            cds.AddLookupField(S("TCD_FINAOMSCHRIJVING"), TFieldType::ftString, 1024, S("TCD_FINALITEIT_FKP"), CDSFINALookup,
                               S("P_ID"), S("P_OMSCHRIJVING"));
        });
    CDSClausuleringFINA->AfterOpen = [](TDataSet& d) {
        d.ShowOnlyFields({{"TCD_FINACODE", "Code"}, {"TCD_FINAOMSCHRIJVING", "Omschrijving"}});
    };

    // --- controls
    LTitel = new QLabel(this);
    LTitel->setObjectName(S("LTitel"));
    PCDetails = new QTabWidget(this);
    PCDetails->setObjectName(S("PCDetails"));
    // Double-clicking a list does the same as its button, so both are given the same method.
    const auto grid = [this](const char* name, TQumoClientDataSet* cds, std::function<void()> dubbel) {
        auto* g = Schermdelen::Grid(this, name, CreateDataSource(cds));
        g->OnDblClick = Guarded(dubbel);
        return g;
    };
    const auto knop = [this](const char* name, const char* text, std::function<void()> actie) {
        auto* b = Named<QPushButton>(S(name), S(text), this);
        connect(b, &QPushButton::clicked, this, Guarded(actie));
        return b;
    };
    // One pair of lists with its buttons on a grid row.
    const auto paar = [&](QGridLayout* layout, int row, QWidget* links, QWidget* rechts, const char* toe,
                          std::function<void()> toeActie, const char* weg, std::function<void()> wegActie) {
        auto* knoppen = new QVBoxLayout;
        knoppen->addWidget(knop(toe, ">", toeActie));
        knoppen->addWidget(knop(weg, "<", wegActie));
        layout->addWidget(links, row, 0);
        layout->addLayout(knoppen, row, 1);
        layout->addWidget(rechts, row, 2);
    };

    auto* tsVorm = new QWidget(PCDetails);
    auto* vorm = new QGridLayout(tsVorm);
    paar(vorm, 0, grid("GRONDV", CDSONDV, [this] { VoegONDVToe(); }),
         grid("GRClausuleringONDV", CDSClausuleringONDV, [this] { VerwijderONDV(); }), "BVoegONDVToe",
         [this] { VoegONDVToe(); }, "BVerwijderONDV", [this] { VerwijderONDV(); });
    ESearchGroep = new QLineEdit(tsVorm);
    ESearchGroep->setObjectName(S("ESearchGroep"));
    connect(ESearchGroep, &QLineEdit::textChanged, this, Guarded([this] { Herfilter(); }));
    CBGeldigGroep = Named<QCheckBox>(S("CBGeldigGroep"), S("toon enkel huidig geldige groepen"), tsVorm);
    // Checked before the signal is connected, so building the form doesn't start a refilter.
    CBGeldigGroep->setChecked(true);
    connect(CBGeldigGroep, &QCheckBox::toggled, this, Guarded([this] { Herfilter(); }));
    auto* zoek = new QHBoxLayout;
    zoek->addWidget(new QLabel(S("Zoeken"), tsVorm));
    zoek->addWidget(ESearchGroep);
    zoek->addWidget(CBGeldigGroep);
    vorm->addLayout(zoek, 1, 0);
    vorm->addWidget(new QLabel(S("Uitgezonderd"), tsVorm), 1, 2);
    paar(vorm, 2, grid("GRSelectAdmGroep", CDSSelectAdmGroep, [this] { VoegUitzonderingToe(); }),
         grid("GRUitzonderingen", CDSUitzonderingen, [this] { VerwijderUitzondering(); }), "BVoegUitzonderingToe",
         [this] { VoegUitzonderingToe(); }, "BVerwijderUitzondering", [this] { VerwijderUitzondering(); });
    PCDetails->addTab(tsVorm, S("Niet toegelaten tot onderwijsvorm(en)"));

    TSOnderverdeling = new QWidget(PCDetails);
    auto* onderverdeling = new QGridLayout(TSOnderverdeling);
    LKeuzelijstOnderverdeling = new QLabel(S("Keuzelijst onderverdelingen"), TSOnderverdeling);
    LOnderverdelingRechts = new QLabel(S("Niet toegelaten tot onderverdeling(en)"), TSOnderverdeling);
    onderverdeling->addWidget(LKeuzelijstOnderverdeling, 0, 0);
    onderverdeling->addWidget(LOnderverdelingRechts, 0, 2);
    EAGOnderverdelignSearch = new QLineEdit(TSOnderverdeling);
    EAGOnderverdelignSearch->setObjectName(S("EAGOnderverdelignSearch"));
    connect(EAGOnderverdelignSearch, &QLineEdit::textChanged, this, Guarded([this] { Herfilter(); }));
    LEONDVorm = new QComboBox(TSOnderverdeling);
    LEONDVorm->setObjectName(S("LEONDVorm"));
    // Only the subdivision list depends on this choice. OnderwijsvormGewijzigd blocks this signal
    // while it refills the box.
    connect(LEONDVorm, &QComboBox::currentIndexChanged, this, Guarded([this] { CDSSelectAGOnderverdeling->RefreshFilter(); }));
    CBGeldigOnderverdeling = Named<QCheckBox>(S("CBGeldigOnderverdeling"),
                                              S("toon enkel huidig geldige groepen"), TSOnderverdeling);
    CBGeldigOnderverdeling->setChecked(true);
    connect(CBGeldigOnderverdeling, &QCheckBox::toggled, this, Guarded([this] { Herfilter(); }));
    auto* filters = new QHBoxLayout;
    filters->addWidget(new QLabel(S("Zoeken"), TSOnderverdeling));
    filters->addWidget(EAGOnderverdelignSearch);
    filters->addWidget(new QLabel(S("Onderwijsvorm"), TSOnderverdeling));
    filters->addWidget(LEONDVorm);
    filters->addWidget(CBGeldigOnderverdeling);
    onderverdeling->addLayout(filters, 1, 0);
    paar(onderverdeling, 2, grid("GRSelectAGOnderverdeling", CDSSelectAGOnderverdeling, [this] { VoegOnderverdelingToe(); }),
         grid("GROnderverdelingen", CDSOnderverdelingen, [this] { VerwijderOnderverdeling(); }), "BVoegOnderverdelingToe",
         [this] { VoegOnderverdelingToe(); }, "BVerwijderOnderverdeling", [this] { VerwijderOnderverdeling(); });
    PCDetails->addTab(TSOnderverdeling, S("Niet toegelaten tot onderverdeling(en)"));

    TSFinaliteit = new QWidget(PCDetails);
    auto* finaliteit = new QGridLayout(TSFinaliteit);
    paar(finaliteit, 0, grid("GRFINA", CDSFINA, [this] { VoegFINAToe(); }),
         grid("GRClausuleringFINA", CDSClausuleringFINA, [this] { VerwijderFINA(); }), "BVoegFINAToe",
         [this] { VoegFINAToe(); }, "BVerwijderFINA", [this] { VerwijderFINA(); });
    PCDetails->addTab(TSFinaliteit, S("Niet toegelaten tot finaliteit(en)"));

    LOmschrijving = new QLabel(this);
    LOmschrijving->setObjectName(S("LOmschrijving"));
    // Read-only because the sentence is generated: the next change to a list would overwrite typed
    // text.
    auto* memo = Named<TQumoDBMemo>(S("MOmschrijving"), this);
    memo->setReadOnly(true);
    memo->Bind(CreateDataSource(CDSClausulering), S("TC_OMSCHRIJVING"));
    BOK = knop("BOK", "OK", [this] { BOKClick(); });
    auto* main = new QVBoxLayout(this);
    main->addWidget(LTitel);
    main->addWidget(PCDetails);
    main->addWidget(LOmschrijving);
    main->addWidget(memo);
    main->addWidget(BOK);
}

TClausuleringDetailsDialog::~TClausuleringDetailsDialog() = default;

// Must be called before the dialog is shown. It resets the search fields, loads the clause tcID
// and adapts the tabs to the level. The groups offered are those of the next level: leerjaar 2
// looks for level 3.
void TClausuleringDetailsDialog::Init(TDMQumo*, bool, const QString& titel, qint64 tcID, int leerjaar)
{
    FInit = true;
    FOKGedrukt = false;
    FTC_ID = tcID;
    FVolgendLeerjaar = leerjaar + 1;
    // Clearing and checking can fire Herfilter while the datasets are still closed; it skips those
    // that aren't active.
    ESearchGroep->clear();
    EAGOnderverdelignSearch->clear();
    CBGeldigGroep->setChecked(true);
    CBGeldigOnderverdeling->setChecked(true);
    // Decided by the current level, not the next one: 2 to 5 give finality mode, 1 and 6 don't.
    FFinaliteitModus = Clausuleringtekst::ClausuleringOpFinaliteitMogelijk(QString::number(leerjaar));
    LTitel->setText(titel + S("\n") + S("Leerjaar %1").arg(leerjaar));
    // After a failed load FFout makes the add and remove handlers do nothing, lets CanClose
    // through and turns the button into a cancel button. The exception still goes on to the
    // caller.
    try {
        GetData();
    } catch (const std::exception& e) {
        FFoutTekst = QString::fromUtf8(e.what());
        FFout = true;
        BOK->setText(S("Annuleren"));
        throw;
    }
    // The tab is hidden and not removed, so its controls and datasets exist in both modes.
    PCDetails->setTabVisible(PCDetails->indexOf(TSFinaliteit), FFinaliteitModus);
    if (FFinaliteitModus) {
        PCDetails->setTabText(PCDetails->indexOf(TSOnderverdeling), S("Niet toegelaten tot studierichting(en)"));
        LOnderverdelingRechts->setText(S("Niet toegelaten tot studierichting(en)"));
        LKeuzelijstOnderverdeling->setText(S("Keuzelijst studierichtingen"));
    }
}

// Opens the data in order of dependence: parameters, levels, groups, the clause, and then its
// details. The detail lists come after the lookup datasets from which they take their codes and
// descriptions.
void TClausuleringDetailsDialog::GetData()
{
    CDSONDV->Open();
    CDSONDVFilter->Open();
    CDSONDVLookup->Open();
    CDSKGLJ->Open();
    // Stays -1 when the loop finds no such level, which the check below turns into an error.
    FVolgendLeerjaarID = -1;
    FHuidigLeerjaarID = -1;
    // Finds both ids in one pass by comparing codes as text: with FVolgendLeerjaar 3 the row "3"
    // gives the next level and the row "2" the current one.
    for (CDSKGLJ->First(); !CDSKGLJ->Eof(); CDSKGLJ->Next()) {
        const QString code = CDSKGLJ->FieldByName(S("P_CODE"))->AsString();
        if (code == QString::number(FVolgendLeerjaar))
            FVolgendLeerjaarID = CDSKGLJ->FieldByName(S("P_ID"))->AsLargeInt();
        else if (code == QString::number(FVolgendLeerjaar - 1))
            FHuidigLeerjaarID = CDSKGLJ->FieldByName(S("P_ID"))->AsLargeInt();
    }
    if (FVolgendLeerjaarID < 0 || FHuidigLeerjaarID < 0)
        Qumoutils::RaiseClientError(S("Fout bij de bepaling van het leerjaar"));
    for (TQumoClientDataSet* cds : {CDSSelectAdmGroep, CDSSelectAGOnderverdeling, CDSAGLookup}) {
        cds->ParamByName(S("GeldigheidsDatum"))->SetValue(QDate(1900, 1, 1));
        cds->RefreshParam(S("AG_LEERJAAR_FKP"), FVolgendLeerjaarID);
    }
    CDSClausulering->RefreshParam(S("TC_ID"), FTC_ID);
    // Without the clause the details are not loaded, and ShowFout sets FFout so that the handlers
    // stay away from them.
    if (CDSClausulering->IsEmpty()) {
        ShowFout(S("Interne fout: clausulering niet gevonden"));
        return;
    }
    CDSFINALookup->Open();
    for (TQumoClientDataSet* cds : {CDSClausuleringONDV, CDSUitzonderingen, CDSOnderverdelingen, CDSClausuleringFINA})
        cds->RefreshParam(S("TC_ID"), FTC_ID);
    // A finality row has no education form of its own; VoegFINAToe puts the id of the code NVT in
    // that field.
    FNVT = -1;
    if (CDSONDVLookup->Locate(S("P_CODE"), QVariant(S("NVT"))))
        FNVT = CDSONDVLookup->FieldByName(S("P_ID"))->AsLargeInt();
    CDSFINA->Open();
    // Passing false keeps the stored sentence as it is on opening; it is rewritten from the first
    // change on. The call is still needed to fill FVormen, which was empty when the group lists
    // were loaded.
    OnderwijsvormGewijzigd(false);
    FinaliteitGewijzigd();
    SetOmschrijvingCaption();
}

void TClausuleringDetailsDialog::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (!FInit)
        ShowFout(S("Interne fout: init moet opgeroepen worden"));
}

// The close button of the window is refused so that BOKClick decides what happens to the local
// changes. After an error closing is allowed, since the OK route would no longer save anything.
bool TClausuleringDetailsDialog::CanClose()
{
    if (FOKGedrukt || FFout)
        return true;
    Qumodlg::QumoMessage(S("Gelieve af te sluiten via de OK knop"));
    return false;
}

// FFout is set before the message appears, so the dialog is already blocked for changes while the
// user reads it.
void TClausuleringDetailsDialog::ShowFout(const QString& text)
{
    FFout = true;
    BOK->setText(S("Annuleren"));
    Qumodlg::QumoError(text);
}

// Accepts groups that start up to a year after the work date, because the clause concerns the next
// level. With work date 2026-09-01 a group starting on 2027-09-01 passes and one ending on
// 2026-08-31 doesn't. An invalid start or an empty end sets no limit on that side.
bool TClausuleringDetailsDialog::Geldig(TDataSet& groep) const
{
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    const QDate van = groep.FieldByName(S("AG_GELDIGVAN"))->AsDate();
    TField* tot = groep.FieldByName(S("AG_GELDIGTOT"));
    return (!van.isValid() || van <= werkdatum.addYears(1)) && (tot->IsNull() || tot->AsDate() >= werkdatum);
}

// The code is compared with case and the description without: "lat" finds the description Latijn
// but not the code 1ALAT. An empty search accepts every group.
bool TClausuleringDetailsDialog::ZoekOK(TDataSet& groep, const QString& zoek) const
{
    if (zoek.isEmpty())
        return true;
    return groep.FieldByName(S("AG_CODE"))->AsString().contains(zoek)
        || groep.FieldByName(S("AG_OMSCHRIJVING"))->AsString().contains(zoek, Qt::CaseInsensitive);
}

void TClausuleringDetailsDialog::Herfilter()
{
    if (CDSSelectAdmGroep->Active())
        CDSSelectAdmGroep->RefreshFilter();
    if (CDSSelectAGOnderverdeling->Active())
        CDSSelectAGOnderverdeling->RefreshFilter();
}

// Call this after each change to the chosen forms. FVormen comes first because the filters read
// it, then the combo box is refilled from the filtered list, then the group lists are refiltered.
// The sentence follows only when tekst is true.
void TClausuleringDetailsDialog::OnderwijsvormGewijzigd(bool tekst)
{
    FVormen.clear();
    for (CDSClausuleringONDV->First(); !CDSClausuleringONDV->Eof(); CDSClausuleringONDV->Next())
        FVormen.insert(CDSClausuleringONDV->FieldByName(S("TCD_ONDERWIJSVORM_FKP"))->AsLargeInt());
    CDSONDVFilter->RefreshFilter();
    // The picked form is cleared when the list no longer has it.
    const QVariant gekozen = LEONDVorm->currentData();
    // clear() and addItem() change the current index, and each change would refilter on a
    // half-filled box. Herfilter below does it once, when the box is complete.
    LEONDVorm->blockSignals(true);
    LEONDVorm->clear();
    LEONDVorm->addItem(QString(), QVariant());
    for (CDSONDVFilter->First(); !CDSONDVFilter->Eof(); CDSONDVFilter->Next())
        LEONDVorm->addItem(CDSONDVFilter->FieldByName(S("P_CODE"))->AsString(),
                           CDSONDVFilter->FieldByName(S("P_ID"))->AsLargeInt());
    // findData gives -1 when the form picked has just been excluded; the box then falls back to
    // the blank item at 0, which means no restriction.
    const int index = gekozen.isValid() ? LEONDVorm->findData(gekozen) : 0;
    LEONDVorm->setCurrentIndex(index < 0 ? 0 : index);
    LEONDVorm->blockSignals(false);
    Herfilter();
    if (tekst)
        WriteClausuleringTekst(false);
}

// Of the two group lists only the subdivisions look at FFinaliteiten, so only that one is
// refiltered. The sentence is left to the caller, because GetData calls this as well and must not
// rewrite it.
void TClausuleringDetailsDialog::FinaliteitGewijzigd()
{
    FFinaliteiten.clear();
    for (CDSClausuleringFINA->First(); !CDSClausuleringFINA->Eof(); CDSClausuleringFINA->Next())
        FFinaliteiten.insert(CDSClausuleringFINA->FieldByName(S("TCD_FINALITEIT_FKP"))->AsLargeInt());
    if (CDSSelectAGOnderverdeling->Active())
        CDSSelectAGOnderverdeling->RefreshFilter();
}

// Excludes a whole form. Choosing the same form twice does nothing.
void TClausuleringDetailsDialog::VoegONDVToe()
{
    if (FFout || !CDSONDV->Active() || CDSONDV->IsEmpty())
        return;
    const qint64 vorm = CDSONDV->FieldByName(S("P_ID"))->AsLargeInt();
    if (FVormen.contains(vorm))
        return;
    // A form excluded as a whole already covers its subdivisions, so both may not be listed. The
    // opposite order needs no check, since the subdivision list leaves out groups of the chosen
    // forms. The check comes before Append, so a refusal leaves no unfinished row.
    for (CDSOnderverdelingen->First(); !CDSOnderverdelingen->Eof(); CDSOnderverdelingen->Next())
        if (CDSOnderverdelingen->FieldByName(S("TCD_ONDERWIJSVORM_FKP"))->AsLargeInt() == vorm)
            Qumoutils::RaiseClientError(FFinaliteitModus
                                            ? S("De onderwijsvorm is reeds in gebruik voor een administratieve groep\r\nbij de studierichtingen.")
                                            : S("De onderwijsvorm is reeds in gebruik voor een administratieve groep\r\nbij de onderverdelingen."));
    CDSClausuleringONDV->Append();
    CDSClausuleringONDV->FieldByName(S("TCD_ONDERWIJSVORM_FKP"))->SetAsLargeInt(vorm);
    CDSClausuleringONDV->Post();
    OnderwijsvormGewijzigd(true);
}

void TClausuleringDetailsDialog::VerwijderONDV()
{
    if (FFout || !CDSClausuleringONDV->Active() || CDSClausuleringONDV->IsEmpty())
        return;
    const qint64 vorm = CDSClausuleringONDV->FieldByName(S("TCD_ONDERWIJSVORM_FKP"))->AsLargeInt();
    // The exceptions must be removed before their form. An exception left without its form would
    // stay in the data but drop out of the sentence, as WriteOnderverdeling prints exceptions
    // behind their form.
    if (CDSUitzonderingen->Locate(S("TCD_ONDERWIJSVORM_FKP"), QVariant(vorm)))
        Qumoutils::RaiseClientError(FFinaliteitModus
                                        ? S("Er wordt een uitzondering gebruikt m.b.t. deze studierichting.\r\nDe studierichting kan niet verwijderd worden.")
                                        : S("Er wordt een uitzondering gebruikt m.b.t. deze onderverdeling.\r\nDe onderverdeling kan niet verwijderd worden."));
    CDSClausuleringONDV->Delete();
    OnderwijsvormGewijzigd(true);
}

void TClausuleringDetailsDialog::VoegUitzonderingToe()
{
    if (FFout || !CDSSelectAdmGroep->Active() || CDSSelectAdmGroep->IsEmpty())
        return;
    const QVariant groep = CDSSelectAdmGroep->FieldByName(S("AG_ID"))->Value();
    // The select list keeps showing groups that were already added, so a second click on the same
    // group is caught here.
    if (CDSUitzonderingen->Locate(S("TCD_ADMGROEP_FK"), groep))
        return;
    CDSUitzonderingen->Append();
    CDSUitzonderingen->FieldByName(S("TCD_ADMGROEP_FK"))->SetValue(groep);
    // The form is stored beside the group because VerwijderONDV searches on it and the sentence
    // uses it to place the exception behind the right form.
    CDSUitzonderingen->FieldByName(S("TCD_ONDERWIJSVORM_FKP"))->SetValue(CDSSelectAdmGroep->FieldByName(S("AG_ONDERWIJSVORM_FKP"))->Value());
    // Must be set before Post: with the 0 from OnNewRecord the row would count as a subdivision,
    // and the sentence would exclude the very group meant as an exception.
    CDSUitzonderingen->FieldByName(S("TCD_FLAGS"))->SetAsInteger(1);
    CDSUitzonderingen->Post();
    WriteClausuleringTekst(false);
}

void TClausuleringDetailsDialog::VerwijderUitzondering()
{
    if (FFout || !CDSUitzonderingen->Active() || CDSUitzonderingen->IsEmpty())
        return;
    CDSUitzonderingen->Delete();
    WriteClausuleringTekst(false);
}

// Excludes one group whose form and finality are not excluded as a whole; the filter of the select
// list sees to that. The flags stay 0, which marks the row as a subdivision.
void TClausuleringDetailsDialog::VoegOnderverdelingToe()
{
    if (FFout || !CDSSelectAGOnderverdeling->Active() || CDSSelectAGOnderverdeling->IsEmpty())
        return;
    const QVariant groep = CDSSelectAGOnderverdeling->FieldByName(S("AG_ID"))->Value();
    if (CDSOnderverdelingen->Locate(S("TCD_ADMGROEP_FK"), groep))
        return;
    CDSOnderverdelingen->Append();
    CDSOnderverdelingen->FieldByName(S("TCD_ADMGROEP_FK"))->SetValue(groep);
    CDSOnderverdelingen->FieldByName(S("TCD_ONDERWIJSVORM_FKP"))
        ->SetValue(CDSSelectAGOnderverdeling->FieldByName(S("AG_ONDERWIJSVORM_FKP"))->Value());
    // Copied so that VoegFINAToe can see that a finality is in use here. It stays null for a group
    // without finality.
    CDSOnderverdelingen->FieldByName(S("TCD_FINALITEIT_FKP"))
        ->SetValue(CDSSelectAGOnderverdeling->FieldByName(S("FINALITEIT_FKP"))->Value());
    CDSOnderverdelingen->Post();
    WriteClausuleringTekst(false);
}

void TClausuleringDetailsDialog::VerwijderOnderverdeling()
{
    if (FFout || !CDSOnderverdelingen->Active() || CDSOnderverdelingen->IsEmpty())
        return;
    CDSOnderverdelingen->Delete();
    WriteClausuleringTekst(false);
}

void TClausuleringDetailsDialog::VoegFINAToe()
{
    if (FFout || !CDSFINA->Active() || CDSFINA->IsEmpty())
        return;
    const qint64 finaliteit = CDSFINA->FieldByName(S("P_ID"))->AsLargeInt();
    if (FFinaliteiten.contains(finaliteit))
        return;
    // The same rule as for forms: a finality excluded as a whole may not stand beside a separate
    // group of that finality. The user has to remove the group first.
    if (CDSOnderverdelingen->Locate(S("TCD_FINALITEIT_FKP"), QVariant(finaliteit)))
        Qumoutils::RaiseClientError(
            S("De finaliteit is reeds in gebruik voor een administratieve groep\r\nbij de studierichtingen."));
    CDSClausuleringFINA->Append();
    CDSClausuleringFINA->FieldByName(S("TCD_FINALITEIT_FKP"))->SetAsLargeInt(finaliteit);
    CDSClausuleringFINA->FieldByName(S("TCD_ONDERWIJSVORM_FKP"))->SetAsLargeInt(FNVT);
    CDSClausuleringFINA->Post();
    // The set has to be renewed before the user picks again: it stops duplicates and takes the
    // groups of this finality out of the subdivision list.
    FinaliteitGewijzigd();
    WriteClausuleringTekst(false);
}

void TClausuleringDetailsDialog::VerwijderFINA()
{
    if (FFout || !CDSClausuleringFINA->Active() || CDSClausuleringFINA->IsEmpty())
        return;
    CDSClausuleringFINA->Delete();
    FinaliteitGewijzigd();
    WriteClausuleringTekst(false);
}

// Collects the four detail lists, has the sentence built and puts sentence and flags in the clause
// record. With apply false the record changes locally, enough for the memo and the caption; with
// true it is sent to the server too.
void TClausuleringDetailsDialog::WriteClausuleringTekst(bool apply)
{
    if (!CDSClausulering->Active() || CDSClausulering->IsEmpty())
        return;
    Clausuleringtekst::TClausuleringDetails d;
    d.FinaliteitModus = FFinaliteitModus;
    for (CDSClausuleringONDV->First(); !CDSClausuleringONDV->Eof(); CDSClausuleringONDV->Next())
        d.Onderwijsvormen.append({CDSClausuleringONDV->FieldByName(S("TCD_ONDERWIJSVORM_FKP"))->AsLargeInt(),
                                  CDSClausuleringONDV->FieldByName(S("TCD_ONDVCODE"))->AsString(),
                                  CDSClausuleringONDV->FieldByName(S("TCD_ONDVOMSCHRIJVING"))->AsString()});
    // The values follow the field order of TGroep: form id, field of study, form. Exceptions and
    // subdivisions have the same lookup fields, so one function reads both.
    const auto groepen = [](TQumoClientDataSet* cds) {
        QList<Clausuleringtekst::TGroep> result;
        for (cds->First(); !cds->Eof(); cds->Next())
            result.append({cds->FieldByName(S("TCD_ONDERWIJSVORM_FKP"))->AsLargeInt(),
                           cds->FieldByName(S("TCD_STUDIERICHTING"))->AsString(),
                           cds->FieldByName(S("TCD_ONDERWIJSVORM"))->AsString()});
        return result;
    };
    d.Uitzonderingen = groepen(CDSUitzonderingen);
    d.Onderverdelingen = groepen(CDSOnderverdelingen);
    for (CDSClausuleringFINA->First(); !CDSClausuleringFINA->Eof(); CDSClausuleringFINA->Next())
        d.Finaliteiten << CDSClausuleringFINA->FieldByName(S("TCD_FINAOMSCHRIJVING"))->AsString();
    // The current flags go in as the starting value, because bits the details don't decide must
    // come back unchanged.
    const Clausuleringtekst::TClausuleringTekst tekst =
        Clausuleringtekst::WriteClausuleringTekst(d, CDSClausulering->FieldByName(S("TC_FLAGS"))->AsInteger());
    // Edit is called only from browse state; a record that is already being edited can take the
    // values directly.
    if (CDSClausulering->State() == TDataSetState::dsBrowse)
        CDSClausulering->Edit();
    // The text is required; one space stands for none yet.
    CDSClausulering->FieldByName(S("TC_OMSCHRIJVING"))->SetAsString(tekst.Tekst.isEmpty() ? S(" ") : tekst.Tekst);
    CDSClausulering->FieldByName(S("TC_FLAGS"))->SetAsInteger(tekst.Flags);
    CDSClausulering->Post();
    // Follows Post, so that the new sentence and flags are among the changes sent.
    if (apply)
        CDSClausulering->ApplyUpdates(0);
    SetOmschrijvingCaption();
}

// Called after loading and after each rewrite, so the caption always follows the flags in the
// record. Without a clause the flags count as 0, which gives an empty caption.
void TClausuleringDetailsDialog::SetOmschrijvingCaption()
{
    const int flags = CDSClausulering->Active() && !CDSClausulering->IsEmpty()
        ? CDSClausulering->FieldByName(S("TC_FLAGS"))->AsInteger()
        : 0;
    LOmschrijving->setText(Clausuleringtekst::OmschrijvingCaption(flags, FFinaliteitModus));
}

void TClausuleringDetailsDialog::BOKClick()
{
    // Set before the modal result, because CanClose looks at it. It goes back to false when the
    // user answers no, so the window can't be closed another way afterwards.
    FOKGedrukt = true;
    const int flags = CDSClausulering->Active() && !CDSClausulering->IsEmpty()
        ? CDSClausulering->FieldByName(S("TC_FLAGS"))->AsInteger()
        : 0;
    if (FFout) {
        CDSClausulering->CancelUpdates();
        SetModalResult(mrCancel);
        return;
    }
    // 7 covers the three kinds, form 1, subdivision 2 and finality 4, so one set bit means
    // something is excluded. Removing the last form in a clause with nothing else takes the flags
    // from 1 to 0 and leads to the question below.
    if ((flags & 7) != 0) {
        WriteClausuleringTekst(true);
        SetModalResult(mrOk);
        return;
    }
    const QString vraag = FFinaliteitModus
        ? S("Er zijn geen niet-toegelaten onderwijsvorm(en), structuuronderde(e)l(en) en/of finaliteit(en) ingegeven.\r\n"
            "Als u nu afsluit zal deze clausulering verwijderd worden.\r\nBent u zeker?")
        : S("Er zijn geen niet-toegelaten onderwijsvorm(en), onderverdeling(en) en/of finaliteit(en) ingegeven.\r\n"
            "Als u nu afsluit zal deze clausulering verwijderd worden.\r\nBent u zeker?");
    // No is the default, so pressing Enter by accident doesn't give up the clause. On yes this
    // method only cancels the local changes and returns mrCancel; it deletes nothing itself.
    if (Qumodlg::QuestionDlgDefault(QString(), vraag, mtConfirmation, {{mrYes, S("Ja")}, {mrNo, S("Nee")}}, mrNo) == mrYes) {
        // The clause goes: what was rewritten locally is not kept.
        CDSClausulering->CancelUpdates();
        SetModalResult(mrCancel);
    }
    else
        FOKGedrukt = false;
}
