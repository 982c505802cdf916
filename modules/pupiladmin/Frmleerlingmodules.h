#pragma once
// The modules tab of the pupil card: every module row of every career line
// of the pupil, in every institution, beside the educations the pupil
// followed. A module is added to the career line of the focused row, a row
// without certificate is deleted, and the partial certificate of one module
// is awarded (server jobs 307 and 308) or removed (job 307), all only for
// rows of the institution the pupil is looked at in.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QVariantList>

#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoLookupEdit;
class TQumoDBgrid;

class TLeerlingModulesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLeerlingModulesForm)
public:
    static constexpr int JobLeerlingModules = 307;
    static constexpr int JobDeliberatieModulair = 308;

    explicit TLeerlingModulesForm(QWidget* parent = nullptr);
    ~TLeerlingModulesForm() override;

    TQumoClientDataSet* CDSLeerlingModules = nullptr;
    TQumoClientDataSet* CDSLeerlingOpleiding = nullptr;
    TQumoClientDataSet* CDSOpleidingModules = nullptr;
    TQumoClientDataSet* CDSSelectopleidingmodules = nullptr;
    TQumoClientDataSet* CDSHoofdstructuur = nullptr;

    // Shows the certificate dialog modally; tests answer it themselves.
    std::function<int(TQumoForm& dialog)> ShowDialog;

    bool AllowInserts() const { return bAllowInserts; }
    bool AllowDeletes() const { return bAllowDeletes; }
    const QVariantList& JobData() const { return FJobData; }
    const QVariantList& JobDataCert() const { return FJobDataCert; }
    QWidget* PanelToevoegen() const { return FPToevoegen; }
    QLabel* LTitel() const { return FLTitel; }
    QCheckBox* CBFilter() const { return FCBFilter; }
    void SetOpleidingSelected(bool value) { FOpleidingSelected = value; }
    void UpdateActions();
    // The module filter of the check box and the focused education.
    void PasFilterToe();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    bool MagInvoegen() const;
    bool MagVerwijderen() const;
    bool ZelfdeInstelling() const;
    void Studiebewijs();
    void Verwijder();
    void CreateStudieBewijs(const QDate& datum, const QVariant& reeks, const QVariant& atID, const QVariant& soort,
                            const QVariant& tekst);
    void Heropen();
    void Controleer();

    TDataSource* FDSModules = nullptr;
    TDataSource* FDSOpleiding = nullptr;
    TDataSource* FDSOpleidingModules = nullptr;
    TDataSource* FLLDS = nullptr;
    TField* FLLID = nullptr;
    TField* FISID = nullptr;
    TQumoDBgrid* FGRModules = nullptr;
    TQumoDBgrid* FGROpleiding = nullptr;
    QWidget* FPToevoegen = nullptr;
    QLabel* FLTitel = nullptr;
    TQumoLookupEdit* FLEModule = nullptr;
    TQumoDBDateEdit* FDEBegin = nullptr;
    TQumoDBDateEdit* FDEEinde = nullptr;
    QCheckBox* FCBFilter = nullptr;
    QAction* FAStudiebewijs = nullptr;
    QAction* FADelete = nullptr;

    bool bAllowInserts = false;
    bool bAllowDeletes = false;
    bool FOpleidingSelected = false;
    qint64 FLBID = -1;
    QDate FLBVAN;
    QDate FLBTOT;
    QDate DateUitreiking;
    int FJobID = -1;
    QVariantList FJobData;
    int FJobIDCert = -1;
    QVariantList FJobDataCert;
    int FOndertekenaar = 0;
    QString FPrintSoort;
};
