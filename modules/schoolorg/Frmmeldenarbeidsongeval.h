#pragma once
// Recording a school or work accident and the lists of the accidents in a
// period.
//
// TMeldenArbeidsOngevalForm records one through server job 262;
// TBrowseAOPForm lists those of all institutions, TBrowseAOPPerISForm those
// of one; TISAOPForm is the institution overview the accident screens take
// their institution from.

#include "Frmisoverzicht.h"
#include "widgets/Qumodbform.h"

#include <QDate>

class QAction;
class QActionGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class TCustomSearchControl;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TISAOPForm : public TISOverzichtForm
{
    QUMO_FORM_CLASS(TISAOPForm)
public:
    explicit TISAOPForm(QWidget* parent = nullptr);
};

class TMeldenArbeidsOngevalForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TMeldenArbeidsOngevalForm)
public:
    explicit TMeldenArbeidsOngevalForm(QWidget* parent = nullptr);
    ~TMeldenArbeidsOngevalForm() override;

    void BAanmakenClick();
    // The job data of job 262, as last sent.
    const QVariantList& JobData() const { return FJobData; }
    qint64 InstellingID() const { return FISID; }
    qint64 PersoonID() const { return FPersoonID; }

    TQumoClientDataSet* CDSInstellingen = nullptr;
    TQumoClientDataSet* CDSPersoneel = nullptr;
    TQumoClientDataSet* CDSLeerlingen = nullptr;
    TQumoLookupEdit* LEInstelling = nullptr;
    QRadioButton* RBPersoneel = nullptr;
    QRadioButton* RBLeerling = nullptr;
    QRadioButton* RBAndere = nullptr;
    TQumoDBDateEdit* EDDatum = nullptr;
    TCustomSearchControl* SCPersoon = nullptr;
    QLabel* LPersoon = nullptr;
    QPushButton* BAanmaken = nullptr;
    QPushButton* BSluiten = nullptr;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void InstellingChanged();
    void KeuzeChanged();
    void PersoonChanged();
    void UpdateAanmaken();
    int PersoonType() const;

    qint64 FISID = -1;
    qint64 FPersoonID = -1;
    QVariantList FJobData;
};

// The two accident lists: a period filter, a person-type filter and the
// details of the current accident in the screen that fits its victim.
class TBrowseAOPBaseForm : public TQumoDBForm
{
public:
    ~TBrowseAOPBaseForm() override;

    // 1 week, 2 month, 3 school year, 4 two school years around the work
    // date; -1 the dates the user chose.
    void ApplyFilter(int filter);
    // "Periode...": asks the period; OK applies it as filter -1.
    void PeriodeClick();
    // Ticks (or unticks) the person-type filter of the tag (10 other, 11
    // staff, 12 pupil or course participant).
    void PersoonTypeClick(int tag, bool checked);
    // Opens the current accident modally.
    void DetailsClick();
    QString TopCaption() const;

    int PeriodeFilter() const { return FPeriodeFilter; }
    QDate PeriodeVan() const { return FPeriodeVan; }
    QDate PeriodeTot() const { return FPeriodeTot; }

    TQumoClientDataSet* CDSBrowse = nullptr;
    TQumoDBgrid* GRBrowse = nullptr;
    QLabel* LCaption = nullptr;
    QToolButton* BFilter = nullptr;
    QPushButton* BDetails = nullptr;
    QList<QAction*> PeriodeActions;
    QList<QAction*> TypeActions;

protected:
    TBrowseAOPBaseForm(QWidget* parent, const char* provider, bool perInstelling);
    void InitDataModule() override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void UpdateCaption();

    bool FPerInstelling;
    int FPeriodeFilter = 2;
    QDate FPeriodeVan;
    QDate FPeriodeTot;
    QString sTypePersoon;
};

class TBrowseAOPForm : public TBrowseAOPBaseForm
{
    QUMO_FORM_CLASS(TBrowseAOPForm)
public:
    explicit TBrowseAOPForm(QWidget* parent = nullptr);
};

class TBrowseAOPPerISForm : public TBrowseAOPBaseForm
{
    QUMO_FORM_CLASS(TBrowseAOPPerISForm)
public:
    explicit TBrowseAOPPerISForm(QWidget* parent = nullptr);
};
