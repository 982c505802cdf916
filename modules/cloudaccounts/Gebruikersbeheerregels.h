#pragma once
// The rules of the Office 365 user management of pupils and staff and of
// the standard group definitions, without widgets: the action list, the
// plausibility checks, when the future persons show, and the job data of
// jobs 424 and 423.

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace Gebruikersbeheerregels {

// The print action of the action list and the call kind it prepares with.
inline constexpr int ActieAfdrukken = 0;
inline constexpr int ActieCreatie = 20;
inline constexpr int ActieVerwijderen = 22;
inline constexpr int ActiePaswoordReset = 24;
inline constexpr int ActieLicentieToekennen = 25;
inline constexpr int JobGebruikersbeheer = 424;
inline constexpr int JobStandaardGroepen = 423;
// The action value of job 423 when no action is chosen.
inline constexpr int GeenGroepActie = 127;

struct TActie
{
    int Waarde;
    QString Tekst;
};

// The call kinds of the user-management calls in ascending order with their
// texts, then "Aanmeld gegevens afdrukken" (0).
QList<TActie> Acties();
// The text of an action value (empty for one not in the list).
QString ActieTekst(int waarde);

// The texts that differ between the pupils' and the staff screen.
struct TPopulatieTeksten
{
    QString CreatieOnlogisch;
    QString VerwijderenEnkel;
};
TPopulatieTeksten LeerlingTeksten();
TPopulatieTeksten PersoneelTeksten();

// Raises the client error of an implausible choice; the print action is
// never checked.
void CheckPlausibel(const TPopulatieTeksten& teksten, int actie, int selectie);

// Whether the future tab (and the future check box) shows: an action other
// than the print action with selection 2, or a deletion.
bool ToonToekomst(bool actieGekozen, int actie, int selectie);

// The call kind job 424 gets for an action: the print action prepares as a
// password reset.
int JobActie(int actie);

// The seven values of job 424.
QVariant BeheerJobData(int instelling, int entiteit, int actie, int selectie, const QDate& datum, bool toekomst,
                       int profiel);

// The six values of job 423: when preparing, the action index reduced to
// its low seven bits, or 127 without an action (index -1).
QVariant GroepenJobData(int instelling, int entiteit, int groeptype, int schooljaar, int actieIndex, bool voorbereiden);

// How a domain switch's result row is coloured: the new user name's domain
// against the new domain, and its local part against the current
// account's (trimmed, without regard to case).
enum class TSwitchKleur : quint8 { skRood, skLime, skOranje };
TSwitchKleur SwitchKleur(const QString& nieuweNaam, const QString& nieuwDomein, const QString& huidigAccount);

} // namespace Gebruikersbeheerregels
