/*
 * Reuses the institution list and replaces its caption once that is built.
 */
#include "Frmbrowsewebzerozuinstelling.h"

TBrowseWebZerozuInstellingenForm::TBrowseWebZerozuInstellingenForm(QWidget* parent)
    : TBrowseInstellingenForm(parent)
{
    SetCaption(QStringLiteral("WebZerozu overzicht instellingen"));
}
