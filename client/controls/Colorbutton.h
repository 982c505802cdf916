#pragma once
// A button that shows a colour and lets the user choose another in the
// colour dialog (with the custom colours open).
//
//     auto* knop = new TColorButton(QStringLiteral("Kleur voor Zerozu velden"), this);
//     knop->SetColor(Adminprefs::ZerozuKleur());
//     ...
//     Adminprefs::ZerozuKleur() = knop->Color();
//
// ChooseColor is the same dialog for other controls (a double click on a
// label or a grid row).

#include "uicontrols_export.h"
#include "Adminprefs.h"

#include <QPushButton>

#include <functional>

class UICONTROLS_EXPORT TColorButton : public QPushButton
{
public:
    explicit TColorButton(const QString& caption, QWidget* parent = nullptr);
    ~TColorButton() override;

    TColor Color() const { return FColor; }
    void SetColor(TColor value);

    // After the user chose a colour.
    std::function<void()> OnChange;

    // The colour dialog with `color` chosen; true and `color` changed when
    // the user confirmed.
    static bool ChooseColor(QWidget* parent, TColor& color);

private:
    TColor FColor = 0;
};
