/*
 * Runs a payment order from dialog to bank file, for a school or for a governing body. Both entry
 * routines show their dialog, copy the answers into the caller's payment data, and end in
 * SchrijfSepa for the European type or SchrijfCoda for the other. The staff accounts are checked
 * on the way, after the dialog for a school and before it for a governing body. The ordering party
 * and staff addresses are read over the screen's connection.
 */
#include "Onkostbetaalopdracht.h"

#include "Dlgcodaextragegevens.h"
#include "Dlgcodaimextragegevens.h"
#include "Dmqumoadmin.h"
#include "Iscolor.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Veldtekst.h"
#include "formats/Bankwaarden.h"
#include "formats/Coda128.h"
#include "formats/Sepaoverschrijving.h"
#include "rtl/Literal.h"
#include "widgets/Dmqumo.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumoform.h"
#include "widgets/Qumostatus.h"

#include <QDateTime>
#include <QFileInfo>

namespace Onkostbetaalopdracht {

namespace {

using Onkostbetaling::TOpdrachtgever;
using Veldtekst::Veld;

constexpr auto cInstellingProvider = "DSPISFiche";
constexpr auto cIMProvider = "DSPSelectIM";
constexpr auto cAdresProvider = "DSPPersoneelOfficieelAdres";

// Null when the application's data module is of another type.
TQumoAdminDataModule* AdminModule()
{
    return dynamic_cast<TQumoAdminDataModule*>(DMQumo());
}

} // namespace

// Shows all messages of the check before returning, so the user sees every reported problem in one
// go.
bool CheckBankrekening(TDataSet& rows, bool metBic)
{
    const Onkostbetaling::TRekeningControle controle = Onkostbetaling::ControleerRekeningen(rows, metBic);
    for (const QString& melding : Onkostbetaling::Meldingen(controle))
        Qumodlg::ShowMessage(melding);
    return controle.Ok();
}

// The provider filters on IS_ID. The dataset is local, so it is gone once the ordering party has
// been returned.
TOpdrachtgever LeesOpdrachtgeverSchool(std::shared_ptr<TCustomQumoConnection> connection, int isID)
{
    TQumoClientDataSet instelling(S(cInstellingProvider), std::move(connection));
    instelling.ParamByName(S("IS_ID"))->SetValue(isID);
    instelling.Open();
    return Onkostbetaling::OpdrachtgeverVanInstelling(instelling);
}

TOpdrachtgever LeesOpdrachtgeverIM(std::shared_ptr<TCustomQumoConnection> connection, int imID)
{
    TQumoClientDataSet im(S(cIMProvider), std::move(connection));
    // No parameter is set here: the rows are opened and the right one is located by its key. An
    // unknown imID raises an error, so no file is written with an empty ordering party.
    im.Open();
    if (!im.Locate(S("IM_ID"), imID))
        Qumoutils::RaiseClientError(S("De inrichtende macht werd niet gevonden."));
    return Onkostbetaling::OpdrachtgeverVanIM(im);
}

// Returns a reader that can be called once per staff member. The dataset is shared by the copies
// of the reader and lives as long as the last of them, well after this function has returned.
Onkostbetaling::TAdresLezer AdresLezer(std::shared_ptr<TCustomQumoConnection> connection)
{
    auto adressen = std::make_shared<TQumoClientDataSet>(S(cAdresProvider), std::move(connection));
    return [adressen](qint64 psID) {
        TQumoClientDataSet& d = *adressen;
        // The dataset is reused between calls, so it is closed first; opening it again then
        // fetches the rows for the new PS_ID.
        d.Close();
        d.ParamByName(S("PS_ID"))->SetValue(psID);
        d.Open();
        Onkostbetaling::TPersoneelAdres a;
        // A staff member without an address row gets an address with its fields left at their
        // defaults.
        if (d.IsEmpty())
            return a;
        a.Straat = Veld(d, "PA_STRAAT");
        a.Nummer = Veld(d, "PA_STRAATNR");
        a.Bus = Veld(d, "PA_STRAATBUS");
        a.Postnummer = Veld(d, "GM_POSTNUMMER");
        a.Deelgemeente = Veld(d, "GM_DEELGEMEENTE");
        a.Land = Veld(d, "LN_ISOCODE");
        return a;
    };
}

bool SchrijfSepa(TDataSet& rows, TCodaGegevens& gegevens, const QString& debiteurIban,
                 const std::function<TOpdrachtgever()>& opdrachtgever, const Onkostbetaling::TAdresLezer& adres)
{
    // The account check and the count come before the file name is touched, so with nothing to pay
    // the payment data stay as they were.
    Onkostbetaling::ControleerSepa(rows, gegevens.BIC);
    if (Onkostbetaling::AantalTeBetalen(rows) == 0) {
        Qumodlg::ShowMessage(Onkostbetaling::GeenBedragMelding());
        return false;
    }
    // The final name is made first, because the existence test must look at the file that will
    // really be written. It stays in the payment data even when the user refuses to overwrite.
    gegevens.bestandsnaam = Onkostbetaling::SepaBestandsnaam(gegevens.bestandsnaam);
    if (QFileInfo::exists(gegevens.bestandsnaam)
        && Qumodlg::MessageDlg(S("Het bestand bestaat reeds. Overschrijven ?"), mtWarning, mbYesNo) != mrYes)
        return false;
    Onkostbetaling::TSepaGegevens g;
    // The ordering party comes as a function so that it is read only here, after the user's last
    // answer; a refusal costs no query.
    g.Opdrachtgever = opdrachtgever();
    g.DebiteurIban = debiteurIban;
    g.Bic = gegevens.BIC;
    g.Mededeling = gegevens.mededeling;
    g.Bestandsnaam = gegevens.bestandsnaam;
    g.Aanmaak = QDateTime::currentDateTime();
    g.Uitvoering = QDate::currentDate();
    // Created after the question and held until the function returns, so the busy cursor covers
    // both filling and saving.
    Qumostatus::TCursorGuard wacht;
    TSepaOverschrijvingBestand sepa;
    sepa.Inspringing = 2;
    Onkostbetaling::VulSepa(sepa, rows, g, adres);
    sepa.SaveToFile(gegevens.bestandsnaam);
    if (sepa.Vervangen() > 0)
        Qumodlg::ShowMessage(Bankwaarden::VervangenMelding(sepa.Vervangen()));
    return true;
}

// Takes the ordering party as a value, so the caller has already read it, even when there turns
// out to be nothing to pay. Today's date is passed on to the file.
bool SchrijfCoda(TDataSet& rows, const TCodaGegevens& gegevens, const TOpdrachtgever& opdrachtgever)
{
    if (Onkostbetaling::AantalTeBetalen(rows) == 0) {
        Qumodlg::ShowMessage(Onkostbetaling::GeenBedragMelding());
        return false;
    }
    TCodaZending zending;
    Onkostbetaling::VulCoda(zending, rows, opdrachtgever, gegevens, QDate::currentDate());
    zending.SaveToFile(gegevens.bestandsnaam);
    return true;
}

bool BetaalopdrachtPerSchool(TQumoForm& screen, TDataSet& rows, TCodaGegevens& gegevens, int isID)
{
    std::unique_ptr<TQumoForm> form(FormManager().CreateForm(&screen, TCodaExtraGegevensForm::StaticClassName()));
    // The unique_ptr owns the form. If closing it deleted it too, reading the answers below would
    // touch a dead object and the pointer would delete it twice.
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* dialoog = dynamic_cast<TCodaExtraGegevensForm*>(form.get());
    if (!dialoog)
        return false;
    dialoog->setWindowFlags(Qt::Dialog);
    dialoog->InitDialog(AdminModule());
    dialoog->CBType()->setCurrentIndex(1);
    dialoog->SetBestandsnaam(gegevens.bestandsnaam);
    dialoog->SetInstelling(isID);
    if (dialoog->CDSRekeningen() && !dialoog->CDSRekeningen()->Active())
        dialoog->CDSRekeningen()->Open();
    // The account first: choosing it fills the BIC from the bank table,
    // and the last run's BIC is offered again over it.
    dialoog->SetRekening(gegevens.rekeningnr);
    dialoog->SetBIC(gegevens.BIC);
    dialoog->SetMededeling(gegevens.mededeling);
    // The payment data are changed only below this line, so a cancel leaves them intact.
    if (dialoog->ShowModal() != mrOk)
        return false;
    gegevens.CodaType = dialoog->GetEuropees() ? 1 : 0;
    gegevens.rekeningnr = dialoog->Getrekening();
    gegevens.bestandsnaam = dialoog->GetBestandsnaam();
    gegevens.mededeling = dialoog->GetMededeling();
    gegevens.BIC = dialoog->GetBIC();
    // The dialog is destroyed before the check shows its messages; its answers are already in the
    // payment data.
    form.reset();

    // The check has to wait for the dialog, because the type chosen there decides whether the BICs
    // are checked as well.
    const bool europees = gegevens.CodaType == 1;
    if (!CheckBankrekening(rows, europees))
        return false;
    const auto connection = screen.GetConnection();
    if (europees)
        return SchrijfSepa(rows, gegevens, Onkostbetaling::DebiteurIbanPerSchool(gegevens.rekeningnr),
                           [connection, isID] { return LeesOpdrachtgeverSchool(connection, isID); },
                           AdresLezer(connection));
    return SchrijfCoda(rows, gegevens, LeesOpdrachtgeverSchool(connection, isID));
}

bool BetaalopdrachtPerIM(TQumoForm& screen, TDataSet& rows, TCodaGegevens& gegevens, int imID, bool europees)
{
    // The type is already known from the screen, so the accounts are checked first, and a failed
    // check spares the user the dialog.
    if (!CheckBankrekening(rows, europees))
        return false;
    std::unique_ptr<TQumoForm> form(FormManager().CreateForm(&screen, TCodaIMExtraGegevensForm::StaticClassName()));
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* dialoog = dynamic_cast<TCodaIMExtraGegevensForm*>(form.get());
    if (!dialoog)
        return false;
    dialoog->setWindowFlags(Qt::Dialog);
    // The order matters: InitDialog shows the BIC row by the flag, and SetRekening looks up the
    // BIC with the flag and the module. The BIC is therefore not set here but follows from the
    // account.
    dialoog->SetEuropees(europees);
    dialoog->InitDialog(AdminModule());
    dialoog->SetBestandsnaam(gegevens.bestandsnaam);
    dialoog->SetRekening(gegevens.rekeningnr);
    dialoog->SetMededeling(gegevens.mededeling);
    if (dialoog->ShowModal() != mrOk)
        return false;
    gegevens.rekeningnr = dialoog->Getrekening();
    gegevens.bestandsnaam = dialoog->GetBestandsnaam();
    gegevens.mededeling = dialoog->GetMededeling();
    gegevens.BIC = dialoog->GetBIC();
    form.reset();

    const auto connection = screen.GetConnection();
    if (europees)
        return SchrijfSepa(rows, gegevens, Onkostbetaling::DebiteurIbanPerIM(gegevens.rekeningnr),
                           [connection, imID] { return LeesOpdrachtgeverIM(connection, imID); },
                           AdresLezer(connection));
    return SchrijfCoda(rows, gegevens, LeesOpdrachtgeverIM(connection, imID));
}

} // namespace Onkostbetaalopdracht
