/*
 * Lets the user pick an exemption tariff and moves the careers of an enrolment to it.
 * InitDataModule opens the tariffs and applies the date filter set earlier; Kies then passes the
 * selected tariff and the enrolment to CorrectIGVWOInschrijving, unless the correction is skipped.
 * That function works on datasets of its own, edits the careers one by one and sends the changes
 * together at the end. Its result ends up in FHasCorrection, which tells the caller whether to
 * check the maximum invoice again.
 */
#include "Dlgvwoselectvrijstellingig.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Vwocommon.h"
#include "rtl/Currency.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"

#include <QVBoxLayout>

namespace {

constexpr auto cTarievenProvider = "DSPSelectVWOVrijstellingIG";
constexpr auto cLoopbanenProvider = "DSPVWOUpdateVrijstellingIG";
constexpr auto cVWOParamsProvider = "DSPSelectVWOParamsForCDS";
constexpr auto cPlafondType = "VWPO";
constexpr auto cGeenPlafond = "GEEN_PLAFOND";
// A ceiling was applied to the career's fee.
constexpr int cPlafondToegepast = 0x4000;

// Counts days from 30 December 1899, so 1 January 2000 becomes 36526. An invalid date, such as an
// absent end date, gives 0.
int Dagnummer(const QDate& datum) { return datum.isValid() ? int(QDate(1899, 12, 30).daysTo(datum)) : 0; }

QDateTime Peil(const QDate& datum) { return QDateTime(datum, QTime(0, 0)); }

// The day numbers the date filter of the tariffs compares.
void AddDagnummers(TQumoClientDataSet& tarieven)
{
    // The calculated names differ from their source fields only by the missing underscore after
    // VTA. Both callers add them before opening the dataset.
    tarieven.AddCalcField(S("VTAAANVANGSDATUM"), TFieldType::ftInteger);
    tarieven.AddCalcField(S("VTAEINDDATUM"), TFieldType::ftInteger);
    tarieven.OnCalcFields = [](TDataSet& d) {
        d.FieldByName(S("VTAAANVANGSDATUM"))->SetAsInteger(Dagnummer(d.FieldByName(S("VTA_AANVANGSDATUM"))->AsDate()));
        d.FieldByName(S("VTAEINDDATUM"))->SetAsInteger(Dagnummer(d.FieldByName(S("VTA_EINDDATUM"))->AsDate()));
    };
}

} // namespace

namespace Dlgvwoselectvrijstellingig {

bool CorrectIGVWOInschrijving(int tariefID, int vwiID, TDMQumo& session, int loopbaanID)
{
    TQumoClientDataSet loopbanen(S(cLoopbanenProvider), session.GetConnection());
    // Posted rows wait in the dataset until ApplyUpdates, so an error raised halfway through the
    // loop leaves the careers already handled unsent.
    loopbanen.SetAutoCommit(false);
    loopbanen.FetchParams();
    loopbanen.ParamByName(S("VWI_ID"))->SetValue(vwiID);
    loopbanen.Open();
    if (loopbanen.IsEmpty()) {
        Qumodlg::MessageDlg(S("Er werden geen loopbanen gevonden voor dit inschrijfmoment"), mtInformation, {mbOK});
        return false;
    }

    TQumoClientDataSet tarieven(S(cTarievenProvider), session.GetConnection());
    AddDagnummers(tarieven);
    tarieven.Open();

    TQumoClientDataSet plafonds(S(cVWOParamsProvider), session.GetConnection());
    plafonds.FetchParams();
    plafonds.ParamByName(S("P_TYPE"))->SetValue(S(cPlafondType));
    plafonds.Open();
    // Looked up before the loop because each changed career gets this id; a missing type therefore
    // stops the work before any edit.
    if (plafonds.IsEmpty() || !plafonds.Locate(S("P_CODE"), S(cGeenPlafond)))
        Qumoutils::RaiseClientError(S("Kon het plafondtype 'Geen PLafond' niet bepalen"));
    const int geenPlafond = plafonds.FieldByName(S("P_ID"))->AsInteger();

    bool result = false;
    bool uitgeschrevenGemeld = false;
    bool vierdeGemeld = false;
    for (loopbanen.First(); !loopbanen.Eof(); loopbanen.Next()) {
        if (loopbaanID != -1 && loopbanen.FieldByName(S("VL_ID"))->AsInteger() != loopbaanID)
            continue;
        const QDate start = loopbanen.FieldByName(S("IMV_VAN"))->AsDate();
        // Both tariffs are taken as valid on the course start, so the old and new amounts compared
        // below belong to the same day.
        const TTarief nieuw = Vwocommon::GetGeldigVWOTarief(tarieven, tariefID, Peil(start));
        const TTarief huidig =
            Vwocommon::GetGeldigVWOTarief(tarieven, loopbanen.FieldByName(S("VL_VWOTARIEF_FK"))->AsInteger(), Peil(start));
        // Stopped careers are skipped, with one message however many there are. This test and the
        // next come before the check on nieuw.Found, so a tariff missing for a skipped career does
        // not block the others.
        if (!loopbanen.FieldByName(S("VL_STOPZETTINGSDATUM"))->IsNull()) {
            if (!uitgeschrevenGemeld)
                Qumodlg::MessageDlg(S("De inschrijving heeft een uitgeschreven loopbaan,\r\n"
                                      "deze zal niet automatisch aangepast worden"),
                                    mtWarning, {mbOK});
            uitgeschrevenGemeld = true;
            continue;
        }
        if (Vwocommon::Is4deInschrijvingVWOTarief(huidig)) {
            if (!vierdeGemeld)
                Qumodlg::MessageDlg(S("De inschrijving heeft een loopbaan met tarief 4de inschrijving,\r\n"
                                      "deze zal niet automatisch aangepast worden"),
                                    mtWarning, {mbOK});
            vierdeGemeld = true;
            continue;
        }
        if (!nieuw.Found)
            Qumoutils::RaiseClientError(S("Tarief kan niet aangepast worden op inschrijvingsniveau\r\n"
                                          "Tarief met code ")
                                        + nieuw.OorspronkelijkeCode + S(" niet gevonden op startdatum cursus ")
                                        + start.toString(S("dd/MM/yyyy")) + S("."));
        loopbanen.Edit();
        // Stores the id of the version that was found, which can differ from tariefID.
        loopbanen.FieldByName(S("VL_VWOTARIEF_FK"))->SetAsInteger(nieuw.ID);
        const int lestijden = loopbanen.FieldByName(S("VMV_LESTIJDENINSCHRIJVINGSGELD"))->AsInteger();
        // The fee is lesson hours times the student amount: 40 hours at 1.50 give 60.00.
        loopbanen.FieldByName(S("VL_INSCHRIJVINGSGELD"))->SetAsCurrency(Currency::FromDouble(lestijden * nieuw.BedragCursist));
        // The change stamps (user and time) are the server's.
        loopbanen.FieldByName(S("VL_PLAFONDOVERSCHREDEN_FK"))->SetAsInteger(geenPlafond);
        const int flags = loopbanen.FieldByName(S("VL_FLAGS"))->AsInteger();
        // Compares the amounts per lesson hour, not the fees. Going from 0.60 to 1.50 sets the
        // result; going down sets it only if the ceiling flag was on. One such career is enough,
        // as the result is not reset.
        if (nieuw.BedragCursist > huidig.BedragCursist || (flags & cPlafondToegepast) != 0)
            result = true;
        // Clears the ceiling bit and keeps the rest: 0x4001 becomes 0x0001. The test above needs
        // the old value, so flags is read before this.
        loopbanen.FieldByName(S("VL_FLAGS"))->SetAsInteger(flags & ~cPlafondToegepast);
        loopbanen.Post();
    }
    loopbanen.ApplyUpdates(0);
    return result;
}

} // namespace Dlgvwoselectvrijstellingig

TVWOSelectVrijstellingIGForm::TVWOSelectVrijstellingIGForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("VWOSelectVrijstellingIGForm"));
    setWindowTitle(S("Selecteer reden vrijstelling inschrijvingsgeld"));
    FTarieven = FData.CreateClientDataSet(S(cTarievenProvider), S("CDSTarieven"));
    FTarieven->SetIDField(S("VTA_ID"));
    AddDagnummers(*FTarieven);
    // Tied to opening because InitDataModule closes and reopens the dataset, and the labels and
    // hidden fields have to be set again after that.
    FTarieven->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"VTA_CODE", "Code"},
                            {"VTA_NAAM", "Naam"},
                            {"VTA_BEDRAGVOORCURSISTEN", "Bedrag cursist"},
                            {"VTA_BEDRAGUITFONDS", "Bedrag fonds"},
                            {"VTA_AANVANGSDATUM", "Aanvangsdatum"},
                            {"VTA_EINDDATUM", "Einddatum"}});
        d.HideFields({"VTA_ID", "VTAAANVANGSDATUM", "VTAEINDDATUM"});
    };
    FDSTarieven = FData.CreateDataSource(FTarieven);

    auto* layout = new QVBoxLayout(this);
    FGrid = Named<TQumoDBgrid>(S("GRTarieven"), this);
    FGrid->SetReadOnly(true);
    FGrid->SetDataSource(FDSTarieven);
    FGrid->OnDblClick = Guarded([this] { Kies(); });
    layout->addWidget(FGrid, 1);
    AddOkButton(S("&OK"), S("BOK"), [this] { Kies(); });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
}

void TVWOSelectVrijstellingIGForm::SetFilterDatum(const QDate& datum)
{
    // Only records the date; the filter and the caption follow in InitDataModule, so a later call
    // has no effect until that runs again.
    FFilterDatum = datum;
    FFilter = true;
}

void TVWOSelectVrijstellingIGForm::InitDataModule(TDMQumo& session)
{
    FSession = &session;
    FData.SetConnection(session.GetConnection());
    FTarieven->Close();
    FTarieven->Open();
    if (FFilter) {
        Vwocommon::FilterTarief(*FTarieven, Peil(FFilterDatum));
        setWindowTitle(S("Selecteer reden vrijstelling inschrijvingsgeld (tarieven geldig op datum %1)")
                           .arg(FFilterDatum.toString(S("dd/MM/yyyy"))));
    }
}

void TVWOSelectVrijstellingIGForm::SetSelectedID(int id)
{
    // Has no effect before InitDataModule has opened the tariffs.
    if (FTarieven->Active())
        FTarieven->Locate(S("VTA_ID"), id);
}

int TVWOSelectVrijstellingIGForm::GetSelectedID() const
{
    if (!FTarieven->Active() || FTarieven->IsEmpty())
        return -1;
    return FTarieven->FieldByName(S("VTA_ID"))->AsInteger();
}

void TVWOSelectVrijstellingIGForm::Kies()
{
    if (!FSkipCorrection) {
        if (FSession == nullptr)
            Qumoutils::RaiseClientError(S("Het scherm is niet met een sessie verbonden"));
        // Runs before accept, so an exception from the correction leaves the dialog open with
        // FHasCorrection unchanged.
        FHasCorrection = Dlgvwoselectvrijstellingig::CorrectIGVWOInschrijving(GetSelectedID(), FVWIID, *FSession);
    }
    accept();
}
