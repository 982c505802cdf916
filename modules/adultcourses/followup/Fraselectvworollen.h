#pragma once
// The role picker of the adult-education follow-up: the pupil-tracking
// picker (sixteen boxes "Rol 1" to "Rol 16", box n for bit n) captioned
// with the adult-education roles, as a frame and as a dialog with a
// message, OK and cancel.
//
//     frame->InitRollen(&rollen);          // TVWORollen
//     frame->SetSelected(0x10000);         // role 16
//     mask = dialog.R();

#include "Dlgselectlvsrollen.h"
#include "Fraselectlvsrollen.h"

class TVWORollen;

class TSelectVWORollenFrame : public TSelectLVSRollenFrame
{
public:
    explicit TSelectVWORollenFrame(QWidget* parent = nullptr);
    void InitRollen(TVWORollen* rollen);
};

class TSelectVWORollenForm : public TSelectLVSRollenForm
{
    QUMO_FORM_CLASS(TSelectVWORollenForm)
public:
    explicit TSelectVWORollenForm(QWidget* parent = nullptr);

    int R() const { return GetR(); }
    void SetR(int mask) { TSelectLVSRollenForm::SetR(mask); }
    QString T() const { return GetT(); }
    void SetT(const QString& text) { TSelectLVSRollenForm::SetT(text); }
    void InitRollen(TVWORollen* rollen);
};
