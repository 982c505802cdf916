/*
 * Lets the user compose the exclusions attached to one certificate: education forms, exceptions to
 * them, subdivisions and finalities, or a standard set that fills them in. Init must run before
 * the dialog is shown; it loads the lists, hands the datasets to the clause writer and adapts the
 * pages to the group's case. After an add or remove through a selection manager,
 * BouwFiltersEnTekst derives the pick-list filters and the text from the rows now present. Data
 * source observers keep the buttons in step, and BOKClick settles the result on closing.
 */
#include "Dlgstudiebewijsclausulering.h"

#include "Dlgstudiebewijsdelen.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Studiebewijzen.h"
#include "rtl/Format.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cClausuleringProvider = "DSPGetuigschriftClausulering";
constexpr auto cParmProvider = "ParmDropDown";
constexpr auto cAGFicheProvider = "DSPLeerlingSBSelectAGFiche";
constexpr auto cSelectAGProvider = "DSPClausuleringSelectAG";
constexpr auto cStandaardProvider = "DSPSelectStandaardClausulering";
// Job that writes the rows of a standard clause to the certificate. Its data is the standard's
// TC_ID followed by the certificate id, in that order, and the clause datasets must be reopened
// afterwards to show the result.
constexpr int cJobToevoegenClausuleringDetails = 256;

// Joins the non-empty conditions with AND. The leading (1=1) keeps the result valid when every
// part is empty: an empty part and (P_CODE = 'BSO') give "(1=1) AND (P_CODE = 'BSO')".
QString Combineer(const QStringList& delen)
{
    QStringList filter{S("(1=1)")};
    for (const QString& deel : delen)
        if (!deel.isEmpty())
            filter << deel;
    return filter.join(S(" AND "));
}

// Sets a text filter, or switches filtering off when the text is empty. Do not pass one of the
// four clause datasets with an empty filter: their split by OnFilterRecord depends on Filtered
// staying on.
void ZetFilter(TDataSet* dataSet, const QString& filter)
{
    dataSet->SetFilter(filter);
    dataSet->SetFiltered(!filter.isEmpty());
}

} // namespace

// Builds from the data outwards: datasets first, then the data sources on them, the selection
// managers that pair those sources, and last the controls. The datasets are opened only in Laden,
// so nothing here may rely on rows being present.
TStudiebewijsClausuleringDialog::TStudiebewijsClausuleringDialog(QWidget* parent)
    : TQumoDBForm(parent),
      FWriter(std::make_unique<TClausuleringWriter>()),
      FRSONDV(std::make_unique<TRecSelectionManager>()),
      FRSUitzonderingen(std::make_unique<TRecSelectionManager>()),
      FRSOnderverdelingen(std::make_unique<TRecSelectionManager>()),
      FRSFINA(std::make_unique<TRecSelectionManager>())
{
    SetCaption(S("Selectie clausulering details"));
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);

    // The lists the rows are chosen from and looked up in.
    const auto parm = [this](const char* name, const char* type) {
        // One provider delivers all these parameter lists; P_TYPE selects which, and the name only
        // tells the datasets apart.
        TQumoClientDataSet* result = CreateClientDataSet(S(cParmProvider), S(name));
        result->ParamByName(S("P_TYPE"))->SetValue(S(type));
        result->SetReadOnly(true);
        return result;
    };
    // The education forms are held several times because each copy has its own filter and cursor.
    // FCDSONDV shrinks as forms are chosen, the lookup copy must keep showing the chosen ones, and
    // the NVT copy needs a row that the '%SO' filter of the others would hide.
    FCDSONDV = parm("CDSONDV", "ONDV");
    FCDSONDVLookup = parm("CDSONDVLookup", "ONDV");
    // Has no provider of its own; Laden fills it from the rows of FCDSONDV.
    FCDSONDVFilter = CreateClientDataSet(QString(), S("CDSONDVFilter"));
    FCDSONDVNVT = parm("CDSONDVNVT", "ONDV");
    FCDSFINA = parm("CDSFINA", "FINA");
    FCDSFINALookup = parm("CDSFINALookup", "FINA");
    FCDSKGLJ = parm("CDSKGLJ", "KGLJ");
    FCDSAGFiche = CreateClientDataSet(S(cAGFicheProvider), S("CDSAGFiche"));
    FCDSAGFiche->SetReadOnly(true);
    FCDSSelectAdmGroep = CreateClientDataSet(S(cSelectAGProvider), S("CDSSelectAdmGroep"));
    FCDSSelectAdmGroep->SetReadOnly(true);
    // This dataset and the two subdivision datasets below receive the rows fetched by
    // FCDSSelectAdmGroep. The two lookup copies get no filter in BouwFilters, so codes and
    // descriptions of chosen groups do not depend on what the user searches for.
    FCDSLookupADMGroep = CreateClientDataSet(QString(), S("CDSLookupADMGroep"));
    FCDSSelectAGOnderverdeling = CreateClientDataSet(QString(), S("CDSSelectAGOnderverdeling"));
    FCDSSelectAGOnderverdeling->SetReadOnly(true);
    FCDSlookupAGOnderverdeling = CreateClientDataSet(QString(), S("CDSlookupAGOnderverdeling"));
    FCDSStandaard = CreateClientDataSet(S(cStandaardProvider), S("CDSStandaard"));
    FCDSStandaard->SetReadOnly(true);

    // A group is valid from a year before its start until its end.
    for (TQumoClientDataSet* groepen : {FCDSSelectAdmGroep, FCDSSelectAGOnderverdeling}) {
        groepen->AddCalcField(S("Geldig"), TFieldType::ftBoolean);
        // Both bounds are inclusive, and a missing date leaves that side open. With 1 September
        // 2024 as working date, a group starting on 1 September 2025 is valid and one starting a
        // day later is not; a group that ended on 31 August 2024 is not valid either. The group
        // filters test the outcome as (Geldig <> 0).
        groepen->OnCalcFields = [](TDataSet& dataSet) {
            const QDate werkdatum = Adminprefs::WerkDatum().date();
            const TField* van = dataSet.FieldByName(S("AG_GELDIGVAN"));
            const TField* tot = dataSet.FieldByName(S("AG_GELDIGTOT"));
            const bool geldig = (van->IsNull() || van->AsDate() <= werkdatum.addYears(1))
                && (tot->IsNull() || tot->AsDate() >= werkdatum);
            dataSet.FieldByName(S("Geldig"))->SetAsBoolean(geldig);
        };
    }

    // The clause rows, four views of one provider.
    const auto clausulering = [this](const char* name, int flags) {
        TQumoClientDataSet* result = CreateClientDataSet(S(cClausuleringProvider), S(name));
        result->SetIDField(S("GTC_ID"));
        result->SetConfirmDelete(false);
        // FGTID is read when a row is added, not when this handler is made, so new rows get the
        // certificate passed to Init. Bit 1 of the flags marks an exception and is what the filter
        // below uses to route the row.
        result->OnNewRecord = [this, flags](TDataSet& dataSet) {
            dataSet.FieldByName(S("GTC_GETUIGSCHRIFT_FK"))->SetAsInteger(FGTID);
            dataSet.FieldByName(S("GTC_FLAGS"))->SetAsInteger(flags);
        };
        return result;
    };
    FCDSClausuleringONDV = clausulering("CDSClausuleringONDV", 0);
    FCDSUitzonderingen = clausulering("CDSUitzonderingen", 1);
    FCDSOnderverdelingen = clausulering("CDSOnderverdelingen", 0);
    FCDSClausuleringFINA = clausulering("CDSClausuleringFINA", 0);
    // Replaces the handler set by the helper above, so the key and the flags have to be repeated
    // here.
    FCDSClausuleringFINA->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("GTC_GETUIGSCHRIFT_FK"))->SetAsInteger(FGTID);
        dataSet.FieldByName(S("GTC_FLAGS"))->SetAsInteger(0);
        // A finality row has no education form of its own and gets the 'NVT' form instead, on
        // which Laden filters this dataset. Without such a row the field stays unset.
        if (FCDSONDVNVT->Active() && !FCDSONDVNVT->IsEmpty())
            dataSet.FieldByName(S("GTC_ONDERWIJSVORM_FKP"))->SetValue(FCDSONDVNVT->FieldByName(S("P_ID"))->Value());
    };
    const auto lookup = [](TDataSet* ds, const char* name, int size, const char* key, TDataSet* list,
                           const char* listKey, const char* result) {
        ds->AddLookupField(S(name), TFieldType::ftString, size, S(key), list, S(listKey), S(result));
    };
    // The clause rows store only ids; the lookup fields turn them into the codes and descriptions
    // that the grids show.
    lookup(FCDSClausuleringONDV, "GTC_ONDVCODE", 10, "GTC_ONDERWIJSVORM_FKP", FCDSONDVLookup, "P_ID", "P_CODE");
    lookup(FCDSClausuleringONDV, "GTC_ONDVOMSCHRIJVING", 120, "GTC_ONDERWIJSVORM_FKP", FCDSONDVLookup, "P_ID",
           "P_OMSCHRIJVING");
    // Exceptions and subdivisions both refer to a group, so the same four fields serve them, each
    // resolved through its own copy of the group list.
    for (auto [ds, list] : {std::pair{FCDSUitzonderingen, FCDSLookupADMGroep},
                            std::pair{FCDSOnderverdelingen, FCDSlookupAGOnderverdeling}}) {
        lookup(ds, "GTC_AGCODE", 10, "GTC_ADMGROEP_FK", list, "AG_ID", "AG_CODE");
        lookup(ds, "GTC_AGOMSCHRIJVING", 120, "GTC_ADMGROEP_FK", list, "AG_ID", "AG_OMSCHRIJVING");
        lookup(ds, "GTC_ONDERWIJSVORM", 10, "GTC_ADMGROEP_FK", list, "AG_ID", "ONDERWIJSVORM");
        lookup(ds, "GTC_STUDIERICHTING", 120, "GTC_ADMGROEP_FK", list, "AG_ID", "STUDIERICHTING");
    }
    lookup(FCDSOnderverdelingen, "GTC_FINALITEIT", 120, "GTC_ADMGROEP_FK", FCDSlookupAGOnderverdeling, "AG_ID",
           "FINALITEIT");
    lookup(FCDSClausuleringFINA, "GTC_FINACODE", 10, "GTC_FINALITEIT_FKP", FCDSFINALookup, "P_ID", "P_CODE");
    lookup(FCDSClausuleringFINA, "GTC_FINAOMSCHRIJVING", 120, "GTC_FINALITEIT_FKP", FCDSFINALookup, "P_ID",
           "P_OMSCHRIJVING");
    // The split is a record filter: the clause writer filters these
    // datasets on its own as it walks them.
    const auto splits = [](TDataSet* ds, bool (*hoort)(bool groep, bool finaliteit, bool uitzondering)) {
        // Whether a row belongs to a view depends on three facts: it has a group, it has a
        // finality, or bit 1 of its flags is set.
        ds->OnFilterRecord = [hoort](TDataSet& dataSet, bool& accept) {
            accept = hoort(!dataSet.FieldByName(S("GTC_ADMGROEP_FK"))->IsNull(),
                           !dataSet.FieldByName(S("GTC_FINALITEIT_FKP"))->IsNull(),
                           (dataSet.FieldByName(S("GTC_FLAGS"))->AsInteger() & 1) != 0);
        };
        ds->SetFiltered(true);
    };
    // A subdivision row with group 12, finality 3 and flags 0 carries both keys, yet shows only
    // under subdivisions, because the finality view demands that there is no group. The same group
    // with flags 1 shows only under exceptions. A row with just an education form lands in the
    // first view.
    splits(FCDSClausuleringONDV, [](bool groep, bool finaliteit, bool) { return !groep && !finaliteit; });
    splits(FCDSUitzonderingen, [](bool, bool, bool uitzondering) { return uitzondering; });
    splits(FCDSOnderverdelingen, [](bool groep, bool, bool uitzondering) { return groep && !uitzondering; });
    splits(FCDSClausuleringFINA, [](bool groep, bool finaliteit, bool) { return finaliteit && !groep; });
    // Keeps the subdivisions of one education form together.
    FCDSOnderverdelingen->SetIndexFieldNames(S("GTC_ONDERWIJSVORM_FKP"));

    using Dlgstudiebewijsdelen::Kolommen;
    // The titles are set in AfterOpen because Laden and OpenClausulering close and reopen
    // datasets; this way they are applied at each opening.
    for (TQumoClientDataSet* ds : {FCDSONDV, FCDSFINA})
        ds->AfterOpen = [](TDataSet& dataSet) {
            Kolommen(dataSet, {{"P_CODE", "Code"}, {"P_OMSCHRIJVING", "Omschrijving"}});
        };
    for (TQumoClientDataSet* ds : {FCDSSelectAdmGroep, FCDSSelectAGOnderverdeling})
        ds->AfterOpen = [](TDataSet& dataSet) {
            Kolommen(dataSet, {{"AG_CODE", "Code"},
                               {"AG_OMSCHRIJVING", "Omschrijving"},
                               {"ONDERWIJSVORM", "Onderwijsvorm"},
                               {"STUDIERICHTING", "Studierichting"},
                               {"FINALITEIT", "Finaliteit"},
                               {"AG_GELDIGVAN", "Geldig van"},
                               {"AG_GELDIGTOT", "Geldig tot"}});
        };
    FCDSStandaard->AfterOpen = [](TDataSet& dataSet) {
        Kolommen(dataSet, {{"TC_CODE", "Code"}, {"TC_KORTEOMSCHRIJVING", "Omschrijving"}});
    };
    FCDSClausuleringONDV->AfterOpen = [](TDataSet& dataSet) {
        Kolommen(dataSet, {{"GTC_ONDVCODE", "Code"}, {"GTC_ONDVOMSCHRIJVING", "Onderwijsvorm"}});
    };
    FCDSUitzonderingen->AfterOpen = [](TDataSet& dataSet) {
        Kolommen(dataSet, {{"GTC_AGCODE", "Code"},
                           {"GTC_AGOMSCHRIJVING", "Omschrijving"},
                           {"GTC_ONDERWIJSVORM", "Onderwijsvorm"},
                           {"GTC_STUDIERICHTING", "Studierichting"}});
    };
    FCDSOnderverdelingen->AfterOpen = [](TDataSet& dataSet) {
        Kolommen(dataSet, {{"GTC_AGCODE", "Code"},
                           {"GTC_AGOMSCHRIJVING", "Omschrijving"},
                           {"GTC_ONDERWIJSVORM", "Onderwijsvorm"},
                           {"GTC_STUDIERICHTING", "Studierichting"},
                           {"GTC_FINALITEIT", "Finaliteit"}});
    };
    FCDSClausuleringFINA->AfterOpen = [](TDataSet& dataSet) {
        Kolommen(dataSet, {{"GTC_FINACODE", "Code"}, {"GTC_FINAOMSCHRIJVING", "Finaliteit"}});
    };

    const auto bron = [this](TDataSet* ds) {
        TDataSource* source = CreateDataSource(ds);
        // Any event on these sources, such as a move to another row, can change what may be added
        // or removed. Events that arrive while the constructor is still running are ignored by
        // UpdateKnoppen, since FBOK does not exist yet.
        source->AddObserver([this](TDataEvent, TField*) { UpdateKnoppen(); });
        return source;
    };
    TDataSource* dsONDV = bron(FCDSONDV);
    TDataSource* dsClausuleringONDV = bron(FCDSClausuleringONDV);
    TDataSource* dsSelectAdmGroep = bron(FCDSSelectAdmGroep);
    TDataSource* dsUitzonderingen = bron(FCDSUitzonderingen);
    TDataSource* dsSelectAGOnderverdeling = bron(FCDSSelectAGOnderverdeling);
    TDataSource* dsOnderverdelingen = bron(FCDSOnderverdelingen);
    TDataSource* dsFINA = bron(FCDSFINA);
    TDataSource* dsClausuleringFINA = bron(FCDSClausuleringFINA);
    TDataSource* dsStandaard = bron(FCDSStandaard);

    const auto manager = [](TRecSelectionManager& rs, TDataSource* list, TDataSource* selection,
                            std::initializer_list<std::pair<const char*, const char*>> velden, const char* uniek) {
        rs.SetListDatasource(list);
        rs.SetSelectionDatasource(selection);
        // Each pair names a field of the chosen list row and the clause field that receives its
        // value when the row is selected.
        for (const auto& [van, naar] : velden)
            rs.AddCopyField(S(van), S(naar));
        rs.SetUniqueListKey(S(uniek));
    };
    manager(*FRSONDV, dsONDV, dsClausuleringONDV, {{"P_ID", "GTC_ONDERWIJSVORM_FKP"}}, "P_ID");
    // The education form is copied along with the group, because VerwijderOnderwijsvorm searches
    // the exceptions on that field to see whether a form is still needed.
    manager(*FRSUitzonderingen, dsSelectAdmGroep, dsUitzonderingen,
            {{"AG_ONDERWIJSVORM_FKP", "GTC_ONDERWIJSVORM_FKP"}, {"AG_ID", "GTC_ADMGROEP_FK"}}, "AG_ID");
    // Form and finality are copied next to the group so that VoegOnderwijsvormToe and
    // VoegFinaliteitToe can detect a subdivision that already falls under them.
    manager(*FRSOnderverdelingen, dsSelectAGOnderverdeling, dsOnderverdelingen,
            {{"AG_ONDERWIJSVORM_FKP", "GTC_ONDERWIJSVORM_FKP"},
             {"AG_ID", "GTC_ADMGROEP_FK"},
             {"FINALITEIT_FKP", "GTC_FINALITEIT_FKP"}},
            "AG_ID");
    manager(*FRSFINA, dsFINA, dsClausuleringFINA, {{"P_ID", "GTC_FINALITEIT_FKP"}}, "P_ID");

    // --- controls
    using namespace Dlgstudiebewijsdelen;
    const auto knop = [this](const char* name, const char* hint, TAdminBitmapType glyph,
                             void (TStudiebewijsClausuleringDialog::*actie)()) {
        // The action is passed as a member pointer, so a button and the double click on its grid
        // run the same method, checks included.
        return PijlKnop(this, name, S(hint), glyph, [this, actie] { (this->*actie)(); });
    };
    const auto dubbelklik = [this](TQumoDBgrid* grid, QToolButton* knop,
                                   void (TStudiebewijsClausuleringDialog::*actie)()) {
        DubbelKlik(grid, knop, [this] { UpdateKnoppen(); }, [this, actie] { (this->*actie)(); });
    };
    const auto titel = [this](const char* tekst) { return new QLabel(S(tekst), this); };
    // The search line, the filters and the list of groups under them.
    const auto groepen = [this](QWidget* grid, std::initializer_list<QWidget*> filters) {
        auto* result = new QWidget(this);
        auto* layout = new QVBoxLayout(result);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* zoeken = new QHBoxLayout;
        zoeken->addWidget(new QLabel(S("Zoeken"), result));
        for (QWidget* filter : filters)
            zoeken->addWidget(filter);
        // Putting the search line and the grid into this layout also moves them from the dialog to
        // the new widget, which then owns them.
        layout->addLayout(zoeken);
        layout->addWidget(grid);
        return result;
    };
    const auto geldig = [this](const char* name) {
        auto* result = Named<QCheckBox>(S(name), S("toon enkel huidig geldige groepen"), this);
        // The box is checked before the signal is connected, so the starting state does not
        // trigger BouwFilters halfway through the construction.
        result->setChecked(true);
        connect(result, &QCheckBox::toggled, this, Guarded([this] { BouwFilters(); }));
        return result;
    };
    const auto zoekveld = [this](const char* name) {
        auto* result = Named<QLineEdit>(S(name), this);
        // The list narrows at every keystroke, and also when the field is filled or cleared from
        // code.
        connect(result, &QLineEdit::textChanged, this, Guarded([this] { BouwFilters(); }));
        return result;
    };

    FLTitel = Named<QLabel>(S("LTitel"), this);
    FPagina = Named<QTabWidget>(S("PCClausulering"), this);

    FTSStandaard = StandaardPagina(this, dsStandaard, "TC_OMSCHRIJVING", S("Tekst standaard clausulering"),
                                   S("Selecteer standaard"), [this] { SelecteerStandaard(); }, &FBSelecteerStandaard);

    // Education forms and their exceptions.
    FTSOnderwijsvormen = Named<QWidget>(S("TSOnderwijsvormen"), this);
    {
        FBVoegONDVToe = knop("BVoegONDVToe", "Voeg toe aan lijst met onderwijsvormen", ABMRIGHTARROW,
                             &TStudiebewijsClausuleringDialog::VoegOnderwijsvormToe);
        FBVerwijderONDV = knop("BVerwijderONDV", "Verwijder uit lijst met onderwijsvormen", ABMLEFTARROW,
                               &TStudiebewijsClausuleringDialog::VerwijderOnderwijsvorm);
        FBVoegUitzonderingToe = knop("BVoegUitzonderingToe", "Voeg toe aan lijst met uitzonderingen", ABMRIGHTARROW,
                                     &TStudiebewijsClausuleringDialog::VoegUitzonderingToe);
        FBVerwijderUitzondering = knop("BVerwijderUitzondering", "Verwijder uit lijst met uitzonderingen",
                                       ABMLEFTARROW, &TStudiebewijsClausuleringDialog::VerwijderUitzondering);
        auto* grONDV = Grid(this, "GRONDV", dsONDV);
        auto* grClausuleringONDV = Grid(this, "GRClausuleringONDV", dsClausuleringONDV);
        auto* grSelectAdmGroep = Grid(this, "GRSelectAdmGroep", dsSelectAdmGroep);
        auto* grUitzonderingen = Grid(this, "GRUitzonderingen", dsUitzonderingen);
        dubbelklik(grONDV, FBVoegONDVToe, &TStudiebewijsClausuleringDialog::VoegOnderwijsvormToe);
        dubbelklik(grClausuleringONDV, FBVerwijderONDV, &TStudiebewijsClausuleringDialog::VerwijderOnderwijsvorm);
        dubbelklik(grSelectAdmGroep, FBVoegUitzonderingToe, &TStudiebewijsClausuleringDialog::VoegUitzonderingToe);
        dubbelklik(grUitzonderingen, FBVerwijderUitzondering,
                   &TStudiebewijsClausuleringDialog::VerwijderUitzondering);
        FEDZoekenUitzonderingen = zoekveld("EDZoekenUitzonderingen");
        FCBGeldigUitzonderingen = geldig("CBGeldigUitzonderingen");
        auto* layout = new QVBoxLayout(FTSOnderwijsvormen);
        layout->addWidget(Lijstenpaar(this, titel("Keuzelijst onderwijsvormen"), grONDV, FBVoegONDVToe,
                                      FBVerwijderONDV, QString(), grClausuleringONDV));
        layout->addWidget(Lijstenpaar(this, titel("Keuzelijst uitzonderingen"),
                                      groepen(grSelectAdmGroep, {FEDZoekenUitzonderingen, FCBGeldigUitzonderingen}),
                                      FBVoegUitzonderingToe, FBVerwijderUitzondering, S("Uitgezonderd"),
                                      grUitzonderingen));
    }

    // Subdivisions (study directions).
    FTSOnderverdelingen = Named<QWidget>(S("TSOnderverdelingen"), this);
    {
        FBVoegOnderverdelingToe = knop("BVoegOnderverdelingToe", "Voeg toe aan lijst met onderverdelingen",
                                       ABMRIGHTARROW, &TStudiebewijsClausuleringDialog::VoegOnderverdelingToe);
        FBVerwijderOnderverdeling = knop("BVerwijderOnderverdeling", "Verwijder uit lijst met onderverdelingen",
                                         ABMLEFTARROW, &TStudiebewijsClausuleringDialog::VerwijderOnderverdeling);
        auto* grSelect = Grid(this, "GRSelectAGOnderverdeling", dsSelectAGOnderverdeling);
        auto* grOnderverdelingen = Grid(this, "GROnderverdelingen", dsOnderverdelingen);
        dubbelklik(grSelect, FBVoegOnderverdelingToe, &TStudiebewijsClausuleringDialog::VoegOnderverdelingToe);
        dubbelklik(grOnderverdelingen, FBVerwijderOnderverdeling,
                   &TStudiebewijsClausuleringDialog::VerwijderOnderverdeling);
        FEDZoekenOnderverdelingen = zoekveld("EDZoekenOnderverdelingen");
        FCBONDVFilter = Named<QComboBox>(S("CBONDVFilter"), this);
        // The activated signal comes only from a choice by the user, so refilling the combo in
        // Laden or resetting it in BouwFilters does not come back here. The blank first item
        // carries no data and gives -1, which means no filter on education form.
        connect(FCBONDVFilter, &QComboBox::activated, this, Guarded([this] {
                    FONDVFilterID = FCBONDVFilter->currentData().isValid() ? FCBONDVFilter->currentData().toInt()
                                                                            : -1;
                    BouwFilters();
                }));
        FCBGeldigOnderverdelingen = geldig("CBGeldigOnderverdelingen");
        FLKeuzeOnderverdelingen = titel("Keuzelijst onderverdelingen");
        auto* layout = new QVBoxLayout(FTSOnderverdelingen);
        layout->addWidget(Lijstenpaar(
            this, FLKeuzeOnderverdelingen,
            groepen(grSelect, {FEDZoekenOnderverdelingen, FCBONDVFilter, FCBGeldigOnderverdelingen}),
            FBVoegOnderverdelingToe, FBVerwijderOnderverdeling, QString(), grOnderverdelingen));
    }

    // Finalities.
    FTSFinaliteiten = Named<QWidget>(S("TSFinaliteiten"), this);
    {
        FBVoegFINAToe = knop("BVoegFINAToe", "", ABMRIGHTARROW, &TStudiebewijsClausuleringDialog::VoegFinaliteitToe);
        FBVerwijderFINA = knop("BVerwijderFINA", "", ABMLEFTARROW,
                               &TStudiebewijsClausuleringDialog::VerwijderFinaliteit);
        auto* grFINA = Grid(this, "GRFINA", dsFINA);
        auto* grClausuleringFINA = Grid(this, "GRClausuleringFINA", dsClausuleringFINA);
        dubbelklik(grFINA, FBVoegFINAToe, &TStudiebewijsClausuleringDialog::VoegFinaliteitToe);
        dubbelklik(grClausuleringFINA, FBVerwijderFINA, &TStudiebewijsClausuleringDialog::VerwijderFinaliteit);
        auto* layout = new QVBoxLayout(FTSFinaliteiten);
        layout->addWidget(Lijstenpaar(this, titel(""), grFINA, FBVoegFINAToe, FBVerwijderFINA, QString(),
                                      grClausuleringFINA));
    }

    FPagina->addTab(FTSStandaard, S("Selectie standaard clausulering"));
    FPagina->addTab(FTSOnderwijsvormen, S("Niet toegelaten tot onderwijsvorm(en)"));
    FPagina->addTab(FTSOnderverdelingen, S("Niet toegelaten tot onderverdeling(en)"));
    FPagina->addTab(FTSFinaliteiten, S("Niet toegelaten tot finaliteit(en)"));

    FLTekst = Named<QLabel>(S("LTekst"), this);
    FMClausulering = Named<QPlainTextEdit>(S("MClausulering"), this);
    // The text is derived from the rows by the writer and replaced at each change, so typing in it
    // would be lost.
    FMClausulering->setReadOnly(true);
    FMClausulering->setMaximumHeight(80);
    FBOK = Named<QPushButton>(S("BOK"), S("&OK"), this);
    connect(FBOK, &QPushButton::clicked, this, Guarded([this] { BOKClick(); }));

    auto* onder = new QHBoxLayout;
    onder->addWidget(FMClausulering, 1);
    onder->addWidget(FBOK, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FLTitel);
    layout->addWidget(FPagina, 1);
    layout->addWidget(FLTekst);
    layout->addLayout(onder);
    resize(1000, 700);
    // With no data module and no rows yet, this disables the arrow buttons and the standard button
    // until Init has run.
    UpdateKnoppen();
}

// Defined here, where the writer and the selection managers are complete types, as deleting them
// requires.
TStudiebewijsClausuleringDialog::~TStudiebewijsClausuleringDialog() = default;

// True when the writer allows nothing but a standard clause; UpdateKnoppen then keeps all arrow
// buttons disabled.
bool TStudiebewijsClausuleringDialog::EnkelStandaard() const
{
    return FWriter->EnkelStandaard();
}

// Prepares the dialog for one certificate. The order is fixed: the ids and the connection must be
// set before Laden opens the datasets, and the writer needs those open datasets before it can
// answer the questions about the group's case on which the rest of this method depends.
void TStudiebewijsClausuleringDialog::Init(TDMQumo* dataModule, const QString& titel, const QString& tekst, int isID,
                                           int gtID, int agID, int typeClausulering, int schooljaar, int flags)
{
    FISID = isID;
    FGTID = gtID;
    FAGID = agID;
    FSchooljaar = schooljaar;
    FClausuleringTekst = tekst;
    FMClausulering->setPlainText(tekst);
    FDataModule = dataModule;
    // A connection that the dialog already has is kept; otherwise it borrows the one of the data
    // module.
    if (dataModule != nullptr && dataModule->GetConnection() && !FindOwnConnection())
        SetConnection(dataModule->GetConnection());
    Laden();
    FLTitel->setText(titel);
    FWriter->Init(typeClausulering, FCDSAGFiche, FCDSClausuleringONDV, FCDSOnderverdelingen, FCDSUitzonderingen,
                  FCDSClausuleringFINA, schooljaar, flags);

    // What the group's case allows.
    if (FWriter->Is1A())
        ZetFilter(FCDSStandaard, S("(TC_TYPE = 4) AND (TC_CODE <> '5TSOKSO')"));
    else if (FWriter->IS5TSO() || FWriter->IS5KSO())
        ZetFilter(FCDSStandaard, S("(TC_TYPE = 4) AND (TC_CODE = '5TSOKSO')"));
    else
        ZetFilter(FCDSStandaard, S("(TC_TYPE = 3)"));
    // After filtering, the cursor must stand on the first standard that remains, since the
    // fifth-year step below takes its TC_ID from the current row.
    FCDSStandaard->First();
    const bool kan = FWriter->KanClausulerenOpFinaliteit();
    // Pages are found by their widget rather than by number, so the order of the tabs can change
    // without touching this code.
    FPagina->setTabVisible(FPagina->indexOf(FTSOnderverdelingen), !FWriter->IS5TSO());
    FPagina->setTabVisible(FPagina->indexOf(FTSFinaliteiten), kan);
    if (kan) {
        FLKeuzeOnderverdelingen->setText(S("Keuzelijst studierichtingen"));
        FPagina->setTabText(FPagina->indexOf(FTSOnderverdelingen), S("Niet toegelaten tot studierichting(en)"));
    }

    // Fifth year TSO/KSO: the standard applies unless only finalities are
    // chosen.
    if (FWriter->IS5TSO() || FWriter->IS5KSO()) {
        // Starting without any rows also counts as not chosen, so the standard is then applied.
        // Finalities combined with education forms lead to the standard as well; only finalities
        // without forms keep the existing rows.
        const bool alleenFinaliteiten = !FCDSClausuleringFINA->IsEmpty() && FCDSClausuleringONDV->IsEmpty();
        if (!alleenFinaliteiten && !FCDSStandaard->IsEmpty()) {
            ExecuteJob(cJobToevoegenClausuleringDetails, -1,
                       CreateJobData({FCDSStandaard->FieldByName(S("TC_ID"))->AsInteger(), FGTID}));
            // The job works outside the open datasets, so they are reopened before their contents
            // are judged.
            OpenClausulering();
            // After the standard has been applied, the dialog needs to be shown only when finality
            // rows are present. In the other branch, with own finalities or no standard available,
            // it has to be shown in any case.
            FNeedToShow = !FCDSClausuleringFINA->IsEmpty();
        } else {
            FNeedToShow = true;
        }
    }
    // The filters and the text follow from the rows as they are now; the starting page comes last
    // because it depends on those rows and on the tab visibility set above.
    BouwFiltersEnTekst();
    KiesStartPagina();
}

// Loads everything that depends on the ids given to Init: the group's record, the ids of its own
// and the next school year, the pick lists, and finally the clause rows. It raises a client error
// when the group or one of the two years cannot be determined.
void TStudiebewijsClausuleringDialog::Laden()
{
    FCDSKGLJ->Open();
    FCDSAGFiche->ParamByName(S("AG_ID"))->SetValue(FAGID);
    // A dataset that is already open would keep the rows of the earlier parameter value; closing
    // it first makes the new value count. The same pattern returns for the other queries below.
    FCDSAGFiche->Close();
    FCDSAGFiche->Open();
    if (FCDSAGFiche->IsEmpty())
        Qumoutils::RaiseClientError(S("Interne fout: Administratieve groep met ID %d niet gevonden"), {FAGID});
    bool numeriek = false;
    const int leerjaar = FCDSAGFiche->FieldByName(S("LEERJAAR"))->AsString().trimmed().toInt(&numeriek);
    // The exclusions concern the following year, hence the added one: "3" gives 4. Text that is
    // not a number gives -2 + 1 = -1, which the test below turns into an error.
    FLeerjaar = (numeriek ? leerjaar : -2) + 1;
    if (FLeerjaar < 0)
        Qumoutils::RaiseClientError(S("Interne fout bij het bepalen van het leerjaar.\r\nHet leerjaar van de "
                                      "administratieve groep met id %d staat niet correct"),
                                    {FAGID});
    FCurrentLeerjaarID = FCDSAGFiche->FieldByName(S("AG_LEERJAAR_FKP"))->IsNull()
        ? -1
        : FCDSAGFiche->FieldByName(S("AG_LEERJAAR_FKP"))->AsInteger();
    // The next year is found by its number as code, so 4 is looked up as "4"; no match gives -1
    // and ends in the error below.
    const QVariant volgend = FCDSKGLJ->Lookup(S("P_CODE"), QString::number(FLeerjaar), S("P_ID"));
    FNextLeerjaarID = volgend.isNull() ? -1 : volgend.toInt();
    if (FCurrentLeerjaarID == -1 || FNextLeerjaarID == -1)
        Qumoutils::RaiseClientError(S("Fout bij de bepaling van de leerjaar ID's"));

    // The lists.
    ZetFilter(FCDSONDVLookup, S("(TRIM(P_CODE) LIKE '%SO')"));
    for (TQumoClientDataSet* ds : {FCDSONDV, FCDSONDVLookup, FCDSFINA, FCDSFINALookup, FCDSONDVNVT})
        if (!ds->Active())
            ds->Open();
    FCDSONDVFilter->Close();
    FCDSONDVFilter->LoadFromPacket(FCDSONDV->ToPacket());
    ZetFilter(FCDSONDVFilter, S("(TRIM(P_CODE) LIKE '%SO')"));
    // The pick list offers only finalities with a filled P_EXTRA. FCDSFINALookup has no such
    // filter, so it can also name a finality that is no longer offered.
    ZetFilter(FCDSFINA, S("(P_EXTRA IS NOT NULL) AND (TRIM(P_EXTRA) <> '')"));
    ZetFilter(FCDSONDVNVT, S("(P_CODE = 'NVT')"));
    FCDSSelectAdmGroep->ParamByName(S("GeldigheidsDatum"))->SetValue(QDate(1900, 1, 1));
    // The groups to choose from belong to the next year, whereas the standards further down are
    // fetched for the current one.
    FCDSSelectAdmGroep->ParamByName(S("AG_LEERJAAR_FKP"))->SetValue(FNextLeerjaarID);
    FCDSSelectAdmGroep->Close();
    FCDSSelectAdmGroep->Open();
    // The groups are queried once and copied three times, so each page can filter and scroll its
    // own list without affecting the other or the lookups.
    const TDataPacket groepen = FCDSSelectAdmGroep->ToPacket();
    for (TQumoClientDataSet* kopie : {FCDSLookupADMGroep, FCDSSelectAGOnderverdeling, FCDSlookupAGOnderverdeling}) {
        kopie->Close();
        kopie->LoadFromPacket(groepen);
    }
    FCDSStandaard->ParamByName(S("IS_ID"))->SetValue(FISID);
    FCDSStandaard->ParamByName(S("TC_LEERJAAR_FKP"))->SetValue(FCurrentLeerjaarID);
    FCDSStandaard->Close();
    FCDSStandaard->Open();

    // The combo of the education-form filter.
    FCBONDVFilter->clear();
    // The blank item must come first: BouwFilters selects index 0 to show that no education form
    // is filtered on.
    FCBONDVFilter->addItem(QString());
    for (FCDSONDVFilter->First(); !FCDSONDVFilter->Eof(); FCDSONDVFilter->Next())
        FCBONDVFilter->addItem(FCDSONDVFilter->FieldByName(S("P_CODE"))->AsString(),
                               FCDSONDVFilter->FieldByName(S("P_ID"))->AsInteger());
    // Comes last because the lookup fields of the clause rows resolve against the lists loaded
    // above.
    OpenClausulering();
}

// Reloads the four views of the clause rows for the current certificate. It is also needed after
// the standard job, which changes those rows without going through the datasets.
void TStudiebewijsClausuleringDialog::OpenClausulering()
{
    for (TQumoClientDataSet* ds : {FCDSClausuleringONDV, FCDSUitzonderingen, FCDSOnderverdelingen, FCDSClausuleringFINA}) {
        ds->ParamByName(S("GT_ID"))->SetValue(FGTID);
        ds->Close();
        ds->Open();
    }
}

// Tells whether a row of the dataset has this value in the given field, by looking the field up by
// itself. A closed dataset or a null value counts as not found, so callers need not test for
// either.
bool TStudiebewijsClausuleringDialog::HeeftWaarde(TDataSet* dataSet, const char* veld, const QVariant& waarde)
{
    return dataSet->Active() && !waarde.isNull() && !dataSet->Lookup(S(veld), waarde, S(veld)).isNull();
}

// Collects the filled values of a field as text for an IN list, for example "11, 12". Null values
// are skipped, and without any value the result is empty, which callers must handle because "in
// ()" is no valid condition.
QString TStudiebewijsClausuleringDialog::IdLijst(TDataSet* dataSet, const char* veld)
{
    QStringList ids;
    const TBookmark bookmark = dataSet->GetBookmark();
    // The walk moves the cursor of a dataset that a grid shows, so the controls are held still and
    // the user's current row is restored afterwards.
    dataSet->DisableControls();
    for (dataSet->First(); !dataSet->Eof(); dataSet->Next())
        if (!dataSet->FieldByName(S(veld))->IsNull())
            ids << dataSet->FieldByName(S(veld))->AsString();
    // In an empty dataset, or when the row is gone, there is nothing to return to and the cursor
    // stays where the walk ended.
    if (bookmark != 0 && dataSet->BookmarkValid(bookmark))
        dataSet->GotoBookmark(bookmark);
    dataSet->EnableControls();
    return ids.join(S(", "));
}

// Makes the condition for a search text, matching it anywhere in the code or the description; an
// empty text gives no condition.
QString TStudiebewijsClausuleringDialog::ZoekFilter(const QString& tekst) const
{
    if (tekst.isEmpty())
        return QString();
    // The typed text is matched as it is: a quote may not end the literal.
    QString letterlijk = tekst;
    // Doubling keeps the quote inside the literal: d'Arc becomes d''Arc.
    letterlijk.replace(QLatin1Char('\''), S("''"));
    // In the format, %% stands for one percent sign, so "wis" gives '%wis%' in both tests. Only
    // the description is compared in upper case on both sides.
    return Sysutils::Format(S("((AG_CODE LIKE '%%%s%%') OR (UPPER(AG_OMSCHRIJVING) LIKE UPPER('%%%s%%')))"),
                            {letterlijk, letterlijk});
}

// Derives the filters of the pick lists from the rows chosen so far, so that no combination is
// offered which contradicts them. It must run after every change to the clause rows, and it does
// nothing until those are open, which also covers signals from the controls before Init.
void TStudiebewijsClausuleringDialog::BouwFilters()
{
    if (!FCDSClausuleringONDV->Active())
        return;
    const QString vormen = IdLijst(FCDSClausuleringONDV, "GTC_ONDERWIJSVORM_FKP");
    // Exceptions make sense only within an excluded form. With forms 11 and 12 chosen, only groups
    // of 11 and 12 are offered; with none chosen, (1 = 2) empties the list.
    FAGONDVFilter = vormen.isEmpty() ? S("(1 = 2)") : Sysutils::Format(S("(AG_ONDERWIJSVORM_FKP in (%s))"), {vormen});
    // The opposite holds for subdivisions: once a whole form is excluded, its parts need no
    // separate exclusion and disappear from the list. The next filter likewise removes chosen
    // forms from their own pick list.
    FOnderverdelingONDVFilter =
        vormen.isEmpty() ? QString() : Sysutils::Format(S("(NOT (AG_ONDERWIJSVORM_FKP in (%s)))"), {vormen});
    FONDVKeuzeFilter = vormen.isEmpty() ? QString() : Sysutils::Format(S("(NOT (P_ID in (%s)))"), {vormen});
    const QString finaliteiten = IdLijst(FCDSClausuleringFINA, "GTC_FINALITEIT_FKP");
    // Subdivisions under an excluded finality are hidden for the same reason.
    FOnderverdelingFINAFilter =
        finaliteiten.isEmpty() ? QString() : Sysutils::Format(S("(NOT (FINALITEIT_FKP IN (%s)))"), {finaliteiten});

    // For the case 4BSO, all three pick lists below are limited to BSO.
    const bool bso = FWriter->Is4BSO();
    const QString bsoGroepen = bso ? S("(ONDERWIJSVORM = 'BSO')") : QString();
    ZetFilter(FCDSONDV, Combineer({S("(TRIM(P_CODE) LIKE '%SO')"), FONDVKeuzeFilter,
                                   bso ? S("(P_CODE = 'BSO')") : QString()}));
    ZetFilter(FCDSSelectAdmGroep,
              Combineer({FAGONDVFilter, ZoekFilter(FEDZoekenUitzonderingen->text()),
                         FCBGeldigUitzonderingen->isChecked() ? S("(Geldig <> 0)") : QString(), bsoGroepen}));
    // Runs after the filter on FCDSONDV was renewed: if the form picked in the combo has meanwhile
    // been excluded, the combo goes back to blank. Otherwise the subdivision filter would ask for
    // a form that it also rules out, and the list would stay empty.
    if (FONDVFilterID != -1 && !HeeftWaarde(FCDSONDV, "P_ID", FONDVFilterID)) {
        FONDVFilterID = -1;
        FCBONDVFilter->setCurrentIndex(0);
    }
    // The search text, the combo and the validity box narrow the list further; parts left empty
    // are dropped by Combineer.
    ZetFilter(FCDSSelectAGOnderverdeling,
              Combineer({S("(AG_RECORDTYPE = 'O')"), FOnderverdelingONDVFilter, FOnderverdelingFINAFilter,
                         ZoekFilter(FEDZoekenOnderverdelingen->text()),
                         FONDVFilterID == -1 ? QString()
                                             : Sysutils::Format(S("(AG_ONDERWIJSVORM_FKP = %d)"), {FONDVFilterID}),
                         FCBGeldigOnderverdelingen->isChecked() ? S("(Geldig <> 0)") : QString(), bsoGroepen}));
    UpdateKnoppen();
}

// Lets the writer compose the text from the clause rows, and puts a label above it that names what
// the text lists. Nothing happens while the rows are not open.
void TStudiebewijsClausuleringDialog::BouwTekst()
{
    if (!FCDSClausuleringONDV->Active())
        return;
    FClausuleringTekst = FWriter->ClausuleringTekst();
    FMClausulering->setPlainText(FClausuleringTekst);
    QString label;
    // Types other than 0 and 1 contribute no label of their own.
    switch (FWriter->TYpeClausulering()) {
    case 0:
        label = S("de hiernavermelde onderwijsvorm(en)");
        break;
    case 1:
        label = FWriter->KanClausulerenOpFinaliteit() ? S("de hiernavermelde studierichting(en)")
                                                      : S("de hiernavermelde onderverdeling(en)");
        break;
    default:
        break;
    }
    // Finalities are added to the label already chosen: type 0 then reads "de hiernavermelde
    // onderwijsvorm(en) en finaliteit(en)". Without an earlier label, the finalities get the full
    // phrase.
    if (FWriter->ClausuleringOpFinaliteit())
        label = label.isEmpty() ? S("de hiernavermelde finaliteit(en)") : label + S(" en ") + S("finaliteit(en)");
    FLTekst->setText(label);
}

// The step that must follow each change of the clause rows; the add, remove and standard methods
// all end their change with it.
void TStudiebewijsClausuleringDialog::BouwFiltersEnTekst()
{
    BouwFilters();
    BouwTekst();
}

// Opens the page where the existing rows are. Subdivisions come first, provided their page is
// visible; without education forms the standards are shown if there are any; in the remaining
// cases the page with education forms opens.
void TStudiebewijsClausuleringDialog::KiesStartPagina()
{
    if (!FCDSOnderverdelingen->IsEmpty() && FPagina->isTabVisible(FPagina->indexOf(FTSOnderverdelingen)))
        FPagina->setCurrentWidget(FTSOnderverdelingen);
    else if (FCDSClausuleringONDV->IsEmpty() && !FCDSStandaard->IsEmpty())
        FPagina->setCurrentWidget(FTSStandaard);
    else
        FPagina->setCurrentWidget(FTSOnderwijsvormen);
}

// Enables the buttons according to what the selection managers allow for the current rows. It is
// called by every data source event, so it must be cheap to skip and must not call itself.
void TStudiebewijsClausuleringDialog::UpdateKnoppen()
{
    // Not while a row is being added or removed: the buttons follow once
    // the change is done.
    if (FBOK == nullptr || FKnoppenBijwerken
        || Dlgstudiebewijsdelen::InBewerking(
            {FCDSClausuleringONDV, FCDSUitzonderingen, FCDSOnderverdelingen, FCDSClausuleringFINA}))
        return;
    // Asking the managers may itself cause data source events; the flag stops those from entering
    // this method again.
    FKnoppenBijwerken = true;
    // The arrow buttons stay off as long as Init has not supplied a data module, and also when
    // only a standard clause is permitted.
    const bool vrij = FDataModule != nullptr && !FWriter->EnkelStandaard();
    const auto zet = [vrij](QToolButton* knop, bool toegelaten) { knop->setEnabled(vrij && toegelaten); };
    zet(FBVoegONDVToe, FRSONDV->GetAllowSelectCurrent());
    zet(FBVerwijderONDV, FRSONDV->GetAllowUnSelectCurrent());
    zet(FBVoegUitzonderingToe, FRSUitzonderingen->GetAllowSelectCurrent());
    zet(FBVerwijderUitzondering, FRSUitzonderingen->GetAllowUnSelectCurrent());
    zet(FBVoegOnderverdelingToe, FRSOnderverdelingen->GetAllowSelectCurrent());
    zet(FBVerwijderOnderverdeling, FRSOnderverdelingen->GetAllowUnSelectCurrent());
    zet(FBVoegFINAToe, FRSFINA->GetAllowSelectCurrent());
    zet(FBVerwijderFINA, FRSFINA->GetAllowUnSelectCurrent());
    // Not tied to the condition above: choosing a standard stays possible when it is the only
    // thing allowed.
    FBSelecteerStandaard->setEnabled(FCDSStandaard->Active() && !FCDSStandaard->IsEmpty());
    FKnoppenBijwerken = false;
}

// Applies the standard on the current row, after confirmation when education forms or subdivisions
// are already present, since those are replaced.
void TStudiebewijsClausuleringDialog::SelecteerStandaard()
{
    if (FCDSStandaard->IsEmpty())
        return;
    if ((!FCDSClausuleringONDV->IsEmpty() || !FCDSOnderverdelingen->IsEmpty())
        && !Dlgstudiebewijsdelen::VraagJaNee(
            S("Er bestaan reeds clausulering details voor deze clausulering.\r\nBij het selecteren van een nieuwe "
              "standaard zullen deze gewist worden?\r\nBent u zeker?"),
            true))
        return;
    ToepassenStandaard(FCDSStandaard->FieldByName(S("TC_ID"))->AsInteger());
}

// Has the job write the standard's rows, then reloads them and rebuilds all that depends on them.
// The page is chosen again because the standard may have brought rows of another kind.
void TStudiebewijsClausuleringDialog::ToepassenStandaard(int tcID)
{
    ExecuteJob(cJobToevoegenClausuleringDetails, -1, CreateJobData({tcID, FGTID}));
    OpenClausulering();
    BouwFiltersEnTekst();
    KiesStartPagina();
}

// Excludes the current education form as a whole.
void TStudiebewijsClausuleringDialog::VoegOnderwijsvormToe()
{
    const QVariant vorm = FCDSONDV->FieldByName(S("P_ID"))->Value();
    // A form cannot be excluded as a whole while a subdivision within it is listed separately. The
    // other direction needs no test, because BouwFilters hides subdivisions of forms already
    // chosen. The check stands before the selection, so a refusal leaves the rows unchanged.
    if (HeeftWaarde(FCDSOnderverdelingen, "GTC_ONDERWIJSVORM_FKP", vorm))
        Qumoutils::RaiseClientError(FWriter->KanClausulerenOpFinaliteit()
                                        ? S("De onderwijsvorm is reeds in gebruik voor een administratieve groep\r\n"
                                            "bij de studierichtingen.")
                                        : S("De onderwijsvorm is reeds in gebruik voor een administratieve groep\r\n"
                                            "bij de onderverdelingen."));
    FRSONDV->SelectCurrent();
    BouwFiltersEnTekst();
}

// Takes the current education form off the exclusions.
void TStudiebewijsClausuleringDialog::VerwijderOnderwijsvorm()
{
    const QVariant vorm = FCDSClausuleringONDV->FieldByName(S("GTC_ONDERWIJSVORM_FKP"))->Value();
    // Exceptions exist only by virtue of their form. Removing the form first would leave them
    // without it, so the user has to remove the exceptions beforehand.
    if (HeeftWaarde(FCDSUitzonderingen, "GTC_ONDERWIJSVORM_FKP", vorm))
        Qumoutils::RaiseClientError(FWriter->KanClausulerenOpFinaliteit()
                                        ? S("Er wordt een uitzondering gebruikt m.b.t. deze studierichting.\r\n"
                                            "De studierichting kan niet verwijderd worden.")
                                        : S("Er wordt een uitzondering gebruikt m.b.t. deze onderverdeling.\r\n"
                                            "De onderverdeling kan niet verwijderd worden."));
    FRSONDV->UnSelectCurrent();
    BouwFiltersEnTekst();
}

// Needs no test of its own: the pick list already holds only groups within the excluded education
// forms.
void TStudiebewijsClausuleringDialog::VoegUitzonderingToe()
{
    FRSUitzonderingen->SelectCurrent();
    BouwFiltersEnTekst();
}

void TStudiebewijsClausuleringDialog::VerwijderUitzondering()
{
    FRSUitzonderingen->UnSelectCurrent();
    // The text is composed again because it depends on the exceptions as well.
    BouwFiltersEnTekst();
}

// Excludes one group on its own. Groups that fall under an excluded form or finality were already
// filtered from the list, so no test is needed.
void TStudiebewijsClausuleringDialog::VoegOnderverdelingToe()
{
    FRSOnderverdelingen->SelectCurrent();
    BouwFiltersEnTekst();
}

void TStudiebewijsClausuleringDialog::VerwijderOnderverdeling()
{
    FRSOnderverdelingen->UnSelectCurrent();
    // Rebuilding the filters also updates the buttons for the row that is now current.
    BouwFiltersEnTekst();
}

// Excludes the current finality, unless a listed subdivision already belongs to it; as with
// education forms, the reverse case is prevented by the filter on the subdivisions.
void TStudiebewijsClausuleringDialog::VoegFinaliteitToe()
{
    if (HeeftWaarde(FCDSOnderverdelingen, "GTC_FINALITEIT_FKP", FCDSFINA->FieldByName(S("P_ID"))->Value()))
        Qumoutils::RaiseClientError(
            S("De finaliteit is reeds in gebruik voor een administratieve groep\r\nbij de studierichtingen."));
    FRSFINA->SelectCurrent();
    BouwFiltersEnTekst();
}

void TStudiebewijsClausuleringDialog::VerwijderFinaliteit()
{
    FRSFINA->UnSelectCurrent();
    // The filters are rebuilt because subdivisions of the removed finality may be offered again.
    BouwFiltersEnTekst();
}

// Sets FRechtOpOverzitten from the number of exclusions. It moves the cursors of two datasets
// without restoring them, which is acceptable because it runs only when BOKClick is about to close
// the dialog.
void TStudiebewijsClausuleringDialog::BepaalRechtOpOverzitten()
{
    // An education form counts when it is excluded with all its structure
    // parts: no exception lies within it.
    QStringList uitzonderingen;
    // The form's code is compared as text from two different lists, so both sides are trimmed and
    // put in upper case.
    for (FCDSUitzonderingen->First(); !FCDSUitzonderingen->Eof(); FCDSUitzonderingen->Next())
        uitzonderingen << FCDSUitzonderingen->FieldByName(S("GTC_ONDERWIJSVORM"))->AsString().trimmed().toUpper();
    int volledig = 0;
    for (FCDSClausuleringONDV->First(); !FCDSClausuleringONDV->Eof(); FCDSClausuleringONDV->Next())
        if (!uitzonderingen.contains(FCDSClausuleringONDV->FieldByName(S("GTC_ONDVCODE"))->AsString().trimmed().toUpper()))
            ++volledig;
    // Two finalities are enough, or three forms without exceptions. With ASO, TSO, KSO and BSO
    // excluded and an exception within BSO, three count and the right exists; with only three
    // forms and one exception, two count and it does not.
    FRechtOpOverzitten = FCDSClausuleringFINA->RecordCount() >= 2 || volledig >= 3;
}

// The regular way to end the dialog. With clause rows it gives mrOk; without rows it asks first,
// and gives mrCancel only if the user accepts losing the attest.
void TStudiebewijsClausuleringDialog::BOKClick()
{
    // Set before any modal result, because CanClose refuses as long as it is false.
    FOKPressed = true;
    // Without Init there is nothing to keep, and the button then reads "Annuleren".
    if (FDataModule == nullptr) {
        SetModalResult(mrCancel);
        return;
    }
    // Exceptions are not tested, since they count only within an education form.
    if (!FCDSClausuleringONDV->IsEmpty() || !FCDSOnderverdelingen->IsEmpty() || !FCDSClausuleringFINA->IsEmpty()) {
        // Text and right are determined once more from the final rows, so the caller finds them up
        // to date after mrOk.
        BouwTekst();
        BepaalRechtOpOverzitten();
        SetModalResult(mrOk);
        return;
    }
    if (Dlgstudiebewijsdelen::VraagJaNee(
            S("Er is geen Clausulering ingegeven.\r\nEen B-Attest zonder clausulering kan niet.\r\nHierdoor zal "
              "het B-Attest verwijderd worden als je nu afsluit\r\nBent u zeker?"),
            false)) {
        SetModalResult(mrCancel);
    } else {
        // The user stays in the dialog, so closing by another route has to be refused again.
        FOKPressed = false;
    }
}

// Closing with the window's own button is refused with a message, so that the check for missing
// rows in BOKClick cannot be skipped.
bool TStudiebewijsClausuleringDialog::CanClose()
{
    if (!FOKPressed) {
        Qumodlg::ShowMessage(S("Gelieve af te sluiten via de OK knop"));
        return false;
    }
    return TQumoDBForm::CanClose();
}

void TStudiebewijsClausuleringDialog::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // The size set in the constructor applies only once the user restores the window.
    setWindowState(windowState() | Qt::WindowMaximized);
    // Being shown without Init is a programming error: the user is told, and the only button is
    // renamed because BOKClick will now cancel.
    if (FDataModule == nullptr) {
        FBOK->setText(S("Annuleren"));
        Qumodlg::QumoError(S("Interne fout: init moet opgeroepen worden"));
        return;
    }
    // Filters and text are built again at showing, so they match the clause rows as they are at
    // that moment.
    RunUserAction([this] { BouwFiltersEnTekst(); });
}
