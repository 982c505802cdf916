#pragma once
// How a pupil and the parents are reached, on one read-only screen: the
// pupil's photo, name, birth date, class on the work date, mobile number,
// emergency phone and e-mail, the father's and mother's name (between
// brackets when deceased), mobile number and e-mail, the family memo and
// all addresses with phone, mobile number, fax and e-mail. The mail buttons
// start a new mail to a valid address. A photo missing from the photo
// folder is fetched from the photo cabinet five seconds later.
//
// TLeerlingFicheContactForm is the pupil file's tab "Contact";
// TSearchLeerlingContactForm the same screen below the pupil search.

#include "widgets/Qumodbform.h"

class QAction;
class QGroupBox;
class QLabel;
class QTimer;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoParamClientDataset;

class TLeerlingContactForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLeerlingContactForm)
public:
    explicit TLeerlingContactForm(QWidget* parent = nullptr);
    ~TLeerlingContactForm() override;

    TQumoClientDataSet* CDSLLContact() const { return FContact; }
    TQumoClientDataSet* CDSSelectAdressen() const { return FAdressen; }
    TQumoClientDataSet* CDSLoopbaan() const { return FLoopbaan; }
    // "Klas op dd/mm/yyyy:" and the class code on the work date (empty
    // without a career line covering it).
    QString KlasLabel() const;
    QString Klas() const;
    QAction* MailAction(const QString& objectName) const;
    QTimer* FotoTimer() const { return FFotoTimer; }
    // Whether a photo (not the no-photo image) shows.
    bool FotoGetoond() const { return FFotoGetoond; }
    QGroupBox* VaderBox() const { return FVaderBox; }
    QGroupBox* MoederBox() const { return FMoederBox; }

    void NotifyEvent(TQumoNotifyEvent& event) override;

protected:
    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControls();
    void ContactCalcFields(TDataSet& dataSet);
    void LeerlingGewijzigd();
    void LoopbaanGeopend();
    void FotoTonen();
    void FotoTimerTimer();
    void UpdateMailActions();
    QString MailAdres(const QString& objectName) const;

    TQumoClientDataSet* FContact = nullptr;
    TQumoClientDataSet* FAdressen = nullptr;
    TQumoClientDataSet* FLoopbaan = nullptr;
    TQumoClientDataSet* FGezinMemo = nullptr;
    TQumoParamClientDataset* FPLAA = nullptr;
    TQumoParamClientDataset* FTPAD = nullptr;
    TDataSource* FDSContact = nullptr;
    TDataSource* FDSAdressen = nullptr;
    TDataSource* FDSGezinMemo = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QLabel* FFoto = nullptr;
    QLabel* FKlasCaption = nullptr;
    QLabel* FKlas = nullptr;
    QGroupBox* FVaderBox = nullptr;
    QGroupBox* FMoederBox = nullptr;
    QWidget* FOuders = nullptr;
    QTimer* FFotoTimer = nullptr;
    QList<QAction*> FMailActions;
    bool FFotoGetoond = false;
    bool FDoFormatTel = false;
};

class TLeerlingFicheContactForm : public TLeerlingContactForm
{
    QUMO_FORM_CLASS(TLeerlingFicheContactForm)
public:
    explicit TLeerlingFicheContactForm(QWidget* parent = nullptr);
};

class TSearchLeerlingContactForm : public TLeerlingContactForm
{
    QUMO_FORM_CLASS(TSearchLeerlingContactForm)
public:
    explicit TSearchLeerlingContactForm(QWidget* parent = nullptr);
};
