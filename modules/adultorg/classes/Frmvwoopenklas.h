#pragma once
// The open classes of an institution, each grouping classes under one code
// for a validity period. The list shows the open
// classes that overlap the period chosen in the filter menu (the periods of
// the class screen, kept in the screen's settings); the page "Klassen"
// shows the classes of the current open class.

#include "Frmvwoaanbodbase.h"
#include "types/Admtypes.h"

#include <QDate>
#include <QList>

class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;

class TVWOOpenKlasForm : public TVWOAanbodForm
{
    QUMO_FORM_CLASS(TVWOOpenKlasForm)
public:
    explicit TVWOOpenKlasForm(QWidget* parent = nullptr);

    TKlasPeriode Klassenperiode() const { return FPeriode; }
    // Stores the period, recomputes the dates and reopens the list.
    void SetKlassenperiode(TKlasPeriode periode);
    // Chooses the period as its menu item does ("&Periode" asks the dates).
    void KiesPeriode(TKlasPeriode periode);
    QDate BeginDatum() const { return FBeginDatum; }
    QDate EindDatum() const { return FEindDatum; }
    QString PeriodeTekst() const;

    TQumoClientDataSet* CDSOpenKlassen() const { return FOpenKlassen; }
    TQumoClientDataSet* CDSKlassen() const { return FKlassen; }
    QMenu* PeriodeMenu() const { return FPeriodeMenu; }
    QTabWidget* Pages() const { return FPages; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void ZetPeriode(TKlasPeriode periode);
    void VinkPeriode();

    TKlasPeriode FPeriode = kpSchooljaar;
    QDate FCustomBegin;
    QDate FCustomEind;
    QDate FBeginDatum;
    QDate FEindDatum;

    TQumoClientDataSet* FOpenKlassen = nullptr;
    TQumoClientDataSet* FKlassen = nullptr;
    QLabel* FPeriodeLabel = nullptr;
    QMenu* FPeriodeMenu = nullptr;
    QList<QAction*> FPeriodeItems;
    QTabWidget* FPages = nullptr;
};
