/*
 * Gives the base dialog its eight choices; GetSel follows this order, which differs from those of
 * OSPModel and OSPSleutelwoorden.
 */
#include "Dlgselectospstat.h"

#include "rtl/Literal.h"

TSelectOSPStatForm::TSelectOSPStatForm(QWidget* parent)
    : TSelectStatBasisForm(parent, {S("Per klas"), S("Per eenheid"), S("Per adm. groep"), S("Per Opleiding"),
                                    S("Per Studiegebied"), S("Per type vrijstelling inschrijfgeld"),
                                    S("Per vestigingsplaats"), S("Per lesplaats")})
{
}
