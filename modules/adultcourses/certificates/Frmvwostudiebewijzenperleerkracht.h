#pragma once
// The award of study certificates by a teacher for a class he teaches: the
// class-wise award on the class that the teacher's class list shows, with
// two options; only rows never awarded before take a tick.

#include "Frmvwogetuigschriftingroep.h"

class TVWOStudiebewijzenToekennenPerLeerkrachtForm : public TVWOGetuigschriftInGroepForm
{
    QUMO_FORM_CLASS(TVWOStudiebewijzenToekennenPerLeerkrachtForm)
public:
    explicit TVWOStudiebewijzenToekennenPerLeerkrachtForm(QWidget* parent = nullptr);

    bool RijSelecteerbaar() const override;

protected:
    QVariant MaakJobData() const override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    TDataSource* FKlasLijst = nullptr;
};
