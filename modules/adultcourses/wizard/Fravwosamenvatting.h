#pragma once
// The fourth page of the adult-education enrolment wizard: "Cursist
// inschrijven stap 4  -  Bevestiging en afdrukken". It shows, read-only, a
// summary of what the wizard collected (participant, courses, amounts due,
// payments), lets the user choose the documents the execution page prints
// and the modules for which educational leave is asked, and on leaving
// writes the chosen kind of leave (J_INTEGER8) into every course row.
//
// Wiring (as the wizard does it): the page base's Cursist, Inschrijvingen,
// TeBetalen and Betalingen datasets (the amount-due rows carry the payment
// page's computed "omschrijving"), EerderGevolgdeCursussen, ISFlags and the
// defaults below; then LoadData when the page becomes current and SaveData
// when it is left.

#include "Fravwoinschrijving.h"
#include "comn/Idlist.h"
#include "rtl/Currency.h"
#include "widgets/Screendata.h"

#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;
class TCustomQumoConnection;
class TQumoClientDataSet;

// One module offered for educational leave.
class TEDUCIMVObj
{
public:
    QString ModuleNaam;
    int CIOID = 0;
    int IMVID = 0;
};

// The modules offered for educational leave by organised module variant,
// sorted; the list owns its objects.
class TEDUCIMVList : public TIDList
{
public:
    TEDUCIMVList();
    ~TEDUCIMVList() override;
    void Clear() override;
    TEDUCIMVObj* Obj(int index) const { return static_cast<TEDUCIMVObj*>(GetObject(index)); }
};

class TVWOBevestigingsFrame : public TVWOInschrijvingFrame
{
public:
    explicit TVWOBevestigingsFrame(QWidget* parent = nullptr);

    static QString Titel();
    void SetConnection(const std::shared_ptr<TCustomQumoConnection>& connection);

    // --- the print choices (published properties)
    bool PrintInschrijvingsBewijs = false;
    bool PrintVerlofAanvraag = false;
    bool PrintExtra = false;
    bool PrintMateriaalLijst = false;
    bool VormingsVerlof = false;
    bool DefPrintVerlofAanvraag = true;
    bool DefVormingsVerlof = false;
    int NRIB = 1;
    int NREV = 1;
    bool PrintFactuur = false;
    bool PrintMedisch = false;
    bool PrintEID = false;
    bool PrintKinderbijslag = false;
    TQumoClientDataSet* EerderGevolgdeCursussen = nullptr;
    int ISFlags = 0;
    // The click on "Extra formulieren" (the wizard screen's).
    std::function<void()> OnExtraFormulieren;

    // --- the page contract
    bool GetNextOK() override { return true; }
    bool GetPreviousOK() override { return true; }
    void InitFrame() override {}
    void LoadData() override;
    void SaveData() override;

    // --- the totals of the last load
    Currency TotaalTeBetalen() const { return FTeBetalen; }
    Currency TotaalBetaald() const { return FBetaald; }
    // The modules offered for educational leave (nullptr only in the
    // internal fault the module list reports).
    TEDUCIMVList* EducModuleList() const { return FEducModuleList.get(); }
    void DropEducModuleList() { FEducModuleList.reset(); }

    QLabel* LTitel = nullptr;
    QTreeWidget* TVSamenvatting = nullptr;
    QCheckBox* CBInschrijvingsbewijs = nullptr;
    QSpinBox* SENRIB = nullptr;
    QCheckBox* CBMateriaalLijst = nullptr;
    QCheckBox* CBFactuur = nullptr;
    QCheckBox* CBMedisch = nullptr;
    QCheckBox* CBExtra = nullptr;
    QPushButton* BExtraFormulieren = nullptr;
    QCheckBox* CBEID = nullptr;
    QCheckBox* CBKinderbijslag = nullptr;
    QCheckBox* CBVerlofAanvraag = nullptr;
    QSpinBox* SENREV = nullptr;
    QCheckBox* CBVormingsVerlof = nullptr;
    QListWidget* CLBModules = nullptr;
    QPlainTextEdit* MEerderAangevraagd = nullptr;
    // The kinds of leave ("VERL").
    TQumoClientDataSet* CDSTypeEducatiefVerlof = nullptr;

private:
    void BerekenTotalen();
    void BouwSamenvatting();
    void BouwModuleLijst();
    void VinkAlleModules(bool aan);
    int VerlofID(const QString& code);
    Currency EigenTeBetalen(int cursusRij, bool& aangepast) const;
    QTreeWidgetItem* Knoop(QTreeWidgetItem* ouder, const QString& tekst);

    Currency FTeBetalen;
    Currency FBetaald;
    std::unique_ptr<TEDUCIMVList> FEducModuleList;
    TScreenData FData{this};
};
