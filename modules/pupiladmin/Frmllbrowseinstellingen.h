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
