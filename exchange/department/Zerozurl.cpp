#include "Zerozurl.h"

namespace Zerozurl {

void RegisterBerichten()
{
}

} // namespace Zerozurl
