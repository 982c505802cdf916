#pragma once
// The points entry of one class a teacher gives, the teacher chosen in the
// teachers of the year, in the school year of the work date (see
// TVWOPuntenForm). The server writes only lines of that teacher's classes.
//
//     Mgrdock::NewQumoFormWithBrowser(parent, S("TVWOPuntenPerLeerkachtForm"));

#include "Frmvwopunten.h"

class TVWOPuntenPerLeerkachtForm : public TVWOPuntenForm
{
    QUMO_FORM_CLASS(TVWOPuntenPerLeerkachtForm)
public:
    explicit TVWOPuntenPerLeerkachtForm(QWidget* parent = nullptr);

    // The staff member of the teacher list's current row; -1 without one.
    int PersoneelID() const;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    bool Leerkracht() const override { return true; }
    QString SluitVraag() const override;
    QString ScoreTekst(const QVariant& score) const override;
    void ZetKlasParams() override;
    int InstellingID() const override;

private:
    TDataSource* FInstelling = nullptr;
    TDataSource* FLeerkracht = nullptr;
};
