#pragma once
// The rules the arts-school pupil lists share: the domain buttons (which
// one is down gives the list's domain code, the institution's flags say
// which ones it teaches) and the periods a list asks its pupils for.

#include <QDate>
#include <QList>
#include <QString>

#include <array>

namespace Dkoleerlingenlijsten {

// One domain button, in the order the list reads them: "M" (music, "3"),
// "W" (word, "4"), "D" (dance, "2"), "B" (visual arts, "1"), "O" (cross-
// domain, "5"); Bit is the bit of IS_FLAGS that says the institution
// teaches it.
struct TDomeinKnop
{
    const char* Name;    // the button's object name
    const char* Caption;
    const char* Hint;
    const char* Code;
    int Bit;
};
const std::array<TDomeinKnop, 5>& DomeinKnoppen();

// The code of the first button down in that order; "-1" when none is.
QString DomeinCode(const QList<bool>& ingedrukt);
// Whether the institution of those flags teaches the domain of button
// `knop` (an index in DomeinKnoppen).
bool DomeinIngericht(qint64 isFlags, int knop);

// A period of the lists: from Begin to Eind, both included.
struct TPeriode
{
    QDate Begin;
    QDate Eind;
    bool operator==(const TPeriode&) const = default;
};
// The next school year after the work year ending on that date: 1
// September of the calendar year of the end to 30 June of the year after.
TPeriode VolgendSchooljaar(const QDate& eindeWerkjaar);
// The period of the choice "dit jaar" (the work year) or "op werkdatum"
// (the work date, both ends).
TPeriode DitJaarOfWerkdatum(bool ditJaar, const QDate& beginWerkjaar, const QDate& eindeWerkjaar,
                            const QDate& werkdatum);

// A stored boolean text of the lists' settings: "-1" (and "1", "true") is
// true, "0" false, anything else the default.
bool BoolTekst(const QString& tekst, bool standaard);
QString BoolTekst(bool waarde);

} // namespace Dkoleerlingenlijsten
