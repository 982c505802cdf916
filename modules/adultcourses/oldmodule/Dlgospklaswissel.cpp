/*
 * Moves a participant to another class within one enrolment: the user ticks the amount lines to
 * end, chooses a date, class, exemption and payment method, and a server job carries out the
 * change. Showing the dialog runs Openen, which loads the curricula and materials before the
 * amount lines whose calculated fields look them up, and copies those lines into FOverzet. The
 * ticked lines give FOverdraagbaar, the new class's units and the exemption give FTotaal, and the
 * difference is proposed as the correction. ZetVerwerken decides from the date, ticks and payment
 * whether the process button can be used. The session and the enrolment id must be set before the
 * dialog is shown.
 */
#include "Dlgospklaswissel.h"

#include "Ospbedragen.h"
#include "types/Dbchecks.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Ospbedragen;
using namespace Sysutils;

namespace {

constexpr auto cInfoProvider = "DSPOSPUitschrijfInfo";
constexpr auto cBedragenProvider = "DSPOSPTebetalen";
constexpr auto cCurriculaProvider = "DSPSelectCurriculumPerOSPInschrijving";
constexpr auto cMaterialenProvider = "DSPSelectInschrijvingsMateriaal";
constexpr auto cVrijstellingenProvider = "DSPSelectOSPVrijstellingIG";
constexpr auto cKlassenProvider = "DSPOSPSelectKlasWisselKlas";
constexpr auto cEenhedenProvider = "DSPDSPOSPKLasWisselKlasData";
constexpr auto cBetaalwijzen = "BETW";
constexpr int cJobKlaswissel = 243;

// The two kinds of amount line that count towards the transferable sum; type 0 also takes its
// details from a curriculum instead of from the materials.
constexpr int cTypeOfficieel = 0;
constexpr int cTypeExtra = 2;

QString GeldTekst(Currency bedrag)
{
    return FormatCurr(S("#,##0.00"), bedrag);
}

} // namespace

// The list owns its TOverzetData objects but holds them as untyped pointers, so they have to be
// freed here explicitly.
TOverzetLijst::~TOverzetLijst()
{
    TOverzetLijst::Clear();
}

void TOverzetLijst::Clear()
{
    // The objects go first: once the base class has cleared the list, their pointers are lost.
    for (int i = 0; i < Count(); ++i)
        delete static_cast<TOverzetData*>(GetObject(i));
    TIDList::Clear();
}

// Gives nullptr for an id that is not in the list, which callers have to test. The object stays
// owned by the list and is gone after Clear.
TOverzetData* TOverzetLijst::Data(int ubID) const
{
    const int index = IndexOf(ubID);
    return index < 0 ? nullptr : static_cast<TOverzetData*>(GetObject(index));
}

TOSPKlasWisselForm::TOSPKlasWisselForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("OSPKlasWisselForm"));
    setWindowTitle(S("Cursist klaswissel"));

    FInfo = FData.CreateClientDataSet(S(cInfoProvider), S("CDSInfo"));
    FInfo->AddCalcField(S("LL_OMSCHRIJVING"), TFieldType::ftString, 100);
    FInfo->AddCalcField(S("OO_OPLEIDING"), TFieldType::ftString, 100);
    FInfo->OnCalcFields = [this](TDataSet& d) { BerekenInfo(d); };
    FInfo->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"OI_BETAALD", "Reeds Betaald"}, {"OI_TEBETALEN", "Te betalen"}});
    };

    FCurricula = FData.CreateClientDataSet(S(cCurriculaProvider), S("CDSCurricula"));
    FCurricula->SetIDField(S("CU_ID"));
    FMaterialen = FData.CreateClientDataSet(S(cMaterialenProvider), S("CDSMaterialen"));
    FMaterialen->SetIDField(S("ED_ID"));

    FBedragen = FData.CreateClientDataSet(S(cBedragenProvider), S("CDSBedragen"));
    FBedragen->SetIDField(S("UB_ID"));
    FBedragen->SetAutoCommit(false);
    // The lines are read only; a tick stays in the dialog.
    FBedragen->SetCheckField(S("UB_SELECTED"));
    FBedragen->AddCalcField(S("UB_TYPEBESCHRIJVING"), TFieldType::ftString, 30);
    FBedragen->AddCalcField(S("UB_DETAILS"), TFieldType::ftString, 120);
    FBedragen->AddCalcField(S("UB_REGISTRATIEDATUM"), TFieldType::ftDate);
    FBedragen->AddCalcField(S("UB_VRIJSTELLINGIG"), TFieldType::ftString, 120);
    FBedragen->OnCalcFields = [this](TDataSet& d) { BerekenBedrag(d); };
    FBedragen->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"UB_SELECTED", "?"},
                            {"UB_BEDRAG", "Bedrag"},
                            {"UB_TYPEBESCHRIJVING", "Type"},
                            {"UB_DETAILS", "Details"},
                            {"UB_REGISTRATIEDATUM", "Registratiedatum"},
                            {"UB_VRIJSTELLINGIG", "Vrijstelling IG"}});
        // The tick is the grid's check column.
        d.HideFields({"UB_ID", "UB_TYPE", "UB_CURRICULUM_FK", "UB_SOURCE_FK", "UB_FLAGS", "UB_VERANDERDDOOR",
                      "UB_VERANDERDOP", "UB_SELECTED"});
        d.FieldByName(S("UB_BEDRAG"))->SetDisplayFormat(S("#,##0.00"));
        d.FieldByName(S("UB_TYPEBESCHRIJVING"))->SetDisplayWidth(26);
        d.FieldByName(S("UB_DETAILS"))->SetDisplayWidth(60);
        // Leaves the tick as the one field the user can change; amounts and descriptions are for
        // reading.
        for (int i = 0; i < d.FieldCount(); ++i)
            if (d.Fields(i)->FieldName() != S("UB_SELECTED"))
                d.Fields(i)->SetReadOnly(true);
    };
    // A tick is posted at once and counts from then on.
    FBedragen->AfterPost = [this](TDataSet&) {
        // Openen posts ticks of its own while it preselects lines. It computes the sums once
        // afterwards, so a recalculation per posted line is skipped.
        if (FBezig)
            return;
        BerekenOverdraagbaar();
        BerekenTotaal();
    };

    FVrijstellingen = FData.AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cVrijstellingenProvider)));
    FVrijstellingen->SetName(S("CDSVrijstellingen"));
    FVrijstellingen->SetIDField(S("OVI_ID"));
    FVrijstellingen->AddCalcField(S("OVI_TEKST"), TFieldType::ftString, 90);
    // The lookup edit shows a single field, so code and description are joined into one text.
    FVrijstellingen->OnCalcFields = [](TDataSet& d) {
        d.FieldByName(S("OVI_TEKST"))->SetAsString(d.FieldByName(S("OVI_CODE"))->AsString() + S(" ")
                                                   + d.FieldByName(S("OVI_OMSCHRIJVING"))->AsString());
    };
    FVrijstellingen->AfterOpen = [this](TDataSet& d) {
        d.SetDisplayLabels({{"OVI_CODE", "Code"}, {"OVI_OMSCHRIJVING", "Omschrijving"}});
        d.HideFields({"OVI_ID", "OVI_BEDRAGCURSIST", "OVI_BEDRAGFONDS", "OVI_TEKST"});
        // The exemption can only be located once the records are there; an id passed in earlier by
        // SetVrijstellingIG is therefore shown from here.
        ToonVrijstelling();
    };

    FKlassen = FData.AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cKlassenProvider)));
    FKlassen->SetName(S("CDSKlassen"));
    FKlassen->SetIDField(S("KL_ID"));
    FKlassen->SetIndexFieldNames(S("KL_TRAJECTCODE;KL_CODE"));
    FKlassen->AddCalcField(S("KL_TEKST"), TFieldType::ftString, 30);
    FKlassen->OnCalcFields = [](TDataSet& d) {
        d.FieldByName(S("KL_TEKST"))->SetAsString(d.FieldByName(S("KL_TRAJECTCODE"))->AsString() + S(" ")
                                                  + d.FieldByName(S("KL_CODE"))->AsString());
    };
    FKlassen->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"KL_TRAJECTCODE", "Trajectcode"}, {"KL_CODE", "Klascode"}, {"KL_OMSCHRIJVING", "Omschrijving"}});
        d.HideFields({"KL_ID", "KL_LESVAN", "KL_LESTOT", "KL_MAXLEERLINGEN", "KL_FLAGS", "KL_TRAJECT_FK", "VP_ID",
                      "KL_TEKST"});
    };

    FEenheden = FData.CreateClientDataSet(S(cEenhedenProvider), S("CDSEenheden"));
    FEenheden->SetIDField(S("KH_ID"));
    FEenheden->AddCalcField(S("KH_BEDRAGSTANDAARD"), TFieldType::ftCurrency);
    FEenheden->AddCalcField(S("KH_BEDRAGBIJKOMEND"), TFieldType::ftCurrency);
    FEenheden->AddCalcField(S("KH_TOTAAL"), TFieldType::ftCurrency);
    FEenheden->OnCalcFields = [this](TDataSet& d) { BerekenEenheid(d); };
    FEenheden->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"KH_ZEROZUVAN", "Van"},
                            {"KH_ZEROZUTOT", "Tot"},
                            {"KH_EXTRABEDRAG", "Extra bedrag 1"},
                            {"EE_CODE", "Code"},
                            {"EE_NAAMGEBRUIKER", "Eenheid"},
                            {"EE_LESTIJDEN", "Lestijden"},
                            {"EE_BEDRAGTOEGEVOEGD", "Extra bedrag 2"},
                            {"KH_BEDRAGSTANDAARD", "Inschrijfgeld"},
                            {"KH_BEDRAGBIJKOMEND", "Extra"},
                            {"KH_TOTAAL", "Totaal"}});
        for (const char* veld : {"KH_BEDRAGSTANDAARD", "KH_BEDRAGBIJKOMEND", "KH_TOTAAL"})
            d.FieldByName(S(veld))->SetDisplayFormat(S("#,##0.00"));
        d.HideFields({"KH_ID", "KH_EXTRABEDRAG", "KH_ADMGROEP_FK", "KH_EENHEID_FK", "EE_BEDRAGTOEGEVOEGD",
                      "EE_INSCHRIJVINGSGELDLESTIJDEN", "EE_OFFEENHEID_FK", "OE_DEFAULTLESTIJDEN"});
    };

    FBetaalwijzen = FData.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cBetaalwijzen)));
    FBetaalwijzen->SetName(S("CDSBetaalwijzen"));

    // The upper part.
    auto* layout = new QVBoxLayout(this);
    FBoven = new QWidget(this);
    auto* boven = new QVBoxLayout(FBoven);
    boven->setContentsMargins(0, 0, 0, 0);
    auto* kop = new QFormLayout;
    FCursist = Named<QLabel>(S("LCursist"), FBoven);
    kop->addRow(S("Cursist:"), FCursist);
    FOpleiding = Named<QLabel>(S("LOpleiding"), FBoven);
    kop->addRow(S("Opleiding:"), FOpleiding);
    FIngeschreven = Named<QLabel>(S("LIngeschreven"), FBoven);
    kop->addRow(S("Ingeschreven op:"), FIngeschreven);
    FTeBetalen = Named<QLabel>(S("LTotaalOI"), FBoven);
    kop->addRow(S("Totaal"), FTeBetalen);
    FBetaald = Named<QLabel>(S("LBetaald"), FBoven);
    kop->addRow(S("Betaald"), FBetaald);
    FDatum = Named<QLineEdit>(S("EDDatum"), FBoven);
    auto* datumLabel = Buddylabel::Label(S("&Klaswissel op:"), FDatum, FBoven);
    kop->addRow(datumLabel, FDatum);
    // Reacts when the input is finished and not on each keystroke, since DatumGewijzigd replaces
    // text that is no date by today and would overwrite a half-typed one.
    connect(FDatum, &QLineEdit::editingFinished, this, Guarded([this] { DatumGewijzigd(); }));
    FWissen = Named<QCheckBox>(S("CBWissen"), S("Alle geselecteerde curricula wissen"), FBoven);
    FWissen->setEnabled(false);
    // This signal follows a click by the user but not setChecked, so ZetWisBox calls the handler
    // itself when it clears the box.
    connect(FWissen, &QCheckBox::clicked, this, Guarded([this] { WisBoxGewijzigd(); }));
    kop->addRow(QString(), FWissen);
    boven->addLayout(kop);
    auto* selecteer = new QLabel(S("  &Selecteer de te beeindigen curricula:"), FBoven);
    boven->addWidget(selecteer);
    FGridBedragen = Named<TQumoDBgrid>(S("GRBedragen"), FBoven);
    FGridBedragen->SetDataSource(FData.CreateDataSource(FBedragen));
    FGridBedragen->SetCheckField(S("UB_SELECTED"));
    selecteer->setBuddy(FGridBedragen);
    boven->addWidget(FGridBedragen, 1);
    auto* keuzes = new QFormLayout;
    FOverdraagbaarLabel = Named<QLabel>(S("LOverdraagbaar"), FBoven);
    keuzes->addRow(S("Overdraagbaar:"), FOverdraagbaarLabel);
    FKlas = Named<TQumoCustomLookupEdit>(S("LUKlas"), FBoven);
    FKlas->SetLookupDataSet(FKlassen, S("KL_ID"), S("KL_TEKST"));
    FKlas->SetSearchTitle(S("Selecteer de nieuwe klas"));
    FKlas->OnChange = [this] { KlasGekozen(); };
    auto* klasLabel = Buddylabel::Label(S("&Nieuwe klas"), FKlas->Editor(), FBoven);
    keuzes->addRow(klasLabel, FKlas);
    FVrijstelling = Named<TQumoCustomLookupEdit>(S("LUVrijstelling"), FBoven);
    FVrijstelling->SetLookupDataSet(FVrijstellingen, S("OVI_ID"), S("OVI_TEKST"));
    FVrijstelling->OnChange = [this] { VrijstellingGekozen(); };
    auto* vrijstellingLabel =
        Buddylabel::Label(S("Nieuwe vrijstelling &IG"), FVrijstelling->Editor(), FBoven);
    keuzes->addRow(vrijstellingLabel, FVrijstelling);
    FCorrectie = Named<QLineEdit>(S("EDCorrectie"), FBoven);
    // Also fires when the program puts in another proposal, so the payment method and the button
    // follow both typed and computed corrections.
    connect(FCorrectie, &QLineEdit::textChanged, this, Guarded([this] {
                ZetBetaalwijze();
                ZetVerwerken();
            }));
    auto* correctieLabel = Buddylabel::Label(S("Bedrag &correctie "), FCorrectie, FBoven);
    keuzes->addRow(correctieLabel, FCorrectie);
    FBetaalwijze = Named<TQumoCustomLookupEdit>(S("LUBetaalwijze"), FBoven);
    FBetaalwijze->SetLookupDataSet(FBetaalwijzen, S("P_ID"), S("P_OMSCHRIJVING"));
    FBetaalwijze->setEnabled(false);
    FBetaalwijze->OnChange = [this] { ZetVerwerken(); };
    auto* betaalLabel = Buddylabel::Label(S("Betaalwij&ze"), FBetaalwijze->Editor(), FBoven);
    keuzes->addRow(betaalLabel, FBetaalwijze);
    boven->addLayout(keuzes);
    layout->addWidget(FBoven, 1);

    // The lower part.
    FOnder = new QWidget(this);
    auto* onder = new QVBoxLayout(FOnder);
    onder->setContentsMargins(0, 0, 0, 0);
    auto* detail = new QLabel(S("  &Detail te betalen bedragen nieuwe klas:"), FOnder);
    onder->addWidget(detail);
    FGridEenheden = Named<TQumoDBgrid>(S("GREenheden"), FOnder);
    FGridEenheden->SetReadOnly(true);
    FGridEenheden->SetDataSource(FData.CreateDataSource(FEenheden));
    detail->setBuddy(FGridEenheden);
    onder->addWidget(FGridEenheden, 1);
    FTotaalLabel = Named<QLabel>(S("LTotaal"), FOnder);
    FTotaalLabel->setAlignment(Qt::AlignRight);
    onder->addWidget(FTotaalLabel);
    layout->addWidget(FOnder);

    FVerwerken = AddOkButton(S("Ve&rwerken"), S("BVerwerken"), [this] { VerwerkenClick(); });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
    resize(900, 700);
    // The datasets are still closed here, so nothing is ticked and the button starts disabled.
    ZetVerwerken();
}

QString TOSPKlasWisselForm::TypeBeschrijving(int type)
{
    return Ospbedragen::TypeBeschrijving(type);
}

// The connection comes first because fetching the parameters asks the server for them. SetOID
// looks for OI_ID among those parameters, so it has to be called after this. The session is kept
// as a pointer and not owned; it must outlive the use of the dialog, as VerwerkenClick takes its
// connection.
void TOSPKlasWisselForm::SetDatamodule(TDMQumo& session)
{
    FSession = &session;
    FData.SetConnection(session.GetConnection());
    for (TQumoClientDataSet* dataSet : FData.ClientDataSets())
        dataSet->FetchParams();
}

// Closes the datasets so that they are read again for the new enrolment. Those without an OI_ID
// parameter are closed as well, but get their own parameters when they are opened.
void TOSPKlasWisselForm::SetOID(int oiID)
{
    FOID = oiID;
    for (TQumoClientDataSet* dataSet : FData.ClientDataSets()) {
        dataSet->Close();
        if (TParam* param = dataSet->Params().FindParam(S("OI_ID")))
            param->SetValue(oiID);
    }
}

// Before the exemptions are open the id is just remembered; their AfterOpen shows it. Zero or less
// lets Openen take the exemption of the first curriculum instead.
void TOSPKlasWisselForm::SetVrijstellingIG(int oviID)
{
    FVrijstellingIG = oviID;
    if (FVrijstellingen->Active())
        ToonVrijstelling();
}

void TOSPKlasWisselForm::ToonVrijstelling()
{
    // An id that is not among the exemptions empties the choice, so the box does not keep the one
    // shown before.
    if (FVrijstellingIG > 0 && FVrijstellingen->Locate(S("OVI_ID"), FVrijstellingIG))
        FVrijstelling->SetLookupID(FVrijstellingIG);
    else
        FVrijstelling->SetLookupID(-1);
}

void TOSPKlasWisselForm::showEvent(QShowEvent* event)
{
    // A spontaneous show event comes from the window system, for instance when a minimised window
    // is restored. Loading again then would throw away the user's ticks and input.
    if (!event->spontaneous())
        RunUserAction([this] { Openen(); });
    TQumoDlg::showEvent(event);
}

void TOSPKlasWisselForm::resizeEvent(QResizeEvent* event)
{
    TQumoDlg::resizeEvent(event);
    // Gives the lower part 54 pixels plus half of what remains. With a height of 700 and an upper
    // part of 400 that is (700 - 400 - 54) / 2 + 54 = 177. The null tests cover a resize before
    // both parts exist.
    if (FOnder != nullptr && FBoven != nullptr)
        FOnder->setFixedHeight((height() - FBoven->height() - 54) / 2 + 54);
}

void TOSPKlasWisselForm::Openen()
{
    // Forgets the exemption of an earlier showing, so that its amount per lesson hour does not
    // count in the new sums.
    FGekozenVrijstelling = -1;
    FBedragPerLestijd = Currency();
    // A parameter without a value reads as 0, so this stops a dialog that was shown without a call
    // to SetOID.
    if (FInfo->ParamByName(S("OI_ID"))->AsInteger() == 0)
        Qumoutils::RaiseClientError(S("Interne fout: deze dialoog heeft een inschrijving ID nodig."));
    FInfo->Close();
    FInfo->Open();
    if (FInfo->IsEmpty())
        Qumoutils::RaiseClientError(Format(S("Fout: inschrijfmoment %d bestaat niet!"), {FOID}));
    FCursist->setText(FInfo->FieldByName(S("LL_OMSCHRIJVING"))->AsString());
    FOpleiding->setText(FInfo->FieldByName(S("OO_OPLEIDING"))->AsString());
    FIngeschreven->setText(FInfo->FieldByName(S("OI_INSCHRIJVINGOP"))->DisplayText());
    FTeBetalen->setText(GeldTekst(FInfo->FieldByName(S("OI_TEBETALEN"))->AsCurrency()));
    FBetaald->setText(GeldTekst(FInfo->FieldByName(S("OI_BETAALD"))->AsCurrency()));

    FCurricula->Close();
    // The curricula hang on a key from the info record, which is why that record is read first and
    // must exist.
    FCurricula->ParamByName(S("IU_ID"))->SetValue(FInfo->FieldByName(S("IU_ID"))->Value());
    FCurricula->Open();
    // The exemption of the moment's curricula, unless the caller gave one.
    if (FVrijstellingIG <= 0 && !FCurricula->IsEmpty()) {
        FCurricula->First();
        FVrijstellingIG = FCurricula->FieldByName(S("CU_OSPVRIJSTELLINGIG_FK"))->AsInteger();
    }
    FMaterialen->Close();
    FMaterialen->Open();
    // Keeps AfterPost quiet during the loading and preselection below.
    FBezig = true;
    FBedragen->Close();
    FBedragen->Open();
    FVrijstellingen->Close();
    FVrijstellingen->Open();
    VulOverzet();
    // With a class given by the caller, the lines of its curricula are ticked beforehand. The
    // class comes from FOverzet, so VulOverzet has to run first; a line without a class holds -1
    // there and does not match.
    if (FKlasID > 0) {
        for (FBedragen->First(); !FBedragen->Eof(); FBedragen->Next()) {
            const TOverzetData* data = FOverzet.Data(FBedragen->FieldByName(S("UB_ID"))->AsInteger());
            if (data != nullptr && data->KlasID == FKlasID) {
                FBedragen->Edit();
                FBedragen->FieldByName(S("UB_SELECTED"))->SetAsString(S("+"));
                FBedragen->Post();
            }
        }
        FBedragen->First();
    }
    FBezig = false;
    // Makes up for the sums that AfterPost skipped while FBezig was set.
    BerekenOverdraagbaar();
    FDatum->setText(KorteDatum(QDate::currentDate()));
    // Recorded by hand, as setText does not signal finished input. Leaving the date box untouched
    // then counts as no change in DatumGewijzigd.
    FLaatsteDatum = QDate::currentDate();
    LeesKlassen();
    FBetaalwijzen->Close();
    FBetaalwijzen->Open();
    ZetWisBox();
    FGridBedragen->SetColumnOrder({S("UB_SELECTED"), S("UB_BEDRAG"), S("UB_TYPEBESCHRIJVING"), S("UB_DETAILS"),
                                   S("UB_REGISTRATIEDATUM"), S("UB_VRIJSTELLINGIG")});
    // Without a new class there is no total yet: on a first showing with 120.00 ticked, the
    // proposal is -120.00.
    ZetCorrectie(FTotaal - FOverdraagbaar);
    ZetVerwerken();
}

void TOSPKlasWisselForm::BerekenInfo(TDataSet& d)
{
    Ospbedragen::BerekenInfo(d);
}

// Fills the descriptive columns of one amount line. An official line finds its curriculum with
// Locate, which moves the cursor of FCurricula, so other code must not count on that dataset
// staying on a record while amount lines are calculated. Other lines look up their material by
// UB_SOURCE_FK. While the dataset needed is closed, the details stay empty.
void TOSPKlasWisselForm::BerekenBedrag(TDataSet& d)
{
    const int type = d.FieldByName(S("UB_TYPE"))->AsInteger();
    d.FieldByName(S("UB_TYPEBESCHRIJVING"))->SetAsString(TypeBeschrijving(type));
    QString details;
    if (type == cTypeOfficieel) {
        if (FCurricula->Active() && FCurricula->Locate(S("CU_ID"), d.FieldByName(S("UB_CURRICULUM_FK"))->AsInteger())) {
            details = CurriculumDetails(*FCurricula);
            TField* registratie = d.FieldByName(S("UB_REGISTRATIEDATUM"));
            const TField* moment = FCurricula->FieldByName(S("KH_REGISTRATIEMOMENT"));
            // A missing registration date is passed on as null, so the column stays blank.
            if (moment->IsNull())
                registratie->Clear();
            else
                registratie->SetAsDate(moment->AsDate());
            const int vrijstelling = FCurricula->FieldByName(S("CU_OSPVRIJSTELLINGIG_FK"))->AsInteger();
            QString omschrijving;
            if (vrijstelling > 0 && FVrijstellingen->Active())
                omschrijving = FVrijstellingen->Lookup(S("OVI_ID"), vrijstelling, S("OVI_OMSCHRIJVING")).toString();
            d.FieldByName(S("UB_VRIJSTELLINGIG"))->SetAsString(omschrijving.left(120));
        }
    } else if (FMaterialen->Active()) {
        details = FMaterialen->Lookup(S("ED_ID"), d.FieldByName(S("UB_SOURCE_FK"))->AsInteger(), S("ED_OMSCHRIJVING"))
                      .toString();
    }
    // Cut to the 120 characters the calculated field was created with.
    d.FieldByName(S("UB_DETAILS"))->SetAsString(details.left(120));
}

// Copies each amount line into FOverzet under its UB_ID, so that sums and the job can use its
// amount, type, curriculum and class without moving through the grid's dataset.
void TOSPKlasWisselForm::VulOverzet()
{
    for (FBedragen->First(); !FBedragen->Eof(); FBedragen->Next()) {
        const int ub = FBedragen->FieldByName(S("UB_ID"))->AsInteger();
        // A line that is already listed is passed over, so showing the dialog again does not add a
        // second object for the same id.
        if (FOverzet.IndexOf(ub) >= 0)
            continue;
        const int cu = FBedragen->FieldByName(S("UB_CURRICULUM_FK"))->AsInteger();
        const QVariant klas = FCurricula->Lookup(S("CU_ID"), cu, S("KL_ID"));
        // The list takes ownership of the new object. A curriculum that is not found, or has no
        // class, gives class -1.
        FOverzet.AddObject(ub, new TOverzetData(FBedragen->FieldByName(S("UB_BEDRAG"))->AsCurrency(), cu,
                                                klas.isNull() || !klas.isValid() ? -1 : klas.toInt(),
                                                FBedragen->FieldByName(S("UB_TYPE"))->AsInteger()));
    }
    FBedragen->First();
}

// Starts from zero at each call and adds up the ticked lines of types 0 and 2. Lines of another
// type can be ticked and still go into the job, but add nothing here: 80.00 of type 0, 15.00 of
// type 1 and 5.00 of type 2 make 85.00.
void TOSPKlasWisselForm::BerekenOverdraagbaar()
{
    FOverdraagbaar = Currency();
    TIDList aangevinkt;
    if (FBedragen->Active())
        FBedragen->GetChecked(aangevinkt, S("UB_ID"));
    for (int ub : aangevinkt.IDs()) {
        const TOverzetData* data = FOverzet.Data(ub);
        if (data != nullptr && (data->TypeBedrag == cTypeOfficieel || data->TypeBedrag == cTypeExtra))
            FOverdraagbaar += data->Bedrag;
    }
    FOverdraagbaarLabel->setText(GeldTekst(FOverdraagbaar));
    ZetVerwerken();
}

// Computes what one unit of the new class costs. With 40 lesson hours, an exemption of 1.50 per
// hour and extras of 10.00 and 5.00, the fee is 60.00, the extra 15.00 and the total 75.00. With
// no exemption the fee is 40.00; with one of 0.00 just the 15.00 remains.
void TOSPKlasWisselForm::BerekenEenheid(TDataSet& d)
{
    // A chosen exemption's amount counts, also 0; 1.00 only without one.
    const Currency perLestijd = FGekozenVrijstelling > 0 ? FBedragPerLestijd : Currency(1);
    const Currency standaard = Currency(d.FieldByName(S("EE_INSCHRIJVINGSGELDLESTIJDEN"))->AsInteger()) * perLestijd;
    const Currency bijkomend =
        d.FieldByName(S("KH_EXTRABEDRAG"))->AsCurrency() + d.FieldByName(S("EE_BEDRAGTOEGEVOEGD"))->AsCurrency();
    d.FieldByName(S("KH_BEDRAGSTANDAARD"))->SetAsCurrency(standaard);
    d.FieldByName(S("KH_BEDRAGBIJKOMEND"))->SetAsCurrency(bijkomend);
    d.FieldByName(S("KH_TOTAAL"))->SetAsCurrency(standaard + bijkomend);
}

void TOSPKlasWisselForm::BerekenTotaal()
{
    FTotaal = Currency();
    if (FEenheden->Active()) {
        // The amounts per unit follow the exemption: the grid reads them anew.
        FEenheden->RefreshFilter();
        for (FEenheden->First(); !FEenheden->Eof(); FEenheden->Next())
            FTotaal += FEenheden->FieldByName(S("KH_TOTAAL"))->AsCurrency();
        // The loop leaves the cursor at the end; this puts the grid back on its first unit.
        FEenheden->First();
    }
    FTotaalLabel->setText(GeldTekst(FTotaal));
    ZetCorrectie(FTotaal - FOverdraagbaar);
}

// Overwrites what is in the box, including a correction typed by hand, so a new tick, class or
// exemption brings back the computed amount. The two calls are made here as well because setting
// the same text again gives no textChanged.
void TOSPKlasWisselForm::ZetCorrectie(Currency bedrag)
{
    FCorrectie->setText(CurrToStrF(bedrag, ffFixed, 2));
    ZetBetaalwijze();
    ZetVerwerken();
}

// Empty or unreadable text counts as 0, so a half-typed amount raises no error while
// ZetBetaalwijze and ZetVerwerken read it on every keystroke.
Currency TOSPKlasWisselForm::Correctie() const
{
    return StrToCurrDef(FCorrectie->text().trimmed(), Currency());
}

QDate TOSPKlasWisselForm::Datum() const
{
    return LeesDatum(FDatum->text());
}

void TOSPKlasWisselForm::SetDatum(const QDate& datum)
{
    FDatum->setText(KorteDatum(datum));
    // Setting the text from code does not trigger the finished-input signal, so the consequences
    // are run here.
    DatumGewijzigd();
}

void TOSPKlasWisselForm::DatumGewijzigd()
{
    QDate datum = Datum();
    if (!datum.isValid()) {
        // What is no date becomes today.
        datum = QDate::currentDate();
        FDatum->setText(KorteDatum(datum));
    }
    // Finishing the input without another date changes nothing, which spares reading and filtering
    // the classes again.
    if (datum == FLaatsteDatum)
        return;
    FLaatsteDatum = datum;
    ZetWisBox();
    LeesKlassen();
    ZetVerwerken();
}

// Needs an open FInfo, which supplies the institution and the education for the query.
void TOSPKlasWisselForm::LeesKlassen()
{
    const QDate datum = Datum();
    // The classes of the school year of the change date, read again when
    // the date moves to another school year.
    const int schooljaar = Dbchecks::GetSchooljaarIDFrom(datum.isValid() ? datum : QDate::currentDate());
    if (!FKlassen->Active() || schooljaar != FSchooljaar) {
        FSchooljaar = schooljaar;
        FKlassen->Close();
        FKlassen->ParamByName(S("IS_ID"))->SetValue(FInfo->FieldByName(S("IS_ID"))->Value());
        FKlassen->ParamByName(S("SJ_ID"))->SetValue(schooljaar);
        FKlassen->ParamByName(S("OO_ID"))->SetValue(FInfo->FieldByName(S("OI_OPLEIDING_FK"))->Value());
        FKlassen->Open();
    }
    // Runs even when no classes were read again: within one school year a new date changes which
    // of them are running.
    FilterKlassen();
}

void TOSPKlasWisselForm::FilterKlassen()
{
    const QDate datum = Datum();
    if (!datum.isValid())
        return;
    const QString tekst = KorteDatum(datum);
    // Both bounds are included, so a class can be chosen on its first and on its last lesson day.
    FKlassen->SetFilter(Format(S("(('%S'>= KL_LESVAN) AND ('%S' <= KL_LESTOT))"), {tekst, tekst}));
    FKlassen->SetFiltered(true);
    // A chosen class that no longer runs on the date is let go.
    if (FNieuweKlas > 0 && !FKlassen->Locate(S("KL_ID"), FNieuweKlas))
        FKlas->SetLookupID(-1);
}

// Erasing the curricula can be chosen only if the change date equals the enrolment date; without
// an open info record the dates do not match and the box is disabled.
void TOSPKlasWisselForm::ZetWisBox()
{
    const QDate datum = Datum();
    const QDate ingeschreven = FInfo->Active() ? FInfo->FieldByName(S("OI_INSCHRIJVINGOP"))->AsDate() : QDate();
    const bool aan = datum.isValid() && datum == ingeschreven;
    const bool was = FWissen->isEnabled();
    FWissen->setEnabled(aan);
    // Acts just on the step from enabled to disabled. The handler sets the correction to 0, which
    // would otherwise wipe out the proposal on each change of date.
    if (was && !aan) {
        FWissen->setChecked(false);
        WisBoxGewijzigd();
    }
}

// Both ticking and unticking put the correction at 0.00, and it is locked while the box is ticked.
// After unticking it stays 0.00 until the user types an amount or a new calculation proposes one.
void TOSPKlasWisselForm::WisBoxGewijzigd()
{
    FCorrectie->setText(CurrToStrF(Currency(), ffFixed, 2));
    FCorrectie->setEnabled(!(FWissen->isEnabled() && FWissen->isChecked()));
    ZetBetaalwijze();
    ZetVerwerken();
}

void TOSPKlasWisselForm::ZetBetaalwijze()
{
    // A negative correction needs a payment method just as a positive one does: -20.00 and 20.00
    // both enable the box, 0.00 disables it.
    FBetaalwijze->setEnabled(Correctie() != Currency());
}

void TOSPKlasWisselForm::KlasGekozen()
{
    const qint64 id = FKlas->GetLookupID();
    // The value -1 means no class chosen; it goes in that form to the units query and later to the
    // job.
    FNieuweKlas = id > 0 ? int(id) : -1;
    FEenheden->Close();
    FEenheden->ParamByName(S("KL_ID"))->SetValue(FNieuweKlas);
    FEenheden->Open();
    FGridEenheden->SetColumnOrder({S("KH_ZEROZUVAN"), S("KH_ZEROZUTOT"), S("EE_CODE"), S("EE_NAAMGEBRUIKER"),
                                   S("EE_LESTIJDEN"), S("KH_BEDRAGSTANDAARD"), S("KH_BEDRAGBIJKOMEND"), S("KH_TOTAAL")});
    BerekenTotaal();
}

void TOSPKlasWisselForm::VrijstellingGekozen()
{
    const qint64 id = FVrijstelling->GetLookupID();
    if (id > 0 && FVrijstellingen->Locate(S("OVI_ID"), id)) {
        FGekozenVrijstelling = int(id);
        FBedragPerLestijd = FVrijstellingen->FieldByName(S("OVI_BEDRAGCURSIST"))->AsCurrency();
    } else {
        FGekozenVrijstelling = -1;
        FBedragPerLestijd = Currency();
    }
    // Without open units there is nothing to recalculate; KlasGekozen does it once a class is
    // chosen.
    if (FEenheden->Active())
        BerekenTotaal();
}

void TOSPKlasWisselForm::ZetVerwerken()
{
    // The button is made last in the constructor, while handlers that lead here are set earlier.
    if (FVerwerken == nullptr)
        return;
    const bool aangevinkt = FBedragen->Active() && FBedragen->GetCheckedCount() > 0;
    // A correction of 0 needs no payment method; one of 25.00 keeps the button disabled until a
    // method is chosen. A new class is not required here.
    const bool betaling = Correctie() == Currency() || FBetaalwijze->GetLookupID() > 0;
    FVerwerken->setEnabled(Datum().isValid() && aangevinkt && betaling);
}

void TOSPKlasWisselForm::VerwerkenClick()
{
    if (FSession == nullptr)
        Qumoutils::RaiseClientError(S("Interne fout: deze dialoog heeft een sessie nodig."));
    // Judges the input once more at the moment of the click, as the button's state may date from
    // before the last change.
    ZetVerwerken();
    if (!FVerwerken->isEnabled())
        return;
    TIDList bedragen;
    FBedragen->GetChecked(bedragen, S("UB_ID"));
    TIDList curricula;
    curricula.SetSorted(true);
    for (int ub : bedragen.IDs())
        if (const TOverzetData* data = FOverzet.Data(ub))
            curricula.Add(data->CUID);
    const qint64 betaalwijze = FBetaalwijze->GetLookupID();
    // The values are passed by position, so their order is part of the agreement with the job.
    // Class, payment method and exemption go as -1 when there is none, and the amount per lesson
    // hour is then 0.
    const QString resultaat = Serverjobs::ExecuteJob(
        *FSession->GetConnection(), cJobKlaswissel, -1,
        Serverjobs::CreateJobData({FOID, QDateTime(Datum(), QTime(0, 0)), FWissen->isChecked() ? 1 : 0, FNieuweKlas,
                                   QVariant::fromValue(FOverdraagbaar), Correctie().ToDouble(),
                                   betaalwijze > 0 ? int(betaalwijze) : -1, FGekozenVrijstelling,
                                   QVariant::fromValue(FGekozenVrijstelling > 0 ? FBedragPerLestijd : Currency()),
                                   curricula.GetAsString()}));
    // The first letter of the answer tells the outcome and is cut off before the text is shown. An
    // error leaves the method here, so the dialog stays open with the input intact.
    if (resultaat.startsWith(QLatin1Char('E'), Qt::CaseInsensitive))
        Qumoutils::RaiseServerError(resultaat.mid(1));
    // A warning is shown, but the change counts as done and the dialog closes as accepted.
    if (resultaat.startsWith(QLatin1Char('W'), Qt::CaseInsensitive))
        Qumodlg::MessageDlg(resultaat.mid(1), mtWarning, {mbOK});
    accept();
}
