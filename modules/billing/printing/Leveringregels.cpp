/*
 * Turns plain values into the job data, the recipients and the mail texts of delivery overviews;
 * nothing is kept between calls, so a result depends on the arguments alone. For a print, the
 * chosen values become one positional list. For a mail, Aanspreking filters the form of address,
 * Aan joins it to the name, and Onderwerp and Inhoud read the outcome from the row's Aan field.
 * Templates are filled in by Mailregels::VulIn, which takes its own row type, so AlsMailrij
 * converts first.
 */
#include "printing/Leveringregels.h"
#include "printing/Mailregels.h"

#include "rtl/Literal.h"

#include <QDateTime>

namespace Leveringregels {

namespace {

// The trimmed text as a number; `none` when it is none.
int Getal(const QString& text, int none)
{
    // toInt returns 0 both for "0" and for a text that is no number, so only ok tells them apart.
    // With none = 1, a blank text gives 1 and " 9 " gives 9.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : none;
}

} // namespace

TPeriode StandaardPeriode(const QDate& werkdatum)
{
    TPeriode periode;
    // The year turns on 1 September: 31 August 2024 gives 2023 to 2024, 1 September 2024 gives
    // 2024 to 2025. The months keep the defaults of TPeriode.
    periode.JaarVan = werkdatum.month() < 9 ? werkdatum.year() - 1 : werkdatum.year();
    periode.JaarTot = werkdatum.month() >= 9 ? werkdatum.year() + 1 : werkdatum.year();
    return periode;
}

QVariantList JobWaarden(const TJobKeuze& keuze, const QDateTime& werkdatum)
{
    // A value is known to the job by its index alone, so the order below must not change. The list
    // gets its full size first because the assignments by index do not extend it.
    QVariantList waarden(15);
    waarden[0] = keuze.TypeDetailboek;
    waarden[1] = keuze.Detailboek;
    waarden[2] = Getal(keuze.JaarVan, 0);
    waarden[3] = Getal(keuze.MaandVan, 1);
    waarden[4] = Getal(keuze.JaarTot, 0);
    waarden[5] = Getal(keuze.MaandTot, 1);
    waarden[6] = keuze.Rekeningperiode;
    waarden[7] = keuze.Betaald;
    waarden[8] = Getal(keuze.Groepering, -1);
    waarden[9] = keuze.Mededeling;
    waarden[10] = werkdatum;
    waarden[11] = keuze.DatumAfdruk;
    waarden[12] = keuze.Saldo;
    waarden[13] = 1;
    waarden[14] = keuze.HuidigeLeerlingen;
    return waarden;
}

std::array<QString, 4> MailAdressenLL(const TLeerlingAdressen& a)
{
    std::array<QString, 4> adressen;
    // The four slots have fixed meanings: own, father, mother, guardian. A slot that does not
    // apply stays empty, so a filled one can follow an empty one.
    if ((a.Flags & MailGezin) == 0)
        return adressen;
    if (a.Flags & MailEigen)
        adressen[0] = a.Eigen.trimmed();
    // Id 0 stands for no address; without that test a row with AdresId 0 would match a father
    // whose address is 0 too. Parents who share the address can both get the mail.
    if (a.AdresId != 0 && a.AdresId == a.VaderAdres && (a.Flags & MailVader))
        adressen[1] = a.Vader.trimmed();
    if (a.AdresId != 0 && a.AdresId == a.MoederAdres && (a.Flags & MailMoeder))
        adressen[2] = a.Moeder.trimmed();
    if (a.AdresId != 0 && a.AdresId == a.VoogdAdres && (a.Flags & MailVoogd))
        adressen[3] = a.Voogd.trimmed();
    return adressen;
}

std::array<QString, 4> MailAdressenPS(int flags, const QString& email)
{
    std::array<QString, 4> adressen;
    if (flags & MailPersoneel)
        adressen[0] = email.trimmed();
    return adressen;
}

QString Aanspreking(const QString& code, const QString& tekst)
{
    // "NVT" matches in any letter case, so " nvt " gives an empty text too, and Aan then falls
    // back to the name alone.
    const QString c = code.trimmed();
    if (c == QLatin1String("?") || c.compare(QLatin1String("NVT"), Qt::CaseInsensitive) == 0)
        return {};
    return tekst.trimmed();
}

QString Aan(const QString& aanspreking, const QString& naamAdres)
{
    if (!aanspreking.trimmed().isEmpty())
        return aanspreking.trimmed() + QLatin1Char(' ') + naamAdres.trimmed();
    return naamAdres.trimmed();
}

QString CodeKlasgroepLL(const QString& klasgroep, qint64 id)
{
    if (!klasgroep.trimmed().isEmpty())
        return S("Klasgroep ") + klasgroep.trimmed();
    return S("LeerlingID ") + QString::number(id);
}

QString CodeKlasgroepPS(const QString& code)
{
    return S("PersoneelsCode ") + code.trimmed();
}

bool IsLeerlingType(const QString& typeIden)
{
    // The codes are compared in capitals only; a lower case "l" is no pupil.
    const QString t = typeIden.trimmed();
    return t == QLatin1String("L") || t == QLatin1String("O") || t == QLatin1String("V") || t == QLatin1String("D");
}

namespace {

Mailregels::TRij AlsMailrij(const TRij& rij)
{
    // The other fields of the mail row stay empty, since VulIn does not read them.
    Mailregels::TRij m;
    m.Naam = rij.Naam;
    m.Voornaam = rij.Voornaam;
    m.Aanspreking = rij.Aanspreking;
    m.NaamAdres = rij.NaamAdres;
    return m;
}

} // namespace

QString Onderwerp(const QString& sjabloon, const TRij& rij)
{
    if (!sjabloon.isEmpty())
        return Mailregels::VulIn(sjabloon.trimmed(), AlsMailrij(rij));
    // Both texts go in with one arg call, so a "%2" inside the account period's description is
    // left as it is.
    return S("Leveringen %1 - %2").arg(rij.Rekening, rij.Aan.trimmed());
}

QStringList Inhoud(const QString& sjabloon, const TRij& rij)
{
    if (!sjabloon.isEmpty())
        return {Mailregels::VulIn(sjabloon, AlsMailrij(rij))};
    return {S("Beste,"),
            QString(),
            S("Gelieve in bijlage een overzicht van de reeds toegekende leveringen van de totale factuur te vinden voor %1")
                .arg(rij.Aan.trimmed()),
            QString(),
            S("Datum: %1").arg(rij.DatumMail),
            S("Rekening: %1").arg(rij.Rekening)};
}

QString Bijlage(const QString& rekening)
{
    return S("Levering-%1.pdf").arg(rekening);
}

QString Formulier(const QString& naamWrp)
{
    return naamWrp.trimmed().isEmpty() ? S("LevDetPer.arf") : naamWrp.trimmed();
}

} // namespace Leveringregels
