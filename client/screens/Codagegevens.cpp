/*
 * Keeps the last bank file data of a screen in an ini file. Lees and Schrijf mirror each other:
 * both take the section from VorigeSectie and use the same key names, so a key changed in one must
 * change in the other.
 */
#include "Codagegevens.h"

#include "rtl/Inifiles.h"

namespace Codagegevens {

QString VorigeSectie(const QString& section)
{
    return section + QStringLiteral(".vorige");
}

void Lees(TCustomIniFile& ini, const QString& section, TCodaGegevens& gegevens, bool metBic)
{
    const QString vorige = VorigeSectie(section);
    gegevens.bestandsnaam = ini.ReadString(vorige, QStringLiteral("Bestand"), QString());
    gegevens.rekeningnr = ini.ReadString(vorige, QStringLiteral("Rekening"), QString());
    gegevens.mededeling = ini.ReadString(vorige, QStringLiteral("Mededeling"), QString());
    if (metBic)
        gegevens.BIC = ini.ReadString(vorige, QStringLiteral("BIC"), QString());
    // Any stored number but 1 reads as 0, so 2 gives 0; Schrijf writes CodaType unchanged.
    gegevens.CodaType = ini.ReadInteger(vorige, QStringLiteral("Type"), 0) == 1 ? 1 : 0;
}

void Schrijf(TCustomIniFile& ini, const QString& section, const TCodaGegevens& gegevens, bool metBic)
{
    const QString vorige = VorigeSectie(section);
    ini.WriteString(vorige, QStringLiteral("Bestand"), gegevens.bestandsnaam);
    ini.WriteString(vorige, QStringLiteral("Rekening"), gegevens.rekeningnr);
    ini.WriteString(vorige, QStringLiteral("Mededeling"), gegevens.mededeling);
    // Without metBic the key is not touched, so a BIC stored earlier stays in the file.
    if (metBic)
        ini.WriteString(vorige, QStringLiteral("BIC"), gegevens.BIC);
    ini.WriteInteger(vorige, QStringLiteral("Type"), gegevens.CodaType);
}

} // namespace Codagegevens
