#pragma once
// Picks a staff member in service of an institution, a governing body or a
// school group ("Personeelslid zoeken"):
//
//     TSearchPersoneelDialog dlg(this, stInstelling, isID, psID, Adminprefs::WerkDatum().date(),
//                                DMQumo()->GetConnection());
//     if (dlg.ShowModal() == mrOk) psID = dlg.PSID();
//
// The scope decides the list: an institution's staff in service (or, with
// "Zoeken in personeel inrichtende macht", the staff in service of its
// governing body), a governing body's or a school group's staff. The id
// (1 or more; otherwise no restriction) and the reference date (valid;
// otherwise none) are the list's parameters, "Actief" is "+". The staff
// member given is the current row at the start. The line at the top filters
// the list on the name.

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

#include <QDate>

#include <memory>

class QCheckBox;
class QPushButton;
class TCustomQumoConnection;
class TLookupFilterFrame;
class TQumoClientDataSet;
class TQumoDBgrid;

enum TSearchPersoneelDialogSearchType
{
    stInstelling,
    stInrichtendeMacht,
    stScholengemeenschap
};

class BASESCREENS_EXPORT TSearchPersoneelDialog : public TQumoDBForm
{
    QUMO_FORM_CLASS(TSearchPersoneelDialog)
public:
    // An institution's staff in service, no institution, no date (the form
    // manager's way; a caller uses the other constructor).
    explicit TSearchPersoneelDialog(QWidget* parent = nullptr);
    TSearchPersoneelDialog(QWidget* owner, TSearchPersoneelDialogSearchType aSearchEntitytype, int aSearchEntityID,
                           int aPSID, const QDate& aWerkdatum,
                           std::shared_ptr<TCustomQumoConnection> aServer);
    ~TSearchPersoneelDialog() override;

    // The current row's staff member (0 for an empty list); aPSID while the
    // list is closed.
    int PSID() const { return GetP(); }
    QString PersoneelNaam() const { return GetPN(); }
    QString PersoneelVoorNaam() const { return GetPVN(); }
    // These three only with the lists of staff in service; empty (0)
    // otherwise.
    QString RijsksregisterNr() const { return GetRRNR(); }
    int Userfk() const { return GetUserFK(); }
    QString PersoneelEMail() const { return GetPMail(); }
    // True hides the governing-body check box.
    void SetHideSearchIM(bool hide);

    TSearchPersoneelDialogSearchType SearchType() const { return FSearchType; }
    // The provider the list reads now and the name of its id parameter.
    const QString& ProviderName() const { return FProviderName; }
    const QString& SearchIDParamName() const { return FSearchIDParamName; }

    TQumoClientDataSet* CDSPersoneel() const { return FPersoneel; }
    TQumoDBgrid* DBGPersoneel() const { return FGrid; }
    QCheckBox* CBZoekInIM() const { return FZoekInIM; }
    TLookupFilterFrame* FilterFrame() const { return FFilter; }
    QPushButton* BOK() const { return FOK; }
    QPushButton* BAnnuleren() const { return FAnnuleren; }

    // Opens the list on the chosen provider unless it is open on it already.
    void OpenDataset();

private:
    void Build();
    void ChooseProvider();
    QString CurrentText(const char* fieldName) const;
    int GetP() const;
    QString GetPN() const;
    QString GetPVN() const;
    QString GetRRNR() const;
    int GetUserFK() const;
    QString GetPMail() const;

    int FPSID = -1;
    QDate FWerkDatum;
    int FSearchID = -1;
    TSearchPersoneelDialogSearchType FSearchType = stInstelling;
    bool FHideSearchIM = false;
    QString FProviderName;
    QString FSearchIDParamName;
    TQumoClientDataSet* FPersoneel = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QCheckBox* FZoekInIM = nullptr;
    TLookupFilterFrame* FFilter = nullptr;
    QPushButton* FOK = nullptr;
    QPushButton* FAnnuleren = nullptr;
};
