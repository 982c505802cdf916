/*
 * Hands the shared lesson distribution page its own frame name and caption.
 */
#include "Frauurverdelingdetailssettings.h"

#include "rtl/Literal.h"

TUurVerdelingDetailsSettingsframe::TUurVerdelingDetailsSettingsframe(QWidget* parent)
    : TLesverdelingDetailsSettingsFrame(parent, S("UurVerdelingDetailsSettingsframe"), S("Uurverdeling"))
{
}
