#pragma once
// The standard source every unit of the older report spreadsheet (Repsheet)
// starts with: ScaledSum, the point function ScaledPoint in its plain or its
// shortage form, and the deliberation point function ScaledDelibPoint. The
// sheet's number settings enter the texts through the holders' macros:
//
//   %APPENDPOINTSCALE  AppendPointScale(D,Scale) when the maximum is
//                      appended, else D (the macro names ignore case)
//   %ShortageLevel     the shortage level on the standard scale (level x 100)
//   %DelibIndicator    the deliberation text as a quoted script string
//
// and the twelve host functions the sheet declares to the compiler.

#include "reportbase_export.h"

#include "Qumostrholder.h"

#include <QString>
#include <QStringList>

class TStringList;

class REPORTBASE_EXPORT TRapportScripts
{
public:
    TRapportScripts();
    ~TRapportScripts();
    TRapportScripts(const TRapportScripts&) = delete;
    TRapportScripts& operator=(const TRapportScripts&) = delete;

    // Fills the macros, then appends the expanded ScaledSum, the point
    // function of the chosen form and ScaledDelibPoint. `shortageLevel` is
    // in percent of the maximum.
    void GetStandardSource(TStringList& lines, bool appendScale, const QString& delibIndicator, int shortageLevel,
                           bool showShortage);
    void FillMacros(bool appendScale, const QString& delibIndicator, int shortageLevel, bool showShortage);

    const TQumoStrHolder& ScaledSum() const { return FScaledSum; }
    const TQumoStrHolder& ScaledPoint() const { return FScaledPoint; }
    const TQumoStrHolder& ScaledPointTekort() const { return FScaledPointTekort; }
    const TQumoStrHolder& ScaledDelibPoint() const { return FScaledDelibPoint; }

private:
    TQumoStrHolder FScaledSum;
    TQumoStrHolder FScaledPoint;
    TQumoStrHolder FScaledPointTekort;
    TQumoStrHolder FScaledDelibPoint;
};

namespace Dmrapportscripts {

// The one instance of the library.
REPORTBASE_EXPORT TRapportScripts& RapportScripts();

// The twelve host declarations given to the compiler, Punt to
// AppendPointScale; the executor binds each under its name.
REPORTBASE_EXPORT const QStringList& HostDeclarations();

// A text as a script string literal: between single quotes, inner quotes
// doubled.
REPORTBASE_EXPORT QString QuotedScriptString(const QString& text);

} // namespace Dmrapportscripts
