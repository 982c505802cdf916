/*
 * Turns the pending edit of a dataset's current row into flat name and value lists for a server
 * job. One function walks the row's fields and picks out what changed, the other takes the fields
 * its caller names. Both run ordinary values through the same currency conversion and only read
 * the row, so nothing is posted here.
 */
#include "Dkowijziging.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"

#include <QtMath>

namespace Dkowijziging {

namespace {

// Multiplies by 10000 and rounds to a 64-bit whole number, so 12.5 goes as 125000. A null currency
// stays null.
QVariant Verzonden(const TField& field, const QVariant& value)
{
    // A currency field gives its value as a double.
    if (field.DataType() == TFieldType::ftCurrency && !value.isNull())
        return qRound64(value.toDouble() * 10000.0);
    return value;
}

// Null equals only null, so a field that goes from null to 0 counts as changed.
bool Gelijk(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a == b;
}

} // namespace

QVariantList Wijziging(const TDataSet& rij, const QString& sleutel, const QString& voorvoegsel)
{
    const bool nieuw = rij.State() == dsInsert;
    if (!nieuw && rij.State() != dsEdit)
        return {QString()};
    // The server stamps the rows it writes itself.
    QStringList stempels;
    if (const auto* cds = dynamic_cast<const TQumoClientDataSet*>(&rij))
        stempels << cds->ChangedByField() << cds->ChangedOnField();
    QVariantList oud, nu;
    for (int i = 0; i < rij.FieldCount(); ++i) {
        const TField& field = *rij.Fields(i);
        if (field.IsCalculated() || !field.FieldName().startsWith(voorvoegsel, Qt::CaseInsensitive) ||
            stempels.contains(field.FieldName(), Qt::CaseInsensitive))
            continue;
        const QVariant waarde = field.Value();
        if (nieuw) {
            if (!waarde.isNull())
                nu << field.FieldName() << Verzonden(field, waarde);
            continue;
        }
        const QVariant was = field.OldValue();
        // The key is not compared: its old value is listed in any case, and a new key value does
        // not reach `nu`.
        if (field.FieldName().compare(sleutel, Qt::CaseInsensitive) == 0)
            oud << field.FieldName() << Verzonden(field, was);
        else if (!Gelijk(was, waarde)) {
            oud << field.FieldName() << Verzonden(field, was);
            nu << field.FieldName() << Verzonden(field, waarde);
        }
    }
    // `oud` already holds the key here, so `nu` alone tells whether something changed. A new row
    // goes out even when its fields are all null.
    if (!nieuw && nu.isEmpty())
        return {QString()};
    return {nieuw ? QStringLiteral("I") : QStringLiteral("M"), oud, nu};
}

QVariantList Velden(const TDataSet& rij, const QString& sleutel, const QStringList& velden)
{
    const bool nieuw = rij.State() == dsInsert;
    QVariantList oud, nu;
    const TField* key = rij.FindField(sleutel);
    if (key != nullptr)
        oud << key->FieldName() << (nieuw ? key->Value() : key->OldValue());
    for (const QString& naam : velden) {
        const TField* field = rij.FindField(naam);
        if (field == nullptr)
            continue;
        // A new row has no values as read, so each name is paired with null in `oud`.
        oud << field->FieldName() << Verzonden(*field, nieuw ? QVariant() : field->OldValue());
        nu << field->FieldName() << Verzonden(*field, field->Value());
    }
    return {oud, nu};
}

} // namespace Dkowijziging
