#pragma once
// "Selecteer curricula die afgedrukt moeten worden": which curricula an
// enrolment proof of the older module covers. The choices: every curriculum
// of the class (KlasID), of the school year of Datum (1 September to 31
// August), running on Datum, or ticked in a list (the first OK shows the
// list). Curricula() gives the chosen ids joined with ",", in the order of
// CurriculaDef.
//
//     TSelectCurriculaForm dialog(this);
//     dialog.SetDatum(werkdatum);
//     dialog.SetKlasID(klas);
//     dialog.SetKlas(code + " " + omschrijving);
//     dialog.CurriculaDef().AddCurriculum(...);
//     if (dialog.exec() == QDialog::Accepted) ids = dialog.Curricula();

#include "Typesvwoclient.h"
#include "widgets/Qumodlg.h"

#include <QDate>

class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;

enum class TCurriculaKeuze
{
    ckKlas,
    ckJaar,
    ckDatum,
    ckLijst
};

class TSelectCurriculaForm : public TQumoDlg
{
public:
    explicit TSelectCurriculaForm(QWidget* parent = nullptr);

    TCurriculaKeuze Keuze() const;
    void SetKeuze(TCurriculaKeuze keuze);
    const QDate& Datum() const { return FDatum; }
    void SetDatum(const QDate& datum);
    const QString& Klas() const { return FKlas; }
    void SetKlas(const QString& klas);
    int KlasID() const { return FKlasID; }
    void SetKlasID(int id) { FKlasID = id; }
    TCurriculumDef& CurriculaDef() { return FCurriculaDef; }
    const QString& Curricula() const { return FCurricula; }

    QRadioButton* Keuzeknop(TCurriculaKeuze keuze) const;
    QListWidget* Lijst() const { return FLijst; }
    // OK as the button does.
    void Ok();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void VulLijst();

    TCurriculumDef FCurriculaDef;
    QDate FDatum;
    QString FKlas;
    int FKlasID = -1;
    QString FCurricula;
    QStackedWidget* FPaginas = nullptr;
    QRadioButton* FKlasKnop = nullptr;
    QRadioButton* FJaarKnop = nullptr;
    QRadioButton* FDatumKnop = nullptr;
    QRadioButton* FLijstKnop = nullptr;
    QListWidget* FLijst = nullptr;
};
