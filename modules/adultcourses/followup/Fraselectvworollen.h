#pragma once
// The role picker of the adult-education follow-up: the pupil-tracking
// picker (sixteen boxes "Rol 1" to "Rol 16", box n for bit n) captioned
// with the adult-education roles, as a frame and as a dialog with a
// message, OK and cancel; and the participants as the two "my" lists of
// the follow-up show them.
//
//     frame->InitRollen(&rollen);          // TVWORollen
//     frame->SetSelected(0x10000);         // role 16
//     mask = dialog.R();

#include "Dlgselectlvsrollen.h"
#include "Fraselectlvsrollen.h"

#include <QList>

class TDataSet;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TVWORollen;

class TSelectVWORollenFrame : public TSelectLVSRollenFrame
{
public:
    explicit TSelectVWORollenFrame(QWidget* parent = nullptr);
    void InitRollen(TVWORollen* rollen);
    // The roles read once from `bron` (`geladen` tells whether they were),
    // then the captions of the list's role columns, of its boxes and of
    // this picker.
    void ToonRollen(TQumoClientDataSet& bron, TVWORollen& rollen, bool& geladen, TDataSet& lijst,
                    const QList<TQumoDBCheckFlags*>& boxes);
};

namespace Vwovolglijsten {
// The titles of an institution's enrolled participants and their job
// columns hidden (also the sorting names and the validity).
void ToonCursisten(TDataSet& cursisten);
} // namespace Vwovolglijsten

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
