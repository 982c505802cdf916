#pragma once
// The user's pupils with a care item of a chosen kind ("LLvolg Overzicht
// leerlingen met zorgfiche"), optionally of one care type, with links to
// their follow-up views; and the settings of scheduled job 471, which
// removes old unread marks of interventions.

#include "widgets/Qumodbform.h"
#include "widgets/Scheduledjobform.h"

class QComboBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TLLOLeerlingMetZorgficheForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLLOLeerlingMetZorgficheForm)
public:
    explicit TLLOLeerlingMetZorgficheForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLeerlingen() const { return FLeerlingen; }
    TQumoClientDataSet* CDSItems() const { return FItems; }
    // The care area of the chosen kind (-1 when it is none of the four).
    int Zorggebied() const;
    void KiesSoort(qint64 soort);
    void Toepassen();
    void Leegmaken();

protected:
    void InitDataModule() override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool DoBeforePrint(const QString& reportName) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    TQumoClientDataSet* FSoorten;
    TQumoClientDataSet* FItems;
    TQumoClientDataSet* FLeerlingen;
    TQumoLookupEdit* FSoort = nullptr;
    TQumoLookupEdit* FItem = nullptr;
    QPushButton* FToepassen = nullptr;
};

class TLLOMijnUnreadLeerlingConfigDialog : public TQumoScheduledJobForm
{
    QUMO_FORM_CLASS(TLLOMijnUnreadLeerlingConfigDialog)
public:
    static constexpr int JobOngelezenInterventies = 471;

    explicit TLLOMijnUnreadLeerlingConfigDialog(QWidget* parent = nullptr);

    QSpinBox* SEDagen = nullptr;
    QRadioButton* RBAlle = nullptr;
    QRadioButton* RBGeselecteerd = nullptr;
    QListWidget* CLTypes = nullptr;

private:
    void VulTypes();

    TQumoClientDataSet* FTypes;
    QString FAangevinkt;
};
