/*
 * Decides, from one flag in the dossier record, whether an overview follows its master's MG_ID or
 * shows main group 0 in its own order. A derived form hands over its dataset first, since neither
 * hook can steer a missing one. The two free functions answer the same questions for any
 * TQumoDBForm.
 */
#include "Frmhoofdgroepbasis.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

namespace {

constexpr auto cDossierProvider = "DSPSelDossier";

bool DossierUsesMainGroups(TQumoClientDataSet& dossier)
{
    if (!dossier.Active())
        dossier.Open();
    // First puts the cursor on the first record, so Eof here means an empty dossier and not a
    // cursor left at the end.
    dossier.First();
    // No dossier: main groups are on, the dossier's default is theirs.
    return dossier.Eof() || dossier.FieldByName(S("DS_USEMAINGROUP"))->AsString() != QLatin1String("-");
}

} // namespace

THoofdGroepOverzichtForm::THoofdGroepOverzichtForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetDefaultBrowserForm(SelectionFormName());
    FDossier = CreateClientDataSet(S(cDossierProvider), S("CDSSelDossier"));
    FDossier->SetReadOnly(true);
}

QString THoofdGroepOverzichtForm::SelectionFormName()
{
    return S("ToHoofdGroepSelForm");
}

void THoofdGroepOverzichtForm::SetHoofdGroepDataSet(TQumoClientDataSet* dataSet, const QString& sortWithoutMainGroups)
{
    FDataSet = dataSet;
    FSortWithoutMainGroups = sortWithoutMainGroups;
    if (FDataSet)
        FDataSet->ParamByName(S("MG_ID"))->SetValue(0);
}

void THoofdGroepOverzichtForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!FDataSet || !master)
        return;
    if (TDataSource* source = FindDataSourceWithField(master, S("MG_ID"))) {
        // The link comes before the open, so the first fetch already runs under the master's
        // MG_ID.
        FDataSet->SetMasterdataSource(source, S("MG_ID"));
        if (!FDataSet->Active())
            FDataSet->Open();
    }
    if (TQumoForm* masterForm = GetMasterBrowserForm(); masterForm && !Group().isEmpty())
        masterForm->SetGroup(Group());
}

void THoofdGroepOverzichtForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    FUsesMainGroups = DossierUsesMainGroups(*FDossier);
    if (FUsesMainGroups || !FDataSet)
        return;
    SetDefaultBrowserForm(QString());
    // An open dataset has to be fetched again with MG_ID 0; for a closed one the parameter is
    // enough, as it counts at the next open.
    if (FDataSet->Active())
        FDataSet->RefreshParam(S("MG_ID"), 0);
    else
        FDataSet->ParamByName(S("MG_ID"))->SetValue(0);
    FDataSet->Sort(FSortWithoutMainGroups);
}

namespace Hoofdgroepbasis {

bool UsesMainGroups(TQumoDBForm& form)
{
    auto* dossier = form.CreateClientDataSet(S(cDossierProvider));
    dossier->SetReadOnly(true);
    return DossierUsesMainGroups(*dossier);
}

int MasterMainGroupID(const TQumoDBForm& form)
{
    TDataSource* master = form.MasterBrowserSource();
    if (!master)
        return 0;
    TDataSource* source = form.FindDataSourceWithField(master, S("MG_ID"));
    // The tests run left to right, so the field is read only from an open dataset with a record: a
    // master standing on MG_ID 7 gives 7, an empty one gives 0.
    if (!source || !source->DataSet() || !source->DataSet()->Active() || source->DataSet()->IsEmpty())
        return 0;
    return source->DataSet()->FieldByName(S("MG_ID"))->AsInteger();
}

} // namespace Hoofdgroepbasis
