#pragma once
// The lists of active and former pupils and the eldest child of each
// family.
//
// TActieveLeerlingenForm: every pupil enrolled on the work date, in the
// colour of his institution; a notification reloads it for the work date
// of that moment.
// TOudLeerlingenForm: the pupils of an institution who are no longer
// enrolled. Each opening lists the institution's current pupils through
// job 110 first, always under the screen's one job id.
// TGezinsOudsteForm: the pupils of an institution on a date with their
// mark as the eldest of the family, computed by job 117.

#include "Frmllbrowseleerlingen.h"

#include <QDate>

class QAction;
class QToolButton;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TActieveLeerlingenForm : public TBrowseLeerlingPerInstellingsGroepForm
{
    QUMO_FORM_CLASS(TActieveLeerlingenForm)
public:
    explicit TActieveLeerlingenForm(QWidget* parent = nullptr);
};

class TOudLeerlingenForm : public TLLLeerlingenBrowseForm
{
    QUMO_FORM_CLASS(TOudLeerlingenForm)
public:
    static constexpr int JobHuidigeLeerlingen = 110;

    explicit TOudLeerlingenForm(QWidget* parent = nullptr);
    void NotifyEvent(TQumoNotifyEvent& event) override;
    int LijstJobID() const { return FLijstJobID; }

protected:
    void DoBeforeOpen() override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool CanClose() override;

private:
    int FLijstJobID = -1;
};

class TGezinsOudsteForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TGezinsOudsteForm)
public:
    static constexpr int JobGezinsoudste = 117;

    explicit TGezinsOudsteForm(QWidget* parent = nullptr);
    ~TGezinsOudsteForm() override;

    TQumoClientDataSet* CDSOudste = nullptr;
    qint64 InstellingID() const { return FInstelling; }
    qint64 SchoolID() const { return FSchool; }
    void UpdateActions();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void KeuzeGewijzigd();
    void OphalenOfBerekenen();

    TDataSource* FDSOudste = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoDBDateEdit* FDEDatum = nullptr;
    TQumoDBgrid* FGROudste = nullptr;
    QAction* FAOphalen = nullptr;
    qint64 FInstelling = -1;
    qint64 FSchool = -1;
    bool FOpgehaald = false;
};
