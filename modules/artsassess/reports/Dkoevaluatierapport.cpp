/*
 * Builds the plain values that the evaluation-report screens pass on: job data, filter texts, mail
 * recipients and mail texts. A screen fills a TJobContext and gets back a nine-value list, from
 * StapData for a list step and from RapportData for the report run; both use the same slot order,
 * and a slot without meaning for that call holds -1 or 0. The filter functions turn ticked boxes
 * or chosen ids into dataset filter text. Nothing here touches a widget or a dataset, and the one
 * thing kept between calls is the constant table of class-filter boxes.
 */
#include "Dkoevaluatierapport.h"

#include "comn/Idlist.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"

namespace Dkoevaluatierapport {

namespace {

QString BeperkingTekst(bool beperking)
{
    return beperking ? S("-1") : S("0");
}

} // namespace

// The slots are institution, work year, screen, step, report kind, start, end, periods and
// restriction. On the class screen with institution 12, work year 7 and no restriction, step 0
// gives 12, 7, 0, 0, -1, 0, 0, -1, "0". Step 1 then gives -1 for both institution and work year,
// while the other two screens send the institution with each step.
QVariantList StapData(const TJobContext& c, int stap)
{
    const bool eerste = stap == 0;
    QVariant instelling = c.Instelling;
    if (c.Modus == mdKlas && !eerste)
        instelling = -1;
    const QVariant werkjaar = c.Modus == mdKlas && eerste ? QVariant(c.WerkJaarID) : QVariant(-1);
    // The work year's dates: on the teacher screen always, on the group
    // screen from the second step on.
    const bool data = c.Modus == mdLeerkracht || (c.Modus == mdAG && !eerste);
    const QVariant start = data ? QVariant(c.StartWerkJaar) : QVariant(0);
    const QVariant einde = data ? QVariant(c.EindeWerkJaar) : QVariant(0);
    const QVariant beperking = c.Modus == mdAG ? QVariant(0) : QVariant(BeperkingTekst(c.Beperking));
    return {instelling, werkjaar, int(c.Modus), stap, -1, start, einde, -1, beperking};
}

// Step is -1 here, and the kind and the periods fill the slots that StapData leaves at -1. The
// institution and the dates are not sent again.
QVariantList RapportData(const TJobContext& c, int soort, const QString& periodes)
{
    const QVariant beperking = c.Modus == mdAG ? QVariant(0) : QVariant(BeperkingTekst(c.Beperking));
    return {-1, -1, int(c.Modus), -1, soort, 0, 0, periodes, beperking};
}

QStringList KlasFilterRijen()
{
    return {S("Lagere graad"), S("Middelbare graad"), S("Hogere graad"), S("Specialisatie"),
            S("Domeinoverschrijdend / Eerste graad")};
}

QStringList KlasFilterKolommen()
{
    return {S("1ste leerjaar"), S("2de leerjaar"), S("3de leerjaar"), S("4de leerjaar"), S("5de leerjaar"),
            S("6de leerjaar")};
}

// Built on the first call and then shared, so the returned reference stays valid. Bit holds the
// mask value and not the bit number: middle grade, year 3 gives 1 << (6 + 3 - 1) = 256. Bit 19
// belongs to no box.
const QList<TKlasFilterVak>& KlasFilterVakken()
{
    static const QList<TKlasFilterVak> vakken = [] {
        const QStringList rijen = KlasFilterRijen();
        QList<TKlasFilterVak> result;
        // Lower grade years 1-6 bits 0-5, middle grade 6-11, higher grade
        // years 1-5 bits 12-16, specialisation 17-18, cross-domain first
        // grade 20-21.
        const struct
        {
            int Rij;
            int Jaren;
            int EersteBit;
        } delen[] = {{0, 6, 0}, {1, 6, 6}, {2, 5, 12}, {3, 2, 17}, {4, 2, 20}};
        for (const auto& deel : delen)
            for (int jaar = 1; jaar <= deel.Jaren; ++jaar)
                result << TKlasFilterVak{rijen.at(deel.Rij), jaar, 1 << (deel.EersteBit + jaar - 1)};
        return result;
    }();
    return vakken;
}

// A mask of 0 matches no class, so a caller that wants "no box ticked" to mean "no filter" has to
// handle that case itself.
bool KlasPast(int dkoFlags, int masker)
{
    return (dkoFlags & masker) != 0;
}

QString KlasFilter(const QList<qint64>& klassen)
{
    // An empty id list would give "in ()", which is no valid condition; a condition that is false
    // for each row hides them all instead.
    if (klassen.isEmpty())
        return S("(1=0)");
    TIDList ids;
    for (const qint64 id : klassen)
        ids.Add(int(id));
    return Sysutils::Format(S("(kl_id in (%s)) "), {ids.GetAsString()});
}

QString GraadFilter()
{
    return S("NOT (P_Code in ('01', '02', '05'))");
}

// The codes do not follow the order of TDomein: doDans is the fourth domain in the enum but has
// code "2". A cast of the enum value would therefore pick the wrong row.
QString DomeinCode(TDomein domein)
{
    switch (domein) {
    case doBeeldendeKunst:
        return S("1");
    case doDans:
        return S("2");
    case doMuziek:
        return S("3");
    case doWoord:
        return S("4");
    case doDomeinoverschrijdend:
        return S("5");
    case doGeen:
        break;
    }
    return S("0");
}

int DomeinBit(TDomein domein)
{
    switch (domein) {
    case doBeeldendeKunst:
        return 4;
    case doMuziek:
        return 5;
    case doWoord:
        return 6;
    case doDans:
        return 7;
    default:
        return -1;
    }
}

// Domain 4 with grade 9 gives "(AG_DKODOMEIN_FKP=4) AND (AG_DKOGRAAD_FKP=9)". With one id only
// that term comes back, and with both at -1 value(0) on the empty list yields an empty string,
// which the caller takes as "filter off".
QString GroepFilter(qint64 domeinID, qint64 graadID)
{
    QStringList termen;
    if (domeinID != -1)
        termen << Sysutils::Format(S("(%s=%d)"), {S("AG_DKODOMEIN_FKP"), domeinID});
    if (graadID != -1)
        termen << Sysutils::Format(S("(%s=%d)"), {S("AG_DKOGRAAD_FKP"), graadID});
    if (termen.size() == 2)
        return Sysutils::Format(S("%s AND %s"), {termen.at(0), termen.at(1)});
    return termen.value(0);
}

// The order is pupil, father, mother. Equal addresses are not merged, so parents who share one
// give two entries. Flags of 83886080 (bits 24 and 26) select the pupil and the mother, as far as
// their addresses are filled in.
QList<TOntvanger> Ontvangers(int llFlags, const QString& email, const QString& vader, const QString& moeder)
{
    QList<TOntvanger> result;
    const auto voegtoe = [&](int bit, const QString& adres, bool leerling) {
        if ((llFlags & (1 << bit)) && !adres.trimmed().isEmpty())
            result << TOntvanger{adres.trimmed(), leerling};
    };
    voegtoe(24, email, true);
    voegtoe(25, vader, false);
    voegtoe(26, moeder, false);
    return result;
}

QString MailOnderwerp(const QString& naam, const QString& voornaam)
{
    return Sysutils::Format(S("Evaluatierapport %s %s"), {naam, voornaam});
}

QStringList MailTekst(const QString& naam, const QString& voornaam)
{
    return {S("Beste,"), QString(),
            Sysutils::Format(S("Gelieve in bijlage het evaluatierapport betreffende %s %s te vinden."),
                             {naam.trimmed(), voornaam.trimmed()})};
}

} // namespace Dkoevaluatierapport
