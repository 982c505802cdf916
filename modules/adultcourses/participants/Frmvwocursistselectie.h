#pragma once
// The participant selection and export of adult education, "Cursist selectie en export".
// The screen "VWO Hulpschermen: Cursist selectie en export": the user combines criteria on
// the participants of one institution (a career date or a span of
// enrolment dates, location, training area, programme, class, open class,
// teacher, tariff, nationality, evaluation result, financeable, lesson
// days), server job 422 writes the matching participant lines under the
// screen's one job id, and the page "Overzicht" shows them for export and
// for the participant's other screens through the links of the row.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QVariant>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TVWOCursistSelectieForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOCursistSelectieForm)
public:
    explicit TVWOCursistSelectieForm(QWidget* parent = nullptr);
    // Owns: job 422 on the server, cleaned with the data of its last run.
    ~TVWOCursistSelectieForm() override;

    // The choice lists, in the order the screen shows them.
    enum TKeuze : int {
        kVestiging,
        kOpleidingsgebied,
        kOpleiding,
        kKlas,
        kOpenKlas,
        kLeerkracht,
        kTarief,
        kNationaliteit,
        kEvaluatie,
        kAantalKeuzes
    };

    // "&Uitvoeren": job 422 with the criteria, then the list of its rows.
    void Uitvoeren();
    // "&Export": the list written to a file the user names.
    void Exporteren();
    // "&Herzetten selectie": every criterion but the institution and the
    // mode emptied.
    void Herzetten();
    // The ticked boxes of "Lesdagen", bit = day part * 7 + weekday.
    int LesdagMasker() const;
    // The 18 values job 422 gets, from the controls as they are.
    QVariantList JobWaarden() const;

    int JobID() const { return FJobID; }
    const QVariantList& LaatsteJobData() const { return FJobData; }
    int ISID() const { return FISID; }
    int VPID() const { return FVPID; }
    QDate Begin() const { return FBegin; }
    QDate Eind() const { return FEind; }
    QDate ReferentieDatum() const;

    TQumoClientDataSet* Lijst(int keuze) const { return FLijsten[keuze]; }
    TQumoCustomLookupEdit* Keuze(int keuze) const { return FKeuzes[keuze]; }
    QLabel* Omschrijving(int keuze) const { return FOmschrijvingen[keuze]; }
    TQumoClientDataSet* Instellingen() const { return FInstellingen; }
    TQumoClientDataSet* Resultaat() const { return FResultaat; }
    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    QRadioButton* RBLoopbaanOp() const { return FRBLoopbaanOp; }
    QRadioButton* RBRegistratie() const { return FRBRegistratie; }
    TQumoDBDateEdit* DELoopbaanOp() const { return FDELoopbaanOp; }
    TQumoDBDateEdit* DERegistratieVan() const { return FDERegistratieVan; }
    TQumoDBDateEdit* DERegistratieTot() const { return FDERegistratieTot; }
    QCheckBox* CBFinancierbaar() const { return FCBFinancierbaar; }
    QCheckBox* CBEenmaal() const { return FCBEenmaal; }
    QCheckBox* CBLeegmaken() const { return FCBLeegmaken; }
    QCheckBox* Lesdag(int deel, int dag) const { return FLesdagen[deel][dag]; }
    QPushButton* BUitvoeren() const { return FBUitvoeren; }
    QPushButton* BLeegmaken() const { return FBLeegmaken; }
    QPushButton* BHerzetten() const { return FBHerzetten; }
    QPushButton* BExport() const { return FBExport; }
    QTabWidget* Pagina() const { return FPagina; }
    TQumoDBgrid* Grid() const { return FGrid; }

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;

private:
    void InstellingGekozen();
    void ModusGekozen();
    void DatumGewijzigd();
    void VestigingGekozen();
    void HeropenLijsten();
    void HeropenOpleidingsgebieden();
    void ToonOmschrijving(int keuze);
    void UpdateKnoppen();
    void RuimJobOp();
    int GekozenID(int keuze) const;

    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FLijsten[kAantalKeuzes] = {};
    TQumoClientDataSet* FResultaat = nullptr;
    TDataSource* FDSResultaat = nullptr;

    TQumoLookupEdit* FLEInstelling = nullptr;
    QLabel* FLBInstelling = nullptr;
    TQumoCustomLookupEdit* FKeuzes[kAantalKeuzes] = {};
    QLabel* FOmschrijvingen[kAantalKeuzes] = {};
    QRadioButton* FRBLoopbaanOp = nullptr;
    QRadioButton* FRBRegistratie = nullptr;
    TQumoDBDateEdit* FDELoopbaanOp = nullptr;
    TQumoDBDateEdit* FDERegistratieVan = nullptr;
    TQumoDBDateEdit* FDERegistratieTot = nullptr;
    QCheckBox* FCBFinancierbaar = nullptr;
    QCheckBox* FCBEenmaal = nullptr;
    QCheckBox* FCBLeegmaken = nullptr;
    QCheckBox* FLesdagen[3][7] = {};
    QPushButton* FBUitvoeren = nullptr;
    QPushButton* FBLeegmaken = nullptr;
    QPushButton* FBHerzetten = nullptr;
    QPushButton* FBExport = nullptr;
    QTabWidget* FPagina = nullptr;
    QWidget* FOverzicht = nullptr;
    TQumoDBgrid* FGrid = nullptr;

    int FISID = -1;
    int FVPID = -1;
    QDate FBegin;
    QDate FEind;
    int FJobID = -1;
    QVariantList FJobData;
    bool FOpleidingsgebiedenOpen = false;
    bool FBezig = false;
};
