/*
 * Gives the inherited declaration screen its window and tab captions; everything else comes from
 * TDimonaStagesForm.
 */
#include "Frmdimonaleerlingstages.h"

TDimonaLeerlingStagesForm::TDimonaLeerlingStagesForm(QWidget* parent) : TDimonaStagesForm(parent)
{
    SetCaption(QStringLiteral("LL Stages Dimona"));
    SetTabCaption(QStringLiteral("Dimona leerling stages"));
}

TDimonaLeerlingStagesForm::~TDimonaLeerlingStagesForm() = default;
