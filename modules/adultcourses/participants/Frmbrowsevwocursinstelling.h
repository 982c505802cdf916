#pragma once
// The institution lists of adult education that lead to the participant
// lists: the overview of the participants' institutions, whose default link
// lists the participants enrolled there, and the caption-only list of the
// enrolment wizard's helper screens.

#include "Frmbrowsevwoinstelling.h"

class TBrowseVWOCursInstellingForm : public TBrowseVWOInstellingForm
{
    QUMO_FORM_CLASS(TBrowseVWOCursInstellingForm)
public:
    explicit TBrowseVWOCursInstellingForm(QWidget* parent = nullptr);
};

class TBrowseVWOInstellingWizardForm : public TBrowseVWOInstellingForm
{
    QUMO_FORM_CLASS(TBrowseVWOInstellingWizardForm)
public:
    explicit TBrowseVWOInstellingWizardForm(QWidget* parent = nullptr);
};
