#include "Irregister.h"

#include "rtl/Literal.h"

#include <cstdlib>

namespace Irregister {

namespace {

int Getal(const QVariant& v)
{
    return v.isNull() ? 0 : v.toInt();
}

TZittendenUitkomst Test(int zittend, int vrij, int wijziging)
{
    if (zittend + wijziging < 0)
        return TZittendenUitkomst::zuTeWeinigZittenden;
    if (vrij < wijziging)
        return TZittendenUitkomst::zuTeVeel;
    return TZittendenUitkomst::zuGoed;
}

} // namespace

int TTelling::AantalVrij() const
{
    return Getal(Aantal) - Getal(Zittend) - Getal(Ingeschreven);
}

int TTelling::AantalIndVrij() const
{
    return Getal(AantalIndicator) - Getal(ZittendIndicator) - Getal(IngeschrevenIndicator);
}

int TTelling::AantalNietIndVrij() const
{
    return AantalVrij() - AantalIndVrij();
}

bool TTelling::HeeftIndicatorPlaatsen() const
{
    return Getal(AantalIndicator) > 0;
}

QString VrijTekst(int aantal)
{
    if (aantal > 0)
        return QString::number(aantal) + S(" vrij");
    if (aantal == 0)
        return S("volzet");
    return QString::number(std::abs(aantal)) + S(" teveel");
}

TZittendenUitkomst TestZittenden(const TTelling& telling, int wijziging, bool indicator)
{
    if (!telling.HeeftIndicatorPlaatsen())
        return Test(Getal(telling.Zittend), telling.AantalVrij(), wijziging);
    if (indicator)
        return Test(Getal(telling.ZittendIndicator), telling.AantalIndVrij(), wijziging);
    return Test(Getal(telling.Zittend) - Getal(telling.ZittendIndicator), telling.AantalNietIndVrij(), wijziging);
}

QString TeWeinigZittenden()
{
    return S("Er zijn niet zoveel zittenden ingegeven in de capaciteit of een bovenliggende capaciteit.");
}

} // namespace Irregister
