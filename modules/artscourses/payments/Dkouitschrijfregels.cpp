/*
 * Holds the choices made for a stopping pupil in two lists of plain records and derives texts, ids
 * and yes/no answers from them. TUitschrijfBoom is a flat list whose nodes refer to each other by
 * index; ToggleNode keeps options and subjects consistent, and the selection queries read the
 * outcome. In TTebetalenList the flag FUitvoeren decides whether an item counts as a refund in the
 * texts and in the domain check. PasOfficieelToe overwrites that flag for the official kinds.
 */
#include "Dkouitschrijfregels.h"

#include "Dkobetalingregels.h"
#include "rtl/Format.h"
#include "rtl/FormatSettings.h"
#include "rtl/Literal.h"

#include <QStringList>

namespace Dkouitschrijfregels {

int TUitschrijfBoom::AddOptie(int agID, bool tweedeOptie, int domeinID)
{
    TNodeRecord node;
    node.FID = agID;
    node.FNodeType = tweedeOptie ? ntAdmGroep2 : ntAdmGroep;
    node.FDomeinID = domeinID;
    FNodes << node;
    // The index serves as the option argument of AddVak. It stays valid until Clear, because nodes
    // are only appended.
    return int(FNodes.size()) - 1;
}

int TUitschrijfBoom::AddVak(int optie, int dkbID, int domeinID)
{
    TNodeRecord node;
    node.FID = dkbID;
    node.FNodeType = ntVak;
    node.FDomeinID = domeinID;
    node.FParent = optie;
    FNodes << node;
    const int index = int(FNodes.size()) - 1;
    // A negative option gives a subject without a parent, for which ToggleNode skips the lock and
    // the completion step.
    if (optie >= 0)
        FNodes[optie].FChildren << index;
    return index;
}

bool TUitschrijfBoom::ToggleNode(int index)
{
    TNodeRecord& node = FNodes[index];
    // To keep one subject of a checked option, the option itself has to be unchecked first, which
    // unchecks its subjects too.
    if (node.FParent >= 0 && FNodes.at(node.FParent).Selected)
        return false;
    node.Selected = !node.Selected;
    for (int child : std::as_const(node.FChildren))
        FNodes[child].Selected = node.Selected;
    // With subjects A and B, checking A leaves the option alone; checking B then finds every child
    // checked and checks the option, which from then on locks both subjects.
    if (node.FNodeType == ntVak && node.Selected && node.FParent >= 0) {
        TNodeRecord& optie = FNodes[node.FParent];
        bool alle = true;
        for (int child : std::as_const(optie.FChildren))
            alle = alle && FNodes.at(child).Selected;
        if (alle)
            optie.Selected = true;
    }
    return true;
}

bool TUitschrijfBoom::AnySelected() const
{
    for (const TNodeRecord& node : FNodes)
        if (node.Selected)
            return true;
    return false;
}

QString TUitschrijfBoom::SelectedIDs(bool opties) const
{
    QStringList ids;
    // Comparing the two booleans picks both option kinds when `opties` is true and only the
    // subjects when it is false.
    for (const TNodeRecord& node : FNodes)
        if (node.Selected && (node.FNodeType != ntVak) == opties)
            ids << QString::number(node.FID);
    return ids.join(QLatin1Char(','));
}

QList<int> TUitschrijfBoom::SelectedDomeinen() const
{
    QList<int> domeinen;
    // A domain is listed once, at the place of its first checked node.
    for (const TNodeRecord& node : FNodes)
        if (node.Selected && !domeinen.contains(node.FDomeinID))
            domeinen << node.FDomeinID;
    return domeinen;
}

TTebetalenItem& TTebetalenList::Add(int dktID, int soort, Currency bedrag, const QString& domein,
                                    const QString& instrument, int domeinID)
{
    TTebetalenItem item;
    item.FDKT_ID = dktID;
    item.FSoort = soort;
    item.FBedrag = bedrag;
    item.FTerugbetalen = bedrag;
    item.FDomein = domein;
    item.FInstrument = instrument;
    item.FDomeinID = domeinID;
    FItems << item;
    // The reference points into the list, and a later Add may move the items, so it should not be
    // kept beyond that.
    return FItems.last();
}

bool OfficieelMag(const QDate& stop, const QDate& startWerkjaar)
{
    // Only the year of the work year's start is used. For 2024, a stop on 30 September is both
    // allowed and compulsory, one from 1 October to 15 November is allowed only, and one on 16
    // November is neither.
    return stop <= QDate(startWerkjaar.year(), 11, 15);
}

bool OfficieelMoet(const QDate& stop, const QDate& startWerkjaar)
{
    return stop < QDate(startWerkjaar.year(), 10, 1);
}

namespace {
bool Officieel(int soort)
{
    return soort == Dkobetalingregels::TypeOfficieel || soort == Dkobetalingregels::TypeExperiment;
}
} // namespace

void PasOfficieelToe(TTebetalenList& lijst, bool mag, bool moet)
{
    for (int i = 0; i < lijst.Count(); ++i) {
        TTebetalenItem& item = lijst.Item(i);
        if (!Officieel(item.FSoort))
            continue;
        item.FEnabled = mag;
        // Each call replaces an earlier choice for these kinds: with `mag` true and `moet` false
        // the item can be changed but is no longer chosen.
        item.FUitvoeren = moet;
    }
}

bool BedragAanpasbaar(int soort)
{
    return !Officieel(soort);
}

QString LijnTekst(const TTebetalenItem& item)
{
    const QString soort = QString::fromUtf8(Dkobetalingregels::Soort(item.FSoort).Tekst);
    const QString voor = item.FSoort == Dkobetalingregels::TypeHuur ? item.FInstrument : item.FDomein;
    if (item.FUitvoeren)
        return Sysutils::Format(S("%s voor %s: %f €. Terugbetaling van %f €"),
                                {soort, voor, item.FBedrag, item.FTerugbetalen});
    return Sysutils::Format(S("%s voor %s: %f €."), {soort, voor, item.FBedrag});
}

bool LeesBedrag(const QString& tekst, Currency& bedrag)
{
    // The conversion says itself whether the text is an amount: -1 is one.
    return Sysutils::TryStrToCurr(tekst, bedrag);
}

QString TerugbetalingenTekst(const TTebetalenList& lijst)
{
    // The comma joins the items, so the amounts need a decimal point whatever the user's settings
    // are: "104=12.5","105=20".
    const TFormatSettings punt = TFormatSettings::Invariant();
    QStringList items;
    for (int i = 0; i < lijst.Count(); ++i) {
        const TTebetalenItem& item = lijst.Item(i);
        if (item.FUitvoeren)
            items << QLatin1Char('"') + QString::number(item.FDKT_ID) + QLatin1Char('=')
                         + Sysutils::CurrToStr(item.FTerugbetalen, punt) + QLatin1Char('"');
    }
    return items.join(QLatin1Char(','));
}

bool TerugbetalingBuitenDomein(const TTebetalenList& lijst, const QList<int>& domeinen)
{
    for (int i = 0; i < lijst.Count(); ++i) {
        const TTebetalenItem& item = lijst.Item(i);
        // When no node is checked the domain list is empty, and a single chosen refund is enough
        // for true.
        if (item.FUitvoeren && !domeinen.contains(item.FDomeinID))
            return true;
    }
    return false;
}

bool NietFinancierbaar(const QDate& stop)
{
    // An invalid date has month 0 and so gives false.
    return stop.month() == 1 || stop.month() >= 9;
}

bool HuurtNaStop(const QList<QDate>& inleveringen, const QDate& stop)
{
    for (const QDate& inlevering : inleveringen)
        if (inlevering.isValid() && inlevering > stop)
            return true;
    return false;
}

bool OkMogelijk(const QDate& stop, bool volledig, bool ietsAangevinkt)
{
    return stop.isValid() && (volledig || ietsAangevinkt);
}

} // namespace Dkouitschrijfregels
