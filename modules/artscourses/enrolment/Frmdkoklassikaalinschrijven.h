#pragma once
// "DKO Klassikaal inschrijven": re-enrols the pupils of one class of this
// school year into the next, all at once, in four steps on one screen: the
// class, the pupils (filtered on grade and year or on administrative
// group), the target group and class, and the processing, which makes or
// stretches each pupil's enrolment, adds the amounts due, the option and
// the course line (TDKOKlassikaalVerwerking) and collects each pupil's
// error by course line. It opens beside the institutions list.

#include "Dkoklassikaalregels.h"
#include "comn/Idlist.h"
#include "widgets/Qumodbform.h"

#include <QHash>
#include <QList>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TQumoClientDataSet;
class TQumoDBgrid;

// The items of the pupils page's filter combos.
struct TGraadLeerjaar
{
    int FGraad = -1;
    int FLeerJaar = -1;
    QString FOmschrijving;
};
struct TAdmgroep
{
    int FID = -1;
    QString FCode;
    QString FOmschrijving;
};

class TDKOKlassikaalInschrijven : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOKlassikaalInschrijven)
public:
    enum TStap { stKlassen, stLeerlingen, stDoelklas, stVerwerking };

    explicit TDKOKlassikaalInschrijven(QWidget* parent = nullptr);
    ~TDKOKlassikaalInschrijven() override;

    TQumoClientDataSet* CDSKlassen() const { return FKlassen; }
    TQumoClientDataSet* CDSLeerlingen() const { return FLeerlingen; }
    TQumoClientDataSet* CDSAdmGroepen() const { return FAdmGroepen; }
    TQumoClientDataSet* CDSDoelKlas() const { return FDoelKlas; }
    TIDList& Selectie() { return FSelectie; }
    QTabWidget* Paginas() const { return FPaginas; }
    QLabel* LTitel() const { return FTitel; }
    QPushButton* BVorige() const { return FVorige; }
    QPushButton* BVolgende() const { return FVolgende; }
    QPushButton* BAlles() const { return FAlles; }
    QPushButton* BNiets() const { return FNiets; }
    QComboBox* CBGraadLeerjaar() const { return FCBGraadLeerjaar; }
    QComboBox* CBAdmGroep() const { return FCBAdmGroep; }
    QRadioButton* RBNieuweKlas() const { return FNieuweKlas; }
    QRadioButton* RBAndereLeerlingen() const { return FAndereLeerlingen; }
    QRadioButton* RBTweedeKlas() const { return FTweedeKlas; }
    QCheckBox* CBAfgewerkt() const { return FAfgewerkt; }
    QLabel* LResultaat() const { return FResultaat; }
    // Course-line id = error text of each pupil that failed.
    const QHash<qint64, QString>& Results() const { return FResults; }
    int Stap() const;

    void VolgendeClick();
    void VorigeClick();
    // The target group and class of the third step, as the user picks them.
    void KiesDoelGroep(int agID);
    void KiesDoelKlas(int klID);
    void Selecteer(bool alles);

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void GaNaar(TStap stap, bool volgende);
    void BinnenKlassen(bool volgende);
    void BinnenLeerlingen(bool volgende);
    void BinnenDoelklas(bool volgende);
    void VulFilterCombos();
    void GraadLeerjaarGekozen();
    void AdmGroepGekozen();
    void ZetLeerlingFilter(const QString& filter);
    void Verwerken();
    void UpdateKnoppen();
    int InstellingID() const;

    TQumoClientDataSet* FKlassen = nullptr;
    TQumoClientDataSet* FLeerlingen = nullptr;
    TQumoClientDataSet* FAdmGroepen = nullptr;
    TQumoClientDataSet* FDoelKlas = nullptr;
    TDataSource* FDSKlassen = nullptr;
    TDataSource* FDSLeerlingen = nullptr;
    QTabWidget* FPaginas = nullptr;
    QLabel* FTitel = nullptr;
    QPushButton* FVorige = nullptr;
    QPushButton* FVolgende = nullptr;
    QPushButton* FAlles = nullptr;
    QPushButton* FNiets = nullptr;
    QComboBox* FCBGraadLeerjaar = nullptr;
    QComboBox* FCBAdmGroep = nullptr;
    TQumoDBgrid* FGridKlassen = nullptr;
    TQumoDBgrid* FGridLeerlingen = nullptr;
    TQumoDBgrid* FGridAdmGroepen = nullptr;
    TQumoDBgrid* FGridDoelKlas = nullptr;
    TQumoDBgrid* FGridVerwerking = nullptr;
    QLabel* FBezig = nullptr;
    QLabel* FResultaat = nullptr;
    QRadioButton* FNieuweKlas = nullptr;
    QRadioButton* FAndereLeerlingen = nullptr;
    QRadioButton* FTweedeKlas = nullptr;
    QCheckBox* FAfgewerkt = nullptr;

    QList<TGraadLeerjaar> FGraadLeerjaren;
    QList<TAdmgroep> FAdmgroepItems;
    TIDList FSelectie;
    TDKOKlassikaalVerwerking FVerwerking;
    QList<Dkoklassikaalregels::TCode> FGraden;
    QList<Dkoklassikaalregels::TCode> FJaren;

    int FKlasID = -1;
    QString FLastLeerlingFilter;
    int FLastLGII = -1;
    int FLastAGII = -1;
    TDKOKlassikaalVerwerking::TDoel FDoel;
    int FKlasFlags = -1;
    QHash<qint64, QString> FResults;
    bool FVulling = false;
};
