#pragma once
// The absence codes collected per half day for every pupil of a class over
// the school year of the work date, read-only: one row per pupil and one
// column per day from 1 September, and the month-by-day year of the pupil
// chosen. "Verzamel afwezigheden" lets the server collect the class's codes
// (job 129) from September up to the month of the work date. Opened from
// the consultation's class list (TAfwConsultBrowseKlassenForm).

#include "Frmbrowseklassen.h"
#include "widgets/Qumodbform.h"

#include <QDate>
#include <QStringList>

#include <array>

class QLabel;
class QPushButton;
class QTabWidget;
class TCalendarGrid;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;

class TAfwConsultBrowseKlassenForm : public TBrowseKlassenForm
{
    QUMO_FORM_CLASS(TAfwConsultBrowseKlassenForm)
public:
    explicit TAfwConsultBrowseKlassenForm(QWidget* parent = nullptr);
};

class TConsultAfwPerKlasForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TConsultAfwPerKlasForm)
public:
    explicit TConsultAfwPerKlasForm(QWidget* parent = nullptr);
    ~TConsultAfwPerKlasForm() override;

    static constexpr int cKolommen = 377;
    static constexpr int cVasteKolommen = 5;

    // The months (first days) job 129 collects for a work date: September
    // of its school year up to its own month.
    static QList<QDate> VerzamelMaanden(const QDate& werkdatum);
    // The days of each month of the school year that starts in September
    // of `jaar`, September first.
    static std::array<int, 12> MaandDagen(int jaar);

    void VerzamelAfwezigheden();
    // A cell of the class grid was chosen.
    void SelecteerCel(int row, int col);

    TCalendarGrid* GKlas = nullptr;
    TCalendarGrid* GLeerling = nullptr;
    QTabWidget* TCOverzicht = nullptr;
    QLabel* LLeerling = nullptr;
    QPushButton* BVerzamel = nullptr;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    void BouwKlasGrid();
    void BouwLeerlingGrid();
    void Weekends();
    int Kolom(const QDate& datum) const;
    void OpenKleuren();

    TQumoClientDataSet* CDSAfw = nullptr;
    TQumoClientDataSet* CDSKleuren = nullptr;
    TDataSource* DSAfw = nullptr;
    TDataSource* FISDS = nullptr;
    std::array<int, 12> FMaandDagen{};
    QDate FStart;
    int FEersteKolom = cVasteKolommen;
};
