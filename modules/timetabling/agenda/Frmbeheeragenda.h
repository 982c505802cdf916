#pragma once
// The agenda management of an institution that uses the agenda (bit
// 0x20000000 of IS_FLAGS): which agendas its administrators, staff members
// and pupils may use, the rights work queued for the server's agenda
// scheduler, and the agenda checks of server job 486 run at once. It
// follows the institution overview of the staff records.
//
// The first page gives an administrator ("BEHAG" owns the agendas,
// "BEHLA" does not) the rights of his kind on the agendas of a school year
// or of all years, or shows the rights he holds; the second and third show
// the rights of a staff member and of a pupil, and run the pupil checks for
// that pupil; the fourth runs the checks and the queueing for the whole
// institution.

#include "widgets/Qumodbform.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TDataSource;
class TDataSourceWatch;
class TQumoClientDataSet;
class TQumoDBEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TBeheerAgendaForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TBeheerAgendaForm)
public:
    // The pages.
    enum TPagina { pgBeheerders, pgPersoneel, pgLeerlingen, pgManueel };
    // The actions of the first page, in the order of its choice.
    enum TActie { acGeenActie = -1, acSchooljaar, acAlleAgendas, acHuidigeRechten };
    // The bit of IS_FLAGS of an institution that uses the agenda.
    static constexpr int AgendaBit = 0x20000000;

    explicit TBeheerAgendaForm(QWidget* parent = nullptr);
    ~TBeheerAgendaForm() override;

    // The name of an agenda kind without its two-letter prefix, at most 15
    // characters ("Klasgroep"); empty for a number outside the kinds.
    static QString TypeDesc(int agendaType);
    // The holiday choice ("30/06" or "01/09", as the index of its box) the
    // screen starts with on that day: 1 September in August.
    static int VakantieKeuze(const QDate& dag);
    // Sets both holiday choices as on that day.
    void ZetVakantieKeuzes(const QDate& dag);

    TQumoClientDataSet* CDSBeheerders() const { return FCDSBeheerders; }
    TQumoClientDataSet* CDSRechten() const { return FCDSRechten; }
    TQumoClientDataSet* CDSEigenaar() const { return FCDSEigenaar; }
    TQumoClientDataSet* CDSPersoneel() const { return FCDSPersoneel; }
    TQumoClientDataSet* CDSLeerlingen() const { return FCDSLeerlingen; }
    // Whether the institution has exactly one administrator of the kind.
    bool EenBeheerder() const { return FEenBeheerder; }
    // Whether the institution of the master row uses the agenda.
    bool GebruiktAgenda() const;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* MaakBeheerdersPagina();
    QWidget* MaakPersoneelPagina();
    QWidget* MaakLeerlingenPagina();
    QWidget* MaakManuelePagina();
    QComboBox* MaakVakantieKeuze(QWidget* parent, const char* naam);

    int InstellingID() const;
    TPagina Pagina() const;
    TActie Actie() const;
    QString TypeBeheerder() const;
    bool HuidigeRechten() const;
    // The calendar year of the chosen school year; 0 when none is chosen.
    int GekozenSchooljaar() const;
    int MaandVan(const QComboBox* keuze) const;
    void ToonSchooljaar(bool zichtbaar);

    void MasterVeranderd();
    void OpenBeheerders();
    void BeheerdersGeopend();
    void PaginaVeranderd();
    void ResetSelectie();
    void ShowAgendas();
    void ZetGridParams(TQumoClientDataSet& dataSet, int isID, const QVariant& uid, bool perSchooljaar);
    void FilterVeranderd();
    void UpdateActies();

    void Uitvoeren();
    void Aanmaak();
    void Ontbrekend();
    void Nakijken();
    void Job486(int acties, bool vakantie, int maand, const QVariant& uid, int typeMask, bool vernieuwen);

    TQumoClientDataSet* FCDSBeheerders = nullptr;
    TQumoClientDataSet* FCDSSchooljaren = nullptr;
    TQumoClientDataSet* FCDSRechten = nullptr;
    TQumoClientDataSet* FCDSEigenaar = nullptr;
    TQumoClientDataSet* FCDSPersoneel = nullptr;
    TQumoClientDataSet* FCDSLeerlingen = nullptr;
    TQumoClientDataSet* FCDSAgendaActie = nullptr;
    TQumoClientDataSet* FCDSAgendaQueue = nullptr;
    TQumoClientDataSet* FCDSLLAgendaQueue = nullptr;
    TDataSource* FDSBeheerders = nullptr;
    TDataSource* FDSRechten = nullptr;
    TDataSource* FDSEigenaar = nullptr;
    TDataSource* FMaster = nullptr;
    std::unique_ptr<TDataSourceWatch> FMasterWatch;

    TQumoDBEdit* FLNaam = nullptr;
    QTabWidget* FPCPaginas = nullptr;
    QRadioButton* FRBBehag = nullptr;
    QRadioButton* FRBBehla = nullptr;
    TQumoLookupEdit* FLUBeheerder = nullptr;
    QLabel* FLGebruiker = nullptr;
    QComboBox* FCBActie = nullptr;
    TQumoLookupEdit* FLUSchooljaar = nullptr;
    QPushButton* FBUitvoeren = nullptr;
    TQumoLookupEdit* FLUPersoneel = nullptr;
    QCheckBox* FCBAndereInstellingen = nullptr;
    TQumoLookupEdit* FLULeerling = nullptr;
    QPushButton* FBLLRechten = nullptr;
    QPushButton* FBLLOverbodig = nullptr;
    QPushButton* FBLLActief = nullptr;
    QComboBox* FCBLLVakantie = nullptr;
    QPushButton* FBAanmaak = nullptr;
    QPushButton* FBNakijken = nullptr;
    QComboBox* FCBNakijkTypes = nullptr;
    QPushButton* FBAlgRechten = nullptr;
    QPushButton* FBAlgActief = nullptr;
    QComboBox* FCBAlgVakantie = nullptr;
    QPushButton* FBOntbrekend = nullptr;
    QWidget* FPOnder = nullptr;
    QLineEdit* FEFilter = nullptr;
    QTabWidget* FPCGrids = nullptr;
    TQumoDBgrid* FGRRechten = nullptr;
    TQumoDBgrid* FGREigenaar = nullptr;

    bool FEenBeheerder = false;
    bool FBezigMetReset = false;
};
