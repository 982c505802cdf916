/*
 * Points the inherited class job screen at another provider with its own columns, and overrides
 * the execute step so that a failure ends in a message here instead of leaving the handler as an
 * exception.
 */
#include "Frmvwoklasjobexecutor.h"

#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"

#include <exception>

namespace {

constexpr auto cKlassenProvider = "DSPBrowseVWOKlasInPeriode";

} // namespace

TVWOKlasJobExecutorForm::TVWOKlasJobExecutorForm(QWidget* parent)
    : TKlasJobExecutorForm(parent, TVariant{S(cKlassenProvider),
                                            false,
                                            S("VWK_ID"),
                                            S("VWK_SELECTED"),
                                            {{S("VWK_CODE"), S("Code klas")},
                                             {S("VWK_OMSCHRIJVING"), S("Klas")},
                                             {S("VWK_VAN"), S("Les van")},
                                             {S("VWK_TOT"), S("Les tot")}},
                                            {S("VWK_ID"), S("VWK_SELECTED"), S("VWK_VESTIGINGSPLAATS_FK")}})
{
}

TVWOKlasJobExecutorForm::~TVWOKlasJobExecutorForm() = default;

void TVWOKlasJobExecutorForm::UitvoerenClick()
{
    if (!CanUitvoeren())
        return;
    // VoerJobsUit reports a failed class by throwing. The return in the handler matters: without
    // it the success message would follow the error message. When CanUitvoeren refuses, neither
    // message appears.
    try {
        VoerJobsUit();
    } catch (const std::exception&) {
        Qumodlg::ShowMessage(S("Er heeft zich een fout voorgedaan tijdens het uitvoeren"));
        return;
    }
    Qumodlg::ShowMessage(S("Taak met succes uitgevoerd"));
}
