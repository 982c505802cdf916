/*
 * Small functions on ids, flag values, texts and dates that keep nothing between calls; the checks
 * answer by raising, not by a result. FlagMasker reaches the table of category bits through
 * CategorieBit, so a category outside the range raises there instead of setting a stray bit.
 */
#include "Sollicitantregels.h"

#include "comn/Qumoutils.h"
#include "types/Admflags.h"

namespace Sollicitantregels {

QString PersoneelsCode(qint64 nummer)
{
    // The padding never cuts: 900 gives "$0384", and a number above 65535 just gets a longer code.
    return QStringLiteral("$") + QString::number(nummer, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

int CategorieBit(int categorie)
{
    // Categories count from 1 and the table from 0, so this test must stay ahead of the lookup.
    if (categorie < 1 || categorie > AantalCategorieen)
        Qumoutils::RaiseQumoError(QStringLiteral("Ongeldige categorie: %d"), {categorie});
    return Admflags::WachtlijstCategorieBit()[categorie - 1];
}

bool HeeftBit(qint64 flags, int bit) { return (flags & (qint64(1) << bit)) != 0; }

namespace {

int NummerNa(const QString& code, int prefix)
{
    bool ok = false;
    // A code no longer than the prefix leaves an empty text, which toInt refuses, so it ends as -1
    // too. With prefix 3, "WSC2" gives 2.
    const int nummer = code.mid(prefix).trimmed().toInt(&ok);
    return ok ? nummer : -1;
}

} // namespace

int VlagNummer(const QString& code) { return NummerNa(code, 4); }

int CategorieNummer(const QString& code) { return NummerNa(code, 3); }

qint64 FlagMasker(const QList<int>& categorieen, bool dossierOK)
{
    // Bit 0 alone makes the mask 1; no category and no dossierOK leave 0. A category listed twice
    // changes nothing.
    qint64 masker = dossierOK ? (qint64(1) << DossierOKBit) : 0;
    for (int categorie : categorieen)
        masker |= qint64(1) << CategorieBit(categorie);
    return masker;
}

QString ZoekTekst(const QString& typed) { return (QStringLiteral("%") + typed + QStringLiteral("%")).toUpper(); }

QString DiplomaTekst(const QString& typed) { return QStringLiteral("%") + typed + QStringLiteral("%"); }

bool MetDiploma(qint64 niveau, qint64 bewijs, const QString& diploma)
{
    // An id of 0 counts as chosen; only a negative one means none.
    return niveau >= 0 || bewijs >= 0 || !diploma.isEmpty();
}

QString AansprekingCode(const QString& geslacht)
{
    if (geslacht == QLatin1String("M"))
        return QStringLiteral("2");
    if (geslacht == QLatin1String("V"))
        return QStringLiteral("3");
    return QString();
}

QString PersoonTekst(const QString& voornaam, const QString& naam, const QDate& geboren, const QString& code)
{
    return QStringLiteral("%1 %2, %3 (Code:%4)")
        .arg(voornaam, naam, geboren.isValid() ? geboren.toString(QStringLiteral("dd/MM/yyyy")) : QString(), code);
}

void CheckVan(const QDate& van, const QDate& tot)
{
    if (van.isValid() && tot.isValid() && tot < van)
        Qumoutils::RaiseClientError(QStringLiteral("VAN datum voorbij TOT datum"));
}

void CheckTot(const QDate& van, const QDate& tot)
{
    if (van.isValid() && tot.isValid() && tot < van)
        Qumoutils::RaiseClientError(QStringLiteral("TOT datum kleiner dan VAN datum"));
}

void CheckDiplomaDatums(const QDate& van, const QDate& uitgereikt)
{
    if (van.isValid() && uitgereikt.isValid() && uitgereikt < van)
        Qumoutils::RaiseClientError(QStringLiteral("VAN datum voorbij TOT datum"));
}

QDate OverTeNemenGeboortedatum(const QDate& datum)
{
    return datum.isValid() && datum != QDate(1899, 12, 30) ? datum : QDate();
}

} // namespace Sollicitantregels
