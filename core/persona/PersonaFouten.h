#pragma once
// Errors of the staff-platform checks that the staff screens and the model
// share: a code and a text, a list that collects them, and the errors every
// screen uses by name.

#include "schoolcore_export.h"

#include <QList>
#include <QString>
#include <QStringView>

// One error: the platform's or our own code, and its text.
struct SCHOOLCORE_EXPORT TPersonaError
{
    QString Code;
    QString Fout;
};

// A constant error of the tables below; converts to TPersonaError wherever
// one is taken.
struct TPersonaErrorConst
{
    QStringView Code;
    QStringView Fout;

    operator TPersonaError() const { return TPersonaError{Code.toString(), Fout.toString()}; } // NOLINT(google-explicit-constructor)
};

// Errors collected before they are shown or raised together.
class SCHOOLCORE_EXPORT TPersonaErrors
{
public:
    // Appends a copy.
    void AddError(const TPersonaError& aError);
    void FreeErrors();
    bool HasErrors() const { return !FErrors.isEmpty(); }
    const QList<TPersonaError>& Errors() const { return FErrors; }
    // One line "<Fout> (<Code>)" per error, joined by CR LF; empty when none.
    QString ErrorText() const;
    // Empties the list, then raises EQumoError with the text ErrorText gave.
    [[noreturn]] void RaiseErrors();

private:
    QList<TPersonaError> FErrors;
};

namespace PersonaFouten {

inline constexpr TPersonaErrorConst cWError1001{u"w1001", u"In persona kan niet uitgevinkt worden indien gemeld bij Persona"};
inline constexpr TPersonaErrorConst cWError1002{u"w1002", u"De school mag niet meer gewijzigd worden indien gemeld bij Persona"};
inline constexpr TPersonaErrorConst cWError1003{u"w1003", u"De begindatum mag niet meer gewijzigd worden indien gemeld bij Persona"};
inline constexpr TPersonaErrorConst cWError1004{u"w1004", u"Begindatum ligt na de einddatum"};
inline constexpr TPersonaErrorConst cWError2001{u"w2001", u"Het type voordeel mag niet gewijzigd worden indien gemeld bij Persona"};
inline constexpr TPersonaErrorConst cWError2002{u"w2002", u"fietslease_melding_id is verplicht in te geven"};
inline constexpr TPersonaErrorConst cError13036{u"13036", u"Het flexbudget is lager dan de gevorderde leasekost"};
inline constexpr TPersonaErrorConst cError13037{u"13037", u"Vroegst mogelijke leasejaar voor een melding is 2025"};
inline constexpr TPersonaErrorConst cError13040{u"13040", u"De begin- en einddatum van de gevorderde leasekost dienen in hetzelfde kalenderjaar te vallen"};

// The text of one error: "<Fout> (<Code>)".
SCHOOLCORE_EXPORT QString ErrorLine(const TPersonaError& aError);
// Raises EQumoError with ErrorLine's text.
[[noreturn]] SCHOOLCORE_EXPORT void PersonaError(const TPersonaError& aError);

} // namespace PersonaFouten
