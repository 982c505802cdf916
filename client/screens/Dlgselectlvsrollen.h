#pragma once
// Asks the roles of pupil tracking: the roles frame under a message, with
// OK and cancel; the mask has the bit of each ticked role.

#include "basescreens_export.h"
#include "widgets/Qumoform.h"

class QLabel;
class QPushButton;
class TLVSRollen;
class TSelectLVSRollenFrame;

class BASESCREENS_EXPORT TSelectLVSRollenForm : public TQumoForm
{
    QUMO_FORM_CLASS(TSelectLVSRollenForm)
public:
    explicit TSelectLVSRollenForm(QWidget* parent = nullptr);
    ~TSelectLVSRollenForm() override;

    int GetR() const;
    void SetR(int mask);
    QString GetT() const;
    void SetT(const QString& text);
    void InitRollen(TLVSRollen* rollen);

    TSelectLVSRollenFrame* Frame() const { return FFrame; }
    QPushButton* BOK() const { return FOK; }
    QPushButton* BAnnuleren() const { return FAnnuleren; }

private:
    TSelectLVSRollenFrame* FFrame = nullptr;
    QLabel* FMessage = nullptr;
    QPushButton* FOK = nullptr;
    QPushButton* FAnnuleren = nullptr;
};
