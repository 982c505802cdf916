#pragma once
// The codes of all participants of one lesson moment, typed or filled in at
// once: a row per participant, the code column accepts only the characters
// of the institution's absence codes (a blank or a control character clears
// the code). The rows filter on name or first name, "geselecteerde code
// invullen" fills the chosen code into the empty rows or into all, and
// "Toon aantal cursisten per code" shows the count summary. Only OK with a
// change leads the screen to save.

#include "Vwoingaveparticipaties.h"
#include "widgets/Qumodlg.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

class TTVWOIngaveParticipatiesDlg : public TQumoDlg
{
public:
    explicit TTVWOIngaveParticipatiesDlg(QWidget* parent = nullptr);

    // The lesson moment, the entry list (one attendance each), the code list
    // and how the rows show.
    void Setup(const Vwoingaveparticipaties::TLesItem* les,
               std::unique_ptr<Vwoingaveparticipaties::TCursisten> cursisten,
               Vwoingaveparticipaties::TVWOAfwezigheidsCodeList* codes, bool openKlas, bool toonGeboortedatum,
               bool toonRoepnaam, bool toonKopieer);

    Vwoingaveparticipaties::TCursisten& Cursisten() const { return *FCursisten; }
    bool IsChanged() const { return FChanged; }
    bool Kopieer() const;

    // A key typed on a row's code (the code column's key filter); false when
    // it was refused (with a beep).
    bool KeyTyped(int row, QChar key);
    // The value entered in a row's code cell.
    void SetCode(int row, const QString& value);
    // "geselecteerde code invullen".
    void VulCodeIn();
    // "Toon aantal cursisten per code".
    void ToonAantallen();
    // The summary of the rows' codes; empty when none has a known code.
    QString AantallenTekst();
    int GeweigerdeToetsen() const { return FGeweigerd; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Vwoingaveparticipaties::TParticipatie* Participatie(int row) const;
    void VulRij(int row);
    void Filter(const QString& text);
    void Weiger();
    void UpdateInvullen();

    std::unique_ptr<Vwoingaveparticipaties::TCursisten> FCursisten;
    Vwoingaveparticipaties::TVWOAfwezigheidsCodeList* FCodes = nullptr;
    bool FOpenKlas = false;
    bool FChanged = false;
    int FGeweigerd = 0;
    int FCodeKolom = 5;

    QLabel* FDatum = nullptr;
    QLabel* FUur = nullptr;
    QLabel* FLesgever = nullptr;
    QLabel* FModule = nullptr;
    QCheckBox* FKopieer = nullptr;
    QLineEdit* FZoek = nullptr;
    QComboBox* FCode = nullptr;
    QRadioButton* FLeeg = nullptr;
    QRadioButton* FAlle = nullptr;
    QPushButton* FInvullen = nullptr;
    QTableWidget* FGrid = nullptr;
};
