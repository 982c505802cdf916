/*
 * Turns the numeric types of the registration register into the Dutch words its screens show, and
 * decides which types a main structure offers. The texts sit in constant tables indexed by the
 * type number and are read through functions that check the bounds first. A node's description is
 * put together from its type's words, a code between brackets and the name, and can then be joined
 * with the counts into one line of columns. Nothing is kept between calls, so they may come in any
 * order.
 */
#include "Irtypes.h"

#include "rtl/Literal.h"

#include <QVariant>

namespace Irtypes {

namespace {

// The position in the table is the type's number, so the order must stay that of TTypeCapaciteit.
// A text left out at the end still compiles and leaves a null pointer there.
const char* const cLang[CapaciteitTypeCount] = {
    "School", "Vestigingsplaats", "Hoofdstructuur", "Leerjaar", "Geboortejaar", "Type buitengewoon onderwijs",
    "Pedagogishe eenheid", "Administratieve groep", "Administratieve groep combinatie", "Opleidingsvorm"};
const char* const cKort[CapaciteitTypeCount] = {
    "School", "Vest. plaats", "Hoofdstructuur", "Leerjaar", "Geboortejaar", "Type BO",
    "Pedag. eenheid", "Adm. groep", "AG combinatie", "Opl. vorm"};
const char* const cVoorrang[10] = {
    "Zittende leerlingen",
    "Aanmeldingen",
    "Kinderen van dezelfde leefentiteit (broers/zussen)",
    "Kinderen van personeel",
    "Kinderen van ouders die het Nederlands voldoende machtig zijn",
    "Kinderen die schoollopen op eenzelfde campus",
    "Indicator en niet-indicator leerlingen",
    "Vrije inschrijvingen",
    "Ondervertegenwoordigde groepen",
    "Nederlandstalige leerlingen"};

} // namespace

QString StringCapaciteit(int type)
{
    return type >= 0 && type < CapaciteitTypeCount ? S(cLang[type]) : QString();
}

QString ShortStringCapaciteit(int type)
{
    return type >= 0 && type < CapaciteitTypeCount ? S(cKort[type]) : QString();
}

QString StringVoorrangsgroep(int type)
{
    return type >= 0 && type < 10 ? S(cVoorrang[type]) : QString();
}

QString CodeDeel(const QString& code)
{
    // The closing space belongs to the part, so callers put the name straight behind it, and no
    // stray space remains without a code.
    return code.isEmpty() ? QString() : S("(") + code + S(") ");
}

QString Omschrijving(int type, const QString& code, const QString& naam, bool campus)
{
    switch (type) {
    case irtcSchool:
        return (campus ? S("Campus ") : S("Instelling ")) + CodeDeel(code) + naam;
    case irtcVestigingsplaats:
        return S("Vestigingsplaats ") + CodeDeel(code) + naam;
    case irtcHoofdstructuur:
        return S("Hoofdstructuur ") + CodeDeel(code) + naam;
    case irtcLeerjaar:
    case irtcOpleidingsvorm:
        return CodeDeel(code) + naam;
    case irtcGeboortejaar:
        // The code is itself the year and the name is not used: code 2019 gives "(2019)
        // Geboortejaar 2019".
        return CodeDeel(code) + S("Geboortejaar ") + code;
    case irtcTypeBuitengewoon:
        return S("Type BO ") + CodeDeel(code) + naam;
    case irtcPedagogisheEenheid:
        return S("Pedagogische eenheid ") + CodeDeel(code) + naam;
    case irtcAdmGroep:
        return S("Adm groep ") + CodeDeel(code) + naam;
    case irtcAdmGroepCombinatie:
        return S("Adm groep combinatie ") + CodeDeel(code) + naam;
    default:
        return QString();
    }
}

QList<TTypeKeuze> TypesVoorHoofdstructuur(THoofdStructuur hs, bool campus)
{
    QList<int> types;
    switch (hs) {
    case hs111:
    case hs211:
        types = {0, 1, 2, 3, 4};
        break;
    case hs121:
    case hs221:
        types = {0, 1, 2, 5};
        break;
    case hs311:
    case hs312:
        types = {0, 1, 7, 8};
        break;
    case hs321:
        types = {0, 1, 5, 6, 7, 8, 9};
        break;
    default:
        break;
    }
    QList<TTypeKeuze> keuzes;
    for (int type : types) {
        // For a campus, hs311 goes from 0, 1, 7, 8 to 0, 7, 8.
        if (campus && type == irtcVestigingsplaats)
            continue;
        keuzes.append({type, campus && type == irtcSchool ? S("Campus") : StringCapaciteit(type)});
    }
    return keuzes;
}

QList<int> UitzonderingsTypes()
{
    // These are positions in cVoorrang, not capacity types; 0, 1 and 7 are left out.
    return {2, 3, 4, 5, 6, 8, 9};
}

bool HeeftVolzetVerklaring(THoofdStructuur hs)
{
    return hs == hs311 || hs == hs312 || hs == hs321;
}

QString NodeTekst(const QString& omschrijving, const QVariantList& getallen)
{
    QStringList kolommen{omschrijving};
    // Description "A" with 12, null and 0 gives "A;12;;": an empty column keeps its separator, so
    // later numbers stay in their own column.
    for (const QVariant& getal : getallen)
        kolommen << (getal.isNull() || !getal.isValid() || getal.toInt() == 0 ? QString()
                                                                             : QString::number(getal.toInt()));
    return kolommen.join(QLatin1Char(';'));
}

QString Verklaring(const QVariant& vorigeZittendIndicator)
{
    // Null and every number other than the two markers fall through to the ordinary change.
    if (!vorigeZittendIndicator.isNull() && vorigeZittendIndicator.toInt() == MarkerVolzet)
        return S("Volzet verklaring");
    if (!vorigeZittendIndicator.isNull() && vorigeZittendIndicator.toInt() == MarkerOpheffen)
        return S("Volzet verklaring opheffen");
    return S("Verandering zittenden");
}

} // namespace Irtypes
