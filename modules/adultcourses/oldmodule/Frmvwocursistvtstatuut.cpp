/*
 * Sets the caption; all other behaviour comes from the base form.
 */
#include "Frmvwocursistvtstatuut.h"

#include "rtl/Literal.h"

TVWOCursistVTStatuutForm::TVWOCursistVTStatuutForm(QWidget* parent)
    : TVTStatuutBaseform(parent)
{
    SetCaption(S("VWO Steekkaart VT-statuut"));
}
