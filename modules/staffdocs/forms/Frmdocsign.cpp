/*
 * Two screens that differ only in their captions and in the page they name. Each constructor hands
 * its page and the same site type to the link form they derive from, and no other behaviour is
 * added here.
 */
#include "Frmdocsign.h"

#include "rtl/Literal.h"

TDocSignZelfAangemaaktForm::TDocSignZelfAangemaaktForm(QWidget* parent) : TVelmoraLinkForm(parent)
{
    SetCaption(S("Digitaal ondertekenen: Opvolging zelf aangemaakt"));
    SetTabCaption(S("Digitaal ondertekenen zelf aangemaakt"));
    SetGroup(S("Digitaal ondertekenen"));
    SetVelmoraLinkForm(S("documentendigitaaltekenenzelfaangemaakt"));
    SetVelmoraSiteType(TVelmoraSiteType::stLeerkracht);
}

TDocSignOpvolgingForm::TDocSignOpvolgingForm(QWidget* parent) : TVelmoraLinkForm(parent)
{
    SetCaption(S("Digitaal ondertekenen: Opvolging"));
    SetTabCaption(S("Digitaal ondertekenen opvolging"));
    SetGroup(S("Digitaal ondertekenen"));
    SetVelmoraLinkForm(S("documentendigitaaltekenenopvolging"));
    SetVelmoraSiteType(TVelmoraSiteType::stLeerkracht);
}
