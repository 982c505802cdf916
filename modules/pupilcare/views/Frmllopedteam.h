#pragma once
// The pedagogical team of a pupil ("LLO Pedagogisch team"): the users who
// follow the pupil's enrolment with their staff data and roles, the role
// columns captioned from the session's roles; read only, with the print
// "Pedagogisch team".

#include "Frallobase.h"

class TQumoClientDataSet;
class TQumoDBgrid;

class TLLOPedagogischTeamFrame : public TLLOBaseFrame
{
public:
    TLLOPedagogischTeamFrame(TQumoDBForm* form, QWidget* parent);

    // The roles of the session caption the role fields and columns.
    void SetDatamodule(TQumoAdminDataModule* dataModule) override;

    TQumoClientDataSet* CDSPedagogischTeam() const { return FTeam; }
    TDataSource* DSPedagogischTeam() const { return FDSTeam; }
    TQumoDBgrid* Grid() const { return FGrid; }

private:
    void RolCaptions();

    TQumoClientDataSet* FTeam;
    TDataSource* FDSTeam;
    TQumoDBgrid* FGrid;
};

class TLLOPedagogischTeamForm : public TLLOBaseForm
{
    QUMO_FORM_CLASS(TLLOPedagogischTeamForm)
public:
    explicit TLLOPedagogischTeamForm(QWidget* parent = nullptr);

    TLLOPedagogischTeamFrame* Frame() const { return FFrame; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    TLLOPedagogischTeamFrame* FFrame;
    int FSchoolID = -1;
};
