#pragma once
// The rules of the class-wise auxiliary screens of adult education, apart
// from their widgets: the free places of a redistribution, the period of a
// school year whose career lines are enrolled, when the enrolment may run,
// the INSZ a Davinci consult takes, the checks of an exemption reported to
// Davinci and the captions of an exemption's free fields.
//
//     Vwoklashulpregels::TePlaatsenTekst(2, 10, 9);  // the capacity question, or ""
//     Vwoklashulpregels::DavinciVrijstellingFout(...); // the refusal, or ""

#include <QDate>
#include <QString>

#include <utility>

namespace Vwoklashulpregels {

// The question when the destination's free places (maximum minus
// participants) are fewer than the participants to move; empty when they
// fit or the class keeps no maximum.
QString TePlaatsenTekst(int teVerplaatsen, int maximum, int aantal);

// 1 September of the school year's first year to 30 June of the next.
std::pair<QDate, QDate> InschrijvingsPeriode(int schooljaar);

// "&Uitvoeren" of the enrolled status: lines shown, a class and an
// organised module variant chosen, the date filled and not after the
// variant's end.
bool InschrijvenMag(bool lijnen, int klas, int moduleVariant, const QDate& datum, const QDate& moduleTot);

// The national number when it has 11 characters, else the BIS number when
// it has 11, else empty.
QString Insz(const QString& rijksregisternummer, const QString& bisnummer);

// The refusal of an exemption to report to Davinci (training variant,
// module variant, date and ground filled; the date not after today and
// within the organised training variant); empty when it may be posted.
QString DavinciVrijstellingFout(bool opleidingsvariant, bool moduleVariant, const QDate& datum, bool grond,
                                const QDate& vandaag, const QDate& cioVan, const QDate& cioTot);

// A caption row of type "VVVVC": "VELD" n names free field n, "PARM" n free
// parameter n. Raises "Ongekende label parameter ..." for any other code.
struct TLabel
{
    bool Veld = false;
    int Nummer = 0;
};
TLabel LabelVan(const QString& code);

} // namespace Vwoklashulpregels
