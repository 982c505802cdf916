#pragma once
// The adult-education classes of the institution list's school in a
// chosen period; a row opens the participants of the class. The period
// comes from the drop-down of "Zet filter..." (school year, its
// semesters, the work date, a period asked in a dialog, the next and the
// previous school year), is told by the label above the grid and kept in
// the screen's settings. "Zoek" finds a class by the course number (the
// organised module variant's id in hexadecimal); a course of another
// period of the school year switches the list to the school year.
//
// The class browsers of the careers, attendance and results screens
// derive from this screen and rely on CDSBrowseVWOKlasBeforeOpen.

#include "Frmbrowsebasis.h"
#include "Vwoperiodebalk.h"
#include "types/Admtypes.h"

#include <QDate>
#include <QList>
#include <QString>

class QMenu;
class TQumoClientDataSet;

class TBrowseVWOKlasForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TBrowseVWOKlasForm)
public:
    explicit TBrowseVWOKlasForm(QWidget* parent = nullptr);

    // Before the class list opens: "BeginDatum" and "EindDatum" become the
    // screen's period.
    void CDSBrowseVWOKlasBeforeOpen(TDataSet* dataSet);

    TKlasPeriode Periode() const { return FPeriode; }
    QDate BeginDatum() const { return FBeginDatum; }
    QDate EindDatum() const { return FEindDatum; }
    // Chooses the period as its menu item does ("&Periode" asks the dates).
    void KiesPeriode(TKlasPeriode periode);
    // The text of the label above the grid.
    QString PeriodeTekst() const;
    // Finds the class of the course number typed (the search button's
    // work after its input box).
    void ZoekCursus(const QString& cursusNummer);

    QMenu* PeriodeMenu() const { return FBalk.Menu; }

protected:
    // A class browser that reads the classes from another provider with the
    // same columns and parameters.
    TBrowseVWOKlasForm(QWidget* parent, const QString& providerName);
    void DoBeforeOpen() override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void ZetPeriode(TKlasPeriode periode);
    void Zoek();
    // The data source among the masters with the institution; nullptr when
    // none.
    TDataSource* Instelling() const;

    TKlasPeriode FPeriode = kpSchooljaar;
    QDate FBeginDatum;
    QDate FEindDatum;
    QString FRapport;
    Vwoperiodebalk::TBalk FBalk;
    TQumoClientDataSet* FZoekCursus = nullptr;
};
