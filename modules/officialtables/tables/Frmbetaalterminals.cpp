#include "Frmbetaalterminals.h"

#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QLabel>
#include <QVBoxLayout>

TfPaymentTerminalForm::TfPaymentTerminalForm(QWidget* parent) : TQumoForm(parent)
{
    SetCaption(S("Beheer betaalterminals"));
    SetTabCaption(S("Beheer betaalterminals"));
    auto* layout = new QVBoxLayout(this);
    FMelding = Named<QLabel>(S("LMelding"),
                             S("Beheer van betaalterminals is in deze installatie niet beschikbaar."), this);
    FMelding->setWordWrap(true);
    layout->addWidget(FMelding);
    layout->addStretch();
}
