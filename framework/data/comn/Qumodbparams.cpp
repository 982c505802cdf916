/*
 * Stores parameter rows in a hash by exact code and answers lookups with an empty result for
 * unknown codes.
 */
#include "Qumodbparams.h"

TQumoDBParams::TQumoDBParams() = default;
TQumoDBParams::~TQumoDBParams() = default;

// Clears the base rows only; a derived record has to reset its own fields.
void TQumoDBParams::Reset()
{
    FRows.clear();
}

void TQumoDBParams::DoParam(const QString& code, const QVariant& value, const QString& extra)
{
    FRows.insert(code, Row{value, extra});
}

bool TQumoDBParams::HasParam(const QString& code) const
{
    return FRows.contains(code);
}

QVariant TQumoDBParams::GetParam(const QString& code) const
{
    const auto it = FRows.constFind(code);
    // A row stored with an invalid value looks the same as no row; HasParam tells them apart.
    return it == FRows.constEnd() ? QVariant() : it->Value;
}

QString TQumoDBParams::GetParamExtra(const QString& code) const
{
    const auto it = FRows.constFind(code);
    return it == FRows.constEnd() ? QString() : it->Extra;
}

QStringList TQumoDBParams::GetParamCodes() const
{
    QStringList codes = FRows.keys();
    codes.sort();
    return codes;
}
