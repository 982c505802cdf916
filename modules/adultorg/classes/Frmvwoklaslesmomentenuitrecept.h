#pragma once
// One recipe of lessons applied to many classes: the class job screen of
// adult education (choose the institution and a period, "Voorbereiden"
// lists the classes, tick them) with "&Recept...", the recipe dialog
// without rooms, teachers or lesson places and without generation. The
// screen keeps the recipe text, the option bits and the two dates the
// dialog gave; "Uitvoeren" runs job 313 with them for every ticked class,
// and is allowed only while a recipe is kept. "Leegmaken" and cancelling
// the dialog forget the recipe.

#include "Frmvwoklasjobexecutor.h"

#include <QDate>
#include <QString>

class QPushButton;

class TVWOKlasLesMomentenUitReceptForm : public TVWOKlasJobExecutorForm
{
    QUMO_FORM_CLASS(TVWOKlasLesMomentenUitReceptForm)
public:
    explicit TVWOKlasLesMomentenUitReceptForm(QWidget* parent = nullptr);

    bool HeeftRecept() const { return !FRecept.isEmpty(); }
    const QString& ReceptTekst() const { return FRecept; }
    int Opties() const { return FOpties; }
    QPushButton* BRecept() const { return FReceptKnop; }

    void DoClear() override;
    void MakeJobData(QVariant& jobData) override;
    int GetJobtype() override;
    bool AllowExecute() override;

private:
    void ReceptClick();
    void UpdateRecept();

    QString FRecept;
    int FOpties = 0;
    QDate FVan;
    QDate FTot;
    QPushButton* FReceptKnop = nullptr;
};
