#pragma once
// The rules of the change of a pupil's administrative group: which change
// dates are valid, the pupil's line, the titles of the steps, the subject
// group column and what may be edited on a new course line.

#include <QDate>
#include <QString>
#include <QVariant>

namespace Dkowisseladmgroepregels {

// From 1 September of the work year (2 October when the option has an
// October verification) up to 31 December of it.
bool WisseldatumGeldig(const QDate& datum, int werkjaar, bool oktoberVerificatie);
// "Naam Voornaam (12 jaar)": the school year of the work date minus the
// birth year.
QString LeerlingTekst(const QString& naam, const QString& voornaam, const QDate& geboortedatum, const QDate& werkdatum);
// "Wissel administratieve groep stap 1 - Oude groep" and so on (1 to 3).
QString StapTitel(int stap);
// The subject group's description when it holds more than one subject.
QString Groep(int aantal, const QString& omschrijving);

// What a new line allows: "Opnemen" is fixed by a minimum, a subject only
// within the line's subject group, a class only at its location.
bool OpnemenAlleenLezen(int minVakken);
bool VakBewerkbaar(const QVariant& vakkengroep);
bool KlasBewerkbaar(const QVariant& vakkengroep, const QVariant& vestiging);
QString VakFilter(const QVariant& vakkengroep);
QString KlasFilter(const QVariant& vestiging);
// The staff list of a line's class: its teacher alone when listed.
QString LeerkrachtFilter(int klasLeerkracht, bool inLijst);

} // namespace Dkowisseladmgroepregels
