/*
 * Adds only a caption; everything else comes from the base form.
 */
#include "Frmdkoleerlingvtstatuut.h"

#include "rtl/Literal.h"

TDKOLeerlingVTStatuutForm::TDKOLeerlingVTStatuutForm(QWidget* parent)
    : TVTStatuutBaseform(parent)
{
    SetCaption(S("DKO Leerlingfiche VT-statuut"));
}
