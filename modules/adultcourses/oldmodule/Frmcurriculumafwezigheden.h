#pragma once
// "CVO Afwezigheden per curriculum" (tab "Afwezigheden per curriculum"): the
// absences of one participant in one curriculum of the older module, one
// letter per lesson moment of the curriculum's class unit, opened by the
// link "Afwezigheden" of the own-school curricula (the current curriculum
// is its master).
//
// The absences are stored in rows of ten slots (CURRICULUMAFWEZIG): slot n
// of a row holds an absence when n is at most CF_AANTAL, CF_CODEn is a
// letter and CF_MOMENTn a lesson number above 0; any other slot up to
// CF_AANTAL is free. The grid shows one line per lesson moment; typing a
// letter on it sets or changes the absence (as typed, lower case stays
// lower case), Esc removes it. A new absence takes the first free slot,
// else the next unused slot of the first row that has one, else a new row
// (CF_VOLGORDE one above the highest). A row whose last absence goes is
// deleted. The changes reach the server when the rows close: when the
// master moves to another curriculum and when the screen closes.
//
// "Update ZEROZU/M@trix" hands the curriculum's absences to server job 169
// up to today, or up to the last lesson when that is later. A read-only
// screen hides the button and ignores the keys.

#include "classes/Classes.h"
#include "widgets/Qumodbform.h"

#include <QDate>

#include <memory>

class QPushButton;
class QShowEvent;
class QTableWidget;
class TDataSource;
class TField;
class TOSPAfwezigheden;
class TOSPIngaveAfwezigheden;
class TOSPIngaveAfwezigheidLesmoment;
class TQumoClientDataSet;

// A free slot of an absence row: the row (a bookmark of the absence rows)
// and the slot's moment and code fields.
class TVrijeAfwezigheid : public TCollectionItem
{
    QUMO_CLASS(TVrijeAfwezigheid)
public:
    TVrijeAfwezigheid() = default;
    ~TVrijeAfwezigheid() override;

    // The bookmark of the row (TBookmark of the absence rows).
    qint64 Record() const { return fRecord; }
    TField* Moment() const { return fMoment; }
    TField* Code() const { return fCode; }

private:
    friend class TVrijeAfwezigheden;
    qint64 fRecord = 0;
    TField* fMoment = nullptr;
    TField* fCode = nullptr;
};

// The free slots, in the order they were found or freed.
class TVrijeAfwezigheden : public TCollection
{
public:
    TVrijeAfwezigheden();
    ~TVrijeAfwezigheden() override;

    TVrijeAfwezigheid* AddVrijeAfwezigheid(qint64 record, TField* moment, TField* code);
    TVrijeAfwezigheid* GetVrijeAfwezigheid(int index) const;
};

class TCurriculumAfwezighedenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TCurriculumAfwezighedenForm)
public:
    explicit TCurriculumAfwezighedenForm(QWidget* parent = nullptr);
    ~TCurriculumAfwezighedenForm() override;

    TQumoClientDataSet* CDSAfwezigheden() const { return FCDS; }
    TQumoClientDataSet* CDSLesmomenten() const { return FLesmomentenCDS; }
    QTableWidget* Grid() const { return FGrid; }
    QPushButton* UpdateKnop() const { return FUpdate; }
    TOSPIngaveAfwezigheden* Lesmomenten() const { return FLesmomenten.get(); }
    TOSPAfwezigheden* Afwezigheden() const { return FAfwezigheden.get(); }
    TVrijeAfwezigheden* VrijeAfwezigheden() const { return FVrij.get(); }

    // The date job 169 gets: today, or the last lesson when that is later.
    QDate Meldingsdatum() const;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    TCloseQueryResult CloseQuery() override;
    void SaveChanges() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int KlaseenheidID() const;
    void OpenRijen();
    void NaOpenen();
    void LeesAfwezigheden();
    void Koppel();
    void VulGrid();
    void VulCodeCel(int row);
    // A letter (as typed) or Esc (a null character) on the grid's row.
    void Toets(int row, QChar letter);
    void WijzigCode(TOSPIngaveAfwezigheidLesmoment& moment, QChar letter);
    void Verwijder(TOSPIngaveAfwezigheidLesmoment& moment);
    void Nieuw(TOSPIngaveAfwezigheidLesmoment& moment, QChar letter);
    void ZoekRij(int id);
    void Bewaren();
    void BUpdateClick();
    void ZetKnop();

    TQumoClientDataSet* FCDS = nullptr;
    TDataSource* FDS = nullptr;
    TQumoClientDataSet* FLesmomentenCDS = nullptr;
    // The master's source with the class unit of the curriculum.
    TDataSource* FKlaseenheidBron = nullptr;
    QTableWidget* FGrid = nullptr;
    QPushButton* FUpdate = nullptr;
    std::unique_ptr<TOSPIngaveAfwezigheden> FLesmomenten;
    std::unique_ptr<TOSPAfwezigheden> FAfwezigheden;
    std::unique_ptr<TVrijeAfwezigheden> FVrij;
    // The class unit whose lesson moments are loaded; none before the first.
    int FGeladenKlaseenheid = 0;
    bool FMomentenGeladen = false;
};
