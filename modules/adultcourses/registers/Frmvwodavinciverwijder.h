#pragma once
// The smaller Davinci screens of adult education: the institution list
// the Davinci screens open beside, the deletions the register refused (job
// 377 per kind of object), the settings of the scheduled job that sends
// failed participations again (job 445) and the Dimona declarations of the
// participants' internships.

#include "Frmbrowsevwoinstelling.h"
#include "Frmdimonastages.h"
#include "Frmvwodavincisyncverwijderbase.h"
#include "widgets/Scheduledjobform.h"

class QLabel;
class QPushButton;
class QSpinBox;
class TQumoLookupEdit;

class TBrowseVWOInstellingenDavinciForm : public TBrowseVWOInstellingForm
{
    QUMO_FORM_CLASS(TBrowseVWOInstellingenDavinciForm)
public:
    explicit TBrowseVWOInstellingenDavinciForm(QWidget* parent = nullptr);
};

// "Keuze controle": participations (0), certificates (1), exemptions (7),
// placements (2), registrations (3).
class TVWODavinciSyncVerwijderForm : public TVWODavinciSyncVerwijderBaseForm
{
    QUMO_FORM_CLASS(TVWODavinciSyncVerwijderForm)
public:
    explicit TVWODavinciSyncVerwijderForm(QWidget* parent = nullptr);

    int GetSyncTYpe() override { return KeuzeControleTag(); }
};

// Job data [institution or -1, days back].
class TScheduleZendMislukteParticipatiesDialog : public TQumoScheduledJobForm
{
    QUMO_FORM_CLASS(TScheduleZendMislukteParticipatiesDialog)
public:
    static constexpr int JobType = 445;

    explicit TScheduleZendMislukteParticipatiesDialog(QWidget* parent = nullptr);

    TQumoLookupEdit* LEInstelling = nullptr;
    QSpinBox* SEDagen = nullptr;
    QLabel* LBDagen = nullptr;
    QPushButton* BOK = nullptr;

private:
    TQumoClientDataSet* FCDSInstellingen = nullptr;
};

class TVWODimonaCursistStagesForm : public TDimonaStagesForm
{
    QUMO_FORM_CLASS(TVWODimonaCursistStagesForm)
public:
    explicit TVWODimonaCursistStagesForm(QWidget* parent = nullptr);
    ~TVWODimonaCursistStagesForm() override;

    bool IsVWO() override { return true; }
};
