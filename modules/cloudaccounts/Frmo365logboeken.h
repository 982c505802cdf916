#pragma once
// What the unattended Office 365 synchronisation did: the communication
// logs of the Graph calls per kind of Office object (pupils, staff, groups)
// over a period of at most seven days, with the request and answer of a
// call on their "Details" page, and the scheduler log from a day at most
// seven days back. Both read the rows server job 426 put into job rows for
// the screen's job id; a communication log cleans them when it closes.

#include "widgets/Qumodbform.h"

class QAction;
class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QLineEdit;
class QTabWidget;
class QWidget;
class TDataSet;
class TDataSource;
class TJsonViewerFrame;
class TQumoClientDataSet;
class TQumoDBgrid;

namespace O365logboeken {

inline constexpr int JobLogboek = 426;

} // namespace O365logboeken

class TO365CommunicatieLogboekBaseForm : public TQumoDBForm
{
public:
    TQumoClientDataSet* CDSLog() const { return FCDSLog; }
    TQumoClientDataSet* CDSLogDet() const { return FCDSLogDet; }
    int JobID() const { return FJobID; }
    // The kind of Office object the variant shows (0 pupils, 1 staff, 2 groups).
    int OfficeObjectKind() const { return FOfficeObjectKind; }

    QDateTimeEdit* DEVan = nullptr;
    QDateTimeEdit* DETot = nullptr;
    QAction* AOphalen = nullptr;
    QLineEdit* EDFilter = nullptr;
    QComboBox* CBFilterVeld = nullptr;
    QTabWidget* PCLog = nullptr;
    QWidget* TSDetails = nullptr;
    TJsonViewerFrame* FraRequest = nullptr;
    TJsonViewerFrame* FraResponse = nullptr;

    void Ophalen();
    void UpdateActions();

protected:
    explicit TO365CommunicatieLogboekBaseForm(QWidget* parent);
    // The variant names its provider and kind of Office object (MaakLog).
    virtual void SetLogType() = 0;
    void MaakLog(const char* provider, int officeObjectKind);
    // The variant's own field titles and columns, after every opening.
    virtual void LogGeopend(TDataSet& dataSet) = 0;

    void InitDataModule() override;
    bool CanClose() override;

private:
    void SnelFilter();
    void VulVeldKeuze();
    void ToonDetails(bool show);
    void LogGesloten();

    TQumoClientDataSet* FCDSLog = nullptr;
    TQumoClientDataSet* FCDSLogDet = nullptr;
    TDataSource* FDSLog = nullptr;
    TQumoDBgrid* FGRLog = nullptr;
    int FJobID = -1;
    int FOfficeObjectKind = 0;
};

class TO365CommunicatieLogboekLLForm : public TO365CommunicatieLogboekBaseForm
{
    QUMO_FORM_CLASS(TO365CommunicatieLogboekLLForm)
public:
    explicit TO365CommunicatieLogboekLLForm(QWidget* parent = nullptr);

protected:
    void SetLogType() override;
    void LogGeopend(TDataSet& dataSet) override;
};

class TO365CommunicatieLogboekPSForm : public TO365CommunicatieLogboekBaseForm
{
    QUMO_FORM_CLASS(TO365CommunicatieLogboekPSForm)
public:
    explicit TO365CommunicatieLogboekPSForm(QWidget* parent = nullptr);

protected:
    void SetLogType() override;
    void LogGeopend(TDataSet& dataSet) override;
};

class TO365CommunicatieLogboekGroepenForm : public TO365CommunicatieLogboekBaseForm
{
    QUMO_FORM_CLASS(TO365CommunicatieLogboekGroepenForm)
public:
    explicit TO365CommunicatieLogboekGroepenForm(QWidget* parent = nullptr);

protected:
    void SetLogType() override;
    void LogGeopend(TDataSet& dataSet) override;
};

class TO365SchedulerLogboekForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TO365SchedulerLogboekForm)
public:
    explicit TO365SchedulerLogboekForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLog() const { return FCDSLog; }
    int JobID() const { return FJobID; }
    QDateEdit* DEVanaf = nullptr;
    QAction* AOphalen = nullptr;

    void Ophalen();
    void UpdateActions();

private:
    TQumoClientDataSet* FCDSLog = nullptr;
    int FJobID = -1;
};
