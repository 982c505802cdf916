#include "Offtabelregels.h"

#include "types/Admtypescodes.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QRegularExpression>
#include <QUrl>

namespace Offtabelregels {

namespace {

bool IsO(const QString& recordType) { return recordType == QLatin1String("O"); }

} // namespace

bool MagWijzigen(TRechtenRegel regel, const QString& recordType, int userID, bool beheerder)
{
    switch (regel) {
    case TRechtenRegel::rrStandaard:
        return true;
    case TRechtenRegel::rrA:
        return !IsO(recordType) || userID == 0;
    case TRechtenRegel::rrAB:
        return !IsO(recordType) || userID == 0 || beheerder;
    case TRechtenRegel::rrB:
    case TRechtenRegel::rrD:
        return !IsO(recordType) || beheerder;
    case TRechtenRegel::rrBW:
        return !(IsO(recordType) || recordType == QLatin1String("W")) || beheerder;
    case TRechtenRegel::rrC:
        return !IsO(recordType);
    case TRechtenRegel::rrAlleenLezen:
        return false;
    case TRechtenRegel::rrE:
        return recordType.trimmed() == QLatin1String("U") || userID == 0;
    }
    return false;
}

const QStringList& TellingTypes()
{
    static const QStringList types = {
        S("Lager en Kleuter Onderwijs"),
        S("Secundair Onderwijs, niet modulair"),
        S("Modulair Secundair Onderwijs"),
        S("Onderwijs voor Sociale Promotie"),
        S("Hoger Onderwijs"),
        S("Universitair Onderwijs"),
        S("Nederlandse taal (CVO: NT2)"),
        S("Modulair stelsel"),
        S("Tijdelijk project"),
        S("Topsportstatuut MAG ingevuld"),
        S("Topsportstatuut MOET ingevuld"),
        S("Duaal leren"),
        S("Doorstroom"),
        S("Dubbel"),
        S("Arbeidsmarkt"),
        S("Niche"),
    };
    return types;
}

QString LandFout(const QString& recordType, int flags)
{
    if (IsO(recordType))
        return {};
    if ((flags & LandNietGeboorteland) == 0)
        return S("Voor een niet officieel land moet \"Niet toegelaten als geboorteland\" aangevinkt zijn.");
    if ((flags & LandNietDomicilieland) == 0)
        return S("Voor een niet officieel land moet \"Niet toegelaten als domicilieland\" aangevinkt zijn.");
    return {};
}

QString NisCodeVoorLand(bool belgie, const QString& nisCode)
{
    if (!belgie)
        return S(NisBuitenland);
    return nisCode == QLatin1String(NisBuitenland) ? QString() : nisCode;
}

bool IsInstellingsnummer(const QString& nummer)
{
    static const QRegularExpression zesTekens(S("^[A-Za-z0-9]{6}$"));
    return zesTekens.match(nummer).hasMatch();
}

int VakantieFlags(const QDate& van, const QDate& tot, int flags)
{
    if (van.isValid() && tot.isValid() && tot < van)
        Qumoutils::RaiseClientError(S("VAN datum voorbij TOT datum."));
    if (van != tot)
        flags &= ~VakantieLesdag;
    return flags;
}

int VrijVeldTag(const QString& code)
{
    bool ok = false;
    const int n = code.mid(4).trimmed().toInt(&ok);
    const int nummer = ok ? n : 0;
    return code.contains(QLatin1String("VELD")) ? nummer : -nummer;
}

QString WebAdres(const QString& adres)
{
    const QString tekst = adres.trimmed();
    if (tekst.isEmpty())
        return {};
    const bool metSchema = tekst.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
                           || tekst.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    const QString volledig = metSchema ? tekst : S("http://") + tekst;
    const QUrl url(volledig, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()
        || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return {};
    return volledig;
}

bool FilterPast(const QString& tekst, const QString& code, const QString& omschrijving,
                bool omschrijvingZonderHoofdletters)
{
    if (tekst.isEmpty())
        return true;
    return code.contains(tekst, Qt::CaseSensitive)
           || omschrijving.contains(tekst, omschrijvingZonderHoofdletters ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

QStringList OvereenkomstCodes()
{
    QStringList codes;
    for (QStringView code : Admtypes::TDuaalOvereenkomstCode)
        codes << code.toString();
    return codes;
}

QString OvereenkomstOmschrijving(int index)
{
    const int aantal = int(std::size(Admtypes::TDuaalOvereenkomstOmschr));
    return index >= 0 && index < aantal ? Admtypes::TDuaalOvereenkomstOmschr[index].toString() : QString();
}

QStringList KwalificatieCodes()
{
    QStringList codes;
    for (QStringView code : Admtypes::TDuaalKwalificatieTypeCode)
        codes << code.toString();
    return codes;
}

QString KwalificatieOmschrijving(int index)
{
    const int aantal = int(std::size(Admtypes::TDuaalKwalificatieTypeOmschr));
    return index >= 0 && index < aantal ? Admtypes::TDuaalKwalificatieTypeOmschr[index].toString() : QString();
}

} // namespace Offtabelregels
