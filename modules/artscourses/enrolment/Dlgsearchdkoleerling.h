#pragma once
// The arts-school pupil search of the enrolment wizards ("Leerling
// zoeken"): the pupils that may be the person being enrolled, the most
// likely one proposed (Dkoleerlingzoeken), and the choice between an
// existing pupil and a new one.
//
//     TSearchDKOLeerlingForm zoek(this);
//     zoek.InitConnection(GetConnection());
//     zoek.SetVoornaam(...); zoek.SetFamilienaam(...); zoek.SetGeboorteDatum(...);
//     zoek.SetRijksRegisterNr(...); zoek.SetWeigertRR(weigert);
//     if (zoek.DoSearch() && zoek.ShowModal() == mrOk)
//         id = zoek.LeerlingID();                      // -1: a new pupil
//
// The pupil search dialog of the pupil administration is its base: its list
// ("DSPInschrWLeerlingInschrijf"), its two choices and its OK. Here neither
// choice is made at first, "Zoek naam of voornaam:" narrows the list, and
// after an exact match of the number the pupil cannot be declared new.

#include "Dlgiwsearchleerling.h"
#include "Dkoleerlingzoeken.h"

#include <QDate>
#include <QString>

class QLabel;
class QLineEdit;
class QShowEvent;

class TSearchDKOLeerlingForm : public TIWSearchLeerlingDialog
{
    QUMO_FORM_CLASS(TSearchDKOLeerlingForm)
public:
    explicit TSearchDKOLeerlingForm(QWidget* parent = nullptr);

    const QString& Voornaam() const { return FVoornaam; }
    void SetVoornaam(const QString& value) { FVoornaam = value; }
    const QString& Familienaam() const { return FFamilienaam; }
    void SetFamilienaam(const QString& value) { FFamilienaam = value; }
    const QDate& GeboorteDatum() const { return FGeboorteDatum; }
    void SetGeboorteDatum(const QDate& value) { FGeboorteDatum = value; }
    const QString& RijksRegisterNr() const { return FRijksRegisterNr; }
    void SetRijksRegisterNr(const QString& value) { FRijksRegisterNr = value; }
    bool WeigertRR() const { return FWeigertRR; }
    void SetWeigertRR(bool value) { FWeigertRR = value; }

    // Fetches the candidates and proposes one; true when any remain.
    bool DoSearch();
    // Closes the list.
    void ClearSearch();
    // The proposal on the open list (DoSearch runs it).
    void FilterSearchResult();

    bool FoundExact() const { return bFoundExact; }
    const QString& BaseFilter() const { return FBaseFilter; }

    QLabel* LSearchLeerling() const { return FLSearchLeerling; }
    QLineEdit* EZoekNaamVoornaam() const { return FZoekNaam; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void RBNewClick();
    void ZoekNaamChange();

    QString FVoornaam;
    QString FFamilienaam;
    QDate FGeboorteDatum;
    QString FRijksRegisterNr;
    bool FWeigertRR = false;
    bool bFoundExact = false;
    QString FBaseFilter;
    QLabel* FLSearchLeerling = nullptr;
    QLineEdit* FZoekNaam = nullptr;
};
