#pragma once
// Collective invoicing from deliveries (TVerzamelSCForm, "Facturen/
// creditnota's|Voorbereiding facturen vanuit leveringen"): the deliveries of
// a delivery book over a range of months become one new document per
// identification in an invoice or credit-note book, numbered on from the
// proposed first number. A selective run picks groups and identifications
// first (job 202, pages "Groepen" and "Identificaties"); the server makes
// the documents (job 203).

#include "widgets/Qumodbform.h"

#include "db/Db.h"

#include <QDate>
#include <QVariantList>

class QAction;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TVerzamelSCForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVerzamelSCForm)
public:
    explicit TVerzamelSCForm(QWidget* parent = nullptr);
    // Owns: the after-open handler chained into the browse's book list,
    // given back when the screen goes.
    ~TVerzamelSCForm() override;

    int JobId() const { return FJobId; }
    const QVariantList& JobData() const { return FJobData; }
    const QVariantList& JobData2() const { return FJobData2; }
    bool Vergrendeld() const { return FVergrendeld; }
    bool Opladen() const { return FOpladen; }
    // The six conditions of "Start verwerking".
    bool StartToegelaten() const;
    // The message line's text for the books' target groups.
    QString Melding() const;
    // "Start verwerking".
    void StartVerwerking();
    // The period lock of the new documents; raises its text when locked.
    void CheckVergrendeling();
    // The proposal of the first number.
    void LaatsteDocument();

    TQumoClientDataSet* CDSADossier = nullptr;
    TQumoClientDataSet* CDSVan = nullptr;
    TQumoClientDataSet* CDSNaar = nullptr;
    TQumoClientDataSet* CDSRekeningen = nullptr;
    TQumoClientDataSet* CDSLaatste = nullptr;
    TQumoClientDataSet* CDSSlot = nullptr;
    TQumoClientDataSet* CDSCriteria = nullptr;
    TQumoClientDataSet* CDSGroepen = nullptr;
    TQumoClientDataSet* CDSGroepen2 = nullptr;
    TQumoClientDataSet* CDSIdentificaties = nullptr;

    QTabWidget* PCMain = nullptr;
    TQumoLookupEdit* LUVanDetailboek = nullptr;
    QLabel* LBVanDetailboek = nullptr;
    QLineEdit* EDJaarVan = nullptr;
    QLineEdit* EDMaandVan = nullptr;
    QLineEdit* EDJaarTot = nullptr;
    QLineEdit* EDMaandTot = nullptr;
    TQumoLookupEdit* LUNaarDetailboek = nullptr;
    QLabel* LBNaarDetailboek = nullptr;
    QLineEdit* EDJaar = nullptr;
    QLineEdit* EDMaand = nullptr;
    QDateEdit* DEDatum = nullptr;
    QLineEdit* EDEersteDocument = nullptr;
    QComboBox* CBVolgorde = nullptr;
    QComboBox* CBSelectief = nullptr;
    TQumoLookupEdit* LUCriteria = nullptr;
    QLabel* LBCriteria = nullptr;
    QDateEdit* DEVervaldatum = nullptr;
    QLineEdit* EDSchooljaar = nullptr;
    TQumoLookupEdit* LURekeningperiode = nullptr;
    QCheckBox* CBHuidige = nullptr;
    QLabel* LBMelding = nullptr;
    QLabel* LBUitleg = nullptr;
    QAction* AStart = nullptr;
    QPushButton* BTStart = nullptr;
    TQumoDBgrid* GRGroepen = nullptr;
    QLabel* LBAantalGroepen = nullptr;
    QPushButton* BTGroepenAlles = nullptr;
    QPushButton* BTGroepenNiets = nullptr;
    QPushButton* BTStartGroepen = nullptr;
    TQumoDBgrid* GRIdentificaties = nullptr;
    TQumoLookupEdit* LUOverzicht = nullptr;
    QLabel* LBAantalIdentificaties = nullptr;
    QPushButton* BTIdenAlles = nullptr;
    QPushButton* BTIdenNiets = nullptr;
    QPushButton* BTStartIdentificaties = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;

private:
    void BoekenGeopend(TDataSet& dataSet);
    void LijstenLaden();
    void VanGekozen();
    void NaarGekozen();
    void BerekenVervaldatum();
    void SchooljaarGewijzigd();
    void RekeningGekozen();
    void SelectiefGewijzigd();
    void PaginaGetoond(int index);
    void LaadGroepen();
    void GroepGewijzigd(TDataSet& groep);
    void HuidigeGeklikt();
    void CriteriumGewijzigd();
    void ResetSelectie();
    void ZetAlles(TQumoClientDataSet* dataSet, bool aan);
    void PasToe();
    void WerkBij();
    QString DossierVeld(const char* field) const;
    bool DoelgroepenIden() const;
    bool DoelgroepenArt() const;

    int FJobId = -1;
    QVariantList FJobData, FJobData2;
    bool FGetoond = false;
    bool FOpladen = false;
    bool FGroepenGewijzigd = false;
    bool FVergrendeld = false;
    bool FBezigMetGroep = false;
    QDate FDatum;

    qint64 FVanId = -1;
    int FVanType = 0;
    qint64 FVanDoelgroepI = -1, FVanDoelgroepA = -1;
    QString FVanTypeIden;
    qint64 FNaarId = -1;
    int FNaarType = 0;
    qint64 FNaarDoelgroepI = -1, FNaarDoelgroepA = -1;
    QString FNaarTypeIden;
    int FKengetal = 0;
    QString FTypeTerm;
    int FDagen = 0, FMaanden = 0;
    QString FSavTypeIden;
    qint64 FRekeningPeriodeId = -1;

    TDataSourceWatch FBoeken;
    TDataSetNotifyEvent FVorigeAfterOpen;
    bool FAfterOpenGeketend = false;
};
