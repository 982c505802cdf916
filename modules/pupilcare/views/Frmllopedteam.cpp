/*
 * Lists the staff around one pupil, read only, with a grid column for each role known to the
 * session. The form takes pupil and school from the master, lets the pupil card find the
 * enrolment, and opens the team dataset on that enrolment and school. Role columns are named by
 * number, FA_ROL1 and up, and get their captions only once both the data module and an open
 * dataset are present, whichever comes first.
 */
#include "Frmllopedteam.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Fralloleerlingfiche.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Mijnleerlingen.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"

#include <QVBoxLayout>

namespace {

// Highest role number whose column is hidden on opening; a column numbered above it would stay
// visible even without a matching role.
constexpr int cRollen = 16;

} // namespace

TLLOPedagogischTeamFrame::TLLOPedagogischTeamFrame(TQumoDBForm* form, QWidget* parent) : TLLOBaseFrame(form, parent)
{
    FTeam = form->CreateClientDataSet(S("DSPLLOPedagogischTeam"), S("CDSPedagogischTeam"));
    FTeam->SetReadOnly(true);
    FTeam->AddCalcField(S("FA_ROLLEN"), TFieldType::ftString, 255);
    // Joins the codes of the roles a person has into one text: with nonzero fields for roles coded
    // A and C the result is "A, C". The column is found by the role's LVRID, not by its position
    // in the list. Without a data module or roles the text is empty.
    FTeam->OnCalcFields = [this](TDataSet& dataSet) {
        QStringList codes;
        if (Datamodule() != nullptr)
            if (TLVSRollen* rollen = Datamodule()->GetLVSRollen())
                for (int i = 0; i < rollen->Count(); ++i) {
                    const TLVSRol* rol = rollen->GetR(i);
                    TField* veld = dataSet.FindField(S("FA_ROL%1").arg(rol->LVRID()));
                    if (veld != nullptr && veld->AsInteger() != 0)
                        codes << rol->Code();
                }
        dataSet.FieldByName(S("FA_ROLLEN"))->SetAsString(codes.join(S(", ")));
    };
    FTeam->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"U_NAAMVOLLEDIG", "Gebruikersnaam"}, {"PS_NAAM", "Naam"}, {"PS_VOORNAAM", "Voornaam"},
                                  {"PS_GSM", "Gsm"}, {"PS_EMAIL", "Email"}, {"PS_CODE", "Code"},
                                  {"PS_GESLACHT", "Geslacht"}, {"PS_STAMBOEKNUMMER", "Stamnummer"},
                                  {"FA_ROLLEN", "Rollen"}});
        dataSet.HideFields({"U_ID", "PS_ID", "FA_EXTRADATA", "FA_ROLLEN"});
        // All role columns are hidden first, then RolCaptions shows those that belong to a role of
        // the session. In the reverse order none would remain visible.
        for (int i = 1; i <= cRollen; ++i)
            if (TField* veld = dataSet.FindField(S("FA_ROL%1").arg(i)))
                veld->SetVisible(false);
        RolCaptions();
    };
    FDSTeam = form->CreateDataSource(FTeam);
    FGrid = Named<TQumoDBgrid>(S("GRTeam"), this);
    FGrid->SetReadOnly(true);
    FGrid->SetDataSource(FDSTeam);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FGrid);
}

void TLLOPedagogischTeamFrame::SetDatamodule(TQumoAdminDataModule* dataModule)
{
    TLLOBaseFrame::SetDatamodule(dataModule);
    // Repeats the captions for a dataset that was opened before the data module arrived; if it is
    // still closed, RolCaptions returns and AfterOpen calls it later.
    RolCaptions();
}

void TLLOPedagogischTeamFrame::RolCaptions()
{
    if (Datamodule() == nullptr || !FTeam->Active())
        return;
    TLVSRollen* rollen = Datamodule()->GetLVSRollen();
    if (rollen == nullptr)
        return;
    for (int i = 0; i < rollen->Count(); ++i) {
        const TLVSRol* rol = rollen->GetR(i);
        TField* veld = FTeam->FindField(S("FA_ROL%1").arg(rol->LVRID()));
        // A role without a column in the dataset is skipped.
        if (veld == nullptr)
            continue;
        veld->SetDisplayLabel(rol->Description());
        veld->SetGridCaption(rol->Code());
        veld->SetVisible(true);
    }
    // The source is assigned to the grid again after the captions and visibility of its fields
    // have changed.
    FGrid->SetDataSource(FDSTeam);
}

TLLOPedagogischTeamForm::TLLOPedagogischTeamForm(QWidget* parent) : TLLOBaseForm(parent)
{
    SetCaption(S("LLO Pedagogisch team"));
    SetTabCaption(S("Pedagogisch team"));
    AddReportDef(S("Pedagogisch team"), S("LLOPedTeam.arf"), true);
    FFrame = Named<TLLOPedagogischTeamFrame>(S("LLOPedagogischTeamFr"), this, this);
    layout()->addWidget(FFrame);
    SetMainDataSource(FFrame->DSPedagogischTeam());
    Screenrights::NoRecordChanges(*this);
}

// The pupil is required and its absence raises an error, while a missing school becomes -1 and the
// work goes on.
void TLLOPedagogischTeamForm::DoSetMasterBrowser(TDataSource* master)
{
    FFrame->SetDatamodule(dynamic_cast<TQumoAdminDataModule*>(DMQumo()));
    TDataSource* leerlingBron = FindDataSourceWithField(master, S("LL_ID"), true);
    if (leerlingBron == nullptr || leerlingBron->DataSet() == nullptr)
        Qumoutils::RaiseClientError(S("Kon de leerling ID niet bepalen"));
    const int leerling = IDOf(leerlingBron->DataSet()->FieldByName(S("LL_ID")));
    TDataSource* schoolBron = FindDataSourceWithField(master, S("SC_ID"), true);
    FSchoolID = schoolBron != nullptr && schoolBron->DataSet() != nullptr
                    ? IDOf(schoolBron->DataSet()->FieldByName(S("SC_ID")))
                    : -1;
    TLLOBaseForm::DoSetMasterBrowser(master);
    // The team follows the pupil's enrolment, which the card finds.
    LLOleerlingFicheFr()->ShowDataFor(leerling, FSchoolID, Adminprefs::WerkDatum());
    TQumoClientDataSet* kaart = LLOleerlingFicheFr()->CDSLLOLeerlingData();
    // An empty or closed card gives enrolment -1, so the team is still opened and does not keep
    // showing the previous pupil's.
    const int inschrijving = kaart->Active() && !kaart->Eof() ? IDOf(kaart->FieldByName(S("IU_ID"))) : -1;
    TQumoClientDataSet* team = FFrame->CDSPedagogischTeam();
    // Both parameters are set while the dataset is closed, so the team is read once with the new
    // pair and not with a mix of old and new.
    team->Close();
    team->ParamByName(S("IU_ID"))->SetValue(inschrijving);
    team->ParamByName(S("SC_ID"))->SetValue(FSchoolID);
    team->Open();
    FFrame->ShowDataFor(leerling, FSchoolID, Adminprefs::WerkDatum());
}

void TLLOPedagogischTeamForm::DoOnGetPrintParams(QStringList& params)
{
    // Uses the pupil held by the frame and the school stored by DoSetMasterBrowser; a school that
    // was not found is passed on as -1.
    params << S("LL_ID=") + QString::number(FFrame->LeerlingID()) << S("SC_ID=") + QString::number(FSchoolID)
           << S("WerkDatum=") + Adminprefs::WerkDatum().date().toString(S("dd/MM/yyyy"));
    TLLOBaseForm::DoOnGetPrintParams(params);
}
