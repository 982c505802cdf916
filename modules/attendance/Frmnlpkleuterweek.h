#pragma once
// Reports the presence of toddlers not of compulsory school age for a whole
// week (job 376): lets the server collect the month figures of the classes
// first (job 129), shows every toddler's ten half days coloured by what
// still needs reporting, and hands those half days to the server. School
// years 2012-2013 up to 2018-2019.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QTableWidget;
class QToolButton;
class TQumoClientDataSet;
class TQumoLookupEdit;

// One entry of the week list.
struct TWeek
{
    QDateTime fStartDatum;  // Monday 00:00
    QDateTime fEindDatum;   // the end of Friday
    int fJaar = 0;          // ISO year
    int fWeekNummer = 0;    // ISO week
    QString fOmschrijving;
    bool fCurrentWeek = false;
};

// For which months (1 to 12) job 129 already ran for a class.
struct TKlasMaandVerzameling
{
    std::array<bool, 12> Maanden{};
};

struct TLijn;

// One half day of a line; fStatus 0 ok, 1 to report, 2 outside the
// career, 3 in the future.
struct TAanwezigheid
{
    TLijn* fLijn = nullptr;
    QDate fDatum;
    QString fDagdeel;
    QString fAfwCode;
    int fDag = 0;
    int fIDStatusObject = -1;
    qint64 fIDID = -1;
    qint64 fLAFID = -1;
    int fStatus = 0;
    int fKolomIndex = 0;
};

class TAanwezigheden
{
public:
    explicit TAanwezigheden(TLijn* lijn) : fLijn(lijn) {}
    TAanwezigheid& Add();
    int Count() const { return int(FItems.size()); }
    TAanwezigheid* GetItem(int index) const { return FItems.at(index).get(); }
    int SearchAanwezigheid(const QString& dagdeel, const QDate& datum) const;
    TAanwezigheid* GetByColumnIndex(int column) const;

private:
    TLijn* fLijn;
    std::vector<std::unique_ptr<TAanwezigheid>> FItems;
};

// One combination of pupil and career line.
struct TLijn
{
    TLijn() : fAanwezigheden(this) {}
    QDate fLBVan;
    QDate fLBTot;
    QString fLLNaam;
    QString fLLVoornaam;
    QString fKLCode;
    QString fStamboeknummer;
    int fLLID = -1;
    int fKlasNummer = 0;
    int fLBID = -1;
    int fIUID = -1;
    TAanwezigheden fAanwezigheden;
    int fRowIngrid = -1;
    bool fActieNodig = false;
};

class TLijnen
{
public:
    TLijn& Add();
    void Clear() { FItems.clear(); }
    int Count() const { return int(FItems.size()); }
    TLijn* GetItem(int index) const { return FItems.at(index).get(); }
    int FindLeerlingLoopbaanIndex(int llID, int lbID) const;
    void DeleteRecordsZonderActie();

private:
    std::vector<std::unique_ptr<TLijn>> FItems;
};

class TIngaveAanwezighedenNLPKleutersWeekForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TIngaveAanwezighedenNLPKleutersWeekForm)
public:
    static constexpr int JobAanwezigheden = 376;
    static constexpr int JobVerzamelen = 129;

    explicit TIngaveAanwezighedenNLPKleutersWeekForm(QWidget* parent = nullptr);
    ~TIngaveAanwezighedenNLPKleutersWeekForm() override;

    TQumoClientDataSet* CDSKlassen = nullptr;
    TQumoClientDataSet* CDSLeerlingen = nullptr;
    TQumoClientDataSet* CDSJobRows = nullptr;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;

private:
    const TWeek* GekozenWeek() const;
    void Log(const QString& text);
    void SchooljaarChange();
    void MaakWeekLijst();
    void HeropenKlassen();
    void Ophalen();
    void Verzamelen();
    void LijstLeerlingen();
    void FillLeerlingen();
    void RegelA(TLijn& lijn);
    void RegelB(TLijn& lijn, const QDate& dag, const QString& dagdeel);
    void Actie(TLijn& lijn, const TAanwezigheid& half);
    void VulGrid();
    void AanwezigMelden();
    void Beginstand();
    void Vergrendel(bool locked);
    void UpdateActions();

    QDate ServerDatum;
    int iJobID = -1;
    int iAantalActies = 0;
    int FSJID = -1;
    bool FGesloten = false;
    bool FVergrendeld = false;
    std::vector<TWeek> FWeken;
    QHash<int, TKlasMaandVerzameling> ListVerzameldeMaandenKlassen;
    TLijnen Records;

    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoLookupEdit* FLESchooljaar = nullptr;
    TQumoLookupEdit* FLEKlas = nullptr;
    QComboBox* FCBWeek = nullptr;
    QToolButton* FBVorige = nullptr;
    QToolButton* FBVolgende = nullptr;
    QCheckBox* FCBEnkelActie = nullptr;
    QToolButton* FBActie = nullptr;
    QToolButton* FBLog = nullptr;
    QLabel* FBanden[5] = {};
    QTableWidget* FGrid = nullptr;
    QWidget* FOnder = nullptr;
    QPlainTextEdit* FMLog = nullptr;
    QAction* FAOphalen = nullptr;
    QAction* FAAanwezigMelden = nullptr;
    QAction* FALeegMaken = nullptr;
    QAction* FAPrevWeek = nullptr;
    QAction* FANextWeek = nullptr;
    QAction* FAToonLog = nullptr;
    QAction* FAVerbergLog = nullptr;
};
