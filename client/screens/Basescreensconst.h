/*
 * Gives a mail merge field its Dutch description by using the enumerator's ordinal as index into
 * one array. The strings must therefore keep the order of TMailFieldTypes: an entry moved on one
 * side only gives the wrong text without a compile error.
 */
#pragma once
// Fixed texts of the base screens: the descriptions of the mail merge
// fields, by the member's ordinal (Basescreenstypes.h).

#include "Basescreenstypes.h"

inline constexpr const char* cMailFieldDescriptions[cMailFieldCount] = {
    "Leerling naam",
    "Leerling voornaam",
    "Leerling geboorteDatum",
    "Klascode",
    "Instelling omschrijving",
    "Tekst leerkracht",
    "Interventie onderwerp",
    "Interventie opmerking",
    "Interventie datum",
    "Interventie tijd",
    "Interventie type",
    "Interventie status",
    "Interventie motief",
    "Interventie betrokken persoon",
    "Interventie derden",
    "Interventie begeleiding",
    "Interventie plaats",
    "Verzender naam en voornaam",
    "Email adres verzender",
    "Begeleiding onderwerp",
    "Begeleiding datum",
    "Begeleiding tijd",
    "Begeleiding type",
    "Begeleiding subtype",
    "Begeleiding interventie motief",
    "Begeleiding status",
    "Begeleiding achterliggen probleem",
    "Begeleiding opmerking",
    "Begeleiding betr. pers. 1",
    "Begeleiding betr. pers. 2",
    "Begeleiding betr. pers. 3",
    "Begeleiding externe identificatie",
};

namespace Basescreensconst {

inline QString MailFieldDescription(TMailFieldTypes field)
{
    // There is no range check, so the value must be an enumerator, 0 to 31. For example, mfKlCode
    // has ordinal 3 and gives "Klascode".
    return QString::fromUtf8(cMailFieldDescriptions[int(field)]);
}

} // namespace Basescreensconst
