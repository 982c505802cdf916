#pragma once
// The values of a general staff document (pension letter, deferred pay,
// care-credit request), kept as one text of name=value lines (PO_DATA):
// reading them into the fields a screen understands, writing them back and
// the report parameters they give.
//
// Names match without regard to case. Numbers, dates and date-times are
// kept as numbers (dates as day numbers since 30 December 1899, as the
// wizard writes them): written with a "." and read with "." or ",", so a
// value reads back the same under every locale; a text that is no number
// leaves its field empty. A memo is the comma text of its lines.
//
//     const QList<TVeld> velden = {{"PensioenIngang", TVeldSoort::Datum}};
//     QVariantList waarden = Psalgdocument::Decode(velden, poData);
//     poData = Psalgdocument::Encode(velden, waarden);

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace Psalgdocument {

enum class TVeldSoort { Tekst, Geheel, Getal, Datum, Tijd, DatumTijd, Memo };

struct TVeld
{
    QString Naam;
    TVeldSoort Soort = TVeldSoort::Tekst;
};

// The value of the line of that name (any case); null when none.
QVariant Waarde(const TVeld& veld, const QStringList& lijnen);
// One field's value from its text: null for an empty or unreadable text;
// dates as QDate, times as QTime, date-times as QDateTime, memos as lines
// joined by "\n".
QVariant LeesWaarde(TVeldSoort soort, const QString& tekst);
// The text of a value as it is stored.
QString SchrijfWaarde(TVeldSoort soort, const QVariant& waarde);

// The values of the fields, in their order.
QVariantList Decode(const QList<TVeld>& velden, const QString& data);
// The lines of all fields, one "name=value" each.
QString Encode(const QList<TVeld>& velden, const QVariantList& waarden);

// One report parameter per field: times as "hh:nn", memos as comma text,
// dates as "dd/mm/yyyy", others as their text; an empty value as "name=".
QStringList RapportParameters(const QList<TVeld>& velden, const QVariantList& waarden);
// "2" when another activity is declared ("+"), else "1".
QString BijlageType(const QString& andereActiviteit);

} // namespace Psalgdocument
