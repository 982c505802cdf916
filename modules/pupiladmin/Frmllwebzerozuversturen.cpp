/*
 * Builds the pupil variant of the sending screen by setting FSoortGegInt.
 */
#include "Frmllwebzerozuversturen.h"

TLLWebZerozuVersturenForm::TLLWebZerozuVersturenForm(QWidget* parent) : TWebZerozuVersturenForm(parent)
{
    FSoortGegInt = 1;
}

TLLWebZerozuVersturenForm::~TLLWebZerozuVersturenForm() = default;
