#pragma once
// The filter of the follow-up pupil lists: the list of pupils of a login
// (a provider of the server that composes the query itself), the guidance
// and intervention criteria, the period with its three choices, applying,
// clearing, and the expanded panel or the collapsed bar with the summary.
//
//     FFilter = new TFilterInterventieFrame(this, S("DSPLLOMijnLeerlingen"), this);
//     FFilter->InitFrameObjects(GetUID());   // when the screen shows

#include "Llofilterregels.h"

#include <QWidget>

class QAbstractButton;
class QLabel;
class QPushButton;
class QRadioButton;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBForm;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class TFilterInterventieFrame : public QWidget
{
public:
    TFilterInterventieFrame(TQumoDBForm* form, const QString& provider, QWidget* parent);

    TQumoClientDataSet* CDSLeerlingen() const { return FLeerlingen; }
    TDataSource* DSLeerlingen() const { return FDSLeerlingen; }
    const Llofilterregels::TFilterStaat& Staat() const { return FStaat; }
    QString Samenvatting() const;

    // Starts the frame for the user: no period, no criteria, index 2, the
    // collapsed bar.
    void InitFrameObjects(int userID);
    void SetRolFilter(int rolFilter);
    void SetSchoolID(int schoolID) { FStaat.SchoolID = schoolID; }

    // The buttons' work.
    void Toepassen();
    void Leegmaken();
    void VerbergFilters();
    void ToonFilters();

private:
    void CriteriumGewijzigd();
    void VanafVerlaten();
    void TotVerlaten();
    void DatumsGewijzigd();
    void TypeBegeleidingGewijzigd();
    void VulParameters(TDataSet& dataSet);
    bool BeideDatums() const;
    static int ID(const TQumoLookupEdit* edit);
    TQumoLookupEdit* Keuze(QWidget* parent, TDataSet* lijst, const char* id, const char* tekst, const char* naam,
                           const char* recordForm);

    TQumoDBForm* FForm;
    Llofilterregels::TFilterStaat FStaat;
    TQumoClientDataSet* FLeerlingen;
    TDataSource* FDSLeerlingen;
    TQumoClientDataSet* FTypesBegeleiding;
    TQumoClientDataSet* FSubTypesBegeleiding;
    TQumoClientDataSet* FTypesInterventie;
    TQumoParamClientDataset* FStatusBegeleiding;
    TQumoParamClientDataset* FMotieven;
    TQumoParamClientDataset* FStatusInterventie;
    TQumoLookupEdit* FLUTypeBegeleiding = nullptr;
    TQumoLookupEdit* FLUSubTypeBegeleiding = nullptr;
    TQumoLookupEdit* FLUStatusBegeleiding = nullptr;
    TQumoLookupEdit* FLUTypeInterventie = nullptr;
    TQumoLookupEdit* FLUMotiefInterventie = nullptr;
    TQumoLookupEdit* FLUStatusInterventie = nullptr;
    TQumoDBDateEdit* FVanaf = nullptr;
    TQumoDBDateEdit* FTot = nullptr;
    QRadioButton* FKeuzes[3] = {};
    QPushButton* FToepassen = nullptr;
    QWidget* FPaneel = nullptr;
    QWidget* FBalk = nullptr;
    QLabel* FSamenvatting = nullptr;
    bool FBezig = false;
};
