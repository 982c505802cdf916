#pragma once
// What the school sent to the department's pupil register per school,
// school year and kind of data, and sending chosen records again (job 311):
// TDiscimusSyncForm for the pupils of ordinary schools,
// TDiscimusSyncInternaatForm for boarding schools. The rows of a kind show
// in the view of its row set (enrolments, absences, pupil
// characteristics, support and disciplinary reports, refusals); a double
// click shows the calls about the row's record.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QList>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TQumoDBgrid;
class TQumoLookupEdit;

namespace Frmdiscimussync {

// The row sets of the kinds of data.
enum class TRijSet { rsInschrijvingen, rsAfwezigheden, rsKenmerken, rsOndersteuning, rsWeigeringen };
TRijSet RijSetVan(int soort);
// The "Periode" items, index 0 to 10.
QStringList Periodes();
// The fetch checks of the pupil screen, in their order: the refusal's text,
// empty when the fetch may go.
QString Controleer(int soort, int schooljaar, int periode, bool enkelFouten);
// The call history of a row: header, provider and parameters.
struct THistoriek
{
    QString Header;
    QString Provider;
    QString Params;
};
// The school-year text of the support and disciplinary views ("2026-2027").
QString SchooljaarTekst(const QDate& begin);

} // namespace Frmdiscimussync

class TDiscimusSyncBaseForm : public TQumoDBForm
{
public:
    explicit TDiscimusSyncBaseForm(QWidget* parent, bool internaat);

    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    QComboBox* CBSchooljaar() const { return FCBSchooljaar; }
    QCheckBox* CBEnkelFouten() const { return FCBEnkelFouten; }
    QPushButton* BOphalen() const { return FBOphalen; }
    QPushButton* BOpnieuw() const { return FBOpnieuw; }
    QPushButton* BSelecteerAlles() const { return FBAlles; }
    QPushButton* BSelecteerNiets() const { return FBNiets; }
    QPushButton* BLeegmaken() const { return FBLeegmaken; }
    QPushButton* BVerberg() const { return FBVerberg; }
    QWidget* PNSelectie() const { return FPNSelectie; }
    QPlainTextEdit* MMemo() const { return FMMemo; }
    TQumoDBgrid* Grid() const { return FGrid; }
    TQumoClientDataSet* Actief() const { return FActief; }
    TQumoClientDataSet* RijSet(Frmdiscimussync::TRijSet set) const;
    int JobID() const { return FJobID; }
    int SchoolID() const { return FSCID; }
    // The job data of job 311 as the screen sends it.
    QVariantList JobWaarden() const;
    // The kind of data chosen (the ordinal).
    virtual int Soort() const = 0;
    // The period index job 311 gets.
    virtual int PeriodeIndex() const = 0;
    // The call history of the current row; empty provider: none.
    Frmdiscimussync::THistoriek Historiek() const;

    void Ophalen();
    void Leegmaken();
    void OpnieuwVersturen();
    void Selecteer(bool aan);
    void ToonHistoriek();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    // The checks before a fetch (the pupil screen's); raise to refuse.
    virtual void ControleerOphalen() {}
    // The controls that choose the kind of data.
    virtual void ZetKeuzeAan(bool aan) = 0;
    virtual bool MagAllesSelecteren() const { return true; }
    QWidget* KeuzePaneel() const { return FPNKeuze; }
    void UpdateKnoppen();

private:
    TQumoClientDataSet* MaakRijSet(const char* name, Frmdiscimussync::TRijSet set);
    void KiesInstelling();
    void KiesSchooljaar();
    void ZetVelden(TQumoClientDataSet* ds, Frmdiscimussync::TRijSet set);

    bool FInternaat = false;
    TQumoClientDataSet* FCDSInstellingen = nullptr;
    TQumoClientDataSet* FCDSSchooljaren = nullptr;
    QList<std::pair<Frmdiscimussync::TRijSet, TQumoClientDataSet*>> FRijSets;
    TQumoClientDataSet* FActief = nullptr;
    TDataSource* FDSActief = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    QComboBox* FCBSchooljaar = nullptr;
    QCheckBox* FCBEnkelFouten = nullptr;
    QPushButton* FBOphalen = nullptr;
    QPushButton* FBOpnieuw = nullptr;
    QPushButton* FBAlles = nullptr;
    QPushButton* FBNiets = nullptr;
    QPushButton* FBLeegmaken = nullptr;
    QPushButton* FBVerberg = nullptr;
    QWidget* FPNSelectie = nullptr;
    QWidget* FPNKeuze = nullptr;
    QPlainTextEdit* FMMemo = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    int FJobID = 0;
    int FSCID = -1;
    int FSJID = -1;
    QDate FBegin;
    QDate FEinde;
    bool FBezig = false;
};

class TDiscimusSyncForm : public TDiscimusSyncBaseForm
{
    QUMO_FORM_CLASS(TDiscimusSyncForm)
public:
    explicit TDiscimusSyncForm(QWidget* parent = nullptr);

    QComboBox* CBControle() const { return FCBControle; }
    QComboBox* CBPeriode() const { return FCBPeriode; }
    int Soort() const override;
    int PeriodeIndex() const override;

protected:
    void ControleerOphalen() override;
    void ZetKeuzeAan(bool aan) override;
    bool MagAllesSelecteren() const override;

private:
    QComboBox* FCBControle = nullptr;
    QComboBox* FCBPeriode = nullptr;
};

class TDiscimusSyncInternaatForm : public TDiscimusSyncBaseForm
{
    QUMO_FORM_CLASS(TDiscimusSyncInternaatForm)
public:
    explicit TDiscimusSyncInternaatForm(QWidget* parent = nullptr);

    QRadioButton* RBKeuze(int index) const { return FRBKeuzes.value(index); }
    int Soort() const override;
    int PeriodeIndex() const override { return 0; }

protected:
    void ZetKeuzeAan(bool aan) override;

private:
    QList<QRadioButton*> FRBKeuzes;
};
