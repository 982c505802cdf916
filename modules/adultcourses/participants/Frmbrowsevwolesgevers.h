#pragma once
// The teacher overviews of adult education (the staff in service of an
// institution on the work date, the courses and the lessons a teacher gives
// in a period, and the teachers of the work year).
//
// The staff in service are "VWO Hulpschermen: overzicht lesgevers"; a
// course is an organised module variant; the teachers of the year lead to
// the entry of their points.
//
// The courses and lessons screens share the period of "Zet filter..." (the
// school year, its semesters, the work date or a period asked in a
// dialog), told by the label above the grid and kept in the screen's
// settings with the last search type ("Other", "Search"). Their "Zoek"
// finds a course by its course number (the organised module variant's id
// in hexadecimal): the courses screen through the course-number dialog, the
// lessons screen through an input box, moving to the lessons of the
// course's class (a course of another period of the school year switches
// the list to the school year).

#include "Frmbrowsebasis.h"
#include "Vwoperiodebalk.h"
#include "Frmbrowsevwoinstelling.h"
#include "db/Db.h"
#include "types/Admtypes.h"

#include <QDate>
#include <QList>
#include <QString>

class QMenu;
class TQumoClientDataSet;

// The adult-education institutions for the auxiliary screens, the master
// of the teachers of the year.
class TBrowseVWOInstellingCursistHulpschermenForm : public TBrowseVWOInstellingForm
{
    QUMO_FORM_CLASS(TBrowseVWOInstellingCursistHulpschermenForm)
public:
    explicit TBrowseVWOInstellingCursistHulpschermenForm(QWidget* parent = nullptr);
};

// The staff in service of the institution on the work date.
class TBrowseVWOLesgeversForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TBrowseVWOLesgeversForm)
public:
    explicit TBrowseVWOLesgeversForm(QWidget* parent = nullptr);

protected:
    void DoBeforeOpen() override;
};

// The base of the courses and lessons of a teacher (not a screen of its
// own): the period menu, its label and the search button.
class TBrowseVWOLesgeverPeriodeBasis : public TBrowseBasisForm
{
public:
    TKlasPeriode Periode() const { return FPeriode; }
    QDate BeginDatum() const { return FBeginDatum; }
    QDate EindDatum() const { return FEindDatum; }
    // Chooses the period as its menu item does ("&Periode" asks the dates;
    // cancelling changes nothing).
    void KiesPeriode(TKlasPeriode periode);
    // The text of the label above the grid.
    QString PeriodeTekst() const;
    // The search type kept in the settings.
    int SearchType() const { return FSearch; }

    QMenu* PeriodeMenu() const { return FBalk.Menu; }

protected:
    TBrowseVWOLesgeverPeriodeBasis(QWidget* parent, const QString& providerName, const QString& keyField);

    void DoBeforeOpen() override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

    // The list after another period: the default reloads an open list.
    virtual void Herlaad();
    // The search button's work.
    virtual void Zoek() = 0;
    void ZetPeriode(TKlasPeriode periode);
    void SetSearchType(int value) { FSearch = value; }
    // The institution's data source among the masters; nullptr when none.
    TDataSource* InstellingUitMaster() const;
    // "PS_ID" of the list (its parameter).
    QVariant Lesgever() const;

private:
    TKlasPeriode FPeriode = kpSchooljaar;
    QDate FBeginDatum;
    QDate FEindDatum;
    int FSearch = 2;
    Vwoperiodebalk::TBalk FBalk;
};

// The courses a teacher gives in the period.
class TBrowseVWOCursussenPerLesgeverForm : public TBrowseVWOLesgeverPeriodeBasis
{
    QUMO_FORM_CLASS(TBrowseVWOCursussenPerLesgeverForm)
public:
    explicit TBrowseVWOCursussenPerLesgeverForm(QWidget* parent = nullptr);

    // Moves the list to the course of the number typed in the dialog; the
    // search type must be that of adult education.
    void ZoekCursus(const QString& cursusNummer, int searchType);

protected:
    void Zoek() override;
    void DoOnGetPrintParams(QStringList& params) override;
};

// The lessons a teacher gives in the period.
class TBrowseVWOLessenPerLesGeverForm : public TBrowseVWOLesgeverPeriodeBasis
{
    QUMO_FORM_CLASS(TBrowseVWOLessenPerLesGeverForm)
public:
    explicit TBrowseVWOLessenPerLesGeverForm(QWidget* parent = nullptr);

    // Moves the list to the lessons of the class of the course number.
    void ZoekCursus(const QString& cursusNummer);

protected:
    void Zoek() override;
    void Herlaad() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    // The master's data source with the institution, kept once the
    // master is set.
    TDataSourceWatch FInstelling;
    TQumoClientDataSet* FZoekCursus = nullptr;
};

// The teachers of the work year in the school, leading to their points.
class TVWOBrowseLeerkrachtenInJaarForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TVWOBrowseLeerkrachtenInJaarForm)
public:
    explicit TVWOBrowseLeerkrachtenInJaarForm(QWidget* parent = nullptr);

protected:
    void DoBeforeOpen() override;
    void DoOnGetPrintParams(QStringList& params) override;
};
