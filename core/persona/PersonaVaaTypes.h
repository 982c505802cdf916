#pragma once
// The platform's words for the benefits in kind: the multimedia types, the
// kind of use of a multimedia benefit and the use of a company car. They are
// written in JSON by member name, so each has its names in
// PersonaTypes::TEnumNames.

#include "persona/PersonaTypes.h"

#include <array>
#include <cstddef>

enum class TTypeMultimedia : quint8 {
    PC_LAPTOP,
    GSM_SMARTPHONE,
    TABLET,
    VAST_INTERNET,
    MOBIEL_INTERNET,
    TELEFOONABONNEMENT
};

enum class TSoortGebruik : quint8 { NVT, TERUGBETALING_AAN_WERKGEVER, SPLIT_BILL, GEEN_TERUGBETALING };

enum class TTypeGebruikBedrijfswagen : quint8 { PRIVE, WOON_WERK, GEMENGD };

using TTypeMultimediaSet = TEnumSet<TTypeMultimedia>;

namespace PersonaTypes {

template <>
struct TEnumNames<TTypeMultimedia>
{
    static constexpr std::array Names{"PC_LAPTOP",       "GSM_SMARTPHONE",  "TABLET",
                                      "VAST_INTERNET",   "MOBIEL_INTERNET", "TELEFOONABONNEMENT"};
    static constexpr std::size_t Count = Names.size();
};

template <>
struct TEnumNames<TSoortGebruik>
{
    static constexpr std::array Names{"NVT", "TERUGBETALING_AAN_WERKGEVER", "SPLIT_BILL", "GEEN_TERUGBETALING"};
    static constexpr std::size_t Count = Names.size();
};

template <>
struct TEnumNames<TTypeGebruikBedrijfswagen>
{
    static constexpr std::array Names{"PRIVE", "WOON_WERK", "GEMENGD"};
    static constexpr std::size_t Count = Names.size();
};

} // namespace PersonaTypes

namespace PersonaVaaTypes {

// The multimedia types for which a kind of use applies (and must be given).
inline constexpr TTypeMultimediaSet AllowSoortGebruik{TTypeMultimedia::VAST_INTERNET,
                                                      TTypeMultimedia::MOBIEL_INTERNET,
                                                      TTypeMultimedia::TELEFOONABONNEMENT};

} // namespace PersonaVaaTypes
