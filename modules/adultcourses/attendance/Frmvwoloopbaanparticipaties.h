#pragma once
// The attendance list of one career line and its two dialogs.
//
// "VWO: Loopbaan participaties" (tab "Participaties" of the career screen):
// every lesson moment of the class of the career line with the code the
// participant has on it. A code is set, changed or deleted per lesson, or
// one code replaced by another over a period (an empty code: none); every
// change is applied at once, in one call, allowing no error. Lines of
// another institution than the browser's above are read-only, here and at
// the server.
//
//     loopbaanScherm->OpenFormLink(S("Participaties"));

#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"

#include <QDate>

#include <functional>

class QAction;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TVWOLoopbaanParticipatiesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOLoopbaanParticipatiesForm)
public:
    explicit TVWOLoopbaanParticipatiesForm(QWidget* parent = nullptr);

    void SetCanEditParticipaties(bool value);
    bool CanEditParticipaties() const { return fCanEditParticipaties; }

    TQumoClientDataSet* CDSLijst() const { return FLijst; }
    TQumoClientDataSet* CDSParticipaties() const { return FParticipaties; }
    TQumoClientDataSet* CDSCodes() const { return FCodes; }
    TQumoDBgrid* Grid() const { return FGrid; }
    QAction* AWijzig = nullptr;
    QAction* AVerwijder = nullptr;
    QAction* APeriode = nullptr;

    void Wijzig();
    void Verwijder();
    void WijzigPeriode();
    // The period change itself (also what the dialog's OK runs).
    void VoerPeriodeUit(const QDate& van, const QDate& tot, int oudeCode, int nieuweCode);
    void DubbelKlik();
    void UpdateActies();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    bool LesBinnenLoopbaan() const;
    bool Vervalt() const;
    QDate Van() const;
    QDate Tot() const;
    int MasterInt(TDataSource* source, const char* field) const;

    TQumoClientDataSet* FLijst = nullptr;
    TDataSource* FDSLijst = nullptr;
    TQumoClientDataSet* FParticipaties = nullptr;
    TQumoClientDataSet* FCodes = nullptr;
    TDataSource* FDSCodes = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TDataSource* FLoopbaan = nullptr;
    TDataSource* FLeerling = nullptr;
    bool fCanEditParticipaties = false;
    bool FHeeftSChermRechten = false;
    int FCodesInstelling = -1;
};

// "Selecteer afwezigheidscode participatie".
class TSelectAfwezigParticipatieForm : public TQumoDlg
{
public:
    explicit TSelectAfwezigParticipatieForm(QWidget* parent = nullptr);
    void SetDS(TDataSource* codes);
    TQumoDBgrid* Grid() const { return FGrid; }

private:
    TQumoDBgrid* FGrid = nullptr;
};

// "Aanwezigheidscode periode wijzigen".
class TWijzigAanwezigPeriodeLoopbaanForm : public TQumoDlg
{
public:
    explicit TWijzigAanwezigPeriodeLoopbaanForm(QWidget* parent = nullptr);
    void SetDS(TDataSource* codes);
    TQumoDBDateEdit* Van() const { return FVan; }
    TQumoDBDateEdit* Tot() const { return FTot; }
    TQumoLookupEdit* OudeCode() const { return FOud; }
    TQumoLookupEdit* NieuweCode() const { return FNieuw; }
    // -1: no code.
    int Oud() const;
    int Nieuw() const;

private:
    void Controleer();

    TQumoDBDateEdit* FVan = nullptr;
    TQumoDBDateEdit* FTot = nullptr;
    TQumoLookupEdit* FOud = nullptr;
    TQumoLookupEdit* FNieuw = nullptr;
};

// The writes both attendance lists (of a career line and of a participant)
// make on the list's lessons, each applied at once; when the server
// refuses, nothing of it stays pending.
namespace Vwoparticipatiewijziging {

// The code on the list's current lesson: a new attendance, or the one the
// lesson has.
void ZetCode(TQumoClientDataSet& participaties, TQumoClientDataSet& lijst, int code);
// Deletes the current lesson's attendance.
void Verwijder(TQumoClientDataSet& participaties, TQumoClientDataSet& lijst);
// Over the lessons on the days `binnen` takes: a lesson without code gets
// the new one when the old is "none" (-1); one with the old code gets the
// new one, or loses it when the new is "none". Lapsed lessons get no code.
void ZetPeriode(TQumoClientDataSet& participaties, TQumoClientDataSet& lijst,
                const std::function<bool(const QDate&)>& binnen, int oudeCode, int nieuweCode);

} // namespace Vwoparticipatiewijziging
