/*
 * Gives the inherited sibling search its own caption and nothing more.
 */
#include "Dlgdkobroerzus.h"

#include "rtl/Literal.h"

TDKOBroerZusForm::TDKOBroerZusForm(QWidget* parent) : TIWSearchBroerZusDialog(parent)
{
    SetCaption(S("Broer/zus opzoeken"));
}
