#pragma once
// "Curs Cursist Inschrijvingen Vrije velden" (tab "Vrije velden InUit"):
// the free fields of a participant's enrolment in a school in the older
// module: ten free texts, five free codes (institution code tables "IUVP1"
// to "IUVP5") and ten free flags (bits 1 to 10 of "IU_FLAGS"), named per
// institution. It edits the enrolment's one row and never inserts or
// deletes.
//
// The institution is the data source with a field "IS_ID" in the master
// chain (none: "Geen instelling gevonden"). The institution code tables of
// the screen (the five code lists and the caption tables "IUVVC" and
// "IUFVC") are read for it when the screen shows and whenever the master
// moves to an enrolment of another institution, `ContinuousParams` or not:
// choices and captions are always those of the enrolment shown. On
// showing: the code tables, the flag captions (by bit number), then the
// captions of texts and codes (by the labels' tags: "VELDn" tag n, "PARMn"
// tag -n; a code that cannot be placed stops with its message). Both
// refresh buttons read the flag captions and then the field captions anew
// and apply each.

#include "Frmcursistinuitvrijveldbasis.h"

class TCusistInUitVrijVeldForm : public TCursistInUitVrijVeldBasisForm
{
    QUMO_FORM_CLASS(TCusistInUitVrijVeldForm)
public:
    explicit TCusistInUitVrijVeldForm(QWidget* parent = nullptr);

    // Kept for the screens that set it; the code tables follow every change
    // of institution either way.
    bool ContinuousParams() const { return FContinuousParams; }
    void SetContinuousParams(bool value) { FContinuousParams = value; }

    // Flags, then texts and codes.
    void PasCaptionsToe() override;
    // The refresh buttons.
    void VernieuwBenamingen() override;

protected:
    void InstellingGewijzigd() override;
    void Getoond() override;

private:
    void PasVlagCaptionsToe();
    void PasVeldCaptionsToe();

    bool FContinuousParams = false;
};
