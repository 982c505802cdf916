#pragma once
// The standard pattern of an hour schema: which weekdays get how many
// periods and, when times are filled in, the lesson length, the number of
// morning periods and the four start times (morning, after the morning
// break, after lunch, after the afternoon break). The lesson-hours screen
// makes the lesson hours of a schema from it in one go.

#include "widgets/Qumodlg.h"

#include <QList>
#include <QString>

#include <array>

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace Frmstandaardrooster {

// The pattern as the dialog holds it; days 0 (Monday) to 6 (Sunday).
struct TPatroon
{
    std::array<bool, 7> Dagen{true, true, true, true, true, false, false};
    std::array<int, 7> Aantal{7, 7, 4, 7, 7, 0, 0};
    bool UrenInvullen = false;
    int Lengte = 50;
    int UrenVM = 4;
    // "hh:nn"
    QString StartOchtend = QStringLiteral("08:30");
    QString StartNaVMPauze = QStringLiteral("10:20");
    QString StartNaMiddag = QStringLiteral("12:50");
    QString StartNaNMPauze = QStringLiteral("14:40");
};

// One lesson hour the pattern makes: day 1 (Monday) to 7, period from 1,
// start and stop in minutes after midnight (0 for no times).
struct TLesuur
{
    int Dag = 0;
    int Uur = 0;
    int Start = 0;
    int Stop = 0;
};

// Minutes after midnight of "hh:nn" (blanks of the edit mask count as 0);
// -1 when the text is no time.
int Minuten(const QString& text);
// "hh:nn" of minutes after midnight, the hours modulo 24.
QString Tijd(int minuten);
// The failing check of the pattern: its message, and which start time it
// concerns (1 after the morning break, 2 after lunch, 3 after the
// afternoon break); empty when the pattern is sound.
struct TFout
{
    QString Tekst;
    int Veld = 0;
};
TFout Controleer(const TPatroon& patroon);
// The lesson hours of the pattern, per ticked day with periods, in order.
QList<TLesuur> Lesuren(const TPatroon& patroon);

} // namespace Frmstandaardrooster

class TStandaardRoosterForm : public TQumoDlg
{
public:
    explicit TStandaardRoosterForm(QWidget* parent = nullptr);

    Frmstandaardrooster::TPatroon Patroon() const;

private:
    void UpdateControls();
    void BOKClick();

    std::array<QCheckBox*, 7> CBDagen{};
    std::array<QSpinBox*, 7> SEAantal{};
    QCheckBox* CBUrenInvullen = nullptr;
    QSpinBox* SELengte = nullptr;
    QSpinBox* SEUrenVM = nullptr;
    QLineEdit* EDStartOchtend = nullptr;
    QLineEdit* EDStartNaVMPauze = nullptr;
    QLineEdit* EDStartNaMiddag = nullptr;
    QLineEdit* EDStartNaNMPauze = nullptr;
};
