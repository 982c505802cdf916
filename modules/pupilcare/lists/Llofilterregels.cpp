#include "Llofilterregels.h"

#include "rtl/Literal.h"

namespace Llofilterregels {

void BerekenVlaggen(TFilterStaat& staat, bool beideDatums)
{
    const bool begeleiding = staat.TypeBegeleiding >= 0 || staat.SubTypeBegeleiding >= 0 || staat.StatusBegeleiding >= 0;
    const bool interventie = staat.TypeInterventie >= 0 || staat.MotiefInterventie >= 0 || staat.StatusInterventie >= 0;
    staat.FilterBegeleiding = begeleiding || ((staat.FilterIndex == 0 || staat.FilterIndex == 2) && beideDatums);
    staat.FilterInterventie = interventie || ((staat.FilterIndex == 1 || staat.FilterIndex == 2) && beideDatums);
}

int RolMask(int rolFilter)
{
    return rolFilter == 0 ? cAlleRollen : rolFilter;
}

bool RolToegelaten(int rolFilter, int rollen)
{
    return rolFilter == 0 || (rollen & rolFilter) != 0;
}

void LeegAndereGroep(TFilterStaat& staat)
{
    if (staat.FilterIndex == 0)
        staat.TypeInterventie = staat.MotiefInterventie = staat.StatusInterventie = -1;
    else if (staat.FilterIndex == 1)
        staat.TypeBegeleiding = staat.SubTypeBegeleiding = staat.StatusBegeleiding = -1;
}

namespace {

QString Groep(const char* begin, const char* const namen[3], const QString teksten[3], const int ids[3])
{
    QStringList delen;
    for (int i = 0; i < 3; ++i)
        if (ids[i] >= 0)
            delen << S(namen[i]) + teksten[i];
    return delen.isEmpty() ? QString() : S(begin) + delen.join(S(", "));
}

} // namespace

QString Samenvatting(const TFilterStaat& staat, const QString& van, const QString& tot,
                     const TCriteriumTeksten& begeleiding, const TCriteriumTeksten& interventie)
{
    QStringList regels;
    if (!van.isEmpty() && !tot.isEmpty()) {
        static const char* const periodes[] = {"Enkel leeringen met begeleiding tussen %1 en %2",
                                               "Enkel leerlingen met een interventie tussen %1 en %2",
                                               "Leerlingen met een interventie of begeleiding tussen %1 en %2"};
        regels << S(periodes[qBound(0, staat.FilterIndex, 2)]).arg(van, tot);
    }
    static const char* const begeleidingNamen[] = {"type ", "subtype ", "status "};
    static const char* const interventieNamen[] = {"type ", "motief ", "status "};
    const QString bTeksten[] = {begeleiding.Type, begeleiding.SubType, begeleiding.Status};
    const QString iTeksten[] = {interventie.Type, interventie.SubType, interventie.Status};
    const int bIds[] = {staat.TypeBegeleiding, staat.SubTypeBegeleiding, staat.StatusBegeleiding};
    const int iIds[] = {staat.TypeInterventie, staat.MotiefInterventie, staat.StatusInterventie};
    if (const QString b = Groep("Filter begeleidingen op ", begeleidingNamen, bTeksten, bIds); !b.isEmpty())
        regels << b;
    if (const QString i = Groep("Filter interventies op ", interventieNamen, iTeksten, iIds); !i.isEmpty())
        regels << i;
    return regels.join(u'\r');
}

} // namespace Llofilterregels
