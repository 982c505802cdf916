#include "Fraselectlvsrollen.h"

#include "Pickerbasis.h"
#include "pupils/Mijnleerlingen.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

TSelectLVSRollenFrame::TSelectLVSRollenFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("FraSelectLVSRollen"));
    FLeft = Named<QWidget>(QStringLiteral("PLinks"), this);
    FRight = Named<QWidget>(QStringLiteral("PRechts"), this);
    auto* leftLayout = new QVBoxLayout(FLeft);
    auto* rightLayout = new QVBoxLayout(FRight);
    for (int tag = 1; tag <= 16; ++tag) {
        QWidget* panel = tag <= 8 ? FLeft : FRight;
        auto* box =
            Named<QCheckBox>(QStringLiteral("CBRol%1").arg(tag), QStringLiteral("Rol %1").arg(tag), panel);
        Basescreens::SetTag(*box, tag);
        (tag <= 8 ? leftLayout : rightLayout)->addWidget(box);
        FBoxes.append(box);
    }
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FLeft);
    layout->addWidget(FRight, 1);
}

TSelectLVSRollenFrame::~TSelectLVSRollenFrame() = default;

void TSelectLVSRollenFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    FLeft->setFixedWidth(contentsRect().width() / 2);
}

void TSelectLVSRollenFrame::InitRollen(TLVSRollen* rollen)
{
    FRollen = rollen;
    if (!rollen)
        return;
    for (int i = 0; i < rollen->Count(); ++i) {
        const TLVSRol* rol = rollen->GetR(i);
        if (QCheckBox* box = Box(rol->LVRID()))
            box->setText(rol->Description());
    }
}

QCheckBox* TSelectLVSRollenFrame::Box(int tag) const
{
    return Basescreens::BoxWithTag(FBoxes, tag);
}

int TSelectLVSRollenFrame::GetSelected() const
{
    int mask = 0;
    for (const QCheckBox* box : FBoxes)
        if (box->isChecked())
            mask |= int(1u << (Basescreens::Tag(*box) % 32));
    return mask;
}

void TSelectLVSRollenFrame::SetSelected(int mask)
{
    for (QCheckBox* box : FBoxes)
        box->setChecked((quint32(mask) & (1u << (Basescreens::Tag(*box) % 32))) != 0);
}
