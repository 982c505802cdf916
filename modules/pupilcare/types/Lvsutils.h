#pragma once
// The captions of the role boxes and columns of the pupil-tracking type
// screens, from the roles ("DSPLVSSelectRol").

class QWidget;
class TDataSet;

namespace Lvsutils {

// For every role row: the check box below `owner` on bit LVR_ID of the
// field "LVT_ROLLEN" gets LVR_OMSCHRIJVING as its caption, and the field
// "LVT_ROLLEN<id>" of `types` (when given) LVR_CODE as its label. Boxes on
// other fields keep their captions.
void SetLVSRolCaptions(QWidget* owner, TDataSet& roles, TDataSet* types);

} // namespace Lvsutils
