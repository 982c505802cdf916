#pragma once
// The main-group behaviour that the billing master-data overviews share
// (target groups, rubrics, articles, account periods, texts, POM accounts,
// detail books):
//
//     class ToRubriekSCForm : public THoofdGroepOverzichtForm
//     {
//         ToRubriekSCForm(QWidget* parent) : THoofdGroepOverzichtForm(parent)
//         {
//             CDSRubrieken = CreateClientDataSet(S("DSPRubrieken"));
//             SetHoofdGroepDataSet(CDSRubrieken, S("AG_CODE;Groepomschrijving"));
//         }
//     };
//
// Their master is the main-group selection ToHoofdGroepSelForm (the
// default browser): the overview's dataset takes MG_ID from the master's
// data source that has that field and follows its cursor, and the master
// gets the overview's group caption. When the invoicing dossier says main
// groups are not used (DS_USEMAINGROUP "-"), the overview opens without
// the selection, on main group 0 and in its own order, from the moment its
// settings are restored.
//
// Their fiches put the master's MG_ID (0 without one) into a new record:
// Hoofdgroepbasis::MasterMainGroupID.

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

#include <QString>

class TQumoClientDataSet;

class BASESCREENS_EXPORT THoofdGroepOverzichtForm : public TQumoDBForm
{
public:
    explicit THoofdGroepOverzichtForm(QWidget* parent = nullptr);

    // The main-group selection the overviews open under.
    static QString SelectionFormName();

    // The dataset with the parameter MG_ID and its order without main
    // groups ("GR_CODE;GR_Description").
    void SetHoofdGroepDataSet(TQumoClientDataSet* dataSet, const QString& sortWithoutMainGroups);
    TQumoClientDataSet* HoofdGroepDataSet() const { return FDataSet; }
    // Whether the dossier uses main groups, as read when the settings were
    // restored.
    bool UsesMainGroups() const { return FUsesMainGroups; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    TQumoClientDataSet* FDataSet = nullptr;
    TQumoClientDataSet* FDossier = nullptr;
    QString FSortWithoutMainGroups;
    bool FUsesMainGroups = true;
};

namespace Hoofdgroepbasis {

// Whether the invoicing dossier uses main groups (DS_USEMAINGROUP "+"),
// read on the screen's connection.
BASESCREENS_EXPORT bool UsesMainGroups(TQumoDBForm& form);
// The MG_ID of the screen's master (its master browser and their masters);
// 0 when none has one.
BASESCREENS_EXPORT int MasterMainGroupID(const TQumoDBForm& form);

} // namespace Hoofdgroepbasis
