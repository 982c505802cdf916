#pragma once
// What the accounting totals (TBkhForm) and the outstanding amounts per
// detail book (TSaldoForm) share: they open under the main-group selection
// (without main groups on main group 0, with their book list filled at
// once), list the detail books of the main group through job 214 on the tab
// "Detailboeken" to be ticked, and offer the account periods of the school
// year typed on the tab "Andere selecties". The job's rows go when the
// screen closes.

#include "widgets/Qumodbform.h"

#include "db/Db.h"

#include <QList>
#include <QStringList>
#include <QVariantList>

class QDateEdit;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TBkhBasisForm : public TQumoDBForm
{
public:
    explicit TBkhBasisForm(QWidget* parent = nullptr);

    enum TPagina { pgDetailboeken, pgSelecties };

    qint64 MG_ID() const { return FMG_ID; }
    const QString& MG_Code() const { return FMG_Code; }
    int JobId() const { return FJobId; }
    const QVariantList& JobData() const { return FJobData; }
    bool UsesMainGroups() const { return FUsesMainGroups; }

    // The codes of the ticked books, trimmed, in the list's order; and
    // whether every book is ticked.
    QStringList GetickteBoeken(bool* alle = nullptr);
    void SelecteerAlles(bool aan);

    TQumoClientDataSet* CDSBkh = nullptr;
    TQumoClientDataSet* CDSRekening = nullptr;
    TQumoClientDataSet* CDSDossier = nullptr;

    QTabWidget* PCMain = nullptr;
    TQumoDBgrid* GRBkh = nullptr;
    QPushButton* BTAlles = nullptr;
    QPushButton* BTNiets = nullptr;
    QLineEdit* EDSchooljaar = nullptr;
    QDateEdit* DEAfdruk = nullptr;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    bool CanClose() override;
    QString GetReportFileName(const QString& reportName) override;

    // The rows of the tab "Andere selecties".
    QFormLayout* Keuzes() const { return FKeuzes; }
    // The look-ups of account periods; the first follows the school year
    // and the others are cleared with it.
    void SetPeriodeKeuzes(const QList<TQumoLookupEdit*>& keuzes) { FPeriodeKeuzes = keuzes; }
    // After each fill of the book list.
    virtual void BoekenGevuld() {}
    // A message with its page active and its control focused; false.
    bool Faal(const QString& message, int page, QWidget* focus);
    // The data of job 214 that a print fills (indexes 1 to 10).
    QVariantList& TotalenJobData() { return FJobData; }

private:
    void MasterGewijzigd();
    void BoekenLijst();
    void SchooljaarGewijzigd();

    qint64 FMG_ID = -1;
    QString FMG_Code;
    int FJobId = -1;
    QVariantList FJobData;
    bool FUsesMainGroups = true;
    QFormLayout* FKeuzes = nullptr;
    QList<TQumoLookupEdit*> FPeriodeKeuzes;
    // The main-group list: another record there brings its books.
    TDataSourceWatch FMaster;
};
