#pragma once
// The rules of the article, rubric and class totals (Frmarttotaal.h): the
// kind and title of a print per account period, the account period of a
// run, and the texts the prints get for the books and the classes.

#include <QString>
#include <QStringList>

namespace Totaalregels {

inline constexpr auto GegevensInvullen = "Gelieve de nodige gegevens (correct) in te vullen";
inline constexpr auto GroepenZonderBoek = "Om met groepen te kunnen werken, gelieve een detailboek te selecteren";

// fActie of job 208: 1 articles of invoices, 2 articles of deliveries, 3
// rubrics of invoices, 4 rubrics of deliveries; and its title.
int Actie(bool facturen, bool rubrieken);
QString Titel(int actie);

// The account period of a run: on the open-amounts screen the chosen one,
// else -1 with a four-digit school year, else -2; on the others the chosen.
int RekId(bool openstaande, int gekozen, const QString& schooljaar);

// "Detailboek : " and the chosen books' codes (invoice and credit-note
// book joined by " - ", each only when filled, or the delivery book), each
// with its quotes doubled; with `alle` "alle" when no book of the kind is
// chosen.
QString DetailboekParameter(bool facturen, const QString& factuur, const QString& creditnota,
                            const QString& levering, bool alle);

// "Klas :" (pupils' books) or "Groep :", a blank and "alle klassen" /
// "alle" without group selection, or the trimmed codes of the ticked
// groups joined with "/" (a pupil's class group without its last five
// characters); a single blank when no group is ticked; at most 254
// characters.
QString KlasParameter(bool selectieGroepen, const QString& typeIden, const QStringList& codes);

} // namespace Totaalregels
