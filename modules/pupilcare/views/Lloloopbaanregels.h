#pragma once
// The rules of the career tree of a pupil's follow-up file: the texts of
// its nodes (enrolment, career, certificate, task or advice, remark,
// clause, the counted groups), which clauses of a certificate are shown,
// what a level button does to a node, and the size of the remark box.

#include <QString>
#include <QStringList>

namespace Lloloopbaanregels {

// The kinds of node; a kind is also the node's image index.
enum TLoopbaanNodeSoort : int {
    nsInschrijving = 0,
    nsLoopbanen = 1,
    nsGetuigschriften = 2,
    nsTakenAdviezen = 3,
    nsOpmerkingen = 4,
    nsLoopbaan = 5,
    nsGetuigschrift = 6,
    nsTaakAdvies = 7,
    nsOpmerking = 8,
    nsClausuleringen = 9,
    nsClausulering = 10,
};

// "code - name (number)" of the institution, "school (number)" when the
// school has none.
QString InstellingDeel(bool heeftInstelling, const QString& isCode, const QString& isNaam, const QString& scNaam,
                       const QString& scNummer);
// "from - to : institution (Stamboeknr: nr)", the last part only when the
// number is filled.
QString InschrijvingTekst(const QString& van, const QString& tot, const QString& instelling, const QString& stamboeknr);
QString LoopbaanTekst(const QString& van, const QString& tot, const QString& klas, const QString& admgroep,
                      const QString& leerjaar, const QString& graad);
// The date and name; the percentage (as the field shows it, blank when
// none) when it is above 0 as a whole number, and the comment, in brackets.
QString GetuigschriftTekst(const QString& datum, const QString& naam, const QString& percentage,
                           const QString& commentaar);
// "date : (type) comment suffix": the subject and the teacher, when set,
// joined by ", " (a blank suffix leaves a trailing space).
QString TaakTekst(const QString& datum, const QString& type, const QString& commentaar, bool heeftVak,
                  const QString& vak, bool heeftLeraar, const QString& leraarVoornaam, const QString& leraarNaam);
QString OpmerkingTekst(const QString& datum, const QString& type, const QString& omschrijving);
QString ClausuleringTekst(const QString& clausulering);
// The clauses shown under a certificate: only a B certificate ("B") has
// them, in order, up to the first empty one.
QStringList Clausuleringen(const QString& atCode, const QStringList& detailRijen);
// The group's caption with its count appended.
QString GroepTekst(const QString& caption, int aantal);

// What the button of level n does to a node of the level (its depth).
enum class TNiveauActie { Niets, Openen, Sluiten };
TNiveauActie NiveauActie(int niveau, int nodeNiveau, bool open);

// The remark box: 15 pixels a line plus 2.
int OpmerkingHoogte(int regels);

} // namespace Lloloopbaanregels
