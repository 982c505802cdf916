/*
 * Ends an enrolment early: the dialog loads one enrolment moment, takes a date, a refund and some
 * codes from the user and hands them to a server job. SetDatamodule must come before SetOID, which
 * fills parameters that the first one fetches; showing the dialog then loads the data. From there
 * the field handlers recompute what is enabled: the date steers the wipe box, the wipe box steers
 * refund and reason, and the refund steers the payment method. The click checks the funding code
 * against the curricula, asks about a refund above the paid amount, runs the job and closes the
 * dialog unless the reply is an error.
 */
#include "Dlgospvoortijdiguitschrijven.h"

#include "Ospbedragen.h"
#include "types/Admtypescodes.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Ospbedragen;
using namespace Sysutils;

namespace {

constexpr auto cInfoProvider = "DSPOSPUitschrijfInfo";
constexpr auto cBedragenProvider = "DSPOSPTebetalen";
constexpr auto cCurriculaProvider = "DSPSelectCurriculumPerOSPInschrijving";
constexpr auto cMaterialenProvider = "DSPSelectInschrijvingsMateriaal";
constexpr auto cBetaalwijzen = "BETW";
constexpr auto cRedenen = "MXUR";
constexpr auto cFinanciering = "FINO";
constexpr auto cOrganisatievormen = "EOOV";
// This and the next constant are codes, not IDs: Openen turns them into lookup IDs with IDFromCode
// before selecting them.
constexpr auto cStandaardReden = "00";
constexpr auto cStandaardFinanciering = "12";
constexpr int cJobVervroegdUitschrijven = 242;

// The lookup is keyed on P_ID, so GetLookupID yields the list's ID, which is also what the job
// receives; a test on a code needs CodeFromID first.
TQumoCustomLookupEdit* Keuze(QWidget* parent, const char* naam, TDataSet* lijst)
{
    auto* keuze = Named<TQumoCustomLookupEdit>(S(naam), parent);
    keuze->SetLookupDataSet(lijst, S("P_ID"), S("P_OMSCHRIJVING"));
    return keuze;
}

} // namespace

// Datasets are made before the widgets because the lookups and the grid take their pointers.
// Nothing is opened here; that waits for Openen, when the connection and the moment are known.
TOSPVroegtijdigUitschrijvenForm::TOSPVroegtijdigUitschrijvenForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("OSPVroegtijdigUitschrijvenForm"));
    setWindowTitle(S("Vroegtijdig uitschrijven"));

    FInfo = FData.CreateClientDataSet(S(cInfoProvider), S("CDSInfo"));
    FInfo->AddCalcField(S("LL_OMSCHRIJVING"), TFieldType::ftString, 100);
    FInfo->AddCalcField(S("OO_OPLEIDING"), TFieldType::ftString, 100);
    FInfo->OnCalcFields = [this](TDataSet& d) { BerekenInfo(d); };
    FInfo->AfterOpen = [](TDataSet& d) { d.SetDisplayLabels({{"OI_BETAALD", "Reeds Betaald"}}); };
    FCurricula = FData.CreateClientDataSet(S(cCurriculaProvider), S("CDSCurricula"));
    FCurricula->SetIDField(S("CU_ID"));
    FMaterialen = FData.CreateClientDataSet(S(cMaterialenProvider), S("CDSMaterialen"));
    FMaterialen->SetIDField(S("ED_ID"));
    FBedragen = FData.CreateClientDataSet(S(cBedragenProvider), S("CDSBedragen"));
    FBedragen->SetIDField(S("UB_ID"));
    FBedragen->SetAutoCommit(false);
    FBedragen->AddCalcField(S("UB_TYPEBESCHRIJVING"), TFieldType::ftString, 30);
    // BerekenBedrag cuts its text to this same 120, so change both together.
    FBedragen->AddCalcField(S("UB_DETAILS"), TFieldType::ftString, 120);
    FBedragen->AddCalcField(S("UB_REGISTRATIEMOMENT"), TFieldType::ftDate);
    FBedragen->OnCalcFields = [this](TDataSet& d) { BerekenBedrag(d); };
    FBedragen->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"UB_BEDRAG", "Bedrag"},
                            {"UB_TYPEBESCHRIJVING", "Type"},
                            {"UB_REGISTRATIEMOMENT", "Registratiemoment"},
                            {"UB_DETAILS", "Details"}});
        // Hidden from the grid only: BerekenBedrag still reads UB_TYPE, UB_CURRICULUM_FK and
        // UB_SOURCE_FK by name.
        d.HideFields({"UB_ID", "UB_TYPE", "UB_CURRICULUM_FK", "UB_SOURCE_FK", "UB_FLAGS", "UB_VERANDERDDOOR",
                      "UB_VERANDERDOP", "UB_SELECTED"});
        d.FieldByName(S("UB_BEDRAG"))->SetDisplayFormat(S("#,##0.00"));
        d.FieldByName(S("UB_TYPEBESCHRIJVING"))->SetDisplayWidth(26);
        d.FieldByName(S("UB_DETAILS"))->SetDisplayWidth(60);
    };
    // The unique_ptr hands ownership to FData; the member is a plain pointer that the lookup below
    // borrows.
    FBetaalwijzen = FData.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cBetaalwijzen)));
    FBetaalwijzen->SetName(S("CDSBetaalwijzen"));
    FRedenen = FData.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cRedenen)));
    FRedenen->SetName(S("CDSRedenen"));
    FFinanciering = FData.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cFinanciering)));
    FFinanciering->SetName(S("CDSFinanciering"));
    FFinanciering->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"P_CODE", "Code"}, {"P_OMSCHRIJVING", "Omschrijving"}});
    };
    FOrganisatievormen = FData.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cOrganisatievormen)));
    FOrganisatievormen->SetName(S("CDSOrganisatievormen"));

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    FCursist = Named<QLabel>(S("LCursist"), this);
    form->addRow(S("Cursist:"), FCursist);
    FOpleiding = Named<QLabel>(S("LOpleiding"), this);
    form->addRow(S("Opleiding:"), FOpleiding);
    FIngeschreven = Named<QLabel>(S("LIngeschreven"), this);
    form->addRow(S("Ingeschreven op:"), FIngeschreven);
    FBetaald = Named<QLabel>(S("LBetaald"), this);
    form->addRow(S("Betaald"), FBetaald);
    FDatum = Named<QLineEdit>(S("EDDatum"), this);
    // editingFinished rather than textChanged, because DatumGewijzigd replaces unreadable text by
    // today and would otherwise overwrite a date that is still being typed.
    connect(FDatum, &QLineEdit::editingFinished, this, Guarded([this] { DatumGewijzigd(); }));
    auto* datumLabel = Buddylabel::Label(S("&Uitschrijven op:"), FDatum, this);
    form->addRow(datumLabel, FDatum);
    FWissen = Named<QCheckBox>(S("CBWissen"), S("Alle inschrijf/cursus gegevens &wissen"), this);
    FWissen->setEnabled(false);
    // clicked fires for the user only, not for setChecked, so code that unticks the box has to
    // call WisBoxGewijzigd itself.
    connect(FWissen, &QCheckBox::clicked, this, Guarded([this] { WisBoxGewijzigd(); }));
    form->addRow(QString(), FWissen);
    FTeruggave = Named<QLineEdit>(S("EDTeruggave"), this);
    // textChanged also fires when code sets a different text, so a reset of the refund updates the
    // payment method and the button too.
    connect(FTeruggave, &QLineEdit::textChanged, this, Guarded([this] {
                ZetBetaalwijze();
                ZetUitschrijven();
            }));
    auto* teruggaveLabel = Buddylabel::Label(S("T&eruggave"), FTeruggave, this);
    form->addRow(teruggaveLabel, FTeruggave);
    FBetaalwijze = Keuze(this, "LUBetaalwijze", FBetaalwijzen);
    FBetaalwijze->setEnabled(false);
    FBetaalwijze->OnChange = [this] { ZetUitschrijven(); };
    auto* betaalLabel = Buddylabel::Label(S("Betaal&wijze"), FBetaalwijze->Editor(), this);
    form->addRow(betaalLabel, FBetaalwijze);
    FReden = Keuze(this, "LUReden", FRedenen);
    auto* redenLabel = Buddylabel::Label(S("M@trix uitstap&reden"), FReden->Editor(), this);
    form->addRow(redenLabel, FReden);
    layout->addLayout(form);
    layout->addWidget(new QLabel(S("Voor curricula die eindigen voor het registratiemoment, wordt 'Niet financierbaar' "
                                   "ingevuld.\r\nVoor de andere curricula kan u hier de financierbaarheid opgeven:"),
                                 this));
    auto* financiering = new QFormLayout;
    FFinancierbaarheid = Named<TQumoCustomLookupEdit>(S("LUFinancierbaarheid"), this);
    FFinancierbaarheid->SetLookupDataSet(FFinanciering, S("P_ID"), S("P_OMSCHRIJVING"));
    auto* financieringLabel = Buddylabel::Label(S("&Financierbaarheid"), FFinancierbaarheid->Editor(), this);
    financiering->addRow(financieringLabel, FFinancierbaarheid);
    layout->addLayout(financiering);
    auto* detail = new QLabel(S("&Detail te betalen bedragen:"), this);
    layout->addWidget(detail);
    FGrid = Named<TQumoDBgrid>(S("GRBedragen"), this);
    FGrid->SetReadOnly(true);
    FGrid->SetDataSource(FData.CreateDataSource(FBedragen));
    detail->setBuddy(FGrid);
    layout->addWidget(FGrid, 1);
    FUitschrijven = AddOkButton(S("Uitschrijven"), S("BUitschrijven"), [this] { UitschrijvenClick(); });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
    resize(760, 640);
    // With no date entered yet, this leaves the button disabled.
    ZetUitschrijven();
}

// Keeps a borrowed pointer, so the session must outlive the use of this dialog. FetchParams has to
// run before SetOID, which can only fill parameters that exist by then.
void TOSPVroegtijdigUitschrijvenForm::SetDatamodule(TDMQumo& session)
{
    FSession = &session;
    FData.SetConnection(session.GetConnection());
    for (TQumoClientDataSet* dataSet : FData.ClientDataSets())
        dataSet->FetchParams();
}

// Closes the lists so that none keeps rows of an earlier moment. Datasets without an OI_ID
// parameter are skipped; FCurricula gets its IU_ID later, in Openen. FOID itself is used again for
// the curriculum check and the job.
void TOSPVroegtijdigUitschrijvenForm::SetOID(int oiID)
{
    FOID = oiID;
    for (TQumoClientDataSet* dataSet : FData.ClientDataSets()) {
        dataSet->Close();
        if (TParam* param = dataSet->Params().FindParam(S("OI_ID")))
            param->SetValue(oiID);
    }
}

// Spontaneous show events come from the window system, for example on restoring a minimised
// window; loading again then would put the reason and funding choices back to their defaults.
void TOSPVroegtijdigUitschrijvenForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        RunUserAction([this] { Openen(); });
    TQumoDlg::showEvent(event);
}

// Loads everything for the moment, in a fixed order: the info record first, since the curricula
// need its IU_ID, then the curricula and materials, then the amounts, whose calculated fields look
// into both.
void TOSPVroegtijdigUitschrijvenForm::Openen()
{
    // Zero means SetOID was not called, or was called without a moment.
    if (FInfo->ParamByName(S("OI_ID"))->AsInteger() == 0)
        Qumoutils::RaiseClientError(S("Interne fout: deze dialoog heeft een inschrijving ID nodig."));
    FInfo->Close();
    FInfo->Open();
    if (FInfo->IsEmpty())
        Qumoutils::RaiseClientError(Format(S("Fout: inschrijfmoment %d bestaat niet!"), {FOID}));
    FCursist->setText(FInfo->FieldByName(S("LL_OMSCHRIJVING"))->AsString());
    FOpleiding->setText(FInfo->FieldByName(S("OO_OPLEIDING"))->AsString());
    FIngeschreven->setText(FInfo->FieldByName(S("OI_INSCHRIJVINGOP"))->DisplayText());
    FBetaald->setText(FormatCurr(S("#,##0.00"), FInfo->FieldByName(S("OI_BETAALD"))->AsCurrency()));
    FCurricula->Close();
    FCurricula->ParamByName(S("IU_ID"))->SetValue(FInfo->FieldByName(S("IU_ID"))->Value());
    FCurricula->Open();
    FMaterialen->Close();
    FMaterialen->Open();
    // Must stay after the two opens above: BerekenBedrag leaves the details empty while the list
    // it needs is closed.
    FBedragen->Close();
    FBedragen->Open();
    FGrid->SetColumnOrder({S("UB_BEDRAG"), S("UB_TYPEBESCHRIJVING"), S("UB_REGISTRATIEMOMENT"), S("UB_DETAILS")});
    for (TQumoParamClientDataset* lijst : {FBetaalwijzen, FRedenen, FFinanciering, FOrganisatievormen}) {
        lijst->Close();
        lijst->Open();
    }
    ZetWisBox();
    // Set before ZetReden, which enables the reason only when this flag is true.
    FNT2 = Admtypes::MatrixOpleiding(FInfo->FieldByName(S("OO_CODE"))->AsString());
    ZetReden();
    // The default is chosen only where the user can change it.
    if (FReden->isEnabled())
        FReden->SetLookupID(FRedenen->IDFromCode(S(cStandaardReden)));
    FFinancierbaarheid->SetLookupID(FFinanciering->IDFromCode(S(cStandaardFinanciering)));
    ZetBetaalwijze();
    ZetUitschrijven();
}

void TOSPVroegtijdigUitschrijvenForm::BerekenInfo(TDataSet& d)
{
    // The qualification is essential: inside this method the bare name finds the member itself and
    // would recurse without end.
    Ospbedragen::BerekenInfo(d);
}

// Fills the calculated columns of one amount. Type 0 is described from its curriculum, found
// through UB_CURRICULUM_FK, and any other type from the material that UB_SOURCE_FK points to. The
// registration date is set only for type 0, and only when the curriculum has one.
void TOSPVroegtijdigUitschrijvenForm::BerekenBedrag(TDataSet& d)
{
    const int type = d.FieldByName(S("UB_TYPE"))->AsInteger();
    d.FieldByName(S("UB_TYPEBESCHRIJVING"))->SetAsString(TypeBeschrijving(type));
    QString details;
    if (type == 0) {
        // Locate moves the cursor of FCurricula, and the lines below read the record it lands on.
        // Code that walks this list must not count on its position surviving a recalculation of
        // the amounts.
        if (FCurricula->Active() && FCurricula->Locate(S("CU_ID"), d.FieldByName(S("UB_CURRICULUM_FK"))->AsInteger())) {
            details = CurriculumDetails(*FCurricula);
            const TField* moment = FCurricula->FieldByName(S("KH_REGISTRATIEMOMENT"));
            if (!moment->IsNull())
                d.FieldByName(S("UB_REGISTRATIEMOMENT"))->SetAsDate(moment->AsDate());
        }
    } else if (FMaterialen->Active()) {
        details = FMaterialen->Lookup(S("ED_ID"), d.FieldByName(S("UB_SOURCE_FK"))->AsInteger(), S("ED_OMSCHRIJVING"))
                      .toString();
    }
    d.FieldByName(S("UB_DETAILS"))->SetAsString(details.left(120));
}

QDate TOSPVroegtijdigUitschrijvenForm::Datum() const
{
    return LeesDatum(FDatum->text());
}

// setText does not emit editingFinished, so the handler is called directly to get the same effect
// as typing and leaving the field.
void TOSPVroegtijdigUitschrijvenForm::SetDatum(const QDate& datum)
{
    FDatum->setText(KorteDatum(datum));
    DatumGewijzigd();
}

// Empty or unreadable text counts as zero, so callers cannot tell it from an entered 0.
Currency TOSPVroegtijdigUitschrijvenForm::Teruggave() const
{
    return StrToCurrDef(FTeruggave->text().trimmed(), Currency());
}

// Text that is no date becomes today's date, while an empty field stays empty. In that case the
// wipe box keeps its state, but the button is disabled.
void TOSPVroegtijdigUitschrijvenForm::DatumGewijzigd()
{
    if (!FDatum->text().trimmed().isEmpty() && !Datum().isValid())
        FDatum->setText(KorteDatum(QDate::currentDate()));
    if (Datum().isValid())
        ZetWisBox();
    ZetUitschrijven();
}

// Wiping is offered only when the chosen date equals the enrolment date. The validity test matters
// because two null dates compare equal, which would enable the box with no date at all.
void TOSPVroegtijdigUitschrijvenForm::ZetWisBox()
{
    const QDate datum = Datum();
    const QDate ingeschreven = FInfo->Active() ? FInfo->FieldByName(S("OI_INSCHRIJVINGOP"))->AsDate() : QDate();
    const bool aan = datum.isValid() && datum == ingeschreven;
    const bool was = FWissen->isEnabled();
    FWissen->setEnabled(aan);
    // Only the step from enabled to disabled resets anything. Enrolled on 3 September: going from
    // the 3rd to the 4th unticks the box and puts the refund back to 0.00, ticked or not; going on
    // to the 5th leaves a newly typed refund alone.
    if (was && !aan) {
        FWissen->setChecked(false);
        WisBoxGewijzigd();
    }
}

// Every change of the box starts the refund again at 0.00, and a ticked box locks it there, so
// wiping goes with no refund. The Zet calls are needed even though setText can trigger two of
// them: textChanged stays silent when the text was already 0.00.
void TOSPVroegtijdigUitschrijvenForm::WisBoxGewijzigd()
{
    FTeruggave->setText(CurrToStrF(Currency(), ffFixed, 2));
    FTeruggave->setEnabled(!(FWissen->isEnabled() && FWissen->isChecked()));
    ZetReden();
    ZetBetaalwijze();
    ZetUitschrijven();
}

void TOSPVroegtijdigUitschrijvenForm::ZetReden()
{
    FReden->setEnabled(FNT2 && !FWissen->isChecked());
}

// A payment method goes with a positive refund only: 12.50 enables the choice, while 0, an empty
// field or unreadable text disables it and drops an earlier selection, so no stale method stays
// behind.
void TOSPVroegtijdigUitschrijvenForm::ZetBetaalwijze()
{
    Currency bedrag;
    const bool aan = TryStrToCurr(FTeruggave->text().trimmed(), bedrag) && bedrag > Currency();
    FBetaalwijze->setEnabled(aan);
    if (!aan)
        FBetaalwijze->SetLookupID(-1);
}

// Needs a valid date, plus either no refund or a chosen payment method. With a valid date, a
// refund of 0 is enough; 25.00 keeps the button disabled until a method with a positive ID is
// picked.
void TOSPVroegtijdigUitschrijvenForm::ZetUitschrijven()
{
    // The button is made last in the constructor, so a handler that runs earlier finds it null.
    if (FUitschrijven == nullptr)
        return;
    FUitschrijven->setEnabled(Datum().isValid() && (Teruggave() == Currency() || FBetaalwijze->GetLookupID() > 0));
}

// Raises a client error on the first curriculum that conflicts with the chosen funding code, which
// ends the click before the job runs. Codes other than the three tested below pass, as does an
// empty list. The loop leaves the cursor at the end of FCurricula.
void TOSPVroegtijdigUitschrijvenForm::ControleerFinanciering()
{
    // Every curriculum of the moment is checked, not only the one the list
    // happens to stand on.
    const QString code = FFinanciering->CodeFromID(FFinancierbaarheid->GetLookupID()).trimmed();
    if (!FCurricula->Active())
        return;
    for (FCurricula->First(); !FCurricula->Eof(); FCurricula->Next()) {
        // The list is loaded by IU_ID, not by moment, so curricula belonging to another moment are
        // passed over here.
        if (FCurricula->FieldByName(S("CU_OSPINSCHRIJVING_FK"))->AsInteger() != FOID)
            continue;
        const QString vorm = FCurricula->FieldByName(S("KHORGANISATIEVORM"))->AsString().trimmed();
        if (code == S("12")) {
            const TField* registratie = FCurricula->FieldByName(S("KH_REGISTRATIEMOMENT"));
            const TField* van = FCurricula->FieldByName(S("CU_VAN"));
            // Strictly later: with registration on 1 October, a start on 1 October passes and one
            // on 2 October is refused. If either date is missing, there is nothing to compare and
            // the curriculum passes.
            if (!registratie->IsNull() && !van->IsNull() && van->AsDate() > registratie->AsDate())
                Qumoutils::RaiseClientError(S("Financierbaarheid 12 mag niet als de startdatum van het curriculum na "
                                              "het registratiemoment valt."));
        } else if (code == S("13")) {
            if (vorm != S("06"))
                Qumoutils::RaiseClientError(S("Financierbaarheid 13 mag enkel in organisatievorm 6"));
        } else if (code == S("14")) {
            if (vorm != S("05"))
                Qumoutils::RaiseClientError(S("Financierbaarheid 14 mag enkel in organisatievorm 5"));
        }
    }
}

void TOSPVroegtijdigUitschrijvenForm::UitschrijvenClick()
{
    if (FSession == nullptr)
        Qumoutils::RaiseClientError(S("Interne fout: deze dialoog heeft een sessie nodig."));
    // Recomputed from the current field contents, so the decision does not rest on an older state
    // of the button.
    ZetUitschrijven();
    if (!FUitschrijven->isEnabled())
        return;
    ControleerFinanciering();
    Currency teruggave = Teruggave();
    if (teruggave < Currency())
        teruggave = -teruggave;
    const qint64 betaalwijze = FBetaalwijze->GetLookupID();
    if (teruggave > Currency()) {
        const Currency betaald = FInfo->FieldByName(S("OI_BETAALD"))->AsCurrency();
        // Paying back more than was paid is allowed after confirmation: with 100.00 paid, 120.00
        // asks first and 100.00 does not. Any answer but yes returns with the dialog still open
        // and nothing sent.
        if (teruggave > betaald
            && Qumodlg::MessageDlg(Format(S("Het terug te geven bedrag %m is groter dan het betaalde bedrag %m.\r\n"
                                            "Wenst u dit bedrag terug te geven ?"),
                                          {teruggave, betaald}),
                                   mtConfirmation, {mbYes, mbCancel})
                   != mrYes)
            return;
        if (betaalwijze <= 0)
            Qumoutils::RaiseClientError(S("Geen betaalwijze geselecteerd."));
    }
    const qint64 reden = FReden->GetLookupID();
    const qint64 financiering = FFinancierbaarheid->GetLookupID();
    // The job data is positional, so the order must match what the job reads: moment, date at
    // midnight, wipe flag, refund, payment method, reason, funding. A choice that is absent or
    // does not apply goes as -1; a refund of 0, for instance, sends -1 as payment method.
    const QString resultaat = Serverjobs::ExecuteJob(
        *FSession->GetConnection(), cJobVervroegdUitschrijven, -1,
        Serverjobs::CreateJobData({FOID, QDateTime(Datum(), QTime(0, 0)), FWissen->isChecked() ? 1 : 0,
                                   QVariant::fromValue(teruggave),
                                   teruggave == Currency() ? -1 : int(betaalwijze),
                                   FNT2 && reden > 0 ? int(reden) : -1,
                                   financiering > 0 ? int(financiering) : -1}));
    // The first letter of the reply, in either case, is its kind and the rest is the text to show.
    // An error raises, so accept is not reached and the user can correct the input; a warning is
    // shown and the dialog then closes as accepted, like any other reply.
    if (resultaat.startsWith(QLatin1Char('E'), Qt::CaseInsensitive))
        Qumoutils::RaiseServerError(resultaat.mid(1));
    if (resultaat.startsWith(QLatin1Char('W'), Qt::CaseInsensitive))
        Qumodlg::MessageDlg(resultaat.mid(1), mtWarning, {mbOK});
    accept();
}
