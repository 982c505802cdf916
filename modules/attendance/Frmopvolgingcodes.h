#pragma once
// The follow-up of absence codes: the pupils of an institution whose
// absences up to a date count more half days of one code than a threshold
// (the official letter, the institution's own code or the Discimus code),
// or who fail one of the official checks, counted by server job 19; from a
// pupil his absences and contact data open, and the lists and letters
// print.

#include "widgets/Qumodbform.h"

#include <QDate>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TOpvolgingCodesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TOpvolgingCodesForm)
public:
    explicit TOpvolgingCodesForm(QWidget* parent = nullptr);
    ~TOpvolgingCodesForm() override;

    enum TTelwijze { twtZerozu, twtEigen, twtDiscimus };

    // The description of an official letter: that of the institution's own
    // code of that letter, else "Zerozu code " and the letter.
    static QString ZerozuOmschrijving(TDataSet* eigenCodes, const QString& letter);
    // The check number and letter of an official check (item 0 to 2).
    static int CheckNummer(int item);
    static QChar CheckLetter(int item);

    void Nakijken();
    void Leegmaken();
    QString Code() const { return FCode; }
    TTelwijze Telwijze() const { return FTelwijze; }
    int JobID() const { return FJobID; }

    QDateEdit* DETotDatum = nullptr;
    TQumoLookupEdit* LEInstelling = nullptr;
    QRadioButton* RBTellen = nullptr;
    QRadioButton* RBChecks = nullptr;
    QComboBox* CBWelkeCode = nullptr;
    QComboBox* CBZerozu = nullptr;
    QComboBox* CBEigen = nullptr;
    QComboBox* CBDiscimus = nullptr;
    QSpinBox* SEMeerDan = nullptr;
    QListWidget* LBChecks = nullptr;
    QCheckBox* CBEnkelEigen = nullptr;
    QPushButton* BActie = nullptr;
    QGroupBox* GBKeuze = nullptr;
    TQumoClientDataSet* CDSResultaat = nullptr;
    TQumoClientDataSet* CDSEigen = nullptr;
    TQumoClientDataSet* CDSOfficieel = nullptr;
    TQumoClientDataSet* CDSDiscimus = nullptr;
    TQumoDBgrid* GResultaat = nullptr;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    void showEvent(QShowEvent* event) override;

private:
    void KiesCodeEditor();
    void SoortGewijzigd();
    void UpdateActie();
    void VulCodes();
    void ZetCode(QComboBox* editor);

    QString FCode;
    int FDrempel = 0;
    TTelwijze FTelwijze = twtDiscimus;
    int FISID = -1;
    int FJobID = 0;
    bool FToont = false;
};
