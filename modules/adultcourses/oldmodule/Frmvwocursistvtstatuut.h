#pragma once
// "VWO Steekkaart VT-statuut": the full-time-status periods of an
// adult-education participant, opened from the current participant file
// ("VT-Statuut"). The history screen of the status as it stands, under its
// own caption.

#include "Frmvtstatuutbase.h"

class TVWOCursistVTStatuutForm : public TVTStatuutBaseform
{
    QUMO_FORM_CLASS(TVWOCursistVTStatuutForm)
public:
    explicit TVWOCursistVTStatuutForm(QWidget* parent = nullptr);
};
