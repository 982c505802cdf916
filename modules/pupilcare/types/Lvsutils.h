#pragma once
// What the pupil-tracking screens share: whether the school works with
// levels of access, their push buttons, and the captions of the role boxes
// and columns of the type screens, from the roles ("DSPLVSSelectRol").

#include <QString>

class QWidget;
class TDataSet;

namespace Lvsutils {

// Whether the school's pupil tracking works with levels of access (so
// without a session).
bool GebruiktNiveaus();

// For every role row: the check box below `owner` on bit LVR_ID of the
// field "LVT_ROLLEN" gets LVR_OMSCHRIJVING as its caption, and the field
// "LVT_ROLLEN<id>" of `types` (when given) LVR_CODE as its label. Boxes on
// other fields keep their captions.
void SetLVSRolCaptions(QWidget* owner, TDataSet& roles, TDataSet* types);

} // namespace Lvsutils
