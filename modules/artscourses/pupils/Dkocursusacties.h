#pragma once
// The rules of the actions on a pupil's courses that change more than one
// row: when a stop may start and which enrolment wizard follows it, the
// title, class list and count colour of a class change, the target of the
// swap between instrument and ensemble, and the question before an
// evaluation sheet replaces the one a course already has.

#include <QDate>
#include <QString>

namespace Dkocursusacties {

// Links of the courses screen to the enrolment wizards of both decrees.
inline constexpr auto cLinkInschrijfwizard = "Inschrijfwizard";
inline constexpr auto cLinkInschrijfwizardND = "InschrijfwizardND";

// A stop may start on a course line that runs on the work date, not while
// it is edited and with the right to edit.
bool StopMag(bool lijnen, bool bewerkt, bool magWijzigen, const QDate& van, const QDate& tot, const QDate& werkdatum);

// The follow-up enrolment starts the day after the stop date; before
// school year 2018 through the old-decree wizard.
QDate VervolgDatum(const QDate& stopdatum);
QString VervolgLink(const QDate& vervolgdatum);

// "Leerling <naam> <voornaam> voor vak <vak> in een andere klas plaatsen".
QString KlasWisselTitel(const QString& naam, const QString& voornaam, const QString& vak);
// The classes a line may move to: not its own, within the picker's filter.
QString KlasWisselFilter(int huidigeKlas, const QString& filter);
// The pupil counts as one more in the new class: too many (red) above the
// maximum.
bool KlasTeVol(int aantalLeerlingen, int maximum);

// The swap between instrument ("INS") and ensemble ("SS").
bool OptieWisselMag(const QString& optieCode);
QString OptieWisselDoel(const QString& optieCode);

// The question before a new evaluation sheet replaces the course's one.
QString EvaluatieficheVraag();
inline constexpr auto cNieuweFiche = "Nieuwe fiche aanmaken";
inline constexpr auto cFicheBehouden = "Huidige fiche behouden";

} // namespace Dkocursusacties
