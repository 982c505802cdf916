#pragma once
// The rules of the follow-up views of one pupil, without widgets: the
// validity of a code on a date, the texts of the pupil card, the creator
// and change lines, the intervention count line, the flag captions, the
// period filters, the split of a long remark, the levels a record may
// carry, which intervention types, motives and statuses a record may pick,
// and the lines of a mail to the pedagogical team.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace Llovolgregels {

// --- validity of a code row
// Raises the client error "Code %s (%s) is enkel geldig tot %s" when the
// date lies after `tot`, "... vanaf %s" when it lies before `van`; an
// invalid bound stands for 31/12/1899 (van) or 31/12/2999 (tot).
void CheckGeldigheidsPeriode(const QString& code, const QString& omschrijving, const QDate& van, const QDate& tot,
                             const QDate& datum);

// --- the pupil card
QString LeerlingOmschrijving(const QString& voornaam, const QString& naam);
// "Geb. datum " and the date as day, full month name and year.
QString DatumOmschrijving(const QDate& geboortedatum);
// Street and number, "/" and the box when it is not blank.
QString AdresOmschrijving(const QString& straat, const QString& nummer, const QString& bus);
QString GemeenteOmschrijving(const QString& postnummer, const QString& deelgemeente);
QString KlasOmschrijving(const QString& code, const QString& omschrijving);
QString VaderOmschrijving(const QString& voornaam, const QString& naam);
QString MoederOmschrijving(const QString& voornaam, const QString& naam);
// Only "M" is male.
bool IsMannelijk(const QString& geslacht);

// --- creator and change lines
// "Aangemaakt door: " and the creator's full name; "QUMOSOFT" for user 0,
// "!!!Niet beschikbaar!!!" when the user is not known (no name).
QString AangemaaktDoor(int aangemaaktDoor, const std::optional<QString>& naamVolledig);
// "Veranderd door: <name> op dd/mm/yyyy" when the changer is known and is
// not the creator; empty otherwise.
QString VeranderdDoor(bool zelfdeAlsMaker, const std::optional<QString>& naamVolledig, const QDate& op);

// --- the interventions of a guidance case
// "Geen interventies", "1 interventie op %s", "%s interventies tussen %s en %s".
QString InterventieTelling(const QList<QDate>& data);

// --- flag captions: the bit a code names (the digits after its first four
// characters), -1 when it names none.
int VlagBit(const QString& code);

// --- period filters (0 "Alles", 1 "Dit schooljaar", 2 "Vorig schooljaar")
// The guidance view: the school year of the date, or of the date one year
// earlier; tag 0 gives no bounds (begin invalid).
std::pair<QDate, QDate> BegeleidingPeriode(int tag, const QDate& datum);
// The intervention view: the school year of the date, or of the date 120
// days before that school year's start.
std::pair<QDate, QDate> InterventiePeriode(int tag, const QDate& datum);

// --- a remark of an intervention
constexpr int MaxOpmerking = 1024;
constexpr int LangeOpmerkingBit = 0x800;
struct TOpmerking
{
    QString Kort;   // what the record itself keeps
    bool Lang = false; // the whole text goes to the long-remark record
};
TOpmerking SplitOpmerking(const QString& tekst);

// --- levels: a level set above the user's, or emptied, becomes the user's.
int BegrensNiveau(const std::optional<int>& waarde, int gebruikersNiveau);

// --- type combinations (LVT_COMBINATIES)
namespace Combinatie {
constexpr int Actief = 0x001;
constexpr int AllesInterventies = 0x002;
constexpr int GeenInterventies = 0x004;
constexpr int SelectieInterventies = 0x008;
constexpr int AllesMotieven = 0x010;
constexpr int GeenMotieven = 0x020;
constexpr int SelectieMotieven = 0x040;
constexpr int AllesStatussen = 0x080;
constexpr int GeenStatussen = 0x100;
constexpr int SelectieStatussen = 0x200;
} // namespace Combinatie

// A type passes the role filter: no filter (0), all roles, or a shared role.
bool AcceptTypeRollen(int rolFilter, int lvtRollen);
// An intervention type for a record linked to a guidance case of that type
// (`begeleidingsType` empty: not linked, or the type is not found);
// `inSelectie` tells whether the combination (0, guidance type, type)
// exists.
bool AcceptInterventieType(int rolFilter, int lvtRollen, const std::optional<int>& begeleidingsType,
                           bool inSelectie);
// A motive (or status) of an intervention type (`typeCombinaties` empty:
// no type chosen yet, everything is offered).
bool AcceptMotief(const std::optional<int>& typeCombinaties, bool inSelectie);
bool AcceptStatus(const std::optional<int>& typeCombinaties, bool inSelectie);

// --- the mail to the pedagogical team
// One block of the text: its heading, the value's lines each after one
// space, then a line of one space; nothing for an empty value.
void VoegBlokToe(QStringList& regels, const QString& kop, const QString& waarde);
// The opening lines: "- Leerling:", " <first name> <name>", "".
QStringList LeerlingRegels(const QString& voornaam, const QString& naam);
// The subject: prefix, first name, name, class code and type description.
QString Onderwerp(const QString& prefix, const QString& voornaam, const QString& naam, const QString& klascode,
                  const QString& typeOmschrijving);
// The lines handed to the messenger.
QStringList MailRegels(const QString& onderwerp, const QStringList& bericht, const QStringList& tekst);
// A recipient's line in the mail dialog.
QString OntvangerRegel(const QString& code, const QString& naam, const QString& voornaam, const QString& email,
                       const QString& rollen);

} // namespace Llovolgregels
