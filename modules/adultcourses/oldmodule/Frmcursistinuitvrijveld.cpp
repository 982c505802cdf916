#include "Frmcursistinuitvrijveld.h"

#include "Iscolor.h"
#include "Vrijveldcaptions.h"
#include "rtl/Literal.h"

TCusistInUitVrijVeldForm::TCusistInUitVrijVeldForm(QWidget* parent)
    : TCursistInUitVrijVeldBasisForm(parent, "Curs Cursist Inschrijvingen Vrije velden", "TCursistInuitForm")
{
}

void TCusistInUitVrijVeldForm::InstellingGewijzigd()
{
    // The code tables of the first institution would stay otherwise (unless
    // ContinuousParams): they follow every change, so that choices and
    // captions are those of the enrolment shown.
    HerlaadLijsten();
    if (IsGetoond())
        PasCaptionsToe();
}

void TCusistInUitVrijVeldForm::Getoond()
{
    HerlaadLijsten();
    PasCaptionsToe();
}

void TCusistInUitVrijVeldForm::PasVlagCaptionsToe()
{
    FVlagCaptions->Close();
    FVlagCaptions->ParamByName(S("IS_ID"))->SetValue(ParamISID());
    Vrijveldcaptions::PasVlagNummersToe(*FVlagCaptions, FVlaggen);
    FVlagCaptions->Close();
}

void TCusistInUitVrijVeldForm::PasVeldCaptionsToe()
{
    if (!FCaptions->Active()) {
        FCaptions->ParamByName(S("IS_ID"))->SetValue(ParamISID());
        FCaptions->Open();
    }
    Vrijveldcaptions::PasLabelTagsToe(*FCaptions, FLabels);
}

void TCusistInUitVrijVeldForm::PasCaptionsToe()
{
    PasVlagCaptionsToe();
    PasVeldCaptionsToe();
}

void TCusistInUitVrijVeldForm::VernieuwBenamingen()
{
    FVlagCaptions->Close();
    FVlagCaptions->ParamByName(S("IS_ID"))->SetValue(ParamISID());
    FVlagCaptions->RefreshCache();
    PasVlagCaptionsToe();
    FCaptions->Close();
    FCaptions->ParamByName(S("IS_ID"))->SetValue(ParamISID());
    FCaptions->RefreshCache();
    PasVeldCaptionsToe();
}
