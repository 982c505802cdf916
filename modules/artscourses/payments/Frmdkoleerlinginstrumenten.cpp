/*
 * Wires three datasets into one entry screen: the rentals that are edited, and two read-only
 * lists, instruments and enrolments, that are looked things up in. DoSetMasterBrowser sets the
 * keys from the master and opens the two lists; from then on the callbacks hung on the rentals
 * dataset do the work. Choosing an instrument copies its tariff, and a post goes through
 * HuurVoorPost, which links the enrolment and checks the dates. Verleng uses those same callbacks
 * for the two rows it writes, with FVerlengen telling them to leave its own values alone. Walking
 * or locating in the two lists moves their current row, so no method may count on where another
 * left it.
 */
#include "Frmdkoleerlinginstrumenten.h"

#include "Schermdelen.h"
#include "Dkohuurregels.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Currency.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cHuurProvider = "DSPDKOLeerlingHuurInstrumenten";
constexpr auto cInstrumentProvider = "DSPDKOSelectInstrument";
constexpr auto cInschrijvingProvider = "DSPDKOSelectInuitInSchool";

using namespace Dkohuurregels;

// True while the row takes new field values; in another state a SetValue has no open row to write
// to.
bool Bewerkt(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

// The flag is set for the duration of one extension, whatever happens.
class TVlag
{
public:
    explicit TVlag(bool& vlag) : FVlag(vlag) { FVlag = true; }
    // Clears the flag on each way out of the scope, early returns and exceptions included. It sets
    // false and does not restore an earlier value, so two guards on the same flag must not be
    // nested.
    ~TVlag() { FVlag = false; }
    // Not copyable: the destructor of a copy would clear the flag while the first guard still
    // needs it.
    TVlag(const TVlag&) = delete;
    TVlag& operator=(const TVlag&) = delete;

private:
    bool& FVlag;
};

} // namespace

TDKOLeerlingInstrumentenForm::TDKOLeerlingInstrumentenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Leerling huur instrumenten"));
    SetTabCaption(S("Huur instrumenten"));
    SetGroup(S("DKO Leerlingen"));
    SetDefaultBrowserForm(S("TDKOLeerlingenForm"));

    FInstrumenten = Basescreens::NewReadOnlyDataSet(*this, S(cInstrumentProvider), S("CDSSelectInstrument"));
    FInschrijvingen = Basescreens::NewReadOnlyDataSet(*this, S(cInschrijvingProvider), S("CDSSelectInuit"));

    FHuur = CreateClientDataSet(S(cHuurProvider), S("CDSDKOLeerlingHuurInstrumenten"));
    FHuur->SetIDField(S("DHI_ID"));
    FHuur->SetChangedByField(S("DHI_VERANDERDDOOR"));
    FHuur->SetChangedOnField(S("DHI_VERANDERDOP"));
    FHuur->AddCalcField(S("DHI_INSTRUMENT"), TFieldType::ftString, 120);
    FHuur->AddCalcField(S("DHI_NAAMINSTRUMENT"), TFieldType::ftString, 80);
    // Fills the two calculated texts from the instrument list by key. With no instrument chosen,
    // or with that list still closed, both become empty, which is why DoSetMasterBrowser opens the
    // list early.
    FHuur->OnCalcFields = [this](TDataSet& rij) {
        const QVariant id = rij.FieldByName(S("DHI_DKOINSTRUMENT_FK"))->Value();
        const bool gekend = !id.isNull() && FInstrumenten->Active();
        rij.FieldByName(S("DHI_INSTRUMENT"))
            ->SetAsString(gekend ? FInstrumenten->Lookup(S("DKI_ID"), id, S("P_OMSCHRIJVING")).toString() : QString());
        rij.FieldByName(S("DHI_NAAMINSTRUMENT"))
            ->SetAsString(gekend ? FInstrumenten->Lookup(S("DKI_ID"), id, S("DKI_NAAM")).toString() : QString());
    };
    // Sets the school again at each open, so a reopened list follows the present row of the
    // master. Without a school the parameter becomes -1 and not null.
    FHuur->BeforeOpen = [this](TDataSet&) {
        const QVariant school = MasterWaarde("SC_ID");
        FHuur->ParamByName(S("SC_ID"))->SetValue(school.isNull() ? QVariant(-1) : school);
    };
    // The field objects are set up here because they are there once the dataset is open; labels,
    // formats and the OnChange handler are therefore put on again after each open.
    FHuur->AfterOpen = [this](TDataSet& dataSet) {
        // The ampersands give the entry labels their Alt keys, through the buddy that plaats sets.
        // The grid captions below repeat the texts without them.
        dataSet.SetDisplayLabels({{"DHI_DKOINSTRUMENT_FK", "Instrument"},
                                  {"DHI_INSTRUMENT", "Soort"},
                                  {"DHI_NAAMINSTRUMENT", "Instrument"},
                                  {"DKI_INSTRUMENTNUMMER", "Nummer"},
                                  {"DHI_DATUMONTLENING", "Datum &ontlening"},
                                  {"DHI_DATUMINLEVERING", "Datum &inlevering"},
                                  {"DHI_DATUMINGELEVERD", "Datum inge&leverd"},
                                  {"DHI_HUURGELD", "Huur&geld"},
                                  {"DHI_WAARBORG", "&Waarborg"},
                                  {"DHI_EXTRABEDRAG", "Extr&a bedrag"},
                                  {"DHI_BETAALD", "Be&taald"}});
        dataSet.SetGridCaptions({{"DHI_DATUMONTLENING", "Datum ontlening"},
                                 {"DHI_DATUMINLEVERING", "Datum inlevering"},
                                 {"DHI_DATUMINGELEVERD", "Datum ingeleverd"},
                                 {"DHI_HUURGELD", "Huurgeld"},
                                 {"DHI_WAARBORG", "Waarborg"},
                                 {"DHI_EXTRABEDRAG", "Extra bedrag"},
                                 {"DHI_BETAALD", "Betaald"}});
        dataSet.HideFields({"DHI_ID", "DHI_INUIT_FK", "DHI_DKOINSTRUMENT_FK", "DHI_VERANDERDDOOR", "DHI_VERANDERDOP"});
        for (const char* veld : {"DHI_DATUMONTLENING", "DHI_DATUMINLEVERING", "DHI_DATUMINGELEVERD"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
        for (const char* veld : {"DHI_HUURGELD", "DHI_WAARBORG", "DHI_EXTRABEDRAG"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S("0.00"));
        // Runs for a choice in the lookup and also when code sets the field, as Verleng does;
        // InstrumentGekozen sorts out which of the two it is.
        dataSet.FieldByName(S("DHI_DKOINSTRUMENT_FK"))->OnChange = [this](TField&) { InstrumentGekozen(); };
        UpdateVerlengen();
    };
    FHuur->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("DHI_BETAALD"))->SetAsString(S("-"));
        // While a rental is being extended the loan date is left empty here, as Verleng fills in
        // its own, which need not be today.
        if (!FVerlengen)
            dataSet.FieldByName(S("DHI_DATUMONTLENING"))->SetValue(QDate::currentDate());
    };
    // Each post passes here, the two of Verleng included, so no row is stored without the
    // enrolment and date checks.
    FHuur->BeforePost = [this](TDataSet& dataSet) { HuurVoorPost(dataSet); };
    // The button depends on the row and its state, so each event that can change either one calls
    // UpdateVerlengen.
    FHuur->AfterScroll = [this](TDataSet&) { UpdateVerlengen(); };
    FHuur->AfterInsert = [this](TDataSet&) { UpdateVerlengen(); };
    FHuur->AfterCancel = [this](TDataSet&) { UpdateVerlengen(); };
    FHuur->AfterPost = [this](TDataSet&) { UpdateVerlengen(); };
    FHuur->AddAppliedNotification([this](TQumoClientDataSet&) {
        // The loan statuses and tariffs as they are now.
        FInstrumenten->SetFiltered(false);
        FInstrumenten->Refresh();
        UpdateVerlengen();
    });
    FDSHuur = CreateDataSource(FHuur);
    SetMainDataSource(FDSHuur);
    SetMasterKey(FHuur, S("LL_ID"));

    SetShippedReportFolder(S(":/artscourses/payments/reports"));
    AddReportDef(S("Fiche met gegevens huur"), S("fhuurinstrument.arf"), true);
    AddReportDef(S("Overzicht gehuurde instrumenten"), S("ohuurinstrument.arf"));

    auto* grid = Schermdelen::Grid(this, "GRHuur", FDSHuur);

    auto* velden = new QWidget(this);
    auto* raster = new QGridLayout(velden);
    // Puts a label and its editor side by side, so one logical column takes two grid columns. For
    // kolom 1 the label lands in grid column 2 and the editor in column 3.
    const auto plaats = [&](QWidget* ed, const char* naam, const char* veld, int rij, int kolom) {
        ed->setObjectName(S(naam));
        auto* label = new TQumoFieldLabel(velden);
        label->Bind(FDSHuur, S(veld));
        label->setBuddy(ed);
        raster->addWidget(label, rij, kolom * 2);
        raster->addWidget(ed, rij, kolom * 2 + 1);
    };
    auto* instrument = new TQumoLookupEdit(velden);
    instrument->SetLookupDataSet(FInstrumenten, S("DKI_ID"), S("DKI_NAAM"));
    instrument->SetDropDownColumnWidths({120, 160, 60, 80});
    instrument->Bind(FDSHuur, S("DHI_DKOINSTRUMENT_FK"));
    plaats(instrument, "LUInstrument", "DHI_DKOINSTRUMENT_FK", 0, 0);
    const auto datum = [&](const char* naam, const char* veld, int rij, int kolom) {
        auto* ed = new TQumoDBDateEdit(velden);
        ed->Bind(FDSHuur, S(veld));
        plaats(ed, naam, veld, rij, kolom);
    };
    const auto tekst = [&](const char* naam, const char* veld, int rij, int kolom) {
        auto* ed = new TQumoDBEdit(velden);
        ed->Bind(FDSHuur, S(veld));
        plaats(ed, naam, veld, rij, kolom);
    };
    datum("EDDatumOntlening", "DHI_DATUMONTLENING", 1, 0);
    datum("EDDatumInlevering", "DHI_DATUMINLEVERING", 2, 0);
    datum("EDDatumIngeleverd", "DHI_DATUMINGELEVERD", 3, 0);
    tekst("EDHuurgeld", "DHI_HUURGELD", 0, 1);
    tekst("EDWaarborg", "DHI_WAARBORG", 1, 1);
    tekst("EDExtraBedrag", "DHI_EXTRABEDRAG", 2, 1);
    auto* betaald = Named<TQumoDBCheckBox>(S("CBBetaald"), velden);
    betaald->setText(S("Be&taald"));
    betaald->Bind(FDSHuur, S("DHI_BETAALD"));
    // Row 3, column 3 is the editor column of logical column 1, below the three amounts. The box
    // carries its own text, so it gets no label and does not go through plaats.
    raster->addWidget(betaald, 3, 3);

    BVerlengen = Named<QPushButton>(S("BVerlengen"), S("Verlen&gen"), this);
    QObject::connect(BVerlengen, &QPushButton::clicked, this, Guarded([this] { Verleng(); }));
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(BVerlengen);
    knoppen->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBRecord")));
    layout->addWidget(grid, 1);
    layout->addWidget(velden);
    layout->addLayout(knoppen);
    UpdateVerlengen();
}

// Gives a null value when there is no master, when no source in its chain has the field, or when
// that source's dataset is closed. Callers have to turn null into their own "none", which here is
// -1.
QVariant TDKOLeerlingInstrumentenForm::MasterWaarde(const char* veld) const
{
    TDataSource* bron = MasterBrowserSource() ? FindDataSourceWithField(MasterBrowserSource(), S(veld)) : nullptr;
    return bron && bron->DataSet() && bron->DataSet()->Active() ? bron->DataSet()->FieldByName(S(veld))->Value()
                                                                 : QVariant();
}

void TDKOLeerlingInstrumentenForm::DoSetMasterBrowser(TDataSource* master)
{
    if (master) {
        if (TDataSource* instelling = FindDataSourceWithField(master, S("IS_ID")))
            FInstrumenten->SetMasterdataSource(instelling, S("IS_ID"));
        TDataSource* school = FindDataSourceWithField(master, S("SC_ID"));
        // Read from the master passed in and not through MasterWaarde, because the base class is
        // handed this master only further down.
        const QVariant sc = school && school->DataSet() ? school->DataSet()->FieldByName(S("SC_ID"))->Value() : QVariant();
        FHuur->ParamByName(S("SC_ID"))->SetValue(sc.isNull() ? QVariant(-1) : sc);
        FInschrijvingen->ParamByName(S("SC_ID"))->SetValue(sc.isNull() ? QVariant(-1) : sc);
        FInschrijvingen->SetMasterdataSource(FindDataSourceWithField(master, S("LL_ID")), S("LL_ID"));
    }
    // Open before the base class gets the master, so that rentals calculated from there on can
    // find their instrument names.
    if (!FInstrumenten->Active())
        FInstrumenten->Open();
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!FInschrijvingen->Active())
        FInschrijvingen->Open();
}

void TDKOLeerlingInstrumentenForm::UpdateVerlengen()
{
    // The datasets' callbacks are attached before the button is made, hence the null test. A row
    // being edited keeps the button enabled, since Verleng posts it first; a new row that is not
    // yet stored does not.
    if (BVerlengen)
        BVerlengen->setEnabled(FHuur->Active() && !FHuur->IsEmpty() && FHuur->State() != dsInsert);
}

void TDKOLeerlingInstrumentenForm::InstrumentGekozen()
{
    // During an extension the new row gets its amounts from Verleng, without deposit or extra
    // amount, so the tariff must not be copied over it. The state test keeps the writes below to a
    // row that is open for editing.
    if (FVerlengen || !Bewerkt(*FHuur))
        return;
    const QVariant id = FHuur->FieldByName(S("DHI_DKOINSTRUMENT_FK"))->Value();
    if (id.isNull() || !FInstrumenten->Locate(S("DKI_ID"), id))
        return;
    // Amounts typed earlier are overwritten. With a tariff of rent 60, deposit 100 and extra
    // amount 5, choosing the instrument puts 60, 100 and 5 in the rental. An empty or unknown
    // instrument leaves the amounts as they were.
    for (const auto& [van, naar] : {std::pair{"DKI_HUURGELD", "DHI_HUURGELD"}, std::pair{"DKI_WAARBORG", "DHI_WAARBORG"},
                                    std::pair{"DKI_EXTRABEDRAG", "DHI_EXTRABEDRAG"}})
        FHuur->FieldByName(S(naar))->SetValue(FInstrumenten->FieldByName(S(van))->Value());
}

// Gathers the pupil's enrolments, picks the one for the school year of the return date and writes
// its key in the rental. Raising an error here stops the post, so the row is not stored.
void TDKOLeerlingInstrumentenForm::HuurVoorPost(TDataSet& dataSet)
{
    QList<TInschrijving> inschrijvingen;
    if (FInschrijvingen->Active())
        for (FInschrijvingen->First(); !FInschrijvingen->Eof(); FInschrijvingen->Next())
            inschrijvingen << TInschrijving{FInschrijvingen->FieldByName(S("IU_ID"))->AsInteger(),
                                            FInschrijvingen->FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate()};
    const QDate inlevering = dataSet.FieldByName(S("DHI_DATUMINLEVERING"))->AsDate();
    const int schooljaar = SchooljaarVan(inlevering);
    // A rental without a return date gets -1 like one without an enrolment, so both are refused.
    // The message then names the school year of today, as there is no date to take it from.
    const int iu = inlevering.isValid() ? InschrijvingVoor(inschrijvingen, schooljaar) : -1;
    if (iu < 0)
        Qumoutils::RaiseClientError(GeenInschrijvingTekst(inlevering.isValid() ? schooljaar
                                                                                : SchooljaarVan(QDate::currentDate())));
    // Written at each post, so a return date moved to another school year also moves the rental to
    // that year's enrolment.
    dataSet.FieldByName(S("DHI_INUIT_FK"))->SetAsInteger(iu);
    if (!DatumsInOrde(dataSet.FieldByName(S("DHI_DATUMONTLENING"))->AsDate(), inlevering))
        Qumoutils::RaiseClientError(S(DatumsFout));
}

void TDKOLeerlingInstrumentenForm::Verleng()
{
    // The same conditions as in UpdateVerlengen, tested again because this method is public and
    // can be called without the button.
    if (!FHuur->Active() || FHuur->IsEmpty() || FHuur->State() == dsInsert)
        return;
    const TVlag vlag(FVerlengen);
    // Saves what the user was typing before the fields are read below. It happens before automatic
    // commit is switched off, so it is no part of the pair and stays even if the question further
    // on is answered with no.
    if (FHuur->State() == dsEdit)
        FHuur->Post();
    if (FHuur->FieldByName(S("DHI_DATUMINGELEVERD"))->AsDate().isValid()) {
        Qumodlg::ShowMessage(S(ReedsIngeleverd));
        return;
    }
    const QDate inlevering = FHuur->FieldByName(S("DHI_DATUMINLEVERING"))->AsDate();
    const int volgendJaar = SchooljaarVan(inlevering) + 1;
    QList<TInschrijving> inschrijvingen;
    for (FInschrijvingen->First(); !FInschrijvingen->Eof(); FInschrijvingen->Next())
        inschrijvingen << TInschrijving{FInschrijvingen->FieldByName(S("IU_ID"))->AsInteger(),
                                        FInschrijvingen->FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate()};
    // Tested before anything of the extension is written: the new row needs an enrolment in the
    // school year after that of the present return date.
    if (!inlevering.isValid() || InschrijvingVoor(inschrijvingen, volgendJaar) < 0)
        Qumoutils::RaiseClientError(GeenInschrijvingTekst(volgendJaar));
    // Anything but yes, closing the dialog included, ends here with no extension made.
    if (VerlengingInVerleden(inlevering, QDate::currentDate())
        && Qumodlg::QuestionDlg(Caption(), S(VerledenVraag), mtConfirmation, {{mrYes, S("Ja")}, {mrNo, S("Neen")}})
               != mrYes)
        return;

    // Both keys are kept now, because Append makes the new row the current one and the old row's
    // values can then no longer be read.
    const QVariant instrument = FHuur->FieldByName(S("DHI_DKOINSTRUMENT_FK"))->Value();
    const QVariant oudeRij = FHuur->FieldByName(S("DHI_ID"))->Value();
    // Keeps its default value if the rental has no instrument or the instrument is not in the
    // list; otherwise it takes the present rent, not the one in the old row.
    Currency huurgeld;
    if (!instrument.isNull() && FInstrumenten->Locate(S("DKI_ID"), instrument))
        huurgeld = FInstrumenten->FieldByName(S("DKI_HUURGELD"))->AsCurrency();
    const TVerlenging nieuw = Verlenging(inlevering);

    // The old rental handed in and the new one go to the server together:
    // a refused row leaves both as they were.
    FHuur->SetAutoCommit(false);
    try {
        FHuur->Edit();
        // The planned return date is filled in, not today's, so the old rental ends on the day
        // that Verlenging starts from.
        FHuur->FieldByName(S("DHI_DATUMINGELEVERD"))->SetValue(inlevering);
        FHuur->Post();
        FHuur->Append();
        // Fires InstrumentGekozen, which returns at once because FVerlengen is set. With a tariff
        // of 60, 100 and 5, the new row therefore ends with 60 and two empty Currency amounts.
        FHuur->FieldByName(S("DHI_DKOINSTRUMENT_FK"))->SetValue(instrument);
        FHuur->FieldByName(S("DHI_DATUMONTLENING"))->SetValue(nieuw.Ontlening);
        FHuur->FieldByName(S("DHI_DATUMINLEVERING"))->SetValue(nieuw.Inlevering);
        FHuur->FieldByName(S("DHI_HUURGELD"))->SetAsCurrency(huurgeld);
        FHuur->FieldByName(S("DHI_WAARBORG"))->SetAsCurrency(Currency());
        FHuur->FieldByName(S("DHI_EXTRABEDRAG"))->SetAsCurrency(Currency());
        FHuur->Post();
        FHuur->ApplyUpdates(0);
    } catch (const std::exception& e) {
        // A row still open is cancelled first, then CancelUpdates drops the posted changes that
        // were waiting. Automatic commit goes back on and the old rental is made current again
        // before the message is shown, so the screen is usable behind it.
        if (Bewerkt(*FHuur))
            FHuur->Cancel();
        FHuur->CancelUpdates();
        FHuur->SetAutoCommit(true);
        FHuur->Locate(S("DHI_ID"), oudeRij);
        Qumodlg::ShowException(e);
        return;
    }
    FHuur->SetAutoCommit(true);
    FHuur->Refresh();
    UpdateVerlengen();
}

void TDKOLeerlingInstrumentenForm::DoOnGetPrintParams(QStringList& params)
{
    const bool rij = FHuur->Active() && !FHuur->IsEmpty();
    const auto waarde = [](const QVariant& v) { return v.isNull() ? S("-1") : v.toString(); };
    // School and pupil come from the parameters of the rentals list itself, so the report covers
    // the same selection. Missing values become -1; an empty list, for example, gives "DHI_ID=-1".
    params << S("IS_ID=") + waarde(MasterWaarde("IS_ID")) << S("SC_ID=") + waarde(FHuur->ParamByName(S("SC_ID"))->Value())
           << S("LL_ID=") + waarde(FHuur->ParamByName(S("LL_ID"))->Value())
           << S("DHI_ID=") + (rij ? FHuur->FieldByName(S("DHI_ID"))->AsString() : S("-1"));
    TQumoDBForm::DoOnGetPrintParams(params);
}

QList<TDataSet*> TDKOLeerlingInstrumentenForm::ExtraReportDataSets() const
{
    return {FHuur};
}
