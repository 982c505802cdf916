#pragma once
// The full-time status history of an arts-school pupil, opened from the
// pupil file with the pupil as master.

#include "Frmvtstatuutbase.h"

class TDKOLeerlingVTStatuutForm : public TVTStatuutBaseform
{
    QUMO_FORM_CLASS(TDKOLeerlingVTStatuutForm)
public:
    explicit TDKOLeerlingVTStatuutForm(QWidget* parent = nullptr);
};
