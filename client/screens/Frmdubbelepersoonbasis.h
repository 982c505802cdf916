#pragma once
// What the check lists of persons that may have been entered twice share
// (the pupils', the participants'): three lists, each on its own provider
// and with its own default report (persons without a national number,
// persons sharing one, persons with the same name, first name and birth
// date), chosen with a radio button; the list stays closed until the user
// chooses one. A derived screen names its choices, captions and links and
// describes the fields (DescribeFields).

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

#include <QList>
#include <QString>

class QAction;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;

class BASESCREENS_EXPORT TDubbelePersoonBasisForm : public TQumoDBForm
{
public:
    // One of the three lists: its radio button's caption and object name,
    // its provider and its report (title and layout file).
    struct TKeuze
    {
        const char* Caption;
        const char* Name;
        const char* Provider;
        const char* Report;
        const char* File;
    };

    ~TDubbelePersoonBasisForm() override;

    TQumoClientDataSet* CDSSelectLeerlingDubbel() const { return FList; }
    QAction* AHernieuwen() const { return FHernieuwen; }
    TQumoDBgrid* Grid() const { return FGrid; }
    // The report of the last choice; the first kind's before any.
    QString DefaultReportName() const override;
    // A choice of the radio buttons, from 0.
    void Kies(int keuze);

protected:
    // The first choice's report is the default one.
    TDubbelePersoonBasisForm(QWidget* parent, QList<TKeuze> keuzes);
    // Titles and visibility of the list's fields, on every opening (the
    // list is sorted on name and first name and shows the birth date as
    // dd/mm/yyyy whatever this does).
    virtual void DescribeFields(TDataSet& dataSet) = 0;

private:
    void UpdateActions();

    QList<TKeuze> FKeuzes;
    TQumoClientDataSet* FList = nullptr;
    TDataSource* FDSList = nullptr;
    QAction* FHernieuwen = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    int FKeuze = 0;
};
