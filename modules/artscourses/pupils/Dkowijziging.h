#pragma once
// The change a screen made to the current row of a dataset, in the form
// the server's arts-school save jobs take (Dkoinuitjobs): the screen hands
// the job what it would otherwise post, so the row and what belongs to it
// are stored in one transaction.
//
// Values go as the server's packets carry them: a currency as its raw
// units. Calculated fields stay out.

#include <QString>
#include <QStringList>
#include <QVariantList>

class TDataSet;

namespace Dkowijziging {

// [kind, old values, new values] of the current row in the insert ("I":
// every field given) or edit state ("M": the key and the values as read of
// the changed fields, and the changed fields); [""] when nothing changed
// or the row is not being edited. Values as flat lists [name, value, ...].
// Only the fields of the provider's table count, those whose names begin
// with its prefix ("IU_"): what the screen shows beside them is written
// elsewhere or not at all; nor do the change stamps (the server's).
QVariantList Wijziging(const TDataSet& rij, const QString& sleutel, const QString& voorvoegsel);

// [old values, new values] of the named fields of the current row: the key
// and the fields as read, and the fields as they are now.
QVariantList Velden(const TDataSet& rij, const QString& sleutel, const QStringList& velden);

} // namespace Dkowijziging
