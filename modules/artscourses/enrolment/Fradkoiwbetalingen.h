#pragma once
// The payments page of the old-decree enrolment wizard, step 7
// (Fradkoiwbetalingenbase.h).

#include "Fradkoiwbetalingenbase.h"

extern template class TDKOBetalingenBase<TDKOInschrijvingFrame>;

class TDKOBetalingenFrame : public TDKOBetalingenBase<TDKOInschrijvingFrame>
{
public:
    explicit TDKOBetalingenFrame(QWidget* parent = nullptr);
    ~TDKOBetalingenFrame() override;
};
