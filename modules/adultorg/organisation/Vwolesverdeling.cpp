/*
 * Checks the hours and people of allocation lines and adds up the load of one person. Tel reads
 * the lines into items, one per combination of teacher, titular, subject and module, and Totalen
 * then sums those items. Both must be given the same person, because Totalen does not filter its
 * grand total.
 */
#include "Vwolesverdeling.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"

namespace Vwolesverdeling {

Currency SplitVoorstel(Currency uren)
{
    // 3 hours give 1.5. An odd fourth decimal cannot be halved exactly, so the other part is best
    // taken as the remainder.
    return CurrencyRounding::RoundHalfEven(uren / 2, 4);
}

QString UrenTekst(Currency uren)
{
    return Sysutils::CurrToStr(uren);
}

bool LeesUren(const QString& tekst, Currency& uren)
{
    return Sysutils::TryStrToCurr(tekst, uren);
}

void CheckUren(bool leeg, Currency uren)
{
    if (!leeg && uren < Currency())
        Qumoutils::RaiseClientError(S(UrenNegatief));
}

void CheckLijn(Currency uren, int lesgever, int titularis, int vak)
{
    // The subject may stay empty on a line with hours, but must be empty on a line without.
    if (uren != Currency()) {
        if (lesgever <= 0 || titularis <= 0)
            Qumoutils::RaiseClientError(S(LesgeverTitularisVerplicht));
    } else if (lesgever > 0 || titularis > 0 || vak > 0) {
        Qumoutils::RaiseClientError(S(NulUrenLeeg));
    }
}

Currency RestUren(int lestijdenOrganisatie, Currency toegekend)
{
    // Only the allocated hours lose their fraction: 40 periods less 12.75 hours leave 28.
    // Allocating more than organised gives a negative rest.
    return Currency(qint64(lestijdenOrganisatie) - CurrencyRounding::Trunc(toegekend));
}

QString LestijdenTekst(int inschrijvingsgeld, int organisatie)
{
    return Sysutils::Format(S("%d (%d)"), {inschrijvingsgeld, organisatie});
}

// --- TPersoonStatItem

TPersoonStatItem::TPersoonStatItem(int lesgever, int titularis, int vak, int module)
    : FLesgever(lesgever), FTitularis(titularis), FVak(vak), FModule(module)
{
}

bool TPersoonStatItem::Ismatch(int lesgever, int titularis, int vak, int module) const
{
    return FLesgever == lesgever && FTitularis == titularis && FVak == vak && FModule == module;
}

// --- TPersoonStats

TPersoonStats::TPersoonStats() = default;
TPersoonStats::~TPersoonStats() = default;

TPersoonStatItem* TPersoonStats::CreateStat(int lesgever, int titularis, int vak, int module)
{
    // The list owns the item. The returned pointer survives later appends, since growing the list
    // moves the shared pointers and not the items.
    FItems.append(std::make_shared<TPersoonStatItem>(lesgever, titularis, vak, module));
    return FItems.last().get();
}

TPersoonStatItem* TPersoonStats::FindStat(int lesgever, int titularis, int vak, int module) const
{
    for (qsizetype i = FItems.size() - 1; i >= 0; --i)
        if (FItems.at(i)->Ismatch(lesgever, titularis, vak, module))
            return FItems.at(i).get();
    return nullptr;
}

TPersoonStatTotalen TPersoonStats::Totalen(int persoon) const
{
    TPersoonStatTotalen totalen;
    // For person 5, items of 10 hours (teacher 5, titular 5), 4 hours (teacher 8, titular 5) and 2
    // hours (teacher 5, titular 9) give total 16, titular 14, teacher 12 and not performed 4.
    for (const auto& item : FItems) {
        totalen.Totaal += item->Uren();
        if (item->TitularisID() == persoon)
            totalen.Titularis += item->Uren();
        if (item->LesgeverID() == persoon)
            totalen.Lesgever += item->Uren();
        if (item->TitularisID() == persoon && item->LesgeverID() != persoon)
            totalen.NietGepresteerd += item->Uren();
    }
    return totalen;
}

void TPersoonStats::Tel(TDataSet& lijnen, int persoon)
{
    const auto id = [&lijnen](const char* veld) {
        const TField* field = lijnen.FieldByName(S(veld));
        return field->IsNull() ? 0 : field->AsInteger();
    };
    // Hours are added to items already present, so a second count on the same object doubles them.
    // The dataset is left at its end.
    for (lijnen.First(); !lijnen.Eof(); lijnen.Next()) {
        const int lesgever = id("J_INTEGER3");
        const int titularis = id("J_INTEGER4");
        if (lesgever != persoon && titularis != persoon)
            continue;
        const int vak = id("J_INTEGER5");
        const int module = id("VOM_ID");
        TPersoonStatItem* item = FindStat(lesgever, titularis, vak, module);
        // Lines with the same four ids share one item; the texts are read just once, for a new
        // item.
        if (!item) {
            item = CreateStat(lesgever, titularis, vak, module);
            item->Lesgever = lijnen.FieldByName(S("VD3_LESGEVER"))->AsString();
            item->Titularis = lijnen.FieldByName(S("VD3_TITULARIS"))->AsString();
            item->Vak = lijnen.FieldByName(S("VD3_VAK"))->AsString();
            item->Module = lijnen.FieldByName(S("VOM_OMSCHRIJVING"))->AsString();
        }
        item->AddUren(lijnen.FieldByName(S("J_CURRENCY1"))->AsCurrency());
    }
}

QStringList TPersoonStats::RijTeksten(const TPersoonStatItem& item)
{
    return {Sysutils::Format(S("%5.2f"), {item.Uren()}), item.Lesgever, item.Titularis, item.Vak, item.Module};
}

QString TPersoonStats::TotaalTekst(const TPersoonStatTotalen& totalen)
{
    return Sysutils::Format(S("Totaal uren: %6.2f  Titularis: %6.2f  lesgever: %6.2f  niet gepresteerd: %6.2f"),
                            {totalen.Totaal, totalen.Titularis, totalen.Lesgever, totalen.NietGepresteerd});
}

} // namespace Vwolesverdeling
