#pragma once
// The old Dom'80 domiciliation numbers of staff members per financial
// detail book. The list of financial books ("Fact : Basisgegevens-
// Domiciliëringsnummers personeel : Detailboeken") opens the grid of the
// book's staff members ("Fact : Organisatie-Domiciliëringsnummers
// personeel : personeelsleden"), where only the number is typed. Job 227
// prepares the rows of the current book and writes the changed numbers
// back: before the next book's rows are prepared and when the grid closes.

#include "books/Frmodetailboek.h"

class TQumoClientDataSet;
class TQumoDBgrid;

class ToDetailboekSelDomPForm : public ToDetailboekSelForm
{
    QUMO_FORM_CLASS(ToDetailboekSelDomPForm)
public:
    explicit ToDetailboekSelDomPForm(QWidget* parent = nullptr);
};

class ToDomicilPForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(ToDomicilPForm)
public:
    explicit ToDomicilPForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSDomicilNr = nullptr;
    TQumoDBgrid* GRDomicilNr = nullptr;

    int JobID() const { return FJobID; }
    bool Gewijzigd() const { return FGewijzigd; }

protected:
    void InitDataModule() override;
    bool CanClose() override;

private:
    void CDSDomicilNrBeforeOpen();
    void CDSDomicilNrBeforePost(TDataSet& dataSet);
    QVariantList JobData() const;

    TQumoClientDataSet* CDSDossier = nullptr;
    int FJobID = -1;
    int FBoek = -1;
    int FDoelgroep = -1;
    bool FGewijzigd = false;
    bool FBezig = false;
};
