#pragma once
// The dialog in which another screen picks a simulation of an institution
// (to copy from, compare with or import): of the caller's school year or of
// another one, leaving out the caller's own simulation.
//
//     TSelectLesVerdelingForm keuze(this);
//     keuze.SetISID(isID);
//     keuze.SetHideID(ltID);
//     keuze.SetSJID(sjID);
//     if (keuze.ShowModal() == mrOk) ... keuze.LTID() ...

#include "widgets/Qumodbform.h"

#include <memory>

class QCheckBox;
class QRadioButton;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBgrid;

class TSelectLesVerdelingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TSelectLesVerdelingForm)
public:
    explicit TSelectLesVerdelingForm(QWidget* parent = nullptr);

    // The chosen simulation; set by "&OK" (-1 before).
    int LTID() const { return FLTID; }
    int ISID() const { return FISID; }
    void SetISID(int id);
    // The caller's school year: the list shows its simulations, the look-up
    // of another year starts on the year before it.
    int SJID() const { return FSJID; }
    void SetSJID(int id);
    // A simulation left out of the list (the caller's own); -1: none.
    int HideID() const { return FHideID; }
    void SetHideID(int id);
    // Hides "&Huidige lesverdeling leegmaken".
    void SetHideClear(bool value);
    // Offers the choice of another school year.
    void SetAllowChangeSchooljaar(bool value);
    // What the caller reads after "&OK".
    bool HuidigeLeegmaken() const;
    bool VervangersKopieren() const;
    // "Van hetzelfde schooljaar" chosen.
    bool ZelfdeSchooljaar() const;

    TQumoClientDataSet* CDSLesverdelingen = nullptr;
    TQumoClientDataSet* CDSSchooljaren = nullptr;
    TQumoCustomLookupEdit* LUSchooljaar = nullptr;

protected:
    void InitDataModule() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Herlaad(int sjID);
    void KeuzeSchooljaar();
    void Ok();

    TDataSource* DSLesverdelingen = nullptr;
    TQumoDBgrid* GLesverdelingen = nullptr;
    QRadioButton* RBZelfde = nullptr;
    QRadioButton* RBAnder = nullptr;
    QCheckBox* CBLeegmaken = nullptr;
    QCheckBox* CBVervangers = nullptr;
    std::unique_ptr<TDataSet> FSchooljarenKopie;
    int FLTID = -1;
    int FISID = -1;
    int FSJID = -1;
    int FHideID = -1;
};
