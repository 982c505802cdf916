#pragma once
// The lesson groups of an institution in one school year with their parts:
// renamed, deleted while no simulation line uses them, and queued for the
// learning platform. New groups are made by the simulations.

#include "widgets/Qumodbform.h"

#include <QString>

class QAction;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

namespace Frmlesgroep {

// "Klas", "Klasgroep", "Leseenheid", "Groep" for the kinds 0 to 3; empty
// for any other.
QString TypeOmschrijving(int type);

} // namespace Frmlesgroep

class TLesGroepForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLesGroepForm)
public:
    explicit TLesGroepForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLesGroepen = nullptr;
    TQumoClientDataSet* CDSDetails = nullptr;
    TQumoClientDataSet* CDSSchooljaren = nullptr;

    // "Naar Diddit sturen".
    void NaarDiddit();
    void UpdateActions();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void SchooljaarGekozen();
    QString MasterDiddit() const;

    TDataSource* DSLesGroepen = nullptr;
    TDataSource* DSDetails = nullptr;
    TQumoClientDataSet* CDSDidditActions = nullptr;
    TQumoDBgrid* GLesGroepen = nullptr;
    TQumoDBgrid* GDetails = nullptr;
    TQumoLookupEdit* LUSchooljaar = nullptr;
    QAction* ADiddit = nullptr;
    TDataSource* FMasterIS = nullptr;
};
