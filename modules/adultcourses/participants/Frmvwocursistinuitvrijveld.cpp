/*
 * Reloads the inherited code tables when the institution changes or the screen appears, and then
 * puts the captions on the flags and labels.
 */
#include "Frmvwocursistinuitvrijveld.h"

#include "Iscolor.h"
#include "Vrijveldcaptions.h"
#include "rtl/Literal.h"

TVWOCusistInUitVrijVeldForm::TVWOCusistInUitVrijVeldForm(QWidget* parent)
    : TCursistInUitVrijVeldBasisForm(parent, "VWO: Cursist Inschrijvingen Vrije velden", "TVWOCursistInuitForm")
{
}

void TVWOCusistInUitVrijVeldForm::InstellingGewijzigd()
{
    HerlaadLijsten();
}

void TVWOCusistInUitVrijVeldForm::Getoond()
{
    HerlaadLijsten();
}

void TVWOCusistInUitVrijVeldForm::HerlaadLijsten()
{
    ++FReloadCount;
    TCursistInUitVrijVeldBasisForm::HerlaadLijsten();
    // While hidden only the tables are read; Getoond reloads and applies the captions later.
    if (IsGetoond())
        PasCaptionsToe();
}

void TVWOCusistInUitVrijVeldForm::PasCaptionsToe()
{
    // Both caption sets must be open, or neither group of captions is touched.
    if (!FVlagCaptions->Active() || !FCaptions->Active())
        return;
    Vrijveldcaptions::PasVlagNummersToe(*FVlagCaptions, FVlaggen);
    Vrijveldcaptions::PasLabelTagsToe(*FCaptions, FLabels);
}

void TVWOCusistInUitVrijVeldForm::VernieuwBenamingen()
{
    for (TInstellingParamClientDataset* lijst : {FCaptions, FVlagCaptions}) {
        // Closed first, so that RefreshCache works with the new institution.
        lijst->Close();
        lijst->ParamByName(S("IS_ID"))->SetValue(ParamISID());
        lijst->RefreshCache();
    }
    PasCaptionsToe();
}
