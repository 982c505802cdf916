#include "Toetsgroepregels.h"

#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <cmath>

namespace Toetsgroepregels {

namespace {
const QString cStandaardPrefix = QStringLiteral("T Klas ");
} // namespace

QString SchooljaarFilter(const QDate& contractVan, const QDate& contractTot)
{
    const QString tot = contractTot.isValid() ? contractTot.toString(Qt::ISODate) : S("2999-12-31");
    const QString van = contractVan.isValid() ? contractVan.toString(Qt::ISODate) : S("1900-01-01");
    return S("(SJ_GELDIGVAN <= '%1') AND (SJ_GELDIGTOT >= '%2')").arg(tot, van);
}

QString KlassenSchooljaarTekst()
{
    return S("Opgelet! De klassen in 'Mijn Leerlingen' komen niet overeen met het gekozen schooljaar.");
}

QString StandaardGroepCode(const QString& klasCode)
{
    const QString code = StandaardGroepOmschrijving(klasCode);
    return code.size() <= MaxGroepCode ? code : klasCode.trimmed().left(MaxGroepCode);
}

QString StandaardGroepOmschrijving(const QString& klasCode) { return cStandaardPrefix + klasCode.trimmed(); }

QVariant StandaardGroepLeerjaar(bool gevonden, const QString& code)
{
    const QString c = code.trimmed();
    if (!gevonden || c.compare(S("NVT"), Qt::CaseInsensitive) == 0 || c == S("?"))
        return {};
    bool ok = false;
    const int leerjaar = c.toInt(&ok);
    return ok ? QVariant(leerjaar) : QVariant();
}

QVariantList OverdrachtJobData(qint64 vanContract, qint64 groep, qint64 naarContract, TGroepOverdracht modus,
                               const QString& code)
{
    return {vanContract, groep, naarContract, int(modus), code};
}

QString GroepBestaatTekst(const QString& code) { return S("Leerlinggroep <") + code + S("> bestaat reeds!!!"); }

QString ToetsFilter(qint64 groep, qint64 periode, qint64 leergebied)
{
    QStringList delen;
    if (groep > 0)
        delen << S("TT_LEERLINGGROEP_FK=%1").arg(groep);
    if (periode > 0)
        delen << S("TT_PERIODE_FK=%1").arg(periode);
    if (leergebied > 0)
        delen << S("TT_INGLEERGEBIED_FK=%1").arg(leergebied);
    return delen.join(S(" AND "));
}

TScore MaximumGewijzigd(TScore score)
{
    if (!score.Gewenst.isNull() && score.Maximum < score.Gewenst.toDouble())
        score.Gewenst = double(score.Maximum);
    return score;
}

TScore GewenstGewijzigd(TScore score)
{
    if (!score.Gewenst.isNull() && score.Gewenst.toDouble() > score.Maximum) {
        score.Maximum = int(std::nearbyint(score.Gewenst.toDouble())); // the default rounding: half to even
        score = MaximumGewijzigd(score);
    }
    return score;
}

void CheckPunten(double punten, int maximum)
{
    if (punten < 0 || punten > maximum)
        Qumoutils::RaiseClientError(S("Foutieve ingave punten,\n\rwaarde niet tussen 0 en %1").arg(maximum));
}

bool LetterToegestaan(QChar teken, const QString& geldigeLetters)
{
    return geldigeLetters.contains(teken.toUpper()) || geldigeLetters.contains(teken.toLower());
}

void CheckAppreciatie(const QString& tekst)
{
    if (tekst.size() > 125)
        Qumoutils::RaiseClientError(S("U kan maximaal 125 karakters ingeven voor de appreciatie"));
}

qint64 SymboolMasker(qint64 vorig, qint64 nieuw) { return nieuw > vorig ? nieuw - vorig : vorig - nieuw; }

QString AlleenViaKnoppenTekst(bool alleenBekijken)
{
    return S("U kan dit scherm alleen verlaten via de knoppen %1")
        .arg(alleenBekijken ? S("\"Afsluiten\"") : S("\"Verwerken\" of \"Annuleren\""));
}

} // namespace Toetsgroepregels
