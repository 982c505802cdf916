/*
 * Links the shared list widgets to a database screen by passing the generate operation and
 * splitter through the settings, turning a closing save into a close answer, and tying detail
 * lists to a master row.
 */
#include "Mijnlijstform.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"

TMijnlijstForm::TMijnlijstForm(QWidget* parent) : TQumoDBForm(parent) {}

void TMijnlijstForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    Mijnlijstscherm::BewaarVoorkeuren(ini, section, Operatie(), LijstSplitter());
}

void TMijnlijstForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    SetOperatie(Mijnlijstscherm::LeesVoorkeuren(ini, section, Operatie(), LijstSplitter(), width()));
}

// `bewaard` turns true only once `bewaar` returns, so an error shown by RunUserAction leaves it
// false. That gives cqCancel with `weigeringHoudtOpen`, otherwise cqDiscard.
TCloseQueryResult TMijnlijstForm::BewaarBijSluiten(const std::function<void()>& bewaar, bool weigeringHoudtOpen)
{
    bool bewaard = false;
    RunUserAction([&bewaar, &bewaard] {
        bewaar();
        bewaard = true;
    });
    return bewaard || !weigeringHoudtOpen ? TCloseQueryResult::cqDiscard : TCloseQueryResult::cqCancel;
}

TDataSource* TMijnlijstForm::SchoolBron(TDataSource* master) const
{
    TDataSource* school = FindDataSourceWithField(master, QStringLiteral("SC_ID"));
    if (!school)
        Qumoutils::RaiseClientError(QStringLiteral("Interne fout: Geen datasource met school ID gevonden."));
    return school;
}

bool TMijnlijstForm::VolgMaster(TQumoClientDataSet* detail, TDataSource* master, const QString& veld) const
{
    TDataSource* bron = FindDataSourceWithField(master, veld);
    if (!bron)
        return false;
    // The link is made before the row is checked, so false can also mean linked but without a
    // value yet. `veld` names both the master field and the detail's parameter.
    detail->SetMasterdataSource(bron, veld);
    TDataSet* rij = bron->DataSet();
    if (!rij || !rij->Active() || rij->IsEmpty())
        return false;
    detail->ParamByName(veld)->SetValue(rij->FieldByName(veld)->Value());
    return true;
}
