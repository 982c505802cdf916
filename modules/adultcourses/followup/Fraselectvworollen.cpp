#include "Fraselectvworollen.h"

#include "pupils/Mijnvwoleerlingen.h"
#include "rtl/Literal.h"

TSelectVWORollenFrame::TSelectVWORollenFrame(QWidget* parent) : TSelectLVSRollenFrame(parent)
{
    setObjectName(S("FraSelectVWORollen"));
}

void TSelectVWORollenFrame::InitRollen(TVWORollen* rollen)
{
    TSelectLVSRollenFrame::InitRollen(rollen);
}

TSelectVWORollenForm::TSelectVWORollenForm(QWidget* parent) : TSelectLVSRollenForm(parent)
{
    setObjectName(S("SelectVWORollenForm"));
}

void TSelectVWORollenForm::InitRollen(TVWORollen* rollen)
{
    TSelectLVSRollenForm::InitRollen(rollen);
}
