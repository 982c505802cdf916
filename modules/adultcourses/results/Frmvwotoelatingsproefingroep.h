#pragma once
// The class-wise entry of admission-test results: for the participants of
// one class of the institution (the master list) and one of its organised
// module variants, the result and a remark of the admission test on each
// career line. Without "Toon alle cursisten" only the careers admitted on
// the admission test ("TOELATINGS_PRF") show. Every posted row is written
// at once; the overview and the report of the test print the rows shown.

#include "widgets/Qumodbform.h"

#include <QString>
#include <QStringList>

class QCheckBox;
class TDBSearchControl;
class TDataSet;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

namespace Vwotoelatingsproef {
// The admission condition whose careers show when not all are shown.
inline constexpr auto ToelatingsvoorwaardeProef = "TOELATINGS_PRF";
} // namespace Vwotoelatingsproef

class TVWOToelatingsproefInGroepForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOToelatingsproefInGroepForm)
public:
    explicit TVWOToelatingsproefInGroepForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSKlassen() const { return FKlassen; }
    TQumoClientDataSet* CDSModVars() const { return FModVars; }
    TQumoClientDataSet* CDSLoopbanen() const { return FLoopbanen; }
    TDBSearchControl* KlasControl() const { return FKlas; }
    TQumoLookupEdit* ModVarControl() const { return FModVar; }
    QCheckBox* ToonAlleControl() const { return FToonAlle; }
    // The class chosen last; -1 when none.
    qint64 KlasID() const { return FKlasID; }

    void NotifyEvent(TQumoNotifyEvent& event) override;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void InitDataModule() override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    void OpenKlassen();
    void KlassenGeopend();
    void KlasGewijzigd();
    void ModVarsGeopend();
    void FilterLoopbanen();
    void LoopbaanFilter(TDataSet& dataSet, bool& accept) const;
    void LoopbanenGeopend(TDataSet& dataSet);
    void LoopbaanControleren(TDataSet& dataSet);
    void PostOpenstaand();
    bool HeeftLoopbanen() const;
    int InstellingID() const;

    TQumoClientDataSet* FKlassen = nullptr;
    TQumoClientDataSet* FModVars = nullptr;
    TQumoClientDataSet* FLoopbanen = nullptr;
    TDataSource* FDSKlassen = nullptr;
    TDataSource* FDSLoopbanen = nullptr;
    TField* FISID = nullptr;

    TDBSearchControl* FKlas = nullptr;
    TQumoLookupEdit* FModVar = nullptr;
    QCheckBox* FToonAlle = nullptr;
    TQumoDBgrid* FGrid = nullptr;

    qint64 FKlasID = -1;
    // What the careers are filtered on (module variant -1: no filter).
    qint64 FFilterModVar = -1;
    bool FAlleenProef = false;
};
