#pragma once
// Filling in a staff member's evaluation questionnaire, question by
// question, through server job 258: the questionnaire screen and question
// frame of the person tests, under the evaluation's caption. Its openers
// (the follow-up screens, "Mijn evaluatiegesprekken", "Te&st" of the
// evaluation forms) create it directly and set its inputs first.

#include "Frapersoontestvraag.h"
#include "Frmpersoonvragenlijst.h"

// The question frame is the person tests' one.
using TTestVraagFrame = TPersoonTestVraagFrame;

class TPersoneelVragenlijstForm : public TPersoonVragenlijstForm
{
    QUMO_FORM_CLASS(TPersoneelVragenlijstForm)
public:
    explicit TPersoneelVragenlijstForm(QWidget* parent = nullptr);
};
