#pragma once
// The bank files of the expense allowances: what goes into the SEPA
// credit-transfer file and into the Belgian 128-character payment-order file,
// from the allowance rows of a server job (one per staff member: names in
// J_LONGTEXT1 and J_LONGTEXT2, the amount in J_CURRENCY1, the account in
// PS_BANKREKENING and PS_BANKREKENINGBIC) and the ordering party of the
// screen (a school or a governing body). Only rows with an amount above
// zero are paid, in both files. No widgets: the screens ask, these routines
// check and build, and raise with the text the user reads.

#include "Codagegevens.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>

class TCodaZending;
class TDataSet;
class TSepaOverschrijvingBestand;

namespace Onkostbetaling {

// The ordering party of a file: what the SEPA file writes (name, street
// line, municipality, country, postcode, institution number) and the
// fields of the begin record of the 128-character file, taken as stored.
struct TOpdrachtgever
{
    QString Naam;
    QString Straat;
    QString Gemeente;
    QString Land;
    QString Postcode;
    QString Instellingsnummer;

    QString CodaNaam;
    QString CodaAdres;
    QString CodaLokaliteit;
    QString CodaPostcode;
};

// From the institution's row of "DSPISFiche" (the screen per school).
TOpdrachtgever OpdrachtgeverVanInstelling(const TDataSet& instelling);
// From the governing body's row of "DSPSelectIM" (the screen per governing
// body).
TOpdrachtgever OpdrachtgeverVanIM(const TDataSet& im);

// The staff members a file cannot pay: a CR LF and "name first name" per
// row without an account, and (with the BIC check) without a BIC.
struct TRekeningControle
{
    QString ZonderRekening;
    QString ZonderBic;

    bool Ok() const { return ZonderRekening.isEmpty() && ZonderBic.isEmpty(); }
};

// Walks all rows (the controls frozen, the current row kept); raises
// "Fout bij controle bankrekeningnrs. Veld niet gevonden" when the rows lack
// the account field (or the BIC field with the BIC check).
TRekeningControle ControleerRekeningen(TDataSet& rows, bool metBic);
// The messages of a failed check, in the order the user reads them.
QStringList Meldingen(const TRekeningControle& controle);

// The amount a row pays.
bool TeBetalen(const TDataSet& rows);
int AantalTeBetalen(TDataSet& rows);
// Read when no row has an amount above zero: no file is written.
QString GeenBedragMelding();

// The debtor IBAN: on the screen per school the compact form of the chosen
// account cut to 16 characters, on the screen per governing body the
// typed account trimmed; both raise when it is no valid IBAN.
QString DebiteurIbanPerSchool(const QString& rekening);
QString DebiteurIbanPerIM(const QString& rekening);
// The BIC and every row's account; raises the first error, before any file.
void ControleerSepa(TDataSet& rows, const QString& bic);

// The SEPA file's name: everything from the first "." of the file part on
// becomes ".XML", or ".XML" is appended when the file part has none.
QString SepaBestandsnaam(const QString& naam);

// A staff member's official address ("DSPPersoneelOfficieelAdres").
struct TPersoneelAdres
{
    QString Straat;
    QString Nummer;
    QString Bus;
    QString Postnummer;
    QString Deelgemeente;
    QString Land;
};
using TAdresLezer = std::function<TPersoneelAdres(qint64 psID)>;

struct TSepaGegevens
{
    TOpdrachtgever Opdrachtgever;
    QString DebiteurIban;
    QString Bic;
    QString Mededeling;
    // The SEPA file's name (SepaBestandsnaam); its file part gives the id.
    QString Bestandsnaam;
    QDateTime Aanmaak;
    QDate Uitvoering;
};

// The document of the rows with an amount above zero, in row order (the
// current row kept); the writer puts them in the order of the format.
void VulSepa(TSepaOverschrijvingBestand& sepa, TDataSet& rows, const TSepaGegevens& gegevens,
             const TAdresLezer& adres);

// The 128-character file: a begin record, per row with an amount above zero
// a record "1" (and a "2" when the message is longer than 53 characters) and
// the end record. Raises for an account that is no Belgian IBAN.
void VulCoda(TCodaZending& zending, TDataSet& rows, const TOpdrachtgever& opdrachtgever,
             const TCodaGegevens& gegevens, const QDate& aanmaak);

} // namespace Onkostbetaling
