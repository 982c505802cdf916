#pragma once
// The participants of adult education per organised training variant and
// per training area of an institution, with the lists of both.
//
// An institution's organised training variants lead to the career lines
// of a variant, its training areas to those of an area. Both participant lists
// choose their period under "&Selectie periode" (the school year, the work
// date, its semester or trimester, or two dates typed after "Aangepast"
// and fetched with "Ophalen"), open the participant's tabs and print; the
// list of a variant also prints the official reports ("PV...") with the
// signatory of the institution's study certificates and hands its reports
// the classes and module variants of its rows (the data "IDs").

#include "Frmbrowsebasis.h"

#include <QDate>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

// The training variants the institution organises.
class TBrowseVWOIngerichteOpleidingsVariantenForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TBrowseVWOIngerichteOpleidingsVariantenForm)
public:
    explicit TBrowseVWOIngerichteOpleidingsVariantenForm(QWidget* parent = nullptr);

protected:
    void DoOnGetPrintParams(QStringList& params) override;
};

// The training areas of the institution's trainings.
class TBrowseVWOOpleidingsGebiedenForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TBrowseVWOOpleidingsGebiedenForm)
public:
    explicit TBrowseVWOOpleidingsGebiedenForm(QWidget* parent = nullptr);

protected:
    void DoBeforeOpen() override;
};

// The base of both participant lists (not a screen of its own).
class TBrowseVWOCursistPerOplBasis : public TBrowseBasisForm
{
public:
    // The items of "&Selectie periode".
    enum TPeriode
    {
        pSchooljaar,
        pWerkdatum,
        pSemester,
        pTrimester,
        pAangepast
    };

    // The dates of an item (not "Aangepast") for the work date and the
    // work year (the year of its school year's 1 September).
    static void PeriodeDatums(TPeriode periode, const QDate& werkdatum, int werkjaar, QDate& begin, QDate& eind);
    // A typed date; one that cannot be read is today.
    static QDate LeesDatum(const QString& text);

    TPeriode Periode() const;
    // Chooses an item as the user does.
    void KiesPeriode(TPeriode periode);
    QDate BeginDatum() const;
    QDate EindDatum() const;
    // The dates typed in the editors are taken as when the editor is left
    // (the other date follows when they cross).
    void BeginDatumGewijzigd();
    void EindDatumGewijzigd();
    // "Ophalen": reloads the open list when the dates changed.
    void Ophalen();
    // How often the list was read (for the reload rule).
    int Laadbeurten() const { return FLaadbeurten; }

    QComboBox* CBPeriode() const { return FPeriode; }
    QWidget* PNAangepast() const { return FAangepast; }
    QLineEdit* EDDatumVan() const { return FDatumVan; }
    QLineEdit* EDDatumTot() const { return FDatumTot; }
    QPushButton* BOphalen() const { return FOphalen; }

protected:
    TBrowseVWOCursistPerOplBasis(QWidget* parent, const QString& providerName, const QString& beginParam,
                                 const QString& eindParam);

    void DoBeforeOpen() override;
    // The institution of the master chain ("Kan de instelling niet
    // vinden" without) and the period, for the prints.
    void AddPrintPeriode(QStringList& params);
    // The value of a field of the master chain; an invalid QVariant when
    // no master has it.
    QVariant MasterWaarde(const QString& fieldName) const;

private:
    void ZetDatums(const QDate& begin, const QDate& eind);
    void HerlaadAlsGewijzigd();

    QString FBeginParam;
    QString FEindParam;
    QComboBox* FPeriode = nullptr;
    QWidget* FAangepast = nullptr;
    QLineEdit* FDatumVan = nullptr;
    QLineEdit* FDatumTot = nullptr;
    QPushButton* FOphalen = nullptr;
    QDate FGeladenBegin;
    QDate FGeladenEind;
    int FLaadbeurten = 0;
};

// The career lines of an organised training variant.
class TBrowseVWOCursistPerOpleidingForm : public TBrowseVWOCursistPerOplBasis
{
    QUMO_FORM_CLASS(TBrowseVWOCursistPerOpleidingForm)
public:
    explicit TBrowseVWOCursistPerOpleidingForm(QWidget* parent = nullptr);

    // The report data of that name: for "IDs" a dataset file at `fileName`
    // (an existing one deleted first) with one row per distinct class and
    // module variant of the listed rows; `fileName` empty for any other.
    void GetReportDataFile(const QString& dataName, QString& fileName);

protected:
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    QString FRapport;
};

// The career lines of a training area in the institution.
class TBrowseVWOCursistPerOpleidingsGebiedForm : public TBrowseVWOCursistPerOplBasis
{
    QUMO_FORM_CLASS(TBrowseVWOCursistPerOpleidingsGebiedForm)
public:
    explicit TBrowseVWOCursistPerOpleidingsGebiedForm(QWidget* parent = nullptr);

protected:
    void DoBeforeOpen() override;
    void DoOnGetPrintParams(QStringList& params) override;
};
