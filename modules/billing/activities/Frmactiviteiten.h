#pragma once
// The activity counts ("Afdruk|Activiteiten|Aantallen per activiteit"): how
// many pupils and staff members of the ticked institutions have each chosen
// activity flag on, per regime and per class or grade as asked, printed as
// the columns of "TotaalPerActiviteit.arf". Job 221 lists the institutions
// when the screen opens and counts before the print.

#include "activities/Frmactiviteitafdruk.h"

#include <QStringList>
#include <QVariantList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TQumoClientDataSet;
class TQumoDBgrid;

class TActiviteitenForm : public TActiviteitAfdrukForm
{
    QUMO_FORM_CLASS(TActiviteitenForm)
public:
    static constexpr int AantalVlaggen = 31;
    static constexpr int MaxKolommen = 24;
    explicit TActiviteitenForm(QWidget* parent = nullptr);

    qint64 SavIS_ID() const { return FSavIS_ID; }
    // Puts the designed captions back and names the boxes after the first
    // ticked institution's parameters.
    void HaalCaptions();

    TQumoClientDataSet* CDSNamen = nullptr;
    TQumoClientDataSet* CDSTotalen = nullptr;

    QComboBox* CBRegime = nullptr;
    QComboBox* CBLeerjaar = nullptr;
    QComboBox* CBDoelgroep = nullptr;
    QLineEdit* EDTitel = nullptr;
    QLabel* LBSelectie = nullptr;
    QList<QCheckBox*> CBVlaggen;

protected:
    void InitDataModule() override;
    bool CanClose() override;
    QString SettingsSection() const override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void DoPrint(const QString& reportName, TPrintMode mode, const QString& format, const QString& fileName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void InitInstellingen();
    void AndereSelectiesGetoond();
    qint64 EersteInstelling();

    qint64 FSavIS_ID = -1;
    QStringList FArrCaptions;
};
