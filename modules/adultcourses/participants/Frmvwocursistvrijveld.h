#pragma once
// The free fields of an adult-education participant, tab "Vrije Velden".
// "VWO: Cursist Vrije Velden" has ten free texts, five free codes (the code
// tables "LLVP1" to "LLVP5"), ten free flags, the vehicle registration and
// a web address. The participant always has his one row: the tab never
// inserts or deletes.
//
// The school names the fields itself: the caption tables "LLVVC" (texts
// and codes, by label name) and "LLFVC" (flags, by bit number) rename the
// labels and flag boxes when the tab shows and when the user asks for the
// captions again ("Benamingen vrije velden ophalen"); a caption whose code
// names no label is reported and skipped.

#include "Frmcursistvrijveldbasis.h"

class TVWOCursistVrijveldForm : public TCursistVrijveldBasisForm
{
    QUMO_FORM_CLASS(TVWOCursistVrijveldForm)
public:
    explicit TVWOCursistVrijveldForm(QWidget* parent = nullptr);

    // Applies both caption tables to the labels and flag boxes.
    void SetCaptions() override;
    // Reads both caption tables again and applies them.
    void VernieuwBenamingen() override;
};
