#pragma once
// The pupil page of the old-decree enrolment wizard (Fradkoiwleerlingbase.h):
// its enrolment date editor is EDatum, it refuses dates from 1 September
// 2018 and only shows the age.

#include "Fradkoiwleerlingbase.h"

extern template class TInsLeerlingBase<TDKOInschrijvingFrame>;

class TInsLeerlingFrame : public TInsLeerlingBase<TDKOInschrijvingFrame>
{
public:
    explicit TInsLeerlingFrame(QWidget* parent = nullptr);
    ~TInsLeerlingFrame() override;

    QLineEdit* EDatum() const;
};
