#pragma once
// The group page of the old-decree enrolment wizard, step 3: the
// administrative groups of the institution in the school year that fit the
// option's grade, year, section and domain, official or not ("99" groups);
// the chosen group, its option, domain, fees and experiment flag go into
// the option. The filter is Dkoiwoudregels::AdmGroepFilter.

#include "Fradkoinschrijving.h"
#include "widgets/Screendata.h"

#include <QString>

class TQumoDBgrid;

class TDKOAdmGroepFrame : public TDKOInschrijvingFrame
{
public:
    explicit TDKOAdmGroepFrame(QWidget* parent = nullptr);
    ~TDKOAdmGroepFrame() override;

    // --- the page base's operations
    bool GetNextOK() override;
    bool GetPreviousOK() override;
    void LoadData() override;
    void ResetData() override;
    void SaveData() override;
    void ReloadFromServer() override;

    // --- own operations
    // The filter text of the option (Dkoiwoudregels::AdmGroepFilter).
    QString GroepFilter() const;
    void FilterAdmGroep();

    // --- controls and datasets
    TQumoDBgrid* GAdmGroep = nullptr;
    TQumoClientDataSet* CDSAdmGroep = nullptr;
    TDataSource* DSAdmGroep = nullptr;

private:
    TScreenData FData{this};
};
