#pragma once
// The choice of the curricula to print.
//
// "Selecteer curricula die afgedrukt moeten worden": turns a curriculum
// definition into the ids of the career lines to print: all lines of a
// class, all lines of a school year (1 September to its extended end,
// 31 August), all lines followed on a date, or a choice from a list.
//
//     TVWOSelectCurriculaForm dialog(this);
//     dialog.Curricula().AddCurriculum(...);     // the caller fills it
//     dialog.SetKlasID(vwkID);
//     dialog.SetKlas(S("NT2-A"));
//     dialog.SetDatum(werkdatum);
//     dialog.SetKeuze(TVWOSelectCurriculaForm::KeuzeSchooljaar);
//     if (dialog.exec() == QDialog::Accepted) print(dialog.FLijst);   // "12,15"
//
// The ids follow the order of the definition; a choice that matches nothing
// still closes with OK and an empty list.

#include "Typesvwoclient.h"
#include "widgets/Qumodlg.h"

#include <QDate>
#include <QList>
#include <QString>

class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

class TVWOSelectCurriculaForm : public TQumoDlg
{
public:
    static constexpr int KeuzeKlas = 0;
    static constexpr int KeuzeSchooljaar = 1;
    static constexpr int KeuzeDatum = 2;
    static constexpr int KeuzeLijst = 3;

    explicit TVWOSelectCurriculaForm(QWidget* parent = nullptr);

    TCurriculumDef& Curricula() { return FCurricula; }
    void SetDatum(const QDate& datum);
    void SetKlas(const QString& naam);
    void SetKlasID(int klasID) { FKlasID = klasID; }
    void SetKeuze(int keuze);
    int Keuze() const;

    QRadioButton* KeuzeKnop(int keuze) const { return FKeuzes.value(keuze); }
    QListWidget* Lijst() const { return FLijstWidget; }
    QWidget* LijstPanel() const { return FLijstPanel; }

    // The chosen ids after OK, joined by ",".
    QString FLijst;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Ok();
    void VulLijst();

    TCurriculumDef FCurricula;
    QList<QRadioButton*> FKeuzes;
    QWidget* FLijstPanel = nullptr;
    QListWidget* FLijstWidget = nullptr;
    QDate FDatum;
    int FKlasID = -1;
    QString FKlas;
    bool FGevuld = false;
};
