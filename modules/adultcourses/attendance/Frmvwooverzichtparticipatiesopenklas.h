#pragma once
// The weekly attendance of an open class.
//
// The open classes' list ("VWO Hulpschermen: Overzicht open klassen") opens
// "Ingave participaties open klassen" on a class: every participant of all
// classes in its open class, one column per lesson moment of the chosen
// week. A double click on a lesson column fills in the next empty moment
// of every participant at once (TVWOIngaveParticipatiesOpenKlasDlg);
// "Resterende participaties" fills every empty one with "A"; the grid's
// pop-up deletes the clicked cell. Every change is applied at once, in one
// call that allows no error.

#include "Frmbrowsevwoparticipatieklassen.h"
#include "Vwoingaveparticipaties.h"
#include "Vwoopenklasparticipaties.h"
#include "Vwoopenklasweken.h"

#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QStringList>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TDataSource;
class TQumoClientDataSet;

class TBrowseVWOHulpschermenOpenKlassenForm : public TBrowseVWOHulpschermenKlassenForm
{
    QUMO_FORM_CLASS(TBrowseVWOHulpschermenOpenKlassenForm)
public:
    explicit TBrowseVWOHulpschermenOpenKlassenForm(QWidget* parent = nullptr);
};

class TVWOOverzichtParticipatiesOpenKlasForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOOverzichtParticipatiesOpenKlasForm)
public:
    explicit TVWOOverzichtParticipatiesOpenKlasForm(QWidget* parent = nullptr);
    ~TVWOOverzichtParticipatiesOpenKlasForm() override;

    QComboBox* Weken() const { return FWeek; }
    QPushButton* Ophalen() const { return FOphalen; }
    QPushButton* Resterend() const { return FResterend; }
    QTableWidget* Grid() const { return FGrid; }
    QAction* AVerwijder = nullptr;
    const QStringList& KlasIMVLijst() const { return FKlasIMVLijst; }
    int MaxPerWeekTotaal() const { return FMaxPerWeekTotaal; }
    const Vwoingaveparticipaties::TCursisten& Cursisten() const { return *FCursisten; }
    const Vwoingaveparticipaties::TLessen& Lessen() const { return *FLessen; }
    TQumoClientDataSet* CDSCursisten() const { return FCDSCursisten; }
    // The first grid column of the lesson moments.
    static constexpr int cEersteLes = 5;

    // "Ophalen" or "Leegmaken", as the button says.
    void OphalenOfLeegmaken();
    void ResterendeParticipaties();
    // A click on a cell.
    void KlikCel(int row, int column);
    // A double click on a cell: the entry dialog on a lesson column.
    void DubbelKlikCel(int row, int column);
    void VerwijderParticipatie();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    void KiesWeek(int index);
    void LaadCodes();
    void LeesLessen();
    void LeesCursisten();
    void VulGrid();
    void Bewaar(Vwoingaveparticipaties::TParticipatie& p);
    void Herlees(int llID);
    void VoerIn();
    int MasterInt(const char* field) const;

    std::unique_ptr<Vwoingaveparticipaties::TLessen> FLessen;
    std::unique_ptr<Vwoingaveparticipaties::TCursisten> FCursisten;
    std::unique_ptr<Vwoingaveparticipaties::TVWOAfwezigheidsCodeList> FCodes;
    QList<Vwoopenklasweken::TWeek> FWeken;
    QList<Vwoopenklasparticipaties::TLoopbaanRij> FRijen;
    QStringList FKlasIMVLijst;
    int FMaxPerWeekTotaal = 0;
    QDate FStart;
    QDateTime FEind;
    bool FOpgehaald = false;
    int FVOKID = -1;
    QString FVOKCode;
    QString FVOKOmschrijving;
    int FRij = -1;
    int FKolom = -1;
    QDateTime FServerDatum;

    TQumoClientDataSet* FCDSCursisten = nullptr;
    TDataSource* FDSCursisten = nullptr;
    TQumoClientDataSet* FCDSLessen = nullptr;
    TQumoClientDataSet* FCDSParticipaties = nullptr;
    TQumoClientDataSet* FCDSCodes = nullptr;
    TQumoClientDataSet* FCDSKlassen = nullptr;
    TQumoClientDataSet* FCDSIMV = nullptr;
    TQumoClientDataSet* FCDSLessenKlas = nullptr;
    TDataSource* FInstelling = nullptr;
    TDataSource* FKlas = nullptr;

    QWidget* FFilterPanel = nullptr;
    QComboBox* FWeek = nullptr;
    QPushButton* FOphalen = nullptr;
    QPushButton* FResterend = nullptr;
    QTableWidget* FGrid = nullptr;
};

// "VWO: Ingave participaties": the next lesson moment of every participant
// of the open class at once.
class TVWOIngaveParticipatiesOpenKlasDlg : public TQumoDlg
{
public:
    explicit TVWOIngaveParticipatiesOpenKlasDlg(QWidget* parent = nullptr);

    void Setup(std::unique_ptr<Vwoingaveparticipaties::TCursisten> cursisten,
               Vwoingaveparticipaties::TVWOAfwezigheidsCodeList* codes, const QString& header);
    Vwoingaveparticipaties::TCursisten& Cursisten() const { return *FCursisten; }
    bool IsChanged() const { return FChanged; }
    bool Kopieer() const;
    QString Header() const;
    QTableWidget* Grid() const { return FGrid; }
    QPushButton* IedereenAanwezig() const { return FAanwezig; }
    QPushButton* IedereenAfwezig() const { return FAfwezig; }

    // The value entered in a row's code cell; false when refused.
    bool SetCode(int row, const QString& value);
    void Iedereen(QChar code);
    void ToonAantallen();

private:
    Vwoingaveparticipaties::TParticipatie* Participatie(int row) const;
    void VulRij(int row);
    void Zoek(const QString& text);

    std::unique_ptr<Vwoingaveparticipaties::TCursisten> FCursisten;
    Vwoingaveparticipaties::TVWOAfwezigheidsCodeList* FCodes = nullptr;
    bool FChanged = false;
    QLabel* FHeader = nullptr;
    QCheckBox* FKopieer = nullptr;
    QLineEdit* FZoek = nullptr;
    QPushButton* FAanwezig = nullptr;
    QPushButton* FAfwezig = nullptr;
    QTableWidget* FGrid = nullptr;
};
