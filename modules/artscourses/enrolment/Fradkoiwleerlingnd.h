#pragma once
// The pupil page of the new-decree enrolment wizard (Fradkoiwleerlingbase.h):
// it refuses enrolment dates up to 31 August 2018 and stores the age in
// the pupil.

#include "Fradkoiwleerlingbase.h"

extern template class TInsLeerlingBase<TDKOInschrijvingNDFrame>;

class TInsLeerlingNDFrame : public TInsLeerlingBase<TDKOInschrijvingNDFrame>
{
public:
    explicit TInsLeerlingNDFrame(QWidget* parent = nullptr);
    ~TInsLeerlingNDFrame() override;
};
