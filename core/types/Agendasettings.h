#pragma once
// The colours and name compositions of the agendas the program makes for
// holidays, timetables, classes, rooms and persons. The database-parameters
// screen edits them and stores them as one settings text; the timetable
// module reads them.
//
// Settings text: the 13 colours (0xRRGGBB) as decimal integers joined by
// ",", then ";", then the five name compositions (class, class group,
// lesson unit, room, holiday agenda; 1-based) joined by ",". An empty text
// gives the defaults.
//
//     TAgendaSettings settings(dbParams.AgendaSettings());
//     const QColor kleur = settings.GetAgendaRGBColor(TAgendaType::atKlas);
//     const QString naam = settings.GetNaamRecept(TAgendaType::atKlas); // "[%IS_CODE%] %KL_OMSCHRIJVING% (%SJ_CODE%)"

#include "schoolcore_export.h"
#include "types/Admtypescodes.h"

#include <QColor>
#include <QString>

#include <array>

inline constexpr int AgendaColorCount = 13;
inline constexpr int AgendaNaamCount = 5;

// Chosen compositions of the class, class-group, lesson-unit, room and
// holiday agendas, in that order (1-based).
using TAgendaSettingsNaamArray = std::array<int, AgendaNaamCount>;

class SCHOOLCORE_EXPORT TAgendaSettings
{
public:
    // Raises as LoadSettingsfromString.
    explicit TAgendaSettings(const QString& settings = QString());

    // Fills the colours, then the compositions. An empty text gives the
    // defaults. Raises Exception "Invalid Colorstring: colorstring not found
    // in settingsstring", "Invalid Colorstring: invalid colorcount",
    // "Invalid NaamString: NaamString not found in settingsstring" or
    // "Invalid NaamString: invalid naamcount"; EConvertError for a value that
    // is not an integer.
    void LoadSettingsfromString(const QString& settings);
    QString GetSettingsString() const;
    QString SettingsString() const { return GetSettingsString(); }

    // A display colour as 0xRRGGBB, and back.
    static int ColorToRealRGB(const QColor& color);
    static QColor RealRGBToColor(int value);

    // The stored 0xRRGGBB of the type's slot; 0xEFD36B for a type without one.
    int GetAgendaColor(TAgendaType type) const;
    QColor GetAgendaRGBColor(TAgendaType type) const;
    // Raises Exception "GetAgendaRGBColor: Invalid agendatype " for a type
    // without a colour slot.
    void SetAgendaRGBColor(TAgendaType type, const QColor& color);

    // The 0-based composition of atKlas, atKlasgroep, atLeseenheid, atLokaal
    // and atVakantie; other types raise Exception "Invalid agendatype".
    int GetAgendaNaamDropDownindex(TAgendaType type) const;
    void SetAgendaNaamFromIndex(TAgendaType type, int index);

    // The name composition of the type, with %FIELD% placeholders. A stored
    // composition outside the known ones gives the default composition.
    QString GetNaamRecept(TAgendaType type) const;

    // Per composition 1 when it differs from the old one, else 0; changed is
    // set when any differs.
    TAgendaSettingsNaamArray NaamsamenstellingChanged(const TAgendaSettingsNaamArray& oldNamen,
                                                      bool& changed) const;

    // The rights mask given on an agenda of the type.
    static int BehagRechten(TAgendaType type);

    // The colour slot of the type, -1 when it has none.
    static int ColorSlot(TAgendaType type);

    const std::array<int, AgendaColorCount>& Colors() const { return FColors; }
    const TAgendaSettingsNaamArray& SamenstellingNamen() const { return FSamenstellingNamen; }

private:
    static int NaamSlot(TAgendaType type);

    std::array<int, AgendaColorCount> FColors;
    TAgendaSettingsNaamArray FSamenstellingNamen;
};
