#pragma once
// The payments page of the new-decree enrolment wizard, step 6
// (Fradkoiwbetalingenbase.h).

#include "Fradkoiwbetalingenbase.h"

extern template class TDKOBetalingenBase<TDKOInschrijvingNDFrame>;

class TDKOBetalingenNDFrame : public TDKOBetalingenBase<TDKOInschrijvingNDFrame>
{
public:
    explicit TDKOBetalingenNDFrame(QWidget* parent = nullptr);
    ~TDKOBetalingenNDFrame() override;
};
