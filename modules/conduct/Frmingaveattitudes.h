#pragma once
// Entering attitude scores per class, as a server job the screen prepares,
// lets the user fill in and then processes: one configured attitude for
// every pupil of the class (job 158), or every configured attitude of the
// class's attitude model for one pupil (job 194).
//
// Both screens share the mechanism of TIngaveAttitudesBaseForm: the staff
// member and class selectors take their lists from the master chain (the
// teacher and the teacher's classes with an attitude model), the period
// selector offers only the class's attitude periods. "&Voorbereiden"
// cleans the previous job, takes a new job id, prepares it and locks the
// selectors; "&Verwerken" checks, applies the rows, executes the job and
// empties the screen; emptying and closing clean the job without saving.
// Next and previous save (without the check), clean and prepare the next
// attitude or pupil. A server error leaves the screen prepared.

#include "widgets/Qumodbform.h"

class QAction;
class QToolButton;
class TDataSet;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoDBComboBox;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class TIngaveAttitudesBaseForm : public TQumoDBForm
{
public:
    ~TIngaveAttitudesBaseForm() override;

    int JobType() const { return FJobType; }
    int JobID() const { return FJobID; }
    // The seven values the job gets (prepare, execute and clean alike).
    QVariantList JobData() const;
    bool Prepared() const;

    TQumoClientDataSet* CDSIngaveAttitude() const { return FIngave; }
    TQumoClientDataSet* CDSSelectPeriode() const { return FPeriodes; }
    TQumoClientDataSet* CDSMotivering() const { return FMotivering; }
    TQumoClientDataSet* CDSLookupMotivering() const { return FLookupMotivering; }
    TQumoLookupEdit* EPersoneelslid() const { return FPersoneel; }
    TQumoLookupEdit* EKlas() const { return FKlas; }
    TQumoLookupEdit* EPeriode() const { return FPeriode; }
    TQumoDBComboBox* CBQuotering() const { return FQuotering; }
    TQumoLookupEdit* EMotivatie() const { return FMotivatie; }
    TQumoDBgrid* Grid() const { return FGrid; }
    QToolButton* BActie() const { return FActie; }
    QAction* AVoorbereiden() const { return FAVoorbereiden; }
    QAction* AVerwerken() const { return FAVerwerken; }
    QAction* AAnnuleren() const { return FAAnnuleren; }
    QAction* AVolgende() const { return FAVolgende; }
    QAction* AVorige() const { return FAVorige; }

protected:
    struct TTeksten
    {
        const char* Caption;
        const char* Leegmaken;
        const char* Volgende;
        const char* VolgendeNaam;
        const char* Vorige;
        const char* VorigeNaam;
        const char* MotivatieLabel;
        const char* MotivatieTitel;
        // The choice list of the motivation control and its text lookup.
        const char* KeuzeProvider;
        const char* LookupProvider;
    };
    TIngaveAttitudesBaseForm(QWidget* parent, int jobType, const QString& ingaveProvider, const TTeksten& teksten);

    // The seventh job value: the configured attitude or the pupil.
    virtual qint64 Keuze() const = 0;
    // Whether every selector the job needs has a choice.
    virtual bool SelectiesGekozen() const = 0;
    // Locks the selectors while a job is prepared (or frees them).
    virtual void VergrendelSelecties(bool locked);
    // Empties the selectors "Leegmaken" empties.
    virtual void LeegSelecties();
    // The check before processing besides open, non-empty rows.
    virtual bool ExtraVerwerkenCheck() { return true; }
    // Moves the attitude or pupil list by the step and shows the new row in
    // its selector.
    virtual void Stap(int step) = 0;
    virtual void KlasGewijzigd();
    // The filter of the motivation choice list while the user is in the
    // motivation control (entering) or after it (leaving).
    virtual void MotivatieFilter(bool entering) = 0;
    // The entry rows were opened.
    virtual void IngaveGeopend() {}
    // A field of the current entry row changed.
    virtual void VeldGewijzigd(TField& field) { Q_UNUSED(field); }

    void DoSetMasterBrowser(TDataSource* master) override;
    TCloseQueryResult CloseQuery() override;
    void DiscardChanges() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Adds a selector row (label + look-up) to the top panel.
    void AddSelector(const QString& caption, TQumoLookupEdit* edit);
    TDataSource* DSIngave() const { return FDSIngave; }
    TDataSource* DSKlassen() const { return FKlassen; }
    qint64 KlasID() const { return FKlasID; }
    void UpdateActions();

private:
    void PersoneelGewijzigd();
    void Voorbereiden();
    void Verwerken();
    void Annuleren();
    void Volgende(int step);
    bool CanVerwerken();
    void SaveData();
    void CleanThisJob();
    void QuoteringLeegmaken();
    void UpdateDetail();

    int FJobType;
    int FJobID = -1;
    // The job on the server was cleaned (or never prepared).
    bool FJobSchoon = true;
    qint64 FKlasID = -1;
    QVariantList FJobData;
    TDataSource* FPersoneelBron = nullptr;
    TDataSource* FKlassen = nullptr;
    TQumoClientDataSet* FIngave = nullptr;
    TDataSource* FDSIngave = nullptr;
    TQumoClientDataSet* FPeriodes = nullptr;
    TQumoClientDataSet* FMotivering = nullptr;
    TQumoClientDataSet* FLookupMotivering = nullptr;
    QWidget* FSelecties = nullptr;
    TQumoLookupEdit* FPersoneel = nullptr;
    TQumoLookupEdit* FKlas = nullptr;
    TQumoLookupEdit* FPeriode = nullptr;
    TQumoDBComboBox* FQuotering = nullptr;
    TQumoLookupEdit* FMotivatie = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QToolButton* FActie = nullptr;
    QAction* FAVoorbereiden = nullptr;
    QAction* FAVerwerken = nullptr;
    QAction* FAAnnuleren = nullptr;
    QAction* FAVolgende = nullptr;
    QAction* FAVorige = nullptr;
};

// One configured attitude for every pupil of the class (job 158).
class TIngaveAttitudesForm : public TIngaveAttitudesBaseForm
{
    QUMO_FORM_CLASS(TIngaveAttitudesForm)
public:
    static constexpr int JobIngaveAttitudes = 158;

    explicit TIngaveAttitudesForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSSelectAttitudeGroep() const { return FGroepen; }
    TQumoClientDataSet* CDSSelectIngAttitude() const { return FAttitudes; }
    TQumoLookupEdit* EGroep() const { return FGroep; }
    TQumoLookupEdit* EAttitude() const { return FAttitude; }

protected:
    qint64 Keuze() const override;
    bool SelectiesGekozen() const override;
    void VergrendelSelecties(bool locked) override;
    void LeegSelecties() override;
    bool ExtraVerwerkenCheck() override;
    void Stap(int step) override;
    void KlasGewijzigd() override;
    void MotivatieFilter(bool entering) override;
    void VeldGewijzigd(TField& field) override;
    void DoOnGetPrintParams(QStringList& params) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;
    bool DoBeforePrint(const QString& reportName) override;

private:
    void GroepGewijzigd();
    void AttitudeGewijzigd();

    qint64 FModelID = -1;
    qint64 FGroepID = -1;
    qint64 FOffAttitudeID = -1;
    qint64 FIngAttitudeID = -1;
    TQumoClientDataSet* FGroepen = nullptr;
    TQumoClientDataSet* FAttitudes = nullptr;
    TQumoClientDataSet* FAlleAttitudes = nullptr;
    TQumoLookupEdit* FGroep = nullptr;
    TQumoLookupEdit* FAttitude = nullptr;
};

// Every configured attitude of the class's model for one pupil (job 194).
class TIngaveAttitudesLeerlingenForm : public TIngaveAttitudesBaseForm
{
    QUMO_FORM_CLASS(TIngaveAttitudesLeerlingenForm)
public:
    static constexpr int JobIngaveAttitudesLeerlingen = 194;

    explicit TIngaveAttitudesLeerlingenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLeerlingKlasLijst() const { return FLeerlingen; }
    TQumoLookupEdit* ELeerling() const { return FLeerling; }

protected:
    void InitDataModule() override;
    qint64 Keuze() const override;
    bool SelectiesGekozen() const override;
    void VergrendelSelecties(bool locked) override;
    void LeegSelecties() override;
    void Stap(int step) override;
    void KlasGewijzigd() override;
    void MotivatieFilter(bool entering) override;
    void IngaveGeopend() override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    TQumoClientDataSet* FLeerlingen = nullptr;
    TQumoParamClientDataset* FGroepen = nullptr;
    TQumoClientDataSet* FOffAttitudes = nullptr;
    TQumoLookupEdit* FLeerling = nullptr;
};
