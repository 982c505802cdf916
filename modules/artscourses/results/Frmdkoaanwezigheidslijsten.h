#pragma once
// The arts-school attendance lists. TDKOModellenAanwezigheidslijstenForm
// edits an institution's models (for whom a list is made, where it breaks,
// how it sorts, which extra columns it prints), kept as name=value lines in
// an institution memo of type "DKOAL", and previews one. With
// TDKOAanwezigheidslijstenForm the user picks a model, ticks the teachers
// or classes job 267 found and prints their lists. The list rows are
// written by job 267 just before each print.

#include "widgets/Qumodbform.h"

#include <QVariant>

#include <memory>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TDKOAanwezigheidsLijstModel;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TDKOModellenAanwezigheidslijstenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOModellenAanwezigheidslijstenForm)
public:
    explicit TDKOModellenAanwezigheidslijstenForm(QWidget* parent = nullptr);
    ~TDKOModellenAanwezigheidslijstenForm() override;

    TQumoClientDataSet* CDSModellen = nullptr;
    TQumoClientDataSet* CDSLijst = nullptr;
    TQumoDBEdit* EOmschrijving = nullptr;
    QComboBox* CBType = nullptr;
    QComboBox* CBOnderbreking[5] = {};
    QComboBox* CBSortering[6] = {};
    QComboBox* CBExtraVeld[5] = {};
    QRadioButton* RBBladsprong[6] = {};
    QCheckBox* CBTussenTitel = nullptr;
    QCheckBox* CBNummering = nullptr;
    QCheckBox* CBKolomnummering = nullptr;
    QCheckBox* CBLeerlingKlasNegeren = nullptr;
    QAction* AVoorbeeld = nullptr;

    int JobID() const { return FJobID; }
    const QVariant& JobData() const { return FJobData; }
    // Refills a combo as entering it does (the entries the others leave).
    void VulKeuzes(QComboBox* combo);
    void Voorbeeld();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int TypeMemoID();
    int Type() const;
    void NieuwModel(TDataSet& dataSet);
    void LaadModel();
    void SchrijfModel();
    void Gewijzigd();
    void VulVolledig();
    void PasToe();
    QStringList Teksten(QComboBox* const* combos, int aantal, const QComboBox* behalve) const;

    TQumoClientDataSet* FTypeMemo = nullptr;
    TDataSource* FDSModellen = nullptr;
    std::unique_ptr<TDKOAanwezigheidsLijstModel> FModel;
    QList<QComboBox*> FCombos;
    int FISMM = -1;
    int FJobID = -1;
    QVariant FJobData;
    bool FLaden = false;
};

class TDKOAanwezigheidslijstenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOAanwezigheidslijstenForm)
public:
    explicit TDKOAanwezigheidslijstenForm(QWidget* parent = nullptr);
    ~TDKOAanwezigheidslijstenForm() override;

    TQumoClientDataSet* CDSModellen = nullptr;
    TQumoClientDataSet* CDSleraars = nullptr;
    TQumoClientDataSet* CDSklassen = nullptr;
    TQumoClientDataSet* CDSLijst = nullptr;
    TQumoLookupEdit* LEInstelling = nullptr;
    TQumoLookupEdit* LEModel = nullptr;
    QTabWidget* Tabs = nullptr;
    QWidget* TSLeraars = nullptr;
    QWidget* TSKlassen = nullptr;
    QLabel* LHelp = nullptr;
    QToolButton* BActie = nullptr;
    QAction* AOphalen = nullptr;
    QAction* ALeegmaken = nullptr;
    QAction* AAllesSelecteren = nullptr;
    QAction* ANietsSelecteren = nullptr;

    int JobID() const { return FJobID; }
    const QVariant& JobData() const { return FJobData; }
    // The shown list (teachers or classes); nullptr before fetching.
    TQumoClientDataSet* Getoond() const { return FGetoond; }
    void Ophalen();
    void Leegmaken();
    void AllesSelecteren(bool selecteren);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void InstellingGewijzigd();
    void UpdateActies();
    bool VoorAfdrukken();
    void ToonTab(QWidget* tab);

    TDataSource* FDSleraars = nullptr;
    TDataSource* FDSklassen = nullptr;
    TDataSource* FDSGeen = nullptr;
    TQumoClientDataSet* FGetoond = nullptr;
    std::unique_ptr<TDKOAanwezigheidsLijstModel> FModel;
    int FISID = -1;
    int FSCID = -1;
    int FModelID = -1;
    int FJobID = -1;
    QVariant FJobData;
};
