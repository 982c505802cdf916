#pragma once
// The institution overviews of the pupil exchanges: the list the
// submission, Discimus and GOK screens of the module browse
// (TInstellingenDepartementForm: the flags as "Vlaggen", the hidden school
// id and the school's main structure on every row) and the list of the
// WebZerozu pupil shipments (TLLBrowseWebZerozuInstellingenForm). The
// screens that open them switch the list's named filters on by name.

#include "Frmbrowseinstelling.h"
#include "Frmbrowsewebzerozuinstelling.h"

class TInstellingenDepartementForm : public TBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TInstellingenDepartementForm)
public:
    explicit TInstellingenDepartementForm(QWidget* parent = nullptr);
    ~TInstellingenDepartementForm() override;

protected:
    void DoAfterOpen() override;
};

class TLLBrowseWebZerozuInstellingenForm : public TBrowseWebZerozuInstellingenForm
{
    QUMO_FORM_CLASS(TLLBrowseWebZerozuInstellingenForm)
public:
    explicit TLLBrowseWebZerozuInstellingenForm(QWidget* parent = nullptr);
    ~TLLBrowseWebZerozuInstellingenForm() override;
};
