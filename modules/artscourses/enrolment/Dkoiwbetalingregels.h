#pragma once
// The rules of the enrolment wizards' payments page that need no widgets:
// whether the official fee is due and how much it comes to, the academy
// and establishment the pupil's subject lines name, the reductions the page
// proposes or warns about, the balance line and the count column of the
// payment list, and the payment methods of the "Andere" button.

#include "rtl/Currency.h"

#include <QString>
#include <QStringList>

class TDKOInschrijving;
class TDKOOpties;

namespace Dkoiwbetalingregels {

// At least one option is not marked not official.
bool Officieel(const TDKOOpties& opties);
// Every option's fundability code is "01" (also for no options).
bool IsVrijeLL(const TDKOOpties& opties);
// The official fee applies: not paid in another academy, a fee, an
// official option and no free pupil.
bool OfficieelVerschuldigd(bool andereAcademie, Currency inschrijfgeld, bool officieel, bool vrijeLL);
// The official amount: 0 for another academy, no official option or a
// free pupil; else the fee per experiment, plus once more when the official
// fee is still due.
Currency OfficieelBedrag(bool andereAcademie, bool officieel, bool vrijeLL, Currency inschrijfgeld, int aantalExp,
                         bool igOfficieel);

// What the enrolment's subject lines tell: a subject followed in another
// academy (exemption "3"), and the establishment of the last line that has
// one (-1 for none).
struct TLijnen
{
    bool AndereAcademie = false;
    int Vestigingsplaats = -1;
};
TLijnen LeesLijnen(const TDKOInschrijving& inschrijving);

// A reduction is chosen: an id other than -1 and the default ("NVT").
bool ReductieGekozen(int reductieID, int standaardID);
// "I" for a second domain of a youth (not paid in another academy).
bool StelTweedeDomeinVoor(bool andereAcademie, bool tweedeDomein, int leeftijd);
// "G" from school year 2015 for 18 to 24 without a reduction.
bool StelJongVolwasseneVoor(int schooljaar, int reductieID, int leeftijd);
// The "G" warning above 24.
bool WaarschuwJongVolwassene(int leeftijd, const QString& reductieCode);
QString JongVolwasseneWaarschuwing();

// "Teveel betaald" when more was paid than is due, else "Nog te betalen";
// and the difference either way.
QString SaldoCaption(Currency betaald, Currency teBetalen);
Currency SaldoVerschil(Currency betaald, Currency teBetalen);
// The count column of a payment: the count, " X " and the amount per
// voucher; empty for a count of 0.
QString AantalKolom(int aantal, Currency bedrag);

// The methods that have a button of their own; "Andere" offers the others.
QStringList EigenBetalingswijzen(bool nieuwDecreet);

} // namespace Dkoiwbetalingregels
