#pragma once
// The Diddit module's lists: the institutions (all, and those active on
// the platform with their active lesson allocation), the queue of changes
// the server still has to send, the log of the calls made to Diddit and
// the log of the server's scheduled runs, and the settings dialog of the
// scheduled job that works off the queue.

#include "Frmbrowseinstelling.h"
#include "widgets/Qumodbform.h"
#include "widgets/Scheduledjobform.h"

class QAction;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

namespace Didditschermen {

// The session's database name (the connection's first one without a session).
QString Databanknaam(const TQumoForm& form);
// The server's date (today without a connection).
QDate ServerDatum(const TQumoForm& form);

} // namespace Didditschermen

class TDidditInstellingenForm : public TBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TDidditInstellingenForm)
public:
    explicit TDidditInstellingenForm(QWidget* parent = nullptr);
};

class TDidditActieveInstellingenForm : public TBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TDidditActieveInstellingenForm)
public:
    explicit TDidditActieveInstellingenForm(QWidget* parent = nullptr);

protected:
    void DoBeforeOpen() override;
    void DoAfterOpen() override;
};

class TDidditQueueForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDidditQueueForm)
public:
    explicit TDidditQueueForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSQueue = nullptr;
    TQumoClientDataSet* CDSQueueTotal = nullptr;
    QString Telling() const;
    // Opens the queue and its total again.
    void Vernieuwen();

protected:
    void DoAfterCreateFormEvent() override;

private:
    QLabel* FLTelling = nullptr;
};

class TDidditLogsForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDidditLogsForm)
public:
    explicit TDidditLogsForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSdata = nullptr;
    QDateEdit* DETussen = nullptr;
    QDateEdit* DEEn = nullptr;
    QPlainTextEdit* MVraag = nullptr;
    QPlainTextEdit* MAntwoord = nullptr;
    QAction* AOphalen = nullptr;
    void UpdateActions();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void OphalenClick();
    void ToonBerichten();

    TQumoLookupEdit* FLEInstelling = nullptr;
    QTabWidget* FTabs = nullptr;
};

class TDidditSchedulerLogboekForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDidditSchedulerLogboekForm)
public:
    explicit TDidditSchedulerLogboekForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLogboek = nullptr;
    QDateEdit* DEVanaf = nullptr;
    QAction* AOphalen = nullptr;
    void UpdateActions();

private:
    void OphalenClick();
};

class TDidditSchedulerDialog : public TQumoScheduledJobForm
{
    QUMO_FORM_CLASS(TDidditSchedulerDialog)
public:
    static constexpr int JobActiesVerwerken = 430;

    explicit TDidditSchedulerDialog(QWidget* parent = nullptr);

    QSpinBox* SEAantal = nullptr;
    QLabel* LDatabank = nullptr;
    QPushButton* BOK = nullptr;
};
