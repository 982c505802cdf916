#pragma once
// The pupil secretary's WebZerozu exchange: the sending screen of one
// institution for pupil shipments (data kind 1); fetched return shipments
// are unpacked into the institution's folders and not processed.

#include "Frmwebzerozuversturen.h"

class TLLWebZerozuVersturenForm : public TWebZerozuVersturenForm
{
    QUMO_FORM_CLASS(TLLWebZerozuVersturenForm)
public:
    explicit TLLWebZerozuVersturenForm(QWidget* parent = nullptr);
    ~TLLWebZerozuVersturenForm() override;
};
