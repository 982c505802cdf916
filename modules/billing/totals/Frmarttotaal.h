#pragma once
// The family of the article, rubric and class totals ("Afdruk|..."): the
// base TArtTotaalForm holds the choice of the books, the school year, the
// account period, the print date and the group selection through job 202;
// TArtTotaalRekForm (Frmarttotaalrek.h) prints per account period through
// job 208, TArtTotaalKlasForm (Frmarttotaalklas.h) per class through job
// 209 or the open amounts through job 215. Each concrete screen only sets
// its kind and its report.

#include "widgets/Qumodbform.h"

#include "db/Db.h"

#include <QDate>
#include <QVariantList>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TArtTotaalForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TArtTotaalForm)
public:
    explicit TArtTotaalForm(QWidget* parent = nullptr);

    bool Facturen() const { return FFacturen; }
    bool Rubrieken() const { return FRubrieken; }
    bool Openstaande() const { return FOpenstaande; }
    bool Opladen() const { return FOpladen; }
    int JobId() const { return FJobId; }
    const QVariantList& JobData() const { return FJobData; }
    const QString& SavTypeIden() const { return FSavTypeIden; }
    const QString& SavInstelling() const { return FSavInstelling; }
    int RekId() const { return FRekId; }
    // The account period of the run (the screen's rule), set by GetRekId.
    void GetRekId();
    // The groups of the job (job 202); the tab "Groepen" asks for it.
    void OpbouwGroepen();
    // Cancels a pending mark and cleans job 202.
    void Vernieuw();
    // Shows the tab "Groepen" as the user does (refused without a book).
    void ToonGroepen();
    QStringList AfdrukParameters();

    TQumoClientDataSet* CDSADossier = nullptr;
    TQumoClientDataSet* CDSDetailboeken = nullptr;
    TQumoClientDataSet* CDSRekeningen = nullptr;
    TQumoClientDataSet* CDSGroepen = nullptr;

    QTabWidget* PCMain = nullptr;
    QLabel* LBInfo = nullptr;
    TQumoLookupEdit* LUFacturen = nullptr;
    TQumoLookupEdit* LUCreditnotas = nullptr;
    TQumoLookupEdit* LULeveringen = nullptr;
    QLineEdit* EDSchooljaar = nullptr;
    TQumoLookupEdit* LURekeningperiode = nullptr;
    QLabel* LBRekeningperiode = nullptr;
    QDateEdit* EDDatumAfdruk = nullptr;
    QComboBox* CBSelectieGroepen = nullptr;
    QCheckBox* CBHuidige = nullptr;
    TQumoDBgrid* GRGroepen = nullptr;
    QPushButton* BTAlles = nullptr;
    QPushButton* BTNiets = nullptr;
    QLabel* LBAantal = nullptr;

protected:
    TArtTotaalForm(QWidget* parent, bool perKlas);

    void showEvent(QShowEvent* event) override;
    void DoSetMasterBrowser(TDataSource* master) override;
    QString GetReportFileName(const QString& reportName) override;
    bool CanClose() override;

    // The concrete screen's kind.
    void SetSoort(bool facturen, bool rubrieken, bool openstaande);
    // The books' look-ups as the kind shows them, and the info text.
    virtual void ToonSoort();
    // Made when the screen is shown.
    virtual void MaakJobData() {}
    // The job cleaned before each print and when the screen goes.
    virtual int PrintJob() const { return 0; }
    virtual const QVariantList* PrintJobData() const { return nullptr; }

    void BoekGekozen(TQumoLookupEdit* lookup);
    void WijzigingDoelgroep();
    void ESchooljaarChange();
    void DetailBoekenAfterOpen(TDataSet& dataSet);
    // Posts a pending mark and saves the marks to the server.
    void BewaarMarkeringen();
    void ZetAlles(bool aan);
    bool DoelgroepenIden() const;
    QString BoekVeld(const char* field) const;
    // A chosen book of the type (3, 5 or 6): true when the field is empty
    // or holds a book of that type.
    bool BoekVanType(TQumoLookupEdit* lookup, int type) const;
    bool GroepenGekozen() const;
    // The trimmed codes of the ticked groups.
    QStringList GemarkeerdeCodes();

    bool FFacturen = false;
    bool FRubrieken = false;
    bool FOpenstaande = false;
    bool FOpladen = false;
    bool FGetoond = false;
    bool FInToonGroepen = false;
    QDate FDatum;
    int FJobId = -1;
    QVariantList FJobData;
    qint64 FFacDetailboekId = -1, FCrdDetailboekId = -1, FLevDetailboekId = -1;
    int FFacType = 0, FCrdType = 0, FLevType = 0;
    int FFacDoelgroep = 0, FCrdDoelgroep = 0, FLevDoelgroep = 0;
    QString FSavTypeIden, FSavTypeIdenFac, FSavTypeIdenCrd;
    QString FSavInstelling;
    int FSavDecPrice = 2, FSavDecQty = 2;
    int FRekId = -1;
    QString FSchooljaar;

    TDataSetEventHook FBoeken{&TDataSet::AfterOpen};
    TDataSource* FDSMainGroup = nullptr;
    QWidget* FAlgemeen = nullptr;
    QWidget* FGroepenPagina = nullptr;
    class QFormLayout* FForm = nullptr;
};
