/*
 * Formats errors as text plus code, collects them in a list and raises one or all of them through
 * RaiseQumoError, with ErrorLine giving both paths the same wording.
 */
#include "persona/PersonaFouten.h"

#include "comn/Qumoutils.h"
#include "rtl/Format.h"

#include <QStringList>

namespace PersonaFouten {

QString ErrorLine(const TPersonaError& aError)
{
    return Sysutils::Format(QStringLiteral("%s (%s)"), {aError.Fout, aError.Code});
}

void PersonaError(const TPersonaError& aError)
{
    Qumoutils::RaiseQumoError(ErrorLine(aError));
}

} // namespace PersonaFouten

void TPersonaErrors::AddError(const TPersonaError& aError)
{
    FErrors.append(aError);
}

void TPersonaErrors::FreeErrors()
{
    FErrors.clear();
}

QString TPersonaErrors::ErrorText() const
{
    QStringList lines;
    lines.reserve(FErrors.size());
    for (const TPersonaError& error : FErrors)
        lines.append(PersonaFouten::ErrorLine(error));
    return lines.join(QStringLiteral("\r\n"));
}

void TPersonaErrors::RaiseErrors()
{
    // The text is taken before the list is emptied, and the list is emptied before raising,
    // because nothing after the raise runs.
    const QString text = ErrorText();
    FreeErrors();
    Qumoutils::RaiseQumoError(text);
}
