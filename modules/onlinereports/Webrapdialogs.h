#pragma once
// The column-description dialogs of the report cards as the web report
// forms use them: a web form's columns may also be attitude columns. Also
// which column-template kinds of a print template carry scores.

#include "forms/Frmrapportformulieren.h"
#include "pupils/WebRapTypes.h"

namespace Webrapdialogs {

// The column-template kinds that carry scores: a score kind has a
// denominator, a score type and its weighting flags.
inline constexpr TWebRapPuntenTypesSet PuntenTypesSet = WebRapPuntenTypeBit(TWebRapKOLOMSJABLOONType::rksPunt);

// Whether RKS_TYPE `type` is one of PuntenTypesSet.
bool IsPuntenType(int type);

} // namespace Webrapdialogs

class TWebRapKolomBeschrijvingForm : public TKolomBeschrijvingForm
{
public:
    using TKolomBeschrijvingForm::TKolomBeschrijvingForm;
    // Point, remark and attitude.
    std::set<TKolomType> AllowedKolomTypes() const override;
};

class TWebRapKolomBeschrijvingenForm : public TKolomBeschrijvingenForm
{
public:
    using TKolomBeschrijvingenForm::TKolomBeschrijvingenForm;
    TKolomBeschrijvingFormClass KolomBeschrijvingFormClass() const override;
};
