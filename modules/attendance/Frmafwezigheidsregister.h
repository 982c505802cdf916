#pragma once
// The monthly attendance registers of chosen classes of an institution: the
// class list of the master's institution (job 14), the register the server
// builds for the month (job 12, same job id) with one column per day, shown
// class by class, and printed in the layout of the institution's level.

#include "Instellingmaster.h"
#include "widgets/Qumodbform.h"

#include <QDate>
#include <QStringList>

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TDataSet;
class TField;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBDateEdit;
class TQumoDBgrid;

class TAfwezigheidsRegisterForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TAfwezigheidsRegisterForm)
public:
    explicit TAfwezigheidsRegisterForm(QWidget* parent = nullptr);
    ~TAfwezigheidsRegisterForm() override;

    static constexpr int cJobKlassen = 14;
    static constexpr int cJobRegister = 12;

    // The file of "Afdruk register" for the flags of the first main
    // structure.
    static QString RegisterBestand(bool basis, bool buitengewoon, bool deeltijds);
    // The register filter on a class code, its quotes doubled.
    static QString KlasFilter(const QString& klasCode);

    void Aanmaken();
    void ToonKlas(const QString& klasCode);

    TQumoDBDateEdit* DEMaand = nullptr;
    QTabWidget* PCRegister = nullptr;
    TQumoDBgrid* GRKlassen = nullptr;
    TQumoDBgrid* GRRegister = nullptr;
    QPushButton* BAlles = nullptr;
    QPushButton* BNiets = nullptr;
    QPushButton* BAanmaken = nullptr;
    QRadioButton* RBEigen = nullptr;
    QRadioButton* RBAanwezigheid = nullptr;
    TQumoCustomLookupEdit* LEKlas = nullptr;
    QLabel* LKlas = nullptr;
    QLabel* LGroep = nullptr;
    QLabel* LAdmGroep = nullptr;
    TQumoClientDataSet* CDSKlassen = nullptr;
    TQumoClientDataSet* CDSRegister = nullptr;
    TQumoClientDataSet* CDSHoofd = nullptr;
    TQumoClientDataSet* CDSTypes = nullptr;
    TQumoClientDataSet* CDSRevalidatie = nullptr;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    bool DoBeforePrint(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    bool CanClose() override;
    void showEvent(QShowEvent* event) override;

private:
    void MasterChanged();
    void OpenHoofd();
    // The columns the school kind shows, set on the register's fields.
    void ToonKolommen();
    void HoofdGeopend();
    void KlassenLijst();
    QVariant Job14Data() const;
    void CleanRegister();
    void CleanBeide();
    void MaandChange();
    void TabChange(int index);
    void UpdateActions();
    void CalcFields(TDataSet& dataSet);

    TInstellingMaster FMaster;
    int FInstelling = -1;
    int FJobID = -1;
    int FSoort = 1;
    int FKlassenJaar = 0;
    int FJaar = 0;
    int FMaand = 0;
    QDate FKlassenDatum;
    bool FBasis = false;
    bool FBuitengewoon = false;
    bool FDeeltijds = false;
    bool FGetoond = false;
    bool FTabWissel = false;
    int FVorigeTab = 0;
    int FPID = -1;
    std::array<TField*, 31> FDag{};
    std::array<TField*, 31> FVM{};
    std::array<TField*, 31> FNM{};
};
