/*
 * Stops career lines of one enrolment, either for a class change or for an early withdrawal, and
 * settles what is refunded. SetDataModule, SetVWIID and then InitWizard load the data; each later
 * tick runs through the data set handlers into Herbereken, which sums the selection and proposes a
 * full refund. FIntern silences those handlers while the code itself edits or walks the materials,
 * and UpdateUitvoeren decides whether the process button is available. Uitvoeren_ ends in
 * Klaswissel, which leaves rows for the enrolment wizard, or in Uitschrijven, which runs its
 * server job at once.
 */
#include "Dlgvwoloopbaanbeheerder.h"

#include "Pickerbasis.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "pupils/Vwocommon.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Sysutils;

namespace {

// Klaswissel stores its rows under this job type without starting a job; Uitschrijven both stores
// rows under the next one and executes it.
constexpr int cJobInschrijfwizard = 347;
constexpr int cJobVervroegdUitschrijven = 321;
// The wizard reads the stopped lines of a class change as record type 2
// (its stopped courses); 4 and 5 are its own amounts due and training
// variants, made anew by its course step, so the material refunds of the
// class change take a type of their own.
constexpr int cRecordKlaswissel = 2;
constexpr int cRecordKlaswisselMateriaal = 8;
// The record type of the material refunds in a withdrawal; those of a class change use the one
// above.
constexpr int cRecordMateriaal = 0;
// A bit mask on VL_FLAGS, as the next one is on VTB_EXPORTFLAG. InitWizard uses both to decide
// whether lines may be deleted.
constexpr int cVlagHVN = 32;
constexpr int cExportVlag = 2;

// To-pay types.
constexpr int cOfficieel = 0;
constexpr int cMateriaal = 1;
constexpr int cExtra = 2;
constexpr int cTeruggaveOfficieel = 3;
constexpr int cTeruggaveMateriaal = 4;
constexpr int cTeruggaveExtra = 5;
constexpr int cKortingOfficieel = 6;
// A to-pay type without a constant here, such as 7, still counts in a line's Totaal but in none of
// its parts.
constexpr int cKortingPlafond = 8;

// The text of a ticked check field; an unticked one is written as "-".
const QString cPlus = QStringLiteral("+");

QString Euro(Currency bedrag)
{
    return FormatCurr(S("€ ,0.00;€ -,0.00"), bedrag);
}

QString EuroMateriaal(Currency bedrag)
{
    return FormatCurr(S("€ ,0.0;€ -,0.0"), bedrag);
}

// Leaves out the euro sign and the thousands separator, so that Bedrag can read the text back from
// the edit field.
QString EditTekst(Currency bedrag)
{
    return FormatCurr(S("0.00"), bedrag);
}

// Null counts as zero. A currency field is read as it is; other field types, which a computed
// column such as SUM may have, go through a float.
Currency Veldbedrag(const TDataSet& dataSet, const char* veld)
{
    const TField* field = dataSet.FieldByName(QString::fromLatin1(veld));
    if (field->IsNull())
        return Currency();
    if (field->DataType() == TFieldType::ftCurrency)
        return field->AsCurrency();
    return Currency::FromDouble(field->AsFloat());
}

QString KorteDatum(const QDate& datum)
{
    return datum.isValid() ? DateToStr(QDateToDateTime(datum)) : QString();
}

bool Aangevinkt(const TDataSet& dataSet, const char* veld)
{
    return dataSet.FieldByName(QString::fromLatin1(veld))->AsString() == cPlus;
}

} // namespace

// Creates the data sets with their handlers first and the controls after that. Nothing is opened
// here, so handlers may refer to data sets and controls that are created further down.
TVWOLoopbaanBeheerderForm::TVWOLoopbaanBeheerderForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("TVWOLoopbaanBeheerderForm"));
    setWindowTitle(S("Cursist LoopbaanBeheerder"));

    FInfo = FData.CreateClientDataSet(S("DSPVWOUitschrijfInfo"), S("CDSUitschrijfInfo"));
    FInfo->AddCalcField(S("LL_OMSCHRIJVING"), TFieldType::ftString, 100);
    FInfo->AddCalcField(S("OO_OPLEIDING"), TFieldType::ftString, 100);
    FInfo->OnCalcFields = [](TDataSet& d) {
        const QString cursist = Format(S("%s %s - %s"), {d.FieldByName(S("LL_VOORNAAM"))->AsString(),
                                                         d.FieldByName(S("LL_NAAM"))->AsString(),
                                                         KorteDatum(d.FieldByName(S("LL_GEBOORTEDATUM"))->AsDate())});
        d.FieldByName(S("LL_OMSCHRIJVING"))->SetAsString(cursist.left(100));
        const QString opleiding = Format(S("%s (%s)"), {d.FieldByName(S("VOO_OMSCHRIJVING"))->AsString(),
                                                        d.FieldByName(S("VOO_CODE"))->AsString()});
        d.FieldByName(S("OO_OPLEIDING"))->SetAsString(opleiding.left(100));
    };
    FInfo->AfterOpen = [this](TDataSet& d) {
        // The locations of the enrolment's institution.
        FVestigingen->Close();
        // An enrolment that was not found asks for institution -1, after which InitWizard stops on
        // the empty info.
        FVestigingen->ParamByName(S("IS_ID"))->SetValue(d.IsEmpty() ? -1 : d.FieldByName(S("IS_ID"))->AsInteger());
        FVestigingen->Open();
    };

    FTeBetalen = FData.CreateClientDataSet(S("DSPVWOTebetalen"), S("CDSTeBetalen"));
    FTeBetalen->SetAutoCommit(false);

    FLoopbanen = FData.CreateClientDataSet(S("DSPSelectVWOLoopbaanPerVWOInschrijving"), S("CDSLoopbanen"));
    FLoopbanen->SetAutoCommit(false);
    FLoopbanen->SetIDField(S("VL_ID"));
    FLoopbanen->SetCheckField(S("VL_SELECTED"));
    FLoopbanen->AddCalcField(S("VL_DETAILS"), TFieldType::ftString, 250);
    FLoopbanen->AddCalcField(S("VL_VRIJSTELLINGIG"), TFieldType::ftString, 100);
    FLoopbanen->AddCalcField(S("VL_BEDRAG"), TFieldType::ftCurrency);
    FLoopbanen->AddCalcField(S("VL_BEDRAGMAT"), TFieldType::ftCurrency);
    // Reads FPerLoopbaan and FTarieven, so both must be filled before the career lines open;
    // OpenDataSets keeps that order. A line without to-pay rows gets zero amounts.
    FLoopbanen->OnCalcFields = [this](TDataSet& d) {
        const QString details = KorteDatum(d.FieldByName(S("VL_VAN"))->AsDate()) + S(" - ")
                                + KorteDatum(d.FieldByName(S("VL_TOT"))->AsDate()) + S(" in ")
                                + d.FieldByName(S("VWK_CODE"))->AsString() + S(" : ")
                                + Format(S("[%s] %s"), {d.FieldByName(S("VOM_CODE"))->AsString(),
                                                        d.FieldByName(S("VOM_OMSCHRIJVING"))->AsString()});
        d.FieldByName(S("VL_DETAILS"))->SetAsString(details.left(250));
        QString tarief = d.FieldByName(S("VTA_NAAM"))->AsString();
        const int tariefID = d.FieldByName(S("VL_VWOTARIEF_FK"))->AsInteger();
        // The tariff list goes before the name that came with the line: the latter stays when the
        // line has no tariff id or the id is not in the list.
        if (FTarieven->Active() && tariefID > 0) {
            const QVariant naam = FTarieven->Lookup(S("VTA_ID"), tariefID, S("VTA_NAAM"));
            if (!naam.isNull())
                tarief = naam.toString();
        }
        d.FieldByName(S("VL_VRIJSTELLINGIG"))->SetAsString(tarief.left(100));
        const TLijnBedragen bedragen = FPerLoopbaan.value(d.FieldByName(S("VL_ID"))->AsInteger());
        d.FieldByName(S("VL_BEDRAG"))->SetAsCurrency(bedragen.Bedrag);
        d.FieldByName(S("VL_BEDRAGMAT"))->SetAsCurrency(bedragen.Materiaal);
    };
    FLoopbanen->AfterOpen = [](TDataSet& d) {
        d.ShowOnlyFields({{"VL_BEDRAG", "Bedrag (Off. en extra)"},
                          {"VL_BEDRAGMAT", "Materialen"},
                          {"VL_DETAILS", "Details"},
                          {"IMV_REGISTRATIEMOMENT", "Registratiemoment"},
                          {"VL_VRIJSTELLINGIG", "Tarief"}});
    };
    // A refused tick is turned back to "-" and the post goes on, so the row is saved unticked
    // without an error. Ticks set by Markeer pass through here too.
    FLoopbanen->BeforePost = [this](TDataSet& d) {
        if (!FIntern && Aangevinkt(d, "VL_SELECTED") && !MagMarkeren(d))
            d.FieldByName(S("VL_SELECTED"))->SetAsString(S("-"));
    };
    // Each changed tick starts the refund proposal afresh, so refunds typed before it are lost.
    FLoopbanen->AfterPost = [this](TDataSet&) {
        if (!FIntern) {
            Herbereken();
            UpdateUitvoeren();
        }
    };

    FTarieven = FData.CreateClientDataSet(S("DSPSelectVWOTarieven"), S("CDSTarieven"));

    FMaterialen = FData.CreateClientDataSet(S("DSPVWOSaldoTebetalenMaterialen"), S("CDSMaterialen"));
    FMaterialen->SetAutoCommit(false);
    FMaterialen->SetCheckField(S("VTB_SELECTED"));
    FMaterialen->AfterOpen = [this](TDataSet& d) {
        d.ShowOnlyFields({{"VTB_TERUGGAVE", "Teruggave"}, {"SUM", "Totaal"}, {"IMD_OMSCHRIJVING", "Omschrijving"}});
        // The preselection belongs to the opening within InitWizard. Once the dialog is
        // initialised, reopening the materials leaves the rows as they come.
        if (FGeinitialiseerd)
            return;
        // Every material starts selected with all of it refunded.
        FIntern = true;
        // FIntern is set around this loop, otherwise every post would check the refund and
        // recalculate the totals halfway through.
        for (d.First(); !d.Eof(); d.Next()) {
            d.Edit();
            d.FieldByName(S("VTB_SELECTED"))->SetAsString(cPlus);
            d.FieldByName(S("VTB_TERUGGAVE"))->SetAsCurrency(Veldbedrag(d, "SUM"));
            d.Post();
        }
        d.First();
        FIntern = false;
    };
    // The refund may run from 0 up to and including the balance: with a SUM of 25, both 0 and 25
    // pass and 26 is refused. Raising here stops the post, so a wrong amount does not reach
    // AfterPost.
    FMaterialen->BeforePost = [this](TDataSet& d) {
        if (FIntern)
            return;
        const Currency terug = Veldbedrag(d, "VTB_TERUGGAVE");
        if (terug < Currency())
            Qumoutils::RaiseClientError(S("Bedrag teruggave moet groter zijn dan 0"));
        if (terug > Veldbedrag(d, "SUM"))
            Qumoutils::RaiseClientError(S("Bedrag teruggave mag niet groter zijn dan het te betalen bedrag"));
    };
    // Calls the material sums and not Herbereken, so the official and extra refunds the user typed
    // survive a change in the materials grid.
    FMaterialen->AfterPost = [this](TDataSet&) {
        if (FIntern)
            return;
        HerberekenMaterialen();
        ToonBedragen();
        UpdateUitvoeren();
    };

    FBetaalwijzen = FData.CreateClientDataSet(S("ParmDropDown"), S("CDSBetaalwijzen"));
    FVestigingen = FData.CreateClientDataSet(S("DSPSelectVPPerIS"), S("CDSVestigingen"));
    FVestigingen->SetReadOnly(true);
    FRedenen = FData.CreateClientDataSet(S("DSPSelectVWOParamsForCDS"), S("CDSRedenen"));
    FWachtlijst = FData.CreateClientDataSet(S("DSPSelectVWOCountWachtlijst"), S("CDSWachtlijst"));
    FJobData = FData.CreateClientDataSet(S("DSPIWVWOStopCursus"), S("CDSJobData"));
    // Posted rows are collected here and go out with the ApplyUpdates calls in Klaswissel and
    // Uitschrijven.
    FJobData->SetAutoCommit(false);
    FJobData->SetIDField(S("J_ID"));
    FInschrijvingsMateriaal = FData.CreateClientDataSet(S("DSPSelectVWOInschrijvingsMateriaal"), S("CDSInschrijvingsMateriaal"));

    // --- the controls
    auto* layout = new QVBoxLayout(this);
    auto* kop = new QGridLayout();
    FDatumLabel = Named<QLabel>(S("LDatum"), S("&Datum:"), this);
    FDatum = Basescreens::DateBox(this, S("EDatum"));
    FDatumLabel->setBuddy(FDatum);
    connect(FDatum, &QLineEdit::textChanged, this, [this] { UpdateUitvoeren(); });
    kop->addWidget(FDatumLabel, 0, 0);
    kop->addWidget(FDatum, 0, 1);
    const auto infoLabel = [&](int rij, const char* kopTekst, const char* naam) {
        kop->addWidget(new QLabel(QString::fromUtf8(kopTekst), this), rij, 0);
        auto* label = Named<QLabel>(QString::fromLatin1(naam), this);
        kop->addWidget(label, rij, 1);
        return label;
    };
    FLCursist = infoLabel(1, "Cursist:", "LCursist");
    FLOpleiding = infoLabel(2, "Opleiding:", "LOpleiding");
    FLInschrijving = infoLabel(3, "Inschrijvingsdatum:", "LInschrijvingsdatum");
    FLBetaald = infoLabel(4, "Betaald inschrijving:", "LBetaald");
    FLTeBetalen = infoLabel(5, "Te Betalen inschrijving:", "LTeBetalen");
    layout->addLayout(kop);

    FGLoopbanen = Named<TQumoDBgrid>(S("GLoopbanen"), this);
    FGLoopbanen->SetDataSource(FData.CreateDataSource(FLoopbanen));
    FGLoopbanen->SetCheckField(S("VL_SELECTED"));
    layout->addWidget(FGLoopbanen, 1);

    FGMaterialen = Named<TQumoDBgrid>(S("GMaterialen"), this);
    FGMaterialen->SetDataSource(FData.CreateDataSource(FMaterialen));
    FGMaterialen->SetCheckField(S("VTB_SELECTED"));
    FGMaterialen->SetReadOnly(false);
    // The refund is the editable column; its limits are guarded by the BeforePost handler of the
    // materials.
    FGMaterialen->SetEditColumn(S("VTB_TERUGGAVE"));
    layout->addWidget(FGMaterialen, 1);

    auto* bedragen = new QHBoxLayout();
    FPSelectie = Named<QGroupBox>(S("PSelectie"), S("Selectie"), this);
    auto* selectie = new QFormLayout(FPSelectie);
    FLSelTotaal = Named<QLabel>(S("LSelectieTotaal"), S("0"), FPSelectie);
    FLSelOfficieel = Named<QLabel>(S("LSelectieOfficieel"), FPSelectie);
    FLSelExtra = Named<QLabel>(S("LSelectieExtra"), FPSelectie);
    FLSelMateriaal = Named<QLabel>(S("LSelectieMateriaal"), FPSelectie);
    selectie->addRow(S("Bedrag selectie:"), FLSelTotaal);
    selectie->addRow(S("Officieel inschrijvingsgeld:"), FLSelOfficieel);
    selectie->addRow(S("Extra inschrijvingsgeld:"), FLSelExtra);
    selectie->addRow(S("Materialen:"), FLSelMateriaal);
    bedragen->addWidget(FPSelectie);

    FPTeruggave = Named<QGroupBox>(S("PTeruggave"), S("Teruggave"), this);
    auto* teruggave = new QFormLayout(FPTeruggave);
    FLTerugTotaal = Named<QLabel>(S("LTeruggaveTotaal"), FPTeruggave);
    FETerugOfficieel = Named<QLineEdit>(S("ETeruggaveOfficieel"), FPTeruggave);
    FETerugExtra = Named<QLineEdit>(S("ETeruggaveExtra"), FPTeruggave);
    FLTerugMateriaal = Named<QLabel>(S("LTeruggaveMateriaal"), FPTeruggave);
    FEAdmKost = Named<QLineEdit>(S("EAdmKost"), FPTeruggave);
    FLAdmKost = new QLabel(S("Administratieve kost"), FPTeruggave);
    teruggave->addRow(S("Totaal teruggave:"), FLTerugTotaal);
    teruggave->addRow(S("Officieel inschrijvingsgeld:"), FETerugOfficieel);
    teruggave->addRow(S("Extra inschrijvingsgeld:"), FETerugExtra);
    teruggave->addRow(S("Materialen:"), FLTerugMateriaal);
    teruggave->addRow(FLAdmKost, FEAdmKost);
    // One handler serves all three fields: leaving any of them reads them all again.
    for (QLineEdit* edit : {FETerugOfficieel, FETerugExtra, FEAdmKost})
        connect(edit, &QLineEdit::editingFinished, this, Guarded([this] { TeruggaveVerlaten(); }));
    bedragen->addWidget(FPTeruggave);
    layout->addLayout(bedragen);

    auto* keuzes = new QFormLayout();
    FCBLijnen = Named<QCheckBox>(S("CBTerugbetalingslijnen"), S("Terugbetalingingslijnen aanmaken"), this);
    connect(FCBLijnen, &QCheckBox::toggled, this, [this] { LijnenChanged(); });
    keuzes->addRow(FCBLijnen);
    FBetaalwijze = Named<TQumoCustomLookupEdit>(S("LUBetaalwijze"), this);
    FBetaalwijze->OnChange = [this] { UpdateUitvoeren(); };
    keuzes->addRow(S("Betaalwij&ze:"), FBetaalwijze);
    FVestiging = Named<TQumoCustomLookupEdit>(S("LUVestiging"), this);
    FVestiging->OnChange = [this] { UpdateUitvoeren(); };
    keuzes->addRow(S("&Vestigingsplaats"), FVestiging);
    FMotivatie = Named<TQumoCustomLookupEdit>(S("LUMotivatie"), this);
    FMotivatie->OnChange = [this] { UpdateUitvoeren(); };
    keuzes->addRow(S("Motivatie &stopzetting:"), FMotivatie);
    FCBWissen = new QCheckBox(S("Geselecteerde loopbanen met startdatum na uitschrijfdatum wissen. "
                                "Dit wist ook de te betalen gegevens!"),
                              this);
    FCBWissen->setObjectName(S("CBWissen"));
    connect(FCBWissen, &QCheckBox::toggled, this, [this] { UpdateUitvoeren(); });
    keuzes->addRow(FCBWissen);
    layout->addLayout(keuzes);

    AddCancelButton();
    FBUitvoeren = AddButton(S("Verwerken"), S("BUitvoeren"), [this] { Uitvoeren_(); });
    layout->addWidget(ButtonRow());
    FPTeruggave->setVisible(false);
    FPSelectie->setVisible(false);
    // Stays off until InitWizard has finished, because UpdateUitvoeren wants FGeinitialiseerd.
    FBUitvoeren->setEnabled(false);
    SetPlacement(TDialogPlacement::MainWindow);
}

// Call this before SetVWIID: the parameters fetched here are the ones SetVWIID looks for.
void TVWOLoopbaanBeheerderForm::SetDataModule(TDMQumo& session)
{
    FSession = &session;
    FData.SetConnection(session.GetConnection());
    for (TQumoClientDataSet* dataSet : FData.ClientDataSets())
        dataSet->FetchParams();
}

// Data sets without a VWI_ID parameter are left alone. The others are closed, so they cannot go on
// showing the previous enrolment, and InitWizard opens them again.
void TVWOLoopbaanBeheerderForm::SetVWIID(int vwiID)
{
    FVWIID = vwiID;
    for (TQumoClientDataSet* dataSet : FData.ClientDataSets()) {
        TParam* param = dataSet->FindParam(S("VWI_ID"));
        if (param == nullptr)
            continue;
        dataSet->Close();
        param->SetValue(vwiID);
    }
}

// Has effect once InitWizard has opened the payment methods. An id that is not in the list is
// passed over and the current choice stays.
void TVWOLoopbaanBeheerderForm::SetDefBetaalwijze(int id)
{
    if (FBetaalwijzen->Active() && FBetaalwijzen->Locate(S("P_ID"), id))
        FBetaalwijze->SetLookupID(id);
}

// Works like SetDefBetaalwijze: the locations must be open, which happens when the enrolment info
// opens, and an unknown id changes nothing.
void TVWOLoopbaanBeheerderForm::SetDefVP(int id)
{
    if (FVestigingen->Active() && FVestigingen->Locate(S("VP_ID"), id))
        FVestiging->SetLookupID(id);
}

void TVWOLoopbaanBeheerderForm::SetAddBetaling(bool aan)
{
    FCBLijnen->setChecked(aan);
    // The toggled signal comes only when the tick really changes, so the button is also updated
    // here for an unchanged value.
    UpdateUitvoeren();
}

// The order matters: the info supplies the institution for the other data sets, the date must be
// set before the lines are ticked, the materials open after the ticks, and FGeinitialiseerd comes
// last. The session, the enrolment id and FActie have to be set beforehand.
void TVWOLoopbaanBeheerderForm::InitWizard()
{
    if (FVWIID == 0)
        Qumoutils::RaiseClientError(S("Interne fout: deze dialoog heeft een inschrijving ID nodig."));
    if (FSession == nullptr)
        Qumoutils::RaiseClientError(S("Interne fout: deze dialoog heeft een sessie nodig."));
    FInfo->Close();
    FInfo->ParamByName(S("VWI_ID"))->SetValue(FVWIID);
    FInfo->Open();
    if (FInfo->IsEmpty())
        Qumoutils::RaiseClientError(Format(S("Fout: inschrijfmoment %d bestaat niet!"), {FVWIID}));
    OpenDataSets();
    // Changing the text calls UpdateUitvoeren, which keeps the button off because the dialog is
    // not initialised yet.
    FDatum->SetDate(QDate::currentDate());
    // A date that is already valid is kept. Uitschrijven takes this one as its latest allowed
    // date, not the clock of the workstation.
    if (!FServerDatum.isValid())
        FServerDatum = FSession->GetConnection()->GetServerDatum();

    // The amounts and the captions of the action.
    FLCursist->setText(FInfo->FieldByName(S("LL_OMSCHRIJVING"))->AsString());
    FLOpleiding->setText(FInfo->FieldByName(S("OO_OPLEIDING"))->AsString());
    FLInschrijving->setText(KorteDatum(FInfo->FieldByName(S("VWI_INSCHRIJVINGOP"))->AsDate()));
    FLBetaald->setText(Euro(Veldbedrag(*FInfo, "VWI_BETAALD")));
    FLTeBetalen->setText(Euro(Veldbedrag(*FInfo, "VWI_TEBETALEN")));
    if (FActie == ActieKlaswissel) {
        FDatumLabel->setText(S("&Klaswissel op:"));
        FBUitvoeren->setText(S("Verwerken"));
    } else if (FActie == ActieUitschrijven) {
        FDatumLabel->setText(S("&Uitschrijving op:"));
        FBUitvoeren->setText(S("Uitschrijven"));
    }

    // The initial selection: a class change only takes the lines that run on
    // the date.
    const QDate datum = FDatum->Date();
    for (const QString& tekst : std::as_const(FSelectie)) {
        // The preselected ids arrive as text. An entry that is not a number, or that matches no
        // career line of this enrolment, is skipped without a message.
        bool ok = false;
        const int id = tekst.trimmed().toInt(&ok);
        if (!ok || !FLoopbanen->Locate(S("VL_ID"), id))
            continue;
        if (FActie == ActieKlaswissel
            && (FLoopbanen->FieldByName(S("VL_VAN"))->AsDate() > datum
                || datum > FLoopbanen->FieldByName(S("VL_TOT"))->AsDate()))
            continue;
        // Goes through the normal post, so MagMarkeren can still refuse the line or show its
        // notice.
        Markeer(id);
    }

    // Opening fills in and ticks the refunds, and Herbereken then adds them up. In the other order
    // the first totals would miss the materials.
    FMaterialen->Close();
    FMaterialen->Open();
    Herbereken();
    FGLoopbanen->SetColumnOrder(
        {S("VL_BEDRAG"), S("VL_BEDRAGMAT"), S("VL_DETAILS"), S("IMV_REGISTRATIEMOMENT"), S("VL_VRIJSTELLINGIG")});
    FGMaterialen->SetColumnOrder({S("VTB_TERUGGAVE"), S("SUM"), S("IMD_OMSCHRIJVING")});

    // One line with the bit set is enough: flags 33 contain 32 and count, flags 31 do not.
    for (FLoopbanen->First(); !FLoopbanen->Eof(); FLoopbanen->Next())
        if ((FLoopbanen->FieldByName(S("VL_FLAGS"))->AsInteger() & cVlagHVN) != 0)
            FHVN = true;
    FLoopbanen->First();
    // In the same way, one exported amount marks the whole enrolment as exported.
    for (FTeBetalen->First(); !FTeBetalen->Eof(); FTeBetalen->Next())
        if ((FTeBetalen->FieldByName(S("VTB_EXPORTFLAG"))->AsInteger() & cExportVlag) != 0)
            FGeexporteerd = true;
    FTeBetalen->First();
    // Deleting lines is offered when all four hold: the right is given, the action is a
    // withdrawal, nothing is exported and no line carries the flag. Otherwise the box is also
    // unticked, since Uitschrijven reads its tick and not whether it is enabled.
    FWisToegestaan = FWisRecht && FActie == ActieUitschrijven && !FGeexporteerd && !FHVN;
    FCBWissen->setEnabled(FWisToegestaan);
    if (!FWisToegestaan)
        FCBWissen->setChecked(false);
    FLAdmKost->setVisible(FActie == ActieUitschrijven);
    FEAdmKost->setVisible(FActie == ActieUitschrijven);
    // From here on the button can become available and the materials are no longer preselected, so
    // this has to follow their opening.
    FGeinitialiseerd = true;
    UpdateUitvoeren();
}

// Needs FInfo open for the institution. The to-pay rows are read and the tariffs opened before the
// career lines, whose calculated fields use both.
void TVWOLoopbaanBeheerderForm::OpenDataSets()
{
    FTeBetalen->Close();
    FTeBetalen->Open();
    LeesTeBetalen();
    FTarieven->Close();
    FTarieven->ParamByName(S("IS_ID"))->SetValue(FInfo->FieldByName(S("IS_ID"))->AsInteger());
    FTarieven->ParamByName(S("WERKDATUM"))->SetValue(QDate::currentDate());
    FTarieven->Open();
    FLoopbanen->Close();
    FLoopbanen->Open();
    FBetaalwijzen->Close();
    FBetaalwijzen->ParamByName(S("P_TYPE"))->SetValue(S("BETW"));
    FBetaalwijzen->Open();
    FBetaalwijze->SetLookupDataSet(FBetaalwijzen, S("P_ID"), S("P_OMSCHRIJVING"));
    FVestiging->SetLookupDataSet(FVestigingen, S("VP_ID"), S("VP_NAAM"));
    FRedenen->Close();
    FRedenen->ParamByName(S("P_TYPE"))->SetValue(S("VWSM"));
    FRedenen->Open();
    FRedenen->SetFilter(S("P_CODE <> '?'"));
    FRedenen->SetFiltered(true);
    FMotivatie->SetLookupDataSet(FRedenen, S("P_ID"), S("P_OMSCHRIJVING"));
    FJobData->Close();
    // FJobID must have its value by now: the rows are selected with it here, and new rows are
    // appended with it later.
    FJobData->ParamByName(S("JobID"))->SetValue(FJobID);
    FJobData->Open();
    FInschrijvingsMateriaal->Close();
    FInschrijvingsMateriaal->Open();
}

// Adds up the to-pay rows per career line. Take 100 of type 0, -10 of type 6, -20 of type 8, 15 of
// type 2, -5 of type 5 and 30 of type 1. Totaal becomes 110, Officieel 70, Extra 10, Bedrag 80 and
// Materiaal 30, while OfficieelKlaswissel is 90 and ExtraKlaswissel 15.
void TVWOLoopbaanBeheerderForm::LeesTeBetalen()
{
    FPerLoopbaan.clear();
    for (FTeBetalen->First(); !FTeBetalen->Eof(); FTeBetalen->Next()) {
        const int loopbaan = FTeBetalen->FieldByName(S("VTB_VWOLOOPBAAN_FK"))->AsInteger();
        const int type = FTeBetalen->FieldByName(S("VTB_TYPE"))->AsInteger();
        const Currency bedrag = Veldbedrag(*FTeBetalen, "VTB_BEDRAG");
        // The index operator creates a zeroed entry for a line met for the first time, and later
        // rows of that line add to it.
        TLijnBedragen& lijn = FPerLoopbaan[loopbaan];
        lijn.Totaal += bedrag;
        switch (type) {
        case cOfficieel:
        case cTeruggaveOfficieel:
        case cKortingOfficieel:
            lijn.Officieel += bedrag;
            lijn.Bedrag += bedrag;
            lijn.OfficieelKlaswissel += bedrag;
            break;
        // Lowers the official fee but not OfficieelKlaswissel, the limit Klaswissel uses for each
        // line.
        case cKortingPlafond:
            lijn.Officieel += bedrag;
            lijn.Bedrag += bedrag;
            break;
        case cExtra:
            lijn.Extra += bedrag;
            lijn.Bedrag += bedrag;
            lijn.ExtraKlaswissel += bedrag;
            break;
        case cTeruggaveExtra:
            lijn.Extra += bedrag;
            lijn.Bedrag += bedrag;
            break;
        case cMateriaal:
        case cTeruggaveMateriaal:
            lijn.Materiaal += bedrag;
            break;
        default:
            break;
        }
    }
    FTeBetalen->First();
}

// Posting fires the handlers of the career lines: BeforePost may untick the line again, and
// AfterPost recalculates the amounts.
void TVWOLoopbaanBeheerderForm::Markeer(int loopbaanID)
{
    if (!FLoopbanen->Locate(S("VL_ID"), loopbaanID))
        return;
    FLoopbanen->Edit();
    FLoopbanen->FieldByName(S("VL_SELECTED"))->SetAsString(cPlus);
    FLoopbanen->Post();
}

// Answers whether a line may be ticked. Only a class change after the line's end refuses: with an
// end on 30 June, 30 June passes and 1 July does not. A photo moment that has passed gives a
// notice, and the tick stays.
bool TVWOLoopbaanBeheerderForm::MagMarkeren(TDataSet& loopbanen)
{
    if (FActie == ActieKlaswissel && FDatum->Date().isValid()
        && FDatum->Date() > loopbanen.FieldByName(S("VL_TOT"))->AsDate()) {
        Qumodlg::MessageDlg(S("Datum klaswissel mag niet vallen na de loopbaan tot"), mtWarning, {mbOK});
        return false;
    }
    const QDate registratie = loopbanen.FieldByName(S("IMV_REGISTRATIEMOMENT"))->AsDate();
    if (registratie.isValid()
        && Vwocommon::GetVwoFotomoment(registratie, loopbanen.FieldByName(S("FINANCIERINGSBRON"))->AsString())
               < QDate::currentDate())
        Qumodlg::MessageDlg(S("Opgelet: het fotomoment van deze cursus is verstreken."), mtInformation, {mbOK});
    return true;
}

QList<int> TVWOLoopbaanBeheerderForm::Geselecteerd() const
{
    // Lets UpdateUitvoeren ask for the selection at any time, also while the lines are closed.
    if (!FLoopbanen->Active())
        return {};
    TIDList lijst;
    FLoopbanen->GetChecked(lijst, S("VL_ID"));
    return lijst.IDs();
}

// Sums the ticked lines and proposes all of it as refund, with the administrative cost back at
// zero. The fee refunds are set before ToonBedragen, which adds them to the materials and writes
// them into the fields.
void TVWOLoopbaanBeheerderForm::Herbereken()
{
    FSelTotaal = FSelOfficieel = FSelExtra = Currency();
    FTerugTotaal = FTerugOfficieel = FTerugExtra = Currency();
    FAdmKost = Currency();
    FEAdmKost->setText(EditTekst(FAdmKost));
    const QList<int> selectie = Geselecteerd();
    for (int id : selectie) {
        const TLijnBedragen lijn = FPerLoopbaan.value(id);
        FSelTotaal += lijn.Totaal;
        FSelOfficieel += lijn.Officieel;
        FSelExtra += lijn.Extra;
    }
    // Hidden when the selection nets to zero, not merely when nothing is ticked.
    FPSelectie->setVisible(FSelTotaal != Currency());
    FLSelTotaal->setText(selectie.isEmpty() ? S("0") : Euro(FSelTotaal));
    FLSelOfficieel->setText(Euro(FSelOfficieel));
    FLSelExtra->setText(Euro(FSelExtra));
    FTerugTotaal = FSelTotaal;
    FTerugOfficieel = FSelOfficieel;
    FTerugExtra = FSelExtra;
    HerberekenMaterialen();
    ToonBedragen();
    // Has to come after ToonBedragen, which makes the group visible each time.
    if (selectie.isEmpty())
        FPTeruggave->setVisible(false);
}

// Narrows the materials to the ticked career lines and sums them. The filter stays on afterwards,
// and the loops in Klaswissel and Uitschrijven rely on it to leave out materials of other lines.
void TVWOLoopbaanBeheerderForm::HerberekenMaterialen()
{
    FSelMateriaal = FTerugMateriaal = Currency();
    if (FMaterialen->Active()) {
        QStringList voorwaarden;
        for (int id : Geselecteerd())
            voorwaarden << S("VTB_VWOLOOPBAAN_FK = %1").arg(id);
        // Without a selection the filter would be empty and let every material through; -1 is put
        // in to match no line.
        if (voorwaarden.isEmpty())
            voorwaarden << S("VTB_VWOLOOPBAAN_FK = -1");
        // Puts back the earlier value at the end instead of false, so a caller that already
        // silenced the handlers stays silenced.
        const bool intern = FIntern;
        FIntern = true;
        FMaterialen->SetFilter(voorwaarden.join(S(" OR ")));
        FMaterialen->SetFiltered(true);
        // The loop moves the cursor, so the row is remembered. If it can no longer be found, the
        // grid goes to the first row.
        const TBookmark plaats = FMaterialen->GetBookmark();
        for (FMaterialen->First(); !FMaterialen->Eof(); FMaterialen->Next()) {
            // The selection counts every material of the lines, the refund just the ticked ones:
            // balances of 20 and 15 with the second unticked give 35 selected and 20 refunded.
            FSelMateriaal += Veldbedrag(*FMaterialen, "SUM");
            if (Aangevinkt(*FMaterialen, "VTB_SELECTED"))
                FTerugMateriaal += Veldbedrag(*FMaterialen, "VTB_TERUGGAVE");
        }
        if (FMaterialen->BookmarkValid(plaats))
            FMaterialen->GotoBookmark(plaats);
        else
            FMaterialen->First();
        FIntern = intern;
    }
    FLSelMateriaal->setText(Euro(FSelMateriaal));
    FLTerugMateriaal->setText(EuroMateriaal(FTerugMateriaal));
}

void TVWOLoopbaanBeheerderForm::ToonBedragen()
{
    FTerugTotaal = FTerugOfficieel + FTerugExtra + FTerugMateriaal;
    // Parts that cancel out are cleared as well: 10 official and -10 extra make 0, and both are
    // then shown as 0.
    if (FTerugTotaal == Currency())
        FTerugOfficieel = FTerugExtra = FTerugMateriaal = Currency();
    FLTerugTotaal->setText(Euro(FTerugTotaal));
    FETerugOfficieel->setText(EditTekst(FTerugOfficieel));
    FETerugExtra->setText(EditTekst(FTerugExtra));
    FPTeruggave->setVisible(true);
}

// An empty field is zero. A point becomes a comma first, so 12.5 and 12,5 read the same. Text that
// is no amount ends in a client error quoting what was typed.
Currency TVWOLoopbaanBeheerderForm::Bedrag(QLineEdit* edit) const
{
    const QString tekst = edit->text().trimmed();
    if (tekst.isEmpty())
        return Currency();
    try {
        return StrToCurr(QString(tekst).replace(QLatin1Char('.'), QLatin1Char(',')));
    } catch (const Exception&) {
        Qumoutils::RaiseClientError(Format(S("'%s' is geen geldig bedrag"), {tekst}));
    }
}

// Takes over the typed amounts and adds the material refund, which comes from the grid. An amount
// that is too high gives a warning but is not corrected.
void TVWOLoopbaanBeheerderForm::TeruggaveVerlaten()
{
    FTerugOfficieel = Bedrag(FETerugOfficieel);
    FTerugExtra = Bedrag(FETerugExtra);
    FAdmKost = Bedrag(FEAdmKost);
    FTerugTotaal = FTerugOfficieel + FTerugExtra + FTerugMateriaal;
    FLTerugTotaal->setText(Euro(FTerugTotaal));
    bool ok = true;
    ControleerTeruggave(true, ok);
    UpdateUitvoeren();
}

// Compares the current refunds with their limits and keeps the first breach as the message. A
// refund equal to its limit passes. The total is held against the amount of the whole enrolment,
// the official and extra parts against the ticked lines. With `melden` false the result comes back
// in `ok` without a message.
void TVWOLoopbaanBeheerderForm::ControleerTeruggave(bool melden, bool& ok)
{
    QString fout;
    if (FTerugTotaal > Veldbedrag(*FInfo, "VWI_TEBETALEN"))
        fout = S("Teruggave mag niet hoger zijn dan bedrag inschrijving");
    else if (FTerugOfficieel > FSelOfficieel)
        fout = S("Teruggave officieel inschrijfgeld mag niet hoger zijn dan bedrag officieel inschrijfgeld");
    else if (FTerugExtra > FSelExtra)
        fout = S("Teruggave extra bedrag mag niet hoger zijn dan extra bedrag");
    ok = fout.isEmpty();
    if (!ok && melden)
        Qumodlg::MessageDlg(fout, mtWarning, {mbOK});
}

void TVWOLoopbaanBeheerderForm::LijnenChanged()
{
    // Without refund lines there is nothing to pay out. The payment method has to go as well,
    // because Uitvoeren_ refuses one while the box is unticked.
    if (!FCBLijnen->isChecked()) {
        FBetaalwijze->SetLookupID(-1);
        FVestiging->SetLookupID(-1);
    }
    UpdateUitvoeren();
}

// Decides whether the process button is available, from the date, the ticked lines, the refund and
// the choices made. Every control that affects one of these calls it after a change.
void TVWOLoopbaanBeheerderForm::UpdateUitvoeren()
{
    if (FBUitvoeren == nullptr)
        return;
    bool aan = false;
    if (FGeinitialiseerd && (FActie == ActieKlaswissel || FActie == ActieUitschrijven)) {
        const bool lijnen = FCBLijnen->isChecked();
        // A refund of 0 needs no payment method; 50 needs one when refund lines are made; a
        // negative total keeps the button off.
        const bool teruggaveOK =
            FTerugTotaal == Currency() || (FTerugTotaal > Currency() && (!lijnen || FBetaalwijze->GetLookupID() > 0));
        aan = FDatum->Date().isValid() && teruggaveOK && !Geselecteerd().isEmpty()
              && Veldbedrag(*FInfo, "VWI_TEBETALEN") >= FTerugTotaal;
        // A withdrawal needs a reason as well, unless the lines are to be deleted.
        if (FActie == ActieUitschrijven)
            aan = aan && (FMotivatie->GetLookupID() > 0 || FCBWissen->isChecked());
    }
    FBUitvoeren->setEnabled(aan);
}

// Gives notice of waiting pupils for each ticked line and holds nothing up. The count is reopened
// per line, because the module variant is its parameter, and the cursor of the career lines moves
// along.
void TVWOLoopbaanBeheerderForm::MeldWachtlijsten()
{
    for (int id : Geselecteerd()) {
        if (!FLoopbanen->Locate(S("VL_ID"), id))
            continue;
        FWachtlijst->Close();
        FWachtlijst->ParamByName(S("IMV_ID"))->SetValue(FLoopbanen->FieldByName(S("IMV_ID"))->AsInteger());
        FWachtlijst->Open();
        const int aantal = FWachtlijst->IsEmpty() ? 0 : FWachtlijst->FieldByName(S("AANTAL"))->AsInteger();
        if (aantal > 0)
            Qumodlg::MessageDlg(Format(S("Voor [%s] %s staan er nog %d cursist(en) op de wachtlijst."),
                                       {FLoopbanen->FieldByName(S("VOM_CODE"))->AsString(),
                                        FLoopbanen->FieldByName(S("VOM_OMSCHRIJVING"))->AsString(), aantal}),
                                mtInformation, {mbOK});
    }
}

// Runs the checks that apply to both actions and then hands over to the chosen one. Each refusal
// returns with the dialog still open and no row stored.
void TVWOLoopbaanBeheerderForm::Uitvoeren_()
{
    const bool lijnen = FCBLijnen->isChecked();
    if (FBetaalwijze->GetLookupID() > 0 && !lijnen) {
        Qumodlg::MessageDlg(S("Indien de betaalwijze ingevuld is, moet \"Terugbetalingslijnen aanmaken\" aangevinkt zijn"),
                            mtWarning, {mbOK});
        return;
    }
    // Refund lines need something to put on them: a selection of 120 with no refund and no
    // administrative cost is refused, a cost of 10 lets it through. A selection of 0 is not
    // stopped here.
    if (lijnen && FTerugTotaal <= Currency() && FSelTotaal > Currency() && FAdmKost <= Currency()) {
        Qumodlg::MessageDlg(FActie == ActieKlaswissel
                                ? S("Indien bedrag teruggave 0 is,\r\nmag \"Terugbetalingslijnen aanmaken\" niet aangevinkt zijn.")
                                : S("Indien bedrag teruggave en adm kost uitschrijving 0 is,\r\n"
                                    "mag \"Terugbetalingslijnen aanmaken\" niet aangevinkt zijn."),
                            mtWarning, {mbOK});
        return;
    }
    bool ok = true;
    ControleerTeruggave(true, ok);
    if (!ok)
        return;
    FTerugOfficieel = Bedrag(FETerugOfficieel);
    FTerugExtra = Bedrag(FETerugExtra);
    FAdmKost = Bedrag(FEAdmKost);
    if (FActie == ActieKlaswissel)
        Klaswissel();
    else if (FActie == ActieUitschrijven)
        Uitschrijven();
    else
        Qumoutils::RaiseClientError(S("Onbekende Actie"));
}

// Records the class change as job rows for the enrolment wizard: one per ticked career line and
// one per ticked material. All checks come before the first append, so a refused change leaves no
// rows behind.
void TVWOLoopbaanBeheerderForm::Klaswissel()
{
    const QDate datum = FDatum->Date();
    const QList<int> selectie = Geselecteerd();
    if (datum < FInfo->FieldByName(S("VWI_INSCHRIJVINGOP"))->AsDate())
        Qumoutils::RaiseClientError(S("Datum klaswissel moet na of op de inschrijfdatum vallen"));
    for (int id : selectie)
        if (FLoopbanen->Locate(S("VL_ID"), id) && datum > FLoopbanen->FieldByName(S("VL_TOT"))->AsDate())
            Qumoutils::RaiseClientError(S("Datum klaswissel mag niet vallen na de loopbaan tot"));
    MeldWachtlijsten();
    // Kept in a member, so the chosen date outlives this call.
    FKlaswisselDatum = datum;
    // A line on which verification has been done blocks the change for the whole selection, not
    // just for itself.
    for (int id : selectie)
        if (FLoopbanen->Locate(S("VL_ID"), id)
            && FLoopbanen->FieldByName(S("VL_VERIFICATIEBESLISSING_FK"))->AsInteger() > 0)
            Qumoutils::RaiseClientError(S("De cursist kan niet van klas veranderd worden:\r\nEr is reeds verificatie verricht."));

    const int llID = FInfo->FieldByName(S("LL_ID"))->AsInteger();
    const int iuID = FInfo->FieldByName(S("IU_ID"))->AsInteger();
    // In the job rows -1 stands for no choice, here and in the two ids that follow.
    const int vestiging = FVestiging->GetLookupID() > 0 ? int(FVestiging->GetLookupID()) : -1;
    const int betaalwijze = FBetaalwijze->GetLookupID() > 0 ? int(FBetaalwijze->GetLookupID()) : -1;
    const int reden = FMotivatie->GetLookupID() > 0 ? int(FMotivatie->GetLookupID()) : -1;
    const int opleiding = FInfo->FieldByName(S("VWI_VWOINGOPLEIDINGVARIANT_FK"))->AsInteger();
    try {
        // The refunds go over the lines in their order, each row carrying at
        // most what its line has of the fee.
        Currency restOfficieel = FTerugOfficieel;
        Currency restExtra = FTerugExtra;
        for (int id : selectie) {
            const TLijnBedragen lijn = FPerLoopbaan.value(id);
            // An official refund of 100 over lines of 60 and 70 gives rows of 60 and 40, after
            // which nothing is left for further lines.
            const Currency officieel = std::min(lijn.OfficieelKlaswissel, restOfficieel);
            const Currency extra = std::min(lijn.ExtraKlaswissel, restExtra);
            // A line whose fee is negative puts that negative amount in its row but takes nothing
            // from the rest, as the deduction is held at zero or more.
            restOfficieel -= std::max(officieel, Currency());
            restExtra -= std::max(extra, Currency());
            FJobData->Append();
            FJobData->FieldByName(S("J_JOBID"))->SetAsInteger(FJobID);
            FJobData->FieldByName(S("J_JOBTYPE"))->SetAsInteger(cJobInschrijfwizard);
            FJobData->FieldByName(S("J_TYPERECORD"))->SetAsInteger(cRecordKlaswissel);
            FJobData->FieldByName(S("J_INTEGER1"))->SetAsInteger(llID);
            FJobData->FieldByName(S("J_INTEGER2"))->SetAsInteger(iuID);
            FJobData->FieldByName(S("J_INTEGER3"))->SetAsInteger(FVWIID);
            FJobData->FieldByName(S("J_INTEGER4"))->SetAsInteger(id);
            FJobData->FieldByName(S("J_INTEGER5"))->SetAsInteger(vestiging);
            FJobData->FieldByName(S("J_INTEGER6"))->SetAsInteger(betaalwijze);
            FJobData->FieldByName(S("J_INTEGER7"))->SetAsInteger(reden);
            FJobData->FieldByName(S("J_DATE1"))->SetAsDate(datum);
            FJobData->FieldByName(S("J_CURRENCY1"))->SetAsCurrency(officieel);
            FJobData->FieldByName(S("J_CURRENCY3"))->SetAsCurrency(extra);
            FJobData->FieldByName(S("J_INTEGER10"))->SetAsInteger(opleiding);
            FJobData->Post();
        }
        // Walks the materials that HerberekenMaterialen left in the filter, thus those of the
        // ticked lines.
        for (FMaterialen->First(); !FMaterialen->Eof(); FMaterialen->Next()) {
            if (!Aangevinkt(*FMaterialen, "VTB_SELECTED"))
                continue;
            FJobData->Append();
            FJobData->FieldByName(S("J_JOBID"))->SetAsInteger(FJobID);
            FJobData->FieldByName(S("J_JOBTYPE"))->SetAsInteger(cJobInschrijfwizard);
            FJobData->FieldByName(S("J_TYPERECORD"))->SetAsInteger(cRecordKlaswisselMateriaal);
            FJobData->FieldByName(S("J_INTEGER1"))->SetAsInteger(llID);
            FJobData->FieldByName(S("J_INTEGER2"))->SetAsInteger(iuID);
            FJobData->FieldByName(S("J_INTEGER3"))->SetAsInteger(FVWIID);
            FJobData->FieldByName(S("J_INTEGER4"))->SetAsInteger(FMaterialen->FieldByName(S("VTB_VWOLOOPBAAN_FK"))->AsInteger());
            FJobData->FieldByName(S("J_INTEGER5"))->SetAsInteger(FMaterialen->FieldByName(S("VTB_SOURCE_FK"))->AsInteger());
            FJobData->FieldByName(S("J_INTEGER6"))->SetAsInteger(betaalwijze);
            // The location stands in J_INTEGER10 here. In the rows of the career lines that column
            // holds the training variant, and the location is in J_INTEGER5.
            FJobData->FieldByName(S("J_INTEGER10"))->SetAsInteger(vestiging);
            FJobData->FieldByName(S("J_CURRENCY1"))->SetAsCurrency(Veldbedrag(*FMaterialen, "VTB_TERUGGAVE"));
            FJobData->FieldByName(S("J_BOOLEAN1"))->SetAsString(FCBLijnen->isChecked() ? S("+") : S("-"));
            FJobData->Post();
        }
    } catch (...) {
        FJobData->Cancel();
        FJobData->ApplyUpdates(0);
        throw;
    }
    // The rows have to be sent before the dialog closes with success, since no job is started here
    // that would do it.
    FJobData->ApplyUpdates(0);
    accept();
}

// Checks the dates, stores the material refunds as job rows, runs the withdrawal job and clears
// the rows afterwards. The job gets the material total as a value and the separate amounts through
// the rows stored under FJobID.
void TVWOLoopbaanBeheerderForm::Uitschrijven()
{
    MeldWachtlijsten();
    const QDate datum = FDatum->Date();
    // Together with the next check this keeps the date between the enrolment date and the server
    // date, both included.
    if (datum > FServerDatum)
        Qumoutils::RaiseClientError(S("De uitschrijvingsdatum moet op of voor vandaag liggen"));
    if (datum < FInfo->FieldByName(S("VWI_INSCHRIJVINGOP"))->AsDate())
        Qumoutils::RaiseClientError(S("De uitschrijvingsdatum moet na of op de inschrijfdatum liggen"));
    const bool wissen = FCBWissen->isChecked();
    // Any answer but yes stops here, before a row is stored or the job is started.
    if (wissen
        && Qumodlg::MessageDlg(S("Alle loopbanen en betalingsinformatie gekoppeld aan het inschrijfmoment worden "
                                 "verwijderd.\r\nBent U zeker dat u deze wilt verwijderen?"),
                               mtWarning, {mbYes, mbNo})
               != mrYes)
        return;
    // Two options in one number: 1 for deleting the lines, 2 for making refund lines, 3 for both
    // and 0 for neither.
    int opties = wissen ? 1 : 0;
    int betaalwijze = -1;
    int vestiging = -1;
    // An administrative cost alone is also enough for refund lines. Without them the payment
    // method and location go to the job as -1, even if they were chosen.
    if ((FTerugTotaal > Currency() || FAdmKost > Currency()) && FCBLijnen->isChecked()) {
        betaalwijze = FBetaalwijze->GetLookupID() > 0 ? int(FBetaalwijze->GetLookupID()) : -1;
        vestiging = FVestiging->GetLookupID() > 0 ? int(FVestiging->GetLookupID()) : -1;
        opties = wissen ? 3 : 2;
    }
    TIDList ids;
    for (int id : Geselecteerd()) {
        // A module variant without a valid last lesson date sets no limit. Otherwise the
        // withdrawal may fall on that last day but not after it.
        if (FLoopbanen->Locate(S("VL_ID"), id) && FLoopbanen->FieldByName(S("IMV_LESTOT"))->AsDate().isValid()
            && FLoopbanen->FieldByName(S("IMV_LESTOT"))->AsDate() < datum)
            Qumoutils::RaiseClientError(S("De stopzettingsdatum moet voor de einddatum van de ingerichte modulevariant liggen"));
        ids.Add(id);
    }
    try {
        // As in the class change, the filter left by HerberekenMaterialen limits this to the
        // ticked career lines.
        for (FMaterialen->First(); !FMaterialen->Eof(); FMaterialen->Next()) {
            if (!Aangevinkt(*FMaterialen, "VTB_SELECTED"))
                continue;
            FJobData->Append();
            FJobData->FieldByName(S("J_JOBID"))->SetAsInteger(FJobID);
            FJobData->FieldByName(S("J_JOBTYPE"))->SetAsInteger(cJobVervroegdUitschrijven);
            FJobData->FieldByName(S("J_TYPERECORD"))->SetAsInteger(cRecordMateriaal);
            FJobData->FieldByName(S("J_INTEGER1"))->SetAsInteger(FMaterialen->FieldByName(S("VTB_VWOLOOPBAAN_FK"))->AsInteger());
            FJobData->FieldByName(S("J_INTEGER2"))->SetAsInteger(FMaterialen->FieldByName(S("VTB_SOURCE_FK"))->AsInteger());
            FJobData->FieldByName(S("J_CURRENCY1"))->SetAsCurrency(Veldbedrag(*FMaterialen, "VTB_TERUGGAVE"));
            FJobData->Post();
        }
    } catch (...) {
        FJobData->Cancel();
        FJobData->ApplyUpdates(0);
        throw;
    }
    // Must come before ExecuteJob, so that the rows are stored when the job starts under the same
    // FJobID.
    FJobData->ApplyUpdates(0);

    const int reden = FMotivatie->GetLookupID() > 0 ? int(FMotivatie->GetLookupID()) : -1;
    TCustomQumoConnection& connection = *FSession->GetConnection();
    // The values are positional, so their order has to stay in step with what the job expects.
    // Money goes as a double, and the career ids as one text.
    const QString resultaat = Serverjobs::ExecuteJob(
        connection, cJobVervroegdUitschrijven, FJobID,
        Serverjobs::CreateJobData({FVWIID, datum, opties, FTerugOfficieel.ToDouble(), FTerugMateriaal.ToDouble(),
                                   FTerugExtra.ToDouble(), betaalwijze, reden, ids.GetAsString(), vestiging,
                                   FAdmKost.ToDouble(), FExportReferentie}));
    // An answer starting with "E" raises with the rest as message, which skips the clearing and
    // accept() below, so the dialog stays open. "W" shows its message and carries on.
    if (resultaat.startsWith(QLatin1Char('E'), Qt::CaseInsensitive))
        Qumoutils::RaiseServerError(resultaat.mid(1));
    if (resultaat.startsWith(QLatin1Char('W'), Qt::CaseInsensitive))
        Qumodlg::MessageDlg(resultaat.mid(1), mtWarning, {mbOK});
    // The stored material rows are no longer needed once the job has succeeded.
    Serverjobs::CleanJob(connection, cJobVervroegdUitschrijven, FJobID, QVariant());
    accept();
}
