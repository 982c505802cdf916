/*
 * Builds the SQL filter texts and the positional job values of the criteria and proces-verbaal
 * screens. GroepFilter joins its search part with the result of DomeinTerm, and both job functions
 * flatten id lists through IDTekst. The functions share no state and can be called in any order.
 */
#include "Dkocriteriaregels.h"

#include "rtl/Literal.h"

namespace Dkocriteriaregels {

QString DomeinTerm(const QString& domeinCode)
{
    return domeinCode.isEmpty() ? QString() : S("(AG_DOMEINCODE=%1)").arg(domeinCode);
}

bool FilterMogelijk(const QString& zoektekst)
{
    return zoektekst.length() > 2;
}

QString GroepFilter(const QString& zoektekst, bool filterAan, const QString& domeinCode)
{
    QString tekst;
    if (filterAan && zoektekst.length() >= 3) {
        QString veilig = zoektekst;
        // Must come before the text enters the literal: d'arc becomes d''arc, so the apostrophe
        // does not end it.
        veilig.replace(S("'"), S("''"));
        // The outer percent signs remain as LIKE wildcards, and one arg call fills all three
        // places: "pia" gives '%pia%' in each.
        tekst = S("(AG_CODE LIKE '%%1%') OR (AG_OMSCHRIJVING LIKE '%%1%') OR (AG_OPTIEDESCR LIKE '%%1%')")
                    .arg(veilig);
    }
    const QString domein = DomeinTerm(domeinCode);
    if (tekst.isEmpty())
        return domein;
    if (domein.isEmpty())
        return tekst;
    // AND binds tighter than OR, so without the brackets the domain would restrict the
    // AG_OPTIEDESCR term only.
    return S("(") + tekst + S(") AND ") + domein;
}

bool BegintMet(const QString& omschrijving, const QString& zoektekst)
{
    return omschrijving.startsWith(zoektekst, Qt::CaseInsensitive);
}

int NieuweVolgorde(int aantal)
{
    // No criteria give 10 and three give 40; the steps leave nine free values in between.
    return aantal * 10 + 10;
}

QStringList ScopesZelfdeOptie()
{
    return {S("Kopieer naar alle graden en leerjaren "), S("Kopieer naar alle leerjaren van dezelfde graad ")};
}

QStringList ScopesAndereOpties()
{
    return {S("Kopieer naar alle graden en leerjaren binnen de gekozen opties"),
            S("Kopieer naar zelfde graad, alle leerjaren binnen de gekozen opties"),
            S("Kopieer naar zelfde graad, zelfde leerjaar binnen de gekozen opties")};
}

QString OptieRegel(const QString& extra, const QString& omschrijving)
{
    return extra + S(" - ") + omschrijving;
}

QString GeldigOpFilter(const QDate& datum)
{
    const QString dag = datum.toString(S("dd/MM/yyyy"));
    return S("((P_GELDIGVAN IS NULL) OR (P_GELDIGVAN <= '%1')) AND ((P_GELDIGTOT IS NULL) OR (P_GELDIGTOT >= '%1'))")
        .arg(dag);
}

QString IDTekst(const QList<qint64>& ids)
{
    QStringList tekst;
    for (qint64 id : ids)
        tekst << QString::number(id);
    return tekst.join(QLatin1Char(','));
}

QVariantList KopieerJobData(qint64 agID, int scope, bool zelfdeOptie, qint64 optieID,
                            const QList<qint64>& aangevinkt)
{
    // The last value is text in both cases; aangevinkt is ignored when copying within the same
    // option.
    return {agID, QVariant(), scope, zelfdeOptie ? QString::number(optieID) : IDTekst(aangevinkt)};
}

QString DomeinFilter(int isFlags)
{
    // Each bit is tested on its own, and the codes do not follow the bit order: 0x30 gives
    // (P_CODE='1') or (P_CODE='3'). In Dkopuntenregels::DomeinFilter, 0x10 shuts out codes 2 to 4
    // instead.
    static const QList<QPair<int, const char*>> bits{
        {0x10, "1"}, {0x80, "2"}, {0x20, "3"}, {0x40, "4"}, {0x200000, "5"}};
    QStringList termen;
    for (const auto& [bit, code] : bits)
        if (isFlags & bit)
            termen << S("(P_CODE='%1')").arg(QString::fromLatin1(code));
    return termen.join(S(" or "));
}

QVariantList PVJobData(qint64 isID, const QDate& begin, const QDate& einde, const QList<qint64>& domeinen,
                       const QList<qint64>& graden, qint64 scID)
{
    return {isID, begin, einde, IDTekst(domeinen), IDTekst(graden), scID};
}

QString BooleanTekst(bool waarde)
{
    return waarde ? S("-1") : S("0");
}

} // namespace Dkocriteriaregels
