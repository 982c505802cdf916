#pragma once
// "&Betaalopdracht" of the allowance screens: the extra-data dialog, the
// check of the staff accounts and the bank file, per school (the shared
// dialog of the institution's accounts) and per governing body (the typed
// account of this module's dialog). A screen calls one of the two with its
// result rows and its payment data; the routines ask, check, write and show
// what the user reads. Nothing is written when a dialog is cancelled or a
// check fails, and the payment data keep their old values on a cancel.

#include "Codagegevens.h"
#include "Onkostbetaling.h"

#include <functional>
#include <memory>

class TCustomQumoConnection;
class TDataSet;
class TQumoForm;

namespace Onkostbetaalopdracht {

// The check of the staff accounts with its messages; false when it fails.
bool CheckBankrekening(TDataSet& rows, bool metBic);

// The ordering party of a school (its institution, "DSPISFiche") or of a
// governing body (its row of "DSPSelectIM").
Onkostbetaling::TOpdrachtgever LeesOpdrachtgeverSchool(std::shared_ptr<TCustomQumoConnection> connection,
                                                       int isID);
Onkostbetaling::TOpdrachtgever LeesOpdrachtgeverIM(std::shared_ptr<TCustomQumoConnection> connection, int imID);
// Reads a staff member's official address ("DSPPersoneelOfficieelAdres").
Onkostbetaling::TAdresLezer AdresLezer(std::shared_ptr<TCustomQumoConnection> connection);

// The SEPA file: the BIC and every staff account checked, the file name
// made (the kept name becomes it) and an existing file only overwritten
// when the user says so; the ordering party is read just before writing.
// True when a file was written.
bool SchrijfSepa(TDataSet& rows, TCodaGegevens& gegevens, const QString& debiteurIban,
                 const std::function<Onkostbetaling::TOpdrachtgever()>& opdrachtgever,
                 const Onkostbetaling::TAdresLezer& adres);
// The 128-character file under the chosen name as it is. True when written.
bool SchrijfCoda(TDataSet& rows, const TCodaGegevens& gegevens, const Onkostbetaling::TOpdrachtgever& opdrachtgever);

// The whole action on the screen per school: the dialog of the school's
// accounts (opened on "Europees"), the check, the file of the chosen type.
bool BetaalopdrachtPerSchool(TQumoForm& screen, TDataSet& rows, TCodaGegevens& gegevens, int isID);
// The same on the screen per governing body, the type chosen on the screen.
bool BetaalopdrachtPerIM(TQumoForm& screen, TDataSet& rows, TCodaGegevens& gegevens, int imID, bool europees);

} // namespace Onkostbetaalopdracht
