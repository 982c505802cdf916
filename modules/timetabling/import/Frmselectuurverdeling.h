#pragma once
// The dialog in which a screen picks an hour distribution of an institution,
// of one school year or of all, leaving out one (the caller's own).
// No screen of the module opens it yet.
//
//     TSelectuurVerdelingForm keuze(this);
//     keuze.SetISID(isID);
//     keuze.SetSJID(sjID);
//     keuze.SetHideID(uvID);
//     if (keuze.ShowModal() == mrOk) ... keuze.UVID() ...

#include "widgets/Qumodbform.h"

#include <memory>

class QCheckBox;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;

class TSelectuurVerdelingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TSelectuurVerdelingForm)
public:
    explicit TSelectuurVerdelingForm(QWidget* parent = nullptr);

    // The chosen hour distribution; set by "&OK" (-1 before).
    int UVID() const { return FUVID; }
    void SetISID(int id);
    // The school year shown; -1: all.
    void SetSJID(int id);
    // An hour distribution left out of the list; -1: none.
    void SetHideID(int id);
    bool HuidigeLeegmaken() const;

    TQumoClientDataSet* CDSUurverdelingen = nullptr;
    TQumoClientDataSet* CDSSchooljaren = nullptr;

protected:
    void InitDataModule() override;

private:
    void Herlaad();
    void Ok();

    TDataSource* DSUurverdelingen = nullptr;
    TQumoDBgrid* GUurverdelingen = nullptr;
    QCheckBox* CBLeegmaken = nullptr;
    int FUVID = -1;
    int FISID = -1;
    int FSJID = -1;
    // The school years as the look-up field reads them.
    std::unique_ptr<TDataSet> FSchooljarenKopie;
};
