#pragma once
// The rental page of the new-decree enrolment wizard, step 5
// (Fradkoiwhuurinstrumenten.h).

#include "Fradkoiwhuurinstrumenten.h"

class TDKOHuurInstrumentenNDFrame : public TDKOHuurInstrumentenBase<TDKOInschrijvingNDFrame>
{
public:
    explicit TDKOHuurInstrumentenNDFrame(QWidget* parent = nullptr);
    ~TDKOHuurInstrumentenNDFrame() override;
};
