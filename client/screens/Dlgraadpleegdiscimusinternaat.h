#pragma once
// Live look-up, for a boarding school, of the person the department's pupil
// register (Discimus) knows for a pupil and of the pupil's boarding-school
// enrolments.
//
//     auto* dlg = TRaadPleegDiscimusInternaatDialog::CreateWithINSZ(this, pupilID, scID, isID, title,
//         TDiscimusInternaatLiveCallTaak::InternaatLCRaadpleegAlles, insz);
//     dlg->ShowModal();
//
// It runs as the pupil's live consultation (Dlgraadpleegdiscimus.h) does: job
// 409 on a worker thread, two steps, the answer on the pages "Geregistreerd
// persoon" and "Inschrijvingen". Only the task that asks everything has a
// consultation.

#include "basescreens_export.h"
#include "Dlgraadpleegdiscimus.h"

class BASESCREENS_EXPORT TRaadPleegDiscimusInternaatDialog : public TDiscimusLiveDialogBase
{
    QUMO_FORM_CLASS(TRaadPleegDiscimusInternaatDialog)
public:
    enum TPageIndex
    {
        tsGeregistreerdPersoon,
        tsInschrijvingen,
        tsPageCount
    };

    explicit TRaadPleegDiscimusInternaatDialog(QWidget* parent = nullptr);
    ~TRaadPleegDiscimusInternaatDialog() override;

    static TRaadPleegDiscimusInternaatDialog* Create(QWidget* owner, int recordID, int scid, int isid,
                                                     const QString& titel, TDiscimusInternaatLiveCallTaak taak);
    static TRaadPleegDiscimusInternaatDialog* CreateWithINSZ(QWidget* owner, int recordID, int scid, int isid,
                                                             const QString& titel,
                                                             TDiscimusInternaatLiveCallTaak taak,
                                                             const QString& inszNr);

    void SetTimeout(int seconds) { FTimeout = seconds; }

    // --- result loaders (user-interface thread)
    void GetGRPData();
    void GetInschrijvingenData();
    void SetPages(int tab);

    TQumoClientDataSet* CDSGetGRPData() const { return FCDSGetGRPData; }
    TQumoClientDataSet* CDSGetInschrijvingen() const { return FCDSGetInschrijvingen; }
    QWidget* Page(int index) const;
    // The GRP id field and its caption on the person page.
    QWidget* EGRPID() const { return FEGRPID; }

protected:
    TBaseThread* CreateThread() override;
    void ApplySleutelvelden() override;

private:
    TQumoClientDataSet* FCDSGetGRPData = nullptr;
    TQumoClientDataSet* FCDSGetInschrijvingen = nullptr;
    TQumoCachedClientDataSet* FDSPSelectLand = nullptr;
    TQumoCachedClientDataSet* FDSPSelectNationaliteit = nullptr;
    QWidget* FPersoon = nullptr;
    QWidget* FInschrijvingen = nullptr;
    QWidget* FEGRPID = nullptr;
    QWidget* FLGRPID = nullptr;
};
