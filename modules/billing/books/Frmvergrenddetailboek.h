#pragma once
// The locking of detail-book periods: the books of the main group of the
// selection, each with the period up to which it is locked with the
// screen's kind of lock (1 definitive, 2 temporary); the user ticks books,
// types "Tot met jaar en maand" and locks them with "Ver&grendelen"
// (server job 222, after confirming "Vergrendelen"). The definitive screen
// filters the list on the book type and on pupils or staff.

#include "Frmhoofdgroepbasis.h"

class QLineEdit;
class QPushButton;
class QShowEvent;
class TQumoClientDataSet;
class TQumoDBgrid;

class TVergrendDetailboekForm : public THoofdGroepOverzichtForm
{
    QUMO_FORM_CLASS(TVergrendDetailboekForm)
public:
    explicit TVergrendDetailboekForm(QWidget* parent = nullptr);

    // 1 definitive, 2 temporary.
    int TypeVergrendeling() const { return FTypeVergrendeling; }
    int JobID() const { return FJobID; }

    // The confirmation's text for the period and the books' codes.
    static QString BevestigingsTekst(int jaar, int maand, const QStringList& codes);

    TQumoClientDataSet* CDSDetailboeken = nullptr;
    TQumoDBgrid* GRDetailboeken = nullptr;
    QLineEdit* EDJaar = nullptr;
    QLineEdit* EDMaand = nullptr;
    QPushButton* BSelectieAlles = nullptr;
    QPushButton* BSelectieNiets = nullptr;
    QPushButton* BVergrendelen = nullptr;

    void SelecteerAlles(bool selected);
    void Vergrendelen();

protected:
    TVergrendDetailboekForm(QWidget* parent, int typeVergrendeling, const QString& caption, const QString& tab);

    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;
    TCloseQueryResult CloseQuery() override;

private:
    void Herladen();

    int FTypeVergrendeling;
    int FJobID = 0;
};

class TVergrendDetailboekSCForm : public TVergrendDetailboekForm
{
    QUMO_FORM_CLASS(TVergrendDetailboekSCForm)
public:
    explicit TVergrendDetailboekSCForm(QWidget* parent = nullptr);
};

class TVergrendDetailboekTSCForm : public TVergrendDetailboekForm
{
    QUMO_FORM_CLASS(TVergrendDetailboekTSCForm)
public:
    explicit TVergrendDetailboekTSCForm(QWidget* parent = nullptr);
};
