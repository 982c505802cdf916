#pragma once
// What the confirmation page of the arts-school enrolment wizards shows of
// the pupils it will store: a tree of texts, each "item|details" (the page
// splits them into its two columns). Without widgets.
//
//     const QList<Dkoiwbevestigingregels::TKnoop> boom =
//         Dkoiwbevestigingregels::Boom({leerling}, inschrijving, nieuwDecreet);

#include <QList>
#include <QString>

class TDKOInschrijving;
class TDKOLeerling;

namespace Dkoiwbevestigingregels {

struct TKnoop
{
    QString Tekst;
    QList<TKnoop> Kinderen;
};

// The label of an amount kind, in the order of TTypeBedrag.
QString BedragLabel(int typeBedrag);

// One root per pupil ("Leerling %d|%s %s", numbered from 1) with its
// personal data, the options of the current enrolment that have course
// lines with their course lines not stored yet (course numbers run over the
// whole tree), the amounts to pay and the payments.
QList<TKnoop> Boom(const QList<const TDKOLeerling*>& leerlingen, const TDKOInschrijving* inschrijving,
                   bool nieuwDecreet);

} // namespace Dkoiwbevestigingregels
