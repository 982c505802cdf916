#pragma once
// How far a participant got in a training, module by module: the states of
// the followed-trainings tab and the colours of its rows and of the
// structure schema's frames.
//
//     const Vwogevolgdemodules::TStaat s = Vwogevolgdemodules::Staat(vrijgesteld, nietGevolgd, lijnTot, resultaat, vandaag);
//     grid colour: Vwogevolgdemodules::RijKleur(s)

#include <QColor>
#include <QDate>
#include <QString>

namespace Vwogevolgdemodules {

// "+", "-" or empty as the screen shows them.
struct TStaat
{
    QString Volgt;
    QString Geslaagd;
    QString Vrijgesteld;
    QString NietGevolgd;
};

// A module not exempted from: following while the line ends today or later;
// when also followed: passed when the result is "GESLAAGD" or "04". An
// exempted or unfollowed module keeps both empty.
TStaat Staat(const QString& vrijgesteld, const QString& nietGevolgd, const QDate& lijnTot, const QString& resultaat,
             const QDate& vandaag);

enum class TKleur { Geslaagd, Volgt, NietGeslaagd, NietGevolgd };

// Passed green, else following orange, else exempted green, else not
// followed aqua, else red.
TKleur Kleur(const TStaat& staat);
QColor RijKleur(TKleur kleur);

// A full certificate: a code that is neither "DEELCERT" nor "ATTEST" (in
// any case), and not empty.
bool IsCertificaat(const QString& attestCode);

// The legend's texts in the order of TKleur.
QString LegendeTekst(TKleur kleur);

} // namespace Vwogevolgdemodules
