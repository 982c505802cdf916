#pragma once
// The lesson activities of one class (the class fiche it opens from): who
// teaches which organised subject to which of the class's lesson units in
// which lesson hour and room, under which of his assignments.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QString>

class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

namespace Frmlesactiviteitperklas {

// "Woensdag, 2e uur (10:20/11:10)": the weekday of `dag`, the period and,
// with a start time, start and stop between brackets.
QString LesuurOmschrijving(int dag, int uur, const QString& start, const QString& stop);
// The description of the current row of a lesson-hours list.
QString LesuurOmschrijving(const TDataSet& lesuren);
// The one-line description of the current assignment, at most 250 characters.
QString OpdrachtOmschrijving(const TDataSet& opdrachten);
// The descriptions above as the calculated fields LU_OMSCHRIJVING of a
// lesson-hours list and OP_OMSCHRIJVING of an assignments list.
void BeschrijfLesuren(TQumoClientDataSet& lesuren);
void BeschrijfOpdrachten(TQumoClientDataSet& opdrachten);

} // namespace Frmlesactiviteitperklas

class TLesActiviteitPerKlasForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLesActiviteitPerKlasForm)
public:
    explicit TLesActiviteitPerKlasForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLesActiviteitPerKlas = nullptr;
    TQumoClientDataSet* CDSSJIS = nullptr;
    TQumoClientDataSet* CDSOpdrachten = nullptr;

protected:
    void InitDataModule() override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void ContextGeopend();
    void OpdrachtenVolgen(bool wisVreemde);

    TQumoClientDataSet* CDSIngVak = nullptr;
    TQumoClientDataSet* CDSLesEenheden = nullptr;
    TQumoClientDataSet* CDSLesuren = nullptr;
    TQumoClientDataSet* CDSLokalen = nullptr;
    TQumoClientDataSet* CDSPersoneel = nullptr;
    TDataSource* DSLesActiviteit = nullptr;
    TQumoDBgrid* GLesActiviteiten = nullptr;
    int FISID = -1;
    int FSJID = -1;
    QDate FBegin;
    QDate FEind;
};
