#pragma once
// The rules of an arts-school pupil's payments screen, without widgets:
// what each kind of amount due allows, how a payment method is known by its
// code and what the payment panel shows for it, whether a training voucher
// was brought in with the enrolment or later, a voucher's value, and the
// age above which the young-adult attest is no longer offered.

#include "rtl/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace Dkobetalingregels {

// What a kind of amount due (DKT_TYPE) allows on the screen.
struct TSoortTeBetalen
{
    const char* Tekst;
    bool Bewerkbaar;       // the row may be edited
    bool Verwijderbaar;
    bool BedragBewerkbaar;
    bool AttestKnop;       // "Verander" changes the reduction attest
    bool DomeinZichtbaar;  // the domain panel shows
    bool DomeinBewerkbaar;
    bool RedenBewerkbaar;
    bool ZerozuKleur;      // amount and attest take the department's colour
};

inline constexpr int TypeOfficieel = 0;
inline constexpr int TypeExtra = 1;
inline constexpr int TypeHuur = 2;
inline constexpr int TypeAndere = 3;
inline constexpr int TypeExperiment = 4;

// The kind's rules; an unknown kind is "(ongekend type)".
const TSoortTeBetalen& Soort(int type);

// How the screen knows a payment method by its code (code table "BETW").
enum class TWijze { Opleidingscheque, Sportcheque, Overschrijving, Andere };
// A training voucher is any code that begins with "OPLCHK".
TWijze Wijze(const QString& code);
bool IsOpleidingscheque(const QString& code);
// The codes of the methods with a button of their own in the new-payment
// dialog: the "Andere" list leaves them out.
QStringList VasteCodes();

// The payment panel for a method.
struct TPaneel
{
    const char* ExtraDatumLabel;
    const char* ReferentieLabel;
    const char* BedragLabel;
    bool ExtraDatumBewerkbaar;
    bool BedragBewerkbaar;
    bool ChequeKeuze;  // the 5, 10 and 25 euro buttons
    bool ChequeBedrag; // the value of one voucher, typed
    bool Aantal;       // the number of vouchers
};
const TPaneel& Paneel(TWijze wijze);

// GetSoortBetaling: 0 for a method other than training vouchers; 1 ("Eerste
// betaling") for vouchers paid on or before the registration, 2 ("Later
// binnengebracht") for later ones.
enum TSoortBetaling { sbAndere = 0, sbEerste = 1, sbLater = 2 };
int GetSoortBetaling(const QString& code, const QDate& betaaldOp, const QDateTime& aanmelding);
// The label of that kind ("" for other methods).
QString SoortBetalingTekst(int soort);

// The value of one voucher: the amount divided by the count (to the
// currency's precision); 0 without a count.
Currency ChequeWaarde(Currency bedrag, int aantal);

// The age at the end of the year of the work date: the calendar years in
// between. Above 24 the attest "G" (young adult) is not offered.
int LeeftijdOpEindeJaar(const QDate& werkdatum, const QDate& geboren);
bool BiedtAttestG(int leeftijd);

} // namespace Dkobetalingregels
