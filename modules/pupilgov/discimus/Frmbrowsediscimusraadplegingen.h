#pragma once
// The overview of the queries an institution put to the department's pupil
// register in a period, with their call state; "Details" opens the answer
// in the screen of the query's kind, "Nieuwe raadpleging" the wizard. The
// period and the kinds shown are chosen in the filter menu.

#include "Frmbrowsebasis.h"

#include <QDate>
#include <QList>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QToolButton;

class TBrowseDiscimusRaadplegingenForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TBrowseDiscimusRaadplegingenForm)
public:
    enum TPeriode { opSchooljaar, opWeek, opMaand, opTrimester, opVorigSchooljaar, opCustom };

    explicit TBrowseDiscimusRaadplegingenForm(QWidget* parent = nullptr);

    // First and last day of a period on the day `vandaag` (not for
    // opCustom).
    static void PeriodeDatums(TPeriode periode, const QDate& vandaag, QDate& eerste, QDate& laatste);
    static QString PeriodeNaam(TPeriode periode);

    TPeriode Periode() const { return FPeriode; }
    // Chooses a period; opCustom asks the dates (pre-filled with the kept
    // ones); cancelling changes nothing.
    void KiesPeriode(TPeriode periode);
    QDate Eerste() const { return FEerste; }
    QDate Laatste() const { return FLaatste; }
    // The checked kinds (job types).
    QList<int> Types() const;
    void SetTypes(const QList<int>& types);
    QLabel* LPeriode() const { return FLPeriode; }
    QToolButton* BFilter() const { return FBFilter; }
    QAction* TypeAction(int jobType) const;
    // Opens the answer of the current row in its kind's screen; nothing
    // for a row of an unknown kind.
    TQumoForm* OpenDetails();

    // The kept period and kinds, in the screen's section + ".Prefs".
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoOnGetPrintParams(QStringList& params) override;

protected:
    void DoBeforeOpen() override;
    // The shipped layout while the report folder has none of that name.
    QString GetReportFileName(const QString& reportName) override;

private:
    void PasPeriodeToe(TPeriode periode, const QDate& eerste, const QDate& laatste);
    void PasTypesToe();
    void ToonLabel();
    QString TypeNamen() const;
    void ZetDetailsScherm();

    TPeriode FPeriode = opSchooljaar;
    QDate FEerste;
    QDate FLaatste;
    QLabel* FLPeriode = nullptr;
    QToolButton* FBFilter = nullptr;
    QMenu* FMenu = nullptr;
    QList<QAction*> FPeriodeActions;
    QList<std::pair<int, QAction*>> FTypeActions;
};
