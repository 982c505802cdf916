/*
 * Declares a wizard form in which each step leaves its result in the database under FJobID for the
 * next one. FKlassen and FLeerlingen show those results and carry the user's ticks back, while
 * UpdateKnoppen decides which step is open. The private methods belong in a fixed order:
 * BouwKlassen, Volgende twice, then Uitvoeren.
 */
#pragma once
// The bulk management of interventions and guidance records of chosen
// pupils: classes of an institution (job 14), their pupils (job 179), then
// the action on the ticked pupils (job 379), all on one job id.

#include "widgets/Qumoform.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TLLOBeheerIntBegPerLL : public TQumoForm
{
    QUMO_FORM_CLASS(TLLOBeheerIntBegPerLL)
public:
    explicit TLLOBeheerIntBegPerLL(QWidget* parent = nullptr);

    int JobID() const { return FJobID; }
    // The zero-based page index: 0 for the classes, 1 for the pupils, 2 for the action.
    int Pagina() const;
    TQumoClientDataSet* CDSKlassen() const { return FKlassen; }
    TQumoClientDataSet* CDSLeerlingen() const { return FLeerlingen; }

protected:
    void InitDataModule() override;

private:
    void BouwKlassen();
    void SelecteerAlles(bool selected);
    void Volgende();
    void Vorige();
    void UpdateKnoppen();
    void Uitvoeren();
    // Must be called before a job that depends on the ticks; it does nothing on a closed dataset.
    static void BewaarVinkjes(TQumoClientDataSet* dataSet);

    TQumoClientDataSet* CDSInstellingen = nullptr;
    TQumoClientDataSet* FKlassen = nullptr;
    TQumoClientDataSet* FLeerlingen = nullptr;
    TDataSource* DSKlassen = nullptr;
    TDataSource* DSLeerlingen = nullptr;
    QTabWidget* PCWizard = nullptr;
    TQumoLookupEdit* LEInstelling = nullptr;
    TQumoDBDateEdit* EDatum = nullptr;
    TQumoDBgrid* GRKlassen = nullptr;
    TQumoDBgrid* GRLeerlingen = nullptr;
    QPushButton* BSelectAlles = nullptr;
    QPushButton* BSelectNiets = nullptr;
    QPushButton* BVorige = nullptr;
    QPushButton* BVolgende = nullptr;
    QCheckBox* CBInterventies = nullptr;
    QCheckBox* CBBegeleidingen = nullptr;
    QComboBox* CBActie = nullptr;
    QSpinBox* SENiveau = nullptr;
    TQumoDBDateEdit* EVan = nullptr;
    TQumoDBDateEdit* ETot = nullptr;
    QRadioButton* RBGeenDatum = nullptr;
    QRadioButton* RBTussen = nullptr;
    QPushButton* BUitvoeren = nullptr;
    // Zero means that no id has been fetched yet. BouwKlassen fetches one at its first valid run
    // and Volgende refuses to continue without it.
    int FJobID = 0;
};
