/*
 * Both kinds of view pass through one helper, which adds the calculated field and hangs two
 * closures on the dataset. While rows are calculated, data flows from source to boolean; when the
 * boolean is changed, it flows back to the source.
 */
#include "db/Booleanfields.h"

#include "db/Db.h"

#include <functional>

namespace {

// Adds the calculated field and keeps it following the source: compute
// gives the boolean of the source, store writes the boolean back.
TField* AddView(TDataSet& dataSet, const QString& name, const QString& sourceField,
                std::function<bool(const TField&)> compute, std::function<void(TField&, bool)> store)
{
    TField* field = dataSet.AddCalcField(name, TFieldType::ftBoolean);
    // The earlier handler is captured and runs first, so several views on one dataset stack up
    // instead of replacing each other.
    auto vorige = dataSet.OnCalcFields;
    dataSet.OnCalcFields = [vorige, name, sourceField, compute](TDataSet& rows) {
        if (vorige)
            vorige(rows);
        const TField* bron = rows.FindField(sourceField);
        rows.FieldByName(name)->SetAsBoolean(bron && compute(*bron));
    };
    field->OnChange = [sourceField, store](TField& veld) {
        TDataSet* rows = veld.DataSet();
        // A change made while the dataset calculates comes from the source itself, so it must not
        // be written back.
        if (!rows || rows->State() == dsCalcFields)
            return;
        store(*rows->FieldByName(sourceField), veld.AsBoolean());
    };
    return field;
}

} // namespace

TField* TBitBooleanField::Create(TDataSet& dataSet, const QString& name, const QString& sourceField, int bit)
{
    return AddView(
        dataSet, name, sourceField, [bit](const TField& bron) { return Bit(bron.AsLargeInt(), bit); },
        [bit](TField& bron, bool set) {
            const qint64 oud = bron.AsLargeInt();
            const qint64 nieuw = WithBit(oud, bit, set);
            // With 5 in the source, setting bit 1 stores 7, while setting bit 0 changes nothing
            // and writes nothing. A null source is written even when the number is equal, so it
            // becomes a real value.
            if (nieuw != oud || bron.IsNull())
                bron.SetValue(nieuw);
        });
}

TField* TCheckBooleanField::Create(TDataSet& dataSet, const QString& name, const QString& sourceField)
{
    return AddView(
        dataSet, name, sourceField, [](const TField& bron) { return bron.AsString() == QStringLiteral("+"); },
        [](TField& bron, bool set) {
            const QString tekst = set ? QStringLiteral("+") : QStringLiteral("-");
            // An empty text differs from "-", so setting the view to false there does write "-".
            if (bron.AsString() != tekst)
                bron.SetAsString(tekst);
        });
}
