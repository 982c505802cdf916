#pragma once
// "DKO Leerling loopbanen": the read-only history of every course line of an
// arts-school pupil in every school, with whether it was passed and
// exempted, its score and teacher. Rows alternate the two colours of the
// pupil courses screen by the school year they start in. The window stays
// on top, takes the width of the screen and goes when it is closed; the
// enrolment wizards' "D&KO verleden" opens it on their pupil.

#include "widgets/Qumodbform.h"

#include <QColor>

class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;

class TDKOLeerlingVerledenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOLeerlingVerledenForm)
public:
    explicit TDKOLeerlingVerledenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSVerleden() const { return FVerleden; }
    TQumoDBgrid* Grid() const { return FGrid; }
    // The colours of the two school years (the courses screen's "Kleur1"
    // and "Kleur2").
    const QColor& Kleur1() const { return FKleur1; }
    const QColor& Kleur2() const { return FKleur2; }
    // The colour of the current row's school year.
    QColor RijKleur() const;

protected:
    void InitDataModule() override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void showEvent(QShowEvent* event) override;

private:
    TQumoClientDataSet* FVerleden = nullptr;
    TDataSource* FDSVerleden = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QColor FKleur1;
    QColor FKleur2;
};
