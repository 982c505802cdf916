#pragma once
// One question of a test or questionnaire, shown and answered in a frame,
// for the four question types: 0 a text answer, 1 a choice of one answer,
// 2 a choice of several answers, 3 an answer split in parts.
//
// The screen sets the public fields and calls Load; Save copies what the
// user entered back into sAntwoordTekst and iAntwoordInteger:
//
//     frame->sVraag = ...; frame->iTypeVraag = 1; frame->sDetails = lines;
//     frame->iTekstBij = flags; frame->bVerplicht = true;
//     frame->sAntwoordTekst = memo; frame->iAntwoordInteger = mask;  // -1: none
//     frame->Load(true);
//     ...
//     frame->Save();
//
// A choice answer is a bit mask of the checked answers (bit n for answer
// n + 1, the first 32 answers only); iTekstBij says which answers ask for
// more explanation, which is kept in sAntwoordTekst. A split answer keeps
// its parts in one text, "<part>answer</part>" for each answered part.

#include "basescreens_export.h"

#include <QFrame>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QStackedWidget;
class QTabWidget;
class QWidget;

namespace Frapersoontestvraag {

// The answers (and parts) of a question: the lines of VDD_LIJST.
BASESCREENS_EXPORT QStringList Regels(const QString& lijst);
// "<" + part + ">" + answer + "</" + part + ">" for every part with a
// non-empty answer, in part order.
BASESCREENS_EXPORT QString SchrijfDelen(const QStringList& delen, const QStringList& antwoorden);
// The answer of one part: the text between the first opening and the first
// closing marker of the part; empty when either is missing.
BASESCREENS_EXPORT QString LeesDeel(const QString& tekst, const QString& deel);

// VDD_FLAGS with all ten low bits set: an explanation with every answer.
inline constexpr int AlleAntwoorden = 1023;
// The answers an explanation choice of a question lists one by one.
inline constexpr int MaxUitlegAntwoorden = 10;
// Whether answer `index` (from 0) asks for an explanation: all of them
// with AlleAntwoorden, else the answer's bit.
BASESCREENS_EXPORT bool UitlegBijAntwoord(int tekstBij, int index);
// The explanation choice of a question with `regels` answers: "Geen enkel
// antwoord", "Alle antwoorden", then "Antwoord - n" for the first ten.
BASESCREENS_EXPORT QStringList UitlegKeuzes(int regels);
// The item of UitlegKeuzes that VDD_FLAGS shows: "Alle antwoorden" for
// AlleAntwoorden, else the answer of the highest bit set among the listed
// ones, else "Geen enkel antwoord".
BASESCREENS_EXPORT int UitlegKeuze(int flags, int regels);
// VDD_FLAGS of an item of UitlegKeuzes: 0, AlleAntwoorden, or the bit of
// the item's answer alone.
BASESCREENS_EXPORT int UitlegFlags(int keuze);

} // namespace Frapersoontestvraag

class BASESCREENS_EXPORT TPersoonTestVraagFrame : public QFrame
{
public:
    // The pages of the question types, in type order.
    enum TPage
    {
        pgVraagAntwoord,
        pgMeerkeuze1,
        pgMeerkeuzeN,
        pgUitgesplitst
    };
    static constexpr int MaxAntwoorden = 32;

    explicit TPersoonTestVraagFrame(QWidget* parent = nullptr);
    ~TPersoonTestVraagFrame() override;

    // --- what the screen sets before Load
    QString sVraag;
    int iTypeVraag = 0;
    QStringList sDetails;
    int iTekstBij = 0;
    bool bVerplicht = false;
    QString sAntwoordTekst;
    int iAntwoordInteger = -1;
    bool bAlleenLezen = false;

    // Shows the question; with toonAntwoord also the stored answer.
    void Load(bool toonAntwoord);
    // Takes the entered answer into sAntwoordTekst and iAntwoordInteger.
    void Save();
    // The trimmed answer text is not empty.
    bool CheckAntwoordTekstOK() const;
    // The mask of the checked answers is greater than 0.
    bool CheckAntwoordIntegerOK() const;
    // At least one part is answered.
    bool CheckAntwoordDeelOK() const;

    // The caption of a type's page (shown as the question's type).
    QString PageCaption(int page) const;
    void SetPageCaption(int page, const QString& caption);

    // The list of the choice question now shown (nullptr for types 0, 3).
    QListWidget* AntwoordLijst() const;
    // The mask of the checked answers of the list shown (0 when none).
    int CheckedMask() const;

    QLabel* LVraag() const { return FVraag; }
    QLabel* LVerplicht() const { return FVerplicht; }
    QLabel* LTypeVraag() const { return FType; }
    QStackedWidget* PCTypeVraag() const { return FPages; }
    QPlainTextEdit* MAntwoord() const { return FAntwoord; }
    QListWidget* LBMeerkeuze1() const { return FMeerkeuze1; }
    QListWidget* LBMeerkeuzeN() const { return FMeerkeuzeN; }
    QTabWidget* PCDelen() const { return FDelen; }
    // The answer of part i (from 0); nullptr beyond the parts.
    QPlainTextEdit* EUAntwoord(int index) const;
    QWidget* PTekstBij() const { return FTekstBijPanel; }
    QPlainTextEdit* MTekstBij() const { return FTekstBij; }
    // The question panel above the answer.
    QWidget* PVraag() const { return FVraagPanel; }

    // The user changed the answer (typed, checked).
    std::function<void()> OnAntwoordChanged;

private:
    void ItemChanged(QListWidget* list, QListWidgetItem* item);
    void ItemClicked(QListWidget* list, QListWidgetItem* item);
    void ShowTekstBij(QListWidget* list, QListWidgetItem* item);
    void Changed();

    QWidget* FVraagPanel = nullptr;
    QLabel* FVraag = nullptr;
    QLabel* FVerplicht = nullptr;
    QLabel* FType = nullptr;
    QStackedWidget* FPages = nullptr;
    QPlainTextEdit* FAntwoord = nullptr;
    QListWidget* FMeerkeuze1 = nullptr;
    QListWidget* FMeerkeuzeN = nullptr;
    QTabWidget* FDelen = nullptr;
    QList<QPlainTextEdit*> FDeelAntwoorden;
    QWidget* FTekstBijPanel = nullptr;
    QPlainTextEdit* FTekstBij = nullptr;
    QStringList FPageCaptions;
    bool FLoading = false;
};
