#pragma once
// Keeps the members of a pupil group: the pupils enrolled in the
// institution on the work date on the left, the members of the chosen
// group on the right, moved between them with the arrow buttons. A pupil
// is a member once; adding him with another enrolment moves his
// membership to it. The changes wait in the member list and go to the
// server when another group is chosen and when the screen closes; the
// screen stays open while the server refuses some of them.

#include "comn/Idlist.h"
#include "widgets/Qumodbform.h"

class QAction;
class QLineEdit;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TLeerlingInleerlingGroepPlaatsenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLeerlingInleerlingGroepPlaatsenForm)
public:
    explicit TLeerlingInleerlingGroepPlaatsenForm(QWidget* parent = nullptr);
    ~TLeerlingInleerlingGroepPlaatsenForm() override;

    TQumoClientDataSet* CDSIngeschrevenLeerlingen = nullptr;
    TQumoClientDataSet* CDSleerlingGroepen = nullptr;
    TQumoClientDataSet* CDSLeerlingenInGroep = nullptr;
    // The ticked pupils (IU_ID) and members (LGL_ID).
    TIDList FTickLeerlingen;
    TIDList FTickLeden;

    qint64 GroepID() const { return FGroep; }
    void UpdateActions();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void ZetWerkdatum();
    TCloseQueryResult CloseQuery() override;

private:
    void GroepGekozen();
    void Ophalen();
    void VoegToe();
    void VoegHuidigeToe();
    void VoegAllesToe();
    void Verwijder();
    void VerwijderAlles();
    bool MagToevoegen() const;
    bool MagVerwijderen() const;
    void Zoek(const QString& tekst);

    TDataSource* FDSLeerlingen = nullptr;
    TDataSource* FDSGroepen = nullptr;
    TDataSource* FDSLeden = nullptr;
    TQumoLookupEdit* FLEGroep = nullptr;
    QLineEdit* FEZoek = nullptr;
    TQumoDBgrid* FGRLeerlingen = nullptr;
    TQumoDBgrid* FGRLeden = nullptr;
    QAction* FAFetch = nullptr;
    QAction* FAAdd = nullptr;
    QAction* FAAddAll = nullptr;
    QAction* FADelete = nullptr;
    QAction* FADeleteAll = nullptr;
    qint64 FGroep = -1;
    bool FTerugzetten = false;
};
