#pragma once
// The lesson-hour wizard of the weekly timetable grid: what to do with the
// lesson of a cell (fill in a new line from this week on, change it, end
// it before this week, move it to another moment), and the entry's new
// period, hours, room and weeks.

#include "widgets/Qumodlg.h"

#include <QDate>
#include <QTime>

#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTimeEdit;
class TDataSource;
class TQumoLookupEdit;

enum TLesuurActie { laAanmaken = 0, laWijzigen = 1, laAfknippen = 2, laVerplaatsen = 3, laVerwijderen = 4 };

// The weeks of an entry: both (every week), A, B or neither (irregular).
struct TWeken
{
    bool WeekA = true;
    bool WeekB = true;
    bool operator==(const TWeken&) const = default;
};

class TFLesuurWizardDialog : public TQumoDlg
{
public:
    explicit TFLesuurWizardDialog(QWidget* parent = nullptr);

    // (day 0-based, lesson hour from 1) -> start and stop; false when the
    // schema has no such hour.
    using TGetUren = std::function<bool(int dag, int uur, QTime& van, QTime& tot)>;

    void SetDSLokaal(TDataSource* lokalen);
    void SetGetUren(TGetUren getUren);
    void SetVan(const QDate& van);
    void SetTot(const QDate& tot);
    void SetMaxLesuur(int aantal);
    void SetDag(int dag);
    void SetUurVan(const QTime& van);
    void SetUurTot(const QTime& tot);
    void SetWeken(const TWeken& weken);
    void SetLokaalID(int id);
    void SetGeldigVan(const QDate& datum);
    void SetGeldigTot(const QDate& datum);
    void SetActie(int actie);
    void SetWeekVan(const QDate& maandag) { FWeekvan = maandag; }

    int GetActie() const;
    int GetDag() const;
    QDate GetGeldigVan() const;
    QDate GetGeldigTot() const;
    QTime GetUurVan() const;
    QTime GetUurTot() const;
    int GetLokaalID() const;
    TWeken GetWeken() const;
    int Pagina() const;
    QString Titel() const;

    // The widgets, by their object names, for the grid's tests.
    QRadioButton* RBInvullen = nullptr;
    QRadioButton* RBWijzigen = nullptr;
    QRadioButton* RBAfknippen = nullptr;
    QRadioButton* RBVerplaatsen = nullptr;
    QDateEdit* DEVan = nullptr;
    QDateEdit* DETot = nullptr;
    QTimeEdit* TEVan = nullptr;
    QTimeEdit* TETot = nullptr;
    TQumoLookupEdit* LULokaal = nullptr;
    QComboBox* CBWeken = nullptr;
    QComboBox* CBDag = nullptr;
    QSpinBox* SELesuur = nullptr;
    QTimeEdit* TENieuwVan = nullptr;
    QTimeEdit* TENieuwTot = nullptr;
    QRadioButton* RBDatum = nullptr;
    QRadioButton* RBEindeSchooljaar = nullptr;
    QDateEdit* DEGeldigTot = nullptr;

private:
    void Ok();
    void ToonPagina(int pagina);
    void LesuurGekozen();
    void EindKeuze();

    QStackedWidget* FPaginas = nullptr;
    QLabel* LTitel = nullptr;
    TGetUren FGetUren;
    QDate FVan;
    QDate FTot;
    QDate FWeekvan;
};
