/*
 * Keeps a colour, shows it as a 16 by 16 icon and replaces it when a click leads to a confirmed
 * dialog. OnChange runs only on that path, after the new colour is stored; calling SetColor from
 * code does not trigger it.
 */
#include "Colorbutton.h"

#include "Iscolor.h"

#include <QColorDialog>
#include <QPixmap>

TColorButton::TColorButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    connect(this, &QPushButton::clicked, this, [this] {
        TColor color = FColor;
        if (ChooseColor(this, color)) {
            SetColor(color);
            if (OnChange)
                OnChange();
        }
    });
    SetColor(0);
}

TColorButton::~TColorButton() = default;

void TColorButton::SetColor(TColor value)
{
    FColor = value;
    QPixmap swatch(16, 16);
    swatch.fill(Iscolor::ColorToQColor(value));
    setIcon(QIcon(swatch));
}

bool TColorButton::ChooseColor(QWidget* parent, TColor& color)
{
    QColorDialog dialog(Iscolor::ColorToQColor(color), parent);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // Cancelling leaves the caller's colour untouched.
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid())
        return false;
    color = Iscolor::QColorToColor(dialog.selectedColor());
    return true;
}
