#pragma once
// A block of text lines kept with the code that uses it (script sources,
// SQL skeletons), with simple macros: "%" followed by a macro name in a line
// is replaced by the macro's value when the lines are expanded.
//
//     TQumoStrHolder holder;
//     holder.Strings().SetText(QStringLiteral("Select * from %TABEL"));
//     holder.SetMacro(QStringLiteral("Tabel"), QStringLiteral("LEERLING"));
//     holder.ExpandedStrings();   // "Select * from LEERLING"
//
// Macro names are compared without regard to case. Where two names both
// match at one place the longer one wins ("%JaarTot" before "%Jaar"); a
// substituted value is not expanded again, and a macro character that no
// macro name follows stays as it is.

#include "utilkit_export.h"

#include "rtl/Stringlist.h"

#include <QChar>
#include <QString>
#include <QStringList>

class UTILKIT_EXPORT TQumoStrHolder
{
public:
    TQumoStrHolder();
    TQumoStrHolder(const TQumoStrHolder& other);
    TQumoStrHolder& operator=(const TQumoStrHolder& other);
    ~TQumoStrHolder();

    // The lines as they are kept, macros unexpanded.
    TStringList& Strings() { return FStrings; }
    const TStringList& Strings() const { return FStrings; }
    void SetStrings(const QStringList& lines);

    // '%' unless set otherwise.
    QChar MacroChar() const { return FMacroChar; }
    void SetMacroChar(QChar value) { FMacroChar = value; }

    // The macros as name=value lines.
    const TStringList& Macros() const { return FMacros; }
    // Adds or replaces a macro (the name without the macro character).
    void SetMacro(const QString& name, const QString& value);
    // The value of a macro; empty when there is none of that name.
    QString Macro(const QString& name) const;
    bool HasMacro(const QString& name) const;
    void ClearMacros();

    // One line with the macros replaced.
    QString ExpandMacros(const QString& line) const;
    // Every line with the macros replaced.
    QStringList ExpandedStrings() const;

private:
    TStringList FStrings;
    TStringList FMacros;
    QChar FMacroChar = QLatin1Char('%');
};
