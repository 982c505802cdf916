#pragma once
// The bulk maintenance of an institution's Office 365 groups (job 431): the
// user chooses an institution, its communication entity and one of eight
// actions, reviews the groups the server proposes, ticks them and executes;
// setting a moderator takes a staff member with a licensed account.

#include "MSGraphTypes.h"
#include "widgets/Qumodbform.h"

#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class TDataSource;
class TGroepTypeObject;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TO365BeheerGroepenPerInstellingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TO365BeheerGroepenPerInstellingForm)
public:
    explicit TO365BeheerGroepenPerInstellingForm(QWidget* parent = nullptr);
    ~TO365BeheerGroepenPerInstellingForm() override;

    TQumoClientDataSet* CDSInstellingen() const { return FCDSInstellingen; }
    TQumoClientDataSet* CDSEntiteiten() const { return FCDSEntiteiten; }
    TQumoClientDataSet* CDSBeheer() const { return FCDSBeheer; }
    TQumoClientDataSet* CDSModerators() const { return FCDSModerators; }
    int JobID() const { return FJobID; }
    bool Voorbereid() const { return FVoorbereid; }

    // The text the information button shows for an action (0 .. 7).
    static QString InformatieTekst(int actie);

    void Voorbereiden();
    void Uitvoeren();
    void Leegmaken();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void BuildLayout();
    void InstellingChange();
    void EntiteitChange();
    void VulGroeptypes();
    void GroeptypeChange();
    void UpdateButtons();
    void ZetKeuzes(bool enabled);
    void SluitModerators();
    QVariant JobData() const;

    TQumoClientDataSet* FCDSInstellingen = nullptr;
    TQumoClientDataSet* FCDSEntiteiten = nullptr;
    TQumoClientDataSet* FCDSBeheer = nullptr;
    TQumoClientDataSet* FCDSModerators = nullptr;

    TQumoLookupEdit* FLUInstelling = nullptr;
    QLabel* FLInstellingNaam = nullptr;
    TQumoLookupEdit* FLUEntiteit = nullptr;
    QComboBox* FCBActie = nullptr;
    QPushButton* FBInfo = nullptr;
    QComboBox* FCBGroeptype = nullptr;
    QLabel* FLModerator = nullptr;
    TQumoLookupEdit* FLUModerator = nullptr;
    QLabel* FLModeratorLogin = nullptr;
    QPushButton* FBVoorbereiden = nullptr;
    QPushButton* FBUitvoeren = nullptr;
    QPushButton* FBAlles = nullptr;
    QPushButton* FBNiets = nullptr;
    TQumoDBgrid* FGRBeheer = nullptr;

    std::vector<std::unique_ptr<TGroepTypeObject>> FGroeptypes;
    int FJobID = -1;
    bool FVoorbereid = false;
};
