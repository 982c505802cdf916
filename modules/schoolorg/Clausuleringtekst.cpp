/*
 * Turns lists of excluded education forms, subdivisions, exceptions and finalities into one Dutch
 * sentence with flag bits, from the given data alone. WriteClausuleringTekst lets one writer
 * handle the forms or subdivisions, puts the finality writer's text in front in finality mode, and
 * passes the same flags through both, so that each changes its own bits. OmschrijvingCaption turns
 * such bits into a caption. WriteSpecificatieTekst stands apart: its flags reuse the values 1 and
 * 2 with another meaning, so the two kinds must not be mixed.
 */
#include "Clausuleringtekst.h"
#include "rtl/Literal.h"

namespace Clausuleringtekst {

namespace {

// Trims the two ends only; spaces inside stay as built.
QString TrimEnds(const QString& text)
{
    return text.trimmed();
}

bool Blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// Handles details without subdivisions or exceptions. Bits 1 and 2 exclude each other: flags 4
// becomes 5 when the forms are named by description, and 6 when they are written as "alle
// structuuronderdelen" with their code.
QString WriteOnderwijsvorm(const TClausuleringDetails& d, bool use, int& flags)
{
    QString text = S(" ");
    const int count = static_cast<int>(d.Onderwijsvormen.size());
    if (count == 0) {
        flags &= ~(cFlagOnderwijsvorm | cFlagOnderverdeling);
        return QString();
    }
    const bool structuur = d.FinaliteitModus && use;
    for (int i = 1; i <= count; ++i) {
        const TOnderwijsvorm& vorm = d.Onderwijsvormen.at(i - 1);
        if (structuur) {
            text += S(" alle structuuronderdelen ") + vorm.Code;
            AddKommaOfEn(text, count, i, !d.Onderverdelingen.isEmpty());
        } else {
            text += S(" ") + vorm.Omschrijving.toLower();
            AddKommaOfEn(text, count, i, false);
        }
    }
    if (structuur)
        flags = (flags | cFlagOnderverdeling) & ~cFlagOnderwijsvorm;
    else
        flags = (flags | cFlagOnderwijsvorm) & ~cFlagOnderverdeling;
    // The text starts with one space and each item brings its own, so two spaces follow the colon.
    // TrimEnds doesn't remove them, as they are no longer at an end.
    if (text != S(" ") && d.FinaliteitModus && !use)
        text = (count == 1 ? S("de onderwijsvorm:") : S("de onderwijsvormen:")) + text;
    return TrimEnds(text);
}

// Names each form as a whole with its exceptions behind it, then the separate subdivisions. Form
// ASO with exception Latijn and subdivision Handel TSO gives, outside finality mode, "alle
// onderverdelingen ASO uitgezonderd latijn (ASO), Handel TSO". An exception is found by its form's
// id, so one whose form is not in the list is not printed.
QString WriteOnderverdeling(const TClausuleringDetails& d, int& flags)
{
    QString text = S(" ");
    const int count = static_cast<int>(d.Onderwijsvormen.size());
    const int subdivisions = static_cast<int>(d.Onderverdelingen.size());
    for (int i = 1; i <= count; ++i) {
        const TOnderwijsvorm& vorm = d.Onderwijsvormen.at(i - 1);
        text += (d.FinaliteitModus ? S(" alle structuuronderdelen %1") : S(" alle onderverdelingen %1")).arg(vorm.Code);
        QList<TGroep> uitzonderingen;
        for (const TGroep& groep : d.Uitzonderingen)
            if (groep.OnderwijsvormId == vorm.Id)
                uitzonderingen << groep;
        if (!uitzonderingen.isEmpty()) {
            text += S(" uitgezonderd");
            const int n = static_cast<int>(uitzonderingen.size());
            for (int j = 1; j <= n; ++j) {
                const TGroep& groep = uitzonderingen.at(j - 1);
                text += S(" %1 (%2)").arg(groep.Studierichting.toLower(), groep.OnderwijsvormCode);
                AddKommaOfEn(text, n, j, false);
            }
        }
        AddKommaOfEn(text, count, i, d.FinaliteitModus && subdivisions > 0);
    }
    QString list;
    for (int i = 1; i <= subdivisions; ++i) {
        const TGroep& groep = d.Onderverdelingen.at(i - 1);
        list += (d.FinaliteitModus ? S(" %1 (%2)") : S(" %1 %2")).arg(groep.Studierichting, groep.OnderwijsvormCode);
        AddKommaOfEn(list, subdivisions, i, false);
    }
    if (subdivisions > 0) {
        if (d.FinaliteitModus) {
            if (Blank(text))
                text = (subdivisions == 1 ? S("het structuuronderdeel: ") : S("de structuuronderdelen:")) + list;
            else
                text += (subdivisions == 1 ? S(" en het structuuronderdeel: ") : S(" en de structuuronderdelen: ")) + list;
        } else if (Blank(text)) {
            text = list;
        } else {
            text += S(",") + list;
        }
    }
    flags = (flags & ~cFlagOnderwijsvorm) | cFlagOnderverdeling;
    return TrimEnds(text);
}

// With structuur the finalities are worded as structural parts and bit 4 is cleared, leaving the
// caption to bit 2. Finalities on their own give "de finaliteit:" or "de finaliteiten:" and set
// bit 4.
QString WriteFinaliteit(const TClausuleringDetails& d, bool use, int& flags)
{
    QString text = S(" ");
    const int count = static_cast<int>(d.Finaliteiten.size());
    const bool structuur = !d.Onderverdelingen.isEmpty() || !d.Uitzonderingen.isEmpty() || use;
    if (count == 0) {
        flags &= ~cFlagFinaliteit;
    } else {
        const bool alwaysComma = !d.Onderwijsvormen.isEmpty() || !d.Onderverdelingen.isEmpty();
        for (int i = 1; i <= count; ++i) {
            const QString omschrijving = d.Finaliteiten.at(i - 1).toLower();
            text += structuur ? S(" alle structuuronderdelen van de ") + omschrijving : S(" ") + omschrijving;
            AddKommaOfEn(text, count, i, alwaysComma);
        }
        if (structuur)
            flags &= ~cFlagFinaliteit;
        else
            flags |= cFlagFinaliteit;
    }
    if (text != S(" ") && !structuur)
        text = (count == 1 ? S("de finaliteit:") : S("de finaliteiten:")) + text;
    return TrimEnds(text);
}

} // namespace

bool ClausuleringOpFinaliteitMogelijk(const QString& leerjaarCode)
{
    return leerjaarCode == S("2") || leerjaarCode == S("3") || leerjaarCode == S("4") || leerjaarCode == S("5");
}

// Three items give "a, b en c"; with alwaysComma they give "a, b, en c". The last item gets
// nothing, so a single item has no joiner.
void AddKommaOfEn(QString& text, int count, int i, bool alwaysComma)
{
    if (i >= count)
        return;
    if (alwaysComma || i < count - 1)
        text += S(",");
    if (i == count - 1)
        text += S(" en");
}

bool UseStructuuronderdelen(const TClausuleringDetails& d)
{
    return !d.Uitzonderingen.isEmpty() || !d.Onderverdelingen.isEmpty()
        || (!d.Onderwijsvormen.isEmpty() && !d.Finaliteiten.isEmpty());
}

TClausuleringTekst WriteClausuleringTekst(const TClausuleringDetails& d, int flags)
{
    const bool use = UseStructuuronderdelen(d);
    TClausuleringTekst result;
    if (!d.Onderverdelingen.isEmpty() || !d.Uitzonderingen.isEmpty())
        result.Tekst = WriteOnderverdeling(d, flags);
    else
        result.Tekst = WriteOnderwijsvorm(d, use, flags);
    if (d.FinaliteitModus) {
        const QString finaliteit = WriteFinaliteit(d, use, flags);
        if (!finaliteit.isEmpty()) {
            if (result.Tekst.isEmpty()) {
                result.Tekst = finaliteit;
            } else {
                const int vormen = static_cast<int>(d.Onderwijsvormen.size());
                const int onderverdelingen = static_cast<int>(d.Onderverdelingen.size());
                // "en" is used when one item at most follows the finalities: one form gives "...
                // en alle structuuronderdelen ASO", while two forms are joined with a comma
                // because their own list already has an "en".
                const bool en = (vormen == 0 && onderverdelingen <= 1) || (vormen == 1 && onderverdelingen == 0);
                result.Tekst = finaliteit + (en ? S(" en ") : S(", ")) + result.Tekst;
            }
        }
        if (use && (!d.Finaliteiten.isEmpty() || !d.Onderwijsvormen.isEmpty()))
            result.Tekst = S("de structuuronderdelen: ") + result.Tekst;
    }
    result.Flags = flags;
    return result;
}

QString OmschrijvingCaption(int flags, bool finaliteitModus)
{
    QString caption;
    if ((flags & cFlagOnderwijsvorm) != 0)
        caption = S("de hiernavermelde onderwijsvorm(en)");
    else if ((flags & cFlagOnderverdeling) != 0)
        caption = finaliteitModus ? S("de hiernavermelde studierichting(en)") : S("de hiernavermelde onderverdeling(en)");
    if ((flags & cFlagFinaliteit) != 0) {
        if (caption.isEmpty())
            caption = S("de hiernavermelde finaliteit(en)");
        else
            caption += S(" en ") + S("finaliteit(en)");
    }
    return caption;
}

TSpecificatieTekst WriteSpecificatieTekst(const QList<TSpecificatieItem>& basisopties,
                                         const QList<TSpecificatieItem>& pakketten, int flags)
{
    // Each item ends in a comma and a space, so the last two characters are cut: "Basisopties:
    // Latijn(A), Sport(B)". An empty list gives no text, not a bare prefix.
    auto part = [](const QList<TSpecificatieItem>& items, const QString& prefix) {
        QString text;
        for (const TSpecificatieItem& item : items)
            text += item.Omschrijving + S("(") + item.Cluster + S("), ");
        return items.isEmpty() ? QString() : prefix + text.left(text.size() - 2);
    };
    const QString bo = part(basisopties, S("Basisopties: "));
    const QString pakket = part(pakketten, S("Pakketten: "));
    // Both bits are set or cleared anew and the others stay: flags 7 with basic options but no
    // packages becomes 5.
    flags = basisopties.isEmpty() ? flags & ~cFlagBasisoptie : flags | cFlagBasisoptie;
    flags = pakketten.isEmpty() ? flags & ~cFlagPakket : flags | cFlagPakket;
    TSpecificatieTekst result;
    if (!bo.isEmpty() && !pakket.isEmpty())
        result.Tekst = bo + S("\n") + pakket;
    else
        result.Tekst = bo.isEmpty() ? pakket : bo;
    result.Flags = flags;
    return result;
}

} // namespace Clausuleringtekst
