/*
 * Shows the enrolments of a pupil and, for the current one, the amounts due and the payments,
 * which can be added, changed and removed. FSaldos is the master; FTeBetalen and FBetaald follow
 * its DIU_ID. When the current row of a detail changes, TeBetalenGewijzigd or BetalingGewijzigd
 * sets the edit controls by the rules of Dkobetalingregels. Posts and deletes lead to Vernieuwen,
 * which reads everything again so that the balance is the server's, and a payment that makes it
 * zero also marks the rentals of the enrolment as paid. The settings frame at the end edits the
 * row colours of the payments grid.
 */
#include "Frmdkobetaling.h"

#include "Schermdelen.h"
#include "Colorbutton.h"
#include "Dkobetalingregels.h"
#include "Dlgdkoandereacademie.h"
#include "Dlgdkonieuwebetaling.h"
#include "Dlgdkotypetebetalen.h"
#include "Iscolor.h"
#include "Newparts.h"
#include "Pickerbasis.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "pupils/Dkoinschrijving.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

constexpr auto cSaldoProvider = "DSPDKOSaldo";
constexpr auto cTeBetalenProvider = "DSPDKOTeBetalen";
constexpr auto cBetaaldProvider = "DSPDKOBetalingen";
constexpr auto cCodes = "ParmDropDown";
constexpr auto cVestigingenProvider = "DSPSelectVPPerIS";
constexpr auto cHuurProvider = "DSPDKOLeerlingHuurInstrumenten";
constexpr int cJobVeranderAttest = 238;
constexpr auto cGeenReden = "Bij type 'Andere' moet het veld 'Reden aanrekening' ingevuld worden.";
constexpr auto cAantalCheques = "Het aantal opleidings- of cultuurcheques moet positief zijn";

using namespace Dkobetalingregels;

// The save and cancel buttons are not disabled between edits, so they ask this first and do
// nothing when no row is being edited or inserted.
bool Bewerkt(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

// One provider serves all the code lists, and P_TYPE picks the list. The form adopts the dataset,
// so the pointer returned here must not be deleted by the caller.
TQumoCachedClientDataSet* Codes(TQumoDBForm& form, const char* type, const char* naam)
{
    auto* codes = form.AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cCodes)));
    codes->SetName(S(naam));
    codes->ParamByName(S("P_TYPE"))->SetValue(S(type));
    return codes;
}

// Gives two decimals with a point whatever the locale, so 12.5 becomes "12.50". The handler of
// EDBedragCheque reads this form back, and one with a comma too.
QString GeldTekst(Currency bedrag)
{
    return QString::number(bedrag.ToDouble(), 'f', 2);
}

} // namespace

TDKOBetalingForm::TDKOBetalingForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("DKO Betalingen"));
    SetTabCaption(S("Betalingen"));
    SetGroup(S("DKO Leerlingen"));
    SetDefaultBrowserForm(S("TDKOLeerlingenForm"));

    FSaldos = CreateClientDataSet(S(cSaldoProvider), S("CDSSaldos"));
    FSaldos->SetIDField(S("IU_ID"));
    // FTeBetalen and FBetaald are made further on in this constructor, so the handler looks them
    // up when it runs and tests them for null. When Vernieuwen reopens FSaldos they are already
    // open and are skipped here.
    FSaldos->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IU_DATUMINSCHRIJVING", "Datum inschrijving"},
                                  {"IU_DATUMUITSCHRIJVING", "Datum uitschrijving"},
                                  {"IU_DATUMAANMELDING", "Datum aanmelding"},
                                  {"SALDO", "Saldo"}});
        dataSet.HideFields({"IU_ID", "DIU_ID", "LL_ID", "SC_ID"});
        for (const char* veld : {"IU_DATUMINSCHRIJVING", "IU_DATUMUITSCHRIJVING"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.FieldByName(S("SALDO"))->SetDisplayFormat(S("0.00"));
        // The details follow the enrolment from now on.
        for (TQumoClientDataSet* detail : {FTeBetalen, FBetaald})
            if (detail && !detail->Active())
                detail->Open();
    };
    FDSSaldos = CreateDataSource(FSaldos);
    SetMainDataSource(FDSSaldos);
    SetMasterKey(FSaldos, S("LL_ID"));
    SetReadOnly(false);

    FWijzen = Codes(*this, "BETW", "CDSDIB_BETAALWIJZE_FKP");
    FAttesten = Codes(*this, "DKKA", "CDSSelectAttest");
    FDSAttesten = CreateDataSource(FAttesten);
    FDomeinen = Codes(*this, "DKDO", "CDSDomein");
    FRedenen = Codes(*this, "DKRE", "CDSSelectReden");
    FVestigingen = CreateClientDataSet(S(cVestigingenProvider), S("CDSSelectVestigingsplaats"));
    FHuur = CreateClientDataSet(S(cHuurProvider), S("CDSLeerlingHuurInstrumenten"));
    // A separate list of the payment methods for the dialog of a new payment. Whatever that dialog
    // does with it leaves FWijzen alone, which feeds the lookup on this screen and WijzeCode.
    FKopieWijzen = CreateClientDataSet(S(cCodes), S("CDSCloneBetaalWijze"));
    FKopieWijzen->ParamByName(S("P_TYPE"))->SetValue(S("BETW"));
    FDSKopieWijzen = CreateDataSource(FKopieWijzen);

    FTeBetalen = CreateClientDataSet(S(cTeBetalenProvider), S("CDSTeBetalen"));
    FTeBetalen->SetIDField(S("DKT_ID"));
    FTeBetalen->SetChangedByField(S("DKT_VERANDERDDOOR"));
    FTeBetalen->SetChangedOnField(S("DKT_VERANDERDOP"));
    for (const char* veld : {"DKT_TYPE_OMSCHRIJVING", "DKT_Domein"})
        FTeBetalen->AddCalcField(S(veld), TFieldType::ftString, 120);
    // Both texts are made up on the client and are not stored. For a rental DKT_SOURCE_FK is not
    // looked up among the domains, so its domain stays empty, as it does while the domain list is
    // not open yet.
    FTeBetalen->OnCalcFields = [this](TDataSet& rij) {
        const int type = rij.FieldByName(S("DKT_TYPE"))->AsInteger();
        rij.FieldByName(S("DKT_TYPE_OMSCHRIJVING"))->SetAsString(S(Soort(type).Tekst));
        QString domein;
        const TField* bron = rij.FieldByName(S("DKT_SOURCE_FK"));
        if (type != TypeHuur && !bron->IsNull() && FDomeinen->Active()) {
            domein = FDomeinen->Lookup(S("P_ID"), bron->Value(), S("P_OMSCHRIJVING")).toString();
        }
        rij.FieldByName(S("DKT_Domein"))->SetAsString(domein);
    };
    FTeBetalen->AfterOpen = [this](TDataSet& dataSet) { TeBetalenVelden(dataSet); };
    FTeBetalen->AfterScroll = [this](TDataSet&) { TeBetalenGewijzigd(); };
    FTeBetalen->AfterCancel = [this](TDataSet&) { TeBetalenGewijzigd(); };
    FTeBetalen->BeforePost = [this](TDataSet& dataSet) { TeBetalenVoorPost(dataSet); };
    // Only posting is hooked here; the delete methods call Vernieuwen themselves.
    FTeBetalen->AfterPost = [this](TDataSet&) { Vernieuwen(); };
    FTeBetalen->SetMasterdataSource(FDSSaldos, S("DIU_ID"));
    FDSTeBetalen = CreateDataSource(FTeBetalen);

    FBetaald = CreateClientDataSet(S(cBetaaldProvider), S("CDSBetaald"));
    FBetaald->SetIDField(S("DIB_ID"));
    FBetaald->SetChangedByField(S("DIB_VERANDERDDOOR"));
    FBetaald->SetChangedOnField(S("DIB_VERANDERDOP"));
    FBetaald->AfterOpen = [this](TDataSet& dataSet) { BetaaldVelden(dataSet); };
    FBetaald->AfterScroll = [this](TDataSet&) { BetalingGewijzigd(); };
    FBetaald->AfterCancel = [this](TDataSet&) { BetalingGewijzigd(); };
    FBetaald->BeforePost = [this](TDataSet& dataSet) { BetaaldVoorPost(dataSet); };
    // A payment does more than an amount due after its post: NaBetaling also looks whether the
    // balance has become zero.
    FBetaald->AfterPost = [this](TDataSet&) { NaBetaling(); };
    FBetaald->SetMasterdataSource(FDSSaldos, S("DIU_ID"));
    FDSBetaald = CreateDataSource(FBetaald);

    SetShippedReportFolder(S(":/artscourses/payments/reports"));
    AddReportDef(S("Overzicht betaling"), S("dkobetaling.arf"), true);
    SetSaveOnPrint(true);

    // Comes last, because the controls bind to the datasets and data sources made above.
    BuildControls();
}

void TDKOBetalingForm::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* splitter = Named<QSplitter>(S("SPBetalingen"), Qt::Vertical, this);
    auto* saldos = Schermdelen::Grid(splitter, "GRSaldos", FDSSaldos);
    splitter->addWidget(saldos);

    // Makes a named button whose action runs through Guarded, like the other handlers of this
    // screen that can raise.
    const auto knop = [this](QWidget* ouder, const char* naam, const char* tekst,
                             std::function<void()> actie) {
        auto* b = Named<QPushButton>(S(naam), S(tekst), ouder);
        QObject::connect(b, &QPushButton::clicked, this, Guarded(std::move(actie)));
        return b;
    };
    const auto label = [](QWidget* ouder, const char* tekst) { return new QLabel(S(tekst), ouder); };

    // The amounts due.
    auto* teBetalen = Named<QGroupBox>(S("GBTeBetalen"), S("Te betalen"), splitter);
    auto* tbLayout = new QVBoxLayout(teBetalen);
    auto* tbKnoppen = new QHBoxLayout;
    FBNieuwTeBetalen = knop(teBetalen, "BNieuwTeBetalen", "Nieuw", [this] { NieuwTeBetalen(); });
    FBVerwijderTeBetalen = knop(teBetalen, "BVerwijderTeBetalen", "Verwijderen", [this] { VerwijderTeBetalen(); });
    tbKnoppen->addWidget(FBNieuwTeBetalen);
    tbKnoppen->addWidget(FBVerwijderTeBetalen);
    tbKnoppen->addWidget(knop(teBetalen, "BBewarenTeBetalen", "Bewaren", [this] {
        if (Bewerkt(*FTeBetalen))
            FTeBetalen->Post();
    }));
    tbKnoppen->addWidget(knop(teBetalen, "BAnnulerenTeBetalen", "Annuleren", [this] {
        if (Bewerkt(*FTeBetalen))
            FTeBetalen->Cancel();
    }));
    tbKnoppen->addStretch(1);
    tbLayout->addLayout(tbKnoppen);
    auto* tbGrid = Schermdelen::Grid(teBetalen, "GRTeBetalen", FDSTeBetalen);
    tbLayout->addWidget(tbGrid, 1);
    auto* tbVelden = new QGridLayout;
    EDBedragTeBetalen =
        Schermdelen::Veld<TQumoDBEdit>(teBetalen, "EDBedragTeBetalen", FDSTeBetalen, "DKT_BEDRAG");
    tbVelden->addWidget(label(teBetalen, "Bedrag"), 0, 0);
    tbVelden->addWidget(EDBedragTeBetalen, 0, 1);
    LUAttest = Schermdelen::Keuze(teBetalen, "LUAttest", FAttesten, "P_ID", "P_OMSCHRIJVING");
    LUAttest->Bind(FDSTeBetalen, S("DKT_ATTEST_FKP"));
    // Stays disabled for every row, here and in TeBetalenGewijzigd: the attest is shown in this
    // box but changed only through BVerander, which leaves the work to a server job.
    LUAttest->setEnabled(false);
    FLAttest = label(teBetalen, "Attest reductie");
    tbVelden->addWidget(FLAttest, 1, 0);
    tbVelden->addWidget(LUAttest, 1, 1);
    BVerander = knop(teBetalen, "BVerander", "Verander", [this] { VeranderAttest(); });
    tbVelden->addWidget(BVerander, 1, 2);
    // The label and the box share one widget, so TeBetalenGewijzigd can hide both with a single
    // call.
    FDomeinPaneel = new QWidget(teBetalen);
    auto* domein = new QHBoxLayout(FDomeinPaneel);
    domein->setContentsMargins(0, 0, 0, 0);
    LUDomein = Schermdelen::Keuze(FDomeinPaneel, "LUDomein", FDomeinen, "P_ID", "P_OMSCHRIJVING");
    LUDomein->Bind(FDSTeBetalen, S("DKT_SOURCE_FK"));
    FLDomein = label(FDomeinPaneel, "Domein");
    domein->addWidget(FLDomein);
    domein->addWidget(LUDomein, 1);
    tbVelden->addWidget(FDomeinPaneel, 2, 0, 1, 3);
    LUReden = Schermdelen::Keuze(teBetalen, "LUReden", FRedenen, "P_ID", "P_OMSCHRIJVING");
    LUReden->Bind(FDSTeBetalen, S("DKT_REDEN_FKP"));
    FLReden = label(teBetalen, "Reden aanrekening");
    tbVelden->addWidget(FLReden, 3, 0);
    tbVelden->addWidget(LUReden, 3, 1);
    auto* vestiging = Schermdelen::Keuze(teBetalen, "LUVestigingsplaats", FVestigingen, "VP_ID", "VP_NAAM");
    vestiging->Bind(FDSTeBetalen, S("DKT_VESTIGINGSPLAATS_FK"));
    tbVelden->addWidget(label(teBetalen, "Vestigingsplaats"), 4, 0);
    tbVelden->addWidget(vestiging, 4, 1);
    tbLayout->addLayout(tbVelden);
    splitter->addWidget(teBetalen);

    // The payments.
    auto* betaald = Named<QGroupBox>(S("GBBetaald"), S("Betalingen"), splitter);
    auto* bLayout = new QVBoxLayout(betaald);
    auto* bKnoppen = new QHBoxLayout;
    bKnoppen->addWidget(knop(betaald, "BNieuweBetaling", "Nieuw", [this] { NieuweBetaling(); }));
    bKnoppen->addWidget(knop(betaald, "BVerwijderBetaling", "Verwijderen", [this] { VerwijderBetaling(); }));
    bKnoppen->addWidget(knop(betaald, "BBewarenBetaling", "Bewaren", [this] {
        if (Bewerkt(*FBetaald))
            FBetaald->Post();
    }));
    bKnoppen->addWidget(knop(betaald, "BAnnulerenBetaling", "Annuleren", [this] {
        if (Bewerkt(*FBetaald))
            FBetaald->Cancel();
    }));
    bKnoppen->addStretch(1);
    bLayout->addLayout(bKnoppen);
    GRBetaald = Schermdelen::Grid(betaald, "GRBetaald", FDSBetaald);
    // The colour depends on the payment method, the date of payment and the registration date of
    // the current enrolment, so the same payment date can give another colour under another
    // enrolment.
    GRBetaald->SetOnGetRowColor([this](const TGridRow& row) {
        const QVariant betaald = row.Value(S("DIB_BETAALDOP"));
        const TColor kleur = Kleur(GetSoortBetaling(WijzeCode(row.Value(S("DIB_BETAALWIJZE_FKP"))),
                                                    betaald.toDate(), Aanmelding()));
        // The window colour is passed on as an empty QColor, meaning the row has no colour of its
        // own.
        return kleur == Adminprefs::clWindow ? QColor() : Iscolor::ColorToQColor(kleur);
    });
    bLayout->addWidget(GRBetaald, 1);
    auto* bVelden = new QGridLayout;
    auto* betaaldOp = Basescreens::DateBox(betaald, S("EDBetaaldOp"));
    betaaldOp->Bind(FDSBetaald, S("DIB_BETAALDOP"));
    bVelden->addWidget(label(betaald, "Betaald op"), 0, 0);
    bVelden->addWidget(betaaldOp, 0, 1);
    auto* wijze = Schermdelen::Keuze(betaald, "LUBetaalwijze", FWijzen, "P_ID", "P_OMSCHRIJVING");
    wijze->Bind(FDSBetaald, S("DIB_BETAALWIJZE_FKP"));
    bVelden->addWidget(label(betaald, "Betaalwijze"), 0, 2);
    bVelden->addWidget(wijze, 0, 3);
    EDAantal = Schermdelen::Veld<TQumoDBEdit>(betaald, "EDAantal", FDSBetaald, "DIB_AANTAL");
    FLAantal = label(betaald, "Aantal");
    bVelden->addWidget(FLAantal, 1, 0);
    bVelden->addWidget(EDAantal, 1, 1);
    RBCheque5 = Named<QRadioButton>(S("RBCheque5"), S("5 €"), betaald);
    RBCheque10 = Named<QRadioButton>(S("RBCheque10"), S("10 €"), betaald);
    RBCheque25 = Named<QRadioButton>(S("RBCheque25"), S("25 €"), betaald);
    auto* cheques = new QHBoxLayout;
    for (const auto& [rb, waarde] : {std::pair{RBCheque5, 5}, std::pair{RBCheque10, 10}, std::pair{RBCheque25, 25}}) {
        // Normally Qt keeps one radio button of a group checked. Here all three must be able to go
        // off, for a cheque of 7.50 for instance. The price is that a click on a checked button
        // unchecks it, which ZetChequeWaarde puts right.
        rb->setAutoExclusive(false);
        cheques->addWidget(rb);
        QObject::connect(rb, &QRadioButton::clicked, this, Guarded([this, waarde] { ZetChequeWaarde(Currency(waarde)); }));
    }
    EDBedragCheque = Named<QLineEdit>(S("EDBedragCheque"), betaald);
    QObject::connect(EDBedragCheque, &QLineEdit::editingFinished, this, Guarded([this] {
        if (FBezig)
            return;
        bool ok = false;
        // Both "12,50" and "12.50" are read as 12.5. Empty or unreadable text gives ok = false and
        // leaves the payment as it is.
        const double waarde = EDBedragCheque->text().replace(u',', u'.').toDouble(&ok);
        if (ok)
            ZetChequeWaarde(Currency::FromDouble(waarde));
    }));
    FLBedragCheque = label(betaald, "Bedrag 1 cheque");
    cheques->addWidget(FLBedragCheque);
    cheques->addWidget(EDBedragCheque);
    bVelden->addLayout(cheques, 1, 2, 1, 2);
    LBedrag = label(betaald, "Bedrag");
    EDBedragBetaling = Schermdelen::Veld<TQumoDBEdit>(betaald, "EDBedragBetaling", FDSBetaald, "DIB_BEDRAG");
    bVelden->addWidget(LBedrag, 2, 0);
    bVelden->addWidget(EDBedragBetaling, 2, 1);
    LExtraDatum = label(betaald, "Extra datum");
    EDExtraDatum = Basescreens::DateBox(betaald, S("EDExtraDatum"));
    EDExtraDatum->Bind(FDSBetaald, S("DIB_EXTRADATUM"));
    bVelden->addWidget(LExtraDatum, 2, 2);
    bVelden->addWidget(EDExtraDatum, 2, 3);
    LReferentie = label(betaald, "Referentie");
    auto* referentie = Named<TQumoDBEdit>(S("EDReferentie"), betaald);
    referentie->setMaxLength(20);
    referentie->Bind(FDSBetaald, S("DIB_REFERENTIE"));
    bVelden->addWidget(LReferentie, 3, 0);
    bVelden->addWidget(referentie, 3, 1);
    LWanneerBetaald = new QLabel(betaald);
    LWanneerBetaald->setObjectName(S("LWanneerBetaald"));
    bVelden->addWidget(LWanneerBetaald, 3, 2, 1, 2);
    bLayout->addLayout(bVelden);
    splitter->addWidget(betaald);
    layout->addWidget(splitter, 1);
}

TSettingsFrameClass TDKOBetalingForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TBetalingSettingsFrame>(S("TBetalingSettingsFrame"));
}

void TDKOBetalingForm::TeBetalenVelden(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"DKT_TYPE_OMSCHRIJVING", "Type"},
                              {"DKT_BEDRAG", "Bedrag"},
                              {"DKT_Domein", "Domein"}});
    dataSet.HideFields({"DKT_ID", "DKT_DKOINUIT_FK", "DKT_TYPE", "DKT_ATTEST_FKP", "DKT_REDEN_FKP", "DKT_SOURCE_FK",
                        "DKT_VESTIGINGSPLAATS_FK", "DKT_FLAGS", "DKT_VERANDERDDOOR", "DKT_VERANDERDOP"});
    dataSet.FieldByName(S("DKT_BEDRAG"))->SetDisplayFormat(S("0.00"));
    // The mark of a web enrolment is the web enrolment's.
    dataSet.FieldByName(S("DKT_FLAGS"))->SetReadOnly(true);
    // Sets the controls for the state right after opening, also when the enrolment has no amounts
    // due.
    TeBetalenGewijzigd();
}

void TDKOBetalingForm::BetaaldVelden(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"DIB_BETAALDOP", "Betaald op"},
                              {"DIB_BEDRAG", "Bedrag"},
                              {"DIB_AANTAL", "Aantal"},
                              {"DIB_EXTRADATUM", "Extra datum"},
                              {"DIB_REFERENTIE", "Referentie"},
                              {"DIB_ONTVANGENDOOR_NAAM", "Ontvangen door"}});
    dataSet.HideFields({"DIB_ID", "DIB_DKOINUIT_FK", "DIB_BETAALWIJZE_FKP", "DIB_ONTVANGENDOOR", "DIB_FLAGS",
                        "DIB_VERANDERDDOOR", "DIB_VERANDERDOP"});
    for (const char* veld : {"DIB_BETAALDOP", "DIB_EXTRADATUM"})
        dataSet.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
    dataSet.FieldByName(S("DIB_BEDRAG"))->SetDisplayFormat(S("0.00"));
    // NieuweBetaling fills these three itself; the rule matters for a row the user changes
    // afterwards.
    for (const char* veld : {"DIB_BETAALDOP", "DIB_BETAALWIJZE_FKP", "DIB_ONTVANGENDOOR"})
        dataSet.FieldByName(S(veld))->SetRequired(true);
    // Keeps the amount equal to the number of cheques times their value while the user changes the
    // number.
    dataSet.FieldByName(S("DIB_AANTAL"))->OnChange = [this](TField&) { AantalGewijzigd(); };
    BetalingGewijzigd();
}

void TDKOBetalingForm::InitDataModule()
{
    // The code lists open before the enrolments, because the calculated domain text, the row
    // colours and the panel of a payment look things up in them.
    FWijzen->Open();
    FAttesten->Open();
    FDomeinen->Open();
    FRedenen->Open();
    // With a master browser the enrolments depend on its pupil and are not opened here.
    if (!FSaldos->Active() && MasterBrowserSource() == nullptr)
        FSaldos->Open();
}

QVariant TDKOBetalingForm::School() const
{
    TDataSource* bron = MasterBrowserSource() ? FindDataSourceWithField(MasterBrowserSource(), S("SC_ID")) : nullptr;
    return bron && bron->DataSet() ? bron->DataSet()->FieldByName(S("SC_ID"))->Value() : QVariant();
}

void TDKOBetalingForm::DoSetMasterBrowser(TDataSource* master)
{
    // Read from the master passed in, because the form itself takes it over only in the base call
    // below.
    const QVariant school = master ? [&] {
        TDataSource* bron = FindDataSourceWithField(master, S("SC_ID"));
        return bron && bron->DataSet() ? bron->DataSet()->FieldByName(S("SC_ID"))->Value() : QVariant();
    }()
                                   : QVariant();
    // Without a known school the parameter gets -1, so it has a value in any case.
    FSaldos->ParamByName(S("SC_ID"))->SetValue(school.isNull() ? QVariant(-1) : school);
    if (TDataSource* instelling = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr)
        FVestigingen->SetMasterdataSource(instelling, S("IS_ID"));
    // Called after the parameter and the master of FVestigingen are set, so that anything it opens
    // already uses them.
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!FVestigingen->Active())
        FVestigingen->Open();
}

// Sets all controls of the amounts due from the kind of the current row. It has to run after every
// change of row, state or type; callers that fill the type by code call it themselves.
void TDKOBetalingForm::TeBetalenGewijzigd()
{
    // A row being inserted counts as a row even when the enrolment has no other amounts due.
    const bool rij = FTeBetalen->Active() && (!FTeBetalen->IsEmpty() || FTeBetalen->State() == dsInsert);
    // Without a row the kind of -1 is asked for, but none of its values decides anything, since
    // every use below tests rij as well.
    const TSoortTeBetalen& soort = Soort(rij ? FTeBetalen->FieldByName(S("DKT_TYPE"))->AsInteger() : -1);
    const bool bewerkt = Bewerkt(*FTeBetalen);
    // Not during an edit: the job changes the stored row and Vernieuwen reads it again, which does
    // not go together with a half-finished change on the screen.
    BVerander->setEnabled(rij && soort.AttestKnop && !bewerkt);
    EDBedragTeBetalen->setReadOnly(!rij || !soort.BedragBewerkbaar);
    LUAttest->setEnabled(false);
    FLAttest->setEnabled(LUAttest->isEnabled());
    // The panel is visible without a row too, so the screen keeps its shape when there is nothing
    // to show; the box in it is then disabled.
    FDomeinPaneel->setVisible(!rij || soort.DomeinZichtbaar);
    LUDomein->setEnabled(rij && soort.DomeinBewerkbaar);
    FLDomein->setEnabled(LUDomein->isEnabled());
    LUReden->setEnabled(rij && soort.RedenBewerkbaar);
    FLReden->setEnabled(LUReden->isEnabled());
    FBVerwijderTeBetalen->setEnabled(rij && soort.Verwijderbaar && CanDelete());
    // What goes to the department stands out.
    const QColor kleur = rij && soort.ZerozuKleur ? Iscolor::ColorToQColor(Adminprefs::ZerozuKleur()) : QColor();
    for (QWidget* editor : std::initializer_list<QWidget*>{EDBedragTeBetalen, LUAttest}) {
        QPalette palette = editor->palette();
        // The base colour is always written, the application's own when no special one applies.
        // Otherwise the colour of the previous row would remain.
        palette.setColor(QPalette::Base, kleur.isValid() ? kleur : QApplication::palette().color(QPalette::Base));
        editor->setPalette(palette);
    }
}

void TDKOBetalingForm::NieuwTeBetalen()
{
    if (!FSaldos->Active() || FSaldos->IsEmpty())
        Qumoutils::RaiseClientError(S("Er is geen inschrijving gekozen."));
    int type = TypeOfficieel;
    {
        TDKOTypeTeBetalenDialog dialoog(this);
        // A cancelled choice adds nothing.
        if (dialoog.exec() != QDialog::Accepted)
            return;
        type = dialoog.Type();
    }
    // Appended only after the choice, so a cancelled dialog leaves no row to undo.
    FTeBetalen->Append();
    FTeBetalen->FieldByName(S("DKT_DKOINUIT_FK"))->SetValue(FSaldos->FieldByName(S("DIU_ID"))->Value());
    FTeBetalen->FieldByName(S("DKT_TYPE"))->SetAsInteger(type);
    FTeBetalen->FieldByName(S("DKT_BEDRAG"))->SetAsCurrency(Currency());
    // The default attest: "NVT" (the list's marked default without it).
    qint64 nvt = FAttesten->Locate(S("P_CODE"), S("NVT")) ? FAttesten->FieldByName(S("P_ID"))->AsLargeInt()
                                                           : FAttesten->GetDefaultID();
    // With neither an "NVT" code nor a default in the list the attest stays empty. The new row is
    // not posted here: the user fills in the amount and saves it.
    if (nvt > 0)
        FTeBetalen->FieldByName(S("DKT_ATTEST_FKP"))->SetValue(nvt);
    // The type was filled in after Append, so the controls are set once more for the kind of the
    // new row.
    TeBetalenGewijzigd();
}

void TDKOBetalingForm::VerwijderTeBetalen()
{
    if (!FTeBetalen->Active() || FTeBetalen->IsEmpty())
        return;
    // The button is disabled for these kinds, but the rule is tested again at the moment of
    // deleting.
    if (!Soort(FTeBetalen->FieldByName(S("DKT_TYPE"))->AsInteger()).Verwijderbaar)
        Qumoutils::RaiseClientError(S("Dit bedrag kan niet verwijderd worden."));
    if (Qumodlg::MessageDlg(S("Wil je dit record verwijderen?"), mtConfirmation, {mbYes, mbNo}, 0) != mrYes)
        return;
    FTeBetalen->Delete();
    // Removing an amount changes the balance, and AfterPost does not run for a delete, so the
    // refresh is asked for here.
    Vernieuwen();
}

void TDKOBetalingForm::TeBetalenVoorPost(TDataSet& dataSet)
{
    // Tested at the post and not earlier, because NieuwTeBetalen starts such a row without a
    // reason.
    if (dataSet.FieldByName(S("DKT_TYPE"))->AsInteger() == TypeAndere && dataSet.FieldByName(S("DKT_REDEN_FKP"))->IsNull())
        Qumoutils::RaiseClientError(S(cGeenReden));
}

TColor TDKOBetalingForm::Kleur(int soort) const
{
    // Ties the colour settings to the kinds of payment: cheque colour A goes with sbEerste, cheque
    // colour B with sbLater, and all else gets the third colour.
    return soort == sbEerste ? FKleurChequeA : soort == sbLater ? FKleurChequeB : FKleurAndere;
}

QString TDKOBetalingForm::WijzeCode(const QVariant& id) const
{
    // Turns the id stored with a payment into the code the rules work with; a row without a method
    // gives an empty code.
    return id.isNull() ? QString() : FWijzen->Lookup(S("P_ID"), id, S("P_CODE")).toString();
}

QDateTime TDKOBetalingForm::Aanmelding() const
{
    if (!FSaldos->Active() || FSaldos->IsEmpty())
        return {};
    const QVariant v = FSaldos->FieldByName(S("IU_DATUMAANMELDING"))->Value();
    // A value with only a date becomes midnight of that day, while one with a time keeps it.
    // Without an enrolment the result is an invalid QDateTime.
    return v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
}

int TDKOBetalingForm::SoortBetaling(const TDataSet& rij) const
{
    if (!rij.Active() || rij.IsEmpty())
        return sbAndere;
    return GetSoortBetaling(WijzeCode(rij.FieldByName(S("DIB_BETAALWIJZE_FKP"))->Value()),
                            rij.FieldByName(S("DIB_BETAALDOP"))->AsDate(), Aanmelding());
}

// Sets labels, visibility and cheque controls for the method of the current payment. It only
// writes to the controls and never to the row, so it can run on every scroll, cancel and refresh.
void TDKOBetalingForm::BetalingGewijzigd()
{
    const bool rij = FBetaald->Active() && (!FBetaald->IsEmpty() || FBetaald->State() == dsInsert);
    const QString code = rij ? WijzeCode(FBetaald->FieldByName(S("DIB_BETAALWIJZE_FKP"))->Value()) : QString();
    const TPaneel& paneel = Paneel(Wijze(code));
    LExtraDatum->setText(S(paneel.ExtraDatumLabel));
    LReferentie->setText(S(paneel.ReferentieLabel));
    LBedrag->setText(S(paneel.BedragLabel));
    EDExtraDatum->setReadOnly(!paneel.ExtraDatumBewerkbaar);
    EDBedragBetaling->setEnabled(paneel.BedragBewerkbaar);
    for (QRadioButton* rb : {RBCheque5, RBCheque10, RBCheque25})
        rb->setVisible(paneel.ChequeKeuze);
    EDBedragCheque->setVisible(paneel.ChequeBedrag);
    FLBedragCheque->setVisible(paneel.ChequeBedrag);
    EDAantal->setVisible(paneel.Aantal);
    FLAantal->setVisible(paneel.Aantal);
    LWanneerBetaald->setText(SoortBetalingTekst(rij ? SoortBetaling(*FBetaald) : sbAndere));
    // The value of one cheque is not a field of the payment. It is worked out from the amount and
    // the number, the reverse of what ZetChequeWaarde stores, and kept in FChequeWaarde until the
    // row changes.
    FChequeWaarde = rij ? Dkobetalingregels::ChequeWaarde(FBetaald->FieldByName(S("DIB_BEDRAG"))->AsCurrency(),
                                       FBetaald->FieldByName(S("DIB_AANTAL"))->AsInteger())
                        : Currency();
    // While FBezig is true ZetChequeWaarde and the cheque handlers return at once, so filling the
    // controls cannot change the payment.
    FBezig = true;
    RBCheque5->setChecked(FChequeWaarde == Currency(5));
    RBCheque10->setChecked(FChequeWaarde == Currency(10));
    RBCheque25->setChecked(FChequeWaarde == Currency(25));
    // No cheque value shows as an empty field and not as "0.00"; a value of 7.50 shows here with
    // none of the three buttons checked.
    EDBedragCheque->setText(FChequeWaarde == Currency() ? QString() : GeldTekst(FChequeWaarde));
    FBezig = false;
}

// Makes the given value that of one cheque and recalculates the amount: 4 cheques of 10 give 40.
// The buttons and the typed value both come here, so they stay in step.
void TDKOBetalingForm::ZetChequeWaarde(Currency waarde)
{
    if (FBezig || !FBetaald->Active() || FBetaald->IsEmpty())
        return;
    // Leaving the field without a change also ends an edit in Qt. An equal value must not put the
    // row into edit state, or merely passing through would leave something to save.
    if (waarde != FChequeWaarde) {
        if (!Bewerkt(*FBetaald))
            FBetaald->Edit();
        FChequeWaarde = waarde;
        FBetaald->FieldByName(S("DIB_BEDRAG"))->SetAsCurrency(waarde * FBetaald->FieldByName(S("DIB_AANTAL"))->AsInteger());
    }
    // Runs for an equal value too: clicking a button that was already checked has just unchecked
    // it, and this sets the mark again.
    FBezig = true;
    RBCheque5->setChecked(FChequeWaarde == Currency(5));
    RBCheque10->setChecked(FChequeWaarde == Currency(10));
    RBCheque25->setChecked(FChequeWaarde == Currency(25));
    EDBedragCheque->setText(GeldTekst(FChequeWaarde));
    FBezig = false;
}

void TDKOBetalingForm::AantalGewijzigd()
{
    // A cheque value of zero means the amount does not follow from the number, so an amount typed
    // by hand is kept.
    if (FBezig || FChequeWaarde == Currency())
        return;
    // With cheques of 5, changing the number from 3 to 4 takes the amount from 15 to 20.
    FBezig = true;
    FBetaald->FieldByName(S("DIB_BEDRAG"))
        ->SetAsCurrency(FChequeWaarde * FBetaald->FieldByName(S("DIB_AANTAL"))->AsInteger());
    FBezig = false;
}

// Appends a payment, lets the dialog fill it and leaves it in insert state, so the user can still
// look at it and save it with "Bewaren". Every way out without an accepted dialog has to cancel
// the row.
void TDKOBetalingForm::NieuweBetaling()
{
    if (!FSaldos->Active() || FSaldos->IsEmpty())
        Qumoutils::RaiseClientError(S("Er is geen inschrijving gekozen."));
    // The total due; the current row stays current.
    Currency totaal;
    {
        // The sum walks through all rows and so moves the current one; the bookmark brings it
        // back. It is tested first, since there may be no row to return to.
        const TBookmark plaats = FTeBetalen->GetBookmark();
        for (FTeBetalen->First(); !FTeBetalen->Eof(); FTeBetalen->Next())
            totaal += FTeBetalen->FieldByName(S("DKT_BEDRAG"))->AsCurrency();
        if (FTeBetalen->BookmarkValid(plaats))
            FTeBetalen->GotoBookmark(plaats);
    }
    FBetaald->Append();
    FBetaald->FieldByName(S("DIB_DKOINUIT_FK"))->SetValue(FSaldos->FieldByName(S("DIU_ID"))->Value());
    FBetaald->FieldByName(S("DIB_ONTVANGENDOOR"))->SetAsInteger(GetUID());
    // Opened afresh for each dialog and closed again on both ways out, so nothing of an earlier
    // use remains in it.
    FKopieWijzen->Close();
    FKopieWijzen->Open();
    bool gekozen = false;
    try {
        TDKONieuweBetalingDialog dialoog(this);
        dialoog.SetBetaalwijzen(FKopieWijzen, FDSKopieWijzen);
        dialoog.SetSaldo(FSaldos->FieldByName(S("SALDO"))->AsCurrency());
        dialoog.SetTotaal(totaal);
        if (dialoog.exec() == QDialog::Accepted) {
            gekozen = true;
            // This is a reference into the dialog, so everything is copied to the row before the
            // dialog goes out of scope.
            TDKOBetaling& betaling = dialoog.Betaling();
            FBetaald->FieldByName(S("DIB_BETAALDOP"))->SetAsDate(dialoog.Datum());
            FBetaald->FieldByName(S("DIB_BETAALWIJZE_FKP"))->SetValue(betaling.Wijze()->ID());
            // The number comes before the amount on purpose: setting it can run AantalGewijzigd,
            // which writes an amount of its own, and the amount from the dialog must be the last
            // one written. A payment without cheques stores null and not 0.
            FBetaald->FieldByName(S("DIB_AANTAL"))
                ->SetValue(betaling.Aantal() > 0 ? QVariant(betaling.Aantal()) : QVariant());
            FBetaald->FieldByName(S("DIB_BEDRAG"))->SetAsCurrency(betaling.Bedrag());
            // A reference from the dialog goes first; "Huurgeld" is only used when that is empty
            // and the box is ticked. With neither the field becomes null.
            const QString referentie = !betaling.Referentie().isEmpty() ? betaling.Referentie()
                                       : dialoog.Huurgeld()               ? S("Huurgeld")
                                                                          : QString();
            FBetaald->FieldByName(S("DIB_REFERENTIE"))->SetValue(referentie.isEmpty() ? QVariant() : QVariant(referentie));
        }
    } catch (...) {
        // An exception must not leave an empty payment in insert state on the screen, so the row
        // is cancelled before the error goes on to the caller.
        FKopieWijzen->Close();
        if (FBetaald->State() == dsInsert)
            FBetaald->Cancel();
        throw;
    }
    FKopieWijzen->Close();
    if (!gekozen && FBetaald->State() == dsInsert)
        FBetaald->Cancel();
    // The method was filled in after Append, so the labels and cheque controls are set again, also
    // after a cancel.
    BetalingGewijzigd();
}

void TDKOBetalingForm::VerwijderBetaling()
{
    if (!FBetaald->Active() || FBetaald->IsEmpty())
        return;
    if (Qumodlg::MessageDlg(S("Wil je dit record verwijderen?"), mtConfirmation, {mbYes, mbNo}, 0) != mrYes)
        return;
    FBetaald->Delete();
    // Only the refresh: removing a payment does not go through NaBetaling and so never marks a
    // rental as paid.
    Vernieuwen();
}

void TDKOBetalingForm::BetaaldVoorPost(TDataSet& dataSet)
{
    const TWijze wijze = Wijze(WijzeCode(dataSet.FieldByName(S("DIB_BETAALWIJZE_FKP"))->Value()));
    // Only the two cheque methods need a number of at least 1; for the others NieuweBetaling may
    // have left it empty.
    if ((wijze == TWijze::Opleidingscheque || wijze == TWijze::Sportcheque) &&
        dataSet.FieldByName(S("DIB_AANTAL"))->AsInteger() < 1)
        Qumoutils::RaiseClientError(S(cAantalCheques));
}

void TDKOBetalingForm::NaBetaling()
{
    // The order matters: the balance tested below must be the one read after the post, on the
    // enrolment Vernieuwen has found again.
    Vernieuwen();
    if (FSaldos->Active() && !FSaldos->IsEmpty() && FSaldos->FieldByName(S("SALDO"))->AsCurrency() == Currency())
        MarkeerHuurBetaald();
}

void TDKOBetalingForm::MarkeerHuurBetaald()
{
    const QVariant inschrijving = FSaldos->FieldByName(S("IU_ID"))->Value();
    // Closed before the parameters change, so that opening reads the rentals of this pupil and
    // school and not those of an earlier payment.
    FHuur->Close();
    FHuur->ParamByName(S("SC_ID"))->SetValue(FSaldos->FieldByName(S("SC_ID"))->Value());
    FHuur->ParamByName(S("LL_ID"))->SetValue(FSaldos->FieldByName(S("LL_ID"))->Value());
    // With automatic commits off the posts in the loop are held back, and ApplyUpdates below sends
    // them together.
    FHuur->SetAutoCommit(false);
    FHuur->Open();
    for (FHuur->First(); !FHuur->Eof(); FHuur->Next()) {
        // The dataset is asked for by pupil and school, so it can hold rentals of other
        // enrolments; those are skipped, and so are the ones already marked.
        if (FHuur->FieldByName(S("DHI_INUIT_FK"))->Value() != inschrijving ||
            FHuur->FieldByName(S("DHI_BETAALD"))->AsString() == S("+"))
            continue;
        FHuur->Edit();
        FHuur->FieldByName(S("DHI_BETAALD"))->SetAsString(S("+"));
        FHuur->Post();
    }
    FHuur->ApplyUpdates(0);
    FHuur->Close();
}

void TDKOBetalingForm::VeranderAttest()
{
    if (!FTeBetalen->Active() || FTeBetalen->IsEmpty())
        return;
    if (!Soort(FTeBetalen->FieldByName(S("DKT_TYPE"))->AsInteger()).AttestKnop)
        return;
    // The date of birth is not a field this screen reads itself; it is looked for in the data
    // sources linked to the enrolments. When it is not found or empty the age is unknown, and
    // attest "G" stays in the list.
    TDataSource* bron = FindDataSourceWithField(FDSSaldos, S("LL_GEBOORTEDATUM"));
    const QDate geboren = bron && bron->DataSet() ? bron->DataSet()->FieldByName(S("LL_GEBOORTEDATUM"))->AsDate() : QDate();
    const bool zonderG = geboren.isValid() &&
                         !BiedtAttestG(LeeftijdOpEindeJaar(Adminprefs::WerkDatum().date(), geboren));
    FAttesten->OnFilterRecord = [](TDataSet& rij, bool& accept) {
        accept = rij.FieldByName(S("P_CODE"))->AsString().trimmed() != S("G");
    };
    // The filter is switched on only when "G" has to be left out; RefreshFilter follows in both
    // cases.
    FAttesten->SetFiltered(zonderG);
    FAttesten->RefreshFilter();
    bool gekozen = false;
    QVariant attest;
    {
        TVeranderAttestDialog dialoog(this);
        dialoog.SetDatasource(FDSAttesten);
        gekozen = dialoog.exec() == QDialog::Accepted;
        // The chosen attest is the current row of FAttesten after the dialog. It has to be read
        // before the filter goes off, because that can change the current row.
        attest = FAttesten->FieldByName(S("P_ID"))->Value();
    }
    // LUAttest uses the same dataset, so the filter is removed before the result is looked at,
    // also after a cancel.
    FAttesten->SetFiltered(false);
    FAttesten->OnFilterRecord = nullptr;
    if (!gekozen || attest.isNull())
        return;
    // The server changes the attest, so the row on the screen is out of date afterwards and has to
    // be read again.
    ExecuteJob(cJobVeranderAttest, -1,
               QVariantList{FTeBetalen->FieldByName(S("DKT_ID"))->AsInteger(), attest.toInt(), false});
    Vernieuwen();
}

// Reads the enrolments and both details again and returns to the same enrolment. Everything that
// changes the balance on the server ends here.
void TDKOBetalingForm::Vernieuwen()
{
    // The id is taken before reopening, since that loses the current row; an empty list has
    // nothing to return to.
    const QVariant inschrijving = FSaldos->Active() && !FSaldos->IsEmpty() ? FSaldos->FieldByName(S("IU_ID"))->Value()
                                                                          : QVariant();
    FSaldos->Reopen();
    if (!inschrijving.isNull())
        FSaldos->Locate(S("IU_ID"), inschrijving);
    // The details follow the current enrolment, so they are reopened only after Locate has put it
    // back.
    FBetaald->Reopen();
    FTeBetalen->Reopen();
    TeBetalenGewijzigd();
    BetalingGewijzigd();
}

void TDKOBetalingForm::DoOnGetPrintParams(QStringList& params)
{
    const bool rij = FSaldos->Active() && !FSaldos->IsEmpty();
    const auto waarde = [&](const char* veld) {
        // Without an enrolment every parameter is sent as -1, so the report still gets a value for
        // each.
        return rij ? FSaldos->FieldByName(S(veld))->AsString() : S("-1");
    };
    params << S("LL_ID=") + waarde("LL_ID") << S("SC_ID=") + waarde("SC_ID") << S("IU_ID=") + waarde("IU_ID")
           << S("DIU_ID=") + waarde("DIU_ID");
    TQumoDBForm::DoOnGetPrintParams(params);
}

// The amounts due and payments of the current enrolment.
QList<TDataSet*> TDKOBetalingForm::ExtraReportDataSets() const
{
    // Hands the report the same datasets the screen shows, so it follows the current enrolment.
    return {FTeBetalen, FBetaald};
}

void TDKOBetalingForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // The keys must be the same as in DoRestoreQumoFormSettings, which reads these three back.
    ini.WriteInteger(section, S("KleurChequeA"), FKleurChequeA);
    ini.WriteInteger(section, S("KleurChequeB"), FKleurChequeB);
    ini.WriteInteger(section, S("KleurAndere"), FKleurAndere);
}

void TDKOBetalingForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Has to run before the reads below, so that colours kept under "Settings" are found in the
    // section of this form.
    MoveOldSettings(ini, S("Settings"), section, {S("KleurChequeA"), S("KleurChequeB"), S("KleurAndere")});
    FKleurChequeA = ini.ReadInteger(section, S("KleurChequeA"), 65280);
    FKleurChequeB = ini.ReadInteger(section, S("KleurChequeB"), 65535);
    FKleurAndere = ini.ReadInteger(section, S("KleurAndere"), Adminprefs::clWindow);
}

// --- the preference tab

TBetalingSettingsFrame::TBetalingSettingsFrame(QWidget* parent)
    : TFormSettingsFrame(parent)
{
    setObjectName(S("TBetalingSettingsFrame"));
    auto* layout = new QVBoxLayout(this);
    BKleurChequeA = new TColorButton(S("Kleur Cheque &A"), this);
    BKleurChequeA->setObjectName(S("BKleurChequeA"));
    BKleurChequeB = new TColorButton(S("Kleur Cheque &B"), this);
    BKleurChequeB->setObjectName(S("BKleurChequeB"));
    BKleurAndere = new TColorButton(S("&Kleur Andere"), this);
    BKleurAndere->setObjectName(S("BKleurAndere"));
    for (TColorButton* knop : {BKleurChequeA, BKleurChequeB, BKleurAndere})
        layout->addWidget(knop);
    layout->addStretch(1);
}

QString TBetalingSettingsFrame::GetTabCaption()
{
    return S("DKO Betalingen");
}

TDKOBetalingForm* TBetalingSettingsFrame::Scherm() const
{
    return FormAs<TDKOBetalingForm>();
}

void TBetalingSettingsFrame::Load()
{
    // The frame can exist without its form. Load and Save then do nothing, and Modified answers
    // false.
    if (TDKOBetalingForm* scherm = Scherm()) {
        BKleurChequeA->SetColor(scherm->FKleurChequeA);
        BKleurChequeB->SetColor(scherm->FKleurChequeB);
        BKleurAndere->SetColor(scherm->FKleurAndere);
    }
}

bool TBetalingSettingsFrame::Modified()
{
    TDKOBetalingForm* scherm = Scherm();
    // Compares with the form and not with the values at loading, so right after Save nothing
    // counts as modified.
    return scherm && (BKleurChequeA->Color() != scherm->FKleurChequeA ||
                      BKleurChequeB->Color() != scherm->FKleurChequeB || BKleurAndere->Color() != scherm->FKleurAndere);
}

void TBetalingSettingsFrame::Save()
{
    if (TDKOBetalingForm* scherm = Scherm()) {
        // Only the members of the form change here; they reach the settings file when the form
        // saves its own settings.
        scherm->FKleurChequeA = BKleurChequeA->Color();
        scherm->FKleurChequeB = BKleurChequeB->Color();
        scherm->FKleurAndere = BKleurAndere->Color();
        // The grid asks for row colours through its callback, so a repaint is enough to show the
        // new ones and no data is read again.
        scherm->GRBetaald->viewport()->update();
    }
}
