#pragma once
// The standard source every generated spreadsheet program starts with (the
// style constants and the functions ScaledSum, ScaledPoint, IsTekort,
// BuisPunt and IsTekortRound that generated formulas call), and the host
// functions the spreadsheet declares to the compiler and binds in the
// executor.

#include "reportbase_export.h"

#include "Qumostrholder.h"

#include <QString>
#include <QStringList>

class TStringList;

class REPORTBASE_EXPORT TRekenbladScripts
{
public:
    TRekenbladScripts();
    ~TRekenbladScripts();
    TRekenbladScripts(const TRekenbladScripts&) = delete;
    TRekenbladScripts& operator=(const TRekenbladScripts&) = delete;

    // Appends, after macro expansion: the constants, ScaledSum, ScaledPoint,
    // IsTekort, BuisPunt, IsTekortRound.
    void GetStandardSource(TStringList& lines) const;

    const TQumoStrHolder& Constants() const { return FConstants; }
    const TQumoStrHolder& ScaledSum() const { return FScaledSum; }
    const TQumoStrHolder& ScaledPoint() const { return FScaledPoint; }
    const TQumoStrHolder& IsTekort() const { return FIsTekort; }
    const TQumoStrHolder& BuisPunt() const { return FBuisPunt; }
    const TQumoStrHolder& IsTekortRound() const { return FIsTekortRound; }

private:
    TQumoStrHolder FConstants;
    TQumoStrHolder FScaledSum;
    TQumoStrHolder FScaledPoint;
    TQumoStrHolder FIsTekort;
    TQumoStrHolder FBuisPunt;
    TQumoStrHolder FIsTekortRound;
};

namespace Dmrekenbladscripts {

// The one instance, made when the library loads.
REPORTBASE_EXPORT TRekenbladScripts& RekenbladScripts();

// The thirteen host declarations, as the compiler is given them, in order
// from Punt to SendVariant.
REPORTBASE_EXPORT const QStringList& HostDeclarations();
// The twelve names the executor binds (AppendPointScale is declared only).
REPORTBASE_EXPORT const QStringList& BoundHostNames();
// Appends the comment block that lists the grade functions.
REPORTBASE_EXPORT void AddStandardDescription(TStringList& lines);

} // namespace Dmrekenbladscripts
