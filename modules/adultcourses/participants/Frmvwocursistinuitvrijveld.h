#pragma once
// The free fields of one school stay of an adult-education participant.
// "VWO: Cursist Inschrijvingen Vrije velden" (tab "Vrije velden InUit") has
// ten free texts, five free codes and ten free flags, named per
// institution. A tab of the schools attended; it edits the stay's one row
// and never inserts or deletes.
//
// The institution is that of the master's row (its field "IS_ID"); the
// seven code tables of that institution ("IUVP1" to "IUVP5" for the codes,
// "IUVVC" and "IUFVC" for the captions) are read again whenever the master
// moves to a stay of another institution, so captions and choices are
// always those of the stay shown. Captions of texts and codes go by the
// labels' tags ("VELDn" tag n, "PARMn" tag -n); a code that cannot be
// placed stops the captions with its message. Flags go by bit number.
// Without a field "IS_ID" among its masters the screen refuses to bind:
// "Geen instelling gevonden".

#include "Frmcursistinuitvrijveldbasis.h"

class TVWOCusistInUitVrijVeldForm : public TCursistInUitVrijVeldBasisForm
{
    QUMO_FORM_CLASS(TVWOCusistInUitVrijVeldForm)
public:
    explicit TVWOCusistInUitVrijVeldForm(QWidget* parent = nullptr);

    // How often the code tables were read.
    int ReloadCount() const { return FReloadCount; }

    // Reads the seven code tables for the institution and applies the
    // captions when the screen shows.
    void HerlaadLijsten() override;
    // The caption pass: flags, then texts and codes (a client error on a
    // code it cannot place).
    void PasCaptionsToe() override;
    // The refresh buttons: both caption tables anew, then the captions.
    void VernieuwBenamingen() override;

protected:
    void InstellingGewijzigd() override;
    void Getoond() override;

private:
    int FReloadCount = 0;
};
