#pragma once
// The texts of the billing master data: the menu paths of its screens and
// the captions the screens share.

namespace Pricelistconst {

inline constexpr const char* MenuVoorkeuren = "Organisatie|Voorkeuren";
inline constexpr const char* MenuHoofdgroepen = "Organisatie|Hoofdgroepen";
inline constexpr const char* MenuPersoneelsgroepen = "Organisatie|Personeelsgroepen";
inline constexpr const char* MenuDoelgroepen = "Organisatie|Doelgroepen|";
inline constexpr const char* DoelgroepenLeerlingen = "Doelgroepen leerlingen";
inline constexpr const char* DoelgroepenPersoneel = "Doelgroepen personeel";
inline constexpr const char* DoelgroepenArtikelen = "Doelgroepen artikelen";
inline constexpr const char* DoelgroepenCVO = "Doelgroepen CVO";
inline constexpr const char* DoelgroepenVWO = "Doelgroepen VWO";
inline constexpr const char* DoelgroepenDKO = "Doelgroepen DKO";
inline constexpr const char* MenuRubrieken = "Basisgegevens|Rubrieken";
// The trailing blank is the path's own.
inline constexpr const char* MenuArtikelen = "Basisgegevens|Artikelen ";
inline constexpr const char* MenuRekeningperiodes = "Basisgegevens|Rekeningperiodes";
inline constexpr const char* MenuTeksten = "Basisgegevens|Teksten";
inline constexpr const char* MenuMandaten = "Basisgegevens|Mandaten Europese domiciliëring";
inline constexpr const char* MenuBetalingsvoorwaarden = "Basisgegevens|Betalingsvoorwaarden";
inline constexpr const char* MenuPomAccounts = "POM accounts";

// The group the screens of the module show in.
inline constexpr const char* Groep = "Facturatie";

// The hint of the member grids.
inline constexpr const char* HintVernieuwen = "Druk 'Gegevens vernieuwen' voor laatste overzicht";

} // namespace Pricelistconst
