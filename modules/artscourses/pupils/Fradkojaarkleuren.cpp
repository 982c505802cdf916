/*
 * Shows a screen's two row colours on two colour buttons and writes them back. Load, Modified and
 * Save all reach the screen through FormAs; when that gives no TDKOJaarKleuren they do nothing and
 * Modified reports false.
 */
#include "Fradkojaarkleuren.h"

#include "Colorbutton.h"
#include "rtl/Literal.h"

#include <QVBoxLayout>

TDKOJaarKleurenSettingsFrame::TDKOJaarKleurenSettingsFrame(QWidget* parent, const QString& objectName)
    : TFormSettingsFrame(parent)
{
    setObjectName(objectName);
    auto* layout = new QVBoxLayout(this);
    BKleur1 = new TColorButton(S("Kleur &1"), this);
    BKleur1->setObjectName(S("BKleur1"));
    BKleur2 = new TColorButton(S("Kleur &2"), this);
    BKleur2->setObjectName(S("BKleur2"));
    layout->addWidget(BKleur1);
    layout->addWidget(BKleur2);
    layout->addStretch(1);
}

void TDKOJaarKleurenSettingsFrame::Load()
{
    if (auto* scherm = FormAs<TDKOJaarKleuren>()) {
        BKleur1->SetColor(scherm->Kleur1());
        BKleur2->SetColor(scherm->Kleur2());
    }
}

bool TDKOJaarKleurenSettingsFrame::Modified()
{
    // One differing colour is enough to count as modified; Save then hands over both together.
    auto* scherm = FormAs<TDKOJaarKleuren>();
    return scherm && (BKleur1->Color() != scherm->Kleur1() || BKleur2->Color() != scherm->Kleur2());
}

void TDKOJaarKleurenSettingsFrame::Save()
{
    if (auto* scherm = FormAs<TDKOJaarKleuren>())
        scherm->SetKleuren(BKleur1->Color(), BKleur2->Color());
}
