#pragma once
// The institutions of the pupil file: the list that the pupil file's lists
// and screens follow (their default browser).

#include "Frmbrowseinstelling.h"

class TLLBrowseInstellingenForm : public TBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TLLBrowseInstellingenForm)
public:
    explicit TLLBrowseInstellingenForm(QWidget* parent = nullptr);
    ~TLLBrowseInstellingenForm() override;
};

// The institutions that the help screens of the pupil file follow (their
// default master browser).
class TLLHulpBrowseISForm : public TBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TLLHulpBrowseISForm)
public:
    explicit TLLHulpBrowseISForm(QWidget* parent = nullptr);
    ~TLLHulpBrowseISForm() override;
};

// The same list for the help screens of the primary schools.
class TLLHulpBrowseISBasisForm : public TBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TLLHulpBrowseISBasisForm)
public:
    explicit TLLHulpBrowseISBasisForm(QWidget* parent = nullptr);
    ~TLLHulpBrowseISBasisForm() override;
};

// The institutions of the register numbers: the links open the register
// screens of the chosen institution.
class TLLStamBrowseISForm : public TBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TLLStamBrowseISForm)
public:
    explicit TLLStamBrowseISForm(QWidget* parent = nullptr);
    ~TLLStamBrowseISForm() override;
};
