/*
 * Gives the Office 365 button its fixed look: the constructor applies it through SetDefaults, and
 * a later call sets the same style, size and glyph again.
 */
#include "Office365button.h"

#include "Adminprefs.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

TOffice365Button::TOffice365Button(QWidget* parent) : TQumoSpeedButton(parent)
{
    SetDefaults();
}

TOffice365Button::~TOffice365Button() = default;

void TOffice365Button::SetDefaults()
{
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setAutoRaise(true);
    setPopupMode(QToolButton::MenuButtonPopup);
    setFixedSize(42, 36);
    setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(abmOffice365))));
}
