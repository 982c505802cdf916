#pragma once
// The clause of a B attest: the education forms (with exceptions),
// subdivisions and finalities the pupil is not admitted to, and the clause
// text composed from them. The certificate frame initialises the dialog
// with Init and, when FNeedToShow, shows it modally; afterwards it reads
// FClausuleringTekst, the writer's kind and finality flag and
// FRechtOpOverzitten. Rows are stored on the server as they are chosen; a
// standard clause is copied onto the certificate by job 256.
//
//     TStudiebewijsClausuleringDialog dlg(frame);
//     dlg.Init(DMQumo(), titel, tekst, isID, gtID, agID, type, schooljaar, flags);
//     if (dlg.FNeedToShow && dlg.ShowModal() == mrOk) ...

#include "widgets/Qumodbform.h"

#include <QString>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
class TClausuleringWriter;
class TDMQumo;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TRecSelectionManager;

class TStudiebewijsClausuleringDialog : public TQumoDBForm
{
    QUMO_FORM_CLASS(TStudiebewijsClausuleringDialog)
public:
    explicit TStudiebewijsClausuleringDialog(QWidget* parent = nullptr);
    ~TStudiebewijsClausuleringDialog() override;

    void Init(TDMQumo* dataModule, const QString& titel, const QString& tekst, int isID, int gtID, int agID,
              int typeClausulering, int schooljaar, int flags);

    // Results.
    QString FClausuleringTekst;
    bool FRechtOpOverzitten = false;
    bool FNeedToShow = true;
    TClausuleringWriter& Writer() const { return *FWriter; }

    // The state Init derived.
    bool EnkelStandaard() const;
    int Leerjaar() const { return FLeerjaar; }
    int CurrentLeerjaarID() const { return FCurrentLeerjaarID; }
    int NextLeerjaarID() const { return FNextLeerjaarID; }

    // The user's actions, as the buttons and double-clicks run them (the
    // refusals raise).
    void SelecteerStandaard();
    void VoegOnderwijsvormToe();
    void VerwijderOnderwijsvorm();
    void VoegUitzonderingToe();
    void VerwijderUitzondering();
    void VoegOnderverdelingToe();
    void VerwijderOnderverdeling();
    void VoegFinaliteitToe();
    void VerwijderFinaliteit();
    void BOKClick();
    // Rebuilds the list filters and the text.
    void BouwFiltersEnTekst();

    TQumoClientDataSet* CDSClausuleringONDV() const { return FCDSClausuleringONDV; }
    TQumoClientDataSet* CDSUitzonderingen() const { return FCDSUitzonderingen; }
    TQumoClientDataSet* CDSOnderverdelingen() const { return FCDSOnderverdelingen; }
    TQumoClientDataSet* CDSClausuleringFINA() const { return FCDSClausuleringFINA; }
    TQumoClientDataSet* CDSONDV() const { return FCDSONDV; }
    TQumoClientDataSet* CDSFINA() const { return FCDSFINA; }
    TQumoClientDataSet* CDSSelectAdmGroep() const { return FCDSSelectAdmGroep; }
    TQumoClientDataSet* CDSSelectAGOnderverdeling() const { return FCDSSelectAGOnderverdeling; }
    TQumoClientDataSet* CDSStandaard() const { return FCDSStandaard; }
    TQumoClientDataSet* CDSAGFiche() const { return FCDSAGFiche; }

protected:
    bool CanClose() override;
    void showEvent(QShowEvent* event) override;

private:
    void Laden();
    void OpenClausulering();
    void BouwFilters();
    void BouwTekst();
    void KiesStartPagina();
    void UpdateKnoppen();
    void ToepassenStandaard(int tcID);
    void BepaalRechtOpOverzitten();
    static bool HeeftWaarde(TDataSet* dataSet, const char* veld, const QVariant& waarde);
    static QString IdLijst(TDataSet* dataSet, const char* veld);
    QString ZoekFilter(const QString& tekst) const;

    TDMQumo* FDataModule = nullptr;
    int FGTID = -1;
    int FISID = -1;
    int FAGID = -1;
    int FSchooljaar = 0;
    bool FOKPressed = false;
    bool FKnoppenBijwerken = false;
    int FLeerjaar = -1;
    int FCurrentLeerjaarID = -1;
    int FNextLeerjaarID = -1;
    int FONDVFilterID = -1;
    QString FAGONDVFilter;
    QString FOnderverdelingONDVFilter;
    QString FONDVKeuzeFilter;
    QString FOnderverdelingFINAFilter;
    std::unique_ptr<TClausuleringWriter> FWriter;
    std::unique_ptr<TRecSelectionManager> FRSONDV;
    std::unique_ptr<TRecSelectionManager> FRSUitzonderingen;
    std::unique_ptr<TRecSelectionManager> FRSOnderverdelingen;
    std::unique_ptr<TRecSelectionManager> FRSFINA;

    TQumoClientDataSet* FCDSClausuleringONDV = nullptr;
    TQumoClientDataSet* FCDSUitzonderingen = nullptr;
    TQumoClientDataSet* FCDSOnderverdelingen = nullptr;
    TQumoClientDataSet* FCDSClausuleringFINA = nullptr;
    TQumoClientDataSet* FCDSONDV = nullptr;
    TQumoClientDataSet* FCDSONDVLookup = nullptr;
    TQumoClientDataSet* FCDSONDVFilter = nullptr;
    TQumoClientDataSet* FCDSONDVNVT = nullptr;
    TQumoClientDataSet* FCDSFINA = nullptr;
    TQumoClientDataSet* FCDSFINALookup = nullptr;
    TQumoClientDataSet* FCDSKGLJ = nullptr;
    TQumoClientDataSet* FCDSAGFiche = nullptr;
    TQumoClientDataSet* FCDSSelectAdmGroep = nullptr;
    TQumoClientDataSet* FCDSLookupADMGroep = nullptr;
    TQumoClientDataSet* FCDSSelectAGOnderverdeling = nullptr;
    TQumoClientDataSet* FCDSlookupAGOnderverdeling = nullptr;
    TQumoClientDataSet* FCDSStandaard = nullptr;

    QLabel* FLTitel = nullptr;
    QTabWidget* FPagina = nullptr;
    QWidget* FTSStandaard = nullptr;
    QWidget* FTSOnderwijsvormen = nullptr;
    QWidget* FTSOnderverdelingen = nullptr;
    QWidget* FTSFinaliteiten = nullptr;
    QLabel* FLKeuzeOnderverdelingen = nullptr;
    QPushButton* FBSelecteerStandaard = nullptr;
    QToolButton* FBVoegONDVToe = nullptr;
    QToolButton* FBVerwijderONDV = nullptr;
    QToolButton* FBVoegUitzonderingToe = nullptr;
    QToolButton* FBVerwijderUitzondering = nullptr;
    QToolButton* FBVoegOnderverdelingToe = nullptr;
    QToolButton* FBVerwijderOnderverdeling = nullptr;
    QToolButton* FBVoegFINAToe = nullptr;
    QToolButton* FBVerwijderFINA = nullptr;
    QLineEdit* FEDZoekenUitzonderingen = nullptr;
    QLineEdit* FEDZoekenOnderverdelingen = nullptr;
    QCheckBox* FCBGeldigUitzonderingen = nullptr;
    QCheckBox* FCBGeldigOnderverdelingen = nullptr;
    QComboBox* FCBONDVFilter = nullptr;
    QLabel* FLTekst = nullptr;
    QPlainTextEdit* FMClausulering = nullptr;
    QPushButton* FBOK = nullptr;
};
