#include "Frmllbrowseinstellingen.h"

TLLBrowseInstellingenForm::TLLBrowseInstellingenForm(QWidget* parent) : TBrowseInstellingenForm(parent)
{
    SetCaption(QStringLiteral("LL Steekkaart Overzicht instellingen"));
    SetGroup(QStringLiteral("Instelling"));
}

TLLBrowseInstellingenForm::~TLLBrowseInstellingenForm() = default;
