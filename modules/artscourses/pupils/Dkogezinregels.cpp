#include "Dkogezinregels.h"

#include "checks/Bankiban.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "types/Dbchecks.h"

namespace Dkogezinregels {

bool IsIban(const QString& rekening)
{
    const QString tekst = rekening.trimmed();
    return tekst.size() >= 2 && tekst.at(0).isLetter() && tekst.at(1).isLetter();
}

QString BewaarVorm(const QString& rekening)
{
    return IsIban(rekening) ? Bankiban::TrimIban(rekening) : rekening;
}

void ControleBankrekening(const QString& rekening)
{
    if (rekening.isEmpty())
        return;
    // The field holds 34 characters, an IBAN; the old 12-digit numbers of
    // Belgian accounts still pass their own check.
    if (IsIban(rekening))
        Bankiban::CheckIban(rekening);
    else
        Dbchecks::CheckAccountNumber(rekening);
}

void ControleEmail(const QString& adres)
{
    if (adres.isEmpty())
        return;
    const QString fout = TQumoEmail::CheckEmail(adres);
    if (!fout.isEmpty())
        Qumoutils::RaiseClientError(fout);
}

} // namespace Dkogezinregels
