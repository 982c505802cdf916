/*
 * Turns a staff document's type into the class name of its detail screen, as text. A document code
 * is first converted to a type and then takes the same switch, so both routes give the same
 * answer. An empty string means there is no screen.
 */
#include "Psdocforms.h"

#include "rtl/Literal.h"

namespace Psdocforms {

QString DocTypeToForm(TDocType type, const QString& omschrijving)
{
    switch (type) {
    case TDocType::dtRVAC131A:
        return S("TRVAC131AForm");
    case TDocType::dtRVAC131B:
        return S("TRVAC131BForm");
    case TDocType::dtRVAC4:
        return S("TDocDetailsC4Form");
    case TDocType::dtRVAC61:
        return S("TRVAC61Form");
    case TDocType::dtRVAC61SV:
        return S("TRVAC61SVForm");
    case TDocType::DtOvereenk:
        return S("TOvereenkomstForm");
    case TDocType::dtDienstatt:
        return S("TDienstattestForm");
    case TDocType::dtAL3:
        return S("TAL3Form");
    case TDocType::dtAL3bis:
        return S("TAL3bisForm");
    case TDocType::dtAONG:
    case TDocType::dtAONGoud:
        return S("TArbeidsOngevalAangifteForm");
    case TDocType::dtPensas:
    case TDocType::dtPensam:
        return S("TPensioenBriefSchoolForm");
    case TDocType::dtUBH:
        return S("TUitgesteldeBezoldigingHForm");
    case TDocType::dtUB:
        return S("TUitgesteldeBezoldigingForm");
    case TDocType::dtDOOvereenk:
        // The only type whose description matters. The match is exact and case-sensitive:
        // "aanvraag zorgkrediet" would get TDOOvereenkomstForm.
        return omschrijving == S("Aanvraag zorgkrediet") ? S("TAanvraagZorgkredietForm") : S("TDOOvereenkomstForm");
    case TDocType::dtBezoldiging:
        // No module registers this screen: such a document opens nothing.
        return S("TPersoneelBezoldigingForm");
    case TDocType::dtVisualDoc:
        return S("TPersoneelInvulFormulierForm");
    // Listed by name instead of under a default, so a compiler's switch warning can point out a
    // newly added type. Both end in the empty result below.
    case TDocType::dtUnknown:
    case TDocType::dtArbeidsOngevalPreventie:
        break;
    }
    return QString();
}

QString DocCodeToForm(const QString& code, const QString& omschrijving)
{
    return DocTypeToForm(Admtypes::GetDocType(code), omschrijving);
}

} // namespace Psdocforms
