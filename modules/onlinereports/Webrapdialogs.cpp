/*
 * Tells which column kinds carry scores, and has the web-report column dialogs accept attitude
 * columns too.
 */
#include "Webrapdialogs.h"

namespace Webrapdialogs {

bool IsPuntenType(int type)
{
    // The range test comes first, since shifting by a negative number is undefined.
    return type >= 0 && type < 8 && (PuntenTypesSet & (1u << unsigned(type))) != 0;
}

} // namespace Webrapdialogs

std::set<TKolomType> TWebRapKolomBeschrijvingForm::AllowedKolomTypes() const
{
    return {ktPunt, ktOpmerking, ktAttitude};
}

TKolomBeschrijvingFormClass TWebRapKolomBeschrijvingenForm::KolomBeschrijvingFormClass() const
{
    return [](QWidget* parent) -> std::unique_ptr<TKolomBeschrijvingForm> {
        return std::make_unique<TWebRapKolomBeschrijvingForm>(parent);
    };
}
