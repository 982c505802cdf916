#pragma once
// The parent-website accounts: the frame with an account's data, its
// password and login-attempt actions, the activation of accounts still in
// creation and, for a parent account, the pupils it is linked to; the
// accounts of one pupil ("LL gebruikers", with the pupil's link code) and
// all parent accounts with the clean-up of those no longer needed
// ("Extra gebruikers website ouders", job 357).
//
// No password is ever read: a new one goes to the server through job 10357,
// which keeps only a salted hash.

#include "widgets/Qumodbform.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBEdit;

class TWebUsersFrame : public QWidget
{
public:
    // The frame's datasets belong to `form`; `provider` reads the accounts.
    TWebUsersFrame(TQumoDBForm* form, const QString& provider);
    ~TWebUsersFrame() override;

    TQumoClientDataSet* CDSWEBUsers() const { return FUsers; }
    TDataSource* DSWEBUsers() const { return FDSUsers; }
    TQumoClientDataSet* CDSKoppelingen() const { return FKoppelingen; }
    QCheckBox* CBInCreatie() const { return FInCreatie; }
    QTabWidget* Pages() const { return FPages; }
    QAction* Action(const QString& objectName) const;

    // A current parent account that is not being edited.
    bool MagVerwijderen() const;
    void ResetPogingen();
    void NieuwWachtwoord();
    void Activeer();
    void NieuweKoppeling();
    void UpdateActions();

private:
    void AccountGetoond();
    void AccountBeforePost(TDataSet& dataSet);
    void KoppelingBeforePost(TDataSet& dataSet);

    TQumoDBForm* FForm;
    TQumoClientDataSet* FUsers = nullptr;
    TDataSource* FDSUsers = nullptr;
    TQumoClientDataSet* FKoppelingen = nullptr;
    TDataSource* FDSKoppelingen = nullptr;
    TQumoClientDataSet* FKoppelcode = nullptr;
    QCheckBox* FInCreatie = nullptr;
    QTabWidget* FPages = nullptr;
    QWidget* FLinksPage = nullptr;
    TQumoDBEdit* FLogin = nullptr;
    TQumoDBEdit* FEmail = nullptr;
    QList<QAction*> FActions;
};

class TLeerlingGebruikersForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLeerlingGebruikersForm)
public:
    explicit TLeerlingGebruikersForm(QWidget* parent = nullptr);
    ~TLeerlingGebruikersForm() override;

    TWebUsersFrame* Frame() const { return FFrame; }
    TQumoClientDataSet* CDSKoppelCode() const { return FKoppelCode; }
    void KopieerKoppelcode();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void LeesKoppelcode();

    TWebUsersFrame* FFrame = nullptr;
    TQumoClientDataSet* FKoppelCode = nullptr;
    TDataSource* FDSKoppelCode = nullptr;
};

class TSearchLeerlingGebruikersForm : public TLeerlingGebruikersForm
{
    QUMO_FORM_CLASS(TSearchLeerlingGebruikersForm)
public:
    explicit TSearchLeerlingGebruikersForm(QWidget* parent = nullptr);
};

class TUsersWebForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TUsersWebForm)
public:
    explicit TUsersWebForm(QWidget* parent = nullptr);
    ~TUsersWebForm() override;

    TWebUsersFrame* Frame() const { return FFrame; }
    TQumoClientDataSet* CDSUsersWeb() const { return FUsersWeb; }
    QPushButton* BOphalen() const { return FOphalen; }
    QRadioButton* RBGeenLeerling() const { return FGeenLeerling; }
    QRadioButton* RBNietIngeschreven() const { return FNietIngeschreven; }
    int JobID() const { return FJobID; }

    void OphalenClick();
    void Selecteer(bool alles);
    void Verwijderen();
    void Leegmaken();

protected:
    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;

private:
    void Opkuislijst();
    void Knoppen();

    TWebUsersFrame* FFrame = nullptr;
    TQumoClientDataSet* FUsersWeb = nullptr;
    TDataSource* FDSUsersWeb = nullptr;
    QRadioButton* FGeenLeerling = nullptr;
    QRadioButton* FNietIngeschreven = nullptr;
    QPushButton* FOphalen = nullptr;
    QPushButton* FAlles = nullptr;
    QPushButton* FNiets = nullptr;
    QPushButton* FVerwijderen = nullptr;
    int FJobID = -1;
    QVariant JobData;
};
