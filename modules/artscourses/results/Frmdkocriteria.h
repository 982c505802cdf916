#pragma once
// "DKO Beheer criteria": the criteria of the arts-school administrative
// groups (how many subjects of which subject group a pupil follows) beside
// a searchable list of the groups, and the dialog "Kopiëren van criteria -
// Opties" that copies a group's criteria to other groups through job 235.

#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include <QList>
#include <QString>

class QAction;
class QButtonGroup;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSplitter;
class QToolButton;
class QWidget;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TDKOCriteriaForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOCriteriaForm)
public:
    explicit TDKOCriteriaForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSAdmGroep() const { return FAdmGroep; }
    TQumoClientDataSet* CDSDKOCriteria() const { return FCriteria; }
    TQumoClientDataSet* CDSVakkengroep() const { return FVakkengroep; }
    TQumoClientDataSet* CDSCriteriaOverzicht() const { return FOverzicht; }
    QAction* AKopieren() const { return FAKopieren; }
    QLineEdit* EFilter() const { return FEFilter; }
    QToolButton* SBFilter() const { return FSBFilter; }
    // The domain button of a code "1" to "5".
    QToolButton* DomeinKnop(const QString& code) const;
    QSplitter* Splitter() const { return FSplitter; }

    // "&Kopiëren": the dialog, then job 235 at once.
    void Kopieren();

protected:
    void InitDataModule() override;
    void DoOnGetPrintParams(QStringList& params) override;
    // The overviews read the criteria of the option or the domain first.
    bool DoBeforePrint(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void ZoektekstGewijzigd();
    void Filteren();
    void Zoeken();
    void DomeinGeklikt(QToolButton* knop);
    QString DomeinCode() const;
    void VakkengroepGewijzigd();
    void UpdateKopieren();

    TQumoClientDataSet* FAdmGroep = nullptr;
    TDataSource* FDSAdmGroep = nullptr;
    TQumoClientDataSet* FCriteria = nullptr;
    TDataSource* FDSCriteria = nullptr;
    TQumoClientDataSet* FVakkengroep = nullptr;
    TQumoClientDataSet* FOverzicht = nullptr;
    QAction* FAKopieren = nullptr;
    QLineEdit* FEFilter = nullptr;
    QToolButton* FSBFilter = nullptr;
    QList<QToolButton*> FDomeinKnoppen;
    QSplitter* FSplitter = nullptr;
    QWidget* FGroepPaneel = nullptr;
    TQumoDBgrid* FGRAdmGroep = nullptr;
    TQumoDBgrid* FGRCriteria = nullptr;
    TQumoLookupEdit* FLUVakkengroep = nullptr;
    int FNieuweVolgorde = 10;
};

class TKopieerDKOCriteriaForm : public TQumoDlg
{
public:
    explicit TKopieerDKOCriteriaForm(QWidget* parent = nullptr);

    // Opens the option list on the screen's connection and fills the check
    // list, each line keeping its option's id.
    void OpenOpties();

    bool ZelfdeOptie() const;
    // The item index of the applicable radio group.
    int Scope() const;
    // The ids of the ticked lines, in the list's order.
    QList<qint64> AangevinkteOpties() const;

    QRadioButton* RBSameOption = nullptr;
    QRadioButton* RBOtherOption = nullptr;
    QList<QRadioButton*> RGZelfdeOptie;
    QList<QRadioButton*> RGAndereOpties;
    QListWidget* CLBCriteria = nullptr;

private:
    void CheckKeuze();
    void ModusGewijzigd();

    TQumoClientDataSet* FOpties = nullptr;
    TScreenData FData{this};
};
