#pragma once
// The roles of pupil tracking as sixteen check boxes ("Rol 1" to "Rol 16",
// captioned with the roles' descriptions) and their mask: the box of role
// n stands for bit n.
//
//     frame->InitRollen(dm->GetLVSRollen());
//     frame->SetSelected(mask);               // ticks the boxes of the bits
//     mask = frame->GetSelected();

#include "basescreens_export.h"

#include <QFrame>
#include <QList>

class QCheckBox;
class TLVSRollen;

class BASESCREENS_EXPORT TSelectLVSRollenFrame : public QFrame
{
public:
    explicit TSelectLVSRollenFrame(QWidget* parent = nullptr);
    ~TSelectLVSRollenFrame() override;

    // Gives the box of each role (by LVR_ID) the role's description.
    void InitRollen(TLVSRollen* rollen);
    TLVSRollen* Rollen() const { return FRollen; }
    int GetSelected() const;
    void SetSelected(int mask);
    // The box with the tag (1 to 16); nullptr otherwise.
    QCheckBox* Box(int tag) const;
    QWidget* LeftPanel() const { return FLeft; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<QCheckBox*> FBoxes;
    QWidget* FLeft = nullptr;
    QWidget* FRight = nullptr;
    TLVSRollen* FRollen = nullptr;
};
