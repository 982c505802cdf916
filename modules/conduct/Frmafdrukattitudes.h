#pragma once
// The attitude reports per class: the individual attitude report of every
// pupil of the ticked classes, straight from the stored scores, and a
// summary per class that server job 163 prepares class by class. Each
// ticked class prints for the attitude period chosen for it; a period
// chosen for one class goes to every class without one that has a period
// of that code. The report's layout is the report form the institution
// keeps in its database (kind 2): written to a temporary ".arf" in the
// local report folder before each print and deleted after it.

#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"

class QAction;
class QCheckBox;
class QLabel;
class QRadioButton;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

// The period of a class: a list the caller connects, "&OK" confirms.
class TSelectPeriodeForm : public TQumoDlg
{
public:
    explicit TSelectPeriodeForm(TDataSource* periodes, QWidget* parent = nullptr);

    TQumoDBgrid* Grid() const { return FGrid; }

private:
    TQumoDBgrid* FGrid = nullptr;
};

class TAfdrukAttitudeBaseForm : public TQumoDBForm
{
public:
    ~TAfdrukAttitudeBaseForm() override;

    static constexpr const char* Rapport = "Afdrukken";

    TQumoClientDataSet* CDSKlassen() const { return FKlassen; }
    TQumoClientDataSet* CDSSelectPeriode() const { return FPeriodes; }
    TQumoClientDataSet* CDSRapportFormulieren() const { return FFormulieren; }
    // The rows the report form prints, under the name "CDSAttitudes".
    TQumoClientDataSet* CDSAttitudes() const { return FAttitudes; }
    TQumoLookupEdit* ERapport() const { return FRapport; }
    QCheckBox* CBMotivaties() const { return FMotivaties; }
    QCheckBox* CBPersoneel() const { return FPersoneel; }
    TQumoDBgrid* GRKlassen() const { return FGrid; }
    QAction* ASelectAll() const { return FSelectAll; }
    QAction* ASelectNone() const { return FSelectNone; }
    QAction* AAfdrukken() const { return FAfdrukken; }
    // The template file of the print under way; empty between prints.
    const QString& SjabloonBestand() const { return FSjabloon; }

    // The period dialog on the current class (the ellipsis of its period).
    void KiesPeriode();

protected:
    TAfdrukAttitudeBaseForm(QWidget* parent, const char* caption, const char* tab);

    // Post the class being edited; every ticked class must have a period.
    void CheckVoorAfdruk();
    // Sets is_id (the institution) and sj_id on the classes, periods and
    // report forms.
    void ZetInstelling(qint64 instelling, bool klassenOpenen);
    void UpdateActions();
    QWidget* OptiePaneel() const { return FOpties; }
    virtual bool KanAfdrukken() const;
    virtual void Afdrukken() = 0;
    // The screen's own print parameters after those of the class.
    virtual void ExtraPrintParams(QStringList& params) = 0;

    void DoOnGetPrintParams(QStringList& params) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoAfterPrint(const QString& reportName) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

    int FSchooljaar = -1;

    // The ticks and periods are the screen's own: closing drops them.
    TCloseQueryResult CloseQuery() override;
    void VerwijderSjabloon();

private:
    void SchrijfSjabloon();

    TQumoClientDataSet* FKlassen = nullptr;
    TDataSource* FDSKlassen = nullptr;
    TQumoClientDataSet* FPeriodes = nullptr;
    TDataSource* FDSPeriodes = nullptr;
    TQumoClientDataSet* FFormulieren = nullptr;
    TQumoClientDataSet* FAttitudes = nullptr;
    TQumoLookupEdit* FRapport = nullptr;
    QLabel* FRapportNaam = nullptr;
    QWidget* FOpties = nullptr;
    QCheckBox* FMotivaties = nullptr;
    QCheckBox* FPersoneel = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QAction* FSelectAll = nullptr;
    QAction* FSelectNone = nullptr;
    QAction* FAfdrukken = nullptr;
    QString FSjabloon;
};

// The individual attitude report of every pupil of the ticked classes.
class TAfdrukAttitudeIndividueelForm : public TAfdrukAttitudeBaseForm
{
    QUMO_FORM_CLASS(TAfdrukAttitudeIndividueelForm)
public:
    explicit TAfdrukAttitudeIndividueelForm(QWidget* parent = nullptr);

    QRadioButton* RBAlleAttitudes() const { return FAlle; }
    QRadioButton* RBAlleenHoogste() const { return FHoogste; }
    bool KlasLusBezig() const { return FLus; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void Afdrukken() override;
    void ExtraPrintParams(QStringList& params) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                 const QString& fileName) override;
    void DoAfterPrint(const QString& reportName) override;

private:
    void KlasLus(const QString& reportName, TPrintMode mode, const QString& format, const QString& fileName);

    TDataSource* FInstelling = nullptr;
    TQumoClientDataSet* FAantal = nullptr;
    QRadioButton* FAlle = nullptr;
    QRadioButton* FHoogste = nullptr;
    bool FLus = false;
    // The request that ran the class loop printed nothing itself.
    bool FLusGedaan = false;
};

// The summary per class, prepared by job 163 class by class.
class TAfdrukAttitudeInGroepForm : public TAfdrukAttitudeBaseForm
{
    QUMO_FORM_CLASS(TAfdrukAttitudeInGroepForm)
public:
    static constexpr int JobAfdrukAttitudes = 163;

    explicit TAfdrukAttitudeInGroepForm(QWidget* parent = nullptr);

    TQumoLookupEdit* EInstelling() const { return FInstelling; }
    TQumoClientDataSet* CDSSelectInstelling() const { return FInstellingen; }
    int JobID() const { return FJobID; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    bool KanAfdrukken() const override;
    void Afdrukken() override;
    void ExtraPrintParams(QStringList& params) override;
    bool DoBeforePrint(const QString& reportName) override;

private:
    void InstellingGewijzigd();

    qint64 FInstellingID = -1;
    int FJobID = -1;
    QVariantList FJobData;
    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FAantal = nullptr;
    TQumoLookupEdit* FInstelling = nullptr;
};
