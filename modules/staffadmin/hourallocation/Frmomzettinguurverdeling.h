#pragma once
// Turning the approved hour-allocation fiches of a school year into the
// staff members' assignments, in four steps of server job 514: control of
// the marked fiches, preparation of the approved ones, a trial run showing
// per fiche what would be created and where it conflicts, and the run that
// creates the assignments and shows the problems per fiche. Every result is
// a JSON text the server stored, shown as a tree.

#include "widgets/Qumodbform.h"

#include <memory>

class QAction;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
class TDataSource;
class TIDList;
class TJsonViewerFrame;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TPSOmzettingUurverdelingToOpdracht : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPSOmzettingUurverdelingToOpdracht)
public:
    explicit TPSOmzettingUurverdelingToOpdracht(QWidget* parent = nullptr);
    ~TPSOmzettingUurverdelingToOpdracht() override;

    TQumoClientDataSet* CDSSchooljaren() const { return FSchooljaren; }
    TQumoClientDataSet* CDSFicheSJ() const { return FFicheSJ; }
    TQumoClientDataSet* CDSGGFiches() const { return FGGFiches; }
    int JobID() const { return FJobID; }
    bool Voorbereid() const { return FVoorbereid; }
    bool ProbleemModus() const { return FProbleemModus; }

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    enum class TToestand { Start, Opgehaald, Gecontroleerd };

    void BuildLayout();
    void SetToestand(TToestand toestand);
    void SchooljaarChanged();
    void Ophalen();
    void Selecteer(bool alles);
    void Controleren();
    void Leegmaken();
    void Volgende();
    void Verwerken();
    void Uitvoeren();
    void Vorige();
    void FicheScrolled();
    void GGFicheScrolled();
    void ToonPagina(int pagina);
    void VergeetJob();
    QVariant JobData(int stap);
    QString SJCode() const;
    bool MarkeerVoorbereide();
    static void ToonJson(TJsonViewerFrame* viewer, const QString& json);

    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoClientDataSet* FFicheSJ = nullptr;
    TDataSource* FDSFicheSJ = nullptr;
    TQumoClientDataSet* FGGFiches = nullptr;
    TDataSource* FDSGGFiches = nullptr;
    TQumoClientDataSet* FVerwerk = nullptr;
    TQumoClientDataSet* FProblemen = nullptr;

    TQumoLookupEdit* FLESchooljaar = nullptr;
    QTabWidget* FPages = nullptr;
    QWidget* FTSSelectie = nullptr;
    QWidget* FTSAanmaken = nullptr;
    TQumoDBgrid* FGRFiches = nullptr;
    TQumoDBgrid* FGRGGFiches = nullptr;
    TJsonViewerFrame* FFRControle = nullptr;
    TJsonViewerFrame* FFRResultaten = nullptr;
    TJsonViewerFrame* FFRConflicten = nullptr;
    QLabel* FLControle = nullptr;
    QLabel* FLResultaten = nullptr;
    QLabel* FLConflicten = nullptr;
    QWidget* FPConflicten = nullptr;
    QPushButton* FBOphalen = nullptr;
    QPushButton* FBAllesSelecteren = nullptr;
    QPushButton* FBNietsSelecteren = nullptr;
    QPushButton* FBVolgende = nullptr;
    QToolButton* FBControle = nullptr;
    QAction* FAControleren = nullptr;
    QAction* FALeegmaken = nullptr;
    QPushButton* FBVorige = nullptr;
    QPushButton* FBUitvoeren = nullptr;
    QPushButton* FBVerwerken = nullptr;

    std::unique_ptr<TIDList> FIDs;
    int FJobID = -1;
    bool FVoorbereid = false;
    bool FVolgControle = false;
    bool FProbleemModus = false;
    bool FIntern = false;
};
