/*
 * Fits the pupil-tracking role picker to adult education and prepares the participant lists beside
 * it. The frame can load the role names on first use and then puts the same names on list columns,
 * check boxes and its own boxes; the dialog leaves the loading of roles to its caller.
 */
#include "Fraselectvworollen.h"

#include "Volgrollen.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Mijnvwoleerlingen.h"
#include "rtl/Literal.h"

TSelectVWORollenFrame::TSelectVWORollenFrame(QWidget* parent) : TSelectLVSRollenFrame(parent)
{
    setObjectName(S("FraSelectVWORollen"));
}

// Takes the adult-education role type only and passes it on to the base, which does the work.
void TSelectVWORollenFrame::InitRollen(TVWORollen* rollen)
{
    TSelectLVSRollenFrame::InitRollen(rollen);
}

void TSelectVWORollenFrame::ToonRollen(TQumoClientDataSet& bron, TVWORollen& rollen, bool& geladen, TDataSet& lijst,
                                       const QList<TQumoDBCheckFlags*>& boxes)
{
    // The flag belongs to the caller and is set last, so a load that throws is tried again on the
    // next call. The captions below are set on each call, loaded or not.
    if (!geladen) {
        bron.Open();
        bron.First();
        rollen.LoadFromDataset(&bron);
        bron.Close();
        geladen = true;
    }
    Volgrollen::SetCaptions(lijst, S("VLF_ROL"), &rollen);
    Volgrollen::SetBoxCaptions(boxes, &rollen);
    InitRollen(&rollen);
}

void Vwovolglijsten::ToonCursisten(TDataSet& cursisten)
{
    cursisten.SetDisplayLabels({{"LL_NAAM", "Naam"},
                                {"LL_VOORNAAM", "Voornaam"},
                                {"VWK_CODE", "Klas"},
                                {"IS_CODE", "Instelling"},
                                {"IMV_AFKORTING", "Module Afkorting"},
                                {"IU_DATUMINSCHRIJVING", "Datum inschrijving"},
                                {"IU_DATUMUITSCHRIJVING", "Datum uitschrijving"}});
    cursisten.HideFields({"IU_ID", "LL_ID", "VL_ID", "IS_ID", "SC_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT",
                          "IU_STAMBOEKNUMMER", "VL_VAN", "VL_TOT"});
}

TSelectVWORollenForm::TSelectVWORollenForm(QWidget* parent) : TSelectLVSRollenForm(parent)
{
    setObjectName(S("SelectVWORollenForm"));
}

// Same narrowing of the role type as in the frame.
void TSelectVWORollenForm::InitRollen(TVWORollen* rollen)
{
    TSelectLVSRollenForm::InitRollen(rollen);
}
