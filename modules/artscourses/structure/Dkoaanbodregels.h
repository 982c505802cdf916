#pragma once
// The rules of the arts school's organised administrative groups, their
// follow-up groups, the organised training offer of the new decree and the
// capacities, without widgets: the checks before a save, the filter
// expressions the screens apply, which candidate codes and groups fit a
// training's combination, and the fill of a capacity.

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

namespace Dkoaanbodregels {

// --- organised administrative groups (old decree)

// Raises the client error "Ingerichte adm. groepen worden niet meer ..."
// when the group ends after 31 August 2018; an open end is fine.
void ControleerIngAdmGroep(const QDate& tot);
// The fees of a group are the institution's own only for codes "99...".
bool BedragenBewerkbaar(const QString& agCode);
// "(AG_HOOFDSTRUCTUUR='316')" for a chosen main structure (empty: none),
// joined by " AND " with "(AG_DKODOMEIN='3')" when a domain is chosen and
// its look-up is shown. Quotes in a code are doubled.
QString AdmGroepFilter(const QString& hoofdstructuur, const QString& domein, bool domeinGetoond);

// The domain codes (P_CODE) among an institution's domain digits
// ("(P_CODE IN ('1','3'))"); a filter that shows none without digits.
QString DomeinFilter(const QString& digits);

// --- follow-up groups

// The domain digit of a domain button ("M" 3, "W" 4, "D" 2, "O" 5, "B" 1);
// empty for any other.
QString DomeinVanKnop(const QString& knop);
// The filter of a list of groups: the text (upper-cased, every single quote
// doubled) in code, description, option or option subdivision, and the
// domain digit when one is given; empty when neither is.
QString VervolgFilter(const QString& tekst, const QString& domeinCode);

// --- organised training offer (new decree)

// A combination of codes; 0 or less: empty.
struct TCombinatie
{
    qint64 Domein = 0;
    qint64 Optie = 0;
    qint64 Graad = 0;
    qint64 Leertraject = 0;
    qint64 Studierichting = 0;
    qint64 Sectie = 0;
};

// The candidate lists whose rows are filtered on the other attributes.
enum class TKandidaatLijst
{
    Graden,
    Studierichtingen,
    Leertrajecten,
    Secties
};

// A row (a group's combination) of a candidate list fits the training when
// its option and domain are the training's and every other attribute of the
// list's table is empty on the training or the row's.
bool KandidaatPast(TKandidaatLijst lijst, const TCombinatie& opleiding, const TCombinatie& rij);
// An administrative group fits a training when domain, option and learning
// path are equal (empty counting as 0) and grade, study direction and
// section are each equal or both empty.
bool GroepPast(const TCombinatie& opleiding, const TCombinatie& groep);
// "Minstens graad of studierichting is verplicht." when both are empty.
void ControleerOpleiding(qint64 graad, qint64 studierichting);
// The two extra amounts and the reason: all empty or all filled (an amount
// of 0 and a null are empty), else "Extra bedrag leerjaar en reden moeten
// samen ingevuld of samen leeg zijn.".
void ControleerExtraBedragen(const QVariant& volledig, const QVariant& reductie, const QVariant& reden);
// "Beschikbare leerjaren voor studieaanbod %s%s%s" (or "Ingerichte ...")
// with the name, ", GR " and the grade, ", optie " and the option.
QString LeerjarenTitel(bool beschikbaar, const QString& naam, const QString& graad, const QString& optie);
// The weekly periods as typed: a point becomes a comma.
QString Lestijden(const QString& tekst);

// --- capacities

// The integer part of aantal / capaciteit x 100; aantal x 100 without
// places.
qint64 Percentage(qint64 aantal, qint64 capaciteit);
// Bold from the threshold; a threshold of 0 marks nothing.
bool Gemarkeerd(qint64 percentage, int drempel);
// The rows (pupils counted, places) from the current one to the end are all
// below their places (an empty list is fine).
bool CapaciteitOK(const QList<std::pair<qint64, qint64>>& rijen);
// A capacity passes the filters: each chosen look-up (id not -1) equals
// the capacity's part (a null part is -1).
struct TCapaciteitFilter
{
    qint64 Domein = -1;
    qint64 Optie = -1;
    qint64 Studierichting = -1;
    qint64 Graad = -1;
    qint64 Vak = -1;
    bool Leeg() const { return Domein == -1 && Optie == -1 && Studierichting == -1 && Graad == -1 && Vak == -1; }
};
bool CapaciteitPast(const TCapaciteitFilter& filter, const TCapaciteitFilter& capaciteit);
// Raises "Aantal mag niet negatief zijn" for places below 0.
void ControleerAantal(qint64 aantal);
// "Voor capaciteiten moet de werkdatum liggen op of na %s" with the first
// day of the new decree, dd/mm/yyyy; empty when the work date is in it.
QString CapaciteitDatumMelding(const QDate& werkdatum);

} // namespace Dkoaanbodregels
