/*
 * Stateless string rules for chip numbers, photo paths and nationality. FotoBestand and
 * RelatiefFotoPad are counterparts: the first joins a stored path to the photo folder, the second
 * cuts that folder off again, and both rely on InFotoMap for the separator. Nothing here touches
 * the disk, so a returned path need not exist.
 */
#include "Idkaartregels.h"

#include "rtl/Literal.h"

namespace Idkaartregels {

int ControleerChipID(const QString& chipID)
{
    if (chipID.isEmpty())
        return ChipLeeg;
    // The length is tested before the characters, so a short text with a wrong character answers
    // ChipFouteLengte.
    if (chipID.size() != ChipLengte)
        return ChipFouteLengte;
    for (const QChar teken : chipID)
        if (!((teken >= u'0' && teken <= u'9') || (teken >= u'A' && teken <= u'F')))
            return ChipFoutTeken;
    return ChipGeldig;
}

bool IsAbsoluutPad(const QString& pad)
{
    if (pad.startsWith(u'/') || pad.startsWith(u'\\'))
        return true;
    return pad.size() >= 2 && pad.at(1) == u':' && pad.at(0).isLetter();
}

QString InFotoMap(const QString& fotoMap, const QString& pad)
{
    if (fotoMap.isEmpty() || fotoMap.endsWith(u'/') || fotoMap.endsWith(u'\\'))
        return fotoMap + pad;
    return fotoMap + u'/' + pad;
}

QString FotoBestand(const QString& opgeslagen, const QString& fotoMap)
{
    QString pad = opgeslagen;
    if (pad.isEmpty())
        return QString();
    // Without this step IsAbsoluutPad would take "\LL_5.jpg" for a path from the root and the
    // photo folder would be skipped.
    if (pad.size() > 2 && pad.at(0) == u'\\' && pad.at(1) != u'\\')
        pad.remove(0, 1);
    return IsAbsoluutPad(pad) ? pad : InFotoMap(fotoMap, pad);
}

QString RelatiefFotoPad(const QString& bestand, const QString& fotoMap)
{
    // Joining an empty path closes the folder with a separator, so "/fotos2/a.jpg" does not count
    // as lying in "/fotos".
    const QString map = InFotoMap(fotoMap, QString());
    if (!map.isEmpty() && bestand.size() > map.size() && bestand.startsWith(map))
        return bestand.mid(map.size());
    return bestand;
}

QString StandaardFoto(const QString& fotoMap, const QString& prefix, qint64 id)
{
    return InFotoMap(fotoMap, prefix + QString::number(id) + S(".jpg"));
}

bool IsBelgischeNationaliteit(const QString& nationaliteit)
{
    return nationaliteit.left(4).toLower() == QLatin1String("belg");
}

} // namespace Idkaartregels
