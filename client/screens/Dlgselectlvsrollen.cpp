/*
 * Puts the roles frame in a dialog with a message above it and OK and cancel below. The form keeps
 * no copy of the mask or the text: its accessors pass straight through to the frame and the label.
 */
#include "Dlgselectlvsrollen.h"

#include "Fraselectlvsrollen.h"
#include "Pickerbasis.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TSelectLVSRollenForm::TSelectLVSRollenForm(QWidget* parent) : TQumoForm(parent)
{
    FMessage = Named<QLabel>(QStringLiteral("PMessage"), this);
    FMessage->setWordWrap(true);
    FFrame = new TSelectLVSRollenFrame(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FMessage);
    layout->addWidget(FFrame, 1);
    Basescreens::AddOkAnnuleren(this, layout, FOK, FAnnuleren);
    connect(FOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(FAnnuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // A widget with a parent is normally drawn inside it; the dialog flag makes this form a window
    // of its own.
    setWindowFlag(Qt::Dialog);
}

TSelectLVSRollenForm::~TSelectLVSRollenForm() = default;

int TSelectLVSRollenForm::GetR() const
{
    return FFrame->GetSelected();
}

void TSelectLVSRollenForm::SetR(int mask)
{
    FFrame->SetSelected(mask);
}

QString TSelectLVSRollenForm::GetT() const
{
    return FMessage->text();
}

void TSelectLVSRollenForm::SetT(const QString& text)
{
    FMessage->setText(text);
}

void TSelectLVSRollenForm::InitRollen(TLVSRollen* rollen)
{
    FFrame->InitRollen(rollen);
}
