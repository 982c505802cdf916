/*
 * Gives the base dialog its nine choices; GetSel follows this order, which differs from those of
 * VWOModel and VWOSleutelwoorden.
 */
#include "Dlgselectvwostat.h"

#include "rtl/Literal.h"

TSelectVWOStatForm::TSelectVWOStatForm(QWidget* parent)
    : TSelectStatBasisForm(parent, {S("Per klas"), S("Per modulevariant"), S("Per module"), S("Per Opleidingsvariant"),
                                    S("Per opleiding"), S("Per tarief"), S("Per vestiging"), S("Per lesplaats"),
                                    S("Per Ingerichte modulevariant")})
{
}
