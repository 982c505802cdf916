/*
 * Gives the person tests' questionnaire screen the evaluation's captions, without adding
 * behaviour.
 */
#include "Frmpersoneelvragenlijst.h"

#include "rtl/Literal.h"

TPersoneelVragenlijstForm::TPersoneelVragenlijstForm(QWidget* parent) : TPersoonVragenlijstForm(parent)
{
    SetCaption(S("Eval Vragenlijst invullen"));
    SetTabCaption(S("Vragenlijst bekijken/invullen"));
}
