#pragma once
// The registrations versus the planning ("Afdruk|Activiteiten|Registraties
// versus planning"): for one activity, who was registered at a card reader
// in a period and who was planned by the activity flags, in the ticked
// institutions, printed as "ActiviteitenAfwezig.arf". Job 221 lists the
// institutions when the screen opens; job 219 (mode 2) compares before the
// print.

#include "activities/Frmactiviteitafdruk.h"

#include <QVariantList>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TActiviteitenAanwezigForm : public TActiviteitAfdrukForm
{
    QUMO_FORM_CLASS(TActiviteitenAanwezigForm)
public:
    explicit TActiviteitenAanwezigForm(QWidget* parent = nullptr);

    const QVariantList& JobData2() const { return FJobData2; }
    int Groep() const { return FGroep; }
    qint64 InstellingId() const { return FInstellingId; }
    const QString& Titel() const { return FTitel; }

    TQumoClientDataSet* CDSKaartlezers = nullptr;
    TQumoClientDataSet* CDSActiviteiten = nullptr;
    TQumoClientDataSet* CDSVergelijking = nullptr;

    TQumoLookupEdit* LUKaartlezer = nullptr;
    QLabel* LBKaartlezer = nullptr;
    QDateEdit* DEVanaf = nullptr;
    QLineEdit* EDVanafTijd = nullptr;
    QDateEdit* DETot = nullptr;
    QLineEdit* EDTotTijd = nullptr;
    QComboBox* CBGroep = nullptr;
    TQumoLookupEdit* LUInstelling = nullptr;
    QLabel* LBInstelling = nullptr;
    TQumoLookupEdit* LUActiviteit = nullptr;
    QLabel* LBActiviteit = nullptr;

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
    void EersteKeerGetoond() override;
    void InitInstellingen();
    void SelActiviteit();
    QString Activiteitomschrijving() const;

    QVariantList FJobData2;
    int FGroep = -1;
    qint64 FInstellingId = -1;
    QString FTitel;
};
