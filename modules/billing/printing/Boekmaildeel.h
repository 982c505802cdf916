#pragma once
// What the mailings of a book's prints share, whichever print they stand on
// (TMailDocCSCForm on TPrintDocCSCForm, TMailLevForm on TPrintLevForm): the
// choice of the print on a tab "Selectie" with "&Voorbereiden", the
// prepared rows on the tab "Overzicht" with their ticks, the mailer and the
// address test, the mail templates of the chosen book, and the state of the
// buttons. `job` is the server job that prepares the rows.
//
//     class TMailLevForm : public TBoekMailDeel<TPrintLevForm>
//
// Made for TPrintDocCSCForm and TPrintLevForm (Boekmaildeel.cpp).

#include "comn/Idlist.h"
#include "messaging/Testmailmessenger.h"

#include <QString>

#include <functional>
#include <memory>

class QProgressBar;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoMassMailer;

template<class Basis>
class TBoekMailDeel : public Basis
{
public:
    // Owns: the mass mailer and the address test.
    ~TBoekMailDeel() override;

    virtual bool APrepareUpdate() const = 0;
    virtual bool Bezig() const;
    // "Annuleren" and the end of every run: back to the choice.
    void InitForm();

    // The mailer the screen sends with (tests replace its transport).
    TQumoMassMailer& Mailer() { return *FMailer; }
    TIDList& Gekozen() { return FGekozen; }

    TQumoClientDataSet* CDSOverzicht = nullptr;
    TQumoClientDataSet* CDSMailteksten = nullptr;
    QTabWidget* PCMain = nullptr;
    TQumoDBgrid* GROverzicht = nullptr;
    QPushButton* BTVoorbereiden = nullptr;
    QPushButton* BTVerzenden = nullptr;
    QPushButton* BTAlles = nullptr;
    QPushButton* BTNiets = nullptr;
    QPushButton* BTAnnuleren = nullptr;
    QProgressBar* PBVerzenden = nullptr;

protected:
    template<class... TArgs>
    explicit TBoekMailDeel(int job, QWidget* parent, TArgs... args)
        : Basis(parent, args...)
        , FJob(job)
    {
    }

    // The mailer and the templates' rows; the screen calls it once, from its
    // constructor, after its captions.
    void MaakMailer();
    // The tabs, with the print's choice moved onto "Selectie"; answers the
    // layout of that tab for the screen's own rows below the choice.
    QVBoxLayout* MaakSelectie();
    // The tab "Overzicht" of CDSOverzicht (`sleutel` the id the ticks keep,
    // `ongeldig` not 0 for a row without a valid address) with its buttons
    // wired; also follows the chosen book (BoekGekozen on another book).
    void MaakOverzicht(const QString& sleutel, const QString& ongeldig);
    // The mail title and text of the chosen book.
    void LeesMailteksten();
    // Keeps the choices, runs `job` and reads the prepared rows again.
    bool LeesOverzicht(const std::function<void()>& job);
    void WerkBij();

    virtual bool Voorbereiden() = 0;
    virtual void Verzenden() = 0;
    virtual void SelecteerAlles(bool aan) = 0;
    virtual void BoekGekozen() = 0;
    virtual void OverzichtNaOpenen() = 0;

    std::unique_ptr<TQumoMassMailer> FMailer;
    TTestMailMessenger FTestSender;
    TListedRecipients FTestRecipients;
    TIDList FGekozen;
    QString FMailTitel, FMailInhoud;

private:
    int FJob;
};
