#pragma once
// The rules of the arts-school pupil search, without widgets: when
// "&Zoeken" may run, the cleaning of what was typed (id, phone, street) and
// how the four e-mail conditions combine.

#include <QList>
#include <QString>

namespace Dkozoekregels {

// What the user gave on the two tabs.
struct TCriteria
{
    QString Naam, Voornaam, ID;
    bool Geboorte = false; // a birth date, or a birth year other than 0
    bool Instelling = false;
    QString Telefoon, Straat, Lokaal, Klas;
    bool Vestiging = false, Lesgever = false;
    QString EmailLeerling, EmailVader, EmailMoeder, EmailVoogd;
};

// "&Zoeken": a name, first name, id or birth; or, with an institution, a
// phone, a street of more than 2 characters, a room, a class, an
// establishment, a teacher or an e-mail address.
bool KanZoeken(const TCriteria& c);

// The id without any blank.
QString ZonderSpaties(const QString& tekst);
// The id as a number, -1 for none; raises "ID moet een geheel getal zijn"
// for anything but a whole number of 0 or more (after the blanks went).
int ZoekID(const QString& tekst);

// How an e-mail condition joins those before it: not given, "of" (OR) or
// "en" (AND).
enum class TEmailKoppeling { Geen = 0, Of = 1, En = 2 };
// The join of each of the four addresses (pupil, father, mother, guardian)
// in that order: the first given one starts the group (it takes "of"
// against nothing), each later given one its own choice ("en" when `en`).
QList<TEmailKoppeling> EmailKoppelingen(const QList<bool>& gegeven, const QList<bool>& en);
// The group of conditions the joins give, folded from left to right, for
// pupils whose addresses match `treffers`; true when no address is given.
bool EmailGroep(const QList<TEmailKoppeling>& koppelingen, const QList<bool>& treffers);

} // namespace Dkozoekregels
