#pragma once
// "Curs Cursist Vrije Velden" (tab "Vrije Velden"): the free fields of a
// participant of the older module: ten free texts, five free codes (code
// tables "LLVP1" to "LLVP5"), ten free flags (bits 1 to 10 of "LL_FLAGS"),
// the vehicle registration and a web address. It edits the participant's
// one row and never inserts or deletes.
//
// The captions come from the database-wide caption tables "LLVVC" (texts
// and codes, by the end of the labels' names: `LEVRIJVELDn`,
// `LPEVRIJPARMn`, `LA_LLVPn`) and "LLFVC" (flags, by bit number): texts and
// codes first, then flags, when the tab shows; the refresh button reads the
// flag captions and then the field captions again and applies each.

#include "Frmcursistvrijveldbasis.h"

class TCursistVrijveldForm : public TCursistVrijveldBasisForm
{
    QUMO_FORM_CLASS(TCursistVrijveldForm)
public:
    explicit TCursistVrijveldForm(QWidget* parent = nullptr);

    // The field captions, then the flag captions.
    void SetCaptions() override;
    // The refresh button.
    void VernieuwBenamingen() override;

protected:
    QString GetReportFileName(const QString& reportName) override;

private:
    void PasVeldCaptionsToe();
    void PasVlagCaptionsToe();
};
