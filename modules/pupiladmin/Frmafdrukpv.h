#pragma once
// The print of the official report of the deliberations (PV) in group: the
// user chooses institution, date, education model, grouping and series,
// fetches the groups through the grouping's selection-list job, ticks the
// groups to print, lets the server prepare the print lines (job 25), fills
// in the professional committee where needed and prints from the tab
// "Voorbereiden afdruk".

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

namespace Afdrukpv {

// The grouping's number: its place in the fixed list, 0 for an unknown text.
int GroeperingNummer(const QString& tekst);
// The groupings a model offers, the first the default.
QStringList ModelGroeperingen(int model);
// The model code the server gets.
int ModelCode(int model);
// The PV file of a model and grouping, ".arf" included; empty when the
// combination has none.
QString RapportBestand(int model, int groepering);

} // namespace Afdrukpv

class TAfdrukPVForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TAfdrukPVForm)
public:
    explicit TAfdrukPVForm(QWidget* parent = nullptr);
    ~TAfdrukPVForm() override;

    TQumoClientDataSet* CDSSelectIS = nullptr;
    TQumoClientDataSet* CDSLijst = nullptr;
    TQumoClientDataSet* CDSAfdrukLijst = nullptr;

    int JobID() const { return FJobID; }
    int Groepering() const { return FGroepering; }
    int Model() const { return FModel; }
    QDate Datum() const;
    void UpdateActions();

    void Ophalen();
    void Leegmaken();
    void Voorbereiden();
    void KiesModel(int index);
    void KiesGroepering();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool DoBeforePrint(const QString& reportName) override;
    QString GetReportFileName(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void showEvent(QShowEvent* event) override;
    bool CanClose() override;

private:
    void Vergrendel(bool slot);
    void Kolommen();
    void ReeksLabel();
    void Opruimen();
    int InstellingID() const;

    bool FGetoond = false;
    int FJobID = -1;
    int FGroepering = -1;
    int FModel = 0;
    int FISID = -1;
    QVariant FJobData;
    TDataSource* FDSLijst = nullptr;
    TDataSource* FDSAfdrukLijst = nullptr;
    QTabWidget* FPages = nullptr;
    QWidget* FTSOphalen = nullptr;
    QWidget* FTSAfdruk = nullptr;
    TQumoLookupEdit* FEInstelling = nullptr;
    QLineEdit* FEDatum = nullptr;
    QComboBox* FEModel = nullptr;
    QComboBox* FEGroepering = nullptr;
    QSpinBox* FEReeks = nullptr;
    QLabel* FLBeroepscommissie = nullptr;
    QAction* FAOphalen = nullptr;
    QAction* FALeegmaken = nullptr;
    QAction* FAVoorbereiden = nullptr;
    QPushButton* FBOphalen = nullptr;
    TQumoDBgrid* FGRLijst = nullptr;
    TQumoDBgrid* FGRAfdruk = nullptr;
};
