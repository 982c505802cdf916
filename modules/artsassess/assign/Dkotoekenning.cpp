/*
 * Turns the mode, step or look-up choice of the assignment screens into filter texts, field names,
 * captions and job values. The functions keep no state, so a screen calls them again after each
 * change. Filter and tick rule read the same flag in the same way, so the rows shown in a mode are
 * the ones that may be ticked.
 */
#include "Dkotoekenning.h"

#include "rtl/Literal.h"

namespace Dkotoekenning {

// Remove mode with subject 12 gives (J_BOOLEAN2='+') AND (IV_ID=12); with subject 0 or -1 the
// second part is left out.
QString RijenFilter(bool verwijderen, qint64 vak)
{
    QString filter = verwijderen ? S("(J_BOOLEAN2='+')") : S("(J_BOOLEAN2='-')");
    if (vak > 0)
        filter += S(" AND ") + VakFilter(vak);
    return filter;
}

QString VakFilter(qint64 vak)
{
    return vak > 0 ? S("(IV_ID=%1)").arg(vak) : QString();
}

bool MagAanvinken(bool verwijderen, const QString& reedsToegekend)
{
    return reedsToegekend == (verwijderen ? QLatin1String("+") : QLatin1String("-"));
}

QString TickVeld(bool verwijderen)
{
    return verwijderen ? S("J_BOOLEAN3") : S("J_BOOLEAN1");
}

QString ActieCaption(bool verwijderen)
{
    return verwijderen ? S("Fiches &verwijderen") : S("Fiches &toekennen");
}

QString Afgerond(bool verwijderen)
{
    return verwijderen ? S("Fiches zijn verwijderd") : S("Fiches zijn toegekend");
}

// The match ignores case: ll_naam becomes LL_NAAMSORT. Other names stay as they are.
void NaamSortering(QString& veld)
{
    for (const char* naam : {"LL_NAAM", "LL_VOORNAAM", "PS_NAAM", "PS_VOORNAAM"})
        if (veld.compare(QLatin1String(naam), Qt::CaseInsensitive) == 0) {
            veld = S(naam) + S("SORT");
            return;
        }
}

QString StapCaption(TStap stap)
{
    switch (stap) {
    case TStap::Voorbereiden:
        return S("V&oorbereiden");
    case TStap::Uitvoeren:
        return S("&Uitvoeren");
    case TStap::Leegmaken:
        return S("&Leegmaken");
    }
    return QString();
}

namespace {

qint64 Gekozen(TPuntenKeuze keuze, qint64 groep, qint64 klas, qint64 leerkracht)
{
    switch (keuze) {
    case TPuntenKeuze::AdmGroep:
        return groep;
    case TPuntenKeuze::Klas:
        return klas;
    case TPuntenKeuze::Leerkracht:
        return leerkracht;
    }
    return -1;
}

} // namespace

bool KanOphalen(qint64 instelling, TPuntenKeuze keuze, qint64 groep, qint64 klas, qint64 leerkracht)
{
    return instelling > 0 && Gekozen(keuze, groep, klas, leerkracht) > 0;
}

QVariantList PuntenJobData(qint64 instelling, const QDate& werkdatum, TPuntenKeuze keuze, qint64 groep, qint64 klas,
                           qint64 leerkracht)
{
    const auto waarde = [&](TPuntenKeuze soort, qint64 id) -> qint64 {
        // With Klas chosen, group 5 and class 7 give -1, 7 and -1.
        return soort == keuze && id > 0 ? id : -1;
    };
    return {instelling, werkdatum, waarde(TPuntenKeuze::AdmGroep, groep), waarde(TPuntenKeuze::Klas, klas),
            waarde(TPuntenKeuze::Leerkracht, leerkracht)};
}

} // namespace Dkotoekenning
