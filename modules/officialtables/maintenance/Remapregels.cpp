/*
 * Decides, from plain values alone, whether a remap or an address action may run and which
 * captions, type codes and hints go with it. No function keeps state, so a caller passes its
 * current inputs and can ask again after every change. The address functions share the action
 * numbers 0 to 4; a number they don't handle yields an empty text or false.
 */
#include "Remapregels.h"

#include "rtl/Literal.h"

namespace Remapregels {

bool MagUitvoeren(TRemapRegel regel, int oudID, int nieuwID, const QString& oudRecordType, const QString& oudCode,
                  bool verwijderen, int userID)
{
    if (oudID == 0)
        return false;
    // Record type and code restrict deletion alone. With user id 5, an official row 10 may be
    // remapped to 20, but the same call gives false once verwijderen is set.
    if (verwijderen && userID != 0 && oudRecordType == QLatin1String("O"))
        return false;
    if (verwijderen && regel == TRemapRegel::rrB && oudCode.startsWith(QLatin1String("999")))
        return false;
    return oudID != nieuwID;
}

bool GemeentePast(const QString& tekst, const QString& deelgemeente, const QString& fusiegemeente)
{
    if (tekst.isEmpty())
        return true;
    return deelgemeente.contains(tekst, Qt::CaseInsensitive) || fusiegemeente.contains(tekst, Qt::CaseInsensitive);
}

TOpschriften ModuleOpschriften(bool opleidingen)
{
    if (opleidingen)
        return {S("Vervang deze opleiding"), S("Door deze opleiding"), S("Oude opleiding verwijderen")};
    return {S("Vervang deze module"), S("Door deze module"), S("Oude module verwijderen")};
}

QString KoppelType(int actie)
{
    switch (actie) {
    case AdresVader:
        return S("AP");
    case AdresMoeder:
        return S("AM");
    case AdresVoogd:
        return S("AV");
    default:
        return {};
    }
}

bool AdresUitvoerenMag(int actie, bool vanGevuld, bool naarGevuld, bool bijGevuld, bool typeGevuld)
{
    switch (actie) {
    case AdresTypeOmzetten:
        return vanGevuld && naarGevuld;
    case AdresBijOmzetten:
        return bijGevuld && typeGevuld;
    case AdresVader:
    case AdresMoeder:
    case AdresVoogd:
        return true;
    default:
        return false;
    }
}

namespace {

QString Persoon(int actie)
{
    switch (actie) {
    case AdresVader:
        return S("vader");
    case AdresMoeder:
        return S("moeder");
    case AdresVoogd:
        return S("voogd");
    default:
        return {};
    }
}

} // namespace

QString KoppelHint(int actie)
{
    const QString persoon = Persoon(actie);
    // The two conversions have no person, so they end here without a hint.
    if (persoon.isEmpty())
        return {};
    // One arg call fills both %1 marks with the same word.
    return S("Adressen van het type \"adres bij %1\" worden op het tabblad ouders in het scherm gezin\n"
             "ingevuld in adres %1")
        .arg(persoon);
}

QString OverschrijfHint(int actie)
{
    const QString persoon = Persoon(actie);
    if (persoon.isEmpty())
        return {};
    return S("Indien er reeds een adres gekoppeld is aan %1 wordt dit overschreven").arg(persoon);
}

} // namespace Remapregels
