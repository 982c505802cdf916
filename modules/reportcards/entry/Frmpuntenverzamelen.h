#pragma once
// Collecting the entered grades of chosen classes into their grade
// matrices on the server (job 89): "Voorbereiden" lists the classes of the
// institution and school year with the reason they need collecting,
// "Verwerken" collects the ticked ones class after class and shows each
// class's result; a class that fails does not stop the others.

#include "widgets/Qumodbform.h"

#include <QMap>
#include <QString>

class QAction;
class QLabel;
class QProgressBar;
class QToolButton;
class QWidget;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TPuntenVerzamelenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPuntenVerzamelenForm)
public:
    explicit TPuntenVerzamelenForm(QWidget* parent = nullptr);
    ~TPuntenVerzamelenForm() override;

    TQumoClientDataSet* CDSKLassen = nullptr;
    int JobID() const { return FJobID; }
    bool Busy() const { return FBusy; }
    // The result of the class, as "Resultaat" shows it.
    QString Resultaat(int klasID) const { return FErrors.value(klasID); }
    // Called after each class of a run (tests cancel from here).
    std::function<void(int klasID)> OnKlasVerzameld;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;

private:
    void UpdateActions();
    void APrepareExecute();
    void AExecuteExecute();
    void ACancelExecute();
    void SelecteerAlles(bool selected);
    void CalcFields(TDataSet& dataSet);
    void ToonResultaat(bool resultaat);
    void Reset();

    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoClientDataSet* FInstellingen = nullptr;
    TDataSource* FDSKlassen = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoCustomLookupEdit* FLESchoolJaar = nullptr;
    TQumoDBgrid* FGKlassen = nullptr;
    QAction* FAPrepare = nullptr;
    QAction* FAExecute = nullptr;
    QAction* FACancel = nullptr;
    QAction* FASelectAll = nullptr;
    QAction* FASelectNone = nullptr;
    QToolButton* FBExecute = nullptr;
    QWidget* FPProgress = nullptr;
    QLabel* FLProgress = nullptr;
    QProgressBar* FPBKlassen = nullptr;
    int FJobID = -1;
    const int FOptions = -1;
    int FSJID = -1;
    int FISID = -1;
    QMap<int, QString> FErrors;
    bool FBusy = false;
    bool FCanceled = false;
};
